// Application group, master application, coordinator, transaction and
// shared agent-state blocks, and the request-control and BDS control blocks
// nested in them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/sqle_app_blocks.h"
#include "route_checks.h"

using qx5::Bytes;
using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// Checks the text of six application-level control blocks and of the request-control and BDS
// printers that several of them call on nested ranges. capture() gives a callable an empty Out and
// returns what it wrote, so top-level formatters and nested printers are tested the same way.
// putUniqueId() and uniqueIdLines() form a pair: the first stores fixed field values that the
// second expects to see. Most of the tests compare either the whole text or its start and end. The
// last ones cover text that fills its field and records shorter than their layout.
template <class F>
std::string capture(F&& f) {
  Out out;
  f(out);
  return out.text();
}

// A BDS unique id at `off` with distinctive fields.
void putUniqueId(Data& d, size_t off, uint64_t counter, uint16_t coorNode, uint16_t agentIndex) {
  // 0xFFF4 is read as a signed 16-bit number, so srcNode prints as -12.
  d.u64(off + 0, counter).i32(off + 8, -8).u16(off + 12, 0xFFF4).i32(off + 16, 16).i32(off + 20, 20);
  // The two flag bytes print in decimal: 0x1A as 26 and 0x1B as 27. The agent index at 32 and the
  // coordinator node at 34 form the handle and bring the id to 36 bytes.
  d.u16(off + 24, 24).u8(off + 26, 0x1A).u8(off + 27, 0x1B).u16(off + 32, agentIndex).u16(off + 34, coorNode);
}

// The unique id lines for the id put above.
std::string uniqueIdLines(const std::string& counter, const std::string& coorNode, const std::string& agentIndex) {
  // The handle lines come first although the handle is stored at the end of the id. The three
  // parameters are strings because the same stored bits can print differently: 0xFFFF is -1 as
  // node and 65535 as agent index.
  return "APP_HDL\n   coor_node: " + coorNode + "\n   coordAgentIndex: " + agentIndex +
         "\nBDS unique ID\n   counter: " + counter +
         "\n   NESTED_HDL\n      nestedId: -8\n      srcNode: -12\n   nestedCounter: 16\n   subtaskId: 20\n"
         "   sendNode: 24\n   intFlags: 26\n   bdsFlags: 27\n";
}

TEST(SqleAppBlocks, RoutesAndNeeds) {
  const struct {
    const char* title;
    const char* target;
    uint32_t need;
  } cases[] = {
      {"SQLE_APP_GROUP_CB", "fmt_SQLE_APP_GROUP_CB", 228},   {"SQLE_MASTER_APP_CB", "fmt_SQLE_MASTER_APP_CB", 128},
      {"SQLE_COORDINATOR_CB", "fmt_SQLE_COORDINATOR_CB", 892}, {"SQLE_TRAN_PDB_CB", "fmt_SQLE_TRAN_PDB_CB", 700},
      {"SQLE_APP_SA_CB", "fmt_SQLE_APP_SA_CB", 1944},         {"SQLE_TRAN_CB", "fmt_SQLE_TRAN_CB", 95},
  };
  // The needed sizes equal the record sizes used below, for example 892 = 0x37C and 1944 = 0x798.
  // For SQLE_TRAN_CB, 95 = 0x5F covers just the fixed part, since its last text has no fixed
  // length.
  for (const auto& c : cases) {
    qx5test::expectRoutesTo(c.title, c.target);
    qx5test::expectRefusesShortRecord(c.title, c.need);
  }
}

TEST(SqleAppBlocks, RequestControlBlock) {
  Data d(0x168);
  d.u32(0x00, 0xA1).u32(0x38, 0x3838).u32(0x50, 0x80000050).u16(0x128, 3);
  // The counter has bits in both 32-bit halves, so the expected 4294967298 fails if either half is
  // dropped. Node and index share the bits 0xFFFF to show the signed and the unsigned reading.
  putUniqueId(d, 0x08, 0x100000002ull, 0xFFFF, 0xFFFF);
  // All 64 bits set must print as 18446744073709551615, which shows that the save counter is
  // unsigned.
  d.u64(0x130, 0xFFFFFFFFFFFFFFFFull).u64(0x138, 138).u32(0x160, 0x160).u32(0x164, 0xFFFFFFFF);
  // This layout prints nothing for 0x140, and the comparison of the whole text would expose an
  // extra line. The subagent layout reads the same offset as agentOrdinal.
  d.i32(0x140, -1);
  EXPECT_EQ(capture([&](Out& o) { qx5::printRequestControlBlock(o, view(d)); }),
            "   rqstType : 0x000000a1\n" + uniqueIdLines("4294967298", "-1", "65535") +
                "\n   replyType : 0x00003838\n"
                "   pdb_flags : 0x80000050\n"
                "   catNodeNum : 3\n"
                "   app_savectr : 18446744073709551615\n"
                "   stmt_savectr : 138\n"
                "   intrptType : 0x00000160\n"
                "   intrptRqst : 0xffffffff\n");
}

TEST(SqleAppBlocks, SubagentRequestControlBlock) {
  Data d(0x168);
  d.u32(0x00, 0xB2).u32(0x38, 0x38).u32(0x50, 0x50).u16(0x128, 3).u64(0x130, 130).u64(0x138, 138);
  putUniqueId(d, 0x08, 7, 2, 9);
  // Here 0x140 to 0x148 are printed and 0x164 is not, the reverse of the plain request block.
  d.u32(0x160, 0x160).u32(0x164, 0x164).i32(0x140, -140).i32(0x144, 144).i32(0x148, 148);
  // The name ends at 0x14C + 20 = 0x160, where intrptType begins, so no zero byte is reserved for
  // it and the width has to end the text.
  d.text(0x14C, "QX5DB1_LONG_NAME_20C");  // dbname fills its 20 bytes
  // The stored catNodeNum of 3 prints as TRUE here, while the plain request block prints the
  // number 3. The tail closes with an empty line after dbname.
  const std::string tail =
      "\n   reply_type : 0x00000038\n"
      "   pdb_flags : 0x00000050\n"
      "   catNodeNum : TRUE\n"
      "   app_savectr : 130\n"
      "   stmt_savectr : 138\n"
      "   intrptType : 0x00000160\n"
      "   agentOrdinal : -140\n"
      "   numSubAgents : 144\n"
      "   Degree : 148\n"
      "   dbname : QX5DB1_LONG_NAME_20C\n\n";
  EXPECT_EQ(capture([&](Out& o) { qx5::printSubagentRequestControlBlock(o, view(d)); }),
            "   rqst_type : 0x000000b2\n" + uniqueIdLines("7", "2", "9") + tail);
  // catNodeNum 0 prints FALSE.
  d.u16(0x128, 0);
  EXPECT_NE(capture([&](Out& o) { qx5::printSubagentRequestControlBlock(o, view(d)); }).find("   catNodeNum : FALSE\n"),
            std::string::npos);
}

TEST(SqleAppBlocks, BdsCbValidAndNotValid) {
  Data d(0x11C);
  // The zero in the middle and the characters after it must all be printed: this field is written
  // as eight raw bytes, not as text that ends at a zero.
  d.bytes(0x00, {'B', 'D', 'S', 0, 'C', 'B', '!', '?'});
  // 0xFFFE at 0x14 is a signed node number and prints as -2.
  d.i32(0x08, -8).i32(0x0C, 12).i32(0x10, 16).u16(0x14, 0xFFFE);
  d.u64(0x18, 0x00000001FFFFFFFDull);  // the low half of the counter: -3
  // The block type is stored in four bytes but printed as one character taken from the lowest
  // byte: 0x41424344 gives 0x44, which is D.
  d.i32(0x48, 0x48).u32(0x4C, 0).u32(0x50, 0x20005000).u32(0x54, 0).u32(0x58, 0x41424344).i32(0x5C, 92);
  d.u32(0xE0, 0).u32(0xE4, 0x200E4000).i32(0x118, -1);
  putUniqueId(d, 0xE8, 1, 5, 6);
  // The length 29 is 20 characters of label, eight raw bytes and the newline; without it the
  // string would end at the embedded zero. The escape \0 stops before the C because C is not an
  // octal digit.
  const std::string valid = std::string("      sanityField : BDS\0CB!?\n", 29) +
                            "      block_desc\n"
                            "         srtype : -8\n"
                            "         spanflag : 12\n"
                            "         rcv_bufwait : 16\n"
                            "         snd_node : -2\n"
                            "         snd_unique_id : -3\n"
                            "         alloc_pri : 72\n"
                            "         start_datap : Null\n"
                            "         user_datap : 20005000\n"
                            "         curr_datap : Null\n"
                            "         blktype : D\n"
                            "         bytes_left : 92\n"
                            "      channel : Null\n"
                            "      agent_cb : 200E4000\n"
                            "   replyUniqueId\n" +
                            uniqueIdLines("1", "5", "6") + "      replySent : -1\n";
  EXPECT_EQ(capture([&](Out& o) { qx5::printBdsCb(o, view(d)); }), valid);

  // The first byte alone decides whether the block is valid, and its case matters. The other
  // fields keep their values from above, yet none of them may be printed.
  for (uint8_t first : {uint8_t{'b'}, uint8_t{0}, uint8_t{'C'}}) {
    d.u8(0, first);
    // The cast makes a failure message show a number; a uint8_t would be streamed as a character.
    EXPECT_EQ(capture([&](Out& o) { qx5::printBdsCb(o, view(d)); }), "      BDS CB : Not valid\n") << int(first);
  }
  // An empty range takes the same path as a wrong first byte, with no notice about missing bytes.
  EXPECT_EQ(capture([&](Out& o) { qx5::printBdsCb(o, Bytes()); }), "      BDS CB : Not valid\n");
}

TEST(SqleAppBlocks, NestedBlockShorterThanItsLayoutPrintsWhatIsInsideAndTheNotice) {
  // 0x40 bytes hold srtype at 0x08 but end before alloc_pri at 0x48, so the cut falls inside the
  // block description.
  Data d(0x40);
  d.u8(0, 'B').i32(0x08, 5);
  const std::string text = capture([&](Out& o) { qx5::printBdsCb(o, view(d)); });
  EXPECT_NE(text.find("         srtype : 5\n"), std::string::npos);
  // Fields past the end are left out altogether instead of being printed as zero.
  EXPECT_EQ(text.find("alloc_pri"), std::string::npos);
  EXPECT_EQ(text.find("replySent"), std::string::npos);
  EXPECT_NE(text.find("*** BDS CB: the rest lies outside the record ***\n"), std::string::npos);
  // The notice comes last.
  EXPECT_EQ(text.rfind("***\n"), text.size() - 4);
}

TEST(SqleAppBlocks, AppGroupCb) {
  Data d(0xE4);
  // Each pointer from 0x20 to 0x60 carries its own offset in the low digits, so swapped lines are
  // visible in the text.
  for (uint32_t off = 0x20; off <= 0x60; off += 4) d.u32(off, 0x30000000 + off);
  // Must come after the loop. The two zero pointers have different expected spellings: the one at
  // 0x24 prints Null, the one at 0x54 prints Nul.
  d.u32(0x54, 0).u32(0x24, 0);
  d.i32(0x64, -100).i32(0x68, 0x68).i32(0x6C, 0x6C).i32(0xA8, 0xA8).i32(0xAC, 0xAC).i32(0xB0, 0xB0).i32(0xB4, 0xB4);
  // 2 at 0xD0 prints as TRUE, so a flag byte need not be 1. The last field, at 0xE0, ends exactly
  // with the 0xE4-byte record.
  d.u32(0xC8, 0xC8).u32(0xCC, 0).u8(0xD0, 2).u8(0xD1, 0).u32(0xD4, 0xD4).u32(0xD8, 0xD8).u32(0xDC, 0).i32(0xE0, -1);
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_SQLE_APP_GROUP_CB(o, view(d)); }),
            "     nextInDbAppGrpList : 30000020\n"
            "     prevInDbAppGrpList : Null\n"
            " nextInGlobalAppGrpList : 30000028\n"
            " prevInGlobalAppGrpList : 3000002C\n"
            "  appGroupShareSqmoHeap : 30000030\n"
            "      appGroupShareHeap : 30000034\n"
            "    apmShrWorkspaceHeap : 30000038\n"
            "      sqlShrContextHeap : 3000003C\n"
            "          dmsGrpShrHeap : 30000040\n"
            "       masterAppInGroup : 30000044\n"
            "                   dbcb : 30000048\n"
            "          freeAppCBList : 3000004C\n"
            "         pDatabaseBlock : 30000050\n"
            " shr_wspc_master_hashcb : Nul\n"
            "          dmsAppGroupCB : 30000058\n"
            "    grpReadyCoordAgents : 3000005C\n"
            "      grpReadySubAgents : 30000060\n"
            "         numAssocAgents : -100\n"
            "    numReadyCoordAgents : 104\n"
            "      numReadySubAgents : 108\n"
            "          maxAppInGroup : 168\n"
            "          numAppInGroup : 172\n"
            "           attemptCount : 176\n"
            "           appCtlHeapSz : 180\n"
            "          appGroupState : 0x000000c8\n"
            "    sql_context_mem_cbp : Null\n"
            " workspaceAPMOvrflwFlag : TRUE\n"
            " workspaceBSUOvrflwFlag : FALSE\n"
            "       pGroupDispatcher : 000000D4\n"
            "            appsWaiting : 000000D8\n"
            "         priAppsWaiting : Null\n"
            "       connRemovedSoFar : -1\n");
}

TEST(SqleAppBlocks, MasterAppCbPrintsTheHandleInItsOwnOrder) {
  Data d(0x80);
  d.u32(0x14, 0x14).u32(0x18, 0).u32(0x1C, 0x1C).u32(0x24, 0x24).u32(0x28, 0x28).u32(0x2C, 0).u32(0x30, 0x30);
  // Both halves of the handle hold 0xFFFF and print as -1 and 65535. The zero at 0x7C prints as
  // eight zeros and not as Null, because that line is a plain hex number and not a pointer.
  d.u16(0x6C, 0xFFFF).u16(0x6E, 0xFFFF).u32(0x70, 0xABC).u32(0x74, 0x74).u32(0x78, 0xDEADBEEF).u32(0x7C, 0);
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_SQLE_MASTER_APP_CB(o, view(d)); }),
            "           prevInAppGrp : 00000014\n"
            "           nextInAppGrp : Null\n"
            "             appGroupCB : 0000001C\n"
            "                coordCB : 00000024\n"
            "              sqleAppCB : 00000028\n"
            "            sqleAppSaCB : Null\n"
            "          sqleTranPdbCB : 00000030\n"
            "   appHandle\n"
            "                coor_node : -1\n"
            "          coordAgentIndex : 65535\n"
            "              appStamp  : 00000abc\n"
            "           maStatusFlag : 0x00000074\n"
            "            appAgentPri : deadbeef\n"
            "        appAgentPriType : 00000000\n");
}

TEST(SqleAppBlocks, CoordinatorCb) {
  Data d(0x37C);
  // nodeFailure gets 0x100, whose low byte is zero. It must still print TRUE, so the whole
  // four-byte field is tested.
  d.u32(0x2C, 0x2C).u32(0x30, 0).u32(0x34, 0x34).u32(0x38, 0x38).u32(0x40, 0x100).i32(0x58, -58).i32(0x5C, 0x5C);
  // 0xFFFE in both halves of the handle prints as -2 for the node and 65534 for the index.
  d.u32(0x60, 0).u32(0x64, 0x64).u16(0x68, 0xFFFE).u16(0x6A, 0xFFFE).u32(0x6C, 0x6C).u32(0x74, 0x74).u32(0x78, 0);
  // These are neighbouring single bytes with alternating values, so a read that is off by one
  // changes a line. ucType at 0x2BA prints in hex, and 0xFF at 0x2BB counts as TRUE.
  d.i32(0x2B4, 0x2B4).u8(0x2B8, 1).u8(0x2B9, 0).u8(0x2BA, 0xAB).u8(0x2BB, 0xFF).u8(0x2BC, 0).u8(0x2BD, 1).u8(0x2BE, 0);
  // 0x0100 and 0x80000000 each have a single bit outside the low byte. Reading just one byte, or
  // testing for equality with 1, would turn these TRUE lines into FALSE.
  d.u16(0x2C0, 0x0100).u32(0x30C, 0x80000000).u32(0x310, 0).u32(0x34C, 0x34C).i32(0x350, 4096).u8(0x354, 1);
  d.i32(0x374, -374).u32(0x378, 0x378);
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_SQLE_COORDINATOR_CB(o, view(d)); }),
            "            coordAgentCB : 0000002C\n"
            "             masterAppCB : Null\n"
            "             lobRqstList : 00000034\n"
            "           errReportList : 00000038\n"
            "             nodeFailure : TRUE\n"
            "              sourceType : -58\n"
            "              targetType : 92\n"
            "             nextCoordCB : Null\n"
            "             prevCoordCB : 00000064\n"
            "               coor_node : -2\n"
            "         coordAgentIndex : 65534\n"
            "               connFlags : 0x0000006c\n"
            "             pDispatcher : 00000074\n"
            "                pDBBlock : Null\n"
            "commInfo\n"
            "               fmpOffset : 692\n"
            "                cshrDone : TRUE\n"
            "                ipcAlloc : FALSE\n"
            "                  ucType : 0xab\n"
            "                dariFlag : TRUE\n"
            "              dariReused : FALSE\n"
            "             dariRunning : TRUE\n"
            "           dariInitError : FALSE\n"
            "             server_flag : TRUE\n"
            "  ipcResources.Allocated : TRUE\n"
            "  ipcResources.sendRecvSemOpen : FALSE\n"
            "              pComHandle : 0000034C\n"
            "       qx5raCommBufferSz : 4096\n"
            "          reservedXaTran : TRUE\n"
            "               QPQueryID : -374\n"
            "           deadLockState : 0x00000378\n");
}

TEST(SqleAppBlocks, TranPdbCbAllZero) {
  const Data d(0x2BC);
  const std::string text = capture([&](Out& o) { qx5::fmt_SQLE_TRAN_PDB_CB(o, view(d)); });
  // With a zero SQLCA address the text starts directly at the sqlca line. The heading that a
  // nonzero address adds is absent, which the prefix test checks.
  EXPECT_EQ(text.rfind("   sqlca : NULL\n"
                       "   sqleTranPdbCBFlag : 0x00000000\n"
                       "   app_savectr : 0\n"
                       "   rqst_savectr : 0\n"
                       "nestedintrptRequest\n"
                       "   rqstType : 0x00000000\n",
                       0),
            0u);
  const std::string end = "   intrptRqst : 0x00000000\nnestedintrptBdsCb\n      BDS CB : Not valid\n";
  // If the text were shorter than the expected end, the subtraction below would wrap around and
  // substr would throw. The ASSERT stops the test before that.
  ASSERT_GE(text.size(), end.size());
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST(SqleAppBlocks, TranPdbCbWithSqlcaAddressAndNestedBlocks) {
  Data d(0x2BC);
  // The nonzero address brings the extra heading line. 1 << 33 needs more than 32 bits, so the
  // expected 8589934592 shows that the counter is read in full; the ull suffix is needed because
  // shifting an int by 33 is undefined.
  d.u32(0x00, 0x2000CA00).u32(0x04, 0x44).u64(0x10, 1ull << 33).u64(0x18, 0x18);
  // The request block covers 0x38 to 0x19F (0x38 + 0x168 = 0x1A0). Its node number prints as the
  // signed -1.
  d.u32(0x38, 0x77).u16(0x38 + 0x128, 0xFFFF);
  // The BDS block follows at 0x1A0 and ends at 0x2BC with the record, so its replySent line is the
  // last one.
  d.u8(0x1A0, 'B').i32(0x1A0 + 0x118, 280);
  const std::string text = capture([&](Out& o) { qx5::fmt_SQLE_TRAN_PDB_CB(o, view(d)); });
  EXPECT_EQ(text.rfind("SQLCA for StartUsing\n"
                       "   sqlca : 2000CA00\n"
                       "   sqleTranPdbCBFlag : 0x00000044\n"
                       "   app_savectr : 8589934592\n"
                       "   rqst_savectr : 24\n"
                       "nestedintrptRequest\n"
                       "   rqstType : 0x00000077\n",
                       0),
            0u);
  EXPECT_NE(text.find("   catNodeNum : -1\n"), std::string::npos);
  EXPECT_NE(text.find("nestedintrptBdsCb\n      sanityField : B"), std::string::npos);
  const std::string end = "      replySent : 280\n";
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST(SqleAppBlocks, AppSaCbWithItsThreeNestedBlocks) {
  // The nested blocks lie back to back: the subagent request at 0x178, the plain request at 0x2E0
  // and the BDS block at 0x448.
  Data d(0x798);
  d.u32(0x00, 0).u32(0x04, 0x04).u32(0x0C, 0x0C).u32(0x10, 0x10).i32(0x24, -24).u64(0x30, 0x30).i32(0x38, 0x38);
  // The four 16-bit interrupt fields are unsigned, so 0xFFFF gives 65535, while the 32-bit count
  // at 0x16C is signed and gives -1.
  d.u16(0x160, 0xFFFF).u16(0x162, 0x162).u16(0x164, 0x164).u16(0x166, 0x166).i32(0x168, 0x168).i32(0x16C, -1);
  d.u64(0x170, 0x170);
  d.u32(0x178, 0x5A).u16(0x178 + 0x128, 1).text(0x178 + 0x14C, "QX5DB1");
  // Both request blocks store catNodeNum 1. The first must print TRUE and the second 1, which
  // tells the two printers apart in the text.
  d.u32(0x2E0, 0x6B).u16(0x2E0 + 0x128, 1);
  d.u8(0x448, 'B').i32(0x448 + 0x118, 0x448);
  // 0x10000 at 0x584 has a zero low byte and must still print TRUE.
  d.u32(0x578, 0x578).u32(0x57C, 1).u32(0x580, 0).u32(0x584, 0x10000).i32(0x788, 0x788).i32(0x78C, 0x78C);
  d.u32(0x790, 0).i32(0x794, -794);
  const std::string text = capture([&](Out& o) { qx5::fmt_SQLE_APP_SA_CB(o, view(d)); });
  EXPECT_EQ(text.rfind("            assoc_agents : Null\n"
                       "           active_agents : 00000004\n"
                       "              smpCoordCB : 0000000C\n"
                       "              app_status : 0x00000010\n"
                       "assoc_active_agent_count : -24\n"
                       "             BDS_counter : 48\n"
                       "  appActiveNestedCounter : 56\n"
                       "             intrptCount : 65535\n"
                       "            intrptOldest : 354\n"
                       "           intrptMostSev : 356\n"
                       "       intrptLastEndTran : 358\n"
                       "          pdbIntrptCount : 360\n"
                       "       nestedIntrptCount : -1\n"
                       "          lastCloseInRDS : 368\n"
                       "lastSubAgentRqst\n"
                       "   rqst_type : 0x0000005a\n",
                       0),
            0u);
  const size_t sub = text.find("   catNodeNum : TRUE\n");
  // Joining the end of the first nested block to the heading and first line of the second proves
  // that nothing is printed between them.
  const size_t dbname = text.find("   dbname : QX5DB1\n\nintrptRequest\n   rqstType : 0x0000006b\n");
  const size_t rcb = text.find("   catNodeNum : 1\n");
  const size_t bds = text.find("intrptBdsCb\n      sanityField : B");
  // These checks have to come before the comparisons. npos is the largest size_t, so a missing
  // last piece would pass EXPECT_LT unnoticed.
  ASSERT_NE(sub, std::string::npos);
  ASSERT_NE(dbname, std::string::npos);
  ASSERT_NE(rcb, std::string::npos);
  ASSERT_NE(bds, std::string::npos);
  EXPECT_LT(sub, dbname);
  EXPECT_LT(dbname, rcb);
  EXPECT_LT(rcb, bds);
  const std::string end =
      "      replySent : 1096\n"
      "         sqleAppSaCBFlag : 0x00000578\n"
      "     wait_for_last_agent : TRUE\n"
      "           stkln_updated : FALSE\n"
      "           has_readahead : TRUE\n"
      "           agents_stolen : 1928\n"
      "   associated_agents_top : 1932\n"
      "               noAppInit : FALSE\n"
      "         decTempTableCtr : -794\n";
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST(SqleAppBlocks, TranCbSequenceNumberRunsToTheRecordEnd) {
  // The fixed part ends at 0x5F; the six bytes behind it belong to the sequence number, whose
  // length follows from the record size.
  Data d(0x5F + 6);
  // The zero at 0x0C prints as 00000000, while the zeros at 0x00 and 0x08 print as Null: the three
  // compTranPtr lines show zero as plain hex.
  d.u32(0x00, 0).u32(0x04, 0x2000A000).u32(0x08, 0).u32(0x0C, 0).u32(0x10, 0x10).u32(0x14, 0x14).u16(0x1C, 1208);
  d.text(0x1E, "QX5INST1.QX5HOST.260101120000").bytes(0x5F, {'0', '0', '4', '2', 'x', 'y'});
  const std::string head =
      "   nextTranCB : Null\n"
      "   sqleAppCB : 2000A000\n"
      "   sqleTranPdbCB : Null\n"
      "compTranPtr\n"
      "     rdsTranCB : 00000000\n"
      "     dpsTranCB : 00000010\n"
      "     dmsTranCB : 00000014\n"
      "   barAppCodepage : 1208\n"
      "   outbound_appl_id : QX5INST1.QX5HOST.260101120000\n";
  // There is no zero byte after the y, so the end of the record has to end the text.
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_SQLE_TRAN_CB(o, view(d)); }), head + "   outbound_seq_no : 0042xy\n");
  // A zero byte ends the text; a record of exactly the fixed part prints it empty.
  d.u8(0x5F + 3, 0);
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_SQLE_TRAN_CB(o, view(d)); }), head + "   outbound_seq_no : 004\n");
  // Cutting the view to 0x5F bytes leaves no sequence bytes, although the underlying record still
  // holds them. The label must appear with an empty value.
  const Bytes fixed = view(d).sub(0, 0x5F);
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_SQLE_TRAN_CB(o, fixed); }), head + "   outbound_seq_no : \n");
}

TEST(SqleAppBlocks, ApplIdFillingItsSixtyFiveBytesStopsAtItsWidth) {
  Data d(0x5F + 2);
  // 65 characters from 0x1E reach exactly to 0x5F, and the 7 follows at once. An application id
  // read without its width would take in the 7, which belongs to the sequence number.
  d.text(0x1E, std::string(65, 'A')).bytes(0x5F, {'7', 0});
  const std::string text = capture([&](Out& o) { qx5::fmt_SQLE_TRAN_CB(o, view(d)); });
  EXPECT_NE(text.find("   outbound_appl_id : " + std::string(65, 'A') + "\n   outbound_seq_no : 7\n"), std::string::npos);
}

TEST(SqleAppBlocks, TopLevelBlockHandedFewerBytesStaysInside) {
  // Calling the formatter directly skips the size requirement of 228 bytes checked through the
  // route. 0x30 bytes hold the four list pointers from 0x20 to 0x2C and nothing after them.
  Data d(0x30);
  d.u32(0x20, 0x20);
  const std::string text = capture([&](Out& o) { qx5::fmt_SQLE_APP_GROUP_CB(o, view(d)); });
  // The fields that fit are still printed, starting with the first line as usual.
  EXPECT_EQ(text.rfind("     nextInDbAppGrpList : 00000020\n", 0), 0u);
  EXPECT_EQ(text.find("connRemovedSoFar"), std::string::npos);
  // The notice carries the name of the block being printed, as the nested BDS block does with its
  // own name.
  EXPECT_NE(text.find("*** SQLE_APP_GROUP_CB: the rest lies outside the record ***\n"), std::string::npos);
}

}  // namespace

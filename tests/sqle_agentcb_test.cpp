// Agent control blocks: the private block with its code fields and SQLCAs,
// and the shared block with its nested BDS and request-control blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/sqle_agentcb.h"
#include "route_checks.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// Checks the text printed for two agent control blocks, a private one of 0x280 bytes and a shared
// one of 0x964 bytes. Each test fills a zeroed record at fixed offsets, formats it through
// privateCb() or agentCb() and searches the text. expectInOrder() carries the two large layout
// tests: lines inside one piece must be adjacent, while other lines may lie between pieces. Many
// fields hold their own offset as value, so a field read from the wrong place shows up as a wrong
// number.
std::string privateCb(const Data& d) {
  Out out;
  qx5::fmt_SQLE_AGENT_PRIVATECB(out, view(d));
  return out.text();
}

std::string agentCb(const Data& d) {
  Out out;
  qx5::fmt_SQLE_AGENTCB(out, view(d));
  return out.text();
}

bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// Each piece appears, in this order, after the previous one.
void expectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
  size_t at = 0;
  for (const std::string& p : pieces) {
    const size_t found = text.find(p, at);
    // ASSERT leaves this helper at the first missing piece, because a search from npos would make
    // the later failures meaningless. It does not end the calling test, which goes on with its
    // next statement.
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": [" << p << "]";
    // Stepping past the match lets a repeated line count once per piece. The private block prints
    // its SQLCAID line twice, and the second piece must find the second one.
    at = found + p.size();
  }
}

// Indent in front of the nested SQLCA lines.
const std::string k25(25, ' ');

TEST(SqleAgentCb, RoutesAndNeeds) {
  for (const char* title : {"SQLEAGENTCB", "AGENTCB", "sqleagentcb", "agentcb", "SQLE_AGENTCB"}) {
    qx5test::expectRoutesTo(title, "fmt_SQLE_AGENTCB");
    // 2404 is 0x964, the size of the shared records built below.
    qx5test::expectRefusesShortRecord(title, 2404);
  }
  for (const char* title : {"SQLE_AGENT_PRIVATECB", "sqle_agent_privatecb", "SQLEAGENTPRIVATECB"}) {
    qx5test::expectRoutesTo(title, "fmt_SQLE_AGENT_PRIVATECB");
    // 640 is 0x280, the size of the private records.
    qx5test::expectRefusesShortRecord(title, 640);
  }
}

TEST(SqleAgentPrivateCb, LinesInTableOrderWithBothSqlcas) {
  Data d(0x280);
  // Pointers left at zero print as (Null), so one record covers both forms. For example, 0x10
  // prints as 00000010 and the untouched 0x0C area adds no address of its own.
  d.u32(0x00, 0x20100000).u32(0x04, 0).u32(0x10, 0x10).u32(0x24, 0x24).u32(0x30, 0).u32(0x34, 0x34);
  d.u32(0x6C, 0x6C).u32(0x70, 0).u32(0x74, 0x74);
  // The two 16-bit counts at 0xAC and 0xAE are unsigned: 0xFFFF must come out as 65535, while the
  // 32-bit fields before them keep their sign.
  d.i32(0x9C, -9).i32(0xA0, 0xA0).i32(0xA4, 1).i32(0xA8, -805).u16(0xAC, 2).u16(0xAE, 0xFFFF);
  // The order of these writes matters. The nine characters of the first text run from 0xB0 to
  // 0xB8, and the second text then replaces the X at 0xB8 with its Q. The name is left with eight
  // bytes and no zero behind it, so the expected sqlrFUNC proves that printing stops at the field
  // width.
  d.text(0xB0, "sqlrFUNCX").text(0xB8, "QX5TAB1") ;  // the function name fills its 8 bytes
  // 3 at 0x110 and 16 at 0x128 are codes that print as names, unlike the plain number 4321 at
  // 0x108.
  d.u32(0x100, 0).u32(0x104, 0x104).i32(0x108, 4321).i32(0x110, 3).i32(0x11C, 1).i32(0x128, 16);
  d.u32(0x12C, 0xAB).i32(0x130, 2);
  // The first SQLCA starts at 0x134. Inside it the length is at 8, the code at 12, the token
  // length at 16, the tokens at 18, the module name at 88 and the state at 131. The five state
  // characters fill bytes 131 to 135, so they end exactly where the next field begins: 0x134 + 136
  // = 0x1BC.
  d.text(0x134, "SQLCA").i32(0x134 + 8, 136).i32(0x134 + 12, -911).u16(0x134 + 16, 2).text(0x134 + 18, "68");
  d.text(0x134 + 88, "SQLRI01").text(0x134 + 131, "40001");
  d.u32(0x1BC, 1).u32(0x1C0, 0).u8(0x1C8, 12).u16(0x1D4, 1208).u16(0x1D6, 1200).u16(0x1D8, 850);
  // Print order is not offset order here: the code pages at 0x1D4 to 0x1D8 come out before the two
  // attach counts at 0x1CC and 0x1D0.
  d.i32(0x1CC, 3).i32(0x1D0, -3).u32(0x1DC, 0x1DC).u32(0x1E0, 0).u32(0x1E4, 0x1E4).u32(0x1E8, 0x1E8).u8(0x1F0, 1);
  // The second SQLCA uses the same inner offsets from 0x1F4 and ends at 0x27C, where the last four
  // single-byte fields start. Its code and state differ from the first one's, so the two cannot be
  // confused.
  d.text(0x1F4, "SQLCA").i32(0x1F4 + 12, 100).text(0x1F4 + 131, "02000");
  // The last two bytes print as raw characters, so a zero byte lands in the text itself. Expected
  // strings holding it need an explicit length of 39: 37 characters of label, the zero byte and
  // the newline. Without the length, std::string would stop at the zero.
  d.u8(0x27C, 1).u8(0x27D, 0).u8(0x27E, 'x').u8(0x27F, 0);
  const std::string text = privateCb(d);
  expectInOrder(text, {
      "         Address to application CB : 20100000\n"
      "\nCOMP_APP_PTR STRUCTURE\n"
      "     Address to RDS application CB : (Null)\n"
      "     Address to DMS application CB : (Null)\n"
      "          Address to NLS work area : (Null)\n"
      "          Address to database NLS work area : 00000010\n"
      "          Address to unicode NLS work area : (Null)\n"
      "\n"
      "         Address to transaction CB : 00000024\n"
      "\nCOMP_TRAN_PTR STRUCTURE\n"
      "     Address to RDS tran work area : (Null)\n"
      "     Address to DPS tran work area : (Null)\n"
      "     Address to DMS tran work area : (Null)\n"
      "\n"
      "            Address to database CB : 00000034\n",
      "       Address to LF Mgr work area : (Null)\n"
      "Address handle to application heap : (Null)\n"
      "Address to dynamic QX5RA structure : (Null)\n"
      "Address to linked list of loaded wrapper libs : 0000006C\n"
      "Address anchor for linked list of module handles : (Null)\n"
      "   Address of SQL diagnostics list : 00000074\n"
      "\nSQLZDIAG STRUCTURE - Diagnostic information\n"
      "                        objectType : -9\n"
      "                           indexID : 160\n"
      "                          cr_error : 1\n"
      "\nSQLZ_MESSTOKN STRUCTURE - Message Token\n"
      "      Return code of message token : -805\n"
      "    Number of valid message tokens : 2\n"
      "    Length of error message tokens : 65535\n"
      "  Name of function detecting error : sqlrFUNC\n"
      "                    Message tokens : QX5TAB1\n"
      "\n"
      "                          dfm_list : (Null)\n"
      "  Pointer to struct dfm_link_table : 00000104\n"
      "                 Agent Process PID : 4321\n"
      "          Max level of sql allowed : SQLE_SQL_LEVEL_CONTAIN\n"
      "         Instance lock on database : 1\n"
      "                Private Agent flag : SQLE_AGENT_NO_INIT_SUBAGENT\n"
      " XA DPS RDS bitmap: 0xab \n"
      "Degree of sub-agent initialization : SQLE_ASSOC_DB\n"
      "\nSQLCA STRUCTURE - Agent's sqlca\n" +
          k25 + "SQLCAID   : SQLCA\n" + k25 + "SQLCABC   : 136\n" + k25 + "SQLCODE   : -911\n" + k25 +
          "SQLERRML  : 2\n" + k25 + "SQLERRMC  : 68\n" + k25 + "SQLERRP   : SQLRI01\n",
      k25 + "SQLSTATE  : 40001\n"
      "\nSQLE_CAT_STOP_INFO STRUCTURE - Info for stopusing\n"
      "                     delayStopFlag : TRUE\n"
      "                     delayRecvFlag : FALSE\n"
      "                      commRollFlag : SQLRR_REQUEST_ROLLBACK\n"
      "\n"
      "          Code page of application : 1208\n"
      "   Double byte application codepage: 1200\n"
      "       DOS Codepage of application : 850\n"
      "                    numFmpAttaches : 3\n"
      "                  savedFmpAttaches : -3\n"
      "     Need to check SQL Stored Proc : 0x000001dc\n"
      "         Pointer to Quorvane ACB : (Null)\n"
      "         Address of qvfmp_agent_cb : 000001E4\n"
      "         Address of xmlStoreCB     : 000001E8\n"
      "       Indicator for local UID/DDL : SQLE_UID_DDL_EXIST\n"
      "\nSQLCA STRUCTURE - Severe error nested SQLCA\n" +
          k25 + "SQLCAID   : SQLCA\n",
      k25 + "SQLCODE   : 100\n",
      k25 + "SQLSTATE  : 02000\n"
      "\n"
      "                        restoreIPC : TRUE\n"
      "     Severe error at lower nesting : FALSE\n"
      "    RESERVED - sevNestedUnused1[0] : x\n" +
          std::string("    RESERVED - sevNestedUnused1[1] : \0\n", 39),
  });
  // The raw zero byte ends the block.
  EXPECT_EQ(text.substr(text.size() - 39), std::string("    RESERVED - sevNestedUnused1[1] : \0\n", 39));
}

TEST(SqleAgentPrivateCb, CodeFieldsPrintTheirNameOrTheirOwnUnknownLine) {
  // Each row sets one field in an otherwise zero record and names the line it must produce.
  // Unlisted codes are not handled alike: cr_error prints (Unknown), most others print Unknown,
  // and 0x130 prints the signed number, so 0xFFFFFFFF gives -1. The row with 0x100 at 0x1BC
  // expects TRUE although its low byte is zero, so the flag is tested across its full four bytes.
  const struct {
    uint32_t off;
    uint32_t width;
    uint32_t value;
    const char* line;
  } cases[] = {
      {0xA4, 4, 1, "                          cr_error : 1\n"},
      {0xA4, 4, 0, "                          cr_error : (Unknown)\n"},
      {0xA4, 4, 2, "                          cr_error : (Unknown)\n"},
      {0x110, 4, 0, "          Max level of sql allowed : SQLE_SQL_LEVEL_ALL\n"},
      {0x110, 4, 4, "          Max level of sql allowed : SQLE_SQL_LEVEL_NO\n"},
      {0x110, 4, 5, "          Max level of sql allowed : Unknown\n"},
      {0x110, 4, 0xFFFFFFFF, "          Max level of sql allowed : Unknown\n"},
      {0x128, 4, 1, "                Private Agent flag : SQLE_AGENT_IS_EVENT_MONITOR\n"},
      {0x128, 4, 2, "                Private Agent flag : SQLE_AGENT_DARI_COMPLETE_INIT\n"},
      {0x128, 4, 3, "                Private Agent flag : Unknown\n"},
      {0x128, 4, 0, "                Private Agent flag : Unknown\n"},
      {0x130, 4, 0, "Degree of sub-agent initialization : SQLE_NO_INIT\n"},
      {0x130, 4, 3, "Degree of sub-agent initialization : SQLE_INIT_ERROR\n"},
      {0x130, 4, 7, "Degree of sub-agent initialization : 7\n"},
      {0x130, 4, 0xFFFFFFFF, "Degree of sub-agent initialization : -1\n"},
      {0x1C8, 1, 11, "                      commRollFlag : SQLRR_REQUEST_COMMIT\n\n"},
      {0x1C8, 1, 0, "                      commRollFlag : Unknown\n\n"},
      {0x1F0, 1, 0, "       Indicator for local UID/DDL : SQLE_UID_DDL_NONE\n"},
      {0x1F0, 1, 2, "       Indicator for local UID/DDL : Unknown\n"},
      {0x1E4, 4, 0, "         Address of qvfmp_agent-cb : (Null)\n"},
      {0x1BC, 4, 0x100, "                     delayStopFlag : TRUE\n"},
      {0x12C, 4, 0, " XA DPS RDS bitmap: 0x0 \n"},
  };
  for (const auto& c : cases) {
    // A fresh record per row keeps an earlier value from leaking into the next check.
    Data d(0x280);
    // Single-byte fields need a single-byte write. A four-byte write would also change the three
    // bytes that follow, and the value might not land in the byte being read.
    if (c.width == 1)
      d.u8(c.off, static_cast<uint8_t>(c.value));
    else
      d.u32(c.off, c.value);
    EXPECT_TRUE(contains(privateCb(d), c.line)) << c.line;
  }
  // A commRollFlag line is followed by one empty line, then the code page.
  Data d(0x280);
  EXPECT_TRUE(contains(privateCb(d), "commRollFlag : Unknown\n\n          Code page of application : 0\n"));
}

TEST(SqleAgentPrivateCb, MessageTokensStopAtTheirSeventyTwoBytes) {
  Data d(0x280);
  // The tokens run from 0xB8 to 0xFF and the Z sits directly behind them at 0x100. Reading on to
  // the next zero byte would put the Z into the line; the expected text has a newline there.
  d.text(0xB8, std::string(72, 'T')).u8(0x100, 'Z');
  EXPECT_TRUE(contains(privateCb(d), "Message tokens : " + std::string(72, 'T') + "\n\n"));
}

TEST(SqleAgentCb, LinesInTableOrderWithNestedBlocks) {
  Data d(0x964);
  // Each of the pointers from 0x00 to 0x64 gets 0x22000000 plus its offset, so a printed address
  // tells where it was read.
  for (uint32_t off = 0; off <= 0x64; off += 4) d.u32(off, 0x22000000 + off);
  // This has to follow the loop, which would otherwise overwrite both values.
  d.u32(0x04, 0).u32(0x4C, 0xFFFFFFFF);  // 0x4C is not printed
  // 7 at 0x69 must print TRUE, so a flag is set by a nonzero value and not just by 1.
  d.u8(0x68, 0).u8(0x69, 7).i32(0x6C, -1);
  d.i32(0x448, 448).i32(0x44C, 2).i32(0x450, 3).u32(0x454, 0x454).u16(0x458, 0xFFFF).u32(0x460, 0x460);
  d.u8(0x464, 0x0F).u16(0x466, 466).u32(0x468, 0xAB).u32(0x498, 5).i32(0x49C, -49).i32(0x4A0, 4);
  // The five priority counts end at 0x4B4. The 99 at 0x4B8 must not appear: the expected text goes
  // straight from count [4] to the execute state read from 0x4BC.
  d.i32(0x4A4, 10).i32(0x4A8, 11).i32(0x4AC, 12).i32(0x4B0, 13).i32(0x4B4, 14).i32(0x4B8, 99);
  d.i32(0x4BC, 1).i32(0x4C0, 0).u32(0x4C4, 0xC4).u32(0x4C8, 0xC8).u32(0x4CC, 0xCC).u32(0x4D0, 0xD0).i32(0x4D4, 8);
  // The first byte B marks this nested BDS block as present. The other BDS block stays zero and
  // therefore prints its Not valid line.
  d.u8(0x608, 'B').i32(0x608 + 0x118, 608);
  // The nested request block starts at 0x738. Its catNodeNum of 0 prints as FALSE, not as a
  // number.
  d.u32(0x738, 0x738).u16(0x738 + 0x128, 0).text(0x738 + 0x14C, "QX5DB2");
  d.u16(0x928, 0xFFFF).u16(0x92A, 2).u8(0x92C, 200).u8(0x92D, 1).u32(0x930, 0).u32(0x934, 0x934).u32(0x960, 0x960);
  const std::string text = agentCb(d);
  // rfind with start position 0 can match nowhere but at the beginning, so this is a prefix test.
  EXPECT_EQ(text.rfind("                    Pointer to nextAgentCB : 22000000\n"
                       "                    Pointer to prevAgentCB : (Null)\n"
                       "                Pointer to nextAssocForApp : 22000008\n",
                       0),
            0u);
  // Catches the marker stored at 0x4C. The other all-ones field, the agent index, prints as 65535
  // and so cannot trigger this.
  EXPECT_FALSE(contains(text, "FFFFFFFF"));
  // The first piece also covers the gap at 0x4C, since the line for 0x48 must be followed at once
  // by the one for 0x50.
  expectInOrder(text, {
      "               Lock wait/post area address : 22000048\n"
      "                           Pointer to dbcb : 22000050\n",
      "                  Pointer to interrupt_ptr : 22000064\n"
      "                            Interrupt flag : FALSE\n"
      "                               Forced flag : TRUE\n"
      "                  Sub agent interrupt flag : -1\n"
      "                                     EDUid : 448\n"
      "                               Agent state : 2\n"
      "                               Agent type  : 3\n"
      "                               Agent role  : 0x454\n"
      "                               Agent index : 65535\n"
      "                                Steal flag : 0x00000460\n"
      "                                   AR type : 0xf\n"
      "                             Recovery flag : 466\n"
      "                                Agent flag : 000000ab\n"
      "                                intrptType : 0x00000005\n"
      "                       intrptPriorityLevel : -49\n"
      "                               IntPriority : 4\n"
      "                      IntPriorityCount [0] : 10\n"
      "                      IntPriorityCount [1] : 11\n"
      "                      IntPriorityCount [2] : 12\n"
      "                      IntPriorityCount [3] : 13\n"
      "                      IntPriorityCount [4] : 14\n"
      "                             Execute state : 1\n"
      "                     Nested interrupt flag : 0\n"
      "                            Nested Counter : c4\n"
      "                        checkClientCounter : c8\n"
      "                                  agentPri : cc\n"
      "                              agentPriType : d0\n"
      "                   Intra query parallelism : 8\n"
      "intrptBdsCb\n"
      "      BDS CB : Not valid\n"
      "rqstBdsCb\n"
      "      sanityField : B",
      "      replySent : 608\n"
      "requestCtlInfo\n"
      "   rqst_type : 0x00000738\n",
      "   catNodeNum : FALSE\n",
      "   dbname : QX5DB2\n\n"
      "                                  rpcReqType : -1\n"
      "                               rpcReqSubType : 2\n"
      "                          currentBrantelNode : 200\n"
      "                              newBrantelNode : 1\n"
      "                                    pScoords : Null\n"
      "                                     pIcoord : 00000934\n"
      "                            whichAgentSource : 960\n",
  });
  const std::string last = "                            whichAgentSource : 960\n";
  // The line for the last four bytes of the record must also be the end of the text, with no
  // notice behind it.
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST(SqleAgentCb, IntrptTypeZeroPrintsEightZeros) {
  Data d(0x964);
  // Zero prints without the 0x prefix, whereas the value 5 in the test above prints as 0x00000005.
  EXPECT_TRUE(contains(agentCb(d), "                                intrptType : 00000000\n"));
}

}  // namespace

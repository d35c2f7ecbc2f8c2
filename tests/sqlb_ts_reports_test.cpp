// Table space reports: quiescers, containers, alter entries, the pool
// control block, the token bitmap, address and rebalancer information, the
// extent maps, the log at backup, the uncommitted alter list, the flag
// texts and the live table space report over an engine memory image.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "platform/engine.h"
#include "route_checks.h"
#include "sqb/sqlb_ts.h"

namespace {

using qx5::Bytes;
using qx5::Out;
using qx5test::Data;
using qx5test::view;

// The expectation on the status is not fatal, so the text comes back even after a nonzero result.
// It is returned by value and may outlive the record.
std::string run(int32_t (*fmt)(Out&, Bytes), const Data& d) {
  Out out;
  EXPECT_EQ(fmt(out, view(d.vec())), 0);
  return out.text();
}

// The lines appear in this order (other lines may stand between them).
void expectInOrder(const std::string& text, const std::vector<std::string>& lines) {
  // Position from which the next search starts.
  size_t at = 0;
  for (const std::string& l : lines) {
    const size_t found = text.find(l, at);
    // A fatal assertion leaves only this helper. It stops the search at the first missing line,
    // but the calling test goes on with its own later statements.
    ASSERT_NE(found, std::string::npos) << "missing or out of order: [" << l << "]\n" << text;
    // Moving past the whole match keeps one piece of output from satisfying two entries, and makes
    // a line that occurs only earlier count as out of order.
    at = found + l.size();
  }
}

TEST(TableSpaceQuiescer, PrintsEveryLineAndCutsTheAuthorizationId) {
  Data d(168);
  // The order of the calls matters. The 140 letters run from 8 to 147, then the state at 140 and
  // the two IDs at 144 and 146 overwrite the last eight. That leaves 132 letters with no NUL
  // before the state, so only the field width can end the name.
  d.u32(0, 3).text(8, std::string(140, 'Q')).u32(140, 0xABCD0012).u16(144, 65535).u16(146, 0x1234).u32(148, 4000000000u);
  EXPECT_EQ(run(qx5::fmt_SQLB_PD_QUIESCERS, d),
            "QUIESCER INFORMATION: 3\n"
            "------------------------\n"
            "Authorization ID         : " + std::string(132, 'Q') + "\n"
            "Quiesce State            : 0xabcd0012\n"
            "Quiesce Pool ID          : 65535\n"
            "Quiesce Object ID        : 4660\n"
            "Agent ID                 : 4000000000\n\n");
}

// Base record for the container tests, which copy it and change single fields. Type 6 and action 3
// select FILE (EXTENT TAG) and EXTEND.
Data container() {
  Data d(336);
  d.u32(0, 2).i32(4, 6).u32(8, 1000).u32(12, 992).u32(20, 512).u32(24, 4096).u32(28, 8192).u32(32, 7).u32(36, 3);
  // The path is 30 characters long, matching the real name length at 312; the absolute length is
  // 31, so that exchanging the two fields would show.
  d.u32(40, 1).text(56, "/qx5data/QX5INST1/QX5DB1/C0001").u32(312, 30).u32(316, 31).u8(320, 1).u16(322, 40000);
  d.u32(324, 5).u32(328, 2).u8(332, 0);
  return d;
}

TEST(TableSpaceContainer, PrintsTypeAndPendingActionNames) {
  EXPECT_EQ(run(qx5::fmt_SQLB_PD_POOLCONT_CB, container()),
            "CONTAINER DEFINITION: 2\n"
            "------------------------\n"
            "Container Type              : FILE (EXTENT TAG)\n"
            "Total Pages                 : 1000\n"
            "Useable Pages               : 992\n"
            "OS Reserved Bytes           : 512\n"
            "Offset (bytes) to Page 0    : 4096\n"
            "Offset (bytes) to Tag       : 8192\n"
            "Extent Offset               : 7\n"
            "Pending Action              : 3\n"
            " EXTEND\n"
            "Stripe Set                  : 1\n"
            "Path Name                   : /qx5data/QX5INST1/QX5DB1/C0001\n"
            "Real Name Length            : 30\n"
            "Absolute Name Length        : 31\n"
            "Created Container           : TRUE\n"
            "Pool ID                     : 40000\n"
            "Container Number            : 5\n"
            "No. Of Pools Sharing Cont.  : 2\n"
            "Container Accessible        : FALSE\n"
            "\n");
}

TEST(TableSpaceContainer, CodesChooseTheirNamesOrNumbers) {
  struct Case {
    int32_t type;
    uint32_t action;
    std::string typeLine, actionLines;
  };
  // Types 0, 1, 2, 5 and 6 have names and other values print as signed numbers. The action is
  // printed twice: first as a signed number, then as its name, or as an unsigned number when it
  // has none. So 0xFFFFFFFF gives -1 and then 4294967295.
  const Case cases[] = {
      {0, 0, "Container Type              : PATH\n", "Pending Action              : 0\n NONE\n"},
      {1, 1, "Container Type              : DISK (PAGE TAG)\n", "Pending Action              : 1\n ADD\n"},
      {2, 2, "Container Type              : FILE (PAGE TAG)\n", "Pending Action              : 2\n RESIZE\n"},
      {5, 4, "Container Type              : DISK (EXTENT TAG)\n", "Pending Action              : 4\n REDUCE\n"},
      {3, 5, "Container Type              : 3\n", "Pending Action              : 5\n DROP\n"},
      {-2, 6, "Container Type              : -2\n", "Pending Action              : 6\n BEGIN STRIPE SET\n"},
      {7, 7, "Container Type              : 7\n", "Pending Action              : 7\n ADD TO STRIPE SET\n"},
      {0, 9, "Container Type              : PATH\n", "Pending Action              : 9\n 9\n"},
      {0, 0xFFFFFFFFu, "Container Type              : PATH\n", "Pending Action              : -1\n 4294967295\n"},
  };
  for (const Case& c : cases) {
    // A fresh record for each case, so that no code carries over from the one before.
    Data d = container();
    d.i32(4, c.type).u32(36, c.action);
    const std::string text = run(qx5::fmt_SQLB_PD_POOLCONT_CB, d);
    // The two pieces are checked in one call, which also fixes that the type stands before the
    // pending action.
    expectInOrder(text, {c.typeLine, c.actionLines});
  }
}

TEST(TableSpaceContainer, PathIsCutAt256Bytes) {
  Data d = container();
  // The path fills 56 to 311 without a NUL, directly before the length at 312. The expected
  // newline and next label right after the 256th letter show that nothing of that length is read
  // as text.
  d.text(56, std::string(256, 'p'));
  expectInOrder(run(qx5::fmt_SQLB_PD_POOLCONT_CB, d),
                {"Path Name                   : " + std::string(256, 'p') + "\nReal Name Length"});
}

// The entry holds a copy of the pool control block from offset 56 on, so the offsets in the copy
// are those of poolCb plus 56: flags 136 become 192, container count 1216 becomes 1272, and the
// current map pointer 1260 becomes 1316. A change to one layout affects the other.
Data alterEntry(uint32_t mods) {
  Data d(1336);
  // The copy is reported by the address stored at 48, and 0x30001038 is the entry's own address
  // plus 56.
  d.u32(0, 0x30001000).u32(4, mods).i32(8, -16).i32(12, 4).u32(40, 0x30000F00).u32(44, 0x30001100).u32(48, 0x30001038);
  d.u32(192, 0x11).u32(204, 0x22).u32(208, 0x33).u32(248, 0x44);
  // Eight counters from 100 to 107. The fifth, 104, has no line in the copy block, which goes from
  // 103 for the reverse-available pages straight to 105 for the free pages.
  for (uint32_t k = 0; k < 8; ++k) d.u32(1092 + 4 * k, 100 + k);
  d.u32(1148, 2).u32(1264, 3).u32(1268, 4).i32(1272, -5).u32(1280, 0x30002000);
  d.i32(1300, 6).i32(1304, 7).i32(1308, 8).i32(1312, 9).u32(1316, 0x30003000);
  d.i32(1320, 10).i32(1324, 11).i32(1328, 12).u32(1332, 0x30004000);
  return d;
}

const char kAlterHead[] = "\n  Alter entry address       : 0x30001000\n\n";
// The links close the report whatever the flags are, although they are stored ahead of the pool
// copy.
const char kAlterTail[] =
    "\n"
    "    Previous entry:           0x30000f00\n"
    "    Next entry:               0x30001100\n";

TEST(TableSpaceAlterEntry, WithoutFlagsPrintsAddressFlagsAndLinksOnly) {
  EXPECT_EQ(run(qx5::fmt_SQLB_PD_ALTER_TS_ENTRY, alterEntry(0)),
            std::string(kAlterHead) + "    Modifications           : 0x00000000\n" + kAlterTail);
}

TEST(TableSpaceAlterEntry, FlagBitsChooseTheirBlocksInTheirOwnOrder) {
  // Each block below belongs to one flag bit: 0x80, 0x02, 0x04 and 0x01, in the order in which
  // they are printed.
  const std::string convert = "    Convert to LARGE        : Yes\n";
  const std::string prefetch = "    Prefetch size           : -16\n";
  const std::string bufferPool = "    Bufferpool ID           : 4\n";
  const std::string copy =
      "    Pool CB copy            : 0x30001038\n"
      "      Flags                 : 0x00000011\n"
      "      Flags2                : 0x00000022\n"
      "      TFlags                : 0x00000033\n"
      "      Pool state            : 0x00000044\n"
      "      Total pages           : 100\n"
      "      Useable pages         : 101\n"
      "      Available pages       : 102\n"
      "      Rev-available pages   : 103\n"
      "      Free pages            : 105\n"
      "      Delta pages           : 106\n"
      "      Used pages            : 107\n"
      "      Rebalance mode        : 2\n"
      "      Maximum stripe set    : 3\n"
      "      Max. containers in SS : 4\n"
      "      Number of containers  : -5\n"
      "      Container array       : 0x30002000\n"
      "      Current map entries   : 6\n"
      "      Current map size      : 7\n"
      "      Current map entry sz. : 8\n"
      "      Curr. size for rebal  : 9\n"
      "      Current map           : 0x30003000\n"
      "      New map entries       : 10\n"
      "      New map size          : 11\n"
      "      New map entry size    : 12\n"
      "      New map               : 0x30004000\n";
  struct Case {
    uint32_t mods;
    std::string body;
  };
  // 0x87 sets all four known bits and fixes the order: convert, prefetch, buffer pool, copy, which
  // is not the order of the bit values. 0x78 sets only bits without a block, so just the number
  // itself shows them.
  const Case cases[] = {
      {0x80, convert},
      {0x02, prefetch},
      {0x04, bufferPool},
      {0x01, copy},
      {0x87, convert + prefetch + bufferPool + copy},
      {0x78, ""},  // bits without a block
  };
  for (const Case& c : cases) {
    char mods[64];
    std::snprintf(mods, sizeof mods, "    Modifications           : 0x%08x\n", c.mods);
    // The explicit std::string is needed because two C strings cannot be joined with a plus sign.
    EXPECT_EQ(run(qx5::fmt_SQLB_PD_ALTER_TS_ENTRY, alterEntry(c.mods)), kAlterHead + std::string(mods) + c.body + kAlterTail)
        << c.mods;
  }
}

// Shared base for the pool, map and live report tests. Neighbouring fields get different values so
// that a wrong offset shows; tests that depend on particular counts or pointers set them again
// themselves.
Data poolCb() {
  Data d(1524);
  // The pool ID is unsigned and prints as 65534, while the runtime buffer pool ID is signed and
  // prints as -1.
  d.u16(0, 0xFFFE).text(2, "QX5TS_USER1").u32(136, 0x12).i32(140, -1).i32(144, 7).u32(148, 0xA0).u32(152, 0xB0);
  d.u32(156, 32).i32(160, -64).i32(164, 4096).u16(176, 11).u16(178, 12).i32(188, 3).u32(192, 0x4000);
  // The state change IDs are stored the other way round from the reorganization IDs: the object,
  // 0x0102 or 258, is at 196 and the pool, 0x0304 or 772, at 198. At 176 and 178 the pool comes
  // first.
  d.u16(196, 0x0102).u16(198, 0x0304).i32(200, 2).i32(1024, 9).i32(1028, 8).i32(1032, 7);
  d.bytes(1120, {0x00, 0x00, 0x12, 0x34, 0xAB, 0xCD});
  d.bytes(1192, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54});
  d.i32(1216, 3).i32(1244, 4).i32(1248, 5).i32(1252, 6).i32(1256, 7).i32(1264, 8).i32(1268, 9).i32(1272, 10);
  // For the trigger, the caching policy and the growth percentage only the low byte may count; the
  // upper bytes are set to expose a wider read. 0xFFFFFF81 shows as 0x00000081, and 0xFFFFFFC8 as
  // 200.
  d.u32(1280, 0xFFFFFF81).u32(1368, 0xFFFFFF02).u32(1408, 0xFFFFFFC8).u64(1392, 0xFFFFFFFFFFFFFFFEull);
  d.u8(1429, 5).u32(1488, 0x1488).u32(1504, 0x1504).u32(1508, 0x1508);
  // A wait post is shown as two consecutive words. For the one at 1436 only the first is set, so
  // its second is expected as zero.
  d.u32(1288, 0x12880000).u32(1292, 0x1292).u32(1304, 0x13040000).u32(1308, 0x1308).u32(1436, 0x1436);
  return d;
}

TEST(TableSpacePoolCb, PrintsTheReportInItsOwnOrderWithItsWidths) {
  const std::string text = run(qx5::fmt_SQLB_POOL_CB, poolCb());
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // report begins with exactly these lines.
  EXPECT_EQ(text.rfind("******************************\nPool Control Block Information\n"
                       "******************************\n\n"
                       "Pool ID                     : 65534\n"
                       "Name                        : QX5TS_USER1\n"
                       "Runtime Buffer Pool ID      : -1\n"
                       "On Disk Buffer Pool ID      : 7\n"
                       "Flags                       : 0x00000012\n"
                       "Flags 2                     : 0x000000a0\n"
                       "tFlags                      : 0x000000b0\n"
                       "Extent Size                 : 32\n"
                       "Prefetch Size               : -64\n"
                       "Page Size                   : 4096\n",
                       0),
            0u)
      << text;
  // The order here is that of the report, not of the record: the latch stored at 1488 comes before
  // fields from offset 176, for example.
  expectInOrder(text, {
                          "System Temp In Use Latch    : latch(00001488)\n",
                          "Re-organization Pool ID     : 11\nRe-organization Object ID   : 12\n",
                          "State Change Pool ID        : 772\nState Change Object ID      : 258\n",
                          "Quiescers Count             : 2\nPool Backup Count           : 9\n",
                          "Pool Load Count             : 7\nLife LSN                    : 00001234ABCD\n",
                          "Last Backup LSN             : FEDCBA987654\n",
                          "Number of Containers        : 3\n",
                          "Current Map Entries         : 4\n",
                          "Curr Map Size For Rebalance : 7\nNew Map Entries             : 8\n",
                          "New Map Entry Size          : 10\nTrigger Latch               : spinlock(00001504)\n",
                          "Trigger                     : 0x00000081\n",
                          "Rebal to Agent Wait Post    : waitpost(12880000 00001292)\n",
                          "Agent to Rebal Wait Post    : waitpost(13040000 00001308)\n",
                          "File System Caching Policy  : 0x00000002\n",
                          "Storage Group ID            : -2\n",
                          "Increase Size by percent    : 200\n",
                          "Resize In Progress          : true\n",
                          "Auto Resize Wait Post       : waitpost(00001436 00000000)\n",
                          "Pool Address Latch          : latch(00001508)\n\n******************************\n\n\n",
                      });
  // The closing banner is one newline, 30 stars and three newlines, 34 characters. When its last
  // occurrence starts 34 from the end, nothing is printed after it.
  EXPECT_EQ(text.size() - text.rfind("\n******************************\n\n\n"), 34u);
}

TEST(TableSpacePoolCb, NameFillingAll134BytesPrintsWhole) {
  Data d = poolCb();
  // The name covers 2 to 135 with no NUL and the flags begin at 136, so the read has to stop at
  // 134 bytes.
  d.text(2, std::string(134, 'N'));
  expectInOrder(run(qx5::fmt_SQLB_POOL_CB, d), {"Name                        : " + std::string(134, 'N') + "\n"});
}

TEST(TableSpaceTokenBitmap, TwentyBytesALineAndALastLineOfTwelve) {
  // Two words, latch and index, then 8192 bitmap bytes make 8200.
  Data d(8200);
  d.u32(0, 0xC0FFEE).u32(4, 17);
  // Values wrap at 256, for example byte 37 is 259 - 256 = 3, so they vary along each row and a
  // shifted or repeated row would differ.
  for (uint32_t k = 0; k < 8192; ++k) d.u8(8 + k, static_cast<uint8_t>(k * 7));
  const std::string text = run(qx5::fmt_SQLB_FILE_TOKEN_BITMAP, d);
  std::string expected =
      "TOKEN BITMAP\n"
      "------------\n"
      "Bitmap Latch                : spinlock(00C0FFEE)\n"
      "Bitmap Index                : 17\n"
      "Bitmap                      :\n";
  for (uint32_t k = 0; k < 8192; ++k) {
    char b[8];
    std::snprintf(b, sizeof b, " %02x", static_cast<uint8_t>(k * 7));
    expected += b;
    // 8192 is 409 full lines of 20 bytes plus 12 more. The last, shorter line gets no break here.
    if ((k + 1) % 20 == 0) expected += "\n";
  }
  // The first newline ends the line of twelve bytes, the second leaves a blank line.
  expected += "\n\n";
  EXPECT_EQ(text, expected);
}

TEST(TableSpaceAddressInfo, FourteenCountersInOrder) {
  Data d(56);
  // All values lie above the signed 32-bit range, so a signed format would print negatives. Each
  // differs by one from its neighbour, which ties every label to its own word.
  for (uint32_t k = 0; k < 14; ++k) d.u32(4 * k, 4000000000u + k);
  EXPECT_EQ(run(qx5::fmt_SQLB_POOL_ADDRESS_INFO, d),
            "POOL ADDRESS INFORMATION\n"
            "------------------------\n"
            "Total Pages                 : 4000000000\n"
            "Useable Pages               : 4000000001\n"
            "Available Pages             : 4000000002\n"
            "Available Pages (Rev Rebal) : 4000000003\n"
            "Available Pages (Saved)     : 4000000004\n"
            "Free Pages                  : 4000000005\n"
            "Delta Pages                 : 4000000006\n"
            "Used Pages                  : 4000000007\n"
            "Pages Marked Pending Delete : 4000000008\n"
            "SMP Start Search            : 4000000009\n"
            "SMP Deletion Pending Start  : 4000000010\n"
            "Last SMP Page Used          : 4000000011\n"
            "Last Initialized SMP Extent : 4000000012\n"
            "High Water Mark             : 4000000013\n\n");
}

TEST(TableSpaceRebalancer, ModeChoosesItsNameAndDetails) {
  const std::string head = "REBALANCER INFORMATION\n----------------------\nRebalance Mode              :";
  // Printed for each tried mode except 0. The restart time is unsigned, so 0xFFFFFFFF is
  // 4294967295 and not -1.
  const std::string details =
      "Extents Remaining           : 11\n"
      "Extents Processed           : 12\n"
      "Last Extent Moved           : 13\n"
      "Priority                    : 14\n"
      "Start Time                  : 15\n"
      "Restart Time                : 4294967295\n";
  struct Case {
    uint32_t mode;
    std::string text;
  };
  // Mode 0 leaves out the details altogether. A mode without a name is shown as an unsigned number
  // and still has its details printed.
  const Case cases[] = {
      {0, head + " NONE\n\n"},
      {1, head + " FWD\n" + details + "\n"},
      {2, head + " REV\n" + details + "\n"},
      {3000000000u, head + " 3000000000\n" + details + "\n"},
  };
  for (const Case& c : cases) {
    Data d(28);
    // The detail fields are filled for mode 0 as well, so their absence from that report comes
    // from the mode and not from zero values.
    d.u32(0, c.mode).u32(4, 11).u32(8, 12).u32(12, 13).u32(16, 14).u32(20, 15).u32(24, 0xFFFFFFFF);
    EXPECT_EQ(run(qx5::fmt_SQLB_REBAL_INFO, d), c.text) << c.mode;
  }
}

TEST(TableSpaceSmallRecords, LogAtBackupAndUncommittedAlterList) {
  // The temporary record lives until the end of the whole statement, long enough for the formatter
  // to read it through the view.
  EXPECT_EQ(run(qx5::fmt_SQLP_LOG_AT_BKP, Data(12).u32(0, 41).u32(4, 42).u32(8, 0xFFFFFFFE)),
            "LOG FILE AT BACKUP\n"
            "------------------\n"
            "Backup Extent Number        : 41\n"
            "Backup Extent CID           : 42\n"
            "Backup Previous Extent CID  : 4294967294\n\n");
  EXPECT_EQ(run(qx5::fmt_SQLB_PD_UNCOMMIT_ALTER_INFO, Data(8).u32(0, 3).u32(4, 0x3000ABCD)),
            "UNCOMMITTED ALTER LIST\n"
            "----------------------\n"
            "Number of alter entries     : 3\n"
            "Container operations entry  : 0x3000abcd\n");
}

// The parameters follow the printed order, entry size first. The record stores entries, size and
// entry size, at 1244, 1248 and 1252 for the current map, so take care when carrying values over.
std::string mapHead(int32_t entrySize, int32_t entries, int32_t size) {
  return "  Map entry size: " + std::to_string(entrySize) + "\n  Map entries:    " + std::to_string(entries) +
         "\n  Map size:       " + std::to_string(size) +
         "\n\n"
         " Set   Range  Off  MaxExtent  MaxPage  StartStr  EndStr  Adj  Conts\n"
         " ----  -----  ---  ---------  -------  --------  ------  ---  -----\n";
}

TEST(TableSpaceMap, DumpRecordsPrintSizesAndHeadingsButNoRowsFromEngineMemory) {
  struct Case {
    int32_t which;
    int32_t entries;
    std::string text;
  };
  Data d = poolCb();
  // The current map gets no entries and keeps size 5 and entry size 6 from the base record. The
  // new map, at 1264 to 1272, gets two entries of 56 bytes.
  d.i32(1244, 0).i32(1264, 2).i32(1268, 96).i32(1272, 56);
  // The selector picks the group of fields: 0 the current map, 1 the new one. Rows lie in engine
  // memory, which a dumped record does not bring along, so a positive count yields a notice in
  // their place and a count of 0 yields none.
  const Case cases[] = {
      {0, 0, mapHead(6, 0, 5) + "\n"},
      {1, 2, mapHead(56, 2, 96) + qx5test::outsideNotice("map entries") + "\n"},
  };
  for (const Case& c : cases) {
    Out out;
    EXPECT_EQ(qx5::fmt_SQLB_POOL_MAP_CB(out, view(d.vec()), c.which), 0);
    EXPECT_EQ(out.text(), c.text) << c.which;
  }
  // A negative count has no rows to miss.
  d.i32(1244, -1);
  Out out;
  qx5::fmt_SQLB_POOL_MAP_CB(out, view(d.vec()), 0);
  EXPECT_EQ(out.text(), mapHead(6, -1, 5) + "\n");
}

TEST(TableSpaceMap, TheRouteCallsItForBothMaps) {
  Data d = poolCb();
  // With both counts at 0 neither map needs a notice, which lets the two headings be expected
  // directly one after the other.
  d.i32(1244, 0).i32(1264, 0);
  const qx5::Route* r = qx5::findRoute("SQLB_POOL_MAP_CB");
  // Has to be fatal, as the route is dereferenced below.
  ASSERT_NE(r, nullptr);
  Out out;
  qx5::FormatContext ctx;
  qx5::callRoute(*r, out, ctx, view(d.vec()), 0, "SQLB_POOL_MAP_CB", 0);
  // One call through the route prints both maps, the current one first. The sizes 5 and 6, then 9
  // and 10, come from the base record.
  expectInOrder(out.text(), {mapHead(6, 0, 5) + "\n" + mapHead(10, 0, 9) + "\n"});
}

// A map entry of the engine: words 4-11 and the container numbers.
Data mapEntry(uint32_t size, int32_t set, int32_t off, int32_t maxExt, int32_t maxPage, int32_t start, int32_t end,
              int32_t adj, std::vector<int32_t> conts, int32_t count = -1) {
  // The page limit is stored before the extent limit, the reverse of the parameters and of the
  // printed columns. The size must leave room for 48 bytes plus 4 for each container number.
  Data e(size);
  e.i32(16, maxPage).i32(20, maxExt).i32(24, start).i32(28, end).i32(32, adj).i32(36, set).i32(40, off);
  // A count of -1 means the real number of containers. Passing another count builds an entry whose
  // stated number disagrees with what it holds.
  e.i32(44, count >= 0 ? count : static_cast<int32_t>(conts.size()));
  for (size_t k = 0; k < conts.size(); ++k) e.i32(48 + 4 * k, conts[k]);
  return e;
}

TEST(TableSpaceMap, LiveMapReadsItsRowsFromEngineMemory) {
  // Three entries of 64 bytes are laid end to end, as the walk steps by the entry size. After the
  // 48 bytes of fixed fields each has room for (64 - 48) / 4 = 4 container numbers.
  Data entries;
  entries.append(mapEntry(64, 0, 0, 99, 3199, 0, 3, 0, {0, 1, 2}).vec());
  entries.append(mapEntry(64, 1, 12, 12345, 1234567, 4, 7, -1, {4, 3, 2, 1}).vec());
  // The entry claims 9 containers but has room for 4. The row still shows the claimed count and
  // the four stored numbers, 7 and three zeros, and a notice follows.
  entries.append(mapEntry(64, 2, 3, 1, 1, 8, 9, 0, {7}, 9).vec());  // more containers than the entry holds
  qx5::engine::EngineMemory mem;
  mem.map(0x40000000, view(entries.vec()));
  Data pool = poolCb();
  // Count 3, map size 192 and entry size 64 agree with the mapped bytes, and 1260 holds the
  // address at which they are mapped.
  pool.i32(1244, 3).i32(1248, 192).i32(1252, 64).u32(1260, 0x40000000);
  Out out;
  qx5::printPoolMap(out, view(pool.vec()), 0, &mem);
  // Wide values in the second row pin the column widths; in each row the set number is shown
  // beside the row index.
  EXPECT_EQ(out.text(), mapHead(64, 3, 192) +
                            " [ 0]   [ 0]    0         99     3199         0       3    0  3 (0, 1, 2)\n"
                            " [ 1]   [ 1]   12      12345  1234567         4       7   -1  4 (4, 3, 2, 1)\n"
                            " [ 2]   [ 2]    3          1        1         8       9    0  9 (7, 0, 0, 0)\n"
                            "*** container list: it is longer than its map entry; the rest is not followed ***\n"
                            "\n");
  // Entries past what memory holds stop the walk.
  pool.i32(1244, 5);
  // The count now says 5 while memory still holds 192 bytes, so the fourth entry would start at
  // 0x400000C0, just past the end. The three held rows must appear before the notice.
  Out cut;
  qx5::printPoolMap(cut, view(pool.vec()), 0, &mem);
  EXPECT_NE(cut.text().find(" [ 2]   [ 2]"), std::string::npos);
  EXPECT_NE(cut.text().find("*** map entries: an entry is not held in engine memory; the rest is not followed ***\n\n"),
            std::string::npos);
}

TEST(TableSpaceFlagTexts, TypeAndStateTexts) {
  struct Case {
    uint32_t flags;
    const char* type;
    const char* state;
  };
  // The same number is read by two different tables: 0x20 is LONG for the type and BkUpPend for
  // the state. The type needs exactly one of the bits 1 and 2; with both or neither it is a
  // question mark and the hex value. The state always starts with the hex value, and both low bits
  // together give Q?.
  const Case cases[] = {
      {0x2, "DMS", "x2-QU"},
      {0x1, "SMS", "x1-QS"},
      {0x72, "DMS-SYSTMP-USRTMP-LONG", "x72-QU-DelPend-BkUpPend-RfwdInProg"},
      {0x21, "SMS-LONG", "x21-QS-BkUpPend"},
      {0x13, "?-x13", "x13-Q?-DelPend"},
      {0x0, "?-x0", "x0"},
      {0x4, "?-x4", "x4-QX"},
      {0x1E001388, "?-x1E001388", "x1E001388-LdPend-RfwdPend-RecPend-DisAblePend-Rebal-StorDefPend-StorDefAllowed-StorDefFinal-StorDefChg"},
      {0x240, "?-x240", "x240-RfwdInProg-DisAblePend"},
  };
  for (const Case& c : cases) {
    char buf[200];
    // The result is the text length without the NUL.
    EXPECT_EQ(qx5::fmtFlags_tableSpaceType(buf, sizeof buf, c.flags), static_cast<int>(std::strlen(c.type)));
    EXPECT_STREQ(buf, c.type);
    EXPECT_EQ(qx5::fmtFlags_tableSpaceState(buf, sizeof buf, c.flags), static_cast<int>(std::strlen(c.state)));
    EXPECT_STREQ(buf, c.state);
  }
  // Room for five characters and the NUL. The text is cut to x72-Q, but the result is still the
  // full length, 34, so a caller can detect the cut by comparing it with the buffer size.
  char small[6];
  EXPECT_EQ(qx5::fmtFlags_tableSpaceState(small, sizeof small, 0x72), 34);
  EXPECT_STREQ(small, "x72-Q");
}

TEST(TableSpaceDetail, WalksTheWholeTableSpaceInEngineMemory) {
  // Each structure is mapped at its own address, so the report can reach it only by following the
  // pointer stored in the pool block or in a previous alter entry.
  constexpr uint32_t kPool = 0x50000000, kBitmap = 0x50010000, kConts = 0x50020000, kMap = 0x50030000,
                     kAlter1 = 0x50040000, kAlter2 = 0x50050000;
  Data pool = poolCb();
  pool.u32(136, 0x13).u32(180, kBitmap);  // DMS with a bitmap
  // Quiescer slots start at 204 and are 164 bytes long. They lack the leading index word of the
  // dumped record, so the state lies at 136 here and at 140 there.
  pool.u32(204 + 0 * 164 + 136, 1);       // quiescer 0 state
  // One write covers two 16-bit fields: the low half 8 is the pool ID, the high half 9 the object
  // ID. The slot's state stays 0, and it must be reported all the same.
  pool.u32(204 + 4 * 164 + 140, 0x00090008);
  // The address counters are embedded at 1036 and the rebalancer data follows them at 1036 + 56 =
  // 1092. Mode 1 makes the remaining extents, 55, appear.
  pool.u32(1036, 777).u32(1092, 1).u32(1096, 55);
  // Two containers, reached through the pointer at 1224.
  pool.i32(1216, 2).u32(1224, kConts);
  // An entry size of 52 is the 48 fixed bytes and one container number. The pointer to the new map
  // at 1276 is 0, so only the current map is to be printed.
  pool.i32(1244, 1).i32(1252, 52).u32(1260, kMap).i32(1264, 0).u32(1276, 0);
  pool.u32(1344, 61).u32(1348, 62).u32(1352, 63);
  // The chain of alter entries starts at 1376; the container operations entry at 1380 is printed
  // as a plain address, and nothing is mapped there.
  pool.u32(1376, kAlter1).u32(1380, 0xC0C0);
  Data bitmap(8200);
  bitmap.u32(4, 99);
  // Live containers take 332 bytes each, 4 fewer than in a dumped record because the index word is
  // missing. The path therefore moves from 56 to 52, and the second container starts at 332.
  Data conts(664);
  conts.text(52, "/qx5data/c0").text(332 + 52, "/qx5data/c1");
  Data map = mapEntry(52, 0, 0, 10, 320, 0, 0, 0, {6});
  Data a1 = alterEntry(0x80);
  a1.u32(0, kAlter1).u32(44, kAlter2);
  Data a2 = alterEntry(0);
  // Without a check for entries already visited, this link would make the walk run for ever.
  a2.u32(0, kAlter2).u32(44, kAlter1);  // back to the first: a cycle
  qx5::engine::EngineMemory mem;
  mem.map(kPool, view(pool.vec()));
  mem.map(kBitmap, view(bitmap.vec()));
  mem.map(kConts, view(conts.vec()));
  mem.map(kMap, view(map.vec()));
  mem.map(kAlter1, view(a1.vec()));
  mem.map(kAlter2, view(a2.vec()));
  Out out;
  // The middle value of 1 asks for the quiescers; the second run below passes 0 and must leave
  // them out.
  qx5::TableSpaceDetailContext ctx{&out, 1, &mem};
  qx5::printTableSpaceDetail(ctx, kPool);
  // The checks follow the whole path of the report: pool block, bitmap, quiescers, address and
  // rebalancer data, containers, map, log and alter entries. The count of 2 equals the distinct
  // entries in the cycle, each shown once before the notice.
  expectInOrder(out.text(), {
                                "Pool Control Block Information\n",
                                "TOKEN BITMAP\n",
                                "Bitmap Index                : 99\n",
                                "QUIESCER INFORMATION: 0\n",
                                "Quiesce State            : 0x00000001\n",
                                "QUIESCER INFORMATION: 4\n",
                                "Quiesce Pool ID          : 8\nQuiesce Object ID        : 9\n",
                                "POOL ADDRESS INFORMATION\n------------------------\nTotal Pages                 : 777\n",
                                "Rebalance Mode              : FWD\nExtents Remaining           : 55\n",
                                "CONTAINER DEFINITION: 0\n",
                                "Path Name                   : /qx5data/c0\n",
                                "CONTAINER DEFINITION: 1\n",
                                "Path Name                   : /qx5data/c1\n",
                                " [ 0]   [ 0]    0         10      320         0       0    0  1 (6)\n",
                                "Backup Extent Number        : 61\n",
                                "Number of alter entries     : 2\nContainer operations entry  : 0x0000c0c0\n",
                                "  Alter entry address       : 0x50040000\n\n",
                                "    Convert to LARGE        : Yes\n",
                                "  Alter entry address       : 0x50050000\n\n",
                                "*** alter entries: it comes back to an entry already shown; the rest is not followed ***\n",
                            });
  // Only one map: the new map's pointer is 0.
  EXPECT_EQ(out.text().find("  Map entry size: 52\n"), out.text().rfind("  Map entry size: "));

  // Without the option no quiescers; a pool not in memory prints a notice.
  Out out2;
  qx5::TableSpaceDetailContext ctx2{&out2, 0, &mem};
  qx5::printTableSpaceDetail(ctx2, kPool);
  EXPECT_EQ(out2.text().find("QUIESCER"), std::string::npos);
  Out out3;
  qx5::TableSpaceDetailContext ctx3{&out3, 0, &mem};
  // Nothing is mapped at this address. The notice must be the entire output, so no part of the
  // report is attempted without the pool block.
  qx5::printTableSpaceDetail(ctx3, 0x60000000);
  EXPECT_EQ(out3.text(), "*** pool control block: it is not held whole in engine memory; the rest is not followed ***\n");
}

TEST(TableSpaceRoutes, EveryTitleReachesItsFormatterWithItsSize) {
  // These sizes are the full lengths of the records built above. The map title needs 1524 bytes
  // like the pool control block, since its formatter reads that same record.
  const struct {
    const char* title;
    const char* target;
    uint32_t need;
  } routes[] = {
      {"SQLB_PD_QUIESCERS", "fmt_SQLB_PD_QUIESCERS", 168},
      {"SQLB_PD_POOLCONT_CB", "fmt_SQLB_PD_POOLCONT_CB", 336},
      {"SQLB_PD_ALTER_TS_ENTRY", "fmt_SQLB_PD_ALTER_TS_ENTRY", 1336},
      {"SQLB_POOL_CB", "fmt_SQLB_POOL_CB", 1524},
      {"SQLB_FILE_TOKEN_BITMAP", "fmt_SQLB_FILE_TOKEN_BITMAP", 8200},
      {"SQLB_POOL_ADDRESS_INFO", "fmt_SQLB_POOL_ADDRESS_INFO", 56},
      {"SQLB_REBAL_INFO", "fmt_SQLB_REBAL_INFO", 28},
      {"SQLB_POOL_MAP_CB", "fmt_SQLB_POOL_MAP_CB", 1524},
      {"SQLP_LOG_AT_BKP", "fmt_SQLP_LOG_AT_BKP", 12},
      {"SQLB_PD_UNCOMMIT_ALTER_INFO", "fmt_SQLB_PD_UNCOMMIT_ALTER_INFO", 8},
  };
  // Each title is checked twice: that it leads to the named formatter, and that a record shorter
  // than the given size is refused.
  for (const auto& r : routes) {
    qx5test::expectRoutesTo(r.title, r.target);
    qx5test::expectRefusesShortRecord(r.title, r.need);
  }
}

}  // namespace

// Buffer pool reports over engine memory: each is handed a memory image the
// test builds; pointers that image does not hold, cycles and huge counts end
// with a notice.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "platform/engine.h"
#include "sqb/sqlb_bp.h"

namespace {

using qx5::Out;
using qx5test::Data;
using qx5test::field;
using qx5test::header;
using qx5test::label;
using qx5test::view;

// The common tail of the notice for an address outside the image. Tests put the name of the object
// in front of it, as in "*** ondiskBPDefs: ".
const char* kNotHeld = "engine memory does not hold it; the rest is not followed ***\n";

TEST(PcpSmp, FieldsAndTheDecodedBitmap) {
  // The bitmap starts at offset 0x28 and takes 4000 bytes, which is 1000 words of eight states
  // each.
  Data d(0x28 + 4000);
  d.i32(0, 1).i32(4, -2).i32(8, 3).i32(12, 40).i32(16, 0).bytes(0x14, {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF});
  // Word 0: states 0,1,2,3,0,1,2,3 from bits 28-29 down to 0-1.
  d.u32(0x28, 0x01230123);
  // Word 9 is the second word of the second row, and word 999 is the last of all, in the row
  // labelled 0992. Together they check the row breaks and the end of the map.
  d.u32(0x28 + 4 * 9, 0x33333333);
  d.u32(0x28 + 4 * 999, 0x11111111);
  Out out;
  qx5::FormatContext ctx;
  qx5::fmt_PCP_SMP(out, ctx, view(d, 0x100));
  std::string bitmap = ".=free U=used P=penddel ?=error\n";
  // Rebuilds the expected map. A row starts at every eighth word with that word's index in four
  // digits, such as 0008, and the other words are set off by one blank. Words not set above are
  // zero and give eight dots.
  for (int w = 0; w < 1000; ++w) {
    if (w % 8 == 0) {
      char b[16];
      std::snprintf(b, sizeof b, "\n%04d: ", w);
      bitmap += b;
    } else {
      bitmap += " ";
    }
    bitmap += w == 0 ? ".U?P.U?P" : w == 9 ? "PPPPPPPP" : w == 999 ? "UUUUUUUU" : "........";
  }
  bitmap += "\n\n";
  EXPECT_EQ(out.text(), header(0, "PCP_SMP: (db mgd stor Space Map Page)", 0x100, 44) + field(1, 0, "version", "1") +
                            field(1, 4, "first_mapped", "-2") + field(1, 8, "startSearch", "3") +
                            field(1, 12, "numExtentsUsed", "40") + field(1, 16, "pendDelExist", "0") +
                            field(1, 0x14, "pageCommitLSN", "AABB CCDD EEFF") + label(1, 0x28, "bitmap") + bitmap);
  // The fields are printed one level in, so the formatter has to restore the level before it
  // returns; otherwise later output with the same context would be indented.
  EXPECT_EQ(ctx.level, 0);
}

TEST(PcpSmp, BitmapBoundedByItsBytes) {
  Data d(0x28 + 9);  // two whole words and a byte
  // 0x30000000 has its one nonzero state in the first position and gives P.......; 0x00000002 has
  // it in the last and gives .......?. The ninth byte makes no whole word, so it is not decoded
  // and the notice follows.
  d.u32(0x28, 0x30000000).u32(0x2C, 0x00000002);
  Out out;
  qx5::FormatContext ctx;
  qx5::fmt_PCP_SMP(out, ctx, view(d));
  const std::string& t = out.text();
  EXPECT_NE(t.find("\n0000: P....... .......?\n\n" + qx5test::outsideNotice("bitmap")), std::string::npos) << t;
}

// Two hash groups in memory: 28 + 2 and 28 + 0 buckets, 5 and 7 items.
struct HashImage {
  // The table record holds the address of the first group, then the number of groups.
  Data table = Data(8).u32(0, 0x6000).u32(4, 2);
  // Groups lie 128 bytes apart, with the item count at +4 and the number of extra buckets at +8.
  // After the 16-byte header, 112 bytes leave room for 28 buckets of 4 bytes, so the groups have
  // 30 and 28 buckets.
  Data groups = Data(256).u32(4, 5).u32(8, 2).u32(128 + 4, 7);
  qx5::engine::EngineMemory mem;
  HashImage() {
    mem.map(0x6000, view(groups));
    mem.map(0x5000, view(table));
  }
};

TEST(HashTableSummary, CountsAverageAndSizes) {
  HashImage h;
  Out out;
  // The totals follow from the image: 30 + 28 buckets make 58, 5 + 7 items make 12, and 58 / 2
  // gives the average of 29.000. The pool id 3 is passed in by the caller.
  qx5::printHashTableSummary(out, 3, view(h.table), h.mem);
  EXPECT_EQ(out.text(),
            "HASH TABLE SUMMARY\n------------------\n\n"
            "Bufferpool ID              : 3\n"
            "Num Hash bucket groups     : 2\n"
            "Num Hash buckets           : 58\n"
            "Num items                  : 12\n"
            "Avg buckets per group      : 29.000\n"
            "Cache line size            : 128\n"
            "Latch size                 : 4\n"
            "Bucket size                : 4\n"
            "Group header size          : 16\n"
            "Group size                 : 128\n\n");
  // More groups than memory holds: the ones it holds are counted.
  Data big = h.table;
  // Only 256 bytes are mapped at 0x6000, so a third group at 0x6100 is not held. The walk has to
  // stop there, since running through all 4294967295 announced groups would take far too long.
  // Changing a copy leaves the image's own table as it was.
  big.u32(4, 0xFFFFFFFF);
  Out cut;
  qx5::printHashTableSummary(cut, 3, view(big), h.mem);
  EXPECT_NE(cut.text().find("Num Hash buckets           : 58\n"), std::string::npos);
  EXPECT_NE(cut.text().find(std::string("*** hash bucket groups: ") + kNotHeld), std::string::npos);
}

TEST(BufferPoolsInfo, DefinitionsThroughTheControlBlocksPointers) {
  Data bpcb(296);
  // The pointer at offset 64 leads to the on-disk definitions and the one at 68 to the runtime
  // definitions.
  bpcb.u32(64, 0x9100).u32(68, 0x9000);
  // The runtime record stores the pool count, the highest id and the first active id in that
  // order; the report prints them the other way round.
  Data runtime = Data(12).i32(0, 2).i32(4, 3).i32(8, 1);
  Data disk = Data(8).i32(4, 7);
  qx5::engine::EngineMemory mem;
  mem.map(0x9000, view(runtime));
  mem.map(0x9100, view(disk));
  Out out;
  qx5::printBufferPoolsInfo(out, view(bpcb), mem);
  EXPECT_EQ(out.text(),
            "BUFFERPOOLS INFO\n----------------\n\n"
            "First Active Pool ID      : 1\n"
            "Max Bufferpool ID         : 3\n"
            "Num Bufferpools           : 2\n"
            "Max Bufferpool ID on Disk : 7\n");
  // Address 0 is not mapped, so a null pointer ends in the same notice as any other address that
  // the image does not hold.
  bpcb.u32(64, 0);
  Out missing;
  qx5::printBufferPoolsInfo(missing, view(bpcb), mem);
  EXPECT_NE(missing.text().find(std::string("*** ondiskBPDefs: ") + kNotHeld), std::string::npos);
}

TEST(PoolRangeLatches, InvalidIdsAreSkippedWithOneLine) {
  Data ptbl(76);
  // The table gives the number of entries at offset 0 and their address at offset 64.
  ptbl.i32(0, 3).u32(64, 0xA000);
  Data entries(24);
  // Entries are 8 bytes, a pool id and a latch address. The entry for 40000 has the same good
  // address as pool 1, so it can only be turned away because of its id.
  entries.i32(0, 1).u32(4, 0xB000).i32(8, 40000).u32(12, 0xB000).i32(16, -1).u32(20, 0);
  Data latches(64);
  // Each byte holds its own index, so the dump shows which byte was read. The four latches are 16
  // bytes apart: latch 2 is at 0xb020 and prints 20 to 2f.
  for (uint32_t i = 0; i < 64; ++i) latches.u8(i, static_cast<uint8_t>(i));
  qx5::engine::EngineMemory mem;
  mem.map(0xA000, view(entries));
  mem.map(0xB000, view(latches));
  Out out;
  qx5::printPoolRangeLatches(out, view(ptbl), mem);
  std::string expected = "POOL RANGE LATCH INFO\n---------------------\n\nPool ID 1 :\n";
  for (uint32_t r = 0; r < 4; ++r) {
    char b[64];
    std::snprintf(b, sizeof b, "\tRange latch %u : 0x%08x :", r, 0xB000 + 16 * r);
    expected += b;
    for (uint32_t k = 0; k < 16; ++k) {
      std::snprintf(b, sizeof b, " %02x", 16 * r + k);
      expected += b;
    }
    expected += "\n";
  }
  // Bad ids do not end the walk: both later entries are visited and reported in table order, and
  // the closing blank line comes once, after the last entry.
  expected +=
      "sqlbGetPoolDefFromPtbl: Invalid poolID: 40000\n"
      "sqlbGetPoolDefFromPtbl: Invalid poolID: -1\n\n";
  EXPECT_EQ(out.text(), expected);
}

// Control block shared by the formatter tests: the first cleaner group's address at 0x34, the
// runtime definitions at 0x44, and the three extended storage settings at 0x48, 0x50 and 0x68.
// Nothing is mapped here, so each test must map the objects its report follows.
Data bpcbWithCleaners() {
  Data bpcb(296);
  bpcb.u32(0x34, 0xC000).u32(0x44, 0x9000).i32(0x48, 2).i32(0x50, 4096).i32(0x68, 9);
  return bpcb;
}

TEST(BufferPoolFormatterReport, FramesByNameAndTheCleanerTotal) {
  const Data bpcb = bpcbWithCleaners();
  Data runtime = Data(12).i32(0, 2).i32(4, 3).i32(8, 1);
  // One group of two cleaners (pages written 100 and 23), linked to itself
  // as its own next group: the chain walk is bounded.
  Data group(88);
  // The group holds the address of its cleaner blocks at 4 and their number at 8. The link at 68
  // is 0, so the walk ends after this one group.
  group.u32(4, 0xD000).u32(8, 2).u32(68, 0);
  Data cbs(1008);
  // Cleaner blocks are 504 bytes long with the page count at +460, so the second count lies at
  // 964. The total expected further down is 100 + 23 = 123.
  cbs.u32(460, 100).u32(504 + 460, 23);
  qx5::engine::EngineMemory mem;
  mem.map(0x9000, view(runtime));
  mem.map(0xC000, view(group, 0));
  mem.map(0xD000, view(cbs));
  Out bp;
  // With false as the last argument the report ends after the scanning line. The full comparison
  // proves that no cleaner section follows, although the cleaner objects are mapped.
  qx5::printBufferPoolFormatterReport(bp, "BUFFERPOOL", view(bpcb), mem, false);
  EXPECT_EQ(bp.text(),
            "2000/01/01 00:00:00(:00)\n"
            "\n****************************************\n"
            "*        BUFFER POOL FORMATTER         *\n"
            "****************************************\n\n"
            "First Active Pool ID      : 1\n"
            "Max Bufferpool ID         : 3\n"
            "Num Bufferpools           : 2\n"
            "\nScanning the buffer pool page descriptors\n\n");
  Out es;
  qx5::printBufferPoolFormatterReport(es, "ESTORE", view(bpcb), mem, true);
  const std::string& t = es.text();
  // Calling rfind with position 0 can match only at the very start, so this checks a prefix and
  // leaves the text after it open.
  EXPECT_EQ(t.rfind("2000/01/01 00:00:00(:00)\n\n****************************************\n"
                    "*          ESTORE FORMATTER            *\n"
                    "****************************************\n\n"
                    "Num Estore Segments        : 2\n"
                    "Max Estore Block Size      : 4096\n"
                    "Copy Count                 : 9\n"
                    "\nScanning the extended storage descriptors\n\n"
                    "PAGE CLEANERS INFO\n------------------\n\n"
                    "This cleaner group    : 0x0000c000\n",
                    0),
            0u)
      << t;
  EXPECT_NE(t.find("\tPages written for other : 100\n"), std::string::npos);
  EXPECT_NE(t.find("\tPages written for other : 23\n"), std::string::npos);
  // 40 is the exact length of the expected ending, including its three newlines. A total with more
  // or fewer digits needs a different number here.
  EXPECT_EQ(t.substr(t.size() - 40), "\nTotal pages written for database: 123\n\n");
}

TEST(BufferPoolFormatterReport, CyclingGroupChainIsBounded) {
  const Data bpcb = bpcbWithCleaners();
  Data group(88);
  // Offset 68 points back to the group's own address, so the chain has no end of its own. The
  // report stops it by counting groups, up to 32768, and still prints the total, which is 0
  // because the group has no cleaners.
  group.u32(68, 0xC000);  // its own next group, no cleaners
  qx5::engine::EngineMemory mem;
  mem.map(0xC000, view(group));
  Out out;
  qx5::printBufferPoolFormatterReport(out, "ESTORE", view(bpcb), mem, true);
  EXPECT_NE(out.text().find("*** cleaner groups: more than 32768 groups; the rest is not followed ***\n"
                            "Total pages written for database: 0\n\n"),
            std::string::npos);
}

TEST(BpcbSummary, FramedSettings) {
  Data bpcb(296);
  // The six bytes at offset 4 are expected as 010203040506, in storage order with leading zeros
  // kept. The retry sleep of -30 checks a signed field.
  bpcb.u32(0, 77).bytes(4, {1, 2, 3, 4, 5, 6}).u32(0x18, 0x10).i32(0x1C, 5).i32(0x20, -30).i32(0x24, 3);
  bpcb.u32(0x28, 0x4000).i32(0x74, 2).u32(0x78, 0x4100).u32(0x7C, 0x11).u8(0xB4, 1);
  bpcb.bytes(0xB6, {0xA, 0xB, 0xC, 0xD, 0xE, 0xF}).bytes(0xBC, {0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F}).u8(0xC8, 0);
  // 0xCA is not a multiple of 4, so this latch word sits unaligned in the record and the report
  // must be able to read it from there.
  bpcb.u32(0xCA, 0x22).u32(0xD0, 0x33).u32(0xE0, 0x44).u32(0xF0, 0x55).u32(0x104, 64);
  Out out;
  qx5::printBpcbSummary(out, view(bpcb));
  EXPECT_EQ(out.text(),
            "************************************\n"
            "Bufferpool Control Block Information\n"
            "************************************\n\n"
            "Signature                  : 77\n"
            "Zero LSN                   : 010203040506\n"
            "BPCB Flags                 : 0x00000010\n"
            "IO Error Retry Count       : 5\n"
            "IO Error Retry Sleep       : -30\n"
            "IO Error Retry Confirm     : 3\n"
            "Latch Attached Segment     : 2\n"
            "Latch Address              : 0x00004100\n"
            "Estore Latch               : spinlock(00000011)\n"
            "Prevent Suspend Latch      : latch(00000044)\n"
            "Prevent Resume Latch       : spinlock(00000055)\n"
            "BPS Min LSN                : 0A0B0C0D0E0F\n"
            "DPS Min LSN                : 1A1B1C1D1E1F\n"
            "Trackmod                   : true\n"
            "Prefetcher CB              : 0x00004000\n"
            "BPF Checked                : false\n"
            "BPF Checked Latch          : spinlock(00000022)\n"
            "Reorg Write Latch          : latch(00000033)\n"
            "asyncIOMaxFilOp            : 64\n\n");
}

TEST(BufferPoolDetail, WholePoolWithItsFollowedObjects) {
  Data pool(720);
  // The page area information starts at offset 12: its page count is at +28, the number of
  // segments at +52 and the address of the segment array at +56.
  pool.i32(0, 2).i32(4, 4096).u32(8, 32).i32(204, 0).u32(12 + 28, 1000).u32(12 + 52, 1).u32(12 + 56, 0xE000);
  pool.u32(208, 0x5000).u32(212, 8).u32(216, 16).u32(228, 4).u32(256, 0).u32(312, 0xFFFFFFFF).u32(316, 12);
  // These are addresses of objects mapped below: 0xE100 the block-based information, 0xE200 the
  // virtual control block and 0xE300 the alter chain. The values at 496 and 516 spell their own
  // decimal offsets in hex digits, matching the labels +496 and +516.
  pool.i32(452, 1).u32(464, 0xE100).u32(460, 0xE200).u32(484, 0xE300).u32(496, 0x496).u32(516, 0x516);
  // The largest 64-bit value checks that the counter at 576 is printed unsigned and in full width.
  // The cleaner group address 0xE400 is not mapped, and the line expected for it shows just the
  // address.
  pool.u64(528, 5).u64(576, 0xFFFFFFFFFFFFFFFFull).u8(584, 1).u32(588, 0xE400).u8(600, 1).u32(608, 0x608);
  pool.u32(688, 0x688).u32(696, 10).u32(700, 20).u32(704, 0x704).u32(716, 0x716);
  // Supplies the hash table at 0x5000, to which offset 208 points, and the memory image that the
  // other objects are added to. The 58 buckets and 2 groups expected below come from it.
  HashImage h;
  Data seg = Data(4).u32(0, 0xAB);
  Data block = Data(12).u32(0, 32).u32(4, 10).u32(8, 64);
  Data virt = Data(48).u32(44, 9);
  // The first word is the link to the next entry. As it leads back to 0xE300, the walk has to be
  // cut off after 32768 entries, and the report must then go on with the +496 line.
  Data alter = Data(4).u32(0, 0xE300);  // links to itself
  h.mem.map(0xE000, view(seg));
  h.mem.map(0xE100, view(block));
  h.mem.map(0xE200, view(virt, 0xE200));
  h.mem.map(0xE300, view(alter));
  Out out;
  qx5::printBufferPoolDetail(out, view(pool), h.mem);
  const std::string& t = out.text();
  EXPECT_EQ(t.rfind("\n\nBUFFERPOOL # 2\n\nPage Size                  : 4096\nBlock Size                 : 32\n"
                    "Copy to Estore             : 0\n\nPage Area Info:             \n"
                    "----------------------------\n\nNum Pages             : 1000\n",
                    0),
            0u);
  // Pieces of the report in the order they must appear. Text between two pieces is not checked, so
  // a new line there does not fail the test, while one inside a piece does.
  const char* inOrder[] = {
      "\tNum Area Segments     : 1\n\tareaSegmentArray[0]   : 0x000000ab\nArea Descriptors CB   : 0x00000000\n",
      "Num Hate List Sets    : 0\n\nVirtual BPCB          : 0x0000e200\nAWE Clock Pointer     : 9\n",
      "Num Hash buckets           : 58\nNum Hash bucket groups     : 2\n",
      "Prefetch Victims Threshold : 8\nNum Pref. Pages in Pg. area: 16\nEstore Descriptors Ptr     : 0x00000000\n"
      "Max Keep Pinned            : -1\nCurrent Pinned             : 12\nSuspended Tablespace Count : 1\n"
      "Number of dirty lists      : 4\nBlock Based BP CB          : 0x0000e100\n",
      "BLOCK-BASED BUFFER POOL INFO\n----------------------------\nBlock Size                 : 32\n"
      "Num Blocks                 : 10\nMinimum Pages To Use       : 64\n",
      "ucAlterCB\n{\n\tSQLB_BP_UC_ALTER_INFO      : 0x0000e300\n",
      "*** SQLB_BP_UC_ALTER_INFO chain: more than 32768 entries; the rest is not followed ***\n"
      "\t+496                       : 0x00000496\n",
      "\t+516                       : 0x00000516\n}\nmemProtectBP               : 0\nmonitorCB\n{\n"
      "\tbp_tbsp_use_count            : 5\n",
      "\tbp_startup_hashtable_sz      : 18446744073709551615\n}\ndropPending                : true\n"
      "Using dedicated cleaners   : false\nCleaner group              : 0x0000e400\n",
      "automatic                  : true\nsimulationArea\n{\n\t+608                       : 0x00000608\n",
      "\t+688                       : 0x00000688\n}\nminPagesSleepThresh        : 10\n"
      "maxPagesSleepThresh        : 20\nResource Set Handle        : 0x00000704\n"
      "Future Field               : 0x00000000\nFuture Field               : 0x00000000\n"
      "Future Field               : 0x00000716\n",
  };
  size_t at = 0;
  for (const char* piece : inOrder) {
    // Each search starts where the previous piece was found, so a piece that occurs only earlier
    // in the text counts as missing. The ASSERT leaves the test at the first miss, because npos
    // would be no usable start for the next search.
    const size_t found = t.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << "\n---\n" << t;
    at = found;
  }
  // Checks that the report stops with this line, which the ordered search alone would not show.
  EXPECT_TRUE(t.ends_with("Future Field               : 0x00000716\n"));
}

TEST(SqlbFormatNothing, PrintsNothing) {
  Out out;
  // The return value is 0 and the output stays empty even though the record has eight bytes to
  // show.
  EXPECT_EQ(qx5::sqlbFormatNothing(out, view(Data(8))), 0);
  EXPECT_EQ(out.text(), "");
}

}  // namespace

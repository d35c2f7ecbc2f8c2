// Buffer pool bookkeeping reports: each report's lines in their order, the
// open version-entry line, the distribution and weight lines, the dirty
// list velocity at its edges, and the priority table's entries (never
// read from the dump; through a memory image when one is handed in).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dump_builder.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "platform/engine.h"
#include "route_checks.h"
#include "sqb/sqlb_bp.h"

namespace {

using qx5::Out;
using qx5test::Data;
using qx5test::view;

// Stores a double by copying its bits into a 64-bit integer and writing that through u64, so a
// double lands in the record by the same path as an integer field. memcpy keeps the bit copy well
// defined. The reference that u64 gives back is returned, so calls can be chained.
Data& f64(Data& d, size_t off, double v) {
  uint64_t w;
  std::memcpy(&w, &v, 8);
  return d.u64(off, w);
}

TEST(SqlbVersionEntry, LeavesItsLineOpen) {
  Data e(16);
  // 4000000000 and 3000000000 are above the largest signed 32-bit value, so a signed conversion in
  // the report would show them as negative numbers. The -8 checks the opposite case, a field that
  // has to stay signed.
  e.u32(0, 4000000000u).u16(4, 65535).u16(6, 7).i32(8, -8).u32(12, 3000000000u);
  Out out;
  qx5::fmt_sqlbVersionEntry(out, view(e));
  // The last two values are printed in the reverse of their storage order: the word at offset 12
  // comes before the one at offset 8. The text has two opening braces, one closing brace and no
  // newline.
  EXPECT_EQ(out.text(), "[4000000000]\t = \t{{65535, 7, 3000000000, -8}");
  // Through the dispatcher the closing separator, which begins with a
  // newline, ends the line.
  Out rec;
  qx5::dispatchRecord(rec, 0, 0, 0x10000000, view(e), "sqlbVersionEntry", "2026-12-01-10.20.30.000000");
  EXPECT_NE(rec.text().find("{{65535, 7, 3000000000, -8}\n" + std::string(80, '=') + "\n"), std::string::npos)
      << rec.text();
}

TEST(SqlbVersionTable, Lines) {
  Data t(32);
  // The total at offset 0 is printed last, as 41, and differs by one from the 40 at offset 8, so
  // mixing up the two counts fails the comparison. Offset 4 is left unset and has no line in the
  // report.
  t.u32(0, 41).u32(8, 40).u32(12, 6).u32(16, 0x3F).u32(20, 0xFFFFFFC0).u32(24, 64).u32(28, 48);
  Out out;
  qx5::fmt_sqlbVersionTable(out, view(t));
  EXPECT_EQ(out.text(),
            "********************************************\n\n"
            "VERSION TABLE DUMP\n------------------\n\n"
            "Number of entries  : 40\n"
            "Bits in use        : 6\n"
            "Bits-in-use mask   : 0000003f\n"
            "Bits-not-use mask  : ffffffc0\n"
            "Number of buckets  : 64\n"
            "Threshold          : 48\n"
            "\n"
            "\nAct total entries  : 41 \n"
            "********************************************\n\n");
}

TEST(SqlbBlockDesc, LatchAndHateMap) {
  Data b(44);
  b.u32(0, 0x11).u32(4, 0x70000000).u32(8, 512);
  // Eight words from offset 12 up to 43 fill the record exactly to its 44 bytes. Each ends in its
  // own index, so a skipped or reordered word shows in the output.
  for (uint32_t i = 0; i < 8; ++i) b.u32(12 + 4 * i, 0xA0000000u + i);
  Out out;
  qx5::fmt_SQLB_BLOCK_DESC(out, view(b));
  EXPECT_EQ(out.text(),
            "Ptr to first BPD       : 0x70000000\n"
            "First BPD Index        : 512\n"
            "Block descriptor latch : spinlock(00000011)\n"
            "\n"
            "\thateMap[] = a0000000 a0000001 a0000002 a0000003 a0000004 a0000005 a0000006 a0000007 \n\n");
}

TEST(SqlbHashBucketGroup, OwnAddressAndLatchBytes) {
  Out out;
  // The second argument of view gives the record its address, 0x5a0, and the report prints that as
  // the latch address because the four bytes hold none. The last two bytes are printed joined, as
  // c20d, while the first two stand apart.
  qx5::fmt_SQLB_HASH_BUCKET_GROUP(out, view(Data(4).bytes(0, {0xAB, 0x01, 0xC2, 0x0D}), 0x5A0));
  EXPECT_EQ(out.text(),
            "Bucket Latch Info :\n\n"
            "\tLatch Address            : 0x000005a0\n\n"
            "\tHex dump of bucket latch :\n"
            "\tab 01 c20d\n\n");
}

TEST(SqlbBucketGroupStats, SixDistributionLinesTheLastWithItsPrefix) {
  Data s(64);
  // The group number -1 and the count -2 are signed, while the 4000000000 empty buckets are
  // unsigned. The six distribution counts run from offset 40 to 60 in steps of 4.
  s.i32(0, -1).u32(16, 9).u32(20, 0).u32(24, 4000000000u).i32(40, 100).i32(44, 20).i32(48, 3).i32(52, 0);
  s.i32(56, -2).i32(60, 7);
  // Averages are printed with three decimals, so 1.23456 becomes 1.235. 2.0005 has no exact binary
  // form, so its last digit depends on the stored double, which is expected to come out as 2.001.
  f64(s, 8, 1.23456);
  f64(s, 32, 2.0005);
  Out out;
  qx5::fmt_SQLB_PD_BucketGroupStats(out, view(s));
  EXPECT_EQ(out.text(),
            "\nHash bucket group -1 statistics\n"
            "--------------------\n"
            "Average number of items per hash bucket           : 1.235\n"
            "Maximum number of items in a hash bucket          : 9\n"
            "Minimum number of items in a hash bucket          : 0\n"
            "Number of empty hash buckets                      : 4000000000\n"
            "Average number of items per non-empty hash bucket : 2.001\n"
            "Distribution of number of items per bucket        :\n"
            "\tItems chained 0: 100 buckets\n"
            "\tItems chained 1: 20 buckets\n"
            "\tItems chained 2: 3 buckets\n"
            "\tItems chained 3: 0 buckets\n"
            "\tItems chained 4: -2 buckets\n"
            "\tItems chained >=5: 7 buckets\n"
            "--------------------\n");
}

TEST(SqlbHateLists, HeadTailAndStatistics) {
  Out list;
  // The tail is stored first, at offset 0, and the head at offset 4, but the report prints the
  // head first.
  qx5::fmt_SQLB_HATELIST(list, view(Data(8).u32(0, 0x7A11).u32(4, 0x7EAD)));
  EXPECT_EQ(list.text(), "Hate list head : 0x00007ead\nHate list tail : 0x00007a11\n");
  Data s(132);
  // Each number equals its own offset, so a value read from the wrong place names that place in
  // the failed comparison. The exceptions are the flag bytes at 52 and 68 and the set number at
  // 128.
  s.u32(20, 20).u32(40, 40).u32(44, 44).u32(48, 48).u8(52, 1).u32(56, 56).u32(60, 60).u8(68, 0).u32(128, 3);
  Out out;
  qx5::fmt_SQLB_PD_HatelistStats(out, view(s));
  EXPECT_EQ(out.text(),
            "\n"
            "\tHL set #            : 3\n"
            "\tpagesVictimized     : 56\n"
            "\tpagesWrittenForHate : 60\n"
            "\tnumVClnrClockWraps  : 40\n"
            "\tpagesOnHate         : 20\n"
            "\tlhtOutstanding      : true\n"
            "\twriteOutstanding    : false\n"
            "\tlowHateThreshold    : 44\n"
            "\thighHateThreshold   : 48\n");
}

TEST(SqlbDirtyListStats, SetAndTotals) {
  Out set;
  qx5::fmt_SQLB_PD_DirtylistSetStats(set, view(Data(540).u32(404, 404).u32(536, 2)));
  EXPECT_EQ(set.text(), "\n\tDL set#                        : 2\n\tPages written for flush to lsn : 404\n");
  Data t(28);
  // Word k holds 1000 + k, which exposes the print order: 1002 comes before 1001, because the
  // report pairs the two runtime totals and then the two forward recovery totals, while storage
  // alternates them.
  for (uint32_t k = 0; k < 7; ++k) t.u32(4 * k, 1000 + k);
  Out out;
  qx5::fmt_SQLB_PD_DirtylistTotalStats(out, view(t));
  EXPECT_EQ(out.text(),
            "\n"
            "Total pages written for gap at runtime   : 1000\n"
            "Total pages written in gap at runtime    : 1002\n"
            "Total pages written for gap at fwd. rec. : 1001\n"
            "Total pages written in gap at fwd. rec.  : 1003\n"
            "Total pages written for flush to lsn     : 1004\n"
            "Total pages written for hate             : 1005\n"
            "Total pages victimized for hate          : 1006\n\n");
}

// Builds the 192-byte record used by the velocity cases. Only the elapsed time at offset 120 and
// the log used at offset 160 vary. Most other fields hold their own offset, so a misread field can
// be identified from the number printed.
Data dirtyList(uint64_t elapsed, uint64_t logUsed) {
  Data d(192);
  // The eight bytes at offset 8 are expected as 000000000001ABCD, in storage order with leading
  // zeros kept. The byte at 36 is the write flag.
  d.bytes(8, {0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xAB, 0xCD}).u32(16, 16).u32(20, 20).u32(28, 28).u8(36, 1);
  for (uint32_t off = 64; off <= 96; off += 4) d.u32(off, off);
  d.u64(104, 104).u64(112, 112).u64(120, elapsed).u64(128, 128).u64(160, logUsed);
  d.bytes(136, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17}).bytes(144, {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27});
  d.bytes(152, {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37}).u32(180, 180).u32(184, 184).u32(188, 188);
  return d;
}

// Gives the whole expected report for a dirtyList record. The three varying values come in as
// finished text, so the expected velocity is stated by the caller and not worked out here with the
// formula under test. The gap lines do not follow offset order: 80 and 88 come before 72 and 76.
std::string dirtyListText(const std::string& velocity, const std::string& elapsed, const std::string& logUsed) {
  return "\tCurrent Trigger                : 28\n"
         "\tTarget LSN                     : 000000000001ABCD\n"
         "\twriteOutstanding               : true\n"
         "\tPages on dirty list            : 16\n"
         "\tPages for async flush/purge    : 20\n\n"
         "\tGAP DATA\n\t--------\n"
         "\tTotal pages written for gap          : 64\n"
         "\tTotal pages in gap                   : 68\n"
         "\tExpected gapped pages                : 80\n"
         "\tPages to write per wakeup            : 88\n"
         "\tPages gathered since last gap        : 72\n"
         "\tPages gathered in gap since last gap : 76\n"
         "\tNumber down tunes                    : 84\n"
         "\tPages gathered this wakeup           : 92\n"
         "\tPages gathered in gap this wakeup    : 96\n"
         "\tNumber of gaps                       : 180\n"
         "\tAhead failed                         : 184\n"
         "\tCycles                               : 188\n"
         "\tlsnVelocity                          : " + velocity + "\n" +
         "\ttimeElapsed                          : " + elapsed + "\n" +
         "\tlog used (V*t)                       : " + logUsed + "\n" +
         "\ttimeSlept                            : 128\n"
         "\tnextGapTime                          : 104\n"
         "\tlastGapTime                          : 112\n"
         "\tlastGapLsn                           : 1011121314151617\n"
         "\tprevCurLsn                           : 2021222324252627\n"
         "\ttargetLsn                            : 3031323334353637\n";
}

TEST(SqlbDirtyList, VelocityByCase) {
  // The expected velocities are the log used divided by elapsed + 1, rounded down: 1000 / 10 is
  // 100, 12345 / 1 is 12345 and 7 / 3 is 2. In the last case elapsed + 1 wraps to 0 in 64 bits,
  // where a plain division would divide by zero; the report has to give 0.
  const struct {
    uint64_t elapsed, logUsed;
    const char* velocity;
    const char* elapsedText;
    const char* logText;
  } cases[] = {
      {9, 1000, "100", "9", "1000"},
      {0, 12345, "12345", "0", "12345"},  // no time elapsed: the whole log used
      {2, 7, "2", "2", "7"},              // rounded down
      {0xFFFFFFFFFFFFFFFFull, 18446744073709551615ull, "0", "18446744073709551615", "18446744073709551615"},
  };
  for (const auto& c : cases) {
    Out out;
    qx5::fmt_SQLB_DIRTY_LIST(out, view(dirtyList(c.elapsed, c.logUsed)));
    EXPECT_EQ(out.text(), dirtyListText(c.velocity, c.elapsedText, c.logText)) << c.elapsed;
  }
}

TEST(SqlbPageStats, WeightLinesOnlyForPositiveCounts) {
  Data s(52);
  // Only the three head counts are set, so the ten weight counts from offset 12 on are zero and no
  // weight line may appear.
  s.u32(0, 10).u32(4, 20).u32(8, 30);
  Out none;
  qx5::fmt_SQLB_PD_BP_PageStats(none, view(s));
  const std::string head =
      "Number of dirty pages         : 10\n"
      "Number of chained pages       : 20\n"
      "Number of pages on hate lists : 30\n";
  EXPECT_EQ(none.text(), head);
  // Weight w is stored at 12 + 4 * w, so these are weights 0, 1 and 9. The -1 for weight 1 must be
  // left out just like a zero, and weight 9 carries the largest signed 32-bit value.
  s.i32(12, 5).i32(16, -1).i32(48, 2147483647);
  Out some;
  qx5::fmt_SQLB_PD_BP_PageStats(some, view(s));
  EXPECT_EQ(some.text(), head + "Number of pages with weight 0 : 5\nNumber of pages with weight 9 : 2147483647\n");
}

TEST(SqlbPdDirtyList, ZeroPaddedNumbersAndTheLsnAfterTwoBlanks) {
  Data d(208);
  // The minus sign takes one of the eight places, so -5 is expected as -0000005 and not with eight
  // digits after the sign. The list number and type are padded to two digits, and the trigger
  // 0xBEEF is printed in hex.
  d.u32(0, 0x7000).u32(4, 0x7100).i32(16, 1234).i32(20, -5).u32(28, 0xBEEF).i32(192, 3).i32(196, 1);
  d.bytes(200, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10});
  Out out;
  qx5::fmt_SQLB_PD_DirtyList(out, view(d));
  EXPECT_EQ(out.text(),
            "\n\n"
            "Dirty List # : 03\n\n"
            "Dirty List Type #     : 01\n"
            "Num dirty pages       : 00001234\n"
            "Num async flush pages : -0000005\n"
            "Trigger               : 0000beef\n"
            "Ptr to top            : 00007000\n"
            "Ptr to bot            : 00007100\n"
            "Dirty list lsn        :  FEDCBA9876543210\n");
}

TEST(SqlbAuthIdInfo, CountLinesAndNeverTheDumpsPointer) {
  const std::string counts = "Num authId Entries            : 2\nMax number of authId Entries  : 16\n";
  Data t(12);
  // Two entries are announced at 0x40000000. The call below passes no memory image, so the report
  // prints the counts and then a notice in place of the entries.
  t.u32(0, 2).u32(4, 16).u32(8, 0x40000000);
  {
    Out out;
    qx5::fmt_SQLB_AUTHID_INFO(out, view(t));
    EXPECT_EQ(out.text(), counts + qx5test::outsideNotice("authIdInfo->authIdEntries"));
  }
  {
    Data empty(12);
    // The entry count stays 0 while the pointer is set. With nothing to list, the report ends
    // after the two count lines, without a notice.
    empty.u32(4, 16).u32(8, 0x40000000);
    Out out;
    qx5::fmt_SQLB_AUTHID_INFO(out, view(empty));
    EXPECT_EQ(out.text(), "Num authId Entries            : 0\nMax number of authId Entries  : 16\n");
  }
  {
    // Through a memory image: the entries, an id of all 32 bytes whole.
    Data entries(72);
    // An entry takes 36 bytes, 32 for the id and 4 for the priority, so two fill the 72 bytes. The
    // second id uses all 32 bytes and has no terminator; printing it without a length limit would
    // run on into the priority.
    entries.text(0, "QX5ADMIN").u32(32, 5).text(36, "QX5BATCHUSERWITHALONGERAUTHIDNAM").u32(68, 4000000000u);
    qx5::engine::EngineMemory mem;
    mem.map(0x40000000, view(entries));
    Out out;
    qx5::printAuthIdInfo(out, view(t), &mem);
    EXPECT_EQ(out.text(), counts +
                              "authIdInfo->authIdEntries[0] :\n\tauthId: QX5ADMIN   priority: 5\n"
                              "authIdInfo->authIdEntries[1] :\n"
                              "\tauthId: QX5BATCHUSERWITHALONGERAUTHIDNAM   priority: 4000000000\n");
    // A third entry would begin at 0x40000048, just past the 72 mapped bytes. The two entries that
    // are held must still be printed before the notice.
    t.u32(0, 3);
    Out cut;
    qx5::printAuthIdInfo(cut, view(t), &mem);
    EXPECT_NE(cut.text().find("priority: 4000000000\n*** authIdInfo->authIdEntries: engine memory does not hold it; "
                              "the rest is not followed ***\n"),
              std::string::npos);
  }
}

TEST(SqlbAwe, InfoAndValues) {
  Out info;
  qx5::fmt_SQLB_AWE_INFO(info, view(Data(16).u8(0, 1).u8(1, 0).u32(4, 2).u32(8, 1).u32(12, 0x12AB34CD)));
  EXPECT_EQ(info.text(),
            "aweEnvEnabled                     : true\n"
            "aweInitDone                       : false\n"
            "Number of BPs set to use AWE      : 2\n"
            "Number of BPs enabled to use AWE  : 1\n"
            "Address of valuesAWE              : 0x12ab34cd\n");
  Data v(25);
  // The flag byte is 0x10 and is expected as true, so the test is for nonzero and not for 1. It is
  // also the last of the 25 bytes, so the record has no padding after it.
  v.u32(0, 4).i32(4, -1).i32(8, 8192).i32(12, 1024).u32(16, 4000000000u).u32(20, 7).u8(24, 0x10);
  Out values;
  qx5::fmt_SQLB_PD_AWE_VALUES(values, view(v));
  EXPECT_EQ(values.text(),
            "valuesAWE[4] :\n"
            "\tbufferPool ID         : -1\n"
            "\tphysicalSize          : 8192\n"
            "\twindowSize            : 1024\n"
            "\teffectivePhysicalSize : 4000000000\n"
            "\teffectiveWindowSize   : 7\n"
            "\tbpEnabledForAWE       : true\n");
}

TEST(SqlbBpLists, RoutesStateTheirSizes) {
  // Each need equals the size of the record that the tests above build for the same title, so a
  // changed layout has to be updated in both places.
  const struct {
    const char* title;
    uint32_t need;
  } routes[] = {
      {"sqlbVersionEntry", 16},          {"sqlbVersionTable", 32},       {"SQLB_BLOCK_DESC", 44},
      {"SQLB_HASH_BUCKET_GROUP", 4},     {"SQLB_PD_BucketGroupStats", 64}, {"SQLB_HATELIST", 8},
      {"SQLB_PD_HatelistStats", 132},    {"SQLB_PD_DirtylistSetStats", 540}, {"SQLB_DIRTY_LIST", 192},
      {"SQLB_PD_DirtylistTotalStats", 28}, {"SQLB_PD_BP_PageStats", 52},   {"SQLB_PD_DirtyList", 208},
      {"SQLB_AUTHID_INFO", 12},          {"SQLB_AWE_INFO", 16},          {"SQLB_PD_AWE_VALUES", 25},
  };
  for (const auto& r : routes) {
    // The expected function name is the title with fmt_ in front. The temporary string lives until
    // the end of the full expression, so the pointer from c_str stays valid during the call.
    qx5test::expectRoutesTo(r.title, (std::string("fmt_") + r.title).c_str());
    qx5test::expectRefusesShortRecord(r.title, r.need);
  }
}

}  // namespace

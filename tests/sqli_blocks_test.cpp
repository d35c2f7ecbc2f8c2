// Index manager blocks: the control block's irregular fields, the
// comparison vector's count, the per-index block's followed definitions,
// the build block's active nodes and closing dump, the create request, the
// scan position's work memory, the scan range, the search area, the
// cleanup log record and the trace buffer walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqli_blocks.h"
#include "page_text.h"
#include "platform/engine.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::Data;
using qx5test::field;
using qx5test::flagLine;
using qx5test::header;
using qx5test::headerLine;
using qx5test::indent;
using qx5test::label;
using qx5test::rowC;
using qx5test::rowD;
using qx5test::view;

// Address handed to the view as the record's start. Expected headers of nested blocks are this
// plus the block's offset, so a saved head at 848 must print kBase + 848.
constexpr uint32_t kBase = 0x2000;
using Fn = int32_t (*)(Out&, FormatContext&, qx5::Bytes);

// The context is taken by value, so a caller can reuse its own for several runs. The level check
// is on this copy: a formatter that indents for a nested block must step back by the time it
// returns, or later lines would shift.
std::string run(Fn fn, const Data& d, FormatContext ctx = {}) {
  Out out;
  fn(out, ctx, view(d.vec(), kBase));
  EXPECT_EQ(ctx.level, 0);
  return out.text();
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// The search resumes one character after each hit, so overlapping matches count too.
size_t count(const std::string& t, const std::string& what) {
  size_t n = 0;
  for (size_t at = t.find(what); at != std::string::npos; at = t.find(what, at + 1)) ++n;
  return n;
}
// There is no bounds check; off + n must stay within the record.
std::vector<uint8_t> bytesOf(const Data& d, size_t off, size_t n) {
  return std::vector<uint8_t>(d.vec().begin() + static_cast<long>(off), d.vec().begin() + static_cast<long>(off + n));
}

// ---- SQLI_CB ------------------------------------------------------------------

TEST(SqliCb, IrregularFields) {
  struct Case {
    uint32_t off;
    uint64_t value;
    unsigned width;
    std::string line;
  };
  // The ERROR rows show that an unnamed logflag prints in decimal, and that just its low half is
  // printed: 0x100000007 gives 7. The tree latch value prints as a character and as hex, 0x58
  // being the letter X. The freed_pages row writes the count at 780, but the line carries the
  // offset of the array, 0x28C = 652.
  const Case cases[] = {
      {576, 0x37, 8, field(1, 0x240, "logflag", "LOG_ALL REDO ONLY ALL")},
      {576, 0x1F, 8, field(1, 0x240, "logflag", "*ERROR*:31")},
      {576, 0x100000007ull, 8, field(1, 0x240, "logflag", "*ERROR*:7")},  // compared as 64 bits
      {836, 5, 4, field(1, 0x344, "ILBRefresh", "**INVALID: 5")},
      {836, 3, 4, field(1, 0x344, "ILBRefresh", "SQLI_ILB_PLAST")},
      {620, 0x58, 4, field(1, 0x26C, "tree_latch_state", "X x(58)")},
      {780, 0, 4, field(1, 0x28C, "freed_pages", "npages=0 pages=[]")},
  };
  for (const Case& c : cases) {
    Data d(3248);
    // The width picks the write, so a 4-byte case leaves the neighbouring field alone.
    if (c.width == 8) d.u64(c.off, c.value); else d.u32(c.off, static_cast<uint32_t>(c.value));
    const std::string t = run(qx5::fmt_SQLI_CB, d);
    EXPECT_TRUE(has(t, c.line)) << c.line;
  }
}

TEST(SqliCb, FreedPagesStopAt32) {
  Data d(3248);
  // The array runs from 652 to 652 + 4 * 32 = 780, where the count itself sits. Reading a 33rd
  // entry would print the count as a page number.
  for (uint32_t i = 0; i < 32; ++i) d.i32(652 + 4 * i, 100 + static_cast<int32_t>(i));
  // A count above the array size is printed as it stands, 40, while the list still ends after 32
  // pages.
  d.i32(780, 40);
  std::string pages;
  for (int i = 0; i < 32; ++i) pages += std::to_string(100 + i) + ";";
  EXPECT_TRUE(has(run(qx5::fmt_SQLI_CB, d), field(1, 0x28C, "freed_pages", "npages=40 pages=[" + pages + "]")));
}

TEST(SqliCb, HeaderFlagsPageHeadAndWorkArea) {
  Data d(3248);
  // 0x200006 has bits 1, 2 and 21 set, hence three flag lines. The second flag word has bits 0 and
  // 33 set, so its upper half must be tested as well.
  d.u32(828, 0x200006).u64(896, 0x0000000200000001ull).u16(848, 48).text(1196, "QX5WORK");
  const std::string t = run(qx5::fmt_SQLI_CB, d);
  EXPECT_EQ(t.rfind(header(0, "SQLI_CB", kBase, 3248), 0), 0u);
  // Joining the flag lines to the label of the next field proves that no further flag line comes
  // between them.
  EXPECT_TRUE(has(t, field(1, 0x33C, "icbFlags", "x200006") + flagLine(1, "SQLI_CURSOR_INSERT") +
                         flagLine(1, "SQLI_REVERSE") + flagLine(1, "SQLI_WRITE_LRSINGULAR") + label(1, 0x340, "pageNumTriedToClean")));
  EXPECT_TRUE(has(t, field(1, 0x380, "inxFlags", "x0000000200000001") + flagLine(1, "SQLI_LOG_DATA") +
                         flagLine(1, "SQLI_SCAN_SKIP_LOCKED")));
  // The saved page head: its header directly under the field line.
  EXPECT_TRUE(has(t, label(1, 0x350, "pageHeadSaveArea") + "\n" + headerLine(1, "SQLB_PAGE_HEAD", kBase + 848, 48) +
                         field(2, 0, "begoff", "48")));
  // The leading tab and the two trailing spaces tie the match to the field lines of the list
  // entries.
  EXPECT_EQ(count(t, "\ticbPrefetchList[ix]  "), 4u);
  EXPECT_TRUE(has(t, label(1, 0x480, "icbPrefetchList[ix]")));
  // The dump numbers its rows from the start of the work area, so the first row is 000 although
  // the area lies at 0x4AC in the record.
  EXPECT_TRUE(has(t, label(1, 0x4AC, "icbWorkMem") + "\n\n" + indent(1) + "HEX DUMP OF icbWorkMem:\n" + indent(1) +
                         "  000\t" + rowC(-1, -1, bytesOf(d, 1196, 16))));
  // 128 rows of 16 bytes make 2048 bytes, which from 1196 end at 3244, just inside the 3248-byte
  // record.
  EXPECT_EQ(count(t, "\t*"), 128u);
}

// ---- COMP_FUNC_VECT, SQLI_IDXCB --------------------------------------------------

TEST(CompFuncVect, ElementsByTheSignedCount) {
  struct Case {
    int32_t numFunc;
    size_t size;
    size_t elements;
    bool notice;
  };
  // A full record is 20 + 64 * 24 = 1556 bytes. Zero and negative counts print no element, 64
  // prints the whole array, and 65, more than the array holds, falls back to one element without a
  // notice. In the 60-byte record the first element ends at 44 and the second would end at 68, so
  // one is printed and the notice follows.
  const Case cases[] = {{0, 1556, 0, false}, {-1, 1556, 0, false}, {3, 1556, 3, false},
                        {64, 1556, 64, false}, {65, 1556, 1, false}, {3, 60, 1, true}};
  for (const Case& c : cases) {
    Data d(c.size);
    d.i32(0, c.numFunc);
    const std::string t = run(qx5::fmt_COMP_FUNC_VECT, d);
    EXPECT_EQ(count(t, "COMP_FUNC_ELEMENT:"), c.elements) << c.numFunc;
    EXPECT_EQ(has(t, "fp: the rest lies outside the record"), c.notice) << c.numFunc;
  }
  Data d(1556);
  // This sets a field of the second element: 20 + 24 + 8 = 52. The value is read as signed, so
  // 0xFFFFFFF9 prints as -7.
  d.i32(0, -1).u32(20 + 24 + 8, 0xFFFFFFF9);
  // Replaces the count of -1 written just above, so two elements are printed.
  d.i32(0, 2);
  const std::string t = run(qx5::fmt_COMP_FUNC_VECT, d);
  EXPECT_TRUE(has(t, field(1, 0, "num_func", "2")));
  EXPECT_TRUE(has(t, label(1, 0x2C, "fp") + header(1, "COMP_FUNC_ELEMENT", kBase + 44, 24)));
  EXPECT_TRUE(has(t, field(2, 8, "ixType", "-7")));
}

TEST(SqliIdxcb, SourceDefinitionFollowedOnlyWhenItDiffers) {
  qx5::engine::EngineMemory memory;
  std::vector<uint8_t> idef(776, 0);
  // Both addresses map the same bytes. Whether the source definition is shown thus depends on the
  // pointer values, not on the contents behind them.
  memory.map(0x50000000, view(idef));
  memory.map(0x50001000, view(idef));
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &memory;
  Data d(1692);
  // Equal pointers at 0 and 4. The page list starts at 116 with 4-byte entries, so 116 + 8 is
  // entry 2, printed as [2] 44.
  d.u32(0, 0x50000000).u32(4, 0x50000000).i32(116 + 8, 44);
  std::string t = run(qx5::fmt_SQLI_IDXCB, d, ctx);
  EXPECT_EQ(count(t, "SQLD_IDEF:"), 1u);
  // With equal pointers the source field prints its address and the next field follows at once.
  EXPECT_TRUE(has(t, field(1, 4, "pSourceIndexDef", "50000000") + field(1, 8, "minkey", "0")));
  EXPECT_TRUE(has(t, field(1, 0x7C, "smoPages[ix]", "[2] 44")));
  d.u32(4, 0x50001000);
  t = run(qx5::fmt_SQLI_IDXCB, d, ctx);
  EXPECT_EQ(count(t, "SQLD_IDEF:"), 2u);
  t = run(qx5::fmt_SQLI_IDXCB, d);  // not followed
  EXPECT_EQ(count(t, "SQLD_IDEF:"), 0u);
}

// ---- CRI_CB, SQLD_CREATEINX_CB --------------------------------------------------

TEST(CriCb, ActiveNodesAndClosingDump) {
  struct Case {
    uint16_t rootLvl;
    std::vector<uint32_t> offsets;
  };
  // One active node is printed per level from 0 up to the root level, so level 2 gives three. They
  // start at 8 and are 280 bytes apart: 8, 288 = 0x120, 568 = 0x238.
  const Case cases[] = {{0, {0x8}}, {2, {0x8, 0x120, 0x238}}};
  for (const Case& c : cases) {
    Data d(9304);
    d.u16(9224, c.rootLvl);
    const std::string t = run(qx5::fmt_CRI_CB, d);
    EXPECT_EQ(count(t, "ACT_PG:"), c.offsets.size());
    for (size_t i = 0; i < c.offsets.size(); ++i)
      EXPECT_TRUE(has(t, label(1, c.offsets[i], "active_node[ix]") + "[" + std::to_string(i) + "]\n" +
                             headerLine(1, "ACT_PG", kBase + c.offsets[i], 280)));
    // With no memory length set, the closing dump is its 12-character title and nothing after it.
    EXPECT_TRUE(t.size() >= 12 && t.substr(t.size() - 12) == "\nHEX DUMP:\n\n");
  }
  Data d(9304);
  // Level 40 would ask for 41 nodes, but the array ends at 32. The length of 20 at 9244 gives a
  // dump of one full row and one of 4 bytes, taken from the start of the record.
  d.u16(9224, 40).i32(9244, 20).text(0, "QX5CRI");
  const std::string t = run(qx5::fmt_CRI_CB, d);
  EXPECT_EQ(count(t, "ACT_PG:"), 32u);
  EXPECT_TRUE(has(t, "\nHEX DUMP:\n\n" + indent(1) + "  000\t" + rowC(-1, -1, bytesOf(d, 0, 16)) + indent(1) +
                         "  010\t" + rowC(-1, -1, bytesOf(d, 16, 4))));
  // 9320 is 16 bytes more than the record has, so the dump must end in the notice.
  d.i32(9244, 9320);
  EXPECT_TRUE(has(run(qx5::fmt_CRI_CB, d), "CRI_CB memory: the rest lies outside the record"));
}

TEST(CreateInxCb, ClassFlagsOrderAndToken) {
  struct Case {
    uint8_t cls;
    std::string text;
  };
  // The class is matched as a whole value; one without a name prints question marks with its
  // decimal number.
  for (const Case& c : {Case{0x80, "SQLB_TEMPORARY (128)"}, Case{0x20, "??? (32)"}, Case{0, "SQLB_PERMANENT (0)"}}) {
    Data d(376);
    d.u8(8, c.cls);
    EXPECT_TRUE(has(run(qx5::fmt_SQLD_CREATEINX_CB, d), field(1, 8, "crInxObjectClass", c.text)));
  }
  Data d(376);
  // The flag names come from two words, at 0 and at 4, but the number printed in front is the
  // first word alone.
  d.u32(0, 0x01000200).u32(4, 4).u16(10, 3).u16(12, 12).u16(14, 4).u16(16, 15);
  const std::string t = run(qx5::fmt_SQLD_CREATEINX_CB, d);
  EXPECT_TRUE(has(t, field(1, 0, "createFlags", "1000200 CREATE DUPS_ALLOWED REUSESTORAGE")));
  // The order of output is not the order of offsets: the master ids at 0xE and 0x10 come before
  // the table ids at 0xA and 0xC.
  EXPECT_TRUE(has(t, field(1, 0xE, "crInxMasterPoolID", "4") + field(1, 0x10, "crInxMasterObjectID", "15") +
                         field(1, 0xA, "crInxTablePoolID", "3") + field(1, 0xC, "crInxTableObjectID", "12")));
  std::string rows;
  // The token is 131 bytes long: eight full rows cover 128, and the ninth holds the last 3.
  for (size_t at = 0; at < 131; at += 16) rows += rowD(2, bytesOf(d, 96 + at, at + 16 <= 131 ? 16 : 131 - at));
  EXPECT_TRUE(has(t, label(1, 0x60, "mtoken") + "\n" + rows + field(1, 0xE8, "crtLogFlag", "x0000000000000000")));
}

TEST(CreateInxCb, FlagsText) {
  char buf[400];
  // Without flags the text is still the number and a space; the trailing space belongs to the
  // result.
  qx5::fmtFlags_createIndex(0, 0, buf, sizeof buf);
  EXPECT_STREQ(buf, "0 ");
  // Two bits are set in each word, giving four names, those of the first word's flags and the
  // second's in one list.
  qx5::fmtFlags_createIndex(0x80000001u, 3, buf, sizeof buf);
  EXPECT_STREQ(buf, "80000001 NEW MPP_REDIST MDC_DETACHED KEEP_DETACHED_KEYS ");
}

// ---- scans ------------------------------------------------------------------------

TEST(SqliIxpcr, FlagsOrderAndWorkMemory) {
  // The fixed part is 720 bytes; the 20 after it are the start of the work memory.
  Data d(720 + 20);
  d.u64(32, 0x4000021).u32(40, 0xFFFFFFFE).i32(120 + 12, 2).i32(120 + 16, 1).text(720, "QX5MEM");
  // The size of 752 reaches past the 740 bytes present, so the dump prints what is there and then
  // the notice.
  d.u32(712, 752);
  const std::string t = run(qx5::fmt_SQLI_IXPCR_area, d);
  EXPECT_TRUE(has(t, field(1, 0x20, "ixpcrFlags", "x0000000004000021") + flagLine(1, "SQLI_SCAN_FIRST_CALL") +
                         flagLine(1, "SQLI_PREFETCH_DATA_FOR_LEAF") + flagLine(1, "SQLI_SET_FULL_BIT")));
  // Fields again print out of offset order, 0x104 before 0x28, and the original flags print as a
  // signed number.
  EXPECT_TRUE(has(t, field(1, 0x104, "otherPuncDelFlag", "0") + field(1, 0x28, "ixpcrOrigFlags", "-2")));
  EXPECT_TRUE(has(t, field(2, 0xC, "startopt", "**Invalid:2") + field(2, 0x10, "endopt", "SQLDEXCL")));
  // Unlike the control block's work area, these rows are numbered from the start of the record:
  // 720 = 0x2D0.
  EXPECT_TRUE(has(t, indent(1) + "  2D0\t" + rowC(-1, -1, bytesOf(d, 720, 16))));
  EXPECT_TRUE(has(t, "ixpcrWorkMem: the rest lies outside the record"));
  d.u32(712, 0);
  const std::string none = run(qx5::fmt_SQLI_IXPCR_area, d);
  EXPECT_EQ(none.substr(none.size() - 12), "\nHEX DUMP:\n\n");
}

TEST(SqliScan, PredicateBlockWhenFollowed) {
  qx5::engine::EngineMemory memory;
  Data pred(16);
  pred.u32(0, 0x61000000).i32(4, 3);
  memory.map(0x60000000, view(pred.vec()));
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &memory;
  Data d(40);
  d.u32(0, 0x60000000);
  const std::string t = run(qx5::fmt_sqli_scan, d, ctx);
  // The fields behind the pointer keep the level of the pointer line. Their offsets count from the
  // start of the predicate block, so 0 appears twice.
  EXPECT_TRUE(has(t, field(1, 0, "ipredData", "60000000") + field(1, 0, "ipredData->ipredParm", "61000000") +
                         field(1, 4, "ipredData->ipredNumVals", "3")));
  // Of the 16 mapped bytes, 8 remain from this address.
  d.u32(0, 0x60000008);  // memory does not hold the whole block
  EXPECT_TRUE(has(run(qx5::fmt_sqli_scan, d, ctx), "ipredData: the rest lies outside the record"));
}

TEST(SqliGlobal, NoLeadingBlankLineAndKeyRows) {
  Data d(360);
  d.text(264, "QX5KEYDATA1").u32(328, 360).u32(332, 1);
  const std::string t = run(qx5::fmt_SQLI_GLOBAL, d);
  EXPECT_EQ(t.rfind(headerLine(0, "SQLI_GLOBAL", kBase, 360), 0), 0u);
  // The 264 bytes before the key data take 17 rows, the last one half full; the 64 bytes from 264
  // to 328 take 4.
  EXPECT_EQ(count(t, "\t*"), 17u + 4u);
  // Key data rows leave the offset column blank.
  EXPECT_TRUE(has(t, label(1, 0x108, "keydata1") + "\n" + indent(1) + "     \t" + rowC(-1, -1, bytesOf(d, 264, 16))));
  EXPECT_TRUE(has(t, "\n" + field(1, 0x148, "globalAreaSizeNeed", "360") + field(1, 0x14C, "globalAreaFlags", "x00000001") +
                         flagLine(1, "SQLI_GLOBAL_AREA_MAX_SIZE") + "\n"));
}

// ---- cleanup log record, trace buffer ------------------------------------------------

TEST(SqliLrCleanup, OpenLineEntriesAndUndo) {
  Data bare(52);
  std::string t = run(qx5::fmt_SQLI_LR_CLEANUP, bare);
  // With no counts set the label is the very end of the output, without a line break.
  EXPECT_EQ(t.substr(t.size() - label(1, 0x32, "lrCleanupData").size()), label(1, 0x32, "lrCleanupData"));

  Data d(52 + 2 + 16 + 6);
  // The entry count is at 22 and the partition count at 48. One 2-byte partition item at 50 puts
  // the first entry at 52.
  d.u16(22, 2).u16(48, 1).u32(32, 7).u16(50, 0xABCD);
  d.u16(52, 9).u16(54, 3).u16(58, 0x1111).u16(60, 0x2222).u16(62, 0x3333);
  d.u16(68, 6).text(70, "UNDO");
  t = run(qx5::fmt_SQLI_LR_CLEANUP, d);
  // The partition bytes print in memory order, so the stored 0xABCD shows as cdab.
  EXPECT_TRUE(has(t, label(1, 0x32, "lrCleanupData") + "Detached Partitions:\ncdab\n" + indent(1) + "cleanupData[0]\n" +
                         header(1, "SQLI_CLEANUP_DATA", kBase + 52, 8)));
  // The offsets start at 52 + 6 = 58. The dump covers the three 2-byte values written there and so
  // runs past the 8 bytes the entry's header states.
  EXPECT_TRUE(has(t, label(2, 6, "keydOffset") + "HEX DUMP:\n" + rowC(0, -1, bytesOf(d, 58, 6))));
  // The undo length counts its own two bytes: 6 is 2 plus the four letters.
  EXPECT_TRUE(has(t, "**Record for Undo:\nHEX DUMP:\n" + rowC(0, -1, bytesOf(d, 68, 6))));
  d.u16(68, 40);
  EXPECT_TRUE(has(run(qx5::fmt_SQLI_LR_CLEANUP, d), "Record for Undo: the rest lies outside the record"));
  // Nine entries of 8 bytes do not fit in the 24 bytes after 52. Three are printed, then the
  // notice, and the undo record is left out because its place follows the entries.
  d.u16(22, 9);
  t = run(qx5::fmt_SQLI_LR_CLEANUP, d);
  EXPECT_EQ(count(t, "SQLI_CLEANUP_DATA:"), 3u);
  EXPECT_TRUE(has(t, "cleanupData: the rest lies outside the record"));
  EXPECT_FALSE(has(t, "Record for Undo"));
}

// The length is passed apart from the view, so a test can claim fewer or more bytes than the
// buffer has.
std::string trace(const Data& d, int32_t length) {
  Out out;
  qx5::fmt_SQLITRC(out, nullptr, view(d.vec()), length);
  return out.text();
}

TEST(Sqlitrc, WalkAndItsStops) {
  Data d(2 + 6 + 7 + 20);
  // Three entries of different size: an entry record of 2 bytes, an exit record of 6 with its
  // value at 4, and a data record of 7 with its length at 11, followed by 20 data bytes. Together
  // they make 35.
  d.u8(0, 1).u8(1, 4).u8(2, 2).u8(3, 5).i32(4, 5).u8(8, 3).u8(9, 6).u8(10, 9).i32(11, 20).text(15, "QX5TRACE DATA 000001");
  std::string t = trace(d, 35);
  EXPECT_EQ(t.rfind("\nFormatting SQLITRC of length 35\n\n1:\tENTRY\t", 0), 0u);
  EXPECT_TRUE(has(t, "\n2:\tEXIT\t"));
  EXPECT_TRUE(has(t, "\t5\n\n3:\tDATA\t"));
  EXPECT_TRUE(has(t, "\ttp=9. dl=20\n" + rowD(0, bytesOf(d, 15, 16)) + rowD(0, bytesOf(d, 31, 4))));

  struct Case {
    int32_t dl;
    int32_t length;
    std::string notice;
  };
  // A data length of -7 would cancel the 7-byte entry head and leave the walk on the same entry
  // for ever; -100 would move it backwards. 21 and a total of 34 each miss by one byte. With 60
  // the third entry is whole, and the walk stops at the end of the buffer instead.
  const Case stops[] = {{-7, 35, "negative"}, {-100, 35, "negative"}, {21, 35, "SQLITRC entry: the rest lies outside"},
                        {20, 34, "SQLITRC entry: the rest lies outside"}, {20, 60, "SQLITRC: the rest lies outside"}};
  for (const Case& c : stops) {
    d.i32(11, c.dl);
    t = trace(d, c.length);
    EXPECT_TRUE(has(t, c.notice)) << c.dl << " " << c.length;
    // The third entry must appear once, which shows that the walk neither repeats nor goes back.
    EXPECT_EQ(count(t, "\n3:\t"), 1u);
  }
  // An unknown kind has no known size, so the walk cannot go on and the line is the last output.
  d.u8(8, 7);
  t = trace(d, 35);
  const std::string end = "\n3:\t*INVALID*:7\n";
  EXPECT_TRUE(t.size() > end.size() && t.substr(t.size() - end.size()) == end) << t;
}

}  // namespace

namespace {

// ---- fetch state, scan position, search data, page descriptor --------------------------

TEST(SqliSfglob, SlotInfoKeyDataAndLockName) {
  Data d(264);
  // The scan state starts at 8, and its slot info is the four words from +12: slot, offset, bits
  // in hex and a signed last value.
  d.i32(8, 17).i32(8 + 12, 3).i32(8 + 16, 40).u32(8 + 20, 0xAB).i32(8 + 24, -1);
  d.i32(44, 5).i32(48, 6).u32(52, 0x1F).i32(56, 7);
  // The key data is read at uneven splits: 9 is the 16-bit value at 72, 196608 = 0x30000 the
  // 32-bit value at 74, and 2 the 16-bit value at 78. The hex form next to it is the eight bytes
  // in memory order.
  d.u32(72, 0x00000009).u32(76, 0x00020003).u8(80, 0x4C);
  const std::string t = run(qx5::fmt_SQLI_SFGLOB, d);
  EXPECT_TRUE(has(t, label(1, 8, "curScanState") + header(1, "SQLI_SCAN_STATE", kBase + 8, 36) +
                         field(2, 0, "ixPageNum", "17") + field(2, 4, "ixLsn", "0000 0000 0000") +
                         field(2, 0xC, "ixSlotinfo", "{s=3;off=40,bits=Xab,firstKDO=-1}")));
  EXPECT_TRUE(has(t, field(1, 0x2C, "curSlotinfo", "{s=5;off=6,bits=X1f,firstKDO=7}")));
  EXPECT_TRUE(has(t, field(1, 0x48, "prevKeyInfo.prevKeydata", "{d(2;196608;9), x0900000003000200, ridFlags=x4C}")));
}

TEST(SchsData, KeyFieldThenTheWholeDump) {
  Data d(7272);
  d.u32(7260, 0xBEEF).text(0, "QX5SCHS");
  const std::string t = run(qx5::fmt_schs_data, d);
  EXPECT_TRUE(has(t, field(1, 0x1C5C, "keyNotNorm", "x0000BEEF") + "HEX DUMP:\n" + rowC(0, -1, bytesOf(d, 0, 16))));
  // The last row starts at 0x1C60 = 7264 and has the 8 bytes up to 7272. Its second offset is the
  // first less 48.
  EXPECT_TRUE(has(t, rowC(0x1C50 + 0x10, 0x1C50 + 0x10 - 48, bytesOf(d, 7264, 8))));
}

TEST(SqliPageDesc, FieldsAndNestedFixBlock) {
  Data d(192);
  // The word at 12 is left unset, so that pointer prints NULL.
  d.i32(0, -5).i32(4, 24).u32(8, 0x3A010005).u32(16, 0x3A010054);
  const std::string t = run(qx5::fmt_SQLI_PAGE_DESC, d);
  EXPECT_TRUE(has(t, field(1, 0, "pgid", "-5") + field(1, 4, "keydataSize", "24") + field(1, 8, "pageptr", "3A010005") +
                         field(1, 0xC, "hdrptr", "NULL") + field(1, 0x10, "dirptr", "3A010054") + label(1, 0x18, "fixCB") +
                         header(1, "SQLB_FIX_CB", kBase + 24, 128)));
  // Page pointers are printed as values; no node header is formatted through them.
  EXPECT_FALSE(has(t, "NODEHDR"));
}

}  // namespace

namespace {

TEST(SqliFollowedPointers, BlocksAndKeysThroughEngineMemory) {
  qx5::engine::EngineMemory memory;
  std::vector<uint8_t> idx(1692, 0), key(1284, 0), cri(100, 0);
  memory.map(0x51000000, view(idx));
  memory.map(0x52000000, view(key));
  memory.map(0x53000000, view(cri));  // shorter than the block it should hold
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &memory;

  Data cb(3248);
  // The first pointer leads to a whole block, the second to 100 bytes where a much larger block is
  // expected.
  cb.u32(588, 0x51000000).u32(604, 0x53000000);
  std::string t = run(qx5::fmt_SQLI_CB, cb, ctx);
  EXPECT_TRUE(has(t, field(1, 0x24C, "idx_cb", "51000000") + header(1, "SQLI_IDXCB", 0x51000000, 1692)));
  EXPECT_TRUE(has(t, field(1, 0x25C, "pCriCB", "53000000")));
  // A block that memory cannot supply in full is not started at all; the pointer's own line still
  // prints.
  EXPECT_EQ(count(t, "CRI_CB: Address"), 0u);

  Data ix(720);
  // The first key is mapped in full, the second address is not mapped, and the start key stays
  // null: one pointer for each outcome.
  ix.u32(288, 0x52000000).u32(292, 0x5F000000);
  t = run(qx5::fmt_SQLI_IXPCR, ix, ctx);
  // A key that was followed prints its block right after the label, in place of the pointer value.
  // Unmapped or unfollowed pointers print the value.
  EXPECT_TRUE(has(t, label(1, 0x120, "pIxKey1") + header(1, "SQLD_KEY", 0x52000000, 1284)));
  EXPECT_TRUE(has(t, field(1, 0x124, "pIxKey2", "5F000000")));
  EXPECT_TRUE(has(t, "pIxKey2: the rest lies outside the record"));
  EXPECT_TRUE(has(t, field(1, 0x128, "pIxStartKey", "NULL")));
  t = run(qx5::fmt_SQLI_IXPCR, ix);
  EXPECT_TRUE(has(t, field(1, 0x120, "pIxKey1", "52000000")));
}

}  // namespace

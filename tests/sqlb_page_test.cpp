// Buffer pool pages: the page head, the dispatch by object type with the
// closing hex dump, and block map pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqlb_page.h"
#include "page_text.h"
#include "route_checks.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::Data;
using qx5test::field;
using qx5test::header;
using qx5test::headerLine;
using qx5test::label;
using qx5test::outsideNotice;
using qx5test::pageOf;
using qx5test::rowC;
using qx5test::view;

// A head with a distinct value in every field.
Data distinctHead() {
  // Exactly the 48 bytes of a page head. Values near the top of their range, such as 0xFFFFFFF0 or
  // 65535, show which fields print as unsigned; only the last one is negative.
  Data d(48);
  d.u16(0, 48).u16(2, 8144).u32(4, 0xFFFFFFF0).u16(8, 0x0412).bytes(10, {0x00, 0x01, 0x12, 0x34, 0xAB, 0xCD});
  d.u32(16, 4000000000u).u16(20, 65535).u8(22, 0x82).u8(23, 0xFF).u32(24, 0x80000001u).u32(28, 3969);
  d.u32(32, 7).u32(36, 0x7FFFFFFF).u32(40, 0xFFFFFFFF).i32(44, -5);
  return d;
}

// The numbers are the decimal forms of what distinctHead() stores, for example 0x0412 as 1042 and
// 0x82 as 130. The level is a parameter because the same fields are expected at two depths.
std::string distinctHeadFields(int level) {
  return field(level, 0x00, "begoff", "48") + field(level, 0x02, "datlen", "8144") +
         field(level, 0x04, "pagebinx", "4294967280") + field(level, 0x08, "revnum", "1042") +
         field(level, 0x0A, "pagelsn", "0001 1234 ABCD") + field(level, 0x10, "poolPageNumber", "4000000000") +
         field(level, 0x14, "objectID", "65535") + field(level, 0x16, "objectType", "130") +
         field(level, 0x17, "flag", "255") + field(level, 0x18, "signature", "2147483649") +
         field(level, 0x1C, "objectPageNumber", "3969") + field(level, 0x20, "poolID", "7") +
         field(level, 0x24, "cbits1to31", "2147483647") + field(level, 0x28, "cbits32to63", "4294967295") +
         field(level, 0x2C, "future", "-5");
}

TEST(SqlbPageHead, FieldsAtTheLevelTheFlagsAskFor) {
  const Data d = distinctHead();
  Out plain;
  FormatContext ctx;
  // With both flags 0 there is no header line, and the fields stand at the caller's own level.
  EXPECT_EQ(qx5::fmt_SQLB_PAGE_HEAD(plain, ctx, view(d, 0x40), 0, 0), 0);
  EXPECT_EQ(plain.text(), distinctHeadFields(0));

  Out opened;
  ctx.level = 1;
  // With both flags 1 a header appears at the caller's level 1 and the fields move to level 2,
  // while the context's level must be 1 again afterwards.
  qx5::fmt_SQLB_PAGE_HEAD(opened, ctx, view(d, 0x40), 1, 1);
  EXPECT_EQ(opened.text(), header(1, "SQLB_PAGE_HEAD", 0x40, 48) + distinctHeadFields(2));
  EXPECT_EQ(ctx.level, 1);
}

// Whatever the object type, the header line (level raised, no blank line
// before it), the head at that level, the page's own part, then the hex
// dump of every dumped byte at the caller's level.
TEST(SqlbPage, DispatchByTheLowFourBitsOfTheObjectType) {
  struct Case {
    uint8_t objectType;
    const char* partStart;  // what the page's own part starts with; empty: nothing
  };
  // The pairs 0x11 and 0x01 share their low four bits and must give the same result. 0x10 counts
  // as type 0 and reaches the data page part, 0x35 as type 5 and reaches the block map part; 2 and
  // 15 have no part of their own.
  const Case cases[] = {
      {0x02, ""},
      {0x0F, ""},
      {0x11, "datlen + begoff = 4048 is not a valid page size.\n"},
      {0x01, "datlen + begoff = 4048 is not a valid page size.\n"},
      {0x10, "\n   SQLD_DPG_DATA: "},
      {0x35, "\n   SQLDB_BMP_PG"},
  };
  for (const Case& c : cases) {
    // The last two arguments are the beginning offset and the data length. They add up to 4048,
    // which is no valid page size and produces the message two of the cases expect.
    Data d = pageOf(100, c.objectType, 3, 0x0100, 48, 4000);
    // Each byte behind the head holds its own position, so a dump row taken from the wrong place
    // cannot match.
    for (size_t k = 48; k < 100; ++k) d.u8(k, static_cast<uint8_t>(k));
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLB_PAGE(out, ctx, view(d, 0x100), 100);
    EXPECT_EQ(ctx.level, 0);
    const std::string& t = out.text();
    const std::string head = headerLine(1, "SQLB_PAGE", 0x100, 48);
    ASSERT_EQ(t.rfind(head, 0), 0u) << t;
    // The head's last field line marks where the head ends; the text between it and the hex dump
    // is the page's own part.
    const size_t part = t.find("   x002C\tfuture                        0\n");
    ASSERT_NE(part, std::string::npos);
    const size_t afterHead = part + std::string("   x002C\tfuture                        0\n").size();
    const size_t dump = t.find("HEX DUMP:\n");
    ASSERT_NE(dump, std::string::npos);
    // Both positions were asserted above, so this subtraction cannot run on a failed search.
    const std::string own = t.substr(afterHead, dump - afterHead);
    if (*c.partStart == '\0')
      EXPECT_EQ(own, "") << int(c.objectType);
    else
      EXPECT_EQ(own.rfind(c.partStart, 0), 0u) << int(c.objectType) << "\n" << own;
    // The dump: the head in three rows with one offset, then the rows behind
    // it with their offset from the head's end.
    const std::vector<uint8_t>& v = d.vec();
    std::string rows = "HEX DUMP:\n";
    // The second argument of -1 leaves out the second offset in the three head rows.
    for (int off = 0; off < 48; off += 16) rows += rowC(off, -1, {v.begin() + off, v.begin() + off + 16});
    // The 52 bytes behind the head make three full rows and a last one of 4 bytes, from 96 to 99;
    // the end is limited to 100 so that the iterator does not pass the vector's end.
    for (int off = 48; off < 100; off += 16)
      rows += rowC(off, off - 48, {v.begin() + off, v.begin() + (off + 16 < 100 ? off + 16 : 100)});
    EXPECT_EQ(t.substr(dump), rows) << int(c.objectType);
  }
}

TEST(SqlbPage, UnmappedPage) {
  Out out;
  FormatContext ctx;
  ctx.level = 1;
  // An empty byte range stands for an unmapped page. It returns 0 like a normal page, and the
  // message is indented by six blanks, level 2 at three blanks a level, because the level is
  // raised before it is printed.
  EXPECT_EQ(qx5::fmt_SQLB_PAGE(out, ctx, qx5::Bytes(), 0), 0);
  EXPECT_EQ(out.text(), "      SQLB_PAGE : PAGE IS UNMAPPED\n");
  EXPECT_EQ(ctx.level, 1);
}

// The page formatters run one level below the caller's: a data page's
// header at level 1, its slots and records at level 2.
TEST(SqlbPage, DataPageRunsOneLevelDeeper) {
  Data d = pageOf(120, 0x00, 4);
  // The data area starts at 48 with the slot count, and the slot directory is at 68. The slot
  // holds an offset counted from the directory itself: 100 - 68 = 32.
  d.u16(48, 1).u16(68, 100 - 68);
  // The record sits at 100, so with the page at address 0x100 its header is expected at 0x164. Its
  // length of 12 covers the bytes through 111, ending with the four letters of ROW1.
  d.u8(100, 0x00).u16(102, 12).u8(104, 0x01).u16(106, 4).text(108, "ROW1");
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLB_PAGE(out, ctx, view(d, 0x100), 120);
  const std::string& t = out.text();
  EXPECT_NE(t.find(header(1, "SQLD_DPG_DATA", 0x100 + 48, 22) + field(2, 0, "slot_count", "1")), std::string::npos);
  EXPECT_NE(t.find(field(2, 20, "blk.slot_dir[0]", "32") + "\n      Slot[0]:\n" + header(2, "SQLD_REC_HDR", 0x164, 4)),
            std::string::npos)
      << t;
  EXPECT_NE(t.find(label(3, 4, "dmsRecData") + "\n" + rowC(0, -1, {'R', 'O', 'W', '1'}) + "\n" + "HEX DUMP:\n"),
            std::string::npos)
      << t;
}

TEST(SqlbPage, TitlesWithAPageNumberReachThePageFormatter) {
  qx5test::expectRoutesTo("SQLB_PAGE", "fmt_SQLB_PAGE");
  // A title may carry a number, or only a blank, after the name. SQLB_PAGEX must not match, so the
  // name has to end there or be followed by a blank.
  qx5test::expectRoutesTo("SQLB_PAGE 12", "fmt_SQLB_PAGE");
  qx5test::expectRoutesTo("SQLB_PAGE ", "fmt_SQLB_PAGE");
  qx5test::expectNotRoutedTo("SQLB_PAGEX", "fmt_SQLB_PAGE");
  qx5test::expectRefusesShortRecord("SQLB_PAGE", 48);
  // The numbered title enforces the same minimum of 48 bytes, the page head, as the plain one.
  qx5test::expectRefusesShortRecord("SQLB_PAGE 7", 48);
}

// ---- block map pages -----------------------------------------------------------

std::string bmpOutput(Data& d, int level = 0) {
  // Runs the block map formatter on a page viewed at 0x1000, so the data area is expected at
  // 0x1030. The level check here covers the tests that call it, including those that end early
  // with a message.
  Out out;
  FormatContext ctx;
  ctx.level = level;
  qx5::fmt_SQLDB_BMP_PG_DATA(out, ctx, view(d, 0x1000));
  EXPECT_EQ(ctx.level, level);
  return out.text();
}

TEST(SqldbBmpPage, InvalidPageSizeStopsAfterTheHeader) {
  // 48 + 4000 = 4048 is not a valid page size, so the header is printed and then the message
  // stands in place of the map.
  Data d = pageOf(100, 0x05, 2, 0x0100, 48, 4000);
  EXPECT_EQ(bmpOutput(d), header(0, "SQLDB_BMP_PG_DATA", 0x1000 + 48, 20) +
                              "data length + beginning offset = 4048 is not a valid page size.\n" + "\n");
}

TEST(SqldbBmpPage, FirstMapPage) {
  // The third argument, 0, makes this the first map page; its data area is then read with a
  // different layout and printed under the name SQLDB_BMP_PG0_DATA.
  Data d = pageOf(80, 0x05, 0);
  // The data area starts at 48, so the page count is its word at 4, the LSN its six bytes from 8
  // and the state its half-word at 14. The first word, 1, does not appear in the expected text.
  d.u32(48, 1).u32(52, 4000000000u).bytes(56, {0x01, 0x02, 0xA3, 0xB4, 0x05, 0xF6}).u16(62, 0x2A);
  EXPECT_EQ(bmpOutput(d, 1), header(1, "SQLDB_BMP_PG0_DATA", 0x1000 + 48, 20) +
                                 "\n                     Page Count = 4000000000" +
                                 "\n              File Creation LSN = 0102 A3B4 05F6" +
                                 "\n                   Object State = x002A" + "\n");
}

// The first block number prints here in decimal, 32, while the grid rows show the same 0x20 in
// hexadecimal.
const std::string kMapHeading =
    "\n                First Block Num = 32"
    "\n        Number of Block entries = ";

TEST(SqldbBmpPage, NoEntriesLeaveTheHeadingLine) {
  Data d = pageOf(80, 0x05, 3);
  // With a count of 0 the column heading and the closing blank lines still print, but no row does,
  // not even one with the first block number.
  d.u32(52, 0x20).u32(56, 0);
  EXPECT_EQ(bmpOutput(d), header(0, "SQLDB_BMP_PG_DATA", 0x1000 + 48, 20) + kMapHeading + "0\n" +
                              "   Block Map Entries:\n" + "\n           blockNum  bits" + "\n\n" + "\n");
}

TEST(SqldbBmpPage, SixteenEntriesALineInGroupsOfFour) {
  Data d = pageOf(100, 0x05, 3);
  d.u32(52, 0x20).u32(56, 20);
  // Entries are single bytes from offset 64. The last one is 7 to show that an entry prints
  // without a leading zero, so the final group reads A5A5A57. The second row starts at 0x20 + 16 =
  // 0x30.
  for (int i = 0; i < 20; ++i) d.u8(64 + i, i == 19 ? 0x07 : 0xA5);
  const std::string a4 = " A5A5A5A5";
  EXPECT_EQ(bmpOutput(d), header(0, "SQLDB_BMP_PG_DATA", 0x1000 + 48, 20) + kMapHeading + "20\n" +
                              "   Block Map Entries:\n" + "\n           blockNum  bits" +
                              "\n           00000020 " + a4 + a4 + a4 + a4 +
                              "\n           00000030 " + " A5A5A57" + "\n\n" + "\n");
}

// A count past the record: the entries inside, the closing of the grid,
// then the notice.
TEST(SqldbBmpPage, EntriesStopAtTheEndOfTheRecord) {
  // The entries begin at 64, so a 69-byte record holds five of them, while the count claims
  // 0x7FFFFFFF. The loop must be bounded by the record and not by the count.
  Data d = pageOf(69, 0x05, 3);
  d.u32(52, 0xFFFFFFF0).u32(56, 0x7FFFFFFF);
  for (int i = 0; i < 5; ++i) d.u8(64 + i, static_cast<uint8_t>(i + 1));
  const std::string t = bmpOutput(d);
  const std::string tail = std::string("\n           blockNum  bits") + "\n           fffffff0 " + " 1234 5" +
                           "\n\n" + "   " + outsideNotice("Block Map Entries") + "\n";
  // Stops the test if the output is shorter than the expected tail; otherwise the unsigned
  // subtraction in the next line would wrap.
  ASSERT_GE(t.size(), tail.size());
  EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
}

TEST(SqldbBmpPage, DataAreaOutsideTheRecord) {
  Data d = pageOf(60, 0x05, 3);  // 12 of the 20 bytes at 48
  // The notice is the entire output: the header is not printed when its 20 bytes do not all lie in
  // the record.
  EXPECT_EQ(bmpOutput(d), outsideNotice("SQLDB_BMP_PG_DATA"));
}

}  // namespace

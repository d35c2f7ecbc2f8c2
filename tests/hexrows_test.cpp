// The four hex row layouts, built from their column rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engn/sqt/bytes.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/hexrows.h"
#include "engn/sqt/out.h"
#include "expected_text.h"

namespace {

using qx5::Bytes;

using qx5test::seq;
using qx5test::view;
std::string blanks(size_t n) { return std::string(n, ' '); }

// ---- Layout A ------------------------------------------------------------

TEST(HexRowsA, FullRowThenShortRowPaddedToFullWidth) {
  auto d = seq('A', 20);  // "ABCDEFGHIJKLMNOPQRST"
  qx5::Out out;
  qx5::writeFallbackRows(out, view(d));
  const std::string row1 = "4142 4344 4546 4748 494a 4b4c 4d4e 4f50    ABCDEFGHIJKLMNOP\n";
  // Four bytes, then six groups of four blanks each followed by a blank.
  const std::string row2 = "5152 5354 " + blanks(6 * 5) + "   " + "QRST" + blanks(12) + "\n";
  EXPECT_EQ(out.text(), row1 + row2 + "\n");
}

TEST(HexRowsA, LowerCaseDigitsAndDotsForUnprintable) {
  std::vector<uint8_t> d = {0x00, 0x1F, 0x20, 0x7E, 0x7F, 0x80, 0xFF, 0xAB};
  qx5::Out out;
  qx5::writeLayoutARows(out, view(d));
  // A blank after every second column; the hex part holds 8 groups.
  const std::string hex = "001f 207e 7f80 ffab " + blanks(4 * 5);
  EXPECT_EQ(out.text(), hex + "   " + ".. ~...." + blanks(8) + "\n");
}

TEST(HexRowsA, OddLengthLeavesHalfAGroup) {
  std::vector<uint8_t> d = {0x30, 0x31, 0x32};
  qx5::Out out;
  qx5::writeLayoutARows(out, view(d));
  EXPECT_EQ(out.text(), "3031 32   " + blanks(6 * 5) + "   012" + blanks(13) + "\n");
}

TEST(HexRowsA, EmptyDataPrintsOnlyTheClosingNewline) {
  qx5::Out out;
  qx5::writeFallbackRows(out, Bytes());
  EXPECT_EQ(out.text(), "\n");
  qx5::Out rows;
  qx5::writeLayoutARows(rows, Bytes());
  EXPECT_EQ(rows.text(), "");
}

TEST(HexRowsA, ManyRowsEachSixtyCharacters) {
  // More rows than one batch of the row builder, with a short last row.
  std::vector<uint8_t> d(16 * 3000 + 5);
  for (size_t k = 0; k < d.size(); ++k) d[k] = static_cast<uint8_t>(k * 7);
  qx5::Out out;
  qx5::writeLayoutARows(out, view(d));
  const std::string& t = out.text();
  ASSERT_EQ(t.size(), 3001u * 60);
  for (size_t r = 0; r < 3001; ++r) ASSERT_EQ(t[r * 60 + 59], '\n') << r;
  // Row 2999 holds bytes 47984..47999.
  const size_t r = 2999, b = r * 16;
  std::string want;
  const char* hx = "0123456789abcdef";
  for (size_t c = 0; c < 16; ++c) {
    uint8_t v = d[b + c];
    want += hx[v >> 4];
    want += hx[v & 15];
    if (c & 1) want += ' ';
  }
  EXPECT_EQ(t.substr(r * 60, 40), want);
}

// ---- Layout B ------------------------------------------------------------

TEST(HexRowsB, FullRowOfNonPrintableBytes) {
  auto d = seq(0, 16);
  qx5::Out out;
  qx5::writeOffsetRows(out, view(d));
  EXPECT_EQ(out.text(),
            "Offset\n"
            "0000:  00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F  >................<\n"
            "0010:  " +
                blanks(48) + " >" + blanks(16) + "<\n\n\n");
}

TEST(HexRowsB, NoBytesGivesOneEmptyRow) {
  qx5::Out out;
  qx5::writeOffsetRows(out, Bytes());
  EXPECT_EQ(out.text(), "Offset\n0000:  " + blanks(48) + " >" + blanks(16) + "<\n\n\n");
}

TEST(HexRowsB, FifteenBytesCompleteTheRowWithOneBlankCell) {
  auto d = seq('a', 15);
  qx5::Out out;
  qx5::writeOffsetRows(out, view(d));
  EXPECT_EQ(out.text(),
            "Offset\n0000:  61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F " + blanks(3) + " >abcdefghijklmno <\n\n\n");
}

TEST(HexRowsB, SecondRowOffsetAndBlankIsPrintable) {
  std::vector<uint8_t> d(18, 0x20);
  d[16] = 0x7F;
  d[17] = 'Z';
  qx5::Out out;
  qx5::writeOffsetRows(out, view(d));
  std::string row1 = "0000:  ";
  for (int k = 0; k < 16; ++k) row1 += "20 ";
  row1 += " >" + blanks(16) + "<\n";
  EXPECT_EQ(out.text(), "Offset\n" + row1 + "0010:  7F 5A " + blanks(14 * 3) + " >.Z" + blanks(14) + "<\n\n\n");
}

// ---- Layout C ------------------------------------------------------------

TEST(HexRowsC, FullRowWithOneOffsetColumn) {
  auto d = seq('A', 16);
  qx5::Out out;
  int n = qx5::hexDumpLine(out, view(d), 16, 0, -1);
  const std::string line = "  000       *4142 4344 4546 4748 494A 4B4C 4D4E 4F50*   *ABCDEFGHIJKLMNOP* \n";
  EXPECT_EQ(out.text(), line);
  EXPECT_EQ(n, static_cast<int>(line.size()));
}

TEST(HexRowsC, FiveBytesWithoutOffsets) {
  auto d = seq(0, 5);
  qx5::Out out;
  qx5::hexDumpLine(out, view(d), 5, -1, -1);
  std::string hex = "*0001 0203 04*";
  EXPECT_EQ(out.text(), hex + blanks(43 - hex.size()) + " *" + ".....*" + blanks(12) + "\n");
}

TEST(HexRowsC, OnlyLettersAndDigitsAreShown) {
  std::vector<uint8_t> d = {'a', 'Z', '0', '9', ' ', '-', 0x7F, 0xC1};
  qx5::Out out;
  qx5::hexDumpLine(out, view(d), 8, -1, -1);
  std::string hex = "*615A 3039 202D 7FC1*";
  EXPECT_EQ(out.text(), hex + blanks(43 - hex.size()) + " *" + "aZ09....*" + blanks(9) + "\n");
}

TEST(HexRowsC, EmptyRowKeepsThePrefixStar) {
  auto d = seq(0, 4);
  qx5::Out out;
  qx5::hexDumpLine(out, view(d), 4, 16, -1);  // the row starts past the end
  EXPECT_EQ(out.text(), "  010       *" + blanks(42) + " **" + blanks(17) + "\n");
}

TEST(HexRowsC, LengthBeyondTheViewIsClipped) {
  auto d = seq('A', 3);
  qx5::Out out;
  qx5::hexDumpLine(out, view(d), 1000, -1, -1);
  std::string hex = "*4142 43*";
  EXPECT_EQ(out.text(), hex + blanks(43 - hex.size()) + " *ABC*" + blanks(14) + "\n");
}

TEST(HexRowsC, WideOffsetsAreWrittenWhole) {
  std::vector<uint8_t> d(0x100010 + 2, 'k');
  qx5::Out out;
  qx5::hexDumpLine(out, view(d), static_cast<int32_t>(d.size()), 0x100010, 0xABCDEF);
  std::string hex = "  100010  ABCDEF  *6B6B*";
  EXPECT_EQ(out.text(), hex + blanks(55 - hex.size()) + " *kk*" + blanks(15) + "\n");
}

std::string rowC(const std::string& prefix, const std::vector<uint8_t>& d, size_t start, size_t end, int width) {
  const char* hx = "0123456789ABCDEF";
  std::string hex = prefix, text;
  for (size_t i = start; i < end; i += 2) {
    hex += hx[d[i] >> 4];
    hex += hx[d[i] & 15];
    if (i + 1 < end) {
      hex += hx[d[i + 1] >> 4];
      hex += hx[d[i + 1] & 15];
    }
    hex += ' ';
  }
  hex.back() = '*';
  for (size_t i = start; i < end; ++i) text += '.';
  text += '*';
  return hex + blanks(static_cast<size_t>(width) - hex.size()) + " *" + text + blanks(18 - text.size()) + "\n";
}

TEST(HexRowsC, BlockOfFortyEightBytesHasThreeHeadRows) {
  std::vector<uint8_t> d(48, 0x01);
  qx5::Out out;
  EXPECT_EQ(qx5::hexDumpBlock(out, nullptr, view(d), 48), 0);
  EXPECT_EQ(out.text(), "HEX DUMP:\n" + rowC("  000       *", d, 0, 16, 55) + rowC("  010       *", d, 16, 32, 55) +
                            rowC("  020       *", d, 32, 48, 55));
}

TEST(HexRowsC, BlockOfFiftyBytesCountsTheBodyFromTheHead) {
  std::vector<uint8_t> d(50, 0x02);
  qx5::Out out;
  qx5::hexDumpBlock(out, nullptr, view(d), 50);
  EXPECT_EQ(out.text(), "HEX DUMP:\n" + rowC("  000       *", d, 0, 16, 55) + rowC("  010       *", d, 16, 32, 55) +
                            rowC("  020       *", d, 32, 48, 55) + rowC("  030  000  *", d, 48, 50, 55));
}

TEST(HexRowsC, BlockOfTwentyBytes) {
  std::vector<uint8_t> d(20, 0x03);
  qx5::Out out;
  qx5::hexDumpBlock(out, nullptr, view(d), 20);
  EXPECT_EQ(out.text(), "HEX DUMP:\n" + rowC("  000       *", d, 0, 16, 55) + rowC("  010       *", d, 16, 20, 55));
}

TEST(HexRowsC, OffsetHexDumpIndentsEachRow) {
  std::vector<uint8_t> d(20, 0x04);
  qx5::FormatContext ctx;
  ctx.level = 1;
  qx5::Out out;
  int rc = qx5::writeOffsetHexDump(out, ctx, view(d), 20, true);
  std::string row1 = "     000\t" + rowC("*", d, 0, 16, 43);
  std::string row2 = "     010\t" + rowC("*", d, 16, 20, 43);
  EXPECT_EQ(out.text(), row1 + row2);
  EXPECT_EQ(rc, static_cast<int>(row2.size() - 9));
  qx5::Out plain;
  qx5::writeOffsetHexDump(plain, ctx, view(d), 16, false);
  EXPECT_EQ(plain.text(), "        \t" + rowC("*", d, 0, 16, 43));
  qx5::Out none;
  EXPECT_EQ(qx5::writeOffsetHexDump(none, ctx, view(d), 0, true), 0);
  EXPECT_EQ(qx5::writeOffsetHexDump(none, ctx, view(d), -3, true), -3);
  EXPECT_EQ(none.text(), "");
}

// ---- Layout D ------------------------------------------------------------

TEST(HexRowsD, FullRowWithoutIndent) {
  auto d = seq(0, 16);
  qx5::Out out;
  EXPECT_EQ(qx5::printHexRows(out, nullptr, view(d), 16), 0);
  EXPECT_EQ(out.text(), "00010203 04050607 08090A0B 0C0D0E0F    ................\n");
}

TEST(HexRowsD, ShortRowKeepsFiftyFiveColumns) {
  std::vector<uint8_t> d = {'H', 'i', ' ', 0x7F, 0xEE};
  qx5::Out out;
  qx5::printHexRows(out, nullptr, view(d), 5);
  EXPECT_EQ(out.text(), "4869207F EE" + blanks(39 - 11) + "Hi .." + blanks(11) + "\n");
}

TEST(HexRowsD, IndentFromTheContextAtMostTwentySix) {
  std::vector<uint8_t> d = {0xAB};
  qx5::FormatContext ctx;
  ctx.level = 2;
  qx5::Out two;
  qx5::printHexRows(two, &ctx, view(d), 1);
  EXPECT_EQ(two.text(), blanks(6) + "AB" + blanks(37) + "." + blanks(15) + "\n");
  ctx.level = 10;
  qx5::Out ten;
  qx5::printHexRows(ten, &ctx, view(d), 1);
  EXPECT_EQ(ten.text(), blanks(26) + "AB" + blanks(37) + "." + blanks(15) + "\n");
}

TEST(HexRowsD, TwoRowsAndNothingForZeroLength) {
  auto d = seq(0x41, 17);
  qx5::Out out;
  qx5::printHexRows(out, nullptr, view(d), 17);
  EXPECT_EQ(out.text(),
            "41424344 45464748 494A4B4C 4D4E4F50    ABCDEFGHIJKLMNOP\n"
            "51" + blanks(37) + "Q" + blanks(15) + "\n");
  qx5::Out none;
  EXPECT_EQ(qx5::printHexRows(none, nullptr, view(d), 0), 0);
  EXPECT_EQ(qx5::printHexRows(none, nullptr, view(d), -1), 0);
  EXPECT_EQ(none.text(), "");
}

TEST(HexRowsD, LengthBeyondTheViewIsClipped) {
  auto d = seq('0', 2);
  qx5::Out out;
  qx5::printHexRows(out, nullptr, view(d), 64);
  EXPECT_EQ(out.text(), "3031" + blanks(35) + "01" + blanks(14) + "\n");
}

TEST(HexRowsD, BuildHexAsciiLineAndAppendNewline) {
  auto d = seq('a', 20);
  char line[64];
  EXPECT_EQ(qx5::buildHexAsciiLine(line, view(d), 20), 16);
  EXPECT_STREQ(line, "61626364 65666768 696A6B6C 6D6E6F70    abcdefghijklmnop");
  EXPECT_EQ(qx5::buildHexAsciiLine(line, view(d), 2), 2);
  EXPECT_EQ(std::string(line), "6162" + blanks(35) + "ab" + blanks(14));
  EXPECT_EQ(qx5::buildHexAsciiLine(line, view(d), 0), 0);
  EXPECT_EQ(std::string(line), blanks(55));
  EXPECT_EQ(qx5::appendNewline(line), 56);
  EXPECT_EQ(std::string(line), blanks(55) + "\n");
}

}  // namespace

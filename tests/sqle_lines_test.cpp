// Engine-services line style: the line table printer, the byte block, hex
// run, spin-lock, wait-post, latch and time printers and the decoding switch.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/sqle_lines.h"

using qx5::Out;
using qx5::Read;
using qx5test::Data;
using qx5test::view;
using namespace qx5::sqle;

namespace {

std::string blanks(size_t n) { return std::string(n, ' '); }

// Gives the callable a fresh Out and returns what it wrote, so output of one check cannot leak
// into the next.
template <class F>
std::string capture(F&& f) {
  Out out;
  f(out);
  return out.text();
}

TEST(SqleByteBlock, FourBytesFillTheFortyColumnHexArea) {
  Data d(4);
  d.bytes(0, {0x0A, 0x0B, 0x0C, 0x0D});
  // A full row is 16 bytes in pairs, 8 groups of 5 columns, which makes 40. Four bytes fill 10 of
  // them, so 30 blanks follow, then the 3-blank gap and the text part filled out to 16 characters.
  EXPECT_EQ(capture([&](Out& o) { qx5::printByteBlock(o, view(d), 4); }),
            "0a0b 0c0d " + blanks(30) + "   " + "...." + blanks(12) + "\n\n");
}

TEST(SqleByteBlock, ThirtyOneBytesPrintTwoRowsAndTheBlankLine) {
  Data d(31);
  // The letters start again after Z, so byte 26 is A once more and every byte stays printable.
  for (size_t k = 0; k < 31; ++k) d.u8(k, static_cast<uint8_t>('A' + k % 26));
  std::string row1, text1, row2, text2;
  for (size_t k = 0; k < 16; ++k) {
    // Two hex digits and the terminating zero fill the buffer exactly.
    char h[3];
    std::snprintf(h, sizeof h, "%02x", 'A' + static_cast<int>(k % 26));
    row1 += h;
    if (k & 1) row1 += ' ';
    text1 += static_cast<char>('A' + k % 26);
  }
  for (size_t k = 16; k < 31; ++k) {
    char h[3];
    std::snprintf(h, sizeof h, "%02x", 'A' + static_cast<int>(k % 26));
    row2 += h;
    if (k & 1) row2 += ' ';
    text2 += static_cast<char>('A' + k % 26);
  }
  // The 15 bytes of the second row take 30 digits and 7 blanks, 37 columns in all; these three
  // bring the hex area to 40. The text part gets one blank in the same way.
  row2 += "   ";  // the missing 16th column: two blanks and the blank after an odd column
  EXPECT_EQ(capture([&](Out& o) { qx5::printByteBlock(o, view(d), 31); }),
            row1 + "   " + text1 + "\n" + row2 + "   " + text2 + " \n\n");
}

TEST(SqleByteBlock, CountPastTheViewPrintsWhatIsInsideAndTheNotice) {
  Data d(2);
  d.bytes(0, {0x41, 0x00});
  // Six bytes are asked for and two exist. The row is laid out as for two bytes, 5 columns and 35
  // blanks, the zero byte shows as a dot, and the notice follows the closing blank line.
  EXPECT_EQ(capture([&](Out& o) { qx5::printByteBlock(o, view(d), 6); }),
            "4100 " + blanks(35) + "   A." + blanks(14) + "\n\n" + qx5test::outsideNotice("byte block"));
}

TEST(SqleHexRun, BytesInStoredOrderWithoutSeparators) {
  Data d(4);
  d.bytes(0, {0x00, 0xAB, 0x7F, 0x10});
  EXPECT_EQ(capture([&](Out& o) { qx5::printHexRun(o, view(d), 4); }), "00ab7f10\n");
}

TEST(SqleEngineTexts, CaptionThenTheEngineTextOnItsOwnLine) {
  Data d(16);
  // The four words differ so that the output shows how far each printer reads: the spin lock and
  // the latch show the first word, the wait-post the first two. 0x33 and 0x44 must not appear.
  d.u32(0, 0xCAFE0001).u32(4, 0x00000002).u32(8, 0x33).u32(12, 0x44);
  // The engine's texts here show the object's words in hexadecimal.
  EXPECT_EQ(capture([&](Out& o) { qx5::printSpinLockText(o, view(d), "Quiesce Latch"); }),
            "Quiesce Latch\nspinlock(CAFE0001)\n");
  EXPECT_EQ(capture([&](Out& o) { qx5::printWaitPostText(o, view(d), "Deadlock Done"); }),
            "Deadlock Done\nwaitpost(CAFE0001 00000002)\n");
  EXPECT_EQ(capture([&](Out& o) { qx5::printLatchText(o, view(d), "bpcb chain latch"); }),
            "bpcb chain latch\nlatch: latch(CAFE0001)\n");
}

TEST(SqleTimeValue, SecondsAndMicrosecondsSigned) {
  Data d(8);
  // The negative microseconds would print as 4294967291 if the field were read as unsigned.
  d.i32(0, 1700000000).i32(4, -5);
  EXPECT_EQ(capture([&](Out& o) { qx5::printTimeValue(o, view(d), "Last reset time"); }),
            "Last reset time\n     Seconds : 1700000000\nMicroseconds : -5\n\n");
}

TEST(SqleDecodingSwitch, OnlyYOrLowerYDecodes) {
  struct Case {
    const char* text;
    bool on;
  };
  // The switch must be exactly one character: longer texts starting with Y, the empty text and a
  // null pointer all leave decoding off.
  const Case cases[] = {{"Y", true}, {"y", true}, {"N", false}, {"", false}, {"YY", false}, {"Yes", false},
                        {nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    EXPECT_EQ(qx5::decodingEnabled(c.text), c.on);
    // The result is checked inside the callable while its output is captured, so one call covers
    // both the return value and the message.
    std::string said = capture([&](Out& o) { EXPECT_EQ(qx5::checkDecodingSwitch(o, c.text), c.on); });
    EXPECT_EQ(said, c.on ? "" : "  No decoding done.\n  Please use the correct version of QX5FDUMP.\n");
  }
  // The switch of this build decodes.
  EXPECT_EQ(capture([&](Out& o) { EXPECT_TRUE(qx5::checkDecodingSwitch(o)); }), "");
}

// The two tables differ in what they print for an unlisted value: this one falls back to the
// number itself, the mechanism table to a fixed text.
const qx5::CodeName kStateNames[] = {{1, "Database is active"}, {5, "Database is paused"}};
constexpr qx5::NameTable kState{kStateNames, "%d"};
const qx5::CodeName kMechNames[] = {{3, "USERIDPWD"}};
constexpr qx5::NameTable kMech{kMechNames, "<Invalid Value>"};

// One entry for each line form, printed in table order, so a new entry needs its expected text at
// the same position in EachFormPrintsItsLine. Several entries read the same offset on purpose,
// such as 0x1C with and without the 0x prefix and 0x24 signed and unsigned.
constexpr qx5::SqleLine kLines[] = {
    text(0x00, "  Control block ID is : ", 4),
    withTail(ptr(0x04, "  Next : ", "(None)"), "\n"),
    ptr(0x08, "  Heap : ", "(Null)"),
    ptr(0x0C, "  Plain : "),
    named(0x10, "  State : ", kState, Read::U8),
    named(0x11, "  State : ", kState, Read::U8),
    hexAlt8(0x14, "  Alt : "),
    hexAlt8(0x18, "  Alt : "),
    hex0x8(0x1C, "  Flags : "),
    hex8(0x1C, "  Stamp : "),
    trueFalse(0x20, "  server_flag : ", Read::U16),
    trueFalse(0x22, "  other : ", Read::U16),
    dec(0x24, "  coor_node : ", Read::I16),
    dec(0x24, "  index : ", Read::U16),
    withTail(hexUpper(0x26, "  Explicit : ", Read::U8), "\n\n"),
    hexName(0x28, "  SecMec : ", kMech),
    hexName(0x2A, "  SecMec : ", kMech),
    udecName(0x2C, "  AuthType : ", kMech),
    charLine(0x2D, "  Char : "),
    chars(0x2E, "  Stamp : ", 3),
    setMarker(0x31, "  password : ", 4),
    setMarker(0x35, "  password : ", 3),
    orZero(dec(0x38, "  seq : ", Read::U16), "(Null)"),
    dec64(0x3A, "  rows : "),
    udec64(0x3A, "  rows : "),
    heading("SQLE_DBCB -> SQLO_WAITPOST\n"),
    waitPost(0x3A, "Deadlock Done", "    dbQuiesceWaitPost : \n"),
    hexRun(0x3A, "  run : ", 4),
    byteBlock(0x3A, "  block : \n", 2),
    text(0x4A, "  rest : ", qx5::kToRecordEnd),
};
// The fit is checked at compile time. A record of 0x50 bytes holds the table, while one of 0x4A
// bytes, ending where the last entry begins, must be refused.
static_assert(qx5::sqleLinesFit(kLines, 0x50));
static_assert(!qx5::sqleLinesFit(kLines, 0x4A));

TEST(SqleLines, EachFormPrintsItsLine) {
  Data d(0x50);
  d.text(0x00, "DBCBX");                   // 4 characters at most
  d.u32(0x04, 0);                          // zero: "(None)"
  d.u32(0x08, 0);                          // zero: "(Null)"
  d.u32(0x0C, 0);                          // no alternative: the zero value
  d.u8(0x10, 5).u8(0x11, 4);               // a name; a value without one
  d.u32(0x14, 0).u32(0x18, 5);             // "%#8.8x" of 0 and of 5
  d.u32(0x1C, 0xBEEF);
  d.u16(0x20, 0x0100).u16(0x22, 0);        // the whole field decides TRUE
  d.u16(0x24, 0xFFFF);                     // -1 signed, 65535 unsigned
  d.u8(0x26, 0xAB);
  d.u16(0x28, 3).u16(0x2A, 0x11);
  d.u8(0x2C, 3);
  d.u8(0x2D, 0);                           // a zero byte prints as it is
  d.bytes(0x2E, {'1', 0, '2'});
  d.bytes(0x31, {'s', 'e', 'c', 'r'});     // never printed
  d.bytes(0x35, {0, 'x', 'y'});
  d.u16(0x38, 0);
  // Stored low byte first, as FE and then seven FF. The same bytes serve five entries: -2 signed,
  // 18446744073709551614 unsigned, the words FFFFFFFE and FFFFFFFF in the wait-post, feffffff in
  // the hex run and feff in the byte block.
  d.u64(0x3A, 0xFFFFFFFFFFFFFFFEull);
  // Six characters fill 0x4A up to the record end at 0x50, so the last line has no terminating
  // zero to stop at and must stop at the end of the view.
  d.text(0x4A, "tail!!");
  // The Char and Stamp lines contain a zero byte, so their strings are built with explicit
  // lengths, 11 and 14; without them the text would end at the zero. In "1\0002" the octal escape
  // takes three digits, which leaves the 2 as a character of its own.
  EXPECT_EQ(capture([&](Out& o) { qx5::printSqleLines(o, view(d), kLines); }),
            "  Control block ID is : DBCB\n"
            "  Next : (None)\n"
            "  Heap : (Null)\n"
            "  Plain : 00000000\n"
            "  State : Database is paused\n"
            "  State : 4\n"
            "  Alt : 00000000\n"
            "  Alt : 0x00000005\n"
            "  Flags : 0x0000beef\n"
            "  Stamp : 0000beef\n"
            "  server_flag : TRUE\n"
            "  other : FALSE\n"
            "  coor_node : -1\n"
            "  index : 65535\n"
            "  Explicit : AB\n\n"
            "  SecMec : 0003 [USERIDPWD]\n"
            "  SecMec : 0011 [<Invalid Value>]\n"
            "  AuthType : 3 [USERIDPWD]\n" +
                std::string("  Char : \0\n", 11) + std::string("  Stamp : 1\0002\n", 14) +
                "  password : (set)\n"
                "  password : (empty)\n"
                "  seq : (Null)\n"
                "  rows : -2\n"
                "  rows : 18446744073709551614\n"
                "SQLE_DBCB -> SQLO_WAITPOST\n"
                "    dbQuiesceWaitPost : \nDeadlock Done\nwaitpost(FFFFFFFE FFFFFFFF)\n"
                "  run : feffffff\n"
                "  block : \nfeff" +
                blanks(36) + "   .." + blanks(14) + "\n\n" + "  rest : tail!!\n");
}

TEST(SqleLines, ReadsStayInsideAShortView) {
  // Only the first four entries, at 0x00 to 0x0C, lie inside these 16 bytes. The static check does
  // not help here, since the view is shorter than the size it was made for.
  Data d(0x10);
  d.text(0, "ABCDEFGHIJKLMNOP");
  // Every line past the view prints its label and a zero value or an empty
  // part; the byte block and hex run say that their bytes lie outside.
  const std::string text = capture([&](Out& o) { qx5::printSqleLines(o, view(d), kLines); });
  EXPECT_NE(text.find("  Control block ID is : ABCD\n"), std::string::npos);
  EXPECT_NE(text.find("  run : \n" + qx5test::outsideNotice("hex run")), std::string::npos);
  EXPECT_NE(text.find("  block : \n\n" + qx5test::outsideNotice("byte block")), std::string::npos);
  // This entry starts at 0x4A, past the end of the view, so its length to the record end must come
  // out as zero and not as a wrapped-around huge number.
  EXPECT_NE(text.find("  rest : \n"), std::string::npos);
}

}  // namespace

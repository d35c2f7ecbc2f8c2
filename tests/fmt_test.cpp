// The output dialect: every conversion the formatters use, rendered as the
// C library renders it, except "%p" (eight upper-case digits of a 32-bit
// stored pointer) and "%I64" (64-bit integers).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engn/sqt/fmt.h"
#include "engn/sqt/out.h"

using qx5::snfmt;
using qx5::strfmt;

namespace {

// Compares the text that strfmt, snfmt and Out::printf produce with literal expected strings. The
// integer tests call strfmt while a table of IntCase rows is being initialised, then walk the
// table; the other tests compare call by call. strfmt returns the whole text, while snfmt writes
// into a caller's buffer and returns a length, so its tests look at both the number and the bytes
// left behind. The last test sends text through an Out stream and reads back what two calls
// accumulated. The tests share no state and can run in any order.
TEST(FmtPointer, EightUpperCaseDigits) {
  EXPECT_EQ(strfmt("%p", uint32_t{0x1a2b3c}), "001A2B3C");
  EXPECT_EQ(strfmt("%p", uint32_t{0xDEADBEEF}), "DEADBEEF");
  EXPECT_EQ(strfmt("%p", uint32_t{0}), "00000000");
  EXPECT_EQ(strfmt("Address:%p, Size:x%X", uint32_t{0x70}, 16u), "Address:00000070, Size:x10");
}

// The eight digits are made first and then padded as one block, so width 16 adds eight blanks, on
// the right with '-' and on the left without it.
TEST(FmtPointer, WidthPadsTheEightDigits) {
  EXPECT_EQ(strfmt("[%-16p]", uint32_t{0xAB}), "[000000AB        ]");
  EXPECT_EQ(strfmt("[%16p]", uint32_t{0xAB}), "[        000000AB]");
  // A zero flag does not turn the padding into digits.
  EXPECT_EQ(strfmt("[%012p]", uint32_t{1}), "[    00000001]");
  // A width below eight cuts nothing off the digits.
  EXPECT_EQ(strfmt("[%4p]", uint32_t{1}), "[00000001]");
}

TEST(Fmt64, I64Conversions) {
  // The top bit is set, so the same bits read as signed give 18364758544493064720 - 2^64 =
  // -81985529216486896, the value expected from %I64d below.
  const uint64_t big = 0xFEDCBA9876543210ull;
  EXPECT_EQ(strfmt("%I64u", big), "18364758544493064720");
  EXPECT_EQ(strfmt("%I64d", int64_t{-5}), "-5");
  EXPECT_EQ(strfmt("%I64d", static_cast<int64_t>(big)), "-81985529216486896");
  // The magnitude 9223372036854775808 does not fit in int64_t, so negating the value as a signed
  // number before taking its digits would overflow.
  EXPECT_EQ(strfmt("%I64d", INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(strfmt("%I64X", big), "FEDCBA9876543210");
  EXPECT_EQ(strfmt("%I64x", big), "fedcba9876543210");
  EXPECT_EQ(strfmt("x%016I64X", uint64_t{0xABC}), "x0000000000000ABC");
  EXPECT_EQ(strfmt("%I64u", uint64_t{0}), "0");
  EXPECT_EQ(strfmt("%llu %lld", uint64_t{7}, int64_t{-7}), "7 -7");
}

// The result is held as a std::string, so comparing it with the literal in want compares
// characters, not addresses.
struct IntCase {
  std::string got;
  const char* want;
};

// An argument is widened to int first and narrowed by hh or h afterwards. That is why int16_t{-1}
// under %x prints eight f's, uint16_t{65535} under %d stays positive, and the same 16 bits under
// %hd become -1.
TEST(FmtInt, LengthModifiersAndPromotions) {
  const IntCase cases[] = {
      {strfmt("%02hhx", uint8_t{0x0A}), "0a"},
      {strfmt("%02hhx", uint8_t{0xFF}), "ff"},
      {strfmt("%02hhx", 0x1FF), "ff"},  // hh keeps the low byte
      {strfmt("%hd", uint16_t{0xFFFF}), "-1"},
      {strfmt("%hd", int16_t{-300}), "-300"},
      {strfmt("%hu", uint16_t{0xFFFF}), "65535"},
      {strfmt("%hu", -1), "65535"},
      {strfmt("%d", uint16_t{65535}), "65535"},
      {strfmt("%d", uint16_t{0}), "0"},
      {strfmt("%d", uint8_t{200}), "200"},
      {strfmt("%d", int8_t{-2}), "-2"},
      {strfmt("%d", uint32_t{0xFFFFFFFF}), "-1"},
      {strfmt("%d", uint32_t{0x80000000}), "-2147483648"},
      {strfmt("%u", uint32_t{0xFFFFFFFF}), "4294967295"},
      {strfmt("%u", -1), "4294967295"},
      {strfmt("%x", -1), "ffffffff"},
      {strfmt("%X", -2), "FFFFFFFE"},
      {strfmt("%x", int16_t{-1}), "ffffffff"},
      {strfmt("%o", 8u), "10"},
      {strfmt("%i", 42), "42"},
      {strfmt("%ld", -3), "-3"},
      {strfmt("%lu", 3u), "3"},
  };
  // EXPECT_EQ does not stop at a mismatch, so one run reports all the rows that differ.
  for (const IntCase& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(FmtInt, WidthsAndFlags) {
  const IntCase cases[] = {
      {strfmt("[%5d]", 42), "[   42]"},
      {strfmt("[%-5d]", 42), "[42   ]"},
      {strfmt("[%05d]", 42), "[00042]"},
      {strfmt("[%05d]", -42), "[-0042]"},
      {strfmt("[%-05d]", 42), "[42   ]"},
      {strfmt("[%+d]", 5), "[+5]"},
      {strfmt("[% d]", 5), "[ 5]"},
      {strfmt("[%+d]", -5), "[-5]"},
      {strfmt("[%#x]", 255), "[0xff]"},
      {strfmt("[%#X]", 255), "[0XFF]"},
      {strfmt("[%#x]", 0), "[0]"},
      {strfmt("[%#o]", 8), "[010]"},
      {strfmt("[%.3d]", 7), "[007]"},
      {strfmt("[%5.3d]", 7), "[  007]"},
      {strfmt("[%05.3d]", 7), "[  007]"},  // a precision turns off zero padding
      {strfmt("[%.0d]", 0), "[]"},
      {strfmt("[%*d]", 4, 1), "[   1]"},
      {strfmt("[%*d]", -4, 1), "[1   ]"},
      {strfmt("[%.*d]", 3, 1), "[001]"},
      {strfmt("x%04X", 0x1A), "x001A"},
      {strfmt("x%04X", 0x12345), "x12345"},  // the width is a minimum
      {strfmt("x%08X", 0xBEEFu), "x0000BEEF"},
      {strfmt("%2.2X", 5), "05"},
      {strfmt("%2.2X", 0xABC), "ABC"},
      {strfmt("[%-3.3X]", 0x10), "[010]"},
      {strfmt("[%-3.3X]", 0x1), "[001]"},
      {strfmt("[%-3.3X]", 0x1000), "[1000]"},
      {strfmt("[%-6.3X]", 0x1), "[001   ]"},
  };
  for (const IntCase& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(FmtChar, CharAndPercent) {
  EXPECT_EQ(strfmt("%c", 'A'), "A");
  EXPECT_EQ(strfmt("%c", 0x44), "D");
  EXPECT_EQ(strfmt("[%3c]", 'z'), "[  z]");
  EXPECT_EQ(strfmt("[%-3c]", 'z'), "[z  ]");
  EXPECT_EQ(strfmt("100%%"), "100%");
  // %% consumes no argument, so the 2 still reaches the second %d.
  EXPECT_EQ(strfmt("%d%%%d", 1, 2), "1%2");
  EXPECT_EQ(strfmt("%%d"), "%d");
}

TEST(FmtText, WidthsAndPrecision) {
  EXPECT_EQ(strfmt("[%s]", "abc"), "[abc]");
  EXPECT_EQ(strfmt("[%5s]", "abc"), "[  abc]");
  EXPECT_EQ(strfmt("[%-5s]", "abc"), "[abc  ]");
  EXPECT_EQ(strfmt("[%.2s]", "abc"), "[ab]");
  // The name has 11 characters, so 19 blanks fill the 30 columns. The next two checks take the
  // edge: 30 characters get no blank and 33 are not cut.
  EXPECT_EQ(strfmt("[%-30s]", "SQLB_FIX_CB"), "[SQLB_FIX_CB                   ]");
  const std::string exact30(30, 'n');
  EXPECT_EQ(strfmt("[%-30s]", exact30.c_str()), "[" + exact30 + "]");
  const std::string longer(33, 'm');
  EXPECT_EQ(strfmt("[%-30s]", longer.c_str()), "[" + longer + "]");
  // The view covers two characters of a longer literal; its size ends the text, not the NUL
  // further on.
  EXPECT_EQ(strfmt("[%s]", std::string_view("view", 2)), "[vi]");
  EXPECT_EQ(strfmt("[%-4s]", std::string_view("ab")), "[ab  ]");
  char arr[8] = "array";
  EXPECT_EQ(strfmt("%s", arr), "array");
}

// A default-made view has a null data pointer and size 0. It has to act like empty text, and a
// width still pads it.
TEST(FmtText, EmptyAndNullViewsPrintNothing) {
  EXPECT_EQ(strfmt("[%s]", std::string_view()), "[]");
  EXPECT_EQ(strfmt("[%3s]", std::string_view()), "[   ]");
  EXPECT_EQ(strfmt("[%s]", ""), "[]");
}

TEST(FmtText, PrecisionNeverReadsPast) {
  // No NUL inside the precision: exactly that many characters are read
  // (a sanitizer build would flag a read of the byte after them).
  const char bytes[4] = {'W', 'X', 'Y', 'Z'};
  // The cast turns the array into a plain pointer, so no array size reaches the formatter and the
  // precision alone bounds the read.
  EXPECT_EQ(strfmt("%.*s", 4, static_cast<const char*>(bytes)), "WXYZ");
  EXPECT_EQ(strfmt("%.*s", 2, static_cast<const char*>(bytes)), "WX");
  EXPECT_EQ(strfmt("%.3s", static_cast<const char*>(bytes)), "WXY");
  // A NUL inside the precision ends the text.
  const char withNul[4] = {'a', '\0', 'b', 'c'};
  EXPECT_EQ(strfmt("[%.*s]", 4, static_cast<const char*>(withNul)), "[a]");
  // A view's own length and the precision: the smaller wins.
  EXPECT_EQ(strfmt("%.*s", 16, std::string_view("short")), "short");
  EXPECT_EQ(strfmt("%.*s", 2, std::string_view("short")), "sh");
  EXPECT_EQ(strfmt("[%.*s]", 0, "abc"), "[]");
  EXPECT_EQ(strfmt("[%.*s]", -1, "abc"), "[abc]");  // a negative precision counts as none
}

// %g has six significant digits by default and turns to the exponent form when the decimal
// exponent is below -4 or at least 6. So 0.0001 (-4) and 100000 (5) stay plain, 1e7 does not, and
// trailing zeros are dropped.
TEST(FmtFloat, FixedScientificGeneral) {
  EXPECT_EQ(strfmt("%f", 1.5), "1.500000");
  EXPECT_EQ(strfmt("%.2f", 3.14159), "3.14");
  EXPECT_EQ(strfmt("[%8.3f]", -2.5), "[  -2.500]");
  EXPECT_EQ(strfmt("%e", 12345.0), "1.234500e+04");
  EXPECT_EQ(strfmt("%g", 0.0001), "0.0001");
  EXPECT_EQ(strfmt("%g", 100000.0), "100000");
  EXPECT_EQ(strfmt("%g", 1e7), "1e+07");
}

TEST(FmtBuffer, SnfmtCutsAndReportsTheWholeLength) {
  char buf[6];
  // With no size argument the array's own length, 6, is the limit: five characters and the NUL are
  // stored, but the result is the uncut length 8. A result at or above the buffer size therefore
  // means the text was cut.
  EXPECT_EQ(snfmt(buf, "%s", "abcdefgh"), 8);
  EXPECT_STREQ(buf, "abcde");
  EXPECT_EQ(snfmt(buf, "%d", 12), 2);
  EXPECT_STREQ(buf, "12");
  char big[32];
  EXPECT_EQ(snfmt(big, sizeof big, "x%04X|%p", 0x2A, uint32_t{0x1000}), 14);
  EXPECT_STREQ(big, "x002A|00001000");
  // Size 1: only the NUL; size 0: nothing is written at all.
  char one[1] = {'q'};
  EXPECT_EQ(snfmt(one, sizeof one, "%s", "abc"), 3);
  EXPECT_EQ(one[0], '\0');
  char untouched[2] = {'k', 'k'};
  // The length is still computed with size 0, so such a call can measure text.
  EXPECT_EQ(snfmt(untouched, 0, "%s", "abc"), 3);
  EXPECT_EQ(untouched[0], 'k');
  // A cut in the middle of padding.
  char pad[5];
  // Ten padded columns and the bar make 11; the five-byte buffer keeps "ab", two blanks and the
  // NUL.
  EXPECT_EQ(snfmt(pad, "%-10s|", "ab"), 11);
  EXPECT_STREQ(pad, "ab  ");
}

TEST(FmtStream, PrintfIntoMemoryStream) {
  qx5::Out out;
  out.printf("%s%s: Address:%p, Size:x%X, Size:%u\n", "   ", "SQLP_LRH", uint32_t{0x1C0}, 32u, 32u);
  // No newline ends this format, so a value could follow on the same line; the seven-letter name
  // is padded with 23 blanks.
  out.printf("%sx%04X\t%-30s", "      ", 4u, "backlsn");
  EXPECT_EQ(out.text(), "   SQLP_LRH: Address:000001C0, Size:x20, Size:32\n      x0004\tbacklsn                       ");
}

}  // namespace

// Structures described as field tables: every value form once, nesting and
// the level invariant.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "engn/sqt/valuetext.h"
#include "expected_text.h"

namespace {

using namespace qx5;  // NOLINT: the field builders read like a table
using qx5test::Data;

std::string blanks(size_t n) { return std::string(n, ' '); }

using qx5test::field;

constexpr CodeName kCodes[] = {{1, "ONE"}, {2, "TWO"}};
constexpr NameTable kNames{kCodes};
// The second argument is a printf pattern for codes that the table lacks: 9 becomes "Unknown (9)".
// kNames has no such pattern and gives "*INVALID*" instead.
constexpr NameTable kNamesUnknown{kCodes, "Unknown (%d)"};
// The last entry covers two bits that also have entries of their own, so a value with both bits
// set is listed under three names.
constexpr FlagName kFlags[] = {{0x1, "F_ONE"}, {0x2, "F_TWO"}, {0x4, "F_FOUR"}, {0x6, "F_TWO_AND_FOUR"}};

// The descriptor says 8 bytes although the one field covers four; the header prints the
// descriptor's size, not the sum of the fields.
int32_t fmtSub(Out& out, FormatContext& ctx, Bytes data) {
  static constexpr Field kSub[] = {u32(0, "subField")};
  static constexpr StructDesc kDesc1{"SUB", 8, kSub};
  printStruct(out, ctx, data, kDesc1);
  return 0;
}

// A custom printer gets the whole view and the field, and reads at the field's offset itself. It
// also has to end the line, which is why the newline is written here.
void customValue(Out& out, FormatContext&, const Bytes& whole, const Field& f) {
  out.printf("custom:%u\n", whole.u32(f.off));
}

// One image serves all the tests, and some bytes are read in several forms. Bytes not set here
// stay zero, which ends "abc" at 0x6F. Moving a value means changing the offsets in the tables
// below as well.
Data sample() {
  Data d(0x80);
  d.i32(0x00, -5).u32(0x04, 0xFFFFFFFF).u16(0x08, 0xFFFE).u16(0x0A, 0xFFFF).u8(0x0C, 0x80).u8(0x0D, 0xFF);
  d.u64(0x10, static_cast<uint64_t>(-3)).u64(0x18, ~uint64_t{0});
  d.u32(0x20, 0xABC).u32(0x24, 0xABC).u32(0x28, 0).u32(0x2C, 0x1000).u32(0x30, 1).u32(0x34, 0);
  d.bytes(0x38, {0x00, 0x00, 0x12, 0x34, 0xAB, 0xCD});
  d.bytes(0x40, {1, 2, 3, 4, 5, 6, 7, 8});
  d.bytes(0x48, {1, 0, 2, 0, 3, 0, 4, 0, 0x01});
  d.u32(0x54, 0x12345678).u32(0x58, 0xCAFE).u32(0x5C, 0xBEEF);
  d.i32(0x60, 2).i32(0x64, 9).u32(0x68, 0x5).text(0x6C, "abc");
  d.bytes(0x70, {0xDE, 0xAD, 0xBE, 0xEF}).text(0x74, "ABCDEFGH");
  return d;
}

// The values sit at the edges of their widths, so a wrong width or sign shows: 0x80 must give -128
// and 0xFFFE must give -2. Plain hex reads four bytes unless told otherwise; an eight-byte read at
// 0x20 would also pick up the 0xABC at 0x24. hex08 pads to eight digits even for a 16-bit value.
TEST(Fields, EveryNumericForm) {
  static constexpr Field kTable[] = {
      i32(0x00, "i32"),  u32(0x04, "u32"),    i16(0x08, "i16"),     u16(0x0A, "u16"),
      i8(0x0C, "i8"),    u8(0x0D, "u8"),      i64(0x10, "i64"),     u64(0x18, "u64"),
      hex(0x20, "hex"),  hex(0x18, "hex64", Read::U64), hex08(0x24, "hex08"), hex64(0x10, "hex64w"),
      hex08(0x08, "hex08w16", Read::U16),
  };
  Data d = sample();
  FormatContext ctx;
  Out out;
  printFields(out, ctx, Bytes(d.vec().data(), 0x80), kTable);
  EXPECT_EQ(out.text(), field(0, 0x00, "i32", "-5") + field(0, 0x04, "u32", "4294967295") +
                            field(0, 0x08, "i16", "-2") + field(0, 0x0A, "u16", "65535") +
                            field(0, 0x0C, "i8", "-128") + field(0, 0x0D, "u8", "255") +
                            field(0, 0x10, "i64", "-3") + field(0, 0x18, "u64", "18446744073709551615") +
                            field(0, 0x20, "hex", "xABC") + field(0, 0x18, "hex64", "xFFFFFFFFFFFFFFFF") +
                            field(0, 0x24, "hex08", "x00000ABC") + field(0, 0x10, "hex64w", "xFFFFFFFFFFFFFFFD") +
                            field(0, 0x08, "hex08w16", "x0000FFFE"));
}

// lsn and tid read the same six bytes and print them in stored order, as 0000 1234 ABCD. objId is
// different: its four numbers are little-endian 16-bit values, and the ninth byte, 1, gives INX.
TEST(Fields, PointerBoolAndValueTexts) {
  static constexpr Field kTable[] = {
      ptr(0x28, "nullPtr"), ptr(0x2C, "ptr"),   boolean(0x30, "yes"),  boolean(0x34, "no"),
      lsn(0x38, "lsn"),     tid(0x38, "tid"),   lsn8(0x40, "lsn8"),    objId(0x48, "objId"),
      spinLock(0x54, "spin"), latch(0x58, "latch"),
  };
  Data d = sample();
  Bytes b(d.vec().data(), 0x80);
  // The expected lock texts come from the library's own functions, so this checks that the fields
  // pass the right bytes, not the wording. The latch takes eight bytes, 0x58 to 0x5F, although its
  // field names just the start.
  char spin[128], lat[128];
  formatSpinLock(b.sub(0x54, 4), spin);
  formatSlatchCas32(b.sub(0x58, 8), lat);
  FormatContext ctx;
  Out out;
  printFields(out, ctx, b, kTable);
  EXPECT_EQ(out.text(), field(0, 0x28, "nullPtr", "NULL") + field(0, 0x2C, "ptr", "00001000") +
                            field(0, 0x30, "yes", "TRUE (1)") + field(0, 0x34, "no", "FALSE (0)") +
                            field(0, 0x38, "lsn", "0000 1234 ABCD") + field(0, 0x38, "tid", "0000 1234 ABCD") +
                            field(0, 0x40, "lsn8", "0102 0304 0506 0708") +
                            field(0, 0x48, "objId", "{1;2;INX} Par={3;4}") + field(0, 0x54, "spin", spin) +
                            field(0, 0x58, "latch", lat));
}

// enumNum puts the number first and nameNum puts it last. For 9 the pattern of kNamesUnknown
// already holds the number, so nameNum shows it twice: "Unknown (9) (9)".
TEST(Fields, NamedCodesAndFlags) {
  static constexpr Field kTable[] = {
      enumName(0x60, "known", kNames),          enumName(0x64, "unknown", kNames),
      enumName(0x64, "marker", kNamesUnknown),  enumNum(0x60, "enumNum", kNames),
      enumNum(0x64, "enumNumBad", kNames),      nameNum(0x60, "nameNum", kNames),
      nameNum(0x64, "nameNumBad", kNamesUnknown),
      flags(0x68, "flags", kFlags),             flagLines(0x68, kFlags),
      flagBlock(0x68, kFlags),
  };
  Data d = sample();
  // 0x7 replaces the sample's 0x5 so that all four entries of kFlags match, including the one that
  // needs both 0x2 and 0x4.
  d.u32(0x68, 0x7);
  FormatContext ctx;
  ctx.level = 1;
  Out out;
  printFields(out, ctx, Bytes(d.vec().data(), 0x80), kTable);
  const std::string ind = blanks(3);
  // flags prints a value line and then these name lines, while flagLines prints the name lines
  // alone; hence the text appears twice below. flagBlock uses a slightly shorter prefix and closes
  // with an empty line.
  const std::string flagLinesText = ind + "\t  - F_ONE\n" + ind + "\t  - F_TWO\n" + ind + "\t  - F_FOUR\n" + ind +
                                    "\t  - F_TWO_AND_FOUR\n";
  const std::string blockText =
      ind + "\t - F_ONE\n" + ind + "\t - F_TWO\n" + ind + "\t - F_FOUR\n" + ind + "\t - F_TWO_AND_FOUR\n" + "\n";
  EXPECT_EQ(out.text(), field(1, 0x60, "known", "TWO") + field(1, 0x64, "unknown", "*INVALID*") +
                            field(1, 0x64, "marker", "Unknown (9)") + field(1, 0x60, "enumNum", "2 (TWO)") +
                            field(1, 0x64, "enumNumBad", "9 (*INVALID*)") + field(1, 0x60, "nameNum", "TWO (2)") +
                            field(1, 0x64, "nameNumBad", "Unknown (9) (9)") + field(1, 0x68, "flags", "x00000007") +
                            flagLinesText + flagLinesText + blockText);
}

// The set bit has no entry in kFlags, so the value line stands alone with no name lines and no
// marker for the unknown bit.
TEST(Fields, FlagsWithoutAnyNamedBitSet) {
  static constexpr Field kTable[] = {flags(0x68, "flags", kFlags)};
  Data d = sample();
  d.u32(0x68, 0x80000000);
  FormatContext ctx;
  Out out;
  printFields(out, ctx, Bytes(d.vec().data(), 0x80), kTable);
  EXPECT_EQ(out.text(), field(0, 0x68, "flags", "x80000000"));
}

TEST(Fields, TextHexRowsBytesLabelAndCustom) {
  static constexpr Field kTable[] = {
      text(0x6C, "text", 4),           text(0x74, "full", 8),   byteHex(0x70, "bytes", 4),
      hexRows(0x70, "rows", 4),        hexRowsDeeper(0x70, "deeper", 4),
      label(0x78, "label"),            custom(0x2C, "custom", customValue),
  };
  Data d = sample();
  FormatContext ctx;
  ctx.level = 1;
  Out out;
  printFields(out, ctx, Bytes(d.vec().data(), 0x80), kTable);
  // Four bytes give eight digits, and 31 blanks bring the character column to position 39. None of
  // the bytes is printable, so four dots appear, padded to 16 characters. byteHex writes the same
  // bytes in lower case on the field's line.
  const std::string row = "DEADBEEF" + blanks(31) + "...." + blanks(12) + "\n";
  std::string want = field(1, 0x6C, "text", "abc") + field(1, 0x74, "full", "ABCDEFGH") +
                     field(1, 0x70, "bytes", "deadbeef");
  want += field(1, 0x70, "rows", "") + blanks(3) + row;
  // Level 1 indents by three blanks; the deeper form indents its rows by one level more, to six.
  want += field(1, 0x70, "deeper", "") + blanks(6) + row;
  want += field(1, 0x78, "label", "");
  want += field(1, 0x2C, "custom", "custom:4096");
  EXPECT_EQ(out.text(), want);
}

constexpr qx5::Layout kSub{"SUB", 8, fmtSub};

// The field named after must print at the same level as before, which fails if the nested
// formatter leaves the level raised. The record is placed at 0x100 in a larger image, so header
// addresses count from the file: 0x100 + 0x40 = 0x140.
TEST(Fields, NestedStructuresIndentOneLevelDeeperAndRestoreTheLevel) {
  static constexpr Field kTable[] = {
      i32(0x00, "before"),
      nested(0x40, "sub", kSub),
      i32(0x00, "after"),
  };
  Data d = sample();
  std::vector<uint8_t> image(0x200);
  std::copy(d.vec().begin(), d.vec().end(), image.begin() + 0x100);
  Bytes rec(image.data() + 0x100, 0x80, 0x100);  // the record lies at file offset 0x100
  FormatContext ctx;
  Out out;
  static constexpr StructDesc kDesc2{"OUTER", 0x80, kTable};
  printStruct(out, ctx, rec, kDesc2);
  EXPECT_EQ(ctx.level, 0);
  // The nested field line carries no value; the nested header ends it.
  std::string want = "\nOUTER: Address:00000100, Size:x80, Size:128\n";
  want += field(1, 0x00, "before", "-5");
  // The name is padded to 30 columns and the line is left open. The newline that starts the nested
  // header closes it.
  want += "   x0040\tsub" + blanks(27);
  want += "\n   SUB: Address:00000140, Size:x8, Size:8\n";
  want += field(2, 0x00, "subField", "67305985");  // bytes 01 02 03 04
  want += field(1, 0x00, "after", "-5");
  EXPECT_EQ(out.text(), want);
}

// The style belongs to the descriptor, not to the fields. The header shows the descriptor's size
// of 92 although the view is 128 bytes long.
TEST(Fields, ZeroXVariantStyle) {
  static constexpr Field kTable[] = {u16(0x0A, "count")};
  Data d = sample();
  FormatContext ctx;
  Out out;
  static constexpr StructDesc kDesc3{"SQLD_TRAN_CB", 92, kTable, FieldStyle::ZeroX03};
  printStruct(out, ctx, Bytes(d.vec().data(), 0x80), kDesc3);
  EXPECT_EQ(out.text(), qx5test::header(0, "SQLD_TRAN_CB", 0, 92) + qx5test::field0X(1, 0x0A, "count", "65535"));
}

// The number at 0x7E needs four bytes and has two. They hold "YZ", so a partial read would not
// give 0. Text behaves differently and keeps the four characters present. Unlike arrays, single
// fields past the end raise no notice.
TEST(Fields, FieldsPastTheViewReadAsZero) {
  static constexpr Field kTable[] = {u32(0x7E, "straddles"), text(0x7C, "cutText", 8), ptr(0x100, "outside")};
  Data d = sample();
  d.text(0x7C, "WXYZ");
  FormatContext ctx;
  Out out;
  printFields(out, ctx, Bytes(d.vec().data(), 0x80), kTable);
  EXPECT_EQ(out.text(), field(0, 0x7E, "straddles", "0") + field(0, 0x7C, "cutText", "WXYZ") +
                            field(0, 0x100, "outside", "NULL"));
}

// Both calls share one context, so a level left over from the first would indent the second and
// make the texts differ.
TEST(Fields, TwoRecordsInARowBothStartAtLevelZero) {
  static constexpr Field kTable[] = {nested(0x40, "sub", kSub)};
  Data d = sample();
  Out first, second;
  FormatContext ctx;
  static constexpr StructDesc kDesc4{"A", 0x80, kTable};
  printStruct(first, ctx, Bytes(d.vec().data(), 0x80), kDesc4);
  printStruct(second, ctx, Bytes(d.vec().data(), 0x80), kDesc4);
  EXPECT_EQ(first.text(), second.text());
  EXPECT_EQ(ctx.level, 0);
}

}  // namespace

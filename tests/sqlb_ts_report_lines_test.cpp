// Report lines: each value kind read at its offset and handed to the line's
// own format.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "sqb/sqlb_report_lines.h"

namespace {

using namespace qx5::report;
using qx5::ReportLine;

// Prints the first word of whatever bytes it is handed, which reveals where the nested block
// begins: with offset 4 it must show 4294967280, the word stored there.
void printBlock(qx5::Out& out, const qx5::Bytes& b) { out.printf("[block %u]\n", b.u32(0)); }

TEST(ReportLines, EveryValueKindReadsItsOwnWidthAndSign) {
  qx5test::Data d(64);
  // High bits are set so that width and sign show: 0xFFFE is 65534 or -2, and the word at 16 gives
  // -2 only if its upper half is dropped.
  d.u8(0, 0xF1).u16(2, 0xFFFE).u32(4, 0xFFFFFFF0u).u64(8, 0xFFFFFFFF80000001ull).u64(16, 0x00000001FFFFFFFEull);
  d.u32(24, 0x3FC00000u);                                // 1.5f
  d.u64(32, 0x4004000000000000ull);                      // 2.5
  // The eight letters have no NUL of their own within the field, so the limit of 5 in the text
  // line is what cuts them to ABCDE. Byte 49 is 7 to show that any nonzero value counts as true.
  d.text(40, "ABCDEFGH").u8(48, 0).u8(49, 7);
  constexpr ReportLine lines[] = {
      heading("HEAD\n"),
      u8(0, "u8 %d\n"),
      u16(2, "u16 %hu\n"),
      i16(2, "i16 %hd\n"),
      u32(4, "u32 %u\n"),
      i32(4, "i32 %d\n"),
      u32(4, "hex 0x%08x\n"),
      u64(8, "u64 %I64u\n"),
      i64(8, "i64 %I64d\n"),
      fetch64(8, "fetch %I64u\n"),
      low32(16, "low %d\n"),
      f32(24, "f32 %f\n"),
      f64(32, "f64 %f\n"),
      u32AsF64(4, "asf %f\n"),
      text(40, "text %s\n", 5),
      oneZero(49, "one %d\n"),
      oneZero(48, "zero %d\n"),
      tf(49, "tf %c\n"),
      tf(48, "tf %c\n"),
      trueFalse(49, "tf %s\n"),
      upperTrueFalse(48, "TF %s\n"),
      lsn6(0, "lsn6 :"),
      lsn8(0, "lsn8 :"),
      nested(4, "nested:\n", printBlock),
  };
  qx5::Out out;
  qx5::printReportLines(out, qx5test::view(d.vec()), lines);
  // LSN bytes appear in memory order, including the unset byte 1 as 00. Their formats carry no
  // newline, so the printer supplies the space, the digits and the line end.
  EXPECT_EQ(out.text(),
            "HEAD\nu8 241\nu16 65534\ni16 -2\nu32 4294967280\ni32 -16\nhex 0xfffffff0\n"
            "u64 18446744071562067969\ni64 -2147483647\nfetch 18446744071562067969\nlow -2\nf32 1.500000\nf64 2.500000\n"
            "asf 4294967280.000000\ntext ABCDE\none 1\nzero 0\ntf T\ntf F\ntf true\nTF FALSE\n"
            "lsn6 : F100FEFFF0FF\nlsn8 : F100FEFFF0FFFFFF\nnested:\n[block 4294967280]\n");
}

TEST(ReportLines, ValuesPastTheRecordReadAsZero) {
  qx5test::Data d(2);
  d.u16(0, 0xFFFF);
  // A number that does not fit whole reads as 0, so the 4-byte read gives 0 rather than 65535.
  // Text stops at the record's end, and an LSN keeps the two bytes present and fills the rest with
  // zeros.
  constexpr ReportLine lines[] = {u32(0, "%u\n"), u16(0, "%hu\n"), text(1, "[%s]\n", 8), lsn6(0, "L:")};
  qx5::Out out;
  qx5::printReportLines(out, qx5test::view(d.vec()), lines);
  EXPECT_EQ(out.text(), "0\n65535\n[\xFF]\nL: FFFF00000000\n");
}

TEST(ReportLines, LatchTextsComeFromTheEngine) {
  qx5test::Data d(16);
  // Spin lock and latch show the first word only; the wait post also takes the second.
  d.u32(0, 0x11223344).u32(4, 0x55667788);
  constexpr ReportLine lines[] = {spinLock(0, "S %s\n"), latch(0, "L %s\n"), waitPost(0, "W %s\n")};
  qx5::Out out;
  qx5::printReportLines(out, qx5test::view(d.vec()), lines);
  EXPECT_EQ(out.text(), "S spinlock(11223344)\nL latch(11223344)\nW waitpost(11223344 55667788)\n");
}

}  // namespace

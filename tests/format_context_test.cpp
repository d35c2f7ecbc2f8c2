// The format context, the structure header line and both field-line forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engn/sqt/bytes.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace {

using qx5::Bytes;
using qx5::FormatContext;

// Checks the pieces a structure dump is put together from: the context that carries indentation
// and options, the guard that raises its level, and the writers for headers, labels, flags and
// pointers. The level and the indent width in the context decide how many blanks start a header,
// label or flag line. The expected text is built with blanks(), so a wrong count shows up as a
// plain string mismatch. Output goes to an Out object local to the test, and its whole text is
// compared.
std::string blanks(size_t n) { return std::string(n, ' '); }

// The fields first get values other than the expected ones, so a field that the init call left
// alone would fail its check.
TEST(FormatContext, InitWritesTheFourValues) {
  FormatContext ctx;
  ctx.indentWidth = 9;
  ctx.level = 4;
  ctx.showAllEntries = 1;
  ctx.followPointers = 1;
  qx5::initFormatContext(&ctx);
  EXPECT_EQ(ctx.indentWidth, 3);
  EXPECT_EQ(ctx.level, 0);
  EXPECT_EQ(ctx.showAllEntries, 0);
  EXPECT_EQ(ctx.followPointers, 0);
}

TEST(FormatContext, FillBlanks) {
  char buf[8];
  // The 'x' fill makes the NUL visible: without one written at buf[5], the string compare below
  // would run on into the x's.
  std::fill(buf, buf + 8, 'x');
  EXPECT_EQ(qx5::fillBlanks(buf, 5), 5);
  EXPECT_STREQ(buf, "     ");
  EXPECT_EQ(qx5::fillBlanks(buf, 0), 0);
  EXPECT_STREQ(buf, "");
}

// The result is copied out before the guards are destroyed, so the caller sees the raised level:
// starting at 1, it is 2 on the early return and 1 + 1 + 2 = 4 otherwise.
int32_t raiseAndLeaveEarly(FormatContext& ctx, bool early) {
  qx5::LevelUp up(ctx);
  if (early) return ctx.level;
  qx5::LevelUp again(ctx, 2);
  return ctx.level;
}

TEST(FormatContext, LevelUpRestoresOnEveryReturn) {
  FormatContext ctx;
  ctx.level = 1;
  EXPECT_EQ(raiseAndLeaveEarly(ctx, true), 2);
  EXPECT_EQ(ctx.level, 1);
  EXPECT_EQ(raiseAndLeaveEarly(ctx, false), 4);
  EXPECT_EQ(ctx.level, 1);
  // The guard lives inside the try block, so unwinding destroys it before the handler is entered
  // and the level drops from 2 back to 1.
  try {
    qx5::LevelUp up(ctx);
    throw qx5::RunEnd{1};
  } catch (const qx5::RunEnd&) {
  }
  EXPECT_EQ(ctx.level, 1);
}

TEST(FormatContext, IndentIsLevelTimesWidth) {
  FormatContext ctx;
  ctx.level = 2;
  EXPECT_EQ(std::string(qx5::Indent(ctx).c_str()), blanks(6));
  ctx.indentWidth = 4;
  EXPECT_EQ(qx5::Indent(ctx).view(), blanks(8));
  ctx.level = 0;
  EXPECT_EQ(qx5::Indent(ctx).view(), "");
  // A negative number gives no blanks instead of becoming a huge unsigned count.
  EXPECT_EQ(qx5::Indent(-3).view(), "");
  // Deep nesting never overruns the indent buffer.
  ctx.indentWidth = 3;
  ctx.level = 1000;
  // 1000 levels of 3 would ask for 3000 blanks; the count is held at kMaxIndent.
  EXPECT_EQ(qx5::Indent(ctx).view().size(), static_cast<size_t>(qx5::kMaxIndent));
}

TEST(StructHeader, BlankLineNameFileOffsetAndSizes) {
  std::vector<uint8_t> image(0x100);
  // The third argument is the record's offset in the file, which the header prints as its address.
  // A sub-view carries it along: 0x70 + 0x10 gives the 00000080 expected for the nested header.
  Bytes rec(image.data() + 0x70, 0x80, 0x70);
  FormatContext ctx;
  qx5::Out out;
  qx5::writeStructHeader(out, ctx, "SQLB_FIX_CB", rec, 128);
  EXPECT_EQ(out.text(), "\nSQLB_FIX_CB: Address:00000070, Size:x80, Size:128\n");
  ctx.level = 1;
  qx5::Out nested;
  // The view is 4 bytes long, yet the line shows x1C and 28: the size comes from the last
  // argument, not from the view.
  qx5::writeStructHeader(nested, ctx, "SQLB_STMM_BPD: (buff page descriptor)", rec.sub(0x10, 4), 0x1C);
  EXPECT_EQ(nested.text(), "\n   SQLB_STMM_BPD: (buff page descriptor): Address:00000080, Size:x1C, Size:28\n");
}

// The 12-character name is padded to 30 columns with 18 blanks. The two styles differ in the
// prefix and in the least number of digits, four after x and three after 0X.
TEST(FieldLabel, BothStylesAtALevel) {
  FormatContext ctx;
  ctx.level = 1;
  qx5::Out out;
  qx5::writeFieldLabel(out, ctx, 0x1C, "initEmpPages");
  out.write("7\n");
  qx5::writeFieldLabel(out, ctx, 0x1C, "initEmpPages", qx5::FieldStyle::ZeroX03);
  out.write("7\n");
  EXPECT_EQ(out.text(), "   x001C\tinitEmpPages" + blanks(18) + "7\n" + "   0X01C\tinitEmpPages" + blanks(18) + "7\n");
}

// No separator follows the name column, so a name of 30 or more characters touches its value.
TEST(FieldLabel, NameOfThirtyIsFollowedDirectlyAndLongerIsWrittenWhole) {
  FormatContext ctx;
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  const std::string longer = "pageKey.pageID.poolPageNum.and.more";
  qx5::Out out;
  qx5::writeFieldLabel(out, ctx, 0, thirty.c_str());
  out.write("V\n");
  qx5::writeFieldLabel(out, ctx, 4, longer.c_str());
  out.write("W\n");
  EXPECT_EQ(out.text(), "x0000\t" + thirty + "V\n" + "x0004\t" + longer + "W\n");
}

TEST(FieldLabel, WideOffsetsPrintAllDigits) {
  FormatContext ctx;
  qx5::Out out;
  qx5::writeFieldLabel(out, ctx, 0x12345, "f");
  qx5::writeFieldLabel(out, ctx, 0x1234, "g", qx5::FieldStyle::ZeroX03);
  EXPECT_EQ(out.text(), "x12345\tf" + blanks(29) + "0X1234\tg" + blanks(29));
}

// The flag line takes its indent from the context, while writePtrValue gets no context and starts
// directly with the value. Zero is written as NULL, other values as eight digits.
TEST(FieldValue, FlagNameAndPointerForms) {
  FormatContext ctx;
  ctx.level = 2;
  qx5::Out out;
  qx5::writeFlagName(out, ctx, "SQLB_FIX_DIRTY");
  qx5::writePtrValue(out, 0);
  qx5::writePtrValue(out, 0x00ABCDEF);
  EXPECT_EQ(out.text(), blanks(6) + "\t  - SQLB_FIX_DIRTY\n" + "NULL\n" + "00ABCDEF\n");
}

}  // namespace

// The log record header in the field-per-line style.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/logging/logging.h"
#include "route_checks.h"

namespace {

using qx5test::field;
using qx5test::header;

// Builds a 32-byte header. The size is all ones to force the signed reading, and each of the four
// 6-byte fields has its own byte pattern, so a wrong offset shows.
qx5test::Data logRecordHeader() {
  qx5test::Data d(32);
  d.u32(0, 0xFFFFFFFF).u16(4, 0x43).u16(6, 0x1A2B);
  d.bytes(8, {0x00, 0x01, 0x02, 0x03, 0x04, 0x05});
  d.bytes(14, {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5});
  d.bytes(20, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60});
  d.bytes(26, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54});
  return d;
}

// The offset 0x1F0 shows up only in the heading line; field offsets count from the start of the
// record. The fields are printed at level 2 while the caller's level must be back at 1 afterwards.
// The type prints in decimal, so 0x43 becomes 67.
TEST(SqlpLrh, PrintsItsSevenFieldsOneLevelDeeper) {
  const qx5test::Data d = logRecordHeader();
  qx5::Out out;
  qx5::FormatContext ctx;
  ctx.level = 1;
  EXPECT_EQ(qx5::fmt_SQLP_LRH(out, ctx, qx5::Bytes(d.vec().data(), 32, 0x1F0)), 0);
  EXPECT_EQ(ctx.level, 1);
  EXPECT_EQ(out.text(), header(1, "SQLP_LRH", 0x1F0, 32) + field(2, 0, "lrecsize", "-1") + field(2, 4, "lrectype", "67") +
                            field(2, 6, "lrecflags", "x1A2B") + field(2, 8, "backlsn", "0001 0203 0405") +
                            field(2, 14, "thistid", "A0A1 A2A3 A4A5") + field(2, 20, "complsn", "1020 3040 5060") +
                            field(2, 26, "propcomplsn", "FEDC BA98 7654"));
}

TEST(SqlpLrh, RoutesWithItsSize) {
  qx5test::expectRoutesTo("SQLP_LRH", "fmt_SQLP_LRH");
  qx5test::expectRefusesShortRecord("SQLP_LRH", 32);
}

// Two codes can share one name, as 0x4E and 0x52 do. A code without a name becomes four hex digits
// padded with blanks, and the comparison counts those blanks.
TEST(SqlpLrh, TypeNames) {
  struct Case {
    int64_t type;
    const char* text;
  } const cases[] = {
      {0x41, "SQLP_TLOGABORT"}, {0x4E, "SQLP_TLOGNORM"},        {0x52, "SQLP_TLOGNORM"},
      {0x8D, "SQLP_TLOGFORG_FED"}, {0x99, "0x0099               "}, {0xFFFF, "0xFFFF               "},
  };
  for (const Case& c : cases) {
    char buf[40];
    qx5::codeNameText(buf, sizeof buf, qx5::kLogRecordTypes, c.type);
    EXPECT_STREQ(buf, c.text) << c.type;
  }
  // 0x41 is one below the pair, so it pins the lower edge.
  EXPECT_TRUE(qx5::isCompensationType(0x42));
  EXPECT_TRUE(qx5::isCompensationType(0x43));
  EXPECT_FALSE(qx5::isCompensationType(0x41));
}

}  // namespace

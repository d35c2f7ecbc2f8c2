// Fix control block and object descriptors: field lines, nesting levels,
// the fix-state line and the twice-printed object descriptor.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dump_builder.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "route_checks.h"
#include "sqb/sqlb_pd_fmt.h"

namespace {

using qx5::Bytes;
using qx5::FormatContext;
using qx5::Out;

using qx5test::field;
using qx5test::header;
using qx5test::label;

// An object descriptor: pool 3, object 7, an index of a temporary table
// space, parent pool 65535 and object 2.
qx5test::Data objectDesc() {
  // The 68 bytes are a 48-byte head followed by five words of the descriptor's own, so the same
  // data serves the tests of both structures.
  qx5test::Data d(68);
  // The type byte 0x81 is what makes the ID line read INX-TMP, and 0xFFFF must print as 65535, not
  // as -1.
  d.u16(0, 3).u16(2, 7).u16(4, 0xFFFF).u16(6, 2).u8(8, 0x81);
  d.bytes(0x0C, {0x00, 0x00, 0x12, 0x34, 0xAB, 0xCD});  // lifeLSN
  d.bytes(0x12, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06});  // tid
  d.u32(0x18, 0x1234).u32(0x1C, 4000000000u).u32(0x20, 0xABCDEF01).u32(0x24, 0x10);
  d.u32(0x28, 0x80000000).u32(0x2C, 0);
  d.i32(0x30, 4096).i32(0x34, 32).i32(0x38, -1).u32(0x3C, 3000000000u).u32(0x40, 0x0012ABCD);
  return d;
}

// Expected text for the head. Fields stand one level below their header, which is why f is level +
// 1 throughout.
std::string expectedHead(int level, uint32_t addr) {
  const int f = level + 1;
  return header(level, "SQLB_OBJECT_DESC_HEAD", addr, 48) +
         field(f, 0x00, "ObjID", "{3;7;INX-TMP} Par={65535;2}") + field(f, 0x0C, "lifeLSN", "0000 1234 ABCD") +
         field(f, 0x12, "tid", "0102 0304 0506") + field(f, 0x18, "extentAnchor", "x00001234") +
         field(f, 0x1C, "initEmpPages", "4000000000") + field(f, 0x20, "poolPage0", "xABCDEF01") +
         field(f, 0x24, "poolflags", "x00000010") + field(f, 0x28, "objectState", "x80000000") +
         field(f, 0x2C, "lastSMP", "x00000000");
}

// The embedded head sits at offset 0, so it is expected at the same address as the descriptor but
// one level deeper, with its fields two levels below the caller's.
std::string expectedDesc(int level, uint32_t addr) {
  const int f = level + 1;
  return header(level, "SQLB_OBJECT_DESC", addr, 68) + label(f, 0x00, "odHead") + expectedHead(f, addr) +
         field(f, 0x30, "pageSize", "4096") + field(f, 0x34, "extentSize", "32") +
         field(f, 0x38, "bufferPoolID", "-1") + field(f, 0x3C, "partialHash", "3000000000") +
         field(f, 0x40, "bufferPool", "0012ABCD");
}

TEST(SqlbObjectDesc, HeadPrintsEveryFieldInOffsetOrder) {
  qx5test::Data d = objectDesc();
  Out out;
  FormatContext ctx;
  // Only the first 48 of the 68 bytes are passed, so the head formatter has to manage without the
  // words behind it.
  EXPECT_EQ(qx5::fmt_SQLB_OBJECT_DESC_HEAD(out, ctx, Bytes(d.vec().data(), 48, 0x200)), 0);
  EXPECT_EQ(out.text(), expectedHead(0, 0x200));
  EXPECT_EQ(ctx.level, 0);
}

TEST(SqlbObjectDesc, DescNestsItsHeadOneLevelDeeper) {
  qx5test::Data d = objectDesc();
  Out out;
  FormatContext ctx;
  ctx.level = 2;  // as a caller that nests it
  qx5::fmt_SQLB_OBJECT_DESC(out, ctx, Bytes(d.vec().data(), 68, 0x40));
  EXPECT_EQ(out.text(), expectedDesc(2, 0x40));
  // The formatter must restore the level it was given; otherwise whatever the caller prints next
  // would be indented wrongly.
  EXPECT_EQ(ctx.level, 2);
}

TEST(SqlbObjectDesc, NullBufferPoolPrintsNull) {
  qx5test::Data d = objectDesc();
  d.u32(0x40, 0);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLB_OBJECT_DESC(out, ctx, Bytes(d.vec().data(), 68));
  // A zero pointer prints as the word NULL instead of eight zeros. The search covers this one
  // field, as the other tests compare the full text.
  EXPECT_NE(out.text().find(field(1, 0x40, "bufferPool", "NULL")), std::string::npos);
}

// A fix control block with its object descriptor at x0038.
qx5test::Data fixCb(uint32_t buffptr, uint32_t bpdPtr) {
  // The layout adds up exactly: the descriptor takes 68 bytes from 0x38 and ends at 0x7C, where
  // the last word brings the total to 128.
  qx5test::Data d(128);
  d.i32(0x00, 2).i32(0x04, -3).u32(0x08, buffptr).u32(0x0C, bpdPtr).u32(0x10, 0);
  d.u32(0x14, 0xA5).i32(0x18, 1).u32(0x1C, 0xFFFFFFFF).i32(0x20, -7).u32(0x24, 4294967295u);
  d.u32(0x28, 77).u16(0x2C, 0xFFFF).u16(0x2E, 0xFFFF).u8(0x30, 0xFF);
  d.bytes(0x31, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE});  // not printed
  const qx5test::Data od = objectDesc();
  // Copies the descriptor in byte by byte, after the fixed fields and before the last word,
  // overlapping neither.
  for (size_t k = 0; k < od.size(); ++k) d.u8(0x38 + k, od.vec()[k]);
  d.u32(0x7C, 0xDEADBEEF);
  return d;
}

// Expected text of the whole block. The state argument is a bare line between bpdPtr and
// estoreDescriptor, with no offset or field name of its own.
std::string expectedFixCb(uint32_t buffptr, uint32_t bpdPtr, const char* state, uint32_t base) {
  // Formats a pointer the way the report does: eight uppercase hex digits without a prefix, or
  // NULL for zero.
  auto p = [](uint32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "%08X", v);
    return v ? std::string(b) : std::string("NULL");
  };
  // Built once and used twice, since the descriptor is printed both at the top and again in its
  // offset position. Its address is the block's plus 0x38, so 0x1038 for a block at 0x1000.
  const std::string obj = label(1, 0x38, "obj") + expectedDesc(1, base + 0x38);
  return header(0, "SQLB_FIX_CB", base, 128) + obj + field(1, 0x00, "accessMethod", "2") +
         field(1, 0x04, "fixMode", "-3") + field(1, 0x08, "buffptr", p(buffptr)) +
         field(1, 0x0C, "bpdPtr", p(bpdPtr)) + state + "\n" + field(1, 0x10, "estoreDescriptor", "NULL") +
         field(1, 0x14, "unfixFlags", "x000000A5") + field(1, 0x18, "dirtyState", "1") +
         field(1, 0x1C, "fixInfoFlags", "xFFFFFFFF") + field(1, 0x20, "dmDebugHdl", "-7") +
         field(1, 0x24, "objectPageNum", "4294967295") + field(1, 0x28, "pageKey.pageID.poolPageNum", "77") +
         field(1, 0x2C, "pageKey.pageID.poolID", "65535") + field(1, 0x2E, "pageKey.pageID.objectID", "65535") +
         field(1, 0x30, "pageKey.pageID.objectType", "255") + obj + field(1, 0x7C, "glob", "DEADBEEF");
}

// One combination of the two pointers with the state line it must give.
struct FixStateCase {
  uint32_t buffptr, bpdPtr;
  const char* state;
};

class SqlbFixCbState : public testing::TestWithParam<FixStateCase> {};

TEST_P(SqlbFixCbState, PrintsWholeBlockWithItsFixState) {
  const FixStateCase& c = GetParam();
  qx5test::Data d = fixCb(c.buffptr, c.bpdPtr);
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLB_FIX_CB(out, ctx, Bytes(d.vec().data(), 128, 0x1000)), 0);
  EXPECT_EQ(out.text(), expectedFixCb(c.buffptr, c.bpdPtr, c.state, 0x1000));
  EXPECT_EQ(ctx.level, 0);
}

// All four combinations of zero and non-zero pointers. bpdPtr decides first: when it is 0 the page
// is not latched, whatever buffptr holds. With bpdPtr set, buffptr separates latched from merely
// fixed.
INSTANTIATE_TEST_SUITE_P(Cases, SqlbFixCbState,
                         testing::Values(FixStateCase{0, 0, "Page is not latched"},
                                         FixStateCase{0x1000, 0, "Page is not latched"},
                                         FixStateCase{0, 0x2000, "Page is not latched but fixed"},
                                         FixStateCase{0x1000, 0x2000, "Page is latched"}));

TEST(SqlbFixCb, RoutedShortRecordGetsTheNotice) {
  const qx5::Route* r = qx5::findRoute("SQLB_FIX_CB");
  ASSERT_NE(r, nullptr);
  // The route's size has to agree with the structure's own description, because that number is
  // what the short-record check below relies on.
  EXPECT_EQ(r->needSize, qx5::kSQLB_FIX_CB.size);
  qx5test::Data d(100, 0x11);
  Out out;
  FormatContext ctx;
  // The call goes through the route instead of straight to the formatter, since the notice about
  // 100 bytes against 128 is expected from the routed call.
  qx5::callRoute(*r, out, ctx, Bytes(d.vec().data(), 100), 0, "SQLB_FIX_CB", 0);
  EXPECT_EQ(out.text().rfind("*** The record holds 100 bytes; its structure needs 128.", 0), 0u);
  // No header line may appear: a short record gets the notice in place of the report, not ahead of
  // a partial one.
  EXPECT_EQ(out.text().find("SQLB_FIX_CB:"), std::string::npos);
}

TEST(SqlbObjectDesc, RoutedTitlesNeedTheirSizes) {
  qx5test::expectRefusesShortRecord("SQLB_OBJECT_DESC", 68);
  qx5test::expectRefusesShortRecord("SQLB_OBJECT_DESC_HEAD", 48);
}

}  // namespace

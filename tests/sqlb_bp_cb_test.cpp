// Buffer pool control blocks: field lines in their print order, the
// extended-storage report inside the control block, the page descriptor and
// prefetch request at their header's indent, the request's starred rows,
// the container file table rule and the latch debug table.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "dump_builder.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "route_checks.h"
#include "sqb/sqlb_bp.h"
#include "sqb/sqlb_pd_fmt.h"

namespace {

using qx5::Bytes;
using qx5::FormatContext;
using qx5::Out;
using qx5test::field;
using qx5test::header;
using qx5test::label;
using qx5test::view;

// The buffer has room for the eight digits and the terminator. Zero padding keeps leading zeros,
// so 0xABC becomes "00000ABC".
std::string hex8(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%08X", v);
  return b;
}
// Latches and spinlocks are expected under different words with the same eight digits, so a field
// formatted as the wrong kind fails even when its value is right. The tests set only the first
// four bytes of each latch and expect just that word.
std::string latchText(uint32_t w) { return "latch(" + hex8(w) + ")"; }
std::string spinText(uint32_t w) { return "spinlock(" + hex8(w) + ")"; }

// The object descriptor as its own formatter prints it (its layout is
// tested with it); here only where it stands matters.
std::string objDesc(const qx5test::Data& d, uint32_t off, uint32_t base, int level) {
  // The expected text comes from the production formatter itself, so a change in the descriptor's
  // own layout moves both sides together and doesn't break the callers' tests. What stays checked
  // is the place, the indent and the base address. The data must hold at least off + 68 bytes,
  // since the slice is taken by raw pointer.
  Out out;
  FormatContext ctx;
  ctx.level = level;
  // The slice carries base + off, not base, so addresses inside the descriptor continue those of
  // the enclosing record. For the request at base 0x108 the descriptor starts at 0x10C.
  qx5::fmt_SQLB_OBJECT_DESC(out, ctx, Bytes(d.vec().data() + off, 68, base + off));
  return out.text();
}

// Most pointers are set to 0x11110000 plus their own offset, so a read from the wrong place shows
// up in the printed value. A zero pointer must print as NULL. The other values are picked to fix
// signedness: -12 and -1 need a signed read, 3000000000 and 4000000000 an unsigned one, and
// 0x8000000000000001 must come out as 9223372036854775809.
TEST(SqlbGlobals, EveryFieldWithItsForm) {
  qx5test::Data d(1144);
  d.u32(0x00, 0x11110000).u32(0x04, 0).u32(0x08, 0x11110008).i32(0x0C, -12).u32(0x10, 0x11110010);
  d.u32(0x14, 0x11110014).u32(0x18, 0x11110018).i32(0x1C, 4096).i32(0x20, -1).u32(0x24, 0x11110024);
  d.i32(0x28, 77).i32(0x2C, 78).u32(0x30, 0xABC).u32(0x34, 0x11110034).i32(0x38, 4242);
  // A nonzero value here makes the comparison of the whole text fail if a line for this offset
  // ever appears.
  d.i32(0x3C, 999);  // not printed
  d.i32(0x40, -3).u32(0x44, 3000000000u).i32(0x48, 9).u32(0x4C, 4000000000u).u64(0x50, 0x8000000000000001ull);
  d.u32(0x58, 0x11110058).u32(0x5C, 0x1111005C).u32(0x460, 0x11110460).i32(0x464, -2).i32(0x468, 5);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLB_GLOBALS(out, ctx, view(d, 0x300));
  const std::string expected =
      header(0, "SQLB_GLOBALS", 0x300, 1144) + field(1, 0x00, "dbcb", "11110000") + field(1, 0x04, "bpcb", "NULL") +
      field(1, 0x08, "ptbl", "11110008") + field(1, 0x0C, "eduType", "-12") + field(1, 0x10, "agtCB", "11110010") +
      field(1, 0x14, "fileTbl", "11110014") + field(1, 0x18, "qryData", "11110018") +
      field(1, 0x1C, "qryDataSz", "4096") + field(1, 0x20, "qryDataPos", "-1") +
      field(1, 0x24, "contQryData", "11110024") + field(1, 0x28, "contQryDataSz", "77") +
      field(1, 0x2C, "contQryDataPos", "78") + field(1, 0x30, "bglobals_flags", "xABC") +
      field(1, 0x34, "dbmon_cb", "11110034") + field(1, 0x38, "eduId", "4242") +
      field(1, 0x40, "mlatchCurSeg", "-3") + field(1, 0x44, "eduLocalTrace", "3000000000") +
      field(1, 0x48, "mlatchCopyCount", "9") + field(1, 0x4C, "curPfQ", "4000000000") +
      field(1, 0x50, "curRemHateListCounter", "9223372036854775809") + field(1, 0x58, "debugInfo", "11110058") +
      field(1, 0x5C, "pCurRecLsn", "1111005C") + field(1, 0x460, "clnrCB", "11110460") +
      field(1, 0x464, "prefetchPriority", "-2") + field(1, 0x468, "numPFRequestsHeld", "5");
  EXPECT_EQ(out.text(), expected);
  // The fields print one level below the header, so the formatter has to put the caller's level
  // back before it returns.
  EXPECT_EQ(ctx.level, 0);
}

// Builds one full 156-byte record, the last link at 0x98 ending exactly at its end. Only the
// container type varies, so the tests can tell records apart by that line alone. The object
// descriptor lies at offset 0, which is why the first writes go there.
qx5test::Data fileTblRec(int32_t contType) {
  qx5test::Data d(156);
  d.u16(0, 4).u16(2, 9).u8(8, 0);
  d.i32(0x30, 8192);
  d.u32(0x44, 3000000001u).u32(0x48, 0x22220048).u32(0x4C, 17);
  d.bytes(0x50, {0x00, 0x01, 0xA2, 0xB3, 0xC4, 0xD5});
  // The four FF bytes at 0x5C are there to be ignored: the expected line for that offset is the
  // fixed text "UNIX ONLY", whatever is stored.
  d.u32(0x58, 6).bytes(0x5C, {0xFF, 0xFF, 0xFF, 0xFF}).u32(0x68, 0x1F).u32(0x6C, 0x2E);
  // Any nonzero byte counts as true and the byte itself follows in hex: 0x80 is expected as "TRUE
  // (80)", not 128.
  d.u8(0x70, 1).u32(0x74, 0x3D).u8(0x78, 0).u8(0x79, 0x80).u32(0x7C, 12).u32(0x80, 13).i32(0x84, contType);
  d.u32(0x88, 0x22220088).u32(0x8C, 0x2222008C).u32(0x90, 0).u32(0x94, 0x22220094).u32(0x98, 0x22220098);
  return d;
}

// The order of the pieces is the point here: the five links at 0x88 to 0x98 come first, then the
// descriptor at 0, then the rest by rising offset. The base must be the one given to the view,
// because both the header and the nested descriptor depend on it.
std::string expectedFileTblRec(const qx5test::Data& d, uint32_t base, const std::string& contType) {
  return header(0, "SqlbFileTblRec", base, 156) + field(1, 0x88, "hashnext", "22220088") +
         field(1, 0x8C, "hashprev", "2222008C") + field(1, 0x90, "freenext", "NULL") +
         field(1, 0x94, "usednext", "22220094") + field(1, 0x98, "usedprev", "22220098") + label(1, 0x00, "obj") +
         objDesc(d, 0, base, 1) + field(1, 0x44, "version", "3000000001") +
         field(1, 0x48, "versionEntry", "22220048") + field(1, 0x4C, "containerID", "17") +
         field(1, 0x50, "containerLSN", "0001 A2B3 C4D5") + field(1, 0x58, "fileRefreshCounter", "6") +
         field(1, 0x5C, "fileHdl", "UNIX ONLY") + field(1, 0x68, "ossOpenOpts", "x1F") +
         field(1, 0x6C, "bpsOpenOpts", "x2E") + field(1, 0x70, "isOpen", "TRUE (1)") +
         field(1, 0x74, "mmapFlags", "x3D") + field(1, 0x78, "mmapSync", "FALSE (0)") +
         field(1, 0x79, "requireSync", "TRUE (80)") + field(1, 0x7C, "useCount", "12") +
         field(1, 0x80, "fileTblIndex", "13") + field(1, 0x84, "contType", contType);
}

TEST(SqlbFileTblRec, LinksFirstThenOffsetOrderWithTheNestedDescriptor) {
  const qx5test::Data d = fileTblRec(2);
  Out out;
  FormatContext ctx;
  qx5::fmt_SqlbFileTblRec(out, ctx, view(d, 0x80));
  EXPECT_EQ(out.text(), expectedFileTblRec(d, 0x80, "File"));
  EXPECT_EQ(ctx.level, 0);
}

TEST(SqlbFileTblRec, ContainerTypeNames) {
  // Types 3 and 4 are a gap between known names and must fall back to "?-x" and the hex value, as
  // must values outside the range. The fallback treats the number as 32 unsigned bits, so -1 gives
  // "?-xFFFFFFFF".
  const struct {
    int32_t type;
    const char* text;
  } cases[] = {{0, "Path"}, {1, "Disk"}, {2, "File"}, {3, "?-x3"}, {4, "?-x4"},
               {5, "Striped Disk"}, {6, "Striped File"}, {-1, "?-xFFFFFFFF"}, {255, "?-xFF"}};
  for (const auto& c : cases) {
    char buf[32];
    // The return value is the length of the text without its terminator, 4 for "Path" and 12 for
    // "Striped Disk".
    EXPECT_EQ(qx5::fmtEnum_containerType(buf, sizeof buf, c.type), static_cast<int>(std::string(c.text).size()));
    EXPECT_EQ(std::string(buf), c.text) << c.type;
    const qx5test::Data d = fileTblRec(c.type);
    Out out;
    FormatContext ctx;
    qx5::fmt_SqlbFileTblRec(out, ctx, view(d));
    // The name is checked again through the record formatter, this time looking only for its line,
    // as the full record text is compared in the test above.
    EXPECT_NE(out.text().find(field(1, 0x84, "contType", c.text)), std::string::npos) << c.type;
  }
}

// The route, unlike the plain formatter, works from the length: 156 bytes give one record and no
// count line, 312 give a count and two records, and a length that isn't a multiple of 156 gives
// only a message.
TEST(SqlbFileTblRec, RecordLengthDecidesCountLineAndEntries) {
  const qx5test::Data one = fileTblRec(1);
  const qx5::Route* r = qx5::findRoute("SqlbFileTblRec");
  // This has to be an ASSERT, since the pointer is dereferenced in each block below.
  ASSERT_NE(r, nullptr);
  {
    Out out;
    FormatContext ctx;
    qx5::callRoute(*r, out, ctx, view(one, 0x40), 0, "SqlbFileTblRec", 0);
    EXPECT_EQ(out.text(), expectedFileTblRec(one, 0x40, "Disk"));
  }
  {
    qx5test::Data two = fileTblRec(1);
    // The two entries get different container types, so swapping them or printing the first one
    // twice would fail.
    two.append(fileTblRec(6));
    Out out;
    FormatContext ctx;
    qx5::callRoute(*r, out, ctx, view(two, 0x40), 0, "SqlbFileTblRec", 0);
    const qx5test::Data second = fileTblRec(6);
    // The second header must state its own address, 0x40 + 156 = 0xDC, so the base has to advance
    // with each entry.
    EXPECT_EQ(out.text(), "Number of SqlbFileTblRec entry being dumped: 2\n\n" + expectedFileTblRec(one, 0x40, "Disk") +
                              expectedFileTblRec(second, 0x40 + 156, "Striped File"));
  }
  {
    qx5test::Data odd = fileTblRec(1);
    // This case relies on the write one past the last byte growing the data to 157 bytes. No part
    // of the record may be printed then, not even the whole entry at the front.
    odd.u8(156, 0);
    Out out;
    FormatContext ctx;
    qx5::callRoute(*r, out, ctx, view(odd), 0, "SqlbFileTblRec", 0);
    EXPECT_EQ(out.text(), "Data is not formatted because size is not multiple of SqlbFileTblRec size.\n");
  }
}

// Starting at level 1 shows that the indent is relative to the caller: header at 1, fields at 2,
// and 1 again afterwards.
TEST(SqlbBpdsCb, CountPointerAndLatch) {
  qx5test::Data d(24);
  d.u32(0, 4000000000u).u32(4, 0x33330004).u32(8, 0xCAFE0001);
  Out out;
  FormatContext ctx;
  ctx.level = 1;
  qx5::fmt_SQLB_BPDS_CB(out, ctx, view(d, 0x10));
  EXPECT_EQ(out.text(), header(1, "SQLB_BPDS_CB", 0x10, 24) + field(2, 0x00, "numBPDsInVarArray", "4000000000") +
                            field(2, 0x04, "bpdArray", "33330004") + field(2, 0x08, "bpdsCBLatch", latchText(0xCAFE0001)));
  EXPECT_EQ(ctx.level, 1);
}

qx5test::Data estore() {
  qx5test::Data d(40);
  // The 111 at offset 4 has no line in the expected report, so it would show up if that word were
  // printed or taken for a neighbour. The negative numbers check that the values are read as
  // signed.
  d.i32(0, 3).i32(4, 111).i32(8, -65536).i32(24, 12).i32(28, -7).i32(32, 2147483647);
  return d;
}
// Shared by the standalone test and the control block test, so both must yield the same bytes,
// including the two empty lines at the end. It has no offsets and no indent.
const std::string kEstoreReport =
    "ESTORE CONTROL BLOCK\n"
    "--------------------\n\n"
    "Num Estore Segments        : 3\n"
    "Max Estore Block Size      : -65536\n"
    "Count to Stop              : 12\n"
    "Max Steal Weight           : -7\n"
    "Copy Count                 : 2147483647\n"
    "\n\n";

TEST(SqlbEstoreCb, ReportOfLabelsAndValues) {
  const qx5test::Data d = estore();
  Out out;
  // The call takes no FormatContext, so there is no level it could indent by. That is why the
  // report stays at the left margin even inside a nested block.
  qx5::fmt_SQLB_ESTORE_CB(out, view(d));
  EXPECT_EQ(out.text(), kEstoreReport);
}

// Runs at level 2, so the fields stand at level 3 while the embedded report keeps to the margin.
// The text resumes at level 3 with the field at 0x70 right after the report.
TEST(SqlbBpcb, FieldsWithTheEstoreReportUnindented) {
  qx5test::Data d(296);
  // The signature is expected as a plain decimal number: 0x42504342 is 1112556354.
  d.u32(0x00, 0x42504342).bytes(0x04, {1, 2, 3, 4, 5, 6}).u32(0x0C, 0x4444000C).u32(0x10, 0).u32(0x14, 0x44440014);
  d.u32(0x18, 0x80000001).i32(0x1C, -1).i32(0x20, 30).i32(0x24, 2).u32(0x28, 0x44440028).u32(0x2C, 0x4444002C);
  d.u8(0x30, 2).u32(0x34, 0x44440034).u8(0x38, 0).u32(0x3C, 0x4444003C).u32(0x40, 0x44440040).u32(0x44, 0x44440044);
  const qx5test::Data es = estore();
  // The 40 bytes fill 0x48 to 0x6F, so the next write at 0x70 doesn't touch them.
  for (size_t i = 0; i < 40; ++i) d.u8(0x48 + i, es.vec()[i]);
  d.u32(0x70, 0x44440070).i32(0x74, -9).u32(0x78, 0x44440078).u32(0x7C, 0x5A5A0001);
  d.u8(0xB4, 1).bytes(0xB6, {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5}).bytes(0xBC, {0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5});
  // The spinlock word at 0xCA isn't on a four-byte boundary, so its offset can't be rounded up
  // without changing the result.
  d.u32(0xC4, 0x444400C4).u8(0xC8, 0).u32(0xCA, 0x5A5A00CA).u32(0xD0, 0x5A5A00D0).u32(0xE0, 0x5A5A00E0);
  d.u32(0xF0, 0x5A5A00F0).u32(0xF4, 0x444400F4).u32(0xF8, 0x444400F8).u32(0xFC, 0x444400FC).u32(0x100, 0x44440100);
  // The two 64-bit values check sign and width: 0xFFFFFFFFFFFFFFFE must print as -2, and
  // 1099511627776, which is 2 to the 40th, would be lost if only 32 bits were read.
  d.u32(0x104, 64).u64(0x118, 0xFFFFFFFFFFFFFFFEull).u64(0x120, 1099511627776ull);
  Out out;
  FormatContext ctx;
  ctx.level = 2;
  qx5::fmt_SQLB_BPCB(out, ctx, view(d, 0x1000));
  const int f = 3;
  const std::string expected =
      header(2, "SQLB_BPCB", 0x1000, 296) + field(f, 0x00, "signature", "1112556354") +
      field(f, 0x04, "zerolsn", "0102 0304 0506") + field(f, 0x0C, "ptbl", "4444000C") +
      field(f, 0x10, "pExtentInitData", "NULL") + field(f, 0x14, "dummypages", "44440014") +
      field(f, 0x18, "bpcbFlags", "x80000001") + field(f, 0x1C, "ioerr_retry_count", "-1") +
      field(f, 0x20, "ioerr_retry_sleep", "30") + field(f, 0x24, "ioerr_retry_confirm", "2") +
      field(f, 0x28, "pfcb", "44440028") + field(f, 0x2C, "pfLioPorts", "4444002C") +
      field(f, 0x30, "newPageCleaningEnabled", "TRUE (2)") + field(f, 0x34, "globalClnrInfo", "44440034") +
      field(f, 0x38, "debugVRX5FilehandleDefect", "FALSE (0)") + field(f, 0x3C, "cfgRecord", "4444003C") +
      field(f, 0x40, "ondiskBPDefs", "44440040") + field(f, 0x44, "runtimeBPDefs", "44440044") +
      label(f, 0x48, "estoreCB") + "\n" + kEstoreReport + field(f, 0x70, "estoreDescriptors", "44440070") +
      field(f, 0x74, "mlatchAttachedSeg", "-9") + field(f, 0x78, "mlatchPAddr", "44440078") +
      field(f, 0x7C, "estoreLatch", spinText(0x5A5A0001)) + field(f, 0xB4, "trackmod", "TRUE (1)") +
      field(f, 0xB6, "BPSMinLsn", "A0A1 A2A3 A4A5") + field(f, 0xBC, "DPSMinLsn", "B0B1 B2B3 B4B5") +
      field(f, 0xC4, "dcb", "444400C4") + field(f, 0xC8, "BPF_Checked", "FALSE (0)") +
      field(f, 0xCA, "BPF_CheckedLatch", spinText(0x5A5A00CA)) +
      field(f, 0xD0, "reorgWriteLatch", latchText(0x5A5A00D0)) +
      field(f, 0xE0, "preventSuspendLatch", latchText(0x5A5A00E0)) +
      field(f, 0xF0, "preventResumeLatch", spinText(0x5A5A00F0)) + field(f, 0xF4, "pathRenameInfo", "444400F4") +
      field(f, 0xF8, "versionTable", "444400F8") + field(f, 0xFC, "aweInfo", "444400FC") +
      field(f, 0x100, "authIdInfo", "44440100") + field(f, 0x104, "asyncIOMaxFilOp", "64") +
      field(f, 0x118, "reservedSpaceOnDBPath", "-2") + field(f, 0x120, "reservedSpaceOnSysPath", "1099511627776");
  EXPECT_EQ(out.text(), expected);
  EXPECT_EQ(ctx.level, 2);
}

// Two things differ from the blocks above: the fields share the header's level instead of going
// one deeper, and the line for 0x38 comes before the one for 0x30. UFlags is in lower-case hex
// with four digits, and the pin count is four separate bytes with a blank after each, the last
// included.
TEST(SqlbBpd, FieldsAtTheHeadersIndentUFlagsBeforePermanentState) {
  qx5test::Data d(120);
  // Values with the top bit set check unsigned reads of the narrow fields too: the byte 0x82 must
  // print as 130 and the 16-bit 65535 must not turn into -1.
  d.u32(0x00, 4000000000u).u16(0x04, 65535).u16(0x06, 12).u8(0x08, 0x82).u32(0x10, 77).i32(0x14, -5);
  d.u32(0x18, 0x55550018).u32(0x1C, 0).u32(0x20, 0xABCD0020).u8(0x30, 200).u16(0x38, 0x0A0B).u8(0x3A, 3);
  d.u8(0x3B, 4).i32(0x3C, -1).bytes(0x40, {0x00, 0x0F, 0xA0, 0xFF}).u8(0x44, 9).u8(0x45, 1).u8(0x46, 2);
  d.u8(0x47, 255).u32(0x48, 0x55550048).u32(0x4C, 0x5555004C).u32(0x50, 0x55550050);
  d.bytes(0x58, {0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87}).u32(0x60, 0x55550060).u32(0x64, 0x55550064);
  d.u32(0x68, 0x55550068).u32(0x6C, 3000000000u).u32(0x74, 42);
  Out out;
  FormatContext ctx;
  ctx.level = 1;
  qx5::fmt_SQLB_BPD(out, ctx, view(d, 0x2000));
  const int f = 1;
  const std::string expected =
      header(1, "SQLB_BPD: (buff page descriptor)", 0x2000, 120) +
      field(f, 0x00, "pageKey.pageID.poolPageNum", "4000000000") + field(f, 0x04, "pageKey.pageID.poolID", "65535") +
      field(f, 0x06, "pageKey.pageID.objectID", "12") + field(f, 0x08, "pageKey.pageID.objectType", "130") +
      field(f, 0x10, "objectPageNum", "77") + field(f, 0x14, "bucketGroupHashIndex", "-5") +
      field(f, 0x18, "hashnext", "55550018") + field(f, 0x1C, "hashprev", "NULL") +
      field(f, 0x20, "bpdLatch", latchText(0xABCD0020)) + field(f, 0x38, "UFlags", "x0a0b") +
      field(f, 0x30, "permanentState", "200") + field(f, 0x3A, "transientState", "3") +
      field(f, 0x3B, "permanentHateList", "4") + field(f, 0x3C, "fixcount", "-1") +
      field(f, 0x40, "pinCount", "00 0f a0 ff ") + field(f, 0x44, "weight", "9") +
      field(f, 0x45, "onDirtyListType", "1") + field(f, 0x46, "clnrPosCount", "2") +
      field(f, 0x47, "onWhichHateList", "255") + field(f, 0x48, "dirtyprev", "55550048") +
      field(f, 0x4C, "dirtynext", "5555004C") + field(f, 0x50, "bpp", "55550050") +
      field(f, 0x58, "pminlsn", "1021 3243 5465 7687") + field(f, 0x60, "hatenext", "55550060") +
      field(f, 0x64, "hateprev", "55550064") + field(f, 0x68, "blockDesc", "55550068") +
      field(f, 0x6C, "idxType.estoreIdx", "3000000000") + field(f, 0x74, "newbpdidx", "42");
  EXPECT_EQ(out.text(), expected);
  EXPECT_EQ(ctx.level, 1);
}

// One layout C row with one offset column, from its formats: prefix
// "  %-3.3X       *", pairs of bytes as four digits and a blank, the last
// blank a star, padded by "%-55.55s *%-18.18s" with the text column.
std::string rowC(uint32_t pos, const std::vector<uint8_t>& b) {
  char prefix[32];
  // The precision gives the position at least three hex digits, so 16 is "010" and 416 is "1A0".
  std::snprintf(prefix, sizeof prefix, "  %-3.3X       *", pos);
  std::string hex = prefix;
  std::string text;
  for (size_t i = 0; i < b.size(); i += 2) {
    char g[8];
    // An odd last byte forms a group of two digits. The rows built in this file all have 16 bytes,
    // which makes eight groups of four digits.
    if (i + 1 < b.size())
      std::snprintf(g, sizeof g, "%02X%02X ", b[i], b[i + 1]);
    else
      std::snprintf(g, sizeof g, "%02X ", b[i]);
    hex += g;
  }
  // Replaces the blank after the last group, so the star closes the hex column without widening
  // it. A full row has 13 characters of prefix and 40 of groups, 53 in all, and is then padded to
  // 55.
  hex.back() = '*';
  // Only letters and digits are shown as they are; a blank or punctuation also becomes a dot. The
  // bytes are unsigned, which keeps the argument of isalnum in its valid range.
  for (uint8_t c : b) text += std::isalnum(c) ? static_cast<char>(c) : '.';
  text += "*";
  char line[128];
  std::snprintf(line, sizeof line, "%-55.55s *%-18.18s\n", hex.c_str(), text.c_str());
  return line;
}

// Builds a 640-byte request whose info area runs from 0xD0 to the very end, 0xD0 + 432 = 0x280.
// The list pointer at 0x278 therefore lies inside that area and is printed twice, once in the rows
// and once as a field.
qx5test::Data request() {
  qx5test::Data d(640);
  d.i32(0x00, -3);
  d.u16(0x04, 2).u16(0x06, 5).i32(0x34, 4096);
  d.u32(0x48, 3000000000u).u32(0x4C, 0x00A0000B).u32(0x50, 64).i32(0x54, -1).u32(0x58, 0x66660058).u32(0x5C, 0);
  // The pattern runs from 0x30 to 0x7A and repeats every 75 bytes, which is not a multiple of 16,
  // so neighbouring rows differ and a shifted or repeated row is noticed. It holds digits, letters
  // and punctuation, so both cases of the text column occur.
  for (uint32_t i = 0; i < 432; ++i) d.u8(0xD0 + i, static_cast<uint8_t>(0x30 + i % 75));
  // Must come after the loop, which would otherwise overwrite these four bytes.
  d.u32(0x278, 0x6162636B);  // "kcba" in stored order
  return d;
}

std::string expectedRequest(const qx5test::Data& d, uint32_t base, int level) {
  std::string rows;
  // Positions count from the start of the info area, not of the record. From 0 to 416 in steps of
  // 16 gives 27 rows, 432 bytes.
  for (uint32_t pos = 0; pos <= 416; pos += 16) rows += rowC(pos, qx5test::slice(d, 0xD0 + pos, 16));
  // The request's fields stay at the header's level, and only the object descriptor goes one
  // deeper.
  return header(level, "SQLB_pfRequest: (buff page descriptor)", base, 640) + field(level, 0x00, "type", "-3") +
         label(level, 0x04, "obj_desc") + objDesc(d, 4, base, level + 1) +
         field(level, 0x48, "numentries", "3000000000") + field(level, 0x4C, "pfFlags", "x00A0000B") +
         field(level, 0x50, "numPagesTotal", "64") + field(level, 0x54, "priority", "-1") +
         field(level, 0x58, "next", "66660058") + field(level, 0x5C, "prev", "NULL") + label(level, 0xD0, "info") +
         "\n" + rows + field(level, 0x278, "listPointer", "6162636B");
}

TEST(SqlbPfRequest, FieldsAtHeaderIndentDescriptorDeeperAndTwentySevenRows) {
  const qx5test::Data d = request();
  Out out;
  FormatContext ctx;
  ctx.level = 2;
  qx5::fmt_SQLB_pfRequest(out, ctx, view(d, 0x400));
  EXPECT_EQ(out.text(), expectedRequest(d, 0x400, 2));
  EXPECT_EQ(ctx.level, 2);
  // The last row holds the list pointer's four bytes as well.
  EXPECT_NE(out.text().find(rowC(416, qx5test::slice(d, 0xD0 + 416, 16))), std::string::npos);
  // The rows show bytes in stored order, so the pointer appears as 6B63 6261 there but as 6162636B
  // on its own line. It sits at position 0x278 - 0xD0 = 424, in the second half of the last row,
  // so a blank and not the closing star follows it.
  EXPECT_NE(out.text().find("6B63 6261 "), std::string::npos);
}

TEST(SqlbPdPfRequest, ElementNumberThenTheRequestAtEight) {
  qx5test::Data d(8);
  // The element number is unsigned. The second word is all ones and has no expected line, so
  // printing it would break the comparison.
  d.u32(0, 4000000007u).u32(4, 0xFFFFFFFF);
  d.append(request());
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLB_PD_pfRequest(out, ctx, view(d, 0x100));
  // The request begins after the two words, so its header must give 0x100 + 8 = 0x108 while its
  // level stays the caller's.
  EXPECT_EQ(out.text(), "Freelist Element Number 4000000007:\n" + expectedRequest(request(), 0x108, 0));
  EXPECT_EQ(ctx.level, 0);
}

// The table has 1024 entries of 36 bytes, 36864 in all. The first and last are filled and the rest
// left zero, which shows that unused entries are not skipped and that the loop reaches the end.
TEST(SqlbLatchDebug, HeadingAndEveryEntryUsedOrNot) {
  qx5test::Data d(36864);
  d.u32(0, 1).u32(4, 0x1B).u32(8, 0x7FFE1234).i32(12, 345).text(16, "sqlbfix.C");
  // The name has 20 characters and fills its space from 16 to 36 with no terminator. The formatter
  // has to stop at that width, since in this last entry the next byte is already outside the
  // table.
  d.u32(36 * 1023, 0xFFFFFFFF).u32(36 * 1023 + 4, 2).i32(36 * 1023 + 12, -1).text(36 * 1023 + 16, "ABCDEFGHIJKLMNOPQRST");
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLB_LATCH_DEBUG(out, ctx, view(d));
  std::string expected = "Num  Used  Type   LatchAddr  Line  File\n";
  expected += "[  0] Used: 00000001 Type: 0x0000001b LatchAddr: 0x7ffe1234 Line: 345 File: sqlbfix.C\n";
  for (int i = 1; i < 1023; ++i) {
    char b[128];
    // The index is padded to three places, so 1 prints as "[  1]", while 1023 simply takes four.
    // An empty name still leaves the blank after "File:".
    std::snprintf(b, sizeof b, "[%3d] Used: 00000000 Type: 0x00000000 LatchAddr: 0x00000000 Line: 0 File: \n", i);
    expected += b;
  }
  expected += "[1023] Used: ffffffff Type: 0x00000002 LatchAddr: 0x00000000 Line: -1 File: ABCDEFGHIJKLMNOPQRST\n";
  EXPECT_EQ(out.text(), expected);
}

// Ties each title to its formatter and to the length below which a record is refused. The sizes
// have to follow the layouts used above; the 648 is the 8 leading bytes plus the 640 of the
// request.
TEST(SqlbControlBlocks, RoutesStateTheirSizes) {
  const struct {
    const char* title;
    const char* target;
    uint32_t need;
  } routes[] = {
      {"SQLB_LATCH_DEBUG", "fmt_SQLB_LATCH_DEBUG", 36864}, {"SQLB_GLOBALS", "fmt_SQLB_GLOBALS", 1144},
      {"SQLB_BPDS_CB", "fmt_SQLB_BPDS_CB", 24},           {"SQLB_BPCB", "fmt_SQLB_BPCB", 296},
      {"SQLB_ESTORE_CB", "fmt_SQLB_ESTORE_CB", 40},       {"SQLB_BPD", "fmt_SQLB_BPD", 120},
      {"SQLB_PD_pfRequest", "fmt_SQLB_PD_pfRequest", 648}, {"SQLB_pfRequest", "fmt_SQLB_pfRequest", 640},
  };
  for (const auto& r : routes) {
    qx5test::expectRoutesTo(r.title, r.target);
    qx5test::expectRefusesShortRecord(r.title, r.need);
  }
  // Kept out of the table because this route accepts several records and judges the length by
  // multiples of 156, which has its own test above.
  qx5test::expectRoutesTo("SqlbFileTblRec", "fmt_SqlbFileTblRec");
}

}  // namespace

// Table-level blocks: the CSL block with its parameters and counters, the
// long field and LOB block with its conditional parts, the debug block and
// the column information array.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqld_table_blocks.h"
#include "platform/engine.h"
#include "route_checks.h"

namespace {

using qx5::Bytes;
using qx5::FormatContext;
using qx5::Out;

using qx5test::field;
using qx5test::field0X;
using qx5test::header;
using qx5test::indent;
using qx5test::label;
using qx5test::rowD;
using qx5test::slice;
using qx5test::view;

// The names of the field lines at one level, in print order.
std::vector<std::string> labelsAt(const std::string& text, int level) {
  // A field line at the wanted level is the indent, a five-character offset such as x0040, a tab
  // and the padded name. Lines of another form or another level are passed over, so the result
  // shows print order and nesting at once.
  std::vector<std::string> names;
  const std::string ind = indent(level);
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    // Text that ends without a newline still yields its last line; the step past the end at the
    // foot of the loop then stops the search.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    // A deeper field line begins with the same indent but has a further blank where the x should
    // stand, so it drops out. A flag name line has its tab right after the indent, not five
    // characters on. The length test comes before the index into the line, which keeps that index
    // inside short lines.
    if (line.compare(0, ind.size(), ind) == 0 && line.size() > ind.size() + 6 &&
        (line[ind.size()] == 'x' || line[ind.size()] == '0') && line.find('\t') == ind.size() + 5) {
      // Drops the indent, the offset and the tab, then cuts at the first blank of the name's
      // padding. A name with no blank after it is taken whole, because find then gives npos.
      std::string rest = line.substr(ind.size() + 6);
      names.push_back(rest.substr(0, rest.find(' ')));
    }
    at = end + 1;
  }
  return names;
}

// ---- CSL block --------------------------------------------------------------

TEST(SqldCsl, ObjParmAndMonitorCounters) {
  // The structure is three 4-byte words; the -2 in the middle one fails the test if the words are
  // ever printed unsigned.
  qx5test::Data p(12);
  p.i32(0, 64).i32(4, -2).i32(8, 1000);
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLDCSL_OBJPARM(out, ctx, view(p, 0x10)), 0);
  EXPECT_EQ(out.text(), header(0, "SQLDCSL_OBJPARM", 0x10, 12) + field(1, 0, "chunkSize", "64") +
                            field(1, 4, "numDataPerFscm", "-2") + field(1, 8, "numFscmPerHlsm", "1000"));

  // 68 bytes are 17 counters of 4 bytes, which is where the label count at the end of this test
  // comes from.
  qx5test::Data m(68);
  // Sets the first and the last counter, since 16 * 4 = 64. Counters are printed as their bytes in
  // memory order, not as numbers: 1 becomes 01000000 and 0xA1B2C3D4 becomes d4c3b2a1.
  m.u32(0, 1).u32(64, 0xA1B2C3D4);
  Out mon;
  qx5::fmt_SQLD_MONITOR_CSL(mon, ctx, view(m));
  const std::string& t = mon.text();
  // rfind with start position 0 can match at the very beginning and nowhere else, so a result of 0
  // means that the text starts with this piece.
  EXPECT_EQ(t.rfind(header(0, "SQLD_MONITOR_CSL", 0, 68) + field(1, 0, "monCslHlsmUpdates", "01000000") +
                        field(1, 4, "monCslFscmUpdates", "00000000"),
                    0),
            0u);
  const std::string last = field(1, 0x40, "monCslPgLatchConflict", "d4c3b2a1");
  EXPECT_EQ(t.substr(t.size() - last.size()), last);
  EXPECT_EQ(labelsAt(t, 1).size(), 17u);
}

// Builds the 248-byte CSL block that the tests below share. The nested parts sit at 0 (68 bytes),
// 92 (12 bytes) and 180 (68 bytes), the last one ending exactly at 248. Bytes not set here stay
// zero. A changed value must also be changed in the expected text and in the follow tests, which
// rely on the pointer at 172.
qx5test::Data tcbCsl() {
  qx5test::Data d(248);
  d.u16(0, 4).u16(2, 9);  // object descriptor: pool 4, object 9
  for (int k = 0; k < 16; ++k) d.u8(68 + static_cast<size_t>(k), static_cast<uint8_t>(0x41 + k));
  // The word at 92 is the first one of the embedded cslObjParm; its other two words, at 96 and
  // 100, stay zero.
  d.i32(84, 100).i32(88, -1).i32(92, 8).i32(104, 4000).i32(108, 32677).i32(112, 12).i32(116, 255);
  d.bytes(120, {0x01, 0x00, 0x7F, 0x20});
  d.i32(124, 7);
  // Steps of 11 give 24 different bytes, the last 23 * 11 = 253, or fd, so a swapped or dropped
  // hint byte shows in the expected string.
  for (int k = 0; k < 24; ++k) d.u8(128 + static_cast<size_t>(k), static_cast<uint8_t>(k * 11));
  d.u8(152, 0xAB).u8(153, 0x01);
  // The word at 172 is the append cache pointer. The follow tests map their memory at this same
  // address, 0x00050000.
  d.i32(156, 1).i32(160, 2).i32(164, 3).u32(168, 0x8001).u32(172, 0x00050000).i32(176, 1);
  d.u32(180, 1);  // first monitor counter
  return d;
}

TEST(SqldCsl, TcbCslFieldsInTheirOrderAndForms) {
  const qx5test::Data d = tcbCsl();
  Out out;
  FormatContext ctx;
  // The base 0x400 must reappear in the addresses of the nested headers: the parameters at 0x400 +
  // 92 and the counters at 0x400 + 180.
  EXPECT_EQ(qx5::fmt_SQLD_TCB_CSL(out, ctx, view(d, 0x400)), 0);
  const std::string& t = out.text();
  // The object descriptor lies at offset 0, so its header has the address of the block itself but
  // its own size of 68.
  EXPECT_EQ(t.rfind(header(0, "SQLD_TCB_CSL", 0x400, 248) + label(1, 0, "cslObjDesc") +
                        header(1, "SQLB_OBJECT_DESC", 0x400, 68),
                    0),
            0u);
  // The nested structures print their fields at level 2, so their names must not turn up in this
  // list; the label lines that introduce them do.
  const std::vector<std::string> want = {
      "cslObjDesc",         "cslObjExist",        "lastObjPage",         "lastPoolPage",     "cslObjParm",
      "cslDataPageSpace",   "cslMaxRecordLength", "cslMinRecordLength",  "cslMaxNumSlots",   "cslHintLatch",
      "activeHlsmObjPg",    "cslHints",           "cslNoFreeSpace",      "cslAppendMode",    "cslAppendMaxFreeSp",
      "cslMaxFreeSpace",    "cslMaxSpObjPage",    "cslAppendCacheFlags", "cslAppendCache",   "cslObjInfoLoaded",
      "monCsl"};
  EXPECT_EQ(labelsAt(t, 1), want);
  // Pieces where the form of the value matters: bytes printed as a dump row under an empty field
  // line, bytes printed inline as hex, flags with a leading x, a pointer with eight digits, and a
  // truth value with its number. Pieces that join several lines also check that nothing comes
  // between them.
  for (const std::string& piece : {
           field(1, 68, "cslObjExist", "") + rowD(1, slice(d, 68, 16)),
           field(1, 84, "lastObjPage", "100") + field(1, 88, "lastPoolPage", "-1") + label(1, 92, "cslObjParm") +
               header(1, "SQLDCSL_OBJPARM", 0x400 + 92, 12),
           field(1, 120, "cslHintLatch", "") + rowD(1, {0x01, 0x00, 0x7F, 0x20}) +
               field(1, 124, "activeHlsmObjPg", "7"),
           field(1, 128, "cslHints", "000b16212c37424d58636e79848f9aa5b0bbc6d1dce7f2fd"),
           field(1, 152, "cslNoFreeSpace", "ab") + field(1, 153, "cslAppendMode", "01"),
           field(1, 168, "cslAppendCacheFlags", "x8001") + field(1, 172, "cslAppendCache", "00050000") +
               field(1, 176, "cslObjInfoLoaded", "TRUE (1)") + label(1, 180, "monCsl") +
               header(1, "SQLD_MONITOR_CSL", 0x400 + 180, 68) + field(2, 0, "monCslHlsmUpdates", "01000000"),
       }) {
    EXPECT_NE(t.find(piece), std::string::npos) << piece;
  }
  // The formatter goes deeper for its nested parts and must leave the level as it found it, or
  // whatever is printed next with this context would be indented wrongly.
  EXPECT_EQ(ctx.level, 0);
}

// Gives each test its own empty engine memory. The tests map a small cache image at the address
// that tcbCsl stores at 172, or map nothing.
class SqldCslFollow : public testing::Test {
 protected:
  qx5::engine::EngineMemory memory_;
};

TEST_F(SqldCslFollow, AppendCacheRowsFollowThePointerWhenAsked) {
  qx5test::Data cache(20);
  // The first word of the cache is its length and counts itself: 20 stands for these 4 bytes and
  // the 16 that follow.
  cache.u32(0, 20);
  for (int k = 4; k < 20; ++k) cache.u8(static_cast<size_t>(k), static_cast<uint8_t>('a' + k));
  memory_.map(0x00050000, view(cache));
  const qx5test::Data d = tcbCsl();

  // A fresh context does not follow pointers, so the next field comes straight after the pointer's
  // line although the memory is mapped.
  Out plain;
  FormatContext ctx;
  qx5::fmt_SQLD_TCB_CSL(plain, ctx, view(d));
  EXPECT_NE(plain.text().find(field(1, 172, "cslAppendCache", "00050000") + label(1, 176, "cslObjInfoLoaded")),
            std::string::npos);

  Out followed;
  // Following takes both settings, the flag and the memory to read from. The same context serves
  // again, so the second output differs through these two alone.
  ctx.followPointers = 1;
  ctx.memory = &memory_;
  qx5::fmt_SQLD_TCB_CSL(followed, ctx, view(d));
  // A blank line parts the pointer from the dump. The 20 bytes make one full row of 16 and one of
  // 4, the length word included, and the next field follows.
  EXPECT_NE(followed.text().find(field(1, 172, "cslAppendCache", "00050000") + "\n" + rowD(1, slice(cache, 0, 16)) +
                                 rowD(1, slice(cache, 16, 4)) + label(1, 176, "cslObjInfoLoaded")),
            std::string::npos);
}

TEST_F(SqldCslFollow, AppendCacheLongerThanTheMappedMemoryStopsWithANotice) {
  qx5test::Data cache(8);
  // The length word claims 0x7FFFFFFF bytes while 8 are mapped. The dump has to be bounded by the
  // memory that is there, not by the length it reads.
  cache.u32(0, 0x7FFFFFFF).u32(4, 0x44434241);
  memory_.map(0x00050000, view(cache));
  const qx5test::Data d = tcbCsl();
  Out out;
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &memory_;
  qx5::fmt_SQLD_TCB_CSL(out, ctx, view(d));
  // The first newline ends the pointer's line and the second is the blank line before the dump.
  // The 8 mapped bytes are still shown, then the notice, and formatting goes on with the next
  // field.
  EXPECT_NE(out.text().find("00050000\n\n" + rowD(1, slice(cache, 0, 8)) +
                            "   *** cslAppendCache: the rest lies outside the record ***\n" +
                            label(1, 176, "cslObjInfoLoaded")),
            std::string::npos);
}

TEST_F(SqldCslFollow, UnmappedAppendCacheGivesTheNotice) {
  const qx5test::Data d = tcbCsl();
  Out out;
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &memory_;
  qx5::fmt_SQLD_TCB_CSL(out, ctx, view(d));
  // With nothing mapped at the address, not even the length can be read, so the notice comes
  // directly under the pointer with no blank line and no rows.
  EXPECT_NE(out.text().find("00050000\n   *** cslAppendCache: the rest lies outside the record ***\n"),
            std::string::npos);
}

// ---- long field and LOB block -----------------------------------------------

qx5test::Data tcbLong(int32_t lf, int32_t lobd, int32_t loba) {
  qx5test::Data d(612);
  // Fills the 56 bytes of the long field hint cache, 256 to 311, with their own index, so each
  // dump row has different contents.
  for (int k = 0; k < 56; ++k) d.u8(256 + static_cast<size_t>(k), static_cast<uint8_t>(k));
  // The two latch words stand right before and right after that cache, at 252 and 312, and differ
  // so that a mix-up shows.
  d.u32(252, 0x11).u32(312, 0x22);
  d.i32(452, 1).i32(492, 77).u32(592, 0xF0).i32(596, 88);
  // The three loaded flags are the last words of the 612-byte block, yet they decide whether parts
  // at lower offsets are printed.
  d.i32(600, lf).i32(604, lobd).i32(608, loba);
  return d;
}

// One combination of loaded flags with the text it should give. The lobd flag is not part of a
// case: the test passes 0 for it throughout.
struct LongCase {
  int32_t lf, loba;
  std::vector<std::string> middle;  // labels between lobHintCache and the loaded flags
  const char *lfText, *lobaText;
};

// Runs one check over the flag combinations listed in the instantiation below it.
class SqldTcbLong : public testing::TestWithParam<LongCase> {};

TEST_P(SqldTcbLong, LoadedFlagsChooseTheParts) {
  const LongCase& c = GetParam();
  const qx5test::Data d = tcbLong(c.lf, 0, c.loba);
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_TCB_LONG(out, ctx, view(d)), 0);
  // These ten labels come out whatever the flags are; the conditional parts go between them and
  // the three flag lines.
  std::vector<std::string> want = {"lfDesc",  "blobDesc",         "blobAllocDesc", "lfExist",
                                   "lobdExist", "lobaExist",      "lfHintCacheLatch", "lfHintCache",
                                   "lobHintCacheLatch", "lobHintCache"};
  want.insert(want.end(), c.middle.begin(), c.middle.end());
  want.insert(want.end(), {"lfInfoLoaded", "lobdInfoLoaded", "lobaInfoLoaded"});
  EXPECT_EQ(labelsAt(out.text(), 1), want);
  const std::string tail = field(1, 600, "lfInfoLoaded", c.lfText) + field(1, 604, "lobdInfoLoaded", "FALSE (0)") +
                           field(1, 608, "lobaInfoLoaded", c.lobaText);
  // Without this guard a text shorter than the tail would make the subtraction below wrap round,
  // and substr would throw instead of reporting a plain failure.
  ASSERT_GE(out.text().size(), tail.size());
  EXPECT_EQ(out.text().substr(out.text().size() - tail.size()), tail);
  EXPECT_EQ(ctx.level, 0);
}

// The four cases take both flags off, each one on alone, and both on. Any nonzero value counts as
// loaded, so -1 and 2 print TRUE; the number in brackets is hex, which turns -1 into ffffffff.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqldTcbLong,
    testing::Values(LongCase{0, 0, {}, "FALSE (0)", "FALSE (0)"},
                    LongCase{0, 1, {"lobParmArea", "extraLOBinfoFlags", "lastLOBDataPage"}, "FALSE (0)", "TRUE (1)"},
                    LongCase{-1, 0, {"lffparms", "lastLFPage"}, "TRUE (ffffffff)", "FALSE (0)"},
                    LongCase{2, 3,
                             {"lffparms", "lastLFPage", "lobParmArea", "extraLOBinfoFlags", "lastLOBDataPage"},
                             "TRUE (2)", "TRUE (3)"}));

TEST(SqldTcbLongLines, HintCachesOneLevelDeeperAndSpinLockText) {
  // With both flags set, the long field parts and the LOB parts are present in one output.
  const qx5test::Data d = tcbLong(1, 0, 1);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_TCB_LONG(out, ctx, view(d, 0x800));
  const std::string& t = out.text();
  // The cache's label is at level 1 but its rows are at level 2. 56 bytes give three rows of 16
  // and one of 8, from 304 to 311, after which the second latch follows. Latch words are padded to
  // eight digits.
  EXPECT_NE(t.find(field(1, 252, "lfHintCacheLatch", "spinlock(00000011)") + field(1, 256, "lfHintCache", "") +
                   rowD(2, slice(d, 256, 16)) + rowD(2, slice(d, 272, 16)) + rowD(2, slice(d, 288, 16)) +
                   rowD(2, slice(d, 304, 8)) + field(1, 312, "lobHintCacheLatch", "spinlock(00000022)")),
            std::string::npos);
  // The embedded structure's address is the base plus its offset, 0x800 + 452 = 0x9C4. Its fields
  // are written in the 0X style while the outer block keeps the plain one.
  EXPECT_NE(t.find(label(1, 452, "lffparms") + header(1, "SQLD_LFFPARMS", 0x800 + 452, 40) +
                   field0X(2, 0, "curr_filesize", "1")),
            std::string::npos);
  // The parameter area takes 96 bytes from 496, which brings the next field to 592.
  EXPECT_NE(t.find(field(1, 492, "lastLFPage", "77") + label(1, 496, "lobParmArea") +
                   header(1, "SQLDX_PARMAREA", 0x800 + 496, 96)),
            std::string::npos);
  EXPECT_NE(t.find(field(1, 592, "extraLOBinfoFlags", "x000000F0") + field(1, 596, "lastLOBDataPage", "88")),
            std::string::npos);
}

TEST(SqldLongParms, LffParmsInTheZeroXStyle) {
  qx5test::Data p(40);
  // Values near the limits show the signedness: -3 stays negative, while 0xFFFF prints as 65535
  // and the byte 200 as 200.
  p.i32(0, 1024).i32(4, -3).u16(8, 0xFFFF).u8(10, 12).u8(11, 200).u16(12, 5).u16(14, 6).u16(16, 7).u16(18, 8);
  // The six filelsn bytes from 28 are printed in memory order as three groups of four digits. The
  // word 0x300 at 34 comes out in decimal, 768.
  p.u32(20, 0xBEEF).u16(24, 9).u8(26, 10).u8(27, 2).bytes(28, {0x00, 0x00, 0x12, 0x34, 0xAB, 0xCD}).u16(34, 0x300);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_LFFPARMS(out, ctx, view(p));
  // Compares the whole text, so an extra, missing or reordered line fails as well as a wrong
  // value.
  EXPECT_EQ(out.text(), header(0, "SQLD_LFFPARMS", 0, 40) + field0X(1, 0, "curr_filesize", "1024") +
                            field0X(1, 4, "num_bspcs", "-3") + field0X(1, 8, "max_bseg", "65535") +
                            field0X(1, 10, "max_log2", "12") + field0X(1, 11, "num_maxbs", "200") +
                            field0X(1, 12, "array_size", "5") + field0X(1, 14, "map_size", "6") +
                            field0X(1, 16, "astruc_size", "7") + field0X(1, 18, "bspc_size", "8") +
                            field0X(1, 20, "max_bspcs", "x0000BEEF") + field0X(1, 24, "num_astruc", "9") +
                            field0X(1, 26, "lock_incr", "10") + field0X(1, 27, "version", "2") +
                            field0X(1, 28, "filelsn", "0000 1234 ABCD") + field0X(1, 34, "objectState", "768") +
                            field0X(1, 0x25, "lffpad", ""));
}

TEST(SqldLongParms, LobParmAreaInTheZeroXStyle) {
  qx5test::Data p(96, 0xEE);  // bytes 68 to 95 are not printed
  p.u16(0, 1).u16(2, 2).u16(4, 3).u16(6, 0xFFFF);
  // Eight words from offset 8 get the values 10 to 17, one for each name in the list below.
  for (int k = 0; k < 8; ++k) p.i32(8 + 4 * static_cast<size_t>(k), 10 + k);
  p.u32(40, 0x100).i32(44, 20).i32(48, 21).i32(52, -22).u32(56, 0xA).u32(60, 0xB).i32(64, 3);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLDX_PARMAREA(out, ctx, view(p));
  // The order of the names must match the offsets: the name at index k belongs to offset 8 + 4 *
  // k. For example sbsMaxAddr, index 5, is at 28 and prints 15.
  const char* ints[] = {"rbsMaxBsegs", "sbsMaxBsegs", "hcSize",     "mapSize",
                        "dividedSize", "sbsMaxAddr",  "rbsMaxAddr", "rbsPerSbs"};
  std::string want = header(0, "SQLDX_PARMAREA", 0, 96) + field0X(1, 0, "logRbsMinBsegSize", "1") +
                     field0X(1, 2, "logRbsMaxBsegSize", "2") + field0X(1, 4, "logSbsMinBsegSize", "3") +
                     field0X(1, 6, "logSbsMaxBsegSize", "65535");
  for (int k = 0; k < 8; ++k) want += field0X(1, 8 + 4 * static_cast<uint32_t>(k), ints[k], std::to_string(10 + k));
  want += field0X(1, 40, "lfsLimit", "x00000100") + field0X(1, 44, "astrucSize", "20") +
          field0X(1, 48, "numAstruc", "21") + field0X(1, 52, "maxJoinSz", "-22") +
          field0X(1, 56, "realLockLvls", "x0000000A") + field0X(1, 60, "virtualLockLvls", "x0000000B") +
          field0X(1, 64, "version", "3");
  EXPECT_EQ(out.text(), want);
}

// ---- debug block ------------------------------------------------------------

TEST(SqldDebugCb, SevenFixedPagesWithoutFieldLines) {
  // 244 bytes are 20 bytes of the block's own fields and seven entries of 32 bytes.
  qx5test::Data d(244);
  // The first word is a null pointer and the second a set one, which gives NULL against eight hex
  // digits. The count of 2 at offset 16 does not limit the entries: all seven are printed.
  d.u32(0, 0).u32(4, 0x00C0FFEE).bytes(8, {0x01, 0x02, 0xA0, 0xFF}).u32(12, 0x2A).i32(16, 2);
  // second fixed page
  const size_t e = 20 + 32;
  d.u32(e + 0, 0x1000).i32(e + 4, 5).i32(e + 8, 6).i32(e + 12, -1).i32(e + 16, 3).u32(e + 20, 0x40);
  d.u16(e + 24, 0xFFFF).u16(e + 26, 12).u8(e + 28, 0x81).u8(e + 29, 2);
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_DEBUG_CB(out, ctx, view(d, 0x100)), 0);
  const std::string& t = out.text();
  // The first entry's header follows the own fields at once, with no label line to introduce it.
  const std::string head = header(0, "SQLD_DEBUG_CB", 0x100, 244) + field(1, 0, "nextDebugCB", "NULL") +
                           field(1, 4, "agtCB", "00C0FFEE") + field(1, 8, "appHandle", "0102a0ff") +
                           field(1, 12, "eduID", "x2A") + field(1, 16, "nPagesLatched", "2") +
                           header(1, "SQLD_DEBUG_FIXPG", 0x100 + 20, 32);
  EXPECT_EQ(t.rfind(head, 0), 0u);
  // The second entry starts at 20 + 32 = 52. Its last printed field is the byte at 29, and the
  // third entry's header at 84 must come right after it.
  EXPECT_NE(t.find(header(1, "SQLD_DEBUG_FIXPG", 0x100 + 52, 32) + field(2, 0, "pagePtr", "00001000") +
                   field(2, 4, "poolPage", "5") + field(2, 8, "objPage", "6") + field(2, 12, "bpdidx", "-1") +
                   field(2, 16, "accessMethod", "3") + field(2, 20, "fixMode", "x40") +
                   field(2, 24, "poolID", "65535") + field(2, 26, "objectID", "12") +
                   field(2, 28, "objectType", "x81") + field(2, 29, "latchState", "2") +
                   header(1, "SQLD_DEBUG_FIXPG", 0x100 + 84, 32)),
            std::string::npos);
  int headers = 0;
  // The search takes in the colon, so it counts headers; starting again at the next character
  // finds the following one.
  for (size_t at = t.find("SQLD_DEBUG_FIXPG:"); at != std::string::npos; at = t.find("SQLD_DEBUG_FIXPG:", at + 1))
    ++headers;
  EXPECT_EQ(headers, 7);
  // The last entry begins at 20 + 6 * 32 = 212 and ends at 244, the end of the block.
  EXPECT_NE(t.find(header(1, "SQLD_DEBUG_FIXPG", 0x100 + 20 + 6 * 32, 32)), std::string::npos);
  EXPECT_EQ(labelsAt(t, 1).size(), 5u);  // only the five own fields have field lines
}

// ---- column information -----------------------------------------------------

TEST(SqldColInfo, ElementsWithTheirFieldsAtTheSameIndent) {
  // Three elements of 12 bytes. The second is left zero and the third gets a length of 8 at offset
  // 24.
  qx5test::Data d(36);
  d.i32(0, -5).u16(4, 65535).u32(8, 0xC0);
  d.i32(24, 8);
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_COLINFO(out, ctx, view(d, 0x60), 3), 0);
  // The header gives the size of one element, 12, not of the whole array. Field offsets start
  // again from 0 in each element, so the Column line is what tells them apart.
  EXPECT_EQ(out.text(), header(0, "SQLD_COLINFO", 0x60, 12) + "   Column[0]:\n" + field(1, 0, "len", "-5") +
                            field(1, 4, "res1", "65535") + field(1, 8, "col_attr", "xC0") + "   Column[1]:\n" +
                            field(1, 0, "len", "0") + field(1, 4, "res1", "0") + field(1, 8, "col_attr", "x0") +
                            "   Column[2]:\n" + field(1, 0, "len", "8") + field(1, 4, "res1", "0") +
                            field(1, 8, "col_attr", "x0"));
}

TEST(SqldColInfo, CountBeyondTheDataStopsWithANoticeAndIsCapped) {
  // 24 bytes hold two elements while three are asked for.
  qx5test::Data d(24);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_COLINFO(out, ctx, view(d), 3);
  EXPECT_EQ(out.text().find("Column[2]"), std::string::npos);
  EXPECT_NE(out.text().find("   *** SQLD_COLINFO elements: the rest lies outside the record ***\n"),
            std::string::npos);

  // The data is large enough for 3001 elements, so the stop after index 2999 comes from the limit
  // of 3000 and not from running out of bytes.
  qx5test::Data many(3001 * 12);
  Out capped;
  qx5::fmt_SQLD_COLINFO(capped, ctx, view(many), 3001);
  EXPECT_NE(capped.text().find("Column[2999]:"), std::string::npos);
  EXPECT_EQ(capped.text().find("Column[3000]"), std::string::npos);
  // Reaching the limit is silent; the notice is kept for data that ends too early.
  EXPECT_EQ(capped.text().find("***"), std::string::npos);
}

// ---- routing ----------------------------------------------------------------

TEST(SqldTableBlockRoutes, TitlesReachTheirFormattersAndShortRecordsGetTheNotice) {
  // The CSL and long blocks are each reached by two titles, with the words in either order. The
  // size is what a record must have before its formatter is called.
  struct {
    const char* title;
    const char* target;
    uint32_t need;
  } cases[] = {{"SQLD_CSL_TCB", "fmt_SQLD_TCB_CSL", 248},  {"SQLD_TCB_CSL", "fmt_SQLD_TCB_CSL", 248},
               {"SQLD_LONG_TCB", "fmt_SQLD_TCB_LONG", 612}, {"SQLD_TCB_LONG", "fmt_SQLD_TCB_LONG", 612},
               {"SQLD_DEBUG_CB", "fmt_SQLD_DEBUG_CB", 244}};
  for (const auto& c : cases) {
    qx5test::expectRoutesTo(c.title, c.target);
    qx5test::expectRefusesShortRecord(c.title, c.need);
  }
}

TEST(SqldTableBlockRoutes, ColInfoCountFromTheRecordLength) {
  const qx5::Route* r = qx5::findRoute("SQLD_COLINFO");
  // The route is dereferenced below, so a missing one has to end the test here.
  ASSERT_NE(r, nullptr);
  // The count is taken from whole elements: 40 / 12 gives 3, and the 4 bytes left over bring
  // neither a fourth element nor a notice.
  qx5test::Data d(40);
  Out out;
  FormatContext ctx;
  qx5::callRoute(*r, out, ctx, view(d), 0, "SQLD_COLINFO", 0);
  EXPECT_NE(out.text().find("Column[2]:"), std::string::npos);
  EXPECT_EQ(out.text().find("Column[3]"), std::string::npos);
  EXPECT_EQ(out.text().find("***"), std::string::npos);
}

}  // namespace

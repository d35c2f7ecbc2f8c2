// Compression dictionary information and the data partition blocks: the
// dictionary descriptor and its flag block, the partition control block
// with its followed maps, and the two map arrays with their state and flag
// lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqld_dict_dpart.h"
#include "platform/engine.h"
#include "route_checks.h"

namespace {

using qx5::Bytes;
using qx5::FormatContext;
using qx5::Out;

using qx5test::field;
using qx5test::header;
using qx5test::headerLine;
using qx5test::indent;
using qx5test::nameLine;
using qx5test::view;

// A state or flag line: the field indent, " - " and the text.
std::string dash(int level, const std::string& text) { return indent(level) + " - " + text + "\n"; }

// ---- dictionary -------------------------------------------------------------

qx5test::Data dictionaryInfo(uint32_t flags) {
  qx5test::Data d(52);
  // The largest 16-bit value proves that the version prints unsigned. The six bytes after it form
  // one hex string in memory order, x0000012A000F.
  d.u16(0, 0xFFFF).bytes(2, {0x00, 0x00, 0x01, 0x2A, 0x00, 0x0F});
  d.bytes(8, {0x00, 0x00, 0x00, 0x00, 0x12, 0x34, 0xAB, 0xCD});
  // The length of 4000000000 does not fit a signed 32-bit number, so it would come out negative if
  // the formatter treated it as signed.
  d.u32(0x10, flags).u32(0x14, 4000000000u).u32(0x18, 1000).u32(0x1C, 0xCAFE).u32(0x20, 0xBABE0001);
  d.u32(0x24, 86400 + 3661);  // 1970-01-02 01:01:01
  // The last four values are single bytes. Numbers above 100 are expected unchanged, so the
  // formatter must not limit percentages.
  d.u32(0x28, 17).u32(0x2C, 33).u8(0x30, 200).u8(0x31, 255).u8(0x32, 0).u8(0x33, 9);
  return d;
}

std::string expectedDictionary(int level, uint32_t addr, const char* flagsHex, const std::vector<const char*>& names) {
  // The level passed in is that of the header line; the fields sit one deeper. This lets the same
  // text serve when the descriptor is nested.
  const int f = level + 1;
  std::string s = headerLine(level, "SQLD_DICTIONARY_INFO", addr, 52) + field(f, 0x00, "dictVersion", "65535") +
                  field(f, 0x02, "dictPrevDictRID", "x0000012A000F") +
                  field(f, 0x08, "dictCreationLSN", "0000 0000 1234 ABCD") + field(f, 0x10, "dictFlags", flagsHex);
  for (const char* n : names) s += nameLine(f, n);
  // The flag block ends with an empty line even when no name precedes it, as in the case with
  // flags 0.
  s += "\n";
  return s + field(f, 0x14, "dictExpLen", "4000000000") + field(f, 0x18, "dictCmpLen", "1000") +
         field(f, 0x1C, "dictExpCksum", "x0000CAFE") + field(f, 0x20, "dictCmpCksum", "xBABE0001") +
         field(f, 0x24, "dictTimestamp", "1970-01-02-01.01.01 UTC") + field(f, 0x28, "dictRowsUsed", "17") +
         field(f, 0x2C, "dictCmpRowSize", "33") + field(f, 0x30, "dictPctRowsUsed", "200") +
         field(f, 0x31, "dictPctRowsIneligable", "255") + field(f, 0x32, "dictPctPagesSaved", "0") +
         field(f, 0x33, "dictPctBytesSaved", "9");
}

// The hex text is written out by hand instead of being derived from the flags, so the test does
// not repeat the formatter's own conversion.
struct DictFlagsCase {
  uint32_t flags;
  const char* hex;
  std::vector<const char*> names;
};

class SqldDictionaryFlags : public testing::TestWithParam<DictFlagsCase> {};

TEST_P(SqldDictionaryFlags, TcbDictInfoNestsTheDescriptorWithoutBlankLines) {
  const DictFlagsCase& c = GetParam();
  qx5test::Data d(72, 0);
  d.u32(0, 0x00A00000).u32(4, 0).u64(8, 18446744073709551615ull);
  const qx5test::Data info = dictionaryInfo(c.flags);
  // The 52 bytes are copied to 0x10 and end at 0x43, which leaves the word at 0x44 as the only
  // part after the descriptor.
  for (size_t k = 0; k < info.size(); ++k) d.u8(0x10 + k, info.vec()[k]);
  d.u32(0x44, 0xEEEEEEEE);  // not printed
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_TCB_DICT_INFO(out, ctx, view(d, 0x300)), 0);
  // The whole output is compared, so the marker word EEEEEEEE at the end would be noticed if it
  // printed. The outer base 0x300 plus 0x10 gives the 0x310 in the nested header.
  EXPECT_EQ(out.text(), headerLine(0, "SQLD_TCB_DICT_INFO", 0x300, 72) + field(1, 0, "tcbCmpDictptr", "00A00000") +
                            field(1, 4, "tcbExpDictptr", "NULL") +
                            field(1, 8, "tcbThisDictRID", "18446744073709551615") +
                            expectedDictionary(1, 0x310, c.hex, c.names));
  EXPECT_EQ(ctx.level, 0);
}

// Only the lowest seven bits have names. 0xFFFFFF80 sets just the others and must print its number
// without a name, and 0x8000002A has bits 1, 3 and 5 named while bit 31 shows in the number alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqldDictionaryFlags,
    testing::Values(DictFlagsCase{0, "x00000000", {}},
                    DictFlagsCase{0x01, "x00000001", {"SQLD_DICTFLAGS_NOTBUILT"}},
                    DictFlagsCase{0x7F,
                                  "x0000007F",
                                  {"SQLD_DICTFLAGS_NOTBUILT", "SQLD_DICTFLAGS_REORGBLD", "SQLD_DICTFLAGS_INSPECT",
                                   "SQLD_DICTFLAGS_LOAD", "SQLD_DICTFLAGS_REDISTRIBUTE", "SQLD_DICTFLAGS_OLR",
                                   "SQLD_DICTFLAGS_TBLGROWTH"}},
                    DictFlagsCase{0xFFFFFF80, "xFFFFFF80", {}},
                    DictFlagsCase{0x8000002A,
                                  "x8000002A",
                                  {"SQLD_DICTFLAGS_REORGBLD", "SQLD_DICTFLAGS_LOAD", "SQLD_DICTFLAGS_OLR"}}));

TEST(SqldDictionaryText, FlagBlockIntoTheCallersBuffer) {
  char buf[200];
  // 0x11 sets bits 0 and 4, giving two lines. The prefix is repeated before each, and the result
  // is the length of the text without its closing NUL.
  EXPECT_EQ(qx5::fmtFlags_dictFlags(0x11, "   ", buf, sizeof buf),
            static_cast<int>(std::string("   \t - SQLD_DICTFLAGS_NOTBUILT\n   \t - SQLD_DICTFLAGS_REDISTRIBUTE\n").size()));
  EXPECT_STREQ(buf, "   \t - SQLD_DICTFLAGS_NOTBUILT\n   \t - SQLD_DICTFLAGS_REDISTRIBUTE\n");
  // The buffer still holds the text of the previous call, so the empty string below proves that
  // the function clears it when no flag is set.
  EXPECT_EQ(qx5::fmtFlags_dictFlags(0, "", buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");
  char small[10];
  qx5::fmtFlags_dictFlags(0x7F, "", small, sizeof small);
  // Ten bytes leave room for nine characters: a tab, the three characters of the dash with its
  // spaces, and five letters of the name.
  EXPECT_STREQ(small, "\t - SQLD_");  // cut to the buffer, NUL inside it
}

// ---- data partition map -----------------------------------------------------

std::string dpartEntry(int i, uint16_t pool, uint16_t obj, const std::string& state, const char* tid) {
  // The state field has no value on its own line; its meaning stands on the dash line below it.
  // The index label is indented by three spaces for an entry whose fields are at level 2.
  return "   DPID[" + std::to_string(i) + "]:\n" + field(2, 0, "dPartArrayPoolID", std::to_string(pool)) +
         field(2, 2, "dPartArrayObjID", std::to_string(obj)) + field(2, 4, "dPartArrayState", "") + dash(2, state) +
         field(2, 8, "dPartArrayVisibleTid", tid);
}

TEST(SqldDPartArray, EntriesWithTheirStateLines) {
  // The state is compared as a whole number, not bit by bit: 3 is 1 and 2 together but counts as
  // unknown. Unknown values print signed, which turns 0xFFFFFFFF into -1.
  struct {
    uint32_t state;
    const char* text;
  } states[] = {{0, "NOT EXIST"},
                {1, "VISIBLE"},
                {2, "INVISIBLE ATTACHED"},
                {4, "DETACHED KEEP INX KEYS"},
                {8, "DETACHED INX CLEANUP"},
                {3, "?? 3"},
                {0xFFFFFFFF, "?? -1"}};
  for (const auto& s : states) {
    qx5test::Data d(16);
    // The id takes the first six of these eight bytes. The two EE bytes are filler that must not
    // appear in the text.
    d.u16(0, 0xFFFF).u16(2, 5).u32(4, s.state).bytes(8, {0x00, 0x00, 0x12, 0x34, 0xAB, 0xCD, 0xEE, 0xEE});
    Out out;
    FormatContext ctx;
    EXPECT_EQ(qx5::fmt_SQLD_DPART_ARRAY(out, ctx, view(d, 0x20), 1), 0);
    EXPECT_EQ(out.text(), header(0, "SQLD_DPART_ARRAY", 0x20, 16) +
                              dpartEntry(0, 65535, 5, s.text, "0000 1234 ABCD") + "\n");
    EXPECT_EQ(ctx.level, 0);
  }
}

TEST(SqldDPartArray, CountBeyondTheDataStopsWithANotice) {
  // One entry takes 16 bytes, so 20 bytes hold the first and four bytes of the second. An entry
  // that is not complete must not be started.
  qx5test::Data d(20);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_DPART_ARRAY(out, ctx, view(d), 2);
  // The header gives the size of one element, 16, and not that of the array. The notice takes the
  // place of the second entry, and the closing empty line still follows.
  EXPECT_EQ(out.text(), header(0, "SQLD_DPART_ARRAY", 0, 16) + dpartEntry(0, 0, 0, "NOT EXIST", "0000 0000 0000") +
                            "   *** SQLD_DPART_ARRAY elements: the rest lies outside the record ***\n\n");
}

// ---- global index map -------------------------------------------------------

struct GInxCase {
  uint16_t state, flags;
  // There must be at least one string here, because the test reads the first as the state line
  // without checking the size.
  std::vector<std::string> lines;  // the state line, then the flag lines
};

class SqldGlobalIndexEntry : public testing::TestWithParam<GInxCase> {};

TEST_P(SqldGlobalIndexEntry, StateAndFlagLines) {
  const GInxCase& c = GetParam();
  qx5test::Data d(8);
  // The second id is 0xFFFF to show that ids print unsigned, as 65535.
  d.u16(0, 3).u16(2, 0xFFFF).u16(4, c.state).u16(6, c.flags);
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_GLOBALINDEX_ARRAY(out, ctx, view(d), 1), 0);
  char st[16], fl[16];
  std::snprintf(st, sizeof st, "x%04hx", c.state);
  std::snprintf(fl, sizeof fl, "x%04hx", c.flags);
  // The state line goes between the state field and the flags field, so the first string is used
  // here and the others are added after the flags.
  std::string want = header(0, "SQLD_GLOBALINDEX_ARRAY", 0, 8) + "   GIID[0]:\n" + field(2, 0, "gInxPoolID", "3") +
                     field(2, 2, "gInxObjID", "65535") + field(2, 4, "gInxState", st) + dash(2, c.lines[0]) +
                     field(2, 6, "gInxFlags", fl);
  for (size_t k = 1; k < c.lines.size(); ++k) want += dash(2, c.lines[k]);
  EXPECT_EQ(out.text(), want + "\n");
}

// Flags add up, so 7 gives three lines. Any bit above these replaces the names altogether: 0xFFFF
// includes the three known bits but must print only the invalid line. An unknown state is repeated
// in decimal, 0xABCD as 43981.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqldGlobalIndexEntry,
    testing::Values(GInxCase{0, 0, {"SQLD_GINXSTATE_UNUSED", "SQLD_GINXFLAG_NONE"}},
                    GInxCase{1, 3, {"SQLD_GINXSTATE_RESERVED", "SQLD_GINXFLAG_RECREATED",
                                    "SQLD_GINXFLAG_INXBAD_DURING_RECRT"}},
                    GInxCase{2, 7, {"SQLD_GINXSTATE_EXISTS", "SQLD_GINXFLAG_RECREATED",
                                    "SQLD_GINXFLAG_INXBAD_DURING_RECRT", "SQLD_GINXFLAG_BLKINX"}},
                    GInxCase{3, 8, {"?? (3)", "?? INVALID BITS SET"}},
                    GInxCase{0xABCD, 0xFFFF, {"?? (43981)", "?? INVALID BITS SET"}}));

TEST(SqldGlobalIndexArray, TwoEntriesEightBytesApart) {
  qx5test::Data d(16);
  // The second entry starts at 8, so its state is at 12 and its flags at 14. Its state and flags
  // differ from those of the first, which would expose a formatter that read the first entry
  // twice.
  d.u16(0, 1).u16(8, 2).u16(12, 2).u16(14, 4);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_GLOBALINDEX_ARRAY(out, ctx, view(d, 0x10), 2);
  // The empty line closes the array as a whole; none separates the two entries.
  EXPECT_EQ(out.text(), header(0, "SQLD_GLOBALINDEX_ARRAY", 0x10, 8) + "   GIID[0]:\n" +
                            field(2, 0, "gInxPoolID", "1") + field(2, 2, "gInxObjID", "0") +
                            field(2, 4, "gInxState", "x0000") + dash(2, "SQLD_GINXSTATE_UNUSED") +
                            field(2, 6, "gInxFlags", "x0000") + dash(2, "SQLD_GINXFLAG_NONE") + "   GIID[1]:\n" +
                            field(2, 0, "gInxPoolID", "2") + field(2, 2, "gInxObjID", "0") +
                            field(2, 4, "gInxState", "x0002") + dash(2, "SQLD_GINXSTATE_EXISTS") +
                            field(2, 6, "gInxFlags", "x0004") + dash(2, "SQLD_GINXFLAG_BLKINX") + "\n");
}

// ---- partition control block ------------------------------------------------

qx5test::Data dpartCb(uint32_t dataMap, int32_t dataSize, uint32_t gMap, int32_t gSize) {
  qx5test::Data d(24);
  // Each map is a pointer followed by its element count, and the counts are signed.
  d.u32(0x00, dataMap).i32(0x04, dataSize).u32(0x08, gMap).i32(0x0C, gSize);
  // These four bytes print in memory order as 02000001. Read as a little-endian number they would
  // give 01000002 instead.
  d.bytes(0x10, {0x02, 0x00, 0x00, 0x01}).u32(0x14, 0x80);
  return d;
}

std::string dpartCbHead(uint32_t base) {
  // The field at 0x10 comes directly after the header, ahead of the fields with lower offsets.
  return header(0, "SQLD_DPART_CB", base, 24) + field(1, 0x10, "numAttachedPartitions", "02000001");
}

TEST(SqldDPartCb, PrintOrderAndClosingEmptyLine) {
  // A map address that is not zero is used with pointers not followed, so only its value may
  // print. The count of -4 shows that a negative size is printed as it stands when no map is read.
  const qx5test::Data d = dpartCb(0x00A00000, 2, 0, -4);
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_DPART_CB(out, ctx, view(d, 0x70)), 0);
  // Each size is printed before its pointer although it lies behind it in the record. A followed
  // array can then come right after its pointer line.
  EXPECT_EQ(out.text(), dpartCbHead(0x70) + field(1, 0x04, "dataPartArraySize", "2") +
                            field(1, 0x00, "dataPartMap", "00A00000") + field(1, 0x0C, "gIndexArraySize", "-4") +
                            field(1, 0x08, "gIndexMap", "NULL") + field(1, 0x14, "gTcbFlags", "x00000080") + "\n");
  EXPECT_EQ(ctx.level, 0);
}

// The memory belongs to the fixture, so each test starts with no mappings and the pointer kept in
// the context stays valid until the test ends.
class SqldDPartCbFollow : public testing::Test {
 protected:
  qx5::engine::EngineMemory memory_;
};

TEST_F(SqldDPartCbFollow, MapsFollowTheirPointerLinesWhenAsked) {
  qx5test::Data dataMap(32);
  // The second entry begins at 16, with its state at 20. States 1 and 2 differ so that the two
  // entries can be told apart in the text.
  dataMap.u16(0, 7).u16(2, 8).u32(4, 1).u16(16, 9).u16(18, 10).u32(20, 2);
  qx5test::Data gMap(8);
  gMap.u16(0, 11).u16(2, 12).u16(4, 2).u16(6, 1);
  memory_.map(0x00A00000, view(dataMap, 0x00A00000));
  memory_.map(0x00B00000, view(gMap, 0x00B00000));
  const qx5test::Data d = dpartCb(0x00A00000, 2, 0x00B00000, 1);
  Out out;
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &memory_;
  qx5::fmt_SQLD_DPART_CB(out, ctx, view(d));
  // Following the pointer adds one level: the header moves to level 1, the index label to six
  // spaces and the fields to level 3.
  const std::string dataArray = header(1, "SQLD_DPART_ARRAY", 0x00A00000, 16) + "      DPID[0]:\n" +
                                field(3, 0, "dPartArrayPoolID", "7") + field(3, 2, "dPartArrayObjID", "8") +
                                field(3, 4, "dPartArrayState", "") + dash(3, "VISIBLE") +
                                field(3, 8, "dPartArrayVisibleTid", "0000 0000 0000") + "      DPID[1]:\n" +
                                field(3, 0, "dPartArrayPoolID", "9") + field(3, 2, "dPartArrayObjID", "10") +
                                field(3, 4, "dPartArrayState", "") + dash(3, "INVISIBLE ATTACHED") +
                                field(3, 8, "dPartArrayVisibleTid", "0000 0000 0000") + "\n";
  const std::string gArray = header(1, "SQLD_GLOBALINDEX_ARRAY", 0x00B00000, 8) + "      GIID[0]:\n" +
                             field(3, 0, "gInxPoolID", "11") + field(3, 2, "gInxObjID", "12") +
                             field(3, 4, "gInxState", "x0002") + dash(3, "SQLD_GINXSTATE_EXISTS") +
                             field(3, 6, "gInxFlags", "x0001") + dash(3, "SQLD_GINXFLAG_RECREATED") + "\n";
  // Each array stands between its own pointer line and the next field and brings its own empty
  // line. The last empty line belongs to the control block.
  EXPECT_EQ(out.text(), dpartCbHead(0) + field(1, 0x04, "dataPartArraySize", "2") +
                            field(1, 0x00, "dataPartMap", "00A00000") + dataArray +
                            field(1, 0x0C, "gIndexArraySize", "1") + field(1, 0x08, "gIndexMap", "00B00000") +
                            gArray + field(1, 0x14, "gTcbFlags", "x00000080") + "\n");
}

TEST_F(SqldDPartCbFollow, MapLargerThanTheMemoryStopsWithANotice) {
  qx5test::Data dataMap(16);
  memory_.map(0x00A00000, view(dataMap, 0x00A00000));
  // The count of 0x7FFFFFFF cannot be met by the 16 mapped bytes, so the loop has to be bounded by
  // the data it finds and not by the count.
  const qx5test::Data d = dpartCb(0x00A00000, 0x7FFFFFFF, 0x00C00000, 3);  // the second is not mapped
  Out out;
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &memory_;
  qx5::fmt_SQLD_DPART_CB(out, ctx, view(d));
  const std::string& t = out.text();
  EXPECT_NE(t.find("   DPID[0]:\n"), std::string::npos);
  // One entry fits, so the listing must stop right after it.
  EXPECT_EQ(t.find("DPID[1]"), std::string::npos);
  EXPECT_NE(t.find("      *** SQLD_DPART_ARRAY elements: the rest lies outside the record ***\n"), std::string::npos);
  // A pointer to an unmapped address still gives the header with that address, then the notice in
  // place of any entry. The failure of the first map must not keep the second from being tried.
  EXPECT_NE(t.find(header(1, "SQLD_GLOBALINDEX_ARRAY", 0x00C00000, 8) +
                   "      *** SQLD_GLOBALINDEX_ARRAY elements: the rest lies outside the record ***\n\n"),
            std::string::npos);
}

// ---- routing ----------------------------------------------------------------

TEST(SqldDictDPartRoutes, ShortRecordsGetTheNotice) {
  // These lengths are the sizes printed in the headers of the two structures above.
  qx5test::expectRefusesShortRecord("SQLD_TCB_DICT_INFO", 72);
  qx5test::expectRefusesShortRecord("SQLD_DPART_CB", 24);
}

TEST(SqldDictDPartRoutes, ArrayCountsComeFromTheRecordLength) {
  // The count is the record length divided by the element size, rounded down: 40 / 16 gives 2, 16
  // / 8 gives 2 and 7 / 8 gives 0. With no entry the header is still expected. The third title
  // also shows that a route's name may differ from the name its formatter prints.
  struct {
    const char* title;
    size_t length;
    const char* last;
    const char* absent;
  } cases[] = {{"SQLD_DPART_ARRAY", 40, "DPID[1]:", "DPID[2]"},
               {"SQLD_GLOBALINDEX_ARRAY", 16, "GIID[1]:", "GIID[2]"},
               {"SQLD_GINDEX_ARRAY", 7, "SQLD_GLOBALINDEX_ARRAY: Address", "GIID[0]"}};
  for (const auto& c : cases) {
    const qx5::Route* r = qx5::findRoute(c.title);
    // The route is dereferenced below, so a missing one must end the test here.
    ASSERT_NE(r, nullptr) << c.title;
    qx5test::Data d(c.length);
    Out out;
    FormatContext ctx;
    qx5::callRoute(*r, out, ctx, view(d), 0, c.title, 0);
    EXPECT_NE(out.text().find(c.last), std::string::npos) << c.title;
    EXPECT_EQ(out.text().find(c.absent), std::string::npos) << c.title;
    // Bytes left over, such as the 8 after two entries in the 40-byte record, are ignored without
    // a notice. This differs from a count given by the caller, where an entry that does not fit is
    // reported.
    EXPECT_EQ(out.text().find("***"), std::string::npos) << c.title;
  }
}

}  // namespace

// Long-field, LOB and CSL reorganisation areas, reached from the offline
// reorganisation block when pointers are followed.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "engn/sqt/valuetext.h"
#include "expected_text.h"
#include "formatters/data/sqld_reorg.h"
#include "formatters/data/sqld_reorg_long.h"
#include "platform/engine.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::field;
using qx5test::field0X;
using qx5test::flagLine;
using qx5test::header;
using qx5test::indent;
using qx5test::label;
using qx5test::label0X;
using qx5test::nameLine;
using qx5test::view;

// Checks the text printed for long-field, LOB and CSL work areas, first with each area formatted
// alone and then through the offline reorganisation block. The standalone tests fill a byte image,
// call one formatter and look for expected lines at the start, in the middle or at the end of the
// output. The fixture test maps several images at made-up addresses and turns pointer following
// on, so that one call on the outer block must pull in the others. Two helpers support this: one
// counts matches of a piece of text, overlapping ones included, and the other renders an object id
// from nine bytes of the image.
size_t countOf(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

std::string objIdText(const qx5test::Data& d, size_t off) {
  char buf[128];
  qx5::formatObjId(view(qx5test::slice(d, off, 9)), buf);
  return buf;
}

TEST(SqldxLwa, FlagsLifeLsnClassAndCacheEntries) {
  qx5test::Data d(744);
  // 0x20203 has four bits set, but the expected text carries three name lines, so the number of
  // names is not the number of set bits.
  d.u32(0x000, 0x20203).u64(0x008, 0xF).u8(0x014, 0xA).u8(0x015, 1).u32(0x018, 0x18);
  // The two halfwords belong to the object id at 0x01C, whose nine bytes end before the life LSN
  // at 0x028.
  d.u16(0x01C, 4).u16(0x01E, 9).bytes(0x028, {0x00, 0x00, 0x12, 0x34, 0x56, 0x78});
  d.u8(0x038, 0x30).u8(0x039, 0xFF).i32(0x03C, 4096).u32(0x044, 0x1);
  // Cache entries are 176 (0xB0) bytes long: two under sbs_cache at 0x0B8 and 0x168, then
  // rbs_cache at 0x218. The page numbers 11, 12 and 13 tell them apart in the output.
  d.i32(0x0B8, 11).i32(0x168, 12).i32(0x218, 13).u8(0x218 + 0x92, 4).u8(0x0B8 + 0x92, 3);
  d.u32(0x2D4, 0x2D4).bytes(0x2E0, {1, 2, 3, 4, 5, 6, 7, 8});
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLDX_LWA(out, ctx, view(d));
  const std::string& t = out.text();
  EXPECT_EQ(t.rfind(header(0, "SQLDX_LWA", 0, 744) + field0X(1, 0x000, "waFlags", "x00020203") +
                        nameLine(1, "SQLDXC_UNDO_MODE") + nameLine(1, "SQLDXC_CODE") +
                        nameLine(1, "SQLDXC_PARMAREA_LOADED") + field0X(1, 0x008, "envFlags", "x000000000000000F") +
                        field0X(1, 0x010, "pLobParIoCb", "NULL") + field0X(1, 0x014, "debug_level", "0a") +
                        field0X(1, 0x015, "recoverableDB", "01") + field0X(1, 0x018, "tcbptr", "00000018") +
                        field0X(1, 0x01C, "lastBlobAllocObj", objIdText(d, 0x01C)) + indent(1) + "     \t" +
                        "lifeLSN                       0000 1234 5678\n" + field0X(1, 0x030, "lfspace", "NULL") +
                        field0X(1, 0x034, "alspace", "NULL") + field0X(1, 0x038, "objectClass", "??? (48)") +
                        field0X(1, 0x039, "trackMod", "ff") + field0X(1, 0x03C, "pageSize", "4096") +
                        field0X(1, 0x040, "initialLOBsize", "0") + field0X(1, 0x044, "infoFlags", "x00000001") +
                        nameLine(1, "SQLDXC_COMMIT_DISKSPACE") + label0X(1, 0x048, "lobParmArea") +
                        header(1, "SQLDX_PARMAREA", 0x48, 96),
                    0),
            0u);
  EXPECT_NE(t.find(field0X(1, 0x0B4, "lockList", "NULL") + label0X(1, 0x0B8, "sbs_cache") +
                   header(1, "SQLDX_CACHE_ENTRY", 0x0B8, 176) + field0X(2, 0x00, "pageNumber", "11")),
            std::string::npos);
  // The type byte lies at 0x92 within an entry. 3 in the first sbs entry has no name, while 4 in
  // the rbs entry is shown as RBS.
  EXPECT_NE(t.find(field0X(2, 0x92, "bsType", "??? (3)")), std::string::npos);
  EXPECT_NE(t.find(header(1, "SQLDX_CACHE_ENTRY", 0x168, 176) + field0X(2, 0x00, "pageNumber", "12")), std::string::npos);
  EXPECT_NE(t.find(label0X(1, 0x218, "rbs_cache") + header(1, "SQLDX_CACHE_ENTRY", 0x218, 176) +
                   field0X(2, 0x00, "pageNumber", "13")),
            std::string::npos);
  EXPECT_NE(t.find(field0X(2, 0x92, "bsType", "RBS (4)")), std::string::npos);
  const std::string tail = field0X(1, 0x2D4, "debugDataFlags", "x000002D4") + field0X(1, 0x2E0, "firstLSN", "");
  // The last character, the line end, is cut off so that the match stops after the firstLSN label
  // and leaves room for the value that follows on that line.
  EXPECT_NE(t.find(tail.substr(0, tail.size() - 1)), std::string::npos);
  // Nested blocks are printed at a deeper level, and the level must be back at 0 afterwards, or
  // later output with the same context would be indented wrongly.
  EXPECT_EQ(ctx.level, 0);
}

TEST(SqldLfmWork, ModesPowersAndLockLevels) {
  const struct {
    uint16_t numLevels;
    // The level array holds ten bytes, 0x07A to 0x083, directly before its own count at 0x084. A
    // count of 25 must therefore stop at ten entries, 3 prints three, and 0 leaves the list empty.
    std::string levels;
  } cases[] = {{25, "1 2 3 4 5 6 7 8 9 10 "}, {3, "1 2 3 "}, {0, ""}};
  for (const auto& c : cases) {
    qx5test::Data d(344);
    d.u32(0x000, 0x304);
    for (int i = 0; i < 16; ++i) d.u16(0x004 + 2 * i, static_cast<uint16_t>(i * 100));
    d.u8(0x078, 0x10);
    for (int i = 0; i < 10; ++i) d.u8(0x07A + i, static_cast<uint8_t>(i + 1));
    d.u16(0x084, c.numLevels).u16(0x14C, 0xFFFF).i32(0x150, 7);
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLD_LFM_WORK(out, ctx, view(d));
    const std::string& t = out.text();
    EXPECT_EQ(t.rfind(header(0, "SQLD_LFM_WORK", 0, 344) + field0X(1, 0x000, "waFlags", "x00000304") +
                          nameLine(1, "SQLDL_UNDO_MODE") + nameLine(1, "SQLDL_FILE") + nameLine(1, "SQLDL_CODE") +
                          field0X(1, 0x004, "power",
                                  "0 100 200 300 400 500 600 700 800 900 1000 1100 1200 1300 1400 1500 "),
                      0),
              0u);
    // The list is capped but the count is not: with 25 stored, num_lklvls still reads 25 next to
    // ten levels.
    EXPECT_NE(t.find(field0X(1, 0x078, "objectClass", "SQLB_REORG (16)") + field0X(1, 0x079, "trackMod", "00") +
                     field0X(1, 0x07A, "lklvls", c.levels) +
                     field0X(1, 0x084, "num_lklvls", std::to_string(c.numLevels))),
              std::string::npos)
        << c.numLevels;
    // saverc is a signed 16-bit value, so the stored 0xFFFF has to read -1.
    const std::string tail = field0X(1, 0x14C, "saverc", "-1") + field0X(1, 0x150, "lockConflict", "7");
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
  }
}

TEST(SqldcslWa, FlagOrderSearchActionAndParts) {
  // Search actions 1 and 2 are followed by a line naming the action. Action 3 has no such line, so
  // lastChunkNum must come directly after it.
  const struct {
    int32_t action;
    std::string lines;
  } cases[] = {
      {1, field(1, 0x0A8, "searchAction", "1") + flagLine(1, "SQLDCSL_RESV_CHUNK")},
      {2, field(1, 0x0A8, "searchAction", "2") + flagLine(1, "SQLDCSL_FIND_1PAGE")},
      {3, field(1, 0x0A8, "searchAction", "3") + field(1, 0x0AC, "lastChunkNum", "0")},
  };
  for (const auto& c : cases) {
    qx5test::Data d(392);
    // 0x701 sets bits 0x1, 0x100, 0x200 and 0x400, matching the four flag lines expected below. In
    // the record header 0xFFF0 is a signed length and reads -16.
    d.u32(0x000, 0x701).i32(0x0A8, c.action).u16(0x178, 0xAB).u16(0x17A, 0xFFF0).i32(0x180, 33);
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLDCSL_WA(out, ctx, view(d));
    const std::string& t = out.text();
    EXPECT_EQ(t.rfind(header(0, "SQLDCSL_WA", 0, 392) + field(1, 0x000, "waFlags", "x701") + flagLine(1, "LOG") +
                          flagLine(1, "RSVLST") + flagLine(1, "OBJEXTENDED") + flagLine(1, "LASTCHUNKSCH") +
                          field(1, 0x004, "waChunkLock", "NULL"),
                      0),
              0u);
    EXPECT_NE(t.find(c.lines), std::string::npos) << c.action;
    EXPECT_NE(t.find(label(1, 0x178, "recHdr") + header(1, "SQLDCSL_REC_HDR", 0x178, 4) +
                     field(2, 0x0, "cslRecType", "x00ab") + field(2, 0x2, "cslTotRecLen", "-16")),
              std::string::npos);
    EXPECT_NE(t.find(label(1, 0x144, "pageSlot") + header(1, "SQLDCSL_PAGESLOT", 0x144, 8)), std::string::npos);
  }
}

class ReorgFollow : public testing::Test {
 protected:
  void map(uint32_t address, const qx5test::Data& d) {
    // The fixture keeps its own copy, so a view does not depend on the caller's local image. A
    // deque is used because push_back leaves references to its existing elements valid, which a
    // vector does not promise.
    kept_.push_back(d);
    memory_.map(address, view(kept_.back(), address));
  }
  std::deque<qx5test::Data> kept_;
  qx5::engine::EngineMemory memory_;
};

TEST_F(ReorgFollow, OfflineReorgReachesTheLongAndCslBlocks) {
  qx5test::Data lng(2600);
  // The work area starts at 0x398 in the long block and lfspace is 0x030 into it, so the pointer
  // is written at 0x3C8.
  lng.i32(0x000, 1234).u32(0x398 + 0x030, 0x9000);  // baseLWA's lfspace
  qx5test::Data csl(880);
  csl.i32(0x00C, 4321);
  qx5test::Data desc(68);
  desc.u16(0, 3);
  map(0x40000, lng);
  map(0x50000, csl);
  map(0x9000, desc);
  qx5test::Data reorg(52584);
  reorg.u32(0x11B0, 0x40000).u32(0x11B4, 0x50000);
  FormatContext ctx;
  // The first run uses a default context: the pointers are set, yet the block behind them must not
  // appear. The search is case-sensitive, so the field name reorgLongCB does not count as a hit.
  Out plain;
  qx5::fmt_SQLD_REORG_CB(plain, ctx, view(reorg));
  EXPECT_EQ(plain.text().find("SQLD_REORGLONG_CB"), std::string::npos);

  // Following needs both the switch and a memory to resolve addresses in. The value 1 does not
  // mean one hop: 0x40000 is reached from the outer block, and 0x9000 from the work area inside
  // it.
  ctx.followPointers = 1;
  ctx.memory = &memory_;
  Out out;
  qx5::fmt_SQLD_REORG_CB(out, ctx, view(reorg));
  const std::string& t = out.text();
  // A followed block's header stands at the level of the pointer field, and its fields are one
  // level deeper.
  EXPECT_NE(t.find(field(1, 0x11B0, "reorgLongCB", "00040000") + header(1, "SQLD_REORGLONG_CB", 0x40000, 2600) +
                   field(2, 0x000, "lastLOBDataPage", "1234")),
            std::string::npos);
  EXPECT_NE(t.find(field0X(3, 0x030, "lfspace", "00009000") + header(3, "SQLB_OBJECT_DESC", 0x9000, 68)),
            std::string::npos);
  EXPECT_NE(t.find(field(1, 0x11B4, "reorgXdaCB", "00050000") + header(1, "SQLD_REORGCSL_CB", 0x50000, 880) +
                   label(2, 0x000, "cslObjParm") + header(2, "SQLDCSL_OBJPARM", 0x50000, 12)),
            std::string::npos);
  EXPECT_NE(t.find(field(2, 0x00C, "cslLastObjPage", "4321")), std::string::npos);
  // The colon and space limit the count to places where the name is followed by them, as opposed
  // to a mere mention. Both totals cover the whole output.
  EXPECT_EQ(countOf(t, "SQLDCSL_WA: "), 2u);
  EXPECT_EQ(countOf(t, "SQLD_LFM_WORK: "), 2u);
  EXPECT_EQ(ctx.level, 0);
}

}  // namespace

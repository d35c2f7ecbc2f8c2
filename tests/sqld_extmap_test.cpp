// The extent map control block, the key data text and the latched page
// listing over an engine memory image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_capture.h"
#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqld_extmap.h"
#include "platform/engine.h"
#include "route_checks.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::Data;
using qx5test::field;
using qx5test::header;
using qx5test::indent;
using qx5test::outsideNotice;
using qx5test::view;

// Builds one expected map line: the offset as four hex digits, a TAB, the index, a fixed run of
// blanks and the signed value. Entry 0 lies at offset 8, so it starts with x0008.
std::string extMapLine(uint32_t off, int i, int value) {
  char b[200];
  std::snprintf(b, sizeof b, "%sx%04X\textMaps[%d]                    %d\n", indent(1).c_str(), off, i, value);
  return b;
}

// The count decides how many entries are printed and the record's bytes bound it. With count 4 and
// 22 bytes, entries at 8, 12 and 16 fit, but the fourth needs bytes 20 to 23, so three lines and
// the notice follow. With count 0 the four bytes at offset 8 exist but are not shown.
TEST(SqldExtMap, EntriesByTheCount) {
  const struct {
    uint32_t count;
    size_t size;
    int lines;
    bool notice;
  } cases[] = {
      {0, 12, 0, false}, {3, 20, 3, false}, {1, 12, 1, false}, {4, 22, 3, true}, {0xFFFFFFFF, 16, 2, true},
  };
  for (const auto& c : cases) {
    Data d(c.size);
    d.u32(0, c.count).i32(4, -7);
    // Each entry holds 1000 minus its own offset (992, 988, ...), so a value read from the wrong
    // place shows up in the text.
    for (size_t k = 8; k + 4 <= c.size; k += 4) d.i32(k, static_cast<int32_t>(1000 - k));
    Out out;
    FormatContext ctx;
    EXPECT_EQ(qx5::fmt_SQLD_EXTMAP_CB(out, ctx, view(d, 0x70)), 0);
    // The header gives the fixed size of 12 whatever the record holds. The count prints as signed,
    // so 0xFFFFFFFF reads -1, yet it still asks for more entries than the 16 bytes have.
    std::string want = header(0, "SQLD_EXTMAP_CB", 0x70, 12) +
                       field(1, 0, "extMapSize", std::to_string(static_cast<int32_t>(c.count))) +
                       field(1, 4, "extMapExtentSize", "-7");
    for (int i = 0; i < c.lines; ++i) want += extMapLine(8 + 4 * i, i, 1000 - (8 + 4 * i));
    if (c.notice) want += indent(1) + outsideNotice("extMaps");
    EXPECT_EQ(out.text(), want) << c.count;
    EXPECT_EQ(ctx.level, 0);
  }
  qx5test::expectRefusesShortRecord("SQLD_EXTMAP_CB", 12);
}

// The third argument picks what follows the RID: 0x4 gives the low byte of the word at offset 8
// (x34 of 0x1234), 0x3 gives the whole word in decimal (4660). The result is the text length
// without the NUL.
TEST(SqldKeydata, RidFlagsOrChildPage) {
  Data e(12);
  e.bytes(0, {0x05, 0x00, 0x01, 0x02, 0x03, 0x04, 0x09, 0x00}).u32(8, 0x1234);
  char rid[64];
  // The RID's parts print in the reverse of their stored order: the last two bytes (9), the middle
  // four as a little-endian number, then the first two (5). The hex after the x keeps the stored
  // order.
  std::snprintf(rid, sizeof rid, "d(%d;%u;%d), x%s", 9, 0x04030201u, 5, "0500010203040900");
  char buf[128];
  const std::string flagsText = std::string("{") + rid + ", ridFlags=x34}";
  EXPECT_EQ(qx5::formatKeydata(view(e), buf, 0x4), static_cast<int>(flagsText.size()));
  EXPECT_EQ(std::string(buf), flagsText);
  const std::string childText = std::string("{") + rid + ", childPage=4660}";
  EXPECT_EQ(qx5::formatKeydata(view(e), buf, 0x3), static_cast<int>(childText.size()));
  EXPECT_EQ(std::string(buf), childText);
}

// ---- latched page listing ---------------------------------------------------------

constexpr uint32_t kDbcb = 0x10000000;
constexpr uint32_t kBlock1 = 0x20000000;
constexpr uint32_t kBlock2 = 0x20001000;

// Expected ahead of everything else once formatting is enabled, even when the database block
// cannot be found.
const std::string kLegend =
    "DMS Latched Page list...all numbers in HEX. Columns:\nState = Latched / Waiting\nObjectID (pool/obj/type)\n"
    "PoolPage, ObjectPage\naccessMethod\nfixMode\npagePtr\nbpdidx\nEDU-ID\n\n"
    "   S Pool Obj  Ty PoolPg ObjPg  AM FM buffPage bpdidx   EDUID\n";

// A debug block: next link, EDU id, application handle, latched count, and
// its fixed pages (latch state by entry).
Data debugBlock(uint32_t next, uint32_t edu, int32_t latched, std::vector<uint8_t> states) {
  // 244 bytes are a 20-byte head and seven 32-byte entries, so states may have at most seven
  // elements.
  Data b(244);
  // The handle prints as the signed half at 10, a dash and the unsigned half at 8, hence -2-40001.
  b.u32(0, next).u16(8, 40001).u16(10, 0xFFFE).u32(12, edu).i32(16, latched);
  for (size_t k = 0; k < states.size(); ++k) {
    const size_t e = 20 + 32 * k;
    // The page pointer ends in the entry's index, which lets an expected line show the entry it
    // came from. The value 77 prints as decimal digits, as the EDU id does.
    b.u32(e, 0xCAFE0000 + static_cast<uint32_t>(k)).i32(e + 4, 0x123).i32(e + 8, 0x45).i32(e + 12, 77);
    b.i32(e + 16, 2).u32(e + 20, 0x1).u16(e + 24, 3).u16(e + 26, 0x0B).u8(e + 28, 0x80).u8(e + 29, states[k]);
  }
  return b;
}

// Keeps the buffers beside the memory that maps them. The chain head is the last word of dbcb
// (68168 + 4 = 68172), and database ends with the pointer to dbcb.
struct Image {
  Data control = Data(16);
  Data database = Data(32);
  Data dbcb = Data(68172);
  std::vector<Data> blocks;
  qx5::engine::EngineMemory memory;
};

// Fill m.blocks before the call and give one address for each block, in the same order. The
// control and database blocks are not mapped, because the tests pass them to the listing directly.
void mapImage(Image& m, uint32_t head, const std::vector<uint32_t>& addresses) {
  m.control.u8(1, 1);
  m.database.u32(28, kDbcb);
  m.dbcb.u32(68168, head);
  m.memory.map(kDbcb, view(m.dbcb));
  for (size_t k = 0; k < m.blocks.size(); ++k) m.memory.map(addresses[k], view(m.blocks[k]));
}

// State 0 is skipped, 1 prints W, 2 prints L, and 5 prints as L followed by an error. The second
// block's three lines match its count of 3, so no mismatch is reported. The totals leave the
// invalid entry out: two latched and one waiting.
TEST(SqldLatchedPages, TwoAgents) {
  Image m;
  m.blocks.push_back(debugBlock(kBlock2, 0x15, 2, {0, 2}));     // one found of two: mismatch
  m.blocks.push_back(debugBlock(0, 0x16, 3, {1, 0, 5, 2}));     // waiting, invalid, latched
  mapImage(m, kBlock1, {kBlock1, kBlock2});
  Out out;
  qx5::printLatchedPageList(out, m.memory, view(m.control), view(m.database));
  const std::string page1 = "** L 0003 000B 80 000123 000045 02 01 CAFE0001 00000077 00000021\n";
  const std::string w = "** W 0003 000B 80 000123 000045 02 01 CAFE0000 00000077 00000022\n";
  const std::string inv = "** L 0003 000B 80 000123 000045 02 01 CAFE0002 00000077 00000022\n";
  const std::string l = "** L 0003 000B 80 000123 000045 02 01 CAFE0003 00000077 00000022\n";
  EXPECT_EQ(out.text(), kLegend + page1 + "\nErr: latch count mismatch. edu=15 count=1 nPagesLatched=2\n" +
                            "\nEDUID = 00000021 AppHandle = -2-40001\n" + w + inv + "\nErr:Invalid State:5\n" + l +
                            "\nEDUID = 00000022 AppHandle = -2-40001\n" + "\n\n 2 Agents; 2 PgsLatched; 1 LatchWaits\n");
}

TEST(SqldLatchedPages, DisabledWritesOneMessage) {
  Image m;
  mapImage(m, 0, {});
  // Must come after mapImage, which sets this byte to 1.
  m.control.u8(1, 0);
  const qx5test::Captured c = qx5test::captureRun([&](Out& out) {
    return qx5::printLatchedPageList(out, m.memory, view(m.control), view(m.database));
  });
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(c.out, "");
  EXPECT_EQ(c.console, "Formatting must be enabled\n");
}

// The chain stops on a block it has shown, a block memory lacks, or a
// database block memory lacks, each with its notice; the totals still
// follow.
TEST(SqldLatchedPages, BoundedChains) {
  // The one block reached is counted before its bad link is noticed, so both cases that use this
  // text end with one agent.
  const std::string totalsOne = "\n\n 1 Agents; 0 PgsLatched; 0 LatchWaits\n";
  {
    Image m;
    // The block links to itself. Its EDU id 0x30 prints as 48.
    m.blocks.push_back(debugBlock(kBlock1, 0x30, 0, {}));
    mapImage(m, kBlock1, {kBlock1});
    Out out;
    qx5::printLatchedPageList(out, m.memory, view(m.control), view(m.database));
    EXPECT_EQ(out.text(), kLegend + "\nEDUID = 00000048 AppHandle = -2-40001\n" +
                              "*** SQLD_DEBUG_CB chain: a block links back into the chain; the rest is not followed ***\n" +
                              totalsOne);
  }
  {
    Image m;
    m.blocks.push_back(debugBlock(0x7000, 0x30, 0, {}));
    mapImage(m, kBlock1, {kBlock1});
    Out out;
    qx5::printLatchedPageList(out, m.memory, view(m.control), view(m.database));
    EXPECT_EQ(out.text(), kLegend + "\nEDUID = 00000048 AppHandle = -2-40001\n" +
                              "*** SQLD_DEBUG_CB chain: a block lies outside engine memory; the rest is not followed ***\n" +
                              totalsOne);
  }
  {
    Image m;
    // Set by hand instead of through mapImage, which would also map the database block. Here the
    // pointer is set but leads nowhere.
    m.control.u8(1, 1);
    m.database.u32(28, kDbcb);
    Out out;
    qx5::printLatchedPageList(out, m.memory, view(m.control), view(m.database));
    EXPECT_EQ(out.text(),
              kLegend + "*** SQLD_DEBUG_CB chain: the database block is not in memory; the rest is not followed ***\n" +
                  "\n\n 0 Agents; 0 PgsLatched; 0 LatchWaits\n");
  }
  {
    // A long chain (each block links to the next) stops at the bound.
    Image m;
    std::vector<uint32_t> addresses;
    for (uint32_t k = 0; k < 300; ++k) {
      addresses.push_back(kBlock1 + 0x100 * k);
      m.blocks.push_back(debugBlock(kBlock1 + 0x100 * (k + 1), k, 0, {}));
    }
    // The blocks are copied into one region, 0x100 apart. Each takes 244 of its 256 bytes, so none
    // overlaps the next.
    Data region(0x100 * 300);
    for (uint32_t k = 0; k < 300; ++k)
      for (size_t b = 0; b < 244; ++b) region.u8(0x100 * k + b, m.blocks[k].vec()[b]);
    // mapImage would look up an address for each block left here, and it is given an empty list.
    m.blocks.clear();
    mapImage(m, kBlock1, {});
    m.memory.map(kBlock1, view(region));
    Out out;
    qx5::printLatchedPageList(out, m.memory, view(m.control), view(m.database));
    const std::string& t = out.text();
    size_t agents = 0;
    // Counts the summary lines of the agents. The legend's EDUID column has no equals sign after
    // it, so it is not counted.
    for (size_t at = t.find("EDUID = "); at != std::string::npos; at = t.find("EDUID = ", at + 1)) ++agents;
    EXPECT_EQ(agents, 256u);
    EXPECT_NE(t.find("*** SQLD_DEBUG_CB chain: longer than 256 blocks; the rest is not followed ***\n"
                     "\n\n 256 Agents; 0 PgsLatched; 0 LatchWaits\n"),
              std::string::npos);
  }
}

}  // namespace

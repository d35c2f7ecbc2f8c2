// The table control block's pointers to the blocks that hang off it, followed
// over an engine memory image: the index chains, the single index blocks,
// the reorganisation, append, range-clustered and defaults blocks.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqld_tcb.h"
#include "platform/engine.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::field;
using qx5test::header;
using qx5test::indent;
using qx5test::outsideNotice;
using qx5test::view;

// Counts the places where the piece begins. The search resumes one character further on, so
// overlapping matches would count too.
size_t countOf(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// Collects block images in an engine memory and formats a table control block against it. A test
// maps the blocks first, then sets their addresses in the record.
class TcbPointers : public testing::Test {
 protected:
  void map(uint32_t address, const qx5test::Data& d) {
    // The view must point into the stored copy, not into the argument, which may be a temporary. A
    // deque keeps its elements in place when it grows, so earlier views stay valid.
    kept_.push_back(d);
    memory_.map(address, view(kept_.back(), address));
  }
  // Checks after each run that the level and the follow depth are back at zero, which a chain that
  // stops early must also ensure.
  std::string format(const qx5test::Data& tcb, bool follow = true) {
    FormatContext ctx;
    ctx.followPointers = follow ? 1 : 0;
    ctx.memory = &memory_;
    Out out;
    qx5::fmt_SQLD_TCB(out, ctx, view(tcb));
    EXPECT_EQ(ctx.level, 0);
    EXPECT_EQ(ctx.followDepth, 0u);
    return out.text();
  }
  static qx5test::Data tcb(uint32_t objectClass) {
    qx5test::Data d(880);
    d.i32(0x01C, 3).i32(0x020, 7).u32(0x024, objectClass);
    return d;
  }
  // Makes a 1840-byte index block with its two possible links, at 0x000 and 0x008, and a token at
  // 0x01C that tells the blocks apart in the output.
  static qx5test::Data ixcb(uint32_t next, uint32_t nextGIdx, uint16_t token) {
    qx5test::Data d(1840);
    d.u32(0x000, next).u32(0x008, nextGIdx).u16(0x01C, token);
    return d;
  }
  // Declared before the memory, so it is destroyed after it and the bytes outlast the views.
  std::deque<qx5test::Data> kept_;
  qx5::engine::EngineMemory memory_;
};

TEST_F(TcbPointers, IndexChainsFollowTheirLinkOneLevelDeeper) {
  // The first block's two links lead to different blocks. Class 0x00 takes next to A800, token 2;
  // class 0x30 takes nextGIdx to B000, token 3.
  map(0xA000, ixcb(0xA800, 0xB000, 1));
  map(0xA800, ixcb(0, 0, 2));
  map(0xB000, ixcb(0xA800, 0, 3));
  const struct {
    uint32_t objectClass;
    std::string second;  // the token of the second block
  } cases[] = {{0x00, "2"}, {0x30, "3"}};
  for (const auto& c : cases) {
    qx5test::Data d = tcb(c.objectClass);
    d.u32(0x088, 0xA000);
    const std::string t = format(d);
    EXPECT_NE(t.find(field(1, 0x088, "tcbIndexes", "0000A000") + header(2, "SQLD_IXCB", 0xA000, 1840)),
              std::string::npos);
    // Starts one character past the first header's name, so the search lands on the second block.
    const size_t second = t.find(indent(2) + "SQLD_IXCB: ", t.find("SQLD_IXCB: ") + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(t.find(field(3, 0x01C, "itoken", c.second), second), std::string::npos) << c.objectClass;
    EXPECT_NE(t.find(field(1, 0x090, "tcbIndexesRemovedFromChain", "0")), std::string::npos);
  }
  // the global table's chain: A000 -> B000 -> A800 (nextGIdx of B000 is 0)
  qx5test::Data global = tcb(0x30);
  global.u32(0x088, 0xA000);
  // Two blocks, A000 and B000: the nextGIdx of B000 is 0, and its next link is not used for this
  // class.
  EXPECT_EQ(countOf(format(global), "SQLD_IXCB: "), 2u);
  qx5test::Data perm = tcb(0x00);
  perm.u32(0x088, 0xA000);
  EXPECT_EQ(countOf(format(perm), "SQLD_IXCB: "), 2u);
  // not followed: only the value line
  EXPECT_EQ(countOf(format(perm, false), "SQLD_IXCB: "), 0u);
}

TEST_F(TcbPointers, IndexChainStopsOnARevisitAndOnMissingMemory) {
  // The two blocks point at each other, so after both are printed the link leads back to the
  // first.
  map(0xC000, ixcb(0xC800, 0, 1));
  map(0xC800, ixcb(0xC000, 0, 2));
  qx5test::Data d = tcb(0x80);
  d.u32(0x19C, 0xC000);
  const std::string t = format(d);
  EXPECT_EQ(countOf(t, "SQLD_IXCB: "), 2u);
  EXPECT_NE(t.find(indent(2) + "*** tcbShadowIndexes: "), std::string::npos);

  // Here the link leads to an address with nothing mapped: the first block is printed and the
  // notice takes the second one's place.
  map(0xD000, ixcb(0xDEAD0000, 0, 1));
  qx5test::Data cut = tcb(0x80);
  cut.u32(0x19C, 0xD000);
  const std::string c = format(cut);
  EXPECT_EQ(countOf(c, "SQLD_IXCB: "), 1u);
  EXPECT_NE(c.find(indent(2) + outsideNotice("tcbShadowIndexes")), std::string::npos);
}

TEST_F(TcbPointers, SingleBlocksPrintAtTheFieldLevel) {
  map(0xE000, ixcb(0xE800, 0, 9));  // its own link is not followed
  map(0xE800, ixcb(0, 0, 10));
  qx5test::Data append(300);
  append.u32(0x014, 77);
  map(0xF000, append);
  qx5test::Data rct(116);
  rct.u32(0x00, 40);
  map(0xF400, rct);
  // A head of 16 bytes and three entries of 24, 88 bytes in all, while the word at 0x08 asks for
  // five.
  qx5test::Data defaults(16 + 3 * 24);
  defaults.i32(0x00, 88).i32(0x08, 5).i32(0x10, 2).i32(0x28, 3).i32(0x40, 4);
  map(0xF800, defaults);
  qx5test::Data d = tcb(0x00);
  d.u32(0x094, 0xE000).u32(0x098, 0).u32(0x190, 0xF000).u32(0x194, 0xF400).u32(0x1BC, 0xF800);
  const std::string t = format(d);
  EXPECT_NE(t.find(field(1, 0x094, "clusteringIndex", "0000E000") + header(1, "SQLD_IXCB", 0xE000, 1840)),
            std::string::npos);
  // The block at E800 is mapped and linked, so a count of one proves that the link was left alone.
  EXPECT_EQ(countOf(t, "SQLD_IXCB: "), 1u);
  EXPECT_NE(t.find(field(1, 0x098, "compositeDimIndex", "NULL") + field(1, 0x09C, "PILSN", "0000 0000 0000")),
            std::string::npos);
  EXPECT_NE(t.find(field(1, 0x190, "appendModeCache", "0000F000") + header(1, "SQLD_APPEND_MODE_CACHE", 0xF000, 300)),
            std::string::npos);
  EXPECT_NE(t.find(field(1, 0x194, "rctCB", "0000F400") + header(1, "SQLD_RCT_CB", 0xF400, 116) +
                   field(2, 0x00, "rctRecPerPage", "40")),
            std::string::npos);
  // userDefaults: the head and the three entries memory holds of five
  EXPECT_NE(t.find(field(1, 0x1BC, "userDefaults", "0000F800") + header(1, "SQLR_TABLE_DEFAULTS", 0xF800, 40) +
                   field(2, 0x00, "sizeOfStruct", "88")),
            std::string::npos);
  EXPECT_EQ(countOf(t, "SQLR_COLUMN_DEFAULT: "), 3u);
  EXPECT_NE(t.find(indent(2) + outsideNotice("SQLR_COLUMN_DEFAULT elements")), std::string::npos);

  // memory without the block: the value line and the notice
  qx5test::Data missing = tcb(0x00);
  missing.u32(0x0B8, 0x12340000);
  const std::string m = format(missing);
  EXPECT_NE(m.find(field(1, 0x0B8, "reorgCB", "12340000") + indent(1) + outsideNotice("reorgCB")), std::string::npos);
}

}  // namespace

// The cursor control block, its lock information blocks, the data partition
// entries and the index key value list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/locktext.h"
#include "engn/sqt/out.h"
#include "engn/sqt/valuetext.h"
#include "expected_text.h"
#include "formatters/data/sqld_app_blocks.h"
#include "formatters/data/sqld_ccb.h"
#include "platform/engine.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::field;
using qx5test::header;
using qx5test::indent;
using qx5test::label;
using qx5test::nameLine;
using qx5test::outsideNotice;
using qx5test::view;

// Checks the dump text for the cursor control block and for what hangs off it: lock information,
// data partition entries, the index control block's token and the index key value list. ccb and
// ixKey build the raw images; a formatter writes into an Out, and the tests compare the full text
// or neighbouring rows, so that an extra line between two rows breaks the match. Without
// followPointers the cursor prints its pointers as values. With it, and with memory mapped at
// those addresses, the token and the partition entries appear too. A last step reaches the cursor
// from a table cache entry to test the depth limit.
size_t countOf(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// Takes the mode name from the library, so the lock tests pin which field holds which mode rather
// than the spelling. The return builds a std::string, a copy that outlives the local buffer.
std::string mode(int32_t m) {
  char buf[64];
  qx5::fmtEnum_lockMode(m, buf);
  return buf;
}

TEST(SqlpLockInfo, FieldLineStyle) {
  // 0, 1 and 255 have names; other durations print as signed numbers, as 2 and -7 show.
  const struct {
    int32_t duration;
    const char* text;
  } cases[] = {{0, "Instant"}, {1, "Medium"}, {255, "Long"}, {2, "2"}, {-7, "-7"}};
  for (const auto& c : cases) {
    qx5test::Data d(56);
    // The lock name takes 13 bytes, and the next field starts at 0x10. The three bytes between
    // them belong to no expected row.
    d.bytes(0, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D});
    d.u32(0x10, 0x1010).i32(0x14, 1).i32(0x18, 2).i32(0x1C, -28).i32(0x20, 3).i32(0x24, c.duration);
    d.u32(0x28, 0x28).u32(0x2C, 0xFFFFFFFF).i32(0x30, -1).u32(0x34, 0x34);
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLP_LOCK_INFO(out, ctx, view(d, 0x30));
    char name[300];
    qx5::formatLockName(view(qx5test::slice(d, 0, 13)), name);
    // The prefix x marks flag words, printed in hex without leading zeros: 0x28 becomes x28.
    // Pointers such as pLRB are padded to eight digits instead, 00001010.
    EXPECT_EQ(out.text(), header(0, "SQLP_LOCK_INFO", 0x30, 56) + field(1, 0x00, "lockname", name) +
                              field(1, 0x10, "pLRB", "00001010") + field(1, 0x14, "prevIntent", mode(1)) +
                              field(1, 0x18, "curIntent", mode(2)) + field(1, 0x1C, "already_locked", "-28") +
                              field(1, 0x20, "intent", mode(3)) + field(1, 0x24, "duration", c.text) +
                              field(1, 0x28, "rlInFlags", "x28") + field(1, 0x2C, "rlOutFlags", "xFFFFFFFF") +
                              field(1, 0x30, "rlTimeout", "-1") + field(1, 0x34, "cursorBitmap", "x34"));
  }
}

// The caller passes the entry count, and the header shows the size of one entry, 16, however many
// follow.
TEST(SqldCcbDpartInfo, EntriesWithTheirNameBlocks) {
  qx5test::Data d(40);  // two whole entries and 8 bytes more
  d.u32(0x00, 0).u32(0x04, 3).u32(0x08, 0x0808).u32(0x0C, 0);
  d.u32(0x10, 2).u32(0x14, 0).u32(0x18, 0).u32(0x1C, 0x1C1C);
  Out out;
  FormatContext ctx;
  // Integer division drops the 8 spare bytes: 40 / 16 is 2, so the count matches the whole entries
  // and no notice is due.
  qx5::fmt_SQLD_CCB_DPARTINFO(out, ctx, view(d, 0x500), 40 / 16);
  // idLocking is a code in which 0 has a name and 2 has none, while dPartStatus is a set of bits:
  // 3 prints two names and 0 prints none. An empty line closes each group of names even if it is
  // empty.
  EXPECT_EQ(out.text(), header(0, "SQLD_CCB_DPARTINFO", 0x500, 16) + indent(1) + "SQLD_CCB_DPARTINFO[0]:\n" +
                            field(1, 0x0, "idLocking", "x0") + nameLine(1, "SQLD_IDLOCK_YES") + "\n" +
                            field(1, 0x4, "dPartStatus", "x3") + nameLine(1, "SQLD_DPART_LOCKED") +
                            nameLine(1, "SQLD_DPART_FIXED") + "\n" + field(1, 0x8, "dPartTcbptr", "00000808") +
                            field(1, 0xC, "dPartLRB", "NULL") + "\n" + indent(1) + "SQLD_CCB_DPARTINFO[1]:\n" +
                            field(1, 0x0, "idLocking", "x2") + "\n" + field(1, 0x4, "dPartStatus", "x0") + "\n" +
                            field(1, 0x8, "dPartTcbptr", "NULL") + field(1, 0xC, "dPartLRB", "00001C1C") + "\n");
  Out more;
  // Five entries are asked for and two fit, so two are printed and the notice follows.
  qx5::fmt_SQLD_CCB_DPARTINFO(more, ctx, view(d), 5);
  EXPECT_EQ(countOf(more.text(), "SQLD_CCB_DPARTINFO["), 2u);
  EXPECT_NE(more.text().find(indent(1) + outsideNotice("SQLD_CCB_DPARTINFO elements")), std::string::npos);
  Out none;
  // -1 converted to uint32_t is 4294967295. The expected result is the header alone, without
  // entries and without a notice.
  qx5::fmt_SQLD_CCB_DPARTINFO(none, ctx, view(d), static_cast<uint32_t>(-1));
  EXPECT_EQ(none.text(), header(0, "SQLD_CCB_DPARTINFO", 0, 16));
}

// Baseline cursor image of 1560 bytes, that is 0x618, ending just behind the latch at 0x614.
// ixcbptr at 0x5C0 is zero while the scan flags at 0x5B8 are not, so tests can show that the flags
// line depends on the pointer. 0x064 + 0x24 is the duration inside the table lock.
qx5test::Data ccb() {
  qx5test::Data d(1560);
  d.i32(0x000, 3).i32(0x004, 14).i32(0x008, 128).u32(0x00C, 0x00010003).u32(0x010, 0x00050006).u32(0x014, 7);
  d.i32(0x018, -1).i32(0x028, 99).i32(0x064 + 0x24, 255);
  d.u32(0x5B8, 0xABCD).u32(0x5C0, 0).u32(0x5C4, 0x5C4).i32(0x5D4, -12).u16(0x5D8, 4).u16(0x5DA, 5).u16(0x5DC, 2);
  d.bytes(0x5E0, {0xDE, 0xAD, 0x00, 0x01}).u32(0x5E4, 0x6000).u32(0x5E8, 1).u32(0x5EC, 2);
  d.u32(0x5F8, 0x5F8).u32(0x60C, 0).u32(0x610, 0x610);
  return d;
}

TEST(SqldCcb, RowsNestedBlocksAndTheIndexScanFlagsLine) {
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_CCB(out, ctx, view(ccb()));
  const std::string& t = out.text();
  char rid[96];
  // The record ID spans two words, 0x010 and 0x014, and both go into the expected text.
  qx5::formatRID(0x00050006, 7, rid);
  // origIntent uses the low 16 bits of the word at 0x00C: 0x00010003 prints as 3.
  EXPECT_EQ(t.rfind(header(0, "SQLD_CCB", 0, 1560) + field(1, 0x000, "poolID", "3") +
                        field(1, 0x004, "objectID", "14") + field(1, 0x008, "ccbTableClass", "128") +
                        field(1, 0x00C, "origIntent", "3: SQLD_SLI_X") + field(1, 0x010, "recid", rid) +
                        field(1, 0x018, "olrRDSCursorLevel", "-1"),
                    0),
            0u);
  // The nested blocks are checked by label, address and size, which have to fit together: the
  // global lock at 0x02C takes 56 bytes and ends at 0x064, where the table lock begins.
  EXPECT_NE(t.find(field(1, 0x028, "cursorCurObjPage", "99") + label(1, 0x02C, "globalLock") +
                   header(1, "SQLP_LOCK_INFO", 0x02C, 56)),
            std::string::npos);
  EXPECT_NE(t.find(label(1, 0x064, "tableLock") + header(1, "SQLP_LOCK_INFO", 0x064, 56)), std::string::npos);
  EXPECT_NE(t.find(field(2, 0x24, "duration", "Long")), std::string::npos);
  EXPECT_NE(t.find(label(1, 0x148, "dmsWA") + header(1, "SQLD_DFM_WORK", 0x148, 1096)), std::string::npos);
  // The work area at 0x148 with its 1096 bytes ends here at 0x590. Inside the scan block offsets
  // restart, so the page slot is labelled 0x08 while its header shows 0x590 + 8 = 0x598.
  EXPECT_NE(t.find(label(1, 0x590, "rctScanInfo") + header(1, "SQLD_RCT_SCAN", 0x590, 40) +
                   field(2, 0x00, "rctlastJumpOffset", "x0") + label(2, 0x08, "rctStartPos") +
                   header(2, "SQLD_PAGESLOT", 0x598, 8)),
            std::string::npos);
  // ixcbptr 0: no index scan flags line
  EXPECT_NE(t.find(field(2, 0x20, "rctOflowScan", "NULL") + field(1, 0x5C0, "ixcbptr", "NULL") +
                   field(1, 0x5C4, "inxCCB", "000005C4")),
            std::string::npos);
  // dataPartElimination is printed as a number read low byte first, so the bytes DE AD 00 01 give
  // 0100ADDE. The static partition entry reuses the entry formatter one level deeper than its
  // label.
  EXPECT_NE(t.find(field(1, 0x5DC, "numPartitions", "2") + field(1, 0x5E0, "dataPartElimination", "0100ADDE") +
                   field(1, 0x5E4, "ccbDPartInfo", "00006000") + label(1, 0x5E8, "staticDPartInfo") +
                   header(1, "SQLD_CCB_DPARTINFO", 0x5E8, 16) + indent(2) + "SQLD_CCB_DPARTINFO[0]:\n" +
                   field(2, 0x0, "idLocking", "x1") + nameLine(2, "SQLD_IDLOCK_NONE") + "\n" +
                   field(2, 0x4, "dPartStatus", "x2") + nameLine(2, "SQLD_DPART_FIXED") + "\n"),
            std::string::npos);
  char lock[300];
  qx5::formatSpinLock(view(qx5test::slice(ccb(), 0x614, 4)), lock);
  const std::string tail = field(1, 0x5F8, "ccbMasterTCB", "000005F8") + field(1, 0x60C, "prevCCB", "NULL") +
                           field(1, 0x610, "next", "00000610") + field(1, 0x614, "CCBlatch", lock);
  EXPECT_EQ(t.substr(t.size() - tail.size()), tail);

  qx5test::Data withIndex = ccb();
  // A non-zero index pointer is enough to bring out the flags row, even with following off. It
  // comes right after ixcbptr, although its offset 0x5B8 is the lower one.
  withIndex.u32(0x5C0, 0x4000);
  Out ix;
  qx5::fmt_SQLD_CCB(ix, ctx, view(withIndex));
  EXPECT_NE(ix.text().find(field(1, 0x5C0, "ixcbptr", "00004000") + field(1, 0x5B8, "ccbInxScanFlags", "xABCD") +
                           field(1, 0x5C4, "inxCCB", "000005C4")),
            std::string::npos);
  EXPECT_EQ(ctx.level, 0);
}

// With following on, the cursor gains rows taken from other memory. The later steps use the same
// cursor as the target of a table cache entry, once within the depth limit and once at it.
TEST(SqldCcb, FollowedTokenPartitionsAndDepthBound) {
  qx5test::Data withIndex = ccb();
  withIndex.u32(0x5C0, 0x4000);
  qx5test::Data ixcb(0x20);
  ixcb.u16(0x1C, 0x1234);
  qx5test::Data parts(32);
  parts.u32(0x00, 0).u32(0x10, 1).u32(0x14, 1);
  qx5::engine::EngineMemory mem;
  mem.map(0x4000, view(ixcb));
  mem.map(0x6000, view(parts, 0x6000));
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &mem;
  Out out;
  qx5::fmt_SQLD_CCB(out, ctx, view(withIndex));
  const std::string& t = out.text();
  // The token is the 16-bit value at 0x1C of the index block: 0x1234 prints as 4660. Its row shows
  // the offset within that block, not one within the cursor.
  EXPECT_NE(t.find(field(1, 0x5B8, "ccbInxScanFlags", "xABCD") + field(1, 0x01C, "ixcbptr->itoken", "4660") +
                   field(1, 0x5C4, "inxCCB", "000005C4")),
            std::string::npos);
  // Following also adds the elimination bytes in stored order, dead0001, below the same word
  // printed as a number. numPartitions is 2, so both entries of the 32 mapped bytes are listed.
  EXPECT_NE(t.find(field(1, 0x5E0, "dataPartElimination", "0100ADDE") + "dead0001\n" +
                   field(1, 0x5E4, "ccbDPartInfo", "00006000") + header(1, "SQLD_CCB_DPARTINFO", 0x6000, 16) +
                   indent(2) + "SQLD_CCB_DPARTINFO[0]:\n"),
            std::string::npos);
  EXPECT_NE(t.find(indent(2) + "SQLD_CCB_DPARTINFO[1]:\n" + field(2, 0x0, "idLocking", "x1")), std::string::npos);

  // a followed table cache entry reaches the cursor; a chain too deep stops
  qx5test::Data entry(36);
  entry.u32(0x1C, 0x7000);
  // ctx.memory points at mem, so a range mapped now is visible to the following calls without
  // touching the context again.
  mem.map(0x7000, view(withIndex, 0x7000));
  Out viaCache;
  qx5::fmt_SQLD_TABLE_CACHE(viaCache, ctx, view(entry));
  EXPECT_NE(viaCache.text().find(qx5test::field0X(1, 0x1C, "ccbptr", "00007000") + header(1, "SQLD_CCB", 0x7000, 1560)),
            std::string::npos);
  // Starting at depth 8 leaves no room for another step: the cursor is mapped and readable, yet a
  // notice appears in place of its block.
  ctx.followDepth = 8;
  Out deep;
  qx5::fmt_SQLD_TABLE_CACHE(deep, ctx, view(entry));
  EXPECT_EQ(deep.text().find("SQLD_CCB:"), std::string::npos);
  EXPECT_NE(deep.text().find("*** ccbptr: "), std::string::npos);
}

// Builds a 4-byte head and the given number of 20-byte values. numvals is stored independently of
// how many values are present, so tests can make the two disagree.
qx5test::Data ixKey(uint16_t numvals, size_t values) {
  qx5test::Data d(4 + 20 * values);
  d.u16(0, numvals).u16(2, 0x1);
  for (size_t i = 0; i < values; ++i) {
    // values alternate DECIMAL with precision 7 and INTEGER of length 4
    if (i % 2 == 0)
      d.u16(4 + 20 * i, 2).u16(4 + 20 * i + 2, 0x0207);
    else
      d.u16(4 + 20 * i, 1).u16(4 + 20 * i + 2, 4);
  }
  return d;
}

// ado is a running data offset that grows by the storage length of the values before it. A DECIMAL
// with 7 digits and a sign packs into 4 bytes and an INTEGER takes 4, which gives 0, 4 and 8.
TEST(SqldIxKey, ValuesCappedWithTheirRunningDataOffset) {
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_IXKEY(out, ctx, view(ixKey(3, 3)));
  const std::string& t = out.text();
  EXPECT_EQ(t.rfind(header(0, "SQLD_IXKEY", 0, 24) + field(1, 0x00, "ixNumvals", "3") +
                        field(1, 0x02, "ixFlag", "SQLD_IXKEY_TYPE_MATCH=true") + "SQLD_IXKEY_NULL_MATCH=false\n" +
                        label(1, 0x04, "ixVals[ix]") + "[0]-ado=0" + header(2, "sqlz_value", 0x04, 20),
                    0),
            0u);
  EXPECT_NE(t.find(label(1, 0x18, "ixVals[ix]") + "[1]-ado=4" + header(2, "sqlz_value", 0x18, 20)), std::string::npos);
  EXPECT_NE(t.find(label(1, 0x2C, "ixVals[ix]") + "[2]-ado=8" + header(2, "sqlz_value", 0x2C, 20)), std::string::npos);

  // Two limits apply. The cap of 64 is silent, so 100 announced with 70 present prints 64 and no
  // notice; running out of bytes, 5 announced with 2 present, prints 2 and the notice.
  const struct {
    uint16_t numvals;
    size_t held;
    size_t shown;
    bool notice;
  } cases[] = {{100, 70, 64, false}, {64, 64, 64, false}, {5, 2, 2, true}, {0, 3, 0, false}, {1, 1, 1, false}};
  for (const auto& c : cases) {
    Out o;
    qx5::fmt_SQLD_IXKEY(o, ctx, view(ixKey(c.numvals, c.held)));
    EXPECT_EQ(countOf(o.text(), "sqlz_value: "), c.shown) << c.numvals;
    EXPECT_EQ(o.text().find(outsideNotice("ixVals")) != std::string::npos, c.notice) << c.numvals;
  }
  qx5test::Data flags = ixKey(0, 1);
  // Bit 0x2 alone swaps the two answers of the earlier case, which proves that the bits are tested
  // separately.
  flags.u16(2, 0x2);
  Out f;
  qx5::fmt_SQLD_IXKEY(f, ctx, view(flags));
  EXPECT_NE(f.text().find(field(1, 0x02, "ixFlag", "SQLD_IXKEY_TYPE_MATCH=false") + "SQLD_IXKEY_NULL_MATCH=true\n"),
            std::string::npos);
}

}  // namespace

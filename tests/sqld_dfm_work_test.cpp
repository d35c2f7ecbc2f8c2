// The scan work area: flag words and their name orders, the embedded
// structures, and the block-map work area behind pBmsWA.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqld_dfm_work.h"
#include "platform/engine.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::field;
using qx5test::field0X;
using qx5test::flagLine;
using qx5test::header;
using qx5test::label;
using qx5test::rowD;
using qx5test::slice;
using qx5test::view;

// The formatter must return 0 and bring the level back to 0 on each call, so a test that uses this
// helper checks both as well as the text.
std::string format(const qx5test::Data& d, FormatContext ctx = {}) {
  Out out;
  EXPECT_EQ(qx5::fmt_SQLD_DFM_WORK(out, ctx, view(d)), 0);
  EXPECT_EQ(ctx.level, 0);
  return out.text();
}

// The text from the line of one field up to (not including) the line of the next.
std::string between(const std::string& t, const std::string& from, const std::string& to) {
  // If the first name is absent, the second search starts past the end and fails too. Either
  // failure returns a marker that cannot equal an expected block, so a missing field shows up as a
  // plain mismatch.
  const size_t a = t.find(from);
  const size_t b = t.find(to, a);
  if (a == std::string::npos || b == std::string::npos) return "<missing>";
  // The end marker is found in the middle of its line, since the offset is printed before the
  // name. Going back to the preceding newline drops that partial line from the result.
  const size_t end = t.rfind('\n', b) + 1;
  return t.substr(a, end - a);
}

TEST(SqldDfmWork, FlagWordsPrintInTheirOrderWithTheirNames) {
  // The rows follow the print order, not the offsets: 0x010, 0x018, 0x020, 0x01C and 0x024 come
  // first, then 0x000 and 0x008. The next member names the field printed after the one tested, so
  // a change of order breaks the cut as well.
  const struct {
    uint32_t off;
    // The value is 64 bits wide because some names depend on the upper half. Bit 35 at 0x010
    // yields RCTSCAN although the printed number is x0.
    uint64_t value;
    const char* name;
    const char* next;
    // Names and bits do not match one to one. At 0x01C the single bit 0x10 gives two names, and
    // 0x60 gives three, with BLKKEPTLOCKED in both cases. At 0x024 the two bits of 0x200004 give
    // just one name.
    std::vector<const char*> names;
    // This is the printed number, which covers the lower 32 bits only: bits 33, 15 and 14 together
    // show as xC000.
    const char* shown;
  } cases[] = {
      {0x010, uint64_t{1} << 35, "waPrivFlags", "waInsertFlags", {"RCTSCAN"}, "x0"},
      {0x010, (1u << 22) | (1u << 24) | (1u << 20) | 1u | (uint64_t{1} << 32), "waPrivFlags", "waInsertFlags",
       {"CCBOPEN", "CONSIDERMYTID", "CCBINUSE (fetch)", "CCBINUSE (delete)", "SKIPIDLOCKSETUP"}, "x1500001"},
      {0x010, (1u << 21) | (1u << 27), "waPrivFlags", "waInsertFlags", {"GLOBALTRAN"}, "x8200000"},
      {0x018, 0x81, "waInsertFlags", "waShareFlags", {"SPACERESERVED", "INSROWLOCKED"}, "x81"},
      {0x020, 0x50, "waShareFlags", "waMdcFlags", {"ESCALATED_Z", "ROWLOCKED2"}, "x50"},
      {0x01C, 0x10, "waMdcFlags", "dmsScanFlags", {"READBLKKEPT", "BLKKEPTLOCKED"}, "x10"},
      {0x01C, 0x60, "waMdcFlags", "dmsScanFlags", {"WRITEBLKKEPT", "BLKKEPTLOCKED", "EMPTYPAGEBIT"}, "x60"},
      {0x024, 0x200004, "dmsScanFlags", "rdsScanFlags", {"TABREORG"}, "x200004"},
      {0x000, (uint64_t{1} << 33) | (1u << 15) | (1u << 14), "rdsScanFlags", "rdsIudoFlags",
       {"IGNOREREADONLY", "IGNOREREORGPEND", "USEANDKEEPLOCKS"}, "xC000"},
      {0x008, (uint64_t{1} << 63) | (1u << 31) | (1u << 20), "rdsIudoFlags", "isolation",
       {"NO_DMS_INESRT", "DECOMPOSED_UPDATE", "IGNORE_NOKEY"}, "x80100000"},
  };
  for (const auto& c : cases) {
    // A new zeroed record for each case keeps flags of an earlier row out of the result.
    qx5test::Data d(1096);
    // Eight bytes are written even where the field has four. For those rows the upper half is
    // zero, so the word after the field stays clear.
    d.u64(c.off, c.value);
    std::string want = field(1, c.off, c.name, c.shown);
    // The cut text is compared as a whole, so an extra name or a different order fails just as a
    // missing name does.
    for (const char* n : c.names) want += flagLine(1, n);
    EXPECT_EQ(between(format(d), label(1, c.off, c.name), std::string("\t") + c.next), want)
        << c.name << " " << c.value;
  }
}

TEST(SqldDfmWork, FieldsNestedStructuresAndTheEmbeddedBlockMapArea) {
  qx5test::Data d(1096);
  d.i32(0x028, 2).i32(0x02C, -5).i32(0x04C, 4242).u32(0x050, 0x00010002).u32(0x054, 0x00030004);
  // The mask at 0x078 is a 64-bit number stored low word first: FEDCBA98 followed by 01234567 must
  // print as x01234567FEDCBA98.
  d.i32(0x060, 7).i32(0x064, 8).u32(0x068, 0x6868).u32(0x078, 0xFEDCBA98).u32(0x07C, 0x01234567).u32(0x094, 99);
  d.u32(0x0C0, 0x0C0C0C0C).u32(0x0CC, 0xCC).i32(0x0E0, 123).u32(0x0E4, 0x1F);
  // These six bytes print in memory order, in groups of two, and not as a number with its bytes
  // reversed.
  d.bytes(0x0EA, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60});
  // The structure at 0x0F0 holds another at its offset 0x14, which puts the inner one at 0x104.
  // That one is 48 bytes long and ends at 0x134, exactly where the priority at 0x44 of the outer
  // structure begins.
  d.i32(0x0F0 + 0x10, -9).u32(0x0F0 + 0x14, 1).i32(0x0F0 + 0x44, 3);
  // The 28 bytes start at 0x118, count up from 0x61 and end at 0x7C. They are distinct, so a dump
  // that starts at the wrong place cannot match.
  for (int k = 0; k < 28; ++k) d.u8(0x0F0 + 0x14 + 0x14 + k, static_cast<uint8_t>(0x61 + k));
  d.i32(0x1CC, 55).u32(0x0D8, 0).i32(0x440, 31337);
  // The embedded area is filled from the start although the pointer at 0x0D8 is still zero, so the
  // first half of the test can prove that the pointer decides whether it prints. The 64-bit number
  // is larger than a signed one can hold, so printing it as signed would give a negative value.
  d.i32(0x258, 4711).i32(0x258 + 0x034, 12).i32(0x258 + 0x038, 13).u64(0x258 + 0x150, 18000000000000000000ull);
  const std::string t = format(d);
  // Only the number and the colon are compared; the wording after them is left open.
  EXPECT_NE(t.find(label(1, 0x028, "isolation") + "2: "), std::string::npos);
  EXPECT_NE(t.find(field(1, 0x02C, "mode", "-5")), std::string::npos);
  // Joining neighbouring fields into one string also proves that nothing prints between them and
  // that the nested fields sit one level deeper.
  EXPECT_NE(t.find(field(1, 0x064, "pageSlot.slot_no", "8") + field(1, 0x068, "recptr", "00006868") +
                   field(1, 0x06C, "newRecptr", "NULL") + label(1, 0x078, "recPointers") +
                   header(1, "SQLD_RECORD_POINTERS_GROUP", 0x078, 48) +
                   field(2, 0x00, "freeBufferMask", "x01234567FEDCBA98")),
            std::string::npos);
  EXPECT_NE(t.find(field(2, 0x18, "newRawFormatptr", "NULL") + field(2, 0x1C, "columnFormatLength", "99")),
            std::string::npos);
  EXPECT_NE(t.find(label(1, 0x0E0, "waCommitLSNCache") + header(1, "SQLD_COMMIT_LSN", 0x0E0, 16) +
                   field(2, 0x0, "waCommitLSNPoolPageNum", "123") + field(2, 0x4, "waCommitLSNFlags", "x0000001F") +
                   field(2, 0xA, "waCommitLSN", "1020 3040 5060")),
            std::string::npos);
  EXPECT_NE(t.find(field(2, 0x10, "scanObjPage", "-9") + label(2, 0x14, "pf_tscan") +
                   header(2, "SQLD_TSCAN_PFCB", 0x104, 48) + field0X(3, 0x00, "pfInit", "TRUE (1)")),
            std::string::npos);
  // A row holds 16 bytes, so the 28 bytes take one full row and one of 12.
  EXPECT_NE(t.find(field0X(3, 0x14, "map_cache", "") + rowD(4, slice(d, 0x118, 16)) + rowD(4, slice(d, 0x128, 12)) +
                   field(2, 0x44, "priority", "3")),
            std::string::npos);
  // pBmsWA 0: no block-map work area; fscrFixCB before it, waEduID last
  const std::string tail = field(1, 0x0D8, "pBmsWA", "NULL") + field(1, 0x440, "waEduID", "31337");
  // The pointer at 0x0D8 is printed next to last, just before the field at 0x440. If an area is
  // printed, it therefore goes between these two lines.
  EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
  EXPECT_LT(t.find(label(1, 0x1D8, "fscrFixCB")), t.find(tail));
  EXPECT_EQ(t.find("SQLDB_WORK"), std::string::npos);

  // pBmsWA set: the embedded area at 0x258 follows, pointers not followed
  d.u32(0x0D8, 0xB0B0B0B0);
  const std::string set = format(d);
  // The pointer value itself is not used as an address here: the header shows 0x258, the place
  // inside the record. The page slot at 0x034 of that area then appears at 0x28C, since nested
  // addresses add up.
  EXPECT_NE(set.find(field(1, 0x0D8, "pBmsWA", "B0B0B0B0") + header(1, "SQLDB_WORK", 0x258, 488) +
                     field(2, 0x000, "objPage", "4711") + field(2, 0x030, "bpredPtr", "NULL") +
                     label(2, 0x034, "beginSubBlockPageSlot") + header(2, "SQLD_PAGESLOT", 0x28C, 8) +
                     field(3, 0x0, "page_no", "12") + field(3, 0x4, "slot_no", "13")),
            std::string::npos);
  EXPECT_NE(set.find(field(2, 0x150, "waCurrentBid", "18000000000000000000")), std::string::npos);
}

TEST(SqldDfmWork, FollowedPointersReadEngineMemory) {
  qx5test::Data d(1096);
  d.u32(0x0C0, 0x8000).u32(0x0D8, 0x9000);
  d.i32(0x258, 1);  // the embedded area must not print when pointers are followed
  qx5test::Data dpred(20);
  dpred.i32(0x00, 4).i32(0x04, -1).u32(0x10, 0x10);
  qx5test::Data bms(488);
  bms.i32(0, 2222);
  // Each view is given the address it is mapped at, which is the address expected in the header of
  // the followed block.
  qx5::engine::EngineMemory mem;
  mem.map(0x8000, view(dpred, 0x8000));
  mem.map(0x9000, view(bms, 0x9000));
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &mem;
  const std::string t = format(d, ctx);
  EXPECT_NE(t.find(field(1, 0x0C0, "dpredPtr", "00008000") + header(1, "SQLD_DPRED", 0x8000, 20) +
                   field(2, 0x00, "dpredFunc", "4") + field(2, 0x04, "dpredNumVals", "-1") +
                   field(2, 0x08, "dpredParm", "NULL") + field(2, 0x0C, "dpredVal", "NULL") +
                   field(2, 0x10, "dpredRID", "00000010")),
            std::string::npos);
  // The header must come straight after the pointer line and show 0x9000 with page 2222. The
  // embedded area, with page 1, would show 0x258 in its place.
  EXPECT_NE(t.find(field(1, 0x0D8, "pBmsWA", "00009000") + header(1, "SQLDB_WORK", 0x9000, 488) +
                   field(2, 0x000, "objPage", "2222")),
            std::string::npos);
}

}  // namespace

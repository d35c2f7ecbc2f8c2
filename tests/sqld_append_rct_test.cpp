// Append-mode cache, range-clustered table block and its key parts, and the
// table defaults with their column defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "engn/sqt/valuetext.h"
#include "expected_text.h"
#include "formatters/data/sqld_append_rct.h"
#include "platform/engine.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::field;
using qx5test::header;
using qx5test::label;
using qx5test::outsideNotice;
using qx5test::rowD;
using qx5test::slice;
using qx5test::view;

// Checks the dump text for the append-mode cache, the range-clustered table block with its key
// parts and jump map, and the table defaults with their trailing column defaults. Images are built
// byte by byte, formatted into an Out and compared with expected lines, as a whole or by their
// start, end and selected neighbouring rows. The main concerns are rows printed out of offset
// order, coded values with a fallback for unknown codes, and arrays whose stored count may exceed
// the bytes at hand. rct and columnDefault supply the shared images; following pointers needs
// followPointers, memory and a mapping for the stored address.
size_t countOf(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// highWaterOfAppendUsers at 0x01C is expected before numberOfAppenders at 0x018, so rows must not
// be sorted by offset. The 64 free space entries start at 0x2C and end at 300, the size of the
// image.
TEST(SqldAppendModeCache, FieldsInPrintOrderAndFreeSpaceOneLevelDeeper) {
  qx5test::Data d(300);
  for (int k = 0; k < 16; ++k) d.u8(k, static_cast<uint8_t>(0x30 + k));
  // 4000000000 does not fit a signed 32-bit integer, so it checks unsigned printing. 0x0A0B0C0D at
  // 0x018 is stored low byte first and is expected as its raw bytes, 0d0c0b0a.
  d.u32(0x010, 0).u32(0x014, 4000000000u).u32(0x018, 0x0A0B0C0D).u32(0x01C, 12).u32(0x020, 0x20).u32(0x024, 0x24);
  d.i32(0x028, -40);
  for (int i = 0; i < 64; ++i) d.i32(0x02C + 4 * i, i == 63 ? -1 : 1000 + i);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_APPEND_MODE_CACHE(out, ctx, view(d, 0x200));
  char lock[300];
  // The lock text is taken from the library's own formatter for the same four bytes, so the row's
  // place and name are tested, not the wording.
  qx5::formatSpinLock(view(slice(d, 0x10, 4)), lock);
  std::string want = header(0, "SQLD_APPEND_MODE_CACHE", 0x200, 300) + field(1, 0x000, "appendCacheLatch", "") +
                     rowD(1, slice(d, 0, 16)) + field(1, 0x010, "nextCacheLatch", lock) +
                     field(1, 0x014, "numberOfAppendPages", "4000000000") +
                     field(1, 0x01C, "highWaterOfAppendUsers", "12") + field(1, 0x018, "numberOfAppenders", "0d0c0b0a") +
                     field(1, 0x020, "firstAppendPoolPageNumber", "32") + field(1, 0x024, "nextCacheAppendPages", "36") +
                     field(1, 0x028, "nextCachePoolPageStart", "-40");
  // Entry i lies at 0x02C + 4 * i and is indented one level deeper than the fields; the last
  // entry, -1, checks that the values are signed.
  for (int i = 0; i < 64; ++i)
    want += field(2, 0x02C + 4 * i, "freeSpaceOnPage[" + std::to_string(i) + "]", i == 63 ? "-1" : std::to_string(1000 + i));
  EXPECT_EQ(out.text(), want);
  // Spells one row out literally: three spaces per level, and 0x2C + 4 * 63 = 0x128. It reads
  // want, so it pins the layout the helper makes, which the comparison above ties to the output.
  EXPECT_NE(want.find("      x0128\tfreeSpaceOnPage[63]"), std::string::npos);
  EXPECT_EQ(ctx.level, 0);
}

// Baseline block of 116 bytes shared by three tests. It announces 2 key parts, 3 range values and
// 2 jump slots, and the test that follows pointers sizes its mapped memory against these counts.
// The 20 bytes of the embedded value at 0x3C stay zero.
qx5test::Data rct() {
  qx5test::Data d(116);
  d.u32(0x00, 10).u32(0x04, 4).u32(0x08, 300).u32(0x0C, 2).i32(0x10, 1).u32(0x14, 5).i32(0x18, -18);
  d.u32(0x1C, 0x1C00).u32(0x20, 0).u32(0x24, 0x2400).u32(0x28, 0x2800).i32(0x2C, 3).i32(0x30, 30).u32(0x34, 0);
  d.u16(0x38, 0x001).u16(0x3A, 4).u16(0x50, 0xFFFB).i32(0x54, 54).i32(0x58, 58).i32(0x5C, 92).i32(0x60, -96);
  d.u32(0x64, 1).u32(0x68, 64).u32(0x6C, 2).u32(0x70, 0x7000);
  return d;
}

TEST(SqldRctCb, RowsOutOfOffsetOrder) {
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_RCT_CB(out, ctx, view(rct()));
  const std::string& t = out.text();
  // rctLastRangePage at 0x18 comes before 0x10, and the pointers at 0x1C to 0x24 are left for the
  // tail. The can_type row is written out by hand because its value follows the name with nothing
  // between them.
  EXPECT_EQ(t.rfind(header(0, "SQLD_RCT_CB", 0, 116) + field(1, 0x00, "rctRecPerPage", "10") +
                        field(1, 0x04, "rctPageStart", "4") + field(1, 0x08, "rctMaxRecSize", "300") +
                        field(1, 0x0C, "rctNumKeys", "2") + field(1, 0x18, "rctLastRangePage", "-18") +
                        field(1, 0x10, "rctHandlesOverflow", "TRUE") +
                        field(1, 0x14, "rctFeatures", "AUTOGROW JUMPCACHE ") +
                        field(1, 0x28, "rctPKmap.rctPKarray", "00002800") +
                        field(1, 0x2C, "rctPKmap.rctPKarraySize", "3") + field(1, 0x30, "rctPKmap.rctPKrange", "30") +
                        field(1, 0x34, "rctPKmap.rctPKcolInfo.pvalue", "NULL") +
                        "   x0038\trctPKmap.rctPKcolInfo.can_typeINTEGER\n" +
                        field(1, 0x3A, "rctPKmap.rctPKcolInfo.can_len", "4") + label(1, 0x3C, "rctPKmap.rctPKZvalue") +
                        header(1, "sqlz_value", 0x3C, 20),
                    0),
            0u);
  // These rows must end the text. The lines of the embedded value, between its header and
  // rctPartitionMap, are not compared. 0xFFFB in the 16-bit map field is read as signed and gives
  // -5.
  const std::string tail =
      field(1, 0x50, "rctPKmap.rctPartitionMap", "-5") + field(1, 0x54, "oflowCB.oflowLastPageChecked", "54") +
      field(1, 0x58, "oflowCB.oflowFreePage", "58") + field(1, 0x5C, "oflowCB.oflowInsertPageFound", "92") +
      field(1, 0x60, "oflowCB.oflowFreeSlot", "-96") + field(1, 0x1C, "rctKeyparts", "00001C00") +
      field(1, 0x20, "extentCache", "NULL") + field(1, 0x24, "rctIxcb", "00002400") +
      field(1, 0x64, "jumpMap.jumpMapState", "JUMPMAP_DONT_ENABLE") + field(1, 0x68, "jumpMap.jumpBlockSize", "64") +
      field(1, 0x6C, "jumpMap.jumpArraySize", "2") + field(1, 0x70, "jumpMap.jumpPos", "00007000");
  EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
}

// Codes without a name have three fallbacks. rctHandlesOverflow prints a phrase with the number,
// jumpMapState the bare unsigned number, and rctFeatures the number if no known bit is set. With
// 0xF the three known names appear and bit 8 leaves no trace.
TEST(SqldRctCb, CodedValues) {
  const struct {
    uint32_t off;
    uint32_t value;
    const char* name;
    const char* text;
  } cases[] = {
      {0x10, 0, "rctHandlesOverflow", "FALSE"},
      {0x10, 2, "rctHandlesOverflow", "Unknown Value - 2"},
      {0x14, 8, "rctFeatures", "8"},
      {0x14, 0, "rctFeatures", "0"},
      {0x14, 0xF, "rctFeatures", "AUTOGROW EEESUPPORT JUMPCACHE "},
      {0x64, 0, "jumpMap.jumpMapState", "0"},
      {0x64, 4000000000u, "jumpMap.jumpMapState", "4000000000"},
  };
  for (const auto& c : cases) {
    // A fresh image per case keeps one changed word from carrying over into the next.
    qx5test::Data d = rct();
    d.u32(c.off, c.value);
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLD_RCT_CB(out, ctx, view(d));
    EXPECT_NE(out.text().find(field(1, c.off, c.name, c.text)), std::string::npos) << c.name << " " << c.value;
  }
}

// Followed arrays print as many elements as both the stored count and the mapped bytes allow, with
// a notice if the bytes run out first.
TEST(SqldRctCb, FollowedArraysAreBoundedByMemory) {
  qx5test::Data pk(12);
  pk.i32(0, 7).i32(4, -8).i32(8, 9);
  qx5test::Data parts(64);
  // The 64 bytes hold two key parts of 32. -5000000000 lies beyond the 32-bit range, so a
  // truncated or unsigned read of rctMin would show up.
  parts.u64(0x08, static_cast<uint64_t>(-5000000000ll)).u64(0x10, 6).u64(0x18, 7).u16(0x00, 0xFFFF);
  parts.u16(0x20, 2);
  qx5test::Data slots(8);  // one of the two page slots
  slots.i32(0, 100).i32(4, 101);
  qx5::engine::EngineMemory mem;
  mem.map(0x2800, view(pk));
  mem.map(0x1C00, view(parts, 0x1C00));
  mem.map(0x7000, view(slots, 0x7000));
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &mem;
  Out out;
  qx5::fmt_SQLD_RCT_CB(out, ctx, view(rct()));
  const std::string& t = out.text();
  EXPECT_NE(t.find(field(1, 0x28, "rctPKmap.rctPKarray", "00002800") + "7\n-8\n9\n" +
                   field(1, 0x2C, "rctPKmap.rctPKarraySize", "3")),
            std::string::npos);
  EXPECT_NE(t.find(field(1, 0x1C, "rctKeyparts", "00001C00") + header(1, "SQLD_RCT_KEYPARTS", 0x1C00, 32) +
                   field(2, 0x08, "rctMin", "-5000000000") + field(2, 0x10, "rctMax", "6") +
                   field(2, 0x18, "rctMultiplier", "7") + field(2, 0x00, "rctKeyfield", "-1") +
                   header(1, "SQLD_RCT_KEYPARTS", 0x1C20, 32) + field(2, 0x08, "rctMin", "0")),
            std::string::npos);
  // jumpArraySize is 2 but 8 bytes hold a single slot, so one slot prints and the notice follows
  // it directly.
  EXPECT_NE(t.find(field(1, 0x70, "jumpMap.jumpPos", "00007000") + header(1, "SQLD_PAGESLOT", 0x7000, 8) +
                   field(2, 0x0, "page_no", "100") + field(2, 0x4, "slot_no", "101") +
                   qx5test::indent(1) + outsideNotice("jumpMap.jumpPos")),
            std::string::npos);

  // a PK array size larger than memory holds prints what is there, then the notice
  qx5test::Data big = rct();
  // The count claims a million values where 12 bytes are mapped: the three present are printed,
  // then the notice, and the loop must not run on to the count.
  big.i32(0x2C, 1000000);
  Out cut;
  qx5::fmt_SQLD_RCT_CB(cut, ctx, view(big));
  EXPECT_NE(cut.text().find("7\n-8\n9\n" + qx5test::indent(1) + outsideNotice("rctPKmap.rctPKarray")), std::string::npos);
  EXPECT_EQ(ctx.level, 0);
}

// Builds one 24-byte entry. The two type codes vary, while the lengths and offsets are fixed, with
// -20 as the signed case.
qx5test::Data columnDefault(int32_t ins, int32_t exist) {
  qx5test::Data e(24);
  e.i32(0x00, ins).i32(0x04, 4).i32(0x08, 8).i32(0x0C, exist).i32(0x10, 16).i32(0x14, -20);
  return e;
}

// Entries follow the 16-byte head inside the same record, so the limit is the length of the record
// itself. A count of 3 prints the two held and a notice; 0 and -4 print none and give no notice.
TEST(SqlrTableDefaults, EntriesAsFarAsTheRecordHolds) {
  const struct {
    int32_t count;
    size_t entries;  // the record holds two entries
    bool notice;
  } cases[] = {{1, 1, false}, {2, 2, false}, {3, 2, true}, {0, 0, false}, {-4, 0, false}};
  for (const auto& c : cases) {
    qx5test::Data d(16);
    d.i32(0x00, 64).u32(0x04, 0x0404).i32(0x08, c.count).i32(0x0C, 12);
    // The codes cover named values, 4 and 7, and their neighbours outside the names, -1 and 8. The
    // second entry starts at 0x10 + 24 = 0x28.
    d.append(columnDefault(4, -1).vec()).append(columnDefault(7, 8).vec());
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLR_TABLE_DEFAULTS(out, ctx, view(d));
    const std::string& t = out.text();
    // The header reports 40 bytes, the 16-byte head plus one entry, although this record holds 64.
    EXPECT_EQ(t.rfind(header(0, "SQLR_TABLE_DEFAULTS", 0, 40) + field(1, 0x00, "sizeOfStruct", "64") +
                          field(1, 0x04, "prevDefaults", "00000404") +
                          field(1, 0x08, "numColumnDefaults", std::to_string(c.count)) +
                          field(1, 0x0C, "hier_offset", "12"),
                      0),
              0u);
    EXPECT_EQ(countOf(t, "SQLR_COLUMN_DEFAULT: "), c.entries) << c.count;
    EXPECT_EQ(t.find(outsideNotice("SQLR_COLUMN_DEFAULT elements")) != std::string::npos, c.notice) << c.count;
    if (c.entries >= 1) {
      EXPECT_NE(t.find("   Column[0]:\n" + header(1, "SQLR_COLUMN_DEFAULT", 0x10, 24) +
                       field(2, 0x00, "insertDefType", "SQRLG_DEFAULT_SP_USER") + field(2, 0x04, "insertLength", "4") +
                       field(2, 0x08, "insertDefOffset", "8") + field(2, 0x0C, "existDefType", "*** UNKNOWN *** -1") +
                       field(2, 0x10, "existLength", "16") + field(2, 0x14, "existDefOffset", "-20")),
                std::string::npos);
    }
    if (c.entries >= 2) {
      EXPECT_NE(t.find("   Column[1]:\n" + header(1, "SQLR_COLUMN_DEFAULT", 0x28, 24) +
                       field(2, 0x00, "insertDefType", "SQLRG_DEFAULT_SP_CURRUSER")),
                std::string::npos);
    }
  }
  char buf[64];
  qx5::fmtEnum_defaultType(8, buf);
  EXPECT_STREQ(buf, "*** UNKNOWN *** 8");
  qx5::fmtEnum_defaultType(0, buf);
  EXPECT_STREQ(buf, "SQLRG_DEFAULT_TYPE");
}

}  // namespace

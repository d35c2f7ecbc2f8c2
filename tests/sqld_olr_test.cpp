// The online reorganisation block and its parts.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqld_olr.h"
#include "platform/engine.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::field;
using qx5test::header;
using qx5test::indent;
using qx5test::label;
using qx5test::outsideNotice;
using qx5test::view;

// Moves on by one character after each match, so overlapping matches count too.
size_t countOf(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// A starred row without offsets: byte pairs as four digits and a blank, the
// last blank a star, "%-43.43s *%-18.18s".
std::string rowC(const std::vector<uint8_t>& b) {
  // Sixteen bytes give a star, eight groups of four digits and eight blanks, 41 characters that
  // are then padded to 43. A 15-byte row ends in a group of two digits.
  std::string hex = "*";
  char d[8];
  for (size_t i = 0; i < b.size(); i += 2) {
    std::snprintf(d, sizeof d, "%02X", b[i]);
    hex += d;
    if (i + 1 < b.size()) {
      std::snprintf(d, sizeof d, "%02X", b[i + 1]);
      hex += d;
    }
    hex += ' ';
  }
  // Turns the blank after the last group into the closing star, before the padding is added.
  hex.back() = '*';
  std::string txt;
  for (uint8_t c : b) txt += std::isalnum(c) ? static_cast<char>(c) : '.';
  txt += '*';
  char line[100];
  std::snprintf(line, sizeof line, "%-43.43s *%-18.18s\n", hex.c_str(), txt.c_str());
  return line;
}

// The block starts with small numbers, has its fill block at 0x0090 and ends with a nested key at
// 0x8704. The value 2 goes into the yes/no fields doIndexCleanup, fillPhaseDone and fillKeyValid
// to bring out their text for unknown values.
qx5test::Data olr() {
  qx5test::Data d(34608);
  d.i32(0x0000, 2).i32(0x0004, 64).i32(0x0008, 3).i32(0x0014, 20).i32(0x002C, 1).i32(0x0030, 0).i32(0x0038, 2);
  d.i32(0x0060, 100).i32(0x0064, 200).i32(0x0068, 150).u32(0x006C, 0x6C6C).u32(0x0078, 0xAB).i32(0x0088, 2);
  d.i32(0x0090 + 0x0010, 2).u32(0x0090 + 0x001C, 0);
  // The 32767 letters make 2047 full rows of 16 bytes and a last one of 15. Being letters, they
  // show as themselves in the text column.
  for (int k = 0; k < 32767; ++k) d.u8(0x0090 + 0x0030 + k, static_cast<uint8_t>('A' + k % 26));
  d.i32(0x0090 + 0x8030, 8030);
  for (int k = 0; k < 256; ++k) d.u8(0x85DC + k, 'Q');
  d.bytes(0x86F0, {0x01, 0x00, 0x00, 0x00}).i32(0x86F4, -1).u32(0x86FC, 0xF0);
  d.u16(0x8704, 2).u16(0x8706, 0x3);  // two values, of which the block holds one
  return d;
}

TEST(SqldOlrCb, RowsTextsAndNestedParts) {
  Out out;
  FormatContext ctx;
  // The view has no address, so nested headers show plain offsets from the start of the block.
  qx5::fmt_SQLD_OLR_CB(out, ctx, view(olr()));
  const std::string& t = out.text();
  EXPECT_EQ(t.rfind(header(0, "SQLD_OLR_CB", 0, 34608) +
                        field(1, 0x0000, "reorgType", "2 - Free Space Claiming Online Reorg") +
                        field(1, 0x0004, "phase", "64 - Online Reorg Move Wait") +
                        field(1, 0x0008, "phaseCompleted", "3 - Unknown State") + field(1, 0x0014, "percentFree", "20"),
                    0),
            0u);
  EXPECT_NE(t.find(field(1, 0x002C, "doVacatePhase", "TRUE") + field(1, 0x0030, "doFillPhase", "FALSE") +
                   field(1, 0x0034, "lmaxReturned", "0") + field(1, 0x0038, "doIndexCleanup", "Unknown Value - 2")),
            std::string::npos);
  EXPECT_NE(t.find(label(1, 0x0060, "vacateOrFillRange") + header(1, "SQLD_OLR_MOVE_RANGE", 0x60, 12) +
                   field(2, 0x0, "firstPage", "100") + field(2, 0x4, "lastPage", "200") +
                   field(2, 0x8, "currentVacatePage", "150") + field(1, 0x006C, "pIndex", "00006C6C")),
            std::string::npos);
  EXPECT_NE(t.find(label(1, 0x0078, "spaceCache") + header(1, "SQLD_OLR_SPACE_CACHE", 0x78, 16) +
                   field(2, 0x0, "cacheObjPage", "x000000AB")),
            std::string::npos);
  // The text for an unknown value is spelt differently by field: "Unknown Value" for
  // doIndexCleanup, "Unknown value" here and "unknown value" for fillKeyValid. The case of the
  // letters is part of the check.
  EXPECT_NE(t.find(field(1, 0x0088, "fillPhaseDone", "Unknown value - 2") + label(1, 0x0090, "fillCB") +
                   header(1, "SQLD_OLR_FILL_CB", 0x90, 34112)),
            std::string::npos);
  EXPECT_NE(t.find(field(2, 0x0010, "fillKeyValid", "unknown value - 2")), std::string::npos);
  // the slot map: 2048 rows behind the indent, five blanks and a TAB, the last of 15 bytes
  const std::string rowHead = indent(2) + "     \t*";
  EXPECT_EQ(countOf(t, rowHead), 2048u);
  const qx5test::Data d = olr();
  EXPECT_NE(t.find(field(2, 0x0030, "slotsUsedMap", "") + indent(2) + "     \t" + rowC(qx5test::slice(d, 0xC0, 16))),
            std::string::npos);
  // The last row starts at 32752 (2047 * 16) in the map. One byte lies between the map's end and
  // the next field at 0x8030, and it is not printed.
  EXPECT_NE(t.find(indent(2) + "     \t" + rowC(qx5test::slice(d, 0xC0 + 32752, 15)) +
                   field(2, 0x8030, "pagesFilledThisPhase", "8030") + label(2, 0x8034, "directFetchKey") +
                   header(2, "SQLD_KEY", 0x80C4, 1284)),
            std::string::npos);
  // a file name with no NUL: all 256 bytes
  EXPECT_NE(t.find(field(1, 0x85DC, "olrStateFileName", std::string(256, 'Q'))), std::string::npos);
  EXPECT_NE(t.find(field(1, 0x86F0, "nextFreeEntry", "01000000") + field(1, 0x86F4, "lastEntry", "-1")),
            std::string::npos);
  // the nested key has its own 24 bytes only: one value, then the notice
  EXPECT_NE(t.find(label(1, 0x8704, "olrTempKey") + header(1, "SQLD_IXKEY", 0x8704, 24)), std::string::npos);
  // Counting starts at the first SQLD_IXKEY header, so values printed before it are left out.
  EXPECT_EQ(countOf(t.substr(t.find("SQLD_IXKEY: ")), "sqlz_value: "), 1u);
  // The notice has to be the last text of the whole output, at the nested key's field level.
  const std::string tail = indent(2) + outsideNotice("ixVals");
  EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
  EXPECT_EQ(ctx.level, 0);
}

TEST(SqldOlrCb, ReorgTypeAndPhaseTexts) {
  const struct {
    uint32_t off;
    int32_t value;
    const char* name;
    const char* text;
  } cases[] = {
      {0x0000, 1, "reorgType", "1 - Data Clustering Online Reorg"},
      {0x0000, 0, "reorgType", "0 - Unknown Online Reorg Type."},
      {0x0004, 0, "phase", "0 - Online Reorg Idle"},
      {0x0004, 4, "phase", "4 - Online Reorg Back Fill"},
      {0x0004, 16, "phase", "16 - Online Reorg Fill Clean"},
      {0x0008, -1, "phaseCompleted", "-1 - Unknown State"},
  };
  for (const auto& c : cases) {
    qx5test::Data d = olr();
    // A fresh block with one field changed, so no case inherits a value from the one before. The
    // -1 for phaseCompleted shows that codes are read as signed.
    d.i32(c.off, c.value);
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLD_OLR_CB(out, ctx, view(d));
    EXPECT_NE(out.text().find(field(1, c.off, c.name, c.text)), std::string::npos) << c.text;
  }
}

TEST(SqldOlrStateCb, CountLineAndFollowedKeyParts) {
  qx5test::Data d(9568);
  // 4000000000 does not fit a signed 32-bit number, so it proves that firstPage prints as
  // unsigned. In the same way 0x80 must print as 128.
  d.i32(0x0000, 1).i32(0x0004, 9568).u16(0x0008, 3).u16(0x000A, 14).u8(0x000C, 0x80).u32(0x0020, 4000000000u);
  // The first halfword of keyValue, at 0x0030, also gives the number of key parts. It is 3, so the
  // fourth part, 11, must not appear.
  d.u16(0x0030, 3).u32(0x0538, 0x00010002).u32(0x053C, 3).bytes(0x054C, {7, 200, 9, 11}).i32(0x254C, -5);
  d.u32(0x2558, 86400).u32(0x255C, 0);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_OLR_STATE_CB(out, ctx, view(d));
  const std::string& t = out.text();
  EXPECT_EQ(t.rfind(header(0, "SQLD_OLR_STATE_CB", 0, 9568) + field(1, 0x0000, "stateCBVersion", "1") +
                        field(1, 0x0004, "stateCBSize", "9568") + field(1, 0x0008, "poolID", "3") +
                        field(1, 0x000A, "objectID", "14") + field(1, 0x000C, "objectClass", "128"),
                    0),
            0u);
  EXPECT_NE(t.find(field(1, 0x0020, "firstPage", "4000000000")), std::string::npos);
  EXPECT_NE(t.find(label(1, 0x0030, "keyValue") + header(1, "SQLD_KEY", 0x30, 1284)), std::string::npos);
  char when[28];
  // The expected time is made by the engine's own routine from the same eight bytes, so this
  // checks where the time appears and not how it is written.
  qx5::engine::sqlotims(view(qx5test::slice(d, 0x2558, 8)), when, sizeof when, 0);
  const std::string tail = field(1, 0x054C, "keyParts", "KeyParts Array has 3 entries") +
                           field(1, 0x254C, "checksum", "-5") + field(1, 0x2558, "reorgStart", when);
  EXPECT_EQ(t.substr(t.size() - tail.size()), tail);

  // The parts lie inside the block itself, so they are listed without any memory in the context.
  ctx.followPointers = 1;
  Out followed;
  qx5::fmt_SQLD_OLR_STATE_CB(followed, ctx, view(d));
  EXPECT_NE(followed.text().find(field(1, 0x054C, "keyParts", "KeyParts Array has 3 entries") + "7\n200\n9\n" +
                                 field(1, 0x254C, "checksum", "-5")),
            std::string::npos);
  d.u16(0x0030, 60000);  // capped at the array's 8192 bytes
  Out capped;
  qx5::fmt_SQLD_OLR_STATE_CB(capped, ctx, view(d));
  const std::string& c = capped.text();
  const size_t from = c.find("KeyParts Array has 60000 entries\n");
  const size_t to = c.find(label(1, 0x254C, "checksum"));
  ASSERT_NE(from, std::string::npos);
  // The count line still says 60000, but only the array's bytes are listed: from 0x054C to 0x254C
  // are 8192. Together with the count line that makes 8193 line ends.
  EXPECT_EQ(countOf(c.substr(from, to - from), "\n"), 1u + 8192u);
}

// Supplies small blocks at chosen addresses for the formatters that follow pointers.
class OlrChains : public testing::Test {
 protected:
  void map(uint32_t address, const qx5test::Data& d) {
    // The block is stored first and the view taken from the stored copy, because callers pass
    // temporaries.
    kept_.push_back(d);
    memory_.map(address, view(kept_.back(), address));
  }
  // Status lies at 0x10 and the link at 0x14; the two pairs in front are the same in each entry.
  static qx5test::Data entry(uint32_t next, uint32_t status) {
    qx5test::Data e(24);
    e.u32(0x00, 0x00010001).u32(0x04, 1).u32(0x08, 0x00020002).u32(0x0C, 2).u32(0x10, status).u32(0x14, next);
    return e;
  }
  // Adding to the end of a deque leaves its earlier elements where they are, so references to them
  // stay valid. Declared before memory_, it is also destroyed after it.
  std::deque<qx5test::Data> kept_;
  qx5::engine::EngineMemory memory_;
};

// Each followed entry prints one level deeper than the one that points to it: the bucket's fields
// are at level 1, the first entry's at 2 and the second's at 3.
TEST_F(OlrChains, RidmapChainNestsAndIsBounded) {
  map(0x1000, entry(0x1100, 1));
  map(0x1100, entry(0, 2));
  qx5test::Data bucket(8);
  bucket.u32(0, 0x1000);
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &memory_;
  Out out;
  qx5::fmt_SQLD_OLR_HASH_BUCKET(out, ctx, view(bucket));
  const std::string& t = out.text();
  EXPECT_NE(t.find(field(1, 0x0, "ridmapEntry", "00001000") + header(1, "SQLD_OLR_RIDMAP_ENTRY", 0x1000, 24)),
            std::string::npos);
  EXPECT_NE(t.find(field(2, 0x10, "status", "x00000001") + field(2, 0x14, "next", "00001100") +
                   header(2, "SQLD_OLR_RIDMAP_ENTRY", 0x1100, 24) + indent(3) + "x0000\t"),
            std::string::npos);
  // After the end of the chain the output is back at level 1 for the bucket's field at 4.
  EXPECT_NE(t.find(field(3, 0x14, "next", "NULL") + indent(1) + "x0004\t"),
            std::string::npos);

  // an entry that points to itself: 1 + 32 entries, then the notice
  map(0x2000, entry(0x2000, 3));
  Out loop;
  // The entry printed first is this copy, and 32 more come from memory at 0x2000, which makes 33
  // headers.
  qx5::fmt_SQLD_OLR_RIDMAP_ENTRY(loop, ctx, view(entry(0x2000, 3)));
  EXPECT_EQ(countOf(loop.text(), "SQLD_OLR_RIDMAP_ENTRY: "), 1u + 32u);
  EXPECT_NE(loop.text().find("*** next: "), std::string::npos);
  EXPECT_EQ(ctx.level, 0);
  // The depth has to return to zero even when the bound cut the chain. Otherwise a later call with
  // this context would start with less depth to use.
  EXPECT_EQ(ctx.followDepth, 0u);

  // not followed: the pointer only
  ctx.followPointers = 0;
  Out plain;
  qx5::fmt_SQLD_OLR_RIDMAP_ENTRY(plain, ctx, view(entry(0x2000, 3)));
  EXPECT_EQ(countOf(plain.text(), "SQLD_OLR_RIDMAP_ENTRY: "), 1u);
}

TEST_F(OlrChains, FillKeyFollowsItsKeyAndKeyParts) {
  // The nested key in the reorganisation block had 24 bytes and room for one value. This one has
  // 44, so both of its values are shown, although the header still gives the size as 24.
  qx5test::Data key(44);
  key.u16(0, 2).u16(2, 1);
  map(0x3000, key);
  qx5test::Data parts(2);
  parts.bytes(0, {5, 6});
  map(0x3100, parts);
  qx5test::Data fillKey(44);
  fillKey.u32(0x24, 0x3000).u32(0x28, 0x3100);
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &memory_;
  Out out;
  qx5::fmt_SQLD_OLR_FILL_KEY(out, ctx, view(fillKey));
  const std::string& t = out.text();
  EXPECT_EQ(t.rfind(header(0, "SQLD_OLR_FILL_KEY", 0, 44) + field(1, 0x00, "saveIxState", ""), 0), 0u);
  EXPECT_NE(t.find(field(1, 0x24, "keyData", "00003000") + header(1, "SQLD_IXKEY", 0x3000, 24)), std::string::npos);
  EXPECT_EQ(countOf(t, "sqlz_value: "), 2u);
  const std::string tail = field(1, 0x28, "keyParts", "00003100") + "5\n6\n";
  EXPECT_EQ(t.substr(t.size() - tail.size()), tail);

  Out list;
  // Five parts are asked for and two bytes are there, so two lines come out, with no notice.
  qx5::printKeyPartList(list, ctx, view(parts), 5);  // bounded by the bytes
  EXPECT_EQ(list.text(), "5\n6\n");
}

}  // namespace

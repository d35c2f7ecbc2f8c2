// Index pages: SMP or node page by the page number, the SMP headers, the
// two node header layouts, root vectors with their chained index
// definitions, key part definitions, the key directory walk with its four
// bounds checks, and the page type text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqli_pages.h"
#include "page_text.h"
#include "route_checks.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::Data;
using qx5test::field;
using qx5test::header;
using qx5test::indent;
using qx5test::label;
using qx5test::outsideNotice;
using qx5test::pageOf;
using qx5test::rowsC1;
using qx5test::view;

constexpr uint32_t kBase = 0x4000;
// Offset of the page data in pages built with the default head; node and SMP headers are placed
// here.
constexpr size_t kD = 48;

// A length of 0 stands for the whole buffer, so it cannot be used to test an empty dump. A smaller
// length cuts the dump while the view keeps its full size, which shows that the formatter goes by
// the length given.
std::string indexPage(const Data& d, uint32_t length = 0, FormatContext ctx = {}) {
  Out out;
  qx5::formatIndexPage(out, ctx, view(d, kBase), length ? length : static_cast<uint32_t>(d.size()));
  EXPECT_EQ(ctx.level, 0);
  return out.text();
}

size_t count(const std::string& t, const std::string& what) {
  size_t n = 0;
  for (size_t at = t.find(what); at != std::string::npos; at = t.find(what, at + 1)) ++n;
  return n;
}

// ---- texts ----------------------------------------------------------------------------

TEST(SqliPageType, WordsOfTheMaskedWord) {
  // The mask limits which bits are turned into words, not the number in front: 0x01000004 under
  // 255 loses Version1 but still prints in full. The low bits are read as one node type, so 0xC is
  // Last Leaf and not two names, and 3 is unknown.
  const struct {
    uint32_t word, mask;
    const char* text;
  } cases[] = {
      {16777220, 255, "01000004 Leaf "},
      {0x01000004, 0xFFFFFFFF, "01000004 Leaf Version1 "},
      {0x4070020D, 0xFFFFFFFF, "4070020d Root Leaf Type2 Large RID PUNC Inserts PUNC Deletes Pseudo Inserts "},
      {0x00000003, 0xFFFFFFFF, "00000003 Unknown Type "},
      {0x00000110, 0xFFFFFFFF, "00000110 Index SMP "},
      {0x0000010C, 0xFF, "0000010c Last Leaf "},
      {0x00000002, 0xFFFFFFFF, "00000002 Intermediate Node "},
      {0x00000001, 0xFFFFFFFF, "00000001 Root "},
  };
  for (const auto& c : cases) {
    char buf[200];
    // The return value is the text length without the terminator, trailing space included.
    EXPECT_EQ(qx5::formatPageType(c.word, buf, c.mask), static_cast<int>(std::string(c.text).size()));
    EXPECT_EQ(std::string(buf), c.text);
  }
}

TEST(SqliRootVector, HeaderText) {
  Data rv(8);
  rv.u16(0, 1592).text(2, "RTV8");
  char buf[64];
  // 20 is the length of the text, without the terminator.
  EXPECT_EQ(qx5::formatRootVectorHeader(view(rv), buf, sizeof buf), 20);
  EXPECT_EQ(std::string(buf), "length: 1592 id:RTV8");
  Data shortId(8);
  // The id field has four characters; a shorter id ends at its zero byte.
  shortId.u16(0, 7).text(2, "R7");
  qx5::formatRootVectorHeader(view(shortId), buf, sizeof buf);
  EXPECT_EQ(std::string(buf), "length: 7 id:R7");
}

// ---- SMP or node page --------------------------------------------------------------

TEST(SqliIndexPage, SmpPagesByTheirNumber) {
  // Pages 0 and 16001 count as SMP pages whatever the other two values are here. Pages 3969 and
  // 7938 = 2 * 3969 do so with revision 0x0400 and bit 0x200 in the word at D+4; the 3969 rows
  // show that losing either one makes it a node page. Page 5 stays a node page even with both.
  const struct {
    uint32_t pageNo;
    uint16_t revnum;
    uint32_t nodeFlags;  // the word at D+4
    bool smp;
  } cases[] = {
      {0, 0x0100, 0, true},          {0, 0x0400, 0x200, true},     {3969, 0x0400, 0x200, true},
      {3969, 0x0400, 0, false},      {3969, 0x0300, 0x200, false}, {16001, 0x0100, 0x200, true},
      {16001, 0x0400, 0x01000004, true}, {7938, 0x0400, 0x200, true}, {5, 0x0400, 0x200, false},
  };
  for (const auto& c : cases) {
    Data d = pageOf(4096, 0x01, c.pageNo, c.revnum);
    d.u32(kD + 4, c.nodeFlags);
    const std::string t = indexPage(d);
    // For node pages this compares the text with itself, so the check on the next line is what
    // decides those rows.
    EXPECT_EQ(t, c.smp ? std::string("Old format smp page.\n") : t) << c.pageNo;
    EXPECT_EQ(t.find("NODEHDR") != std::string::npos, !c.smp) << c.pageNo << "\n" << t;
  }
}

TEST(SqliIndexPage, InvalidPageSize) {
  // The sum of the two head fields is tested before the page is read further: 48 + 5000 = 5048,
  // and the message is the whole output.
  Data d = pageOf(100, 0x01, 3, 0x0400, 48, 5000);
  EXPECT_EQ(indexPage(d), "datlen + begoff = 5048 is not a valid page size.\n");
}

TEST(SqliIndexPage, SmpHeaderByItsLength) {
  // The first 16 bits are compared with 80, and after that the full 32-bit word with 40. So
  // 0x00280050 still selects the longer header because its low half is 80, while 0x00280028 fails
  // both tests: its low half is 40, but the word is not.
  const struct {
    uint32_t firstWord;
    const char* starts;
  } cases[] = {
      {80, "\nSQLI_FRPG_HDR2: "},
      {40, "\nSQLI_FRPG_HDR1: "},
      {0x00280050, "\nSQLI_FRPG_HDR2: "},  // uint16 80 wins over anything after it
      {0x00280028, "Old format smp page.\n"},
      {0, "Old format smp page.\n"},
  };
  for (const auto& c : cases) {
    // 200 bytes leave room for the longer header, which ends at 48 + 80 = 128.
    Data d = pageOf(200, 0x01, 0);
    d.u32(kD, c.firstWord);
    const std::string t = indexPage(d);
    EXPECT_EQ(t.rfind(c.starts, 0), 0u) << c.firstWord << "\n" << t;
  }
  // A header the dump does not hold whole.
  Data d = pageOf(100, 0x01, 0);
  // The header would end at 128 in a dump of 100 bytes. The notice replaces the header entirely,
  // with no partial fields.
  d.u16(kD, 80);
  EXPECT_EQ(indexPage(d), outsideNotice("SQLI_FRPG_HDR2"));
}

TEST(SqliFrpgHeaders, FieldsInTheirOrder) {
  Data h2(80);
  // The counters differ in sign: pagecnt prints 0xFFFFFFFF as -1, while restrictReuseCnt prints
  // 0xFFFFFFFE as 4294967294. Six-byte LSNs print in memory order, in groups of two bytes.
  h2.u16(0, 80).text(2, "S2").u32(4, 0x00000210).u32(8, 0xFFFFFFFF).u32(12, 2).u32(16, 3).u32(20, 4);
  h2.bytes(26, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}).u32(32, 3969).u32(36, 0xAB);
  h2.bytes(42, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16}).u32(48, 5).bytes(54, {0x21, 0x22, 0x23, 0x24, 0x25, 0x26});
  h2.u32(60, 0xFFFFFFFE);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLI_FRPG_HDR2(out, ctx, view(h2, 0x90));
  // The whole text is compared, so order counts as well: restrictReuseCnt at 0x3C comes before
  // PILSN at 0x36.
  EXPECT_EQ(out.text(), header(0, "SQLI_FRPG_HDR2", 0x90, 80) + field(1, 0x00, "frpgHdr2Len", "80") +
                            field(1, 0x02, "frpgHdr2Id", "S2") + field(1, 0x04, "inPageType", "00000210 Index SMP Type2 ") +
                            field(1, 0x08, "pagecnt", "-1") + field(1, 0x0C, "usedcnt", "2") +
                            field(1, 0x10, "pendcnt", "3") + field(1, 0x14, "pseudoEmptyCnt", "4") +
                            field(1, 0x1A, "pg0FileLSN", "0102 0304 0506") + field(1, 0x20, "nextSMP", "3969") +
                            field(1, 0x24, "frpgFlags", "xAB") + field(1, 0x2A, "newestPendLSN", "1112 1314 1516") +
                            field(1, 0x30, "pendPEmptyCnt", "5") + field(1, 0x3C, "restrictReuseCnt", "4294967294") +
                            field(1, 0x36, "PILSN", "2122 2324 2526"));

  Data h1(40);
  // Here the length takes four bytes and moves the id to 4, where the longer header has a 2-byte
  // length and the id at 2. The two LSNs also stand in the opposite order.
  h1.u32(0, 40).text(4, "SMP1").u32(8, 9).u32(12, 0xFFFFFFF0).u32(16, 1);
  h1.bytes(20, {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6}).bytes(26, {0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6});
  h1.u32(32, 16001).u32(36, 0x1F);
  Out out1;
  qx5::fmt_SQLI_FRPG_HDR1(out1, ctx, view(h1, 0x10));
  EXPECT_EQ(out1.text(), header(0, "SQLI_FRPG_HDR1", 0x10, 40) + field(1, 0x00, "frpgHdrLen", "40") +
                             field(1, 0x04, "frpgHdrId", "SMP1") + field(1, 0x08, "pagecnt", "9") +
                             field(1, 0x0C, "usedcnt", "-16") + field(1, 0x10, "pendcnt", "1") +
                             field(1, 0x14, "newestPendLSN", "A1A2 A3A4 A5A6") +
                             field(1, 0x1A, "pg0FileLSN", "B1B2 B3B4 B5B6") + field(1, 0x20, "nextSMP", "16001") +
                             field(1, 0x24, "frpgFlags", "x1F"));
}

// ---- node headers -----------------------------------------------------------------------

Data nodeHeader(uint32_t pageType) {
  // Extreme values bring out the type of each field: 65535 must stay positive in slot_count, while
  // 0xFFFFFFFF and 0x80000000 must print as negative numbers. Both layouts are tested on this
  // record, so an offset changed here affects both.
  Data n(36);
  n.u16(0, 65535).u16(2, 2).u32(4, pageType).u32(8, 0xFFFFFFFF).u16(12, 3).u16(14, 4).u32(16, 77);
  n.u16(20, 2).u16(22, 5).u32(24, 12).u32(28, 0x80000000u).u32(32, 9);
  return n;
}

TEST(SqliNodeHeader, CurrentLayout) {
  const Data n = nodeHeader(0x01000004);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLI_NODEHDR(out, ctx, view(n, 0x30));
  EXPECT_EQ(out.text(), header(0, "SQLI_NODEHDR", 0x30, 36) + field(1, 0x00, "slot_count", "65535") +
                            field(1, 0x02, "inTotFreeSp", "2") + field(1, 0x04, "inPageType", "01000004 Leaf Version1 ") +
                            field(1, 0x08, "pad1", "-1") + field(1, 0x0C, "max_free_sp", "3") +
                            field(1, 0x0E, "free_sp_ptr", "4") + field(1, 0x10, "inRootPg", "77") +
                            field(1, 0x14, "tree_lvl", "2") + field(1, 0x16, "inReservedSp", "5") +
                            field(1, 0x18, "nextNode", "12") + field(1, 0x1C, "prevNode", "-2147483648") +
                            field(1, 0x20, "pad3", "9"));
}

// Without the version bit, or with a bit the earlier layout leaves there,
// the earlier layout prints one level deeper under the current header.
TEST(SqliNodeHeader, EarlierLayoutFallback) {
  // The first type lacks the version bit 0x01000000. The other two have it, but also carry 0x100
  // or 0x80000000, and either one is enough to choose the earlier layout.
  for (uint32_t type : {0x00000004u, 0x01000104u, 0x81000004u}) {
    Data n = nodeHeader(type);
    // The earlier layout splits this word into a 3-byte page number and a 1-byte type: 01 02 03 is
    // 0x030201 = 197121, and 0x0D is 13.
    n.bytes(16, {0x01, 0x02, 0x03, 0x0D});
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLI_NODEHDR(out, ctx, view(n, 0x30));
    // The earlier layout has two 16-bit fields where the current one has the page type: 0x01000104
    // prints as 260 and 256.
    const uint32_t pad1 = type & 0xFFFF, pad2 = type >> 16;
    // Both headers print with the same address, since the same 36 bytes are formatted again. The
    // earlier layout ends with prevNode and has no line for the last word.
    EXPECT_EQ(out.text(), header(0, "SQLI_NODEHDR", 0x30, 36) + header(1, "SQLI_PREV8_NODEHDR", 0x30, 36) +
                              field(2, 0x00, "slot_count", "65535") + field(2, 0x02, "inTotFreeSp", "2") +
                              field(2, 0x04, "pad1", std::to_string(pad1)) + field(2, 0x06, "pad2", std::to_string(pad2)) +
                              field(2, 0x08, "pad3", "-1") + field(2, 0x0C, "max_free_sp", "3") +
                              field(2, 0x0E, "free_sp_ptr", "4") + field(2, 0x10, "rootPg", "197121") +
                              field(2, 0x13, "node_type", "13") + field(2, 0x14, "tree_lvl", "2") +
                              field(2, 0x18, "nextNode", "12") + field(2, 0x1C, "prevNode", "-2147483648"))
        << type;
    EXPECT_EQ(ctx.level, 0);
  }
}

// ---- key part and index definitions --------------------------------------------------

TEST(SqldKdef, FlagLines) {
  // Bit 0 chooses between ASC and DES, and bit 1 adds HASH. When other bits are set, the INVALID
  // line shows the full word and not the leftover bits: 0x8012 also contains the HASH bit and
  // prints as 8012.
  const struct {
    uint16_t flags;
    std::string lines;  // after the number line of kdefFlags
  } cases[] = {
      {0, field(1, 2, "kdefFlags", "ASC")},
      {1, field(1, 2, "kdefFlags", "DES")},
      {3, field(1, 2, "kdefFlags", "DES") + "HASH\n"},
      {4, field(1, 2, "kdefFlags", "ASC") + "**INVALID FLAGS: 4\n"},
      {0x8012, field(1, 2, "kdefFlags", "ASC") + "HASH\n" + "**INVALID FLAGS: 8012\n"},
  };
  for (const auto& c : cases) {
    Data k(12);
    k.u16(0, 40000).u16(2, c.flags).u16(4, 1208).u16(6, 0x100).u16(8, 12).u16(10, 0x01);
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLD_KDEF(out, ctx, view(k, 0x20));
    // The code page at 4 prints before the flags at 2, and the flags print twice, first as a
    // decimal number and then as words.
    const std::string want = header(0, "SQLD_KDEF", 0x20, 12) + field(1, 0, "keyptid", "40000") +
                             field(1, 4, "codepage", "1208") + field(1, 2, "kdefFlags", std::to_string(c.flags)) +
                             c.lines + label(1, 6, "keyp") + header(1, "SQLD_FIELD", 0x26, 6);
    EXPECT_EQ(out.text().rfind(want, 0), 0u) << c.flags << "\n" << out.text();
  }
}

TEST(SqldIdef, IndexTypeWords) {
  // Some words stand for bits that are clear, which is why type 0 gives the longest plain text,
  // and 0x4240, with those bits set, is just Unique. The deferred wording appears for unique
  // definitions alone: 0x4201 lacks bit 0x40 as well but is NonUnique and omits it. A bit without
  // a word, such as 0x80, is listed at the end in hex.
  const struct {
    uint32_t type;
    const char* words;
  } cases[] = {
      {0x0, "Unique not Deferred 1 Byte Len Type 1"},
      {0x80, "Unique not Deferred 1 Byte Len Type 1 INVALID BITS: x80"},
      {0x4241, "NonUnique"},
      {0x4240, "Unique"},
      {0x4221, "NonUnique Clustering"},
      {0x4621, "NonUnique Composite Block"},
      {0x4E21, "NonUnique Composite Dimension Block"},
      {0xBC4201, "NonUnique XML Values Split-High Split-Low RCT Virtual Index RCT Overflow Virtual Index"},
      {0x4701D341, "NonUnique Bi-directional Spatial XML Regions XML Paths XML Meta Extended Global Large RID"},
      {0x08004201, "NonUnique No Exclusive Behaviour"},
  };
  for (const auto& c : cases) {
    // Eight bytes are enough for a definition without key parts, although its header line always
    // states the full 776.
    Data i(8);
    i.u32(0, c.type);
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLD_IDEF(out, ctx, view(i, 0x100));
    char hex[16];
    std::snprintf(hex, sizeof hex, "x%08X", c.type);
    EXPECT_EQ(out.text(), header(0, "SQLD_IDEF", 0x100, 776) + field(1, 0, "indexType", hex) +
                              field(1, 0, "indexType", c.words) + field(1, 4, "numkeys", "0") +
                              field(1, 6, "numkeysUnique", "0"))
        << std::hex << c.type;
  }
}

// The number of keys stated and the bytes present are set apart, so a definition can claim more
// parts than it holds. Each part that fits whole is filled, with k + 1 as its id.
Data idefWithKeys(uint16_t numkeys, size_t size) {
  Data i(size);
  i.u32(0, 0x4240).u16(4, numkeys).u16(6, 1);
  // Parts are 12 bytes each from offset 8; a part that would cross the end is not written.
  for (size_t k = 0; 8 + 12 * k + 12 <= size; ++k)
    i.u16(8 + 12 * k, static_cast<uint16_t>(k + 1)).u16(8 + 12 * k + 6, 1).u16(8 + 12 * k + 8, 4);
  return i;
}

TEST(SqldIdef, KeyPartsAtTheirLevels) {
  // 32 bytes are exactly 8 + 2 * 12, so both parts are complete and no notice is due.
  const Data i = idefWithKeys(2, 32);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_IDEF(out, ctx, view(i, 0x100));
  const std::string& t = out.text();
  // The part's header stands at level 2 and its fields at level 3, one deeper than the
  // definition's own fields. Part 0 lies at 0x100 + 8 = 0x108.
  const std::string first = field(1, 6, "numkeysUnique", "1") + label(1, 8, "keyparts[ix]") + "[0]" +
                            header(2, "SQLD_KDEF", 0x108, 12) + field(3, 0, "keyptid", "1");
  EXPECT_NE(t.find(first), std::string::npos) << t;
  EXPECT_NE(t.find(label(1, 0x14, "keyparts[ix]") + "[1]" + header(2, "SQLD_KDEF", 0x114, 12)), std::string::npos);
  // The nested field starts 6 bytes into the part, at 0x108 + 6 = 0x10E.
  EXPECT_NE(t.find(label(3, 6, "keyp") + header(3, "SQLD_FIELD", 0x10E, 6)), std::string::npos) << t;
  EXPECT_EQ(count(t, "keyparts[ix]"), 2u);
  EXPECT_EQ(ctx.level, 0);
}

TEST(SqldIdef, KeyPartCounts) {
  // A full definition has room for 64 parts, 8 + 64 * 12 = 776, so a count of 65535 is held to 64.
  // Showing all entries takes 64 in place of the stated count, even when that is 0. Records that
  // end early print the parts they hold whole and then the notice: 49 bytes hold three of five,
  // 128 bytes hold ten of 64.
  const struct {
    uint16_t numkeys;
    uint8_t showAll;
    size_t size;
    size_t shown;
    bool notice;
  } cases[] = {
      {3, 0, 776, 3, false}, {64, 0, 776, 64, false}, {65535, 0, 776, 64, false}, {2, 1, 776, 64, false},
      {5, 0, 8 + 12 * 3 + 5, 3, true},  {0, 1, 8 + 12 * 10, 10, true},
  };
  for (const auto& c : cases) {
    const Data i = idefWithKeys(c.numkeys, c.size);
    Out out;
    FormatContext ctx;
    // Set on a fresh context for each row, so one row's setting does not carry over to the next.
    ctx.showAllEntries = c.showAll;
    qx5::fmt_SQLD_IDEF(out, ctx, view(i));
    EXPECT_EQ(count(out.text(), "keyparts[ix]"), c.shown) << c.numkeys;
    EXPECT_EQ(out.text().find(outsideNotice("keyparts")) != std::string::npos, c.notice) << c.numkeys;
  }
  // The least size is the 8 bytes before the key parts, not the 776 of the header line.
  qx5test::expectRefusesShortRecord("SQLD_IDEF", 8);
  qx5test::expectRefusesShortRecord("SQLD_KDEF", 12);
}

// ---- root vectors --------------------------------------------------------------------------

Data rootVector(size_t size, const char* id = "RTV8") {
  // The fixed fields end at 40, where the first index definition begins. The id is a parameter
  // because it decides whether that definition is formatted.
  Data rv(size);
  rv.u16(0, 500).text(2, id).u16(6, 1).u16(8, 2).u16(10, 3).u32(12, 0xFFFFFFFF).u16(16, 5).u16(18, 60000);
  rv.bytes(22, {0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}).u16(38, 9);
  return rv;
}

// These lines print for both ids, before the id check shows its effect, so the two tests share
// them.
const std::string kRootVectorHead = field(1, 0x00, "hdr", "length: 500 id:RTV8") + field(1, 0x06, "pad", "1") +
                                    field(1, 0x08, "minkey", "2") + field(1, 0x0A, "key_len", "3") +
                                    field(1, 0x0C, "first_leaf", "-1") + field(1, 0x10, "maxBytesFree", "5");

TEST(SqliRootVector, FieldsAndTheFirstDefinition) {
  Data rv = rootVector(1592);
  // A definition without key parts keeps the expected text short enough to compare whole.
  rv.u32(40, 0x4240).u16(44, 0);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLI_ROOTVCTR(out, ctx, view(rv, 0x54));
  EXPECT_EQ(out.text(), header(0, "SQLI_ROOTVCTR", 0x54, 1592) + kRootVectorHead +
                            field(1, 0x12, "leafPctFree", "60000") + field(1, 0x16, "rootLifeLsn", "0A0B 0C0D 0E0F") +
                            field(1, 0x26, "xmlMetaItoken", "9") + header(1, "SQLD_IDEF", 0x54 + 40, 776) +
                            field(2, 0, "indexType", "x00004240") + field(2, 0, "indexType", "Unique") +
                            field(2, 4, "numkeys", "0") + field(2, 6, "numkeysUnique", "0"));
}

TEST(SqliRootVector, NotMigrated) {
  const Data rv = rootVector(1592, "RTV7");
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLI_ROOTVCTR(out, ctx, view(rv, 0x54));
  // With the other id the output breaks off after maxBytesFree: neither leafPctFree nor the
  // definition is printed, and the warning takes their place.
  std::string head = kRootVectorHead;
  head.replace(head.find("RTV8"), 4, "RTV7");
  EXPECT_EQ(out.text(), header(0, "SQLI_ROOTVCTR", 0x54, 1592) + head +
                            "\r\nWARNING: Root page has not been migrated.  Index Definition not formatted.\n");
}

// Spatial definitions are followed by one more, XML ones other than the
// meta index by one more again; each at 8 + 12 * numkeys after the last.
TEST(SqliRootVector, ChainedDefinitions) {
  // 0x1000 marks a spatial definition, 0x800000 an XML one, and 0x4800000 the XML meta index,
  // which adds nothing. A spatial first and an XML second give the longest chain, three
  // definitions.
  const struct {
    uint32_t first, second;
    size_t definitions;
  } cases[] = {
      {0x4240, 0x1000, 1},
      {0x1000, 0x4240, 2},
      {0x1000, 0x800000, 3},
      {0x800000, 0x4240, 2},
      {0x4800000, 0x4240, 1},
      {0x1000, 0x4800000, 2},
  };
  for (const auto& c : cases) {
    Data rv = rootVector(1592);
    // The stated number of key parts sets where the next definition starts: 8 + 12 * 2 = 32 bytes
    // on, then 8 + 12 = 20.
    rv.u32(40, c.first).u16(44, 2);               // two key parts: the next at 40 + 32
    rv.u32(72, c.second).u16(76, 1);              // one: the next at 72 + 20
    // The third definition is spatial too, yet the count expected never exceeds three, so it does
    // not start another one.
    rv.u32(92, 0x1000).u16(96, 0);
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLI_ROOTVCTR(out, ctx, view(rv, 0x54));
    const std::string& t = out.text();
    EXPECT_EQ(count(t, "SQLD_IDEF: Address:"), c.definitions) << std::hex << c.first << " " << c.second;
    // Checking the addresses as well as the count proves that each definition was read from the
    // place its predecessor's key count gives.
    EXPECT_EQ(t.find(header(1, "SQLD_IDEF", 0x54 + 72, 776)) != std::string::npos, c.definitions > 1);
    EXPECT_EQ(t.find(header(1, "SQLD_IDEF", 0x54 + 92, 776)) != std::string::npos, c.definitions > 2);
  }
  // A definition the record does not hold whole ends the chain.
  Data rv = rootVector(1592);
  // 60000 parts put the next definition at 40 + 8 + 720000, far beyond the 1592 bytes. The count
  // used for the step is the stated one, although at most 64 parts are printed.
  rv.u32(40, 0x1000).u16(44, 60000);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLI_ROOTVCTR(out, ctx, view(rv));
  EXPECT_EQ(count(out.text(), "SQLD_IDEF: Address:"), 1u);
  // The notice is indented to level 1, where the missing definition's header would have stood.
  const std::string tail = indent(1) + outsideNotice("SQLD_IDEF");
  EXPECT_EQ(out.text().substr(out.text().size() - tail.size()), tail);
}

// ---- node pages and the key directory ------------------------------------------------

// A current-format 4096-byte page numbered 5: node header of the given node
// type at 48, root vector (root types) or key directory at 84.
Data nodePage(size_t size, uint8_t nodeType) {
  Data d = pageOf(size, 0x01, 5, 0x0400);
  // The added 0x01000000 is the version bit, without which the earlier node header layout would
  // print.
  d.u16(kD, 1).u32(kD + 4, 0x01000000u | nodeType);
  return d;
}

// The key directory at off with its slot offsets.
void keyDirectory(Data& d, size_t off, std::vector<uint16_t> slots, uint16_t dirLength = 0) {
  // A directory length of 0 means the true one, 12 bytes plus 2 for each slot. Another value is
  // stored as given, so a test can push the key records' directory end out of range without
  // touching the slots.
  d.u16(off, dirLength ? dirLength : static_cast<uint16_t>(12 + 2 * slots.size())).text(off + 2, "KD");
  d.u16(off + 4, 7).u16(off + 6, static_cast<uint16_t>(slots.size())).u16(off + 8, 8).u16(off + 10, 9);
  for (size_t s = 0; s < slots.size(); ++s) d.u16(off + 12 + 2 * s, slots[s]);
}

// The header line states 14 bytes while the fields printed here end at 12, where the slot offsets
// begin.
std::string ckdirHead(uint32_t addr, uint16_t dirLength, uint16_t entries, int level = 0) {
  return header(level, "SQLI_CKDIR", addr, 14) + field(level + 1, 0, "dirLength", std::to_string(dirLength)) +
         field(level + 1, 2, "dirId", "KD") + field(level + 1, 4, "numDelRids", "7") +
         field(level + 1, 6, "entries", std::to_string(entries)) + field(level + 1, 8, "dummy_hi_key", "8") +
         field(level + 1, 10, "numRids", "9");
}

TEST(SqliNodePage, KeyRecordsWholeAndCut) {
  Data d = nodePage(4096, 4);
  // Slot offsets count from the start of the page. Offset 200 leads to a whole record and 4000 to
  // one that crosses the page end.
  keyDirectory(d, 84, {200, 4000});
  // A key record begins with its own 2-byte length, which is included in the count: the bytes
  // filled below run from 202 to 219.
  d.u16(200, 20);
  for (size_t k = 202; k < 220; ++k) d.u8(k, static_cast<uint8_t>(k));
  // The stated length of 200 would end at 4200, but the page ends at 4096. The line still says
  // 200, and the rows show the 96 bytes there are.
  d.u16(4000, 200);
  for (size_t k = 4002; k < 4096; ++k) d.u8(k, 'Q');
  const std::string t = indexPage(d);
  const std::string dir = ckdirHead(kBase + 84, 16, 2) + "Slot: 0 Offset: xC8 Len: 20.\n" + rowsC1(d.vec(), 200, 20) +
                          "\n" + "Slot: 1 Offset: xFA0 Len: 200.\n" + "Only part of record was dumped.\n" +
                          rowsC1(d.vec(), 4000, 96) + "\n";
  ASSERT_GE(t.size(), dir.size());
  EXPECT_EQ(t.substr(t.size() - dir.size()), dir);
  EXPECT_EQ(t.rfind(header(0, "SQLI_NODEHDR", kBase + kD, 36), 0), 0u);
}

TEST(SqliNodePage, RootPageDirectoryFollowsTheRootVector) {
  Data d = nodePage(4096, 13);
  // The root vector's own length says where the directory is: 84 + 60 = 144. The printed header
  // gives 1592 regardless.
  d.u16(84, 60).text(86, "RTV8").u32(84 + 40, 0x4240).u16(84 + 44, 1);
  keyDirectory(d, 144, {300});
  d.u16(300, 2);
  const std::string t = indexPage(d);
  const size_t rv = t.find(header(0, "SQLI_ROOTVCTR", kBase + 84, 1592));
  const size_t dir = t.find(ckdirHead(kBase + 144, 14, 1));
  ASSERT_NE(rv, std::string::npos) << t;
  ASSERT_NE(dir, std::string::npos) << t;
  EXPECT_LT(rv, dir);
  EXPECT_NE(t.find("Slot: 0 Offset: x12C Len: 2.\n"), std::string::npos);
}

// The four checks, each with the message the Part gives and its number.
TEST(SqliNodePage, BoundsChecks) {
  // Most numbers are sums from offset 84: 84 + 800 = 884, 84 + 4916 = 5000, 84 + 400 = 484, 84 +
  // 0xF000 = 61524. An offset beyond the page gets the page message even when it is beyond the
  // dump too, as with 65520 in 300 bytes. Offset 299 is refused although it lies inside the dump,
  // because the 2-byte record length needs one byte more.
  const struct {
    const char* name;
    size_t size;        // record bytes
    uint32_t length;    // record length handed in
    uint8_t nodeType;
    uint16_t rootLength;  // root vector length (root types)
    uint16_t dirLength;
    std::vector<uint16_t> slots;
    const char* message;
  } cases[] = {
      {"ffstid 2, beyond the dump", 600, 600, 1, 800, 0, {}, "offset 884 is larger than size of dumped data 600. ffstid=2.\n"},
      {"ffstid 2, beyond the page", 4096, 4096, 1, 4916, 0, {}, "offset 5000 is larger than page size 4096. ffstid=2.\n"},
      {"ffstid 3", 300, 300, 4, 0, 400, {}, "offset 484 is larger than size of dumped data 300. ffstid=3.\n"},
      {"ffstid 3, page", 4096, 4096, 4, 0, 0xF000, {}, "offset 61524 is larger than page size 4096. ffstid=3.\n"},
      {"ffstid 4", 300, 300, 4, 0, 0, {120, 300}, "offset 300 is larger than size of dumped data 300. ffstid=4.\n"},
      {"ffstid 4, last byte", 300, 300, 4, 0, 0, {299}, "offset 299 is larger than size of dumped data 300. ffstid=4.\n"},
      {"ffstid 4, page", 4096, 4096, 4, 0, 0, {0xFFF0}, "offset 65520 is larger than page size 4096. ffstid=4.\n"},
  };
  for (const auto& c : cases) {
    Data d = nodePage(c.size, c.nodeType);
    size_t dir = 84;
    if (c.rootLength) {
      d.u16(84, c.rootLength).text(86, "RTV8");
      dir = 84 + c.rootLength;
    }
    // 16 bytes allow for the head and two slots, the most used here. Where the root vector length
    // points outside the record, no directory is written, since the check fires before one is
    // read.
    if (dir + 16 <= c.size) keyDirectory(d, dir, c.slots, c.dirLength);
    const std::string t = indexPage(d, c.length);
    ASSERT_GE(t.size(), std::string(c.message).size()) << c.name;
    // Comparing the end of the text also proves that nothing is printed after a failed check.
    EXPECT_EQ(t.substr(t.size() - std::string(c.message).size()), c.message) << c.name << "\n" << t;
  }
}

// A dump that ends before page offset 84: the first check; when the node
// header itself is cut, the message stands in its place.
TEST(SqliNodePage, DumpEndsBeforeTheRootVector) {
  Data whole = nodePage(4096, 4);
  // The node header spans 48 to 84, so a length of 70 cuts it, and no part of it is printed.
  EXPECT_EQ(indexPage(whole, 70), "offset 84 is larger than size of dumped data 70. ffstid=1.\n");

  // With the data starting at 40 the node header ends at 76 and fits in 80 bytes. The next area is
  // still looked for at the fixed offset 84, so the header prints first and the message after it.
  // 40 + 4056 = 4096 keeps the page size valid.
  Data early = pageOf(80, 0x01, 5, 0x0400, 40, 4056);
  early.u32(40 + 4, 0x01000004);
  const std::string t = indexPage(early);
  EXPECT_EQ(t.rfind(header(0, "SQLI_NODEHDR", kBase + 40, 36), 0), 0u) << t;
  const std::string tail = field(1, 0x20, "pad3", "0") + "offset 84 is larger than size of dumped data 80. ffstid=1.\n";
  EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
}

TEST(SqliNodePage, FixedAreasOutsideTheDump) {
  const std::string lastField = field(1, 0x20, "pad3", "0");
  auto tailOf = [](const std::string& t, const std::string& tail) {
    // A text shorter than the expected tail is returned whole, so substr is not called with a
    // wrapped start and the failure shows the real text.
    return t.size() >= tail.size() ? t.substr(t.size() - tail.size()) : t;
  };
  // The root vector's fields.
  const std::string root = indexPage(nodePage(100, 1));
  EXPECT_EQ(tailOf(root, lastField + outsideNotice("SQLI_ROOTVCTR")), lastField + outsideNotice("SQLI_ROOTVCTR"));
  // The directory header.
  const std::string node = indexPage(nodePage(90, 4));
  EXPECT_EQ(tailOf(node, lastField + outsideNotice("SQLI_CKDIR")), lastField + outsideNotice("SQLI_CKDIR"));
  // Directory entries past the dump: the slots before them, then the notice.
  Data slots = nodePage(4096, 4);
  // The one slot points back at the directory, whose first two bytes, its length of 14, then serve
  // as the record length.
  keyDirectory(slots, 84, {84});
  slots.u16(84 + 6, 40);
  // 84 + 12 + 2 = 98, so exactly one of the 40 stated slots lies inside the dump.
  const std::string s = indexPage(slots, 98);
  const std::string tail =
      "Slot: 0 Offset: x54 Len: 14.\n" + rowsC1(slots.vec(), 84, 14) + "\n" + indent(1) + outsideNotice("SQLI_CKDIR slots");
  EXPECT_EQ(tailOf(s, tail), tail) << s;
}

TEST(SqliKeyDirectory, WithoutAPageOnlyTheHeader) {
  Data dir(14);
  keyDirectory(dir, 0, {500, 600, 700});
  Out out;
  FormatContext ctx;
  // A null page means that the slots cannot be resolved, so the head is printed, no slot is
  // followed and the call still returns 0.
  EXPECT_EQ(qx5::fmt_SQLI_CKDIR(out, ctx, view(dir, 0x77), nullptr, 0, 4096), 0);
  EXPECT_EQ(out.text(), ckdirHead(0x77, 18, 3));
}

TEST(SqliIndexRoutes, NeededSizes) {
  // Each record type has its own least size. The root vector needs its full 1592 bytes on this
  // path, while inside an index page a shorter one is accepted.
  qx5test::expectRefusesShortRecord("SQLI_NODEHDR", 36);
  qx5test::expectRefusesShortRecord("SQLI_ROOTVCTR", 1592);
  qx5test::expectRefusesShortRecord("SQLI_FRPG_HDR2", 80);
  qx5test::expectRefusesShortRecord("SQLI_FRPG_HDR1", 40);
}

}  // namespace

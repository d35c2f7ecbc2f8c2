// Column, field, key and value helpers: type, length and isolation texts,
// the field and column descriptors, typed values, keys and key data.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dump_builder.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqld_values.h"
#include "route_checks.h"

namespace {

using qx5::Bytes;
using qx5::FormatContext;
using qx5::Out;

using qx5test::field;
using qx5test::flagLine;
using qx5test::header;
using qx5test::indent;
using qx5test::view;

// ---- texts ----------------------------------------------------------------

TEST(SqldValueTexts, SqlTypeNamesAndCodesOutsideTheTable) {
  // The table has gaps as well as an end. 0x102 lies between valid codes yet has no name, so it
  // prints as "**INVALID:258", with the code in decimal. 0xFFFF prints as 65535, so the code is
  // treated as unsigned here.
  struct {
    uint16_t code;
    const char* text;
  } cases[] = {{0, "SMALLINT"},           {5, "BIGINTEGER"},      {0x100, "CHAR"},
               {0x106, "TIME(24h)"},      {0x10D, "STRUCTURED"},  {0x112, "XML"},
               {0x201, "VARGRAPHIC-NOKEY"}, {0x203, "DBCLOB"},     {0x102, "**INVALID:258"},
               {6, "**INVALID:6"},        {0xFFFF, "**INVALID:65535"}};
  for (const auto& c : cases) {
    char buf[64];
    const int n = qx5::fmtEnum_sqlType(c.code, buf);
    EXPECT_STREQ(buf, c.text) << c.code;
    // The return value is the number of characters written, without the terminating zero, and this
    // holds for the invalid texts too.
    EXPECT_EQ(n, static_cast<int>(std::string(c.text).size()));
  }
}

TEST(SqldValueTexts, FieldLengthOfDecimalAndOtherTypes) {
  // For type 2 the length word packs two numbers: the low byte is the precision and the high byte
  // the scale. The leading number is the packed size, precision / 2 + 1, so 0x020F gives p=15, s=2
  // and 15 / 2 + 1 = 8 bytes. Other types print the word as a signed 16-bit number, which turns
  // 0xFFFF into -1.
  struct {
    uint16_t type, length;
    const char* text;
  } cases[] = {{2, 0x020F, "8 {p=15,s=2}"}, {2, 0x0000, "1 {p=0,s=0}"}, {2, 0xFF1F, "16 {p=31,s=255}"},
               {0x100, 0xFFFF, "-1"},        {0x101, 254, "254"},        {1, 4, "4"}};
  for (const auto& c : cases) {
    char buf[64];
    qx5::formatFieldLength(c.type, c.length, buf);
    EXPECT_STREQ(buf, c.text);
  }
}

// Unlike fmtEnum_sqlType, this helper returns 0 and not the text length, so a caller can't use the
// result to advance in a buffer. The level is signed and is printed in front of the name even when
// it is invalid.
TEST(SqldValueTexts, IsolationNamesReturnZero) {
  struct {
    int32_t level;
    const char* text;
  } cases[] = {{0, "0: SQLD_RREAD"}, {1, "1: SQLD_CSTAB"},   {2, "2: SQLD_UREAD"},
               {3, "3: SQLD_RSTAB"}, {4, "4: *INVALID*"},    {-1, "-1: *INVALID*"}};
  for (const auto& c : cases) {
    char buf[64];
    EXPECT_EQ(qx5::fmtEnum_isolation(c.level, buf), 0);
    EXPECT_STREQ(buf, c.text);
  }
}

// ---- SQLD_FIELD -----------------------------------------------------------

struct NullableCase {
  uint16_t flags;
  // Text of the raw flag word as the field line shows it: upper-case hex digits after an x,
  // without leading zeros.
  const char* hex;
  // Expected flag lines in print order, the nullability line first.
  std::vector<const char*> lines;
};

class SqldFieldNullable : public testing::TestWithParam<NullableCase> {};

TEST_P(SqldFieldNullable, PrintsTheNullabilityLineThenTheDefaultFlags) {
  const NullableCase& c = GetParam();
  qx5test::Data d(6);
  // The six bytes are three 16-bit words: type at 0, length at 2 and flags at 4.
  d.u16(0, 0x101).u16(2, 20).u16(4, c.flags);
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_FIELD(out, ctx, view(d, 0x30)), 0);
  std::string want = header(0, "SQLD_FIELD", 0x30, 6) + field(1, 0, "type", "VARCHAR") + field(1, 2, "length", "20") +
                     field(1, 4, "nullable", c.hex);
  for (const char* l : c.lines) want += flagLine(1, l);
  EXPECT_EQ(out.text(), want);
  EXPECT_EQ(ctx.level, 0);
}

// Bit 0x1 is tested before bit 0x2, so 0x3 prints SQLZ_ISNULL alone. With neither bit set, as in
// 0x10, the invalid line takes the place of the nullability line. 0xCE has 0x2 set and adds four
// more flag lines, while 0x41 shows that 0x40 stands for SQLZ_GENERATED.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqldFieldNullable,
    testing::Values(NullableCase{0x0001, "x1", {"SQLZ_ISNULL"}}, NullableCase{0x0003, "x3", {"SQLZ_ISNULL"}},
                    NullableCase{0x0002, "x2", {"SQLZ_NONULLS"}},
                    NullableCase{0x0000, "x0", {"** INVALID NULLABILITY **"}},
                    NullableCase{0x0010, "x10", {"** INVALID NULLABILITY **"}},
                    NullableCase{0x00CE, "xCE",
                                 {"SQLZ_NONULLS", "SQLZ_DEFAULT", "SQLZ_USER_DEFAULT", "SQLZ_GENERATED",
                                  "SQLZ_COMPRESS_SYS_DEFAULT"}},
                    NullableCase{0x0041, "x41", {"SQLZ_ISNULL", "SQLZ_GENERATED"}}));

// ---- SQLD_COLUMN ----------------------------------------------------------

std::string columnElement(int level, int i, uint16_t offset, const char* type, const char* length, const char* hex,
                          const char* nullLine, uint32_t addr) {
  // The offset at byte 6 is printed before the descriptor at byte 0, so the order of lines is not
  // the order in memory. The nested SQLD_FIELD occupies the first six bytes of the element and
  // therefore has the element's own address.
  return indent(level) + "Column[" + std::to_string(i) + "]:\n" + field(level, 6, "offset", std::to_string(offset)) +
         field(level, 0, "descr", "Column Definition") + header(level, "SQLD_FIELD", addr, 6) +
         field(level + 1, 0, "type", type) + field(level + 1, 2, "length", length) +
         field(level + 1, 4, "nullable", hex) + flagLine(level + 1, nullLine);
}

TEST(SqldColumn, ShowsTheWholeElementsOfTheRecord) {
  // The 0xEE fill makes the four trailing bytes visible if they were taken for a third column.
  qx5test::Data d(20, 0xEE);  // two columns and 4 bytes that are no column
  d.u16(0, 1).u16(2, 4).u16(4, 1).u16(6, 12);
  d.u16(8, 2).u16(10, 0x0207).u16(12, 2).u16(14, 16);
  Out out;
  FormatContext ctx;
  // Integer division drops the incomplete element: 20 / 8 = 2. The second column then starts at
  // 0x100 + 8 = 0x108.
  EXPECT_EQ(qx5::fmt_SQLD_COLUMN(out, ctx, view(d, 0x100), 20 / 8), 0);
  EXPECT_EQ(out.text(), header(0, "SQLD_COLUMN", 0x100, 8) +
                            columnElement(1, 0, 12, "INTEGER", "4", "x1", "SQLZ_ISNULL", 0x100) +
                            columnElement(1, 1, 16, "DECIMAL", "4 {p=7,s=2}", "x2", "SQLZ_NONULLS", 0x108));
  EXPECT_EQ(ctx.level, 0);
}

TEST(SqldColumn, ShowsAtMost3000Elements) {
  qx5test::Data d(3001 * 8);
  Out out;
  FormatContext ctx;
  // All 3001 elements fit in the record, so the cap of 3000 and not the record's end stops the
  // output. Indexes start at 0, which makes 2999 the last one shown.
  qx5::fmt_SQLD_COLUMN(out, ctx, view(d), 3001);
  EXPECT_NE(out.text().find("   Column[2999]:\n"), std::string::npos);
  EXPECT_EQ(out.text().find("Column[3000]"), std::string::npos);
  // The cap is silent. Searching for three stars is precise enough, because the texts for an
  // invalid type or nullability contain no more than two in a row.
  EXPECT_EQ(out.text().find("***"), std::string::npos);
}

TEST(SqldColumn, CountBeyondTheRecordStopsWithANotice) {
  qx5test::Data d(16);
  Out out;
  FormatContext ctx;
  // Sixteen bytes hold two elements of eight, so a count of 5 runs out of data after index 1.
  qx5::fmt_SQLD_COLUMN(out, ctx, view(d), 5);
  EXPECT_NE(out.text().find("Column[1]:"), std::string::npos);
  EXPECT_EQ(out.text().find("Column[2]"), std::string::npos);
  const std::string tail = "   *** SQLD_COLUMN elements: the rest lies outside the record ***\n";
  // This must stay fatal: with a shorter text the unsigned subtraction below would wrap and substr
  // would throw.
  ASSERT_GE(out.text().size(), tail.size());
  EXPECT_EQ(out.text().substr(out.text().size() - tail.size()), tail);
}

// ---- sqlz_value -----------------------------------------------------------

std::string expectedValue(int level, uint32_t addr, const char* type, const char* len, const char* ind,
                          const char* data) {
  // The header stands at the given level and the fields one level deeper. The fixed texts for
  // codepage, storageLen and the two indexes match the constants that value() stores.
  const int f = level + 1;
  return header(level, "sqlz_value", addr, 20) + field(f, 0, "type", type) + field(f, 2, "len", len) +
         field(f, 4, "ind", ind) + field(f, 6, "codepage", "1208") + field(f, 8, "data", data) +
         field(f, 0x0C, "storageLen", "65535") + field(f, 0x10, "codepageIndex", "3") +
         field(f, 0x12, "collationIndex", "9");
}

qx5test::Data value(uint16_t type, uint16_t len, uint16_t ind, uint32_t data) {
  qx5test::Data d(20);
  // The same bit pattern reads differently by field: 0xFFFF prints as 65535 in storageLen, but as
  // xFFFFFFFF in ind, where it is sign-extended to 32 bits.
  d.u16(0, type).u16(2, len).u16(4, ind).u16(6, 1208).u32(8, data).u16(12, 0xFFFF);
  d.u16(14, 0xEEEE);  // not printed
  d.u16(16, 3).u16(18, 9);
  return d;
}

TEST(SqlzValue, PrintsEveryFieldWithTypeAwareLength) {
  // The length follows the type: 0x0309 under DECIMAL is p=9, s=3 and 9 / 2 + 1 = 5 bytes. An
  // unknown type falls back to the plain signed number, so 0x8000 becomes -32768. A zero data word
  // prints as NULL, other values as eight hex digits.
  struct {
    uint16_t type, len, ind;
    uint32_t data;
    const char *typeText, *lenText, *indText, *dataText;
  } cases[] = {
      {2, 0x0309, 0xFFFF, 0, "DECIMAL", "5 {p=9,s=3}", "xFFFFFFFF", "NULL"},
      {0x101, 100, 0, 0x00A0B0C0, "VARCHAR", "100", "x0", "00A0B0C0"},
      {0x7777, 0x8000, 0x7FFF, 1, "**INVALID:30583", "-32768", "x7FFF", "00000001"},
  };
  for (const auto& c : cases) {
    const qx5test::Data d = value(c.type, c.len, c.ind, c.data);
    Out out;
    FormatContext ctx;
    EXPECT_EQ(qx5::fmt_sqlz_value(out, ctx, view(d, 0x44)), 0);
    EXPECT_EQ(out.text(), expectedValue(0, 0x44, c.typeText, c.lenText, c.indText, c.dataText));
  }
}

// ---- SQLD_KEY -------------------------------------------------------------

qx5test::Data key(uint16_t numvals, uint16_t ixFlag) {
  // The size is a 4-byte head plus 64 value slots of 20 bytes: 4 + 64 * 20 = 1284.
  qx5test::Data d(1284);
  d.u16(0, numvals).u16(2, ixFlag);
  const qx5test::Data v0 = value(1, 4, 0, 0x1000);
  const qx5test::Data v1 = value(2, 0x0205, 0xFFFF, 0);
  const qx5test::Data v2 = value(0x100, 10, 0, 0x2000);
  // Copies three values into the first slots, at offsets 4, 24 and 44. The other slots keep the
  // buffer's fill, whatever numvals says.
  for (size_t k = 0; k < 20; ++k) {
    d.u8(4 + k, v0.vec()[k]);
    d.u8(24 + k, v1.vec()[k]);
    d.u8(44 + k, v2.vec()[k]);
  }
  return d;
}

std::string keyHead(uint16_t numvals, const char* typeMatch, const char* nullMatch) {
  // The second flag line starts at column 0, without indent or offset, because it continues the
  // text of the ixFlag field. Bit 0x1 controls the type match and bit 0x2 the null match.
  return header(0, "SQLD_KEY", 0x80, 1284) + field(1, 0, "numvals", std::to_string(numvals)) +
         field(1, 2, "ixFlag", std::string("SQLD_IXKEY_TYPE_MATCH=") + typeMatch) +
         "SQLD_IXKEY_NULL_MATCH=" + nullMatch + "\n";
}

std::string valueLine(int i, int ado) {
  char b[200];
  // There is no line end here, since the header text that follows begins with one. The offset is
  // that of the slot within the key, so value 2 shows x002C, which is 4 + 20 * 2 = 44.
  std::snprintf(b, sizeof b, "   x%04X\t%-30s[%d]-ado=%d", 4 + 20 * i, "vals[ix]", i, ado);
  return b;
}

TEST(SqldKey, ValuesNestTwoLevelsDownWithTheirRunningDataOffset) {
  const qx5test::Data d = key(3, 0x2);
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_KEY(out, ctx, view(d, 0x80)), 0);
  std::string want = keyHead(3, "false", "true");
  // The number after ado is the sum of the data lengths of the preceding values: 0, then 4 after
  // the INTEGER, then 4 + 3 = 7 after the DECIMAL. The DECIMAL counts with its packed size of 3,
  // not with the raw word 0x0205, and it counts even though its data is NULL.
  want += valueLine(0, 0) + header(2, "sqlz_value", 0x84, 20).substr(0);
  // the value's own fields, three levels down
  auto valueFields = [](const char* type, const char* len, const char* ind, const char* data) {
    return field(3, 0, "type", type) + field(3, 2, "len", len) + field(3, 4, "ind", ind) +
           field(3, 6, "codepage", "1208") + field(3, 8, "data", data) + field(3, 0x0C, "storageLen", "65535") +
           field(3, 0x10, "codepageIndex", "3") + field(3, 0x12, "collationIndex", "9");
  };
  want += valueFields("INTEGER", "4", "x0", "00001000");
  want += valueLine(1, 4) + header(2, "sqlz_value", 0x98, 20) +
          valueFields("DECIMAL", "3 {p=5,s=2}", "xFFFFFFFF", "NULL");
  want += valueLine(2, 7) + header(2, "sqlz_value", 0xAC, 20) + valueFields("CHAR", "10", "x0", "00002000");
  EXPECT_EQ(out.text(), want);
  EXPECT_EQ(ctx.level, 0);
}

TEST(SqldKey, NumvalsOutsideTheSlotsShowsOneValue) {
  struct {
    uint16_t numvals;
    int lines;
  } cases[] = {{0, 0}, {1, 1}, {64, 64}, {65, 1}, {0xFFFF, 1}};
  // A count of 0 shows no value and 64 fills all slots. From 65 on the count is not clamped to 64
  // but replaced by 1, so the output falls back to the first slot.
  for (const auto& c : cases) {
    const qx5test::Data d = key(c.numvals, 0x3);
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLD_KEY(out, ctx, view(d));
    const std::string& t = out.text();
    int n = 0;
    // Counts the value lines by their label, restarting one character past each hit until find
    // reports npos.
    for (size_t at = t.find("vals[ix]"); at != std::string::npos; at = t.find("vals[ix]", at + 1)) ++n;
    EXPECT_EQ(n, c.lines) << c.numvals;
    EXPECT_NE(t.find("SQLD_IXKEY_TYPE_MATCH=true\nSQLD_IXKEY_NULL_MATCH=true\n"), std::string::npos);
    if (c.lines == 1) {
      EXPECT_NE(t.find(valueLine(0, 0) + "\n      sqlz_value:"), std::string::npos);
    }
  }
}

TEST(SqldKey, ValuesBeyondAShortViewStopWithANotice) {
  const qx5test::Data d = key(3, 0);
  Out out;
  FormatContext ctx;
  // 44 bytes are 4 + 2 * 20. The buffer behind the view still has all 1284 bytes, so the stop must
  // come from the length of the view.
  qx5::fmt_SQLD_KEY(out, ctx, Bytes(d.vec().data(), 44));  // room for two values
  EXPECT_NE(out.text().find("[1]-ado=4"), std::string::npos);
  EXPECT_EQ(out.text().find("[2]-ado"), std::string::npos);
  EXPECT_NE(out.text().find("   *** SQLD_KEY vals: the rest lies outside the record ***\n"), std::string::npos);
}

// ---- key data -------------------------------------------------------------

TEST(SqldKeyPart, DumpsTheKeyDataInStarredRows) {
  // Seventeen bytes give one full row of 16 and a second row with a single byte, which covers the
  // padding of a partial row.
  qx5test::Data d(17);
  for (int k = 0; k < 16; ++k) d.u8(static_cast<size_t>(k), static_cast<uint8_t>('A' + k));
  d.u8(16, 'Q');
  Out out;
  FormatContext ctx;
  ctx.level = 1;
  EXPECT_EQ(qx5::hexDumpKeyPart(out, ctx, view(d), 17), 0);
  char row0[120], row1[120];
  // Both columns have fixed widths, 43 for the hex part and 18 for the characters, and the closing
  // star belongs to the padded text. The trailing blanks are thus part of the expected row.
  std::snprintf(row0, sizeof row0, "%-43.43s *%-18.18s\n", "*4142 4344 4546 4748 494A 4B4C 4D4E 4F50*",
                "ABCDEFGHIJKLMNOP*");
  std::snprintf(row1, sizeof row1, "%-43.43s *%-18.18s\n", "*51*", "Q*");
  EXPECT_EQ(out.text(), std::string("   The data below belongs to the SQLD_KEY structure above.\n") +
                            "   HEX DUMP:\n" + "        000\t" + row0 + "        010\t" + row1);
  EXPECT_EQ(ctx.level, 1);
}

TEST(SqldKeyPart, LengthBeyondTheDataStopsWithANotice) {
  qx5test::Data d(4, 0x30);
  Out out;
  FormatContext ctx;
  // The four bytes that exist are still dumped as a partial row before the notice. No row at 010
  // appears, although a length of 40 would reach it.
  qx5::hexDumpKeyPart(out, ctx, view(d), 40);
  EXPECT_NE(out.text().find("  000\t*3030 3030*"), std::string::npos);
  EXPECT_EQ(out.text().find("  010\t"), std::string::npos);
  EXPECT_NE(out.text().find("   *** key data: the rest lies outside the record ***\n"), std::string::npos);
}

// ---- routing --------------------------------------------------------------

TEST(SqldValueRoutes, TitlesReachTheirFormatters) {
  // A title may carry a number or an index after its name and still reach the same formatter.
  // SQLD_KEY_Key-part begins like SQLD_KEY but has to go to the dump of the key data.
  struct {
    const char* title;
    const char* target;
  } cases[] = {{"SQLD_KEY", "fmt_SQLD_KEY"},
               {"SQLD_KEY 3", "fmt_SQLD_KEY"},
               {"SQLD_KEY_Key-part 1", "hexDumpKeyPart"},
               {"SQLZ_VALUE", "fmt_sqlz_value"},
               {"PVM PARAM ZVAL[2]", "fmt_sqlz_value"},
               {"SQLD_FIELD", "fmt_SQLD_FIELD"},
               {"SQLD_COLUMN", "fmt_SQLD_COLUMN"}};
  for (const auto& c : cases) qx5test::expectRoutesTo(c.title, c.target);
  // A plain prefix match would wrongly accept this title.
  qx5test::expectNotRoutedTo("SQLD_KEYX", "fmt_SQLD_KEY");
}

TEST(SqldValueRoutes, ShortRecordsGetTheNotice) {
  struct {
    const char* title;
    uint32_t need;
  } cases[] = {{"SQLD_KEY", 1284}, {"SQLD_KEY 1", 1284}, {"SQLZ_VALUE", 20}, {"PVM PARAM ZVAL", 20},
               {"SQLD_FIELD", 6}};
  // The sizes needed are those of the whole structures, so a key is refused below 1284 bytes even
  // if its numvals is small. SQLD_COLUMN is not listed, as its element count depends on the record
  // length.
  for (const auto& c : cases) qx5test::expectRefusesShortRecord(c.title, c.need);
}

TEST(SqldValueRoutes, ColumnCountComesFromTheRecordLength) {
  const qx5::Route* r = qx5::findRoute("SQLD_COLUMN");
  ASSERT_NE(r, nullptr);
  qx5test::Data d(20);
  Out out;
  FormatContext ctx;
  // No count is passed as such: the route derives it from the 20 bytes as 20 / 8 = 2.
  qx5::callRoute(*r, out, ctx, view(d), 0, "SQLD_COLUMN", 0);
  EXPECT_NE(out.text().find("Column[1]:"), std::string::npos);
  EXPECT_EQ(out.text().find("Column[2]"), std::string::npos);
}

}  // namespace

// ---- whatever the bytes -----------------------------------------------------

namespace {

TEST(DataManagerRoutesRobustness, AnyBytesOfAnyLengthFormatWithoutReadingOutside) {
  const char* titles[] = {"SQLB_FIX_CB",      "SQLB_OBJECT_DESC",   "SQLB_OBJECT_DESC_HEAD", "SQLD_COLUMN",
                          "SQLD_FIELD",       "SQLZ_VALUE",         "PVM PARAM ZVAL 1",      "SQLD_KEY",
                          "SQLD_KEY 2",       "SQLD_KEY_Key-part 3", "SQLD_TCB_CSL",         "SQLD_LONG_TCB",
                          "SQLD_DEBUG_CB",    "SQLD_COLINFO",       "SQLD_TCB_DICT_INFO",    "SQLD_DPART_CB",
                          "SQLD_DPART_ARRAY", "SQLD_GINDEX_ARRAY"};
  // The fixed seed gives the same bytes on each run. It is not reset between titles, so adding or
  // moving a title or a length changes the data for those after it.
  uint32_t seed = 12345;
  for (const char* title : titles) {
    const qx5::Route* r = qx5::findRoute(title);
    ASSERT_NE(r, nullptr) << title;
    // Many lengths come in pairs around a structure size, such as 19 and 20 or 1283 and 1284, to
    // hit both the refusal and the smallest accepted record. For length 0 the vector's data
    // pointer may be null.
    for (uint32_t len : {0u, 1u, 5u, 7u, 8u, 19u, 20u, 47u, 48u, 67u, 68u, 127u, 128u, 243u, 248u, 611u, 612u,
                         1283u, 1284u, 1300u}) {
      // Exactly len bytes on the heap, so a read past the end is caught by
      // the sanitizers.
      std::vector<uint8_t> bytes(len);
      for (uint8_t& b : bytes) {
        // A linear congruential step; unsigned overflow wraps by definition. The byte is taken
        // from bits 16 to 23 because the low bits of such a generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
      }
      Out out;
      FormatContext ctx;
      qx5::callRoute(*r, out, ctx, Bytes(bytes.data(), len), 0, title, 0);
      // The level must be back at 0 after a refusal or an early stop as well, or later output in
      // the same context would be indented wrongly.
      EXPECT_EQ(ctx.level, 0) << title << " " << len;
      if (len < r->needSize) {
        // With a start position of 0, rfind can match at the beginning alone, so this checks that
        // the notice opens the output.
        EXPECT_EQ(out.text().rfind("*** The record holds", 0), 0u) << title << " " << len;
      }
    }
  }
}

}  // namespace

// Packed referential, check, trigger and routine descriptors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/packed_descriptors.h"
#include "route_checks.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// The three referential, check and trigger headers and the routine text begin with this 65-dash
// line, so an expected text that starts with kRule also pins the first thing a formatter writes.
const std::string kRule = std::string(65, '-') + "\n";

// Runs one formatter into a fresh Out and hands back its text by value, since the Out ends with
// the call. The return code is tested with EXPECT, so a nonzero code is reported and the text
// comparison still runs.
std::string format(int32_t (*f)(Out&, qx5::Bytes), const Data& d) {
  Out out;
  EXPECT_EQ(f(out, view(d)), 0);
  return out.text();
}

// The 64 path element lengths 1..64 at off, and their lines.
void putPathLengths(Data& d, size_t off) {
  // Element k is a 16-bit number at off + 2 * k, so the table fills 128 bytes: 0x20 to 0x9F in a
  // check record, 0x28 to 0xA7 in a trigger record. As the values differ, a skipped or shifted
  // element shows in the printed list.
  for (uint16_t k = 0; k < 64; ++k) d.u16(off + 2 * k, static_cast<uint16_t>(k + 1));
}
std::string pathLengthLines() {
  std::string s;
  for (int k = 1; k <= 64; ++k) {
    s += std::to_string(k);
    if (k < 64) s += ",";
    // The break comes after the comma, so the first row ends in "32," and the second starts with a
    // tab and "33". The value 64 has no comma after it.
    if (k == 32) s += "\n\t";
  }
  return s + "\n";
}
// A stored timestamp 2026-12-19-04.55.30.123456 and the stand-in's text of it.
void putTimestamp(Data& d, size_t off) { d.bytes(off, {0x20, 0x26, 0x12, 0x19, 0x04, 0x55, 0x30, 0x12, 0x34, 0x56}); }
const std::string kTimestamp = "2026-12-19-04.55.30.123456";

// The lengths 16, 16 and 8 equal the fixed headers that the tests below build in front of the
// first variable part: relationship records, column ids and trigger records.
TEST(PackedDescriptors, RoutesAndNeeds) {
  qx5test::expectRoutesTo("CATCACHE RI DESCRIPTOR", "sqlrl_rd_format");
  qx5test::expectRefusesShortRecord("CATCACHE RI DESCRIPTOR", 16);
  qx5test::expectRoutesTo("CATCACHE CHECK DESCRIPTOR", "sqlrl_cd_format");
  qx5test::expectRefusesShortRecord("CATCACHE CHECK DESCRIPTOR", 16);
  qx5test::expectRoutesTo("CATCACHE TRIGGER DESCRIPTOR", "sqlrl_td_format");
  qx5test::expectRefusesShortRecord("CATCACHE TRIGGER DESCRIPTOR", 8);
}

TEST(PackedDescriptors, NullDescriptorsPrintTheirLineOnly) {
  const struct {
    int32_t (*f)(Out&, qx5::Bytes);
    const char* line;
  } cases[] = {
      {qx5::sqlrl_rd_format, "Referential descriptor is NULL.\n"},
      {qx5::sqlrl_cd_format, "Constraints descriptor is NULL.\n"},
      {qx5::sqlrl_td_format, "Trigger descriptor is NULL.\n"},
      {qx5::sqlrl_rtn_format, "Routine descriptor is NULL.\n"},
  };
  for (const auto& c : cases) {
    Out out;
    // Called directly because format() takes its view from a Data, while this case needs the
    // default-constructed view. Comparing the whole text shows that neither the dashed line nor a
    // header comes with the NULL line.
    c.f(out, qx5::Bytes());
    EXPECT_EQ(out.text(), c.line);
  }
  // A short view (not a null one) gets the short-record notice.
  Data d(0x100);
  Out out;
  qx5::sqlrl_rtn_format(out, view(d));
  // rfind with position 0 is a starts-with test, so text after the notice is left open. The
  // numbers are the 0x100 bytes given here and the 0x3BC bytes (956) that routine() builds further
  // down.
  EXPECT_EQ(out.text().rfind("*** The record holds 256 bytes; its structure needs 956.", 0), 0u) << out.text();
}

// ---- Referential --------------------------------------------------------------

// A relationship record with two foreign-key columns and names of 5, 8 and 7 bytes.
Data relationship(bool logicalName) {
  Data r(logicalName ? 80 : 72);
  // The lengths are stored in the order constraint (5), table (7), schema (8), but the texts at
  // 0x30 follow as constraint, schema, table. The differing lengths make a swap of the two visible
  // in the output.
  r.u8(0x00, 'C').u8(0x01, 'R').u16(0x02, 5).u16(0x04, 7).u16(0x06, 8).u16(0x08, 2).u16(0x0A, 2);
  // The negative id shows that type ids are signed. The field at 0x14 is the offset of the logical
  // name from the start of the record, with 0 for no name.
  r.i32(0x0C, -11).i32(0x10, 22).i32(0x14, logicalName ? 72 : 0);
  // Two foreign-key ids and then two unique-key ids, 16 bits wide; with two columns they end at
  // 0x30, where the names begin. The value 65535 must print as it is and not as -1.
  r.u16(0x28, 3).u16(0x2A, 4).u16(0x2C, 1).u16(0x2E, 65535);
  r.text(0x30, "FKEY1").text(0x35, "QX5SCHEM").text(0x3D, "ORDERS1");
  // The logical name is one length byte followed by its characters, so it takes 72 to 75 and the
  // record is padded to 80.
  if (logicalName) r.u8(72, 3).text(73, "LGN");
  return r;
}
std::string relationshipLines(bool logicalName) {
  std::string s =
      "\n CONSTRAINT NAME                : FKEY1\n"
      " Length of constraint name      : 5\n"
      " Parent/Dep table schema length : 8\n"
      " Parent/Dep table schema        : QX5SCHEM\n"
      " Length of table name           : 7\n"
      " Name of parent/dep table       : ORDERS1\n"
      " No. of columns in Foreign key  : 2\n"
      " Delete_rule                    : C\n"
      " Update_rule                    : R\n"
      " Relationship to object table   : DEPENDENT\n"
      " Typeid of logical child table  : -11\n"
      " Typeid of logical parent table : 22\n";
  // With an offset of 0 the offset line still appears, but the heading, length and name lines are
  // left out.
  if (logicalName) {
    s += " Logical Name Offset            : 72\n LOGICAL NAME OF TYPE TABLE RI CONSTRAINT \n"
         " Logical Name Length       : 3\n Logical Name              : LGN\n";
  } else {
    s += " Logical Name Offset            : 0\n";
  }
  return s + " Columns IDs of Foreign key     : 3 4 \n Columns IDs of Unique keys     : 1 65535 \n";
}
// The count is printed as stored, even when fewer records fit. The parent and dependent counts are
// fixed at 1 and 2, so callers must store those at 0x08 and 0x0A. Release 0xA01 is expected in
// lower-case hex here, whereas the trigger and routine texts use upper case.
std::string riHeader(int32_t len, int count) {
  return kRule + "REFERENTIAL PACKED DESCRIPTOR:\n\n" +
         "\n       REFERENTIAL CONSTRAINT DESCRIPTOR HEADER\n       ----------------------------------------\n\n" +
         " Length of descriptor           : " + std::to_string(len) + "\n Release number                 :  a01\n" +
         " No. of relationships           : " + std::to_string(count) + "\n" +
         " No. of parent tables           : 1\n No. of dependent tables        : 2\n"
         " No. of self-ref constraints    : 0\n";
}

// The names start at 48 and take 5 + 8 + 7 = 20 bytes, ending at 68, which rounds up to 72. With
// the logical name the data ends at 76, which rounds up to 80.
TEST(PackedDescriptors, RelationshipRecordSizes) {
  EXPECT_EQ(qx5::relationshipRecordSize(view(relationship(false))), 72);
  EXPECT_EQ(qx5::relationshipRecordSize(view(relationship(true))), 80);
}

// The second record is found by the computed size of the first. Putting the 80-byte one first
// means that a size which ignored the logical name would start the next record 8 bytes early.
TEST(PackedDescriptors, ReferentialRecordsFollowEachOther) {
  Data d(16);
  d.u16(0x04, 0xA01).u16(0x06, 2).u16(0x08, 1).u16(0x0A, 2);
  d.append(relationship(true)).append(relationship(false));
  // Set last, because the total is known once both records are appended: 16 + 80 + 72 = 168.
  d.i32(0, static_cast<int32_t>(d.size()));
  EXPECT_EQ(format(qx5::sqlrl_rd_format, d),
            riHeader(168, 2) + relationshipLines(true) + relationshipLines(false));
}

TEST(PackedDescriptors, ReferentialCountPastTheDescriptor) {
  Data d(16);
  d.u16(0x04, 0xA01).u16(0x06, 3).u16(0x08, 1).u16(0x0A, 2);
  d.append(relationship(false));
  // The stored length of 88 leaves room for one of the three announced records. The walk has to
  // stop at this length although the view goes on for 40 more bytes.
  d.i32(0, 16 + 72);
  d.append(std::vector<uint8_t>(40, 0));  // bytes beyond the descriptor's own length
  EXPECT_EQ(format(qx5::sqlrl_rd_format, d), riHeader(88, 3) + relationshipLines(false) +
                                                 qx5test::outsideNotice("relationship records"));
}

// ---- Check constraints ------------------------------------------------------------

TEST(PackedDescriptors, CheckDescriptorWithNineConstraintsHasTwoArrays) {
  // 9 constraints, 2 columns: ids at 0x10, bit vectors at 0x18 (2 arrays x
  // 2 columns, padded to 8), offsets at 0x20; all records at one place.
  Data d(0x20 + 9 * 4);
  // Column ids are signed 32-bit numbers, hence -6. The header fields used are the release at
  // 0x04, the constraint count at 0x08 and the column count at 0x0C.
  d.u32(0x04, 0x900).i32(0x08, 9).i32(0x0C, 2).i32(0x10, 5).i32(0x14, -6);
  // One array covers eight constraints with one byte per column, so nine constraints need two
  // arrays. The arrays follow one another: column 5 owns bytes 0 and 2 (0xA0, 0x80) and column -6
  // owns bytes 1 and 3 (0x01, 0x00). Bits print from the highest down.
  d.bytes(0x18, {0xA0, 0x01, 0x80, 0x00});
  Data rec(0xC0);  // an empty record: every length 0
  const uint32_t at = static_cast<uint32_t>(d.size());
  // Offsets count from the start of the descriptor. The nine entries hold the same value, 0x20 +
  // 36 = 68, and a record must be printed for each of them; the total length is then 68 + 192 =
  // 260.
  for (int k = 0; k < 9; ++k) d.i32(0x20 + 4 * static_cast<size_t>(k), static_cast<int32_t>(at));
  d.append(rec);
  d.i32(0, static_cast<int32_t>(d.size()));
  const std::string out = format(qx5::sqlrl_cd_format, d);
  EXPECT_EQ(out.rfind(kRule + "CONSTRAINTS PACKED DESCRIPTOR:\n\n" +
                          "\n       CHECK CONSTRAINT DESCRIPTOR HEADER\n       ----------------------------------\n\n" +
                          " Length of descriptor           : 260\n Release number                 :  900\n" +
                          " No. of check constraints       : 9\n No. of columns referenced      : 2\n" +
                          " No. of vector arrays           : 2\n" +
                          " Column IDs {ID, bit-vector..}  : 5, 10100000 10000000\n" +
                          " Column IDs {ID, bit-vector..}  : -6, 00000001 00000000\n\n",
                      0),
            0u)
      << out;
  size_t records = 0;
  // The newline in front and the blank behind tie the match to the heading line of a record, so
  // the count equals the number of records printed.
  for (size_t p = out.find("\n CONSTRAINT NAME "); p != std::string::npos; p = out.find("\n CONSTRAINT NAME ", p + 1))
    ++records;
  EXPECT_EQ(records, 9u);
}

// Builds a record whose texts lie end to end from 0xC0: DFL, NAME, QL, TABLE, PATH01, then the
// statement. The name's length is at 0x02 and the default schema's at 0x00, in the same order as
// the texts. Offsets at 0xA4, 0xA8 and 0xAC stay 0 until a test sets them.
Data checkRecord(uint16_t flags) {
  Data r(0xC0);
  r.u16(0x00, 3).u16(0x02, 4).u16(0x04, 2).u16(0x06, 5).u16(0x08, 6).u16(0x0A, flags).i32(0x0C, 9);
  putTimestamp(r, 0x10);
  r.u8(0x1A, 'Y').u16(0x1E, 7);
  putPathLengths(r, 0x20);
  // The second statement length, 4, applies when flag bit 7 is set; otherwise the 9 at 0x0C does.
  // Both are shorter than the ten statement bytes, so the output, "C1 >" or "C1 > 0 AN", tells
  // which was used.
  r.i32(0xA0, 31).i32(0xB0, 4);
  r.text(0xC0, "DFLNAMEQLTABLEPATH01").text(0xC0 + 20, "C1 > 0 AND");
  return r;
}

TEST(PackedDescriptors, CheckConstraintRecordLines) {
  Data r = checkRecord(0);
  // Logical name and routine id list after the texts.
  r.i32(0xA4, 0xE0).u8(0xE0, 4).text(0xE1, "LOGN");
  // The routine list starts at 0xE8 with its length 24; the count 2 is at +8 and the ids follow
  // from +16, so 16 + 2 * 4 = 24. The id 4000000000 does not fit a signed 32-bit number and
  // therefore checks unsigned printing.
  r.u32(0xA8, 0xE8).u32(0xE8, 24).u32(0xE8 + 8, 2).u32(0xE8 + 12, 16).u32(0xE8 + 16, 700).u32(0xE8 + 20, 4000000000u);
  Out out;
  qx5::printCheckConstraintRecord(out, view(r));
  EXPECT_EQ(out.text(),
            "\n CONSTRAINT NAME                : NAME\n"
            " Length of constraint name      : 4\n"
            " Default schema length          : 3\n"
            " Default schema                 : DFL\n"
            " Table qualifier length         : 2\n"
            " Table qualifier                : QL\n"
            " Table name length              : 5\n"
            " Table name                     : TABLE\n"
            " Create time                    : " + kTimestamp +
                "\n Sqlmathwarn at creation        : Y\n"
                " Flags                          : none"
                "\n\n Target for assign constraint   : 7\n"
                " Rowtype ID                     : 31\n"
                " Logical Name Offset            : 224\n"
                "\n\n Length of function path         : 6\n"
                " Function Path element lengths  : \n\t" + pathLengthLines() +
                " Function path                  : PATH01\n"
                " Length of constraint stmt      : 9\n"
                " Constraint select statement    : C1 > 0 AN\n"
                " Logical Name                   : LOGN\n"
                "\n\n Routine ID list offset   : 232\n\n\n"
                "\n       Routine ID LIST\n       ------------------------\n\n"
                " Length                    : 24\n Number of routine id      : 2\n\n"
                " The 0th routine id is    : 700\n The 1th routine id is    : 4000000000\n\n\n");
}

TEST(PackedDescriptors, CheckFlagsAndFunctionalDependency) {
  const struct {
    uint16_t flags;
    const char* text;
  } cases[] = {
      {0x0000, " none"}, {0x0001, " SYSGEN"}, {0x0002, " ASSIGN"}, {0x0003, " SYSGEN ASSIGN"},
      {0x0004, " none"},  // bits other than 0, 1 and 7 name nothing
  };
  for (const auto& c : cases) {
    Out out;
    qx5::printCheckConstraintRecord(out, view(checkRecord(c.flags)));
    // The colon in front and the two newlines behind enclose the whole flag list, so " SYSGEN"
    // cannot match a line that reads " SYSGEN ASSIGN".
    EXPECT_NE(out.text().find(std::string(" Flags                          :") + c.text + "\n\n"), std::string::npos)
        << c.flags;
  }
  // Bit 7: the statement length comes from 0xB0 and the dependency info follows.
  Data r = checkRecord(0x81);
  // The dependency block lies at 0xE0, just past the statement bytes. It holds the ON flag, 2
  // source columns, 1 target column and its length 40; the ids start at +0x20, sources first, then
  // the target directly behind them.
  r.i32(0xAC, 0xE0).u16(0xE0, 1).u16(0xE2, 2).u16(0xE4, 1).u32(0xE8, 40);
  r.u16(0xE0 + 0x20, 11).u16(0xE0 + 0x22, 12).u16(0xE0 + 0x24, 13);
  Out out;
  qx5::printCheckConstraintRecord(out, view(r));
  const std::string& t = out.text();
  EXPECT_NE(t.find(" Flags                          : SYSGEN Functional dependency\n"), std::string::npos);
  EXPECT_NE(t.find(" Length of constraint stmt      : 4\n Constraint select statement    : C1 >\n"), std::string::npos);
  const std::string fd =
      "\n       Functional Dependency Info\n       ---------------------------\n\n"
      " Length                    : 40\n Bit flag for FD relation   : ON\n"
      " Source column count    : 2\n Source column ID list :\n"
      "   The 0th element with column ID 11\n   The 1th element with column ID 12\n\n"
      " Target column count      : 1\n Target column ID list :\n   The 0th element with column ID 13\n\n";
  // Must stop the test on failure, because the unsigned subtraction below would wrap and substr
  // would throw. The tail comparison also demands that nothing is printed after the dependency
  // block.
  ASSERT_GE(t.size(), fd.size());
  EXPECT_EQ(t.substr(t.size() - fd.size()), fd);
}

TEST(PackedDescriptors, CheckOffsetsOutsideTheDescriptor) {
  Data d(0x18);
  // With no columns there are neither ids nor bit vectors, so the offset array moves up to 0x10.
  // The first entry, 0x18, is the record appended next; 5000 is far past the total of 216 bytes.
  d.i32(0x08, 2).i32(0x0C, 0).i32(0x10, 0x18).i32(0x14, 5000);  // second record lies outside
  d.append(Data(0xC0));
  d.i32(0, static_cast<int32_t>(d.size()));
  const std::string out = format(qx5::sqlrl_cd_format, d);
  EXPECT_NE(out.find(qx5test::outsideNotice("check constraint records") + "\n"), std::string::npos) << out;
  // Negative counts are taken as none.
  Data n(16);
  // The buffer ends with the header, so nothing may be read on the strength of these counts. The
  // array count derived from -3 has to come out as 0.
  n.i32(0, 16).i32(0x08, -3).i32(0x0C, -1);
  EXPECT_NE(format(qx5::sqlrl_cd_format, n).find(" No. of vector arrays           : 0\n\n\n"), std::string::npos);
}

// ---- Triggers -----------------------------------------------------------------------

Data triggerRecord() {
  // The record is 304 bytes long and stores that length in its first field, which is what leads to
  // the next record.
  Data r(0x130);
  // The codes 1, 5 and -9 have names in the expected text: after, update with insert, and an
  // unknown granularity. So a negative code can still be a named one.
  r.i32(0x00, 0x130).u32(0x04, 0xB02).u8(0x08, 'N').i32(0x0C, 1).i32(0x10, 5).i32(0x14, -9);
  r.u16(0x18, 3).u16(0x1A, 6).u16(0x1C, 4).u16(0x1E, 2);
  putPathLengths(r, 0x28);
  putTimestamp(r, 0xA8);
  r.u8(0xBC, 'Y').i32(0xC0, 6).i32(0xC4, 2).i32(0xC8, 1).i32(0xCC, 1).i32(0xD0, 77).i32(0xD4, 0).i32(0xD8, 8);
  // The variable part starts at 0xF0 with two update columns, then one set-clause column at 0xF8,
  // then the base table entry from 0xFC to 0x103. The texts begin at the next multiple of 8,
  // 0x108.
  r.i32(0xF0, 3).i32(0xF4, 9).i32(0xF8, -1);
  // The record stores FID before TID, but the output line names TID first: "12, 21, 4".
  r.u16(0xFC, 21).u16(0xFE, 12).i32(0x100, 4);  // base table: FID 21, TID 12
  // T = 0xF0 + round8(8) + round8(12) = 0x108
  r.text(0x108, "P1DFLQX5TRGTRG1INSERT");
  return r;
}
std::string triggerLines() {
  return "\n TRIGGER NAME                   : TRG1\n"
         " Release number                 :  B02\n"
         " Length of the descriptor record: 304\n"
         " Trigger valid flag             : Y\n"
         " Sqlmathwarn at creation        : N\n"
         " Length of trigger name         : 4\n"
         " Default schema length          : 3\n"
         " Default schema                 : DFL\n"
         " Trigger schema length          : 6\n"
         " Trigger schema                 : QX5TRG\n"
         " Create time                    : " + kTimestamp + "\n" +
         " Rowtype ID                     : 77\n"
         " Logical Name Offset            : 0\n"
         " No. of columns for UPDATE event: 2\n"
         " Col IDs for UPDATE event       : 3 9 \n"
         " No. of columns for set-clauses : 1\n"
         " Col IDs for set-clauses        : -1 \n"
         " No. of base tables             : 1\n"
         " Action time                    : SQLNQ_AfterTime\n"
         " Event that fires trigger       : SQLNQ_UpdateInsertEvnt\n"
         " Granularity                    : SQLNQ_trigGran_Unknown\n"
         "\n TID, FID, numcols             : 12, 21, 4\n"
         "\n Function Path Element Lengths : \n\t" + pathLengthLines() +
         " Length of function path        : 2\n"
         " Trigger function path          : P1\n"
         " Length of trigger statement    : 6\n"
         " Trigger statement              : INSERT\n"
         "\n\n Routine ID list offset   : 0\n\n\n";
}
std::string triggerHeader(int32_t len, int count) {
  return kRule + "TRIGGER PACKED DESCRIPTOR:\n\n" +
         "\n       TRIGGER DESCRIPTOR HEADER\n       -------------------------\n\n" +
         " Trigger descriptor length  : " + std::to_string(len) + "\n No. of trigger records     : " +
         std::to_string(count) + "\n\n";
}

TEST(PackedDescriptors, TriggerRecordsChainedByLength) {
  Data d(8);
  d.u16(0x04, 2).append(triggerRecord()).append(triggerRecord());
  d.i32(0, static_cast<int32_t>(d.size()));
  // The records start at 8 and at 8 + 304 = 312, and the descriptor ends at 616. A whole-text
  // comparison rules out a notice after the last record.
  EXPECT_EQ(format(qx5::sqlrl_td_format, d), triggerHeader(616, 2) + triggerLines() + triggerLines());
}

TEST(PackedDescriptors, TriggerWalkStops) {
  // Count 3, the second record of length 0: two records.
  Data zero(8);
  // The second record is 0xF0 zero bytes, which gives 8 + 304 + 240 = 552 in total. It is still
  // printed, with an empty name, but its length of 0 leads nowhere, so the announced third record
  // is not reached.
  zero.u16(0x04, 3).append(triggerRecord()).append(Data(0xF0));
  zero.i32(0, static_cast<int32_t>(zero.size()));
  const std::string two = format(qx5::sqlrl_td_format, zero);
  EXPECT_EQ(two.rfind(triggerHeader(552, 3) + triggerLines() + "\n TRIGGER NAME                   : \n", 0), 0u) << two;
  EXPECT_EQ(two.find("TRIGGER NAME", two.find("TRIGGER NAME", two.find("TRIGGER NAME") + 1) + 1), std::string::npos);
  // A negative length ends the walk after that record, as a length of 0 does.
  Data back(8);
  Data neg = triggerRecord();
  // Followed literally, -256 would lead from 312 back to 56, into the middle of the first record.
  neg.i32(0, -0x100);
  back.u16(0x04, 3).append(triggerRecord()).append(neg);
  back.i32(0, static_cast<int32_t>(back.size()));
  const std::string t = format(qx5::sqlrl_td_format, back);
  size_t names = 0;
  // The search is case-sensitive, so the line "Length of trigger name" is not counted and the
  // result is the number of records.
  for (size_t p = t.find("TRIGGER NAME"); p != std::string::npos; p = t.find("TRIGGER NAME", p + 1)) ++names;
  EXPECT_EQ(names, 2u);
  // A first record of length 0: none.
  Data none(16);
  none.i32(0, 16).u16(0x04, 1);
  // Here the header stands alone, without a record or a notice, unlike the zero-length second
  // record above, which is still printed.
  EXPECT_EQ(format(qx5::sqlrl_td_format, none), triggerHeader(16, 1));
  // A record longer than the descriptor: what lies inside, then the notice.
  Data cut(8);
  cut.u16(0x04, 1).append(triggerRecord());
  // The stored length of 256 leaves 248 bytes of the 304-byte record. Its texts start at 0x108
  // within the record, beyond that end, so the name line comes out empty.
  cut.i32(0, 0x100);
  const std::string c = format(qx5::sqlrl_td_format, cut);
  EXPECT_NE(c.find("\n TRIGGER NAME                   : \n"), std::string::npos);
  EXPECT_EQ(c.substr(c.size() - qx5test::outsideNotice("trigger records").size()),
            qx5test::outsideNotice("trigger records"));
}

TEST(PackedDescriptors, TriggerLengthsClampedAndUnnamedCodes) {
  Data r = triggerRecord();
  // The 16-bit lengths are read as signed: 0xFFFF prints as -1 and 0x8000 as -32768, and their
  // texts are empty. Likewise the column count -5 is printed but lists no ids. The codes 7, 8 and
  // 2 have no name and leave their lines blank.
  r.u16(0x1C, 0xFFFF).u16(0x1E, 0x8000).i32(0x0C, 7).i32(0x10, 8).i32(0x14, 2).i32(0xC4, -5);
  Out out;
  qx5::printTriggerRecord(out, view(r));
  const std::string& t = out.text();
  EXPECT_NE(t.find(" TRIGGER NAME                   : \n"), std::string::npos);
  EXPECT_NE(t.find(" Length of trigger name         : -1\n"), std::string::npos);
  EXPECT_NE(t.find(" Length of function path        : -32768\n Trigger function path          : \n"),
            std::string::npos);
  EXPECT_NE(t.find(" No. of columns for UPDATE event: -5\n Col IDs for UPDATE event       : \n"), std::string::npos);
  EXPECT_NE(t.find(" Action time                    : \n Event that fires trigger       : \n"
                   " Granularity                    : \n"),
            std::string::npos);
}

// ---- Routines -----------------------------------------------------------------------

Data routine(int16_t nameLen, uint16_t definerLen) {
  Data d(0x3BC);
  d.i32(0x000, 956).i32(0x004, -70001);
  putTimestamp(d, 0x290);
  d.u16(0x2A4, 0x0B0C).u16(0x2FA, 3).u16(0x310, definerLen).u16(0x312, static_cast<uint16_t>(nameLen));
  d.text(0x318, std::string(32, 'D')).text(0x338, "SQL261219045530");
  d.u8(0x3BA, 'P').u8(0x3BB, 'Y');
  return d;
}

TEST(PackedDescriptors, RoutineSelectedFields) {
  // The name has 15 characters and its stored length is 18, so it is right-aligned behind three
  // extra blanks. The definer length works the other way and cuts the 32 D's to 6.
  EXPECT_EQ(format(qx5::sqlrl_rtn_format, routine(18, 6)),
            kRule + "ROUTINE PACKED DESCRIPTOR:\n\n" + "\n\n*** ONLY SELECTED FIELDS ARE DISPLAYED ***\n" +
                "ROUTINE CREATION TIME: " + kTimestamp + "\n\n" +
                " Version                       :  B0C\n"
                " Length                        : 956\n"
                " Routine id                    : -70001\n"
                " Routine specific name         :    SQL261219045530\n"
                " Routine specfic name length   : 18\n"
                " Definer length                : 6\n"
                " Definer                       : DDDDDD\n"
                " Arity                         : 3\n"
                " Routine type                  : P\n"
                " Valid                         : Y\n");
}

TEST(PackedDescriptors, RoutineLengthsClampedToTheirFields) {
  // A length of 500 must be held to the 32 bytes of the definer field, or the specific name stored
  // right behind it would show up in the output.
  const std::string t = format(qx5::sqlrl_rtn_format, routine(-1, 500));
  EXPECT_NE(t.find(" Routine specific name         : \n Routine specfic name length   : -1\n"), std::string::npos);
  EXPECT_NE(t.find(" Definer                       : " + std::string(32, 'D') + "\n"), std::string::npos);
  // 400 is held to the 130 bytes of the name field, so 115 blanks precede the 15 characters. The
  // length line itself is not looked at here.
  const std::string wide = format(qx5::sqlrl_rtn_format, routine(400, 0));
  EXPECT_NE(wide.find(" Routine specific name         : " + std::string(130 - 15, ' ') + "SQL261219045530\n"),
            std::string::npos);
}

}  // namespace

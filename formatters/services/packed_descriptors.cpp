/*
 * Prints packed referential, check constraint, trigger and routine descriptors as labelled text.
 * Each sqlrl_*_format function turns away a null or short view through usable, writes the title
 * and the head, and then, except for routines, goes through the records. Relationship and trigger
 * records lie back to back and are walked with a Cursor, while check constraint records are found
 * through a table of offsets. The record printers work out where the variable parts start from the
 * counts and lengths in the record's fixed head. When a list runs past the view, the elements
 * inside it are printed and writeOutsideRecord adds a notice.
 */
#include "formatters/services/packed_descriptors.h"

#include <string_view>

#include "engn/sqt/bounds.h"
#include "engn/sqt/cursor.h"
#include "platform/catalog_text_engine.h"

namespace qx5 {

namespace {

// Packed parts are padded to 8 bytes: 0 stays 0, 12 gives 19 / 8 * 8 = 16, and 16 stays 16.
constexpr int64_t round8(int64_t x) { return (x + 7) / 8 * 8; }
// Several counts and lengths are stored signed. A negative one is taken as none, so that a cast to
// unsigned cannot turn it into a huge value.
constexpr int64_t atLeast0(int64_t x) { return x < 0 ? 0 : x; }

// A text of `len` bytes at `off`, printed the way "%.*s" prints it: up to
// its first zero byte, never past the length or the view (a negative
// length or offset gives nothing).
std::string_view textAt(const Bytes& b, int64_t off, int64_t len) {
  // Both tests come before the casts, because a negative value cast to uint64_t would become a
  // huge offset or length.
  if (off < 0 || len <= 0) return {};
  return b.text(static_cast<uint64_t>(off), static_cast<uint64_t>(len));
}
// The bytes from `off` on (none for a negative offset).
Bytes partAt(const Bytes& b, int64_t off) { return off < 0 ? Bytes() : b.from(static_cast<uint64_t>(off)); }
// A descriptor bounded by its own length as well as by the bytes at hand.
Bytes ownLength(const Bytes& d) { return d.sub(0, static_cast<uint64_t>(atLeast0(d.i32(0)))); }

// "%s\n" of a rule of 65 dashes and the formatter's title line.
void writeTitle(Out& out, std::string_view title) {
  out.printf("%s\n", std::string_view("-----------------------------------------------------------------"));
  out.write(title);
}

// The null descriptor's line, or the short-record notice: true when the
// descriptor can be formatted.
bool usable(Out& out, const Bytes& d, const Layout& head, std::string_view nullLine) {
  // The null test comes first, as a null view is also shorter than the head and would otherwise
  // get the short-record notice.
  if (d.data() == nullptr && d.empty()) {
    out.write(nullLine);
    return false;
  }
  // Once this test is passed the fixed head is whole, so the callers read the head's fields from d
  // without testing again.
  if (d.size() < head.size) {
    writeShortRecord(out, d, head.size);
    return false;
  }
  return true;
}

void writeSectionHeading(Out& out, std::string_view title, std::string_view dashes) {
  out.write("\n");
  out.write(title);
  out.write(dashes);
  out.write("\n");
}

// uint16 column ids as "%d " each, then "\n"; only those inside the view.
void writeColumnIds(Out& out, const Bytes& b, int64_t off, int64_t count, const char* what) {
  const int64_t n = atLeast0(count);
  // Gives how many of the n ids lie within the view. With n = 3 and room for two, two ids are
  // printed, the line is closed and the notice follows.
  const uint32_t inside = off < 0 ? 0 : elementsInside(b, static_cast<uint64_t>(off), 2, static_cast<uint64_t>(n));
  for (uint32_t k = 0; k < inside; ++k) out.printf("%d ", int32_t{b.u16(static_cast<uint64_t>(off) + 2ull * k)});
  out.put('\n');
  // The comparison uses the clamped count, so a negative count gives an empty line and no notice.
  if (inside < n) writeOutsideRecord(out, nullptr, what);
}
// int32 column ids the same way.
void writeColumnIds32(Out& out, const Bytes& b, int64_t off, int64_t count, const char* what) {
  const int64_t n = atLeast0(count);
  // The offset is cast without a test, so callers must not pass a negative one. printTriggerRecord
  // builds it from counts already clamped by atLeast0.
  const uint32_t inside = elementsInside(b, static_cast<uint64_t>(off), 4, static_cast<uint64_t>(n));
  for (uint32_t k = 0; k < inside; ++k) out.printf("%d ", b.i32(static_cast<uint64_t>(off) + 4ull * k));
  out.put('\n');
  if (inside < n) writeOutsideRecord(out, nullptr, what);
}

// The 64 function path element lengths: "%d" each, "," between them and a
// new row after the 32nd, then "\n".
void writePathLengths(Out& out, const Bytes& b, uint32_t off) {
  // Reads 128 bytes from off, however many elements the path has. In a check record that is 0x20
  // to 0x9F, in a trigger record 0x28 to 0xA7.
  for (uint32_t k = 0; k < 64; ++k) {
    out.printf("%d", int32_t{b.u16(off + 2 * k)});
    if (k + 1 < 64) out.put(',');
    if (k == 31) out.write("\n\t");
  }
  out.put('\n');
}

// A stored timestamp takes 10 bytes. In a check record it fills 0x10 to 0x19, right before the
// character at 0x1A.
void writeTimestamp(Out& out, const Bytes& b, uint32_t off) { engine::sqlz_print_data_value(out, 263, 10, b.sub(off, 10)); }

// A negative offset becomes an empty part with length 0, so the text printer is not handed a
// length with no bytes to go with it.
void writeLongText(Out& out, const Bytes& b, int64_t off, int64_t len) {
  engine::sqlz_print_long_text(out, partAt(b, off), off < 0 ? 0 : len);
}

constexpr CodeName kRelationshipNames[] = {{1, "PARENT"}, {2, "DEPENDENT"}, {3, "SELF_REFERENCING"}};
constexpr NameTable kRelationships{kRelationshipNames, ""};
// Some named codes are negative, so the field has to be read as signed; printTriggerRecord uses
// i32 for it.
constexpr CodeName kActionTimeNames[] = {
    {0, "SQLNQ_BeforeTime"}, {1, "SQLNQ_AfterTime"}, {-2, "SQLRL_INAPPL"}, {-9, "SQLNQ_ActionTime_Unknown"}};
constexpr NameTable kActionTimes{kActionTimeNames, ""};
// The codes add up from 1 for update, 2 for delete and 4 for insert: 5 is 4 + 1, insert and
// update, and 7 is all three.
constexpr CodeName kEventNames[] = {
    {0, "SQLNQ_NonApplEvnt"},      {1, "SQLNQ_UpdateEvnt"},       {2, "SQLNQ_DeleteEvnt"},
    {3, "SQLNQ_UpdateDeleteEvnt"}, {4, "SQLNQ_InsertEvnt"},       {5, "SQLNQ_UpdateInsertEvnt"},
    {6, "SQLNQ_DeleteInsertEvnt"}, {7, "SQLNQ_UpdateDeleteInsertEvnt"},
};
constexpr NameTable kEvents{kEventNames, ""};
constexpr CodeName kGranularityNames[] = {
    {0, "SQLNQ_ForEachRow"}, {1, "SQLNQ_ForEachStmt"}, {-2, "SQLRL_INAPPL"}, {-9, "SQLNQ_trigGran_Unknown"}};
constexpr NameTable kGranularities{kGranularityNames, ""};

// The variable part of a record begins right after its fixed head: at 40 for a relationship, 192
// for a check constraint and 240 for a trigger. The positions of ids and texts are counted on from
// these.
constexpr uint32_t kRelationshipHead = 0x28;
constexpr uint32_t kCheckRecordHead = 0xC0;
constexpr uint32_t kTriggerRecordHead = 0xF0;

}  // namespace

// ---- Referential constraints ---------------------------------------------------

void printRiDescriptorHeader(Out& out, const Bytes& h) {
  // Reads up to 0x0D, inside the 16 bytes usable has tested for. The relationship count at 0x06
  // also drives the walk in sqlrl_rd_format; the other three counts are shown but not compared
  // with it.
  writeSectionHeading(out, "       REFERENTIAL CONSTRAINT DESCRIPTOR HEADER\n",
                      "       ----------------------------------------\n");
  out.printf(" Length of descriptor           : %d\n", h.i32(0x00));
  out.printf(" Release number                 : %4x\n", uint32_t{h.u16(0x04)});
  out.printf(" No. of relationships           : %d\n", int32_t{h.u16(0x06)});
  out.printf(" No. of parent tables           : %d\n", int32_t{h.u16(0x08)});
  out.printf(" No. of dependent tables        : %d\n", int32_t{h.u16(0x0A)});
  out.printf(" No. of self-ref constraints    : %d\n", int32_t{h.u16(0x0C)});
}

// Adds the head, the id lists, the names and an optional logical name, each variable part padded
// to 8. With 3 key columns, 15 bytes of names and a logical name of 10 bytes: 40 + 16 = 56, + 16 =
// 72, + 16 = 88. The result is never below 40, so a walk that advances by it always moves on.
int64_t relationshipRecordSize(const Bytes& r) {
  const int64_t n = r.u16(0x08);
  const int64_t names = int64_t{r.u16(0x02)} + r.u16(0x04) + r.u16(0x06);
  const int32_t logical = r.i32(0x14);
  // Four bytes per key column, as each has a uint16 id in the foreign key list and another in the
  // unique key list.
  int64_t size = kRelationshipHead + round8(4 * n) + round8(names);
  // A logical name is a length byte followed by its text, so (len + 8) / 8 * 8 equals round8(len +
  // 1): length 10 gives 18 / 8 * 8 = 16. A negative offset is counted as length 0 and still adds
  // 8.
  if (logical != 0) size += (int64_t{logical > 0 ? r.u8(static_cast<uint32_t>(logical)) : uint8_t{0}} + 8) / 8 * 8;
  return size;
}

// Offsets in the record are relative to the start of r. sqlrl_rd_format has already cut r to its
// computed size, so it ignores the size returned here.
int64_t printRelationshipRecord(Out& out, const Bytes& r) {
  const int64_t n = r.u16(0x08);
  // The lengths are stored as name, table, schema, but the texts follow as name, schema, table.
  // With 3 columns and lengths 5, 6 and 4, the name is at 40 + 16 = 56, the schema at 61 and the
  // table at 65.
  const int64_t nameLen = r.u16(0x02), tableLen = r.u16(0x04), schemaLen = r.u16(0x06);
  // Texts: constraint name, table schema, table name.
  const int64_t texts = kRelationshipHead + round8(4 * n);
  out.put('\n');
  out.printf(" CONSTRAINT NAME                : %s\n", textAt(r, texts, nameLen));
  out.printf(" Length of constraint name      : %d\n", static_cast<int32_t>(nameLen));
  out.printf(" Parent/Dep table schema length : %d\n", static_cast<int32_t>(schemaLen));
  out.printf(" Parent/Dep table schema        : %s\n", textAt(r, texts + nameLen, schemaLen));
  out.printf(" Length of table name           : %d\n", static_cast<int32_t>(tableLen));
  out.printf(" Name of parent/dep table       : %s\n", textAt(r, texts + nameLen + schemaLen, tableLen));
  out.printf(" No. of columns in Foreign key  : %d\n", static_cast<int32_t>(n));
  out.printf(" Delete_rule                    : %c\n", static_cast<char>(r.u8(0x00)));
  out.printf(" Update_rule                    : %c\n", static_cast<char>(r.u8(0x01)));
  out.write(" Relationship to object table   : ");
  writeCodeName(out, kRelationships, r.i16(0x0A));
  out.put('\n');
  out.printf(" Typeid of logical child table  : %d\n", r.i32(0x0C));
  out.printf(" Typeid of logical parent table : %d\n", r.i32(0x10));
  const int32_t logical = r.i32(0x14);
  out.printf(" Logical Name Offset            : %d\n", logical);
  if (logical != 0) {
    // The logical name is located by an offset from the record's start. Its first byte is the
    // length, so the text begins at 1.
    const Bytes ln = partAt(r, logical);
    out.write(" LOGICAL NAME OF TYPE TABLE RI CONSTRAINT \n");
    out.printf(" Logical Name Length       : %d\n", int32_t{ln.u8(0)});
    out.printf(" Logical Name              : %s\n", textAt(ln, 1, ln.u8(0)));
  }
  out.write(" Columns IDs of Foreign key     : ");
  writeColumnIds(out, r, kRelationshipHead, n, "Foreign key column ids");
  out.write(" Columns IDs of Unique keys     : ");
  // The unique key ids follow the foreign key ids without a gap, and the padding comes after both.
  // For 3 columns the lists start at 40 and 46 and end at 52, and the texts begin at 56.
  writeColumnIds(out, r, kRelationshipHead + 2 * n, n, "Unique key column ids");
  return relationshipRecordSize(r);
}

int32_t sqlrl_rd_format(Out& out, Bytes d) {
  if (!usable(out, d, kSQLRL_RI_DESCRIPTOR, "Referential descriptor is NULL.\n")) return 0;
  writeTitle(out, "REFERENTIAL PACKED DESCRIPTOR:\n\n");
  printRiDescriptorHeader(out, d);
  // The length at offset 0 includes the 16-byte head, so the bound is taken from the descriptor's
  // start and the records begin at 16 within it. A length of 104 leaves 88 bytes for records.
  const Bytes bound = ownLength(d);
  Cursor records(bound.from(kSQLRL_RI_DESCRIPTOR.size));
  const uint32_t count = d.u16(0x06);
  for (uint32_t k = 0; k < count; ++k) {
    // The record's size is computed from fields in its head, so a whole head must be left before
    // relationshipRecordSize reads them.
    if (records.remaining() < kRelationshipHead) {
      writeOutsideRecord(out, nullptr, "relationship records");
      break;
    }
    // The size has to be worked out from the record's own bytes before child can cut the record
    // out and move the cursor behind it.
    const Cursor record = records.child(static_cast<uint64_t>(relationshipRecordSize(records.peek())));
    printRelationshipRecord(out, record.view());
    // Tested after printing, so a last record that is cut short is still shown as far as it goes
    // before the notice ends the walk.
    if (records.ranOut()) {
      writeOutsideRecord(out, nullptr, "relationship records");
      break;
    }
  }
  return 0;
}

// ---- Check constraints ------------------------------------------------------------

namespace {
// Where the parts of a check descriptor lie: column ids at 0x10, then the bit vectors, then the
// int32 record offsets. The header printer and sqlrl_cd_format both take it from checkHead, so
// they agree on the layout.
struct CheckHead {
  int64_t constraints, columns, arrays, bitVectors, offsets;
};
CheckHead checkHead(const Bytes& d) {
  CheckHead h{};
  h.constraints = atLeast0(d.i32(0x08));
  h.columns = atLeast0(d.i32(0x0C));
  // One bit per constraint, rounded up to whole bytes: 10 constraints take 17 / 8 = 2 bytes for
  // each column.
  h.arrays = (h.constraints + 7) / 8;
  // With 3 columns and 2 arrays, the bit vectors start at 16 + round8(12) = 32 and the offsets at
  // 32 + round8(6) = 40. The sums are done in int64_t because the product of two large int32
  // counts does not fit in 32 bits.
  h.bitVectors = 0x10 + round8(4 * h.columns);
  h.offsets = h.bitVectors + round8(h.arrays * h.columns);
  return h;
}
}  // namespace

void printCheckDescriptorHeader(Out& out, const Bytes& d) {
  const CheckHead h = checkHead(d);
  writeSectionHeading(out, "       CHECK CONSTRAINT DESCRIPTOR HEADER\n", "       ----------------------------------\n");
  out.printf(" Length of descriptor           : %d\n", d.i32(0x00));
  out.printf(" Release number                 : %4x\n", d.u32(0x04));
  out.printf(" No. of check constraints       : %d\n", d.i32(0x08));
  out.printf(" No. of columns referenced      : %d\n", d.i32(0x0C));
  out.printf(" No. of vector arrays           : %d\n", static_cast<int32_t>(h.arrays));
  // Columns and bit vectors are read within the descriptor's own length.
  const Bytes b = ownLength(d);
  const uint32_t columns = elementsInside(b, 0x10, 4, static_cast<uint64_t>(h.columns));
  // The notice is held back until the rows are finished, so it does not break into one of them.
  bool cut = columns < h.columns;
  for (uint32_t i = 0; i < columns; ++i) {
    out.printf(" Column IDs {ID, bit-vector..}  : %d,", b.i32(0x10 + 4ull * i));
    for (int64_t j = 0; j < h.arrays; ++j) {
      // The vectors are stored array by array: the first byte of each column, then the second byte
      // of each. With vectors at 32 and 3 columns, byte 1 of column index 1 is at 32 + 3 + 1 = 36.
      const int64_t at = h.bitVectors + j * h.columns + i;
      if (!b.has(static_cast<uint64_t>(at), 1)) {
        cut = true;
        // Ends this column's vector only; the next column id is still printed with the bytes that
        // are inside.
        break;
      }
      const uint8_t bits = b.u8(static_cast<uint64_t>(at));
      char text[10] = {' '};
      // Highest bit first after the leading blank, so 0xA0 becomes 10100000. All 8 bits are shown,
      // even when the last byte covers fewer constraints.
      for (int bit = 0; bit < 8; ++bit) text[1 + bit] = (bits & (0x80 >> bit)) ? '1' : '0';
      out.write(std::string_view(text, 9));
    }
    out.put('\n');
  }
  out.put('\n');
  if (cut) writeOutsideRecord(out, nullptr, "referenced columns and bit vectors");
}

void printFunctionalDependencyInfo(Out& out, const Bytes& fd) {
  // The target count is stored before the source count, but the id array at 0x20 holds the sources
  // first. With 2 sources and 1 target, the sources are at 0x20 and 0x22 and the target at 0x24.
  const int32_t targets = fd.u16(0x00), sources = fd.u16(0x02);
  writeSectionHeading(out, "       Functional Dependency Info\n", "       ---------------------------\n");
  out.printf(" Length                    : %u\n", fd.u32(0x08));
  out.printf(" Bit flag for FD relation   : %s\n", std::string_view((fd.u16(0x04) & 0x1) ? "ON" : "OFF"));
  // Here first is an index into the shared id array, not a byte offset. The element number printed
  // starts at 0 again for each list.
  const auto ids = [&](int32_t first, int32_t count) {
    const uint32_t inside = elementsInside(fd, 0x20 + 2ull * static_cast<uint32_t>(first), 2, static_cast<uint32_t>(count));
    for (uint32_t k = 0; k < inside; ++k)
      out.printf("   The %dth element with column ID %d\n", static_cast<int32_t>(k),
                 int32_t{fd.u16(0x20 + 2ull * (static_cast<uint32_t>(first) + k))});
    if (inside < static_cast<uint32_t>(count)) writeOutsideRecord(out, nullptr, "functional dependency column ids");
    out.put('\n');
  };
  out.printf(" Source column count    : %d\n", sources);
  out.write(" Source column ID list :\n");
  ids(0, sources);
  out.printf(" Target column count      : %d\n", targets);
  out.write(" Target column ID list :\n");
  ids(sources, targets);
}

void printRoutineIdList(Out& out, const Bytes& list) {
  writeSectionHeading(out, "       Routine ID LIST\n", "       ------------------------\n");
  // The position of the ids is counted from the start of the list, not from the record that points
  // to it.
  const uint32_t count = list.u32(0x08), at = list.u32(0x0C);
  out.printf(" Length                    : %u\n", list.u32(0x00));
  out.printf(" Number of routine id      : %u\n", count);
  out.put('\n');
  // Limits the loop to ids inside the list. Their offsets are added up in 64 bits, so a large
  // stored position cannot wrap round to the list's beginning.
  const uint32_t inside = elementsInside(list, at, 4, count);
  for (uint32_t k = 0; k < inside; ++k)
    out.printf(" The %dth routine id is    : %u\n", static_cast<int32_t>(k), list.u32(uint64_t{at} + 4ull * k));
  if (inside < count) writeOutsideRecord(out, nullptr, "routine ids");
  out.write("\n\n");
}

void printCheckConstraintRecord(Out& out, const Bytes& r) {
  // The texts follow the head in the order of these lengths, with no padding between them. With 4,
  // 5, 4, 6 and 0 the schema is at 192, the name at 196, the qualifier at 201, the table at 205,
  // and the path and statement both at 211.
  const int64_t s = r.u16(0x00), n = r.u16(0x02), q = r.u16(0x04), t = r.u16(0x06), p = r.u16(0x08);
  const uint16_t flags = r.u16(0x0A);
  const bool functional = (flags & 0x80) != 0;
  // A functional dependency keeps its statement length in another field; the text itself lies
  // behind the function path in both cases.
  const int64_t stmt = functional ? r.i32(0xB0) : r.i32(0x0C);
  // Texts: default schema, constraint name, qualifier, table name, function path, statement.
  const int64_t schemaAt = kCheckRecordHead, nameAt = schemaAt + s, qualAt = nameAt + n, tableAt = qualAt + q,
                pathAt = tableAt + t, stmtAt = pathAt + p;
  out.put('\n');
  out.printf(" CONSTRAINT NAME                : %s\n", textAt(r, nameAt, n));
  out.printf(" Length of constraint name      : %d\n", static_cast<int32_t>(n));
  out.printf(" Default schema length          : %d\n", static_cast<int32_t>(s));
  out.printf(" Default schema                 : %s\n", textAt(r, schemaAt, s));
  out.printf(" Table qualifier length         : %d\n", static_cast<int32_t>(q));
  out.printf(" Table qualifier                : %s\n", textAt(r, qualAt, q));
  out.printf(" Table name length              : %d\n", static_cast<int32_t>(t));
  out.printf(" Table name                     : %s\n", textAt(r, tableAt, t));
  out.write(" Create time                    : ");
  writeTimestamp(out, r, 0x10);
  out.printf("\n Sqlmathwarn at creation        : %c\n", static_cast<char>(r.u8(0x1A)));
  out.write(" Flags                          :");
  if (flags & 0x1) out.write(" SYSGEN");
  if (flags & 0x2) out.write(" ASSIGN");
  if (flags & 0x80) out.write(" Functional dependency");
  // 0x83 is the three named bits together, 0x80 + 0x2 + 0x1, so a record with only other bits set
  // also prints none.
  if ((flags & 0x83) == 0) out.write(" none");
  out.printf("\n\n Target for assign constraint   : %d\n", int32_t{r.u16(0x1E)});
  out.printf(" Rowtype ID                     : %d\n", r.i32(0xA0));
  const int32_t logical = r.i32(0xA4);
  out.printf(" Logical Name Offset            : %d\n", logical);
  out.printf("\n\n Length of function path         : %d\n", static_cast<int32_t>(p));
  out.write(" Function Path element lengths  : \n\t");
  writePathLengths(out, r, 0x20);
  out.write(" Function path                  :");
  writeLongText(out, r, pathAt, p);
  out.printf(" Length of constraint stmt      : %d\n", static_cast<int32_t>(stmt));
  out.write(" Constraint select statement    :");
  writeLongText(out, r, stmtAt, stmt);
  if (logical != 0) {
    const Bytes ln = partAt(r, logical);
    out.printf(" Logical Name                   : %s\n", textAt(ln, 1, ln.u8(0)));
  }
  out.write("\n\n");
  const uint32_t routines = r.u32(0xA8);
  out.printf(" Routine ID list offset   : %u\n", routines);
  out.write("\n\n");
  // Offset 0 means there is no list. Other values are counted from the start of the record.
  if (routines != 0) printRoutineIdList(out, r.from(routines));
  if (functional) printFunctionalDependencyInfo(out, partAt(r, r.i32(0xAC)));
}

// Entry k of the table at h.offsets holds a record's distance from the descriptor's start; with
// the table at 40, the third entry is at 48. The first entry that fails its tests ends the loop,
// and later ones are not tried, so a count far too large stops where the descriptor does.
int32_t sqlrl_cd_format(Out& out, Bytes d) {
  if (!usable(out, d, kSQLRL_CHECK_DESCRIPTOR, "Constraints descriptor is NULL.\n")) return 0;
  writeTitle(out, "CONSTRAINTS PACKED DESCRIPTOR:\n\n");
  printCheckDescriptorHeader(out, d);
  const Bytes bound = ownLength(d);
  const CheckHead h = checkHead(d);
  for (int64_t k = 0; k < h.constraints; ++k) {
    const int64_t entry = h.offsets + 4 * k;
    const int32_t at = bound.i32(static_cast<uint64_t>(entry));
    // The value in at counts only if its own four bytes lie in the descriptor. The sign is tested
    // before the cast, which would turn a negative offset into a large positive one, and the
    // record's whole fixed head must be inside.
    if (!bound.has(static_cast<uint64_t>(entry), 4) || at < 0 || !bound.has(static_cast<uint32_t>(at), kCheckRecordHead)) {
      writeOutsideRecord(out, nullptr, "check constraint records");
      break;
    }
    // The view runs to the end of the descriptor, as no record length is read. The record's texts
    // and offsets are bounded by that, not by the next record.
    printCheckConstraintRecord(out, bound.from(static_cast<uint32_t>(at)));
  }
  out.put('\n');
  return 0;
}

// ---- Triggers -----------------------------------------------------------------------

void printTriggerDescriptorHeader(Out& out, const Bytes& d) {
  writeSectionHeading(out, "       TRIGGER DESCRIPTOR HEADER\n", "       -------------------------\n");
  out.printf(" Trigger descriptor length  : %d\n", d.i32(0x00));
  // The count is signed, here and in sqlrl_td_format: a negative one is printed as stored and
  // gives no records.
  out.printf(" No. of trigger records     : %d\n\n", int32_t{d.i16(0x04)});
}

void printTriggerRecord(Out& out, const Bytes& r) {
  const int64_t defaultLen = r.u16(0x18), schemaLen = r.u16(0x1A);
  // The clamped lengths place the texts, while the lines that show these two lengths print them as
  // stored.
  const int64_t nameLen = atLeast0(r.i16(0x1C)), pathLen = atLeast0(r.i16(0x1E));
  const int64_t stmtLen = r.i32(0xC0);
  const int64_t e = atLeast0(r.i32(0xC4)), f = atLeast0(r.i32(0xC8)), b = atLeast0(r.i32(0xCC));
  // The base tables follow the two int32 id lists directly, and the texts come after them. With 2
  // + 1 ids, two base tables and 16 at 0xD8, the tables run from 240 + 12 = 252 to 268 and the
  // function path starts at 240 + 16 + 16 = 272.
  const int64_t bases = kTriggerRecordHead + 4 * (e + f);
  // Texts: function path, default schema, trigger schema, trigger name, statement.
  const int64_t pathAt = kTriggerRecordHead + round8(r.i32(0xD8)) + round8(4 * (e + f));
  const int64_t defaultAt = pathAt + pathLen, schemaAt = defaultAt + defaultLen, nameAt = schemaAt + schemaLen,
                stmtAt = nameAt + nameLen;
  out.put('\n');
  out.printf(" TRIGGER NAME                   : %s\n", textAt(r, nameAt, nameLen));
  out.printf(" Release number                 : %4X\n", r.u32(0x04));
  out.printf(" Length of the descriptor record: %d\n", r.i32(0x00));
  out.printf(" Trigger valid flag             : %c\n", static_cast<char>(r.u8(0xBC)));
  out.printf(" Sqlmathwarn at creation        : %c\n", static_cast<char>(r.u8(0x08)));
  out.printf(" Length of trigger name         : %d\n", int32_t{r.i16(0x1C)});
  out.printf(" Default schema length          : %d\n", static_cast<int32_t>(defaultLen));
  out.printf(" Default schema                 : %s\n", textAt(r, defaultAt, defaultLen));
  out.printf(" Trigger schema length          : %d\n", static_cast<int32_t>(schemaLen));
  out.printf(" Trigger schema                 : %s\n", textAt(r, schemaAt, schemaLen));
  out.write(" Create time                    : ");
  writeTimestamp(out, r, 0xA8);
  out.put('\n');
  out.printf(" Rowtype ID                     : %d\n", r.i32(0xD0));
  const int32_t logical = r.i32(0xD4);
  out.printf(" Logical Name Offset            : %d\n", logical);
  if (logical != 0) {
    const Bytes ln = partAt(r, logical);
    out.printf(" Logical Name               : %s\n", textAt(ln, 1, ln.u8(0)));
    out.printf(" Logical Name Length        : %d\n", int32_t{ln.u8(0)});
    out.put('\n');
  }
  out.printf(" No. of columns for UPDATE event: %d\n", r.i32(0xC4));
  out.write(" Col IDs for UPDATE event       : ");
  writeColumnIds32(out, r, kTriggerRecordHead, e, "UPDATE column ids");
  out.printf(" No. of columns for set-clauses : %d\n", r.i32(0xC8));
  out.write(" Col IDs for set-clauses        : ");
  // The set-clause ids start behind the UPDATE ids. Since e is clamped, a negative count cannot
  // move this start back into the head.
  writeColumnIds32(out, r, kTriggerRecordHead + 4 * e, f, "set-clause column ids");
  out.printf(" No. of base tables             : %d\n", r.i32(0xCC));
  out.write(" Action time                    : ");
  writeCodeName(out, kActionTimes, r.i32(0x0C));
  out.write("\n Event that fires trigger       : ");
  writeCodeName(out, kEvents, r.i32(0x10));
  out.write("\n Granularity                    : ");
  writeCodeName(out, kGranularities, r.i32(0x14));
  out.put('\n');
  // Base tables are stored FID, TID and print TID first.
  const uint32_t inside = elementsInside(r, static_cast<uint64_t>(bases), 8, static_cast<uint64_t>(b));
  for (uint32_t k = 0; k < inside; ++k) {
    // An entry takes 8 bytes: two int16 ids, then the int32 column count at 4.
    const uint64_t at = static_cast<uint64_t>(bases) + 8ull * k;
    out.printf("\n TID, FID, numcols             : %hd, %hd, %d\n", r.i16(at + 2), r.i16(at), r.i32(at + 4));
  }
  if (inside < b) writeOutsideRecord(out, nullptr, "base tables");
  out.put('\n');
  out.write(" Function Path Element Lengths : \n\t");
  writePathLengths(out, r, 0x28);
  out.printf(" Length of function path        : %d\n", int32_t{r.i16(0x1E)});
  out.write(" Trigger function path          :");
  writeLongText(out, r, pathAt, pathLen);
  out.printf(" Length of trigger statement    : %d\n", static_cast<int32_t>(stmtLen));
  out.write(" Trigger statement              :");
  writeLongText(out, r, stmtAt, stmtLen);
  out.write("\n\n");
  const uint32_t routines = r.u32(0xDC);
  out.printf(" Routine ID list offset   : %u\n", routines);
  out.write("\n\n");
  if (routines != 0) printRoutineIdList(out, r.from(routines));
}

int32_t sqlrl_td_format(Out& out, Bytes d) {
  if (!usable(out, d, kSQLRL_TRIGGER_DESCRIPTOR, "Trigger descriptor is NULL.\n")) return 0;
  writeTitle(out, "TRIGGER PACKED DESCRIPTOR:\n\n");
  printTriggerDescriptorHeader(out, d);
  const Bytes bound = ownLength(d);
  Cursor records(bound.from(kSQLRL_TRIGGER_DESCRIPTOR.size));
  const int32_t count = d.i16(0x04);
  // Tested before the loop because the loop would print such a record. Here a first record without
  // a length means that nothing follows the header, whatever the count says.
  if (records.peek().i32(0) <= 0) return 0;  // no first record
  for (int32_t k = 0; k < count; ++k) {
    if (records.atEnd()) {
      writeOutsideRecord(out, nullptr, "trigger records");
      break;
    }
    const int32_t len = records.peek().i32(0);
    // Reached from the second record on, as the first was tested above. With no length to cut it
    // by, the record gets the rest of the descriptor as its view.
    if (len <= 0) {
      // A record of no length is shown and ends the walk.
      printTriggerRecord(out, records.peek());
      // Without a length the cursor cannot move on, and further rounds would print the same bytes
      // again.
      break;
    }
    const Cursor record = records.child(static_cast<uint32_t>(len));
    printTriggerRecord(out, record.view());
    if (records.ranOut()) {
      writeOutsideRecord(out, nullptr, "trigger records");
      break;
    }
  }
  return 0;
}

// ---- Routines -----------------------------------------------------------------------

int32_t sqlrl_rtn_format(Out& out, Bytes d) {
  // The reads below are at fixed offsets, the last at 0x3BB, so the test for 0x3BC bytes covers
  // them and the descriptor's own length is only printed.
  if (!usable(out, d, kSQLRG_RTNPD, "Routine descriptor is NULL.\n")) return 0;
  writeTitle(out, "ROUTINE PACKED DESCRIPTOR:\n\n");
  out.write("\n\n*** ONLY SELECTED FIELDS ARE DISPLAYED ***\n");
  out.write("ROUTINE CREATION TIME: ");
  writeTimestamp(out, d, 0x290);
  out.write("\n\n");
  out.printf(" Version                       : %4X\n", uint32_t{d.u16(0x2A4)});
  out.printf(" Length                        : %d\n", d.i32(0x000));
  out.printf(" Routine id                    : %d\n", d.i32(0x004));
  // The stored lengths are clamped to the fields they measure.
  const int16_t nameLen = d.i16(0x312);
  // The name field has 130 bytes, from 0x338 up to the type at 0x3BA. A stored length of 200 shows
  // 130 bytes and -1 shows none, but the stored value is still printed below.
  const int32_t nameShown = nameLen < 0 ? 0 : (nameLen > 130 ? 130 : nameLen);
  out.printf(" Routine specific name         : %*.*s\n", nameShown, nameShown, d.text(0x338, static_cast<uint32_t>(nameShown)));
  out.printf(" Routine specfic name length   : %hd\n", nameLen);
  const uint16_t definerLen = d.u16(0x310);
  out.printf(" Definer length                : %d\n", int32_t{definerLen});
  // The definer field is the 32 bytes from 0x318 up to the name at 0x338. Its length is unsigned,
  // so only the upper limit needs a test.
  out.printf(" Definer                       : %s\n", d.text(0x318, definerLen > 32 ? 32u : definerLen));
  out.printf(" Arity                         : %d\n", int32_t{d.u16(0x2FA)});
  out.printf(" Routine type                  : %c\n", static_cast<char>(d.u8(0x3BA)));
  out.printf(" Valid                         : %c\n", static_cast<char>(d.u8(0x3BB)));
  return 0;
}

}  // namespace qx5

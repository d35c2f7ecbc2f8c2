/*
 * Prints an SQLDA: its 16-byte header, then its SQLVAR elements, each with the type code turned
 * into a name. Two line tables describe the header and one element, and a shared printer walks
 * them over the bytes. Element 0 follows the header directly, while the others are printed only
 * once the size stored in the header agrees with the record's length. The type names are also
 * offered on their own for a single code.
 */
#include "formatters/services/sqlda.h"

#include "engn/sqt/bounds.h"
#include "formatters/services/sqle_lines.h"

namespace qx5 {

namespace {

using namespace sqle;

constexpr CodeName kSqlTypeNames[] = {
    {1, "NULL indicator"},
    {384, "DATE"},
    {388, "TIME"},
    {392, "TIMESTAMP"},
    {400, "C NUL-terminated graphic str"},
    {404, "BLOB - varying length string"},
    {408, "CLOB - varying length string"},
    {412, "DBCLOB - varying length string"},
    {448, "VARCHAR(i) - varying length string (2-byte)"},
    {452, "CHAR(i) - fixed length string"},
    {456, "LONG VARCHAR - varying length string"},
    {460, "varying length string for C (null terminated)"},
    {464, "VARGRAPHIC(i) - varying length graphic string (2 byte)"},
    {468, "GRAPHIC(i) - fixed length graphic string"},
    {472, "LONG VARGRAPHIC(i) - varying len graphic string"},
    {476, "varying length string for Pascal (1-byte length)"},
    {480, "FLOAT -4 or 8-byte floating point"},
    {484, "DECIMAL (m,n)"},
    {488, "Zoned Decimal -> DECIMAL (m,n)"},
    {496, "INTEGER - 4-byte signed integer"},
    {500, "SMALLINT - 2-byte signed integer"},
    {504, "NUMERIC -> DECIMAL (m,n)"},
    {916, "BLOB File - Binary Large Object File"},
    {920, "CLOB File - Char Large Object File"},
    {924, "DBCLOB File - Double Byte Char Large Object File"},
    {960, "BLOB locator"},
    {964, "CLOB locator"},
    {968, "DBCLOB locator"},
};
constexpr NameTable kSqlTypes{kSqlTypeNames, "Unknown SQLDA var definition"};

// Prints the length of the bytes in hand, not a stored field, so the line's offset is not used. It
// stands below the stored size so the two can be compared.
void printRecordLength(Out& out, const Bytes& b, const SqleLine& l) {
  out.write(std::string_view(l.label));
  out.printf("%d\n", static_cast<int32_t>(b.size()));
}

constexpr SqleLine kHeader[] = {
    inlineText(0x00, "                           Eye catcher : ", 8),
    dec(0x08, "                   SQLDA size in bytes : "),
    handWritten(0x00, "              SQLDA dump size in bytes : ", 0, printRecordLength),
    dec(0x0C, "             Number of SQLVAR elements : ", Read::I16),
    withTail(dec(0x0E, "            # of columns or host vars. : ", Read::I16), "\n\n"),
};
// Stops the build if a header line reaches past the 16 bytes in front of the first SQLVAR.
static_assert(sqleLinesFit(kHeader, 16));

// One SQLVAR, offsets from its start; the type line's name ends the line.
constexpr SqleLine kSqlvar[] = {
    withTail(named(0x00, "            Variable data type : ", kSqlTypes, Read::I16), "\n"),
    dec(0x02, "          Variable data length : ", Read::I16),
    pointer(0x04, "Pointer to variable data value : "),
    pointer(0x08, "     Pointer to Null indicator : "),
    dec(0x0C, "           Name length [1..30] : ", Read::I16),
    // The name prints up to its width, whatever its length field says.
    withTail(inlineText(0x0E, "       Variable or Column name : ", 30), "\n\n"),
};
static_assert(sqleLinesFit(kSqlvar, kSQLVAR.size));

constexpr uint32_t kFirstSqlvar = 16;

// Does no bounds check of its own; for index 1 and up, fmt_SQLDA passes only elements inside the
// record.
void printSqlvar(Out& out, const Bytes& data, uint32_t index) {
  out.printf("SQLVAR element [%u]\n", index);
  printSqleLines(out, data.sub(kFirstSqlvar + index * kSQLVAR.size, kSQLVAR.size), kSqlvar);
}

}  // namespace

void printSqlTypeName(Out& out, int16_t type) {
  writeCodeName(out, kSqlTypes, type);
  out.put('\n');
}

int32_t fmt_SQLDA(Out& out, Bytes data) {
  printSqleLines(out, data, kHeader);
  // Printed before the size test and without a look at the count, so element 0 appears even for a
  // count of zero.
  printSqlvar(out, data, 0);
  // The negative test comes first because the cast would turn such a size into a large positive
  // number. The match must be exact; a longer record is refused just like a shorter one, and the
  // return value is still 0.
  if (data.i32(0x08) < 0 || static_cast<uint32_t>(data.i32(0x08)) != data.size()) {
    out.write("\n*** INCORRECT DUMP SIZE ***\n\nCannot decode SQLDA vars.");
    return 0;
  }
  // SQLVAR [1] to [n - 1], n taken as unsigned, while inside the record.
  const uint32_t n = data.u16(0x0C);
  // Counts of 0 and 1 pass through unchanged, so they bring neither further elements nor the note.
  // The header line shows the count signed: a stored 0xFFFF prints as -1 there but counts as 65535
  // here, and is then cut to what the record holds.
  const uint32_t inside = n > 1 ? elementsInside(data, kFirstSqlvar, kSQLVAR.size, n) : n;
  for (uint32_t i = 1; i < inside; ++i) printSqlvar(out, data, i);
  if (inside < n) writeOutsideRecord(out, nullptr, "SQLVAR elements");
  return 0;
}

}  // namespace qx5

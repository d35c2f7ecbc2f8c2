// Column, field, key and value helpers of the data manager.
#include "sqld_values.h"

#include "engn/sqt/bounds.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/fmt.h"
#include "engn/sqt/hexrows.h"

namespace qx5 {

namespace {

// The texts are the engine's own ("SMALLFLOAT", "BIGINTEGER", "TIME(24h)",
// "GRAPHIC-NOKEY"): keep them as they are.
constexpr CodeName kSqlTypeNames[] = {
    {0x000, "SMALLINT"},      {0x001, "INTEGER"},          {0x002, "DECIMAL"},
    {0x003, "FLOAT"},         {0x004, "SMALLFLOAT"},       {0x005, "BIGINTEGER"},
    {0x100, "CHAR"},          {0x101, "VARCHAR"},          {0x104, "LONGVARCHAR"},
    {0x105, "DATE"},          {0x106, "TIME(24h)"},        {0x107, "TIMESTAMP"},
    {0x108, "BLOB"},          {0x109, "CLOB"},             {0x10D, "STRUCTURED"},
    {0x10E, "DATALINK"},      {0x110, "BINARY"},           {0x111, "VARBINARY"},
    {0x112, "XML"},           {0x200, "GRAPHIC-NOKEY"},    {0x201, "VARGRAPHIC-NOKEY"},
    {0x202, "LONGVARGRAPHIC"}, {0x203, "DBCLOB"},
};
constexpr NameTable kSqlTypes{kSqlTypeNames, "**INVALID:%u"};

constexpr CodeName kIsolationNames[] = {
    {0, "SQLD_RREAD"},
    {1, "SQLD_CSTAB"},
    {2, "SQLD_UREAD"},
    {3, "SQLD_RSTAB"},
};
constexpr NameTable kIsolations{kIsolationNames};

constexpr uint16_t kTypeDecimal = 2;

// Byte length of a value of the type: DECIMAL packs its precision (low
// byte of the length) into (precision + 2) / 2 bytes.
int32_t valueByteLength(uint16_t type, uint16_t length) {
  if (type == kTypeDecimal) return ((length & 0xFF) + 2) / 2;
  return static_cast<int16_t>(length);
}

// The nullability flags of a field descriptor. The first line says how
// nulls are handled (SQLZ_ISNULL wins over SQLZ_NONULLS); the default and
// generation flags follow, one line each.
constexpr FlagName kFieldDefaultFlags[] = {
    {0x04, "SQLZ_DEFAULT"},
    {0x08, "SQLZ_USER_DEFAULT"},
    {0x40, "SQLZ_GENERATED"},
    {0x80, "SQLZ_COMPRESS_SYS_DEFAULT"},
};

void writeNullability(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint16_t v = s.u16(f.off);
  const char* name = (v & 0x01) ? "SQLZ_ISNULL" : (v & 0x02) ? "SQLZ_NONULLS" : "** INVALID NULLABILITY **";
  writeFlagName(out, ctx, name);
}

// The length field of a field descriptor or value: its text depends on the
// type, which both structures hold at offset 0.
void writeFieldLength(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[64];
  formatFieldLength(s.u16(0), s.u16(f.off), buf);
  out.printf("%s\n", buf);
}

constexpr Field kFieldFields[] = {
    enumName(0x0000, "type", kSqlTypes, Read::U16),
    custom(0x0002, "length", writeFieldLength),
    hex(0x0004, "nullable", Read::U16),
    custom(0x0004, nullptr, writeNullability),
    flagLines(0x0004, kFieldDefaultFlags, Read::U16),
};
constexpr StructDesc kField{kSQLD_FIELD, kFieldFields};

constexpr Field kValueFields[] = {
    enumName(0x0000, "type", kSqlTypes, Read::U16),
    custom(0x0002, "len", writeFieldLength),
    hex(0x0004, "ind", Read::I16),
    u16(0x0006, "codepage"),
    ptr(0x0008, "data"),
    u16(0x000C, "storageLen"),
    u16(0x0010, "codepageIndex"),
    u16(0x0012, "collationIndex"),
};
constexpr StructDesc kValue{ksqlz_value, kValueFields};

// One element of a column array: its offset in the row, then its field
// descriptor under the label "descr".
void writeColumnDefinition(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  out.write("Column Definition\n");
  fmt_SQLD_FIELD(out, ctx, s.sub(f.off, kSQLD_FIELD.size));
}

constexpr Field kColumnElementFields[] = {
    u16(0x0006, "offset"),
    custom(0x0000, "descr", writeColumnDefinition),
};

// The two match flags of a key, the second on a line of its own.
void writeKeyMatchFlags(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  const uint16_t v = s.u16(f.off);
  out.printf("SQLD_IXKEY_TYPE_MATCH=%s\n", (v & 0x1) ? "true" : "false");
  out.printf("SQLD_IXKEY_NULL_MATCH=%s\n", (v & 0x2) ? "true" : "false");
}

constexpr Field kKeyFields[] = {
    u16(0x0000, "numvals"),
    custom(0x0002, "ixFlag", writeKeyMatchFlags),
};

constexpr uint32_t kKeyValuesOffset = 4;

}  // namespace

int fmtEnum_sqlType(uint16_t type, char* buf, size_t size) {
  if (const char* name = findName(kSqlTypes, type)) return snfmt(buf, size, "%s", name);
  return snfmt(buf, size, "**INVALID:%u", static_cast<uint32_t>(type));
}

int formatFieldLength(uint16_t type, uint16_t length, char* buf, size_t size) {
  if (type == kTypeDecimal)
    return snfmt(buf, size, "%d {p=%d,s=%d}", valueByteLength(type, length), length & 0xFF, length >> 8);
  return snfmt(buf, size, "%d", valueByteLength(type, length));
}

int fmtEnum_isolation(int32_t level, char* buf, size_t size) {
  const char* name = findName(kIsolations, level);
  snfmt(buf, size, "%d: %s", level, name ? name : "*INVALID*");
  return 0;
}

QX5_STRUCT_FORMATTER(fmt_SQLD_FIELD, kField)

int32_t fmt_SQLD_COLUMN(Out& out, FormatContext& ctx, Bytes data, uint32_t count) {
  static constexpr ArrayDesc kArray{"SQLD_COLUMN", kSQLD_COLUMN.size, "Column", kColumnElementFields};
  printStructArray(out, ctx, data, count < kMaxColumnElements ? count : kMaxColumnElements, kArray);
  return 0;
}

QX5_STRUCT_FORMATTER(fmt_sqlz_value, kValue)

int32_t fmt_SQLD_KEY(Out& out, FormatContext& ctx, Bytes data) {
  writeStructHeader(out, ctx, "SQLD_KEY", data, kSQLD_KEY.size);
  LevelUp up(ctx);
  printFields(out, ctx, data, kKeyFields);

  // A count above the slots of the key is not trusted: one value shows.
  const uint16_t numvals = data.u16(0);
  const uint32_t wanted = numvals > kKeyValueSlots ? 1 : numvals;
  const uint32_t shown = elementsInside(data, kKeyValuesOffset, ksqlz_value.size, wanted);
  int32_t dataOffset = 0;
  for (uint32_t i = 0; i < shown; ++i) {
    const uint32_t off = kKeyValuesOffset + i * ksqlz_value.size;
    const Bytes value = data.sub(off, ksqlz_value.size);
    writeFieldLabel(out, ctx, off, "vals[ix]");
    out.printf("[%d]-ado=%d", i, dataOffset);
    {
      LevelUp deeper(ctx);
      fmt_sqlz_value(out, ctx, value);
    }
    dataOffset += valueByteLength(value.u16(0), value.u16(2));
  }
  if (shown < wanted) writeOutsideRecord(out, &ctx, "SQLD_KEY vals");
  return 0;
}

int32_t hexDumpKeyPart(Out& out, FormatContext& ctx, Bytes data, uint32_t length) {
  const Indent ind(ctx);
  out.printf("%s%s\n", ind.c_str(), "The data below belongs to the SQLD_KEY structure above.");
  out.printf("%s%s\n", ind.c_str(), "HEX DUMP:");
  LevelUp up(ctx);
  const Indent rowIndent(ctx);
  const uint32_t inside = length < data.size() ? length : data.size();
  for (uint32_t o = 0; o < inside; o += 16) {
    const uint32_t n = inside - o < 16 ? inside - o : 16;
    out.printf("%s  %-3.3X\t", rowIndent.c_str(), o);
    hexDumpLine(out, data.sub(o, n), static_cast<int32_t>(n), -1, -1);
  }
  if (inside < length) writeOutsideRecord(out, &ctx, "key data");
  return 0;
}

}  // namespace qx5

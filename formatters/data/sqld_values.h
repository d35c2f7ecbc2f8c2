// Column, field, key and value helpers of the data manager: the field and
// column descriptors, the typed value, the key value list and the hex dump
// of the key data behind a key record, with the SQL type, field length and
// isolation texts that the other data manager formatters use.
#pragma once

#include "engn/sqt/fields.h"
#include <cstddef>
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {


// Most elements a column array shows.
constexpr uint32_t kMaxColumnElements = 3000;
// Value slots of a key.
constexpr uint32_t kKeyValueSlots = 64;

// SQL type name of a type code, or "**INVALID:%u". Returns the text length.
int fmtEnum_sqlType(uint16_t type, char* buf, size_t size);
// Byte length of a field: "%d {p=%d,s=%d}" for DECIMAL, else "%d" of the
// length as a signed 16-bit number. Returns the text length.
int formatFieldLength(uint16_t type, uint16_t length, char* buf, size_t size);
// "%d: " and the isolation level's name, or "*INVALID*". Returns 0.
int fmtEnum_isolation(int32_t level, char* buf, size_t size);

template <size_t N> int fmtEnum_sqlType(uint16_t t, char (&buf)[N]) { return fmtEnum_sqlType(t, buf, N); }
template <size_t N> int formatFieldLength(uint16_t t, uint16_t l, char (&buf)[N]) {
  return formatFieldLength(t, l, buf, N);
}
template <size_t N> int fmtEnum_isolation(int32_t l, char (&buf)[N]) { return fmtEnum_isolation(l, buf, N); }

int32_t fmt_SQLD_FIELD(Out& out, FormatContext& ctx, Bytes data);
// count: the number of 8-byte elements (record length / 8).
int32_t fmt_SQLD_COLUMN(Out& out, FormatContext& ctx, Bytes data, uint32_t count);
int32_t fmt_sqlz_value(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_KEY(Out& out, FormatContext& ctx, Bytes data);
// The key data that follows a key record; length: the record length.
int32_t hexDumpKeyPart(Out& out, FormatContext& ctx, Bytes data, uint32_t length);


// The layouts of the structures above: their one size, and their printers.
inline constexpr Layout kSQLD_FIELD{"SQLD_FIELD", 6, fmt_SQLD_FIELD};
inline constexpr Layout kSQLD_COLUMN{"SQLD_COLUMN", 8, nullptr, fmt_SQLD_COLUMN};
inline constexpr Layout ksqlz_value{"sqlz_value", 20, fmt_sqlz_value};
inline constexpr Layout kSQLD_KEY{"SQLD_KEY", 1284, fmt_SQLD_KEY};

}  // namespace qx5

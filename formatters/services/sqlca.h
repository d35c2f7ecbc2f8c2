// The SQL communication area (SQLCA) in its two print styles, and the SQL
// diagnostics areas (the data behind GET DIAGNOSTICS): the diagnostics
// header with its SQLCA and statement information, condition and connection
// records, extended names, message text and message tokens.
#pragma once

#include "engn/sqt/fields.h"
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5 {

// SQLCA, the standard 136-byte layout.
namespace sqlca {
constexpr uint32_t kSize = 136;
constexpr uint32_t kSqlcaid = 0;    // char[8]
constexpr uint32_t kSqlcabc = 8;    // int32
constexpr uint32_t kSqlcode = 12;   // int32
constexpr uint32_t kSqlerrml = 16;  // int16
constexpr uint32_t kSqlerrmc = 18;  // char[70]
constexpr uint32_t kSqlerrmcWidth = 70;
constexpr uint32_t kSqlerrp = 88;   // char[8]
constexpr uint32_t kSqlerrd = 96;   // int32[6]
constexpr uint32_t kSqlwarn = 120;  // char[11]
constexpr uint32_t kSqlstate = 131; // char[5]
}  // namespace sqlca

// Labelled style, one line per field ("SQLCAID   : %.8s\n" ...), an empty
// line after SQLSTATE.
int32_t printSqlcaLabelled(Out& out, Bytes sqlca);
inline constexpr Layout kSQLCA{"SQLCA", 136};
// The same lines with `blanks` blanks in front of each and a single "\n"
// after SQLSTATE (the agent private control block's form).
void printSqlcaLabelledIndented(Out& out, const Bytes& sqlca, int32_t blanks);
// Tab-indented style of the diagnostics header.
void printSqlcaTab(Out& out, const Bytes& sqlca);

// Diagnostics areas.
constexpr uint32_t kDiagnosticStructureSize = 168;  // 228 with the statement information
constexpr uint32_t kStatementInformationSize = 60;
constexpr uint32_t kConditionInformationSize = 1140;
constexpr uint32_t kConnectionInformationSize = 796;
constexpr uint32_t kExtendedNamesSize = 3371;
constexpr uint32_t kMessageTokenSize = 260;

int32_t fmt_DiagnosticStructure(Out& out, Bytes data);
inline constexpr Layout kDiagnosticStructure{"Diagnostic Structure", 168};
int32_t fmt_StatementInformation(Out& out, Bytes data);
int32_t fmt_ConditionInformation(Out& out, Bytes data);
inline constexpr Layout kConditionInformation{"Condition Information", 1140};
// count elements of 796 bytes (bounded by what data holds).
int32_t fmt_ConnectionInformation(Out& out, uint32_t count, Bytes data);
// The record's bytes are the text; length is its length (bounded by data).
int32_t fmt_MessageText(Out& out, uint32_t length, Bytes data);
// count tokens of 260 bytes (bounded by what data holds).
int32_t fmt_MessageTokens(Out& out, uint32_t count, Bytes data);
int32_t fmt_ExtendedNames(Out& out, Bytes data);
inline constexpr Layout kExtendedNames{"Extended Names", 3371};

// Text of a field as the diagnostics formatters print it, after the label
// that ends at the value column.
//  Wrapped: up to `length` bytes (negative: none) in lines of `width`
//  columns, continuation lines "\t" and `indent` blanks; "Empty \n" when the
//  length is 0 or the first byte is NUL.
void printWrappedText(Out& out, const Bytes& field, int64_t length, uint32_t width, uint32_t indent);
//  Fixed: the field's bytes padded to `width` columns; "Empty \n" when its
//  first byte is NUL.
void printFixedText(Out& out, const Bytes& field, uint32_t width);
//  A one-byte code: "%c\n" when printable (0x21 to 0x7E), else "%X\n".
void printCharCode(Out& out, uint8_t b);

}  // namespace qx5

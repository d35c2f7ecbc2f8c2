// The HADR output style: every structure between a Begin and an End banner
// built from its name and its label text (the dotted path of the field),
// fields as "%40s: <value>\n" under their own names, nested structures with
// the current label text as their parent. A structure is a table of fields
// printed by printHdrStruct.
#pragma once

#include <cstdint>
#include <span>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

constexpr size_t kHdrLabelSize = 256;

// The label text: "<parent>.<field>" when a parent is given and not empty,
// else the field name; cut at 255 characters. Returns buf.
const char* hdrLabelText(char (&buf)[kHdrLabelSize], const char* parent, const char* field);

// "n '=' Begin L ( S ) n-1 '='" and "m '=' End L ( S ) m-1 '='" then "\n".
void writeHdrBeginBanner(Out& out, const char* structName, const char* label);
void writeHdrEndBanner(Out& out, const char* structName, const char* label);

enum class HdrKind : uint8_t {
  Ptr,             // "0x%08X"
  UDec,            // "%u" ("%I64u" for a 64-bit read, "%hu" for a 16-bit one)
  Dec,             // "%d"
  Flag,            // "true" / "false"
  FlagFalseBlank,  // "true" / "false " (with its blank)
  Spin,            // ":\n" and the engine's spin-lock text
  WaitPost,        // ":\n" and the engine's wait-post text
  Lsn6,            // six bytes as "%2.2X" each
  Lsn8,            // bytes 2 to 7 of an 8-byte field, the same way
  TimePair,        // "<name> seconds" and "<name> microsec", "%u" each
  Name,            // "%s (<number>)" with the name from the table
  Flags,           // "%s (0x%X)" with the flag names, each ending in a blank
  Position,        // a buffer position: "<name>.hdrBufCycle" and "<name>.hdrBufPtr"
  Nested,          // a structure of its own, labelled with the path
  Custom,          // the field's own printer
};
// How a Name line shows the number after the name.
enum class HdrNum : uint8_t { Hex, Dec, Unsigned, None };

struct HdrField;
struct HdrStruct;
// A structure's own printer (irregular layouts): the same arguments as
// every HADR formatter.
using HdrPrintFn = void (*)(Out& out, Bytes data, const char* parent, const char* field);
using HdrCustomFn = void (*)(Out& out, const Bytes& data, const char* labelText, const HdrField& f);

struct HdrField {
  uint32_t off;
  const char* name;
  HdrKind kind;
  Read read = Read::U32;
  HdrNum num = HdrNum::None;
  const NameTable* names = nullptr;
  std::span<const FlagName> flags{};
  const HdrStruct* nested = nullptr;
  HdrCustomFn custom = nullptr;
};

struct HdrStruct {
  const char* name;
  uint32_t size;
  const char* addressLabel;  // "Address of ..." line, or none
  std::span<const HdrField> fields;
  HdrPrintFn print = nullptr;  // set where the layout is irregular
};

// Label text, opening banner, the address line, the fields, the closing
// banner. A view shorter than the structure prints the short-record notice.
void printHdrStruct(Out& out, Bytes data, const char* parent, const char* field, const HdrStruct& s);
// The fields alone (for printers of irregular structures).
void printHdrFields(Out& out, const Bytes& data, const char* labelText, std::span<const HdrField> fields);
void printHdrField(Out& out, const Bytes& data, const char* labelText, const HdrField& f);

// A time pair whose label follows the label rule (the parent included).
void printHdrTimePair(Out& out, uint32_t seconds, uint32_t microseconds, const char* parent, const char* field);
// The two lines of a buffer position (cycle at +8, pointer at +16).
void fmtHdrBufPosition(Out& out, Bytes position, const char* parent, const char* name);
// Flag names concatenated ("NAME " each), into buf; empty for no bit.
int hdrFlagNames(char* buf, size_t size, std::span<const FlagName> flags, uint32_t value);

namespace hdr {
constexpr HdrField ptr(uint32_t off, const char* n) { return {off, n, HdrKind::Ptr}; }
constexpr HdrField udec(uint32_t off, const char* n, Read r = Read::U32) { return {off, n, HdrKind::UDec, r}; }
constexpr HdrField dec(uint32_t off, const char* n) { return {off, n, HdrKind::Dec, Read::I32}; }
constexpr HdrField flag(uint32_t off, const char* n) { return {off, n, HdrKind::Flag, Read::U8}; }
constexpr HdrField flagFalseBlank(uint32_t off, const char* n) { return {off, n, HdrKind::FlagFalseBlank, Read::U8}; }
constexpr HdrField spin(uint32_t off, const char* n) { return {off, n, HdrKind::Spin}; }
constexpr HdrField waitPost(uint32_t off, const char* n) { return {off, n, HdrKind::WaitPost}; }
constexpr HdrField lsn6(uint32_t off, const char* n) { return {off, n, HdrKind::Lsn6}; }
constexpr HdrField lsn8(uint32_t off, const char* n) { return {off, n, HdrKind::Lsn8}; }
constexpr HdrField timePair(uint32_t off, const char* n) { return {off, n, HdrKind::TimePair}; }
constexpr HdrField named(uint32_t off, const char* n, const NameTable& t, HdrNum num, Read r = Read::I32) {
  return {off, n, HdrKind::Name, r, num, &t};
}
constexpr HdrField flags(uint32_t off, const char* n, std::span<const FlagName> f) {
  return {off, n, HdrKind::Flags, Read::U32, HdrNum::Hex, nullptr, f};
}
constexpr HdrField position(uint32_t off, const char* n) { return {off, n, HdrKind::Position}; }
constexpr HdrField nested(uint32_t off, const char* n, const HdrStruct& s) {
  return {off, n, HdrKind::Nested, Read::U32, HdrNum::None, nullptr, {}, &s};
}
constexpr HdrField custom(uint32_t off, const char* n, HdrCustomFn fn) {
  return {off, n, HdrKind::Custom, Read::U32, HdrNum::None, nullptr, {}, nullptr, fn};
}
}  // namespace hdr

}  // namespace qx5

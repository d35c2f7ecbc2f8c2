// Structures described as data.
//
// Most engine structures print one field a line. Such a structure is written
// as a table of fields (offset, name, how the value is read and shown, and
// the name or flag table it uses), in the order the lines print, and the
// shared printer below turns the table into text. Code is written by hand
// only where a layout is irregular (a Custom field, or a whole formatter).
//
//   constexpr Field kObjectDescHead[] = {
//       objId(0x00, "ObjID"),
//       lsn(0x0C, "lifeLSN"),
//       tid(0x12, "tid"),
//       hex08(0x18, "extentAnchor"),
//       u32(0x1C, "initEmpPages"),
//   };
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "bytes.h"
#include "format_context.h"
#include "out.h"

namespace qx5 {

// One name of a code.
struct CodeName {
  int64_t value;
  const char* name;
};
// One name of a flag bit (or mask).
struct FlagName {
  uint64_t mask;
  const char* name;
};

// How a code outside its name table is shown: a format with at most one
// integer conversion, which receives the code ("*INVALID*", "Unknown (%d)").
struct CodeFmt {
  const char* text;
  template <class S>
    requires std::is_convertible_v<const S&, const char*>
  consteval CodeFmt(const S& s) : text(s) {
    int conversions = 0;
    for (const char* c = text; *c; ++c) {
      if (*c == '%') {
        if (c[1] == '%') {
          ++c;
        } else {
          ++conversions;
        }
      }
    }
    if (conversions == 1) {
      const fmtdetail::ArgSig sig[2] = {{fmtdetail::ArgClass::Int32, false}, {fmtdetail::ArgClass::Bad, false}};
      fmtdetail::checkFormat(text, sig, 1);
    } else if (conversions != 0) {
      fmtdetail::formatMismatch("a code marker takes at most one integer conversion");
    }
  }
};

struct NameTable {
  std::span<const CodeName> names;
  CodeFmt unknown = "*INVALID*";
};
// The name of a code, or null when the table does not hold it.
const char* findName(const NameTable& t, int64_t value);

enum class Read : uint8_t { I8, U8, I16, U16, I32, U32, I64, U64 };

enum class Show : uint8_t {
  Dec,        // signed decimal of the read value: "%d", "%I64d"
  UDec,       // unsigned decimal: "%u", "%hu", "%I64u"
  Hex,        // "x%X" (64-bit: "x%I64X")
  Hex08,      // "x%08X" (64-bit: "x%016I64X")
  Ptr,        // "%p", or "NULL" when zero
  Bool,       // "TRUE (%x)" / "FALSE (%x)"
  Lsn,        // 6-byte LSN text
  Tid,        // 6-byte TID text
  Lsn8,       // 8-byte LSN/TID text
  ObjId,      // object identifier text
  SpinLock,   // engine spin-lock text
  Latch,      // engine latch text
  Enum,       // the name, or the table's marker for a code outside it
  EnumNum,    // "%d (name)": the number, then the name (or marker)
  Flags,      // the value as "x%08X", then one line per named set flag
  FlagLines,  // no label: only the lines of the named set flags
  Text,       // fixed-width text, up to its first NUL: "%s"
  HexRows,    // no value; layout D rows of len bytes on the next lines
  Nested,     // no value; the nested structure's formatter follows
  Label,      // no value: the label line alone, ended by "\n"
  Custom,     // the field's own printer writes the value (and its label
              // too when the field has no name)
  NameNum,    // "%s (%d)": the name (or marker), then the number
  ByteHex,    // the len bytes as "%02x" each, in stored order
  FlagBlock,  // no label: a name block, one "%s\t - %s\n" line per named
              // set flag, closed by an empty line (see writeFlagBlock)
  HexRowsDeeper,  // no value; layout D rows of len bytes on the next lines,
                  // one level deeper than the field line
};

struct Field;
using NestedFn = int32_t (*)(Out&, FormatContext&, Bytes);
using CustomFn = void (*)(Out&, FormatContext&, const Bytes& whole, const Field&);

struct Field {
  uint32_t off;
  const char* name;
  Read read = Read::U32;
  Show show = Show::Dec;
  uint32_t len = 0;  // width of Text and HexRows fields, size of Nested ones
  const NameTable* names = nullptr;
  std::span<const FlagName> flags = {};
  NestedFn nested = nullptr;
  CustomFn custom = nullptr;
};

// A structure: its engine name, its fixed size and its fields in print order.
struct StructDesc {
  const char* name;
  uint32_t size;
  std::span<const Field> fields;
  FieldStyle style = FieldStyle::X04;
};

// Prints one field line (label and value) of a structure at ctx's level.
void printField(Out& out, FormatContext& ctx, const Bytes& s, const Field& f, FieldStyle style = FieldStyle::X04);
// Prints the fields of a table at ctx's level.
void printFields(Out& out, FormatContext& ctx, const Bytes& s, std::span<const Field> fields,
                 FieldStyle style = FieldStyle::X04);
// The whole field-per-line pattern: blank line and header at ctx's level,
// fields one level deeper, level restored.
void printStruct(Out& out, FormatContext& ctx, const Bytes& s, const StructDesc& d);

// Defines a field-per-line formatter that prints one described structure:
//   QX5_STRUCT_FORMATTER(fmt_SQLB_OBJECT_DESC, kObjectDesc)
#define QX5_STRUCT_FORMATTER(name, desc)                  \
  int32_t name(Out& out, FormatContext& ctx, Bytes data) { \
    printStruct(out, ctx, data, desc);                     \
    return 0;                                              \
  }

// An array of fixed-size elements of one layout: the header line (with the
// size of one element), then each element under its label line
// "<indent><label>[i]:" and its fields. Only elements wholly inside the
// bytes are printed; when fewer than `count` fit, one outside-record notice
// ("<name> elements") follows.
struct ArrayDesc {
  const char* name;        // the header's structure name
  uint32_t elementSize;
  const char* label;       // the label of each element, before "[i]:"
  std::span<const Field> fields;
  bool fieldsDeeper = false;  // element fields one level below the label
  bool blankLineAfter = false;
  FieldStyle style = FieldStyle::X04;
};
void printStructArray(Out& out, FormatContext& ctx, const Bytes& data, uint32_t count, const ArrayDesc& d);

// The text of a name block: one line "<indent>\t - <name>\n" per flag of
// the table whose bits are all set in value, in table order. Written into
// buf (NUL-terminated, cut to size); returns the length of the whole text.
// A FlagBlock field writes this text and then "\n".
int writeFlagBlock(char* buf, size_t size, std::string_view indent, std::span<const FlagName> flags, uint64_t value);

// Reads a field's value as its Read type says, sign-extended for signed
// reads.
int64_t readSigned(const Bytes& s, uint32_t off, Read r);
uint64_t readUnsigned(const Bytes& s, uint32_t off, Read r);
uint32_t readWidth(Read r);

// Builders that let a field table read like the structure's own table.
constexpr Field i8(uint32_t off, const char* name) { return {off, name, Read::I8, Show::Dec}; }
constexpr Field u8(uint32_t off, const char* name) { return {off, name, Read::U8, Show::UDec}; }
constexpr Field i16(uint32_t off, const char* name) { return {off, name, Read::I16, Show::Dec}; }
constexpr Field u16(uint32_t off, const char* name) { return {off, name, Read::U16, Show::UDec}; }
constexpr Field i32(uint32_t off, const char* name) { return {off, name, Read::I32, Show::Dec}; }
constexpr Field u32(uint32_t off, const char* name) { return {off, name, Read::U32, Show::UDec}; }
constexpr Field i64(uint32_t off, const char* name) { return {off, name, Read::I64, Show::Dec}; }
constexpr Field u64(uint32_t off, const char* name) { return {off, name, Read::U64, Show::UDec}; }
constexpr Field hex(uint32_t off, const char* name, Read r = Read::U32) { return {off, name, r, Show::Hex}; }
constexpr Field hex08(uint32_t off, const char* name, Read r = Read::U32) { return {off, name, r, Show::Hex08}; }
constexpr Field hex64(uint32_t off, const char* name) { return {off, name, Read::U64, Show::Hex08}; }
constexpr Field ptr(uint32_t off, const char* name) { return {off, name, Read::U32, Show::Ptr}; }
constexpr Field boolean(uint32_t off, const char* name, Read r = Read::U32) { return {off, name, r, Show::Bool}; }
constexpr Field lsn(uint32_t off, const char* name) { return {off, name, Read::U8, Show::Lsn, 6}; }
constexpr Field tid(uint32_t off, const char* name) { return {off, name, Read::U8, Show::Tid, 6}; }
constexpr Field lsn8(uint32_t off, const char* name) { return {off, name, Read::U8, Show::Lsn8, 8}; }
constexpr Field objId(uint32_t off, const char* name) { return {off, name, Read::U8, Show::ObjId, 9}; }
constexpr Field spinLock(uint32_t off, const char* name) { return {off, name, Read::U32, Show::SpinLock, 4}; }
constexpr Field latch(uint32_t off, const char* name, uint32_t len = 8) { return {off, name, Read::U32, Show::Latch, len}; }
constexpr Field text(uint32_t off, const char* name, uint32_t width) { return {off, name, Read::U8, Show::Text, width}; }
constexpr Field hexRows(uint32_t off, const char* name, uint32_t len) { return {off, name, Read::U8, Show::HexRows, len}; }
constexpr Field hexRowsDeeper(uint32_t off, const char* name, uint32_t len) {
  return {off, name, Read::U8, Show::HexRowsDeeper, len};
}
constexpr Field label(uint32_t off, const char* name) { return {off, name, Read::U8, Show::Label}; }
constexpr Field enumName(uint32_t off, const char* name, const NameTable& t, Read r = Read::I32) {
  return {off, name, r, Show::Enum, 0, &t};
}
constexpr Field enumNum(uint32_t off, const char* name, const NameTable& t, Read r = Read::I32) {
  return {off, name, r, Show::EnumNum, 0, &t};
}
constexpr Field flags(uint32_t off, const char* name, std::span<const FlagName> f, Read r = Read::U32) {
  return {off, name, r, Show::Flags, 0, nullptr, f};
}
constexpr Field flagLines(uint32_t off, std::span<const FlagName> f, Read r = Read::U32) {
  return {off, nullptr, r, Show::FlagLines, 0, nullptr, f};
}
constexpr Field nameNum(uint32_t off, const char* name, const NameTable& t, Read r = Read::I32) {
  return {off, name, r, Show::NameNum, 0, &t};
}
constexpr Field byteHex(uint32_t off, const char* name, uint32_t len) { return {off, name, Read::U8, Show::ByteHex, len}; }
constexpr Field flagBlock(uint32_t off, std::span<const FlagName> f, Read r = Read::U32) {
  return {off, nullptr, r, Show::FlagBlock, 0, nullptr, f};
}
constexpr Field nested(uint32_t off, const char* name, NestedFn fn, uint32_t size) {
  return {off, name, Read::U8, Show::Nested, size, nullptr, {}, fn};
}
constexpr Field custom(uint32_t off, const char* name, CustomFn fn, uint32_t len = 0) {
  return {off, name, Read::U8, Show::Custom, len, nullptr, {}, nullptr, fn};
}

}  // namespace qx5

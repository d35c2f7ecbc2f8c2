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

struct Field;
using NestedFn = int32_t (*)(Out&, FormatContext&, Bytes);
using ArrayFn = int32_t (*)(Out&, FormatContext&, Bytes, uint32_t);
using CustomFn = void (*)(Out&, FormatContext&, const Bytes& whole, const Field&);

// The one size of an engine structure, with its name and the formatters
// that print it. Each structure's header declares its layout once:
//
//   int32_t fmt_SQLB_OBJECT_DESC(Out&, FormatContext&, Bytes);
//   inline constexpr Layout kSQLB_OBJECT_DESC{"SQLB_OBJECT_DESC", 68, fmt_SQLB_OBJECT_DESC};
//
// Field tables, nested fields, arrays, followed pointers and the title
// table's rows all take the size from here, so they cannot disagree. For a
// record of variable length the layout is its fixed part.
struct Layout {
  const char* name;
  uint32_t size;
  NestedFn print = nullptr;       // one structure, field per line, at ctx's level
  ArrayFn printArray = nullptr;   // an array of them with its element count
};

// The bytes a route's target needs before it is called: the size of the
// layout it prints, or explicitly any length. A bare number is refused, so
// no row can be left at 0 by accident.
struct Need {
  uint32_t bytes;
  constexpr Need(const Layout& l) : bytes(l.size) {}  // NOLINT: rows name the layout itself
  static constexpr Need anyLength() { return Need(0u, 0); }
  // A target handed a leading number of the record (engine id routines).
  static constexpr Need leadingBytes(uint32_t n) { return Need(n, 0); }

 private:
  constexpr Need(uint32_t n, int) : bytes(n) {}
};
inline constexpr Need kAnyLength = Need::anyLength();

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
// The one lookup that prints a code: its name, or the table's own marker
// for a code outside it (the marker receives the code when it has a
// conversion). Written to the stream, or into buf (NUL-terminated, cut to
// size; returns the length of the whole text).
void writeCodeName(Out& out, const NameTable& t, int64_t value);
int codeNameText(char* buf, size_t size, const NameTable& t, int64_t value);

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
  Pointer,        // "%p" or "NULL"; followed (followPointers), the layout's
                  // structure prints after the value line
  PointerText,    // "%p" or "NULL"; followed, the NUL-terminated text of at
                  // most len characters stands in place of the value
  PointerArray,   // "%p" or "NULL"; followed, an array of the layout's
                  // structure, as many as the field's array count says
};

// How many elements an array field holds.
enum class Count : uint8_t {
  None,       // not an array: one value
  Fixed,      // a count fixed by the layout
  FromField,  // the value of another field of the same structure
  Fits,       // as many whole elements as the record's bytes hold
};
struct ArrayCount {
  Count kind = Count::None;
  uint32_t fixed = 0;     // Fixed: the count
  uint32_t countOff = 0;  // FromField: where the count lies, and how it is read
  Read countRead = Read::U32;
  uint32_t elemSize = 0;  // distance from one element to the next
};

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
  const Layout* layout = nullptr;  // Nested, Pointer and PointerArray fields
  ArrayCount array = {};            // an array of this field, element by element
};

uint32_t readWidth(Read r);

namespace fielddetail {
// Not constexpr: calling it while a table is checked stops the compilation
// with this function's name and its argument in the message.
void fieldOutsideItsStructure(const char* fieldName);
constexpr uint32_t widthOf(Read r) {
  switch (r) {
    case Read::I8: case Read::U8: return 1;
    case Read::I16: case Read::U16: return 2;
    case Read::I32: case Read::U32: return 4;
    case Read::I64: case Read::U64: return 8;
  }
  return 4;
}
// The bytes one value of a field occupies.
constexpr uint64_t extentOf(const Field& f) {
  switch (f.show) {
    case Show::Lsn: case Show::Tid: case Show::Lsn8: case Show::ObjId: case Show::Text:
    case Show::HexRows: case Show::HexRowsDeeper: case Show::ByteHex: case Show::PointerText:
      return f.show == Show::PointerText ? 4 : f.len;
    case Show::SpinLock: case Show::Latch:
      return f.len ? f.len : 4;
    case Show::Nested: case Show::Custom: case Show::Label:
      return f.len;  // a nested field carries its layout's size
    case Show::Pointer: case Show::PointerArray:
      return 4;
    default:
      return widthOf(f.read);
  }
}
// Every field of a table lies inside its structure: a fixed array wholly,
// a counted one from its first element's offset on, and its count field
// too.
constexpr void checkFields(uint32_t size, std::span<const Field> fields) {
  for (const Field& f : fields) {
    const char* what = f.name ? f.name : "(unnamed field)";
    if (f.array.kind != Count::None && f.array.elemSize == 0) fieldOutsideItsStructure(what);  // no step
    uint64_t end = static_cast<uint64_t>(f.off) + extentOf(f);
    switch (f.array.kind) {
      case Count::None: break;
      case Count::Fixed:
        if (f.array.fixed > 0) end = f.off + static_cast<uint64_t>(f.array.elemSize) * (f.array.fixed - 1) + extentOf(f);
        else end = f.off;
        break;
      case Count::FromField:
        if (f.array.countOff + static_cast<uint64_t>(widthOf(f.array.countRead)) > size) fieldOutsideItsStructure(what);
        end = f.off;
        break;
      case Count::Fits:
        end = f.off;
        break;
    }
    if (f.show == Show::PointerArray) end = static_cast<uint64_t>(f.off) + 4;
    if (end > size) fieldOutsideItsStructure(what);
  }
}
}  // namespace fielddetail

// A structure: its engine name, its fixed size and its fields in print
// order. Built at compile time; a field that does not lie inside the size
// stops the build.
struct StructDesc {
  const char* name;
  uint32_t size;
  std::span<const Field> fields;
  FieldStyle style = FieldStyle::X04;

  consteval StructDesc(const Layout& l, std::span<const Field> f, FieldStyle s = FieldStyle::X04)
      : name(l.name), size(l.size), fields(f), style(s) {
    fielddetail::checkFields(size, fields);
  }
  consteval StructDesc(const char* n, uint32_t sz, std::span<const Field> f, FieldStyle s = FieldStyle::X04)
      : name(n), size(sz), fields(f), style(s) {
    fielddetail::checkFields(size, fields);
  }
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
// A structure embedded at off, printed by its layout's formatter.
constexpr Field nested(uint32_t off, const char* name, const Layout& l) {
  return {off, name, Read::U8, Show::Nested, l.size, nullptr, {}, l.print, nullptr, &l};
}
constexpr Field custom(uint32_t off, const char* name, CustomFn fn, uint32_t len = 0) {
  return {off, name, Read::U8, Show::Custom, len, nullptr, {}, nullptr, fn};
}

// Arrays: any field repeated, element i lying elemSize bytes after element
// i-1. Named elements print under the label "<name>[i]" at their own
// offset; unnamed ones (nested structures, flag lines) print as the field
// does. Only elements wholly inside the record's bytes print; when the
// count asks for more, one outside-record notice follows.
constexpr ArrayCount fixedCount(uint32_t n) { return {Count::Fixed, n, 0, Read::U32, 0}; }
constexpr ArrayCount countAt(uint32_t off, Read r = Read::U32) { return {Count::FromField, 0, off, r, 0}; }
constexpr ArrayCount countFits() { return {Count::Fits, 0, 0, Read::U32, 0}; }
// elemSize 0 takes the element's own width (a nested layout's size, a
// value's read width).
constexpr Field arrayOf(Field f, ArrayCount count, uint32_t elemSize = 0) {
  f.array = count;
  f.array.elemSize = elemSize ? elemSize : static_cast<uint32_t>(fielddetail::extentOf(f));
  return f;
}

// Pointers, followed only when ctx.followPointers is set, through the
// engine memory the context holds, one level deeper per pointer up to
// ctx.maxFollowDepth; a target that memory does not hold whole keeps the
// value line and gets the outside-record notice.
constexpr Field pointerTo(uint32_t off, const char* name, const Layout& l) {
  return {off, name, Read::U32, Show::Pointer, 4, nullptr, {}, nullptr, nullptr, &l};
}
constexpr Field pointerToText(uint32_t off, const char* name, uint32_t maxLen) {
  return {off, name, Read::U32, Show::PointerText, maxLen};
}
// A pointer to `count` structures of the layout (count from another field
// of this structure, or fixed), capped at maxCount elements.
constexpr Field pointerToArray(uint32_t off, const char* name, const Layout& l, ArrayCount count, uint32_t maxCount) {
  Field f{off, name, Read::U32, Show::PointerArray, maxCount, nullptr, {}, nullptr, nullptr, &l};
  f.array = count;
  f.array.elemSize = l.size;
  return f;
}

}  // namespace qx5

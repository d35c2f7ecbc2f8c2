// Label-and-value lines: the plain style of the records that the dispatcher
// formats itself and of several small engine-services records.
//
// Each line is a label text exactly as it prints (the blanks that align the
// colons, the colon and the blank after it are part of the text), then the
// value in the line's form, then the line's tail ("\n" unless a line says
// otherwise). A record is described as a table of such lines in print order:
//
//   constexpr LabelLine kPeob[] = {
//       lines::ptr0x(4, "view_table_sem     : "),
//       lines::dec(20, "ssectno            : ", Read::U16),
//   };
//   printLabelLines(out, data, kPeob);
//
// Values are read through the bounded view, so a line never reads outside
// the record (a missing byte reads as 0; callers route records shorter than
// their table through the short-record notice first).
#pragma once

#include <cstdint>
#include <span>

#include "bytes.h"
#include "fields.h"
#include "out.h"

namespace qx5 {

enum class LineForm : uint8_t {
  Heading,   // the label alone: "timeout_info       :" and "\n"
  Dec,       // "%d" of the value read (sign-extended for signed reads)
  UDec,      // "%u"
  UDec64,    // "%I64u"
  Hex,       // "%X" (64-bit reads: "%I64X")
  HexLower,  // "%x"
  Hex0x08,   // "0x%08x"
  Hex0x016,  // "0x%016I64x"
  Hex02,     // "%02x"
  Ptr,       // "%p"
  Ptr0x,     // "0x%p"
  Bit,       // "TRUE" when any bit of mask is set in the value, else "FALSE"
  BitClear,  // "TRUE" when no bit of mask is set, else "FALSE"
  Name,      // the name of the value, or the table's marker
  NameDec,   // "%s (%d)": the name, then the value in decimal
  NameHex,   // "%s (%02x)": the name, then the value as two hex digits
  Char,      // "%c" of the byte
  Bytes2,    // "%02x%02x": two bytes in stored order
};

struct LabelLine {
  uint32_t off;
  const char* label;
  LineForm form;
  Read read = Read::U32;
  uint64_t mask = 0;
  const NameTable* names = nullptr;
  const char* tail = "\n";
};

// Prints the lines of a table from top to bottom.
void printLabelLines(Out& out, const Bytes& data, std::span<const LabelLine> lines);
// Prints one line.
void printLabelLine(Out& out, const Bytes& data, const LabelLine& line);

// Defines a formatter that prints one record as its table of lines:
//   QX5_LABEL_LINES_FORMATTER(fmt_PEOB, kPeob)
#define QX5_LABEL_LINES_FORMATTER(name, table) \
  int32_t name(Out& out, Bytes data) {          \
    printLabelLines(out, data, table);          \
    return 0;                                   \
  }

// Builders, so that a table reads like the record's own list of lines
// (`using namespace qx5::lines;` where a table is written).
namespace lines {
constexpr LabelLine heading(const char* label) { return {0, label, LineForm::Heading, Read::U8}; }
constexpr LabelLine dec(uint32_t off, const char* label, Read r = Read::I32) { return {off, label, LineForm::Dec, r}; }
constexpr LabelLine udec(uint32_t off, const char* label, Read r = Read::U32) {
  return {off, label, LineForm::UDec, r};
}
constexpr LabelLine udec64(uint32_t off, const char* label) { return {off, label, LineForm::UDec64, Read::U64}; }
constexpr LabelLine hexUpper(uint32_t off, const char* label, Read r = Read::U32) {
  return {off, label, LineForm::Hex, r};
}
constexpr LabelLine hexLower(uint32_t off, const char* label, Read r = Read::U32) {
  return {off, label, LineForm::HexLower, r};
}
constexpr LabelLine hex0x08(uint32_t off, const char* label, Read r = Read::U32) {
  return {off, label, LineForm::Hex0x08, r};
}
constexpr LabelLine hex0x016(uint32_t off, const char* label) { return {off, label, LineForm::Hex0x016, Read::U64}; }
constexpr LabelLine hex02(uint32_t off, const char* label, Read r = Read::U8) {
  return {off, label, LineForm::Hex02, r};
}
constexpr LabelLine ptrLine(uint32_t off, const char* label) { return {off, label, LineForm::Ptr, Read::U32}; }
constexpr LabelLine ptr0x(uint32_t off, const char* label) { return {off, label, LineForm::Ptr0x, Read::U32}; }
constexpr LabelLine bit(uint32_t off, const char* label, uint64_t mask, Read r = Read::U32) {
  return {off, label, LineForm::Bit, r, mask};
}
constexpr LabelLine bitClear(uint32_t off, const char* label, uint64_t mask, Read r = Read::U32) {
  return {off, label, LineForm::BitClear, r, mask};
}
// TRUE when the value is not 0.
constexpr LabelLine nonZero(uint32_t off, const char* label, Read r) {
  return {off, label, LineForm::Bit, r, ~uint64_t{0}};
}
constexpr LabelLine named(uint32_t off, const char* label, const NameTable& t, Read r = Read::I32) {
  return {off, label, LineForm::Name, r, 0, &t};
}
constexpr LabelLine nameDec(uint32_t off, const char* label, const NameTable& t, Read r) {
  return {off, label, LineForm::NameDec, r, 0, &t};
}
constexpr LabelLine nameHex(uint32_t off, const char* label, const NameTable& t, Read r) {
  return {off, label, LineForm::NameHex, r, 0, &t};
}
constexpr LabelLine charLine(uint32_t off, const char* label) { return {off, label, LineForm::Char, Read::U8}; }
constexpr LabelLine bytes2(uint32_t off, const char* label) { return {off, label, LineForm::Bytes2, Read::U8}; }
// The same line with another tail after the value.
constexpr LabelLine withTail(LabelLine l, const char* tail) {
  l.tail = tail;
  return l;
}
}  // namespace lines

// "TRUE" or "FALSE".
inline const char* trueFalse(bool v) { return v ? "TRUE" : "FALSE"; }

}  // namespace qx5

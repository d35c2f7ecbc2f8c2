// The label lines of the DRDA control blocks. Every line is a label, padded
// so that the values stand in one column, and a value form; a block is a
// table of such lines in print order, printed by printDrdaLines.
#pragma once

#include <cstdint>
#include <span>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

// "(TRUE)\n" when the low byte of the value is not 0, else "(FALSE)\n".
void printTrueFalse(Out& out, uint32_t value);

// "<name> (%d)\n" with the code, or the table's marker for a code outside
// it and "\n".
void writeNameAndCode(Out& out, const NameTable& t, int32_t value);

// How the label of a line is laid out. The blanks come first.
enum class DrdaStyle : uint8_t {
  Literal,    // the text as it stands (already padded, or a heading with its "\n")
  H4,         // heading: 4 blanks, text to 50, "\n"
  H4Break,    // "\n" and an H4 heading
  H7,         // heading: 7 blanks, text to 47, "\n"
  F7,         // field: 7 blanks, label to 47, ": "
  F10,        // field: 10 blanks, label to 44, ": "
  F10Wide,    // field: 10 blanks, label to 47, ": "
  S4,         // field: 4 blanks, label to 50, ": "
};

// How the value after the label is read and shown.
enum class DrdaValue : uint8_t {
  None,     // no value (headings)
  I32,      // int32 "%d\n"
  U32,      // uint32 "%u\n"
  I16,      // int16 "%d\n"
  U16,      // uint16 "%d\n"
  U16Hu,    // uint16 "%hu\n"
  U8,       // byte "%d\n"
  Ptr,      // stored pointer "%p\n"
  HexU32,   // uint32 "%X\n"
  HexU16,   // uint16 "%X\n"
  AltHex32, // uint32 "%#X\n"
  AltHex16, // uint16 "%#X\n"
  Long32,   // int32 "%ld\n"
  Hex8x,    // uint32 "%8.8x\n"
  Hex0x08x, // uint32 "0x%08x\n"
  Hex08X,   // uint32 "%08X\n"
  Bool,     // printTrueFalse of the byte
  Text,     // text up to its NUL, at most `width` bytes, "\n"
  Named,    // int32 through writeNameAndCode
  Custom,   // the line's own printer writes the value
};

using DrdaCustomFn = void (*)(Out&, const Bytes& block);

struct DrdaLine {
  DrdaStyle style;
  DrdaValue value;
  uint32_t off;
  const char* text;
  uint32_t width = 0;                 // Text
  const NameTable* names = nullptr;   // Named
  DrdaCustomFn custom = nullptr;      // Custom
};

// Row builders, so that a block's table reads like its list of lines.
constexpr DrdaLine drdaHeading(DrdaStyle s, const char* text) { return {s, DrdaValue::None, 0, text}; }
constexpr DrdaLine drdaLine(DrdaStyle s, DrdaValue v, uint32_t off, const char* label) { return {s, v, off, label}; }
constexpr DrdaLine drdaText(DrdaStyle s, uint32_t off, const char* label, uint32_t width) {
  return {s, DrdaValue::Text, off, label, width};
}
constexpr DrdaLine drdaNamed(DrdaStyle s, uint32_t off, const char* label, const NameTable& t) {
  return {s, DrdaValue::Named, off, label, 0, &t};
}
constexpr DrdaLine drdaCustom(DrdaStyle s, uint32_t off, const char* label, DrdaCustomFn fn) {
  return {s, DrdaValue::Custom, off, label, 0, nullptr, fn};
}

// The label of one line in its style (the heading styles end the line).
void writeDrdaLabel(Out& out, DrdaStyle style, const char* text);
// Every line of the table, in order, reading the block's bytes.
void printDrdaLines(Out& out, const Bytes& block, std::span<const DrdaLine> lines);

}  // namespace qx5

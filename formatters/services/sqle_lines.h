// Engine-services line style: the database, application, agent, coordinator
// and transaction control blocks print lines of a right-aligned label, " : "
// and the value. Each line is the label text exactly as it prints (the
// blanks that align it, " : " and anything after it), the value in the
// line's form and the line's tail ("\n" unless a line says otherwise). A
// block is described as a table of such lines in print order and printed by
// the one printer below:
//
//   using namespace qx5::sqle;
//   constexpr SqleLine kTranCb[] = {
//       ptr(0x00, "   nextTranCB : ", "Null"),
//       heading("compTranPtr\n"),
//       dec(0x1C, "   barAppCodepage : ", Read::U16),
//       text(0x1E, "   outbound_appl_id : ", 65),
//   };
//   static_assert(sqleLinesFit(kTranCb, kSQLE_TRAN_CB.size));
//   printSqleLines(out, data, kTranCb);
//
// The same file holds the small printers these blocks share: the byte
// block, the hex run, the spin-lock, wait-post and latch texts, the time
// value and the decoding switch. Every read goes through the bounded view.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

// ---- Shared printers ----------------------------------------------------

// Byte block: rows of 16 bytes, "%02x" pairs grouped by two and a column of
// characters (the dispatcher's fallback rows), then one more "\n". Only the
// bytes inside the view print; a count reaching past it ends with the
// outside-record notice.
void printByteBlock(Out& out, const Bytes& bytes, uint32_t count);
// Hex run: each byte as "%02x" in stored order, no separators, then "\n".
void printHexRun(Out& out, const Bytes& bytes, uint32_t count);

// The caption on a line of its own, then the engine's spin-lock text of the
// 4-byte lock word (a 296-byte text), ended by "\n".
void printSpinLockText(Out& out, const Bytes& lock, std::string_view caption);
// "%s\n%s" with the caption and the engine's wait-post text (129 bytes),
// ended by "\n" unless the engine's text ends in one.
void printWaitPostText(Out& out, const Bytes& waitPost, std::string_view caption);
// "%s\nlatch: %s\n" with the caption and the engine's latch text (880 bytes).
void printLatchText(Out& out, const Bytes& latch, std::string_view caption);
// A time value (two int32: seconds, microseconds): "%s\n" with the caption,
// "     Seconds : %d\n", "Microseconds : %d\n\n".
void printTimeValue(Out& out, const Bytes& time, std::string_view caption);

// Decoding switch. The blocks decode only when the switch text is "Y" or
// "y"; the switch of this build is "Y".
inline constexpr const char* kDecodingSwitch = "Y";
bool decodingEnabled(const char* switchText);
// The notice printed instead of a block when the switch says no.
inline constexpr std::string_view kNoDecodingNotice = "  No decoding done.\n  Please use the correct version of QX5FDUMP.\n";
// Copies the build's switch, tests it, and prints the notice when decoding
// is off. True when the block is to be decoded.
bool checkDecodingSwitch(Out& out);
// The same test of a given switch text (tests, and callers with their own).
bool checkDecodingSwitch(Out& out, const char* switchText);

// ---- The line table -----------------------------------------------------

enum class SqleForm : uint8_t {
  Heading,      // the label alone (it carries its own "\n")
  Dec,          // "%d" ("%I64d" for 64-bit reads); signed reads sign-extend
  UDec,         // "%u" ("%I64u" for 64-bit reads)
  AtomicDec,    // "%d" of a 32-bit value read through the engine's atomic fetch
  Hex,          // "%X"
  HexLower,     // "%x"
  Hex0x8,       // "0x%8.8x"
  Hex8,         // "%8.8x"
  HexAlt8,      // "%#8.8x" (0 prints "00000000", 5 prints "0x00000005")
  Hex0x,        // "0x%x"
  Ptr,          // "%p"
  TrueFalse,    // "TRUE" when the whole field is non-zero, else "FALSE"
  Name,         // the value's name, or the table's marker
  HexName,      // "%04hX [%s]": the value, then its name (or marker)
  UDecName,     // "%u [%s]"
  Char,         // the byte itself ("%c", a zero byte included)
  Chars,        // `width` bytes, each as "%c"
  Text,         // an inline text up to its first zero byte, at most `width`
  ByteBlock,    // the label, then a byte block of `width` bytes
  HexRun,       // the label, then a hex run of `width` bytes
  SpinLock,     // the label, then the spin-lock text with the caption
  WaitPost,     // the label, then the wait-post text with the caption
  Latch,        // the label, then the latch text with the caption
  TimeValue,    // the label, then the time value with the caption
  SetMarker,    // "(set)" when the field's first byte is non-zero, else "(empty)"
  Custom,       // the line's own printer writes label and value
};

struct SqleLine;
// A hand-written line: prints everything of its line, tail included.
using SqleCustomFn = void (*)(Out&, const Bytes& block, const SqleLine&);

// An inline text that runs to the record's end.
inline constexpr uint32_t kToRecordEnd = 0xFFFFFFFFu;

struct SqleLine {
  uint32_t off = 0;
  const char* label = "";
  SqleForm form = SqleForm::Heading;
  Read read = Read::U32;
  uint32_t width = 0;                 // Chars, Text, ByteBlock, HexRun, and the engine objects
  const NameTable* names = nullptr;   // Name, HexName, UDecName
  const char* zero = nullptr;         // printed instead of the value when the value is 0
  const char* caption = nullptr;      // SpinLock, WaitPost, Latch, TimeValue
  const char* tail = "\n";            // after the value (or the zero text)
  SqleCustomFn custom = nullptr;
};

// Prints the lines of a table from top to bottom.
void printSqleLines(Out& out, const Bytes& block, std::span<const SqleLine> lines);
// Prints one line.
void printSqleLine(Out& out, const Bytes& block, const SqleLine& line);

// The bytes one line reads from its block (0 for headings).
constexpr uint64_t sqleLineExtent(const SqleLine& l) {
  switch (l.form) {
    case SqleForm::Heading:
      return 0;
    case SqleForm::Char:
      return 1;
    case SqleForm::Chars:
    case SqleForm::ByteBlock:
    case SqleForm::HexRun:
    case SqleForm::SetMarker:
    case SqleForm::SpinLock:
    case SqleForm::WaitPost:
    case SqleForm::Latch:
      return l.width;
    case SqleForm::Text:
      return l.width == kToRecordEnd ? 1 : l.width;
    case SqleForm::TimeValue:
      return 8;
    case SqleForm::Custom:
      return l.width;
    case SqleForm::AtomicDec:
      return 4;
    default:
      return fielddetail::widthOf(l.read);
  }
}
// True when every line of a table reads inside a block of `size` bytes
// (use in a static_assert next to the table).
template <size_t N>
constexpr bool sqleLinesFit(const SqleLine (&lines)[N], uint32_t size) {
  for (const SqleLine& l : lines)
    if (l.form != SqleForm::Heading && static_cast<uint64_t>(l.off) + sqleLineExtent(l) > size) return false;
  return true;
}

// Builders, so that a table reads like the block's own list of lines.
namespace sqle {
constexpr SqleLine heading(const char* text) { return {0, text, SqleForm::Heading, Read::U8}; }
constexpr SqleLine dec(uint32_t off, const char* label, Read r = Read::I32) {
  return {off, label, SqleForm::Dec, r};
}
constexpr SqleLine udec(uint32_t off, const char* label, Read r = Read::U32) {
  return {off, label, SqleForm::UDec, r};
}
constexpr SqleLine dec64(uint32_t off, const char* label) { return {off, label, SqleForm::Dec, Read::I64}; }
constexpr SqleLine udec64(uint32_t off, const char* label) { return {off, label, SqleForm::UDec, Read::U64}; }
constexpr SqleLine atomicDec(uint32_t off, const char* label) {
  return {off, label, SqleForm::AtomicDec, Read::I32};
}
constexpr SqleLine hexUpper(uint32_t off, const char* label, Read r = Read::U32) {
  return {off, label, SqleForm::Hex, r};
}
constexpr SqleLine hexLower(uint32_t off, const char* label, Read r = Read::U32) {
  return {off, label, SqleForm::HexLower, r};
}
constexpr SqleLine hex0x8(uint32_t off, const char* label, Read r = Read::U32) {
  return {off, label, SqleForm::Hex0x8, r};
}
constexpr SqleLine hex8(uint32_t off, const char* label, Read r = Read::U32) {
  return {off, label, SqleForm::Hex8, r};
}
constexpr SqleLine hexAlt8(uint32_t off, const char* label, Read r = Read::U32) {
  return {off, label, SqleForm::HexAlt8, r};
}
constexpr SqleLine hex0x(uint32_t off, const char* label, Read r = Read::U32) {
  return {off, label, SqleForm::Hex0x, r};
}
// A pointer; `zero`, when given, replaces the value when the pointer is 0:
// ptr(0x04, "   sqleAppCB : ", "Null").
constexpr SqleLine ptr(uint32_t off, const char* label, const char* zero = nullptr) {
  SqleLine l{off, label, SqleForm::Ptr, Read::U32};
  l.zero = zero;
  return l;
}
constexpr SqleLine trueFalse(uint32_t off, const char* label, Read r = Read::U32) {
  return {off, label, SqleForm::TrueFalse, r};
}
constexpr SqleLine named(uint32_t off, const char* label, const NameTable& t, Read r = Read::I32) {
  return {off, label, SqleForm::Name, r, 0, &t};
}
constexpr SqleLine hexName(uint32_t off, const char* label, const NameTable& t, Read r = Read::U16) {
  return {off, label, SqleForm::HexName, r, 0, &t};
}
constexpr SqleLine udecName(uint32_t off, const char* label, const NameTable& t, Read r = Read::U8) {
  return {off, label, SqleForm::UDecName, r, 0, &t};
}
constexpr SqleLine charLine(uint32_t off, const char* label) { return {off, label, SqleForm::Char, Read::U8}; }
constexpr SqleLine chars(uint32_t off, const char* label, uint32_t width) {
  return {off, label, SqleForm::Chars, Read::U8, width};
}
constexpr SqleLine text(uint32_t off, const char* label, uint32_t width) {
  return {off, label, SqleForm::Text, Read::U8, width};
}
// The label (which ends in its own "\n" where the block's line does) and a
// byte block; the block's blank line ends it.
constexpr SqleLine byteBlock(uint32_t off, const char* label, uint32_t width) {
  SqleLine l{off, label, SqleForm::ByteBlock, Read::U8, width};
  l.tail = "";
  return l;
}
constexpr SqleLine hexRun(uint32_t off, const char* label, uint32_t width) {
  SqleLine l{off, label, SqleForm::HexRun, Read::U8, width};
  l.tail = "";
  return l;
}
constexpr SqleLine engineObject(SqleForm form, uint32_t off, uint32_t width, const char* caption, const char* label) {
  SqleLine l{off, label, form, Read::U32, width};
  l.caption = caption;
  l.tail = "";
  return l;
}
constexpr SqleLine spinLock(uint32_t off, const char* caption, const char* label = "") {
  return engineObject(SqleForm::SpinLock, off, 4, caption, label);
}
constexpr SqleLine waitPost(uint32_t off, const char* caption, const char* label = "") {
  return engineObject(SqleForm::WaitPost, off, 16, caption, label);
}
constexpr SqleLine latch(uint32_t off, const char* caption, const char* label = "") {
  return engineObject(SqleForm::Latch, off, 16, caption, label);
}
constexpr SqleLine timeValue(uint32_t off, const char* caption, const char* label = "") {
  return engineObject(SqleForm::TimeValue, off, 8, caption, label);
}
constexpr SqleLine setMarker(uint32_t off, const char* label, uint32_t width) {
  return {off, label, SqleForm::SetMarker, Read::U8, width};
}
// A hand-written line reading `width` bytes at off.
constexpr SqleLine custom(uint32_t off, const char* label, uint32_t width, SqleCustomFn fn) {
  SqleLine l{off, label, SqleForm::Custom, Read::U8, width};
  l.custom = fn;
  return l;
}
// The same line, printing `zero` instead of the value when the value is 0:
// orZero(dec(0xE04, "   Inbound application sequence # : ", Read::U16), "(Null)").
constexpr SqleLine orZero(SqleLine l, const char* zero) {
  l.zero = zero;
  return l;
}
// A pointer whose zero value prints "(Null)" after the label.
constexpr SqleLine ptrOrNull(uint32_t off, const char* label) { return orZero(ptr(off, label), "(Null)"); }
// The same line with another tail after the value.
constexpr SqleLine withTail(SqleLine l, const char* tail) {
  l.tail = tail;
  return l;
}

// The same builders under names that do not meet the field builders of
// engn/sqt/fields.h (qx5::ptr, qx5::text, qx5::spinLock, qx5::latch,
// qx5::custom), so that a table written inside namespace qx5 with
// `using namespace sqle;` needs no qualification. Use these there.
constexpr SqleLine pointer(uint32_t off, const char* label, const char* zero = nullptr) {
  return ptr(off, label, zero);
}
constexpr SqleLine inlineText(uint32_t off, const char* label, uint32_t width) { return text(off, label, width); }
constexpr SqleLine spinLockText(uint32_t off, const char* caption, const char* label = "") {
  return spinLock(off, caption, label);
}
constexpr SqleLine latchText(uint32_t off, const char* caption, const char* label = "") {
  return latch(off, caption, label);
}
constexpr SqleLine waitPostText(uint32_t off, const char* caption, const char* label = "") {
  return waitPost(off, caption, label);
}
constexpr SqleLine handWritten(uint32_t off, const char* label, uint32_t width, SqleCustomFn fn) {
  return custom(off, label, width, fn);
}
}  // namespace sqle

}  // namespace qx5

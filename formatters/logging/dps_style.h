// The label-and-value style of the logging and locking formatters.
//
// Every line is a newline, a blank (the file headers leave it out), the
// label right-aligned in the block's column and a blank, then the value:
// "\n %45s %u". There is no header line and no offsets. A block is written
// as a table of such lines in print order and printed by printDpsLines:
//
//   constexpr DpsLine kGdd[] = {
//       dps::hex8(0x00, "flags ="),
//       dps::dec(0x04, "sleepTime ="),
//   };
//   printDpsLines(out, data, DpsStyle{45}, kGdd);
//
// Values are read through the bounded view; a line never reads outside its
// record. Hand-written parts of a block (walks, counted lines) start their
// lines with writeDpsLabel so that every line of the family has one shape.
#pragma once

#include <cstdint>
#include <span>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

namespace engine {
class EngineMemory;
}

// Options the router builds for each record (all zero on the dump path but
// for showAllEntries, which is the -d option for the titles that take it).
// followPointers opens the paths that read through stored pointers; they
// read the engine memory given here, never host memory.
struct DpsFormatOptions {
  int32_t followPointers = 0;  // format the structures that pointer fields point to
  int32_t brief = 0;           // skip large arrays
  int32_t showAllEntries = 0;  // print every slot of a fixed array, not only the used ones
  const engine::EngineMemory* memory = nullptr;
};

// Up to len bytes at an engine address through the options' memory (empty
// without memory, for address 0 or an address memory does not hold).
Bytes dpsEngineBytes(const DpsFormatOptions& o, uint32_t address, uint32_t len);

// How a line starts: "\n %*s" (a blank before the label) or "\n%*s".
enum class DpsLead : uint8_t { Blank, None };

struct DpsStyle {
  int32_t width;
  DpsLead lead = DpsLead::Blank;
};

enum class DpsForm : uint8_t {
  Dec,           // "%d" of the value read (sign-extended for signed reads)
  UDec,          // "%u" ("%I64u" for a 64-bit read)
  Hex8,          // "%8.8X"
  HexX,          // "x%X"
  HexUpper,      // "%X"
  HexLower,      // "%x"
  Hex4,          // "%4.4X" (the same text as "%04X")
  Hex2,          // "%2.2X"
  Hex016,        // "%016I64X"
  Ptr,           // "%p"
  PtrOrNull,     // "%p", or "NULL" when 0
  Char,          // "%c": the byte as it is, NUL too
  TrueFalse,     // "True" when not 0, else "False"
  TrueIfOne,     // "TRUE" when exactly 1, else "FALSE"
  Name,          // the name from the line's table, or the table's marker
  Lsn6,          // 6 bytes as 12 upper-case hex digits in stored order
  Lsn6Grouped,   // "%2.2X%2.2X %2.2X%2.2X %2.2X%2.2X"
  Lsn8,          // 8 bytes as 16 upper-case hex digits in stored order
  Time,          // "%u  %19s GMT": the seconds and their time text cut to 19
  ExtNum,        // "%u", or SQLPG_EXTNUM_UNDEFINE when the word at `aux` is all one bits
  Text,          // "%s" of at most len characters; `alt` when empty
  Const,         // the text `alt`
  ByteHex,       // len bytes as "%02x" each, after the blank
  ByteHexGlued,  // the same, straight after the label
  ByteHexBelow,  // "\n" after the label, then the bytes as "%02x" each
  SpinLatch,     // "(Address %p) " and the engine's spin-lock text
  WaitPost,      // "(Address %p) " and the engine's wait-post text
  Hex016OrText,  // "%016I64X", or `alt` when all one bits
  UDec64OrText,  // "%I64u", or `alt` when all one bits
  Pair,          // "%u, %u" of the words at off and off + 4
  Triple,        // "(%u, %u, %u)" of the words at off, off + 4, off + 8
  AddrArrow,     // "%p --> " with the field's address, then its 4 bytes as "%02x" each
  Custom,        // the line's own printer writes the whole line (or lines)
};

struct DpsLine;
using DpsCustomFn = void (*)(Out& out, const Bytes& data, DpsStyle style, const DpsLine& line);

struct DpsLine {
  uint32_t off;
  const char* label;
  DpsForm form;
  Read read = Read::U32;
  uint32_t len = 0;                   // width of texts and byte runs
  const NameTable* names = nullptr;   // Name lines
  const char* alt = nullptr;          // Const text, empty text, all-ones text
  const char* tail = "";              // written after the value
  uint32_t aux = 0;                   // ExtNum: where the tested word lies
  int32_t width = 0;                  // the line's own column (0: the block's)
  int8_t lead = -1;                   // the line's own start (-1: the block's)
  DpsCustomFn custom = nullptr;       // Custom lines
};

// "\n", the blank of the lead, the label right-aligned in the column.
void writeDpsLabel(Out& out, DpsStyle style, const char* label);
// The label and then " " and the text.
void writeDpsTextLine(Out& out, DpsStyle style, const char* label, std::string_view text);

// Prints one line, or the lines of a table from top to bottom.
void printDpsLine(Out& out, const Bytes& data, DpsStyle style, const DpsLine& line);
void printDpsLines(Out& out, const Bytes& data, DpsStyle style, std::span<const DpsLine> lines);

// Hex texts of byte runs, into buf (NUL-terminated); return the length.
// Upper-case pairs with no blanks ("%2.2X" each), lower-case ("%02x").
int dpsHexUpper(const Bytes& b, uint32_t n, char* buf, size_t size);
int dpsHexLower(const Bytes& b, uint32_t n, char* buf, size_t size);
// 6 bytes as "%2.2X%2.2X %2.2X%2.2X %2.2X%2.2X".
int dpsLsnGrouped(const Bytes& b, char* buf, size_t size);

// True when the bytes hold the whole structure. A null view prints nothing;
// a shorter one (from a caller other than the dispatcher, which refuses
// short records itself) prints the short-record notice and its bytes.
bool dpsHolds(Out& out, const Bytes& data, const Layout& layout);

// The notices of a walk or count inside label lines: the open line is ended
// first, then the one shared wording.
void dpsOutsideRecord(Out& out, const char* what);
void dpsChainStopped(Out& out, const char* what, const char* reason);

// The line writer the router hands to formatters that build their lines in
// a buffer of the caller's: writes the text to the stream the context is.
using DpsTextWriter = void (*)(void* context, const char* text);
void writeDpsText(void* context, const char* text);

// Builders, so that a table reads like the block's own list of lines.
namespace dps {
constexpr DpsLine dec(uint32_t off, const char* l, Read r = Read::I32) { return {off, l, DpsForm::Dec, r}; }
constexpr DpsLine udec(uint32_t off, const char* l, Read r = Read::U32) { return {off, l, DpsForm::UDec, r}; }
constexpr DpsLine udec64(uint32_t off, const char* l) { return {off, l, DpsForm::UDec, Read::U64}; }
constexpr DpsLine hex8(uint32_t off, const char* l) { return {off, l, DpsForm::Hex8}; }
constexpr DpsLine hexX(uint32_t off, const char* l) { return {off, l, DpsForm::HexX}; }
constexpr DpsLine hexUpper(uint32_t off, const char* l, Read r = Read::U32) { return {off, l, DpsForm::HexUpper, r}; }
constexpr DpsLine hexLower(uint32_t off, const char* l) { return {off, l, DpsForm::HexLower}; }
constexpr DpsLine hex4(uint32_t off, const char* l, Read r = Read::U16) { return {off, l, DpsForm::Hex4, r}; }
constexpr DpsLine hex2(uint32_t off, const char* l) { return {off, l, DpsForm::Hex2, Read::U8}; }
constexpr DpsLine hex016(uint32_t off, const char* l) { return {off, l, DpsForm::Hex016, Read::U64}; }
constexpr DpsLine ptr(uint32_t off, const char* l) { return {off, l, DpsForm::Ptr}; }
constexpr DpsLine ptrOrNull(uint32_t off, const char* l) { return {off, l, DpsForm::PtrOrNull}; }
constexpr DpsLine chr(uint32_t off, const char* l) { return {off, l, DpsForm::Char, Read::U8}; }
constexpr DpsLine trueFalse(uint32_t off, const char* l) { return {off, l, DpsForm::TrueFalse}; }
constexpr DpsLine trueIfOne(uint32_t off, const char* l) { return {off, l, DpsForm::TrueIfOne}; }
constexpr DpsLine named(uint32_t off, const char* l, const NameTable& t, Read r = Read::U32) {
  return {off, l, DpsForm::Name, r, 0, &t};
}
constexpr DpsLine lsn6(uint32_t off, const char* l) { return {off, l, DpsForm::Lsn6, Read::U8, 6}; }
constexpr DpsLine lsnGrouped(uint32_t off, const char* l) { return {off, l, DpsForm::Lsn6Grouped, Read::U8, 6}; }
constexpr DpsLine lsn8(uint32_t off, const char* l) { return {off, l, DpsForm::Lsn8, Read::U8, 8}; }
constexpr DpsLine time(uint32_t off, const char* l) { return {off, l, DpsForm::Time}; }
constexpr DpsLine extNum(uint32_t off, const char* l) { return {off, l, DpsForm::ExtNum, Read::U32, 0, nullptr, nullptr, "", off}; }
// An extent number shown as undefined when another word is all one bits.
constexpr DpsLine extNumTestedAt(uint32_t off, const char* l, uint32_t tested) {
  return {off, l, DpsForm::ExtNum, Read::U32, 0, nullptr, nullptr, "", tested};
}
constexpr DpsLine text(uint32_t off, const char* l, uint32_t width, const char* whenEmpty = nullptr) {
  return {off, l, DpsForm::Text, Read::U8, width, nullptr, whenEmpty};
}
constexpr DpsLine constant(const char* l, const char* value) { return {0, l, DpsForm::Const, Read::U8, 0, nullptr, value}; }
constexpr DpsLine byteHex(uint32_t off, const char* l, uint32_t n) { return {off, l, DpsForm::ByteHex, Read::U8, n}; }
constexpr DpsLine byteHexGlued(uint32_t off, const char* l, uint32_t n) {
  return {off, l, DpsForm::ByteHexGlued, Read::U8, n};
}
constexpr DpsLine byteHexBelow(uint32_t off, const char* l, uint32_t n) {
  return {off, l, DpsForm::ByteHexBelow, Read::U8, n};
}
constexpr DpsLine spinLatch(uint32_t off, const char* l) { return {off, l, DpsForm::SpinLatch, Read::U32, 4}; }
constexpr DpsLine waitPost(uint32_t off, const char* l) { return {off, l, DpsForm::WaitPost, Read::U32, 8}; }
constexpr DpsLine hex016Or(uint32_t off, const char* l, const char* allOnes) {
  return {off, l, DpsForm::Hex016OrText, Read::U64, 0, nullptr, allOnes};
}
constexpr DpsLine udec64Or(uint32_t off, const char* l, const char* allOnes) {
  return {off, l, DpsForm::UDec64OrText, Read::U64, 0, nullptr, allOnes};
}
constexpr DpsLine pair(uint32_t off, const char* l) { return {off, l, DpsForm::Pair}; }
constexpr DpsLine triple(uint32_t off, const char* l) { return {off, l, DpsForm::Triple}; }
constexpr DpsLine addrArrow(uint32_t off, const char* l) { return {off, l, DpsForm::AddrArrow, Read::U8, 4}; }
// An irregular line (a counted run, a conditional line) printed by its
// own function, which reads off, len, read and aux as it needs.
constexpr DpsLine custom(uint32_t off, const char* l, DpsCustomFn fn, uint32_t aux = 0, Read r = Read::U32) {
  DpsLine d{off, l, DpsForm::Custom, r};
  d.aux = aux;
  d.custom = fn;
  return d;
}
// The same line with a text after its value, or its own column or start.
constexpr DpsLine withTail(DpsLine d, const char* tail) {
  d.tail = tail;
  return d;
}
constexpr DpsLine withWidth(DpsLine d, int32_t width) {
  d.width = width;
  return d;
}
constexpr DpsLine withLead(DpsLine d, DpsLead lead) {
  d.lead = static_cast<int8_t>(lead);
  return d;
}
}  // namespace dps

}  // namespace qx5

// Report lines: the plain style of the buffer pool, table space and memory
// tuner reports, where each line is the engine's own printf format with at
// most one value read from the record.
//
// A report is a table of lines in print order. Each line keeps its format
// exactly as the engine writes it (labels, blanks, tails and all) and says
// where its value lies and how it is read; the format is checked against
// that value at compile time, so a line whose conversion does not fit its
// value stops the build:
//
//   constexpr ReportLine kLogAtBackup[] = {
//       heading("LOG FILE AT BACKUP\n"),
//       u32(0, "Backup Extent Number        : %u\n"),
//       ...
//   };
//   printReportLines(out, data, kLogAtBackup);
//
// Values are read through the bounded view (a missing byte reads as 0).
#pragma once

#include <cstdint>
#include <span>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fmt.h"
#include "engn/sqt/out.h"

namespace qx5 {

// How a line's value is read and handed to its format.
enum class ReportValue : uint8_t {
  None,       // no value: the format is printed as it stands
  U8,         // uint8, as an integer
  U16,        // uint16
  I16,        // int16
  U32,        // uint32 (also a stored pointer, for "%p")
  I32,        // int32
  U64,        // uint64
  Fetch64,    // uint64 read with the engine's 64-bit atomic fetch
  I64,        // int64
  Low32,      // the low 32 bits of a 64-bit word, as a signed int32
  F32,        // 32-bit float, widened to double
  F64,        // double
  U32AsF64,   // a uint32 shown by a floating conversion: its value as a double
  Text,       // NUL-terminated text of at most len bytes: "%s"
  OneZero,    // uint8: 1 when non-zero, else 0
  TF,         // uint8: the letter 'T' when non-zero, else 'F' ("%c")
  TrueFalse,  // uint8: "true" / "false" ("%s")
  TRUEFALSE,  // uint8: "TRUE" / "FALSE" ("%s")
  SpinLock,   // the engine's spin-lock text of the object at the offset ("%s")
  Latch,      // the engine's latch text ("%s")
  WaitPost,   // the engine's wait-post text ("%s")
  Lsn6,       // the format (a label without conversions), a blank, the six
              // bytes as "%2.2X" each in stored order, then "\n"
  Lsn8,       // the same for eight bytes
  Nested,     // the format (a heading without conversions), then the
              // line's printer on the bytes from the offset on
};

using ReportPrinter = void (*)(Out&, const Bytes&);

namespace reportdetail {
constexpr fmtdetail::ArgSig sigOf(ReportValue v) {
  using fmtdetail::ArgClass;
  switch (v) {
    case ReportValue::U8: case ReportValue::U16: case ReportValue::I16: case ReportValue::I32:
    case ReportValue::Low32: case ReportValue::OneZero: case ReportValue::TF:
      return {ArgClass::Int32, false};
    case ReportValue::U32:
      return {ArgClass::Int32, true};
    case ReportValue::U64: case ReportValue::I64: case ReportValue::Fetch64:
      return {ArgClass::Int64, false};
    case ReportValue::F32: case ReportValue::F64: case ReportValue::U32AsF64:
      return {ArgClass::Dbl, false};
    case ReportValue::Text: case ReportValue::TrueFalse: case ReportValue::TRUEFALSE: case ReportValue::SpinLock:
    case ReportValue::Latch: case ReportValue::WaitPost:
      return {ArgClass::Str, false};
    default:
      return {ArgClass::Bad, false};
  }
}
constexpr bool takesNoArgument(ReportValue v) {
  return v == ReportValue::None || v == ReportValue::Lsn6 || v == ReportValue::Lsn8 || v == ReportValue::Nested;
}
}  // namespace reportdetail

// The engine's format of one line, checked against the line's value.
struct ReportFmt {
  const char* text;
  ReportValue value;
  consteval ReportFmt(const char* f, ReportValue v) : text(f), value(v) {
    const fmtdetail::ArgSig sig[2] = {reportdetail::sigOf(v), {fmtdetail::ArgClass::Bad, false}};
    fmtdetail::checkFormat(text, sig, reportdetail::takesNoArgument(v) ? 0 : 1);
  }
};

struct ReportLine {
  const char* fmt;
  uint32_t off = 0;
  ReportValue value = ReportValue::None;
  uint32_t len = 0;                 // Text: the width; latch texts: the object's bytes
  ReportPrinter nested = nullptr;   // Nested: prints the structure at off
};

// Prints one line / every line of a table, top to bottom.
void printReportLine(Out& out, const Bytes& data, const ReportLine& line);
void printReportLines(Out& out, const Bytes& data, std::span<const ReportLine> lines);

// Texts of the latch objects in the reports, with the engine's buffer sizes
// (880 bytes for spin locks and latches, 129 for wait-posts).
constexpr size_t kLatchTextSize = 880;
constexpr size_t kWaitPostTextSize = 129;

// Builders, so that a table reads like the engine's list of lines
// (`using namespace qx5::report;` where a table is written).
namespace report {
consteval ReportLine line(uint32_t off, const char* f, ReportValue v, uint32_t len = 0) {
  return {ReportFmt(f, v).text, off, v, len, nullptr};
}
consteval ReportLine heading(const char* f) { return line(0, f, ReportValue::None); }
consteval ReportLine u8(uint32_t off, const char* f) { return line(off, f, ReportValue::U8); }
consteval ReportLine u16(uint32_t off, const char* f) { return line(off, f, ReportValue::U16); }
consteval ReportLine i16(uint32_t off, const char* f) { return line(off, f, ReportValue::I16); }
consteval ReportLine u32(uint32_t off, const char* f) { return line(off, f, ReportValue::U32); }
consteval ReportLine i32(uint32_t off, const char* f) { return line(off, f, ReportValue::I32); }
consteval ReportLine u64(uint32_t off, const char* f) { return line(off, f, ReportValue::U64); }
consteval ReportLine i64(uint32_t off, const char* f) { return line(off, f, ReportValue::I64); }
consteval ReportLine fetch64(uint32_t off, const char* f) { return line(off, f, ReportValue::Fetch64); }
consteval ReportLine low32(uint32_t off, const char* f) { return line(off, f, ReportValue::Low32); }
consteval ReportLine f32(uint32_t off, const char* f) { return line(off, f, ReportValue::F32); }
consteval ReportLine f64(uint32_t off, const char* f) { return line(off, f, ReportValue::F64); }
consteval ReportLine u32AsF64(uint32_t off, const char* f) { return line(off, f, ReportValue::U32AsF64); }
consteval ReportLine text(uint32_t off, const char* f, uint32_t width) { return line(off, f, ReportValue::Text, width); }
consteval ReportLine oneZero(uint32_t off, const char* f) { return line(off, f, ReportValue::OneZero); }
consteval ReportLine tf(uint32_t off, const char* f) { return line(off, f, ReportValue::TF); }
consteval ReportLine trueFalse(uint32_t off, const char* f) { return line(off, f, ReportValue::TrueFalse); }
consteval ReportLine upperTrueFalse(uint32_t off, const char* f) { return line(off, f, ReportValue::TRUEFALSE); }
consteval ReportLine spinLock(uint32_t off, const char* f) { return line(off, f, ReportValue::SpinLock, 4); }
consteval ReportLine latch(uint32_t off, const char* f, uint32_t len = 16) {
  return line(off, f, ReportValue::Latch, len);
}
consteval ReportLine waitPost(uint32_t off, const char* f, uint32_t len = 16) {
  return line(off, f, ReportValue::WaitPost, len);
}
consteval ReportLine lsn6(uint32_t off, const char* label) { return line(off, label, ReportValue::Lsn6, 6); }
consteval ReportLine lsn8(uint32_t off, const char* label) { return line(off, label, ReportValue::Lsn8, 8); }
consteval ReportLine nested(uint32_t off, const char* f, ReportPrinter p) {
  ReportLine l = line(off, f, ReportValue::Nested);
  l.nested = p;
  return l;
}
}  // namespace report

}  // namespace qx5

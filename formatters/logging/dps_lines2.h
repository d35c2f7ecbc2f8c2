// Irregular lines of the log file, reader, recovery, log manager and
// application blocks, as custom lines of the logging label style: each
// builder gives a DpsLine that printDpsLines prints with the block's column.
#pragma once

#include <cstdint>

#include "dps_style.h"

namespace qx5 {

// Lines whose value follows " = " after the label ("\n %35s = %d"); the
// form character is 'd', 'u' or 'x'.
void writeDpsEqLine(Out& out, const Bytes& data, DpsStyle style, const DpsLine& line);
// "0x%p" of the word.
void writeDpsPtr0x(Out& out, const Bytes& data, DpsStyle style, const DpsLine& line);
// "0x%8.8X" of the word.
void writeDpsHex8With0x(Out& out, const Bytes& data, DpsStyle style, const DpsLine& line);
// "%8.8X" straight after the label.
void writeDpsHex8Glued(Out& out, const Bytes& data, DpsStyle style, const DpsLine& line);
// "TRUE" when the value is not 0, else "FALSE".
void writeDpsTrueWhenSet(Out& out, const Bytes& data, DpsStyle style, const DpsLine& line);
// "true" when the value is not 0, else "false".
void writeDpsLowerTrue(Out& out, const Bytes& data, DpsStyle style, const DpsLine& line);
// The label as it is, no column: a heading of the block.
void writeDpsRaw(Out& out, const Bytes& data, DpsStyle style, const DpsLine& line);
// len 64-bit values, each as " %I64u".
void writeDpsU64Run(Out& out, const Bytes& data, DpsStyle style, const DpsLine& line);
// "(%I64u ,<16 hex digits>)": a 64-bit offset and the LSN8 after it.
void writeDpsOffsetLsn(Out& out, const Bytes& data, DpsStyle style, const DpsLine& line);

namespace dps {
constexpr DpsLine eq(uint32_t off, const char* l, char form, Read r = Read::U32) {
  return custom(off, l, writeDpsEqLine, static_cast<uint32_t>(form), r);
}
constexpr DpsLine ptr0x(uint32_t off, const char* l) { return custom(off, l, writeDpsPtr0x); }
constexpr DpsLine hex8With0x(uint32_t off, const char* l) { return custom(off, l, writeDpsHex8With0x); }
constexpr DpsLine hex8Glued(uint32_t off, const char* l) { return custom(off, l, writeDpsHex8Glued); }
constexpr DpsLine trueWhenSet(uint32_t off, const char* l, Read r = Read::U32) {
  return custom(off, l, writeDpsTrueWhenSet, 0, r);
}
constexpr DpsLine lowerTrue(uint32_t off, const char* l, Read r = Read::U8) {
  return custom(off, l, writeDpsLowerTrue, 0, r);
}
constexpr DpsLine raw(const char* text) { return custom(0, text, writeDpsRaw); }
constexpr DpsLine u64Run(uint32_t off, const char* l, uint32_t n) {
  DpsLine d = custom(off, l, writeDpsU64Run);
  d.len = n;
  return d;
}
constexpr DpsLine offsetLsn(uint32_t off, const char* l) { return custom(off, l, writeDpsOffsetLsn); }
}  // namespace dps

}  // namespace qx5

/*
 * Writes the log block lines whose layout the standard forms do not cover. printDpsLine calls
 * these functions through the custom pointer of a row and returns straight after, so each one
 * writes its own label and no tail is added.
 */
#include "dps_lines2.h"

namespace qx5 {

void writeDpsEqLine(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  writeDpsLabel(out, style, l.label);
  const int64_t v = readSigned(data, l.off, l.read);
  // The form character travels in aux, where dps::eq stores it. Any character other than 'd' and
  // 'x' prints as unsigned.
  switch (static_cast<char>(l.aux)) {
    case 'd':
      out.printf(" = %d", static_cast<int32_t>(v));
      break;
    case 'x':
      out.printf(" = %x", static_cast<uint32_t>(v));
      break;
    default:
      out.printf(" = %u", static_cast<uint32_t>(v));
      break;
  }
}

void writeDpsPtr0x(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  writeDpsLabel(out, style, l.label);
  out.printf(" 0x%p", data.u32(l.off));
}

void writeDpsHex8With0x(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  writeDpsLabel(out, style, l.label);
  out.printf(" 0x%8.8X", data.u32(l.off));
}

void writeDpsHex8Glued(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  writeDpsLabel(out, style, l.label);
  out.printf("%8.8X", data.u32(l.off));
}

void writeDpsTrueWhenSet(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  writeDpsLabel(out, style, l.label);
  out.write(readUnsigned(data, l.off, l.read) != 0 ? " TRUE" : " FALSE");
}

void writeDpsLowerTrue(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  writeDpsLabel(out, style, l.label);
  out.write(readUnsigned(data, l.off, l.read) != 0 ? " true" : " false");
}

// No line break is added, so the text must bring its own.
void writeDpsRaw(Out& out, const Bytes&, DpsStyle, const DpsLine& l) { out.write(l.label); }

void writeDpsU64Run(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  writeDpsLabel(out, style, l.label);
  // Here len counts values, not bytes: 3 values at offset 16 are read from 16, 24 and 32.
  for (uint32_t i = 0; i < l.len; ++i) out.printf(" %I64u", data.u64(l.off + 8ull * i));
}

void writeDpsOffsetLsn(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  writeDpsLabel(out, style, l.label);
  // The LSN follows the 8 byte offset, and its bytes print in stored order.
  const Bytes lsn = data.sub(l.off + 8ull, 8);
  out.printf(" (%I64u ,%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X)", data.u64(l.off), lsn.u8(0), lsn.u8(1), lsn.u8(2),
             lsn.u8(3), lsn.u8(4), lsn.u8(5), lsn.u8(6), lsn.u8(7));
}

}  // namespace qx5

/*
 * Prints tables of labelled fields for the DRDA control blocks. printDrdaLines takes the rows in
 * order, lets writeDrdaLabel lay out the label, then reads the block at the row's offset in the
 * row's value form. The helpers for flags and named codes end their own line, as the other value
 * forms do.
 */
#include "formatters/drda/drda_lines.h"

#include <string_view>

namespace qx5 {

// Higher bits are ignored: 0x100 prints as false.
void printTrueFalse(Out& out, uint32_t value) { out.write((value & 0xFFu) != 0 ? "(TRUE)\n" : "(FALSE)\n"); }

void writeNameAndCode(Out& out, const NameTable& t, int32_t value) {
  if (const char* name = findName(t, value)) {
    out.printf("%s (%d)\n", name, value);
    return;
  }
  // The marker may hold a %d for the code, so the code is not added here.
  writeCodeName(out, t, value);
  out.put('\n');
}

void writeDrdaLabel(Out& out, DrdaStyle style, const char* text) {
  // Precision cuts as well as pads: S4 shows 50 characters of a 54-character label. F7, F10 and S4
  // put the value at column 56, F10Wide at 59.
  switch (style) {
    case DrdaStyle::Literal: out.write(std::string_view(text)); break;
    case DrdaStyle::H4: out.printf("%s%-50.50s\n", "    ", text); break;
    case DrdaStyle::H4Break: out.printf("\n%s%-50.50s\n", "    ", text); break;
    case DrdaStyle::H7: out.printf("%s%-47.47s\n", "       ", text); break;
    case DrdaStyle::F7: out.printf("%s%-47.47s: ", "       ", text); break;
    case DrdaStyle::F10: out.printf("%s%-44.44s: ", "          ", text); break;
    case DrdaStyle::F10Wide: out.printf("%s%-47.47s: ", "          ", text); break;
    case DrdaStyle::S4: out.printf("%s%-50.50s: ", "    ", text); break;
  }
}

void printDrdaLines(Out& out, const Bytes& b, std::span<const DrdaLine> lines) {
  for (const DrdaLine& l : lines) {
    writeDrdaLabel(out, l.style, l.text);
    const uint32_t o = l.off;
    switch (l.value) {
      case DrdaValue::None: break;
      case DrdaValue::I32: out.printf("%d\n", b.i32(o)); break;
      case DrdaValue::U32: out.printf("%u\n", b.u32(o)); break;
      case DrdaValue::I16: out.printf("%d\n", b.i16(o)); break;
      case DrdaValue::U16: out.printf("%d\n", b.u16(o)); break;
      case DrdaValue::U16Hu: out.printf("%hu\n", b.u16(o)); break;
      case DrdaValue::U8: out.printf("%d\n", b.u8(o)); break;
      case DrdaValue::Ptr: out.printf("%p\n", b.ptr(o)); break;
      case DrdaValue::HexU32: out.printf("%X\n", b.u32(o)); break;
      case DrdaValue::HexU16: out.printf("%X\n", b.u16(o)); break;
      case DrdaValue::AltHex32: out.printf("%#X\n", b.u32(o)); break;
      case DrdaValue::AltHex16: out.printf("%#X\n", b.u16(o)); break;
      case DrdaValue::Long32: out.printf("%ld\n", b.i32(o)); break;
      case DrdaValue::Hex8x: out.printf("%8.8x\n", b.u32(o)); break;
      case DrdaValue::Hex0x08x: out.printf("0x%08x\n", b.u32(o)); break;
      case DrdaValue::Hex08X: out.printf("%08X\n", b.u32(o)); break;
      case DrdaValue::Bool: printTrueFalse(out, b.u8(o)); break;
      case DrdaValue::Text: out.printf("%s\n", b.text(o, l.width)); break;
      case DrdaValue::Named: writeNameAndCode(out, *l.names, b.i32(o)); break;
      // The printer gets the whole block and not the row's offset, and must write the newline
      // itself.
      case DrdaValue::Custom: l.custom(out, b); break;
    }
  }
}

}  // namespace qx5

/*
 * Turns a table of line descriptions into text: each entry names an offset, a read width and a
 * form, and becomes a label, a value and a tail on the output stream. One value is read per entry
 * and held both sign-extended and cut to its width, and the form decides which of the two is
 * printed. Nothing is kept from one line to the next, so the table order alone sets the layout.
 */
#include "label_lines.h"

namespace qx5 {

void printLabelLine(Out& out, const Bytes& data, const LabelLine& l) {
  out.write(l.label);
  const int64_t sv = readSigned(data, l.off, l.read);
  // Strips the sign extension so that unsigned and hex forms show just the bytes read: a 4-byte -1
  // becomes 0xFFFFFFFF. Width 8 is handled apart because shifting a 64-bit value by 64 is
  // undefined.
  const uint64_t uv = static_cast<uint64_t>(sv) & (readWidth(l.read) == 8 ? ~uint64_t{0}
                                                                           : (uint64_t{1} << (8 * readWidth(l.read))) - 1);
  switch (l.form) {
    case LineForm::Heading:
      break;
    case LineForm::Dec:
      if (readWidth(l.read) == 8)
        out.printf("%I64d", sv);
      else
        out.printf("%d", static_cast<int32_t>(sv));
      break;
    case LineForm::UDec:
      out.printf("%u", static_cast<uint32_t>(uv));
      break;
    case LineForm::UDec64:
      out.printf("%I64u", uv);
      break;
    case LineForm::Hex:
      if (readWidth(l.read) == 8)
        out.printf("%I64X", uv);
      else
        out.printf("%X", static_cast<uint32_t>(uv));
      break;
    case LineForm::HexLower:
      out.printf("%x", static_cast<uint32_t>(uv));
      break;
    case LineForm::Hex0x08:
      out.printf("0x%08x", static_cast<uint32_t>(uv));
      break;
    case LineForm::Hex0x016:
      out.printf("0x%016I64x", uv);
      break;
    case LineForm::Hex02:
      out.printf("%02x", static_cast<uint32_t>(uv));
      break;
    case LineForm::Ptr:
      out.printf("%p", static_cast<uint32_t>(uv));
      break;
    case LineForm::Ptr0x:
      out.printf("0x%p", static_cast<uint32_t>(uv));
      break;
    case LineForm::Bit:
      out.write(trueFalse((uv & l.mask) != 0));
      break;
    case LineForm::BitClear:
      out.write(trueFalse((uv & l.mask) == 0));
      break;
    case LineForm::Name:
      // An entry without a name table still prints its label and tail, with nothing between them.
      if (l.names) writeCodeName(out, *l.names, sv);
      break;
    case LineForm::NameDec:
      if (l.names) writeCodeName(out, *l.names, sv);
      out.printf(" (%d)", static_cast<int32_t>(sv));
      break;
    case LineForm::NameHex:
      if (l.names) writeCodeName(out, *l.names, sv);
      out.printf(" (%02x)", static_cast<uint32_t>(uv));
      break;
    case LineForm::Char:
      out.put(static_cast<char>(data.u8(l.off)));
      break;
    case LineForm::Bytes2:
      out.printf("%02x%02x", data.u8(l.off), data.u8(l.off + 1));
      break;
  }
  out.write(l.tail);
}

void printLabelLines(Out& out, const Bytes& data, std::span<const LabelLine> lines) {
  for (const LabelLine& l : lines) printLabelLine(out, data, l);
}

}  // namespace qx5

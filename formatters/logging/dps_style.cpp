/*
 * Prints the fields of logging blocks from tables of rows, each giving a label, an offset, a read
 * width and a form. printDpsLines takes the rows in order, and printDpsLine settles the style,
 * writes the label and then the value by its form. A line starts with its line break rather than
 * ending with one, so whatever is printed next must open its own line. The remaining functions
 * fetch engine memory, build hex texts and report records that are short, out of reach or in a
 * broken chain.
 */
#include "dps_style.h"

#include "engn/sqt/bounds.h"
#include "platform/engine.h"

namespace qx5 {

// Without a memory reader, or for address 0, the result is empty Bytes and no read is tried.
Bytes dpsEngineBytes(const DpsFormatOptions& o, uint32_t address, uint32_t len) {
  if (o.memory == nullptr || address == 0) return {};
  return o.memory->read(address, len);
}

namespace {

constexpr char kUpper[] = "0123456789ABCDEF";
constexpr char kLower[] = "0123456789abcdef";

int hexRun(const Bytes& b, uint32_t n, const char* digits, char* buf, size_t size) {
  if (size == 0) return 0;
  uint32_t k = 0;
  // Stops while two digits and the closing NUL still fit. A buffer of 8 takes 3 bytes, giving 6
  // digits and the NUL; the rest of the run is dropped and the returned length tells how much was
  // written.
  for (; k < n && 2 * static_cast<size_t>(k) + 2 < size; ++k) {
    const uint8_t v = b.u8(k);
    buf[2 * k] = digits[v >> 4];
    buf[2 * k + 1] = digits[v & 0xF];
  }
  buf[2 * k] = '\0';
  return static_cast<int>(2 * k);
}

uint64_t allOnes(Read r) {
  const uint32_t w = readWidth(r);
  // The full width has its own case because shifting a 64-bit value by 64 is undefined. A width of
  // 2 gives 0xFFFF.
  return w == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * w)) - 1;
}

// Runs of up to 128 bytes print as hex in one piece.
void writeHexRun(Out& out, const Bytes& b, uint32_t n, const char* digits) {
  // Two digits for each of 128 bytes plus the NUL, so hexRun never cuts a chunk short. A run of
  // 200 bytes goes out as 128 and then 72.
  char buf[2 * 128 + 1];
  uint32_t done = 0;
  while (done < n) {
    const uint32_t chunk = n - done < 128 ? n - done : 128;
    const int len = hexRun(b.from(done), chunk, digits, buf, sizeof buf);
    out.write(buf, static_cast<size_t>(len));
    done += chunk;
  }
}

}  // namespace

int dpsHexUpper(const Bytes& b, uint32_t n, char* buf, size_t size) { return hexRun(b, n, kUpper, buf, size); }
int dpsHexLower(const Bytes& b, uint32_t n, char* buf, size_t size) { return hexRun(b, n, kLower, buf, size); }

int dpsLsnGrouped(const Bytes& b, char* buf, size_t size) {
  return snfmt(buf, size, "%2.2X%2.2X %2.2X%2.2X %2.2X%2.2X", b.u8(0), b.u8(1), b.u8(2), b.u8(3), b.u8(4), b.u8(5));
}

void writeDpsLabel(Out& out, DpsStyle style, const char* label) {
  // The label is right-aligned to the width, and a longer one is printed whole and pushes the
  // value to the right.
  if (style.lead == DpsLead::Blank)
    out.printf("\n %*s", style.width, label);
  else
    out.printf("\n%*s", style.width, label);
}

void writeDpsTextLine(Out& out, DpsStyle style, const char* label, std::string_view text) {
  writeDpsLabel(out, style, label);
  out.put(' ');
  out.write(text);
}

void printDpsLine(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  // A width of 0 or a negative lead keeps the block's style. The style is a copy, so an override
  // ends with its row.
  if (l.width != 0) style.width = l.width;
  if (l.lead >= 0) style.lead = static_cast<DpsLead>(l.lead);
  if (l.form == DpsForm::Custom) {
    if (l.custom) l.custom(out, data, style, l);
    return;
  }
  writeDpsLabel(out, style, l.label);
  // The glued form wants its digits right after the label, and the form below starts a new line,
  // so neither gets the space.
  if (l.form != DpsForm::ByteHexGlued && l.form != DpsForm::ByteHexBelow) out.put(' ');

  const int64_t sv = readSigned(data, l.off, l.read);
  // Masks off the sign bits above the field's width. A value of -1 from a two byte field becomes
  // 65535, not 4294967295.
  const uint64_t uv = static_cast<uint64_t>(sv) & allOnes(l.read);
  const bool wide = readWidth(l.read) == 8;
  // Must stay at least as large as the 296 bytes that the SpinLatch form passes as its room.
  char buf[320];
  switch (l.form) {
    case DpsForm::Dec:
      if (wide)
        out.printf("%I64d", sv);
      else
        out.printf("%d", static_cast<int32_t>(sv));
      break;
    case DpsForm::UDec:
      if (wide)
        out.printf("%I64u", uv);
      else
        out.printf("%u", static_cast<uint32_t>(uv));
      break;
    case DpsForm::Hex8:
      out.printf("%8.8X", static_cast<uint32_t>(uv));
      break;
    case DpsForm::HexX:
      out.printf("x%X", static_cast<uint32_t>(uv));
      break;
    case DpsForm::HexUpper:
      out.printf("%X", static_cast<uint32_t>(uv));
      break;
    case DpsForm::HexLower:
      out.printf("%x", static_cast<uint32_t>(uv));
      break;
    case DpsForm::Hex4:
      out.printf("%4.4X", static_cast<uint32_t>(uv));
      break;
    case DpsForm::Hex2:
      out.printf("%2.2X", static_cast<uint32_t>(uv));
      break;
    case DpsForm::Hex016:
      out.printf("%016I64X", uv);
      break;
    case DpsForm::Ptr:
      out.printf("%p", static_cast<uint32_t>(uv));
      break;
    case DpsForm::PtrOrNull:
      if (uv == 0)
        out.write("NULL");
      else
        out.printf("%p", static_cast<uint32_t>(uv));
      break;
    case DpsForm::Char:
      out.put(static_cast<char>(uv));
      break;
    case DpsForm::TrueFalse:
      out.write(uv != 0 ? "True" : "False");
      break;
    case DpsForm::TrueIfOne:
      out.write(uv == 1 ? "TRUE" : "FALSE");
      break;
    case DpsForm::Name:
      if (l.names) writeCodeName(out, *l.names, sv);
      break;
    case DpsForm::Lsn6:
    case DpsForm::Lsn8:
      writeHexRun(out, data.sub(l.off, l.len), l.len, kUpper);
      break;
    case DpsForm::Lsn6Grouped:
      out.write(buf, static_cast<size_t>(dpsLsnGrouped(data.sub(l.off, 6), buf, sizeof buf)));
      break;
    case DpsForm::Time: {
      engine::sqlzLongTimeToISO(static_cast<uint32_t>(uv), buf, sizeof buf);
      out.printf("%u  %19.19s GMT", static_cast<uint32_t>(uv), static_cast<const char*>(buf));
      break;
    }
    case DpsForm::ExtNum:
      // For this form aux is the offset of a second word, and all ones there replaces the number
      // with the undefined text.
      if (data.u32(l.aux) == 0xFFFFFFFFu)
        out.write("SQLPG_EXTNUM_UNDEFINE");
      else
        out.printf("%u", static_cast<uint32_t>(uv));
      break;
    case DpsForm::Text: {
      const std::string_view t = data.text(l.off, l.len);
      // Without an alternative text an empty field leaves only the label.
      if (t.empty() && l.alt != nullptr)
        out.write(l.alt);
      else
        out.write(t);
      break;
    }
    case DpsForm::Const:
      if (l.alt) out.write(l.alt);
      break;
    case DpsForm::ByteHex:
    case DpsForm::ByteHexGlued:
      writeHexRun(out, data.sub(l.off, l.len), l.len, kLower);
      break;
    case DpsForm::ByteHexBelow:
      out.put('\n');
      writeHexRun(out, data.sub(l.off, l.len), l.len, kLower);
      break;
    case DpsForm::SpinLatch:
    case DpsForm::WaitPost: {
      // The engine's texts of these objects fit buffers of 296 and 129 bytes.
      const size_t room = l.form == DpsForm::SpinLatch ? 296 : 129;
      if (l.form == DpsForm::SpinLatch)
        engine::spinLockToString(data.sub(l.off, l.len), buf, room);
      else
        engine::waitPostToString(data.sub(l.off, l.len), buf, room);
      out.printf("(Address %p) %s", data.addr(l.off), static_cast<const char*>(buf));
      break;
    }
    case DpsForm::Hex016OrText:
      // Only an eight byte read can match, since a narrower value has been masked to its width.
      if (uv == ~uint64_t{0} && l.alt)
        out.write(l.alt);
      else
        out.printf("%016I64X", uv);
      break;
    case DpsForm::UDec64OrText:
      if (uv == ~uint64_t{0} && l.alt)
        out.write(l.alt);
      else
        out.printf("%I64u", uv);
      break;
    case DpsForm::Pair:
      out.printf("%u, %u", data.u32(l.off), data.u32(l.off + 4ull));
      break;
    case DpsForm::Triple:
      out.printf("(%u, %u, %u)", data.u32(l.off), data.u32(l.off + 4ull), data.u32(l.off + 8ull));
      break;
    case DpsForm::AddrArrow:
      out.printf("%p --> ", data.addr(l.off));
      writeHexRun(out, data.sub(l.off, l.len), l.len, kLower);
      break;
    case DpsForm::Custom:
      break;
  }
  out.write(l.tail);
}

void printDpsLines(Out& out, const Bytes& data, DpsStyle style, std::span<const DpsLine> lines) {
  for (const DpsLine& l : lines) printDpsLine(out, data, style, l);
}

bool dpsHolds(Out& out, const Bytes& data, const Layout& layout) {
  // False tells the caller to stop. Null data gives it silently, while a record that is too short
  // is reported first.
  if (data.data() == nullptr) return false;
  if (data.size() >= layout.size) return true;
  out.put('\n');
  writeShortRecord(out, data, layout.size);
  return false;
}

void dpsOutsideRecord(Out& out, const char* what) {
  out.put('\n');
  writeOutsideRecord(out, nullptr, what);
}

void dpsChainStopped(Out& out, const char* what, const char* reason) {
  out.put('\n');
  writeChainStopped(out, nullptr, what, reason);
}

void writeDpsText(void* context, const char* text) {
  // The context is the Out to write to. Going through %s keeps percent signs in the text from
  // being taken as formats.
  if (context != nullptr && text != nullptr) static_cast<Out*>(context)->printf("%s", text);
}

}  // namespace qx5

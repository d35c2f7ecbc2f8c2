/*
 * Turns a table of line descriptions into the printed text of a control block. printSqleLines
 * walks the table in order, and printSqleLine writes one entry: the label, the value read at its
 * offset in the chosen form, then the tail. Forms that show more than a plain value hand over to
 * the byte block, hex run, engine text and time printers, which end their own lines. The decoding
 * switch is a separate test that the line printers do not consult. No state is kept from one line
 * to the next.
 */
#include "formatters/services/sqle_lines.h"

#include <cstring>

#include "engn/sqt/bounds.h"
#include "engn/sqt/hexrows.h"
#include "platform/engine.h"

namespace qx5 {

namespace {

// Sizes of the text buffers the engine's toString methods are handed.
constexpr size_t kSpinLockTextSize = 296;
constexpr size_t kWaitPostTextSize = 129;
constexpr size_t kLatchTextSize = 880;

// The engine's text up to its NUL, never past its buffer.
std::string_view engineText(const char* buf, size_t size) { return std::string_view(buf, strnlen(buf, size)); }

// An engine text line ends in "\n": the texts of this build have none, and
// without it the next label would join the line.
void endLine(Out& out, std::string_view text) {
  if (text.empty() || text.back() != '\n') out.put('\n');
}

}  // namespace

void printByteBlock(Out& out, const Bytes& bytes, uint32_t count) {
  writeFallbackRows(out, bytes.sub(0, count));
  if (!bytes.has(0, count)) writeOutsideRecord(out, nullptr, "byte block");
}

void printHexRun(Out& out, const Bytes& bytes, uint32_t count) {
  static const char kDigits[] = "0123456789abcdef";
  const Bytes b = bytes.sub(0, count);
  // Two digits for each byte plus the newline: the bytes 0a ff 10 need 7 characters. The size is
  // widened first so that doubling it cannot wrap in 32 bits.
  char* w = out.reserve(2 * static_cast<size_t>(b.size()) + 1);
  for (uint32_t k = 0; k < b.size(); ++k) {
    *w++ = kDigits[b.data()[k] >> 4];
    *w++ = kDigits[b.data()[k] & 15];
  }
  *w++ = '\n';
  out.commit(w);
  if (!bytes.has(0, count)) writeOutsideRecord(out, nullptr, "hex run");
}

void printSpinLockText(Out& out, const Bytes& lock, std::string_view caption) {
  char buf[kSpinLockTextSize];
  // An engine call that writes nothing then leaves an empty text, not uninitialised stack bytes
  // for engineText to scan.
  buf[0] = '\0';
  engine::spinLockToString(lock.sub(0, 4), buf, sizeof buf);
  const std::string_view text = engineText(buf, sizeof buf);
  out.printf("%s\n%s", caption, text);
  endLine(out, text);
}

void printWaitPostText(Out& out, const Bytes& waitPost, std::string_view caption) {
  char buf[kWaitPostTextSize];
  buf[0] = '\0';
  engine::waitPostToString(waitPost.sub(0, 16), buf, sizeof buf);
  const std::string_view text = engineText(buf, sizeof buf);
  out.printf("%s\n%s", caption, text);
  endLine(out, text);
}

void printLatchText(Out& out, const Bytes& latch, std::string_view caption) {
  char buf[kLatchTextSize];
  buf[0] = '\0';
  engine::slatchCas32ToString(latch.sub(0, 16), buf, sizeof buf);
  // The newline belongs to the format, so unlike the two printers above this one adds it whatever
  // the engine's text ends in.
  out.printf("%s\nlatch: %s\n", caption, engineText(buf, sizeof buf));
}

void printTimeValue(Out& out, const Bytes& time, std::string_view caption) {
  out.printf("%s\n", caption);
  out.printf("     Seconds : %d\n", time.i32(0));
  out.printf("Microseconds : %d\n\n", time.i32(4));
}

bool decodingEnabled(const char* switchText) {
  if (switchText == nullptr) return false;
  // The second character is read only after the first has matched, so an empty text is not read
  // past its NUL. "Y" passes, "Yes" does not.
  return (switchText[0] == 'Y' || switchText[0] == 'y') && switchText[1] == '\0';
}

bool checkDecodingSwitch(Out& out, const char* switchText) {
  // The switch is copied before it is tested; two characters and the NUL
  // are enough to tell "Y" from anything longer.
  char local[3] = {};
  // At most two characters go in, so the last byte of local stays NUL: "YES" becomes "YE" and
  // fails, while "Y" stays whole.
  if (switchText != nullptr) std::memcpy(local, switchText, strnlen(switchText, 2));
  if (switchText != nullptr && decodingEnabled(local)) return true;
  out.write(kNoDecodingNotice);
  return false;
}

bool checkDecodingSwitch(Out& out) { return checkDecodingSwitch(out, kDecodingSwitch); }

void printSqleLine(Out& out, const Bytes& b, const SqleLine& l) {
  // A custom line returns before the label and the tail are written, so its function has to write
  // both; without a function the line prints nothing.
  if (l.form == SqleForm::Custom) {
    if (l.custom) l.custom(out, b, l);
    return;
  }
  out.write(std::string_view(l.label));
  if (l.form == SqleForm::Heading) return;

  const bool wide = readWidth(l.read) == 8;
  const int64_t sv = readSigned(b, l.off, l.read);
  const uint64_t uv = readUnsigned(b, l.off, l.read);
  // Tested before the form is chosen, so the replacement works for every form that gets this far.
  // It looks at the value read through l.read, which for lines built with Read::U8, such as text,
  // is just the first byte.
  if (l.zero != nullptr && uv == 0) {
    out.write(std::string_view(l.zero));
    out.write(std::string_view(l.tail));
    return;
  }
  const uint32_t u32v = static_cast<uint32_t>(uv);
  switch (l.form) {
    case SqleForm::Heading:
    case SqleForm::Custom:
      break;
    case SqleForm::Dec:
      if (wide)
        out.printf("%I64d", sv);
      else
        out.printf("%d", static_cast<int32_t>(sv));
      break;
    case SqleForm::UDec:
      if (wide)
        out.printf("%I64u", uv);
      else
        out.printf("%u", u32v);
      break;
    case SqleForm::AtomicDec:
      // Adding 0 fetches the word and leaves it unchanged. The value read earlier serves only the
      // zero test for this form.
      out.printf("%d", static_cast<int32_t>(engine::ossWin32FetchAndAdd32Internal(b.sub(l.off, 4), 0)));
      break;
    case SqleForm::Hex:
      if (wide)
        out.printf("%I64X", uv);
      else
        out.printf("%X", u32v);
      break;
    case SqleForm::HexLower:
      out.printf("%x", u32v);
      break;
    case SqleForm::Hex0x8:
      out.printf("0x%8.8x", u32v);
      break;
    case SqleForm::Hex8:
      out.printf("%8.8x", u32v);
      break;
    case SqleForm::HexAlt8:
      out.printf("%#8.8x", u32v);
      break;
    case SqleForm::Hex0x:
      out.printf("0x%x", u32v);
      break;
    case SqleForm::Ptr:
      out.printf("%p", u32v);
      break;
    case SqleForm::TrueFalse:
      out.write(std::string_view(uv != 0 ? "TRUE" : "FALSE"));
      break;
    case SqleForm::Name:
      if (l.names) writeCodeName(out, *l.names, sv);
      break;
    case SqleForm::HexName:
      out.printf("%04hX [", u32v);
      if (l.names) writeCodeName(out, *l.names, sv);
      out.put(']');
      break;
    case SqleForm::UDecName:
      out.printf("%u [", u32v);
      if (l.names) writeCodeName(out, *l.names, sv);
      out.put(']');
      break;
    case SqleForm::Char:
      out.put(static_cast<char>(b.u8(l.off)));
      break;
    case SqleForm::Chars:
      out.write(b.chars(l.off, l.width));
      break;
    case SqleForm::Text:
      out.write(b.text(l.off, l.width == kToRecordEnd ? b.size() : l.width));
      break;
    case SqleForm::ByteBlock:
      printByteBlock(out, b.from(l.off), l.width);
      break;
    case SqleForm::HexRun:
      printHexRun(out, b.from(l.off), l.width);
      break;
    case SqleForm::SpinLock:
      // A string_view must not be built from a null pointer, so a missing caption becomes an empty
      // one and prints as a blank line.
      printSpinLockText(out, b.sub(l.off, l.width), l.caption ? l.caption : "");
      break;
    case SqleForm::WaitPost:
      printWaitPostText(out, b.sub(l.off, l.width), l.caption ? l.caption : "");
      break;
    case SqleForm::Latch:
      printLatchText(out, b.sub(l.off, l.width), l.caption ? l.caption : "");
      break;
    case SqleForm::TimeValue:
      printTimeValue(out, b.sub(l.off, 8), l.caption ? l.caption : "");
      break;
    case SqleForm::SetMarker:
      // The field's bytes never reach the output: only whether it is set.
      out.write(std::string_view(b.u8(l.off) != 0 ? "(set)" : "(empty)"));
      break;
  }
  // Empty for lines built by byteBlock, hexRun and engineObject, whose printers have already
  // written the newline.
  out.write(std::string_view(l.tail));
}

void printSqleLines(Out& out, const Bytes& block, std::span<const SqleLine> lines) {
  for (const SqleLine& l : lines) printSqleLine(out, block, l);
}

}  // namespace qx5

/*
 * Turns small engine values into short texts in a caller's buffer. Hex, true/false and object
 * texts are assembled in a local array large enough for their longest form, then pass through
 * copyText, which cuts them to the buffer. Fixed messages and the invalid-type text go through
 * snfmt and clampLen instead. Spin lock and latch texts are written by the engine and measured
 * afterwards. The two in-place helpers take no buffer size and rely on the text's NUL.
 */
#include "valuetext.h"

#include <cctype>
#include <cstring>

#include "digits.h"
#include "fmt.h"
#include "platform/engine.h"

namespace qx5 {

namespace {
// Turns the full length of a text into the length that fits beside the NUL: 14 characters with
// size 8 give 7, and size 0 gives 0.
int clampLen(int n, size_t size) {
  if (size == 0) return 0;
  return n < static_cast<int>(size) ? n : static_cast<int>(size) - 1;
}
}  // namespace

namespace {
// Copies a text of n characters into the caller's buffer as snfmt would
// (cut to size - 1, NUL-terminated); returns the length written.
int copyText(const char* text, int n, char* buf, size_t size) {
  const int len = clampLen(n, size);
  // With size 0 there is no room even for the NUL, so buf must not be touched.
  if (size == 0) return 0;
  std::memcpy(buf, text, static_cast<size_t>(len));
  buf[len] = '\0';
  return len;
}
// "%2.2X%2.2X %2.2X%2.2X ..." of n bytes in stored order: two upper-case
// digits a byte, a blank after every second byte but the last.
int hexPairs(const Bytes& b, unsigned n, char* buf, size_t size) {
  static constexpr char kUpper[] = "0123456789ABCDEF";
  // The callers pass n of 6 or 8; eight bytes need 16 digits and 3 blanks, 19 characters.
  char text[3 * 8];
  char* p = text;
  for (unsigned k = 0; k < n; ++k) {
    // The blank goes in front of bytes 2, 4 and 6, so none trails the last pair.
    if (k != 0 && k % 2 == 0) *p++ = ' ';
    const uint8_t v = b.u8(k);
    *p++ = kUpper[v >> 4];
    *p++ = kUpper[v & 0xF];
  }
  return copyText(text, static_cast<int>(p - text), buf, size);
}
}  // namespace

int formatLsn(const Bytes& b, char* buf, size_t size) { return hexPairs(b, 6, buf, size); }

int formatTid(const Bytes& b, char* buf, size_t size) { return formatLsn(b, buf, size); }

int formatLsn8(const Bytes& b, char* buf, size_t size) { return hexPairs(b, 8, buf, size); }

// "TRUE (%x)" / "FALSE (%x)".
int formatBoolHex(int32_t value, char* buf, size_t size) {
  // Nonzero counts as true, negatives included: -1 gives "TRUE (ffffffff)", 15 characters, the
  // longest form.
  char text[24];
  char* p = text;
  if (value != 0) {
    std::memcpy(p, "TRUE (", 6);
    p += 6;
  } else {
    std::memcpy(p, "FALSE (", 7);
    p += 7;
  }
  p = digits::hexLower(p, static_cast<uint32_t>(value));
  *p++ = ')';
  return copyText(text, static_cast<int>(p - text), buf, size);
}

int formatObjType(uint8_t type, char* buf, size_t size) {
  static const char* const kKinds[16] = {"DAT", "INX", "LF ", "LB ", "LBA", "BMP", "XDA", nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "PCP", nullptr};
  // The low four bits pick the kind and the high bits add suffixes, so 0x51 gives "INX-RORG-EMP".
  // Bit 0x20 adds no text.
  const char* kind = kKinds[type & 0x0F];
  // The message shows the whole byte, not just the kind bits: 0x17 gives "INVALID TYPE: 0x17".
  if (kind == nullptr) return clampLen(snfmt(buf, size, "INVALID TYPE: 0x%X", type), size);
  // The kind and its suffixes ("%s%s%s%s").
  char text[24];
  char* p = text;
  // Kinds are blank-padded to three characters, which this fixed-length copy depends on.
  std::memcpy(p, kind, 3);
  p += 3;
  if (type & 0x10) {
    std::memcpy(p, "-RORG", 5);
    p += 5;
  }
  if (type & 0x40) {
    std::memcpy(p, "-EMP", 4);
    p += 4;
  }
  if (type & 0x80) {
    std::memcpy(p, "-TMP", 4);
    p += 4;
  }
  return copyText(text, static_cast<int>(p - text), buf, size);
}

// "{%d;%d;%s} Par={%d;%d}", built directly: object identifiers stand in
// every object descriptor.
int formatObjId(const Bytes& b, char* buf, size_t size) {
  char type[32];
  // The type byte at offset 8 follows four 16-bit numbers but prints between the second and third.
  const int typeLen = formatObjType(b.u8(8), type);
  char text[80];
  char* p = text;
  *p++ = '{';
  p = digits::udec(p, b.u16(0));
  *p++ = ';';
  p = digits::udec(p, b.u16(2));
  *p++ = ';';
  std::memcpy(p, type, static_cast<size_t>(typeLen));
  p += typeLen;
  std::memcpy(p, "} Par={", 7);
  p += 7;
  p = digits::udec(p, b.u16(4));
  *p++ = ';';
  p = digits::udec(p, b.u16(6));
  *p++ = '}';
  return copyText(text, static_cast<int>(p - text), buf, size);
}

int formatSpinLock(const Bytes& word, char* buf, size_t size) {
  if (size == 0) return 0;
  engine::spinLockToString(word, buf, size);
  // The length is counted in the buffer and cannot exceed size, even if no NUL were found.
  return static_cast<int>(strnlen(buf, size));
}

int formatSlatchCas32(const Bytes& word, char* buf, size_t size) {
  if (size == 0) return 0;
  engine::slatchCas32ToString(word, buf, size);
  return static_cast<int>(strnlen(buf, size));
}

int writeUnixOnly(uint32_t, char* buf, size_t size) { return clampLen(snfmt(buf, size, "UNIX ONLY"), size); }

int writeNotSupported(uint32_t, uint32_t, char* buf, size_t size) {
  return clampLen(snfmt(buf, size, "NOT SUPPORTED!"), size);
}

int upperCaseInPlace(char* text) {
  int n = 0;
  // The cast keeps characters above 0x7F from reaching toupper as negative values, for which its
  // behaviour is undefined.
  for (; text[n] != '\0'; ++n) text[n] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[n])));
  return n;
}

// Returns the length before padding: "AB" with width 5 gains three blanks and returns 2. The array
// needs width + 1 characters; a text already that wide stays as it is.
int padWithBlanks(char* text, int width) {
  int n = static_cast<int>(std::strlen(text));
  if (n < width) {
    std::memset(text + n, ' ', static_cast<size_t>(width - n));
    text[width] = '\0';
  }
  return n;
}

}  // namespace qx5

#include "valuetext.h"

#include <cctype>
#include <cstring>

#include "fmt.h"
#include "platform/engine.h"

namespace qx5 {

namespace {
int clampLen(int n, size_t size) {
  if (size == 0) return 0;
  return n < static_cast<int>(size) ? n : static_cast<int>(size) - 1;
}
}  // namespace

int formatLsn(const Bytes& b, char* buf, size_t size) {
  return clampLen(snfmt(buf, size, "%2.2X%2.2X %2.2X%2.2X %2.2X%2.2X", b.u8(0), b.u8(1), b.u8(2), b.u8(3), b.u8(4),
                        b.u8(5)),
                  size);
}

int formatTid(const Bytes& b, char* buf, size_t size) { return formatLsn(b, buf, size); }

int formatLsn8(const Bytes& b, char* buf, size_t size) {
  return clampLen(snfmt(buf, size, "%2.2X%2.2X %2.2X%2.2X %2.2X%2.2X %2.2X%2.2X", b.u8(0), b.u8(1), b.u8(2),
                        b.u8(3), b.u8(4), b.u8(5), b.u8(6), b.u8(7)),
                  size);
}

int formatBoolHex(int32_t value, char* buf, size_t size) {
  if (value != 0) return clampLen(snfmt(buf, size, "TRUE (%x)", value), size);
  return clampLen(snfmt(buf, size, "FALSE (%x)", value), size);
}

int formatObjType(uint8_t type, char* buf, size_t size) {
  static const char* const kKinds[16] = {"DAT", "INX", "LF ", "LB ", "LBA", "BMP", "XDA", nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "PCP", nullptr};
  const char* kind = kKinds[type & 0x0F];
  if (kind == nullptr) return clampLen(snfmt(buf, size, "INVALID TYPE: 0x%X", type), size);
  return clampLen(snfmt(buf, size, "%s%s%s%s", kind, (type & 0x10) ? "-RORG" : "", (type & 0x40) ? "-EMP" : "",
                        (type & 0x80) ? "-TMP" : ""),
                  size);
}

int formatObjId(const Bytes& b, char* buf, size_t size) {
  char type[32];
  formatObjType(b.u8(8), type);
  return clampLen(snfmt(buf, size, "{%d;%d;%s} Par={%d;%d}", b.u16(0), b.u16(2), type, b.u16(4), b.u16(6)), size);
}

int formatSpinLock(const Bytes& word, char* buf, size_t size) {
  if (size == 0) return 0;
  engine::spinLockToString(word, buf, size);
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
  for (; text[n] != '\0'; ++n) text[n] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[n])));
  return n;
}

int padWithBlanks(char* text, int width) {
  int n = static_cast<int>(std::strlen(text));
  if (n < width) {
    std::memset(text + n, ' ', static_cast<size_t>(width - n));
    text[width] = '\0';
  }
  return n;
}

}  // namespace qx5

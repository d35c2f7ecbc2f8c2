// Digits written straight into an output buffer, for the hot field-line
// paths. Each writes exactly what the named printf conversion writes and
// returns the position after the text; the caller has reserved room
// (kMaxDigits bytes are always enough for one number).
#pragma once

#include <cstdint>
#include <cstring>

namespace qx5::digits {

constexpr size_t kMaxDigits = 24;

// "%u" / "%I64u".
inline char* udec(char* p, uint64_t v) {
  unsigned n = 1;
  for (uint64_t t = v; t >= 10; t /= 10) ++n;
  char* e = p + n;
  do {
    *--e = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  return p + n;
}

// "%d" / "%I64d".
inline char* dec(char* p, int64_t v) {
  if (v < 0) {
    *p++ = '-';
    return udec(p, ~static_cast<uint64_t>(v) + 1);
  }
  return udec(p, static_cast<uint64_t>(v));
}

// "%X" with at least minDigits digits ("%04X", "%08X", "%016I64X"), upper
// case.
inline char* hex(char* p, uint64_t v, unsigned minDigits) {
  static constexpr char kUpper[] = "0123456789ABCDEF";
  unsigned n = 1;
  while (n < 16 && (v >> (4 * n)) != 0) ++n;
  if (n < minDigits) n = minDigits;
  for (unsigned k = n; k > 0; --k) {
    p[k - 1] = kUpper[v & 0xF];
    v >>= 4;
  }
  return p + n;
}

// "%x": lower case, no leading zeros.
inline char* hexLower(char* p, uint64_t v) {
  static constexpr char kLower[] = "0123456789abcdef";
  unsigned n = 1;
  while (n < 16 && (v >> (4 * n)) != 0) ++n;
  for (unsigned k = n; k > 0; --k) {
    p[k - 1] = kLower[v & 0xF];
    v >>= 4;
  }
  return p + n;
}

}  // namespace qx5::digits

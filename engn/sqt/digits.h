// Digits written straight into an output buffer, for the hot field-line
// paths. Each writes exactly what the named printf conversion writes and
// returns the position after the text; the caller has reserved room
// (kMaxDigits bytes are always enough for one number).
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace qx5::digits {

constexpr size_t kMaxDigits = 24;

// The two digits of 0 to 99, in order.
inline constexpr char kDecimalPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The number of decimal digits of v (1 for 0).
inline unsigned decimalDigits(uint64_t v) {
  unsigned n = 1;
  for (;;) {
    if (v < 10) return n;
    if (v < 100) return n + 1;
    if (v < 1000) return n + 2;
    if (v < 10000) return n + 3;
    v /= 10000;
    n += 4;
  }
}

// "%u" / "%I64u": the digits are written from the last, two at a time.
inline char* udec(char* p, uint64_t v) {
  const unsigned n = decimalDigits(v);
  char* e = p + n;
  while (v >= 100) {
    e -= 2;
    std::memcpy(e, kDecimalPairs + 2 * (v % 100), 2);
    v /= 100;
  }
  if (v >= 10) {
    std::memcpy(e - 2, kDecimalPairs + 2 * v, 2);
  } else {
    e[-1] = static_cast<char>('0' + v);
  }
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

// The number of hexadecimal digits of v (1 for 0).
inline unsigned hexDigits(uint64_t v) { return v == 0 ? 1 : static_cast<unsigned>(std::bit_width(v) + 3) / 4; }

// The two upper-case hexadecimal digits of each byte value, in order.
inline constexpr struct HexPairs {
  char text[512];
  constexpr HexPairs() : text() {
    constexpr char kUpper[] = "0123456789ABCDEF";
    for (int b = 0; b < 256; ++b) {
      text[2 * b] = kUpper[b >> 4];
      text[2 * b + 1] = kUpper[b & 0xF];
    }
  }
} kHexPairs;

// Exactly the four digits of v (at most 0xFFFF), and exactly the eight of v
// (at most 0xFFFFFFFF).
inline char* hex4(char* p, uint64_t v) {
  std::memcpy(p, kHexPairs.text + 2 * ((v >> 8) & 0xFF), 2);
  std::memcpy(p + 2, kHexPairs.text + 2 * (v & 0xFF), 2);
  return p + 4;
}
inline char* hex8(char* p, uint64_t v) { return hex4(hex4(p, v >> 16), v & 0xFFFF); }

// "%X" with at least minDigits digits ("%04X", "%08X", "%016I64X"), upper
// case: the digits are written from the last, two at a time. The usual
// widths of offsets and words take a shorter way.
inline char* hex(char* p, uint64_t v, unsigned minDigits) {
  if (minDigits == 4 && v <= 0xFFFF) return hex4(p, v);
  if (minDigits == 8 && v <= 0xFFFFFFFF) return hex8(p, v);
  unsigned n = hexDigits(v);
  if (n < minDigits) n = minDigits;
  unsigned k = n;
  for (; k >= 2; k -= 2) {
    std::memcpy(p + k - 2, kHexPairs.text + 2 * (v & 0xFF), 2);
    v >>= 8;
  }
  if (k != 0) p[0] = kHexPairs.text[2 * (v & 0xF) + 1];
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

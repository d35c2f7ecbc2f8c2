// Expected-text helpers of the page tests: the starred hex rows of layout C
// (one or two offset columns, or none), the page head's field lines and a
// page builder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "expected_text.h"

namespace qx5test {

// One layout C row of up to 16 bytes: the prefix "  %-3.3X       *" (one
// offset), "  %-3.3X  %-3.3X  *" (two) or "*" (none), the bytes in pairs of
// four digits and a blank (a last single byte as two digits and a blank),
// the last character replaced by "*", then "%-55.55s *%-18.18s" (or
// "%-43.43s *%-18.18s" without offsets) with the text column (letters and
// digits as they are, others ".") and its closing "*".
inline std::string rowC(int pos, int pos2, const std::vector<uint8_t>& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  char prefix[40];
  if (pos < 0)
    std::snprintf(prefix, sizeof prefix, "*");
  else if (pos2 < 0)
    std::snprintf(prefix, sizeof prefix, "  %-3.3X       *", static_cast<unsigned>(pos));
  else
    std::snprintf(prefix, sizeof prefix, "  %-3.3X  %-3.3X  *", static_cast<unsigned>(pos), static_cast<unsigned>(pos2));
  std::string hex = prefix, text;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    hex += kHex[bytes[i] >> 4];
    hex += kHex[bytes[i] & 15];
    if (i + 1 < bytes.size()) {
      hex += kHex[bytes[i + 1] >> 4];
      hex += kHex[bytes[i + 1] & 15];
    }
    hex += ' ';
  }
  hex.back() = '*';
  for (uint8_t b : bytes) {
    const bool alnum = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9');
    text += alnum ? static_cast<char>(b) : '.';
  }
  text += '*';
  char line[200];
  if (pos < 0)
    std::snprintf(line, sizeof line, "%-43.43s *%-18.18s\n", hex.c_str(), text.c_str());
  else
    std::snprintf(line, sizeof line, "%-55.55s *%-18.18s\n", hex.c_str(), text.c_str());
  return line;
}

// The rows of n bytes from off of v with one offset column counting from 0.
inline std::string rowsC1(const std::vector<uint8_t>& v, size_t off, size_t n) {
  std::string s;
  for (size_t at = 0; at < n; at += 16) {
    const size_t k = n - at < 16 ? n - at : 16;
    s += rowC(static_cast<int>(at), -1, std::vector<uint8_t>(v.begin() + static_cast<long>(off + at),
                                                             v.begin() + static_cast<long>(off + at + k)));
  }
  return s;
}

// A page of `size` bytes whose head says a 4096-byte page with its data
// area at 48 (or begoff/datlen as given).
inline Data pageOf(size_t size, uint8_t objectType, uint32_t objectPage, uint16_t revnum = 0x0100,
                   uint16_t begoff = 48, uint16_t datlen = 4048) {
  Data d(size);
  d.u16(0, begoff).u16(2, datlen).u16(8, revnum).u8(22, objectType).u32(28, objectPage);
  return d;
}

}  // namespace qx5test

// Expected-text builders for the field-per-line style, written from its line
// formats, so that a test's expected text reads like the structure it prints:
//   structure header  "\n%s%s: Address:%p, Size:x%X, Size:%u\n"
//   field line        "%sx%04X\t%-30s" and its value
//   the 0X variant    "%s0X%03X\t%-30s" and its value
//   flag line         "%s\t  - %s\n"
//   name line         "%s\t - %s\n" (the flag-lines value form)
//   layout D row      the indent (at most 26 blanks), 55 columns, "\n"
// plus the small byte helpers the tests build their records with.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/bytes.h"

namespace qx5test {

// The blanks of one nesting level (indent width 3).
inline std::string indent(int level) { return std::string(static_cast<size_t>(level) * 3, ' '); }

// "%s%s: Address:%p, Size:x%X, Size:%u\n" without the blank line ahead of it.
inline std::string headerLine(int level, const std::string& name, uint32_t addr, uint32_t size) {
  char b[300];
  std::snprintf(b, sizeof b, "%s%s: Address:%08X, Size:x%X, Size:%u\n", indent(level).c_str(), name.c_str(), addr, size,
                size);
  return b;
}
// The structure header: "\n" and the header line.
inline std::string header(int level, const std::string& name, uint32_t addr, uint32_t size) {
  return "\n" + headerLine(level, name, addr, size);
}

// "%sx%04X\t%-30s": a field line without its value (a nested structure's
// header follows it directly).
inline std::string label(int level, uint32_t off, const std::string& name) {
  char b[300];
  std::snprintf(b, sizeof b, "%sx%04X\t%-30s", indent(level).c_str(), off, name.c_str());
  return b;
}
// A field line with its value.
inline std::string field(int level, uint32_t off, const std::string& name, const std::string& value) {
  return label(level, off, name) + value + "\n";
}

// The "%s0X%03X\t%-30s" variant.
inline std::string label0X(int level, uint32_t off, const std::string& name) {
  char b[300];
  std::snprintf(b, sizeof b, "%s0X%03X\t%-30s", indent(level).c_str(), off, name.c_str());
  return b;
}
inline std::string field0X(int level, uint32_t off, const std::string& name, const std::string& value) {
  return label0X(level, off, name) + value + "\n";
}

// "%s\t  - %s\n": one line per set flag with a name.
inline std::string flagLine(int level, const std::string& name) { return indent(level) + "\t  - " + name + "\n"; }
// "%s\t - %s\n": one line per name of the flag-lines value form.
inline std::string nameLine(int level, const std::string& name) { return indent(level) + "\t - " + name + "\n"; }

// One layout D row: the indent (at most 26 blanks), 55 columns with byte i's
// digits at 2i + i/4 and its character at 39 + i, then "\n".
inline std::string rowD(int level, const std::vector<uint8_t>& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string cols(55, ' ');
  for (size_t i = 0; i < bytes.size(); ++i) {
    cols[2 * i + i / 4] = kHex[bytes[i] >> 4];
    cols[2 * i + i / 4 + 1] = kHex[bytes[i] & 0xF];
    cols[39 + i] = (bytes[i] >= 32 && bytes[i] <= 126) ? static_cast<char>(bytes[i]) : '.';
  }
  const int blanks = level * 3 < 26 ? level * 3 : 26;
  return std::string(static_cast<size_t>(blanks), ' ') + cols + "\n";
}

// Layout A rows, 16 bytes a row: each column "%02x" or two blanks for a
// missing byte, a blank after every second column, three blanks, then each
// byte as its character (32 to 126) or ".", a blank for a missing byte, and
// "\n". No closing blank line; no rows at all for no bytes.
inline std::string rowsA(const std::vector<uint8_t>& bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (size_t at = 0; at < bytes.size(); at += 16) {
    std::string hex, text;
    for (size_t col = 0; col < 16; ++col) {
      const bool present = at + col < bytes.size();
      const uint8_t b = present ? bytes[at + col] : 0;
      hex += present ? std::string{kHex[b >> 4], kHex[b & 15]} : std::string("  ");
      if (col % 2 == 1) hex += ' ';
      text += !present ? ' ' : (b >= 32 && b <= 126) ? static_cast<char>(b) : '.';
    }
    out += hex + "   " + text + "\n";
  }
  return out;
}

// "*** what: the rest lies outside the record ***\n".
inline std::string outsideNotice(const std::string& what) {
  return "*** " + what + ": the rest lies outside the record ***\n";
}

// ---- bytes ----------------------------------------------------------------

// The record bytes as the formatters get them, at dump-file offset base.
inline qx5::Bytes view(const std::vector<uint8_t>& v, uint32_t base = 0) {
  return qx5::Bytes(v.data(), static_cast<uint32_t>(v.size()), base);
}
// n bytes counting up from first.
inline std::vector<uint8_t> seq(uint8_t first, size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t k = 0; k < n; ++k) v[k] = static_cast<uint8_t>(first + k);
  return v;
}
// n bytes of d from off.
inline std::vector<uint8_t> slice(const Data& d, size_t off, size_t n) {
  return std::vector<uint8_t>(d.vec().begin() + static_cast<long>(off), d.vec().begin() + static_cast<long>(off + n));
}

}  // namespace qx5test

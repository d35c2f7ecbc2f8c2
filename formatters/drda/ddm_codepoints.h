// The DDM code points that the engine's DRDA traffic can hold: short name,
// description and the kind that says how an object's value is shown.
#pragma once

#include <cstdint>
#include <span>

namespace qx5 {

// How the data-stream decoder shows the value of an object.
enum CodePointKind : int32_t {
  kKindHex = 1,        // hex dump of the value
  kKindInteger = 2,    // big-endian integer
  kKindBoolean = 3,    // 0xF1 / 0xF0
  kKindString = 4,     // character string, ASCII and EBCDIC
  kKindCodePoints = 5, // list of 2-byte code points, each named
  kKindCollection = 6, // further DDM objects
  kKindDssType = 7,    // hex dump (the three DSS type names)
  kKindByCodePoint = 8,// decoded by a rule of its own code point
  kKindBinaryRows = 9, // hex rows under "DATA: "
};

struct CodePointEntry {
  int32_t codePoint;  // only the low 16 bits are compared
  int32_t kind;
  const char* description;  // short name, " - " and the long name (or the short name alone)
  const char* name;         // short name, at most 32 characters
};

// The whole table: row 0 is the unknown entry, then ascending code points.
std::span<const CodePointEntry> codePointTable();

// The first row whose code point's low 16 bits equal cp; row 0 (code point
// 0, "UNKNOWN") when no row does.
const CodePointEntry& findCodePointEntry(uint16_t cp);

}  // namespace qx5

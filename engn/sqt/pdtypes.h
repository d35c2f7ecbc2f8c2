// "PDTYPE#" titles: decoding the PD type id into readable text and handing
// the record to the engine's PD formatter.
//
// The title is "PDTYPE#" and a 32-bit type id, optionally followed by "#"
// and the id of the engine function that dumped the data, and by "#" and a
// probe number. The numbers are in C notation ("0x" hexadecimal, a leading
// 0 octal, otherwise decimal).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bytes.h"
#include "out.h"

namespace qx5 {

constexpr size_t kPdTitleSize = 257;
constexpr uint32_t kPdBufferSize = 1048576;

// The numbers of a PD title; parts that are missing are 0.
struct PdTitle {
  uint32_t typeId = 0;
  uint32_t functionId = 0;
  int32_t probe = 0;
};
// Reads the numbers that follow "PDTYPE#" (the title may hold the prefix or
// start right after it).
PdTitle parsePdTitle(std::string_view title);

// The parts of a type id.
constexpr uint32_t pdProductId(uint32_t id) { return id >> 27; }
constexpr uint32_t pdComponentId(uint32_t id) { return (id >> 19) & 0xFF; }
constexpr uint32_t pdTypeIndex(uint32_t id) { return id & 0xFFFF; }

// The type name of an id: "PD_TYPE_DEFAULT" for an id the tables do not
// know, "" for a known slot that has no type.
const char* pdTypeName(uint32_t typeId);

// Decodes a title that begins with "PDTYPE#" into "PDTYPE: ..." text
// (at most 255 characters and a NUL).
void decodePdTitle(std::string_view title, char (&decoded)[kPdTitleSize]);

// The engine call that formats PD data into a text buffer.
using PdFormatFunction = int32_t (*)(uint32_t typeId, uint32_t length, const Bytes& data, char* buffer,
                                     uint32_t size, int32_t flags, const char* prefix, const char* suffix);

// Formats a PD record (its title as the record holds it) through the
// engine and ends it with "\r\n".
void formatPdRecord(Out& out, const Bytes& data, std::string_view title);
// The same through a given formatting call (tests).
void formatPdRecordWith(Out& out, const Bytes& data, std::string_view title, PdFormatFunction format);

}  // namespace qx5

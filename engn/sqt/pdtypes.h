// "PDTYPE#" titles: decoding the PD type id into readable text and handing
// the record to the engine's PD formatter.
#pragma once

#include <cstddef>
#include <string_view>

#include "bytes.h"
#include "out.h"

namespace qx5 {

constexpr size_t kPdTitleSize = 257;

// Decodes a title that begins with "PDTYPE#" into "PDTYPE: ..." text
// (at most 255 characters and a NUL).
void decodePdTitle(std::string_view title, char (&decoded)[kPdTitleSize]);

// Formats a decoded PD record through the engine and ends it with "\r\n".
void formatPdRecord(Out& out, const Bytes& data, const char* decoded);

}  // namespace qx5

// Hex dump rows: 16 bytes a row, hexadecimal digits and a text column.
//
//  A  writeLayoutARows / writeFallbackRows: the dispatcher's fallback rows.
//  B  writeOffsetRows: an "Offset" heading and rows "%04X:  ... >text<".
//  C  hexDumpLine, hexDumpBlock, writeOffsetHexDump: starred rows.
//  D  printHexRows, buildHexAsciiLine: indented 55-column rows.
#pragma once

#include <cstdint>

#include "bytes.h"
#include "format_context.h"
#include "out.h"

namespace qx5 {

// Layout A rows of the bytes, without the closing blank line.
void writeLayoutARows(Out& out, const Bytes& data);
// Layout A rows followed by one "\n".
void writeFallbackRows(Out& out, const Bytes& data);

// Layout B.
void writeOffsetRows(Out& out, const Bytes& data);

// Layout C.
int hexDumpLine(Out& out, const Bytes& data, int32_t len, int32_t pos, int32_t pos2);
int hexDumpBlock(Out& out, const FormatContext* ctx, const Bytes& data, int32_t len);
int writeOffsetHexDump(Out& out, const FormatContext& ctx, const Bytes& data, int32_t count, bool offsets);

// Layout D.
int printHexRows(Out& out, const FormatContext* ctx, const Bytes& data, int32_t length);
// Fills dest with 55 blanks and a NUL and places up to 16 bytes as layout D
// does; returns the number of bytes placed. dest holds at least 56 bytes.
int buildHexAsciiLine(char* dest, const Bytes& data, int32_t length);
// Appends "\n" to a NUL-terminated text; returns the new length.
int appendNewline(char* text);

}  // namespace qx5

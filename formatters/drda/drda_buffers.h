// The engine's DRDA send and receive buffers: the bytes cut into pieces DSS
// by DSS, each piece named by its DSS type and first code point and dumped
// as rows of hex, ASCII and EBCDIC. The same walk and dump also write into
// a trace text (the communication trace family).
#pragma once

#include <cstdint>
#include <string_view>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5 {

// "**** SEND BUFFERS ****" and "**** RECEIVE BUFFER ****".
int32_t formatDrdaBufferRecord(Out& out, Bytes data);

// One piece under the caller's caption (not padded): count bytes of data,
// at most the bytes data holds.
void writeAsciiEbcdicDump(Out& out, std::string_view caption, Bytes data, uint32_t count);

// Communication trace text. Each writes to `text` (a memory stream, or any
// stream).
//  The DSS pieces of count bytes of data, each through appendAsciiEbcdicDump.
void appendDssPieces(Out& text, uint32_t count, Bytes data);
//  One piece in the trace layout under its caption (padded to 45).
void appendAsciiEbcdicDump(Out& text, Bytes piece, std::string_view caption);
//  The SQLCA as one tab-indented line per field.
void appendSqlcaText(Out& text, Bytes sqlca);
//  The trace entries 1177 (send buffer), 1178 (receive buffer), 1179
//  (SQLCA) and 1180-1182 (communication errors); returns the length for
//  those and 0 (writing nothing) for any other type.
constexpr int32_t kTraceSendBuffer = 1177;
constexpr int32_t kTraceReceiveBuffer = 1178;
constexpr int32_t kTraceSqlca = 1179;
constexpr int32_t kTraceSendError = 1180;
constexpr int32_t kTraceReceiveError = 1181;
constexpr int32_t kTraceInitError = 1182;
constexpr uint32_t kCommErrorBlockSize = 289;
int32_t formatDrdaCommTrace(int32_t type, uint32_t length, Bytes data, Out& text);

}  // namespace qx5

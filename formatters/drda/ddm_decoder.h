// The DDM data-stream decoder: the bytes of a send or receive buffer cut
// into DSSs, each DSS header decoded, then every DDM object inside it,
// collections recursively, each named from the code-point table and its
// value shown by its kind. It writes the trace text of the engine's
// communication trace into a stream (a memory stream in the trace path).
#pragma once

#include <cstdint>
#include <string_view>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5 {

// What lives between two calls: the bytes of a DSS header that the end of
// one buffer cut off, completed from the start of the next buffer.
struct DdmDecoderState {
  static constexpr uint32_t kHeaderSize = 6;
  uint8_t carry[kHeaderSize] = {};
  uint32_t carryCount = 0;
  // Bytes of the last DSS that continue beyond its buffer (kept for the
  // reader of the state; the decoder does not use them).
  uint64_t continuingBeyond = 0;
  void reset() { *this = DdmDecoderState(); }
};

// Trace data types of the buffers without the role byte in front.
constexpr int32_t kStreamSend = 177;
constexpr int32_t kStreamReceive = 178;

// The trace entry: at level 1, types 1177 and 1178 get the communication
// trace text and then the DSS decoding of the same data, other types
// nothing, and the length is returned; at any other level types 1177 to
// 1182 get the communication trace text alone (its result is returned)
// and other types nothing (0).
int32_t formatDrdaTraceData(DdmDecoderState& state, int32_t type, uint32_t length, Bytes data, Out& text,
                            int32_t level);
// The DSS decoding alone of length bytes of data (1177/1178: after the
// role byte; 177/178: no role byte); returns the length.
int32_t formatDssStream(DdmDecoderState& state, uint32_t length, int32_t type, Bytes data, Out& text);
// One DSS at pos of the stream; returns the bytes it takes (at least 1).
uint64_t formatDss(DdmDecoderState& state, int32_t type, std::string_view role, const Bytes& stream, uint64_t pos,
                   Out& text);
// One object at the start of room (the bytes its container has left);
// returns the bytes it takes, at least 1 and at most room's size.
uint32_t formatDdmObject(Out& text, const Bytes& room, uint32_t indent, uint32_t depth = 0);
// Collections nest at most this deep; deeper objects are shown as bytes.
constexpr uint32_t kDdmMaxDepth = 32;

// Values. Each writes its own indentation first.
void appendDdmHexDump(Out& text, uint32_t indent, const Bytes& value);
void decodeDdmInteger(Out& text, uint32_t indent, const Bytes& value);
void decodeDdmBoolean(Out& text, uint32_t indent, const Bytes& value);
void decodeDdmString(Out& text, uint32_t indent, const Bytes& value);
void decodeDdmCodePointList(Out& text, uint32_t indent, const Bytes& value);
void decodeDdmBinaryRows(Out& text, uint32_t indent, const Bytes& value);
// The objects inside a collection's value, each one level deeper.
void decodeDdmCollection(Out& text, uint32_t indent, const Bytes& value, uint32_t depth);

// Lines: the indentation, and a composed text that fills the line up to
// 70 characters after the indentation and goes on in lines of at most 70
// characters, each after the indentation, ended by "\n".
void writeDdmIndent(Out& text, uint32_t indent);
void writeDdmWrapped(Out& text, uint32_t indent, std::string_view composed);

}  // namespace qx5

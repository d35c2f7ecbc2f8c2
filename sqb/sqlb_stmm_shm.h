// The memory tuner's shared memory area: a 4,096-byte segment with a
// walled header and a stream of typed elements (benefit, database and
// instance names, node number, expiry time). Its formatter dumps the whole
// segment in hex and characters, prints the header, then walks and checks
// the element stream.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_STMM_SHARED_MEM_AREA_PD(Out& out, Bytes data);
void printStmmSharedMemHeader(Out& out, const Bytes& segment);
// Byte rows of the bytes: 16 a row as hex with a blank after every fourth,
// then the row's raw characters; then an empty line.
void printStmmBinaryDump(Out& out, uint32_t length, const Bytes& bytes);
// Walks a stream given by its head (at most kStmmStreamLimit bytes from
// the head on) and reports the first corruption it meets.
void parseStmmBenefitStream(Out& out, const Bytes& stream);

inline constexpr Layout kSTMM_SHARED_MEM_AREA_PD{"STMM_SHARED_MEM_AREA_PD", 4096};
inline constexpr uint32_t kStmmStreamOffset = 512;
inline constexpr uint32_t kStmmStreamLimit = 4096 - kStmmStreamOffset;  // 3,584

}  // namespace qx5

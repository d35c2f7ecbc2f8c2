// The logging router: the one entry point of the logging and locking
// formatters for the dispatcher's logging titles. It builds the options of
// the record, finds the title in its own table, calls the formatter (once,
// or once per element of the array titles) and ends the record's text with
// a newline.
#pragma once

#include <cstdint>
#include <span>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t formatSqlpRecord(Out& out, Bytes data, const char* title, int32_t detail);

// The titles whose branch of the router is still a stand-in (it prints the
// record's bytes as fallback rows), in the router's order. Their rows of the
// title table stay pending until their formatters are written.
std::span<const char* const> pendingSqlpBranches();

// Transaction array geometry: chunks of 128 slots of 3,072 bytes, then the
// 128 transaction ids and the 128 first LSOs of the chunk's slots.
constexpr uint32_t kTranChunkSize = 0x60800;
constexpr uint32_t kTranSlotsPerChunk = 128;
constexpr uint32_t kTranSlotSize = 3072;
constexpr uint32_t kTranTidArrayOffset = 0x60000;
constexpr uint32_t kTranFirstLsoArrayOffset = 0x60400;

}  // namespace qx5

// The database log control block, with the blocks it holds inline and,
// when following pointers, the blocks it points to.
#pragma once

#include <cstdint>

#include "dps_style.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

inline constexpr Layout kSQLP_DBCB{"SQLP_DBCB", 0xCA0C};
inline constexpr Layout kLfrDbcb{"lfrDbcb", 0x24};
inline constexpr Layout kLfrOpenFile{"lfrOpenFileTable", 0x28};

void fmtDps_SQLP_DBCB(Out& out, Bytes data, const DpsFormatOptions& options);
// The log file reader's queue status (the block at the DBCB's 0x7F70).
void fmtDps_lfrQueueStatus(Out& out, Bytes block, const DpsFormatOptions& options);
// The engine's text of a job (the job at an engine address).
void fmtDps_jobMonitor(Out& out, uint32_t job);

// Offsets of the DBCB that the stand-alone formatter reads too.
namespace dbcb {
constexpr uint32_t kLfh = 0x0000;
constexpr uint32_t kTempLfh = 0x3000;
constexpr uint32_t kMfh = 0x6000;
constexpr uint32_t kAppendCb = 0x7000;
constexpr uint32_t kLfcb = 0x7B00;
constexpr uint32_t kBsuDbcb = 0x7B5C;
constexpr uint32_t kFlag1 = 0x7CB4;
constexpr uint32_t kLogBufSz = 0x7DCC;
constexpr uint32_t kBufferArray = 0x7DD4;
constexpr uint32_t kFcbs = 0x7FFC;
constexpr uint32_t kFcbCount = 258;
constexpr uint32_t kLogTsMsgQ = 0x7F28;
constexpr uint32_t kLogTsFilesInfo = 0x7F2C;
constexpr uint32_t kTranChunks = 0x84A4;
constexpr uint32_t kTranChunkSlots = 1280;
constexpr uint32_t kTranMinTid = 0x7708;
constexpr uint32_t kTranMaxTid = 0x770C;
constexpr uint32_t kUsableTranEntries = 0x98BC;
constexpr uint32_t kLogFileCount = 0x25C;
constexpr uint32_t kLogFileNumbers = 0x260;
constexpr uint32_t kNextLsnLow = 0x232;
}  // namespace dbcb

}  // namespace qx5

// The log manager control block and, when following pointers, its archive
// array chain, its two vendor library blocks and its recovery list block.
#pragma once

#include "dps_style.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

inline constexpr Layout kSQLPG_LOGMGR_CB{"SQLPG_LOGMGR_CB", 0x55C};
inline constexpr Layout kArchArrayElement{"ArchArray", 12};
// The fixed part; the log file name follows at 0x324 up to its NUL.
inline constexpr Layout kArchiveVendorCb{"VendorCB", 0x324};
constexpr uint32_t kVendorLogFileNameMax = 4095;
inline constexpr Layout kRecoveryListCb{"pRecoveryListCB", 0x3A};

void fmtDps_SQLPG_LOGMGR_CB(Out& out, Bytes data, const DpsFormatOptions& options);
// The block's bytes as engine memory holds them (the fixed part and what
// follows of the log file name, at most 4,095 characters).
void fmtDps_archiveVendorCb(Out& out, Bytes block);
void fmtDps_recoveryList(Out& out, Bytes block, const DpsFormatOptions& options);

}  // namespace qx5

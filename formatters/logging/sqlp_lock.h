// Lock manager blocks in the logging label style: the lock information of
// a request, the lock request block, the lock control block, the global
// deadlock detector and a transaction's lock information.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

inline constexpr Layout kSQLP_LOCK_INFO{"SQLP_LOCK_INFO", 0x38};
inline constexpr Layout kSQLP_LRB{"SQLP_LRB", 0x30};
// The fixed part: the resource-set slots follow from 0x190 as the record holds them.
inline constexpr Layout kSQLP_LCB{"SQLP_LCB", 0x180};
inline constexpr Layout kSQLP_GDD_CB{"SQLP_GDD_CB", 0x688};
inline constexpr Layout kSQLP_LTRN{"SQLP_LTRN", 0x5D8};

void fmtDps_SQLP_LOCK_INFO(Out& out, Bytes data);
void fmtDps_SQLP_LRB(Out& out, Bytes data);
void fmtDps_SQLP_LCB(Out& out, Bytes data);
void fmtDps_SQLP_GDD_CB(Out& out, Bytes data);
void fmtDps_SQLP_LTRN(Out& out, Bytes data);

// Mode texts of a lock request block ("NON" or "..." for mode 0, then
// ".IS" to ".NW"; "Invalid mode (0x%X)" above 12), into a 40-byte buffer.
int lrbModeText(uint32_t mode, bool conversion, char* buf, size_t size);

}  // namespace qx5

// Log file control block, the log extent header and the pair of them.
#pragma once

#include "dps_style.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

inline constexpr Layout kSQLP_LFCB{"SQLP_LFCB", 0x34};
inline constexpr Layout kSQLPG_XHDR{"SQLPG_XHDR", 0x52};
// The control block, then the extent header at 0x34.
inline constexpr Layout kSQLP_LECB{"SQLP_LECB", kSQLP_LFCB.size + kSQLPG_XHDR.size};

void fmtDps_SQLP_LFCB(Out& out, Bytes data);
void fmtDps_SQLP_LECB(Out& out, Bytes data);
// The extent header builds each line in the caller's buffer (at least 300
// characters) and hands it to the writer with the caller's context.
void fmtDps_SQLPG_XHDR(void* context, Bytes data, char* lineBuffer, DpsTextWriter write);
constexpr uint32_t kDpsLineBufferSize = 300;

}  // namespace qx5

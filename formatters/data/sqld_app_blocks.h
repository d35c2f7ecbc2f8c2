// Per-transaction, per-agent and per-application blocks of the data
// manager: the transaction block with its cache of closed scans, the agent
// block, the application block with its table cache (a chain of lists of up
// to 16 cached tables), and the long-field lock block. All of them print in
// the "0X%03X" field-line style.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

// Entries a table cache list holds, and the bound of a walk of its chain of
// lists (followPointers only).
constexpr uint32_t kTableCacheEntries = 16;
constexpr uint32_t kMaxTableCacheLists = 256;

int32_t fmt_SQLD_TRAN_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_CLOSECACHE_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_AGENT_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_APP_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_TABLE_CACHE_LIST(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_TABLE_CACHE(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_LFD_LOCK(Out& out, FormatContext& ctx, Bytes data);

// Name texts of the processing mode and the table lock intent; each returns
// the length of the text written into buf (NUL-terminated, cut to size).
int fmtEnum_procMode(int32_t mode, char* buf, size_t size);
int fmtEnum_tableLockIntent(uint16_t intent, char* buf, size_t size);
template <size_t N> int fmtEnum_procMode(int32_t m, char (&buf)[N]) { return fmtEnum_procMode(m, buf, N); }
template <size_t N> int fmtEnum_tableLockIntent(uint16_t i, char (&buf)[N]) {
  return fmtEnum_tableLockIntent(i, buf, N);
}

inline constexpr Layout kSQLD_TRAN_CB{"SQLD_TRAN_CB", 92, fmt_SQLD_TRAN_CB};
inline constexpr Layout kSQLD_CLOSECACHE_CB{"SQLD_CLOSECACHE_CB", 68, fmt_SQLD_CLOSECACHE_CB};
inline constexpr Layout kSQLD_AGENT_CB{"SQLD_AGENT_CB", 264, fmt_SQLD_AGENT_CB};
inline constexpr Layout kSQLD_APP_CB{"SQLD_APP_CB", 656, fmt_SQLD_APP_CB};
inline constexpr Layout kSQLD_TABLE_CACHE_LIST{"SQLD_TABLE_CACHE_LIST", 584, fmt_SQLD_TABLE_CACHE_LIST};
inline constexpr Layout kSQLD_TABLE_CACHE{"SQLD_TABLE_CACHE", 36, fmt_SQLD_TABLE_CACHE};
inline constexpr Layout kSQLD_LFD_LOCK{"SQLD_LFD_LOCK", 80, fmt_SQLD_LFD_LOCK};

}  // namespace qx5

// The reorganisation blocks of a table's long-field and LOB objects and of
// its CSL object, with their work areas. They are reached only through the
// offline reorganisation block's pointers, when pointers are followed.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

// Most lock level values a long-field work area shows.
constexpr uint32_t kMaxLockLevels = 10;

int32_t fmt_SQLD_REORGLONG_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLDX_LWA(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLDX_CACHE_ENTRY(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_LFM_WORK(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_REORGCSL_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLDCSL_WA(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLDCSL_MAP_INFO(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLDCSL_PAGESLOT(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLDCSL_REC_HDR(Out& out, FormatContext& ctx, Bytes data);

inline constexpr Layout kSQLD_REORGLONG_CB{"SQLD_REORGLONG_CB", 2600, fmt_SQLD_REORGLONG_CB};
inline constexpr Layout kSQLDX_LWA{"SQLDX_LWA", 744, fmt_SQLDX_LWA};
inline constexpr Layout kSQLDX_CACHE_ENTRY{"SQLDX_CACHE_ENTRY", 176, fmt_SQLDX_CACHE_ENTRY};
inline constexpr Layout kSQLD_LFM_WORK{"SQLD_LFM_WORK", 344, fmt_SQLD_LFM_WORK};
inline constexpr Layout kSQLD_REORGCSL_CB{"SQLD_REORGCSL_CB", 880, fmt_SQLD_REORGCSL_CB};
inline constexpr Layout kSQLDCSL_WA{"SQLDCSL_WA", 392, fmt_SQLDCSL_WA};
inline constexpr Layout kSQLDCSL_MAP_INFO{"SQLDCSL_MAP_INFO", 24, fmt_SQLDCSL_MAP_INFO};
inline constexpr Layout kSQLDCSL_PAGESLOT{"SQLDCSL_PAGESLOT", 8, fmt_SQLDCSL_PAGESLOT};
inline constexpr Layout kSQLDCSL_REC_HDR{"SQLDCSL_REC_HDR", 4, fmt_SQLDCSL_REC_HDR};

}  // namespace qx5

// Table-level blocks of the data manager beside the table control block:
// the CSL object block with its space parameters and monitor counters, the
// long field and LOB block with its parameter areas, the debug block with
// the pages an agent has fixed, and the per-column information array.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

constexpr uint32_t kSize_SQLD_TCB_CSL = 248;
constexpr uint32_t kSize_SQLDCSL_OBJPARM = 12;
constexpr uint32_t kSize_SQLD_MONITOR_CSL = 68;
constexpr uint32_t kSize_SQLD_TCB_LONG = 612;
constexpr uint32_t kSize_SQLD_LFFPARMS = 40;
constexpr uint32_t kSize_SQLDX_PARMAREA = 96;
constexpr uint32_t kSize_SQLD_DEBUG_CB = 244;
constexpr uint32_t kSize_SQLD_DEBUG_FIXPG = 32;
constexpr uint32_t kSize_SQLD_COLINFO = 12;  // one element

// Most elements a column information array shows.
constexpr uint32_t kMaxColInfoElements = 3000;
// Most bytes of the CSL append cache shown when pointers are followed.
constexpr uint32_t kMaxAppendCacheDump = 1u << 20;

int32_t fmt_SQLD_TCB_CSL(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_TCB_LONG(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_DEBUG_CB(Out& out, FormatContext& ctx, Bytes data);
// count: the number of 12-byte elements (record length / 12).
int32_t fmt_SQLD_COLINFO(Out& out, FormatContext& ctx, Bytes data, uint32_t count);

int32_t fmt_SQLDCSL_OBJPARM(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_MONITOR_CSL(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_DEBUG_FIXPG(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_LFFPARMS(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLDX_PARMAREA(Out& out, FormatContext& ctx, Bytes data);

}  // namespace qx5

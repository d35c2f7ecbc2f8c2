// Table-level blocks of the data manager beside the table control block:
// the CSL object block with its space parameters and monitor counters, the
// long field and LOB block with its parameter areas, the debug block with
// the pages an agent has fixed, and the per-column information array.
#pragma once

#include "engn/sqt/fields.h"
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {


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


// The layouts of the structures above: their one size, and their printers.
inline constexpr Layout kSQLD_TCB_CSL{"SQLD_TCB_CSL", 248, fmt_SQLD_TCB_CSL};
inline constexpr Layout kSQLDCSL_OBJPARM{"SQLDCSL_OBJPARM", 12, fmt_SQLDCSL_OBJPARM};
inline constexpr Layout kSQLD_MONITOR_CSL{"SQLD_MONITOR_CSL", 68, fmt_SQLD_MONITOR_CSL};
inline constexpr Layout kSQLD_TCB_LONG{"SQLD_TCB_LONG", 612, fmt_SQLD_TCB_LONG};
inline constexpr Layout kSQLD_LFFPARMS{"SQLD_LFFPARMS", 40, fmt_SQLD_LFFPARMS};
inline constexpr Layout kSQLDX_PARMAREA{"SQLDX_PARMAREA", 96, fmt_SQLDX_PARMAREA};
inline constexpr Layout kSQLD_DEBUG_CB{"SQLD_DEBUG_CB", 244, fmt_SQLD_DEBUG_CB};
inline constexpr Layout kSQLD_DEBUG_FIXPG{"SQLD_DEBUG_FIXPG", 32, fmt_SQLD_DEBUG_FIXPG};
inline constexpr Layout kSQLD_COLINFO{"SQLD_COLINFO", 12, nullptr, fmt_SQLD_COLINFO};  // one element

}  // namespace qx5

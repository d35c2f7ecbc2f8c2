// The data manager's index control block and its monitor counters.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_SQLD_IXCB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_MONITOR_INDEX(Out& out, FormatContext& ctx, Bytes data);

inline constexpr Layout kSQLD_IXCB{"SQLD_IXCB", 1840, fmt_SQLD_IXCB};
inline constexpr Layout kSQLD_MONITOR_INDEX{"SQLD_MONITOR_INDEX", 104, fmt_SQLD_MONITOR_INDEX};

// Offsets of the chain links (the table control block walks them).
constexpr uint32_t kIxcbNextOff = 0x000;
constexpr uint32_t kIxcbNextGIdxOff = 0x008;

}  // namespace qx5

// The offline reorganisation block.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_SQLD_REORG_CB(Out& out, FormatContext& ctx, Bytes data);

// Only the bytes below 0x11CC (4556) have fields; the size still covers the whole block of 52584.
inline constexpr Layout kSQLD_REORG_CB{"SQLD_REORG_CB", 52584, fmt_SQLD_REORG_CB};

}  // namespace qx5

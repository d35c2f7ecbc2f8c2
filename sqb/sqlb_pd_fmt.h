// Buffer pool, table space and memory-tuning formatters.
#pragma once

#include "engn/sqt/fields.h"
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

// Fix control block and object descriptors (nested in many data and index
// manager blocks).
int32_t fmt_SQLB_OBJECT_DESC_HEAD(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_OBJECT_DESC(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_FIX_CB(Out& out, FormatContext& ctx, Bytes data);


// The layouts of the structures above: their one size, and their printers.
inline constexpr Layout kSQLB_OBJECT_DESC_HEAD{"SQLB_OBJECT_DESC_HEAD", 48, fmt_SQLB_OBJECT_DESC_HEAD};
inline constexpr Layout kSQLB_OBJECT_DESC{"SQLB_OBJECT_DESC", 68, fmt_SQLB_OBJECT_DESC};
inline constexpr Layout kSQLB_FIX_CB{"SQLB_FIX_CB", 128, fmt_SQLB_FIX_CB};

}  // namespace qx5

// Buffer pool, table space and memory-tuning formatters.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

// Fix control block and object descriptors (nested in many data and index
// manager blocks).
constexpr uint32_t kSize_SQLB_OBJECT_DESC_HEAD = 48;
constexpr uint32_t kSize_SQLB_OBJECT_DESC = 68;
constexpr uint32_t kSize_SQLB_FIX_CB = 128;
int32_t fmt_SQLB_OBJECT_DESC_HEAD(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_OBJECT_DESC(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_FIX_CB(Out& out, FormatContext& ctx, Bytes data);

}  // namespace qx5

// The parallel scan block and the index scan information with its index
// predicate and sequential-detection blocks. All print in the "0X%03X"
// field-line style; no pointer in them is followed.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_SQLD_PARSCAN(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_IXINFO(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_SEQDET_INFO(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_IPRED(Out& out, FormatContext& ctx, Bytes data);

inline constexpr Layout kSQLD_PARSCAN{"SQLD_PARSCAN", 216, fmt_SQLD_PARSCAN};
inline constexpr Layout kSQLD_IXINFO{"SQLD_IXINFO", 272, fmt_SQLD_IXINFO};
inline constexpr Layout kSQLD_SEQDET_INFO{"SQLD_SEQDET_INFO", 104, fmt_SQLD_SEQDET_INFO};
inline constexpr Layout kSQLD_IPRED{"SQLD_IPRED", 20, fmt_SQLD_IPRED};

}  // namespace qx5

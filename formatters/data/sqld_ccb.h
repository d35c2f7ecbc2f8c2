// The data manager's cursor control block and the small structures it
// embeds: the lock information blocks (in the field-per-line style), the
// range-clustered scan state, the data partition entries, and the index key
// value list.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

// Most index key values printed.
constexpr uint32_t kMaxIxKeyValues = 64;

int32_t fmt_SQLD_CCB(Out& out, FormatContext& ctx, Bytes data);
// count: the number of 16-byte entries (a negative count prints none).
int32_t fmt_SQLD_CCB_DPARTINFO(Out& out, FormatContext& ctx, Bytes data, uint32_t count);
int32_t fmt_SQLP_LOCK_INFO(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_RCT_SCAN(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_IXKEY(Out& out, FormatContext& ctx, Bytes data);

inline constexpr Layout kSQLD_CCB{"SQLD_CCB", 1560, fmt_SQLD_CCB};
inline constexpr Layout kSQLD_CCB_DPARTINFO{"SQLD_CCB_DPARTINFO", 16, nullptr, fmt_SQLD_CCB_DPARTINFO};
inline constexpr Layout kSQLP_LOCK_INFO_FIELDS{"SQLP_LOCK_INFO", 56, fmt_SQLP_LOCK_INFO};
inline constexpr Layout kSQLD_RCT_SCAN{"SQLD_RCT_SCAN", 40, fmt_SQLD_RCT_SCAN};
// The structure: the count, the flags and one value (its header's size).
inline constexpr Layout kSQLD_IXKEY{"SQLD_IXKEY", 24, fmt_SQLD_IXKEY};
// A dumped key record needs only its count and flags: a key of no values
// is whole without a value slot (the usage text gives this size).
inline constexpr Layout kSQLD_IXKEY_RECORD{"SQLD_IXKEY", 4, fmt_SQLD_IXKEY};

}  // namespace qx5

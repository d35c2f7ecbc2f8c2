// Blocks that hang off the table control block: the append-mode cache, the
// range-clustered table block with its key parts, and the table's column
// defaults.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

// Most elements a followed count of a range-clustered table block (or of the
// table defaults) shows.
constexpr uint32_t kMaxFollowedElements = 32768;

int32_t fmt_SQLD_APPEND_MODE_CACHE(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_RCT_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_RCT_KEYPARTS(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLR_TABLE_DEFAULTS(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLR_COLUMN_DEFAULT(Out& out, FormatContext& ctx, Bytes data);

// The default type's name, or "*** UNKNOWN *** %d"; returns the text length.
int fmtEnum_defaultType(int32_t type, char* buf, size_t size);
template <size_t N> int fmtEnum_defaultType(int32_t t, char (&buf)[N]) { return fmtEnum_defaultType(t, buf, N); }

inline constexpr Layout kSQLD_APPEND_MODE_CACHE{"SQLD_APPEND_MODE_CACHE", 300, fmt_SQLD_APPEND_MODE_CACHE};
inline constexpr Layout kSQLD_RCT_CB{"SQLD_RCT_CB", 116, fmt_SQLD_RCT_CB};
inline constexpr Layout kSQLD_RCT_KEYPARTS{"SQLD_RCT_KEYPARTS", 32, fmt_SQLD_RCT_KEYPARTS};
// The fixed part: the 16-byte head and the first column default.
inline constexpr Layout kSQLR_TABLE_DEFAULTS{"SQLR_TABLE_DEFAULTS", 40, fmt_SQLR_TABLE_DEFAULTS};
inline constexpr Layout kSQLR_COLUMN_DEFAULT{"SQLR_COLUMN_DEFAULT", 24, fmt_SQLR_COLUMN_DEFAULT};
// The head of the table defaults, before the column defaults.
constexpr uint32_t kTableDefaultsHead = 16;

}  // namespace qx5

// The data manager's scan work area and the structures embedded in it: the
// record pointer group, the commit-LSN cache, the file scan information
// with its prefetch control block, the block-map work area, the page/slot
// pair and (reached through a pointer) the data predicate.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_SQLD_DFM_WORK(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLDB_WORK(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_RECORD_POINTERS_GROUP(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_PAGESLOT(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_DPRED(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_COMMIT_LSN(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_FILE_INFO(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_TSCAN_PFCB(Out& out, FormatContext& ctx, Bytes data);

inline constexpr Layout kSQLD_DFM_WORK{"SQLD_DFM_WORK", 1096, fmt_SQLD_DFM_WORK};
inline constexpr Layout kSQLDB_WORK{"SQLDB_WORK", 488, fmt_SQLDB_WORK};
inline constexpr Layout kSQLD_RECORD_POINTERS_GROUP{"SQLD_RECORD_POINTERS_GROUP", 48, fmt_SQLD_RECORD_POINTERS_GROUP};
inline constexpr Layout kSQLD_PAGESLOT{"SQLD_PAGESLOT", 8, fmt_SQLD_PAGESLOT};
inline constexpr Layout kSQLD_DPRED{"SQLD_DPRED", 20, fmt_SQLD_DPRED};
inline constexpr Layout kSQLD_COMMIT_LSN{"SQLD_COMMIT_LSN", 16, fmt_SQLD_COMMIT_LSN};
inline constexpr Layout kSQLD_FILE_INFO{"SQLD_FILE_INFO", 208, fmt_SQLD_FILE_INFO};
inline constexpr Layout kSQLD_TSCAN_PFCB{"SQLD_TSCAN_PFCB", 48, fmt_SQLD_TSCAN_PFCB};

}  // namespace qx5

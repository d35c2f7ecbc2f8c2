// Buffer pool control blocks: the agent's buffer-pool globals, the buffer
// pool control block with its extended-storage block, the page descriptor
// and its array header, the container file table entries, the latch debug
// table and the prefetcher's request blocks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_SQLB_LATCH_DEBUG(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_GLOBALS(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SqlbFileTblRec(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_BPDS_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_BPCB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_ESTORE_CB(Out& out, Bytes data);
int32_t fmt_SQLB_BPD(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_PD_pfRequest(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_pfRequest(Out& out, FormatContext& ctx, Bytes data);

// The container type's name ("Path", "Disk", ...; "?-x%X" for another
// value), written into buf (NUL-terminated, cut to size); returns the length
// of the whole text.
int fmtEnum_containerType(char* buf, size_t size, int32_t type);

inline constexpr Layout kSQLB_LATCH_DEBUG{"SQLB_LATCH_DEBUG", 36864, fmt_SQLB_LATCH_DEBUG};
inline constexpr Layout kSQLB_GLOBALS{"SQLB_GLOBALS", 1144, fmt_SQLB_GLOBALS};
inline constexpr Layout kSqlbFileTblRec{"SqlbFileTblRec", 156, fmt_SqlbFileTblRec};
inline constexpr Layout kSQLB_BPDS_CB{"SQLB_BPDS_CB", 24, fmt_SQLB_BPDS_CB};
inline constexpr Layout kSQLB_BPCB{"SQLB_BPCB", 296, fmt_SQLB_BPCB};
inline constexpr Layout kSQLB_ESTORE_CB{"SQLB_ESTORE_CB", 40};
inline constexpr Layout kSQLB_BPD{"SQLB_BPD", 120, fmt_SQLB_BPD};
inline constexpr Layout kSQLB_PD_pfRequest{"SQLB_PD_pfRequest", 648, fmt_SQLB_PD_pfRequest};
inline constexpr Layout kSQLB_pfRequest{"SQLB_pfRequest", 640, fmt_SQLB_pfRequest};

}  // namespace qx5

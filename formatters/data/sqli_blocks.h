// Index manager blocks: the control block of an index operation with its
// page descriptors, per-index block, comparison function vector and free
// page map descriptor; the index build blocks (create/rebuild control
// block, active pages, create request); the index scan position, range,
// fetch state and search areas; the index cleanup log record and the
// index trace buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

// ---- index manager control block ----------------------------------------
int32_t fmt_SQLI_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_PAGE_DESC(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_IDXCB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_COMP_FUNC_VECT(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_COMP_FUNC_ELEMENT(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_FRPGMAP_DESC(Out& out, FormatContext& ctx, Bytes data);
// The name of an index logging level; returns the text length.
int fmtEnum_indexLogLevel(uint64_t level, char* buf, size_t size);

// ---- index build ----------------------------------------------------------
int32_t fmt_CRI_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_ACT_PG(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_REC_INFO(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_CREATEINX_CB(Out& out, FormatContext& ctx, Bytes data);
// "%x " of the first word, then the names of the set bits of both words;
// returns the text length.
int fmtFlags_createIndex(uint32_t first, uint32_t second, char* buf, size_t size);

// ---- index scans, search areas, cleanup log record ------------------------
int32_t fmt_SQLI_SCAN_STATE(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_SFGLOB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_IXPCR(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_IXPCR_area(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_sqli_scan(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_GLOBAL(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_GLOBAL_area(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_schs_data(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_LR_CLEANUP(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_CLEANUP_DATA(Out& out, FormatContext& ctx, Bytes data);
// The index trace buffer of `length` bytes; ctx may be null (no indent).
int32_t fmt_SQLITRC(Out& out, FormatContext* ctx, Bytes data, int32_t length);
// "{s=%d;off=%d,bits=X%x,firstKDO=%d}" of a 16-byte slot info; returns the
// text length.
int formatSlotInfo(const Bytes& slotInfo, char* buf, size_t size);
// "SQLDINCL", "SQLDEXCL" or "**Invalid:%d"; returns the text length.
int fmtEnum_boundType(int32_t option, char* buf, size_t size);
// An 8-byte block id as a record id text; returns the text length.
int formatBlockId(char* buf, size_t size, uint32_t low, uint32_t high);

inline constexpr Layout kSQLI_PAGE_DESC{"SQLI_PAGE_DESC", 192, fmt_SQLI_PAGE_DESC};
inline constexpr Layout kCOMP_FUNC_ELEMENT{"COMP_FUNC_ELEMENT", 24, fmt_COMP_FUNC_ELEMENT};
inline constexpr Layout kCOMP_FUNC_VECT{"COMP_FUNC_VECT", 1556, fmt_COMP_FUNC_VECT};
inline constexpr Layout kSQLI_IDXCB{"SQLI_IDXCB", 1692, fmt_SQLI_IDXCB};
// A vector's elements follow its five fixed fields, as many as num_func
// says; a record needs only the fixed part (and a per-index block only the
// fixed part of its vector).
inline constexpr Layout kCOMP_FUNC_VECT_FIXED{"COMP_FUNC_VECT", 20, fmt_COMP_FUNC_VECT};
inline constexpr Layout kSQLI_IDXCB_FIXED{"SQLI_IDXCB", 136 + kCOMP_FUNC_VECT_FIXED.size, fmt_SQLI_IDXCB};
inline constexpr Layout kSQLI_FRPGMAP_DESC{"SQLI_FRPGMAP_DESC", 60, fmt_SQLI_FRPGMAP_DESC};
inline constexpr Layout kSQLI_CB{"SQLI_CB", 3248, fmt_SQLI_CB};

inline constexpr Layout kCRI_CB{"CRI_CB", 9304, fmt_CRI_CB};
inline constexpr Layout kACT_PG{"ACT_PG", 280, fmt_ACT_PG};
inline constexpr Layout kREC_INFO{"REC_INFO", 24, fmt_REC_INFO};
inline constexpr Layout kSQLD_CREATEINX_CB{"SQLD_CREATEINX_CB", 376, fmt_SQLD_CREATEINX_CB};

inline constexpr Layout kSQLI_SCAN_STATE{"SQLI_SCAN_STATE", 36, fmt_SQLI_SCAN_STATE};
inline constexpr Layout kSQLI_SFGLOB{"SQLI_SFGLOB", 264, fmt_SQLI_SFGLOB};
inline constexpr Layout ksqli_scan{"sqli_scan", 40, fmt_sqli_scan};
inline constexpr Layout kSQLI_IXPCR{"SQLI_IXPCR", 720, fmt_SQLI_IXPCR};
inline constexpr Layout kSQLI_GLOBAL{"SQLI_GLOBAL", 360, fmt_SQLI_GLOBAL};
inline constexpr Layout kschs_data{"schs_data", 7272, fmt_schs_data};
// The fixed part; the partition ids, cleanup data and undo record follow.
inline constexpr Layout kSQLI_LR_CLEANUP{"SQLI_LR_CLEANUP", 52, fmt_SQLI_LR_CLEANUP};
inline constexpr Layout kSQLI_CLEANUP_DATA{"SQLI_CLEANUP_DATA", 8, fmt_SQLI_CLEANUP_DATA};

// The block's work area and the global area follow the block in their
// records: the records need the block itself.
inline constexpr Layout kSQLI_IXPCR_area{"SQLI_IXPCR", 720, fmt_SQLI_IXPCR_area};
inline constexpr Layout kSQLI_GLOBAL_area{"SQLI_GLOBAL", 360, fmt_SQLI_GLOBAL_area};

template <size_t N> int fmtEnum_indexLogLevel(uint64_t l, char (&buf)[N]) { return fmtEnum_indexLogLevel(l, buf, N); }
template <size_t N> int formatSlotInfo(const Bytes& b, char (&buf)[N]) { return formatSlotInfo(b, buf, N); }
template <size_t N> int fmtEnum_boundType(int32_t v, char (&buf)[N]) { return fmtEnum_boundType(v, buf, N); }

}  // namespace qx5

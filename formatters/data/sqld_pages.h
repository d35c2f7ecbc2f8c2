// Data pages of a table: the page header with its slot directory, and the
// records the slots point to, each printed by its kind (the data file
// header and free space records of page 0, the table directory and table
// descriptor records, block header, multi-page and data records). The walk
// stays inside the dumped bytes and stops at the first record that does not
// fit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

// Most slots a data page's directory may hold, and most slots the walk
// visits.
constexpr uint32_t kMaxDataPageSlots = 0x7FFF;
constexpr uint32_t kMaxWalkedSlots = 255;

// The data page behind a page head; length: the record length.
int32_t fmt_SQLD_DPG_DATA(Out& out, FormatContext& ctx, Bytes page, uint32_t length);
// The header fields and the slot directory of the data area d; -1 when the
// slot count is too large.
int32_t formatDataPageHeader(Out& out, FormatContext& ctx, Bytes d);

// Record formatters: each is handed the bytes from its record's start to
// the end of the dumped data, and returns 0, or -1 to stop the walk.
int32_t fmt_SQLD_REC_HDR(Out& out, FormatContext& ctx, Bytes rec);
int32_t fmt_SQLD_TRHEAD(Out& out, FormatContext& ctx, Bytes body);
int32_t fmt_SQLD_DF_HDR_REC(Out& out, FormatContext& ctx, Bytes rec);
int32_t fmt_SQLD_FREE_SP_REC(Out& out, FormatContext& ctx, Bytes rec);
int32_t fmt_SQLD_TDESCREC(Out& out, FormatContext& ctx, Bytes body);
int32_t fmt_SQLD_MULTIPAGEREC(Out& out, FormatContext& ctx, Bytes body);
// length: the page record's length, which the record's own length is
// tested against.
int32_t fmt_SQLD_TDATAREC(Out& out, FormatContext& ctx, Bytes rec, uint32_t length);
int32_t fmt_SQLD_BLOCK_HDR_REC(Out& out, FormatContext& ctx, Bytes rec, uint32_t length);
// The table directory record (also embedded in the offline reorganisation
// block).
int32_t fmt_SQLD_TDIRREC(Out& out, FormatContext& ctx, Bytes body);

// The oRecType text "%s (x%x)"; returns its length.
int fmtEnum_oRecType(uint8_t type, char* buf, size_t size);
// The iRecType text; returns 0.
int fmtFlags_iRecType(uint8_t type, char* buf, size_t size);
template <size_t N> int fmtEnum_oRecType(uint8_t t, char (&buf)[N]) { return fmtEnum_oRecType(t, buf, N); }
template <size_t N> int fmtFlags_iRecType(uint8_t t, char (&buf)[N]) { return fmtFlags_iRecType(t, buf, N); }

// The layouts: sizes as their header lines show them.
inline constexpr Layout kSQLD_DPG_DATA{"SQLD_DPG_DATA", 22};
inline constexpr Layout kSQLD_REC_HDR{"SQLD_REC_HDR", 4, fmt_SQLD_REC_HDR};
inline constexpr Layout kSQLD_TRHEAD{"SQLD_TRHEAD", 2, fmt_SQLD_TRHEAD};
inline constexpr Layout kSQLD_DF_HDR_REC{"SQLD_DF_HDR_REC", 32, fmt_SQLD_DF_HDR_REC};
inline constexpr Layout kSQLD_FREE_SP_REC{"SQLD_FREE_SP_REC", 4, fmt_SQLD_FREE_SP_REC};
inline constexpr Layout kSQLD_BLOCK_HDR_REC{"SQLD_BLOCK_HDR_REC", 24};
inline constexpr Layout kSQLD_TDESCREC{"SQLD_TDESCREC", 12, fmt_SQLD_TDESCREC};
inline constexpr Layout kSQLD_MULTIPAGEREC{"SQLD_MULTIPAGEREC", 28, fmt_SQLD_MULTIPAGEREC};
inline constexpr Layout kSQLD_TDATAREC{"SQLD_TDATAREC", 6};
inline constexpr Layout kSQLD_TDIRREC{"SQLD_TDIRREC", 72, fmt_SQLD_TDIRREC};
inline constexpr Layout kSQLD_CHECKPENDING_DATA{"SQLD_CHECKPENDING_DATA", 20};

}  // namespace qx5

// Row-compression dictionary information of a table and the data partition
// blocks of a partitioned table: the partition control block, the data
// partition map and the global index map.
#pragma once

#include "engn/sqt/fields.h"
#include <cstddef>
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {


// Most map entries read through a followed pointer of the partition block.
constexpr uint32_t kMaxPartitionMapEntries = 32768;

int32_t fmt_SQLD_TCB_DICT_INFO(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_DICTIONARY_INFO(Out& out, FormatContext& ctx, Bytes data);
// The dictionary flag name block: one line "<indent>\t - <name>\n" per named
// set flag. Written into buf (NUL-terminated); returns the text length.
int fmtFlags_dictFlags(uint32_t flags, const char* indent, char* buf, size_t size);

int32_t fmt_SQLD_DPART_CB(Out& out, FormatContext& ctx, Bytes data);
// count: the number of 16-byte entries (record length / 16).
int32_t fmt_SQLD_DPART_ARRAY(Out& out, FormatContext& ctx, Bytes data, uint32_t count);
// count: the number of 8-byte entries (record length / 8).
int32_t fmt_SQLD_GLOBALINDEX_ARRAY(Out& out, FormatContext& ctx, Bytes data, uint32_t count);


// The layouts of the structures above: their one size, and their printers.
inline constexpr Layout kSQLD_TCB_DICT_INFO{"SQLD_TCB_DICT_INFO", 72, fmt_SQLD_TCB_DICT_INFO};
inline constexpr Layout kSQLD_DICTIONARY_INFO{"SQLD_DICTIONARY_INFO", 52, fmt_SQLD_DICTIONARY_INFO};
inline constexpr Layout kSQLD_DPART_CB{"SQLD_DPART_CB", 24, fmt_SQLD_DPART_CB};
inline constexpr Layout kSQLD_DPART_ARRAY{"SQLD_DPART_ARRAY", 16, nullptr, fmt_SQLD_DPART_ARRAY};  // one entry
inline constexpr Layout kSQLD_GLOBALINDEX_ARRAY{"SQLD_GLOBALINDEX_ARRAY", 8, nullptr, fmt_SQLD_GLOBALINDEX_ARRAY};  // one entry

}  // namespace qx5

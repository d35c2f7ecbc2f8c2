// The extent map control block, and three operations no path of the
// program calls: the text of an index key data entry, the text of an index
// page type word under a mask (formatPageType, beside the index page
// formatters), and the listing of the pages a database's agents hold
// latched or wait for, walked through engine memory from the data
// manager's database block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "formatters/data/sqli_pages.h"

namespace qx5 {

namespace engine {
class EngineMemory;
}

int32_t fmt_SQLD_EXTMAP_CB(Out& out, FormatContext& ctx, Bytes data);

// "{" record id ", ridFlags=x%X}" (flags bit 0x4) or ", childPage=%d}" of
// a 12-byte key data entry; returns the length of the whole text.
int formatKeydata(const Bytes& entry, char* buf, size_t size, uint8_t flags);
template <size_t N> int formatKeydata(const Bytes& e, char (&buf)[N], uint8_t flags) {
  return formatKeydata(e, buf, N, flags);
}

// Debug blocks a latched page listing walks at most.
constexpr uint32_t kMaxLatchedListBlocks = 256;
// Where the listing finds its way: the enable byte of the control record,
// the database block pointer of the database record, and the head of the
// debug block chain in the database block.
constexpr uint32_t kLatchListEnableOff = 1;
constexpr uint32_t kDatabaseDbcbOff = 28;
constexpr uint32_t kDbcbDebugListOff = 68168;

// The pages the agents of a database hold latched or wait for, written to
// out; the database block and its chain of debug blocks are read through
// memory, the walk bounded. With formatting disabled in the control record
// one message goes to the console. Returns 0.
int32_t printLatchedPageList(Out& out, const engine::EngineMemory& memory, const Bytes& control,
                             const Bytes& database);

// The head of the block; the entries follow it.
inline constexpr Layout kSQLD_EXTMAP_CB{"SQLD_EXTMAP_CB", 12, fmt_SQLD_EXTMAP_CB};

}  // namespace qx5

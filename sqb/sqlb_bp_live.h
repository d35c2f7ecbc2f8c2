// Buffer pool reports over the engine's live objects: a whole buffer pool,
// the formatter report with its cleaners, the control block summary, the
// hash table summary, the buffer pool definitions and the pool range
// latches, and the space map page. No path of the dump formatter calls
// them; they read the objects the pointers reach through an engine memory
// image, and every walk is bounded.
#pragma once

#include <cstdint>
#include <string_view>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

namespace engine {
class EngineMemory;
}

// The buffer pool object as far as the detail report reads it.
inline constexpr Layout kSQLB_BufferPoolLive{"SQLB_BufferPool", 720};
// A hash bucket group: a 16-byte header (+4 items, +8 buckets beyond the
// group's own) and 28 buckets of 4 bytes.
inline constexpr uint32_t kHashGroupSize = 128;
inline constexpr uint32_t kHashGroupBuckets = 28;
// A pool table entry (pool table +64 points to the entries, +0 counts
// them): the pool id and the address of its range latches.
inline constexpr uint32_t kPoolEntrySize = 8;
inline constexpr uint32_t kRangeLatchesPerPool = 4;
inline constexpr uint32_t kRangeLatchSize = 16;
// Pool ids the pool table can hold.
inline constexpr int32_t kMaxPoolId = 32767;

// A whole buffer pool: the pool report with the followed area lines, the
// virtual pool, the hash table counts and the rest of the pool object.
void printBufferPoolDetail(Out& out, Bytes pool, const engine::EngineMemory& memory);
// The dated formatter report of a buffer pool control block: "BUFFERPOOL"
// frames the runtime definitions, any other name the extended storage;
// with `cleaners`, every cleaner group of the chain and the pages written.
void printBufferPoolFormatterReport(Out& out, std::string_view name, Bytes bpcb, const engine::EngineMemory& memory,
                                    bool cleaners);
// The control block's settings framed in '*'.
void printBpcbSummary(Out& out, Bytes bpcb);
// The hash table of a buffer pool (+0 group array, +4 groups).
void printHashTableSummary(Out& out, int32_t bufferPoolId, Bytes hashTable, const engine::EngineMemory& memory);
// The runtime (+68) and on-disk (+64) definitions a control block points to.
void printBufferPoolsInfo(Out& out, Bytes bpcb, const engine::EngineMemory& memory);
// The range latches of every defined pool of a pool table.
void printPoolRangeLatches(Out& out, Bytes ptbl, const engine::EngineMemory& memory);
// A space map page of database-managed storage, field per line; the bitmap
// as far as the bytes hold it.
int32_t fmt_PCP_SMP(Out& out, FormatContext& ctx, Bytes data);
inline constexpr Layout kPCP_SMP{"PCP_SMP", 44, fmt_PCP_SMP};
inline constexpr uint32_t kSmpBitmapOff = 0x28;
inline constexpr uint32_t kSmpBitmapWords = 1000;
// Prints nothing and returns 0 (the buffer pool's formatter slot for
// objects that have no report).
int32_t sqlbFormatNothing(Out& out, Bytes data);

}  // namespace qx5

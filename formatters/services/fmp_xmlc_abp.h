// Small engine components that dump their state as short records: the FMP
// manager (its process table, fenced process rows and their threads), the
// XML cache (its pool, control block and hash tables) and the ABP services
// (the services block, the distributor, task processing contexts, tasks).
#pragma once

#include <cstdint>
#include <string_view>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"
#include "platform/engine.h"

namespace qx5 {

// ---- FMP -----------------------------------------------------------------

// One fenced process row. With the low byte of `heading` set, the active
// list heading comes first.
int32_t fmt_FMP_PROW(Bytes data, Out& out, int32_t heading);
inline constexpr Layout kFMP_PROW{"FMP_PROW", 0x19C};
// One thread of a fenced process, active (with its agent's process id) or
// pooled. The heading prints when the low byte of `heading` is set.
int32_t fmt_FMP_PROW_ACTIVE_THREAD(Bytes data, Out& out, int32_t heading);
inline constexpr Layout kFMP_PROW_ACTIVE_THREAD{"FMP_PROW_ACTIVE_THREAD", 0x170};
int32_t fmt_FMP_PROW_POOL_THREAD(Bytes data, Out& out, int32_t heading);
inline constexpr Layout kFMP_PROW_POOL_THREAD{"FMP_PROW_POOL_THREAD", 0x140};
// The process table. With `list` set, the active FMP list follows; it lives
// in a running engine's memory, so this form (no memory image) can only
// say that it is not readable.
int32_t fmt_FMP_TABLE(Bytes data, Out& out, int32_t list);
// The same with the engine's memory to walk the active list in.
int32_t fmtFmpTableLive(Bytes data, Out& out, int32_t list, const engine::EngineMemory* memory);
inline constexpr Layout kFMP_TABLE{"FMP_TABLE", 0x33A};

// The walk of the live FMP list bounds itself to this many nodes per chain.
inline constexpr uint32_t kFmpWalkLimit = 65536;

// ---- XML cache -------------------------------------------------------------

int32_t fmt_XMLC_POOL_INFO(Out& out, Bytes data);
inline constexpr Layout kXMLC_POOL_INFO{"XMLC_POOL_INFO", 0x30};
int32_t fmt_XMLC_CB(Out& out, Bytes data);
inline constexpr Layout kXMLC_CB{"XMLC_CB", 0x72};
// The ID and string hash tables as runs of 32-bit words; `kind` 'P' heads
// the path cache, anything else the string cache.
int32_t fmt_XMLC_HASH_TABLE(Out& out, Bytes data, int32_t kind);

// Printers of a running engine's XML cache, read through its memory image.
// The cache anchor's layout, its LRU groups and its hash elements are not
// known to this program: where a printer would read them it prints one
// "   <part>: layout not given" line.
void printXmlcMemoryPool(Out& out, const engine::EngineMemory& memory, uint32_t anchor);
// The control block's lines, its 64-bit counters read through the engine's
// atomic fetch.
void printXmlcCbLive(Out& out, const engine::EngineMemory& memory, uint32_t controlBlock);
void printXmlcLruAndHashTables(Out& out, const engine::EngineMemory& memory, uint32_t anchor, int32_t unused,
                               std::string_view title);

// ---- ABP services ------------------------------------------------------------

int32_t fmt_ABPServices(Out& out, Bytes data);
inline constexpr Layout kABPServices{"ABPServices", 168};
// `nodes` set: the table of nodes whose distribution was received.
int32_t fmt_ABPDistributor(Out& out, Bytes data, int32_t nodes);
inline constexpr Layout kABPDistributor{"ABPDistributor", 10036};
int32_t fmt_ABPTaskProContext(Out& out, Bytes data);
inline constexpr Layout kABPTaskProContext{"ABPTaskProContext", 160};
int32_t fmt_ABPTask(Out& out, Bytes data);
inline constexpr Layout kABPTask{"ABPTask", 72};

// The texts of the ABP blocks are built in buffers of these sizes and cut
// at them.
inline constexpr uint32_t kAbpTextBuffer = 10240;
inline constexpr uint32_t kAbpDistributorBuffer = 1048576;

}  // namespace qx5

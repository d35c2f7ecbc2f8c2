// Buffer pool reports: a buffer pool with its page and block areas, the
// page cleaners and their groups, the pool table, the buffer pool
// definitions, the configuration record, the prefetcher control block and
// queue, and the address-windowing view of a pool. Each prints as lines of
// labels and values, without offsets or structure header.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"
#include "platform/sqlb_engine.h"

namespace qx5 {

namespace engine {
class EngineMemory;
}

// The dispatcher's reports. The area and group reports take the switch that
// would follow the engine's pointers (0 from the dispatcher).
int32_t fmt_SQLB_BP_AREA_INFO(Out& out, Bytes data, int32_t followPointers);
int32_t fmt_SQLB_CLNR_CB(Out& out, Bytes data);
int32_t fmt_SQLB_CLNR_GROUP_INFO(Out& out, Bytes data, int32_t walkCleaners);
int32_t fmt_SQLB_VIRTUALBUFFERPOOL(Out& out, Bytes data);
int32_t fmt_SQLB_RuntimeBPDefs(Out& out, Bytes data);
int32_t fmt_SQLB_OnDiskBPDefs(Out& out, Bytes data);
int32_t fmt_SQLB_PTBL(Out& out, Bytes data);
int32_t fmt_SQLB_CFG_MEM_RECORD(Out& out, Bytes data);
int32_t fmt_SQLB_pfCB(Out& out, Bytes data);
int32_t fmt_SQLB_pfQUEUE(Out& out, Bytes data);
int32_t fmt_SQLB_BufferPool(Out& out, Bytes data);

// The pause block of a cleaner group (group +16).
void printCleanerPauseCB(Out& out, Bytes pauseCb);

// The area and group reports with the engine's objects they point to, read
// through `memory` (none: the lines of the dump only). Every array they
// walk is capped by its count and kMaxWalkEntries, and stops with a notice
// where memory does not hold it.
constexpr uint32_t kMaxWalkEntries = 32768;
void printBpAreaInfo(Out& out, Bytes area, const engine::EngineMemory* memory);
void printCleanerGroup(Out& out, Bytes group, const engine::EngineMemory* memory);

// The configuration record with the parameter names and types a lookup
// gives (the dispatcher's report uses the engine's).
using CfgParamLookup = const engine::parmNameEntry* (*)(int32_t index);
void printCfgMemRecord(Out& out, Bytes data, CfgParamLookup lookup);

inline constexpr Layout kSQLB_BP_AREA_INFO{"SQLB_BP_AREA_INFO", 88};
inline constexpr Layout kSQLB_CLNR_CB{"SQLB_CLNR_CB", 504};
inline constexpr Layout kSQLB_CLNR_GROUP_INFO{"SQLB_CLNR_GROUP_INFO", 88};
inline constexpr Layout kSQLB_VIRTUALBUFFERPOOL{"SQLB_VIRTUALBUFFERPOOL", 48};
inline constexpr Layout kSQLB_RuntimeBPDefs{"SQLB_RuntimeBPDefs", 12};
inline constexpr Layout kSQLB_OnDiskBPDefs{"SQLB_OnDiskBPDefs", 8};
inline constexpr Layout kSQLB_PTBL{"SQLB_PTBL", 76};
inline constexpr Layout kSQLB_CFG_MEM_RECORD{"SQLB_CFG_MEM_RECORD", 1072};
// The control block's fixed part; one 28-byte entry per prefetcher follows.
inline constexpr Layout kSQLB_pfCB{"SQLB_pfCB", 140};
inline constexpr uint32_t kPrefetcherEntrySize = 28;
inline constexpr Layout kSQLB_pfQUEUE{"SQLB_pfQUEUE", 56};
inline constexpr Layout kSQLB_BufferPool{"SQLB_BufferPool", 208};

}  // namespace qx5

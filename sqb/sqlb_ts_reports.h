// Table space reports: the pool control block and what hangs off it
// (quiescers, containers, alter entries, the token bitmap, the address and
// rebalancer information, the extent maps and the log at backup), each as a
// report of label-and-value lines.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

namespace engine {
class EngineMemory;
}

int32_t fmt_SQLB_PD_QUIESCERS(Out& out, Bytes data);
int32_t fmt_SQLB_PD_POOLCONT_CB(Out& out, Bytes data);
int32_t fmt_SQLB_PD_ALTER_TS_ENTRY(Out& out, Bytes data);
int32_t fmt_SQLB_POOL_CB(Out& out, Bytes data);
int32_t fmt_SQLB_FILE_TOKEN_BITMAP(Out& out, Bytes data);
int32_t fmt_SQLB_POOL_ADDRESS_INFO(Out& out, Bytes data);
int32_t fmt_SQLB_REBAL_INFO(Out& out, Bytes data);
// One extent map of a pool control block: which map 0 is the current map,
// 1 the new map. The map's entries lie in the engine's memory, which a
// dump does not hold: only the sizes and headings print, and a notice when
// the map has entries.
int32_t fmt_SQLB_POOL_MAP_CB(Out& out, Bytes data, int32_t whichMap);
int32_t fmt_SQLP_LOG_AT_BKP(Out& out, Bytes data);
int32_t fmt_SQLB_PD_UNCOMMIT_ALTER_INFO(Out& out, Bytes data);

// The same map with its rows read from engine memory (the live report).
// Without memory the rows are not printed, as on the dump path.
int32_t printPoolMap(Out& out, Bytes poolCb, int32_t whichMap, const engine::EngineMemory* memory);

// Texts of a table space's type and state flags, written into buf
// (NUL-terminated, cut to size); each returns the length of the whole text.
int fmtFlags_tableSpaceType(char* buf, size_t size, uint32_t flags);
int fmtFlags_tableSpaceState(char* buf, size_t size, uint32_t flags);

// A whole table space from a pool control block in the engine's memory:
// the pool report, its bitmap, quiescers (with the option set), address and
// rebalancer information, containers, maps, log at backup and the
// uncommitted alter list with its entries. Every walk is bounded.
struct TableSpaceDetailContext {
  Out* out = nullptr;
  uint8_t option = 0;  // also print the quiescers
  const engine::EngineMemory* memory = nullptr;
};
void printTableSpaceDetail(TableSpaceDetailContext& ctx, uint32_t poolCbAddress);

// Most entries any list of the live report prints.
constexpr uint32_t kTableSpaceWalkBound = 32768;

// The layouts of the records above: their one size.
inline constexpr Layout kSQLB_PD_QUIESCERS{"SQLB_PD_QUIESCERS", 168};
inline constexpr Layout kSQLB_PD_POOLCONT_CB{"SQLB_PD_POOLCONT_CB", 336};
inline constexpr Layout kSQLB_PD_ALTER_TS_ENTRY{"SQLB_PD_ALTER_TS_ENTRY", 1336};
inline constexpr Layout kSQLB_POOL_CB{"SQLB_POOL_CB", 1524};
inline constexpr Layout kSQLB_FILE_TOKEN_BITMAP{"SQLB_FILE_TOKEN_BITMAP", 8200};
inline constexpr Layout kSQLB_POOL_ADDRESS_INFO{"SQLB_POOL_ADDRESS_INFO", 56};
inline constexpr Layout kSQLB_REBAL_INFO{"SQLB_REBAL_INFO", 28};
inline constexpr Layout kSQLP_LOG_AT_BKP{"SQLP_LOG_AT_BKP", 12};
inline constexpr Layout kSQLB_PD_UNCOMMIT_ALTER_INFO{"SQLB_PD_UNCOMMIT_ALTER_INFO", 8};
// Parts of the pool control block that the live report hands on as records
// of their own: a quiescer and a container without the index in front.
inline constexpr uint32_t kPoolQuiescerSize = 164;
inline constexpr uint32_t kPoolContainerSize = 332;

}  // namespace qx5

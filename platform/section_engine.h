// The engine's section printer and the records it is handed.
//
// The engine prints a rebuilt SQL section with sqlng_pas. It is not part of
// this build: the stand-in prints one line naming the routine and its scalar
// arguments, then the section's bytes, then each memory block it was handed
// the same way. Tests can watch every call through an observer.
#pragma once

#include <cstdint>
#include <string_view>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5::engine {

// One memory block of a section as the engine describes it: the block's
// bytes (inside the dump image or a rebuild buffer, bounded by its record),
// its address in the dumping process, its size and its name.
struct sqlng_pasDynMem {
  Bytes data;
  uint32_t address = 0;
  uint32_t size = 0;
  const char* name = nullptr;
};

// The primary blocks: [0] section memory, [1] global section memory,
// [2] dynamic section memory, [3] shared dynamic section memory (null until
// created), and the bytes of the dynamic section header when it was dumped.
struct sqlng_pasPrimary {
  const sqlng_pasDynMem* block[4] = {};
  Bytes dynSectionHeader;
  bool hasDynSectionHeader = false;
};

// Everything one sqlng_pas call is given.
struct SqlngPasArgs {
  Bytes section;
  uint32_t size = 0;
  int32_t flags = 0;
  std::string_view stmtText;
  uint32_t stmtLen = 0;
  uint32_t options = 0;
  uint32_t blockCount = 0;
  const sqlng_pasDynMem* blocks = nullptr;
  const sqlng_pasPrimary* primary = nullptr;
};

void sqlng_pas(const Bytes& section, uint32_t size, int32_t flags, std::string_view stmtText, uint32_t stmtLen,
               uint32_t options, Out& out, uint32_t blockCount, const sqlng_pasDynMem* blocks,
               const sqlng_pasPrimary* primary);

// Test hook: called with the arguments of every sqlng_pas call before the
// stand-in prints (the bytes are valid only during the call). Returns the
// previous observer; null switches it off.
using SqlngPasObserver = void (*)(const SqlngPasArgs& args);
SqlngPasObserver setSqlngPasObserver(SqlngPasObserver observer);

}  // namespace qx5::engine

/*
 * Supplies generated configuration parameter names and a fixed date and time, so results are the
 * same on every run.
 */
#include "platform/sqlb_engine.h"

#include <array>

#include "engn/sqt/fmt.h"

namespace qx5::engine {

namespace {
struct CfgParamTable {
  std::array<char[16], kCfgParamCount> names{};
  std::array<parmNameEntry, kCfgParamCount> entries{};
  CfgParamTable() {
    for (int32_t i = 0; i < kCfgParamCount; ++i) {
      const size_t k = static_cast<size_t>(i);
      snfmt(names[k], "cfgparm%d", i);
      entries[k] = {names[k], 1};
    }
  }
};
}  // namespace

const parmNameEntry* sqlbGetCFGParamForIndex(int32_t index) {
  // Built on the first call and kept until exit, so returned pointers stay valid. Index 5 yields
  // "cfgparm5".
  static const CfgParamTable table;
  if (index < 0 || index >= kCfgParamCount) return nullptr;
  return &table.entries[static_cast<size_t>(index)];
}

}  // namespace qx5::engine

namespace qx5::engine {

EngineDateTime sqloGetDateTime() { return {2000, 1, 1, 0, 0, 0, 0}; }

}  // namespace qx5::engine

// Stand-ins for the buffer pool services of the engine library that the
// buffer pool reports call.
#pragma once

#include <cstdint>

namespace qx5::engine {

// One entry of the engine's table of buffer pool configuration parameters:
// the parameter's NUL-terminated name and its type (1 = integer, any other
// value = real).
struct parmNameEntry {
  const char* name;
  int32_t type;
};

// Number of parameters in the configuration record.
constexpr int32_t kCfgParamCount = 67;

// The table entry of parameter `index`, or null for an index outside
// 0..kCfgParamCount-1. The real names and types exist only in the engine;
// the stand-in names each parameter "cfgparm<index>" with type 1.
const parmNameEntry* sqlbGetCFGParamForIndex(int32_t index);

}  // namespace qx5::engine

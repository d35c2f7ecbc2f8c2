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

namespace qx5::engine {

// The engine's current date and time, as its report banners print it. The
// stand-in gives a fixed instant (2000-01-01 00:00:00.00 UTC), so reports
// that print it are the same on every run.
struct EngineDateTime {
  int32_t year, month, day, hour, minute, second, hundredths;
};
EngineDateTime sqloGetDateTime();

}  // namespace qx5::engine

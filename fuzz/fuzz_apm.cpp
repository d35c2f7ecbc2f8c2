// libFuzzer target: raw bytes as a whole APM raw dump file.
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string problem = qx5fuzz::runApmInput(data, size);
  if (!problem.empty()) {
    std::fprintf(stderr, "fuzz_apm: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}

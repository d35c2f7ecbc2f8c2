// libFuzzer target: one record of a chosen route of the title table (the
// first bytes choose the route and the options, the rest is the data).
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string problem = qx5fuzz::runRecordInput(data, size);
  if (!problem.empty()) {
    std::fprintf(stderr, "fuzz_record: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}

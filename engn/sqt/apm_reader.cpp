#include "apm_reader.h"

namespace qx5 {

int32_t formatAPMDumpFile(const char* /*inputPath*/, std::FILE* /*in*/, Out& /*out*/, int32_t /*detail*/,
                          bool /*noBuildLevelCheck*/) {
  return 0;
}

}  // namespace qx5

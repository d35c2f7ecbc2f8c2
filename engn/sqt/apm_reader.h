// The APM raw dump reader.
#pragma once

#include <cstdint>
#include <cstdio>

#include "out.h"

namespace qx5 {

int32_t formatAPMDumpFile(const char* inputPath, std::FILE* in, Out& out, int32_t detail, bool noBuildLevelCheck);

}  // namespace qx5

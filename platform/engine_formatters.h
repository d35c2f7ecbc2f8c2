// The engine's own record formatters. None of them is part of this build:
// each prints one line that names the routine and its scalar arguments,
// then the bytes it was handed as fallback hex rows, read only within them.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5::engine {

// Remote data services control blocks, selected by kind.
void dump_rds_FFDC(Out& out, const Bytes& data, uint32_t length, int32_t kind);

}  // namespace qx5::engine

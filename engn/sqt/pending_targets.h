// The targets of the title table that are not written yet: the rows
// written with a PENDING_ builder. Their records print as fallback rows
// until the target's own formatter replaces the row's stand-in.
#pragma once

#include <span>

namespace qx5 {

// The names of the targets still pending, each once, in table order.
std::span<const char* const> pendingTargets();

}  // namespace qx5

// The FCM report: an inspection command that prints the fast communication
// manager of a running engine through the engine's own FCM formatters and a
// file dumper over the context's output stream. No path of the program
// calls it.
#pragma once

#include <cstdint>

#include "formatters/services/debug_command.h"

namespace qx5 {

// Results of the FCM report.
inline constexpr int32_t kFcmReportDone = 0;
// The kernel block holds no FCM manager: nothing was formatted.
inline constexpr int32_t kFcmReportNoManager = 1;
// The FCM shared-memory set could not be attached: nothing was formatted.
inline constexpr int32_t kFcmReportAttachFailed = 2;
// Option 12 with an element index below -1: nothing was formatted.
inline constexpr int32_t kFcmReportBadIndex = 3;
// The context has no output stream.
inline constexpr int32_t kFcmReportNoOutput = 4;

// Typed objects are formatted at most this many at a time.
inline constexpr uint32_t kFcmReportMaxElements = 65536;

// Prints the report the context's option asks for (1 to 14; 13 and any
// other value print everything).
int32_t fcmReportCommand(const DebugCommandContext& ctx);

}  // namespace qx5

// Logging formatters the router already dispatches to whose own formatters
// are not written yet: log file and extent control blocks, the extent
// header, the log reader and archive arrays, recovery and shredder blocks,
// the log manager, the database log control block and the logging
// application control block. Each stand-in prints the bytes it was handed as
// fallback rows; writing a formatter replaces its stand-in here (and turns
// its titles' rows of the title table into routes).
#pragma once

#include <cstdint>

#include "dps_style.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5 {

void fmtDps_SQLP_DBCB(Out& out, Bytes data, const DpsFormatOptions& options);

}  // namespace qx5

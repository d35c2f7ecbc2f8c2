// The parallel recovery control block and the log shredder control block.
#pragma once

#include <cstdint>

#include "dps_style.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

inline constexpr Layout kSQLPR_PRCB{"SQLPR_PRCB", 0x9124};
inline constexpr Layout kSQLPSHR_CB{"SQLPSHR_CB", 0x14C};
inline constexpr Layout kPrcbRedoQueue{"redo queue", 40};
inline constexpr Layout kPrcbQueueEntry{"qEntry", 36};

// follow: also print the queues, their entries, the record descriptor of
// the queue head and the shredder, read through the memory of `from`.
void fmtDps_SQLPR_PRCB(Out& out, Bytes data, int32_t follow, const DpsFormatOptions* from = nullptr);
// Reads none of the options.
void fmtDps_SQLPSHR_CB(Out& out, Bytes data, const DpsFormatOptions& options);

}  // namespace qx5

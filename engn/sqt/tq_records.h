// Table queue (TQ) and BQS records that the dispatcher formats itself: the
// connection record, the send/receive control block and its memory, the
// monitor counters, the BQS control block with its connections, the spill
// structures, and the TQ operator blocks. Plain label lines from column 0;
// stored pointers are printed, never followed.
#pragma once

#include "engn/sqt/fields.h"
#include <cstdint>

#include "bytes.h"
#include "out.h"

namespace qx5 {

// Bytes of the fixed part each record needs.
constexpr uint32_t kTqconnSize = 60;  // then 8 bytes per connection
constexpr uint32_t kTqsCbSize = 232;
constexpr uint32_t kDbmonTqCbSize = 44;
constexpr uint32_t kBqsCbSize = 84;  // then 40 bytes per connection
constexpr uint32_t kBqsSpillCbSize = 24;  // then 32 bytes per cursor
constexpr uint32_t kBqsSpillTableSize = 64;
constexpr uint32_t kBqsSpillStatsSize = 12;
constexpr uint32_t kPeobSize = 24;
constexpr uint32_t kTqobSize = 45;
constexpr uint32_t kSmpTqInfoSize = 20;

int32_t fmt_TQCONN(Out& out, Bytes data);
inline constexpr Layout kTQCONN{"TQCONN", 60};
int32_t fmt_TQS_CB(Out& out, Bytes data);
inline constexpr Layout kTQS_CB{"TQS_CB", 232};
int32_t fmt_TQS_MEM(Out& out, Bytes data);
int32_t fmt_DBMON_TQ_CB(Out& out, Bytes data);
inline constexpr Layout kDBMON_TQ_CB{"DBMON_TQ_CB", 44};
int32_t fmt_BQS_CB(Out& out, Bytes data);
inline constexpr Layout kBQS_CB{"BQS_CB", 84};
int32_t fmt_BQS_SPILL_CB(Out& out, Bytes data);
inline constexpr Layout kBQS_SPILL_CB{"BQS_SPILL_CB", 24};
int32_t fmt_BQS_SPILL_TABLE(Out& out, Bytes data);
inline constexpr Layout kBQS_SPILL_TABLE{"BQS_SPILL_TABLE", 64};
int32_t fmt_BQS_SPILL_STATS(Out& out, Bytes data);
inline constexpr Layout kBQS_SPILL_STATS{"BQS_SPILL_STATS", 12};
int32_t fmt_PEOB(Out& out, Bytes data);
inline constexpr Layout kPEOB{"PEOB", 24};
int32_t fmt_TQOB(Out& out, Bytes data);
inline constexpr Layout kTQOB{"TQOB", 45};
int32_t fmt_SMP_TQ_INFO(Out& out, Bytes data);
inline constexpr Layout kSMP_TQ_INFO{"SMP_TQ_INFO", 20};

}  // namespace qx5

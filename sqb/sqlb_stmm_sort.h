// Memory tuner sort and hash-join monitors: the sort database monitor with
// its histories, system averages and TW monitor, and the per-operator
// monitors (hash joins and their partitions, sort lists, sort buffers,
// operator allocations). Plain lines of labels and values; the leading
// blanks and arrows show the nesting.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_STMM_SORT_DB(Out& out, Bytes data);
// A history array of doubles: as many as the record holds, last first.
int32_t fmt_STMM_SORT_DB_HA(Out& out, Bytes data);
int32_t fmt_STMM_SORT_SLID_WIND_DOUBLE(Out& out, Bytes data);
int32_t fmt_STMM_SORT_SL(Out& out, Bytes data);
int32_t fmt_STMM_SORT_SB(Out& out, Bytes data);
int32_t fmt_STMM_OP_ALLOC_MON(Out& out, Bytes data);
int32_t fmt_STMM_HJ_MON(Out& out, Bytes data);
int32_t fmt_STMM_HJ_PART(Out& out, Bytes data);

// The nested structures of the monitors, each printed from its first byte.
void printStmmTimer(Out& out, const Bytes& timer);
void printStmmHistory(Out& out, const Bytes& history);
void printStmmStat(Out& out, const Bytes& stat);
void printStmmSysAvg(Out& out, const Bytes& sysAvg);
void printStmmTwMonitor(Out& out, const Bytes& tw);
void printStmmHjEstimates(Out& out, const Bytes& estimates);
void printStmmSlEstimates(Out& out, const Bytes& estimates);
void printStmmBenefitForBP(Out& out, const Bytes& benefitForBp);
void printStmmBenefit(Out& out, const Bytes& benefit);
// One configuration of the monitors' configuration arrays: the lines after
// its heading.
void printStmmHjPartConfig(Out& out, const Bytes& config);  // hash join monitor
void printStmmHjpConfig(Out& out, const Bytes& config);     // hash join partition monitor
void printStmmSbConfig(Out& out, const Bytes& config);
void printStmmSlConfig(Out& out, const Bytes& config);
void printStmmTwConfig(Out& out, const Bytes& config);
// A statistics summary (count, maximum, minimum, average, deviation).
void printStmmStats(Out& out, const Bytes& stats);

inline constexpr Layout kSTMM_TIMER{"STMM_TIMER", 24};
inline constexpr Layout kSTMM_HISTORY{"STMM_HISTORY", 20};
inline constexpr Layout kSTMM_STAT{"STMM_STAT", 72};
inline constexpr Layout kSTMM_TW_MONITOR{"STMM_TW_MONITOR", 848};
inline constexpr Layout kSTMM_SORT_DB{"STMM_SORT_DB", 3756};
inline constexpr Layout kSTMM_SORT_SLID_WIND_DOUBLE{"STMM_SORT_SLID_WIND_DOUBLE", 8};
inline constexpr Layout kSTMM_SORT_SL{"STMM_SORT_SL", 528};
inline constexpr Layout kSTMM_SORT_SB{"STMM_SORT_SB", 296};
inline constexpr Layout kSTMM_OP_ALLOC_MON{"STMM_OP_ALLOC_MON", 21};
inline constexpr Layout kSTMM_HJ_MON{"STMM_HJ_MON", 696};
inline constexpr Layout kSTMM_HJ_PART{"STMM_HJ_PART", 544};

// Converted seconds from here on print as one nanosecond.
inline constexpr uint32_t kStmmTimerSecondsCap = 31449600;  // 364 days

}  // namespace qx5

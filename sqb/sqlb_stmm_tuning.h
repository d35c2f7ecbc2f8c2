// Memory tuner global control block, its tuning models (4-bit, MIMO, IS)
// and the cost-benefit records of its memory consumers, as plain lines of
// labels and values.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_STMM_GLOBAL_CB(Out& out, Bytes data);
int32_t fmt_STMM_4BIT(Out& out, Bytes data);
int32_t fmt_STMM_MIMO(Out& out, Bytes data);
int32_t fmt_STMM_IS(Out& out, Bytes data);
int32_t fmt_STMM_PD_COST_BENEFIT(Out& out, Bytes data);

// Parts of the records above, each printed from its first byte.
void printStmmSortDbMonitorStatic(Out& out, const Bytes& monitorStatic);
void printStmmBenefitCost(Out& out, const Bytes& measurement);
// The last option configuration parameters (+0), their sliding windows
// (+32) and the buffer pool tuning switch (+112).
void printStmmOptConfig(Out& out, const Bytes& optConfig);

inline constexpr Layout kSTMM_GLOBAL_CB{"STMM_GLOBAL_CB", 580};
inline constexpr Layout kSTMM_4BIT{"STMM_4BIT", 20};
inline constexpr Layout kSTMM_MIMO{"STMM_MIMO", 520};
inline constexpr Layout kSTMM_IS{"STMM_IS", 160};
inline constexpr Layout kSTMM_PD_COST_BENEFIT{"STMM_PD_COST_BENEFIT", 289};

}  // namespace qx5

// Memory tuner simulation state: the simulated page descriptor and the
// simulation area of a buffer pool (field per line, always from level 0),
// and the stub area, stub block and control block of the package cache
// simulation (plain lines of names and values).
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

// Both reset the context they are given before they print.
int32_t fmt_SQLB_STMM_BPD(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_SIMULATION_AREA(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_STMM_PC_SA(Out& out, Bytes data);
int32_t fmt_STMM_PC_SB(Out& out, Bytes data);
int32_t fmt_STMM_PC_CB(Out& out, Bytes data);
// The anchor line's three values at +24, +16 and +20 of its argument.
void printStmmPcAnchor(Out& out, Bytes anchor);

inline constexpr Layout kSQLB_STMM_BPD{"SQLB_STMM_BPD", 72, fmt_SQLB_STMM_BPD};
inline constexpr Layout kSQLB_SIMULATION_AREA{"SQLB_SIMULATION_AREA", 88, fmt_SQLB_SIMULATION_AREA};
inline constexpr Layout kSTMM_PC_STUB{"STMM_PC_STUB", 48};
inline constexpr uint32_t kStmmStubsPerArea = 1360;
inline constexpr Layout kSTMM_PC_SA{"STMM_PC_SA", kStmmStubsPerArea * 48};
inline constexpr Layout kSTMM_PC_SB{"STMM_PC_SB", 20};
inline constexpr Layout kSTMM_PC_CB{"STMM_PC_CB", 4342};

}  // namespace qx5

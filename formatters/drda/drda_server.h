// The block the engine's DRDA application server (AS) keeps for one remote
// requester (ASCB): a top level and four parts, each printed by its own
// function in the fixed-column label style.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_DrdaAscb(Out& out, Bytes data);
inline constexpr Layout kDrdaAscb{"ASCB", 2432};

// The parts, each handed the bytes of its part.
inline constexpr Layout kAscbSqlWorkArea{"ASCB SQL work area", 488};
inline constexpr Layout kAscbGeneratorInformation{"ASCB generator information", 316};
inline constexpr Layout kAscbConnectionInformation{"ASCB connection information", 808};
inline constexpr Layout kAscbErrorState{"ASCB error state", 796};
void fmtEnum_SqlamState(Out& out, int32_t state);
void fmt_AscbSqlWorkArea(Out& out, const Bytes& part);
void fmt_AscbGeneratorInformation(Out& out, const Bytes& part);
void fmt_AscbConnectionInformation(Out& out, const Bytes& part);
void fmt_AscbErrorState(Out& out, const Bytes& part);

}  // namespace qx5

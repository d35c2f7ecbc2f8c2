// The database control block (SQLE_DBCB): the engine's anchor for one active
// database, with its configuration copy (SQLF_DBCFD) and its monitor
// counters (SQLMON_DBCB) embedded, printed in the engine-services line style.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

// The block proper from 0x0000, SQLF_DBCFD from 0x0170 to 0x416F, the rest
// of the block from 0x4170 with SQLMON_DBCB from 0x4240 to 0x44C3, and the
// quiesce and agent fields up to 0x45B4.
int32_t fmt_SQLE_DBCB(Out& out, Bytes data);
inline constexpr Layout kSQLE_DBCB{"SQLE_DBCB", 0x45B5};

}  // namespace qx5

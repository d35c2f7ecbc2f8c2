// The application control block of the engine services (SQLE_ACB): the
// block proper, the connection's authentication information
// (SQLEX_AUTHINFO_T), the gateway connection data (sqlexGwConnectData) and
// the application's monitor counters and times (SQLMON_ACB), printed in the
// engine-services line style.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

// The whole block, as the application control block titles print it.
int32_t fmt_SQLE_APPCB(Out& out, Bytes data);
inline constexpr Layout kSQLE_APPCB{"SQLE_ACB", 0x1979};
// The short titles: the decoding switch alone, so the record shows only
// its banner.
int32_t fmt_SQLE_ACB(Out& out, Bytes data);

// The gateway connection data (it lies at 0x128 of the block); nothing
// when the view is empty.
inline constexpr uint32_t kGwConnectDataOffset = 0x128;
inline constexpr Layout kSqlexGwConnectData{"sqlexGwConnectData", 0x9D3};
void printGwConnectData(Out& out, const Bytes& data);

// The monitor block in the field-per-line style: its header line and the
// one field agent_status.
int32_t fmt_sqlmon_acb(Out& out, FormatContext& ctx, Bytes data);
inline constexpr Layout kSqlmonAcb{"sqlmon_acb", 936, fmt_sqlmon_acb};
// "\n" and "struct SQLE_ACB: (not much!)\n"; the level is raised and
// lowered again.
int32_t fmt_SQLE_ACB_heading(Out& out, FormatContext& ctx);

}  // namespace qx5

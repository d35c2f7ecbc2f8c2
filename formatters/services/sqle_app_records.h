// Application-services rows: the application table, the agent pool, the
// application list, dispatched and active agents and failed nodes. Each
// record is one row printed under the column headings of the engine's
// application-services listing; the live listings print many rows under
// the same headings.
#pragma once

#include <cstdint>
#include <string_view>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_SQLE_GAPPTBL(Out& out, Bytes data);
inline constexpr Layout kSQLE_GAPPTBL{"SQLE_GAPPTBL", 28};
int32_t fmt_SQLE_GPOOL(Out& out, Bytes data);
inline constexpr Layout kSQLE_GPOOL{"SQLE_GPOOL", 0x47};  // the application name runs on to the record's end
int32_t fmt_SQLE_GAPPLS(Out& out, Bytes data);
inline constexpr Layout kSQLE_GAPPLS{"SQLE_GAPPLS", 0x6C};
int32_t fmt_SQLE_DISP_AGENT(Out& out, Bytes data);
inline constexpr Layout kSQLE_DISP_AGENT{"SQLE_DISP_AGENT", 4};  // the type text runs on to the record's end
int32_t fmt_SQLE_ACTIVE_AGENT(Out& out, Bytes data);
inline constexpr Layout kSQLE_ACTIVE_AGENT{"SQLE_ACTIVE_AGENT", 0x36};
int32_t fmt_SQLE_APPNODEFAILURE(Out& out, Bytes data);
inline constexpr Layout kSQLE_APPNODEFAILURE{"SQLE_APPNODEFAILURE", 8};

// Column headings shared with the live listings.
void printAgentListHeading(Out& out);
void printWaitChannelHeading(Out& out);
// The application table's two heading lines, with the GXID column when the
// instance is partitioned.
void printApplicationTableHeading(Out& out, bool partitioned);
// One application table row, without a line end; the GXID parts follow
// when the instance is partitioned.
struct AppTableRow {
  int32_t coorNode = 0, coorIndex = 0, numAgents = 0, coordPid = 0, appStatus = 0;
  uint32_t maStatus = 0;
  uint16_t gxid[4] = {};
};
void printApplicationTableRow(Out& out, const AppTableRow& row, bool partitioned);
// The application list's three heading lines; the live listing of a
// database's applications has a shorter first line.
void printGapplsHeading(Out& out, bool shortFirstLine = false);
// One application list row (ended by "\n").
struct GapplsRow {
  int32_t coorNode = 0, coorIndex = 0, coordPid = 0, clientPid = 0;
  std::string_view authid, alias, appName;
  uint32_t acbInfo = 0, action = 0, envMode = 0, tranFlag = 0, qpBypass = 0;
  int32_t uid = 0;
};
void printGapplsRow(Out& out, const GapplsRow& row);
// The node-failure row's two heading lines (after a blank line).
void printNodeFailureHeading(Out& out);

// True when the engine's kernel control block exists and has its
// partitioned flag set; without an engine the instance is not partitioned.
bool instanceIsPartitioned();

}  // namespace qx5

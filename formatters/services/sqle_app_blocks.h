// Application group, master application, coordinator, transaction and
// shared agent-state blocks of the engine services, with the request-control
// blocks and BDS control blocks nested in them, printed in the
// engine-services line style (right-aligned label, " : ", value).
#pragma once

#include <cstdint>
#include <span>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"
#include "formatters/services/sqle_lines.h"

namespace qx5 {

// The blocks the dispatcher routes to (the bytes each formatter reads).
int32_t fmt_SQLE_APP_GROUP_CB(Out& out, Bytes data);
inline constexpr Layout kSQLE_APP_GROUP_CB{"SQLE_APP_GROUP_CB", 0xE4};
int32_t fmt_SQLE_MASTER_APP_CB(Out& out, Bytes data);
inline constexpr Layout kSQLE_MASTER_APP_CB{"SQLE_MASTER_APP_CB", 0x80};
int32_t fmt_SQLE_COORDINATOR_CB(Out& out, Bytes data);
inline constexpr Layout kSQLE_COORDINATOR_CB{"SQLE_COORDINATOR_CB", 0x37C};
int32_t fmt_SQLE_TRAN_PDB_CB(Out& out, Bytes data);
inline constexpr Layout kSQLE_TRAN_PDB_CB{"SQLE_TRAN_PDB_CB", 0x2BC};
int32_t fmt_SQLE_APP_SA_CB(Out& out, Bytes data);
inline constexpr Layout kSQLE_APP_SA_CB{"SQLE_APP_SA_CB", 0x798};
// The fixed part; the outbound sequence number at 0x5F runs to the record's end.
int32_t fmt_SQLE_TRAN_CB(Out& out, Bytes data);
inline constexpr Layout kSQLE_TRAN_CB{"SQLE_TRAN_CB", 0x5F};

// Nested blocks, printed in place inside their parents.
inline constexpr Layout kRequestControlBlock{"request-control block", 0x168};
inline constexpr Layout kSubagentRequestControlBlock{"subagent request-control block", 0x168};
inline constexpr Layout kBdsCb{"BDS CB", 0x11C};
// The BDS unique id as it lies inside these blocks (its fields, then padding).
inline constexpr uint32_t kBdsUniqueIdSlot = 48;

void printRequestControlBlock(Out& out, const Bytes& block);
// catNodeNum prints as TRUE/FALSE here, not as the number.
void printSubagentRequestControlBlock(Out& out, const Bytes& block);
// "      BDS CB : Not valid\n" alone when the first byte is not 'B'.
void printBdsCb(Out& out, const Bytes& block);

// Prints the lines of a table that lie wholly inside `block`; when a line
// reaches past it (a block handed over shorter than its layout), that line
// is left out and one outside-record notice naming `what` ends the lines.
void printSqleLinesInside(Out& out, const Bytes& block, std::span<const SqleLine> lines, const char* what);

// Line printers for tables of other blocks that hold these nested blocks:
// each writes the line's label, then the nested block of `width` bytes at
// the line's offset.
void printRequestControlBlockLine(Out& out, const Bytes& block, const SqleLine& line);
void printSubagentRequestControlBlockLine(Out& out, const Bytes& block, const SqleLine& line);
void printBdsCbLine(Out& out, const Bytes& block, const SqleLine& line);

}  // namespace qx5

// Application-services inspection commands: list the agents and the
// applications of a running engine by reading its memory through the debug
// command context's engine memory. Every list walk is bounded.
//
// Nothing in this program calls them: they stand ready for a caller that
// runs next to an engine and fills the context.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"
#include "formatters/services/debug_command.h"

namespace qx5 {

// Engine structure fields the commands read (offsets from each start).
namespace appsvc {
// The agent counts block (pointer at KRCB + 0x648).
inline constexpr uint32_t kCurrentAgents = 0x04, kActiveAgents = 0x08, kIdleAgents = 0x10, kCoordAgents = 0x14;
inline constexpr uint32_t kFirstActive = 0x20, kFirstIdle = 0x24, kFirstPooled = 0x28;
inline constexpr uint32_t kCountsSize = 0x2C;
// The application services object (pointer at KRCB + 0x64C).
inline constexpr uint32_t kBuckets = 0x40, kBucketCount = 0x44, kAppCount = 0x48, kAppServicesSize = 0x4C;
inline constexpr uint32_t kBucketSize = 16, kBucketChain = 8;
// Agent control block: the first word chains the engine's agent lists; an
// application's associated and active subagents are chained through the
// block's own links for them.
inline constexpr uint32_t kAgentNextAssoc = 0x08, kAgentNextActive = 0x10;
inline constexpr uint32_t kAgentNext = 0x00, kAgentMasterApp = 0x34, kAgentDbBlock = 0x44, kAgentPid = 0x448;
inline constexpr uint32_t kAgentWaitPost = 0x48, kAgentWaitChannel = 0x4C;
inline constexpr uint32_t kAgentType = 0x450, kAgentRole = 0x454, kAgentSize = 0x458;
inline constexpr uint32_t kDbBlockAlias = 0x24;
// Master application block.
inline constexpr uint32_t kMaGroup = 0x1C, kMaCoord = 0x24, kMaAcb = 0x28, kMaSa = 0x2C, kMaTranPdb = 0x30;
inline constexpr uint32_t kMaCoorIndex = 0x6C, kMaCoorNode = 0x6E, kMaStatus = 0x74, kMaSize = 0x80;
inline constexpr uint32_t kMaPriority = 0x78, kMaPriorityType = 0x7C;
inline constexpr uint32_t kCoordAgent = 0x2C;
// The hash chain of master applications: taken as the block's first word,
// the same link the agent lists use.
inline constexpr uint32_t kMaHashNext = 0x00;
// SA block.
inline constexpr uint32_t kSaAssoc = 0x00, kSaActive = 0x04, kSaAppStatus = 0x10, kSaFlag = 0x578;
inline constexpr uint32_t kSaStackNodes = 0x58C, kSaSuccessNodes = 0x609, kSaCurrentNodes = 0x686;
inline constexpr uint32_t kNodeBitmapSize = 125;
inline constexpr uint32_t kSaAssocActiveCount = 0x24, kSaBdsCounter = 0x30, kSaIntrptCount = 0x160;
inline constexpr uint32_t kSaIntrptOldest = 0x162, kSaIntrptMostSev = 0x164, kSaIntrptLastEndTran = 0x166;
inline constexpr uint32_t kSaPdbIntrptCount = 0x168, kSaNestedIntrptCount = 0x16C, kSaLastCloseInRds = 0x170;
inline constexpr uint32_t kSaLastSubagentRqst = 0x178, kSaWaitForLastAgent = 0x57C, kSaSize = 0x798;
// Subagent request-control block: types and the BDS unique id.
inline constexpr uint32_t kRqstType = 0x00, kRqstUniqueId = 0x08, kRqstReplyType = 0x38, kRqstIntrptType = 0x160;
// Transaction PDB block: the savepoint counter and the GXID.
inline constexpr uint32_t kTranPdbSaveCtr = 0x10, kTranPdbGxid = 0x2C, kTranPdbSize = 0x34;
// Application group: its shared-memory set handle.
inline constexpr uint32_t kGroupSetHandle = 0x88;
// Application control block: alias and application name.
inline constexpr uint32_t kAcbAlias = 0xE1B, kAcbAppName = 0x12DE;
// Longest agent or application chain a walk follows.
inline constexpr uint32_t kWalkBound = 65536;
}  // namespace appsvc

// The commands (output to *ctx.out; nothing when it is null).
void listAgentsCommand(const DebugCommandContext& ctx);
void listApplicationAgentsCommand(const DebugCommandContext& ctx);
void printApplicationNodeListsCommand(const DebugCommandContext& ctx);
void printApplicationEntryCommand(const DebugCommandContext& ctx);
void listApplicationWaitChannelsCommand(const DebugCommandContext& ctx);
void listApplicationsCommand(const DebugCommandContext& ctx);
void listAllApplicationAgentsCommand(const DebugCommandContext& ctx);
void printApplicationDetailCommand(const DebugCommandContext& ctx);

// Printers.
// One agent row: "%8.8d %8.8s %9.9s %9.9d %-9.9d" and the application's
// group, alias and name (the database block's alias without one).
void printAgentRow(Out& out, const DebugCommandContext& ctx, uint32_t agent, const char* state, const char* type);
void printAgentTypeHeading(Out& out);
void printAgentTypeRow(Out& out, const DebugCommandContext& ctx, uint32_t agent, const char* type);
// An application's interrupt and counter state from its SA and transaction
// blocks. Parts whose engine layout is not known here print one line each.
void printApplicationEntry(Out& out, const DebugCommandContext& ctx, uint32_t masterApp);
// One wait-channel row of an agent, with the FCM shared-memory set attached
// for it (detached only after an attach that succeeded).
void printAgentWaitChannel(Out& out, const DebugCommandContext& ctx, uint32_t agent, const char* type);
// The node lists of an application's SA block with the highest node number.
void printNodeLists(Out& out, const Bytes& saBlock, int32_t maxNode);
// The engine's lookup of a master application block by coordinator node
// and agent index: over the hash table's chains (bounded); 0 when none.
uint32_t findMasterAppEntry(const DebugCommandContext& ctx, int32_t appHandle);
// "Number of applications: %d" (read without the engine's latch) and the
// application table heading.
void printApplicationListHeading(Out& out, const DebugCommandContext& ctx);
// One application table row of a master application block, with "\n".
void printApplicationRow(Out& out, const DebugCommandContext& ctx, uint32_t masterApp);
void printAgentDetailHeading(Out& out);
void printAgentDetailRow(Out& out, const DebugCommandContext& ctx, uint32_t agent, const char* type);
// An agent control block's detail lines; parts whose engine layout is not
// known here print one line each.
void printAgentControlBlockDetail(Out& out, const DebugCommandContext& ctx, uint32_t agent);
// Group shared memory is attached when the instance is SMP or MPP, or the
// engine's flag at 0x6D4 is set.
bool groupAttachNeeded();
// Present in the engine's set of commands; does nothing.
void emptyApplicationCommand(const DebugCommandContext& ctx);

}  // namespace qx5

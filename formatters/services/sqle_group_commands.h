// Application group commands: the application groups of the current
// database or of the whole instance, with their applications and agents,
// read from a running engine's memory through the debug command context.
// Every chain walk is bounded. Nothing in this program calls them.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"
#include "formatters/services/debug_command.h"

namespace qx5 {

namespace appgroup {
// Database control block.
inline constexpr uint32_t kDbName = 0x048, kDbFirstGroup = 0x034, kDbGroupCount = 0x458C;
// Application group.
inline constexpr uint32_t kNextInDb = 0x20, kNextInInstance = 0x28, kFirstApp = 0x44;
inline constexpr uint32_t kReadyCoord = 0x5C, kReadySub = 0x60;
inline constexpr uint32_t kNumAssocAgents = 0x64, kNumReadyCoord = 0x68, kNumReadySub = 0x6C, kNumAppAssoc = 0x70;
inline constexpr uint32_t kLatch = 0xA4, kMaxApps = 0xA8, kNumApps = 0xAC, kAttempts = 0xB0, kState = 0xC8;
inline constexpr uint32_t kNormalQueue = 0xD8, kPriorityQueue = 0xDC, kGroupSize = 0xE0;
inline constexpr uint32_t kQueueCount = 0x16;
// Master application block: the group's application chain and its latch.
inline constexpr uint32_t kMaNextInGroup = 0x18, kMaLatch = 0x68, kMaStamp = 0x70;
// Application control block fields of the application list.
inline constexpr uint32_t kAcbAuthid = 0x75, kAcbClientPid = 0xDE4, kAcbAction = 0xDEC;
inline constexpr uint32_t kAcbEnvMode = 0x1450, kAcbTranFlag = 0x1454, kAcbQpBypass = 0x1458, kAcbUid = 0x145C;
inline constexpr uint32_t kAcbInfoState = 0x1498, kAcbReadSize = 0x149C;
// Coordinator block: the deadlock state.
inline constexpr uint32_t kDeadlockState = 0x378;
}  // namespace appgroup

// Database control block fields of the memory map.
namespace memmap {
inline constexpr uint32_t kDpsArea = 0x018, kBufferPoolArea = 0x020;
inline constexpr uint32_t kDbHeapAddress = 0x4220, kDbHeapSize = 0x4228;
inline constexpr uint32_t kKrcbSize = 0x7FA8, kDbcbSize = 0x4830, kBpcbSize = 0x128, kDpscbSize = 0xCA10;
}  // namespace memmap

// The applications of the current database in the application-list
// layout, group by group (each group's shared memory attached for it).
void listDatabaseApplicationsCommand(const DebugCommandContext& ctx);
void listDatabaseAppGroupsCommand(const DebugCommandContext& ctx);
// The memory map of the current database's main engine structures; "no
// current dbcb" to the console without one. Where the engine's layout of a
// part is not known here, one line says so instead of its rows.
void printMemoryMapCommand(const DebugCommandContext& ctx);
void listAppGroupsCommand(const DebugCommandContext& ctx);

// The group's counts and latch text (the first block of the group layout).
void printAppGroupSummary(Out& out, const Bytes& group);
// The 32 bits of a value from the top, a blank after every eighth, "\n\n".
void printBits32(Out& out, uint32_t value);

}  // namespace qx5

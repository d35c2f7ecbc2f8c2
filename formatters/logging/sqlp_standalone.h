// The stand-alone logging formatter: a database log control block in
// engine memory with the blocks it points to, in one of four modes, to a
// stream of the caller's or a file of its own; and the blocks only it
// reaches. Everything is read through the options' engine memory, and every
// walk is bounded. No path of the dump formatter calls it.
#pragma once

#include <cstdint>

#include "dps_style.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

inline constexpr Layout kMppSection{"MPP specific section", 0x11E};
inline constexpr Layout kSQLP_LOGTS_LOG_FILES_INFO{"SQLP_LOGTS_LOG_FILES_INFO", 0x0C};
inline constexpr Layout kLogTsFileEntry{"SQLP_POOLS_USED_IN_LOG", 68};
constexpr uint32_t kLogTsFileEntries = 268;
inline constexpr Layout kSQLP_MSG_Q_FROM_AGENTS_TO_LOGTS_DAEMON{"SQLP_MSG_Q_FROM_AGENTS_TO_LOGTS_DAEMON", 0x34};
inline constexpr Layout kLogTsMessage{"SQLP_DIRTY_POOLS", 48};
constexpr uint32_t kLogTsMessages = 128;
inline constexpr Layout kDpsAgentCb{"dpsAgentCB", 0x90};
inline constexpr Layout kAppWaitBlock{"agent_awb", 0x5C};

// dbcb: the engine address of the block. output: the stream to write to,
// or null to open the file at path. Sets options.followPointers.
void formatDpsControlBlocks(uint32_t dbcb, const char* path, Out* output, int32_t mode, DpsFormatOptions& options);

void fmtDps_transactionTable(Out& out, Bytes dbcb, const DpsFormatOptions& options);
void fmtDps_mppSection(Out& out, Bytes section);
void fmtDps_SQLP_LOGTS_LOG_FILES_INFO(Out& out, uint32_t block, const DpsFormatOptions& options);
void fmtDps_SQLP_MSG_Q_FROM_AGENTS_TO_LOGTS_DAEMON(Out& out, uint32_t block, const DpsFormatOptions& options);
void fmtDps_agentCb(Out& out, Bytes block, int32_t follow, const DpsFormatOptions& options);
void fmtDps_appWaitBlock(Out& out, Bytes block);
// Writes to the console.
void fmtDps_recoveryProgress(Bytes dbcb, const DpsFormatOptions& options);

}  // namespace qx5

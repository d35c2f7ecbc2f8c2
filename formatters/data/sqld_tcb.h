// The data manager's table control block and the small structures embedded
// in it (space-map location, monitor counters), the names of its three flag
// words, and the structures it only points to, which print when the format
// context asks for pointers to be followed (table name, shadow index
// information, the row-version map).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {


// objectClass values that select the tail of the block.
constexpr uint32_t kObjectClassPermanent = 0x00;
constexpr uint32_t kObjectClassTemporary = 0x80;

// Bounds of the pointer walks (followPointers only).
constexpr uint32_t kMaxTcbNameText = 256;   // characters of a schema or table name
constexpr uint32_t kMaxTcbIndexChain = 256;  // index control blocks of one chain

int32_t fmt_SQLD_TCB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_TCB_SMPLOC(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_SMPLOC(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_SMP_PSEUDO_EMPTY_LOC(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_MONITOR_TABLE(Out& out, FormatContext& ctx, Bytes data);
// Reached only through pointers, when ctx.followPointers is set (the
// formatters also print the stored pointers when it is not).
int32_t fmt_SQLD_TCB_NAME(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_SHADOW_INX_INFO(Out& out, FormatContext& ctx, Bytes data);

// The names of the flag words' bits, in the order their lines print.
extern const std::span<const FlagName> kTcbMemFlagNames;
extern const std::span<const FlagName> kTcbDiskFlagNames;
extern const std::span<const FlagName> kTcbDebugFlagNames;

// The name block of a flag word: one "<indent>\t - <name>\n" line per named
// set bit, written into buf (NUL-terminated, cut to size); an empty text
// when no named bit is set. Returns the length of the whole text. The
// caller writes the block with "%s\n".
int fmtFlags_tcbMemFlags(const char* indent, char* buf, size_t size, uint64_t flags);
int fmtFlags_tcbDiskFlags(const char* indent, char* buf, size_t size, uint64_t flags);
int fmtFlags_tcbDebugFlags(uint32_t flags, const char* indent, char* buf, size_t size);


// The layouts of the structures above: their one size, and their printers.
inline constexpr Layout kSQLD_TCB{"SQLD_TCB", 880, fmt_SQLD_TCB};
inline constexpr Layout kSQLI_TCB_SMPLOC{"SQLI_TCB_SMPLOC", 32, fmt_SQLI_TCB_SMPLOC};
inline constexpr Layout kSQLI_SMPLOC{"SQLI_SMPLOC", 16, fmt_SQLI_SMPLOC};
inline constexpr Layout kSQLI_SMP_PSEUDO_EMPTY_LOC{"SQLI_SMP_PSEUDO_EMPTY_LOC", 12, fmt_SQLI_SMP_PSEUDO_EMPTY_LOC};
inline constexpr Layout kSQLD_MONITOR_TABLE{"SQLD_MONITOR_TABLE", 64, fmt_SQLD_MONITOR_TABLE};
inline constexpr Layout kSQLD_TCB_NAME{"SQLD_TCB_NAME", 12, fmt_SQLD_TCB_NAME};
inline constexpr Layout kSQLD_SHADOW_INX_INFO{"SQLD_SHADOW_INX_INFO", 92, fmt_SQLD_SHADOW_INX_INFO};
inline constexpr Layout kSQLD_ROW_VERSION_MAP{"SQLD_ROW_VERSION_MAP", 20};

}  // namespace qx5

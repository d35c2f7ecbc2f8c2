// The data manager's database block with its table control block chains,
// the sequence control block, and the recovery filter block.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_SQLD_DBCB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_SEQ(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_RECOVERY_FILTER_CB(Out& out, FormatContext& ctx, Bytes data);

namespace engine {
struct SPBinDictChecker;
}
// Checks a row-compression symbol table's two dictionaries (checksums, then
// a cross-check by the engine's dictionary checker) and lists the
// expansion dictionary's entries. The dictionaries are read through the
// context's engine memory.
int32_t checkRowCompSymbolTable(Out& out, FormatContext& ctx, Bytes descriptor);
// Frees the checker's verification table (and clears its pointer); with
// bit 0x1 of flags also the checker itself.
void deleteDictChecker(engine::SPBinDictChecker* checker, uint32_t flags);

inline constexpr Layout kROW_COMP_SYMBOL_TABLE{"ROW_COMP_SYMBOL_TABLE", 52};

inline constexpr Layout kSQLD_DBCB{"SQLD_DBCB", 68176, fmt_SQLD_DBCB};
inline constexpr Layout kSQLD_SEQ{"SQLD_SEQ", 224, fmt_SQLD_SEQ};
inline constexpr Layout kSQLD_RECOVERY_FILTER_CB{"SQLD_RECOVERY_FILTER_CB", 28, fmt_SQLD_RECOVERY_FILTER_CB};

// Sequence blocks a followed hash chain shows at most.
constexpr uint32_t kMaxSequenceChain = 256;

}  // namespace qx5

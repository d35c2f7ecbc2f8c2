// The online reorganisation block and its parts: the move range, the
// free-space cache, the fill block with its key, the state block, and the
// hash buckets and entries of the record-id map.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

// Entries of a record-id map chain shown after the first (each one level
// deeper than the one before), and key-part bytes shown by the state block.
constexpr uint32_t kMaxRidmapChain = 32;
constexpr uint32_t kStateKeyPartBytes = 8192;
constexpr uint32_t kMaxFillKeyParts = 32768;

int32_t fmt_SQLD_OLR_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_OLR_MOVE_RANGE(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_OLR_SPACE_CACHE(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_OLR_FILL_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_OLR_FILL_KEY(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_OLR_STATE_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_OLR_HASH_BUCKET(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_OLR_RIDMAP_ENTRY(Out& out, FormatContext& ctx, Bytes data);
// count bytes of a key-part list (as far as data holds them), each "%d\n"
// on a line of its own, with the level raised by one while it runs.
int32_t printKeyPartList(Out& out, FormatContext& ctx, Bytes data, uint32_t count);

inline constexpr Layout kSQLD_OLR_CB{"SQLD_OLR_CB", 34608, fmt_SQLD_OLR_CB};
inline constexpr Layout kSQLD_OLR_MOVE_RANGE{"SQLD_OLR_MOVE_RANGE", 12, fmt_SQLD_OLR_MOVE_RANGE};
inline constexpr Layout kSQLD_OLR_SPACE_CACHE{"SQLD_OLR_SPACE_CACHE", 16, fmt_SQLD_OLR_SPACE_CACHE};
inline constexpr Layout kSQLD_OLR_FILL_CB{"SQLD_OLR_FILL_CB", 34112, fmt_SQLD_OLR_FILL_CB};
inline constexpr Layout kSQLD_OLR_FILL_KEY{"SQLD_OLR_FILL_KEY", 44, fmt_SQLD_OLR_FILL_KEY};
inline constexpr Layout kSQLD_OLR_STATE_CB{"SQLD_OLR_STATE_CB", 9568, fmt_SQLD_OLR_STATE_CB};
inline constexpr Layout kSQLD_OLR_HASH_BUCKET{"SQLD_OLR_HASH_BUCKET", 8, fmt_SQLD_OLR_HASH_BUCKET};
inline constexpr Layout kSQLD_OLR_RIDMAP_ENTRY{"SQLD_OLR_RIDMAP_ENTRY", 24, fmt_SQLD_OLR_RIDMAP_ENTRY};

}  // namespace qx5

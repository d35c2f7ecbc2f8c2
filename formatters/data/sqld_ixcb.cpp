// The index control block. Its own pointers are printed, never followed;
// the monitor counters print their stored bytes, and their values too when
// the format context follows pointers.
#include "sqld_ixcb.h"
#include "formatters/data/sqli_blocks.h"

#include "engn/sqt/hexrows.h"

namespace qx5 {

namespace {

// A counter: its bytes as "%02x" each in stored order; when pointers are
// followed, " = " and its value, read as a plain little-endian number.
template <uint32_t Width>
void counter(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const Bytes b = s.sub(f.off, Width);
  char hexText[2 * Width + 1];
  static const char kDigits[] = "0123456789abcdef";
  for (uint32_t k = 0; k < Width; ++k) {
    hexText[2 * k] = kDigits[b.u8(k) >> 4];
    hexText[2 * k + 1] = kDigits[b.u8(k) & 0xF];
  }
  hexText[2 * Width] = '\0';
  out.write(std::string_view(hexText, 2 * Width));
  if (!ctx.followPointers) {
    out.put('\n');
  } else if constexpr (Width == 4) {
    out.printf(" = %u\n", b.u32(0));
  } else {
    out.printf(" = %I64u\n", b.u64(0));
  }
}
constexpr auto kCounter4 = counter<4>;
constexpr auto kCounter8 = counter<8>;

constexpr Field kMonitorIndexFields[] = {
    custom(0x00, "monInxEmptyPageDeletes", kCounter4, 4),
    custom(0x04, "monInxRootSplits", kCounter4, 4),
    custom(0x08, "monInxBoundaryKeySplits", kCounter4, 4),
    custom(0x0C, "monInxPseudoEmptyPages", kCounter4, 4),
    custom(0x10, "monInxScans", kCounter4, 4),
    custom(0x14, "monInxKeyUpdates", kCounter4, 4),
    custom(0x18, "monInxIncludeUpdates", kCounter4, 4),
    custom(0x1C, "monInxNonBoundaryKeySplits", kCounter4, 4),
    custom(0x20, "monInxPageAllocations", kCounter4, 4),
    custom(0x24, "monInxMerges", kCounter4, 4),
    custom(0x28, "monInxPseudoDeletes", kCounter4, 4),
    custom(0x2C, "monInxDelKeysCleaned", kCounter4, 4),
    custom(0x30, "monInxIntermNodeSplits", kCounter4, 4),
    custom(0x34, "monInxCommitLsnChecks", kCounter4, 4),
    custom(0x38, "monInxCommitLsnChecksFail", kCounter4, 4),
    custom(0x3C, "monInxSplitToEmpty", kCounter4, 4),
    custom(0x40, "monInxReads", kCounter8, 8),
    custom(0x48, "monInxPhysicalReads", kCounter8, 8),
    custom(0x50, "monInxSkipSeqProbes", kCounter8, 8),
    custom(0x58, "monInxSkipSeqUseLeaf", kCounter8, 8),
    custom(0x60, "monInxSkipSeqUseNonLeaf", kCounter8, 8),
};
constexpr StructDesc kMonitorIndex{kSQLD_MONITOR_INDEX, kMonitorIndexFields};

// The index manager's own control block, embedded at 0x090 directly after
// the monitor counters, with no field line of its own.
constexpr uint32_t kIdxcbOff = 0x090;

// Not printed: 0x01E-0x01F, 0x024-0x027, 0x72C-0x72F.
constexpr Field kIxcbFields[] = {
    ptr(kIxcbNextOff, "ixcbNext"),
    ptr(0x004, "anchorTCB"),
    ptr(kIxcbNextGIdxOff, "nextGIdx"),
    ptr(0x00C, "pIndexObjDesc"),
    ptr(0x010, "pKeyThread"),
    ptr(0x014, "pLinearXPath"),
    ptr(0x018, "xmlColPathCache"),
    u16(0x01C, "itoken"),
    i32(0x020, "rootPage"),
    nested(0x028, "monIndex", kSQLD_MONITOR_INDEX),
    nested(kIdxcbOff, nullptr, kSQLI_IDXCB),
};
constexpr StructDesc kIxcb{kSQLD_IXCB, kIxcbFields};

}  // namespace

QX5_STRUCT_FORMATTER(fmt_SQLD_MONITOR_INDEX, kMonitorIndex)

int32_t fmt_SQLD_IXCB(Out& out, FormatContext& ctx, Bytes data) {
  // The block's own pointers are never followed; the counters still show
  // their values when the context follows pointers.
  printStruct(out, ctx, data, kIxcb);
  return 0;
}

}  // namespace qx5

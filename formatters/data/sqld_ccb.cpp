// The cursor control block. Field tables in print order; hand-written code
// for the lines that depend on another field (the index scan flags), the
// pointers followed under followPointers, the data partition entries and the
// index key's values with their running data offset.
#include "sqld_ccb.h"
#include "formatters/data/sqli_blocks.h"

#include "engn/sqt/bounds.h"
#include "engn/sqt/follow.h"
#include "engn/sqt/locktext.h"
#include "formatters/data/sqld_app_blocks.h"
#include "formatters/data/sqld_block_follow.h"
#include "formatters/data/sqld_dfm_work.h"
#include "formatters/data/sqld_ixcb.h"
#include "formatters/data/sqld_tcb.h"
#include "formatters/data/sqld_values.h"

namespace qx5 {

namespace {

// ---- names -------------------------------------------------------------------

constexpr CodeName kDurationNames[] = {{0, "Instant"}, {1, "Medium"}, {255, "Long"}};
constexpr NameTable kDuration{kDurationNames, "%d"};

constexpr CodeName kIdLockingNames[] = {{0, "SQLD_IDLOCK_YES"}, {1, "SQLD_IDLOCK_NONE"}};
constexpr NameTable kIdLocking{kIdLockingNames, ""};

constexpr FlagName kDPartStatus[] = {{0x1, "SQLD_DPART_LOCKED"}, {0x2, "SQLD_DPART_FIXED"}};

// ---- value printers ----------------------------------------------------------

void lockName(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[300];
  formatLockName(s.sub(f.off, 13), buf);
  out.printf("%s\n", std::string_view(buf));
}
void lockMode(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[64];
  fmtEnum_lockMode(s.i32(f.off), buf);
  out.printf("%s\n", std::string_view(buf));
}
void recordId(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[96];
  formatRID(s.u32(f.off), s.u32(f.off + 4), buf);
  out.printf("%s\n", std::string_view(buf));
}
// The low 16 bits through the table lock intent text.
void origIntent(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  const uint16_t intent = s.u16(f.off);
  char buf[64];
  fmtEnum_tableLockIntent(intent, buf);
  out.printf("%d: %s\n", static_cast<int32_t>(intent), std::string_view(buf));
}

// ixcbptr, then (only when it is not 0) the index scan flags and, followed,
// the index's token. The token line's offset is the token's offset in the
// index control block.
constexpr uint32_t kInxScanFlagsOff = 0x5B8;
constexpr uint32_t kIxcbTokenOff = 0x01C;
void ixcbPointer(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.ptr(f.off);
  writePtrValue(out, p);
  if (p == 0) return;
  printField(out, ctx, s, hex(kInxScanFlagsOff, "ccbInxScanFlags"));
  if (!ctx.followPointers) return;
  writeFieldLabel(out, ctx, kIxcbTokenOff, "ixcbptr->itoken");
  const Bytes token = engineBytes(ctx, p + kIxcbTokenOff, 2);
  if (token.size() < 2)
    writeNotFollowed(out, ctx, p, "ixcbptr->itoken");
  else
    out.printf("%d\n", static_cast<int32_t>(token.u16(0)));
}

// dataPartElimination: followed, a second line with the field's own bytes.
void partElimination(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  writePtrValue(out, s.ptr(f.off));
  if (!ctx.followPointers) return;
  const Bytes b = s.sub(f.off, 4);
  out.printf("%02hhx%02hhx%02hhx%02hhx\n", b.u8(0), b.u8(1), b.u8(2), b.u8(3));
}

// ccbDPartInfo: followed, numPartitions entries, as many as memory holds.
constexpr uint32_t kNumPartitionsOff = 0x5DC;
constexpr uint32_t kMaxFollowedPartitions = 32768;
void dPartInfoPointer(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.ptr(f.off);
  writePtrValue(out, p);
  if (!ctx.followPointers || p == 0) return;
  FollowStep step(ctx);
  if (!step.ok()) {
    step.stopNotice(out, f.name);
    return;
  }
  const uint32_t wanted = s.u16(kNumPartitionsOff);
  const uint32_t capped = wanted < kMaxFollowedPartitions ? wanted : kMaxFollowedPartitions;
  const Bytes entries = engineBytes(ctx, p, capped * kSQLD_CCB_DPARTINFO.size);
  const uint32_t got = entries.size() / kSQLD_CCB_DPARTINFO.size;
  if (got > 0) fmt_SQLD_CCB_DPARTINFO(out, ctx, entries, got);
  if (got < wanted) writeOutsideRecord(out, &ctx, f.name);
}

// The embedded one-entry partition information.
void staticDPartInfo(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  fmt_SQLD_CCB_DPARTINFO(out, ctx, s.sub(f.off, kSQLD_CCB_DPARTINFO.size), 1);
}

// idLocking's name block: a line for the two named codes, then the empty
// line that closes every block.
void idLockingBlock(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  if (const char* name = findName(kIdLocking, s.u32(f.off))) {
    const Indent ind(ctx);
    out.printf("%s\t - %s\n", ind.c_str(), std::string_view(name));
  }
  out.put('\n');
}

// dPartTcbptr: followed, the table control block stands in place of the
// value ("NULL" when 0).
void dPartTcb(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.ptr(f.off);
  if (!ctx.followPointers || p == 0) {
    writePtrValue(out, p);
    return;
  }
  followBlock(out, ctx, p, kSQLD_TCB, f.name);
}

// ---- structures ----------------------------------------------------------------

constexpr Field kLockInfoFields[] = {
    custom(0x00, "lockname", lockName, 13),
    ptr(0x10, "pLRB"),
    custom(0x14, "prevIntent", lockMode, 4),
    custom(0x18, "curIntent", lockMode, 4),
    i32(0x1C, "already_locked"),
    custom(0x20, "intent", lockMode, 4),
    enumName(0x24, "duration", kDuration),
    hex(0x28, "rlInFlags"),
    hex(0x2C, "rlOutFlags"),
    i32(0x30, "rlTimeout"),
    hex(0x34, "cursorBitmap"),
};
constexpr StructDesc kLockInfo{kSQLP_LOCK_INFO_FIELDS, kLockInfoFields};

// Not printed: 0x04-0x07, 0x24-0x27.
constexpr Field kRctScanFields[] = {
    hex(0x00, "rctlastJumpOffset"),
    nested(0x08, "rctStartPos", kSQLD_PAGESLOT),
    nested(0x10, "rctEndPos", kSQLD_PAGESLOT),
    nested(0x18, "rctCurPos", kSQLD_PAGESLOT),
    ptr(0x20, "rctOflowScan"),
};
constexpr StructDesc kRctScan{kSQLD_RCT_SCAN, kRctScanFields};

constexpr Field kDPartInfoFields[] = {
    hex(0x0, "idLocking"),
    custom(0x0, nullptr, idLockingBlock, 4),
    hex(0x4, "dPartStatus"),
    flagBlock(0x4, kDPartStatus),
    custom(0x8, "dPartTcbptr", dPartTcb, 4),
    ptr(0xC, "dPartLRB"),
};

// Not printed: 0x144-0x147, 0x5BC-0x5BF, 0x5DE-0x5DF, 0x5FC-0x60B.
constexpr Field kCcbFields[] = {
    i32(0x000, "poolID"),
    i32(0x004, "objectID"),
    i32(0x008, "ccbTableClass"),
    custom(0x00C, "origIntent", origIntent, 4),
    custom(0x010, "recid", recordId, 8),
    i32(0x018, "olrRDSCursorLevel"),
    i32(0x01C, "olrScanType"),
    i32(0x020, "cursorEndOfPage"),
    i32(0x024, "cursorBegOfPage"),
    i32(0x028, "cursorCurObjPage"),
    nested(0x02C, "globalLock", kSQLP_LOCK_INFO_FIELDS),
    nested(0x064, "tableLock", kSQLP_LOCK_INFO_FIELDS),
    nested(0x09C, "blockLock", kSQLP_LOCK_INFO_FIELDS),
    nested(0x0D4, "rowLock", kSQLP_LOCK_INFO_FIELDS),
    nested(0x10C, "rowLock2", kSQLP_LOCK_INFO_FIELDS),
    nested(0x148, "dmsWA", kSQLD_DFM_WORK),
    nested(0x590, "rctScanInfo", kSQLD_RCT_SCAN),
    custom(0x5C0, "ixcbptr", ixcbPointer, 4),
    pointerTo(0x5C4, "inxCCB", kSQLI_IXPCR),
    ptr(0x5C8, "seqdet_ptr"),
    ptr(0x5CC, "lfd_lock_chain"),
    ptr(0x5D0, "listpf_ptr"),
    i32(0x5D4, "listpf_numentries"),
    u16(0x5D8, "pinnedPoolID"),
    u16(0x5DA, "currentDataPart"),
    u16(kNumPartitionsOff, "numPartitions"),
    custom(0x5E0, "dataPartElimination", partElimination, 4),
    custom(0x5E4, "ccbDPartInfo", dPartInfoPointer, 4),
    custom(0x5E8, "staticDPartInfo", staticDPartInfo, 16),
    ptr(0x5F8, "ccbMasterTCB"),
    ptr(0x60C, "prevCCB"),
    ptr(0x610, "next"),
    spinLock(0x614, "CCBlatch"),
};
constexpr StructDesc kCcb{kSQLD_CCB, kCcbFields};

constexpr uint32_t kIxKeyValuesOff = 0x04;
void ixFlag(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  const uint16_t v = s.u16(f.off);
  out.write((v & 0x1) ? "SQLD_IXKEY_TYPE_MATCH=true\n" : "SQLD_IXKEY_TYPE_MATCH=false\n");
  out.write((v & 0x2) ? "SQLD_IXKEY_NULL_MATCH=true\n" : "SQLD_IXKEY_NULL_MATCH=false\n");
}
constexpr Field kIxKeyFields[] = {
    u16(0x00, "ixNumvals"),
    custom(0x02, "ixFlag", ixFlag, 2),
};

// Bytes a value's data takes: DECIMAL packs its precision (the low byte of
// the length) into (precision + 2) / 2 bytes.
int32_t valueDataLength(const Bytes& value) {
  if (value.u16(0) == 2) return (value.u8(2) + 2) / 2;
  return value.i16(2);
}

}  // namespace

QX5_STRUCT_FORMATTER(fmt_SQLD_CCB, kCcb)
QX5_STRUCT_FORMATTER(fmt_SQLP_LOCK_INFO, kLockInfo)
QX5_STRUCT_FORMATTER(fmt_SQLD_RCT_SCAN, kRctScan)

int32_t fmt_SQLD_CCB_DPARTINFO(Out& out, FormatContext& ctx, Bytes data, uint32_t count) {
  if (static_cast<int32_t>(count) < 0) count = 0;
  const uint32_t shown = elementsInside(data, 0, kSQLD_CCB_DPARTINFO.size, count);
  writeStructHeader(out, ctx, kSQLD_CCB_DPARTINFO.name, data, kSQLD_CCB_DPARTINFO.size);
  LevelUp up(ctx);
  const Indent ind(ctx);
  for (uint32_t i = 0; i < shown; ++i) {
    out.printf("%sSQLD_CCB_DPARTINFO[%d]:\n", ind.c_str(), i);
    printFields(out, ctx, data.sub(static_cast<uint64_t>(i) * kSQLD_CCB_DPARTINFO.size, kSQLD_CCB_DPARTINFO.size),
                kDPartInfoFields);
    out.put('\n');
  }
  if (shown < count) writeOutsideRecord(out, &ctx, "SQLD_CCB_DPARTINFO elements");
  return 0;
}

// The count and flags, then min(ixNumvals, 64) values, as many as the
// bytes hold whole; each under a field line at the block's field level with
// its running data offset, the value's header one level deeper.
int32_t fmt_SQLD_IXKEY(Out& out, FormatContext& ctx, Bytes data) {
  writeStructHeader(out, ctx, kSQLD_IXKEY.name, data, kSQLD_IXKEY.size);
  LevelUp up(ctx);
  printFields(out, ctx, data, kIxKeyFields);
  const uint16_t numvals = data.u16(0);
  const uint32_t wanted = numvals < kMaxIxKeyValues ? numvals : kMaxIxKeyValues;
  const uint32_t shown = elementsInside(data, kIxKeyValuesOff, ksqlz_value.size, wanted);
  int32_t dataOffset = 0;
  for (uint32_t i = 0; i < shown; ++i) {
    const uint32_t off = kIxKeyValuesOff + i * ksqlz_value.size;
    const Bytes value = data.sub(off, ksqlz_value.size);
    writeFieldLabel(out, ctx, off, "ixVals[ix]");
    out.printf("[%d]-ado=%d", i, dataOffset);
    {
      LevelUp deeper(ctx);
      fmt_sqlz_value(out, ctx, value);
    }
    dataOffset += valueDataLength(value);
  }
  if (shown < wanted) writeOutsideRecord(out, &ctx, "ixVals");
  return 0;
}

}  // namespace qx5

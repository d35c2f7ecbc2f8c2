// Transaction, agent and application blocks and the table cache. Field
// tables in print order; hand-written code only for the lines the field
// language has no kind for (the closed-cursor chains, the lock intent, the
// table cache entries) and for the pointers followed under followPointers.
#include "sqld_app_blocks.h"
#include "formatters/data/sqli_blocks.h"

#include "engn/sqt/bounds.h"
#include "engn/sqt/fmt.h"
#include "engn/sqt/follow.h"
#include "engn/sqt/valuetext.h"
#include "formatters/data/sqld_block_follow.h"
#include "formatters/data/sqld_ccb.h"

namespace qx5 {

namespace {

constexpr FieldStyle kVfl = FieldStyle::ZeroX03;

// ---- names -------------------------------------------------------------------

constexpr CodeName kProcModeNames[] = {
    {0, "SQLD_PMODE_NORM"}, {1, "SQLD_PMODE_REDO"}, {2, "SQLD_PMODE_UNDO"}, {3, "SQLD_PMODE_PENDLIST"},
};
constexpr NameTable kProcMode{kProcModeNames, "???? (%d)"};

constexpr CodeName kLockIntentNames[] = {
    {0, "SQLD_SLI_IN"},          {1, "SQLD_SLI_S"},           {2, "SQLD_SLI_U"},
    {3, "SQLD_SLI_X"},           {4, "SQLD_SLI_Z"},           {5, "SQLD_SLI_SIX"},
    {6, "SQLD_SLI_IS_S"},        {7, "SQLD_SLI_IS_NS"},       {8, "SQLD_SLI_IX_S"},
    {9, "SQLD_SLI_IX_U"},        {10, "SQLD_SLI_IX_X"},       {11, "SQLD_SLI_IX_NS"},
    {12, "SQLD_SLI_IS_IS_NS"},   {13, "SQLD_SLI_IS_IS_S"},    {14, "SQLD_SLI_IS_S_NON"},
    {15, "SQLD_SLI_IX_S_NON"},   {16, "SQLD_SLI_IX_IX_NON"},  {17, "SQLD_SLI_IX_U_NON"},
    {18, "SQLD_SLI_IX_X_NON"},   {19, "SQLD_SLI_IX_IX_S"},    {20, "SQLD_SLI_IX_IX_U"},
    {21, "SQLD_SLI_IX_IX_X"},
};
constexpr NameTable kLockIntent{kLockIntentNames, "*INVALID*"};

constexpr FlagName kTableCacheFlags[] = {
    {0x01, "SQLD_TABLECACHE_INSERT"},
    {0x02, "SQLD_TABLECACHE_SCAN"},
    {0x04, "SQLD_TABLECACHE_PROTECT"},
    {0x80, "SQLD_TABLECACHE_WAITLOCK"},
};

// ---- value printers ----------------------------------------------------------

// A pointer whose target, when followed, prints as a second line at the
// field's indent; a target memory does not hold gets the notice.
template <uint32_t Len, int (*Text)(const Bytes&, char*, size_t)>
void pointerAndText(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.ptr(f.off);
  writePtrValue(out, p);
  if (!ctx.followPointers || p == 0) return;
  Bytes target;
  if (!readEngine(ctx, p, Len, target)) {
    writeOutsideRecord(out, &ctx, f.name);
    return;
  }
  char buf[300];
  Text(target, buf, sizeof buf);
  const Indent ind(ctx);
  out.printf("%s%s\n", ind.c_str(), std::string_view(buf));
}
constexpr auto kSpinLockLine = pointerAndText<4, formatSpinLock>;
constexpr auto kLsnLine = pointerAndText<6, formatLsn>;

// The processing mode: its text, then an empty line.
void procMode(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[64];
  fmtEnum_procMode(s.i32(f.off), buf);
  out.printf("%s\n\n", std::string_view(buf));
}

// "%d: " and the intent's name.
void lockIntent(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[64];
  fmtEnum_tableLockIntent(s.u16(f.off), buf);
  out.printf("%d: %s\n", static_cast<int32_t>(s.u16(f.off)), std::string_view(buf));
}

// The five chains of closed index cursors: a label line each, then the
// element's two fields one level deeper, at their offsets in the element.
constexpr Field kClosedChainFields[] = {
    i32(0x0, "inxCC_Size"),
    ptr(0x4, "inxCC_Head"),
};
constexpr uint32_t kClosedChainsOff = 0x10;
constexpr uint32_t kClosedChains = 5;
void closedChains(Out& out, FormatContext& ctx, const Bytes& s, const Field&) {
  const uint32_t shown = elementsInside(s, kClosedChainsOff, 8, kClosedChains);
  char name[48];
  for (uint32_t i = 0; i < shown; ++i) {
    const uint32_t off = kClosedChainsOff + 8 * i;
    snfmt(name, "%s[%d]", "inxClosedCursorChains", i);
    writeFieldLabel(out, ctx, off, name, kVfl);
    out.put('\n');
    LevelUp deeper(ctx);
    printFields(out, ctx, s.sub(off, 8), kClosedChainFields, kVfl);
  }
  if (shown < kClosedChains) writeOutsideRecord(out, &ctx, "inxClosedCursorChains");
}

// The embedded table cache list: the field line ends, then the list prints
// at the field level.
void embeddedList(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  out.put('\n');
  fmt_SQLD_TABLE_CACHE_LIST(out, ctx, s.sub(f.off, kSQLD_TABLE_CACHE_LIST.size));
}

// pIXkey: followed, the key with as many of its values as memory holds.
void ixKeyPointer(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.ptr(f.off);
  writePtrValue(out, p);
  if (!ctx.followPointers || p == 0) return;
  const BlockStep step(out, ctx, f.name);
  if (!step.ok()) return;
  const Bytes key = engineBytes(ctx, p, kSQLD_IXKEY.size + (kMaxIxKeyValues - 1) * 20);
  if (key.size() < kSQLD_IXKEY.size)
    writeOutsideRecord(out, &ctx, f.name);
  else
    fmt_SQLD_IXKEY(out, ctx, key);
}

// ---- structures ----------------------------------------------------------------

constexpr Field kCloseCacheFields[] = {
    custom(0x00, "closedLatch", kSpinLockLine, 4),
    ptr(0x04, "heapForScan"),
    ptr(0x08, "dmsClosedCursors"),
    i32(0x0C, "dmsClosedCount"),
    i32(0x38, "totalInxClosedCount"),
    custom(kClosedChainsOff, nullptr, closedChains, 8 * kClosedChains),
    i32(0x3C, "totalAllocMem"),
    i32(0x40, "totalCacheMem"),
};
constexpr StructDesc kCloseCache{kSQLD_CLOSECACHE_CB, kCloseCacheFields, kVfl};

constexpr Field kTranCbFields[] = {
    ptr(0x00, "dmsTranPoolHdl"),
    nested(0x04, "dmsTranClosedScan", kSQLD_CLOSECACHE_CB),
    ptr(0x48, "nologList"),
    hex(0x4C, "dmsTranFlags"),
    hex(0x50, "dmsLongDirectWrite"),
    ptr(0x54, "requireSyncList"),
    ptr(0x58, "vioList"),
};
constexpr StructDesc kTranCb{kSQLD_TRAN_CB, kTranCbFields, kVfl};

// Bytes 0x000-0x003 are not printed.
constexpr Field kAgentCbFields[] = {
    custom(0x004, "procMode", procMode, 4),
    i32(0x008, "dmsCritSectCount"),
    ptr(0x00C, "debugCB"),
    hexRowsDeeper(0x010, "dmsWorkAreas", 164),
    hexRowsDeeper(0x0B4, "longWorkAreas", 64),
    i32(0x0F4, "totalAllocMem"),
    i32(0x0F8, "totalCacheMem"),
    custom(0x0FC, "redoLSN", kLsnLine, 4),
    custom(0x100, "undoLSN", kLsnLine, 4),
    pointerTo(0x104, "lastInsTable", kSQLD_TABLE_CACHE),
};
constexpr StructDesc kAgentCb{kSQLD_AGENT_CB, kAgentCbFields, kVfl};

constexpr Field kAppCbFields[] = {
    boolean(0x000, "parallelEnv"),
    ptr(0x004, "dmsAppPoolHdl"),
    hexRows(0x008, "inDMSlatch", 16),
    byteHex(0x018, "agentCount", 4),
    spinLock(0x01C, "permLatch"),
    ptr(0x020, "permCursors"),
    spinLock(0x024, "tempLatch"),
    ptr(0x028, "tempCursors"),
    ptr(0x02C, "activeSorts"),
    spinLock(0x030, "escalationLatch"),
    boolean(0x034, "escalationInProgress"),
    boolean(0x038, "LF_escalation"),
    boolean(0x03C, "LOB_escalation"),
    spinLock(0x040, "cachedTableLatch"),
    custom(0x044, "cachedTablesList", embeddedList, 584),
    ptr(0x28C, "olrTableList"),
};
constexpr StructDesc kAppCb{kSQLD_APP_CB, kAppCbFields, kVfl};

// 0x0E-0x0F are not printed.
constexpr Field kTableCacheFields[] = {
    u16(0x00, "tableCachePoolID"),
    u16(0x02, "tableCacheObjectID"),
    u16(0x04, "tableCacheDataPartID"),
    u16(0x06, "tableCachePhysPoolID"),
    u16(0x08, "tableCachePhysObjectID"),
    u8(0x0A, "tableCacheClass"),
    hex(0x0B, "tableCacheFlags", Read::U8),
    flagLines(0x0B, kTableCacheFlags, Read::U8),
    custom(0x0C, "tableLockIntent", lockIntent, 2),
    ptr(0x10, "tableLockLRB"),
    ptr(0x14, "tcbptr"),
    pointerTo(0x18, "ixpcr", kSQLI_IXPCR),
    custom(0x1C, "ccbptr", blockPointer<kSQLD_CCB>, 4),
    custom(0x20, "pIXkey", ixKeyPointer, 4),
};
constexpr StructDesc kTableCache{kSQLD_TABLE_CACHE, kTableCacheFields, kVfl};

// Bytes 0x14-0x4F are not printed.
constexpr Field kLfdLockFields[] = {
    i16(0x00, "type"),
    u16(0x02, "fieldID"),
    ptr(0x04, "lfdPtr"),
    ptr(0x08, "next"),
    ptr(0x0C, "toData"),
    u16(0x10, "lfdlockPoolID"),
    u16(0x12, "lfdlockObjectID"),
};
constexpr StructDesc kLfdLock{kSQLD_LFD_LOCK, kLfdLockFields, kVfl};

constexpr Field kListHeadFields[] = {
    ptr(0x000, "nextList"),
    i32(0x004, "used"),
};
constexpr uint32_t kListUsedOff = 0x004;
constexpr uint32_t kListEntriesOff = 0x008;

// One list: header, its head fields and min(used, 16) entries, each under a
// "table[ix]" line that names its index.
void printOneList(Out& out, FormatContext& ctx, const Bytes& list) {
  writeStructHeader(out, ctx, kSQLD_TABLE_CACHE_LIST.name, list, kSQLD_TABLE_CACHE_LIST.size);
  LevelUp up(ctx);
  printFields(out, ctx, list, kListHeadFields, kVfl);
  const int32_t used = list.i32(kListUsedOff);
  if (used <= 0) return;
  const uint32_t wanted = static_cast<uint32_t>(used) < kTableCacheEntries ? static_cast<uint32_t>(used)
                                                                           : kTableCacheEntries;
  const uint32_t shown = elementsInside(list, kListEntriesOff, kSQLD_TABLE_CACHE.size, wanted);
  for (uint32_t ix = 0; ix < shown; ++ix) {
    const uint32_t off = kListEntriesOff + kSQLD_TABLE_CACHE.size * ix;
    writeFieldLabel(out, ctx, off, "table[ix]", kVfl);
    out.printf("[%d]", ix);
    fmt_SQLD_TABLE_CACHE(out, ctx, list.sub(off, kSQLD_TABLE_CACHE.size));
  }
  if (shown < wanted) writeOutsideRecord(out, &ctx, "table");
}

}  // namespace

int fmtEnum_procMode(int32_t mode, char* buf, size_t size) { return codeNameText(buf, size, kProcMode, mode); }
int fmtEnum_tableLockIntent(uint16_t intent, char* buf, size_t size) {
  return codeNameText(buf, size, kLockIntent, intent);
}

QX5_STRUCT_FORMATTER(fmt_SQLD_TRAN_CB, kTranCb)
QX5_STRUCT_FORMATTER(fmt_SQLD_CLOSECACHE_CB, kCloseCache)
QX5_STRUCT_FORMATTER(fmt_SQLD_AGENT_CB, kAgentCb)
QX5_STRUCT_FORMATTER(fmt_SQLD_APP_CB, kAppCb)
QX5_STRUCT_FORMATTER(fmt_SQLD_TABLE_CACHE, kTableCache)
QX5_STRUCT_FORMATTER(fmt_SQLD_LFD_LOCK, kLfdLock)

// The list, then (followPointers) the lists its nextList chain reaches, each
// at this list's level; the walk stops on a list already shown or after
// kMaxTableCacheLists lists.
int32_t fmt_SQLD_TABLE_CACHE_LIST(Out& out, FormatContext& ctx, Bytes data) {
  printOneList(out, ctx, data);
  if (!ctx.followPointers) return 0;
  uint32_t seen[kMaxTableCacheLists];
  uint32_t nSeen = 0;
  uint32_t next = data.ptr(0x000);
  while (next != 0) {
    for (uint32_t k = 0; k < nSeen; ++k) {
      if (seen[k] == next) {
        writeChainStopped(out, &ctx, "nextList", "a list already shown comes again");
        return 0;
      }
    }
    if (nSeen == kMaxTableCacheLists) {
      writeChainStopped(out, &ctx, "nextList", "more lists than the walk shows");
      return 0;
    }
    Bytes list;
    if (!readEngine(ctx, next, kSQLD_TABLE_CACHE_LIST.size, list)) {
      writeOutsideRecord(out, &ctx, "nextList");
      return 0;
    }
    seen[nSeen++] = next;
    printOneList(out, ctx, list);
    next = list.ptr(0x000);
  }
  return 0;
}

}  // namespace qx5

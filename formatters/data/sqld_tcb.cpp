// The table control block. Every structure here is a field table in print
// order (which is not always offset order); code is written by hand only for
// the tail, which depends on the object class, and for the pointers that
// are followed when the format context asks for it. Followed pointers are
// read through the engine memory interface, never as host pointers, and
// every walk is bounded.
#include "sqld_tcb.h"

#include <string_view>

#include "engn/sqt/bounds.h"
#include "engn/sqt/follow.h"
#include "formatters/data/sqld_append_rct.h"
#include "formatters/data/sqld_block_follow.h"
#include "formatters/data/sqld_dict_dpart.h"
#include "formatters/data/sqld_ixcb.h"
#include "formatters/data/sqld_olr.h"
#include "formatters/data/sqld_reorg.h"
#include "formatters/data/sqld_table_blocks.h"
#include "formatters/data/sqld_values.h"
#include "sqb/sqlb_pd_fmt.h"

namespace qx5 {

namespace {

// ---------------------------------------------------------------------------
// Names

constexpr CodeName kObjectClassNames[] = {
    {0x00, "SQLB_PERMANENT"}, {0x10, "SQLB_REORG"}, {0x30, "SQLB_GLOBAL"},
    {0x40, "SQLB_EMP"},       {0x80, "SQLB_TEMPORARY"},
};
constexpr NameTable kObjectClass{kObjectClassNames, "???"};

constexpr uint64_t bit(unsigned n) { return uint64_t{1} << n; }

// Bit 20 is tested after bit 31. The names are the engine's own
// ("TCB_M_UPDATEABLE", "TCB_M_NOEXCLBEHAVIOURIDX"): keep their spelling.
constexpr FlagName kMemFlags[] = {
    {bit(0), "TCB_M_WASNLI"},           {bit(1), "TCB_M_LOADINPROGRESS"},
    {bit(2), "TCB_M_SPECIALTEMP"},      {bit(3), "TCB_M_VARFIELDS"},
    {bit(4), "TCB_M_USERTEMP"},         {bit(5), "TCB_M_OLICINPROGRESS"},
    {bit(6), "TCB_M_SHAREDINSERT"},     {bit(7), "TCB_M_SYSTEMP"},
    {bit(8), "TCB_M_INDEXCREATE"},      {bit(9), "TCB_M_TQSPILL"},
    {bit(10), "TCB_M_MERGEJOIN"},       {bit(11), "TCB_M_HASHJOIN"},
    {bit(12), "TCB_M_SORTTEMP"},        {bit(13), "TCB_M_SLOWTEMP"},
    {bit(14), "TCB_M_OLRTEMP"},         {bit(15), "TCB_M_ALIGNSORTCOLS"},
    {bit(16), "TCB_M_ASYNCDROPTEMP"},   {bit(17), "TCB_M_SHAREDFETCH"},
    {bit(18), "TCB_M_NONPRIVATE"},      {bit(19), "TCB_M_VERSIONED"},
    {bit(24), "TCB_M_NONDMSCOLUMNS"},   {bit(26), "TCB_M_LOADKEYXFORM"},
    {bit(27), "TCB_M_UPDATEABLE"},      {bit(28), "TCB_M_SCROLLTEMP"},
    {bit(29), "TCB_M_LOADSYS"},         {bit(30), "TCB_M_PILSNSET"},
    {bit(31), "TCB_M_OLRINPROGRESS"},   {bit(20), "TCB_M_GLOBAL_TCB"},
    {bit(32), "TCB_M_NOEXCLBEHAVIOURIDX"}, {bit(33), "TCB_M_XMLVALUESIX"},
};

// Bit 30 is tested before bits 28 and 29.
constexpr FlagName kDiskFlags[] = {
    {bit(0), "TCB_D_PROPAGATE"},          {bit(1), "TCB_D_CHECKPENDING"},
    {bit(2), "TCB_D_USERDEFAULTSADDED"},  {bit(3), "TCB_D_LOADSTATE"},
    {bit(4), "TCB_D_VALCOMPRESS"},        {bit(5), "TCB_D_NOLOG"},
    {bit(6), "TCB_D_READONLY"},           {bit(7), "TCB_D_NODATAMOVEMENT"},
    {bit(8), "TCB_D_PREV1DESCRIPTORS"},   {bit(9), "TCB_D_TYPE2INDEXES"},
    {bit(10), "TCB_D_EDITPROC"},          {bit(11), "TCB_D_MDCTABLE"},
    {bit(12), "TCB_D_PARTITIONED"},       {bit(13), "TCB_D_ROWFORMATCHANGED"},
    {bit(14), "TCB_D_NOLOADRESTART"},     {bit(15), "TCB_D_REORGPENDING"},
    {bit(16), "TCB_D_APPENDMODE"},        {bit(17), "TCB_D_MAXSEARCHSET"},
    {bit(19), "TCB_D_DLNKRECPENDING"},    {bit(20), "TCB_D_RECNOTPOSSIBLE"},
    {bit(21), "TCB_D_PROPAGATELF"},       {bit(22), "TCB_D_PROPAGATELOB"},
    {bit(23), "TCB_D_DLNKPENDRESETUSER"}, {bit(25), "TCB_D_BACKOVERFLOWSONLY"},
    {bit(26), "TCB_D_LARGEPTRBACKRIDS"},  {bit(27), "TCB_D_DLNKRECDLMPENDING"},
    {bit(30), "TCB_D_NOTAVAILABLE"},      {bit(28), "TCB_D_GINXTABLE"},
    {bit(29), "TCB_D_ROWCOMPRESS"},       {bit(31), "TCB_D_ALTERPENDING"},
    {bit(32), "TCB_D_LARGESLOTS"},        {bit(33), "TCB_D_ALTMDCPENDING"},
};

// Bit 3's name has no "DBG_": the engine's own name, kept as it prints.
constexpr FlagName kDebugFlags[] = {
    {bit(0), "TCB_DBG_CREATEDDURINGRUNTIME"}, {bit(1), "TCB_DBG_CREATEDDURINGCRASH"},
    {bit(2), "TCB_DBG_CREATEDDURINGRFWD"},    {bit(3), "TCB_CREATEDDURINGINDOUBT"},
    {bit(4), "TCB_DBG_CREATEBYTCBOBJ"},
};

// ---------------------------------------------------------------------------
// Followed pointers (only when ctx.followPointers is set)

constexpr uint32_t kTcbNumcolsOff = 0x064;

// tcbCurrentName and tcbPrevName: followed, the name block stands in place
// of the value; each block is one more step on the chain of followed
// pointers, so a cycle of names ends at the context's bound.
void nameBlock(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.ptr(f.off);
  if (!ctx.followPointers || p == 0) {
    writePtrValue(out, p);
    return;
  }
  FollowStep step(ctx);
  Bytes name;
  if (!step.ok()) {
    writePtrValue(out, p);
    step.stopNotice(out, f.name);
  } else if (readEngine(ctx, p, kSQLD_TCB_NAME.size, name)) {
    fmt_SQLD_TCB_NAME(out, ctx, name);
  } else {
    writeNotFollowed(out, ctx, p, f.name);
  }
}

// The row-version map after currentRowVersion: no header, its lines at the
// field level, each with its offset in the map.
constexpr Field kRowVersionMap[] = {
    u8(0x00, "oldestRowVersion"),
    ptr(0x04, "rowMapData[i]"),
    ptr(0x08, "rowMapData[i]"),
    ptr(0x0C, "rowMapData[i]"),
    ptr(0x10, "rowMapData[i]"),
};
void rowVersionMap(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.ptr(f.off);
  if (!ctx.followPointers || p == 0) return;
  Bytes map;
  if (readEngine(ctx, p, kSQLD_ROW_VERSION_MAP.size, map))
    printFields(out, ctx, map, kRowVersionMap);
  else
    writeOutsideRecord(out, &ctx, "row-version map");
}

// perm.pShadowInxInfo: a line only when pointers are followed; the shadow
// index information stands in place of the value.
void shadowInxInfo(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  if (!ctx.followPointers) return;
  static constexpr const char* kLabel = "perm.pShadowInxInfo";
  writeFieldLabel(out, ctx, f.off, kLabel);
  const uint32_t p = s.ptr(f.off);
  Bytes info;
  if (p == 0)
    writePtrValue(out, p);
  else if (readEngine(ctx, p, kSQLD_SHADOW_INX_INFO.size, info))
    fmt_SQLD_SHADOW_INX_INFO(out, ctx, info);
  else
    writeNotFollowed(out, ctx, p, kLabel);
}

// The index chains (tcbIndexes, tcbShadowIndexes): followed, the index
// control blocks one level deeper than the field, linked by ixcbNext (or,
// for tcbIndexes of a global table, by nextGIdx). The walk stops on a block
// it has shown or after kMaxTcbIndexChain blocks.
constexpr uint32_t kObjectClassGlobal = 0x30;
constexpr uint32_t kObjectClassAt = 0x024;
void indexChain(Out& out, FormatContext& ctx, const Bytes& s, const Field& f, uint32_t linkOff) {
  uint32_t p = s.ptr(f.off);
  writePtrValue(out, p);
  if (!ctx.followPointers || p == 0) return;
  const BlockStep step(out, ctx, f.name);
  if (!step.ok()) return;
  LevelUp deeper(ctx);
  uint32_t seen[kMaxTcbIndexChain];
  uint32_t nSeen = 0;
  while (p != 0) {
    for (uint32_t k = 0; k < nSeen; ++k) {
      if (seen[k] == p) {
        writeChainStopped(out, &ctx, f.name, "an index block already shown comes again");
        return;
      }
    }
    if (nSeen == kMaxTcbIndexChain) {
      writeChainStopped(out, &ctx, f.name, "more index blocks than the walk shows");
      return;
    }
    Bytes ixcb;
    if (!readEngine(ctx, p, kSQLD_IXCB.size, ixcb)) {
      writeOutsideRecord(out, &ctx, f.name);
      return;
    }
    seen[nSeen++] = p;
    fmt_SQLD_IXCB(out, ctx, ixcb);
    p = ixcb.ptr(linkOff);
  }
}
void tcbIndexes(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  indexChain(out, ctx, s, f, s.u32(kObjectClassAt) == kObjectClassGlobal ? kIxcbNextGIdxOff : kIxcbNextOff);
}
void tcbShadowIndexes(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  indexChain(out, ctx, s, f, kIxcbNextOff);
}

// userDefaults: followed, the 16-byte head and as many of its
// numColumnDefaults entries as memory holds (at most kMaxFollowedElements).
void userDefaults(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.ptr(f.off);
  writePtrValue(out, p);
  if (!ctx.followPointers || p == 0) return;
  const BlockStep step(out, ctx, f.name);
  if (!step.ok()) return;
  const Bytes head = engineBytes(ctx, p, kTableDefaultsHead);
  if (head.size() < kTableDefaultsHead) {
    writeOutsideRecord(out, &ctx, f.name);
    return;
  }
  const int32_t count = head.i32(0x08);
  const uint32_t entries =
      count <= 0 ? 0 : (static_cast<uint32_t>(count) < kMaxFollowedElements ? static_cast<uint32_t>(count)
                                                                              : kMaxFollowedElements);
  fmt_SQLR_TABLE_DEFAULTS(out, ctx, engineBytes(ctx, p, kTableDefaultsHead + entries * kSQLR_COLUMN_DEFAULT.size));
}

// ---------------------------------------------------------------------------
// Structures

constexpr Field kSmpLoc[] = {
    i32(0x0, "pool_frpg"),
    i32(0x4, "frpg_id"),
    u16(0x8, "byte_loc"),
    u16(0xA, "bit_loc"),
    i32(0xC, "freePageCnt"),
};
constexpr StructDesc kSmpLocDesc{kSQLI_SMPLOC, kSmpLoc};

constexpr Field kSmpPseudoEmptyLoc[] = {
    u32(0x0, "peSmpFlags"),
    i32(0x4, "smpPageToCheck"),
    u32(0x8, "startByteLoc"),
};
constexpr StructDesc kSmpPseudoEmptyLocDesc{"SQLI_SMP_PSEUDO_EMPTY_LOC", kSQLI_SMP_PSEUDO_EMPTY_LOC.size,
                                            kSmpPseudoEmptyLoc};

constexpr Field kTcbSmpLoc[] = {
    nested(0x00, nullptr, kSQLI_SMPLOC),
    spinLock(0x10, "smpLocLatch"),
    nested(0x14, "smpPELoc", kSQLI_SMP_PSEUDO_EMPTY_LOC),
};
constexpr StructDesc kTcbSmpLocDesc{kSQLI_TCB_SMPLOC, kTcbSmpLoc};

constexpr Field kMonitorTable[] = {
    byteHex(0x00, "monTabScans", 4),
    byteHex(0x04, "monTabOverflowCreates", 4),
    byteHex(0x08, "monTabPageReorgs", 4),
    byteHex(0x0C, "monTabNoChangeUpdates", 4),
    byteHex(0x10, "monTabReads", 8),
    byteHex(0x18, "monTabFscrUpdates", 8),
    byteHex(0x20, "monTabInserts", 8),
    byteHex(0x28, "monTabUpdates", 8),
    byteHex(0x30, "monTabDeletes", 8),
    byteHex(0x38, "monTabOverflowReads", 8),
};
constexpr StructDesc kMonitorTableDesc{kSQLD_MONITOR_TABLE, kMonitorTable};

constexpr Field kTcbName[] = {
    custom(0x0, "tcbPrevName", nameBlock),
    pointerToText(0x4, "tcbSchemaName", kMaxTcbNameText),
    pointerToText(0x8, "tcbTableName", kMaxTcbNameText),
};
constexpr StructDesc kTcbNameDesc{kSQLD_TCB_NAME, kTcbName};

constexpr Field kShadowInxInfo[] = {
    i32(0x00, "shadowInxSize"),
    nested(0x04, nullptr, kSQLI_SMPLOC),
    i32(0x14, "shadowMetaRootPage"),
    nested(0x18, "shadowObjDesc", kSQLB_OBJECT_DESC),
};
constexpr StructDesc kShadowInxInfoDesc{kSQLD_SHADOW_INX_INFO, kShadowInxInfo};

// SQLD_TCB, in print order. Not printed: 0x01A-0x01B, 0x08C-0x08F,
// 0x0A2-0x0A7, 0x1C5-0x1C7, 0x264-0x267; 0x1C8 (the row-version map) only
// when pointers are followed.
constexpr uint32_t kObjectClassOff = 0x024;
constexpr Field kTcb[] = {
    ptr(0x000, "next"),
    ptr(0x004, "longtcb"),
    ptr(0x008, "xdaTCB"),
    pointerTo(0x00C, "pDictInfo", kSQLD_TCB_DICT_INFO),
    ptr(0x010, "tcbMaster"),
    pointerTo(0x014, "tcbDPartCB", kSQLD_DPART_CB),
    i32(0x01C, "poolID"),
    i32(0x020, "objectID"),
    nameNum(kObjectClassOff, "objectClass", kObjectClass, Read::U32),
    i32(0x028, "indexPoolID"),
    i32(0x02C, "longPoolID"),
    i32(0x030, "tcbMasterPoolID"),
    i32(0x034, "tcbMasterObjectID"),
    u16(0x018, "tcbDPartID"),
    hex64(0x038, "tcbMemFlags"),
    flagBlock(0x038, kMemFlags, Read::U64),
    hex64(0x040, "tcbDiskFlags"),
    flagBlock(0x040, kDiskFlags, Read::U64),
    boolean(0x048, "fullyInit"),
    i32(0x04C, "dataPageSize"),
    i32(0x050, "maxRecordLength"),
    i32(0x054, "tcbMinFreeSpaceChange"),
    i32(0x058, "tcbMaxSlotsPerPage"),
    i32(0x05C, "tcbBlockSize"),
    i32(0x060, "tcbFSCRentries"),
    i32(0x224, "nextInsertSlot"),
    i32(kTcbNumcolsOff, "tcbNumcols"),
    i32(0x068, "numLFCols"),
    i32(0x06C, "numLobCols"),
    i32(0x070, "numDataLinkCols"),
    i32(0x074, "numXDACols"),
    i32(0x078, "fixedDataLength"),
    u16(0x07C, "tcbMaxFSCRsearch"),
    i16(0x07E, "tcbMaxInsertSearch"),
    i32(0x080, "maxBlksPerPage"),
    i32(0x084, "metaRootPage"),
    custom(0x088, "tcbIndexes", tcbIndexes, 4),
    i32(0x090, "tcbIndexesRemovedFromChain"),
    custom(0x094, "clusteringIndex", blockPointer<kSQLD_IXCB>, 4),
    custom(0x098, "compositeDimIndex", blockPointer<kSQLD_IXCB>, 4),
    lsn(0x09C, "PILSN"),
    lsn8(0x0A8, "tcbInvisibleLoadedRowsTID"),
    pointerToArray(0x0B0, "tcbColumns", kSQLD_COLUMN, countAt(kTcbNumcolsOff, Read::I32), kMaxColumnElements),
    pointerToArray(0x0B4, "col_info", kSQLD_COLINFO, countAt(kTcbNumcolsOff, Read::I32), kMaxColumnElements),
    custom(0x0B8, "reorgCB", blockPointer<kSQLD_REORG_CB>, 4),
    custom(0x0BC, "olrCB", blockPointer<kSQLD_OLR_CB>, 4),
    ptr(0x0C0, "reorgMonData"),
    nested(0x0C4, "dataDesc", kSQLB_OBJECT_DESC),
    nested(0x108, "bmpDesc", kSQLB_OBJECT_DESC),
    nested(0x14C, "indexDesc", kSQLB_OBJECT_DESC),
    custom(0x190, "appendModeCache", blockPointer<kSQLD_APPEND_MODE_CACHE>, 4),
    custom(0x194, "rctCB", blockPointer<kSQLD_RCT_CB>, 4),
    custom(0x198, "tcbCurrentName", nameBlock),
    custom(0x19C, "tcbShadowIndexes", tcbShadowIndexes, 4),
    ptr(0x1A0, "tcbOlicBufCB"),
    boolean(0x1A4, "datInfoLoaded"),
    boolean(0x1A8, "bmpInfoLoaded"),
    boolean(0x1AC, "inxInfoLoaded"),
    i32(0x1B0, "hashix"),
    hex(0x1B4, "tcbDebugFlags"),
    flagBlock(0x1B4, kDebugFlags),
    i32(0x1B8, "creatingEDUid"),
    custom(0x1BC, "userDefaults", userDefaults, 4),
    u8(0x1C4, "currentRowVersion"),
    custom(0x1C8, nullptr, rowVersionMap),
    ptr(0x1C0, "sysDefaults"),
    hexRows(0x1CC, "loadInProgress", 16),
    hexRows(0x1DC, "olrLatch", 4),
    hexRows(0x1E0, "tcbIndexLatch", 16),
    hexRows(0x1F0, "datExist", 16),
    hexRows(0x200, "bmpExist", 16),
    hexRows(0x210, "inxExist", 16),
    byteHex(0x220, "tcbFixCount", 4),
    i32(0x228, "lastObjPage"),
    i32(0x22C, "lastLogicalObjPage"),
    i32(0x230, "lastPoolPage"),
    i32(0x234, "lastBMPObjPage"),
    i32(0x238, "lastBMPPoolPage"),
    i32(0x23C, "inxSize"),
    i32(0x240, "leavesProcessed"),
    nested(0x244, nullptr, kSQLI_TCB_SMPLOC),
    nested(0x268, "monTable", kSQLD_MONITOR_TABLE),
    u64(0x2A8, "tcbPrevMonUDI"),
    u32(0x2B0, "tcbOnDiskUDI"),
    u32(0x2B4, "tcbUDIRequestCount"),
    u32(0x2B8, "tcbNumRunstats"),
    u32(0x2BC, "tcbNumSamplingStats"),
};

// The tail of a permanent table (0x2C4 is not printed).
constexpr Field kPermanentTail[] = {
    i32(0x2C0, "perm.CacheObjPage"),
    i32(0x2C8, "perm.CachePoolPage"),
    i32(0x2CC, "perm.CacheFreeSpace"),
    i32(0x2D0, "perm.noFreeSpace"),
    i32(0x2D4, "perm.searchForSpace"),
    i32(0x2D8, "perm.foundSpace"),
    i32(0x2DC, "perm.numAppendExtents"),
    i32(0x2E0, "perm.prevAppendExtents"),
    i32(0x2E4, "perm.searchEndPage"),
    i32(0x2E8, "perm.timesCycled"),
    i32(0x2EC, "perm.searchLimit"),
    i32(0x2F0, "perm.maxFreeSpace"),
    i32(0x2F4, "perm.appendModeMaxFree"),
    spinLock(0x2F8, "perm.CacheLatch"),
    nested(0x2FC, "perm.reorgDesc", kSQLB_OBJECT_DESC),
    custom(0x340, nullptr, shadowInxInfo),
    lsn(0x344, "perm.NLI_lsn"),
    byteHex(0x350, "perm.tcbCurReadLSN", 8),
    byteHex(0x358, "perm.tcbNextReadLSN", 8),
    u64(0x360, "perm.readLsnChecks"),
    u64(0x368, "perm.readLsnFailures"),
};

// The tail of a temporary table.
constexpr Field kTemporaryTail[] = {
    i32(0x2C0, "temp.rowCount"),
    i32(0x2C4, "temp.overflowCount"),
    i32(0x2C8, "temp.trunc2Page"),
    hexRows(0x2CC, "temp.accessLatch", 16),
    spinLock(0x2DC, "temp.lastPageLatch"),
    nested(0x2E0, "temp.lastPageFixCB", kSQLB_FIX_CB),
};

// The line that names the table, when pointers are followed: the schema
// and table texts of the current name block, or the ids when there is no
// schema text.
void writeTableName(Out& out, const FormatContext& ctx, const Bytes& tcb) {
  std::string_view schema;
  std::string_view table;
  if (const uint32_t nameAddr = tcb.ptr(0x198); nameAddr != 0) {
    const Bytes name = engineBytes(ctx, nameAddr, kSQLD_TCB_NAME.size);
    schema = engineText(ctx, name.ptr(0x4), kMaxTcbNameText);
    table = engineText(ctx, name.ptr(0x8), kMaxTcbNameText);
  }
  out.printf("Table(%d:%d)=", tcb.i32(0x01C), tcb.i32(0x020));
  if (!schema.empty()) {
    out.printf("%s.%s\n", schema, table);
  } else if (tcb.i32(0x034) != 0) {
    out.printf("TBSPACEID=%hd.TABLEID=%hd\n", static_cast<int16_t>(tcb.i32(0x030)),
               static_cast<int16_t>(tcb.i32(0x034)));
  } else {
    out.printf("TBSPACEID=%hd.TABLEID=%hd\n", static_cast<int16_t>(tcb.i32(0x01C)),
               static_cast<int16_t>(tcb.i32(0x020)));
  }
}

}  // namespace

const std::span<const FlagName> kTcbMemFlagNames = kMemFlags;
const std::span<const FlagName> kTcbDiskFlagNames = kDiskFlags;
const std::span<const FlagName> kTcbDebugFlagNames = kDebugFlags;

int fmtFlags_tcbMemFlags(const char* indent, char* buf, size_t size, uint64_t flags) {
  return writeFlagBlock(buf, size, indent, kMemFlags, flags);
}
int fmtFlags_tcbDiskFlags(const char* indent, char* buf, size_t size, uint64_t flags) {
  return writeFlagBlock(buf, size, indent, kDiskFlags, flags);
}
int fmtFlags_tcbDebugFlags(uint32_t flags, const char* indent, char* buf, size_t size) {
  return writeFlagBlock(buf, size, indent, kDebugFlags, flags);
}

QX5_STRUCT_FORMATTER(fmt_SQLI_SMPLOC, kSmpLocDesc)
QX5_STRUCT_FORMATTER(fmt_SQLI_SMP_PSEUDO_EMPTY_LOC, kSmpPseudoEmptyLocDesc)
QX5_STRUCT_FORMATTER(fmt_SQLI_TCB_SMPLOC, kTcbSmpLocDesc)
QX5_STRUCT_FORMATTER(fmt_SQLD_MONITOR_TABLE, kMonitorTableDesc)

QX5_STRUCT_FORMATTER(fmt_SQLD_TCB_NAME, kTcbNameDesc)

QX5_STRUCT_FORMATTER(fmt_SQLD_SHADOW_INX_INFO, kShadowInxInfoDesc)

int32_t fmt_SQLD_TCB(Out& out, FormatContext& ctx, Bytes data) {
  // Pointed-to blocks may come from engine memory that holds less than a
  // whole block; the dispatcher never hands over a short record.
  if (data.size() < kSQLD_TCB.size) {
    writeShortRecord(out, data, kSQLD_TCB.size);
    return 0;
  }
  const Bytes tcb = data.sub(0, kSQLD_TCB.size);
  writeStructHeader(out, ctx, "SQLD_TCB", tcb, kSQLD_TCB.size);
  {
    LevelUp up(ctx);
    if (ctx.followPointers) writeTableName(out, ctx, tcb);
    printFields(out, ctx, tcb, kTcb);
    switch (tcb.u32(kObjectClassOff)) {
      case kObjectClassPermanent:
        printFields(out, ctx, tcb, kPermanentTail);
        break;
      case kObjectClassTemporary:
        printFields(out, ctx, tcb, kTemporaryTail);
        break;
      default:  // no tail
        break;
    }
    out.put('\n');
  }
  return 0;
}

}  // namespace qx5

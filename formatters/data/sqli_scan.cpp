// Index scans: the scan position of a cursor and its work memory, the scan
// range, the state of one fetch and the scan position inside it, the search
// work areas, the index cleanup log record and the index trace buffer.
#include <algorithm>

#include "engn/sqt/bounds.h"
#include "engn/sqt/fmt.h"
#include "engn/sqt/follow.h"
#include "engn/sqt/hexrows.h"
#include "engn/sqt/locktext.h"
#include "engn/sqt/valuetext.h"
#include "formatters/data/sqld_values.h"
#include "formatters/data/sqli_blocks.h"
#include "formatters/data/sqli_field_text.h"
#include "platform/pd_engine.h"

namespace qx5 {

namespace {

// ---- value printers ---------------------------------------------------------

void writeSlotInfo(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // The 16 bytes are the four words that formatSlotInfo reads; every row that uses this printer
  // declares the same width.
  char buf[128];
  formatSlotInfo(s.sub(f.off, 16), buf);
  out.printf("%s\n", std::string_view(buf));
}

// A record id with the flag byte behind it, as one text.
void writePrevKeydata(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char rid[128];
  formatRID(s.u32(f.off), s.u32(f.off + 4), rid);
  char text[192];
  // The flag byte sits right behind the eight-byte id, at offset 8, which is why the row in
  // kSfGlobFields has a width of 9.
  snfmt(text, "{%s, ridFlags=x%X}", std::string_view(rid), static_cast<uint32_t>(s.u8(f.off + 8)));
  out.printf("%s\n", std::string_view(text));
}

void writeLockName(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[256];
  formatLockName(s.sub(f.off, 16), buf);
  out.printf("%s\n", std::string_view(buf));
}

void writeIsolation(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[64];
  fmtEnum_isolation(s.i32(f.off), buf);
  out.printf("%s\n", std::string_view(buf));
}

void writeBlockId(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[128];
  // Both words are passed on in stored order, the one at the field's offset first.
  formatBlockId(buf, sizeof buf, s.u32(f.off), s.u32(f.off + 4));
  out.printf("%s\n", std::string_view(buf));
}

void writeBoundType(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[64];
  fmtEnum_boundType(s.i32(f.off), buf);
  out.printf("%s\n", std::string_view(buf));
}

// A key pointer: "NULL" when 0; followed, the key itself in place of the
// value (its header's "\n" ends the field line); else the value.
void writeKeyPointer(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  // A pointer that is not followed prints as its value, and no engine memory is read for it.
  const uint32_t p = s.u32(f.off);
  if (p == 0 || !ctx.followPointers) {
    writePtrValue(out, p);
    return;
  }
  // The step is taken before any memory is read, and it lasts until the key has been formatted, so
  // whatever fmt_SQLD_KEY follows in turn runs while this step is still held.
  FollowStep step(ctx);
  Bytes key;
  if (!step.ok()) {
    // The value comes first to complete the field's line; the notice then says why the walk ended
    // here.
    writePtrValue(out, p);
    step.stopNotice(out, f.name);
  } else if (!readEngine(ctx, p, kSQLD_KEY.size, key)) {
    writeNotFollowed(out, ctx, p, f.name);
  } else {
    fmt_SQLD_KEY(out, ctx, key);
  }
}

// ---- SQLI_SCAN_STATE, SQLI_SFGLOB ---------------------------------------------

constexpr Field kScanStateFields[] = {
    i32(0, "ixPageNum"),
    lsn(4, "ixLsn"),
    custom(12, "ixSlotinfo", writeSlotInfo, 16),
    hex(28, "ixStateFlag"),
    i32(32, "ixLvl2PageNum"),
};
constexpr StructDesc kScanState{kSQLI_SCAN_STATE, kScanStateFields};

// A nested scan state takes 36 bytes: the one at 8 ends where curSlotinfo starts, at 44, and the
// one at 88 ends at prevRetryRc, at 124. Gaps such as 60 to 63 and 140 to 143 have no row, so
// nothing of them prints.
constexpr Field kSfGlobFields[] = {
    i32(0, "sfglobOption"),
    i32(4, "scan_mode"),
    nested(8, "curScanState", kSQLI_SCAN_STATE),
    custom(44, "curSlotinfo", writeSlotInfo, 16),
    ptr(64, "prevKeyInfo.pPrevKey"),
    custom(72, "prevKeyInfo.prevKeydata", writePrevKeydata, 9),
    nested(88, "prevKeyInfo.prevScanState", kSQLI_SCAN_STATE),
    i32(124, "prevKeyInfo.prevRetryRc"),
    ptr(128, "prevKeyInfo.pPrevRec"),
    hex08(136, "fglobFlags"),
    i32(144, "otherIntent"),
    i32(148, "otherBlockIntent"),
    i32(152, "inxOrigIntent"),
    i32(156, "inxOrigBlockIntent"),
    u32(160, "extraLocking"),
    u32(164, "normalLocking"),
    i32(168, "fStopLevel"),
    i32(172, "outkeyInitialized"),
    ptr(176, "inkey"),
    ptr(180, "inkeyd"),
    ptr(184, "outkey"),
    ptr(188, "outkeyd"),
    ptr(192, "OLReorgOldkeyd"),
    ptr(196, "savekey"),
    ptr(200, "savekeyd"),
    ptr(204, "scan_info"),
    ptr(208, "curAgtCB"),
    ptr(212, "pCurNode"),
    ptr(216, "pScanKey"),
    i32(220, "latch_index"),
    i32(224, "testing1"),
    i32(228, "retryRc"),
    i32(232, "probeAfterFirst"),
    i32(236, "sf_lock_rc"),
    i32(240, "sf_rec_locked"),
    custom(244, "sf_lockname", writeLockName, 16),
    i32(260, "sf_lockMode"),
};
constexpr StructDesc kSfGlob{kSQLI_SFGLOB, kSfGlobFields};

// ---- SQLI_IXPCR -----------------------------------------------------------------

constexpr FlagName kIxpcrFlags[] = {
    {0x1, "SQLI_SCAN_FIRST_CALL"},
    {0x2, "SQLI_KEEP_PINNED"},
    {0x8, "SQLI_REVSMP_NEWRANGE"},
    {0x4000000, "SQLI_PREFETCH_DATA_FOR_LEAF"},
    {0x20, "SQLI_SET_FULL_BIT"},
    {0x40, "SQLI_READAHEAD_PREFETCH"},
    {0x80, "SQLI_EXTRA_LOCKING"},
    {0x100, "SQLI_HAVE_PARSCAN_LATCH"},
    {0x200, "SQLI_ICCB_DO_LOCK_ESCALATION"},
    {0x400, "SQLI_ICCB_NEED_ESCALATION"},
    {0x1000, "SQLI_ICCB_EVAL_UNCOMMITTED"},
    {0x800, "SQLI_ICCB_EVAL_UNCOMMITTED_ORIG"},
    {0x2000, "SQLI_ICCB_PREFETCH_SEQUENTIAL"},
    {0x4000, "SQLI_ICCB_MDCINS_SCAN1"},
    {0x8000, "SQLI_ICCB_MDCINS_SCAN2"},
    {0x10000, "SQLI_ICCB_MDCINS_APPEND"},
    {0x20000, "SQLI_ICCB_MDCINS_BIDSSKIPPED"},
    {0x40000, "SQLI_ICCB_SCAN_PUNC_DELETES"},
    {0x80000, "SQLI_ICCB_SCAN_ALL_DELETES"},
    {0x100000, "SQLI_ICCB_SCAN_SKIPSEQ"},
    {0x10, "SQLI_ICCB_GLOBAL_PROCESSING"},
    {0x800000, "SQLI_ICCB_VAL_DEL_RIDS"},
    {0x200000, "SQLI_ICCB_INITIALIZED"},
};

// Used twice: as the last row of kIxpcrFields and by fmt_SQLI_IXPCR_area, which takes the length
// of its dump from here.
constexpr uint32_t kIxpcrWorkMemSizeOff = 712;

// The rows follow the print order, not the offsets: the two page latches at 328 and 520 come
// before the pointers from 268 on. Reordering the rows by offset would change the output. The flag
// word at 32 has two rows, its value and then its names, both read as 64 bits.
constexpr Field kIxpcrFields[] = {
    ptr(0, "nextCCB"),
    ptr(4, "dmsCCB"),
    ptr(12, "pIxLockStatus"),
    i32(16, "lockStatusFlags"),
    i32(20, "afterfirst"),
    custom(24, "ixIsolation", writeIsolation, 4),
    i32(28, "predrc"),
    hex64(32, "ixpcrFlags"),
    flagLines(32, kIxpcrFlags, Read::U64),
    hex64(40, "ixpcrOrigFlags"),
    u16(52, "ixItoken"),
    nested(56, "ixState", kSQLI_SCAN_STATE),
    i32(92, "ixGranularity"),
    i32(96, "ixGranType"),
    i32(100, "lastKeyInRange"),
    i32(104, "ixPageMarkKey"),
    i32(108, "ixPageCleanFailed"),
    i32(112, "ixPageCleanFlags"),
    nested(120, "ixscan", ksqli_scan),
    ptr(160, "ixseqdet_ptr"),
    ptr(164, "readahead_info"),
    ptr(168, "pIxTcb"),
    custom(176, "ixKeydata", writeRidValue, 8),
    hex(184, "ixKeydata.leafKeydata.ridFlags", Read::U8),
    ptr(192, "parICxt"),
    ptr(196, "pIxPagePinned"),
    ptr(200, "path_cache"),
    i32(204, "lockedTypeBit"),
    i32(208, "lockedType2Bit"),
    custom(216, "mdcCachedBid", writeBlockId, 8),
    ptr(224, "pTesting1"),
    ptr(228, "pTesting2"),
    lsn(232, "PILSN"),
    ptr(240, "pIxObjDesc"),
    ptr(244, "pScanLockInfo"),
    ptr(248, "pScanBlkLockInfo"),
    ptr(252, "pScanOLRLockInfo"),
    i32(256, "otherDuration"),
    i32(260, "otherPuncDelFlag"),
    i32(40, "ixpcrOrigFlags"),  // again, as the engine prints it: its low word
    ptr(264, "pSFGlob"),
    nested(328, "pgLatch1", kSQLI_PAGE_DESC),
    nested(520, "pgLatch2", kSQLI_PAGE_DESC),
    ptr(268, "pIxValDelRid"),
    ptr(272, "pStartKeyCmpVect"),
    ptr(276, "pEndKeyCmpVect"),
    ptr(280, "pNotNormStartKeyCmpVect"),
    ptr(284, "pNotNormEndKeyCmpVect"),
    custom(288, "pIxKey1", writeKeyPointer, 4),
    custom(292, "pIxKey2", writeKeyPointer, 4),
    custom(296, "pIxStartKey", writeKeyPointer, 4),
    custom(300, "pIxEndKey", writeKeyPointer, 4),
    ptr(304, "pDataArea1"),
    ptr(308, "pDataArea2"),
    ptr(312, "pDataArea3"),
    ptr(316, "pDataArea4"),
    ptr(320, "pIxEndOfAreaInUse"),
    u32(kIxpcrWorkMemSizeOff, "ixpcrWorkMemSize"),
};
constexpr StructDesc kIxpcr{kSQLI_IXPCR, kIxpcrFields};

// ---- sqli_scan ------------------------------------------------------------------

constexpr uint32_t kPredicateBlockSize = 16;

// The predicate block, followed: its four fields under the offsets they
// have inside that block.
void writePredicateData(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.u32(f.off);
  if (p == 0 || !ctx.followPointers) {
    writePtrValue(out, p);
    return;
  }
  // Taken before the read, as in writeKeyPointer, so a walk that has to stop does not touch the
  // predicate block.
  FollowStep step(ctx);
  Bytes pred;
  if (!step.ok()) {
    writePtrValue(out, p);
    step.stopNotice(out, f.name);
    return;
  }
  if (!readEngine(ctx, p, kPredicateBlockSize, pred)) {
    writeNotFollowed(out, ctx, p, f.name);
    return;
  }
  // Unlike writeKeyPointer, the pointer's value stays on the field line and the block's fields
  // follow it. It is written only after the read has succeeded, because writeNotFollowed is given
  // the pointer itself.
  writePtrValue(out, p);
  static constexpr Field kPredicateFields[] = {
      ptr(0, "ipredData->ipredParm"),
      i32(4, "ipredData->ipredNumVals"),
      ptr(8, "ipredData->ipredVal"),
      ptr(12, "ipredData->ipredRID"),
  };
  printFields(out, ctx, pred, kPredicateFields);
}

// The two options are told apart by writeBoundType: 0 prints SQLDINCL, 1 SQLDEXCL, and other
// values print as invalid with their number. The last id ends at 40, the room that kIxpcrFields
// leaves for ixscan between 120 and 160.
constexpr Field kSqliScanFields[] = {
    custom(0, "ipredData", writePredicateData, 4),
    ptr(4, "startkey"),
    ptr(8, "endkey"),
    custom(12, "startopt", writeBoundType, 4),
    custom(16, "endopt", writeBoundType, 4),
    custom(24, "startRID", writeRidValue, 8),
    custom(32, "endRID", writeRidValue, 8),
};
constexpr StructDesc kSqliScan{ksqli_scan, kSqliScanFields};

// ---- SQLI_GLOBAL ----------------------------------------------------------------

constexpr uint32_t kSearchAreaSize = 264;
// Directly behind the search area and the four 16-byte key data areas: 264 + 4 * 16 = 328.
constexpr uint32_t kGlobalAreaSizeNeedOff = 328;

constexpr FlagName kGlobalAreaFlags[] = {{0x1, "SQLI_GLOBAL_AREA_MAX_SIZE"}};

// The rows behind the key data are split over three tables so that fmt_SQLI_GLOBAL can put a blank
// line between the groups.
constexpr Field kGlobalSizeFields[] = {
    u32(kGlobalAreaSizeNeedOff, "globalAreaSizeNeed"),
    hex08(332, "globalAreaFlags"),
    flagLines(332, kGlobalAreaFlags),
};
constexpr Field kGlobalKeyFields[] = {ptr(336, "pGlobalKey1"), ptr(340, "pGlobalKey2")};
constexpr Field kGlobalDataFields[] = {ptr(344, "pGlobalData1"), ptr(348, "pGlobalData2"), ptr(352, "pGlobalData3")};
// ---- SQLI_LR_CLEANUP ------------------------------------------------------------

constexpr uint32_t kNumRecsOff = 22;
constexpr uint32_t kNumDetachedOff = 48;
constexpr uint32_t kTableRidOff = 32;
// The variable part starts right behind the two-byte partition count at 48. It holds the partition
// array, then the cleanup entries, then an optional undo record.
constexpr uint32_t kCleanupDataOff = 50;

// The undo key data at 32 and 40 come last although they lie before the partition fields; the
// order is that of the output.
constexpr Field kLrCleanupFields[] = {
    byteHex(0, "hdr", 16),
    i32(16, "page"),
    u16(20, "cleanDataLen"),
    u16(kNumRecsOff, "numRecs"),
    hex(24, "cleanupFlags", Read::U16),
    u16(26, "slotToReorgLast"),
    u16(28, "numDeletedCleaned"),
    u16(30, "reservedSpaceCleaned"),
    u16(44, "numDetachedCleaned"),
    u16(46, "dPartArraySize"),
    u16(kNumDetachedOff, "numDetachedPartitions"),
    custom(kTableRidOff, "undoKeydata.uaTableRid", writeRidValue, 8),
    u8(40, "undoKeydata.uaRidFlags"),
};
constexpr StructDesc kLrCleanupExtent{kSQLI_LR_CLEANUP, kLrCleanupFields};

constexpr Field kCleanupDataFields[] = {
    u16(0, "slotnum"),
    u16(2, "numKeydo"),
    hex(4, "cleanFlags", Read::U16),
};

// A "HEX DUMP:" block of len bytes of the view; a length past its end
// dumps what it holds, then the outside-record notice.
void dumpBounded(Out& out, FormatContext& ctx, const Bytes& from, uint64_t len, const char* what) {
  // The minimum is taken in 64 bits, before narrowing, so a large length cannot wrap to a small
  // one. A length of 20 over a view of 12 bytes dumps 12 and then writes the notice.
  const uint32_t inside = static_cast<uint32_t>(std::min<uint64_t>(len, from.size()));
  hexDumpBlock(out, &ctx, from, static_cast<int32_t>(inside));
  if (inside < len) writeOutsideRecord(out, &ctx, what);
}

}  // namespace

// ---- text functions ---------------------------------------------------------------

int formatSlotInfo(const Bytes& si, char* buf, size_t size) {
  // Four consecutive words, 16 bytes in all. The values 3, 200, 0x10 and 0 give
  // "{s=3;off=200,bits=X10,firstKDO=0}".
  return snfmt(buf, size, "{s=%d;off=%d,bits=X%x,firstKDO=%d}", si.i32(0), si.i32(4), si.u32(8), si.i32(12));
}

int fmtEnum_boundType(int32_t option, char* buf, size_t size) {
  switch (option) {
    case 0: return snfmt(buf, size, "%s", "SQLDINCL");
    case 1: return snfmt(buf, size, "%s", "SQLDEXCL");
    // An unknown value is kept visible rather than mapped to a default: 7 gives "**Invalid:7".
    default: return snfmt(buf, size, "**Invalid:%d", option);
  }
}

// A block id has the same two-word shape as a record id and shares its text; only the order of the
// arguments differs.
int formatBlockId(char* buf, size_t size, uint32_t low, uint32_t high) { return formatRID(low, high, buf, size); }

// ---- formatters ---------------------------------------------------------------------

QX5_STRUCT_FORMATTER(fmt_SQLI_SCAN_STATE, kScanState)
QX5_STRUCT_FORMATTER(fmt_SQLI_SFGLOB, kSfGlob)
QX5_STRUCT_FORMATTER(fmt_SQLI_IXPCR, kIxpcr)
QX5_STRUCT_FORMATTER(fmt_sqli_scan, kSqliScan)

int32_t fmt_SQLI_IXPCR_area(Out& out, FormatContext& ctx, Bytes data) {
  // The decoded fields come first. The dump that follows starts at the record's beginning again,
  // so its rows repeat those bytes before they reach the work memory.
  fmt_SQLI_IXPCR(out, ctx, data);
  LevelUp up(ctx);
  // The work memory's size is taken as signed, counted from the record start.
  writeAreaDump(out, ctx, data, data.i32(kIxpcrWorkMemSizeOff), "ixpcrWorkMem");
  return 0;
}

int32_t fmt_SQLI_GLOBAL(Out& out, FormatContext& ctx, Bytes data) {
  {
    // No blank line leads this header.
    const Indent ind(ctx);
    // Written by hand instead of through writeStructHeader. The enclosing block ends this indent
    // before LevelUp changes the level for the fields.
    out.printf("%s%s: Address:%p, Size:x%X, Size:%u\n", ind.c_str(), kSQLI_GLOBAL.name, data.addr(), kSQLI_GLOBAL.size,
               kSQLI_GLOBAL.size);
  }
  LevelUp up(ctx);
  const Indent ind(ctx);
  writeFieldLabel(out, ctx, 0, "srch_area");
  out.put('\n');
  writeOffsetHexDump(out, ctx, data.sub(0, kSearchAreaSize), static_cast<int32_t>(kSearchAreaSize), true);
  out.put('\n');
  static constexpr const char* kKeyData[] = {"keydata1", "keydata2", "keydata3", "keydata4"};
  for (uint32_t k = 0; k < 4; ++k) {
    // The four areas lie at 264, 280, 296 and 312 and end at 328, where the size field begins.
    const uint32_t off = kSearchAreaSize + 16 * k;
    writeFieldLabel(out, ctx, off, kKeyData[k]);
    out.put('\n');
    writeOffsetHexDump(out, ctx, data.sub(off, 16), 16, false);
  }
  out.put('\n');
  printFields(out, ctx, data, kGlobalSizeFields);
  out.put('\n');
  printFields(out, ctx, data, kGlobalKeyFields);
  out.put('\n');
  printFields(out, ctx, data, kGlobalDataFields);
  return 0;
}

int32_t fmt_SQLI_GLOBAL_area(Out& out, FormatContext& ctx, Bytes data) {
  // The fixed part prints first, from the same view; its globalAreaSizeNeed then also sets the
  // length of the dump.
  fmt_SQLI_GLOBAL(out, ctx, data);
  LevelUp up(ctx);
  // The size of the whole global area, taken as signed like the scan
  // position's work memory.
  writeAreaDump(out, ctx, data, data.i32(kGlobalAreaSizeNeedOff), "global area");
  return 0;
}

int32_t fmt_schs_data(Out& out, FormatContext& ctx, Bytes data) {
  writeStructHeader(out, ctx, kschs_data.name, data, kschs_data.size);
  LevelUp up(ctx);
  // The one field decoded by name. The rest of the structure is readable only in the dump below,
  // which covers it from offset 0 and so shows this word a second time.
  static constexpr Field kKeyNotNorm[] = {hex08(7260, "keyNotNorm")};
  printFields(out, ctx, data, kKeyNotNorm);
  dumpBounded(out, ctx, data, kschs_data.size, kschs_data.name);
  return 0;
}

int32_t fmt_SQLI_LR_CLEANUP(Out& out, FormatContext& ctx, Bytes data) {
  writeStructHeader(out, ctx, kSQLI_LR_CLEANUP.name, data, kSQLI_LR_CLEANUP.size);
  LevelUp up(ctx);
  printFields(out, ctx, data, kLrCleanupExtent.fields);
  writeFieldLabel(out, ctx, kCleanupDataOff, "lrCleanupData");
  // With no detached partition the field line stays open and the first
  // cleanup entry's line continues it.
  const uint32_t parts = data.u16(kNumDetachedOff);
  if (parts != 0) {
    out.printf("%s\n", "Detached Partitions:");
    const uint64_t partBytes = 2ull * parts;
    // Two bytes per partition, printed as one unbroken run of hex digits. The view holds the bytes
    // that are present, so a cut array still shows its beginning before the notice.
    const Bytes inside = data.sub(kCleanupDataOff, static_cast<uint32_t>(partBytes));
    for (uint32_t i = 0; i < inside.size(); ++i) out.printf("%02hhx", inside.u8(i));
    out.put('\n');
    if (!data.has(kCleanupDataOff, static_cast<uint32_t>(partBytes))) {
      writeOutsideRecord(out, &ctx, "Detached Partitions");
      // The entries and the undo record are placed behind the partition array, so once that runs
      // past the record there is nothing left to format.
      return 0;
    }
  }
  // Each part is placed by the counts before it. With 3 partitions and 5 entries, the entries
  // start at 50 + 6 = 56 and the undo record at 56 + 40 = 96.
  const uint64_t entriesOff = kCleanupDataOff + 2ull * parts;
  const uint32_t numRecs = data.u16(kNumRecsOff);
  const uint32_t fit = elementsInside(data, entriesOff, kSQLI_CLEANUP_DATA.size, numRecs);
  const Indent ind(ctx);
  for (uint32_t i = 0; i < fit; ++i) {
    out.printf("%scleanupData[%d]", ind.c_str(), static_cast<int32_t>(i));
    out.put('\n');
    // The view runs on to the record's end instead of stopping after 8 bytes, because
    // fmt_SQLI_CLEANUP_DATA may dump key data offsets beyond its own entry.
    fmt_SQLI_CLEANUP_DATA(out, ctx, data.from(static_cast<uint32_t>(entriesOff + 8ull * i)));
  }
  // Entries that are missing also end the formatting, since the undo record would lie behind them.
  if (fit < numRecs) {
    writeOutsideRecord(out, &ctx, "cleanupData");
    return 0;
  }
  // A table record id with either word set is the sign that an undo record follows; with both
  // words zero nothing is looked for.
  if (data.u32(kTableRidOff) != 0 || data.u32(kTableRidOff + 4) != 0) {
    out.printf("%s\n", "**Record for Undo:");
    const uint64_t undoOff = entriesOff + 8ull * numRecs;
    // Only the record's leading length word has to be present here. dumpBounded deals with a
    // record that is cut later on.
    if (!data.has(undoOff, 2)) {
      writeOutsideRecord(out, &ctx, "Record for Undo");
      return 0;
    }
    const Bytes undo = data.from(static_cast<uint32_t>(undoOff));
    // The length counts from the record's own start, so the dump includes the length word.
    dumpBounded(out, ctx, undo, undo.u16(0), "Record for Undo");
  }
  return 0;
}

int32_t fmt_SQLI_CLEANUP_DATA(Out& out, FormatContext& ctx, Bytes data) {
  writeStructHeader(out, ctx, kSQLI_CLEANUP_DATA.name, data, kSQLI_CLEANUP_DATA.size);
  LevelUp up(ctx);
  // The second field, numKeydo, sets the length of the dump below at two bytes each: 5 offsets
  // take 10 bytes from offset 6, which ends at 16.
  printFields(out, ctx, data, kCleanupDataFields);
  writeFieldLabel(out, ctx, 6, "keydOffset");
  // The key data offsets run on into the bytes that follow the entry.
  dumpBounded(out, ctx, data.from(6), 2ull * data.u16(2), "keydOffset");
  return 0;
}

int32_t fmt_SQLITRC(Out& out, FormatContext* ctx, Bytes data, int32_t length) {
  out.printf("\nFormatting SQLITRC of length %d\n", length);
  // A negative length counts as 0: the heading still shows it as given, but no entry is read and
  // no notice follows.
  const uint32_t want = length > 0 ? static_cast<uint32_t>(length) : 0;
  // The walk ends at the smaller of the stated length and the bytes held; the notice after the
  // loop tells when the bytes ran out first.
  const uint32_t end = std::min(want, data.size());
  uint32_t pos = 0;
  for (int32_t n = 1; pos < end; ++n) {
    // The number goes out before the entry is examined, so an entry that stops the walk can still
    // be identified by it.
    out.printf("\n%d:\t", n);
    const uint8_t type = data.u8(pos);
    uint64_t size = 0;
    int32_t dl = 0;
    // An entry starts with a type byte and an identifier byte. Type 1 has nothing more, type 2
    // adds a four-byte value, and type 3 adds a tp byte, a four-byte data length and the data, so
    // a length of 20 makes an entry of 27 bytes.
    switch (type) {
      case 1: size = 2; break;
      case 2: size = 6; break;
      case 3:
        dl = data.i32(pos + 3);
        // A negative length counts as 0 here, because the cast would turn it into a huge unsigned
        // size. The check after the switch then ends the walk with its own message.
        size = 7 + static_cast<uint64_t>(dl < 0 ? 0 : dl);
        break;
      default:
        out.printf("*INVALID*:%d\n", static_cast<int32_t>(type));
        // Without a known type the entry's size is unknown, so the next entry cannot be found.
        return 0;
    }
    if (type == 3 && dl < 0) {
      out.put('\n');
      writeChainStopped(out, ctx, "SQLITRC", "an entry's data length is negative");
      return 0;
    }
    // An entry prints only when all of it lies before the end. The sum is made in 64 bits, so a
    // large data length cannot wrap past this check.
    if (pos + size > end) {
      out.put('\n');
      writeOutsideRecord(out, ctx, "SQLITRC entry");
      return 0;
    }
    char ident[256];
    engine::pdGetIdentifierStrings(data.u8(pos + 1), 0, 0, 0, 0, ident, sizeof ident, 0, 0);
    // Guarantees a terminator within the buffer before the text is used as a string.
    ident[sizeof ident - 1] = '\0';
    switch (type) {
      case 1: out.printf("ENTRY\t%s", std::string_view(ident)); break;
      case 2: out.printf("EXIT\t%s\t%d", std::string_view(ident), data.i32(pos + 2)); break;
      // Only type 3 can arrive here, as the first switch has already returned for unknown types.
      default:
        out.printf("DATA\t%s\ttp=%d. dl=%d", std::string_view(ident), static_cast<int32_t>(data.u8(pos + 2)), dl);
        break;
    }
    out.put('\n');
    if (type == 3) printHexRows(out, ctx, data.sub(pos + 7, static_cast<uint32_t>(dl)), dl);
    // The size is at least 2 and was checked against the end, so each round moves forward and pos
    // never passes end.
    pos += static_cast<uint32_t>(size);
  }
  if (end < want) writeOutsideRecord(out, ctx, "SQLITRC");
  return 0;
}

}  // namespace qx5

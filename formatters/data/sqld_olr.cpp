// The online reorganisation block. Field tables in print order; hand-written
// code for the numbered texts, the fill block's slot map, the key-part
// lists and the record-id map chain, which nests one level per entry and is
// bounded.
#include "sqld_olr.h"
#include "formatters/data/sqli_blocks.h"

#include "engn/sqt/bounds.h"
#include "engn/sqt/follow.h"
#include "engn/sqt/hexrows.h"
#include "engn/sqt/locktext.h"
#include "engn/sqt/valuetext.h"
#include "formatters/data/sqld_block_follow.h"
#include "formatters/data/sqld_ccb.h"
#include "formatters/data/sqld_ixcb.h"
#include "formatters/data/sqld_tcb.h"
#include "formatters/data/sqld_values.h"
#include "platform/engine.h"

namespace qx5 {

namespace {

// ---- names -------------------------------------------------------------------

constexpr CodeName kReorgTypeNames[] = {
    {1, "Data Clustering Online Reorg"},
    {2, "Free Space Claiming Online Reorg"},
};
// The values are powers of two, yet each one names a single state: the stored number is looked up
// as a whole, so a combination such as 3 finds no entry and prints the fallback.
constexpr CodeName kPhaseNames[] = {
    {0, "Online Reorg Idle"},         {1, "Online Reorg Vacate"},      {2, "Online Reorg Fill"},
    {4, "Online Reorg Back Fill"},    {8, "Online Reorg Vacate Clean"}, {16, "Online Reorg Fill Clean"},
    {32, "Online Reorg Clean Wait"},  {64, "Online Reorg Move Wait"},
};
// The fallback carries no %d because numberedText has already printed the number: a stored 3 gives
// "3 - Unknown Online Reorg Type.".
constexpr NameTable kReorgType{kReorgTypeNames, "Unknown Online Reorg Type."};
constexpr NameTable kPhase{kPhaseNames, "Unknown State"};

// Three spellings of the unknown value: the engine's own, kept apart.
constexpr CodeName kTrueFalseNames[] = {{1, "TRUE"}, {0, "FALSE"}};
// The spellings differ only in capitals, and each field in the tables below names the one it
// needs. Merging the three tables would change the printed text for values other than 0 and 1.
constexpr NameTable kTriState{kTrueFalseNames, "Unknown Value - %d"};
constexpr NameTable kTriStateLower{kTrueFalseNames, "Unknown value - %d"};
constexpr NameTable kTriStateAllLower{kTrueFalseNames, "unknown value - %d"};

// ---- value printers ----------------------------------------------------------

// "%d - " and the name of the value.
template <const NameTable& T>
void numberedText(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // Read as signed, so a stored 0xFFFFFFFF shows as "-1 - " and then the fallback text, not as a
  // large positive number.
  const int32_t v = s.i32(f.off);
  out.printf("%d - ", v);
  writeCodeName(out, T, v);
  out.put('\n');
}

// Takes two consecutive 32-bit words, which is why the fields that use it are declared 8 bytes
// wide.
void recordId(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[96];
  formatRID(s.u32(f.off), s.u32(f.off + 4), buf);
  out.printf("%s\n", std::string_view(buf));
}

// The slot map: rows of 16 bytes (the last of 15), each behind the field
// indent, five blanks and a TAB, as starred rows without offsets.
constexpr uint32_t kSlotMapBytes = 32767;
// A full map gives 2048 rows: 2047 of 16 bytes make 32752, and the last row holds the remaining
// 15. The line break comes first because the field label is already on the current line.
void slotMap(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  out.put('\n');
  const Bytes map = s.sub(f.off, kSlotMapBytes);
  const Indent ind(ctx);
  // The loop runs over the bytes actually present, not over kSlotMapBytes, so a block cut short
  // prints the rows it has and then gets the notice.
  for (uint32_t at = 0; at < map.size(); at += 16) {
    const uint32_t n = map.size() - at < 16 ? map.size() - at : 16;
    out.printf("%s     \t", ind.c_str());
    hexDumpLine(out, map.sub(at, n), static_cast<int32_t>(n), -1, -1);
  }
  if (map.size() < kSlotMapBytes) writeOutsideRecord(out, &ctx, f.name);
}

// The state block's key parts: the count line; followed, the count's first
// bytes (at most the array's 8192).
constexpr uint32_t kStateKeyValueOff = 0x0030;
// The count is not at the field itself: it is the first 16-bit word of the key value at
// kStateKeyValueOff. This printer therefore works only on a whole state block, never on the
// key-part array alone.
void stateKeyParts(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint16_t count = s.u16(kStateKeyValueOff);
  out.printf("KeyParts Array has %d entries\n", static_cast<int32_t>(count));
  if (!ctx.followPointers) return;
  // The count line shows the stored number, the list is capped. A count of 9000 is announced as
  // 9000 but lists 8192 bytes; the array at 0x054C ends there, since 0x054C + 0x2000 = 0x254C is
  // where the checksum starts.
  const uint32_t n = count < kStateKeyPartBytes ? count : kStateKeyPartBytes;
  const Bytes parts = s.sub(f.off, n);
  printKeyPartList(out, ctx, parts, n);
  if (parts.size() < n) writeOutsideRecord(out, &ctx, "keyParts");
}

void reorgStart(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[28];
  engine::sqlotims(s.sub(f.off, 8), buf, sizeof buf, 0);
  out.printf("%s\n", std::string_view(buf));
}

// An index key that a pointer reaches, with as many values as memory holds.
constexpr uint32_t kIxKeyMostBytes = 4 + kMaxIxKeyValues * 20;
// Asking for the largest key means a short result is normal near the end of readable memory. It
// counts as a failure only when not even the fixed layout of kSQLD_IXKEY is there. The step object
// must stay in scope until the key has been printed, so it is a named local.
void ixKeyAt(Out& out, FormatContext& ctx, uint32_t p, const char* what) {
  const BlockStep step(out, ctx, what);
  if (!step.ok()) return;
  const Bytes key = engineBytes(ctx, p, kIxKeyMostBytes);
  if (key.size() < kSQLD_IXKEY.size)
    writeOutsideRecord(out, &ctx, what);
  else
    fmt_SQLD_IXKEY(out, ctx, key);
}

// keyData: followed, the index key.
constexpr uint32_t kFillKeyDataOff = 0x24;
// The pointer value is printed in every case; following it is an extra that needs both the
// context's permission and a pointer other than zero.
void fillKeyData(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.ptr(f.off);
  writePtrValue(out, p);
  if (ctx.followPointers && p != 0) ixKeyAt(out, ctx, p, f.name);
}
// keyParts: followed (keyData not 0 either), as many bytes as the key has
// values, as far as memory holds them.
void fillKeyParts(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.ptr(f.off);
  writePtrValue(out, p);
  // The key-part list has no length of its own. The number comes from the index key that the
  // neighbouring keyData field points to, so this printer needs the whole fill key block, and
  // without keyData there is nothing to tell how far to read.
  const uint32_t keyData = s.ptr(kFillKeyDataOff);
  if (!ctx.followPointers || p == 0 || keyData == 0) return;
  const Bytes key = engineBytes(ctx, keyData, 2);
  // Without both bytes of the count the length of the list is unknown, so the notice replaces the
  // list.
  if (key.size() < 2) {
    writeOutsideRecord(out, &ctx, f.name);
    return;
  }
  // The count is a 16-bit word and can reach 65535; the cap holds the read to 32768 bytes. A count
  // of 3 reads three bytes, one for each key value.
  const uint32_t wanted = key.u16(0) < kMaxFillKeyParts ? key.u16(0) : kMaxFillKeyParts;
  const Bytes parts = engineBytes(ctx, p, wanted);
  printKeyPartList(out, ctx, parts, parts.size());
  // What could be read is printed first, and the notice then marks the list as incomplete.
  if (parts.size() < wanted) writeOutsideRecord(out, &ctx, f.name);
}

// ---- the record-id map chain ---------------------------------------------------

constexpr Field kRidmapFields[] = {
    custom(0x00, "newRID", recordId, 8),
    custom(0x08, "oldRID", recordId, 8),
    hex08(0x10, "status"),
};
// The next pointer stays out of the field table because following it needs the remaining walk
// count, which a field printer's parameters cannot carry.
constexpr uint32_t kRidmapNextOff = 0x14;

// One entry; followed, its next entry prints after the pointer line, at the
// field level (so each entry stands one level deeper than the one before),
// until a zero pointer or `left` more entries.
void printRidmapEntry(Out& out, FormatContext& ctx, const Bytes& e, uint32_t left) {
  // The caller must pass a complete entry, as both the pointer printer and the recursion below do
  // by reading the full layout size first.
  writeStructHeader(out, ctx, kSQLD_OLR_RIDMAP_ENTRY.name, e, kSQLD_OLR_RIDMAP_ENTRY.size);
  // This stays in force during the recursive call at the end, which is what puts each following
  // entry one level deeper.
  LevelUp up(ctx);
  printFields(out, ctx, e, kRidmapFields);
  writeFieldLabel(out, ctx, kRidmapNextOff, "next");
  const uint32_t next = e.ptr(kRidmapNextOff);
  writePtrValue(out, next);
  if (!ctx.followPointers || next == 0) return;
  // Bounds both the output and the recursion, so a chain that loops back on itself also ends.
  // Starting with 32 left, the first entry and 32 more print, 33 in all; if the last still has a
  // next pointer, only that pointer and the stop message appear.
  if (left == 0) {
    writeChainStopped(out, &ctx, "next", "record-id map chain longer than the walk shows");
    return;
  }
  Bytes entry;
  if (!readEngine(ctx, next, kSQLD_OLR_RIDMAP_ENTRY.size, entry)) {
    writeOutsideRecord(out, &ctx, "next");
    return;
  }
  // The count drops by one for each entry, and it is the only thing that ends a chain with no zero
  // pointer and no unreadable entry.
  printRidmapEntry(out, ctx, entry, left - 1);
}

// A pointer to the first entry of a chain.
void ridmapPointer(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  // Serves both the bucket's entry pointer and the block's ridmapEntries. One BlockStep covers the
  // whole chain; the entries behind the first are limited by the count handed to printRidmapEntry.
  const uint32_t p = s.ptr(f.off);
  writePtrValue(out, p);
  if (!ctx.followPointers || p == 0) return;
  const BlockStep step(out, ctx, f.name);
  if (!step.ok()) return;
  Bytes entry;
  if (!readEngine(ctx, p, kSQLD_OLR_RIDMAP_ENTRY.size, entry))
    writeOutsideRecord(out, &ctx, f.name);
  else
    printRidmapEntry(out, ctx, entry, kMaxRidmapChain);
}

// ---- structures ----------------------------------------------------------------

constexpr Field kMoveRangeFields[] = {
    i32(0x0, "firstPage"),
    i32(0x4, "lastPage"),
    i32(0x8, "currentVacatePage"),
};
constexpr StructDesc kMoveRange{kSQLD_OLR_MOVE_RANGE, kMoveRangeFields};

constexpr Field kSpaceCacheFields[] = {
    hex08(0x0, "cacheObjPage"),
    i32(0x4, "cachePoolPage"),
    i32(0x8, "cacheFreeSpace"),
    i32(0xC, "searchLimit"),
};
constexpr StructDesc kSpaceCache{kSQLD_OLR_SPACE_CACHE, kSpaceCacheFields};

// Byte 0x802F is not printed.
constexpr Field kFillCbFields[] = {
    i32(0x0000, "mode"),
    i32(0x0004, "startopt"),
    custom(0x0008, "recid", recordId, 8),
    enumName(0x0010, "fillKeyValid", kTriStateAllLower),
    i32(0x0014, "fillType"),
    i32(0x0018, "fillKeyMemSize"),
    pointerTo(0x001C, "fillKey", kSQLD_OLR_FILL_KEY),
    i32(0x0020, "currentFillObjPage"),
    i32(0x0024, "currentFillPoolPage"),
    i32(0x0028, "fillScanPagePosition"),
    i32(0x002C, "firstSlot"),
    custom(0x0030, "slotsUsedMap", slotMap, kSlotMapBytes),
    i32(0x8030, "pagesFilledThisPhase"),
    nested(0x8034, "directFetchKey", kSQLD_KEY),
    ptr(0x8538, "directFetchKeyParts"),
};
constexpr StructDesc kFillCb{kSQLD_OLR_FILL_CB, kFillCbFields};

// keyData sits at a named offset because fillKeyParts reads the same word to find its count; the
// two must move together.
constexpr Field kFillKeyFields[] = {
    nested(0x00, "saveIxState", kSQLI_SCAN_STATE),
    custom(kFillKeyDataOff, "keyData", fillKeyData, 4),
    custom(0x28, "keyParts", fillKeyParts, 4),
};
constexpr StructDesc kFillKey{kSQLD_OLR_FILL_KEY, kFillKeyFields};

// Here reorgType and reorgStatus print as bare numbers, unlike the named texts of the main block.
// Bytes 0x000D-0x000F and 0x2550-0x2557 are among those not printed. The two lsn fields lie six
// bytes apart, and the second ends at 0x054C, where the key parts begin.
constexpr Field kStateCbFields[] = {
    i32(0x0000, "stateCBVersion"),
    i32(0x0004, "stateCBSize"),
    u16(0x0008, "poolID"),
    u16(0x000A, "objectID"),
    u8(0x000C, "objectClass"),
    i32(0x0010, "percentFree"),
    i32(0x0014, "reorgType"),
    i32(0x0018, "reorgStatus"),
    i32(0x001C, "indexID"),
    u32(0x0020, "firstPage"),
    u32(0x0024, "lastPageFilled"),
    i32(0x0028, "scanMode"),
    i32(0x002C, "validKeyValue"),
    nested(kStateKeyValueOff, "keyValue", kSQLD_KEY),
    custom(0x0538, "rid", recordId, 8),
    lsn(0x0540, "dataLifeLsn"),
    lsn(0x0546, "indexLifeLsn"),
    custom(0x054C, "keyParts", stateKeyParts, kStateKeyPartBytes),
    i32(0x254C, "checksum"),
    custom(0x2558, "reorgStart", reorgStart, 8),
};
constexpr StructDesc kStateCb{kSQLD_OLR_STATE_CB, kStateCbFields};

// The entry pointer heads a chain, so one bucket can print up to 33 entries when pointers are
// followed.
constexpr Field kHashBucketFields[] = {
    custom(0x0, "ridmapEntry", ridmapPointer, 4),
    spinLock(0x4, "ridmapBucketLatch"),
};
constexpr StructDesc kHashBucket{kSQLD_OLR_HASH_BUCKET, kHashBucketFields};

// Not printed: 0x000C-0x0013, 0x0074-0x0077, 0x008C-0x008F, 0x871C-0x872F
// (the key at 0x8704 prints its own 24 bytes only).
constexpr Field kOlrCbFields[] = {
    custom(0x0000, "reorgType", numberedText<kReorgType>, 4),
    custom(0x0004, "phase", numberedText<kPhase>, 4),
    custom(0x0008, "phaseCompleted", numberedText<kPhase>, 4),
    i32(0x0014, "percentFree"),
    i32(0x0018, "reservedSpace"),
    i32(0x001C, "availableSpace"),
    i32(0x0020, "pagesInMoveRange"),
    i32(0x0024, "rowLocking"),
    i32(0x0028, "FSCRsearchLimit"),
    enumName(0x002C, "doVacatePhase", kTriState),
    enumName(0x0030, "doFillPhase", kTriState),
    i32(0x0034, "lmaxReturned"),
    enumName(0x0038, "doIndexCleanup", kTriState),
    i32(0x003C, "maxRecordLength"),
    ptr(0x0040, "tableLockInfo"),
    ptr(0x0044, "moveLock"),
    ptr(0x0048, "cleanLock"),
    ptr(0x004C, "roDmsWA"),
    ptr(0x0050, "rpOrPtrDmsWA"),
    ptr(0x0054, "ofDmsWA"),
    ptr(0x0058, "olrWorkArea"),
    ptr(0x005C, "cleanupWorkArea"),
    nested(0x0060, "vacateOrFillRange", kSQLD_OLR_MOVE_RANGE),
    custom(0x006C, "pIndex", blockPointer<kSQLD_IXCB>, 4),
    i32(0x0070, "inxMaxKeyLen"),
    nested(0x0078, "spaceCache", kSQLD_OLR_SPACE_CACHE),
    enumName(0x0088, "fillPhaseDone", kTriStateLower),
    nested(0x0090, "fillCB", kSQLD_OLR_FILL_CB),
    custom(0x85D8, "olrStateCB", blockPointer<kSQLD_OLR_STATE_CB>, 4),
    text(0x85DC, "olrStateFileName", 256),
    i32(0x86DC, "hashBucketSize"),
    i32(0x86E0, "ridmapSize"),
    custom(0x86E4, "ridmapHashEntry", blockPointer<kSQLD_OLR_HASH_BUCKET>, 4),
    custom(0x86E8, "ridmapEntries", ridmapPointer, 4),
    ptr(0x86EC, "rsvdSpaceEntries"),
    byteHex(0x86F0, "nextFreeEntry", 4),
    i32(0x86F4, "lastEntry"),
    custom(0x86F8, "olrTempTCB", blockPointer<kSQLD_TCB>, 4),
    hex(0x86FC, "olrTempFlags"),
    custom(0x8700, "olrTempCCB", blockPointer<kSQLD_CCB>, 4),
    nested(0x8704, "olrTempKey", kSQLD_IXKEY),
};
constexpr StructDesc kOlrCb{kSQLD_OLR_CB, kOlrCbFields};

}  // namespace

// These structures print wholly from their tables. The map entry below is written by hand because
// its walk carries a limit.
QX5_STRUCT_FORMATTER(fmt_SQLD_OLR_CB, kOlrCb)
QX5_STRUCT_FORMATTER(fmt_SQLD_OLR_MOVE_RANGE, kMoveRange)
QX5_STRUCT_FORMATTER(fmt_SQLD_OLR_SPACE_CACHE, kSpaceCache)
QX5_STRUCT_FORMATTER(fmt_SQLD_OLR_FILL_CB, kFillCb)
QX5_STRUCT_FORMATTER(fmt_SQLD_OLR_FILL_KEY, kFillKey)
QX5_STRUCT_FORMATTER(fmt_SQLD_OLR_STATE_CB, kStateCb)
QX5_STRUCT_FORMATTER(fmt_SQLD_OLR_HASH_BUCKET, kHashBucket)

int32_t fmt_SQLD_OLR_RIDMAP_ENTRY(Out& out, FormatContext& ctx, Bytes data) {
  // Every direct call starts with the full limit, whatever chain the entry belongs to.
  printRidmapEntry(out, ctx, data, kMaxRidmapChain);
  return 0;
}

// Cuts the count to the bytes given and says nothing about it: a count of 5 over 3 bytes prints
// three lines and returns 0. Callers that need a notice compare the sizes themselves.
int32_t printKeyPartList(Out& out, FormatContext& ctx, Bytes data, uint32_t count) {
  LevelUp up(ctx);
  const uint32_t n = count < data.size() ? count : data.size();
  for (uint32_t i = 0; i < n; ++i) out.printf("%d\n", static_cast<int32_t>(data.u8(i)));
  return 0;
}

}  // namespace qx5

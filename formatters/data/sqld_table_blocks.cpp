// Table-level blocks of CSL, long field and LOB objects, the debug block
// and the column information array.
#include "sqld_table_blocks.h"

#include "engn/sqt/bounds.h"
#include "engn/sqt/follow.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/hexrows.h"
#include "sqb/sqlb_pd_fmt.h"

namespace qx5 {

namespace {

// ---- CSL object -------------------------------------------------------------

constexpr Field kCslObjParmFields[] = {
    i32(0x0000, "chunkSize"),
    i32(0x0004, "numDataPerFscm"),
    i32(0x0008, "numFscmPerHlsm"),
};
// The layout from the header supplies the name and size, and this table the lines. Its 12 bytes
// sit at offset 92 of SQLD_TCB_CSL and end at 104, where cslDataPageSpace begins.
constexpr StructDesc kCslObjParm{kSQLDCSL_OBJPARM, kCslObjParmFields};

// The counters print as their four bytes in stored order.
constexpr Field kMonitorCslFields[] = {
    byteHex(0x0000, "monCslHlsmUpdates", 4),     byteHex(0x0004, "monCslFscmUpdates", 4),
    byteHex(0x0008, "monCslPageReorgs", 4),      byteHex(0x000C, "monCslSpaceReclaims", 4),
    byteHex(0x0010, "monCsl1RowInserts", 4),     byteHex(0x0014, "monCslMRowInserts", 4),
    byteHex(0x0018, "monCsl1RowDeletes", 4),     byteHex(0x001C, "monCslMRowDeletes", 4),
    byteHex(0x0020, "monCslObjExtends", 4),      byteHex(0x0024, "monCslLockAttempt", 4),
    byteHex(0x0028, "monCslLockConflict", 4),    byteHex(0x002C, "monCslChunkLocks", 4),
    byteHex(0x0030, "monCslPageHasNoSp", 4),     byteHex(0x0034, "monCslResvAttempt", 4),
    byteHex(0x0038, "monCslResvSuccess", 4),     byteHex(0x003C, "monCslNoSp1stRound", 4),
    byteHex(0x0040, "monCslPgLatchConflict", 4),
};
// Seventeen counters of 4 bytes fill the 68 bytes of the layout exactly. A counter added here
// changes that size, and with it the end of SQLD_TCB_CSL, which closes with this block (180 + 68 =
// 248).
constexpr StructDesc kMonitorCsl{kSQLD_MONITOR_CSL, kMonitorCslFields};

// The append cache pointer. When pointers are followed, the cache itself
// follows as hex rows; its first word holds its length.
void writeAppendCache(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  // This is an address in engine memory, so it is only printed or passed to engineBytes, never
  // dereferenced.
  const uint32_t cache = s.ptr(f.off);
  writePtrValue(out, cache);
  if (!ctx.followPointers || cache == 0) return;
  // The length is unknown until the first word is read, so the cache is fetched in two steps: 4
  // bytes here, then the body.
  const Bytes head = engineBytes(ctx, cache, 4);
  // engineBytes can return fewer bytes than asked for, and the length needs all four.
  if (head.size() < 4) {
    writeOutsideRecord(out, &ctx, "cslAppendCache");
    return;
  }
  const uint32_t length = head.u32(0);
  // The body is read from the start of the cache again, so the length word shows up as the first
  // bytes of the dump. The length comes from the data being formatted, so the cap bounds the read:
  // a length of 0x200000 asks for only 0x100000 bytes.
  const Bytes body = engineBytes(ctx, cache, length < kMaxAppendCacheDump ? length : kMaxAppendCacheDump);
  out.put('\n');
  printHexRows(out, &ctx, body, static_cast<int32_t>(body.size()));
  // This notice appears when memory ends early and also when the cap cut the dump, as with the
  // 0x200000 example. A length of 0 gives no notice.
  if (body.size() < length) writeOutsideRecord(out, &ctx, "cslAppendCache");
}

// Offsets are decimal here, unlike in the counter table above. Bytes 154 and 155, after the two
// one-byte flags, get no line.
constexpr Field kTcbCslFields[] = {
    nested(0, "cslObjDesc", kSQLB_OBJECT_DESC),
    hexRows(68, "cslObjExist", 16),
    i32(84, "lastObjPage"),
    i32(88, "lastPoolPage"),
    nested(92, "cslObjParm", kSQLDCSL_OBJPARM),
    i32(104, "cslDataPageSpace"),
    i32(108, "cslMaxRecordLength"),
    i32(112, "cslMinRecordLength"),
    i32(116, "cslMaxNumSlots"),
    hexRows(120, "cslHintLatch", 4),
    i32(124, "activeHlsmObjPg"),
    byteHex(128, "cslHints", 24),
    byteHex(152, "cslNoFreeSpace", 1),
    byteHex(153, "cslAppendMode", 1),
    i32(156, "cslAppendMaxFreeSp"),
    i32(160, "cslMaxFreeSpace"),
    i32(164, "cslMaxSpObjPage"),
    hex(168, "cslAppendCacheFlags"),
    custom(172, "cslAppendCache", writeAppendCache),
    boolean(176, "cslObjInfoLoaded"),
    nested(180, "monCsl", kSQLD_MONITOR_CSL),
};
constexpr StructDesc kTcbCsl{kSQLD_TCB_CSL, kTcbCslFields};

// ---- long field and LOB objects ---------------------------------------------

constexpr Field kLffParmsFields[] = {
    i32(0, "curr_filesize"),
    i32(4, "num_bspcs"),
    u16(8, "max_bseg"),
    u8(10, "max_log2"),
    u8(11, "num_maxbs"),
    u16(12, "array_size"),
    u16(14, "map_size"),
    u16(16, "astruc_size"),
    u16(18, "bspc_size"),
    hex08(20, "max_bspcs"),
    u16(24, "num_astruc"),
    u8(26, "lock_incr"),
    u8(27, "version"),
    lsn(28, "filelsn"),
    u16(34, "objectState"),
    label(37, "lffpad"),
};
// The 40 bytes run from 452 to 492 within SQLD_TCB_LONG, right up to lastLFPage. Unlike the CSL
// and debug descriptors, this one names its field style explicitly.
constexpr StructDesc kLffParms{kSQLD_LFFPARMS, kLffParmsFields, FieldStyle::ZeroX03};

constexpr Field kLobParmAreaFields[] = {
    u16(0, "logRbsMinBsegSize"),
    u16(2, "logRbsMaxBsegSize"),
    u16(4, "logSbsMinBsegSize"),
    u16(6, "logSbsMaxBsegSize"),
    i32(8, "rbsMaxBsegs"),
    i32(12, "sbsMaxBsegs"),
    i32(16, "hcSize"),
    i32(20, "mapSize"),
    i32(24, "dividedSize"),
    i32(28, "sbsMaxAddr"),
    i32(32, "rbsMaxAddr"),
    i32(36, "rbsPerSbs"),
    hex08(40, "lfsLimit"),
    i32(44, "astrucSize"),
    i32(48, "numAstruc"),
    i32(52, "maxJoinSz"),
    hex08(56, "realLockLvls"),
    hex08(60, "virtualLockLvls"),
    i32(64, "version"),
};
// The fields end at byte 68 but the layout is 96 bytes long. The full size matters to the parent
// block: 496 + 96 = 592, where extraLOBinfoFlags starts.
constexpr StructDesc kLobParmArea{kSQLDX_PARMAREA, kLobParmAreaFields, FieldStyle::ZeroX03};

// Byte offsets, not flag values. The formatter's tests and the printed lines share them, so a
// section and its flag cannot drift apart.
constexpr uint32_t kLfInfoLoaded = 600;
constexpr uint32_t kLobaInfoLoaded = 608;

// SQLD_TCB_LONG is split into four tables because two sections are conditional. This first one
// always prints and ends at 316 + 136 = 452, where the long field section begins.
constexpr Field kTcbLongFields[] = {
    nested(0, "lfDesc", kSQLB_OBJECT_DESC),
    nested(68, "blobDesc", kSQLB_OBJECT_DESC),
    nested(136, "blobAllocDesc", kSQLB_OBJECT_DESC),
    hexRows(204, "lfExist", 16),
    hexRows(220, "lobdExist", 16),
    hexRows(236, "lobaExist", 16),
    spinLock(252, "lfHintCacheLatch"),
    hexRowsDeeper(256, "lfHintCache", 56),
    spinLock(312, "lobHintCacheLatch"),
    hexRowsDeeper(316, "lobHintCache", 136),
};
// Printed only when the long field information is loaded.
constexpr Field kTcbLongLfFields[] = {
    nested(452, "lffparms", kSQLD_LFFPARMS),
    i32(492, "lastLFPage"),
};
// Printed only when the LOB allocation information is loaded.
constexpr Field kTcbLongLobFields[] = {
    nested(496, "lobParmArea", kSQLDX_PARMAREA),
    hex08(592, "extraLOBinfoFlags"),
    i32(596, "lastLOBDataPage"),
};
// These flags print last whatever their values, so the output shows why a section above is absent.
constexpr Field kTcbLongLoadedFields[] = {
    boolean(kLfInfoLoaded, "lfInfoLoaded"),
    boolean(604, "lobdInfoLoaded"),
    boolean(kLobaInfoLoaded, "lobaInfoLoaded"),
};

// ---- debug block ----------------------------------------------------------

constexpr Field kDebugFixPgFields[] = {
    ptr(0, "pagePtr"),
    i32(4, "poolPage"),
    i32(8, "objPage"),
    i32(12, "bpdidx"),
    i32(16, "accessMethod"),
    hex(20, "fixMode"),
    u16(24, "poolID"),
    u16(26, "objectID"),
    hex(28, "objectType", Read::U8),
    u8(29, "latchState"),
};
constexpr StructDesc kDebugFixPg{kSQLD_DEBUG_FIXPG, kDebugFixPgFields};

// The fixed pages follow without field lines of their own.
constexpr Field kDebugCbFields[] = {
    ptr(0, "nextDebugCB"),
    ptr(4, "agtCB"),
    byteHex(8, "appHandle", 4),
    hex(12, "eduID"),
    i32(16, "nPagesLatched"),
    nested(20 + 0 * 32, nullptr, kSQLD_DEBUG_FIXPG),
    nested(20 + 1 * 32, nullptr, kSQLD_DEBUG_FIXPG),
    nested(20 + 2 * 32, nullptr, kSQLD_DEBUG_FIXPG),
    nested(20 + 3 * 32, nullptr, kSQLD_DEBUG_FIXPG),
    nested(20 + 4 * 32, nullptr, kSQLD_DEBUG_FIXPG),
    nested(20 + 5 * 32, nullptr, kSQLD_DEBUG_FIXPG),
    nested(20 + 6 * 32, nullptr, kSQLD_DEBUG_FIXPG),
};
// All seven page slots print, whatever nPagesLatched says; 20 + 7 * 32 gives the layout's 244
// bytes.
constexpr StructDesc kDebugCb{kSQLD_DEBUG_CB, kDebugCbFields};

// ---- column information -----------------------------------------------------

constexpr Field kColInfoFields[] = {
    i32(0x0000, "len"),
    u16(0x0004, "res1"),
    hex(0x0008, "col_attr"),
};

}  // namespace

// The formatters stand outside the unnamed namespace because the header declares them and its
// layouts point to them. Nested fields name those layouts.
QX5_STRUCT_FORMATTER(fmt_SQLDCSL_OBJPARM, kCslObjParm)
QX5_STRUCT_FORMATTER(fmt_SQLD_MONITOR_CSL, kMonitorCsl)
QX5_STRUCT_FORMATTER(fmt_SQLD_TCB_CSL, kTcbCsl)
QX5_STRUCT_FORMATTER(fmt_SQLD_LFFPARMS, kLffParms)
QX5_STRUCT_FORMATTER(fmt_SQLDX_PARMAREA, kLobParmArea)

int32_t fmt_SQLD_TCB_LONG(Out& out, FormatContext& ctx, Bytes data) {
  writeStructHeader(out, ctx, "SQLD_TCB_LONG", data, kSQLD_TCB_LONG.size);
  // Stays in scope until the return, so all the field groups print at the same level.
  LevelUp up(ctx);
  printFields(out, ctx, data, kTcbLongFields);
  // Any nonzero word counts as loaded. The flag is read straight from the record, ahead of its own
  // printed line.
  if (data.i32(kLfInfoLoaded) != 0) printFields(out, ctx, data, kTcbLongLfFields);
  // Depends on the word at 608, not on lobdInfoLoaded at 604.
  if (data.i32(kLobaInfoLoaded) != 0) printFields(out, ctx, data, kTcbLongLobFields);
  printFields(out, ctx, data, kTcbLongLoadedFields);
  return 0;
}

QX5_STRUCT_FORMATTER(fmt_SQLD_DEBUG_FIXPG, kDebugFixPg)
QX5_STRUCT_FORMATTER(fmt_SQLD_DEBUG_CB, kDebugCb)

int32_t fmt_SQLD_COLINFO(Out& out, FormatContext& ctx, Bytes data, uint32_t count) {
  // The element count makes this signature differ from the other formatters, so the array is
  // described here and the layout holds the function in its separate, fourth slot.
  static constexpr ArrayDesc kArray{"SQLD_COLINFO", kSQLD_COLINFO.size, "Column", kColInfoFields};
  // The count is in elements, not bytes. A count of 5000 is cut to 3000, which covers 36000 bytes
  // of the record.
  printStructArray(out, ctx, data, count < kMaxColInfoElements ? count : kMaxColInfoElements, kArray);
  return 0;
}

}  // namespace qx5

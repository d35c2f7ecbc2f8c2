// Long-field, LOB and CSL reorganisation areas. Field tables in print
// order; hand-written code for the mode and flag name lines (written
// directly, with no closing empty line), the life-LSN line that follows an
// object id, and the value lists.
#include "sqld_reorg_long.h"

#include "engn/sqt/valuetext.h"
#include "formatters/data/sqld_table_blocks.h"
#include "sqb/sqlb_pd_fmt.h"

namespace qx5 {

namespace {

// Used for the LWA, cache entry and LFM descriptors only. The two reorganisation blocks and the
// CSL structures name no style and take the StructDesc default.
constexpr FieldStyle kVfl = FieldStyle::ZeroX03;

// ---- names -------------------------------------------------------------------

// One byte; no entry for 0x30.
constexpr CodeName kObjectClassNames[] = {
    {0x00, "SQLB_PERMANENT"}, {0x80, "SQLB_TEMPORARY"}, {0x10, "SQLB_REORG"}, {0x40, "SQLB_EMP"},
};
constexpr NameTable kObjectClass{kObjectClassNames, "???"};

constexpr CodeName kBsTypeNames[] = {{2, "SBS"}, {4, "RBS"}};
constexpr NameTable kBsType{kBsTypeNames, "???"};

// Mode and source are codes, not bit sets: the mode is the low byte of waFlags, the source the
// byte above it. Source codes are kept unshifted, so 0x300 is SQLDXC_USER and not SQLDXC_FILE
// together with SQLDXC_CODE.
constexpr CodeName kLwaModeNames[] = {
    {1, "SQLDXC_NORMAL_MODE"}, {2, "SQLDXC_REDO_MODE"}, {3, "SQLDXC_UNDO_MODE"}, {4, "SQLDXC_LOAD_MODE"},
};
constexpr CodeName kLwaSourceNames[] = {{0x100, "SQLDXC_FILE"}, {0x200, "SQLDXC_CODE"}, {0x300, "SQLDXC_USER"}};
constexpr NameTable kLwaMode{kLwaModeNames, ""};
constexpr NameTable kLwaSource{kLwaSourceNames, ""};
// Table order is print order, so 0x10000 comes after 0x20000 and 0x40000. All masks lie above the
// low 16 bits that hold mode and source.
constexpr FlagName kLwaFlags[] = {
    {0x20000, "SQLDXC_PARMAREA_LOADED"},
    {0x40000, "SQLDXC_RELOAD_PARMAREA"},
    {0x10000, "SQLDXC_SAVE_1STLSN"},
    {0x80000, "SQLDXC_DESC_LSN_PENDING"},
};
constexpr FlagName kLwaInfoFlags[] = {{0x1, "SQLDXC_COMMIT_DISKSPACE"}};

// These values look like bits but are looked up as one code: a low byte of 3 matches no entry,
// rather than naming both normal and redo mode.
constexpr CodeName kLfmModeNames[] = {
    {1, "SQLDL_NORMAL_MODE"}, {2, "SQLDL_REDO_MODE"}, {4, "SQLDL_UNDO_MODE"}, {8, "SQLDL_LOAD_MODE"},
};
constexpr NameTable kLfmMode{kLfmModeNames, ""};
// Unlike the LWA source codes, these are independent bits, so 0x300 prints both names.
constexpr FlagName kLfmFlags[] = {{0x100, "SQLDL_FILE"}, {0x200, "SQLDL_CODE"}};

// 0x200 and 0x400 print before 0x100.
constexpr FlagName kCslWaFlags[] = {
    {0x1, "LOG"},              {0x4, "CHUNKLOCKED"},    {0x8, "NEED2ESCALATE"}, {0x10, "SPACERESERVED"},
    {0x20, "SEARCHEOT"},       {0x40, "SEARCHALL"},     {0x80, "PREFETCHFSCM"}, {0x200, "RSVLST"},
    {0x400, "OBJEXTENDED"},    {0x100, "LASTCHUNKSCH"}, {0x800, "CHUNKBUF"},    {0x1000, "NOPATCHFSCM"},
    {0x2000, "PATCHHLSM"},     {0x4000, "BUFISDIRTY"},  {0x8000, "APPENDMODE"}, {0x10000, "IAMAPPENDER"},
    {0x20000, "INOBJEXTEND"},  {0x40000, "APPENDCACHE"}, {0x80000, "SKIPSEARCH"},
};
constexpr CodeName kSearchActionNames[] = {{1, "SQLDCSL_RESV_CHUNK"}, {2, "SQLDCSL_FIND_1PAGE"}};
constexpr NameTable kSearchAction{kSearchActionNames, ""};

// ---- value printers ----------------------------------------------------------

// "%s\t - %s\n": a name line of these areas (one blank before the hyphen).
void nameLine(Out& out, const FormatContext& ctx, const char* name) {
  const Indent ind(ctx);
  out.printf("%s\t - %s\n", ind.c_str(), std::string_view(name));
}
// Writes nothing when findName returns null, so a value without a name leaves just the hex line
// printed before it.
void codeLine(Out& out, const FormatContext& ctx, const NameTable& t, int64_t v) {
  if (const char* name = findName(t, v)) nameLine(out, ctx, name);
}
// Prints one line per matching entry, in table order. A mask matches only when all its bits are
// set, which would matter for a mask of several bits; those in the tables passed here have one bit
// each.
void flagNameLines(Out& out, const FormatContext& ctx, std::span<const FlagName> flags, uint32_t v) {
  for (const FlagName& f : flags)
    if ((v & f.mask) == f.mask) nameLine(out, ctx, f.name);
}

// Splits one word three ways. For 0x20102 the low byte 0x02 gives SQLDXC_REDO_MODE, 0x0100 gives
// SQLDXC_FILE, and bit 0x20000 gives SQLDXC_PARMAREA_LOADED, in that order. Bits with no entry
// show only in the hex line of the same word.
void lwaFlags(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t v = s.u32(f.off);
  codeLine(out, ctx, kLwaMode, v & 0xFF);
  codeLine(out, ctx, kLwaSource, v & 0xFF00);
  flagNameLines(out, ctx, kLwaFlags, v);
}
void lwaInfoFlags(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  flagNameLines(out, ctx, kLwaInfoFlags, s.u32(f.off));
}
// The mode is the low byte, but here the bits above it are tested as flags and not looked up as a
// source code. 0x302 gives SQLDL_REDO_MODE, SQLDL_FILE and SQLDL_CODE.
void lfmFlags(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t v = s.u32(f.off);
  codeLine(out, ctx, kLfmMode, v & 0xFF);
  flagNameLines(out, ctx, kLfmFlags, v);
}
// searchAction's name line, in the CSL style (two blanks).
void searchActionName(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  // The whole signed word is looked up, without a mask; the number itself has already been printed
  // by the field before this one.
  if (const char* name = findName(kSearchAction, s.i32(f.off))) writeFlagName(out, ctx, name);
}

// The line after an object id: "%s     \t%-30s" with the label lifeLSN and
// the LSN that lies at the field's offset.
void lifeLsnLine(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  // An LSN here is 6 bytes, matching the width given in the field tables.
  char buf[64];
  formatLsn(s.sub(f.off, 6), buf);
  const Indent ind(ctx);
  out.printf("%s     \t%-30s%s\n", ind.c_str(), std::string_view("lifeLSN"), std::string_view(buf));
}

// 16 power values, each "%d ", then "\n".
void powers(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // The values are unsigned 16-bit and widened before printing, so 0xFFFF shows as 65535, not -1.
  // Sixteen of them make up the 32 bytes of the field.
  for (uint32_t i = 0; i < 16; ++i) out.printf("%d ", static_cast<int32_t>(s.u16(f.off + 2 * i)));
  out.put('\n');
}
// min(num_lklvls, 10) byte values, each "%d ", then "\n".
constexpr uint32_t kNumLockLevelsOff = 0x084;
void lockLevels(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // The count comes from the dump and may be any 16-bit value, hence the cap. The array starts at
  // 0x07A and ten bytes end at 0x084, where the count itself lies, so a larger loop would print
  // the count as levels. A count of 12 prints ten values; 0 prints just the newline.
  const uint32_t n = s.u16(kNumLockLevelsOff) < kMaxLockLevels ? s.u16(kNumLockLevelsOff) : kMaxLockLevels;
  for (uint32_t i = 0; i < n; ++i) out.printf("%d ", static_cast<int32_t>(s.u8(f.off + i)));
  out.put('\n');
}

// sbs_cache: one field line, then its two entries.
void sbsCache(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  // The entries lie back to back. With 176 bytes each they start at 0x0B8 and 0x168 in the LWA and
  // end at 0x218, where rbs_cache begins; the width in the field table must change along with the
  // entry size.
  fmt_SQLDX_CACHE_ENTRY(out, ctx, s.sub(f.off, kSQLDX_CACHE_ENTRY.size));
  fmt_SQLDX_CACHE_ENTRY(out, ctx, s.sub(f.off + kSQLDX_CACHE_ENTRY.size, kSQLDX_CACHE_ENTRY.size));
}

// Zero-padded to four hex digits: 0x1F prints as x001f.
void recType(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  out.printf("x%04hx\n", s.u16(f.off));
}

// ---- structures ----------------------------------------------------------------

constexpr Field kReorgLongFields[] = {
    i32(0x000, "lastLOBDataPage"),
    i32(0x004, "lastLOBAllocPage"),
    i32(0x008, "lastLFPage"),
    nested(0x018, "reorgLFDesc", kSQLB_OBJECT_DESC),
    nested(0x05C, "reorgLobDesc", kSQLB_OBJECT_DESC),
    nested(0x0A0, "reorgLobAllocDesc", kSQLB_OBJECT_DESC),
    nested(0x0E8, "baseLFM", kSQLD_LFM_WORK),
    nested(0x240, "reorgLFM", kSQLD_LFM_WORK),
    nested(0x398, "baseLWA", kSQLDX_LWA),
    nested(0x680, "reorgLWA", kSQLDX_LWA),
    hexRows(0x968, "lfHintCache", 56),
    hexRows(0x9A0, "lobHintCache", 136),
};
// The paired areas fix the sizes of the nested layouts: the LFM areas are 0x158 bytes apart
// (0x0E8, 0x240, 0x398) and the LWA areas 0x2E8 apart (0x398, 0x680, 0x968). A change to either
// structure moves everything after it.
constexpr StructDesc kReorgLong{kSQLD_REORGLONG_CB, kReorgLongFields};

// Two entries may share an offset: the first prints the raw value, the second, with a null label,
// adds the names decoded from it. The pair must stay adjacent for the names to follow their
// number. The null label at 0x028 differs: lifeLsnLine writes its own label.
constexpr Field kLwaFields[] = {
    hex08(0x000, "waFlags"),
    custom(0x000, nullptr, lwaFlags, 4),
    hex64(0x008, "envFlags"),
    ptr(0x010, "pLobParIoCb"),
    byteHex(0x014, "debug_level", 1),
    byteHex(0x015, "recoverableDB", 1),
    ptr(0x018, "tcbptr"),
    objId(0x01C, "lastBlobAllocObj"),
    custom(0x028, nullptr, lifeLsnLine, 6),
    pointerTo(0x030, "lfspace", kSQLB_OBJECT_DESC),
    pointerTo(0x034, "alspace", kSQLB_OBJECT_DESC),
    nameNum(0x038, "objectClass", kObjectClass, Read::U8),
    byteHex(0x039, "trackMod", 1),
    i32(0x03C, "pageSize"),
    i32(0x040, "initialLOBsize"),
    hex08(0x044, "infoFlags"),
    custom(0x044, nullptr, lwaInfoFlags, 4),
    nested(0x048, "lobParmArea", kSQLDX_PARMAREA),
    ptr(0x0A8, "pHintCacheLatch"),
    ptr(0x0AC, "pHintCache"),
    ptr(0x0B4, "lockList"),
    custom(0x0B8, "sbs_cache", sbsCache, 2 * 176),
    nested(0x218, "rbs_cache", kSQLDX_CACHE_ENTRY),
    ptr(0x2C8, "agtCB"),
    byteHex(0x2CC, "moveHintForward", 1),
    byteHex(0x2CD, "lockConflict", 1),
    i32(0x2D0, "escalation_rc"),
    hex08(0x2D4, "debugDataFlags"),
    lsn8(0x2E0, "firstLSN"),
};
constexpr StructDesc kLwa{kSQLDX_LWA, kLwaFields, kVfl};

// The fix block takes 128 bytes, from 0x08 to 0x88, and the last pointer ends at 0xB0, the 176
// bytes that sbs_cache steps by.
constexpr Field kCacheEntryFields[] = {
    i32(0x00, "pageNumber"),
    ptr(0x04, "page_ptr"),
    nested(0x08, "fix_cb", kSQLB_FIX_CB),
    i32(0x88, "fixCount"),
    i32(0x8C, "version"),
    u8(0x90, "dirty_flag"),
    u8(0x91, "fixMode"),
    nameNum(0x92, "bsType", kBsType, Read::U8),
    u8(0x93, "logWritten"),
    i32(0x94, "bsNumber"),
    ptr(0x98, "pBspStatus"),
    ptr(0x9C, "hintArray"),
    ptr(0xA0, "countArray"),
    ptr(0xA8, "mapArray"),
    ptr(0xAC, "dividedArray"),
};
constexpr StructDesc kCacheEntry{kSQLDX_CACHE_ENTRY, kCacheEntryFields, kVfl};

// The lock level list prints before its count, though it depends on it; both use
// kNumLockLevelsOff, so the loop bound and the printed num_lklvls cannot drift apart.
constexpr Field kLfmFields[] = {
    hex08(0x000, "waFlags"),
    custom(0x000, nullptr, lfmFlags, 4),
    custom(0x004, "power", powers, 32),
    hex64(0x028, "envFlags"),
    byteHex(0x030, "recoverableDB", 1),
    ptr(0x034, "tcbptr"),
    objId(0x038, "lastLFObj"),
    custom(0x044, nullptr, lifeLsnLine, 6),
    pointerTo(0x04C, "objDesc", kSQLB_OBJECT_DESC),
    nested(0x050, "lffparms", kSQLD_LFFPARMS),
    nameNum(0x078, "objectClass", kObjectClass, Read::U8),
    byteHex(0x079, "trackMod", 1),
    custom(0x07A, "lklvls", lockLevels, kMaxLockLevels),
    u16(kNumLockLevelsOff, "num_lklvls"),
    u16(0x086, "numSectPerAllocPage"),
    i32(0x088, "allocPageSize"),
    i32(0x08C, "allocBsSectorSize"),
    i32(0x090, "maxBsNum"),
    i32(0x094, "maxAllocPgObjNum"),
    i32(0x098, "firstLoadInsertDone"),
    ptr(0x09C, "pHintCacheLatch"),
    ptr(0x0A0, "pHintCache"),
    nested(0x0A8, "lfmFixCB", kSQLB_FIX_CB),
    ptr(0x128, "bpgptr"),
    ptr(0x12C, "apagptr"),
    i32(0x130, "bs"),
    ptr(0x134, "astruc"),
    ptr(0x138, "pBspState"),
    ptr(0x13C, "hintArray"),
    ptr(0x140, "countArray"),
    ptr(0x144, "mapArray"),
    ptr(0x148, "agtCB"),
    i16(0x14C, "saverc"),
    i32(0x150, "lockConflict"),
};
constexpr StructDesc kLfm{kSQLD_LFM_WORK, kLfmFields, kVfl};

// The two CSL work areas are 0x188 bytes each: 0x058 + 0x188 = 0x1E0 and 0x1E0 + 0x188 = 0x368,
// where cslFirstBufReorgPage starts.
constexpr Field kReorgCslFields[] = {
    nested(0x000, "cslObjParm", kSQLDCSL_OBJPARM),
    i32(0x00C, "cslLastObjPage"),
    nested(0x010, "cslReorgDesc", kSQLB_OBJECT_DESC),
    nested(0x058, "cslBaseWA", kSQLDCSL_WA),
    nested(0x1E0, "cslReorgWA", kSQLDCSL_WA),
    i32(0x368, "cslFirstBufReorgPage"),
    i32(0x36C, "cslCurReorgPage"),
};
constexpr StructDesc kReorgCsl{kSQLD_REORGCSL_CB, kReorgCslFields};

// waFlags and searchAction are each followed by an entry at the same offset that prints names. The
// three map blocks are 24 bytes each, at 0x0FC, 0x114 and 0x12C, and end at pageSlot, 0x144; its 8
// bytes lead to clsm at 0x14C.
constexpr Field kCslWaFields[] = {
    hex(0x000, "waFlags"),
    flagLines(0x000, kCslWaFlags),
    ptr(0x004, "waChunkLock"),
    nested(0x008, "fixCB", kSQLB_FIX_CB),
    ptr(0x088, "agtCB"),
    ptr(0x08C, "tcbptr"),
    ptr(0x090, "cslTCB"),
    ptr(0x094, "cslReorgCB"),
    pointerTo(0x098, "cslObjParm", kSQLDCSL_OBJPARM),
    pointerTo(0x09C, "objDesc", kSQLB_OBJECT_DESC),
    hex(0x0A0, "objectType"),
    hex(0x0A4, "objectClass"),
    i32(0x0A8, "searchAction"),
    custom(0x0A8, nullptr, searchActionName, 4),
    i32(0x0AC, "lastChunkNum"),
    i32(0x0B0, "curChunkNum"),
    i32(0x0B4, "startSchChunk"),
    i32(0x0B8, "endSchChunk"),
    i32(0x0BC, "newEndSchChunk"),
    i32(0x0C0, "nextSchChunk"),
    i32(0x0C4, "maxDataSearch"),
    i32(0x0C8, "maxFscmSearch"),
    i32(0x0CC, "numDataSearched"),
    i32(0x0D0, "numFscmSearched"),
    i32(0x0D4, "numHlsmSearched"),
    i32(0x0D8, "minChunkPageFree"),
    byteHex(0x0DC, "minPgPcntFree", 1),
    byteHex(0x0E0, "hlsmSpClass", 4),
    byteHex(0x0E4, "hlsmSpMask", 1),
    i32(0x0E8, "reqSize"),
    i32(0x0EC, "reqSlots"),
    i32(0x0F0, "maxFreeSpace"),
    i32(0x0F4, "maxSpObjPage"),
    i32(0x0F8, "nextPfFscmObjPg"),
    nested(0x0FC, "endObjMapInfo", kSQLDCSL_MAP_INFO),
    nested(0x114, "endSchMapInfo", kSQLDCSL_MAP_INFO),
    nested(0x12C, "curChkMapInfo", kSQLDCSL_MAP_INFO),
    nested(0x144, "pageSlot", kSQLDCSL_PAGESLOT),
    ptr(0x14C, "clsm"),
    ptr(0x150, "llsm"),
    ptr(0x154, "rsvLst"),
    ptr(0x158, "chunkBuf"),
    i32(0x15C, "eot"),
    i32(0x160, "objPage"),
    i32(0x164, "freeSpace"),
    lsn8(0x168, "fscmLsn"),
    boolean(0x170, "recIsPendDel"),
    i32(0x174, "recOffset"),
    nested(0x178, "recHdr", kSQLDCSL_REC_HDR),
    ptr(0x17C, "recPtr"),
    i32(0x180, "newRecLength"),
};
constexpr StructDesc kCslWa{kSQLDCSL_WA, kCslWaFields};

// Six 4-byte numbers, 0x18 bytes in all, which is the spacing of the map blocks in the CSL work
// area.
constexpr Field kMapInfoFields[] = {
    i32(0x00, "dataObjNum"), i32(0x04, "fscmObjNum"), i32(0x08, "hlsmObjNum"),
    i32(0x0C, "clsmOffset"), i32(0x10, "llsmOffset"), i32(0x14, "hlsmOffset"),
};
constexpr StructDesc kMapInfo{kSQLDCSL_MAP_INFO, kMapInfoFields};

constexpr Field kCslPageSlotFields[] = {
    i32(0x0, "page_no"),
    i32(0x4, "slot_no"),
};
constexpr StructDesc kCslPageSlot{kSQLDCSL_PAGESLOT, kCslPageSlotFields};

// Type and length are 16 bits each, so the header fills the 4 bytes between recHdr at 0x178 and
// recPtr at 0x17C.
constexpr Field kRecHdrFields[] = {
    custom(0x0, "cslRecType", recType, 2),
    i16(0x2, "cslTotRecLen"),
};
constexpr StructDesc kRecHdr{kSQLDCSL_REC_HDR, kRecHdrFields};

}  // namespace

// Binds each public formatter name to its descriptor. They stand outside the unnamed namespace
// because other files refer to them, while the tables stay private to this one.
QX5_STRUCT_FORMATTER(fmt_SQLD_REORGLONG_CB, kReorgLong)
QX5_STRUCT_FORMATTER(fmt_SQLDX_LWA, kLwa)
QX5_STRUCT_FORMATTER(fmt_SQLDX_CACHE_ENTRY, kCacheEntry)
QX5_STRUCT_FORMATTER(fmt_SQLD_LFM_WORK, kLfm)
QX5_STRUCT_FORMATTER(fmt_SQLD_REORGCSL_CB, kReorgCsl)
QX5_STRUCT_FORMATTER(fmt_SQLDCSL_WA, kCslWa)
QX5_STRUCT_FORMATTER(fmt_SQLDCSL_MAP_INFO, kMapInfo)
QX5_STRUCT_FORMATTER(fmt_SQLDCSL_PAGESLOT, kCslPageSlot)
QX5_STRUCT_FORMATTER(fmt_SQLDCSL_REC_HDR, kRecHdr)

}  // namespace qx5

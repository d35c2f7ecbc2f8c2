// The index manager control block and the structures it holds: page
// descriptors, the per-index block with its comparison function vector,
// and the free page map descriptor.
#include <algorithm>

#include "engn/sqt/fmt.h"
#include "engn/sqt/follow.h"
#include "engn/sqt/hexrows.h"
#include "engn/sqt/locktext.h"
#include "formatters/data/sqlb_page.h"
#include "formatters/data/sqli_blocks.h"
#include "formatters/data/sqli_field_text.h"
#include "formatters/data/sqli_pages.h"
#include "formatters/data/sqld_ccb.h"
#include "formatters/data/sqld_ixcb.h"
#include "sqb/sqlb_pd_fmt.h"

namespace qx5 {

namespace {

// ---- names and flags ------------------------------------------------------

constexpr CodeName kIndexLogLevelNames[] = {
    {0, "NOLOG"},
    {2, "LOG_OBJ"},
    {6, "LOG_SM"},
    {7, "LOG_ALL"},
    {8, "NOT LOGGING"},
    {23, "LOG_ALL REDO ONLY FOR INDEX DATA AND TREE"},
    {55, "LOG_ALL REDO ONLY ALL"},
};
// The codes match as whole values, though they line up with the low bits of kInxFlags: 6 is 0x2 +
// 0x4, 7 adds 0x1, 23 is 7 + 0x10 and 55 is 23 + 0x20. A sum that is not listed, such as 3, falls
// to the error text.
constexpr NameTable kIndexLogLevels{kIndexLogLevelNames, "*ERROR*:%d"};

constexpr CodeName kIlbRefreshNames[] = {
    {0, "SQLI_ILB_NONE"}, {1, "SQLI_ILB_NEXT"}, {2, "SQLI_ILB_LAST"}, {3, "SQLI_ILB_PLAST"}, {4, "SQLI_ILB_ALL"},
};
constexpr NameTable kIlbRefresh{kIlbRefreshNames, "**INVALID: %d"};

// Bits without a name here, such as 0x1 or 0x100, give no line of their own. They can still be
// seen because the table prints the word in hex just before its names; the other flag words of the
// block are paired the same way.
constexpr FlagName kIcbFlags[] = {
    {0x2, "SQLI_CURSOR_INSERT"},
    {0x4, "SQLI_REVERSE"},
    {0x8, "SQLI_PREV_IF_NOMATCH"},
    {0x40, "SQLI_MERGE_PREV"},
    {0x80, "SQLI_CHECK_PARENT"},
    {0x200, "SQLI_LOCK_NEXT"},
    {0x400, "SQLI_UNLOCK_NEXT"},
    {0x800, "SQLI_CURSOR_DEL"},
    {0x1000, "SQLI_UNDOABLE_SMO_IN_PROG"},
    {0x2000, "SQLI_CLEANUP_CHECK_DONE"},
    {0x4000, "SQLI_CLEANUP_DONE"},
    {0x8000, "SQLI_USE_BFI"},
    {0x10000, "SQLI_MARK_PAGE_EMPTY"},
    {0x20000, "SQLI_REORG_INDEX_CLEANUP"},
    {0x40000, "SQLI_PSEUDO_DELETE"},
    {0x80000, "SQLI_PSEUDO_DEL_IF_1KEY"},
    {0x200000, "SQLI_WRITE_LRSINGULAR"},
};

// Lets a mask of the upper half be written as it looks in its own 32-bit word: high(0x2) is
// 0x200000000. The parameter is 64 bits wide so that the shift by 32 is defined; on a 32-bit int
// it would not be.
constexpr uint64_t high(uint64_t bit) { return bit << 32; }

// Both halves of one 64-bit word, so the wrapper decides the meaning: plain 0x2 is SQLI_LOG_OBJ,
// high(0x2) is SQLI_SCAN_SKIP_LOCKED. The row that uses this table must read the field as U64, or
// the upper names could not match.
constexpr FlagName kInxFlags[] = {
    {0x1, "SQLI_LOG_DATA"},
    {0x2, "SQLI_LOG_OBJ"},
    {0x4, "SQLI_LOG_TREE"},
    {0x8, "SQLI_LOG_NOT_LOGGING"},
    {0x10, "SQLI_LOG_DATA_TREE_REDO_ONLY"},
    {0x20, "SQLI_LOG_OBJ_REDO_ONLY"},
    {0x100, "SQLI_DUPCHECK_FWD"},
    {0x200, "SQLI_DUPCHECK_BKWD"},
    {0x400, "SQLI_INSERT_LOOKASIDE"},
    {0x800, "SQLI_NO_DUP_CHECK"},
    {0x1000, "SQLI_IGNORE_NOKEY"},
    {0x2000, "SQLI_UPDATE"},
    {0x4000, "SQLI_RESPECT_ISOLATION"},
    {0x100000, "SQLI_INX_IUD_NO_LOCKING"},
    {0x200000, "SQLI_INX_IUD_NO_NEXT_KEY_LOCKING"},
    {0x400000, "SQLI_INX_IUD_NO_DUP_KEY_LOCKING"},
    {0x800000, "SQLI_INX_IUD_EXCLUSIVE_BEHAVIOUR"},
    {0x1000000, "SQLI_INX_IUD_LOCK_BLOCK"},
    {0x2000000, "SQLI_INX_IUD_MAY_HAVE_EXCLUSIVE_ACCESS"},
    {high(0x2), "SQLI_SCAN_SKIP_LOCKED"},
    {high(0x4), "SQLI_DMSINDEXMOSTLY"},
    {high(0x8), "SQLI_DMSONCEPERKEY"},
    {high(0x10), "SQLI_DMSCALLBACK"},
    {high(0x20), "SQLI_DMSCALLBACK_ONCE"},
    {high(0x40), "SQLI_SCAN_1ROW"},
    {high(0x80), "SQLI_SCAN_SKIP_DELETED"},
    {high(0x10000), "SQLI_OLREORG_IN_PROG"},
    {high(0x20000), "SQLI_OLREORG_NEW_SCAN"},
    {high(0x40000), "SQLI_OLREORG_PROCESS"},
    {high(0x80000), "SQLI_OLREORG_LOCK_OLD"},
    {high(0x100000), "SQLI_OLREORG_CLEANUP"},
    {high(0x200000), "SQLI_PILSN_SET"},
    {high(0x400000), "SQLI_SCRUB_PI_WITH_VISIBLE_PILSN"},
    {high(0x800000), "SQLI_SEE_INVISIBLE_PI_KEYS"},
    {high(0x1000000), "SQLI_NOT_COPY_KEY"},
};

// Also a 64-bit word. The mask 0x80000000 stays in the lower half: as a hex literal it is
// unsigned, so widening it adds no sign bits above.
constexpr FlagName kEnvFlags[] = {
    {0x1, "SQLD_DBCB_TABLEMIGRATION"},
    {0x2, "SQLD_DBCB_SYNCHPURGETEMPS"},
    {0x4, "SQLD_DBCB_DEFERLOCKING"},
    {0x8, "SQLD_DBCB_ALIGNSORTCOLUMNS"},
    {0x10, "SQLD_DBCB_REORGSCANSORT"},
    {0x20, "SQLD_DBCB_REORGDATAONLY"},
    {0x40, "SQLD_DBCB_ASSUMEUPDATE"},
    {0x80, "SQLD_DBCB_BINSORT"},
    {0x100, "SQLD_DBCB_ALWAYSADDDELATTRIBUTE"},
    {0x200, "SQLD_DBCB_DOWNGRADEPOSSIBLE"},
    {0x400, "SQLD_DBCB_RR_TO_RS"},
    {0x800, "SQLD_DBCB_SKIPDELETED"},
    {0x1000, "SQLD_DBCB_SMP_INDEX_CREATE"},
    {0x2000, "SQLD_DBCB_INDEX_PERF_INFO"},
    {0x4000, "SQLD_DBCB_INCR_SORT_MEM"},
    {0x8000, "SQLD_DBCB_INDEX_NO_BACKWARD_PTRS"},
    {0x20000, "SQLD_DBCB_LONG_BOUNDARY_CHK"},
    {0x40000, "SQLD_DBCB_FIXLATCH_SEPARATION"},
    {0x80000, "SQLD_DBCB_SEARCHFROMSLOT0"},
    {0x100000, "SQLD_DBCB_EVALUNCOMMITTED"},
    {0x200000, "SQLD_DBCB_BUFFER_LONG_DATA_WRITES"},
    {0x800000, "SQLD_DBCB_NOTIFYVERBOSE"},
    {0x1000000, "SQLD_DBCB_LOBLOCK_ON_DELETE"},
    {0x2000000, "SQLD_DBCB_INDEX_1BYTEVARLEN"},
    {0x4000000, "SQLD_DBCB_INDEX_TYPE2"},
    {0x20000000, "SQLD_DBCB_CRTINX_ASYNC_FLUSH"},
    {0x40000000, "SQLD_DBCB_CHECKPOOLS4TSRECOVERY"},
    {0x80000000, "SQLD_DBCB_KEEPTABLELOCK"},
    {high(0x1), "SQLD_DBCB_URKEYDATACHECK"},
    {high(0x2), "SQLD_DBCB_UNCONDKEYDATACHECK"},
    {high(0x4), "SQLD_DBCB_IXSTATKEYDATACHECK"},
    {high(0x8), "SQLD_DBCB_SKIPINSERTED"},
};

// A plain 32-bit word at 912, separate from envFlags at 904, so none of these masks goes through
// high().
constexpr FlagName kInxEnvFlags[] = {
    {0x1, "SQLI_ENV_USE_S_FOR_RR_NOT_IN_RANGE"},
    {0x2, "SQLI_ENV_INDEX_SPLIT_TO_EMPTY"},
    {0x4, "SQLI_ENV_INDEX_RESERVE_SPACE"},
    {0x10, "SQLI_ENV_INDEX_DISABLE_EMPTY_CLEANUP"},
    {0x20, "SQLI_ENV_INDEX_LATCH_REDUCTION"},
    {0x40, "SQLI_ENV_NO_CLEANUP_INSERT_AVOID_WAIT"},
    {0x80, "SQLI_ENV_NO_CLEANUP_INSERT_IF_DUP"},
    {0x100, "SQLI_ENV_NO_CLEANUP_INSERT_NEXT"},
    {0x200, "SQLI_ENV_NO_CLEANUP_MARKKEY_PREVIOUS_ONE"},
    {0x400, "SQLI_ENV_NO_CLEANUP_MARKKEY"},
    {0x800, "SQLI_ENV_CLEANUP_MARKKEY_MORE_NON_CURSOR"},
    {0x1000, "SQLI_ENV_CLEANUP_MARKKEY_LOCK_TEST"},
    {0x2000, "SQLI_ENV_DUMP_911_INFO"},
    {0x4000, "SQLI_ENV_CURSORED_DELETE"},
    {0x8000, "SQLI_ENV_NO_CLEANUP_RR_SCAN_AVOID_WAIT"},
    {0x10000, "SQLI_ENV_CLEANUP_RR_SCAN_ALWAYS"},
    {0x20000, "SQLI_ENV_INDEX_DEBUG_LEVEL1"},
    {0x40000, "SQLI_ENV_INDEX_DEBUG_LEVEL2"},
    {0x80000, "SQLI_ENV_INDEX_DEBUG_LEVEL3"},
    {0x100000, "SQLI_ENV_TESTING_NEW_REGVAR"},
};

// ---- value printers -------------------------------------------------------

// The low byte as a character, then the whole word.
void writeTreeLatchState(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  const uint32_t v = s.u32(f.off);
  // A word of 0x158 prints as "X x(158)": the character comes from the low byte 0x58, and the
  // upper bytes show in the hex number alone.
  out.printf("%c x(%X)\n", static_cast<char>(v & 0xFF), v);
}

// The page numbers fill 652 to 652 + 4 * 32 = 780, and their count follows them directly. These
// three constants have to change together.
constexpr uint32_t kFreedPagesOff = 652;
constexpr uint32_t kNumFreedPagesOff = 780;
constexpr int32_t kMaxFreedPages = 32;

void writeFreedPages(Out& out, FormatContext&, const Bytes& s, const Field&) {
  // The stored count is printed as it is, before the clamp, so a damaged value stays visible next
  // to the shorter list.
  const int32_t n = s.i32(kNumFreedPagesOff);
  out.printf("npages=%d pages=[", n);
  // A count of -3 lists nothing and one of 40 lists 32 pages. Without the upper limit the loop
  // would go on into the count itself and the pointers behind it.
  const int32_t shown = std::clamp(n, 0, kMaxFreedPages);
  // The separator follows each number, the last one too: two pages print as "npages=2
  // pages=[17;18;]".
  for (int32_t i = 0; i < shown; ++i) out.printf("%d;", s.i32(kFreedPagesOff + 4 * static_cast<uint32_t>(i)));
  out.write("]\n");
}

// The saved page head, with its own header line and level.
void writePageHeadSaveArea(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  fmt_SQLB_PAGE_HEAD(out, ctx, s.sub(f.off, kSQLB_PAGE_HEAD.size), 1, 1);
}

// The area ends at 1196 + 2048 = 3244, within the 3248 bytes of SQLI_CB.
constexpr uint32_t kWorkMemOff = 1196;
constexpr int32_t kWorkMemSize = 2048;

void writeWorkMem(Out& out, FormatContext& ctx, const Bytes& s, const Field&) {
  // The field label has left its line open: the first newline ends that line and the second leaves
  // a blank one before the title.
  out.write("\n\n");
  const Indent ind(ctx);
  out.printf("%s%s\n", ind.c_str(), "HEX DUMP OF icbWorkMem:");
  writeOffsetHexDump(out, ctx, s.sub(kWorkMemOff, kWorkMemSize), kWorkMemSize, true);
  // Tested after the dump, so the note about a short record stands below whatever bytes could be
  // shown.
  if (!s.has(kWorkMemOff, kWorkMemSize)) writeOutsideRecord(out, &ctx, "icbWorkMem");
}

// Shortens the three lock rows, which share one description and lie 56 bytes apart at 408, 464 and
// 520; the last ends at 576, where logflag starts.
constexpr Field lockInfo(uint32_t off, const char* name) { return nested(off, name, kSQLP_LOCK_INFO_FIELDS); }

// Offsets are those of the dumped block, with four-byte pointers, and the embedded structures fix
// their neighbours: latch1 at 16 plus 192 gives latch2 at 208, and another 192 gives platch_ptr at
// 400. Rows made with pointerTo name the layout of their target, among them the build blocks
// CRI_CB and SQLD_CREATEINX_CB; those made with ptr name none. num_freed_pages has its own row
// although the freed_pages line already shows the count.
constexpr Field kSqliCbFields[] = {
    ptr(0, "agtCB"),
    ptr(4, "tcbptr"),
    ptr(8, "pIObjDesc"),
    i32(12, "icbRootPg"),
    nested(16, "latch1", kSQLI_PAGE_DESC),
    nested(208, "latch2", kSQLI_PAGE_DESC),
    ptr(400, "platch_ptr"),
    ptr(404, "clatch_ptr"),
    lockInfo(408, "icbLockInfo"),
    lockInfo(464, "icbBlkLockInfo"),
    lockInfo(520, "icbDPartLockInfo"),
    enumName(576, "logflag", kIndexLogLevels, Read::U64),
    i32(584, "lock_warning"),
    pointerTo(588, "idx_cb", kSQLI_IDXCB),
    pointerTo(592, "ixcbptr", kSQLD_IXCB),
    pointerTo(596, "index_def", kSQLD_IDEF),
    ptr(600, "iccb"),
    pointerTo(604, "pCriCB", kCRI_CB),
    pointerTo(608, "pCrtInxCB", kSQLD_CREATEINX_CB),
    ptr(612, "index_latch"),
    i32(616, "perform_tree_latching"),
    custom(620, "tree_latch_state", writeTreeLatchState, 4),
    i32(624, "bfi_open"),
    lsn(628, "bbfi_lsn"),
    ptr(636, "frpg_sdir"),
    i32(640, "iProcMode"),
    ptr(644, "heaphndl"),
    u8(648, "undo_bfi"),
    custom(kFreedPagesOff, "freed_pages", writeFreedPages, 4 * kMaxFreedPages),
    i32(kNumFreedPagesOff, "num_freed_pages"),
    ptr(784, "scompare"),
    ptr(788, "ccompare"),
    ptr(792, "ecompare"),
    i32(796, "numMatchedKeys"),
    i32(800, "maxLoMatch"),
    i32(804, "maxHiMatch"),
    i32(808, "numKeysToSkip"),
    i32(812, "nonLeafAddWeight"),
    i32(816, "ld_lockMode"),
    i32(820, "chk_varlen"),
    i32(824, "detectRecursion"),
    hex(828, "icbFlags"),
    flagLines(828, kIcbFlags),
    i32(832, "pageNumTriedToClean"),
    enumName(836, "ILBRefresh", kIlbRefresh, Read::U32),
    ptr(840, "ilb"),
    ptr(844, "pUtilCB"),
    custom(848, "pageHeadSaveArea", writePageHeadSaveArea, kSQLB_PAGE_HEAD.size),
    hex64(896, "inxFlags"),
    flagLines(896, kInxFlags, Read::U64),
    hex64(904, "envFlags"),
    flagLines(904, kEnvFlags, Read::U64),
    hex(912, "inxEnvFlags"),
    flagLines(912, kInxEnvFlags),
    ptr(916, "pIcbGlobalArea"),
    i32(920, "icbTraceFlag"),
    custom(928, "OLRRid", writeRidValue, 8),
    nested(936, "fixCBForSMP", kSQLB_FIX_CB),
    nested(1064, "iFreePgMapDesc", kSQLI_FRPGMAP_DESC),
    i32(1124, "iSmpPageNum"),
    i32(1128, "iNextSmpPageNum"),
    ptr(1132, "pIcbPrefetchList"),
    i32(1136, "icbNumEntries"),
    // The engine labels every entry of the list alike.
    i32(1140, "icbPrefetchList[ix]"),
    i32(1144, "icbPrefetchList[ix]"),
    i32(1148, "icbPrefetchList[ix]"),
    i32(1152, "icbPrefetchList[ix]"),
    i32(1156, "iNumEmpty"),
    i32(1160, "icbCommitLsnPage"),
    lsn(1164, "icbCommitLsn"),
    lsn(1170, "icbEmptyCommitLsn"),
    ptr(1176, "pCleanupCB"),
    ptr(1180, "pTesting1"),
    ptr(1184, "pDebugCB"),
    u32(1188, "olicFlag"),
    u32(1192, "icbWorkMemFlags"),
    custom(kWorkMemOff, "icbWorkMem", writeWorkMem, kWorkMemSize),
};
constexpr StructDesc kSqliCb{kSQLI_CB, kSqliCbFields};

// The embedded node header of a page descriptor prints only when the
// descriptor's header pointer names that copy, which needs the engine
// address of the descriptor; a dump does not give it, so it never prints.
constexpr Field kPageDescFields[] = {
    i32(0, "pgid"),
    i32(4, "keydataSize"),
    ptr(8, "pageptr"),
    ptr(12, "hdrptr"),
    ptr(16, "dirptr"),
    nested(24, "fixCB", kSQLB_FIX_CB),
};
constexpr StructDesc kPageDesc{kSQLI_PAGE_DESC, kPageDescFields};

// Named because two places need it: the pIndexDef row, and writeSourceIndexDef, which compares its
// own pointer with the one stored here.
constexpr uint32_t kIndexDefOff = 0;

// Followed only when it names another definition than pIndexDef.
void writeSourceIndexDef(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.u32(f.off);
  // The stored value prints in every case, so the reader still sees it when the target is not
  // followed.
  writePtrValue(out, p);
  // Three conditions hold back the target: the context does not follow pointers, the pointer is
  // null, or it equals pIndexDef. In the last case the row before this one has already dealt with
  // the same definition, and following it again would repeat it.
  if (ctx.followPointers && p != 0 && p != s.u32(kIndexDefOff))
    printPointee(out, ctx, p, kSQLD_IDEF, "pSourceIndexDef");
}

// Five four-byte entries take 116 to 136, where the comparison function vector begins.
constexpr uint32_t kSmoPagesOff = 116;
constexpr uint32_t kSmoPages = 5;

// Each entry under the same label, its index before the value.
void writeSmoPage(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // A row carries its offset but no index, so the index is worked out from the offset: 124 gives
  // (124 - 116) / 4 = 2 and the line starts with "[2] ". This lets one printer serve all five
  // rows.
  out.printf("[%d] %d\n", static_cast<int32_t>((f.off - kSmoPagesOff) / 4), s.i32(f.off));
}
// The argument is the entry's index, 0 to 4; an index of 5 would land on offset 136, the first
// word of cfv.
constexpr Field smoPage(uint32_t i) { return custom(kSmoPagesOff + 4 * i, "smoPages[ix]", writeSmoPage, 4); }

// The five smoPages rows are fixed and do not depend on numSmoPages, so entries beyond that count
// print as well. The nested vector comes last because its element count varies: at full size the
// block is 136 + 1556 = 1692 bytes, while the fixed layout in sqli_blocks.h asks for 136 + 20 =
// 156.
constexpr Field kIdxCbFields[] = {
    pointerTo(kIndexDefOff, "pIndexDef", kSQLD_IDEF),
    custom(4, "pSourceIndexDef", writeSourceIndexDef, 4),
    i32(8, "minkey"),
    i32(12, "nonLeafMinkey"),
    i32(16, "key_len"),
    i32(20, "incl_len"),
    i32(24, "maxkeysz"),
    i32(28, "ixpcrWorkMemSizeNeed"),
    i32(40, "globalAreaMemSzNeed"),
    i32(44, "treeDepth"),
    hexRows(52, "ixlatch", 16),
    i32(68, "inconsistent_pageid"),
    i32(72, "xlatch_pid"),
    u16(92, "maxBytesFree"),
    u16(94, "leafPctFree"),
    lsn(96, "rootLifeLsn"),
    u32(104, "numPageCleanupToSkip"),
    hex(108, "idxcbFlags"),
    i32(112, "numSmoPages"),
    smoPage(0), smoPage(1), smoPage(2), smoPage(3), smoPage(4),
    nested(136, "cfv", kCOMP_FUNC_VECT),
};
constexpr StructDesc kIdxCb{kSQLI_IDXCB, kIdxCbFields};

// The elements start behind the five four-byte fields, and 20 + 64 * 24 = 1556 is the full size of
// COMP_FUNC_VECT.
constexpr uint32_t kCompFuncsOff = 20;
constexpr int32_t kMaxCompFuncs = 64;

// num_func, taken as signed: none when 0 or less, and, as the engine
// prints it, one when above the 64 the vector holds.
void writeCompFuncs(Out& out, FormatContext& ctx, const Bytes& s, const Field&) {
  // The num_func row prints the same word as unsigned, so a stored 0xFFFFFFFF shows there as
  // 4294967295 while here it is -1 and gives no elements.
  const int32_t n = s.i32(0);
  // So 3 gives three elements, 64 gives all of them and 65 gives one. Cutting to 64 instead would
  // change the output.
  const uint32_t count = n <= 0 ? 0 : (n > kMaxCompFuncs ? 1 : static_cast<uint32_t>(n));
  // The wanted count is cut to the whole elements that the record holds: with 100 bytes, (100 -
  // 20) / 24 leaves room for 3, even when num_func says 5.
  const uint32_t fit = elementsInside(s, kCompFuncsOff, kCOMP_FUNC_ELEMENT.size, count);
  for (uint32_t i = 0; i < fit; ++i) {
    const uint32_t off = kCompFuncsOff + kCOMP_FUNC_ELEMENT.size * i;
    writeFieldLabel(out, ctx, off, "fp");
    fmt_COMP_FUNC_ELEMENT(out, ctx, s.sub(off, kCOMP_FUNC_ELEMENT.size));
  }
  // Written once, after the elements that fit. It compares with the count already reduced above,
  // so a num_func of 65 brings no note as long as its one element is inside.
  if (fit < count) writeOutsideRecord(out, &ctx, "fp");
}

// The last row has no label of its own, since writeCompFuncs writes "fp" before each element. It
// declares the room of all 64, whatever num_func says.
constexpr Field kCompFuncVectFields[] = {
    u32(0, "num_func"),
    i32(4, "varKeyPart"),
    u32(8, "varKeyOffset"),
    u32(12, "numVarKeys"),
    ptr(16, "pInxCollation"),
    custom(kCompFuncsOff, nullptr, writeCompFuncs, kCOMP_FUNC_ELEMENT.size * kMaxCompFuncs),
};
constexpr StructDesc kCompFuncVect{kCOMP_FUNC_VECT, kCompFuncVectFields};

// Six four-byte values, which fill the 24 bytes that writeCompFuncs steps by; a new field here
// changes that step and the size of the vector.
constexpr Field kCompFuncElementFields[] = {
    ptr(0, "ixFunc"), ptr(4, "ixFldDef"), i32(8, "ixType"), i32(12, "ixOrder"), i32(16, "ixColNum"), i32(20, "ixCompType"),
};
constexpr StructDesc kCompFuncElement{kCOMP_FUNC_ELEMENT, kCompFuncElementFields};

// The header at 20 is embedded and prints in place. The other header, the bitmap and the map page
// are plain pointers, so their addresses show but not their contents, and bitmapSize is just a
// number here.
constexpr Field kFrpgMapDescFields[] = {
    hex(0, "smpType"),
    ptr(4, "pFreePgHdr2"),
    ptr(8, "pBitmap"),
    i32(12, "bitmapSize"),
    ptr(16, "pSMPPage"),
    nested(20, "newFreePgHdr1", kSQLI_FRPG_HDR1),
};
constexpr StructDesc kFrpgMapDesc{kSQLI_FRPGMAP_DESC, kFrpgMapDescFields};

}  // namespace

int fmtEnum_indexLogLevel(uint64_t level, char* buf, size_t size) {
  // Compared as 64 bits; the marker shows the low 32.
  if (const char* name = findName(kIndexLogLevels, static_cast<int64_t>(level))) return snfmt(buf, size, "%s", name);
  // A level of 0x100000007 is not taken for LOG_ALL, although its low half is 7; it prints as
  // "*ERROR*:7". The text repeats the fallback of kIndexLogLevels, which serves the logflag row,
  // so the two should stay alike.
  return snfmt(buf, size, "*ERROR*:%d", static_cast<int32_t>(level & 0xFFFFFFFFu));
}

// The bodies of the printers that the layouts in sqli_blocks.h name. SQLI_CB reaches the page
// descriptors and the free page map as nested rows and SQLI_IDXCB through its pointer; SQLI_IDXCB
// in turn nests the vector, which prints its elements. The full and the fixed layouts of the last
// two blocks share one printer, so these must cope with a record that stops after the fixed part.
QX5_STRUCT_FORMATTER(fmt_SQLI_CB, kSqliCb)
QX5_STRUCT_FORMATTER(fmt_SQLI_PAGE_DESC, kPageDesc)
QX5_STRUCT_FORMATTER(fmt_SQLI_IDXCB, kIdxCb)
QX5_STRUCT_FORMATTER(fmt_COMP_FUNC_VECT, kCompFuncVect)
QX5_STRUCT_FORMATTER(fmt_COMP_FUNC_ELEMENT, kCompFuncElement)
QX5_STRUCT_FORMATTER(fmt_SQLI_FRPGMAP_DESC, kFrpgMapDesc)

}  // namespace qx5

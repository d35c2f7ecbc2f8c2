// The scan work area. Its seven flag words print their value (the low 32
// bits of the 64-bit ones) and then one line per named set bit; the names
// are listed in print order, which is not always bit order.
#include "sqld_dfm_work.h"
#include "formatters/data/sqli_blocks.h"

#include "engn/sqt/follow.h"
#include "engn/sqt/locktext.h"
#include "formatters/data/sqld_values.h"
#include "sqb/sqlb_pd_fmt.h"

namespace qx5 {

namespace {

// The 64-bit one keeps shifts past 31 defined: bit(35) is 0x800000000, where shifting a 32-bit int
// that far would be undefined. n must stay below 64.
constexpr uint64_t bit(unsigned n) { return uint64_t{1} << n; }

// ---- flag names --------------------------------------------------------------

// waPrivFlags: bit 35 after bit 20; the CCBINUSE group prints only when one
// of bits 22-26 is set.
constexpr FlagName kPrivFlagsFirst[] = {
    {bit(0), "CCBOPEN"},        {bit(1), "FIRST"},          {bit(2), "CCBHELD"},
    {bit(3), "LFDHOLD"},        {bit(4), "APPGROUP"},       {bit(5), "KEEPLATCHED"},
    {bit(6), "KEEPPINNED"},     {bit(7), "FSCRFIXCB"},      {bit(8), "NEED2ESCALATE"},
    {bit(9), "KEYDATACHECK"},   {bit(10), "ENDOFSCAN"},     {bit(11), "NODELETEATTR"},
    {bit(12), "IGNOREPTR"},     {bit(13), "OLRPINNEDPAGE"}, {bit(14), "LATCHCCB"},
    {bit(15), "CCBLATCHED"},    {bit(16), "INDMSLATCH"},    {bit(17), "OLRINPROG"},
    {bit(18), "NEWSCANNER"},    {bit(19), "OLRSCANSET"},    {bit(20), "CONSIDERMYTID"},
    {bit(35), "RCTSCAN"},
};
// Equals 0x7C00000 and must name the same bits as the table below: a bit added to the table alone
// would not open the group by itself. Bit 21 just beneath has no name in any of the three tables,
// so it shows only in the hex value.
constexpr uint64_t kCcbInUseBits = bit(22) | bit(23) | bit(24) | bit(25) | bit(26);
constexpr FlagName kPrivFlagsInUse[] = {
    {bit(22), "CCBINUSE (fetch)"},  {bit(23), "CCBINUSE (update)"},           {bit(24), "CCBINUSE (delete)"},
    {bit(25), "CCBINUSE (close)"},  {bit(26), "CCBINUSE (fetch stop key)"},
};
// Bit 32 lies above the low 32 bits that the value line prints, so the SKIPIDLOCKSETUP line is the
// one sign of it. The rows that use this table must therefore read the word as 64 bits.
constexpr FlagName kPrivFlagsLast[] = {
    {bit(27), "GLOBALTRAN"},       {bit(28), "LETCALLERMONROW"}, {bit(29), "NEEDREFRESHDMSWA"},
    {bit(30), "DICTSAMPLEPHASE"},  {bit(31), "DPART_FROM"},      {bit(32), "SKIPIDLOCKSETUP"},
};

// Bits 8 and up have no name here; they can be seen only in the value line.
constexpr FlagName kInsertFlags[] = {
    {bit(0), "SPACERESERVED"}, {bit(1), "SMALLROWINSERT"}, {bit(2), "SEARCHDONE"}, {bit(3), "SEARCHALL"},
    {bit(4), "CLUSINSERT"},    {bit(5), "GROUPINSERT"},    {bit(6), "GOTRID"},     {bit(7), "INSROWLOCKED"},
};

// Bit 6 before bit 4.
constexpr FlagName kShareFlags[] = {
    {bit(0), "ROWLOCKED"},   {bit(1), "ROWFETCHED"},  {bit(2), "ESCALATED_S"},
    {bit(3), "ESCALATED_X"}, {bit(6), "ESCALATED_Z"}, {bit(4), "ROWLOCKED2"},
    {bit(5), "BLOCKLOCKED"}, {bit(7), "BLOCKDELETED"}, {bit(8), "ROWSCHANGED"},
};

// BLKKEPTLOCKED is no bit of its own: it prints when bit 4 or bit 5 is set.
constexpr FlagName kMdcFlagsFirst[] = {
    {bit(0), "NOLOG"},       {bit(1), "PREFETCHBLOCK"}, {bit(2), "GOTBILAMEMORY"},
    {bit(3), "BLKINXCREATE"}, {bit(4), "READBLKKEPT"},  {bit(5), "WRITEBLKKEPT"},
};
// Equals 0x30. A word with both bits set gives READBLKKEPT and WRITEBLKKEPT from the first table,
// then a single BLKKEPTLOCKED line.
constexpr uint64_t kBlkKeptBits = bit(4) | bit(5);
// Kept apart from the first table so that the BLKKEPTLOCKED line falls between the names of bit 5
// and bit 6.
constexpr FlagName kMdcFlagsLast[] = {
    {bit(6), "EMPTYPAGEBIT"}, {bit(7), "EMPTYBLOCK"},  {bit(8), "BLOCKINDEX"},   {bit(9), "PARTIALBLOCK"},
    {bit(10), "BPREDFAILED"}, {bit(11), "EVALBPREDS"}, {bit(12), "TRUNCATE"},    {bit(13), "CREATETABLE"},
    {bit(14), "NONBLKINDEXES"},
};

// Bits 2, 4 to 8 and everything above 21 have no name, so a word such as 0x4 prints its value and
// no name line.
constexpr FlagName kDmsScanFlags[] = {
    {bit(0), "ROLLBACK"},      {bit(1), "WITHHOLD"},       {bit(3), "OLRPROCESS"},  {bit(9), "LOCKANDTCB"},
    {bit(10), "MDCINSERT"},    {bit(11), "CLUSTERIND"},    {bit(12), "FREE_ELIMMAP"}, {bit(13), "INXCREATE"},
    {bit(14), "INXRECREATE"},  {bit(15), "MDCROLLOUT"},    {bit(16), "TABSTATS"},   {bit(17), "INXSTATS"},
    {bit(18), "LOADDEL"},      {bit(19), "XMLPATHSTATS"},  {bit(20), "XMLCOLPATHSTATS"}, {bit(21), "TABREORG"},
};

// Bits 33 and 34 after bit 14.
constexpr FlagName kRdsScanFlags[] = {
    {bit(0), "1ROW"},              {bit(1), "INDEXONLY"},        {bit(2), "TABLEFIXLATCH"},
    {bit(3), "INDEXFIXLATCH"},     {bit(4), "SKIPLOCKED"},       {bit(5), "EVALUNCKEYS"},
    {bit(6), "MDCASTREFRESH"},     {bit(7), "MDCCHECKCONSTRAINT"}, {bit(8), "SKIPDELKEYS"},
    {bit(9), "DIMPREDSONLY"},      {bit(10), "EVALUNCROWS"},     {bit(11), "SKIPINSERTED"},
    {bit(12), "IGNORECHECKPEND"},  {bit(13), "IGNORELOAD"},      {bit(14), "IGNOREREADONLY"},
    {bit(33), "IGNOREREORGPEND"},  {bit(34), "IGNOREALTERPEND"}, {bit(15), "USEANDKEEPLOCKS"},
    {bit(16), "KEEPTABLELOCK"},    {bit(17), "DLINKWARNING"},    {bit(18), "RCTJCQUALIFIED"},
    {bit(19), "ALLOWBADINX"},      {bit(20), "DATPREDLOCK"},     {bit(21), "NEWDVALSTRUCT"},
    {bit(22), "INTEGRITYSCAN"},    {bit(23), "INCLUDEPREDS"},    {bit(24), "NOTREALLYUR"},
    {bit(25), "RCT1ROWORDER"},     {bit(26), "LEAF_PREFETCH"},   {bit(27), "1ROWUNIQUEKEY"},
    {bit(28), "ONCEPERKEY"},       {bit(29), "SKIPDELROWS"},     {bit(30), "INXPREDLOCK"},
    {bit(31), "BLKPREDLOCK"},      {bit(32), "NOIDLOCKONFETCH"}, {bit(35), "SEEINVLOADEDDATA"},
    {bit(37), "DONOTCOUNTSCAN"},
};

// Bit 63 before bit 31. "NO_DMS_INESRT" is the engine's own spelling.
constexpr FlagName kRdsIudoFlags[] = {
    {bit(2), "NO_NULL_COLS"},       {bit(3), "ALL_DMS_COLS"},        {bit(4), "COL_TYPES_MATCH"},
    {bit(5), "COL_ORDER_MATCH"},    {bit(7), "FIXED_ROW_LEN"},       {bit(11), "MUST_RESPECT_RR"},
    {bit(15), "LOCKSIZE_TABLE"},    {bit(16), "USE_NEW_DVAL"},       {bit(17), "FORCE_FULL_LOG"},
    {bit(18), "DEFERRED_UNIQUE"},   {bit(19), "DATA_MOVEMENT"},      {bit(20), "NO_DMS_INESRT"},
    {bit(23), "IGNORE_CHK_PEND"},   {bit(25), "NO_ID_LOCK_ON_WRITE"}, {bit(26), "DMS_ROW_LEN"},
    {bit(27), "ARRAY_INSERT"},      {bit(28), "LOCKSIZE_BLKINS"},    {bit(32), "NO_INDEX_UPDATE"},
    {bit(63), "DECOMPOSED_UPDATE"}, {bit(31), "IGNORE_NOKEY"},       {bit(62), "SET_INTEGRITY_IUDO"},
    {bit(34), "SEE_INV_LOADED_DATA"},
};

// ---- value printers ----------------------------------------------------------

// The CCBINUSE names, only when one of their bits is set.
void ccbInUse(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  // Reads eight bytes, which is why the table row for this printer is declared with width 8.
  if ((s.u64(f.off) & kCcbInUseBits) == 0) return;
  // Builds a flag row on the spot at the caller's offset, so the group goes through the same
  // printing path as the tables before and after it.
  printField(out, ctx, s, flagLines(f.off, kPrivFlagsInUse, Read::U64));
}
// Either bit is enough and both together still give one line. The name is written through
// writeFlagName because there is no mask of its own for a table entry to hold.
void blkKeptLocked(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  if ((s.u32(f.off) & kBlkKeptBits) != 0) writeFlagName(out, ctx, "BLKKEPTLOCKED");
}
// The string_view measures buf up to its NUL, so the text must be terminated within the 64 bytes.
void isolation(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[64];
  fmtEnum_isolation(s.i32(f.off), buf);
  out.printf("%s\n", std::string_view(buf));
}
// Takes two neighbouring words, the one at the field's offset and the one four bytes on, so a row
// using it has to cover 8 bytes: recid at 0x050 also uses 0x054.
void recordId(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[96];
  formatRID(s.u32(f.off), s.u32(f.off + 4), buf);
  out.printf("%s\n", std::string_view(buf));
}

// pBmsWA: when not 0, a block-map work area follows its value line: the one
// it points to when pointers are followed, else the one embedded at 0x258.
constexpr uint32_t kEmbeddedBmsWaOff = 0x258;
// The embedded area runs from 0x258 for 488 bytes and so ends at 0x440, exactly where waEduID
// starts. If either the offset or the size of kSQLDB_WORK changes, the other has to be checked
// against this layout.
void bmsWorkArea(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.ptr(f.off);
  writePtrValue(out, p);
  // A null pointer suppresses the embedded area too, even though its bytes are present in the
  // record.
  if (p == 0) return;
  // Without following, the pointer's value serves only as the sign that there is something to
  // print; the bytes come from this record and not from that address.
  if (ctx.followPointers)
    printPointee(out, ctx, p, kSQLDB_WORK, f.name);
  else
    fmt_SQLDB_WORK(out, ctx, s.sub(kEmbeddedBmsWaOff, kSQLDB_WORK.size));
}

// ---- structures ----------------------------------------------------------------

constexpr uint32_t kPrivOff = 0x010;
// Named, like kPrivOff, because four rows of the table below read the same word: the value, the
// first names, the conditional line and the last names. All four have to move together.
constexpr uint32_t kMdcOff = 0x01C;
// Rows print in the order listed, not by offset: rdsScanFlags at 0x000 comes after dmsScanFlags at
// 0x024, and pBmsWA at 0x0D8 comes near the end because a whole work area may follow it. Nested
// rows must fit before the next field: recPointers is 48 bytes from 0x078 and ends at 0x0A8, where
// waRowLock begins, and fileInfo is 208 bytes from 0x0F0 and ends at 0x1C0, where agtCB begins.
constexpr Field kDfmWorkFields[] = {
    hex(kPrivOff, "waPrivFlags"),
    flagLines(kPrivOff, kPrivFlagsFirst, Read::U64),
    custom(kPrivOff, nullptr, ccbInUse, 8),
    flagLines(kPrivOff, kPrivFlagsLast, Read::U64),
    hex(0x018, "waInsertFlags"),
    flagLines(0x018, kInsertFlags),
    hex(0x020, "waShareFlags"),
    flagLines(0x020, kShareFlags),
    hex(kMdcOff, "waMdcFlags"),
    flagLines(kMdcOff, kMdcFlagsFirst),
    custom(kMdcOff, nullptr, blkKeptLocked, 4),
    flagLines(kMdcOff, kMdcFlagsLast),
    hex(0x024, "dmsScanFlags"),
    flagLines(0x024, kDmsScanFlags),
    hex(0x000, "rdsScanFlags"),
    flagLines(0x000, kRdsScanFlags, Read::U64),
    hex(0x008, "rdsIudoFlags"),
    flagLines(0x008, kRdsIudoFlags, Read::U64),
    custom(0x028, "isolation", isolation, 4),
    i32(0x02C, "mode"),
    i32(0x030, "recOffset"),
    i32(0x034, "recLength"),
    i32(0x038, "oRecType"),
    i32(0x03C, "newRecLength"),
    i32(0x040, "minNewRecLen"),
    i32(0x044, "freeSpace"),
    i32(0x048, "targetFSCR"),
    i32(0x04C, "objPage"),
    custom(0x050, "recid", recordId, 8),
    custom(0x058, "otherRecid", recordId, 8),
    i32(0x060, "pageSlot.page_no"),
    i32(0x064, "pageSlot.slot_no"),
    ptr(0x068, "recptr"),
    ptr(0x06C, "newRecptr"),
    nested(0x078, "recPointers", kSQLD_RECORD_POINTERS_GROUP),
    ptr(0x0A8, "waRowLock"),
    ptr(0x0AC, "waRowLock2"),
    ptr(0x0B0, "waBlkLock"),
    ptr(0x0B4, "parCxt"),
    i32(0x0B8, "endPageSlot.page_no"),
    i32(0x0BC, "endPageSlot.slot_no"),
    pointerTo(0x0C0, "dpredPtr", kSQLD_DPRED),
    ptr(0x0C4, "ccbptr"),
    ptr(0x0C8, "redoLSN"),
    pointerTo(0x0CC, "ixpcr", kSQLI_IXPCR),
    ptr(0x0D0, "insPtr"),
    nested(0x0E0, "waCommitLSNCache", kSQLD_COMMIT_LSN),
    nested(0x0F0, "fileInfo", kSQLD_FILE_INFO),
    ptr(0x1C0, "agtCB"),
    ptr(0x1C4, "tcbptr"),
    ptr(0x1C8, "pf_tscan"),
    i32(0x1CC, "searchStartPage"),
    nested(0x1D8, "fscrFixCB", kSQLB_FIX_CB),
    custom(0x0D8, "pBmsWA", bmsWorkArea, 4),
    i32(0x440, "waEduID"),
};
// Joins the layout, which carries name, size and printer, to the rows. Row offsets have to stay
// inside the layout's 1096 bytes; the highest, waEduID, starts at 0x440, which is 1088.
constexpr StructDesc kDfmWork{kSQLD_DFM_WORK, kDfmWorkFields};

// 0x2C-0x2F are not printed.
constexpr Field kRecordPointersFields[] = {
    hex64(0x00, "freeBufferMask"),
    ptr(0x08, "rowMappingptr"),
    ptr(0x0C, "columnFormatptr"),
    ptr(0x10, "rawFormatptr"),
    ptr(0x14, "newColumnFormatptr"),
    ptr(0x18, "newRawFormatptr"),
    u32(0x1C, "columnFormatLength"),
    u32(0x20, "rawFormatLength"),
    u32(0x24, "newColumnFormatLength"),
    u32(0x28, "newRawFormatLength"),
};
// Each format pointer has its length exactly 0x10 further on: columnFormatptr at 0x0C goes with
// columnFormatLength at 0x1C, and newRawFormatptr at 0x18 with newRawFormatLength at 0x28.
constexpr StructDesc kRecordPointers{kSQLD_RECORD_POINTERS_GROUP, kRecordPointersFields};

// 0x8-0x9 are not printed.
constexpr Field kCommitLsnFields[] = {
    i32(0x0, "waCommitLSNPoolPageNum"),
    hex08(0x4, "waCommitLSNFlags"),
    lsn(0xA, "waCommitLSN"),
};
// The structure is 16 bytes long, so the row at 0xA has six bytes left to read. A wider LSN row
// would run past the end.
constexpr StructDesc kCommitLsn{kSQLD_COMMIT_LSN, kCommitLsnFields};

// map_cache starts at byte 20 and takes 28 bytes, which fills the structure to its full 48.
constexpr Field kTscanPfcbFields[] = {
    boolean(0x00, "pfInit"),
    hex(0x04, "parallel_io"),
    i32(0x08, "pf_amount"),
    i32(0x0C, "trig_lpage"),
    i32(0x10, "lastPrefetchPage"),
    hexRowsDeeper(0x14, "map_cache", 28),
};
// The one descriptor here that names a field style; the others leave that argument out. It goes
// with the structure wherever it is nested, as in the file information.
constexpr StructDesc kTscanPfcb{kSQLD_TSCAN_PFCB, kTscanPfcbFields, FieldStyle::ZeroX03};

// 0x4C-0x4F are not printed.
constexpr Field kFileInfoFields[] = {
    i32(0x00, "scanEndOfPage"),
    i32(0x04, "scanBegOfPage"),
    i32(0x08, "overflow"),
    i32(0x0C, "largeTableScan"),
    i32(0x10, "scanObjPage"),
    nested(0x14, "pf_tscan", kSQLD_TSCAN_PFCB),
    i32(0x44, "priority"),
    i32(0x48, "fixMode"),
    nested(0x50, "fixCB", kSQLB_FIX_CB),
};
// The prefetch block takes 48 bytes from 0x14 and so ends at 0x44, where priority begins. fixCB
// has the 128 bytes from 0x50 to the end, the same room that the fix block has in the scan work
// area (0x1D8 to 0x258) and in the block-map work area (0x168 to 488).
constexpr StructDesc kFileInfo{kSQLD_FILE_INFO, kFileInfoFields};

// Offsets count from the start of the block-map work area, so for the embedded copy objPage lies
// at 0x258 of the scan work area. The ranges 0x004-0x02F and 0x03C-0x13B have no rows and are not
// printed.
constexpr Field kBmsWorkFields[] = {
    i32(0x000, "objPage"),
    ptr(0x030, "bpredPtr"),
    nested(0x034, "beginSubBlockPageSlot", kSQLD_PAGESLOT),
    ptr(0x13C, "listRequestEntries"),
    i32(0x140, "numentries"),
    i32(0x144, "maxNumListRequestEntries"),
    ptr(0x148, "waPrefCxt"),
    u64(0x150, "waCurrentBid"),
    hex(0x158, "waCurrentBidBMBits", Read::U8),
    nested(0x168, "fixCB", kSQLB_FIX_CB),
};
// Reached in two ways, through a followed pointer or as a slice of the scan work area, and
// bmsWorkArea uses the same layout for both.
constexpr StructDesc kBmsWork{kSQLDB_WORK, kBmsWorkFields};

// Nested for beginSubBlockPageSlot. The scan work area prints its own two pairs, pageSlot and
// endPageSlot, as plain rows with dotted names instead.
constexpr Field kPageSlotFields[] = {
    i32(0x0, "page_no"),
    i32(0x4, "slot_no"),
};
constexpr StructDesc kPageSlot{kSQLD_PAGESLOT, kPageSlotFields};

// The five words fill the 20 bytes without a gap. The last three are plain ptr rows, unlike
// dpredPtr in the scan work area, which uses pointerTo to lead to this structure.
constexpr Field kDpredFields[] = {
    i32(0x00, "dpredFunc"),
    i32(0x04, "dpredNumVals"),
    ptr(0x08, "dpredParm"),
    ptr(0x0C, "dpredVal"),
    ptr(0x10, "dpredRID"),
};
constexpr StructDesc kDpred{kSQLD_DPRED, kDpredFields};

}  // namespace

// These lines supply the functions that the header declares and whose addresses its layouts hold.
// All share one signature, so a function paired with the wrong descriptor could go unnoticed and
// print one structure's bytes with another's rows.
QX5_STRUCT_FORMATTER(fmt_SQLD_DFM_WORK, kDfmWork)
QX5_STRUCT_FORMATTER(fmt_SQLDB_WORK, kBmsWork)
QX5_STRUCT_FORMATTER(fmt_SQLD_RECORD_POINTERS_GROUP, kRecordPointers)
QX5_STRUCT_FORMATTER(fmt_SQLD_PAGESLOT, kPageSlot)
QX5_STRUCT_FORMATTER(fmt_SQLD_DPRED, kDpred)
QX5_STRUCT_FORMATTER(fmt_SQLD_COMMIT_LSN, kCommitLsn)
QX5_STRUCT_FORMATTER(fmt_SQLD_FILE_INFO, kFileInfo)
QX5_STRUCT_FORMATTER(fmt_SQLD_TSCAN_PFCB, kTscanPfcb)

}  // namespace qx5

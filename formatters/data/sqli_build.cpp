// Index build blocks: the create/rebuild control block with its active
// page per tree level, the record placed last on each, and the data
// manager's create request.
#include <algorithm>

#include "engn/sqt/fmt.h"
#include "engn/sqt/hexrows.h"
#include "engn/sqt/locktext.h"
#include "formatters/data/sqli_blocks.h"
#include "formatters/data/sqli_field_text.h"
#include "formatters/data/sqli_pages.h"

namespace qx5 {

namespace {

// ---- CRI_CB -----------------------------------------------------------------

constexpr uint32_t kActiveNodesOff = 8;
// The entries run from offset 8 to 8 + 32 * 280 = 8968, where nodehdr begins, so a larger limit
// would print the fields behind the array as nodes.
constexpr uint32_t kMaxActiveNodes = 32;
// Used twice: by the root_lvl row, and by writeActiveNodes, which needs the level long before that
// row has its turn in the table.
constexpr uint32_t kRootLvlOff = 9224;
constexpr uint32_t kCriSizeOfMemOff = 9244;

// Entries 0 up to and including root_lvl, at most the 32 the block holds.
void writeActiveNodes(Out& out, FormatContext& ctx, const Bytes& s, const Field&) {
  // The level is an index, not a count, hence the inclusive loop below: root_lvl 0 still shows
  // entry 0, root_lvl 2 shows entries 0 to 2, and a damaged 40 is cut to 31 and shows 32 entries.
  // The field is unsigned, so there is no negative case.
  const uint32_t last = std::min<uint32_t>(s.u16(kRootLvlOff), kMaxActiveNodes - 1);
  for (uint32_t i = 0; i <= last; ++i) {
    // Entry 2, for example, starts at 8 + 280 * 2 = 568.
    const uint32_t off = kActiveNodesOff + kACT_PG.size * i;
    writeFieldLabel(out, ctx, off, "active_node[ix]");
    out.printf("[%d]", static_cast<int32_t>(i));
    fmt_ACT_PG(out, ctx, s.sub(off, kACT_PG.size));
  }
}

// A key directory of the block: its header fields only, no page.
void writeKeyDirectory(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  fmt_SQLI_CKDIR(out, ctx, s.sub(f.off, kSQLI_CKDIR.size), nullptr, 0, 0);
}

// criSizeOfMem bytes from the start of the block, taken as signed.
void writeCriMemory(Out& out, FormatContext& ctx, const Bytes& s, const Field&) {
  writeAreaDump(out, ctx, s, s.i32(kCriSizeOfMemOff), "CRI_CB memory");
}

// The offsets are those of the dumped block, in which a pointer takes four bytes, and not of a
// host struct. The active node row declares the full 32-entry extent even when fewer entries show.
// The last row stands at offset 0 because it dumps from the start of the block; it declares no
// extent, as its length comes from criSizeOfMem at run time.
constexpr Field kCriCbFields[] = {
    i32(0, "pageSize"),
    custom(kActiveNodesOff, nullptr, writeActiveNodes, kACT_PG.size * kMaxActiveNodes),
    nested(8968, "nodehdr", kSQLI_NODEHDR),
    custom(9004, "slotdir", writeKeyDirectory, kSQLI_CKDIR.size),
    nested(9020, "nonLeafNodehdr", kSQLI_NODEHDR),
    custom(9056, "nonLeafSlotdir", writeKeyDirectory, kSQLI_CKDIR.size),
    byteHex(9070, "kp_len", 128),
    i32(9200, "first_leaf"),
    i32(9204, "pctfree_resv"),
    i32(9208, "level2Pctfree_resv"),
    i32(9212, "level3Pctfree_resv"),
    i32(9216, "smpFlag"),
    i32(9220, "getPageFlags"),
    u16(kRootLvlOff, "root_lvl"),
    u16(9226, "dir_offset"),
    u16(9228, "size_rootvctr"),
    u16(9230, "nonLeafFixlen"),
    i32(9232, "crtFlags"),
    i32(9236, "numLeafPages"),
    i32(9240, "numNonLeafPages"),
    i32(kCriSizeOfMemOff, "criSizeOfMem"),
    ptr(9248, "pCurrentKey"),
    ptr(9252, "pHighKey1"),
    ptr(9256, "pHighKey2"),
    pointerTo(9260, "pIndexDef", kSQLD_IDEF),
    ptr(9264, "pTestKey"),
    ptr(9268, "err_node"),
    u32(9272, "dataDumped"),
    i32(9276, "sqliStatmask"),
    ptr(9280, "pIndexStats"),
    ptr(9284, "mem_buffers"),
    i32(9288, "numPagesInLoadBuff"),
    i32(9292, "indexSegSize"),
    ptr(9296, "pRootPageBuffer"),
    custom(0, nullptr, writeCriMemory),
};
constexpr StructDesc kCriCb{kCRI_CB, kCriCbFields};

// ---- ACT_PG, REC_INFO ---------------------------------------------------------

constexpr Field kActPgFields[] = {
    nested(0, "criPageDesc", kSQLI_PAGE_DESC),
    ptr(192, "free_ptr"),
    ptr(196, "pIndexRecord"),
    i16(200, "indexRecLen"),
    u32(204, "actLevel"),
    i32(208, "inclDupFlag"),
    i32(212, "dup_flag"),
    i32(216, "free_space"),
    nested(224, "pre_rec", kREC_INFO),
    i32(248, "last_written_page"),
    i32(252, "pages_used"),
    ptr(256, "extent_buffer"),
    i32(260, "pagelist_len"),
    i32(264, "pagelist_start"),
    i32(268, "pool_rel_start"),
    u32(272, "getPageFlags"),
};
// Ties the 280-byte layout to its rows. The nested pre_rec takes 224 to 248 and ends where
// last_written_page starts, so a change to the size of REC_INFO moves the rows after it.
constexpr StructDesc kActPg{kACT_PG, kActPgFields};

// The record id and the child page, as one text.
void writeKeyData(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char rid[128];
  formatRID(s.u32(f.off), s.u32(f.off + 4), rid);
  char text[192];
  // The three words at +0, +4 and +8 become one text, such as "{<rid>, childPage=17}". The buffer
  // has room for the longest case: 127 characters of rid, 14 of fixed text, 11 of number and the
  // NUL make 153 of 192.
  snfmt(text, "{%s, childPage=%d}", std::string_view(rid), s.i32(f.off + 8));
  out.printf("%s\n", std::string_view(text));
}

// The kdat row covers the 12 bytes that writeKeyData reads. Bytes 12 to 15 have no row; keyptr
// starts at 16.
constexpr Field kRecInfoFields[] = {
    custom(0, "kdat", writeKeyData, 12),
    ptr(16, "keyptr"),
    i16(20, "len"),
};
constexpr StructDesc kRecInfo{kREC_INFO, kRecInfoFields};

// ---- SQLD_CREATEINX_CB --------------------------------------------------------

constexpr CodeName kObjectClassNames[] = {
    {0, "SQLB_PERMANENT"}, {0x80, "SQLB_TEMPORARY"}, {0x10, "SQLB_REORG"}, {0x40, "SQLB_EMP"},
};
constexpr NameTable kObjectClasses{kObjectClassNames, "???"};

// The words of the create flags, in the order they print; the last one
// has no trailing blank, as the engine writes it.
constexpr FlagName kCreateFlagsFirst[] = {
    {0x1000000, "CREATE "},        {0x2000000, "RECREATE "},      {0x4000000, "REORG "},
    {0x1, "NEW "},                 {0x2, "REBLD "},               {0x4, "BAD "},
    {0x10, "ALLOW_NONE "},         {0x20, "ALLOW_READ "},         {0x40, "ALLOW_WRITE "},
    {0x100, "SMPFLAG "},           {0x200, "DUPS_ALLOWED "},      {0x400, "TCBLATCHED "},
    {0x800, "LOGALL "},            {0x2000, "CLEANUP_ALL "},      {0x4000, "CLEANUP_PAGES "},
    {0x20000, "CONVERT "},         {0x40000, "CONVERT_TYPE1 "},   {0x80000, "REORG_TYPE1 "},
    {0x100000, "REORG_LAST "},     {0x200000, "GET_OBJID "},      {0x400000, "ASYNC_FLUSH "},
    {0x8000000, "XML_LOGICAL "},   {0x10000000, "GLOBAL "},       {0x20000000, "MPP_FIRST_NODE "},
    {0x80000000, "MPP_REDIST "},
};
// Masks of the second flag word, tested apart from the first: 0x1 is "MDC_DETACHED " here but "NEW
// " there. A word added after the last one would run into it unless that one gains a blank.
constexpr FlagName kCreateFlagsSecond[] = {
    {0x1, "MDC_DETACHED "}, {0x2, "KEEP_DETACHED_KEYS "}, {0x4, "REUSESTORAGE"},
};

void writeCreateFlags(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // With every named bit set the text has 291 characters of words and at most 9 of "%x ", 300 in
  // total, so 600 leaves room for more names.
  char buf[600];
  fmtFlags_createIndex(s.u32(f.off), s.u32(f.off + 4), buf, sizeof buf);
  out.printf("%s\n", std::string_view(buf));
}

// The rows are not in offset order: the master ids at 14 and 16 stand before the table ids at 10
// and 12. Sorting the table by offset would change the printed order.
constexpr Field kCreateInxFields[] = {
    custom(0, "createFlags", writeCreateFlags, 8),
    nameNum(8, "crInxObjectClass", kObjectClasses, Read::U8),
    u16(14, "crInxMasterPoolID"),
    u16(16, "crInxMasterObjectID"),
    u16(10, "crInxTablePoolID"),
    u16(12, "crInxTableObjectID"),
    ptr(20, "schemaName"),
    i32(24, "schemaNameLen"),
    ptr(28, "tableName"),
    i32(32, "tableNameLen"),
    i32(36, "inxCBNumInx"),
    i32(40, "msgLogLevel"),
    i32(44, "resultRC"),
    u16(48, "indexObjectID"),
    u16(50, "crInxItoken"),
    ptr(52, "inxDef"),
    ptr(56, "sourceInxDef"),
    ptr(60, "keyThread"),
    i32(84, "percentFree"),
    i32(88, "level2PercentFree"),
    i16(92, "minPctUsed"),
    i16(94, "mtokenL"),
    hexRowsDeeper(96, "mtoken", 131),
    hex64(232, "crtLogFlag"),
    i32(240, "sortFlag"),
    i32(244, "sortPageSize"),
    ptr(256, "tcbptr"),
    ptr(260, "metaIndexCB"),
    ptr(264, "metaIndexDef"),
    lsn(268, "bfiLSN"),
    lsn(274, "createIndexLsn"),
    ptr(280, "pTestLSN"),
    hex(284, "sqliStatmask"),
    ptr(288, "tstats"),
    ptr(292, "istats"),
    u32(296, "numRecProcSinceFlush"),
    u32(300, "numRecProcInBuf"),
    u32(304, "totalRecProcInCatchup"),
    ptr(308, "cookie"),
    u32(312, "pdIndexFlags"),
};
constexpr StructDesc kCreateInx{kSQLD_CREATEINX_CB, kCreateInxFields};

// Appends the words of the set bits of one flag word.
size_t appendFlagWords(char* buf, size_t size, size_t len, std::span<const FlagName> words, uint32_t value) {
  for (const FlagName& w : words) {
    // A word needs all the bits of its mask. The masks in both tables are single bits, so this
    // equals a nonzero test today, but a mask of several bits would not match on a part of them.
    if ((value & w.mask) != w.mask) continue;
    // len counts the whole text and can pass the end of the buffer, so the write position is held
    // at the last byte. With size 16 and len 20 the call gets buf + 15 and a room of 1, enough for
    // the NUL alone. This needs size to be at least 1.
    const int n = snfmt(buf + std::min(len, size - 1), size - std::min(len, size - 1), "%s", w.name);
    len += static_cast<size_t>(n > 0 ? n : 0);
  }
  return len;
}

}  // namespace

int fmtFlags_createIndex(uint32_t first, uint32_t second, char* buf, size_t size) {
  // Must come first: with size 0 the size - 1 in appendFlagWords would wrap to a huge number and
  // the position would leave the buffer.
  if (size == 0) return 0;
  // The hex number is of the first word alone; the second shows through its names only. First
  // 0x1000001 with second 0x4 gives "1000001 CREATE NEW REUSESTORAGE".
  const int n = snfmt(buf, size, "%x ", first);
  size_t len = static_cast<size_t>(n > 0 ? n : 0);
  len = appendFlagWords(buf, size, len, kCreateFlagsFirst, first);
  len = appendFlagWords(buf, size, len, kCreateFlagsSecond, second);
  // The length of the uncut text, which can be size or more; a caller must not use it as an index
  // into buf without a check.
  return static_cast<int>(len);
}

// These give the printers that the Layout constants in sqli_blocks.h name their bodies. The nested
// rows reach one another through those layouts: CRI_CB prints ACT_PG entries, and each of these
// prints its REC_INFO.
QX5_STRUCT_FORMATTER(fmt_CRI_CB, kCriCb)
QX5_STRUCT_FORMATTER(fmt_ACT_PG, kActPg)
QX5_STRUCT_FORMATTER(fmt_REC_INFO, kRecInfo)
QX5_STRUCT_FORMATTER(fmt_SQLD_CREATEINX_CB, kCreateInx)

}  // namespace qx5

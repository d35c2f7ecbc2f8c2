// Buffer pool control blocks in the field-per-line style, the extended-
// storage report and the latch debug table.
#include "sqb/sqlb_bp_cb.h"

#include "engn/sqt/hexrows.h"
#include "engn/sqt/valuetext.h"
#include "sqb/sqlb_pd_fmt.h"
#include "sqb/sqlb_report_lines.h"

namespace qx5 {

namespace {

// Turns raw control-block bytes into text, one labelled field per line. Most records are constant
// tables of offset, label and kind that the shared struct printer walks; the macro lines near the
// end bind those tables to the declared formatters. Fields whose text the table kinds cannot give
// go through small writer callbacks, which read their bytes at the field's own offset. The page
// descriptor and the request block print header and fields through one helper at a single level,
// while the extended-storage block and the latch table write plain report lines that ignore the
// context.
constexpr CodeName kContainerTypeNames[] = {
    {0, "Path"}, {1, "Disk"}, {2, "File"}, {5, "Striped Disk"}, {6, "Striped File"},
};
// A code without a name prints in hex through the fallback format, so type 3 gives "?-x3".
constexpr NameTable kContainerType{kContainerTypeNames, "?-x%X"};

// Offsets are bytes from the start of the record, and pointers take four bytes. Ranges without a
// row are not printed: after pCurRecLsn the table jumps from x0060 to x0460, and the last 12 of
// the 1144 bytes have no row.
constexpr Field kGlobalsFields[] = {
    ptr(0x0000, "dbcb"),
    ptr(0x0004, "bpcb"),
    ptr(0x0008, "ptbl"),
    i32(0x000C, "eduType"),
    ptr(0x0010, "agtCB"),
    ptr(0x0014, "fileTbl"),
    ptr(0x0018, "qryData"),
    i32(0x001C, "qryDataSz"),
    i32(0x0020, "qryDataPos"),
    ptr(0x0024, "contQryData"),
    i32(0x0028, "contQryDataSz"),
    i32(0x002C, "contQryDataPos"),
    hex(0x0030, "bglobals_flags"),
    ptr(0x0034, "dbmon_cb"),
    i32(0x0038, "eduId"),
    i32(0x0040, "mlatchCurSeg"),
    u32(0x0044, "eduLocalTrace"),
    i32(0x0048, "mlatchCopyCount"),
    u32(0x004C, "curPfQ"),
    u64(0x0050, "curRemHateListCounter"),
    ptr(0x0058, "debugInfo"),
    ptr(0x005C, "pCurRecLsn"),
    ptr(0x0460, "clnrCB"),
    i32(0x0464, "prefetchPriority"),
    i32(0x0468, "numPFRequestsHeld"),
};
constexpr StructDesc kGlobals{kSQLB_GLOBALS, kGlobalsFields};

// The file handle is an operating-system object that means nothing outside
// the process: its text is fixed, and its bytes are not read.
void writeFileHandle(Out& out, FormatContext&, const Bytes&, const Field&) {
  char buf[32];
  writeUnixOnly(0, buf, sizeof buf);
  out.printf("%s\n", buf);
}

// The longest name has 12 characters and the longest fallback, "?-xFFFFFFFF", has 11, so the
// buffer holds either without a cut.
void writeContainerType(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[32];
  fmtEnum_containerType(buf, sizeof buf, s.i32(f.off));
  out.printf("%s\n", static_cast<const char*>(buf));
}

// The links print first, then the rest in offset order.
constexpr Field kFileTblRecFields[] = {
    ptr(0x0088, "hashnext"),
    ptr(0x008C, "hashprev"),
    ptr(0x0090, "freenext"),
    ptr(0x0094, "usednext"),
    ptr(0x0098, "usedprev"),
    nested(0x0000, "obj", kSQLB_OBJECT_DESC),
    u32(0x0044, "version"),
    ptr(0x0048, "versionEntry"),
    u32(0x004C, "containerID"),
    lsn(0x0050, "containerLSN"),
    u32(0x0058, "fileRefreshCounter"),
    custom(0x005C, "fileHdl", writeFileHandle, 12),
    hex(0x0068, "ossOpenOpts"),
    hex(0x006C, "bpsOpenOpts"),
    boolean(0x0070, "isOpen", Read::U8),
    hex(0x0074, "mmapFlags"),
    boolean(0x0078, "mmapSync", Read::U8),
    boolean(0x0079, "requireSync", Read::U8),
    u32(0x007C, "useCount"),
    u32(0x0080, "fileTblIndex"),
    custom(0x0084, "contType", writeContainerType, 4),
};
constexpr StructDesc kFileTblRec{kSqlbFileTblRec, kFileTblRecFields};

// The 16-byte latch at offset 8 ends at 24, the size the layout gives for this record.
constexpr Field kBpdsCbFields[] = {
    u32(0x0000, "numBPDsInVarArray"),
    ptr(0x0004, "bpdArray"),
    latch(0x0008, "bpdsCBLatch", 16),
};
constexpr StructDesc kBpdsCb{kSQLB_BPDS_CB, kBpdsCbFields};

// The extended-storage block stands inside the control block as a report
// of its own, at the start of a line and without indent.
void writeEstoreCb(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // Ends the line that the field's label began. The block then gets only its own bytes, so the
  // offsets in kEstoreLines count from the block and not from the enclosing record.
  out.put('\n');
  fmt_SQLB_ESTORE_CB(out, s.sub(f.off, f.len));
}

// The 6-byte LSNs need not stand on a word boundary: BPSMinLsn at x00B6 runs up to DPSMinLsn at
// x00BC. The 40-byte estoreCB at x0048 likewise ends at x0070, where estoreDescriptors begins. The
// reports in sqlb_bp_live.cpp read x0034, x0040, x0044 and x0048 of this record by number, so an
// offset changed here has to change there too.
constexpr Field kBpcbFields[] = {
    u32(0x0000, "signature"),
    lsn(0x0004, "zerolsn"),
    ptr(0x000C, "ptbl"),
    ptr(0x0010, "pExtentInitData"),
    ptr(0x0014, "dummypages"),
    hex(0x0018, "bpcbFlags"),
    i32(0x001C, "ioerr_retry_count"),
    i32(0x0020, "ioerr_retry_sleep"),
    i32(0x0024, "ioerr_retry_confirm"),
    ptr(0x0028, "pfcb"),
    ptr(0x002C, "pfLioPorts"),
    boolean(0x0030, "newPageCleaningEnabled", Read::U8),
    ptr(0x0034, "globalClnrInfo"),
    boolean(0x0038, "debugVRX5FilehandleDefect", Read::U8),
    ptr(0x003C, "cfgRecord"),
    ptr(0x0040, "ondiskBPDefs"),
    ptr(0x0044, "runtimeBPDefs"),
    custom(0x0048, "estoreCB", writeEstoreCb, kSQLB_ESTORE_CB.size),
    ptr(0x0070, "estoreDescriptors"),
    i32(0x0074, "mlatchAttachedSeg"),
    ptr(0x0078, "mlatchPAddr"),
    spinLock(0x007C, "estoreLatch"),
    boolean(0x00B4, "trackmod", Read::U8),
    lsn(0x00B6, "BPSMinLsn"),
    lsn(0x00BC, "DPSMinLsn"),
    ptr(0x00C4, "dcb"),
    boolean(0x00C8, "BPF_Checked", Read::U8),
    spinLock(0x00CA, "BPF_CheckedLatch"),
    latch(0x00D0, "reorgWriteLatch", 16),
    latch(0x00E0, "preventSuspendLatch", 16),
    spinLock(0x00F0, "preventResumeLatch"),
    ptr(0x00F4, "pathRenameInfo"),
    ptr(0x00F8, "versionTable"),
    ptr(0x00FC, "aweInfo"),
    ptr(0x0100, "authIdInfo"),
    u32(0x0104, "asyncIOMaxFilOp"),
    i64(0x0118, "reservedSpaceOnDBPath"),
    i64(0x0120, "reservedSpaceOnSysPath"),
};
constexpr StructDesc kBpcb{kSQLB_BPCB, kBpcbFields};

namespace rl = report;
// The rl rows carry a whole printf format, while the field rows of the same names carry only a
// label; the alias keeps the two apart. Offsets are relative to the 40-byte block.
constexpr ReportLine kEstoreLines[] = {
    rl::heading("ESTORE CONTROL BLOCK\n"),
    rl::heading("--------------------\n\n"),
    rl::i32(0, "Num Estore Segments        : %d\n"),
    rl::i32(8, "Max Estore Block Size      : %d\n"),
    rl::i32(24, "Count to Stop              : %d\n"),
    rl::i32(28, "Max Steal Weight           : %d\n"),
    rl::i32(32, "Copy Count                 : %d\n"),
    rl::heading("\n\n"),
};

// The h modifier matches the 16-bit value, which is widened only for the call; a value of 31
// prints as "x001f".
void writeUFlags(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  out.printf("x%04hx\n", static_cast<int32_t>(s.u16(f.off)));
}

// Prints the four bytes in memory order and not as one number: a word stored as 02 00 00 00 prints
// "02 00 00 00 ", with a blank after the last byte too.
void writePinCount(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  for (uint32_t i = 0; i < 4; ++i) out.printf("%02x ", static_cast<uint32_t>(s.u8(f.off + i)));
  out.put('\n');
}

// UFlags (x0038) prints before permanentState (x0030).
constexpr Field kBpdFields[] = {
    u32(0x0000, "pageKey.pageID.poolPageNum"),
    u16(0x0004, "pageKey.pageID.poolID"),
    u16(0x0006, "pageKey.pageID.objectID"),
    u8(0x0008, "pageKey.pageID.objectType"),
    u32(0x0010, "objectPageNum"),
    i32(0x0014, "bucketGroupHashIndex"),
    ptr(0x0018, "hashnext"),
    ptr(0x001C, "hashprev"),
    latch(0x0020, "bpdLatch", 16),
    custom(0x0038, "UFlags", writeUFlags, 2),
    u8(0x0030, "permanentState"),
    u8(0x003A, "transientState"),
    u8(0x003B, "permanentHateList"),
    i32(0x003C, "fixcount"),
    custom(0x0040, "pinCount", writePinCount, 4),
    u8(0x0044, "weight"),
    u8(0x0045, "onDirtyListType"),
    u8(0x0046, "clnrPosCount"),
    u8(0x0047, "onWhichHateList"),
    ptr(0x0048, "dirtyprev"),
    ptr(0x004C, "dirtynext"),
    ptr(0x0050, "bpp"),
    lsn8(0x0058, "pminlsn"),
    ptr(0x0060, "hatenext"),
    ptr(0x0064, "hateprev"),
    ptr(0x0068, "blockDesc"),
    u32(0x006C, "idxType.estoreIdx"),
    u32(0x0074, "newbpdidx"),
};
// The title differs from the layout's name, so it is given by itself; the size still comes from
// the layout, which keeps the two from drifting apart.
constexpr StructDesc kBpd{"SQLB_BPD: (buff page descriptor)", kSQLB_BPD.size, kBpdFields};

// The request's fields stand at its header's indent; its object descriptor
// nests one level deeper.
void writeRequestObjDesc(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  // Has to be a named object: the deeper level lasts until it goes out of scope, and a temporary
  // would end before the descriptor prints.
  LevelUp deeper(ctx);
  fmt_SQLB_OBJECT_DESC(out, ctx, s.sub(f.off, f.len));
}

// The request's list area as starred rows with one offset column, counted
// from the start of the area.
constexpr uint32_t kRequestInfoOff = 0x00D0;
constexpr uint32_t kRequestInfoLen = 432;
// Cutting the area out first makes the row offsets start at 0. With 432 bytes there are 27 rows,
// the last at offset 416.
void writeRequestInfo(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  out.put('\n');
  const Bytes info = s.sub(f.off, f.len);
  for (int32_t pos = 0; pos < static_cast<int32_t>(f.len); pos += 16)
    hexDumpLine(out, info, static_cast<int32_t>(f.len), pos, -1);
}

// listPointer at x0278 (632) lies inside the list area, which runs from 208 to 640, so its four
// bytes appear in the dump and again as a field of their own.
constexpr Field kRequestFields[] = {
    i32(0x0000, "type"),
    custom(0x0004, "obj_desc", writeRequestObjDesc, kSQLB_OBJECT_DESC.size),
    u32(0x0048, "numentries"),
    hex08(0x004C, "pfFlags"),
    u32(0x0050, "numPagesTotal"),
    i32(0x0054, "priority"),
    ptr(0x0058, "next"),
    ptr(0x005C, "prev"),
    custom(kRequestInfoOff, "info", writeRequestInfo, kRequestInfoLen),
    ptr(0x0278, "listPointer"),
};
constexpr StructDesc kRequest{"SQLB_pfRequest: (buff page descriptor)", kSQLB_pfRequest.size, kRequestFields};
static_assert(kRequestInfoOff + kRequestInfoLen == kSQLB_pfRequest.size, "the list area runs to the end");

// The header, then the fields at the header's own level.
void printAtHeaderLevel(Out& out, FormatContext& ctx, const Bytes& s, const StructDesc& d) {
  // Nothing raises the level between header and fields, so a nested record that should stand
  // deeper has to raise it itself, as writeRequestObjDesc does.
  writeStructHeader(out, ctx, d.name, s, d.size);
  printFields(out, ctx, s, d.fields, d.style);
}

// 1024 entries of 36 bytes make 36864, the size of the layout. Changing one figure without the
// others stops the build instead of shifting the entries.
constexpr uint32_t kLatchDebugEntries = 1024;
constexpr uint32_t kLatchDebugEntrySize = 36;
static_assert(kLatchDebugEntries * kLatchDebugEntrySize == kSQLB_LATCH_DEBUG.size);

}  // namespace

// A result of `size` or more tells the caller that the text was cut: "Striped File" into 8 bytes
// still returns 12.
int fmtEnum_containerType(char* buf, size_t size, int32_t type) { return codeNameText(buf, size, kContainerType, type); }

// These four records print from their field tables alone; a record that needs lines before or
// after its fields has a function written out below instead.
QX5_STRUCT_FORMATTER(fmt_SQLB_GLOBALS, kGlobals)
QX5_STRUCT_FORMATTER(fmt_SqlbFileTblRec, kFileTblRec)
QX5_STRUCT_FORMATTER(fmt_SQLB_BPDS_CB, kBpdsCb)
QX5_STRUCT_FORMATTER(fmt_SQLB_BPCB, kBpcb)

int32_t fmt_SQLB_ESTORE_CB(Out& out, Bytes data) {
  // No context comes in, so these lines cannot follow an enclosing indent; the estoreCB field of
  // the control block depends on that.
  printReportLines(out, data, kEstoreLines);
  return 0;
}

int32_t fmt_SQLB_BPD(Out& out, FormatContext& ctx, Bytes data) {
  printAtHeaderLevel(out, ctx, data, kBpd);
  return 0;
}

int32_t fmt_SQLB_pfRequest(Out& out, FormatContext& ctx, Bytes data) {
  printAtHeaderLevel(out, ctx, data, kRequest);
  return 0;
}

// An 8-byte prefix stands before the request, 8 + 640 = 648 in all. Only its first word, the
// element number, is printed.
int32_t fmt_SQLB_PD_pfRequest(Out& out, FormatContext& ctx, Bytes data) {
  out.printf("Freelist Element Number %u:\n", data.u32(0));
  fmt_SQLB_pfRequest(out, ctx, data.sub(8, kSQLB_pfRequest.size));
  return 0;
}

int32_t fmt_SQLB_LATCH_DEBUG(Out& out, FormatContext&, Bytes data) {
  out.write("Num  Used  Type   LatchAddr  Line  File\n");
  // Every entry prints, used or not; a line is at most about 120 characters.
  for (uint32_t i = 0; i < kLatchDebugEntries; ++i) {
    // Each entry is cut out as a record of its own, so the offsets below are relative to it. The
    // file name takes the last 20 bytes, 16 + 20 = 36, and its length is passed so that reading
    // stops at the entry's end.
    const Bytes e = data.sub(static_cast<uint64_t>(i) * kLatchDebugEntrySize, kLatchDebugEntrySize);
    out.printf("[%3d] Used: %08x Type: 0x%08x LatchAddr: 0x%08x Line: %d File: %s\n", static_cast<int32_t>(i),
               e.u32(0), e.u32(4), e.u32(8), e.i32(12), e.text(16, 20));
  }
  return 0;
}

}  // namespace qx5

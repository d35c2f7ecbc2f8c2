/*
 * Prints a log manager control block as labelled lines read at fixed offsets. When the options ask
 * for pointers to be followed, the line of a nonzero pointer is followed by the data it addresses,
 * fetched with the same options and framed by Begin and End headings. The line tables are
 * therefore cut at each such pointer, so that the nested output lands directly under it. The
 * formatters for the vendor and recovery blocks take bytes that have already been fetched and read
 * no further memory.
 */
#include "sqlp_logmgr.h"

#include "dps_lines2.h"
#include "dps_walk.h"

namespace qx5 {

namespace {

constexpr DpsStyle kStyle{38};
constexpr const char* kDashes = "--------------------------";

constexpr DpsLine kArchState[] = {
    dps::udec(0x000, "nextExtentToArch1 ="),
    dps::udec(0x004, "firstFailedArch1 ="),
    dps::udec(0x008, "nextExtentToArch2 ="),
    dps::udec(0x00C, "firstFailedArch2 ="),
    dps::udec(0x010, "logArchiveMeth1 ="),
    dps::text(0x014, "logArchiveTarget1 =", 256, "Not set"),
    dps::udec(0x114, "logArchiveMeth2 ="),
    dps::text(0x118, "logArchiveTarget2 =", 256, "Not set"),
    dps::udec(0x218, "logArchiveFailureTime1 ="),
    dps::udec(0x21C, "logArchiveNumFailures1 ="),
    dps::udec(0x220, "logArchiveFailureTime2 ="),
    dps::udec(0x224, "logArchiveNumFailures2 ="),
    dps::text(0x228, "failArchPath =", 256, "Not set"),
    dps::text(0x328, "logArchiveOptions1 =", 256, "Not set"),
    dps::text(0x428, "logArchiveOptions2 =", 256, "Not set"),
};
// Pointer offsets are named because each serves twice: in the line that prints the pointer and in
// the test and fetch that follow it. The two uses must stay on the same offset.
constexpr uint32_t kArchArrayAt = 0x528;
constexpr uint32_t kVendor1At = 0x530;
constexpr uint32_t kVendor2At = 0x534;
constexpr uint32_t kRecoveryListAt = 0x53C;
constexpr DpsLine kArchArray = dps::ptr(kArchArrayAt, "pArchArray =");
constexpr DpsLine kVendor1 = dps::ptr(kVendor1At, "pVendorCB1 =");
constexpr DpsLine kVendor2 = dps::ptr(kVendor2At, "pVendorCB2 =");
constexpr DpsLine kMarked = dps::lowerTrue(0x538, "childrenMarkedNonCritical =");
constexpr DpsLine kRecoveryList = dps::ptr(kRecoveryListAt, "pRecoveryListCB =");
constexpr DpsLine kTail[] = {
    dps::byteHex(0x540, "logmgrRawDevFh =", 12),
    dps::udec(0x550, "logmgrBufferSize ="),
    dps::hexLower(0x554, "logMgtState ="),
    dps::hexLower(0x558, "archiveStatus ="),
};

// libraryName fills 264 bytes from 0x214 and so ends at 0x31C, where reasonCode starts.
// logFileName starts at 0x324, exactly where the fixed part ends, so the size check on the block
// does not cover it.
constexpr DpsLine kVendorLines[] = {
    dps::udec(0x000, "sharedLibraryLoaded =", Read::U8),
    dps::udec(0x001, "devInited =", Read::U8),
    dps::udec(0x002, "isKVR =", Read::U8),
    dps::text(0x214, "libraryName =", 264),
    dps::udec(0x31C, "reasonCode ="),
    dps::udec(0x320, "accessType ="),
    dps::text(0x324, "logFileName =", kVendorLogFileNameMax),
};

constexpr DpsLine kRecoveryLines[] = {
    dps::ptr(0x00, "pRecoveryList ="),
    dps::ptr(0x04, "pLastEntry ="),
    dps::ptr(0x08, "pBackupList ="),
    dps::ptr(0x0C, "pRestoreList ="),
    dps::ptr(0x10, "pLastRetrieved ="),
    dps::ptr(0x24, "pLogChainUsed ="),
    dps::lowerTrue(0x28, "newChain ="),
    dps::lowerTrue(0x30, "replayRfwd ="),
    dps::lowerTrue(0x39, "dumpInfo ="),
};

void heading(Out& out, const char* label) { out.printf("\n %38s %s", label, kDashes); }

// Each 12-byte element holds its number at 0, its flag at 4 and the address of the next element at
// 8. The step reads that link from the element just printed, so e must stay unchanged in the loop
// body.
void printArchArray(Out& out, uint32_t head, const DpsFormatOptions& o) {
  heading(out, "ArchArray Begin =");
  DpsChain chain(o, "ArchArray", kArchArrayElement.size);
  Bytes e;
  for (uint32_t at = head; chain.next(out, at, e); at = e.u32(8))
    out.printf("\n %35s = %d %x", "AAExtent and AAFlag", e.i32(0), e.u32(4));
  heading(out, "ArchArray End =");
}

// Reads the block twice. The first read only proves that the fixed part is there; the second asks
// for 0x324 + 4095 = 4899 bytes, to take in the file name behind it. The End heading is printed
// even when the first read fails, so the headings stay paired.
void printVendor(Out& out, uint32_t address, const char* which, const DpsFormatOptions& o) {
  char begin[32], end[32];
  snfmt(begin, sizeof begin, "%s Begin =", which);
  snfmt(end, sizeof end, "%s End =", which);
  heading(out, begin);
  Bytes fixed;
  if (dpsReadWhole(out, o, address, kArchiveVendorCb.size, which, fixed))
    fmtDps_archiveVendorCb(out, dpsEngineBytes(o, address, kArchiveVendorCb.size + kVendorLogFileNameMax));
  heading(out, end);
}

}  // namespace

// The size check must come first, since the offsets used below rely on it; the last line, at
// 0x558, ends on the layout's size of 0x55C. Without following, pointers still show as values.
void fmtDps_SQLPG_LOGMGR_CB(Out& out, Bytes data, const DpsFormatOptions& o) {
  if (!dpsHolds(out, data, kSQLPG_LOGMGR_CB)) return;
  const bool follow = o.followPointers != 0;
  printDpsLines(out, data, kStyle, kArchState);
  printDpsLine(out, data, kStyle, kArchArray);
  if (follow && data.u32(kArchArrayAt) != 0) printArchArray(out, data.u32(kArchArrayAt), o);
  printDpsLine(out, data, kStyle, kVendor1);
  if (follow && data.u32(kVendor1At) != 0) printVendor(out, data.u32(kVendor1At), "VendorCB1", o);
  printDpsLine(out, data, kStyle, kVendor2);
  if (follow && data.u32(kVendor2At) != 0) printVendor(out, data.u32(kVendor2At), "VendorCB2", o);
  printDpsLine(out, data, kStyle, kMarked);
  printDpsLine(out, data, kStyle, kRecoveryList);
  if (follow && data.u32(kRecoveryListAt) != 0) {
    heading(out, "pRecoveryListCB Begin =");
    Bytes list;
    if (dpsReadWhole(out, o, data.u32(kRecoveryListAt), kRecoveryListCb.size, "pRecoveryListCB", list))
      fmtDps_recoveryList(out, list, o);
    heading(out, "pRecoveryListCB End =");
  }
  printDpsLines(out, data, kStyle, kTail);
}

void fmtDps_archiveVendorCb(Out& out, Bytes block) {
  if (!dpsHolds(out, block, kArchiveVendorCb)) return;
  printDpsLines(out, block, kStyle, kVendorLines);
}

// The list pointers in this block are printed as values and not followed, which is why the options
// go unused.
void fmtDps_recoveryList(Out& out, Bytes block, const DpsFormatOptions&) {
  if (!dpsHolds(out, block, kRecoveryListCb)) return;
  printDpsLines(out, block, kStyle, kRecoveryLines);
}

}  // namespace qx5

/*
 * Prints one large control block as labelled text, driven by a constant table that gives the
 * offset, label and value form of each line. fmtDps_SQLP_DBCB checks the block and walks the table
 * in order, so table order is output order. Ordinary entries go to printDpsLine, some with a small
 * write function of their own for values that need converting. Entries tagged with variantMarker
 * go to printVariant, which has the format options and decides whether a pointer is shown,
 * followed or left out. Followed blocks are read by address, then printed here or handed to their
 * own formatter, and a failed read ends only the part it belongs to.
 */
#include "sqlp_dbcb.h"

#include <cstring>

#include "dps_lines2.h"
#include "dps_walk.h"
#include "platform/engine.h"
#include "sqlp_alrcb.h"
#include "sqlp_append.h"
#include "sqlp_lfcb.h"
#include "sqlp_lfh.h"
#include "sqlp_lock.h"
#include "sqlp_logmgr.h"
#include "sqlp_page.h"
#include "sqlp_prcb.h"

namespace qx5 {

namespace {

// Labels are right-aligned in 33 columns. The lines printed by hand below repeat this width as
// %33s, so a change here must be made there too; nested detail lines mostly use 38.
constexpr DpsStyle kStyle{33};
constexpr const char* kDashes = "--------------------------";
// Both the step between pages and the size of each read in printPages.
constexpr uint32_t kPage = 4096;

// Opens and closes a nested section. The width is a parameter so that a section inside another one
// can be indented further, as the exclusive read buffers do with 38.
void heading(Out& out, const char* label, int width = 33) { out.printf("\n %*s %s", width, label, kDashes); }

// ---- lines of the dump path that are not plain values -------------------

// "%p" of the field's own address.
void writeAddressOf(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  // Only the offset is used; the bytes of the field are not interpreted. This suits fields whose
  // content has no one-line form.
  writeDpsLabel(out, style, l.label);
  out.printf(" %p", data.addr(l.off));
}
constexpr DpsLine addressOf(uint32_t off, const char* l) { return dps::custom(off, l, writeAddressOf); }

// Prints the label and a blank but no value, so the offset in its table entry has no effect.
void writeLabelOnly(Out& out, const Bytes&, DpsStyle style, const DpsLine& l) {
  writeDpsLabel(out, style, l.label);
  out.put(' ');
}

// The four bytes at the offset are turned into text by the engine routine, which is given the
// buffer size as its limit. The address printed is that of the field, not something read from it.
void writeSharedLatch(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  char text[880];
  engine::slatchCas32ToString(data.sub(l.off, 4), text, sizeof text);
  writeDpsLabel(out, style, l.label);
  out.printf(" (Address %p) %s", data.addr(l.off), static_cast<const char*>(text));
}
// Same scheme as writeSharedLatch, but the object is eight bytes wide and its text is shorter,
// hence the smaller buffer.
void writeThreshold(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  char text[96];
  engine::waitPostThresholdToString(data.sub(l.off, 8), text, sizeof text);
  writeDpsLabel(out, style, l.label);
  out.printf(" (Address %p) %s", data.addr(l.off), static_cast<const char*>(text));
}

// An LSO and the LSN it maps to, with the base LSN of the append block.
void writeLso(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  // aux carries the fetched flag set by lso(): 1 reads through the engine's fetch, 0 takes the
  // eight bytes directly.
  const uint64_t lso = l.aux ? engine::ossWin32Fetch64Internal(data.sub(l.off, 8)) : data.u64(l.off);
  // The base LSN belongs to the append block embedded in this same control block, so data must be
  // the whole block and not a slice. The six bytes start 2 into the append block, which skips its
  // first two.
  const uint64_t base = lsnValue(data.sub(dbcb::kAppendCb + 2, 6));
  uint8_t lsn[6];
  storeLsn(lsoToLsn(base, lso), lsn);
  writeDpsLabel(out, style, l.label);
  // The two literal zeros widen the 6-byte LSN to the 16 hex digits of an 8-byte one. An LSN value
  // of 0x12345AB is stored as 00 00 01 23 45 AB and prints as 00000000012345AB.
  out.printf(" %I64u maps to LSN: %2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X", lso, 0, 0, lsn[0], lsn[1], lsn[2], lsn[3],
             lsn[4], lsn[5]);
}
// fetched: read as one value through the engine's 64-bit fetch.
constexpr DpsLine lso(uint32_t off, const char* l, bool fetched = false) {
  return dps::custom(off, l, writeLso, fetched ? 1 : 0);
}

// Cuts the ISO text to 19 characters, the length of a date and time down to the second, which
// drops any fraction. The result and its terminator need 20 bytes; both callers pass 24.
void timeText(uint32_t v, char* buf, size_t size) {
  char iso[64];
  engine::sqlzLongTimeToISO(v, iso, sizeof iso);
  snfmt(buf, size, "%.19s", static_cast<const char*>(iso));
}
void writeVts(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  // Fetched once, so that both printed halves and the time text come from the same value. The low
  // half is the time and is printed first: 0x0000000200000001 gives (1, 2) and the time for 1.
  const uint64_t v = engine::ossWin32Fetch64Internal(data.sub(l.off, 8));
  char t[24];
  timeText(static_cast<uint32_t>(v), t, sizeof t);
  writeDpsLabel(out, style, l.label);
  out.printf(" (%u, %u) %s", static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32), static_cast<const char*>(t));
}
// Here the value is a single 32-bit time with no second half, so it is read directly instead of
// through the 64-bit fetch.
void writeRts(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  char t[24];
  timeText(data.u32(l.off), t, sizeof t);
  writeDpsLabel(out, style, l.label);
  out.printf(" %u %s", data.u32(l.off), static_cast<const char*>(t));
}
// Prints the low half first, as writeVts does, but adds no time text.
void writeHalves(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  const uint64_t v = engine::ossWin32Fetch64Internal(data.sub(l.off, 8));
  writeDpsLabel(out, style, l.label);
  out.printf(" (%u, %u)", static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32));
}
// Two zero bytes, then the low 48 bits most significant first.
void writeMinTid(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  // The mask clears the top 16 bits, so the 16-digit format always begins with four zeros:
  // 0x123456789ABCDEF0 prints as 000056789ABCDEF0.
  const uint64_t v = engine::ossWin32Fetch64Internal(data.sub(l.off, 8)) & 0xFFFFFFFFFFFFull;
  writeDpsLabel(out, style, l.label);
  out.printf(" %016I64X", v);
}
// The engine converts the tick count into whole seconds and a nanosecond part, using a
// default-constructed conversion factor. Both results start at 0 and are printed as signed
// numbers.
void writeTicks(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  uint32_t s = 0, ns = 0;
  engine::convertTicksToTime(data.u64(l.off), engine::OSSTickConversionFactor{}, &s, &ns);
  writeDpsLabel(out, style, l.label);
  out.printf(" %ds %dns", static_cast<int32_t>(s), static_cast<int32_t>(ns));
}
// Nine consecutive 32-bit words on one line. For the entry at 0x7F40 the last word is at 0x7F60,
// so the read ends at 0x7F64, before the next printed field at 0x7F68.
void writeNineWords(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  writeDpsLabel(out, style, l.label);
  for (uint32_t i = 0; i < 9; ++i) out.printf(" %u", data.u32(l.off + 4 * i));
}
// Prints all 64 bits, unlike writeMinTid, which keeps only the low 48.
void writeTid(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  writeDpsLabel(out, style, l.label);
  out.printf(" %016I64X", engine::ossWin32Fetch64Internal(data.sub(l.off, 8)));
}

// The eight orphaned log entries, whatever the count says.
constexpr uint32_t kOrphanCountAt = 0x7D28;
void writeOrphans(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  out.printf("\n %*s %s", style.width, "orphanedLogArray Begin =", kDashes);
  // The count lies directly behind the array: eight entries of 8 bytes from 0x7CE8 end at 0x7D28.
  // It only chooses between the empty message and the full listing and is not a loop limit, so a
  // corrupt count cannot lead the loop out of the array.
  const uint32_t count = data.u32(kOrphanCountAt);
  if (count == 0) {
    out.printf("\n %38s", "Orphan log array is empty");
  } else {
    out.printf("\n %38s %u", "orphanedLogCount =", count);
    for (uint32_t i = 0; i < 8; ++i) {
      // An entry is two 32-bit words, the extent number first and the path word second. The path
      // word is printed in hex.
      out.printf("\n %38s %u", "orphanExtent =", data.u32(l.off + 8 * i));
      out.printf("\n %38s %x", "orphanPath =", data.u32(l.off + 8 * i + 4));
    }
  }
  out.printf("\n %*s %s", style.width, "orphanedLogArray End =", kDashes);
}

// Codes with the high bit set need the cast because the names are keyed by signed 32-bit values.
// The table line reads the field as I32 to match; a code not listed prints through the "Unknown
// state" text.
constexpr CodeName kLogStateNames[] = {
    {0, "SQLP_OK"},
    {static_cast<int32_t>(0x8610000Du), "SQLP_BADLOG"},
    {static_cast<int32_t>(0x80100075u), "SQLP_RECOVERY"},
};
// The marker ends in a blank, as the engine prints it.
constexpr NameTable kLogStates{kLogStateNames, "Unknown state: %d "};
constexpr CodeName kTranStateNames[] = {{100, "SQLP_TNORMAL"}, {200, "SQLP_TRECOVERY"}};
constexpr NameTable kTranStates{kTranStateNames, "Unknown transtate: %u"};

// ---- the variant lines ---------------------------------------------------
// A line whose text depends on the options: printed by printVariant.
enum Variant : uint32_t {
  // The values travel in the aux field of a table line and are cast back in printVariant. That
  // switch has no default case, so a new enumerator without a case there prints nothing at all.
  kDbPath = 1, kLfcbSection, kHeaders, kRawExt, kLogMgr, kRename, kRetrieve, kOldPath, kNodeSync, kBufferArray,
  kAppend, kChunks, kShareRead, kExRead, kReadInto, kLastRead, kJob, kLfr, kPrcb, kFcbs, kFcbw0, kFcbw1, kCalArray,
  kLockPtr, kTsList, kRemovedTsList, kFilteredTs,
};
// Does nothing when called; its address is the tag by which fmtDps_SQLP_DBCB recognises a variant
// line. The tag is needed because the write functions of custom lines do not receive the format
// options. A variant line passed to printDpsLine would therefore lose its text.
void variantMarker(Out&, const Bytes&, DpsStyle, const DpsLine&) {}
constexpr DpsLine variant(Variant v, uint32_t off, const char* l) { return dps::custom(off, l, variantMarker, v); }

// The order here is the order of the output and does not follow the offsets: logFull at 0x7690
// stands between fields at 0x7F24 and 0x7F30. Many pointers take two entries, one that prints the
// address and a variant with an empty label and the same offset that prints what it points to.
// Moving one without the other separates an address from its contents.
constexpr DpsLine kDbcb[] = {
    dps::text(0x7B34, "Database Name =", 18),
    dps::udec(0x7B46, "Database Handle =", Read::U16),
    dps::text(0x7800, "Log File Path =", 256, "Not defined"),
    dps::text(0x7900, "Log File Path2 =", 256, "Not defined"),
    dps::text(0x7A00, "Overflow Log File Path =", 256, "Not defined"),
    variant(kDbPath, 0x7B58, "Database Path Address ="),
    dps::ptr(0x7B60, "Shared Heap Handle ="),
    variant(kLfcbSection, dbcb::kLfcb, "Log File Header CB"),
    variant(kHeaders, 0, ""),
    dps::custom(0, "fhMirror =", writeLabelOnly),
    dps::dec(0x7B80, "Async Error Code ="),
    dps::dec(0x7B84, "Async Read Error Code ="),
    dps::ptr(dbcb::kBsuDbcb, "BSU dbcb Address ="),
    addressOf(0x7500, "Address of sqlp_dbcb_sem ="),
    addressOf(0x7580, "Address of IOTaskSem ="),
    addressOf(0x7600, "Address of wTaskSem ="),
    dps::waitPost(0x7C10, "gasn_wakeup ="),
    dps::custom(0x7720, "transsem =", writeSharedLatch),
    dps::spinLatch(0x7C58, "headLsnSem ="),
    dps::dec(0x7C9C, "logNumInQueue ="),
    dps::named(0x7CB0, "Log State =", kLogStates, Read::I32),
    dps::hex8(dbcb::kFlag1, "Flag1 ="),
    dps::hex8(0x7CB8, "Flag2 ="),
    dps::byteHex(0x7CC0, "fhRawDev =", 12),
    dps::byteHex(0x7CCC, "fhRawDev2 =", 12),
    dps::ptr(0x7CD8, "rawExtInfo ="),
    dps::udec(0x7CDC, "numExtOnRawDev ="),
    variant(kRawExt, 0x7CD8, ""),
    dps::udec(0x7CE0, "newLogFileSize ="),
    dps::trueFalse(0x7FA4, "updateMinCommit ="),
    dps::custom(0x7CE8, "orphanedLogArray", writeOrphans),
    dps::waitPost(0x7D2C, "gwlp_wakeup ="),
    dps::waitPost(0x7D3C, "gwlp_complete ="),
    dps::waitPost(0x7D4C, "logmgrWakeup ="),
    dps::waitPost(0x7D5C, "logmgrComplete ="),
    dps::dec(0x7D6C, "logmgrErrorCode ="),
    variant(kLogMgr, 0x7D70, ""),
    dps::dec(0x7D74, "userexitPid ="),
    dps::udec(0x7D7C, "renameCount ="),
    dps::ptr(0x7D78, "renameArray ="),
    variant(kRename, 0x7D78, ""),
    dps::udec(0x7D84, "retrieveCount ="),
    dps::dec(0x7D88, "indexForRetrieve ="),
    dps::ptr(0x7D80, "retrieveArray ="),
    variant(kRetrieve, 0x7D80, ""),
    dps::udec(0x7D8C, "curWriteExtNum ="),
    dps::udec(0x7D90, "truncatedExtentNum ="),
    dps::udec(0x7D94, "archiveLogFromOldPath ="),
    variant(kOldPath, 0x7D98, "oldLogFilePath ="),
    dps::trueFalse(0x7DA0, "oldPathIsRawDev ="),
    dps::trueFalse(0x7DAC, "sendSubNextLsn ="),
    dps::udec(0x7DB0, "numNodesForSync ="),
    dps::ptr(0x7DB4, "nodeSyncList ="),
    variant(kNodeSync, 0x7DB4, ""),
    dps::trueFalse(0x7DA4, "oldPathIsDualLog ="),
    dps::udec(dbcb::kLogBufSz, "logBufSz ="),
    dps::udec(0x7DD0, "bytesInLogBuf ="),
    variant(kBufferArray, dbcb::kBufferArray, "Address of Buffer Array ="),
    variant(kAppend, dbcb::kAppendCb, ""),
    dps::custom(0x7480, "VTSatomic =", writeVts),
    dps::custom(0x7488, "RTSatomic =", writeRts),
    dps::ptr(0x7DD8, "pLogbufChunk ="),
    variant(kChunks, 0x7DD8, ""),
    dps::udec(0x7DDC, "pagesPerChunk ="),
    dps::udec(0x7DE0, "numChunks ="),
    dps::udec(0x7DE4, "curChunk ="),
    dps::udec(0x7DE8, "nextReadChunk ="),
    dps::udec(0x7DEC, "numPagesForReadLog ="),
    dps::udec(0x7DF0, "shareLogReadBufSz ="),
    variant(kShareRead, 0x7DF4, "Read Buffer Address ="),
    dps::udec(0x7DF8, "numExLogReadBuf ="),
    dps::ptr(0x7DFC, "pExLogReadBuf ="),
    variant(kExRead, 0x7DFC, ""),
    dps::spinLatch(0x7E00, "ReadBufSem ="),
    dps::spinLatch(0x7E04, "resReadBufSem ="),
    dps::lsn8(0x7E08, "readReqLsn ="),
    dps::udec(0x7E10, "ReadBlocks ="),
    variant(kReadInto, 0x7E14, "ReadInto Address ="),
    dps::udec(0x7E18, "BlocksRead ="),
    variant(kLastRead, 0x7E1C, "Last Read Block Address ="),
    dps::custom(0x7E20, "writeComplete =", writeThreshold),
    lso(0x7E38, "writeToLso =", true),
    dps::udec64(0x7E40, "currentIOLso ="),
    dps::lsn8(0x7E48, "LastFullRecLsn ="),
    dps::spinLatch(0x7E50, "LastDiskLsnSem ="),
    dps::udec(0x7E54, "dbRfwdEid ="),
    dps::lsn8(0x7E58, "rfwd_ReadLsn ="),
    dps::hexLower(0x7E60, "recoveryLastPHFlags ="),
    dps::lsn8(0x7E68, "recoveryLastPageLsn ="),
    lso(0x7E70, "lastAbortLso =", true),
    dps::trueFalse(0x7E78, "updateMinBuffLsn ="),
    dps::udec64(0x7E80, "numLogPagesWritten ="),
    dps::udec64(0x7E88, "numLogPagesRead ="),
    dps::custom(0x7EB0, "totLoggwWaitTime =", writeTicks),
    dps::custom(0x7EB8, "totLoggwSetupTime =", writeTicks),
    dps::custom(0x7EC0, "totLogWriteTime =", writeTicks),
    dps::custom(0x7EC8, "totLogReadTime =", writeTicks),
    dps::udec64(0x7ED0, "numLogWrite ="),
    dps::udec64(0x7ED8, "numLogRead ="),
    dps::udec64(0x7EE0, "numPartialPage ="),
    dps::udec64(0x7EE8, "numBufFull ="),
    dps::udec(0x7EF8, "numLogRecRead ="),
    dps::udec(0x7EFC, "numReadSpanPages ="),
    dps::udec(0x7F00, "numReadFromWriteBuf ="),
    dps::udec(0x7EF0, "numReadBufHit ="),  // the low 32 bits of the counter
    dps::udec(0x7F04, "numNoExReadBuf ="),
    dps::udec(0x7F08, "numReadLogIntoShareBuf ="),
    dps::udec(0x7F0C, "numSoftCheck ="),
    variant(kJob, 0x7F10, ""),
    dps::udec(0x7F14, "writeMirFile ="),
    dps::trueFalse(0x7F18, "reqWaiting ="),
    dps::trueFalse(0x7F1C, "req2Waiting ="),
    dps::trueFalse(0x7F24, "loggerIdle ="),
    dps::trueFalse(0x7690, "logFull ="),
    dps::trueFalse(0x7F30, "moreConfig ="),
    dps::udec(0x7F34, "baflshInd ="),
    dps::hex8(0x7F38, "loggerDebugFlags ="),
    dps::udec(0x7F3C, "debugDummy1 ="),
    dps::custom(0x7F40, "debugDummy2 =", writeNineWords),
    dps::lsn8(0x7F68, "debugLsn ="),
    variant(kLfr, 0x7F70, ""),
    dps::lsn8(0x7F78, "origLowTranLsn ="),
    dps::lsn8(0x7F80, "origMinBuffLsn ="),
    dps::udec(0x7F88, "rfwdLogChainId ="),
    dps::udec(0x7F90, "badExtIgnoredByRfw ="),
    dps::ptr(0x7F94, "prcb ="),
    variant(kPrcb, 0x7F94, ""),
    dps::udec(0x7F98, "numIndTran ="),
    dps::ptr(0x7F9C, "pIndTranInfo Address ="),
    dps::udec(0x7FA0, "newLogsecond ="),
    dps::udec(0x7FA8, "newMinCommit ="),
    dps::udec(0x7FAC, "minCommit ="),
    dps::udec(0x7FB0, "commitCnt ="),
    dps::udec(0x7FB4, "applsCnt ="),
    dps::udec(0x7FB8, "logreduid ="),
    dps::udec(0x7FBC, "logweduid ="),
    dps::udec(0x7FC0, "logmgreduid ="),
    dps::udec(0x7FC4, "Tail Index ="),
    dps::udec(0x7FC8, "Tail Page ="),
    dps::udec(0x7FCC, "One File Size ="),
    dps::udec(0x7FD0, "Last Partial ="),
    dps::dec(0x7FD4, "Last UE Return Code ="),
    dps::udec(0x7FE4, "wExtNum ="),
    dps::udec(0x7FE8, "logAtBkpExtNum ="),
    dps::trueFalse(0x7FF4, "SoftCheckpoint Requested ="),
    dps::trueFalse(0x7FF8, "reclaim ="),
    variant(kFcbs, dbcb::kFcbs, "FCBs ="),
    variant(kFcbw0, 0x7FEC, "FCBw[0] ="),
    variant(kFcbw1, 0x7FF0, "FCBw[1] ="),
    dps::udec(0x8404, "maxCachedActiveLog ="),
    dps::udec(0x8408, "numCachedActiveLog ="),
    dps::udec(0x840C, "mruCAL ="),
    dps::udec(0x8410, "lruCAL ="),
    dps::udec(0x8414, "freeCAL ="),
    dps::udec(0x8418, "ialWarnHE ="),
    variant(kCalArray, 0x841C, "calArray Address ="),
    addressOf(0x8420, "address of calArrayDefault ="),
    dps::ptr(0x8480, "calArrayAlloc ="),
    dps::udec(0x8484, "Term Sync Type ="),
    dps::udec(0x848C, "Rollforward Stop Time ="),
    dps::dec(0x8490, "Rollforward Stop Time Status ="),
    dps::udec(0x8494, "Next Extent to Format ="),
    dps::udec(0x849C, "truncateRequest ="),
    dps::ptr(0x84A0, "Lock Ptr Address ="),
    variant(kLockPtr, 0x84A0, ""),
    dps::custom(0x7700, "TIDatomic =", writeTid),
    dps::ptr(dbcb::kTranMinTid, "pTranMinTid ="),
    dps::ptr(dbcb::kTranMaxTid, "pTranMaxTid ="),
    dps::ptr(0x98A4, "pTranMinLsn ="),
    dps::ptr(0x98A8, "pTranMaxLsn ="),
    dps::ptr(0x7710, "pFreeTranList ="),
    dps::ptr(0x7714, "pTspRfwMinTid ="),
    dps::ptr(0x7718, "pTspRfwMaxTid ="),
    dps::ptr(0x771C, "pDLTranList ="),
    dps::ptr(0x98AC, "pTranHDRSMinTid ="),
    dps::ptr(0x98B0, "pTranHDRSMaxTid ="),
    dps::udec(0x98B4, "Minimum LSN ="),
    dps::udec(0x98B8, "Maximum LSN ="),
    dps::udec(dbcb::kUsableTranEntries, "Number of usable tran entries ="),
    dps::named(0x98C0, "transtate =", kTranStates, Read::U32),
    lso(0x98C8, "lowtranlso ="),
    dps::udec(0x98D0, "updateLowtranTrigger ="),
    dps::ptr(0x98D4, "tablespacelist ="),
    variant(kTsList, 0x98D4, ""),
    dps::ptr(0x98D8, "removed tablespacelist ="),
    variant(kRemovedTsList, 0x98D8, ""),
    dps::ptr(0xC8E0, "filteredTablespaceList ="),
    variant(kFilteredTs, 0xC8E0, ""),
    dps::udec(0xC8EC, "Res TID for TableSpace ="),
    dps::udec(0xC8F8, "Get MinBuffLsn Rc ="),
    dps::spinLatch(0x7694, "free_space_sem ="),
    dps::spinLatch(0xC92C, "ICushionSem ="),
    dps::spinLatch(0xC934, "add_logspace_sem ="),
    dps::udec(0xC930, "addingLogSpace ="),
    dps::udec64(0x7680, "TotalLogSpace ="),
    dps::udec64(0x7688, "LogBytesInUse ="),
    dps::udec64(0xC938, "SpecialReserve ="),
    dps::udec(0xC940, "ReserveCacheSize ="),
    dps::lsn8(0xC948, "maxLSN4SR ="),
    dps::custom(0xC950, "vtsInBkupLogRecord =", writeHalves),
    dps::custom(0x7780, "minTidval =", writeMinTid),
    dps::udec(0xC958, "LogReserveCushion ="),
    dps::udec(0xC95C, "resForNotEOL ="),
    dps::udec64(0xC960, "ICushionTotal ="),
    dps::udec64(0xC968, "ICushionInUse ="),
    addressOf(0xC970, "Address of dlWakeupWaitPost ="),
    addressOf(0xC980, "Address of gdlWakeupWaitPost ="),
    dps::spinLatch(0xC99C, "sdw_latch ="),
    dps::spinLatch(0xC9B0, "dlasync_latch ="),
    dps::udec(0xC9B4, "dlasync_status ="),
    dps::ptr(0xC9B8, "dlnk_connections ="),
    dps::trueWhenSet(0xC9BC, "hadrStarted =", Read::U8),
    dps::ptr(0xC9C0, "bGlob ="),
    dps::lsn8(0xC9C8, "lastLowTranLsn ="),
    lso(0xC9D0, "lastScanLso ="),
    dps::udec(0xC9D8, "lastScanExtNum ="),
    lso(0xC9E0, "deferedNewLowtranLso ="),
    lso(0xC9E8, "deferedFlushLso ="),
    dps::lsn8(0xC9F0, "deferedLowTranLsnDbRedo ="),
    dps::trueWhenSet(0xC9F8, "blkDskFullPostSet =", Read::U8),
    dps::waitPost(0xC9FC, "blkDskFullWakeup ="),
};

// ---- followed blocks -------------------------------------------------------

void writeEngineText(Out& out, const DpsFormatOptions& o, const char* label, uint32_t address) {
  // Reads a fixed 4096 bytes at the address, since the length of the string is not known
  // beforehand, and prints at most 4095 of them as text.
  const Bytes b = dpsEngineBytes(o, address, 4096);
  out.printf("\n %33s ", label);
  out.write(b.text(0, 4095));
}

// Prints consecutive pages, page i at address + 4096 * i, so the third one starts 8192 bytes in.
// The count comes from dumped memory and may be garbage, so it is bounded first. The first page
// that cannot be read ends the run without the notice about a cut count.
void printPages(Out& out, const DpsFormatOptions& o, uint32_t address, uint32_t pages, const char* what) {
  const uint32_t n = dpsBoundedCount(pages);
  for (uint32_t i = 0; i < n; ++i) {
    Bytes p;
    if (!dpsReadWhole(out, o, address + kPage * i, kPage, what, p)) return;
    fmtDps_SQLP_LFPB(out, p, 1);
  }
  dpsCountCutNotice(out, pages, what);
}

// Gives the rename entry formatter the exact signature that the print parameter of printEntryArray
// requires.
void renameEntry(Out& out, Bytes b) { fmtDps_renameArrayEntry(out, b); }

void printEntryArray(Out& out, const DpsFormatOptions& o, uint32_t address, const char* begin, const char* end,
                     const char* label, uint32_t count, const Layout& entry, void (*print)(Out&, Bytes)) {
  heading(out, begin);
  Bytes all;
  // The whole array is fetched in one read, so either all entries are printed or none. Both
  // headings appear in either case, which keeps begin and end paired. The size is a 32-bit
  // product; the callers pass fixed entry counts, not counts taken from the dump.
  if (dpsReadWhole(out, o, address, count * entry.size, label, all)) {
    for (uint32_t i = 0; i < count; ++i) {
      out.printf("\n %20s [%u]", label, i);
      // The braces widen the entry size to 64 bits before the multiplication, so the offset is
      // computed without 32-bit wrap.
      print(out, all.sub(uint64_t{entry.size} * i, entry.size));
    }
  }
  heading(out, end);
}

// Walks a linked list whose nodes use 14 bytes: the next address at 0, the tablespace id at 4 and
// a 6-byte LSN at 8. Each step reads the link from the node that chain.next has just filled, so n
// must not be reused for anything else inside the loop.
void printTsList(Out& out, const DpsFormatOptions& o, uint32_t head) {
  DpsChain chain(o, "SQLP_TSLIST", 14);
  Bytes n;
  for (uint32_t at = head; chain.next(out, at, n); at = n.u32(0)) {
    const Bytes l = n.sub(8, 6);
    out.printf("\n %38s tspid %d beginLsn%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X", "SQLP_TSLIST:", n.i32(4), l.u8(0), l.u8(1),
               l.u8(2), l.u8(3), l.u8(4), l.u8(5));
  }
}

// Unlike the SQLP_TSLIST nodes, these keep the link in their last word, at 0x20, hold the
// tablespace id in 16 unsigned bits and carry an 8-byte LSN. The node size of 0x24 is just enough
// to include the link.
void printFilteredTs(Out& out, const DpsFormatOptions& o, uint32_t head) {
  DpsChain chain(o, "SQLP_FILTEREDTS", 0x24);
  Bytes n;
  for (uint32_t at = head; chain.next(out, at, n); at = n.u32(0x20)) {
    out.printf("\n %38s tspid %d ", "SQLP_FILTEREDTS:", static_cast<int32_t>(n.u16(0)));
    out.printf("\n %38s %u", "Flags", n.u32(4));
    out.printf("\n %38s ", "beginLsn");
    char hex[20];
    dpsHexUpper(n.sub(8, 8), 8, hex, sizeof hex);
    out.write(hex);
    out.printf("\n %38s %d", "BackupEndEid", n.i32(0x10));
    // Pid is printed before Cid although it is stored behind it, at 0x1C against 0x18.
    out.printf("\n %38s : Ext %d Pid %d Cid %d", "LogsAtBkup", n.i32(0x14), n.i32(0x1C), n.i32(0x18));
  }
}

// Each case ends the line's output, so return and break differ only in what follows inside that
// case: a return from a read loop skips the cut notice.
void printVariant(Out& out, const Bytes& d, const DpsFormatOptions& o, const DpsLine& l) {
  const bool follow = o.followPointers != 0;
  const bool brief = o.brief != 0;
  // Read for every variant, although not every offset holds a pointer. The header line has offset
  // 0 and the embedded blocks have their own, and their cases ignore this value.
  const uint32_t address = d.u32(l.off);
  switch (static_cast<Variant>(l.aux)) {
    case kDbPath:
      if (follow)
        writeEngineText(out, o, "Database Path =", address);
      else
        printDpsLine(out, d, kStyle, dps::ptr(l.off, l.label));
      break;
    case kLfcbSection:
      heading(out, "Log File Header CB Begin =");
      fmtDps_SQLP_LFCB(out, d.sub(dbcb::kLfcb, kSQLP_LFCB.size));
      heading(out, "Log File Header CB End =");
      break;
    case kHeaders:
      // When pointers are followed, the headers are only announced here. Otherwise the copies
      // embedded in this block are printed: the actual header, the temporary one and the mirror
      // header.
      if (follow) {
        out.printf("\n %33s %s", "Log File Header Control File =", "Will follow");
        out.printf("\n %33s %s", "Mirror File Header Control File =", "Will follow");
        break;
      }
      heading(out, "Actual Log File Header Begin =");
      fmtDps_SQLP_LFH(out, d.sub(dbcb::kLfh, kSQLP_LFH.size), 1);
      heading(out, "Actual Log File Header End =");
      heading(out, "Temp Log File Header Begin =");
      fmtDps_SQLP_LFH(out, d.sub(dbcb::kTempLfh, kSQLP_LFH.size), 0);
      heading(out, "Temp Log File Header End =");
      heading(out, "Mirror File Header Begin =");
      fmtDps_SQLP_MFH(out, d.sub(dbcb::kMfh, kSQLP_MFH.size));
      heading(out, "Mirror File Header End =");
      break;
    case kRawExt: {
      const uint32_t count = d.u32(0x7CDC);
      // The count is the separate field at 0x7CDC. Nothing is printed when either the count or the
      // pointer is zero. Entries are 8 bytes apart and only their first word is shown.
      if (!follow || count == 0 || address == 0) break;
      const uint32_t n = dpsBoundedCount(count);
      for (uint32_t i = 0; i < n; ++i) {
        Bytes e;
        if (!dpsReadWhole(out, o, address + 8 * i, 8, "rawExtInfo", e)) return;
        out.printf("\n %38s[%u] : rawExtFlags %u", "rawExtInfo", i, e.u32(0));
      }
      dpsCountCutNotice(out, count, "rawExtInfo");
      break;
    }
    case kLogMgr:
      if (!follow || address == 0) break;
      heading(out, "Log Mgr CB Begin =");
      {
        Bytes b;
        // A failed read leaves the section empty, but the end heading below is still printed.
        if (dpsReadWhole(out, o, address, kSQLPG_LOGMGR_CB.size, "Log Mgr CB", b)) fmtDps_SQLPG_LOGMGR_CB(out, b, o);
      }
      heading(out, "Log Mgr CB End =");
      break;
    case kRename:
      // The number of entries is the fixed array size. The renameCount value printed earlier has
      // no influence on how many are listed, and the retrieve array below works the same way.
      if (follow && address != 0)
        printEntryArray(out, o, address, "RenameArray Begin =", "RenameArray End =", "renameArray Entry",
                        kRenameArrayEntries, kRenameArrayEntry, renameEntry);
      break;
    case kRetrieve:
      if (follow && address != 0)
        printEntryArray(out, o, address, "RetrieveArray Begin =", "RetrieveArray End =", "retrieveArray Entry",
                        kRetrieveArrayEntries, kRetrieveArrayEntry, fmtDps_retrieveArrayEntry);
      break;
    case kOldPath:
      // Three outcomes: the text itself when following, otherwise <NULL> for a zero pointer or the
      // plain address.
      if (follow)
        writeEngineText(out, o, l.label, address);
      else if (address == 0)
        out.printf("\n %33s <NULL>", l.label);
      else
        out.printf("\n %33s %p", l.label, address);
      break;
    case kNodeSync: {
      if (!follow || address == 0) break;
      heading(out, "nodeSyncList Begin =");
      Bytes list;
      // The list is read in one piece of 8000 bytes: 1000 slots of 8 bytes, with the slot index
      // serving as the node number.
      if (dpsReadWhole(out, o, address, 8 * 1000, "nodeSyncList", list)) {
        for (uint32_t i = 0; i < 1000; ++i) {
          const Bytes e = list.sub(8 * i, 8);
          // An all-zero slot is skipped, so only nodes with an LSN appear. A value in the slot at
          // byte 24 is listed as node 3.
          if (e.u64(0) == 0) continue;
          out.printf("\n %45s %i %s %2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X", "node =", static_cast<int32_t>(i), "lsn =",
                     e.u8(0), e.u8(1), e.u8(2), e.u8(3), e.u8(4), e.u8(5), e.u8(6), e.u8(7));
        }
      }
      heading(out, "nodeSyncList End =");
      break;
    }
    case kBufferArray:
      if (follow)
        out.printf("\n %33s %s", "Log Write Buffers =", "Will follow");
      else
        printDpsLine(out, d, kStyle, dps::ptr(l.off, l.label));
      break;
    case kAppend:
      // The options are passed on because the append block has pointers of its own, such as the
      // one to the tracking array. This runs even when pointers are not followed, as the block
      // itself is embedded here.
      fmtDps_lrecAppendCb(out, d.sub(dbcb::kAppendCb, kLrecAppendCb.size), o);
      break;
    case kChunks: {
      if (brief || !follow) break;
      heading(out, "Logbuf Chunks Begin =");
      // The loop is limited by logBufSz, not by the numChunks field printed further down. Each
      // element is 128 bytes apart and only the 8-byte LSN at offset 8 is shown.
      const uint32_t count = d.u32(dbcb::kLogBufSz);
      const uint32_t n = dpsBoundedCount(count);
      for (uint32_t i = 0; i < n; ++i) {
        Bytes c;
        // This break leaves only the loop, so the end heading is still printed after a failed
        // read.
        if (!dpsReadWhole(out, o, address + 128 * i, 128, "Logbuf Chunks", c)) break;
        out.printf("\n %38s[%04u] = ", "fullRecLsn", i);
        char hex[20];
        dpsHexUpper(c.sub(8, 8), 8, hex, sizeof hex);
        out.write(hex);
        // The notice is issued on the last pass, so it appears only after all bounded entries were
        // read. With a count of zero the loop does not run and no notice is printed.
        if (i + 1 == n) dpsCountCutNotice(out, count, "Logbuf Chunks");
      }
      heading(out, "Logbuf Chunks End =");
      break;
    }
    case kShareRead:
      if (!follow) {
        printDpsLine(out, d, kStyle, dps::ptr(l.off, l.label));
        break;
      }
      heading(out, "Share Read Buffer Begin =");
      // The number of pages is the shareLogReadBufSz field at 0x7DF0; printPages bounds it.
      printPages(out, o, address, d.u32(0x7DF0), "Share Read Buffer");
      heading(out, "Share Read Buffer End =");
      break;
    case kExRead: {
      if (!follow || address == 0) break;
      const uint32_t count = d.u32(0x7DF8);
      const uint32_t n = dpsBoundedCount(count);
      for (uint32_t i = 0; i < n; ++i) {
        Bytes e;
        if (!dpsReadWhole(out, o, address + 12 * i, 12, "buffer", e)) return;
        // The 12-byte descriptor holds the buffer size in pages, the in-use flag and the buffer
        // address, in that order.
        out.printf("\n %38s[%04u]: exReadBufSz %u exReadBufInUse %s exReadBuf %p", "buffer", i, e.u32(0),
                   e.u32(4) != 0 ? "True" : "False", e.u32(8));
        // Pages are printed only for a buffer that has a size and is in use. For others the
        // descriptor line is all that appears.
        if (e.u32(0) != 0 && e.u32(4) != 0) {
          heading(out, "Read Buffer Begin =", 38);
          printPages(out, o, e.u32(8), e.u32(0), "Read Buffer");
          heading(out, "Read Buffer End =", 38);
        }
      }
      dpsCountCutNotice(out, count, "buffer");
      break;
    }
    case kReadInto:
    case kLastRead: {
      if (!follow) {
        printDpsLine(out, d, kStyle, dps::ptr(l.off, l.label));
        break;
      }
      // Both pointers lead to a single page and share this code; aux tells which labels to use.
      const bool into = l.aux == kReadInto;
      out.printf("\n %33s (%p) %s", into ? "ReadInto Begin =" : "Last Read Block Begin =", address, kDashes);
      printPages(out, o, address, 1, into ? "ReadInto" : "Last Read Block");
      heading(out, into ? "ReadInto End =" : "Last Read Block End =");
      break;
    }
    case kJob:
      if (!follow || address == 0) break;
      heading(out, "Job Control and Progress Monitor Begin =");
      // The job's address is handed over as it is; no memory is read for it here.
      fmtDps_jobMonitor(out, address);
      heading(out, "Job Control and Progress Monitor End =");
      break;
    case kLfr:
      if (!follow || address == 0) break;
      heading(out, "lfrDbcb Begin =");
      {
        Bytes b;
        // fmtDps_lfrQueueStatus gets only this first block and follows the queue pointer inside it
        // itself, using the same options.
        if (dpsReadWhole(out, o, address, kLfrDbcb.size, "lfrDbcb", b)) fmtDps_lfrQueueStatus(out, b, o);
      }
      heading(out, "lfrDbcb End =");
      break;
    case kPrcb:
      if (!follow || address == 0) break;
      heading(out, "PRCB Begin =");
      {
        Bytes b;
        if (dpsReadWhole(out, o, address, kSQLPR_PRCB.size, "PRCB", b)) fmtDps_SQLPR_PRCB(out, b, 1, &o);
      }
      heading(out, "PRCB End =");
      break;
    case kFcbs:
      if (brief) break;
      out.printf("\n %33s", l.label);
      for (uint32_t i = 0; i < dbcb::kFcbCount; ++i) {
        // Starts a new row before every fifth address, the first included, so the label stands
        // alone on its line and the rows below hold five addresses each. The addresses are shown
        // whether or not pointers are followed; only brief output drops them.
        if (i % 5 == 0) {
          out.put('\n');
          out.fill(' ', 22);
        }
        out.printf(" %p", d.u32(l.off + 4 * i));
      }
      break;
    case kFcbw0:
    case kFcbw1:
      if (brief) break;
      // The address is printed in both modes. Following adds the block behind it if the pointer is
      // not zero.
      out.printf("\n\t%27s %p", l.label, address);
      if (follow && address != 0) {
        Bytes b;
        if (dpsReadWhole(out, o, address, kSQLP_LECB.size, l.label, b)) fmtDps_SQLP_LECB(out, b);
      }
      break;
    case kCalArray: {
      if (!follow) {
        printDpsLine(out, d, kStyle, dps::ptr(l.off, l.label));
        break;
      }
      // The count is numCachedActiveLog at 0x8408, not the maximum next to it at 0x8404.
      const uint32_t count = d.u32(0x8408);
      const uint32_t n = dpsBoundedCount(count);
      for (uint32_t i = 0; i < n; ++i) {
        Bytes e;
        if (!dpsReadWhole(out, o, address + 12 * i, 12, "calArray", e)) return;
        // Stands in for the last column when the entry has no pointer, and then prints as
        // 4294967295. Otherwise the column is the word at 0x48 of the block pointed to.
        uint32_t at48 = 0xFFFFFFFFu;
        if (e.u32(8) != 0) {
          Bytes t;
          // If that word cannot be read, the entry is not printed and the listing ends here,
          // without the cut notice.
          if (!dpsReadWhole(out, o, e.u32(8) + 0x48, 4, "calArray", t)) return;
          at48 = t.u32(0);
        }
        out.printf("\n %33s[%u] = (%u, %u, %p, %u)", "calArray", i, e.u32(4), e.u32(0), e.u32(8), at48);
      }
      dpsCountCutNotice(out, count, "calArray");
      break;
    }
    case kLockPtr:
      if (!follow) {
        // The lock pointer was already printed by the table entry before this one, so without
        // following, this line shows a different field, the transaction table address.
        printDpsLine(out, d, kStyle, dps::ptr(dbcb::kTranChunks, "Transaction Table Address ="));
        break;
      }
      heading(out, "Lock Ptr =");
      {
        Bytes b;
        // This read only tests that the control block is accessible; b itself is not used. The
        // formatter instead gets a 65536-byte view from the same address, so it can go beyond the
        // control block proper.
        if (dpsReadWhole(out, o, address, kSQLP_LCB.size, "Lock Ptr", b))
          fmtDps_SQLP_LCB(out, dpsEngineBytes(o, address, 0x10000));
      }
      heading(out, "Lock Ptr =");
      out.printf("\n %33s %s", "Transaction Table Dump =", "Will follow");
      break;
    case kTsList:
    case kRemovedTsList:
      if (follow && address != 0) printTsList(out, o, address);
      break;
    case kFilteredTs:
      if (follow && address != 0) printFilteredTs(out, o, address);
      break;
  }
}

}  // namespace

void fmtDps_SQLP_DBCB(Out& out, Bytes data, const DpsFormatOptions& o) {
  // A block that fails this check gets no table output at all. The offsets in the table assume a
  // complete block.
  if (!dpsHolds(out, data, kSQLP_DBCB)) return;
  for (const DpsLine& l : kDbcb) {
    // The form is tested first, so the function pointer is compared only for custom lines. Other
    // custom lines, such as those built with lso(), go to printDpsLine, which needs no options.
    if (l.form == DpsForm::Custom && l.custom == variantMarker)
      printVariant(out, data, o, l);
    else
      printDpsLine(out, data, kStyle, l);
  }
}

// Works in up to three steps: the status from the block itself, the queue it points to, then the
// list of open files hanging off that queue. Each step needs the one before it, and a failed read
// of the queue ends the output after the status.
void fmtDps_lfrQueueStatus(Out& out, Bytes block, const DpsFormatOptions& o) {
  if (!dpsHolds(out, block, kLfrDbcb)) return;
  out.printf("\n %35s %u", "lfrQueueStatus =", block.u32(0x1C));
  const uint32_t queue = block.u32(0x20);
  // The status is already printed at this point, so it appears even if there is no queue or
  // pointers are not followed.
  if (queue == 0 || o.followPointers == 0) return;
  Bytes q;
  // 0x24 bytes just cover the last word used, the list start at 0x20.
  if (!dpsReadWhole(out, o, queue, 0x24, "lfrQueue", q)) return;
  out.printf("\n %35s %u", "lfrFMCBflags =", q.u32(0));
  // A circular list: it ends when it comes back to its head.
  DpsChain chain(o, "lfrOpenFileTable", kLfrOpenFile.size, q.u32(4));
  Bytes e;
  // The walk starts at the address in the queue's word 0x20 and goes on through word 0x1C of each
  // entry. That link lies in the middle of the entry, between the printed fields.
  for (uint32_t at = q.u32(0x20); chain.next(out, at, e); at = e.u32(0x1C))
    out.printf("\n %35s lfrExtNum %u lfrExtCid %u lfrState 0x%8.8X lfrExtLogChain %u lfrUsageCnt %u lfrRtrvIndex %d "
               "lfrPathFlags %u",
               "lfrOpenFileTable =", e.u32(0x04), e.u32(0x08), e.u32(0x0C), e.u32(0x10), e.u32(0x14), e.i32(0x20),
               e.u32(0x24));
}

// Prints one fixed line holding the job's address and does not read the job's memory. A zero
// address prints nothing.
void fmtDps_jobMonitor(Out& out, uint32_t job) {
  if (job == 0) return;
  out.printf("%s", "\n");
  out.printf("[engine routine SqlthJob::toString(job=%p, detail=2): not available in this build]", job);
}

}  // namespace qx5

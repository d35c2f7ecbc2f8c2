/*
 * Prints the log reader control block, single entries of the rename and retrieve arrays, and the
 * application control block. Each formatter first checks through dpsHolds that the view covers its
 * layout, then hands a constant line table and a style to printDpsLines. The retrieve table also
 * calls back into writeRetrievePath for its path field.
 */
#include "sqlp_alrcb.h"

#include "dps_lines2.h"
#include "dps_style.h"

namespace qx5 {

namespace {

// The table is not sorted by offset: 0x50 is listed ahead of 0x40. Sorting it would change the
// order of the table, so a new field belongs where its line should appear. The last field starts
// at 0xF0 and takes 8 bytes, which ends exactly at the layout size of 0xF8.
constexpr DpsLine kAlrcb[] = {
    dps::lsn6(0x00, "userStartLSN ="),
    dps::lsn6(0x06, "userEndLSN ="),
    dps::lsn8(0x10, "loadStartLSN ="),
    dps::lsn8(0x18, "loadEndLSN ="),
    dps::lsn6(0x20, "readStartLSN ="),
    dps::lsn6(0x26, "readEndLSN ="),
    dps::offsetLsn(0x30, "activeBufStart ="),
    dps::udec(0x50, "maxActiveIdx ="),
    dps::offsetLsn(0x40, "activeBufEnd ="),
    dps::ptr(0x54, "pActiveBuffer ="),
    dps::ptr(0x5C, "pBufferArray ="),
    dps::udec(0x60, "buffPtr ="),
    dps::ptr(0x70, "pNextExtentLSNArray ="),
    dps::lsn6(0x74, "currentLSN ="),
    dps::lsn8(0x80, "readLSN ="),
    dps::udec(0x88, "byteCount ="),
    dps::dec(0x8C, "bytesLeftOnPage ="),
    dps::udec(0x90, "bufferPagesAlloc ="),
    dps::udec(0x94, "bufferPagesUsed ="),
    dps::udec(0x98, "bufferIndex ="),
    dps::udec(0x9C, "currentExtentNum ="),
    dps::udec(0xA0, "currentExtentEID ="),
    dps::udec(0xA4, "dataBytesInBuffer ="),
    dps::udec(0xA8, "reallocSize ="),
    dps::hex8(0xAC, "ALRflags ="),
    dps::hex8(0xB0, "ALRfilter ="),
    dps::udec(0xB4, "priorRetExtent ="),
    dps::udec(0xBC, "currentRetExtent ="),
    dps::ptr(0xC4, "extentFCB ="),
    dps::lsn6(0xC8, "sugStartLsn ="),
    dps::udec(0xE4, "agentLogBufferSize ="),
    dps::ptr(0xE8, "pAgentLogBuffer ="),
    dps::lsn8(0xF0, "debugDummyLsn ="),
};

constexpr DpsStyle kEntryStyle{35};
constexpr DpsLine kRename[] = {
    dps::eq(0, "RAExtent", 'd'),
    dps::eq(4, "RAFlag", 'x'),
    dps::eq(8, "RAReadCount", 'u'),
};
// The path is not in the record: a stored address prints as itself, and
// no line when it is 0.
void writeRetrievePath(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  // Only the stored 32-bit address is read; the text it points to is never fetched.
  const uint32_t path = data.u32(l.off);
  if (path == 0) return;
  writeDpsLabel(out, style, l.label);
  out.printf(" = %p", path);
}
// The lines cover the first 24 bytes of a 40-byte entry. A caller walking the array must therefore
// step by the layout size, not by the end of the last field.
constexpr DpsLine kRetrieve[] = {
    dps::eq(0, "RTExtent", 'd'),
    dps::custom(4, "RTPath", writeRetrievePath),
    dps::eq(8, "RTStatus", 'x'),
    dps::eq(12, "RTPathFlags", 'x'),
    dps::eq(16, "RTReadCount", 'u'),
    dps::eq(20, "RTReturnCode", 'd'),
};

// Offsets 0x024 to 0x0AF have no line, and the run at 0x0C0 is listed after 0x0E8. The last field,
// at 0x108, ends at the layout size 0x10C.
constexpr DpsLine kAcb[] = {
    dps::ptr(0x000, "DPS DBCB Address ="),
    dps::udec(0x008, "Transaction Handle ="),
    dps::udec(0x00C, "Transaction Handle Prev ="),
    dps::trueWhenSet(0x010, "TID Valid ="),
    dps::hex8(0x014, "dpsAcbState ="),
    dps::hex8Glued(0x018, "dpsAcbFlags ="),
    dps::udec(0x01C, "ignoreInterrupt ="),
    dps::udec(0x020, "Recovery Handle ="),
    dps::ptr(0x0B0, "myExLogReadBuf ="),
    dps::ptr(0x0B4, "save_xa_cb Address ="),
    dps::ptr(0x0B8, "Frapp Address ="),
    dps::ptr(0x0BC, "rfwWorkArea Address ="),
    dps::ptr(0x0E0, "Log Record Buffer Address ="),
    dps::udec(0x0E4, "Read Buffer Size ="),
    dps::udec(0x0E8, "Number of RFWD Pools ="),
    dps::u64Run(0x0C0, "bigDummy =", 4),
    dps::ptr(0x0EC, "RFWD Pool List Address ="),
    dps::dec(0x0F0, "nInitTspRfwPools ="),
    dps::udec(0x0F4, "lowestExtentNum ="),
    dps::udec(0x0F8, "highestExtentNum ="),
    dps::dec(0x104, "rfr_seq ="),
    dps::udec(0x108, "pointInTime ="),
};

}  // namespace

// When dpsHolds refuses the view, the function returns before a table offset is read.
void fmtDps_SQLP_ALRCB(Out& out, Bytes data) {
  if (!dpsHolds(out, data, kSQLP_ALRCB)) return;
  printDpsLines(out, data, DpsStyle{45}, kAlrcb);
}

// Handles one 12-byte entry per call; the full array of 32 takes 384 bytes.
void fmtDps_renameArrayEntry(Out& out, Bytes entry) {
  if (!dpsHolds(out, entry, kRenameArrayEntry)) return;
  printDpsLines(out, entry, kEntryStyle, kRename);
}

// Handles one 40-byte entry per call; the full array of 264 takes 10,560 bytes.
void fmtDps_retrieveArrayEntry(Out& out, Bytes entry) {
  if (!dpsHolds(out, entry, kRetrieveArrayEntry)) return;
  printDpsLines(out, entry, kEntryStyle, kRetrieve);
}

void fmtDps_SQLP_ACB(Out& out, Bytes data) {
  if (!dpsHolds(out, data, kSQLP_ACB)) return;
  printDpsLines(out, data, DpsStyle{33}, kAcb);
  // Of the four formatters here, this one alone ends its output with a line break of its own.
  out.put('\n');
}

}  // namespace qx5

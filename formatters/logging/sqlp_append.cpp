/*
 * Prints the log append control block, mixing table-driven lines with values worked out from
 * packed words. fmtDps_lrecAppendCb walks the block in output order, splits the append word into
 * its two counters and converts log offsets to LSNs using the base value at the start of the
 * block. When pointer following is on, it also reads the tracking array, the waiting agents and
 * the wake-up list through dpsEngineBytes, and puts a notice in the output where those bytes can't
 * be had.
 */
#include "sqlp_append.h"

#include "platform/engine.h"

namespace qx5 {

namespace {

constexpr DpsStyle kAppendStyle{35};
constexpr DpsStyle kEntryStyle{55};

constexpr DpsLine kTrackingEntry[] = {
    dps::udec(0x00, "appendEntryState = "),
    dps::udec(0x04, "lrecSizeToAppend = "),
    dps::ptr(0x08, "eduWaitHandle = "),
    dps::udec64(0x10, "nextLrecForEntry = "),
    dps::udec64(0x18, "appendLso = "),
};

constexpr DpsLine kBlockHead[] = {dps::lsn8(0x000, "lsnBaseValue =")};
// Kept out of the tables because the followed entries replace this line, while the wait agent line
// below is printed in either case.
constexpr DpsLine kTrackingArrayLine = dps::ptr(0x008, "trackingArray =");
constexpr DpsLine kWaitAgentLine = dps::ptr(0x00C, "waitAgentArray =");
constexpr DpsLine kLimits[] = {
    dps::udec64(0x010, "appLimitIncrement ="),
    dps::trueFalse(0x018, "lfhOnDiskConsistent ="),
    dps::udec(0x01C, "baflshInterval ="),
    dps::hexLower(0x020, "appendLrecFlags ="),
};
constexpr DpsLine kCopyLatch = dps::spinLatch(0x200, "ccCachLine.cc.copyCompleteLatch =");
// The counts are split here and at kListCounts so that the wake-up list contents can follow the
// 0x408 line directly.
constexpr DpsLine kWaitCounts[] = {
    dps::udec(0x214, "numWaitTrackingEntry ="),
    dps::udec(0x218, "numWaitAgents ="),
    dps::spinLatch(0x280, "ioCachLine.io.logIOCompLatch ="),
    dps::udec64(0x288, "logBufferLimit ="),
    dps::udec64(0x290, "logAppendLimit ="),
    dps::udec(0x298, "numAgentHitAppendLimit ="),
    dps::udec64(0x300, "lastDiskOffSet ="),
    dps::trueFalse(0x308, "loggwIdle ="),
    dps::udec(0x30C, "buffIdxForWrite ="),
    dps::trueFalse(0x380, "logWriteSuspended ="),
    dps::spinLatch(0x384, "suCachLine.su.susLogAppLatch ="),
    dps::waitPost(0x388, "suCachLine.su.susLogAppWaitPost ="),
    dps::spinLatch(0x400, "waCachLine.wa.wakeUpListLatch ="),
    dps::udec(0x404, "numToWakeUp ="),
    dps::ptr(0x408, "wakeUpList ="),
};
constexpr DpsLine kListCounts[] = {
    dps::udec(0x40C, "numListsCreate ="),
    dps::udec(0x410, "numPostInCreate ="),
};

uint64_t fetch64(const Bytes& b, uint32_t off) { return engine::ossWin32Fetch64Internal(b.sub(off, 8)); }

void notHeld(Out& out, const char* what) { dpsChainStopped(out, what, "not held in engine memory"); }

// The tracking entries a followed trackingArray shows in place of its line.
void followTrackingArray(Out& out, const Bytes& block, const DpsFormatOptions& o) {
  const uint32_t array = block.ptr(0x008);
  // Returns false when the entry is not held, which ends the show-all loop at the first gap
  // instead of repeating the notice for each index.
  auto entryAt = [&](uint32_t index) {
    const Bytes e = dpsEngineBytes(o, array + kSQLP_TRACKING_ENTRY.size * index, kSQLP_TRACKING_ENTRY.size);
    if (e.size() < kSQLP_TRACKING_ENTRY.size) {
      notHeld(out, "trackingArray entry");
      return false;
    }
    fmtDps_SQLP_TRACKING_ENTRY(out, e, static_cast<int32_t>(index));
    return true;
  };
  if (o.showAllEntries) {
    for (uint32_t i = 0; i < kTrackingEntries; ++i)
      if (!entryAt(i)) break;
    return;
  }
  // Without show-all, two entries are shown: the one before the oldest unfinished and the oldest
  // itself. An oldest of 0 wraps back to kTrackingEntries - 1. The result of entryAt is ignored
  // here, so the second entry is tried even if the first is not held.
  const uint32_t oldest = block.u32(0x210);
  for (const uint32_t n : {oldest == 0 ? kTrackingEntries - 1 : oldest - 1, oldest}) {
    const uint32_t index = trackingArrayIndex(n);
    // A dump word above 65,535 maps past the array's end.
    if (index >= kTrackingEntries)
      dpsChainStopped(out, "trackingArray entry", "index past the tracking array");
    else
      entryAt(index);
  }
}

void followWaitAgents(Out& out, const Bytes& block, const DpsFormatOptions& o) {
  // Five 16-byte elements, each with a pointer at +0 and a 64-bit number at +8. All 80 bytes are
  // needed; a shorter view prints the notice and no pairs.
  const Bytes a = dpsEngineBytes(o, block.ptr(0x00C), 5 * 16);
  if (a.size() < 5 * 16) {
    notHeld(out, "waitAgentArray");
    return;
  }
  out.printf("\n %40s (%p, %I64u) (%p %I64u) (%p %I64u) (%p %I64u) (%p %I64u)", "first 5 :", a.ptr(0), a.u64(8),
             a.ptr(16), a.u64(24), a.ptr(32), a.u64(40), a.ptr(48), a.u64(56), a.ptr(64), a.u64(72));
}

void followWakeUpList(Out& out, const Bytes& block, const DpsFormatOptions& o) {
  constexpr uint32_t kListEntries = 512;
  const uint32_t wanted = o.showAllEntries ? kListEntries : 5;
  const Bytes list = dpsEngineBytes(o, block.ptr(0x408), 4 * wanted);
  out.write("\n");
  // A short view still prints the addresses it holds: 12 bytes out of 20 give three addresses and
  // then the notice.
  const uint32_t held = list.size() / 4;
  for (uint32_t i = 0; i < held; ++i) out.printf(" %p", list.ptr(4 * i));
  if (held < wanted) {
    notHeld(out, "wakeUpList");
    return;
  }
  // The dots mark a list cut to its first 5 of 512 slots.
  if (wanted != kListEntries) out.write(" ...");
}

}  // namespace

void fmtDps_SQLP_TRACKING_ENTRY(Out& out, Bytes entry, int32_t index) {
  if (!dpsHolds(out, entry, kSQLP_TRACKING_ENTRY)) return;
  // An index of -1 stands for an entry whose place in the array is not known.
  if (index == -1)
    out.printf("\n %45s %s", "TrackingArray Index = ", "Unknown");
  else
    out.printf("\n %45s %u", "TrackingArray Index = ", static_cast<uint32_t>(index));
  printDpsLines(out, entry, kEntryStyle, kTrackingEntry);
}

void fmtDps_lrecAppendCb(Out& out, Bytes block, const DpsFormatOptions& o) {
  if (!dpsHolds(out, block, kLrecAppendCb)) return;
  const bool follow = o.followPointers != 0;
  out.printf("\n %35s", "pLrecAppendCb Begin = ----------------------------------------");
  printDpsLines(out, block, kAppendStyle, kBlockHead);
  // A null pointer is not followed and falls back to the plain line.
  if (follow && block.ptr(0x008) != 0)
    followTrackingArray(out, block, o);
  else
    printDpsLine(out, block, kAppendStyle, kTrackingArrayLine);
  printDpsLine(out, block, kAppendStyle, kWaitAgentLine);
  if (follow && block.ptr(0x00C) != 0) followWaitAgents(out, block, o);
  printDpsLines(out, block, kAppendStyle, kLimits);

  // The append word and the overflow values that complete it.
  const uint64_t atomic = fetch64(block, 0x080);
  // Each overflow is a pair, and one bit of the append word picks which half applies to its
  // counter.
  const uint64_t lrcOverflow[2] = {fetch64(block, 0x100), fetch64(block, 0x108)};
  const uint64_t lsoOverflow[2] = {fetch64(block, 0x180), fetch64(block, 0x188)};
  out.printf("\n %35s %016I64X", "LRatomic =", atomic);
  // Bit 63 is the suspended mark and is not part of either counter.
  if (atomic >> 63) out.write(" is suspended");
  out.printf("\n %35s %016I64X %016I64X", "lsoOverflow =", lsoOverflow[0], lsoOverflow[1]);
  out.printf("\n %35s %016I64X %016I64X", "lrcOverflow =", lrcOverflow[0], lrcOverflow[1]);
  // Bits 0 to 33 hold the LSO and bit 34 picks its overflow; bits 35 to 61 hold the LRC and bit 62
  // picks its own. For 0x0000000C00000064 the LSO is 100 + lsoOverflow[1] and the LRC is 1 +
  // lrcOverflow[0].
  const uint64_t lso = (atomic & ((uint64_t{1} << 34) - 1)) + lsoOverflow[(atomic >> 34) & 1];
  const uint64_t lrc = ((atomic >> 35) & ((uint64_t{1} << 27) - 1)) + lrcOverflow[(atomic >> 62) & 1];
  // The base is the six bytes at +2 of the block's first field; both LSO conversions below depend
  // on it.
  const uint64_t base = lsnValue(block.sub(2, 6));
  uint8_t l[6];
  storeLsn(lsoToLsn(base, lso), l);
  // Two zero bytes are put in front of the six stored ones to show the LSN as eight bytes.
  out.printf("\n %35s LSO %I64u (%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X) LRC %I64u", "LRatomic reflects", lso, 0, 0,
             l[0], l[1], l[2], l[3], l[4], l[5], lrc);

  printDpsLine(out, block, kAppendStyle, kCopyLatch);
  const uint64_t copied = block.u64(0x208);
  // Reuses l, whose earlier contents have already been printed.
  storeLsn(lsoToLsn(base, copied), l);
  out.printf("\n %35s %I64u maps to LSN: %2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X", "copyCompleteLso =", copied, 0, 0,
             l[0], l[1], l[2], l[3], l[4], l[5]);
  const uint32_t oldest = block.u32(0x210);
  out.printf("\n %35s %u maps to trackingArray index %u", "oldestUnfinished =", oldest, trackingArrayIndex(oldest));
  printDpsLines(out, block, kAppendStyle, kWaitCounts);
  // The brief option holds back only this list; the tracking array and wait agents are followed
  // regardless of it.
  if (follow && o.brief == 0 && block.ptr(0x408) != 0) followWakeUpList(out, block, o);
  printDpsLines(out, block, kAppendStyle, kListCounts);
  out.printf("\n %35s", "pLrecAppendCb end = ----------------------------------------");
}

}  // namespace qx5

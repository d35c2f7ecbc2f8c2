/*
 * Prints the parallel recovery control block and the log shredder control block from tables of
 * offsets and labels. The recovery block's lines are split into four tables so that, when
 * following is asked for, the redo queues, the head record's LSN and the shredder appear between
 * them, next to the pointers that lead there. What a plain line cannot express, such as the hash
 * table, the extent header and the averages, is done by writer functions that the tables name.
 * Followed data is read through the caller's options, and a failed read skips only that part while
 * the remaining tables still print.
 */
#include "sqlp_prcb.h"

#include <cstring>

#include "dps_lines2.h"
#include "dps_walk.h"
#include "sqlp_lfcb.h"

namespace qx5 {

namespace {

constexpr DpsStyle kPrcbStyle{35};
// 4096 entries of 8 bytes take 0x8000 bytes, so the hash starting at 0x2C ends at 0x802C, below
// the latch at 0x8030.
constexpr uint32_t kTspHashEntries = 4096;
constexpr uint32_t kTspHashAt = 0x2C;
constexpr uint32_t kQueueArrayAt = 0x8034;
constexpr uint32_t kNumQueuesAt = 0x24;
constexpr uint32_t kMinLsnAt = 0x8070;
constexpr uint32_t kDpsQHeadAt = 0x90BC;
constexpr uint32_t kShredderAt = 0x90F0;

// Entries whose queue index is all one bits are unused.
void writeTspHash(Out& out, const Bytes& data, DpsStyle style, const DpsLine&) {
  for (uint32_t i = 0; i < kTspHashEntries; ++i) {
    const uint32_t at = kTspHashAt + 8 * i;
    const uint32_t index = data.u32(at);
    if (index == 0xFFFFFFFFu) continue;
    out.printf("\n %*s[%u].queueIndex = %u", style.width, "tspHash", i, index);
    out.printf("\n %*s[%u].filteredTsPtr = %p", style.width, "tspHash", i, data.u32(at + 4));
  }
}

// Ends just before the queue array pointer at 0x8034, since the queues are printed after this
// table.
constexpr DpsLine kPrcbHead[] = {
    dps::lsn8(0x0000, "minbufflsnSaved ="),
    dps::lsn8(0x0008, "startlsn ="),
    dps::udec(0x0010, "stopTime ="),
    dps::spinLatch(0x0014, "recAgentSem ="),
    dps::udec(0x0018, "recAgentId ="),
    dps::udec(0x0020, "qSetSize ="),
    dps::udec(0x0024, "numQueues ="),
    dps::udec(0x0028, "curQSet ="),
    dps::custom(kTspHashAt, "tspHash", writeTspHash),
    dps::spinLatch(0x8030, "qCB.qcbLatch ="),
};
// The queue head pointer comes last here so that the LSN of its record can follow directly beneath
// it.
constexpr DpsLine kPrcbQueueCb[] = {
    dps::udec(0x8038, "qCB.numQReady ="),
    dps::udec(0x803C, "qCB.procAgentWaiting ="),
    dps::waitPost(0x8040, "qCB.procAgentWait ="),
    dps::udec(0x8068, "qCB.minLsnQueue ="),
    dps::hexLower(0x8064, "qCB.wpInit ="),
    dps::lsn8(0x8070, "qCB.minLsn ="),
    dps::udec(0x8078, "qEntryCB.numQEntries ="),
    dps::udec(0x8088, "qEntryCB.postEfcWait ="),
    dps::udec(0x90A0, "qEntryCB.wfcHead ="),
    dps::udec(0x90A4, "qEntryCB.postWfcWait ="),
    dps::hexLower(0x90B8, "qEntryCB.wpInit ="),
    dps::ptr(kDpsQHeadAt, "dpsQ.dpsQHead ="),
};
constexpr DpsLine kPrcbDpsQ[] = {
    dps::ptr(0x90C0, "dpsQ.dpsQTail ="),
    dps::ptr(0x90C8, "dpsQ.agtCB ="),
    dps::ptr(0x90CC, "dpsQ.pFrapp ="),
    dps::ptr(0x90D0, "dpsQ.pInput ="),
    dps::ptr(0x90D4, "cachedQE ="),
    dps::dec(0x90DC, "precRC ="),
    dps::udec(0x90E4, "recSubagentCount ="),
    dps::withWidth(dps::hexLower(0x90E8, "recStatus ="), 33),
};
constexpr DpsLine kPrcbStats[] = {
    dps::udec(0x90F4, "lrecStat.numTotal ="),
    dps::udec(0x90F8, "lrecStat.numParallelQ ="),
    dps::udec(0x90FC, "lrecStat.numDuplicated ="),
    dps::udec(0x9100, "lrecStat.numDPSQ ="),
    dps::udec(0x9104, "lrecStat.numSelQBlocking ="),
    dps::udec(0x9108, "lrecStat.numTspBlocking ="),
    dps::udec(0x910C, "lrecStat.numDbBlocking ="),
    dps::udec(0x9110, "lrecStat.numNoQEntry ="),
    dps::udec(0x9114, "lrecStat.numNoWaitOther ="),
    dps::udec(0x9118, "lrecStat.numWaitTimedOut ="),
    dps::udec(0x911C, "lrecStat.numWaitSmallBuf ="),
    dps::udec(0x9120, "redoMasterStarted ="),
};

void writeHex16(Out& out, const Bytes& b) {
  char hex[40];
  dpsHexUpper(b, 8, hex, sizeof hex);
  out.write(hex);
}

// The redo queues of the queue array and the entries of each queue's chain.
void printQueues(Out& out, const Bytes& data, const DpsFormatOptions& o) {
  // The count as stored is kept beside the bounded one, because the notice at the end needs the
  // stored value to tell whether queues were left out.
  const uint32_t wanted = data.u32(kNumQueuesAt);
  const uint32_t queues = dpsBoundedCount(wanted);
  const uint32_t array = data.u32(kQueueArrayAt);
  const Bytes minLsn = data.sub(kMinLsnAt, 8);
  const int w = kPrcbStyle.width;
  const char* l = "qCB.queues";
  for (uint32_t i = 0; i < queues; ++i) {
    Bytes q;
    // The first queue that cannot be read ends the whole listing, and the closing notice about the
    // count is then not reached.
    if (!dpsReadWhole(out, o, array + kPrcbRedoQueue.size * i, kPrcbRedoQueue.size, "qCB.queues", q)) return;
    out.printf("\n %*s[%u].qData.qHead = %p", w, l, i, q.u32(0x04));
    out.printf("\n %*s[%u].qData.qTail = %p", w, l, i, q.u32(0x08));
    out.printf("\n %*s[%u].qState = %x", w, l, i, q.u32(0x0C));
    out.printf("\n %*s[%u].lrecCount = %u", w, l, i, q.u32(0x10));
    out.printf("\n %*s[%u].qSetUniq = %u", w, l, i, q.u32(0x20));
    out.printf("\n %*s[%u].qMinLsn = ", w, l, i);
    // Shows all 8 stored bytes, while the comparison that follows skips the first two of each
    // value. Comparing bytes from the lowest address up gives numeric order only because these
    // LSNs are stored most significant byte first.
    writeHex16(out, q.sub(0x18, 8));
    // The low six bytes, compared as stored.
    if (std::memcmp(q.sub(0x1A, 6).data(), minLsn.sub(2, 6).data(), 6) < 0) out.write(" !! < qCB.minLsn !!");
    // A new chain is made for each queue, so one queue's walk does not carry over into the next.
    DpsChain chain(o, "qEntry", kPrcbQueueEntry.size);
    Bytes e;
    // Starts at the queue's head and follows the link in the first word of each entry. An entry is
    // dumped raw: 36 bytes make 72 digits, and the buffer has one more place for the NUL.
    for (uint32_t at = q.u32(0x04); chain.next(out, at, e); at = e.u32(0)) {
      out.printf("\n %40s = ", "qEntry");
      char hex[2 * 36 + 1];
      dpsHexLower(e, kPrcbQueueEntry.size, hex, sizeof hex);
      out.write(hex);
    }
  }
  dpsCountCutNotice(out, wanted, "qCB.queues");
}

// The log sequence number of the record descriptor at the queue's head.
void printHeadRecord(Out& out, const Bytes& data, const DpsFormatOptions& o) {
  const uint32_t head = data.u32(kDpsQHeadAt);
  if (head == 0) return;
  const char* label = "dpsQHead->lrDis->recLsn";
  Bytes h;
  if (!dpsReadWhole(out, o, head + 4, 4, label, h)) return;
  const uint32_t descriptor = h.u32(0);
  if (descriptor == 0) {
    out.printf("\n %35s = NULL", label);
    return;
  }
  Bytes d;
  if (!dpsReadWhole(out, o, descriptor, 8, label, d)) return;
  out.printf("\n %35s = ", label);
  writeHex16(out, d);
}

constexpr DpsStyle kShrStyle{33};
constexpr DpsStyle kShrStatStyle{35};

// Hands the embedded extent header to its own formatter, which takes a line buffer and a text
// writer instead of working on the output alone. The start and end marks reuse the line's label.
void writeExtentHeader(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  out.printf("\n %*s---- start -----", style.width, l.label);
  char lineBuffer[kDpsLineBufferSize] = {};
  fmtDps_SQLPG_XHDR(&out, data.sub(l.off, kSQLPG_XHDR.size), lineBuffer, writeDpsText);
  out.printf("\n %*s---- end   -----", style.width, l.label);
}

// The average of a total over a count: 0 for no records; the low 32 bits.
void writeAverage(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  // The line carries two offsets: off for the 32-bit count and aux for the 64-bit total. A total
  // of 100 over 3 records prints 33, as the division drops the remainder; the zero test keeps it
  // from dividing by zero.
  const uint32_t n = data.u32(l.off);
  const uint64_t total = data.u64(l.aux);
  writeDpsLabel(out, style, l.label);
  out.printf(" %u", n == 0 ? 0u : static_cast<uint32_t>(total / n));
}
constexpr DpsLine average(uint32_t countAt, uint32_t totalAt, const char* l) {
  return dps::custom(countAt, l, writeAverage, totalAt);
}

// Entries are not in offset order throughout: 0x030 stands before 0x028. The table order is the
// order of the output, so sorting by offset would change the dump.
constexpr DpsLine kShr[] = {
    dps::lsn8(0x000, "shrScanStartLsn ="),
    dps::lsn8(0x008, "shrScanEndLsn ="),
    dps::udec(0x010, "shrScanStartPId ="),
    dps::udec(0x014, "shrScanOpenFlagsIn ="),
    dps::spinLatch(0x01C, "shrScanOutLatch ="),
    dps::ptr(0x020, "shrScanOutQueueHead ="),
    dps::ptr(0x024, "shrScanOutQueueTail ="),
    dps::udec(0x030, "shrScanNextFlagsOut ="),
    dps::udec(0x028, "shrScanFinished =", Read::U8),
    dps::dec(0x02C, "shrScanRc ="),
    dps::custom(0x034, "shrFinishedExtHeader -", writeExtentHeader),
    dps::hexLower(0x088, "shrLastPHFlags ="),
    dps::lsn8(0x090, "shrLastPageLsn ="),
    dps::waitPost(0x0A4, "shrScanCloseWaitpost ="),
    dps::waitPost(0x0B4, "shrShredderShutdownWaitpost ="),
    dps::dec(0x0C4, "shrLogrecSmallBuffsize ="),
    dps::dec(0x0C8, "shrScanMemSmallCap =", Read::I64),
    dps::spinLatch(0x0D0, "shrScanMemSmallFreeLatch ="),
    dps::dec(0x0D8, "shrScanMemSmallFree =", Read::I64),
    dps::dec(0x0E0, "shrScanMemLargeCap =", Read::I64),
    dps::spinLatch(0x0E8, "shrScanMemLargeFreeLatch ="),
    dps::dec(0x0F0, "shrScanMemLargeFree =", Read::I64),
    dps::spinLatch(0x0F8, "shrFreeSmallBuffsLatch ="),
    dps::ptr(0x0FC, "shrFreeSmallBuffs ="),
    dps::ptr(0x100, "shrBuffsToFree ="),
    dps::udec(0x104, "shrWaitForSmallBuff ="),
    dps::withWidth(dps::waitPost(0x108, "shrWaitForSmallBuffWaitpost ="), 35),
    dps::udec(0x118, "shrCheckedOutBuffs ="),
    dps::ptr(0x11C, "shrBsuDbcb ="),
    dps::ptr(0x120, "shrDpsDbcb ="),
    dps::ptr(0x124, "shrDpsPrcb ="),
};
// Each average line takes the same count and total offsets as the two lines above it, so a change
// to one must be made in both places.
constexpr DpsLine kShrStats[] = {
    dps::raw("\n  Shredder small logrec statistics :"),
    dps::udec(0x128, "numSmallLogrecs ="),
    dps::udec64(0x130, "totsizeSmallLogrecs ="),
    average(0x128, 0x130, "avg small logrec size ="),
    dps::udec(0x138, "numSmallBuffWaits ="),
    dps::raw("\n  Shredder large logrec statistics :"),
    dps::udec(0x13C, "numLargeLogrecs ="),
    dps::udec64(0x140, "totsizeLargeLogrecs ="),
    average(0x13C, 0x140, "avg large logrec size ="),
    dps::udec(0x148, "numLargeBuffWaits ="),
};

}  // namespace

void fmtDps_SQLPR_PRCB(Out& out, Bytes data, int32_t follow, const DpsFormatOptions* from) {
  if (!dpsHolds(out, data, kSQLPR_PRCB)) return;
  // Must outlive the reference below, which binds to it when the caller passes no options.
  const DpsFormatOptions none;
  const DpsFormatOptions& o = from != nullptr ? *from : none;
  printDpsLines(out, data, kPrcbStyle, kPrcbHead);
  if (follow) printQueues(out, data, o);
  printDpsLines(out, data, kPrcbStyle, kPrcbQueueCb);
  if (follow) printHeadRecord(out, data, o);
  printDpsLines(out, data, kPrcbStyle, kPrcbDpsQ);
  const uint32_t shredder = data.u32(kShredderAt);
  if (follow && shredder != 0) {
    Bytes s;
    if (dpsReadWhole(out, o, shredder, kSQLPSHR_CB.size, "shredder", s)) {
      // Only the memory source is carried over from the caller's options; the remaining settings
      // start at their defaults.
      DpsFormatOptions shr;
      shr.followPointers = 1;
      shr.memory = o.memory;
      fmtDps_SQLPSHR_CB(out, s, shr);
    }
  }
  printDpsLines(out, data, kPrcbStyle, kPrcbStats);
}

// Two styles are used because the statistics labels are aligned two columns wider than the rest.
void fmtDps_SQLPSHR_CB(Out& out, Bytes data, const DpsFormatOptions&) {
  if (!dpsHolds(out, data, kSQLPSHR_CB)) return;
  printDpsLines(out, data, kShrStyle, kShr);
  printDpsLines(out, data, kShrStatStyle, kShrStats);
  out.put('\n');
}

}  // namespace qx5

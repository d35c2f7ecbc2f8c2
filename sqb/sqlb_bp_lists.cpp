// Buffer pool bookkeeping reports in the label-and-value style.
#include "sqb/sqlb_bp_lists.h"

#include "engn/sqt/bounds.h"
#include "platform/engine.h"
#include "sqb/sqlb_report_lines.h"

namespace qx5 {

namespace report {
namespace {

// Prints bookkeeping records as lines of labels and values, mostly by walking a constant table
// whose rows pair a byte offset with the text to print. Rows print in table order, which often
// differs from offset order, so moving a row changes the report. Formatters add code of their own
// where a table does not reach: repeated words, a computed velocity, or entries behind a pointer.
// Everything is read from the bytes passed in, except that printAuthIdInfo also follows a pointer
// when its caller supplies engine memory.
constexpr ReportLine kVersionTableLines[] = {
    heading("********************************************\n\n"),
    heading("VERSION TABLE DUMP\n"),
    heading("------------------\n\n"),
    u32(8, "Number of entries  : %u\n"),
    u32(12, "Bits in use        : %u\n"),
    u32(16, "Bits-in-use mask   : %08x\n"),
    u32(20, "Bits-not-use mask  : %08x\n"),
    u32(24, "Number of buckets  : %u\n"),
    u32(28, "Threshold          : %u\n"),
    heading("\n"),
    u32(0, "\nAct total entries  : %u \n"),
    heading("********************************************\n\n"),
};

// The last row leaves its line open; fmt_SQLB_BLOCK_DESC appends the hate map words to it and then
// ends it.
constexpr ReportLine kBlockDescLines[] = {
    u32(4, "Ptr to first BPD       : 0x%08x\n"),
    u32(8, "First BPD Index        : %u\n"),
    spinLock(0, "Block descriptor latch : %s\n"),
    heading("\n"),
    heading("\thateMap[] = "),
};
// Eight words from offset 12 end at 44, the size of the record.
constexpr uint32_t kHateMapOff = 12;
constexpr uint32_t kHateMapWords = 8;

// Covers the record up to offset 40. The six chain counts after it end at 40 + 6 * 4 = 64, the
// record's size, and are printed by a loop because their labels carry an index.
constexpr ReportLine kBucketStatsHead[] = {
    i32(0, "\nHash bucket group %d statistics\n"),
    heading("--------------------\n"),
    f64(8, "Average number of items per hash bucket           : %-.3f\n"),
    u32(16, "Maximum number of items in a hash bucket          : %u\n"),
    u32(20, "Minimum number of items in a hash bucket          : %u\n"),
    u32(24, "Number of empty hash buckets                      : %u\n"),
    f64(32, "Average number of items per non-empty hash bucket : %-.3f\n"),
    heading("Distribution of number of items per bucket        :\n"),
};
constexpr uint32_t kChainCounts = 6;

// The head is the second word and the tail the first, so the offsets run against the order of the
// lines.
constexpr ReportLine kHateListLines[] = {
    u32(4, "Hate list head : 0x%08x\n"),
    u32(0, "Hate list tail : 0x%08x\n"),
};

// The set number is the record's last word, 128 + 4 = 132, yet prints first. The trueFalse rows
// turn a flag into a word, so their format takes %s.
constexpr ReportLine kHateStatsLines[] = {
    heading("\n"),
    u32(128, "\tHL set #            : %u\n"),
    u32(56, "\tpagesVictimized     : %u\n"),
    u32(60, "\tpagesWrittenForHate : %u\n"),
    u32(40, "\tnumVClnrClockWraps  : %u\n"),
    u32(20, "\tpagesOnHate         : %u\n"),
    trueFalse(52, "\tlhtOutstanding      : %s\n"),
    trueFalse(68, "\twriteOutstanding    : %s\n"),
    u32(44, "\tlowHateThreshold    : %u\n"),
    u32(48, "\thighHateThreshold   : %u\n"),
};

constexpr ReportLine kDirtySetStatsLines[] = {
    heading("\n"),
    u32(536, "\tDL set#                        : %u\n"),
    u32(404, "\tPages written for flush to lsn : %u\n"),
};

// The dirty list report is split into two tables because the velocity line between them is
// computed and has no offset. LSN rows hold only a label without a conversion, since the value's
// text comes from the kind of row.
constexpr ReportLine kDirtyListHead[] = {
    u32(28, "\tCurrent Trigger                : %u\n"),
    lsn8(8, "\tTarget LSN                     :"),
    trueFalse(36, "\twriteOutstanding               : %s\n"),
    u32(16, "\tPages on dirty list            : %u\n"),
    u32(20, "\tPages for async flush/purge    : %u\n\n"),
    heading("\tGAP DATA\n"),
    heading("\t--------\n"),
    u32(64, "\tTotal pages written for gap          : %u\n"),
    u32(68, "\tTotal pages in gap                   : %u\n"),
    u32(80, "\tExpected gapped pages                : %u\n"),
    u32(88, "\tPages to write per wakeup            : %u\n"),
    u32(72, "\tPages gathered since last gap        : %u\n"),
    u32(76, "\tPages gathered in gap since last gap : %u\n"),
    u32(84, "\tNumber down tunes                    : %u\n"),
    u32(92, "\tPages gathered this wakeup           : %u\n"),
    u32(96, "\tPages gathered in gap this wakeup    : %u\n"),
    u32(180, "\tNumber of gaps                       : %u\n"),
    u32(184, "\tAhead failed                         : %u\n"),
    u32(188, "\tCycles                               : %u\n"),
};
// Named because two places must read the same words: the velocity calculation and the rows of
// kDirtyListTail that print its inputs.
constexpr uint32_t kElapsedOff = 120;
constexpr uint32_t kLogUsedOff = 160;
constexpr ReportLine kDirtyListTail[] = {
    u64(kElapsedOff, "\ttimeElapsed                          : %I64u\n"),
    u64(kLogUsedOff, "\tlog used (V*t)                       : %I64u\n"),
    u64(128, "\ttimeSlept                            : %I64u\n"),
    u64(104, "\tnextGapTime                          : %I64u\n"),
    u64(112, "\tlastGapTime                          : %I64u\n"),
    lsn8(136, "\tlastGapLsn                           :"),
    lsn8(144, "\tprevCurLsn                           :"),
    lsn8(152, "\ttargetLsn                            :"),
};

// Runtime and forward-recovery figures alternate in the record but are grouped by kind here, hence
// the offsets 0, 8, 4, 12.
constexpr ReportLine kDirtyTotalsLines[] = {
    heading("\n"),
    u32(0, "Total pages written for gap at runtime   : %u\n"),
    u32(8, "Total pages written in gap at runtime    : %u\n"),
    u32(4, "Total pages written for gap at fwd. rec. : %u\n"),
    u32(12, "Total pages written in gap at fwd. rec.  : %u\n"),
    u32(16, "Total pages written for flush to lsn     : %u\n"),
    u32(20, "Total pages written for hate             : %u\n"),
    u32(24, "Total pages victimized for hate          : %u\n\n"),
};

constexpr ReportLine kPageStatsLines[] = {
    u32(0, "Number of dirty pages         : %u\n"),
    u32(4, "Number of chained pages       : %u\n"),
    u32(8, "Number of pages on hate lists : %u\n"),
};
// One count for each weight 0 to 9, from offset 12 to 12 + 10 * 4 = 52, the record's size.
constexpr uint32_t kWeights = 10;

// Offsets below 192 fall in a part as long as SQLB_DIRTY_LIST, and 16, 20 and 28 carry the same
// figures as in kDirtyListHead; the number, type and LSN follow from 192 on. The trigger at 28
// prints in hex here but in decimal there.
constexpr ReportLine kDirtySummaryLines[] = {
    heading("\n\n"),
    i32(192, "Dirty List # : %02i\n\n"),
    i32(196, "Dirty List Type #     : %02i\n"),
    i32(16, "Num dirty pages       : %08i\n"),
    i32(20, "Num async flush pages : %08i\n"),
    u32(28, "Trigger               : %08x\n"),
    u32(0, "Ptr to top            : %08x\n"),
    u32(4, "Ptr to bot            : %08x\n"),
    lsn8(200, "Dirty list lsn        : "),
};

constexpr ReportLine kAuthIdCounts[] = {
    u32(0, "Num authId Entries            : %u\n"),
    u32(4, "Max number of authId Entries  : %u\n"),
};
constexpr uint32_t kAuthIdArrayOff = 8;

// The two flags are single bytes next to each other; the words start at offset 4.
constexpr ReportLine kAweInfoLines[] = {
    trueFalse(0, "aweEnvEnabled                     : %s\n"),
    trueFalse(1, "aweInitDone                       : %s\n"),
    u32(4, "Number of BPs set to use AWE      : %u\n"),
    u32(8, "Number of BPs enabled to use AWE  : %u\n"),
    u32(12, "Address of valuesAWE              : 0x%08x\n"),
};

// The flag at 24 is the last byte of a 25-byte record, so its row may read no more than one byte.
constexpr ReportLine kAweValuesLines[] = {
    u32(0, "valuesAWE[%u] :\n"),
    i32(4, "\tbufferPool ID         : %d\n"),
    i32(8, "\tphysicalSize          : %d\n"),
    i32(12, "\twindowSize            : %d\n"),
    u32(16, "\teffectivePhysicalSize : %u\n"),
    u32(20, "\teffectiveWindowSize   : %u\n"),
    trueFalse(24, "\tbpEnabledForAWE       : %s\n"),
};

}  // namespace
}  // namespace report

using namespace report;

// The line is left open: the record's closing separator, which begins with
// a newline, ends it.
int32_t fmt_sqlbVersionEntry(Out& out, Bytes d) {
  out.printf("[%u]\t = \t{", d.u32(0));
  // The word at 12 prints before the signed one at 8. For 16-bit values 3 and 7, then 5 at offset
  // 12 and -1 at offset 8, the text is "{3, 7, 5, -1}".
  out.printf("{%hu, %hu, %u, %d}", static_cast<int32_t>(d.u16(4)), static_cast<int32_t>(d.u16(6)), d.u32(12), d.i32(8));
  return 0;
}

int32_t fmt_sqlbVersionTable(Out& out, Bytes d) {
  printReportLines(out, d, kVersionTableLines);
  return 0;
}

int32_t fmt_SQLB_BLOCK_DESC(Out& out, Bytes d) {
  printReportLines(out, d, kBlockDescLines);
  for (uint32_t i = 0; i < kHateMapWords; ++i) out.printf("%08x ", d.u32(kHateMapOff + 4 * i));
  out.write("\n\n");
  return 0;
}

int32_t fmt_SQLB_HASH_BUCKET_GROUP(Out& out, Bytes d) {
  out.write("Bucket Latch Info :\n");
  out.write("\n");
  // The address is the one the bytes carry with them, not a field of the record, whose four bytes
  // are all latch.
  out.printf("\tLatch Address            : 0x%08x\n\n", d.addr());
  out.write("\tHex dump of bucket latch :\n");
  out.write("\t");
  // The last two bytes print without a blank between them: 01 02 03 04 gives "01 02 0304".
  out.printf("%02x %02x %02x%02x", static_cast<uint32_t>(d.u8(0)), static_cast<uint32_t>(d.u8(1)),
             static_cast<uint32_t>(d.u8(2)), static_cast<uint32_t>(d.u8(3)));
  out.write("\n");
  out.write("\n");
  return 0;
}

int32_t fmt_SQLB_PD_BucketGroupStats(Out& out, Bytes d) {
  printReportLines(out, d, kBucketStatsHead);
  // The last count gathers every longer chain, so its label changes: rows 0 to 4 read "chained 0"
  // to "chained 4", the sixth "chained >=5".
  for (uint32_t n = 0; n < kChainCounts; ++n)
    out.printf("\tItems chained%s%u: %d buckets\n", n + 1 < kChainCounts ? " " : " >=", n, d.i32(40 + 4 * n));
  out.write("--------------------\n");
  return 0;
}

int32_t fmt_SQLB_HATELIST(Out& out, Bytes d) {
  printReportLines(out, d, kHateListLines);
  return 0;
}

int32_t fmt_SQLB_PD_HatelistStats(Out& out, Bytes d) {
  printReportLines(out, d, kHateStatsLines);
  return 0;
}

int32_t fmt_SQLB_PD_DirtylistSetStats(Out& out, Bytes d) {
  printReportLines(out, d, kDirtySetStatsLines);
  return 0;
}

// Adding one to the elapsed time keeps a list with no elapsed time from dividing by zero. A log
// use of 1000 over 9 gives 1000 / 10 = 100, and over 0 gives 1000. The fraction is dropped.
uint64_t dirtyListVelocity(uint64_t logUsed, uint64_t elapsed) {
  // An elapsed time of all ones would wrap the divisor to zero; the true
  // quotient of a 64-bit value by 2^64 is 0.
  if (elapsed == UINT64_MAX) return 0;
  return logUsed / (elapsed + 1);
}

int32_t fmt_SQLB_DIRTY_LIST(Out& out, Bytes d) {
  printReportLines(out, d, kDirtyListHead);
  // Has to come between the two tables, since the report shows the velocity before the elapsed
  // time and log use it is made from.
  out.printf("\tlsnVelocity                          : %I64u\n", dirtyListVelocity(d.u64(kLogUsedOff), d.u64(kElapsedOff)));
  printReportLines(out, d, kDirtyListTail);
  return 0;
}

int32_t fmt_SQLB_PD_DirtylistTotalStats(Out& out, Bytes d) {
  printReportLines(out, d, kDirtyTotalsLines);
  return 0;
}

int32_t fmt_SQLB_PD_BP_PageStats(Out& out, Bytes d) {
  printReportLines(out, d, kPageStatsLines);
  for (uint32_t w = 0; w < kWeights; ++w) {
    // Read as signed, so a count with its top bit set is skipped just as zero is. Weights without
    // pages get no line.
    const int32_t pages = d.i32(12 + 4 * w);
    if (pages > 0) out.printf("Number of pages with weight %u : %d\n", w, pages);
  }
  return 0;
}

int32_t fmt_SQLB_PD_DirtyList(Out& out, Bytes d) {
  printReportLines(out, d, kDirtySummaryLines);
  return 0;
}

// Prints the counts from the table itself, then as many entries as count, cap and memory allow,
// and ends with a line that says why the list is short if it is. Without memory, a count above
// zero yields one line in place of the entries.
void printAuthIdInfo(Out& out, Bytes table, const engine::EngineMemory* memory) {
  printReportLines(out, table, kAuthIdCounts);
  const uint32_t count = table.u32(0);
  if (count == 0) return;
  // The entries lie behind the table's pointer, in engine memory.
  if (memory == nullptr) {
    writeOutsideRecord(out, nullptr, "authIdInfo->authIdEntries");
    return;
  }
  // The cap bounds the output when the count is damaged, and keeps the byte size within 32 bits:
  // 32768 * 36 = 1179648.
  const uint32_t wanted = count < kMaxAuthIdEntries ? count : kMaxAuthIdEntries;
  const Bytes entries = memory->read(table.u32(kAuthIdArrayOff), wanted * kAuthIdEntrySize);
  // The read may return less than was asked for. The division keeps whole entries only: 100 bytes
  // give 2 entries, and the last 28 bytes are dropped.
  const uint32_t got = entries.size() / kAuthIdEntrySize;
  for (uint32_t i = 0; i < got; ++i) {
    const Bytes e = entries.sub(static_cast<uint64_t>(i) * kAuthIdEntrySize, kAuthIdEntrySize);
    out.printf("authIdInfo->authIdEntries[%u] :\n", i);
    out.printf("\tauthId: %s   priority: %u\n", e.text(0, 32), e.u32(32));
  }
  // A short read is reported in preference to the cap, so at most one closing line appears. With a
  // count of 40000 and all 32768 capped entries read, the second message prints. Its text repeats
  // the value of kMaxAuthIdEntries and must change with it.
  if (got < wanted)
    writeChainStopped(out, nullptr, "authIdInfo->authIdEntries", "engine memory does not hold it");
  else if (count > kMaxAuthIdEntries)
    writeChainStopped(out, nullptr, "authIdInfo->authIdEntries", "more than 32768 entries");
}

int32_t fmt_SQLB_AUTHID_INFO(Out& out, Bytes data) {
  // This signature has no way to pass engine memory, so callers that want the entries call
  // printAuthIdInfo directly.
  printAuthIdInfo(out, data, nullptr);
  return 0;
}

int32_t fmt_SQLB_AWE_INFO(Out& out, Bytes d) {
  printReportLines(out, d, kAweInfoLines);
  return 0;
}

int32_t fmt_SQLB_PD_AWE_VALUES(Out& out, Bytes d) {
  printReportLines(out, d, kAweValuesLines);
  return 0;
}

}  // namespace qx5

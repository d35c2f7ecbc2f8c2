// Buffer pool reports in the label-and-value style.
#include "sqb/sqlb_bp_reports.h"

#include <cstring>

#include "engn/sqt/bounds.h"
#include "platform/engine.h"
#include "sqb/sqlb_report_lines.h"

namespace qx5 {

namespace report {
namespace {

// One buffer pool area, as the pool report and the area report print it.
// The lines that follow the engine's pointers stand after kAreaHead.
constexpr ReportLine kAreaHead[] = {
    u32(28, "Num Pages             : %u\n"),
    u32(12, "Max Clock Pointer     : %u\n"),
    u32(0, "Start Perms only      : %u\n"),
    u32(8, "Clock Pointer         : %u\n"),
    u32(32, "Pages Per Full Seg    : %u\n"),
    u32(44, "Pages In Var Seg      : %u\n"),
    heading("Area Segment Info\n"),
    u32(52, "\tNum Area Segments     : %u\n"),
};
// Kept apart from kAreaHead so that printBpAreaInfo can put the segment and descriptor lines
// between the two tables; merging them would move the followed lines out of the segment section.
constexpr ReportLine kAreaTail[] = {
    i32(16, "Search Count          : %d\n"),
    i32(20, "Search Count Dirty    : %d\n"),
    i32(24, "Sv. Srch. Cnt Dirty   : %d\n"),
    u32(60, "Num Hate List Sets    : %u\n"),
};

// Offsets here count from the start of the pool object. The estore flag at +204 lies behind both
// embedded areas but prints ahead of them, so table order is print order, not storage order.
constexpr ReportLine kBufferPoolHead[] = {
    i32(0, "\n\nBUFFERPOOL # %d\n\n"),
    i32(4, "Page Size                  : %d\n"),
    u32(8, "Block Size                 : %u\n"),
    i32(204, "Copy to Estore             : %d\n"),
    heading("Page Area Info:             \n"),
    heading("----------------------------\n\n"),
};
// Both areas are embedded 88-byte SQLB_BP_AREA_INFO records: the page area covers +12 to +99 and
// the block area starts right behind it, 12 + 88 = 100. A change of the area size has to move
// kBlockAreaOff too.
constexpr uint32_t kPageAreaOff = 12;
constexpr uint32_t kBlockAreaOff = 100;
constexpr ReportLine kBlockAreaHeading[] = {
    heading("\n"),
    heading("Block Area Info:            \n"),
    heading("----------------------------\n\n"),
};

// The cleaner report is split into two tables because the "written for other" line between them is
// calculated from two fields, which a table line cannot do.
constexpr ReportLine kCleanerLines[] = {
    u32(0, "\tCleaner Index           : %u\n"),
    u32(12, "\tCleaner State           : %08x\n"),
    u32(156, "\tLIO flags               : %08x\n"),
    u32(48, "\tNum AIO Outstanding     : %u\n"),
    u32(52, "\tmaxAIO                  : %u\n"),
    u64(440, "\tCurrent cleaner time    : %I64u\n"),
    u32(456, "\tPages written for hate  : %u\n"),
    u32(464, "\tPages written for gap   : %u\n"),
};
constexpr ReportLine kCleanerTail[] = {
    trueFalse(448, "\talternatePageCleaning   : %s\n"),
    u32(296, "\tCurrent Task            : %u\n"),
    u32(468, "\tCurrent cycle number    : %u\n\n"),
};
// A table of its own because the line is conditional: printCleaner prints it only when the byte at
// +448 is set.
constexpr ReportLine kCleanerCurLsn[] = {lsn8(392, "\tcurLSN                  :")};

// The closing headings introduce the pause block, so these lines must come directly before
// printCleanerPauseCB in the group report.
constexpr ReportLine kGroupLines[] = {
    u32(0, "First bp in group     : 0x%08x\n"),
    u32(8, "Number of cleaners    : %u\n"),
    trueFalse(80, "Group Launched        : %s\n"),
    i32(84, "Last init cleanerID   : %d\n"),
    i32(72, "Cleaner group ID      : %d \n"),
    u32(76, "Resource Set Handle   : 0x%08x\n"),
    u32(4, "clnrCB Array          : 0x%08x\n"),
    heading("\n"),
    heading("\tCleaner PauseCB\n"),
    heading("\t---------------\n"),
};
constexpr uint32_t kPauseCbOff = 16;
// Offsets count from the pause block, not from the group: +40 and +44 here are group +56 and +60,
// which ends the block's printed fields just before the next-group link at +68.
constexpr ReportLine kPauseLines[] = {
    u32(40, "\tPause count             : %u\n"),
    u32(44, "\tCleaner count           : %u\n\n"),
};
// Held back from kGroupLines so that the link closes the report, after any cleaners. The group
// report prints the address without following it; going through a chain is up to the caller.
constexpr ReportLine kGroupNext[] = {u32(68, "Next cleaner group    : 0x%08x\n\n")};

constexpr ReportLine kVirtualLines[] = {
    u32(44, "AWE Clock Pointer     : %u\n"),
    heading("Physical Pages        :\n"),
};
constexpr ReportLine kRuntimeDefsLines[] = {
    i32(8, "First Active Pool ID      : %d\n"),
    i32(4, "Max Bufferpool ID         : %d\n"),
    i32(0, "Num Bufferpools           : %d\n"),
};
constexpr ReportLine kOnDiskDefsLines[] = {i32(4, "Max Bufferpool ID on Disk : %d\n")};

constexpr ReportLine kPoolTableHead[] = {
    heading("POOL TABLE INFO\n"),
    heading("---------------\n\n"),
    i32(0, "Num Defined Pools    : %d\n"),
    i32(4, "Max Pool ID          : %d\n"),
    i32(8, "PTBL Flags           : %d\n"),
    i32(28, "Disable Pool Count   : %d\n"),
};
// Printed after the per-page-size counts, which fill +32 to +63 and come from a loop in
// fmt_SQLB_PTBL.
constexpr ReportLine kPoolTableTail[] = {
    i32(72, "Suspend Action       : %d\n"),
    latch(12, "Pool Table Latch     : %s\n"),
    heading("\n\n"),
};

constexpr ReportLine kPrefetcherHead[] = {
    heading("************************************\n"),
    heading("Prefetcher Control Block Information\n"),
    heading("************************************\n\n"),
};
// The prefetcher lines are cut into three tables because the latch and wait area addresses, the
// two list pointers and the priority array print between them from code.
constexpr ReportLine kPrefetcherMiddle[] = {
    u32(20, "Num Prefetcher Queues : %u\n"),
    u32(24, "Num Prefetchers       : %u\n"),
    trueFalse(28, "Use OSS ListIO        : %s\n"),
    u32(32, "Size Of Range List    : %u\n"),
    u32(36, "Size Of Page List     : %u\n"),
    heading("\n\n"),
    heading("PREFETCHER FREE LIST DUMP\n"),
    heading("-------------------------\n\n"),
    u32(48, "Num Freelist Entries   : %u\n"),
    u32(60, "Freelist waitcount     : %u\n"),
};
constexpr ReportLine kPrefetcherTail[] = {
    heading("stats\n"),
    u32(116, "  totalHiPriRequests  : %u\n"),
    u32(120, "  totalMedPriRequests : %u\n"),
    u32(124, "  totalLoPriRequests  : %u\n"),
    heading("initInfo\n"),
    u32(128, "  numPfchInit         : %u\n"),
    u32(132, "  numLioPortsInit     : %u\n"),
    trueFalse(136, "  flushWpAreaInit     : %s\n"),
    trueFalse(137, "  freeListSemInit     : %s\n"),
};
// Ten 4-byte priorities from +76 end at 76 + 40 = 116, exactly where the counters of
// kPrefetcherTail begin.
constexpr uint32_t kPriorityCount = 10;
// Offsets count from the start of one 28-byte entry, so each print needs a slice that begins at
// that entry.
constexpr ReportLine kPrefetcherEntry[] = {
    u32(0, "  *q_id        : %08x\n"),
    i32(4, "  started      : %d\n"),
    waitPost(8, "  wp_area      : %s\n"),
    trueFalse(24, "  wpInit       : %s\n"),
    heading("\n"),
};

constexpr ReportLine kQueueHead[] = {
    heading("\n\n"),
    heading("PREFETCHER QUEUE DUMP\n"),
    heading("---------------------\n\n"),
    u16(0, "Reader WaitCount             : %hu\n"),
    u16(2, "Num Servers                  : %hu\n\n"),
};
constexpr ReportLine kQueueTail[] = {
    spinLock(8, "Prefetch Queue Latch         : %s\n"),
    u32(20, "Num High Priority Queue Entries : %u\n"),
    u32(36, "Num Med Priority Queue Entries  : %u\n"),
    u32(52, "Num Low Priority Queue Entries  : %u\n"),
    heading("\n"),
    heading("Queue Contents Follow  :\n\n"),
};

// An array of engine words at `address`: one line per word, at most
// `count` and kMaxWalkEntries of them, as far as memory holds them.
template <class Line>
void walkEngineWords(Out& out, const engine::EngineMemory& memory, uint32_t address, uint32_t count, const char* what,
                     Line line) {
  // The cap comes before the multiplication: at most 32768 * 4 = 131072 bytes are requested,
  // whereas a damaged count such as 0x40000001 times 4 would wrap to 4 in 32 bits.
  const uint32_t wanted = count < kMaxWalkEntries ? count : kMaxWalkEntries;
  const Bytes words = memory.read(address, wanted * 4);
  // A read may come back short. The division drops a trailing partial word, so 10 bytes yield two
  // lines and never a half-read value.
  const uint32_t got = words.size() / 4;
  for (uint32_t i = 0; i < got; ++i) line(i, words.u32(static_cast<uint64_t>(i) * 4));
  // At most one notice prints, and a short read takes precedence over the cap. A count of 40000
  // that memory fully holds gives 32768 lines and then the second notice.
  if (got < wanted)
    writeChainStopped(out, nullptr, what, "engine memory does not hold it");
  else if (count > kMaxWalkEntries)
    writeChainStopped(out, nullptr, what, "more than 32768 entries");
}

// An engine memory that holds nothing: the follow-pointers forms called
// without an image print what the dump holds and a notice for the rest.
const engine::EngineMemory& noMemory() {
  // Callers take the address of this object, so it has to outlive the call; a function-local
  // static is built once, on first use, and shared afterwards.
  static const engine::EngineMemory empty{};
  return empty;
}

void printAreaFollowed(Out& out, const Bytes& area, const engine::EngineMemory& memory) {
  // The count was already printed by kAreaHead; here it only bounds the walk. A null array address
  // skips the walk without a notice.
  const uint32_t segments = area.u32(52);
  const uint32_t segmentArray = area.u32(56);
  if (segmentArray != 0)
    walkEngineWords(out, memory, segmentArray, segments, "areaSegmentArray", [&out](uint32_t i, uint32_t w) {
      out.printf("\tareaSegmentArray[%u]   : 0x%08x\n", i, w);
    });
  // The address prints even when it is zero, so the report shows that the area has no descriptor
  // block before returning.
  const uint32_t descriptors = area.u32(48);
  out.printf("Area Descriptors CB   : 0x%08x\n", descriptors);
  if (descriptors == 0) return;
  // Both words are needed, the count at +0 and the array address at +4, so a partial read ends in
  // a notice instead of being decoded.
  const Bytes cb = memory.read(descriptors, 8);
  if (cb.size() < 8) {
    writeChainStopped(out, nullptr, "Area Descriptors CB", "engine memory does not hold it");
    return;
  }
  const uint32_t bpds = cb.u32(0);
  out.printf("\tNum BPDs In Var Array : %u\n", bpds);
  if (cb.u32(4) != 0)
    walkEngineWords(out, memory, cb.u32(4), bpds, "bpdArray", [&out](uint32_t i, uint32_t w) {
      out.printf("\tbpdArray[%u]           : 0x%08x\n", i, w);
    });
}

// Serves both the single control block report and the walk over a group's cleaners, so a change to
// its lines shows up in both.
void printCleaner(Out& out, const Bytes& d) {
  printReportLines(out, d, kCleanerLines);
  // What is neither for hate nor for the gap; the counters may disagree.
  const uint32_t all = d.u32(460);
  const uint32_t gap = d.u32(464);
  // The counters are unsigned: a total of 3 against a gap count of 5 would wrap to 4294967294
  // without the test, and prints as 0 instead.
  out.printf("\tPages written for other : %u\n", all > gap ? all - gap : 0u);
  printReportLines(out, d, kCleanerTail);
  // Each pair prints the dirty threshold counter first and the steal counter second, which are not
  // neighbours in the record: 480 with 488, then 476 with 484.
  out.printf("\tBPDs seen for Dirty Thresh & Steal           : %u %u\n", d.u32(480), d.u32(488));
  out.printf("\tBPDs gathered for Dirty Thresh & Steal       : %u %u\n", d.u32(476), d.u32(484));
  out.printf("\tBPDs gathered last for Dirty Thresh + Steal  : %u\n", d.u32(472));
  out.printf("\tWrites skipped (unable to obtain page latch) : %u\n", d.u32(492));
  out.printf("\tPages to gather & pages gathered             : %u %u\n\n", d.u32(320), d.u32(324));
  out.printf("\tTerminating             : %s\n", d.u8(292) != 0 ? "true" : "false");
  if (d.u8(448) != 0) printReportLines(out, d, kCleanerCurLsn);
  out.put('\n');
}

// The address at group +4 leads to the control blocks themselves, laid end to end in 504-byte
// steps, not to an array of pointers. Blocks are read one at a time, so those before a gap in
// memory still print.
void printCleanersOfGroup(Out& out, const Bytes& group, const engine::EngineMemory& memory) {
  out.write("\n\tPage cleaner CB's\n");
  out.write("\t-----------------\n");
  const uint32_t count = group.u32(8);
  const uint32_t array = group.u32(4);
  const uint32_t wanted = count < kMaxWalkEntries ? count : kMaxWalkEntries;
  for (uint32_t i = 0; i < wanted; ++i) {
    // Calculated in 64 bits so that an array near the top of the 32-bit address space cannot wrap
    // to low memory. At 0xFFFFFF00 the first block would end at 0x1000000F8, beyond the limit, and
    // becomes an empty slice; a block ending exactly at 0x100000000 is still read.
    const uint64_t at = array + static_cast<uint64_t>(i) * kSQLB_CLNR_CB.size;
    const Bytes cb = at + kSQLB_CLNR_CB.size <= 0x100000000ull ? memory.read(static_cast<uint32_t>(at), kSQLB_CLNR_CB.size)
                                                                 : Bytes();
    // Empty and short slices both end here. The first one stops the whole walk, and the return
    // also skips the cap notice below.
    if (cb.size() < kSQLB_CLNR_CB.size) {
      writeChainStopped(out, nullptr, "clnrCB Array", "engine memory does not hold it");
      return;
    }
    if (i != 0) out.put('\n');
    printCleaner(out, cb);
  }
  if (count > kMaxWalkEntries) writeChainStopped(out, nullptr, "clnrCB Array", "more than 32768 entries");
}

}  // namespace
}  // namespace report

using namespace report;

// With a null memory the report uses the area's own bytes alone, and the segment array and
// descriptor lines are left out entirely.
void printBpAreaInfo(Out& out, Bytes area, const engine::EngineMemory* memory) {
  printReportLines(out, area, kAreaHead);
  if (memory != nullptr) printAreaFollowed(out, area, *memory);
  printReportLines(out, area, kAreaTail);
}

int32_t fmt_SQLB_BP_AREA_INFO(Out& out, Bytes data, int32_t followPointers) {
  printBpAreaInfo(out, data, followPointers != 0 ? &noMemory() : nullptr);
  return 0;
}

int32_t fmt_SQLB_BufferPool(Out& out, Bytes data) {
  printReportLines(out, data, kBufferPoolHead);
  // The slice rebases the offsets, so the area's page count at +28 is read from pool +40. The null
  // memory keeps this report from following pointers.
  printBpAreaInfo(out, data.sub(kPageAreaOff, kSQLB_BP_AREA_INFO.size), nullptr);
  // This is the block area's page count, pool +128. Zero drops the whole block section, headings
  // included.
  if (data.u32(kBlockAreaOff + 28) != 0) {
    printReportLines(out, data, kBlockAreaHeading);
    printBpAreaInfo(out, data.sub(kBlockAreaOff, kSQLB_BP_AREA_INFO.size), nullptr);
  }
  out.put('\n');
  return 0;
}

int32_t fmt_SQLB_CLNR_CB(Out& out, Bytes data) {
  printCleaner(out, data);
  return 0;
}

// Expects a slice that starts at the pause block; passing the group itself would read both counts
// 16 bytes too early.
void printCleanerPauseCB(Out& out, Bytes pauseCb) { printReportLines(out, pauseCb, kPauseLines); }

void printCleanerGroup(Out& out, Bytes group, const engine::EngineMemory* memory) {
  out.printf("This cleaner group    : 0x%08x\n", group.addr());
  printReportLines(out, group, kGroupLines);
  // Moves the base to group +16, as the offsets in kPauseLines require.
  printCleanerPauseCB(out, group.from(kPauseCbOff));
  if (memory != nullptr) printCleanersOfGroup(out, group, *memory);
  printReportLines(out, group, kGroupNext);
}

int32_t fmt_SQLB_CLNR_GROUP_INFO(Out& out, Bytes data, int32_t walkCleaners) {
  // A nonzero switch supplies the empty memory, so a group that counts five cleaners prints the
  // cleaner heading and one notice, since the walk stops at the first block.
  printCleanerGroup(out, data, walkCleaners != 0 ? &noMemory() : nullptr);
  return 0;
}

// The last heading of kVirtualLines titles the two lines printed right after it, so the order of
// these calls matters. Table addresses print as plain values and are not followed.
int32_t fmt_SQLB_VIRTUALBUFFERPOOL(Out& out, Bytes d) {
  out.printf("Virtual BPCB          : 0x%08x\n", d.addr());
  printReportLines(out, d, kVirtualLines);
  out.printf("\ttable              : 0x%08x; numEntries : %u\n", d.u32(0), d.u32(4));
  out.printf("\tphysical FrameNums : 0x%08x; numFrames  : %u\n", d.u32(8), d.u32(12));
  out.write("Windows               :\n");
  out.printf("\ttable              : 0x%08x; numEntries : %u\n", d.u32(16), d.u32(20));
  out.printf("\tsegment table      : 0x%08x; numSegments: %u\n", d.u32(24), d.u32(28));
  out.printf("\tmappedDescriptors  : 0x%08x\n", d.u32(32));
  out.printf("\tpage size          : %u\n", d.u32(36));
  return 0;
}

int32_t fmt_SQLB_RuntimeBPDefs(Out& out, Bytes data) {
  printReportLines(out, data, kRuntimeDefsLines);
  return 0;
}

int32_t fmt_SQLB_OnDiskBPDefs(Out& out, Bytes data) {
  printReportLines(out, data, kOnDiskDefsLines);
  return 0;
}

int32_t fmt_SQLB_PTBL(Out& out, Bytes d) {
  printReportLines(out, d, kPoolTableHead);
  // Two parallel arrays of four words, counts at +32 and default pools at +48, print interleaved
  // by page size. For i = 2 the size is 4 << 2 = 16, read from +40 and +56.
  for (uint32_t i = 0; i < 4; ++i) {
    const int32_t k = 4 << i;  // page sizes 4k, 8k, 16k, 32k
    out.printf("Num %dk System Temp Pools[%u]: %d\n", k, i, d.i32(32 + 4 * i));
    out.printf("Default %dk Sys Temp Pool[%u]: %d\n", k, i, d.i32(48 + 4 * i));
  }
  printReportLines(out, d, kPoolTableTail);
  return 0;
}

void printCfgMemRecord(Out& out, Bytes d, CfgParamLookup lookup) {
  out.write("CONFIG RECORD\n");
  out.write("-------------\n\n");
  // A parameter's index is also its position: slot i starts at i * 16, and the 1072 bytes of the
  // layout have room for 67 slots.
  for (int32_t i = 0; i < engine::kCfgParamCount; ++i) {
    const Bytes entry = d.sub(static_cast<uint64_t>(i) * 16, 16);
    // The engine's table is trusted no further than it has to be: a missing
    // entry or name prints a marker in place of the name, and the entry's
    // first word as an integer.
    const engine::parmNameEntry* typeOf = lookup(i);
    const engine::parmNameEntry* nameOf = lookup(i);
    const char* name = nameOf != nullptr && nameOf->name != nullptr ? nameOf->name : "<Invalid Value>";
    // The type picks the word as well as the format: type 1 is an integer at +0, any other type a
    // float at +4. The null test comes first, so a missing entry is never dereferenced.
    if (typeOf == nullptr || typeOf->type == 1) {
      out.printf("%s: %d\n", name, entry.i32(0));
    } else {
      const uint32_t w = entry.u32(4);
      float f;
      static_assert(sizeof f == sizeof w);
      // Copies the bit pattern instead of converting the number: 0x3F800000 prints as 1.000000. A
      // pointer cast would break the aliasing rules.
      std::memcpy(&f, &w, sizeof f);
      out.printf("%s: %f\n", name, static_cast<double>(f));
    }
  }
  out.write("\n\n");
}

// Binds the engine's own parameter table; printCfgMemRecord takes the lookup as an argument so
// that other tables can be used.
int32_t fmt_SQLB_CFG_MEM_RECORD(Out& out, Bytes data) {
  printCfgMemRecord(out, data, engine::sqlbGetCFGParamForIndex);
  return 0;
}

int32_t fmt_SQLB_pfCB(Out& out, Bytes d) {
  printReportLines(out, d, kPrefetcherHead);
  // The latch is the first field of the block, so the block's address is also the latch's.
  out.printf("flushCBLatch Address  : 0x%08x\n\n", d.addr());
  printReportLine(out, d, report::spinLock(0, "flushCBLatch          : %s\n"));
  out.printf("flushWpArea Address   : 0x%08x\n\n", d.addr(4));
  printReportLine(out, d, report::waitPost(4, "flushWpArea           : %s\n"));
  printReportLines(out, d, kPrefetcherMiddle);
  out.printf("Freelist latch Address : 0x%08x\n", d.addr(56));
  printReportLine(out, d, report::spinLock(56, "Freelist latch         : %s\n"));
  out.printf("requestArray           : 0x%08x\n", d.u32(68));
  out.printf("list                   : 0x%08x\n", d.u32(72));
  for (uint32_t i = 0; i < kPriorityCount; ++i)
    out.printf("reqPriorities[ %d ] : %d\n", static_cast<int32_t>(i), d.i32(76 + 4 * i));
  printReportLines(out, d, kPrefetcherTail);
  // One entry per prefetcher follows the fixed part; only those wholly
  // inside the record print.
  const uint32_t wanted = d.u32(24);
  // The count comes from the record and may exceed what its bytes hold. A record of 196 bytes has
  // room for (196 - 140) / 28 = 2 entries, so a count of 5 prints two and then the notice.
  const uint32_t shown = elementsInside(d, kSQLB_pfCB.size, kPrefetcherEntrySize, wanted);
  for (uint32_t p = 0; p < shown; ++p) {
    out.printf("pf[ %d ] :\n", static_cast<int32_t>(p));
    // Entry p starts at 140 + p * 28, so the second one is at +168.
    printReportLines(out, d.sub(kSQLB_pfCB.size + static_cast<uint64_t>(p) * kPrefetcherEntrySize, kPrefetcherEntrySize),
                     kPrefetcherEntry);
  }
  if (shown < wanted) writeOutsideRecord(out, nullptr, "prefetcher entries");
  return 0;
}

int32_t fmt_SQLB_pfQUEUE(Out& out, Bytes d) {
  printReportLines(out, d, kQueueHead);
  // Printed from code because it shows where the latch lies, not its contents; the latch itself
  // follows as the first line of kQueueTail, from the same +8.
  out.printf("Prefetch Queue Latch Address : 0x%08x\n\n", d.addr(8));
  printReportLines(out, d, kQueueTail);
  return 0;
}

}  // namespace qx5

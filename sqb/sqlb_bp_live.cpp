// Buffer pool reports over the engine's live objects, read through an
// engine memory image.
#include "sqb/sqlb_bp_live.h"

#include "engn/sqt/bounds.h"
#include "platform/engine.h"
#include "platform/sqlb_engine.h"
#include "sqb/sqlb_bp_cb.h"
#include "sqb/sqlb_bp_reports.h"
#include "sqb/sqlb_report_lines.h"

namespace qx5 {

namespace report {
namespace {

// Reports on live pool objects by starting from a record handed in as bytes and following the
// pointers inside it through an engine memory image. Plain figures come from constant tables of
// offset and text; the functions add what needs a second read, such as hash groups, cleaner
// groups, chains and pool entries. Pointers may be null or lead outside the image, so reads are
// checked for length, and a line in the report marks most places where data stops short. Counts
// and links taken from memory are bounded by kMaxWalkEntries. The space map page at the end needs
// no memory, only its own bytes.
constexpr ReportLine kDetailHead[] = {
    i32(0, "\n\nBUFFERPOOL # %d\n\n"),
    i32(4, "Page Size                  : %d\n"),
    u32(8, "Block Size                 : %u\n"),
    i32(204, "Copy to Estore             : %d\n\n"),
    heading("Page Area Info:             \n"),
    heading("----------------------------\n\n"),
};
// Printed only when the pool has a block area; printBufferPoolDetail tests for that.
constexpr ReportLine kDetailBlockHeading[] = {
    heading("\n"),
    heading("Block Area Info:            \n"),
    heading("----------------------------\n\n"),
};
constexpr ReportLine kDetailMiddle[] = {
    u32(212, "Prefetch Victims Threshold : %u\n"),
    u32(216, "Num Pref. Pages in Pg. area: %u\n"),
    u32(256, "Estore Descriptors Ptr     : 0x%08x\n"),
};
constexpr ReportLine kDetailDirty[] = {
    i32(452, "Suspended Tablespace Count : %d\n"),
    u32(228, "Number of dirty lists      : %u\n"),
    u32(464, "Block Based BP CB          : 0x%08x\n"),
};
// Offsets here count from the block-based control block that the pool points to at 464, not from
// the pool.
constexpr ReportLine kBlockBasedLines[] = {
    heading("BLOCK-BASED BUFFER POOL INFO\n"),
    heading("----------------------------\n"),
    u32(0, "Block Size                 : %u\n"),
    u32(4, "Num Blocks                 : %u\n"),
    u32(8, "Minimum Pages To Use       : %u\n"),
};
// Three words, just what kBlockBasedLines prints; a row added there needs a larger size here.
constexpr uint32_t kBlockBasedSize = 12;
// The braces are heading rows, so the monitor group is only a matter of layout: its seven 64-bit
// counters lie in the pool record itself, at 528 to 576 in steps of 8.
constexpr ReportLine kDetailMonitor[] = {
    u32(520, "memProtectBP               : %u\n"),
    heading("monitorCB\n{\n"),
    u64(528, "\tbp_tbsp_use_count            : %I64u\n"),
    u64(536, "\tbp_pages_left_to_remove      : %I64u\n"),
    u64(544, "\tbp_cur_buffsz                : %I64u\n"),
    u64(552, "\tbp_new_buffsz                : %I64u\n"),
    u64(560, "\tbp_pgs_skipped_during_resize : %I64u\n"),
    u64(568, "\tbp_cur_hashtable_sz          : %I64u\n"),
    u64(576, "\tbp_startup_hashtable_sz      : %I64u\n"),
    heading("}\n"),
    trueFalse(584, "dropPending                : %s\n"),
    trueFalse(585, "Using dedicated cleaners   : %s\n"),
    u32(588, "Cleaner group              : 0x%08x\n"),
    u32(592, "nextBPInGroup              : 0x%08x\n"),
    u32(596, "clnrIndices                : 0x%08x\n"),
    trueFalse(600, "automatic                  : %s\n"),
};
constexpr ReportLine kDetailTail[] = {
    u32(696, "minPagesSleepThresh        : %u\n"),
    u32(700, "maxPagesSleepThresh        : %u\n"),
    u32(704, "Resource Set Handle        : 0x%08x\n"),
    u32(708, "Future Field               : 0x%08x\n"),
    u32(712, "Future Field               : 0x%08x\n"),
    u32(716, "Future Field               : 0x%08x\n"),
};

// Shows the same record as kBpcbFields in sqlb_bp_cb.cpp, with other labels and a selection of
// fields. Each offset stands in both tables and has to be kept equal by hand.
constexpr ReportLine kBpcbSummaryLines[] = {
    heading("************************************\n"),
    heading("Bufferpool Control Block Information\n"),
    heading("************************************\n\n"),
    u32(0x0000, "Signature                  : %u\n"),
    lsn6(0x0004, "Zero LSN                   :"),
    u32(0x0018, "BPCB Flags                 : 0x%08x\n"),
    i32(0x001C, "IO Error Retry Count       : %d\n"),
    i32(0x0020, "IO Error Retry Sleep       : %d\n"),
    i32(0x0024, "IO Error Retry Confirm     : %d\n"),
    i32(0x0074, "Latch Attached Segment     : %d\n"),
    u32(0x0078, "Latch Address              : 0x%08x\n"),
    spinLock(0x007C, "Estore Latch               : %s\n"),
    latch(0x00E0, "Prevent Suspend Latch      : %s\n"),
    spinLock(0x00F0, "Prevent Resume Latch       : %s\n"),
    lsn6(0x00B6, "BPS Min LSN                :"),
    lsn6(0x00BC, "DPS Min LSN                :"),
    trueFalse(0x00B4, "Trackmod                   : %s\n"),
    u32(0x0028, "Prefetcher CB              : 0x%08x\n"),
    trueFalse(0x00C8, "BPF Checked                : %s\n"),
    spinLock(0x00CA, "BPF Checked Latch          : %s\n"),
    latch(0x00D0, "Reorg Write Latch          : %s\n"),
    u32(0x0104, "asyncIOMaxFilOp            : %u\n\n"),
};

// A shorter choice of the rows in kEstoreLines; the caller passes the block cut out of the control
// block, so offsets start at 0.
constexpr ReportLine kEstoreFormatterLines[] = {
    i32(0, "Num Estore Segments        : %d\n"),
    i32(8, "Max Estore Block Size      : %d\n"),
    i32(32, "Copy Count                 : %d\n"),
};

}  // namespace
}  // namespace report

using namespace report;

namespace {

constexpr const char* kNotHeld = "engine memory does not hold it";

// Engine bytes of an object at an address, whole or not at all.
bool readWhole(const engine::EngineMemory& memory, uint32_t address, uint32_t size, Bytes& got) {
  // A null address fails without a read and leaves `got` as it was, while a short read leaves the
  // partial bytes in it. Callers may therefore use `got` only after a true result.
  if (address == 0) return false;
  got = memory.read(address, size);
  return got.size() == size;
}

// The sums are 64 bits wide because they add up 32-bit words from many groups. `groups` is the
// number the table claims, which can be larger than the number counted.
struct HashCounts {
  uint32_t groups = 0;
  uint64_t buckets = 0;
  uint64_t items = 0;
  bool complete = true;
};

// The counts of a hash table: each group holds its 28 buckets and the
// extra ones its header counts. Groups past kMaxWalkEntries or outside
// memory are not counted.
HashCounts countHashTable(const Bytes& table, const engine::EngineMemory& memory) {
  HashCounts c;
  c.groups = table.u32(4);
  const uint32_t wanted = c.groups < kMaxWalkEntries ? c.groups : kMaxWalkEntries;
  // The table's first word points to the groups, which lie one after another, so a single read
  // fetches them all.
  const Bytes groups = memory.read(table.u32(0), wanted * kHashGroupSize);
  // Rounds down, so a group cut off by the end of memory is left out whole.
  const uint32_t got = groups.size() / kHashGroupSize;
  for (uint32_t g = 0; g < got; ++g) {
    const uint64_t at = static_cast<uint64_t>(g) * kHashGroupSize;
    // The word at +8 counts the extra buckets: a group with 3 of them adds 28 + 3 = 31.
    c.buckets += kHashGroupBuckets + groups.u32(at + 8);
    c.items += groups.u32(at + 4);
  }
  // Compared with the claimed number and not the capped one, so a table longer than the cap counts
  // as incomplete even if every read succeeded.
  c.complete = got == c.groups;
  return c;
}

void printUcAlterChain(Out& out, const Bytes& pool, const engine::EngineMemory& memory) {
  out.write("ucAlterCB\n{\n");
  // The chain's head lies in the pool record; zero means that no entry exists, and the braces then
  // hold only the words printed after the walk.
  uint32_t next = pool.u32(484);
  uint32_t shown = 0;
  // Each entry's first word links to the next; the walk is bounded, which
  // also ends a chain that comes back on itself.
  while (next != 0 && shown < kMaxWalkEntries) {
    // Four bytes are enough, since the report shows just the entry's address and needs only its
    // link. An address whose link cannot be read is not listed.
    Bytes entry;
    if (!readWhole(memory, next, 4, entry)) {
      writeChainStopped(out, nullptr, "SQLB_BP_UC_ALTER_INFO chain", kNotHeld);
      break;
    }
    out.printf("\tSQLB_BP_UC_ALTER_INFO      : 0x%08x\n", next);
    next = entry.u32(0);
    ++shown;
  }
  // Both tests are needed. After an unreadable entry `next` is still set but `shown` is below the
  // cap, and a chain that ends exactly at the cap has `next` at zero; neither should print this
  // line.
  if (next != 0 && shown == kMaxWalkEntries)
    writeChainStopped(out, nullptr, "SQLB_BP_UC_ALTER_INFO chain", "more than 32768 entries");
  // Six words of the pool record, labelled by offset: +496 to +516.
  for (uint32_t off = 496; off <= 516; off += 4) out.printf("\t+%u                       : 0x%08x\n", off, pool.u32(off));
  out.write("}\n");
}

}  // namespace

// Prints the pool's own rows in several pieces, because what lies behind its pointers is shown
// between them. The order of calls is the order of the report. Failing to reach one object costs
// only that section, and the rest still prints.
void printBufferPoolDetail(Out& out, Bytes pool, const engine::EngineMemory& memory) {
  printReportLines(out, pool, kDetailHead);
  printBpAreaInfo(out, pool.sub(12, kSQLB_BP_AREA_INFO.size), &memory);
  // The second area starts at offset 100, and its word at 28 decides whether the block area
  // prints, heading included.
  if (pool.u32(100 + 28) != 0) {
    printReportLines(out, pool, kDetailBlockHeading);
    printBpAreaInfo(out, pool.sub(100, kSQLB_BP_AREA_INFO.size), &memory);
  }
  out.put('\n');
  Bytes virt;
  // A null pointer here is normal and prints nothing; only a set pointer that cannot be followed
  // gets a line. The hash table below differs, as a null pointer is reported there too.
  if (pool.u32(460) != 0) {
    if (readWhole(memory, pool.u32(460), kSQLB_VIRTUALBUFFERPOOL.size, virt))
      fmt_SQLB_VIRTUALBUFFERPOOL(out, virt);
    else
      writeChainStopped(out, nullptr, "virtual buffer pool", kNotHeld);
  }
  Bytes table;
  // Eight bytes cover the two words countHashTable reads, the groups' address and their number.
  if (readWhole(memory, pool.u32(208), 8, table)) {
    const HashCounts c = countHashTable(table, memory);
    // The sum is cut to 32 bits to match %u; printHashTableSummary prints all 64.
    out.printf("Num Hash buckets           : %u\n", static_cast<uint32_t>(c.buckets));
    out.printf("Num Hash bucket groups     : %u\n", c.groups);
    if (!c.complete) writeChainStopped(out, nullptr, "hash bucket groups", kNotHeld);
  } else {
    writeChainStopped(out, nullptr, "hash table", kNotHeld);
  }
  printReportLines(out, pool, kDetailMiddle);
  // The pin counters are read as the engine reads them: an atomic add of 0.
  out.printf("Max Keep Pinned            : %d\n",
             static_cast<int32_t>(engine::ossWin32FetchAndAdd32Internal(pool.sub(312, 4), 0)));
  out.printf("Current Pinned             : %d\n",
             static_cast<int32_t>(engine::ossWin32FetchAndAdd32Internal(pool.sub(316, 4), 0)));
  printReportLines(out, pool, kDetailDirty);
  Bytes block;
  if (pool.u32(464) != 0) {
    if (readWhole(memory, pool.u32(464), kBlockBasedSize, block))
      printReportLines(out, block, kBlockBasedLines);
    else
      writeChainStopped(out, nullptr, "block-based buffer pool", kNotHeld);
  }
  printUcAlterChain(out, pool, memory);
  printReportLines(out, pool, kDetailMonitor);
  out.write("simulationArea\n{\n");
  // Walks 21 words, +608 to +688, and prints them by offset in hex.
  for (uint32_t off = 608; off <= 688; off += 4) out.printf("\t+%u                       : 0x%08x\n", off, pool.u32(off));
  out.write("}\n");
  printReportLines(out, pool, kDetailTail);
}

// Prints the time, then one of two bodies: the name "BUFFERPOOL" selects the pool report, and any
// other name selects the extended-storage one. The cleaner section follows either body if asked
// for.
void printBufferPoolFormatterReport(Out& out, std::string_view name, Bytes bpcb, const engine::EngineMemory& memory,
                                    bool cleaners) {
  const engine::EngineDateTime t = engine::sqloGetDateTime();
  out.printf("%04d/%02d/%02d ", t.year, t.month, t.day);
  out.printf("%02d:%02d:%02d(:%02d)\n", t.hour, t.minute, t.second, t.hundredths);
  if (name == "BUFFERPOOL") {
    out.write("\n****************************************\n");
    out.write("*        BUFFER POOL FORMATTER         *\n");
    out.write("****************************************\n\n");
    Bytes defs;
    if (readWhole(memory, bpcb.u32(0x44), kSQLB_RuntimeBPDefs.size, defs))
      fmt_SQLB_RuntimeBPDefs(out, defs);
    else
      writeChainStopped(out, nullptr, "runtimeBPDefs", kNotHeld);
    out.write("\nScanning the buffer pool page descriptors\n\n");
  } else {
    out.write("\n****************************************\n");
    out.write("*          ESTORE FORMATTER            *\n");
    out.write("****************************************\n\n");
    printReportLines(out, bpcb.sub(0x48, kSQLB_ESTORE_CB.size), kEstoreFormatterLines);
    out.write("\nScanning the extended storage descriptors\n\n");
  }
  if (!cleaners) return;
  out.write("PAGE CLEANERS INFO\n");
  out.write("------------------\n\n");
  uint64_t written = 0;
  uint32_t next = bpcb.u32(0x34);
  uint32_t groups = 0;
  // Groups form a linked list through their word at 68. The bound on the count ends a list that
  // loops back on itself.
  while (next != 0 && groups < kMaxWalkEntries) {
    Bytes group;
    if (!readWhole(memory, next, kSQLB_CLNR_GROUP_INFO.size, group)) {
      writeChainStopped(out, nullptr, "cleaner groups", kNotHeld);
      break;
    }
    printCleanerGroup(out, group, &memory);
    // The group's own count is capped before it sizes the read, so a damaged count cannot ask for
    // an unbounded range.
    const uint32_t count = group.u32(8) < kMaxWalkEntries ? group.u32(8) : kMaxWalkEntries;
    const Bytes cbs = memory.read(group.u32(4), count * kSQLB_CLNR_CB.size);
    // Adds the word at 460 of each cleaner block that was read whole; blocks outside memory add
    // nothing to the total.
    for (uint32_t i = 0; i < cbs.size() / kSQLB_CLNR_CB.size; ++i)
      written += cbs.u32(static_cast<uint64_t>(i) * kSQLB_CLNR_CB.size + 460);
    // The link is taken from the bytes already read, so it has to follow the check that the group
    // was read whole.
    next = group.u32(68);
    ++groups;
  }
  // True only when the bound ended the walk: a failed read leaves the loop before the count
  // reaches it, and a complete list leaves `next` at zero.
  if (next != 0 && groups == kMaxWalkEntries) writeChainStopped(out, nullptr, "cleaner groups", "more than 32768 groups");
  out.printf("Total pages written for database: %u\n\n", static_cast<uint32_t>(written));
}

void printBpcbSummary(Out& out, Bytes bpcb) { printReportLines(out, bpcb, kBpcbSummaryLines); }

void printHashTableSummary(Out& out, int32_t bufferPoolId, Bytes hashTable, const engine::EngineMemory& memory) {
  const HashCounts c = countHashTable(hashTable, memory);
  out.write("HASH TABLE SUMMARY\n------------------\n\n");
  out.printf("Bufferpool ID              : %d\n", bufferPoolId);
  out.printf("Num Hash bucket groups     : %u\n", c.groups);
  out.printf("Num Hash buckets           : %I64u\n", c.buckets);
  out.printf("Num items                  : %I64u\n", c.items);
  // With no groups the average prints as 0.000 and no division takes place.
  out.printf("Avg buckets per group      : %-.3f\n",
             c.groups == 0 ? 0.0 : static_cast<double>(c.buckets) / static_cast<double>(c.groups));
  // This figure and the next three are fixed numbers, not read from the table. They fit together:
  // a 16-byte header and 28 buckets of 4 bytes make 128.
  out.printf("Cache line size            : %u\n", 128u);
  out.printf("Latch size                 : %u\n", 4u);
  out.printf("Bucket size                : %u\n", 4u);
  out.printf("Group header size          : %u\n", 16u);
  out.printf("Group size                 : %u\n\n", kHashGroupSize);
  // Comes last so that the figures stay together; when it prints, the bucket and item counts above
  // cover only the groups that were read.
  if (!c.complete) writeChainStopped(out, nullptr, "hash bucket groups", kNotHeld);
}

void printBufferPoolsInfo(Out& out, Bytes bpcb, const engine::EngineMemory& memory) {
  out.write("BUFFERPOOLS INFO\n");
  out.write("----------------\n\n");
  Bytes defs;
  // Decimal 68 and 64 are x0044 and x0040, the runtimeBPDefs and ondiskBPDefs pointers of the
  // control block. One buffer serves both reads, which works because each is printed before the
  // next replaces it.
  if (readWhole(memory, bpcb.u32(68), kSQLB_RuntimeBPDefs.size, defs))
    fmt_SQLB_RuntimeBPDefs(out, defs);
  else
    writeChainStopped(out, nullptr, "runtimeBPDefs", kNotHeld);
  if (readWhole(memory, bpcb.u32(64), kSQLB_OnDiskBPDefs.size, defs))
    fmt_SQLB_OnDiskBPDefs(out, defs);
  else
    writeChainStopped(out, nullptr, "ondiskBPDefs", kNotHeld);
}

// Walks the pool table's entries and dumps the range latches each one points to. An entry with a
// bad id or unreadable latches costs only its own lines, and the walk goes on.
void printPoolRangeLatches(Out& out, Bytes ptbl, const engine::EngineMemory& memory) {
  out.write("POOL RANGE LATCH INFO\n");
  out.write("---------------------\n\n");
  const int32_t defined = ptbl.i32(0);
  // A negative count is taken as zero; converted directly it would become a huge unsigned number
  // and run up to the cap.
  const uint32_t count = defined < 0 ? 0 : static_cast<uint32_t>(defined);
  const uint32_t wanted = count < kMaxWalkEntries ? count : kMaxWalkEntries;
  const Bytes entries = memory.read(ptbl.u32(64), wanted * kPoolEntrySize);
  const uint32_t got = entries.size() / kPoolEntrySize;
  for (uint32_t k = 0; k < got; ++k) {
    const Bytes e = entries.sub(static_cast<uint64_t>(k) * kPoolEntrySize, kPoolEntrySize);
    const int32_t id = e.i32(0);
    // The engine's lookup refuses an id the table cannot hold; here that
    // is one line, and the pool is skipped.
    if (id < 0 || id > kMaxPoolId) {
      out.printf("sqlbGetPoolDefFromPtbl: Invalid poolID: %d\n", id);
      continue;
    }
    out.printf("Pool ID %d :\n", id);
    const uint32_t latches = e.u32(4);
    const Bytes l = memory.read(latches, kRangeLatchesPerPool * kRangeLatchSize);
    // Prints only latches that were read whole; the check after the loop reports the rest.
    for (uint32_t r = 0; r < l.size() / kRangeLatchSize; ++r) {
      // The address is worked out from the array's start, so it is the latch's place in the engine
      // and not in the bytes just read.
      out.printf("\tRange latch %u : 0x%08x :", r, latches + r * kRangeLatchSize);
      for (uint32_t b = 0; b < kRangeLatchSize; ++b)
        out.printf(" %02x", static_cast<uint32_t>(l.u8(static_cast<uint64_t>(r) * kRangeLatchSize + b)));
      out.put('\n');
    }
    if (l.size() < kRangeLatchesPerPool * kRangeLatchSize) writeChainStopped(out, nullptr, "range latches", kNotHeld);
  }
  if (got < wanted) writeChainStopped(out, nullptr, "pool table entries", kNotHeld);
  out.put('\n');
}

namespace {

// The space map bitmap: eight two-bit states a word, high pair first.
void writeSpaceMap(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // Indexed by the two-bit state, so the order matters: 0 is free, 1 used, 2 the error mark, 3
  // pending delete.
  static const char kState[] = {'.', 'U', '?', 'P'};
  out.write(".=free U=used P=penddel ?=error\n");
  // Only words that lie within the record are decoded; a short record prints what it has, and the
  // line after the map says that the rest is absent.
  const uint32_t shown = elementsInside(s, f.off, 4, kSmpBitmapWords);
  for (uint32_t w = 0; w < shown; ++w) {
    // Starts a row every eight words, labelled with the index of its first word, so rows begin
    // 0000, 0008, 0016 and each shows 64 states.
    if (w % 8 == 0)
      out.printf("\n%04d: ", static_cast<int32_t>(w));
    else
      out.put(' ');
    const uint32_t word = s.u32(f.off + 4 * w);
    // Holds no terminating NUL, which is why the write below passes the length.
    char text[8];
    // Each state is the low two bits of one hex digit, taken from the left with shifts of 28 down
    // to 0; the digit's upper two bits are masked off. The word x10300000 becomes "U.P.....".
    for (int k = 0; k < 8; ++k) text[k] = kState[(word >> (28 - 4 * k)) & 3];
    out.write(text, sizeof text);
  }
  out.write("\n\n");
  if (shown < kSmpBitmapWords) writeOutsideRecord(out, nullptr, "bitmap");
}

// The qx5:: prefix is needed because the using directive above also brings in the report row
// makers of the same names. The bitmap's length of 4 covers one word only; writeSpaceMap works out
// by itself how many words to show.
constexpr Field kSmpFields[] = {
    qx5::i32(0x0000, "version"),
    qx5::i32(0x0004, "first_mapped"),
    qx5::i32(0x0008, "startSearch"),
    qx5::i32(0x000C, "numExtentsUsed"),
    qx5::i32(0x0010, "pendDelExist"),
    qx5::lsn(0x0014, "pageCommitLSN"),
    qx5::custom(kSmpBitmapOff, "bitmap", writeSpaceMap, 4),
};
constexpr StructDesc kSmp{"PCP_SMP: (db mgd stor Space Map Page)", kPCP_SMP.size, kSmpFields};

}  // namespace

int32_t fmt_PCP_SMP(Out& out, FormatContext& ctx, Bytes data) {
  printStruct(out, ctx, data, kSmp);
  return 0;
}

// Has the shape of a formatter without context, but writes nothing and returns 0 as the others do.
int32_t sqlbFormatNothing(Out&, Bytes) { return 0; }

}  // namespace qx5

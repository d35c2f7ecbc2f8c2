/*
 * Turns raw records of three engine components into report text, reading fields at fixed offsets
 * from a Bytes block. The FMP list can be followed through a running engine: the table formatter
 * hands its anchor to a walker, which prints a row per process and then that process's threads,
 * with a separate bounded chain for every list. The pool and control block of the XML cache print
 * from line tables, and a live control block is copied and passed to the same formatter as a
 * stored one. ABP texts are gathered in a capped buffer and written at the end.
 */
#include "formatters/services/fmp_xmlc_abp.h"

#include <string>
#include <string_view>
#include <unordered_set>

#include "engn/sqt/bounds.h"
#include "engn/sqt/cursor.h"
#include "formatters/services/sqle_lines.h"

namespace qx5 {

namespace {

using namespace sqle;

// ---- FMP -----------------------------------------------------------------

constexpr std::string_view kFmpListHeading =
    "\nActive Fmp List\n"
    "\nFmp Pid  Bit StateFlags Num Act Thd Num Pool Thd Active Validate\n"
    "-------- --- ---------- ----------- ------------ ------ --------\n";
constexpr std::string_view kActiveThreadHeading =
    "\n   Threads active in this fmp\n"
    "   Tid        Agent Pid\n"
    "   --------   ---------\n";
constexpr std::string_view kPooledThreadHeading =
    "\n   Pooled threads\n"
    "   Tid     \n"
    "   --------\n";

// Offsets inside an FMP process block and its thread slots.
constexpr uint32_t kFmpFirstActive = 0x008;  // table: first active FMP
constexpr uint32_t kFmpSecondAnchor = 0x010;  // table: a second list anchor
// Not a pointer but the place of the slot itself, so its address is the block's address plus
// 0x00C. The slot ends at 0x158, before the pooled list pointer at 0x178.
constexpr uint32_t kFmpFirstSlot = 0x00C;     // FMP: first thread slot, inside the block
constexpr uint32_t kFmpPooledList = 0x178;    // FMP: first pooled thread
constexpr uint32_t kFmpNext = 0x180;          // FMP: next FMP
constexpr uint32_t kFmpStateFlags = 0x188;
constexpr uint32_t kThreadId = 0x13C;         // slot: thread id
constexpr uint32_t kThreadNext = 0x140;       // slot: next slot
constexpr uint32_t kThreadAgentCb = 0x148;    // slot: agent control block
// Ends right after the agent control block pointer (0x148 + 4), the last slot field the walk
// needs. Reading a field further on means raising this size first.
constexpr uint32_t kThreadSlotSize = 0x14C;
constexpr uint32_t kAgentPid = 0x448;         // agent control block: process id
constexpr uint32_t kStateMoreThreads = 0x2;   // state flag bit 1

// The Bit column comes from the caller because the two sources differ: the live walk passes a
// fixed " 32", the record formatter passes text found behind the record. The flags print as ten
// hex digits, so 2 shows as 0000000002.
void writeFmpRow(Out& out, const Bytes& row, std::string_view bit) {
  out.printf("%8d %s %10.10x %11d %12d %6d %8d\n", row.i32(0x000), bit, row.u32(kFmpStateFlags), row.u16(0x190),
             row.u16(0x192), row.u8(0x198), row.u8(0x199));
}

// A bounded walk of one chain in engine memory: every node is read whole,
// a revisit, an unreadable node or the node limit stops it with a notice.
class EngineChain {
 public:
  // Holds references to the output and the memory and owns neither. The set of seen addresses
  // starts empty, so a new chain needs a new object; sharing one would make the second list trip
  // over addresses of the first.
  EngineChain(Out& out, const engine::EngineMemory& memory, const char* what)
      : out_(out), memory_(memory), what_(what) {}
  // The node at addr, `len` bytes; empty (after the notice) when the walk stops.
  Bytes visit(uint32_t addr, uint32_t len) {
    // Tested before the insert, so 65536 different nodes can be shown and the next one is refused.
    // A list that ends at the limit gets no notice, since callers do not visit a zero address.
    if (seen_.size() >= kFmpWalkLimit) return stop("the walk reached its node limit");
    // Nodes are told apart by address alone. For A -> B -> A the third visit stops the walk, which
    // would otherwise repeat the pair until the limit.
    if (!seen_.insert(addr).second) return stop("it comes back to a node it has shown");
    const Bytes node = memory_.read(addr, len);
    // A partly readable node counts as missing, so a caller that gets a node back can use every
    // offset below the length it asked for.
    if (node.size() < len) return stop("a node is not in the engine's memory");
    return node;
  }

 private:
  // The empty result is the callers' sign to leave their loop. It cannot be mistaken for a node,
  // because the lengths they ask for are not zero.
  Bytes stop(const char* reason) {
    writeChainStopped(out_, nullptr, what_, reason);
    return Bytes();
  }
  Out& out_;
  const engine::EngineMemory& memory_;
  const char* what_;
  std::unordered_set<uint32_t> seen_;
};

// The threads of one FMP found in engine memory.
void writeLiveThreads(Out& out, const engine::EngineMemory& memory, uint32_t fmpAddr, const Bytes& fmp) {
  EngineChain slots(out, memory, "FMP thread slots");
  const uint32_t firstAddr = fmpAddr + kFmpFirstSlot;
  // The slot's bytes already lie within the FMP block, but fetching them through the chain records
  // the address, so a next pointer leading back to the first slot is noticed.
  Bytes slot = slots.visit(firstAddr, kThreadSlotSize);
  if (!slot.empty()) {
    // The heading is decided before any row is printed, from the first slot alone: either it has
    // an agent, or the state flag and a next pointer announce further slots. With flags 0x2, no
    // agent and a next slot, the heading prints even if no later slot turns out to have an agent.
    const bool more = (fmp.u32(kFmpStateFlags) & kStateMoreThreads) != 0 && slot.ptr(kThreadNext) != 0;
    if (slot.ptr(kThreadAgentCb) != 0 || more) out.write(kActiveThreadHeading);
    while (!slot.empty()) {
      const uint32_t agentCb = slot.ptr(kThreadAgentCb);
      // A slot without an agent prints no row, but its next pointer is still followed.
      if (agentCb != 0) {
        // Fetches just the four bytes of the process id, at control block + 0x448, instead of the
        // whole agent control block.
        const Bytes agent = memory.read(agentCb + kAgentPid, 4);
        out.printf("   %8d %11d\n", slot.i32(kThreadId), agent.i32(0));
      }
      const uint32_t next = slot.ptr(kThreadNext);
      // Zero is the normal end of the list and must be caught here; passed to visit it would be
      // treated as a node address.
      if (next == 0) break;
      slot = slots.visit(next, kThreadSlotSize);
    }
  }
  // Taken from the FMP bytes already read, so pooled threads are listed even when the walk of the
  // slots was stopped early.
  uint32_t pooled = fmp.ptr(kFmpPooledList);
  if (pooled == 0) return;
  out.write(kPooledThreadHeading);
  EngineChain pool(out, memory, "FMP pooled threads");
  while (pooled != 0) {
    // Reads 0x144 bytes, up to and including the next pointer at 0x140. The agent pointer behind
    // it is not needed for a pooled thread.
    const Bytes t = pool.visit(pooled, kThreadNext + 4);
    if (t.empty()) break;
    out.printf("   %8d\n", t.i32(kThreadId));
    pooled = t.ptr(kThreadNext);
  }
}

void writeActiveFmpList(Out& out, const Bytes& table, const engine::EngineMemory* memory) {
  uint32_t fmpAddr = table.ptr(kFmpFirstActive);
  if (fmpAddr == 0) {
    // With no first FMP but a second anchor set, the empty list still gets its heading; with both
    // zero nothing is printed.
    if (table.ptr(kFmpSecondAnchor) != 0) out.write(kFmpListHeading);
    return;
  }
  out.write(kFmpListHeading);
  if (memory == nullptr) {
    writeChainStopped(out, nullptr, "Active FMP list", "it lies in a running engine's memory, which is not at hand");
    return;
  }
  EngineChain fmps(out, *memory, "Active FMP list");
  while (fmpAddr != 0) {
    // The whole 0x19C bytes are required because the row reads up to offset 0x199 and the next
    // pointer at 0x180 comes from the same copy.
    const Bytes fmp = fmps.visit(fmpAddr, kFMP_PROW.size);
    if (fmp.empty()) break;
    writeFmpRow(out, fmp, " 32");
    // The thread walks keep their own limits and seen sets. If one of them stops, the walk of the
    // FMPs goes on with the next process.
    writeLiveThreads(out, *memory, fmpAddr, fmp);
    fmpAddr = fmp.ptr(kFmpNext);
  }
}

// ---- XML cache -------------------------------------------------------------

constexpr std::string_view kXmlcDashes = "\t-------------------------------------\n";

// The pool's lines, in the engine's print order (not the stored order).
constexpr SqleLine kXmlcPoolLines[] = {
    udec(0x00, "\tConfigured Size         = "),
    udec(0x04, "\tMaximum Allowable Size  = "),
    pointer(0x08, "\tPool Address            = 0x"),
    udec(0x2C, "\tPool ID                 = "),
    udec(0x14, "\tCurrent Size            = "),
    udec(0x18, "\tCurrent Owned Size      = "),
    udec(0x0C, "\tMaximum Size            = "),
};
// Ties the table to the record size at build time. Pool ID at 0x2C ends at 0x30, exactly the size,
// so a line added beyond it needs a larger layout.
static_assert(sqleLinesFit(kXmlcPoolLines, kXMLC_POOL_INFO.size));

constexpr SqleLine kXmlcCacheSizes[] = {
    withTail(udec(0x00, "\tConfigured Size         = "), "\n\n\n"),
    withTail(udec(0x08, "\tMaximum Allowable Size  = "), "\n\n\n"),
};
// Shares its shape with the path cache table below, whose offsets are 0x38 higher: max ID at 0x10
// and 0x48, next LRU group at 0x38 and 0x70. A change to one usually concerns the other.
constexpr SqleLine kXmlcStringCache[] = {
    udec(0x10, "\tmax ID                 = "),   udec64(0x20, "\tloaded                 = "),
    udec64(0x28, "\tcreated                = "), udec64(0x18, "\tremoved                = "),
    udec(0x14, "\tnumentries             = "),   dec64(0x30, "\ttotalsize              = "),
    udec(0x38, "\tnext LRU group         = ", Read::U16),
};
// The LRU group at 0x70 must stay a 16-bit read: it ends at 0x72, the size of the control block,
// and a four-byte read would run past it.
constexpr SqleLine kXmlcPathCache[] = {
    udec(0x48, "\tmax ID                 = "),   udec64(0x58, "\tloaded                 = "),
    udec64(0x60, "\tcreated                = "), udec64(0x50, "\tremoved                = "),
    udec(0x4C, "\tnumentries             = "),   dec64(0x68, "\ttotalsize              = "),
    udec(0x70, "\tnext LRU group         = ", Read::U16),
};
static_assert(sqleLinesFit(kXmlcCacheSizes, kXMLC_CB.size));
static_assert(sqleLinesFit(kXmlcStringCache, kXMLC_CB.size));
static_assert(sqleLinesFit(kXmlcPathCache, kXMLC_CB.size));

// One section of a hash table record: runs of a slot number, its element
// ids and a 0, ended by a 0 where a slot number stands. False when the
// record ended before the section did (the end closes the open run).
bool writeHashSection(Out& out, Cursor& words) {
  // The words 5, 17, 23, 0, 0 print slot 5 with "->17->23"; the first 0 closes the run and the
  // second the section. The cursor then stands behind the section, where the next call carries on.
  // One to three leftover bytes count as the end of the record.
  for (;;) {
    if (words.remaining() < 4) return false;
    const uint32_t slot = words.u32();
    if (slot == 0) return true;
    out.printf("\tSlot# %4d:  ", static_cast<int32_t>(slot));
    for (;;) {
      if (words.remaining() < 4) {
        out.put('\n');
        return false;
      }
      const uint32_t id = words.u32();
      if (id == 0) break;
      out.printf("->%u", id);
    }
    out.put('\n');
  }
}

// ---- ABP services --------------------------------------------------------------

std::string_view trueFalse(uint8_t v) { return v ? "true" : "false"; }

// A text buffer of the engine's fixed size: blocks are appended while room
// is left, and the text is cut at the buffer's last byte.
class AbpText {
 public:
  // Keeps one byte of the buffer back, so 10240 gives room for 10239 characters. The size must be
  // at least 1, as 0 would wrap around to a huge capacity.
  explicit AbpText(uint32_t size) : cap_(size - 1) {}
  bool roomLeft() const { return text_.size() < cap_; }
  void append(const std::string& block) {
    if (!roomLeft()) return;
    // A block that does not fit is cut, not dropped: with 10200 characters held and a block of
    // 100, the first 39 are added.
    text_.append(block, 0, cap_ - text_.size());
  }
  void print(Out& out) const { out.write(text_); }

 private:
  size_t cap_;
  std::string text_;
};

}  // namespace

// ---- FMP -----------------------------------------------------------------

int32_t fmt_FMP_PROW(Bytes data, Out& out, int32_t heading) {
  // The low byte alone counts, so a heading value of 0x100 prints no heading.
  if ((heading & 0xFF) != 0) out.write(kFmpListHeading);
  // The Bit text is looked for behind the fixed record, from offset 0x19C on, so the block passed
  // in has to extend past the layout size to supply one.
  writeFmpRow(out, data, data.text(kFMP_PROW.size, data.size()));
  return 0;
}

int32_t fmt_FMP_PROW_ACTIVE_THREAD(Bytes data, Out& out, int32_t heading) {
  if ((heading & 0xFF) != 0) out.write(kActiveThreadHeading);
  // In this record the agent's process id is stored at 0x16C; the live walk has to fetch it from
  // the agent control block instead.
  out.printf("   %8d %11d\n", data.i32(kThreadId), data.i32(0x16C));
  return 0;
}

int32_t fmt_FMP_PROW_POOL_THREAD(Bytes data, Out& out, int32_t heading) {
  if ((heading & 0xFF) != 0) out.write(kPooledThreadHeading);
  out.printf("   %8d\n", data.i32(kThreadId));
  return 0;
}

// Without memory the list can give no rows: at most its heading and a notice.
int32_t fmt_FMP_TABLE(Bytes data, Out& out, int32_t list) { return fmtFmpTableLive(data, out, list, nullptr); }

int32_t fmtFmpTableLive(Bytes data, Out& out, int32_t list, const engine::EngineMemory* memory) {
  out.printf(" Pool size %u\n", data.u32(0x024));
  out.printf(" Max pool size %u\n", data.u32(0x028));
  out.printf(" Keepfmp %d\n", data.u8(0x338));
  out.printf(" Initialized %d\n", data.u8(0x339));
  out.printf(" Trusted path %s\n", data.text(0x038, 0x338 - 0x038));
  if (list != 0) writeActiveFmpList(out, data, memory);
  return 0;
}

// ---- XML cache -------------------------------------------------------------

int32_t fmt_XMLC_POOL_INFO(Out& out, Bytes data) {
  out.write("\n\tXMLC CACHE MEMORY POOL Information:\n\n");
  out.write("\tXMLC CACHE HEAP\n");
  out.write(kXmlcDashes);
  printSqleLines(out, data, kXmlcPoolLines);
  return 0;
}

int32_t fmt_XMLC_CB(Out& out, Bytes data) {
  out.write("\n\tXMLC CB Information:\n\n");
  out.write("\tXMLC CACHE CB\n");
  out.write(kXmlcDashes);
  printSqleLines(out, data, kXmlcCacheSizes);
  out.write("\tXMLC STRING CACHE CB\n");
  out.write(kXmlcDashes);
  printSqleLines(out, data, kXmlcStringCache);
  out.write("\n\n\tXMLC PATH CACHE CB\n");
  out.write(kXmlcDashes);
  printSqleLines(out, data, kXmlcPathCache);
  return 0;
}

int32_t fmt_XMLC_HASH_TABLE(Out& out, Bytes data, int32_t kind) {
  out.write(kind == 'P' ? "\n\tXMLC PATH CACHE \n\n" : "\n\tXMLC STRING CACHE \n\n");
  Cursor words(data);
  out.write("\n\n\tID hash table information\n");
  out.write(kXmlcDashes);
  // Both sections are read through the same cursor, so the second starts right after the 0 that
  // ended the first.
  bool complete = writeHashSection(out, words);
  out.write("\n\n\tString hash table information\n");
  out.write(kXmlcDashes);
  // After a first section that ran out there is no known start for the second. Its heading has
  // been printed by then, and the notice below follows it.
  if (complete) complete = writeHashSection(out, words);
  if (!complete) writeOutsideRecord(out, nullptr, "XMLC hash table");
  return 0;
}

void printXmlcMemoryPool(Out& out, const engine::EngineMemory&, uint32_t) {
  out.write("\n\tXMLC MEMORY POOL Information:\n\n");
  out.write("\tXMLC CACHE HEAP\n");
  out.write(kXmlcDashes);
  out.write("   XMLC cache anchor: layout not given\n");
}

void printXmlcCbLive(Out& out, const engine::EngineMemory& memory, uint32_t controlBlock) {
  const Bytes live = memory.read(controlBlock, kXMLC_CB.size);
  if (live.size() < kXMLC_CB.size) {
    writeChainStopped(out, nullptr, "XMLC CB", "it is not in the engine's memory");
    return;
  }
  // A copy whose 64-bit counters are the values the atomic fetch gives.
  uint8_t copy[kXMLC_CB.size];
  for (uint32_t k = 0; k < kXMLC_CB.size; ++k) copy[k] = live.u8(k);
  // These are the 64-bit lines of the string and path cache tables; a counter added there belongs
  // in this list too. Each value is fetched from the live bytes and stored low byte first, so
  // 0x0102 becomes 02 01.
  for (const uint32_t off : {0x18u, 0x20u, 0x28u, 0x30u, 0x50u, 0x58u, 0x60u, 0x68u}) {
    const uint64_t v = engine::ossWin32Fetch64Internal(live.sub(off, 8));
    for (uint32_t k = 0; k < 8; ++k) copy[off + k] = static_cast<uint8_t>(v >> (8 * k));
  }
  fmt_XMLC_CB(out, Bytes(copy, kXMLC_CB.size, live.addr()));
}

void printXmlcLruAndHashTables(Out& out, const engine::EngineMemory&, uint32_t, int32_t, std::string_view title) {
  out.printf("\n\t%s \n\n", title);
  out.write("\tLRU group information \n");
  out.write(kXmlcDashes);
  out.write("   XMLC LRU groups: layout not given\n");
  out.write("   XMLC hash table elements: layout not given\n");
}

// ---- ABP services --------------------------------------------------------------

int32_t fmt_ABPServices(Out& out, Bytes data) {
  // One block holds three objects: the services fields, the record manager at 0x10 (24 bytes, up
  // to 0x28) and the dispatcher at 0x28 (116 bytes, up to 0x9C). Field offsets below count from
  // the start of the services block, so 0x2C is the dispatcher's offset 4.
  AbpText text(kAbpTextBuffer);
  text.append(strfmt(
      "\r\nABPServices - 0x%08X (%u bytes)\r\n  m_enabled                   = %s\r\n  m_restartInProgress         = "
      "%s\r\n  m_restartRequestSent        = %s\r\n  m_firstDistributionReceived = %s\r\n  m_dbcb                      = "
      "0x%08X\r\n  m_pPool                     = 0x%08X\r\n  m_pDistributor              = 0x%08X\r\n",
      data.addr(), kABPServices.size, trueFalse(data.u8(0xA3)), trueFalse(data.u8(0xA0)), trueFalse(data.u8(0xA1)),
      trueFalse(data.u8(0xA2)), data.ptr(0x04), data.ptr(0x08), data.ptr(0x0C)));
  // The record manager is shown when the distributor pointer is set, though it lies inside this
  // block and not behind that pointer.
  if (data.ptr(0x0C) != 0) {
    text.append(strfmt(
        "\r\nABPRecordManager - 0x%08X (%u bytes)\r\n  m_counterInitialized = %s\r\n  m_counterWrapped     = %s\r\n  "
        "m_jobIDCounter       = %I64d\r\n",
        data.addr(0x10), 24u, trueFalse(data.u8(0x20)), trueFalse(data.u8(0x21)), data.i64(0x18)));
  }
  text.append(strfmt(
      "\r\nABPDispatcher - 0x%08X (%u bytes)\r\n  m_currentAgentCount    = %u\r\n  m_suspendDelay         = %u "
      "seconds\r\n  m_agentWaiting         = %s\r\n  m_readyHighList.size() = %u\r\n  m_readyLowList.size()  = %u\r\n  "
      "m_assignedList.size()  = %u\r\n  m_suspendedList.size() = %u\r\n  m_errorList.size()     = %u\r\n",
      data.addr(0x28), 116u, data.u32(0x2C), data.u32(0x30), trueFalse(data.u8(0x34)), data.u32(0x4C),
      data.u32(0x5C), data.u32(0x6C), data.u32(0x7C), data.u32(0x8C)));
  text.print(out);
  return 0;
}

int32_t fmt_ABPDistributor(Out& out, Bytes data, int32_t nodes) {
  // Two byte arrays with one entry per node, back to back: 0x1F48 + 1000 is 0x2330, and 0x2330 +
  // 1000 is 0x2718, where the daemon flag follows. Changing the node count moves everything behind
  // it.
  constexpr uint32_t kReceived = 0x1F48, kSent = 0x2330, kNodes = 1000;
  AbpText text(kAbpDistributorBuffer);
  text.append(strfmt(
      "\r\nABPDistributor - 0x%08X (%u bytes)\r\n  m_daemonStarted        = %s\r\n  m_daemonEDU            = %d\r\n  "
      "m_distributionQuiesced = %s\r\n  m_distributeWPTimeOut  = %d ms\r\n",
      data.addr(), kABPDistributor.size, trueFalse(data.u8(0x2718)), data.i32(0x271C), trueFalse(data.u8(0x2719)),
      data.i32(0x2720)));
  if (nodes != 0 && text.roomLeft()) {
    text.append("\r\n  NODE  RECV   SENT \r\n  ----  -----  -----\r\n");
    for (uint32_t node = 0; node < kNodes && text.roomLeft(); ++node) {
      // Nodes that received nothing are left out, which is why the RECV column below can be a
      // constant. Node 7 appears as 0007.
      if (data.u8(kReceived + node) == 0) continue;
      text.append(strfmt("  %.*u  %s  %s\r\n", 4, node, std::string_view("true "), trueFalse(data.u8(kSent + node))));
    }
  }
  text.print(out);
  return 0;
}

int32_t fmt_ABPTaskProContext(Out& out, Bytes data) {
  char times[3][32];
  // The three times lie side by side at 0x90, 0x94 and 0x98, in the order associate, dissociate,
  // earliest resume. Zero means no time and prints N/A.
  for (int k = 0; k < 3; ++k) {
    const uint32_t t = data.u32(0x90 + 4 * static_cast<uint32_t>(k));
    if (t == 0) {
      snfmt(times[k], "%s", std::string_view("N/A"));
    } else {
      // The engine's time text of {seconds, 0}.
      uint8_t word[8] = {static_cast<uint8_t>(t), static_cast<uint8_t>(t >> 8), static_cast<uint8_t>(t >> 16),
                         static_cast<uint8_t>(t >> 24), 0, 0, 0, 0};
      // The seconds are laid out low byte first and followed by four zero bytes, the eight-byte
      // value this call is given.
      engine::sqlotims(Bytes(word, sizeof word), times[k], sizeof times[k], 0);
    }
  }
  AbpText text(kAbpTextBuffer);
  // Values are matched to the format by position, so a new line needs its argument at the same
  // place in the list. The last one, the state at 0x9C, ends at 160, the size of the record.
  text.append(strfmt(
      "ABPTaskProContext - 0x%08X (%u bytes)\r\n"
      "  m_pfEntryFunction               = 0x%08X\r\n"
      "  m_pfConsolidateFunction         = 0x%08X\r\n"
      "  m_pfBufferSizeFunction          = 0x%08X\r\n"
      "  m_pfTerminateFunction           = 0x%08X\r\n"
      "  m_pPool                         = 0x%08X\r\n"
      "  m_taskProDesc.type              = %u\r\n"
      "  m_taskProDesc.version           = %u\r\n"
      "  m_taskProDesc.initialPriority   = %u\r\n"
      "  m_taskProDesc.object.type       = 0x%X\r\n"
      "  m_taskProDesc.object.poolID     = 0x%X\r\n"
      "  m_taskProDesc.object.objectID   = 0x%X\r\n"
      "  m_taskProDesc.object.internalID = 0x%X\r\n"
      "  m_dispatcher                    = 0x%08X\r\n"
      "  m_pSqlthJob                     = 0x%08X\r\n"
      "  m_pJobControl                   = 0x%08X\r\n"
      "  m_pTaskControl                  = 0x%08X\r\n"
      "  m_pAssociatedABPAgent           = 0x%08X\r\n"
      "  m_pAssociatedAgentCB            = 0x%08X\r\n"
      "  m_associatedEDU                 = %d\r\n"
      "  m_pBuffer                       = 0x%08X\r\n"
      "  m_savedPriority                 = %d\r\n"
      "  m_associateTime                 = %s\r\n"
      "  m_dissociateTime                = %s\r\n"
      "  m_earliestResumeTime            = %s\r\n"
      "  m_state                         = %u\r\n",
      data.addr(), kABPTaskProContext.size, data.ptr(0x10), data.ptr(0x14), data.ptr(0x18), data.ptr(0x1C),
      data.ptr(0x20), data.u32(0x24), data.u32(0x28), data.u32(0x2C), uint32_t{data.u16(0x30)},
      uint32_t{data.u16(0x32)}, uint32_t{data.u16(0x34)}, uint32_t{data.u16(0x36)}, data.ptr(0x38), data.ptr(0x3C),
      data.ptr(0x40), data.ptr(0x44), data.ptr(0x48), data.ptr(0x4C), data.i32(0x50), data.ptr(0x54),
      data.i32(0x8C), std::string_view(times[0]), std::string_view(times[1]), std::string_view(times[2]),
      data.u32(0x9C)));
  text.print(out);
  return 0;
}

int32_t fmt_ABPTask(Out& out, Bytes data) {
  AbpText text(kAbpTextBuffer);
  // The node is a signed 16-bit value widened with its sign and printed with at least four digits:
  // 3 gives 0003 and -1 gives -0001.
  text.append(strfmt(
      "  ABPTask - 0x%08X (%u bytes)\r\n    m_jobID                 = %I64d\r\n    m_taskID                = "
      "%I64d\r\n    m_taskDesc.node         = %.*d\r\n    m_taskDesc.stageIndex   = 0x%X\r\n    "
      "m_taskDesc.userDataSize = %u bytes\r\n    m_taskDesc.pUserData    = 0x%08X\r\n",
      data.addr(), kABPTask.size, data.i64(0x10), data.i64(0x18), 4, int32_t{data.i16(0x40)}, data.u32(0x3C),
      data.u32(0x38), data.ptr(0x34)));
  text.print(out);
  return 0;
}

}  // namespace qx5

// Extent map control block, key data text and the latched page listing.
#include "sqld_extmap.h"

#include <vector>

#include "engn/sqt/bounds.h"
#include "engn/sqt/fmt.h"
#include "engn/sqt/locktext.h"
#include "formatters/data/sqld_table_blocks.h"
#include "platform/engine.h"

namespace qx5 {

namespace {

// extMapSize is also the number of entries that follow at offset 8, as the formatter below reads
// it again to bound its loop.
constexpr Field kExtMapHeadFields[] = {
    i32(0x0000, "extMapSize"),
    i32(0x0004, "extMapExtentSize"),
};
constexpr uint32_t kExtMapsOff = 8;

// A key data entry: the record id, then the child page or, in its low
// byte, the record id flags.
constexpr uint32_t kKeydataWordOff = 8;
constexpr uint8_t kKeydataRidFlags = 0x4;

// The debug block and its fixed page entries.
constexpr uint32_t kDebugEduIdOff = 12;
constexpr uint32_t kDebugPagesLatchedOff = 16;
constexpr uint32_t kDebugFixPgOff = 20;
// Each block has this fixed number of slots, so a block claiming more latched pages than this ends
// in the mismatch notice.
constexpr uint32_t kDebugFixPgCount = 7;
constexpr uint8_t kLatchWaiting = 1;
constexpr uint8_t kLatchHeld = 2;

// Totals for one listing: the chain walk counts agents, and listDebugBlock adds latched pages and
// waits.
struct LatchCounts {
  int32_t agents = 0;
  int32_t latched = 0;
  int32_t waits = 0;
};

// One debug block: its latched and waited-for pages, then its agent line.
void listDebugBlock(Out& out, const Bytes& b, LatchCounts& counts) {
  const uint32_t eduId = b.u32(kDebugEduIdOff);
  const int32_t nPagesLatched = b.i32(kDebugPagesLatchedOff);
  // A count of zero or less skips the slots altogether, and the block then gives just its agent
  // line.
  if (nPagesLatched > 0) {
    int32_t found = 0;
    for (uint32_t k = 0; k < kDebugFixPgCount; ++k) {
      const Bytes e = b.sub(kDebugFixPgOff + k * kSQLD_DEBUG_FIXPG.size, kSQLD_DEBUG_FIXPG.size);
      const uint8_t state = e.u8(29);
      // Free slots may lie between used ones, so the scan goes on through all of them instead of
      // stopping here.
      if (state == 0) continue;
      ++found;
      // Every state but waiting shows as L. A state of 3 therefore prints an L row, counts towards
      // found but towards neither total, and is followed by the invalid state line.
      out.printf("** %c %04X %04X %02X %06X %06X %02X %02X %08X %08d %08d\n", state == kLatchWaiting ? 'W' : 'L',
                 e.u16(24), e.u16(26), e.u8(28), e.u32(4), e.u32(8), e.u32(16), e.u32(20), e.u32(0), e.i32(12),
                 static_cast<int32_t>(eduId));
      if (state == kLatchWaiting)
        ++counts.waits;
      else if (state == kLatchHeld)
        ++counts.latched;
      else
        out.printf("\nErr:Invalid State:%X\n", state);
    }
    // found includes waiting entries as well as held ones, so the block's own count is compared
    // with both together.
    if (found != nPagesLatched)
      out.printf("\nErr: latch count mismatch. edu=%X count=%d nPagesLatched=%d\n", eduId, found, nPagesLatched);
  }
  out.printf("\nEDUID = %08d AppHandle = %d-%d\n", static_cast<int32_t>(eduId), b.i16(10), b.u16(8));
}

}  // namespace

int32_t fmt_SQLD_EXTMAP_CB(Out& out, FormatContext& ctx, Bytes data) {
  writeStructHeader(out, ctx, kSQLD_EXTMAP_CB.name, data, kSQLD_EXTMAP_CB.size);
  LevelUp up(ctx);
  printFields(out, ctx, data, kExtMapHeadFields);
  // Read unsigned, so a size of -1 becomes a huge count; elementsInside then cuts it to the
  // entries that the record really holds.
  const uint32_t wanted = data.u32(0);
  const uint32_t inside = elementsInside(data, kExtMapsOff, 4, wanted);
  const Indent ind(ctx);
  for (uint32_t i = 0; i < inside; ++i) {
    // The printed offset is relative to the record, not to the array: entry 3 shows x0014, from 8
    // + 4 * 3.
    const uint32_t off = kExtMapsOff + 4 * i;
    out.printf("%sx%04X\textMaps[%d]                    %d\n", ind.c_str(), off, i, data.i32(off));
  }
  if (inside < wanted) writeOutsideRecord(out, &ctx, "extMaps");
  return 0;
}

// The caller's flags decide how the third word is read, as the entry itself does not tell. A word
// of 0x105 gives ridFlags=x5 with bit 0x4 set, since only the low byte is kept, and childPage=261
// without it.
int formatKeydata(const Bytes& entry, char* buf, size_t size, uint8_t flags) {
  char rid[64];
  formatRID(entry.u32(0), entry.u32(4), rid);
  const uint32_t word = entry.u32(kKeydataWordOff);
  if (flags & kKeydataRidFlags) return snfmt(buf, size, "{%s, ridFlags=x%X}", rid, word & 0xFF);
  return snfmt(buf, size, "{%s, childPage=%d}", rid, static_cast<int32_t>(word));
}

int32_t printLatchedPageList(Out& out, const engine::EngineMemory& memory, const Bytes& control,
                             const Bytes& database) {
  // The message goes to the console and not to out, so the caller's output stays empty while the
  // result is still 0.
  if (control.u8(kLatchListEnableOff) == 0) {
    console().write("Formatting must be enabled\n");
    return 0;
  }
  out.write(
      "DMS Latched Page list...all numbers in HEX. Columns:\nState = Latched / Waiting\nObjectID (pool/obj/type)\n"
      "PoolPage, ObjectPage\naccessMethod\nfixMode\npagePtr\nbpdidx\nEDU-ID\n\n");
  out.write("   S Pool Obj  Ty PoolPg ObjPg  AM FM buffPage bpdidx   EDUID\n");

  LatchCounts counts;
  const uint32_t dbcb = database.u32(kDatabaseDbcbOff);
  const Bytes head = memory.read(dbcb + kDbcbDebugListOff, 4);
  // The null test is needed besides the size test: with dbcb at 0 the read above used the bare
  // list offset as its address, so getting four bytes back would prove nothing.
  if (dbcb == 0 || head.size() < 4) {
    writeChainStopped(out, nullptr, "SQLD_DEBUG_CB chain", "the database block is not in memory");
  } else {
    // The chain ends at a null link; a block memory does not hold, a block
    // seen before or one block too many stops it with a notice.
    std::vector<uint32_t> seen;
    // The step is at the end of the body, where p takes the link in the block's first word after
    // that block has been checked and listed.
    for (uint32_t p = head.u32(0); p != 0;) {
      // seen holds one address per listed block, so its size is the chain length so far. The
      // notice spells out the limit and has to change together with the constant.
      if (seen.size() >= kMaxLatchedListBlocks) {
        writeChainStopped(out, nullptr, "SQLD_DEBUG_CB chain", "longer than 256 blocks");
        break;
      }
      bool again = false;
      for (uint32_t s : seen) again = again || s == p;
      if (again) {
        writeChainStopped(out, nullptr, "SQLD_DEBUG_CB chain", "a block links back into the chain");
        break;
      }
      const Bytes b = memory.read(p, kSQLD_DEBUG_CB.size);
      if (b.size() < kSQLD_DEBUG_CB.size) {
        writeChainStopped(out, nullptr, "SQLD_DEBUG_CB chain", "a block lies outside engine memory");
        break;
      }
      seen.push_back(p);
      ++counts.agents;
      listDebugBlock(out, b, counts);
      p = b.u32(0);
    }
  }
  // Printed after an early stop too, in which case the totals cover just the blocks listed before
  // it.
  out.printf("\n\n %d Agents; %d PgsLatched; %d LatchWaits\n", counts.agents, counts.latched, counts.waits);
  return 0;
}

}  // namespace qx5

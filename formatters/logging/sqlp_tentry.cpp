/*
 * Prints one transaction entry as a fixed sequence of labelled lines. Tables of offsets cover the
 * plain fields, and fmtDps_SQLP_TENTRY breaks them up wherever a link check, a savepoint block, an
 * XID or a pool list has to appear in between. What lies inside the entry comes from the caller's
 * view, while neighbours, pending list entries, chained savepoint blocks and pool bitmaps are
 * fetched from engine memory when followPointers is set. Memory that is not held gives a notice
 * and the rest of the entry is still printed.
 */
#include "sqlp_tentry.h"

#include <unordered_set>

#include "sqlp_lock.h"

namespace qx5 {

namespace {

constexpr DpsStyle kEntryStyle{45};

// The state word at 0x8C is looked up here; a value outside the table falls to the text beside it,
// so 15 would show as unknown value 15.
constexpr CodeName kTranStateNames[] = {
    {0, "SQLP_TFREE"},      {1, "SQLP_TREAD"},   {2, "SQLP_TWRITE"},   {3, "SQLP_TCOMMIT"},
    {4, "SQLP_TABORT"},     {5, "SQLP_TABORT_RESOLVEDL"}, {6, "SQLP_TSAVEPOINT"}, {7, "SQLP_TPREP"},
    {8, "SQLP_THCOMT"},     {9, "SQLP_THABRT"},  {10, "SQLP_THAING"},  {11, "SQLP_TFRG"},
    {12, "SQLP_TREPAIR"},   {13, "SQLP_TFEDPREP"}, {14, "SQLP_TREUSE"},
};
constexpr NameTable kTranStates{kTranStateNames, "unknown value %u"};

// Savepoint blocks: the next block at +0x04, 8 slots of 24 bytes from +0x08,
// the number of savepoints in use at +0xC8.
constexpr uint32_t kInlineSavepoints = 0x0F0;
// The sizes depend on each other: 8 slots of 24 bytes from 0x08 end at 0xC8, where the count lies,
// and its four bytes bring the block to 0xCC.
constexpr uint32_t kSavepointSlots = 8;
constexpr uint32_t kSavepointBlockSize = 0xCC;
constexpr uint32_t kMaxSavepointBlocks = 32768;
// Three words and 128 data bytes: 12 + 128 = 0x8C. Both XIDs of the entry end exactly where the
// next printed field starts, 0x29C + 0x8C = 0x328 and 0x358 + 0x8C = 0x3E4.
constexpr uint32_t kXidSize = 0x8C;

constexpr DpsLine kLinks[] = {
    dps::withWidth(dps::spinLatch(0x000, "transsemX ="), 33),
};
// The two links stand outside the tables because the check of each neighbour is printed directly
// below its own line.
constexpr DpsLine kSucc = dps::ptr(0x004, "pSuccTid =");
constexpr DpsLine kPrev = dps::ptr(0x008, "pPrevTid =");
constexpr DpsLine kLogSpace[] = {
    dps::udec64(0x058, "logSpace ="),
    dps::udec64(0x068, "ICushionContribution ="),
    dps::udec64(0x070, "logSpaceSaved ="),
    dps::udec(0x078, "extraReserved ="),
    dps::udec64(0x060, "totalReservedLogSpace ="),
    dps::ptr(0x080, "Pending List Address ="),
};
// Rows are in output order, not offset order, and some fields appear more than once: 0x0EC is
// printed under two labels. Sorting or merging rows would change the output.
constexpr DpsLine kUpToSavepoints[] = {
    dps::ptr(0x084, "Pending List End Address ="),
    dps::ptr(0x07C, "First Pending list entry for update MRT ="),
    dps::udec(0x04C, "tsp_to_repair ="),
    dps::udec(0x050, "tsp_repaired ="),
    dps::ptr(0x048, "Table Space List Address ="),
    dps::named(0x08C, "Transaction Entry State =", kTranStates),
    dps::hex8(0x090, "tflag ="),
    dps::hex8(0x094, "tflag2 ="),
    dps::udec(0x098, "bfiCount ="),
    dps::udec(0x09C, "conSuspCount ="),
    dps::lsn8(0x0A0, "first_lsn ="),
    dps::lsn8(0x0A8, "commitRecLsn ="),
    dps::lsn8(0x0B0, "lastlsn ="),
    dps::lsn8(0x0C0, "backlsn ="),
    dps::udec64(0x0C8, "nextLso ="),
    dps::udec(0x0EC, "Save Point Counter ="),
    dps::udec(0x01C, "Process Idenitifier ="),  // the engine's own spelling
    dps::udec(0x088, "Pending List Length ="),
    dps::ptr(0x00C, "pSuccLsn ="),
    dps::ptr(0x010, "pPrevLsn ="),
    dps::lsnGrouped(0x0D0, "Undo LSN ="),
    dps::lsn8(0x0D8, "predlsn ="),
    dps::lsn8(0x0E0, "propcomplsn ="),
    dps::udec(0x0E8, "Savepoint # latched ="),
    dps::udec(0x0EC, "# of open savepoints ="),
};
constexpr DpsLine kSavepointBlocks[] = {
    dps::ptr(0x1C0, "Address of spBlkHead ="),
    dps::ptr(0x1C4, "Address of spBlkTail ="),
};
constexpr DpsLine kLatchToTid[] = {
    dps::byteHexBelow(0x1C8, "Savepoint latch =", 4),
    dps::dec(0x1CC, "Savepoint latch EDU ="),
    dps::hex4(0x1D0, "tranEndFlag ="),
    dps::dec(0x1D2, "tranEndSem is initialized =", Read::U16),
    dps::byteHex(0x1D4, "tranEndSem =", 16),
    dps::hex4(0x1E8, "lrecflagInTran =", Read::U32),
    dps::lsn8(0x1F0, "Transaction TID ="),
};
constexpr DpsLine kApplication[] = {
    dps::ptr(0x294, "xidHshBkt ="),
    dps::ptr(0x298, "pNextXid ="),
    dps::ptr(0x1F8, "tranMasterAppCB ="),
    dps::udec(0x1FC, "Code Page Identifier ="),
    dps::udec(0x200, "Transaction Start Time ="),
    dps::text(0x204, "Application Name =", 21, "Not defined"),
    dps::text(0x219, "Application Identifier =", 65),
    dps::text(0x25A, "Sequence Number =", 6),
    dps::text(0x260, "Client Database Alias =", 21, "Not defined"),
    dps::text(0x275, "Application Authid =", 31),
    dps::ptr(0x328, "lock_Lst ="),
    dps::udec(0x32C, "axregCount ="),
    dps::udec(0x334, "DUOW Type =", Read::U16),
    dps::udec(0x336, "DB Alias Number =", Read::U16),
    dps::ptr(0x338, "List of DB Alias Address ="),
    dps::dec(0x1D0, "tranEndFlag =", Read::U16),
    DpsLine{0x1D2, "tranEndSem_init =", DpsForm::TrueFalse, Read::U16},
    dps::trueFalse(0x33C, "XA Cursor With Hold ="),
    dps::udec(0x340, "XA Timeout Value ="),
    dps::udec(0x348, "dfm transaction state ="),
};
constexpr DpsLine kFederated[] = {
    dps::ptr(0x028, "pTMSyncLog ="),
    dps::udec(0x34C, "F2PC_info.fed_access ="),
    dps::udec(0x350, "F2PC_info.rmn ="),
    dps::ptr(0x354, "F2PC_info.F2PC_rm_list ="),
};
constexpr DpsLine kTail[] = {
    dps::addrArrow(0x580, "Tran Entry Latch Address ="),
    dps::addrArrow(0x584, "applLatch Address ="),
    dps::udec(0x590, "myTidhdl ="),
    dps::udec64(0x598, "recentLsoAtTranStart ="),
    dps::udec64Or(0x5A0, "firstLso =", "SQLPT_FIRSTLSO_NOT_SET"),
    dps::hex016Or(0x5A8, "tidval =", "SQLPT_TIDVAL_NOT_SET"),
};

void notHeld(Out& out, const char* what) { dpsChainStopped(out, what, "not held in engine memory"); }

// An X/Open XID: format id, gtrid and bqual lengths, 128 data bytes.
void writeXid(Out& out, const Bytes& entry, uint32_t off, const char* label) {
  const Bytes x = entry.sub(off, kXidSize);
  writeDpsLabel(out, kEntryStyle, label);
  out.put(' ');
  // A format id of all ones is the null XID; its lengths and data carry no meaning and are not
  // printed.
  if (x.u32(0) == 0xFFFFFFFFu) {
    out.printf("%s", "NULLXID");
    return;
  }
  char id[9];
  dpsHexLower(x, 4, id, sizeof id);
  char chars[5];
  for (uint32_t k = 0; k < 4; ++k) {
    const uint8_t c = x.u8(k);
    // Letters are shown as they are and all else as a dot, digits included: bytes 51 58 35 00 give
    // QX..
    chars[k] = ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) ? static_cast<char>(c) : '.';
  }
  chars[4] = '\0';
  out.printf("%s(%s), %d, %d)", static_cast<const char*>(id), static_cast<const char*>(chars), x.i32(4), x.i32(8));
  // All 128 data bytes are printed, whatever the two lengths say, ten to a line, so the thirteenth
  // line has eight.
  for (uint32_t i = 0; i < 128; ++i) {
    if (i % 10 == 0)
      out.printf("\n\t\t%02X", x.u8(12 + i));
    else
      out.printf(" %02X", x.u8(12 + i));
  }
}

// The slots of one savepoint block: all eight with showAllEntries, else the
// block's count of savepoints in use (at most eight; none when 0 or less).
void writeSavepoints(Out& out, const Bytes& block, const DpsFormatOptions& o) {
  const int32_t used = block.i32(0xC8);
  uint32_t n = kSavepointSlots;
  // The sign is tested before the cast, since a negative count would turn into a huge unsigned one
  // and show all eight slots.
  if (!o.showAllEntries) n = used <= 0 ? 0 : (static_cast<uint32_t>(used) < kSavepointSlots ? static_cast<uint32_t>(used) : kSavepointSlots);
  for (uint32_t i = 0; i < n; ++i) {
    // Slot 2, for example, starts at 0x08 + 48 = 0x38. The same layout serves the block inside the
    // entry and the chained ones.
    const Bytes s = block.sub(0x08 + 24 * i, 24);
    out.printf("\n Save Point %u : spType %d, spPenPtr %p, spLSN %2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X", s.u32(0),
               s.i32(4), s.ptr(0x0C), s.u8(0x10), s.u8(0x11), s.u8(0x12), s.u8(0x13), s.u8(0x14), s.u8(0x15),
               s.u8(0x16), s.u8(0x17));
  }
}

// The link check of a neighbour entry: its link back must name this entry.
void checkLink(Out& out, const Bytes& entry, const DpsFormatOptions& o, uint32_t neighbour, uint32_t backOff,
               FmtFor<uint32_t, uint32_t> warning) {
  // Reads just far enough to include the link back: 12 bytes for a successor, whose link is at
  // 0x008, and 8 for a predecessor.
  const Bytes n = dpsEngineBytes(o, neighbour, backOff + 4);
  if (n.size() < backOff + 4) {
    notHeld(out, "transaction entry link");
    return;
  }
  // Compared with the engine address of this entry, so the view must carry the address it was read
  // from.
  if (n.ptr(backOff) != entry.addr(0)) out.printf(warning, n.ptr(backOff), entry.addr(0));
}

void followPendingEntry(Out& out, const DpsFormatOptions& o, uint32_t address) {
  if (address == 0) return;
  // Asks for the 8-byte head and up to 300 bytes of text. Less text is accepted, because the entry
  // may lie near the end of the held memory, but without the head there is nothing to print.
  const Bytes e = dpsEngineBytes(o, address, 8 + 300);
  if (e.size() < 8) {
    notHeld(out, "pending list entry");
    return;
  }
  fmtDps_pendingListEntry(out, e);
}

// The chained savepoint blocks from the tail: bounded, and a block seen
// before ends the walk.
void followSavepointChain(Out& out, const Bytes& entry, const DpsFormatOptions& o) {
  const uint32_t head = entry.ptr(0x1C0);
  uint32_t at = entry.ptr(0x1C4);
  // A tail equal to the head means no further blocks are chained, so there is nothing to walk.
  if (at == 0 || at == head) return;
  std::unordered_set<uint32_t> seen;
  while (at != 0) {
    // The set of visited addresses also serves as the block counter. In a loop such as A, B, A,
    // both blocks are printed once and the second visit to A ends the walk.
    if (seen.size() >= kMaxSavepointBlocks) {
      dpsChainStopped(out, "savepoint blocks", "more than 32768 blocks");
      return;
    }
    if (!seen.insert(at).second) {
      dpsChainStopped(out, "savepoint blocks", "a block is reached twice");
      return;
    }
    const Bytes block = dpsEngineBytes(o, at, kSavepointBlockSize);
    if (block.size() < kSavepointBlockSize) {
      out.printf("\n %45s %p", "savepoint block =", at);
      notHeld(out, "savepoint block");
      return;
    }
    writeSavepoints(out, block, o);
    // The link must be taken from the block just read; a zero link is the normal end of the chain.
    at = block.ptr(0x04);
  }
}

// The set bits of the eight pool bitmaps, from the first non-zero byte of
// each on, five numbers to a line.
void followPools(Out& out, const Bytes& entry, const DpsFormatOptions& o) {
  // Runs on across the bitmaps, so a line of five may hold pools from two of them.
  uint32_t printed = 0;
  for (uint32_t i = 0; i < 8; ++i) {
    const uint32_t address = entry.ptr(0x51C + 4 * i);
    if (address == 0) continue;
    const Bytes map = dpsEngineBytes(o, address, 512);
    if (map.size() < 512) {
      out.printf("\n %45s %p", "pool bitmap =", address);
      notHeld(out, "pool bitmap");
      continue;
    }
    uint32_t first = 0;
    while (first < 512 && map.u8(first) == 0) ++first;
    // Starting late saves work but does not change the numbers, since k stays the index within the
    // bitmap. An all-zero bitmap leaves first at 512 and prints nothing.
    for (uint32_t k = first; k < 512; ++k) {
      const uint8_t bits = map.u8(k);
      for (uint32_t b = 0; b < 8; ++b) {
        if (!(bits & (1u << b))) continue;
        if (printed != 0 && printed % 5 == 0) out.printf("\n %43s = ", "");
        // Bit 5 of byte 0 in bitmap 2 is pool 2 * 4096 + 5 = 8197.
        out.printf("%u ", i * 4096 + k * 8 + b);
        ++printed;
      }
    }
  }
}

}  // namespace

// Takes a view that may be shorter than the full text. The length field is printed but does not
// limit the text.
void fmtDps_pendingListEntry(Out& out, Bytes entry) {
  if (entry.data() == nullptr) return;
  out.printf("\n %45s %d", "dpsData.length =", entry.u16(4));
  out.printf("\n %45s %d", "dpsData.penAction =", entry.u16(6));
  // The line is built in a buffer of 300 characters, so it is cut there.
  char line[300];
  const int n = snfmt(line, "\n %45s %s", "userData =", entry.text(8, 300));
  // A result of 300 or more means the line was cut, and 299 characters are written, without the
  // terminator. The break, label and blanks take 48 of them, leaving 251 for the text.
  out.write(line, n < static_cast<int>(sizeof line) ? static_cast<size_t>(n) : sizeof line - 1);
}

// The view must hold the whole entry; after that check the fixed offsets below lie inside it. With
// followPointers at zero, no engine memory is read here and the pool list is replaced by a short
// text.
void fmtDps_SQLP_TENTRY(Out& out, Bytes entry, const DpsFormatOptions& o) {
  if (!dpsHolds(out, entry, kSQLP_TENTRY)) return;
  const bool follow = o.followPointers != 0;
  printDpsLines(out, entry, kEntryStyle, kLinks);
  printDpsLine(out, entry, kEntryStyle, kSucc);
  if (follow && entry.ptr(0x004) != 0)
    checkLink(out, entry, o, entry.ptr(0x004), 0x008, "\n\tWarning: TEntryp->pSuccTid->pPrevTid %p != TEntryp %p");
  printDpsLine(out, entry, kEntryStyle, kPrev);
  if (follow && entry.ptr(0x008) != 0)
    checkLink(out, entry, o, entry.ptr(0x008), 0x004, "\n\tWarning: TEntryp->pPrevTid->pSuccTid %p != TEntryp %p");
  printDpsLines(out, entry, kEntryStyle, kLogSpace);
  if (follow) {
    // Both ends of the pending list are shown, not the entries between them. With a single entry,
    // head and tail would be the same address and it is printed twice.
    followPendingEntry(out, o, entry.ptr(0x080));
    followPendingEntry(out, o, entry.ptr(0x084));
  }
  printDpsLines(out, entry, kEntryStyle, kUpToSavepoints);
  // The first savepoint block is part of the entry, so it is printed without followPointers; just
  // the chained ones need it.
  writeSavepoints(out, entry.sub(kInlineSavepoints, kSavepointBlockSize), o);
  printDpsLines(out, entry, kEntryStyle, kSavepointBlocks);
  if (follow) followSavepointChain(out, entry, o);
  printDpsLines(out, entry, kEntryStyle, kLatchToTid);
  writeXid(out, entry, 0x29C, "Transaction XID =");
  printDpsLines(out, entry, kEntryStyle, kApplication);
  out.printf("\n %45s (%d, %d)", "App Handle =", entry.i16(0x022), entry.u16(0x020));
  printDpsLines(out, entry, kEntryStyle, kFederated);
  writeXid(out, entry, 0x358, "F2PC_info.xid =");
  printDpsLine(out, entry, kEntryStyle, dps::hex8(0x3E4, "F2PC_info.flags ="));
  char lsn[24];
  // The buffer is reused for the second LSN, so the first has to be printed before it is filled
  // again.
  dpsLsnGrouped(entry.sub(0x50C, 6), lsn, sizeof lsn);
  out.printf("\n %43s = %s", "startLsnInTran", static_cast<const char*>(lsn));
  dpsLsnGrouped(entry.sub(0x512, 6), lsn, sizeof lsn);
  out.printf("\n %43s = %s", "endLsnInTran", static_cast<const char*>(lsn));
  out.printf("\n %43s = ", "pool");
  if (follow)
    followPools(out, entry, o);
  else
    out.write("not available\n");
  printDpsLines(out, entry, kEntryStyle, kTail);
  // The lock block is embedded at 0x5B0 and is formatted from the same view.
  fmtDps_SQLP_LTRN(out, entry.sub(0x5B0, kSQLP_LTRN.size));
}

}  // namespace qx5

/*
 * Prints five lock manager blocks as labelled lines. Each formatter first tests the record's size
 * with dpsHolds, then runs constant row tables through printDpsLines and adds by hand the lines
 * that need a decision, a loop or a computed value. The request block is read according to its
 * state byte, and the transaction block's lock total may depend on the engine's kernel control
 * block. Pointers found in the blocks are shown but not followed.
 */
#include "sqlp_lock.h"

#include "dps_style.h"
#include "engn/sqt/bounds.h"
#include "engn/sqt/locktext.h"
#include "platform/engine.h"

namespace qx5 {

namespace {

// The three widths set the label column. The hand-written lines for the lock control block and the
// transaction repeat 45 as a literal %45s, so they must change together with kLockStyle.
constexpr DpsStyle kLockInfoStyle{25};
constexpr DpsStyle kLockStyle{45};
constexpr DpsStyle kChainStyle{50};

// The request block's own mode texts (not the lock texts of the lock
// names): mode 0 is "NON" as a held or group mode, "..." as a conversion.
constexpr CodeName kModeNames[] = {
    {0, "NON"}, {1, ".IS"}, {2, ".IX"}, {3, "..S"}, {4, "SIX"},  {5, "..X"},  {6, ".IN"},
    {7, "..Z"}, {8, "..U"}, {9, ".NS"}, {10, ".NX"}, {11, "..W"}, {12, ".NW"},
};
constexpr CodeName kConversionNames[] = {
    {0, "..."}, {1, ".IS"}, {2, ".IX"}, {3, "..S"}, {4, "SIX"},  {5, "..X"},  {6, ".IN"},
    {7, "..Z"}, {8, "..U"}, {9, ".NS"}, {10, ".NX"}, {11, "..W"}, {12, ".NW"},
};
// A code without a row in the table falls back to the format given here: 0x1F prints as "Invalid
// mode (0x1F)".
constexpr NameTable kModes{kModeNames, "Invalid mode (0x%X)"};
constexpr NameTable kConversionModes{kConversionNames, "Invalid mode (0x%X)"};

constexpr DpsLine kLockInfo[] = {
    dps::byteHexGlued(0x00, "name =", 12),
    dps::hex2(0x0C, "lockType ="),
    dps::ptrOrNull(0x10, "pLRB ="),
    dps::dec(0x14, "prevIntent ="),
    dps::dec(0x18, "curIntent ="),
    dps::dec(0x1C, "already_locked ="),
    dps::dec(0x20, "intent ="),
    dps::dec(0x24, "duration ="),
    dps::hexX(0x28, "rlInFlags ="),
    dps::hexX(0x2C, "rlOutFlags ="),
    dps::hexX(0x34, "cursorBitmap ="),
};

// A row of its own because the link at offset 0 is printed for every state, before the state byte
// is looked at.
constexpr DpsLine kNextLock = dps::ptrOrNull(0x00, "Next Lock in Chain =");
// A lock request ('L') or a deadlock victim ('D'), after its state line.
constexpr DpsLine kRequest[] = {
    dps::named(0x0A, "Mode =", kModes, Read::U8),
    dps::dec(0x0E, "Duration =", Read::U8),
    dps::named(0x06, "Conversion Mode =", kConversionModes, Read::U8),
    dps::dec(0x07, "Conversion Duration =", Read::U8),
    dps::dec(0x08, "chainNum =", Read::U8),
    dps::chr(0x09, "Status ="),
    dps::udec(0x18, "Transaction Handle ="),
    dps::hex8(0x28, "CursorBitmap ="),
    dps::ptr(0x20, "Header Address ="),
    dps::ptrOrNull(0x1C, "Next LRB ="),
    dps::udec(0x14, "Hold Count ="),
};
// Offset 0x06 is the group mode in a header but the conversion mode in a request. Likewise 0x1C is
// the tail link here and the next link there, and 0x20 the next link here and the header address
// there. These rows are valid only after the state byte has been tested.
constexpr DpsLine kHeaderMode = dps::named(0x06, "Group Mode =", kModes, Read::U8);
constexpr DpsLine kHeaderLinks[] = {
    dps::ptr(0x24, "Hash Entry Address ="),
    dps::ptrOrNull(0x20, "Next LRB ="),
    dps::ptrOrNull(0x1C, "Tail LRB ="),
};

constexpr DpsLine kLcbFixed[] = {
    dps::withTail(dps::udec(0x68, "Physical Size of Locklist ="), " pages "),
    dps::withTail(dps::udec64(0x60, "lrbFreeCount ="), " LRBs"),
    dps::udec(0x00, "maxtrans ="),
    dps::udec(0x00, "maxtrans ="),
    dps::hex8(0x04, "lcbFlags ="),
    dps::udec(0x0C, "maxNonTableLocks ="),
    dps::udec(0x10, "lmaxTrigger ="),
    dps::udec(0x18, "dlchkTime ="),
    dps::ptr(0x1C, "Hash Table Address ="),
    dps::udec(0x20, "Hash Table Size For Non-Table Partition ="),
    dps::udec(0x24, "Hash Table Size For Table Partition ="),
    dps::udec(0x28, "Montgomery Inverse for Non-Table Partition ="),
    dps::udec(0x2C, "Montgomery Inverse for Table Partition ="),
    dps::udec(0x30, "Montgomery Inverse for Tentry Chains ="),
    dps::udec(0x38, "maxLrbPerTran ="),
    dps::ptr(0x48, "Deadlock Detector Matrix Address ="),
    dps::ptr(0x4C, "BSU DBCB pointer ="),
    dps::ptr(0x50, "LDD control block ="),
    dps::ptr(0x54, "GDD control block ="),
    dps::trueIfOne(0x70, "exceedNonTableLockLimit ="),
    dps::udec(0x74, "waitOnIndoutMsgTime ="),
    dps::udec(0x08, "agentLrbCacheSize ="),
    dps::ptr(0x78, "Stack pointer ="),
};
// The count lies inside the fixed 0x180 bytes and can be read once dpsHolds has passed. The slots
// start at 0x190, beyond that part, so their presence needs a separate test.
constexpr uint32_t kResourceSetCount = 0x17C;
constexpr uint32_t kResourceSets = 0x190;
constexpr uint32_t kResourceSetSize = 24;

constexpr DpsLine kGdd[] = {
    dps::hex8(0x00, "flags ="),
    dps::dec(0x04, "sleepTime ="),
    dps::dec(0x08, "matrixWidth ="),
    dps::dec(0x0C, "matrixSize ="),
    dps::ptr(0x10, "WaitForGraph pointer ="),
    dps::ptr(0x14, "uniqueCand pointer ="),
    dps::dec(0x18, "numCandidates ="),
    dps::ptr(0x1C, "candidateIndex pointer ="),
    dps::ptr(0x20, "stack pointer ="),
    dps::ptr(0x24, "VictimList pointer ="),
    dps::dec(0x28, "VictimList size ="),
    dps::dec(0x2C, "numVictims ="),
    dps::dec(0x30, "numParticipants ="),
    dps::ptr(0x34, "SuspendedList pointer ="),
    dps::dec(0x38, "numSuspended ="),
    dps::ptr(0x3C, "NodeInfo pointer ="),
    dps::dec(0x66C, "offset ="),
    dps::dec(0x670, "buffsize ="),
    dps::dec(0x678, "edgeBufSize ="),
    dps::dec(0x67C, "edgeBufUsed ="),
    dps::dec(0x684, "DbMonEdgeMatrixWidth ="),
};

// Split from the rows that follow because the computed uow_locks_held line goes between this table
// and the escalation row, and the chain entries go before the tail.
constexpr DpsLine kLtrnHead[] = {
    dps::udec(0x5A8, "numNonTableLocks ="),
    dps::udec(0x5AC, "DLpriority ="),
    dps::ptr(0x5B4, "awb_ptr ="),
    dps::udec(0x5B8, "uow_locks_held_top ="),
};
constexpr DpsLine kLtrnEscalation = dps::udec(0x5C0, "escalationNeeded =");
constexpr DpsLine kLtrnTail[] = {
    dps::hex8(0x5C4, "tran_flags ="),
    dps::dec(0x5CC, "chainNum ="),
    dps::ptr(0x5D0, "cursorprt ="),
    dps::ptr(0x5D4, "prevcursorprt ="),
};
// Ten entries of 132 bytes from 0x78 end at 0x5A0, ahead of the first field in kLtrnHead at 0x5A8.
constexpr uint32_t kChainEntries = 10;
constexpr uint32_t kChainEntry = 0x78;
constexpr uint32_t kChainEntrySize = 132;

// The unit of work's lock count: the chains' counts summed when the kernel
// control block asks for it, else the stored total; never below 0.
int64_t uowLockCount(const Bytes& d) {
  // Without a kernel control block the stored total is used. With one, either of two nonzero
  // settings switches to the sum over the chains.
  const Bytes* krcb = engine::sqlz_krcbp;
  int64_t count = d.i32(0x5BC);
  if (krcb != nullptr && (krcb->i16(0x1546) != 0 || krcb->i32(0x14A0) != 0)) {
    count = 0;
    // The count sits 8 bytes into an entry, so for entry 1 it is at 0x104. Ten unsigned 32-bit
    // counts can't overflow the 64-bit sum.
    for (uint32_t i = 0; i < kChainEntries; ++i) count += d.u32(kChainEntry + kChainEntrySize * i + 8);
  }
  // Matters for the stored total, which is read as signed: a word of all one bits is -1 and comes
  // back as 0. A sum of the chains can't be negative.
  return count < 0 ? 0 : count;
}

}  // namespace

// Uses the same two tables as fmtDps_SQLP_LRB, so a mode reads the same wherever a caller prints
// it.
int lrbModeText(uint32_t mode, bool conversion, char* buf, size_t size) {
  return codeNameText(buf, size, conversion ? kConversionModes : kModes, mode);
}

void fmtDps_SQLP_LOCK_INFO(Out& out, Bytes data) {
  if (!dpsHolds(out, data, kSQLP_LOCK_INFO)) return;
  printDpsLines(out, data, kLockInfoStyle, kLockInfo);
}

void fmtDps_SQLP_LRB(Out& out, Bytes data) {
  if (!dpsHolds(out, data, kSQLP_LRB)) return;
  printDpsLine(out, data, kLockStyle, kNextLock);
  // One letter selects how the rest of the block is laid out. A free block gets no lines after its
  // state, and an unknown letter doesn't lead to a guess at the layout.
  const uint8_t state = data.u8(0x04);
  switch (state) {
    case 'L':
    case 'D':
      writeDpsTextLine(out, kLockStyle, "Lock State =", state == 'L' ? "Lock" : "Deadlock Victim");
      printDpsLines(out, data, kLockStyle, kRequest);
      break;
    case 'F':
      writeDpsTextLine(out, kLockStyle, "Lock State =", "Free");
      break;
    case 'H': {
      writeDpsTextLine(out, kLockStyle, "Lock State =", "Header");
      printDpsLine(out, data, kLockStyle, kHeaderMode);
      char name[128];
      // The name takes the 13 bytes from 0x08 to 0x14, which cover the offsets where a request
      // keeps its mode, status and hold count.
      formatLockName(data.sub(0x08, 13), name);
      writeDpsTextLine(out, kLockStyle, "Lock Name =", name);
      printDpsLines(out, data, kLockStyle, kHeaderLinks);
      break;
    }
    default:
      // The letter goes out as it is stored, a NUL too.
      writeDpsTextLine(out, kLockStyle, "Lock State =", "Unknown (");
      out.put(static_cast<char>(state));
      out.put(')');
      break;
  }
}

void fmtDps_SQLP_LCB(Out& out, Bytes data) {
  if (!dpsHolds(out, data, kSQLP_LCB)) return;
  // One 24-byte slot per resource set from 0x190, as many as the record
  // holds. The groupings a slot leads to live outside the block and are not
  // followed, so every count is 0.
  const uint32_t sets = data.u32(kResourceSetCount);
  // Limits the stored count to the slots that lie within the record. With a record of 0x1D8 bytes
  // and a count of 5, the 72 bytes after 0x190 hold 3 slots: three are listed, numbered from 1,
  // and the notice after the loop tells that some are outside.
  const uint32_t inside = elementsInside(data, kResourceSets, kResourceSetSize, sets);
  for (uint32_t i = 0; i < inside; ++i) {
    out.printf("\n %45s %d \n", "Resource Set Index", static_cast<int32_t>(i + 1));
    out.printf("\n %45s %u ", "Resource Set lrbBL_count =", 0u);
    out.printf("\n %45s %u ", "Resource Set lrbSL_count =", 0u);
  }
  if (inside < sets) dpsOutsideRecord(out, "resource sets");
  out.printf("\n %45s %u ", "Total lrbBL_count =", 0u);
  out.printf("\n %45s %u ", "Total lrbSL_count =", 0u);
  printDpsLines(out, data, kLockStyle, kLcbFixed);
}

void fmtDps_SQLP_GDD_CB(Out& out, Bytes data) {
  if (!dpsHolds(out, data, kSQLP_GDD_CB)) return;
  printDpsLines(out, data, kLockStyle, kGdd);
}

void fmtDps_SQLP_LTRN(Out& out, Bytes data) {
  if (!dpsHolds(out, data, kSQLP_LTRN)) return;
  printDpsLines(out, data, kLockStyle, kLtrnHead);
  // Takes the non-table locks off the total in signed 64-bit arithmetic. A total of 12 with 5
  // non-table locks prints 7; a total of 3 with 5 gives -2 and prints 0, where unsigned arithmetic
  // would wrap to a huge number.
  const int64_t held = uowLockCount(data) - static_cast<int64_t>(data.u32(0x5A8));
  out.printf("\n %45s %u", "uow_locks_held =", static_cast<uint32_t>(held < 0 ? 0 : held));
  printDpsLine(out, data, kLockStyle, kLtrnEscalation);
  for (uint32_t i = 0; i < kChainEntries; ++i) {
    const uint32_t at = kChainEntry + kChainEntrySize * i;
    out.printf("\n\t\tTransaction Chain Entry %u", i);
    writeDpsLabel(out, kChainStyle, "tranptr =");
    // The first value is the pointer stored in the entry; the second is the address of the latch
    // field itself, 4 bytes further on, and not what the latch contains.
    out.printf(" %p address of entry_latch %p", data.ptr(at), data.addr(at + 4));
    // This is the count that uowLockCount adds up when it sums the chains, so these ten lines let
    // a reader check that total.
    printDpsLine(out, data, kChainStyle, dps::udec(at + 8, "chain_locks_held ="));
  }
  printDpsLines(out, data, kLockStyle, kLtrnTail);
}

}  // namespace qx5

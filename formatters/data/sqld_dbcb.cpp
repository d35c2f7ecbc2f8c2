// The data manager's database block, sequence blocks and the recovery
// filter block.
#include "formatters/data/sqld_dbcb.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engn/sqt/bounds.h"
#include "engn/sqt/fmt.h"
#include "engn/sqt/follow.h"
#include "formatters/data/sqld_values.h"
#include "formatters/data/sqli_field_text.h"
#include "platform/dict_engine.h"
#include "platform/engine.h"

namespace qx5 {

namespace {

// Moves a mask into the upper word of the 64-bit flag value, so high(0x8) is 0x800000000. The
// table that uses it has to be read with Read::U64, or these bits would not be there to match.
constexpr uint64_t high(uint64_t bit) { return bit << 32; }

// ---- SQLD_DBCB -----------------------------------------------------------------

// The database block's own names, in the order the engine prints them.
constexpr FlagName kDbcbFlags[] = {
    {0x1, "TABLEMIGRATION"},
    {0x2, "SYNCHPURGETEMPS"},
    {0x4, "DEFERLOCKING"},
    {0x8, "ALIGNSORTCOLUMNS"},
    {0x10, "REORGSCANSORT"},
    {0x20, "REORGDATAONLY"},
    {0x40, "ASSUMEUPDATE"},
    {0x80, "BINSORT"},
    {0x100, "ALWAYSADDDELATTRIBUTE"},
    {0x200, "DOWNGRADEPOSSIBLE"},
    {0x400, "RR_TO_RS"},
    {0x800, "SKIPDELETED"},
    {0x1000, "SMP_INDEX_CREATE"},
    {0x2000, "INDEX_PERF_INFO"},
    {0x4000, "INCR_SORT_MEM"},
    {0x8000, "INDEX_NO_BACKWARD_PTRS"},
    {0x40000, "FIXLATCH_SEPARATION"},
    {0x80000, "SEARCHFROMSLOT0"},
    {0x100000, "EVALUNCOMMITTED"},
    {0x200000, "BUFFER_LONG_DATA_WRITES"},
    {0x1000000, "LOBLOCK_ON_DELETE"},
    {0x800000, "NOTIFYVERBOSE"},
    {0x2000000, "INDEX_1BYTEVARLEN"},
    {0x4000000, "INDEX_TYPE2"},
    {0x20000000, "CRTINX_ASYNC_FLUSH"},
    {0x40000000, "CHECKPOOLS4TSRECOVERY"},
    {0x80000000, "KEEPTABLELOCK"},
    {high(0x1), "URKEYDATACHECK"},
    {high(0x2), "UNCONDKEYDATACHECK"},
    {high(0x4), "IXSTATKEYDATACHECK"},
    {high(0x8), "SKIPINSERTED"},
};

// Not sorted by mask: 0x1 stands after 0x20, so code that uses this table must not assume
// ascending order.
constexpr FlagName kDbcbInxEnvFlags[] = {
    {0x2, "INDEX_SPLIT_TO_EMPTY"},
    {0x10, "INDEX_DISABLE_EMPTY_CLEANUP"},
    {0x20, "INDEX_LATCH_REDUCTION"},
    {0x1, "USE_S_FOR_RR_NOT_IN_RANGE"},
    {0x40, "NO_CLEANUP_INSERT_AVOID_WAIT"},
    {0x80, "NO_CLEANUP_INSERT_IF_DUP"},
    {0x100, "NO_CLEANUP_INSERT_NEXT"},
    {0x200, "NO_CLEANUP_MARKKEY_PREVIOUS_ONE"},
    {0x400, "NO_CLEANUP_MARKKEY"},
    {0x800, "CLEANUP_MARKKEY_MORE_NON_CURSOR"},
    {0x1000, "CLEANUP_MARKKEY_LOCK_TEST"},
    {0x2000, "DUMP_911_INFO"},
    {0x4000, "CURSORED_DELETE"},
    {0x8000, "NO_CLEANUP_RR_SCAN_AVOID_WAIT"},
    {0x10000, "CLEANUP_RR_SCAN_ALWAYS"},
};

// Printed in this order, not in the order of their offsets.
constexpr Field kDbcbFields[] = {
    hex64(67968, "dmsDBCBflags"),
    flagLines(67968, kDbcbFlags, Read::U64),
    i32(67976, "searchLimit"),
    i32(67980, "AggVectorSize"),
    i32(67984, "maxAppendAttempts"),
    i32(67988, "asyncWriteThreshold"),
    i32(67992, "appendShiftCount"),
    i32(67996, "otblEntries"),
    spinLock(68164, "debugCBlatch"),
    ptr(68168, "debugList"),
    spinLock(68156, "recoveryFilterCBLatch"),
    ptr(68160, "pRecoveryFilterCB"),
    hex(68004, "inxEnvFlags"),
    flagLines(68004, kDbcbInxEnvFlags),
    i32(68000, "sqliNonLeafAddWeight"),
    u32(68136, "totalUDIRequests"),
    u32(68140, "totalUDIReturned"),
};
// fmt_SQLD_DBCB takes only the field list from here. It writes the header itself, because the
// sequence chains and the chain table have to follow the fields at the same level.
constexpr StructDesc kDbcb{kSQLD_DBCB, kDbcbFields};

// The chain entries fill the block from offset 0: 499 * 128 = 63872 bytes, with the last head read
// at 498 * 128 + 16 = 63760.
constexpr uint32_t kTcbChains = 499;
constexpr uint32_t kChainEntrySize = 128;
constexpr uint32_t kChainHeadOff = 16;
// Already includes the head's offset within an entry (499 * 128 + 16 = 63888), so kChainHeadOff
// must not be added again. The last of the 32 heads lies at 63888 + 31 * 128 = 67856.
constexpr uint32_t kSequenceChainsOff = 63888;
constexpr uint32_t kSequenceChains = 32;
constexpr uint32_t kSeqNextOff = 220;

// One sequence hash chain, followed through engine memory: each block
// through fmt_SQLD_SEQ, the next from its seqNext; the walk stops at a
// block it has shown, or after kMaxSequenceChain blocks.
void printSequenceChain(Out& out, FormatContext& ctx, uint32_t head) {
  // Holds the addresses shown so far, so a damaged chain that loops is caught at its first repeat.
  // The notice below spells out the limit as 256, so it has to change along with
  // kMaxSequenceChain.
  uint32_t seen[kMaxSequenceChain];
  uint32_t shown = 0;
  for (uint32_t p = head; p != 0;) {
    // Tested before the length and before any read: a chain A -> B -> A prints A and B once each,
    // then the notice. A full-length chain that loops is thus reported as a loop, not as too long.
    if (std::find(seen, seen + shown, p) != seen + shown) {
      writeChainStopped(out, &ctx, "sequence chain", "it comes back to a block already shown");
      return;
    }
    // Reached only with a further non-null address in hand, so a chain of exactly
    // kMaxSequenceChain blocks ending in 0 gets no notice. It also keeps the store into seen
    // within the array.
    if (shown == kMaxSequenceChain) {
      writeChainStopped(out, &ctx, "sequence chain", "it is longer than 256 blocks");
      return;
    }
    Bytes seq;
    // Without the block its seqNext is unknown, so the rest of this chain cannot be reached. The
    // caller still goes on to the next chain.
    if (!readEngine(ctx, p, kSQLD_SEQ.size, seq)) {
      writeNotFollowed(out, ctx, p, "SQLD_SEQ");
      return;
    }
    seen[shown++] = p;
    fmt_SQLD_SEQ(out, ctx, seq);
    // Taken from the same bytes that were just printed, so the walk follows exactly the seqNext
    // value the reader sees.
    p = seq.u32(kSeqNextOff);
  }
}

// ---- SQLD_SEQ ------------------------------------------------------------------

constexpr FlagName kSeqFlags[] = {
    {0x1, "INFOLOADED"}, {0x10, "INCREMENT0"}, {0x20, "INCREMENT1"},
    {0x40, "INCPOSITIVE"}, {0x80, "INCNEGATIVE"}, {0x100, "WAITFORLOCK"},
};
constexpr FlagName kSeqPdFlags[] = {
    {0x1, "IDENTITY"}, {0x2, "GENALWAYS"}, {0x4, "GENDEFAULT"}, {0x8, "CYCLE"},
    {0x10, "ORDER"}, {0x40000000, "PUB_USAGE"}, {0x80000000, "PUB_ALTER"},
};
constexpr FlagName kSeqReqFlags[] = {
    {0x1, "ONLY1"}, {0x2, "CACHEn"}, {0x4, "ALLNONE"}, {0x40, "INFO"},
    {0x10, "LOCAL"}, {0x20, "REMOTE"}, {0x80, "INFOALL"},
};

// The address of the embedded value (its offset in the dump), then the
// value itself.
void writeEmbeddedValue(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  out.printf("%p\n", s.addr(f.off));
  fmt_sqlz_value(out, ctx, s.sub(f.off, ksqlz_value.size));
}

// The pointer, then an empty line.
void writeSeqNext(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // Prints the address only, even under followPointers. printSequenceChain does the walking, and
  // following here as well would recurse and show blocks twice.
  writePtrValue(out, s.u32(f.off));
  out.put('\n');
}

// The four embedded values are 20 bytes apart (56, 76, 96, 116) and their 16-byte data areas start
// at 136, in the same order, with seqCycleData last.
constexpr Field kSeqFields[] = {
    hex(0, "seqFlags"),
    flagLines(0, kSeqFlags),
    hex(4, "seqPdFlags"),
    flagLines(4, kSeqPdFlags),
    hex(8, "seqReqFlags"),
    flagLines(8, kSeqReqFlags),
    i32(12, "seqID"),
    i32(16, "seqClass"),
    i32(20, "seqNodeNum"),
    i32(24, "seqCacheSize"),
    i32(28, "seqNumVals"),
    custom(32, "seqRID", writeRidValue, 8),
    lsn(40, "seqRIDLSN"),
    byteHex(46, "seqDTS", 10),
    custom(56, "seqStartWith", writeEmbeddedValue, ksqlz_value.size),
    custom(76, "seqStopAt", writeEmbeddedValue, ksqlz_value.size),
    custom(96, "seqIncrement", writeEmbeddedValue, ksqlz_value.size),
    custom(116, "seqLastGen", writeEmbeddedValue, ksqlz_value.size),
    byteHex(136, "seqStartWithData", 16),
    byteHex(152, "seqStopAtData", 16),
    byteHex(168, "seqIncrementData", 16),
    byteHex(184, "seqLastGenData", 16),
    byteHex(200, "seqCycleData", 16),
    spinLock(216, "seqLatch"),
    custom(kSeqNextOff, "seqNext", writeSeqNext, 4),
};
constexpr StructDesc kSeq{kSQLD_SEQ, kSeqFields};

// ---- SQLD_RECOVERY_FILTER_CB ----------------------------------------------------

constexpr Field kFilterFields[] = {
    u32(0, "filterCBSize"),   u32(4, "filterNumTab"),   u32(8, "filterNumInx"), u32(12, "filterNumTabsp"),
    ptr(16, "pFilterTabCB"), ptr(20, "pFilterInxCB"), ptr(24, "pFilterTabspCB"),
};
constexpr StructDesc kFilter{kSQLD_RECOVERY_FILTER_CB, kFilterFields};

// The trailing space in each name is the separator: printFilterArray joins the names with nothing
// between them, so mask 0x3 gives "SKIP_ENTRY DATA ".
constexpr FlagName kFilterTableFlags[] = {
    {0x1, "SKIP_ENTRY "}, {0x2, "DATA "}, {0x4, "LF "}, {0x8, "LOBA "}, {0x10, "BMP "},
};
constexpr FlagName kFilterOtherFlags[] = {{0x1, "SKIP_ENTRY "}};

// Describes one array hanging off the filter block, so that a single printer serves all three.
// Both offsets are into the filter block; twoIds tells whether an entry shows one 16-bit id or
// two.
struct FilterArray {
  uint32_t countOff;
  uint32_t pointerOff;
  const char* heading;
  bool twoIds;
  std::span<const FlagName> flags;
};
// The offsets must agree with the count and pointer fields in kFilterFields: 4 with 16, 8 with 20,
// 12 with 24. The row order is the print order.
constexpr FilterArray kFilterArrays[] = {
    {4, 16, " Filter Tables Array Entries", true, kFilterTableFlags},
    {8, 20, " Filter Indexes Array Entries", true, kFilterOtherFlags},
    {12, 24, " Filter Tablespaces Array Entries", false, kFilterOtherFlags},
};
// An entry is a 16-bit id at 0, a second one at 2 and the 32-bit flags at 4. Where twoIds is
// false, bytes 2 and 3 are not printed.
constexpr uint32_t kFilterEntrySize = 8;

// A null pointer prints nothing at all, while a non-null pointer with a count of 0 still prints
// the heading.
void printFilterArray(Out& out, FormatContext& ctx, const Bytes& cb, const FilterArray& a) {
  const uint32_t p = cb.u32(a.pointerOff);
  if (p == 0) return;
  out.printf("%s\n", a.heading);
  LevelUp up(ctx);
  const Indent ind(ctx);
  // Widened to 64 bits before the multiplication: a count of 0x20000000 times 8 would wrap to 0 in
  // 32 bits and hide the entries.
  const uint64_t want = cb.u32(a.countOff);
  // Only the entries the engine memory holds: the count is bounded by it.
  const uint64_t wantBytes = want * kFilterEntrySize;
  // 0xFFFFFFF8 is the largest multiple of the entry size that fits 32 bits, so the clamp never
  // asks for part of an entry.
  const Bytes arr = engineBytes(ctx, p, static_cast<uint32_t>(std::min<uint64_t>(wantBytes, 0xFFFFFFF8u)));
  // The division drops a partly held last entry: 20 bytes give 2 entries. The shortfall against
  // the count is what triggers the notice at the end.
  const uint32_t got = static_cast<uint32_t>(std::min<uint64_t>(want, arr.size() / kFilterEntrySize));
  for (uint32_t i = 0; i < got; ++i) {
    const Bytes e = arr.sub(i * kFilterEntrySize, kFilterEntrySize);
    if (a.twoIds)
      out.printf("%sEntry %d = (%d,%d); Flag Bits set: ", ind.c_str(), static_cast<int32_t>(i),
                 static_cast<int32_t>(e.u16(0)), static_cast<int32_t>(e.u16(2)));
    else
      out.printf("%sEntry %d = (%d); Flag Bits set: ", ind.c_str(), static_cast<int32_t>(i), static_cast<int32_t>(e.u16(0)));
    const uint32_t fl = e.u32(4);
    // This text stays only when the flags are 0. Flags that are set but have no name in the table
    // leave the text empty instead.
    char words[128] = "none ";
    if (fl != 0) {
      size_t len = 0;
      words[0] = '\0';
      for (const FlagName& f : a.flags) {
        if ((fl & f.mask) != f.mask) continue;
        const int n = snfmt(words + len, sizeof words - len, "%s", f.name);
        // Capping len at the last byte keeps the remaining size at 1 or more, so it cannot
        // underflow, and a negative result adds nothing. The five table names together take 28
        // characters, well within the buffer.
        len = std::min(len + static_cast<size_t>(n > 0 ? n : 0), sizeof words - 1);
      }
    }
    out.printf("%s\n", std::string_view(words));
  }
  // Skips the heading's leading space for use inside the notice, so each heading must keep that
  // space.
  if (got < want) writeOutsideRecord(out, &ctx, a.heading + 1);
}

}  // namespace

// Prints the fields, then the sequence chains if pointers are followed, and last the table of
// chain heads, which appears whether or not they are.
int32_t fmt_SQLD_DBCB(Out& out, FormatContext& ctx, Bytes data) {
  writeStructHeader(out, ctx, kSQLD_DBCB.name, data, kSQLD_DBCB.size);
  LevelUp up(ctx);
  printFields(out, ctx, data, kDbcb.fields);
  if (ctx.followPointers) {
    out.put('\n');
    LevelUp deeper(ctx);
    // One follow step covers all 32 chains. If it is refused, only the chains are left out and the
    // table of heads still prints.
    FollowStep step(ctx);
    if (!step.ok()) {
      step.stopNotice(out, "sequence chains");
    } else {
      for (uint32_t k = 0; k < kSequenceChains; ++k)
        printSequenceChain(out, ctx, data.u32(kSequenceChainsOff + kChainEntrySize * k));
    }
  }
  out.put('\n');
  writeFieldLabel(out, ctx, 0, "tcbChains");
  // One level deeper than the label, which itself is already one level below the header.
  Indent rows(ctx.level * ctx.indentWidth + ctx.indentWidth);
  for (uint32_t i = 0; i < kTcbChains; ++i) {
    // Starts a new row every ten heads, labelled with the index of its first one. The 499 heads
    // make 50 rows, the last being (490) with nine values.
    if (i % 10 == 0) out.printf("\n%s(%03d)", rows.c_str(), static_cast<int32_t>(i));
    out.printf(" %p", data.u32(kChainEntrySize * i + kChainHeadOff));
  }
  out.write("\n\n\n");
  return 0;
}

QX5_STRUCT_FORMATTER(fmt_SQLD_SEQ, kSeq)

int32_t fmt_SQLD_RECOVERY_FILTER_CB(Out& out, FormatContext& ctx, Bytes data) {
  printStruct(out, ctx, data, kFilter);
  if (ctx.followPointers) {
    LevelUp up(ctx);
    // A single step for the three arrays, so they are shown or refused together.
    FollowStep step(ctx);
    if (!step.ok()) {
      step.stopNotice(out, "recovery filter arrays");
    } else {
      for (const FilterArray& a : kFilterArrays) printFilterArray(out, ctx, data, a);
    }
  }
  out.put('\n');
  return 0;
}

namespace {

constexpr uint32_t kCheckFunction = 0x182002E1;
constexpr uint32_t kCrossCheckFunction = 0x182002E2;
constexpr int32_t kCheckFailed = -4;
// The expansion dictionary is addressed in slots of this many bytes; an entry begins on a slot
// boundary and may run over several.
constexpr uint32_t kEntrySlot = 8;

// Step results of the trace points, as the engine's trace macros pass them.
void traceEntry(uint32_t flags, uint32_t function) {
  if (flags & 0x1) engine::pdtEntry(function);
}
void traceExit(uint32_t flags, uint32_t function, const int32_t* result) {
  if (flags & 0x2) engine::pdtExit(function, result);
}

// Cross-checks the expansion dictionary against the table the checker
// builds from the compression dictionary; -4 on any finding.
int32_t crossCheck(engine::SPBinDictChecker& checker, const Bytes& expansion, uint32_t expSize) {
  // The checks run from cheap to costly, and each relies on the one before it. Two empty
  // dictionaries of equal size pass.
  if (expSize % kEntrySlot != 0) {
    // A finding like the others: the result says the check failed.
    engine::pdLog(kCrossCheckFunction, kCheckFailed, 10, "Bad expansion dictionary size", {expSize}, {});
    return kCheckFailed;
  }
  if (engine::SPBuildVerificationTable(&checker) != 0) return kCheckFailed;  // not built: not verified
  // Must come before the comparison below, which reads expSize bytes from both tables and would
  // otherwise go beyond what was built.
  if (checker.builtSize != expSize) {
    engine::pdLog(kCrossCheckFunction, kCheckFailed, 25, "Expansion / compression dictionary size mismatch",
                  {checker.builtSize}, {});
    return kCheckFailed;
  }
  // An empty dictionary may have no data pointer, and memcmp must not be given a null one even for
  // zero bytes.
  if (expSize > 0 && std::memcmp(checker.verificationTable, expansion.data(), expSize) != 0) {
    engine::pdLog(kCrossCheckFunction, kCheckFailed, 40, "Expansion / compression dictionary symbol mismatch", {},
                  {checker.builtSize, expSize});
    return kCheckFailed;
  }
  return 0;
}

}  // namespace

// Frees the table before the checker, since the table's pointer lives inside it. Without flag 0x1
// the checker itself stays with the caller, and its cleared pointer keeps a second call from
// freeing the table twice.
void deleteDictChecker(engine::SPBinDictChecker* checker, uint32_t flags) {
  if (checker == nullptr) return;
  if (checker->verificationTable != nullptr) {
    engine::sqlofmblkEx(checker->verificationTable);
    checker->verificationTable = nullptr;
  }
  if (flags & 0x1) engine::sqlofmblkEx(checker);
}

// The result is 0 whatever is found: unreadable dictionaries, checksum mismatches and failed
// cross-checks appear only as lines in the output. The descriptor holds the compression pointer
// first, but the expansion size and checksum come before the compression ones.
int32_t checkRowCompSymbolTable(Out& out, FormatContext& ctx, Bytes descriptor) {
  const uint32_t cmpPtr = descriptor.u32(0);
  const uint32_t expPtr = descriptor.u32(4);
  const uint32_t expSize = descriptor.u32(36);
  const uint32_t cmpSize = descriptor.u32(40);
  {
    const Indent ind(ctx);
    out.printf("\n%s%s: Address:%p, Size:x%X, Size:%u\n", ind.c_str(), kROW_COMP_SYMBOL_TABLE.name, expPtr, 1u, 1u);
  }
  {
    LevelUp up(ctx);
    const Indent ind(ctx);
    Bytes expansion, compression;
    // Each failure in this chain ends the work with one message. Entries are listed only once both
    // dictionaries are read and both checksums match, as the listing relies on length bytes within
    // the data.
    if (!readEngine(ctx, expPtr, expSize, expansion)) {
      writeOutsideRecord(out, &ctx, "expansion dictionary");
    } else if (!readEngine(ctx, cmpPtr, cmpSize, compression)) {
      writeOutsideRecord(out, &ctx, "compression dictionary");
    } else if (engine::sqlbCheckSum(expansion) != descriptor.u32(44) ||
               engine::sqlbCheckSum(compression) != descriptor.u32(48)) {
      out.printf("%sDICTIONARY CHECK-SUMS DO NOT MATCH!\n", ind.c_str());
    } else {
      // Read once, so every trace point of this call works from the same flags.
      const uint32_t trace = engine::compTraceFlags();
      traceEntry(trace, kCheckFunction);
      engine::SPBinDictChecker* checker = nullptr;
      int32_t step = engine::sqlogmblkEx(0, sizeof(engine::SPBinDictChecker), 0, reinterpret_cast<void**>(&checker),
                                         "sqldCompCommon", 128, 0);
      if (step == 0) {
        // Cleared before the second allocation, so that if it fails the test below and
        // deleteDictChecker see null and not an uninitialised pointer.
        checker->verificationTable = nullptr;
        step = engine::sqlogmblkEx(0, engine::kVerificationTableSize, 512,
                                   reinterpret_cast<void**>(&checker->verificationTable), "sqldCompBinary", 144, 0);
      }
      traceExit(trace, kCheckFunction, &step);
      if (checker != nullptr && checker->verificationTable != nullptr) {
        // The checker only borrows these bytes: deleteDictChecker does not free them, and
        // compression has to stay alive until the cross-check is done.
        checker->compressionDict = compression.data();
        checker->compressionDictSize = cmpSize;
        traceEntry(trace, kCrossCheckFunction);
        const int32_t result = crossCheck(*checker, expansion, expSize);
        traceExit(trace, kCrossCheckFunction, &result);
        // A failed cross-check does not stop the listing, so the entries can still be inspected.
        if (result < 0) out.printf("%sDICTIONARY CROSS-CHECK FAILED!\n", ind.c_str());
      }
      // Also covers the case where only the checker was allocated. Flag 1 frees the checker too,
      // as it came from the heap.
      if (checker != nullptr) deleteDictChecker(checker, 1);

      // Rounds down, so trailing bytes that do not fill a slot start no entry: a size of 20 gives
      // 2 slots.
      const uint32_t slots = expSize / kEntrySlot;
      for (uint32_t i = 0; i < slots;) {
        const Bytes entry = expansion.from(i * kEntrySlot);
        // The length byte, never past the bytes left in the dictionary.
        const uint32_t n = std::min<uint32_t>(entry.u8(7), entry.size());
        char hex[engine::kEntryTextSize], str[engine::kEntryTextSize];
        // The number shown is the slot index, not a running count, so it jumps after an entry
        // longer than 7 bytes.
        out.printf("%s%d:\t0x%s='%s'\n", ind.c_str(), static_cast<int32_t>(i),
                   std::string_view(engine::SPFormatExpansionEntryAsHex(entry, n, hex)),
                   std::string_view(engine::SPFormatExpansionEntryAsStr(entry, n, str)));
        // The length byte takes the eighth byte of the first slot, so 7 bytes fit in one slot, 8
        // to 15 need two, and 20 gives 20 / 8 + 1 = 3. The added 1 also keeps the loop moving when
        // the length is 0.
        i += n / kEntrySlot + 1;
      }
    }
  }
  out.put('\n');
  return 0;
}

}  // namespace qx5

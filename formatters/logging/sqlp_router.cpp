/*
 * Chooses a formatter by a record's title and runs it on the record's bytes. A table pairs titles
 * with small adapter functions that share one signature, and each adapter supplies the extra
 * arguments its formatter wants or splits a record holding several elements. The detail value
 * passes through every adapter, but only a few use it, as the option to show all entries. A title
 * that matches no row prints no more than the closing newline, and the result is 0 either way.
 */
#include "sqlp_router.h"

#include <string_view>
#include <vector>

#include "dps_style.h"
#include "engn/sqt/bounds.h"
#include "platform/engine.h"
#include "sqlp_alrcb.h"
#include "sqlp_append.h"
#include "sqlp_dbcb.h"
#include "sqlp_lfcb.h"
#include "sqlp_lfh.h"
#include "sqlp_lock.h"
#include "sqlp_logmgr.h"
#include "sqlp_page.h"
#include "sqlp_prcb.h"
#include "sqlp_tentry.h"

namespace qx5 {

namespace {

using Branch = void (*)(Out& out, const Bytes& data, int32_t detail);

void lfh(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_LFH(out, d, 1); }
void pv6v7Lfh(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_PV6V7_LFH(out, d, 1); }
void mfh(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_MFH(out, d); }

// Prints whole pages only: 10000 bytes hold two, and the 1808 bytes left over are not shown. The
// offset is computed in 64 bits so that the product cannot overflow.
void logPages(Out& out, const Bytes& d, int32_t) {
  const uint32_t pages = d.size() / kSQLP_LFPB.size;
  out.printf("Number of log buf pages being dumped: %u\n\n", pages);
  for (uint32_t i = 0; i < pages; ++i) fmtDps_SQLP_LFPB(out, d.sub(uint64_t{kSQLP_LFPB.size} * i, kSQLP_LFPB.size), 0);
}

// A single entry has no place in an array, so -1 is passed where the array version below passes
// the index.
void trackingEntry(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_TRACKING_ENTRY(out, d, -1); }

void trackingEntries(Out& out, const Bytes& d, int32_t) {
  const uint32_t entries = d.size() / kSQLP_TRACKING_ENTRY.size;
  out.printf("Number of tracking array entry being dumped: %u\n\n", entries);
  for (uint32_t i = 0; i < entries; ++i)
    fmtDps_SQLP_TRACKING_ENTRY(out, d.sub(uint64_t{kSQLP_TRACKING_ENTRY.size} * i, kSQLP_TRACKING_ENTRY.size),
                               static_cast<int32_t>(i));
}

void lrb(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_LRB(out, d); }
void lsn(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_LSN(out, d); }
void lcb(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_LCB(out, d); }
void ltrn(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_LTRN(out, d); }
void gdd(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_GDD_CB(out, d); }
void lockInfo(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_LOCK_INFO(out, d); }

void tranEntry(Out& out, const Bytes& d, int32_t detail) {
  DpsFormatOptions o;
  o.showAllEntries = detail;
  fmtDps_SQLP_TENTRY(out, d, o);
}

void tranEntryArray(Out& out, const Bytes& d, int32_t detail) {
  // A length that is not a whole number of chunks is refused outright, with the message going to
  // the console and not to the dump. An empty record passes this test and reports zero entries.
  if (d.size() % kTranChunkSize != 0) {
    console().printf("Tran table is not dumped: data length is not multiple of SQLP_TRAN_ENTRY_ARRAY.\n");
    return;
  }
  DpsFormatOptions o;
  o.showAllEntries = detail;
  const uint32_t chunks = d.size() / kTranChunkSize;
  // Counts slots, not chunks, and includes slots that may turn out to be unused.
  out.printf("Number of tran entry being dumped: %u\n\n", kTranSlotsPerChunk * chunks);
  for (uint32_t c = 0; c < chunks; ++c) {
    const Bytes chunk = d.sub(uint64_t{kTranChunkSize} * c, kTranChunkSize);
    // Each chunk is printed in three passes: the slots, then the transaction ids, then the first
    // log offsets. The latter two are separate arrays in the chunk, matched to the slots by index,
    // and the printed index starts again at 0 in every chunk.
    for (uint32_t i = 0; i < kTranSlotsPerChunk; ++i) fmtDps_SQLP_TENTRY(out, chunk.sub(kTranSlotSize * i, kTranSlotSize), o);
    for (uint32_t i = 0; i < kTranSlotsPerChunk; ++i) {
      const uint64_t tid = engine::ossWin32Fetch64Internal(chunk.sub(kTranTidArrayOffset + 8 * i, 8));
      // A value of all one bits marks an unused place and is left out, so gaps in the printed
      // indexes are normal.
      if (tid != ~uint64_t{0}) out.printf("\n %45s[%u] = %016I64X", "tidArray", i, tid);
    }
    for (uint32_t i = 0; i < kTranSlotsPerChunk; ++i) {
      const uint64_t lso = engine::ossWin32Fetch64Internal(chunk.sub(kTranFirstLsoArrayOffset + 8 * i, 8));
      if (lso != ~uint64_t{0}) out.printf("\n %45s[%u] = %I64u", "firstLsoArray", i, lso);
    }
  }
}

// Rename and retrieve arrays: a fixed number of entries, each after its
// label line; a record too short for all of them prints those it holds.
void entryArray(Out& out, const Bytes& d, const char* label, uint32_t count, uint32_t size,
                void (*entry)(Out&, Bytes)) {
  // Limits the loop to the entries that fit in the record, so a short one still shows its leading
  // entries before the notice that the rest lie outside.
  const uint32_t inside = elementsInside(d, 0, size, count);
  for (uint32_t i = 0; i < inside; ++i) {
    out.printf("\n %20s [%u]", label, i);
    entry(out, d.sub(uint64_t{size} * i, size));
  }
  if (inside < count) dpsOutsideRecord(out, label);
}
void renameArray(Out& out, const Bytes& d, int32_t) {
  entryArray(out, d, "renameArray Entry", kRenameArrayEntries, kRenameArrayEntry.size, fmtDps_renameArrayEntry);
}
void retrieveArray(Out& out, const Bytes& d, int32_t) {
  entryArray(out, d, "retrieveArray Entry", kRetrieveArrayEntries, kRetrieveArrayEntry.size,
             fmtDps_retrieveArrayEntry);
}

// The router's options: all zero on the dump path.
DpsFormatOptions noOptions() { return {}; }
void dbcb(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_DBCB(out, d, noOptions()); }
// With these options the log manager formatter prints its pointers as values and does not follow
// them.
void logMgrCb(Out& out, const Bytes& d, int32_t) { fmtDps_SQLPG_LOGMGR_CB(out, d, noOptions()); }
void acb(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_ACB(out, d); }
void lecb(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_LECB(out, d); }
void lfcb(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_LFCB(out, d); }
void xhdr(Out& out, const Bytes& d, int32_t) {
  char lineBuffer[kDpsLineBufferSize] = {};
  fmtDps_SQLPG_XHDR(&out, d, lineBuffer, writeDpsText);
}
void alrcb(Out& out, const Bytes& d, int32_t) { fmtDps_SQLP_ALRCB(out, d); }
// The detail value is set here, but the shredder formatter reads none of its options, so it does
// not change the output.
void shrCb(Out& out, const Bytes& d, int32_t detail) {
  DpsFormatOptions o;
  o.showAllEntries = detail;
  fmtDps_SQLPSHR_CB(out, d, o);
}
// Following is off, so only the block's own bytes are printed and no options are needed for
// reading memory.
void prcb(Out& out, const Bytes& d, int32_t) { fmtDps_SQLPR_PRCB(out, d, 0); }

// The flag plays no part in choosing a formatter; it only feeds the list of pending branches.
struct SqlpBranch {
  const char* title;
  Branch branch;
  bool standIn;  // the branch's formatter is a stand-in still
};

// In the order of the tests; exact comparison, the first match wins.
constexpr SqlpBranch kBranches[] = {
    {"SQLP_DBCB", dbcb, false},
    {"SQLPG_LOGMGR_CB", logMgrCb, false},
    {"SQLP_ACB", acb, false},
    {"SQLP_LFH", lfh, false},
    {"SQLP_PV6V7_LFH", pv6v7Lfh, false},
    {"SQLP_MFH", mfh, false},
    {"SQLP_LFPB", logPages, false},
    {"SQLP_TRACKING_ENTRY", trackingEntry, false},
    {"SQLP_TRACKING_ENTRY_ALLOC", trackingEntries, false},
    {"SQLP_LECB", lecb, false},
    {"SQLP_LFCB", lfcb, false},
    {"SQLPG_XHDR", xhdr, false},
    {"SQLP_LRB", lrb, false},
    {"SQLP_LSN", lsn, false},
    {"SQLP_LCB", lcb, false},
    {"SQLP_ALRCB", alrcb, false},
    {"SQLP_TENTRY", tranEntry, false},
    {"SQLP_TRAN_ENTRY_ARRAY", tranEntryArray, false},
    {"SQLPSHR_CB", shrCb, false},
    {"SQLP_LTRN", ltrn, false},
    {"SQLP_GDD_CB", gdd, false},
    {"SQLP_LOCK_INFO", lockInfo, false},
    {"SQLPR_PRCB", prcb, false},
    {"SQLPG_RENAME_ARRAY", renameArray, false},
    {"SQLPG_RETRIEVE_ARRAY", retrieveArray, false},
};

}  // namespace

int32_t formatSqlpRecord(Out& out, Bytes data, const char* title, int32_t detail) {
  // A null title becomes an empty view, which equals no title in the table. Whole strings are
  // compared, so SQLP_TRACKING_ENTRY does not catch SQLP_TRACKING_ENTRY_ALLOC.
  const std::string_view t = title ? std::string_view(title) : std::string_view();
  for (const SqlpBranch& b : kBranches) {
    if (t == b.title) {
      b.branch(out, data, detail);
      break;
    }
  }
  out.printf("%s", "\n");
  return 0;
}

std::span<const char* const> pendingSqlpBranches() {
  // Built once, on the first call, and kept static because the returned span points into the
  // vector's storage. With every flag in the table false, the span is empty.
  static const std::vector<const char*> names = [] {
    std::vector<const char*> v;
    for (const SqlpBranch& b : kBranches)
      if (b.standIn) v.push_back(b.title);
    return v;
  }();
  return names;
}

}  // namespace qx5

/*
 * Formats a database log control block read from engine memory, with the buffers, extents,
 * transaction entries and daemon blocks its addresses lead to. formatDpsControlBlocks picks the
 * stream, prints the banner, reads the block once and hands that one view to helpers, which take
 * counts and addresses from it and fetch the rest themselves. The transaction table walk passes
 * entries on to fmtDps_SQLP_TENTRY with the same options, so the followPointers flag set at the
 * start also governs how far those entries are followed. The agent block and recovery progress
 * formatters are separate entry points that the mode switch does not reach.
 */
#include "sqlp_standalone.h"

#include <fcntl.h>

#include <cstring>
#include <memory>

#include "dps_lines2.h"
#include "dps_walk.h"
#include "engn/sqt/bounds.h"
#include "platform/engine.h"
#include "sqlp_alrcb.h"
#include "sqlp_dbcb.h"
#include "sqlp_lfcb.h"
#include "sqlp_lfh.h"
#include "sqlp_lock.h"
#include "sqlp_page.h"
#include "sqlp_router.h"
#include "sqlp_tentry.h"

namespace qx5 {

namespace {

// These headings carry their own line breaks, so callers print them as they are. kDbcbHeading is
// the one without a leading newline: it comes right after the banner, which ends with a blank
// line.
constexpr const char* kRule = "\n ------------------------------------------------------------------------------------\n";
constexpr const char* kTranBegin = "\n ---  Transaction Table Begin  ------------------------------------------------------\n";
constexpr const char* kTranEnd = "\n ---  Transaction Table End  --------------------------------------------------------\n";
constexpr const char* kLfhHeading = "\n ================  Active Log File Header Control File ( SQLP_LFH )  ================\n";
constexpr const char* kExtentsBegin = "\n      LFH Log Extent Array Begin  ---------------------------------------------------\n";
constexpr const char* kExtentsEnd = "\n      LFH Log Extent Array End  -----------------------------------------------------\n";
constexpr const char* kLfhEnd = "\n =====================  Active Log File Header Control File End  ====================\n";
constexpr const char* kDbcbHeading = " ====================  DPS Database Control Block ( SQLP_DBCB )  ====================\n";
constexpr const char* kBuffersBegin = "\n ---  Log Buffer Array Begin  -------------------------------------------------------\n";
constexpr const char* kBuffersEnd = "\n ---  Log Buffer Array End  ---------------------------------------------------------\n";
constexpr const char* kLfhFileBegin = "\n ---  Log File Header Control File Begin  -------------------------------------------\n";
constexpr const char* kLfhFileEnd = "\n ---  Log File Header Control File End  ---------------------------------------------\n";
constexpr const char* kDbcbEnd = "\n =========================  DPS Database Control Block End  =========================\n";

// Fixed text goes through "%s" as data, so a percent sign in it would never be read as a
// conversion.
void banner(Out& out) {
  out.printf("%s", kRule);
  out.printf("%s", "                         QX5 KLN DPS Control Block Formatter");
  out.printf("%s", "\n                                    Version 9.1             ");
  out.printf("%s", "\n                         qx5fdump");
  out.printf("%s", "\n");
  uint8_t t[20];
  engine::sqlogetdatetime(t);
  // The time is read back as 16-bit fields: the date line takes those at 2, 6 and 0, the time
  // those at 8, 10 and 12. The field at 4 is not printed.
  const Bytes r(t, sizeof t);
  out.printf("\n                         Run Timestamp: %02d/%02d/%02d  %02d:%02d:%02d\n", r.u16(2), r.u16(6), r.u16(0),
             r.u16(8), r.u16(10), r.u16(12));
  out.printf("%s", kRule);
  out.printf("%s", "\n");
}

// Formats the array of log buffer pages, which lie back to back from the address in the block.
// headerOnly is passed through to the page formatter; mode 1 passes 1, modes 3 and 4 pass 0.
void writeBuffers(Out& out, const Bytes& dbcb, const DpsFormatOptions& o, int32_t headerOnly) {
  const uint32_t pages = dbcb.u32(dbcb::kLogBufSz);
  const uint32_t array = dbcb.u32(dbcb::kBufferArray);
  // The page count comes from dumped memory and may be damaged, so the loop runs on the bounded
  // count, while the raw count is kept for the notice at the end.
  const uint32_t n = dpsBoundedCount(pages);
  for (uint32_t i = 0; i < n; ++i) {
    out.printf("\n %33s%3.3u%s", "Write Buffer Array [", i, "]:");
    Bytes page;
    // One unreadable page ends the whole list, and the cut notice is then not reached.
    if (!dpsReadWhole(out, o, array + kSQLP_LFPB.size * i, kSQLP_LFPB.size, "Write Buffer Array", page)) return;
    fmtDps_SQLP_LFPB(out, page, headerOnly);
    out.printf("%s", "\n");
  }
  dpsCountCutNotice(out, pages, "Write Buffer Array");
}

// Lists the active log files. The file number and the control block address of entry i come from
// two parallel arrays inside the database block, both indexed by i.
void writeExtents(Out& out, const Bytes& dbcb, const DpsFormatOptions& o) {
  out.printf("%s", kExtentsBegin);
  const uint32_t count = dbcb.u32(dbcb::kLogFileCount);
  // The count is clamped to the number of slots in the arrays, so a damaged count cannot run the
  // index past them.
  const uint32_t n = count < dbcb::kFcbCount ? count : dbcb::kFcbCount;
  for (uint32_t i = 0; i < n; ++i) {
    char name[24];
    // The number is padded to seven digits: 42 becomes S0000042.LOG. Even a ten-digit number gives
    // 15 characters, which fits in the 24.
    snfmt(name, sizeof name, "S%7.7u.LOG", dbcb.u32(dbcb::kLogFileNumbers + 4 * i));
    out.printf("\n       %s%3.3u%s %s", "File Number[", i, "] =", static_cast<const char*>(name));
    const uint32_t fcb = dbcb.u32(dbcb::kFcbs + 4 * i);
    Bytes lecb;
    // The file name line is printed whether or not there is a control block; a null or unreadable
    // one costs just the details of its own entry, and the list goes on.
    if (fcb != 0 && dpsReadWhole(out, o, fcb, kSQLP_LECB.size, "FCBs", lecb)) fmtDps_SQLP_LECB(out, lecb);
    out.printf("%s", "\n");
  }
  out.printf("%s", kExtentsEnd);
}

// Twenty bytes as 40 hex digits without blanks; the caller supplies the label and the line break.
void hex20(Out& out, const Bytes& b) {
  for (uint32_t k = 0; k < 20; ++k) out.printf("%2.2X", b.u8(k));
}

// Pool numbers of the set bits of up to 8 bitmaps of 512 bytes: five a
// line, later lines indented by 51 blanks.
void writePoolList(Out& out, const Bytes& entry, uint32_t bitmapsAt, const DpsFormatOptions& o) {
  // Counted across the bitmaps, not per bitmap, so the lines of five run on from one bitmap into
  // the next.
  uint32_t printed = 0;
  for (uint32_t j = 0; j < 8; ++j) {
    const uint32_t address = entry.u32(bitmapsAt + 4 * j);
    // A missing or unreadable bitmap is skipped, but j still advances, so the pool numbers of
    // later bitmaps do not shift.
    if (address == 0) continue;
    Bytes map;
    if (!dpsReadWhole(out, o, address, 512, "pool", map)) continue;
    for (uint32_t k = 0; k < 512; ++k) {
      const uint8_t v = map.u8(k);
      if (v == 0) continue;
      for (uint32_t b = 0; b < 8; ++b) {
        if ((v & (1u << b)) == 0) continue;
        if (printed > 0 && printed % 5 == 0) {
          out.put('\n');
          out.fill(' ', 51);
        }
        // A bitmap of 512 bytes covers 4,096 pools. Bit 3 of byte 2 in bitmap 1 is pool 1 * 4096 +
        // 2 * 8 + 3 = 4115.
        out.printf("%u ", j * 4096 + k * 8 + b);
        ++printed;
      }
    }
  }
}

// Six LSN bytes in stored order, in three groups: 00 01 02 03 04 05 prints as 0001 0203 0405. It
// ends the line its caller began.
void writeLsn6(Out& out, const Bytes& l) {
  out.printf("%2.2X%2.2X %2.2X%2.2X %2.2X%2.2X\n", l.u8(0), l.u8(1), l.u8(2), l.u8(3), l.u8(4), l.u8(5));
}

// Completes a line on which the caller has already printed the same value in hex, hence the
// leading equals sign.
void writeIdTime(Out& out, uint32_t v) {
  char iso[48];
  engine::sqlzLongTimeToISO(v, iso, sizeof iso);
  out.printf(" = %19s GMT\n", static_cast<const char*>(iso));
}

// Offsets count from the start of the section. The two node maps lie back to back (0x18 + 125 =
// 0x95), and the six-byte LSN at 0x118 ends at 0x11E, the size of kMppSection; a longer last line
// needs a larger layout.
constexpr DpsLine kMpp[] = {
    dps::byteHex(0x000, "GXID =", 20),
    dps::dec(0x014, "Reply Count ="),
    dps::byteHex(0x018, "All Tnl Node =", 125),
    dps::byteHex(0x095, "Reply Ack Node =", 125),
    dps::dec(0x114, "Reply Ack Size ="),
    dps::lsnGrouped(0x118, "RfwIndoubtLSN LSN ="),
};

// Prints a label and reads nothing from the block, for a field that is named but not formatted.
void writeLabel(Out& out, const Bytes&, DpsStyle style, const DpsLine& l) { writeDpsLabel(out, style, l.label); }

// The width 33 matches the "%33s" of the BEGIN and END lines in fmtDps_agentCb, so both kinds of
// line align; change them together.
constexpr DpsStyle kAgentStyle{33};
constexpr DpsLine kAwb[] = {
    dps::ptr(0x00, "next_awb Address ="),
    dps::byteHexGlued(0x04, "wait_latch = ", 16),
    dps::udec(0x14, "parent_tid ="),
    dps::ptr(0x18, "nextWait Address ="),
    dps::ptr(0x1C, "parent_awb Address ="),
    dps::text(0x20, "wait_lock =", 16),  // the 16 bytes before wait_flags at most
    dps::dec(0x30, "wait_flags ="),
    dps::dec(0x34, "wait_graph ="),
    dps::dec(0x38, "lock_esc ="),
    dps::ptr(0x40, "bsuMasterAppCB Address ="),
    dps::custom(0, "dlconn_list = Skipped", writeLabel),
    dps::udec(0x54, "tran_holding_lock ="),
    dps::trueWhenSet(0x58, "ddAccessingAwbFlag ="),
};
// The agent block's lines are split into several tables because the free chain, the wait block and
// the ALRCB are printed between them.
constexpr DpsLine kAgentHead[] = {
    dps::udec(0x00, "dpsAgtCbFlags ="),
    dps::ptr(0x04, "free_chain ="),
};
constexpr DpsLine kAgentMiddle[] = {
    dps::udec(0x08, "free_count ="),
};
constexpr DpsLine kAgentTail[] = {
    dps::dec(0x68, "agentOrdinal ="),
    dps::ptr(0x74, "pALRCB ="),
};
// Two 64-bit values from 0x80 end at 0x90, the size of kDpsAgentCb.
constexpr DpsLine kAgentEnd = dps::u64Run(0x80, "bigDummy =", 2);

}  // namespace

// Mode 1 prints the whole block, 2 the log file header with its extents, 3 the buffers, and 4 the
// MFH followed by the buffers. Another mode gives just the banner, provided the block could be
// read.
void formatDpsControlBlocks(uint32_t dbcbAddress, const char* path, Out* output, int32_t mode, DpsFormatOptions& o) {
  // Set before the first return, so the caller's options are changed even when the address is
  // zero; a zero address also leaves the file at path untouched.
  o.followPointers = 1;
  if (dbcbAddress == 0) return;
  // One stream for every line, nested formatters too; a file opened here
  // is closed here.
  std::unique_ptr<Out> owned;
  Out* out = output;
  if (out == nullptr) {
    // An existing file is truncated at once, before it is known whether the block can be read. A
    // null path takes the same failure branch as an open that fails.
    const int fd = path != nullptr ? ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666) : -1;
    if (fd < 0) {
      console().printf("Could not open file %s\n", path != nullptr ? path : "");
      return;
    }
    owned = std::make_unique<Out>(fd, true);
    out = owned.get();
  }
  banner(*out);
  Bytes d;
  // Everything below works on this one view, so without the full block there is nothing to format.
  // The banner has already been written by then.
  if (!dpsReadWhole(*out, o, dbcbAddress, kSQLP_DBCB.size, "SQLP_DBCB", d)) {
    if (owned) owned->close();
    return;
  }
  // brief has an effect in mode 1 alone, where it drops the buffers, the extents, the transaction
  // table and the two LOGTS blocks.
  const bool brief = o.brief != 0;
  switch (mode) {
    case 1: {
      out->printf("%s", kDbcbHeading);
      out->printf("\n %33s", "ssid in BSU DBCB: ");
      Bytes bsu;
      // The 20 bytes lie in another block, at a fixed distance from the address held here. If they
      // cannot be read, the label stays without a value and the dump continues.
      if (dpsReadWhole(*out, o, d.u32(dbcb::kBsuDbcb) + 0x4220, 20, "BSU DBCB", bsu)) hex20(*out, bsu);
      out->printf("%s", "\n\n");
      fmtDps_SQLP_DBCB(*out, d, o);
      out->printf("%s", "\n\n");
      if (!brief) {
        out->printf("%s", kBuffersBegin);
        writeBuffers(*out, d, o, 1);
        out->printf("%s", kBuffersEnd);
        out->printf("%s", "\n");
      }
      out->printf("%s", kLfhHeading);
      out->printf("%s", kLfhFileBegin);
      // The LFH and MFH are embedded in the database block, so they are cut out of the view
      // already read; no further engine read is needed.
      fmtDps_SQLP_LFH(*out, d.sub(dbcb::kLfh, kSQLP_LFH.size), 0);
      fmtDps_SQLP_MFH(*out, d.sub(dbcb::kMfh, kSQLP_MFH.size));
      out->printf("%s", "\n");
      if (!brief) writeExtents(*out, d, o);
      out->printf("%s", kLfhFileEnd);
      out->printf("%s", kLfhEnd);
      if (!brief) {
        fmtDps_transactionTable(*out, d, o);
        fmtDps_SQLP_LOGTS_LOG_FILES_INFO(*out, d.u32(dbcb::kLogTsFilesInfo), o);
        fmtDps_SQLP_MSG_Q_FROM_AGENTS_TO_LOGTS_DAEMON(*out, d.u32(dbcb::kLogTsMsgQ), o);
      }
      out->printf("%s", kDbcbEnd);
      break;
    }
    case 2:
      out->printf("%s", kLfhHeading);
      fmtDps_SQLP_LFH(*out, d.sub(dbcb::kLfh, kSQLP_LFH.size), 1);
      out->printf("%s", "\n");
      writeExtents(*out, d, o);
      out->printf("%s", kLfhEnd);
      break;
    case 4:
      // The extent array heading opens the buffers and is not closed.
      out->printf("%s", kLfhHeading);
      fmtDps_SQLP_MFH(*out, d.sub(dbcb::kMfh, kSQLP_MFH.size));
      out->printf("%s", "\n");
      out->printf("%s", kExtentsBegin);
      writeBuffers(*out, d, o, 0);
      break;
    case 3:
      writeBuffers(*out, d, o, 0);
      break;
    default:
      break;
  }
  if (owned) owned->close();
}

// Prints the chunk addresses, checks both ends of the entry list, formats the entries, then lists
// the two arrays stored behind the slots of each chunk. A zero first chunk address means no table,
// and nothing is printed.
void fmtDps_transactionTable(Out& out, Bytes d, const DpsFormatOptions& o) {
  if (d.u32(dbcb::kTranChunks) == 0) return;
  out.printf("%s", kTranBegin);
  // Entries are numbered from 1 to n inclusive, so entry n itself needs a chunk, hence the + 1
  // below: n = 300 needs chunks 0 to 2, which is 300 / 128 + 1 = 3.
  const uint32_t n = d.u32(dbcb::kUsableTranEntries);
  // Chunk addresses: at most 1,280 slots, and only those the view holds.
  const uint32_t wanted = n / kTranSlotsPerChunk + 1;
  const uint32_t inView = elementsInside(d, dbcb::kTranChunks, 4, dbcb::kTranChunkSlots);
  const uint32_t chunks = wanted < inView ? wanted : inView;
  auto chunk = [&](uint32_t c) { return d.u32(dbcb::kTranChunks + 4 * c); };
  for (uint32_t c = 0; c < chunks; ++c)
    if (chunk(c) != 0) out.printf("\n       %s%4.4u%s %p", "tranptrs[", c, "]:", chunk(c));
  out.printf("%s", "\n");
  if (wanted > chunks) dpsOutsideRecord(out, "tranptrs");

  Bytes e;
  // The links sit at +4 (successor) and +8 (predecessor), so 12 bytes are enough. The first entry
  // should have no predecessor and the last no successor; the read is tested first, so e is not
  // looked at after a failed one.
  const uint32_t minTid = d.u32(dbcb::kTranMinTid);
  if (minTid != 0 && dpsReadWhole(out, o, minTid, 12, "pTranMinTid", e) && e.u32(8) != 0)
    out.printf("\n\tWarning: dbcb->pTranMinTid %p has pPrevTid %p", minTid, e.u32(8));
  const uint32_t maxTid = d.u32(dbcb::kTranMaxTid);
  if (maxTid != 0 && dpsReadWhole(out, o, maxTid, 12, "pTranMaxTid", e) && e.u32(4) != 0)
    out.printf("\n\tWarning: dbcb->pTranMaxTid %p has pTranMaxTid %p", maxTid, e.u32(4));

  // Entry i is slot i mod 128 of chunk i / 128; only chunks listed above.
  const uint64_t last = uint64_t{chunks} * kTranSlotsPerChunk;
  // With n = 300 but two chunk addresses in view, last is 256 and the walk ends at entry 255, the
  // last slot of chunk 1. The notice after the loops then reports the rest.
  const uint64_t entries = n < last ? n : last - 1;
  for (uint64_t i = 1; i <= entries; ++i) {
    const uint32_t base = chunk(static_cast<uint32_t>(i / kTranSlotsPerChunk));
    if (base == 0) continue;
    // Entry 300 is slot 44 of chunk 2, at 44 * 3072 = 0x21000 from the chunk's start.
    const uint32_t at = base + kTranSlotSize * static_cast<uint32_t>(i % kTranSlotsPerChunk);
    out.printf("\n       %s%3.3u]: %p", "Transaction Entry[", static_cast<uint32_t>(i), at);
    Bytes entry;
    if (!dpsReadWhole(out, o, at, kSQLP_TENTRY.size, "Transaction Entry", entry)) continue;
    // The word at 0x8C is the entry state, where 0 is SQLP_TFREE. Free slots get a short line
    // unless showAllEntries asks for their contents.
    if (entry.u32(0x8C) != 0 || o.showAllEntries != 0) {
      fmtDps_SQLP_TENTRY(out, entry, o);
      out.printf("%s", "\n");
      const uint32_t mpp = entry.u32(0x24);
      if (mpp != 0) {
        out.printf("\n        %s", "MPP specific section:\n");
        Bytes s;
        if (dpsReadWhole(out, o, mpp, kMppSection.size, "MPP specific section", s)) fmtDps_mppSection(out, s);
        out.printf("%s", "\n");
      }
    } else {
      out.printf("       %s", "FREE \n");
    }
  }
  // Two passes keep the output as two separate lists: first the transaction ids in hex, then the
  // first LSOs in decimal.
  for (uint32_t pass = 0; pass < 2; ++pass) {
    const uint32_t arrayAt = pass == 0 ? kTranTidArrayOffset : kTranFirstLsoArrayOffset;
    for (uint64_t i = 1; i <= entries; ++i) {
      const uint32_t base = chunk(static_cast<uint32_t>(i / kTranSlotsPerChunk));
      if (base == 0) continue;
      // The arrays are indexed by slot, eight bytes each: the id of entry 300 is at 0x60000 + 8 *
      // 44 = 0x60160 in its chunk. A value not fully held is passed over without a line.
      const Bytes w = dpsEngineBytes(o, base + arrayAt + 8 * static_cast<uint32_t>(i % kTranSlotsPerChunk), 8);
      if (w.size() < 8) continue;
      const uint64_t v = engine::ossWin32Fetch64Internal(w);
      // All ones marks a slot without a value, so it is left out of the list.
      if (v == ~uint64_t{0}) continue;
      if (pass == 0)
        out.printf("\n %45s[%d] = %016I64X", "tidArray", static_cast<int32_t>(i), v);
      else
        out.printf("\n %45s[%d] = %I64u", "firstLsoArray", static_cast<int32_t>(i), v);
    }
  }
  if (n > entries) dpsOutsideRecord(out, "Transaction Entry");
  out.printf("%s", kTranEnd);
}

void fmtDps_mppSection(Out& out, Bytes section) {
  if (!dpsHolds(out, section, kMppSection)) return;
  printDpsLines(out, section, DpsStyle{45}, kMpp);
}

// A 12-byte head gives the address of the file array and the read position. If the array cannot be
// read, the head and the closing line are still printed.
void fmtDps_SQLP_LOGTS_LOG_FILES_INFO(Out& out, uint32_t block, const DpsFormatOptions& o) {
  if (block == 0) {
    out.printf("%s", "logFilesInfo pointer is NULL. \n");
    return;
  }
  Bytes b;
  if (!dpsReadWhole(out, o, block, kSQLP_LOGTS_LOG_FILES_INFO.size, "SQLP_LOGTS_LOG_FILES_INFO", b)) return;
  out.printf("%s", "\n ---  SQLP_LOGTS_LOG_FILES_INFO Start  ----------------------------------------\n");
  out.printf("   readEntry (Next entry from which to read)       = %u\n", b.u32(4));
  out.printf("   readEntryExtNum (extent to be processed next)   = %d\n", b.i32(8));
  out.printf("%s", "   -------------------------------------------------\n");
  out.printf("%s", "   Information per log file (SQLP_POOLS_USED_IN_LOG)\n");
  out.printf("%s", "   -------------------------------------------------\n");
  Bytes all;
  // The array is read in one piece, 268 * 68 = 18,224 bytes, so the entries are shown either all
  // or not at all.
  if (dpsReadWhole(out, o, b.u32(0), kLogTsFileEntries * kLogTsFileEntry.size, "SQLP_POOLS_USED_IN_LOG", all)) {
    for (uint32_t i = 0; i < kLogTsFileEntries; ++i) {
      const Bytes e = all.sub(uint64_t{kLogTsFileEntry.size} * i, kLogTsFileEntry.size);
      out.printf("      Entry %3u:\n", i);
      // The flags word decides whether an entry is in use; with zero flags its other fields are
      // not printed.
      if (e.u32(0x10) == 0) {
        out.printf("%s", "         empty \n");
        continue;
      }
      out.printf("         extNum (extent number)                    = %d\n", e.i32(0));
      out.printf("%s", "         firstNewRecLSN (lsn of first new record)  = ");
      writeLsn6(out, e.sub(0x04, 6));
      out.printf("%s", "         logFileTailLSN (lsn of last byte in ext)  = ");
      writeLsn6(out, e.sub(0x0A, 6));
      out.printf("         flagsPoolsUsedInLog (see sqlpgdirty.h)    = %x\n", e.u32(0x10));
      // The engine labels the current id "previous" too.
      out.printf("         pID (previous ext ID)          = %x", e.u32(0x14));
      writeIdTime(out, e.u32(0x14));
      out.printf("         cID (previous ext ID)          = %x", e.u32(0x18));
      writeIdTime(out, e.u32(0x18));
      out.printf("         backupEndTimeStamp                        = %x\n", e.u32(0x1C));
      out.printf("%s", "         pool                                      = ");
      // Eight bitmap addresses from 0x24 fill the entry to its end: 0x24 + 32 = 68 bytes.
      writePoolList(out, e, 0x24, o);
      out.printf("%s", "\n");
    }
  }
  out.printf("%s", " ---  SQLP_LOGTS_LOG_FILES_INFO End    ----------------------------------------\n");
}

// Works like the log files block above, with 128 messages of 48 bytes. Messages have no test for
// being empty, so every slot is printed, whatever lies between the read and write positions.
void fmtDps_SQLP_MSG_Q_FROM_AGENTS_TO_LOGTS_DAEMON(Out& out, uint32_t block, const DpsFormatOptions& o) {
  if (block == 0) {
    out.printf("%s", "pLogTS pointer is NULL. \n");
    return;
  }
  Bytes b;
  if (!dpsReadWhole(out, o, block, kSQLP_MSG_Q_FROM_AGENTS_TO_LOGTS_DAEMON.size, "SQLP_MSG_Q_FROM_AGENTS_TO_LOGTS_DAEMON", b))
    return;
  out.printf("%s", "\n ---  SQLP_MSG_Q_FROM_AGENTS_TO_LOGTS_DAEMON Start  ---------------------------\n");
  out.printf("   readEntry (Next entry from which to read)       = %u\n", b.u32(4));
  out.printf("   writeEntry (Next entry into which to write)     = %u\n", b.u32(8));
  out.printf("   flagsMsgQ (see sqlpgdirty.h)                    = %x\n", b.u32(0x30));
  out.printf("%s", "   --------------------------------------\n");
  out.printf("%s", "   Information per msg (SQLP_DIRTY_POOLS)\n");
  out.printf("%s", "   --------------------------------------\n");
  Bytes all;
  if (dpsReadWhole(out, o, b.u32(0), kLogTsMessages * kLogTsMessage.size, "SQLP_DIRTY_POOLS", all)) {
    for (uint32_t i = 0; i < kLogTsMessages; ++i) {
      const Bytes m = all.sub(uint64_t{kLogTsMessage.size} * i, kLogTsMessage.size);
      out.printf("      Entry %3u:\n", i);
      out.printf("%s", "         startLsnInTran (lsn of first record in tran)   = ");
      writeLsn6(out, m.sub(0, 6));
      out.printf("%s", "         endLsnInTran (tail lsn of last record in tran) = ");
      writeLsn6(out, m.sub(6, 6));
      out.printf("%s", "         pool                                      = ");
      // The bitmap addresses start at 0x10 here and end at 48, the message size.
      writePoolList(out, m, 0x10, o);
      out.printf("%s", "\n");
    }
  }
  out.printf("%s", " ---  SQLP_MSG_Q_FROM_AGENTS_TO_LOGTS_DAEMON End  -----------------------------\n");
}

void fmtDps_appWaitBlock(Out& out, Bytes block) {
  if (!dpsHolds(out, block, kAppWaitBlock)) return;
  printDpsLines(out, block, kAgentStyle, kAwb);
}

// With follow at zero, the free chain and the ALRCB are left out and just the block's own bytes
// are shown, including the embedded wait block.
void fmtDps_agentCb(Out& out, Bytes block, int32_t follow, const DpsFormatOptions& o) {
  if (!dpsHolds(out, block, kDpsAgentCb)) return;
  printDpsLines(out, block, kAgentStyle, kAgentHead);
  if (follow) {
    out.printf("\n %33s ", "BEGIN dumping free_chain:");
    DpsChain chain(o, "free_chain", kSQLP_LRB.size);
    Bytes lrb;
    // The first word of a lock block is the address of the next. DpsChain decides whether the walk
    // goes on, so at must be updated from the block just read before next is called again.
    for (uint32_t at = block.u32(0x04); chain.next(out, at, lrb); at = lrb.u32(0)) fmtDps_SQLP_LRB(out, lrb);
    out.printf("\n %33s ", "END dumping free_chain");
  }
  printDpsLines(out, block, kAgentStyle, kAgentMiddle);
  out.printf("\n %33s ", "BEGIN dumping dpsAgentCB->agent_awb:");
  // The wait block is embedded, not pointed to: 0x0C + 0x5C = 0x68, where agentOrdinal follows.
  fmtDps_appWaitBlock(out, block.sub(0x0C, kAppWaitBlock.size));
  out.printf("\n %33s ", "END dumping dpsAgentCB->agent_awb");
  printDpsLines(out, block, kAgentStyle, kAgentTail);
  const uint32_t alr = block.u32(0x74);
  if (follow && alr != 0) {
    out.printf("\n %33s ", "BEGIN dumping pALRCB:");
    Bytes b;
    if (dpsReadWhole(out, o, alr, kSQLP_ALRCB.size, "pALRCB", b)) fmtDps_SQLP_ALRCB(out, b);
    out.printf("\n %33s ", "END dumping pALRCB");
  }
  printDpsLine(out, block, kAgentStyle, kAgentEnd);
  out.printf("%s", "\n");
}

// Prints the recovery phase, the log file the current LSN falls in and the LSN itself. A view
// shorter than the full block returns without output, which also protects the raw memcmp below.
void fmtDps_recoveryProgress(Bytes d, const DpsFormatOptions& o) {
  if (d.data() == nullptr || d.size() < kSQLP_DBCB.size) return;
  Out& con = console();
  const Bytes current = d.sub(dbcb::kNextLsnLow, 6);
  char name[16] = "            ";
  const uint32_t count = d.u32(dbcb::kLogFileCount);
  const uint32_t n = count < dbcb::kFcbCount ? count : dbcb::kFcbCount;
  // Searches from the newest slot back, so the first match is the latest file that begins before
  // the current LSN. A null or unreadable control block ends the search and leaves the name blank.
  for (uint32_t i = n; i-- > 0;) {
    const uint32_t fcb = d.u32(dbcb::kFcbs + 4 * i);
    if (fcb == 0) break;
    Bytes lecb;
    if (!dpsReadWhole(con, o, fcb, kSQLP_LECB.size, "FCBs", lecb)) break;
    // memcmp gives the first byte the most weight, the same order in which the LSN is printed.
    if (std::memcmp(current.data(), lecb.sub(0x42, 6).data(), 6) > 0) {
      // The remainder keeps the number to seven digits, so the name stays at 12 characters, the
      // width of its column and of the blank default.
      snfmt(name, sizeof name, "S%07u.LOG", lecb.u32(0x48) % 10000000u);
      break;
    }
  }
  con.printf("%s", "Phase   Log File    Current LSN\n");
  con.printf("%s", "----- ------------  ------------\n");
  const uint32_t flag1 = d.u32(dbcb::kFlag1);
  // The undo bit is tested first and wins when both are set; with neither, blanks keep the columns
  // in place.
  con.printf("%s", (flag1 & 0x2) ? "UNDO  " : (flag1 & 0x1) ? "REDO  " : "      ");
  con.printf("%s  %2.2X%2.2X%2.2X%2.2X%2.2X%2.2X\n", static_cast<const char*>(name), current.u8(0), current.u8(1),
             current.u8(2), current.u8(3), current.u8(4), current.u8(5));
}

}  // namespace qx5

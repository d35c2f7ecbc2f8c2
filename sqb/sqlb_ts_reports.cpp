// Table space reports in the label-and-value style of the buffer pool
// reports: labels padded to a colon column, headings underlined with '-'
// or framed with '*', 6-byte LSNs as twelve upper-case hex digits.
#include "sqb/sqlb_ts_reports.h"

#include <string>
#include <unordered_set>

#include "engn/sqt/bounds.h"
#include "platform/engine.h"
#include "sqb/sqlb_report_lines.h"

namespace qx5 {

// The reports' lines, in print order. (Written inside the builders'
// namespace, where their names come first.)
namespace report {
namespace {

// ---- quiescers, containers ------------------------------------------------

constexpr ReportLine kQuiescerLines[] = {
    u32(0, "QUIESCER INFORMATION: %u\n"),
    heading("------------------------\n"),
    text(8, "Authorization ID         : %s\n", 132),
    u32(140, "Quiesce State            : 0x%08x\n"),
    u16(144, "Quiesce Pool ID          : %hu\n"),
    u16(146, "Quiesce Object ID        : %hu\n"),
    u32(148, "Agent ID                 : %u\n\n"),
};

// The names complete their label lines, each with its own leading blank.
constexpr CodeName kContainerTypeNames[] = {
    {0, " PATH"}, {1, " DISK (PAGE TAG)"}, {2, " FILE (PAGE TAG)"}, {5, " DISK (EXTENT TAG)"}, {6, " FILE (EXTENT TAG)"},
};
// Codes 3 and 4 have no name here. The number format starts with a blank like the names do,
// because the label before it ends at its colon.
constexpr NameTable kContainerType{kContainerTypeNames, " %d"};

constexpr CodeName kPendingActionNames[] = {
    {0, " NONE"},   {1, " ADD"},  {2, " RESIZE"},           {3, " EXTEND"},
    {4, " REDUCE"}, {5, " DROP"}, {6, " BEGIN STRIPE SET"}, {7, " ADD TO STRIPE SET"},
};
constexpr NameTable kPendingAction{kPendingActionNames, " %u"};

// The last label has no line end: fmt_SQLB_PD_POOLCONT_CB adds the type's name and the newline
// after this table.
constexpr ReportLine kContainerHead[] = {
    u32(0, "CONTAINER DEFINITION: %u\n"),
    heading("------------------------\n"),
    heading("Container Type              :"),
};
// The texts are the engine's own ("Useable" included).
constexpr ReportLine kContainerPages[] = {
    u32(8, "Total Pages                 : %u\n"),
    u32(12, "Useable Pages               : %u\n"),
    u32(20, "OS Reserved Bytes           : %u\n"),
    u32(24, "Offset (bytes) to Page 0    : %u\n"),
    u32(28, "Offset (bytes) to Tag       : %u\n"),
    u32(32, "Extent Offset               : %u\n"),
    i32(36, "Pending Action              : %d\n"),
};
constexpr ReportLine kContainerRest[] = {
    u32(40, "Stripe Set                  : %u\n"),
    text(56, "Path Name                   : %s\n", 256),
    u32(312, "Real Name Length            : %u\n"),
    u32(316, "Absolute Name Length        : %u\n"),
    upperTrueFalse(320, "Created Container           : %s\n"),
    u16(322, "Pool ID                     : %hu\n"),
    u32(324, "Container Number            : %u\n"),
    u32(328, "No. Of Pools Sharing Cont.  : %u\n"),
    upperTrueFalse(332, "Container Accessible        : %s\n"),
    heading("\n"),
};

// ---- alter entry ----------------------------------------------------------

constexpr ReportLine kAlterHead[] = {
    heading("\n"),
    u32(0, "  Alter entry address       : 0x%08x\n\n"),
    u32(4, "    Modifications           : 0x%08x\n"),
};
constexpr ReportLine kAlterConvert[] = {heading("    Convert to LARGE        : Yes\n")};
constexpr ReportLine kAlterPrefetch[] = {i32(8, "    Prefetch size           : %d\n")};
constexpr ReportLine kAlterBufferPool[] = {i32(12, "    Bufferpool ID           : %d\n")};
// The copy of the pool control block lies from +56 on: its fields at their
// pool control block offsets plus 56.
constexpr ReportLine kAlterPoolCopy[] = {
    u32(48, "    Pool CB copy            : 0x%08x\n"),
    u32(192, "      Flags                 : 0x%08x\n"),
    u32(204, "      Flags2                : 0x%08x\n"),
    u32(208, "      TFlags                : 0x%08x\n"),
    u32(248, "      Pool state            : 0x%08x\n"),
    u32(1092, "      Total pages           : %u\n"),
    u32(1096, "      Useable pages         : %u\n"),
    u32(1100, "      Available pages       : %u\n"),
    u32(1104, "      Rev-available pages   : %u\n"),
    u32(1112, "      Free pages            : %u\n"),
    u32(1116, "      Delta pages           : %u\n"),
    u32(1120, "      Used pages            : %u\n"),
    u32(1148, "      Rebalance mode        : %u\n"),
    u32(1264, "      Maximum stripe set    : %u\n"),
    u32(1268, "      Max. containers in SS : %u\n"),
    i32(1272, "      Number of containers  : %d\n"),
    u32(1280, "      Container array       : 0x%08x\n"),
    i32(1300, "      Current map entries   : %d\n"),
    i32(1304, "      Current map size      : %d\n"),
    i32(1308, "      Current map entry sz. : %d\n"),
    i32(1312, "      Curr. size for rebal  : %d\n"),
    u32(1316, "      Current map           : 0x%08x\n"),
    i32(1320, "      New map entries       : %d\n"),
    i32(1324, "      New map size          : %d\n"),
    i32(1328, "      New map entry size    : %d\n"),
    u32(1332, "      New map               : 0x%08x\n"),
};
constexpr ReportLine kAlterTail[] = {
    heading("\n"),
    u32(40, "    Previous entry:           0x%08x\n"),
    u32(44, "    Next entry:               0x%08x\n"),
};

constexpr uint32_t kAlterPoolCopyPresent = 0x01;
constexpr uint32_t kAlterPrefetchChanged = 0x02;
constexpr uint32_t kAlterBufferPoolChanged = 0x04;
constexpr uint32_t kAlterConvertToLarge = 0x80;

// ---- pool control block ---------------------------------------------------

constexpr ReportLine kPoolCbLines[] = {
    heading("******************************\n"),
    heading("Pool Control Block Information\n"),
    heading("******************************\n\n"),
    u16(0, "Pool ID                     : %hu\n"),
    text(2, "Name                        : %s\n", 134),
    i32(140, "Runtime Buffer Pool ID      : %d\n"),
    i32(144, "On Disk Buffer Pool ID      : %d\n"),
    u32(136, "Flags                       : 0x%08x\n"),
    u32(148, "Flags 2                     : 0x%08x\n"),
    u32(152, "tFlags                      : 0x%08x\n"),
    u32(156, "Extent Size                 : %u\n"),
    i32(160, "Prefetch Size               : %d\n"),
    i32(164, "Page Size                   : %d\n"),
    u32(168, "Truncated Temp File Size    : %u\n"),
    u32(172, "Last Consecutive OT Page    : %u\n"),
    latch(1488, "System Temp In Use Latch    : %s\n"),
    u16(176, "Re-organization Pool ID     : %hu\n"),
    u16(178, "Re-organization Object ID   : %hu\n"),
    i32(188, "Version                     : %d\n"),
    u32(192, "Pool State                  : 0x%08x\n"),
    u16(198, "State Change Pool ID        : %hu\n"),
    u16(196, "State Change Object ID      : %hu\n"),
    i32(200, "Quiescers Count             : %d\n"),
    i32(1024, "Pool Backup Count           : %d\n"),
    i32(1028, "Pool Re-organization Count  : %d\n"),
    i32(1032, "Pool Load Count             : %d\n"),
    lsn6(1120, "Life LSN                    :"),
    lsn6(1126, "Load Pending LSN            :"),
    lsn6(1132, "Load Recovery LSN           :"),
    lsn6(1138, "Begin LSN                   :"),
    lsn6(1144, "End LSN                     :"),
    lsn6(1150, "Storage Definition LSN      :"),
    lsn6(1156, "Container LSN               :"),
    u32(1164, "File Refresh Counter        : %u\n"),
    lsn6(1168, "Update MRT LSN              :"),
    i32(1176, "Backup Count                : %d\n"),
    lsn6(1180, "Minimum Page LSN            :"),
    lsn6(1186, "Full Backup LSN             :"),
    lsn6(1192, "Last Backup LSN             :"),
    u32(1200, "Full Backup Time            : %u\n"),
    u32(1204, "Last Backup Time            : %u\n"),
    u32(1208, "Maximum Stripe Set          : %u\n"),
    u32(1212, "Max Cont. In Stripe Set     : %u\n"),
    i32(1216, "Number of Containers        : %d\n"),
    u32(1220, "Current Group               : %u\n"),
    u32(1228, "Container Memory Used       : %u\n"),
    u32(1232, "Container Check Sum         : 0x%08x\n"),
    u32(1236, "numContainersOnDBPath       : %u\n"),
    u32(1240, "numContainersOnSysPath      : %u\n"),
    i32(1244, "Current Map Entries         : %d\n"),
    i32(1248, "Current Map Size            : %d\n"),
    i32(1252, "Current Map Entry Size      : %d\n"),
    i32(1256, "Curr Map Size For Rebalance : %d\n"),
    i32(1264, "New Map Entries             : %d\n"),
    i32(1268, "New Map Size                : %d\n"),
    i32(1272, "New Map Entry Size          : %d\n"),
    spinLock(1504, "Trigger Latch               : %s\n"),
    u8(1280, "Trigger                     : 0x%08x\n"),
    i32(1284, "Pause Count                 : %d\n"),
    waitPost(1288, "Rebal to Agent Wait Post    : %s\n"),
    waitPost(1304, "Agent to Rebal Wait Post    : %s\n"),
    u32(1320, "Wait Post Flags             : 0x%08x\n"),
    u32(1324, "Backup End EID              : %u\n"),
    i32(1328, "Backup Record Found         : %d\n"),
    u32(1332, "Minimum Recovery Time       : %u\n"),
    i32(1336, "Sequence Number             : %d\n"),
    u32(1340, "Point In Time               : %u\n"),
    u32(1356, "Map Check Sum               : 0x%08x\n"),
    u32(1360, "Maximum SMS Size            : %u\n"),
    i32(1364, "Tablespace Parallelism      : %d\n"),
    u8(1368, "File System Caching Policy  : 0x%08x\n"),
    u32(1372, "Pending Error during Redo   : 0x%08x\n"),
    i64(1392, "Storage Group ID            : %I64d\n"),
    i32(1400, "Initial Size                : %d\n"),
    i32(1404, "Increase Size by value      : %d\n"),
    u8(1408, "Increase Size by percent    : %d\n"),
    i32(1412, "Maximum Size                : %d\n"),
    i32(1416, "Minimum maxSize             : %d\n"),
    trueFalse(1429, "Resize In Progress          : %s\n"),
    i32(1432, "Auto Resize Wait Post Count : %d\n"),
    waitPost(1436, "Auto Resize Wait Post       : %s\n"),
    latch(1508, "Pool Address Latch          : %s\n"),
    heading("\n******************************\n\n\n"),
};

// ---- small records --------------------------------------------------------

constexpr ReportLine kTokenBitmapHead[] = {
    heading("TOKEN BITMAP\n"),
    heading("------------\n"),
    spinLock(0, "Bitmap Latch                : %s\n"),
    u32(4, "Bitmap Index                : %u\n"),
    heading("Bitmap                      :\n"),
};
constexpr uint32_t kBitmapOffset = 8;
constexpr uint32_t kBitmapBytes = 8192;
constexpr uint32_t kBitmapBytesPerLine = 20;

// Offsets count from the start of this part, which lies at +1036 in the pool control block: the
// high water mark at +52 here is +1088 there.
constexpr ReportLine kAddressInfoLines[] = {
    heading("POOL ADDRESS INFORMATION\n"),
    heading("------------------------\n"),
    u32(0, "Total Pages                 : %u\n"),
    u32(4, "Useable Pages               : %u\n"),
    u32(8, "Available Pages             : %u\n"),
    u32(12, "Available Pages (Rev Rebal) : %u\n"),
    u32(16, "Available Pages (Saved)     : %u\n"),
    u32(20, "Free Pages                  : %u\n"),
    u32(24, "Delta Pages                 : %u\n"),
    u32(28, "Used Pages                  : %u\n"),
    u32(32, "Pages Marked Pending Delete : %u\n"),
    u32(36, "SMP Start Search            : %u\n"),
    u32(40, "SMP Deletion Pending Start  : %u\n"),
    u32(44, "Last SMP Page Used          : %u\n"),
    u32(48, "Last Initialized SMP Extent : %u\n"),
    u32(52, "High Water Mark             : %u\n\n"),
};

// Unlike the container names, these carry their own newline, so fmt_SQLB_REBAL_INFO adds none to
// end the name's line.
constexpr CodeName kRebalanceModeNames[] = {{0, " NONE\n"}, {1, " FWD\n"}, {2, " REV\n"}};
constexpr NameTable kRebalanceMode{kRebalanceModeNames, " %u\n"};
constexpr ReportLine kRebalHead[] = {
    heading("REBALANCER INFORMATION\n"),
    heading("----------------------\n"),
    heading("Rebalance Mode              :"),
};
constexpr ReportLine kRebalDetails[] = {
    u32(4, "Extents Remaining           : %u\n"),
    u32(8, "Extents Processed           : %u\n"),
    u32(12, "Last Extent Moved           : %u\n"),
    u32(16, "Priority                    : %u\n"),
    u32(20, "Start Time                  : %u\n"),
    u32(24, "Restart Time                : %u\n"),
};

constexpr ReportLine kLogAtBackupLines[] = {
    heading("LOG FILE AT BACKUP\n"),
    heading("------------------\n"),
    u32(0, "Backup Extent Number        : %u\n"),
    u32(4, "Backup Extent CID           : %u\n"),
    u32(8, "Backup Previous Extent CID  : %u\n\n"),
};

// printTableSpaceDetail builds this 8-byte record itself: the first word is the number of entries
// it walked, the second is copied from +1380 of the pool control block.
constexpr ReportLine kUncommittedAlterLines[] = {
    heading("UNCOMMITTED ALTER LIST\n"),
    heading("----------------------\n"),
    u32(0, "Number of alter entries     : %u\n"),
    u32(4, "Container operations entry  : 0x%08x\n"),
};

}  // namespace
}  // namespace report

namespace {

using namespace report;

// ---- extent maps ----------------------------------------------------------

// Where a map's numbers lie in the pool control block.
struct MapFields {
  // Byte offsets into the pool control block, not values. The word at array holds the engine
  // address of the first entry.
  uint32_t entries, mapSize, entrySize, array;
};
// The two maps are not laid out alike: the current one has the rebalance size at +1256 before its
// array, so the array offset cannot be derived from the entries offset by one rule.
constexpr MapFields kCurrentMap{1244, 1248, 1252, 1260};
constexpr MapFields kNewMap{1264, 1268, 1272, 1276};

// Words of an extent map entry.
constexpr uint32_t kMapEntryFixedBytes = 48;  // words 0 to 11, the container numbers follow

// entryBytes tells how much of the entry may be used for the container list; the fixed words up to
// +48 are read regardless, so the caller must supply at least 48 bytes.
void printMapRow(Out& out, const Bytes& e, int32_t r, uint32_t entryBytes) {
  const int32_t containers = e.i32(44);
  // The container numbers that lie inside the entry.
  const uint32_t room = entryBytes > kMapEntryFixedBytes ? (entryBytes - kMapEntryFixedBytes) / 4 : 0;
  // A count of zero or less lists nothing, and that test comes before the cast so that -1 does not
  // become 4294967295. With an entry of 60 bytes room is 3, so a count of 5 lists three numbers
  // and the note below follows.
  const uint32_t listed = containers <= 0 ? 0 : (static_cast<uint32_t>(containers) < room ? containers : room);
  std::string list;
  char num[16];
  for (uint32_t k = 0; k < listed; ++k) {
    if (k) list += ", ";
    snfmt(num, "%d", e.i32(kMapEntryFixedBytes + 4ull * k));
    list += num;
  }
  // The Range column is the row number r, not a field, and the columns do not follow the order of
  // the words: MaxExtent comes from +20 ahead of MaxPage from +16. Conts shows the stored count
  // even when the list in brackets is shorter.
  out.printf(" [%2d]   [%2d]  %3d  %9d  %7d  %8d  %6d  %3d  %d (%s)\n", e.i32(36), r, e.i32(40), e.i32(20), e.i32(16),
             e.i32(24), e.i32(28), e.i32(32), containers, std::string_view(list));
  if (containers > 0 && static_cast<uint32_t>(containers) > listed)
    writeChainStopped(out, nullptr, "container list", "it is longer than its map entry");
}

// ---- flag texts -----------------------------------------------------------

// Appends to a bounded buffer and counts the whole text, as snprintf does.
class TextBuilder {
 public:
  // The buffer is ended at once, so it holds an empty string before the first add. With size 0 it
  // is not touched and may be null.
  TextBuilder(char* buf, size_t size) : buf_(buf), size_(size) {
    if (size_) buf_[0] = '\0';
  }
  template <class... A>
  void add(FmtFor<A...> f, const A&... args) {
    // Once the text has outgrown the buffer, writing goes on at its last byte, where the one byte
    // of room takes just the terminator. With size 8, "x18" and then "-LdPend" leave "x18-LdP" in
    // the buffer and len_ at 10; the next add starts at 7.
    const size_t at = len_ < size_ ? len_ : (size_ ? size_ - 1 : 0);
    len_ += static_cast<size_t>(snfmt(size_ ? buf_ + at : nullptr, size_ ? size_ - at : 0, f, args...));
  }
  int length() const { return static_cast<int>(len_); }

 private:
  char* buf_;
  size_t size_;
  // Counts the characters the text would have without a limit, so it can exceed size_.
  size_t len_ = 0;
};

// The engine's own texts, in the engine's order.
constexpr FlagName kTableSpaceStateSuffixes[] = {
    {0x8, "-LdPend"},         {0x10, "-DelPend"},         {0x20, "-BkUpPend"},         {0x40, "-RfwdInProg"},
    {0x80, "-RfwdPend"},      {0x100, "-RecPend"},        {0x200, "-DisAblePend"},     {0x10000000, "-Rebal"},
    {0x1000, "-StorDefPend"}, {0x2000000, "-StorDefAllowed"}, {0x4000000, "-StorDefFinal"}, {0x8000000, "-StorDefChg"},
};

}  // namespace

// Takes the quiescer with a 4-byte index in front, as printIndexed builds it; an offset in the
// table is therefore 4 more than in the pool control block's own slot.
int32_t fmt_SQLB_PD_QUIESCERS(Out& out, Bytes data) {
  printReportLines(out, data, kQuiescerLines);
  return 0;
}

int32_t fmt_SQLB_PD_POOLCONT_CB(Out& out, Bytes data) {
  printReportLines(out, data, kContainerHead);
  writeCodeName(out, kContainerType, data.i32(4));
  out.put('\n');
  printReportLines(out, data, kContainerPages);
  // kContainerPages has just shown this same word as a number; its name follows on a line of its
  // own, so 4 gives the number and then " REDUCE".
  writeCodeName(out, kPendingAction, data.u32(36));
  out.put('\n');
  printReportLines(out, data, kContainerRest);
  return 0;
}

int32_t fmt_SQLB_PD_ALTER_TS_ENTRY(Out& out, Bytes data) {
  const uint32_t mods = data.u32(4);
  printReportLines(out, data, kAlterHead);
  // The bits are independent, and the lines follow the order of these tests rather than the bit
  // values: 0x82 gives the LARGE line and then the prefetch size.
  if (mods & kAlterConvertToLarge) printReportLines(out, data, kAlterConvert);
  if (mods & kAlterPrefetchChanged) printReportLines(out, data, kAlterPrefetch);
  if (mods & kAlterBufferPoolChanged) printReportLines(out, data, kAlterBufferPool);
  if (mods & kAlterPoolCopyPresent) printReportLines(out, data, kAlterPoolCopy);
  printReportLines(out, data, kAlterTail);
  return 0;
}

int32_t fmt_SQLB_POOL_CB(Out& out, Bytes data) {
  printReportLines(out, data, kPoolCbLines);
  return 0;
}

int32_t fmt_SQLB_FILE_TOKEN_BITMAP(Out& out, Bytes data) {
  printReportLines(out, data, kTokenBitmapHead);
  // " %02x" a byte, twenty bytes a line; the last line holds 12 and is
  // closed by the blank line.
  static const char kHex[] = "0123456789abcdef";
  // Room for a full line: 20 bytes at three characters each and the newline, 61 in all. There is
  // no terminator, since write gets the length.
  char line[kBitmapBytesPerLine * 3 + 1];
  size_t k = 0;
  for (uint32_t i = 0; i < kBitmapBytes; ++i) {
    const uint8_t b = data.u8(static_cast<uint64_t>(kBitmapOffset) + i);
    line[k++] = ' ';
    line[k++] = kHex[b >> 4];
    line[k++] = kHex[b & 0xF];
    // The first flush comes at i = 19. Resetting k is what keeps the next line inside the 61
    // characters.
    if ((i + 1) % kBitmapBytesPerLine == 0) {
      line[k++] = '\n';
      out.write(line, k);
      k = 0;
    }
  }
  out.write(line, k);
  out.write("\n\n");
  return 0;
}

int32_t fmt_SQLB_POOL_ADDRESS_INFO(Out& out, Bytes data) {
  printReportLines(out, data, kAddressInfoLines);
  return 0;
}

int32_t fmt_SQLB_REBAL_INFO(Out& out, Bytes data) {
  printReportLines(out, data, kRebalHead);
  const uint32_t mode = data.u32(0);
  writeCodeName(out, kRebalanceMode, mode);
  // With mode 0 the details are left out, but the closing blank line is written in either case.
  if (mode != 0) printReportLines(out, data, kRebalDetails);
  out.put('\n');
  return 0;
}

int32_t fmt_SQLP_LOG_AT_BKP(Out& out, Bytes data) {
  printReportLines(out, data, kLogAtBackupLines);
  return 0;
}

int32_t fmt_SQLB_PD_UNCOMMIT_ALTER_INFO(Out& out, Bytes data) {
  printReportLines(out, data, kUncommittedAlterLines);
  return 0;
}

// A whichMap of 0 picks the current map and any other value the new one. poolCb holds the counts
// and the array's address; the entries themselves need memory, and without it a map that has
// entries gets a note in their place.
int32_t printPoolMap(Out& out, Bytes poolCb, int32_t whichMap, const engine::EngineMemory* memory) {
  const MapFields& m = whichMap == 0 ? kCurrentMap : kNewMap;
  const int32_t entries = poolCb.i32(m.entries);
  const int32_t entrySize = poolCb.i32(m.entrySize);
  out.printf("  Map entry size: %d\n  Map entries:    %d\n  Map size:       %d\n\n", entrySize, entries,
             poolCb.i32(m.mapSize));
  out.write(" Set   Range  Off  MaxExtent  MaxPage  StartStr  EndStr  Adj  Conts\n"
            " ----  -----  ---  ---------  -------  --------  ------  ---  -----\n");
  if (entries > 0) {
    if (memory == nullptr) {
      // The entries lie in the engine's memory, not in the record.
      writeOutsideRecord(out, nullptr, "map entries");
    } else {
      const uint32_t first = poolCb.u32(m.array);
      // A negative size would become a huge stride once cast, so it is taken as 0.
      const uint32_t entryBytes = entrySize > 0 ? static_cast<uint32_t>(entrySize) : 0;
      for (int32_t r = 0; r < entries; ++r) {
        if (static_cast<uint32_t>(r) >= kTableSpaceWalkBound) {
          writeChainStopped(out, nullptr, "map entries", "more than 32768 entries");
          break;
        }
        // The product is formed in 64 bits and the sum cut back to a 32-bit engine address.
        const uint32_t at = static_cast<uint32_t>(first + static_cast<uint64_t>(r) * entryBytes);
        // At least the 48 fixed bytes are asked for, even when the stored entry size is smaller,
        // because printMapRow reads words up to +44 for every row.
        const Bytes e = memory->read(at, entryBytes > kMapEntryFixedBytes ? entryBytes : kMapEntryFixedBytes);
        if (e.size() < kMapEntryFixedBytes) {
          writeChainStopped(out, nullptr, "map entries", "an entry is not held in engine memory");
          break;
        }
        // The smaller of the held and the stored size limits the list. If 56 bytes of an 80-byte
        // entry are held, the row is still printed, with at most two container numbers.
        printMapRow(out, e, r, e.size() < entryBytes ? e.size() : entryBytes);
      }
    }
  }
  out.put('\n');
  return 0;
}

// Prints from the record alone: with null for the memory, a map that has entries gets the heading
// and a note.
int32_t fmt_SQLB_POOL_MAP_CB(Out& out, Bytes data, int32_t whichMap) {
  return printPoolMap(out, data, whichMap, nullptr);
}

int fmtFlags_tableSpaceType(char* buf, size_t size, uint32_t flags) {
  TextBuilder t(buf, size);
  // The low two bits hold the kind: 1 is SMS and 2 is DMS. With 0 or 3 the whole word is shown in
  // hex and no suffix is added, so 0x13 gives "?-x13"; 0x52 gives "DMS-SYSTMP-USRTMP".
  const uint32_t kind = flags & 0x3;
  if (kind != 1 && kind != 2) {
    t.add("?-x%X", flags);
    return t.length();
  }
  t.add("%s", kind == 2 ? "DMS" : "SMS");
  if (flags & 0x10) t.add("-SYSTMP");
  if (flags & 0x40) t.add("-USRTMP");
  if (flags & 0x20) t.add("-LONG");
  return t.length();
}

int fmtFlags_tableSpaceState(char* buf, size_t size, uint32_t flags) {
  TextBuilder t(buf, size);
  t.add("x%X", flags);
  // The low three bits are read as one code, not as three flags: 1, 2 and 4 have letters, while a
  // mix such as 3 gives "-Q?".
  const uint32_t quiesce = flags & 0x7;
  if (quiesce != 0) t.add("-Q%s", quiesce == 1 ? "S" : quiesce == 2 ? "U" : quiesce == 4 ? "X" : "?");
  // Suffixes follow the table's order, not the bit order: 0x10001000 gives
  // "x10001000-Rebal-StorDefPend". A bit without an entry still shows in the leading hex number.
  for (const FlagName& f : kTableSpaceStateSuffixes)
    if (flags & f.mask) t.add("%s", f.name);
  return t.length();
}

namespace {

// A part of the pool control block handed on with an index in front, as
// the records titled for it carry it.
void printIndexed(Out& out, int32_t (*fmt)(Out&, Bytes), uint32_t index, const Bytes& part, uint32_t partSize) {
  // partSize must not exceed kPoolContainerSize, which sizes this buffer. It starts zeroed, so
  // bytes that part does not hold are printed as zeros.
  uint8_t rec[4 + kPoolContainerSize] = {};
  // The index goes in low byte first: 258 is stored as 02 01 00 00.
  rec[0] = static_cast<uint8_t>(index);
  rec[1] = static_cast<uint8_t>(index >> 8);
  rec[2] = static_cast<uint8_t>(index >> 16);
  rec[3] = static_cast<uint8_t>(index >> 24);
  const uint32_t n = part.size() < partSize ? part.size() : partSize;
  for (uint32_t k = 0; k < n; ++k) rec[4 + k] = part.u8(k);
  // The record keeps its full length even if part was shorter. It views a local buffer, so fmt
  // must be done with it when it returns.
  fmt(out, Bytes(rec, 4 + partSize, part.addr()));
}

}  // namespace

// The order of the calls is the order of the report. An unreadable pool control block ends it at
// once, whereas trouble with the bitmap, a container or an alter entry cuts that section short
// with a note, and the rest goes on.
void printTableSpaceDetail(TableSpaceDetailContext& ctx, uint32_t poolCbAddress) {
  if (ctx.out == nullptr) return;
  Out& out = *ctx.out;
  if (ctx.memory == nullptr) {
    writeChainStopped(out, nullptr, "pool control block", "no engine memory to read it from");
    return;
  }
  const engine::EngineMemory& mem = *ctx.memory;
  const Bytes pool = mem.read(poolCbAddress, kSQLB_POOL_CB.size);
  // The steps below read the block at fixed offsets, so a partly held one is not used.
  if (pool.size() < kSQLB_POOL_CB.size) {
    writeChainStopped(out, nullptr, "pool control block", "it is not held whole in engine memory");
    return;
  }
  fmt_SQLB_POOL_CB(out, pool);

  const uint32_t flags = pool.u32(136);
  const uint32_t bitmap = pool.ptr(180);
  // 0x51 joins the bits 0x01, 0x10 and 0x40, which fmtFlags_tableSpaceType names SMS, SYSTMP and
  // USRTMP; one of them is enough. With a zero address there is no bitmap to read.
  if ((flags & 0x51) != 0 && bitmap != 0) {
    const Bytes b = mem.read(bitmap, kSQLB_FILE_TOKEN_BITMAP.size);
    if (b.size() == kSQLB_FILE_TOKEN_BITMAP.size)
      fmt_SQLB_FILE_TOKEN_BITMAP(out, b);
    else
      writeChainStopped(out, nullptr, "token bitmap", "it is not held whole in engine memory");
  }
  if (ctx.option) {
    // Five slots are printed, from +204 on, whatever the count at +200 says.
    for (uint32_t q = 0; q < 5; ++q)
      printIndexed(out, fmt_SQLB_PD_QUIESCERS, q, pool.sub(204 + q * kPoolQuiescerSize, kPoolQuiescerSize),
                   kPoolQuiescerSize);
  }
  // Bit 0x02 marks DMS. The address and rebalancer parts and both maps are shown for such table
  // spaces alone.
  const bool dms = (flags & 0x2) != 0;
  if (dms) {
    fmt_SQLB_POOL_ADDRESS_INFO(out, pool.sub(1036, kSQLB_POOL_ADDRESS_INFO.size));
    fmt_SQLB_REBAL_INFO(out, pool.sub(1092, kSQLB_REBAL_INFO.size));
  }
  const int32_t containers = pool.i32(1216);
  const uint32_t array = pool.ptr(1224);
  for (int32_t c = 0; c < containers; ++c) {
    if (static_cast<uint32_t>(c) >= kTableSpaceWalkBound) {
      writeChainStopped(out, nullptr, "containers", "more than 32768 containers");
      break;
    }
    const Bytes cb = mem.read(static_cast<uint32_t>(array + static_cast<uint64_t>(c) * kPoolContainerSize),
                              kPoolContainerSize);
    if (cb.size() < kPoolContainerSize) {
      writeChainStopped(out, nullptr, "containers", "a container is not held whole in engine memory");
      break;
    }
    printIndexed(out, fmt_SQLB_PD_POOLCONT_CB, static_cast<uint32_t>(c), cb, kPoolContainerSize);
  }
  // An array address of 0 means that the map is absent; without this test printPoolMap would still
  // write a heading for it.
  if (dms && pool.ptr(kCurrentMap.array) != 0) printPoolMap(out, pool, 0, ctx.memory);
  if (dms && pool.ptr(kNewMap.array) != 0) printPoolMap(out, pool, 1, ctx.memory);
  fmt_SQLP_LOG_AT_BKP(out, pool.sub(1344, kSQLP_LOG_AT_BKP.size));

  // The uncommitted alter chain: its length first, then each entry.
  std::unordered_set<uint32_t> seen;
  // Counts the entries that were read whole, since ++length runs only after a full pass of the
  // loop: a chain A, B, A ends with 2 and the repeat noted in stop.
  uint32_t length = 0;
  const char* stop = nullptr;
  for (uint32_t at = pool.ptr(1376); at != 0; ++length) {
    if (length >= kTableSpaceWalkBound) {
      stop = "more than 32768 entries";
      break;
    }
    // insert reports false for an address seen before, which catches a chain that loops back
    // before the walk bound has to.
    if (!seen.insert(at).second) {
      stop = "it comes back to an entry already shown";
      break;
    }
    const Bytes e = mem.read(at, kSQLB_PD_ALTER_TS_ENTRY.size);
    if (e.size() < kSQLB_PD_ALTER_TS_ENTRY.size) {
      stop = "an entry is not held whole in engine memory";
      break;
    }
    at = e.ptr(44);
  }
  // The count has to be printed ahead of the entries, so the chain is walked twice: once above to
  // measure it and once below to print. This record joins the measured length, low byte first,
  // with the word at +1380.
  uint8_t list[8] = {};
  for (int k = 0; k < 4; ++k) {
    list[k] = static_cast<uint8_t>(length >> (8 * k));
    list[4 + k] = pool.u8(1380 + static_cast<uint64_t>(k));
  }
  fmt_SQLB_PD_UNCOMMIT_ALTER_INFO(out, Bytes(list, 8));
  uint32_t at = pool.ptr(1376);
  // No checks are repeated here: the first walk has found these entries held whole and without a
  // repeat, so this one relies on memory giving the same bytes again.
  for (uint32_t k = 0; k < length; ++k) {
    const Bytes e = mem.read(at, kSQLB_PD_ALTER_TS_ENTRY.size);
    fmt_SQLB_PD_ALTER_TS_ENTRY(out, e);
    at = e.ptr(44);
  }
  if (stop) writeChainStopped(out, nullptr, "alter entries", stop);
}

}  // namespace qx5

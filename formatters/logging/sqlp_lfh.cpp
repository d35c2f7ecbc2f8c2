/*
 * Turns the raw bytes of three kinds of log header record into labelled text lines. Constant
 * tables pair an offset with a label and a way to read the value, and a table's row order is the
 * order of the output. Where one row stands for an array or a mixed value, it names a custom
 * writer, which is handed the row and takes its offset and, where needed, the position of a count
 * or flag word from it. The two large records print as head, optional log ID sums and tail, while
 * headerCheckSum recomputes the value shown beside a stored checksum. No state is kept between
 * calls.
 */
#include "sqlp_lfh.h"

#include "dps_style.h"

namespace qx5 {

namespace {

// Labels are set in 35 columns. logIdSums, hostName and dualLogEntries repeat that width as a
// literal %35s, so a change here must be made there too or their rows no longer line up with the
// rest.
constexpr DpsStyle kHeaderStyle{35, DpsLead::None};

// "\n%35s %u, starting from extent %d" for each of the three past sizes.
void pastLogFileSizes(Out& out, const Bytes& d, DpsStyle s, const DpsLine& l) {
  // Three 8-byte pairs, size first and then extent. From 0x060 they lie at 0x060, 0x068 and 0x070
  // and end at 0x078, where the log file path begins. The extent is read as signed, so a word of
  // all one bits prints as -1 and not as 4294967295.
  for (uint32_t i = 0; i < 3; ++i) {
    writeDpsLabel(out, s, l.label);
    out.printf(" %u, starting from extent %d", d.u32(l.off + 8 * i), d.i32(l.off + 8 * i + 4));
  }
}

// "%u, %u, " and the 6 bytes after the two words as 12 hex digits.
void backupEndMarker(Out& out, const Bytes& d, DpsStyle s, const DpsLine& l) {
  // Six bytes give 12 hex digits, plus one place for the NUL. For the marker at 0x1C8 the two
  // words are at 0x1C8 and 0x1CC and the six bytes run from 0x1D0 to 0x1D5.
  char lsn[13];
  dpsHexUpper(d.sub(l.off + 8, 6), 6, lsn, sizeof lsn);
  writeDpsLabel(out, s, l.label);
  out.printf(" %u, %u, %s", d.u32(l.off), d.u32(l.off + 4), static_cast<const char*>(lsn));
}

// One line per log file, as many as the count at aux says, at most 258.
void fileNumbers(Out& out, const Bytes& d, DpsStyle s, const DpsLine& l) {
  // The array has room for 258 words: from 0x260 they end at 0x668, where other fields follow. The
  // cap keeps a damaged count from printing those fields as file numbers.
  constexpr uint32_t kMaxFiles = 258;
  // The two header layouts store the count differently, so the row carries its width. SQLP_LFH has
  // a 32-bit count at 0x25C; the PV6V7 layout has a 16-bit count at 0x25E, with a lock list
  // percentage in the two bytes before it. A 32-bit read there would mix in a neighbouring field.
  // A count of 3 prints [000] to [002], and a count of 0 prints nothing, not even the label.
  const uint32_t files = l.read == Read::U16 ? d.u16(l.aux) : d.u32(l.aux);
  const uint32_t n = files < kMaxFiles ? files : kMaxFiles;
  for (uint32_t i = 0; i < n; ++i) {
    writeDpsLabel(out, s, l.label);
    out.printf(" [%3.3u] = %u", i, d.u32(l.off + 4 * i));
  }
}

// A thousand 8-byte pairs, extent ID and then extent number, with the array index shown as the
// node. They take 8000 bytes, so from 0x6C4 they end exactly at 0x2604, where the truncation array
// starts. Row count and pair size therefore can't change on their own.
void logIdSums(Out& out, const Bytes& d, DpsStyle s, const DpsLine& l) {
  writeDpsTextLine(out, s, l.label, "Node     Ext_id     Ext_num");
  for (uint32_t i = 0; i < 1000; ++i)
    out.printf("\n%35s  %3d   %9u %7u", " ", static_cast<int32_t>(i), d.u32(l.off + 8 * i), d.u32(l.off + 8 * i + 4));
}

// Thirty entries of 20 bytes: three words, then a 6-byte LSN at +12; the last two bytes are not
// shown. From 0x2604 they end at 0x285C, the byte with the array index. The columns are set at a
// width of 31 and not at the style's 35, which is why the style argument has no name.
void truncationArray(Out& out, const Bytes& d, DpsStyle, const DpsLine& l) {
  out.printf("\n%31s %s", l.label, "Ext_num    Ext_CID    Prev_CID   Trunc_LSN");
  for (uint32_t i = 0; i < 30; ++i) {
    const Bytes e = d.sub(l.off + 20 * i, 20);
    char lsn[13];
    dpsHexUpper(e.sub(12, 6), 6, lsn, sizeof lsn);
    out.printf("\n%31s %10u %10u %10u %s", " ", e.u32(0), e.u32(4), e.u32(8), static_cast<const char*>(lsn));
  }
}

// Only with split mirror flags: the name up to its NUL, the line (its
// newline counted) cut at 128 characters.
void hostName(Out& out, const Bytes& d, DpsStyle, const DpsLine& l) {
  // The flags word at aux decides whether the line appears at all. With no flag set even the label
  // is left out, so a reader of the output can't expect this line in every dump.
  if (d.u32(l.aux) == 0) return;
  char line[128 + 1];
  // The newline, the 35-column label and the blank use 37 of the 128 characters, which leaves 91
  // for the name although the field holds up to 128. The length is capped before the write because
  // a formatted length above 128 would otherwise read beyond the text in the buffer.
  const int n = snfmt(line, sizeof line, "\n%35s %s", l.label, d.text(l.off, 128));
  out.write(line, n < 128 ? static_cast<size_t>(n) : 128);
}

// Prints the stored word and the recomputed one side by side and draws no conclusion: a damaged
// header shows as two different numbers. The row's offset serves twice, as the place of the stored
// value and as the end of the range to sum.
void checkSum(Out& out, const Bytes& d, DpsStyle s, const DpsLine& l) {
  writeDpsLabel(out, s, l.label);
  out.printf(" %8.8X expectedCheckSum %8.8X", d.u32(l.off), headerCheckSum(d, l.off));
}

// Five entries of 12 bytes: path, start and end. From 0x008 they end at 0x044, before the flag at
// 0x046. The path word is printed in hex, start and end in decimal.
void dualLogEntries(Out& out, const Bytes& d, DpsStyle s, const DpsLine& l) {
  writeDpsTextLine(out, s, l.label, "Path      Start      End");
  for (uint32_t i = 0; i < 5; ++i)
    out.printf("\n%35s %x %10u %10u", " ", d.u32(l.off + 12 * i), d.u32(l.off + 12 * i + 4), d.u32(l.off + 12 * i + 8));
}

// The same 12-byte entry shape as in dualLogEntries, but with a line for each value and all three
// in hex. The table row passes a null label, so the labels must come from here and l.label must
// not be used.
void dualEntries(Out& out, const Bytes& d, DpsStyle s, const DpsLine& l) {
  for (uint32_t i = 0; i < 5; ++i) {
    writeDpsLabel(out, s, "index =");
    out.printf(" %3d", static_cast<int32_t>(i));
    const uint32_t at = l.off + 12 * i;
    printDpsLine(out, d, s, dps::hex8(at, "path ="));
    printDpsLine(out, d, s, dps::hex8(at + 4, "start ="));
    printDpsLine(out, d, s, dps::hex8(at + 8, "end ="));
  }
}

// Rows follow the wanted output and not the offsets: 0x28EC and 0x28F0 print between 0x078 and
// 0x17C. Sorting the table would reorder the dump. The 64-bit value at 0x2860 appears here and
// again in kLfhTail under another label.
constexpr DpsLine kLfhHead[] = {
    dps::udec(0x000, "Consistency Counter One =", Read::U16),
    dps::udec(0x002, "Log Format Version =", Read::U16),
    dps::udec(0x004, "Database Log ID ="),
    dps::udec(0x008, "Number of Primary Log Files ="),
    dps::udec(0x00C, "Number of Secondary Log Files ="),
    dps::udec(0x010, "Log File Size ="),
    dps::udec(0x014, "Transaction Table Size ="),
    dps::lsn8(0x018, "baselsn ="),
    dps::lsn8(0x020, "lowtranlsn ="),
    dps::lsn8(0x028, "minbufflsn ="),
    dps::lsn8(0x030, "headlsn ="),
    dps::udec(0x038, "hdrSNextExtToRename ="),
    dps::udec(0x03C, "Head Extent ID ="),
    dps::time(0x040, "Last Commit Timestamp ="),
    dps::udec(0x044, "Last Extent ID ="),
    dps::lsn6(0x048, "Base TID ="),
    dps::udec(0x050, "Database seed ="),
    dps::udec(0x054, "Log Chain Wrap Indicator ="),
    dps::udec(0x058, "rawLogDevSize ="),
    dps::udec(0x05C, "rawLogHeadExtNum ="),
    dps::custom(0x060, "Past Log File Size =", pastLogFileSizes),
    dps::text(0x078, "Log File Path =", 260, "Default"),
    dps::hex8(0x28EC, "Dual Log Flags ="),
    dps::text(0x28F0, "Mirror Log File Path =", 260),
    dps::udec(0x17C, "Last CId ="),
    dps::udec64(0x2860, "Soft checkpoint maximum ="),
    dps::hex8(0x184, "Log File Flag1 ="),
    dps::hex8(0x188, "Log File Flag2 ="),
    dps::hex8(0x18C, "Log File Flag3 ="),
    dps::triple(0x190, "lfhLogAtBkp ="),
    dps::extNum(0x19C, "FirstArchNum ="),
    dps::extNum(0x1A0, "FirstArchNum2 ="),
    dps::extNum(0x1A4, "RenameArchNum ="),
    dps::udec(0x1B8, "On-line Backup End Timestamp ="),
    dps::udec(0x1BC, "Recoverable Start Time ="),
    dps::udec(0x1C0, "Rollforward stoptime in effect ="),
    dps::udec(0x1C4, "Backup End Timestamp ="),
    dps::custom(0x1C8, "Backup End Marker =", backupEndMarker),
    dps::udec(0x1D8, "lastHistIDAtRfwdInit ="),
    dps::udec(0x1DC, "tspRfwExtNum ="),
    dps::extNum(0x1E0, "Next Archive Extent ID ="),
    dps::extNum(0x1E4, "First Del Extent ID ="),
    dps::extNum(0x1E8, "Last Del Extent ID ="),
    dps::extNum(0x1EC, "Recovery Head Extent ="),
    dps::udec(0x1F0, "Forward Rec Trunc EID ="),
    dps::lsn6(0x1FA, "Forward Rec Last Read LSN ="),
    dps::lsn6(0x200, "TableSpace Low Tran LSN ="),
    dps::lsn6(0x206, "TableSpace Min Buff LSN ="),
    dps::lsn6(0x20C, "TableSpace Restart LSN ="),
    dps::lsn6(0x212, "TableSpace Last Read LSN ="),
    dps::udec(0x218, "Initial Extent Number ="),
    dps::lsn6(0x222, "Initial Extent LSN ="),
    // Undefined as the Recovery Head Extent word is: the engine tests that word.
    dps::extNumTestedAt(0x228, "Rollforward Initial Extent Num =", 0x1EC),
    dps::udec(0x22C, "tspLastCommit ="),
    dps::lsn8(0x230, "nextLsn ="),
    dps::lsn8(0x240, "redoEndLsn ="),
    dps::udec(0x25C, "Log File Count ="),
    dps::custom(0x260, "File Number  ", fileNumbers, 0x25C),
    dps::time(0x1B0, "Virtual Timestamp (Seconds) ="),
    dps::udec(0x1B4, "Virtual Timestamp (Nanoseconds) ="),
    dps::udec(0x66C, "Recovery Stage ="),
    dps::udec(0x670, "Max Time Difference ="),
    dps::pair(0x674, "Current Log Infor ="),
    dps::pair(0x67C, "Successfully registered Sync Info ="),
    dps::udec(0x684, "New file created indicator =", Read::U16),
    dps::pair(0x688, "Attempted Reg Sync Infor ="),
    dps::udec(0x690, "Time of last qx5chtsy run ="),
};
// Kept out of the head and tail tables so that the callers can skip these thousand lines. Both
// header layouts have the array at the same offset and share this row.
constexpr DpsLine kLogIdSums = dps::custom(0x6C4, "LogIDSum array :", logIdSums);
// The checksum row reads the last word of the 0x3000-byte record, so its sum covers everything
// before it, both consistency counters included. The hostName row depends on the splitMirrorFlags
// word at 0x2868 that is printed just above it.
constexpr DpsLine kLfhTail[] = {
    dps::custom(0x2604, "Log truncation array :", truncationArray),
    dps::udec(0x285C, "Truncation array index =", Read::U8),
    dps::withLead(dps::udec64(0x2860, "softMaxLfh ="), DpsLead::Blank),
    dps::hex8(0x2868, "splitMirrorFlags ="),
    dps::custom(0x286C, "hostName =", hostName, 0x2868),
    dps::lsn8(0x29F8, "hdrTakeoverLsn ="),
    dps::hex8(0x2A00, "hdrPrimaryLastState ="),
    dps::hex8(0x2A04, "hdrPrimaryLastMode ="),
    dps::hex8(0x29F4, "hdrReintegrateFlags ="),
    dps::lsn6(0x2BF8, "LastRecLsn value in LFH ="),
    dps::lsn6(0x2BFE, "firstReusedLSN ="),
    dps::udec(0x2C04, "timeOfLSNReuse ="),
    dps::udec(0x2C08, "logChainId ="),
    dps::udec(0x2C0C, "rfwdHeadChainId ="),
    dps::udec(0x2C10, "recoveryPointID ="),
    dps::lsn8(0x2C18, "redoHighestLSN ="),
    dps::time(0x2C14, "redoHighestTime ="),
    dps::udec(0x2C20, "shrLogChainId ="),
    dps::lsn8(0x2FE0, "lastDbLifeLsn ="),
    dps::udec(0x2FE8, "lastDbLifeTime ="),
    dps::udec(0x2FEC, "Last time DB marked inconsistent ="),
    dps::udec(0x2FF0, "Last Reset Log Time ="),
    dps::lsn6(0x2FF4, "Reset Log LSN ="),
    dps::udec(0x2FFA, "Consistency Counter Two =", Read::U16),
    dps::custom(0x2FFC, "lfhCheckSum =", checkSum),
};

// The record is 0x1000 bytes long and its last word, at 0xFFC, is the checksum. The row uses the
// same writer as the large header, since the range to sum follows from the offset.
constexpr DpsLine kMfh[] = {
    dps::udec(0x000, "Consistency Counter One =", Read::U16),
    dps::udec(0x002, "Log Format Version =", Read::U16),
    dps::hex4(0x046, "mFlag1 ="),
    dps::extNum(0x048, "Last Write Extent Number ="),
    dps::udec(0x004, "Dual Head ="),
    dps::custom(0x008, "Dual Log Entry :", dualLogEntries),
    dps::custom(0xFFC, "mfhCheckSum =", checkSum),
};

// Close to kLfhHead but not interchangeable with it. Here the first LSNs are packed six bytes
// apart (0x018, 0x01E, 0x024), where the other table has them eight apart, and the word at 0x25C
// is split into a percentage and a file count. A row copied between the tables needs its offset
// and width checked.
constexpr DpsLine kPv6v7Head[] = {
    dps::udec(0x000, "Consistency Counter One =", Read::U16),
    dps::udec(0x002, "Log Format Version =", Read::U16),
    dps::udec(0x004, "Database Log ID ="),
    dps::udec(0x008, "Number of Primary Log Files ="),
    dps::udec(0x00C, "Number of Secondary Log Files ="),
    dps::udec(0x010, "Log File Size ="),
    dps::udec(0x014, "Transaction Table Size ="),
    dps::lsnGrouped(0x018, "Base LSN ="),
    dps::lsnGrouped(0x01E, "Next LSN ="),
    dps::lsnGrouped(0x024, "Low Tran LSN ="),
    dps::lsnGrouped(0x02A, "Min Buff LSN ="),
    dps::lsnGrouped(0x030, "Head LSN ="),
    dps::lsnGrouped(0x036, "Tail LSN ="),
    dps::udec(0x03C, "Head Extent ID ="),
    dps::time(0x040, "Last Commit Timestamp ="),
    dps::time(0x044, "LastEID ="),
    dps::lsn6(0x048, "Base TID ="),
    dps::udec(0x050, "Database seed ="),
    dps::udec(0x054, "Log Chain Wrap Indicator ="),
    dps::udec(0x058, "rawLogDevSize ="),
    dps::udec(0x05C, "rawLogHeadExtNum ="),
    dps::custom(0x060, "Past Log File Size =", pastLogFileSizes),
    dps::text(0x078, "Log File Path =", 260, "Default"),
    dps::time(0x17C, "LastCId ="),
    dps::udec64(0x2860, "softMaxLfh ="),
    dps::hex8(0x184, "Log File Flag1 ="),
    dps::hex8(0x188, "Log File Flag2 ="),
    dps::triple(0x190, "lfhLogAtBkp ="),
    dps::extNum(0x19C, "First Archive Extent ID ="),
    dps::extNum(0x1A0, "Last Archive Extent ID ="),
    dps::udec(0x1B8, "On-line Backup End Timestamp ="),
    dps::udec(0x1BC, "Recoverable Start Time ="),
    dps::udec(0x1C0, "Rollforward stoptime in effect ="),
    dps::udec(0x1C4, "Backup End Timestamp ="),
    dps::custom(0x1C8, "Backup End Marker =", backupEndMarker),
    dps::udec(0x1DC, "tspRfwExtNum ="),
    dps::extNum(0x1E0, "Next Archive Extent ID ="),
    dps::extNum(0x1E4, "First Del Extent ID ="),
    dps::extNum(0x1E8, "Last Del Extent ID ="),
    dps::extNum(0x1EC, "Recovery Head Extent ="),
    dps::udec(0x1F0, "Forward Rec Trunc EID ="),
    dps::lsnGrouped(0x1F4, "Forward Rec Trunc LSN ="),
    dps::lsnGrouped(0x1FA, "Forward Rec Last Read LSN ="),
    dps::lsnGrouped(0x200, "TableSpace Low Tran LSN ="),
    dps::lsnGrouped(0x206, "TableSpace Min Buff LSN ="),
    dps::lsnGrouped(0x20C, "TableSpace Restart LSN ="),
    dps::lsnGrouped(0x212, "TableSpace Last Read LSN ="),
    dps::udec(0x218, "Initial Extent Number ="),
    dps::lsnGrouped(0x21C, "Initial LSN ="),
    dps::lsnGrouped(0x222, "Initial Extent LSN ="),
    dps::extNumTestedAt(0x228, "Rollforward Initial Extent Num =", 0x1EC),
    dps::udec(0x22C, "tspLastCommit ="),
    dps::udec(0x25C, "Maximum Percent of Lock List =", Read::U16),
    dps::udec(0x25E, "Log File Count =", Read::U16),
    dps::custom(0x260, "File Number  ", fileNumbers, 0x25E, Read::U16),
    dps::udec(0x668, "Virtual Timestamp ="),
    dps::udec(0x66C, "Recovery Stage ="),
    dps::udec(0x670, "Max Time Difference ="),
    dps::pair(0x674, "Current Log Infor ="),
    dps::pair(0x67C, "Previous Log Info ="),
    dps::udec(0x684, "New file created indicator =", Read::U16),
    dps::pair(0x688, "Maybe Log Infor ="),
    dps::udec(0x690, "Time of last qx5chtsy run ="),
};
// There is no checksum row in this layout: the reset LSN starts at 0x2FF8 and the second counter
// takes the final two bytes at 0x2FFE, so 0x2FFC is not a word of its own.
constexpr DpsLine kPv6v7Tail[] = {
    dps::custom(0x2604, "Log truncation array :", truncationArray),
    dps::udec(0x285C, "Truncation array index =", Read::U8),
    dps::udec64(0x2860, "Soft checkpoint maximum ="),
    dps::hex8(0x2868, "splitMirrorFlags ="),
    dps::custom(0x286C, "hostName =", hostName, 0x2868),
    dps::hex8(0x28EC, "dualFlags ="),
    dps::hex8(0x28F0, "dualHead ="),
    dps::hex8(0x28F4, "dualTail ="),
    dps::custom(0x28F8, nullptr, dualEntries),
    dps::lsnGrouped(0x2BFC, "LastRecLsn value in LFH ="),
    dps::udec(0x2FEC, "Time of last describe DB ="),
    dps::udec(0x2FF0, "Last time DB marked inconsistent ="),
    dps::udec(0x2FF4, "Last Reset Log Time ="),
    dps::lsnGrouped(0x2FF8, "Reset Log LSN ="),
    dps::udec(0x2FFE, "Consistency Counter Two =", Read::U16),
};

}  // namespace

// Only whole words that end at or before the given offset count: 0xFFC covers 1023 words, 0x2FFC
// covers 3071, and 0 gives 0. Being an exclusive-or, the result doesn't depend on word order, and
// two equal words cancel out. The length is not tested here; the formatters in this namespace call
// dpsHolds before they get this far.
uint32_t headerCheckSum(const Bytes& data, uint32_t at) {
  uint32_t sum = 0;
  for (uint32_t off = 0; off + 4 <= at; off += 4) sum ^= data.u32(off);
  return sum;
}

// The size test comes first because the tables use fixed offsets up to the end of the record. When
// it fails, none of the rows are printed.
void fmtDps_SQLP_LFH(Out& out, Bytes data, int32_t flag) {
  if (!dpsHolds(out, data, kSQLP_LFH)) return;
  printDpsLines(out, data, kHeaderStyle, kLfhHead);
  if (flag != 0) printDpsLine(out, data, kHeaderStyle, kLogIdSums);
  printDpsLines(out, data, kHeaderStyle, kLfhTail);
}

void fmtDps_SQLP_MFH(Out& out, Bytes data) {
  if (!dpsHolds(out, data, kSQLP_MFH)) return;
  printDpsLines(out, data, kHeaderStyle, kMfh);
}

// Same sequence as fmtDps_SQLP_LFH with the tables of the other layout. Both records are 0x3000
// bytes, so the size test can't tell them apart and the caller must pick the right formatter.
void fmtDps_SQLP_PV6V7_LFH(Out& out, Bytes data, int32_t flag) {
  if (!dpsHolds(out, data, kSQLP_PV6V7_LFH)) return;
  printDpsLines(out, data, kHeaderStyle, kPv6v7Head);
  if (flag != 0) printDpsLine(out, data, kHeaderStyle, kLogIdSums);
  printDpsLines(out, data, kHeaderStyle, kPv6v7Tail);
}

}  // namespace qx5

// Log file headers and the mirror header: every line in print order, the
// counted and conditional lines, undefined extents and the checksum.
#include <gtest/gtest.h>

#include <string>

#include "console_capture.h"
#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "formatters/logging/logging.h"
#include "logging_expected.h"
#include "route_checks.h"

namespace {

using qx5test::cfmt;

// These three helpers share the 35-wide label column of the header lines and start each line with
// its newline, so concatenated calls also check that lines are adjacent.
std::string L(const char* label, const std::string& v) { return cfmt("\n%35s %s", label, v.c_str()); }
// The wide parameter serves 16-, 32- and 64-bit fields alike, because an unsigned value prints the
// same digits whatever its width.
std::string U(const char* label, unsigned long long v) { return cfmt("\n%35s %llu", label, v); }
std::string H8(const char* label, unsigned v) { return cfmt("\n%35s %8.8X", label, v); }
// Number, two blanks, then the converted time. It is written out rather than computed, so the
// conversion itself is checked as well.
const char* kTime = "1765000000  2025-12-06-05.46.40 GMT";

// Only the last byte differs between fields. It is usually the low byte of the field's offset, so
// a wrong read shows where it came from. Where that would repeat an earlier value another is used,
// such as 0x31 at 0x230, since 0x30 belongs to 0x030.
void lsn8(qx5test::Data& d, uint32_t at, uint8_t last) { d.bytes(at, {0, 0, 0, 0, 0x12, 0x34, 0x56, last}); }
void lsn6(qx5test::Data& d, uint32_t at, uint8_t last) { d.bytes(at, {0, 0, 0xAB, 0xCD, 0xEF, last}); }
// The digits are split in the middle of a byte: 0x18 gives "0000000012345" plus "618", that is
// 0000000012345618, the full 16 digits of eight bytes.
std::string lsn8Text(uint8_t last) { return cfmt("0000000012345%s", cfmt("6%02X", last).c_str()); }
std::string lsn6Text(uint8_t last) { return cfmt("0000ABCDEF%02X", last); }

// Many fields hold their own offset or a number close to it, so a mismatch in the long comparison
// points to the field that was read. expectedLfh() repeats these values by hand, so the two must
// be changed together.
qx5test::Data lfh() {
  qx5test::Data d(0x3000);
  d.u16(0x000, 11).u16(0x002, 12).u32(0x004, 13).u32(0x008, 14).u32(0x00C, 15).u32(0x010, 16).u32(0x014, 17);
  lsn8(d, 0x018, 0x18);
  lsn8(d, 0x020, 0x20);
  lsn8(d, 0x028, 0x28);
  lsn8(d, 0x030, 0x30);
  d.u32(0x038, 38).u32(0x03C, 39).u32(0x040, 1765000000).u32(0x044, 44);
  lsn6(d, 0x048, 0x48);
  d.u32(0x050, 50).u32(0x054, 54).u32(0x058, 58).u32(0x05C, 59);
  // Three pairs of size and starting extent. The extent is signed, and -1 must print as such, not
  // as 4294967295.
  d.u32(0x060, 1000).i32(0x064, -1).u32(0x068, 2000).i32(0x06C, 7).u32(0x070, 3000).i32(0x074, 8);
  d.text(0x078, "/qx5/QX5INST1/NODE0000/QX5DB1/LOGS/");
  d.u32(0x28EC, 0x28EC);
  // The 64-bit value at 0x2860 is expected twice, as the soft checkpoint maximum and again as
  // softMaxLfh. It needs more than 32 bits, so a short read would show in both.
  d.u32(0x17C, 0x17C).u64(0x2860, 9000000000ull).u32(0x184, 0x184).u32(0x188, 0x188).u32(0x18C, 0x18C);
  // All ones at 0x1A0 marks an undefined extent and must print as a name, while the ordinary
  // values on either side print as numbers.
  d.u32(0x190, 1).u32(0x194, 2).u32(0x198, 3).u32(0x19C, 0x19C).u32(0x1A0, 0xFFFFFFFF).u32(0x1A4, 0x1A4);
  d.u32(0x1B8, 0x1B8).u32(0x1BC, 0x1BC).u32(0x1C0, 0x1C0).u32(0x1C4, 0x1C4).u32(0x1C8, 5).u32(0x1CC, 6);
  lsn6(d, 0x1D0, 0xD0);
  d.u32(0x1D8, 0x1D8).u32(0x1DC, 0x1DC).u32(0x1E0, 0x1E0).u32(0x1E4, 0x1E4).u32(0x1E8, 0x1E8).u32(0x1EC, 0x1EC);
  d.u32(0x1F0, 0x1F0);
  // These five six-byte numbers lie back to back from 0x1FA to 0x217 with no padding, so a reader
  // that assumed eight-byte steps would drift.
  lsn6(d, 0x1FA, 0xFA);
  lsn6(d, 0x200, 0x00);
  lsn6(d, 0x206, 0x06);
  lsn6(d, 0x20C, 0x0C);
  lsn6(d, 0x212, 0x12);
  d.u32(0x218, 0x218);
  lsn6(d, 0x222, 0x22);
  d.u32(0x228, 0x228).u32(0x22C, 0x22C);
  lsn8(d, 0x230, 0x31);
  lsn8(d, 0x240, 0x41);
  // The count is 2, so the 999 in the third slot must not be printed.
  d.u32(0x25C, 2).u32(0x260, 100).u32(0x264, 101).u32(0x268, 999);
  d.u32(0x1B0, 1765000000).u32(0x1B4, 123456789).u32(0x66C, 0x66C).u32(0x670, 0x670);
  d.u32(0x674, 1).u32(0x678, 2).u32(0x67C, 3).u32(0x680, 4).u16(0x684, 0x684).u32(0x688, 5).u32(0x68C, 6);
  d.u32(0x690, 0x690);
  // Entries are eight bytes, an id and then a number, so node 3 lies at 0x6DC. The 1000 entries
  // take 8000 bytes and end at 0x2604, exactly where the truncation array starts.
  d.u32(0x6C4 + 8 * 3, 33).u32(0x6C4 + 8 * 3 + 4, 34);
  // Truncation entries are 20 bytes: three words, a six-byte number and two spare bytes. This
  // fills entry 1. Thirty entries end at 0x285C, which holds the one-byte array index.
  d.u32(0x2604 + 20, 7).u32(0x2604 + 24, 8).u32(0x2604 + 28, 9);
  lsn6(d, 0x2604 + 32, 0x99);
  d.u8(0x285C, 29).u32(0x2868, 0).u32(0x29F4, 0x29F4).u32(0x2A00, 0x2A00).u32(0x2A04, 0x2A04);
  lsn8(d, 0x29F8, 0xF8);
  lsn6(d, 0x2BF8, 0xF9);
  lsn6(d, 0x2BFE, 0xFE);
  d.u32(0x2C04, 0x2C04).u32(0x2C08, 0x2C08).u32(0x2C0C, 0x2C0C).u32(0x2C10, 0x2C10).u32(0x2C14, 1765000000);
  lsn8(d, 0x2C18, 0x19);
  d.u32(0x2C20, 0x2C20);
  lsn8(d, 0x2FE0, 0xE0);
  d.u32(0x2FE8, 0x2FE8).u32(0x2FEC, 0x2FEC).u32(0x2FF0, 0x2FF0);
  lsn6(d, 0x2FF4, 0xF4);
  // The last word is the stored checksum. It is printed as found, next to the value computed from
  // the bytes before it.
  d.u16(0x2FFA, 0x2FFA).u32(0x2FFC, 0xC0DEC0DE);
  return d;
}

// XORs little-endian words from the start up to, but not including, end. No bounds are checked:
// end must be a multiple of four and no larger than the data. Callers pass the checksum's own
// offset so that the stored value does not count itself.
uint32_t xorWords(const qx5test::Data& d, uint32_t end) {
  uint32_t x = 0;
  for (uint32_t off = 0; off < end; off += 4)
    x ^= static_cast<uint32_t>(d.vec()[off]) | static_cast<uint32_t>(d.vec()[off + 1]) << 8 |
         static_cast<uint32_t>(d.vec()[off + 2]) << 16 | static_cast<uint32_t>(d.vec()[off + 3]) << 24;
  return x;
}

// The entries of lfh(): node 3 holds id 33 and number 34.
std::string logIdSums(bool node3 = true) {
  std::string s = L("LogIDSum array :", "Node     Ext_id     Ext_num");
  // All 1000 rows are printed, empty ones included. With node3 false every row is zero, which
  // suits a record whose array was left unset.
  for (int i = 0; i < 1000; ++i)
    s += cfmt("\n%35s  %3d   %9u %7u", " ", i, i == 3 && node3 ? 33u : 0u, i == 3 && node3 ? 34u : 0u);
  return s;
}

// Everything except the final checksum is fixed text that matches lfh(), so d has to be an
// unchanged lfh(). Lines follow print order, not offsets: the flags at 0x28EC, for example, come
// right after the log path at 0x078.
std::string expectedLfh(const qx5test::Data& d, bool flag) {
  std::string s = U("Consistency Counter One =", 11) + U("Log Format Version =", 12) + U("Database Log ID =", 13) +
                  U("Number of Primary Log Files =", 14) + U("Number of Secondary Log Files =", 15) +
                  U("Log File Size =", 16) + U("Transaction Table Size =", 17) + L("baselsn =", lsn8Text(0x18)) +
                  L("lowtranlsn =", lsn8Text(0x20)) + L("minbufflsn =", lsn8Text(0x28)) +
                  L("headlsn =", lsn8Text(0x30)) + U("hdrSNextExtToRename =", 38) + U("Head Extent ID =", 39) +
                  L("Last Commit Timestamp =", kTime) + U("Last Extent ID =", 44) + L("Base TID =", lsn6Text(0x48)) +
                  U("Database seed =", 50) + U("Log Chain Wrap Indicator =", 54) + U("rawLogDevSize =", 58) +
                  U("rawLogHeadExtNum =", 59) +
                  cfmt("\n%35s %u, starting from extent %d", "Past Log File Size =", 1000u, -1) +
                  cfmt("\n%35s %u, starting from extent %d", "Past Log File Size =", 2000u, 7) +
                  cfmt("\n%35s %u, starting from extent %d", "Past Log File Size =", 3000u, 8) +
                  L("Log File Path =", "/qx5/QX5INST1/NODE0000/QX5DB1/LOGS/") + H8("Dual Log Flags =", 0x28EC) +
                  L("Mirror Log File Path =", "") + U("Last CId =", 0x17C) +
                  U("Soft checkpoint maximum =", 9000000000ull) + H8("Log File Flag1 =", 0x184) +
                  H8("Log File Flag2 =", 0x188) + H8("Log File Flag3 =", 0x18C) + L("lfhLogAtBkp =", "(1, 2, 3)") +
                  U("FirstArchNum =", 0x19C) + L("FirstArchNum2 =", "SQLPG_EXTNUM_UNDEFINE") +
                  U("RenameArchNum =", 0x1A4) + U("On-line Backup End Timestamp =", 0x1B8) +
                  U("Recoverable Start Time =", 0x1BC) + U("Rollforward stoptime in effect =", 0x1C0) +
                  U("Backup End Timestamp =", 0x1C4) + L("Backup End Marker =", "5, 6, " + lsn6Text(0xD0)) +
                  U("lastHistIDAtRfwdInit =", 0x1D8) + U("tspRfwExtNum =", 0x1DC) +
                  U("Next Archive Extent ID =", 0x1E0) + U("First Del Extent ID =", 0x1E4) +
                  U("Last Del Extent ID =", 0x1E8) + U("Recovery Head Extent =", 0x1EC) +
                  U("Forward Rec Trunc EID =", 0x1F0) + L("Forward Rec Last Read LSN =", lsn6Text(0xFA)) +
                  L("TableSpace Low Tran LSN =", lsn6Text(0x00)) + L("TableSpace Min Buff LSN =", lsn6Text(0x06)) +
                  L("TableSpace Restart LSN =", lsn6Text(0x0C)) + L("TableSpace Last Read LSN =", lsn6Text(0x12)) +
                  U("Initial Extent Number =", 0x218) + L("Initial Extent LSN =", lsn6Text(0x22)) +
                  U("Rollforward Initial Extent Num =", 0x228) + U("tspLastCommit =", 0x22C) +
                  L("nextLsn =", lsn8Text(0x31)) + L("redoEndLsn =", lsn8Text(0x41)) + U("Log File Count =", 2) +
                  cfmt("\n%35s [%3.3u] = %u", "File Number  ", 0u, 100u) +
                  cfmt("\n%35s [%3.3u] = %u", "File Number  ", 1u, 101u) +
                  L("Virtual Timestamp (Seconds) =", kTime) + U("Virtual Timestamp (Nanoseconds) =", 123456789) +
                  U("Recovery Stage =", 0x66C) + U("Max Time Difference =", 0x670) + L("Current Log Infor =", "1, 2") +
                  L("Successfully registered Sync Info =", "3, 4") + U("New file created indicator =", 0x684) +
                  L("Attempted Reg Sync Infor =", "5, 6") + U("Time of last qx5chtsy run =", 0x690);
  // The flag adds this block and nothing else, between the last qx5chtsy time and the truncation
  // array.
  if (flag) s += logIdSums();
  s += cfmt("\n%31s %s", "Log truncation array :", "Ext_num    Ext_CID    Prev_CID   Trunc_LSN");
  // All 30 entries are printed whether used or not. Only entry 1 was filled, and an empty sequence
  // number still shows its 12 zeros.
  for (int i = 0; i < 30; ++i)
    s += i == 1 ? cfmt("\n%31s %10u %10u %10u %s", " ", 7u, 8u, 9u, lsn6Text(0x99).c_str())
                : cfmt("\n%31s %10u %10u %10u %s", " ", 0u, 0u, 0u, "000000000000");
  // The softMaxLfh line has one more leading blank than its neighbours. As the split mirror flags
  // are zero here, no hostName line comes between them and hdrTakeoverLsn.
  s += U("Truncation array index =", 29) + cfmt("\n %35s %llu", "softMaxLfh =", 9000000000ull) +
       H8("splitMirrorFlags =", 0) + L("hdrTakeoverLsn =", lsn8Text(0xF8)) + H8("hdrPrimaryLastState =", 0x2A00) +
       H8("hdrPrimaryLastMode =", 0x2A04) + H8("hdrReintegrateFlags =", 0x29F4) +
       L("LastRecLsn value in LFH =", lsn6Text(0xF9)) + L("firstReusedLSN =", lsn6Text(0xFE)) +
       U("timeOfLSNReuse =", 0x2C04) + U("logChainId =", 0x2C08) + U("rfwdHeadChainId =", 0x2C0C) +
       U("recoveryPointID =", 0x2C10) + L("redoHighestLSN =", lsn8Text(0x19)) + L("redoHighestTime =", kTime) +
       U("shrLogChainId =", 0x2C20) + L("lastDbLifeLsn =", lsn8Text(0xE0)) + U("lastDbLifeTime =", 0x2FE8) +
       U("Last time DB marked inconsistent =", 0x2FEC) + U("Last Reset Log Time =", 0x2FF0) +
       L("Reset Log LSN =", lsn6Text(0xF4)) + U("Consistency Counter Two =", 0x2FFA) +
       cfmt("\n%35s %8.8X expectedCheckSum %8.8X", "lfhCheckSum =", 0xC0DEC0DEu, xorWords(d, 0x2FFC));
  return s;
}

// These formatters take a third argument, which in the tests switches the LogIDSum array on or
// off.
std::string run(void (*f)(qx5::Out&, qx5::Bytes, int32_t), const qx5test::Data& d, int32_t flag) {
  qx5::Out out;
  f(out, qx5::Bytes(d.vec().data(), static_cast<uint32_t>(d.size())), flag);
  return out.text();
}

TEST(SqlpLfh, PrintsEveryLineInPrintOrder) {
  const qx5test::Data d = lfh();
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LFH, d, 0), expectedLfh(d, false));
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LFH, d, 1), expectedLfh(d, true));
}

TEST(SqlpLfh, CountedAndConditionalLines) {
  qx5test::Data d = lfh();
  // A count larger than the array must be cut to 258 entries. The last index is 257, at 0x260 + 4
  // * 257 = 0x664, still inside the header.
  d.u32(0x25C, 1000);
  std::string text = run(qx5::fmtDps_SQLP_LFH, d, 0);
  size_t files = 0;
  // Moving on by one character after each hit counts every line once. The three blanks are two
  // from the label and one from the format.
  for (size_t at = text.find("File Number   ["); at != std::string::npos; at = text.find("File Number   [", at + 1)) ++files;
  EXPECT_EQ(files, 258u);
  EXPECT_NE(text.find(cfmt("\n%35s [%3.3u] = %u", "File Number  ", 257u, 0u)), std::string::npos);

  // Recovery Head Extent all ones: both it and the initial extent undefined.
  d = lfh();
  // The 77 must not show up: the initial extent line depends on the recovery head extent, whatever
  // its own field holds.
  d.u32(0x1EC, 0xFFFFFFFF).u32(0x228, 77);
  text = run(qx5::fmtDps_SQLP_LFH, d, 0);
  EXPECT_NE(text.find(L("Recovery Head Extent =", "SQLPG_EXTNUM_UNDEFINE")), std::string::npos);
  EXPECT_NE(text.find(L("Rollforward Initial Extent Num =", "SQLPG_EXTNUM_UNDEFINE")), std::string::npos);

  // An empty log path prints "Default"; split mirror flags bring the host.
  d = lfh();
  // The 260 zeros wipe the whole path field, which ends at 0x17C where the next field begins, so
  // nothing of the earlier path is left behind.
  d.text(0x078, std::string(260, '\0')).u32(0x2868, 1).text(0x286C, "qx5host1.example");
  text = run(qx5::fmtDps_SQLP_LFH, d, 0);
  EXPECT_NE(text.find(L("Log File Path =", "Default")), std::string::npos);
  // The empty value leaves just the label as the end of the search text, so this checks which line
  // follows the host name without fixing its number.
  EXPECT_NE(text.find(H8("splitMirrorFlags =", 1) + L("hostName =", "qx5host1.example") + L("hdrTakeoverLsn =", "")),
            std::string::npos);
  // A host name without a NUL: the line is cut at 128 characters.
  d.text(0x286C, std::string(128, 'h'));
  text = run(qx5::fmtDps_SQLP_LFH, d, 0);
  // Of the 128 characters allowed, the newline, the 35-wide label and one blank take 37, which
  // leaves 91 for the name. The next line must still begin properly.
  EXPECT_NE(text.find(cfmt("\n%35s %s", "hostName =", std::string(91, 'h').c_str()) + L("hdrTakeoverLsn =", "")),
            std::string::npos);
  // A path that fills its field is bounded by it.
  d.text(0x078, std::string(260, 'p'));
  // Having the flags line directly after the path shows that reading stopped at 260 characters and
  // did not run on into the Last CId field.
  EXPECT_NE(run(qx5::fmtDps_SQLP_LFH, d, 0).find(L("Log File Path =", std::string(260, 'p')) + H8("Dual Log Flags =", 0x28EC)),
            std::string::npos);
}

TEST(SqlpLfh, AllZeroHeaderChecksums) {
  const qx5test::Data zero(0x3000);
  const std::string text = run(qx5::fmtDps_SQLP_LFH, zero, 0);
  const std::string last = cfmt("\n%35s %8.8X expectedCheckSum %8.8X", "lfhCheckSum =", 0u, 0u);
  // Comparing the tail also proves that nothing follows the checksum line, not even a newline.
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  // The XOR of zero words is zero, so the stored and computed values agree here, and the direct
  // call must give the same result as the printed line.
  EXPECT_EQ(qx5::headerCheckSum(qx5::Bytes(zero.vec().data(), 0x3000), 0x2FFC), 0u);
  qx5test::expectRefusesShortRecord("SQLP_LFH", 0x3000);
}

TEST(SqlpMfh, LinesAndChecksum) {
  qx5test::Data d(0x1000);
  // The flag at 0x46 is 16 bits wide and prints as four digits, 00A1. All ones at 0x48 is again
  // the undefined extent.
  d.u16(0, 3).u16(2, 4).u16(0x46, 0xA1).u32(0x48, 0xFFFFFFFF).u32(4, 2);
  // Five entries of 12 bytes start at offset 8 and end at 0x44. Entry 4, for example, lies at 56
  // and holds A4, 40 and 4000000000; the last value would be negative if printed as signed.
  for (uint32_t i = 0; i < 5; ++i) d.u32(8 + 12 * i, 0xA0 + i).u32(12 + 12 * i, 10 * i).u32(16 + 12 * i, 4000000000u);
  d.u32(0xFFC, 0x12345678);
  std::string expected = U("Consistency Counter One =", 3) + U("Log Format Version =", 4) + L("mFlag1 =", "00A1") +
                         L("Last Write Extent Number =", "SQLPG_EXTNUM_UNDEFINE") + U("Dual Head =", 2) +
                         L("Dual Log Entry :", "Path      Start      End");
  for (uint32_t i = 0; i < 5; ++i) expected += cfmt("\n%35s %x %10u %10u", " ", 0xA0 + i, 10 * i, 4000000000u);
  // The sum covers the bytes below 0xFFC, so the stored 0x12345678 takes no part in it.
  expected += cfmt("\n%35s %8.8X expectedCheckSum %8.8X", "mfhCheckSum =", 0x12345678u, xorWords(d, 0xFFC));
  qx5::Out out;
  qx5::fmtDps_SQLP_MFH(out, qx5::Bytes(d.vec().data(), 0x1000));
  EXPECT_EQ(out.text(), expected);
  // Reached through the router's own test only.
  const qx5test::Captured c = qx5test::captureRun(
      [&](qx5::Out& o) { return qx5::formatSqlpRecord(o, qx5::Bytes(d.vec().data(), 0x1000), "SQLP_MFH", 0); });
  // Through the router the same text comes out with one newline added at the end, which the
  // formatter does not write itself.
  EXPECT_EQ(c.out, expected + "\n");
}

TEST(SqlpPv6v7Lfh, OlderLayoutWithGroupedLsns) {
  qx5test::Data d(0x3000);
  d.u16(0x000, 1).u16(0x002, 6).u32(0x004, 7);
  d.bytes(0x018, {0x00, 0x01, 0x02, 0x03, 0x04, 0x05}).bytes(0x036, {0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B});
  // Here 0x25C and 0x25E are two 16-bit fields, a lock list percentage and the file count, where
  // the newer layout has one 32-bit count. 65535 is the largest count the field can hold.
  d.u32(0x044, 1765000000).u32(0x17C, 1765000000).u16(0x25C, 90).u16(0x25E, 0xFFFF);
  d.u32(0x1EC, 0xFFFFFFFF).u32(0x28EC, 0xD1).u32(0x28F0, 0xD2).u32(0x28F4, 0xD3);
  // Dual log entries are 12 bytes apart, so these three words belong to entry 4, the last one. The
  // entries before it stay zero.
  d.u32(0x28F8 + 12 * 4, 0xE4).u32(0x28FC + 12 * 4, 0xE5).u32(0x2900 + 12 * 4, 0xE6);
  d.bytes(0x2BFC, {0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4}).u16(0x2FFE, 0x2FFE);
  const std::string text = run(qx5::fmtDps_SQLP_PV6V7_LFH, d, 0);
  // Searching backwards from position 0 can match only at position 0, so this checks that the text
  // starts with these lines.
  EXPECT_EQ(text.rfind(U("Consistency Counter One =", 1) + U("Log Format Version =", 6) + U("Database Log ID =", 7), 0), 0u);
  // Sequence numbers in this layout are printed as three groups of four digits. Unset ones print
  // as zeros in the same grouping.
  EXPECT_NE(text.find(L("Base LSN =", "0001 0203 0405") + L("Next LSN =", "0000 0000 0000")), std::string::npos);
  // The Base TID keeps its 12 digits ungrouped. A zero commit timestamp is still converted and
  // shows the epoch, not a blank.
  EXPECT_NE(text.find(L("Tail LSN =", "3637 3839 3A3B") + U("Head Extent ID =", 0) +
                      L("Last Commit Timestamp =", "0  1970-01-01-00.00.00 GMT") + L("LastEID =", kTime) +
                      L("Base TID =", "000000000000")),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(L("Log File Path =", "Default") + L("LastCId =", kTime) + U("softMaxLfh =", 0)), std::string::npos);
  EXPECT_NE(text.find(L("Recovery Head Extent =", "SQLPG_EXTNUM_UNDEFINE")), std::string::npos);
  // The count line reports the stored 65535 as it is, even though the list below it stops after
  // 258 lines.
  EXPECT_NE(text.find(L("Rollforward Initial Extent Num =", "SQLPG_EXTNUM_UNDEFINE") + U("tspLastCommit =", 0) +
                      U("Maximum Percent of Lock List =", 90) + U("Log File Count =", 65535)),
            std::string::npos);
  size_t files = 0;
  for (size_t at = text.find("File Number   ["); at != std::string::npos; at = text.find("File Number   [", at + 1)) ++files;
  EXPECT_EQ(files, 258u);
  EXPECT_NE(text.find(H8("dualFlags =", 0xD1) + H8("dualHead =", 0xD2) + H8("dualTail =", 0xD3) +
                      cfmt("\n%35s %3d", "index =", 0) + H8("path =", 0) + H8("start =", 0) + H8("end =", 0)),
            std::string::npos)
      << text;
  // Entry 4 is followed at once by the next field, so the dual list ends after index 4.
  EXPECT_NE(text.find(cfmt("\n%35s %3d", "index =", 4) + H8("path =", 0xE4) + H8("start =", 0xE5) + H8("end =", 0xE6) +
                      L("LastRecLsn value in LFH =", "BFC0 C1C2 C3C4")),
            std::string::npos);
  // The second counter takes the last two bytes of the record at 0x2FFE, and its line ends the
  // text.
  const std::string last = U("Consistency Counter Two =", 0x2FFE);
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  // This layout prints no checksum line, and without the flag no LogIDSum array either.
  EXPECT_EQ(text.find("CheckSum"), std::string::npos);
  EXPECT_EQ(text.find("LogIDSum"), std::string::npos);
  // With the flag the array appears in the same form as in the newer layout, but with every row
  // zero because this record sets none of it.
  EXPECT_NE(run(qx5::fmtDps_SQLP_PV6V7_LFH, d, 1).find(logIdSums(false)), std::string::npos);
}

}  // namespace

// Log pages: header lines, the hex dump of the log data, the record walk
// with its bounds, and the bare LSN line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console_capture.h"
#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "formatters/logging/logging.h"
#include "logging_expected.h"
#include "route_checks.h"

namespace {

using qx5test::cfmt;
// Lets the tests below write fmt for cfmt. It replaces whole names only, so fmtDps_SQLP_LFPB is
// untouched, and it stands after the includes so that no header sees it.
#define fmt cfmt

// A non-zero headerOnly ends the output after the header lines, without the hex dump and the
// record list.
std::string printPage(const qx5test::Data& d, int32_t headerOnly, uint32_t at = 0) {
  qx5::Out out;
  qx5::fmtDps_SQLP_LFPB(out, qx5::Bytes(d.vec().data(), static_cast<uint32_t>(d.size()), at), headerOnly);
  return out.text();
}

std::string recordList(const qx5test::Data& d) {
  qx5::Out out;
  qx5::fmtDps_logRecordList(out, qx5::Bytes(d.vec().data(), static_cast<uint32_t>(d.size())));
  return out.text();
}

// A page: byte count, first index, flags, page LSN 0000 0001 2034.
qx5test::Data page(uint16_t bytes, uint16_t first) {
  // The page header takes 12 bytes and the checksum the last 4, at 4092, which leaves 4080 bytes
  // of log data. That number is the upper limit in the edge cases below.
  qx5test::Data d(4096);
  d.u16(0, bytes).u16(2, first).u16(4, 0x00A5);
  d.bytes(6, {0x00, 0x00, 0x00, 0x01, 0x20, 0x34});
  d.u32(4092, 3000000000u);
  return d;
}

// A log record header at page offset `at`.
void logRecord(qx5test::Data& d, uint32_t at, uint32_t size, uint16_t type, uint16_t flags) {
  // Writes the first 20 bytes of a record. The compensation LSN at +20 is left to the tests that
  // need it. The two 6-byte values are the ones recordLine() expects, so they change together.
  d.u32(at, size).u16(at + 4, type).u16(at + 6, flags);
  d.bytes(at + 8, {0x00, 0x00, 0x00, 0x00, 0x1F, 0xEC});
  d.bytes(at + 14, {0x00, 0x00, 0x00, 0x00, 0xAB, 0xCD});
}

const std::string kHeading =
    "              lsn     size         type        flag    backlsn        tid        complsn\n";

// Gives no newline, because a compensation record puts one more LSN before it. The size is signed
// and has at least four digits, so 60 prints as 0060 and all ones as -0001.
std::string recordLine(const char* lsn, int32_t size, const char* type, int flags) {
  return fmt("         %s %4.4d %-21s %d  %s %s", lsn, size, type, flags, "000000001FEC", "00000000ABCD");
}

TEST(SqlpLfpb, HeaderLinesAndTheFirstIndexInTheDataArea) {
  qx5test::Data d = page(40, 12);
  const std::string head = fmt("\n %33s %u", "Byte Count =", 40u) + fmt("\n %33s %hu", "First Index =", static_cast<unsigned short>(12));
  const std::string tail = fmt("\n %33s %4.4X", "PHFlags =", 0xA5u) + fmt("\n %33s %s", "Page LSN =", "0000 0001 2034") +
                           fmt("\n %33s %u ", "CheckSum =", 3000000000u);
  // The byte count is 40, yet header-only output leaves out the "First Index in Dump" line.
  EXPECT_EQ(printPage(d, 1), head + tail + "\n");
  const std::string full = printPage(d, 0);
  // A search from position 0 that must return 0 tests that the text starts this way. The dump
  // index is the first index less the 12 header bytes, here 12 - 12 = 0.
  EXPECT_EQ(full.rfind(head + fmt("\n %33s %u", "First Index in Dump =", 0u) + tail +
                           "\n      Hex Dump of logdata in SQLP_LFPB ------------------------\n",
                       0),
            0u)
      << full;
  EXPECT_NE(full.find("\n      Log Record Dump -----------------------------------------\n"), std::string::npos);
  // No records: no line for the data area.
  EXPECT_EQ(printPage(page(0, 0), 0).find("First Index in Dump"), std::string::npos);
  // Below 12 the difference wraps, as the engine prints it.
  EXPECT_NE(printPage(page(40, 5), 0).find(fmt("\n %33s %u", "First Index in Dump =", 4294967289u)), std::string::npos);
}

TEST(SqlpLfpb, HexDumpRowsOfTheLogData) {
  // The twentieth byte is left at 0. A length of 19 leaves it out, and the bounded dump further
  // down shows it as 00.
  qx5test::Data d(20);
  d.bytes(0, {0x25, 0x5C, 0x41, 0x00, 0x7E, 0x7F, 0x20, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69});
  d.bytes(16, {0x25, 0x5C, 0x41});
  qx5::Out out;
  qx5::hexDumpLogPage(out, qx5::Bytes(d.vec().data(), 20), 19);
  // A row holds 16 bytes in pairs, and an odd last byte stands without a blank behind it. In the
  // text column a percent sign or a backslash is doubled, and the 00 and 7F bytes become dots.
  EXPECT_EQ(out.text(), fmt("%55s   %s \n", "255c 4100 7e7f 2061 6263 6465 6667 6869 ", "%%\\\\A.~. abcdefghi") +
                            fmt("%55s   %s \n", "255c 41", "%%\\\\A"));
  qx5::Out none;
  // The length is signed: zero and negative values both print nothing.
  qx5::hexDumpLogPage(none, qx5::Bytes(d.vec().data(), 20), 0);
  qx5::hexDumpLogPage(none, qx5::Bytes(d.vec().data(), 20), -5);
  EXPECT_EQ(none.text(), "");
  // A length past the bytes is bounded by them.
  qx5::Out bounded;
  qx5::hexDumpLogPage(bounded, qx5::Bytes(d.vec().data(), 20), 4080);
  EXPECT_EQ(bounded.text(), fmt("%55s   %s \n", "255c 4100 7e7f 2061 6263 6465 6667 6869 ", "%%\\\\A.~. abcdefghi") +
                                fmt("%55s   %s \n", "255c 4100 ", "%%\\\\A."));
}

TEST(SqlpLfpb, RecordsAreWalkedByTheirSizes) {
  // Page LSN 0000 0001 2034 without its low 12 bits, plus the first index.
  qx5test::Data d = page(200, 12);
  // The walk goes 12 + 60 = 72, 72 + 40 = 112, 112 + 100 = 212, and stops there because 212 is
  // past the byte count of 200. The LSN column is 0x12000 plus the offset, so 72 gives 12048.
  logRecord(d, 12, 60, 0x4E, 3);
  logRecord(d, 72, 40, 0x43, 0);
  // Only the record of type 0x43 is expected to show this LSN; the two others end after their
  // sixth column.
  d.bytes(72 + 20, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
  logRecord(d, 112, 100, 0x52, 17);  // starts below the byte count; the next would not
  EXPECT_EQ(recordList(d), kHeading + recordLine("00000001200C", 60, "SQLP_TLOGNORM", 3) + "\n" +
                               recordLine("000000012048", 40, "SQLP_TLOGCOMP", 0) + " 112233445566\n" +
                               recordLine("000000012070", 100, "SQLP_TLOGNORM", 17) + "\n" + "\n");
}

TEST(SqlpLfpb, WalkEdges) {
  struct Case {
    const char* what;
    uint16_t bytes, first;
    uint32_t size;
    uint16_t type;
    std::string expected;
  };
  const std::string unknown = "0x0099               ";
  // The limit of 4080 is tested from just above with 4081, for both the index and the byte count.
  // A size of 0, of all ones or past the data area cannot lead to a next record, so that record is
  // listed and the walk ends. At 4075 the 20-byte header would reach 4095, past the checksum at
  // 4092, and neither a heading nor a closing empty line is printed.
  const Case cases[] = {
      {"no record starts here", 100, 0, 0, 0, fmt("%60s \n", "No log records start on this page") + "\n"},
      {"first index too big", 100, 4081, 0, 0, fmt("%60s\n", "firstindex 4081 or bytecount 100 too big!!") + "\n"},
      {"byte count too big", 4081, 12, 0, 0, fmt("%60s\n", "firstindex 12 or bytecount 4081 too big!!") + "\n"},
      {"size 0 lists one record", 4000, 100, 0, 0x41, kHeading + recordLine("000000012064", 0, "SQLP_TLOGABORT", 0) + "\n\n"},
      {"size all ones", 4000, 100, 0xFFFFFFFF, 0x99, kHeading + recordLine("000000012064", -1, unknown.c_str(), 0) + "\n\n"},
      {"size past the data area", 4000, 100, 4081, 0x41, kHeading + recordLine("000000012064", 4081, "SQLP_TLOGABORT", 0) + "\n\n"},
      {"header cut by the checksum", 4080, 4075, 30, 0x41, "         Partial log record - header not dumped\n"},
      {"first index above the byte count", 50, 100, 30, 0x41,
       fmt("%60s\n", "WARNING: firstindex 100 bigger than bytecount 50!") + "\n"},
      {"first index inside the page header", 10, 5, 4000, 0x41, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qx5test::Data d = page(c.bytes, c.first);
    // Writes a record only where its 20 bytes end before the checksum. The case at 4075 gets just
    // its size, in the next line, since a full header would run over the checksum.
    if (c.first > 12 && c.first < 4092 - 20) logRecord(d, c.first, c.size, c.type, 0);
    if (c.first == 4075) d.u32(4075, c.size);
    // This case is compared here instead of with its table entry. Read low byte first, bytes 9 and
    // 10 (01 20) give the type 0x2001 and byte 11 (34) gives 52. The LSN is 0x12000 + 5, and the
    // size of 0 ends the walk.
    if (std::string(c.what) == "first index inside the page header") {
      // The record at offset 5 overlaps the page header and is read as it
      // lies: size 0 (bytes 5 to 8), type 0x2001, flags 52.
      EXPECT_EQ(recordList(d), kHeading + fmt("         %s %4.4d %-21s %d  %s %s\n\n", "000000012005", 0, "0x2001", 52,
                                              "000000000000", "000000000000"));
      continue;
    }
    EXPECT_EQ(recordList(d), c.expected);
  }
}

TEST(SqlpLfpb, CompensationLsnOnlyWhereItLiesBeforeTheChecksum) {
  // The compensation LSN takes bytes 20 to 25 of the record. At 4066 it ends exactly at 4092 and
  // is printed; at 4067 it would take in one checksum byte, so the line ends without it. The
  // 20-byte header itself fits at all three offsets.
  for (const uint32_t at : {4066u, 4067u, 4070u}) {
    SCOPED_TRACE(at);
    qx5test::Data d = page(4080, static_cast<uint16_t>(at));
    logRecord(d, at, 20, 0x42, 1);
    d.bytes(at + 20, {0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6});
    const std::string lsn = fmt("%012llX", 0x12000ull + at);
    const std::string tail = at + 26 <= 4092 ? fmt(" %2.2X%2.2X%2.2X%2.2X%2.2X%2.2X\n", 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6)
                                             : std::string("\n");
    // The next record would start at or past the byte count.
    EXPECT_EQ(recordList(d), kHeading + recordLine(lsn.c_str(), 20, "SQLP_TLOGBFREE", 1) + tail + "\n");
  }
}

TEST(SqlpLfpb, LsnColumnWrapsAt48Bits) {
  qx5test::Data d = page(100, 12);
  // The low 12 bits are cleared before the offset is added, so FFFFFFFFFFF0 becomes FFFFFFFFF000
  // and offset 32 gives FFFFFFFFF020.
  d.bytes(6, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0});
  logRecord(d, 12, 4080, 0x41, 0);  // the next record starts past the byte count
  logRecord(d, 12, 20, 0x41, 0);
  logRecord(d, 32, 0, 0x41, 0);
  EXPECT_EQ(recordList(d), kHeading + recordLine("FFFFFFFFF00C", 20, "SQLP_TLOGABORT", 0) + "\n" +
                               recordLine("FFFFFFFFF020", 0, "SQLP_TLOGABORT", 0) + "\n\n");
  qx5test::Data w = page(4080, 4064);
  w.bytes(6, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  logRecord(w, 4064, 4000, 0x41, 0);
  // 4064 is 0xFE0, which fills the cleared bits without a carry. The expected position is nine
  // blanks after the heading, so this also pins that the record line comes directly behind it.
  EXPECT_EQ(recordList(w).find("FFFFFFFFFFE0 4000"), kHeading.size() + 9);
}

TEST(SqlpLfpb, ShortPageAndBareLsn) {
  qx5::Out out;
  qx5test::Data d(100);
  qx5::fmtDps_SQLP_LFPB(out, qx5::Bytes(d.vec().data(), 100), 0);
  // Only the start of the message is compared, so text after the two sizes may change without
  // breaking the test.
  EXPECT_EQ(out.text().rfind("\n*** The record holds 100 bytes; its structure needs 4096.", 0), 0u) << out.text();
  qx5::Out lsn;
  qx5test::Data l(6);
  l.bytes(0, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06});
  qx5::fmtDps_SQLP_LSN(lsn, qx5::Bytes(l.vec().data(), 6));
  EXPECT_EQ(lsn.text(), fmt("\n %45s %s", "Log Sequence Number =", "0102 0304 0506"));
}

}  // namespace

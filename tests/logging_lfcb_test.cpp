// Log file control block, extent header and their pair; the asynchronous
// log reader, the rename and retrieve entries and the application block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "formatters/logging/logging.h"
#include "formatters/logging/logging2.h"
#include "logging_expected.h"
#include "platform/engine.h"

namespace {

using qx5test::cfmt;

// Works with any formatter callable with an Out and a Bytes, and returns the text gathered in the
// Out. The offset goes in as the third Bytes argument; the calls in these tests leave it at 0, so
// each record starts at the first byte of its data.
template <class F>
std::string run(F f, const qx5test::Data& d, uint32_t at = 0) {
  qx5::Out out;
  f(out, qx5::Bytes(d.vec().data(), static_cast<uint32_t>(d.size()), at));
  return out.text();
}

// The expected time comes from the engine's own converter, so tests built on this check which ids
// are shown as times and the " GMT" ending, not the calendar arithmetic. The buffer is not
// initialised, so the result relies on the converter writing a terminated string.
std::string isoGmt(uint32_t v) {
  char iso[64];
  qx5::engine::sqlzLongTimeToISO(v, iso, sizeof iso);
  return std::string(iso) + " GMT";
}

// Values are picked to expose a wrong read. 4000000001 and the 16-bit 65535 would turn negative if
// taken as signed, and 0x77777777 at 0x10 appears in no expected line, so a formatter that took a
// printed field from there would fail.
qx5test::Data lfcb() {
  qx5test::Data d(0x34);
  d.u32(0x00, 4000000001u).u32(0x04, 12).u32(0x08, 0xA1B2).u32(0x0C, 0x0BADF00D).u32(0x10, 0x77777777);
  d.u16(0x24, 65535).u16(0x26, 3).u32(0x28, 99).u32(0x30, 7);
  return d;
}

// Belongs to lfcb() and must change with it. fh and fh2 both expect 0BADF00D, the word at 0x0C.
// Flags is padded to eight digits, so 0xA1B2 is expected as 0000A1B2. The pair test reuses this
// text unchanged.
std::string lfcbLines() {
  return cfmt("\n %45s %u", "lfcbRecOffset =", 4000000001u) + cfmt("\n %45s %u", "blkOffSet =", 12) +
         cfmt("\n %45s %8.8X", "Flags =", 0xA1B2) + cfmt("\n %45s 0x%s", "fh =", "0BADF00D") +
         cfmt("\n %45s 0x%s", "fh2 =", "0BADF00D") + cfmt("\n %45s %u", "Last Record Number =", 65535) +
         cfmt("\n %45s %u", "Low Record Number =", 3) + cfmt("\n %45s %u", "lfcbRecLen =", 99) +
         cfmt("\n %45s %u", "lfcbChk2Offset =", 7);
}

// Builds a full header of 0x52 (82) bytes, whose last field is the 16-bit check at 0x50. The six
// signature characters fill 0x08 to 0x0D and run straight into the six-byte number at 0x0E. Only
// the three ids vary between tests; they land at 0x20, 0x24 and 0x28.
qx5test::Data xhdr(uint32_t prev, uint32_t dbLog, uint32_t cur) {
  qx5test::Data d(0x52);
  d.u16(0x00, 4242).u16(0x02, 11).u32(0x04, 0x00C0FFEE).text(0x08, "QX5LOG");
  d.bytes(0x0E, {0x00, 0x00, 0x12, 0x34, 0xAB, 0xCD}).u32(0x14, 17).u32(0x18, 1000).u32(0x1C, 250);
  d.u32(0x20, prev).u32(0x24, dbLog).u32(0x28, cur).bytes(0x30, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06});
  d.u32(0x38, 5).u32(0x3C, 6).u32(0x40, 8).u16(0x50, 4243);
  return d;
}

// Each id comes with the text expected beside it, so the caller states the rule and this function
// only lays it out. The text column is at least 19 wide: an empty text becomes 19 blanks, while a
// longer one, such as a date with " GMT", is printed whole.
std::string xhdrLines(uint32_t prev, const std::string& prevText, uint32_t dbLog, const std::string& dbLogText,
                      uint32_t cur, const std::string& curText) {
  // The two validity checks hold different numbers, 4242 and 4243, so a formatter that printed one
  // field under both labels would fail.
  return cfmt("\n%30s %u", "Validity Check 1 =", 4242) + cfmt("\n%30s %u", "Format Version =", 11) +
         cfmt("\n%30s 0x%8.8X", "Log Extent State =", 0x00C0FFEE) + cfmt("\n%30s %s", "Signature =", "QX5LOG") +
         cfmt("\n%30s %u", "Extent Number =", 17) + cfmt("\n%30s %u", "Extent Size =", 1000) +
         cfmt("\n%30s %u", "Number of Pages =", 250) +
         cfmt("\n%30s %u \t%19s", "Previous Extent ID =", prev, prevText.c_str()) +
         cfmt("\n%30s %u \t%19s", "Database Log ID =", dbLog, dbLogText.c_str()) +
         cfmt("\n%30s %u \t%19s", "Current Extent ID =", cur, curText.c_str()) +
         cfmt("\n%30s %s", "firstlsn =", "00001234ABCD") + cfmt("\n%30s %s", "minTruncOffset =", "010203040506") +
         cfmt("\n%30s %u", "fileEntryNum1 =", 5) + cfmt("\n%30s %u", "fileEntryNum2 =", 6) +
         cfmt("\n%30s %u", "logFileChainId =", 8) + cfmt("\n%30s %u \n", "Validity Check 2 =", 4243);
}

// Holds one element per call of the writer, which lets a test check how the output was divided as
// well as what it said.
struct Collected {
  std::vector<std::string> lines;
};
// The context must point to a Collected, because the cast is unchecked. The text is copied into a
// string, so the stored lines stay valid even if the formatter reuses its buffer for the next one.
void collect(void* context, const char* text) { static_cast<Collected*>(context)->lines.push_back(text); }

// This formatter takes a caller's buffer and a writer callback instead of an Out, so run() does
// not fit it. Joining the pieces gives one text that can be compared with xhdrLines().
std::string xhdrText(const qx5test::Data& d) {
  Collected c;
  char buffer[300];
  qx5::fmtDps_SQLPG_XHDR(&c, qx5::Bytes(d.vec().data(), static_cast<uint32_t>(d.size())), buffer, collect);
  std::string all;
  for (const std::string& l : c.lines) all += l;
  return all;
}

TEST(SqlpLfcb, LinesAndBothHandlesFromTheSameWord) { EXPECT_EQ(run(qx5::fmtDps_SQLP_LFCB, lfcb()), lfcbLines()); }

// The same value means different things in different ids. All ones gives SQLPG_IGNORE_PID for the
// previous extent but is shown as a time for the database log and the current extent, while zero
// leaves the text blank for all three.
TEST(SqlpXhdr, ExtentIdsByValue) {
  struct Case {
    uint32_t prev, dbLog, cur;
    std::string prevText, dbLogText, curText;
  };
  // In the third row 86400 is one day after the epoch, so a small nonzero id is still shown as a
  // time. Together the rows give every id a zero, and the previous id its special value, without
  // repeating a combination.
  const Case cases[] = {
      {0xFFFFFFFFu, 1700000000u, 0, "SQLPG_IGNORE_PID", isoGmt(1700000000u), ""},
      {0, 0, 1234567890u, "", "", isoGmt(1234567890u)},
      {86400, 0xFFFFFFFFu, 0xFFFFFFFFu, isoGmt(86400), isoGmt(0xFFFFFFFFu), isoGmt(0xFFFFFFFFu)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(xhdrText(xhdr(c.prev, c.dbLog, c.cur)), xhdrLines(c.prev, c.prevText, c.dbLog, c.dbLogText, c.cur, c.curText));
  // A zero id: "0 ", a tab, 19 blanks.
  EXPECT_NE(xhdrText(xhdr(0, 0, 0)).find(cfmt("\n%30s 0 \t%s", "Current Extent ID =", std::string(19, ' ').c_str())),
            std::string::npos);
}

TEST(SqlpXhdr, EachLineGoesToTheWriterOnItsOwnAndShortHeadersAreBounded) {
  Collected c;
  char buffer[300];
  const qx5test::Data d = xhdr(1, 2, 3);
  qx5::fmtDps_SQLPG_XHDR(&c, qx5::Bytes(d.vec().data(), static_cast<uint32_t>(d.size())), buffer, collect);
  // This is an assertion that stops the test, because the next check reads element 3 and would run
  // past the end of a shorter list. The 16 matches the number of lines built by xhdrLines().
  ASSERT_EQ(c.lines.size(), 16u);
  EXPECT_EQ(c.lines[3], cfmt("\n%30s %s", "Signature =", "QX5LOG"));
  // A null header prints nothing; one cut short prints the notice, not fields.
  Collected none;
  // A default Bytes stands for the missing header. The writer must not be called at all, not even
  // with an empty string, since that would still add an element.
  qx5::fmtDps_SQLPG_XHDR(&none, qx5::Bytes(), buffer, collect);
  EXPECT_TRUE(none.lines.empty());
  Collected cut;
  // Twenty bytes reach past the version, state and signature, so some fields could be read in
  // full. The formatter must still print none of them, and the absence of "Validity", the first
  // label, shows that.
  qx5::fmtDps_SQLPG_XHDR(&cut, qx5::Bytes(d.vec().data(), 20), buffer, collect);
  std::string all;
  for (const std::string& l : cut.lines) all += l;
  EXPECT_EQ(all.find("Validity"), std::string::npos);
  // 82 is the full header size, 0x52 in decimal, and the notice has to mention it. The rest of its
  // wording is left open here.
  EXPECT_NE(all.find("82"), std::string::npos) << all;
}

// The header follows the control block directly: it starts at 0x34 and the pair ends at 0x86. Both
// parts must print exactly as they do alone, and the zero ids add blank time columns.
TEST(SqlpLecb, BothHeadingsThenTheBlocks) {
  qx5test::Data d = lfcb();
  d.append(xhdr(0, 0, 0));
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LECB, d), cfmt("\n %33s", "Log File Control Block:") + lfcbLines() +
                                              cfmt("\n %33s", "Log File Extent Header:") +
                                              xhdrLines(0, "", 0, "", 0, ""));
}

TEST(SqlpAlrcb, LinesInTheirOrder) {
  // Six-byte and eight-byte sequence numbers are mixed, so the number of hex digits matters:
  // userStartLSN has 12 and loadStartLSN has 16. The bytes print in stored order, without
  // swapping.
  qx5test::Data d(0xF8);
  d.bytes(0x00, {1, 2, 3, 4, 5, 6}).bytes(0x06, {0xA, 0xB, 0xC, 0xD, 0xE, 0xF});
  d.bytes(0x10, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17}).bytes(0x18, {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27});
  d.bytes(0x20, {0x30, 0x31, 0x32, 0x33, 0x34, 0x35}).bytes(0x26, {0x40, 0x41, 0x42, 0x43, 0x44, 0x45});
  // 5000000000 does not fit in 32 bits, so reading only half of the field would show. Each
  // activeBuf line joins such a count with the eight bytes that follow it.
  d.u64(0x30, 5000000000ull).bytes(0x38, {0xDE, 0xAD, 0xBE, 0xEF, 0, 1, 2, 3});
  d.u64(0x40, 7).bytes(0x48, {9, 8, 7, 6, 5, 4, 3, 2}).u32(0x50, 31);
  d.u32(0x54, 0x26500000).u32(0x5C, 0x26510000).u32(0x60, 44).u32(0x70, 0x26520000);
  d.bytes(0x74, {0, 0, 0, 0x10, 0x20, 0x30}).bytes(0x80, {0, 0, 0, 0, 0, 0, 0x99, 0x88});
  // bytesLeftOnPage is the one signed number in this record's expected text: all ones at 0x8C must
  // print as -1, while its neighbours print unsigned.
  d.u32(0x88, 100).i32(0x8C, -1).u32(0x90, 16).u32(0x94, 15).u32(0x98, 14).u32(0x9C, 13).u32(0xA0, 12);
  d.u32(0xA4, 11).u32(0xA8, 10).u32(0xAC, 0xF00D).u32(0xB0, 0xBEEF).u32(0xB4, 9).u32(0xBC, 8).u32(0xC4, 0x26530000);
  d.bytes(0xC8, {6, 5, 4, 3, 2, 1}).u32(0xE4, 65536).u32(0xE8, 0x26540000).bytes(0xF0, {1, 1, 2, 2, 3, 3, 4, 4});
  // Print order is not quite storage order. maxActiveIdx, stored at 0x50, comes between
  // activeBufStart and activeBufEnd, although activeBufEnd is stored before it at 0x40.
  const std::string expected =
      cfmt("\n %45s %s", "userStartLSN =", "010203040506") + cfmt("\n %45s %s", "userEndLSN =", "0A0B0C0D0E0F") +
      cfmt("\n %45s %s", "loadStartLSN =", "1011121314151617") + cfmt("\n %45s %s", "loadEndLSN =", "2021222324252627") +
      cfmt("\n %45s %s", "readStartLSN =", "303132333435") + cfmt("\n %45s %s", "readEndLSN =", "404142434445") +
      cfmt("\n %45s (%llu ,%s)", "activeBufStart =", 5000000000ull, "DEADBEEF00010203") +
      cfmt("\n %45s %u", "maxActiveIdx =", 31) + cfmt("\n %45s (%llu ,%s)", "activeBufEnd =", 7ull, "0908070605040302") +
      cfmt("\n %45s %s", "pActiveBuffer =", "26500000") + cfmt("\n %45s %s", "pBufferArray =", "26510000") +
      cfmt("\n %45s %u", "buffPtr =", 44) + cfmt("\n %45s %s", "pNextExtentLSNArray =", "26520000") +
      cfmt("\n %45s %s", "currentLSN =", "000000102030") + cfmt("\n %45s %s", "readLSN =", "0000000000009988") +
      cfmt("\n %45s %u", "byteCount =", 100) + cfmt("\n %45s %d", "bytesLeftOnPage =", -1) +
      cfmt("\n %45s %u", "bufferPagesAlloc =", 16) + cfmt("\n %45s %u", "bufferPagesUsed =", 15) +
      cfmt("\n %45s %u", "bufferIndex =", 14) + cfmt("\n %45s %u", "currentExtentNum =", 13) +
      cfmt("\n %45s %u", "currentExtentEID =", 12) + cfmt("\n %45s %u", "dataBytesInBuffer =", 11) +
      cfmt("\n %45s %u", "reallocSize =", 10) + cfmt("\n %45s %8.8X", "ALRflags =", 0xF00D) +
      cfmt("\n %45s %8.8X", "ALRfilter =", 0xBEEF) + cfmt("\n %45s %u", "priorRetExtent =", 9) +
      cfmt("\n %45s %u", "currentRetExtent =", 8) + cfmt("\n %45s %s", "extentFCB =", "26530000") +
      cfmt("\n %45s %s", "sugStartLsn =", "060504030201") + cfmt("\n %45s %u", "agentLogBufferSize =", 65536) +
      cfmt("\n %45s %s", "pAgentLogBuffer =", "26540000") + cfmt("\n %45s %s", "debugDummyLsn =", "0101020203030404");
  EXPECT_EQ(run(qx5::fmtDps_SQLP_ALRCB, d), expected);
}

TEST(SqlpArrayEntries, RenameAndRetrieveLines) {
  qx5test::Data r(12);
  // The extent is signed and the read count unsigned, so -5 and 4000000000 must both survive. The
  // flag is plain lower-case hex without padding: 255 prints as "ff".
  r.i32(0, -5).u32(4, 255).u32(8, 4000000000u);
  EXPECT_EQ(run(qx5::fmtDps_renameArrayEntry, r), cfmt("\n %35s = %d", "RAExtent", -5) + cfmt("\n %35s = %x", "RAFlag", 255) +
                                                     cfmt("\n %35s = %u", "RAReadCount", 4000000000u));
  qx5test::Data t(40);
  t.i32(0, 77).u32(4, 0).u32(8, 0xAB).u32(12, 0xCD).u32(16, 3).i32(20, -911);
  // The lines after the path are the same in both runs, so the two comparisons differ only in
  // whether the path line is present.
  const std::string tail = cfmt("\n %35s = %x", "RTStatus", 0xAB) + cfmt("\n %35s = %x", "RTPathFlags", 0xCD) +
                           cfmt("\n %35s = %u", "RTReadCount", 3) + cfmt("\n %35s = %d", "RTReturnCode", -911);
  EXPECT_EQ(run(qx5::fmtDps_retrieveArrayEntry, t), cfmt("\n %35s = %d", "RTExtent", 77) + tail);
  // With zero at offset 4 the RTPath line is left out altogether. A nonzero word brings it in
  // between the extent and the status, as eight hex digits.
  t.u32(4, 0x26600010);
  EXPECT_EQ(run(qx5::fmtDps_retrieveArrayEntry, t),
            cfmt("\n %35s = %d", "RTExtent", 77) + cfmt("\n %35s = %s", "RTPath", "26600010") + tail);
}

TEST(SqlpAcb, LinesThenNewline) {
  qx5test::Data d(0x10C);
  // The word at 0x010 is 2 rather than 1, so TRUE has to come from a nonzero test and not from a
  // comparison with 1.
  d.u32(0x000, 0x26700000).u32(0x008, 41).u32(0x00C, 40).u32(0x010, 2).u32(0x014, 0xAB).u32(0x018, 0x10);
  // A zero pointer is still printed in this record: the Frapp line expects 00000000, unlike the
  // retrieve entry, which drops its path line.
  d.u32(0x01C, 1).u32(0x020, 4000000000u).u32(0x0B0, 0x26700100).u32(0x0B4, 0x26700200).u32(0x0B8, 0);
  d.u32(0x0BC, 0x26700400).u64(0x0C0, 1).u64(0x0C8, 18446744073709551615ull).u64(0x0D0, 3).u64(0x0D8, 4);
  d.u32(0x0E0, 0x26700500).u32(0x0E4, 8192).u32(0x0E8, 6).u32(0x0EC, 0x26700600).i32(0x0F0, -3);
  d.u32(0x0F4, 100).u32(0x0F8, 200).i32(0x104, -9).u32(0x108, 1700000000u);
  // The dpsAcbFlags format has no blank before the number, so its line ends "=00000010".
  // pointInTime stays a plain number and is not turned into a date. The text closes with a
  // newline, which the other records tested here through run() do not have.
  const std::string expected =
      cfmt("\n %33s %s", "DPS DBCB Address =", "26700000") + cfmt("\n %33s %u", "Transaction Handle =", 41) +
      cfmt("\n %33s %u", "Transaction Handle Prev =", 40) + cfmt("\n %33s %s", "TID Valid =", "TRUE") +
      cfmt("\n %33s %8.8X", "dpsAcbState =", 0xAB) + cfmt("\n %33s%8.8X", "dpsAcbFlags =", 0x10) +
      cfmt("\n %33s %u", "ignoreInterrupt =", 1) + cfmt("\n %33s %u", "Recovery Handle =", 4000000000u) +
      cfmt("\n %33s %s", "myExLogReadBuf =", "26700100") + cfmt("\n %33s %s", "save_xa_cb Address =", "26700200") +
      cfmt("\n %33s %s", "Frapp Address =", "00000000") + cfmt("\n %33s %s", "rfwWorkArea Address =", "26700400") +
      cfmt("\n %33s %s", "Log Record Buffer Address =", "26700500") + cfmt("\n %33s %u", "Read Buffer Size =", 8192) +
      cfmt("\n %33s %u", "Number of RFWD Pools =", 6) +
      cfmt("\n %33s %llu %llu %llu %llu", "bigDummy =", 1ull, 18446744073709551615ull, 3ull, 4ull) +
      cfmt("\n %33s %s", "RFWD Pool List Address =", "26700600") + cfmt("\n %33s %d", "nInitTspRfwPools =", -3) +
      cfmt("\n %33s %u", "lowestExtentNum =", 100) + cfmt("\n %33s %u", "highestExtentNum =", 200) +
      cfmt("\n %33s %d", "rfr_seq =", -9) + cfmt("\n %33s %u", "pointInTime =", 1700000000u) + "\n";
  EXPECT_EQ(run(qx5::fmtDps_SQLP_ACB, d), expected);
  // Only the flag word changes, so this covers the other half of the nonzero test.
  d.u32(0x010, 0);
  EXPECT_NE(run(qx5::fmtDps_SQLP_ACB, d).find(cfmt("\n %33s %s", "TID Valid =", "FALSE")), std::string::npos);
}

}  // namespace

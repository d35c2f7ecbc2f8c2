// DRDA send and receive buffers: the walk that cuts them into DSS pieces,
// the piece rows, the trace layout and the communication trace entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/drda/ddm_codepoints.h"
#include "formatters/drda/drda.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

using Bytes = std::vector<uint8_t>;

// The EBCDIC characters the test data uses (code page 037); control
// characters show as ".".
char ebcdic(uint8_t b) {
  // Letter ranges cannot be one formula, because the EBCDIC alphabet has gaps: A-I sit at
  // 0xC1-0xC9, J-R at 0xD1-0xD9, and S-Z start at 0xE2, not 0xE1. So 0xE2 gives "S" and 0xE9 gives
  // "Z".
  if (b == 0x40) return ' ';
  if (b >= 0xC1 && b <= 0xC9) return static_cast<char>('A' + (b - 0xC1));
  if (b >= 0xD1 && b <= 0xD9) return static_cast<char>('J' + (b - 0xD1));
  if (b >= 0xE2 && b <= 0xE9) return static_cast<char>('S' + (b - 0xE2));
  if (b >= 0xF0 && b <= 0xF9) return static_cast<char>('0' + (b - 0xF0));
  if (b == 0xD0) return '}';
  if (b == 0xC0) return '{';
  // Control characters, and the accented letters at 0x41-0x49, 0x51-0x59
  // and 0x80, lie outside 0x20-0x7E.
  if (b < 0x40 || (b >= 0x41 && b <= 0x49) || (b >= 0x51 && b <= 0x59) || b == 0x80) return '.';
  // Test data with an unmapped byte fails the test here instead of producing an expectation nobody
  // checked. Map the byte above, or write the expected row out by hand, before using it in a new
  // case.
  ADD_FAILURE() << "test data byte without a known EBCDIC character: " << int(b);
  return '?';
}
// Upper bound 0x7E belongs to the buffer layout only; the trace layout stops at 0x7D, so traceRow
// has its own test and must not call this.
char ascii(uint8_t b) { return b >= 0x20 && b <= 0x7E ? static_cast<char>(b) : '.'; }

std::string hex2(uint8_t b) {
  char s[3];
  // Two digits and the terminating NUL fill the three bytes exactly.
  snprintf(s, sizeof s, "%02X", b);
  return s;
}

// One row of a buffer piece: "%04X:  ", the pairs with a blank after the
// eighth, a completed row's blanks, and the two 16-character columns.
std::string row(uint32_t off, const Bytes& b) {
  char o[16];
  snprintf(o, sizeof o, "%04X:  ", off);
  std::string s = o, a, e;
  for (size_t i = 0; i < b.size(); ++i) {
    s += hex2(b[i]);
    // The middle blank is added here only when an eighth byte exists; shorter rows get it below.
    // Either way the hex part is 33 characters wide.
    if (i == 7) s += ' ';
    a += ascii(b[i]);
    e += ebcdic(b[i]);
  }
  // Five bytes give 10 digits, the middle blank and 22 blanks, 33 in all. The ASCII column is
  // filled with blanks but the EBCDIC column with dots, so a filler dot there looks the same as an
  // unprintable byte.
  if (b.size() < 16) {
    if (b.size() < 8) s += ' ';
    s += std::string(2 * (16 - b.size()), ' ');
    a += std::string(16 - b.size(), ' ');
    e += std::string(16 - b.size(), '.');
  }
  return s + "  " + a + "  " + e + "\n";
}

// The caption is used exactly as passed. Callers that expect a 45-column caption must pad it
// first, unlike traceHeading, which pads for itself.
std::string heading(const std::string& caption) {
  return caption + "(ASCII)           (EBCDIC)" +
         "\n        0 1 2 3 4 5 6 7  8 9 A B C D E F  0123456789ABCDEF  0123456789ABCDEF\n";
}

// Pads but never cuts, so a longer caption pushes the column titles to the right.
std::string pad45(std::string c) {
  if (c.size() < 45) c += std::string(45 - c.size(), ' ');
  return c;
}

// A whole piece under its caption (already padded or not, as the caller
// prints it).
std::string piece(const std::string& caption, const Bytes& b) {
  std::string s = heading(caption);
  // Offsets restart at 0000 for each piece rather than counting from the start of the record.
  // Empty bytes produce no row here, which differs from the formatter's output for a count of 0,
  // so that case is spelled out in its own test.
  for (size_t at = 0; at < b.size(); at += 16)
    s += row(static_cast<uint32_t>(at), Bytes(b.begin() + at, b.begin() + std::min(b.size(), at + 16)));
  return s + "\n\n";
}

std::string cap(const std::string& name, const std::string& type) { return pad45("            " + name + " " + type); }
const std::string kUnknownCap = pad45("            UNKNOWN ???DSS");
// These two captions begin with 13 blanks, one more than the captions built by cap().
const std::string kNextRecord = pad45("             NEXT DSS LOGICAL RECORD");
const std::string kNextBuffer = pad45("             NEXT BUFFER");

// A DSS header: length, marker, format byte, correlator 1, then the first
// object's length and code point.
Bytes dss(uint16_t ll, uint8_t format, uint16_t cp, uint16_t objLen = 4) {
  // The length is written as given and never checked against the bytes that follow, which lets
  // cases state false lengths. With 0x800C the top bit announces a continuation and the remaining
  // 12 is the piece length, header included. The default object length 4 covers just its own
  // length and code point fields.
  return {static_cast<uint8_t>(ll >> 8), static_cast<uint8_t>(ll), 0xD0, format, 0x00, 0x01,
          static_cast<uint8_t>(objLen >> 8), static_cast<uint8_t>(objLen), static_cast<uint8_t>(cp >> 8),
          static_cast<uint8_t>(cp)};
}
Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}
// There is no bounds check: off + n must not exceed the size of b.
Bytes slice(const Bytes& b, size_t off, size_t n) { return Bytes(b.begin() + off, b.begin() + off + n); }
// Cycles through 0xC1-0xC9, which ebcdic() maps to A-I and the ASCII column shows as dots, so the
// length can vary freely without meeting an unmapped byte.
Bytes letters(size_t n) {
  Bytes v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(0xC1 + i % 9);
  return v;
}

// Runs the whole record through the formatter and returns all it wrote, so expected strings must
// cover every piece and notice in order.
std::string buffer(const Bytes& b) {
  Out out;
  qx5::formatDrdaBufferRecord(out, qx5::Bytes(b.data(), static_cast<uint32_t>(b.size())));
  return out.text();
}

}  // namespace

// Each record is built first, then cut by hand with slice() into the pieces the walk should yield.
// The two must be changed together: a different byte count in a record shifts the offsets in its
// expectation.
TEST(DrdaBufferWalk, PiecesOfTheRecord) {
  const Bytes excsat = cat({dss(10, 0x01, 0x1041)});
  const Bytes five = {0xC1, 0xC2, 0xF1, 0x40, 0x00};
  // The record has 13 bytes. A stated length of 0 still consumes the 10-byte header, and the 3
  // bytes left are too few for another one.
  const Bytes zeroLen = cat({dss(0, 0x01, 0x1041), {0xF1, 0xF2, 0xF3}});
  // The header states 0x30, 48 bytes, but only 16 exist; those 16 are shown, followed by the
  // notice.
  const Bytes cut = cat({dss(0x30, 0x02, 0x2408), letters(6)});
  // Pieces are 12, 5 and 10 bytes. The continuation's length, 0x0005, counts its own two length
  // bytes, and since its top bit is clear the next bytes are read as a new DSS header.
  const Bytes continued = cat({dss(0x800C, 0x03, 0x2414), {0xC1, 0xC2}, {0x00, 0x05, 0xF1, 0xF2, 0xF3}, excsat});
  // In 0x8003 the top bit says that another continuation follows, and the low bits give 3 bytes
  // including the length field. The second one, 0x0004, ends the chain.
  const Bytes contTwice = cat({dss(0x800C, 0x03, 0x2414), {0xC1, 0xC2}, {0x80, 0x03, 0xF1}, {0x00, 0x04, 0xF2, 0xF3}});
  // A continuation length of 0 takes everything left, here 4 + 10 = 14 bytes, so the EXCSAT at the
  // end gets no caption of its own.
  const Bytes contZero = cat({dss(0x800A, 0x03, 0x2414), {0x00, 0x00, 0xF1, 0xF2}, excsat});
  const Bytes contTopOnly = cat({dss(0x800A, 0x03, 0x2414), {0x80, 0x00, 0xF1}});
  // One byte cannot hold a two-byte continuation length, so it is shown as the rest, without a
  // notice.
  const Bytes contOneByte = cat({dss(0x800A, 0x03, 0x2414), {0xF9}});
  // 0x20 asks for 32 bytes where 3 remain. Unlike a zero length, this does bring the notice.
  const Bytes contPast = cat({dss(0x800A, 0x03, 0x2414), {0x00, 0x20, 0xF1}});
  // The unknown code point makes the first piece swallow the record: all 20 bytes appear together
  // although the header states 10.
  const Bytes unknownFirst = cat({dss(10, 0x01, 0x1234), excsat});
  // Compare with the next two records: the stated length of 12 is kept only because the DSS is
  // encrypted and is not the first. The pieces are 10, 12 and 10 bytes.
  const Bytes encryptedLater = cat({excsat, dss(12, 0x04, 0x1234), {0xC1, 0xC2}, excsat});
  const Bytes encryptedFirst = cat({dss(12, 0x04, 0x1234), {0xC1, 0xC2}, excsat});
  const Bytes unknownAfter = cat({excsat, dss(10, 0x02, 0x1234), excsat});
  // An unknown type has the same effect as an unknown first code point: the code point is still
  // named, but all 20 bytes go into one piece.
  const Bytes badType = cat({dss(10, 0x07, 0x1041), excsat});
  // The 11 bytes after the first DSS are enough for a header, but their third byte is 0xC3 instead
  // of the marker 0xD0.
  const Bytes nextBuffer = cat({excsat, {0xC1, 0xC2, 0xC3, 0x00, 0x40, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5}});
  // The third byte is the marker here, yet 4 bytes are too few for a header; the size decides
  // before the marker does.
  const Bytes shortTail = cat({excsat, {0xC1, 0xC2, 0xD0, 0x01}});
  // The caption is 12 blanks, a 17-character name, a blank and 16 characters of type: 46, one over
  // the padding width.
  const Bytes longName = cat({dss(10, 0x04, 0xC005)});
  // In 0x55 only the low nibble, 5, selects the type; the high nibble does not change the caption.
  const Bytes noReply = cat({dss(10, 0x55, 0x200C)});

  const struct {
    const char* what;
    Bytes data;
    std::string want;
  } cases[] = {
      {"5 bytes", five, piece(kUnknownCap, five)},
      {"length 0 is a 10-byte piece", zeroLen,
       piece(cap("EXCSAT", "RQSDSS"), slice(zeroLen, 0, 10)) + piece(kUnknownCap, slice(zeroLen, 10, 3))},
      {"cut by the record's end", cut, piece(cap("SQLCARD", "RPYDSS"), cut) + qx5test::outsideNotice("DSS")},
      {"continued once", continued,
       piece(cap("SQLSTT", "OBJDSS"), slice(continued, 0, 12)) + piece(kNextRecord, slice(continued, 12, 5)) +
           piece(cap("EXCSAT", "RQSDSS"), excsat)},
      {"continued twice", contTwice,
       piece(cap("SQLSTT", "OBJDSS"), slice(contTwice, 0, 12)) + piece(kNextRecord, slice(contTwice, 12, 3)) +
           piece(kNextRecord, slice(contTwice, 15, 4))},
      {"continuation length 0 is the rest", contZero,
       piece(cap("SQLSTT", "OBJDSS"), slice(contZero, 0, 10)) + piece(kNextRecord, slice(contZero, 10, 14))},
      {"continuation of only the top bit is the rest", contTopOnly,
       piece(cap("SQLSTT", "OBJDSS"), slice(contTopOnly, 0, 10)) + piece(kNextRecord, slice(contTopOnly, 10, 3))},
      {"continuation of one byte", contOneByte,
       piece(cap("SQLSTT", "OBJDSS"), slice(contOneByte, 0, 10)) + piece(kNextRecord, {0xF9})},
      {"continuation past the end", contPast,
       piece(cap("SQLSTT", "OBJDSS"), slice(contPast, 0, 10)) + piece(kNextRecord, slice(contPast, 10, 3)) +
           qx5test::outsideNotice("DSS")},
      {"unknown code point first", unknownFirst, piece(cap("UNKNOWN", "RQSDSS"), unknownFirst)},
      {"encrypted unknown code point later keeps its length", encryptedLater,
       piece(cap("EXCSAT", "RQSDSS"), excsat) + piece(cap("UNKNOWN", "OBJDSS ENCRYPTED"), slice(encryptedLater, 10, 12)) +
           piece(cap("EXCSAT", "RQSDSS"), excsat)},
      {"encrypted unknown code point first", encryptedFirst,
       piece(cap("UNKNOWN", "OBJDSS ENCRYPTED"), encryptedFirst)},
      {"unknown code point later, not encrypted", unknownAfter,
       piece(cap("EXCSAT", "RQSDSS"), excsat) + piece(cap("UNKNOWN", "RPYDSS"), slice(unknownAfter, 10, 20))},
      {"unknown DSS type", badType, piece(cap("EXCSAT", "???DSS"), badType)},
      {"bytes without the marker", nextBuffer,
       piece(cap("EXCSAT", "RQSDSS"), excsat) + piece(kNextBuffer, slice(nextBuffer, 10, 11))},
      {"fewer than 10 bytes after a DSS", shortTail,
       piece(cap("EXCSAT", "RQSDSS"), excsat) + piece(kUnknownCap, slice(shortTail, 10, 4))},
      {"a caption longer than 45 is not cut", longName,
       piece("            PRIVATE_SQLDA_OUT OBJDSS ENCRYPTED", longName)},
      {"type is the low nibble", noReply, piece(cap("OPNQRY", "RQSDSS NOREPLY"), noReply)},
      {"empty record", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(buffer(c.data), c.want) << c.what;
}

TEST(DrdaBufferWalk, RowsOfAPiece) {
  // The sizes straddle the middle blank at 8 bytes and the row ends at 16 and 32, where padding
  // and row breaks go wrong first.
  for (size_t n : {1u, 7u, 8u, 9u, 15u, 16u, 17u, 31u, 32u, 33u}) {
    const Bytes b = letters(n);
    Out out;
    qx5::writeAsciiEbcdicDump(out, "CAPTION ", qx5::Bytes(b.data(), static_cast<uint32_t>(n)),
                              static_cast<uint32_t>(n));
    EXPECT_EQ(out.text(), piece("CAPTION ", b)) << n;
  }
  // 0xC1 is "A" in EBCDIC and not printable in the ASCII column; 0x41 the
  // other way round (its EBCDIC character lies outside 0x20-0x7E).
  const Bytes b = {0xC1, 0x41, 0x7E, 0x7F, 0x20};
  Out out;
  qx5::writeAsciiEbcdicDump(out, "", qx5::Bytes(b.data(), 5), 5);
  // Written out because ebcdic() has no mapping for 0x7E and 0x7F. The 23 blanks are the middle
  // blank and 11 missing pairs; the first of the 12 dots stands for the byte 0x20, the other 11
  // are filler.
  EXPECT_EQ(out.text(), heading("") + "0000:  C1417E7F20" + std::string(23, ' ') + "  .A~. " + std::string(11, ' ') +
                            "  A.=\"" + std::string(12, '.') + "\n\n\n");
}

TEST(DrdaBufferWalk, CountsAndOffsetsPastTheBytes) {
  const Bytes b = letters(20);
  Out out;
  // The count of 100 exceeds the 20 bytes given, so the rows stop at the bytes and the notice
  // follows.
  qx5::writeAsciiEbcdicDump(out, "X", qx5::Bytes(b.data(), 20), 100);
  EXPECT_EQ(out.text(), piece("X", b) + qx5test::outsideNotice("dump"));
  Out empty;
  qx5::writeAsciiEbcdicDump(empty, "X", qx5::Bytes(b.data(), 20), 0);
  // A count of 0 still prints one offset, with no columns after it.
  EXPECT_EQ(empty.text(), heading("X") + "0000:  \n\n");
  // Offsets past 0xFFFF take a fifth digit.
  std::vector<uint8_t> big(0x10010, 0x40);
  Out wide;
  qx5::writeAsciiEbcdicDump(wide, "", qx5::Bytes(big.data(), 0x10010), 0x10010);
  // The leading newline ties the match to the start of a row, so the digits cannot be found inside
  // a longer offset or in the data.
  EXPECT_NE(wide.text().find("\nFFF0:  "), std::string::npos);
  EXPECT_NE(wide.text().find("\n10000:  4040"), std::string::npos);
}

namespace {

std::string traceHeading(const std::string& caption) {
  return "\n" + pad45(caption) +
         "(ASCII)           (EBCDIC)\n         0 1 2 3 4 5 6 7  8 9 A B C D E F   0123456789ABCDEF  "
         "0123456789ABCDEF\n";
}

// A row of the trace layout: the two 8-byte groups (each with its blank
// when whole) padded to 34, the ASCII column (0x20-0x7D) padded with
// blanks, then one EBCDIC character per byte.
std::string traceRow(uint32_t off, const Bytes& b) {
  char o[16];
  snprintf(o, sizeof o, "  %04X  ", off);
  std::string hex, a, e;
  for (size_t i = 0; i < b.size(); ++i) {
    hex += hex2(b[i]);
    if (i == 7 || i == 15) hex += ' ';
    a += b[i] >= 0x20 && b[i] <= 0x7D ? static_cast<char>(b[i]) : '.';
    e += ebcdic(b[i]);
  }
  // A full row has 32 digits and two blanks, exactly 34, so the subtraction cannot wrap as long as
  // b holds at most 16 bytes. For 12 bytes it is 24 digits, one blank and 9 of padding.
  return o + hex + std::string(34 - hex.size(), ' ') + "  " + a + std::string(16 - a.size(), ' ') + "  " + e + "\n";
}

}  // namespace

TEST(DrdaTraceText, AsciiEbcdicRows) {
  for (size_t n : {0u, 5u, 8u, 12u, 16u, 21u}) {
    const Bytes b = letters(n);
    Out text;
    qx5::appendAsciiEbcdicDump(text, qx5::Bytes(b.data(), static_cast<uint32_t>(n)), "            CAP");
    // With no bytes the heading stands alone; this layout prints no offset row for empty data,
    // unlike writeAsciiEbcdicDump.
    std::string want = traceHeading("            CAP");
    for (size_t at = 0; at < n; at += 16)
      want += traceRow(static_cast<uint32_t>(at), Bytes(b.begin() + at, b.begin() + std::min(n, at + 16)));
    EXPECT_EQ(text.text(), want) << n;
  }
  // The trace layout shows 0x7E as "." in both columns.
  const Bytes b = {0x7E, 0x7D};
  Out text;
  qx5::appendAsciiEbcdicDump(text, qx5::Bytes(b.data(), 2), "");
  EXPECT_EQ(text.text(), traceHeading("") + "  0000  7E7D" + std::string(30, ' ') + "  .}" + std::string(14, ' ') +
                             "  ='\n");
}

TEST(DrdaTraceText, SendAndReceiveBuffers) {
  const Bytes excsat = dss(10, 0x01, 0x1041);
  // The leading byte is not part of the DSS data: 1 selects "(AR)" and 2 "(AS)" in the title, and
  // row offsets count from the byte after it. The extra 0xC1 at the end becomes a piece of its
  // own.
  const Bytes ar = cat({{0x01}, excsat, {0xC1}});
  Out text;
  EXPECT_EQ(qx5::formatDrdaCommTrace(1177, 12, qx5::Bytes(ar.data(), 12), text), 12);
  std::string want = "\n\tSEND BUFFER(AR):\n" + traceHeading("            EXCSAT RQSDSS") + traceRow(0, excsat) +
                     traceHeading("            UNKNOWN ???DSS") + traceRow(0, {0xC1});
  EXPECT_EQ(text.text(), want);
  const Bytes as = cat({{0x02}, excsat});
  Out recv;
  EXPECT_EQ(qx5::formatDrdaCommTrace(1178, 11, qx5::Bytes(as.data(), 11), recv), 11);
  EXPECT_EQ(recv.text(), "\n\tRECEIVE BUFFER(AS):\n" + traceHeading("            EXCSAT RQSDSS") + traceRow(0, excsat));
  // A length past the bytes: what is there, then the notice.
  Out past;
  // The return value is the length passed in, 50, and not the 11 bytes that were there.
  EXPECT_EQ(qx5::formatDrdaCommTrace(1178, 50, qx5::Bytes(as.data(), 11), past), 50);
  EXPECT_EQ(past.text(), recv.text() + qx5test::outsideNotice("trace data"));
  // Other types write nothing and give 0.
  for (int32_t type : {0, 177, 1176, 1183}) {
    Out none;
    EXPECT_EQ(qx5::formatDrdaCommTrace(type, 11, qx5::Bytes(as.data(), 11), none), 0) << type;
    EXPECT_EQ(none.text(), "") << type;
  }
}

TEST(DrdaTraceText, Sqlca) {
  Data s(136);
  // The explicit size 8 keeps the embedded NULs, which a plain literal would end at. The message
  // length at 16 is 9 while the text has 7 characters, so two NULs must show up in the output.
  s.text(0, std::string("SQLCA\0\0X", 8)).i32(8, 136).i32(12, -551).u16(16, 9).text(18, "QX5USR1").text(88, "SQLRI02 ");
  // The six SQLERRD values are 4 bytes each from 96, so 116 is the last one. The 11 warning
  // characters start at 120 and the SQLSTATE at 131 ends the structure at 136.
  s.bytes(96, {0x01, 0x02, 0x03, 0x04}).bytes(116, {0xAA, 0xBB, 0xCC, 0xDD}).text(120, "W  W       ");
  s.text(131, "42501");
  Out text;
  EXPECT_EQ(qx5::formatDrdaCommTrace(1179, 136, view(s), text), 136);
  // The first 28 characters include two NULs, so the size has to be given; change it along with
  // the text.
  EXPECT_EQ(text.text(), std::string("\tSQLCA \n\n\tSQLCAID:  SQLCA\0\0X", 28) +
                             "\n\tSQLCABC:  136\n\tSQLCODE:  -551\n\tSQLERRML: 9\n\tSQLERRMC: " +
                             std::string("QX5USR1\0\0", 9) +
                             "\n\tSQLERRP:  SQLRI02 \n\tSQLERRD[0->5]: 01020304, 00000000, 00000000, 00000000, "
                             "00000000, AABBCCDD\n\tSQLWARN(0->A): W,  ,  , W,  ,  ,  ,  ,  ,  ,  \n\tSQLSTATE: 42501\n");
  // A length of 0 or below shows no message text; above 70 shows 70.
  Out none;
  // The length field is read as a signed 16-bit value, so 0xFFFF prints as -1 and selects no text.
  qx5::appendSqlcaText(none, view(Data(136).u16(16, 0xFFFF)));
  EXPECT_NE(none.text().find("\n\tSQLERRML: -1\n\tSQLERRMC: \n\tSQLERRP:  "), std::string::npos);
  Out longer;
  // The text field runs from 18 to 87 and SQLERRP starts at 88, so the limit of 70 keeps a length
  // of 200 from printing the fields behind it.
  qx5::appendSqlcaText(longer, view(Data(136).u16(16, 200).text(18, std::string(70, 'M'))));
  EXPECT_NE(longer.text().find("\n\tSQLERRMC: " + std::string(70, 'M') + "\n\tSQLERRP:  "), std::string::npos);
  // Fewer than 136 bytes: the notice and the bytes.
  const Bytes few = {0xC1, 0xC2, 0xC3};
  Out shortText;
  EXPECT_EQ(qx5::formatDrdaCommTrace(1179, 3, qx5::Bytes(few.data(), 3), shortText), 3);
  EXPECT_EQ(shortText.text(), "\tSQLCA \n*** The record holds 3 bytes; its structure needs 136. The record's bytes follow. ***\n" +
                                  traceHeading("") + traceRow(0, few));
}

TEST(DrdaTraceText, CommunicationErrors) {
  // Seven 40-byte texts start at 4 and follow one another up to 284, where the function's return
  // code sits; the kind byte at 288 is the last of the 289.
  Data e(289);
  e.u16(0, 0xFFFE).text(4, "PRC1").text(44, "SRC2").text(84, "SNS3").text(124, "TCPIP").text(164, "SOCKETS");
  e.text(204, "QX5HOST1").text(244, "recv").i32(284, -10);
  const std::string common =
      "\tSEVERITY              = -2\n\tPROTOCOL USED         = TCPIP\n\tAPI USED              = SOCKETS\n"
      "\tFUNCTION              = recv\n";
  // The kind byte chooses the labels for the same stored texts: "PRC1" is a primary return code
  // for 0 and 255, ERRNO for 3 and 11, and a CPI-C return code for 4. Kind 5 prints none of them,
  // nor the partner's name.
  const struct {
    int32_t type;
    uint8_t kind;
    bool partner;
    std::string want;
  } cases[] = {
      {1180, 0, true,
       common + "\tCOMMUNICATIONS ERROR SENDING\n\n\tSEND FUNCTION RC      = -10\n\tPARTNER LU NAME       = QX5HOST1\n"
                "\tPRIMARY RETURN CODE   = PRC1\n\tSECONDARY RETURN CODE = SRC2\n\tSENSE CODE            = SNS3\n"},
      {1181, 255, false,
       common + "\n\tCOMMUNICATIONS ERROR RECEIVING\n\n\tRECEIVE FUNCTION RC   = -10\n"
                "\tPRIMARY RETURN CODE   = PRC1\n\tSECONDARY RETURN CODE = SRC2\n\tSENSE CODE            = SNS3\n"},
      {1182, 3, true,
       common + "\tCOMMUNICATIONS ERROR \n\n\tINIT FUNCTION RC      = -10\n\tHOST ID               = QX5HOST1\n"
                "\tERRNO                 = PRC1\n"},
      {1180, 11, false, common + "\tCOMMUNICATIONS ERROR SENDING\n\n\tSEND FUNCTION RC      = -10\n\tERRNO                 = PRC1\n"},
      {1181, 4, true,
       common + "\n\tCOMMUNICATIONS ERROR RECEIVING\n\n\tRECEIVE FUNCTION RC   = -10\n\tHOST ID               = QX5HOST1\n"
                "\tCPI-C RETURN CODE     = PRC1\n\tERRNO                 = SRC2\n\tINTERNAL RETURN CODE  = SNS3\n"},
      {1182, 5, true, common + "\tCOMMUNICATIONS ERROR \n\n\tINIT FUNCTION RC      = -10\n"},
  };
  for (const auto& c : cases) {
    // The record is reused, so both varying fields are rewritten every time. Eight NULs cover
    // "QX5HOST1" exactly, and an empty name drops its line from the output.
    e.u8(288, c.kind).text(204, c.partner ? "QX5HOST1" : std::string(8, '\0'));
    Out text;
    EXPECT_EQ(qx5::formatDrdaCommTrace(c.type, 289, view(e), text), 289);
    EXPECT_EQ(text.text(), c.want) << c.type << " " << int(c.kind);
  }
  // Texts print up to their NUL, at most 40 bytes.
  e.u8(288, 0).text(124, std::string(40, 'P')).text(164, std::string(40, 'A'));
  Out full;
  qx5::formatDrdaCommTrace(1180, 289, view(e), full);
  EXPECT_NE(full.text().find("\tPROTOCOL USED         = " + std::string(40, 'P') + "\n\tAPI USED"), std::string::npos);
  // Fewer than 289 bytes: the notice and the bytes.
  Out shortText;
  const Bytes few = {0xF1, 0xF2};
  EXPECT_EQ(qx5::formatDrdaCommTrace(1181, 2, qx5::Bytes(few.data(), 2), shortText), 2);
  // No severity or other line comes before the notice here, whereas the SQLCA text prints its
  // title first.
  EXPECT_EQ(shortText.text(), "*** The record holds 2 bytes; its structure needs 289. The record's bytes follow. ***\n" +
                                  traceHeading("") + traceRow(0, few));
}

TEST(DdmCodePoints, TheTable) {
  const auto t = qx5::codePointTable();
  // A fatal check, because the fixed indexes below, up to 393, need this many rows.
  ASSERT_EQ(t.size(), 394u);
  EXPECT_EQ(t[0].codePoint, 0);
  EXPECT_EQ(t[0].kind, 1);
  EXPECT_STREQ(t[0].description, "UNKNOWN - UNKNOWN");
  EXPECT_STREQ(t[0].name, "UNKNOWN");
  EXPECT_EQ(t[1].codePoint, 0x000C);
  EXPECT_EQ(t[393].codePoint, 0xC900);
  int perKind[10] = {};
  size_t longest = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    // Row 0 is left out of the ordering check; it is the UNKNOWN row that failed lookups return.
    if (i > 1) {
      EXPECT_LT(t[i - 1].codePoint, t[i].codePoint) << "rows ascend and are distinct: " << t[i].name;
    }
    // These checks must stay fatal: kind is used as an index into perKind, which has 10 elements.
    ASSERT_GE(t[i].kind, 1);
    ASSERT_LE(t[i].kind, 9);
    ++perKind[t[i].kind];
    longest = std::max(longest, std::string(t[i].name).size());
    // rfind with position 0 can match only at the start, so this tests that the description begins
    // with the name.
    EXPECT_EQ(std::string(t[i].description).rfind(t[i].name, 0), 0u) << t[i].name;
  }
  // Element 0 is unused since kinds start at 1. The nine counts add up to 394, the table size, so
  // a new row changes both numbers.
  const int want[10] = {0, 24, 53, 24, 39, 107, 88, 3, 39, 17};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(perKind[k], want[k]) << "kind " << k;
  EXPECT_EQ(longest, 17u);
}

TEST(DdmCodePoints, LookupByTheLowSixteenBits) {
  // row is the code point expected in the entry found; it equals cp for a known code point and is
  // 0 when the lookup falls back to UNKNOWN.
  const struct {
    uint16_t cp;
    int32_t row;
    const char* name;
    const char* description;
  } cases[] = {
      {0x1041, 0x1041, "EXCSAT", "EXCSAT - Exchange Server Attributes"},
      {0xC900, 0xC900, "CCSIDBIDI", "CCSIDBIDI"},
      {0x000C, 0x000C, "CODPNT", "CODPNT - Code Point"},
      {0x2408, 0x2408, "SQLCARD", "SQLCARD - SQL Communications Area Reply Data"},
      {0xC001, 0xC001, "SPRTN", "SPRTN - Stored Procedure Return (PRIVATE CODE POINT)"},
      {0x115C, 0x115C, "DTALCKLST", "DTALCKLST - DTA Lock List (returned by Zentari)"},
      {0x7778, 0x7778, "DUOW_FAIL", "DUOW_FAIL - Distributed Unit of work Fail"},
      {0x1234, 0, "UNKNOWN", "UNKNOWN - UNKNOWN"},
      {0x0000, 0, "UNKNOWN", "UNKNOWN - UNKNOWN"},
      {0xFFFF, 0, "UNKNOWN", "UNKNOWN - UNKNOWN"},
  };
  for (const auto& c : cases) {
    const qx5::CodePointEntry& e = qx5::findCodePointEntry(c.cp);
    EXPECT_EQ(e.codePoint, c.row) << c.cp;
    EXPECT_STREQ(e.name, c.name);
    EXPECT_STREQ(e.description, c.description);
  }
  // Comparing addresses shows that the lookup returns a reference into the table itself, not an
  // equal entry elsewhere.
  EXPECT_EQ(&qx5::findCodePointEntry(0), &qx5::codePointTable()[0]);
  EXPECT_EQ(qx5::findCodePointEntry(0x1439).kind, 7);
  EXPECT_EQ(qx5::findCodePointEntry(0x2408).kind, 8);
}

// Memory tuner shared memory area: byte rows, header, and the checked walk
// of the element stream.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "route_checks.h"
#include "sqb/sqlb_ts.h"

namespace {

using qx5::Bytes;
using qx5::Out;
using qx5test::Data;
using qx5test::view;

// Byte rows written from their description: "%02hhx" each, nine blanks and
// the row's raw characters after every sixteenth, a blank after every
// fourth otherwise; a short last row pads 17 - r blanks and nine more.
std::string rows(const std::vector<uint8_t>& b) {
  static const char kHex[] = "0123456789abcdef";
  std::string s;
  // k counts from 1, so k % 16 == 0 falls on the last byte of a row, and that row's raw characters
  // are b[k - 16] to b[k - 1].
  for (size_t k = 1; k <= b.size(); ++k) {
    s += kHex[b[k - 1] >> 4];
    s += kHex[b[k - 1] & 0xF];
    // The test for 16 must come first, because 16 is also a multiple of 4 and a full row takes
    // nine blanks here, not one.
    if (k % 16 == 0)
      s += std::string(9, ' ') + std::string(b.begin() + static_cast<long>(k - 16), b.begin() + static_cast<long>(k)) + "\n";
    else if (k % 4 == 0)
      s += ' ';
  }
  // With r = 12 the loop has already put a blank after the third group, and 17 - 12 + 9 = 14 more
  // follow before the characters. With r = 0 no row is left over.
  if (const size_t r = b.size() % 16)
    s += std::string(17 - r + 9, ' ') + std::string(b.end() - static_cast<long>(r), b.end()) + "\n";
  return s + "\n";
}

TEST(StmmSharedMemRows, ShortAndFullRows) {
  const std::vector<uint8_t> twelve = {'a', 'b', 'c', 'd', 0x00, 0xFF, 0x10, 'x', 'y', 'z', '\n', '!'};
  Out out;
  qx5::printStmmBinaryDump(out, 12, view(twelve));
  // The NUL, 0xFF and newline bytes go into the character column unchanged, so the expected text
  // is built from a pointer and a length; a plain C string would end at the NUL.
  EXPECT_EQ(out.text(), std::string("61626364 00ff1078 797a0a21 ") + std::string(5 + 9, ' ') +
                            std::string(reinterpret_cast<const char*>(twelve.data()), 12) + "\n\n");

  const std::vector<uint8_t> twenty = qx5test::seq(0x41, 20);
  Out out2;
  qx5::printStmmBinaryDump(out2, 20, view(twenty));
  EXPECT_EQ(out2.text(), "41424344 45464748 494a4b4c 4d4e4f50         ABCDEFGHIJKLMNOP\n"
                         "51525354 " + std::string(13 + 9, ' ') + "QRST\n\n");
  Out out3;
  // The length argument decides how much is dumped: 0 against a view of 20 bytes leaves just the
  // closing newline.
  qx5::printStmmBinaryDump(out3, 0, view(twenty));
  EXPECT_EQ(out3.text(), "\n");
}

// A segment with a header and a stream of elements written in order.
class Segment {
 public:
  Segment() : d_(4096) {
    d_.text(0, "QX5STMMWALLONE!!").u32(16, 3).text(96, "QX5STMMWALLTWO!!").u32(112, 4242);
    for (size_t k = 0; k < 64; ++k) d_.u8(32 + k, static_cast<uint8_t>(k));
    // The stream head sits at 512 with its size first and its type 8 bytes later. Type 1 is what
    // the walk expects there; close() fills in the size.
    d_.u64(512 + 8, 1);
  }
  // Writes size and type as two 64-bit words with the payload behind them. The size is taken as
  // given and not checked against the payload, so a test can claim any length.
  Segment& element(uint64_t size, uint64_t type, const std::vector<uint8_t>& payload = {}) {
    d_.u64(pos_, size).u64(pos_ + 8, type);
    for (size_t k = 0; k < payload.size(); ++k) d_.u8(pos_ + 16 + k, payload[k]);
    // The position moves by the claimed size, not by what was written. Size 0 leaves it in place
    // and 0xFFFFFFFFFFFFFFF0 wraps it from 528 back to 512, so such cases must pass close() a size
    // of their own.
    pos_ += size;
    return *this;
  }
  // The stream head's size: what was written, unless given.
  Segment& close(int64_t size = -1) {
    // The size counts the 16-byte head as well: elements of 24 and 18 bytes give 16 + 24 + 18 =
    // 58.
    d_.u64(512, size >= 0 ? static_cast<uint64_t>(size) : pos_ - 512);
    return *this;
  }
  Data& data() { return d_; }

 private:
  Data d_;
  size_t pos_ = 528;
};

std::vector<uint8_t> dbl(double v) {
  std::vector<uint8_t> b(8);
  std::memcpy(b.data(), &v, 8);
  return b;
}
// Writes the low n bytes of v, lowest first: le(0xFFFE, 2) gives FE FF, which the node number line
// shows as -2.
std::vector<uint8_t> le(uint64_t v, size_t n) {
  std::vector<uint8_t> b(n);
  for (size_t k = 0; k < n; ++k) b[k] = static_cast<uint8_t>(v >> (8 * k));
  return b;
}
std::vector<uint8_t> str(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Runs the formatter for the whole area and keeps what follows the stream title, so the stream
// cases need not repeat the binary dump and the header.
std::string streamPart(Data& d) {
  Out out;
  qx5::fmt_STMM_SHARED_MEM_AREA_PD(out, view(d.vec()));
  const std::string& t = out.text();
  const std::string mark = "\nPrinting shared memory data stream: \n";
  const size_t at = t.find(mark);
  EXPECT_NE(at, std::string::npos);
  return t.substr(at + mark.size());
}

const char kParsing[] = "\n\nParsing shared memory segment...\n\n";
const char kFinished[] = "Finished printing shared memory data stream \n\n";

TEST(StmmSharedMem, DumpsTheSegmentThenTheHeaderThenTheStream) {
  Segment s;
  // The sizes include the 16-byte element head: 28 leaves 12 bytes for a name of 6, and the walk
  // goes on from the claimed size, not from the end of the name.
  s.element(24, 2, dbl(0.5)).element(28, 4, str("QX5DB1")).element(26, 8, str("QX5INST1")).element(18, 16, le(0xFFFE, 2));
  s.element(20, 32, le(86400, 4)).close();
  Out out;
  qx5::fmt_STMM_SHARED_MEM_AREA_PD(out, view(s.data().vec()));
  const std::vector<uint8_t>& b = s.data().vec();
  // The four cuts, together with the two 16-byte texts and the two 32-bit words, cover bytes 0 to
  // 511 without a gap.
  auto part = [&](size_t off, size_t n) { return std::vector<uint8_t>(b.begin() + static_cast<long>(off), b.begin() + static_cast<long>(off + n)); };
  const std::string expected =
      "Dumping entire memory segment in binary before attempting to parse elements:\n\n" + rows(b) +
      "\n\nFinished binary dump\n"
      "Printing shared memory header: \n"
      "pFirstWall: QX5STMMWALLONE!!\n"
      "version: 3\n"
      "pad2 binary dump: \n" + rows(part(20, 12)) +
      "vLatch binary dump: \n" + rows(part(32, 64)) +
      "pSecondWall: QX5STMMWALLTWO!!\n"
      "latchOwnerPID 4242  \n"
      "pad5 binary dump: \n" + rows(part(116, 12)) +
      "pad binary dump: \n" + rows(part(128, 384)) +
      "\n"
      "\nPrinting shared memory data stream: \n" + kParsing +
      "Found benefit entry: 0.500000\n\n"
      "Found database name: QX5DB1\n\n"
      "Found instance name: QX5INST1\n\n"
      "Found node number: -2\n\n"
      "Found expiry time (Seconds): 86400\n\n" + kFinished;
  EXPECT_EQ(out.text(), expected);
}

TEST(StmmSharedMem, CorruptStreamsAreReportedOnce) {
  struct Case {
    const char* name;
    Segment seg;
    std::string stream;
  };
  std::vector<Case> cases;
  {
    Segment s;
    // 4096 - 512 = 3584 bytes is the most a stream can have, so 3585 is the first size refused.
    // The refusal comes before the parsing line is printed.
    s.close(3585);
    cases.push_back({"head too large", s, "Found invalid element with size: 3585. Memory segment corrupted\n\n"});
  }
  {
    Segment s;
    s.data().u64(512 + 8, 0xAB);
    s.close(16);
    cases.push_back({"head type", s,
                     "Found invalid type: 00000000000000AB where header should be. Memory segment corrupted\n\n"});
  }
  {
    Segment s;
    // The sizes add up, but types 4, 8 and 32 never appear, which is reported after the walk has
    // printed what it found.
    s.element(24, 2, dbl(1.0)).element(18, 16, le(7, 2)).close();
    cases.push_back({"missing types", s,
                     std::string(kParsing) + "Found benefit entry: 1.000000\n\nFound node number: 7\n\n"
                                             "Couldn't parse all elements.  STMM global benefit structure corrupted. \n\n"});
  }
  {
    Segment s;
    // The stream is 60 bytes long, and the second element starts at 40 and claims 40, ending at
    // 80. It is still printed; the mismatch is reported afterwards, in place of the missing types.
    s.element(24, 2, dbl(2.0)).element(40, 4, str("QX5DB1")).close(16 + 24 + 20);  // the second passes the end
    cases.push_back({"passes the end", s,
                     std::string(kParsing) + "Found benefit entry: 2.000000\n\nFound database name: QX5DB1\n\n"
                                             "Size mismatch in one or more elements \n\n"});
  }
  {
    Segment s;
    s.element(0, 2).close(64);
    cases.push_back({"size 0", s,
                     std::string(kParsing) +
                         "Found element with size: 0.  Size is smaller than the element head.  Segment corrupted\n\n"});
  }
  {
    Segment s;
    s.element(15, 2).close(64);
    cases.push_back({"size 15", s,
                     std::string(kParsing) +
                         "Found element with size: 15.  Size is smaller than the element head.  Segment corrupted\n\n"});
  }
  {
    Segment s;
    // 4096 - 528 = 3568 bytes follow the stream head, so 3569 is one too many.
    s.element(3569, 4).close(3584);  // 3,568 bytes remain after the head
    cases.push_back({"past the segment", s,
                     std::string(kParsing) +
                         "Found element with size: 3569.  Size exceeds buffer length.  Segment corrupted\n\n"});
  }
  {
    Segment s;
    // Added to the stream offset 16, this size wraps to 0 and would look harmless; it has to be
    // compared with the bytes that remain.
    s.element(0xFFFFFFFFFFFFFFF0ull, 2).close(100);
    cases.push_back({"huge size", s,
                     std::string(kParsing) + "Found element with size: 18446744073709551600.  Size exceeds buffer "
                                             "length.  Segment corrupted\n\n"});
  }
  {
    Segment s;
    s.element(24, 64).close();
    cases.push_back({"unknown type", s, std::string(kParsing) + "Found invalid type\n\n"});
  }
  {
    Segment s;
    // All five printable types are present, yet the extra element of type 1 still leads to the
    // message about unparsed elements. It prints no line of its own.
    s.element(16, 1).element(24, 2, dbl(3)).element(24, 4, str("D")).element(24, 8, str("I")).element(18, 16, le(1, 2));
    s.element(20, 32, le(2, 4)).close();
    cases.push_back({"a type-1 element", s,
                     std::string(kParsing) +
                         "Found benefit entry: 3.000000\n\nFound database name: D\n\nFound instance name: I\n\n"
                         "Found node number: 1\n\nFound expiry time (Seconds): 2\n\n"
                         "Couldn't parse all elements.  STMM global benefit structure corrupted. \n\n"});
  }
  {
    Segment s;  // an element at the very end of the segment: 8 bytes left
    s.data().u64(4088, 16);
    s.close(3584);
    // 528 + 3560 = 4088, so the walk lands on the size written above. That word fits in the last 8
    // bytes, but the type after it would lie outside the segment.
    s.element(3560, 1);
    cases.push_back({"fewer than 16 bytes left", s,
                     std::string(kParsing) +
                         "Found element with size: 16.  Size exceeds buffer length.  Segment corrupted\n\n"});
  }
  // The closing line is expected after every failure too, so a corrupt stream ends its text like a
  // good one.
  for (Case& c : cases) EXPECT_EQ(streamPart(c.seg.data()), c.stream + kFinished) << c.name;
}

TEST(StmmSharedMem, AcceptsAHeadOf3584AndReadsNamesOnlyInsideTheirElement) {
  // The second element's size is 3548, or 0xDDC, so the byte right after "QX5D" is 0xDC and not a
  // NUL. Reading past the element would show up in the name.
  Segment s;
  // A name without NUL in its element: the next element's bytes are not read.
  s.element(20, 4, str("QX5D")).element(3584 - 16 - 20, 8, str("QX5INST1")).close(3584);
  const std::string text = streamPart(s.data());
  EXPECT_NE(text.find("Found database name: QX5D\n\nFound instance name: QX5INST1\n\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Couldn't parse all elements"), std::string::npos);
  // The last element's text runs to the end of the segment without NUL.
  Segment t;
  t.element(3584 - 16, 8).close(3584);
  // The text fills bytes 544 to 4095, which is 3584 - 32 = 3552 characters, and must stop at the
  // segment's end.
  for (size_t k = 528 + 16; k < 4096; ++k) t.data().u8(k, 'z');
  const std::string u = streamPart(t.data());
  EXPECT_NE(u.find("Found instance name: " + std::string(3584 - 32, 'z') + "\n\n"), std::string::npos);
}

TEST(StmmSharedMem, StreamParserWorksOnAStreamOfItsOwn) {
  Data d(16 + 24 + 18);
  // Offsets here count from the stream head at 0: elements follow at 16 and 40 and end at 58. The
  // benefit's 8 value bytes stay zero and print as 0.000000.
  d.u64(0, 58).u64(8, 1).u64(16, 24).u64(24, 2).u64(40, 18).u64(48, 16).u8(56, 5);
  Out out;
  qx5::parseStmmBenefitStream(out, view(d.vec()));
  EXPECT_EQ(out.text(), std::string(kParsing) + "Found benefit entry: 0.000000\n\nFound node number: 5\n\n"
                                                "Couldn't parse all elements.  STMM global benefit structure corrupted. \n\n");
}

TEST(StmmSharedMemRoute, NeedsTheWholeSegment) {
  qx5test::expectRoutesTo("STMM_SHARED_MEM_AREA_PD", "fmt_STMM_SHARED_MEM_AREA_PD");
  qx5test::expectRefusesShortRecord("STMM_SHARED_MEM_AREA_PD", 4096);
}

}  // namespace

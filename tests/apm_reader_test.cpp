// The APM dump reader: the record table, the two types it prints itself,
// the read-condition reports, and the walk over files cut anywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unistd.h>
#include <string>
#include <vector>

#include "engn/sqt/apm_reader.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"
#include "console_capture.h"
#include "platform/apm_engine.h"

using qx5::Bytes;
using qx5::Out;

namespace {

using Buf = std::vector<uint8_t>;

// Writes the low width bytes of v, lowest first: 0x12345678 at width 4 becomes 78 56 34 12. Higher
// bytes are dropped without notice.
void putLe(Buf& b, uint64_t v, int width) {
  for (int k = 0; k < width; ++k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// One record: type, length (the data's own unless given), data, trailer.
Buf record(uint16_t type, const Buf& data, uint32_t address = 0x12345678, int64_t length = -1) {
  // A record takes 10 bytes beyond its data: 2 for the type, 4 for the length, 4 for the trailer.
  // The length is a signed 64-bit argument so that 0xFFFFFFFF can still be written as a declared
  // length; only a negative value selects the data's own size.
  Buf b;
  putLe(b, type, 2);
  putLe(b, length >= 0 ? static_cast<uint64_t>(length) : data.size(), 4);
  b.insert(b.end(), data.begin(), data.end());
  putLe(b, address, 4);
  return b;
}
Buf cat(std::initializer_list<Buf> parts) {
  Buf b;
  for (const Buf& p : parts) b.insert(b.end(), p.begin(), p.end());
  return b;
}
// No NUL is added at the end, and a NUL inside the string is kept, so the data length is exactly
// s.size().
Buf text(const std::string& s) { return Buf(s.begin(), s.end()); }
// An event table of n bytes that names its own size.
Buf eventTable(uint32_t n, uint32_t own) {
  Buf b(n, 0);
  // The size sits in bytes 28 to 31, low byte first. The bound on n keeps a table of 20 bytes
  // without any size field instead of writing past its end, and own may differ from n to build a
  // table that contradicts its record.
  for (int k = 0; k < 4 && 28u + k < n; ++k) b[28 + static_cast<size_t>(k)] = static_cast<uint8_t>(own >> (8 * k));
  return b;
}

using Outcome = qx5test::Captured;

// Runs the reader over bytes in memory. Later tests compare this path with the stream path, so
// both must give the same text and result.
Outcome runImage(const Buf& file) {
  return qx5test::captureRun(
      [&](Out& out) { return qx5::formatAPMImage(Bytes(file.data(), static_cast<uint32_t>(file.size())), out); });
}

std::string sizeLine(size_t n) { return "          Dump file is " + std::to_string(n) + " bytes in size.\n"; }

// The values as the reader prints them: nread is what the failing read brought, len the declared
// record length and exp the size wanted. In the cases below loc is the record's offset plus 2,
// just behind the type field, except when the type itself is cut.
std::string report(int code, int loc, int type, int nread, int len, int exp) {
  return "Unexpected Read Condition (" + std::to_string(code) + ").\n" + "  cur_loc  = " + std::to_string(loc) +
         "\n" + "  rec_type = " + std::to_string(type) + "\n" + "  nread    = " + std::to_string(nread) + "\n" +
         "  rec_len  = " + std::to_string(len) + "\n" + "  exp_size = " + std::to_string(exp) + "\n";
}

TEST(ApmReader, EmptyFilePrintsOnlyTheSizeLine) {
  // No bytes at all where a type could start is a normal end. A single byte there is an error, as
  // the stray byte case below shows.
  Outcome r = runImage({});
  EXPECT_FALSE(r.ended);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.console, sizeLine(0));
  EXPECT_EQ(r.out, "");
}

TEST(ApmReader, EveryTypeReachesItsFormatter) {
  struct Case {
    uint16_t type;
    uint32_t size;
    const char* call;  // routine and scalar arguments
  };
  // Types 1, 5, 8 and 19 are left out because they have tests of their own. Each call text stops
  // before its closing parenthesis, which the expected line adds.
  const Case cases[] = {
      {0, 404, "sqlra_sqlWC_dump_common(1, 1, 1"},
      {2, 928, "sqlra_sqlC_dump_context_mcb(address=12345678"},
      {3, 40, "sqlra_sqlC_dump_context_mem(address=12345678"},
      {4, 212, "sqlra_sqlC_dump_package(address=12345678, 0"},
      {6, 44, "sqlra_sqlC_dump_section_entry(address=12345678, 0"},
      {7, 456, "sqlra_sqlC_dump_sibling(address=12345678, 0"},
      {9, 9924, "sqlra_sqlW_dump_masthcb(address=12345678"},
      {10, 32, "sqlra_sqlW_dump_shashcb(address=12345678"},
      {11, 108, "sqlra_sqlW_dump_package(address=12345678, 0"},
      {12, 36, "sqlra_sqlW_dump_section_entry(address=12345678"},
      {13, 76, "sqlra_sqlW_dump_sibling(address=12345678, NULL, 0"},
      {14, 32, "sqlra_sqlW_dump_dhashcb(address=12345678"},
      {15, 120, "sqlra_sqlW_dump_statement(address=12345678"},
      {16, 64, "sqlra_sqlW_dump_env_var(address=12345678, NULL"},
      {17, 61072, "sqlra_cache_dump_MCB(address=12345678, 1, 1, 0, 0, NULL"},
      {18, 96, "sqlra_cache_dump_event_table(address=12345678"},
      {20, 48, "sqlra_sqlW_dump_summary("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Type 18 is formatted only if the size inside the table agrees with the record, so it can't
    // use the 0x41 filling the other types get.
    Buf data = c.type == 18 ? eventTable(c.size, c.size) : Buf(c.size, 0x41);
    Outcome r = runImage(record(c.type, data));
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(r.result, 0);
    const std::string line = "[engine formatter " + std::string(c.call) + "): not available in this build; the " +
                             std::to_string(c.size) + " bytes it was given follow]\n";
    // Only the start is compared, because the bytes given to the formatter are printed after this
    // line.
    EXPECT_EQ(r.out.substr(0, line.size()), line);
  }
}

TEST(ApmReader, FakedOutSiblingHasItsHeading) {
  Outcome r = runImage(record(8, Buf(456, 0)));
  // Type 8 reaches the same routine as type 7 and differs in the heading printed before it.
  const std::string head =
      "      Faked-Out Sibling For SMP Subagent\n"
      "      ----------------------------------\n"
      "[engine formatter sqlra_sqlC_dump_sibling(address=12345678, 0)";
  EXPECT_EQ(r.out.substr(0, head.size()), head);
}

TEST(ApmReader, TextRecordsPrintUpToTheirFirstNul) {
  // The explicit count of 11 keeps the NUL and "world" in the data; without it the string would
  // end at "hello" and the cut would go untested.
  Outcome r = runImage(cat({record(1, text(std::string("hello\0world", 11))), record(1, text("abc"))}));
  EXPECT_EQ(r.out, "helloabc");
  // 70000 does not fit in 16 bits, so this fails if a length is narrowed on the way.
  const std::string big(70000, 'x');
  r = runImage(record(1, text(big)));
  EXPECT_EQ(r.out, big);
}

TEST(ApmReader, TheLongestRecordFitsTheBuffer) {
  Outcome r = runImage(record(1, Buf(qx5::kApmMaxRecordLength, 'y')));
  EXPECT_FALSE(r.ended);
  EXPECT_EQ(r.out.size(), qx5::kApmMaxRecordLength);
}

TEST(ApmReader, SectionEntryPointerArray) {
  Buf data;
  // Four values fill a row, so the fifth shows the wrap. With the extra byte the data is 21 bytes,
  // which holds five whole values. The blanks behind the last value of a row are part of the
  // expected text.
  for (uint32_t v : {1u, 0xABCDEFu, 0u, 0xFFFFFFFFu, 0x10u}) putLe(data, v, 4);
  data.push_back(0x99);  // a partial value is not shown
  Outcome r = runImage(record(5, data));
  EXPECT_EQ(r.out,
            "      Section Entry Pointer Array\n"
            "      ---------------------------"
            "\n              [  0] 0x00000001          [  1] 0x00ABCDEF          [  2] 0x00000000"
            "          [  3] 0xFFFFFFFF        "
            "\n              [  4] 0x00000010        "
            "\n\n");
}

TEST(ApmReader, TypesWithoutFormatterArePassedOver) {
  Outcome r = runImage(cat({record(19, Buf(3)), record(300, Buf(0)), record(1, text("next"))}));
  EXPECT_FALSE(r.ended);
  // The three records take 3 + 10, 0 + 10 and 4 + 10 bytes. Notices about unknown types go to the
  // console, so the report itself holds only the text of the last record.
  EXPECT_EQ(r.console, sizeLine(13 + 10 + 14) + "Unknown record type 19 (length 3).\n" +
                           "Unknown record type 300 (length 0).\n");
  EXPECT_EQ(r.out, "next");
}

TEST(ApmReader, UnknownRecordCutShortEndsTheWalk) {
  Buf f = record(19, Buf(10));
  // Removes the 4 trailer bytes and the last data byte. Unlike a cut in a known type, this leaves
  // the run unended.
  f.resize(f.size() - 5);
  Outcome r = runImage(f);
  EXPECT_FALSE(r.ended);
  EXPECT_EQ(r.console, sizeLine(f.size()) + "Unknown record type 19 (length 10).\n" +
                           "Record of unknown type 19 reaches past the end of the file.\n");
}

TEST(ApmReader, TypeZeroResultBecomesTheReadersResult) {
  const int32_t previous = qx5::engine::setSqlWCDumpCommonResult(7);
  Outcome last = runImage(record(0, Buf(404)));
  Outcome notLast = runImage(cat({record(0, Buf(404)), record(3, Buf(40))}));
  // Hands back what the setter returned before any check, so that the 7 does not stay in force for
  // other tests.
  qx5::engine::setSqlWCDumpCommonResult(previous);
  EXPECT_EQ(last.result, 7);
  // The record of type 3 that follows replaces the 7, so only a type 0 record in last place
  // decides the result.
  EXPECT_EQ(notLast.result, 0);
}

TEST(ApmReader, ReadConditionsReportAndEndTheRun) {
  struct Case {
    const char* what;
    Buf file;
    std::string message;  // console text after the size line
  };
  Buf shortLength = {2, 0, 0x10, 0};
  // Type 0 is read at its fixed 404 bytes whatever length it declares. Here 400 data bytes and the
  // 4 trailer bytes make nread 404, and the report comes from the declared 400.
  Buf type0 = record(0, Buf(400));
  Buf noTrailer = record(2, Buf(928));
  noTrailer.resize(noTrailer.size() - 4);
  Buf shortData = record(9, Buf(100), 0, 9924);
  // Without this the trailer would count as data and nread would be 104 instead of 100.
  shortData.resize(shortData.size() - 4);
  Buf eventShort = record(18, eventTable(96, 96));
  // Keeps the 6 bytes of type and length and 50 of the 96 data bytes.
  eventShort.resize(6 + 50);
  Buf eventNoTrailer = record(18, eventTable(96, 96));
  eventNoTrailer.resize(eventNoTrailer.size() - 1);
  // Codes of -1 belong to failures in the type or length field and follow a line of their own. For
  // type 18 with code 36, exp_size is 32 when the data ends before the size field does, and
  // otherwise the size the table names, such as 100 against a record of 96.
  const Case cases[] = {
      {"stray byte", {2}, "Unexpected EOF (1).\n" + report(-1, 1, 2, 1, 0, 2)},
      {"length cut", shortLength, "Unexpected EOF (2).\n" + report(-1, 2, 2, 2, 16, 4)},
      {"length above the limit", record(1, {}, 0, 5000001),
       "Illegal record length encountered (5000001).\n" + report(-1, 2, 1, 4, 5000001, 5000000)},
      {"length negative as signed", record(3, {}, 0, 0xFFFFFFFF),
       "Illegal record length encountered (-1).\n" + report(-1, 2, 3, 4, -1, 5000000)},
      {"type 0 of 400", type0, report(1, 2, 0, 404, 400, 404)},
      {"type 2 without trailer", noTrailer, report(6, 2, 2, 0, 928, 4)},
      {"type 3 of the wrong size", record(3, Buf(41)), report(7, 2, 3, 41, 41, 40)},
      {"type 9 data cut", shortData, report(17, 2, 9, 100, 9924, 9924)},
      {"type 1 trailer cut", Buf({1, 0, 2, 0, 0, 0, 'a', 'b', 0}), report(4, 2, 1, 1, 2, 4)},
      {"type 5 data cut", Buf({5, 0, 8, 0, 0, 0, 1, 2, 3}), report(11, 2, 5, 3, 8, 8)},
      {"type 18 data cut", eventShort, report(35, 2, 18, 50, 96, 88)},
      {"type 18 without size field", record(18, Buf(20)), report(36, 2, 18, 20, 20, 32)},
      {"type 18 size differs", record(18, eventTable(96, 100)), report(36, 2, 18, 96, 96, 100)},
      {"type 18 trailer cut", eventNoTrailer, report(37, 2, 18, 3, 96, 4)},
      {"type 20 of the wrong size", record(20, Buf(47)), report(38, 2, 20, 47, 47, 48)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome r = runImage(c.file);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.code, 4);
    EXPECT_EQ(r.console, sizeLine(c.file.size()) + c.message);
    // This holds even for the type 1 case whose two text bytes are complete: nothing of a record
    // is printed until its trailer has been read.
    EXPECT_EQ(r.out, "");
  }
}

TEST(ApmReader, ReportsNameTheLocationOfTheFailingRecord) {
  Buf f = cat({record(1, text("first")), record(3, Buf(39))});
  Outcome r = runImage(f);
  EXPECT_EQ(r.out, "first");  // the records before stay formatted
  // The first record takes 5 + 10 = 15 bytes, so the second one's type ends at 17.
  EXPECT_EQ(r.console, sizeLine(f.size()) + report(7, 15 + 2, 3, 39, 39, 40));
}

// A file cut after any byte either ends at a record boundary, or reports
// and ends the run; it never reads beyond what it holds.
TEST(ApmReader, FilesCutAnywhere) {
  const Buf whole = cat({record(1, text("one")), record(5, Buf(8, 1)), record(10, Buf(32, 2)),
                         record(18, eventTable(40, 40)), record(19, Buf(2))});
  std::vector<size_t> boundaries = {0};
  for (size_t len : {13u, 18u, 42u, 50u, 12u}) boundaries.push_back(boundaries.back() + len);
  // Guards the lengths written by hand above: a changed record would otherwise shift the
  // boundaries and make the loop check the wrong cuts.
  ASSERT_EQ(boundaries.back(), whole.size());
  for (size_t n = 0; n <= whole.size(); ++n) {
    SCOPED_TRACE(n);
    Outcome r = runImage(Buf(whole.begin(), whole.begin() + static_cast<long>(n)));
    const bool boundary = std::find(boundaries.begin(), boundaries.end(), n) != boundaries.end();
    // A cut inside the last (unknown) record's data ends quietly after its notice.
    const bool insideUnknown = n >= boundaries[4] + 6 && n < whole.size();
    // The unknown record starts at 123 and its data at 129. Cuts at 129 to 134 therefore end
    // quietly, while 124 to 128 fall in its type or length and must report.
    if (boundary || insideUnknown) {
      EXPECT_FALSE(r.ended);
    } else {
      EXPECT_TRUE(r.ended);
      EXPECT_EQ(r.code, 4);
      // Matches both "Unexpected EOF" and "Unexpected Read Condition", since the cut may hit a
      // header, data or a trailer.
      EXPECT_NE(r.console.find("Unexpected "), std::string::npos);
    }
  }
}

TEST(ApmReader, ReadsFromAStream) {
  // The unknown type in the middle puts a notice on the console, so the comparison below covers
  // more than the size line.
  const Buf f = cat({record(1, text("from a file")), record(19, Buf(1)), record(3, Buf(40))});
  std::FILE* in = qx5test::tempFileWith(f);
  ASSERT_NE(in, nullptr);
  const Outcome fromFile =
      qx5test::captureRun([&](Out& out) { return qx5::formatAPMDumpFile("a.dmp", in, out, 0, false); });
  std::fclose(in);
  const Outcome fromImage = runImage(f);
  EXPECT_FALSE(fromFile.ended);
  EXPECT_EQ(fromFile.result, 0);
  EXPECT_EQ(fromFile.console, fromImage.console);
  EXPECT_EQ(fromFile.out, fromImage.out);
}

TEST(ApmReader, StreamReportsMatchTheImageReports) {
  const Buf f = cat({record(1, text("x")), Buf({2, 0, 7})});
  std::FILE* in = qx5test::tempFileWith(f);
  ASSERT_NE(in, nullptr);
  const Outcome r = qx5test::captureRun([&](Out& out) { return qx5::formatAPMDumpFile("a.dmp", in, out, 0, false); });
  std::fclose(in);
  EXPECT_EQ(r.code, 4);
  // The first record takes 11 bytes and the next type 2 more, giving 13. Only one length byte is
  // left, and it is reported as length 7.
  EXPECT_EQ(r.console, sizeLine(f.size()) + "Unexpected EOF (2).\n" + report(-1, 13, 2, 1, 7, 4));
}

// The walk's one buffer holds what the file can bring, up to the longest
// record: a record that declares more data than the file holds reads what
// is there, through a stream as from memory, and the longest record fits.
TEST(ApmReader, OneBufferForWhatTheFileCanBring) {
  struct Case {
    const char* what;
    Buf file;
    std::string message;  // console text after the size line
    size_t text;          // bytes of type-1 text printed
  };
  // The bytes after the length field include the trailer: 10 + 4 = 14 in the first case, 100 + 4 =
  // 104 in the second, 30 + 4 = 34 in the third. There the first record takes 12 bytes, which puts
  // the location at 14.
  const Case cases[] = {
      {"text declaring the longest length in a file of 20 bytes", record(1, Buf(10, 'a'), 0, 5000000),
       report(3, 2, 1, 14, 5000000, 5000000), 0},
      {"type 0 with 104 bytes after its length", record(0, Buf(100), 0, 404), report(1, 2, 0, 104, 404, 404), 0},
      {"a short record, then one the file cannot hold", cat({record(1, text("ab")), record(2, Buf(30), 0, 928)}),
       report(5, 14, 2, 34, 928, 928), 2},
      {"the longest record", record(1, Buf(qx5::kApmMaxRecordLength, 'y')), "", qx5::kApmMaxRecordLength},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::FILE* in = qx5test::tempFileWith(c.file);
    ASSERT_NE(in, nullptr);
    const Outcome fromFile =
        qx5test::captureRun([&](Out& out) { return qx5::formatAPMDumpFile("a.dmp", in, out, 0, false); });
    std::fclose(in);
    // Both paths must meet the same expectations, so a difference between stream and memory fails
    // here.
    for (const Outcome& r : {fromFile, runImage(c.file)}) {
      EXPECT_EQ(r.ended, !c.message.empty());
      EXPECT_EQ(r.code, c.message.empty() ? 0 : 4);
      EXPECT_EQ(r.console, sizeLine(c.file.size()) + c.message);
      EXPECT_EQ(r.out.size(), c.text);
    }
  }
}

TEST(ApmReader, SizeLineOfAFileLargerThan2GiBIsNotNegative) {
  // A sparse file of 3 GiB whose first record (type 0, length 0) is of the
  // wrong size: the walk reads one record and reports.
  std::FILE* in = std::tmpfile();
  ASSERT_NE(in, nullptr);
  const uint64_t size = uint64_t{3} << 30;
  // Extends the empty file without writing data. The added range reads as zeros, which is what
  // yields type 0 and length 0.
  if (ftruncate(fileno(in), static_cast<off_t>(size)) != 0) {
    // The stream is closed first because the skip leaves the test at once.
    std::fclose(in);
    GTEST_SKIP() << "no sparse file";
  }
  const Outcome r = qx5test::captureRun([&](Out& out) { return qx5::formatAPMDumpFile("a.dmp", in, out, 0, false); });
  std::fclose(in);
  EXPECT_EQ(r.code, 4);
  // Held in a signed 32-bit number, 3221225472 would print as -1073741824. nread is 404 although
  // the declared length is 0, as type 0 is read at its fixed size.
  EXPECT_EQ(r.console, "          Dump file is 3221225472 bytes in size.\n" + report(1, 2, 0, 404, 0, 404));
}

}  // namespace

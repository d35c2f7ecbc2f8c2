// The FFDC reader: the record walk, every header check with its message and
// exit code, and what is kept in the output when a check fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "console_capture.h"
#include "dump_builder.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/ffdc_reader.h"
#include "engn/sqt/out.h"
#include "run_program.h"

namespace {

using qx5test::Data;
using qx5test::DumpBuilder;
using qx5test::Header;

const std::string kSep = std::string(80, '=') + "\n";
// Must equal the date that DumpBuilder writes by default, because banner() expects it wherever a
// test gives no date.
const std::string kDate = "2026-12-01-10.20.30.000000";

// What one walk left behind: the formatted text and the console messages are kept apart, so a test
// can tell which of the two a failed check wrote to.
struct Walk {
  int code = 0;
  std::string out;
  std::string console;
};

// The walk's result, or the exit code of a run it ended.
Walk walk(const std::vector<uint8_t>& image, bool noBuildLevelCheck = false) {
  const qx5test::Captured r = qx5test::captureRun([&](qx5::Out& out) {
    return qx5::formatFFDCImage(qx5::Bytes(image.data(), static_cast<uint32_t>(image.size())), out, 0,
                                noBuildLevelCheck);
  });
  // A walk that returns and one that ends the run are folded into one code. Tests that care which
  // of them happened use captureRun and its ended flag directly.
  return {r.ended ? r.code : r.result, r.out, r.console};
}

// The address is passed as eight digits of text without 0x; the length is the record's own data
// length in decimal, without padding.
std::string banner(const std::string& title, const std::string& address, size_t length,
                   const std::string& date = kDate) {
  return "\nDate of dump: " + date + "\nControl Block Address: 0x" + address + "\nControl Block Title: " + title +
         "\nSize of data being dumped: " + std::to_string(length) + "\n\n";
}

// "abcd" as one fallback row, its blank line and the record's separator.
const std::string kAbcdRecordBody =
    "6162 6364 " + std::string(30, ' ') + "   abcd" + std::string(12, ' ') + "\n" + "\n" + "\n" + kSep;

// Stored low byte first, so the word becomes 61 62 63 64, "abcd".
std::vector<uint8_t> abcd() { return Data(4).u32(0, 0x64636261); }

// The other fields keep their valid defaults, so a test can spoil one field and know that no other
// check gets in the way.
Header header(const std::string& title) {
  Header h;
  h.title = title;
  return h;
}

TEST(FfdcWalk, EmptyImagePrintsOnlyTheClosingSeparator) {
  // No records at all is a normal end, not a truncated header.
  Walk w = walk({});
  EXPECT_EQ(w.code, 0);
  EXPECT_EQ(w.out, kSep);
  EXPECT_EQ(w.console, "");
}

TEST(FfdcWalk, RecordsThenTheClosingSeparator) {
  auto image = DumpBuilder().record("BLOCK ONE", abcd(), 0x10000000).record("BLOCK TWO", abcd(), 0xFEDCBA98).bytes();
  Walk w = walk(image);
  EXPECT_EQ(w.code, 0);
  // Each record body ends with its own separator and the walk adds one more, so a normal end is
  // the one place where two separators meet.
  EXPECT_EQ(w.out, banner("BLOCK ONE", "10000000", 4) + kAbcdRecordBody + banner("BLOCK TWO", "FEDCBA98", 4) +
                       kAbcdRecordBody + kSep);
}

TEST(FfdcWalk, ZeroLengthDataAndTheNextRecordRightAfterTheHeader) {
  auto image = DumpBuilder().record("EMPTY", {}, 0x20).record("NEXT", abcd(), 0x30).bytes();
  // A header takes 112 bytes and the empty record adds no padding, so the second header starts at
  // 112. Its 4 data bytes are padded to 8, which gives 232 in all.
  ASSERT_EQ(image.size(), 112u + 112u + 8u);
  Walk w = walk(image);
  EXPECT_EQ(w.code, 0);
  EXPECT_EQ(w.out, banner("EMPTY", "00000020", 0) + "\n" + "\n" + kSep + banner("NEXT", "00000030", 4) +
                       kAbcdRecordBody + kSep);
}

TEST(FfdcWalk, PaddingPastTheEndIsAccepted) {
  // Five data bytes are padded to eight, 120 bytes in all; chop(3) takes exactly the padding away.
  // The next record offset, 120, is then past the 117 bytes there are, and the walk has to take
  // that as the end.
  auto image = DumpBuilder().record("ODD", Data(5).u32(0, 0x64636261).u8(4, 'e'), 0x40).chop(3).bytes();
  ASSERT_EQ(image.size(), 117u);
  Walk w = walk(image);
  EXPECT_EQ(w.code, 0);
  const std::string row = "6162 6364 65   " + std::string(25, ' ') + "   abcde" + std::string(11, ' ') + "\n";
  EXPECT_EQ(w.out, banner("ODD", "00000040", 5) + row + "\n" + "\n" + kSep + kSep);
}

TEST(FfdcWalk, WholeTitleAndDateFieldsWithoutNul) {
  Header h;
  // The texts fill their 48 and 32 byte fields to the last byte, so reading has to stop at the
  // field's width, not at a NUL.
  h.title = std::string(48, 'T');
  h.date = std::string(32, 'D');
  auto image = DumpBuilder().record(h, abcd()).bytes();
  Walk w = walk(image);
  EXPECT_EQ(w.code, 0);
  EXPECT_EQ(w.out, banner(std::string(48, 'T'), "10000000", 4, std::string(32, 'D')) + kAbcdRecordBody + kSep);
}

TEST(FfdcWalk, SectionRecordsGetNoBanner) {
  auto image = DumpBuilder().record("section stmt", Data(8).text(0, "SELECT")).record("AFTER", abcd()).bytes();
  Walk w = walk(image);
  EXPECT_EQ(w.code, 0);
  // A title starting with "section" suppresses the banner for that record; the following record
  // must get its own again.
  EXPECT_EQ(w.out.find("Control Block Title: section stmt"), std::string::npos);
  EXPECT_NE(w.out.find(banner("AFTER", "10000000", 4) + kAbcdRecordBody), std::string::npos);
}

// ---- Header checks -----------------------------------------------------------

const std::string kTruncatedHeader = "qx5fdump: dump data record header truncated\n";
const std::string kEyeCatcher = "qx5fdump: corrupted dump file data (eyecatcher mismatch)\n";
const std::string kDataTruncated = "qx5fdump: dump data truncated\n";

// s070210 is the level the reader compares with, and it is also what the builder's default header
// has to carry for the other images to pass.
std::string buildLevelMessage(const std::string& level) {
  return "qx5fdump: build level mismatch.\n          dump taken on level: " + level +
         "\n          qx5fdump level is: s070210\n          If you want to bypass this check, specify '-f' option\n";
}
std::string platformMessage(int code) {
  return "qx5fdump: dump file for incorrect platform\n          (SQLZ_MY_PLATFORM (5) != " + std::to_string(code) +
         ")\n";
}

TEST(FfdcHeaderCheck, TrailingBytesTooFewForAHeader) {
  // A header needs 112 bytes, so 111 is the largest remainder that is still too short.
  for (size_t extra : {size_t{1}, size_t{50}, size_t{111}}) {
    auto image = DumpBuilder().record("FIRST", abcd()).raw(std::vector<uint8_t>(extra, 0x54)).bytes();
    Walk w = walk(image);
    EXPECT_EQ(w.code, 1) << extra;
    EXPECT_EQ(w.console, kTruncatedHeader) << extra;
    // The record before it is formatted whole; the closing line never comes.
    EXPECT_EQ(w.out, banner("FIRST", "10000000", 4) + kAbcdRecordBody) << extra;
  }
}

// The checks run in a fixed order: eye-catcher, build level, platform, data length. The cases
// named "before" spoil two fields at once and expect just the message of the earlier check.
TEST(FfdcHeaderCheck, EachFailedCheckHasItsMessage) {
  struct Case {
    const char* what;
    Header h;
    std::string message;
  };
  std::vector<Case> cases;
  // Starts each case from a valid header and lets spoil change what that case is about.
  auto add = [&](const char* what, auto spoil, std::string message) {
    Header h = header("SPOILED");
    spoil(h);
    cases.push_back({what, h, std::move(message)});
  };
  // The explicit length of 8 keeps the NUL, which is the last byte of the eye-catcher; built from
  // the literal alone, the string would stop after seven.
  add("eye-catcher letter", [](Header& h) { h.eyeCatcher = std::string("TFASt\r\n\0", 8); }, kEyeCatcher);
  add("eye-catcher line end", [](Header& h) { h.eyeCatcher = std::string("TFAST\n\r\0", 8); }, kEyeCatcher);
  add("eye-catcher without NUL", [](Header& h) { h.eyeCatcher = "TFAST\r\nX"; }, kEyeCatcher);
  add("eye-catcher before build level",
      [](Header& h) {
        h.eyeCatcher = "XXXXXXXX";
        h.buildLevel = "s999999";
      },
      kEyeCatcher);
  add("build level", [](Header& h) { h.buildLevel = "s070211"; }, buildLevelMessage("s070211"));
  // The first seven characters match the reader's level, so comparing just those would wrongly
  // accept it.
  add("build level of eight characters", [](Header& h) { h.buildLevel = "s0702100"; },
      buildLevelMessage("s0702100"));
  add("empty build level", [](Header& h) { h.buildLevel = ""; }, buildLevelMessage(""));
  add("build level before platform",
      [](Header& h) {
        h.buildLevel = "s060000";
        h.platform = 4;
      },
      buildLevelMessage("s060000"));
  add("platform", [](Header& h) { h.platform = 4; }, platformMessage(4));
  add("negative platform", [](Header& h) { h.platform = -1; }, platformMessage(-1));
  add("platform before data length",
      [](Header& h) {
        h.platform = 6;
        h.lengthOverride = 100000;
      },
      platformMessage(6));
  add("data length", [](Header& h) { h.lengthOverride = 100; }, kDataTruncated);
  // Rounding this length up to a multiple of 8 in 32 bits wraps to 0 and would make the record
  // look empty, so the length has to be checked without such a wrap.
  add("data length near 4 GiB", [](Header& h) { h.lengthOverride = 0xFFFFFFFF; }, kDataTruncated);
  for (const Case& c : cases) {
    // The spoiled record comes second, which shows that text already written for a good record is
    // kept when a later check ends the run.
    auto image = DumpBuilder().record("FIRST", abcd()).record(c.h, abcd()).bytes();
    Walk w = walk(image);
    EXPECT_EQ(w.code, 1) << c.what;
    EXPECT_EQ(w.console, c.message) << c.what;
    EXPECT_EQ(w.out, banner("FIRST", "10000000", 4) + kAbcdRecordBody) << c.what;
  }
}

TEST(FfdcHeaderCheck, BuildLevelBypass) {
  Header h = header("OLD LEVEL");
  h.buildLevel = "s060101";
  auto image = DumpBuilder().record(h, abcd()).bytes();
  Walk strict = walk(image, false);
  EXPECT_EQ(strict.code, 1);
  EXPECT_EQ(strict.console, buildLevelMessage("s060101"));
  Walk bypass = walk(image, true);
  EXPECT_EQ(bypass.code, 0);
  EXPECT_EQ(bypass.console, "");
  EXPECT_EQ(bypass.out, banner("OLD LEVEL", "10000000", 4) + kAbcdRecordBody + kSep);
  // The bypass skips only the build level; the platform is still checked.
  h.platform = 3;
  // The header still has the old build level, so reaching the platform message also shows that the
  // bypass worked.
  Walk platform = walk(DumpBuilder().record(h, abcd()).bytes(), true);
  EXPECT_EQ(platform.code, 1);
  EXPECT_EQ(platform.console, platformMessage(3));
}

TEST(FfdcHeaderCheck, NextRecordOffset) {
  // Nine data bytes round up to 16, while the 16 of the second image stay 16; both give a next
  // offset of 128.
  auto image = DumpBuilder().record("X", Data(9)).bytes();
  qx5::Bytes view(image.data(), static_cast<uint32_t>(image.size()));
  EXPECT_EQ(qx5::checkRecordHeader(view, 0, false), 112u + 16u);
  auto exact = DumpBuilder().record("X", Data(16)).bytes();
  EXPECT_EQ(qx5::checkRecordHeader(qx5::Bytes(exact.data(), static_cast<uint32_t>(exact.size())), 0, false),
            112u + 16u);
}

// Runs the file reader on an open stream. Inside FfdcRun the same name finds the fixture's own
// member first, which takes a file name.
qx5test::Captured readFile(std::FILE* f) {
  return qx5test::captureRun([&](qx5::Out& out) { return qx5::formatFFDCDumpFile("in.dmp", f, out, 0, false); });
}

TEST(FfdcFile, SizeLineThenTheWalk) {
  auto image = DumpBuilder().record("FILE BLOCK", abcd()).bytes();
  std::FILE* f = qx5test::tempFileWith(image);
  ASSERT_NE(f, nullptr);
  const qx5test::Captured r = readFile(f);
  std::fclose(f);
  EXPECT_FALSE(r.ended);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.console, "          Dump file is 120 bytes in size.\n");
  EXPECT_EQ(r.out, banner("FILE BLOCK", "10000000", 4) + kAbcdRecordBody + kSep);
}

TEST(FfdcFile, EmptyFile) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  const qx5test::Captured r = readFile(f);
  std::fclose(f);
  EXPECT_FALSE(r.ended);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.console, "          Dump file is 0 bytes in size.\n");
  EXPECT_EQ(r.out, kSep);
}

// ---- A file that shrinks while it is read ----------------------------------

// The dump file's descriptor and the size it is cut to once the first
// record has been formatted.
struct Shrink {
  int fd = -1;
  off_t to = 0;
  bool done = false;
};
Shrink shrink;
void cutAfterFirstRecord(const qx5::FormatContext&) {
  // The observer may be called for later records too, but the file is to be cut once.
  if (shrink.done) return;
  shrink.done = true;
  // ASSERT_EQ returns from this function alone, not from the test, and needs it to return void.
  ASSERT_EQ(ftruncate(shrink.fd, shrink.to), 0);
}

TEST(FfdcFile, FileThatShrinksWhileItIsReadEndsTheRunWithItsMessage) {
  // FIRST (120 bytes), BIG (112 + 12288: over three pages), LAST (120).
  auto image = DumpBuilder().record("FIRST", abcd()).record("BIG", Data(12288, 0x42)).record("LAST", abcd()).bytes();
  ASSERT_EQ(image.size(), 12640u);
  struct Case {
    const char* what;
    // FIRST fills bytes 0 to 119, BIG runs up to 12519, and LAST has its header at 12520 and its
    // data at 12632. So 12600 cuts into that header and 12634 into that data. Whatever the cut,
    // the message must name the shrinking, even where zeros in place of a header would otherwise
    // look like a wrong eye-catcher.
    off_t to;
  } const cases[] = {
      {"to nothing: the next header lies on a page the file lost", 0},
      {"to the first record: the next header reads zeros in the last page", 120},
      {"to a page boundary inside the big record's data", 4096},
      {"to the middle of a page inside the big record's data", 5000},
      {"inside the last record's header, in the last page", 12600},
      {"inside the last record's data: only the end of the walk sees it", 12634},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::FILE* f = qx5test::tempFileWith(image);
    ASSERT_NE(f, nullptr);
    shrink = {fileno(f), c.to, false};
    const qx5::FormatContextObserver previous = qx5::setFormatContextObserver(cutAfterFirstRecord);
    const qx5test::Captured r = readFile(f);
    // The observer is a global, so the previous one is put back before any check and later tests
    // are not cut short.
    qx5::setFormatContextObserver(previous);
    std::fclose(f);
    EXPECT_TRUE(shrink.done);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.console,
              "          Dump file is 12640 bytes in size.\nqx5fdump: dump file shrank while it was read\n");
    const std::string first = banner("FIRST", "10000000", 4) + kAbcdRecordBody;
    // How much of BIG was written depends on the cut, so the text is compared just up to the end
    // of FIRST.
    EXPECT_EQ(r.out.substr(0, first.size()), first);
    EXPECT_EQ(r.out.find(kSep + kSep), std::string::npos) << "the walk must not close normally";
  }
}

// ---- Through the program ---------------------------------------------------

class FfdcRun : public qx5test::ProgramDir {};

TEST_F(FfdcRun, FormatErrorExitsWithOneAndKeepsTheTextBefore) {
  // FIRST takes 120 bytes and the ten zeros are too few for a header, hence the 130 bytes in the
  // size line.
  auto image = DumpBuilder().record("FIRST", abcd()).raw(std::vector<uint8_t>(10, 0)).bytes();
  writeFile("12345.dmp", image);
  auto r = run({"12345.dmp"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "qx5fdump: Reading from: 12345.dmp\n          Writing to:   12345.fmt\n\n"
                   "          Dump file is 130 bytes in size.\n" + kTruncatedHeader);
  EXPECT_EQ(readFile("12345.fmt"), banner("FIRST", "10000000", 4) + kAbcdRecordBody);
}

TEST_F(FfdcRun, MessagesAndTextKeepTheirOrderOnStandardOutput) {
  Header bad = header("BAD");
  bad.platform = 9;
  auto image = DumpBuilder().record("FIRST", abcd()).record(bad, abcd()).bytes();
  writeFile("12345.dmp", image);
  // With -s the formatted text goes to standard output among the messages, so comparing the whole
  // output also checks that the platform message comes after the text of FIRST.
  auto r = run({"12345.dmp", "-s"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "qx5fdump: Reading from: 12345.dmp\n          Writing to:   12345.fmt\n\n"
                   "          Dump file is 240 bytes in size.\n" +
                       banner("FIRST", "10000000", 4) + kAbcdRecordBody + platformMessage(9));
}

TEST_F(FfdcRun, BuildLevelBypassOption) {
  Header h = header("OLD");
  h.buildLevel = "s050505";
  writeFile("12345.dmp", DumpBuilder().record(h, abcd()).bytes());
  // Without -f the level check ends the run; the second run then writes to the same 12345.fmt, and
  // the full comparison shows that nothing of the first is left in it.
  EXPECT_EQ(run({"12345.dmp"}).code, 1);
  auto r = run({"12345.dmp", "-f"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(readFile("12345.fmt"), banner("OLD", "10000000", 4) + kAbcdRecordBody + kSep);
}

}  // namespace

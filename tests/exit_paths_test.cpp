// Every way a run ends early, through the real program in a scratch
// directory: each dump-format error, an exhausted section block table and an
// APM read report must leave all text formatted before it in the output
// file, and with -s the text and the messages must reach standard output in
// the order in which they were produced.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dump_builder.h"

namespace {

using qx5test::Data;
using qx5test::DumpBuilder;
using qx5test::Header;

// The separator that closes a record opens with a newline of its own. The line that closes a whole
// walk is the 80 signs without it, so a run that ended early can be told from a complete one.
const std::string kSep = "\n" + std::string(80, '=') + "\n";
// Must equal the default date of Header, which every record here keeps; banner() expects this text
// back.
const std::string kDate = "2026-12-01-10.20.30.000000";

struct RunResult {
  // Stays -1 when the fork or the wait fails or a signal kills the program. No exit status can
  // equal it, not even the 255 of a run that ends with -1.
  int code = -1;
  std::string out;  // standard output
};

// Gives each test its own directory, in which writeFile() places the dump, run() starts the
// program, and readFile() fetches what it left.
class ExitPaths : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() replaces the X characters in place, so the template has to be a writable string.
    std::string tmpl = (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : std::string("/tmp")) +
                       "/qx5exit.XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    // Set only once the directory exists: after a failed mkdtemp() it stays empty and TearDown()
    // removes nothing.
    dir_ = tmpl;
  }
  void TearDown() override {
    if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  // Truncates, so a loop can reuse one dump name. A failed assertion here leaves only this helper;
  // the test goes on with the failure recorded.
  void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream f(path(name), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(static_cast<bool>(f));
  }
  // A file that cannot be opened reads as empty text, so a missing output file shows up as a
  // mismatch against the expected text.
  std::string readFile(const std::string& name) const {
    std::ifstream f(path(name), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  // Runs the program in the scratch directory with the arguments.
  RunResult run(const std::vector<std::string>& args) const {
    const std::string capture = path("stdout.txt");
    pid_t pid = ::fork();
    if (pid == 0) {
      // Opened before the chdir, because the path would be resolved differently afterwards if
      // TMPDIR were relative. Truncation keeps the output of an earlier run in the same test out
      // of this one. Standard error is not captured.
      int fd = ::open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      // _exit() skips the exit handlers and stdio buffers copied from the test process. 121 marks
      // a failed setup and 122, below, a failed exec; neither is a code that a test expects.
      if (fd < 0 || ::chdir(dir_.c_str()) != 0) ::_exit(121);
      ::dup2(fd, 1);
      std::vector<char*> argv{const_cast<char*>(QX5FDUMP_BINARY)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(QX5FDUMP_BINARY, argv.data());
      ::_exit(122);
    }
    RunResult r;
    int status = 0;
    // The wait must come before the capture is read, since the output is complete only when the
    // child has ended.
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.code = WEXITSTATUS(status);
    r.out = readFile("stdout.txt");
    return r;
  }

  std::string dir_;
};

// The two records every dump below starts with, and their text: the banner,
// the fallback rows and the closing separator of each.
DumpBuilder goodRecords() {
  // The records take 112 and 112 + 4 bytes, padded to 232 in all, so whatever a test appends
  // starts at offset 232.
  DumpBuilder d;
  d.record("NO SUCH TITLE", Data(0));
  d.record("NOT KNOWN EITHER", Data().text(0, "ABCD"), 0x2000ABCD);
  return d;
}
// The size is the data length without the padding: 4 for the second good record, though 8 bytes
// follow its header.
std::string banner(const std::string& title, uint32_t address, uint32_t size) {
  char b[64];
  std::snprintf(b, sizeof b, "0x%08X", address);
  return "\nDate of dump: " + kDate + "\nControl Block Address: " + b + "\nControl Block Title: " + title +
         "\nSize of data being dumped: " + std::to_string(size) + "\n\n";
}
// Built from kSep and kDate during static initialization, which follows the order of definition,
// so both must stay above this line. A row has room for 16 bytes: eight hex groups of 5 columns
// make 40, of which "ABCD" uses 10 and leaves 30 blanks; its text column is 4 characters and 12
// blanks.
const std::string kGoodText = banner("NO SUCH TITLE", 0x10000000, 0) + "\n" + kSep +
                              banner("NOT KNOWN EITHER", 0x2000ABCD, 4) + "4142 4344 " + std::string(30, ' ') +
                              "   " + "ABCD" + std::string(12, ' ') + "\n\n" + kSep;

// The output name is announced with -s as well, so both kinds of run share this text. The size is
// that of the whole dump, padding included.
std::string progress(const std::string& dump, const std::string& output, size_t size) {
  return "qx5fdump: Reading from: " + dump + "\n          Writing to:   " + output + "\n\n" +
         "          Dump file is " + std::to_string(size) + " bytes in size.\n";
}

// One way to spoil a dump, with the message the program must print for it; the name labels a
// failure inside the loops.
struct FormatError {
  const char* name;
  std::function<void(DumpBuilder&)> spoil;  // appends the bad record
  std::string message;
};

std::vector<FormatError> formatErrors() {
  // Makes a record that is valid except for what the change touches, so only the check under test
  // can fail. The change is captured by copy because it runs after this function has returned.
  auto header = [](auto change) {
    return [change](DumpBuilder& d) {
      Header h;
      h.title = "BAD RECORD";
      change(h);
      d.record(h, Data(16));
    };
  };
  // The lengths sit on the edges: 111 is one byte short of a header, and 17 is one more than the
  // 16 data bytes, which need no padding that could supply it. The huge length is a positive
  // 64-bit override, so it is stored as given and not taken for the -1 default. Added to the data
  // offset 344 in 32 bits it would wrap to 343, inside the 360-byte dump.
  return {
      {"HeaderTruncated", [](DumpBuilder& d) { d.raw(std::vector<uint8_t>(111, 0)); },
       "qx5fdump: dump data record header truncated\n"},
      {"HeaderTruncatedToOneByte", [](DumpBuilder& d) { d.raw({0x54}); },
       "qx5fdump: dump data record header truncated\n"},
      {"EyeCatcher", header([](Header& h) { h.eyeCatcher = std::string("TFASX\r\n\0", 8); }),
       "qx5fdump: corrupted dump file data (eyecatcher mismatch)\n"},
      {"EyeCatcherWithoutNul", header([](Header& h) { h.eyeCatcher = "TFAST\r\nX"; }),
       "qx5fdump: corrupted dump file data (eyecatcher mismatch)\n"},
      {"BuildLevel", header([](Header& h) { h.buildLevel = "s070211"; }),
       "qx5fdump: build level mismatch.\n          dump taken on level: s070211\n          qx5fdump level is: "
       "s070210\n          If you want to bypass this check, specify '-f' option\n"},
      {"Platform", header([](Header& h) { h.platform = 4; }),
       "qx5fdump: dump file for incorrect platform\n          (SQLZ_MY_PLATFORM (5) != 4)\n"},
      {"DataTruncated", header([](Header& h) { h.lengthOverride = 17; }), "qx5fdump: dump data truncated\n"},
      {"DataLengthHuge", header([](Header& h) { h.lengthOverride = 0xFFFFFFFF; }), "qx5fdump: dump data truncated\n"},
  };
}

TEST_F(ExitPaths, EachFormatErrorKeepsTheTextBeforeIt) {
  for (const FormatError& e : formatErrors()) {
    SCOPED_TRACE(e.name);
    DumpBuilder d = goodRecords();
    e.spoil(d);
    writeFile("12345.dmp", d.bytes());
    const RunResult r = run({"12345.dmp"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, progress("12345.dmp", "12345.fmt", d.bytes().size()) + e.message);
    // Both records, each closed; no closing line of the walk.
    EXPECT_EQ(readFile("12345.fmt"), kGoodText);
  }
}

// With text and message in one stream the comparison also fixes their order: the message has to
// come after all the formatted text.
TEST_F(ExitPaths, EachFormatErrorFollowsTheTextOnStandardOutput) {
  for (const FormatError& e : formatErrors()) {
    SCOPED_TRACE(e.name);
    DumpBuilder d = goodRecords();
    e.spoil(d);
    writeFile("12345.dmp", d.bytes());
    const RunResult r = run({"12345.dmp", "-s"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, progress("12345.dmp", "12345.fmt", d.bytes().size()) + kGoodText + e.message);
  }
}

TEST_F(ExitPaths, BuildLevelIsFormattedWithTheBypass) {
  DumpBuilder d = goodRecords();
  Header h;
  h.title = "LATER LEVEL";
  h.buildLevel = "s070211";
  d.record(h, Data(0));
  writeFile("12345.dmp", d.bytes());
  const RunResult r = run({"12345.dmp", "-f"});
  EXPECT_EQ(r.code, 0);
  // The last line of 80 signs appears only because the walk reached the end of the dump.
  EXPECT_EQ(readFile("12345.fmt"), kGoodText + banner("LATER LEVEL", 0x10000000, 0) + "\n" + kSep +
                                       std::string(80, '=') + "\n");
}

// 50 operator memory blocks fill a section's block table; the 51st ends the
// run with -1 after the lines of the first 50.
TEST_F(ExitPaths, ExhaustedSectionBlockTableKeepsTheTextBeforeIt) {
  DumpBuilder d = goodRecords();
  std::string blocks;
  for (int k = 1; k <= 51; ++k) {
    // The number in the title is decimal but is printed as eight hex digits: "@10" gives
    // "@0000000A" and "@50" gives "@00000032".
    d.record("TAOB tim_cb @" + std::to_string(k), Data(8));
    char line[64];
    std::snprintf(line, sizeof line, "TAOB tim_cb @%08X - Formatted into section\n", k);
    if (k <= 50) blocks += line;
  }
  writeFile("12345.dmp", d.bytes());
  const std::string message = "Need to increase DYN_MEM_BLOCKS\n";

  RunResult r = run({"12345.dmp"});
  // An exit status keeps only the low 8 bits, so -1 arrives as 255.
  EXPECT_EQ(r.code, 255);
  EXPECT_EQ(r.out, progress("12345.dmp", "12345.fmt", d.bytes().size()) + message);
  EXPECT_EQ(readFile("12345.fmt"), kGoodText + blocks);

  r = run({"12345.dmp", "-s"});
  EXPECT_EQ(r.code, 255);
  EXPECT_EQ(r.out, progress("12345.dmp", "12345.fmt", d.bytes().size()) + kGoodText + blocks + message);
}

// APM raw dumps: a record that formats, then one whose data is cut short.
std::vector<uint8_t> apmRecord(uint16_t type, uint32_t length, size_t dataBytes, bool trailer) {
  // Layout: a 2-byte type, a 4-byte length at offset 2, the data, then a 4-byte trailer. The
  // length field and the number of data bytes are separate arguments, so a record can claim data
  // it does not hold.
  Data r(6);
  r.u16(0, type).u32(2, length);
  std::vector<uint8_t> b = r.vec();
  std::vector<uint8_t> data(dataBytes, 0x41);
  b.insert(b.end(), data.begin(), data.end());
  if (trailer) b.insert(b.end(), {0x78, 0x56, 0x34, 0x12});
  return b;
}

TEST_F(ExitPaths, ApmReadReportKeepsTheTextBeforeIt) {
  // A type-1 text record, then a type-3 record of 40 bytes without its
  // trailer: the report names the type's second code.
  std::vector<uint8_t> f = apmRecord(1, 4, 4, true);
  const std::vector<uint8_t> bad = apmRecord(3, 40, 40, false);
  f.insert(f.end(), bad.begin(), bad.end());
  writeFile("a1.dmp", f);
  // The first record takes 6 + 4 + 4 = 14 bytes, so location 16 is just past the second record's
  // type code. All 40 data bytes are present; it is the 4-byte trailer of which nothing could be
  // read.
  const std::string report =
      "Unexpected Read Condition (8).\n  cur_loc  = 16\n  rec_type = 3\n  nread    = 0\n  rec_len  = 40\n"
      "  exp_size = 4\n";
  const std::string head = "qx5fdump: Reading from: a1.dmp\n          Writing to:   a1.fmt\n\n"
                           "          File is being processed in APM format\n\n"
                           "          Dump file is " + std::to_string(f.size()) + " bytes in size.\n";

  RunResult r = run({"a1.dmp"});
  EXPECT_EQ(r.code, 4);
  EXPECT_EQ(r.out, head + report);
  EXPECT_EQ(readFile("a1.fmt"), "AAAA");

  r = run({"a1.dmp", "-s"});
  EXPECT_EQ(r.code, 4);
  EXPECT_EQ(r.out, head + "AAAA" + report);
}

TEST_F(ExitPaths, ApmIllegalLengthKeepsTheTextBeforeIt) {
  std::vector<uint8_t> f = apmRecord(1, 2, 2, true);
  // No data follows this header, yet the expected message is about the illegal length, so the
  // length has to be judged before the data is read.
  const std::vector<uint8_t> bad = apmRecord(1, 5000001, 0, false);
  f.insert(f.end(), bad.begin(), bad.end());
  writeFile("a2.dmp", f);
  const RunResult r = run({"a2.dmp", "-s"});
  EXPECT_EQ(r.code, 4);
  const std::string head = "qx5fdump: Reading from: a2.dmp\n          Writing to:   a2.fmt\n\n"
                           "          File is being processed in APM format\n\n"
                           "          Dump file is " + std::to_string(f.size()) + " bytes in size.\n";
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // rest of the report is left open.
  ASSERT_EQ(r.out.rfind(head + "AA" + "Illegal record length encountered (5000001).\nUnexpected Read Condition (-1).\n", 0),
            0u)
      << r.out;
}

}  // namespace

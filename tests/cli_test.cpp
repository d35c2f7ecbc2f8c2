// The command line: options, dump and output names, the usage text, the
// install-path lookup and the ways a run ends before any record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/cli.h"
#include "engn/sqt/out.h"
#include "platform/engine.h"
#include "run_program.h"

namespace {

using qx5::parseArguments;
using qx5::RunOptions;
using qx5test::Data;
using qx5test::DumpBuilder;

// Puts a program name in front, as parseArguments expects the real arguments from index 1. The
// pointers refer to strings owned by args, which outlive the call. No null pointer closes the
// array, so argc alone marks its end.
RunOptions parse(std::vector<std::string> args) {
  std::vector<const char*> argv{"qx5fdump"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  return parseArguments(static_cast<int>(argv.size()), argv.data());
}

TEST(CliArguments, DumpNameDerivesTheOutputAndTheAFlag) {
  RunOptions o = parse({"12345.dmp"});
  EXPECT_EQ(o.dumpName, "12345.dmp");
  EXPECT_EQ(o.outputName, "12345.fmt");
  EXPECT_FALSE(o.nameBeginsWithA);
  EXPECT_FALSE(o.toStdout || o.apmOn || o.apmOff || o.noBuildLevelCheck || o.help);
  EXPECT_EQ(o.detail, 0);
  // The flag depends on a lower-case a; a capital A does not set it, although the option letters
  // below work in either case.
  EXPECT_TRUE(parse({"a12345.dmp"}).nameBeginsWithA);
  EXPECT_FALSE(parse({"A12345.dmp"}).nameBeginsWithA);
}

// Letter case and whatever follows the second character make no difference, so -stdout equals -s
// and -Detail equals -d.
TEST(CliArguments, OnlyTheSecondCharacterOfAnOptionCounts) {
  EXPECT_TRUE(parse({"x.dmp", "-s"}).toStdout);
  EXPECT_TRUE(parse({"x.dmp", "-S"}).toStdout);
  EXPECT_TRUE(parse({"x.dmp", "-stdout"}).toStdout);
  EXPECT_EQ(parse({"x.dmp", "-d"}).detail, 1);
  EXPECT_EQ(parse({"x.dmp", "-Detail"}).detail, 1);
  EXPECT_TRUE(parse({"x.dmp", "-F"}).noBuildLevelCheck);
  // Unknown letters and a lone "-" are ignored; neither is a name.
  RunOptions o = parse({"-x", "-", "x.dmp", "-zz"});
  EXPECT_EQ(o.dumpName, "x.dmp");
  EXPECT_EQ(o.outputName, "x.fmt");
  EXPECT_FALSE(o.help || o.toStdout || o.apmOn || o.apmOff);
}

// Each of the two options also clears the flag set by the other, so the reader choice never sees
// both set in these runs.
TEST(CliArguments, TheLaterOfAAndNWins) {
  RunOptions an = parse({"x.dmp", "-a", "-n"});
  EXPECT_FALSE(an.apmOn);
  EXPECT_TRUE(an.apmOff);
  RunOptions na = parse({"x.dmp", "-n", "-A"});
  EXPECT_TRUE(na.apmOn);
  EXPECT_FALSE(na.apmOff);
}

// Help is recognised on its own, before a dump name and after one. The run tests further down
// check that no output file is made in that case.
TEST(CliArguments, HelpStopsAtOnce) {
  EXPECT_TRUE(parse({"-h"}).help);
  EXPECT_TRUE(parse({"-help"}).help);
  EXPECT_TRUE(parse({"-?"}).help);
  EXPECT_TRUE(parse({"-H", "x.dmp", "-s"}).help);
  EXPECT_TRUE(parse({"x.dmp", "-h"}).help);
}

// The first name is the dump and each later one overwrites the output name, even with an option in
// between. 254 is the longest output name kept: 300 characters are cut to 254, while a name of
// exactly 254 passes unchanged.
TEST(CliArguments, LaterNamesReplaceTheOutputCutTo254) {
  EXPECT_EQ(parse({"12345.dmp", "out.txt", "more.txt"}).outputName, "more.txt");
  EXPECT_EQ(parse({"12345.dmp", "out.txt", "-s", "more.txt"}).dumpName, "12345.dmp");
  const std::string longName(300, 'o');
  EXPECT_EQ(parse({"12345.dmp", longName}).outputName, std::string(254, 'o'));
  const std::string exact(254, 'p');
  EXPECT_EQ(parse({"12345.dmp", exact}).outputName, exact);
  // A dump name is copied whole; only the derived output name is cut.
  const std::string longDump = std::string(300, 'd') + ".dmp";
  RunOptions o = parse({longDump});
  EXPECT_EQ(o.dumpName, longDump);
  // The derived name would have 304 characters, so the cut removes the extension along with part
  // of the stem.
  EXPECT_EQ(o.outputName.size(), 254u);
}

// The four characters from the last dot on are overwritten with .fmt and anything behind them
// stays: in x.dump the .dum is replaced and the p remains, giving x.fmtp. A shorter tail such as
// .d is extended. With no dot in the final component .fmt is appended, and the dot in dir.v2/dump
// does not count because it belongs to a directory.
TEST(CliOutputName, DerivedFromTheLastDotOfTheFinalComponent) {
  struct Case {
    const char* dump;
    const char* want;
  } cases[] = {
      {"12345.dmp", "12345.fmt"},
      {"x.dump", "x.fmtp"},
      {"x.d", "x.fmt"},
      {"x.", "x.fmt"},
      {"x.dmpextra", "x.fmtextra"},
      {"a.b.c", "a.b.fmt"},
      {"dumps/a1.dmp", "dumps/a1.fmt"},
      {"archive/12345.dmp", "archive/12345.fmt"},
      {"dir.v2/dump", "dir.v2/dump.fmt"},
      {"dump", "dump.fmt"},
      {"/abs/path.x/12345", "/abs/path.x/12345.fmt"},
      {".hidden", ".fmtden"},
  };
  for (const Case& c : cases) EXPECT_EQ(qx5::deriveOutputName(c.dump), c.want) << c.dump;
}

// The directory part is skipped, so archive/12345.dmp is not taken for an APM file although the
// path begins with an a. A path ending in a slash and an empty string have no first character and
// give false.
TEST(CliApmName, FirstCharacterOfTheFinalComponent) {
  struct Case {
    const char* dump;
    bool apm;
  } cases[] = {
      {"a12345.dmp", true},      {"A12345.dmp", false},       {"12345.dmp", false},
      {"dumps/a1.dmp", true},    {"archive/12345.dmp", false}, {"./a1.dmp", true},
      {"dir/", false},           {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(qx5::nameBeginsWithA(c.dump), c.apm) << c.dump;
}

// Builds the expected usage text independently of printUsage, for the direct test and for the runs
// that should end in help. A change to the wording or to the type table has to be made here as
// well.
std::string usageText() {
  std::string t =
      "\nDIAGNOSTIC DUMP FORMATTER\n\n"
      "Usage:\tvextool PROCESS_ID.dmp\n"
      "\tqx5fdump PROCESS_ID.dmp [outfile] [-h] [-s] [-a|-n] [-f]\n"
      "Description:\n"
      "\tThis is a simple utility to format a hex dump file from\n"
      "\tthe FFDC and APM diagnostic dump features.\n\n"
      "\tThe first argument (always required) is the .dmp file\n"
      "\tthat the hex information is read from.  The file will be\n"
      "\tlooked for in the current directory and then in the\n"
      "\tqx5dump directory for the current instance.\n\n"
      "\tThe second argument (optional) is the name of the file\n"
      "\tthat the formatted information is written to.  If no\n"
      "\toutput file is given, the output is directed to the file\n"
      "\tPROCESS_ID.fmt.\n\n"
      "\tFlags\n"
      "\t-s :\n"
      "\tIf the -s flag is supplied the output will be directed\n"
      "\tto stdout.  This takes precedence over the second\n"
      "\t\"outfile\" parm if it was supplied as well.\n\n"
      "\t-h :\n"
      "\tUsing the -h option displays this text.\n\n"
      "\t-N, -A :\n"
      "\tThis utility also formats raw APM dump format files.\n"
      "\tRaw files are prefixed by an 'a'.  By default any\n"
      "\tfile that begins with this letter is treated as an\n"
      "\tAPM file.  In order to process a non-APM file that begins\n"
      "\twith an 'a', specify the -N option.  In order to process\n"
      "\tan APM file that does not begin with an 'a', specify\n"
      "\tthe -A option.\n\n"
      "\t-f :\n"
      "\tSpecify -f if you want to bypass the build level check.\n\n\n"
      "\tKnown data types are (size=0 means variable length):\n";
  const std::pair<const char*, int> types[] = {
      {"SQLD_TCB", 880},           {"SQLD_TCB_LONG", 612},        {"SQLD_TCB_CSL", 248},
      {"SQLD_IXCB (full)", 1840},  {"SQLD_IXCB (base)", 300},     {"SQLI_IDXCB", 156},
      {"COMP_FUNC_VECT", 20},      {"COMP_FUNC_ELEMENT", 24},     {"SQLD_IDEF", 8},
      {"SQLD_KDEF", 12},           {"SQLD_FIELD", 6},             {"SQLD_KEY", 1284},
      {"SQLD_IXKEY", 4},           {"SQLZ_VALUE", 20},            {"SQLD_CCB", 1560},
      {"SQLD_DFM_WORK", 1096},     {"SQLI_IXPCR", 720},           {"SQLI_SCAN", 40},
      {"SQLI_CB", 3248},           {"SQLP_LRH", 32},              {"SQLP_LRB", 48},
      {"SQLI_FRPG_HDR1", 40},      {"SQLI_FRPGMAP_DESC", 60},     {"SQLP_TENTRY", 2952},
      {"SQLE_ACB", 7144},          {"SQLI_PAGE_DESC", 192},       {"SQLB_FIX_CB", 128},
      {"SQLB_OBJECT_DESC", 68},    {"SQLB_OBJECT_DESC_HEAD", 48}, {"SQLB_OBJECT", 12},
      {"SQLD_DEBUG_CB", 244},      {"SQLI_FRPG_HDR2", 80},        {"SQLD_REORG_CB", 52584},
      {"SQLD_REORGLONG_CB", 2600}, {"SQLD_OLR_CB", 34608},        {"SQLD_APP_CB", 656},
      {"SQLD_TRAN_CB", 92},        {"SQLD_CLOSECACHE_CB", 68},    {"SQLD_AGENT_CB", 264},
      {"SQLD_LFM_WORK", 344},      {"SQLDX_LWA", 744},            {"SQLDCSL_WA", 392},
      {"SQLDCSL_RSVCB (base)", 504}, {"SQLDCSL_DPG_DATA", 22},    {"SQLD_RCT_CB", 116},
      {"SQLD_EXTMAP_CB", 12},      {"SQLD_RCT_KEYPART", 32},
  };
  // Catches a row added or lost by accident when this table is edited.
  static_assert(sizeof types / sizeof types[0] == 47);
  for (const auto& [name, size] : types) {
    std::string padded = name;
    // Names are padded to 23 columns: SQLD_TCB has 8 characters and gets 15 blanks. The longest
    // name here has 21. One above 23 would wrap the unsigned subtraction and make the string
    // constructor throw.
    padded += std::string(23 - padded.size(), ' ');
    t += "\t" + padded + "\t" + std::to_string(size) + "\n";
  }
  return t + "\n";
}

TEST(CliUsage, ExactText) {
  qx5::Out mem;
  // The console is redirected to a local Out, so the old one must be put back before mem goes out
  // of scope. Doing so ahead of the comparison also lets a failed check leave the console as it
  // was.
  qx5::Out* old = qx5::setConsole(&mem);
  qx5::printUsage();
  qx5::setConsole(old);
  EXPECT_EQ(mem.text(), usageText());
}

TEST(CliLookups, NameByIndexAndByKey) {
  const char* names[] = {"zero", "one"};
  EXPECT_STREQ(qx5::nameByIndex(1, names, 2), "one");
  // Index 2 equals the count and is the first one past the table.
  EXPECT_STREQ(qx5::nameByIndex(2, names, 2), "<Invalid Value>");
  EXPECT_STREQ(qx5::nameByIndex(-1, names, 2), "<Invalid Value>");  // never read in front of the table
  // The pairs are unsorted and hold key 1 twice. The search goes by key and not by position, and
  // the first match wins, so 1 gives "first" and not "second".
  const qx5::KeyName pairs[] = {{1, "first"}, {0, "nought"}, {1, "second"}};
  EXPECT_STREQ(qx5::nameByKey(1, pairs, 3), "first");
  EXPECT_STREQ(qx5::nameByKey(0, pairs, 3), "nought");
  // Key 2 is below the count, yet no pair carries it.
  EXPECT_STREQ(qx5::nameByKey(2, pairs, 3), "<Invalid Value>");
  EXPECT_STREQ(qx5::nameByKey(3, pairs, 3), "<Invalid Value>");  // key not below the count
  EXPECT_STREQ(qx5::nameByKey(0, pairs, 0), "<Invalid Value>");
}

TEST(CliDiagLevel, ReadsTheKernelBlockOnlyWhenItExists) {
  int16_t level = 7;
  // The callback reads through a global pointer, so the test insists on starting with none set.
  // With no block, the caller's value must stay as it was.
  ASSERT_EQ(qx5::engine::sqlz_krcbp, nullptr);
  qx5::diagLevelCallback(&level);
  EXPECT_EQ(level, 7);
  Data krcb(6444);
  // The level is a 16-bit value at offset 6442, which makes 6444 the smallest block that holds it
  // completely.
  krcb.u16(6442, 4);
  const qx5::Bytes block(krcb.vec().data(), 6444);
  qx5::engine::sqlz_krcbp = &block;
  qx5::diagLevelCallback(&level);
  EXPECT_EQ(level, 4);
  // A block too short to hold the level leaves it alone.
  const qx5::Bytes shortBlock(krcb.vec().data(), 6443);
  qx5::engine::sqlz_krcbp = &shortBlock;
  level = 9;
  qx5::diagLevelCallback(&level);
  EXPECT_EQ(level, 9);
  // The pointer refers to locals of this test and must be cleared before they are destroyed, or
  // later users of the global would read dead memory.
  qx5::engine::sqlz_krcbp = nullptr;
}

TEST(CliInstallPath, FromTheEnvironment) {
  const char* saved = std::getenv("QX5_INSTALL_PATH");
  // Copied at once, because the setenv calls below may invalidate the pointer that getenv
  // returned.
  std::string keep = saved ? saved : "";
  char buf[255] = {};
  ::setenv("QX5_INSTALL_PATH", "/opt/qx5", 1);
  EXPECT_EQ(qx5::engine::sqloInstallPath(-1, buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "/opt/qx5");
  ::setenv("QX5_INSTALL_PATH", "", 1);
  EXPECT_NE(qx5::engine::sqloInstallPath(-1, buf, sizeof buf), 0);
  ::unsetenv("QX5_INSTALL_PATH");
  EXPECT_NE(qx5::engine::sqloInstallPath(-1, buf, sizeof buf), 0);
  // The buffer takes 254 characters and the terminator, so a path of 300 has to be reported as a
  // failure.
  const std::string tooLong(300, 'p');
  ::setenv("QX5_INSTALL_PATH", tooLong.c_str(), 1);
  EXPECT_NE(qx5::engine::sqloInstallPath(-1, buf, sizeof buf), 0);
  // Restores the variable for later tests. One that was unset is removed again and not set to an
  // empty string, to give back the exact starting state.
  if (saved)
    ::setenv("QX5_INSTALL_PATH", keep.c_str(), 1);
  else
    ::unsetenv("QX5_INSTALL_PATH");
}

// ---- Runs of the program --------------------------------------------------

const std::string kSeparator = std::string(80, '=') + "\n";

std::vector<uint8_t> oneRecordDump() {
  // A small dump with one record, whose four data bytes are 61 62 63 64 in memory. The runs look
  // for its title in the output to tell that the record was formatted.
  return DumpBuilder().record("SOME BLOCK", Data(4).u32(0, 0x64636261)).bytes();
}

// Adds to the program runner the message and exit code expected when the install path can't be
// determined, which depend on a constant of the engine.
class CliRun : public qx5test::ProgramDir {
 protected:
  std::string installFailure() const {
    return "qx5fdump: Error determining database install path. rc = " +
           std::to_string(qx5::engine::kInstallPathNotSet) + "\n";
  }
  // A process exit status carries only the low 8 bits, so the constant is narrowed the same way
  // before comparing; a return value of -1, for example, arrives as 255.
  static int installFailureCode() { return static_cast<uint8_t>(qx5::engine::kInstallPathNotSet); }
};

TEST_F(CliRun, NoArgumentsPrintsTheUsageText) {
  auto r = run({});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, usageText());
}

TEST_F(CliRun, HelpOpensNothing) {
  writeFile("12345.dmp", oneRecordDump());
  auto r = run({"12345.dmp", "-h"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, usageText());
  EXPECT_FALSE(exists("12345.fmt"));
  EXPECT_EQ(run({"-help", "12345.dmp"}).out, usageText());
}

// Options alone don't count as input: without a dump name the run ends like one without arguments,
// with exit code 0.
TEST_F(CliRun, OptionsWithoutADumpNamePrintTheUsageText) {
  auto r = run({"-s", "-d"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, usageText());
}

TEST_F(CliRun, FormatsIntoTheDerivedOutputName) {
  const auto dump = oneRecordDump();
  writeFile("12345.dmp", dump);
  auto r = run({"12345.dmp"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "qx5fdump: Reading from: 12345.dmp\n          Writing to:   12345.fmt\n\n"
                   "          Dump file is " + std::to_string(dump.size()) + " bytes in size.\n");
  const std::string text = readFile("12345.fmt");
  EXPECT_NE(text.find("Control Block Title: SOME BLOCK\n"), std::string::npos);
  // The record's closing separator, then the file's.
  EXPECT_EQ(text.substr(text.size() - 2 * kSeparator.size() - 1), "\n" + kSeparator + kSeparator);
}

// With -s the banner still names the last output name given, but none of the candidate files may
// be created.
TEST_F(CliRun, StandardOutputStillNamesTheOutputFile) {
  writeFile("12345.dmp", oneRecordDump());
  auto r = run({"12345.dmp", "out.txt", "more.txt", "-s"});
  EXPECT_EQ(r.code, 0);
  // The 70 characters are the first line with 34, the second with 33, the empty line and the two
  // blanks that open the next line.
  EXPECT_EQ(r.out.substr(0, 70), "qx5fdump: Reading from: 12345.dmp\n          Writing to:   more.txt\n\n  ");
  EXPECT_NE(r.out.find("Control Block Title: SOME BLOCK\n"), std::string::npos);
  EXPECT_FALSE(exists("more.txt"));
  EXPECT_FALSE(exists("out.txt"));
  EXPECT_FALSE(exists("12345.fmt"));
}

TEST_F(CliRun, LaterOutputNameWins) {
  writeFile("12345.dmp", oneRecordDump());
  EXPECT_EQ(run({"12345.dmp", "out.txt", "more.txt"}).code, 0);
  EXPECT_TRUE(exists("more.txt"));
  EXPECT_FALSE(exists("out.txt"));
}

// Combines the name rule with the -a and -n overrides. The APM line comes directly after the
// banner, so it is looked for at that exact position.
TEST_F(CliRun, ReaderChoice) {
  const std::string apmLine = "          File is being processed in APM format\n\n";
  struct Case {
    std::vector<std::string> args;
    bool apm;
  } cases[] = {
      {{"a12345.dmp", "-s"}, true},        {{"a12345.dmp", "-n", "-s"}, false},
      {{"12345.dmp", "-a", "-s"}, true},   {{"12345.dmp", "-a", "-n", "-s"}, false},
      {{"12345.dmp", "-n", "-a", "-s"}, true}, {{"A12345.dmp", "-s"}, false},
      {{"dumps/a1.dmp", "-s"}, true},      {{"archive/12345.dmp", "-s"}, false},
  };
  mkdir("dumps");
  mkdir("archive");
  // Empty files are enough, as the choice of reader is announced before any record is needed.
  for (const char* name : {"a12345.dmp", "12345.dmp", "A12345.dmp", "dumps/a1.dmp", "archive/12345.dmp"})
    writeFile(name, {});
  for (const Case& c : cases) {
    auto r = run(c.args);
    const std::string head = "qx5fdump: Reading from: " + c.args[0] + "\n          Writing to:   " +
                             qx5::deriveOutputName(c.args[0]) + "\n\n";
    // This has to be an ASSERT: once the banner matches, the output is at least that long, and
    // compare below can't throw for a start position past the end.
    ASSERT_EQ(r.out.substr(0, head.size()), head) << c.args[0];
    EXPECT_EQ(r.out.compare(head.size(), apmLine.size(), apmLine) == 0, c.apm) << c.args[0] << " " << c.args[1];
  }
}

// The dump is missing from the run's own directory and is found in qx5dump under the install path.
// The banner shows the path really opened, while the output name still derives from the argument,
// so 12345.fmt does not land beside the dump.
TEST_F(CliRun, DumpFoundUnderTheInstallPath) {
  mkdir("inst");
  mkdir("inst/qx5dump");
  writeFile("inst/qx5dump/12345.dmp", oneRecordDump());
  auto r = run({"12345.dmp"}, {{"QX5_INSTALL_PATH", path("inst")}});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
            "qx5fdump: Reading from: " + path("inst") + "/qx5dump/12345.dmp\n");
  EXPECT_NE(readFile("12345.fmt").find("SOME BLOCK"), std::string::npos);
}

// The message lists both places tried, and the failure comes before an output file is created.
TEST_F(CliRun, DumpFoundNowhere) {
  mkdir("inst");
  auto r = run({"12345.dmp"}, {{"QX5_INSTALL_PATH", path("inst")}});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "qx5fdump: Unable to open input file: '12345.dmp' or '" + path("inst") + "/qx5dump/12345.dmp'.\n");
  EXPECT_FALSE(exists("12345.fmt"));
}

TEST_F(CliRun, InstallPathUnsetOrEmpty) {
  // An unset variable and an empty one must end alike. No 12345.dmp exists here, which is what
  // forces the install path lookup.
  for (auto value : {std::optional<std::string>(), std::optional<std::string>("")}) {
    auto r = run({"12345.dmp"}, {{"QX5_INSTALL_PATH", value}});
    EXPECT_EQ(r.out, installFailure());
    EXPECT_EQ(r.code, installFailureCode());
  }
}

// On Linux a directory can be opened for reading, so a successful open alone doesn't prove there
// is a dump. The directory is passed over, the install path is tried next, and the message names
// both.
TEST_F(CliRun, DumpThatIsADirectory) {
  mkdir("12345.dmp");
  mkdir("inst");
  auto r = run({"12345.dmp"}, {{"QX5_INSTALL_PATH", path("inst")}});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "qx5fdump: Unable to open input file: '12345.dmp' or '" + path("inst") + "/qx5dump/12345.dmp'.\n");
}

// Opening a FIFO for reading normally blocks until a writer appears. None does here, so a program
// that simply opened it would hang and not return 2.
TEST_F(CliRun, DumpThatIsAFifoIsRefusedNotWaitedOn) {
  ASSERT_EQ(::mkfifo(path("12345.dmp").c_str(), 0644), 0);
  mkdir("inst");
  auto r = run({"12345.dmp"}, {{"QX5_INSTALL_PATH", path("inst")}});
  EXPECT_EQ(r.code, 2);
}

TEST_F(CliRun, OutputThatIsTheInputIsRefused) {
  const auto dump = oneRecordDump();
  writeFile("12345.dmp", dump);
  auto r = run({"12345.dmp", "12345.dmp"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "qx5fdump: Output file would overwrite the input file: '12345.dmp'.\n");
  // Opening the output for writing would truncate the dump, so the refusal must come first;
  // comparing the content proves that nothing was lost.
  EXPECT_EQ(readFile("12345.dmp"), std::string(dump.begin(), dump.end()));
  // The same file under another name.
  mkdir("sub");
  // The two names differ as text but lead to the same file, so comparing strings would not be
  // enough. The directory sub has to exist for this path to resolve.
  r = run({"12345.dmp", "sub/../12345.dmp"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(readFile("12345.dmp"), std::string(dump.begin(), dump.end()));
}

TEST_F(CliRun, DerivedNameThatWouldBeTheInputIsRefused) {
  // A dot-less name of 254 characters: the ".fmt" appended to it is cut
  // away again, which leaves the dump's own name.
  const std::string name(254, 'n');
  // With .fmt the name has 258 characters, and the cut to 254 removes exactly those four. No
  // output name was given, so the check against the input must cover derived names too.
  const auto dump = oneRecordDump();
  writeFile(name, dump);
  auto r = run({name});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(readFile(name), std::string(dump.begin(), dump.end()));
}

// Covers two causes: a parent directory that does not exist, which the program does not create,
// and an output name that is itself a directory.
TEST_F(CliRun, OutputThatCannotBeOpened) {
  writeFile("12345.dmp", oneRecordDump());
  auto r = run({"12345.dmp", "nodir/out.fmt"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "qx5fdump: Unable to open output file: 'nodir/out.fmt'.\n");
  mkdir("adir");
  EXPECT_EQ(run({"12345.dmp", "adir"}).code, 2);
}

}  // namespace

// The stand-alone logging formatter on an engine memory image: output
// selection, banner, modes, the transaction table walk, the log tablespace
// daemon blocks, the agent and wait blocks, and the recovery progress line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console_capture.h"
#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "formatters/logging/logging.h"
#include "formatters/logging/logging2.h"
#include "logging_expected.h"
#include "platform/engine.h"

namespace {

using qx5test::cfmt;

constexpr uint32_t kDbcbAt = 0x40000000;
constexpr uint32_t kChunk0 = 0x41000000;
// A chunk holds 128 transaction entries of 3072 bytes, which is 0x60000, followed by two arrays of
// 128 eight-byte values at 0x60000 and 0x60400. Together that makes 0x60800.
constexpr uint32_t kChunkSize = 0x60800;

// The run timestamp is all zeros, so the whole banner can be compared as fixed text.
const std::string kBanner =
    std::string("\n ------------------------------------------------------------------------------------\n") +
    "                         QX5 KLN DPS Control Block Formatter" +
    "\n                                    Version 9.1             " + "\n                         qx5fdump" + "\n" +
    "\n                         Run Timestamp: 00/00/00  00:00:00\n" +
    "\n ------------------------------------------------------------------------------------\n" + "\n";

// Holds a small database control block with one transaction chunk and one extent block, mapped as
// engine memory. `o.memory` points at the member `m`, and `m` refers to the member buffers, so an
// Image has to stay where it was built while it is used. The formatter also writes to the options
// it is given, so `o` carries followPointers on to later calls in the same test.
struct Image {
  qx5test::Data dbcb{0xCA0C}, chunk{kChunkSize}, lecb, lfcb{0x34};
  qx5::engine::EngineMemory m;
  qx5::DpsFormatOptions o;
  Image() {
    // There are two log extents, 17 and 18, from which the file names S0000017.LOG and
    // S0000018.LOG are made. The six bytes at 0x232 are the current LSN, 0x21000.
    dbcb.u32(0x25C, 2).u32(0x260, 17).u32(0x264, 18).bytes(0x232, {0, 0, 0, 2, 0x10, 0x00});
    // Both extents share one extent block. Just the first chunk slot is filled, although 130
    // transaction entries are announced, so the entries from 128 on have no chunk to be read from.
    dbcb.u32(0x7FFC, 0x42000000).u32(0x8000, 0x42000000).u32(0x84A4, kChunk0).u32(0x98BC, 130);
    dbcb.u32(0x7CB4, 0x1);
    lecb = qx5test::Data(0x34 + 0x52);
    // The extent's first LSN is 0x20F00, a little below the current 0x21000, which lets the
    // progress line name this extent. A file name takes seven digits, so number 12345678 appears
    // as S2345678.LOG.
    lecb.bytes(0x42, {0, 0, 0, 2, 0x0F, 0x00}).u32(0x48, 12345678);
    // All ones marks an unused slot in both arrays, and such slots are not printed. The fill must
    // come before the next statement, which puts one real value into each array.
    for (uint32_t i = 0; i < 128; ++i) chunk.u64(0x60000 + 8 * i, ~0ull).u64(0x60400 + 8 * i, ~0ull);
    // Entry 1 gets a state other than zero and counts as used, while the others stay zero and are
    // free. The two array values sit in different slots, 1 and 2, so mixing up the arrays or their
    // indices would show.
    chunk.u32(3072 * 1 + 0x8C, 1).u64(0x60000 + 8 * 1, 0x0000000000ABCDEFull).u64(0x60400 + 8 * 2, 4242);
    map();
    o.memory = &m;
  }
  // Starts from an empty map, so blocks that a test mapped by itself are lost. A test that needs
  // extra blocks has to map them after calling this.
  void map() {
    m.clear();
    m.map(kDbcbAt, qx5::Bytes(dbcb.vec().data(), static_cast<uint32_t>(dbcb.size())));
    m.map(kChunk0, qx5::Bytes(chunk.vec().data(), kChunkSize));
    m.map(0x42000000, qx5::Bytes(lecb.vec().data(), static_cast<uint32_t>(lecb.size())));
  }
  qx5::Bytes dbcbBytes() const { return qx5::Bytes(dbcb.vec().data(), static_cast<uint32_t>(dbcb.size()), kDbcbAt); }
};

// The size test must come first: without it the subtraction would wrap around for a text shorter
// than the ending, and compare would throw.
bool endsWith(const std::string& t, const std::string& e) { return t.size() >= e.size() && t.compare(t.size() - e.size(), e.size(), e) == 0; }

// Reads in binary mode so that line ends arrive unchanged. A file that cannot be opened gives an
// empty string, which then fails the comparison in the test.
std::string readFile(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(DpsControlBlocks, OutputSelectionBannerAndModes) {
  Image img;
  // No stream and a path that cannot be opened: the notice, nothing else.
  const qx5test::Captured c = qx5test::captureRun([&](qx5::Out&) {
    // A null stream makes the formatter use the path. The path lies in a directory that does not
    // exist, so opening it fails.
    qx5::formatDpsControlBlocks(kDbcbAt, "/nonexistent-dir/qx5/out.txt", nullptr, 1, img.o);
    return 0;
  });
  EXPECT_EQ(c.console, "Could not open file /nonexistent-dir/qx5/out.txt\n");
  EXPECT_EQ(c.out, "");
  // Mode 5 prints the banner only, into the file it opens and closes.
  char path[] = "/tmp/qx5dpsXXXXXX";
  // Used to get a unique, empty file. The descriptor is closed at once because the formatter opens
  // the file by its path, and the text can be compared right after the call because the formatter
  // has closed it again.
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ::close(fd);
  qx5::formatDpsControlBlocks(kDbcbAt, path, nullptr, 5, img.o);
  EXPECT_EQ(readFile(path), kBanner);
  ::unlink(path);
  // A null block: followPointers is set, nothing printed.
  qx5::DpsFormatOptions none;
  // The options are changed by the call: followPointers is set even though the block address is
  // zero and the dump ends before the banner.
  qx5::Out out;
  qx5::formatDpsControlBlocks(0, nullptr, &out, 1, none);
  EXPECT_EQ(none.followPointers, 1);
  EXPECT_EQ(out.text(), "");
  // Mode 2: the header with its LogIDSum lines, then the extent array.
  qx5::Out two;
  qx5::formatDpsControlBlocks(kDbcbAt, nullptr, &two, 2, img.o);
  const std::string t = two.text();
  EXPECT_EQ(t.rfind(kBanner + "\n ================  Active Log File Header Control File ( SQLP_LFH )  ================\n", 0), 0u);
  // The extent number is turned into a file name with seven digits, and the extent's control block
  // follows directly under it.
  EXPECT_NE(t.find("\n      LFH Log Extent Array Begin  ---------------------------------------------------\n" +
                   cfmt("\n       %s%3.3u%s %s", "File Number[", 0, "] =", "S0000017.LOG") + cfmt("\n %33s", "Log File Control Block:")),
            std::string::npos);
  EXPECT_NE(t.find(cfmt("\n       %s%3.3u%s %s", "File Number[", 1, "] =", "S0000018.LOG")), std::string::npos);
  EXPECT_TRUE(endsWith(t, "\n      LFH Log Extent Array End  -----------------------------------------------------\n"
                          "\n =====================  Active Log File Header Control File End  ====================\n"));
}

// Where each heading of a mode lies, in order; npos for one left out.
std::vector<size_t> positions(const std::string& t, std::initializer_list<const char*> marks) {
  // Each mark is searched from the start of the text, so the position is that of its first
  // occurrence. A mark must therefore not be a piece of some earlier line, or the order would be
  // judged by the wrong place.
  std::vector<size_t> at;
  for (const char* m : marks) at.push_back(t.find(m));
  return at;
}

TEST(DpsControlBlocks, WholeBlockBuffersAndMirrorModes) {
  Image img;
  qx5test::Data bsu(0x4234), page(4096);
  // These are the last 20 bytes of the block, 0x4220 to 0x4233. They are printed as upper-case hex
  // pairs, from B0 to C3.
  for (uint32_t k = 0; k < 20; ++k) bsu.u8(0x4220 + k, static_cast<uint8_t>(0xB0 + k));
  page.u16(0, 12).u16(2, 12).bytes(6, {0, 0, 0, 2, 0x10, 0});
  // Adds the pointer to the block mapped at 0x46000000 and announces one log buffer page at
  // 0x46100000. The map is rebuilt first and the two new blocks are added after it, because map()
  // clears everything.
  img.dbcb.u32(0x7B5C, 0x46000000).u32(0x7DCC, 1).u32(0x7DD4, 0x46100000);
  img.map();
  img.m.map(0x46000000, qx5::Bytes(bsu.vec().data(), static_cast<uint32_t>(bsu.size())));
  img.m.map(0x46100000, qx5::Bytes(page.vec().data(), 4096));
  std::string ssid = cfmt("\n %33s", "ssid in BSU DBCB: ");
  for (uint32_t k = 0; k < 20; ++k) ssid += cfmt("%2.2X", 0xB0 + k);

  qx5::Out whole;
  qx5::formatDpsControlBlocks(kDbcbAt, nullptr, &whole, 1, img.o);
  const std::string t = whole.text();
  EXPECT_EQ(t.rfind(kBanner + " ====================  DPS Database Control Block ( SQLP_DBCB )  ====================\n" + ssid + "\n\n", 0), 0u);
  const std::vector<size_t> at = positions(t, {"Database Name =", "Log Buffer Array Begin", "Write Buffer Array [000]:",
                                               "Log Buffer Array End", "Active Log File Header Control File ( SQLP_LFH )",
                                               "Log File Header Control File Begin", "LFH Log Extent Array Begin",
                                               "Log File Header Control File End", "Active Log File Header Control File End",
                                               "Transaction Table Begin", "logFilesInfo pointer is NULL. ",
                                               "pLogTS pointer is NULL. ", "DPS Database Control Block End"});
  for (size_t k = 0; k < at.size(); ++k) {
    // This has to be an assert: npos is the largest possible position, so a missing heading would
    // pass the order check below for its predecessor.
    ASSERT_NE(at[k], std::string::npos) << k;
    if (k > 0) {
      EXPECT_LT(at[k - 1], at[k]) << k;
    }
  }
  // The DBCB itself follows its pointers: no inline headers there.
  EXPECT_NE(t.find(cfmt("\n %33s %s", "Log File Header Control File =", "Will follow")), std::string::npos);

  qx5::DpsFormatOptions brief;
  // The brief option drops the arrays, the transaction table and the daemon blocks, but the
  // closing heading must remain, which shows that the dump still runs to its end.
  brief.brief = 1;
  brief.memory = &img.m;
  qx5::Out small;
  qx5::formatDpsControlBlocks(kDbcbAt, nullptr, &small, 1, brief);
  for (const char* gone : {"Log Buffer Array Begin", "LFH Log Extent Array Begin", "Transaction Table Begin", "pLogTS"})
    EXPECT_EQ(small.text().find(gone), std::string::npos) << gone;
  EXPECT_NE(small.text().find("DPS Database Control Block End"), std::string::npos);

  // Mode 3: each buffer page whole; mode 4: the mirror header, the open
  // extent array heading, then the pages.
  qx5::Out three, pageOut;
  qx5::formatDpsControlBlocks(kDbcbAt, nullptr, &three, 3, img.o);
  // The expected page text comes from the page formatter, called with the page's engine address,
  // so that address-dependent parts agree. The test then checks how mode 3 frames the page between
  // the banner and a final newline.
  qx5::fmtDps_SQLP_LFPB(pageOut, qx5::Bytes(page.vec().data(), 4096, 0x46100000), 0);
  EXPECT_EQ(three.text(), kBanner + cfmt("\n %33s%3.3u%s", "Write Buffer Array [", 0, "]:") + pageOut.text() + "\n");
  qx5::Out four;
  qx5::formatDpsControlBlocks(kDbcbAt, nullptr, &four, 4, img.o);
  const std::string f = four.text();
  EXPECT_NE(f.find("\n      LFH Log Extent Array Begin  ---------------------------------------------------\n" +
                   cfmt("\n %33s%3.3u%s", "Write Buffer Array [", 0, "]:")),
            std::string::npos);
  EXPECT_EQ(f.find("LFH Log Extent Array End"), std::string::npos);
  EXPECT_TRUE(endsWith(f, pageOut.text() + "\n"));
}

TEST(DpsControlBlocks, TransactionTableEntriesAndArraysBySlot) {
  Image img;
  qx5::Out out;
  // Calls the table walk directly. It reads the chunk pointers and the entry count from the
  // control block and the chunks themselves through the memory in the options.
  qx5::fmtDps_transactionTable(out, img.dbcbBytes(), img.o);
  const std::string t = out.text();
  EXPECT_EQ(t.rfind("\n ---  Transaction Table Begin  ------------------------------------------------------\n" +
                        cfmt("\n       %s%4.4u%s %08X", "tranptrs[", 0, "]:", kChunk0) + "\n",
                    0),
            0u)
      << t.substr(0, 300);
  // Entry 1 is used (state 1); entry 2 is free; entries 128 to 130 lie in
  // chunk 1, which is not there.
  EXPECT_NE(t.find(cfmt("\n       %s%3.3u]: %08X", "Transaction Entry[", 1, kChunk0 + 3072)), std::string::npos);
  // Entries are 3072 bytes apart, so entry 2 lies at chunk start plus 6144. Its address is still
  // printed, followed by FREE in place of its contents.
  EXPECT_NE(t.find(cfmt("\n       %s%3.3u]: %08X", "Transaction Entry[", 2, kChunk0 + 6144) + "       FREE \n"), std::string::npos);
  EXPECT_EQ(t.find("Transaction Entry[128]"), std::string::npos);
  // The two lines follow each other directly: slot 1 of the first array and slot 2 of the second
  // are in use, and the all-ones slots around them leave no line.
  EXPECT_NE(t.find(cfmt("\n %45s[%d] = %016llX", "tidArray", 1, 0xABCDEFull) + cfmt("\n %45s[%d] = %llu", "firstLsoArray", 2, 4242ull)),
            std::string::npos);
  EXPECT_EQ(t.find("tidArray[2]"), std::string::npos);
  EXPECT_TRUE(endsWith(t, "\n ---  Transaction Table End  --------------------------------------------------------\n"));

  // N = 0: the headings, chunk 0 and the empty line only.
  img.dbcb.u32(0x98BC, 0);
  // The chunk pointer in slot 0 is printed even with a count of zero, so the walk visits the first
  // slot before the count ends it.
  qx5::Out zero;
  qx5::fmtDps_transactionTable(zero, qx5::Bytes(img.dbcb.vec().data(), 0xCA0C), img.o);
  EXPECT_EQ(zero.text(), "\n ---  Transaction Table Begin  ------------------------------------------------------\n" +
                             cfmt("\n       %s%4.4u%s %08X", "tranptrs[", 0, "]:", kChunk0) + "\n" +
                             "\n ---  Transaction Table End  --------------------------------------------------------\n");
  // A count past the 1,280 chunk slots stops there, with the notice.
  img.dbcb.u32(0x98BC, 0xFFFFFFFFu);
  // 1,280 slots of 128 entries allow 163,840 entries, far fewer than the count claims. Both the
  // pointer list and the entry list must therefore stop at the limit and say so.
  qx5::Out huge;
  qx5::fmtDps_transactionTable(huge, qx5::Bytes(img.dbcb.vec().data(), 0xCA0C), img.o);
  EXPECT_NE(huge.text().find("*** tranptrs: the rest lies outside the record ***"), std::string::npos) << huge.text().substr(0, 400);
  EXPECT_NE(huge.text().find("*** Transaction Entry: the rest lies outside the record ***"), std::string::npos);
}

TEST(DpsControlBlocks, RecoveryProgressLine) {
  Image img;
  struct Case {
    uint32_t count;
    uint32_t flag1;
    const char* expected;
  };
  // Flag value 0x1 gives REDO, but 0x3 has the same bit set and gives UNDO, so the second bit
  // takes precedence. With no flag the phase stays blank. A count of 0 leaves no extent to name,
  // so the file column is blank while the LSN is still printed.
  const Case cases[] = {
      {2, 0x1, "REDO  S2345678.LOG  000000021000\n"},
      {2, 0x3, "UNDO  S2345678.LOG  000000021000\n"},
      {0, 0x0, "                    000000021000\n"},
      {0xFFFFFFFFu, 0x0, "                    000000021000\n"},  // slot 257 is 0: the search ends there
  };
  for (const Case& c : cases) {
    img.dbcb.u32(0x25C, c.count).u32(0x7CB4, c.flag1);
    // The progress text goes to the console and not to a stream, so it is the captured console
    // text that is compared. The heading lines are printed anew on every call.
    const qx5test::Captured r = qx5test::captureRun([&](qx5::Out&) {
      qx5::fmtDps_recoveryProgress(qx5::Bytes(img.dbcb.vec().data(), 0xCA0C), img.o);
      return 0;
    });
    EXPECT_EQ(r.console, std::string("Phase   Log File    Current LSN\n----- ------------  ------------\n") + c.expected) << c.count;
  }
  // The current LSN not above the extent's first LSN: 12 blanks.
  img.dbcb.u32(0x25C, 1).u32(0x7CB4, 0).bytes(0x232, {0, 0, 0, 1, 0, 0});
  // The current LSN is now 0x10000, below the extent's first LSN of 0x20F00, so the extent does
  // not match and its name is left blank.
  const qx5test::Captured r = qx5test::captureRun([&](qx5::Out&) {
    qx5::fmtDps_recoveryProgress(qx5::Bytes(img.dbcb.vec().data(), 0xCA0C), img.o);
    return 0;
  });
  EXPECT_EQ(r.console, "Phase   Log File    Current LSN\n----- ------------  ------------\n                    000000010000\n");
}

TEST(DpsControlBlocks, LogTablespaceDaemonBlocks) {
  qx5::DpsFormatOptions o;
  qx5::engine::EngineMemory m;
  o.memory = &m;
  qx5::Out none;
  // A zero address prints a notice on the stream and reads nothing. The two notices are the same
  // ones that the whole-block dump shows for this image.
  qx5::fmtDps_SQLP_LOGTS_LOG_FILES_INFO(none, 0, o);
  qx5::fmtDps_SQLP_MSG_Q_FROM_AGENTS_TO_LOGTS_DAEMON(none, 0, o);
  EXPECT_EQ(none.text(), "logFilesInfo pointer is NULL. \npLogTS pointer is NULL. \n");

  qx5test::Data info(12), entries(268 * 68), bitmap(512);
  // The first word is the address of the entry table. The read position is 3, and the -1 beside it
  // checks that the extent number is printed as signed.
  info.u32(0, 0x43000000).u32(4, 3).i32(8, -1);
  // Fills entry 1 of 68-byte entries, leaving entry 0 all zero so that it prints as empty. The
  // word at 0x24 of the entry is the address of its pool bitmap.
  entries.i32(68 + 0, 17).bytes(68 + 4, {0, 0, 0, 2, 0x10, 0}).u32(68 + 0x10, 0x5).u32(68 + 0x14, 0).u32(68 + 0x24, 0x43100000);
  // The bitmap has 512 bytes for 4096 pools, with the lowest bit of a byte standing for the lowest
  // pool. 0x7F in byte 0 gives pools 0 to 6, and 0x80 in byte 511 gives 511 * 8 + 7 = 4095.
  bitmap.u8(0, 0x7F).u8(511, 0x80);  // pools 0 to 6 and 4095
  m.map(0x44000000, qx5::Bytes(info.vec().data(), 12));
  m.map(0x43000000, qx5::Bytes(entries.vec().data(), static_cast<uint32_t>(entries.size())));
  m.map(0x43100000, qx5::Bytes(bitmap.vec().data(), 512));
  qx5::Out out;
  qx5::fmtDps_SQLP_LOGTS_LOG_FILES_INFO(out, 0x44000000, o);
  const std::string t = out.text();
  EXPECT_NE(t.find("   readEntry (Next entry from which to read)       = 3\n"
                   "   readEntryExtNum (extent to be processed next)   = -1\n"),
            std::string::npos);
  EXPECT_NE(t.find("      Entry   0:\n         empty \n      Entry   1:\n"
                   "         extNum (extent number)                    = 17\n"
                   "         firstNewRecLSN (lsn of first new record)  = 0000 0002 1000\n"),
            std::string::npos);
  char iso[48];
  // The expected time is produced by the engine's own conversion of the value 0, so the test fixes
  // the layout around the time and not its wording.
  qx5::engine::sqlzLongTimeToISO(0, iso, sizeof iso);
  EXPECT_NE(t.find(cfmt("         pID (previous ext ID)          = %x = %19s GMT\n", 0, iso)), std::string::npos);
  // Pools are listed five to a line. Further lines are indented by 51 blanks, which puts them
  // under the first number.
  EXPECT_NE(t.find("         pool                                      = 0 1 2 3 4 \n" + std::string(51, ' ') + "5 6 4095 \n"),
            std::string::npos)
      << t.substr(0, 1200);
  EXPECT_TRUE(endsWith(t, " ---  SQLP_LOGTS_LOG_FILES_INFO End    ----------------------------------------\n"));
}

TEST(DpsAgentCb, WaitBlockAlwaysFollowedChainAndReaderOnlyWithFollow) {
  qx5test::Data a(0x90), lrb1(0x30), lrb2(0x30);
  // The wait block is embedded at 0x0C and is 0x5C bytes long, so it ends at 0x68, where the
  // agent's own fields go on with the ordinal 12.
  a.u32(0x00, 7).u32(0x04, 0x45000000).u32(0x08, 2).u32(0x0C, 0x45100000);
  for (uint32_t k = 0; k < 16; ++k) a.u8(0x10 + k, static_cast<uint8_t>(0xA0 + k));
  // The same word fills four neighbouring fields. Stored low byte first it spells LOCK, so the
  // first three fields print it as a number or an address and the lock field prints it as text.
  a.u32(0x20, 0x4B434F4C).u32(0x24, 0x4B434F4C).u32(0x28, 0x4B434F4C).u32(0x2C, 0x4B434F4C);
  a.i32(0x3C, -3).u32(0x4C, 0x45200000).u32(0x60, 9).u32(0x64, 1).i32(0x68, 12).u32(0x74, 0x45300000).u64(0x80, 5).u64(0x88, 6);
  // The chain leads from the first block to the second and back again, a loop of two nodes. The
  // walk has to remember the nodes it has shown, since comparing a node with itself would not find
  // this loop.
  lrb1.u32(0, 0x45000100);
  lrb2.u32(0, 0x45000000);  // back to the first
  qx5::engine::EngineMemory m;
  m.map(0x45000000, qx5::Bytes(lrb1.vec().data(), 0x30));
  m.map(0x45000100, qx5::Bytes(lrb2.vec().data(), 0x30));
  qx5::DpsFormatOptions o;
  o.memory = &m;
  qx5::Out plain;
  // Without following, the wait block is still printed because it lies inside the agent block and
  // needs no pointer to reach it.
  qx5::fmtDps_agentCb(plain, qx5::Bytes(a.vec().data(), 0x90), 0, o);
  std::string awb = cfmt("\n %33s %s", "next_awb Address =", "45100000") + cfmt("\n %33s", "wait_latch = ");
  for (uint32_t k = 0; k < 16; ++k) awb += cfmt("%02x", 0xA0 + k);
  awb += cfmt("\n %33s %u", "parent_tid =", 0x4B434F4Cu) + cfmt("\n %33s %s", "nextWait Address =", "4B434F4C") +
         cfmt("\n %33s %s", "parent_awb Address =", "4B434F4C") + cfmt("\n %33s %s", "wait_lock =", "LOCK") +
         cfmt("\n %33s %d", "wait_flags =", -3) + cfmt("\n %33s %d", "wait_graph =", 0) + cfmt("\n %33s %d", "lock_esc =", 0) +
         cfmt("\n %33s %s", "bsuMasterAppCB Address =", "45200000") + cfmt("\n %33s", "dlconn_list = Skipped") +
         cfmt("\n %33s %u", "tran_holding_lock =", 9) + cfmt("\n %33s %s", "ddAccessingAwbFlag =", "TRUE");
  // The wait block lies at 0x0C: its wait_lock at the agent's 0x2C holds
  // "LOCK" and a NUL.
  const std::string expected = cfmt("\n %33s %u", "dpsAgtCbFlags =", 7) + cfmt("\n %33s %s", "free_chain =", "45000000") +
                               cfmt("\n %33s %u", "free_count =", 2) + cfmt("\n %33s ", "BEGIN dumping dpsAgentCB->agent_awb:") +
                               awb + cfmt("\n %33s ", "END dumping dpsAgentCB->agent_awb");
  EXPECT_EQ(plain.text().rfind(expected, 0), 0u) << plain.text();
  EXPECT_NE(plain.text().find(cfmt("\n %33s ", "END dumping dpsAgentCB->agent_awb") + cfmt("\n %33s %d", "agentOrdinal =", 12) +
                              cfmt("\n %33s %s", "pALRCB =", "45300000") + cfmt("\n %33s %llu %llu", "bigDummy =", 5ull, 6ull) + "\n"),
            std::string::npos);
  // The colon matters: the pointer line with its equals sign is printed in both modes, while the
  // heading with the colon belongs to the followed chain.
  EXPECT_EQ(plain.text().find("free_chain:"), std::string::npos);
  qx5::Out follow;
  qx5::fmtDps_agentCb(follow, qx5::Bytes(a.vec().data(), 0x90), 1, o);
  const std::string f = follow.text();
  EXPECT_NE(f.find(cfmt("\n %33s ", "BEGIN dumping free_chain:")), std::string::npos);
  EXPECT_NE(f.find("*** free_chain: comes back to a node already shown; the rest is not followed ***"), std::string::npos);
  // Nothing is mapped at 0x45300000, so the heading is followed at once by the notice instead of
  // the block's contents.
  EXPECT_NE(f.find(cfmt("\n %33s ", "BEGIN dumping pALRCB:") + "\n*** pALRCB: not held whole"), std::string::npos);

  // The wait block alone: wait_lock stops at 16 characters.
  qx5test::Data w(0x5C);
  // The text fills its 16 characters completely, leaving no room for a terminating NUL, and the
  // flags follow directly at 0x30. Printing must stop by length, or it would run on into the
  // flags.
  w.text(0x20, "QX5LOCKNAMEWIDE!").i32(0x30, 4);
  qx5::Out wb;
  qx5::fmtDps_appWaitBlock(wb, qx5::Bytes(w.vec().data(), 0x5C));
  EXPECT_NE(wb.text().find(cfmt("\n %33s %s", "wait_lock =", "QX5LOCKNAMEWIDE!") + cfmt("\n %33s %d", "wait_flags =", 4)),
            std::string::npos);
}

TEST(DpsMppSection, Lines) {
  qx5test::Data s(0x11E);
  for (uint32_t k = 0; k < 20; ++k) s.u8(k, static_cast<uint8_t>(k));
  // The two node maps have 125 bytes each, from 0x18 and from 0x95. Setting the first byte of one
  // and the last byte of the other checks both ends of the 250 hex digits. The LSN fills the final
  // six bytes, 0x118 to 0x11D.
  s.i32(0x14, -2).u8(0x18, 0xFF).u8(0x95 + 124, 0x01).i32(0x114, 125).bytes(0x118, {0, 0, 0, 2, 0x10, 0x0C});
  qx5::Out out;
  qx5::fmtDps_mppSection(out, qx5::Bytes(s.vec().data(), 0x11E));
  std::string gxid;
  for (uint32_t k = 0; k < 20; ++k) gxid += cfmt("%02x", k);
  // The LSN is split into three groups of four digits here, unlike the control block dumps above,
  // where LSNs of this size can also appear as one unbroken number.
  const std::string expected = cfmt("\n %45s %s", "GXID =", gxid.c_str()) + cfmt("\n %45s %d", "Reply Count =", -2) +
                               cfmt("\n %45s %s", "All Tnl Node =", ("ff" + std::string(248, '0')).c_str()) +
                               cfmt("\n %45s %s", "Reply Ack Node =", (std::string(248, '0') + "01").c_str()) +
                               cfmt("\n %45s %d", "Reply Ack Size =", 125) + cfmt("\n %45s %s", "RfwIndoubtLSN LSN =", "0000 0002 100C");
  EXPECT_EQ(out.text(), expected);
}

}  // namespace

// FMP rows, table and live list; XML cache pool, control block and hash
// tables; ABP services, distributor, task processing contexts and tasks.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/fmp_xmlc_abp.h"
#include "platform/engine.h"
#include "route_checks.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

const std::string kFmpHeading =
    "\nActive Fmp List\n"
    "\nFmp Pid  Bit StateFlags Num Act Thd Num Pool Thd Active Validate\n"
    "-------- --- ---------- ----------- ------------ ------ --------\n";
const std::string kActiveHeading =
    "\n   Threads active in this fmp\n   Tid        Agent Pid\n   --------   ---------\n";
// The blanks after Tid are part of the expected output; an editor that trims trailing blanks
// inside the literal would break the comparison.
const std::string kPooledHeading = "\n   Pooled threads\n   Tid     \n   --------\n";
const std::string kDashes = "\t-------------------------------------\n";

// The need is the record length passed to the short-record check. The numbers agree with the sizes
// the builders below use: 412 is 0x19C, 826 is 0x33A and 114 is 0x72. Several titles may lead to
// one formatter, as with the two ABPTask lists.
TEST(FmpXmlcAbp, RoutesAndNeeds) {
  const struct {
    const char* title;
    const char* target;
    uint32_t need;
  } cases[] = {
      {"FMP PROW", "fmt_FMP_PROW", 412},
      {"FMP PROW ACTIVE THREAD", "fmt_FMP_PROW_ACTIVE_THREAD", 368},
      {"FMP PROW POOL THREAD", "fmt_FMP_PROW_POOL_THREAD", 320},
      {"FMP TABLE", "fmt_FMP_TABLE", 826},
      {"XMLC POOL INFO", "fmt_XMLC_POOL_INFO", 48},
      {"XMLC CB", "fmt_XMLC_CB", 114},
      {"ABPServices", "fmt_ABPServices", 168},
      {"ABPDistributor", "fmt_ABPDistributor", 10036},
      {"ABPTaskProContext (ERROR LIST)", "fmt_ABPTaskProContext", 160},
      {"ABPTaskProContext (ASSIGNED LIST)", "fmt_ABPTaskProContext", 160},
      {"ABPTask (NEW FIFO)", "fmt_ABPTask", 72},
      {"ABPTask (COMPLETE FIFO)", "fmt_ABPTask", 72},
  };
  for (const auto& c : cases) {
    qx5test::expectRoutesTo(c.title, c.target);
    qx5test::expectRefusesShortRecord(c.title, c.need);
  }
  // The hash tables are checked for their route alone, because they have no fixed length: a record
  // of a single word still prints its headings, followed by a notice.
  qx5test::expectRoutesTo("XMLC PATH HASH TABLE", "fmt_XMLC_HASH_TABLE");
  qx5test::expectRoutesTo("XMLC STRING HASH TABLE", "fmt_XMLC_HASH_TABLE");
}

// ---- FMP -----------------------------------------------------------------

Data fmpRow(int32_t pid, const char* bit) {
  Data d(0x19C);
  d.i32(0x000, pid).u32(0x188, 0x00ABCDEF).u16(0x190, 7).u16(0x192, 300).u8(0x198, 1).u8(0x199, 2);
  if (bit) d.text(0x19C, bit);
  return d;
}

// The state flags 0x00ABCDEF print as ten lower-case digits, 0000abcdef. When the bit text is
// missing its column takes no width, so the rest of the second row moves three places to the left.
TEST(FmpXmlcAbp, FmpRowWithAndWithoutHeading) {
  Data d = fmpRow(-4321, " 64");
  Out out;
  qx5::fmt_FMP_PROW(view(d), out, 1);
  EXPECT_EQ(out.text(), kFmpHeading + "   -4321  64 0000abcdef           7          300      1        2\n");
  Out bare;  // only the low byte of the flag asks for the heading
  qx5::fmt_FMP_PROW(view(fmpRow(17, nullptr)), bare, 0x100);
  EXPECT_EQ(bare.text(), "      17  0000abcdef           7          300      1        2\n");
}

// Both numbers of an active thread are signed, as the agent pid of -77 shows. The heading is asked
// for per call, so a caller printing several rows passes 1 for the first and 0 for the others. The
// pooled record ends right behind its thread id: 0x13C + 4 = 0x140.
TEST(FmpXmlcAbp, FmpThreads) {
  Data a(0x170);
  a.i32(0x13C, 5123).i32(0x16C, -77);
  Out out;
  qx5::fmt_FMP_PROW_ACTIVE_THREAD(view(a), out, 1);
  qx5::fmt_FMP_PROW_ACTIVE_THREAD(view(a), out, 0);
  EXPECT_EQ(out.text(), kActiveHeading + "       5123         -77\n" + "       5123         -77\n");
  Data p(0x140);
  p.i32(0x13C, 99);
  Out pooled;
  qx5::fmt_FMP_PROW_POOL_THREAD(view(p), pooled, 1);
  EXPECT_EQ(pooled.text(), kPooledHeading + "         99\n");
}

// The two parameters are list anchors, at 0x008 and 0x010, and zero means an empty list. The pool
// size of 4000000000 does not fit a signed 32-bit number, so it shows that the size is printed
// unsigned.
Data fmpTable(uint32_t firstActive, uint32_t second) {
  Data d(0x33A);
  d.u32(0x008, firstActive).u32(0x010, second).u32(0x024, 4000000000u).u32(0x028, 64);
  d.text(0x038, "/opt/qx5/QX5INST1/fenced").u8(0x338, 1).u8(0x339, 3);
  return d;
}
const std::string kTableLines =
    " Pool size 4000000000\n Max pool size 64\n Keepfmp 1\n Initialized 3\n Trusted path /opt/qx5/QX5INST1/fenced\n";

TEST(FmpXmlcAbp, FmpTableAndItsPathBound) {
  Out out;
  qx5::fmt_FMP_TABLE(view(fmpTable(0x1000, 0)), out, 0);
  EXPECT_EQ(out.text(), kTableLines);
  Data full = fmpTable(0, 0);
  // The path field runs from 0x038 to 0x338, which is 0x300 bytes, and is filled completely. The
  // byte that follows is keepfmp, set to 9 and not zero, so a reader looking just for a terminator
  // would run on into it. The expected line break right after the last p proves that the field's
  // length stops the text.
  full.text(0x038, std::string(0x300, 'p')).u8(0x338, 9);  // no zero byte before keepfmp
  Out cut;
  qx5::fmt_FMP_TABLE(view(full), cut, 0);
  EXPECT_NE(cut.text().find(" Trusted path " + std::string(0x300, 'p') + "\n"), std::string::npos);
}

// The flag alone does not bring the list heading: at least one anchor must be set. With just the
// second anchor set the heading stands alone. With the first set the list ought to be walked, but
// this entry point takes no memory, so a message follows. The last check compares the beginning of
// the text and leaves the message's wording open.
TEST(FmpXmlcAbp, FmpListAnchors) {
  Out none, second, noMemory;
  qx5::fmt_FMP_TABLE(view(fmpTable(0, 0)), none, 1);
  qx5::fmt_FMP_TABLE(view(fmpTable(0, 0x2000)), second, 1);
  qx5::fmt_FMP_TABLE(view(fmpTable(0x3000, 0)), noMemory, 1);
  EXPECT_EQ(none.text(), kTableLines);
  EXPECT_EQ(second.text(), kTableLines + kFmpHeading);
  EXPECT_EQ(noMemory.text().rfind(kTableLines + kFmpHeading + "*** Active FMP list: ", 0), 0u);
}

// A row links to the next FMP at 0x180 and to its pooled threads at 0x178. Its first thread slot
// is embedded at 0x00C, so that slot's thread id is at 0x148 and its link to the next slot at
// 0x14C. A slot points to its agent at 0x148 of the slot, and the agent holds its pid at 0x448.
TEST(FmpXmlcAbp, FmpLiveListWalk) {
  // Two FMPs: the first with two slots (one with an agent) and one pooled
  // thread, the second with an empty first slot and nothing pooled.
  constexpr uint32_t kFmp1 = 0x40000000, kFmp2 = 0x40001000, kSlot2 = 0x40002000, kAgent = 0x40003000,
                     kPool = 0x40004000;
  Data f1 = fmpRow(1111, nullptr);
  f1.u32(0x180, kFmp2).u32(0x178, kPool).u32(0x188, 0x2);
  f1.i32(0x00C + 0x13C, 501).u32(0x00C + 0x140, kSlot2);  // first slot: no agent, a next slot
  Data f2 = fmpRow(2222, nullptr);
  Data s2(0x14C);
  s2.i32(0x13C, 502).u32(0x148, kAgent);
  Data agent(0x44C);
  agent.i32(0x448, 9001);
  Data pool(0x144);
  pool.i32(0x13C, 601);
  qx5::engine::EngineMemory m;
  m.map(kFmp1, view(f1));
  m.map(kFmp2, view(f2));
  m.map(kSlot2, view(s2));
  m.map(kAgent, view(agent));
  m.map(kPool, view(pool));
  Out out;
  qx5::fmtFmpTableLive(view(fmpTable(kFmp1, 0)), out, 1, &m);
  // Thread 501 has no agent and is left out; 502 is listed with pid 9001 from the agent block. The
  // thread headings appear just under an FMP that has something to list, so 2222 gets its row
  // alone. The bit column reads 32 although the rows carry no bit text.
  EXPECT_EQ(out.text(), kTableLines + kFmpHeading +
                            "    1111  32 0000000002           7          300      1        2\n" + kActiveHeading +
                            "        502        9001\n" + kPooledHeading + "        601\n" +
                            "    2222  32 0000abcdef           7          300      1        2\n");
}

// The node that points to itself is shown once and the walk then ends with a message, so a damaged
// chain can't loop. In the second case the very first node is missing: the heading is already out,
// no row is printed and a different message explains why.
TEST(FmpXmlcAbp, FmpLiveListStopsOnCycleAndUnmappedNode) {
  constexpr uint32_t kFmp1 = 0x50000000;
  Data f1 = fmpRow(1, nullptr);
  f1.u32(0x180, kFmp1);  // points back at itself
  qx5::engine::EngineMemory m;
  m.map(kFmp1, view(f1));
  Out out;
  qx5::fmtFmpTableLive(view(fmpTable(kFmp1, 0)), out, 1, &m);
  const std::string row = "       1  32 0000abcdef           7          300      1        2\n";
  EXPECT_EQ(out.text(), kTableLines + kFmpHeading + row +
                            "*** Active FMP list: it comes back to a node it has shown; the rest is not followed ***\n");
  Out unmapped;
  qx5::fmtFmpTableLive(view(fmpTable(0x60000000, 0)), unmapped, 1, &m);
  EXPECT_EQ(unmapped.text(), kTableLines + kFmpHeading +
                                 "*** Active FMP list: a node is not in the engine's memory; the rest is not followed ***\n");
}

// ---- XML cache -------------------------------------------------------------

TEST(FmpXmlcAbp, XmlcPoolInPrintOrder) {
  Data d(0x30);
  d.u32(0x00, 1000).u32(0x04, 2000).u32(0x08, 0x0ABC0DEF).u32(0x0C, 3000).u32(0x14, 4000).u32(0x18, 5000);
  d.u32(0x2C, 4294967295u);
  Out out;
  qx5::fmt_XMLC_POOL_INFO(out, view(d));
  EXPECT_EQ(out.text(), "\n\tXMLC CACHE MEMORY POOL Information:\n\n\tXMLC CACHE HEAP\n" + kDashes +
                            "\tConfigured Size         = 1000\n"
                            "\tMaximum Allowable Size  = 2000\n"
                            "\tPool Address            = 0x0ABC0DEF\n"
                            "\tPool ID                 = 4294967295\n"
                            "\tCurrent Size            = 4000\n"
                            "\tCurrent Owned Size      = 5000\n"
                            "\tMaximum Size            = 3000\n");
}

// The path block repeats the string block 0x38 bytes further on: max ID at 0x10 and 0x48, the last
// 16-bit field at 0x38 and 0x70. Inside a block, removed is stored before loaded and created but
// printed after them. 0x100000000 would become 0 if cut to 32 bits, and -18 shows that totalsize
// is signed.
TEST(FmpXmlcAbp, XmlcCbInPrintOrder) {
  Data d(0x72);
  d.u32(0x00, 11).u32(0x08, 12).u32(0x10, 13).u32(0x14, 14).u64(0x18, 15).u64(0x20, 0x100000000ull).u64(0x28, 17);
  d.u64(0x30, static_cast<uint64_t>(-18)).u16(0x38, 65535);
  d.u32(0x48, 21).u32(0x4C, 22).u64(0x50, 23).u64(0x58, 24).u64(0x60, 25).u64(0x68, 26).u16(0x70, 27);
  Out out;
  qx5::fmt_XMLC_CB(out, view(d));
  EXPECT_EQ(out.text(), "\n\tXMLC CB Information:\n\n\tXMLC CACHE CB\n" + kDashes +
                            "\tConfigured Size         = 11\n\n\n"
                            "\tMaximum Allowable Size  = 12\n\n\n"
                            "\tXMLC STRING CACHE CB\n" + kDashes +
                            "\tmax ID                 = 13\n"
                            "\tloaded                 = 4294967296\n"
                            "\tcreated                = 17\n"
                            "\tremoved                = 15\n"
                            "\tnumentries             = 14\n"
                            "\ttotalsize              = -18\n"
                            "\tnext LRU group         = 65535\n"
                            "\n\n\tXMLC PATH CACHE CB\n" + kDashes +
                            "\tmax ID                 = 21\n"
                            "\tloaded                 = 24\n"
                            "\tcreated                = 25\n"
                            "\tremoved                = 23\n"
                            "\tnumentries             = 22\n"
                            "\ttotalsize              = 26\n"
                            "\tnext LRU group         = 27\n");
}

// The record grows with each word and ends right behind the last one. The hash table cases rely on
// that, since some of them test a record that stops too early.
Data words(std::initializer_list<uint32_t> w) {
  Data d;
  size_t off = 0;
  for (uint32_t v : w) {
    d.u32(off, v);
    off += 4;
  }
  return d;
}

// The record holds two tables, IDs first and then strings. A run is a slot number, its entries and
// a closing 0; a 0 where a slot number is due ends the table. In the first case 3, 10, 11, 0 gives
// slot 3 with 10 and 11, then 4095, 7, 0 gives slot 4095, and the next 0 moves on to the strings.
// The kind changes the title alone.
TEST(FmpXmlcAbp, XmlcHashTables) {
  const std::string idHead = "\n\n\tID hash table information\n" + kDashes;
  const std::string strHead = "\n\n\tString hash table information\n" + kDashes;
  const struct {
    Data data;
    int32_t kind;
    std::string expected;
  } cases[] = {
      {words({3, 10, 11, 0, 4095, 7, 0, 0, 12, 99, 0, 0}), 'P',
       "\n\tXMLC PATH CACHE \n\n" + idHead + "\tSlot#    3:  ->10->11\n\tSlot# 4095:  ->7\n" + strHead +
           "\tSlot#   12:  ->99\n"},
      {words({0, 0}), 'S', "\n\tXMLC STRING CACHE \n\n" + idHead + strHead},
      // The record ends inside a run: the run is closed, the second heading prints.
      {words({5, 1, 2}), 'S',
       "\n\tXMLC STRING CACHE \n\n" + idHead + "\tSlot#    5:  ->1->2\n" + strHead +
           qx5test::outsideNotice("XMLC hash table")},
      {words({0}), 'S', "\n\tXMLC STRING CACHE \n\n" + idHead + strHead + qx5test::outsideNotice("XMLC hash table")},
  };
  for (const auto& c : cases) {
    Out out;
    qx5::fmt_XMLC_HASH_TABLE(out, view(c.data), c.kind);
    EXPECT_EQ(out.text(), c.expected);
  }
}

TEST(FmpXmlcAbp, XmlcLivePrinters) {
  Data cb(0x72);
  cb.u32(0x00, 5).u32(0x08, 6).u64(0x20, 0x123456789ull).u64(0x60, 42);
  qx5::engine::EngineMemory m;
  m.map(0x70000000, view(cb));
  Out live, fromRecord;
  // The live printer must give the same text as the record formatter for the same bytes, so a
  // change in the layout has to reach both.
  qx5::printXmlcCbLive(live, m, 0x70000000);
  qx5::fmt_XMLC_CB(fromRecord, view(cb));
  EXPECT_EQ(live.text(), fromRecord.text());
  Out missing;
  // From 0x70000040 the image has 0x72 - 0x40 = 50 bytes left, while the block needs 114. Nothing
  // of it is printed, just the message.
  qx5::printXmlcCbLive(missing, m, 0x70000040);  // only part of a block lies in the image
  EXPECT_EQ(missing.text(), "*** XMLC CB: it is not in the engine's memory; the rest is not followed ***\n");
  Out pool, lru;
  qx5::printXmlcMemoryPool(pool, m, 0x70000000);
  qx5::printXmlcLruAndHashTables(lru, m, 0x70000000, 0, "XMLC STRING CACHE");
  EXPECT_EQ(pool.text(), "\n\tXMLC MEMORY POOL Information:\n\n\tXMLC CACHE HEAP\n" + kDashes +
                             "   XMLC cache anchor: layout not given\n");
  EXPECT_EQ(lru.text(), "\n\tXMLC STRING CACHE \n\n\tLRU group information \n" + kDashes +
                            "   XMLC LRU groups: layout not given\n   XMLC hash table elements: layout not given\n");
}

// ---- ABP services --------------------------------------------------------------

Data abpServices(uint32_t distributor) {
  Data d(168);
  d.u32(0x04, 0x11112222).u32(0x08, 0x33334444).u32(0x0C, distributor).u64(0x18, static_cast<uint64_t>(-5));
  d.u8(0x20, 1).u8(0x21, 0).u32(0x2C, 6).u32(0x30, 30).u8(0x34, 1);
  d.u32(0x4C, 1).u32(0x5C, 2).u32(0x6C, 3).u32(0x7C, 4).u32(0x8C, 5);
  d.u8(0xA0, 1).u8(0xA1, 0).u8(0xA2, 1).u8(0xA3, 0);
  return d;
}

// The inner blocks are located from the view's base of 0x100: the record manager at +0x10 and the
// dispatcher at +0x28. A zero distributor pointer drops the whole record manager block, although
// its bytes are still in the record. These formatters end lines with a carriage return and a line
// feed, unlike the FMP and XML cache ones.
TEST(FmpXmlcAbp, AbpServicesBlocks) {
  const std::string head =
      "\r\nABPServices - 0x00000100 (168 bytes)\r\n  m_enabled                   = false\r\n"
      "  m_restartInProgress         = true\r\n  m_restartRequestSent        = false\r\n"
      "  m_firstDistributionReceived = true\r\n  m_dbcb                      = 0x11112222\r\n"
      "  m_pPool                     = 0x33334444\r\n";
  const std::string dispatcher =
      "\r\nABPDispatcher - 0x00000128 (116 bytes)\r\n  m_currentAgentCount    = 6\r\n"
      "  m_suspendDelay         = 30 seconds\r\n  m_agentWaiting         = true\r\n"
      "  m_readyHighList.size() = 1\r\n  m_readyLowList.size()  = 2\r\n  m_assignedList.size()  = 3\r\n"
      "  m_suspendedList.size() = 4\r\n  m_errorList.size()     = 5\r\n";
  Data with = abpServices(0x5555AAAA), without = abpServices(0);
  Out a, b;
  qx5::fmt_ABPServices(a, view(with, 0x100));
  qx5::fmt_ABPServices(b, view(without, 0x100));
  EXPECT_EQ(a.text(), head + "  m_pDistributor              = 0x5555AAAA\r\n" +
                          "\r\nABPRecordManager - 0x00000110 (24 bytes)\r\n  m_counterInitialized = true\r\n"
                          "  m_counterWrapped     = false\r\n  m_jobIDCounter       = -5\r\n" + dispatcher);
  EXPECT_EQ(b.text(), head + "  m_pDistributor              = 0x00000000\r\n" + dispatcher);
}

TEST(FmpXmlcAbp, AbpDistributorNodes) {
  Data d(10036);
  d.u8(0x2718, 1).u8(0x2719, 0).i32(0x271C, 77).i32(0x2720, -1);
  // Two arrays of 1000 flag bytes follow each other, received at 0x1F48 and sent at 0x2330,
  // indexed by node. Node 999 is the last one and its value of 2 counts as true. Node 998 has just
  // the sent flag and gets no line, so it is the received flag that decides whether a node is
  // listed.
  d.u8(0x1F48 + 7, 1).u8(0x2330 + 7, 1).u8(0x1F48 + 999, 2).u8(0x2330 + 998, 1);
  const std::string head =
      "\r\nABPDistributor - 0x00000040 (10036 bytes)\r\n  m_daemonStarted        = true\r\n"
      "  m_daemonEDU            = 77\r\n  m_distributionQuiesced = false\r\n  m_distributeWPTimeOut  = -1 ms\r\n";
  Out with, without;
  qx5::fmt_ABPDistributor(with, view(d, 0x40), 1);
  // With the flag at 0 the node table is left out together with its column heading, even though
  // the record has nodes set.
  qx5::fmt_ABPDistributor(without, view(d, 0x40), 0);
  EXPECT_EQ(with.text(), head + "\r\n  NODE  RECV   SENT \r\n  ----  -----  -----\r\n" +
                             "  0007  true   true\r\n  0999  true   false\r\n");
  EXPECT_EQ(without.text(), head);
}

TEST(FmpXmlcAbp, AbpTaskProContextTimes) {
  Data d(160);
  // Each word carries its own offset in its low digits, so a printed 0xF0000014 tells at once that
  // it was read from 0x14. The second loop does the same with another leading digit.
  for (uint32_t off = 0x10; off <= 0x20; off += 4) d.u32(off, 0xF0000000 + off);
  d.u32(0x24, 2).u32(0x28, 3).u32(0x2C, 4).u16(0x30, 0xA).u16(0x32, 0xB).u16(0x34, 0xFFFF).u16(0x36, 0xD);
  for (uint32_t off = 0x38; off <= 0x4C; off += 4) d.u32(off, 0xE0000000 + off);
  // The associate and dissociate times are left at zero, which must print as N/A and not as the
  // start of 1970. The resume time of 86400 seconds is one day after that start and gives
  // 1970-01-02 in UTC, independent of the machine's time zone.
  d.i32(0x50, -3).u32(0x54, 0xDDDD0000).i32(0x8C, -9).u32(0x98, 86400).u32(0x9C, 5);
  Out out;
  qx5::fmt_ABPTaskProContext(out, view(d, 0x200));
  EXPECT_EQ(out.text(),
            "ABPTaskProContext - 0x00000200 (160 bytes)\r\n"
            "  m_pfEntryFunction               = 0xF0000010\r\n"
            "  m_pfConsolidateFunction         = 0xF0000014\r\n"
            "  m_pfBufferSizeFunction          = 0xF0000018\r\n"
            "  m_pfTerminateFunction           = 0xF000001C\r\n"
            "  m_pPool                         = 0xF0000020\r\n"
            "  m_taskProDesc.type              = 2\r\n"
            "  m_taskProDesc.version           = 3\r\n"
            "  m_taskProDesc.initialPriority   = 4\r\n"
            "  m_taskProDesc.object.type       = 0xA\r\n"
            "  m_taskProDesc.object.poolID     = 0xB\r\n"
            "  m_taskProDesc.object.objectID   = 0xFFFF\r\n"
            "  m_taskProDesc.object.internalID = 0xD\r\n"
            "  m_dispatcher                    = 0xE0000038\r\n"
            "  m_pSqlthJob                     = 0xE000003C\r\n"
            "  m_pJobControl                   = 0xE0000040\r\n"
            "  m_pTaskControl                  = 0xE0000044\r\n"
            "  m_pAssociatedABPAgent           = 0xE0000048\r\n"
            "  m_pAssociatedAgentCB            = 0xE000004C\r\n"
            "  m_associatedEDU                 = -3\r\n"
            "  m_pBuffer                       = 0xDDDD0000\r\n"
            "  m_savedPriority                 = -9\r\n"
            "  m_associateTime                 = N/A\r\n"
            "  m_dissociateTime                = N/A\r\n"
            "  m_earliestResumeTime            = 1970-01-02-00.00.00.000000 UTC\r\n"
            "  m_state                         = 5\r\n");
}

// The node is decimal and padded to four digits, while the stage index is hexadecimal without
// padding. The job ID needs more than 32 bits and the task ID is signed. The four taskDesc lines
// run against the storage order, from the node at 0x40 back to the data pointer at 0x34.
TEST(FmpXmlcAbp, AbpTaskNodeHasFourDigits) {
  Data d(72);
  d.u64(0x10, 123456789012ull).u64(0x18, static_cast<uint64_t>(-2)).u32(0x34, 0x0BADF00D).u32(0x38, 512);
  d.u32(0x3C, 0x1F).u16(0x40, 7);
  Out out;
  qx5::fmt_ABPTask(out, view(d, 0x88));
  EXPECT_EQ(out.text(),
            "  ABPTask - 0x00000088 (72 bytes)\r\n    m_jobID                 = 123456789012\r\n"
            "    m_taskID                = -2\r\n    m_taskDesc.node         = 0007\r\n"
            "    m_taskDesc.stageIndex   = 0x1F\r\n    m_taskDesc.userDataSize = 512 bytes\r\n"
            "    m_taskDesc.pUserData    = 0x0BADF00D\r\n");
}

}  // namespace

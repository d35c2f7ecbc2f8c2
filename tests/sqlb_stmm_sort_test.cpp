// Memory tuner sort and hash-join monitors: timers, histories, statistics,
// the sort database monitor, history arrays and the operator monitors.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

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

using qx5test::cfmt;

// Shared by the tests of record formatters that take no context: it checks that the call returns 0
// and hands back the text.
std::string run(int32_t (*fmt)(Out&, Bytes), const Data& d) {
  Out out;
  EXPECT_EQ(fmt(out, view(d.vec())), 0);
  return out.text();
}

// Seconds and micros come in as finished strings, so the conversion and its rounding are checked
// against values worked out by hand, not against the same arithmetic.
std::string timerText(int count, unsigned status, const char* seconds, const char* micros) {
  return cfmt("                count %d \n", count) + cfmt("                status %u \n", status) +
         "                seconds: " + seconds + " \n" + "                micros: " + micros + " \n";
}
// The constants for zero records build on one another and are initialised in the order they are
// written, so kZeroStat must stay below this one and kZeroHistory.
const std::string kZeroTimer = timerText(0, 0, "0.000000", "0.000000");

std::string historyText(unsigned array, unsigned n, unsigned max, unsigned cur, unsigned next) {
  return cfmt("        array: 0x%08X \n", array) + cfmt("        numEntries: %u \n", n) + cfmt("        maxEntries: %u \n", max) +
         cfmt("        curEntry: %u \n", cur) + cfmt("        nextEntry: %u \n", next);
}
const std::string kZeroHistory = historyText(0, 0, 0, 0, 0);

// A timer whose tick delta converts to s seconds and n nanoseconds (the
// engine's stand-in counts one tick a nanosecond).
void putTimer(Data& d, size_t off, int32_t count, uint32_t status, uint64_t s, uint64_t n) {
  // Writes the second of the timer's two 64-bit words. The first stays as it was, and in a zeroed
  // record the difference between them is then the value given here.
  d.u64(off + 8, s * 1000000000ull + n).i32(off + 16, count).u32(off + 20, status);
}

TEST(StmmTimer, CountAndTheOneNanosecondCapChooseTheValues) {
  struct Case {
    int32_t count;
    uint64_t s, n;
    const char* seconds;
    const char* micros;
  };
  // In the second case 2 s and 500000000 ns give 2.5 seconds and 2500000 micros. A count of -1 is
  // not 0 and still converts: 1500 ns is 1.5 micros. The limit is 364 * 86400 = 31449600 seconds;
  // from there on the result is one nanosecond, which shows as 0.001 micros and rounds to 0.000000
  // seconds.
  const Case cases[] = {
      {0, 5, 0, "0.000000", "0.000000"},  // count 0: nothing converted
      {3, 2, 500000000, "2.500000", "2500000.000000"},
      {-1, 0, 1500, "0.000002", "1.500000"},
      {1, 31449599, 0, "31449599.000000", "31449599000000.000000"},
      {1, 31449600, 0, "0.000000", "0.001000"},  // 364 days and more: one nanosecond
      {1, 4000000000ull, 7, "0.000000", "0.001000"},
  };
  for (const Case& c : cases) {
    Data d(24);
    // The status 4000000000 is above the signed 32-bit range and must print unsigned.
    putTimer(d, 0, c.count, 4000000000u, c.s, c.n);
    Out out;
    qx5::printStmmTimer(out, view(d.vec()));
    EXPECT_EQ(out.text(), timerText(c.count, 4000000000u, c.seconds, c.micros)) << c.s;
  }
}

TEST(StmmHistoryAndStats, PrintTheirWords) {
  Data h(20);
  // All five words differ, so a swapped pair would show. 0xFFFFFFFF in the last one must print as
  // 4294967295, not as -1.
  h.u32(0, 0x3A000010).u32(4, 5).u32(8, 10).u32(12, 4).u32(16, 0xFFFFFFFF);
  Out out;
  qx5::printStmmHistory(out, view(h.vec()));
  EXPECT_EQ(out.text(), historyText(0x3A000010, 5, 10, 4, 0xFFFFFFFF));

  Data s(48);
  // N is a 32-bit word at 0, and the doubles begin at 8.
  s.u32(0, 12);
  s.f64(8, 9.5);
  s.f64(16, -0.25);
  s.f64(24, 3.0);
  s.f64(32, 777.0);  // not printed
  s.f64(40, 1.125);
  Out out2;
  qx5::printStmmStats(out2, view(s.vec()));
  EXPECT_EQ(out2.text(),
            "       N: 12 \n       max: 9.500000 \n       min: -0.250000 \n       avg: 3.000000 \n"
            "       stddev: 1.125000 \n");
}

// The text of one statistic: its timer, its history and three doubles. The caller passes the timer
// and history already rendered, so a zero part can be combined with a filled one.
std::string statText(const std::string& timer, const std::string& history, const char* sum, const char* num,
                     const char* def) {
  return "      lastUpdate: \n" + timer + "      statHistory: \n" + history + "      sumOfValuesForAvg: " + sum +
         "\n      numValuesForAvg: " + num + "\n      defaultValue: " + def + "\n";
}
const std::string kZeroStat = statText(kZeroTimer, kZeroHistory, "0.000000", "0.000000", "0.000000");

const char kSep[] = "-> ----------------------------------------- \n";

std::string twConfigText(unsigned i, const Data& d, size_t off) {
  (void)d;
  (void)off;
  // Four of the values depend on i: the first time, the last time, the first counter and the last
  // counter. For i = 2 they are 3.000000, 4.000000, 20 and 24. The rest stay zero, so a wrong
  // stride or a shifted field shows up at once.
  return cfmt("    -> TW config[%u] \n", i) + cfmt("        totalTimeInMicrosReported %f \n", 1.5 * i) +
         "        totalTimeInMicrosFailed 0.000000 \n"
         "        totalTimeInMicrosMultiWindowSorts 0.000000 \n"
         "        totalTimeInMicrosSingleWindowSorts 0.000000 \n"
         "        totalTimeInMicrosActiveSorts 0.000000 \n"
         "        totalTimeInMicrosMultiWindowHJs 0.000000 \n"
         "        totalTimeInMicrosSingleWindowHJs 0.000000 \n" +
         cfmt("        totalTimeInMicrosActiveHJs %f \n", 2.0 * i) + cfmt("        numMerge %u \n", 10 * i) +
         "        numMultiMerge 0 \n        numLeftOvers 0 \n        numHashLoop 0 \n" +
         cfmt("        numFailed %u \n", 10 * i + 4);
}

TEST(StmmSortDb, PrintsEveryPartInTheEnginesOrder) {
  // The last part is eight configurations of 24 bytes from 3564, and 3564 + 192 = 3756 is the
  // whole record.
  Data d(3756);
  d.text(0, "SORTDBMN");
  // system averages: the read statistic has a running timer and values
  putTimer(d, 8 + 72, 2, 1, 3, 0);
  // A statistic takes 72 bytes: a timer of 24, a history at 24 and doubles at 48, 56 and 64. The
  // read statistic is the second one and starts at 8 + 72. The other four stay zero and must print
  // kZeroStat.
  d.u32(8 + 72 + 24, 0x3A100000).u32(8 + 72 + 28, 3);
  d.f64(8 + 72 + 48, 12.5);
  d.f64(8 + 72 + 56, 4.0);
  d.f64(8 + 72 + 64, 0.5);
  // Five statistics of 72 bytes take 360, so the latch word follows them at 8 + 360.
  d.u32(8 + 360, 0x5A5A);
  // The two histories are 20 bytes each, at 392 and 412, and their timer follows at 432.
  d.u32(380, 1000).u32(384, 2000).u32(392, 0x3A200000).u32(396, 7).u32(412, 0x3A300000);
  putTimer(d, 432, 1, 2, 1, 0);
  // The -4 lies behind the two histories and the timer but is printed ahead of them. The 9 at
  // 1540, just past the second history of this line, must not appear in the text.
  d.i32(456, -4).u32(1500, 0x3A400000).u32(1520, 0x3A500000).u32(1540, 9);
  putTimer(d, 1544, 1, 0, 0, 250000);
  // TW monitor
  d.text(1576, "TWMONITOR");  // 9 characters: the eye catcher prints 8
  putTimer(d, 1576 + 8, 1, 6, 10, 0);
  // Eight 64-bit totals with consecutive values, too large for 32 bits, so both a narrow read and
  // a wrong order would be noticed.
  for (uint32_t k = 0; k < 8; ++k) d.u64(1576 + 32 + 8 * k, 1000000000000ull + k);
  for (uint32_t k = 0; k < 10; ++k) d.u32(1576 + 100 + 4 * k, 50 + k);
  for (uint32_t i = 0; i < 8; ++i) {
    // The window configurations start 144 bytes into the monitor and are 88 bytes apart. Eight
    // doubles come first, so 56 is the last of them, and the five counters run from 64 to 80.
    const size_t c = 1576 + 144 + 88 * i;
    d.f64(c, 1.5 * i);
    d.f64(c + 56, 2.0 * i);
    d.u32(c + 64, 10 * i).u32(c + 80, 10 * i + 4);
  }
  putTimer(d, 3472, 1, 0, 60, 0);
  // The word at 3496 comes first in the record but is printed near the end of its group, as
  // nextReactiveTunerWaitInSecs.
  d.u32(3496, 30).u32(3500, 41).u32(3504, 42).u32(3508, 43);
  d.f64(3512, 0.75);
  d.f64(3520, 1.25);
  d.u32(3528, 44);
  d.f64(3536, 0.125);
  d.f64(3544, 2.5);
  d.u32(3552, 45).u32(3556, 46);
  for (uint32_t i = 0; i < 8; ++i) {
    // Three words and a double per configuration: the double of entry i is at 3564 + 24 * i + 12,
    // which is 3576 + 24 * i.
    d.u32(3564 + 24 * i, 100 + i).u32(3568 + 24 * i, 200 + i).u32(3572 + 24 * i, 300 + i);
    d.f64(3576 + 24 * i, 0.5 * i);
  }

  // The order is the formatter's and not that of the offsets: the tuner values from 3472 on are
  // printed before the window monitor at 1576, and the broker configurations come last.
  std::string expected =
      "Sort Database Memory Monitor\nEye Catcher: SORTDBMN \nsysavg: \n"
      "   writeTimePerByte: \n" + kZeroStat +
      "   readTimePerByte: \n" +
      statText(timerText(2, 1, "3.000000", "3000000.000000"), historyText(0x3A100000, 3, 0, 0, 0), "12.500000",
               "4.000000", "0.500000") +
      "   tournTimePerByte: \n" + kZeroStat + "   binsortTimePerByte: \n" + kZeroStat +
      "   treesortTimePerByte: \n" + kZeroStat + "   sysAvgLatch: \nspinlock(00005A5A) \n" +
      "----------------------------------------------\n" + kSep + "-> simMem: Alloc - 1000 Reserve - 2000 \n" + kSep +
      "-> opHist \n    numFailed -4 \n    -> activeOpHistory: \n" + historyText(0x3A200000, 7, 0, 0, 0) +
      "    -> FailedOpistory: \n" + historyText(0x3A300000, 0, 0, 0, 0) +
      "    -> elapsedTimeSinceLastOpHistUpd: \n" + timerText(1, 2, "1.000000", "1000000.000000") + kSep +
      "-> memUsageHist\n    -> elapsedTimeSinceLastHistUpd: \n" + timerText(1, 0, "0.000250", "250.000000") +
      "    -> concIndexHistory: \n" + historyText(0x3A400000, 0, 0, 0, 0) + "    -> minSortHeapHist: \n" +
      historyText(0x3A500000, 0, 0, 0, 0) + "-> elapsedTimeSinceLastReactiveTunerRun: \n" +
      timerText(1, 0, "60.000000", "60000000.000000") +
      "lastTWId 41 \nnumActiveSmallOperators 42 \nnumPagesSmallOperators 43 \navgAllocTarget 0.750000 \n"
      "ratio_SH_to_SHT 1.250000 \noscillationAvoidanceHistory 44 \noscillationAvoidanceFactor 0.125000 \n"
      "simSizeAdjustmentRatio 2.500000 \nnextReactiveTunerWaitInSecs 30 \nminSHEAPTHRES 45 \nmaxSMPDegree 46 \n" +
      kSep + "-> twMonitor: \n    eyeCatcher: TWMONITO\n    elapsedTimeSinceTWCreation: \n" +
      timerText(1, 6, "10.000000", "10000000.000000") +
      "    rowsInserted 1000000000000 \n    bytesInserted 1000000000001 \n    sortRowsInserted 1000000000002 \n"
      "    sortBytesInserted 1000000000003 \n    buildRows 1000000000004 \n    buildBytes 1000000000005 \n"
      "    probeRows 1000000000006 \n    probeBytes 1000000000007 \n"
      "    numOperators 50 \n    numFinished 51 \n    numFinished_Old 52 \n    numSLs 53 \n    numFinishedSLs 54 \n"
      "    numFinishedSLs_Old 55 \n    numPiped 56 \n    numHJs 57 \n    numFinishedHJs 58 \n"
      "    numFinishedHJs_Old 59 \n";
  for (unsigned i = 0; i < 8; ++i) expected += twConfigText(i, d, 0);
  expected += std::string(kSep) + "-> SortMemBrokerConfigurations: \n";
  for (unsigned i = 0; i < 8; ++i)
    expected += cfmt("    -> SortMemBrokerConfig[%u]: \n", i) + cfmt("        reservedSortHeap: %u \n", 100 + i) +
                cfmt("        sortHeapThres: %u \n", 200 + i) + cfmt("        sortHeap: %u \n", 300 + i) +
                cfmt("        realSHT_to_simSHT_ratio: %f \n", 0.5 * i);
  EXPECT_EQ(run(qx5::fmt_STMM_SORT_DB, d), expected);
}

TEST(StmmSortDbHistoryArray, SixValuesALineLastFirst) {
  struct Case {
    uint32_t bytes;
    std::string text;
  };
  // The indent that starts the count line and each line of values.
  const std::string b = "           ";
  auto v = [](int k) { return cfmt("%f\t", 1.0 * k); };
  // The count is the number of whole doubles, so 7 bytes give none and 20 give two. After the
  // sixth value a line ends, and the text is then closed with one more newline: 48 bytes end in
  // two newlines, while 56 put the seventh value on a new line and end in one.
  const Case cases[] = {
      {0, b + "Number of entries dumped: 0\n\n"},
      {7, b + "Number of entries dumped: 0\n\n"},
      {8, b + "Number of entries dumped: 1\n" + b + v(1) + "\n"},
      {20, b + "Number of entries dumped: 2\n" + b + v(2) + v(1) + "\n"},
      {48, b + "Number of entries dumped: 6\n" + b + v(6) + v(5) + v(4) + v(3) + v(2) + v(1) + "\n\n"},
      {56, b + "Number of entries dumped: 7\n" + b + v(7) + v(6) + v(5) + v(4) + v(3) + v(2) + "\n" + b + v(1) + "\n"},
  };
  for (const Case& c : cases) {
    // The fill byte 0xEE makes the bytes behind the last whole double non-zero, so a formatter
    // that read them would print something unexpected.
    Data d(c.bytes, 0xEE);
    // Entry k holds k + 1, so for 56 bytes the first value printed is 7 and the last is 1.
    for (uint32_t k = 0; k < c.bytes / 8; ++k) d.f64(8 * k, 1.0 + k);
    EXPECT_EQ(run(qx5::fmt_STMM_SORT_DB_HA, d), c.text) << c.bytes;
  }
}

TEST(StmmSmallRecords, SlidingWindowDoubleAndOperatorAllocation) {
  Data w(8);
  w.f64(0, -12.75);
  EXPECT_EQ(run(qx5::fmt_STMM_SORT_SLID_WIND_DOUBLE, w), "array value: -12.750000\n");
  // The flag prints as a letter, and 0x80 must give T just as 1 does; comparing the byte with 1
  // would fail here.
  for (uint8_t flag : {0, 1, 0x80}) {
    // 21 bytes is the exact size, with the flag as the last byte. The first 8 bytes are left unset
    // and have no line in the text.
    Data a(21);
    a.u32(8, 3).u32(12, 4000000000u).u32(16, 16).u8(20, flag);
    EXPECT_EQ(run(qx5::fmt_STMM_OP_ALLOC_MON, a),
              std::string("        -> ----------------- \n"
                          "        -> Op Alloc Monitor: \n"
                          "            operatorType: 3 \n"
                          "            iPagesGranted: 4000000000 \n"
                          "            iMinPagesNeeded: 16 \n"
                          "            bResizable: ") +
                  (flag ? 'T' : 'F') + " \n");
  }
}

TEST(StmmHashJoin, MonitorWithEstimatesAndPartitionConfigurations) {
  // Eight partition configurations of 60 bytes from 216 fill the record: 216 + 480 = 696.
  Data d(696);
  // The name is shorter than the 8 bytes of the eye catcher, and the text stops at its NUL without
  // padding.
  d.text(0, "HJMON");
  putTimer(d, 8, 1, 0, 1, 0);
  d.f64(80, 65536.0);
  d.i32(88, -8);
  d.f64(96, 1.5);
  d.f64(128, 42.0);
  // These two bytes print as unsigned numbers and not as T or F: 0xFF must come out as 255.
  d.i32(136, 512).u8(140, 2).u8(141, 0xFF);
  // 10000000000 needs more than 32 bits; the words from 184 on count up from 7, so an exchange of
  // two fields is visible.
  d.u64(168, 10000000000ull).u64(176, 5).u32(184, 7).u32(188, 8).u32(192, 9).u32(196, 10).u32(200, 11);
  d.u32(204, 12).u32(208, 13).u8(213, 200);
  for (uint32_t i = 0; i < 8; ++i) {
    const size_t c = 216 + 60 * i;
    // The partition count is signed and goes from 0 to -7, while the block count at 24 is unsigned
    // and starts at 4000000000.
    d.i32(c, -static_cast<int32_t>(i)).u32(c + 24, 4000000000u + i).u32(c + 44, i).u8(c + 56, i).u8(c + 57, 3);
    // The flag alternates, so the expected letters are F for even and T for odd entries. The two
    // bytes set on the line above print as numbers.
    d.u8(c + 58, i % 2);
  }
  std::string expected = std::string(kSep) + "-> Hash Join Monitor\n    HJ - Eye Catcher: HJMON \n" +
                         "    HJ - writeTime: \n" + timerText(1, 0, "1.000000", "1000000.000000") +
                         "    HJ - readTime: \n" + kZeroTimer + "    HJ - hjElapsedTime: \n" + kZeroTimer +
                         "    HJ - real: \n"
                         "        dIdealMemorySize 65536.000000\n"
                         "        iTupleBlockSize -8 \n"
                         "        dBuildBufferSize 1.500000\n"
                         "        dProbeBufferSize 0.000000\n"
                         "        dNumBuildKeys 0.000000\n"
                         "        dAvgBuildTupleSize 0.000000\n"
                         "        dAvgProbeTupleSize 42.000000\n"
                         "        iOptBitFilterSize 512 \n"
                         "        outerJoin 2\n"
                         "        earlyOut 255\n"
                         "    HJ - iNumBuildBytes: 10000000000 \n"
                         "    HJ - iNumProbeBytes: 5 \n"
                         "    HJ - iId: 7 \n"
                         "    HJ - iTWId: 8 \n"
                         "    HJ - iNumPartMonitors: 9 \n"
                         "    HJ - iNumBuildTuples: 10 \n"
                         "    HJ - iNumProbeTuples: 11 \n"
                         "    HJ - iProcessedLeftOverPartitions: 12 \n"
                         "    HJ - iNumPartSpilled: 13 \n"
                         "    HJ - state: 200 \n"
                         "    -> ----------------------------------------- \n"
                         "    -> HJ Partition Monitors: \n";
  for (unsigned i = 0; i < 8; ++i)
    expected += cfmt("      HJ - -> config[%u]: \n", i) + cfmt("        iNrPartitions: %d \n", -static_cast<int>(i)) +
                "        iHeapLimit: 0 \n        iHeapPages: 0 \n        iNrBlocksUsed: 0 \n"
                "        iNrBlocksLimit: 0 \n        iNrBlocksLimitMax: 0 \n" +
                cfmt("        iNrBlocksBuildRel: %u \n", 4000000000u + i) +
                "        iNrBlocksProbeRel: 0 \n        iNumRead: 0 \n        iNumWrite: 0 \n"
                "        iNumLeftOvers: 0 \n" +
                cfmt("        iNumHashLoops: %u \n", i) + cfmt("        useBitFilters: %d \n", i) +
                "        allPartsInMemory: 3 \n" + cfmt("        bFailStatus %c \n", i % 2 ? 'T' : 'F');
  EXPECT_EQ(run(qx5::fmt_STMM_HJ_MON, d), expected);
}

TEST(StmmHashJoin, PartitionMonitorPrintsItsFlagLettersAndConfigurations) {
  // The fixed part ends at 96, and eight configurations of 56 bytes bring the record to 544.
  Data d(544);
  // The read timer has a count but no elapsed ticks: it prints its count 2 and status 3 with zero
  // times, unlike the write timer, which is zero throughout.
  putTimer(d, 24, 2, 3, 0, 0);
  // 1 << 40 is 1099511627776, which a 32-bit read would turn into 0.
  d.u64(48, 1ull << 40).u64(56, 6).u64(64, 7).u32(72, 8).u32(76, 9).u32(80, 10).u32(84, 11).u32(88, 12);
  d.u8(92, 1).u8(93, 0);
  for (uint32_t i = 0; i < 8; ++i) {
    const size_t c = 96 + 56 * i;
    // The second total is stored as a 64-bit negative number and must print with its sign, from 0
    // down to -7. The block count at 16 is signed as well, hence the -1.
    d.u64(c, 100 + i).u64(c + 8, static_cast<uint64_t>(-static_cast<int64_t>(i))).i32(c + 16, -1).i32(c + 40, 9);
    // The status is one unsigned byte, so 250 must not come out as -6.
    d.u8(c + 44, 250);
  }
  std::string expected = "            HJP - writeTime: \n" + kZeroTimer + "            HJP - readTime: \n" +
                         timerText(2, 3, "0.000000", "0.000000") +
                         "            HJP - iNumBuildBytes: 1099511627776 \n"
                         "            HJP - iNumProbeBytes: 6 \n"
                         "            HJP - iNumEstimateBuildBytes: 7 \n"
                         "            HJP - iNumBuildTuples: 8 \n"
                         "            HJP - iNumProbeTuples: 9 \n"
                         "            HJP - iNumProbeTuplesRejBF: 10 \n"
                         "            HJP - iNumProbeTuplesUNKSize: 11 \n"
                         "            HJP - iNumBuildFullBlocks: 12 \n"
                         "            HJP - bLeftOversPartition T \n"
                         "            HJP - bPartitionFlushed F \n"
                         "           HJP - Configurations: \n";
  for (unsigned i = 0; i < 8; ++i)
    expected += cfmt("              HJP - config[%u]: \n", i) + cfmt("                iNumBuildBytes: %u \n", 100 + i) +
                cfmt("                iNumProbeBytes: %d \n", -static_cast<int>(i)) +
                "                iInMemNrBlocks: -1 \n"
                "                iNrBlocksBuildRel: 0 \n"
                "                iNrBlocksProbeRel: 0 \n"
                "                iNrBuildTuples: 0 \n"
                "                iNumProbeTuples: 0 \n"
                "                iNumRead: 0 \n"
                "                iNumWrite: 9 \n"
                "                status: 250 \n";
  EXPECT_EQ(run(qx5::fmt_STMM_HJ_PART, d), expected);
}

TEST(StmmSortList, MonitorWithEstimatesBenefitAndConfigurations) {
  // The fixed part takes 304 bytes and eight configurations of 28 add 224, which makes 528.
  Data d(528);
  d.text(0, "SORTLIST");
  // Five timers of 24 bytes start at 8 and are left at zero, so the nine words begin at 128. Their
  // values 20 to 28 are consecutive to expose a wrong order.
  for (uint32_t k = 0; k < 9; ++k) d.u32(128 + 4 * k, 20 + k);
  // The values repeat the distance from 128, for example 40 for offset 168, which helps in finding
  // a wrong field. The one at 164 is negative because iStructSize prints signed.
  d.i32(164, -36).u32(168, 40).u32(176, 48).u32(180, 52).u32(184, 56).u32(188, 60).u8(192, 1);
  // The first and the fourth of four doubles are set, and the two between them must print as zero.
  d.f64(200, 1.0);
  d.f64(224, 4.0);
  d.u32(232, 3).u32(236, 256);
  d.u64(264, 99999999999ull).u32(272, 1).u32(276, 2).u32(280, 3).u32(284, 4).u32(288, 5).u32(292, 6).u32(296, 7);
  // Flags again print as letters: 0 gives F and 9 gives T, as the test is for non-zero.
  d.u8(300, 0).u8(301, 9);
  // Within an entry the flag at 26 is set for i = 7 alone. The two flags printed before it stay F
  // in all entries, so reading a neighbouring byte would be seen.
  for (uint32_t i = 0; i < 8; ++i) d.u32(304 + 28 * i, 1000 + i).u32(324 + 28 * i, 7).u8(330 + 28 * i, i == 7);
  std::string expected = std::string(kSep) + "-> Sort List Monitor\n    SL - eyeCatcher: SORTLIST \n" +
                         "    SL - -> sortTime: \n" + kZeroTimer + "    SL - -> writeTime: \n" + kZeroTimer +
                         "    SL - -> readTime: \n" + kZeroTimer + "    SL - -> tournamentTime: \n" + kZeroTimer +
                         "    SL - -> buffsortTime: \n" + kZeroTimer +
                         "    SL - -> real: \n"
                         "            slestatus: 20 \n"
                         "            smpFlags: 21 \n"
                         "            tablePageSize: 22 \n"
                         "            estNumRows: 23 \n"
                         "            estMaxNumRows: 24 \n"
                         "            estAvgRowSize: 25 \n"
                         "            slnumfields: 26 \n"
                         "            slrmaxsiz: 27 \n"
                         "            slrfixsiz: 28 \n"
                         "            iStructSize: -36 \n"
                         "            iStructSizeCorrection: 40 \n"
                         "            vecRecordSize: 48 \n"
                         "            numkeys: 52 \n"
                         "            iSortheapDivisor: 56 \n"
                         "            iSortheapOverride: 60 \n"
                         "            bPipe T \n"
                         "    SL - -> benefitForBP \n"
                         "        -> benefit: \n"
                         "            numWrites: 1.000000\n"
                         "            numReads: 0.000000\n"
                         "            numTourns: 0.000000\n"
                         "            numBuffSort: 4.000000\n"
                         "        bpIndex: 3 \n"
                         "        numPages: 256 \n"
                         "    SL - bytesInserted: 99999999999 \n"
                         "    SL - status: 1 \n"
                         "    SL - iId: 2 \n"
                         "    SL - iTWId: 3 \n"
                         "    SL - numSBs: 4 \n"
                         "    SL - rowsInserted: 5 \n"
                         "    SL - rowsFetched: 6 \n"
                         "    SL - openCount: 7 \n"
                         "    SL - bMergeSimulated F \n"
                         "    SL - bResizable T \n"
                         "    SL - Configurations: \n";
  for (unsigned i = 0; i < 8; ++i)
    expected += cfmt("      SL - -> config[%u]: \n", i) + cfmt("        reservedSBMemory: %u \n", 1000 + i) +
                "        numSpills: 0 \n        reservedMBMemory: 0 \n        mergeWidth: 0 \n"
                "        mergePasses: 0 \n        prodMergeWidths: 7 \n        bFailStatus F \n"
                "        bInMemoryMerge F \n" +
                cfmt("        bEstFSEQ %c \n", i == 7 ? 'T' : 'F');
  EXPECT_EQ(run(qx5::fmt_STMM_SORT_SL, d), expected);
}

TEST(StmmSortBuffer, MonitorAndConfigurations) {
  // Eight configurations of 24 bytes from 104 end at 296.
  Data d(296);
  d.text(0, "SB");
  // 1000 ns is 1 micro, or 0.000001 seconds, the smallest step that six decimals of a second can
  // show.
  putTimer(d, 8, 1, 0, 0, 1000);
  d.u64(72, 123456789012ull).u32(80, 1).u32(84, 2).u32(88, 3).u32(92, 4).u32(96, 5).u8(100, 1);
  // Sets the first and the last of an entry's six words; the four between them must print as 0.
  for (uint32_t i = 0; i < 8; ++i) d.u32(104 + 24 * i, 10 + i).u32(124 + 24 * i, 20 + i);
  std::string expected = "         -> ----------------------------------------- \n"
                         "         -> Sort Buffer Monitor: \n"
                         "            SB - eyeCatcher: SB \n"
                         "            SB - spillTime: \n" +
                         timerText(1, 0, "0.000001", "1.000000") + "            SB - buffsortTime: \n" + kZeroTimer +
                         "            SB - bytesInserted: 123456789012 \n"
                         "            SB - iId: 1 \n"
                         "            SB - minPages: 2 \n"
                         "            SB - rowsInserted: 3 \n"
                         "            SB - vecRecordsInserted: 4 \n"
                         "            SB - numSpills: 5 \n"
                         "            SB - bResizable T \n"
                         "            SB - Configurations: \n";
  for (unsigned i = 0; i < 8; ++i)
    expected += cfmt("              SB - -> config[%u] \n", i) + cfmt("                  sortHeap: %u \n", 10 + i) +
                "                  buffPages: 0 \n                  treePages: 0 \n                  stackPages: 0 \n"
                "                  reservedSBMemory: 0 \n" +
                cfmt("                  maxNumTreeNodes: %u \n", 20 + i);
  EXPECT_EQ(run(qx5::fmt_STMM_SORT_SB, d), expected);
}

TEST(StmmSortRoutes, EveryTitleReachesItsFormatterWithItsSize) {
  const struct {
    const char* title;
    const char* target;
    uint32_t need;
  } routes[] = {
      {"STMM_SORT_DB", "fmt_STMM_SORT_DB", 3756},
      {"STMM_SORT_SLID_WIND_DOUBLE", "fmt_STMM_SORT_SLID_WIND_DOUBLE", 8},
      {"STMM_SORT_SL", "fmt_STMM_SORT_SL", 528},
      {"STMM_SORT_SB", "fmt_STMM_SORT_SB", 296},
      {"STMM_OP_ALLOC_MON", "fmt_STMM_OP_ALLOC_MON", 21},
      {"STMM_HJ_MON", "fmt_STMM_HJ_MON", 696},
      {"STMM_HJ_PART", "fmt_STMM_HJ_PART", 544},
  };
  // The sizes are those of the records built in the tests above, so a changed layout has to be
  // changed in both places.
  for (const auto& r : routes) {
    qx5test::expectRoutesTo(r.title, r.target);
    qx5test::expectRefusesShortRecord(r.title, r.need);
  }
  // Four titles share one formatter, as their records are all plain arrays of doubles.
  for (const char* t : {"STMM_SORT_DB_AOHA", "STMM_SORT_DB_FOHA", "STMM_SORT_DB_CIHA", "STMM_SORT_DB_SHHA"}) {
    qx5test::expectRoutesTo(t, "fmt_STMM_SORT_DB_HA");
    // The needed size is 0 because an array may have any length, even none; the formatter itself
    // works out the count from the bytes it gets.
    EXPECT_EQ(qx5::findRoute(t)->needSize, 0u) << t;
  }
}

}  // namespace

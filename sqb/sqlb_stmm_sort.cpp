// Memory tuner sort and hash-join monitors. Lines keep the engine's own
// formats: most end with a blank before the newline, some do not.
#include "sqb/sqlb_stmm_sort.h"

#include <cstring>

#include "platform/engine.h"
#include "sqb/sqlb_report_lines.h"

namespace qx5 {

namespace report {
namespace {

// Prints the tuner's sort and hash-join monitors from constant line tables. Offsets in a table are
// relative to the structure it describes, and a nested line calls the printer of an inner
// structure on the bytes from there on, so the output is a depth-first walk: sort database,
// averages, statistics, then timers and histories. Monitors that hold configurations print their
// table first and then eight configurations through printConfigs. What a table line cannot express
// is printed by hand: the timer's two computed times and the simMem line with its two values.
constexpr ReportLine kTimerCounts[] = {
    i32(16, "                count %d \n"),
    u32(20, "                status %u \n"),
};

// The array is shown as an address and not followed. A history ends at 20, so a statistic, which
// embeds one at 24, has 4 unprinted bytes before its first double at 48.
constexpr ReportLine kHistoryLines[] = {
    u32(0, "        array: 0x%p \n"),
    u32(4, "        numEntries: %u \n"),
    u32(8, "        maxEntries: %u \n"),
    u32(12, "        curEntry: %u \n"),
    u32(16, "        nextEntry: %u \n"),
};

// One statistic takes 72 bytes: a 24-byte timer, the history from 24 and three doubles from 48.
// kSysAvgLines steps by that size, so a longer statistic would move the offsets there too.
constexpr ReportLine kStatLines[] = {
    nested(0, "      lastUpdate: \n", printStmmTimer),
    nested(24, "      statHistory: \n", printStmmHistory),
    f64(48, "      sumOfValuesForAvg: %f\n"),
    f64(56, "      numValuesForAvg: %f\n"),
    f64(64, "      defaultValue: %f\n"),
};

// Five statistics of 72 bytes put the latch at 5 * 72 = 360. Its format has a newline before %s,
// so the latch text starts on the line below its label.
constexpr ReportLine kSysAvgLines[] = {
    nested(0, "   writeTimePerByte: \n", printStmmStat),
    nested(72, "   readTimePerByte: \n", printStmmStat),
    nested(144, "   tournTimePerByte: \n", printStmmStat),
    nested(216, "   binsortTimePerByte: \n", printStmmStat),
    nested(288, "   treesortTimePerByte: \n", printStmmStat),
    spinLock(360, "   sysAvgLatch: \n%s \n"),
    heading("----------------------------------------------\n"),
};

// The last value ends at 140 and the configurations start at 144; printStmmTwMonitor prints those
// after this table. The four bytes at 96 are not shown.
constexpr ReportLine kTwMonitorLines[] = {
    text(0, "    eyeCatcher: %s\n", 8),
    nested(8, "    elapsedTimeSinceTWCreation: \n", printStmmTimer),
    u64(32, "    rowsInserted %I64u \n"),
    u64(40, "    bytesInserted %I64u \n"),
    u64(48, "    sortRowsInserted %I64u \n"),
    u64(56, "    sortBytesInserted %I64u \n"),
    u64(64, "    buildRows %I64u \n"),
    u64(72, "    buildBytes %I64u \n"),
    u64(80, "    probeRows %I64u \n"),
    u64(88, "    probeBytes %I64u \n"),
    u32(100, "    numOperators %u \n"),
    u32(104, "    numFinished %u \n"),
    u32(108, "    numFinished_Old %u \n"),
    u32(112, "    numSLs %u \n"),
    u32(116, "    numFinishedSLs %u \n"),
    u32(120, "    numFinishedSLs_Old %u \n"),
    u32(124, "    numPiped %u \n"),
    u32(128, "    numHJs %u \n"),
    u32(132, "    numFinishedHJs %u \n"),
    u32(136, "    numFinishedHJs_Old %u \n"),
};

// The values end at 84 while the stride in kTwConfigs is 88, which keeps the doubles of the
// following configurations on multiples of 8.
constexpr ReportLine kTwConfigLines[] = {
    f64(0, "        totalTimeInMicrosReported %f \n"),
    f64(8, "        totalTimeInMicrosFailed %f \n"),
    f64(16, "        totalTimeInMicrosMultiWindowSorts %f \n"),
    f64(24, "        totalTimeInMicrosSingleWindowSorts %f \n"),
    f64(32, "        totalTimeInMicrosActiveSorts %f \n"),
    f64(40, "        totalTimeInMicrosMultiWindowHJs %f \n"),
    f64(48, "        totalTimeInMicrosSingleWindowHJs %f \n"),
    f64(56, "        totalTimeInMicrosActiveHJs %f \n"),
    u32(64, "        numMerge %u \n"),
    u32(68, "        numMultiMerge %u \n"),
    u32(72, "        numLeftOvers %u \n"),
    u32(76, "        numHashLoop %u \n"),
    u32(80, "        numFailed %u \n"),
};

// Kept apart from kSortDbHistories because the simMem line prints between them, and with two
// values it does not fit a ReportLine.
constexpr ReportLine kSortDbHead[] = {
    heading("Sort Database Memory Monitor\n"),
    text(0, "Eye Catcher: %s \n", 8),
    nested(8, "sysavg: \n", printStmmSysAvg),
    heading("-> ----------------------------------------- \n"),
};
// The texts are the engine's own ("FailedOpistory" included).
constexpr ReportLine kSortDbHistories[] = {
    heading("-> ----------------------------------------- \n"),
    heading("-> opHist \n"),
    i32(456, "    numFailed %d \n"),
    nested(392, "    -> activeOpHistory: \n", printStmmHistory),
    nested(412, "    -> FailedOpistory: \n", printStmmHistory),
    nested(432, "    -> elapsedTimeSinceLastOpHistUpd: \n", printStmmTimer),
    heading("-> ----------------------------------------- \n"),
    heading("-> memUsageHist\n"),
    nested(1544, "    -> elapsedTimeSinceLastHistUpd: \n", printStmmTimer),
    nested(1500, "    -> concIndexHistory: \n", printStmmHistory),
    nested(1520, "    -> minSortHeapHist: \n", printStmmHistory),
    nested(3472, "-> elapsedTimeSinceLastReactiveTunerRun: \n", printStmmTimer),
    u32(3500, "lastTWId %u \n"),
    u32(3504, "numActiveSmallOperators %u \n"),
    u32(3508, "numPagesSmallOperators %u \n"),
    f64(3512, "avgAllocTarget %f \n"),
    f64(3520, "ratio_SH_to_SHT %f \n"),
    u32(3528, "oscillationAvoidanceHistory %u \n"),
    f64(3536, "oscillationAvoidanceFactor %f \n"),
    f64(3544, "simSizeAdjustmentRatio %f \n"),
    u32(3496, "nextReactiveTunerWaitInSecs %u \n"),
    u32(3552, "minSHEAPTHRES %u \n"),
    u32(3556, "maxSMPDegree %u \n"),
    heading("-> ----------------------------------------- \n"),
    nested(1576, "-> twMonitor: \n", printStmmTwMonitor),
    heading("-> ----------------------------------------- \n"),
    heading("-> SortMemBrokerConfigurations: \n"),
};
// The double at +12 is on a multiple of 8 once the array's start is added: 3564 + 12 = 3576. The
// offsets here are relative to one configuration, so moving the array means changing
// kBrokerConfigs.first and not this table.
constexpr ReportLine kBrokerConfigLines[] = {
    u32(0, "        reservedSortHeap: %u \n"),
    u32(4, "        sortHeapThres: %u \n"),
    u32(8, "        sortHeap: %u \n"),
    f64(12, "        realSHT_to_simSHT_ratio: %f \n"),
};

// The first eight bytes of the record are passed over. bResizable is a byte shown as a letter: T
// for a non-zero value, F for 0.
constexpr ReportLine kOpAllocLines[] = {
    heading("        -> ----------------- \n"),
    heading("        -> Op Alloc Monitor: \n"),
    u32(8, "            operatorType: %u \n"),
    u32(12, "            iPagesGranted: %u \n"),
    u32(16, "            iMinPagesNeeded: %u \n"),
    tf(20, "            bResizable: %c \n"),
};

// outerJoin and earlyOut go out as numbers, unlike the flags built with tf: a byte of 2 prints 2
// here, where tf would print T.
constexpr ReportLine kHjEstimateLines[] = {
    f64(0, "        dIdealMemorySize %f\n"),
    i32(8, "        iTupleBlockSize %d \n"),
    f64(16, "        dBuildBufferSize %f\n"),
    f64(24, "        dProbeBufferSize %f\n"),
    f64(32, "        dNumBuildKeys %f\n"),
    f64(40, "        dAvgBuildTupleSize %f\n"),
    f64(48, "        dAvgProbeTupleSize %f\n"),
    i32(56, "        iOptBitFilterSize %d \n"),
    u8(60, "        outerJoin %d\n"),
    u8(61, "        earlyOut %d\n"),
};

// The last heading stands directly above the configurations that fmt_STMM_HJ_MON prints next, so
// new lines belong before it. The estimates nested at 80 reach up to 80 + 61 = 141, clear of the
// byte counts at 168.
constexpr ReportLine kHjMonLines[] = {
    heading("-> ----------------------------------------- \n"),
    heading("-> Hash Join Monitor\n"),
    text(0, "    HJ - Eye Catcher: %s \n", 8),
    nested(8, "    HJ - writeTime: \n", printStmmTimer),
    nested(32, "    HJ - readTime: \n", printStmmTimer),
    nested(56, "    HJ - hjElapsedTime: \n", printStmmTimer),
    nested(80, "    HJ - real: \n", printStmmHjEstimates),
    u64(168, "    HJ - iNumBuildBytes: %I64u \n"),
    u64(176, "    HJ - iNumProbeBytes: %I64u \n"),
    u32(184, "    HJ - iId: %u \n"),
    u32(188, "    HJ - iTWId: %u \n"),
    u32(192, "    HJ - iNumPartMonitors: %u \n"),
    u32(196, "    HJ - iNumBuildTuples: %u \n"),
    u32(200, "    HJ - iNumProbeTuples: %u \n"),
    u32(204, "    HJ - iProcessedLeftOverPartitions: %u \n"),
    u32(208, "    HJ - iNumPartSpilled: %u \n"),
    u8(213, "    HJ - state: %d \n"),
    heading("    -> ----------------------------------------- \n"),
    heading("    -> HJ Partition Monitors: \n"),
};
// The values up to iNrBlocksLimitMax are signed and the block and I/O counts after it unsigned:
// stored FFFFFFFF shows as -1 in the first group and as 4294967295 in the second. Bytes 48 to 55
// are not shown.
constexpr ReportLine kHjPartConfigLines[] = {
    i32(0, "        iNrPartitions: %d \n"),
    i32(4, "        iHeapLimit: %d \n"),
    i32(8, "        iHeapPages: %d \n"),
    i32(12, "        iNrBlocksUsed: %d \n"),
    i32(16, "        iNrBlocksLimit: %d \n"),
    i32(20, "        iNrBlocksLimitMax: %d \n"),
    u32(24, "        iNrBlocksBuildRel: %u \n"),
    u32(28, "        iNrBlocksProbeRel: %u \n"),
    u32(32, "        iNumRead: %u \n"),
    u32(36, "        iNumWrite: %u \n"),
    u32(40, "        iNumLeftOvers: %u \n"),
    u32(44, "        iNumHashLoops: %u \n"),
    u8(56, "        useBitFilters: %d \n"),
    u8(57, "        allPartsInMemory: %d \n"),
    tf(58, "        bFailStatus %c \n"),
};

// The byte counts at 48 and 56 go through the engine's atomic fetch, the estimate at 64 through a
// plain read. Turning the first two into u64 lines would still compile and print alike, but would
// drop the atomic read.
constexpr ReportLine kHjPartLines[] = {
    nested(0, "            HJP - writeTime: \n", printStmmTimer),
    nested(24, "            HJP - readTime: \n", printStmmTimer),
    fetch64(48, "            HJP - iNumBuildBytes: %I64u \n"),
    fetch64(56, "            HJP - iNumProbeBytes: %I64u \n"),
    u64(64, "            HJP - iNumEstimateBuildBytes: %I64u \n"),
    u32(72, "            HJP - iNumBuildTuples: %u \n"),
    u32(76, "            HJP - iNumProbeTuples: %u \n"),
    u32(80, "            HJP - iNumProbeTuplesRejBF: %u \n"),
    u32(84, "            HJP - iNumProbeTuplesUNKSize: %u \n"),
    u32(88, "            HJP - iNumBuildFullBlocks: %u \n"),
    tf(92, "            HJP - bLeftOversPartition %c \n"),
    tf(93, "            HJP - bPartitionFlushed %c \n"),
    heading("           HJP - Configurations: \n"),
};
// The build count is unsigned and the probe count signed: eight bytes of FF show as
// 18446744073709551615 on the first line and as -1 on the second.
constexpr ReportLine kHjpConfigLines[] = {
    u64(0, "                iNumBuildBytes: %I64u \n"),
    i64(8, "                iNumProbeBytes: %I64d \n"),
    i32(16, "                iInMemNrBlocks: %d \n"),
    i32(20, "                iNrBlocksBuildRel: %d \n"),
    i32(24, "                iNrBlocksProbeRel: %d \n"),
    i32(28, "                iNrBuildTuples: %d \n"),
    i32(32, "                iNumProbeTuples: %d \n"),
    i32(36, "                iNumRead: %d \n"),
    i32(40, "                iNumWrite: %d \n"),
    u8(44, "                status: %d \n"),
};

// Bytes 44 to 47 are passed over. The sort list monitor nests this table at 128, so its last field
// lies at 192, before benefitForBP at 200.
constexpr ReportLine kSlEstimateLines[] = {
    u32(0, "            slestatus: %u \n"),
    u32(4, "            smpFlags: %u \n"),
    u32(8, "            tablePageSize: %u \n"),
    u32(12, "            estNumRows: %u \n"),
    u32(16, "            estMaxNumRows: %u \n"),
    u32(20, "            estAvgRowSize: %u \n"),
    u32(24, "            slnumfields: %u \n"),
    u32(28, "            slrmaxsiz: %u \n"),
    u32(32, "            slrfixsiz: %u \n"),
    i32(36, "            iStructSize: %d \n"),
    u32(40, "            iStructSizeCorrection: %u \n"),
    u32(48, "            vecRecordSize: %u \n"),
    u32(52, "            numkeys: %u \n"),
    u32(56, "            iSortheapDivisor: %u \n"),
    u32(60, "            iSortheapOverride: %u \n"),
    tf(64, "            bPipe %c \n"),
};
// Four doubles fill 32 bytes, which is why bpIndex in the table that nests this one lies at 32.
constexpr ReportLine kBenefitLines[] = {
    f64(0, "            numWrites: %f\n"),
    f64(8, "            numReads: %f\n"),
    f64(16, "            numTourns: %f\n"),
    f64(24, "            numBuffSort: %f\n"),
};
// The sort list monitor prints one such entry, at 200, and through it the nested benefit, so its
// output goes two levels deep there.
constexpr ReportLine kBenefitForBpLines[] = {
    nested(0, "        -> benefit: \n", printStmmBenefit),
    u32(32, "        bpIndex: %u \n"),
    u32(36, "        numPages: %u \n"),
};
// The five timers step by 24 bytes from 8, which puts the estimates at 8 + 5 * 24 = 128. The
// closing heading belongs to the configurations that fmt_STMM_SORT_SL prints next, so it has to
// stay last.
constexpr ReportLine kSortSlLines[] = {
    heading("-> ----------------------------------------- \n"),
    heading("-> Sort List Monitor\n"),
    text(0, "    SL - eyeCatcher: %s \n", 8),
    nested(8, "    SL - -> sortTime: \n", printStmmTimer),
    nested(32, "    SL - -> writeTime: \n", printStmmTimer),
    nested(56, "    SL - -> readTime: \n", printStmmTimer),
    nested(80, "    SL - -> tournamentTime: \n", printStmmTimer),
    nested(104, "    SL - -> buffsortTime: \n", printStmmTimer),
    nested(128, "    SL - -> real: \n", printStmmSlEstimates),
    nested(200, "    SL - -> benefitForBP \n", printStmmBenefitForBP),
    u64(264, "    SL - bytesInserted: %I64u \n"),
    u32(272, "    SL - status: %u \n"),
    u32(276, "    SL - iId: %u \n"),
    u32(280, "    SL - iTWId: %u \n"),
    u32(284, "    SL - numSBs: %u \n"),
    u32(288, "    SL - rowsInserted: %u \n"),
    u32(292, "    SL - rowsFetched: %u \n"),
    u32(296, "    SL - openCount: %u \n"),
    tf(300, "    SL - bMergeSimulated %c \n"),
    tf(301, "    SL - bResizable %c \n"),
    heading("    SL - Configurations: \n"),
};
// The three flag bytes end at 27, one byte short of the 28-byte stride in kSlConfigs. Another
// 32-bit field would need a larger stride and a larger monitor layout.
constexpr ReportLine kSlConfigLines[] = {
    u32(0, "        reservedSBMemory: %u \n"),
    u32(4, "        numSpills: %u \n"),
    u32(8, "        reservedMBMemory: %u \n"),
    u32(12, "        mergeWidth: %u \n"),
    u32(16, "        mergePasses: %u \n"),
    u32(20, "        prodMergeWidths: %u \n"),
    tf(24, "        bFailStatus %c \n"),
    tf(25, "        bInMemoryMerge %c \n"),
    tf(26, "        bEstFSEQ %c \n"),
};

// bytesInserted is fetched atomically here, while the sort list monitor reads its field of that
// name with a plain u64. Bytes 56 to 71, between the second timer and this count, are not shown.
constexpr ReportLine kSortSbLines[] = {
    heading("         -> ----------------------------------------- \n"),
    heading("         -> Sort Buffer Monitor: \n"),
    text(0, "            SB - eyeCatcher: %s \n", 8),
    nested(8, "            SB - spillTime: \n", printStmmTimer),
    nested(32, "            SB - buffsortTime: \n", printStmmTimer),
    fetch64(72, "            SB - bytesInserted: %I64u \n"),
    u32(80, "            SB - iId: %u \n"),
    u32(84, "            SB - minPages: %u \n"),
    u32(88, "            SB - rowsInserted: %u \n"),
    u32(92, "            SB - vecRecordsInserted: %u \n"),
    u32(96, "            SB - numSpills: %u \n"),
    tf(100, "            SB - bResizable %c \n"),
    heading("            SB - Configurations: \n"),
};
// Six 32-bit values fill the 24-byte stride of kSbConfigs exactly, so there is no room for a
// further field without changing the stride.
constexpr ReportLine kSbConfigLines[] = {
    u32(0, "                  sortHeap: %u \n"),
    u32(4, "                  buffPages: %u \n"),
    u32(8, "                  treePages: %u \n"),
    u32(12, "                  stackPages: %u \n"),
    u32(16, "                  reservedSBMemory: %u \n"),
    u32(20, "                  maxNumTreeNodes: %u \n"),
};

// The eight bytes at 32, between avg and stddev, are not printed.
constexpr ReportLine kStatsLines[] = {
    u32(0, "       N: %u \n"),
    f64(8, "       max: %f \n"),
    f64(16, "       min: %f \n"),
    f64(24, "       avg: %f \n"),
    f64(40, "       stddev: %f \n"),
};

constexpr ReportLine kSlidingWindowLines[] = {f64(0, "array value: %f\n")};

}  // namespace
}  // namespace report

namespace {

using namespace report;

// Every monitor holds eight configurations: where the first lies, and the
// size of one.
constexpr uint32_t kConfigurations = 8;
// The size serves twice: as the step from one configuration to the next and as the length of the
// view its printer gets.
struct ConfigArray {
  uint32_t first, size;
};
constexpr ConfigArray kTwConfigs{144, 88};        // in the TW monitor
constexpr ConfigArray kBrokerConfigs{3564, 24};   // sort memory broker, in the sort database monitor
constexpr ConfigArray kHjPartConfigs{216, 60};    // in the hash join monitor
constexpr ConfigArray kHjpConfigs{96, 56};        // in the hash join partition monitor
constexpr ConfigArray kSlConfigs{304, 28};        // in the sort list monitor
constexpr ConfigArray kSbConfigs{104, 24};        // in the sort buffer monitor
// These checks tie the arrays to their monitors: eight configurations must end exactly at the
// layout's size, here 144 + 8 * 88 = 848. A changed start or stride stops the build until the
// layout agrees. A line table that reads past its stride is not caught here.
static_assert(kTwConfigs.first + kConfigurations * kTwConfigs.size == kSTMM_TW_MONITOR.size);
// This array starts at 3564 and ends the record at 3564 + 8 * 24 = 3756.
static_assert(kBrokerConfigs.first + kConfigurations * kBrokerConfigs.size == kSTMM_SORT_DB.size);
static_assert(kHjPartConfigs.first + kConfigurations * kHjPartConfigs.size == kSTMM_HJ_MON.size);
static_assert(kHjpConfigs.first + kConfigurations * kHjpConfigs.size == kSTMM_HJ_PART.size);
static_assert(kSlConfigs.first + kConfigurations * kSlConfigs.size == kSTMM_SORT_SL.size);
static_assert(kSbConfigs.first + kConfigurations * kSbConfigs.size == kSTMM_SORT_SB.size);

// A configuration array: a heading with the index, then the configuration.
void printConfigs(Out& out, const Bytes& data, uint32_t first, uint32_t size, FmtFor<uint32_t> heading,
                  void (*print)(Out&, const Bytes&)) {
  for (uint32_t i = 0; i < kConfigurations; ++i) {
    out.printf(heading, i);
    // The view is cut to one configuration, so a printer cannot read into the next one, and bytes
    // missing from a short record show as 0. In the TW monitor, configuration 2 starts at 144 + 2
    // * 88 = 320.
    print(out, data.sub(first + static_cast<uint64_t>(i) * size, size));
  }
}

void printBrokerConfig(Out& out, const Bytes& config) { printReportLines(out, config, kBrokerConfigLines); }

// One of the timer's two values: the seconds (or microseconds) of its tick
// delta, converted afresh.
double timerValue(const Bytes& timer, bool micros) {
  // With a count of 0 the result is 0 whatever tick delta is stored, and no conversion takes
  // place.
  if (timer.i32(16) == 0) return 0;
  engine::OSSTickConversionFactor factor;  // initialised afresh for each value
  uint32_t s = 0;
  uint32_t n = 0;
  engine::convertTicksToTime(timer.u64(8), factor, &s, &n);
  // Both results are one nanosecond, in microseconds or in seconds. A delta at or above the cap
  // therefore prints as micros 0.001000 and seconds 0.000000, not as a large time.
  if (s >= kStmmTimerSecondsCap) return micros ? 0.001 : 1e-9;
  // The conversion splits the delta into whole seconds and a rest in nanoseconds: s = 2 and n =
  // 500000000 give 2500000 micros or 2.5 seconds.
  return micros ? static_cast<double>(s) * 1e6 + static_cast<double>(n) / 1e3
                : static_cast<double>(s) + static_cast<double>(n) / 1e9;
}

constexpr uint32_t kHaPerLine = 6;

}  // namespace

// Count and status are printed as stored; the two times are computed from the tick delta at +8,
// with a conversion for each. The eight bytes at +0 are not shown. The count also decides whether
// the times are 0, so a timer with count 0 prints two zeros.
void printStmmTimer(Out& out, const Bytes& timer) {
  printReportLines(out, timer, kTimerCounts);
  const double seconds = timerValue(timer, false);
  const double micros = timerValue(timer, true);
  out.printf("                seconds: %f \n", seconds);
  out.printf("                micros: %f \n", micros);
}

void printStmmHistory(Out& out, const Bytes& history) { printReportLines(out, history, kHistoryLines); }
void printStmmStat(Out& out, const Bytes& stat) { printReportLines(out, stat, kStatLines); }
void printStmmSysAvg(Out& out, const Bytes& sysAvg) { printReportLines(out, sysAvg, kSysAvgLines); }
void printStmmTwConfig(Out& out, const Bytes& config) { printReportLines(out, config, kTwConfigLines); }

// The sort database reaches this through a nested line at 1576, with a view that runs on to the
// end of that record. Configuration offsets stay relative to tw, so the first one lies at 1576 +
// 144 = 1720 of the whole record.
void printStmmTwMonitor(Out& out, const Bytes& tw) {
  printReportLines(out, tw, kTwMonitorLines);
  printConfigs(out, tw, kTwConfigs.first, kTwConfigs.size, "    -> TW config[%u] \n", printStmmTwConfig);
}

void printStmmHjEstimates(Out& out, const Bytes& e) { printReportLines(out, e, kHjEstimateLines); }
void printStmmSlEstimates(Out& out, const Bytes& e) { printReportLines(out, e, kSlEstimateLines); }
void printStmmBenefit(Out& out, const Bytes& b) { printReportLines(out, b, kBenefitLines); }
void printStmmBenefitForBP(Out& out, const Bytes& b) { printReportLines(out, b, kBenefitForBpLines); }
void printStmmHjPartConfig(Out& out, const Bytes& c) { printReportLines(out, c, kHjPartConfigLines); }
void printStmmHjpConfig(Out& out, const Bytes& c) { printReportLines(out, c, kHjpConfigLines); }
void printStmmSbConfig(Out& out, const Bytes& c) { printReportLines(out, c, kSbConfigLines); }
void printStmmSlConfig(Out& out, const Bytes& c) { printReportLines(out, c, kSlConfigLines); }
void printStmmStats(Out& out, const Bytes& s) { printReportLines(out, s, kStatsLines); }

// The sequence matters: kSortDbHistories ends with the heading for the broker configurations, so
// printConfigs has to follow it directly.
int32_t fmt_STMM_SORT_DB(Out& out, Bytes data) {
  printReportLines(out, data, kSortDbHead);
  out.printf("-> simMem: Alloc - %u Reserve - %u \n", data.u32(380), data.u32(384));
  printReportLines(out, data, kSortDbHistories);
  printConfigs(out, data, kBrokerConfigs.first, kBrokerConfigs.size, "    -> SortMemBrokerConfig[%u]: \n", printBrokerConfig);
  return 0;
}

int32_t fmt_STMM_SORT_DB_HA(Out& out, Bytes data) {
  // Bytes after the last whole double are left out: a record of 20 bytes gives 2 entries.
  const uint32_t n = data.size() / 8;
  out.printf("           Number of entries dumped: %d\n", static_cast<int32_t>(n));
  for (uint32_t k = 0; k < n; ++k) {
    if (k % kHaPerLine == 0) out.write("           ");
    // Entries come out last first: with n = 3 the offsets read are 16, 8 and 0. As k stays below
    // n, the unsigned subtraction cannot wrap.
    const uint64_t w = data.u64(8ull * (n - 1 - k));
    double d;
    std::memcpy(&d, &w, sizeof d);
    out.printf("%f\t", d);
    if (k % kHaPerLine == kHaPerLine - 1) out.put('\n');
  }
  // Ends a partly filled row. After a full row of six the newline has just been written, so 6 or
  // 12 entries are followed by an empty line; an empty record gives the count line and this
  // newline.
  out.put('\n');
  return 0;
}

// Prints the first double alone, however long the record is, so showing several values takes a
// call for each on a view moved on by 8 bytes.
int32_t fmt_STMM_SORT_SLID_WIND_DOUBLE(Out& out, Bytes data) {
  printReportLines(out, data, kSlidingWindowLines);
  return 0;
}

// This record has no configuration array, so the one table is the whole output.
int32_t fmt_STMM_OP_ALLOC_MON(Out& out, Bytes data) {
  printReportLines(out, data, kOpAllocLines);
  return 0;
}

// Prints the monitor and its eight configurations, which follow the partition heading at the end
// of the table. The partitions themselves are not printed here; fmt_STMM_HJ_PART takes the record
// of one.
int32_t fmt_STMM_HJ_MON(Out& out, Bytes data) {
  printReportLines(out, data, kHjMonLines);
  printConfigs(out, data, kHjPartConfigs.first, kHjPartConfigs.size, "      HJ - -> config[%u]: \n", printStmmHjPartConfig);
  return 0;
}

// Configuration i starts at 96 + 56 * i, so the last one ends at 544, the end of the record. The
// flag bytes at 92 and 93 lie just before the array.
int32_t fmt_STMM_HJ_PART(Out& out, Bytes data) {
  printReportLines(out, data, kHjPartLines);
  printConfigs(out, data, kHjpConfigs.first, kHjpConfigs.size, "              HJP - config[%u]: \n", printStmmHjpConfig);
  return 0;
}

// The configurations run from 304 to 528, after the two flag bytes at 300 and 301 that end the
// monitor's own values.
int32_t fmt_STMM_SORT_SL(Out& out, Bytes data) {
  printReportLines(out, data, kSortSlLines);
  printConfigs(out, data, kSlConfigs.first, kSlConfigs.size, "      SL - -> config[%u]: \n", printStmmSlConfig);
  return 0;
}

// Works as the sort list formatter does on other offsets: the monitor's own values end with the
// flag at 100, then the configurations fill 104 to 296.
int32_t fmt_STMM_SORT_SB(Out& out, Bytes data) {
  printReportLines(out, data, kSortSbLines);
  printConfigs(out, data, kSbConfigs.first, kSbConfigs.size, "              SB - -> config[%u] \n", printStmmSbConfig);
  return 0;
}

}  // namespace qx5

// Memory tuner global control block, tuning models and cost-benefit
// records. Booleans print as 1 or 0, whatever non-zero byte they hold.
#include "sqb/sqlb_stmm_tuning.h"

#include <cstring>

#include "sqb/sqlb_report_lines.h"
#include "sqb/sqlb_stmm_sort.h"

namespace qx5 {

namespace report {
namespace {

constexpr ReportLine kGlobalFlags[] = {
    oneZero(8, "bIsStructInited: %d  \n"),
    oneZero(14, "bIsDaemonRunning: %d  \n"),
    oneZero(15, "bIsTuningActiveOnThisNode: %d  \n"),
    oneZero(16, "bIsTuningActive: %d  \n"),
};
constexpr ReportLine kGlobalPointers[] = {
    u64(208, "stmmCurrentInterval: %I64u  \n"),
    u32(216, "ppMIMOArray 0x%p\n"),
    u32(220, "pp4BitArray 0x%p\n"),
    u32(224, "ppISArray 0x%p\n"),
    u32(576, "stmmFvtCB 0x%p\n"),
};
// The switch lies at +112, right behind four parameters of 8 bytes and four windows of 20: 32 + 80
// = 112.
constexpr ReportLine kBpTuning[] = {oneZero(112, "IsBPTuningOn:%d  \n")};

constexpr ReportLine kSortDbMonitorStaticLines[] = {
    heading("----------------------------------------------\n"),
    heading("-> sortDbMonitorStatic:  \n"),
    u32(0, "      numUnthrottledPagesReserved: %u  \n"),
    u32(4, "      numActiveNonMonitoredReservRequests: %u  \n"),
    u32(8, "      pSortDbMonitor 0x%p\n"),
    u32(12, "      sortDbMonitorStatus: %u  \n"),
    u32(16, "      sortDbMonitorFlag: %u  \n"),
    latch(20, "      sortDbMonitorStatusLatch: \n%s \n"),
    heading("----------------------------------------------\n"),
};

constexpr ReportLine k4BitLines[] = {
    u32(0, "size: %u\n"),
    f64(8, "oscillationFactor: %f \n"),
    u32(16, "history: %u\n"),
};

constexpr ReportLine kMimoLines[] = {
    oneZero(0, "bHaveWeStartedUsingMIMO: %d \n"),
    oneZero(1, "bDoWeHaveEnoughDataToUseMIMO: %d \n"),
    u32(4, "intervalsLeftUntilModelRecalc: %u \n"),
    u32(8, "intervalArrayCounter: %u \n"),
    f64(16, "slopeFactor: %f \n"),
    f64(24, "weightedHistoricalBenefit: %f \n"),
    u32(32, "lastIntervalSeen: %u \n"),  // the low 32 bits of the 64-bit interval
};

// One table serves both measurements of a cost-benefit record; its last field ends at +24,
// matching the 24 bytes between the parts at +8 and +32.
constexpr ReportLine kBenefitCostLines[] = {
    u32(0, "simulatedSizeInPages: %u \n"),
    u32(4, "secondsTotal: %u \n"),
    u32(8, "nanosecondsTotal: %u \n"),
    f64(16, "normSecsPer4KPages: %f\n"),
};
constexpr ReportLine kCostBenefitLines[] = {
    u32(0, "pPrev 0x%p\n"),
    u32(4, "pNext 0x%p\n"),
    nested(8, "start of ->benefit: \n", printStmmBenefitCost),
    heading("end of ->benefit: \n"),
    nested(32, "start of ->cost: \n", printStmmBenefitCost),
    heading("end of ->cost: \n"),
    u64(56, "origSizeInPages: %I64u \n"),
    u64(64, "curSizeInPages: %I64u \n"),
    u64(72, "minSizeInPages: %I64u \n"),
    u64(80, "sizeInPagesAfterResize: %I64u\n"),
    f64(88, "intervalTime: %f \n"),
    i64(96, "remainingIncreasePages: %I64d \n"),
    i64(104, "remainingDecreasePages: %I64d \n"),
    u64(128, "consumer: %I64u \n"),
    u64(136, "consumer: %I64u \n"),
    u32(144, "pageSize: %u \n"),
};
// These lines and kBufferPoolConsumer both start at +148 and read the same bytes in two ways, so
// fmt_STMM_PD_COST_BENEFIT has to pick one by the consumer at +128.
constexpr ReportLine kSortHeapConsumer[] = {
    u32(148, "sortHeap %u\n"),
    u32(152, "numFinished %u\n"),
    u32(156, "numActive %u\n"),
};
constexpr ReportLine kBufferPoolConsumer[] = {
    text(148, "bufferPoolName: %s\n", 128),
    i32(276, "bufferPoolID: %d\n"),
    u32(280, "pAgentCB: 0x%p\n"),
    u32(284, "savedMisses: %u\n"),
    oneZero(288, "temp: %d\n"),
};

}  // namespace
}  // namespace report

namespace {

using namespace report;

constexpr uint32_t kCbidLength = 8;
constexpr uint32_t kSortDbMonitorStaticSize = 36;
constexpr uint32_t kOptConfigParms = 4;
// The sizes fill +40 to +200 (40 times 4 bytes) and the benefits +200 to +520 (40 times 8), the
// end of kSTMM_MIMO. A larger count would read sizes out of the benefits.
constexpr uint32_t kMimoIntervals = 40;
constexpr uint32_t kIsValues = 20;
// Consumers from here on are buffer pools; 0 is the sort heap.
constexpr uint64_t kFirstBufferPoolConsumer = 255;

// The eight bytes are read as an integer and copied bit for bit; a numeric cast would convert the
// value instead, and a pointer cast would break the aliasing rules. The word 0x3FF0000000000000
// comes out as 1.0.
double doubleAt(const Bytes& b, uint64_t off) {
  const uint64_t w = b.u64(off);
  double d;
  std::memcpy(&d, &w, sizeof d);
  return d;
}

}  // namespace

void printStmmSortDbMonitorStatic(Out& out, const Bytes& s) { printReportLines(out, s, kSortDbMonitorStaticLines); }
void printStmmBenefitCost(Out& out, const Bytes& m) { printReportLines(out, m, kBenefitCostLines); }

// Offsets count from the configuration's own first byte, so the caller passes a view that starts
// there and reaches past +112.
void printStmmOptConfig(Out& out, const Bytes& c) {
  // Each parameter takes 8 bytes, but its low 32 bits alone are shown, as a signed number:
  // 0x00000000FFFFFFFF prints as -1.
  for (uint32_t i = 0; i < kOptConfigParms; ++i)
    out.printf("lastStmmOptConfigParm[%d]: %d  \n", static_cast<int32_t>(i),
               static_cast<int32_t>(static_cast<uint32_t>(c.u64(8 * i))));
  for (uint32_t i = 0; i < kOptConfigParms; ++i) {
    out.printf(" ->stmmOptConfigSlidingWind[%d]  \n", static_cast<int32_t>(i));
    // The windows start at +32, +52, +72 and +92 and share the history layout of the sort
    // monitors.
    printStmmHistory(out, c.sub(32 + 20 * i, kSTMM_HISTORY.size));
  }
  printReportLines(out, c, kBpTuning);
}

// The lines do not follow the order of the record: the static sort monitor part at +52 comes last,
// though it lies between the flags and the configuration at +88. Moving a call changes the
// report's text.
int32_t fmt_STMM_GLOBAL_CB(Out& out, Bytes data) {
  // The id's eight raw characters, NUL padding included.
  out.write("cbid: ");
  for (uint32_t k = 0; k < kCbidLength; ++k) out.put(static_cast<char>(data.u8(k)));
  out.put('\n');
  printReportLines(out, data, kGlobalFlags);
  printStmmOptConfig(out, data.from(88));
  printReportLines(out, data, kGlobalPointers);
  printStmmSortDbMonitorStatic(out, data.sub(52, kSortDbMonitorStaticSize));
  return 0;
}

int32_t fmt_STMM_4BIT(Out& out, Bytes data) {
  printReportLines(out, data, k4BitLines);
  return 0;
}

int32_t fmt_STMM_MIMO(Out& out, Bytes data) {
  printReportLines(out, data, kMimoLines);
  for (uint32_t i = 0; i < kMimoIntervals; ++i) {
    out.printf("size[%u]: %u \n", i, data.u32(40 + 4 * i));
    out.printf("benefit[%u]: %f \n", i, doubleAt(data, 200 + 8 * i));
  }
  return 0;
}

int32_t fmt_STMM_IS(Out& out, Bytes data) {
  for (uint32_t i = 0; i < kIsValues; ++i) out.printf("value[%d]: %f\n", static_cast<int32_t>(i), doubleAt(data, 8 * i));
  return 0;
}

int32_t fmt_STMM_PD_COST_BENEFIT(Out& out, Bytes data) {
  printReportLines(out, data, kCostBenefitLines);
  // Consumers 1 to 254 belong to neither kind, so their report ends with the common lines. The
  // second consumer word at +136 is printed but plays no part in the choice.
  const uint64_t consumer = data.u64(128);
  if (consumer == 0)
    printReportLines(out, data, kSortHeapConsumer);
  else if (consumer >= kFirstBufferPoolConsumer)
    printReportLines(out, data, kBufferPoolConsumer);
  return 0;
}

}  // namespace qx5

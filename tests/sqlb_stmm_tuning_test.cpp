// Memory tuner global control block, tuning models and cost-benefit
// records.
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

// A nonzero status is reported but does not stop the test, so the text is still compared
// afterwards. The vector behind the view belongs to d, which outlives the call.
std::string run(int32_t (*fmt)(Out&, Bytes), const Data& d) {
  Out out;
  EXPECT_EQ(fmt(out, view(d.vec())), 0);
  return out.text();
}

// Arguments come in printed order. Each line keeps a space before its newline, and the callers
// compare whole texts, so that space matters.
std::string historyText(unsigned array, unsigned n, unsigned max, unsigned cur, unsigned next) {
  return cfmt("        array: 0x%08X \n", array) + cfmt("        numEntries: %u \n", n) + cfmt("        maxEntries: %u \n", max) +
         cfmt("        curEntry: %u \n", cur) + cfmt("        nextEntry: %u \n", next);
}

TEST(StmmGlobalCb, PrintsRawIdFlagsOptionsWindowsAndTheSortMonitorStatic) {
  Data d(580);
  d.text(0, "STMM");  // shorter than 8: the NULs print too
  // The three flag bytes 1, 0x80 and 2 must all print as 1: a set flag is any nonzero byte, not
  // just the value 1.
  d.u8(8, 1).u8(14, 0).u8(15, 0x80).u8(16, 2);
  // These are 64-bit slots of which only the low half is printed, as a signed number:
  // 0xFFFFFFFF00000005 gives 5 and 0x00000001FFFFFFFF gives -1.
  d.u64(88, 0xFFFFFFFF00000005ull).u64(96, 0x00000001FFFFFFFFull).u64(104, 7).u64(112, 0);
  // The four windows lie 20 bytes apart from offset 120. Only the words at +0, +4 and +16 are set,
  // so the maximum and current entries are expected as 0.
  for (uint32_t i = 0; i < 4; ++i) d.u32(120 + 20 * i, 0x3B000000 + i).u32(124 + 20 * i, i + 1).u32(136 + 20 * i, 9);
  d.u8(200, 3).u64(208, 123456789012345ull).u32(216, 0x3B100000).u32(220, 0).u32(224, 0x3B300000);
  d.u32(576, 0x3B400000);
  // These words lie before the windows in the record, yet their block is printed last, so the
  // formatter does not simply walk the offsets upwards.
  d.u32(52, 100).u32(56, 2).u32(60, 0x3B500000).u32(64, 1).u32(68, 4294967295u).u32(72, 0xCAFE);
  // The four NULs are added as a counted string because a NUL inside a plain literal would end its
  // conversion to std::string there.
  std::string expected = std::string("cbid: STMM") + std::string(4, '\0') + "\n" +
                         "bIsStructInited: 1  \n"
                         "bIsDaemonRunning: 0  \n"
                         "bIsTuningActiveOnThisNode: 1  \n"
                         "bIsTuningActive: 1  \n"
                         "lastStmmOptConfigParm[0]: 5  \n"
                         "lastStmmOptConfigParm[1]: -1  \n"
                         "lastStmmOptConfigParm[2]: 7  \n"
                         "lastStmmOptConfigParm[3]: 0  \n";
  for (unsigned i = 0; i < 4; ++i)
    expected += cfmt(" ->stmmOptConfigSlidingWind[%d]  \n", i) + historyText(0x3B000000 + i, i + 1, 0, 0, 9);
  expected +=
      "IsBPTuningOn:1  \n"
      "stmmCurrentInterval: 123456789012345  \n"
      "ppMIMOArray 0x3B100000\n"
      "pp4BitArray 0x00000000\n"
      "ppISArray 0x3B300000\n"
      "stmmFvtCB 0x3B400000\n"
      "----------------------------------------------\n"
      "-> sortDbMonitorStatic:  \n"
      "      numUnthrottledPagesReserved: 100  \n"
      "      numActiveNonMonitoredReservRequests: 2  \n"
      "      pSortDbMonitor 0x3B500000\n"
      "      sortDbMonitorStatus: 1  \n"
      "      sortDbMonitorFlag: 4294967295  \n"
      "      sortDbMonitorStatusLatch: \nlatch(0000CAFE) \n"
      "----------------------------------------------\n";
  EXPECT_EQ(run(qx5::fmt_STMM_GLOBAL_CB, d), expected);
}

TEST(StmmModels, FourBitMimoAndIs) {
  Data b(20);
  b.u32(0, 4000000000u).u32(16, 12);
  b.f64(8, 0.5);
  EXPECT_EQ(run(qx5::fmt_STMM_4BIT, b), "size: 4000000000\noscillationFactor: 0.500000 \nhistory: 12\n");

  // The arrays fill the record exactly: 40 sizes of 4 bytes run from 40 to 200, and 40 benefits of
  // 8 bytes from 200 to 520.
  Data m(520);
  // The upper half of the last interval holds 7 and must not show: only the low 32 bits, 9, are
  // printed.
  m.u8(0, 0x10).u8(1, 0).u32(4, 3).u32(8, 4).u64(32, 0x0000000700000009ull);
  m.f64(16, -1.5);
  m.f64(24, 1000.25);
  for (uint32_t i = 0; i < 40; ++i) {
    m.u32(40 + 4 * i, 1000 * i);
    m.f64(200 + 8 * i, 0.5 * i);
  }
  std::string expected =
      "bHaveWeStartedUsingMIMO: 1 \n"
      "bDoWeHaveEnoughDataToUseMIMO: 0 \n"
      "intervalsLeftUntilModelRecalc: 3 \n"
      "intervalArrayCounter: 4 \n"
      "slopeFactor: -1.500000 \n"
      "weightedHistoricalBenefit: 1000.250000 \n"
      "lastIntervalSeen: 9 \n";
  for (unsigned i = 0; i < 40; ++i) expected += cfmt("size[%u]: %u \n", i, 1000 * i) + cfmt("benefit[%u]: %f \n", i, 0.5 * i);
  EXPECT_EQ(run(qx5::fmt_STMM_MIMO, m), expected);

  Data is(160);
  for (uint32_t i = 0; i < 20; ++i) is.f64(8 * i, i - 10.0);
  // The string still holds the MIMO text and has to be emptied before it is built up again.
  expected.clear();
  for (int i = 0; i < 20; ++i) expected += cfmt("value[%d]: %f\n", i, i - 10.0);
  EXPECT_EQ(run(qx5::fmt_STMM_IS, is), expected);
}

// Only the consumer varies between callers. The bytes from 148 on are filled for both kinds of
// tail at once, so the consumer alone decides how they are read.
Data costBenefit(uint64_t consumer) {
  Data d(289);
  d.u32(0, 0x3C000000).u32(4, 0);
  d.u32(8, 1000).u32(12, 2).u32(16, 300);
  d.f64(24, 0.125);
  d.u32(32, 900).u32(36, 0).u32(40, 4000000000u);
  d.f64(48, 2.0);
  d.u64(56, 10).u64(64, 20).u64(72, 5).u64(80, 25);
  d.f64(88, 60.0);
  d.u64(96, static_cast<uint64_t>(-8)).u64(104, 8).u64(128, consumer).u64(136, 77).u32(144, 4096);
  // Stored low byte first, 0x31424451 is the text QDB1 for a buffer pool and the number 826426449
  // for a sort heap. The word 0x300 begins with a zero byte, which ends the name, and reads as 768
  // finished.
  d.u32(148, 0x31424451).u32(152, 0x300).u32(156, 4);  // "QDB1" and a NUL: also the buffer pool name
  d.i32(276, -2).u32(280, 0x3C100000).u32(284, 55).u8(288, 0x40);
  return d;
}

const char kCostBenefitCommon[] =
    "pPrev 0x3C000000\n"
    "pNext 0x00000000\n"
    "start of ->benefit: \n"
    "simulatedSizeInPages: 1000 \n"
    "secondsTotal: 2 \n"
    "nanosecondsTotal: 300 \n"
    "normSecsPer4KPages: 0.125000\n"
    "end of ->benefit: \n"
    "start of ->cost: \n"
    "simulatedSizeInPages: 900 \n"
    "secondsTotal: 0 \n"
    "nanosecondsTotal: 4000000000 \n"
    "normSecsPer4KPages: 2.000000\n"
    "end of ->cost: \n"
    "origSizeInPages: 10 \n"
    "curSizeInPages: 20 \n"
    "minSizeInPages: 5 \n"
    "sizeInPagesAfterResize: 25\n"
    "intervalTime: 60.000000 \n"
    "remainingIncreasePages: -8 \n"
    "remainingDecreasePages: 8 \n";

TEST(StmmCostBenefit, TheConsumerChoosesTheTail) {
  const std::string bufferPool =
      "bufferPoolName: QDB1\n"
      "bufferPoolID: -2\n"
      "pAgentCB: 0x3C100000\n"
      "savedMisses: 55\n"
      "temp: 1\n";
  struct Case {
    uint64_t consumer;
    std::string tail;
  };
  // Consumer 0 selects the sort heap, the small values up to 254 tried here print no tail, and 255
  // starts the buffer pools. The last case has a low half of 0, so comparing only 32 bits would
  // wrongly pick the sort heap.
  const Case cases[] = {
      {0, "sortHeap 826426449\nnumFinished 768\nnumActive 4\n"},
      {1, ""},
      {7, ""},
      {254, ""},
      {255, bufferPool},
      {0x100000000ull, bufferPool},  // high 32 bits set: a buffer pool
  };
  for (const Case& c : cases) {
    // The label appears twice: first the selecting value from offset 128, then the separate field
    // at 136, which is 77 in each case.
    const std::string consumers = "consumer: " + std::to_string(c.consumer) + " \nconsumer: 77 \npageSize: 4096 \n";
    EXPECT_EQ(run(qx5::fmt_STMM_PD_COST_BENEFIT, costBenefit(c.consumer)), kCostBenefitCommon + consumers + c.tail)
        << c.consumer;
  }
}

TEST(StmmCostBenefit, BufferPoolNameFillingAll128BytesPrintsWhole) {
  // 300 is above 255, so the buffer pool tail is printed.
  Data d = costBenefit(300);
  // The name takes 148 to 275 without a NUL, and the pool ID starts right at 276. Reading on past
  // 128 bytes would put ID bytes into the text.
  d.text(148, std::string(128, 'B'));
  const std::string text = run(qx5::fmt_STMM_PD_COST_BENEFIT, d);
  EXPECT_NE(text.find("bufferPoolName: " + std::string(128, 'B') + "\nbufferPoolID: -2\n"), std::string::npos) << text;
}

TEST(StmmOptConfig, PrintsItsOwnBlock) {
  Data d(116);
  // The offsets are those of the global control block less 88: options 88 become 0, windows 120
  // become 32, and the flag at 200 becomes 112. The value 0x80000000 prints as -2147483648 because
  // the low half is signed.
  d.u64(0, 0x80000000ull).u32(32, 0x11).u8(112, 0);
  Out out;
  qx5::printStmmOptConfig(out, view(d.vec()));
  std::string expected =
      "lastStmmOptConfigParm[0]: -2147483648  \n"
      "lastStmmOptConfigParm[1]: 0  \n"
      "lastStmmOptConfigParm[2]: 0  \n"
      "lastStmmOptConfigParm[3]: 0  \n";
  for (unsigned i = 0; i < 4; ++i)
    expected += cfmt(" ->stmmOptConfigSlidingWind[%d]  \n", i) + historyText(i == 0 ? 0x11 : 0, 0, 0, 0, 0);
  expected += "IsBPTuningOn:0  \n";
  EXPECT_EQ(out.text(), expected);
}

TEST(StmmTuningRoutes, EveryTitleReachesItsFormatterWithItsSize) {
  // The sizes equal those of the records built in the tests above; a change to a record's layout
  // has to be made in both places.
  const struct {
    const char* title;
    const char* target;
    uint32_t need;
  } routes[] = {
      {"STMM_GLOBAL_CB", "fmt_STMM_GLOBAL_CB", 580}, {"STMM_4BIT", "fmt_STMM_4BIT", 20},
      {"STMM_MIMO", "fmt_STMM_MIMO", 520},           {"STMM_IS", "fmt_STMM_IS", 160},
      {"STMM_PD_COST_BENEFIT", "fmt_STMM_PD_COST_BENEFIT", 289},
  };
  for (const auto& r : routes) {
    qx5test::expectRoutesTo(r.title, r.target);
    qx5test::expectRefusesShortRecord(r.title, r.need);
  }
}

}  // namespace

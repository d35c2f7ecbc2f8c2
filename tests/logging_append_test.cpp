// The append control block, tracking entries, the LSO to LSN mapping and
// the 48-bit LSN arithmetic.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "formatters/logging/logging.h"
#include "logging_expected.h"
#include "platform/engine.h"
#include "route_checks.h"

namespace {

using qx5test::cfmt;
using Lsn = std::array<uint8_t, 6>;

Lsn add(Lsn l, uint64_t off) {
  // Source and destination are the same array, so each use also checks that the addition works in
  // place. The argument is a copy, which leaves the caller's constants unchanged.
  qx5::lsnAddOffset(l.data(), off, l.data());
  return l;
}

// An LSN is six bytes, most significant first. Sums and differences wrap at 48 bits, while
// lsnDifference returns a signed 64-bit distance that does not wrap.
TEST(LsnArithmetic, AddSubtractDifferenceAndIncrementModulo2To48) {
  const Lsn top{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const Lsn zero{};
  EXPECT_EQ(add(top, 1), zero);
  EXPECT_EQ(add(Lsn{0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xF0}, 0x20), (Lsn{0x00, 0x02, 0x00, 0x00, 0x00, 0x10}));
  EXPECT_EQ(add(zero, 0x1000000000000ull + 5), (Lsn{0, 0, 0, 0, 0, 5}));  // offsets wider than 48 bits wrap
  Lsn r{};
  qx5::lsnSubtractOffset(zero.data(), 1, r.data());
  EXPECT_EQ(r, top);
  // 0x123456789ABC less 0x9ABC is 0x123456780000: only the low two bytes change and nothing is
  // borrowed.
  qx5::lsnSubtractOffset(Lsn{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}.data(), 0x9ABC, r.data());
  EXPECT_EQ(r, (Lsn{0x12, 0x34, 0x56, 0x78, 0x00, 0x00}));
  qx5::lsnAddOffset32(top.data(), 2u, r.data());
  EXPECT_EQ(r, (Lsn{0, 0, 0, 0, 0, 1}));
  // 0x10000 less 0x10001 is -1, which wraps to the highest LSN.
  qx5::lsnSubtractOffset32(Lsn{0, 0, 0, 1, 0, 0}.data(), 0x10001u, r.data());
  EXPECT_EQ(r, top);
  int64_t d = 0;
  qx5::lsnDifference(Lsn{0, 0, 0, 1, 0, 0}.data(), Lsn{0, 0, 0, 0, 0, 1}.data(), &d);
  EXPECT_EQ(d, 0xFFFF);
  // Modulo 2^48 this distance would be 1; the function must give the full negative value instead.
  qx5::lsnDifference(zero.data(), top.data(), &d);
  EXPECT_EQ(d, -0xFFFFFFFFFFFFll);
  // The low four bytes are all ones, so the carry has to reach the upper two.
  Lsn inc{0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
  qx5::lsnIncrement(inc.data());
  EXPECT_EQ(inc, (Lsn{0x00, 0x01, 0x00, 0x00, 0x00, 0x00}));
  Lsn wrap = top;
  qx5::lsnIncrement(wrap.data());
  EXPECT_EQ(wrap, zero);
}

TEST(LsnArithmetic, LsoMapsPastThePageHeaders) {
  // A page of 4096 bytes carries 4080 bytes of log data, which start 12 bytes into the page. LSO
  // 4079 is the last one on the first page; LSO 4080 skips the 16 bytes of overhead of one full
  // page and 12 more, giving 4108.
  EXPECT_EQ(qx5::lsoToLsn(0x1000, 0), 0x100Cu);
  EXPECT_EQ(qx5::lsoToLsn(0x1000, 4079), 0x1000u + 4079 + 12);
  EXPECT_EQ(qx5::lsoToLsn(0x1000, 4080), 0x1000u + 4108);
  // 0xFFFFFFFFFFF0 + 4 + 12 is exactly 2^48, so the mapping wraps to 0 as well.
  EXPECT_EQ(qx5::lsoToLsn(0xFFFFFFFFFFF0ull, 4), 0u);
  // The values here fit (n % 16384) * 4 + n / 16384, which places consecutive entries four slots
  // apart. For 16385 that is 1 * 4 + 1 = 5. 81919 gives 16383 * 4 + 4 = 65536, one past the
  // highest index of a 65536-entry array, so a caller has to check the range itself.
  EXPECT_EQ(qx5::trackingArrayIndex(0), 0u);
  EXPECT_EQ(qx5::trackingArrayIndex(16385), 5u);
  EXPECT_EQ(qx5::trackingArrayIndex(65535), 65535u);
  EXPECT_EQ(qx5::trackingArrayIndex(81919), 65536u);
}

qx5test::Data trackingEntry() {
  qx5test::Data e(32);
  // 4000000000 and 18000000000000000000 do not fit signed 32-bit and 64-bit integers, so a signed
  // format would print them as negative.
  e.u32(0, 3).u32(4, 4000000000u).u32(8, 0xABCD1234).u64(0x10, 0x123456789ull).u64(0x18, 18000000000000000000ull);
  return e;
}

// The index is passed as text because a negative one prints as a word.
std::string expectedEntry(const std::string& index) {
  return cfmt("\n %45s %s", "TrackingArray Index = ", index.c_str()) + cfmt("\n %55s %u", "appendEntryState = ", 3u) +
         cfmt("\n %55s %u", "lrecSizeToAppend = ", 4000000000u) + cfmt("\n %55s %s", "eduWaitHandle = ", "ABCD1234") +
         cfmt("\n %55s %llu", "nextLrecForEntry = ", 0x123456789ull) +
         cfmt("\n %55s %llu", "appendLso = ", 18000000000000000000ull);
}

TEST(SqlpTrackingEntry, IndexOrUnknown) {
  const qx5test::Data e = trackingEntry();
  qx5::Out out;
  qx5::fmtDps_SQLP_TRACKING_ENTRY(out, qx5::Bytes(e.vec().data(), 32), -1);
  // The index is only a label here: 70000 prints as given although no array slot has that number.
  // Both calls append to the same Out, so the texts follow each other.
  qx5::fmtDps_SQLP_TRACKING_ENTRY(out, qx5::Bytes(e.vec().data(), 32), 70000);
  EXPECT_EQ(out.text(), expectedEntry("Unknown") + expectedEntry("70000"));
  qx5test::expectRefusesShortRecord("SQLP_TRACKING_ENTRY", 32);
}

// The block: base LSN 0000 0000 0001 0000, LRatomic and overflows, latches.
qx5test::Data appendBlock(uint64_t atomic) {
  // The last field, at 0x410, ends exactly at 0x414.
  qx5test::Data b(0x414);
  b.bytes(0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00});
  // The 2 at 0x018 must print as True, so the flag is tested for nonzero and not for 1.
  b.u32(0x008, 0x20000000).u32(0x00C, 0x30000000).u64(0x010, 5000000000ull).u32(0x018, 2).u32(0x01C, 60);
  b.u32(0x020, 0xBEEF).u64(0x080, atomic);
  // The LRC pair is stored before the LSO pair, but the dump prints the LSO pair first.
  b.u64(0x100, 100).u64(0x108, 200).u64(0x180, 4080).u64(0x188, 8160);
  b.u32(0x200, 0x11111111).u64(0x208, 0).u32(0x210, 16385).u32(0x214, 7).u32(0x218, 8);
  b.u32(0x280, 0x22222222).u64(0x288, 1).u64(0x290, 2).u32(0x298, 3).u64(0x300, 4).u32(0x308, 0).u32(0x30C, 5);
  b.u32(0x380, 1).u32(0x384, 0x33333333).u32(0x388, 0x44444444).u32(0x38C, 0x55555555).u32(0x400, 0x66666666);
  b.u32(0x404, 9).u32(0x408, 0x40000000).u32(0x40C, 10).u32(0x410, 11);
  return b;
}

std::string latch(const char* label, uint32_t addr, const std::string& text) {
  // The address is the view's base plus the field's offset: with the base 0x1000 from run, the
  // latch at 0x200 shows as 00001200.
  return cfmt("\n %35s (Address %08X) %s", label, addr, text.c_str());
}

std::string run(const qx5test::Data& b, const qx5::DpsFormatOptions& o = {}, uint32_t at = 0x1000) {
  qx5::Out out;
  qx5::fmtDps_lrecAppendCb(out, qx5::Bytes(b.vec().data(), static_cast<uint32_t>(b.size()), at), o);
  return out.text();
}

TEST(SqlpAppendCb, PrintsItsLinesInOrder) {
  // LSO delta 10 and lsoOverflow[0] 4080: LSO 4090, which maps to
  // 0x10000 + 4090 + 16 + 12; LRC delta 3 and lrcOverflow[0] 100.
  const uint64_t atomic = 10 | (uint64_t{3} << 35);
  // LSO 4090 lies past the first 4080 bytes, so its LSN includes one full page's 16 bytes of
  // overhead, while copyCompleteLso 0 gets only the 12 and maps to 0x1000C. The wait post is the
  // one latch text that takes two words, 0x388 and 0x38C.
  const std::string expected =
      cfmt("\n %35s", "pLrecAppendCb Begin = ----------------------------------------") +
      cfmt("\n %35s %s", "lsnBaseValue =", "0000000000010000") + cfmt("\n %35s %s", "trackingArray =", "20000000") +
      cfmt("\n %35s %s", "waitAgentArray =", "30000000") + cfmt("\n %35s %llu", "appLimitIncrement =", 5000000000ull) +
      cfmt("\n %35s %s", "lfhOnDiskConsistent =", "True") + cfmt("\n %35s %u", "baflshInterval =", 60u) +
      cfmt("\n %35s %x", "appendLrecFlags =", 0xBEEFu) + cfmt("\n %35s %016llX", "LRatomic =", static_cast<unsigned long long>(atomic)) +
      cfmt("\n %35s %016llX %016llX", "lsoOverflow =", 4080ull, 8160ull) +
      cfmt("\n %35s %016llX %016llX", "lrcOverflow =", 100ull, 200ull) +
      cfmt("\n %35s LSO %llu (%016llX) LRC %llu", "LRatomic reflects", 4090ull, 0x10000ull + 4090 + 16 + 12, 103ull) +
      latch("ccCachLine.cc.copyCompleteLatch =", 0x1200, "spinlock(11111111)") +
      cfmt("\n %35s %llu maps to LSN: %016llX", "copyCompleteLso =", 0ull, 0x1000Cull) +
      cfmt("\n %35s %u maps to trackingArray index %u", "oldestUnfinished =", 16385u, 5u) +
      cfmt("\n %35s %u", "numWaitTrackingEntry =", 7u) + cfmt("\n %35s %u", "numWaitAgents =", 8u) +
      latch("ioCachLine.io.logIOCompLatch =", 0x1280, "spinlock(22222222)") +
      cfmt("\n %35s %llu", "logBufferLimit =", 1ull) + cfmt("\n %35s %llu", "logAppendLimit =", 2ull) +
      cfmt("\n %35s %u", "numAgentHitAppendLimit =", 3u) + cfmt("\n %35s %llu", "lastDiskOffSet =", 4ull) +
      cfmt("\n %35s %s", "loggwIdle =", "False") + cfmt("\n %35s %u", "buffIdxForWrite =", 5u) +
      cfmt("\n %35s %s", "logWriteSuspended =", "True") +
      latch("suCachLine.su.susLogAppLatch =", 0x1384, "spinlock(33333333)") +
      latch("suCachLine.su.susLogAppWaitPost =", 0x1388, "waitpost(44444444 55555555)") +
      latch("waCachLine.wa.wakeUpListLatch =", 0x1400, "spinlock(66666666)") +
      cfmt("\n %35s %u", "numToWakeUp =", 9u) + cfmt("\n %35s %s", "wakeUpList =", "40000000") +
      cfmt("\n %35s %u", "numListsCreate =", 10u) + cfmt("\n %35s %u", "numPostInCreate =", 11u) +
      cfmt("\n %35s", "pLrecAppendCb end = ----------------------------------------");
  // Equality over the whole text catches a lost, added or moved line; the tests below only search
  // for parts.
  EXPECT_EQ(run(appendBlock(atomic)), expected);
}

// The word packs five fields: bits 0 to 33 the LSO delta, bit 34 the index into lsoOverflow, bits
// 35 to 61 the LRC delta, bit 62 the index into lrcOverflow, and bit 63 the suspended mark. The
// first three rows set one bit each. The last fills both deltas, so a mask one bit too narrow or
// too wide gives a wrong sum.
TEST(SqlpAppendCb, AppendWordBitsChooseTheOverflowValues) {
  struct Case {
    uint64_t atomic;
    bool suspended;
    uint64_t lso, lrc;
  } const cases[] = {
      {uint64_t{1} << 63, true, 4080, 100},
      {uint64_t{1} << 34, false, 8160, 100},
      {uint64_t{1} << 62, false, 4080, 200},
      {(uint64_t{1} << 34) - 1 + ((uint64_t{1} << 27) - 1) * (uint64_t{1} << 35), false, (uint64_t{1} << 34) - 1 + 4080,
       (uint64_t{1} << 27) - 1 + 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.atomic);
    const std::string text = run(appendBlock(c.atomic));
    const std::string word = cfmt("\n %35s %016llX", "LRatomic =", static_cast<unsigned long long>(c.atomic));
    // The newline right after the word proves that the suspended text is absent in the other rows.
    EXPECT_NE(text.find(word + (c.suspended ? " is suspended\n" : "\n")), std::string::npos) << text;
    const std::string reflects = cfmt("\n %35s LSO %llu (", "LRatomic reflects", static_cast<unsigned long long>(c.lso));
    const size_t at = text.find(reflects);
    // This has to stop the test: arithmetic on npos would wrap to a small position and compare
    // unrelated text.
    ASSERT_NE(at, std::string::npos) << text;
    // Skips the 16 hex digits of the LSN; the 6 is the length of ") LRC ".
    EXPECT_EQ(text.substr(at + reflects.size() + 16, 6 + std::to_string(c.lrc).size()), ") LRC " + std::to_string(c.lrc));
  }
}

TEST(SqlpAppendCb, FollowedPointersReadEngineMemory) {
  qx5test::Data block = appendBlock(0);
  // Tracking entries at indices 1 and 5 (entry numbers 16384 and 16385).
  qx5test::Data array(6 * 32);
  qx5test::Data e = trackingEntry();
  for (uint32_t k = 0; k < 32; ++k) {
    // Index 1 starts at byte 32 and index 5 at byte 160. Index 5 is the last one that the 192
    // bytes hold.
    array.u8(32 + k, e.vec()[k]);
    array.u8(160 + k, e.vec()[k]);
  }
  qx5test::Data agents(80);
  // Each agent record is 16 bytes, with a handle at 0 and a 64-bit value at 8. The block counts 8
  // waiting agents, but only the first 5 are read, so 80 bytes are enough.
  for (uint32_t i = 0; i < 5; ++i) agents.u32(16 * i, 0xA0000000 + i).u64(16 * i + 8, 1000 + i);
  qx5test::Data wake(4 * 512);
  for (uint32_t i = 0; i < 512; ++i) wake.u32(4 * i, 0xC0000000 + i);
  qx5::engine::EngineMemory memory;
  memory.map(0x20000000, qx5::Bytes(array.vec().data(), static_cast<uint32_t>(array.size()), 0x20000000));
  memory.map(0x30000000, qx5::Bytes(agents.vec().data(), 80, 0x30000000));
  memory.map(0x40000000, qx5::Bytes(wake.vec().data(), 4 * 512, 0x40000000));
  qx5::DpsFormatOptions o;
  o.followPointers = 1;
  o.memory = &memory;
  std::string text = run(block, o);
  // When the pointer is followed, the entries take the place of the address line.
  EXPECT_EQ(text.find("trackingArray ="), std::string::npos);
  // One joined string proves the order too: index 1, then 5, with the agents directly after them.
  EXPECT_NE(text.find(expectedEntry("1") + expectedEntry("5") + cfmt("\n %35s %s", "waitAgentArray =", "30000000") +
                      cfmt("\n %40s (A0000000, 1000) (A0000001 1001) (A0000002 1002) (A0000003 1003) (A0000004 1004)",
                           "first 5 :")),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(cfmt("\n %35s %s", "wakeUpList =", "40000000") +
                      "\n C0000000 C0000001 C0000002 C0000003 C0000004 ..." + cfmt("\n %35s %u", "numListsCreate =", 10u)),
            std::string::npos)
      << text;
  // With showAllEntries: all 512 list entries and no " ..."; the tracking
  // array held only in part ends with the notice.
  o.showAllEntries = 1;
  text = run(block, o);
  // C00001FF is entry 511, the last one, and the next field follows it directly.
  EXPECT_NE(text.find(" C00001FF" + cfmt("\n %35s %u", "numListsCreate =", 10u)), std::string::npos);
  EXPECT_NE(text.find(expectedEntry("5") +
                      "\n*** trackingArray entry: not held in engine memory; the rest is not followed ***\n"),
            std::string::npos)
      << text;
  // brief leaves out the wake-up list.
  o.showAllEntries = 0;
  o.brief = 1;
  // The list is still mapped, so only the brief option can have removed it.
  EXPECT_EQ(run(block, o).find(" C0000000"), std::string::npos);
}

TEST(SqlpAppendCb, FollowedWordsPastTheArrayOrMemoryPrintNotices) {
  qx5test::Data block = appendBlock(0);
  // The walk covers the entry before oldestUnfinished and that entry itself. Here the first has a
  // valid index whose memory is missing and the second has no valid index, so each notice appears
  // once.
  block.u32(0x210, 81919);  // entry 81918 maps to 65532, 81919 past the array
  block.u32(0x408, 0x40000010);
  qx5::engine::EngineMemory memory;  // holds nothing
  qx5::DpsFormatOptions o;
  o.followPointers = 1;
  o.memory = &memory;
  const std::string text = run(block, o);
  const std::string notHeld = "\n*** trackingArray entry: not held in engine memory; the rest is not followed ***\n";
  const std::string past = "\n*** trackingArray entry: index past the tracking array; the rest is not followed ***\n";
  EXPECT_NE(text.find(cfmt("\n %35s", "pLrecAppendCb Begin = ----------------------------------------") +
                      cfmt("\n %35s %s", "lsnBaseValue =", "0000000000010000") + notHeld + past),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n*** waitAgentArray: not held in engine memory; the rest is not followed ***\n"),
            std::string::npos);
  // The blank line comes from the list's own line break, which is written before the read fails.
  EXPECT_NE(text.find("\n\n*** wakeUpList: not held in engine memory; the rest is not followed ***\n"),
            std::string::npos);
}

}  // namespace

// Parallel recovery and log shredder control blocks; the follow paths of
// the recovery block on an engine memory image.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "formatters/logging/logging.h"
#include "formatters/logging/logging2.h"
#include "logging_expected.h"
#include "platform/engine.h"

namespace {

using qx5test::cfmt;

// Renders the 4 bytes at `off` with the engine's own lock renderer, so the tests built on this pin
// the label, width, position and address of the line but not the renderer's wording. The printed
// address is the block's base plus the offset: base 0x1000 and offset 0x1C give 0000101C.
std::string spin(const qx5test::Data& d, uint32_t off, uint32_t at, const char* label, int w) {
  char t[296];
  qx5::engine::spinLockToString(qx5::Bytes(d.vec().data() + off, 4), t, sizeof t);
  return cfmt("\n %*s (Address %08X) %s", w, label, at + off, t);
}
// Works like spin, but a wait post is rendered from 8 bytes where a latch takes 4.
std::string waitp(const qx5test::Data& d, uint32_t off, uint32_t at, const char* label, int w) {
  char t[129];
  qx5::engine::waitPostToString(qx5::Bytes(d.vec().data() + off, 8), t, sizeof t);
  return cfmt("\n %*s (Address %08X) %s", w, label, at + off, t);
}

// The base address `at` travels inside the Bytes view. It shows up in the text through the latch
// and wait post lines, so the caller has to build its expected lines with the same base.
std::string shr(const qx5test::Data& d, uint32_t at = 0, const qx5::DpsFormatOptions& o = {}) {
  qx5::Out out;
  qx5::fmtDps_SQLPSHR_CB(out, qx5::Bytes(d.vec().data(), static_cast<uint32_t>(d.size()), at), o);
  return out.text();
}

// Gives the fields distinct values so that a field read from the wrong offset changes the text.
// Values of the form 0x280000xx carry their own offset in the low digits, 0xAAAA marks latches and
// 0xBBBB wait posts. The four parameters feed the two averages at the end of the dump. Tests
// compare whole texts built from these constants, so a change here must be repeated in the
// expected strings.
qx5test::Data shrBlock(uint32_t nSmall, uint64_t totSmall, uint32_t nLarge, uint64_t totLarge) {
  qx5test::Data d(0x14C);
  d.bytes(0x000, {1, 2, 3, 4, 5, 6, 7, 8}).bytes(0x008, {9, 10, 11, 12, 13, 14, 15, 16});
  d.u32(0x010, 21).u32(0x014, 22).u32(0x01C, 0xAAAA0001).u32(0x020, 0x28000020).u32(0x024, 0x28000024);
  // The values also separate signed from unsigned printing: -8 must keep its sign, while
  // 4000000000 is above the signed 32-bit range and must not turn negative.
  d.u8(0x028, 200).i32(0x02C, -8).u32(0x030, 4000000000u);
  // The nested header covers 0x52 bytes from 0x34 up to 0x86. The two numbers sit in its first and
  // last two bytes, so a view that starts late or is cut short would lose one of them.
  d.u16(0x034, 4242).text(0x03C, "QX5EXT").u16(0x034 + 0x50, 4243);  // extent header at 0x34
  d.u32(0x088, 0xFE).bytes(0x090, {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7}).u32(0x0A4, 0xBBBB0001);
  d.u32(0x0B4, 0xBBBB0002).i32(0x0C4, -4096).u64(0x0C8, 0x8000000000000000ull).u32(0x0D0, 0xAAAA0002);
  d.u64(0x0D8, 123456789012ull).u64(0x0E0, 5).u32(0x0E8, 0xAAAA0003).u64(0x0F0, ~0ull).u32(0x0F8, 0xAAAA0004);
  d.u32(0x0FC, 0x280000FC).u32(0x100, 0x28000100).u32(0x104, 3).u32(0x108, 0xBBBB0003).u32(0x118, 4);
  d.u32(0x11C, 0x2800011C).u32(0x120, 0x28000120).u32(0x124, 0x28000124);
  // The 64-bit totals are aligned to 8 bytes. The small count at 0x128 is therefore followed by a
  // gap up to 0x130, while the large count at 0x13C runs straight into its total at 0x140. The
  // last word, at 0x148, ends the block at 0x14C.
  d.u32(0x128, nSmall).u64(0x130, totSmall).u32(0x138, 31).u32(0x13C, nLarge).u64(0x140, totLarge).u32(0x148, 32);
  return d;
}

TEST(SqlpShrCb, LinesInPrintOrderWithTheNestedExtentHeader) {
  // A base other than zero makes the test notice if a line prints the bare offset instead of base
  // plus offset.
  const uint32_t at = 0x1000;
  const qx5test::Data d = shrBlock(3, 10, 0, 77);
  std::string xhdr;
  {
    qx5::Out o;
    char buf[300];
    // The expected nested text comes from the extent header's own formatter, given the same 0x52
    // bytes and the address 0x1034. This test therefore checks where and how the header is
    // embedded, not its inner layout.
    qx5::fmtDps_SQLPG_XHDR(&o, qx5::Bytes(d.vec().data() + 0x34, 0x52, at + 0x34), buf, qx5::writeDpsText);
    xhdr = o.text();
  }
  // Print order is not offset order: the word at 0x030 comes before the byte at 0x028 and the
  // return code at 0x02C. Widths also vary, since the small buffer wait post and the statistics
  // use 35 where the other lines use 33. The all-ones 64-bit value prints as -1 because these
  // sizes are signed. With 3 records and a total of 10 the average is 3, and a count of zero gives
  // an average of 0.
  const std::string expected =
      cfmt("\n %33s %s", "shrScanStartLsn =", "0102030405060708") + cfmt("\n %33s %s", "shrScanEndLsn =", "090A0B0C0D0E0F10") +
      cfmt("\n %33s %u", "shrScanStartPId =", 21) + cfmt("\n %33s %u", "shrScanOpenFlagsIn =", 22) +
      spin(d, 0x01C, at, "shrScanOutLatch =", 33) + cfmt("\n %33s %s", "shrScanOutQueueHead =", "28000020") +
      cfmt("\n %33s %s", "shrScanOutQueueTail =", "28000024") + cfmt("\n %33s %u", "shrScanNextFlagsOut =", 4000000000u) +
      cfmt("\n %33s %u", "shrScanFinished =", 200) + cfmt("\n %33s %d", "shrScanRc =", -8) +
      cfmt("\n %33s---- start -----", "shrFinishedExtHeader -") + xhdr +
      cfmt("\n %33s---- end   -----", "shrFinishedExtHeader -") + cfmt("\n %33s %x", "shrLastPHFlags =", 0xFE) +
      cfmt("\n %33s %s", "shrLastPageLsn =", "A0A1A2A3A4A5A6A7") + waitp(d, 0x0A4, at, "shrScanCloseWaitpost =", 33) +
      waitp(d, 0x0B4, at, "shrShredderShutdownWaitpost =", 33) + cfmt("\n %33s %d", "shrLogrecSmallBuffsize =", -4096) +
      cfmt("\n %33s %lld", "shrScanMemSmallCap =", static_cast<long long>(0x8000000000000000ull)) +
      spin(d, 0x0D0, at, "shrScanMemSmallFreeLatch =", 33) + cfmt("\n %33s %lld", "shrScanMemSmallFree =", 123456789012ll) +
      cfmt("\n %33s %lld", "shrScanMemLargeCap =", 5ll) + spin(d, 0x0E8, at, "shrScanMemLargeFreeLatch =", 33) +
      cfmt("\n %33s %lld", "shrScanMemLargeFree =", -1ll) + spin(d, 0x0F8, at, "shrFreeSmallBuffsLatch =", 33) +
      cfmt("\n %33s %s", "shrFreeSmallBuffs =", "280000FC") + cfmt("\n %33s %s", "shrBuffsToFree =", "28000100") +
      cfmt("\n %33s %u", "shrWaitForSmallBuff =", 3) + waitp(d, 0x108, at, "shrWaitForSmallBuffWaitpost =", 35) +
      cfmt("\n %33s %u", "shrCheckedOutBuffs =", 4) + cfmt("\n %33s %s", "shrBsuDbcb =", "2800011C") +
      cfmt("\n %33s %s", "shrDpsDbcb =", "28000120") + cfmt("\n %33s %s", "shrDpsPrcb =", "28000124") +
      "\n  Shredder small logrec statistics :" + cfmt("\n %35s %u", "numSmallLogrecs =", 3) +
      cfmt("\n %35s %u", "totsizeSmallLogrecs =", 10) + cfmt("\n %35s %u", "avg small logrec size =", 3) +
      cfmt("\n %35s %u", "numSmallBuffWaits =", 31) + "\n  Shredder large logrec statistics :" +
      cfmt("\n %35s %u", "numLargeLogrecs =", 0) + cfmt("\n %35s %u", "totsizeLargeLogrecs =", 77) +
      cfmt("\n %35s %u", "avg large logrec size =", 0) + cfmt("\n %35s %u", "numLargeBuffWaits =", 32) + "\n";
  EXPECT_EQ(shr(d, at), expected);
  // Because the expected header text is produced by the formatter itself, an empty header would
  // match on both sides. This check proves that the header text really has content.
  EXPECT_NE(xhdr.find("QX5EXT"), std::string::npos);
}

TEST(SqlpShrCb, AveragesPrintTheLowWordOfTheQuotientAndOptionsChangeNothing) {
  struct Case {
    uint32_t n;
    uint64_t total;
    uint32_t avg;
  };
  // The zero count must not cause a division by zero and prints 0. 10 / 3 is cut to 3. 0x100000005
  // / 1 does not fit in 32 bits, and its low word is 5. The last case has a count that would be
  // negative if read as signed; taken as unsigned, the quotient is just below one and prints 0.
  const Case cases[] = {{0, 999, 0}, {3, 10, 3}, {1, 0x100000005ull, 5}, {4000000000u, 3999999999ull, 0}};
  for (const Case& c : cases) {
    const std::string text = shr(shrBlock(c.n, c.total, c.n, c.total));
    EXPECT_NE(text.find(cfmt("\n %35s %u", "avg small logrec size =", c.avg)), std::string::npos) << c.n;
    EXPECT_NE(text.find(cfmt("\n %35s %u", "avg large logrec size =", c.avg)), std::string::npos) << c.n;
  }
  // Both switches are turned on together without engine memory, and the text must equal that of a
  // run with default options.
  qx5::DpsFormatOptions all;
  all.showAllEntries = 1;
  all.followPointers = 1;
  EXPECT_EQ(shr(shrBlock(3, 10, 1, 2), 0, all), shr(shrBlock(3, 10, 1, 2)));
}

// The last field read is the word at 0x9120, so the block ends right after it.
constexpr uint32_t kPrcbSize = 0x9124;

qx5test::Data prcb() {
  qx5test::Data d(kPrcbSize);
  // The hash table has 4096 slots of 8 bytes, an index and then a pointer. All ones in the index
  // marks a slot the dump leaves out, which keeps the expected text down to the two slots set
  // below. The fill has to run before those two are written, or it would wipe their indices.
  for (uint32_t i = 0; i < 4096; ++i) d.u32(0x2C + 8 * i, 0xFFFFFFFFu);
  d.bytes(0x0000, {0, 0, 0, 0, 0, 1, 0, 0}).bytes(0x0008, {0, 0, 0, 0, 0, 2, 0, 0}).u32(0x0010, 1700000000u);
  d.u32(0x0014, 0xCCCC0001).u32(0x0018, 17).u32(0x0020, 8).u32(0x0024, 2).u32(0x0028, 1);
  // The first and the last slot are used, which catches a loop that starts late or stops early.
  // Slot 0 has index 0, so a zero index must still count as used.
  d.u32(0x2C + 8 * 0, 0).u32(0x2C + 8 * 0 + 4, 0x29000000).u32(0x2C + 8 * 4095, 7).u32(0x2C + 8 * 4095 + 4, 0x29000FFF);
  d.u32(0x8030, 0xCCCC0002).u32(0x8034, 0x2A000000).u32(0x8038, 3).u32(0x803C, 4).u32(0x8040, 0xDDDD0001);
  d.u32(0x8064, 0xAB).u32(0x8068, 5).bytes(0x8070, {0, 0, 0, 0, 0, 9, 0, 0}).u32(0x8078, 6).u32(0x8088, 7);
  d.u32(0x90A0, 8).u32(0x90A4, 9).u32(0x90B8, 0xCD).u32(0x90BC, 0x2B000000).u32(0x90C0, 0x2B000100);
  d.u32(0x90C8, 0x2B000200).u32(0x90CC, 0x2B000300).u32(0x90D0, 0x2B000400).u32(0x90D4, 0x2B000500);
  d.i32(0x90DC, -1).u32(0x90E4, 10).u32(0x90E8, 0xEF).u32(0x90F0, 0x2C000000);
  // Eleven consecutive counters take the values 100 to 110, so two swapped counters would show in
  // the text. The last one lies at 0x911C, just before the final word.
  for (uint32_t k = 0; k < 11; ++k) d.u32(0x90F4 + 4 * k, 100 + k);
  d.u32(0x9120, 1);
  return d;
}

// Following is switched on by the separate `follow` argument, while the options carry just the
// engine memory. The default null memory lets a test ask for following with nothing to read from.
std::string prcbText(const qx5test::Data& d, int32_t follow, const qx5::engine::EngineMemory* m = nullptr) {
  qx5::DpsFormatOptions o;
  o.memory = m;
  qx5::Out out;
  qx5::fmtDps_SQLPR_PRCB(out, qx5::Bytes(d.vec().data(), static_cast<uint32_t>(d.size())), follow, &o);
  return out.text();
}

TEST(SqlpPrcb, FieldsInPrintOrder) {
  const qx5test::Data d = prcb();
  // The addresses at 0x8034 and 0x90F0 have no line here: they lead to the queues and the shredder
  // block, which appear when following is on. Note that recStatus is printed with width 33 among
  // lines of width 35.
  const std::string expected =
      cfmt("\n %35s %s", "minbufflsnSaved =", "0000000000010000") + cfmt("\n %35s %s", "startlsn =", "0000000000020000") +
      cfmt("\n %35s %u", "stopTime =", 1700000000u) + spin(d, 0x14, 0, "recAgentSem =", 35) +
      cfmt("\n %35s %u", "recAgentId =", 17) + cfmt("\n %35s %u", "qSetSize =", 8) + cfmt("\n %35s %u", "numQueues =", 2) +
      cfmt("\n %35s %u", "curQSet =", 1) + cfmt("\n %35s[%u].queueIndex = %u", "tspHash", 0, 0) +
      cfmt("\n %35s[%u].filteredTsPtr = %s", "tspHash", 0, "29000000") +
      cfmt("\n %35s[%u].queueIndex = %u", "tspHash", 4095, 7) +
      cfmt("\n %35s[%u].filteredTsPtr = %s", "tspHash", 4095, "29000FFF") + spin(d, 0x8030, 0, "qCB.qcbLatch =", 35) +
      cfmt("\n %35s %u", "qCB.numQReady =", 3) + cfmt("\n %35s %u", "qCB.procAgentWaiting =", 4) +
      waitp(d, 0x8040, 0, "qCB.procAgentWait =", 35) + cfmt("\n %35s %u", "qCB.minLsnQueue =", 5) +
      cfmt("\n %35s %x", "qCB.wpInit =", 0xAB) + cfmt("\n %35s %s", "qCB.minLsn =", "0000000000090000") +
      cfmt("\n %35s %u", "qEntryCB.numQEntries =", 6) + cfmt("\n %35s %u", "qEntryCB.postEfcWait =", 7) +
      cfmt("\n %35s %u", "qEntryCB.wfcHead =", 8) + cfmt("\n %35s %u", "qEntryCB.postWfcWait =", 9) +
      cfmt("\n %35s %x", "qEntryCB.wpInit =", 0xCD) + cfmt("\n %35s %s", "dpsQ.dpsQHead =", "2B000000") +
      cfmt("\n %35s %s", "dpsQ.dpsQTail =", "2B000100") + cfmt("\n %35s %s", "dpsQ.agtCB =", "2B000200") +
      cfmt("\n %35s %s", "dpsQ.pFrapp =", "2B000300") + cfmt("\n %35s %s", "dpsQ.pInput =", "2B000400") +
      cfmt("\n %35s %s", "cachedQE =", "2B000500") + cfmt("\n %35s %d", "precRC =", -1) +
      cfmt("\n %35s %u", "recSubagentCount =", 10) + cfmt("\n %33s %x", "recStatus =", 0xEF) +
      cfmt("\n %35s %u", "lrecStat.numTotal =", 100) + cfmt("\n %35s %u", "lrecStat.numParallelQ =", 101) +
      cfmt("\n %35s %u", "lrecStat.numDuplicated =", 102) + cfmt("\n %35s %u", "lrecStat.numDPSQ =", 103) +
      cfmt("\n %35s %u", "lrecStat.numSelQBlocking =", 104) + cfmt("\n %35s %u", "lrecStat.numTspBlocking =", 105) +
      cfmt("\n %35s %u", "lrecStat.numDbBlocking =", 106) + cfmt("\n %35s %u", "lrecStat.numNoQEntry =", 107) +
      cfmt("\n %35s %u", "lrecStat.numNoWaitOther =", 108) + cfmt("\n %35s %u", "lrecStat.numWaitTimedOut =", 109) +
      cfmt("\n %35s %u", "lrecStat.numWaitSmallBuf =", 110) + cfmt("\n %35s %u", "redoMasterStarted =", 1);
  // The router's case: nothing is followed, whatever the addresses hold.
  EXPECT_EQ(prcbText(d, 0), expected);
}

// Memory for the follow paths: two queues, the first with a chain of two
// entries, the second with a chain that comes back to itself; the head
// record descriptor; the shredder block.
struct Image {
  // The queue block holds two queues of 40 bytes, and a queue entry has 36. The memory map refers
  // to these buffers rather than to copies, so they must live as long as `m` and must not be
  // resized after mapping. Writing into them in place is fine and is seen by the next dump.
  qx5test::Data queues{80}, e1{36}, e2{36}, e3{36}, head{8}, desc{8}, shredder;
  qx5::engine::EngineMemory m;
  Image() : shredder(shrBlock(1, 2, 3, 4)) {
    // This queue's lowest LSN, 0x8FFFF, is one below the 0x90000 that prcb() stores for the whole
    // control block, which triggers the warning mark in the text. The second queue holds exactly
    // 0x90000 and must stay unmarked, so the comparison is strict.
    queues.u32(0x04, 0x2A100000).u32(0x08, 0x2A100100).u32(0x0C, 0x1F).u32(0x10, 12).bytes(0x18, {0, 0, 0, 0, 0, 8, 0xFF, 0xFF});
    // The second queue has a head but a zero tail. Its entry is still expected in the dump, so the
    // walk goes by the head and the links and does not depend on the tail.
    queues.u32(0x20, 77).u32(40 + 0x04, 0x2A100200).bytes(40 + 0x18, {0, 0, 0, 0, 0, 9, 0, 0});
    // The first word of an entry is the address of the next one, and zero ends the chain. The
    // third entry points at itself, the shortest loop a walk can meet.
    e1.u32(0, 0x2A100100).u32(4, 0x11223344);
    e2.u32(0, 0);
    e3.u32(0, 0x2A100200);
    head.u32(4, 0x2B100000);
    desc.bytes(0, {0xA, 0xB, 0xC, 0xD, 0xE, 0xF, 0x1, 0x2});
    // The base addresses repeat the pointers that prcb() stores at 0x8034, 0x90BC and 0x90F0. If
    // one side changes, the other has to change with it, or the follow paths end in notices.
    m.map(0x2A000000, qx5::Bytes(queues.vec().data(), 80));
    m.map(0x2A100000, qx5::Bytes(e1.vec().data(), 36));
    m.map(0x2A100100, qx5::Bytes(e2.vec().data(), 36));
    m.map(0x2A100200, qx5::Bytes(e3.vec().data(), 36));
    m.map(0x2B000000, qx5::Bytes(head.vec().data(), 8));
    m.map(0x2B100000, qx5::Bytes(desc.vec().data(), 8));
    m.map(0x2C000000, qx5::Bytes(shredder.vec().data(), static_cast<uint32_t>(shredder.size())));
  }
};

std::string hex(const qx5test::Data& d) {
  std::string s;
  for (uint8_t b : d.vec()) s += cfmt("%02x", b);
  return s;
}

TEST(SqlpPrcb, FollowPrintsQueuesEntriesHeadRecordAndShredder) {
  Image img;
  const std::string text = prcbText(prcb(), 1, &img.m);
  // A queue's fields come first, then one hex line for each entry of its chain. The looping entry
  // is shown once and then replaced by a notice, after which the dump goes on with the next field.
  const std::string queues =
      cfmt("\n %35s[%u].qData.qHead = %s", "qCB.queues", 0, "2A100000") +
      cfmt("\n %35s[%u].qData.qTail = %s", "qCB.queues", 0, "2A100100") + cfmt("\n %35s[%u].qState = %x", "qCB.queues", 0, 0x1F) +
      cfmt("\n %35s[%u].lrecCount = %u", "qCB.queues", 0, 12) + cfmt("\n %35s[%u].qSetUniq = %u", "qCB.queues", 0, 77) +
      cfmt("\n %35s[%u].qMinLsn = %s !! < qCB.minLsn !!", "qCB.queues", 0, "000000000008FFFF") +
      cfmt("\n %40s = %s", "qEntry", hex(img.e1).c_str()) + cfmt("\n %40s = %s", "qEntry", hex(img.e2).c_str()) +
      cfmt("\n %35s[%u].qData.qHead = %s", "qCB.queues", 1, "2A100200") +
      cfmt("\n %35s[%u].qData.qTail = %s", "qCB.queues", 1, "00000000") + cfmt("\n %35s[%u].qState = %x", "qCB.queues", 1, 0) +
      cfmt("\n %35s[%u].lrecCount = %u", "qCB.queues", 1, 0) + cfmt("\n %35s[%u].qSetUniq = %u", "qCB.queues", 1, 0) +
      cfmt("\n %35s[%u].qMinLsn = %s", "qCB.queues", 1, "0000000000090000") +
      cfmt("\n %40s = %s", "qEntry", hex(img.e3).c_str()) + "\n*** qEntry: comes back to a node already shown; the rest is not followed ***\n";
  const size_t q = text.find(cfmt("\n %35s[", "qCB.queues"));
  ASSERT_NE(q, std::string::npos) << text;
  EXPECT_EQ(text.substr(q, queues.size()), queues);
  EXPECT_EQ(text.substr(q + queues.size(), 20), cfmt("\n %35s", "qCB.numQReady =").substr(0, 20));
  // The record's LSN is reached in two steps, from the head to its descriptor and from there to
  // the first 8 bytes, and is printed between the head and tail pointers.
  EXPECT_NE(text.find(cfmt("\n %35s %s", "dpsQ.dpsQHead =", "2B000000") +
                      cfmt("\n %35s = %s", "dpsQHead->lrDis->recLsn", "0A0B0C0D0E0F0102") +
                      cfmt("\n %35s %s", "dpsQ.dpsQTail =", "2B000100")),
            std::string::npos);
  // The shredder dump is inserted between recStatus and the counters. It must equal a direct dump
  // made with the base 0x2C000000, so the followed block has to keep its engine address.
  const std::string afterStatus = cfmt("\n %33s %x", "recStatus =", 0xEF) + shr(img.shredder, 0x2C000000) +
                                  cfmt("\n %35s %u", "lrecStat.numTotal =", 100);
  EXPECT_NE(text.find(afterStatus), std::string::npos);
}

TEST(SqlpPrcb, FollowStopsAtUnmappedBlocksAndHugeCounts) {
  Image img;
  qx5test::Data d = prcb();
  // The mapped block ends after two queues, so the walk must stop at index 2 with a notice instead
  // of running through four billion queues.
  d.u32(0x0024, 0xFFFFFFFFu);  // far more queues than memory holds
  // This changes the buffer after it was mapped, which works because the map refers to the buffer.
  // A zero descriptor address must print NULL and not be followed.
  img.head.u32(4, 0);           // a head without record descriptor
  d.u32(0x90F0, 0x2D000000);    // a shredder memory does not hold
  const std::string text = prcbText(d, 1, &img.m);
  EXPECT_NE(text.find("*** qCB.queues: not held whole by engine memory; the rest is not followed ***"), std::string::npos);
  EXPECT_EQ(text.find(cfmt("[%u].qData.qHead", 2)), std::string::npos);
  EXPECT_NE(text.find(cfmt("\n %35s = NULL", "dpsQHead->lrDis->recLsn")), std::string::npos);
  EXPECT_NE(text.find("*** shredder: not held whole by engine memory; the rest is not followed ***"), std::string::npos);
  EXPECT_EQ(text.find("shrScanStartLsn"), std::string::npos);
  // Without memory nothing is read, and nothing crashes.
  EXPECT_NE(prcbText(d, 1).find("not held whole"), std::string::npos);
}

}  // namespace

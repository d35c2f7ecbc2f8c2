// Memory tuner simulation: simulated page descriptor and simulation area
// (field per line from level 0), package cache stub area, stub block and
// control block.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "route_checks.h"
#include "sqb/sqlb_ts.h"

namespace {

using qx5::Bytes;
using qx5::FormatContext;
using qx5::Out;
using qx5test::Data;
using qx5test::field;
using qx5test::header;

TEST(StmmBpd, PrintsFromLevelZeroWhateverTheCallersLevel) {
  Data d(72);
  // 4000000000 and 65535 would turn negative if read as signed, while -3 has to keep its sign.
  d.u32(0x00, 4000000000u).u16(0x04, 65535).u16(0x06, 0x1234).u8(0x08, 0xC8).u32(0x10, 77).i32(0x14, -3);
  d.u32(0x18, 0x30001000).u32(0x1C, 0).u32(0x20, 0xAABBCCDD).u8(0x30, 0xFE).u8(0x38, 250).u32(0x3C, 0x30002000);
  // Both starting levels must give the same text, and the context must come back with level and
  // followPointers at 0.
  for (int level : {0, 3}) {
    Out out;
    FormatContext ctx;
    ctx.level = level;
    ctx.followPointers = 1;
    // The third argument of Bytes is the position that the header line shows, here 0x1C0.
    EXPECT_EQ(qx5::fmt_SQLB_STMM_BPD(out, ctx, Bytes(d.vec().data(), 72, 0x1C0)), 0);
    EXPECT_EQ(out.text(), header(0, "SQLB_STMM_BPD: (buff page descriptor)", 0x1C0, 72) +
                              field(0, 0x00, "pageKey.pageID.poolPageNum", "4000000000") +
                              field(0, 0x04, "pageKey.pageID.poolID", "65535") +
                              field(0, 0x06, "pageKey.pageID.objectID", "4660") +
                              field(0, 0x08, "pageKey.pageID.objectType", "200") +
                              field(0, 0x10, "objectPageNum", "77") + field(0, 0x14, "bucketGroupHashIndex", "-3") +
                              field(0, 0x18, "hashnext", "30001000") + field(0, 0x1C, "hashprev", "NULL") +
                              field(0, 0x20, "bpdLatch", "latch(AABBCCDD)") + field(0, 0x30, "permanentState", "254") +
                              field(0, 0x3C, "nextLRUPage", "30002000") + field(0, 0x38, "lruListNumber", "250"));
    EXPECT_EQ(ctx.level, 0);
    EXPECT_EQ(ctx.followPointers, 0);
  }
}

TEST(StmmSimulationArea, FreeListCountPrintsLast) {
  Data d(88);
  // The word at 0x20 is printed after the one at 0x50, so the expected lines do not follow the
  // offsets. A zero pointer at 0x08 prints as NULL.
  d.u32(0x00, 1000).u32(0x08, 0).u32(0x0C, 8).u32(0x10, 7).u32(0x18, 16).u32(0x20, 4294967295u).u32(0x24, 5);
  d.u32(0x28, 31).u32(0x30, 123456).u32(0x4C, 9).u32(0x50, 999999999);
  Out out;
  FormatContext ctx;
  ctx.level = 2;
  qx5::fmt_SQLB_SIMULATION_AREA(out, ctx, Bytes(d.vec().data(), 88, 0x40));
  EXPECT_EQ(out.text(), header(0, "SQLB_SIMULATION_AREA: (bufferpool sim area)", 0x40, 88) +
                            field(0, 0x00, "numPages", "1000") + field(0, 0x08, "lruLists", "NULL") +
                            field(0, 0x0C, "numLRULists", "8") + field(0, 0x10, "lruMask", "7") +
                            field(0, 0x18, "numSTMMBPDLists", "16") + field(0, 0x24, "log2NumStmmBPDsInBlock", "5") +
                            field(0, 0x28, "numStmmBPDsInBlockMask", "31") +
                            field(0, 0x30, "collectionData.missesSaved", "123456") +
                            field(0, 0x4C, "collectionData.secondsSavedFromSort", "9") +
                            field(0, 0x50, "collectionData.nanosecondsSavedFromSort", "999999999") +
                            field(0, 0x20, "freeList.count", "4294967295"));
  // The level was 2 before the call; the formatter leaves it at 0 and does not restore it.
  EXPECT_EQ(ctx.level, 0);
}

TEST(StmmPcStubArea, AlwaysPrints1360SlotLinesWithRawTypeBytes) {
  // 1360 slots of 48 bytes make 65280. Slots left at zero are printed as well, since the walk does
  // not stop at an empty one.
  Data d(65280);
  d.u64(0, 12345678901234ull).u64(8, 0xFFFFFFFFFFFFFFFFull).u32(16, 0x11).u32(20, 0x22).u32(24, 0x33).u32(28, 0x44);
  d.u32(32, 4096).u8(40, 'P');
  // Slot 1359 starts at 48 * 1359 = 65232, or 0xFED0; with the base 0x1000 its printed address is
  // 0x00010ED0.
  d.u64(48 * 1359, 7).u8(48 * 1359 + 40, 0);  // the last slot: type byte 0
  Out out;
  qx5::fmt_STMM_PC_SA(out, Bytes(d.vec().data(), 65280, 0x1000));
  const std::string& text = out.text();
  const std::string first =
      "\nstub slot 0\tstub address 0x00001000\tpNext 0x00000011\tpPrev 0x00000022\tpStubBlock 0x00000033\t"
      "pNextFreeStub 0x00000044\tsimID: 12345678901234\tsize: 4096 \ttype: P\tCRC: 18446744073709551615 \t\n";
  // rfind with position 0 can match at the start alone, so this is a prefix test.
  EXPECT_EQ(text.rfind(first, 0), 0u) << text.substr(0, 300);
  std::string last =
      "stub slot 1359\tstub address 0x00010ED0\tpNext 0x00000000\tpPrev 0x00000000\tpStubBlock 0x00000000\t"
      "pNextFreeStub 0x00000000\tsimID: 7\tsize: 0 \ttype: ";
  // The type byte is printed raw even when it is 0. The NUL is appended as a character because a
  // string literal would be cut off there.
  last += '\0';
  last += "\tCRC: 0 \t\n";
  // Stops the test if the text is too short, as the subtraction below would otherwise wrap around.
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  // One newline for each of the 1360 slots and one more in front of slot 0.
  EXPECT_EQ(lines, 1361u);
}

TEST(StmmPcStubBlock, OneLine) {
  Data d(20);
  // The free slot count at 16 is printed ahead of the two block pointers at 8 and 12.
  d.u32(4, 0xABCDEF01).u32(8, 0x2).u32(12, 0).u32(16, 1359);
  Out out;
  qx5::fmt_STMM_PC_SB(out, Bytes(d.vec().data(), 20, 0x88));
  EXPECT_EQ(out.text(),
            "Stub Block Dump: \tAddress: 0x00000088\tpFreeList: 0xABCDEF01\tnumFreeSlots: 1359\t"
            "pNextBlock: 0x00000002\tpPrevBlock: 0x00000000\t\n");
}

void putFloat(Data& d, size_t off, float f) {
  uint32_t w;
  // Copies the bit pattern, as converting the float to an integer would store 0 for 0.25f.
  std::memcpy(&w, &f, 4);
  d.u32(off, w);
}

TEST(StmmPcControlBlock, PrintsSizesConstantsHistogramsAndAnchors) {
  Data d(4342);
  // The anchors are 32 bytes each and start at 8, so head, tail and the 64-bit ID of anchor i lie
  // at 16, 20 and 24 within it. These are the offsets the anchor test below uses.
  for (uint32_t i = 0; i < 128; ++i) d.u32(24 + 32 * i, 0x1000 + i).u32(28 + 32 * i, 0x2000 + i).u64(32 + 32 * i, 100 + i);
  d.u64(4136, 0x100000000ull).u64(4144, 5).u64(4160, 11).u64(4168, 12).u64(4176, 13).u64(4184, 14).u64(4192, 15);
  d.u64(4200, 16);
  putFloat(d, 4208, 0.25f);
  // Two separate arrays of ten words, 40 bytes apart, which the formatter prints in pairs by
  // index.
  for (uint32_t i = 0; i < 10; ++i) d.u32(4216 + 4 * i, i * 10).u32(4256 + 4 * i, i * 100);
  d.u32(4296, 64).i32(4300, -7);
  putFloat(d, 4304, 1.5f);
  // Stored as an unsigned word but printed with six decimals, so the text must read
  // 4000000000.000000 and not a negative number.
  d.u32(4308, 4000000000u);
  for (uint32_t k = 0; k < 6; ++k) d.u32(4312 + 4 * k, 21 + k);
  // The flag is printed as 0 or 1: 0x80 comes out as 1, not as 128.
  d.u8(4340, 0x80).u8(4341, 0);
  Out out;
  qx5::fmt_STMM_PC_CB(out, qx5test::view(d.vec()));
  // The lines follow the formatter's order and not the offsets. The sentinel, the stubs per block,
  // the reserve size and the filler are fixed text that no write above sets.
  std::string expected =
      "Dumping APM Simulation Cache Control Block info:\n"
      "average Statement text length: -7\n"
      "totalSize: 4294967296 \n"
      "maxSize: 5 \n"
      "minSize: 64 \n"
      "fragFactor: 1.500000 \n"
      "failedTransactions: 4000000000.000000 \n"
      "STMM_PC_SIM_ID_SENTINEL is 18446744073709551615\n"
      "nextID: 11\n"
      "num IDs: 12\n"
      "minActiveID: 13\n"
      "maxActiveID: 14\n"
      "resets: 15\n"
      "density: 0.250000 \n"
      "STMM_STUBS_PER_BLOCK 1360\n"
      "STMM_PC_BLOCK_RESERVE_SIZE: 65336\n"
      "STMM_BLOCK_FILLER: 36\n"
      "stubBlockDenials: 16\n"
      "varSavedMisses 21\n"
      "varUnsavedMisses 22 \n"
      "pkgSavedMisses 23\n"
      "pkgUnsavedMisses 24\n"
      "sectSavedMisses 25\n"
      "sectUnsavedMisses 26\n";
  for (uint32_t i = 0; i < 10; ++i)
    expected += "secondsSavedHistogram[" + std::to_string(i) + "]: " + std::to_string(i * 10) +
                "\nnanoSecondsSavedHistogram[" + std::to_string(i) + "]: " + std::to_string(i * 100) + "\n";
  expected += "simulationOn: 1  \npermanentlyDisabled: 0  \nDumping Anchors:\n";
  for (uint32_t i = 0; i < 128; ++i) {
    char b[120];
    std::snprintf(b, sizeof b, "Anchor %u\tminActiveID: %u\tpHead: 0x%08X\tpTail: 0x%08X\t\n", i, 100 + i, 0x1000 + i,
                  0x2000 + i);
    expected += b;
  }
  expected += "\n";
  EXPECT_EQ(out.text(), expected);
}

TEST(StmmPcAnchor, PrintsItsThreeValuesFromTheirOwnOffsets) {
  Data d(32);
  // 9000000000 does not fit in 32 bits, so a formatter that read one word here would print a
  // different ID.
  d.u32(16, 0xAB).u32(20, 0).u64(24, 9000000000ull);
  Out out;
  qx5::printStmmPcAnchor(out, qx5test::view(d.vec()));
  EXPECT_EQ(out.text(), "minActiveID: 9000000000\tpHead: 0x000000AB\tpTail: 0x00000000\t");
}

TEST(StmmSimRoutes, EveryTitleReachesItsFormatterWithItsSize) {
  const struct {
    const char* title;
    const char* target;
    uint32_t need;
  } routes[] = {
      {"SQLB_STMM_BPD", "fmt_SQLB_STMM_BPD", 72},     {"SQLB_SIMULATION_AREA", "fmt_SQLB_SIMULATION_AREA", 88},
      {"STMM_PC_SA", "fmt_STMM_PC_SA", 65280},         {"STMM_PC_SB", "fmt_STMM_PC_SB", 20},
      {"STMM_PC_CB", "fmt_STMM_PC_CB", 4342},
  };
  // For each title this checks both the formatter it leads to and that a record shorter than the
  // stated size is refused.
  for (const auto& r : routes) {
    qx5test::expectRoutesTo(r.title, r.target);
    qx5test::expectRefusesShortRecord(r.title, r.need);
  }
}

}  // namespace

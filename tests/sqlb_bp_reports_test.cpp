// Buffer pool reports: each report's lines in their order, the conditional
// lines (block area, current LSN, other pages), the prefetcher entries and
// their bound, the configuration record through the engine's table and a
// table of the test's own, and the follow-pointers forms over a memory
// image.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "platform/engine.h"
#include "route_checks.h"
#include "sqb/sqlb_bp.h"

namespace {

using qx5::Out;
using qx5test::Data;
using qx5test::outsideNotice;
using qx5test::view;

// Builds the 88-byte area record. Most words hold the seed plus their own offset, so a report that
// reads the wrong offset shows a wrong number: with seed 100, the word at 28 prints as 128.
// areaHead and areaTail compute the same sums, so a changed offset has to be changed there too.
Data area(uint32_t seed) {
  Data a(88);
  // The words at 16, 20 and 24 are signed and ignore the seed; the negative ones would print as
  // huge numbers if read as unsigned.
  a.u32(0, seed + 0).u32(8, seed + 8).u32(12, seed + 12).i32(16, -16).i32(20, 20).i32(24, -24).u32(28, seed + 28);
  // Offsets 48 and 56 hold engine addresses, 0x7000 for the area descriptors block and 0x8000 for
  // the segment array, and offset 52 holds that array's count, 3. The tests that follow pointers
  // map their memory at these same addresses.
  a.u32(32, seed + 32).u32(44, seed + 44).u32(48, 0x7000).u32(52, 3).u32(56, 0x8000).u32(60, seed + 60);
  return a;
}
// Expected text up to the segment count. The lines come in print order, not offset order: 28, 12,
// 0, 8, 32, 44, then 52. It ends there because followed arrays print between this part and
// areaTail.
std::string areaHead(uint32_t seed) {
  return "Num Pages             : " + std::to_string(seed + 28) + "\n" +
         "Max Clock Pointer     : " + std::to_string(seed + 12) + "\n" +
         "Start Perms only      : " + std::to_string(seed) + "\n" +
         "Clock Pointer         : " + std::to_string(seed + 8) + "\n" +
         "Pages Per Full Seg    : " + std::to_string(seed + 32) + "\n" +
         "Pages In Var Seg      : " + std::to_string(seed + 44) + "\n" +
         "Area Segment Info\n"
         "\tNum Area Segments     : 3\n";
}
// The lines that close an area report whether or not arrays were followed, so a notice in the
// middle must not swallow them.
std::string areaTail(uint32_t seed) {
  return "Search Count          : -16\n"
         "Search Count Dirty    : 20\n"
         "Sv. Srch. Cnt Dirty   : -24\n"
         "Num Hate List Sets    : " + std::to_string(seed + 60) + "\n";
}

TEST(SqlbBpAreaInfo, TwelveLinesInTheirOrder) {
  // With this seed the sums lie above 2147483647 but still below 2^32, so a field printed as
  // signed would come out negative.
  const Data a = area(4000000000u);
  Out out;
  // A last argument of 0 leaves the pointers alone: head and tail meet with no array lines, no
  // descriptors address and no notice between them.
  qx5::fmt_SQLB_BP_AREA_INFO(out, view(a), 0);
  EXPECT_EQ(out.text(), areaHead(4000000000u) + areaTail(4000000000u));
}

TEST(SqlbBpAreaInfo, FollowedArraysComeFromEngineMemoryAndStopAtItsEnd) {
  const Data a = area(100);
  // Three words, matching the count of 3 in area(), so this array is followed to its end without a
  // notice.
  Data segs(12);
  segs.u32(0, 0xA0).u32(4, 0xA1).u32(8, 0xA2);
  Data cb(8);
  // The descriptors block gives a count of 4 and the address 0x9000 of its array; the printer has
  // to go through this block to reach bpdArray.
  cb.u32(0, 4).u32(4, 0x9000);
  Data bpds(8);  // two of the four entries
  bpds.u32(0, 0xB0).u32(4, 0xB1);
  qx5::engine::EngineMemory mem;
  mem.map(0x8000, view(segs));
  mem.map(0x7000, view(cb));
  mem.map(0x9000, view(bpds));
  Out out;
  // Two levels are followed here: the record leads to 0x8000 and 0x7000, and the block at 0x7000
  // leads on to 0x9000. The last array runs out after two entries, which gives the notice and then
  // the normal tail.
  qx5::printBpAreaInfo(out, view(a), &mem);
  EXPECT_EQ(out.text(), areaHead(100) +
                            "\tareaSegmentArray[0]   : 0x000000a0\n"
                            "\tareaSegmentArray[1]   : 0x000000a1\n"
                            "\tareaSegmentArray[2]   : 0x000000a2\n"
                            "Area Descriptors CB   : 0x00007000\n"
                            "\tNum BPDs In Var Array : 4\n"
                            "\tbpdArray[0]           : 0x000000b0\n"
                            "\tbpdArray[1]           : 0x000000b1\n"
                            "*** bpdArray: engine memory does not hold it; the rest is not followed ***\n" +
                            areaTail(100));
  // Without an image, the follow switch prints the dump's own words and
  // stops at each array.
  Out bare;
  qx5::fmt_SQLB_BP_AREA_INFO(bare, view(a), 1);
  // The address 0x00007000 still prints because it is in the record itself; only what lies behind
  // it is replaced by a notice. The failed segment array does not keep the descriptors block from
  // being tried.
  EXPECT_EQ(bare.text(), areaHead(100) +
                             "*** areaSegmentArray: engine memory does not hold it; the rest is not followed ***\n"
                             "Area Descriptors CB   : 0x00007000\n"
                             "*** Area Descriptors CB: engine memory does not hold it; the rest is not followed ***\n" +
                             areaTail(100));
}

TEST(SqlbBpAreaInfo, HugeSegmentCountIsCapped) {
  Data a = area(0);
  // The largest 32-bit count stands for a damaged record. The descriptors address is set to 0,
  // since this image maps nothing at 0x7000 and the test looks only at the segment array.
  a.u32(52, 0xFFFFFFFF).u32(48, 0);
  // Exactly 32768 words of 4 bytes are mapped, so the entry cap ends the loop with its own notice.
  std::vector<uint8_t> words(4 * 32768, 0);
  qx5::engine::EngineMemory mem;
  mem.map(0x8000, view(words));
  Out out;
  qx5::printBpAreaInfo(out, view(a), &mem);
  const std::string& t = out.text();
  // The cap is checked from both sides: index 32767 is the last one printed, and index 32768 must
  // not appear.
  EXPECT_NE(t.find("\tareaSegmentArray[32767]   : 0x00000000\n"), std::string::npos);
  EXPECT_EQ(t.find("areaSegmentArray[32768]"), std::string::npos);
  EXPECT_NE(t.find("*** areaSegmentArray: more than 32768 entries; the rest is not followed ***\n"), std::string::npos);
}

// Builds a 208-byte buffer pool record with two embedded areas, the page area at 12 and the block
// area at 100. The argument becomes the block area's page count, which decides whether that area
// is reported.
Data bufferPool(uint32_t blockPages) {
  Data b(208);
  b.i32(0, 3).i32(4, 8192).u32(8, 4000000000u).i32(204, -1);
  const Data page = area(1000);
  const Data block = area(2000);
  // Copies both 88-byte areas in one pass. The first fills 12 to 99 and the second 100 to 187, so
  // they touch but do not overlap, and the word at 204 stays as set above.
  for (size_t i = 0; i < 88; ++i) b.u8(12 + i, page.vec()[i]).u8(100 + i, block.vec()[i]);
  // Offset 128 is 100 + 28, the Num Pages word of the block area. This must come after the copy,
  // which would otherwise overwrite it with 2028.
  b.u32(128, blockPages);
  return b;
}

TEST(SqlbBufferPool, BlockAreaOnlyWhenItHasPages) {
  const std::string head =
      "\n\nBUFFERPOOL # 3\n\n"
      "Page Size                  : 8192\n"
      "Block Size                 : 4000000000\n"
      "Copy to Estore             : -1\n"
      "Page Area Info:             \n"
      "----------------------------\n\n";
  const std::string pageArea = areaHead(1000) + areaTail(1000);
  {
    Out out;
    // With zero block pages the heading and the whole block area are left out, although its other
    // fields are filled in.
    qx5::fmt_SQLB_BufferPool(out, view(bufferPool(0)));
    EXPECT_EQ(out.text(), head + pageArea + "\n");
  }
  {
    Out out;
    // 2028 is the seed 2000 plus offset 28, the value areaHead(2000) expects on its Num Pages
    // line; another non-zero count would need different expected text.
    qx5::fmt_SQLB_BufferPool(out, view(bufferPool(2028)));
    EXPECT_EQ(out.text(), head + pageArea +
                              "\nBlock Area Info:            \n"
                              "----------------------------\n\n" +
                              areaHead(2000) + areaTail(2000) + "\n");
  }
}

// Builds a 504-byte cleaner record. The arguments are the words that steer the report: the count
// of all pages at 460, the count for the gap at 464, and the alternate cleaning byte at 448, which
// also decides whether the LSN line appears.
Data cleaner(uint32_t all, uint32_t gap, uint8_t alternate) {
  Data c(504);
  // Offset 292 is cleared as a word and then set as a single byte, so the Terminating flag is true
  // through its first byte alone.
  c.u32(0, 7).u32(12, 0xC0FFEE).u32(48, 11).u32(52, 64).u32(156, 0xA5).u32(292, 0).u8(292, 1).u32(296, 3);
  // The eight LSN bytes are written in the order they are printed, giving 00000102A3B4C5D6.
  c.u32(320, 30).u32(324, 31).bytes(392, {0x00, 0x00, 0x01, 0x02, 0xA3, 0xB4, 0xC5, 0xD6});
  // The time is above 2^63 - 1, so it prints correctly only as an unsigned 64-bit number.
  c.u64(440, 18000000000000000000ull).u8(448, alternate).u32(456, 45).u32(460, all).u32(464, gap).u32(468, 9);
  // These values are the offset minus 400, which makes the pairs traceable: the seen line takes
  // 480 and 488, and the gathered line takes 476 and 484, so neither pair is adjacent in the
  // record.
  c.u32(472, 72).u32(476, 76).u32(480, 80).u32(484, 84).u32(488, 88).u32(492, 92);
  return c;
}
// Expected report for a record from cleaner(). The gap line is fixed at 0, so this text fits only
// records built with a gap of 0.
std::string cleanerText(const std::string& other, const char* alternate, bool withLsn) {
  return std::string("\tCleaner Index           : 7\n"
                     "\tCleaner State           : 00c0ffee\n"
                     "\tLIO flags               : 000000a5\n"
                     "\tNum AIO Outstanding     : 11\n"
                     "\tmaxAIO                  : 64\n"
                     "\tCurrent cleaner time    : 18000000000000000000\n"
                     "\tPages written for hate  : 45\n") +
         "\tPages written for gap   : " + std::to_string(0) + "\n" + "\tPages written for other : " + other + "\n" +
         "\talternatePageCleaning   : " + alternate + "\n" +
         "\tCurrent Task            : 3\n"
         "\tCurrent cycle number    : 9\n\n"
         "\tBPDs seen for Dirty Thresh & Steal           : 80 88\n"
         "\tBPDs gathered for Dirty Thresh & Steal       : 76 84\n"
         "\tBPDs gathered last for Dirty Thresh + Steal  : 72\n"
         "\tWrites skipped (unable to obtain page latch) : 92\n"
         "\tPages to gather & pages gathered             : 30 31\n\n"
         "\tTerminating             : true\n" +
         (withLsn ? "\tcurLSN                  : 00000102A3B4C5D6\n" : "") + "\n";
}

TEST(SqlbClnrCb, OtherPagesAndCurrentLsnByCase) {
  const struct {
    uint32_t all, gap;
    uint8_t alternate;
    const char* other;
  } cases[] = {
      {100, 0, 0, "100"},          // all written, none for the gap
      {0, 0, 1, "0"},              // equal counts
      {5, 0, 2, "5"},              // any non-zero byte is true
      {0xFFFFFFFF, 0, 0, "4294967295"},  // unsigned comparison
  };
  // The alternate byte drives two things at once: the true or false text, and whether the curLSN
  // line is present at all.
  for (const auto& c : cases) {
    Out out;
    qx5::fmt_SQLB_CLNR_CB(out, view(cleaner(c.all, c.gap, c.alternate)));
    EXPECT_EQ(out.text(), cleanerText(c.other, c.alternate ? "true" : "false", c.alternate != 0)) << c.all;
  }
  // More for the gap than in all: 0, not a wrapped difference.
  Data c = cleaner(3, 10, 0);
  Out out;
  qx5::fmt_SQLB_CLNR_CB(out, view(c));
  // In unsigned 32-bit arithmetic 3 - 10 would give 4294967289, so the report has to compare the
  // two counts before it subtracts. Only these two lines are searched for, because cleanerText
  // assumes a gap of 0.
  EXPECT_NE(out.text().find("\tPages written for gap   : 10\n\tPages written for other : 0\n"), std::string::npos);
}

// Builds an 88-byte cleaner group with two cleaners at 0x52000000. The pause block is embedded at
// offset 16, hence the sums 16 + 40 and 16 + 44 for its two counts.
Data group() {
  Data g(88);
  g.u32(0, 0x51000000).u32(4, 0x52000000).u32(8, 2).u32(16 + 40, 6).u32(16 + 44, 2).u32(68, 0x53000000);
  g.i32(72, -4).u32(76, 0xDEAD).u8(80, 1).i32(84, 1);
  return g;
}
// Expected text from the group's own address through the pause block. The address is a parameter
// because it comes from where the record was viewed, not from its bytes. The blank after the group
// ID -4 is part of the expected line.
std::string groupHead(uint32_t addr) {
  char b[64];
  std::snprintf(b, sizeof b, "This cleaner group    : 0x%08x\n", addr);
  return std::string(b) +
         "First bp in group     : 0x51000000\n"
         "Number of cleaners    : 2\n"
         "Group Launched        : true\n"
         "Last init cleanerID   : 1\n"
         "Cleaner group ID      : -4 \n"
         "Resource Set Handle   : 0x0000dead\n"
         "clnrCB Array          : 0x52000000\n"
         "\n\tCleaner PauseCB\n\t---------------\n"
         "\tPause count             : 6\n"
         "\tCleaner count           : 2\n\n";
}

TEST(SqlbClnrGroupInfo, LinesWithOwnAddressAndPauseBlock) {
  const Data g = group();
  Out out;
  // The address given to the view, 0x1230, must appear as the group's own address; with the last
  // argument 0 the cleaners are not listed.
  qx5::fmt_SQLB_CLNR_GROUP_INFO(out, view(g, 0x1230), 0);
  EXPECT_EQ(out.text(), groupHead(0x1230) + "Next cleaner group    : 0x53000000\n\n");
  Out pause;
  // The pause block printer is also called directly, on the view moved to offset 16, and then
  // reads its counts at 40 and 44 of that part.
  qx5::printCleanerPauseCB(pause, view(g).from(16));
  EXPECT_EQ(pause.text(), "\tPause count             : 6\n\tCleaner count           : 2\n\n");
}

TEST(SqlbClnrGroupInfo, WalkPrintsEachCleanerFromEngineMemory) {
  const Data g = group();
  Data cbs = cleaner(100, 0, 0);
  // The second cleaner follows directly at offset 504, so the walk must step by the full record
  // size to find it. The two differ in their counts and in the alternate flag, so printing the
  // first one twice would fail.
  cbs.append(cleaner(0, 0, 1));
  qx5::engine::EngineMemory mem;
  mem.map(0x52000000, view(cbs));
  Out out;
  // This view is given no address, so the group's own address prints as zero.
  qx5::printCleanerGroup(out, view(g), &mem);
  EXPECT_EQ(out.text(), groupHead(0) + "\n\tPage cleaner CB's\n\t-----------------\n" + cleanerText("100", "false", false) +
                            "\n" + cleanerText("0", "true", true) + "Next cleaner group    : 0x53000000\n\n");
  // Memory holding only the first: the walk stops with the notice.
  qx5::engine::EngineMemory half;
  const Data first = cleaner(100, 0, 0);
  half.map(0x52000000, view(first));
  Out cut;
  // The group still claims two cleaners but only 504 bytes are mapped. The first prints whole, the
  // second is replaced by the notice, and the next group line still follows.
  qx5::printCleanerGroup(cut, view(g), &half);
  EXPECT_EQ(cut.text(), groupHead(0) + "\n\tPage cleaner CB's\n\t-----------------\n" + cleanerText("100", "false", false) +
                            "*** clnrCB Array: engine memory does not hold it; the rest is not followed ***\n"
                            "Next cleaner group    : 0x53000000\n\n");
}

TEST(SqlbVirtualBufferPool, WindowsAndPhysicalPages) {
  Data v(48);
  // Ten consecutive words hold 0x1000 plus their index. Even indexes print as hexadecimal
  // addresses and odd ones as decimal numbers, so index 1 appears as 4097, which is 0x1001.
  for (uint32_t k = 0; k < 10; ++k) v.u32(4 * k, 0x1000 + k);
  v.u32(44, 4000000000u);
  Out out;
  qx5::fmt_SQLB_VIRTUALBUFFERPOOL(out, view(v, 0x77));
  EXPECT_EQ(out.text(),
            "Virtual BPCB          : 0x00000077\n"
            "AWE Clock Pointer     : 4000000000\n"
            "Physical Pages        :\n"
            "\ttable              : 0x00001000; numEntries : 4097\n"
            "\tphysical FrameNums : 0x00001002; numFrames  : 4099\n"
            "Windows               :\n"
            "\ttable              : 0x00001004; numEntries : 4101\n"
            "\tsegment table      : 0x00001006; numSegments: 4103\n"
            "\tmappedDescriptors  : 0x00001008\n"
            "\tpage size          : 4105\n");
}

TEST(SqlbBpDefs, RuntimeAndOnDiskDefinitions) {
  Out out;
  // The report prints the three words in reverse order of their offsets: the word at 8 comes first
  // and the one at 0 last.
  qx5::fmt_SQLB_RuntimeBPDefs(out, view(Data(12).i32(0, 5).i32(4, -2).i32(8, 1)));
  EXPECT_EQ(out.text(),
            "First Active Pool ID      : 1\n"
            "Max Bufferpool ID         : -2\n"
            "Num Bufferpools           : 5\n");
  Out disk;
  // The first word, 99, must not show up anywhere: the comparison is with the whole text, which
  // has only the word at 4.
  qx5::fmt_SQLB_OnDiskBPDefs(disk, view(Data(8).i32(0, 99).i32(4, 12)));
  EXPECT_EQ(disk.text(), "Max Bufferpool ID on Disk : 12\n");
}

TEST(SqlbPtbl, PageSizeLoopAndLatch) {
  Data p(76);
  p.i32(0, 6).i32(4, 9).i32(8, 0x10).u32(12, 0xFACE).i32(28, -1).i32(72, 2);
  // Two parallel arrays of four, counts from 32 and default pool IDs from 48. Entry i belongs to
  // page size 4k shifted left by i, so i = 2 is the 16k line with 12 and -2. The cast comes before
  // the minus sign so that the negation is done on a signed number.
  for (uint32_t i = 0; i < 4; ++i) p.i32(32 + 4 * i, static_cast<int32_t>(10 + i)).i32(48 + 4 * i, -static_cast<int32_t>(i));
  Out out;
  // The latch word at offset 12 prints last, after the loop and the suspend action, and the flags
  // word 0x10 prints in decimal as 16.
  qx5::fmt_SQLB_PTBL(out, view(p));
  EXPECT_EQ(out.text(),
            "POOL TABLE INFO\n---------------\n\n"
            "Num Defined Pools    : 6\n"
            "Max Pool ID          : 9\n"
            "PTBL Flags           : 16\n"
            "Disable Pool Count   : -1\n"
            "Num 4k System Temp Pools[0]: 10\nDefault 4k Sys Temp Pool[0]: 0\n"
            "Num 8k System Temp Pools[1]: 11\nDefault 8k Sys Temp Pool[1]: -1\n"
            "Num 16k System Temp Pools[2]: 12\nDefault 16k Sys Temp Pool[2]: -2\n"
            "Num 32k System Temp Pools[3]: 13\nDefault 32k Sys Temp Pool[3]: -3\n"
            "Suspend Action       : 2\n"
            "Pool Table Latch     : latch(0000FACE)\n"
            "\n\n");
}

// A parameter table of the test's own: even indexes integers, odd ones
// real, index 3 without a name, index 5 missing.
const qx5::engine::parmNameEntry* testParams(int32_t i) {
  // Both arrays are static because the caller gets a pointer to an entry, and that entry points on
  // to its name; both must outlive the call.
  static char names[67][16];
  static qx5::engine::parmNameEntry entries[67];
  // A null result for index 5 imitates a missing entry, which differs from index 3, where the
  // entry exists but its name is null.
  if (i < 0 || i >= 67 || i == 5) return nullptr;
  std::snprintf(names[i], sizeof names[i], "P%02d", i);
  // Type 1 makes the report print the first word of a record entry as an integer, type 2 the
  // second word as a float.
  entries[i] = {i == 3 ? nullptr : names[i], i % 2 == 0 ? 1 : 2};
  return &entries[i];
}

// Builds 67 entries of 16 bytes, 1072 in all. Entry i holds -i in its first word and i + 0.5 as a
// float in its second, so the printed number shows which word was read.
Data cfgRecord() {
  Data c(1072);
  for (uint32_t i = 0; i < 67; ++i) {
    c.i32(16 * i, -static_cast<int32_t>(i));
    const float f = 0.5f + static_cast<float>(i);
    uint32_t w;
    // Copies the float's bit pattern into an integer of the same size; a plain conversion would
    // store 1 for 1.5.
    std::memcpy(&w, &f, 4);
    c.u32(16 * i + 4, w);
  }
  return c;
}

TEST(SqlbCfgMemRecord, EngineNamesGiveSixtySevenIntegerLines) {
  Out out;
  qx5::fmt_SQLB_CFG_MEM_RECORD(out, view(cfgRecord()));
  std::string expected = "CONFIG RECORD\n-------------\n\n";
  // With the engine's own table, the 67 lines come out as integers named by index, so the floats
  // in the second words must not appear.
  for (int i = 0; i < 67; ++i) expected += "cfgparm" + std::to_string(i) + ": " + std::to_string(-i) + "\n";
  EXPECT_EQ(out.text(), expected + "\n\n");
}

TEST(SqlbCfgMemRecord, RealTypesPrintTheSecondWordAsFloatAndMissingNamesAMarker) {
  Out out;
  qx5::printCfgMemRecord(out, view(cfgRecord()), testParams);
  const std::string& t = out.text();
  // The marker replaces only the name. Index 3 keeps its real type and prints 3.500000, while
  // index 5 has no entry to give a type and falls back to the integer -5.
  EXPECT_NE(t.find("\nP00: 0\nP01: 1.500000\nP02: -2\n<Invalid Value>: 3.500000\nP04: -4\n<Invalid Value>: -5\nP06: -6\n"),
            std::string::npos);
  EXPECT_NE(t.find("\nP66: -66\n\n\n"), std::string::npos);
}

// Builds a prefetcher control block of the given size: 140 fixed bytes, then entries of 28 bytes.
// The stated number of prefetchers is independent of the size, so a test can claim more entries
// than the record holds.
Data pfCb(uint32_t prefetchers, size_t size) {
  Data p(size);
  p.u32(0, 0x5111).u32(4, 0x5222).u32(8, 0x5333).u32(20, 3).u32(24, prefetchers).u8(28, 1).u32(32, 16).u32(36, 32);
  p.u32(48, 40).u32(56, 0x5444).u32(60, 2).u32(68, 0x60000000).u32(72, 0x60001000);
  for (uint32_t i = 0; i < 10; ++i) p.i32(76 + 4 * i, static_cast<int32_t>(i) - 5);
  p.u32(116, 1160).u32(120, 1200).u32(124, 1240).u32(128, 4).u32(132, 2).u8(136, 1).u8(137, 0);
  // An entry is written only if it fits whole. At 196 bytes both fit, since 140 + 2 * 28 = 196; at
  // 195 the second is skipped.
  for (uint32_t k = 0; k < 2 && 140 + 28 * (k + 1) <= size; ++k) {
    const size_t e = 140 + 28 * k;
    p.u32(e, 0xABC0 + k).i32(e + 4, -static_cast<int32_t>(k)).u32(e + 8, 0x7000 + k).u32(e + 12, 0x7100 + k);
    p.u8(e + 24, static_cast<uint8_t>(k));
  }
  return p;
}
// Expected text for the fixed part. Three printed addresses derive from the record's own: the
// latch at base, the wait area at base + 4 and the free list latch at base + 56.
std::string pfCbHead(uint32_t base, uint32_t prefetchers) {
  char b[512];
  std::snprintf(b, sizeof b,
                "************************************\n"
                "Prefetcher Control Block Information\n"
                "************************************\n\n"
                "flushCBLatch Address  : 0x%08x\n\n"
                "flushCBLatch          : spinlock(00005111)\n"
                "flushWpArea Address   : 0x%08x\n\n"
                "flushWpArea           : waitpost(00005222 00005333)\n"
                "Num Prefetcher Queues : 3\n"
                "Num Prefetchers       : %u\n",
                base, base + 4, prefetchers);
  std::string t = b;
  t +=
      "Use OSS ListIO        : true\n"
      "Size Of Range List    : 16\n"
      "Size Of Page List     : 32\n"
      "\n\nPREFETCHER FREE LIST DUMP\n-------------------------\n\n"
      "Num Freelist Entries   : 40\n"
      "Freelist waitcount     : 2\n";
  // The buffer can be reused here because its first text was already copied into the string.
  std::snprintf(b, sizeof b, "Freelist latch Address : 0x%08x\n", base + 56);
  t += b;
  t +=
      "Freelist latch         : spinlock(00005444)\n"
      "requestArray           : 0x60000000\n"
      "list                   : 0x60001000\n";
  for (int i = 0; i < 10; ++i) t += "reqPriorities[ " + std::to_string(i) + " ] : " + std::to_string(i - 5) + "\n";
  t +=
      "stats\n"
      "  totalHiPriRequests  : 1160\n"
      "  totalMedPriRequests : 1200\n"
      "  totalLoPriRequests  : 1240\n"
      "initInfo\n"
      "  numPfchInit         : 4\n"
      "  numLioPortsInit     : 2\n"
      "  flushWpAreaInit     : true\n"
      "  freeListSemInit     : false\n";
  return t;
}
const std::string kPf0 =
    "pf[ 0 ] :\n  *q_id        : 0000abc0\n  started      : 0\n  wp_area      : waitpost(00007000 00007100)\n"
    "  wpInit       : false\n\n";
const std::string kPf1 =
    "pf[ 1 ] :\n  *q_id        : 0000abc1\n  started      : -1\n  wp_area      : waitpost(00007001 00007101)\n"
    "  wpInit       : true\n\n";

TEST(SqlbPfCb, OneBlockPerPrefetcherInsideTheRecord) {
  const struct {
    uint32_t count;
    size_t size;
    std::string tail;
  } cases[] = {
      {0, 140, ""},
      {2, 196, kPf0 + kPf1},
      {2, 195, kPf0 + outsideNotice("prefetcher entries")},      // the second is one byte short
      {0xFFFFFFFF, 196, kPf0 + kPf1 + outsideNotice("prefetcher entries")},
  };
  // The stated count always prints as it is in the head, even 4294967295; only the entry loop is
  // bounded by the bytes of the record.
  for (const auto& c : cases) {
    Out out;
    qx5::fmt_SQLB_pfCB(out, view(pfCb(c.count, c.size), 0x300));
    EXPECT_EQ(out.text(), pfCbHead(0x300, c.count) + c.tail) << c.count << " " << c.size;
  }
}

TEST(SqlbPfQueue, CountsAndLatch) {
  Data q(56);
  q.u16(0, 65535).u16(2, 3).u32(8, 0x9A9A).u32(20, 20).u32(36, 36).u32(52, 4000000000u);
  Out out;
  // The latch address is the record's address plus the latch's offset: 0x40 + 8 = 0x48.
  qx5::fmt_SQLB_pfQUEUE(out, view(q, 0x40));
  EXPECT_EQ(out.text(),
            "\n\nPREFETCHER QUEUE DUMP\n---------------------\n\n"
            "Reader WaitCount             : 65535\n"
            "Num Servers                  : 3\n\n"
            "Prefetch Queue Latch Address : 0x00000048\n\n"
            "Prefetch Queue Latch         : spinlock(00009A9A)\n"
            "Num High Priority Queue Entries : 20\n"
            "Num Med Priority Queue Entries  : 36\n"
            "Num Low Priority Queue Entries  : 4000000000\n"
            "\nQueue Contents Follow  :\n\n");
}

TEST(SqlbBpReports, RoutesStateTheirSizes) {
  const struct {
    const char* title;
    // The smallest record the route accepts. For SQLB_pfCB this is the 140-byte fixed part, since
    // its entries are bounded by the formatter itself.
    uint32_t need;
  } routes[] = {
      {"SQLB_BP_AREA_INFO", 88}, {"SQLB_CLNR_CB", 504},      {"SQLB_CLNR_GROUP_INFO", 88},
      {"SQLB_VIRTUALBUFFERPOOL", 48}, {"SQLB_RuntimeBPDefs", 12}, {"SQLB_OnDiskBPDefs", 8},
      {"SQLB_PTBL", 76},         {"SQLB_CFG_MEM_RECORD", 1072}, {"SQLB_pfCB", 140},
      {"SQLB_pfQUEUE", 56},      {"SQLB_BufferPool", 208},
  };
  for (const auto& r : routes) {
    // The expected formatter name is the title with fmt_ in front, so a new row works only if its
    // function follows that pattern.
    qx5test::expectRoutesTo(r.title, (std::string("fmt_") + r.title).c_str());
    qx5test::expectRefusesShortRecord(r.title, r.need);
  }
}

}  // namespace

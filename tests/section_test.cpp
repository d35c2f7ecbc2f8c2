// Dumped SQL sections: collection from the FFDC walk, the rebuild of the
// runtime section over the global section, unrelocation, the dynamic
// buffers, the SMP walk, and what the section printer is handed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "console_capture.h"
#include "dump_builder.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/ffdc_reader.h"
#include "engn/sqt/out.h"
#include "engn/sqt/section.h"
#include "expected_text.h"
#include "platform/section_engine.h"

using qx5::Bytes;
using qx5::Out;
using qx5test::Data;
using qx5test::DumpBuilder;

namespace {

// The 80-character rule closes each part of a section and also the whole file. Where two of these
// follow each other in an expected text, the second is usually the file's own.
const std::string kSep = std::string(80, '=') + "\n";
// The empty row that follows 16 bytes of offset rows.
const std::string kEmptyRow10 = "0010:  " + std::string(48, ' ') + " >" + std::string(16, ' ') + "<\n";

// ---- What the section printer was handed --------------------------------

struct BlockSeen {
  std::string name;
  uint32_t address;
  uint32_t size;
  std::vector<uint8_t> bytes;
};
// Everything the printer received is copied into owned storage, because the tests compare it after
// the run has returned. Null pointers are recorded apart from counts, so a null block table can be
// told from an empty one, and the stated size is kept beside the bytes actually handed over.
struct PasCall {
  std::vector<uint8_t> section;
  uint32_t size;
  std::string stmt;
  uint32_t stmtLen;
  uint32_t blockCount;
  bool blocksNull;
  bool primaryNull;
  std::vector<BlockSeen> blocks;
  int primary[4];  // index into blocks, -1 for none
  bool hasHeader;
  std::vector<uint8_t> header;
};
// The observer is a plain function without state of its own, so its calls are gathered here in the
// order they happen. In a complete dump, entry 0 is the global section and entry 1 the rebuilt
// runtime section. A test that runs several dumps and counts calls must clear it in between.
std::vector<PasCall> gCalls;

std::vector<uint8_t> copyOf(const Bytes& b) { return std::vector<uint8_t>(b.data(), b.data() + b.size()); }

void recordCall(const qx5::engine::SqlngPasArgs& a) {
  PasCall c{};
  c.section = copyOf(a.section);
  c.size = a.size;
  c.stmt = std::string(a.stmtText);
  c.stmtLen = a.stmtLen;
  c.blockCount = a.blockCount;
  c.blocksNull = a.blocks == nullptr;
  c.primaryNull = a.primary == nullptr;
  // The block table is null when the global section is printed, so the pointer is tested on each
  // turn before it is indexed.
  for (uint32_t k = 0; a.blocks && k < a.blockCount; ++k) {
    const auto& b = a.blocks[k];
    c.blocks.push_back({b.name ? b.name : "", b.address, b.size, copyOf(b.data)});
  }
  // A primary slot points into the block table. Subtracting the table's start turns it into an
  // index that stays meaningful after the run; an empty slot, or no primary structure at all,
  // becomes -1.
  for (int k = 0; k < 4; ++k) {
    c.primary[k] = -1;
    if (a.primary && a.primary->block[k]) c.primary[k] = static_cast<int>(a.primary->block[k] - a.blocks);
  }
  // The header view is copied only when its flag is set. Without the flag the vector stays empty
  // and the view is not touched.
  c.hasHeader = a.primary && a.primary->hasDynSectionHeader;
  if (c.hasHeader) c.header = copyOf(a.primary->dynSectionHeader);
  gCalls.push_back(std::move(c));
}

// The word is put together byte by byte, so the offset needs no alignment and the host's byte
// order plays no part. The index is not checked: callers must make sure that off + 4 lies within
// the vector, which is why the tests assert sizes first.
uint32_t le32(const std::vector<uint8_t>& v, size_t off) {
  return static_cast<uint32_t>(v[off]) | static_cast<uint32_t>(v[off + 1]) << 8 |
         static_cast<uint32_t>(v[off + 2]) << 16 | static_cast<uint32_t>(v[off + 3]) << 24;
}

// ---- Running a dump --------------------------------------------------------

using Outcome = qx5test::Captured;

class SectionTest : public ::testing::Test {
 protected:
  // The calls are cleared before the observer is installed, so each test starts counting at zero.
  // The observer that was there before is kept and put back in TearDown, which leaves other tests
  // in the same program unaffected.
  void SetUp() override {
    gCalls.clear();
    previous_ = qx5::engine::setSqlngPasObserver(recordCall);
  }
  void TearDown() override { qx5::engine::setSqlngPasObserver(previous_); }

  Outcome run(const DumpBuilder& d) {
    // The image is held in a member so that its bytes outlive the run. Unrelocation rewrites
    // pointers inside sections, so a second copy is taken first; comparing the two shows whether
    // that rewriting happened in the dump instead of in a working copy.
    image_ = d.bytes();
    const std::vector<uint8_t> before = image_;
    const Outcome r = qx5test::captureRun([&](Out& out) {
      return qx5::formatFFDCImage(Bytes(image_.data(), static_cast<uint32_t>(image_.size())), out, 0, false);
    });
    // The dump image itself is never written.
    EXPECT_EQ(image_, before);
    return r;
  }

  qx5::engine::SqlngPasObserver previous_ = nullptr;
  std::vector<uint8_t> image_;
};

// One 32-bit word is the whole content of the size, address and flag records, so this builds the
// data for all of them.
Data value(uint32_t v) { return Data(4).u32(0, v); }

// ---- A complete section ------------------------------------------------------

constexpr uint32_t kGlobalAddr = 0x30000000;
// The base addresses lie 0x01000000 or more apart, far more than any block's size, so a small
// offset added to one of them can belong to one block only.
constexpr uint32_t kRuntimeAddr = 0x31000000;
constexpr uint32_t kDynAddr = 0x32000000;
constexpr uint32_t kSharedAddr = 0x33000000;
constexpr uint32_t kHeaderAddr = 0x70000000;
// The global section is 0x100 bytes longer than the runtime section. After the runtime section is
// laid over it, bytes 0x400 to 0x4FF still come from the global one, and the relocation tables are
// placed there.
constexpr uint32_t kGlobalSize = 0x500;
constexpr uint32_t kRuntimeSize = 0x400;

// The section's table offsets, stored in both sections' headers.
void putTableOffsets(Data& s, uint32_t rt, uint32_t gl, uint32_t dy, uint32_t sh) {
  // The order is runtime, global, dynamic, shared. An offset of 0 stands for no table. Both
  // headers need these values, because the overlay replaces the global header with the runtime one
  // and the rebuilt section is then read through it.
  s.u32(188, rt).u32(192, gl).u32(196, dy).u32(200, sh);
}

// A small but complete section whose parts point at each other. Tests change a member first and
// call records() or dump() afterwards; the size records are computed at that moment, so a replaced
// buffer gets a matching size without further work.
struct Section {
  Data global{kGlobalSize};
  Data runtime{kRuntimeSize};
  Data dyn{16};
  Data shared{0x200};
  Data header{280, 0x48};
  uint32_t unrelocationNeeded = 1;

  Section() {
    // The word at 36 is the section ID. It must be equal in both sections, or the runtime section
    // is not rebuilt over the global one.
    global.u32(36, 7);
    putTableOffsets(global, 0x410, 0x420, 0x430, 0x440);
    // Relocation tables beyond the runtime part of the global section.
    global.u32(0x410, 1).u32(0x414, 0x80);
    // Each table is a count followed by that many offsets of pointer fields. This one names 0x84,
    // which the runtime section will cover, and 0x404, which it will not, so both sources of a
    // field are exercised.
    global.u32(0x420, 2).u32(0x424, 0x84).u32(0x428, 0x404);
    global.u32(0x430, 2).u32(0x434, 0x88).u32(0x438, 0x8C);
    global.u32(0x440, 1).u32(0x444, 0x90);
    global.u32(0x404, kGlobalAddr + 0x30);  // a global pointer outside the overlay

    runtime.u32(36, 7);
    putTableOffsets(runtime, 0x410, 0x420, 0x430, 0x440);
    // These header words start the walks: 68 leads to the first TAOB at 0x100, 100 to the first
    // NREC node at 0x320, and 124 gives the address under which the dynamic section header block
    // is listed. The 1 at 244 goes with the SMP walk being made.
    runtime.u32(68, 0x100).u32(100, 0x320).u32(124, kHeaderAddr).i32(244, 1);
    // Each pointer is a block's base plus a small distance, and unrelocation must leave just the
    // distance: 0x31000020 - 0x31000000 = 0x20.
    runtime.u32(0x80, kRuntimeAddr + 0x20);
    runtime.u32(0x84, kGlobalAddr + 0x10);
    runtime.u32(0x88, kDynAddr + 8);
    runtime.u32(0x8C, kDynAddr - 1);  // below the block: stays
    runtime.u32(0x90, kSharedAddr + 4);
    // TAOB chain: a TQ operator, a scan with a sort, one with neither.
    runtime.u8(0x100 + 12, 0xFF).u32(0x100 + 136, 0x1B0).u32(0x100 + 152, 0x10);
    // Within a TAOB, 136 holds the offset of the next one, while 152 and 160 hold offsets into the
    // shared buffer for the scan and the sort. This one sets both, so it prints two groups under
    // one heading.
    runtime.u32(0x1B0 + 136, 0x260).u32(0x1B0 + 152, 0x40).u32(0x1B0 + 160, 0x80);
    // A next offset of 0 ends the chain. This TAOB has no shared area, and the expected text
    // accordingly has no entry for 260.
    runtime.u32(0x260 + 136, 0);
    // NREC list: one record with a wait area, one whose eye-catcher is wrong.
    runtime.u32(0x320, 0x328).u32(0x324, 0x340);
    // A node is two words, the next node and its record. The first node at 0x320 leads to this one
    // and to the record at 0x340; this one ends the list and names the record at 0x380.
    runtime.u32(0x328, 0).u32(0x32C, 0x380);
    runtime.text(0x340, "NREC").u32(0x340 + 40, 0x1C0);
    // The record has a usable wait area offset, so only its wrong eye-catcher keeps it out of the
    // output.
    runtime.text(0x380, "XXXX").u32(0x380 + 40, 0x1C0);

    // The bytes run from A to P, which fills exactly one dump row and makes both the hex and the
    // text column easy to check.
    for (uint8_t k = 0; k < 16; ++k) dyn.u8(k, static_cast<uint8_t>('A' + k));

    // The high byte of each address-like value tells which area it came from: AA for the TQ, BB
    // for the scan, CC for the sort and DD for the wait area. A value printed under the wrong
    // heading therefore stands out.
    shared.u32(0x10 + 4, 0xAAAA0001).u32(0x10 + 8, 0xAAAA0002).i32(0x10 + 12, 3).i32(0x10 + 16, 4);
    // 0xFFFE is a signed 16-bit value here and must print as -2.
    shared.u16(0x10 + 20, 0xFFFE).u16(0x10 + 22, 5);
    // The scan area is stored in another order than it is printed: the latch words at 0 and 4 come
    // last in the text, and the handle at 8 comes first.
    shared.u32(0x40 + 0, 0xBB000001).u32(0x40 + 4, 0xBB000002).u32(0x40 + 8, 0xBB000003).u32(0x40 + 12, 0xBB000004);
    shared.i32(0x40 + 16, 1).i32(0x40 + 20, 2).i32(0x40 + 24, 3).i32(0x40 + 28, 4);
    shared.u16(0x40 + 32, 0x1A).u16(0x40 + 34, 6).u16(0x40 + 36, 7).u16(0x40 + 38, 8);
    shared.u32(0x80 + 0, 0xCC000001).u32(0x80 + 4, 0xCC000002).u32(0x80 + 8, 0xCC000003).u32(0x80 + 12, 0xCC000004);
    // The sort area continues at 272 after a gap and ends at 0x80 + 304 = 0x1B0, so it stays clear
    // of the wait area at 0x1C0.
    shared.u32(0x80 + 272, 0xF0).i32(0x80 + 276, 11).i32(0x80 + 280, 12).i32(0x80 + 284, 13);
    shared.i32(0x80 + 288, 14).i32(0x80 + 292, 15).i32(0x80 + 296, 16).i32(0x80 + 300, -1);
    shared.u32(0x1C0 + 0, 0xDD000001).u32(0x1C0 + 4, 0xDD000002).i32(0x1C0 + 8, 21).i32(0x1C0 + 12, 22);
    shared.i32(0x1C0 + 16, 23);
  }

  struct Rec {
    std::string title;
    std::vector<uint8_t> data;
  };
  // Every record of the section but its end, in the order the engine writes them.
  std::vector<Rec> records() const {
    // Some tests remove records by position, 4 for the dynamic buffer and 7 for the shared one.
    // Inserting a record near the front means adjusting those numbers too.
    return {
        {"Recursive dump_sect", value(0)},
        {"Unrelocation Needed", value(unrelocationNeeded)},
        {"dynamic ptr", value(kDynAddr)},
        {"dynamic size", value(static_cast<uint32_t>(dyn.size()))},
        {"dynamic buffer", dyn},
        {"shared dynamic ptr", value(kSharedAddr)},
        {"shared dynamic size", value(static_cast<uint32_t>(shared.size()))},
        {"shared dynamic buffer", shared},
        {"dynamic section header", header},
        {"TAOB tim_cb @1234", Data(8, 0x54)},
        {"Global Section Size", value(static_cast<uint32_t>(global.size()))},
        {"Global Section Address", value(kGlobalAddr)},
        {"Global Section", global},
        {"Runtime Section Size", value(static_cast<uint32_t>(runtime.size()))},
        {"Runtime Section Address", value(kRuntimeAddr)},
        {"Runtime Section", runtime},
        {"section stmt", Data().text(0, "SELECT 1")},
    };
  }
  // The end record is what sets off the printing, so it is appended here rather than left to each
  // test. Without it the collected parts are dropped and no section appears.
  static void add(DumpBuilder& d, const std::vector<Rec>& recs) {
    for (const Rec& r : recs) d.record(r.title, r.data);
    d.record("End of dumped section", {});
  }
  DumpBuilder dump() const {
    DumpBuilder d;
    add(d, records());
    return d;
  }
};

// Feeding the returned position into the next call proves the order of the pieces. The search
// restarts at the beginning of the previous piece, not behind it. The check is not fatal: once a
// piece is missing, the position is npos and a search from there fails as well, so the first
// message is the one to read.
size_t at(const std::string& text, const std::string& piece, size_t from = 0) {
  size_t p = text.find(piece, from);
  EXPECT_NE(p, std::string::npos) << "missing: " << piece;
  return p;
}

// The part of the output from "Section dump:" on.
std::string sectionPart(const std::string& out) {
  // An output without a section gives an empty string, which avoids calling substr with npos and
  // lets the comparison report the difference.
  size_t p = out.find("Section dump:\n");
  return p == std::string::npos ? std::string() : out.substr(p);
}

// ---- Tests ----------------------------------------------------------------

TEST_F(SectionTest, EndAlonePrintsEveryNotDumpedNotice) {
  // With nothing collected, each part is replaced by its notice and its own separator. The engine
  // printer is not called at all, and no SMP heading appears.
  Outcome r = run(DumpBuilder().record("End of dumped section", {}));
  EXPECT_FALSE(r.ended);
  EXPECT_EQ(r.out, "Section dump:\n"
                   "\nGlobal section not dumped!\n\n" + kSep +
                   "\nBad news. Dynamic buffer pointer is NULL.\n\n" + kSep +
                   "\nShared dynamic buffer pointer is NULL.\n\n" + kSep +
                   "\nCannot reconstitute runtime section.\n\n" + kSep +
                   kSep);  // the file's closing separator
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(SectionTest, ValueRecordsPrintTheirLinesWithoutBanner) {
  DumpBuilder d;
  d.record("Recursive dump_sect", value(12));
  d.record("Unrelocation Needed", value(1));
  d.record("dynamic ptr", value(0x1234ABCD));
  d.record("dynamic size", value(64));
  d.record("shared dynamic ptr", value(0xBEEF));
  // Sizes are printed as signed numbers, so 0xFFFFFFFF gives -1, while pointers are padded to
  // eight hex digits. The section size record below leaves no line of its own.
  d.record("shared dynamic size", value(0xFFFFFFFF));
  d.record("Global Section Size", value(8));
  // The record is 15 bytes long, with a zero after the first eight. The statement ends at that
  // zero, so "hidden" must not be printed.
  d.record("section stmt", Data().text(0, std::string_view("SELECT *\0hidden", 15)));
  Outcome r = run(d);
  // A section whose end never comes is dropped at the end of the file.
  EXPECT_EQ(r.out, "0x12\n0x1\n1234ABCD\n64\n0000BEEF\n-1\n\nStatement text:\n   SELECT *\n" + kSep);
}

TEST_F(SectionTest, PrefixTitlesCreateNamedBlocks) {
  struct Case {
    const char* title;
    const char* line;
    const char* name;
    uint32_t address;
  };
  // The address after the @ is decimal and reading stops at the first character that is not a
  // digit: 255x9 gives 255, while a blank or nothing gives 0. Values wrap at 32 bits, so
  // 4294967296 becomes 0 and 4294967297 becomes 1.
  const Case cases[] = {
      {"TAOB tim_cb @1234", "TAOB tim_cb @000004D2 - Formatted into section\n", "TAOB tim_cb", 1234},
      {"HSJNO tablePartitions @16", "HSJNO tablePartitions @00000010 - Formatted into section\n",
       "HSJNO tablePartitions", 16},
      {"HSJNO partitionLatches @1", "HSJNO partitionLatches @00000001 - Formatted into section\n",
       "HSJNO partitionLatches", 1},
      {"XSCANO navObj @255x9", "XSCANO navObj @000000FF - Formatted into section\n", "XSCANO navObj", 255},
      {"XSCANO navShrInf @4294967296", "XSCANO navShrInf @00000000 - Formatted into section\n",
       "XSCANO navShrInf", 0},
      {"XSCANO nestNav @4294967297", "XSCANO nestNav @00000001 - Formatted into section\n", "XSCANO nestNav", 1},
      {"HSJNO sharedHsjnoExp @ 12", "HSJNO sharedHsjnoExp @00000000 - Formatted into section\n",
       "HSJNO sharedHsjnoExp", 0},
      {"TAOB tim_cb @", "TAOB tim_cb @00000000 - Formatted into section\n", "TAOB tim_cb", 0},
  };
  Section s;
  DumpBuilder d;
  std::string lines;
  for (const Case& c : cases) {
    d.record(c.title, Data(3, 0x11));
    lines += c.line;
  }
  // The named blocks come before the section's own records, so they take table positions 0 to 7 in
  // the order of the cases. The loop below relies on that.
  Section::add(d, s.records());
  Outcome r = run(d);
  EXPECT_EQ(r.out.substr(0, lines.size()), lines);
  // Two calls are expected, but the blocks are looked for only in the second: the global section
  // is printed without a block table.
  ASSERT_EQ(gCalls.size(), 2u);
  const PasCall& rt = gCalls[1];
  for (size_t k = 0; k < std::size(cases); ++k) {
    ASSERT_LT(k, rt.blocks.size());
    EXPECT_EQ(rt.blocks[k].name, cases[k].name);
    EXPECT_EQ(rt.blocks[k].address, cases[k].address);
    EXPECT_EQ(rt.blocks[k].size, 3u);
    EXPECT_EQ(rt.blocks[k].bytes, std::vector<uint8_t>(3, 0x11));
  }
}

TEST_F(SectionTest, CompleteSectionPrintsItsPartsInOrder) {
  Section s;
  Outcome r = run(s.dump());
  ASSERT_FALSE(r.ended);
  const std::string& o = r.out;
  // The collected records' own lines, then the section.
  size_t p = at(o, "0x0\n0x1\n32000000\n16\n33000000\n512\nTAOB tim_cb @000004D2 - Formatted into section\n"
                   "\nStatement text:\n   SELECT 1\n"
                   "Section dump:\n\nGlobal Section (30000000)\n\n");
  p = at(o, "[engine formatter sqlng_pas(", p);
  p = at(o, kSep + "\nDynamic Memory Buffer\n\nOffset\n"
                   "0000:  41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50  >ABCDEFGHIJKLMNOP<\n" +
                   kEmptyRow10 + "\n\n" + kSep + "\nShared Dynamic Memory Buffer\n\nOffset\n0000:  ",
         p);
  p = at(o, "\n\n" + kSep + "\nRuntime Section (31000000)\n\n[engine formatter sqlng_pas(", p);
  // This is compared with the very end of the output, so nothing may follow it but the section's
  // separator and the file's. Records that must stay silent, the TAOB at 260 and the NREC at 380,
  // are checked by their absence from it.
  const std::string smp =
      kSep + "\n" + std::string(80, '=') + "\n\nSMP shared structures\n\n" +
      "\n 100:  TAOB:\n"
      "        SMP TQ INFO:\n"
      "          num_writers   : 3\n"
      "          max_wc        : -2\n"
      "          threshold_wc  : 5\n"
      "          num_readers   : 4\n"
      "          pTqscb        : AAAA0001\n"
      "          pTqConnList   : AAAA0002\n"
      "\n 1B0:  TAOB:\n"
      "        SMP Scan Info :\n"
      "          ParaScanHandle   : BB000003\n"
      "          granularity      : 3\n"
      "          granFactor       : 4\n"
      "          partNo           : 1A\n"
      "          objectID         : 6\n"
      "          poolID           : 7\n"
      "          granType         : 8\n"
      "          waitpost         : BB000004\n"
      "          createState      : 1\n"
      "          guys_in          : 2\n"
      "          latch            : BB000001\n"
      "          i_latch          : BB000002\n"
      "        SMP Sort Info :\n"
      "          flags            : F0\n"
      "          ParaSortHandle   : CC000001\n"
      "          thandle          : CC000003\n"
      "          rotation         : 11\n"
      "          threshold        : 12\n"
      "          numPartitions    : 13\n"
      "          numPartitionCols : 14\n"
      "          waitpost         : CC000004\n"
      "          guys_in          : 15\n"
      "          guys_done        : 16\n"
      "          error            : -1\n"
      "          latch            : CC000002\n"
      "\n 340:  NREC:\n"
      "        waitPost           : DD000001\n"
      "        syncLatch          : DD000002\n"
      "        participants       : 21\n"
      "        lastValue          : 22\n"
      "        epoch              : 23\n" +
      kSep + kSep;
  // The sizes are compared first because the subtraction below is unsigned and would wrap if the
  // output were shorter than the expected tail.
  ASSERT_GE(o.size(), smp.size());
  EXPECT_EQ(o.substr(o.size() - smp.size()), smp);
  EXPECT_EQ(o.find("No valid relocation table"), std::string::npos);
  EXPECT_EQ(o.find("***"), std::string::npos) << o;

  ASSERT_EQ(gCalls.size(), 2u);
  const PasCall& g = gCalls[0];
  EXPECT_EQ(g.size, kGlobalSize);
  EXPECT_EQ(g.section, s.global.vec());  // flags bit 31 clear: printed as dumped
  EXPECT_EQ(g.stmt, "SELECT 1");
  EXPECT_EQ(g.stmtLen, 8u);
  EXPECT_EQ(g.blockCount, 0u);
  EXPECT_TRUE(g.blocksNull);
  EXPECT_TRUE(g.primaryNull);

  const PasCall& rt = gCalls[1];
  EXPECT_EQ(rt.size, kGlobalSize);
  // This must stop the test on failure, since le32 reads at fixed offsets up to 0x443 without
  // checking them.
  ASSERT_EQ(rt.section.size(), kGlobalSize);
  // The runtime section lies over the global section's first bytes ...
  EXPECT_EQ(le32(rt.section, 68), 0x100u);
  EXPECT_EQ(le32(rt.section, 0x410), 1u);  // ... and the rest is the global section's
  // Pointers turned into offsets from the block they point into.
  EXPECT_EQ(le32(rt.section, 0x80), 0x20u);
  EXPECT_EQ(le32(rt.section, 0x84), 0x10u);
  EXPECT_EQ(le32(rt.section, 0x88), 8u);
  EXPECT_EQ(le32(rt.section, 0x8C), kDynAddr - 1);
  EXPECT_EQ(le32(rt.section, 0x90), 4u);
  // The field at 0x404 lies beyond the overlay, so it shows that unrelocation covers the global
  // remainder too. In the first call the same field still held the full address.
  EXPECT_EQ(le32(rt.section, 0x404), 0x30u);
  // The dynamic section header record comes before the TAOB record in the dump, yet its block is
  // last: it joins the table only when the runtime section is about to be printed.
  ASSERT_EQ(rt.blockCount, 4u);
  ASSERT_EQ(rt.blocks.size(), 4u);
  EXPECT_EQ(rt.blocks[0].name, "Dynamic Section Memory");
  EXPECT_EQ(rt.blocks[0].address, kDynAddr);
  EXPECT_EQ(rt.blocks[0].bytes, s.dyn.vec());
  EXPECT_EQ(rt.blocks[1].name, "Shared Dynamic Section Memory");
  EXPECT_EQ(rt.blocks[1].address, kSharedAddr);
  EXPECT_EQ(rt.blocks[1].size, 0x200u);
  EXPECT_EQ(rt.blocks[2].name, "TAOB tim_cb");
  EXPECT_EQ(rt.blocks[3].name, "Dynamic section header");
  EXPECT_EQ(rt.blocks[3].address, kHeaderAddr);
  EXPECT_EQ(rt.blocks[3].size, 280u);
  EXPECT_EQ(rt.blocks[3].bytes, s.header.vec());
  // Slots 2 and 3 are the dynamic and the shared block, at table positions 0 and 1. The first two
  // slots stay empty, and the header is handed over both as a block and through its own view.
  EXPECT_EQ(rt.primary[0], -1);
  EXPECT_EQ(rt.primary[1], -1);
  EXPECT_EQ(rt.primary[2], 0);
  EXPECT_EQ(rt.primary[3], 1);
  EXPECT_TRUE(rt.hasHeader);
  EXPECT_EQ(rt.header, s.header.vec());
}

TEST_F(SectionTest, RecordsInAnyOrderGiveTheSameSection) {
  Section s;
  Outcome inOrder = run(s.dump());
  // The calls of the first run are copied before the list is cleared, because the second run fills
  // the same global list.
  std::vector<PasCall> first = gCalls;
  gCalls.clear();
  std::vector<Section::Rec> recs = s.records();
  std::reverse(recs.begin(), recs.end());
  // Other records may stand between a section's records.
  recs.insert(recs.begin() + 5, {"SOME OTHER BLOCK", Data(4)});
  DumpBuilder d;
  Section::add(d, recs);
  Outcome shuffled = run(d);
  // Up to the runtime section the text is the same; the blocks are the same
  // blocks, counted in the order their records came.
  const std::string a = sectionPart(inOrder.out), b = sectionPart(shuffled.out);
  const std::string rt = "\nRuntime Section (31000000)";
  // Only the text before the runtime heading and from the SMP heading on is compared. The part
  // between them depends on block positions, which change with the record order.
  EXPECT_EQ(b.substr(0, b.find(rt)), a.substr(0, a.find(rt)));
  const std::string smp = "SMP shared structures";
  EXPECT_EQ(b.substr(b.find(smp)), a.substr(a.find(smp)));
  ASSERT_EQ(gCalls.size(), 2u);
  for (size_t k = 0; k < 2; ++k) EXPECT_EQ(gCalls[k].section, first[k].section);
  // The vector is taken by value, so sorting leaves the recorded calls alone; their true order is
  // still needed for the checks at the end. Sorting by name is enough because the names in this
  // section are all different.
  auto byName = [](std::vector<BlockSeen> v) {
    std::sort(v.begin(), v.end(), [](const BlockSeen& x, const BlockSeen& y) { return x.name < y.name; });
    return v;
  };
  const std::vector<BlockSeen> x = byName(first[1].blocks), y = byName(gCalls[1].blocks);
  ASSERT_EQ(x.size(), y.size());
  for (size_t k = 0; k < x.size(); ++k) {
    EXPECT_EQ(x[k].name, y[k].name);
    EXPECT_EQ(x[k].address, y[k].address);
    EXPECT_EQ(x[k].bytes, y[k].bytes);
  }
  // The reverse order meets the TAOB record first, then the shared buffer.
  EXPECT_EQ(gCalls[1].blocks[0].name, "TAOB tim_cb");
  // Slots follow the kind of block and not its position. In reverse order the shared buffer
  // creates block 1 and the dynamic buffer block 2, so slot 3 now holds the smaller index.
  EXPECT_EQ(gCalls[1].primary[3], 1);
  EXPECT_EQ(gCalls[1].primary[2], 2);
}

TEST_F(SectionTest, RepeatedRecordsReplaceEarlierOnes) {
  Section s;
  std::vector<Section::Rec> recs = s.records();
  // The outdated buffer is filled with 0x5A, the letter Z, and the outdated global section differs
  // in one word. If either survived, it would show in the text or in the first call's bytes.
  Data oldDyn(16, 0x5A);
  Data oldGlobal = s.global;
  oldGlobal.u32(0x404, 0x99);
  // The outdated records go to the front so that the valid ones arrive later and must win.
  recs.insert(recs.begin(), {{"dynamic buffer", oldDyn}, {"Global Section", oldGlobal}});
  DumpBuilder d;
  Section::add(d, recs);
  Outcome r = run(d);
  ASSERT_EQ(gCalls.size(), 2u);
  EXPECT_EQ(gCalls[0].section, s.global.vec());
  // One dynamic block however often its records come.
  EXPECT_EQ(gCalls[1].blockCount, 4u);
  EXPECT_EQ(gCalls[1].blocks[0].bytes, s.dyn.vec());
  EXPECT_NE(r.out.find(">ABCDEFGHIJKLMNOP<"), std::string::npos);
  EXPECT_EQ(r.out.find(">ZZZZ"), std::string::npos);
}

// The second end record has nothing collected before it. The notices show that sections, blocks
// and sizes were all forgotten after the first one, and the call count staying at 2 shows that
// nothing old was printed again.
TEST_F(SectionTest, ASecondSectionStartsEmpty) {
  Section s;
  DumpBuilder d = s.dump();
  d.record("End of dumped section", {});
  Outcome r = run(d);
  EXPECT_EQ(gCalls.size(), 2u);
  const std::string empty = "Section dump:\n"
                            "\nGlobal section not dumped!\n\n" + kSep +
                            "\nBad news. Dynamic buffer pointer is NULL.\n\n" + kSep +
                            "\nShared dynamic buffer pointer is NULL.\n\n" + kSep +
                            "\nCannot reconstitute runtime section.\n\n" + kSep + kSep;
  ASSERT_GE(r.out.size(), empty.size());
  EXPECT_EQ(r.out.substr(r.out.size() - empty.size()), empty);
}

TEST_F(SectionTest, MissingPartsPrintTheirNotices) {
  struct Case {
    const char* drop;
    const char* notice;
    size_t calls;
  };
  // The runtime section is built on the global one, so dropping the global section loses both
  // calls, while dropping the runtime section loses one. A lost buffer costs no call, only its
  // notice.
  const Case cases[] = {
      {"Runtime Section", "\nRuntime section not dumped!\n\n", 1},
      {"Global Section", "\nCannot reconstitute runtime section.\n\n", 0},
      {"dynamic buffer", "\nBad news. Dynamic buffer pointer is NULL.\n\n", 2},
      {"shared dynamic buffer", "\nShared dynamic buffer pointer is NULL.\n\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop);
    gCalls.clear();
    Section s;
    std::vector<Section::Rec> recs = s.records();
    // Titles are compared whole. A search for part of a title would take "Runtime Section Size"
    // along with "Runtime Section", and the shared buffer along with the dynamic one.
    recs.erase(std::remove_if(recs.begin(), recs.end(), [&](const Section::Rec& x) { return x.title == c.drop; }),
               recs.end());
    DumpBuilder d;
    Section::add(d, recs);
    Outcome r = run(d);
    EXPECT_NE(r.out.find(c.notice), std::string::npos);
    EXPECT_EQ(gCalls.size(), c.calls);
  }
}

TEST_F(SectionTest, DynamicBlockWithoutItsBufferIsHandedNoBytes) {
  Section s;
  std::vector<Section::Rec> recs = s.records();
  recs.erase(recs.begin() + 4);  // "dynamic buffer"
  DumpBuilder d;
  Section::add(d, recs);
  run(d);
  ASSERT_EQ(gCalls.size(), 2u);
  // The pointer and size records alone are enough to create the block. Its size is nevertheless 0
  // and not the declared 16, because there are no bytes behind it.
  EXPECT_EQ(gCalls[1].blocks[0].name, "Dynamic Section Memory");
  EXPECT_EQ(gCalls[1].blocks[0].size, 0u);
  EXPECT_TRUE(gCalls[1].blocks[0].bytes.empty());
  // Without unrelocation into it, its pointer keeps its value.
  EXPECT_EQ(le32(gCalls[1].section, 0x88), kDynAddr + 8);
}

TEST_F(SectionTest, DifferentSectionIdsKeepTheRuntimeSectionAsDumped) {
  Section s;
  // With ID 8 against 7 the overlay is refused, so the one remaining call is the global section's.
  s.runtime.u32(36, 8);
  Outcome r = run(s.dump());
  EXPECT_NE(r.out.find("\nRuntime and global section IDs do not match!\n\n" + kSep), std::string::npos);
  ASSERT_EQ(gCalls.size(), 1u);
  // The SMP structures still come, from the runtime section as dumped.
  EXPECT_NE(r.out.find("SMP shared structures\n\n\n 100:  TAOB:\n"), std::string::npos);
}

TEST_F(SectionTest, SizesAreBoundedByTheirRecords) {
  Section s;
  std::vector<Section::Rec> recs = s.records();
  // Each declared size exceeds its record, from 1000 against 16 bytes up to 0xFFFFFFFF, a value
  // that would wrap if anything were added to it. What is used must be what the record holds. The
  // header record is cut to 20 bytes to test the same rule where no size record exists.
  for (Section::Rec& x : recs) {
    if (x.title == "Global Section Size") x.data = value(0x100000);
    if (x.title == "Runtime Section Size") x.data = value(0xFFFFFFFF);
    if (x.title == "dynamic size") x.data = value(1000);
    if (x.title == "dynamic section header") x.data = Data(20, 0x48);
  }
  DumpBuilder d;
  Section::add(d, recs);
  Outcome r = run(d);
  ASSERT_FALSE(r.ended);
  ASSERT_EQ(gCalls.size(), 2u);
  EXPECT_EQ(gCalls[0].size, kGlobalSize);
  EXPECT_EQ(gCalls[0].section.size(), kGlobalSize);
  // The runtime call reports the global section's length, since what it prints is the global
  // section with the runtime bytes on top.
  EXPECT_EQ(gCalls[1].size, kGlobalSize);
  EXPECT_EQ(gCalls[1].blocks[0].size, 16u);
  EXPECT_EQ(gCalls[1].blocks[3].size, 20u);
  EXPECT_NE(r.out.find("*** Global Section Size: the rest lies outside the record ***\n"), std::string::npos);
  EXPECT_NE(r.out.find("*** Runtime Section Size: the rest lies outside the record ***\n"), std::string::npos);
  EXPECT_NE(r.out.find("*** Dynamic Section Memory: the rest lies outside the record ***\n"), std::string::npos);
  EXPECT_NE(r.out.find("*** dynamic section header: the rest lies outside the record ***\n"), std::string::npos);
  // Only the buffer's own 16 bytes are shown.
  EXPECT_NE(r.out.find(kEmptyRow10 + "\n\n*** Dynamic"), std::string::npos);
}

TEST_F(SectionTest, SmallerDeclaredSizesLimitWhatIsUsed) {
  Section s;
  std::vector<Section::Rec> recs = s.records();
  for (Section::Rec& x : recs) {
    // 0x460 still takes in the last relocation table, which ends at 0x448, so the cut shortens the
    // section without disturbing unrelocation.
    if (x.title == "Global Section Size") x.data = value(0x460);
    if (x.title == "dynamic size") x.data = value(4);
  }
  DumpBuilder d;
  Section::add(d, recs);
  Outcome r = run(d);
  ASSERT_EQ(gCalls.size(), 2u);
  EXPECT_EQ(gCalls[0].section, std::vector<uint8_t>(s.global.vec().begin(), s.global.vec().begin() + 0x460));
  EXPECT_EQ(gCalls[1].blocks[0].bytes, std::vector<uint8_t>({'A', 'B', 'C', 'D'}));
  // A row that is not full keeps its width: the 12 absent bytes take three blanks each, so the
  // text column stays in place.
  EXPECT_NE(r.out.find("0000:  41 42 43 44" + std::string(12 * 3, ' ') + "  >ABCD            <\n"), std::string::npos);
}

TEST_F(SectionTest, RuntimeLargerThanGlobalIsLaidOnlyAsFarAsTheGlobalReaches) {
  Section s;
  // The global section has 768 bytes and the runtime section 1024, so the last 256 have nothing to
  // lie over and are left off.
  s.global = Data(0x300);
  s.global.u32(36, 7);
  // These zeros do not survive the overlay. The runtime header covers them and names tables at
  // 0x410 and above, past the end at 0x300. No pointer is changed, so the result equals the
  // runtime section's first 0x300 bytes.
  putTableOffsets(s.global, 0, 0, 0, 0);
  Outcome r = run(s.dump());
  ASSERT_EQ(gCalls.size(), 2u);
  EXPECT_EQ(gCalls[1].section.size(), 0x300u);
  EXPECT_EQ(gCalls[1].section, std::vector<uint8_t>(s.runtime.vec().begin(), s.runtime.vec().begin() + 0x300));
  EXPECT_NE(r.out.find("*** Runtime section: 1024 bytes, only the first 768 lie over the global section ***\n"),
            std::string::npos);
  // The tables the runtime header names lie beyond the section.
  EXPECT_NE(r.out.find("*** relocation table at x410: the rest lies outside the record ***\n"), std::string::npos);
}

// Of the three runtime entries, 0x80 is good, the second leaves only two bytes for a four-byte
// pointer, and the third would wrap when 4 is added. The dynamic count 0x40000000 times 4 is
// exactly 2^32, which is 0 in 32 bits, so a size check done in 32 bits would let it pass.
TEST_F(SectionTest, RelocationTablesAreBoundedEntryByEntry) {
  Section s;
  // Runtime table: 3 entries, one outside the section.
  s.global.u32(0x410, 3).u32(0x414, 0x80).u32(0x418, kGlobalSize - 2).u32(0x41C, 0xFFFFFFFF);
  // Dynamic table: a count far beyond the section.
  s.global.u32(0x430, 0x40000000);
  // Shared table: none.
  putTableOffsets(s.runtime, 0x410, 0x420, 0x430, 0);
  s.global.u32(0x440, 0).u32(0x444, 0);
  Outcome r = run(s.dump());
  ASSERT_EQ(gCalls.size(), 2u);
  const PasCall& rt = gCalls[1];
  // The good entry is still applied although its neighbours are refused; bad entries are counted
  // and skipped one at a time.
  EXPECT_EQ(le32(rt.section, 0x80), 0x20u);
  // Without a table for the shared buffer the pointer keeps its full address, and the text says
  // that no valid table was found.
  EXPECT_EQ(le32(rt.section, 0x90), kSharedAddr + 4);
  EXPECT_NE(r.out.find("*** relocation table at x410: 2 entries name offsets outside the section ***\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("*** relocation table at x430: the rest lies outside the record ***\n"), std::string::npos);
  EXPECT_NE(r.out.find("No valid relocation table.\n" + kSep), std::string::npos);
}

TEST_F(SectionTest, APointerIsUnrelocatedOnlyOnce) {
  Section s;
  // Global pointers absolute: unrelocated before the global section prints
  // and again with the runtime section; each field changes once.
  s.global.u32(176, 0x80000000);
  // The value is 0x60000030. One subtraction leaves 0x30000030, which is still not below the
  // global base, so a second pass would reduce it to 0x30 and be noticed. An ordinary pointer
  // would not reveal this.
  s.global.u32(0x404, 2 * kGlobalAddr + 0x30);
  s.global.u32(0x84, kGlobalAddr + 0x99);
  // The same field named twice in one table.
  s.global.u32(0x430, 3).u32(0x43C, 0x88);
  Outcome r = run(s.dump());
  ASSERT_EQ(gCalls.size(), 2u);
  EXPECT_EQ(le32(gCalls[0].section, 0x404), kGlobalAddr + 0x30);
  // The field at 0x84 is used twice with different contents: 0x99 from the global section in the
  // first call, then 0x10 from the runtime bytes laid over it. Having been changed once must
  // therefore not exempt the new bytes from the second pass.
  EXPECT_EQ(le32(gCalls[0].section, 0x84), 0x99u);
  EXPECT_EQ(le32(gCalls[1].section, 0x404), kGlobalAddr + 0x30);
  // The runtime section's own bytes replaced the field: they are unrelocated.
  EXPECT_EQ(le32(gCalls[1].section, 0x84), 0x10u);
  EXPECT_EQ(le32(gCalls[1].section, 0x88), 8u);
}

TEST_F(SectionTest, UnrelocationLeftOutWhenNotNeeded) {
  struct Case {
    uint32_t flag;
    bool smp;
  };
  // Neither 0 nor 2 asks for unrelocation, so runtime, dynamic and shared pointers keep their
  // addresses in both cases. They differ in the SMP part, which is shown for 0 and left out for 2.
  for (Case c : {Case{0, true}, Case{2, false}}) {
    SCOPED_TRACE(c.flag);
    gCalls.clear();
    Section s;
    s.unrelocationNeeded = c.flag;
    Outcome r = run(s.dump());
    ASSERT_EQ(gCalls.size(), 2u);
    const PasCall& rt = gCalls[1];
    EXPECT_EQ(le32(rt.section, 0x80), kRuntimeAddr + 0x20);
    EXPECT_EQ(le32(rt.section, 0x88), kDynAddr + 8);
    EXPECT_EQ(le32(rt.section, 0x90), kSharedAddr + 4);
    EXPECT_EQ(le32(rt.section, 0x84), 0x10u);  // pointers into the global section: always
    EXPECT_EQ(r.out.find("SMP shared structures") != std::string::npos, c.smp);
  }
}

TEST_F(SectionTest, SmpWalksStopOnLoops) {
  Section s;
  // The third TAOB normally ends the chain with 0. Pointing it at the first one makes a circle,
  // which the walk must notice by remembering the offsets it has visited.
  s.runtime.u32(0x260 + 136, 0x100);  // back to the first TAOB
  s.runtime.u32(0x328, 0x320);        // back to the first node
  Outcome r = run(s.dump());
  EXPECT_NE(r.out.find("*** TAOB chain: x100 was visited before; the rest is not followed ***\n"), std::string::npos);
  EXPECT_NE(r.out.find("*** NREC list: x320 was visited before; the rest is not followed ***\n"), std::string::npos);
  const std::string& o = r.out;
  // Finding the same position from the front and from the back means the heading occurs once, so
  // the loop was cut before anything was printed again.
  EXPECT_EQ(o.find(" 100:  TAOB:"), o.rfind(" 100:  TAOB:"));
  EXPECT_EQ(o.find(" 340:  NREC:"), o.rfind(" 340:  NREC:"));
}

// The shared buffer has 0x200 bytes, so 16 remain at 0x1F0 where the scan area needs 40, and 8
// remain at 0x1F8 where the wait area needs 20. 0xFFFFFFF0 wraps in 32 bits once a length is
// added. TAOB and NREC offsets are measured against the rebuilt section of 0x500 bytes, not the
// runtime section's 0x400.
TEST_F(SectionTest, SmpOffsetsOutsideTheirBuffers) {
  Section s;
  s.runtime.u32(0x1B0 + 152, 0x1F0);             // scan info runs past the shared buffer
  s.runtime.u32(0x1B0 + 160, 0xFFFFFFF0);        // sort info far outside
  s.runtime.u32(0x260 + 136, kGlobalSize - 8);   // a TAOB that does not fit
  s.runtime.u32(0x32C, 0x4F0);                   // an NREC record that does not fit
  s.runtime.u32(0x340 + 40, 0x1F8);              // a wait area that does not fit
  Outcome r = run(s.dump());
  const std::string& o = r.out;
  // A bad scan area does not stop the operator: its heading and notice are printed and the sort
  // group follows.
  at(o, "        SMP Scan Info :\n*** SMP scan info at x1F0: the rest lies outside the record ***\n"
        "        SMP Sort Info :\n*** SMP sort info at xFFFFFFF0: the rest lies outside the record ***\n");
  at(o, "*** TAOB at x4F8: the rest lies outside the record ***\n");
  at(o, "*** NREC at x4F0: the rest lies outside the record ***\n");
  at(o, "\n 340:  NREC:\n*** NREC wait area at x1F8: the rest lies outside the record ***\n");
}

TEST_F(SectionTest, SmpWalkSkippedWithoutTheSharedBuffer) {
  Section s;
  std::vector<Section::Rec> recs = s.records();
  // The TAOBs themselves are still present, but the values they lead to are in the shared buffer.
  // One line therefore replaces the whole walk, and no TAOB heading may appear.
  recs.erase(recs.begin() + 7);  // "shared dynamic buffer"
  DumpBuilder d;
  Section::add(d, recs);
  Outcome r = run(d);
  at(r.out, "SMP shared structures\n\n"
            "Shared dynamic buffer not dumped: the SMP shared structures cannot be shown.\n" +
                kSep);
  EXPECT_EQ(r.out.find("TAOB:"), std::string::npos);
}

TEST_F(SectionTest, ShortValueRecordsAreNotTaken) {
  DumpBuilder d;
  // Two bytes cannot hold an address, so the section's address stays 0 and its heading shows
  // 00000000 rather than a value made from 0x7777.
  d.record("Global Section Address", Data(2, 0x77));
  d.record("Global Section", Data(8));
  d.record("End of dumped section", {});
  Outcome r = run(d);
  at(r.out, qx5test::outsideNotice("Global Section Address") + qx5test::rowsA({0x77, 0x77}) +
                "Section dump:\n\nGlobal Section (00000000)\n\n");
  ASSERT_EQ(gCalls.size(), 1u);
  EXPECT_EQ(gCalls[0].size, 0u);  // no size record: nothing of the section is used
}

// A value record too short for its value keeps its notice, and the bytes it
// does hold follow it as rows; none of it is taken into the section.
TEST_F(SectionTest, ShortValueRecordsShowTheirBytesAfterTheNotice) {
  // The records hold from zero to three bytes, so each length below the needed four occurs,
  // including a record with no bytes at all.
  struct Case {
    const char* title;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"Recursive dump_sect", {0x31, 0x32}},
      {"Unrelocation Needed", {0x01, 0x00, 0x00}},
      {"dynamic ptr", {}},
      {"shared dynamic size", {0xFF}},
      {"Runtime Section Size", {0x00, 0x04, 0x00}},
  };
  DumpBuilder d;
  std::string want;
  for (const Case& c : cases) {
    d.record(c.title, c.bytes);
    want += qx5test::outsideNotice(c.title) + qx5test::rowsA(c.bytes);
  }
  d.record("End of dumped section", {});
  Outcome r = run(d);
  // Neither dynamic block was created by the short records.
  EXPECT_EQ(r.out, want + "Section dump:\n"
                          "\nGlobal section not dumped!\n\n" + kSep +
                          "\nBad news. Dynamic buffer pointer is NULL.\n\n" + kSep +
                          "\nShared dynamic buffer pointer is NULL.\n\n" + kSep +
                          "\nCannot reconstitute runtime section.\n\n" + kSep + kSep);
}

TEST_F(SectionTest, MoreThanFiftyBlocksEndTheRun) {
  DumpBuilder d;
  std::string lines;
  // The table takes 50 blocks. The 51st record ends the run before its own line is printed, so
  // lines are expected for 0 to 49 only, and the file's closing separator is not expected either.
  // Repeating a named title adds a new block each time, unlike the dynamic block.
  for (int k = 0; k < 51; ++k) {
    d.record("XSCANO navObj @" + std::to_string(k), Data(4));
    if (k < 50) lines += qx5::strfmt("XSCANO navObj @%p - Formatted into section\n", static_cast<uint32_t>(k));
  }
  Outcome r = run(d);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.console, "Need to increase DYN_MEM_BLOCKS\n");
  EXPECT_EQ(r.out, lines);
}

TEST_F(SectionTest, TheSectionHeaderBlockCountsTowardsTheLimit) {
  Section s;
  std::vector<Section::Rec> recs = s.records();
  // Dynamic, shared and TAOB blocks are 3; 47 more fill all 50.
  for (int k = 0; k < 47; ++k) recs.insert(recs.begin(), {"XSCANO nestNav @1", Data(4)});
  DumpBuilder d;
  Section::add(d, recs);
  Outcome r = run(d);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.console, "Need to increase DYN_MEM_BLOCKS\n");
  EXPECT_EQ(gCalls.size(), 1u);  // the global section printed before the run ended
}

TEST(SectionPrimaryBlocks, InvalidTypeEndsTheRun) {
  qx5::SectionContext sc;
  const Outcome r = qx5test::captureRun([&](Out&) {
    // Types run from 0 to 3, so 4 is the first invalid one. It must end the run before a block is
    // added, which the count of 0 confirms.
    qx5::setPrimaryDynMemBlock(sc, 4);
    return 0;
  });
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.console, "Invalid memory type 4 to setPrimaryDynMemBlock.\n");
  EXPECT_EQ(sc.blockCount, 0u);
  // Setting the same type twice reuses its block. The rule that repeated dynamic buffer records
  // leave one block depends on this.
  qx5::setPrimaryDynMemBlock(sc, 1);
  qx5::setPrimaryDynMemBlock(sc, 1);
  EXPECT_EQ(sc.blockCount, 1u);
  EXPECT_STREQ(sc.blocks[0].name, "Global Section Memory");
}

}  // namespace

namespace {

// Sections of arbitrary bytes: offsets, counts and sizes taken from them
// lead anywhere; the run ends normally and reads nothing outside.
TEST_F(SectionTest, ArbitraryBytesNeverLeadOutside) {
  // The seed is fixed, so a failing round number always stands for the same dump. The low bits of
  // such a generator repeat after few steps, hence the shift by 8.
  uint32_t state = 12345;
  auto next = [&] {
    state = state * 1103515245u + 12345u;
    return state >> 8;
  };
  int rebuilt = 0, smp = 0;
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    // About a quarter of the words span the full 32-bit range and the rest stay below smallUpTo.
    // That limit must not be 0, as it is used as a divisor, so callers with a random length pass
    // the length plus one.
    auto bytes = [&](uint32_t n, uint32_t smallUpTo) {
      Data d(n);
      uint32_t k = 0;
      // Mostly small values, so that offsets often land inside.
      for (; k + 4 <= n; k += 4) d.u32(k, next() % 4 == 0 ? next() * 2654435761u : next() % smallUpTo);
      for (; k < n; ++k) d.u8(k, static_cast<uint8_t>(next()));
      return d;
    };
    const uint32_t gn = next() % 700, rn = next() % 700, sn = next() % 400;
    DumpBuilder d;
    d.record("Unrelocation Needed", value(next() % 3));
    // Half of the declared sizes match the record and half are drawn freely, so they may be too
    // small or too large.
    d.record("Global Section Size", value(next() % 2 ? gn : next() % 2000));
    // The address is below 64, which puts many of the small words above it. They then count as
    // pointers into the section and get unrelocated.
    d.record("Global Section Address", value(next() % 64));
    Data gl = bytes(gn, gn + 1);
    // Equal IDs at 36 are forced because random ones would rarely agree and the rebuild would
    // hardly be reached. A section shorter than 40 bytes has no room for the ID and is left alone.
    if (gn >= 40) gl.u32(36, 0);
    d.record("Global Section", gl);
    d.record("Runtime Section Size", value(next() % 2 ? rn : next() % 2000));
    d.record("Runtime Section Address", value(next() % 64));
    Data rt = bytes(rn, rn + 1);
    if (rn >= 40) rt.u32(36, 0);
    // The 1 at 244 opens the way to the SMP walk; it needs a section of at least 248 bytes.
    if (rn >= 248) rt.i32(244, 1);
    d.record("Runtime Section", rt);
    d.record("shared dynamic size", value(next() % 2 ? sn : next() % 1000));
    d.record("shared dynamic buffer", bytes(sn, sn + 1));
    d.record("dynamic size", value(next() % 100));
    d.record("dynamic buffer", bytes(next() % 64, 64));
    if (next() % 2) d.record("dynamic section header", bytes(next() % 300, 300));
    d.record("End of dumped section", {});
    Outcome r = run(d);
    // A dump here creates only the dynamic, shared and header blocks, far below the limit of 50,
    // so no round has a reason to end the run early.
    EXPECT_FALSE(r.ended);
    rebuilt += r.out.find("\nRuntime Section (") != std::string::npos;
    smp += r.out.find("SMP shared structures") != std::string::npos;
  }
  // The rounds reach the rebuild and the SMP walk, not only the notices.
  EXPECT_GT(rebuilt, 50);
  EXPECT_GT(smp, 20);
}

}  // namespace

// The data manager database block (its rows out of offset order, the grid
// of table chain heads, the followed sequence chains), the sequence block
// and the recovery filter block with its followed arrays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqld_dbcb.h"
#include "platform/engine.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::Data;
using qx5test::field;
using qx5test::flagLine;
using qx5test::header;
using qx5test::indent;
using qx5test::label;
using qx5test::view;

// A base other than zero keeps printed addresses apart from offsets within the record: the value
// at offset 56 of a sequence block has to print as 00003038, so a formatter that printed the bare
// offset would fail.
constexpr uint32_t kBase = 0x3000;
using Fn = int32_t (*)(Out&, FormatContext&, qx5::Bytes);

// The context is taken by value, so a change of level made by the formatter stays in this copy and
// is checked here: a formatter that indents must restore level 0 before it returns. The
// formatter's return code is not looked at.
std::string run(Fn fn, const Data& d, FormatContext ctx = {}) {
  Out out;
  fn(out, ctx, view(d.vec(), kBase));
  EXPECT_EQ(ctx.level, 0);
  return out.text();
}
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// The search resumes one character after each hit, so a notice that follows another directly is
// still counted.
size_t count(const std::string& t, const std::string& what) {
  size_t n = 0;
  for (size_t at = t.find(what); at != std::string::npos; at = t.find(what, at + 1)) ++n;
  return n;
}

TEST(SqldDbcb, RowsFlagsAndChainGrid) {
  Data d(68176);
  // The chain heads lie 128 bytes apart, at offset 16 of each step. The last one, index 498, is at
  // 63760, and the next step would be 63888, where the sequence chain heads used by the next test
  // begin. Each head holds its own index, so a wrong stride shows up in the grid.
  for (uint32_t i = 0; i < 499; ++i) d.u32(128 * i + 16, 0xC0000000 + i);
  // The flag value has bits 0, 23, 24 and 35 set. Bit 35 lies in the upper half, so a formatter
  // that tested just the lower 32 bits would lose one of the four expected names.
  d.u64(67968, 0x0000000801800001ull).i32(68000, -3).u32(68004, 0x3).i32(67996, 77);
  const std::string t = run(qx5::fmt_SQLD_DBCB, d);
  // A reverse search limited to position 0 can match only at the start of the text, so this means
  // "begins with the header".
  EXPECT_EQ(t.rfind(header(0, "SQLD_DBCB", kBase, 68176), 0), 0u);
  EXPECT_TRUE(has(t, field(1, 0x10980, "dmsDBCBflags", "x0000000801800001") + flagLine(1, "TABLEMIGRATION") +
                         flagLine(1, "LOBLOCK_ON_DELETE") + flagLine(1, "NOTIFYVERBOSE") + flagLine(1, "SKIPINSERTED")));
  EXPECT_TRUE(has(t, field(1, 0x1099C, "otblEntries", "77") + label(1, 0x10A44, "debugCBlatch")));
  // The word at 0x109A4 has to come before the one at 0x109A0. Joining both expected fields into
  // one string pins that order, which two separate searches would not.
  EXPECT_TRUE(has(t, field(1, 0x109A4, "inxEnvFlags", "x3") + flagLine(1, "INDEX_SPLIT_TO_EMPTY") +
                         flagLine(1, "USE_S_FOR_RR_NOT_IN_RANGE") + field(1, 0x109A0, "sqliNonLeafAddWeight", "-3")));
  EXPECT_TRUE(has(t, "\n" + label(1, 0, "tcbChains") + "\n" + indent(2) + "(000) C0000000 C0000001"));
  // Ten heads go on a row, so 499 heads need fifty rows, labelled 000 to 490 in steps of ten.
  for (int i = 0; i < 500; i += 10) {
    char row[32];
    std::snprintf(row, sizeof row, "(%03d)", i);
    EXPECT_EQ(has(t, "\n" + indent(2) + row), i < 499) << i;
  }
  // The last row is short: it holds the nine heads from index 490 (hex 1EA) to 498 (hex 1F2). A
  // tenth value would mean that the grid had run on into the first sequence chain head.
  EXPECT_TRUE(has(t, "(490) C00001EA C00001EB C00001EC C00001ED C00001EE C00001EF C00001F0 C00001F1 C00001F2\n\n\n"));
}

TEST(SqldDbcb, SequenceChainsWhenFollowed) {
  qx5::engine::EngineMemory memory;
  Data a(224), b(224);
  // The word at offset 220 links to the next block. Block a leads to b and b back to a, so a walk
  // without a check for blocks already shown would never end.
  a.i32(12, 1).u32(220, 0x70000100);
  b.i32(12, 2).u32(220, 0x70000000);  // back to the first block
  memory.map(0x70000000, view(a.vec()));
  memory.map(0x70000100, view(b.vec()));
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &memory;
  Data d(68176);
  // Slots 0 and 5 enter the same ring at different blocks, and slot 6 points at an address that is
  // not mapped.
  d.u32(63888, 0x70000000).u32(63888 + 128 * 5, 0x70000100).u32(63888 + 128 * 6, 0x7F000000);
  const std::string t = run(qx5::fmt_SQLD_DBCB, d, ctx);
  // Slot 0 shows a then b, and slot 5 shows b then a, which makes four blocks and two notices. The
  // record of blocks already shown must therefore start afresh for each chain; kept across chains,
  // it would leave slot 5 with nothing to show. The unmapped head adds a notice but no block.
  EXPECT_EQ(count(t, "SQLD_SEQ: Address"), 4u);
  EXPECT_EQ(count(t, "sequence chain: it comes back to a block already shown"), 2u);
  EXPECT_TRUE(has(t, "SQLD_SEQ: the rest lies outside the record"));
  // The views were mapped without a base of their own, yet the header must carry the address the
  // pointer held.
  EXPECT_TRUE(has(t, header(2, "SQLD_SEQ", 0x70000000, 224)));
  // The default context does not follow pointers, so the same nonzero heads must produce no
  // sequence text.
  EXPECT_EQ(count(run(qx5::fmt_SQLD_DBCB, d), "SQLD_SEQ:"), 0u);
}

TEST(SqldSeq, FlagsValuesAndNext) {
  Data d(224);
  // The three flag words have three, two and two bits set, matching the number of names expected
  // below. The last word is the link to the next block, which stays a plain number because this
  // run does not follow pointers.
  d.u32(0, 0x111).u32(4, 0x80000008).u32(8, 0x50).u16(56, 496).u16(58, 4).u32(220, 0x1234);
  const std::string t = run(qx5::fmt_SQLD_SEQ, d);
  EXPECT_TRUE(has(t, field(1, 0, "seqFlags", "x111") + flagLine(1, "INFOLOADED") + flagLine(1, "INCREMENT0") +
                         flagLine(1, "WAITFORLOCK") + field(1, 4, "seqPdFlags", "x80000008") + flagLine(1, "CYCLE") +
                         flagLine(1, "PUB_ALTER") + field(1, 8, "seqReqFlags", "x50") + flagLine(1, "INFO") +
                         flagLine(1, "LOCAL")));
  char addr[16];
  std::snprintf(addr, sizeof addr, "%08X", kBase + 56);
  // For the embedded value the field line prints its address, not its contents; the 20-byte
  // structure then follows under its own header at that same address.
  EXPECT_TRUE(has(t, field(1, 0x38, "seqStartWith", addr) + header(1, "sqlz_value", kBase + 56, 20)));
  EXPECT_TRUE(has(t, field(1, 0x2E, "seqDTS", "00000000000000000000")));
  // Cutting the text from its end proves that the link is the last field and that exactly one
  // empty line follows it.
  EXPECT_EQ(t.substr(t.size() - field(1, 0xDC, "seqNext", "00001234").size() - 1),
            field(1, 0xDC, "seqNext", "00001234") + "\n");
}

TEST(SqldRecoveryFilter, ArraysWhenFollowed) {
  qx5::engine::EngineMemory memory;
  Data tabs(16), inx(8);
  // Entries are eight bytes: two 16-bit ids and a flag word. Flags 0 must print as "none", while
  // 0x13 has bits 0, 1 and 4 set and gives three names.
  tabs.u16(0, 3).u16(2, 4).u32(4, 0x0).u16(8, 5).u16(10, 6).u32(12, 0x13);
  // Bit 1 is set here too, but an index entry names only SKIP_ENTRY for the value 3, whereas a
  // table entry shows DATA as well. The two arrays do not share one list of names.
  inx.u16(0, 7).u16(2, 8).u32(4, 0x3);
  memory.map(0x71000000, view(tabs.vec()));
  memory.map(0x72000000, view(inx.vec()));
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &memory;
  Data d(28);
  // The index count claims five entries though only one is mapped, so the listing must show that
  // one and then stop with a notice. The pointer at 0x18 stays zero, and no tablespace section may
  // appear.
  d.u32(4, 2).u32(8, 5).u32(12, 1).u32(16, 0x71000000).u32(20, 0x72000000);
  const std::string t = run(qx5::fmt_SQLD_RECOVERY_FILTER_CB, d, ctx);
  EXPECT_TRUE(has(t, field(1, 0x18, "pFilterTabspCB", "NULL") + " Filter Tables Array Entries\n" + indent(2) +
                         "Entry 0 = (3,4); Flag Bits set: none \n" + indent(2) +
                         "Entry 1 = (5,6); Flag Bits set: SKIP_ENTRY DATA BMP \n Filter Indexes Array Entries\n" +
                         indent(2) + "Entry 0 = (7,8); Flag Bits set: SKIP_ENTRY \n"));
  EXPECT_TRUE(has(t, "Filter Indexes Array Entries: the rest lies outside the record"));
  EXPECT_FALSE(has(t, "Tablespaces"));
  EXPECT_EQ(t.back(), '\n');
}

}  // namespace

// ---- row-compression symbol table check ---------------------------------------------

#include "platform/dict_engine.h"

namespace {

// The checksum switch comes last and defaults to true, so a case written as just two dictionaries
// gets matching sums.
struct DictCase {
  std::vector<uint8_t> expansion, compression;
  bool goodSums = true;
};

// The descriptor uses the offsets of SQLD_TCB_DICT_INFO: the compression address comes first, then
// the expansion address, and the lengths and sums start at 36. Swapping the two addresses would
// pair each dictionary with the other's length and sum.
std::string checkDict(const DictCase& c) {
  qx5::engine::EngineMemory memory;
  memory.map(0x7A000000, view(c.compression));
  memory.map(0x7B000000, view(c.expansion));
  FormatContext ctx;
  ctx.memory = &memory;
  Data desc(52);
  desc.u32(0, 0x7A000000).u32(4, 0x7B000000).u32(36, static_cast<uint32_t>(c.expansion.size()));
  desc.u32(40, static_cast<uint32_t>(c.compression.size()));
  // Adding one to a sum computed from the real bytes guarantees a mismatch whatever the dictionary
  // holds.
  desc.u32(44, qx5::engine::sqlbCheckSum(view(c.expansion)) + (c.goodSums ? 0 : 1));
  desc.u32(48, qx5::engine::sqlbCheckSum(view(c.compression)));
  Out out;
  qx5::checkRowCompSymbolTable(out, ctx, view(desc.vec()));
  EXPECT_EQ(ctx.level, 0);
  return out.text();
}

std::vector<uint8_t> dictionary(size_t n) {
  std::vector<uint8_t> v(n, 'A');
  // The last byte of each eight-byte slot is the entry's length byte. A size that is not a
  // multiple of eight leaves a tail without one: 20 bytes give two full slots and four spare
  // letters.
  for (size_t k = 7; k < n; k += 8) v[k] = 0;  // one slot per entry
  return v;
}

TEST(RowCompSymbolTable, ListingAndFindings) {
  std::vector<uint8_t> dict = dictionary(48);
  dict[7] = 20;  // the first entry takes three slots
  DictCase same{dict, dict};
  // The log is shared between tests and keeps its records, so it must be emptied before a check on
  // what this run added.
  qx5::engine::diagLog().clear();
  std::string t = checkDict(same);
  EXPECT_EQ(t.rfind("\nROW_COMP_SYMBOL_TABLE: Address:7B000000, Size:x1, Size:1\n", 0), 0u);
  EXPECT_FALSE(has(t, "FAILED"));
  EXPECT_TRUE(has(t, indent(1) + "0:\t0x") && has(t, indent(1) + "3:\t0x") && has(t, indent(1) + "4:\t0x"));
  // The first entry covers slots 0 to 2, so the listing jumps from 0 to 3. Entries are numbered by
  // slot, not by their position in the list.
  EXPECT_FALSE(has(t, indent(1) + "1:\t") || has(t, indent(1) + "2:\t"));
  EXPECT_TRUE(qx5::engine::diagLog().empty());

  DictCase sums{dict, dict, false};
  t = checkDict(sums);
  EXPECT_TRUE(has(t, indent(1) + "DICTIONARY CHECK-SUMS DO NOT MATCH!\n\n"));
  // A checksum mismatch ends the work before the listing, even though the two dictionaries are
  // equal.
  EXPECT_FALSE(has(t, "0:\t0x"));

  // A probe of 0 marks the case that must leave no log record.
  struct Finding {
    DictCase dict;
    uint32_t probe;
  };
  std::vector<uint8_t> other = dict;
  other[0] = 'B';
  // The sums are right in each case, so the cross-check itself has to object. In order: a length
  // of 20 that is no multiple of eight, lengths 48 and 40 that differ, equal lengths with a
  // different first byte, and a compression dictionary of 40000 bytes.
  const Finding findings[] = {{{dictionary(20), dictionary(20)}, 10},
                              {{dictionary(48), dictionary(40)}, 25},
                              {{dict, other}, 40},
                              {{dictionary(40), std::vector<uint8_t>(40000, 1)}, 0}};
  for (const Finding& f : findings) {
    qx5::engine::diagLog().clear();
    t = checkDict(f.dict);
    EXPECT_TRUE(has(t, indent(1) + "DICTIONARY CROSS-CHECK FAILED!\n")) << f.probe;
    if (f.probe == 0) {
      EXPECT_TRUE(qx5::engine::diagLog().empty());  // the table could not be built
    } else {
      // This has to be an assertion that ends the test, because the next two lines read the first
      // record.
      ASSERT_EQ(qx5::engine::diagLog().size(), 1u);
      EXPECT_EQ(qx5::engine::diagLog()[0].probe, f.probe);
      EXPECT_EQ(qx5::engine::diagLog()[0].rc, -4);
    }
  }
}

TEST(RowCompSymbolTable, EntryLengthBoundedByTheDictionary) {
  std::vector<uint8_t> dict = dictionary(16);
  dict[15] = 255;  // the last entry claims more than is left
  const std::string t = checkDict({dict, dict});
  // Only eight bytes remain, so the claim of 255 is cut to them. The length byte itself is part of
  // the dump: it appears as FF in the hex and as a dot in the text.
  EXPECT_TRUE(has(t, indent(1) + "1:\t0x41414141414141FF='AAAAAAA.'\n"));
}

TEST(RowCompSymbolTable, DictionaryOutsideMemory) {
  qx5::engine::EngineMemory memory;
  FormatContext ctx;
  ctx.memory = &memory;
  Data desc(52);
  // The length is not zero and nothing is mapped, so the formatter must report the missing
  // dictionary instead of reading it.
  desc.u32(4, 0x7B000000).u32(36, 64);
  Out out;
  qx5::checkRowCompSymbolTable(out, ctx, view(desc.vec()));
  EXPECT_TRUE(has(out.text(), "expansion dictionary: the rest lies outside the record"));
}

TEST(RowCompSymbolTable, DeleteCheckerFreesItsTable) {
  auto* checker = new qx5::engine::SPBinDictChecker{};
  void* table = nullptr;
  ASSERT_EQ(qx5::engine::sqlogmblkEx(0, 64, 0, &table, "t", 1, 0), 0);
  checker->verificationTable = static_cast<uint8_t*>(table);
  // The call releases the table and clears the pointer but leaves the checker itself to its owner,
  // which is why the checker can still be read here and is deleted below.
  qx5::deleteDictChecker(checker, 0);
  EXPECT_EQ(checker->verificationTable, nullptr);
  delete checker;
}

}  // namespace

// The field language's arrays and pointers, and the forward cursor: counts
// at and past the record's end, pointers followed and not followed, a
// cursor that runs out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/cursor.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/follow.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "platform/engine.h"

namespace {

using namespace qx5;  // NOLINT: the field builders read like a table
using qx5test::Data;
using qx5test::field;
using qx5test::header;
using qx5test::outsideNotice;
using qx5test::view;

// ---- Arrays -------------------------------------------------------------------

std::string printed(std::span<const Field> fields, const Data& d, uint32_t len) {
  // The view covers the first len bytes rather than the whole buffer, so a test can cut a record
  // short without building a second one. The level must be back at zero once the table has been
  // printed.
  Out out;
  FormatContext ctx;
  printFields(out, ctx, Bytes(d.vec().data(), len), fields);
  EXPECT_EQ(ctx.level, 0);
  return out.text();
}

// With no step given, the elements lie one value width apart, two bytes here, so the offsets run
// 2, 4, 6. 0xFFFF comes out as -1 because the element is a signed 16-bit value.
TEST(FieldArrays, FixedCountPrintsEachElementUnderItsIndex) {
  static constexpr Field kTable[] = {arrayOf(i16(0x02, "slot"), fixedCount(3))};
  Data d(8);
  d.u16(2, 0xFFFF).u16(4, 300).u16(6, 7);
  EXPECT_EQ(printed(kTable, d, 8), field(0, 0x02, "slot[0]", "-1") + field(0, 0x04, "slot[1]", "300") +
                                       field(0, 0x06, "slot[2]", "7"));
}

// The third argument is the distance between elements: with a step of 4 the one-byte values are
// read at 1 and at 1 + 4 = 5, and the bytes between them are not shown.
TEST(FieldArrays, ElementStepMayExceedTheValueWidth) {
  static constexpr Field kTable[] = {arrayOf(u8(0x01, "tag"), fixedCount(2), 4)};
  Data d(8);
  d.u8(1, 0xAA).u8(5, 0xBB);
  EXPECT_EQ(printed(kTable, d, 8), field(0, 0x01, "tag[0]", "170") + field(0, 0x05, "tag[1]", "187"));
}

// The record is a four-byte count followed by four-byte elements from offset 4, so length leaves
// room for (length - 4) / 4 whole elements. The notice is due when the count asks for more than
// that, but not when the count itself cannot be read.
struct CountCase {
  const char* what;
  int32_t count;     // stored in the count field
  uint32_t length;   // bytes of the record
  int shown;         // elements printed
  bool notice;       // the outside-record notice follows
};

class FieldArraysFromField : public testing::TestWithParam<CountCase> {};

TEST_P(FieldArraysFromField, CountsAreBoundedByTheBytesPresent) {
  static constexpr Field kTable[] = {arrayOf(u32(0x04, "entry"), countAt(0x00, Read::I32))};
  const CountCase& c = GetParam();
  Data d(20);
  d.i32(0, c.count);
  // All four elements are filled in even for the short cases. An element read beyond the shortened
  // view would therefore print a plausible 102 or 103 and fail the comparison.
  for (uint32_t k = 0; k < 4; ++k) d.u32(4 + 4 * k, 100 + k);
  std::string want;
  for (int k = 0; k < c.shown; ++k)
    want += field(0, 4 + 4 * static_cast<uint32_t>(k), "entry[" + std::to_string(k) + "]", std::to_string(100 + k));
  if (c.notice) want += outsideNotice("entry");
  EXPECT_EQ(printed(kTable, d, c.length), want) << c.what;
}

// With 11 bytes the first element ends at 8 and the second would need byte 11, so one is shown and
// the notice follows. The huge count guards the bound against overflow: 4 + 4 * 0x7FFFFFFF wraps
// to 0 in 32 bits and would seem to fit. With 3 bytes the count cannot be read and counts as zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldArraysFromField,
    testing::Values(CountCase{"none", 0, 20, 0, false}, CountCase{"negative counts as none", -3, 20, 0, false},
                    CountCase{"all inside", 4, 20, 4, false}, CountCase{"exactly to the end", 2, 12, 2, false},
                    CountCase{"one past the end", 3, 12, 2, true},
                    CountCase{"last element cut", 2, 11, 1, true},
                    CountCase{"huge count", 0x7FFFFFFF, 20, 4, true},
                    CountCase{"count field itself missing", 4, 3, 0, false}));

// Nine bytes less the start at 2 leave seven, which is three elements of two bytes; the odd byte
// at 8 is dropped without a notice. A record that ends where the array starts gives no elements
// and no text.
TEST(FieldArrays, FitsTakesTheWholeElementsTheRecordHolds) {
  static constexpr Field kTable[] = {arrayOf(u16(0x02, "w"), countFits())};
  Data d(9);
  d.u16(2, 1).u16(4, 2).u16(6, 3).u8(8, 0xFF);
  EXPECT_EQ(printed(kTable, d, 9), field(0, 2, "w[0]", "1") + field(0, 4, "w[1]", "2") + field(0, 6, "w[2]", "3"));
  EXPECT_EQ(printed(kTable, d, 2), "");
}

int32_t fmtPair(Out& out, FormatContext& ctx, Bytes data) {
  static constexpr Field kPair[] = {u16(0, "a"), u16(2, "b")};
  printStruct(out, ctx, data, StructDesc{"PAIR", 4, kPair});
  return 0;
}
// Inside fmtPair the name kPair means its local field table; from here on it means this layout.
// The size of 4 has to match the two 16-bit fields, since the tests expect repeated pairs to lie
// four bytes apart.
constexpr Layout kPair{"PAIR", 4, fmtPair};

// The null name suppresses the field line, so just the headers of the two pairs appear. Their
// addresses come from the view's base: 0x40 + 4 = 0x44, then 0x48. Offsets inside a pair start
// again at 0, one level below its header.
TEST(FieldArrays, NestedStructuresRepeatAtTheirOffsets) {
  static constexpr Field kTable[] = {arrayOf(nested(0x04, nullptr, kPair), fixedCount(2))};
  static constexpr StructDesc kOuter{"OUTER", 12, kTable};
  Data d(12);
  d.u16(4, 1).u16(6, 2).u16(8, 3).u16(10, 4);
  Out out;
  FormatContext ctx;
  printStruct(out, ctx, Bytes(d.vec().data(), 12, 0x40), kOuter);
  EXPECT_EQ(out.text(), header(0, "OUTER", 0x40, 12) + header(1, "PAIR", 0x44, 4) + field(2, 0, "a", "1") +
                            field(2, 2, "b", "2") + header(1, "PAIR", 0x48, 4) + field(2, 0, "a", "3") +
                            field(2, 2, "b", "4"));
  EXPECT_EQ(ctx.level, 0);
}

// ---- Pointers -------------------------------------------------------------------

class FieldPointers : public testing::Test {
 protected:
  // The fixture keeps its own copy because callers pass temporaries, while the view given to
  // memory_ points at the bytes. When images_ grows, the inner vectors are moved and keep their
  // buffers, so earlier views stay valid.
  void map(uint32_t address, const std::vector<uint8_t>& bytes) {
    images_.push_back(bytes);
    memory_.map(address, Bytes(images_.back().data(), static_cast<uint32_t>(images_.back().size()), address));
  }
  // The memory is handed in even when follow is false, so the flag alone decides whether a target
  // is printed. Both the level and the follow depth must return to zero.
  std::string run(std::span<const Field> fields, const Data& d, bool follow) {
    Out out;
    FormatContext ctx;
    ctx.followPointers = follow ? 1 : 0;
    ctx.memory = &memory_;
    printFields(out, ctx, Bytes(d.vec().data(), static_cast<uint32_t>(d.size())), fields);
    EXPECT_EQ(ctx.level, 0);
    EXPECT_EQ(ctx.followDepth, 0u);
    return out.text();
  }
  std::vector<std::vector<uint8_t>> images_;
  engine::EngineMemory memory_;
};

constexpr uint32_t kTarget = 0x70000000;

// The target is mapped, so the missing structure and text can't be put down to missing memory.
// pNull is never written and stays zero, which prints as NULL.
TEST_F(FieldPointers, NotFollowedPrintsThePointerAlone) {
  static constexpr Field kTable[] = {pointerTo(0, "pPair", kPair), pointerToText(4, "pName", 32),
                                     pointerTo(8, "pNull", kPair)};
  map(kTarget, Data(4).u16(0, 5).u16(2, 6));
  Data d(12);
  d.u32(0, kTarget).u32(4, kTarget);
  EXPECT_EQ(run(kTable, d, false),
            field(0, 0, "pPair", "70000000") + field(0, 4, "pName", "70000000") + field(0, 8, "pNull", "NULL"));
}

// The followed structure starts at the level of the pointer's own line and its header shows the
// target address. A null pointer is not followed and raises no notice.
TEST_F(FieldPointers, FollowedTheStructurePrintsAfterTheValueLine) {
  static constexpr Field kTable[] = {pointerTo(0, "pPair", kPair), pointerTo(4, "pNull", kPair)};
  map(kTarget, Data(4).u16(0, 5).u16(2, 6));
  Data d(8);
  d.u32(0, kTarget);
  EXPECT_EQ(run(kTable, d, true), field(0, 0, "pPair", "70000000") + header(0, "PAIR", kTarget, 4) +
                                      field(1, 0, "a", "5") + field(1, 2, "b", "6") + field(0, 4, "pNull", "NULL"));
}

// A target that is not wholly present is not printed in part: there is no PAIR header, just the
// notice under the pointer's value.
TEST_F(FieldPointers, FollowedIntoMemoryThatLacksTheStructureGivesTheNotice) {
  static constexpr Field kTable[] = {pointerTo(0, "pPair", kPair)};
  map(kTarget, Data(3));  // one byte short
  Data d(4);
  d.u32(0, kTarget);
  EXPECT_EQ(run(kTable, d, true), field(0, 0, "pPair", "70000000") + outsideNotice("pPair"));
}

// The text ends at its zero byte, before the eight bytes allowed are used up. For the unmapped
// 0x71000000 the line falls back to the pointer value and the notice follows it.
TEST_F(FieldPointers, FollowedTextStandsInPlaceOfTheValue) {
  static constexpr Field kTable[] = {pointerToText(0, "pName", 8), pointerToText(4, "pLost", 8)};
  map(kTarget, Data().text(0, "QX5SYS").u8(6, 0));
  Data d(8);
  d.u32(0, kTarget).u32(4, 0x71000000);
  EXPECT_EQ(run(kTable, d, true),
            field(0, 0, "pName", "QX5SYS") + field(0, 4, "pLost", "71000000") + outsideNotice("pLost"));
}

// The count at offset 0 is first limited to the cap of 3, then by the eight mapped bytes, which
// hold 8 / 4 = 2 pairs. A negative count leaves the pointer line alone.
TEST_F(FieldPointers, FollowedArrayIsCappedAndBoundedByMemory) {
  static constexpr Field kTable[] = {pointerToArray(4, "pPairs", kPair, countAt(0, Read::I32), 3)};
  map(kTarget, Data(8).u16(0, 1).u16(2, 2).u16(4, 3).u16(6, 4));
  struct Case {
    int32_t count;
    std::string tail;
  } cases[] = {
      {1, header(0, "PAIR", kTarget, 4) + field(1, 0, "a", "1") + field(1, 2, "b", "2")},
      {2, header(0, "PAIR", kTarget, 4) + field(1, 0, "a", "1") + field(1, 2, "b", "2") +
              header(0, "PAIR", kTarget + 4, 4) + field(1, 0, "a", "3") + field(1, 2, "b", "4")},
      // three asked for (the cap), two held
      {1000, header(0, "PAIR", kTarget, 4) + field(1, 0, "a", "1") + field(1, 2, "b", "2") +
                 header(0, "PAIR", kTarget + 4, 4) + field(1, 0, "a", "3") + field(1, 2, "b", "4") +
                 outsideNotice("pPairs")},
      {-1, ""},
  };
  for (const Case& c : cases) {
    Data d(8);
    d.i32(0, c.count).u32(4, kTarget);
    EXPECT_EQ(run(kTable, d, true), field(0, 4, "pPairs", "70000000") + c.tail) << c.count;
  }
}

// A structure that points to itself: the chain ends at the context's bound.
int32_t fmtLink(Out& out, FormatContext& ctx, Bytes data);
// The layout needs the function, the field table needs the layout and the function body needs the
// table. Declaring fmtLink ahead of its body is what lets this circle compile, so keep the order.
constexpr Layout kLink{"LINK", 4, fmtLink};
constexpr Field kLinkFields[] = {pointerTo(0, "next", kLink)};
int32_t fmtLink(Out& out, FormatContext& ctx, Bytes data) {
  printStruct(out, ctx, data, StructDesc{kLink, kLinkFields});
  return 0;
}

// The outer record prints at level 0, then the same mapped block is followed three times, at
// levels 1 to 3. The pointer met at level 4 is refused with a message indented to that level.
// Without the bound the recursion would have no end.
TEST_F(FieldPointers, ACycleStopsAtTheFollowDepth) {
  map(kTarget, Data(4).u32(0, kTarget));
  Out out;
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &memory_;
  ctx.maxFollowDepth = 3;
  fmtLink(out, ctx, view(Data(4).u32(0, kTarget)));
  std::string want = header(0, "LINK", 0, 4) + field(1, 0, "next", "70000000");
  for (int k = 1; k <= 3; ++k) want += header(k, "LINK", kTarget, 4) + field(k + 1, 0, "next", "70000000");
  want += qx5test::indent(4) + "*** next: chain longer than 3 blocks; the rest is not followed ***\n";
  EXPECT_EQ(out.text(), want);
  EXPECT_EQ(ctx.followDepth, 0u);
  EXPECT_EQ(ctx.level, 0);
}

// Asking to follow without a memory gives the same notice as a target that is not mapped.
TEST_F(FieldPointers, NoMemoryMeansNothingIsFollowed) {
  static constexpr Field kTable[] = {pointerTo(0, "pPair", kPair)};
  Data d(4);
  d.u32(0, kTarget);
  Out out;
  FormatContext ctx;
  ctx.followPointers = 1;  // but no memory handed in
  printFields(out, ctx, view(d), kTable);
  EXPECT_EQ(out.text(), field(0, 0, "pPair", "70000000") + outsideNotice("pPair"));
}

// ---- Cursor ---------------------------------------------------------------------

TEST(Cursor, ReadsForwardInBothByteOrders) {
  Data d(10);
  d.u16(0, 0x1234).bytes(2, {0x12, 0x34, 0x56, 0x78}).u32(6, 0xCAFEF00D);
  Cursor c(Bytes(d.vec().data(), 10, 0x100));
  EXPECT_EQ(c.u16(), 0x1234);
  EXPECT_EQ(c.addr(), 0x102u);
  EXPECT_EQ(c.u32be(), 0x12345678u);
  EXPECT_EQ(c.u32(), 0xCAFEF00Du);
  EXPECT_TRUE(c.atEnd());
  EXPECT_FALSE(c.ranOut());
}

TEST(Cursor, ChildrenNarrowAndTheWalkEndsWhenLengthsLie) {
  // Records of [len:u8][body]: the third claims more than is left.
  const std::vector<uint8_t> bytes = {3, 'a', 'b', 2, 'c', 9, 'd', 'e'};
  Cursor c(view(bytes));
  std::vector<std::string> bodies;
  int steps = 0;
  // The step limit ends the loop if the cursor ever stops advancing, as a zero length could cause.
  // atEnd is tested first, so the last check does not raise steps and it stays at 3.
  while (!c.atEnd() && steps++ < 10) {
    // The length counts its own byte: 3 covers the length and "ab". peek leaves the cursor where
    // it is, and child then moves it past the record. For the length 9 just three bytes are left,
    // so the child is cut to them and the parent reports that it ran out.
    Cursor rec = c.child(c.peek().u8(0));
    rec.skip(1);
    const Bytes body = rec.take(rec.remaining());
    bodies.emplace_back(reinterpret_cast<const char*>(body.data()), body.size());
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{"ab", "c", "de"}));
  EXPECT_TRUE(c.ranOut());
  EXPECT_EQ(steps, 3);
}

// A four-byte read over three bytes gives 0 and not the partial value 0x030201. The cursor still
// moves to the end, so the three bytes cannot be read afterwards, and later calls yield nothing.
TEST(Cursor, ReadingPastTheEndGivesZeroAndStaysAtTheEnd) {
  const std::vector<uint8_t> bytes = {1, 2, 3};
  Cursor c(view(bytes));
  EXPECT_EQ(c.u32(), 0u);
  EXPECT_TRUE(c.ranOut());
  EXPECT_TRUE(c.atEnd());
  EXPECT_EQ(c.remaining(), 0u);
  EXPECT_EQ(c.take(5).size(), 0u);
  EXPECT_FALSE(c.skip(1));
  EXPECT_EQ(c.u8(), 0);
}

}  // namespace

// Lock manager blocks in the logging label style.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/locktext.h"
#include "engn/sqt/out.h"
#include "formatters/logging/logging.h"
#include "logging_expected.h"
#include "platform/engine.h"
#include "route_checks.h"

namespace {

using qx5test::cfmt;

// Runs one block formatter over the bytes of d and returns its text. The third value given to
// Bytes, at, is a base offset: it moves the addresses a formatter prints, not the bytes it reads,
// as the SQLP_LTRN test shows with 0x300.
template <class F>
std::string run(F f, const qx5test::Data& d, uint32_t at = 0) {
  qx5::Out out;
  f(out, qx5::Bytes(d.vec().data(), static_cast<uint32_t>(d.size()), at));
  return out.text();
}

// Builds one expected line: the newline comes first and the label is right-aligned in 45 columns.
// The value passes through c_str(), so it ends at its first NUL. A text with a NUL inside has to
// be put together by hand, as the last state in the SQLP_LRB test is.
std::string line45(const char* label, const std::string& value) { return cfmt("\n %45s %s", label, value.c_str()); }

// This block uses labels 25 columns wide, so line45 does not fit and each line is spelled out. The
// twelve name bytes print as 24 lower-case hex digits with no blank after the label, while the
// lock type prints in upper case.
TEST(SqlpLockInfo, NameGluedToItsLabelThenTheFields) {
  qx5test::Data d(0x38);
  d.bytes(0, {0x01, 0x0A, 0x00, 0xFF, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}).u8(0x0C, 0x5B);
  d.u32(0x10, 0).i32(0x14, -2).i32(0x18, 3).i32(0x1C, 1).i32(0x20, 5).i32(0x24, -7);
  // The 99999 at 0x30 appears nowhere in the expected text, so the exact comparison fails if the
  // formatter starts to print that word.
  d.u32(0x28, 0xA0).u32(0x2C, 0xB1C2).u32(0x30, 99999).u32(0x34, 0xFFFFFFFF);
  const std::string expected = cfmt("\n %25s", "name =") + "010a00ff123456789abcdef0" + cfmt("\n %25s %2.2X", "lockType =", 0x5B) +
                               cfmt("\n %25s %s", "pLRB =", "NULL") + cfmt("\n %25s %d", "prevIntent =", -2) +
                               cfmt("\n %25s %d", "curIntent =", 3) + cfmt("\n %25s %d", "already_locked =", 1) +
                               cfmt("\n %25s %d", "intent =", 5) + cfmt("\n %25s %d", "duration =", -7) +
                               cfmt("\n %25s x%X", "rlInFlags =", 0xA0) + cfmt("\n %25s x%X", "rlOutFlags =", 0xB1C2) +
                               cfmt("\n %25s x%X", "cursorBitmap =", 0xFFFFFFFFu);
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LOCK_INFO, d), expected);
  // Only the pointer changes for the second run. A zero pointer prints NULL; any other prints
  // eight digits, so the leading zero of 0ABC0000 has to stay.
  d.u32(0x10, 0x0ABC0000);
  EXPECT_NE(run(qx5::fmtDps_SQLP_LOCK_INFO, d).find(cfmt("\n %25s %s", "pLRB =", "0ABC0000")), std::string::npos);
}

// Builds a 0x30-byte record in which only the state byte at 0x04 varies. The state decides how the
// same bytes are read: as a request, as a header, or not at all past the state line. The
// 4000000000 at 0x14 is above the signed 32-bit range, so the hold count must print unsigned.
qx5test::Data lrb(char state) {
  qx5test::Data d(0x30);
  d.u32(0x00, 0x11110000).u8(0x04, static_cast<uint8_t>(state)).u8(0x06, 0).u8(0x07, 2).u8(0x08, 9).u8(0x09, 'G');
  d.u8(0x0A, 13).u8(0x0E, 1).u32(0x14, 4000000000u).u32(0x18, 77).u32(0x1C, 0).u32(0x20, 0x22220000);
  d.u32(0x24, 0x33330000).u32(0x28, 0xC0);
  return d;
}

// States L and D print the whole request, H prints the header lines, and F and an unknown letter
// stop after the state line. The next-in-chain pointer comes first in each case.
TEST(SqlpLrb, LinesByState) {
  const std::string next = line45("Next Lock in Chain =", "11110000");
  // Mode 13 is one past 12, which has a name (NW), so the line falls back to the invalid text with
  // the number in hex. The zero conversion mode prints as three dots.
  const std::string request = line45("Mode =", "Invalid mode (0xD)") + line45("Duration =", "1") +
                              line45("Conversion Mode =", "...") + line45("Conversion Duration =", "2") +
                              line45("chainNum =", "9") + line45("Status =", "G") +
                              line45("Transaction Handle =", "77") + line45("CursorBitmap =", "000000C0") +
                              line45("Header Address =", "22220000") + line45("Next LRB =", "NULL") +
                              line45("Hold Count =", "4000000000");
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LRB, lrb('L')), next + line45("Lock State =", "Lock") + request);
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LRB, lrb('D')), next + line45("Lock State =", "Deadlock Victim") + request);
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LRB, lrb('F')), next + line45("Lock State =", "Free"));
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LRB, lrb('Q')), next + line45("Lock State =", "Unknown (Q)"));
  // The state byte itself goes into the text, here a NUL. The two characters after the bracket are
  // added with an explicit length of 2, because a plain literal would end at the NUL and lose the
  // closing bracket.
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LRB, lrb('\0')), next + line45("Lock State =", "Unknown (") + std::string("\0)", 2));

  // A header: group mode 0 prints "NON"; both chain pointers 0 print NULL.
  qx5test::Data h = lrb('H');
  // Offset 0x20 is the header address in a request but one of the two chain pointers in a header,
  // so clearing it here changes a different line.
  h.u32(0x00, 0).u32(0x20, 0);
  char name[128];
  // The header's lock name covers 13 bytes from offset 8, which a request reads as chain number,
  // status, mode, duration and the start of the hold count. The expected name comes from
  // formatLockName itself, so this pins where the name is read, not how it is spelled.
  qx5::formatLockName(qx5::Bytes(h.vec().data() + 8, 13), name);
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LRB, h), line45("Next Lock in Chain =", "NULL") + line45("Lock State =", "Header") +
                                            line45("Group Mode =", "NON") + line45("Lock Name =", name) +
                                            line45("Hash Entry Address =", "33330000") + line45("Next LRB =", "NULL") +
                                            line45("Tail LRB =", "NULL"));
  char mode[40];
  // The flag matters for mode 0: true gives the three dots of the conversion mode line, false the
  // NON of the group mode line.
  qx5::lrbModeText(12, false, mode, sizeof mode);
  EXPECT_STREQ(mode, ".NW");
  qx5::lrbModeText(0, true, mode, sizeof mode);
  EXPECT_STREQ(mode, "...");
  qx5::lrbModeText(0, false, mode, sizeof mode);
  EXPECT_STREQ(mode, "NON");
}

// Builds a lock control block of the given size whose word at 0x17C claims the given number of
// resource sets. The two need not agree, which is what the size cases use. Three of the 64-bit
// fields carry a non-zero upper half: 0x100000005 at 0x10 is expected as 5, 0x200000006 as 6 and
// 0x700000400 as 0x400 pages, so only the low half is printed. The free count at 0x60 prints in
// full.
qx5test::Data lcb(size_t size, uint32_t sets) {
  qx5test::Data d(size);
  d.u32(0x00, 128).u32(0x04, 0x00F0).u32(0x08, 16).u32(0x0C, 3000).u64(0x10, 0x100000005ull).u32(0x18, 10000);
  d.u32(0x1C, 0x1C1C0000).u32(0x20, 1021).u32(0x24, 509).u32(0x28, 11).u32(0x2C, 12).u32(0x30, 13);
  d.u64(0x38, 0x200000006ull).u32(0x48, 0x48480000).u32(0x4C, 0x4C4C0000).u32(0x50, 0x50500000).u32(0x54, 0x54540000);
  d.u64(0x60, 12345678901ull).u64(0x68, 0x700000400ull).u32(0x70, 1).u32(0x74, 60).u32(0x78, 0x78780000);
  d.u32(0x17C, sets);
  return d;
}

// Expected text for the fields that follow the totals, matching the values lcb() writes; change
// both together. The maxtrans line stands twice, and the exact comparison needs both. Only the
// exceedNonTableLockLimit text varies between callers.
std::string lcbFixed(const char* exceeded) {
  return cfmt("\n %45s %u pages ", "Physical Size of Locklist =", 0x400u) +
         cfmt("\n %45s %llu LRBs", "lrbFreeCount =", 12345678901ull) + line45("maxtrans =", "128") +
         line45("maxtrans =", "128") + line45("lcbFlags =", "000000F0") + line45("maxNonTableLocks =", "3000") +
         line45("lmaxTrigger =", "5") + line45("dlchkTime =", "10000") + line45("Hash Table Address =", "1C1C0000") +
         line45("Hash Table Size For Non-Table Partition =", "1021") +
         line45("Hash Table Size For Table Partition =", "509") +
         line45("Montgomery Inverse for Non-Table Partition =", "11") +
         line45("Montgomery Inverse for Table Partition =", "12") +
         line45("Montgomery Inverse for Tentry Chains =", "13") + line45("maxLrbPerTran =", "6") +
         line45("Deadlock Detector Matrix Address =", "48480000") + line45("BSU DBCB pointer =", "4C4C0000") +
         line45("LDD control block =", "50500000") + line45("GDD control block =", "54540000") +
         line45("exceedNonTableLockLimit =", exceeded) + line45("waitOnIndoutMsgTime =", "60") +
         line45("agentLrbCacheSize =", "16") + line45("Stack pointer =", "78780000");
}

// The index is printed from 1. The blanks after the numbers and the newline that ends the index
// line are part of the format, so an empty line follows the index. The counts are 0 because lcb()
// writes nothing into the sets.
std::string resourceSet(int i) {
  return cfmt("\n %45s %d \n", "Resource Set Index", i) + cfmt("\n %45s %u ", "Resource Set lrbBL_count =", 0u) +
         cfmt("\n %45s %u ", "Resource Set lrbSL_count =", 0u);
}
const std::string kTotals =
    cfmt("\n %45s %u ", "Total lrbBL_count =", 0u) + cfmt("\n %45s %u ", "Total lrbSL_count =", 0u);
// Expected once, in place of the remaining sets, when the record ends before the claimed count is
// reached. The totals and fixed fields still follow it.
const std::string kSetsOutside = "\n*** resource sets: the rest lies outside the record ***\n";

TEST(SqlpLcb, ResourceSetsAsTheRecordHoldsThemThenTheFixedFields) {
  // The sizes probe where a set still fits. 48 bytes past 0x190 hold two sets, but with 47 the
  // second is cut by one byte and gives way to the note. A count of 0xFFFFFFFF must stop at the
  // end of the record, and a record of 0x180 bytes has room for no set at all.
  struct Case {
    size_t size;
    uint32_t sets;
    std::string expected;
  } const cases[] = {
      {0x190, 0, kTotals + lcbFixed("TRUE")},
      {0x190 + 48, 2, resourceSet(1) + resourceSet(2) + kTotals + lcbFixed("TRUE")},
      {0x190 + 24, 0xFFFFFFFF, resourceSet(1) + kSetsOutside + kTotals + lcbFixed("TRUE")},
      {0x190 + 47, 2, resourceSet(1) + kSetsOutside + kTotals + lcbFixed("TRUE")},
      {0x180, 5, kSetsOutside + kTotals + lcbFixed("TRUE")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    EXPECT_EQ(run(qx5::fmtDps_SQLP_LCB, lcb(c.size, c.sets)), c.expected);
  }
  // The word at 0x70 was 1 for TRUE; 2 gives FALSE, so being non-zero is not enough.
  qx5test::Data two = lcb(0x190, 0);
  two.u32(0x70, 2);
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LCB, two), kTotals + lcbFixed("FALSE"));
  qx5test::expectRefusesShortRecord("SQLP_LCB", 0x180);
}

// The values differ from each other, so two swapped fields would show. The -1 and -9 need signed
// printing. The 555 at 0x674 is not in the expected text, which pins that it stays unprinted.
TEST(SqlpGddCb, FieldsInTableOrder) {
  qx5test::Data d(0x688);
  d.u32(0x00, 0xF00D).i32(0x04, -1).i32(0x08, 8).i32(0x0C, 64).u32(0x10, 0x10100000).u32(0x14, 0x14140000);
  d.i32(0x18, 3).u32(0x1C, 0x1C1C0000).u32(0x20, 0x20200000).u32(0x24, 0x24240000).i32(0x28, 4).i32(0x2C, 1);
  d.i32(0x30, 2).u32(0x34, 0x34340000).i32(0x38, 0).u32(0x3C, 0x3C3C0000).i32(0x66C, 100).i32(0x670, 4096);
  d.i32(0x674, 555).i32(0x678, 2048).i32(0x67C, 17).i32(0x684, -9);
  EXPECT_EQ(run(qx5::fmtDps_SQLP_GDD_CB, d),
            line45("flags =", "0000F00D") + line45("sleepTime =", "-1") + line45("matrixWidth =", "8") +
                line45("matrixSize =", "64") + line45("WaitForGraph pointer =", "10100000") +
                line45("uniqueCand pointer =", "14140000") + line45("numCandidates =", "3") +
                line45("candidateIndex pointer =", "1C1C0000") + line45("stack pointer =", "20200000") +
                line45("VictimList pointer =", "24240000") + line45("VictimList size =", "4") +
                line45("numVictims =", "1") + line45("numParticipants =", "2") +
                line45("SuspendedList pointer =", "34340000") + line45("numSuspended =", "0") +
                line45("NodeInfo pointer =", "3C3C0000") + line45("offset =", "100") + line45("buffsize =", "4096") +
                line45("edgeBufSize =", "2048") + line45("edgeBufUsed =", "17") +
                line45("DbMonEdgeMatrixWidth =", "-9"));
  qx5test::expectRefusesShortRecord("SQLP_GDD_CB", 0x688);
}

// Builds a transaction block with ten chain entries, 132 bytes apart from 0x78. Each entry has its
// pointer at +0 and its lock count at +8; the counts run from 1 to 10 and sum to 55. The stored
// total at 0x5BC is signed, so callers can pass a negative one.
qx5test::Data ltrn(int32_t stored, uint32_t nonTable) {
  qx5test::Data d(0x5D8);
  for (uint32_t i = 0; i < 10; ++i) d.u32(0x78 + 132 * i, 0xE0000000 + i).u32(0x78 + 132 * i + 8, i + 1);
  d.u32(0x5A8, nonTable).u32(0x5AC, 2).u32(0x5B4, 0xAB000000).u32(0x5B8, 40).i32(0x5BC, stored).u32(0x5C0, 1);
  d.u32(0x5C4, 0x81).i32(0x5CC, -3).u32(0x5D0, 0xCC000000).u32(0x5D4, 0xDD000000);
  return d;
}

// uow is the count after the subtraction, not the stored one. The numNonTableLocks line is fixed
// at 5, so a full comparison works only with records built with nonTable 5. The latch at +4 of an
// entry is shown by address, not content: with at 0x300 the first is 0x300 + 0x78 + 4 = 0x37C.
std::string expectedLtrn(uint32_t uow, uint32_t at) {
  std::string s = line45("numNonTableLocks =", "5") + line45("DLpriority =", "2") + line45("awb_ptr =", "AB000000") +
                  line45("uow_locks_held_top =", "40") + cfmt("\n %45s %u", "uow_locks_held =", uow) +
                  line45("escalationNeeded =", "1");
  for (uint32_t i = 0; i < 10; ++i) {
    s += cfmt("\n\t\tTransaction Chain Entry %u", i);
    s += cfmt("\n %50s %08X address of entry_latch %08X", "tranptr =", 0xE0000000 + i, at + 0x78 + 132 * i + 4);
    s += cfmt("\n %50s %u", "chain_locks_held =", i + 1);
  }
  return s + line45("tran_flags =", "00000081") + line45("chainNum =", "-3") + line45("cursorprt =", "CC000000") +
         line45("prevcursorprt =", "DD000000");
}

// The printed count is the stored total less the non-table locks, held at 0. With 5 non-table
// locks, 9 gives 4, while 3 would give -2 and prints 0. The largest signed value gives 0x7FFFFFFA.
TEST(SqlpLtrn, UnitOfWorkLocksNeverBelowZero) {
  struct Case {
    int32_t stored;
    uint32_t uow;
  } const cases[] = {{9, 4}, {5, 0}, {3, 0}, {-100, 0}, {0x7FFFFFFF, 0x7FFFFFFA}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(run(qx5::fmtDps_SQLP_LTRN, ltrn(c.stored, 5), 0x300), expectedLtrn(c.uow, 0x300));
  }
  // 5 less than the non-table locks: 0, never a wrapped count.
  EXPECT_NE(run(qx5::fmtDps_SQLP_LTRN, ltrn(5, 9)).find(cfmt("\n %45s %u", "uow_locks_held =", 0u)), std::string::npos);
  qx5test::expectRefusesShortRecord("SQLP_LTRN", 0x5D8);
}

TEST(SqlpLtrn, KernelSettingsSumTheChainCounts) {
  qx5test::Data krcb(0x1548);
  const qx5::Bytes view(krcb.vec().data(), static_cast<uint32_t>(krcb.size()));
  // Keeps the engine's kernel block pointer as it was and puts it back when the test ends, also on
  // an early exit. It must be created before the pointer is first changed, or later tests would
  // find it aimed at this test's local data.
  struct Restore {
    const qx5::Bytes* was = qx5::engine::sqlz_krcbp;
    ~Restore() { qx5::engine::sqlz_krcbp = was; }
  } restore;
  qx5::engine::sqlz_krcbp = &view;
  // Both settings 0: the stored total still counts.
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LTRN, ltrn(9, 5)), expectedLtrn(4, 0));
  // Either setting: the ten chain counts (1 to 10, 55) less the 5.
  krcb.u16(0x1546, 0xFFFF);
  const qx5::Bytes v1(krcb.vec().data(), static_cast<uint32_t>(krcb.size()));
  qx5::engine::sqlz_krcbp = &v1;
  // The same record now prints 55 - 5 = 50 instead of 9 - 5 = 4, so the stored total is ignored
  // once the setting is on.
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LTRN, ltrn(9, 5)), expectedLtrn(50, 0));
  qx5test::Data other(0x1548);
  // A fresh kernel block leaves the halfword at 0x1546 at 0, so the word at 0x14A0 is tested
  // alone.
  other.u32(0x14A0, 1);
  const qx5::Bytes v2(other.vec().data(), static_cast<uint32_t>(other.size()));
  qx5::engine::sqlz_krcbp = &v2;
  // A stored total of -1 would print 0, so 50 can only come from the chain counts.
  EXPECT_EQ(run(qx5::fmtDps_SQLP_LTRN, ltrn(-1, 5)), expectedLtrn(50, 0));
}

// Covers the minimum sizes of the two blocks whose own tests above leave them out.
TEST(SqlpLockBlocks, RoutesWithTheirSizes) {
  qx5test::expectRefusesShortRecord("SQLP_LOCK_INFO", 0x38);
  qx5test::expectRefusesShortRecord("SQLP_LRB", 0x30);
}

}  // namespace

// Transaction entries: every line in print order, states, savepoints, XIDs,
// texts and sentinels, and the paths that follow the entry's pointers.
#include <gtest/gtest.h>

#include <string>

#include "console_capture.h"
#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "formatters/logging/logging.h"
#include "logging_expected.h"
#include "platform/engine.h"
#include "route_checks.h"

namespace {

using qx5test::cfmt;

// The width of 45 pads the label on the left, and the line break comes first, so concatenated
// calls reproduce whole runs of output and a line printed in between breaks the match.
std::string l45(const char* label, const std::string& value) { return cfmt("\n %45s %s", label, value.c_str()); }
std::string u45(const char* label, unsigned long long v) { return cfmt("\n %45s %llu", label, v); }

// A nonzero base makes addresses in the output differ from offsets inside the record: the latch at
// 0x580 must print as 0x2000 + 0x580 = 00002580.
constexpr uint32_t kAt = 0x2000;  // the entry's offset in the dump file

// Fills 4 + 4 + 4 + 128 = 140 bytes (0x8C), so an XID written at 0x29C ends exactly at 0x328,
// where the next field starts.
void xid(qx5test::Data& d, uint32_t at, uint32_t formatId) {
  d.u32(at, formatId).i32(at + 4, 12).i32(at + 8, -1);
  for (uint32_t i = 0; i < 128; ++i) d.u8(at + 12 + i, static_cast<uint8_t>(i * 2));
}

// Builds the text for what xid() stores: 12 and -1 are its two fixed integers. idHex is the format
// id in memory order, low byte first, so 0x41623344 reads 44336241. In chars only letters survive:
// 44 33 62 41 gives "D.bA", the digit 3 becoming a dot.
std::string xidText(const char* idHex, const char* chars) {
  std::string s = cfmt("%s(%s), %d, %d)", idHex, chars, 12, -1);
  // A new row starts at every tenth byte, so the 128 bytes make twelve full rows and a last one of
  // eight.
  for (uint32_t i = 0; i < 128; ++i) s += cfmt(i % 10 == 0 ? "\n\t\t%02X" : " %02X", (i * 2) & 0xFF);
  return s;
}

// Base record for the tests, which patch their own copy. Most fields hold a value of their own, so
// a line that reads the wrong offset shows up as a wrong number. Changing a value here means
// changing expectedEntryUpToLtrn too.
qx5test::Data tentry() {
  qx5test::Data d(0xB88);
  d.u32(0x000, 0x0000AAAA).u32(0x004, 0x51000000).u32(0x008, 0x52000000).u32(0x00C, 0x53000000);
  // The two halves of the application handle differ in sign handling: 0xFFFF at 0x022 is printed
  // first as -1, and 0xFFFE at 0x020 second as 65534.
  d.u32(0x010, 0x54000000).u32(0x01C, 4242).u16(0x020, 0xFFFE).u16(0x022, 0xFFFF).u32(0x028, 0x55000000);
  d.u32(0x048, 0x56000000).u32(0x04C, 2).u32(0x050, 1).u64(0x058, 10000000000ull).u64(0x060, 20000000000ull);
  d.u64(0x068, 30000000000ull).u64(0x070, 40000000000ull).u32(0x078, 50).u32(0x07C, 0x57000000);
  d.u32(0x080, 0x58000000).u32(0x084, 0x59000000).u32(0x088, 6).u32(0x08C, 2).u32(0x090, 0x80000001);
  d.u32(0x094, 0x40).u32(0x098, 7).u32(0x09C, 8);
  // LSNs are stored as bytes because they print in stored order: these end in 10 A0 and come out
  // as 00000000000010A0. Writing them with u64 would reverse them.
  d.bytes(0x0A0, {0, 0, 0, 0, 0, 0, 0x10, 0xA0}).bytes(0x0A8, {0, 0, 0, 0, 0, 0, 0x10, 0xA8});
  d.bytes(0x0B0, {0, 0, 0, 0, 0, 0, 0x10, 0xB0}).bytes(0x0C0, {0, 0, 0, 0, 0, 0, 0x10, 0xC0});
  d.u64(0x0C8, 123456789012ull).bytes(0x0D0, {0x0D, 0x01, 0x0D, 0x02, 0x0D, 0x03});
  d.bytes(0x0D8, {0, 0, 0, 0, 0, 0, 0x10, 0xD8}).bytes(0x0E0, {0, 0, 0, 0, 0, 0, 0x10, 0xE0});
  d.u32(0x0E8, 1).u32(0x0EC, 3);
  // Eight slots of 24 bytes start at 0x0F8 and end at 0x1B8, just before the count of used slots.
  // Slots past the count are filled as well, so that showing all entries has something to print.
  for (uint32_t i = 0; i < 8; ++i) {
    const uint32_t s = 0x0F8 + 24 * i;
    d.u32(s, 100 + i).i32(s + 4, -static_cast<int32_t>(i)).u32(s + 0x0C, 0x5A000000 + i);
    d.bytes(s + 0x10, {0, 0, 0, 0, 0, 0, 0x5A, static_cast<uint8_t>(i)});
  }
  // The savepoint block starts at 0x0F0 and keeps its used count at +0xC8. Tests change this count
  // while the expected text keeps both counter lines at 3, so those lines must not be taken from
  // here.
  d.i32(0x0F0 + 0xC8, 3);
  d.u32(0x1C0, 0x5B000000).u32(0x1C4, 0x5C000000).bytes(0x1C8, {0xDE, 0xAD, 0xBE, 0xEF}).i32(0x1CC, -5);
  // Both values are printed twice in different forms: 0xABC as hex 0ABC and later as decimal 2748,
  // the 1 as "1" and later as "True".
  d.u16(0x1D0, 0xABC).u16(0x1D2, 1);
  for (uint32_t i = 0; i < 16; ++i) d.u8(0x1D4 + i, static_cast<uint8_t>(0xF0 + i));
  d.u32(0x1E8, 0x12345).bytes(0x1F0, {0x00, 0x00, 0x00, 0x00, 0x12, 0x34, 0xAB, 0xCD});
  d.u32(0x1F8, 0x5D000000).u32(0x1FC, 1208).u32(0x200, 1765000000);
  d.text(0x204, "QX5APP").text(0x25A, "0001").text(0x275, "QX5USER");
  // The next field begins at 0x260 + 21 = 0x275, so a reader that looked for a terminator instead
  // of stopping at the field width would run on into "QX5USER".
  d.text(0x260, "QX5DB1ALIASNAMEXXXXXX");  // all 21 characters, no NUL
  d.u32(0x294, 0x5E000000).u32(0x298, 0x5F000000);
  xid(d, 0x29C, 0x41623344);  // "Ab3D"
  d.u32(0x328, 0x60000000).u32(0x32C, 4).u16(0x334, 2).u16(0x336, 3).u32(0x338, 0x61000000);
  d.u32(0x33C, 0).u32(0x340, 300).u32(0x348, 9).u32(0x34C, 1).u32(0x350, 2).u32(0x354, 0x62000000);
  // A format id of all ones marks a null XID: the formatter prints NULLXID and none of the data
  // bytes that xid() still writes here.
  xid(d, 0x358, 0xFFFFFFFF);
  d.u32(0x3E4, 0xF2);
  d.bytes(0x50C, {0x00, 0x01, 0x00, 0x02, 0x00, 0x03}).bytes(0x512, {0x00, 0x04, 0x00, 0x05, 0x00, 0x06});
  d.bytes(0x580, {0x01, 0x02, 0x0A, 0x0B}).bytes(0x584, {0xC0, 0xFF, 0xEE, 0x00}).u32(0x590, 17);
  // These two fields use opposite values from the sentinel test: here firstLso is unset (all ones)
  // and tidval is a plain zero.
  d.u64(0x598, 99).u64(0x5A0, 0xFFFFFFFFFFFFFFFFull).u64(0x5A8, 0);
  return d;
}

// Expected line for slot i of tentry(). The type is negative to show that it is read as signed,
// and the LSN bytes 5A, i read as 0x5A00 + i.
std::string savepoint(uint32_t i) {
  return cfmt("\n Save Point %u : spType %d, spPenPtr %08X, spLSN %016llX", 100 + i, -static_cast<int32_t>(i),
              0x5A000000 + i, 0x5A00ull + i);
}

// Expected text of tentry() up to the lock information. Lines stand in print order, not offset
// order: the 20000000000 stored at 0x060 comes after the 50 from 0x078. The parameter is the
// number of savepoint slots shown, the one part that varies between callers.
std::string expectedEntryUpToLtrn(uint32_t savepoints) {
  std::string s = cfmt("\n %33s (Address %08X) %s", "transsemX =", kAt, "spinlock(0000AAAA)") +
                  l45("pSuccTid =", "51000000") + l45("pPrevTid =", "52000000") + u45("logSpace =", 10000000000ull) +
                  u45("ICushionContribution =", 30000000000ull) + u45("logSpaceSaved =", 40000000000ull) +
                  u45("extraReserved =", 50) + u45("totalReservedLogSpace =", 20000000000ull) +
                  l45("Pending List Address =", "58000000") + l45("Pending List End Address =", "59000000") +
                  l45("First Pending list entry for update MRT =", "57000000") + u45("tsp_to_repair =", 2) +
                  u45("tsp_repaired =", 1) + l45("Table Space List Address =", "56000000") +
                  l45("Transaction Entry State =", "SQLP_TWRITE") + l45("tflag =", "80000001") +
                  l45("tflag2 =", "00000040") + u45("bfiCount =", 7) + u45("conSuspCount =", 8) +
                  l45("first_lsn =", "00000000000010A0") + l45("commitRecLsn =", "00000000000010A8") +
                  l45("lastlsn =", "00000000000010B0") + l45("backlsn =", "00000000000010C0") +
                  u45("nextLso =", 123456789012ull) + u45("Save Point Counter =", 3) +
                  u45("Process Idenitifier =", 4242) + u45("Pending List Length =", 6) +
                  l45("pSuccLsn =", "53000000") + l45("pPrevLsn =", "54000000") + l45("Undo LSN =", "0D01 0D02 0D03") +
                  l45("predlsn =", "00000000000010D8") + l45("propcomplsn =", "00000000000010E0") +
                  u45("Savepoint # latched =", 1) + u45("# of open savepoints =", 3);
  for (uint32_t i = 0; i < savepoints; ++i) s += savepoint(i);
  // The savepoint latch is the exception to the one-line layout: its value stands on a line of its
  // own below the label.
  s += l45("Address of spBlkHead =", "5B000000") + l45("Address of spBlkTail =", "5C000000") +
       cfmt("\n %45s\n%s", "Savepoint latch =", "deadbeef") + l45("Savepoint latch EDU =", "-5") +
       l45("tranEndFlag =", "0ABC") + l45("tranEndSem is initialized =", "1") +
       l45("tranEndSem =", "f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff") + l45("lrecflagInTran =", "12345") +
       l45("Transaction TID =", "000000001234ABCD") + l45("Transaction XID =", xidText("44336241", "D.bA")) +
       l45("xidHshBkt =", "5E000000") + l45("pNextXid =", "5F000000") + l45("tranMasterAppCB =", "5D000000") +
       u45("Code Page Identifier =", 1208) + u45("Transaction Start Time =", 1765000000) +
       l45("Application Name =", "QX5APP") + l45("Application Identifier =", "") + l45("Sequence Number =", "0001") +
       l45("Client Database Alias =", "QX5DB1ALIASNAMEXXXXXX") + l45("Application Authid =", "QX5USER") +
       l45("lock_Lst =", "60000000") + u45("axregCount =", 4) + u45("DUOW Type =", 2) + u45("DB Alias Number =", 3) +
       l45("List of DB Alias Address =", "61000000") + l45("tranEndFlag =", "2748") +
       l45("tranEndSem_init =", "True") + l45("XA Cursor With Hold =", "False") + u45("XA Timeout Value =", 300) +
       u45("dfm transaction state =", 9) + cfmt("\n %45s (%d, %d)", "App Handle =", -1, 65534) +
       l45("pTMSyncLog =", "55000000") + u45("F2PC_info.fed_access =", 1) + u45("F2PC_info.rmn =", 2) +
       l45("F2PC_info.F2PC_rm_list =", "62000000") + l45("F2PC_info.xid =", "NULLXID") +
       l45("F2PC_info.flags =", "000000F2") + cfmt("\n %43s = %s", "startLsnInTran", "0001 0002 0003") +
       cfmt("\n %43s = %s", "endLsnInTran", "0004 0005 0006") + cfmt("\n %43s = ", "pool") + "not available\n" +
       cfmt("\n %45s %08X --> %s", "Tran Entry Latch Address =", kAt + 0x580, "01020a0b") +
       cfmt("\n %45s %08X --> %s", "applLatch Address =", kAt + 0x584, "c0ffee00") + u45("myTidhdl =", 17) +
       u45("recentLsoAtTranStart =", 99) + l45("firstLso =", "SQLPT_FIRSTLSO_NOT_SET") +
       l45("tidval =", "0000000000000000");
  return s;
}

// Formats the entry directly, without the router. Passing kAt as the base of the view is what
// makes the printed addresses match the expected text; the default options follow no pointers.
std::string run(const qx5test::Data& d, const qx5::DpsFormatOptions& o = {}) {
  qx5::Out out;
  qx5::fmtDps_SQLP_TENTRY(out, qx5::Bytes(d.vec().data(), static_cast<uint32_t>(d.size()), kAt), o);
  return out.text();
}

// The lock information fills the rest of the entry: 0x5B0 + 0x5D8 = 0xB88. Its text is taken from
// its own formatter, so tests here check that it is appended, not what it says.
std::string ltrnOf(const qx5test::Data& d) {
  qx5::Out out;
  qx5::fmtDps_SQLP_LTRN(out, qx5::Bytes(d.vec().data() + 0x5B0, 0x5D8, kAt + 0x5B0));
  return out.text();
}

TEST(SqlpTentry, PrintsEveryLineInOrderThenItsLockInformation) {
  const qx5test::Data d = tentry();
  EXPECT_EQ(run(d), expectedEntryUpToLtrn(3) + ltrnOf(d));
  // Comparing with the formatter's own output would also pass if it printed nothing, so one known
  // label is required.
  EXPECT_NE(ltrnOf(d).find("numNonTableLocks ="), std::string::npos);
}

TEST(SqlpTentry, StatesSavepointsXidsAndSentinels) {
  qx5test::Data d = tentry();
  // States 14 and 15 lie on either side of the limit of the named states: 14 still has a name, 15
  // prints as an unknown value with its number.
  d.u32(0x08C, 15);
  EXPECT_NE(run(d).find(l45("Transaction Entry State =", "unknown value 15")), std::string::npos);
  d.u32(0x08C, 14);
  EXPECT_NE(run(d).find(l45("Transaction Entry State =", "SQLP_TREUSE")), std::string::npos);

  // The used count is held to the range 0 to 8 before slots are printed, so 1000 shows eight and
  // -4 none. With showAll set the count is ignored and eight slots appear, even for -4.
  struct Case {
    int32_t used;
    int32_t showAll;
    uint32_t slots;
  } const cases[] = {{3, 0, 3}, {3, 1, 8}, {1000, 0, 8}, {0, 0, 0}, {-4, 0, 0}, {-4, 1, 8}, {8, 0, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.used);
    qx5test::Data s = tentry();
    s.i32(0x0F0 + 0xC8, c.used);
    qx5::DpsFormatOptions o;
    o.showAllEntries = c.showAll;
    EXPECT_EQ(run(s, o), expectedEntryUpToLtrn(c.slots) + ltrnOf(s));
  }

  qx5test::Data x = tentry();
  xid(x, 0x29C, 0xFFFFFFFF);
  // A control character and a blank both turn into dots, while letters of either case stay.
  xid(x, 0x358, 0x7A5A2009);  // 09 20 5A 7A: ". Zz"
  const std::string text = run(x);
  // Requiring the xidHshBkt line directly after NULLXID shows that no dump of the 128 data bytes
  // comes between them.
  EXPECT_NE(text.find(l45("Transaction XID =", "NULLXID") + l45("xidHshBkt =", "5E000000")), std::string::npos);
  EXPECT_NE(text.find(l45("F2PC_info.xid =", xidText("09205a7a", "..Zz"))), std::string::npos);

  qx5test::Data t = tentry();
  // The sentinels are swapped against tentry(): a zero firstLso prints as 0, and a tidval of all
  // ones prints as not set. The 21 NULs wipe the whole name field, which ends at 0x219 where the
  // identifier starts.
  t.u64(0x5A0, 0).u64(0x5A8, 0xFFFFFFFFFFFFFFFFull).text(0x204, std::string(21, '\0')).text(0x219, "*LOCAL.QX5INST1.X");
  t.text(0x260, std::string(21, '\0'));
  const std::string sentinels = run(t);
  EXPECT_NE(sentinels.find(u45("firstLso =", 0) + l45("tidval =", "SQLPT_TIDVAL_NOT_SET")), std::string::npos);
  // An empty name prints "Not defined", unlike an empty identifier, which the base expectation
  // shows as an empty value.
  EXPECT_NE(sentinels.find(l45("Application Name =", "Not defined") +
                           l45("Application Identifier =", "*LOCAL.QX5INST1.X")),
            std::string::npos);
  EXPECT_NE(sentinels.find(l45("Client Database Alias =", "Not defined")), std::string::npos);
}

TEST(SqlpTentry, DetailOptionReachesTheEntryThroughTheRouter) {
  const qx5test::Data d = tentry();
  auto viaRouter = [&](int32_t detail) {
    return qx5test::captureRun([&](qx5::Out& out) {
             return qx5::formatSqlpRecord(out, qx5::Bytes(d.vec().data(), 0xB88), "SQLP_TENTRY", detail);
           })
        .out;
  };
  // Three slots are in use, so the fourth, savepoint(3), is missing without detail. With detail 1
  // even the last slot, savepoint(7), appears, which shows that the router passes the option on.
  EXPECT_EQ(viaRouter(0).find(savepoint(3)), std::string::npos);
  EXPECT_NE(viaRouter(1).find(savepoint(7)), std::string::npos);
  EXPECT_EQ(viaRouter(1).back(), '\n');
  qx5test::expectRoutesTo("SQLP_TENTRY", "formatSqlpRecord");
  qx5test::expectRefusesShortRecord("SQLP_TENTRY", 0xB88);
}

TEST(SqlpTentry, TransactionArrayChunks) {
  // The chunk holds 128 slots of 3072 bytes (0x60000 in all), then two arrays of 128 eight-byte
  // values at 0x60000 and 0x60400, ending at 0x60800.
  qx5test::Data chunk(0x60800);
  for (uint32_t i = 0; i < 128; ++i) {
    // All ones means unset in both arrays, and unset elements are not listed. Left at zero, the
    // elements would be printed.
    chunk.u64(0x60000 + 8 * i, 0xFFFFFFFFFFFFFFFFull);
    chunk.u64(0x60400 + 8 * i, 0xFFFFFFFFFFFFFFFFull);
  }
  // Element 5 is zero on purpose: it must be listed, since only all ones counts as unset. Element
  // 127 covers the end of the array.
  chunk.u64(0x60000 + 8 * 5, 0).u64(0x60000 + 8 * 127, 0x0123456789ABCDEFull).u64(0x60400 + 8 * 9, 777);
  chunk.u32(3072 * 2 + 0x08C, 6);  // slot 2 in state SQLP_TSAVEPOINT
  const qx5test::Captured c = qx5test::captureRun([&](qx5::Out& out) {
    return qx5::formatSqlpRecord(out, qx5::Bytes(chunk.vec().data(), 0x60800), "SQLP_TRAN_ENTRY_ARRAY", 0);
  });
  // Searching backwards from position 0 can match only there, so this tests how the output begins.
  EXPECT_EQ(c.out.rfind("Number of tran entry being dumped: 128\n\n", 0), 0u);
  size_t entries = 0;
  // The label appears once in each entry, so counting it counts the entries.
  for (size_t at = c.out.find("transsemX ="); at != std::string::npos; at = c.out.find("transsemX =", at + 1)) ++entries;
  EXPECT_EQ(entries, 128u);
  // Slot 2 starts at 2 * 3072 = 6144, printed as 00001800: the address follows the 3072-byte slot
  // size, not the entry's 0xB88 bytes.
  EXPECT_NE(c.out.find(cfmt("(Address %08X)", 3072u * 2)), std::string::npos);
  EXPECT_NE(c.out.find(l45("Transaction Entry State =", "SQLP_TSAVEPOINT")), std::string::npos);
  const std::string arrays = cfmt("\n %45s[%u] = %016llX", "tidArray", 5u, 0ull) +
                             cfmt("\n %45s[%u] = %016llX", "tidArray", 127u, 0x0123456789ABCDEFull) +
                             cfmt("\n %45s[%u] = %llu", "firstLsoArray", 9u, 777ull) + "\n";
  // Without this check a shorter output would make the subtraction below wrap, and substr would
  // throw.
  ASSERT_GE(c.out.size(), arrays.size());
  EXPECT_EQ(c.out.substr(c.out.size() - arrays.size()), arrays);
  EXPECT_EQ(c.console, "");
}

// Followed pointers: link checks, pending entries, chained savepoint blocks
// and pool bitmaps, read from a memory image.
TEST(SqlpTentry, FollowedPointersReadEngineMemory) {
  qx5test::Data d = tentry();
  d.u32(0x004, 0x51000000).u32(0x008, 0x52000000);
  for (uint32_t i = 0; i < 8; ++i) d.u32(0x51C + 4 * i, 0);
  // The slot number gives the first pool number of a bitmap. One map has 512 * 8 = 4096 bits, so
  // slot 1 starts at 4096 and slot 3 at 12288.
  d.u32(0x51C + 4 * 1, 0x70000000).u32(0x51C + 4 * 3, 0x71000000);
  qx5test::Data succ(16), prev(16);
  // The neighbours need only their link fields: +8 in the successor and +4 in the predecessor
  // should hold the address of this entry.
  succ.u32(8, kAt);          // links back to the entry
  prev.u32(4, 0x12345678);   // does not
  qx5test::Data pendingStart(40), pendingEnd(12);
  // A pending entry has its length at +4, its action at +6 and its text from +8. The second one is
  // only 12 bytes long with an empty text.
  pendingStart.u16(4, 24).u16(6, 3).text(8, "QX5 DROP TABLE");
  pendingEnd.u16(4, 1).u16(6, 2);
  // Savepoint chain from the tail: 5C000000 -> 5C100000 -> 0.
  qx5test::Data b1(0xCC), b2(0xCC);
  // Chained blocks are laid out like the one inside the entry: next pointer at +4, slots of 24
  // bytes from +8, used count at +0xC8. Slot 1 of b2 is therefore at 0x20.
  b1.u32(4, 0x5C100000).i32(0xC8, 1).u32(0x08, 501).i32(0x0C, 2);
  b2.u32(4, 0).i32(0xC8, 2).u32(0x08, 601).u32(0x20, 602);
  qx5test::Data map1(512), map3(512);
  // Bits count from the lowest in each byte: 0x81 in byte 3 sets bits 24 and 31, which slot 1
  // turns into pools 4120 and 4127.
  map1.u8(3, 0x81).u8(4, 0x0F);  // bits 24, 31, 32 to 35
  map3.u8(511, 0x80);
  qx5::engine::EngineMemory memory;
  auto map = [&](uint32_t a, const qx5test::Data& b) {
    memory.map(a, qx5::Bytes(b.vec().data(), static_cast<uint32_t>(b.size()), a));
  };
  map(0x51000000, succ);
  map(0x52000000, prev);
  map(0x58000000, pendingStart);
  map(0x59000000, pendingEnd);
  map(0x5C000000, b1);
  map(0x5C100000, b2);
  map(0x70000000, map1);
  map(0x71000000, map3);
  qx5::DpsFormatOptions o;
  o.followPointers = 1;
  o.memory = &memory;
  const std::string text = run(d, o);
  // The successor links back correctly and adds no text between the two lines; the predecessor's
  // mismatch is reported right below its own line.
  EXPECT_NE(text.find(l45("pSuccTid =", "51000000") + l45("pPrevTid =", "52000000") +
                      cfmt("\n\tWarning: TEntryp->pPrevTid->pSuccTid %08X != TEntryp %08X", 0x12345678u, kAt) +
                      u45("logSpace =", 10000000000ull)),
            std::string::npos)
      << text;
  // The order is easy to get wrong: the end entry's contents follow the start entry's and come
  // before the line with the end address.
  EXPECT_NE(text.find(l45("Pending List Address =", "58000000") + cfmt("\n %45s %d", "dpsData.length =", 24) +
                      cfmt("\n %45s %d", "dpsData.penAction =", 3) + l45("userData =", "QX5 DROP TABLE") +
                      cfmt("\n %45s %d", "dpsData.length =", 1) + cfmt("\n %45s %d", "dpsData.penAction =", 2) +
                      l45("userData =", "") + l45("Pending List End Address =", "59000000")),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(l45("Address of spBlkTail =", "5C000000") +
                      cfmt("\n Save Point %u : spType %d, spPenPtr %08X, spLSN %016llX", 501u, 2, 0u, 0ull) +
                      cfmt("\n Save Point %u : spType %d, spPenPtr %08X, spLSN %016llX", 601u, 0, 0u, 0ull) +
                      cfmt("\n Save Point %u : spType %d, spPenPtr %08X, spLSN %016llX", 602u, 0, 0u, 0ull) +
                      cfmt("\n %45s\n", "Savepoint latch =")),
            std::string::npos)
      << text;
  // Five pool numbers fit on a line, and the next line repeats the layout with a blank label. The
  // last is 3 * 4096 + 4095 = 16383.
  EXPECT_NE(text.find(cfmt("\n %43s = ", "pool") + "4120 4127 4128 4129 4130 " + cfmt("\n %43s = ", "") + "4131 16383 " +
                      cfmt("\n %45s %08X --> ", "Tran Entry Latch Address =", kAt + 0x580)),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("not available"), std::string::npos);
}

TEST(SqlpTentry, FollowedWalksAreBounded) {
  qx5test::Data d = tentry();
  for (uint32_t i = 0; i < 8; ++i) d.u32(0x51C + 4 * i, 0);
  // Only 100 of the 512 bytes are mapped, and a partly held bitmap is refused as a whole with a
  // notice.
  d.u32(0x51C, 0x70000000);  // a bitmap memory holds only in part
  qx5test::Data b1(0xCC), b2(0xCC), part(100);
  b1.u32(4, 0x5C100000);
  b2.u32(4, 0x5C000000);  // back to the first block
  qx5::engine::EngineMemory memory;
  memory.map(0x5C000000, qx5::Bytes(b1.vec().data(), 0xCC, 0x5C000000));
  memory.map(0x5C100000, qx5::Bytes(b2.vec().data(), 0xCC, 0x5C100000));
  memory.map(0x70000000, qx5::Bytes(part.vec().data(), 100, 0x70000000));
  qx5::DpsFormatOptions o;
  o.followPointers = 1;
  o.memory = &memory;
  std::string text = run(d, o);
  // The four notices checked here come from one run, so a walk that stops does not end the output
  // or keep the later walks from starting.
  EXPECT_NE(text.find("\n*** savepoint blocks: a block is reached twice; the rest is not followed ***\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(l45("pool bitmap =", "70000000") +
                      "\n*** pool bitmap: not held in engine memory; the rest is not followed ***\n"),
            std::string::npos);
  EXPECT_NE(text.find("\n*** transaction entry link: not held in engine memory; the rest is not followed ***\n"),
            std::string::npos);
  EXPECT_NE(text.find("\n*** pending list entry: not held in engine memory; the rest is not followed ***\n"),
            std::string::npos);
  // A chain longer than the bound: each block points to the next one.
  std::vector<qx5test::Data> blocks;
  qx5::engine::EngineMemory longChain;
  // The chain is one region of 40000 blocks, 0xCC bytes apart. The last next pointer leads past
  // its end, but the limit of 32768 blocks is reached first, so the notice is about length and not
  // about unmapped memory.
  qx5test::Data big(0xCC * 40000);
  for (uint32_t i = 0; i < 40000; ++i) big.u32(0xCC * i + 4, 0x10000000 + 0xCC * (i + 1));
  longChain.map(0x10000000, qx5::Bytes(big.vec().data(), static_cast<uint32_t>(big.size()), 0x10000000));
  d.u32(0x1C4, 0x10000000);
  o.memory = &longChain;
  text = run(d, o);
  EXPECT_NE(text.find("\n*** savepoint blocks: more than 32768 blocks; the rest is not followed ***\n"),
            std::string::npos);
}

// With 400 letters and no terminator the text line is cut at 299 characters: the line break, a
// blank, 45 for the label, another blank and 251 letters. The two lines before it are not
// affected.
TEST(SqlpTentry, PendingEntryLineIsCutAtItsBuffer) {
  qx5test::Data e(8 + 400, 'Q');
  e.u16(4, 7).u16(6, 8);
  qx5::Out out;
  qx5::fmtDps_pendingListEntry(out, qx5::Bytes(e.vec().data(), static_cast<uint32_t>(e.size())));
  const std::string line = cfmt("\n %45s %s", "userData =", std::string(251, 'Q').c_str());
  EXPECT_EQ(out.text(), cfmt("\n %45s %d", "dpsData.length =", 7) + cfmt("\n %45s %d", "dpsData.penAction =", 8) + line);
  EXPECT_EQ(line.size(), 299u);
}

}  // namespace

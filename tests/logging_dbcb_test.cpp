// The database log control block: the dump path with its inline headers,
// named states, orphan array, counters and pointer arrays; the brief and
// follow variants on an engine memory image.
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

const char* const kDashes = "--------------------------";
constexpr uint32_t kSize = 0xCA0C;

qx5test::Data dbcb() {
  qx5test::Data d(kSize);
  // Only the first log path and the overflow path are filled; the second path stays empty, which
  // the dump shows as "Not defined".
  d.text(0x7B34, "QX5DB1").u16(0x7B46, 7).text(0x7800, "/qx5/log/QX5DB1/").text(0x7A00, "/qx5/overflow/");
  d.u32(0x7B58, 0x34000000).u32(0x7B60, 0x34100000).u32(0x7B00, 512);
  d.i32(0x7B80, -1).u32(0x7B5C, 0x34200000).i32(0x7C9C, 3).u32(0x7CB0, 0x80100075u).u32(0x7CB4, 0x3);
  d.bytes(0x7CC0, {0xAB, 0xCD}).u32(0x7CD8, 0x34300000).u32(0x7CDC, 2).u32(0x7FA4, 5);
  // Only two orphans are counted although the next line fills all eight pairs, which lets the dump
  // test show that the count does not limit the printing.
  d.u32(0x7D28, 2);
  // Eight pairs of extent and path, 8 bytes each, run from 0x7CE8 up to the count at 0x7D28.
  for (uint32_t i = 0; i < 8; ++i) d.u32(0x7CE8 + 8 * i, 100 + i).u32(0x7CEC + 8 * i, 0xA0 + i);
  d.u32(0x7D78, 0x34400000).u32(0x7D80, 0x34500000).u32(0x7DB4, 0x34600000).u32(0x7DCC, 2).u32(0x7DD4, 0x34700000);
  // Read most significant byte first, bytes 2 to 7 are 0x20000, the base used in the writeToLso
  // check.
  d.bytes(0x7000, {0, 0, 0, 0, 0, 2, 0, 0});  // the append block's base LSN: 0x000002000000... bytes 2-7
  // The 64-bit word holds two values: seconds since 1970 in the low half and 9 in the high half.
  d.u64(0x7480, (uint64_t{9} << 32) | 1700000000u).u32(0x7488, 1700000001u);
  // 0x100000007 has a bit above the low 32, which the dump of numReadBufHit must drop to print 7.
  d.u64(0x7E38, 100).u64(0x7EB0, 2500000001ull).u64(0x7EF0, 0x100000007ull);
  d.u32(0x7DF4, 0x34800000).u32(0x7DF0, 1).u32(0x7E14, 0).u32(0x7E1C, 0x34900000);
  for (uint32_t i = 0; i < 9; ++i) d.u32(0x7F40 + 4 * i, i + 1);
  for (uint32_t i = 0; i < 258; ++i) d.u32(0x7FFC + 4 * i, 0x35000000 + i);
  // The top 16 bits of the value at 0x7780 are set on purpose: minTidval prints them as zeros.
  // State 300 has no name, unlike the 200 used further down.
  d.u32(0x7FEC, 0x35100000).u32(0x7FF0, 0).u32(0x98C0, 300).u64(0x7780, 0xFFFF123456789ABCull);
  d.u32(0x84A0, 0x35200000).u32(0x84A4, 0x35300000).u8(0xC9BC, 2).u8(0xC9F8, 0).u32(0x7D98, 0);
  return d;
}

std::string run(const qx5test::Data& d, const qx5::DpsFormatOptions& o = {}) {
  qx5::Out out;
  qx5::fmtDps_SQLP_DBCB(out, qx5::Bytes(d.vec().data(), static_cast<uint32_t>(d.size())), o);
  return out.text();
}
bool has(const std::string& t, const std::string& what) { return t.find(what) != std::string::npos; }
// Each line starts with its newline, so joined calls check that lines are neighbours and not just
// present.
std::string l33(const char* label, const std::string& v) { return cfmt("\n %33s %s", label, v.c_str()); }

TEST(SqlpDbcb, DumpPathLines) {
  const std::string t = run(dbcb());
  // Searching backwards from position 0 can only match at the start, so this fixes the very first
  // lines of the dump.
  EXPECT_EQ(t.rfind(l33("Database Name =", "QX5DB1") + l33("Database Handle =", "7") +
                        l33("Log File Path =", "/qx5/log/QX5DB1/") + l33("Log File Path2 =", "Not defined") +
                        l33("Overflow Log File Path =", "/qx5/overflow/") + l33("Database Path Address =", "34000000") +
                        l33("Shared Heap Handle =", "34100000") + l33("Log File Header CB Begin =", kDashes) +
                        cfmt("\n %45s %u", "lfcbRecOffset =", 512),
                    0),
            0u);
  // The three headers inline, each between its lines.
  for (const char* h : {"Actual Log File Header", "Temp Log File Header", "Mirror File Header"}) {
    EXPECT_TRUE(has(t, l33((std::string(h) + " Begin =").c_str(), kDashes))) << h;
    EXPECT_TRUE(has(t, l33((std::string(h) + " End =").c_str(), kDashes))) << h;
  }
  // fhMirror prints its label and a space but no value in this dump, so the next line follows at
  // once.
  EXPECT_TRUE(has(t, l33("Mirror File Header End =", kDashes) + cfmt("\n %33s ", "fhMirror =") +
                         l33("Async Error Code =", "-1")));
  EXPECT_TRUE(has(t, l33("Log State =", "SQLP_RECOVERY")));
  // Twelve bytes in memory order as lower-case hex; only the first two are set.
  EXPECT_TRUE(has(t, l33("fhRawDev =", "abcd00000000000000000000")));
  EXPECT_TRUE(has(t, l33("numExtOnRawDev =", "2") + l33("newLogFileSize =", "0") + l33("updateMinCommit =", "True")));
  std::string orphans = l33("orphanedLogArray Begin =", kDashes) + cfmt("\n %38s %u", "orphanedLogCount =", 2);
  // All eight pairs are expected, although orphanedLogCount is 2.
  for (uint32_t i = 0; i < 8; ++i)
    orphans += cfmt("\n %38s %u", "orphanExtent =", 100 + i) + cfmt("\n %38s %x", "orphanPath =", 0xA0 + i);
  EXPECT_TRUE(has(t, orphans + l33("orphanedLogArray End =", kDashes)));
  EXPECT_TRUE(has(t, l33("oldLogFilePath =", "<NULL>")));
  EXPECT_TRUE(has(t, l33("VTSatomic =", "(1700000000, 9) 2023-11-14-22.13.20")));
  EXPECT_TRUE(has(t, l33("RTSatomic =", "1700000001 2023-11-14-22.13.21")));
  uint8_t lsn[6];
  // LSO 100 is on the first page, so the LSN is 0x20000 + 100 + 12 = 0x20070. The expected text
  // puts four zeros before the six stored bytes to make 16 digits.
  qx5::storeLsn(qx5::lsoToLsn(0x20000, 100), lsn);
  EXPECT_TRUE(has(t, l33("writeToLso =", cfmt("100 maps to LSN: 0000%02X%02X%02X%02X%02X%02X", lsn[0], lsn[1], lsn[2], lsn[3], lsn[4], lsn[5]))));
  // 2500000001 nanoseconds are split into whole seconds and the rest.
  EXPECT_TRUE(has(t, l33("totLoggwWaitTime =", "2s 500000001ns")));
  EXPECT_TRUE(has(t, l33("numReadBufHit =", "7")));
  EXPECT_TRUE(has(t, l33("debugDummy2 =", "1 2 3 4 5 6 7 8 9")));
  EXPECT_TRUE(has(t, l33("Read Buffer Address =", "34800000") + l33("numExLogReadBuf =", "0")));
  std::string fcbs = cfmt("\n %33s", "FCBs =");
  // Five addresses to a row, with a line break before each row: 258 of them make 51 full rows and
  // a last one of three.
  for (uint32_t i = 0; i < 258; ++i) fcbs += (i % 5 == 0 ? "\n" + std::string(22, ' ') : std::string()) + cfmt(" %08X", 0x35000000 + i);
  EXPECT_TRUE(has(t, fcbs + cfmt("\n\t%27s %s", "FCBw[0] =", "35100000") + cfmt("\n\t%27s %s", "FCBw[1] =", "00000000")));
  EXPECT_TRUE(has(t, l33("Lock Ptr Address =", "35200000") + l33("Transaction Table Address =", "35300000")));
  EXPECT_TRUE(has(t, l33("transtate =", "Unknown transtate: 300")));
  EXPECT_TRUE(has(t, l33("minTidval =", "0000123456789ABC")));
  EXPECT_TRUE(has(t, l33("hadrStarted =", "TRUE")));
  EXPECT_TRUE(has(t, l33("blkDskFullPostSet =", "FALSE")));
  // Nothing the block only points to is printed.
  for (const char* s : {"Log Mgr CB Begin", "RenameArray Begin", "Logbuf Chunks", "PRCB Begin", "Will follow", "SQLP_TSLIST"})
    EXPECT_FALSE(has(t, s)) << s;
}

TEST(SqlpDbcb, NamedStatesOrphansAndBrief) {
  struct Case {
    uint32_t state;
    const char* text;
  };
  // An unnamed state is printed as a signed number followed by a space, so 0xFFFFFFFF shows as -1.
  // Joining the Flag1 line to it checks that trailing space.
  for (const Case& c : {Case{0, "SQLP_OK"}, Case{0x8610000Du, "SQLP_BADLOG"}, Case{5, "Unknown state: 5 "},
                        Case{0xFFFFFFFFu, "Unknown state: -1 "}}) {
    qx5test::Data d = dbcb();
    d.u32(0x7CB0, c.state);
    EXPECT_TRUE(has(run(d), l33("Log State =", c.text) + l33("Flag1 =", "00000003"))) << c.text;
  }
  qx5test::Data d = dbcb();
  // The eight pairs keep their values, so the count alone selects the "empty" line.
  d.u32(0x7D28, 0).u32(0x98C0, 200);
  const std::string t = run(d);
  EXPECT_TRUE(has(t, l33("orphanedLogArray Begin =", kDashes) + cfmt("\n %38s", "Orphan log array is empty") +
                         l33("orphanedLogArray End =", kDashes)));
  EXPECT_TRUE(has(t, l33("transtate =", "SQLP_TRECOVERY")));
  qx5::DpsFormatOptions brief;
  brief.brief = 1;
  // A fresh block is used, in which the FCB addresses are set; their absence is therefore the work
  // of the brief option.
  const std::string b = run(dbcb(), brief);
  EXPECT_FALSE(has(b, "FCBs ="));
  EXPECT_FALSE(has(b, "FCBw[0]"));
  EXPECT_TRUE(has(b, l33("reclaim =", "False") + l33("maxCachedActiveLog =", "0")));
}

// Memory for the follow variants.
struct Image {
  // The sizes match what the walk reads: 384 bytes are 32 rename entries of 12 bytes, and 8 bytes
  // are a single raw extent.
  qx5test::Data path{32}, rename{384}, tsA{14}, tsB{14}, lfr{0x24}, queue{0x24}, f1{0x28}, f2{0x28}, rawExt{8}, cal{24},
      calTarget{0x4C};
  qx5::engine::EngineMemory m;
  qx5::DpsFormatOptions o;
  Image() {
    path.text(0, "/qx5/db/QX5DB1");
    rename.i32(0, 17).u32(4, 0xF);
    // A node is 14 bytes: the next address, the table space id and a six-byte LSN. The two nodes
    // point at each other, which makes a loop that the dump must notice.
    tsA.u32(0, 0x36100000).i32(4, 3).bytes(8, {0, 0, 0, 2, 0x10, 0x20});
    tsB.u32(0, 0x36000000).i32(4, 4);  // back to the first node
    // The chain goes from this record through offset 0x20 to the queue, and from the queue's own
    // 0x20 to f1. Offset 0x1C of f1 leads to f2, and the same field in f2 holds the queue's
    // address, which ends the list without a notice.
    lfr.u32(0x1C, 5).u32(0x20, 0x36300000);
    queue.u32(0, 0x11).u32(4, 0x36300000).u32(0x20, 0x36400000);
    f1.u32(0x04, 17).u32(0x08, 2).u32(0x0C, 0xC).u32(0x10, 1).u32(0x14, 3).u32(0x1C, 0x36500000).i32(0x20, -1).u32(0x24, 8);
    f2.u32(0x04, 18).u32(0x1C, 0x36300000);  // the list's head: the walk ends
    rawExt.u32(0, 9);
    // Two 12-byte records. The first points to calTarget, and the second has a null pointer.
    cal.u32(0, 1).u32(4, 2).u32(8, 0x36700000).u32(12, 3).u32(16, 4).u32(20, 0);
    calTarget.u32(0x48, 55);
    m.map(0x34000000, qx5::Bytes(path.vec().data(), 32));
    m.map(0x34400000, qx5::Bytes(rename.vec().data(), 384));
    m.map(0x36000000, qx5::Bytes(tsA.vec().data(), 14));
    m.map(0x36100000, qx5::Bytes(tsB.vec().data(), 14));
    m.map(0x36200000, qx5::Bytes(lfr.vec().data(), 0x24));
    m.map(0x36300000, qx5::Bytes(queue.vec().data(), 0x24));
    m.map(0x36400000, qx5::Bytes(f1.vec().data(), 0x28));
    m.map(0x36500000, qx5::Bytes(f2.vec().data(), 0x28));
    m.map(0x34300000, qx5::Bytes(rawExt.vec().data(), 8));
    m.map(0x36600000, qx5::Bytes(cal.vec().data(), 24));
    m.map(0x36700000, qx5::Bytes(calTarget.vec().data(), 0x4C));
    o.followPointers = 1;
    // The options point at this object's own memory member, so a copy of an Image would still
    // refer to the original's memory.
    o.memory = &m;
  }
};

TEST(SqlpDbcb, FollowVariants) {
  Image img;
  qx5test::Data d = dbcb();
  // The list heads are set here and not in dbcb because the other tests do not follow them. The 2
  // at 0x8408 is the number of calArray records.
  d.u32(0x98D4, 0x36000000).u32(0x7F70, 0x36200000).u32(0x8408, 2).u32(0x841C, 0x36600000).u32(0x7FEC, 0);
  const std::string t = run(d, img.o);
  // The followed pointer gives the path text where the plain dump prints only the address.
  EXPECT_TRUE(has(t, l33("Database Path =", "/qx5/db/QX5DB1") + l33("Shared Heap Handle =", "34100000")));
  // A header dump is only announced when following, so its Begin line must not appear.
  EXPECT_TRUE(has(t, l33("Log File Header Control File =", "Will follow") + l33("Mirror File Header Control File =", "Will follow") +
                         cfmt("\n %33s ", "fhMirror =")));
  EXPECT_FALSE(has(t, "Actual Log File Header Begin"));
  // Two raw extents asked for, one held: the line, then the notice.
  EXPECT_TRUE(has(t, cfmt("\n %38s[%u] : rawExtFlags %u", "rawExtInfo", 0, 9) +
                         "\n*** rawExtInfo: not held whole by engine memory; the rest is not followed ***\n"));
  EXPECT_TRUE(has(t, l33("RenameArray Begin =", kDashes) + cfmt("\n %20s [%u]", "renameArray Entry", 0) +
                         cfmt("\n %35s = %d", "RAExtent", 17)));
  EXPECT_TRUE(has(t, cfmt("\n %20s [%u]", "renameArray Entry", 31) + cfmt("\n %35s = %d", "RAExtent", 0)));
  // Image maps nothing for the retrieve array, so the notice takes the place of its entries.
  EXPECT_TRUE(has(t, l33("RetrieveArray Begin =", kDashes) + "\n*** retrieveArray Entry: not held whole"));
  EXPECT_TRUE(has(t, l33("Log Write Buffers =", "Will follow")));
  // Both nodes are printed once. The second one's next address is the first node, and the walk
  // stops there with the notice instead of running forever.
  EXPECT_TRUE(has(t, cfmt("\n %38s tspid %d beginLsn%s", "SQLP_TSLIST:", 3, "000000021020") +
                         cfmt("\n %38s tspid %d beginLsn%s", "SQLP_TSLIST:", 4, "000000000000") +
                         "\n*** SQLP_TSLIST: comes back to a node already shown; the rest is not followed ***\n"));
  // The status comes from lfr, the flags from the queue, and then one line is printed for each of
  // f1 and f2. Fields that f2 leaves unset print as 0.
  EXPECT_TRUE(has(t, l33("lfrDbcb Begin =", kDashes) + cfmt("\n %35s %u", "lfrQueueStatus =", 5) +
                         cfmt("\n %35s %u", "lfrFMCBflags =", 0x11) +
                         cfmt("\n %35s lfrExtNum %u lfrExtCid %u lfrState 0x%8.8X lfrExtLogChain %u lfrUsageCnt %u lfrRtrvIndex %d lfrPathFlags %u",
                              "lfrOpenFileTable =", 17, 2, 0xC, 1, 3, -1, 8) +
                         cfmt("\n %35s lfrExtNum %u lfrExtCid %u lfrState 0x%8.8X lfrExtLogChain %u lfrUsageCnt %u lfrRtrvIndex %d lfrPathFlags %u",
                              "lfrOpenFileTable =", 18, 0, 0, 0, 0, 0, 0) +
                         l33("lfrDbcb End =", kDashes)));
  // The record's second word is printed first, so 1, 2 becomes (2, 1). The last number is read at
  // 0x48 of the target; with a null pointer it is 0xFFFFFFFF.
  EXPECT_TRUE(has(t, cfmt("\n %33s[%u] = (%u, %u, %08X, %u)", "calArray", 0, 2, 1, 0x36700000u, 55) +
                         cfmt("\n %33s[%u] = (%u, %u, %08X, %u)", "calArray", 1, 4, 3, 0u, 0xFFFFFFFFu)));
  EXPECT_FALSE(has(t, "calArray Address ="));
  EXPECT_TRUE(has(t, l33("Lock Ptr =", kDashes) + "\n*** Lock Ptr: not held whole"));
  EXPECT_TRUE(has(t, l33("Transaction Table Dump =", "Will follow")));
  EXPECT_FALSE(has(t, "Transaction Table Address"));
  // The End line is printed even though the read between the two lines failed.
  EXPECT_TRUE(has(t, cfmt("\n %33s (%s) %s", "ReadInto Begin =", "00000000", kDashes) +
                         "\n*** ReadInto: not held whole by engine memory; the rest is not followed ***\n" +
                         l33("ReadInto End =", kDashes)));
}

TEST(SqlpLfrAndJob, QueueStatusWithoutFollowAndTheJobLine) {
  qx5test::Data b(0x24);
  // The pointer at 0x20 is set, yet with default options only the status may be printed.
  b.u32(0x1C, 4).u32(0x20, 0x36300000);
  qx5::Out out;
  qx5::fmtDps_lfrQueueStatus(out, qx5::Bytes(b.vec().data(), 0x24), {});
  EXPECT_EQ(out.text(), cfmt("\n %35s %u", "lfrQueueStatus =", 4));
  qx5::Out job;
  qx5::fmtDps_jobMonitor(job, 0);
  // A null job adds nothing at all, so the same Out can be used again for the second call.
  EXPECT_EQ(job.text(), "");
  qx5::fmtDps_jobMonitor(job, 0x37000000);
  EXPECT_TRUE(has(job.text(), "SqlthJob::toString(job=37000000, detail=2)"));
}

}  // namespace

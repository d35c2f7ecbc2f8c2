// The log manager control block, and its followed archive chain, vendor
// blocks and recovery list on an engine memory image.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "formatters/logging/logging2.h"
#include "logging_expected.h"
#include "platform/engine.h"

namespace {

using qx5test::cfmt;

const char* const kDashes = "--------------------------";

// The record shared by the tests below. The words at 0x528, 0x530 and 0x53C hold the addresses at
// which Image maps its blocks, so change them together. The second vendor pointer at 0x534 is 0,
// and nothing is written at 0x118, which makes the second target print as "Not set".
qx5test::Data logmgr() {
  qx5test::Data d(0x55C);
  d.u32(0x000, 11).u32(0x004, 12).u32(0x008, 13).u32(0x00C, 4000000000u).u32(0x010, 2);
  // 255 characters leave one NUL in the 256-byte field, which ends where the word at 0x114 begins.
  d.text(0x014, std::string(255, 'T'));
  d.u32(0x114, 3).u32(0x218, 1700000000u).u32(0x21C, 5).u32(0x220, 6).u32(0x224, 7);
  d.text(0x228, "/qx5/failarch").text(0x328, "OPT1").text(0x428, "OPT2");
  // The flag byte at 0x538 is 2, not 1, and is still expected as true.
  d.u32(0x528, 0x2E000000).u32(0x530, 0x2E100000).u32(0x534, 0).u8(0x538, 2).u32(0x53C, 0x2E200000);
  d.bytes(0x540, {0xDE, 0xAD, 0xBE, 0xEF, 0, 1, 2, 3, 4, 5, 6, 0xAB}).u32(0x550, 4096).u32(0x554, 0x1F).u32(0x558, 0xA);
  return d;
}

// With the default options the pointers are printed but not followed. Passing the options of an
// Image turns following on.
std::string run(const qx5test::Data& d, const qx5::DpsFormatOptions& o = {}) {
  qx5::Out out;
  qx5::fmtDps_SQLPG_LOGMGR_CB(out, qx5::Bytes(d.vec().data(), static_cast<uint32_t>(d.size())), o);
  return out.text();
}

std::string l38(const char* label, const std::string& v) { return cfmt("\n %38s %s", label, v.c_str()); }

TEST(SqlpLogMgrCb, DumpPathLines) {
  // A null pointer prints as eight zeros here, not as NULL. The last two fields print in
  // lower-case hex without padding, so 0x1F becomes 1f.
  const std::string expected =
      l38("nextExtentToArch1 =", "11") + l38("firstFailedArch1 =", "12") + l38("nextExtentToArch2 =", "13") +
      l38("firstFailedArch2 =", "4000000000") + l38("logArchiveMeth1 =", "2") +
      l38("logArchiveTarget1 =", std::string(255, 'T')) + l38("logArchiveMeth2 =", "3") +
      l38("logArchiveTarget2 =", "Not set") + l38("logArchiveFailureTime1 =", "1700000000") +
      l38("logArchiveNumFailures1 =", "5") + l38("logArchiveFailureTime2 =", "6") +
      l38("logArchiveNumFailures2 =", "7") + l38("failArchPath =", "/qx5/failarch") +
      l38("logArchiveOptions1 =", "OPT1") + l38("logArchiveOptions2 =", "OPT2") + l38("pArchArray =", "2E000000") +
      l38("pVendorCB1 =", "2E100000") + l38("pVendorCB2 =", "00000000") + l38("childrenMarkedNonCritical =", "true") +
      l38("pRecoveryListCB =", "2E200000") + l38("logmgrRawDevFh =", "deadbeef00010203040506ab") +
      l38("logmgrBufferSize =", "4096") + l38("logMgtState =", "1f") + l38("archiveStatus =", "a");
  EXPECT_EQ(run(logmgr()), expected);
  qx5test::Data d = logmgr();
  d.u8(0x538, 0).text(0x014, std::string(256, 'U'));  // a full field has no NUL: cut at its width
  const std::string t = run(d);
  EXPECT_NE(t.find(l38("childrenMarkedNonCritical =", "false")), std::string::npos);
  // The next label is part of the search text, so the test fails if the full field runs on into
  // the word behind it.
  EXPECT_NE(t.find(l38("logArchiveTarget1 =", std::string(256, 'U')) + l38("logArchiveMeth2 =", "3")), std::string::npos);
}

// A small engine memory with two linked archive elements, a vendor block and a recovery list. The
// map entries refer to the bytes of the Data members, and o.memory points at the member m. A
// copied Image would therefore still point at the memory of the first one; use it in place.
struct Image {
  qx5test::Data a1{12}, a2{12}, vendor{0x324 + 8}, list{0x3A};
  qx5::engine::EngineMemory m;
  qx5::DpsFormatOptions o;
  Image() {
    a1.i32(0, -3).u32(4, 0xFF).u32(8, 0x2E000100);
    a2.i32(0, 44).u32(4, 0x1).u32(8, 0x2E000000);  // comes back to the first element
    // The file name at 0x324 fills the last 8 bytes of the block, so no NUL follows it inside the
    // mapped range.
    vendor.u8(0, 1).u8(1, 0).u8(2, 7).text(0x214, "libqx5vend.so").u32(0x31C, 9).u32(0x320, 2).text(0x324, "S0000017");
    // The byte at 0x39 is the last one of the block, so mapping fewer than 0x3A bytes would lose
    // dumpInfo.
    list.u32(0x00, 0x2E300000).u32(0x24, 0x2E300024).u8(0x28, 1).u8(0x30, 0).u8(0x39, 5);
    m.map(0x2E000000, qx5::Bytes(a1.vec().data(), 12));
    m.map(0x2E000100, qx5::Bytes(a2.vec().data(), 12));
    m.map(0x2E100000, qx5::Bytes(vendor.vec().data(), static_cast<uint32_t>(vendor.size())));
    m.map(0x2E200000, qx5::Bytes(list.vec().data(), 0x3A));
    o.followPointers = 1;
    o.memory = &m;
  }
};

// Each expected piece runs on into the line that follows the block, so a missing, extra or
// misplaced line breaks the match.
TEST(SqlpLogMgrCb, FollowedBlocksBetweenTheirHeadings) {
  Image img;
  const std::string t = run(logmgr(), img.o);
  // The walk goes from 0x2E000000 to 0x2E000100, whose next pointer leads back to the start. Both
  // elements print once, then the note ends the walk before the End heading. The extent is signed
  // decimal and the flag hex, so -3 and 0xFF print as "-3 ff".
  const std::string arch = l38("pArchArray =", "2E000000") + l38("ArchArray Begin =", kDashes) +
                           cfmt("\n %35s = %d %x", "AAExtent and AAFlag", -3, 0xFF) +
                           cfmt("\n %35s = %d %x", "AAExtent and AAFlag", 44, 1) +
                           "\n*** ArchArray: comes back to a node already shown; the rest is not followed ***\n" +
                           l38("ArchArray End =", kDashes) + l38("pVendorCB1 =", "2E100000");
  EXPECT_NE(t.find(arch), std::string::npos) << t;
  // The null second vendor pointer gets its own line but no Begin and End headings: the next field
  // follows directly.
  const std::string vendor = l38("VendorCB1 Begin =", kDashes) + l38("sharedLibraryLoaded =", "1") + l38("devInited =", "0") +
                             l38("isKVR =", "7") + l38("libraryName =", "libqx5vend.so") + l38("reasonCode =", "9") +
                             l38("accessType =", "2") + l38("logFileName =", "S0000017") + l38("VendorCB1 End =", kDashes) +
                             l38("pVendorCB2 =", "00000000") + l38("childrenMarkedNonCritical =", "true");
  EXPECT_NE(t.find(vendor), std::string::npos) << t;
  const std::string list = l38("pRecoveryListCB Begin =", kDashes) + l38("pRecoveryList =", "2E300000") +
                           l38("pLastEntry =", "00000000") + l38("pBackupList =", "00000000") +
                           l38("pRestoreList =", "00000000") + l38("pLastRetrieved =", "00000000") +
                           l38("pLogChainUsed =", "2E300024") + l38("newChain =", "true") + l38("replayRfwd =", "false") +
                           l38("dumpInfo =", "true") + l38("pRecoveryListCB End =", kDashes) +
                           l38("logmgrRawDevFh =", "deadbeef00010203040506ab");
  EXPECT_NE(t.find(list), std::string::npos) << t;
}

TEST(SqlpLogMgrCb, FollowedBlocksMemoryDoesNotHold) {
  Image img;
  qx5test::Data d = logmgr();
  // Nothing is mapped at these two addresses. The headings are still printed, with the note
  // between them in place of the fields.
  d.u32(0x530, 0x2F000000).u32(0x53C, 0x2F100000);
  // The log file name runs to the end of the memory that holds the block.
  img.vendor.text(0x324, "ABCDEFGH");
  const std::string t = run(d, img.o);
  EXPECT_NE(t.find(l38("VendorCB1 Begin =", kDashes) +
                   "\n*** VendorCB1: not held whole by engine memory; the rest is not followed ***\n" +
                   l38("VendorCB1 End =", kDashes)),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("*** pRecoveryListCB: not held whole by engine memory"), std::string::npos);
  // The vendor pointer goes back to the mapped block, so the name changed above can show; in the
  // first run that block was not reached. The name must end at the eighth character, where the
  // mapped memory ends.
  d.u32(0x530, 0x2E100000);
  EXPECT_NE(run(d, img.o).find(l38("logFileName =", "ABCDEFGH") + l38("VendorCB1 End =", kDashes)), std::string::npos);
}

}  // namespace

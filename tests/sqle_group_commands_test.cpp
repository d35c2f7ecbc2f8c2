// Application group commands over an engine memory image: the groups of
// the database and of the instance, their applications and agents, the
// running numbers across groups, and bounded chains.
#include <gtest/gtest.h>

#include <string>

#include "console_capture.h"
#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/sqle_group_commands.h"
#include "platform/engine.h"
#include "platform/fcm_engine.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// Addresses where the image's blocks are mapped. Pointer fields hold these values, so a command
// follows a chain through the mapped memory just as it would in a real image. The smallest gap is
// 0x1000 and the blocks placed that close are under 0x500 bytes, so no two regions overlap.
constexpr uint32_t kKrcb = 0x01000000, kDbcb = 0x02000000, kGroup1 = 0x03000000, kGroup2 = 0x03001000;
constexpr uint32_t kMa1 = 0x04000000, kMa2 = 0x04001000, kCoord = 0x05000000, kSa = 0x06000000;
constexpr uint32_t kAgent1 = 0x07000000, kAgent2 = 0x07001000, kQueue = 0x08000000;

// Each block is sized to reach just past the last field the tests set or read in it. A new field
// beyond a block's end needs a larger size here first.
struct Image {
  Data krcb{0x1420}, dbcb{0x4590}, g1{0xE0}, g2{0xE0}, ma1{0x80}, ma2{0x80}, coord{0x37C}, sa{8}, a1{0x458},
      a2{0x458}, queue{0x18};
  qx5::engine::EngineMemory mem;

  Image() {
    // 0x634 is the head of the instance's group chain, and zeroing it gives the "No AppGroups"
    // answer. The latch bytes at 0x638 come back as spinlock(0000000F).
    krcb.u32(0x634, kGroup1).bytes(0x638, {0x0F, 0, 0, 0}).u16(0x1414, 2);
    // 0x34 heads the database's group chain. The name at 0x48 and the count at 0x458C show up only
    // in the SMP heading line.
    dbcb.text(0x48, "QX5DB1").u32(0x34, kGroup1).i32(0x458C, 2);
    // The two next pointers belong to different chains: 0x20 links the groups of the database,
    // 0x28 those of the instance. Both lead to the second group, so both commands list the same
    // pair. The counters 3, 4, 5 and 6 differ so that swapped fields would show.
    g1.u32(0x20, kGroup2).u32(0x28, kGroup2).u32(0x44, kMa1).i32(0x64, 3).i32(0x68, 4).i32(0x6C, 5).i32(0x70, 6);
    // The latch at 0xA4 holds its own offset as its value, so spinlock(000000A4) in the output
    // proves that the latch was read from the right place. The master application latch at 0x68
    // uses the same scheme.
    g1.bytes(0xA4, {0xA4, 0, 0, 0}).i32(0xA8, 10).i32(0xAC, 2).i32(0xB0, 7).u32(0xC8, 0x1F).u32(0xDC, kQueue);
    // The application count at 0xAC stays 0 although 0x44 points to an application. The expected
    // text still lists it, so the pointer chain decides what is printed, not the count. With no
    // queue at 0xDC, the priority queue line is left out.
    g2.u32(0x44, kMa2).i32(0xA8, 20);
    ma1.u32(0x18, 0).u32(0x1C, kGroup1).u32(0x24, kCoord).u32(0x28, 0x0A000000).u32(0x2C, kSa).u16(0x6C, 0x11);
    // 4000000000 is above the signed 32-bit maximum of 2147483647, so a signed print of the stamp
    // would show a negative number.
    ma1.u16(0x6E, 2).bytes(0x68, {0x68, 0, 0, 0}).u32(0x70, 4000000000u).u32(0x74, 0x40);
    // There is no coordinator pointer here, which is why the second application has no deadlock
    // state line.
    ma2.u16(0x6E, 3).u16(0x6C, 0x22).u32(0x70, 9);
    // Only the highest and the lowest bit are set, so the printed bits show both ends of the word
    // and their order.
    coord.u32(0x378, 0x80000001);
    queue.u16(0x16, 12);
    a1.i32(0x448, 1111).u32(0x08, kAgent2);  // next associated agent
    a2.i32(0x448, 2222);
  }
  // Runs one command on the image as it stands now and returns its text. The regions are mapped
  // afresh on each call, so a test may change a block between two runs. A dbcbAddress of 0 stands
  // for no current database.
  std::string run(void (*command)(const qx5::DebugCommandContext&), uint32_t dbcbAddress = kDbcb) {
    mem.clear();
    const std::pair<uint32_t, Data*> regions[] = {{kKrcb, &krcb}, {kDbcb, &dbcb}, {kGroup1, &g1}, {kGroup2, &g2},
                                                  {kMa1, &ma1},   {kMa2, &ma2},   {kCoord, &coord}, {kSa, &sa},
                                                  {kAgent1, &a1}, {kAgent2, &a2}, {kQueue, &queue}};
    for (const auto& [a, d] : regions) mem.map(a, view(*d, a));
    Out out;
    qx5::DebugCommandContext c;
    c.out = &out;
    c.krcb = kKrcb;
    c.dbcb = dbcbAddress;
    c.memory = &mem;
    command(c);
    return out.text();
  }
};

// Expected text of the first group outside SMP mode: sqlz_krcbp is null here, so no agent lists
// and no sqleAppSaCB line appear.
const std::string kGroup1Text =
    "***** App Group 0 with address 03000000 *****\n"
    "maxAppInGroup = 10\nnumAppInGroup = 2\nnumAssocAgents = 3\nnumReadyCoordAgents = 4\nnumReadySubAgents = 5\n"
    "numAppAssocAgents = 6\nattemptCount = 7\nappGroupState = 0x1f\nappGroupLatch = \nspinlock(000000A4)\n"
    "  *** List of Applications for AppGroup 03000000 ***\n"
    "    Application 0\n"
    "              appHandle.coor_node = 0x2\n"
    "        appHandle.coordAgentIndex = 0x11\n"
    "                       appGroupCB = 03000000\n"
    "                          coordCB = 05000000\n"
    "                        sqleAppCB = 0A000000\n"
    "                         appStamp = 4000000000l\n"
    "                     maStatusFlag = 0x40\n"
    "                   masterAppLatch = \nspinlock(00000068)\n"
    "    Deadlock state = 10000000 00000000 00000000 00000001 \n\n"
    "\n"
    "  *** End of applications for app group 0 ***\n"
    "  # of conn on pri queue 12\n"
    "***** End of app group 0 *****\n\n";
// The application number runs on across groups, so the second group starts with Application 1. A
// zero maStatusFlag prints as a bare 0, while a zero appGroupState prints as 0x0.
const std::string kGroup2Text =
    "***** App Group 1 with address 03001000 *****\n"
    "maxAppInGroup = 20\nnumAppInGroup = 0\nnumAssocAgents = 0\nnumReadyCoordAgents = 0\nnumReadySubAgents = 0\n"
    "numAppAssocAgents = 0\nattemptCount = 0\nappGroupState = 0x0\nappGroupLatch = \nspinlock(00000000)\n"
    "  *** List of Applications for AppGroup 03001000 ***\n"
    "    Application 1\n"
    "              appHandle.coor_node = 0x3\n"
    "        appHandle.coordAgentIndex = 0x22\n"
    "                       appGroupCB = 00000000\n"
    "                          coordCB = 00000000\n"
    "                        sqleAppCB = 00000000\n"
    "                         appStamp = 9l\n"
    "                     maStatusFlag = 0\n"
    "                   masterAppLatch = \nspinlock(00000000)\n"
    "\n"
    "  *** End of applications for app group 1 ***\n"
    "***** End of app group 1 *****\n\n";

TEST(SqleGroupCommands, InstanceGroups) {
  Image img;
  EXPECT_EQ(img.run(qx5::listAppGroupsCommand),
            "sqlz_krcbp->appGroupListLatch = \nspinlock(0000000F)\n" + kGroup1Text + kGroup2Text);
  // With the chain head cleared even the latch line disappears, and the message is the whole
  // output.
  img.krcb.u32(0x634, 0);
  EXPECT_EQ(img.run(qx5::listAppGroupsCommand), "No AppGroups off KRCB. This could be EE, non-Concentrator!\n");
}

TEST(SqleGroupCommands, DatabaseGroups) {
  Image img;
  EXPECT_EQ(img.run(qx5::listDatabaseAppGroupsCommand), kGroup1Text + kGroup2Text);
  EXPECT_EQ(img.run(qx5::listDatabaseAppGroupsCommand, 0), "No Current Database defined\n");
  // A group chain that comes back to its start ends with a notice.
  img.g2.u32(0x20, kGroup1);
  EXPECT_EQ(img.run(qx5::listDatabaseAppGroupsCommand),
            kGroup1Text + kGroup2Text +
                "*** application groups of the database: it comes back to an entry already shown; the rest is not "
                "followed ***\n");
}

TEST(SqleGroupCommands, SmpListsAgentsWithRunningNumbers) {
  Data flags(0x1550);
  // A nonzero value at 0x1546 puts the commands in SMP mode, which adds the agent lists to the
  // output.
  flags.u16(0x1546, 1);
  const qx5::Bytes f = view(flags);
  // The global points at a local view, so it must be set back to null before the test returns;
  // otherwise later tests would read a dead object and run in SMP mode.
  qx5::engine::sqlz_krcbp = &f;
  Image img;
  img.sa.u32(0, kAgent1);  // two associated agents, no active ones
  // 0x60 heads the group's ready sub-agents. The second agent is already in the first group's
  // associated chain, so it is printed twice, as EDUid 1 and EDUid 2: the number counts printed
  // lines, not distinct agents.
  img.g2.u32(0x60, kAgent2);
  const std::string text = img.run(qx5::listDatabaseAppGroupsCommand);
  qx5::engine::sqlz_krcbp = nullptr;
  // rfind with start position 0 can match only at the beginning, so this checks that the text
  // starts with the heading.
  EXPECT_EQ(text.rfind("Num of app group under database QX5DB1 is 2\n***** App Group 0", 0), 0u) << text;
  EXPECT_NE(text.find("                   masterAppLatch = \nspinlock(00000068)\n"
                      "                      sqleAppSaCB = 06000000\n"
                      "                    sqleTranPdbCB = 00000000\n"
                      "    List of assoc sub-agents for this application.\n"
                      "   EDUid 0 is 1111\n   EDUid 1 is 2222\n"
                      "    There are no active sub-agents for this application.\n"
                      "    Deadlock state = "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  *** End of applications for app group 0 ***\n"
                      "  There are no ready sub-agents for this appgroup.\n"
                      "  There are no ready coord-agents for this appgroup.\n"
                      "  # of conn on pri queue 12\n"),
            std::string::npos);
  // The running number continues in the second group.
  EXPECT_NE(text.find("  List of ready sub-agents for appgroup\n   EDUid 2 is 2222\n"), std::string::npos) << text;
}

TEST(SqleGroupCommands, MemoryMap) {
  Image img;
  // 0x4220 and 0x4228 give the heap's address and size, the size printing as 00001A2B. None of the
  // three addresses is mapped, so the map must print them without reading what they point to.
  img.dbcb.u32(0x18, 0x0B000000).u32(0x20, 0x0C000000).u32(0x4220, 0x0D000000).u32(0x4228, 0x1A2B);
  EXPECT_EQ(img.run(qx5::printMemoryMapCommand),
            "\n  Addr     Size   Description\n-------- -------- -----------------------\n"
            "01000000 7fa8 krcb\n"
            "02000000 4830 dbcb\n"
            "0D000000 00001A2B dbheap\n"
            "0C000000 128 BPCB\n"
            "   runtimeBPDefs: layout not given\n"
            "\n0B000000 ca10 DPSCB\n"
            "   LOCKCB: layout not given\n"
            "   log manager semaphores and latches: layout not given\n"
            "   TCB hash: layout not given\n");
  // The message for a missing database goes to the console here, so the text returned by run is
  // ignored and the captured console is checked.
  const qx5test::Captured c = qx5test::captureRun([&](Out&) {
    img.run(qx5::printMemoryMapCommand, 0);
    return 0;
  });
  EXPECT_EQ(c.console, "no current dbcb\n");
}

TEST(SqleGroupCommands, Bits32) {
  Out out;
  // The highest byte comes first: A5 is 10100101, 00 is all zeros, 0F is 00001111 and 01 is
  // 00000001.
  qx5::printBits32(out, 0xA5000F01);
  EXPECT_EQ(out.text(), "10100101 00000000 00001111 00000001 \n\n");
}

// Scripted attach and detach results of the groups' shared-memory sets.
struct SetScript {
  // The hooks are plain functions without a context argument, so their results and the call count
  // have to be static. Each case must set them again.
  static inline int32_t attachRc = 0, detachRc = 0;
  static inline int attaches = 0;
  static int32_t attach(const qx5::engine::SharedMemorySetHandle&, uint32_t, uint32_t) {
    ++attaches;
    return attachRc;
  }
  static int32_t detach(const qx5::engine::SharedMemorySetHandle&) { return detachRc; }
};

TEST(SqleGroupCommands, DatabaseApplications) {
  Image img;
  EXPECT_EQ(img.run(qx5::listDatabaseApplicationsCommand, 0), "No current Database");
  constexpr uint32_t kAcb = 0x0A000000;
  Data acb(0x149C);
  // The 15-character application name is cut to its 9-character column and prints as QX5APPLIC.
  acb.text(0x75, "QX5USER").i32(0xDE4, 4242).u32(0xDEC, 0x2).text(0xE1B, "QX5DB1").text(0x12DE, "QX5APPLICATION1");
  acb.u32(0x1450, 0xE0).u32(0x1454, 0x7F).u32(0x1458, 0xABCDEF01).i32(0x145C, 77).u32(0x1498, 0x1F);
  img.a1.i32(0x448, 505);
  // The PID column is reached through the application's coordinator block and then its agent,
  // whose 0x448 holds 505.
  img.coord.u32(0x2C, kAgent1);
  img.ma1.u32(0x18, kMa2);   // the second group's application follows in the first group
  // The second group's own list is emptied, because its application now hangs behind the first one
  // and would otherwise be listed twice.
  img.g2.u32(0x44, 0);
  const std::string heading =
      "  Appl. Handle     Coord.     Appl.  \n"
      "coornode coorindx   PID    Client PID  authid  acbInfo  dbalias  appl name action   env_mode tranflag qpbypass  "
      "appl. UID  \n"
      "-------- -------- -------- ---------- -------- -------- -------- --------- -------- -------- -------- -------- "
      "------------\n";
  // The handle parts print in decimal here, so index 0x11 becomes 17 and 0x22 becomes 34. The
  // second application has neither coordinator nor application block: its PID is -1, its texts are
  // blank and its numbers are zero.
  const std::string rows =
      "00000002 00000017  0000505 0000004242 QX5USER  0000001F QX5DB1   QX5APPLIC 00000002 000000E0 0000007F ABCDEF01 "
      "000000000077\n"
      "00000003 00000034 -0000001 0000000000          00000000          "
      "          00000000 00000000 00000000 00000000 000000000000\n";
  // Maps its own set of regions instead of calling Image::run, because the application block acb
  // is not part of the image.
  const auto run = [&] {
    img.mem.clear();
    Out out;
    qx5::DebugCommandContext c;
    c.out = &out;
    c.krcb = kKrcb;
    c.dbcb = kDbcb;
    c.memory = &img.mem;
    const std::pair<uint32_t, Data*> regions[] = {{kKrcb, &img.krcb}, {kDbcb, &img.dbcb}, {kGroup1, &img.g1},
                                                  {kGroup2, &img.g2}, {kMa1, &img.ma1},   {kMa2, &img.ma2},
                                                  {kCoord, &img.coord}, {kAgent1, &img.a1}, {kAcb, &acb}};
    for (const auto& [a, d] : regions) img.mem.map(a, view(*d, a));
    qx5::listDatabaseApplicationsCommand(c);
    return out.text();
  };
  img.ma1.u32(0x28, kAcb);
  EXPECT_EQ(run(), heading + rows);

  // In an SMP instance each group's set is attached; a failed attach or
  // detach ends the command.
  Data flags(0x1550);
  flags.u16(0x1546, 1);
  const qx5::Bytes f = view(flags);
  qx5::engine::sqlz_krcbp = &f;
  qx5::engine::setSharedMemorySetHooks(SetScript::attach, SetScript::detach);
  // Both rows come from the first group. A failed attach therefore leaves only the heading, while
  // a failed detach comes after the rows and gives the same text as success. Only the attach
  // count, 1 instead of 2, shows that the second group was not reached.
  const struct {
    int32_t attachRc, detachRc;
    int attaches;
    std::string text;
  } cases[] = {
      {0, 0, 2, heading + rows},
      {-1, 0, 1, heading},
      {0, -1, 1, heading + rows},
  };
  for (const auto& c : cases) {
    SetScript::attachRc = c.attachRc;
    SetScript::detachRc = c.detachRc;
    SetScript::attaches = 0;
    EXPECT_EQ(run(), c.text) << c.attachRc << " " << c.detachRc;
    EXPECT_EQ(SetScript::attaches, c.attaches) << c.attachRc << " " << c.detachRc;
  }
  // The hooks and the global outlive the test, so both are cleared, and the last run below is
  // outside SMP mode again.
  qx5::engine::setSharedMemorySetHooks(nullptr, nullptr);
  qx5::engine::sqlz_krcbp = nullptr;

  // The group chain comes back to the first group.
  img.g2.u32(0x20, kGroup1);
  EXPECT_EQ(run(), heading + rows +
                       "*** application groups of the database: it comes back to an entry already shown; the rest is "
                       "not followed ***\n");
}

}  // namespace

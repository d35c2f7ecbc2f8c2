// Application-services inspection commands over an engine memory image:
// agent listings (idle, active, pooled), an application's agents and node
// lists, with the environment set through a kernel block flag image.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/sqle_app_commands.h"
#include "platform/engine.h"
#include "platform/fcm_engine.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// These base addresses are far apart compared with the block sizes, so no two mapped regions
// overlap. An address between them, or 0x7E000000, belongs to no region, and the tests use that to
// end a walk on unheld memory.
constexpr uint32_t kKrcb = 0x01000000, kCounts = 0x02000000, kSvc = 0x03000000, kBuckets = 0x03100000;
constexpr uint32_t kMa = 0x05000000, kAcb = 0x06000000, kGroup = 0x07000000, kDb = 0x08000000;
constexpr uint32_t kCoord = 0x09000000, kSa = 0x0A000000;
// The stride of 0x1000 leaves room for the 0x458 bytes of an agent. agentAt(4) is 0x04004000, the
// control block address that the detail test expects in its output.
constexpr uint32_t agentAt(int k) { return 0x04000000 + 0x1000 * static_cast<uint32_t>(k); }

// The engine's own kernel block flags: SMP, MPP or neither.
class Environment {
 public:
  // The buffer reaches past both flag offsets, so either flag can be set or left zero. The global
  // receives the address of the member bytes_, so the object must stay alive, and in place, while
  // commands run.
  Environment(bool smp, bool mpp) : flags_(0x1550) {
    if (smp) flags_.u16(0x1546, 1);
    if (mpp) flags_.u32(0x14A0, 1);
    bytes_ = view(flags_);
    qx5::engine::sqlz_krcbp = &bytes_;
  }
  // The global goes back to null, not to an earlier value. Environments therefore must not nest:
  // an inner one would leave the outer scope with no environment at all. The tests close one in
  // its own block before building the next.
  ~Environment() { qx5::engine::sqlz_krcbp = nullptr; }

 private:
  Data flags_;
  qx5::Bytes bytes_;
};

// One application with its surrounding blocks, joined by engine addresses rather than host
// pointers. Tests change the Data members directly and then run a command. The sizes end just
// after the last field in use: the third node bitmap, for example, starts at 0x686 and takes 125
// bytes.
struct Image {
  Data krcb{0x1430}, counts{0x2C}, svc{0x4C}, buckets{4 * 16}, ma{0x80}, acb{0x12DE + 22}, group{0x9C}, db{0x30};
  Data coord{0x30}, sa{0x686 + 125};
  // The role word at 0x454 is the last field used, and its four bytes end exactly at 0x458.
  Data agents[6] = {Data(0x458), Data(0x458), Data(0x458), Data(0x458), Data(0x458), Data(0x458)};
  qx5::engine::EngineMemory mem;

  Image() {
    // Commands start at the kernel block: 0x648 leads to the agent counts and list heads, 0x64C to
    // the services block, and from there 0x40 and 0x44 give the bucket array and its length of
    // four.
    krcb.u32(0x648, kCounts).u32(0x64C, kSvc);
    svc.u32(0x40, kBuckets).u32(0x44, 4);
    // Bucket entries are 16 bytes long, with an in-use word first and the chain head at offset 8.
    // The application hangs from the third entry, so a walk passes two empty buckets before it.
    buckets.u32(2 * 16, 1).u32(2 * 16 + 8, kMa);
    // The coordinator index 17 is at 0x6C and the node 5 at 0x6E. A handle carries the node in its
    // upper half, so this application answers to (5 << 16) | 17, which is 327697.
    ma.u32(0x1C, kGroup).u32(0x24, kCoord).u32(0x28, kAcb).u32(0x2C, kSa).u16(0x6C, 17).u16(0x6E, 5);
    acb.text(0xE1B, "SAMPLE").text(0x12DE, "QX5APP.EXE");
    db.text(0x24, "QX5DB1");
    // Identifiers follow the array index: agent 0 prints as 101 and agent 4 as 505. Expected rows
    // therefore show which block was visited and in what order.
    for (int k = 0; k < 6; ++k) agents[k].i32(0x448, 101 * (k + 1));
  }
  // The memory map is rebuilt on every call, which lets one Image serve several runs with edits in
  // between. Regions a test mapped earlier are dropped by the clear, so extra ones have to be
  // added after this call. The context points at mem and at the caller's Out, and both must
  // outlive it.
  qx5::DebugCommandContext ctx(Out& out) {
    mem.clear();
    const std::pair<uint32_t, Data*> regions[] = {{kKrcb, &krcb}, {kCounts, &counts}, {kSvc, &svc},
                                                  {kBuckets, &buckets}, {kMa, &ma},   {kAcb, &acb},
                                                  {kGroup, &group}, {kDb, &db},       {kCoord, &coord},
                                                  {kSa, &sa}};
    for (const auto& [a, d] : regions) mem.map(a, view(*d, a));
    for (int k = 0; k < 6; ++k) mem.map(agentAt(k), view(agents[k], agentAt(k)));
    qx5::DebugCommandContext c;
    c.out = &out;
    c.krcb = kKrcb;
    c.memory = &mem;
    return c;
  }
  // The default handle of -1 suits the listings that take no application. Commands that need one
  // treat it as not specified.
  template <class F>
  std::string run(F&& command, int32_t handle = -1) {
    Out out;
    qx5::DebugCommandContext c = ctx(out);
    c.appHandle = handle;
    command(c);
    return out.text();
  }
};

const std::string kAgentHeading =
    "agnt pid  state    type     coornode  coorindx  appl grp dbalias  appl name\n"
    "--------  -------- -------- --------- --------- -------- -------- ---------\n";

TEST(SqleAppCommands, ListAgents) {
  Image img;
  // The counts are printed as stored, not derived from the lists: three current agents are
  // reported while four rows follow.
  img.counts.i32(0x04, 3).i32(0x08, 1).i32(0x10, 1).i32(0x14, 2);
  // The list heads are idle at 0x24, active at 0x20 and pooled at 0x28. The rows come out in the
  // order idle, active, pooled, which is not the order of the offsets.
  img.counts.u32(0x24, agentAt(0)).u32(0x20, agentAt(1)).u32(0x28, agentAt(2));
  // With no application pointer at 0x34, node and index print as -1 and the alias comes from the
  // database block. Role 0x10 shows as PANIC on this idle agent, while pooled agent 3 has the same
  // role and still shows as COORD.
  img.agents[0].u32(0x454, 0x10).u32(0x44, kDb);                   // idle, panic, a database block
  // The pointer at 0x34 supplies the remaining columns: node 5, index 17, the group address, and
  // the alias and program name from the block at kAcb.
  img.agents[1].u32(0x450, 3).u32(0x34, kMa);                      // active subagent of the application
  img.agents[2].u32(0, agentAt(3));                                // pooled, then another
  // Agents 2 and 3 form a loop, so the walk has to remember where it has been. Both get a row
  // before the notice replaces a third.
  img.agents[3].u32(0, agentAt(2)).u32(0x454, 0x10);               // back to the first pooled agent
  const std::string counts = "Current agents: 3      \nIdle agents: 1      Active agents: 1\nCoordinator agents: 2\n\n";
  const std::string want = counts + kAgentHeading +
                           "00000101  IDLE     PANIC    -000000001 -000000001            QX5DB1\n"
                           "00000202  ACTIVE   SUBAGENT 000000005 000000017 07000000   SAMPLE QX5APP.EXE           \n"
                           "00000303  POOLED   COORD    -000000001 -000000001\n"
                           "00000404  POOLED   COORD    -000000001 -000000001\n"
                           "*** pooled agents: it comes back to an agent already shown; the rest is not followed ***\n";
  EXPECT_EQ(img.run(qx5::listAgentsCommand), want);
  {
    // In an SMP instance the group's shared memory must be attached; the
    // attach fails here, so the row ends after the handle.
    Environment env(true, false);
    const std::string smp = img.run(qx5::listAgentsCommand);
    // The pooled row follows directly, so a failed attach shortens one row without ending the
    // listing.
    EXPECT_NE(smp.find("00000202  ACTIVE   SUBAGENT 000000005 000000017\n00000303"), std::string::npos) << smp;
  }
  // No agents on any list: the counts only.
  Image empty;
  EXPECT_EQ(empty.run(qx5::listAgentsCommand),
            "Current agents: 0      \nIdle agents: 0      Active agents: 0\nCoordinator agents: 0\n\n");
  // An agent the memory does not hold ends its list with a notice.
  empty.counts.u32(0x20, 0x7E000000);
  EXPECT_NE(empty.run(qx5::listAgentsCommand)
                .find(kAgentHeading + "*** active agents: the engine memory does not hold the next agent; the rest is "
                                      "not followed ***\n"),
            std::string::npos);
}

// The checks run in a fixed order: the environment, the handle, the application's existence, then
// its agents. Each expectation below passes one more of them than the last.
TEST(SqleAppCommands, ApplicationAgentsChecksAndMessages) {
  const int32_t handle = (5 << 16) | 17;
  Image img;
  EXPECT_EQ(img.run(qx5::listApplicationAgentsCommand, handle),
            "This command is only supported in SMP/MPP environments.\n");
  // This is built after the first run because that run needs the global to be null. It then stays
  // in force for the rest of the test.
  Environment env(true, false);
  EXPECT_EQ(img.run(qx5::listApplicationAgentsCommand, -1),
            "Coordinator node &/or application counter not specified. Error!\n");
  // Node 5 matches but index 18 does not, so a match on the node alone is not enough.
  EXPECT_EQ(img.run(qx5::listApplicationAgentsCommand, (5 << 16) | 18), "Application does not exist\n");
  // A bucket not in use is not searched.
  Image unused;
  // The chain head at offset 8 still points to the application, so the cleared in-use word is what
  // hides it.
  unused.buckets.u32(2 * 16, 0);
  EXPECT_EQ(unused.run(qx5::listApplicationAgentsCommand, handle), "Application does not exist\n");
  EXPECT_EQ(img.run(qx5::listApplicationAgentsCommand, handle),
            "There are no agents associated with this application\n");
  // Three places lead to agents: the coordinator block at 0x2C, the SA block at 0x04 for active
  // agents and at 0x00 for associated ones. The output keeps that order.
  img.coord.u32(0x2C, agentAt(4));
  img.sa.u32(0x04, agentAt(1)).u32(0x00, agentAt(2));
  // Following the first word would list agent 5 as 00000606. The expected last row is 00000404,
  // reached through offset 0x08. The pooled list in ListAgents does follow the first word, so the
  // link offset depends on the list.
  img.agents[2].u32(0x08, agentAt(3)).u32(0x00, agentAt(5));   // the associated link, not the first word
  EXPECT_EQ(img.run(qx5::listApplicationAgentsCommand, handle),
            "PID      Type\n-------- --------\n"
            "00000505 COORD   \n"
            "00000202 ACTIVE  \n"
            "00000303 ASSOC   \n"
            "00000404 ASSOC   \n");
}

TEST(SqleAppCommands, NodeLists) {
  const int32_t handle = (5 << 16) | 17;
  Image img;
  {
    Environment smp(true, false);
    EXPECT_EQ(img.run(qx5::printApplicationNodeListsCommand, handle),
              "This command is only supported in an MPP environment.\n");
  }
  Environment mpp(false, true);
  EXPECT_EQ(img.run(qx5::printApplicationNodeListsCommand, -5),
            "Coordinator node &/or coordinator agent index not specified. Error!\n");
  // The three bitmaps lie back to back, 125 bytes apart: 0x58C, 0x609 and 0x686. The 0xFF is a
  // fourth byte that must not be printed, because a highest node of 20 needs 20 / 8 + 1 = 3 bytes.
  img.sa.u32(0x578, 0x2).bytes(0x58C, {0x81, 0x02, 0x03, 0xFF}).bytes(0x609, {0xA0}).bytes(0x686, {0, 0, 0x7F});
  img.krcb.u16(0x1426, 20);
  EXPECT_EQ(img.run(qx5::printApplicationNodeListsCommand, handle),
            "NODE LISTS : CURRENT MAX NODE # = 020\n----------\nSTKLN_UPDATED:  TRUE\n\n"
            "STKLN_NODE:  81 02 03 \nSUCCESS_ST:  a0 00 00 \nCUR_TNL   :  00 00 7f \n");
  // The highest node number 32767 asks for 4096 bytes: each bitmap holds 125.
  img.krcb.u16(0x1426, 32767);
  // The word is not zero, yet FALSE is expected: the update state depends on bit 0x2, not on the
  // whole word.
  img.sa.u32(0x578, 0x1);
  const std::string wide = img.run(qx5::printApplicationNodeListsCommand, handle);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(wide.rfind("NODE LISTS : CURRENT MAX NODE # = 32767\n----------\nSTKLN_UPDATED:  FALSE\n\n", 0), 0u);
  const size_t line = wide.find("STKLN_NODE:  "), end = wide.find('\n', line);
  // The label takes 13 characters and each byte three, two digits and a space, so the line is 13 +
  // 375 = 388 characters long. Without the cap the dump would run on into the next bitmap.
  EXPECT_EQ(end - line, 13u + 125u * 3u);
  // A negative highest node prints no bytes.
  img.krcb.u16(0x1426, 0xFFF0);
  EXPECT_NE(img.run(qx5::printApplicationNodeListsCommand, handle).find("STKLN_NODE:  \nSUCCESS_ST:  \n"),
            std::string::npos);
}

// Scripted FCM set attach results, and the detaches seen.
struct AttachScript {
  static inline int32_t result = 0;
  static inline int detaches = 0;
  static int32_t attach(const qx5::engine::SharedMemorySetHandle&, uint32_t, uint32_t) { return result; }
  static int32_t detach(const qx5::engine::SharedMemorySetHandle&) {
    ++detaches;
    return 0;
  }
};

TEST(SqleAppCommands, WaitChannels) {
  const int32_t handle = (5 << 16) | 17;
  Environment smp(true, false);
  Image img;
  // This message comes without the column heading, since there are no agents to describe.
  EXPECT_EQ(img.run(qx5::listApplicationWaitChannelsCommand, handle),
            "There are no active agents associated with this application\n");
  img.coord.u32(0x2C, agentAt(4));
  // The wait reason is chosen from two words: 0x48 not zero gives LOCK, 0x4C not zero gives FCM
  // with that address, and an agent with neither, here agent 1, gives UNDET.
  img.agents[4].u32(0x48, 0x0C000000);                          // waits on a lock
  img.sa.u32(0x04, agentAt(1));
  // The active list continues at 0x10, to agent 2. Agent 3 hangs from the associated link at 0x08
  // and must not appear, so a row for 00000404 would mean that the wrong link was followed.
  img.agents[1].u32(0x10, agentAt(2)).u32(0x08, agentAt(3));  // the active link
  img.agents[2].u32(0x4C, 0x0D000000);                          // an FCM wait channel
  const std::string heading = "         agent  wait  chan             chan                oth  \n"
                              "PID      type   for   addr             state               node \n"
                              "-------- ------ ----- ---------------- ------------------- ----------\n";
  const std::string rows = "00000505 COORD  LOCK \n"
                           "00000202 ACTIVE UNDET\n"
                           "00000303 ACTIVE FCM           0D000000 \n   FCM wait channel: layout not given\n";
  qx5::engine::setSharedMemorySetHooks(AttachScript::attach, AttachScript::detach);
  const struct {
    int32_t rc;
    std::string text;
    int detaches;
  } cases[] = {
      {0, heading + rows, 3},
      {static_cast<int32_t>(0x870F00C2u), heading + rows, 0},  // already attached: not detached
      {-5, heading + "Error connecting to FCM shared memory set.\n"
                        "Error connecting to FCM shared memory set.\nError connecting to FCM shared memory set.\n", 0},
  };
  for (const auto& c : cases) {
    AttachScript::result = c.rc;
    // The counter would otherwise carry over: the second case would see the three detaches of the
    // first.
    AttachScript::detaches = 0;
    EXPECT_EQ(img.run(qx5::listApplicationWaitChannelsCommand, handle), c.text) << c.rc;
    EXPECT_EQ(AttachScript::detaches, c.detaches) << c.rc;
  }
  // The hooks outlive this test unless they are cleared, and later tests would then run on the
  // scripted results.
  qx5::engine::setSharedMemorySetHooks(nullptr, nullptr);
}

TEST(SqleAppCommands, ApplicationEntry) {
  const int32_t handle = (5 << 16) | 17;
  Image img;
  EXPECT_EQ(img.run(qx5::printApplicationEntryCommand, handle),
            "This command is only supported in SMP/MPP environments.\n");
  // The address at 0x30 is not among the image's own regions. The SMP run gives its full output
  // without it; the partitioned run maps a block there.
  img.ma.u32(0x30, 0x0B000000).i32(0x78, 3).i32(0x7C, -2);
  // The values differ from field to field, so a swapped offset shows up in the text. 5000000000
  // does not fit in 32 bits and proves that the counter is read at full width.
  img.sa.u32(0x57C, 1).i32(0x24, 4).u64(0x30, 5000000000ull).u16(0x160, 6).u16(0x162, 7).u16(0x164, 8);
  img.sa.u16(0x166, 9).i32(0x168, 10).i32(0x16C, 11).u64(0x170, 12);
  // The request types lie at distances 0, 0x38 and 0x160 from 0x178. The unique id starts 8 bytes
  // into the same area, at 0x180, and ends before the reply type at 0x1B0.
  img.sa.u32(0x178, 0xA1).u32(0x178 + 0x38, 0xB2).u32(0x178 + 0x160, 0xC3);
  img.sa.u64(0x180, 77).i32(0x180 + 16, 16).u32(0x180 + 20, 0xBEEF).u16(0x180 + 24, 24).u8(0x180 + 26, 26).u8(0x180 + 27, 27);
  const std::string tail =
      "   pdbIntrptCount           : 00000010\n"
      "   intrptCount              : 00000006\n"
      "   nestedIntrptCount        : 00000011\n"
      "   lastCloseInRDS           : 12\n"
      "   lastSubAgentRqst         :\n"
      "   rqst_type                : 0x000000a1\n"
      "   reply_type               : 0x000000b2\n"
      "   intrptType               : 0x000000c3\n"
      "     uniqueid               :\n"
      "        BDS.sendNode          00000024\n"
      "        BDS.counter           77\n"
      "        BDS.nestedCounter     00000016\n"
      "        BDS.subtaskId         0000BEEF\n"
      "        BDS.intFlags          00000026\n"
      "        BDS.bdsFlags          00000027\n\n"
      "   intrptList: layout not given\n"
      "   intrptOldest             : 00000007\n"
      "   intrptMostSev            : 00000008\n"
      "   intrptLastEndTran        : 00000009\n"
      "   Application priorityLevel  00000003\n"
      "   Application priorityType   -00000002\n"
      "   Comm session: layout not given\n";
  const std::string head =
      "Application Entry for 00000005 00000017:\n"
      "   waiting_last_agent       : TRUE\n"
      "   assoc_active_agent_count : 00000004\n"
      "   BQS_counter: layout not given\n"
      "   BDS_counter              : 5000000000\n"
      "   BDSsubtaskId: layout not given\n";
  {
    Environment smp(true, false);
    EXPECT_EQ(img.run(qx5::printApplicationEntryCommand, handle), head + tail);
  }
  // In a partitioned instance the savepoint counter and GXID follow.
  Data pdb(0x34);
  // The savepoint counter takes eight bytes at 0x10, and the GXID is four halfwords from 0x2C,
  // printed in order with dashes. The last one ends at 0x34, the size of the block.
  pdb.u64(0x10, 99).u16(0x2C, 1).u16(0x2E, 2).u16(0x30, 3).u16(0x32, 4);
  img.mem.clear();
  Environment mpp(false, true);
  Out out;
  qx5::DebugCommandContext c = img.ctx(out);
  // The mapping has to come after ctx, which clears the memory. Mapped before it, the block would
  // be gone when the command runs.
  img.mem.map(0x0B000000, view(pdb, 0x0B000000));
  c.appHandle = handle;
  qx5::printApplicationEntryCommand(c);
  EXPECT_EQ(out.text(), head + "   app_savectr              : 99\n   GXID                     : 1-2-3-4\n" + tail);
}

// A second master application, chained from the first through its first
// word, and a run with extra regions mapped beside the image's own.
constexpr uint32_t kMa2 = 0x05001000, kSa2 = 0x0A001000, kPdb = 0x0B000000;

// Extra regions are added between ctx, which empties the map, and the command. The Data objects
// are passed by pointer and must stay alive through the call.
template <class F>
std::string runWith(Image& img, F&& command, const std::vector<std::pair<uint32_t, const Data*>>& extra,
                    int32_t handle = -1) {
  Out out;
  qx5::DebugCommandContext c = img.ctx(out);
  for (const auto& [a, d] : extra) img.mem.map(a, view(*d, a));
  c.appHandle = handle;
  command(c);
  return out.text();
}

const std::string kTableHeading =
    "coornode coorindx NumAgents CoorPID  appStatus maStatus\n"
    "-------- -------- --------- -------- --------- --------\n";

TEST(SqleAppCommands, ListApplications) {
  Image img;
  Data ma2(0x80);
  // The number in the first output line is this stored value. The partitioned case below still
  // prints 2 with a single row.
  img.svc.i32(0x48, 2);
  img.buckets.u32(0 * 16, 1);                                      // in use, empty chain
  img.buckets.u32(1 * 16 + 8, 0x7E000000);                         // not in use: never read
  img.ma.u32(0x00, kMa2).u32(0x74, 0xAB);
  img.coord.u32(0x2C, agentAt(4));
  // NumAgents comes from the stored word at 0x24 and not from walking the agent lists: it prints 3
  // although just a coordinator is set.
  img.sa.u32(0x10, 7).i32(0x24, 3);
  // Node and index print in decimal, so 0x1234 appears as 00004660, while the status at 0x74
  // prints in hexadecimal as ffffffff.
  ma2.u16(0x6E, 6).u16(0x6C, 0x1234).u32(0x74, 0xFFFFFFFF);       // no SA block, no coordinator
  const std::string rows = "00000005 00000017 000000003 00000505 000000007 000000ab\n"
                           "00000006 00004660 000000000 00000000 000000000 ffffffff\n";
  EXPECT_EQ(runWith(img, qx5::listApplicationsCommand, {{kMa2, &ma2}}),
            "Number of applications: 2\n" + kTableHeading + rows);

  // A coordinator without an SA block counts as one agent; in a partitioned
  // instance the GXID column follows.
  {
    Environment mpp(false, true);
    Data pdb(0x34);
    pdb.u16(0x2C, 1).u16(0x2E, 2).u16(0x30, 3).u16(0x32, 65535);
    // The chain link is cleared as well because ma2 is not mapped in this run. A link left in
    // place would add a notice about unheld memory.
    img.ma.u32(0x2C, 0).u32(0x30, kPdb).u32(0x00, 0);
    EXPECT_EQ(runWith(img, qx5::listApplicationsCommand, {{kPdb, &pdb}}),
              "Number of applications: 2\n"
              "coornode coorindx NumAgents CoorPID  appStatus maStatus GXID\n"
              "-------- -------- --------- -------- --------  -------- ----\n"
              "00000005 00000017 000000001 00000505 000000000 000000ab 1-2-3-65535\n");
    // The later cases expect the first row with its SA values again. The link is not restored here
    // because the loop below sets it.
    img.ma.u32(0x2C, kSa).u32(0x30, 0);
  }

  // Chains that end badly: a revisit, a block the memory does not hold.
  const std::string row1 = "00000005 00000017 000000003 00000505 000000007 000000ab\n";
  const struct {
    uint32_t link2;
    std::string notice;
  } cases[] = {
      {kMa, "*** master applications: it comes back to an application already shown; the rest is not followed ***\n"},
      {0x7E000000,
       "*** master applications: the engine memory does not hold the next application; the rest is not followed ***\n"},
  };
  for (const auto& c : cases) {
    ma2.u32(0x00, c.link2);
    img.ma.u32(0x00, kMa2);
    EXPECT_EQ(runWith(img, qx5::listApplicationsCommand, {{kMa2, &ma2}}),
              "Number of applications: 2\n" + kTableHeading + row1 + rows.substr(row1.size()) + c.notice);
  }
}

TEST(SqleAppCommands, ApplicationWalkBounds) {
  // A bucket count of 0x7FFFFFFF over a bucket array of four: the walk ends
  // where the memory does; over a full array of 65536, at the bound.
  {
    Image img;
    // The mapped array holds four entries, 64 bytes, so reading the fifth fails. The application
    // in the third has already been listed by then and must remain in the output.
    img.svc.u32(0x44, 0x7FFFFFFF);
    const std::string out = img.run(qx5::listApplicationsCommand);
    EXPECT_NE(out.find("00000005 00000017"), std::string::npos);
    EXPECT_NE(out.find("*** master application buckets: the engine memory does not hold the next bucket; the rest "
                       "is not followed ***\n"),
              std::string::npos)
        << out;
  }
  {
    Image img;
    // A zero-filled array of 1 MiB has no bucket in use, so the output is the headings and the
    // notice. Without the bound this walk would also be limited only by the end of memory.
    Data buckets(65536 * 16);
    img.svc.u32(0x44, 0x7FFFFFFF).u32(0x40, 0x30000000);
    EXPECT_EQ(runWith(img, qx5::listApplicationsCommand, {{0x30000000, &buckets}}),
              "Number of applications: 0\n" + kTableHeading +
                  "*** master application buckets: the walk reached its bound of 65536 buckets; the rest is not "
                  "followed ***\n");
  }
  {
    // One chain of 65537 applications: 65536 rows, then the notice.
    Image img;
    constexpr uint32_t kBase = 0x20000000, kCount = 65537;
    // The entries are four bytes apart and hold just a link. Fields further into an application,
    // such as 0x6C, fall on later links, so the row contents mean nothing and the test counts
    // lines instead. All addresses differ, so the revisit check does not end the walk first.
    Data chain(kCount * 4);
    // The last entry keeps a zero link. The chain is one longer than the bound, so an application
    // is still waiting when the walk stops.
    for (uint32_t k = 0; k + 1 < kCount; ++k) chain.u32(4 * k, kBase + 4 * (k + 1));
    img.buckets.u32(2 * 16 + 8, kBase);
    const std::string out = runWith(img, qx5::listApplicationsCommand, {{kBase, &chain}});
    // The count line, two heading lines, the rows and the notice.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3 + 65536 + 1);
    EXPECT_TRUE(out.ends_with(
        "*** master applications: the walk reached its bound of 65536 applications; the rest is not followed ***\n"));
  }
}

TEST(SqleAppCommands, ListAllApplicationAgents) {
  Image img;
  EXPECT_EQ(img.run(qx5::listAllApplicationAgentsCommand), "This command is only supported in SMP/MPP environments.\n");
  Environment smp(true, false);
  Data ma2(0x80);
  ma2.u16(0x6E, 6).u16(0x6C, 9);
  img.ma.u32(0x00, kMa2);
  img.coord.u32(0x2C, agentAt(4));
  // The role is printed as the raw word in hexadecimal, 00000012, not as a name.
  img.agents[4].u32(0x454, 0x12);
  img.sa.u32(0x04, agentAt(1)).u32(0x00, agentAt(2));
  const std::string out = runWith(img, qx5::listAllApplicationAgentsCommand, {{kMa2, &ma2}});
  const std::string notGiven = "\n   agent interrupt and counter columns: layout not given\n";
  const std::string first =
      "Agents for app_handle 00000005 00000017 :\n"
      "PID      Type     Role     intflag  subintfl IntType  IntPrior BDSCounter       SMPICnt\n"
      "-------- -------- -------- -------- -------- -------- -------- ---------------- --------\n"
      "00000505 COORD    00000012 " + notGiven +
      "00000202 ACTIVE   00000000 " + notGiven +
      "00000303 ASSOC    00000000 " + notGiven + "\n";
  // Each application contributes its entry first and its agent table second. Just the start of the
  // entry is compared, since ApplicationEntry checks the body. The second application has no
  // agents and prints NONE without column headings.
  EXPECT_EQ(out.rfind("Application Entry for 00000005 00000017:\n", 0), 0u) << out;
  EXPECT_NE(out.find(first + "Application Entry for 00000006 00000009:\n"), std::string::npos) << out;
  EXPECT_TRUE(out.ends_with("Agents for app_handle 00000006 00000009 :\nNONE\n")) << out;
}

TEST(SqleAppCommands, ApplicationDetail) {
  const int32_t handle = (5 << 16) | 17;
  Image img;
  EXPECT_EQ(img.run(qx5::printApplicationDetailCommand, handle),
            "This command is only supported in SMP/MPP environments.\n");
  Environment smp(true, false);
  EXPECT_EQ(img.run(qx5::printApplicationDetailCommand, (5 << 16) | 1), "Application does not exist\n");
  // No coordinator and no subagents.
  const std::string none = img.run(qx5::printApplicationDetailCommand, handle);
  EXPECT_EQ(none.rfind("Printing Application Information\nApplication Entry for 00000005 00000017:\n", 0), 0u);
  EXPECT_TRUE(none.ends_with("   Comm session: layout not given\nNo Application Coordinator Information\n"
                             "Printing Associated Agents for this application\n"
                             "Printing Active Agents for this application\n"))
      << none;

  // A coordinator (role 0x8: a subagent role, so its SARA block shows) with
  // a wait channel, and one associated agent chained back to itself.
  img.coord.u32(0x2C, agentAt(4));
  img.agents[4].u32(0x450, 1).u32(0x454, 0x8).u32(0x4C, 0x0D000000);
  img.sa.u32(0x00, agentAt(2));
  // The link at 0x08 points to the agent itself, the shortest possible loop. Its block is printed
  // once, then the notice, and the active section still follows.
  img.agents[2].u32(0x08, agentAt(2)).u32(0x450, 3).u32(0x454, 0x1);
  qx5::engine::setSharedMemorySetHooks(AttachScript::attach, AttachScript::detach);
  AttachScript::result = 0;
  AttachScript::detaches = 0;
  const std::string out = img.run(qx5::printApplicationDetailCommand, handle);
  qx5::engine::setSharedMemorySetHooks(nullptr, nullptr);
  const std::string coord =
      "Printing Application Coordinator Information\n"
      "Agent Control Block for 00000505\n"
      "   agent type               : 1\n"
      "   role                     : 0x00000008\n"
      "   agent index, id, interrupt and forced state: layout not given\n"
      "   intrptType and priorities: layout not given\n"
      "   steal, execution, recovery and request control state: layout not given\n"
      "     SUBAGENT SARA          :\n"
      "   SARA: layout not given\n"
      "   pdb flags and ordinal: layout not given\n"
      "   agent cb address         : 04004000\n"
      "   wait channel address     : 0D000000\n"
      "   FCM wait channel: layout not given\n"
      "   errReportList: layout not given\n"
      "   lobRqstList: layout not given\n"
      "   agent priority: layout not given\n"
      "Printing Associated Agents for this application\n"
      "Agent Control Block for 00000303\n"
      "   agent type               : 3\n"
      "   role                     : 0x00000001\n";
  EXPECT_NE(out.find(coord), std::string::npos) << out;
  // The search starts at the associated agent's block because the coordinator's block does contain
  // SARA. Role 0x1 is not a subagent role, so its block must go without.
  EXPECT_EQ(out.find("SARA", out.find("Agent Control Block for 00000303")), std::string::npos) << out;
  EXPECT_TRUE(out.ends_with("   agent cb address         : 04002000\n"
                            "   wait channel address     : 00000000\n"
                            "   errReportList: layout not given\n"
                            "   lobRqstList: layout not given\n"
                            "   agent priority: layout not given\n"
                            "*** associated subagents: it comes back to an agent already shown; the rest is not "
                            "followed ***\n"
                            "Printing Active Agents for this application\n"))
      << out;
  // One detach belongs to each agent block printed, including the associated agent, whose wait
  // channel address is zero.
  EXPECT_EQ(AttachScript::detaches, 2);
}

}  // namespace

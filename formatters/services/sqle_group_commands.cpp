// Application group commands.
#include "formatters/services/sqle_group_commands.h"

#include <cstring>
#include <string_view>
#include <type_traits>
#include <unordered_set>

#include "engn/sqt/bounds.h"
#include "formatters/services/sqle_app_commands.h"
#include "formatters/services/sqle_app_records.h"
#include "platform/fcm_engine.h"
#include "platform/engine.h"

namespace qx5 {

using namespace appgroup;

namespace {

// Other readers in this file go through here, so a missing memory source or a null pointer gives
// an empty block that still carries the address, and callers need no null check before following a
// pointer.
Bytes readAt(const DebugCommandContext& ctx, uint32_t address, uint32_t len) {
  if (ctx.memory == nullptr || address == 0) return Bytes(nullptr, 0, address);
  return ctx.memory->read(address, len);
}

// The engine's spin-lock text of a 4-byte word, ended by "\n" unless the
// text carries one.
void writeSpinLockText(Out& out, const Bytes& word) {
  // The buffer is zeroed and measured with strnlen, so the length stays within 296 characters even
  // if the text fills it without a terminator. An empty text still gives one line end, and testing
  // len first keeps text[len - 1] in range.
  char text[296] = {};
  engine::spinLockToString(word, text, sizeof text);
  const size_t len = strnlen(text, sizeof text);
  out.write(std::string_view(text, len));
  if (len == 0 || text[len - 1] != '\n') out.put('\n');
}

// A bounded walk over a chain of engine blocks linked at linkOff: visit
// gets each block's bytes (readSize of them) and address. It stops at a
// null link, and with one notice after the bound, at a revisit, or at a
// block the memory does not hold.
// visit may return false to end the walk early (then walk returns false).
template <class Visit>
bool walk(Out& out, const DebugCommandContext& ctx, uint32_t head, uint32_t linkOff, uint32_t readSize,
          const char* what, Visit&& visit) {
  // The addresses already visited, kept per walk, so the same block may appear in two different
  // chains without being taken for a loop.
  std::unordered_set<uint32_t> seen;
  uint32_t n = 0;
  for (uint32_t at = head; at != 0; ++n) {
    // Tested before the block is read, so exactly kWalkBound entries can be visited. This and the
    // other two stops return true: a damaged chain costs one notice and the caller carries on with
    // its next section.
    if (n == appsvc::kWalkBound) {
      writeChainStopped(out, nullptr, what, "the walk reached its bound of 65536 entries");
      return true;
    }
    // For a chain A, B, A the first two are visited, then the second insert of A fails and the
    // walk ends with the notice.
    if (!seen.insert(at).second) {
      writeChainStopped(out, nullptr, what, "it comes back to an entry already shown");
      return true;
    }
    const Bytes b = readAt(ctx, at, readSize);
    // Only the link has to be present: with linkOff 0x20, 36 bytes are enough. A visitor can
    // therefore get fewer than readSize bytes.
    if (b.size() < linkOff + 4) {
      writeChainStopped(out, nullptr, what, "the engine memory does not hold the next entry");
      return true;
    }
    // Lets visitors that only print return nothing. The type must be exactly bool to end the walk;
    // any other result is discarded.
    if constexpr (std::is_same_v<decltype(visit(b, at)), bool>) {
      if (!visit(b, at)) return false;
    } else {
      visit(b, at);
    }
    at = b.ptr(linkOff);
  }
  return true;
}

// Running numbers of a listing: they continue from one group to the next.
struct Counters {
  // One instance is passed by reference through a whole command. With two applications in group 0,
  // the first application of group 1 is number 2; a new command starts again at 0.
  int32_t group = 0;
  int32_t application = 0;
  int32_t edu = 0;
};

// "   EDUid %d is %d\n" for each agent of a list (its process id), or the
// "no agents" line.
void printAgentList(Out& out, const DebugCommandContext& ctx, uint32_t head, uint32_t linkOff, const char* listLine,
                    const char* noneLine, const char* what, Counters& n) {
  // Only a null head counts as an empty list. A head that is set but can't be read prints the list
  // line followed by the walk's notice.
  if (head == 0) {
    out.write(std::string_view(noneLine));
    return;
  }
  out.write(std::string_view(listLine));
  walk(out, ctx, head, linkOff, appsvc::kAgentSize, what, [&](const Bytes& a, uint32_t) {
    // The first number is the running position in the listing, not something read from the agent.
    // All agent lists share it: after two associated agents, the first active one is 2.
    out.printf("   EDUid %d is %d\n", n.edu++, a.i32(appsvc::kAgentPid));
  });
}

// Prints one master application block that the caller's walk has already read. Further reads
// follow its pointers, to the SA block for the agent lists and to the coordinator block for the
// deadlock state.
void printApplication(Out& out, const DebugCommandContext& ctx, const Bytes& ma, bool smpOrMpp, int16_t thisNode,
                      Counters& n) {
  out.printf("    Application %d\n", n.application++);
  out.printf("              appHandle.coor_node = %#x\n", static_cast<uint32_t>(ma.u16(appsvc::kMaCoorNode)));
  out.printf("        appHandle.coordAgentIndex = %#x\n", static_cast<uint32_t>(ma.u16(appsvc::kMaCoorIndex)));
  out.printf("                       appGroupCB = %p\n", ma.ptr(appsvc::kMaGroup));
  out.printf("                          coordCB = %p\n", ma.ptr(appsvc::kMaCoord));
  out.printf("                        sqleAppCB = %p\n", ma.ptr(appsvc::kMaAcb));
  // The engine's own format: "%u" followed by a letter l.
  out.printf("                         appStamp = %ul\n", ma.u32(kMaStamp));
  out.printf("                     maStatusFlag = %#x\n", ma.u32(appsvc::kMaStatus));
  out.write("                   masterAppLatch = \n");
  writeSpinLockText(out, ma.sub(kMaLatch, 4));
  if (smpOrMpp) {
    out.printf("                      sqleAppSaCB = %p\n", ma.ptr(appsvc::kMaSa));
    out.printf("                    sqleTranPdbCB = %p\n", ma.ptr(appsvc::kMaTranPdb));
    // One 8-byte read supplies both list heads used below. If the SA pointer is null, the block is
    // empty.
    const Bytes sa = readAt(ctx, ma.ptr(appsvc::kMaSa), 8);
    // The SA block's lists are chained through the agents' links for them;
    // the group's ready lists through the agents' first word.
    printAgentList(out, ctx, sa.ptr(appsvc::kSaAssoc), appsvc::kAgentNextAssoc, "    List of assoc sub-agents for this application.\n",
                   "    There are no assoc sub-agents for this application.\n", "associated subagents", n);
    printAgentList(out, ctx, sa.ptr(appsvc::kSaActive), appsvc::kAgentNextActive, "    List of active sub-agents for this application.\n",
                   "    There are no active sub-agents for this application.\n", "active subagents", n);
  }
  // The coordinator block is read only when the application's coordinator node is this node. Both
  // sides are compared as signed 16-bit values, so they must keep the same type. The read runs
  // from the block's start through the 4-byte field, 0x378 + 4 = 0x37C bytes.
  if (ma.i16(appsvc::kMaCoorNode) == thisNode) {
    out.write("    Deadlock state = ");
    printBits32(out, readAt(ctx, ma.ptr(appsvc::kMaCoord), kDeadlockState + 4).u32(kDeadlockState));
  }
  out.put('\n');
}

// A connection queue's count: the 16-bit count of the list, read without
// taking the list's latch.
void printQueueCount(Out& out, const DebugCommandContext& ctx, uint32_t queue, const char* label) {
  // A group without this queue gets no line at all, which tells it apart from a queue whose count
  // is 0.
  if (queue == 0) return;
  out.write(std::string_view(label));
  out.printf("%d\n", static_cast<int32_t>(readAt(ctx, queue, kQueueCount + 2).u16(kQueueCount)));
}

// Shared by the database and the instance listing, which differ only in the chain that leads to
// the group.
void printAppGroup(Out& out, const DebugCommandContext& ctx, const Bytes& g, uint32_t address, Counters& n) {
  const bool smpOrMpp = engineIsSmpOrMpp();
  const int16_t thisNode = readAt(ctx, ctx.krcb, krcb::kThisNode + 2).i16(krcb::kThisNode);
  // Kept in a local because n.group has already moved on when the two closing lines print the
  // number again.
  const int32_t number = n.group++;
  out.printf("***** App Group %d with address %p *****\n", number, address);
  printAppGroupSummary(out, g);
  out.printf("  *** List of Applications for AppGroup %p ***\n", address);
  walk(out, ctx, g.ptr(kFirstApp), kMaNextInGroup, appsvc::kMaSize, "applications of the group",
       [&](const Bytes& ma, uint32_t) { printApplication(out, ctx, ma, smpOrMpp, thisNode, n); });
  out.printf("  *** End of applications for app group %d ***\n", number);
  if (smpOrMpp) {
    printAgentList(out, ctx, g.ptr(kReadySub), appsvc::kAgentNext, "  List of ready sub-agents for appgroup\n",
                   "  There are no ready sub-agents for this appgroup.\n", "ready subagents", n);
    printAgentList(out, ctx, g.ptr(kReadyCoord), appsvc::kAgentNext, "  List of ready coord-agents for appgroup\n",
                   "  There are no ready coord-agents for this appgroup.\n", "ready coordinator agents", n);
  }
  printQueueCount(out, ctx, g.ptr(kPriorityQueue), "  # of conn on pri queue ");
  printQueueCount(out, ctx, g.ptr(kNormalQueue), "  # of conn on norm queue ");
  out.printf("***** End of app group %d *****\n\n", number);
}

}  // namespace

void printBits32(Out& out, uint32_t value) {
  // Exactly 32 digits plus 4 blanks, with no room for a terminator, hence the explicit length in
  // the write below.
  char bits[36];
  size_t k = 0;
  for (int b = 31; b >= 0; --b) {
    bits[k++] = (value >> b) & 1u ? '1' : '0';
    // True at bits 24, 16, 8 and 0, so the last group has a trailing blank too: 5 prints as three
    // groups of zeros, then "00000101 ".
    if (b % 8 == 0) bits[k++] = ' ';
  }
  out.write(std::string_view(bits, k));
  out.write("\n\n");
}

void printAppGroupSummary(Out& out, const Bytes& g) {
  out.printf("maxAppInGroup = %d\nnumAppInGroup = %d\nnumAssocAgents = %d\nnumReadyCoordAgents = %d\n",
             g.i32(kMaxApps), g.i32(kNumApps), g.i32(kNumAssocAgents), g.i32(kNumReadyCoord));
  out.printf("numReadySubAgents = %d\nnumAppAssocAgents = %d\nattemptCount = %d\nappGroupState = 0x%x\n",
             g.i32(kNumReadySub), g.i32(kNumAppAssoc), g.i32(kAttempts), g.u32(kState));
  out.write("appGroupLatch = \n");
  writeSpinLockText(out, g.sub(kLatch, 4));
}

void listDatabaseApplicationsCommand(const DebugCommandContext& ctx) {
  if (ctx.out == nullptr) return;
  Out& out = *ctx.out;
  if (ctx.dbcb == 0) {
    out.write("No current Database");
    return;
  }
  printGapplsHeading(out, true);
  const Bytes db = readAt(ctx, ctx.dbcb, kDbFirstGroup + 4);
  // Asked once for the whole command, so that each group's attach and detach are either both made
  // or both left out.
  const bool attach = groupAttachNeeded();
  walk(out, ctx, db.ptr(kDbFirstGroup), kNextInDb, kGroupSize, "application groups of the database",
       [&](const Bytes& g, uint32_t) {
         // The handle is taken from the group block itself, and the attach comes before the
         // group's applications are walked. A nonzero result returns false, which ends the outer
         // walk without a notice; rows already printed stay.
         const auto handle = engine::SharedMemorySetHandle::fromBytes(g.sub(appsvc::kGroupSetHandle, 20));
         // An attach or detach that fails ends the command.
         if (attach && engine::sqlocshr2(handle, 0, 1) != 0) return false;
         // This visitor returns nothing, so a chain cut short with a notice still reaches the
         // detach below.
         walk(out, ctx, g.ptr(kFirstApp), kMaNextInGroup, appsvc::kMaSize, "applications of the group",
              [&](const Bytes& ma, uint32_t) {
                // The process id is three steps away: master block to coordinator block, to its
                // agent, to the agent's id.
                const uint32_t coord = readAt(ctx, ma.ptr(appsvc::kMaCoord), appsvc::kCoordAgent + 4)
                                           .ptr(appsvc::kCoordAgent);
                // The read size 0x149C ends right after the info-state word at 0x1498; a row field
                // beyond that needs a larger size.
                const Bytes acb = readAt(ctx, ma.ptr(appsvc::kMaAcb), kAcbReadSize);
                GapplsRow r;
                r.coorNode = ma.i16(appsvc::kMaCoorNode);
                r.coorIndex = ma.u16(appsvc::kMaCoorIndex);
                // -1 marks an application for which no coordinator agent was found.
                r.coordPid = coord != 0 ? readAt(ctx, coord, appsvc::kAgentSize).i32(appsvc::kAgentPid) : -1;
                r.clientPid = acb.i32(kAcbClientPid);
                r.authid = acb.text(kAcbAuthid, 31);
                r.acbInfo = acb.u32(kAcbInfoState);
                r.alias = acb.text(appsvc::kAcbAlias, 19);
                r.appName = acb.text(appsvc::kAcbAppName, 22);
                r.action = acb.u32(kAcbAction);
                r.envMode = acb.u32(kAcbEnvMode);
                r.tranFlag = acb.u32(kAcbTranFlag);
                r.qpBypass = acb.u32(kAcbQpBypass);
                r.uid = acb.i32(kAcbUid);
                printGapplsRow(out, r);
              });
         return !(attach && engine::sqlodshr(handle) != 0);
       });
}

void listDatabaseAppGroupsCommand(const DebugCommandContext& ctx) {
  if (ctx.out == nullptr) return;
  Out& out = *ctx.out;
  if (ctx.dbcb == 0) {
    out.write("No Current Database defined\n");
    return;
  }
  // The group count at 0x458C is the furthest field needed, so this one read also covers the name
  // and the first-group link.
  const Bytes db = readAt(ctx, ctx.dbcb, kDbGroupCount + 4);
  if (engineIsSmpOrMpp())
    out.printf("Num of app group under database %s is %d\n", db.text(kDbName, 8), db.i32(kDbGroupCount));
  Counters n;
  walk(out, ctx, db.ptr(kDbFirstGroup), kNextInDb, kGroupSize, "application groups of the database",
       [&](const Bytes& g, uint32_t at) { printAppGroup(out, ctx, g, at, n); });
}

void listAppGroupsCommand(const DebugCommandContext& ctx) {
  if (ctx.out == nullptr) return;
  Out& out = *ctx.out;
  const Bytes k = readAt(ctx, ctx.krcb, krcb::kAppGroupLatch + 4);
  const uint32_t first = k.ptr(krcb::kFirstAppGroup);
  // No return is needed here: the walk below does nothing with a null head.
  if (first == 0) {
    out.write("No AppGroups off KRCB. This could be EE, non-Concentrator!\n");
  } else {
    out.write("sqlz_krcbp->appGroupListLatch = \n");
    char text[296] = {};
    engine::spinLockToString(k.sub(krcb::kAppGroupLatch, 4), text, sizeof text);
    // Adds a line end whatever the text holds, unlike writeSpinLockText, so a text that brings its
    // own is followed by a blank line.
    out.printf("%s\n", std::string_view(text, strnlen(text, sizeof text)));
  }
  Counters n;
  // A group carries two links, 0x28 for this instance-wide chain and 0x20 for its database's
  // chain; the offset must match the head the walk starts from.
  walk(out, ctx, first, kNextInInstance, kGroupSize, "application groups of the instance",
       [&](const Bytes& g, uint32_t at) { printAppGroup(out, ctx, g, at, n); });
}

void printMemoryMapCommand(const DebugCommandContext& ctx) {
  if (ctx.out == nullptr) return;
  if (ctx.dbcb == 0) {
    console().write("no current dbcb\n");
    return;
  }
  Out& out = *ctx.out;
  using namespace memmap;
  const Bytes db = readAt(ctx, ctx.dbcb, kDbHeapSize + 4);
  out.write("\n  Addr     Size   Description\n-------- -------- -----------------------\n");
  // In this table only the heap's size is read from the engine; the other sizes are fixed
  // constants and must be changed by hand if the layouts do.
  out.printf("%p %x krcb\n", ctx.krcb, kKrcbSize);
  out.printf("%p %x dbcb\n", ctx.dbcb, kDbcbSize);
  out.printf("%p %08X dbheap\n", db.ptr(kDbHeapAddress), db.u32(kDbHeapSize));
  out.printf("%p %x BPCB\n", db.ptr(kBufferPoolArea), kBpcbSize);
  // Where the runtime buffer pool definitions lie is not known here, so
  // neither are the pools, their hash tables and lists.
  out.write("   runtimeBPDefs: layout not given\n");
  out.printf("\n%p %x DPSCB\n", db.ptr(kDpsArea), kDpscbSize);
  out.write("   LOCKCB: layout not given\n");
  out.write("   log manager semaphores and latches: layout not given\n");
  out.write("   TCB hash: layout not given\n");
}

}  // namespace qx5

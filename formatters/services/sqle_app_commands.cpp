// Application-services inspection commands.
#include "formatters/services/sqle_app_commands.h"

#include <cstring>
#include <string_view>
#include <unordered_set>

#include "engn/sqt/bounds.h"
#include "formatters/services/sqle_app_records.h"
#include "platform/engine.h"
#include "platform/fcm_engine.h"

namespace qx5 {

using namespace appsvc;

namespace {

Bytes readAt(const DebugCommandContext& ctx, uint32_t address, uint32_t len) {
  // Address 0 stands for a null pointer here, so it yields an empty block and the engine memory is
  // not asked. Callers can follow a pointer field straight into the next read without testing it
  // first.
  if (ctx.memory == nullptr || address == 0) return Bytes(nullptr, 0, address);
  return ctx.memory->read(address, len);
}

bool instanceMpp() {
  // The flag comes from the process-wide control block pointer, not from ctx.krcb, which the list
  // walks use. Without a control block the instance counts as not MPP.
  const Bytes* k = engine::sqlz_krcbp;
  return k != nullptr && k->u32(krcb::kMppFlag) != 0;
}
}  // namespace

bool groupAttachNeeded() {
  const Bytes* k = engine::sqlz_krcbp;
  // The null test guards only the flag read; an SMP or MPP engine answers true even when no
  // control block is set.
  return engineIsSmpOrMpp() || (k != nullptr && k->u32(krcb::kFlag6D4) != 0);
}

namespace {

// A bounded walk over engine blocks chained through the word at linkOff:
// calls visit(block address) for each; stops at a null link, and with one
// notice after the bound, at a revisit, or at a block the memory does not
// hold. seen and n may be shared by several chains of one table.
// The reasons a walk's notice gives, in the words of what it walks.
struct StopReasons {
  const char* bound;
  const char* revisit;
  const char* unreadable;
};
// The 65536 in these texts repeats kWalkBound by hand, so a change of the bound has to be made
// here, in kAppStops and in the bucket notice of walkMasterApps.
constexpr StopReasons kAgentStops{"the walk reached its bound of 65536 agents", "it comes back to an agent already shown",
                                  "the engine memory does not hold the next agent"};
constexpr StopReasons kAppStops{"the walk reached its bound of 65536 applications",
                                "it comes back to an application already shown",
                                "the engine memory does not hold the next application"};

// Without an output stream the walk stops silently (a lookup). visit
// returns false to end the walk early.
template <class Visit>
bool walkChain(Out* out, const DebugCommandContext& ctx, uint32_t head, uint32_t linkOff, const char* what,
               const StopReasons& why, std::unordered_set<uint32_t>& seen, uint32_t& n, Visit&& visit) {
  // n counts blocks visited and is raised only after a visit. Because it belongs to the caller,
  // the second chain of a table continues the count of the first instead of starting again at 0.
  for (uint32_t at = head; at != 0; ++n) {
    // The bound is tested only while a non-null link remains: a chain of exactly 65536 blocks ends
    // normally, and the notice appears when a 65537th block would follow.
    if (n == kWalkBound) {
      if (out != nullptr) writeChainStopped(*out, nullptr, what, why.bound);
      return false;
    }
    // insert reports false for an address already in the set. Marking the block before it is
    // visited also catches a block whose link points to itself.
    if (!seen.insert(at).second) {
      if (out != nullptr) writeChainStopped(*out, nullptr, what, why.revisit);
      return false;
    }
    // Only the bytes up to and including the link are read, for example 20 bytes for a link at
    // 0x10. A visitor that needs more of the block reads it itself.
    const Bytes a = readAt(ctx, at, linkOff + 4);
    if (a.size() < linkOff + 4) {
      if (out != nullptr) writeChainStopped(*out, nullptr, what, why.unreadable);
      return false;
    }
    // The visit comes before the link is followed, so a block is still shown when its successor
    // turns out to be unreadable. A visitor's early end returns false, the same result as a broken
    // chain.
    if (!visit(at)) return false;
    at = a.ptr(linkOff);
  }
  // True means that the null link was reached, which includes a chain whose head is 0.
  return true;
}

// Each call starts with an empty set and a zero count, so an agent on two lists appears in both.
// The result of walkChain is dropped: a list that stops early does not keep the caller from
// walking its next list.
template <class Visit>
void walkAgents(Out& out, const DebugCommandContext& ctx, uint32_t head, uint32_t linkOff, const char* what,
                Visit&& visit) {
  std::unordered_set<uint32_t> seen;
  uint32_t n = 0;
  walkChain(&out, ctx, head, linkOff, what, kAgentStops, seen, n, [&](uint32_t a) {
    visit(a);
    return true;
  });
}

// Every master application of the hash table: the buckets in use with a
// non-empty chain, in order, each chain walked through the blocks' first
// word (the link the engine keeps there). One bound and one set of visited
// blocks serve the whole table, so a block in two chains stops the walk.
template <class Visit>
void walkMasterApps(Out* out, const DebugCommandContext& ctx, Visit&& visit) {
  // Two hops lead to the table: the control block holds the pointer to the services object, and
  // that object holds the bucket array's address and count.
  const Bytes k = readAt(ctx, ctx.krcb, krcb::kAppServices + 4);
  const Bytes svc = readAt(ctx, k.ptr(krcb::kAppServices), kAppServicesSize);
  const uint32_t wanted = svc.u32(kBucketCount);
  // The clamp has to come before the multiplication by the bucket size. 65536 * 16 is 1048576, but
  // an unclamped count of 0x10000000 times 16 would wrap to 0 in 32 bits.
  const uint32_t count = wanted < kWalkBound ? wanted : kWalkBound;
  const Bytes buckets = readAt(ctx, svc.ptr(kBuckets), count * kBucketSize);
  // held is the number of whole buckets that the bytes read can supply. It limits the loop, and
  // the comparison with count after the loop tells whether the array was cut short.
  const uint32_t held = static_cast<uint32_t>(elementsInside(buckets, 0, kBucketSize, count));
  std::unordered_set<uint32_t> seen;
  uint32_t n = 0;
  for (uint32_t b = 0; b < held; ++b) {
    const uint32_t head = buckets.ptr(b * kBucketSize + kBucketChain);
    // A bucket whose first word is 0 is passed over even if its chain word is set.
    if (buckets.u32(b * kBucketSize) == 0 || head == 0) continue;
    // False means either that the visitor has what it wanted or that the chain stopped with its
    // own notice. In both cases the remaining buckets and the bucket notices below are skipped.
    if (!walkChain(out, ctx, head, kMaHashNext, "master applications", kAppStops, seen, n, visit)) return;
  }
  if (out == nullptr) return;
  // A short array is reported in preference to the bound. With 70000 buckets wanted, count is
  // 65536: if all of those are held the bound notice is written, if fewer are held the memory
  // notice is.
  if (held < count) {
    writeChainStopped(*out, nullptr, "master application buckets", "the engine memory does not hold the next bucket");
  } else if (wanted > count) {
    writeChainStopped(*out, nullptr, "master application buckets", "the walk reached its bound of 65536 buckets");
  }
}

// The coordinator agent of a master application block (0 when none).
uint32_t coordinatorAgent(const DebugCommandContext& ctx, const Bytes& ma) {
  // The agent is two pointers away: the application block points to a coordinator block, whose
  // word at 0x2C is the agent's address. The caller's ma must reach kMaCoord.
  return readAt(ctx, ma.ptr(kMaCoord), kCoordAgent + 4).ptr(kCoordAgent);
}

// The handle commands' checks: the environment, the handle, the lookup.
// Returns the master application block, or 0 after printing why not.
uint32_t lookUpApplication(Out& out, const DebugCommandContext& ctx, bool mppOnly) {
  // The node list command needs MPP; the other handle commands accept SMP as well. The environment
  // is checked first, so a wrong environment is reported even when the handle is missing too.
  if (mppOnly ? !instanceMpp() : !engineIsSmpOrMpp()) {
    out.write(mppOnly ? "This command is only supported in an MPP environment.\n"
                      : "This command is only supported in SMP/MPP environments.\n");
    return 0;
  }
  // A negative handle means that none was given. Handles that pass therefore have a node part of
  // at most 0x7FFF.
  if (ctx.appHandle < 0) {
    out.write(mppOnly ? "Coordinator node &/or coordinator agent index not specified. Error!\n"
                      : "Coordinator node &/or application counter not specified. Error!\n");
    return 0;
  }
  // This lookup walks without an output stream, so a chain that stops early leaves no notice, and
  // a match not reached by then is reported as an application that does not exist.
  const uint32_t ma = findMasterAppEntry(ctx, ctx.appHandle);
  if (ma == 0) out.write("Application does not exist\n");
  return ma;
}

}  // namespace

uint32_t findMasterAppEntry(const DebugCommandContext& ctx, int32_t appHandle) {
  // The handle packs the node in its upper half and the index in its lower half: 0x00020005 means
  // node 2, index 5.
  const uint16_t node = static_cast<uint16_t>(static_cast<uint32_t>(appHandle) >> 16);
  const uint16_t index = static_cast<uint16_t>(appHandle & 0xFFFF);
  uint32_t found = 0;
  walkMasterApps(nullptr, ctx, [&](uint32_t at) {
    const Bytes ma = readAt(ctx, at, kMaSize);
    // Both halves are compared as unsigned 16-bit values, whereas the printers show the node as
    // signed.
    if (ma.u16(kMaCoorNode) == node && ma.u16(kMaCoorIndex) == index) found = at;
    // Returning false at the first match ends the chain and, through walkMasterApps, the rest of
    // the table.
    return found == 0;
  });
  return found;
}

void printAgentRow(Out& out, const DebugCommandContext& ctx, uint32_t agent, const char* state, const char* type) {
  const Bytes a = readAt(ctx, agent, kAgentSize);
  const uint32_t maAddr = a.ptr(kAgentMasterApp);
  const Bytes ma = readAt(ctx, maAddr, kMaSize);
  // The address decides whether there is an application, not the bytes read from it. Without one,
  // node and index are printed as -1.
  const bool haveMa = maAddr != 0;
  out.printf("%8.8d %8.8s %9.9s %9.9d %-9.9d", a.i32(kAgentPid), std::string_view(state), std::string_view(type),
             haveMa ? static_cast<int32_t>(ma.i16(kMaCoorNode)) : -1,
             haveMa ? static_cast<int32_t>(ma.u16(kMaCoorIndex)) : -1);
  if (haveMa) {
    const uint32_t group = ma.ptr(kMaGroup);
    engine::SharedMemorySetHandle handle;
    // The answer is kept in a local so that the detach below matches the attach even if the
    // engine's flag changes in between.
    const bool attach = groupAttachNeeded();
    if (attach) {
      handle = engine::SharedMemorySetHandle::fromBytes(readAt(ctx, group + kGroupSetHandle, 20));
      const int32_t rc = engine::sqlocshr2(handle, 0, 1);
      // On a failed attach the row ends after its first five columns. There is nothing to detach
      // on this path.
      if (rc != 0) {
        out.put('\n');
        return;
      }
    }
    // The control block is read and its texts are printed between attach and detach. Moving the
    // detach above the printf would release the set while its contents may still be in use.
    const Bytes acb = readAt(ctx, ma.ptr(kMaAcb), kAcbAppName + 22);
    out.printf(" %8.8x %8.8s %-21.21s", group, acb.text(kAcbAlias, 9), acb.text(kAcbAppName, 22));
    if (attach) engine::sqlodshr(handle);
  } else if (const uint32_t db = a.ptr(kAgentDbBlock); db != 0) {
    out.printf("          %8.8s", readAt(ctx, db + kDbBlockAlias, 9).text(0, 9));
  }
  out.put('\n');
}

void listAgentsCommand(const DebugCommandContext& ctx) {
  if (ctx.out == nullptr) return;
  Out& out = *ctx.out;
  const Bytes k = readAt(ctx, ctx.krcb, krcb::kAgentCounts + 4);
  // The counts are read without the engine's latch: a reader must never
  // write the engine's memory or wait on its latches.
  const Bytes c = readAt(ctx, k.ptr(krcb::kAgentCounts), kCountsSize);
  out.printf("Current agents: %d      \n", c.i32(kCurrentAgents));
  out.printf("Idle agents: %d      ", c.i32(kIdleAgents));
  out.printf("Active agents: %d\n", c.i32(kActiveAgents));
  out.printf("Coordinator agents: %d\n", c.i32(kCoordAgents));
  out.put('\n');
  // The three list heads decide whether a table follows, not the counts printed above, which are
  // separate fields and may disagree with the lists.
  if (c.ptr(kFirstActive) == 0 && c.ptr(kFirstIdle) == 0 && c.ptr(kFirstPooled) == 0) return;
  printAgentListHeading(out);
  walkAgents(out, ctx, c.ptr(kFirstIdle), kAgentNext, "idle agents", [&](uint32_t a) {
    // The role is read again because the walk passes only an address. Bit 0x10 marks the agent as
    // PANIC; without it the type column stays blank.
    const bool panic = (readAt(ctx, a, kAgentSize).u32(kAgentRole) & 0x10) != 0;
    printAgentRow(out, ctx, a, "IDLE   ", panic ? "PANIC   " : "        ");
  });
  walkAgents(out, ctx, c.ptr(kFirstActive), kAgentNext, "active agents", [&](uint32_t a) {
    // Agent type 3 is shown as a subagent and every other value as a coordinator. Pooled agents
    // below are labelled COORD without looking at the field.
    const bool sub = readAt(ctx, a, kAgentSize).u32(kAgentType) == 3;
    printAgentRow(out, ctx, a, "ACTIVE ", sub ? "SUBAGENT" : "COORD   ");
  });
  walkAgents(out, ctx, c.ptr(kFirstPooled), kAgentNext, "pooled agents",
             [&](uint32_t a) { printAgentRow(out, ctx, a, "POOLED ", "COORD   "); });
}

void printAgentTypeHeading(Out& out) { out.write("PID      Type\n-------- --------\n"); }

void printAgentTypeRow(Out& out, const DebugCommandContext& ctx, uint32_t agent, const char* type) {
  out.printf("%8.8d %-8.8s\n", readAt(ctx, agent, kAgentSize).i32(kAgentPid), std::string_view(type));
}

void listApplicationAgentsCommand(const DebugCommandContext& ctx) {
  if (ctx.out == nullptr) return;
  Out& out = *ctx.out;
  const uint32_t maAddr = lookUpApplication(out, ctx, false);
  if (maAddr == 0) return;
  const Bytes ma = readAt(ctx, maAddr, kMaSize);
  const uint32_t coordAgent = coordinatorAgent(ctx, ma);
  // Eight bytes suffice, since the two list heads are the first two words of the SA block.
  const Bytes sa = readAt(ctx, ma.ptr(kMaSa), 8);
  if (coordAgent == 0 && sa.ptr(kSaActive) == 0 && sa.ptr(kSaAssoc) == 0) {
    // Only when nothing is listed.
    out.write("There are no agents associated with this application\n");
    return;
  }
  printAgentTypeHeading(out);
  // The coordinator is printed on its own because it is found through the application block, not
  // through the two subagent chains.
  if (coordAgent != 0) printAgentTypeRow(out, ctx, coordAgent, "COORD  ");
  walkAgents(out, ctx, sa.ptr(kSaActive), kAgentNextActive, "active subagents",
             [&](uint32_t a) { printAgentTypeRow(out, ctx, a, "ACTIVE "); });
  walkAgents(out, ctx, sa.ptr(kSaAssoc), kAgentNextAssoc, "associated subagents",
             [&](uint32_t a) { printAgentTypeRow(out, ctx, a, "ASSOC  "); });
}

void printNodeLists(Out& out, const Bytes& sa, int32_t maxNode) {
  out.printf("NODE LISTS : CURRENT MAX NODE # = %3.3d\n", maxNode);
  out.write("----------\n");
  out.printf("STKLN_UPDATED:  %s\n", std::string_view((sa.u32(kSaFlag) & 0x2) != 0 ? "TRUE" : "FALSE"));
  out.put('\n');
  // (max node + 7) / 8 bytes of each 125-byte bitmap, never more.
  int64_t bytes = (static_cast<int64_t>(maxNode) + 7) / 8;
  // A negative node number can make the quotient negative: -20 gives (-20 + 7) / 8 = -1. It is
  // raised to 0 and the labels are printed with no bytes.
  if (bytes < 0) bytes = 0;
  // The bitmaps lie back to back (0x58C + 125 = 0x609, 0x609 + 125 = 0x686), so a larger count
  // would run into the next one. A node number of 1001 gives 126 and is cut to 125.
  if (bytes > kNodeBitmapSize) bytes = kNodeBitmapSize;
  const struct {
    const char* label;
    uint32_t off;
  } maps[] = {{"STKLN_NODE:  ", kSaStackNodes}, {"SUCCESS_ST:  ", kSaSuccessNodes}, {"CUR_TNL   :  ", kSaCurrentNodes}};
  for (const auto& m : maps) {
    out.write(std::string_view(m.label));
    for (int64_t k = 0; k < bytes; ++k) out.printf("%2.2x ", sa.u8(m.off + static_cast<uint64_t>(k)));
    out.put('\n');
  }
}

void printApplicationNodeListsCommand(const DebugCommandContext& ctx) {
  if (ctx.out == nullptr) return;
  Out& out = *ctx.out;
  const uint32_t maAddr = lookUpApplication(out, ctx, true);
  if (maAddr == 0) return;
  const Bytes ma = readAt(ctx, maAddr, kMaSize);
  // The read ends with the third bitmap, the furthest field that printNodeLists uses.
  const Bytes sa = readAt(ctx, ma.ptr(kMaSa), kSaCurrentNodes + kNodeBitmapSize);
  // The node number is a signed 16-bit field at the end of the bytes read, so a negative value can
  // reach printNodeLists, which copes with it.
  const int16_t maxNode = readAt(ctx, ctx.krcb, krcb::kHighestNode + 2).i16(krcb::kHighestNode);
  printNodeLists(out, sa, maxNode);
}

void printApplicationEntry(Out& out, const DebugCommandContext& ctx, uint32_t maAddr) {
  const Bytes ma = readAt(ctx, maAddr, kMaSize);
  const Bytes sa = readAt(ctx, ma.ptr(kMaSa), kSaSize);
  const Bytes pdb = readAt(ctx, ma.ptr(kMaTranPdb), kTranPdbSize);
  out.printf("Application Entry for %8.8d %8.8d:\n", static_cast<int32_t>(ma.i16(kMaCoorNode)),
             static_cast<int32_t>(ma.u16(kMaCoorIndex)));
  out.write(sa.u32(kSaWaitForLastAgent) != 0 ? "   waiting_last_agent       : TRUE\n"
                                              : "   waiting_last_agent       : FALSE\n");
  out.printf("   assoc_active_agent_count : %8.8d\n", sa.i32(kSaAssocActiveCount));
  out.write("   BQS_counter: layout not given\n");
  out.printf("   BDS_counter              : %I64u\n", sa.u64(kSaBdsCounter));
  out.write("   BDSsubtaskId: layout not given\n");
  // The savepoint counter and the GXID come from the transaction block and are printed only on an
  // MPP instance. The GXID is four 16-bit numbers, the last of which ends exactly at kTranPdbSize.
  if (instanceMpp()) {
    out.printf("   app_savectr              : %I64u\n", pdb.u64(kTranPdbSaveCtr));
    out.printf("   GXID                     : %d-%d-%d-%d\n", int32_t{pdb.u16(kTranPdbGxid)},
               int32_t{pdb.u16(kTranPdbGxid + 2)}, int32_t{pdb.u16(kTranPdbGxid + 4)},
               int32_t{pdb.u16(kTranPdbGxid + 6)});
  }
  out.printf("   pdbIntrptCount           : %8.8d\n", sa.i32(kSaPdbIntrptCount));
  out.printf("   intrptCount              : %8.8d\n", int32_t{sa.u16(kSaIntrptCount)});
  out.printf("   nestedIntrptCount        : %8.8d\n", sa.i32(kSaNestedIntrptCount));
  out.printf("   lastCloseInRDS           : %I64u\n", sa.u64(kSaLastCloseInRds));
  out.write("   lastSubAgentRqst         :\n");
  // The request block is embedded in the SA block, so this is a view at an offset and not another
  // engine read. Its interrupt type at 0x160 lies at 0x178 + 0x160 = 0x2D8 of the SA block.
  const Bytes rq = sa.from(kSaLastSubagentRqst);
  // The request's type lines carry no label of their own: "   %-25s: ".
  out.printf("   %-25s: 0x%8.8x\n", std::string_view("rqst_type"), rq.u32(kRqstType));
  out.printf("   %-25s: 0x%8.8x\n", std::string_view("reply_type"), rq.u32(kRqstReplyType));
  out.printf("   %-25s: 0x%8.8x\n", std::string_view("intrptType"), rq.u32(kRqstIntrptType));
  // A second nested view: the id starts at 0x180 of the SA block. The lines below follow the
  // display order, not the order in memory, where the 64-bit counter comes first and the send node
  // is at 24.
  const Bytes id = rq.from(kRqstUniqueId);
  out.write("     uniqueid               :\n");
  out.printf("        BDS.sendNode          %8.8d\n", int32_t{id.u16(24)});
  out.printf("        BDS.counter           %I64u\n", id.u64(0));
  out.printf("        BDS.nestedCounter     %8.8d\n", id.i32(16));
  out.printf("        BDS.subtaskId         %08X\n", id.u32(20));
  out.printf("        BDS.intFlags          %8.8d\n", int32_t{id.u8(26)});
  out.printf("        BDS.bdsFlags          %8.8d\n\n", int32_t{id.u8(27)});
  out.write("   intrptList: layout not given\n");
  out.printf("   intrptOldest             : %8.8d\n", int32_t{sa.u16(kSaIntrptOldest)});
  out.printf("   intrptMostSev            : %8.8d\n", int32_t{sa.u16(kSaIntrptMostSev)});
  out.printf("   intrptLastEndTran        : %8.8d\n", int32_t{sa.u16(kSaIntrptLastEndTran)});
  out.printf("   Application priorityLevel  %8.8d\n", ma.i32(kMaPriority));
  out.printf("   Application priorityType   %8.8d\n", ma.i32(kMaPriorityType));
  out.write("   Comm session: layout not given\n");
}

void printApplicationEntryCommand(const DebugCommandContext& ctx) {
  if (ctx.out == nullptr) return;
  const uint32_t maAddr = lookUpApplication(*ctx.out, ctx, false);
  if (maAddr != 0) printApplicationEntry(*ctx.out, ctx, maAddr);
}

void printAgentWaitChannel(Out& out, const DebugCommandContext& ctx, uint32_t agent, const char* type) {
  const engine::SharedMemorySetHandle handle = engine::SharedMemorySetHandle::fromBytes(
      readAt(ctx, ctx.krcb + krcb::kFcmSetHandle, krcb::kFcmSetHandleSize));
  // The return code is kept because it decides about the detach. An "already attached" answer is a
  // success whose attachment belongs to someone else and must be left in place.
  const int32_t rc = engine::sqlocshr2(handle, 0, 1);
  // After a failed attach only the error line is written for this agent, without its pid. The
  // caller's walk goes on, so the line can repeat for each agent.
  if (rc != 0 && rc != engine::kSharedMemoryAlreadyAttached) {
    out.write("Error connecting to FCM shared memory set.\n");
    return;
  }
  const Bytes a = readAt(ctx, agent, kAgentSize);
  out.printf("%8.8d %-6.6s ", a.i32(kAgentPid), std::string_view(type));
  // A wait channel takes precedence over a wait post: with both set the agent is shown as FCM.
  // LOCK needs a post without a channel, and UNDET means neither is set.
  if (const uint32_t channel = a.ptr(kAgentWaitChannel); channel != 0) {
    out.printf("FCM   %16.16p ", channel);
    // The channel's state and node lie in a layout not known here.
    out.write("\n   FCM wait channel: layout not given\n");
  } else {
    out.write(a.ptr(kAgentWaitPost) != 0 ? "LOCK \n" : "UNDET\n");
  }
  // Only a set this call attached is detached.
  if (rc == 0) engine::sqlodshr(handle);
}

void listApplicationWaitChannelsCommand(const DebugCommandContext& ctx) {
  if (ctx.out == nullptr) return;
  Out& out = *ctx.out;
  const uint32_t maAddr = lookUpApplication(out, ctx, false);
  if (maAddr == 0) return;
  const Bytes ma = readAt(ctx, maAddr, kMaSize);
  const uint32_t coordAgent = coordinatorAgent(ctx, ma);
  // Only the active chain counts here. An application that has nothing but associated subagents
  // gets the "no active agents" message.
  const uint32_t active = readAt(ctx, ma.ptr(kMaSa), 8).ptr(kSaActive);
  if (coordAgent == 0 && active == 0) {
    out.write("There are no active agents associated with this application\n");
    return;
  }
  printWaitChannelHeading(out);
  if (coordAgent != 0) printAgentWaitChannel(out, ctx, coordAgent, "COORD");
  walkAgents(out, ctx, active, kAgentNextActive, "active subagents", [&](uint32_t a) { printAgentWaitChannel(out, ctx, a, "ACTIVE"); });
}

void printApplicationListHeading(Out& out, const DebugCommandContext& ctx) {
  // The count is read without the engine's latch: a reader must never write
  // the engine's memory or wait on its latches.
  const Bytes k = readAt(ctx, ctx.krcb, krcb::kAppServices + 4);
  const Bytes svc = readAt(ctx, k.ptr(krcb::kAppServices), kAppServicesSize);
  // This is the engine's own counter, not the number of rows that follow; the two can differ if
  // the table changes or the walk stops early.
  out.printf("Number of applications: %d\n", svc.i32(kAppCount));
  printApplicationTableHeading(out, instanceIsPartitioned());
}

void printApplicationRow(Out& out, const DebugCommandContext& ctx, uint32_t maAddr) {
  const Bytes ma = readAt(ctx, maAddr, kMaSize);
  const uint32_t coord = coordinatorAgent(ctx, ma);
  const uint32_t saAddr = ma.ptr(kMaSa);
  // The read ends with the agent count at 0x24, which also covers the status at 0x10.
  const Bytes sa = readAt(ctx, saAddr, kSaAssocActiveCount + 4);
  AppTableRow r;
  r.coorNode = ma.i16(kMaCoorNode);
  r.coorIndex = ma.u16(kMaCoorIndex);
  // Without an SA block there is no stored agent count, so the coordinator alone is counted: 1 if
  // there is one, otherwise 0.
  r.numAgents = saAddr != 0 ? sa.i32(kSaAssocActiveCount) : (coord != 0 ? 1 : 0);
  r.coordPid = coord != 0 ? readAt(ctx, coord, kAgentSize).i32(kAgentPid) : 0;
  r.appStatus = saAddr != 0 ? sa.i32(kSaAppStatus) : 0;
  r.maStatus = ma.u32(kMaStatus);
  const Bytes pdb = readAt(ctx, ma.ptr(kMaTranPdb), kTranPdbSize);
  // The GXID is filled in on every instance; the row printer shows it only when the instance is
  // partitioned.
  for (uint32_t k = 0; k < 4; ++k) r.gxid[k] = pdb.u16(kTranPdbGxid + 2 * k);
  printApplicationTableRow(out, r, instanceIsPartitioned());
  // printApplicationTableRow leaves the line open, so the newline is added here.
  out.put('\n');
}

void listApplicationsCommand(const DebugCommandContext& ctx) {
  if (ctx.out == nullptr) return;
  Out& out = *ctx.out;
  printApplicationListHeading(out, ctx);
  walkMasterApps(&out, ctx, [&](uint32_t ma) {
    printApplicationRow(out, ctx, ma);
    return true;
  });
}

void printAgentDetailHeading(Out& out) {
  out.write("PID      Type     Role     intflag  subintfl IntType  IntPrior BDSCounter       SMPICnt\n");
  out.write("-------- -------- -------- -------- -------- -------- -------- ---------------- --------\n");
}

void printAgentDetailRow(Out& out, const DebugCommandContext& ctx, uint32_t agent, const char* type) {
  const Bytes a = readAt(ctx, agent, kAgentSize);
  out.printf("%8.8d %-8.8s %8.8x ", a.i32(kAgentPid), std::string_view(type), a.u32(kAgentRole));
  // The interrupt flags, interrupt type and priority, BDS counter and SMP
  // count lie in a part of the agent block whose layout is not known here.
  out.write("\n   agent interrupt and counter columns: layout not given\n");
}

void printAgentControlBlockDetail(Out& out, const DebugCommandContext& ctx, uint32_t agent) {
  const Bytes a = readAt(ctx, agent, kAgentSize);
  const uint32_t role = a.u32(kAgentRole);
  const bool smpOrMpp = engineIsSmpOrMpp();
  out.printf("Agent Control Block for %8.8d\n", a.i32(kAgentPid));
  // These lines carry no label of their own: "   %-25s: ".
  out.printf("   %-25s: %d\n", std::string_view("agent type"), a.i32(kAgentType));
  out.printf("   %-25s: 0x%8.8x\n", std::string_view("role"), role);
  out.write("   agent index, id, interrupt and forced state: layout not given\n");
  out.write("   intrptType and priorities: layout not given\n");
  if (smpOrMpp) out.write("   steal, execution, recovery and request control state: layout not given\n");
  // The mask tests bits 0x2 and 0x8, and either is enough: role 0x12 prints the section, role 0x10
  // does not.
  if ((role & 0xA) != 0) {
    out.write("     SUBAGENT SARA          :\n");
    out.write("   SARA: layout not given\n");
  }
  if (smpOrMpp) {
    out.write("   pdb flags and ordinal: layout not given\n");
    const engine::SharedMemorySetHandle handle = engine::SharedMemorySetHandle::fromBytes(
        readAt(ctx, ctx.krcb + krcb::kFcmSetHandle, krcb::kFcmSetHandleSize));
    const int32_t rc = engine::sqlocshr2(handle, 0, 1);
    // Unlike in printAgentWaitChannel, a failed attach costs only the two address lines and the
    // channel note; the lines after this block are still printed.
    if (rc != 0 && rc != engine::kSharedMemoryAlreadyAttached) {
      out.write("Error connecting to FCM shared memory set.\n");
    } else {
      out.printf("   agent cb address         : %p\n", agent);
      out.printf("   wait channel address     : %p\n", a.ptr(kAgentWaitChannel));
      if (a.ptr(kAgentWaitChannel) != 0) out.write("   FCM wait channel: layout not given\n");
      // Only a set this call attached is detached.
      if (rc == 0) engine::sqlodshr(handle);
    }
  }
  out.write("   errReportList: layout not given\n");
  out.write("   lobRqstList: layout not given\n");
  out.write("   agent priority: layout not given\n");
}

void listAllApplicationAgentsCommand(const DebugCommandContext& ctx) {
  if (ctx.out == nullptr) return;
  Out& out = *ctx.out;
  // This command takes no handle, so it cannot use lookUpApplication and makes the environment
  // check itself.
  if (!engineIsSmpOrMpp()) {
    out.write("This command is only supported in SMP/MPP environments.\n");
    return;
  }
  walkMasterApps(&out, ctx, [&](uint32_t maAddr) {
    const Bytes ma = readAt(ctx, maAddr, kMaSize);
    printApplicationEntry(out, ctx, maAddr);
    out.printf("Agents for app_handle %8.8d %8.8d :\n", static_cast<int32_t>(ma.i16(kMaCoorNode)),
               static_cast<int32_t>(ma.u16(kMaCoorIndex)));
    const uint32_t coord = coordinatorAgent(ctx, ma);
    const Bytes sa = readAt(ctx, ma.ptr(kMaSa), 8);
    // The visitor returns true here as well: an application without agents must not end the walk
    // over the others.
    if (coord == 0 && sa.ptr(kSaActive) == 0 && sa.ptr(kSaAssoc) == 0) {
      out.write("NONE\n");
      return true;
    }
    printAgentDetailHeading(out);
    if (coord != 0) printAgentDetailRow(out, ctx, coord, "COORD  ");
    // This walk runs inside the one over applications but has its own set and count, so a broken
    // agent chain ends only this list.
    walkAgents(out, ctx, sa.ptr(kSaActive), kAgentNextActive, "active subagents",
               [&](uint32_t a) { printAgentDetailRow(out, ctx, a, "ACTIVE "); });
    walkAgents(out, ctx, sa.ptr(kSaAssoc), kAgentNextAssoc, "associated subagents",
               [&](uint32_t a) { printAgentDetailRow(out, ctx, a, "ASSOC  "); });
    out.put('\n');
    return true;
  });
}

void printApplicationDetailCommand(const DebugCommandContext& ctx) {
  if (ctx.out == nullptr) return;
  Out& out = *ctx.out;
  const uint32_t maAddr = lookUpApplication(out, ctx, false);
  if (maAddr == 0) return;
  const Bytes ma = readAt(ctx, maAddr, kMaSize);
  out.write("Printing Application Information\n");
  printApplicationEntry(out, ctx, maAddr);
  // A missing coordinator does not end the command, since the subagent chains hang off the SA
  // block and can still be listed.
  if (const uint32_t coord = coordinatorAgent(ctx, ma); coord != 0) {
    out.write("Printing Application Coordinator Information\n");
    printAgentControlBlockDetail(out, ctx, coord);
  } else {
    out.write("No Application Coordinator Information\n");
  }
  const Bytes sa = readAt(ctx, ma.ptr(kMaSa), 8);
  out.write("Printing Associated Agents for this application\n");
  // Associated subagents come before active ones here, the reverse of the listing commands. Both
  // section titles are written even when their chain is empty.
  walkAgents(out, ctx, sa.ptr(kSaAssoc), kAgentNextAssoc, "associated subagents",
             [&](uint32_t a) { printAgentControlBlockDetail(out, ctx, a); });
  out.write("Printing Active Agents for this application\n");
  walkAgents(out, ctx, sa.ptr(kSaActive), kAgentNextActive, "active subagents",
             [&](uint32_t a) { printAgentControlBlockDetail(out, ctx, a); });
}

void emptyApplicationCommand(const DebugCommandContext&) {}

}  // namespace qx5

/*
 * Prints the application group, master application, coordinator, transaction and shared
 * agent-state blocks as labelled lines, along with the request-control and BDS blocks nested in
 * them. Each block is described by a constant table, and printSqleLinesInside is the one loop that
 * walks them all, printing an entry when the record holds its bytes and leaving it out otherwise.
 * Nested blocks are entries too: their line printers write a heading, cut the inner bytes out of
 * the parent and start the same loop on the inner table. The tables are checked against the layout
 * sizes at compile time, and the record's real length is checked at run time.
 */
#include "formatters/services/sqle_app_blocks.h"

#include "engn/sqt/bounds.h"
#include "formatters/services/nls_fcm.h"

namespace qx5 {

namespace {

using namespace sqle;

// The unique id lines of the FCM (APP_HDL first, then the id and its
// NESTED_HDL), read from the id's own fields.
void printUniqueIdLine(Out& out, const Bytes& b, const SqleLine& l) {
  // An empty label writes nothing, so the id's own lines then follow the previous entry directly.
  out.write(std::string_view(l.label));
  const Bytes id = b.sub(l.off, BdsUniqueId::kSize);
  fmt_FCM_BDS_UID(out, id);
  // Comes after the id's own output, so the notice adds to those lines and does not replace them.
  if (!b.has(l.off, BdsUniqueId::kSize)) writeOutsideRecord(out, nullptr, "BDS unique id");
}

// The width is the 48-byte slot and not the size of the id's fields, so the padding counts in the
// bounds check as well. At offset 0x08 the slot ends at 0x38, just where the reply type starts.
constexpr SqleLine uniqueId(uint32_t off, const char* label = "") {
  return handWritten(off, label, kBdsUniqueIdSlot, printUniqueIdLine);
}

// A nested block printed in place, after its heading line.
constexpr SqleLine nestedBlock(uint32_t off, const char* heading, const Layout& layout, SqleCustomFn fn) {
  // Taking the width from the layout keeps one source for the size: the line printer later cuts
  // out exactly l.width bytes, the same number the bounds check has tested.
  return handWritten(off, heading, layout.size, fn);
}

// The last entry, intrptRqst, takes the four bytes at 0x164 and so ends at 0x168, the block's full
// size.
constexpr SqleLine kRequestCb[] = {
    hex0x8(0x00, "   rqstType : "),
    uniqueId(0x08),
    hex0x8(0x38, "\n   replyType : "),
    hex0x8(0x50, "   pdb_flags : "),
    dec(0x128, "   catNodeNum : ", Read::I16),
    udec64(0x130, "   app_savectr : "),
    udec64(0x138, "   stmt_savectr : "),
    hex0x8(0x160, "   intrptType : "),
    hex0x8(0x164, "   intrptRqst : "),
};

// Shares the offsets of kRequestCb up to stmt_savectr, then shows 0x140 to 0x15F, which the other
// table leaves out: three numbers and a 20-byte dbname (0x14C + 20 = 0x160). intrptType at 0x160
// prints ahead of them, so the order here is that of the output and not of memory.
constexpr SqleLine kSubagentRequestCb[] = {
    hex0x8(0x00, "   rqst_type : "),
    uniqueId(0x08),
    hex0x8(0x38, "\n   reply_type : "),
    hex0x8(0x50, "   pdb_flags : "),
    trueFalse(0x128, "   catNodeNum : ", Read::I16),
    udec64(0x130, "   app_savectr : "),
    udec64(0x138, "   stmt_savectr : "),
    hex0x8(0x160, "   intrptType : "),
    dec(0x140, "   agentOrdinal : "),
    dec(0x144, "   numSubAgents : "),
    dec(0x148, "   Degree : "),
    withTail(inlineText(0x14C, "   dbname : ", 20), "\n\n"),
};

// The bytes at 0x18 belong to a unique id whose slot runs to 0x48, but only one number is shown
// for it. The reply id at 0xE8 is printed in full, and its slot ends at 0x118, where replySent
// begins. The first byte of sanityField is the one printBdsCb tests before it uses this table.
constexpr SqleLine kBdsCbLines[] = {
    chars(0x00, "      sanityField : ", 8),
    heading("      block_desc\n"),
    dec(0x08, "         srtype : "),
    dec(0x0C, "         spanflag : "),
    dec(0x10, "         rcv_bufwait : "),
    dec(0x14, "         snd_node : ", Read::I16),
    // The first four bytes of the id: the low half of its counter.
    dec(0x18, "         snd_unique_id : "),
    dec(0x48, "         alloc_pri : "),
    pointer(0x4C, "         start_datap : ", "Null"),
    pointer(0x50, "         user_datap : ", "Null"),
    pointer(0x54, "         curr_datap : ", "Null"),
    // The low byte of the 32-bit word.
    charLine(0x58, "         blktype : "),
    dec(0x5C, "         bytes_left : "),
    pointer(0xE0, "      channel : ", "Null"),
    pointer(0xE4, "      agent_cb : ", "Null"),
    uniqueId(0xE8, "   replyUniqueId\n"),
    dec(0x118, "      replySent : "),
};

// Starts at 0x20; the bytes before it get no line. The last counter at 0xE0 ends at 0xE4, which is
// the layout size.
constexpr SqleLine kAppGroupCb[] = {
    pointer(0x20, "     nextInDbAppGrpList : ", "Null"),
    pointer(0x24, "     prevInDbAppGrpList : ", "Null"),
    pointer(0x28, " nextInGlobalAppGrpList : ", "Null"),
    pointer(0x2C, " prevInGlobalAppGrpList : ", "Null"),
    pointer(0x30, "  appGroupShareSqmoHeap : ", "Null"),
    pointer(0x34, "      appGroupShareHeap : ", "Null"),
    pointer(0x38, "    apmShrWorkspaceHeap : ", "Null"),
    pointer(0x3C, "      sqlShrContextHeap : ", "Null"),
    pointer(0x40, "          dmsGrpShrHeap : ", "Null"),
    pointer(0x44, "       masterAppInGroup : ", "Null"),
    pointer(0x48, "                   dbcb : ", "Null"),
    pointer(0x4C, "          freeAppCBList : ", "Null"),
    pointer(0x50, "         pDatabaseBlock : ", "Null"),
    // "Nul" with one l is the engine's own text.
    pointer(0x54, " shr_wspc_master_hashcb : ", "Nul"),
    pointer(0x58, "          dmsAppGroupCB : ", "Null"),
    pointer(0x5C, "    grpReadyCoordAgents : ", "Null"),
    pointer(0x60, "      grpReadySubAgents : ", "Null"),
    dec(0x64, "         numAssocAgents : "),
    dec(0x68, "    numReadyCoordAgents : "),
    dec(0x6C, "      numReadySubAgents : "),
    dec(0xA8, "          maxAppInGroup : "),
    dec(0xAC, "          numAppInGroup : "),
    dec(0xB0, "           attemptCount : "),
    dec(0xB4, "           appCtlHeapSz : "),
    hex0x8(0xC8, "          appGroupState : "),
    pointer(0xCC, "    sql_context_mem_cbp : ", "Null"),
    trueFalse(0xD0, " workspaceAPMOvrflwFlag : ", Read::U8),
    trueFalse(0xD1, " workspaceBSUOvrflwFlag : ", Read::U8),
    pointer(0xD4, "       pGroupDispatcher : ", "Null"),
    pointer(0xD8, "            appsWaiting : ", "Null"),
    pointer(0xDC, "         priAppsWaiting : ", "Null"),
    dec(0xE0, "       connRemovedSoFar : "),
};

// coor_node at 0x6E prints before coordAgentIndex at 0x6C. They are two 16-bit halves of one word,
// read with different signs: the node is signed and the index unsigned, so bytes of all ones give
// -1 for the first and 65535 for the second.
constexpr SqleLine kMasterAppCb[] = {
    pointer(0x14, "           prevInAppGrp : ", "Null"),
    pointer(0x18, "           nextInAppGrp : ", "Null"),
    pointer(0x1C, "             appGroupCB : ", "Null"),
    pointer(0x24, "                coordCB : ", "Null"),
    pointer(0x28, "              sqleAppCB : ", "Null"),
    pointer(0x2C, "            sqleAppSaCB : ", "Null"),
    pointer(0x30, "          sqleTranPdbCB : ", "Null"),
    heading("   appHandle\n"),
    dec(0x6E, "                coor_node : ", Read::I16),
    dec(0x6C, "          coordAgentIndex : ", Read::U16),
    hex8(0x70, "              appStamp  : "),
    hex0x8(0x74, "           maStatusFlag : "),
    hex8(0x78, "            appAgentPri : "),
    hex8(0x7C, "        appAgentPriType : "),
};

// The handle halves at 0x68 and 0x6A are printed in swapped order, as in kMasterAppCb. Many flags
// from 0x2B8 on are single bytes next to each other, so their Read::U8 matters: a wider read would
// mix in the neighbouring flags.
constexpr SqleLine kCoordinatorCb[] = {
    pointer(0x2C, "            coordAgentCB : ", "Null"),
    pointer(0x30, "             masterAppCB : ", "Null"),
    pointer(0x34, "             lobRqstList : ", "Null"),
    pointer(0x38, "           errReportList : ", "Null"),
    trueFalse(0x40, "             nodeFailure : "),
    dec(0x58, "              sourceType : "),
    dec(0x5C, "              targetType : "),
    pointer(0x60, "             nextCoordCB : ", "Null"),
    pointer(0x64, "             prevCoordCB : ", "Null"),
    dec(0x6A, "               coor_node : ", Read::I16),
    dec(0x68, "         coordAgentIndex : ", Read::U16),
    hex0x8(0x6C, "               connFlags : "),
    pointer(0x74, "             pDispatcher : ", "Null"),
    pointer(0x78, "                pDBBlock : ", "Null"),
    heading("commInfo\n"),
    dec(0x2B4, "               fmpOffset : "),
    trueFalse(0x2B8, "                cshrDone : ", Read::U8),
    trueFalse(0x2B9, "                ipcAlloc : ", Read::U8),
    hex0x(0x2BA, "                  ucType : ", Read::U8),
    trueFalse(0x2BB, "                dariFlag : ", Read::U8),
    trueFalse(0x2BC, "              dariReused : ", Read::U8),
    trueFalse(0x2BD, "             dariRunning : ", Read::U8),
    trueFalse(0x2BE, "           dariInitError : ", Read::U8),
    trueFalse(0x2C0, "             server_flag : ", Read::U16),
    trueFalse(0x30C, "  ipcResources.Allocated : "),
    trueFalse(0x310, "  ipcResources.sendRecvSemOpen : "),
    pointer(0x34C, "              pComHandle : ", "Null"),
    dec(0x350, "       qx5raCommBufferSz : "),
    trueFalse(0x354, "          reservedXaTran : ", Read::U8),
    dec(0x374, "               QPQueryID : "),
    hex0x8(0x378, "           deadLockState : "),
};

// The block holds only the engine address of its SQLCA; the SQLCA itself
// is not in the dump, so its heading is followed by that address.
void printStartUsingSqlca(Out& out, const Bytes& b, const SqleLine& l) {
  // The table gives this entry an empty label because both outcomes write their full text here.
  const uint32_t addr = b.ptr(l.off);
  if (addr == 0) {
    // Without an address there is nothing to introduce, so the "SQLCA for StartUsing" heading is
    // left out as well.
    out.write("   sqlca : NULL\n");
    return;
  }
  out.printf("SQLCA for StartUsing\n   sqlca : %p\n", addr);
}

// The two nested blocks lie back to back and fill the rest of the layout: 0x38 + 0x168 = 0x1A0,
// and 0x1A0 + 0x11C = 0x2BC. A change to either nested size moves these limits, and the
// static_assert on this table catches it if the end is passed.
constexpr SqleLine kTranPdbCb[] = {
    handWritten(0x00, "", 4, printStartUsingSqlca),
    hex0x8(0x04, "   sqleTranPdbCBFlag : "),
    udec64(0x10, "   app_savectr : "),
    udec64(0x18, "   rqst_savectr : "),
    nestedBlock(0x38, "nestedintrptRequest\n", kRequestControlBlock, printRequestControlBlockLine),
    nestedBlock(0x1A0, "nestedintrptBdsCb\n", kBdsCb, printBdsCbLine),
};

// Three nested blocks follow one another from 0x178: 0x178 + 0x168 = 0x2E0, 0x2E0 + 0x168 = 0x448,
// and the BDS block then ends at 0x564. The first uses the subagent form and the second the plain
// one, though both have the same size, so the compile-time check would not notice if they were
// swapped.
constexpr SqleLine kAppSaCb[] = {
    pointer(0x00, "            assoc_agents : ", "Null"),
    pointer(0x04, "           active_agents : ", "Null"),
    pointer(0x0C, "              smpCoordCB : ", "Null"),
    hex0x8(0x10, "              app_status : "),
    dec(0x24, "assoc_active_agent_count : "),
    udec64(0x30, "             BDS_counter : "),
    dec(0x38, "  appActiveNestedCounter : "),
    dec(0x160, "             intrptCount : ", Read::U16),
    dec(0x162, "            intrptOldest : ", Read::U16),
    dec(0x164, "           intrptMostSev : ", Read::U16),
    dec(0x166, "       intrptLastEndTran : ", Read::U16),
    dec(0x168, "          pdbIntrptCount : "),
    dec(0x16C, "       nestedIntrptCount : "),
    udec64(0x170, "          lastCloseInRDS : "),
    nestedBlock(0x178, "lastSubAgentRqst\n", kSubagentRequestControlBlock, printSubagentRequestControlBlockLine),
    nestedBlock(0x2E0, "intrptRequest\n", kRequestControlBlock, printRequestControlBlockLine),
    nestedBlock(0x448, "intrptBdsCb\n", kBdsCb, printBdsCbLine),
    hex0x8(0x578, "         sqleAppSaCBFlag : "),
    trueFalse(0x57C, "     wait_for_last_agent : "),
    trueFalse(0x580, "           stkln_updated : "),
    trueFalse(0x584, "           has_readahead : "),
    dec(0x788, "           agents_stolen : "),
    dec(0x78C, "   associated_agents_top : "),
    trueFalse(0x790, "               noAppInit : "),
    dec(0x794, "         decTempTableCtr : "),
};

// The application id takes 65 bytes from 0x1E and ends at 0x5F, exactly where the open-ended
// sequence number starts. In a record of 100 bytes that last field has 5 bytes, since 0x5F is 95.
constexpr SqleLine kTranCb[] = {
    pointer(0x00, "   nextTranCB : ", "Null"),
    pointer(0x04, "   sqleAppCB : ", "Null"),
    pointer(0x08, "   sqleTranPdbCB : ", "Null"),
    heading("compTranPtr\n"),
    pointer(0x0C, "     rdsTranCB : "),
    pointer(0x10, "     dpsTranCB : "),
    pointer(0x14, "     dmsTranCB : "),
    dec(0x1C, "   barAppCodepage : ", Read::U16),
    inlineText(0x1E, "   outbound_appl_id : ", 65),
    // The last field runs from 0x5F to the record's end (it may be empty).
    inlineText(0x5F, "   outbound_seq_no : ", kToRecordEnd),
};

// Like sqleLinesFit, with a text that runs to the record's end taken to
// need no byte of the fixed part.
template <size_t N>
constexpr bool fixedPartFits(const SqleLine (&lines)[N], uint32_t size) {
  // The sum is made in 64 bits so that a large offset can't wrap round and appear to fit. For
  // outbound_seq_no the need is 0, so 0x5F + 0 is compared with a size of 0x5F and passes.
  for (const SqleLine& l : lines) {
    if (l.form == SqleForm::Heading) continue;
    const uint64_t need = l.form == SqleForm::Text && l.width == kToRecordEnd ? 0 : sqleLineExtent(l);
    if (static_cast<uint64_t>(l.off) + need > size) return false;
  }
  return true;
}

static_assert(sqleLinesFit(kRequestCb, kRequestControlBlock.size));
static_assert(sqleLinesFit(kSubagentRequestCb, kSubagentRequestControlBlock.size));
static_assert(sqleLinesFit(kBdsCbLines, kBdsCb.size));
static_assert(sqleLinesFit(kAppGroupCb, kSQLE_APP_GROUP_CB.size));
static_assert(sqleLinesFit(kMasterAppCb, kSQLE_MASTER_APP_CB.size));
static_assert(sqleLinesFit(kCoordinatorCb, kSQLE_COORDINATOR_CB.size));
static_assert(sqleLinesFit(kTranPdbCb, kSQLE_TRAN_PDB_CB.size));
static_assert(sqleLinesFit(kAppSaCb, kSQLE_APP_SA_CB.size));
// Uses the special check because the last entry has no fixed width that could be compared with the
// layout size.
static_assert(fixedPartFits(kTranCb, kSQLE_TRAN_CB.size));
// Ties the slot to the id's fields: a unique id entry that passes lineInside has its whole slot in
// the block, and so all of the id's fields too.
static_assert(kBdsUniqueIdSlot >= BdsUniqueId::kSize);

// True when the line reads only bytes the block holds.
bool lineInside(const Bytes& block, const SqleLine& l) {
  // A heading reads nothing, so it prints for a block of any length, even an empty one.
  if (l.form == SqleForm::Heading) return true;
  // The comparison allows equality: a record that ends right at the offset still gets the line,
  // with an empty text.
  if (l.form == SqleForm::Text && l.width == kToRecordEnd) return l.off <= block.size();
  return block.has(l.off, sqleLineExtent(l));
}

}  // namespace

void printSqleLinesInside(Out& out, const Bytes& block, std::span<const SqleLine> lines, const char* what) {
  bool cut = false;
  // The loop goes on after an entry that does not fit, because table order is not offset order.
  // With a master application block of 0x6E bytes, coor_node (0x6E to 0x6F) is left out, but
  // coordAgentIndex (0x6C to 0x6D) comes next and still prints.
  for (const SqleLine& l : lines) {
    if (lineInside(block, l))
      printSqleLine(out, block, l);
    else
      cut = true;
  }
  // Written once after the loop, however many entries were left out, so the notice doesn't break
  // up the printed lines.
  if (cut) writeOutsideRecord(out, nullptr, what);
}

// Prints the fields without a heading; a caller that needs one uses printRequestControlBlockLine.
void printRequestControlBlock(Out& out, const Bytes& block) {
  printSqleLinesInside(out, block, kRequestCb, kRequestControlBlock.name);
}

void printSubagentRequestControlBlock(Out& out, const Bytes& block) {
  printSqleLinesInside(out, block, kSubagentRequestCb, kSubagentRequestControlBlock.name);
}

void printBdsCb(Out& out, const Bytes& block) {
  // The length is tested first, so an empty block takes the "Not valid" path without its first
  // byte being read. A block that starts with 'B' but is too short goes on to the table and ends
  // with the outside-record notice.
  if (!block.has(0, 1) || block.u8(0) != 'B') {
    out.write("      BDS CB : Not valid\n");
    return;
  }
  printSqleLinesInside(out, block, kBdsCbLines, kBdsCb.name);
}

// l.width is the nested layout's size, set where the table entry is built. The parent's loop has
// already tested that range, so the inner table gets a complete block.
void printRequestControlBlockLine(Out& out, const Bytes& b, const SqleLine& l) {
  out.write(std::string_view(l.label));
  printRequestControlBlock(out, b.sub(l.off, l.width));
}

void printSubagentRequestControlBlockLine(Out& out, const Bytes& b, const SqleLine& l) {
  out.write(std::string_view(l.label));
  printSubagentRequestControlBlock(out, b.sub(l.off, l.width));
}

// The heading is written before the 'B' test, so an unused nested block still shows its heading,
// followed by the "Not valid" line.
void printBdsCbLine(Out& out, const Bytes& b, const SqleLine& l) {
  out.write(std::string_view(l.label));
  printBdsCb(out, b.sub(l.off, l.width));
}

// This and the formatters below return 0 even when entries were left out; a short record shows
// only in the printed notice.
int32_t fmt_SQLE_APP_GROUP_CB(Out& out, Bytes data) {
  printSqleLinesInside(out, data, kAppGroupCb, kSQLE_APP_GROUP_CB.name);
  return 0;
}

int32_t fmt_SQLE_MASTER_APP_CB(Out& out, Bytes data) {
  printSqleLinesInside(out, data, kMasterAppCb, kSQLE_MASTER_APP_CB.name);
  return 0;
}

int32_t fmt_SQLE_COORDINATOR_CB(Out& out, Bytes data) {
  printSqleLinesInside(out, data, kCoordinatorCb, kSQLE_COORDINATOR_CB.name);
  return 0;
}

int32_t fmt_SQLE_TRAN_PDB_CB(Out& out, Bytes data) {
  printSqleLinesInside(out, data, kTranPdbCb, kSQLE_TRAN_PDB_CB.name);
  return 0;
}

int32_t fmt_SQLE_APP_SA_CB(Out& out, Bytes data) {
  printSqleLinesInside(out, data, kAppSaCb, kSQLE_APP_SA_CB.name);
  return 0;
}

// The whole record is passed on, not just the 0x5F bytes of the layout, because the length of the
// last text comes from the record's size.
int32_t fmt_SQLE_TRAN_CB(Out& out, Bytes data) {
  printSqleLinesInside(out, data, kTranCb, kSQLE_TRAN_CB.name);
  return 0;
}

}  // namespace qx5

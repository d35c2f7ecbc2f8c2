/*
 * Turns the raw bytes of two agent control blocks into labelled text lines. Each formatter first
 * asks checkDecodingSwitch, then hands the record and a constant table to printSqleLinesInside,
 * which walks the table from top to bottom. An entry is either a heading or an offset with a label
 * and a way to print the value there. Code values get their text from the name tables, while the
 * SQLCAs, the nested blocks and one irregular pointer go through handwritten printers. Nothing
 * here keeps state between calls, and the static_asserts tie each table to the size its layout
 * declares.
 */
#include "formatters/services/sqle_agentcb.h"

#include "formatters/services/sqle_app_blocks.h"
#include "formatters/services/sqle_lines.h"
#include "formatters/services/sqlca.h"

namespace qx5 {

namespace {

using namespace sqle;

// Code fields of the private block: each names exact values only (a value
// with two bits set has no name) and prints its own line for the others.
constexpr CodeName kCrErrorNames[] = {{1, "1"}};  // the one known value prints as its number
// The second member is the text for a value that has no entry, and each table carries its own.
// Here a 2 prints "(Unknown)" with the parentheses, where most of the tables below print a bare
// "Unknown".
constexpr NameTable kCrError{kCrErrorNames, "(Unknown)"};

// Zero is a named level, so a field of zero bytes prints SQLE_SQL_LEVEL_ALL and not the fallback.
// The names cover 0 to 4 without a gap; a 5 prints "Unknown".
constexpr CodeName kSqlLevelNames[] = {
    {0, "SQLE_SQL_LEVEL_ALL"},     {1, "SQLE_SQL_LEVEL_MODIFY"}, {2, "SQLE_SQL_LEVEL_READ"},
    {3, "SQLE_SQL_LEVEL_CONTAIN"}, {4, "SQLE_SQL_LEVEL_NO"},
};
constexpr NameTable kSqlLevel{kSqlLevelNames, "Unknown"};

// The values look like bits but are matched whole: 1 prints SQLE_AGENT_IS_EVENT_MONITOR and 2
// prints SQLE_AGENT_DARI_COMPLETE_INIT, while 3, which has both bits set, prints "Unknown". Zero
// has no entry either and prints the same.
constexpr CodeName kPrivateAgentFlagNames[] = {
    {1, "SQLE_AGENT_IS_EVENT_MONITOR"},
    {2, "SQLE_AGENT_DARI_COMPLETE_INIT"},
    {16, "SQLE_AGENT_NO_INIT_SUBAGENT"},
};
constexpr NameTable kPrivateAgentFlag{kPrivateAgentFlagNames, "Unknown"};

// The fallback of this table is a format and not a fixed text, so 3 prints SQLE_INIT_ERROR but 4
// prints as "4".
constexpr CodeName kSubagentInitNames[] = {
    {0, "SQLE_NO_INIT"}, {1, "SQLE_ASSOC_APP"}, {2, "SQLE_ASSOC_DB"}, {3, "SQLE_INIT_ERROR"},
};
// A degree without a name prints its number.
constexpr NameTable kSubagentInit{kSubagentInitNames, "%d"};

// The table line that uses these names reads a single byte (Read::U8). Zero has no entry, so a
// commRollFlag of 0 prints "Unknown".
constexpr CodeName kCommRollNames[] = {{11, "SQLRR_REQUEST_COMMIT"}, {12, "SQLRR_REQUEST_ROLLBACK"}};
constexpr NameTable kCommRoll{kCommRollNames, "Unknown"};

// Also matched against a single byte. Unlike kCommRoll, this table names zero, so an unset
// indicator prints SQLE_UID_DDL_NONE and values from 2 up print "Unknown".
constexpr CodeName kUidDdlNames[] = {{0, "SQLE_UID_DDL_NONE"}, {1, "SQLE_UID_DDL_EXIST"}};
constexpr NameTable kUidDdl{kUidDdlNames, "Unknown"};

// The SQLCA in its labelled lines, 25 blanks in front of each.
void printAgentSqlca(Out& out, const Bytes& b, const SqleLine& l) {
  // The heading has to go out first, since the label of a handwritten entry is written by its
  // printer and not by the SQLCA code. It already ends in a newline, so the indented lines start
  // on a fresh one.
  out.write(std::string_view(l.label));
  printSqlcaLabelledIndented(out, b.sub(l.off, kSQLCA.size), 25);
}

// Builds the table entry for an embedded SQLCA. Passing kSQLCA.size as the width makes the whole
// area count in the bounds checks, so a record that ends inside the SQLCA loses the entry together
// with its heading. The two uses sit at 0x134 and 0x1F4, and in both cases the next printed field
// starts 136 bytes later, at 0x1BC and 0x27C.
constexpr SqleLine sqlcaLines(uint32_t off, const char* heading) {
  return handWritten(off, heading, kSQLCA.size, printAgentSqlca);
}

// A zero pointer prints a label of its own ("agent-cb", the engine's text).
void printQvfmpAgentCb(Out& out, const Bytes& b, const SqleLine& l) {
  // The label in the table serves nonzero addresses; the zero branch spells out its full line. A
  // change to the label, or to its padding, must therefore be made in both places to keep the
  // columns aligned.
  const uint32_t v = b.ptr(l.off);
  if (v == 0)
    out.write("         Address of qvfmp_agent-cb : (Null)\n");
  else
    out.printf("%s%p\n", std::string_view(l.label), v);
}

// Lines of the private block in print order, which is not offset order everywhere: the code pages
// at 0x1D4 to 0x1D8 come before the attach counts at 0x1CC and 0x1D0. Sorting the entries would
// change the output. Gaps between offsets, such as 0x18 to 0x23, are bytes that get no line.
// Headings read no bytes, so they print even when a short record drops the fields below them. The
// last entry reads the byte at 0x27F, the final one of the 0x280 bytes in the layout.
constexpr SqleLine kPrivateCb[] = {
    ptrOrNull(0x00, "         Address to application CB : "),
    heading("\nCOMP_APP_PTR STRUCTURE\n"),
    ptrOrNull(0x04, "     Address to RDS application CB : "),
    ptrOrNull(0x08, "     Address to DMS application CB : "),
    ptrOrNull(0x0C, "          Address to NLS work area : "),
    ptrOrNull(0x10, "          Address to database NLS work area : "),
    ptrOrNull(0x14, "          Address to unicode NLS work area : "),
    heading("\n"),
    ptrOrNull(0x24, "         Address to transaction CB : "),
    heading("\nCOMP_TRAN_PTR STRUCTURE\n"),
    ptrOrNull(0x28, "     Address to RDS tran work area : "),
    ptrOrNull(0x2C, "     Address to DPS tran work area : "),
    ptrOrNull(0x30, "     Address to DMS tran work area : "),
    heading("\n"),
    ptrOrNull(0x34, "            Address to database CB : "),
    ptrOrNull(0x38, "        Address to shared agent CB : "),
    ptrOrNull(0x3C, "                 Address to BDS CB : "),
    ptrOrNull(0x40, "          Address to BPS work area : "),
    ptrOrNull(0x44, "          Address to RDS work area : "),
    ptrOrNull(0x48, "    Address to DPS agent work area : "),
    ptrOrNull(0x4C, "    Address to DMS agent work area : "),
    ptrOrNull(0x50, "     Address to SQY agent level CB : "),
    ptrOrNull(0x54, "    Address to Index Mgr work area : "),
    ptrOrNull(0x58, "      Address to LOB Mgr work area : "),
    ptrOrNull(0x5C, "       Address to LF Mgr work area : "),
    ptrOrNull(0x64, "Address handle to application heap : "),
    ptrOrNull(0x68, "Address to dynamic QX5RA structure : "),
    ptrOrNull(0x6C, "Address to linked list of loaded wrapper libs : "),
    ptrOrNull(0x70, "Address anchor for linked list of module handles : "),
    ptrOrNull(0x74, "   Address of SQL diagnostics list : "),
    heading("\nSQLZDIAG STRUCTURE - Diagnostic information\n"),
    dec(0x9C, "                        objectType : "),
    dec(0xA0, "                           indexID : "),
    named(0xA4, "                          cr_error : ", kCrError),
    heading("\nSQLZ_MESSTOKN STRUCTURE - Message Token\n"),
    dec(0xA8, "      Return code of message token : "),
    dec(0xAC, "    Number of valid message tokens : ", Read::U16),
    dec(0xAE, "    Length of error message tokens : ", Read::U16),
    inlineText(0xB0, "  Name of function detecting error : ", 8),
    inlineText(0xB8, "                    Message tokens : ", 72),
    heading("\n"),
    ptrOrNull(0x100, "                          dfm_list : "),
    ptrOrNull(0x104, "  Pointer to struct dfm_link_table : "),
    dec(0x108, "                 Agent Process PID : "),
    named(0x110, "          Max level of sql allowed : ", kSqlLevel),
    dec(0x11C, "         Instance lock on database : "),
    named(0x128, "                Private Agent flag : ", kPrivateAgentFlag),
    withTail(hex0x(0x12C, " XA DPS RDS bitmap: "), " \n"),
    named(0x130, "Degree of sub-agent initialization : ", kSubagentInit),
    sqlcaLines(0x134, "\nSQLCA STRUCTURE - Agent's sqlca\n"),
    heading("\nSQLE_CAT_STOP_INFO STRUCTURE - Info for stopusing\n"),
    trueFalse(0x1BC, "                     delayStopFlag : "),
    trueFalse(0x1C0, "                     delayRecvFlag : "),
    withTail(named(0x1C8, "                      commRollFlag : ", kCommRoll, Read::U8), "\n\n"),
    dec(0x1D4, "          Code page of application : ", Read::U16),
    dec(0x1D6, "   Double byte application codepage: ", Read::U16),
    dec(0x1D8, "       DOS Codepage of application : ", Read::U16),
    dec(0x1CC, "                    numFmpAttaches : "),
    dec(0x1D0, "                  savedFmpAttaches : "),
    hex0x8(0x1DC, "     Need to check SQL Stored Proc : "),
    ptrOrNull(0x1E0, "         Pointer to Quorvane ACB : "),
    handWritten(0x1E4, "         Address of qvfmp_agent_cb : ", 4, printQvfmpAgentCb),
    ptrOrNull(0x1E8, "         Address of xmlStoreCB     : "),
    named(0x1F0, "       Indicator for local UID/DDL : ", kUidDdl, Read::U8),
    sqlcaLines(0x1F4, "\nSQLCA STRUCTURE - Severe error nested SQLCA\n"),
    heading("\n"),
    trueFalse(0x27C, "                        restoreIPC : ", Read::U8),
    trueFalse(0x27D, "     Severe error at lower nesting : ", Read::U8),
    charLine(0x27E, "    RESERVED - sevNestedUnused1[0] : "),
    charLine(0x27F, "    RESERVED - sevNestedUnused1[1] : "),
};

// Lines of the shared block. The nested blocks are entries as wide as their own layouts:
// intrptBdsCb covers 0x4D8 up to 0x5F4 (0x4D8 + 0x11C), rqstBdsCb 0x608 up to 0x724, and
// requestCtlInfo 0x738 up to 0x8A0 (0x738 + 0x168). Each prints in full or is left out with its
// heading. requestCtlInfo uses the subagent form, which shows catNodeNum as TRUE or FALSE. No
// entry covers the bytes from 0x70 to 0x447.
constexpr SqleLine kAgentCb[] = {
    ptrOrNull(0x00, "                    Pointer to nextAgentCB : "),
    ptrOrNull(0x04, "                    Pointer to prevAgentCB : "),
    ptrOrNull(0x08, "                Pointer to nextAssocForApp : "),
    ptrOrNull(0x0C, "                Pointer to prevAssocForApp : "),
    ptrOrNull(0x10, "               Pointer to nextActiveForApp : "),
    ptrOrNull(0x14, "               Pointer to prevActiveForApp : "),
    ptrOrNull(0x18, "                    Pointer to nextDbAgent : "),
    ptrOrNull(0x1C, "                    Pointer to prevDbAgent : "),
    ptrOrNull(0x20, "                     Pointer to nextScoord : "),
    ptrOrNull(0x24, "                     Pointer to prevScoord : "),
    ptrOrNull(0x28, "             Pointer to nextInOverflowList : "),
    ptrOrNull(0x2C, "                     Pointer to dpsAgentCB : "),
    ptrOrNull(0x30, "                        Pointer to coordCB : "),
    ptrOrNull(0x34, "                    Pointer to masterAppCB : "),
    ptrOrNull(0x38, "                 Pointer to newMasterAppCB : "),
    ptrOrNull(0x3C, "                 Pointer to agentPrivateCB : "),
    ptrOrNull(0x40, "                     Pointer to appGroupCB : "),
    ptrOrNull(0x44, "                       Pointer to pDBBlock : "),
    ptrOrNull(0x48, "               Lock wait/post area address : "),
    ptrOrNull(0x50, "                           Pointer to dbcb : "),
    ptrOrNull(0x54, "                  Pointer to subCoordAgent : "),
    ptrOrNull(0x58, "                     Pointer to smpCoordCB : "),
    ptrOrNull(0x5C, "                  Pointer to pAgentStarted : "),
    ptrOrNull(0x60, "                        Pointer to wqtdbcb : "),
    ptrOrNull(0x64, "                  Pointer to interrupt_ptr : "),
    trueFalse(0x68, "                            Interrupt flag : ", Read::U8),
    trueFalse(0x69, "                               Forced flag : ", Read::U8),
    dec(0x6C, "                  Sub agent interrupt flag : "),
    dec(0x448, "                                     EDUid : "),
    dec(0x44C, "                               Agent state : "),
    dec(0x450, "                               Agent type  : "),
    hex0x(0x454, "                               Agent role  : "),
    dec(0x458, "                               Agent index : ", Read::U16),
    hex0x8(0x460, "                                Steal flag : "),
    hex0x(0x464, "                                   AR type : ", Read::U8),
    dec(0x466, "                             Recovery flag : ", Read::U16),
    hex8(0x468, "                                Agent flag : "),
    hexAlt8(0x498, "                                intrptType : "),
    dec(0x49C, "                       intrptPriorityLevel : "),
    dec(0x4A0, "                               IntPriority : "),
    dec(0x4A4, "                      IntPriorityCount [0] : "),
    dec(0x4A8, "                      IntPriorityCount [1] : "),
    dec(0x4AC, "                      IntPriorityCount [2] : "),
    dec(0x4B0, "                      IntPriorityCount [3] : "),
    dec(0x4B4, "                      IntPriorityCount [4] : "),
    dec(0x4BC, "                             Execute state : "),
    dec(0x4C0, "                     Nested interrupt flag : "),
    hexLower(0x4C4, "                            Nested Counter : "),
    hexLower(0x4C8, "                        checkClientCounter : "),
    hexLower(0x4CC, "                                  agentPri : "),
    hexLower(0x4D0, "                              agentPriType : "),
    dec(0x4D4, "                   Intra query parallelism : "),
    handWritten(0x4D8, "intrptBdsCb\n", kBdsCb.size, printBdsCbLine),
    handWritten(0x608, "rqstBdsCb\n", kBdsCb.size, printBdsCbLine),
    handWritten(0x738, "requestCtlInfo\n", kSubagentRequestControlBlock.size, printSubagentRequestControlBlockLine),
    dec(0x928, "                                  rpcReqType : ", Read::I16),
    dec(0x92A, "                               rpcReqSubType : ", Read::I16),
    dec(0x92C, "                          currentBrantelNode : ", Read::U8),
    dec(0x92D, "                              newBrantelNode : ", Read::U8),
    pointer(0x930, "                                    pScoords : ", "Null"),
    pointer(0x934, "                                     pIcoord : ", "Null"),
    hexLower(0x960, "                            whichAgentSource : "),
};

// Compile-time proof that no entry reaches past its layout. An entry added beyond the end stops
// the build until the size in the header grows too.
static_assert(sqleLinesFit(kPrivateCb, kSQLE_AGENT_PRIVATECB.size));
// The tightest entry is whichAgentSource: four bytes at 0x960 end exactly at 0x964, the declared
// size.
static_assert(sqleLinesFit(kAgentCb, kSQLE_AGENTCB.size));

}  // namespace

int32_t fmt_SQLE_AGENT_PRIVATECB(Out& out, Bytes data) {
  // With the switch off, the formatter returns before any line of the table is printed. The result
  // is 0 on both paths, so a caller can't tell from it whether the block was decoded.
  if (!checkDecodingSwitch(out)) return 0;
  // The layout's name is passed for the notice that ends the output when the record is shorter
  // than the table needs.
  printSqleLinesInside(out, data, kPrivateCb, kSQLE_AGENT_PRIVATECB.name);
  return 0;
}

int32_t fmt_SQLE_AGENTCB(Out& out, Bytes data) {
  if (!checkDecodingSwitch(out)) return 0;
  // The same path as for the private block. A nested block cut off by a short record is reported
  // under the name SQLE_AGENTCB, because the check on this table drops the entry before the nested
  // printer runs.
  printSqleLinesInside(out, data, kAgentCb, kSQLE_AGENTCB.name);
  return 0;
}

}  // namespace qx5

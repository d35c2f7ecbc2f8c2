/*
 * Prints ten kinds of control block as labelled lines, driven by constant tables rather than a
 * function per block. formatQgControlBlock picks a table by action number and the printQg
 * functions pick one by fixed index; writeQgBlock then prints the title and hands each table row
 * to writeQgLine, which reads the field and formats it by its form. Lines are built in one shared
 * buffer and go to one shared stream pointer. Both are set up by enterQg, which has to run before
 * anything is printed, and two calls must not overlap.
 */
#include "formatters/services/qg_control_blocks.h"

#include <iterator>
#include <span>
#include <string_view>

namespace qx5 {

// ---- Code names ------------------------------------------------------------

namespace {
constexpr CodeName kConnectionKindNames[] = {{0, "no_kind"}, {1, "one_phase_kind"}, {2, "two_phase_kind"}};
constexpr CodeName kOperationKindNames[] = {
    {0, "no_kind"},       {1, "query_kind"},           {2, "iud_kind"},
    {3, "lock_kind"},     {4, "passthru_kind"},        {5, "stored_procedure_kind"},
    {6, "invocation_kind"}, {7, "remote_lock_kind"},   {8, "svpt_kind"},
};
// One named code is -1, so the field must be read as signed: a stored 0xFFFFFFFF gives
// SQLQG_RTO_MAX.
constexpr CodeName kRuntimeObjectTypeNames[] = {
    {0, "SQLQG_RTO_UNKNOWN"}, {1, "SQLQG_RQUERY"},    {2, "SQLQG_RPASSTHRU"}, {3, "SQLQG_RIUD"},
    {4, "SQLQG_RSVPT"},       {5, "SQLQG_WRAPINFO"},  {6, "SQLQG_SERVINFO"},  {7, "SQLQG_NICKINFO"},
    {8, "SQLQG_USERINFO"},    {9, "SQLQG_RLOCK"},     {10, "SQLQG_F2PC_OBJ"}, {11, "SQLQG_RQUERY2"},
    {12, "SQLQG_JAVASDK"},    {-1, "SQLQG_RTO_MAX"},
};
// The rows are not in numeric order and the codes have gaps: 21 to 23, 27, 39, 40 and 43 have no
// name and print the table's invalid line. Each code appears once, so the order does not affect
// which name is found.
constexpr CodeName kRequestTypeNames[] = {
    {0, "SQLQG_FMP_UNKNOWN"},
    {1, "SQLQG_FMP_REMOTE_SERVER_INIT"},
    {2, "SQLQG_FMP_EVENT_FED_START"},
    {3, "SQLQG_FMP_EVENT_RESYNC_COMMIT"},
    {4, "SQLQG_FMP_EVENT_RESYNC_ROLLBACK"},
    {8, "SQLQG_FMP_OPEN"},
    {9, "SQLQG_FMP_SVPT"},
    {10, "SQLQG_FMP_OPENIUD"},
    {11, "SQLQG_FMP_INSERT"},
    {12, "SQLQG_FMP_UPDATE"},
    {13, "SQLQG_FMP_DELETE"},
    {14, "SQLQG_FMP_PASSTHRU_PREPARE"},
    {15, "SQLQG_FMP_NICKNAME_INFO"},
    {16, "SQLQG_FMP_CREATE_REMOTE_TABLE"},
    {17, "SQLQG_FMP_ALTER_REMOTE_TABLE"},
    {18, "SQLQG_FMP_DROP_REMOTE_TABLE"},
    {19, "SQLQG_FMP_REMOTELOCK"},
    {20, "SQLQG_FMP_SETUP_INVOKE"},
    {24, "SQLQG_FMP_FETCH"},
    {25, "SQLQG_FMP_PASSTHRU_DESCRIBE"},
    {26, "SQLQG_FMP_PASSTHRU_OPEN"},
    {28, "SQLQG_FMP_REOPEN"},
    {29, "SQLQG_FMP_PASSTHRU_FETCH"},
    {30, "SQLQG_FMP_PASSTHRU_EXECUTE"},
    {31, "SQLQG_FMP_INVOKE"},
    {32, "SQLQG_FMP_CLOSE"},
    {33, "SQLQG_FMP_CLOSEIUD"},
    {34, "SQLQG_FMP_PASSTHRU_CLOSE"},
    {35, "SQLQG_FMP_PASSTHRU_CLEANUP"},
    {36, "SQLQG_FMP_NICKNAME_INFO_CLEANUP"},
    {41, "SQLQG_FMP_DELETE_SERVER"},
    {42, "SQLQG_FMP_DELETE_USER"},
    {6, "SQLQG_FMP_EVENT_FED_COMMIT"},
    {38, "SQLQG_FMP_EVENT_FED_COMMIT_READONLY"},
    {7, "SQLQG_FMP_EVENT_FED_ROLLBACK"},
    {44, "SQLQG_FMP_DELETE_WRAPPER"},
    {45, "SQLQG_FMP_CLEAN_UP"},
    {46, "SQLQG_FMP_EVENT_FED_START_RESUME"},
    {37, "SQLQG_FMP_EVENT_FED_END"},
    {5, "SQLQG_FMP_EVENT_FED_PREPARE"},
    {47, "SQLQG_FMP_JAVASDK"},
};
}  // namespace

// Each table's marker is the invalid line of the one block that uses it.
const NameTable kQgConnectionKinds{kConnectionKindNames, "\n    Invalid Connection kind(%d)"};
const NameTable kQgOperationKinds{kOperationKindNames, "\n    Invalid Operation kind(%d)"};
const NameTable kQgRuntimeObjectTypes{kRuntimeObjectTypeNames, "\n    Invalid ObjectType(%d) "};
const NameTable kQgRequestTypes{kRequestTypeNames, "\n    Invalid RequestType(%d) "};

// The result is null when the code is not in the table, so test it before printing, as writeQgLine
// does.
const char* lookupQgCodeName(const NameTable& table, int64_t code) { return findName(table, code); }

namespace {

// ---- Component state ---------------------------------------------------------

// The component's output stream and line buffer. Each line is built whole
// in the buffer, then printed with "%s".
Out* gQgOut = nullptr;
// Must hold the longest label, value and tail together. Character fields, which run up to 2049
// bytes, bypass it and go out byte by byte.
char gQgLine[300];

// The pointer stays set after the call returns, so each entry point that prints must come through
// here with its own stream first. Calling it twice in a row, as formatQgControlBlock does through
// writeQgBlock, only clears the buffer again.
void enterQg(Out& out) {
  gQgOut = &out;
  gQgLine[0] = '\0';
}
// The line goes out as an argument and not as the format, so a percent sign in it is printed as it
// is.
void printLine() { gQgOut->printf("%s", std::string_view(gQgLine)); }

// ---- Block tables -------------------------------------------------------------

enum class QgForm : uint8_t {
  Ptr,      // "%p", or the NULL line when 0
  Dec,      // "%d"
  Hex08,    // "%08x"
  HexByte,  // "%X" of a byte
  Short,    // "%hd"
  Chars,    // each byte "%c"; zero bytes print nothing
  Name,     // the code's name, or the table's invalid line
  ByteValue,  // the SATchg_allowed value
};

// One printed line of a block: where the field is, how to show it and the text around it. Rows are
// printed in table order, which need not be the order of the offsets.
struct QgLine {
  uint32_t off;
  QgForm form;
  const char* label;        // up to the value
  const char* tail = "";    // after the value
  // Ptr rows must set this, because it is printed whole in place of label and tail when the field
  // is 0.
  const char* nullLine = nullptr;
  // Selects the type for Dec. The other forms have a fixed type of their own, but the value must
  // still match it, since qgLinesFit takes the field's width from here.
  Read read = Read::I32;
  uint32_t width = 0;       // Chars
  // Must be set for Name rows, where it is dereferenced without a test.
  const NameTable* names = nullptr;
};

// U32 serves the size check here; the value itself is read with ptr.
constexpr QgLine ptrLine(uint32_t off, const char* label, const char* nullLine) {
  return {off, QgForm::Ptr, label, "", nullLine, Read::U32};
}
// Only the label is text before the value, so a row without a tail needs no more than offset and
// label. Fields of two bytes have to pass their own Read.
constexpr QgLine decLine(uint32_t off, const char* label, const char* tail = "", Read r = Read::I32) {
  return {off, QgForm::Dec, label, tail, nullptr, r};
}
constexpr QgLine shortLine(uint32_t off, const char* label) { return {off, QgForm::Short, label, "", nullptr, Read::I16}; }
// The width is the full size of the field in bytes, not the length of the text in it.
constexpr QgLine charsLine(uint32_t off, const char* label, uint32_t width) {
  return {off, QgForm::Chars, label, "", nullptr, Read::U8, width};
}
// Keeps the address of t, so t has to be an object with static storage for the row to be a
// constant.
constexpr QgLine nameLine(uint32_t off, const char* label, const NameTable& t, const char* tail) {
  return {off, QgForm::Name, label, tail, nullptr, Read::I32, 0, &t};
}

// The span only refers to the rows, so they have to outlive the block; the arrays below are
// static.
struct QgBlock {
  const char* title;
  const char* nullLine;
  std::span<const QgLine> lines;
};

constexpr QgLine kDbLines[] = {
    ptrLine(0x00, "\n    Address of qv_heap = ", "\n    Address of qv_heap = NULL"),
    ptrLine(0x04, "\n    Address of wrapper_cache = ", "\n    Address of wrapper_cache = NULL"),
    ptrLine(0x08, "\n    Address of server_cache = ", "\n    Address of server_cache = NULL"),
    ptrLine(0x0C, "\n    Address of nickname_cache = ", "\n    Address of nickname_cache = NULL"),
    ptrLine(0x10, "\n    Address of user_cache = ", "\n    Address of user_cache = NULL"),
};
// The NULL lines are the engine's own, spacing included.
constexpr QgLine kAgentLines[] = {
    ptrLine(0x00, "\n    Address for list of servers = ", "\n    Address for list of servers = NULL"),
    ptrLine(0x04, "\n    Address for list of wrappers = ", "\n    Address for list of wrappers= NULL"),
    ptrLine(0x08, "\n    Address for list of nicknames = ", "\n    Address for list of nicknames = NULL"),
    ptrLine(0x10, "\n    Address of lob_buf = ", "\n    Address for lob_buf = NULL"),
    {0x14, QgForm::Hex08, "\n    qvflag = 0x", "", nullptr, Read::U32},
};
// The SATchg_allowed row ends with a newline of its own, unlike the other rows, whose labels begin
// with one and leave the line open.
constexpr QgLine kAppLines[] = {
    ptrLine(0x14, "\n    Address of wrapper cache status object = ",
            "\n    Address of wrapper cache status object is NULL"),
    ptrLine(0x18, "\n    Address of server cache status object = ", "\n    Address of server cache status object is NULL"),
    ptrLine(0x1C, "\n    Address of user cache status object = ", "\n    Address of user cache status object is NULL"),
    ptrLine(0x20, "\n    Address of server_attributes = ", "\n    Address for server_attributes = NULL"),
    ptrLine(0x24, "\n    Address of federated svpt = ", "\n    Address for federated svpt = NULL"),
    ptrLine(0x28, "\n    Address for federated cur_passthru_svr = ",
            "\n    Address for federated cur_passthru_svr = NULL"),
    decLine(0x2C, "\n    passthru_type = ", " "),
    decLine(0x30, "\n    client_connect_mode = ", " "),
    {0x34, QgForm::ByteValue, "\n    SATchg_allowed: ", "", nullptr, Read::U8},
};
// The three texts lie end to end: 129 bytes to 0x081, 129 to 0x102 and 2049 to 0x903, and the
// lengths follow from 0x904. The stored lengths are only printed; they do not limit the texts.
constexpr QgLine kServerAttributeLines[] = {
    charsLine(0x000, "\n server_name: ", 129),     charsLine(0x081, "\n option: ", 129),
    charsLine(0x102, "\n setting: ", 2049),        decLine(0x904, "\n serverLn =  "),
    decLine(0x908, "\n optionLn =  "),             decLine(0x90C, "\n settingLn = "),
};
constexpr QgLine kFmpAgentLines[] = {
    ptrLine(0x04, "\n    Address of Trusted_QV_UfobP = ", "\n    Address for Trusted_QV_UfobP = NULL"),
    ptrLine(0x08, "\n    Address for Cached Request = ", "\n    Address for Cached Request = NULL"),
    decLine(0x00, "\n    status = ", " "),
};
// The rows jump about in the block, for example from row_status at 0x58 to isolation at 0x76 and
// back to sqrioblk at 0x5C. Sorting them by offset would change the output.
constexpr QgLine kRequestLines[] = {
    ptrLine(0x00, "\n    Address for Server = ", "\n    Address for Server = NULL"),
    ptrLine(0x08, "\n    Address for rstate_info = ", "\n    Address for rstate_info = NULL"),
    ptrLine(0x10, "\n    Address for stp_runtime_obj = ", "\n    Address for stp_runtime_obj = NULL"),
    ptrLine(0x18, "\n    Address for agt_runtime_obj = ", "\n    Address for agt_runtime_obj = NULL"),
    ptrLine(0x20, "\n    Address for wrapper_info = ", "\n    Address for wrapper_info = NULL"),
    ptrLine(0x28, "\n    Address for server_info = ", "\n    Address for server_info = NULL"),
    ptrLine(0x30, "\n    Address for user_info = ", "\n    Address for user_info = NULL"),
    ptrLine(0x38, "\n    Address for Runtime_Obj = ", "\n    Address for Runtime_Obj = NULL"),
    ptrLine(0x40, "\n    Address for piece_lob = ", "\n    Address for piece_lob = NULL"),
    nameLine(0x50, "\n    ReqType is: ", kQgRequestTypes, " "),
    decLine(0x54, "\n    status = ", " "),
    decLine(0x58, "\n    row_status =  "),
    {0x76, QgForm::HexByte, "\n    isolation =  ", "", nullptr, Read::U8},
    decLine(0x5C, "\n    sqrioblk = ", " "),
    shortLine(0x70, "\n    codepage =  "),
    decLine(0x60, "\n    sbcs_cp =  "),
    decLine(0x64, "\n    dbcs_cp =  "),
    shortLine(0x72, "\n    datastream =  "),
    shortLine(0x74, "\n    db_country_code =  "),
    charsLine(0x77, "\n    db_territory: ", 34),
    decLine(0x6C, "\n    authidlen =  "),
    charsLine(0x99, "\n    authid: ", 31),
    decLine(0x68, "\n    m_action = "),
};
constexpr QgLine kRemoteOperationLines[] = {
    nameLine(0x04, "\n    Operation Kind is: ", kQgOperationKinds, " "),
    ptrLine(0x08, "\n    Address for Remote_Connection = ", "\n    Address for Remote_Connection = NULL"),
    ptrLine(0x18, "\n    Address for input_data = ", "\n    Address for input_data = NULL"),
    ptrLine(0x1C, "\n    Address for output_data = ", "\n    Address for output_data = NULL"),
    ptrLine(0x28, "\n    Address for SQL_statement = ", "\n    Address for SQL_statement = NULL"),
};
constexpr QgLine kRuntimeObjectLines[] = {
    nameLine(0x40, "\n    ObjectType is: ", kQgRuntimeObjectTypes, " "),
    decLine(0x44, "\n    OtherInfo = "),
    decLine(0x48, "\n    status = "),
};
// connected and status are neighbouring two-byte fields at 0x14 and 0x16, so they need U16; the
// default four-byte read would mix the first with the second.
constexpr QgLine kRemoteConnectionLines[] = {
    nameLine(0x04, "\n    Connection Kind is: ", kQgConnectionKinds, " "),
    ptrLine(0x08, "\n    Address for Remote_Server = ", "\n    Address for Remote_Server = NULL"),
    ptrLine(0x0C, "\n    Address for FencedRemote_User = ", "\n    Address for FencedRemote_User = NULL"),
    decLine(0x14, "\n    connected = ", "", Read::U16),
    decLine(0x16, "\n    status = ", "", Read::U16),
    decLine(0x18, "\n    rmid = "),
    shortLine(0x1C, "\n    codepage =  "),
};
constexpr QgLine kTransactionLines[] = {
    ptrLine(0x04, "\n    Address of F1PC rm list for current transaction = ",
            "\n    Address of F1PC rm list for current transaction is NULL"),
    ptrLine(0x08, "\n    Address of F2PC rm list for current transaction = ",
            "\n    Address of F2PC rm list for current transaction is NULL"),
    decLine(0x0C, "\n    fed_access = ", " "),
    decLine(0x10, "\n    update_mode = ", " "),
    decLine(0x14, "\n    tran_flags = ", " "),
    charsLine(0x1C, "\n    upd_1pc_server: ", 129),
};

// Every line reads inside its block's size.
template <size_t N>
constexpr bool qgLinesFit(const QgLine (&lines)[N], uint32_t size) {
  for (const QgLine& l : lines) {
    // A Chars row covers its whole width, while other rows cover the width of their Read type. The
    // setting row, for example, ends at 0x102 + 2049 = 2307, which must not pass the block's size.
    const uint32_t w = l.form == QgForm::Chars ? l.width : static_cast<uint32_t>(fielddetail::widthOf(l.read));
    if (l.off + w > size) return false;
  }
  return true;
}
// A row that reaches past its block stops the build here. The check is against the declared size
// of the block, not the bytes a caller passes at run time. A new table needs its own line.
static_assert(qgLinesFit(kDbLines, kQG_QVDBCB.size));
static_assert(qgLinesFit(kAgentLines, kQG_QVACB.size));
static_assert(qgLinesFit(kAppLines, kQG_APPQVCB.size));
static_assert(qgLinesFit(kServerAttributeLines, kQG_SERVER_ATTRIBUTES.size));
static_assert(qgLinesFit(kFmpAgentLines, kQG_QVFMP_AGTCB.size));
static_assert(qgLinesFit(kRequestLines, kQG_REQUEST.size));
static_assert(qgLinesFit(kRemoteOperationLines, kQG_REMOTE_OPERATION.size));
static_assert(qgLinesFit(kRuntimeObjectLines, kQG_FMP_RUNTIME_OBJ.size));
static_assert(qgLinesFit(kRemoteConnectionLines, kQG_REMOTE_CONNECTION.size));
static_assert(qgLinesFit(kTransactionLines, kQG_TRANQVCB.size));

// By action, 1 to 10.
constexpr QgBlock kQgBlocks[] = {
    {" Quorvane DB control block ", "\n Quorvane DB Control Block is NULL", kDbLines},
    {" Quorvane Agent control block ", "\n Quorvane Agent Control Block is NULL", kAgentLines},
    {" Quorvane Application control block ", "\n Quorvane Application Control Block is NULL", kAppLines},
    {" Quorvane Server Attributes ", "\n Server Attributes is NULL", kServerAttributeLines},
    {" QVFMP AGENT CONTROL BLOCK", "\n QVFMP Agent Control Block is NULL", kFmpAgentLines},
    {" REQUEST", "\n Request is NULL", kRequestLines},
    {" REMOTE_OPERATION", "\n rstate_info is  NULL", kRemoteOperationLines},
    {" Runtime Object", "\n Runtime Obj is NULL", kRuntimeObjectLines},
    {" REMOTE_CONNECTION", "\n Remote Connection is  NULL", kRemoteConnectionLines},
    {" Quorvane Transaction Control Block", "\n QV Transaction Control Block is NULL", kTransactionLines},
};

// Widens the field to int64_t so that signed and unsigned types share one result. Dec rows, the
// only users, cast it back to int32_t; a type without a case of its own is read as I32.
int64_t readValue(const Bytes& d, uint32_t off, Read r) {
  switch (r) {
    case Read::U8:
      return d.u8(off);
    case Read::I16:
      return d.i16(off);
    case Read::U16:
      return d.u16(off);
    case Read::U32:
      return d.u32(off);
    default:
      return d.i32(off);
  }
}

void writeQgChars(const Bytes& bytes, uint32_t count) {
  // Each byte goes out as "%c" would print it; a zero byte prints nothing.
  const Bytes b = bytes.sub(0, count);
  // A zero byte is skipped and does not end the text: the bytes A, 0, B print as AB. The loop runs
  // over the cut view, so count may be larger than what is there.
  for (uint32_t k = 0; k < b.size(); ++k)
    if (const uint8_t c = b.u8(k); c != 0) gQgOut->put(static_cast<char>(c));
}

// Prints hex, decimal, the character if there is one, and a newline. 0x41 gives 0x41= 65=`A`, and
// 0x07 gives 0x07=  7 with no character.
void writeQgByteValue(uint8_t v) {
  snfmt(gQgLine, "0x%02x=%3d", uint32_t{v}, int32_t{v});
  printLine();
  // Printable ASCII only, from the blank at 0x20 to the tilde at 0x7E; control characters would
  // upset the output.
  if (v >= 0x20 && v < 0x7F) {
    snfmt(gQgLine, "=`%c`", static_cast<char>(v));
    printLine();
  }
  snfmt(gQgLine, "%s", std::string_view("\n"));
  printLine();
}

// Most forms fill the buffer and leave the switch for the one printLine at the end. Chars and
// ByteValue print in several steps and return, since falling through would print their last buffer
// again.
void writeQgLine(const Bytes& d, const QgLine& l) {
  const std::string_view label(l.label), tail(l.tail);
  switch (l.form) {
    case QgForm::Ptr: {
      const uint32_t v = d.ptr(l.off);
      // A zero pointer swaps the whole line, not just the value, because several NULL lines are
      // worded differently from the label.
      if (v == 0) {
        snfmt(gQgLine, "%s", std::string_view(l.nullLine));
      } else {
        snfmt(gQgLine, "%s%p%s", label, v, tail);
      }
      break;
    }
    case QgForm::Dec:
      snfmt(gQgLine, "%s%d%s", label, static_cast<int32_t>(readValue(d, l.off, l.read)), tail);
      break;
    case QgForm::Hex08:
      snfmt(gQgLine, "%s%08x%s", label, d.u32(l.off), tail);
      break;
    case QgForm::HexByte:
      snfmt(gQgLine, "%s%X%s", label, uint32_t{d.u8(l.off)}, tail);
      break;
    case QgForm::Short:
      snfmt(gQgLine, "%s%hd%s", label, d.i16(l.off), tail);
      break;
    case QgForm::Chars:
      snfmt(gQgLine, "%s", label);
      // The label must go out before the bytes, which are put straight to the stream and not
      // through the buffer.
      printLine();
      writeQgChars(d.from(l.off), l.width);
      return;
    case QgForm::Name: {
      const int32_t code = d.i32(l.off);
      // A code without a name drops the label and tail as well, because the table's marker is a
      // complete line: connection kind 5 gives Invalid Connection kind(5).
      if (const char* name = findName(*l.names, code)) {
        snfmt(gQgLine, "%s%s%s", label, std::string_view(name), tail);
      } else {
        codeNameText(gQgLine, sizeof gQgLine, *l.names, code);
      }
      break;
    }
    case QgForm::ByteValue:
      snfmt(gQgLine, "%s", label);
      printLine();
      writeQgByteValue(d.u8(l.off));
      return;
  }
  printLine();
}

// Sets the stream itself, so the printQg functions can call it directly. It writes no closing
// blank lines; those come from formatQgControlBlock.
void writeQgBlock(Out& out, const QgBlock& block, const Bytes& data) {
  enterQg(out);
  snfmt(gQgLine, "\n %s", std::string_view(block.title));
  printLine();
  snfmt(gQgLine, "\n %s", std::string_view(" ================================== "));
  printLine();
  // The title is already out at this point, so a null block shows its title followed by the NULL
  // line and no fields.
  if (data.data() == nullptr && data.empty()) {
    snfmt(gQgLine, "%s", std::string_view(block.nullLine));
    printLine();
    return;
  }
  for (const QgLine& l : block.lines) writeQgLine(data, l);
}

}  // namespace

// Returns 0 in each case, also for an unknown action, which is reported in the output only.
int32_t formatQgControlBlock(Out& out, Bytes data, int32_t action) {
  enterQg(out);
  // Actions count from 1 and the array from 0, so action 6 prints kQgBlocks[5], the request. The
  // upper limit follows the array's size, so a block added at the end gets the next action number.
  if (action >= 1 && action <= static_cast<int32_t>(std::size(kQgBlocks))) {
    writeQgBlock(out, kQgBlocks[action - 1], data);
  } else {
    snfmt(gQgLine, "\n Invalid action(%d)", action);
    printLine();
  }
  // Closes the output after a block, a NULL line and the invalid-action line alike.
  snfmt(gQgLine, "%s", std::string_view("\n\n"));
  printLine();
  return 0;
}

// These fixed indexes and the action numbers rely on the same order in kQgBlocks, where the index
// is the action minus 1. Inserting or moving a block there shifts both.
void printQgDbControlBlock(Out& out, Bytes data) { writeQgBlock(out, kQgBlocks[0], data); }
void printQgAgentControlBlock(Out& out, Bytes data) { writeQgBlock(out, kQgBlocks[1], data); }
void printQgAppControlBlock(Out& out, Bytes data) { writeQgBlock(out, kQgBlocks[2], data); }
void printQgServerAttributes(Out& out, Bytes data) { writeQgBlock(out, kQgBlocks[3], data); }
void printQgFmpAgentControlBlock(Out& out, Bytes data) { writeQgBlock(out, kQgBlocks[4], data); }
void printQgRequest(Out& out, Bytes data) { writeQgBlock(out, kQgBlocks[5], data); }
void printQgRemoteOperation(Out& out, Bytes data) { writeQgBlock(out, kQgBlocks[6], data); }
void printQgRuntimeObject(Out& out, Bytes data) { writeQgBlock(out, kQgBlocks[7], data); }
void printQgRemoteConnection(Out& out, Bytes data) { writeQgBlock(out, kQgBlocks[8], data); }
void printQgTransactionControlBlock(Out& out, Bytes data) { writeQgBlock(out, kQgBlocks[9], data); }

// Prints the value without a label. writeQgByteValue uses the shared stream, so that has to be set
// first.
void printQgByteValue(Out& out, uint8_t byte) {
  enterQg(out);
  writeQgByteValue(byte);
}

// Same order as above: the stream is set before writeQgChars puts bytes to it. No newline is
// added.
void printQgChars(Out& out, const Bytes& bytes, uint32_t count) {
  enterQg(out);
  writeQgChars(bytes, count);
}

}  // namespace qx5

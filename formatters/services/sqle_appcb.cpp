/*
 * Prints an application control block as labelled text lines. Constant tables pair an offset and a
 * label with the way to read the value. fmt_SQLE_APPCB drives the full listing: it asks the
 * decoding switch first, then prints the block, the authentication data, the group list when there
 * is one, the gateway data and the monitor counters. The gateway part works on a view of its own,
 * with offsets counted from that view's start, while the other line tables count from the start of
 * the block. Static assertions hold the line tables to the record sizes.
 */
#include "formatters/services/sqle_appcb.h"

#include <string_view>

#include "engn/sqt/bounds.h"
#include "formatters/services/sqle_app_blocks.h"
#include "formatters/services/sqle_lines.h"

namespace qx5 {

namespace {

// ---- The block proper -----------------------------------------------------

// Exact values only; the names are the engine's own texts.
constexpr CodeName kInformationStateNames[] = {
    {0, "(No info)"},
    {0x2, "(Cleanup already in progress)"},
    {0x4, "(Backup/Restore waiting for user input)"},
    {0x100, "(Restart request)"},
    {0x200, "(Create database in progress)"},
    {0x400, "(Backup/Restore in progress)"},
    {0x800, "(Migrate in progress)"},
    {0x1000, "(Backup only in progress)"},
    {0x2000, "(Point-in-time tablespace recovery in progress)"},
    {0x4000, "(Recovery of inconsistent database in progress)"},
    {0x8000, "(Optional recreate index)"},
};
// The names stand for whole values, not for single bits. A state of 0x402 has the bits 0x400 and
// 0x2 set, yet it equals neither entry and prints as "(Could not translate : 402 )".
constexpr NameTable kInformationState{kInformationStateNames, "(Could not translate : %x )"};

// These values are not independent flags: 0x10 and 0x10010 have different names, so 0x10000 must
// not be masked off before the lookup. The entries that carry 0x10000 are placed by their low
// bits, which is why the column is not in numeric order.
constexpr CodeName kActionNames[] = {
    {0, "(No action)"},
    {0x1, "(Crash recovery)"},
    {0x2, "(Migrate)"},
    {0x4, "(Backup)"},
    {0x8, "(Restore)"},
    {0x10, "(Rolling fwd the database)"},
    {0x10010, "(Rolling fwd by tablespace)"},
    {0x10020, "(Unloading a table)"},
    {0x10040, "(Loading a table)"},
    {0x10080, "(Load - delete phase)"},
    {0x100, "(Drop database)"},
    {0x10200, "(Alter tablespace)"},
    {0x10400, "(Reconcile in progress)"},
    {0x10800, "(Start/Shutdown phase of load)"},
    {0x1000, "(Online inspect)"},
    {0x10000000, "(Stops state checking)"},
};
// A value without an entry keeps its number through the %x: an action of 0x3 gives "Unknown value
// : 3 ", with a trailing blank.
constexpr NameTable kAction{kActionNames, "Unknown value : %x "};

// "%c" of the state's low byte, then the state's name.
void printInformationState(Out& out, const Bytes& b, const SqleLine& l) {
  // The full 32 bits are read once, because the character below needs only the low byte while the
  // name needs the whole value.
  const uint32_t v = b.u32(l.off);
  out.write(std::string_view(l.label));
  // The byte goes out raw, printable or not. For state 0x400 the low byte is 0, so a zero byte
  // stands between the label and "(Backup/Restore in progress)"; for state 0x2 it is a byte of
  // value 2. Anything that searches or compares the listing has to allow for this.
  out.put(static_cast<char>(v & 0xFF));
  // Widening the unsigned value to 64 bits keeps it positive: 0x80000000 is looked up as
  // 2147483648 and not as a negative number.
  writeCodeName(out, kInformationState, static_cast<int64_t>(v));
  out.put('\n');
}

// R1: the embedded agents' buffer pool block lies in the record; its
// position is the file offset of those bytes.
void printOwnAddress(Out& out, const Bytes& b, const SqleLine& l) {
  // Nothing of the block's content is read here, only its position; kMonitor gives this entry a
  // width of 1. The value therefore depends on where the record lies in the input, so the same
  // block found elsewhere prints a different address.
  out.printf("%s%p\n", std::string_view(l.label), static_cast<uint32_t>(b.addr(l.off)));
}

using namespace sqle;

// Inline texts end at their first zero byte and never reach the next field
// of the block in offset order (the table is in print order).
constexpr SqleLine kBlock[] = {
    inlineText(0x00, "              Control block ID is : ", 0x1C),
    pointer(0xDB4, "                        bsuTranCB : ", "Null"),
    pointer(0xDB8, "                       bsuAppSaCB : ", "Null"),
    pointer(0xDBC, "                      masterAppCB : ", "Null"),
    pointer(0xDC4, "                        dpsTranCB : ", "Null"),
    orZero(charLine(0xE07, "    Database use marker is set at : "), "(Null)"),
    hex0x8(0x14A0, "                            acbFlag : "),
    handWritten(0x1498, "                Information state : ", 4, printInformationState),
    ptrOrNull(0xD8C, "                Pointer to dbNLSAppCB : "),
    ptrOrNull(0xD90, "                Pointer to unicodeNLSAppCB : "),
    ptrOrNull(0xD94, "                Pointer to dbNLSDbCB : "),
    ptrOrNull(0xD98, "                Pointer to unicodeNLSDbCB : "),
    ptrOrNull(0xD9C, "                Pointer to dbNLSUnicodeCB : "),
    ptrOrNull(0xDA0, "                Pointer to unicodeNLSUnicodeCB : "),
    dec(0xDF4, "            Country code value is : ", Read::U16),
    dec(0xDF6, "                Codepage value is : ", Read::U16),
    dec(0xDF8, " Double-byte application codepage : ", Read::U16),
    dec(0xDFA, "      DOS Codepage of application : ", Read::U16),
    dec(0x186C, "               Type of datastream : ", Read::U16),
    inlineText(0xE1B, "           Alias name of database : ", 0x125C - 0xE1B),
    dec(0xDF0, "       Admin/database authorities : "),
    inlineText(0x186E, "Nodename associated with database : ", 0x1977 - 0x186E),
    inlineText(0xE08, "                     Database name: ", 0xE1B - 0xE08),
    inlineText(0x125C, "           Inbound application ID : ", 0x129D - 0x125C),
    orZero(dec(0xE04, "   Inbound application sequence # : ", Read::U16), "(Null)"),
    dec(0xDDC, "                  Client platform : "),
    dec(0xDE0, " Communication platform on client : "),
    inlineText(0x1332, "                     Execution ID : ", 0x1450 - 0x1332),
    inlineText(0x129D, "        DRDA AS correlation token : ", 0x12DE - 0x129D),
    inlineText(0x1308, "                Product signature : ", 0x1332 - 0x1308),
    orZero(hexLower(0x1977, "                     XA DTP state : ", Read::U8), "(Null)"),
    orZero(hexLower(0x1978, "Rollbacks for global transactions : ", Read::U8), "(Null)"),
    orZero(dec(0xDE4, "             Process ID of client : "), "(Null)"),
    named(0xDEC, "       The action being performed : ", kAction, Read::U32),
};

// ---- SQLEX_AUTHINFO_T (offsets from the start of the block) ----------------

constexpr uint32_t kGroupsObtained = 0xD5;

// The user ID and the password each have a length line and a pointer line but no text line; authid
// is the one text stored inline, in the 93 bytes from 0x75 up to usertype at 0xD2. The last entry
// shows the same byte that fmt_SQLE_APPCB tests before it prints kGroupList, so a reader can see
// why the list follows or is absent.
constexpr SqleLine kAuthInfo[] = {
    heading("\nSQLACB->SQLEX_AUTHINFO_T Structure\n"),
    dec(0x34, "                 userid_len : "),
    pointer(0x1C, "                 userid_ptr : ", "NULL"),
    dec(0x50, "               password_len : "),
    pointer(0x20, "               password_ptr : ", "NULL"),
    inlineText(0x75, "                     authid : ", 0xD2 - 0x75),
    dec(0x74, "                   authtype : ", Read::U8),
    dec(0xD2, "                   usertype : ", Read::U8),
    dec(0xD3, "              authenticated : ", Read::U8),
    dec(0xD4, "              userid_source : ", Read::U8),
    dec(0xD6, "             context_status : ", Read::U8),
    dec(kGroupsObtained, "            groups_obtained : ", Read::U8),
};

// Printed only when groups_obtained is not 0.
constexpr SqleLine kGroupList[] = {
    pointer(0x38, "   grouplist.heap_handle : "),
    dec(0x3C, "       grouplist.num_ids : ", Read::U16),
    pointer(0x40, "           grouplist.buf : "),
    // "%hu": the low 16 bits of the 32-bit field.
    dec(0x44, "        grouplist.length : ", Read::U16),
};

// ---- sqlexGwConnectData (offsets from its start) ----------------------------

// Indexed by value, 0 to 16.
constexpr CodeName kSecMecNames[] = {
    {0, "SQLJ_DDM_SEC_NOT_SPECIFIED: Not Specified (ie. SNA, non DCE)"},
    {1, "SQLJ_DDM_SEC_OSFDCE: Distributed Computing Environment Security"},
    {2, "SQLJ_DDM_SEC_NETSPSEC: NETSPCES"},
    {3, "SQLJ_DDM_SEC_USERIDPWD: userid and password"},
    {4, "SQLJ_DDM_SEC_USERIDONL: userid only"},
    {5, "SQLJ_DDM_SEC_USERIDNWPWD: userid, password, new password"},
    {6, "SQLJ_DDM_SEC_USRSBSPWD: userid, password substitute"},
    {7, "SQLJ_DDM_SEC_USRENCPWD: userid, encrypted password"},
    {8, "SQLJ_DDM_SEC_USRSSBPWD: userid, password strong substitute"},
    {9, "SQLJ_DDM_SEC_EUSRIDPWD: encrypted userid and password"},
    {10, "SQLJ_DDM_SEC_EUSRIDNWPWD: encrypted userid, password and new password"},
    {11, "SQLJ_DDM_SEC_KERSEC: Kerberos"},
    {12, "SQLJ_DDM_SEC_EUSRIDDTA: Encrypted Userid and Security Sensitive Data"},
    {13, "SQLJ_DDM_SEC_EUSRPWDDTA: Encrypted Userid, Password and Security Sensitive Data"},
    {14, "SQLJ_DDM_SEC_EUSRNPWDDTA: Encrypted Userid, Password, New Password and Security Sensitive Data"},
    {15, "SQLJ_DDM_SEC_PLGIN: Plugin Security Mechanism"},
    {16, "SQLJ_DDM_SEC_EUSRIDONL: Encrypted Userid Only"},
};
// The entries run from 0 to 16 without a gap, and the two fields that use them are 16 bits wide.
// From 17 upwards the fallback applies; it has no conversion in it, so the text itself does not
// carry the number.
constexpr NameTable kSecMec{kSecMecNames, "<Invalid Value>"};

// Searched in this order. The texts are the engine's own ("Envrypt", the
// unclosed parenthesis).
constexpr CodeName kAuthTypeNames[] = {
    {0, "SQL_AUTHENTICATION_SERVER: Authenticate on Server"},
    {1, "SQL_AUTHENTICATION_CLIENT: Authenticate on Client"},
    {2, "SQL_AUTHENTICATION_WQT: Authenticate via KELT"},
    {3, "SQL_AUTHENTICATION_DCE: Authenticate via DCE"},
    {4, "SQL_AUTHENTICATION_SVR_ENCRYPT: Auth at Server with encrypt"},
    {5, "SQL_AUTHENTICATION_WQT_ENCRYPT: Auth via KELT with encrypt"},
    {6, "SQL_AUTHENTICATION_DCE_SVR_ENC: Auth via DCE or Server with Encrypt (Valid only at server)"},
    {7, "SQL_AUTHENTICATION_KERBEROS: Auth via Kerberos"},
    {8, "SQL_AUTHENTICATION_KRB_SVR_ENC: Auth via Kerberos or Server with Envrypt (Valid only at the server"},
    {9, "SQL_AUTHENTICATION_GSSPLUGIN: Auth via GSS API plugin"},
    {10, "SQL_AUTHENTICATION_GSS_SVR_ENC: Auth via GSS API plugin or Server with Encrypt (Valid only at server)"},
    {11, "SQL_AUTHENTICATION_DATAENC: Auth at server with encrypted data"},
    {12, "SQL_AUTHENTICATION_DATAENC_CMP: Auth at server with or without encrypted data (Valid only at server)"},
    {255, "SQL_AUTHENTICATION_NOT_SPEC: Authentication Not Specified"},
};
// The fields that use this table are single bytes, so 255 is the highest value they can hold, and
// it has a name. The values 13 to 254 have none and get the fallback.
constexpr NameTable kAuthType{kAuthTypeNames, "<Invalid Value>"};

// Searched in this order, for the values 0 to 2 only.
constexpr CodeName kUseridSourceNames[] = {
    {1, "SQLEX_UNAME_FROM_OS"},
    {0, "SQLEX_UNAME_FROM_USER"},
    {2, "SQLEX_UNAME_FROM_UNKNOWN"},
};
// Used for the gateway data's userid_source at 0x33 of that structure. The field of the same name
// in kAuthInfo, at 0xD4 of the block, is a plain decimal line and does not go through this table.
constexpr NameTable kUseridSource{kUseridSourceNames, "<Invalid Value>"};

// Indexed by value, 0 to 1.
constexpr CodeName kConnectionSourceNames[] = {{0, "SQLEX_GW_LOCAL_CLIENT"}, {1, "SQLEX_GW_REMOTE_CLIENT"}};
// The field is one byte wide, so the values 2 to 255 all take the fallback text.
constexpr NameTable kConnectionSource{kConnectionSourceNames, "<Invalid Value>"};

// The offsets need the gateway view; used on the whole block they would read other fields. Lengths
// are listed here as stored, even when they exceed their array, and printGwText limits them later.
// The connectUseridLen line and the two encrypted password lengths have no entry in kGwTexts, so
// nothing but the number is printed for them.
constexpr SqleLine kGwLengths[] = {
    heading("\nsqlexGwConnectData Structure\n"),
    udec(0x00, "                   originalUseridLen : "),
    udec(0x04, "                    connectUseridLen : "),
    udec(0x08, "                     switchUseridLen : "),
    udec(0x0C, "                           authidLen : "),
    udec(0x10, "                    connectAuthidLen : "),
    udec(0x14, "    originalUserSavedEncryptedPwdLen : "),
    udec(0x18, "      switchUserSavedEncryptedPwdLen : "),
    udec(0x1C, "              originalUserSavedIVLen : "),
    udec(0x20, "                switchUserSavedIVLen : "),
    udec(0x24, "                 userRegistryNameLen : "),
    udec(0x28, "                 gwSavedNamespaceLen : "),
    hexName(0x2C, "                   connectDrdaSecMec : ", kSecMec, Read::U16),
    hexName(0x2E, "                switchUserDrdaSecMec : ", kSecMec, Read::U16),
    udecName(0x30, "                     connectAuthType : ", kAuthType, Read::U8),
    udecName(0x31, "                  switchUserAuthType : ", kAuthType, Read::U8),
    trueFalse(0x32, "                 switchUserPerformed : ", Read::U8),
    udecName(0x33, "                       userid_source : ", kUseridSource, Read::U8),
    udecName(0x34, "                  gwConnectionSource : ", kConnectionSource, Read::U8),
};

// A text of the gateway data: a fixed array whose used length is a field
// of its own. An initialization vector shows only how many bytes it holds.
struct GwText {
  // Counted from the start of the gateway data, like lengthOff, and not from the start of the
  // block.
  uint32_t off;
  // Size of the array in bytes, and the upper limit for what printGwText takes from it, whatever
  // the length field says.
  uint32_t capacity;
  // Place of the 32-bit unsigned length field, which lies apart from the array among the lengths
  // at the front of the structure.
  uint32_t lengthOff;
  const char* name;        // for the over-capacity line
  const char* label;       // "\n", right-aligned name, " : "
  const char* errorLabel;  // the same with "ERROR " before the name
  // When set, printGwText still checks and limits the length but prints the count in place of the
  // bytes.
  bool hidden;             // an initialization vector: never printed
};

// The arrays lie end to end in this order: 0x35 + 32 = 0x55, 0x55 + 1025 = 0x456, and so on until
// 0x9B4 + 31 = 0x9D3, the size of the structure. A capacity set too large would therefore print
// bytes of the next array as part of this one. The length fields come in a different order, so
// each entry names its own.
constexpr GwText kGwTexts[] = {
    {0x35, 32, 0x28, "gwSavedNamespace", "\n                    gwSavedNamespace : ",
     "\n              ERROR gwSavedNamespace : ", false},
    {0x55, 1025, 0x00, "originalUserid", "\n                      originalUserid : ",
     "\n                ERROR originalUserid : ", false},
    {0x456, 1025, 0x08, "switchUserid", "\n                        switchUserid : ",
     "\n                  ERROR switchUserid : ", false},
    {0x857, 31, 0x10, "connectAuthid", "\n                       connectAuthid : ",
     "\n                 ERROR connectAuthid : ", false},
    {0x876, 31, 0x0C, "authid", "\n                              authid : ", "\n                        ERROR authid : ",
     false},
    {0x895, 256, 0x24, "userRegistryName", "\n                    userRegistryName : ",
     "\n              ERROR userRegistryName : ", false},
    {0x995, 31, 0x1C, "originalUserSavedIV", "\n                 originalUserSavedIV : ",
     "\n           ERROR originalUserSavedIV : ", true},
    {0x9B4, 31, 0x20, "switchUserSavedIV", "\n                   switchUserSavedIV : ",
     "\n             ERROR switchUserSavedIV : ", true},
};

// Does for kGwTexts what sqleLinesFit does for the line tables, since the entries here are of
// another type. An array may end exactly at the end of the structure, as the last one does at
// 0x9D3, so the comparison is "greater than". The 4 is the width of the length field, which
// printGwText reads as 32 bits.
constexpr bool gwTextsFit() {
  for (const GwText& t : kGwTexts)
    if (t.off + t.capacity > kSqlexGwConnectData.size || t.lengthOff + 4 > kSqlexGwConnectData.size) return false;
  return true;
}
// Evaluated at compile time: an entry that runs past the structure stops the build instead of
// showing up in a listing.
static_assert(gwTextsFit());

// Prints one text in a fixed order: read the length, limit it to the array, write the label that
// fits the outcome, then write the bytes or their count. The line is left open, because the next
// label begins with a line break and printGwConnectData closes the last one.
void printGwText(Out& out, const Bytes& gw, const GwText& t) {
  uint32_t n = gw.u32(t.lengthOff);
  // A length equal to the capacity is accepted, since the text is counted and needs no closing
  // zero byte.
  if (n > t.capacity) {
    // With a stored length of 40 for authid, whose capacity is 31, this gives " ERROR authidLen
    // greater than sizeof(authid)=31", followed by the ERROR label and 31 bytes.
    out.printf("\n ERROR %sLen greater than sizeof(%s)=%d", std::string_view(t.name), std::string_view(t.name),
               static_cast<int32_t>(t.capacity));
    out.write(std::string_view(t.errorLabel));
    // From here on n cannot exceed the array. Without the limit the output would run on into the
    // array that follows.
    n = t.capacity;
  } else {
    out.write(std::string_view(t.label));
  }
  // This test has to come before the bytes are written. The count it prints is the limited one, so
  // a stored length of 50 for a 31-byte vector shows 31 here, after the over-capacity line.
  if (t.hidden) {
    out.printf("(%u bytes, not shown)", n);
    return;
  }
  // The used bytes one by one, zero bytes included.
  out.write(gw.chars(t.off, n));
  // The limit above concerns the array, not the record: a record cut short can still end inside
  // the used bytes. The text is then marked by name, so that a short value is not taken for the
  // whole one.
  if (!gw.has(t.off, n)) writeOutsideRecord(out, nullptr, t.name);
}

// ---- SQLMON_ACB ----------------------------------------------------------------

constexpr SqleLine kMonitor[] = {
    heading("SQLE_ACB -> SQLMON_ACB Structure\n"),
    dec(0x1580, "                      application status : "),
    dec(0x158C, "         lock escalations since appl con : "),
    dec(0x1590, "       x-lock escalations since appl con : "),
    dec(0x1594, "       deadlocks detected since appl con : "),
    dec(0x14C0, "           lock waits since appl connect : "),
    dec(0x14C8, "               time appl waited on locks : "),
    dec(0x1598, "           internal microsecond tracking : "),
    dec(0x159C, "                 lock timeouts since con : "),
    dec(0x15A8, "            set lock timeout value (sec) : "),
    dec(0x14D0, "          total sorts since appl connect : "),
    dec(0x14D8, "             elapsed time spent in sorts : "),
    dec(0x14E0, "                number of sort overflows : "),
    dec(0x15AC, "                        total hash joins : "),
    dec(0x15B0, "                        total hash loops : "),
    dec(0x15B4, "                   hash join overflows   : "),
    dec(0x15B8, "               hash join small overflows : "),
    dec(0x14E8, "     # of Commit SQL stmts since connect : "),
    dec(0x14F0, "   # of Rollback SQL stmts since connect : "),
    dec(0x14F8, "    # of Dynamic SQL stmts since connect : "),
    dec(0x1500, "     # of Static SQL stmts since connect : "),
    dec(0x1508, "     # of Failed SQL stmts since connect : "),
    dec(0x1510, "     # of SQL select stmts since connect : "),
    dec(0x1518, "        # of data definition lang. stmts : "),
    dec(0x1520, "         # of update/insert/delete stmts : "),
    dec(0x1530, "         # of Auto Rebinds since connect : "),
    dec(0x1538, "        # of Casc. Deletes since connect : "),
    dec(0x1540, "     # of Set Null Deletes since connect : "),
    dec(0x1548, "          internal inserts since connect : "),
    dec(0x1550, "         # of int. Commits since connect : "),
    dec(0x1558, "       # of int. Rollbacks since connect : "),
    dec(0x1624, "      # of Deadlock Rollbacks since conn : "),
    dec(0x1628, "       # of Binds/Precomps since connect : "),
    dec(0x1560, "         # of Rows Deleted since connect : "),
    dec(0x1568, "        # of Rows inserted since connect : "),
    dec(0x1570, "         # of Rows Updated since connect : "),
    dec(0x1578, "        # of Rows Selected since connect : "),
    pointer(0x17D8, "                 Ptr to current statement: "),
    dec(0x17DC, "              Current statement operation: "),
    dec(0x17E0, "           Current statement subsection #: "),
    dec(0x162C, "             Current open remote cursors : "),
    dec(0x1630, "       Current open remote cursors w/blk : "),
    dec(0x1634, "        Rej block remote cursor requests : "),
    dec(0x1638, "        Acc block remote cursor requests : "),
    dec(0x14B0, "       Number of rows read since connect : "),
    dec(0x14B8, "    Number of rows written since connect : "),
    dec(0x1608, "                   Package cache lookups : "),
    dec(0x160C, "                   Package cache inserts : "),
    dec(0x1610, "             Application section lookups : "),
    dec(0x1614, "             Application section inserts : "),
    dec(0x1618, "                   Catalog cache lookups : "),
    dec(0x161C, "                   Catalog cache inserts : "),
    dec(0x1620, "                 Catalog cache overflows : "),
    handWritten(0x15C0, "                 Ptr to this agents bpcb : ", 1, printOwnAddress),
    timeValue(0x1584, "last appl status change time"),
    timeValue(0x15A0, "Time When Lock Wait Entered"),
    timeValue(0x1748, "Statement user CPU time"),
    timeValue(0x1750, "Statement system CPU time"),
    timeValue(0x1758, "User CPU time for UDF's in stm"),
    timeValue(0x1760, "System CPU time for UDF's in stmt"),
    dec(0x16B8, "        no. of sorts executed for a stmt : "),
    timeValue(0x1644, "Application user CPU start time"),
    timeValue(0x164C, "Application system CPU start time"),
    timeValue(0x1684, "User CPU time for DARI & UDFs"),
    timeValue(0x168C, "System CPU time for DARI & UDFs"),
};

// Guards the offsets at compile time. The tightest entry is the one-byte field at 0x1978, which
// ends exactly at the block size of 0x1979.
static_assert(sqleLinesFit(kBlock, kSQLE_APPCB.size));
static_assert(sqleLinesFit(kAuthInfo, kSQLE_APPCB.size));
static_assert(sqleLinesFit(kGroupList, kSQLE_APPCB.size));
// Checked against the gateway structure and not the block, because the offsets of kGwLengths begin
// at that structure.
static_assert(sqleLinesFit(kGwLengths, kSqlexGwConnectData.size));
static_assert(sqleLinesFit(kMonitor, kSQLE_APPCB.size));
// Ties the two sizes together: 0x128 + 0x9D3 = 0xAFB, well inside the block's 0x1979. With this,
// the checks against the gateway structure also hold for the block.
static_assert(kGwConnectDataOffset + kSqlexGwConnectData.size <= kSQLE_APPCB.size);

// ---- The monitor block in the field-per-line style ----------------------------

constexpr Field kSqlmonAcbFields[] = {
    qx5::i32(0x00D8, "agent_status"),
};
// Joins the layout from the header, 936 bytes, with a field list of one entry. Its offset 0xD8
// counts from the start of the monitor block as a record of its own and cannot be compared with
// the offsets in kMonitor.
constexpr StructDesc kSqlmonAcbDesc{kSqlmonAcb, kSqlmonAcbFields};

}  // namespace

// Prints all lengths first and the texts after them. The view has to begin at the gateway
// structure itself, as fmt_SQLE_APPCB arranges with sub().
void printGwConnectData(Out& out, const Bytes& data) {
  // Without this return an empty view would still go through both tables and print labels for data
  // that is not there.
  if (data.size() == 0) return;
  printSqleLinesInside(out, data, kGwLengths, kSqlexGwConnectData.name);
  for (const GwText& t : kGwTexts) printGwText(out, data, t);
  // The texts start with a line break and end without one, so the first of these two ends the last
  // text and the second leaves a blank line before whatever follows.
  out.write("\n\n");
}

// Prints the parts in a fixed order that differs from the order of the offsets: the block table
// already reaches 0x1978 before the authentication data at 0x1C is printed. The result is 0 on
// every path.
int32_t fmt_SQLE_APPCB(Out& out, Bytes data) {
  // When the switch says no, the listing ends here with the same result as a full one, so a caller
  // cannot tell the two apart by the return value.
  if (!checkDecodingSwitch(out)) return 0;
  printSqleLinesInside(out, data, kBlock, kSQLE_APPCB.name);
  printSqleLinesInside(out, data, kAuthInfo, kSQLE_APPCB.name);
  // The group list fields are shown only if this byte is set; any nonzero value counts, not just
  // 1.
  if (data.u8(kGroupsObtained) != 0) printSqleLinesInside(out, data, kGroupList, kSQLE_APPCB.name);
  // The sub-view moves the origin to 0x128, so offset 0 in the gateway tables is 0x128 in the
  // block, and gwSavedNamespace at 0x35 is 0x15D.
  printGwConnectData(out, data.sub(kGwConnectDataOffset, kSqlexGwConnectData.size));
  printSqleLinesInside(out, data, kMonitor, kSQLE_APPCB.name);
  return 0;
}

// The record is left unread, and the answer of the switch is dropped because nothing further
// depends on it. The call is made for what it may write to the output.
int32_t fmt_SQLE_ACB(Out& out, Bytes /*data*/) {
  checkDecodingSwitch(out);
  return 0;
}

// The formatter is built from the descriptor alone, so a new field needs only an entry in
// kSqlmonAcbFields, within the 936 bytes of the layout.
QX5_STRUCT_FORMATTER(fmt_sqlmon_acb, kSqlmonAcbDesc)

int32_t fmt_SQLE_ACB_heading(Out& out, FormatContext& ctx) {
  out.printf("\n%s\n", std::string_view("struct SQLE_ACB: (not much!)"));
  // Holds the raised level for its own lifetime and gives it back on return. Nothing is printed in
  // between, so no line is affected by it.
  LevelUp up(ctx);
  return 0;
}

}  // namespace qx5

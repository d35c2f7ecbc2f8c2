/*
 * Turns the raw bytes of one DDM object into indented text. decodeDdmValue picks a rule by code
 * point: a code looked up in a value table, a flag word spelled out bit by bit, or a structured
 * value cut at fixed offsets into named fields. The decoders append to the Out they are given and
 * hold no state between calls. Before naming anything, most of them check the size and fall back
 * to a hex dump when it does not fit. The FD:OCA formatter instead walks its triplets with a
 * moving position and dumps what is left as a footer.
 */
#include "formatters/drda/ddm_values.h"

#include <string>

#include "engn/sqt/cursor.h"
#include "engn/sqt/fields.h"
#include "formatters/drda/ddm_codepoints.h"
#include "formatters/drda/ddm_decoder.h"

namespace qx5 {

namespace {

// The value tables. The texts are the engine's own, spelling included.
// XAFLAGS
constexpr CodeName kXAFLAGSRows[] = {
    {0x0, "No Flags"},
    {0x80000, "Recover"},
    {0x200000, "Join Transaction"},
    {0x800000, "Loosely Coupled"},
    {0x1000000, "Keep cursors open"},
    {0x2000000, "Suspend Transaction"},
    {0x4000000, "Success"},
    {0x8000000, "Resume Transaction"},
    {0x10000000, "Local Transaction"},
    {0x20000000, "Fail Transaction"},
    {0x40000000, "OnePhase"},
};
// XARETVAL
constexpr CodeName kXARETVALRows[] = {
    {99, "Loosely Coupled Not Supported"},
    {100, "Rollback"},
    {101, "Rollback Communication Failure"},
    {102, "Rollback Deadlock"},
    {103, "Rollback integrity violation"},
    {104, "Rollback Other"},
    {105, "Rollback Protocol"},
    {106, "Rollback Timeout"},
    {107, "Rollback Transaction branch"},
    {108, "Unable to Dissociate resources from connection"},
    {13, "TwoPhase commit required"},
    {12, "Promoted - unused"},
    {11, "Deferred - unused"},
    {10, "Communication Failure"},
    {9, "No Migration"},
    {8, "Heuristically completed"},
    {7, "Heuristically Commited"},
    {6, "Heuristically Rolledback"},
    {5, "Branch heuristically commit and rollback"},
    {4, "Retry Commit"},
    {3, "Read Only"},
    {0, "OK"},
    {-2, "Async Request not possible"},
    {-3, "RM Error"},
    {-4, "XID does not exist"},
    {-5, "Invalid arguments"},
    {-6, "Protocol Violation"},
    {-7, "RM Failed"},
    {-8, "Duplicate XID"},
    {-9, "Local tansaction active"},
    {-10, "Open resources"},
};
// UOWSTATE
constexpr CodeName kUOWSTATERows[] = {
    {1, "Unit of work state reset"},
    {2, "Unit of work state commited"},
    {3, "Unit of work state unknown"},
    {4, "Unit of work state indoubt"},
    {5, "Cold Start"},
};
// TYPSQLDA
constexpr CodeName kTYPSQLDARows[] = {
    {0, "return output standard SQLDA"},
    {1, "return input standard SQLDA"},
    {2, "return output light SQLDA"},
    {3, "return input light SQLDA"},
    {4, "return output extended SQLDA"},
    {5, "return input extended SQLDA"},
};
// SYNCTYPE
constexpr CodeName kSYNCTYPERows[] = {
    {1, "Prepare to commit"},
    {2, "Migrate to resync server"},
    {3, "Unit of work committed"},
    {4, "Unit of work rolled back"},
    {5, "Request to commit unit of work"},
    {6, "Forget unit of work"},
    {8, "Request log information"},
    {9, "New unit of work"},
    {10, "Migrated unit of work"},
    {11, "End association with unit of work"},
    {12, "Return list of indoubts"},
};
// RSYNCTYP
constexpr CodeName kRSYNCTYPRows[] = {
    {1, "Resync Exchange Request"},
    {2, "Resync Requests received"},
    {3, "Resync Exchange End"},
};
// RSLSETFLG
constexpr CodeName kRSLSETFLGRows[] = {
    {0x80, "Return Names"},
    {0x40, "Return Labels"},
    {0x20, "Return Comments"},
    {0x10, "Return Descriptor Only"},
    {0x4, "Return Extended Describe"},
    {0x8, "Return Light Describe"},
};
// PRCCNVCD
constexpr CodeName kPRCCNVCDRows[] = {
    {1, "RPYDSS received by target communication manager"},
    {2, "Multiple DSSs sent without chaining or multiple DSS chains sent"},
    {3, "OBJDSS sent when not allowed."},
    {4, "Request correlation identifier of an RQSDSS is less than or equal to the previous RQSDSS's request correlation identifier in the chain."},
    {5, "Request correlation identifier of an OBJDSS does not equal the request correlation identifier of the preceding RQSDSS."},
    {6, "EXCSAT was not the first DDM command received on the conversation"},
    {16, "ACCSEC or SECCHK command sent in wrong state"},
    {17, "SYNCCTL or SYNCRSY command is used incorrectly."},
    {20, "Incomplete scroll set pending but QRYROWSET value on CNTQRY did not match the number of rows pending or was not specified."},
    {21, "Incomplete scroll set pending but QRYSCRNORN/QRYROWNBR on CNTQRY did not default or resolve to a FETCH NEXT request."},
    {22, "QRYROWSET value was specified on a CNTQRY even though it was not specified on OPNQRY or first CNTQRY"},
    {23, "QRYROWSET value was not specified on a CNTQRY even though it was specified on OPNQRY or first CNTQRY."},
    {24, "One or more scrolling parms recieved on a CNTQRY for a non-scrollable cursor"},
    {25, "RTNEXTDTA value of RTNEXTALL was not received on a CNTQRY even though QRYROWSET was specified."},
    {26, "QRYROWSET value was received on a CNTQRY even though the QRYATTSNS value was QRYSNSDYN"},
    {27, "QRYRTNDTA value of FALSE on a CNTQRY even though the CNTQRY is to complete a pending rowsest and must return data."},
    {28, "Atomic chain, as initiated by a BGNATMCHN, contains invalid cmd"},
    {29, "The ENDATMCHN cmd is sent without a prior matching BGNATMCHN cmd"},
    {34, "An override manager level in an MGRLVLOVR is greater than the corresponding manager level negotiated between the requester and server by EXCSAT/EXCSATRD"},
    {35, "One of the following security plugin errors: 1 - A PLGINNM was specified on an ACCSEC or SECCHK but the SECMEC did not include PLGIN 2 - A PLGINLST was specified on an ACCSECRD, but the SECMEC did not include PLGIN 3 - A PLGINID was specified on an ACCSEC or SECCHK but no PLGINNM was specified"},
    {36, "The DSS type is not Encrypted OBJDSS for security-sensitive data, even though the secmec negotiatied between the requester and the server by ACCSEC/ACCSECRD requires encryption of security-sensitive data."},
};
// SECCHKCD
constexpr CodeName kSECCHKCDRows[] = {
    {0, "Security Information is correct and acceptable"},
    {1, "Secmec value not supported"},
    {2, "DCE informational status issued"},
    {3, "DCE retryable error"},
    {4, "DCE non-retryable error"},
    {5, "GSSAPI informational status issued"},
    {6, "GSSAPI retryable error"},
    {7, "GSSAPI non-retryable error"},
    {8, "Local Security Service informational status issued"},
    {9, "Local security Service retryable error"},
    {10, "Local security Service non-retryable error"},
    {11, "SECTKN missing when it is required or its invalid"},
    {14, "Password Expired"},
    {15, "Password Invalid"},
    {16, "password Missing"},
    {18, "Userid missing"},
    {19, "Userid invalid"},
    {20, "Userid revoked"},
    {21, "new password invalid"},
    {22, "Authentication failed because of connectivity restrictions enforced by the security plugin"},
    {23, "Invalid GSSAPI server credential"},
    {24, "GSSAPI server credential expired on the database server"},
    {25, "Continue - require more security context information for authentication"},
    {26, "Switch user request is sent in a non-trusted connection."},
};
// SVRCOD
constexpr CodeName kSVRCODRows[] = {
    {0, "Information Only Severity Code"},
    {4, "Warning Severity Code"},
    {8, "Error Severity Code"},
    {16, "Severe Error Severity Code"},
    {32, "Access Damage Severity Code"},
    {64, "Permanent Damage Severity Code"},
    {128, "Session Damage Severity Code"},
};
// ENCKEYLEN
constexpr CodeName kENCKEYLENRows[] = {
    {0, "Undefined Encrytion Key Length"},
    {1, "56-bit Encryption Key"},
};
// ENCALG
constexpr CodeName kENCALGRows[] = {
    {0, "Undefined Encrytion Algorithm"},
    {1, "Data Encryption Standard"},
};
// SECMEC
constexpr CodeName kSECMECRows[] = {
    {0, "Not Specified (ie. SNA, non DCE)"},
    {1, "Distributed Computing Environment Security"},
    {2, "NETSPCES"},
    {3, "userid and password"},
    {4, "userid only"},
    {5, "userid, password, new password"},
    {6, "userid, password substitute"},
    {7, "userid, encrypted password"},
    {8, "userid, password strong substitute"},
    {9, "encrypted userid and password"},
    {10, "encrypted userid, password and new password"},
    {11, "Kerberos"},
    {12, "Encrypted Userid and Security Sensitive Data"},
    {13, "Encrypted Userid, Password and Security Sensitive Data"},
    {14, "Encrypted Userid, Password, New Password and Security Sensitive Data"},
    {15, "Plugin Security Mechanism"},
    {16, "Encrypted Userid Only"},
};
// SYNERRCD
constexpr CodeName kSYNERRCDRows[] = {
    {1, "DSS header length less than 6"},
    {2, "DSS header length does not match the number of bytes of data"},
    {3, "DSS header identifier not 0xD0"},
    {4, "DSS header not recognized."},
    {5, "DSS continuation specified but not found"},
    {6, "DSS chaining specified but no DSS found in remaining buffer"},
    {7, "Object length less than four"},
    {8, "Object length does not match the number of data bytes found."},
    {9, "Object length greater than maximum allowed."},
    {10, "Object length less than  minimum required."},
    {11, "Object length not allowed."},
    {12, "Incorrect large object extended length field"},
    {14, "Required object not found"},
    {15, "Too many command data objects sent"},
    {20, "Required value not found"},
    {21, "Reserved value not allowed"},
    {22, "DSS continuation less than or equal to 2. For example, the length bytes have a value of 1."},
    {24, "DSS chaining bit not on but the  next request has the same request correlator."},
    {25, "Previous DSS indicated current DSS has the same request correlator but they are not same."},
    {26, "DSS chaining bit not on but error continuation requested."},
    {27, "Mutually exclusive parameter values specified"},
    {29, "Codepoint not valid command."},
    {30, "ATMIND inst. var is not set to its default value x'00' on an EXCSQLSTT cmd within an atomic chain of executes"},
};
// DSCERRCD
constexpr CodeName kDSCERRCDRows[] = {
    {1, "FD:OCA triplet type is invalid"},
    {2, "FD:OCA triplet sequence error"},
    {3, "No array description"},
    {4, "No row description"},
    {5, "Late environment descriptor not supported"},
    {6, "Malformed triplet; required parameter missing"},
    {7, "Parameter value not acceptable"},
    {17, "MDD not an SQL descriptor"},
    {18, "MDD class not a valid SQL class"},
    {19, "MDD type not a valid SQL type"},
    {33, "Representation not compatible with SQL type (in prior MDD)"},
    {34, "CCSID not supported"},
    {50, "GDA references a LID which is not an SDA or GDA"},
    {51, "GDA length override exceeds limit"},
    {52, "GDA precision exceeds limits"},
    {53, "GDA scale > precision/scale -ve"},
    {54, "GDA length override missing or incompatible with data type"},
    {65, "RLO references a LID which is not and RLO or GDA"},
    {66, "RLO fails to reference q required GDA or RLO"},
};
// DEPERRCD
constexpr CodeName kDEPERRCDRows[] = {
    {1, "Communication Manager allocated with parameters other than those required by the SQLAM level"},
    {2, "Supervisor manager has not received on the EXCSAT command the information that the SQLAM manager needs"},
    {3, "Security Manager has not received a verified end user name"},
    {4, "Resync Manager requested does not support resync but the conversation was established using a network address that supports only resync requests"},
};
// RLSCONV
constexpr CodeName kRLSCONVRows[] = {
    {0xF0, "RLSCONV NO"},
    {0xF1, "RLSCONV TERMINATE"},
    {0xF2, "RLSCONV REUSE"},
};
// UOWDSP
constexpr CodeName kUOWDSPRows[] = {
    {1, "Unit of Work was committed (01)"},
    {2, "Unit of Work was rolled back (02)"},
};
// PKGATHRUL
constexpr CodeName kPKGATHRULRows[] = {
    {0, "REQUESTER - Package Requester Authorization Identifier (00)"},
    {1, "OWNER - Package Owner Authorization Identifier (01)"},
    {2, "INVOKER_REVERT_TO_REQUESTER - Invoking View/Statement Authorization Identifier (02)"},
    {3, "INVOKER_REVERT_TO_OWNER - Invoking View/Statement Authorization Identifier (03)"},
    {4, "DEFINER_REVERT_TO_REQUESTER - Authorization Identifier of Function or Stored Procedure Creator (04)"},
    {5, "DEFINER_REVERT_TO_OWNER - Authorization Identifier of Function or Stored Procedure Creator (05)"},
};
// CMMTYP
constexpr CodeName kCMMTYPRows[] = {
    {1, "Commit was requested (01)"},
    {2, "Rollback was requested (02)"},
};
// OUTOVROPT
constexpr CodeName kOUTOVROPTRows[] = {
    {1, "Output Override Allowed on First CNTQRY (01)"},
    {2, "Output Override Allowed on Any CNTQRY (02)"},
    {3, "Output Override Not Allowed (03)"},
};
// RTNEXTDTA
constexpr CodeName kRTNEXTDTARows[] = {
    {1, "Return EXTDTAs by Row (01) "},
    {2, "Return All EXTDTAs for QRYDTAs Sent (02)"},
};
// QRYATTUPD
constexpr CodeName kQRYATTUPDRows[] = {
    {0, "This query attribute is unknown or undefined for this cursor"},
    {1, "The cursor is read-only"},
    {2, "The cursor allows read and delete operations"},
    {4, "The cursor allows read, delete, and update operations"},
};
// QRYSCRORN
constexpr CodeName kQRYSCRORNRows[] = {
    {1, "The fetch orientation is relative, where QRYROWNBR is the value indicating the position of the desired row relative to the current cursor position"},
    {2, "The fetch orientation is absolute, where QRYROWNBR is the value indicating the absolute position of the desired row"},
    {3, "The fetch orientation is after, where current cursor position is to be set after the last row in the result table for the cursor"},
    {4, "The fetch orientation is before, where current cursor position is to be set before the first row in the result table for the cursor"},
};
// QRYATTSNS
constexpr CodeName kQRYATTSNSRows[] = {
    {0, "This query attribute is unknown or undefined for this cursor"},
    {1, "The cursor is insensitive to changes made to rows underlying the result table after it has been materialized"},
    {2, "The cursor is sensitive to changes made to rows underlying the result table after it has been materialized and the result table has static size and ordering"},
    {3, "The cursor is sensitive to changes made to rows underlying the result table after it has been materialized and the result table has dynamic size and ordering"},
};

// N is deduced from the array, so adding a row to a value table needs no count to be changed
// elsewhere. The rows are not in ascending order in every table (XARETVAL starts at 99 and ends at
// -10), so a lookup through the result must not count on sorting.
template <size_t N>
constexpr NameTable table(const CodeName (&rows)[N]) {
  return NameTable{rows, "Unknown (%d)"};
}

const char* description(uint16_t cp) { return findCodePointEntry(cp).description; }

// Writes s unbroken, whatever its length. Text that should be folded goes to writeDdmWrapped
// instead, which is the choice Shape expresses.
void line(Out& text, uint32_t indent, std::string_view s) {
  writeDdmIndent(text, indent);
  text.write(s);
  text.put('\n');
}

// A one-byte code: "%s (%#2.02X)", or the unknown form, which shows a
// printable byte as its character and any other byte in hexadecimal.
std::string byteCode(const NameTable& t, uint8_t b) {
  // The number follows the name, so the raw code stays visible beside its meaning. The row texts
  // used with this form therefore need not repeat it.
  if (const char* name = findName(t, b)) return strfmt("%s (%#2.02X)", name, b);
  // The range is printable ASCII, so an unlisted code can appear as a character: PRCCNVCD has no
  // row for 33 (0x21), which comes out as "Unknown (!)", while 7 falls below 0x20 and is shown in
  // hexadecimal.
  if (b >= 0x20 && b <= 0x7E) return strfmt("Unknown (%c)", static_cast<char>(b));
  return strfmt("Unknown (%#2.02X)", b);
}
// A switch over the first byte: the row's text as it stands; a byte
// outside the list gets the switch's own text for others, when it has one.
std::string switchText(const NameTable& t, uint8_t b, const char* other) {
  // Unlike byteCode, no number is added to the name. Several tables shown this way carry the code
  // in their own text, such as "Unit of Work was committed (01)", and would otherwise show it
  // twice.
  if (const char* name = findName(t, b)) return name;
  if (other) return other;
  if (b >= 0x20 && b <= 0x7E) return strfmt("Unknown (%c)", static_cast<char>(b));
  return strfmt("Unknown (%#2.02X)", b);
}
// Used for codes wider than a byte. v is signed so that negative rows such as those of XARETVAL
// can match; the 2-byte codes from pairs arrive as 0 to 65535 and are never negative here.
std::string decimalCode(const NameTable& t, int32_t v) {
  if (const char* name = findName(t, v)) return strfmt("%s (%d)", name, v);
  return strfmt("Unknown (%d)", v);
}

// Chosen per code point in decodeDdmValue, not from the text length: the long QRYSCRORN sentences
// are written as one Line, while the PRCCNVCD ones are Wrapped.
enum class Shape : uint8_t { Line, Wrapped };

// Codes in the first byte of the value; an empty value is shown as bytes.
void firstByte(Out& text, uint32_t indent, const Bytes& v, const NameTable& t, Shape shape, bool asSwitch = false,
               const char* other = nullptr) {
  // Byte 0 is read below, so an empty value has to leave here. It goes through the same dump as
  // other values that cannot be decoded.
  if (v.empty()) {
    appendDdmHexDump(text, indent, v);
    return;
  }
  // Only byte 0 is looked at; further bytes do not change the result. The argument other matters
  // only when asSwitch is set, because byteCode has its own unknown forms.
  const std::string s = asSwitch ? switchText(t, v.u8(0), other) : byteCode(t, v.u8(0));
  if (shape == Shape::Wrapped)
    writeDdmWrapped(text, indent, s);
  else
    line(text, indent, s);
}

// One line per 2-byte value; a lone byte at the end is shown as bytes.
void pairs(Out& text, uint32_t indent, const Bytes& v, const NameTable& t) {
  // Each u16be call moves the cursor on by two, which is what ends the loop. With the SECMEC
  // table, 00 03 00 09 05 gives "userid and password (3)", then "encrypted userid and password
  // (9)", and the single 05 is dumped. An empty value writes nothing.
  Cursor c(v);
  while (c.remaining() >= 2) line(text, indent, decimalCode(t, c.u16be()));
  if (!c.atEnd()) appendDdmHexDump(text, indent, c.peek());
}

// Matches on the full big-endian 16-bit value, not on one byte: 00 08 is "Error Severity Code",
// whereas 08 00 is 0x0800 and unknown. That is why it does not go through firstByte, and why a
// single byte is dumped.
void svrcod(Out& text, uint32_t indent, const Bytes& v) {
  if (v.size() < 2) {
    appendDdmHexDump(text, indent, v);
    return;
  }
  const uint16_t code = v.u16be(0);
  const NameTable t = table(kSVRCODRows);
  if (const char* name = findName(t, code))
    line(text, indent, strfmt("%s (%#4.04X)", name, code));
  else
    line(text, indent, strfmt("Unknown (%#4.04X)", code));
}

void xaretval(Out& text, uint32_t indent, const Bytes& v) {
  if (v.size() < 4) {
    appendDdmHexDump(text, indent, v);
    return;
  }
  // The cast to signed lets the negative rows match: FF FF FF FC becomes -4, "XID does not exist".
  // Left unsigned it would be 4294967292. Bytes after the fourth are not read.
  line(text, indent, decimalCode(table(kXARETVALRows), static_cast<int32_t>(v.u32be(0))));
}

// A field of a structured value: "* <description>" and its value below.
void fieldName(Out& text, uint32_t indent, uint16_t cp) { line(text, indent, strfmt("* %s", description(cp))); }
// For parts that are headed by a fixed label instead of a code point description. A string literal
// picks this overload and a uint16_t the other, so both kinds of heading get the same "* " form.
void fieldName(Out& text, uint32_t indent, std::string_view name) { line(text, indent, strfmt("* %s", name)); }

// These code points serve only to fetch heading texts. Inside a package name the parts carry no
// code points of their own and are recognised purely by their offset.
constexpr uint16_t kRDBNAM = 0x2110;
constexpr uint16_t kRDBCOLID = 0x2108;
constexpr uint16_t kPKGID = 0x2109;
constexpr uint16_t kPKGCNSTKN = 0x210D;
constexpr uint16_t kPKGSN = 0x210C;
constexpr uint16_t kPKGNAMCSN = 0x2113;

// RDBNAM, RDBCOLID and PKGID: three names of 18 bytes.
void packageNames(Out& text, uint32_t indent, const Bytes& v) {
  // The order here is the order of the names in the value, since the index also gives the offset:
  // RDBNAM at 0, RDBCOLID at 18, PKGID at 36. Callers must have checked for at least 54 bytes;
  // what follows offset 54 is theirs to show.
  const uint16_t cps[] = {kRDBNAM, kRDBCOLID, kPKGID};
  for (uint32_t i = 0; i < 3; ++i) {
    fieldName(text, indent, cps[i]);
    decodeDdmString(text, indent + 2, v.sub(18 * i, 18));
  }
}

// The "(00)" is fixed text, not the byte itself, so the result is exact only for 0x00 and 0xFF.
// Callers pass one of these two, either as a constant or after testing the byte.
std::string nullText(uint8_t indicator) { return indicator == 0xFF ? "Null (ff)" : "Not Null (00)"; }

}  // namespace

void decodeUOWID(Out& text, uint32_t n, const Bytes& v) {
  // The size must match exactly because the fields are cut by offset: 17 bytes of NETNAME, 6 of
  // INSTANCE and 2 of SEQUENCE make 25. With another size the offsets would no longer point at
  // these fields.
  if (v.size() != 25) {
    appendDdmHexDump(text, n, v);
    return;
  }
  fieldName(text, n, "NETNAME:");
  decodeDdmString(text, n + 2, v.sub(0, 17));
  fieldName(text, n, "INSTANCE:");
  // INSTANCE is shown as raw bytes, while its neighbours go through the string and integer
  // decoders.
  appendDdmHexDump(text, n + 2, v.sub(17, 6));
  fieldName(text, n, "SEQUENCE:");
  decodeDdmInteger(text, n + 2, v.sub(23, 2));
}

void decodePKGNAM(Out& text, uint32_t n, const Bytes& v) {
  // Three names of 18 bytes and nothing else. The two longer forms below start with the same 54
  // bytes, and the exact size is what tells the layouts apart.
  if (v.size() != 54) {
    appendDdmHexDump(text, n, v);
    return;
  }
  packageNames(text, n, v);
}

void decodePKGNAMCT(Out& text, uint32_t n, const Bytes& v) {
  // 54 bytes of names plus an 8-byte PKGCNSTKN, which starts right behind them at offset 54 and is
  // shown as raw bytes.
  if (v.size() != 62) {
    appendDdmHexDump(text, n, v);
    return;
  }
  packageNames(text, n, v);
  fieldName(text, n, kPKGCNSTKN);
  appendDdmHexDump(text, n + 2, v.sub(54, 8));
}

void decodePKGNAMCSN(Out& text, uint32_t n, const Bytes& v) {
  // The 62 bytes of the PKGNAMCT layout plus a 2-byte PKGSN at offset 62. decodePKGSNLST relies on
  // this size too: its step must stay equal to the 64 tested here, or each of its entries would be
  // dumped instead of decoded.
  if (v.size() != 64) {
    appendDdmHexDump(text, n, v);
    return;
  }
  packageNames(text, n, v);
  fieldName(text, n, kPKGCNSTKN);
  appendDdmHexDump(text, n + 2, v.sub(54, 8));
  fieldName(text, n, kPKGSN);
  decodeDdmInteger(text, n + 2, v.sub(62, 2));
}

void decodePKGSNLST(Out& text, uint32_t n, const Bytes& v) {
  // The list has no count field; the number of entries follows from the size, so 128 bytes are two
  // entries. A remainder means the entry limits cannot be trusted, and the whole value is dumped.
  // An empty value passes the test and writes nothing.
  if (v.size() % 64 != 0) {
    appendDdmHexDump(text, n, v);
    return;
  }
  for (uint32_t at = 0; at < v.size(); at += 64) {
    text.put('\n');
    // Each entry is a bare 64-byte slice, so the heading is written here, at the same indentation
    // as the fields decodePKGNAMCSN puts below it.
    line(text, n + 2, description(kPKGNAMCSN));
    decodePKGNAMCSN(text, n + 2, v.sub(at, 64));
  }
}

void decodeSqlcode(Out& text, uint32_t n, const Bytes& v) {
  // Both byte orders are computed because this function is not told which one the sender used. The
  // bytes 64 00 00 00 give 100 as stored and 1677721600 reversed; the reader picks the plausible
  // one.
  const uint32_t stored = v.u32(0);
  const uint32_t reversed = v.u32be(0);
  const Indent ind(static_cast<int32_t>(n));
  // The casts to signed make error codes readable: FFFFFF9C is shown as -100. The hexadecimal line
  // below prints the same two values unsigned.
  text.printf("%sDECIMAL:     %i     (if byte-reversed: %i) \n", ind.c_str(), static_cast<int32_t>(stored),
              static_cast<int32_t>(reversed));
  text.printf("%sHEXADECIMAL: %8.08X (if byte-reversed: %8.08X)\n", ind.c_str(), stored, reversed);
}

void decodeSQLCARD(Out& text, uint32_t n, const Bytes& v) {
  const uint8_t first = v.u8(0);
  // The first byte is a null indicator and must be 0xFF or 0x00. With 0x00 the fixed part has to
  // be complete: indicator 1, SQLCODE 4, SQLSTATE 5, SQLERRPROC 8 and the SQLCAXGRP indicator 1
  // make 19 bytes. This check covers the fixed offsets up to 18 used below. A null group needs no
  // more than its one byte.
  if (v.empty() || (first != 0xFF && first != 0x00) || (first == 0x00 && v.size() < 19)) {
    appendDdmHexDump(text, n, v);
    return;
  }
  fieldName(text, n, "SQLCAGRP: " + nullText(first));
  // The fields exist only behind a 0x00 indicator, so for a null group there is nothing to take
  // apart.
  if (first == 0xFF) return;
  fieldName(text, n, "SQLCODE:");
  decodeSqlcode(text, n + 2, v.sub(1, 4));
  std::string state = "* SQLSTATE: ";
  // Shown as hexadecimal digits and not as characters, so no character set has to be assumed: an
  // ASCII state 42601 appears as 3432363031, the same state in EBCDIC as F4F2F6F0F1.
  for (uint32_t i = 5; i < 10; ++i) state += strfmt("%2.02X", v.u8(i));
  line(text, n, state);
  fieldName(text, n, "SQLERRPROC:");
  decodeDdmString(text, n + 2, v.sub(10, 8));
  // Offset 18 is the indicator of the nested SQLCAXGRP. When the group is present its fields are
  // not separated: all from offset 19 on is dumped together, including anything behind the group,
  // because its end is not worked out here.
  if (v.u8(18) == 0x00) {
    fieldName(text, n, "SQLCAXGRP: " + nullText(0x00));
    appendDdmHexDump(text, n + 2, v.from(19));
    return;
  }
  // Any indicator other than 0x00 is taken as null. The next indicator then follows directly at
  // offset 19, which is why SQLDIAGGRP can be named only on this path.
  fieldName(text, n, "SQLCAXGRP: " + nullText(0xFF));
  // The 19 bytes checked at the top end with offset 18, so the SQLDIAGGRP indicator may be absent;
  // in that case no line is written for it.
  if (v.size() > 19) {
    if (v.u8(19) == 0xFF) {
      fieldName(text, n, "SQLDIAGGRP: " + nullText(0xFF));
    } else {
      fieldName(text, n, "SQLDIAGGRP: " + nullText(0x00));
      appendDdmHexDump(text, n + 2, v.from(20));
    }
  }
}

void decodeIPADDR(Out& text, uint32_t n, const Bytes& v) {
  // Four address bytes and a big-endian 2-byte port. Any other size, such as a longer address
  // form, does not fit these offsets and is dumped.
  if (v.size() != 6) {
    appendDdmHexDump(text, n, v);
    return;
  }
  line(text, n, strfmt("TCPADDR = %i.%i.%i.%i", v.u8(0), v.u8(1), v.u8(2), v.u8(3)));
  // The high byte comes first: C3 50 is port 50000.
  line(text, n, strfmt("TCPPORT = %hu", v.u16be(4)));
}

void decodeTCPPORTHOST(Out& text, uint32_t n, const Bytes& v) {
  // Only the port has a fixed size; the host name is whatever follows it. Two bytes are therefore
  // enough, and the host is then an empty slice.
  if (v.size() < 2) {
    appendDdmHexDump(text, n, v);
    return;
  }
  line(text, n, strfmt("TCPPORT = %hu", v.u16be(0)));
  line(text, n, "TCPHOST = ");
  decodeDdmString(text, n + 2, v.from(2));
}

void decodeMgrLvlLs(Out& text, uint32_t n, const Bytes& v) {
  // The list is a run of 4-byte entries without a count: a 2-byte code point, then a 2-byte level.
  // For 14 03 00 07 the heading is the description of 0x1403 and the level is 7. An empty value
  // writes nothing.
  if (v.size() % 4 != 0) {
    appendDdmHexDump(text, n, v);
    return;
  }
  for (uint32_t at = 0; at < v.size(); at += 4) {
    fieldName(text, n, v.u16be(at));
    // The level is read as signed, so FF FF is shown as -1, not 65535.
    line(text, n + 2, strfmt("LEVEL OF SUPPORT: %i", static_cast<int16_t>(v.u16be(at + 2))));
  }
}

void decodeXAFLAGS(Out& text, uint32_t n, const Bytes& v) {
  if (v.size() < 4) {
    appendDdmHexDump(text, n, v);
    return;
  }
  const uint32_t w = v.u32be(0);
  line(text, n, strfmt("FLAGS: %8.8X", w));
  // Zero needs its own branch, since no bit test can ever match it. It takes the text from row 0,
  // so the "No Flags" row must stay first in the table.
  if (w == 0) {
    line(text, n + 2, kXAFLAGSRows[0].name);
    return;
  }
  // One line per set bit, in table order: 0A000000 gives "Suspend Transaction" and then "Resume
  // Transaction". Row 0 is left out by the value test. Bits without a row are visible only in the
  // hexadecimal word above.
  for (const CodeName& row : kXAFLAGSRows)
    if (row.value != 0 && (w & static_cast<uint32_t>(row.value)) != 0) line(text, n + 2, row.name);
}

void decodeRSLSETFLG(Out& text, uint32_t n, const Bytes& v) {
  if (v.empty()) {
    appendDdmHexDump(text, n, v);
    return;
  }
  const uint8_t b = v.u8(0);
  std::string s = strfmt("FLAG: %#2.02X", b);
  if (b == 0) s += "No Result Set Flags";
  // The names follow the table's order, not the bit order, so 0x0C lists the extended describe
  // before the light one. The two lowest bits have no row and show up only in the hexadecimal
  // value.
  for (const CodeName& row : kRSLSETFLGRows)
    if ((b & static_cast<uint8_t>(row.value)) != 0) {
      s += row.name;
      s += ", ";
    }
  // All names are gathered into one string first, so that the list can be wrapped as a whole
  // instead of taking a line per flag as XAFLAGS does.
  writeDdmWrapped(text, n, s);
}

// Expects the triplets in a fixed order: MDDs with their SDAs, then at most one N-GDA, then CPTs.
// The first triplet that does not fit the order ends the decoding, and everything from its header
// on goes to the footer. Each stage leaves the next triplet already taken for the stage after it.
void formatFdocaDescriptor(Out& text, uint32_t n, const Bytes& v) {
  // t is the triplet whose 3-byte header starts at `head`; pos is the next
  // byte not yet read; nothing is read beyond the value. The footer shows
  // the bytes not yet shown: from t's header when t was not printed.
  const Indent ind(static_cast<int32_t>(n));
  const Indent vars(static_cast<int32_t>(n + 4));
  const uint32_t size = v.size();
  uint32_t head = 0;
  uint32_t pos = 0;
  bool haveTriplet = false;
  bool printed = false;
  const auto take = [&]() {
    // Subtraction is unsigned, so pos must never pass size or the difference would wrap to a huge
    // number. Every step that moves pos tests the remaining bytes first. On failure nothing is
    // changed: head and printed still describe the previous triplet, which the later stages and
    // the footer depend on.
    if (size - pos < 3) return false;
    head = pos;
    pos += 3;
    haveTriplet = true;
    printed = false;
    return true;
  };
  const auto left = [&]() { return size - pos; };
  const auto tLen = [&]() { return v.u8(head); };
  const auto tType = [&]() { return v.u8(head + 1); };
  const auto tId = [&]() { return v.u8(head + 2); };
  // Runs on across the N-GDA and all CPTs, so variables are numbered through the whole descriptor
  // and do not restart with each triplet.
  int32_t counter = 0;
  // The 3-byte variables of an N-GDA or CPT: as many as its length names,
  // at most as many as the value still holds.
  const auto variables = [&]() {
    // The length byte counts the 3-byte header too, so 09 means (9 - 3) / 3 = 2 variables, and FF,
    // the largest, means 84. The test for 3 keeps a smaller length from wrapping in the unsigned
    // subtraction.
    const uint32_t wanted = tLen() >= 3 ? (tLen() - 3u) / 3u : 0u;
    // Caps the count by what is really there. If the length names 2 variables but 5 bytes remain,
    // fit is 1: one variable is printed, and the last 2 bytes end up in the footer.
    const uint32_t fit = left() / 3;
    const uint32_t count = wanted < fit ? wanted : fit;
    for (uint32_t i = 0; i < count; ++i, pos += 3)
      text.printf("%sVar[%.02d] Type: %#2.02X Len: %#4.04hX\n", vars.c_str(), counter++, v.u8(pos), v.u16be(pos + 1));
  };
  // The result can be ignored: with fewer than 3 bytes haveTriplet stays false, all stages are
  // skipped, and the footer shows the whole value from position 0.
  take();
  // MDDs, each with an SDA when it describes one.
  while (haveTriplet && tType() == 0x78 && left() >= 3) {
    if (left() > 3) {
      text.printf("%s*MDD: Len: %2.02X Type: %2.02X ID: %2.02X AppClass: %2.02X MDD Type: %2.02X\n", ind.c_str(), tLen(),
                  tType(), tId(), v.u8(pos), v.u8(pos + 1));
      text.printf("%s      RefType: %2.02X DrdaType: %2.02X\n", ind.c_str(), v.u8(pos + 2), v.u8(pos + 3));
      printed = true;
      // Saved before pos moves on, because the same offset would afterwards point into the next
      // triplet.
      const uint8_t mddType = v.u8(pos + 1);
      pos += 4;
      // Only MDD type 1 is followed by an SDA here. It is read as one block of 12 bytes, header
      // included, without going through take(), so all 12 must be present. If they are not, the
      // bytes stay unread for the next take().
      if (mddType == 1 && left() > 11) {
        text.printf("%s SDA: Len: %2.02X Type: %2.02X EnvLid: %2.02X FD:OCA Type: %2.02X\n", ind.c_str(), v.u8(pos),
                    v.u8(pos + 1), v.u8(pos + 2), v.u8(pos + 3));
        text.printf("%s      CCSID: %#8.08X CharSize: %2.02X Mode: %2.02X Length: %#4.04X\n", ind.c_str(),
                    v.u32be(pos + 4), v.u8(pos + 8), v.u8(pos + 9), static_cast<int16_t>(v.u16be(pos + 10)));
        pos += 12;
      }
    }
    // When no further header fits, the loop must be left explicitly: head still points at the same
    // MDD, and its type would match again. printed then remains true, which keeps the stages below
    // from handling that MDD.
    if (!take()) break;
  }
  // printed is false only if take() has fetched a new triplet since the last output, so this test
  // means "a triplet is waiting". An N-GDA is handled at most once, hence no loop.
  if (haveTriplet && !printed && tType() == 0x76) {
    text.printf("%s N-GDA Len: %2.02X Type: %2.02X ID: %2.02X\n", ind.c_str(), tLen(), tType(), tId());
    printed = true;
    variables();
    // If this fails, printed stays true, the CPT loop is skipped and the footer starts at pos.
    take();
  }
  // CPTs may repeat, each continuing the variable list. One with fewer than 3 bytes behind its
  // header has no room for a variable; it is not printed and goes to the footer with its header.
  while (haveTriplet && !printed && tType() == 0x7F && left() >= 3) {
    text.printf("%s CPT Len: %2.02X Type: %2.02X ID: %2.02X\n", ind.c_str(), tLen(), tType(), tId());
    printed = true;
    variables();
    if (!take()) break;
  }
  // A waiting triplet was already passed by pos, so the footer steps back to its header. For 09 76
  // D0 with two variables, followed by 09 71 E0, head is 9 and the footer starts with 09 71 E0. If
  // the last triplet was printed, it starts at pos and may be empty.
  const Bytes footer = v.from(haveTriplet && !printed ? head : pos);
  text.printf("%sFooter: Length: %d\n", ind.c_str(), footer.size());
  appendDdmHexDump(text, n, footer);
}

// A code point without a case is still shown, as a hex dump, so adding a rule means adding a case
// and, for coded values, a table. The two flags of firstByte are set per case: the shape decides
// on wrapping, asSwitch on whether the number is added to the name.
void decodeDdmValue(Out& text, uint32_t n, uint16_t cp, const Bytes& v) {
  switch (cp) {
    case 0x0010: case 0x2415: case 0x241A: formatFdocaDescriptor(text, n, v); break;
    case 0x113F: firstByte(text, n, v, table(kPRCCNVCDRows), Shape::Wrapped); break;
    case 0x1149: svrcod(text, n, v); break;
    case 0x114A: firstByte(text, n, v, table(kSYNERRCDRows), Shape::Wrapped); break;
    case 0x1187: firstByte(text, n, v, table(kSYNCTYPERows), Shape::Line); break;
    case 0x119B: firstByte(text, n, v, table(kDEPERRCDRows), Shape::Wrapped); break;
    // The only case with a text of its own for unlisted bytes: F1 gives "RLSCONV TERMINATE", while
    // F5 gives "RLSCONV UNKNOWN" without showing the byte.
    case 0x119F: firstByte(text, n, v, table(kRLSCONVRows), Shape::Line, true, "RLSCONV UNKNOWN"); break;
    // Read as a list, since the value may hold several mechanisms of two bytes each. ENCALG and
    // ENCKEYLEN below are treated the same way.
    case 0x11A2: pairs(text, n, v, table(kSECMECRows)); break;
    case 0x11A4: firstByte(text, n, v, table(kSECCHKCDRows), Shape::Line); break;
    case 0x11AA: decodeUOWID(text, n, v); break;
    case 0x11AC: firstByte(text, n, v, table(kUOWSTATERows), Shape::Line); break;
    case 0x11E8: decodeIPADDR(text, n, v); break;
    case 0x11EA: firstByte(text, n, v, table(kRSYNCTYPRows), Shape::Wrapped); break;
    case 0x1404: case 0x1C03: decodeMgrLvlLs(text, n, v); break;
    case 0x1903: decodeXAFLAGS(text, n, v); break;
    case 0x1904: xaretval(text, n, v); break;
    case 0x1909: pairs(text, n, v, table(kENCALGRows)); break;
    case 0x190A: pairs(text, n, v, table(kENCKEYLENRows)); break;
    case 0x1912: decodeTCPPORTHOST(text, n, v); break;
    case 0x2101: firstByte(text, n, v, table(kDSCERRCDRows), Shape::Wrapped); break;
    case 0x210A: decodePKGNAM(text, n, v); break;
    case 0x2112: decodePKGNAMCT(text, n, v); break;
    case 0x2113: decodePKGNAMCSN(text, n, v); break;
    // With asSwitch set and no text for others, a listed byte prints its row unchanged and an
    // unlisted one falls back to the "Unknown" forms.
    case 0x2115: firstByte(text, n, v, table(kUOWDSPRows), Shape::Line, true); break;
    case 0x2139: decodePKGSNLST(text, n, v); break;
    case 0x213F: firstByte(text, n, v, table(kPKGATHRULRows), Shape::Wrapped, true); break;
    case 0x2142: decodeRSLSETFLG(text, n, v); break;
    case 0x2143: firstByte(text, n, v, table(kCMMTYPRows), Shape::Line, true); break;
    case 0x2146: firstByte(text, n, v, table(kTYPSQLDARows), Shape::Line); break;
    case 0x2147: firstByte(text, n, v, table(kOUTOVROPTRows), Shape::Line, true); break;
    case 0x2148: firstByte(text, n, v, table(kRTNEXTDTARows), Shape::Line, true); break;
    case 0x2150: firstByte(text, n, v, table(kQRYATTUPDRows), Shape::Line, true); break;
    case 0x2152: firstByte(text, n, v, table(kQRYSCRORNRows), Shape::Line, true); break;
    case 0x2157: firstByte(text, n, v, table(kQRYATTSNSRows), Shape::Line, true); break;
    case 0x2408: decodeSQLCARD(text, n, v); break;
    default: appendDdmHexDump(text, n, v); break;
  }
}

}  // namespace qx5

/*
 * Prints the requester side of a DRDA connection: the request list, the attributes block, the ARCB
 * and the SQLDD. Fixed fields are described by DrdaLine tables and printed by printDrdaLines; the
 * parts that repeat, such as request entries, bind option offsets and DDValue elements, are walked
 * by code that limits the count to what fits. fmt_DrdaArcb reuses fmt_DrdaAttributes for the
 * attributes embedded in its block, so a change to that table shows in both reports.
 */
#include "formatters/drda/drda_requester.h"

#include "engn/sqt/bounds.h"

namespace qx5 {

using S = DrdaStyle;
using V = DrdaValue;

namespace {

// There is no row for 5, so that code prints the marker, as does any code above 23.
constexpr CodeName kCommandNames[] = {
    {1, "SQLJR_RQST_TYPE_EXCSAT"},     {2, "SQLJR_RQST_TYPE_ACCSEC"},    {3, "SQLJR_RQST_TYPE_SECCHK"},
    {4, "SQLJR_RQST_TYPE_ACCRDB"},     {6, "SQLJR_RQST_TYPE_BGNATMCHN"}, {7, "SQLJR_RQST_TYPE_ENDATMCHN"},
    {8, "SQLJR_RQST_TYPE_BGNBND"},     {9, "SQLJR_RQST_TYPE_ENDBND"},    {10, "SQLJR_RQST_TYPE_BNDSQLSTT"},
    {11, "SQLJR_RQST_TYPE_DSCSQLSTT"}, {12, "SQLJR_RQST_TYPE_PRPSQLSTT"}, {13, "SQLJR_RQST_TYPE_EXCSQLSTT"},
    {14, "SQLJR_RQST_TYPE_EXCSQLIMM"}, {15, "SQLJR_RQST_TYPE_OPNQRY"},    {16, "SQLJR_RQST_TYPE_CNTQRY"},
    {17, "SQLJR_RQST_TYPE_CLSQRY"},    {18, "SQLJR_RQST_TYPE_RDBCMM"},    {19, "SQLJR_RQST_TYPE_RDBRLLBCK"},
    {20, "SQLJR_RQST_TYPE_SYNCCTL"},   {21, "SQLJR_RQST_TYPE_EXCSQLSET"}, {22, "SQLJR_RQST_TYPE_REBIND"},
    {23, "SQLJR_RQST_TYPE_SYNCRSY"},
};
// The engine's own marker for a command outside the list.
constexpr NameTable kCommands{kCommandNames, "Undefine"};

// Writes the name alone, unlike a drdaNamed row, which adds the code in brackets. As the marker
// "Undefine" holds no %d, the number of an unlisted command does not appear.
void writeCommand(Out& out, const Bytes& e) {
  writeCodeName(out, kCommands, e.i32(16));
  out.put('\n');
}
// This is the last line of an entry; its second newline leaves a blank line before the next one.
void writeSyncType(Out& out, const Bytes& e) { out.printf("%d\n\n", e.u16(24)); }

// Offsets count from the start of one entry, since fmt_ArRequestList passes a slice per request.
constexpr DrdaLine kRequestEntry[] = {
    drdaLine(S::Literal, V::Ptr, 0, " Address of pointer to request specific struct.: "),
    drdaLine(S::Literal, V::Ptr, 4, " Address of pointer to diag. struct.           : "),
    drdaLine(S::Literal, V::Ptr, 8, " Address of pointer to 1st diag. struct.       : "),
    drdaLine(S::Literal, V::I32, 12, " Row count                                     : "),
    drdaCustom(S::Literal, 16, " Command sent                                  : ", writeCommand),
    drdaLine(S::Literal, V::Hex08X, 20, " Flags associated with this request            : "),
    drdaCustom(S::Literal, 24, " Sync type                                     : ", writeSyncType),
};

constexpr CodeName kTypdefNameRows[] = {
    {0, "DRDA_TYPDEFNAM_370"},
    {1, "DRDA_TYPDEFNAM_400"},
    {2, "DRDA_TYPDEFNAM_INTEL"},
    {3, "DRDA_TYPDEFNAM_IEEE"},
};

// Offsets count from the start of the attributes, not of the ARCB that may contain them. There
// they are shifted by 12: the communication manager level at 4 is ARCB byte 16, and the level set
// at 24 ends at byte 40, where the connection state begins.
constexpr DrdaLine kAttributes[] = {
    drdaHeading(S::Literal, " =**= DRDA ATTRIBUTES CONTROL BLOCK - TOP LEVEL =**= \n"),
    drdaNamed(S::Literal, 0, "      DRDA Data Type Definition Name: ", kDrdaTypdefNames),
    drdaHeading(S::Literal, "      === DRDA MANAGER LEVELS STRUCTURE ===\n"),
    drdaLine(S::Literal, V::U16, 4, "          Communication manager     : "),
    drdaLine(S::Literal, V::U16, 6, "          RDB manager               : "),
    drdaLine(S::Literal, V::U16, 8, "          Agent manager             : "),
    drdaLine(S::Literal, V::U16, 10, "          SQLAM manager             : "),
    drdaLine(S::Literal, V::U16, 12, "          CCSID manager             : "),
    drdaLine(S::Literal, V::U16, 14, "          SECURITY manager          : "),
    drdaLine(S::Literal, V::U16, 16, "          RESYNC manager            : "),
    drdaLine(S::Literal, V::U16, 18, "          SYNCPOINT manager         : "),
    drdaLine(S::Literal, V::U16, 20, "          XA manager                : "),
    drdaLine(S::Literal, V::Hex8x, 24, "          Manager level received set: "),
};

constexpr CodeName kConnectionStateRows[] = {
    {0, "DISCONNECTED"},
    {1, "POOLED"},
    {2, "AUTHENTICATION EXCHANGE"},
    {3, "CONNECTED"},
};
constexpr NameTable kConnectionStates{kConnectionStateRows, "Unknown (%d)"};

// The array and its count are adjacent: 100 offsets of 4 bytes from 88 end at 488, where the count
// is stored. These three constants have to change together.
constexpr uint32_t kGenericArrayOff = 88;
constexpr uint32_t kGenericCountOff = 488;
constexpr uint32_t kGenericArraySize = 100;

// Element 0 stands on the label's line whatever the count; the others
// follow under a blank label so that the values stand in one column.
void writeGenericOffsets(Out& out, const Bytes& b) {
  // The table has already written the label, so the first value only completes that line.
  out.printf("%#X\n", b.u32(kGenericArrayOff));
  uint32_t count = b.u16(kGenericCountOff);
  // Without this limit a count of, say, 300 would print the count field itself and the fields
  // behind it as offsets. The row above the array still shows the count as stored.
  if (count > kGenericArraySize) count = kGenericArraySize;
  // A count of 3 adds the values at 92 and 96 to the one at 88; a count of 0 or 1 adds nothing.
  for (uint32_t i = 1; i < count; ++i) {
    writeDrdaLabel(out, S::F7, "");
    out.printf("%#X\n", b.u32(kGenericArrayOff + 4 * i));
  }
}

// Offsets count from the start of the ARCB, and the rows follow the report's sections, so they
// jump: 490 stands between 509 and 510, and the bind options at 76 to 488 come after the send
// structure at 600. The type definition name uses F10Wide, which sets its value three columns to
// the right of its neighbours. The data length row reads four bytes at 744, directly before the
// code point at 748.
constexpr DrdaLine kArcbBody[] = {
    drdaHeading(S::H4Break, "=== sqljrConInfo ==="),
    drdaNamed(S::F7, 40, "connection state", kConnectionStates),
    drdaLine(S::F7, V::Bool, 64, "Licence held"),
    drdaLine(S::F7, V::Bool, 65, "Read only connection"),
    drdaLine(S::F7, V::Bool, 66, "twophase connection"),
    drdaLine(S::F7, V::Bool, 67, "resync connection"),
    drdaLine(S::F7, V::Bool, 68, "Attach request"),
    drdaLine(S::F7, V::Bool, 70, "Switch Application"),
    drdaHeading(S::H4, "=== DRDA Generator ==="),
    drdaLine(S::F7, V::Bool, 508, "bPrivateReUseFlow"),
    drdaLine(S::F7, V::Bool, 509, "bGenSecchk"),
    drdaLine(S::F7, V::U8, 490, "Security Sensitive Data Object Dss Type"),
    drdaLine(S::F7, V::Bool, 510, "bFlowExtraExcSat"),
    drdaLine(S::F7, V::Bool, 511, "bSkipCompleteCallback"),
    drdaLine(S::F7, V::Bool, 512, "bPreprocSetiCalled"),
    drdaHeading(S::H7, "=== Dsc Info structure for input ==="),
    drdaLine(S::F10, V::Ptr, 516, "Adress of Data Descriptor"),
    drdaLine(S::F10, V::Ptr, 524, "Adress of DRDA Attributes"),
    drdaLine(S::F10, V::Ptr, 528, "Adress of DRDA CMNMGR"),
    drdaLine(S::F10, V::Ptr, 532, "Adress of FD:OCA Error"),
    drdaLine(S::F10, V::Ptr, 536, "Adress of SDA override structure"),
    drdaLine(S::F10, V::AltHex32, 548, "length of DRDA Descriptor"),
    drdaLine(S::F10, V::AltHex32, 552, "Max Row Size"),
    drdaLine(S::F10, V::AltHex32, 556, "Descriptor flags"),
    drdaHeading(S::H7, "=== data at execution ==="),
    drdaLine(S::F10, V::AltHex32, 564, "startINonLob"),
    drdaLine(S::F10, V::AltHex32, 568, "startILob"),
    drdaLine(S::F10, V::AltHex32, 572, "position"),
    drdaLine(S::F10, V::AltHex32, 576, "fdodscLen"),
    drdaLine(S::F10, V::AltHex32, 580, "fdodtaLen"),
    drdaLine(S::F10, V::AltHex32, 584, "lobLen"),
    drdaLine(S::F10, V::Bool, 588, "bAssumeSqldtaExt"),
    drdaLine(S::F10, V::Bool, 589, "bAssumeFdodtaExt"),
    drdaLine(S::F10, V::Bool, 590, "bDoneWithSqldta"),
    drdaLine(S::F10, V::Bool, 591, "bInterruptInExtdta"),
    drdaHeading(S::H7, "=== send structure ==="),
    drdaLine(S::F10, V::AltHex32, 592, "Number of elements allocated"),
    drdaLine(S::F10, V::AltHex32, 596, "Number of requests sent"),
    drdaLine(S::F10, V::Ptr, 600, "Adress of Request Chain"),
    drdaLine(S::F7, V::Ptr, 76, "Pointer to the varsect area for BIND options"),
    drdaLine(S::F7, V::AltHex16, kGenericCountOff, "Number of GENERIC bind options"),
    drdaCustom(S::F7, kGenericArrayOff, "Array of varsect offsets to GENERIC options", writeGenericOffsets),
    drdaLine(S::F7, V::AltHex32, 84, "Number of data bytes written (FDODTA length)"),
    drdaHeading(S::H4, "=== sqljrParserInfo ==="),
    drdaLine(S::F7, V::AltHex32, 608, "Number of replies processed"),
    drdaLine(S::F7, V::AltHex32, 632, "sqlzrc"),
    drdaHeading(S::H7, "=== DDM Object ==="),
    drdaLine(S::F7, V::AltHex16, 748, "Current Codepoint"),
    drdaLine(S::F7, V::Long32, 744, "8 byte to contain Data length"),
    drdaLine(S::F7, V::AltHex16, 750, "Codepoint length [No Extended, -4]"),
    drdaLine(S::F7, V::Bool, 752, "TRUE if extended length"),
    drdaHeading(S::H4, "=== sqljrRqstWrkArea ==="),
    drdaHeading(S::H7, "=== current type definitions of AS for this request ==="),
    drdaLine(S::F10, V::U16, 800, "singleByte"),
    drdaLine(S::F10, V::U16, 804, "doubleByte"),
    drdaLine(S::F10, V::U16, 802, "mixedByte"),
    drdaLine(S::F10, V::I32, 792, "SQLAM level"),
    drdaNamed(S::F10Wide, 788, "Current Type Definition Name", kDrdaTypdefNames),
    drdaHeading(S::H4, "=== sqljrErrorInfo ==="),
    drdaLine(S::F7, V::AltHex16, 828, "Codepoint"),
    drdaText(S::F7, 832, "Rdb Name", 255),
    drdaLine(S::F7, V::AltHex16, 830, "Level"),
};

// The element count at 20 is also read by fmt_SQLDD to walk the array behind the header, so the
// two offsets must agree. The extension pointer at 8 is printed last although it follows the eye
// catcher in the block.
constexpr DrdaLine kSqlddHead[] = {
    drdaText(S::S4, 0, "eyeCatcher", 8),
    drdaLine(S::S4, V::U32, 16, "number of value elements allocated"),
    drdaLine(S::S4, V::U32, 20, "number of value elements in use"),
    drdaLine(S::S4, V::U32, 24, "number of elements that are Externalized Data"),
    drdaLine(S::S4, V::U32, 28, "number of elements that are non null Externalized Data"),
    drdaLine(S::S4, V::I32, 32, "SQLAM level"),
    drdaLine(S::S4, V::I32, 36, "Datatype definition"),
    drdaLine(S::S4, V::U32, 40, "maximum row size"),
    drdaLine(S::S4, V::Hex0x08x, 44, "flags "),
    drdaLine(S::S4, V::U16Hu, 48, "codepage"),
    drdaLine(S::S4, V::U16Hu, 50, "single byte codepage"),
    drdaLine(S::S4, V::U16Hu, 52, "double byte codepage"),
    drdaLine(S::S4, V::U16Hu, 54, "XML codepage"),
    drdaLine(S::S4, V::Ptr, 8, "pointer to the sqldd extension"),
    drdaHeading(S::H4, "=== SQLDD ARRAY==="),
};

// Used for the size line only; where the elements start is taken from kSQLDD.size.
constexpr uint32_t kSqlddDefinedSize = 72;

}  // namespace

// The names the engine prints for its data type definitions.
const NameTable kDrdaTypdefNames{kTypdefNameRows, "Undefined Data Type Definition Name! (%d)"};

int32_t fmt_ArRequestList(Out& out, Bytes data) {
  // Integer division drops a partial entry at the end, so the entries printed are complete and a
  // record shorter than one entry prints nothing.
  const uint32_t n = data.size() / kArRequestListEntrySize;
  for (uint32_t i = 0; i < n; ++i)
    printDrdaLines(out, data.sub(uint64_t{i} * kArRequestListEntrySize, kArRequestListEntrySize), kRequestEntry);
  return 0;
}

int32_t fmt_DrdaAttributes(Out& out, Bytes data) {
  printDrdaLines(out, data, kAttributes);
  return 0;
}

int32_t fmt_DrdaArcb(Out& out, Bytes data) {
  out.printf(" Defined Size                      : %u\n", kDrdaArcb.size);
  out.printf(" Actual Size                       : %u\n", data.size());
  // The eye catcher fills the first 12 bytes, which is why the attributes are cut out from offset
  // 12 below.
  out.printf(" Eye Catcher                       : %s\n", data.text(0, 12));
  writeDrdaLabel(out, S::H4Break, "=== sqljDrdaAttributes ===");
  // The slice makes the attributes table's own offsets valid here. The body table gets the whole
  // record instead, because its offsets count from the ARCB start.
  fmt_DrdaAttributes(out, data.sub(12, kDrdaAttributes.size));
  printDrdaLines(out, data, kArcbBody);
  return 0;
}

int32_t fmt_SQLDD(Out& out, Bytes data) {
  out.printf(" Defined Size                      : %u\n", kSqlddDefinedSize);
  out.printf(" Actual Size                       : %u\n", data.size());
  out.put('\n');
  printDrdaLines(out, data, kSqlddHead);
  const uint32_t inUse = data.u32(20);
  // The count comes from the record and may be larger than the array that was dumped, so the loop
  // runs on the number of elements that fit behind the header.
  const uint32_t shown = elementsInside(data, kSQLDD.size, kDDValueSize, inUse);
  for (uint32_t i = 0; i < shown; ++i) {
    // The 64-bit product keeps a large index from wrapping to an earlier offset.
    const Bytes e = data.sub(kSQLDD.size + uint64_t{i} * kDDValueSize, kDDValueSize);
    // The blanks and widths repeat the F7 and F10 styles, which puts the index and the four values
    // at column 56 like the header fields. A change to those styles has to be made here too.
    out.printf("%s%-47.47s: [%u]\n%s%-44.44s: %#X\n%s%-44.44s: %#X\n%s%-44.44s: %#X\n%s%-44.44s: %#X\n", "       ",
               "DDValue", i, "          ", "DDlen", e.u32(0), "          ", "DDtype", e.u16(4), "          ",
               "DDcodepage", e.u16(6), "          ", "DDExtDtaLenSize", e.u16(8));
  }
  // If the count says 10 and only 4 elements fit, the 4 are printed and this notice follows them.
  if (shown < inUse) writeOutsideRecord(out, nullptr, "DDValue");
  return 0;
}

}  // namespace qx5

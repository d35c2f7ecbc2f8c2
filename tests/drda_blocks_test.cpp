// DRDA requester, server and communication manager control blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/drda/drda.h"
#include "route_checks.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// Distinct bytes that do not repeat with any short period, so that a field
// read at a wrong offset or width shows a different value.
Data pattern(size_t n) {
  // Each byte is bits 13 to 20 of the index times the multiplier, in 32-bit arithmetic that wraps.
  // Byte 1 comes from 0x9E3779B1 and is 0xBB; for byte 2 the product wraps to 0x3C6EF362 and gives
  // 0x77. The expected texts below were worked out from these bytes, so changing the multiplier or
  // the shift means changing nearly every value in them.
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((static_cast<uint32_t>(i) * 2654435761u) >> 13);
  Data d;
  d.append(v);
  return d;
}

// Gives the formatter a fresh output and a view of the whole record, and returns the text. Taking
// the formatter as a template parameter lets whole-block and part formatters share this helper
// whatever they return, since the result is dropped. The view is used only during the call, so a
// temporary Data may be passed.
template <class F>
std::string run(F f, const Data& d) {
  Out out;
  f(out, view(d));
  return out.text();
}

// "%s%-47.47s: " with 7 blanks: the F7 field label.
std::string f7(const std::string& label) {
  // Cutting the label first is what keeps the padding count valid: sizes are unsigned, so 47 minus
  // a longer length would wrap to a huge number. Together with the 7 blanks and ": " the value
  // starts after 56 characters, and an empty label gives the blank column in front of continued
  // values.
  std::string l = label.substr(0, 47);
  return "       " + l + std::string(47 - l.size(), ' ') + ": ";
}

// The full text for the record built in the whole-block ARCB test: pattern bytes with a few fields
// overwritten. Blanks at the ends of headings count in the comparison, so an editor that trims
// them breaks the test. The same kind of number appears in several forms on purpose: addresses as
// eight upper-case digits, the manager level set in lower case, and other words with a 0X prefix.
// The three GENERIC offsets follow from the count of 3 stored at offset 488, and only the first
// carries a label.
constexpr char kArcbExpected[] =
    " Defined Size                      : 1400\n"
    " Actual Size                       : 1400\n"
    " Eye Catcher                       : QX5ARCB\n"
    "\n"
    "    === sqljDrdaAttributes ===                        \n"
    " =**= DRDA ATTRIBUTES CONTROL BLOCK - TOP LEVEL =**= \n"
    "      DRDA Data Type Definition Name: DRDA_TYPDEFNAM_INTEL (2)\n"
    "      === DRDA MANAGER LEVELS STRUCTURE ===\n"
    "          Communication manager     : 30908\n"
    "          RDB manager               : 61492\n"
    "          Agent manager             : 26540\n"
    "          SQLAM manager             : 57123\n"
    "          CCSID manager             : 22427\n"
    "          SECURITY manager          : 52754\n"
    "          RESYNC manager            : 18058\n"
    "          SYNCPOINT manager         : 48386\n"
    "          XA manager                : 13689\n"
    "          Manager level received set: 9ce02468\n"
    "\n"
    "    === sqljrConInfo ===                              \n"
    "       connection state                               : AUTHENTICATION EXCHANGE (2)\n"
    "       Licence held                                   : (TRUE)\n"
    "       Read only connection                           : (FALSE)\n"
    "       twophase connection                            : (TRUE)\n"
    "       resync connection                              : (TRUE)\n"
    "       Attach request                                 : (TRUE)\n"
    "       Switch Application                             : (TRUE)\n"
    "    === DRDA Generator ===                            \n"
    "       bPrivateReUseFlow                              : (TRUE)\n"
    "       bGenSecchk                                     : (TRUE)\n"
    "       Security Sensitive Data Object Dss Type        : 119\n"
    "       bFlowExtraExcSat                               : (TRUE)\n"
    "       bSkipCompleteCallback                          : (TRUE)\n"
    "       bPreprocSetiCalled                             : (TRUE)\n"
    "       === Dsc Info structure for input ===           \n"
    "          Adress of Data Descriptor                   : BD01468A\n"
    "          Adress of DRDA Attributes                   : 9CE02468\n"
    "          Adress of DRDA CMNMGR                       : 8BCF1357\n"
    "          Adress of FD:OCA Error                      : 7ABE0247\n"
    "          Adress of SDA override structure            : 69ADF236\n"
    "          length of DRDA Descriptor                   : 0X377BBF03\n"
    "          Max Row Size                                : 0X266AAEF3\n"
    "          Descriptor flags                            : 0X15599EE2\n"
    "       === data at execution ===                      \n"
    "          startINonLob                                : 0XF4387CC0\n"
    "          startILob                                   : 0XE3276BB0\n"
    "          position                                    : 0XD2165B9F\n"
    "          fdodscLen                                   : 0XC1064A8E\n"
    "          fdodtaLen                                   : 0XB1F5397D\n"
    "          lobLen                                      : 0XA0E4286C\n"
    "          bAssumeSqldtaExt                            : (TRUE)\n"
    "          bAssumeFdodtaExt                            : (TRUE)\n"
    "          bDoneWithSqldta                             : (TRUE)\n"
    "          bInterruptInExtdta                          : (TRUE)\n"
    "       === send structure ===                         \n"
    "          Number of elements allocated                : 0X7EC2074B\n"
    "          Number of requests sent                     : 0X6DB2F63A\n"
    "          Adress of Request Chain                     : 5DA1E529\n"
    "       Pointer to the varsect area for BIND options   : F4387CC1\n"
    "       Number of GENERIC bind options                 : 0X3\n"
    "       Array of varsect offsets to GENERIC options    : 0XC2064A8E\n"
    "                                                      : 0XB1F5397D\n"
    "                                                      : 0XA0E4286D\n"
    "       Number of data bytes written (FDODTA length)   : 0XD2175B9F\n"
    "    === sqljrParserInfo ===                           \n"
    "       Number of replies processed                    : 0X3B7FC308\n"
    "       sqlzrc                                         : 0XD61B5FA3\n"
    "       === DDM Object ===                             \n"
    "       Current Codepoint                              : 0X78BC\n"
    "       8 byte to contain Data length                  : 4491725\n"
    "       Codepoint length [No Extended, -4]             : 0XEF34\n"
    "       TRUE if extended length                        : (TRUE)\n"
    "    === sqljrRqstWrkArea ===                          \n"
    "       === current type definitions of AS for this req\n"
    "          singleByte                                  : 40674\n"
    "          doubleByte                                  : 36305\n"
    "          mixedByte                                   : 5465\n"
    "          SQLAM level                                 : 930856707\n"
    "          Current Type Definition Name                   : Undefined Data Type Definition Name! (7)\n"
    "    === sqljrErrorInfo ===                            \n"
    "       Codepoint                                      : 0X286C\n"
    "       Rdb Name                                       : QX5DB1\n"
    "       Level                                          : 0XA0E4\n";

// The full text for ascbRecord. The external name holds a NUL between A and B, because that field
// is printed by its stored length of 3 and not up to a terminator; any use of this array as a
// plain C string would stop there. Lines whose value is an empty text keep the blank after the
// colon. The SQLCA lines at the end start at the left margin, unlike the parts above them.
constexpr char kAscbExpected[] =
    " =**= DRDA AS CONTROL BLOCK - TOP LEVEL =**= \n"
    " Defined Size                                            : 2432\n"
    " Actual Size                                             : 2432\n"
    " Eye Catcher                                             : QX5ASCBEYE01\n"
    "    Address of DRDA pCondHandle                          : 014589CD\n"
    "    Sqlam State                                          : SQLJS_RDB_ACCESSED (4)\n"
    "    Unit Of Work flag                                    : -551327828\n"
    "\n"
    "    === SQL WORK AREA STRUCTURE ===\n"
    "        Address of Sql statement text                    : BD02468A\n"
    "        Address of pointer to storage for the bind DD    : CE12579B\n"
    "        Address of bind options structure                : ADF13579\n"
    "        Length of SqlStt Buffer                          : 2631935080\n"
    "        Code point received for current request          : -1949363368\n"
    "\n"
    "        === CURRENT TYPDEFINITIONS STRUCTURE === \n"
    "            SQLAM level                                  : 1773072950\n"
    "            Enumerated Data type definition name         : 2059273031\n"
    "            Single Byte                                  : 53268\n"
    "            Double Byte                                  : 48900\n"
    "            Mixed Byte                                   : 18572\n"
    "\n"
    "        === MOST RECENT TYPDEFINITIONS STRUCTURE FLOWN TO CLIENT AR FROM GATEAY === \n"
    "            SQLAM level                                  : 375037666\n"
    "            Enumerated Data type definition name         : 644526067\n"
    "            Single Byte                                  : 31937\n"
    "            Double Byte                                  : 27824\n"
    "            Mixed Byte                                   : 62520\n"
    "\n"
    "        === ARRAY INPUT STRUCTURE === \n"
    "            Number of rows                               : -770221153\n"
    "            Atomic chain indicator                       : 142\n"
    "            Array Input Flag                             : (FALSE)\n"
    "            SQLDTA Contains multiple rows Flag           : (TRUE)\n"
    "\n"
    "        === Distributed Unit Of Work information === \n"
    "            Count sequence                               : -1309329027\n"
    "\n"
    "        === CURSOR INFORMATION STRUCTURE === \n"
    "            Cursor attributes                            : -1814553504\n"
    "            Offset for absolute and relative             : -1\n"
    "            Orientation for fetch type                   : -2084107441\n"
    "            Flag for this operation                      : 1924594238\n"
    "            Qrery block size                             : 509781738\n"
    "            Number of extra qrery block allowed by AR    : 12661\n"
    "            Query Optimize Value                         : 796112891\n"
    "            Output Override Options                      : 237\n"
    "            Return Extended Data                         : 168\n"
    "\n"
    "            === CURSOR ID STRUCTURE === \n"
    "                Query nesting level                      : 8292\n"
    "                Query sequence number                    : -2016735405\n"
    "\n"
    "        === LOB INFORMATION STRUCTURE === \n"
    "            Input large object length                    : 2901489017\n"
    "            More large object data flag                  : (TRUE)\n"
    "\n"
    "        === STORE PROCEDURE INFORMATION STRUCTURE === \n"
    "            Maximum Result Set count                     : 839\n"
    "            Number Result Sets                           : 31422\n"
    "            RDB Commit Allowed                           : 54\n"
    "            Result Set Flag                              : 242\n"
    "\n"
    "        === PARSER INFORMATION STRUCTURE === \n"
    "            Type of describe requested                   : 644526067\n"
    "            Peek Flag                                    : (TRUE)\n"
    "            Object DSS Continue                          : (TRUE)\n"
    "\n"
    "            === DDM OBJECT INFORMATION STRUCTURE === \n"
    "                Actual length of data                    : 88706513\n"
    "                Codepoint of request                     : 31936\n"
    "                Length preceeding codepoint              : 62520\n"
    "                Request has extended length flag         :(TRUE)\n"
    "\n"
    "    === GENERATOR INFORMATION STRUCTURE ===\n"
    "        True if RQSNOREPLY specified                     : (TRUE)\n"
    "        Value of TRGDFTRT sent by AR                     : (TRUE)\n"
    "        Connect Flags                                    : -837658981\n"
    "        Return Correlation Token Flag                    : (TRUE)\n"
    "        Security Sensitive Data Object Dss Type          : 138\n"
    "\n"
    "        === REQUEST LIST STRUCTURE ===\n"
    "            Pointer to Request List                      : ACF13579\n"
    "            Number Of Elements                           : -1663032216\n"
    "            Top Index                                    : -1949363369\n"
    "            Bottom Index                                 : 2059272775\n"
    "\n"
    "        === BIND OUT INFORMATION STRUCTURE ===\n"
    "            Total length of (QRY/FDO)DTA object          : 930856707\n"
    "            Starting position of (QRY/FDO)DTA in buffer  : 644525811\n"
    "            Number of EXTDTAs bound out                  : 358194914\n"
    "            More Data expected for current lob flag      :(TRUE)\n"
    "\n"
    "            === BIND OUT QUERY INFORMATION STRUCTURE ===\n"
    "                Number of bytes in query block for QRYDTA: -197624640\n"
    "                Number of qrydata blocks have been written: -483955792\n"
    "                Number of maxqryblk have been set: 23455\n"
    "                Number of maxblkext have been set: -11754\n"
    "                QRYDTA needs completing flag              :(TRUE)\n"
    "\n"
    "            === BIND OUT EXECUTE INFORMATION STRUCTURE ===\n"
    "                Total length of DSS object                : 2985638269\n"
    "                SQLDTARD - extended length mode flag      : (TRUE)\n"
    "                FDODSC - extended length mode flag        : (TRUE)\n"
    "                FDODTA - extended length mode flag        : (TRUE)\n"
    "\n"
    "    === INPUT INFORMATION STRUCTURE ===\n"
    "        FDODTA length                                    : 3878383540\n"
    "        Number of EXTDTAs processed for a row            : -702849117\n"
    "        Number of rows processed                         : -972403054\n"
    "\n"
    "    === DRDA MANAGER LEVELS RECEIVED ===\n"
    "        Number of manager levels specified               : 2\n"
    "\n"
    "        MGRLVLRM  1 codepoint                            : 0xFA3E\n"
    "        MGRLVLRM  1 level                                : 29366\n"
    "\n"
    "        MGRLVLRM  2 codepoint                            : 0xE92D\n"
    "        MGRLVLRM  2 level                                : 24997\n"
    "\n"
    "    === CONNECTION INFORMATION STRUCTURE ===\n"
    "        External Name length                             : 3\n"
    "        Product Specific Data length                     : 0\n"
    "        Client release lelvel length                     : 5\n"
    "        Connection Manager Invoked Flag                  : (TRUE)\n"
    "        External Name                                    : A\0""B\n"
    "        Product Specific Data                            : \n"
    "        Client platform                                  : 139301333\n"
    "        Client release lelvel                            : R0501\n"
    "\n"
    "    === ERROR_STATE STRUCTURE  ===\n"
    "        Codepoint of DDM obj RM to generate              : E92D\n"
    "        Reason code                                      : 60A5\n"
    "        Resource type                                    : D81C\n"
    "        Resource name                                    : QX5DB1 RESOURCE\n"
    "        Structure Modified                               : (TRUE)\n"
    "        Previously dumped                                : (TRUE)\n"
    "\n"
    "        === FDOCA Error structure ===\n"
    "            FDOCA Descriptor offset                      : 1705635121\n"
    "            FDOCA Triplet offset                         : 1419303968\n"
    "            FDOCA Parmeter offset                        : 1132972816\n"
    "            FDOCA Total length                           : 846642175\n"
    "\n"
    "        === SQLCA FOR STACKED ERRORS  ===\n"
    "SQLCAID   : SQLCA   \n"
    "SQLCABC   : 136\n"
    "SQLCODE   : -204\n"
    "SQLERRML  : 6\n"
    "SQLERRMC  : QX5TAB\n"
    "SQLERRP   : SQLRI01 \n"
    "SQLERRD[0]: 1\n"
    "SQLERRD[1]: 2\n"
    "SQLERRD[2]: 3\n"
    "SQLERRD[3]: 4\n"
    "SQLERRD[4]: 5\n"
    "SQLERRD[5]: 6\n"
    "SQLWARN   : W          \n"
    "SQLSTATE  : 42704\n"
    "\n";

// The full text for the communication manager test. Neighbouring 16-bit fields are shown with
// different signs: FFFF is 65535 as the correlation identifier but -1 as the stack head. The same
// label can stand on several lines, as with the three split locations, so the order of the lines
// is the only thing that tells those values apart.
constexpr char kCmnmgrExpected[] =
    " =**= DRDA COMMUNICATION MANAGER CONTROL BLOCK - TOP LEVEL =**= \n"
    " Defined Size                                            : 544\n"
    " Actual Size                                             : 544\n"
    "    Address of pointer to comm handle                    : 2266ABEF\n"
    "    Address of pointer to UCconHandle                    : 11569ADE\n"
    "    ZRC                                                  : DF2367AC\n"
    "    Size of communication buffer send and receive        : -264996676\n"
    "    Flags at begin DSS                                   : -837658725\n"
    "    Current correlation identifier                       : 65535\n"
    "    Current correlation identifier stack size            : 7\n"
    "    Current correlation identifier stack head            : -1\n"
    "    Current correlation identifier stack tail            : -2\n"
    "    Possible Segmented Codepoint                         : 9320\n"
    "    Possible Segmented reply object                      : (TRUE)\n"
    "    Communication Error                                  : (FALSE)\n"
    "    Communication Handle allocated                       : (TRUE)\n"
    "    Set to SQLC_AR or SQLC_AS                            : SQLJC_AS (0x02)\n"
    "\n"
    "    === SENT BUFFER INFORMATION STRUCTURE ===\n"
    "        Address of the first buffer in the cache         : 7ABE0347\n"
    "        Address of the first buffer in the list          : 69AEF236\n"
    "        Address of the last buffer in the list           : 599DE125\n"
    "        Address of the primary buffer                    : 488CD014\n"
    "        Address of the first DSS current corrid          : 377BBF04\n"
    "        Address of the first buffer in current DSS       : 266AAFF3\n"
    "        Current loction in current buffer                : E3276CB0\n"
    "        Number of cached buffers                         : -770221153\n"
    "        Number of bytes left before split condition      : -1039775090\n"
    "        Address of lasst DSS continuation length         : F4387CC1\n"
    "        Current DSS header                               : 165A9EE2\n"
    "        Number of bytes left in DSS logical record       : -1309329027\n"
    "        Number of bytes written for current DSS          : -1595660179\n"
    "        Starting offset in buffer 1 of current DSS       : 2126710603\n"
    "        Previous corrid bytes used                       : 1857222202\n"
    "        CCSID Manager Type                               : 998229000\n"
    "        Send Flags                                       : 711963639\n"
    "\n"
    "    ====== ENCRYPTION INFORMATION STRUCTURE ===\n"
    "           Address of crypt cipher context               : 1A5EA2E6\n"
    "           Address of current send buffer                : 094D91D5\n"
    "           Address of input location                     : F83C80C5\n"
    "           Block Size                                    : -416517964\n"
    "           Available Buffer Space                        : -686071901\n"
    "           Split index                                   : -972403054\n"
    "           Split bytes                                   : -1241956990\n"
    "           Encryption Active                             : (TRUE)\n"
    "           DSS to be encrypted                           : (TRUE)\n"
    "           Address of split location                     : 93D81C60\n"
    "           number of bytes to write to this buffer       : -2084107441\n"
    "           Address of split location                     : 72B6FA3E\n"
    "           number of bytes to write to this buffer       : 1638263086\n"
    "           Address of split location                     : 5094D91D\n"
    "           number of bytes to write to this buffer       : 1065666572\n"
    "\n"
    "    === RECEIVED BUFFER INFORMATION STRUCTURE ===\n"
    "        Address of recevied buffer                       : 2F73B7FB\n"
    "        Current location in buffer                       : 1E62A6EA\n"
    "        Number of bytes left before split condition      : 223450586\n"
    "        Number of bytes left to read                     : -62880311\n"
    "        Length of current DSS segment                    : -349145928\n"
    "        Number of bytes received                         : -618699865\n"
    "        Total bytes received for request/chain           : -905031018\n"
    "        CCSID Manager Type                               : -1460850315\n"
    "        Format information of current DSS                : 100\n"
    "        Continuation indicator                           : (TRUE)\n"
    "        True if buffer already allocated by CMNMGR       : (TRUE)\n"
    "\n"
    "    ====== DECRYPTION INFORMATION STRUCTURE ===\n"
    "           Address of crypt cipher context               : 87CB0F53\n"
    "           Address of saved current location             : 76BAFE43\n"
    "           Block Size                                    : 1705635378\n"
    "           Last DSS Padding                              : 1419369761\n"
    "           Bytes Held Back                               : (TRUE)\n"
    "           Temp Buffer in use                            : (TRUE)\n"
    "           Decryption Active                             : (TRUE)\n";

}  // namespace

// Ties each title to its formatter and to the record length its row demands. The sizes are those
// of the fixed blocks: an SQLDD needs only its 56-byte head, because the elements after it vary in
// number. A need of 0 means that the row takes a record of any length, and the formatter itself
// must cope with short ones.
TEST(DrdaRoutes, TitlesReachTheirFormattersWithTheirSizes) {
  const struct {
    const char* title;
    const char* target;
    uint32_t need;
  } cases[] = {
      {"**** DRDA ASCB ****", "fmt_DrdaAscb", 2432},
      {"**** DRDA ATTRIBUTES ****", "fmt_DrdaAttributes", 28},
      {"**** DRDA CMNMGR CB ****", "fmt_DrdaCmnmgrCb", 544},
      {"**** RECEIVE BUFFER ****", "formatDrdaBufferRecord", 0},
      {"**** SEND BUFFERS ****", "formatDrdaBufferRecord", 0},
      {"*** INPUT SQLDD ***", "fmt_SQLDD", 56},
      {"*** OUTPUT SQLDD ***", "fmt_SQLDD", 56},
      {"*** DESCRIBE INPUT SQLDD ***", "fmt_SQLDD", 56},
      {"**** DRDA ARCB ****", "fmt_DrdaArcb", 1400},
      {"**** AR REQUEST LIST ****", "fmt_ArRequestList", 0},
  };
  for (const auto& c : cases) {
    qx5test::expectRoutesTo(c.title, c.target);
    if (c.need) {
      // Only rows with a size can refuse a short record; for the others there is no shorter length
      // to try.
      qx5test::expectRefusesShortRecord(c.title, c.need);
    } else {
      // For the rows without a size the table entry is read directly, so a minimum added to one of
      // them by mistake is noticed. The null check must come first, since the next line goes
      // through the pointer.
      const qx5::Route* r = qx5::findRoute(c.title);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->needSize, 0u) << c.title;
    }
  }
}

// The value arrives as 32 bits but only its lowest byte decides. 0x100 is not zero, yet its low
// byte is, so it prints FALSE; 2 and 0xFF show that any other low byte counts as true, not just 1.
TEST(DrdaPrintTrueFalse, OnlyALowByteOfZeroIsFalse) {
  const struct {
    uint32_t v;
    const char* text;
  } cases[] = {{0, "(FALSE)\n"}, {1, "(TRUE)\n"}, {2, "(TRUE)\n"}, {0xFF, "(TRUE)\n"}, {0x100, "(FALSE)\n"}};
  for (const auto& c : cases) {
    Out out;
    qx5::printTrueFalse(out, c.v);
    EXPECT_EQ(out.text(), c.text) << c.v;
  }
}

// Two entries of 28 bytes each, the second starting at offset 28. The values are chosen to show
// how each field is read: the row count is signed (-5), the sync type is unsigned (0x8001 is
// 32769), and addresses and flags keep their leading zeros.
TEST(DrdaRequestList, EveryWholeEntryPrintsItsSevenLines) {
  Data d(56);
  d.u32(0, 0x11223344).u32(4, 0x55667788).u32(8, 0).i32(12, -5).i32(16, 13).u32(20, 0x00ABCDEF);
  // The two bytes at offset 26 follow the sync type and belong to no printed field. Setting them
  // to FFFF would spoil the 32769 if the sync type were read as four bytes.
  d.u16(24, 0x8001).u16(26, 0xFFFF);
  // Command 5 has no name, so this entry also covers the "Undefine" text next to a named command
  // in the first one.
  d.u32(28, 0xA0A0A0A0).u32(32, 1).u32(36, 2).i32(40, 7).i32(44, 5).u32(48, 0xFFFFFFFF).u16(52, 2);
  EXPECT_EQ(run(qx5::fmt_ArRequestList, d),
            " Address of pointer to request specific struct.: 11223344\n"
            " Address of pointer to diag. struct.           : 55667788\n"
            " Address of pointer to 1st diag. struct.       : 00000000\n"
            " Row count                                     : -5\n"
            " Command sent                                  : SQLJR_RQST_TYPE_EXCSQLSTT\n"
            " Flags associated with this request            : 00ABCDEF\n"
            " Sync type                                     : 32769\n\n"
            " Address of pointer to request specific struct.: A0A0A0A0\n"
            " Address of pointer to diag. struct.           : 00000001\n"
            " Address of pointer to 1st diag. struct.       : 00000002\n"
            " Row count                                     : 7\n"
            " Command sent                                  : Undefine\n"
            " Flags associated with this request            : FFFFFFFF\n"
            " Sync type                                     : 2\n\n");
}

// The commands tested are 1 and 23, numbers just past or below the named ones (0, 24 and -1), and
// 5, a gap between named values. A record shorter than one entry prints nothing at all, neither a
// heading nor a notice.
TEST(DrdaRequestList, CommandNamesAndLengths) {
  const struct {
    int32_t command;
    const char* name;
  } cases[] = {{1, "SQLJR_RQST_TYPE_EXCSAT"},    {4, "SQLJR_RQST_TYPE_ACCRDB"}, {5, "Undefine"},
               {6, "SQLJR_RQST_TYPE_BGNATMCHN"}, {23, "SQLJR_RQST_TYPE_SYNCRSY"}, {24, "Undefine"},
               {0, "Undefine"},                  {-1, "Undefine"}};
  for (const auto& c : cases) {
    const std::string text = run(qx5::fmt_ArRequestList, Data(28).i32(16, c.command));
    // The line is searched for with its newline, so a name that merely starts with the expected
    // one does not pass.
    EXPECT_NE(text.find(" Command sent                                  : " + std::string(c.name) + "\n"),
              std::string::npos)
        << c.command;
  }
  EXPECT_EQ(run(qx5::fmt_ArRequestList, Data(27, 0x41)), "");
  EXPECT_EQ(run(qx5::fmt_ArRequestList, Data(0)), "");
  // 83 bytes hold two whole entries; the rest is not printed.
  const std::string two = run(qx5::fmt_ArRequestList, Data(83));
  // The sync type is the last line of an entry and appears once in each, so counting it counts the
  // entries that were printed to their end: 83 bytes are 2 x 28 plus 27 left over.
  size_t entries = 0;
  // Each search starts one character after the previous hit; starting at the hit itself would find
  // it again and never end.
  for (size_t at = two.find(" Sync type"); at != std::string::npos; at = two.find(" Sync type", at + 1)) ++entries;
  EXPECT_EQ(entries, 2u);
}

// The block on its own, without the ARCB around it. The type definition is a signed 32-bit number
// at offset 0, nine 16-bit manager levels follow from offset 4, and the received set is the word
// at offset 24.
TEST(DrdaAttributes, TheBlockAloneAndItsTypeDefinitionNames) {
  Data d(28);
  d.i32(0, 3);
  // Every level gets its own value, 32769, 32772 and so on up to 32793 for the ninth, so two
  // swapped levels would show. All have the top bit set, which would print as negative numbers if
  // they were read as signed.
  for (uint32_t k = 0; k < 9; ++k) d.u16(4 + 2 * k, static_cast<uint16_t>(0x8000 + 3 * k + 1));
  // Offset 22 lies between the ninth level and the word at 24 and is not printed; EEEE would give
  // itself away if a field were read from there. The received set begins with a zero byte to prove
  // that it is padded to eight digits.
  d.u16(22, 0xEEEE).u32(24, 0x00C0FFEE);
  EXPECT_EQ(run(qx5::fmt_DrdaAttributes, d),
            " =**= DRDA ATTRIBUTES CONTROL BLOCK - TOP LEVEL =**= \n"
            "      DRDA Data Type Definition Name: DRDA_TYPDEFNAM_IEEE (3)\n"
            "      === DRDA MANAGER LEVELS STRUCTURE ===\n"
            "          Communication manager     : 32769\n"
            "          RDB manager               : 32772\n"
            "          Agent manager             : 32775\n"
            "          SQLAM manager             : 32778\n"
            "          CCSID manager             : 32781\n"
            "          SECURITY manager          : 32784\n"
            "          RESYNC manager            : 32787\n"
            "          SYNCPOINT manager         : 32790\n"
            "          XA manager                : 32793\n"
            "          Manager level received set: 00c0ffee\n");
  // The known numbers print a name and an unknown one prints a fixed text, but the number itself
  // always follows in brackets, so nothing is lost for 7 or -1.
  const struct {
    int32_t v;
    const char* line;
  } names[] = {{0, "DRDA_TYPDEFNAM_370 (0)\n"},
               {1, "DRDA_TYPDEFNAM_400 (1)\n"},
               {2, "DRDA_TYPDEFNAM_INTEL (2)\n"},
               {7, "Undefined Data Type Definition Name! (7)\n"},
               {-1, "Undefined Data Type Definition Name! (-1)\n"}};
  for (const auto& c : names) {
    // Only the first field differs between these records, and only its line is searched for.
    const std::string text = run(qx5::fmt_DrdaAttributes, Data(28).i32(0, c.v));
    EXPECT_NE(text.find("      DRDA Data Type Definition Name: " + std::string(c.line)), std::string::npos) << c.v;
  }
}

// Compares the entire output, so a missing, added or moved line fails even when every value is
// right.
TEST(DrdaArcb, WholeBlockInTheTablesOrder) {
  Data d = pattern(1400);
  // Overrides the pattern where a readable or special value is wanted: the eye catcher padded to
  // 12 bytes with NULs, type definition 2 (INTEL), connection state 2, a zero at offset 65 that
  // gives the only FALSE in the text, a count of 3 offsets, and type definition 7, which has no
  // name. The explicit length of 12 is needed because a string built from the literal alone would
  // stop at its first NUL.
  d.text(0, std::string("QX5ARCB\0\0\0\0\0", 12)).i32(12, 2).i32(40, 2).u8(65, 0).u16(488, 3).i32(788, 7);
  // The NULs after the name end it at six characters; without them the pattern bytes that follow
  // would be printed as part of the name.
  d.text(832, std::string("QX5DB1") + std::string(14, '\0'));
  // The array's size includes the terminating NUL of the literal, so one is taken off. Giving the
  // length, and not relying on a terminator, keeps the three whole-block tests alike, and the ASCB
  // text cannot do without it.
  EXPECT_EQ(run(qx5::fmt_DrdaArcb, d), std::string(kArcbExpected, sizeof(kArcbExpected) - 1));
}

TEST(DrdaArcb, EyeCatcherRdbNameAndConnectionState) {
  // An eye catcher without a NUL prints its 12 bytes; the Rdb name its 255.
  Data d(1400);
  // Both texts are longer than their room: 15 characters for the 12-byte eye catcher and 260 for a
  // name of at most 255. The surplus "XYZ" falls into the type definition field at offset 12,
  // which this test does not look at.
  d.text(0, "QX5ARCBEYE12XYZ").text(832, std::string(260, 'R'));
  const std::string text = run(qx5::fmt_DrdaArcb, d);
  EXPECT_NE(text.find(" Eye Catcher                       : QX5ARCBEYE12\n"), std::string::npos);
  // The newline right after the 255 letters is what proves the limit; without it a longer run of R
  // would match as well.
  EXPECT_NE(text.find(f7("Rdb Name") + std::string(255, 'R') + "\n"), std::string::npos);
  // Covers the four named states and a value on either side of them. Unknown values keep their
  // sign.
  const struct {
    int32_t v;
    const char* text;
  } states[] = {{0, "DISCONNECTED (0)"}, {1, "POOLED (1)"}, {2, "AUTHENTICATION EXCHANGE (2)"},
                {3, "CONNECTED (3)"},    {4, "Unknown (4)"}, {-7, "Unknown (-7)"}};
  for (const auto& c : states) {
    const std::string t = run(qx5::fmt_DrdaArcb, Data(1400).i32(40, c.v));
    // Including the label of the next line checks that nothing is printed between the state and
    // the line after it.
    EXPECT_NE(t.find(f7("connection state") + c.text + "\n" + f7("Licence held")), std::string::npos) << c.v;
  }
}

// The stored count decides how many offsets are shown, within fixed bounds. A count of 0 still
// prints the first value, because the labelled line is always there, and anything over 100 prints
// exactly 100.
TEST(DrdaArcb, GenericOffsetsByCount) {
  Data d(1400);
  // One hundred words from offset 88 end at 488, where the count itself is stored. Reading a 101st
  // value would therefore print the count as if it were an offset.
  for (uint32_t i = 0; i < 100; ++i) d.u32(88 + 4 * i, 0x100 + i);
  const struct {
    uint16_t count;
    uint32_t values;  // values printed
  } cases[] = {{0, 1}, {1, 1}, {3, 3}, {100, 100}, {101, 100}, {0xFFFF, 100}};
  // 100 and 101 stand on either side of the limit, and FFFF shows that the count is held to it as
  // a large unsigned number as well.
  for (const auto& c : cases) {
    d.u16(488, c.count);
    const std::string text = run(qx5::fmt_DrdaArcb, d);
    // Only the first value has the label; the loop below adds the others behind a blank label of
    // the same width. For a count of 3 this gives 0X100, 0X101 and 0X102.
    std::string want = f7("Array of varsect offsets to GENERIC options") + "0X100\n";
    for (uint32_t i = 1; i < c.values; ++i) {
      char v[16];
      // The # form adds the 0X prefix in upper case for any value but zero. All values here are at
      // least 0x100, so each has it. The buffer of 16 leaves ample room for the prefix, eight
      // digits and the newline.
      snprintf(v, sizeof v, "%#X\n", 0x100 + i);
      want += f7("") + v;
    }
    // Ending the expected text with the label that follows the offsets makes one value too many
    // fail, not only one too few.
    want += f7("Number of data bytes written (FDODTA length)");
    EXPECT_NE(text.find(want), std::string::npos) << c.count;
  }
}

// A 56-byte head and two elements of 16 bytes. The defined size of 72 is the head with one
// element, while the actual size of 88 is the length of the record. The extension pointer is
// stored at offset 8 but printed last, after the codepages, so the printed order is not the stored
// order.
TEST(DrdaSqldd, HeadAndElements) {
  Data d(56 + 2 * 16);
  // The word at offset 12 is filled with FFFFFFFF and must not appear anywhere, since no line of
  // the head shows it. The counts 4, 2, 1 and 3 are all different, so that two exchanged counts
  // would be seen.
  d.text(0, "SQLDDQX5").u32(8, 0x0BADF00D).u32(12, 0xFFFFFFFF).u32(16, 4).u32(20, 2).u32(24, 1).u32(28, 3);
  // The SQLAM level is signed and prints as -7, while the row size is unsigned and prints as
  // 4294967280 rather than -16.
  d.i32(32, -7).i32(36, 2).u32(40, 0xFFFFFFF0).u32(44, 0xAB).u16(48, 1208).u16(50, 819).u16(52, 1200);
  d.u16(54, 65535);
  // The first element fills its 16-bit fields at offsets 4, 6 and 8 from its start; 7777 at offset
  // 10 is not printed. The codepage 1208 comes out as 0X4B8 here but in decimal in the head.
  d.u32(56, 0x20).u16(60, 0x1C4).u16(62, 1208).u16(64, 4).u16(66, 0x7777);
  // The second element starts at 56 + 16 = 72. Its zeros print as a plain 0, because the prefixed
  // hex form adds no 0X to zero.
  d.u32(72, 0).u16(76, 0x3C0).u16(78, 0).u16(80, 0);
  EXPECT_EQ(run(qx5::fmt_SQLDD, d),
            " Defined Size                      : 72\n"
            " Actual Size                       : 88\n"
            "\n"
            "    eyeCatcher                                        : SQLDDQX5\n"
            "    number of value elements allocated                : 4\n"
            "    number of value elements in use                   : 2\n"
            "    number of elements that are Externalized Data     : 1\n"
            "    number of elements that are non null Externalized : 3\n"
            "    SQLAM level                                       : -7\n"
            "    Datatype definition                               : 2\n"
            "    maximum row size                                  : 4294967280\n"
            "    flags                                             : 0x000000ab\n"
            "    codepage                                          : 1208\n"
            "    single byte codepage                              : 819\n"
            "    double byte codepage                              : 1200\n"
            "    XML codepage                                      : 65535\n"
            "    pointer to the sqldd extension                    : 0BADF00D\n"
            "    === SQLDD ARRAY===                                \n"
            "       DDValue                                        : [0]\n"
            "          DDlen                                       : 0X20\n"
            "          DDtype                                      : 0X1C4\n"
            "          DDcodepage                                  : 0X4B8\n"
            "          DDExtDtaLenSize                             : 0X4\n"
            "       DDValue                                        : [1]\n"
            "          DDlen                                       : 0\n"
            "          DDtype                                      : 0X3C0\n"
            "          DDcodepage                                  : 0\n"
            "          DDExtDtaLenSize                             : 0\n");
}

// The count in use comes from the record and may promise more elements than there are bytes. What
// fits is printed, then one notice stands for the rest.
TEST(DrdaSqldd, CountInUseAgainstTheRecord) {
  const std::string tail = "    === SQLDD ARRAY===                                \n";
  // None in use: the head and the heading only.
  std::string text = run(qx5::fmt_SQLDD, Data(56 + 16).u32(20, 0));
  // The record has room for an element, but the count says none, so the output must end with the
  // heading. Room alone does not cause an element to be printed.
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  // Three in use, room for one and a half: one element, then the notice.
  text = run(qx5::fmt_SQLDD, Data(56 + 24).u32(20, 3));
  // 24 bytes after the head are one whole element and half of another. The half is not printed in
  // part; the notice takes its place.
  EXPECT_NE(text.find("[0]\n"), std::string::npos);
  EXPECT_EQ(text.find("[1]\n"), std::string::npos);
  // Comparing the end of the text shows that the notice is the last thing written.
  EXPECT_EQ(text.substr(text.size() - qx5test::outsideNotice("DDValue").size()), qx5test::outsideNotice("DDValue"));
  // A head alone with a huge count: no element, one notice.
  text = run(qx5::fmt_SQLDD, Data(56).u32(20, 0xFFFFFFFF));
  // The notice is built from the name DDValue too, so the search uses the name with two blanks
  // after it, which occurs only in the padded label of an element line.
  EXPECT_EQ(text.find("DDValue  "), std::string::npos);
  EXPECT_NE(text.find(qx5test::outsideNotice("DDValue")), std::string::npos);
}

// A pattern record with chosen values at the places worth checking. The parts are addressed as
// start plus offset within the part: the SQL work area at 24, the generator part at 512, the
// connection part at 828 and the error state at 1636. These are the same offsets the part tests
// use on records of their own.
Data ascbRecord() {
  Data d = pattern(2432);
  // Offset 112 of the work area gets FFFFFFFF and offset 116 gets 1. The printed -1 shows that
  // only the first of these two words is used. The zero at offset 65 makes the Array Input Flag
  // FALSE, while the other flags stay TRUE through their nonzero pattern bytes.
  d.text(0, "QX5ASCBEYE01").i32(16, 4).u8(24 + 65, 0).u32(24 + 112, 0xFFFFFFFF).u32(24 + 116, 1);
  // Two manager-level pairs are announced, whose own values come from the pattern. The three
  // lengths belong to the external name (3), the product data (0) and the release level (5).
  d.u32(512 + 140, 2).u16(828 + 2, 3).u16(828 + 4, 0).u16(828 + 6, 5);
  // The length of 3 is passed explicitly so that the NUL and the B behind it get into the record.
  // The release level needs no terminator, since its stored length is 5.
  d.text(828 + 9, std::string("A\0B", 3)).text(828 + 528, "R0501");
  // The 36 NULs clear the rest of the name's room, so that it ends after RESOURCE and not
  // somewhere in the pattern.
  d.text(1636 + 9, "QX5DB1 RESOURCE" + std::string(36, '\0'));
  const size_t sq = 1636 + 84;
  // The whole 136-byte SQLCA is cleared before its fields are set, and this order must stay:
  // clearing later would wipe them, and without it pattern bytes would show in the texts. The
  // message length of 6 matches "QX5TAB" on the next line.
  d.text(sq, std::string(136, '\0')).text(sq, "SQLCA   ").i32(sq + 8, 136).i32(sq + 12, -204).u16(sq + 16, 6);
  d.text(sq + 18, "QX5TAB").text(sq + 88, "SQLRI01 ");
  // Six numbers from offset 96 take 24 bytes and so end at 120, where the warning flags begin.
  // Each has its own value, so a wrong index would show.
  for (uint32_t i = 0; i < 6; ++i) d.i32(sq + 96 + 4 * i, static_cast<int32_t>(i + 1));
  d.text(sq + 120, "W          ").text(sq + 131, "42704");
  return d;
}

TEST(DrdaAscb, WholeBlockInTheTablesOrder) {
  // The explicit length is required here: the expected text contains a NUL in the external name,
  // and a string made from the bare array would end there and drop the rest.
  EXPECT_EQ(run(qx5::fmt_DrdaAscb, ascbRecord()), std::string(kAscbExpected, sizeof(kAscbExpected) - 1));
}

// Checks the ASCB parts one at a time on small records, where limits and odd values can be set
// without touching the whole-block text. Offsets here count from the start of the part, so 112 is
// the field that ascbRecord sets at 24 + 112.
TEST(DrdaAscb, StatesOffsetsLevelsAndTexts) {
  const struct {
    int32_t v;
    const char* text;
  } states[] = {{0, "SQLJS_NOT_DEFINED (0)\n"}, {7, "SQLJS_IN_ATMCOMPOUND (7)\n"}, {8, "Unknown state (8)!\n"},
                {-1, "Unknown state (-1)!\n"}};
  for (const auto& c : states) {
    Out out;
    qx5::fmtEnum_SqlamState(out, c.v);
    EXPECT_EQ(out.text(), c.text);
  }
  // The offset for absolute and relative fetch shows its first 4 bytes.
  const std::string off = "            Offset for absolute and relative             : ";
  // With all bytes FF, the field reads as -1. Clearing just the word at 112 then gives 0 although
  // the word after it is still FF.
  Data w(488, 0xFF);
  EXPECT_NE(run(qx5::fmt_AscbSqlWorkArea, w).find(off + "-1\n"), std::string::npos);
  w.u32(112, 0);
  EXPECT_NE(run(qx5::fmt_AscbSqlWorkArea, w).find(off + "0\n"), std::string::npos);

  // Manager-level pairs: the count line, then two lines a pair, at most 43.
  const std::string count = "        Number of manager levels specified               : ";
  Data g(316);
  // 43 pairs of four bytes from offset 144 end at 316, exactly the size of the part, which is
  // where the limit of 43 comes from. Numbering the codepoints from 0x1400 shows which pair a line
  // was printed from.
  for (uint32_t i = 0; i < 43; ++i) g.u16(144 + 4 * i, static_cast<uint16_t>(0x1400 + i)).u16(146 + 4 * i, 7);
  // The count line is searched for from the end of the text, and everything after it is compared,
  // so filled pairs must stay hidden while the count is 0.
  EXPECT_EQ(run(qx5::fmt_AscbGeneratorInformation, g).substr(run(qx5::fmt_AscbGeneratorInformation, g).rfind(count)),
            count + "0\n\n");
  // A count of 2 shows the first two pairs only. They are numbered from 1, so pair 1 has codepoint
  // 0x1400, and the number is padded to two places.
  g.u32(140, 2);
  std::string t = run(qx5::fmt_AscbGeneratorInformation, g);
  EXPECT_EQ(t.substr(t.rfind(count)), count + "2\n\n" +
                                          "        MGRLVLRM  1 codepoint                            : 0x1400\n"
                                          "        MGRLVLRM  1 level                                : 7\n\n"
                                          "        MGRLVLRM  2 codepoint                            : 0x1401\n"
                                          "        MGRLVLRM  2 level                                : 7\n\n");
  // A count far above the room must stop at the last pair that lies inside the part: 43 is printed
  // and 44 is not.
  g.u32(140, 1000);
  t = run(qx5::fmt_AscbGeneratorInformation, g);
  EXPECT_NE(t.find("        MGRLVLRM 43 level                                : 7\n\n"), std::string::npos);
  EXPECT_EQ(t.find("MGRLVLRM 44"), std::string::npos);

  // Counted texts: exactly their length, bounded by their room.
  Data c(808);
  // The external name claims 300 bytes but its room is 256, from offset 9 up to 265, where the
  // product data starts. A missing limit would let "NOTSHOWN" run into the name. The product
  // length of 0 must hide that same text on its own line.
  c.u16(2, 300).u16(4, 0).u16(6, 0xFFFF).text(9, std::string(256, 'E')).text(265, "NOTSHOWN");
  // The release level has 280 bytes, from 528 to the end of the part at 808. Its stored length of
  // FFFF must be cut to that room, or the read would go past the record.
  c.text(528, std::string(280, 'L'));
  t = run(qx5::fmt_AscbConnectionInformation, c);
  EXPECT_NE(t.find("        External Name                                    : " + std::string(256, 'E') +
                   "\n        Product Specific Data                            : \n"),
            std::string::npos);
  // 282 is the colon and blank plus the 280 letters. The part ends right after the text with no
  // newline of its own, although the whole-block text has one at this point.
  EXPECT_EQ(t.substr(t.size() - 282), ": " + std::string(280, 'L'));
}

// Compares every line of the block, with the few overridden fields showing flags and signs that
// the pattern would not reliably give.
TEST(DrdaCmnmgr, WholeBlockInTheTablesOrder) {
  Data d = pattern(544);
  // The zero at 39 makes Communication Error the only FALSE, and 2 at 41 selects the AS text. The
  // four 16-bit values check the sign of each field: FFFF prints as 65535 at offset 28 but as -1
  // at 32, and FFFE at 34 prints as -2.
  d.u8(39, 0).u8(41, 2).u16(28, 0xFFFF).u16(30, 7).u16(32, 0xFFFF).u16(34, 0xFFFE);
  EXPECT_EQ(run(qx5::fmt_DrdaCmnmgrCb, d), std::string(kCmnmgrExpected, sizeof(kCmnmgrExpected) - 1));
}

// The line has just two possible texts, and the number in brackets is part of the text and not the
// stored byte: 0 and 255 both print 0x02. A reader of a dump therefore cannot tell those values
// from a real 2.
TEST(DrdaCmnmgr, OnlyOneNamesTheRequester) {
  const struct {
    uint8_t v;
    const char* text;
  } cases[] = {{1, "SQLJC_AR (0x01)\n"}, {2, "SQLJC_AS (0x02)\n"}, {0, "SQLJC_AS (0x02)\n"}, {255, "SQLJC_AS (0x02)\n"}};
  for (const auto& c : cases) {
    const std::string t = run(qx5::fmt_DrdaCmnmgrCb, Data(544).u8(41, c.v));
    // The byte is turned into an int for the failure message, since a stream would otherwise write
    // it as a character.
    EXPECT_NE(t.find("    Set to SQLC_AR or SQLC_AS                            : " + std::string(c.text)),
              std::string::npos)
        << int(c.v);
  }
}

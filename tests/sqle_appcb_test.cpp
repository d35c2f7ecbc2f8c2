// Application control block: the block proper, the authentication
// information, the gateway connection data, the monitor counters and times,
// the short titles and the two printers no title reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/sqle_appcb.h"
#include "route_checks.h"

using qx5::Bytes;
using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// Checks the printed text of an application control block by writing known values at chosen
// offsets, formatting the record and comparing the result. Most tests build a record of this full
// size and format the whole block, while the gateway tests build that block alone, so their
// offsets start from its own first byte. Long outputs are checked as ordered pieces, short or
// delicate ones by equality or substring. 0x1979 is 6521 bytes, one more than the offset 0x1978 of
// the last byte the tests set.
constexpr uint32_t kSize = 0x1979;

// Drops the formatter's return value, so tests built on this helper judge the text alone.
std::string appcb(const Data& d) {
  Out out;
  qx5::fmt_SQLE_APPCB(out, view(d));
  return out.text();
}

// Calls the gateway printer without the surrounding control block, which lets a test compare its
// complete output and hand it sizes that the block's route would refuse.
std::string gwData(const Bytes& b) {
  Out out;
  qx5::printGwConnectData(out, b);
  return out.text();
}

// Matches at any position, so expected lines in the tables can leave out the padding to the left
// of a label.
bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// Each piece appears, in this order, after the previous one.
void expectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
  // Marks the end of the previous match. Starting the next search here makes repeated lines count
  // once per piece and forbids overlap. Text between two pieces is allowed, but inside one piece
  // the lines must be adjacent.
  size_t at = 0;
  for (const std::string& p : pieces) {
    const size_t found = text.find(p, at);
    // A fatal assertion returns from this helper and not from the test that called it, so
    // statements after the call still run when a piece is missing.
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": [" << p << "]";
    at = found + p.size();
  }
}

// Pins two families of titles in upper and lower case. The long names lead to the full formatter,
// which needs 6521 bytes, the decimal form of kSize. The short names lead to the printer that
// writes nothing.
TEST(SqleAppCb, RoutesAndNeeds) {
  for (const char* title : {"SQLEAPPCB", "APPCB", "SQLE_APPCB", "SQLE_APP_CB", "sqleappcb", "appcb"}) {
    qx5test::expectRoutesTo(title, "fmt_SQLE_APPCB");
    qx5test::expectRefusesShortRecord(title, 6521);
  }
  for (const char* title : {"SQLEACB", "ACB", "SQLE_ACB", "sqleacb", "acb"}) {
    qx5test::expectRoutesTo(title, "fmt_SQLE_ACB");
    const qx5::Route* r = qx5::findRoute(title);
    // Must be fatal, because the next line dereferences the route.
    ASSERT_NE(r, nullptr);
    // A need of zero means that a record of any length satisfies this route.
    EXPECT_EQ(r->needSize, 0u) << title;
  }
}

// A 64-byte record with a valid identifier at its start still gives empty text and a return of 0,
// so silence here is the expected success and no sign of an error.
TEST(SqleAppCb, ShortTitlesPrintNothing) {
  Data d(64);
  d.text(0, "SQLEACB");
  Out out;
  EXPECT_EQ(qx5::fmt_SQLE_ACB(out, view(d)), 0);
  EXPECT_EQ(out.text(), "");
}

// Sets fields in groups and expects them in print order, which differs from offset order: the
// value at 0xE07 is printed before those at 0xD8C and 0xDF4, for example. Moving a line in the
// formatter to follow the layout would break this test.
TEST(SqleAppCb, BlockProperInPrintOrder) {
  Data d(kSize);
  // Several values repeat their own offset, such as 0xDC4 at 0xDC4, so a read from the wrong place
  // shows up in the failed text. Zero pointers cover the Null wording beside them.
  d.text(0x00, "SQLEACB").u32(0xDB4, 0).u32(0xDB8, 0x2000DB8).u32(0xDBC, 0).u32(0xDC4, 0xDC4).u8(0xE07, 'Y');
  // An untranslated state prints twice: its low byte as a character, then the whole value in hex.
  // 0x4141 therefore gives "A" followed by 4141.
  d.u32(0x14A0, 0x14A0).u32(0x1498, 0x4141).u32(0xD8C, 0xD8C).u32(0xD90, 0);
  // 0xFFFF must come out as 65535, which holds the codepage fields to an unsigned reading. The
  // signed fields are covered by -16 and -1 in the next lines.
  d.u16(0xDF4, 1).u16(0xDF6, 1208).u16(0xDF8, 0xFFFF).u16(0xDFA, 850).u16(0x186C, 2);
  d.text(0xE1B, "QX5ALIAS").i32(0xDF0, -16).text(0x186E, "QX5NODE1").text(0xE08, "QX5DB1");
  d.text(0x125C, "*LOCAL.qx5inst1.260101120000").u16(0xE04, 42).i32(0xDDC, 30).i32(0xDE0, -1);
  d.text(0x1332, "QX5USER").text(0x129D, "*LOCAL.qx5inst1.260101120000.0042").text(0x1308, "QX5/LNX 1.2.3");
  // The two bytes at the end of the record differ in form: 0xAB prints as lower-case hex "ab", and
  // the zero after it prints as (Null).
  d.u8(0x1977, 0xAB).u8(0x1978, 0).i32(0xDE4, 4711).u32(0xDEC, 0x10010);
  // One single piece, so these lines must follow one another without a gap, up to the heading of
  // the authentication block that comes next.
  expectInOrder(appcb(d), {
      "              Control block ID is : SQLEACB\n"
      "                        bsuTranCB : Null\n"
      "                       bsuAppSaCB : 02000DB8\n"
      "                      masterAppCB : Null\n"
      "                        dpsTranCB : 00000DC4\n"
      "    Database use marker is set at : Y\n"
      "                            acbFlag : 0x000014a0\n"
      "                Information state : A(Could not translate : 4141 )\n"
      "                Pointer to dbNLSAppCB : 00000D8C\n"
      "                Pointer to unicodeNLSAppCB : (Null)\n"
      "                Pointer to dbNLSDbCB : (Null)\n"
      "                Pointer to unicodeNLSDbCB : (Null)\n"
      "                Pointer to dbNLSUnicodeCB : (Null)\n"
      "                Pointer to unicodeNLSUnicodeCB : (Null)\n"
      "            Country code value is : 1\n"
      "                Codepage value is : 1208\n"
      " Double-byte application codepage : 65535\n"
      "      DOS Codepage of application : 850\n"
      "               Type of datastream : 2\n"
      "           Alias name of database : QX5ALIAS\n"
      "       Admin/database authorities : -16\n"
      "Nodename associated with database : QX5NODE1\n"
      "                     Database name: QX5DB1\n"
      "           Inbound application ID : *LOCAL.qx5inst1.260101120000\n"
      "   Inbound application sequence # : 42\n"
      "                  Client platform : 30\n"
      " Communication platform on client : -1\n"
      "                     Execution ID : QX5USER\n"
      "        DRDA AS correlation token : *LOCAL.qx5inst1.260101120000.0042\n"
      "                Product signature : QX5/LNX 1.2.3\n"
      "                     XA DTP state : ab\n"
      "Rollbacks for global transactions : (Null)\n"
      "             Process ID of client : 4711\n"
      "       The action being performed : (Rolling fwd by tablespace)\n"
      "\nSQLACB->SQLEX_AUTHINFO_T Structure\n",
  });
}

// In an empty record a zero number can print as (Null), as the sequence number and process ID do,
// while an empty text leaves nothing after its colon. The information state still emits its low
// byte, here a real zero character, which has to be built with std::string(1, '\0') because a
// plain literal would end there.
TEST(SqleAppCb, ZeroValuesWithNullTexts) {
  const Data d(kSize);
  expectInOrder(appcb(d), {
      "              Control block ID is : \n"
      "                        bsuTranCB : Null\n",
      "    Database use marker is set at : (Null)\n",
      "                Information state : " + std::string(1, '\0') + "(No info)\n",
      "   Inbound application sequence # : (Null)\n",
      "                     XA DTP state : (Null)\n"
      "Rollbacks for global transactions : (Null)\n"
      "             Process ID of client : (Null)\n"
      "       The action being performed : (No action)\n",
  });
}

// Both fields are matched as whole values and not bit by bit. 0x10800 has a name while 0x10000
// alone is unknown, and 0x6 stays untranslated although 0x2 has a name. In the state lines the
// character before the bracket is the low byte, so 0x80000041 shows "A" and 0x4000 shows a zero
// character.
TEST(SqleAppCb, InformationStatesAndActions) {
  const struct {
    uint32_t off;
    uint32_t value;
    std::string line;
  } cases[] = {
      {0x1498, 0x4000, "Information state : " + std::string(1, '\0') + "(Recovery of inconsistent database in progress)\n"},
      {0x1498, 0x2, "Information state : \x02(Cleanup already in progress)\n"},
      {0x1498, 0x8000, "Information state : " + std::string(1, '\0') + "(Optional recreate index)\n"},
      {0x1498, 0x6, "Information state : \x06(Could not translate : 6 )\n"},
      {0x1498, 0x80000041, "Information state : A(Could not translate : 80000041 )\n"},
      {0xDEC, 0x10000, "The action being performed : Unknown value : 10000 \n"},
      {0xDEC, 0x10000000, "The action being performed : (Stops state checking)\n"},
      {0xDEC, 0x100, "The action being performed : (Drop database)\n"},
      {0xDEC, 0x3, "The action being performed : Unknown value : 3 \n"},
      {0xDEC, 0x10800, "The action being performed : (Start/Shutdown phase of load)\n"},
  };
  for (const auto& c : cases) {
    // A fresh record per case keeps the other fields zero, so a value from one case cannot satisfy
    // the next.
    Data d(kSize);
    d.u32(c.off, c.value);
    EXPECT_TRUE(contains(appcb(d), c.line)) << c.line;
  }
}

// The lengths below are distances between neighbouring offsets. For the alias, 0xE1B plus 1089 is
// 0x125C, where the inbound application ID begins. A printer that trusted a terminating zero would
// run on into that ID.
TEST(SqleAppCb, InlineTextsStopAtTheNextFieldInOffsetOrder) {
  Data d(kSize);
  // Every text filled to the next field with no zero byte, and the next
  // field holding letters that must not show.
  d.text(0x00, std::string(0x1C, 'I'));
  d.text(0xE08, std::string(19, 'D')).text(0xE1B, std::string(1089, 'A')).text(0x125C, std::string(65, 'N'));
  // The "zz" lies at 0x12DE, directly after the 65 bytes of the token at 0x129D, and would be
  // appended to the token if its limit were too large.
  d.text(0x129D, std::string(65, 'T')).text(0x12DE, "zz").text(0x1308, std::string(42, 'P'));
  d.text(0x1332, std::string(286, 'E')).text(0x1450, "zz").text(0x186E, std::string(265, 'H'));
  // This byte follows the 265 bytes of the node name. It is the letter "A" if the name runs over,
  // yet its own line must show it as hex 41.
  d.u8(0x1977, 0x41);
  const std::string text = appcb(d);
  // The newline at the end of each expected text is what proves the stop, since one further
  // character would push it away.
  EXPECT_TRUE(contains(text, "Control block ID is : " + std::string(0x1C, 'I') + "\n"));
  EXPECT_TRUE(contains(text, "Database name: " + std::string(19, 'D') + "\n"));
  EXPECT_TRUE(contains(text, "Alias name of database : " + std::string(1089, 'A') + "\n"));
  EXPECT_TRUE(contains(text, "Inbound application ID : " + std::string(65, 'N') + "\n"));
  EXPECT_TRUE(contains(text, "DRDA AS correlation token : " + std::string(65, 'T') + "\n"));
  EXPECT_TRUE(contains(text, "Product signature : " + std::string(42, 'P') + "\n"));
  EXPECT_TRUE(contains(text, "Execution ID : " + std::string(286, 'E') + "\n"));
  EXPECT_TRUE(contains(text, "Nodename associated with database : " + std::string(265, 'H') + "\n"));
  EXPECT_TRUE(contains(text, "XA DTP state : 41\n"));
}

// Formats the same record twice and changes just the byte at 0xD5 in between. The group values are
// present in both runs, so their absence in the first shows that the flag decides, and not their
// content.
TEST(SqleAppCb, AuthInfoWithAndWithoutGroups) {
  Data d(kSize);
  d.i32(0x34, 8).u32(0x1C, 0).i32(0x50, -1).u32(0x20, 0x2000020).text(0x75, "QX5USER").u8(0x74, 4);
  // The byte at 0xD6 is printed before the one at 0xD5, because the group lines have to come
  // directly after the flag that controls them.
  d.u8(0xD2, 1).u8(0xD3, 2).u8(0xD4, 3).u8(0xD6, 6).u8(0xD5, 0);
  // The length is taken from the low 16 bits: 0x12345678 gives 0x5678, which is 22136. A zero
  // buffer prints as 00000000 here, unlike the zero userid_ptr, which prints as NULL.
  d.u32(0x38, 0x38).u16(0x3C, 0xFFFF).u32(0x40, 0).u32(0x44, 0x12345678);
  const std::string without = appcb(d);
  const std::string head =
      "\nSQLACB->SQLEX_AUTHINFO_T Structure\n"
      "                 userid_len : 8\n"
      "                 userid_ptr : NULL\n"
      "               password_len : -1\n"
      "               password_ptr : 02000020\n"
      "                     authid : QX5USER\n"
      "                   authtype : 4\n"
      "                   usertype : 1\n"
      "              authenticated : 2\n"
      "              userid_source : 3\n"
      "             context_status : 6\n";
  // Joining the flag's line to the next heading in one string leaves no room for group lines
  // between them.
  EXPECT_TRUE(contains(without, head + "            groups_obtained : 0\n\nsqlexGwConnectData Structure\n"));
  EXPECT_FALSE(contains(without, "grouplist"));
  d.u8(0xD5, 1);
  EXPECT_TRUE(contains(appcb(d), head +
                                     "            groups_obtained : 1\n"
                                     "   grouplist.heap_handle : 00000038\n"
                                     "       grouplist.num_ids : 65535\n"
                                     "           grouplist.buf : 00000000\n"
                                     "        grouplist.length : 22136\n"
                                     "\nsqlexGwConnectData Structure\n"));
}

TEST(SqleAppCb, AuthidStopsBeforeUsertype) {
  Data d(kSize);
  // Fills the 93 bytes from 0x75 up to 0xD2 without a terminator and puts an "X" in the byte after
  // them, so an overrun by one is visible.
  d.text(0x75, std::string(0xD2 - 0x75, 'U')).u8(0xD2, 'X');
  EXPECT_TRUE(contains(appcb(d), "authid : " + std::string(0xD2 - 0x75, 'U') + "\n"));
}

// The stored lengths, and not zero bytes, decide how much of these texts is printed. "QX5C" with
// length 1 gives "Q", "QX5A" with length 2 gives "QX", and length 0 leaves an empty value.
TEST(SqleAppCb, GwConnectDataLengthsCodesAndTexts) {
  Data g(0x9D3);
  g.u32(0x00, 3).u32(0x04, 4).u32(0x08, 0).u32(0x0C, 2).u32(0x10, 1).u32(0x14, 14).u32(0x18, 18);
  g.u32(0x1C, 16).u32(0x20, 0).u32(0x24, 5).u32(0x28, 32);
  // The byte 2 at 0x32 must print as TRUE, so any nonzero value has to count and not 1 alone.
  g.u16(0x2C, 3).u16(0x2E, 0xFFFF).u8(0x30, 255).u8(0x31, 13).u8(0x32, 2).u8(0x33, 1).u8(0x34, 1);
  // Four bytes are stored but the length is 3, so "a", the zero and "c" are printed and "d" is
  // not. The expected string passes an explicit size of 43 because the embedded zero would
  // otherwise cut it short.
  g.text(0x35, std::string(32, 'N')).bytes(0x55, {'a', 0, 'c', 'd'}).text(0x857, "QX5C").text(0x876, "QX5A");
  // The bytes at 0x995 belong to a field whose line may give its length but not its content. The
  // recognisable word makes a leak easy to search for.
  g.text(0x895, "LDAP1").text(0x995, "SECRETIV");
  const std::string expected = std::string(
      "\nsqlexGwConnectData Structure\n"
      "                   originalUseridLen : 3\n"
      "                    connectUseridLen : 4\n"
      "                     switchUseridLen : 0\n"
      "                           authidLen : 2\n"
      "                    connectAuthidLen : 1\n"
      "    originalUserSavedEncryptedPwdLen : 14\n"
      "      switchUserSavedEncryptedPwdLen : 18\n"
      "              originalUserSavedIVLen : 16\n"
      "                switchUserSavedIVLen : 0\n"
      "                 userRegistryNameLen : 5\n"
      "                 gwSavedNamespaceLen : 32\n"
      "                   connectDrdaSecMec : 0003 [SQLJ_DDM_SEC_USERIDPWD: userid and password]\n"
      "                switchUserDrdaSecMec : FFFF [<Invalid Value>]\n"
      "                     connectAuthType : 255 [SQL_AUTHENTICATION_NOT_SPEC: Authentication Not Specified]\n"
      "                  switchUserAuthType : 13 [<Invalid Value>]\n"
      "                 switchUserPerformed : TRUE\n"
      "                       userid_source : 1 [SQLEX_UNAME_FROM_OS]\n"
      "                  gwConnectionSource : 1 [SQLEX_GW_REMOTE_CLIENT]\n"
      "\n                    gwSavedNamespace : ") +
      std::string(32, 'N') + std::string("\n                      originalUserid : a\0c", 43) +
      "\n                        switchUserid : "
      "\n                       connectAuthid : Q"
      "\n                              authid : QX"
      "\n                    userRegistryName : LDAP1"
      "\n                 originalUserSavedIV : (16 bytes, not shown)"
      "\n                   switchUserSavedIV : (0 bytes, not shown)"
      "\n\n";
  const std::string text = gwData(view(g));
  EXPECT_EQ(text, expected);
  EXPECT_FALSE(contains(text, "SECRET"));
}

// Probes the edges of the name tables: 16 is named and 17 is invalid for the security code, 12 is
// named and 13 is invalid for the authentication type.
TEST(SqleAppCb, GwConnectDataCodeNames) {
  const struct {
    uint32_t off;
    uint8_t value;
    const char* line;
  } cases[] = {
      {0x2C, 0, "connectDrdaSecMec : 0000 [SQLJ_DDM_SEC_NOT_SPECIFIED: Not Specified (ie. SNA, non DCE)]\n"},
      {0x2C, 16, "connectDrdaSecMec : 0010 [SQLJ_DDM_SEC_EUSRIDONL: Encrypted Userid Only]\n"},
      {0x2C, 17, "connectDrdaSecMec : 0011 [<Invalid Value>]\n"},
      {0x30, 0, "connectAuthType : 0 [SQL_AUTHENTICATION_SERVER: Authenticate on Server]\n"},
      {0x30, 12, "connectAuthType : 12 [SQL_AUTHENTICATION_DATAENC_CMP: Auth at server with or without encrypted data "
                 "(Valid only at server)]\n"},
      {0x30, 13, "connectAuthType : 13 [<Invalid Value>]\n"},
      {0x33, 0, "userid_source : 0 [SQLEX_UNAME_FROM_USER]\n"},
      {0x33, 2, "userid_source : 2 [SQLEX_UNAME_FROM_UNKNOWN]\n"},
      {0x33, 3, "userid_source : 3 [<Invalid Value>]\n"},
      {0x34, 0, "gwConnectionSource : 0 [SQLEX_GW_LOCAL_CLIENT]\n"},
      {0x34, 2, "gwConnectionSource : 2 [<Invalid Value>]\n"},
      {0x32, 0, "switchUserPerformed : FALSE\n"},
  };
  for (const auto& c : cases) {
    Data g(0x9D3);
    // One byte is enough even for the two-byte code at 0x2C: it lands in the low half, and the
    // high half stays zero, giving 0010 for 16.
    g.u8(c.off, c.value);
    EXPECT_TRUE(contains(gwData(view(g)), c.line)) << c.line;
  }
}

// A length above the field's capacity prints an error line and then the bytes of the full field,
// no more. A length equal to the capacity, such as 31 for authid, is still normal.
TEST(SqleAppCb, GwTextsOverCapacityPrintTheErrorAndCapacityBytes) {
  Data g(0x9D3);
  // 0xFFFFFFFF has to be compared as unsigned. Read as a signed number it would be -1 and slip
  // under the limit of 31.
  g.u32(0x00, 2000).u32(0x28, 33).u32(0x1C, 0xFFFFFFFF).u32(0x0C, 31).u32(0x24, 257);
  for (uint32_t k = 0; k < 1025; ++k) g.u8(0x55 + k, static_cast<uint8_t>('a' + k % 26));
  // The "!" sits at 0x456, the first byte after the 1025 bytes that start at 0x55. The length of
  // the next text is zero, so the mark can appear only if the first one overruns.
  g.u8(0x456, '!').text(0x35, std::string(32, 'N')).text(0x876, std::string(31, 'A')).text(0x895, std::string(256, 'R'));
  std::string userid;
  // Repeats the formula used to fill the record, so the expected text has the same 1025 letters.
  for (uint32_t k = 0; k < 1025; ++k) userid += static_cast<char>('a' + k % 26);
  const std::string text = gwData(view(g));
  expectInOrder(text, {
      "\n ERROR gwSavedNamespaceLen greater than sizeof(gwSavedNamespace)=32"
      "\n              ERROR gwSavedNamespace : " + std::string(32, 'N') +
          "\n ERROR originalUseridLen greater than sizeof(originalUserid)=1025"
          "\n                ERROR originalUserid : " + userid +
          "\n                        switchUserid : "
          "\n                       connectAuthid : "
          "\n                              authid : " + std::string(31, 'A') +
          "\n ERROR userRegistryNameLen greater than sizeof(userRegistryName)=256"
          "\n              ERROR userRegistryName : " + std::string(256, 'R') +
          "\n ERROR originalUserSavedIVLen greater than sizeof(originalUserSavedIV)=31"
          "\n           ERROR originalUserSavedIV : (31 bytes, not shown)"
          "\n                   switchUserSavedIV : (0 bytes, not shown)\n\n",
  });
  EXPECT_FALSE(contains(text, "!"));
}

// Here the stored length is acceptable for the field but not for the view. From 0x55 to the end at
// 0x60 there are 11 bytes, while the length asks for 100, so the text begins and a notice replaces
// the rest. An empty view gives no output.
TEST(SqleAppCb, GwConnectDataHandedFewerBytesStaysInside) {
  EXPECT_EQ(gwData(Bytes()), "");
  Data g(0x60);
  g.u32(0x00, 100).text(0x55, "QX5U");
  const std::string text = gwData(view(g));
  EXPECT_TRUE(contains(text, "\n                      originalUserid : QX5U"));
  EXPECT_TRUE(contains(text, "*** originalUserid: the rest lies outside the record ***\n"));
}

// Many values echo the last digits of their offset, such as 24 at 0x1624, which ties a line to its
// source. The value 0x14C0 appears in decimal as 5312.
TEST(SqleAppCb, MonitorLinesAndTimes) {
  Data d(kSize);
  d.i32(0x1580, 1580).i32(0x158C, -1).i32(0x14C0, 0x14C0).i32(0x15B4, 15).i32(0x1624, 24).i32(0x1628, 28);
  d.i32(0x1560, 60).u32(0x17D8, 0x20017D8).i32(0x17DC, 7).i32(0x17E0, -2).i32(0x14B0, 1).i32(0x1620, 20);
  // Times are pairs of seconds and microseconds in adjacent words. Setting just the first word, as
  // at 0x15A0, must leave 0 microseconds, and seconds are signed.
  d.i32(0x1584, 1700000000).i32(0x1588, 5).i32(0x15A0, -1).i32(0x1760, 60).i32(0x1764, 64).i32(0x16B8, 3);
  d.i32(0x1644, 44).i32(0x168C, 8).i32(0x1690, 9);
  const std::string text = appcb(d);
  // The gateway block's closing blank lines lead into the monitor heading.
  expectInOrder(text, {
      "\n\nSQLE_ACB -> SQLMON_ACB Structure\n"
      "                      application status : 1580\n"
      "         lock escalations since appl con : -1\n"
      "       x-lock escalations since appl con : 0\n"
      "       deadlocks detected since appl con : 0\n"
      "           lock waits since appl connect : 5312\n",
      "                   hash join overflows   : 15\n",
      "       # of int. Rollbacks since connect : 0\n"
      "      # of Deadlock Rollbacks since conn : 24\n"
      "       # of Binds/Precomps since connect : 28\n"
      "         # of Rows Deleted since connect : 60\n",
      "                 Ptr to current statement: 020017D8\n"
      "              Current statement operation: 7\n"
      "           Current statement subsection #: -2\n",
      "       Number of rows read since connect : 1\n",
      "                 Catalog cache overflows : 20\n"
      "                 Ptr to this agents bpcb : ",
      "last appl status change time\n     Seconds : 1700000000\nMicroseconds : 5\n\n"
      "Time When Lock Wait Entered\n     Seconds : -1\nMicroseconds : 0\n\n"
      "Statement user CPU time\n",
      "System CPU time for UDF's in stmt\n     Seconds : 60\nMicroseconds : 64\n\n"
      "        no. of sorts executed for a stmt : 3\n"
      "Application user CPU start time\n     Seconds : 44\nMicroseconds : 0\n\n"
      "Application system CPU start time\n",
      "User CPU time for DARI & UDFs\n",
      "System CPU time for DARI & UDFs\n     Seconds : 8\nMicroseconds : 9\n\n",
  });
  const std::string last = "System CPU time for DARI & UDFs\n     Seconds : 8\nMicroseconds : 9\n\n";
  // Compares the tail by position, so nothing may be printed after the last time. If the text were
  // shorter than the tail, the subtraction would wrap and substr would throw.
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST(SqleAppCb, BpcbLineShowsWhereTheEmbeddedBlockLiesInTheFile) {
  const Data d(kSize);
  // The third argument gives the view a starting position in the file. The printed address is that
  // base plus the block's offset: 0x00100000 plus 0x15C0 is 001015C0. The previous test leaves
  // this value out of its expected line.
  const Bytes b(d.vec().data(), kSize, 0x00100000);
  Out out;
  qx5::fmt_SQLE_APPCB(out, b);
  EXPECT_TRUE(contains(out.text(), "                 Ptr to this agents bpcb : 001015C0\n"));
}

// Calls the field-style printer directly on a block of 936 bytes, which is 0x3A8. At level 1 the
// header is indented by three spaces and the field by six, and the level must be back at 1
// afterwards.
TEST(SqleAppCb, MonitorBlockInFieldLines) {
  Data d(936);
  d.i32(0xD8, -42);
  const Bytes b(d.vec().data(), 936, 0x200);
  Out out;
  qx5::FormatContext ctx;
  ctx.level = 1;
  EXPECT_EQ(qx5::fmt_sqlmon_acb(out, ctx, b), 0);
  EXPECT_EQ(out.text(), "\n   sqlmon_acb: Address:00000200, Size:x3A8, Size:936\n      x00D8\tagent_status                  -42\n");
  EXPECT_EQ(ctx.level, 1);
}

// The heading ignores the nesting: with level 2 it still starts at the left margin, and the level
// is left as it was.
TEST(SqleAppCb, HeadingPrinter) {
  Out out;
  qx5::FormatContext ctx;
  ctx.level = 2;
  EXPECT_EQ(qx5::fmt_SQLE_ACB_heading(out, ctx), 0);
  EXPECT_EQ(out.text(), "\nstruct SQLE_ACB: (not much!)\n");
  EXPECT_EQ(ctx.level, 2);
}

}  // namespace

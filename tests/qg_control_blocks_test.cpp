// Federated control blocks by action.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/qg_control_blocks.h"
#include "route_checks.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// Callers pass the title with its own leading blank, and some with a trailing one, so " REQUEST"
// comes out as "\n  REQUEST\n". Those blanks are part of the expected text; trimming a title here
// breaks the comparison.
std::string heading(const std::string& title) { return "\n " + title + "\n  ================================== "; }

// A fresh stream per call means the returned text holds one block and nothing left over from an
// earlier action.
std::string format(const Data& d, int32_t action) {
  Out out;
  qx5::formatQgControlBlock(out, view(d), action);
  return out.text();
}

// The row order carries the action numbers: the first row must be routed with constant 1 and the
// tenth with 10. A row added in the middle or moved shifts the number expected of every row after
// it.
TEST(QgControlBlocks, RoutesWithTheirActionsAndSizes) {
  const struct {
    const char* title;
    uint32_t need;
  } cases[] = {
      {"QG QVDBCB", 20},       {"QG QVACB", 24},    {"QG APPQVCB", 53},         {"QG SERVER ATTRIBUTES", 2320},
      {"QG QVFMP AGTCB", 12},  {"QG REQUEST", 184}, {"QG REMOTE_OPERATION", 44}, {"QG FMP_RUNTIME_OBJ", 76},
      {"QG REMOTE_CONNECTION", 30}, {"QG TRANQVCB", 157},
  };
  int32_t action = 0;
  for (const auto& c : cases) {
    // These helpers use ASSERT inside their own functions, so a failure there returns only from
    // the helper. The loop goes on, which is why the route is checked for null again before it is
    // dereferenced.
    qx5test::expectRoutesTo(c.title, "formatQgControlBlock");
    qx5test::expectRefusesShortRecord(c.title, c.need);
    ASSERT_NE(qx5::findRoute(c.title), nullptr);
    EXPECT_EQ(qx5::findRoute(c.title)->constant, ++action) << c.title;
  }
}

TEST(QgControlBlocks, InvalidAction) {
  // 11 and 0 are the values just outside the accepted range of 1 to 10. The message carries the
  // number alone, with no block heading before it.
  EXPECT_EQ(format(Data(4), 11), "\n Invalid action(11)\n\n");
  EXPECT_EQ(format(Data(4), 0), "\n Invalid action(0)\n\n");
}

TEST(QgControlBlocks, DbBlockPointersAndNulls) {
  // Untouched bytes of the record are zero, so the fields at 0x04 and 0x0C supply the NULL lines.
  // Only zero becomes NULL: 0xFFFFFFFF still prints as an address, and 0x10 is padded to 00000010.
  Data d(20);
  d.u32(0x00, 0x1A2B3C4D).u32(0x08, 0xFFFFFFFF).u32(0x10, 0x00000010);
  EXPECT_EQ(format(d, 1), heading(" Quorvane DB control block ") +
                              "\n    Address of qv_heap = 1A2B3C4D"
                              "\n    Address of wrapper_cache = NULL"
                              "\n    Address of server_cache = FFFFFFFF"
                              "\n    Address of nickname_cache = NULL"
                              "\n    Address of user_cache = 00000010\n\n");
}

TEST(QgControlBlocks, AgentBlock) {
  Data d(24);
  // Addresses print in upper-case hex without a prefix, while qvflag prints 0xC0DE as 0x0000c0de,
  // in lower case with one.
  d.u32(0x08, 0xAB).u32(0x10, 0x20).u32(0x14, 0xC0DE);
  EXPECT_EQ(format(d, 2), heading(" Quorvane Agent control block ") +
                              "\n    Address for list of servers = NULL"
                              "\n    Address for list of wrappers= NULL"
                              "\n    Address for list of nicknames = 000000AB"
                              "\n    Address of lob_buf = 00000020"
                              "\n    qvflag = 0x0000c0de\n\n");
}

TEST(QgControlBlocks, AppBlockAndItsByteValue) {
  Data d(53);
  // The byte at 0x34 is the last of the 53 bytes. Its printed value ends with a line break of its
  // own, which is why this block closes with three line breaks where the others have two.
  d.u32(0x14, 0x11).u32(0x24, 0x22).u32(0x28, 0x33).i32(0x2C, -1).i32(0x30, 2).u8(0x34, 0x41);
  EXPECT_EQ(format(d, 3), heading(" Quorvane Application control block ") +
                              "\n    Address of wrapper cache status object = 00000011"
                              "\n    Address of server cache status object is NULL"
                              "\n    Address of user cache status object is NULL"
                              "\n    Address for server_attributes = NULL"
                              "\n    Address of federated svpt = 00000022"
                              "\n    Address for federated cur_passthru_svr = 00000033"
                              "\n    passthru_type = -1 "
                              "\n    client_connect_mode = 2 "
                              "\n    SATchg_allowed: 0x41= 65=`A`\n\n\n");
  // Each value shows a different branch: 0x41 and the blank 0x20 are printable and get their
  // character, 0x07 and 0xFF get none. The decimal is padded to three places, so 7 takes two
  // blanks and 255 takes none.
  const struct {
    uint8_t v;
    const char* text;
  } bytes[] = {{0x41, "0x41= 65=`A`\n"}, {0x07, "0x07=  7\n"}, {0xFF, "0xff=255\n"}, {0x20, "0x20= 32=` `\n"}};
  for (const auto& b : bytes) {
    Out out;
    qx5::printQgByteValue(out, b.v);
    EXPECT_EQ(out.text(), b.text);
  }
}

TEST(QgControlBlocks, ServerAttributesWalkWholeArraysDroppingZeros) {
  Data d(2320);
  // Text is planted past zero bytes on purpose. "OPT" starts five bytes into its array, and "z"
  // sits 2048 bytes after "ab", at 0x902, just before the integer at 0x904. Output that stopped at
  // the first zero would lose both.
  d.text(0x000, "SRV").text(0x081 + 5, "OPT").text(0x102, "ab").text(0x102 + 2048, "z");
  d.i32(0x904, 3).i32(0x908, -8).i32(0x90C, 2049);
  EXPECT_EQ(format(d, 4), heading(" Quorvane Server Attributes ") +
                              "\n server_name: SRV\n option: OPT\n setting: abz"
                              "\n serverLn =  3\n optionLn =  -8\n settingLn = 2049\n\n");
}

TEST(QgControlBlocks, FmpAgentOperationRuntimeConnectionTransaction) {
  Data fa(12);
  fa.i32(0x00, 5).u32(0x04, 0x44);
  EXPECT_EQ(format(fa, 5), heading(" QVFMP AGENT CONTROL BLOCK") +
                               "\n    Address of Trusted_QV_UfobP = 00000044"
                               "\n    Address for Cached Request = NULL\n    status = 5 \n\n");
  Data op(44);
  op.i32(0x04, 8).u32(0x1C, 0x55);
  EXPECT_EQ(format(op, 7), heading(" REMOTE_OPERATION") +
                               "\n    Operation Kind is: svpt_kind "
                               "\n    Address for Remote_Connection = NULL"
                               "\n    Address for input_data = NULL"
                               "\n    Address for output_data = 00000055"
                               "\n    Address for SQL_statement = NULL\n\n");
  Data rt(76);
  // The object type is -1, so the name lookup has to work for a negative code as well.
  rt.i32(0x40, -1).i32(0x44, 6).i32(0x48, -7);
  EXPECT_EQ(format(rt, 8), heading(" Runtime Object") +
                               "\n    ObjectType is: SQLQG_RTO_MAX \n    OtherInfo = 6\n    status = -7\n\n");
  Data rc(30);
  // Three 16-bit fields are read with different signs: status 65535 stays unsigned, while codepage
  // 0xFDE9 is 65001 and prints as 65001 - 65536 = -535. Kind 3 has no name and falls to the
  // invalid line, after which the remaining fields still print.
  rc.i32(0x04, 3).u16(0x14, 1).u16(0x16, 65535).i32(0x18, 12).u16(0x1C, 0xFDE9);
  EXPECT_EQ(format(rc, 9), heading(" REMOTE_CONNECTION") +
                               "\n    Invalid Connection kind(3)"
                               "\n    Address for Remote_Server = NULL"
                               "\n    Address for FencedRemote_User = NULL"
                               "\n    connected = 1\n    status = 65535\n    rmid = 12\n    codepage =  -535\n\n");
  Data tr(157);
  tr.u32(0x04, 0x66).i32(0x0C, 1).i32(0x10, 2).i32(0x14, 3).text(0x1C, "QX5FED1");
  EXPECT_EQ(format(tr, 10), heading(" Quorvane Transaction Control Block") +
                                "\n    Address of F1PC rm list for current transaction = 00000066"
                                "\n    Address of F2PC rm list for current transaction is NULL"
                                "\n    fed_access = 1 \n    update_mode = 2 \n    tran_flags = 3 "
                                "\n    upd_1pc_server: QX5FED1\n\n");
}

// The print order differs from the storage order: isolation at 0x76 comes before sqrioblk at 0x5C,
// and m_action at 0x68 comes last. Nearly every field has its own value, so two swapped offsets
// show up in the text.
TEST(QgControlBlocks, RequestInPrintOrder) {
  Data d(184);
  d.u32(0x00, 0xA0).u32(0x40, 0xA4).i32(0x50, 24).i32(0x54, -2).i32(0x58, 3).i32(0x5C, 4).i32(0x60, 819);
  d.i32(0x64, 1200).i32(0x68, 9).i32(0x6C, 8).u16(0x70, 1208).u16(0x72, 2).u16(0x74, 1).u8(0x76, 0xAB);
  d.text(0x77, "QX5LAND").text(0x99, "QX5USER1");
  EXPECT_EQ(format(d, 6), heading(" REQUEST") +
                              "\n    Address for Server = 000000A0"
                              "\n    Address for rstate_info = NULL"
                              "\n    Address for stp_runtime_obj = NULL"
                              "\n    Address for agt_runtime_obj = NULL"
                              "\n    Address for wrapper_info = NULL"
                              "\n    Address for server_info = NULL"
                              "\n    Address for user_info = NULL"
                              "\n    Address for Runtime_Obj = NULL"
                              "\n    Address for piece_lob = 000000A4"
                              "\n    ReqType is: SQLQG_FMP_FETCH "
                              "\n    status = -2 "
                              "\n    row_status =  3"
                              "\n    isolation =  AB"
                              "\n    sqrioblk = 4 "
                              "\n    codepage =  1208"
                              "\n    sbcs_cp =  819"
                              "\n    dbcs_cp =  1200"
                              "\n    datastream =  2"
                              "\n    db_country_code =  1"
                              "\n    db_territory: QX5LAND"
                              "\n    authidlen =  8"
                              "\n    authid: QX5USER1"
                              "\n    m_action = 9\n\n");
  Data bad(184);
  // Code 21 has no name in the request table. The number is printed instead and the block carries
  // on, which the status line in the searched piece confirms.
  bad.i32(0x50, 21);
  EXPECT_NE(format(bad, 6).find("\n    Invalid RequestType(21) \n    status = 0 "), std::string::npos);
}

TEST(QgControlBlocks, NullBlocksAndTheStreamSetOnEveryEntry) {
  Out a;
  // A null request still gets its heading, then one notice in place of the fields.
  qx5::formatQgControlBlock(a, qx5::Bytes(), 6);
  EXPECT_EQ(a.text(), heading(" REQUEST") + "\n Request is NULL\n\n");
  // Each entry prints to its own stream, not to the one an earlier call set.
  Out b, c;
  qx5::printQgRemoteOperation(b, qx5::Bytes());
  // The length 3 is given to the string explicitly, because a plain literal would end at the
  // embedded zero. The zero is dropped and the character after it is kept, giving "xy".
  qx5::printQgChars(c, view(Data().text(0, std::string("x\0y", 3))), 3);
  EXPECT_EQ(b.text(), heading(" REMOTE_OPERATION") + "\n rstate_info is  NULL");
  EXPECT_EQ(c.text(), "xy");
  // The first stream is compared again after the two later calls, so text sent to a stream
  // remembered from the first call would be noticed here.
  EXPECT_EQ(a.text(), heading(" REQUEST") + "\n Request is NULL\n\n");
  EXPECT_STREQ(qx5::lookupQgCodeName(qx5::kQgRequestTypes, 47), "SQLQG_FMP_JAVASDK");
  EXPECT_EQ(qx5::lookupQgCodeName(qx5::kQgRequestTypes, 21), nullptr);
}

}  // namespace

// Application-services rows.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/sqle_app_records.h"
#include "platform/engine.h"
#include "route_checks.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// The success code is checked here, so callers compare text alone. A failing formatter is reported
// without stopping the test, and the text it produced is still returned.
std::string format(int32_t (*f)(Out&, qx5::Bytes), const Data& d) {
  Out out;
  EXPECT_EQ(f(out, view(d)), 0);
  return out.text();
}

TEST(SqleAppRecords, RoutesAndNeeds) {
  // The third value is the record length in bytes that the formatter needs. It covers the fixed
  // fields: SQLE ACTIVE AGENT ends with a halfword at 0x34, giving 54. Where a text closes the
  // record, its start is the limit, as with 71 (0x47) for SQLE GPOOL.
  const struct {
    const char* title;
    const char* target;
    uint32_t need;
  } cases[] = {
      {"SQLE GAPPTBL", "fmt_SQLE_GAPPTBL", 28},          {"SQLE GPOOL", "fmt_SQLE_GPOOL", 71},
      {"GAPPLS", "fmt_SQLE_GAPPLS", 108},                {"SQLE GAPPLS", "fmt_SQLE_GAPPLS", 108},
      {"SQLE DISP AGENT", "fmt_SQLE_DISP_AGENT", 4},     {"SQLE ACTIVE AGENT", "fmt_SQLE_ACTIVE_AGENT", 54},
      {"SQLE APPNODEFAILURE", "fmt_SQLE_APPNODEFAILURE", 8},
  };
  for (const auto& c : cases) {
    qx5test::expectRoutesTo(c.title, c.target);
    qx5test::expectRefusesShortRecord(c.title, c.need);
  }
}

Data appTable() {
  Data d(28);
  // Values at the edges show how each field is read. The index 65535 stays positive, so it is
  // unsigned, while the node 0xFFFE prints as -2. The index is stored first but printed second.
  d.u16(0x00, 65535).u16(0x02, 0xFFFE).i32(0x04, 12).i32(0x08, 4321).u32(0x0C, 0xABC).i32(0x10, -3);
  // The last GXID part is unsigned too: 40000 would print as -25536 if read as signed.
  d.u16(0x14, 1).u16(0x16, 2).u16(0x18, 3).u16(0x1A, 40000);
  return d;
}

TEST(SqleAppRecords, AppTableWithoutAnEngineHasNoGxid) {
  // The expected text holds only while no engine block is set, so a pointer left behind by another
  // test stops this one at once.
  ASSERT_EQ(qx5::engine::sqlz_krcbp, nullptr);
  EXPECT_EQ(format(qx5::fmt_SQLE_GAPPTBL, appTable()),
            "coornode coorindx NumAgents CoorPID  appStatus maStatus\n"
            "-------- -------- --------- -------- --------- --------\n"
            "-00000002 00065535 000000012 00004321 -000000003 00000abc");
}

TEST(SqleAppRecords, AppTableOfAPartitionedInstance) {
  Data krcb(0x14A4);
  // The view has its own variable because the global keeps its address through the formatter call.
  // The block ends at 0x14A4, directly after the flag.
  const qx5::Bytes flagged = view(krcb.u32(0x14A0, 1));
  qx5::engine::sqlz_krcbp = &flagged;
  const std::string text = format(qx5::fmt_SQLE_GAPPTBL, appTable());
  // An engine block with the flag at zero must give the same heading as no block at all, which
  // shows that the flag decides and not the pointer.
  Data off(0x14A4);
  const qx5::Bytes clear = view(off);
  qx5::engine::sqlz_krcbp = &clear;
  const std::string unflagged = format(qx5::fmt_SQLE_GAPPTBL, appTable());
  // The pointer refers to locals of this test, and the test above requires it to be null.
  qx5::engine::sqlz_krcbp = nullptr;
  EXPECT_EQ(text,
            "coornode coorindx NumAgents CoorPID  appStatus maStatus GXID\n"
            "-------- -------- --------- -------- --------  -------- ----\n"
            "-00000002 00065535 000000012 00004321 -000000003 00000abc 1-2-3-40000");
  EXPECT_EQ(unflagged.find("GXID"), std::string::npos);
}

TEST(SqleAppRecords, AgentPoolRow) {
  Data d(0x47);
  // The first three texts are longer than their columns and are cut to 8, 9 and 8 characters. The
  // program name starts where the fixed part ends, at 0x47, and is printed in full.
  d.u16(0x00, 3).u16(0x02, 7).i32(0x04, 98765).text(0x08, "Associated").text(0x1C, "Coordinator");
  d.u32(0x30, 0x2E00AB00).text(0x34, "QX5DB1ALIAS").text(0x47, "qx5batch.exe");
  EXPECT_EQ(format(qx5::fmt_SQLE_GPOOL, d),
            "agnt pid  state    type     coornode  coorindx  appl grp dbalias  appl name\n"
            "--------  -------- -------- --------- --------- -------- -------- ---------\n"
            "00098765 Associat Coordinat 000000007 000000003 2e00ab00 QX5DB1AL qx5batch.exe");
}

TEST(SqleAppRecords, ApplicationListRowCutsItsTexts) {
  Data d(0x6C);
  d.u16(0x00, 9).u16(0x02, 1).i32(0x04, 1234).i32(0x08, -56).u32(0x0C, 0xAC1);
  // The name has 22 characters and fills the space from 0x42 right up to the next field at 0x58.
  // No terminator separates them, so the cut to nine characters also keeps the read inside the
  // field.
  d.text(0x10, "QX5USER1").text(0x2F, "QX5DB1").text(0x42, "qx5appl_with_long_name").u32(0x58, 0xA);
  d.u32(0x5C, 0xB).u32(0x60, 0xFFFFFFFF).u32(0x64, 0).i32(0x68, 77);
  EXPECT_EQ(format(qx5::fmt_SQLE_GAPPLS, d),
            "  Appl. Handle     Coord.     Appl.                                       \n"
            "coornode coorindx   PID    Client PID  authid  acbInfo  dbalias  appl name action   env_mode tranflag "
            "qpbypass  appl. UID  \n"
            "-------- -------- -------- ---------- -------- -------- -------- --------- -------- -------- -------- "
            "-------- ------------\n"
            "00000001 00000009  0001234 -0000000056 QX5USER1 00000AC1 QX5DB1   qx5appl_w 0000000A 0000000B FFFFFFFF "
            "00000000 000000000077\n");
}

TEST(SqleAppRecords, DispatchedAgent) {
  Data d(4);
  // The text begins at the required length of 4 and is cut to eight characters.
  d.i32(0, 4242).text(4, "SubAgentX");
  EXPECT_EQ(format(qx5::fmt_SQLE_DISP_AGENT, d), "PID      Type\n-------- --------\n00004242 SubAgent\n");
  // A record of exactly four bytes is accepted: the text is empty and its column is filled with
  // eight blanks.
  EXPECT_EQ(format(qx5::fmt_SQLE_DISP_AGENT, Data(4)), "PID      Type\n-------- --------\n00000000         \n");
}

TEST(SqleAppRecords, ActiveAgentNodeTexts) {
  const std::string heading =
      "         agent  wait  chan             chan                oth  \n"
      "PID      type   for   addr             state               node \n"
      "-------- ------ ----- ---------------- ------------------- ----------\n";
  const struct {
    int16_t node;
    const char* text;
  } cases[] = {{-1, "  MULTI"}, {12, "     12"}, {-2, "     -2"}, {32767, "  32767"}};
  for (const auto& c : cases) {
    Data d(0x36);
    // The type is cut to six characters and the wait reason to five. The state is stored in 32
    // bits but printed with sixteen digits.
    d.i32(0x00, 77).text(0x04, "Coordinator").text(0x18, "LOCKWAIT").u32(0x2C, 0x2F00C0DE).u32(0x30, 0x1F);
    d.u16(0x34, static_cast<uint16_t>(c.node));
    EXPECT_EQ(format(qx5::fmt_SQLE_ACTIVE_AGENT, d),
              heading + "00000077 Coordi LOCKW 2F00C0DE         0x000000000000001f " + c.text + "\n");
  }
}

TEST(SqleAppRecords, NodeFailure) {
  Data d(8);
  // The node number is padded to three digits and the application count to eight.
  d.i32(0, 3).i32(4, 2);
  EXPECT_EQ(format(qx5::fmt_SQLE_APPNODEFAILURE, d),
            "\nFailed nodes to recover from  Number of apps. affected\n"
            "----------------------------  ------------------------\n"
            "Node[003]                     : 00000002\n");
}

}  // namespace

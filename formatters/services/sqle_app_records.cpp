/*
 * Lays out the fixed-width tables for applications, agents, wait channels and node failures. The
 * heading and row printers take plain values, so the same columns serve rows built from live
 * engine memory and rows decoded from a data record. Each fmt_ function writes its heading first,
 * picks the fields out of the record at fixed offsets, prints one row and returns 0. For
 * application tables the partition flag must be the same for heading and row, because it decides
 * whether both have a GXID column.
 */
#include "formatters/services/sqle_app_records.h"

#include <string_view>

#include "platform/engine.h"

namespace qx5 {

namespace {
constexpr uint32_t kKrcbPartitionedFlag = 0x14A0;
}  // namespace

bool instanceIsPartitioned() {
  const Bytes* krcb = engine::sqlz_krcbp;
  // A null control block pointer counts as not partitioned, which leaves the GXID column out.
  return krcb != nullptr && krcb->u32(kKrcbPartitionedFlag) != 0;
}

void printAgentListHeading(Out& out) {
  out.write("agnt pid  state    type     coornode  coorindx  appl grp dbalias  appl name\n");
  out.write("--------  -------- -------- --------- --------- -------- -------- ---------\n");
}

void printWaitChannelHeading(Out& out) {
  out.write("         agent  wait  chan             chan                oth  \n");
  out.write("PID      type   for   addr             state               node \n");
  out.write("-------- ------ ----- ---------------- ------------------- ----------\n");
}

void printApplicationTableHeading(Out& out, bool partitioned) {
  if (partitioned) {
    out.write("coornode coorindx NumAgents CoorPID  appStatus maStatus GXID\n");
    out.write("-------- -------- --------- -------- --------  -------- ----\n");
  } else {
    out.write("coornode coorindx NumAgents CoorPID  appStatus maStatus\n");
    out.write("-------- -------- --------- -------- --------- --------\n");
  }
}

void printApplicationTableRow(Out& out, const AppTableRow& r, bool partitioned) {
  out.printf("%8.8d %8.8d %9.9d %8.8d %9.9d %8.8x", r.coorNode, r.coorIndex, r.numAgents, r.coordPid, r.appStatus,
             r.maStatus);
  if (partitioned) {
    // The GXID follows the fixed columns as four decimal numbers joined by hyphens, such as
    // 1-0-25-3, so its width varies and it has to come last.
    out.printf(" %d-%d-%d-%d", int32_t{r.gxid[0]}, int32_t{r.gxid[1]}, int32_t{r.gxid[2]}, int32_t{r.gxid[3]});
  }
}

void printGapplsHeading(Out& out, bool shortFirstLine) {
  out.write(shortFirstLine ? "  Appl. Handle     Coord.     Appl.  \n"
                           : "  Appl. Handle     Coord.     Appl.                                       \n");
  out.write(
      "coornode coorindx   PID    Client PID  authid  acbInfo  dbalias  appl name action   env_mode tranflag qpbypass  "
      "appl. UID  \n");
  out.write(
      "-------- -------- -------- ---------- -------- -------- -------- --------- -------- -------- -------- -------- "
      "------------\n");
}

void printGapplsRow(Out& out, const GapplsRow& r) {
  out.printf("%-8.8d %-8.8d ", r.coorNode, r.coorIndex);
  // The blank flag puts a space in front of a non-negative number, so its seven digits fill eight
  // columns: 1234 is printed as " 0001234".
  out.printf("% -7.7d ", r.coordPid);
  out.printf("%-10.10d ", r.clientPid);
  out.printf("%-8.8s %-8.8X ", r.authid, r.acbInfo);
  out.printf("%-8.8s %-9.9s %-8.8X %-8.8X %-8.8X %-8.8X %-12.12d\n", r.alias, r.appName, r.action, r.envMode,
             r.tranFlag, r.qpBypass, r.uid);
}

void printNodeFailureHeading(Out& out) {
  out.write("\nFailed nodes to recover from  Number of apps. affected\n");
  out.write("----------------------------  ------------------------\n");
}

// The row ends without a newline: the record's closing separator begins with one.
int32_t fmt_SQLE_GAPPTBL(Out& out, Bytes data) {
  // The flag is read once and passed to both printers, so heading and row cannot disagree about
  // the GXID column.
  const bool partitioned = instanceIsPartitioned();
  printApplicationTableHeading(out, partitioned);
  AppTableRow r;
  // The record stores the index at 0 and the node at 2, the reverse of the column order. The node
  // is signed and the index unsigned.
  r.coorNode = data.i16(0x02);
  r.coorIndex = data.u16(0x00);
  r.numAgents = data.i32(0x04);
  r.coordPid = data.i32(0x08);
  r.appStatus = data.i32(0x10);
  r.maStatus = data.u32(0x0C);
  // The four numbers are two bytes apart, at 0x14, 0x16, 0x18 and 0x1A.
  for (uint32_t k = 0; k < 4; ++k) r.gxid[k] = data.u16(0x14 + 2 * k);
  printApplicationTableRow(out, r, partitioned);
  return 0;
}

// The row ends without a newline, as the application table's does.
int32_t fmt_SQLE_GPOOL(Out& out, Bytes data) {
  printAgentListHeading(out);
  out.printf("%8.8d %8.8s %9.9s %9.9d %-9.9d", data.i32(0x04), data.text(0x08, 20), data.text(0x1C, 20),
             int32_t{data.i16(0x02)}, int32_t{data.u16(0x00)});
  // The alias has 19 bytes, from 0x34 up to the name at 0x47. The name is the last field, so its
  // limit is the record's own size and it is printed without a width.
  out.printf(" %8.8x %8.8s %s", data.u32(0x30), data.text(0x34, 19), data.text(0x47, data.size()));
  return 0;
}

int32_t fmt_SQLE_GAPPLS(Out& out, Bytes data) {
  printGapplsHeading(out);
  GapplsRow r;
  r.coorNode = data.i16(0x02);
  r.coorIndex = data.u16(0x00);
  r.coordPid = data.i32(0x04);
  r.clientPid = data.i32(0x08);
  // The text fields are packed without gaps, so each length is the distance to the next field:
  // 0x10 + 31 = 0x2F, 0x2F + 19 = 0x42, 0x42 + 22 = 0x58.
  r.authid = data.text(0x10, 31);
  r.acbInfo = data.u32(0x0C);
  r.alias = data.text(0x2F, 19);
  r.appName = data.text(0x42, 22);
  r.action = data.u32(0x58);
  r.envMode = data.u32(0x5C);
  r.tranFlag = data.u32(0x60);
  r.qpBypass = data.u32(0x64);
  r.uid = data.i32(0x68);
  printGapplsRow(out, r);
  return 0;
}

int32_t fmt_SQLE_DISP_AGENT(Out& out, Bytes data) {
  out.write("PID      Type\n");
  out.write("-------- --------\n");
  out.printf("%8.8d %-8.8s\n", data.i32(0x00), data.text(0x04, data.size()));
  return 0;
}

int32_t fmt_SQLE_ACTIVE_AGENT(Out& out, Bytes data) {
  printWaitChannelHeading(out);
  // Seven characters hold the longest results with their terminator: " MULTI" and "-32768" both
  // have six.
  char node[7];
  const int16_t other = data.i16(0x34);
  // A node of -1 is shown as the word MULTI; any other value is printed as a number. Both go
  // through the buffer so that one text column serves the row.
  if (other == -1) {
    snfmt(node, "%s", std::string_view(" MULTI"));
  } else {
    snfmt(node, "%d", int32_t{other});
  }
  out.printf("%8.8d %-6.6s %-5.5s %-16.16p 0x%-16.16x %7.7s\n", data.i32(0x00), data.text(0x04, 20),
             data.text(0x18, 20), data.ptr(0x2C), data.u32(0x30), std::string_view(node));
  return 0;
}

int32_t fmt_SQLE_APPNODEFAILURE(Out& out, Bytes data) {
  printNodeFailureHeading(out);
  out.printf("Node[%3.3d]                     : %8.8d\n", data.i32(0x00), data.i32(0x04));
  return 0;
}

}  // namespace qx5

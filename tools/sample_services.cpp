// Sample records: database, agent request, SQLDA, FCM records and the debug command context.
#include "tools/sample_parts.h"

#include "formatters/services/sqle_dbcb.h"
#include "formatters/services/sqle_qx5ra.h"
#include "formatters/services/sqlda.h"

namespace qx5sample {

namespace {

void addDatabaseControlBlock(qx5test::DumpBuilder& d) {
  // The length comes from the formatter's own descriptor, while the field offsets below are
  // literals that have to be kept in step with it by hand.
  qx5test::Data b(qx5::kSQLE_DBCB.size);
  b.text(0x00, "DBCB").u32(0x04, 0x20A01000).i32(0x08, 17).u32(0x0C, 0x20B00000).u32(0x18, 0x20C40000);
  b.u8(0x3C, 1).u8(0x3D, 0).u8(0x3E, 2).u32(0x40, 0x0000001F).u16(0x44, 3);
  b.text(0x48, "QX5DB1").text(0x51, "QX5INST1").text(0x70, "/qx5home/QX5INST1/NODE0000/SQL00001/");
  b.u32(0x170, 0x5EED5EED).text(0x174, "QX5 DB CFG").u16(0x180, 0x0B00).i32(0x184, 1).i32(0x18C, 1200);
  b.text(0x1A0, "2026121904").u32(0x1AC, 1000).u16(0x1B4, 40).i32(0xA94, 4096);
  b.text(0x1D4, "/qx5home/QX5INST1/NODE0000/SQL00001/LOGSTREAM0000/").u16(0x534, 1);
  b.text(0x4D4, "UTF-8").text(0x4F6, "en_US").i32(0x528, 32).text(0x764, "x").i32(0x75C, 4096);
  b.u32(0x4180, 0x00000001).i32(0x4184, 1200).i32(0x4188, 1208).u32(0x41A0, 0x00000002);
  b.u32(0x4220, 0x0000A000).u32(0x4224, 0x0000B000).u32(0x4228, 42).i32(0x422C, 7).u16(0x4230, 1).u16(0x4232, 2);
  b.i32(0x44D4, 12).i32(0x44D0, 3).u64(0x4548, 9876543210ull).u8(0x45B4, 0x0E);
  b.u64(0x4240, 123456789).u64(0x4258, 4321).bytes(0x4350, {0, 0, 0, 2}).u32(0x43D0, 0x20D00000);
  b.u32(0x449C, 1).i32(0x4468, 1766102400).i32(0x446C, 250000);
  // The application group and agent blocks in the second services family store this address as a
  // pointer, so it cannot be changed here alone.
  d.record("SQLE_DBCB", b, 0x20A00000);
}

// A commit request with four triplets.
void addAgentRequestBlock(qx5test::DumpBuilder& d) {
  // Adds room for one triplet to the descriptor's size, because the loop below writes four. The 68
  // stored at 0x08 is where they end: 0x14 + 4 * 12.
  qx5test::Data b(qx5::kSQLE_QX5RA.size + qx5::kQx5raTripletSize);
  b.text(0x00, "SQLERA  ").i32(0x08, 68).u16(0x0C, 0x0B01).u16(0x0E, 2).u16(0x10, 11).u16(0x12, 4);
  // Triplets are 12 bytes apart. For k = 2 the loop writes 24 at 0x2C, 0x1C6 at 0x30 and
  // 0x20E00200 at 0x34.
  for (uint32_t k = 0; k < 4; ++k)
    b.i32(0x14 + 12 * k, 8 * static_cast<int32_t>(k + 1)).u32(0x18 + 12 * k, 0x1C4 + k).u32(0x1C + 12 * k, 0x20E00000 + 0x100 * k);
  d.record("QX5RA", b, 0x20E00000);
}

// Two host variables, the size matching the record.
void addSqlda(qx5test::DumpBuilder& d) {
  // A 16-byte head and two variables make up the size, which is also stored in the record at 0x08.
  // The literal offsets below put the second variable at 0x3C, so they hold only while a variable
  // is 44 bytes long.
  const uint32_t size = 16 + 2 * qx5::kSQLVAR.size;
  qx5test::Data b(size);
  b.text(0x00, "SQLDA   ").i32(0x08, static_cast<int32_t>(size)).u16(0x0C, 2).u16(0x0E, 2);
  // The type 452 is even, meaning not nullable, so the indicator pointer at 0x18 is zero. The odd
  // 497 below is a nullable integer and has one. The 7 is the length of the column name.
  b.u16(0x10, 452).u16(0x12, 8).u32(0x14, 0x21000010).u32(0x18, 0).u16(0x1C, 7).text(0x1E, "DEPT_ID");
  b.u16(0x3C, 497).u16(0x3E, 4).u32(0x40, 0x21000020).u32(0x44, 0x21000030).u16(0x48, 6).text(0x4A, "SALARY");
  d.record("SQLDA", b, 0x21000000);
}

// One small record of each FCM title; the engine's formatters print them.
void addFcmRecords(qx5test::DumpBuilder& d) {
  const char* const titles[] = {
      "SQLKF_CONFIG_CB",      "sqkfFastCommManager", "sqkfBufferManager",  "sqkfChannelManager", "sqkfSessionManager",
      "sqkfMLNMgr",           "sqkfChannel",         "FCM_BUF_HDR",        "sqkfBuffer",         "sqkfCommSession",
      "sqkfTcpServices",      "sqkfTcpLink",         "sqkfCommonVector",   "sqkfHandshakeMessage", "sqkfDataTarget",
      "sqkfFullDataTarget",   "sqkfCachedDataTarget", "sqkfDataVector",    "sqkfEventTimer",     "sqlkfMemDescEntry",
      "sqlkf_node_conn",      "sqkfNodeManager",     "sqkfSendConduit",    "sqkfRecvConduit",
  };
  uint32_t k = 0;
  for (const char* title : titles) {
    qx5test::Data b(12);
    // Each record holds its own address and its index, which tells otherwise equal records apart:
    // the third title gets 0x22000080 and 2. The 0x40 step keeps the 12-byte records from
    // overlapping.
    b.text(0, "FCM").u32(4, 0x22000000 + 0x40 * k).u32(8, k);
    d.record(title, b, 0x22000000 + 0x40 * k);
    ++k;
  }
}

}  // namespace

void addServicesSamples(qx5test::DumpBuilder& d) {
  addDatabaseControlBlock(d);
  addAgentRequestBlock(d);
  addSqlda(d);
  addFcmRecords(d);
}

}  // namespace qx5sample

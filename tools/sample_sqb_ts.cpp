// Sample records: table spaces and memory tuning.
#include <string>

#include "tools/sample_parts.h"

namespace qx5sample {

using qx5test::Data;

namespace {

void addTableSpaceReports(qx5test::DumpBuilder& d) {
  Data pool(1524);
  pool.u16(0, 4).text(2, "QX5TS_USERSPACE1").u32(136, 0x12).i32(140, 1).i32(144, 1).u32(156, 32).i32(160, 32);
  pool.i32(164, 4096).i32(188, 3).u32(192, 0x4000).i32(200, 1).bytes(1120, {0x00, 0x00, 0x00, 0x2A, 0x10, 0x00});
  pool.i32(1216, 2).i32(1244, 3).i32(1248, 168).i32(1252, 56).u32(1260, 0x31800000).i32(1264, 0).i32(1272, 56);
  pool.u8(1368, 2).u64(1392, 1).i32(1400, 8192).u8(1408, 10).u8(1429, 0);
  d.record("SQLB_POOL_CB", pool.vec(), 0x31000000);
  d.record("SQLB_POOL_MAP_CB", pool.vec(), 0x31000000);
  Data q(168);
  q.u32(0, 0).text(8, "QX5ADMIN").u32(140, 0x2).u16(144, 4).u16(146, 12).u32(148, 1077);
  d.record("SQLB_PD_QUIESCERS", q.vec(), 0x31000100);
  Data c(336);
  c.u32(0, 0).i32(4, 6).u32(8, 2048).u32(12, 2016).u32(24, 4096).u32(28, 4096).u32(36, 1).u32(40, 0);
  c.text(56, "/qx5data/QX5INST1/NODE0000/QX5DB1/T0000004/C0000000.LRG").u32(312, 55).u32(316, 55).u8(320, 1);
  c.u16(322, 4).u32(324, 0).u32(328, 1).u8(332, 1);
  d.record("SQLB_PD_POOLCONT_CB", c.vec(), 0x31000200);
  Data a(1336);
  a.u32(0, 0x31000300).u32(4, 0x83).i32(8, 64).u32(44, 0x31000400).u32(48, 0x31000338).u32(1092, 2048);
  d.record("SQLB_PD_ALTER_TS_ENTRY", a.vec(), 0x31000300);
  Data bm(8200);
  bm.u32(4, 1).bytes(8, {0xFF, 0x0F, 0x01});
  d.record("SQLB_FILE_TOKEN_BITMAP", bm.vec(), 0x31000400);
  Data ai(56);
  for (uint32_t k = 0; k < 14; ++k) ai.u32(4 * k, 2048 - 16 * k);
  d.record("SQLB_POOL_ADDRESS_INFO", ai.vec(), 0x31000500);
  d.record("SQLB_REBAL_INFO", Data(28).u32(0, 1).u32(4, 12).u32(8, 30).u32(12, 41).u32(16, 5).vec(), 0x31000600);
  d.record("SQLP_LOG_AT_BKP", Data(12).u32(0, 7).u32(4, 3).u32(8, 2).vec(), 0x31000700);
  d.record("SQLB_PD_UNCOMMIT_ALTER_INFO", Data(8).u32(0, 1).u32(4, 0x31000300).vec(), 0x31000800);
}

}  // namespace

void addTableSpaceSamples(qx5test::DumpBuilder& d) { addTableSpaceReports(d); }

}  // namespace qx5sample

// Sample records: table-level and scan blocks of the data manager.
#include "tools/sample_parts.h"

namespace qx5sample {

using qx5test::Data;

namespace {

Data tableCacheEntry(uint16_t pool, uint16_t object) {
  Data e(36);
  e.u16(0x00, pool).u16(0x02, object).u16(0x04, 1).u16(0x06, pool).u16(0x08, object).u8(0x0A, 0).u8(0x0B, 0x05);
  e.u16(0x0C, 8).u32(0x10, 0x3A001000).u32(0x14, 0x3A002000).u32(0x1C, 0x3A003000);
  return e;
}

void addApplicationBlocks(qx5test::DumpBuilder& d) {
  Data tran(92);
  tran.u32(0x00, 0x3B000100).u32(0x04 + 0x04, 0x3B000200).i32(0x04 + 0x0C, 2).i32(0x04 + 0x10, 1);
  tran.u32(0x04 + 0x14, 0x3B000300).i32(0x04 + 0x38, 1).i32(0x04 + 0x3C, 8192).i32(0x04 + 0x40, 4096);
  tran.u32(0x4C, 0x21).u32(0x58, 0x3B000400);
  d.record("SQLD_TRAN_CB", tran.vec());

  Data agent(264);
  agent.i32(0x004, 1).i32(0x008, 0).text(0x010, "QX5AGENT WORK AREAS").i32(0x0F4, 65536).i32(0x0F8, 32768);
  agent.u32(0x0FC, 0x3C000010).u32(0x104, 0x3C000020);
  d.record("SQLD_AGENT_CB", agent.vec());

  Data app(656);
  app.u32(0x000, 0).u32(0x004, 0x3D000100).bytes(0x018, {0x02, 0x00, 0x00, 0x00}).u32(0x020, 0x3D000200);
  app.u32(0x044, 0x3D000300).i32(0x048, 2);
  const Data e0 = tableCacheEntry(3, 14);
  const Data e1 = tableCacheEntry(3, 15);
  for (size_t k = 0; k < 36; ++k) {
    app.u8(0x04C + k, e0.vec()[k]);
    app.u8(0x04C + 36 + k, e1.vec()[k]);
  }
  d.record("SQLD_APP_CB", app.vec());

  Data list(584);
  list.i32(0x004, 1);
  const Data e2 = tableCacheEntry(4, 20);
  for (size_t k = 0; k < 36; ++k) list.u8(0x008 + k, e2.vec()[k]);
  d.record("SQLD_TABLE_CACHE_LIST", list.vec());
  d.record("SQLD_TABLE_CACHE", tableCacheEntry(5, 33).vec());

  Data lfd(80);
  lfd.u16(0x00, 1).u16(0x02, 3).u32(0x04, 0x3E000100).u16(0x10, 6).u16(0x12, 44);
  d.record("SQLD_LFD_LOCK", lfd.vec());
}

}  // namespace

void addTableLevelSamples(qx5test::DumpBuilder& d) { addApplicationBlocks(d); }

}  // namespace qx5sample

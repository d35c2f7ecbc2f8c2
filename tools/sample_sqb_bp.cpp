// Sample records: buffer pool control blocks and buffer pool reports.
#include <cstdint>

#include "tools/sample_parts.h"

namespace qx5sample {

using qx5test::Data;

namespace {

void addControlBlocks(qx5test::DumpBuilder& d) {
  Data latchDebug(36864);
  latchDebug.u32(0, 1).u32(4, 0x1B).u32(8, 0x30001200).i32(12, 1234).text(16, "sqlbfix.C");
  latchDebug.u32(36, 1).u32(40, 0x2C).u32(44, 0x30001280).i32(48, 987).text(52, "sqlbclnr.C");
  d.record("SQLB_LATCH_DEBUG", latchDebug.vec(), 0x30000000);

  Data globals(1144);
  globals.u32(0x00, 0x30100000).u32(0x04, 0x30200000).u32(0x08, 0x30300000).i32(0x0C, 3).u32(0x10, 0x30400000);
  globals.u32(0x14, 0x30500000).i32(0x38, 417).u32(0x4C, 2).u64(0x50, 12345678901ull).u32(0x460, 0x30600000);
  globals.i32(0x464, 2).i32(0x468, 1);
  d.record("SQLB_GLOBALS", globals.vec(), 0x30010000);

  Data file(156);
  file.u16(0, 3).u16(2, 0).u16(4, 0xFFFF).i32(0x30, 4096).i32(0x34, 32).i32(0x38, 1);
  file.u32(0x44, 2).u32(0x48, 0x30700010).u32(0x4C, 0).bytes(0x50, {0x00, 0x00, 0x00, 0x01, 0x2A, 0x40});
  file.u32(0x58, 1).u32(0x68, 0x2).u8(0x70, 1).u32(0x7C, 4).u32(0x80, 7).i32(0x84, 2);
  file.u32(0x88, 0x30700100).u32(0x94, 0x30700200);
  Data files = file;
  files.append(Data(file).i32(0x84, 0).u32(0x4C, 1).u32(0x80, 8).vec());
  d.record("SqlbFileTblRec", files.vec(), 0x30020000);

  d.record("SQLB_BPDS_CB", Data(24).u32(0, 1000).u32(4, 0x30800000).u32(8, 0x00000001).vec(), 0x30030000);

  Data bpcb(296);
  bpcb.u32(0x00, 0x42504342).u32(0x0C, 0x30300000).u32(0x18, 0x10).i32(0x1C, 5).i32(0x20, 30).i32(0x24, 3);
  bpcb.u32(0x28, 0x30900000).u8(0x30, 1).u32(0x34, 0x30A00000).u32(0x3C, 0x30B00000).u32(0x40, 0x30C00000);
  bpcb.u32(0x44, 0x30D00000).i32(0x48, 0).i32(0x50, 16).i32(0x60, 4).i32(0x64, 3);
  bpcb.bytes(0xB6, {0x00, 0x00, 0x00, 0x02, 0x10, 0x00}).bytes(0xBC, {0x00, 0x00, 0x00, 0x02, 0x0F, 0x80});
  bpcb.u32(0xF8, 0x30E00000).u32(0x104, 64).u64(0x118, 1048576);
  d.record("SQLB_BPCB", bpcb.vec(), 0x30040000);

  d.record("SQLB_ESTORE_CB", Data(40).i32(0, 2).i32(8, 65536).i32(24, 10).i32(28, 3).i32(32, 1).vec(), 0x30050000);

  Data bpd(120);
  bpd.u32(0x00, 2048).u16(0x04, 2).u16(0x06, 5).u8(0x08, 0).u32(0x10, 33).i32(0x14, 17).u16(0x38, 0x0101);
  bpd.u8(0x30, 1).i32(0x3C, 1).bytes(0x40, {0x01, 0x00, 0x00, 0x00}).u8(0x44, 2).u32(0x50, 0x31000000);
  bpd.bytes(0x58, {0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x10, 0x20}).u32(0x74, 2048);
  d.record("SQLB_BPD", bpd.vec(), 0x30060000);

  Data request(640);
  request.i32(0x00, 1).u16(0x04, 2).u16(0x06, 5).i32(0x34, 4096).i32(0x38, 1).u32(0x48, 4).u32(0x4C, 0x11);
  request.u32(0x50, 128).i32(0x54, 2).u32(0x58, 0x30F00280);
  for (uint32_t i = 0; i < 4; ++i) request.u32(0xD0 + 8 * i, 2048 + 32 * i).u32(0xD4 + 8 * i, 32);
  d.record("SQLB_pfRequest", request.vec(), 0x30070000);
  Data element(8);
  element.u32(0, 3).append(request.vec());
  d.record("SQLB_PD_pfRequest", element.vec(), 0x30070280);
}

}  // namespace

void addBufferPoolSamples(qx5test::DumpBuilder& d) { addControlBlocks(d); }

}  // namespace qx5sample

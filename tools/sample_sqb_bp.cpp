// Sample records: buffer pool control blocks and buffer pool reports.
#include <cstdint>

#include "tools/sample_parts.h"

namespace qx5sample {

using qx5test::Data;

namespace {

void addControlBlocks(qx5test::DumpBuilder& d) {
  Data latchDebug(36864);
  // An entry takes 36 bytes, so the second one repeats the first one's fields at 36 and up. The
  // buffer has room for 36864 / 36 = 1024 of them.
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
  // The second entry is a copy of the finished first one with three fields overwritten, so a
  // change to file above reaches both. Data(file) makes a temporary, which leaves file itself as
  // it was. Together they take 312 bytes.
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
  // The numbers 2048, 2 and 5 return in the SQLB_pfRequest below, where the first range starts at
  // 2048, so the descriptor and the request refer to matching values.
  bpd.u32(0x00, 2048).u16(0x04, 2).u16(0x06, 5).u8(0x08, 0).u32(0x10, 33).i32(0x14, 17).u16(0x38, 0x0101);
  bpd.u8(0x30, 1).i32(0x3C, 1).bytes(0x40, {0x01, 0x00, 0x00, 0x00}).u8(0x44, 2).u32(0x50, 0x31000000);
  bpd.bytes(0x58, {0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x10, 0x20}).u32(0x74, 2048);
  d.record("SQLB_BPD", bpd.vec(), 0x30060000);

  Data request(640);
  request.i32(0x00, 1).u16(0x04, 2).u16(0x06, 5).i32(0x34, 4096).i32(0x38, 1).u32(0x48, 4).u32(0x4C, 0x11);
  request.u32(0x50, 128).i32(0x54, 2).u32(0x58, 0x30F00280);
  // Writes four pairs of start and length: 2048, 2080, 2112 and 2144, with 32 each. The ranges
  // join without a gap, and they agree with the 4 at 0x48 and the 128 = 4 * 32 at 0x50, which must
  // follow if the loop changes.
  for (uint32_t i = 0; i < 4; ++i) request.u32(0xD0 + 8 * i, 2048 + 32 * i).u32(0xD4 + 8 * i, 32);
  d.record("SQLB_pfRequest", request.vec(), 0x30070000);
  Data element(8);
  // An 8-byte head goes in front of the same request bytes, for 648 in total. The address
  // 0x30070280 is the request's address plus its 640 bytes.
  element.u32(0, 3).append(request.vec());
  d.record("SQLB_PD_pfRequest", element.vec(), 0x30070280);
}

// Builds the 88-byte block that addReports records once by itself and twice inside
// SQLB_BufferPool. The fields derived from pages keep it consistent: 2000 gives 1936, 1999, 2000
// and a remainder of 976. Pass at least 64, since pages - 64 is unsigned and would wrap around
// below that.
Data area(uint32_t pages) {
  Data a(88);
  a.u32(0, pages - 64).u32(8, 17).u32(12, pages - 1).i32(16, 250).i32(20, 40).i32(24, 38).u32(28, pages);
  a.u32(32, 1024).u32(44, pages % 1024).u32(48, 0x32100000).u32(52, 2).u32(56, 0x32200000).u32(60, 4);
  return a;
}

void addReports(qx5test::DumpBuilder& d) {
  d.record("SQLB_BP_AREA_INFO", area(2000).vec(), 0x32000000);

  Data cleaner(504);
  cleaner.u32(0, 1).u32(12, 0x2).u32(48, 3).u32(52, 64).u32(156, 0x1).u32(296, 2).u32(320, 32).u32(324, 28);
  cleaner.bytes(392, {0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x10, 0x40}).u64(440, 1765432100ull).u8(448, 1);
  cleaner.u32(456, 120).u32(460, 900).u32(464, 300).u32(468, 57).u32(472, 12).u32(476, 40).u32(480, 400);
  cleaner.u32(484, 8).u32(488, 90).u32(492, 2);
  d.record("SQLB_CLNR_CB", cleaner.vec(), 0x32300000);

  Data group(88);
  // The pointer at offset 4 is the address under which SQLB_CLNR_CB was recorded just above.
  group.u32(0, 0x32400000).u32(4, 0x32300000).u32(8, 4).u32(56, 0).u32(60, 4).u32(68, 0).i32(72, 0);
  group.u32(76, 0x1).u8(80, 1).i32(84, 3);
  d.record("SQLB_CLNR_GROUP_INFO", group.vec(), 0x32500000);

  Data virt(48);
  virt.u32(0, 0x32600000).u32(4, 4096).u32(8, 0x32610000).u32(12, 8192).u32(16, 0x32620000).u32(20, 512);
  virt.u32(24, 0x32630000).u32(28, 8).u32(32, 0x32640000).u32(36, 4096).u32(44, 311);
  d.record("SQLB_VIRTUALBUFFERPOOL", virt.vec(), 0x32600000);

  d.record("SQLB_RuntimeBPDefs", Data(12).i32(0, 3).i32(4, 4).i32(8, 1).vec(), 0x32700000);
  d.record("SQLB_OnDiskBPDefs", Data(8).i32(0, 3).i32(4, 4).vec(), 0x32700100);

  Data ptbl(76);
  ptbl.i32(0, 5).i32(4, 6).i32(8, 0).u32(12, 0x00000000).i32(28, 0).i32(32, 1).i32(48, 1).i32(72, 0);
  d.record("SQLB_PTBL", ptbl.vec(), 0x32800000);

  Data cfg(1072);
  // Sets the first word of each 16-byte slot; 67 * 16 = 1072 is the whole buffer. The values
  // differ from slot to slot, 4, 104, 204 up to 6604, so a slot read from the wrong place shows
  // up.
  for (uint32_t i = 0; i < 67; ++i) cfg.i32(16 * i, static_cast<int32_t>(100 * i + 4));
  d.record("SQLB_CFG_MEM_RECORD", cfg.vec(), 0x32900000);

  // The size is a 140-byte head plus two elements of 28 bytes. They begin at 140 and 168, and the
  // second repeats the first one's fields 28 bytes further on.
  Data pf(140 + 2 * 28);
  pf.u32(20, 2).u32(24, 2).u8(28, 1).u32(32, 32).u32(36, 256).u32(48, 64).u32(60, 0).u32(68, 0x32A10000);
  pf.u32(72, 0x32A20000).i32(76, 1).i32(80, 2).i32(84, 3).u32(116, 420).u32(120, 17).u32(124, 3).u32(128, 2);
  pf.u32(132, 1).u8(136, 1).u8(137, 1);
  pf.u32(140, 0x32A30000).i32(144, 1).u8(164, 1).u32(168, 0x32A30040).i32(172, 1).u8(192, 1);
  d.record("SQLB_pfCB", pf.vec(), 0x32A00000);

  Data queue(56);
  queue.u16(0, 1).u16(2, 2).u32(20, 5).u32(36, 1).u32(52, 0);
  d.record("SQLB_pfQUEUE", queue.vec(), 0x32B00000);

  Data pool(208);
  pool.i32(0, 1).i32(4, 4096).u32(8, 32).i32(204, 0);
  const Data page = area(1000), block = area(256);
  // Copies both blocks byte by byte, to 12 through 99 and 100 through 187. The 88 must match the
  // size area() gives its buffer: with a larger block the tail would be dropped, with a smaller
  // one the loop would read past its end.
  for (size_t i = 0; i < 88; ++i) pool.u8(12 + i, page.vec()[i]).u8(100 + i, block.vec()[i]);
  d.record("SQLB_BufferPool", pool.vec(), 0x32C00000);
}

void addBookkeeping(qx5test::DumpBuilder& d) {
  d.record("sqlbVersionEntry", Data(16).u32(0, 3).u16(4, 2).u16(6, 1).i32(8, 0).u32(12, 7).vec(), 0x33000000);
  Data table(32);
  // Three of these fields depend on one another: 0xF is 16 - 1 and 0xFFFFFFF0 is its complement,
  // so a new value at 24 needs both masks changed.
  table.u32(0, 12).u32(8, 12).u32(12, 4).u32(16, 0xF).u32(20, 0xFFFFFFF0).u32(24, 16).u32(28, 12);
  d.record("sqlbVersionTable", table.vec(), 0x33000100);
  Data block(44);
  block.u32(4, 0x33100000).u32(8, 256).u32(12, 0x0000FFFF).u32(16, 0x00FF00FF);
  d.record("SQLB_BLOCK_DESC", block.vec(), 0x33000200);
  d.record("SQLB_HASH_BUCKET_GROUP", Data(4).bytes(0, {0x00, 0x01, 0x00, 0x00}).vec(), 0x33000300);
  Data stats(64);
  stats.i32(0, 2).u32(16, 4).u32(20, 0).u32(24, 2).i32(40, 2).i32(44, 18).i32(48, 8).i32(52, 3).i32(56, 1);
  // The doubles are given as raw IEEE 754 bits. The exponent field 0x3FF stands for a factor of 1,
  // and the next hex digit adds the fraction: 8 for .5 and C for .75.
  stats.u64(8, 0x3FF8000000000000ull).u64(32, 0x3FFC000000000000ull);  // 1.5 and 1.75
  d.record("SQLB_PD_BucketGroupStats", stats.vec(), 0x33000400);
  d.record("SQLB_HATELIST", Data(8).u32(0, 0x33200000).u32(4, 0x33200400).vec(), 0x33000500);
  Data hate(132);
  hate.u32(20, 14).u32(40, 2).u32(44, 8).u32(48, 32).u8(52, 0).u32(56, 120).u32(60, 30).u8(68, 1).u32(128, 1);
  d.record("SQLB_PD_HatelistStats", hate.vec(), 0x33000600);
  d.record("SQLB_PD_DirtylistSetStats", Data(540).u32(404, 77).u32(536, 1).vec(), 0x33000800);
  Data dirty(192);
  // The values 310, 12 and 250 stand at the same offsets, 16, 20 and 28, in SQLB_PD_DirtyList
  // below, and the bytes at 8 recur there at 200. Change both records together.
  dirty.bytes(8, {0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x20, 0x00}).u32(16, 310).u32(20, 12).u32(28, 250).u8(36, 1);
  dirty.u32(64, 40).u32(68, 80).u32(72, 16).u32(76, 6).u32(80, 64).u32(84, 1).u32(88, 8).u32(92, 10).u32(96, 4);
  dirty.u64(104, 1765432200ull).u64(112, 1765432100ull).u64(120, 99).u64(128, 40).u64(160, 409600);
  dirty.bytes(136, {0, 0, 0, 0, 0, 0x02, 0x10, 0x00}).bytes(144, {0, 0, 0, 0, 0, 0x02, 0x18, 0x00});
  dirty.bytes(152, {0, 0, 0, 0, 0, 0x02, 0x20, 0x00}).u32(180, 3).u32(184, 0).u32(188, 41);
  d.record("SQLB_DIRTY_LIST", dirty.vec(), 0x33000A00);
  Data totals(28);
  totals.u32(0, 400).u32(4, 12).u32(8, 800).u32(12, 20).u32(16, 77).u32(20, 120).u32(24, 96);
  d.record("SQLB_PD_DirtylistTotalStats", totals.vec(), 0x33000B00);
  d.record("SQLB_PD_BP_PageStats", Data(52).u32(0, 310).u32(4, 1800).u32(8, 14).i32(12, 40).i32(20, 6).vec(),
           0x33000C00);
  Data summary(208);
  summary.u32(0, 0x33300000).u32(4, 0x33300800).i32(16, 310).i32(20, 12).u32(28, 250).i32(192, 1).i32(196, 0);
  summary.bytes(200, {0, 0, 0, 0, 0, 0x02, 0x20, 0x00});
  d.record("SQLB_PD_DirtyList", summary.vec(), 0x33000D00);
  d.record("SQLB_AUTHID_INFO", Data(12).u32(0, 2).u32(4, 32).u32(8, 0x33400000).vec(), 0x33000E00);
  d.record("SQLB_AWE_INFO", Data(16).u8(0, 1).u8(1, 1).u32(4, 1).u32(8, 1).u32(12, 0x33500000).vec(), 0x33000F00);
  Data awe(25);
  // The numbers 65536 and 8192 are each stored twice, at 8 and 16 and at 12 and 20. This record's
  // address is the pointer that SQLB_AWE_INFO holds at 12.
  awe.u32(0, 0).i32(4, 1).i32(8, 65536).i32(12, 8192).u32(16, 65536).u32(20, 8192).u8(24, 1);
  d.record("SQLB_PD_AWE_VALUES", awe.vec(), 0x33500000);
}

}  // namespace

void addBufferPoolSamples(qx5test::DumpBuilder& d) {
  addControlBlocks(d);
  addReports(d);
  addBookkeeping(d);
}

}  // namespace qx5sample

// Sample records: table-level and scan blocks of the data manager.
#include "tools/sample_parts.h"

namespace qx5sample {

using qx5test::Data;

namespace {

// Builds one 36-byte table cache entry. The pool and object pair is written twice, at 0x00 and
// again at 0x06, so both copies follow the arguments. Callers either record the entry on its own
// or copy its bytes into an array inside a larger block.
Data tableCacheEntry(uint16_t pool, uint16_t object) {
  Data e(36);
  e.u16(0x00, pool).u16(0x02, object).u16(0x04, 1).u16(0x06, pool).u16(0x08, object).u8(0x0A, 0).u8(0x0B, 0x05);
  e.u16(0x0C, 8).u32(0x10, 0x3A001000).u32(0x14, 0x3A002000).u32(0x1C, 0x3A003000);
  return e;
}

void addApplicationBlocks(qx5test::DumpBuilder& d) {
  Data tran(92);
  // Offsets written as a sum are the start of a nested block plus a position inside it: 0x04 +
  // 0x40 is byte 0x44 of the record. The last value, at 0x58, ends exactly at the record's 92
  // bytes.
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
  // The two entries sit back to back, the second at 0x04C + 36 = 0x070, and the 2 at 0x048 matches
  // their number. The bound 36 repeats the size set in tableCacheEntry and must change with it, or
  // entries are cut short or read past their end.
  for (size_t k = 0; k < 36; ++k) {
    app.u8(0x04C + k, e0.vec()[k]);
    app.u8(0x04C + 36 + k, e1.vec()[k]);
  }
  d.record("SQLD_APP_CB", app.vec());

  Data list(584);
  list.i32(0x004, 1);
  const Data e2 = tableCacheEntry(4, 20);
  // One entry follows an 8-byte head. The record has room for sixteen, since 8 + 16 * 36 = 584.
  for (size_t k = 0; k < 36; ++k) list.u8(0x008 + k, e2.vec()[k]);
  d.record("SQLD_TABLE_CACHE_LIST", list.vec());
  d.record("SQLD_TABLE_CACHE", tableCacheEntry(5, 33).vec());

  Data lfd(80);
  lfd.u16(0x00, 1).u16(0x02, 3).u32(0x04, 0x3E000100).u16(0x10, 6).u16(0x12, 44);
  d.record("SQLD_LFD_LOCK", lfd.vec());
}

void addScanWorkArea(qx5test::DumpBuilder& d) {
  Data wa(1096);
  wa.u64(0x000, 0x3).u64(0x008, 0x10).u64(0x010, 0x400001).u32(0x018, 0x5).u32(0x01C, 0x10).u32(0x020, 0x3);
  wa.i32(0x028, 2).i32(0x030, 48).i32(0x034, 120).i32(0x04C, 77).u32(0x050, 0x0004004D).u32(0x054, 0x00000003);
  wa.u32(0x068, 0x3F001000).u32(0x0C4, 0x3F002000).u32(0x0D8, 0x3F003000).i32(0x0E0, 1234);
  // The six bytes at 0x0EA run up to 0x0EF, right before the nested block at 0x0F0, so a seventh
  // would spill into that block.
  wa.bytes(0x0EA, {0x00, 0x00, 0x00, 0x12, 0x34, 0x56}).i32(0x0F0 + 0x10, 77).u32(0x0F0 + 0x14, 1);
  wa.i32(0x258, 96).i32(0x258 + 0x034, 96).i32(0x258 + 0x038, 2).u64(0x258 + 0x150, 3).i32(0x440, 42);
  d.record("SQLD_DFM_WORK", wa.vec());
}

void addTableHangers(qx5test::DumpBuilder& d) {
  Data append(300);
  append.u32(0x014, 4).u32(0x018, 2).u32(0x01C, 3).u32(0x020, 8192).u32(0x024, 4).i32(0x028, 8196);
  // Fills 64 four-byte slots up to the end of the record, as 0x02C + 4 * 64 = 300. The first four
  // get 3900, 3800, 3700 and 3600, the others zero.
  for (int i = 0; i < 64; ++i) append.i32(0x02C + 4 * i, i < 4 ? 3900 - 100 * i : 0);
  d.record("SQLD_APPEND_MODE_CACHE", append.vec());

  Data rct(116);
  rct.u32(0x00, 40).u32(0x04, 1).u32(0x08, 96).u32(0x0C, 1).i32(0x10, 0).u32(0x14, 0x5).i32(0x18, 250);
  rct.u32(0x1C, 0x3F100000).u16(0x38, 0x001).u16(0x3A, 4).u32(0x64, 1).u32(0x68, 32);
  d.record("SQLD_RCT_CB", rct.vec());

  Data keypart(32);
  keypart.u16(0x00, 1).u64(0x08, 1).u64(0x10, 10000).u64(0x18, 1);
  d.record("SQLD_RCT_KEYPART", keypart.vec());

  Data defaults(64);
  // The first value equals the record's own length, so it has to change together with the size
  // above.
  defaults.i32(0x00, 64).i32(0x08, 2).i32(0x10, 2).i32(0x14, 4).i32(0x18, 0).i32(0x1C, 1);
  defaults.i32(0x28, 4).i32(0x2C, 12).i32(0x30, 4).i32(0x34, 4).i32(0x38, 12).i32(0x3C, 4);
  d.record("SQLR_TABLE_DEFAULTS", defaults.vec());
}

void addIndexControlBlock(qx5test::DumpBuilder& d) {
  Data ix(1840);
  ix.u32(0x004, 0x3F200000).u32(0x00C, 0x3F200100).u16(0x01C, 3).i32(0x020, 17);
  ix.u32(0x028 + 0x10, 12).u32(0x028 + 0x20, 4).u64(0x028 + 0x40, 4096);
  ix.text(0x090, "QX5IDX01");
  d.record("SQLD_IXCB", ix.vec());
}

void addCursorBlocks(qx5test::DumpBuilder& d) {
  Data ccb(1560);
  ccb.i32(0x000, 3).i32(0x004, 14).u32(0x00C, 0x00000008).u32(0x010, 0x0004004D).u32(0x014, 3).i32(0x028, 77);
  ccb.u32(0x02C + 0x10, 0x3F400000).i32(0x02C + 0x18, 3).i32(0x02C + 0x24, 255);
  // The block nested at 0x148 is filled at positions 0x010, 0x028 and 0x440, which addScanWorkArea
  // fills too, with the same 2 and 42 at the last two.
  ccb.u64(0x148 + 0x010, 0x1).i32(0x148 + 0x028, 2).i32(0x148 + 0x440, 42);
  ccb.u32(0x5C0, 0x3F500000).u32(0x5B8, 0x11).u16(0x5D8, 3).u16(0x5DC, 1).u32(0x5E8, 0).u32(0x5EC, 1);
  ccb.u32(0x610, 0x3F600000);
  d.record("SQLD_CCB", ccb.vec());

  Data parts(32);
  parts.u32(0x00, 0).u32(0x04, 3).u32(0x08, 0x3F700000).u32(0x10, 1).u32(0x14, 1);
  d.record("SQLD_CCB_DPARTINFO", parts.vec());

  Data key(44);
  key.u16(0x00, 2).u16(0x02, 1).u16(0x04, 1).u16(0x06, 4).u16(0x18, 2).u16(0x1A, 0x0509);
  d.record("SQLD_IXKEY", key.vec());
}

void addScanBlocks(qx5test::DumpBuilder& d) {
  Data par(216);
  par.i32(0x04, 128).i32(0x08, 0).i32(0x0C, 0).i32(0x10, 32).i32(0x14, 0).u32(0x20, 1).i32(0x20 + 0x08, 32);
  // The 12 is the length of the text right after it; a longer or shorter name needs a new count.
  par.u16(0x50, 12).text(0x52, "QX5PARSCAN01");
  d.record("SQLD_PARSCAN", par.vec());

  Data info(272);
  info.u16(0x000, 5).bytes(0x002, {0x20, 0x26, 0x12, 0x01, 0x10, 0x20, 0x30, 0x00, 0x00, 0x01}).i32(0x00C, 0);
  info.i32(0x010, 1).i32(0x018 + 0x04, 1).u32(0x02C, 0x3F800000).u32(0x030, 0x3F800100);
  // The nested blocks at 0x040 and 0x0A8 lie 104 bytes apart, so position 0x4C becomes 0x08C in
  // the first and 0x0F4 in the second.
  info.i32(0x040 + 0x4C, 16).i32(0x0A8 + 0x4C, 8).i32(0x0A8 + 0x60, 1);
  d.record("SQLD_IXINFO", info.vec());
}

void addReorgBlock(qx5test::DumpBuilder& d) {
  Data reorg(52584);
  // The record size is stored again as the first value. The 3 and 14 written further down at
  // 0x0B98 are the same pair as in the first entry of addApplicationBlocks.
  reorg.i32(0x0000, 52584).i32(0x0004, 2).u64(0x0008, 0x11).i32(0x0018, 3).i32(0x001C, 3).i32(0x0020, 1);
  reorg.i32(0x0024, 260).i32(0x0030, 12).text(0x0840, "QX5DB1.QX5TAB01.ROR").u32(0x0B14, 0x3F900000);
  reorg.u16(0x0B98, 3).u16(0x0B9A, 14).i32(0x0D60 + 0x440, 42).i32(0x11AC, 65536);
  d.record("SQLD_REORG_CB", reorg.vec());
}

void addOnlineReorgBlocks(qx5test::DumpBuilder& d) {
  Data olr(34608);
  olr.i32(0x0000, 1).i32(0x0004, 2).i32(0x0008, 1).i32(0x0014, 10).i32(0x002C, 1).i32(0x0030, 1).i32(0x0038, 0);
  olr.i32(0x0060, 100).i32(0x0064, 400).i32(0x0068, 180).u32(0x0078, 120).i32(0x0088, 0);
  olr.i32(0x0090 + 0x0010, 1).bytes(0x0090 + 0x0030, {0xFF, 0xFF, 0x0F});
  olr.text(0x85DC, "QX5DB1.QX5TAB01.OLR").i32(0x86DC, 1024).i32(0x86E0, 4096).u16(0x8704, 1).u16(0x8708, 1);
  olr.u16(0x870A, 4);
  d.record("SQLD_OLR_CB", olr.vec());

  Data cache(16);
  cache.u32(0x0, 0x000001F4).i32(0x4, 2048).i32(0x8, 1500).i32(0xC, 8);
  d.record("SQLD_OLR_SPACE_CACHE", cache.vec());

  Data state(9568);
  // The 9568 repeats the record size. The 100 and 180 are also at 0x0060 and 0x0068 of the first
  // block here, and the last entry below holds them as 0x0064 and 0x00B4.
  state.i32(0x0000, 2).i32(0x0004, 9568).u16(0x0008, 3).u16(0x000A, 14).i32(0x0014, 1).u32(0x0020, 100);
  state.u32(0x0024, 180).u16(0x0030, 1).u32(0x2558, 1798000000u);
  d.record("SQLD_OLR_STATE_CB", state.vec());

  Data bucket(8);
  bucket.u32(0x0, 0x3FA00000);
  d.record("SQLD_OLR_HASH_BUCKET", bucket.vec());

  Data entry(24);
  entry.u32(0x00, 0x00B4).u32(0x04, 0x00000003).u32(0x08, 0x0064).u32(0x0C, 0x00000003).u32(0x10, 1);
  d.record("SQLD_OLR_RIDMAP_ENTRY", entry.vec());
}

}  // namespace

// Appends the records to the builder in this order. No helper reads what another wrote, so a call
// can be moved, but its records then move in the dump too.
void addTableLevelSamples(qx5test::DumpBuilder& d) {
  addApplicationBlocks(d);
  addScanWorkArea(d);
  addTableHangers(d);
  addIndexControlBlock(d);
  addCursorBlocks(d);
  addScanBlocks(d);
  addReorgBlock(d);
  addOnlineReorgBlocks(d);
}

}  // namespace qx5sample

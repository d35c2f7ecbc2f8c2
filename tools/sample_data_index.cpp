// Sample records: index manager control blocks, index build and scan
// blocks, the cleanup log record, the data manager database block and a
// sequence block.
#include "tools/sample_parts.h"

namespace qx5sample {

namespace {

using qx5test::Data;

// A page descriptor of index page pg.
void pageDesc(Data& d, size_t off, int32_t pg) {
  // For pg = 5 the words at off and off + 8 become 5 and 0x3A010005, so a descriptor's pointer
  // shows its page. The word at off + 20 is left as it was, and d must reach at least to off + 28.
  d.i32(off, pg).i32(off + 4, 24).u32(off + 8, 0x3A010000 + static_cast<uint32_t>(pg)).u32(off + 12, 0x3A010030);
  d.u32(off + 16, 0x3A010054).u32(off + 24, 0x00010002);
}

}  // namespace

// Adds ten records to d, at addresses 0x100000 apart; the largest, SQLD_DBCB with 68176 bytes,
// fits well within that step.
void addIndexManagerSamples(qx5test::DumpBuilder& d) {
  Data cb(3248);
  cb.u32(0, 0x31000100).u32(4, 0x31000200).u32(8, 0x31000300).i32(12, 5);
  pageDesc(cb, 16, 5);
  pageDesc(cb, 208, 17);
  cb.u64(576, 7).i32(588, 0x31001000).i32(620, 0x58).bytes(628, {0, 0, 0, 0x12, 0x34, 0x56});
  cb.i32(652, 40).i32(656, 41).i32(780, 2).u32(828, 0x8804).u32(836, 2);
  cb.u16(848, 48).u16(850, 4048).u8(870, 0x01).u32(876, 5);
  cb.u64(896, 0x0000000200000105ull).u64(904, 0x0000000101000001ull).u32(912, 0x2020);
  cb.u32(928, 0x00000007).u32(932, 0x00020003).u32(1064, 0x40).i32(1136, 2).i32(1140, 96).i32(1144, 97);
  cb.text(1196, "QX5INST1 INDEX WORK AREA");
  d.record("SQLI_CB", cb, 0x30100000);

  Data idx(1692);
  idx.u32(0, 0x32000100).u32(4, 0x32000100).i32(8, 12).i32(16, 8).i32(44, 2).u16(92, 3900).u16(94, 10);
  idx.i32(112, 1).i32(116, 44).i32(136, 2).u32(156, 0x32100000).i32(164, 496).i32(168, 1).i32(172, 1);
  idx.u32(180, 0x32100100).i32(188, 392).i32(196, 2);
  d.record("SQLI_IDXCB", idx, 0x30200000);

  Data cri(9304);
  cri.i32(0, 4096);
  // Page 40 is named again at 8968 and 9244, so these values change together.
  pageDesc(cri, 8, 40);
  pageDesc(cri, 288, 41);
  cri.u16(8968, 40).u32(8972, 0x01300004).u16(9004, 14).u16(9010, 2).u16(9224, 1).i32(9244, 40);
  cri.u32(9260, 0x33000100);
  d.record("CRI_CB", cri, 0x30300000);

  Data crt(376);
  crt.u32(0, 0x01000200).u32(4, 0x4).u8(8, 0x80).u16(10, 3).u16(12, 12).u16(14, 4).u16(16, 15);
  // The 23 at offset 94 is the length of the token text at 96.
  crt.text(96, "QX5DB1.IDX_SAMPLE_TOKEN").u16(94, 23).u64(232, 0x7).i32(84, 10);
  d.record("SQLD_CREATEINX_CB", crt, 0x30400000);

  // A 720-byte block with 32 bytes of work memory behind it; the word at 712 holds the total, 752,
  // and must follow any change of either part.
  Data ixpcr(720 + 32);
  ixpcr.i32(24, 2).u64(32, 0x200003).u64(40, 0x1).u16(52, 7).i32(56, 17).i32(120 + 12, 1).i32(120 + 16, 2);
  ixpcr.u32(176, 0x11).u32(180, 0x00040005).u8(184, 0x2).i32(328, 5).i32(520, 17).u32(712, 752);
  ixpcr.text(720, "QX5 IXPCR WORK MEMORY");
  d.record("SQLI_IXPCR_area", ixpcr, 0x30500000);

  Data glob(360 + 16);
  // The word at 328 holds the total size, 360 + 16 = 376. The text at 360 has 15 characters, so
  // one zero byte ends it.
  glob.text(0, "QX5 SEARCH AREA").u32(328, 376).u32(332, 1).u32(336, 0x34000000).text(360, "GLOBAL KEY AREA");
  d.record("SQLI_GLOBAL_area", glob, 0x30600000);

  Data sf(264);
  sf.i32(0, 1).i32(8, 17).i32(20, 3).u32(72, 0x21).u8(80, 0x4).u32(136, 0x10).i32(260, 3);
  d.record("SQLI_SFGLOB", sf, 0x30700000);

  Data lr(52 + 4 + 16 + 10);
  lr.u32(0, 0x0000004E).i32(16, 21).u16(20, 24).u16(22, 2).u16(24, 0x3).u16(48, 2);
  lr.u32(32, 0x9).u32(36, 0x00010002);
  lr.u16(50, 4).u16(52, 5);
  // Two 8-byte entries, at 54 and 62, follow the two 16-bit values at 50 and 52. The second ends
  // at 70, where the undo part starts; its 10 equals the two bytes at 70 plus eight characters of
  // text.
  lr.u16(54, 3).u16(56, 1).u16(58, 0x1).u16(60, 0x0F00);
  lr.u16(62, 4).u16(64, 1).u16(66, 0x2).u16(68, 0x0E00);
  lr.u16(70, 10).text(72, "UNDO1234");
  d.record("SQLI_LR_CLEANUP", lr, 0x30800000);

  Data dbcb(68176);
  // Fills six of the 128-byte slots, i = 0, 97, 194, 291, 388 and 485, and puts the index into the
  // value: slot 485 gets 0x350001E5 at offset 62096.
  for (uint32_t i = 0; i < 499; i += 97) dbcb.u32(128 * i + 16, 0x35000000 + i);
  dbcb.u64(67968, 0x0000000101800001ull).i32(67976, 100).u32(68004, 0x21).u32(68136, 9000);
  d.record("SQLD_DBCB", dbcb, 0x30900000);

  Data seq(224);
  seq.u32(0, 0x111).u32(4, 0x9).u32(8, 0x2).i32(12, 44).i32(24, 20).u32(32, 0x5).u32(36, 0x00030001);
  seq.bytes(46, {0x20, 0x26, 0x12, 0x19, 0x04, 0x52, 0x00, 0x00, 0x00, 0x01});
  // Four descriptors 20 bytes apart from 56 go with four values 16 bytes apart from 136. The 0x88
  // at 64 is 136, the offset of the first value.
  seq.u16(56, 1).u16(58, 4).u32(64, 0x00000088).u16(76, 1).u16(78, 4).u16(96, 1).u16(98, 4).u16(116, 1).u16(118, 4).u32(136, 1).u32(152, 1000).u32(168, 1).u32(184, 21);
  d.record("SQLD_SEQ", seq, 0x30A00000);
}

}  // namespace qx5sample

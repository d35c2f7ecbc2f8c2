// Sample records: pages, index manager, database block, sequences and extent map.
#include "tools/sample_parts.h"

namespace qx5sample {

namespace {

using qx5test::Data;

// A 48-byte page head of a 4096-byte page: data area at 48.
Data pageHead(uint8_t objectType, uint32_t objectPage, uint16_t revnum) {
  Data d(48);
  d.u16(0, 48).u16(2, 4048).u32(4, 0x11).u16(8, revnum).bytes(10, {0x00, 0x00, 0x12, 0x34, 0xAB, 0xCD});
  d.u32(16, 0x2A0 + objectPage).u16(20, 14).u8(22, objectType).u8(23, 0x02).u32(24, 0x5158).u32(28, objectPage);
  d.u32(32, 3).u32(36, 0x7F).u32(40, 0).i32(44, -1);
  return d;
}

// A field descriptor: INTEGER, 4 bytes, not nullable.
void intField(Data& d, size_t off) { d.u16(off, 1).u16(off + 2, 4).u16(off + 4, 0x02); }

// Table data page 7: a free space record, a block header record, a deleted
// slot and a data record; the first 256 bytes dumped.
std::vector<uint8_t> dataPage() {
  Data d = pageHead(0x00, 7, 0x0100);
  d.u16(48, 4).u16(50, 3500).u16(52, 40).u16(54, 8).u16(56, 28).u16(58, 300);
  d.bytes(60, {0x00, 0x00, 0x00, 0x00, 0x5A, 0x01}).bytes(66, {0xEE, 0xFF});
  d.u16(68, 32).u16(70, 72).u16(72, 0xFFFF).u16(74, 132);              // records at 100, 140, 200
  d.u8(100, 0x01).u16(102, 12).u16(104, 3100).u16(106, 250).u16(108, 96).u16(110, 4);
  d.u8(140, 0x01).u16(142, 28).bytes(144, {1, 2, 3, 4}).u64(148, 0x0000000000ABCDEFull).bytes(156, {9, 8, 7, 6});
  d.bytes(160, {0xFF, 0xFF, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x80});
  d.u8(200, 0x00).u16(202, 28).u8(204, 0x01).u8(205, 0x00).u16(206, 20).text(208, "QX5DB1 ROW DATA 0001");
  Data page(256);
  for (size_t k = 0; k < 256 && k < d.size(); ++k) page.u8(k, d.vec()[k]);
  return page;
}

// Table data page 0: the data file header, free space control, table
// directory and table descriptor records.
std::vector<uint8_t> dataPageZero() {
  Data d = pageHead(0x00, 0, 0x0100);
  d.u16(48, 4).u16(50, 3000).u16(52, 0).u16(54, 0).u16(56, 80).u16(58, 0);
  d.u16(68, 40).u16(70, 76).u16(72, 96).u16(74, 180);  // records at 108, 144, 164, 248
  d.u8(108, 0x01).u16(110, 32).u32(112, 12).bytes(116, {0, 0, 0, 0, 0, 0, 0x20, 0x31}).u32(124, 77);
  d.u16(128, 0x0003).u16(130, 0x0100);
  d.u8(144, 0x01).u16(146, 12).u16(148, 4000).u16(150, 3999).u16(152, 12).u16(154, 1);
  d.u8(164, 0x04).u16(166, 80).u8(168, 0x00).u8(170, 0x01).u8(171, 0x00).i32(172, 2);
  d.bytes(176, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80}).u16(184, 5);
  d.u8(220, 1).bytes(224, {0xA1, 0xA2, 0xA3, 0xA4}).bytes(232, {0, 0, 0, 0, 0, 0, 0x44, 0x55});
  d.u8(248, 0x04).u16(250, 24).u8(252, 0x00).u16(254, 2);
  intField(d, 256);
  d.u16(262, 0);
  d.u16(264, 0x100).u16(266, 18).u16(268, 0x01).u16(270, 4);
  return d;
}

// Index root page 5 (current format): node header, root vector with one
// definition of one key part, key directory with two keys, the second cut
// by the end of the dump.
std::vector<uint8_t> indexRootPage() {
  Data d = pageHead(0x01, 5, 0x0400);
  d.u16(48, 2).u16(50, 3800).u32(52, 0x0100000D).u16(60, 3700).u16(62, 300).u32(64, 5).u16(68, 0);
  d.u32(72, 0xFFFFFFFF).u32(76, 0xFFFFFFFF);
  d.u16(84, 60).text(86, "RTV8").u16(92, 1).u16(94, 4).u32(96, 5).u16(100, 1800).u16(102, 10);
  d.bytes(106, {0x00, 0x00, 0x00, 0x00, 0x07, 0x77}).u16(122, 0);
  d.u32(124, 0x00004240).u16(128, 1).u16(130, 1);
  d.u16(132, 1).u16(134, 0x0001).u16(136, 1208);
  intField(d, 138);
  d.u16(144, 16).text(146, "KD").u16(148, 0).u16(150, 2).u16(152, 0).u16(154, 2);
  d.u16(156, 200).u16(158, 240);
  d.u16(200, 12).u32(202, 0x10).text(206, "QX5K");
  d.u16(240, 40).text(242, "QX5INST1 KEY");
  Data page(256);
  for (size_t k = 0; k < 256 && k < d.size(); ++k) page.u8(k, d.vec()[k]);
  return page;
}

// Index SMP page 0 with its current free page map header.
std::vector<uint8_t> indexSmpPage() {
  Data d = pageHead(0x01, 0, 0x0400);
  d.u16(48, 80).text(50, "SM").u32(52, 0x00000010).u32(56, 4000).u32(60, 12).u32(64, 1).u32(68, 0);
  d.bytes(74, {0, 0, 0, 1, 0x20, 0x00}).u32(80, 3969).u32(84, 0x3).bytes(90, {0, 0, 0, 2, 0x30, 0x00});
  d.u32(96, 0).bytes(102, {0, 0, 0, 3, 0x40, 0x00}).u32(108, 0x01020304).u32(124, 0);
  return d;
}

// Block map page (not the first of the map): 20 entries from block 0x20.
std::vector<uint8_t> blockMapPage() {
  Data d = pageHead(0x05, 3, 0x0100);
  d.u32(48, 0).u32(52, 0x20).u32(56, 20);
  for (size_t i = 0; i < 20; ++i) d.u8(64 + i, static_cast<uint8_t>(i % 3 == 0 ? 0xA5 : i % 16));
  return d;
}

}  // namespace

void addPageAndIndexSamples(qx5test::DumpBuilder& d) {
  d.record("SQLB_PAGE 7", dataPage(), 0x20100000);
  d.record("SQLB_PAGE", dataPageZero(), 0x20200000);
  d.record("SQLB_PAGE 5", indexRootPage(), 0x20300000);
  d.record("SQLB_PAGE 0", indexSmpPage(), 0x20400000);
  d.record("SQLB_PAGE 3", blockMapPage(), 0x20500000);

  Data kdef(12);
  kdef.u16(0, 2).u16(2, 0x0003).u16(4, 819);
  intField(kdef, 6);
  d.record("SQLD_KDEF", kdef, 0x20600000);

  Data idef(776);
  idef.u32(0, 0x00000421).u16(4, 2).u16(6, 1);
  idef.u16(8, 1).u16(10, 0).u16(12, 1208);
  intField(idef, 14);
  idef.u16(20, 2).u16(22, 0x0001).u16(24, 1208).u16(26, 0x100).u16(28, 8).u16(30, 0x01);
  d.record("SQLD_IDEF", idef, 0x20700000);

  Data hdr1(40);
  hdr1.u32(0, 40).text(4, "SMP1").u32(8, 2000).u32(12, 33).u32(16, 2).bytes(20, {0, 0, 0, 9, 0x10, 0x01});
  hdr1.bytes(26, {0, 0, 0, 1, 0, 0}).u32(32, 16001).u32(36, 0x10);
  d.record("SQLI_FRPG_HDR1", hdr1, 0x20800000);

  Data hdr2(80);
  hdr2.u16(0, 80).text(2, "S2").u32(4, 0x40000210).u32(8, 4000).u32(12, 100).u32(16, 3).u32(20, 1);
  hdr2.u32(32, 3969).u32(36, 0x1).u32(48, 2).u32(60, 0xFFFFFFF0);
  d.record("SQLI_FRPG_HDR2", hdr2, 0x20900000);

  Data node(36);
  node.u16(0, 40).u16(2, 1200).u32(4, 0x01300004).u16(12, 1100).u16(14, 2900).u32(16, 5).u16(20, 0);
  node.u32(24, 19).u32(28, 17);
  d.record("SQLI_NODEHDR", node, 0x20A00000);

  Data rv(1592);
  rv.u16(0, 72).text(2, "RTV8").u16(8, 1).u16(10, 8).u32(12, 9).u16(16, 1500).u16(18, 10);
  rv.bytes(22, {0, 0, 0, 0, 0x0C, 0x0D}).u16(38, 0);
  rv.u32(40, 0x00001041).u16(44, 1).u16(46, 0);  // spatial: a second definition follows
  rv.u16(48, 1).u16(52, 1208);
  intField(rv, 54);
  rv.u32(60, 0x00000001).u16(64, 0);
  d.record("SQLI_ROOTVCTR", rv, 0x20B00000);

  Data ext(20);
  ext.u32(0, 3).i32(4, 32).i32(8, 100).i32(12, 132).i32(16, -1);
  d.record("SQLD_EXTMAP_CB", ext, 0x20C00000);
}

}  // namespace qx5sample

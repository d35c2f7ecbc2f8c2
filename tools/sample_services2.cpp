// Sample records: application group, coordinator, transaction, agent and application control blocks.
#include "tools/sample_parts.h"

#include "formatters/services/services2.h"

namespace qx5sample {

namespace {

// A BDS unique id at `off`.
void putUniqueId(qx5test::Data& b, size_t off, uint64_t counter) {
  // Writes an id that spans 36 bytes from the given offset, leaving gaps between some fields. Both
  // helpers below use it for the ids nested in their blocks.
  b.u64(off, counter).i32(off + 8, 3).u16(off + 12, 1).i32(off + 16, 2).i32(off + 20, 0).u16(off + 24, 1);
  b.u16(off + 32, 17).u16(off + 34, 0);
}

// A request-control block at `off`.
void putRequest(qx5test::Data& b, size_t off, uint32_t type) {
  // Fills the part shared by the request blocks, up to 0x140 bytes from the offset. The word at
  // 0x38 is the type plus one, so 0x21 is followed by 0x22. Callers that need the fields from
  // 0x140 on write them afterwards.
  b.u32(off, type).u32(off + 0x38, type + 1).u32(off + 0x50, 0x00000004).u16(off + 0x128, 0);
  // The counter needs more than 32 bits, so a reader that takes only one half of it shows a wrong
  // id.
  putUniqueId(b, off + 0x08, 0x100000010ull);
  b.u64(off + 0x130, 12).u64(off + 0x138, 3);
}

// A valid BDS control block at `off`.
void putBdsCb(qx5test::Data& b, size_t off) {
  // Writes the eye-catcher, the fields and a unique id at 0xE8, which ends 0x10C bytes from the
  // offset. The pointer at 0xE4 is the address at which addAgentBlocks records the agent block.
  b.text(off, "BDSCB   ").i32(off + 0x08, 1).u16(off + 0x14, 0).u64(off + 0x18, 0x10);
  b.u32(off + 0x4C, 0x21400000).u32(off + 0x50, 0x21400040).u8(off + 0x58, 'D').i32(off + 0x5C, 4000);
  b.u32(off + 0xE4, 0x21300000);
  putUniqueId(b, off + 0xE8, 0x11);
}

// Records six blocks that point at one another through fixed addresses: the group block points to
// the master block at 0x21010000, which points back and on to the coordinator, the 0x21030000 and
// the 0x21040000 blocks. Change an address and its pointers must follow, including those in the
// agent and application blocks.
void addApplicationGroupBlocks(qx5test::DumpBuilder& d) {
  qx5test::Data g(qx5::kSQLE_APP_GROUP_CB.size);
  g.u32(0x20, 0x21000100).u32(0x30, 0x21100000).u32(0x34, 0x21200000).u32(0x44, 0x21010000).u32(0x48, 0x20A00000);
  g.i32(0x64, 4).i32(0x68, 1).i32(0xA8, 240).i32(0xAC, 2).i32(0xB4, 1280).u32(0xC8, 0x00000003).u8(0xD0, 1);
  d.record("SQLE_APP_GROUP_CB", g, 0x21000000);

  qx5test::Data m(qx5::kSQLE_MASTER_APP_CB.size);
  m.u32(0x1C, 0x21000000).u32(0x24, 0x21020000).u32(0x28, 0x21030000).u32(0x2C, 0x21040000);
  m.u16(0x6C, 17).u16(0x6E, 0).u32(0x70, 0x0001A2B3).u32(0x74, 0x00000010);
  d.record("SQLE_MASTER_APP_CB", m, 0x21010000);

  qx5test::Data c(qx5::kSQLE_COORDINATOR_CB.size);
  c.u32(0x2C, 0x21300000).u32(0x30, 0x21010000).i32(0x58, 1).i32(0x5C, 2).u16(0x68, 17).u16(0x6A, 0);
  c.u32(0x6C, 0x00000101).u8(0x2B8, 1).u8(0x2BA, 2).u16(0x2C0, 1).i32(0x350, 32767).i32(0x374, 42);
  d.record("SQLE_COORDINATOR_CB", c, 0x21020000);

  qx5test::Data p(qx5::kSQLE_TRAN_PDB_CB.size);
  p.u32(0x00, 0x21050000).u32(0x04, 0x00000002).u64(0x10, 12).u64(0x18, 5);
  // The request block starts at 0x38 and the BDS block at 0x1A0, leaving 0x168 bytes for the
  // request. The two requests in the next record but one are spaced the same way, at 0x178 and
  // 0x2E0.
  putRequest(p, 0x38, 0x00000021);
  putBdsCb(p, 0x1A0);
  d.record("SQLE_TRAN_PDB_CB", p, 0x21040000);

  qx5test::Data s(qx5::kSQLE_APP_SA_CB.size);
  s.u32(0x00, 0x21300000).u32(0x04, 0x21300000).u32(0x10, 0x00000001).i32(0x24, 1).u64(0x30, 0x11);
  s.u16(0x160, 1).u64(0x170, 9);
  putRequest(s, 0x178, 0x00000031);
  s.i32(0x178 + 0x140, 0).i32(0x178 + 0x144, 2).i32(0x178 + 0x148, 2).text(0x178 + 0x14C, "QX5DB1");
  putRequest(s, 0x2E0, 0x00000041);
  putBdsCb(s, 0x448);
  s.u32(0x57C, 1).i32(0x78C, 3);
  d.record("SQLE_APP_SA_CB", s, 0x21030000);

  // This record is five bytes longer than its descriptor, unlike the other blocks here.
  qx5test::Data t(qx5::kSQLE_TRAN_CB.size + 5);
  t.u32(0x04, 0x21050000).u32(0x08, 0x21040000).u32(0x0C, 0x21510000).u32(0x10, 0x21520000).u16(0x1C, 1208);
  t.text(0x1E, "QX5INST1.QX5HOST.260101120000").text(0x5F, "0007");
  d.record("SQLE_TRAN_CB", t, 0x21500000);
}

void addAgentBlocks(qx5test::DumpBuilder& d) {
  qx5test::Data p(qx5::kSQLE_AGENT_PRIVATECB.size);
  p.u32(0x00, 0x21050000).u32(0x04, 0x21060000).u32(0x0C, 0x21070000).u32(0x24, 0x21500000).u32(0x34, 0x20A00000);
  p.u32(0x38, 0x21300000).u32(0x64, 0x21080000).i32(0xA4, 1).i32(0xA8, -204).u16(0xAC, 1).u16(0xAE, 7);
  p.text(0xB0, "sqlnq").text(0xB8, "QX5TAB1").i32(0x108, 31337).i32(0x110, 0).i32(0x128, 2).u32(0x12C, 0x5);
  // An SQLCA is nested at 0x134, with its length 136 at 8, the SQLCODE at 12, the message length
  // at 16 and the text at 18. The 7 must equal the length of QX5TAB1. The code -204 and the state
  // 42704 both report an undefined name.
  p.i32(0x130, 1).text(0x134, "SQLCA").i32(0x134 + 8, 136).i32(0x134 + 12, -204).u16(0x134 + 16, 7);
  p.text(0x134 + 18, "QX5TAB1").text(0x134 + 88, "SQLNQ1F").text(0x134 + 131, "42704");
  // A second SQLCA at 0x1F4 carries the state 00000 for success and gets no SQLCODE here.
  p.u8(0x1C8, 11).u16(0x1D4, 1208).i32(0x1CC, 1).text(0x1F4, "SQLCA").i32(0x1F4 + 8, 136).text(0x1F4 + 131, "00000");
  p.u8(0x27E, ' ').u8(0x27F, ' ');
  d.record("SQLE_AGENT_PRIVATECB", p, 0x21310000);

  qx5test::Data a(qx5::kSQLE_AGENTCB.size);
  a.u32(0x00, 0x21300A00).u32(0x08, 0x21300B00).u32(0x30, 0x21020000).u32(0x34, 0x21010000).u32(0x3C, 0x21310000);
  a.u32(0x40, 0x21000000).u32(0x50, 0x20A00000).u8(0x68, 0).i32(0x448, 77).i32(0x44C, 3).i32(0x450, 1);
  a.u32(0x454, 0x1).u16(0x458, 17).u32(0x468, 0x00000200).i32(0x4A0, 2).i32(0x4A4, 1).i32(0x4D4, 0);
  putBdsCb(a, 0x608);
  putRequest(a, 0x738, 0x00000051);
  a.i32(0x738 + 0x144, 1).i32(0x738 + 0x148, 1).text(0x738 + 0x14C, "QX5DB1").u16(0x928, 4).u32(0x960, 0x2);
  d.record("SQLE_AGENTCB", a, 0x21300000);
}

void addApplicationBlock(qx5test::DumpBuilder& d) {
  qx5test::Data a(qx5::kSQLE_APPCB.size);
  a.text(0x00, "SQLEACB").u32(0xDB4, 0x21500000).u32(0xDB8, 0x21030000).u32(0xDBC, 0x21010000).u8(0xE07, 'D');
  a.u32(0x14A0, 0x00000081).u32(0x1498, 0x400).u32(0xD8C, 0x21070000).u16(0xDF4, 1).u16(0xDF6, 1208);
  a.u16(0x186C, 2).text(0xE1B, "QX5ALIAS").i32(0xDF0, 0x10).text(0x186E, "QX5NODE1").text(0xE08, "QX5DB1");
  a.text(0x125C, "*LOCAL.qx5inst1.260101120000").u16(0xE04, 1).i32(0xDDC, 30).i32(0xDE0, 1);
  a.text(0x1332, "QX5USER").text(0x129D, "*LOCAL.qx5inst1.260101120000.0001").text(0x1308, "QX5/LNX 1.2.3");
  a.i32(0xDE4, 31337).u32(0xDEC, 0x4);
  a.i32(0x34, 7).u32(0x1C, 0x21090000).text(0x75, "QX5USER").u8(0x74, 0).u8(0xD3, 1).u8(0xD5, 1);
  a.u32(0x38, 0x210A0000).u16(0x3C, 2).u32(0x40, 0x210A0100).u32(0x44, 64);
  // Offsets in this section are relative to the formatter's constant, so they move with it, while
  // the others in this block are fixed numbers.
  const size_t g = qx5::kGwConnectDataOffset;
  a.u32(g + 0x00, 7).u32(g + 0x0C, 7).u32(g + 0x1C, 16).u16(g + 0x2C, 3).u8(g + 0x30, 0).u8(g + 0x33, 0);
  a.text(g + 0x55, "QX5USER").text(g + 0x876, "QX5USER");
  a.i32(0x1580, 4).i32(0x14E8, 12).i32(0x1510, 40).i32(0x14B0, 100000).u32(0x17D8, 0x210B0000);
  a.i32(0x1584, 1766102400).i32(0x1588, 125);
  d.record("SQLE_APPCB", a, 0x21050000);

  qx5test::Data s(64);
  s.text(0x00, "SQLEACB");
  // Recorded at the same address and with the same eye-catcher as the block above, but only 64
  // bytes long and under another title.
  d.record("SQLE_ACB", s, 0x21050000);
}

}  // namespace

// Appends the records in this order. The pointers between them are constants, so no helper needs
// another to have run first.
void addServicesSecondSamples(qx5test::DumpBuilder& d) {
  addApplicationGroupBlocks(d);
  addAgentBlocks(d);
  addApplicationBlock(d);
}

}  // namespace qx5sample

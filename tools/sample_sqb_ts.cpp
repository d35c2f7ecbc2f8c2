// Sample records: table spaces and memory tuning.
#include <cstring>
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
  // The same bytes go out a second time under another name and at the same address, so an edit to
  // pool changes both records.
  d.record("SQLB_POOL_MAP_CB", pool.vec(), 0x31000000);
  Data q(168);
  q.u32(0, 0).text(8, "QX5ADMIN").u32(140, 0x2).u16(144, 4).u16(146, 12).u32(148, 1077);
  d.record("SQLB_PD_QUIESCERS", q.vec(), 0x31000100);
  Data c(336);
  c.u32(0, 0).i32(4, 6).u32(8, 2048).u32(12, 2016).u32(24, 4096).u32(28, 4096).u32(36, 1).u32(40, 0);
  // The path is 55 characters long, the number stored at 312 and 316; a different path needs both
  // updated.
  c.text(56, "/qx5data/QX5INST1/NODE0000/QX5DB1/T0000004/C0000000.LRG").u32(312, 55).u32(316, 55).u8(320, 1);
  c.u16(322, 4).u32(324, 0).u32(328, 1).u8(332, 1);
  d.record("SQLB_PD_POOLCONT_CB", c.vec(), 0x31000200);
  Data a(1336);
  // Offset 0 holds the record's own address and 48 an address 0x38 bytes into it, while 44 leads
  // to the SQLB_FILE_TOKEN_BITMAP record. SQLB_PD_UNCOMMIT_ALTER_INFO points back here.
  a.u32(0, 0x31000300).u32(4, 0x83).i32(8, 64).u32(44, 0x31000400).u32(48, 0x31000338).u32(1092, 2048);
  d.record("SQLB_PD_ALTER_TS_ENTRY", a.vec(), 0x31000300);
  Data bm(8200);
  bm.u32(4, 1).bytes(8, {0xFF, 0x0F, 0x01});
  d.record("SQLB_FILE_TOKEN_BITMAP", bm.vec(), 0x31000400);
  Data ai(56);
  // Fills the whole record with falling values, 2048 at offset 0 down to 1840 at offset 52, so no
  // two fields can be confused.
  for (uint32_t k = 0; k < 14; ++k) ai.u32(4 * k, 2048 - 16 * k);
  d.record("SQLB_POOL_ADDRESS_INFO", ai.vec(), 0x31000500);
  d.record("SQLB_REBAL_INFO", Data(28).u32(0, 1).u32(4, 12).u32(8, 30).u32(12, 41).u32(16, 5).vec(), 0x31000600);
  d.record("SQLP_LOG_AT_BKP", Data(12).u32(0, 7).u32(4, 3).u32(8, 2).vec(), 0x31000700);
  d.record("SQLB_PD_UNCOMMIT_ALTER_INFO", Data(8).u32(0, 1).u32(4, 0x31000300).vec(), 0x31000800);
}

void addSimulationSamples(qx5test::DumpBuilder& d) {
  Data bpd(72);
  // The pointer 0x32000048 is this record's address plus its 72 bytes, the first byte after it.
  bpd.u32(0, 4711).u16(4, 4).u16(6, 12).u8(8, 0).u32(0x10, 33).i32(0x14, 5).u32(0x18, 0x32000048).u8(0x38, 2);
  d.record("SQLB_STMM_BPD", bpd.vec(), 0x32000000);
  Data sim(88);
  sim.u32(0, 20000).u32(8, 0x32100000).u32(0x0C, 4).u32(0x10, 3).u32(0x18, 64).u32(0x20, 1200).u32(0x24, 6);
  sim.u32(0x28, 63).u32(0x30, 9000).u32(0x4C, 12).u32(0x50, 500000000);
  d.record("SQLB_SIMULATION_AREA", sim.vec(), 0x32000100);
  Data sa(65280);
  for (uint32_t i = 0; i < 3; ++i) {
    // A slot is 48 bytes, and the word at 16 holds the address of the next slot: 0x32200030 for
    // the first, 0x32200060 for the second. The buffer has 65280 / 48 = 1360 slots, and 1360 less
    // the three filled here gives the 1357 in STMM_PC_SB.
    sa.u64(48 * i, 900 + i).u64(48 * i + 8, 0xC0DE0000u + i).u32(48 * i + 16, 0x32200030 + 48 * i);
    sa.u32(48 * i + 24, 0x32200000).u32(48 * i + 32, 2048 * (i + 1)).u8(48 * i + 40, 'S');
  }
  d.record("STMM_PC_SA", sa.vec(), 0x32200000);
  d.record("STMM_PC_SB", Data(20).u32(4, 0x322000C0).u32(8, 0x32300000).u32(16, 1357).vec(), 0x32210000);
  Data cb(4342);
  cb.u32(24, 0x32200000).u32(28, 0x32200060).u64(32, 900);
  // These numbers follow from the three slots above: 900 is the first key, 902 the last, 903 the
  // one after it and 3 the count. Filling another slot means adjusting them.
  cb.u64(4136, 65536000).u64(4144, 131072000).u64(4160, 903).u64(4168, 3).u64(4176, 900).u64(4184, 902);
  cb.u32(4208, 0x3F000000).u32(4216, 4).u32(4296, 1024).i32(4300, 180).u32(4304, 0x3E800000).u32(4308, 2);
  cb.u32(4312, 10).u32(4320, 7).u8(4340, 1);
  d.record("STMM_PC_CB", cb.vec(), 0x32400000);
}

// Copies the bits of v into an integer with memcpy, since reading a double through an integer
// pointer would be undefined behaviour. Going through u64 gives doubles the same byte order as the
// other 64-bit fields.
Data& putDouble(Data& d, size_t off, double v) {
  uint64_t w;
  std::memcpy(&w, &v, 8);
  return d.u64(off, w);
}

void addSortMonitorSamples(qx5test::DumpBuilder& d) {
  Data db(3756);
  db.text(0, "SRTDBMON").u32(380, 4096).u32(384, 1024).u32(392, 0x33100000).u32(396, 12).u32(400, 64);
  // Offsets written as 432 + n and 3472 + n belong to two blocks of the same shape, with a 64-bit
  // value at 8 and an int at 16. The second value, 30000000000, would not fit in 32 bits.
  db.u64(432 + 8, 2500000000ull).i32(432 + 16, 3).i32(456, 1).u64(3472 + 8, 30000000000ull).i32(3472 + 16, 1);
  db.text(1576, "TWMON").u32(1576 + 100, 6).u32(1576 + 104, 4).u32(3496, 30).u32(3500, 17).u32(3552, 2000);
  putDouble(db, 3512, 512.5);
  putDouble(db, 3544, 1.0);
  // Eight 24-byte slots run from 3564 to 3756, the exact end of the record. The two values grow
  // together, from 256 and 1024 to 2048 and 8192.
  for (uint32_t i = 0; i < 8; ++i) db.u32(3564 + 24 * i, 256 * (i + 1)).u32(3572 + 24 * i, 1024 * (i + 1));
  d.record("STMM_SORT_DB", db.vec(), 0x33000000);
  Data ha(56);
  for (uint32_t k = 0; k < 7; ++k) putDouble(ha, 8 * k, 0.5 * (k + 1));
  d.record("STMM_SORT_DB_AOHA", ha.vec(), 0x33001000);
  Data wd(8);
  putDouble(wd, 0, 3.25);
  d.record("STMM_SORT_SLID_WIND_DOUBLE", wd.vec(), 0x33002000);
  Data sl(528);
  sl.text(0, "SORTLIST").u32(136, 4096).u32(140, 100000).u64(264, 8000000).u32(276, 5).u32(288, 100000).u8(301, 1);
  d.record("STMM_SORT_SL", sl.vec(), 0x33003000);
  Data sb(296);
  sb.text(0, "SORTBUF").u64(72, 4000000).u32(80, 6).u32(84, 16).u32(88, 50000).u8(100, 1).u32(104, 256);
  d.record("STMM_SORT_SB", sb.vec(), 0x33004000);
  d.record("STMM_OP_ALLOC_MON", Data(21).u32(8, 2).u32(12, 128).u32(16, 16).u8(20, 1).vec(), 0x33005000);
  Data hj(696);
  hj.text(0, "HASHJOIN").u64(8 + 8, 1500000000ull).i32(8 + 16, 2).u64(168, 65536).u32(184, 9).u32(192, 8);
  putDouble(hj, 80, 1048576.0);
  d.record("STMM_HJ_MON", hj.vec(), 0x33006000);
  Data hp(544);
  hp.u64(48, 32768).u64(56, 16384).u32(72, 100).u8(92, 1);
  d.record("STMM_HJ_PART", hp.vec(), 0x33007000);
}

void addTuningSamples(qx5test::DumpBuilder& d) {
  Data g(580);
  g.text(0, "STMMGCB").u8(8, 1).u8(14, 1).u8(15, 1).u8(16, 1).u32(52, 256).u32(60, 0x33000000).u32(64, 1);
  g.u64(88, 1).u64(96, 2).u32(120, 0x34100000).u32(124, 8).u32(128, 16).u8(200, 1).u64(208, 4711);
  // These pointers are the addresses of STMM_MIMO, STMM_4BIT and STMM_IS recorded below. The 4711
  // at 208 also returns in STMM_MIMO at 32.
  g.u32(216, 0x34200000).u32(220, 0x34300000).u32(224, 0x34400000);
  d.record("STMM_GLOBAL_CB", g.vec(), 0x34000000);
  Data b4(20);
  b4.u32(0, 4).u32(16, 0x9);
  putDouble(b4, 8, 0.75);
  d.record("STMM_4BIT", b4.vec(), 0x34300000);
  Data m(520);
  m.u8(0, 1).u8(1, 1).u32(4, 2).u32(8, 5).u64(32, 4711);
  putDouble(m, 16, 0.02);
  // Fills two parallel arrays, words from 40 and doubles from 200. The bound of 5 matches the 5
  // stored at offset 8, so change them together.
  for (uint32_t i = 0; i < 5; ++i) {
    m.u32(40 + 4 * i, 10000 + 1000 * i);
    putDouble(m, 200 + 8 * i, 1.5 * i);
  }
  d.record("STMM_MIMO", m.vec(), 0x34200000);
  Data is(160);
  for (uint32_t i = 0; i < 20; ++i) putDouble(is, 8 * i, 0.25 * i);
  d.record("STMM_IS", is.vec(), 0x34400000);
  Data cb(289);
  cb.u32(8, 20000).u32(12, 3).u32(16, 250000000).u32(32, 20000).u64(56, 10000).u64(64, 20000).u64(72, 1000);
  cb.u64(80, 22000).u64(96, 2000).u64(128, 256).u64(136, 256).u32(144, 4096).text(148, "QX5BP_USER8K");
  cb.i32(276, 2).u32(284, 812);
  putDouble(cb, 88, 180.0);
  d.record("STMM_PD_COST_BENEFIT", cb.vec(), 0x34500000);
}

// A shared memory area with a complete stream: benefit, database and
// instance name, node number and expiry time.
void addSharedMemorySample(qx5test::DumpBuilder& d) {
  Data seg(4096);
  seg.text(0, "QX5STMM_FIRSTWAL").u32(16, 1).text(96, "QX5STMM_SECONDWL").u32(112, 30411);
  size_t pos = 528;
  // Writes an element's 16-byte header at pos, moves pos past the element and returns where its
  // payload starts. The size counts the header too, so a double needs 16 + 8 = 24. Because pos is
  // shared, the order of the calls is the order of the stream.
  auto element = [&](uint64_t size, uint64_t type) {
    seg.u64(pos, size).u64(pos + 8, type);
    const size_t payload = pos + 16;
    pos += size;
    return payload;
  };
  putDouble(seg, element(24, 2), 1234.5);
  seg.text(element(24, 4), "QX5DB1");
  seg.text(element(25, 8), "QX5INST1");
  seg.u16(element(18, 16), 0);
  seg.u32(element(20, 32), 600);
  // Has to come after the last element, when pos is final. The elements add up to 24 + 24 + 25 +
  // 18 + 20 = 111 bytes, so pos is 639 and the stored length 127, which includes the 16 bytes at
  // 512.
  seg.u64(512, pos - 512).u64(520, 1);
  d.record("STMM_SHARED_MEM_AREA_PD", seg.vec(), 0x35000000);
}

}  // namespace

void addTableSpaceSamples(qx5test::DumpBuilder& d) {
  addTableSpaceReports(d);
  addSimulationSamples(d);
  addSortMonitorSamples(d);
  addTuningSamples(d);
  addSharedMemorySample(d);
}

}  // namespace qx5sample

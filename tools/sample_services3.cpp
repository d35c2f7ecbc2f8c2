// Sample records: FMP, XML cache, ABP, packed descriptors, federated, application services, catalog cache.
#include "tools/sample_parts.h"

namespace qx5sample {

namespace {

using qx5test::Data;

// Builds byte buffers through chained writes, where the first argument is a byte offset and the
// method name gives the field's width, then hands each buffer to the builder under a record name.
// Some values recur across records, such as 1207 in ABPServices and ABPTask, or 0x2A000200 in
// ABPServices and the context, so change them together.
void addFmpXmlcAbp(qx5test::DumpBuilder& d) {
  Data table(0x33A);
  table.u32(0x024, 8).u32(0x028, 32).text(0x038, "/opt/qx5/QX5INST1/fenced").u8(0x338, 1).u8(0x339, 1);
  d.record("FMP TABLE", table);
  Data row(0x1A0);
  row.i32(0x000, 40412).u32(0x188, 0x12).u16(0x190, 2).u16(0x192, 3).u8(0x198, 1).u8(0x199, 1).text(0x19C, " 64");
  d.record("FMP PROW", row);
  Data active(0x170);
  active.i32(0x13C, 40413).i32(0x16C, 30111);
  d.record("FMP PROW ACTIVE THREAD", active);
  Data pooled(0x140);
  pooled.i32(0x13C, 40414);
  d.record("FMP PROW POOL THREAD", pooled);

  Data pool(0x30);
  pool.u32(0x00, 20971520).u32(0x04, 41943040).u32(0x08, 0x2C010000).u32(0x0C, 31457280).u32(0x14, 1048576);
  pool.u32(0x18, 2097152).u32(0x2C, 88);
  d.record("XMLC POOL INFO", pool);
  Data cb(0x72);
  cb.u32(0x00, 20971520).u32(0x08, 41943040).u32(0x10, 512).u32(0x14, 44).u64(0x18, 3).u64(0x20, 51).u64(0x28, 47);
  cb.u64(0x30, 90112).u16(0x38, 5).u32(0x48, 128).u32(0x4C, 12).u64(0x50, 1).u64(0x58, 14).u64(0x60, 13);
  cb.u64(0x68, 24576).u16(0x70, 2);
  d.record("XMLC CB", cb);
  Data hash;
  const uint32_t words[] = {17, 301, 302, 0, 2049, 415, 0, 0, 33, 7001, 0, 0};
  // The buffer starts without a size and has to grow as words are written. Word k goes to 4 * k,
  // the last of the twelve to offset 44, for 48 bytes; a word added to the list lengthens the
  // record with no other edit.
  for (size_t k = 0; k < std::size(words); ++k) hash.u32(4 * k, words[k]);
  d.record("XMLC PATH HASH TABLE", hash);

  Data services(168);
  services.u32(0x04, 0x2A000100).u32(0x08, 0x2A000200).u32(0x0C, 0x2A000300).u64(0x18, 1207).u8(0x20, 1);
  services.u32(0x2C, 4).u32(0x30, 15).u32(0x4C, 2).u32(0x5C, 1).u32(0x6C, 3).u8(0xA2, 1).u8(0xA3, 1);
  d.record("ABPServices", services);
  Data distributor(10036);
  // The bases 0x1F48 and 0x2330 lie 1000 bytes apart, and the number added to a base is an index
  // behind it. Index 0 is set at both bases, index 3 at the first one alone.
  distributor.u8(0x1F48 + 0, 1).u8(0x2330 + 0, 1).u8(0x1F48 + 3, 1).u8(0x2718, 1).i32(0x271C, 57).i32(0x2720, 5000);
  d.record("ABPDistributor", distributor);
  Data context(160);
  context.u32(0x10, 0x2B001000).u32(0x20, 0x2A000200).u32(0x24, 1).u32(0x28, 2).u32(0x2C, 5).u16(0x30, 3);
  context.u16(0x32, 4).u16(0x34, 12).u16(0x36, 1).i32(0x50, 61).u32(0x90, 1796083200u).u32(0x9C, 2);
  d.record("ABPTaskProContext (ASSIGNED LIST)", context);
  Data task(72);
  task.u64(0x10, 1207).u64(0x18, 3).u32(0x34, 0x2C008000).u32(0x38, 256).u32(0x3C, 2).u16(0x40, 3);
  d.record("ABPTask (ACTIVE FIFO)", task);
}


void addPackedDescriptors(qx5test::DumpBuilder& d) {
  // Referential: one relationship with two foreign-key columns.
  Data ri(16);
  ri.u16(0x04, 0xA01).u16(0x06, 1).u16(0x08, 1);
  Data rel(72);
  // The lengths 5, 7 and 8 belong to FKORD, ORDERS1 and QX5SCHEM, but the texts are packed with
  // QX5SCHEM before ORDERS1. A text starts where the one before it ends, 0x30 + 5 = 0x35 and 0x35
  // + 8 = 0x3D, so a longer one moves those behind it.
  rel.u8(0x00, 'C').u8(0x01, 'A').u16(0x02, 5).u16(0x04, 7).u16(0x06, 8).u16(0x08, 2).u16(0x0A, 2);
  rel.u16(0x28, 3).u16(0x2A, 4).u16(0x2C, 1).u16(0x2E, 2);
  rel.text(0x30, "FKORD").text(0x35, "QX5SCHEM").text(0x3D, "ORDERS1");
  // The length at offset 0 must count the appended part: 16 + 72 = 88. Reading ri.size() in the
  // argument works because C++17, which std::size above already needs, evaluates the append before
  // the arguments of the call chained to it.
  ri.append(rel).i32(0, static_cast<int32_t>(ri.size()));
  d.record("CATCACHE RI DESCRIPTOR", ri);
  // Check: one constraint on one column.
  Data cd(0x24);
  // The 0x24 at offset 0x20 equals the size of this head, so it gives the place of the record
  // appended right behind it.
  cd.u32(0x04, 0x900).i32(0x08, 1).i32(0x0C, 1).i32(0x10, 4).u8(0x18, 0x80).i32(0x20, 0x24);
  Data rec(0xC0);
  // The lengths 8, 6, 8 and 7 cut the unseparated text at 0xC0 into QX5SCHEM, CKQTY1, QX5SCHEM and
  // ORDERS1. The 8 at 0x0C covers the rest, the condition with its trailing blank.
  rec.u16(0x00, 8).u16(0x02, 6).u16(0x04, 8).u16(0x06, 7).u16(0x08, 0).u16(0x0A, 0x1).i32(0x0C, 8);
  rec.bytes(0x10, {0x20, 0x26, 0x12, 0x19, 0x05, 0x10, 0x00, 0x00, 0x00, 0x00}).u8(0x1A, 'N').i32(0xA0, 0);
  rec.text(0xC0, "QX5SCHEMCKQTY1QX5SCHEMORDERS1QTY > 0 ");
  cd.append(rec).i32(0, static_cast<int32_t>(cd.size()));
  d.record("CATCACHE CHECK DESCRIPTOR", cd);
  // Trigger: one record with one UPDATE column.
  Data td(8);
  td.u16(0x04, 1);
  Data trg(0x120);
  trg.i32(0x00, 0x120).u32(0x04, 0xB02).u8(0x08, 'N').i32(0x0C, 1).i32(0x10, 1).i32(0x14, 0);
  // Here 8, 8 and 6 split the text at 0xF8 into QX5SCHEM, QX5SCHEM and TRGUPD, and 19 is the
  // length of the statement after them.
  trg.u16(0x18, 8).u16(0x1A, 8).u16(0x1C, 6).u16(0x1E, 0).u8(0xBC, 'Y').i32(0xC0, 19).i32(0xC4, 1);
  trg.bytes(0xA8, {0x20, 0x26, 0x12, 0x19, 0x05, 0x11, 0x00, 0x00, 0x00, 0x00}).i32(0xF0, 2);
  trg.text(0xF8, "QX5SCHEMQX5SCHEMTRGUPDUPDATE OF QTY ON T1");
  td.append(trg).i32(0, static_cast<int32_t>(td.size()));
  d.record("CATCACHE TRIGGER DESCRIPTOR", td);
}


void addFederated(qx5test::DumpBuilder& d) {
  Data db(20);
  db.u32(0x00, 0x2D000000).u32(0x04, 0x2D000100).u32(0x0C, 0x2D000300);
  d.record("QG QVDBCB", db);
  Data agent(24);
  agent.u32(0x00, 0x2D001000).u32(0x10, 0x2D001400).u32(0x14, 0x5);
  d.record("QG QVACB", agent);
  Data app(53);
  app.u32(0x14, 0x2D002000).u32(0x20, 0x2D002200).i32(0x2C, 1).i32(0x30, 2).u8(0x34, 0x59);
  d.record("QG APPQVCB", app);
  Data attrs(2320);
  // The three texts start 129 bytes apart, at 0, 129 and 258, which bounds how long the first two
  // may get.
  attrs.text(0x000, "QX5SRV1").text(0x081, "NODE").text(0x102, "QX5NODE7").i32(0x904, 7).i32(0x908, 4);
  attrs.i32(0x90C, 8);
  d.record("QG SERVER ATTRIBUTES", attrs);
  Data fmp(12);
  fmp.i32(0x00, 1).u32(0x04, 0x2D003000);
  d.record("QG QVFMP AGTCB", fmp);
  Data req(184);
  req.u32(0x00, 0x2D004000).u32(0x38, 0x2D004800).i32(0x50, 8).i32(0x60, 819).u16(0x70, 1208).u8(0x76, 2);
  req.text(0x77, "QX5LAND").i32(0x6C, 8).text(0x99, "QX5USER1");
  d.record("QG REQUEST", req);
  Data op(44);
  op.i32(0x04, 1).u32(0x08, 0x2D005000).u32(0x28, 0x2D005800);
  d.record("QG REMOTE_OPERATION", op);
  Data rto(76);
  rto.i32(0x40, 11).i32(0x44, 3).i32(0x48, 0);
  d.record("QG FMP_RUNTIME_OBJ", rto);
  Data conn(30);
  conn.i32(0x04, 2).u32(0x08, 0x2D006000).u16(0x14, 1).i32(0x18, 4).u16(0x1C, 1208);
  d.record("QG REMOTE_CONNECTION", conn);
  Data tran(157);
  tran.u32(0x08, 0x2D007000).i32(0x0C, 1).text(0x1C, "QX5SRV1");
  d.record("QG TRANQVCB", tran);
}


void addApplicationRows(qx5test::DumpBuilder& d) {
  Data table(28);
  table.u16(0x00, 17).u16(0x02, 0).i32(0x04, 2).i32(0x08, 30111).u32(0x0C, 0x41).i32(0x10, 5);
  d.record("SQLE GAPPTBL", table);
  Data pool(0x54);
  pool.u16(0x00, 17).u16(0x02, 0).i32(0x04, 30112).text(0x08, "Idle").text(0x1C, "Coord").u32(0x30, 0x2E001000);
  pool.text(0x34, "QX5DB1").text(0x47, "qx5batch");
  d.record("SQLE GPOOL", pool);
  Data list(0x6C);
  // The values 17, 0 and 30111 also stand in SQLE GAPPTBL, and 30111 again in SQLE ACTIVE AGENT,
  // so the rows can be matched with one another.
  list.u16(0x00, 17).u16(0x02, 0).i32(0x04, 30111).i32(0x08, 40500).u32(0x0C, 0x2E002000).text(0x10, "QX5USER1");
  list.text(0x2F, "QX5DB1").text(0x42, "qx5report").u32(0x58, 0x1).u32(0x5C, 0x2).u32(0x60, 0x4).i32(0x68, 117);
  d.record("SQLE GAPPLS", list);
  Data disp(12);
  disp.i32(0x00, 30113).text(0x04, "SubAgent");
  d.record("SQLE DISP AGENT", disp);
  Data active(0x36);
  active.i32(0x00, 30111).text(0x04, "Coord").text(0x18, "Lock").u32(0x2C, 0x2E003000).u32(0x30, 0x3);
  active.u16(0x34, 0xFFFF);
  d.record("SQLE ACTIVE AGENT", active);
  Data failed(8);
  failed.i32(0x00, 3).i32(0x04, 2);
  d.record("SQLE APPNODEFAILURE", failed);
}

}  // namespace

void addServicesRecordSamples(qx5test::DumpBuilder& d) {
  addFmpXmlcAbp(d);
  addPackedDescriptors(d);
  addFederated(d);
  addApplicationRows(d);
}

}  // namespace qx5sample

// Sample records: FMP, XML cache, ABP, packed descriptors, federated, application services, catalog cache.
#include "tools/sample_parts.h"

namespace qx5sample {

namespace {

using qx5test::Data;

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
  for (size_t k = 0; k < std::size(words); ++k) hash.u32(4 * k, words[k]);
  d.record("XMLC PATH HASH TABLE", hash);

  Data services(168);
  services.u32(0x04, 0x2A000100).u32(0x08, 0x2A000200).u32(0x0C, 0x2A000300).u64(0x18, 1207).u8(0x20, 1);
  services.u32(0x2C, 4).u32(0x30, 15).u32(0x4C, 2).u32(0x5C, 1).u32(0x6C, 3).u8(0xA2, 1).u8(0xA3, 1);
  d.record("ABPServices", services);
  Data distributor(10036);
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
  rel.u8(0x00, 'C').u8(0x01, 'A').u16(0x02, 5).u16(0x04, 7).u16(0x06, 8).u16(0x08, 2).u16(0x0A, 2);
  rel.u16(0x28, 3).u16(0x2A, 4).u16(0x2C, 1).u16(0x2E, 2);
  rel.text(0x30, "FKORD").text(0x35, "QX5SCHEM").text(0x3D, "ORDERS1");
  ri.append(rel).i32(0, static_cast<int32_t>(ri.size()));
  d.record("CATCACHE RI DESCRIPTOR", ri);
  // Check: one constraint on one column.
  Data cd(0x24);
  cd.u32(0x04, 0x900).i32(0x08, 1).i32(0x0C, 1).i32(0x10, 4).u8(0x18, 0x80).i32(0x20, 0x24);
  Data rec(0xC0);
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
  trg.u16(0x18, 8).u16(0x1A, 8).u16(0x1C, 6).u16(0x1E, 0).u8(0xBC, 'Y').i32(0xC0, 19).i32(0xC4, 1);
  trg.bytes(0xA8, {0x20, 0x26, 0x12, 0x19, 0x05, 0x11, 0x00, 0x00, 0x00, 0x00}).i32(0xF0, 2);
  trg.text(0xF8, "QX5SCHEMQX5SCHEMTRGUPDUPDATE OF QTY ON T1");
  td.append(trg).i32(0, static_cast<int32_t>(td.size()));
  d.record("CATCACHE TRIGGER DESCRIPTOR", td);
}

}  // namespace

void addServicesRecordSamples(qx5test::DumpBuilder& d) {
  addFmpXmlcAbp(d);
  addPackedDescriptors(d);
}

}  // namespace qx5sample

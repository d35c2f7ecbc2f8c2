// Writes the sample FFDC dump shipped in samples/: a few records of each
// kind the formatter knows, and one whose title it does not know.
//   mksample OUTPUT.dmp
#include <cstdio>

#include "tests/dump_builder.h"

using qx5test::Data;
using qx5test::DumpBuilder;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: mksample OUTPUT.dmp\n", stderr);
    return 2;
  }
  DumpBuilder d;
  Data unknown(40);
  for (size_t k = 0; k < 40; ++k) unknown.u8(k, static_cast<uint8_t>('A' + k % 26));
  d.record("SOME UNKNOWN BLOCK", unknown, 0x20001000);
  d.record("RDS DBCB", Data(24).u32(0, 0xCAFEF00D).u32(4, 7), 0x20002000);
  d.record("EMPTY BLOCK", Data(0), 0x20003000);
  // A PD typed record (buffer pool control block type, function id, probe)
  // and records the engine's own formatters print.
  d.record("PDTYPE#0x18100006#0x20005#-1", Data(20).u32(0, 0x42504342).u32(4, 3), 0x20003100);
  d.record("SECTION ENTRY", Data(24).u32(0, 0x53454354).u32(8, 12), 0x20003200);
  d.record("SQRA VARIATION ID", Data(4).u32(0, 77), 0x20003300);
  d.record("PSM_PVMPROGRAM", Data(18).text(0, "PVM program"), 0x20003400);
  // A table control block of a permanent table: ids, flag words, geometry,
  // object descriptors and a spin lock.
  Data tcb(880);
  tcb.u32(0x000, 0x30A01000).i32(0x01C, 2).i32(0x020, 15).u32(0x024, 0);
  tcb.u64(0x038, (1ull << 3) | (1ull << 19) | (1ull << 20)).u64(0x040, (1ull << 9) | (1ull << 29));
  tcb.u32(0x048, 1).i32(0x04C, 4096).i32(0x050, 4005).i32(0x064, 4).u32(0x088, 0x30A02000);
  tcb.bytes(0x09C, {0x00, 0x00, 0x00, 0x01, 0x2F, 0x40});
  for (uint32_t at : {0x0C4u, 0x108u, 0x14Cu}) tcb.u16(at, 2).u16(at + 2, 15).i32(at + 0x30, 4096).i32(at + 0x34, 32);
  tcb.u32(0x1B4, 1).u32(0x2F8, 0x00000001).i32(0x2C0, 12);
  d.record("SQLD_TCB", tcb, 0x20004000);
  // Fix control block and object descriptors of a fixed, latched page.
  Data od(68);
  od.u16(0, 2).u16(2, 15).u16(4, 2).u16(6, 15).u8(8, 0x00).bytes(12, {0x00, 0x00, 0x00, 0x01, 0x2F, 0x40});
  od.u32(0x18, 0x60).u32(0x1C, 1).i32(0x30, 4096).i32(0x34, 32).i32(0x38, 1).u32(0x40, 0x30B00000);
  Data fixcb(128);
  fixcb.i32(0, 1).i32(4, 2).u32(8, 0x31000000).u32(12, 0x30B01000).u32(0x24, 9).u32(0x28, 137).u16(0x2C, 2);
  fixcb.u16(0x2E, 15);
  for (size_t k = 0; k < od.size(); ++k) fixcb.u8(0x38 + k, od.vec()[k]);
  d.record("SQLB_FIX_CB", fixcb, 0x20005000);
  d.record("SQLB_OBJECT_DESC", od, 0x20005100);
  d.record("SQLB_OBJECT_DESC_HEAD", Data(48).u16(0, 3).u16(2, 4).u8(8, 0x81), 0x20005200);
  // Column, field, value and key helpers.
  d.record("SQLD_COLUMN", Data(16).u16(0, 1).u16(2, 4).u16(4, 1).u16(6, 0).u16(8, 2).u16(10, 0x0207).u16(12, 2)
                              .u16(14, 4), 0x20005300);
  d.record("SQLD_FIELD", Data(6).u16(0, 0x101).u16(2, 30).u16(4, 0x05), 0x20005400);
  d.record("SQLZ_VALUE", Data(20).u16(0, 1).u16(2, 4).u16(6, 1208).u32(8, 0x30C00000).u16(12, 4), 0x20005500);
  Data key(1284);
  key.u16(0, 2).u16(2, 1).u16(4, 1).u16(6, 4).u16(24, 2).u16(26, 0x0205).u16(28, 0xFFFF);
  d.record("SQLD_KEY", key, 0x20005600);
  d.record("SQLD_KEY_Key-part 0", Data(20, 0x41).u32(16, 0x00000102), 0x20005700);
  // Table-level blocks of CSL, long field and LOB objects, debug and column
  // information.
  Data csl(248);
  csl.u16(0, 2).u16(2, 15).i32(84, 10).i32(88, 1200).i32(92, 64).i32(104, 4000).u32(172, 0x30D00000).i32(176, 1);
  d.record("SQLD_TCB_CSL", csl, 0x20005800);
  Data lng(612);
  lng.u16(0, 2).u16(2, 16).u8(8, 2).u16(68, 2).u16(70, 17).u8(76, 3).i32(452, 8192).i32(492, 31).i32(600, 1);
  d.record("SQLD_TCB_LONG", lng, 0x20005900);
  Data dbg(244);
  dbg.u32(4, 0x30E00000).bytes(8, {0x00, 0x01, 0x00, 0x2A}).u32(12, 42).i32(16, 1).u32(20, 0x31000000).i32(24, 137);
  d.record("SQLD_DEBUG_CB", dbg, 0x20005A00);
  d.record("SQLD_COLINFO", Data(24).i32(0, 4).u32(8, 0x1).i32(12, 30).u32(20, 0x3), 0x20005B00);
  // Compression dictionary information and data partition blocks.
  Data dict(72);
  dict.u32(0, 0x30F00000).u64(8, 4294967297ull).u16(0x10, 1).u32(0x20, 0x0A).u32(0x24, 40960).u32(0x34, 1700000000);
  d.record("SQLD_TCB_DICT_INFO", dict, 0x20005C00);
  d.record("SQLD_DPART_CB", Data(24).u32(0, 0x31100000).i32(4, 2).i32(12, 1).u32(8, 0x31200000).u8(0x10, 1),
           0x20005D00);
  d.record("SQLD_DPART_ARRAY", Data(32).u16(0, 2).u16(2, 20).u32(4, 1).u16(16, 2).u16(18, 21).u32(20, 2),
           0x20005E00);
  d.record("SQLD_GLOBALINDEX_ARRAY", Data(8).u16(0, 3).u16(2, 30).u16(4, 2).u16(6, 1), 0x20005F00);
  // A small dumped SQL section: global and runtime section with one
  // relocation table each, a dynamic buffer, the statement text.
  {
    auto value = [](uint32_t v) { return Data(4).u32(0, v); };
    Data global(232);
    global.u32(36, 9).u32(188, 208).u32(192, 216).u32(196, 224).u32(0x40, 0x40000010);
    global.u32(208, 1).u32(212, 0x40).u32(216, 1).u32(220, 0x44).u32(224, 1).u32(228, 0x48);
    Data runtime(208);
    runtime.u32(36, 9).u32(188, 208).u32(192, 216).u32(196, 224);
    runtime.u32(0x40, 0x41000020).u32(0x44, 0x40000030).u32(0x48, 0x42000008);
    Data dyn(16);
    for (size_t k = 0; k < 16; ++k) dyn.u8(k, static_cast<uint8_t>('a' + k));
    d.record("Unrelocation Needed", value(1));
    d.record("dynamic ptr", value(0x42000000));
    d.record("dynamic size", value(16));
    d.record("dynamic buffer", dyn);
    d.record("Global Section Size", value(232));
    d.record("Global Section Address", value(0x40000000));
    d.record("Global Section", global);
    d.record("Runtime Section Size", value(208));
    d.record("Runtime Section Address", value(0x41000000));
    d.record("Runtime Section", runtime);
    d.record("section stmt", Data().text(0, "SELECT * FROM T1"));
    d.record("End of dumped section", {});
  }
  return d.write(argv[1]) ? 0 : 1;
}

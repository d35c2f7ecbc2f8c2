// Writes the sample FFDC dump shipped in samples/: a few records of each
// kind the formatter knows, and one whose title it does not know.
//   mksample OUTPUT.dmp
#include <cstdio>

#include "tests/dump_builder.h"
#include "tools/sample_parts.h"

using qx5test::Data;
using qx5test::DumpBuilder;

// Builds the whole dump in memory and opens the output only in the final write, so a wrong
// argument count returns 2 before a file is touched, and a failed write returns 1. Data blocks
// start zeroed, so a field not set below reads as zero. Offsets are written out by hand: resizing
// a block means checking the fields near its end.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: mksample OUTPUT.dmp\n", stderr);
    return 2;
  }
  DumpBuilder d;
  Data unknown(40);
  // The letters start over at k = 26, so the 40 bytes are A to Z followed by A to N, and a printed
  // letter shows its offset modulo 26.
  for (size_t k = 0; k < 40; ++k) unknown.u8(k, static_cast<uint8_t>('A' + k % 26));
  d.record("SOME UNKNOWN BLOCK", unknown, 0x20001000);
  d.record("RDS DBCB", Data(24).u32(0, 0xCAFEF00D).u32(4, 7), 0x20002000);
  // A record without data, the lower edge of the record length.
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
  // The two 64-bit flag words are built from bit numbers: bits 3, 19 and 20 give 0x180008, bits 9
  // and 29 give 0x20000200. The 1ull keeps the same form valid for bits above 31, where shifting a
  // plain int would overflow.
  tcb.u64(0x038, (1ull << 3) | (1ull << 19) | (1ull << 20)).u64(0x040, (1ull << 9) | (1ull << 29));
  tcb.u32(0x048, 1).i32(0x04C, 4096).i32(0x050, 4005).i32(0x064, 4).u32(0x088, 0x30A02000);
  tcb.bytes(0x09C, {0x00, 0x00, 0x00, 0x01, 0x2F, 0x40});
  // Three object descriptors lie 0x44 (68) bytes apart, the size of the separate od below, and use
  // its offsets: ids at 0 and 2, 4096 at 0x30, 32 at 0x34. The ids 2 and 15 repeat the values at
  // 0x01C and 0x020, so change them together.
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
  // Embeds od by value at 0x38; its 68 bytes end at 0x7C, inside the 128 of fixcb. The copy is
  // taken here, so od must be complete by now: a later change would show only in the
  // SQLB_OBJECT_DESC record.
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
  // The fill comes first and the word at 16 then replaces the last four of the 20 bytes, which
  // leaves 16 letters A in front of it.
  d.record("SQLD_KEY_Key-part 0", Data(20, 0x41).u32(16, 0x00000102), 0x20005700);
  // Table-level blocks of CSL, long field and LOB objects, debug and column
  // information.
  Data csl(248);
  csl.u16(0, 2).u16(2, 15).i32(84, 10).i32(88, 1200).i32(92, 64).i32(104, 4000).u32(172, 0x30D00000).i32(176, 1);
  d.record("SQLD_TCB_CSL", csl, 0x20005800);
  Data lng(612);
  // Two descriptors sit back to back: the second starts at 68, so its ids are at 68 and 70, and
  // its byte 8 is at 76.
  lng.u16(0, 2).u16(2, 16).u8(8, 2).u16(68, 2).u16(70, 17).u8(76, 3).i32(452, 8192).i32(492, 31).i32(600, 1);
  d.record("SQLD_TCB_LONG", lng, 0x20005900);
  Data dbg(244);
  // 0x31000000 and 137 repeat what fixcb holds at 8 and 0x28.
  dbg.u32(4, 0x30E00000).bytes(8, {0x00, 0x01, 0x00, 0x2A}).u32(12, 42).i32(16, 1).u32(20, 0x31000000).i32(24, 137);
  d.record("SQLD_DEBUG_CB", dbg, 0x20005A00);
  d.record("SQLD_COLINFO", Data(24).i32(0, 4).u32(8, 0x1).i32(12, 30).u32(20, 0x3), 0x20005B00);
  // Compression dictionary information and data partition blocks.
  Data dict(72);
  // 4294967297 is 2^32 + 1, so both halves of the 64-bit field are 1 and a reader that drops the
  // high half prints 1.
  dict.u32(0, 0x30F00000).u64(8, 4294967297ull).u16(0x10, 1).u32(0x20, 0x0A).u32(0x24, 40960).u32(0x34, 1700000000);
  d.record("SQLD_TCB_DICT_INFO", dict, 0x20005C00);
  d.record("SQLD_DPART_CB", Data(24).u32(0, 0x31100000).i32(4, 2).i32(12, 1).u32(8, 0x31200000).u8(0x10, 1),
           0x20005D00);
  // Two 16-byte elements: the second repeats the layout at offset 16, with 21 and 2 where the
  // first has 20 and 1.
  d.record("SQLD_DPART_ARRAY", Data(32).u16(0, 2).u16(2, 20).u32(4, 1).u16(16, 2).u16(18, 21).u32(20, 2),
           0x20005E00);
  d.record("SQLD_GLOBALINDEX_ARRAY", Data(8).u16(0, 3).u16(2, 30).u16(4, 2).u16(6, 1), 0x20005F00);
  // A small dumped SQL section: global and runtime section with one
  // relocation table each, a dynamic buffer, the statement text.
  {
    auto value = [](uint32_t v) { return Data(4).u32(0, v); };
    Data global(232);
    // The words at 188, 192 and 196 are the offsets of three relocation tables, each a count of 1
    // and one offset: 0x40, 0x44 and 0x48. The tables take 8 bytes each from 208 on, so the last
    // ends at 232, the size of the section.
    global.u32(36, 9).u32(188, 208).u32(192, 216).u32(196, 224).u32(0x40, 0x40000010);
    global.u32(208, 1).u32(212, 0x40).u32(216, 1).u32(220, 0x44).u32(224, 1).u32(228, 0x48);
    Data runtime(208);
    // The same table offsets as in global, but this section is 208 bytes long and ends where the
    // tables would begin, so the tables themselves are only in global.
    runtime.u32(36, 9).u32(188, 208).u32(192, 216).u32(196, 224);
    // One relocated word per table, each a base address plus an offset: 0x20 into the runtime
    // section, 0x30 into the global section and 8 into the dynamic buffer. The bases must equal
    // those in the address records below, or the words point into none of the three.
    runtime.u32(0x40, 0x41000020).u32(0x44, 0x40000030).u32(0x48, 0x42000008);
    Data dyn(16);
    for (size_t k = 0; k < 16; ++k) dyn.u8(k, static_cast<uint8_t>('a' + k));
    // The sizes 16, 232 and 208 are typed again here instead of being read from the Data objects,
    // so a resized block needs its size record changed too.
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
  // Records the dispatcher formats itself: table queues and BQS, the table
  // access block, structured-type records, section and request values.
  {
    Data sqlca(136);
    // The area states its own size, 136, at offset 8, and the 9 at 16 is the length of QX5SYS.T1.
    // The five-character SQLSTATE at 131 ends exactly at 136. The area is used again below, as two
    // records of its own and inside TQS_CB and the diagnostic structure.
    sqlca.text(0, "SQLCA   ").i32(8, 136).i32(12, -204).u16(16, 9).text(18, "QX5SYS.T1").text(88, "QX5NQ1F0");
    sqlca.i32(96, 1).text(120, "W          ").text(131, "42704");
    Data tqconn(76);
    tqconn.u32(20, 7).u16(24, 1).u16(32, 4).u16(34, 0).u16(40, 3).i32(48, 0x72).u16(52, 2).u8(58, 0x66);
    tqconn.i32(60, 0).u16(64, 0).i32(68, 1).u16(72, 1);
    d.record("TQCONN", tqconn, 0x20006000);
    Data tqs(232);
    tqs.u32(8, 0x31).i32(16, 2).i32(20, 8).u32(28, 0x32000000).u32(64, 0x32001000).bytes(88, {1, 0, 0, 0});
    // 96 + 136 = 232, so the embedded SQLCA fills tqs to its last byte.
    for (size_t k = 0; k < 136; ++k) tqs.u8(96 + k, sqlca.vec()[k]);
    d.record("TQS_CB", tqs, 0x20006100);
    d.record("TQS_MEM", Data(20, 0x54), 0x20006200);
    // 4294967301 is 2^32 + 5; cut to 32 bits it would print as 5.
    d.record("DBMON_TQ_CB", Data(44).u64(16, 4294967301ull).u64(24, 12).u32(32, 1), 0x20006300);
    Data bqs(124);
    bqs.i32(8, 0x73).i32(12, 1).u32(16, 0x6).i32(20, 1).u32(28, 4).u32(84, 0x32002000).u32(92, 0x10000);
    d.record("BQS_CB", bqs, 0x20006400);
    d.record("BQS_SPILL_CB", Data(56).u32(12, 0x32003000).u16(16, 1).u16(18, 1).u32(24, 0x32004000).u64(40, 99),
             0x20006500);
    d.record("Common BQS_SPILL_TABLE", Data(64).u32(44, 0x32005000).u32(52, 1).u32(56, 9), 0x20006600);
    d.record("Cursor BQS_SPILL_TABLE", Data(64).u32(48, 0x32006000).u16(60, 2).u16(62, 3), 0x20006700);
    d.record("Common BQS_SPILL_STATS", Data(12).i32(0, 16).i32(4, 40).i32(8, 2), 0x20006800);
    d.record("Cursor BQS_SPILL_STATS", Data(12).i32(0, 4), 0x20006900);
    d.record("PEOB", Data(24).u32(16, 0x32007000).u16(20, 3).u16(22, 5), 0x20006A00);
    d.record("TQOB", Data(45).u16(40, 2).i32(28, 0x72).i32(32, 1).i32(36, 1).u32(20, 0x281).u8(44, 1), 0x20006B00);
    d.record("SMP_TQ_INFO", Data(20).i32(12, 2).i32(16, 4).u32(4, 0x32008000), 0x20006C00);
    Data taob(250);
    taob.u16(8, 2).u16(10, 15).u8(12, 0x80).u8(13, 2).u64(16, 0x3).u16(56, 448).u16(58, 8).u64(216, 0x601);
    taob.u16(236, 3).u8(238, 4).u8(239, 1).u16(240, 5).u32(242, 100).u16(246, 1);
    d.record("TAOB", taob, 0x20006D00);
    d.record("SQYA MB ANCHOR", Data(8).u32(0, 0x33000000).u32(4, 0x33001000), 0x20006E00);
    d.record("SQYA MB Anchor Number", Data(4).i32(0, 3), 0x20006E10);
    Data mb(60, 0x41);
    // The block is filled with 0x41, so even the zero words must be written. The fields cover the
    // first 28 bytes, which leaves 32 letters A, the number stored at offset 20.
    mb.u32(0, 0).u32(4, 0).u32(8, 0).u32(12, 0).i32(16, 64).i32(20, 32).u16(24, 1).u16(26, 2);
    d.record("SQYA MB BUFFER", mb, 0x20006E20);
    d.record("SQYA MB Dir Array Element", Data(12).i32(0, 256).u32(4, 0x33002000), 0x20006E30);
    Data adt(52);
    // The 52 at offset 8 is the size of the block. The same bytes go out under five titles, so
    // differences between their printouts come from the title alone.
    adt.u8(0, 1).u16(4, 0).u16(6, 2).i32(8, 52).i32(12, 9).u64(32, 0).u64(40, 0x10).u16(48, 0x1F).u16(50, 4);
    d.record("SQYA ADT Fixed Header", adt, 0x20006E40);
    d.record("SQYA ADT Full Header", adt, 0x20006E50);
    d.record("SQYA ADT Lobified", adt, 0x20006E60);
    d.record("SQYA ADT Total Length Info", adt, 0x20006E70);
    d.record("SQYA ADT Unknown Format", adt, 0x20006E80);
    d.record("SQYT TRF Group Structure", Data(28).i32(0, 40).u16(4, 2).u16(8, 0x11).u32(16, 0x33003000), 0x20006F00);
    d.record("SQYT TRF UDT Group Arrays", Data(40).i32(0, 0).u16(6, 4).u16(8, 7).i32(20, 4).u16(26, 5), 0x20006F10);
    // The 9 counts both names with their NULs, 4 + 5 bytes, and 12 + 9 gives the block size of 21.
    d.record("SQYT TRF UDT Group Names", Data(21).i32(0, 9).i32(4, 9).i32(8, 9).text(12, "TG1\0TG22\0"),
             0x20006F20);
    Data kx(56);
    // 0x33004000 is also the value in the keyXformCB address record below; keep the two equal.
    kx.text(0, "SQYKXFRM").u32(8, 0x33004000).u32(48, 0x3).u32(52, 0x1C);
    d.record("SQYK Key Transform Control Block", kx, 0x20006F30);
    d.record("index in keyXformCBElem array", Data(4).u32(0, 2), 0x20006F40);
    d.record("keyXformCB address", Data(4).u32(0, 0x33004000), 0x20006F50);
    d.record("CREATOR", Data().text(0, "QX5INST1"), 0x20007000);
    d.record("PACKAGE", Data().text(0, "QX5PKG01"), 0x20007010);
    d.record("instruction ptr", Data(4).u32(0, 0x00401A2C), 0x20007020);
    d.record("SECTION NUMBER", Data(2).u16(0, 4), 0x20007030);
    d.record("REQUEST TYPE", Data(4).i32(0, 6), 0x20007040);
    d.record("update bit map", Data().bytes(0, {0x05, 0xA0, 0x00}), 0x20007050);
    d.record("informational text for dump", Data().text(0, "sort heap exhausted"), 0x20007060);
    // This title and the next differ only in letter case; the texts C1 and C2 tell their printouts
    // apart.
    d.record("SECTION CURSOR INFO", Data().text(0, "C1"), 0x20007070);
    d.record("section cursor info", Data().text(0, "C2"), 0x20007080);
    Data csi(174);
    // The byte at 12 is the length of the name at 13, five characters for QX5TB.
    csi.u32(0, 0x33005000).i32(4, 4096).i32(8, 16).u8(12, 5).text(13, "QX5TB").u16(172, 2);
    d.record("COMMON SECTION INFO", csi, 0x20007090);
    d.record("common section info", csi, 0x200070A0);
    d.record("REPLY_NODE_MAP", Data(134).i32(4, 2).u8(8, 0xA0), 0x200070B0);
    d.record("PACKAGE CACHE STATEMENT TEXT", Data().text(0, "SELECT * FROM QX5TB"), 0x200070C0);
    d.record("SQLCA", sqlca, 0x200070D0);
    d.record("Saved RDS SQLCA", sqlca, 0x200070E0);
    // SQL diagnostics areas, the NLS work area and the FCM unique ids.
    Data diag(228);
    diag.i32(0, 1).i32(4, 1).i32(8, 1).u32(12, 0x34000000).u16(24, 1252).u16(26, 1208);
    // The copy takes offsets 32 to 167 and ends right before the 64-bit field at 168.
    for (size_t k = 0; k < 136; ++k) diag.u8(32 + k, sqlca.vec()[k]);
    diag.u64(168, 3).u32(192, 85).bytes(220, {'R', 'N', 'N', 'N', 'I', 'S', 'N', 'N'});
    d.record("Diagnostic Structure", diag, 0x20007100);
    Data cond(1140);
    // The SQLSTATE at 80 runs straight into the text at 85 with no NUL between them, so a reader
    // must stop after five characters. The -204 and 42704 are those of sqlca.
    cond.i32(0, 6).i32(44, -204).text(80, "42704").text(85, "QX50204N").text(95, "QX5NQ1F0").text(108, "QX5DB1");
    cond.i32(12, 4).text(363, "NAME");
    d.record("Condition Information", cond, 0x20007110);
    Data conn(796);
    conn.i32(0, 6).i32(8, 8).i32(12, 1).u8(20, 'S').u8(21, 'N').text(22, "QX5/NT").text(30, "QX5DB1");
    conn.text(540, "QX5INST1");
    d.record("Connection Information", conn, 0x20007120);
    d.record("Message Text", Data().text(0, "QX50204N  \"QX5SYS.T1\" is not a known name.  SQLSTATE=42704"),
             0x20007130);
    // The 9 is the length of the name, which starts at 5, after one zero byte.
    d.record("Message Tokens", Data(260).i32(0, 9).text(5, "QX5SYS.T1"), 0x20007140);
    Data ext(3371);
    // Names sit in 255-byte slots from offset 56, and 56 + 13 * 255 = 3371 gives room for 13.
    // Slots 1 and 2 are filled, with their lengths 6 and 5 in the words at 4 and 8; slot 0 stays
    // empty with length 0.
    ext.i32(4, 6).i32(8, 5).text(56 + 255, "QX5SYS").text(56 + 2 * 255, "TABLE");
    d.record("Extended Names", ext, 0x20007150);
    Data nls(277);
    nls.i32(0, 1).i32(4, 1208).text(8, "C").text(42, "UTF-8").text(60, "C").i32(108, 1).i32(112, 1208);
    nls.text(116, "en_US.UTF-8").i32(232, 1).i32(236, 1).bytes(264, {0x30, 0x00}).u8(272, 'Y').u8(274, 'N');
    d.record("NLSWA: application", nls, 0x20007200);
    // 5000000000 does not fit in 32 bits; its low half alone would print as 705032704.
    d.record("FCM_BDS_UID", Data(36).u64(0, 5000000000ull).i32(8, 1).u16(24, 1).u16(32, 7).u16(34, 0), 0x20007210);
    d.record("FCM_BQS_UID", Data(42).i32(20, 12).u16(24, 1).u16(32, 7).u16(34, 0).u16(40, 3), 0x20007220);
  }
  // The records of each formatter family, one file each under tools/.
  qx5sample::addBufferPoolSamples(d);
  qx5sample::addTableSpaceSamples(d);
  qx5sample::addPageAndIndexSamples(d);
  qx5sample::addIndexManagerSamples(d);
  qx5sample::addTableLevelSamples(d);
  qx5sample::addLoggingSamples(d);
  qx5sample::addLoggingSecondSamples(d);
  qx5sample::addServicesSamples(d);
  qx5sample::addServicesSecondSamples(d);
  qx5sample::addServicesRecordSamples(d);
  qx5sample::addCatalogCacheSamples(d);
  qx5sample::addDrdaSamples(d);
  return d.write(argv[1]) ? 0 : 1;
}

// Sample records: log file control block to HADR.
#include "tools/sample_parts.h"

namespace qx5sample {

using qx5test::Data;

namespace {

// Builds the 0x52-byte extent header that is recorded alone, appended to a file control block and
// copied into the log shredder block. The 4242 stands at both ends, at 0x00 and 0x50, and the two
// copies must agree.
Data extentHeader() {
  Data x(0x52);
  x.u16(0x00, 4242).u16(0x02, 11).u32(0x04, 0x00000003).text(0x08, "QX5LOG");
  x.bytes(0x0E, {0x00, 0x00, 0x00, 0x02, 0x10, 0x00}).u32(0x14, 17).u32(0x18, 1000).u32(0x1C, 250);
  x.u32(0x20, 0xFFFFFFFFu).u32(0x24, 1700000000u).u32(0x28, 1700003600u);
  x.bytes(0x30, {0x00, 0x00, 0x00, 0x02, 0x0F, 0x80}).u32(0x38, 5).u32(0x3C, 6).u32(0x40, 2).u16(0x50, 4242);
  return x;
}

// Builds the 0x34-byte file control block used alone, as the front of the SQLP_LECB pair and
// inside the database log control block. Its size fixes where the data behind it begins.
Data fileControlBlock() {
  Data f(0x34);
  f.u32(0x00, 512).u32(0x04, 4096).u32(0x08, 0x00000011).u32(0x0C, 0x000001A4).u16(0x24, 40).u16(0x26, 1);
  f.u32(0x28, 128).u32(0x30, 64);
  return f;
}

}  // namespace

void addLoggingSecondSamples(qx5test::DumpBuilder& d) {
  // Log files: a control block, an extent header and the pair of them.
  d.record("SQLP_LFCB", fileControlBlock(), 0x27000000);
  d.record("SQLPG_XHDR", extentHeader(), 0x27001000);
  // The extent header lands right behind the control block, at 0x34, which makes the pair 0x34 +
  // 0x52 = 0x86 bytes long.
  Data lecb = fileControlBlock();
  lecb.append(extentHeader());
  d.record("SQLP_LECB", lecb, 0x27002000);

  // The asynchronous log reader and two rename and retrieve arrays.
  Data alr(0xF8);
  alr.bytes(0x00, {0x00, 0x00, 0x00, 0x02, 0x0F, 0x80}).bytes(0x06, {0x00, 0x00, 0x00, 0x02, 0x10, 0x00});
  alr.u64(0x30, 8192).bytes(0x38, {0, 0, 0, 0, 0, 2, 0x0F, 0x80}).u32(0x50, 3).u64(0x40, 16384);
  alr.u32(0x54, 0x27100000).u32(0x5C, 0x27110000).i32(0x8C, -1).u32(0x90, 16).u32(0xAC, 0x00000101);
  d.record("SQLP_ALRCB", alr, 0x27003000);
  Data rename(384);
  // Entries are 12 bytes apart: the first starts at 0 with 17, the second at 12 with 18. At that
  // spacing the 384 bytes hold 32 entries.
  rename.i32(0, 17).u32(4, 0xFF).u32(8, 2).i32(12, 18).u32(16, 0x01);
  d.record("SQLPG_RENAME_ARRAY", rename, 0x27004000);
  Data retrieve(10560);
  retrieve.i32(0, 17).u32(4, 0x27120000).u32(8, 0x3).u32(12, 0x1).u32(16, 1).i32(20, -2);
  d.record("SQLPG_RETRIEVE_ARRAY", retrieve, 0x27005000);

  // Parallel recovery with two used hash entries, and its log shredder.
  Data prcb(0x9124);
  // Marks 4096 eight-byte hash slots as unused by setting their first word to 0xFFFFFFFF. This has
  // to run before the writes below, which put slots 0 and 12 in use; run later, it would wipe
  // their first words.
  for (uint32_t i = 0; i < 4096; ++i) prcb.u32(0x2C + 8 * i, 0xFFFFFFFFu);
  prcb.bytes(0x0000, {0, 0, 0, 0, 0, 2, 0x0F, 0x80}).bytes(0x0008, {0, 0, 0, 0, 0, 2, 0x10, 0x00});
  prcb.u32(0x0018, 17).u32(0x0020, 8).u32(0x0024, 2).u32(0x2C, 0).u32(0x30, 0x27300000);
  // Slot 12 starts at 0x2C + 8 * 12 = 0x8C, with its second word at 0x90. The table ends at
  // 0x802C, below the next fields written here.
  prcb.u32(0x2C + 8 * 12, 1).u32(0x30 + 8 * 12, 0x27300040).u32(0x8034, 0x27310000).u32(0x8038, 2);
  prcb.u32(0x90BC, 0x27320000).u32(0x90E8, 0x3).u32(0x90F0, 0x27330000).u32(0x90F4, 1200).u32(0x9120, 1);
  d.record("SQLPR_PRCB", prcb, 0x27007000);
  Data shr(0x14C);
  shr.bytes(0x000, {0, 0, 0, 0, 0, 2, 0x0F, 0x80}).bytes(0x008, {0, 0, 0, 0, 0, 2, 0x10, 0x00}).u32(0x010, 1700000000u);
  shr.u8(0x028, 1).i32(0x02C, 0).u32(0x030, 2);
  Data ext = extentHeader();
  // Embeds the extent header from 0x034 up to 0x086. The loop follows the header's own size, so a
  // longer header still fits until it reaches the field at 0x0C4.
  for (size_t k = 0; k < ext.size(); ++k) shr.u8(0x034 + k, ext.vec()[k]);
  shr.i32(0x0C4, 4096).u64(0x0C8, 1048576).u64(0x0D8, 524288).u32(0x128, 3).u64(0x130, 10).u32(0x13C, 0);
  d.record("SQLPSHR_CB", shr, 0x27008000);

  // The log manager: two archive methods, the second not set.
  Data logmgr(0x55C);
  // Each archive method takes 0x104 bytes, a word and then its text. The first is at 0x010, the
  // second at 0x114 with a zero word and no text, and the next field starts right after them at
  // 0x218.
  logmgr.u32(0x000, 17).u32(0x008, 12).u32(0x010, 1).text(0x014, "DISK:/qx5/archive/QX5DB1/").u32(0x114, 0);
  logmgr.u32(0x218, 1700000000u).u32(0x21C, 2).text(0x228, "/qx5/failarch").u32(0x528, 0x27400000);
  logmgr.u8(0x538, 1).bytes(0x540, {0x01, 0xA4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).u32(0x550, 4096).u32(0x554, 0x3);
  d.record("SQLPG_LOGMGR_CB", logmgr, 0x27009000);

  // HADR: the database control block of a primary in peer state, its
  // connection, receive buffer, a takeover request, a page block, a log
  // page, the current message and a request.
  Data hdb(5880);
  hdb.u32(0, 16).u8(4, 1).u32(8, 0x27500004).u16(24, 4000).u16(26, 12).u16(28, 0x0010);
  hdb.bytes(30, {0, 0, 0, 2, 0x10, 0}).u32(4 + 4120, 64).bytes(4176, {0, 0, 0, 0, 0, 2, 0x10, 0x00}).u32(4176 + 8, 17);
  // The values at 4460 and 4464 are the addresses at which the connection block and the receive
  // buffer are recorded below, so they must be changed in both places.
  hdb.u32(4176 + 24, 1000).u32(4460, 0x27510000).u32(4464, 0x27520000).u32(4472, 1700000000u).i32(4540 + 4, 1);
  hdb.i32(4500 + 4, 2).i32(4580 + 4, 3).u32(4540 + 36, 0x3).u32(4624, 48).u32(4628, 10).u32(5268, 16);
  // The four bytes at 5456 are the same as those at 1344 in the connection block.
  hdb.i32(5452, 1).u32(5584, 4).bytes(5456, {0xC0, 0xA8, 0x01, 0x0A}).text(5588, "qx5host1").u32(5848, 2);
  hdb.u8(5856, 1).u8(5857, 1).u32(5872, 120);
  d.record("HDR DBCB", hdb, 0x27500000);
  Data hcomm(1452);
  hcomm.i32(12, 33).i32(1332, 4).u8(1336, 1).i32(1340, 1).bytes(1344, {192, 168, 1, 10}).bytes(1348, {192, 168, 1, 11});
  hcomm.i32(1384, 50).u32(1396, 120).u32(1400, 30).u32(1424, 1700000000u).u32(1448, 1);
  d.record("HDR COMM CB", hcomm, 0x27510000);
  Data hrecv(208);
  // A page block is nested at 16: its positions 8 and 16 carry the same 3 and 0x27530100 as the
  // separate HDR PAGE BLOCK record.
  hrecv.u8(0, 1).u32(4, 0x27530000).u32(8, 0x27540000).i32(12, 8192).u64(16 + 8, 3).u32(16 + 16, 0x27530100);
  hrecv.i32(40, 48).i32(44, 1).u32(48, 65536);
  d.record("HDR RECV CB", hrecv, 0x27520000);
  Data htk(40);
  htk.i32(4, 8).i32(24, 1).i32(28, 2).i32(36, 7);
  d.record("HDR RQST TAKEOVER", htk, 0x27550000);
  Data hpb(32);
  hpb.u64(8, 3).u32(16, 0x27530100).u32(24, 2).u32(28, 1);
  d.record("HDR PAGE BLOCK", hpb, 0x27560000);
  Data hpage(4096);
  hpage.u16(0, 172).u16(2, 12).u16(4, 0x0001).bytes(6, {0, 0, 0, 2, 0x10, 0});
  d.record("HDR LOG PAGE", hpage, 0x27570000);
  Data hmsg(48);
  // The first value, 48, equals the length of the whole message record.
  hmsg.u32(0, 48).u32(4, 11).bytes(10, {0, 0, 0, 2, 0x10, 0}).u32(24, 17).u32(44, 1700000120u);
  d.record("HDR CURRENT MSG", hmsg, 0x27580000);
  Data hrq(24);
  hrq.u32(0, 0).i32(4, 19);
  d.record("HDR RQST", hrq, 0x27590000);

  // The database log control block of QX5DB1 with its inline headers.
  Data db(0xCA0C);
  db.u32(0x0000, 0x51).u32(0x3000, 0x51).text(0x7B34, "QX5DB1").u16(0x7B46, 1).text(0x7800, "/qx5/log/QX5DB1/");
  const Data lfcb = fileControlBlock();
  // The control block fills 0x7B00 to 0x7B33 and so ends right where the database name, already
  // written at 0x7B34, begins. A larger block would overwrite that name.
  for (size_t k = 0; k < lfcb.size(); ++k) db.u8(0x7B00 + k, lfcb.vec()[k]);
  db.u32(0x7B58, 0x27600000).u32(0x7B5C, 0x27610000).u32(0x7CB0, 0).u32(0x7CB4, 0x1).u32(0x7D28, 1).u32(0x7CE8, 16);
  db.u32(0x7DCC, 8).u32(0x7DD4, 0x27620000).bytes(0x7000, {0, 0, 0, 0, 0, 2, 0, 0}).u64(0x7480, 1700000000u);
  db.u32(0x7488, 1700000000u).u64(0x7E38, 4096).u64(0x7EB0, 1500000000ull).u32(0x7FFC, 0x27630000);
  db.u32(0x98BC, 128).u32(0x98C0, 100).u32(0x84A4, 0x27640000).u64(0x7680, 104857600ull).u8(0xC9BC, 1);
  d.record("SQLP_DBCB", db, 0x2700A000);

  // A logging application control block.
  Data acb(0x10C);
  acb.u32(0x000, 0x27200000).u32(0x008, 41).u32(0x00C, 40).u32(0x010, 1).u32(0x014, 0x2).u32(0x018, 0x10);
  acb.u32(0x0E4, 32768).u32(0x0E8, 2).u64(0x0C0, 7).u32(0x0F4, 12).u32(0x0F8, 17).u32(0x108, 1700000000u);
  d.record("SQLP_ACB", acb, 0x27006000);
}

}  // namespace qx5sample

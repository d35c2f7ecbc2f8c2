// Sample records: catalog cache entries and the cache's control records.
#include "tools/sample_parts.h"

namespace qx5sample {

namespace {

using qx5test::Data;

// The common head of an entry: usage is a lock name, or a latch word for
// the authorization caches.
void putHead(Data& b, uint32_t type, bool usageLock) {
  // The head stays within offsets 0 to 99 and the callers place their own fields from 104 on, so
  // it can be written before or after those fields.
  b.u32(0, 0x30100000).u32(4, 0x30100400).u32(8, 0).u32(12, 0x30100800).u32(16, 0).u32(20, 0);
  b.u32(24, type).u32(28, 2).u32(32, 0x10).u32(36, 1);
  b.u16(40, 0x0011).u16(42, 0x0022).u32(44, 0x00000033).u32(48, 0x00000044).u8(52, 0x05);
  // The lock form fills offsets 56 to 68 in the same layout as the block at 40 to 52. The latch
  // form writes one word at 56 and leaves 60 to 68 untouched.
  if (usageLock)
    b.u16(56, 0x0012).u16(58, 0x0034).u32(60, 0x56).u32(64, 0x78).u8(68, 0x09);
  else
    b.u32(56, 0x00000001);
  b.u32(72, 0x00A10001).u32(80, 1797000000).u32(84, 120000).u32(88, 1797000100).u32(92, 5000).u32(96, 17);
}

}  // namespace

// The last argument of record is an address that other records can point to. The SYSTABLES entry
// goes in at 0x30100000, the value the common anchor holds at 24, 32 and 36, so moving an entry
// means changing its pointers too.
void addCatalogCacheSamples(qx5test::DumpBuilder& d) {
  {
    Data b(729);
    // The texts start 30 bytes apart and their lengths stand separately at 262 and 264, so a
    // changed name needs its length changed as well.
    b.text(104, "QX5SYS").u16(262, 6).text(134, "ORDERS").u16(264, 6);
    putHead(b, 1, true);
    // Offsets written as 272 + n are relative to a block that begins at 272. The last one, 272 +
    // 456 = 728, is the final byte of the 729.
    b.u32(272, 0x30200000).u32(272 + 28, 512).u32(272 + 52, 2).u16(272 + 56, 14);
    b.text(272 + 264, "YY").u8(272 + 454, 'T').u8(272 + 455, 'F').u8(272 + 456, 'N');
    d.record("CATCACHE SYSTABLES ENTRY", b, 0x30100000);
  }
  {
    Data b(120);
    putHead(b, 9, false);
    b.u32(104, 0x1E).u32(108, 0).u16(112, 8).u8(114, 'U').text(115, "QX5ADM  ");
    d.record("CATCACHE SYSDBAUTH ENTRY", b, 0x30101000);
  }
  {
    Data b(280);
    putHead(b, 2, true);
    b.u32(104, 65601).u16(108, 6).u16(110, 7).text(112, "QX5SYS").text(142, "REFRESH").u32(272, 0x30300000);
    b.u32(276, 640);
    d.record("CATCACHE SYSRTNS ENTRY", b, 0x30102000);
  }
  {
    Data b(246);
    putHead(b, 3, true);
    b.text(104, "REFRESH").u16(232, 7).u16(234, 2).u16(236, 1).u32(240, 0x30310000).u16(244, 312);
    d.record("CATCACHE SYSRTNS PROCSCHEMA ENTRY", b, 0x30103000);
  }
  {
    Data b(370);
    putHead(b, 10, false);
    b.u32(104, 0x3).u16(112, 6).u16(114, 6).u16(116, 0).u16(118, 0xFFFF).u16(120, 0).u8(122, 'U').u8(123, 'P');
    b.text(124, "QX5ADM").text(154, "QX5SYS");
    b.bytes(360, {0x20, 0x26, 0x11, 0x30, 0x09, 0x15, 0x00, 0x00, 0x00, 0x00});
    d.record("CATCACHE SYSRTNAUTH ENTRY", b, 0x30104000);
  }
  {
    Data b(112);
    putHead(b, 4, true);
    b.u16(104, 1001).u32(108, 0x30400000);
    d.record("CATCACHE SYSDATATYPES ENTRY", b, 0x30105000);
  }
  {
    Data b(124);
    putHead(b, 5, true);
    b.u32(104, 4711).u32(108, 12).u32(112, 3).u8(116, 'R').u32(120, 0x30500000);
    d.record("CATCACHE SYSCODEPROPERTIES ENTRY", b, 0x30106000);
  }
  {
    Data b(128);
    putHead(b, 7, true);
    b.text(104, "QX5NODES").u16(122, 8).u16(124, 1).u16(126, 0xFFFF);
    d.record("CATCACHE SYSNODEGROUPS ENTRY", b, 0x30107000);
  }
  {
    Data b(267);
    putHead(b, 8, true);
    b.text(104, "QX5").u16(262, 3).text(134, "FASTPATH").u16(264, 8).u8(266, 1);
    d.record("CATCACHE OPTPROFILES ENTRY", b, 0x30108000);
  }
  {
    Data b(172);
    // Repeats the SYSRTNS entry from its offset 108 on: 108 becomes 0, 142 becomes 34, 272 becomes
    // 164, and the size is 280 - 108 = 172. Keep the values the same in both.
    b.u16(0, 6).u16(2, 7).text(4, "QX5SYS").text(34, "REFRESH").u32(164, 0x30300000).u32(168, 640);
    d.record("CATCACHE ROUTINE DESCRIPTOR", b, 0x30109000);
  }
  {
    Data b(168);
    b.u32(0, 0x30000000).u32(4, 0x30000000).u32(8, 0);
    // Fills the eight words at 12 to 40, just short of the field at 44. The addresses step by
    // 0x1000, and the first, 0x30000004, is where the anchor records below are placed.
    for (uint32_t k = 0; k < 8; ++k) b.u32(12 + 4 * k, 0x30000004 + 0x1000 * k);
    b.u32(44, 31924).u32(48, 0x30003804).u32(56, 4).u32(80, 0x30105000).u32(104, 0);
    d.record("CATCACHE CB", b, 0x30000000);
  }
  d.record("CATCACHE POOL INFO",
           Data(44).u32(0, 2097152).u32(4, 0x2F000000).u32(8, 4194304).u32(12, 1310720).u32(16, 1048576)
               .u32(20, 1114112).u32(40, 12),
           0x2F000000);
  d.record("CATCACHE ANCHOR INFO", Data(8).u32(0, 1).u32(4, 0x30000004), 0x30000004);
  // The pointers at 8 and 12 lead back into this record: 0x30000034 - 0x30000004 = 48 and
  // 0x30000038 - 0x30000004 = 52, the offsets that hold 3 and 2.
  d.record("CATCACHE COMMON ANCHOR",
           Data(64).u32(0, 0x30000004).u32(4, 0).u32(8, 0x30000034).u32(12, 0x30000038).u32(16, 1)
               .u32(24, 0x30100000).u32(32, 0x30100000).u32(36, 0x30100000).u32(44, 1).u32(48, 3).u32(52, 2)
               .u32(60, 17),
           0x30000004);
  d.record("CATCACHE LRU TITLE", Data(4).u32(0, 1), 0x30000004);
  d.record("CATCACHE ANCHOR ENTRY", Data(16).i32(0, 0).u32(4, 0x30000004).i32(8, 0).u32(12, 0x30100000), 0x30000004);
  d.record("CATCACHE DEFUNCT INFO", Data(4).u32(0, 9), 0x3000380C);
}

}  // namespace qx5sample

// Table control block: every field line in print order, the flag name
// blocks, the nested object descriptors and embedded structures at their
// levels, the permanent and temporary tails, the routed short record, and
// the pointer-following paths over a mapped engine memory image.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqld_tcb.h"
#include "platform/engine.h"
#include "route_checks.h"

namespace {

using qx5::Bytes;
using qx5::FormatContext;
using qx5::Out;
using qx5test::Data;

// Expected text, written from the layouts (tests/expected_text.h): header
// "%s%s: Address:%p, Size:x%X, Size:%u", field lines "%sx%04X\t%-30s", name
// lines "%s\t - %s", layout D rows.
using qx5test::field;
using qx5test::header;
using qx5test::label;
using qx5test::nameLine;
using qx5test::rowD;
using qx5test::seq;

// Copies the bytes one at a time into the record from the given offset.
void put(Data& d, size_t off, const std::vector<uint8_t>& v) {
  for (size_t k = 0; k < v.size(); ++k) d.u8(off + k, v[k]);
}

// An object descriptor with pool/object ids and a page size; the rest 0.
void objectDesc(Data& d, size_t at, uint16_t pool, uint16_t object, int32_t pageSize) {
  // The page size at 0x30 is the first field after the 48-byte head, which holds the two ids.
  d.u16(at + 0, pool).u16(at + 2, object).i32(at + 0x30, pageSize);
}
// Expected text of a descriptor built by objectDesc. The outer header is at the given level, its
// fields and the head's header one deeper, and the head's fields two deeper. Both headers have the
// same address, since the head lies at offset 0.
std::string expectedObjectDesc(int level, uint32_t addr, int pool, int object, int pageSize) {
  const int f = level + 1;
  const int g = level + 2;
  return header(level, "SQLB_OBJECT_DESC", addr, 68) + label(f, 0x00, "odHead") +
         header(f, "SQLB_OBJECT_DESC_HEAD", addr, 48) +
         field(g, 0x00, "ObjID", "{" + std::to_string(pool) + ";" + std::to_string(object) + ";DAT} Par={0;0}") +
         field(g, 0x0C, "lifeLSN", "0000 0000 0000") + field(g, 0x12, "tid", "0000 0000 0000") +
         field(g, 0x18, "extentAnchor", "x00000000") + field(g, 0x1C, "initEmpPages", "0") +
         field(g, 0x20, "poolPage0", "x00000000") + field(g, 0x24, "poolflags", "x00000000") +
         field(g, 0x28, "objectState", "x00000000") + field(g, 0x2C, "lastSMP", "x00000000") +
         field(f, 0x30, "pageSize", std::to_string(pageSize)) + field(f, 0x34, "extentSize", "0") +
         field(f, 0x38, "bufferPoolID", "0") + field(f, 0x3C, "partialHash", "0") + field(f, 0x40, "bufferPool", "NULL");
}

// ---------------------------------------------------------------------------
// The record

constexpr uint32_t kBase = 0x1000;  // file offset of the record's bytes

// Builds the 880-byte record that expectedBody and the two tail functions describe; a value
// changed here must be changed there too. The area from 0x2C0 has one layout for class 0 and
// another for class 0x80, and stays zero for the other classes.
Data tcbRecord(uint32_t objectClass) {
  Data d(880);
  // Set and null pointers take turns, so both forms, eight digits and NULL, are checked from the
  // first lines on.
  d.u32(0x000, 0x11110000).u32(0x004, 0).u32(0x008, 0x22220000).u32(0x00C, 0).u32(0x010, 0x33330000).u32(0x014, 0);
  // Bytes between fields are set to 0xEE here and further down, so a field read from a wrong
  // offset or with a wrong width picks up a visible value.
  d.u16(0x018, 0xFFFF).bytes(0x01A, {0xEE, 0xEE});
  d.i32(0x01C, 3).i32(0x020, 7).u32(0x024, objectClass);
  d.i32(0x028, 4).i32(0x02C, 5).i32(0x030, 0).i32(0x034, 0);
  // Bits 0, 20, 31 and 32 make 0x0000000180100001. Bit 32 needs the upper half, so a value cut to
  // 32 bits would be noticed.
  d.u64(0x038, (1ull << 0) | (1ull << 20) | (1ull << 31) | (1ull << 32));
  // Makes 0x70040000. Bit 18 has no name, so four set bits give three name lines.
  d.u64(0x040, (1ull << 18) | (1ull << 28) | (1ull << 29) | (1ull << 30));
  d.u32(0x048, 1).i32(0x04C, 4096).i32(0x050, -1).i32(0x054, 10).i32(0x058, 255).i32(0x05C, 0).i32(0x060, 12);
  d.i32(0x064, 3).i32(0x068, 1).i32(0x06C, 2).i32(0x070, 0).i32(0x074, 0).i32(0x078, 24);
  // Two neighbouring fields hold the same bits but differ in sign: the one at 0x07C prints 65535
  // and the one at 0x07E prints -1.
  d.u16(0x07C, 0xFFFF).u16(0x07E, 0xFFFF).i32(0x080, 6).i32(0x084, 1);
  d.u32(0x088, 0x44440000).bytes(0x08C, {0xEE, 0xEE, 0xEE, 0xEE}).i32(0x090, 2);
  d.u32(0x094, 0).u32(0x098, 0x55550000);
  // The six bytes are the PILSN, printed in memory order as 0000 1234 ABCD; the six after them are
  // filler up to 0x0A8.
  d.bytes(0x09C, {0x00, 0x00, 0x12, 0x34, 0xAB, 0xCD}).bytes(0x0A2, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE});
  put(d, 0x0A8, seq(1, 8));
  d.u32(0x0B0, 0x66660000).u32(0x0B4, 0x66670000).u32(0x0B8, 0).u32(0x0BC, 0).u32(0x0C0, 0x77770000);
  // The three descriptors are 68 bytes each and follow one another without a gap, up to 0x190.
  // Different ids and page sizes show which one was printed.
  objectDesc(d, 0x0C4, 3, 7, 4096);
  objectDesc(d, 0x108, 3, 8, 8192);
  objectDesc(d, 0x14C, 4, 9, 16384);
  d.u32(0x190, 0).u32(0x194, 0).u32(0x198, 0x88880000).u32(0x19C, 0).u32(0x1A0, 0x99990000);
  // A flag of 0xFFFFFFFF counts as true and prints as TRUE (ffffffff), while the word after it is
  // a signed -2. The debug word 8 has a single bit set and gives one name.
  d.u32(0x1A4, 1).u32(0x1A8, 0).u32(0x1AC, 0xFFFFFFFF).i32(0x1B0, -2).u32(0x1B4, 8).i32(0x1B8, 42);
  d.u32(0x1BC, 0).u32(0x1C0, 0xAAAA0000).u8(0x1C4, 2).bytes(0x1C5, {0xEE, 0xEE, 0xEE});
  d.u32(0x1C8, 0xBBBB0000);  // the row-version map: not followed
  put(d, 0x1CC, seq('A', 16));
  put(d, 0x1DC, seq(0, 4));
  put(d, 0x1E0, seq(0x10, 16));
  put(d, 0x1F0, seq(0x20, 16));
  put(d, 0x200, seq(0x30, 16));
  put(d, 0x210, seq(0x70, 16));
  d.bytes(0x220, {0x0A, 0x0B, 0x0C, 0x0D}).i32(0x224, 9);
  d.i32(0x228, 100).i32(0x22C, 101).i32(0x230, 102).i32(0x234, 103).i32(0x238, 104).i32(0x23C, 105).i32(0x240, 106);
  // SQLI_TCB_SMPLOC
  d.i32(0x244, 1).i32(0x248, 2).u16(0x24C, 0xFFFF).u16(0x24E, 3).i32(0x250, -5);
  d.u32(0x254, 0x12345678);
  // The same bits appear in two neighbouring words: the flags print unsigned as 4294967295, the
  // page as -1.
  d.u32(0x258, 0xFFFFFFFF).i32(0x25C, -1).u32(0x260, 7);
  d.bytes(0x264, {0xEE, 0xEE, 0xEE, 0xEE});
  // SQLD_MONITOR_TABLE
  d.u32(0x268, 1).u32(0x26C, 0x01020304).u64(0x278, 0x1122334455667788ull);
  // Both values lie above the signed range of their widths, so they come out right only when
  // treated as unsigned.
  d.u64(0x2A8, ~0ull).u32(0x2B0, 4000000000u).u32(0x2B4, 1).u32(0x2B8, 2).u32(0x2BC, 3);
  if (objectClass == 0) {
    // The word at 0x2C4 has no line in the expected tail. Its value 0x7777 is there to show up if
    // it were printed by mistake.
    d.i32(0x2C0, 11).i32(0x2C4, 0x7777).i32(0x2C8, 12).i32(0x2CC, 13).i32(0x2D0, 14).i32(0x2D4, 15);
    d.i32(0x2D8, 16).i32(0x2DC, 17).i32(0x2E0, 18).i32(0x2E4, 19).i32(0x2E8, 20).i32(0x2EC, 21).i32(0x2F0, 22);
    d.i32(0x2F4, 23).u32(0x2F8, 0xCAFE0001);
    objectDesc(d, 0x2FC, 5, 10, 32768);
    d.u32(0x340, 0xCCCC0000);  // pShadowInxInfo: not followed
    d.bytes(0x344, {0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45});
    put(d, 0x350, seq(0xF0, 8));
    put(d, 0x358, seq(0x01, 8));
    // 5000000000 does not fit in 32 bits, so a narrowed counter would print another number.
    d.u64(0x360, 5000000000ull).u64(0x368, 0);
  } else if (objectClass == 0x80) {
    d.i32(0x2C0, 31).i32(0x2C4, 32).i32(0x2C8, -33);
    // The 16 latch bytes run from 0x2CC to 0x2DB, right up to the latch word at 0x2DC.
    put(d, 0x2CC, seq(0x61, 16));
    d.u32(0x2DC, 0xCAFE0002);
    // The fix block begins at 0x2E0. With its bpdPtr set and no latch, the text gains the extra
    // line about the page's state.
    d.i32(0x2E0 + 0x00, 2).u32(0x2E0 + 0x0C, 0x2000);  // fix CB: accessMethod, bpdPtr
  }
  return d;
}

// Everything up to the tail, at level 0 (fields at 1), followPointers off.
std::string expectedBody(const char* objectClassText) {
  const int f = 1;
  std::string s = header(0, "SQLD_TCB", kBase, 880);
  // The lines follow print order, not offset order. The field at 0x018 comes after the one at
  // 0x034, and the one at 0x224 appears further down between 0x060 and 0x064, so sorting this list
  // by offset would break the test.
  s += field(f, 0x000, "next", "11110000") + field(f, 0x004, "longtcb", "NULL") +
       field(f, 0x008, "xdaTCB", "22220000") + field(f, 0x00C, "pDictInfo", "NULL") +
       field(f, 0x010, "tcbMaster", "33330000") + field(f, 0x014, "tcbDPartCB", "NULL") +
       field(f, 0x01C, "poolID", "3") + field(f, 0x020, "objectID", "7") +
       field(f, 0x024, "objectClass", objectClassText) + field(f, 0x028, "indexPoolID", "4") +
       field(f, 0x02C, "longPoolID", "5") + field(f, 0x030, "tcbMasterPoolID", "0") +
       field(f, 0x034, "tcbMasterObjectID", "0") + field(f, 0x018, "tcbDPartID", "65535");
  // A flag word prints its value padded to 16 digits, one line for each named bit that is set, and
  // then a blank line.
  s += field(f, 0x038, "tcbMemFlags", "x0000000180100001") + nameLine(f, "TCB_M_WASNLI") +
       nameLine(f, "TCB_M_OLRINPROGRESS") + nameLine(f, "TCB_M_GLOBAL_TCB") +
       nameLine(f, "TCB_M_NOEXCLBEHAVIOURIDX") + "\n";
  s += field(f, 0x040, "tcbDiskFlags", "x0000000070040000") + nameLine(f, "TCB_D_NOTAVAILABLE") +
       nameLine(f, "TCB_D_GINXTABLE") + nameLine(f, "TCB_D_ROWCOMPRESS") + "\n";
  s += field(f, 0x048, "fullyInit", "TRUE (1)") + field(f, 0x04C, "dataPageSize", "4096") +
       field(f, 0x050, "maxRecordLength", "-1") + field(f, 0x054, "tcbMinFreeSpaceChange", "10") +
       field(f, 0x058, "tcbMaxSlotsPerPage", "255") + field(f, 0x05C, "tcbBlockSize", "0") +
       field(f, 0x060, "tcbFSCRentries", "12") + field(f, 0x224, "nextInsertSlot", "9") +
       field(f, 0x064, "tcbNumcols", "3") + field(f, 0x068, "numLFCols", "1") + field(f, 0x06C, "numLobCols", "2") +
       field(f, 0x070, "numDataLinkCols", "0") + field(f, 0x074, "numXDACols", "0") +
       field(f, 0x078, "fixedDataLength", "24") + field(f, 0x07C, "tcbMaxFSCRsearch", "65535") +
       field(f, 0x07E, "tcbMaxInsertSearch", "-1") + field(f, 0x080, "maxBlksPerPage", "6") +
       field(f, 0x084, "metaRootPage", "1") + field(f, 0x088, "tcbIndexes", "44440000") +
       field(f, 0x090, "tcbIndexesRemovedFromChain", "2") + field(f, 0x094, "clusteringIndex", "NULL") +
       field(f, 0x098, "compositeDimIndex", "55550000") + field(f, 0x09C, "PILSN", "0000 1234 ABCD") +
       field(f, 0x0A8, "tcbInvisibleLoadedRowsTID", "0102 0304 0506 0708") +
       field(f, 0x0B0, "tcbColumns", "66660000") + field(f, 0x0B4, "col_info", "66670000") +
       field(f, 0x0B8, "reorgCB", "NULL") + field(f, 0x0BC, "olrCB", "NULL") + field(f, 0x0C0, "reorgMonData", "77770000");
  // The label and the descriptor's header are both at level 1, and the address in the header is
  // the file offset of the nested bytes.
  s += label(f, 0x0C4, "dataDesc") + expectedObjectDesc(1, kBase + 0x0C4, 3, 7, 4096);
  s += label(f, 0x108, "bmpDesc") + expectedObjectDesc(1, kBase + 0x108, 3, 8, 8192);
  s += label(f, 0x14C, "indexDesc") + expectedObjectDesc(1, kBase + 0x14C, 4, 9, 16384);
  // Here too print order leaves offset order: currentRowVersion at 0x1C4 comes before sysDefaults
  // at 0x1C0, which is where the row map's lines go when pointers are followed.
  s += field(f, 0x190, "appendModeCache", "NULL") + field(f, 0x194, "rctCB", "NULL") +
       field(f, 0x198, "tcbCurrentName", "88880000") + field(f, 0x19C, "tcbShadowIndexes", "NULL") +
       field(f, 0x1A0, "tcbOlicBufCB", "99990000") + field(f, 0x1A4, "datInfoLoaded", "TRUE (1)") +
       field(f, 0x1A8, "bmpInfoLoaded", "FALSE (0)") + field(f, 0x1AC, "inxInfoLoaded", "TRUE (ffffffff)") +
       field(f, 0x1B0, "hashix", "-2") + field(f, 0x1B4, "tcbDebugFlags", "x8") +
       nameLine(f, "TCB_CREATEDDURINGINDOUBT") + "\n" + field(f, 0x1B8, "creatingEDUid", "42") +
       field(f, 0x1BC, "userDefaults", "NULL") + field(f, 0x1C4, "currentRowVersion", "2") +
       field(f, 0x1C0, "sysDefaults", "AAAA0000");
  s += field(f, 0x1CC, "loadInProgress", "") + rowD(f, seq('A', 16));
  // This latch is 4 bytes long while its neighbours have 16, so its dump row is short.
  s += field(f, 0x1DC, "olrLatch", "") + rowD(f, seq(0, 4));
  s += field(f, 0x1E0, "tcbIndexLatch", "") + rowD(f, seq(0x10, 16));
  s += field(f, 0x1F0, "datExist", "") + rowD(f, seq(0x20, 16));
  s += field(f, 0x200, "bmpExist", "") + rowD(f, seq(0x30, 16));
  s += field(f, 0x210, "inxExist", "") + rowD(f, seq(0x70, 16));
  // The four bytes of tcbFixCount are printed inline in memory order, without a dump row.
  s += field(f, 0x220, "tcbFixCount", "0a0b0c0d") + field(f, 0x228, "lastObjPage", "100") +
       field(f, 0x22C, "lastLogicalObjPage", "101") + field(f, 0x230, "lastPoolPage", "102") +
       field(f, 0x234, "lastBMPObjPage", "103") + field(f, 0x238, "lastBMPPoolPage", "104") +
       field(f, 0x23C, "inxSize", "105") + field(f, 0x240, "leavesProcessed", "106");
  // The space-map location follows the previous value with no field line.
  s += header(1, "SQLI_TCB_SMPLOC", kBase + 0x244, 32) + header(2, "SQLI_SMPLOC", kBase + 0x244, 16) +
       field(3, 0x0, "pool_frpg", "1") + field(3, 0x4, "frpg_id", "2") + field(3, 0x8, "byte_loc", "65535") +
       field(3, 0xA, "bit_loc", "3") + field(3, 0xC, "freePageCnt", "-5") +
       field(2, 0x10, "smpLocLatch", "spinlock(12345678)") + label(2, 0x14, "smpPELoc") +
       header(2, "SQLI_SMP_PSEUDO_EMPTY_LOC", kBase + 0x258, 12) + field(3, 0x0, "peSmpFlags", "4294967295") +
       field(3, 0x4, "smpPageToCheck", "-1") + field(3, 0x8, "startByteLoc", "7");
  // The counters take 64 bytes, two of 4 bytes at each of the first two offset pairs and then six
  // of 8 bytes, so the next field is at 0x2A8.
  s += label(f, 0x268, "monTable") + header(1, "SQLD_MONITOR_TABLE", kBase + 0x268, 64) +
       field(2, 0x00, "monTabScans", "01000000") + field(2, 0x04, "monTabOverflowCreates", "04030201") +
       field(2, 0x08, "monTabPageReorgs", "00000000") + field(2, 0x0C, "monTabNoChangeUpdates", "00000000") +
       field(2, 0x10, "monTabReads", "8877665544332211") + field(2, 0x18, "monTabFscrUpdates", "0000000000000000") +
       field(2, 0x20, "monTabInserts", "0000000000000000") + field(2, 0x28, "monTabUpdates", "0000000000000000") +
       field(2, 0x30, "monTabDeletes", "0000000000000000") +
       field(2, 0x38, "monTabOverflowReads", "0000000000000000");
  s += field(f, 0x2A8, "tcbPrevMonUDI", "18446744073709551615") + field(f, 0x2B0, "tcbOnDiskUDI", "4000000000") +
       field(f, 0x2B4, "tcbUDIRequestCount", "1") + field(f, 0x2B8, "tcbNumRunstats", "2") +
       field(f, 0x2BC, "tcbNumSamplingStats", "3");
  return s;
}

// Tail for class 0 with following off. There is no line for the pointer at 0x340: NLI_lsn comes
// directly after the reorg descriptor.
std::string expectedPermanentTail() {
  const int f = 1;
  return field(f, 0x2C0, "perm.CacheObjPage", "11") + field(f, 0x2C8, "perm.CachePoolPage", "12") +
         field(f, 0x2CC, "perm.CacheFreeSpace", "13") + field(f, 0x2D0, "perm.noFreeSpace", "14") +
         field(f, 0x2D4, "perm.searchForSpace", "15") + field(f, 0x2D8, "perm.foundSpace", "16") +
         field(f, 0x2DC, "perm.numAppendExtents", "17") + field(f, 0x2E0, "perm.prevAppendExtents", "18") +
         field(f, 0x2E4, "perm.searchEndPage", "19") + field(f, 0x2E8, "perm.timesCycled", "20") +
         field(f, 0x2EC, "perm.searchLimit", "21") + field(f, 0x2F0, "perm.maxFreeSpace", "22") +
         field(f, 0x2F4, "perm.appendModeMaxFree", "23") + field(f, 0x2F8, "perm.CacheLatch", "spinlock(CAFE0001)") +
         label(f, 0x2FC, "perm.reorgDesc") + expectedObjectDesc(1, kBase + 0x2FC, 5, 10, 32768) +
         field(f, 0x344, "perm.NLI_lsn", "ABCD EF01 2345") + field(f, 0x350, "perm.tcbCurReadLSN", "f0f1f2f3f4f5f6f7") +
         field(f, 0x358, "perm.tcbNextReadLSN", "0102030405060708") +
         field(f, 0x360, "perm.readLsnChecks", "5000000000") + field(f, 0x368, "perm.readLsnFailures", "0");
}

// Tail for class 0x80: a few fields, then the fix block embedded at 0x2E0, whose 128 bytes end at
// 0x360.
std::string expectedTemporaryTail() {
  const int f = 1;
  const uint32_t fix = kBase + 0x2E0;
  // The fix control block prints its object descriptor first and again in
  // its offset position, and its fix state after bpdPtr.
  const std::string obj = label(2, 0x38, "obj") + expectedObjectDesc(2, fix + 0x38, 0, 0, 0);
  return field(f, 0x2C0, "temp.rowCount", "31") + field(f, 0x2C4, "temp.overflowCount", "32") +
         field(f, 0x2C8, "temp.trunc2Page", "-33") + field(f, 0x2CC, "temp.accessLatch", "") + rowD(f, seq(0x61, 16)) +
         field(f, 0x2DC, "temp.lastPageLatch", "spinlock(CAFE0002)") + label(f, 0x2E0, "temp.lastPageFixCB") +
         header(1, "SQLB_FIX_CB", fix, 128) + obj + field(2, 0x00, "accessMethod", "2") +
         field(2, 0x04, "fixMode", "0") + field(2, 0x08, "buffptr", "NULL") + field(2, 0x0C, "bpdPtr", "00002000") +
         "Page is not latched but fixed\n" + field(2, 0x10, "estoreDescriptor", "NULL") +
         field(2, 0x14, "unfixFlags", "x00000000") + field(2, 0x18, "dirtyState", "0") +
         field(2, 0x1C, "fixInfoFlags", "x00000000") + field(2, 0x20, "dmDebugHdl", "0") +
         field(2, 0x24, "objectPageNum", "0") + field(2, 0x28, "pageKey.pageID.poolPageNum", "0") +
         field(2, 0x2C, "pageKey.pageID.poolID", "0") + field(2, 0x2E, "pageKey.pageID.objectID", "0") +
         field(2, 0x30, "pageKey.pageID.objectType", "0") + obj + field(2, 0x7C, "glob", "NULL");
}

// Formats the record as bytes that begin at kBase and leaves the context to the caller, so a test
// can choose the level and the following. The return value 0 is checked on each call.
std::string format(const Data& d, FormatContext& ctx) {
  Out out;
  EXPECT_EQ(qx5::fmt_SQLD_TCB(out, ctx, Bytes(d.vec().data(), static_cast<uint32_t>(d.size()), kBase)), 0);
  return out.text();
}
// Uses a default context, in which pointers are not followed, and checks that the level is back at
// 0.
std::string format(const Data& d) {
  FormatContext ctx;
  std::string s = format(d, ctx);
  EXPECT_EQ(ctx.level, 0);
  return s;
}

// ---------------------------------------------------------------------------

TEST(SqldTcb, PermanentTablePrintsEveryLineInOrder) {
  // Full comparison of the text. The newline at the end is the blank line that closes the record,
  // after the tail when there is one.
  EXPECT_EQ(format(tcbRecord(0)), expectedBody("SQLB_PERMANENT (0)") + expectedPermanentTail() + "\n");
}

TEST(SqldTcb, TemporaryTablePrintsItsTailWithTheFixBlock) {
  EXPECT_EQ(format(tcbRecord(0x80)), expectedBody("SQLB_TEMPORARY (128)") + expectedTemporaryTail() + "\n");
}

TEST(SqldTcb, NestedCallKeepsTheCallersLevel) {
  FormatContext ctx;
  ctx.level = 2;
  // Starts at level 2 with a class that has no tail. The header must appear at that level and the
  // fields at 3, and the level must still be 2 afterwards.
  const std::string s = format(tcbRecord(0x30), ctx);
  EXPECT_EQ(ctx.level, 2);
  EXPECT_EQ(s.rfind(header(2, "SQLD_TCB", kBase, 880), 0), 0u);
  EXPECT_NE(s.find(field(3, 0x000, "next", "11110000")), std::string::npos);
}

// A class number with the text expected in the objectClass line.
struct ClassCase {
  uint32_t objectClass;
  const char* text;
};
class SqldTcbObjectClass : public testing::TestWithParam<ClassCase> {};

// Classes other than permanent and temporary: their name (or "???") and
// number, and no tail after tcbNumSamplingStats.
TEST_P(SqldTcbObjectClass, NamesTheClassAndPrintsNoTail) {
  const ClassCase& c = GetParam();
  // The body is the same as in the other tests but for the class text, and the closing blank line
  // follows it directly.
  EXPECT_EQ(format(tcbRecord(c.objectClass)), expectedBody(c.text) + "\n");
}
// 0x81 differs from the temporary class by one bit and must not count as temporary: neither the
// name nor the tail appears. 0xFFFFFFFF shows that an unknown number is printed signed, as -1.
INSTANTIATE_TEST_SUITE_P(Classes, SqldTcbObjectClass,
                         testing::Values(ClassCase{0x30, "SQLB_GLOBAL (48)"}, ClassCase{0x10, "SQLB_REORG (16)"},
                                         ClassCase{0x40, "SQLB_EMP (64)"}, ClassCase{5, "??? (5)"},
                                         ClassCase{0x81, "??? (129)"}, ClassCase{0xFFFFFFFF, "??? (-1)"}));

// Flag words whose name lines depend on several bits and on the list order.
struct FlagCase {
  // Shown when a case fails, since the flag value alone says little.
  const char* what;
  // Chooses the word under test and its width: 0x1B4 is 32 bits wide, the two other offsets used
  // are 64 bits wide.
  uint32_t off;
  uint64_t value;
  std::string expected;  // value line and name block
};
class SqldTcbFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(SqldTcbFlags, NameBlockFollowsTheValueLine) {
  const FlagCase& c = GetParam();
  // Class 0x30 has no tail, so the output holds nothing more than the body around the flags.
  Data d = tcbRecord(0x30);
  // Eight bytes written at 0x1B4 would also overwrite the field at 0x1B8, so this word needs the
  // 32-bit write.
  if (c.off == 0x1B4)
    d.u32(c.off, static_cast<uint32_t>(c.value));
  else
    d.u64(c.off, c.value);
  EXPECT_NE(format(d).find(c.expected), std::string::npos) << c.what;
}

// Most cases end with the blank line and the label of the next field, which proves that no further
// name was printed. Names come in the order of the formatter's list, not of the bits: in the case
// with bits 28 to 31, the third name belongs to bit 29. Set bits without a name still show in the
// value, as in the case with unnamed bits alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqldTcbFlags,
    testing::Values(
        FlagCase{"mem 0", 0x038, 0, field(1, 0x038, "tcbMemFlags", "x0000000000000000") + "\n" +
                                         label(1, 0x040, "tcbDiskFlags")},
        FlagCase{"mem 20 after 31", 0x038, (1ull << 20) | (1ull << 31),
                 field(1, 0x038, "tcbMemFlags", "x0000000080100000") + nameLine(1, "TCB_M_OLRINPROGRESS") +
                     nameLine(1, "TCB_M_GLOBAL_TCB") + "\n" + label(1, 0x040, "tcbDiskFlags")},
        FlagCase{"mem unnamed bits only", 0x038, (7ull << 21) | (1ull << 25) | (~0ull << 34),
                 field(1, 0x038, "tcbMemFlags", "xFFFFFFFC02E00000") + "\n" + label(1, 0x040, "tcbDiskFlags")},
        FlagCase{"mem 24, 26, 33", 0x038, (1ull << 24) | (1ull << 26) | (1ull << 33),
                 field(1, 0x038, "tcbMemFlags", "x0000000205000000") + nameLine(1, "TCB_M_NONDMSCOLUMNS") +
                     nameLine(1, "TCB_M_LOADKEYXFORM") + nameLine(1, "TCB_M_XMLVALUESIX") + "\n"},
        FlagCase{"disk 28-31", 0x040, 0xFull << 28,
                 field(1, 0x040, "tcbDiskFlags", "x00000000F0000000") + nameLine(1, "TCB_D_NOTAVAILABLE") +
                     nameLine(1, "TCB_D_GINXTABLE") + nameLine(1, "TCB_D_ROWCOMPRESS") +
                     nameLine(1, "TCB_D_ALTERPENDING") + "\n" + label(1, 0x048, "fullyInit")},
        FlagCase{"disk 17, 19, 25, 32, 33", 0x040, (1ull << 17) | (1ull << 18) | (1ull << 19) | (1ull << 24) | (1ull << 25) | (3ull << 32),
                 field(1, 0x040, "tcbDiskFlags", "x00000003030E0000") + nameLine(1, "TCB_D_MAXSEARCHSET") +
                     nameLine(1, "TCB_D_DLNKRECPENDING") + nameLine(1, "TCB_D_BACKOVERFLOWSONLY") +
                     nameLine(1, "TCB_D_LARGESLOTS") + nameLine(1, "TCB_D_ALTMDCPENDING") + "\n"},
        FlagCase{"debug all", 0x1B4, 0xFFFFFFFF,
                 field(1, 0x1B4, "tcbDebugFlags", "xFFFFFFFF") + nameLine(1, "TCB_DBG_CREATEDDURINGRUNTIME") +
                     nameLine(1, "TCB_DBG_CREATEDDURINGCRASH") + nameLine(1, "TCB_DBG_CREATEDDURINGRFWD") +
                     nameLine(1, "TCB_CREATEDDURINGINDOUBT") + nameLine(1, "TCB_DBG_CREATEBYTCBOBJ") + "\n" +
                     label(1, 0x1B8, "creatingEDUid")},
        FlagCase{"debug 0", 0x1B4, 0, field(1, 0x1B4, "tcbDebugFlags", "x0") + "\n" + label(1, 0x1B8, "creatingEDUid")}));

TEST(SqldTcbFlagNames, BlocksAreWrittenIntoTheCallersBuffer) {
  char buf[200];
  // The result is the length without the terminator: 3 + 4 + 18 + 1 = 26 for the first line and 3
  // + 4 + 15 + 1 = 23 for the second, 49 in all. The first argument is put before each line as its
  // indent.
  EXPECT_EQ(qx5::fmtFlags_tcbDiskFlags("   ", buf, sizeof buf, 1ull << 30 | 1ull << 28), 49);
  EXPECT_STREQ(buf, "   \t - TCB_D_NOTAVAILABLE\n   \t - TCB_D_GINXTABLE\n");
  // No named bit is set, so the length is 0; the buffer must still be terminated, because it holds
  // the previous text.
  EXPECT_EQ(qx5::fmtFlags_tcbMemFlags("", buf, sizeof buf, 1ull << 21), 0);
  EXPECT_STREQ(buf, "");
  // A buffer too small is cut and still terminated; the length says so.
  char small[10];
  // This function takes the value first, unlike the two above. The full line would be 4 + 28 + 1 =
  // 33 characters, and that is returned although 9 characters and the terminator are what fits.
  EXPECT_EQ(qx5::fmtFlags_tcbDebugFlags(1, "", small, sizeof small), 33);
  EXPECT_STREQ(small, "\t - TCB_D");
}

// ---------------------------------------------------------------------------
// Through the dispatcher

TEST(SqldTcbRoute, EveryTitleReachesTheFormatterWithItsSize) {
  // Titles match without regard to case, and a bracket with anything after it still belongs to the
  // name.
  for (const char* title : {"SQLETCB", "TCB", "SQLD_TCB", "SQLD_TCB(", "SQLD_TCB(3;7)", "sqletcb", "tcb"}) {
    qx5test::expectRoutesTo(title, "fmt_SQLD_TCB");
    const qx5::Route* r = qx5::findRoute(title);
    ASSERT_NE(r, nullptr) << title;
    // The route's size must be that of the layout, because it decides whether a record is long
    // enough to be formatted.
    EXPECT_EQ(r->needSize, qx5::kSQLD_TCB.size) << title;
  }
  // One more letter makes it another title: the part after the name has to begin with the bracket.
  qx5test::expectNotRoutedTo("SQLD_TCBX", "fmt_SQLD_TCB");
}

TEST(SqldTcbRoute, ShortRecordGetsTheNoticeAndItsBytes) {
  const qx5::Route* r = qx5::findRoute("SQLD_TCB");
  ASSERT_NE(r, nullptr);
  // One byte less than the structure needs, the closest case that must be refused.
  Data d(879, 0x41);
  Out out;
  FormatContext ctx;
  qx5::callRoute(*r, out, ctx, Bytes(d.vec().data(), 879), 0x10000000, "SQLD_TCB", 0);
  const std::string& s = out.text();
  EXPECT_EQ(s.rfind("*** The record holds 879 bytes; its structure needs 880. The record's bytes follow. ***\n", 0), 0u);
  // The structure's header must be missing, which shows that the formatter did not start on the
  // short record.
  EXPECT_EQ(s.find("SQLD_TCB:"), std::string::npos);
  // Layout A rows of the 879 bytes: 55 rows, the last with 15 bytes.
  EXPECT_NE(s.find("4141 4141 4141 4141 4141 4141 4141 4141    AAAAAAAAAAAAAAAA\n"), std::string::npos);
}

TEST(SqldTcbRoute, LongerRecordFormatsItsFirst880Bytes) {
  Data d = tcbRecord(0x30);
  // Four more bytes after the structure, with a value that would be easy to spot if it were
  // printed.
  d.u32(880, 0xDEADBEEF);
  Out out;
  FormatContext ctx;
  const qx5::Route* r = qx5::findRoute("SQLD_TCB(3;7)");
  ASSERT_NE(r, nullptr);
  qx5::callRoute(*r, out, ctx, Bytes(d.vec().data(), 884, kBase), 0x10000000, "SQLD_TCB(3;7)", 0);
  // The text is the same as for a record of exactly 880 bytes, so the extra bytes are dropped
  // without a notice.
  EXPECT_EQ(out.text(), expectedBody("SQLB_GLOBAL (48)") + "\n");
}

// ---------------------------------------------------------------------------
// Following pointers over a mapped engine memory image

class SqldTcbFollow : public testing::Test {
 protected:
  void map(uint32_t address, const std::vector<uint8_t>& bytes) {
    images_.push_back(bytes);
    // The view is taken from the stored copy, so it stays valid after the argument is gone. The
    // address doubles as the base, which makes nested headers show engine addresses.
    memory_.map(address, Bytes(images_.back().data(), static_cast<uint32_t>(bytes.size()), address));
  }
  std::string follow(const Data& d) {
    FormatContext ctx;
    // The flag and the memory go together: with the flag alone there would be nothing to read
    // from.
    ctx.followPointers = 1;
    ctx.memory = &memory_;
    std::string s = format(d, ctx);
    EXPECT_EQ(ctx.level, 0);
    return s;
  }
  // A record with only the pointers a test sets.
  static Data bare(uint32_t objectClass) {
    Data d(880);
    // Pool 3 and object 7 reappear in the name line as Table(3:7).
    d.i32(0x01C, 3).i32(0x020, 7).u32(0x024, objectClass);
    return d;
  }
  std::vector<std::vector<uint8_t>> images_;  // moving a vector keeps its bytes in place
  qx5::engine::EngineMemory memory_;
};

// Three separate addresses, so that the name block, the schema text and the table text are mapped
// apart and a test can leave one of them out.
constexpr uint32_t kName = 0x50000000;
constexpr uint32_t kSchema = 0x50001000;
constexpr uint32_t kTable = 0x50002000;

TEST_F(SqldTcbFollow, NameLineAndNameBlockFromTheCurrentName) {
  // The name block is three pointers: the previous name, here null, the schema and the table.
  map(kName, Data(12).u32(0, 0).u32(4, kSchema).u32(8, kTable));
  // The text must end with a zero byte that is also mapped; without it the end of the name would
  // lie outside the image.
  map(kSchema, Data().text(0, "QX5SYS").u8(6, 0));
  map(kTable, Data().text(0, "QX5TABLES").u8(9, 0));
  Data d = bare(0x30);
  d.u32(0x198, kName);
  const std::string s = follow(d);
  // The name line goes between the record's header and its first field, even though the pointer it
  // comes from is at 0x198.
  EXPECT_EQ(s.rfind(header(0, "SQLD_TCB", kBase, 880) + "Table(3:7)=QX5SYS.QX5TABLES\n" +
                        field(1, 0x000, "next", "NULL"),
                    0),
            0u);
  // Inside the name block the two text pointers print as the text they lead to, and the null
  // pointer as NULL. The record then goes on at level 1.
  EXPECT_NE(s.find(label(1, 0x198, "tcbCurrentName") + header(1, "SQLD_TCB_NAME", kName, 12) +
                   field(2, 0x0, "tcbPrevName", "NULL") + field(2, 0x4, "tcbSchemaName", "QX5SYS") +
                   field(2, 0x8, "tcbTableName", "QX5TABLES") + field(1, 0x19C, "tcbShadowIndexes", "NULL")),
            std::string::npos);
}

// The current name pointer, the two master ids and the name line they should give.
struct NameCase {
  const char* what;
  uint32_t nameBlock;  // 0: no name block
  int32_t masterPool, masterObject;
  const char* expected;
};
class SqldTcbNameLine : public testing::TestWithParam<NameCase> {};

TEST_P(SqldTcbNameLine, IdsStandInForAMissingSchema) {
  const NameCase& c = GetParam();
  // A block whose schema pointer is null while its table pointer leads to readable text. The table
  // name alone is not enough, so the ids are printed.
  static const std::vector<uint8_t> block = Data(12).u32(4, 0).u32(8, kTable);
  static const std::vector<uint8_t> table = Data(6).text(0, "T1");
  qx5::engine::EngineMemory memory;
  memory.map(kName, Bytes(block.data(), 12, kName));
  memory.map(kTable, Bytes(table.data(), 6, kTable));
  Data d(880);
  // 70000 does not fit in 16 bits, so the two places that print the pool can be told apart: the
  // brackets show it whole, and TBSPACEID shows its low 16 bits as a signed number, 70000 - 65536
  // = 4464.
  d.i32(0x01C, 70000).i32(0x020, -2).i32(0x030, c.masterPool).i32(0x034, c.masterObject);
  d.u32(0x024, 0x30).u32(0x198, c.nameBlock);
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &memory;
  const std::string s = format(d, ctx);
  EXPECT_EQ(s.rfind(header(0, "SQLD_TCB", kBase, 880) + c.expected + "\n", 0), 0u) << c.what;
}
// A master object of 0 means no master, so the record's own ids are used even though the master
// pool is 9. With a master object set, both ids come from the master, and pool 65535 prints as -1
// for the same 16-bit reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqldTcbNameLine,
    testing::Values(NameCase{"no block, no master", 0, 9, 0, "Table(70000:-2)=TBSPACEID=4464.TABLEID=-2"},
                    NameCase{"no block, master", 0, 65535, 12, "Table(70000:-2)=TBSPACEID=-1.TABLEID=12"},
                    NameCase{"block without schema", kName, 2, 5, "Table(70000:-2)=TBSPACEID=2.TABLEID=5"}));

TEST_F(SqldTcbFollow, PreviousNameCycleIsBounded) {
  // A name block whose previous name is itself.
  map(kName, Data(12).u32(0, kName).u32(4, 0).u32(8, 0));
  Data d = bare(0x30);
  d.u32(0x198, kName);
  const std::string s = follow(d);
  size_t blocks = 0;
  for (size_t at = s.find("SQLD_TCB_NAME:"); at != std::string::npos; at = s.find("SQLD_TCB_NAME:", at + 1)) ++blocks;
  // The block names itself as its predecessor, so nothing but the depth limit ends the chain: it
  // is printed exactly that many times.
  EXPECT_EQ(blocks, qx5::kMaxFollowDepth);
  // The notice says that the chain was cut, and the field after the name pointer must still be
  // printed.
  EXPECT_NE(s.find("*** tcbPrevName: chain longer than 32 blocks; the rest is not followed ***\n"), std::string::npos);
  EXPECT_NE(s.find(field(1, 0x19C, "tcbShadowIndexes", "NULL")), std::string::npos);
}

TEST_F(SqldTcbFollow, UnmappedPointerGivesTheNoticeInsteadOfZeros) {
  Data d = bare(0x30);
  // Two pointers of different kinds lead to unmapped addresses. Each keeps its value and gets a
  // notice under its own name.
  d.u32(0x198, 0x12340000).u32(0x00C, 0x12350000);
  const std::string s = follow(d);
  EXPECT_NE(s.find(field(1, 0x198, "tcbCurrentName", "12340000") + "   *** tcbCurrentName: the rest lies outside the record ***\n"),
            std::string::npos);
  EXPECT_NE(s.find(field(1, 0x00C, "pDictInfo", "12350000") + "   *** pDictInfo: the rest lies outside the record ***\n"),
            std::string::npos);
  // With the name block out of reach, the name line falls back to the ids, just as for a null
  // pointer.
  EXPECT_EQ(s.rfind(header(0, "SQLD_TCB", kBase, 880) + "Table(3:7)=TBSPACEID=3.TABLEID=7\n", 0), 0u);
}

TEST_F(SqldTcbFollow, UnmappedNameTextKeepsItsPointer) {
  // The schema text lies in memory the image does not hold: its pointer and
  // the notice, not an empty name.
  map(kName, Data(12).u32(0, 0).u32(4, kSchema).u32(8, kTable));
  map(kTable, Data().text(0, "T1").u8(2, 0));
  Data d = bare(0x30);
  d.u32(0x198, kName);
  const std::string s = follow(d);
  // The notice is at level 2, beneath its own line, and does not stop the block: the table name
  // after it is still read.
  EXPECT_NE(s.find(field(2, 0x4, "tcbSchemaName", "50001000") + "      " + qx5test::outsideNotice("tcbSchemaName") +
                   field(2, 0x8, "tcbTableName", "T1")),
            std::string::npos);
}

TEST_F(SqldTcbFollow, RowVersionMapAndShadowIndexInformation) {
  constexpr uint32_t kMap = 0x51000000;
  constexpr uint32_t kShadow = 0x52000000;
  // The map is one byte with the oldest version, then pointers from offset 4 on. The null one in
  // the middle shows that a null entry does not end the list.
  map(kMap, Data(20).u8(0, 1).u32(4, 0x1000).u32(8, 0).u32(12, 0x3000).u32(16, 0x4000));
  // 92 bytes are a 24-byte head, up to 0x18, and the 68-byte object descriptor.
  Data shadow(92);
  shadow.i32(0x00, 5).i32(0x04, 1).i32(0x08, 2).u16(0x0C, 3).u16(0x0E, 4).i32(0x10, 6).i32(0x14, 6);
  objectDesc(shadow, 0x18, 2, 9, 4096);
  map(kShadow, shadow);
  // The shadow pointer is part of the tail for class 0, so the record needs that class.
  Data d = bare(0);
  d.u8(0x1C4, 3).u32(0x1C8, kMap).u32(0x340, kShadow);
  const std::string s = follow(d);
  // The map's lines are at the record's own level, but their offsets count from the start of the
  // map. They come between currentRowVersion and sysDefaults.
  EXPECT_NE(s.find(field(1, 0x1C4, "currentRowVersion", "3") + field(1, 0x0, "oldestRowVersion", "1") +
                   field(1, 0x4, "rowMapData[i]", "00001000") + field(1, 0x8, "rowMapData[i]", "NULL") +
                   field(1, 0xC, "rowMapData[i]", "00003000") + field(1, 0x10, "rowMapData[i]", "00004000") +
                   field(1, 0x1C0, "sysDefaults", "NULL")),
            std::string::npos);
  EXPECT_NE(s.find(field(1, 0x2F8, "perm.CacheLatch", "spinlock(00000000)")), std::string::npos);
  // The space-map location at offset 4 has a header of its own at level 2 and no label line, while
  // the object descriptor has a label. After the block the tail goes on at level 1.
  EXPECT_NE(s.find(label(1, 0x340, "perm.pShadowInxInfo") + header(1, "SQLD_SHADOW_INX_INFO", kShadow, 92) +
                   field(2, 0x00, "shadowInxSize", "5") + header(2, "SQLI_SMPLOC", kShadow + 4, 16) +
                   field(3, 0x0, "pool_frpg", "1") + field(3, 0x4, "frpg_id", "2") + field(3, 0x8, "byte_loc", "3") +
                   field(3, 0xA, "bit_loc", "4") + field(3, 0xC, "freePageCnt", "6") +
                   field(2, 0x14, "shadowMetaRootPage", "6") + label(2, 0x18, "shadowObjDesc") +
                   expectedObjectDesc(2, kShadow + 0x18, 2, 9, 4096) +
                   field(1, 0x344, "perm.NLI_lsn", "0000 0000 0000")),
            std::string::npos);
}

TEST_F(SqldTcbFollow, NullShadowPointerPrintsItsLineOnlyWhenFollowing) {
  Data d = bare(0);
  EXPECT_NE(follow(d).find(field(1, 0x340, "perm.pShadowInxInfo", "NULL")), std::string::npos);
  // With following off, the pointer has no line at all, not even with its value.
  EXPECT_EQ(format(d).find("pShadowInxInfo"), std::string::npos);
}

TEST_F(SqldTcbFollow, ColumnArraysStopAt3000Elements) {
  constexpr uint32_t kCols = 0x60000000;
  // 37200 bytes are enough for 3000 elements of either array, 8 or 12 bytes each, so the stop must
  // come from the limit and not from the memory.
  map(kCols, std::vector<uint8_t>(3100 * 12, 0));
  Data d = bare(0x30);
  // The record claims 5000 columns. Both array pointers lead to the same zero bytes, because the
  // test looks at the number of elements and not at their contents.
  d.i32(0x064, 5000).u32(0x0B0, kCols).u32(0x0B4, kCols);
  const std::string s = follow(d);
  EXPECT_NE(s.find(field(1, 0x0B0, "tcbColumns", "60000000") + header(1, "SQLD_COLUMN", kCols, 8)), std::string::npos);
  EXPECT_NE(s.find(field(1, 0x0B4, "col_info", "60000000") + header(1, "SQLD_COLINFO", kCols, 12)), std::string::npos);
  size_t columns = 0;
  for (size_t at = s.find("Column[2999]:"); at != std::string::npos; at = s.find("Column[2999]:", at + 1)) ++columns;
  // The last permitted index appears once for each of the two arrays.
  EXPECT_EQ(columns, 2u);
  EXPECT_EQ(s.find("Column[3000]"), std::string::npos);
  EXPECT_EQ(s.find("outside the record"), std::string::npos);
}

TEST_F(SqldTcbFollow, ColumnArrayCutByTheMappedMemory) {
  constexpr uint32_t kCols = 0x61000000;
  // A column takes 8 bytes, so 20 bytes hold two and leave 4 that must not be printed as a third.
  map(kCols, std::vector<uint8_t>(20, 0));  // two whole columns of three
  Data d = bare(0x30);
  d.i32(0x064, 3).u32(0x0B0, kCols);
  const std::string s = follow(d);
  EXPECT_NE(s.find("Column[1]:"), std::string::npos);
  EXPECT_EQ(s.find("Column[2]:"), std::string::npos);
  // The notice carries the field's name and is followed by the next pointer, so a cut array does
  // not end the record.
  EXPECT_NE(s.find("   *** tcbColumns: the rest lies outside the record ***\n" + field(1, 0x0B4, "col_info", "NULL")),
            std::string::npos);
}

TEST_F(SqldTcbFollow, NothingIsFollowedWithoutTheFlag) {
  map(kName, Data(12).u32(4, kSchema));
  map(kSchema, Data().text(0, "S").u8(1, 0));
  Data d = bare(0);
  // The four pointers lead to mapped memory, so if they were followed there would be something to
  // print.
  d.u32(0x198, kName).u32(0x1C8, kName).u32(0x340, kName).u32(0x0B0, kName);
  // Uses the overload with a default context. Neither the name line nor a nested block may appear,
  // but the pointer's own value line stays.
  const std::string s = format(d);
  EXPECT_EQ(s.find("Table("), std::string::npos);
  EXPECT_EQ(s.find("SQLD_TCB_NAME"), std::string::npos);
  EXPECT_EQ(s.find("SQLD_COLUMN"), std::string::npos);
  EXPECT_EQ(s.find("rowMapData"), std::string::npos);
  EXPECT_NE(s.find(field(1, 0x198, "tcbCurrentName", "50000000")), std::string::npos);
}

}  // namespace

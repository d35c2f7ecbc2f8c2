// Catalog cache control records: control block, memory pool, anchors and
// the header records between groups of entries.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/catcache_records.h"
#include "route_checks.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// Runs a formatter against a fresh in-memory Out and hands back the text gathered there, so a test
// can compare the complete output, blank lines and tabs included, with one string.
template <class F>
std::string capture(F&& f) {
  Out out;
  f(out);
  return out.text();
}

// The need column matches the size of the Data that the tests below build: 168, 44, 64, 8 and 16
// bytes. The two title records need just 4, enough for the type number their formatters take. The
// view descriptor has no row here, since its formatter accepts a record shorter than the length it
// announces, as the last test shows.
TEST(CatcacheRecords, RoutesAndNeeds) {
  const struct {
    const char* title;
    const char* target;
    uint32_t need;
  } cases[] = {
      {"CATCACHE CB", "fmt_CATCACHE_CB", 168},
      {"CATCACHE POOL INFO", "fmt_CATCACHE_POOL_INFO", 44},
      {"CATCACHE COMMON ANCHOR", "fmt_CATCACHE_COMMON_ANCHOR", 64},
      {"CATCACHE ANCHOR INFO", "fmt_CATCACHE_ANCHOR_INFO", 8},
      {"CATCACHE ANCHOR ENTRY", "fmt_CATCACHE_ANCHOR_ENTRY", 16},
      {"CATCACHE LRU TITLE", "fmt_CATCACHE_LRU_TITLE", 4},
      {"CATCACHE DEFUNCT INFO", "fmt_CATCACHE_DEFUNCT_INFO", 4},
  };
  for (const auto& c : cases) {
    qx5test::expectRoutesTo(c.title, c.target);
    qx5test::expectRefusesShortRecord(c.title, c.need);
  }
}

// The latch line of a stored word and address.
std::string latch(const std::string& bytes, const std::string& address, const std::string& word) {
  // The stored bytes appear in memory order and the word as the little-endian value read from
  // them, so A1A2A3A4 pairs with spinlock(A4A3A2A1). The helper doesn't check that the two agree;
  // the caller has to pass a matching pair.
  return "0x" + bytes + "\t(Latch Address: " + address + ")\nspinlock(" + word + ")\n";
}

// Gives neighbouring fields different values, so a formatter that reads a wrong offset or swaps
// two fields changes the text. The address prefixes mark the groups: 41 for the cb addresses, 42
// for LRU latches, 43 for defunct latches and 44 for defunct lists.
TEST(CatcacheRecords, ControlBlock) {
  Data d(168);
  d.u32(0, 0x40000000).u32(4, 0x40000004).bytes(8, {0xA1, 0xA2, 0xA3, 0xA4});
  // Eight addresses from offset 12 to 40, which leaves 44 for the cache size, expected in decimal.
  for (uint32_t k = 0; k < 8; ++k) d.u32(12 + 4 * k, 0x41000000 + k);
  d.u32(44, 31924);
  // Each cache block: latch address, word and bucket indicator; the two
  // authorization caches add the defunct latch and list.
  const uint32_t blocks[] = {48, 60, 84, 108, 120, 132, 144, 156};
  // A plain block takes 12 bytes, while the two at 60 and 84 take 24, which is why the offsets are
  // listed and not computed from k. The last block starts at 156 and ends at 168, the full record
  // length.
  for (uint32_t k = 0; k < 8; ++k) d.u32(blocks[k], 0x42000000 + k).u32(blocks[k] + 4, 0x100 + k).u32(blocks[k] + 8, 10 + k);
  // The defunct fields follow directly on the 12 common bytes of their block: 60 + 12 gives 72 for
  // the latch address, 76 for its word and 80 for the list. The block at 84 repeats this at 96,
  // 100 and 104.
  d.u32(72, 0x43000001).u32(76, 0x201).u32(80, 0x44000001);
  d.u32(96, 0x43000002).u32(100, 0x202).u32(104, 0x44000002);
  std::string want = "\nCATCACHE CB Information:\n\n"
                     "\nCatalog Cache CB Address        = 40000000\n"
                     "\nCatalog Cache Control Block Information:\n\n"
                     "catcache_cb_latch               = " +
                     latch("A1A2A3A4", "40000004", "A4A3A2A1") +
                     "systables_cb address            = 41000000\n"
                     "sysdbauth_cb address            = 41000001\n"
                     "sysrtnauth_cb address           = 41000002\n"
                     "sysrtns_cb address              = 41000003\n"
                     "sysrtns_procschemas_cb address  = 41000004\n"
                     "sysdatatypes_cb address         = 41000005\n"
                     "sysxsrobjects_cb address         = 41000006\n"
                     "usertemp_cb address             = 41000007\n"
                     "catcache_size                   = 31924\n\n";
  // The order must follow that of the offsets in blocks, because k indexes both.
  const char* headings[] = {"SYSTABLES", "SYSDBAUTH", "SYSRTNAUTH", "SYSRTNS", "SYSRTNS_PROCSCHEMAS", "SYSDATATYPES",
                            "SYSXSROBJECTS", "USERTEMP"};
  for (uint32_t k = 0; k < 8; ++k) {
    // For k = 3 the word 0x103 lies in memory as 03 01 00 00, so the latch line shows 03010000 and
    // spinlock(00000103). Building these strings from a single decimal digit works because k stays
    // below 8.
    want += std::string(headings[k]) + " CB Information:\n" + "next_lru_indicator_latch       = " +
            latch("0" + std::to_string(k) + "010000", "4200000" + std::to_string(k), "0000010" + std::to_string(k)) +
            "next_bucket_indicator          = " + std::to_string(10 + k) + "\n";
    // Blocks 1 and 2, SYSDBAUTH and SYSRTNAUTH, print their defunct latch and list before the
    // blank line that closes a block.
    if (k == 1 || k == 2)
      want += "defunct_list_latch             = " +
              latch("0" + std::to_string(k) + "020000", "4300000" + std::to_string(k), "0000020" + std::to_string(k)) +
              "defunct list address           = 4400000" + std::to_string(k) + "\n\n";
    else
      want += "\n";
  }
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_CB(o, view(d)); }), want);
}

TEST(CatcacheRecords, PoolInfo) {
  Data d(44);
  // The print order differs from the storage order: the pool ID comes from offset 40 yet is the
  // third value shown, and the maximum size at 8 is printed after the current sizes at 16 and 20.
  // The word at 24 is set to all ones and must not show up in the text.
  d.u32(0, 1000).u32(4, 0x45000000).u32(8, 8000).u32(12, 1200).u32(16, 1600).u32(20, 2000).u32(24, 0xFFFFFFFF);
  d.u32(40, 21);
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_POOL_INFO(o, view(d)); }),
            "\n\tCATCACHE MEMORY POOL Information:\n\n"
            "\tCATCACHE HEAP\n"
            "\t-------------------------------------\n"
            "\tConfigured Size         = 1000\n"
            "\tPool Address            = 0x45000000\n"
            "\tPool ID                 = 21\n"
            "\tCurrent Size            = 1600\n"
            "\tCurrent Owned Size      = 2000\n"
            "\tMaximum Size            = 8000\n"
            "\tHigh Water Mark         = 1200\n\n");
}

TEST(CatcacheRecords, CommonAnchor) {
  Data d(64);
  // The anchor's latch is split in the record: its address is at 8 and its word at 20. The LRU
  // latch is split the same way, with the address at 12 and the word at 28.
  d.u32(0, 0x46000000).u32(4, 3).u32(8, 0x46000030).u32(12, 0x46000034).u32(16, 9).bytes(20, {1, 2, 3, 4});
  // 4000000000 is above the largest signed 32-bit value, 2147483647, so the orphans line would
  // turn negative if it were printed as signed.
  d.u32(24, 0x47000000).bytes(28, {5, 6, 7, 8}).u32(32, 0x47000100).u32(36, 0x47000200).u32(40, 4000000000u);
  // These counters are expected as eight lower-case hex digits, unlike the decimal orphans value:
  // 0x1F becomes 0000001f.
  d.u32(44, 0x1F).u32(48, 0x20).u32(52, 0x21).u32(56, 0x22).u32(60, 0xABC);
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_COMMON_ANCHOR(o, view(d)); }),
            "\nAnchor Number                = 3\n"
            "Anchor Address               = 46000000\n"
            "id                           = 9\n"
            "anchor_latch                 = " +
                latch("01020304", "46000030", "04030201") + "cached_entries               = 47000000\n" +
                "lru_latch                    = " + latch("05060708", "46000034", "08070605") +
                "lru_head                     = 47000100\n"
                "lru_tail                     = 47000200\n"
                "orphans possible             = 4000000000\n"
                "Number of cached entries     = 0000001f\n"
                "Number of cached inserts     = 00000020\n"
                "Number of cached deletes     = 00000021\n"
                "Number of cache invalidations = 00000022\n"
                "Last referencing agent ID    = 00000abc\n");
}

// The type number selects both the heading and the label, whose padding before the equals sign
// differs from row to row. Types 0 and 12 lie just outside the range and yield no text at all, not
// even the address.
TEST(CatcacheRecords, AnchorInfoByType) {
  const struct {
    uint32_t type;
    const char* text;
  } cases[] = {
      {1, "\nCATCACHE ANCH SYSTABLES Information:\nsystables cb address         = 48000000\n"},
      {3, "\nCATCACHE ANCH SYSRTNS_PROCSCHEMAS Information:\nsysrtns_procschemas cb address  = 48000000\n"},
      {7, "\nCATCACHE ANCH SYSNODEGROUPS Information:\nsysnodegroups cb address = 48000000\n"},
      {11, "\nCATCACHE ANCH SYSXSROBJECTS Information:\nsysxsrobjects cb address      = 48000000\n"},
      {0, ""},
      {12, ""},
  };
  for (const auto& c : cases) {
    Data d(8);
    d.u32(0, c.type).u32(4, 0x48000000);
    EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_ANCHOR_INFO(o, view(d)); }), c.text) << c.type;
  }
}

TEST(CatcacheRecords, AnchorEntryBanner) {
  Data d(16);
  // The IDs are signed and right-aligned, so 7 and -2 end in the same column.
  d.i32(0, 7).u32(4, 0x49000000).i32(8, -2).u32(12, 0x49000400);
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_ANCHOR_ENTRY(o, view(d)); }),
            "\n\nAnchor ID    =    7         Anchor Address = 0x49000000"
            "\nEntry LRU ID =   -2         Entry Address  = 0x49000400"
            "\n" + std::string(66, '-') + "\n");
}

// Type numbers are not positions in the control block: SYSDBAUTH is block 1 there but type 9 here,
// and USERTEMP is block 7 but type 6. Among the types tried, 9 and 10 have a defunct title, the
// same two caches that carry a defunct list in the control block.
TEST(CatcacheRecords, LruAndDefunctTitles) {
  const struct {
    uint32_t type;
    const char* lru;
    const char* defunct;
  } cases[] = {
      {1, "\nCATCACHE SYSTABLES LRU Information:\n", ""},
      {6, "\nCATCACHE USERTEMP LRU Information:\n", ""},
      {9, "\nCATCACHE SYSDBAUTH LRU Information:\n", "\nCATCACHE SYSDBAUTH DEFUNCT information:\n"},
      {10, "\nCATCACHE SYSRTNAUTH LRU Information:\n", "\nCATCACHE SYSRTNAUTH DEFUNCT information:\n"},
      {11, "\nCATCACHE SYSXSROBJECTS LRU Information:\n", ""},
      {0, "", ""},
      {12, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_LRU_TITLE(o, c.type); }), c.lru) << c.type;
    EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_DEFUNCT_INFO(o, c.type); }), c.defunct) << c.type;
  }
}

TEST(CatcacheRecords, ViewDescriptorGoesToTheEngineWithItsLength) {
  Data d(157);
  // The first word holds the length of what follows: 4 + 153 gives the 157 bytes of the record.
  d.u32(0, 153);
  // Each byte holds its own offset, so the hex text tells which part of the record was copied.
  for (uint32_t k = 4; k < 157; ++k) d.u8(k, static_cast<uint8_t>(k));
  const std::string text = capture([&](Out& o) { qx5::fmt_CATCACHE_VIEW_DESCRIPTOR(o, view(d)); });
  EXPECT_NE(text.find("vd_format"), std::string::npos) << text;
  EXPECT_NE(text.find("the 153 bytes"), std::string::npos) << text;
  // The copy keeps every byte of the header, from 04 to the byte at 156 (9c).
  EXPECT_NE(text.find("\n0405 0607 0809 0a0b"), std::string::npos) << text;
  // 153 is odd, so the last byte, 9c, has no partner in its pair and blanks fill the rest of the
  // row.
  EXPECT_NE(text.find("9899 9a9b 9c   "), std::string::npos) << text;
  // A short record copies what it holds and stays inside it.
  const std::string shortText = capture([&](Out& o) { qx5::fmt_CATCACHE_VIEW_DESCRIPTOR(o, view(Data(6))); });
  EXPECT_NE(shortText.find("vd_format"), std::string::npos);
}

}  // namespace

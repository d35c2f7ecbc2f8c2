// The live catalog-cache command over an engine memory image: command
// syntax, listings with and without FIND keys, LRU, anchor, control block
// and defunct output, and bounded walks (cycles, unmapped entries, the
// walk's bound).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/catcache_command.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// Round base addresses make expected addresses easy to work out: the SYSDBAUTH block at offset
// 14348, which is 0x380C, must print as 2000380C.
constexpr uint32_t kDbcb = 0x10000000;
constexpr uint32_t kCb = 0x20000000;

// An engine image: a database control block pointing at a CatalogCacheCb,
// and entries mapped at addresses of their own.
struct Image {
  // The image sizes stop right after the last word the tests set: 2600 plus 4 gives 2604 here, and
  // 31920 plus 4 gives 31924 for cb.
  Data dbcb{2604};
  Data cb{31924};
  // Growing this vector can move its elements, so a reference from entry() holds only until the
  // next entry() call. The tests fill an entry in the statement that creates it, or add no more
  // entries while they hold one.
  std::vector<std::pair<uint32_t, Data>> entries;
  qx5::engine::EngineMemory mem;

  // The word at 2596 is the pool pointer that POOLINFO prints as pool=30000000. The word at 2600
  // leads the command to the CatalogCacheCb.
  Image() { dbcb.u32(2596, 0x30000000).u32(2600, kCb); }
  Data& entry(uint32_t address, size_t size) {
    entries.emplace_back(address, Data(size));
    return entries.back().second;
  }
  // The memory map is rebuilt on each call, so a test can change cb or add entries between two
  // runs and the second run works on the new state.
  std::string run(std::string_view line) {
    mem.clear();
    mem.map(kDbcb, view(dbcb, kDbcb));
    mem.map(kCb, view(cb, kCb));
    for (auto& [a, d] : entries) mem.map(a, view(d, a));
    Out out;
    qx5::DebugCommandContext ctx;
    ctx.out = &out;
    ctx.dbcb = kDbcb;
    ctx.memory = &mem;
    // Zero is expected for malformed commands and for an unmapped control block too, so a test can
    // tell a problem only from the printed text.
    EXPECT_EQ(qx5::runCatcacheCommand(ctx, line), 0);
    return out.text();
  }
};

// The two leading newlines also end the FIND key line printed before a banner, which is why
// expected key lines stop without one. The dash count is a parameter because SUMMARY listings use
// 65 dashes while FIND and LRU use 66.
std::string banner(int anchor, uint32_t anchorAddress, int entry, uint32_t entryAddress, int dashes,
                   const char* label = "Entry ID    ") {
  char buf[200];
  snprintf(buf, sizeof buf, "\n\nAnchor ID    = %4d         Anchor Address = 0x%08X\n%s = %4d         Entry Address  = 0x%08X\n",
           anchor, anchorAddress, label, entry, entryAddress);
  return buf + std::string(static_cast<size_t>(dashes), '-') + "\n";
}

TEST(CatcacheCommand, SyntaxText) {
  Image img;
  // An empty command gives the reference text that each malformed command below must reproduce in
  // full.
  const std::string syntax = img.run("");
  EXPECT_EQ(syntax.rfind("\nsyntax:  CATCACHE { \n                   CB | \n                   POOLINFO | \n", 0), 0u);
  EXPECT_NE(syntax.find("                   SYSNODEGROUPS {SUMMARY | DETAIL | FIND {<ng_name>) \n"), std::string::npos);
  // The tail is 21 characters long: 18 spaces, the brace and two newlines.
  EXPECT_EQ(syntax.substr(syntax.size() - 21), "                  }\n\n");
  // Malformed commands print the same text.
  const char* malformed[] = {
      "CB X",        "POOLINFO ALL",          "SYSTABLES FIND QX5",   "SYSTABLES FIND A B C", "OPTPROFILES FIND QX5",
      "SYSTABLES DEFUNCT", "SYSDBAUTH DEFUNCT X", "BOGUS",          "LRU",                  "LRU USERTEMP",
      "ANCH NOSUCH", "SYSRTNS SUMMARY X",     "systables summary",  "SYSRTNS",              "SYSDBAUTH FIND",
  };
  // The list covers missing and surplus keys, trailing words, lower case, and options a cache does
  // not take. LRU USERTEMP is refused although LRU ALL prints a USERTEMP section, and DEFUNCT is
  // refused for SYSTABLES.
  for (const char* m : malformed) EXPECT_EQ(img.run(m), syntax) << m;
}

// A SYSDBAUTH entry with an authid.
void authEntry(Data& e, std::string_view authid, uint32_t next) {
  // The stored length is the size of the given text, trailing blanks included, so "BOB     " is
  // stored with 8 and "BOB" with 3.
  e.u32(4, next).u32(24, 9).u32(28, 2).u16(112, static_cast<uint16_t>(authid.size())).u8(114, 'U').text(115, authid);
}

TEST(CatcacheCommand, FindPadsAnAuthIdToEightCharacters) {
  Image img;
  // Anchors are 56 bytes each, so anchor 3 lies 168 bytes into the SYSDBAUTH block. Its first word
  // is the head of the hash chain.
  const uint32_t anchor3 = kCb + 14348 + 3 * 56;
  img.cb.u32(14348 + 3 * 56, 0x40000000);
  authEntry(img.entry(0x40000000, 123), "BOBBY   ", 0x40001000);
  authEntry(img.entry(0x40001000, 123), "BOB     ", 0x40002000);
  authEntry(img.entry(0x40002000, 118), "BOB", 0);  // length 3: no match
  // A hyphen between the cache name and FIND is accepted in place of a blank.
  const std::string text = img.run("SYSDBAUTH-FIND BOB");
  const std::string want = "\nCATCACHE SYSDBAUTH information:\n\nFIND\n   authid    = BOB     " +
                           banner(3, anchor3, 1, 0x40001000, 66) + "authid                       = BOB     \n";
  // Finding the text at position 0 is a starts-with check. The entry ID is 1, not 0, because BOBBY
  // is counted in the chain even though it does not print.
  EXPECT_EQ(text.rfind(want, 0), 0u) << text;
  EXPECT_EQ(text.find("BOBBY"), std::string::npos);
  EXPECT_EQ(text.find("Entry ID     =    2"), std::string::npos);
  // Only the matched entry prints.
  EXPECT_EQ(text.find("Anchor ID", want.size()), std::string::npos);
}

// A SYSRTNS entry.
void rtnsEntry(Data& e, uint32_t id, uint32_t next) { e.u32(4, next).u32(24, 2).u32(28, 2).u32(104, id); }

TEST(CatcacheCommand, ListingRulesAndCycles) {
  Image img;
  img.cb.u32(21548, 0x41000000);
  // Anchor 63 is the last one: 64 anchors of 56 bytes starting at 21548 end at 25132, where the
  // SYSRTNS latch begins.
  img.cb.u32(21548 + 63 * 56, 0x41002000);
  rtnsEntry(img.entry(0x41000000, 280), 100, 0x41001000);
  rtnsEntry(img.entry(0x41001000, 280), 200, 0x41000000);  // back to the first
  rtnsEntry(img.entry(0x41002000, 280), 300, 0x41009000);  // next not mapped
  const std::string summary = img.run("SYSRTNS SUMMARY");
  EXPECT_EQ(summary.rfind("\nCATCACHE SYSRTNS information:\n" + banner(0, kCb + 21548, 0, 0x41000000, 65) +
                              "routine_id                   = 100\n",
                          0),
            0u)
      << summary;
  EXPECT_NE(summary.find(banner(0, kCb + 21548, 1, 0x41001000, 65) + "routine_id                   = 200\n"),
            std::string::npos);
  EXPECT_NE(summary.find("*** hash chain: it comes back to an entry already shown; the rest is not followed ***\n"),
            std::string::npos);
  // The cycle under anchor 0 ends only that chain; the listing must still reach anchor 63.
  EXPECT_NE(summary.find(banner(63, kCb + 21548 + 63 * 56, 0, 0x41002000, 65) + "routine_id                   = 300\n"),
            std::string::npos);
  EXPECT_NE(summary.find("*** hash chain: the engine memory does not hold the next entry; the rest is not followed ***\n"),
            std::string::npos);
  // This FIND meets the same cycle, and the matching entry keeps its place in the chain as its ID,
  // here 1.
  const std::string find = img.run("SYSRTNS FIND 200");
  EXPECT_EQ(find.rfind("\nCATCACHE SYSRTNS information:\n\nFIND\n   routine id= 200" +
                           banner(0, kCb + 21548, 1, 0x41001000, 66) + "routine_id                   = 200\n",
                       0),
            0u)
      << find;
  EXPECT_EQ(find.find("= 100\n"), std::string::npos);
}

TEST(CatcacheCommand, FindKeysOfEachCache) {
  // The key lines show how each argument is converted. Short schemas and authids are padded to 8,
  // while the 9 characters of QX5SYSTEM stay whole. Parameter counts and type ids keep 16 bits, so
  // 70000 becomes 70000 - 65536 = 4464 and 65537 becomes 1. Text that is no number gives 0, and a
  // too large xsrid stops at 2147483647.
  const struct {
    const char* line;
    const char* keyLines;
  } cases[] = {
      {"SYSTABLES FIND QX5 ORDERS", "\nFIND\n   schema    = QX5     \n   name      = ORDERS"},
      {"OPTPROFILES FIND QX5SYSTEM PROF", "\nFIND\n   schema    = QX5SYSTEM\n   name      = PROF"},
      {"PROCSCHEMAS FIND PROCA 70000", "\nFIND\n   rtn_name  = PROCA\n   parm_count= 4464"},
      {"SYSDATATYPES FIND 65537", "\nFIND\n   datatypeid= 1"},
      {"SYSCODEPROPERTIES FIND x", "\nFIND\n   lib_id = 0"},
      {"SYSNODEGROUPS FIND NG", "\nFIND\n   ng_name  = NG"},
      {"SYSXSROBJECTS FIND 99999999999", "\nFIND\n   xsrid= 2147483647"},
      {"SYSRTNAUTH FIND QX5ADM", "\nFIND\n   authid    = QX5ADM  "},
  };
  Image img;
  for (const auto& c : cases) {
    const std::string text = img.run(c.line);
    EXPECT_NE(text.find(std::string("information:\n") + c.keyLines), std::string::npos) << c.line << "\n" << text;
  }
}

TEST(CatcacheCommand, FindMatchesOnLengthsAndTexts) {
  Image img;
  // Offset 4 is SYSTABLES anchor 0; the word before it is the latch of the whole control block.
  img.cb.u32(4, 0x42000000);
  // schema "QX5" padded to 8 with its length 8; the name's length must match too.
  img.entry(0x42000000, 729).u32(4, 0x42001000).u32(24, 1).text(104, "QX5     ").u16(262, 8).text(134, "ORDERS").u16(264, 6);
  // Schema, schema length and name text equal those of the first entry. Only the name length
  // differs, 7 against 6, so a match on text alone would wrongly print this entry.
  img.entry(0x42001000, 729).u32(24, 1).text(104, "QX5     ").u16(262, 8).text(134, "ORDERS").u16(264, 7);
  const std::string text = img.run("SYSTABLES FIND QX5 ORDERS");
  EXPECT_NE(text.find(banner(0, kCb + 4, 0, 0x42000000, 66)), std::string::npos) << text;
  EXPECT_EQ(text.find("Entry ID     =    1"), std::string::npos) << text;
}

TEST(CatcacheCommand, LruAllPrintsElevenTitles) {
  Image img;
  // One USERTEMP entry on an LRU chain: the banner only.
  img.cb.u32(29652 + 4, 0x43000000);
  img.entry(0x43000000, 104).u32(24, 6);
  const std::string text = img.run("LRU ALL");
  const char* titles[] = {"SYSTABLES", "SYSRTNS",       "SYSRTNS_PROCSCHEMAS", "SYSDATATYPES", "SYSCODEPROPERTIES",
                          "USERTEMP",  "SYSNODEGROUPS", "OPTPROFILES",         "SYSDBAUTH",    "SYSRTNAUTH",
                          "SYSXSROBJECTS"};
  size_t at = 0;
  for (const char* t : titles) {
    // The words after the title keep SYSRTNS from matching the SYSRTNS_PROCSCHEMAS heading.
    // Starting each search past the previous hit also checks the order of the titles.
    const size_t found = text.find(std::string("\nCATCACHE ") + t + " LRU Information:\n", at);
    ASSERT_NE(found, std::string::npos) << t;
    at = found + 1;
  }
  // The next heading follows the banner directly, which proves that no entry fields print for
  // USERTEMP.
  const std::string usertemp = "\nCATCACHE USERTEMP LRU Information:\n" +
                               banner(0, kCb + 29652, 0, 0x43000000, 66, "Entry LRU ID") +
                               "\nCATCACHE SYSNODEGROUPS LRU Information:\n";
  EXPECT_NE(text.find(usertemp), std::string::npos) << text;
}

TEST(CatcacheCommand, ControlBlockAndAnchors) {
  Image img;
  // Distinct latch bytes make their order visible. The first latch prints as 0xC1C2C3C4, but its
  // spinlock line shows them reversed as C4C3C2C1.
  img.cb.bytes(0, {0xC1, 0xC2, 0xC3, 0xC4}).u32(31920, 31924).u32(14344, 5).bytes(25132, {0xAA, 0xBB, 0xCC, 0xDD});
  // The word at 17944 is the SYSDBAUTH defunct list head, 3596 bytes past the start of that block
  // at 14348.
  img.cb.u32(17944, 0x44000000).u32(21532, 6);
  const std::string cb = img.run("CB");
  EXPECT_NE(cb.find("\nCatalog Cache CB Address        = 20000000\n"), std::string::npos) << cb;
  EXPECT_NE(cb.find("catcache_cb_latch               = 0xC1C2C3C4\t(Latch Address: 20000000)\nspinlock(C4C3C2C1)\n"),
            std::string::npos);
  EXPECT_NE(cb.find("sysdbauth_cb address            = 2000380C\n"), std::string::npos);
  EXPECT_NE(cb.find("usertemp_cb address             = 200073D4\ncatcache_size                   = 31924\nSYSTABLES CB"),
            std::string::npos);
  EXPECT_NE(cb.find("SYSTABLES CB Information:\nnext_lru_indicator_latch       = 0x00000000\t(Latch Address: 20003804)\n"
                    "spinlock(00000000)\nnext_bucket_indicator          = 5\n\n"),
            std::string::npos);
  // The SYSRTNS latch has a format of its own: separate bytes, a different address label and no
  // spinlock line.
  EXPECT_NE(cb.find("SYSRTNS CB Information:\nnext_lru_indicator_latch       = AA BB CC DD \t(LATCH ADDR: 2000622C)\n"
                    "next_bucket_indicator          = 0\n\n"),
            std::string::npos);
  EXPECT_NE(cb.find("next_bucket_indicator          = 6\ndefunct_list_latch             = "), std::string::npos);
  EXPECT_NE(cb.find("defunct list address           = 44000000\n\n"), std::string::npos);

  // Within an anchor, the chain head is at 0, the id at 12 and the orphans word at 20. The last
  // prints in hex, so 12 appears as 0000000c.
  img.cb.u32(26940 + 56, 0x45000000).u32(26940 + 56 + 12, 77).u32(26940 + 56 + 20, 12).u32(26940 + 56 + 44, 0xAB);
  const std::string anch = img.run("ANCH SYSDATATYPES");
  const uint32_t a1 = kCb + 26940 + 56;
  char want[600];
  snprintf(want, sizeof want,
           "\nAnchor Number                = 1\nAnchor Address               = %08X\nid                           = 77\n"
           "anchor_latch                 = 0x00000000\t(Latch Address: %08X)\nspinlock(00000000)\n"
           "cached_entries               = 45000000\n"
           "lru_latch                    = 0x00000000\t(Latch Address: %08X)\nspinlock(00000000)\n"
           "lru_head                     = 00000000\nlru_tail                     = 00000000\n"
           "orphans possible             = 0000000c \n",
           a1, a1 + 48, a1 + 52);
  EXPECT_EQ(anch.rfind("\nCATCACHE ANCH SYSDATATYPES Information:\nsysdatatypes cb address      = 2000693C\n", 0), 0u);
  EXPECT_NE(anch.find(want), std::string::npos) << anch;
  EXPECT_NE(anch.find("Anchor Number                = 15\n"), std::string::npos);
  // SYSDATATYPES has 16 anchors, numbered 0 to 15, so a heading for 16 would mean the loop ran
  // past them.
  EXPECT_EQ(anch.find("Anchor Number                = 16\n"), std::string::npos);
  EXPECT_EQ(img.run("ANCH ALL").rfind("\nCATCACHE ANCH ALL Information:\n\nCATCACHE ANCH SYSTABLES Information:\n", 0), 0u);
}

TEST(CatcacheCommand, PoolInfoAndDefunctList) {
  Image img;
  img.cb.u32(31920, 4096).u32(21544, 0x46000000);
  const std::string pool = img.run("POOLINFO");
  EXPECT_EQ(pool.rfind("\n\tCATCACHE MEMORY POOL Information:\n\n\tCATCACHE HEAP\n\t-------------------------------------\n"
                       "\tConfigured Size         = 4096\n[engine formatter sqlz_print_pool_info(pool=30000000)",
                       0),
            0u)
      << pool;
  // Defunct entries are linked through the word at 20, not the hash chain's word at 4. The second
  // entry points back to the first to form a cycle.
  img.entry(0x46000000, 370).u32(20, 0x46001000).u32(24, 10).u16(112, 4).text(124, "QX5A").u8(123, 'P');
  img.entry(0x46001000, 370).u32(20, 0x46000000).u32(24, 10).u16(112, 4).text(124, "QX5B").u8(123, 'F');
  const std::string defunct = img.run("SYSRTNAUTH DEFUNCT");
  EXPECT_EQ(defunct.rfind("\nCATCACHE SYSRTNAUTH DEFUNCT information:\nauthid                       = QX5A\n", 0), 0u)
      << defunct;
  EXPECT_NE(defunct.find("authid                       = QX5B\n"), std::string::npos);
  // Entries on the defunct list belong to no anchor position, so they print without a banner.
  EXPECT_EQ(defunct.find("Anchor ID"), std::string::npos);
  EXPECT_NE(defunct.find("*** defunct list: it comes back to an entry already shown; the rest is not followed ***\n"),
            std::string::npos);
}

TEST(CatcacheCommand, WalkStopsAtItsBound) {
  Image img;
  // 65537 SYSDATATYPES entries in one chain; a FIND that matches none.
  const uint32_t n = qx5::kCatcacheWalkBound + 1, base = 0x50000000;
  // One mapped block of 65537 * 112 = 7340144 bytes holds the whole chain, which avoids a separate
  // mapping per entry.
  Data& chain = img.entry(base, static_cast<size_t>(n) * 112);
  // The loop leaves the last entry's next word at zero, so without the bound the walk would end
  // normally and print no message.
  for (uint32_t k = 0; k + 1 < n; ++k) chain.u32(k * 112 + 4, base + (k + 1) * 112);
  img.cb.u32(26940, base);
  // The message follows the key line without a newline because no entry matched, and the newlines
  // belong to the banner.
  EXPECT_EQ(img.run("SYSDATATYPES FIND 7"),
            "\nCATCACHE SYSDATATYPES information:\n\nFIND\n   datatypeid= 7"
            "*** hash chain: the walk reached its bound of 65536 entries; the rest is not followed ***\n");
}

TEST(CatcacheCommand, NoControlBlockInMemory) {
  Image img;
  // This moves only the pointer: cb stays mapped at its old address, and nothing is mapped at the
  // new one.
  img.dbcb.u32(2600, 0x7F000000);
  const std::string text = img.run("SYSTABLES SUMMARY");
  // A listing prints just its title here, whereas CB reports the control block that it cannot
  // read.
  EXPECT_EQ(text, "\nCATCACHE SYSTABLES information:\n");
  EXPECT_EQ(img.run("CB").rfind("*** CatalogCacheCb: the engine memory does not hold all of it", 0), 0u);
}

}  // namespace

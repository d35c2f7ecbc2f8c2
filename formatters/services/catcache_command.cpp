// The live catalog-cache command.
#include "formatters/services/catcache_command.h"

#include <array>
#include <cstring>
#include <limits>
#include <unordered_set>

#include "engn/sqt/bounds.h"
#include "formatters/services/catcache_entries.h"
#include "formatters/services/catcache_records.h"
#include "platform/engine_formatters.h"

namespace qx5 {

namespace {

// How a cache's FIND keys are read and matched.
enum class FindKind : uint8_t { None, SchemaName, AuthId, RoutineId, ProcName, TypeId, LibId, NgName, XsrId };

// Where each cache lives in the CatalogCacheCb (offsets from its start; 0
// where the cache keeps no such field) and how it is listed.
struct CacheShape {
  uint32_t type;
  // shapeNamed compares this with the typed word; a null token keeps the cache out of reach by
  // name, so such a cache shows up only under ANCH ALL and LRU ALL.
  const char* token;        // the command's name of the cache (null: none)
  uint32_t anchors;         // offset of the anchor array
  // Also fixes where the array ends: anchors + count * 56. For SYSTABLES that is 4 + 256 * 56 =
  // 14340, which is its lruLatch offset.
  uint32_t count;           // number of anchors
  uint32_t lruLatch;
  uint32_t nextBucket;
  uint32_t defunctLatch;
  // Zero also serves as the test for "has no defunct list": printCatcacheDefunct returns at once
  // and the DEFUNCT word is answered with the syntax text.
  uint32_t defunctHead;
  const char* listHeading;  // null: no listing
  FindKind find;
  // Read from here for AuthId and NgName keys. entryMatches has the offsets for SchemaName and
  // ProcName written out, so a layout change for those must be made there too.
  uint32_t textOff;         // FIND: first text key's offset in the entry
  uint32_t lenOff;          // FIND: its length field
  bool shortRule;           // an unfiltered listing uses the 65-dash rule
};
// One row per cache type, in type order, though the offsets follow the control block's own order:
// type 9 starts at 14348, right after type 1. SYSRTNAUTH has its next-bucket word (21532) ahead of
// its LRU latch (21536), the reverse of the other rows that have both, so the two numbers are not
// a slip to be swapped.
constexpr CacheShape kShapes[] = {
    {1, "SYSTABLES", 4, 256, 14340, 14344, 0, 0, "\nCATCACHE SYSTABLES information:\n", FindKind::SchemaName, 104, 262,
     false},
    {2, "SYSRTNS", 21548, 64, 25132, 25136, 0, 0, "\nCATCACHE SYSRTNS information:\n", FindKind::RoutineId, 0, 0, true},
    {3, "PROCSCHEMAS", 25140, 32, 26932, 26936, 0, 0, "\nCATCACHE SYSRTNS_PROCSCHEMAS information:\n",
     FindKind::ProcName, 104, 232, false},
    {4, "SYSDATATYPES", 26940, 16, 27836, 27840, 0, 0, "\nCATCACHE SYSDATATYPES information:\n", FindKind::TypeId, 0,
     0, true},
    {5, "SYSCODEPROPERTIES", 28748, 16, 0, 0, 0, 0, "\nCATCACHE SYSCODEPROPERTIES information:\n", FindKind::LibId, 0,
     0, true},
    {6, nullptr, 29652, 16, 30548, 30552, 0, 0, nullptr, FindKind::None, 0, 0, false},
    {7, "SYSNODEGROUPS", 27844, 16, 0, 0, 0, 0, "\nCATCACHE SYSNODEGROUPS information:\n", FindKind::NgName, 104, 122,
     false},
    {8, "OPTPROFILES", 30556, 8, 0, 0, 0, 0, "\nCATCACHE OPTPROFILES information:\n", FindKind::SchemaName, 104, 262,
     false},
    {9, "SYSDBAUTH", 14348, 64, 17932, 17936, 17940, 17944, "\nCATCACHE SYSDBAUTH information:\n", FindKind::AuthId,
     115, 112, false},
    {10, "SYSRTNAUTH", 17948, 64, 21536, 21532, 21540, 21544, "\nCATCACHE SYSRTNAUTH information:\n",
     FindKind::AuthId, 124, 112, false},
    {11, "SYSXSROBJECTS", 31012, 16, 31908, 31912, 0, 0, "\nCATCACHE SYSXSROBJECTS information:\n", FindKind::XsrId, 0,
     0, true},
};
// The size word is the last four bytes of the control block, 31920 + 4 = 31924; the assertion ties
// this offset to the size in the header, so changing one without the other does not compile.
constexpr uint32_t kCatcacheSizeOff = 31920;
static_assert(kCatcacheSizeOff + 4 == kCatalogCacheCbSize);

// Gives null for a type that has no row. Callers that take a type from outside test for null;
// printCatcacheCb dereferences directly because its types come from a fixed list.
const CacheShape* shapeOf(uint32_t type) {
  for (const CacheShape& s : kShapes)
    if (s.type == type) return &s;
  return nullptr;
}
// The match is exact, so lower-case names are not found. The null test must come before the
// comparison, since a string_view cannot be built from a null pointer.
const CacheShape* shapeNamed(std::string_view token) {
  for (const CacheShape& s : kShapes)
    if (s.token != nullptr && token == s.token) return &s;
  return nullptr;
}

// Entry links (offsets in the common head).
constexpr uint32_t kNextLink = 4;
// These links are the words that printCommonCacheEntry shows as next (4), lru_next (12) and
// defunct_next (20). One entry can hang on several chains at once, each with its own link.
constexpr uint32_t kLruNextLink = 12;
constexpr uint32_t kDefunctNextLink = 20;

// Without memory the view is empty but keeps the control block's address, so addresses derived
// from it still make sense. The view can also be shorter than asked for.
Bytes readCb(const CatcacheLive& live) {
  if (live.memory == nullptr) return Bytes(nullptr, 0, live.cb);
  return live.memory->read(live.cb, kCatalogCacheCbSize);
}

// The bytes of one entry as its cache's formatter reads them; an entry the
// memory does not hold whole gives an empty view.
Bytes readEntry(const CatcacheLive& live, uint32_t type, uint32_t address) {
  if (live.memory == nullptr) return {};
  // A type without an entry layout of its own has size 0 here; reading the common head is still
  // enough to follow the chain links.
  uint32_t size = catcacheEntrySize(type);
  if (size == 0) size = kCommonCacheEntry.size;
  Bytes e = live.memory->read(address, size);
  // walkChain takes the empty view as "not held" and stops there, so a visitor is not handed a
  // record whose fixed part is cut off.
  if (e.size() < size) return {};
  if (type == static_cast<uint32_t>(CatalogCacheType::SYSDBAUTH)) {
    // The authid lies behind the fixed part, so a second read covers it as well. Its stored length
    // is capped at kMaxAuthIdLength, which keeps a damaged length field from enlarging the read.
    const uint32_t len = e.u16(112) < kMaxAuthIdLength ? e.u16(112) : kMaxAuthIdLength;
    const Bytes whole = live.memory->read(address, size + len);
    // The authid prints what the memory holds of it.
    return whole;
  }
  return e;
}

// A bounded walk over a chain of entries linked at `linkOff`, from `head`:
// calls visit(entry bytes, address, number) for each entry. It stops at a
// null link, and with one notice after kCatcacheWalkBound entries, at an
// entry it has visited already, or at one the memory does not hold.
template <class Visit>
void walkChain(Out& out, const CatcacheLive& live, uint32_t type, uint32_t head, uint32_t linkOff, const char* what,
               Visit&& visit) {
  // Holds the addresses visited in this walk. A chain in which the third entry links back to the
  // first prints three entries and then the notice, instead of repeating up to the bound.
  std::unordered_set<uint32_t> seen;
  uint32_t number = 0;
  // A head of 0 is an empty chain: nothing is visited and no notice is written.
  for (uint32_t at = head; at != 0; ++number) {
    // Tested before the read, so entries 0 to 65535 are visited and the notice appears only if a
    // further link follows. The message spells the number out and must change along with
    // kCatcacheWalkBound.
    if (number == kCatcacheWalkBound) {
      writeChainStopped(out, nullptr, what, "the walk reached its bound of 65536 entries");
      return;
    }
    if (!seen.insert(at).second) {
      writeChainStopped(out, nullptr, what, "it comes back to an entry already shown");
      return;
    }
    const Bytes e = readEntry(live, type, at);
    if (e.size() == 0) {
      writeChainStopped(out, nullptr, what, "the engine memory does not hold the next entry");
      return;
    }
    visit(e, at, number);
    // The link comes from the bytes already read, after the visit. A visitor that returns early,
    // as the FIND filter does, skips its entry without ending the walk.
    at = e.ptr(linkOff);
  }
}

// ---- FIND keys ----

// A decimal number: an optional sign and digits; no digits give 0; the
// value saturates to int32.
int32_t decimalKey(std::string_view t) {
  size_t k = 0;
  bool negative = false;
  // Tokens coming from runCatcacheCommand were split at dashes, so "-5" arrives there as "5"; a
  // minus sign can reach this point only through a direct call of the listing routines.
  if (k < t.size() && (t[k] == '-' || t[k] == '+')) negative = t[k++] == '-';
  int64_t v = 0;
  for (; k < t.size() && t[k] >= '0' && t[k] <= '9'; ++k) {
    v = v * 10 + (t[k] - '0');
    // Clamping at every digit to 2147483648 keeps v * 10 + 9 well inside 64 bits however long the
    // text is. The limit is one above the int32 maximum so that "-9999999999" can become
    // -2147483648.
    if (v > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) v = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
  }
  if (negative) v = -v;
  // Brings the positive side back into range: "9999999999" was held at 2147483648 and ends as
  // 2147483647.
  if (v > std::numeric_limits<int32_t>::max()) v = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

// A text key: cut to 128 characters; padded with blanks to 8 when asked.
struct TextKey {
  // Room for 128 characters and a terminating zero; len, not the zero, decides how much of the
  // text counts.
  std::array<char, 129> text{};
  uint32_t len = 0;
  std::string_view view() const { return std::string_view(text.data(), len); }
};
// Longer input is cut without a message, so a key of 130 characters is searched by its first 128.
TextKey textKey(std::string_view t, bool padTo8) {
  TextKey k;
  k.len = static_cast<uint32_t>(t.size() < 128 ? t.size() : 128);
  std::memcpy(k.text.data(), t.data(), k.len);
  // "ABC" becomes "ABC" and five blanks with length 8. Since textMatches compares lengths as well,
  // such a key finds entries whose stored length is 8; keys of 8 or more characters are left as
  // they are.
  if (padTo8 && k.len < 8) {
    std::memset(k.text.data() + k.len, ' ', 8 - k.len);
    k.len = 8;
  }
  return k;
}

// Which members are filled depends on the cache's FindKind: text2 is used by SchemaName alone, and
// ProcName is the one kind that uses text1 and number together.
struct FindKeys {
  TextKey text1, text2;
  int32_t number = 0;
};

// The entry's text at off equals the key over the key's length, and its
// stored length field equals the key's length.
bool textMatches(const Bytes& e, uint32_t off, uint32_t lenOff, const TextKey& key) {
  // The length comes first, so a key that is merely a prefix of the stored name does not match:
  // "SYS" does not find "SYSIBM".
  if (e.u16(lenOff) != key.len) return false;
  const std::string_view have = e.chars(off, key.len);
  return have.size() == key.len && have == key.view();
}

// Expects keys made by prepareKeys for the same shape, because padding and 16-bit cutting have
// already been done there.
bool entryMatches(const CacheShape& s, const Bytes& e, const FindKeys& k) {
  switch (s.find) {
    case FindKind::SchemaName:
      // Schema and name must both match. SYSTABLES and OPTPROFILES entries share this key layout,
      // as their formatters show: schema at 104, name at 134, lengths at 262 and 264.
      return textMatches(e, 104, 262, k.text1) && textMatches(e, 134, 264, k.text2);
    case FindKind::AuthId:
    case FindKind::NgName:
      return textMatches(e, s.textOff, s.lenOff, k.text1);
    case FindKind::ProcName:
      // The cheap number test runs before the text test; procedures of the same name are told
      // apart by their parameter count.
      return e.u16(234) == static_cast<uint16_t>(k.number) && textMatches(e, 104, 232, k.text1);
    case FindKind::RoutineId:
      return e.u32(104) == static_cast<uint32_t>(k.number);
    case FindKind::TypeId:
      return e.u16(104) == static_cast<uint16_t>(k.number);
    case FindKind::LibId:
      // The library id is at 108; the word at 104 in these entries is the object id.
      return e.u32(108) == static_cast<uint32_t>(k.number);
    case FindKind::XsrId:
      // The stored id has 64 bits, so the key is sign-extended and the whole eight bytes are
      // compared.
      return e.i64(104) == static_cast<int64_t>(k.number);
    case FindKind::None:
      return false;
  }
  return false;
}

// Reads the keys and prints "\nFIND" with the key lines.
FindKeys prepareKeys(Out& out, const CacheShape& s, std::string_view key1, std::string_view key2) {
  FindKeys k;
  out.write("\nFIND");
  switch (s.find) {
    case FindKind::SchemaName:
      // Only the schema is padded; the object name is compared at the length typed. The key lines
      // are printed after this step and so show the padded schema.
      k.text1 = textKey(key1, true);
      k.text2 = textKey(key2, false);
      out.printf("\n   schema    = %s", k.text1.view());
      out.printf("\n   name      = %s", k.text2.view());
      break;
    case FindKind::AuthId:
      k.text1 = textKey(key1, true);
      out.printf("\n   authid    = %s", k.text1.view());
      break;
    case FindKind::RoutineId:
      k.number = decimalKey(key1);
      out.printf("\n   routine id= %d", k.number);
      break;
    case FindKind::ProcName:
      k.text1 = textKey(key1, false);
      // Cut to 16 bits to fit the entry's field, so 65537 is searched, and shown, as 1.
      k.number = static_cast<uint16_t>(decimalKey(key2));
      out.printf("\n   rtn_name  = %s", k.text1.view());
      out.printf("\n   parm_count= %d", k.number);
      break;
    case FindKind::TypeId:
      k.number = static_cast<uint16_t>(decimalKey(key1));
      out.printf("\n   datatypeid= %d", k.number);
      break;
    case FindKind::LibId:
      k.number = decimalKey(key1);
      out.printf("\n   lib_id = %d", k.number);
      break;
    case FindKind::NgName:
      k.text1 = textKey(key1, false);
      out.printf("\n   ng_name  = %s", k.text1.view());
      break;
    case FindKind::XsrId:
      k.number = decimalKey(key1);
      out.printf("\n   xsrid= %d", k.number);
      break;
    case FindKind::None:
      break;
  }
  return k;
}

// Used to demand the exact token count: SYSTABLES FIND needs 2 + 2 = 4 tokens, SYSRTNS FIND needs
// 2 + 1 = 3.
uint32_t keysOf(FindKind f) {
  return f == FindKind::SchemaName || f == FindKind::ProcName ? 2 : 1;
}

// The entry formatter of a cache (the XML schema cache's takes no detail).
void printEntry(Out& out, uint32_t type, const Bytes& e, int32_t detail, const CatcacheLive& live) {
  if (type == static_cast<uint32_t>(CatalogCacheType::SYSXSROBJECTS)) detail = 0;
  dispatchCatcacheEntry(out, type, e, detail, live.memory);
}

// The engine address, for display and latch lines, not an offset into the copied block. Anchor 2
// of SYSDBAUTH is at cb + 14348 + 2 * 56 = cb + 14460.
uint32_t anchorAddress(const CatcacheLive& live, const CacheShape& s, uint32_t i) {
  return live.cb + s.anchors + i * kCatcacheAnchorSize;
}

}  // namespace

// ---- The routines ---------------------------------------------------------------

void printCatcacheSyntax(Out& out) {
  out.write(
      "\n"
      "syntax:  CATCACHE { \n"
      "                   CB | \n"
      "                   POOLINFO | \n"
      "                   ANCH { ALL | SYSTABLES | SYSDBAUTH | \n"
      "                          SYSRTNAUTH | SYSRTNS       | \n"
      "                          PROCSCHEMAS | SYSDATATYPES | SYSXSROBJECTS | \n"
      "                          SYSCODEPROPERTIES | SYSNODEGROUPS | \n"
      "                          OPTPROFILES } \n"
      "                   LRU  { ALL | SYSTABLES | SYSDBAUTH | \n"
      "                          SYSRTNAUTH | SYSRTNS        |  \n"
      "                          PROCSCHEMAS | SYSDATATYPES  | SYSXSROBJECTS | \n"
      "                          SYSCODEPROPERTIES | SYSNODEGROUPS | \n"
      "                          OPTPROFILES } \n"
      "                   SYSTABLES    {SUMMARY | DETAIL | FIND {<schema> <object_name>}} | \n"
      "                   SYSDBAUTH    {SUMMARY | DETAIL | FIND {<authid>} | DEFUNCT} | \n"
      "                   SYSRTNAUTH   {SUMMARY | DETAIL | FIND {<authid>} | DEFUNCT} | \n"
      "                   SYSRTNS      {SUMMARY | DETAIL | FIND {<routineid>}} | \n"
      "                   PROCSCHEMAS  {SUMMARY | DETAIL | FIND {<procname> <parm_count>}} | \n"
      "                   SYSDATATYPES {SUMMARY | DETAIL | FIND {<typeid>}} \n"
      "                   SYSXSROBJECTS {SUMMARY | DETAIL | FIND {<xsrid>}} \n"
      "                   SYSNODEGROUPS {SUMMARY | DETAIL | FIND {<ng_name>) \n"
      "                   OPTPROFILES  {SUMMARY | DETAIL | FIND {<schema> <name>) \n"
      "                   SYSCODEPROPERTIES {SUMMARY | DETAIL | FIND {<lib_id>}} \n"
      "                  }\n\n");
}

// Fills one view from a single read of the control block and leaves the layout of the text to
// printCatcacheCbView.
void printCatcacheCb(Out& out, const CatcacheLive& live) {
  const Bytes cb = readCb(live);
  // Only a notice: the print still goes on with whatever was read.
  if (cb.size() < kCatalogCacheCbSize)
    writeChainStopped(out, nullptr, "CatalogCacheCb", "the engine memory does not hold all of it");
  // The cache blocks in the control block's print order.
  static constexpr uint32_t kOrder[kCatcacheCbBlocks] = {1, 9, 10, 2, 3, 4, 11, 6};
  CatcacheCbView v;
  v.address = live.cb;
  v.cbLatch = {cb.sub(0, 4), live.cb};
  v.size = cb.u32(kCatcacheSizeOff);
  v.sizeBlankLine = false;
  for (int k = 0; k < kCatcacheCbBlocks; ++k) {
    // Each listed type has a row in kShapes, so the pointer is not null. Types 5, 7 and 8 are left
    // out of the order; their rows hold 0 for the latch and bucket offsets, which would read the
    // block's first word instead.
    const CacheShape& s = *shapeOf(kOrder[k]);
    v.cacheAddress[k] = live.cb + s.anchors;
    // The SYSRTNS and SYSXSROBJECTS latches print in the short form.
    const bool shortForm = s.type == 2 || s.type == 11;
    v.blocks[k].lruLatch = {cb.sub(s.lruLatch, 4), live.cb + s.lruLatch, shortForm};
    v.blocks[k].nextBucket = cb.u32(s.nextBucket);
    // True for SYSDBAUTH and SYSRTNAUTH; the other blocks keep the view's initial values.
    if (s.defunctLatch != 0) {
      v.blocks[k].defunctLatch = {cb.sub(s.defunctLatch, 4), live.cb + s.defunctLatch};
      v.blocks[k].defunctList = cb.ptr(s.defunctHead);
    }
  }
  printCatcacheCbView(out, v);
}

// Combines two sources: the configured size comes from the control block, the pool pointer from
// the database control block at dbcb.
void printCatcachePoolInfo(Out& out, const CatcacheLive& live, uint32_t dbcb) {
  const Bytes cb = readCb(live);
  out.write("\n\tCATCACHE MEMORY POOL Information:\n\n\tCATCACHE HEAP\n\t-------------------------------------\n");
  out.printf("\tConfigured Size         = %u\n", cb.u32(kCatcacheSizeOff));
  const Bytes db = live.memory ? live.memory->read(dbcb + catcache_dbcb::kPool, 4) : Bytes();
  engine::sqlz_print_pool_info(out, db.ptr(0));
}

// Prints the heading and then one view for each anchor, used or not; an unknown type prints
// nothing.
void printCatcacheAnchors(Out& out, uint32_t type, const CatcacheLive& live) {
  const CacheShape* s = shapeOf(type);
  if (s == nullptr) return;
  const Bytes cb = readCb(live);
  printCatcacheAnchorHeading(out, type, live.cb + s->anchors);
  for (uint32_t i = 0; i < s->count; ++i) {
    // The words at 0 and 4 of an anchor are the heads that dispatchCatcacheList and
    // printCatcacheLru start from, so these offsets must agree with theirs.
    const Bytes a = cb.sub(s->anchors + i * kCatcacheAnchorSize, kCatcacheAnchorSize);
    const uint32_t at = anchorAddress(live, *s, i);
    CatcacheAnchorView v;
    v.number = i;
    v.address = at;
    v.id = a.u32(12);
    // A latch takes both its bytes and its engine address, hence the 48 appears twice.
    v.anchorLatch = {a.sub(48, 4), at + 48};
    v.cachedEntries = a.ptr(0);
    v.lruLatch = {a.sub(52, 4), at + 52};
    v.lruHead = a.ptr(4);
    v.lruTail = a.ptr(8);
    v.orphans = a.u32(20);
    v.orphansHex = true;
    v.entries = a.u32(24);
    v.inserts = a.u32(28);
    v.deletes = a.u32(32);
    v.invalidations = a.u32(40);
    v.lastAgent = a.u32(44);
    printCatcacheAnchorView(out, v);
  }
}

// Includes type 6, which has no name on the command line. Each call reads the control block again,
// so the sections may reflect different moments of a running engine.
void printCatcacheAnchAll(Out& out, const CatcacheLive& live) {
  out.write("\nCATCACHE ANCH ALL Information:\n");
  for (uint32_t t = 1; t <= 11; ++t) printCatcacheAnchors(out, t, live);
}

// Walks one LRU chain per anchor and prints the entries in summary form; entry numbers restart at
// 0 for each anchor.
void printCatcacheLru(Out& out, uint32_t type, const CatcacheLive& live) {
  fmt_CATCACHE_LRU_TITLE(out, type);
  const CacheShape* s = shapeOf(type);
  if (s == nullptr) return;
  const Bytes cb = readCb(live);
  for (uint32_t i = 0; i < s->count; ++i) {
    const uint32_t at = anchorAddress(live, *s, i);
    // The LRU head is the anchor's second word, hence the + 4.
    const uint32_t head = cb.ptr(s->anchors + i * kCatcacheAnchorSize + 4);
    walkChain(out, live, type, head, kLruNextLink, "LRU chain", [&](const Bytes& e, uint32_t addr, uint32_t n) {
      printCatcacheEntryBanner(out, static_cast<int32_t>(i), at, "Entry LRU ID", static_cast<int32_t>(n), addr, 66);
      printEntry(out, type, e, 0, live);
    });
  }
}

void printCatcacheDefunct(Out& out, uint32_t type, const CatcacheLive& live) {
  const CacheShape* s = shapeOf(type);
  if (s == nullptr || s->defunctHead == 0) return;
  fmt_CATCACHE_DEFUNCT_INFO(out, type);
  const Bytes cb = readCb(live);
  // There is one defunct list for the whole cache, not one per anchor, so entries are printed in
  // detail and without an anchor banner.
  walkChain(out, live, type, cb.ptr(s->defunctHead), kDefunctNextLink, "defunct list",
            [&](const Bytes& e, uint32_t, uint32_t) { printEntry(out, type, e, 1, live); });
}

void dispatchCatcacheList(Out& out, uint32_t type, const CatcacheLive& live, int32_t detail, bool find,
                          std::string_view key1, std::string_view key2) {
  const CacheShape* s = shapeOf(type);
  // A row without a heading has no listing, which makes type 6 print nothing here.
  if (s == nullptr || s->listHeading == nullptr) return;
  out.write(std::string_view(s->listHeading));
  FindKeys keys;
  if (find) keys = prepareKeys(out, *s, key1, key2);
  // The short rule applies to unfiltered listings alone; a FIND on SYSRTNS uses 66 dashes, its
  // plain listing 65.
  const int dashes = !find && s->shortRule ? 65 : 66;
  const Bytes cb = readCb(live);
  for (uint32_t i = 0; i < s->count; ++i) {
    const uint32_t at = anchorAddress(live, *s, i);
    const uint32_t head = cb.ptr(s->anchors + i * kCatcacheAnchorSize);
    walkChain(out, live, type, head, kNextLink, "hash chain", [&](const Bytes& e, uint32_t addr, uint32_t n) {
      // Skipped entries are still counted by the walk, so the number printed for a match is its
      // position in the hash chain, not its rank among the matches.
      if (find && !entryMatches(*s, e, keys)) return;
      printCatcacheEntryBanner(out, static_cast<int32_t>(i), at, "Entry ID    ", static_cast<int32_t>(n), addr, dashes);
      printEntry(out, type, e, detail, live);
    });
  }
}

// Each form of the command checks its exact token count, and whatever fits no form ends in the
// syntax text.
int32_t runCatcacheCommand(const DebugCommandContext& ctx, std::string_view rest) {
  if (ctx.out == nullptr) return 0;
  Out& out = *ctx.out;
  // Five tokens at most, split at dashes and blanks.
  std::string_view tok[5];
  size_t count = 0;
  size_t k = 0;
  // The longest valid form has four tokens, so room for a fifth is enough to notice surplus words.
  // As dashes separate too, "A-B" counts as two tokens and cannot be given as one name.
  while (count < 5) {
    while (k < rest.size() && (rest[k] == '-' || rest[k] == ' ')) ++k;
    if (k >= rest.size()) break;
    const size_t start = k;
    while (k < rest.size() && rest[k] != '-' && rest[k] != ' ') ++k;
    tok[count++] = rest.substr(start, k - start);
  }
  CatcacheLive live{ctx.memory, 0};
  // The control block's address is itself read from engine memory, at dbcb + 2600; without memory
  // it stays 0.
  if (ctx.memory != nullptr) live.cb = ctx.memory->read(ctx.dbcb + catcache_dbcb::kCatcacheCb, 4).ptr(0);

  if (count == 0) {
    printCatcacheSyntax(out);
    return 0;
  }
  const std::string_view first = tok[0];
  if (first == "CB" && count == 1) {
    printCatcacheCb(out, live);
  } else if (first == "POOLINFO" && count == 1) {
    printCatcachePoolInfo(out, live, ctx.dbcb);
  } else if ((first == "LRU" || first == "ANCH") && count == 2) {
    const bool lru = first == "LRU";
    if (tok[1] == "ALL") {
      if (lru) {
        for (uint32_t t = 1; t <= 11; ++t) printCatcacheLru(out, t, live);
      } else {
        printCatcacheAnchAll(out, live);
      }
    } else if (const CacheShape* s = shapeNamed(tok[1])) {
      if (lru)
        printCatcacheLru(out, s->type, live);
      else
        printCatcacheAnchors(out, s->type, live);
    } else {
      printCatcacheSyntax(out);
    }
  } else if (const CacheShape* s = shapeNamed(first); s != nullptr && count >= 2) {
    const std::string_view what = tok[1];
    if (what == "SUMMARY" && count == 2) {
      dispatchCatcacheList(out, s->type, live, 0, false, {}, {});
    } else if (what == "DETAIL" && count == 2) {
      dispatchCatcacheList(out, s->type, live, 1, false, {}, {});
    } else if (what == "FIND" && count == 2 + keysOf(s->find)) {
      // The second key exists only with a fourth token; caches with one key get an empty view,
      // which prepareKeys does not look at.
      dispatchCatcacheList(out, s->type, live, 1, true, tok[2], count > 3 ? tok[3] : std::string_view());
    } else if (what == "DEFUNCT" && count == 2 && s->defunctHead != 0) {
      printCatcacheDefunct(out, s->type, live);
    } else {
      printCatcacheSyntax(out);
    }
  } else {
    printCatcacheSyntax(out);
  }
  return 0;
}

// The listing routines of the caches, by name.
#define QX5_CATCACHE_LIST(name, type)                                                                         \
  void listCatcache_##name(Out& out, const CatcacheLive& live, int32_t detail, bool find, std::string_view k1, \
                           std::string_view k2) {                                                               \
    dispatchCatcacheList(out, type, live, detail, find, k1, k2);                                               \
  }
// There is no routine for type 6, because its row in kShapes has no listing heading.
QX5_CATCACHE_LIST(SYSTABLES, 1)
QX5_CATCACHE_LIST(SYSRTNS, 2)
QX5_CATCACHE_LIST(PROCSCHEMAS, 3)
QX5_CATCACHE_LIST(SYSDATATYPES, 4)
QX5_CATCACHE_LIST(SYSCODEPROPERTIES, 5)
QX5_CATCACHE_LIST(SYSNODEGROUPS, 7)
QX5_CATCACHE_LIST(OPTPROFILES, 8)
QX5_CATCACHE_LIST(SYSDBAUTH, 9)
QX5_CATCACHE_LIST(SYSRTNAUTH, 10)
QX5_CATCACHE_LIST(SYSXSROBJECTS, 11)
#undef QX5_CATCACHE_LIST

}  // namespace qx5

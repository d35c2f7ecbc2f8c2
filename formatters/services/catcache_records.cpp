// Catalog cache control records.
#include "formatters/services/catcache_records.h"

#include <string_view>

#include "formatters/services/catcache_entries.h"
#include "platform/engine_formatters.h"

namespace qx5 {

namespace {

// The control block's cache blocks in print order, with where the record
// keeps each block's latch address, latch word and bucket indicator, and the
// defunct latch and list of the two authorization caches.
struct CbBlockPlace {
  // Printed verbatim, so the newline is part of the text.
  const char* heading;
  uint32_t off;         // latch address; word at +4, next_bucket_indicator at +8
  uint32_t defunctOff;  // defunct latch address; word at +4, list at +8 (0: none)
};
// The position k in this table is also the index into kCbAddressLabels and into the view's
// cacheAddress and blocks arrays, so all four must keep one order. A plain block takes 12 bytes
// and an authorization block 24: SYSDBAUTH starts at 60, its defunct part at 72, and SYSRTNAUTH
// follows at 84.
constexpr CbBlockPlace kCbBlocks[kCatcacheCbBlocks] = {
    {"SYSTABLES CB Information:\n", 48, 0},           {"SYSDBAUTH CB Information:\n", 60, 72},
    {"SYSRTNAUTH CB Information:\n", 84, 96},         {"SYSRTNS CB Information:\n", 108, 0},
    {"SYSRTNS_PROCSCHEMAS CB Information:\n", 120, 0}, {"SYSDATATYPES CB Information:\n", 132, 0},
    {"SYSXSROBJECTS CB Information:\n", 144, 0},       {"USERTEMP CB Information:\n", 156, 0},
};
// The last block must end exactly where the record does: USERTEMP at 156 plus 12 gives 168. Only
// the last entry is checked, so a changed offset further up has to be checked by hand.
static_assert(kCbBlocks[kCatcacheCbBlocks - 1].off + 12 == kCATCACHE_CB.size);

// In kCbBlocks order. The labels are written verbatim, so their spacing is part of the output.
constexpr const char* kCbAddressLabels[kCatcacheCbBlocks] = {
    "systables_cb address            = ", "sysdbauth_cb address            = ",
    "sysrtnauth_cb address           = ", "sysrtns_cb address              = ",
    "sysrtns_procschemas_cb address  = ", "sysdatatypes_cb address         = ",
    "sysxsrobjects_cb address         = ", "usertemp_cb address             = ",
};

// Anchor information heading and "cb address" label by cache type 1 to 11.
struct AnchorHeading {
  const char* heading;
  const char* label;
};
// The index is the cache type minus 1, an order different from kCbBlocks: SYSDBAUTH is type 9 here
// but the second block there. The number of entries is also the upper limit that
// printCatcacheAnchorHeading accepts.
constexpr AnchorHeading kAnchorHeadings[] = {
    {"\nCATCACHE ANCH SYSTABLES Information:\n", "systables cb address         = "},
    {"\nCATCACHE ANCH SYSRTNS Information:\n", "sysrtns cb address           = "},
    {"\nCATCACHE ANCH SYSRTNS_PROCSCHEMAS Information:\n", "sysrtns_procschemas cb address  = "},
    {"\nCATCACHE ANCH SYSDATATYPES Information:\n", "sysdatatypes cb address      = "},
    {"\nCATCACHE ANCH SYSCODEPROPERTIES Information:\n", "syscodeproperties cb address = "},
    {"\nCATCACHE ANCH USERTEMP Information:\n", "usertemp cb address          = "},
    {"\nCATCACHE ANCH SYSNODEGROUPS Information:\n", "sysnodegroups cb address = "},
    {"\nCATCACHE ANCH OPTPROFILES Information:\n", "optprofiles cb address = "},
    {"\nCATCACHE ANCH SYSDBAUTH Information:\n", "sysdbauth cb address         = "},
    {"\nCATCACHE ANCH SYSRTNAUTH Information:\n", "sysrtnauth cb address        = "},
    {"\nCATCACHE ANCH SYSXSROBJECTS Information:\n", "sysxsrobjects cb address      = "},
};

// Indexed by cache type minus 1, like kAnchorHeadings, so a new type needs an entry at the same
// position in both tables.
constexpr const char* kLruTitles[] = {
    "\nCATCACHE SYSTABLES LRU Information:\n",         "\nCATCACHE SYSRTNS LRU Information:\n",
    "\nCATCACHE SYSRTNS_PROCSCHEMAS LRU Information:\n", "\nCATCACHE SYSDATATYPES LRU Information:\n",
    "\nCATCACHE SYSCODEPROPERTIES LRU Information:\n",   "\nCATCACHE USERTEMP LRU Information:\n",
    "\nCATCACHE SYSNODEGROUPS LRU Information:\n",       "\nCATCACHE OPTPROFILES LRU Information:\n",
    "\nCATCACHE SYSDBAUTH LRU Information:\n",           "\nCATCACHE SYSRTNAUTH LRU Information:\n",
    "\nCATCACHE SYSXSROBJECTS LRU Information:\n",
};

// For latches stored as address then word: with addressOff 48 the address comes from bytes 48 to
// 51 and the word from 52 to 55. shortForm keeps its default of false, so record latches print
// through printLatchLine.
CatcacheLatch storedLatch(const Bytes& d, uint32_t addressOff) { return {d.sub(addressOff + 4, 4), d.u32(addressOff)}; }

// Must be at least as long as the longest rule asked for, because substr returns what there is and
// a longer rule would come out short.
constexpr std::string_view kDashes =
    "------------------------------------------------------------------------------------------------";

}  // namespace

// ---- Shared print forms --------------------------------------------------------

void printCatcacheLatch(Out& out, const CatcacheLatch& l) {
  if (!l.shortForm) {
    printLatchLine(out, l.word, l.address);
    return;
  }
  // The word prints byte by byte in stored order, not as one number: bytes 01 00 00 00 give "01 00
  // 00 00".
  out.printf("%02X %02X %02X %02X \t(LATCH ADDR: %p)\n", l.word.u8(0), l.word.u8(1), l.word.u8(2), l.word.u8(3),
             l.address);
}

void printCatcacheCbView(Out& out, const CatcacheCbView& cb) {
  out.write("\nCATCACHE CB Information:\n\n");
  out.printf("\nCatalog Cache CB Address        = %p\n", cb.address);
  out.write("\nCatalog Cache Control Block Information:\n\n");
  out.write("catcache_cb_latch               = ");
  printCatcacheLatch(out, cb.cbLatch);
  // All eight cache addresses come first, then the size, and only then the per-cache blocks, so
  // the eight caches are walked twice.
  for (int k = 0; k < kCatcacheCbBlocks; ++k) {
    out.write(std::string_view(kCbAddressLabels[k]));
    out.printf("%p\n", cb.cacheAddress[k]);
  }
  out.printf("catcache_size                   = %u\n", cb.size);
  if (cb.sizeBlankLine) out.put('\n');
  for (int k = 0; k < kCatcacheCbBlocks; ++k) {
    const CatcacheCbBlock& b = cb.blocks[k];
    out.write(std::string_view(kCbBlocks[k].heading));
    out.write("next_lru_indicator_latch       = ");
    printCatcacheLatch(out, b.lruLatch);
    // Offset 0 can stand for "no defunct list" because the control block's own address sits there
    // in the record. The blank line that closes a block follows its last value, so it comes after
    // the bucket indicator here and after the defunct list address otherwise.
    if (kCbBlocks[k].defunctOff == 0) {
      out.printf("next_bucket_indicator          = %u\n\n", b.nextBucket);
      continue;
    }
    out.printf("next_bucket_indicator          = %u\n", b.nextBucket);
    out.write("defunct_list_latch             = ");
    printCatcacheLatch(out, b.defunctLatch);
    out.printf("defunct list address           = %p\n\n", b.defunctList);
  }
}

void printCatcacheAnchorView(Out& out, const CatcacheAnchorView& a) {
  out.printf("\nAnchor Number                = %u\n", a.number);
  out.printf("Anchor Address               = %p\n", a.address);
  out.printf("id                           = %u\n", a.id);
  out.write("anchor_latch                 = ");
  printCatcacheLatch(out, a.anchorLatch);
  out.printf("cached_entries               = %p\n", a.cachedEntries);
  out.write("lru_latch                    = ");
  printCatcacheLatch(out, a.lruLatch);
  out.printf("lru_head                     = %p\n", a.lruHead);
  out.printf("lru_tail                     = %p\n", a.lruTail);
  if (a.orphansHex)
    out.printf("orphans possible             = %08x \n", a.orphans);
  else
    out.printf("orphans possible             = %u\n", a.orphans);
  // The counters from here on print as eight hex digits, while the anchor number and id above are
  // decimal: 26 entries show as 0000001a.
  out.printf("Number of cached entries     = %08x\n", a.entries);
  out.printf("Number of cached inserts     = %08x\n", a.inserts);
  out.printf("Number of cached deletes     = %08x\n", a.deletes);
  out.printf("Number of cache invalidations = %08x\n", a.invalidations);
  out.printf("Last referencing agent ID    = %08x\n", a.lastAgent);
}

void printCatcacheAnchorHeading(Out& out, uint32_t type, uint32_t cbAddress) {
  // Type 0 has to be turned away before the subtraction below, which would wrap to a huge index.
  // Type 9 reads entry 8, SYSDBAUTH.
  if (type < 1 || type > std::size(kAnchorHeadings)) return;
  out.write(std::string_view(kAnchorHeadings[type - 1].heading));
  out.write(std::string_view(kAnchorHeadings[type - 1].label));
  out.printf("%p\n", cbAddress);
}

void printCatcacheEntryBanner(Out& out, int32_t anchorId, uint32_t anchorAddress, const char* entryLabel,
                              int32_t entryId, uint32_t entryAddress, int dashes) {
  out.printf("\n\nAnchor ID    = %4d         Anchor Address = 0x%p", anchorId, anchorAddress);
  out.printf("\n%s = %4d         Entry Address  = 0x%p\n", std::string_view(entryLabel), entryId, entryAddress);
  // The count must not be negative: the cast would make it huge, and substr would then return the
  // whole of kDashes.
  out.write(kDashes.substr(0, static_cast<size_t>(dashes)));
  out.put('\n');
}

// ---- Record formatters -----------------------------------------------------------

int32_t fmt_CATCACHE_CB(Out& out, Bytes d) {
  // The record is decoded into the shared view first and printed from there, so the record and the
  // live command keep one print form. The fixed part is the address at 0, the latch at 4, eight
  // cache addresses from 12 to 43 and the size at 44; the blocks start at 48.
  CatcacheCbView cb;
  cb.address = d.ptr(0);
  cb.cbLatch = storedLatch(d, 4);
  for (int k = 0; k < kCatcacheCbBlocks; ++k) cb.cacheAddress[k] = d.ptr(12 + 4 * static_cast<uint32_t>(k));
  cb.size = d.u32(44);
  for (int k = 0; k < kCatcacheCbBlocks; ++k) {
    const CbBlockPlace& p = kCbBlocks[k];
    cb.blocks[k].lruLatch = storedLatch(d, p.off);
    cb.blocks[k].nextBucket = d.u32(p.off + 8);
    // Caches without a defunct list leave these two fields at their defaults. printCatcacheCbView
    // makes the same test on the same table and does not print them.
    if (p.defunctOff != 0) {
      cb.blocks[k].defunctLatch = storedLatch(d, p.defunctOff);
      cb.blocks[k].defunctList = d.ptr(p.defunctOff + 8);
    }
  }
  printCatcacheCbView(out, cb);
  return 0;
}

// The print order is not the storage order: the pool ID, the last word at 40, prints third, and
// the high water mark at 12 prints last. Bytes 24 to 39 are not shown.
int32_t fmt_CATCACHE_POOL_INFO(Out& out, Bytes d) {
  out.write("\n\tCATCACHE MEMORY POOL Information:\n\n\tCATCACHE HEAP\n\t-------------------------------------\n");
  out.printf("\tConfigured Size         = %u\n", d.u32(0));
  out.printf("\tPool Address            = 0x%p\n", d.ptr(4));
  out.printf("\tPool ID                 = %u\n", d.u32(40));
  out.printf("\tCurrent Size            = %u\n", d.u32(16));
  out.printf("\tCurrent Owned Size      = %u\n", d.u32(20));
  out.printf("\tMaximum Size            = %u\n", d.u32(8));
  out.printf("\tHigh Water Mark         = %u\n\n", d.u32(12));
  return 0;
}

int32_t fmt_CATCACHE_COMMON_ANCHOR(Out& out, Bytes d) {
  CatcacheAnchorView a;
  a.number = d.u32(4);
  a.address = d.ptr(0);
  a.id = d.u32(16);
  // Here a latch's address and word lie apart, addresses at 8 and 12 and words at 20 and 28, so
  // storedLatch, which expects them side by side, does not fit.
  a.anchorLatch = {d.sub(20, 4), d.ptr(8)};
  a.cachedEntries = d.ptr(24);
  a.lruLatch = {d.sub(28, 4), d.ptr(12)};
  a.lruHead = d.ptr(32);
  a.lruTail = d.ptr(36);
  a.orphans = d.u32(40);
  a.entries = d.u32(44);
  a.inserts = d.u32(48);
  a.deletes = d.u32(52);
  a.invalidations = d.u32(56);
  a.lastAgent = d.u32(60);
  printCatcacheAnchorView(out, a);
  return 0;
}

int32_t fmt_CATCACHE_ANCHOR_INFO(Out& out, Bytes d) {
  // A type outside the table prints nothing, and the record still counts as formatted with result
  // 0.
  printCatcacheAnchorHeading(out, d.u32(0), d.ptr(4));
  return 0;
}

int32_t fmt_CATCACHE_ANCHOR_ENTRY(Out& out, Bytes d) {
  printCatcacheEntryBanner(out, d.i32(0), d.ptr(4), "Entry LRU ID", d.i32(8), d.ptr(12), 66);
  return 0;
}

int32_t fmt_CATCACHE_LRU_TITLE(Out& out, uint32_t type) {
  // Type 11 reads the last entry, index 10; other values outside 1 to 11 print nothing and still
  // return 0.
  if (type >= 1 && type <= std::size(kLruTitles)) out.write(std::string_view(kLruTitles[type - 1]));
  return 0;
}

int32_t fmt_CATCACHE_DEFUNCT_INFO(Out& out, uint32_t type) {
  // These are the two caches that have a nonzero defunctOff in kCbBlocks; other types print
  // nothing.
  if (type == static_cast<uint32_t>(CatalogCacheType::SYSDBAUTH))
    out.write("\nCATCACHE SYSDBAUTH DEFUNCT information:\n");
  else if (type == static_cast<uint32_t>(CatalogCacheType::SYSRTNAUTH))
    out.write("\nCATCACHE SYSRTNAUTH DEFUNCT information:\n");
  return 0;
}

int32_t fmt_CATCACHE_VIEW_DESCRIPTOR(Out& out, Bytes d) {
  // The header copied field by field into a local copy of its own layout
  // (offsets from the header's start).
  uint8_t header[153] = {};
  // Stores the low byte first: put(2, 0x1234, 2) sets header[2] to 0x34 and header[3] to 0x12. It
  // checks no bounds, so to + width must stay within the 153 bytes.
  auto put = [&](uint32_t to, uint64_t v, unsigned width) {
    for (unsigned k = 0; k < width; ++k) header[to + k] = static_cast<uint8_t>(v >> (8 * k));
  };
  // Skips the length word, so the offsets used on h and on the local copy are the same.
  const Bytes h = d.from(4);
  put(0, h.u8(0), 1);
  put(1, h.u8(1), 1);
  put(2, h.u16(2), 2);
  put(4, h.u16(4), 2);
  put(6, h.u8(6), 1);
  put(7, h.u8(7), 1);
  put(8, h.u32(8), 4);
  put(12, h.u32(12), 4);
  put(16, h.u32(16), 4);
  for (uint32_t k = 20; k < 24; ++k) put(k, h.u8(k), 1);
  // Sixty-four 2-byte values fill bytes 24 to 151, the last one at 150. The single byte at 152
  // then completes the copy.
  for (uint32_t k = 0; k < 64; ++k) put(24 + 2 * k, h.u16(24 + 2 * k), 2);
  put(152, h.u8(152), 1);
  // The copy is labelled with the address the header has in the record, not that of the local
  // buffer. The buffer ends with this call, so the view must not be kept beyond it.
  engine::vd_format(out, Bytes(header, sizeof header, d.addr(4)), d.u32(0));
  return 0;
}

}  // namespace qx5

// Catalog cache control records: the cache's control block, its memory
// pool, the anchors of its hash buckets and the small header records the
// engine writes between groups of entries. "label = value" lines; latches
// print as the latch line of the entries.
//
// The print forms are shared with the live catalog-cache command, which
// fills the same views from a running engine's memory.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_CATCACHE_CB(Out& out, Bytes data);
inline constexpr Layout kCATCACHE_CB{"CATCACHE CB", 168};
int32_t fmt_CATCACHE_POOL_INFO(Out& out, Bytes data);
inline constexpr Layout kCATCACHE_POOL_INFO{"CATCACHE POOL INFO", 44};
int32_t fmt_CATCACHE_COMMON_ANCHOR(Out& out, Bytes data);
inline constexpr Layout kCATCACHE_COMMON_ANCHOR{"CATCACHE COMMON ANCHOR", 64};
int32_t fmt_CATCACHE_ANCHOR_INFO(Out& out, Bytes data);
inline constexpr Layout kCATCACHE_ANCHOR_INFO{"CATCACHE ANCHOR INFO", 8};
int32_t fmt_CATCACHE_ANCHOR_ENTRY(Out& out, Bytes data);
inline constexpr Layout kCATCACHE_ANCHOR_ENTRY{"CATCACHE ANCHOR ENTRY", 16};
// The cache type is the record's first word.
int32_t fmt_CATCACHE_LRU_TITLE(Out& out, uint32_t cacheType);
int32_t fmt_CATCACHE_DEFUNCT_INFO(Out& out, uint32_t cacheType);
// No caller: a record {0 u32 length; 4 view descriptor header of 153
// bytes}; the header is copied field by field and handed with the length
// to the engine's view descriptor formatter.
int32_t fmt_CATCACHE_VIEW_DESCRIPTOR(Out& out, Bytes data);
inline constexpr Layout kCATCACHE_VIEW_DESCRIPTOR{"CATCACHE VIEW DESCRIPTOR", 4 + 153};

// ---- Print forms shared with the live command ------------------------------

// A latch: its 4-byte word and the address shown with it. The short form
// prints each byte "%02X ", "\t(LATCH ADDR: %p)" and "\n", no engine text.
struct CatcacheLatch {
  Bytes word;
  uint32_t address = 0;
  bool shortForm = false;
};
void printCatcacheLatch(Out& out, const CatcacheLatch& latch);

// The control block: its address and latch, the eight cache addresses,
// the size, and one block per cache (SYSTABLES, SYSDBAUTH, SYSRTNAUTH,
// SYSRTNS, SYSRTNS_PROCSCHEMAS, SYSDATATYPES, SYSXSROBJECTS, USERTEMP).
struct CatcacheCbBlock {
  CatcacheLatch lruLatch;
  uint32_t nextBucket = 0;
  CatcacheLatch defunctLatch;  // SYSDBAUTH and SYSRTNAUTH only
  uint32_t defunctList = 0;
};
inline constexpr int kCatcacheCbBlocks = 8;
struct CatcacheCbView {
  uint32_t address = 0;
  CatcacheLatch cbLatch;
  uint32_t cacheAddress[kCatcacheCbBlocks] = {};
  uint32_t size = 0;
  bool sizeBlankLine = true;  // the record's "%u\n\n"; the live block's "%u\n"
  CatcacheCbBlock blocks[kCatcacheCbBlocks];
};
void printCatcacheCbView(Out& out, const CatcacheCbView& cb);

// One anchor of a hash bucket.
struct CatcacheAnchorView {
  uint32_t number = 0;
  uint32_t address = 0;
  uint32_t id = 0;
  CatcacheLatch anchorLatch;
  uint32_t cachedEntries = 0;
  CatcacheLatch lruLatch;
  uint32_t lruHead = 0, lruTail = 0;
  uint32_t orphans = 0;
  bool orphansHex = false;  // the live form "%08x \n"; the record's "%u\n"
  uint32_t entries = 0, inserts = 0, deletes = 0, invalidations = 0, lastAgent = 0;
};
void printCatcacheAnchorView(Out& out, const CatcacheAnchorView& a);

// The heading and "cb address" line of a cache's anchor information;
// nothing for types outside 1 to 11.
void printCatcacheAnchorHeading(Out& out, uint32_t cacheType, uint32_t cbAddress);
// The banner before an entry: anchor id and address, the entry's number
// (labelled "Entry LRU ID" or "Entry ID    ") and address, and a rule of
// 66 or 65 dashes.
void printCatcacheEntryBanner(Out& out, int32_t anchorId, uint32_t anchorAddress, const char* entryLabel,
                              int32_t entryId, uint32_t entryAddress, int dashes);

}  // namespace qx5

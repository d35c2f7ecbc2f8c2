// The live catalog-cache command: inspects the catalog cache of a running
// engine. It reads the engine's CatalogCacheCb through the command
// context's engine memory, walks the hash chains, LRU lists and defunct
// lists of the caches (every walk bounded), and prints what it finds with
// the entry formatters and the control-record print forms.
//
// Nothing in this program calls it: it stands ready for a caller that has
// attached the engine's memory, read the word "CATCACHE" of a command line
// and hands over the rest of that line.
#pragma once

#include <cstdint>
#include <string_view>

#include "engn/sqt/out.h"
#include "formatters/services/debug_command.h"
#include "platform/engine.h"

namespace qx5 {

// Database control block fields the command starts from.
namespace catcache_dbcb {
inline constexpr uint32_t kPool = 2596;       // pointer to the catalog cache's memory pool
inline constexpr uint32_t kCatcacheCb = 2600; // pointer to the CatalogCacheCb
}  // namespace catcache_dbcb

// Size of the CatalogCacheCb and of one anchor in engine memory.
inline constexpr uint32_t kCatalogCacheCbSize = 31924;
inline constexpr uint32_t kCatcacheAnchorSize = 56;
// Longest chain a walk follows before it stops with a notice.
inline constexpr uint32_t kCatcacheWalkBound = 65536;

// Runs the command on the rest of its line (the tokens after "CATCACHE",
// split at dashes and blanks; five at most are read). Reads ctx.dbcb
// through ctx.memory and prints to *ctx.out. Returns 0; a malformed
// command prints the syntax text.
int32_t runCatcacheCommand(const DebugCommandContext& ctx, std::string_view rest);

// The routines of the command; `cb` is the engine address of the
// CatalogCacheCb, `memory` the engine's memory.
struct CatcacheLive {
  const engine::EngineMemory* memory = nullptr;
  uint32_t cb = 0;
};
void printCatcacheSyntax(Out& out);
void printCatcacheCb(Out& out, const CatcacheLive& live);
void printCatcachePoolInfo(Out& out, const CatcacheLive& live, uint32_t dbcb);
void printCatcacheLru(Out& out, uint32_t cacheType, const CatcacheLive& live);
void printCatcacheAnchors(Out& out, uint32_t cacheType, const CatcacheLive& live);
void printCatcacheAnchAll(Out& out, const CatcacheLive& live);
void printCatcacheDefunct(Out& out, uint32_t cacheType, const CatcacheLive& live);
// A cache's listing: every entry of every hash chain, or (find) those that
// match the keys. Keys are the command's tokens (text or decimal numbers).
void dispatchCatcacheList(Out& out, uint32_t cacheType, const CatcacheLive& live, int32_t detail, bool find,
                          std::string_view key1, std::string_view key2);
// The same listing under each cache's own name.
void listCatcache_SYSTABLES(Out&, const CatcacheLive&, int32_t detail, bool find, std::string_view, std::string_view);
void listCatcache_SYSRTNS(Out&, const CatcacheLive&, int32_t detail, bool find, std::string_view, std::string_view);
void listCatcache_PROCSCHEMAS(Out&, const CatcacheLive&, int32_t detail, bool find, std::string_view, std::string_view);
void listCatcache_SYSDATATYPES(Out&, const CatcacheLive&, int32_t detail, bool find, std::string_view, std::string_view);
void listCatcache_SYSCODEPROPERTIES(Out&, const CatcacheLive&, int32_t detail, bool find, std::string_view,
                                    std::string_view);
void listCatcache_SYSNODEGROUPS(Out&, const CatcacheLive&, int32_t detail, bool find, std::string_view,
                                std::string_view);
void listCatcache_OPTPROFILES(Out&, const CatcacheLive&, int32_t detail, bool find, std::string_view, std::string_view);
void listCatcache_SYSDBAUTH(Out&, const CatcacheLive&, int32_t detail, bool find, std::string_view, std::string_view);
void listCatcache_SYSRTNAUTH(Out&, const CatcacheLive&, int32_t detail, bool find, std::string_view, std::string_view);
void listCatcache_SYSXSROBJECTS(Out&, const CatcacheLive&, int32_t detail, bool find, std::string_view,
                                std::string_view);

}  // namespace qx5

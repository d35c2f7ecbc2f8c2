// Catalog cache entries: one cached catalog row per record, printed as
// "label = value" lines. Every entry starts with the common head; its key
// fields and a cache-specific INFO section follow.
//
// The dispatcher calls the entry formatters with detail 0. At detail 1 (the
// live catalog-cache command only) the formatters also follow the pointers
// an entry stores (packed descriptors, routine lists, programs, type
// descriptors), through the engine memory the caller hands in; without one
// nothing is followed.
//
// Lines of this family are described as tables of CcLine and printed by
// printCcLines (one printer for the style).
#pragma once

#include <cstdint>
#include <span>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"
#include "platform/engine.h"

namespace qx5 {

// The catalog caches.
enum class CatalogCacheType : uint32_t {
  SYSTABLES = 1,
  SYSRTNS = 2,
  SYSRTNS_PROCSCHEMAS = 3,
  SYSDATATYPES = 4,
  SYSCODEPROPERTIES = 5,
  USERTEMP = 6,
  SYSNODEGROUPS = 7,
  OPTPROFILES = 8,
  SYSDBAUTH = 9,
  SYSRTNAUTH = 10,
  SYSXSROBJECTS = 11,
};

// ---- The "label = value" line style ---------------------------------------

enum class CcForm : uint8_t {
  Heading,   // the label alone (with its own line ends)
  UDec,      // "%u"
  Dec,       // "%d" (signed reads sign-extend)
  Hex0x08,   // "0x%08x"
  Hex08,     // "%08x"
  HexLower,  // "%x"
  Ptr,       // "%p"
  Char,      // "%c" of the byte
  Name,      // "%*s": the text at off (up to its NUL, at most `room`) padded to the length field at lenOff
  LockName,  // the 26-digit cache lock name text of the 16 bytes at off
  Latch,     // the latch line of the word at off, the word's own address shown
  Stamp,     // "%9.9u%9.9u" of the two words at off
  Agent,     // "%9.9u"
};

struct CcLine {
  uint32_t off = 0;
  const char* label = "";
  CcForm form = CcForm::Heading;
  Read read = Read::U32;
  uint32_t lenOff = 0;   // Name: offset of the length field
  Read lenRead = Read::U16;
  uint32_t room = 0;     // Name: the text field's width
  const char* tail = "\n";
};

void printCcLine(Out& out, const Bytes& block, const CcLine& line);
void printCcLines(Out& out, const Bytes& block, std::span<const CcLine> lines);

// Bytes a line reads (for the static checks next to the tables).
constexpr uint64_t ccLineExtent(const CcLine& l) {
  switch (l.form) {
    case CcForm::Heading:
      return 0;
    case CcForm::Char:
      return 1;
    case CcForm::Name:  // the text and its length field
      return l.off + l.room > l.lenOff + 2u ? l.room : l.lenOff + 2u - l.off;
    case CcForm::LockName:
      return 16;
    case CcForm::Latch:
    case CcForm::Agent:
      return 4;
    case CcForm::Stamp:
      return 8;
    default:
      return fielddetail::widthOf(l.read);
  }
}
template <size_t N>
constexpr bool ccLinesFit(const CcLine (&lines)[N], uint32_t size) {
  for (const CcLine& l : lines)
    if (l.form != CcForm::Heading && static_cast<uint64_t>(l.off) + ccLineExtent(l) > size) return false;
  return true;
}

namespace cc {
constexpr CcLine heading(const char* text) { return {0, text, CcForm::Heading}; }
constexpr CcLine udec(uint32_t off, const char* label, Read r = Read::U32) { return {off, label, CcForm::UDec, r}; }
constexpr CcLine dec(uint32_t off, const char* label, Read r = Read::I32) { return {off, label, CcForm::Dec, r}; }
constexpr CcLine hex0x08(uint32_t off, const char* label) { return {off, label, CcForm::Hex0x08}; }
constexpr CcLine hex08(uint32_t off, const char* label) { return {off, label, CcForm::Hex08}; }
constexpr CcLine hexLower(uint32_t off, const char* label) { return {off, label, CcForm::HexLower}; }
constexpr CcLine pointer(uint32_t off, const char* label) { return {off, label, CcForm::Ptr}; }
constexpr CcLine letter(uint32_t off, const char* label) { return {off, label, CcForm::Char, Read::U8}; }
constexpr CcLine name(uint32_t off, const char* label, uint32_t room, uint32_t lenOff, Read lenRead = Read::U16) {
  return {off, label, CcForm::Name, Read::U8, lenOff, lenRead, room};
}
constexpr CcLine lockName(uint32_t off, const char* label) { return {off, label, CcForm::LockName}; }
constexpr CcLine latchLine(uint32_t off, const char* label) { return {off, label, CcForm::Latch}; }
constexpr CcLine stamp(uint32_t off, const char* label) { return {off, label, CcForm::Stamp}; }
constexpr CcLine agent(uint32_t off, const char* label) { return {off, label, CcForm::Agent}; }
constexpr CcLine withTail(CcLine l, const char* tail) {
  l.tail = tail;
  return l;
}
}  // namespace cc

// ---- Shared pieces ----------------------------------------------------------

// The cache lock name text of a 16-byte lock name: "%04x%04x%08x%08x%02x"
// (26 hex digits). Returns the length written (buf of at least 27 bytes).
int32_t cacheLockNameText(const Bytes& lockName, char* buf, size_t size);
// The latch line: "0x", the word's 4 bytes "%02X" in storage order,
// "\t(Latch Address: %p)", "\n", then the engine's text of the word (a
// 296-byte text) and "\n" unless that text ends in one.
void printLatchLine(Out& out, const Bytes& latchWord, uint32_t latchAddress);
// The common head of every entry; the usage field is a lock name or, for
// the authorization caches, a latch word.
void printCommonCacheEntry(Out& out, const Bytes& entry, bool usageIsLockName);
// The authority bit names of a SYSDBAUTH (9) or SYSRTNAUTH (10) value, in
// table order; other cache types print nothing.
void printAuthorityBits(Out& out, uint32_t cacheType, uint32_t value);

// ---- Layouts (the fixed bytes each formatter reads) -------------------------

inline constexpr Layout kCommonCacheEntry{"CommonCacheEntry", 104};
inline constexpr Layout kSYSTABLES_INFO{"SYSTABLES INFO", 457};
inline constexpr Layout kSYSRTNS_INFO{"SYSRTNS INFO", 172};
inline constexpr Layout kCATCACHE_SYSTABLES_ENTRY{"CATCACHE SYSTABLES ENTRY", 272 + 457};
inline constexpr Layout kCATCACHE_SYSRTNS_ENTRY{"CATCACHE SYSRTNS ENTRY", 108 + 172};
inline constexpr Layout kCATCACHE_SYSRTNS_PROCSCHEMA_ENTRY{"CATCACHE SYSRTNS PROCSCHEMA ENTRY", 246};
inline constexpr Layout kCATCACHE_SYSDATATYPES_ENTRY{"CATCACHE SYSDATATYPES ENTRY", 112};
inline constexpr Layout kCATCACHE_SYSCODEPROPERTIES_ENTRY{"CATCACHE SYSCODEPROPERTIES ENTRY", 124};
inline constexpr Layout kCATCACHE_SYSNODEGROUPS_ENTRY{"CATCACHE SYSNODEGROUPS ENTRY", 128};
inline constexpr Layout kCATCACHE_OPTPROFILES_ENTRY{"CATCACHE OPTPROFILES ENTRY", 267};
// The fixed part; the authid runs to the record's end.
inline constexpr Layout kCATCACHE_SYSDBAUTH_ENTRY{"CATCACHE SYSDBAUTH ENTRY", 115};
inline constexpr Layout kCATCACHE_SYSRTNAUTH_ENTRY{"CATCACHE SYSRTNAUTH ENTRY", 370};
inline constexpr Layout kCATCACHE_SYSXSROBJECTS_ENTRY{"CATCACHE SYSXSROBJECTS ENTRY", 116};
// The SYSRTNS_PROCSCHEMAS INFO section on its own and its list element.
inline constexpr Layout kSYSRTNS_PROCSCHEMAS_INFO{"SYSRTNS_PROCSCHEMAS INFO", 10};
inline constexpr Layout kProcSchemaElement{"SYSRTNS_PROCSCHEMAS routine list element", 312};
// Longest SYSDBAUTH authid read from engine memory.
inline constexpr uint32_t kMaxAuthIdLength = 128;

// ---- Entry formatters (the dispatcher's, detail 0) ----------------------------

int32_t fmt_CATCACHE_SYSTABLES_ENTRY(Out& out, Bytes data, int32_t detail);
int32_t fmt_CATCACHE_SYSDBAUTH_ENTRY(Out& out, Bytes data, int32_t detail);
int32_t fmt_CATCACHE_SYSRTNS_ENTRY(Out& out, Bytes data, int32_t detail);
int32_t fmt_CATCACHE_SYSRTNS_PROCSCHEMA_ENTRY(Out& out, Bytes data, int32_t detail);
int32_t fmt_CATCACHE_SYSRTNAUTH_ENTRY(Out& out, Bytes data, int32_t detail);
int32_t fmt_CATCACHE_SYSDATATYPES_ENTRY(Out& out, Bytes data, int32_t detail);
int32_t fmt_CATCACHE_SYSCODEPROPERTIES_ENTRY(Out& out, Bytes data, int32_t detail);
int32_t fmt_CATCACHE_SYSNODEGROUPS_ENTRY(Out& out, Bytes data, int32_t detail);
int32_t fmt_CATCACHE_OPTPROFILES_ENTRY(Out& out, Bytes data, int32_t detail);
// No dispatcher title; the live command's. Takes no detail flag.
int32_t fmt_CATCACHE_SYSXSROBJECTS_ENTRY(Out& out, Bytes data);
// "CATCACHE ROUTINE DESCRIPTOR": the record is a SYSRTNS INFO section.
int32_t fmt_SYSRTNS_INFO(Out& out, Bytes data, int32_t detail);

// INFO section printers (section bytes; detail 1 follows through memory).
void fmt_SYSTABLES_INFO(Out& out, Bytes section, int32_t detail, const engine::EngineMemory* memory = nullptr);
void printSysRtnsInfo(Out& out, Bytes section, int32_t detail, const engine::EngineMemory* memory);
void fmt_SYSDATATYPES_INFO(Out& out, Bytes section, int32_t detail, const engine::EngineMemory* memory = nullptr);
void fmt_SYSCODEPROPERTIES_INFO(Out& out, Bytes section, int32_t detail,
                                const engine::EngineMemory* memory = nullptr);
void fmt_SYSNODEGROUPS_INFO(Out& out, Bytes section, int32_t detail);
void fmt_OPTPROFILES_INFO(Out& out, Bytes section, int32_t detail);
void fmt_SYSXSROBJECTS_INFO(Out& out, Bytes section, int32_t detail);
// The SYSRTNS_PROCSCHEMAS INFO part from a section {0 u16 num_elements;
// 4 pointer rtn_res_list; 8 u16 rtn_res_list_size}; at detail 1 the element
// list, read through memory (only the elements it holds).
void fmt_SYSRTNS_PROCSCHEMAS_INFO(Out& out, Bytes section, int32_t detail,
                                  const engine::EngineMemory* memory = nullptr);

// The entry formatter of a cache type, detail and memory handed through
// (nothing for USERTEMP and types outside 1 to 11). The live command's.
void dispatchCatcacheEntry(Out& out, uint32_t cacheType, Bytes entry, int32_t detail,
                           const engine::EngineMemory* memory);
// The fixed bytes an entry of the type needs (0 for types without one).
uint32_t catcacheEntrySize(uint32_t cacheType);

}  // namespace qx5

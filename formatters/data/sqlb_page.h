// Buffer pool pages: the 48-byte page head every page carries, the page
// dispatch that sends a dumped page to the data page walk, the index page
// formatter or the block map page formatter by the head's object type, and
// the block map page itself. Whatever the kind, the page's record ends with
// a hex dump of every byte that was dumped.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

// Page head offsets the page formatters read.
constexpr uint32_t kPageBegoff = 0;
constexpr uint32_t kPageDatlen = 2;
constexpr uint32_t kPageRevnum = 8;
constexpr uint32_t kPageObjectType = 22;
constexpr uint32_t kPageObjectPageNumber = 28;

// The page size of a head, begoff + datlen, computed in int.
inline int32_t pageSizeOf(const Bytes& page) {
  return static_cast<int32_t>(page.u16(kPageBegoff)) + static_cast<int32_t>(page.u16(kPageDatlen));
}
// 4096, 8192, 16384 and 32768 are the engine's page sizes.
constexpr bool isValidPageSize(int32_t size) {
  return size == 4096 || size == 8192 || size == 16384 || size == 32768;
}
// The bytes of a page that may be read: the dumped ones, at most length.
inline uint32_t pageLimit(const Bytes& page, uint32_t length) { return length < page.size() ? length : page.size(); }

// The bytes of a view from off on; past its end an empty view that still
// carries the address of off (a header line may name it).
inline Bytes pageFrom(const Bytes& view, uint64_t off) {
  if (off < view.size()) return view.from(off);
  return Bytes(view.data() ? view.data() + view.size() : nullptr, 0, view.addr(static_cast<uint32_t>(off)));
}

// A fixed area of a page ([off, off+len) of view) must lie wholly inside
// the view before it is printed; when it does not, the outside-record
// notice names it and the caller ends its page formatter.
bool pageAreaInside(Out& out, const FormatContext& ctx, const Bytes& view, uint64_t off, uint64_t len,
                    const char* what);

// The dispatcher's "SQLB_PAGE" titles; length: the record length.
int32_t fmt_SQLB_PAGE(Out& out, FormatContext& ctx, Bytes page, uint32_t length);
// The page head: printHeader adds the header line at the current level;
// openLevel prints the fields one level deeper (else at the current level).
int32_t fmt_SQLB_PAGE_HEAD(Out& out, FormatContext& ctx, Bytes head, uint8_t printHeader, uint8_t openLevel);
// The block map page (its data area at the page's begoff).
int32_t fmt_SQLDB_BMP_PG_DATA(Out& out, FormatContext& ctx, Bytes page);

// A page starts with its head: the record needs at least that much.
inline constexpr Layout kSQLB_PAGE{"SQLB_PAGE", 48};
inline constexpr Layout kSQLB_PAGE_HEAD{"SQLB_PAGE_HEAD", 48};

}  // namespace qx5

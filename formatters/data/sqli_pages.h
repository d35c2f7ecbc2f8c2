// Index pages: space map (SMP) pages with their free page map headers, and
// node pages with their node header (two generations of layout), the root
// vector with the index definitions and key part definitions of a root
// page, and the key directory with the key records it points to. Every
// walk is bounded by the page size and by the bytes actually dumped.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

// Key parts an index definition holds.
constexpr uint32_t kMaxKeyParts = 64;
// Where the root vector of a root page lies, and the key directory of any
// other node page.
constexpr uint32_t kRootVectorPageOff = 84;

// The index page behind a page head; length: the record length.
int32_t formatIndexPage(Out& out, FormatContext& ctx, Bytes page, uint32_t length);
// An SMP page; d: its data area.
int32_t formatIndexSmpPage(Out& out, FormatContext& ctx, Bytes d);
// A node page of pageSize bytes; negative when a bounds check stops it.
int32_t formatIndexNodePage(Out& out, FormatContext& ctx, Bytes page, uint32_t length, int32_t pageSize);

int32_t fmt_SQLI_NODEHDR(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_PREV8_NODEHDR(Out& out, FormatContext& ctx, Bytes data);
// The key directory. With a page (the directory a view inside it), the key
// records follow, bounded by limit and the page size; without one, only
// the header fields print. Negative when a bounds check stops it.
int32_t fmt_SQLI_CKDIR(Out& out, FormatContext& ctx, Bytes directory, const Bytes* page, uint32_t limit,
                       int32_t pageSize);
int32_t fmt_SQLI_ROOTVCTR(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_IDEF(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_KDEF(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_FRPG_HDR2(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_FRPG_HDR1(Out& out, FormatContext& ctx, Bytes data);

// "length: %d id:%.4s" of a root vector; returns the text length.
int formatRootVectorHeader(const Bytes& rootVector, char* buf, size_t size);
// The text of an index page type word: "%08x " of the word, then the node
// type and flag words of the word ANDed with mask. The node headers and
// the SMP header use it with every bit of the mask set. Returns the text
// length.
int formatPageType(uint32_t word, char* buf, size_t size, uint32_t mask);
template <size_t N> int formatPageType(uint32_t w, char (&buf)[N], uint32_t mask) {
  return formatPageType(w, buf, N, mask);
}

inline constexpr Layout kSQLI_NODEHDR{"SQLI_NODEHDR", 36, fmt_SQLI_NODEHDR};
inline constexpr Layout kSQLI_PREV8_NODEHDR{"SQLI_PREV8_NODEHDR", 36, fmt_SQLI_PREV8_NODEHDR};
inline constexpr Layout kSQLI_CKDIR{"SQLI_CKDIR", 14};
inline constexpr Layout kSQLI_ROOTVCTR{"SQLI_ROOTVCTR", 1592, fmt_SQLI_ROOTVCTR};
inline constexpr Layout kSQLD_IDEF{"SQLD_IDEF", 776, fmt_SQLD_IDEF};
// A definition's fixed part: the index type and the two counts. Its key
// parts follow, as many as it counts; a record needs only the fixed part.
inline constexpr Layout kSQLD_IDEF_FIXED{"SQLD_IDEF", 8, fmt_SQLD_IDEF};
inline constexpr Layout kSQLD_KDEF{"SQLD_KDEF", 12, fmt_SQLD_KDEF};
inline constexpr Layout kSQLI_FRPG_HDR2{"SQLI_FRPG_HDR2", 80, fmt_SQLI_FRPG_HDR2};
inline constexpr Layout kSQLI_FRPG_HDR1{"SQLI_FRPG_HDR1", 40, fmt_SQLI_FRPG_HDR1};

}  // namespace qx5

// Buffer pool pages: page head, dispatch by object type, block map pages.
#include "sqlb_page.h"

#include "engn/sqt/bounds.h"
#include "engn/sqt/fmt.h"
#include "engn/sqt/hexrows.h"
#include "formatters/data/sqld_pages.h"
#include "formatters/data/sqli_pages.h"

namespace qx5 {

namespace {

// "%d" of a byte: 0 to 255.
constexpr Field byteDec(uint32_t off, const char* name) { return {off, name, Read::U8, Show::Dec}; }

constexpr Field kPageHeadFields[] = {
    u16(0x0000, "begoff"),
    u16(0x0002, "datlen"),
    u32(0x0004, "pagebinx"),
    u16(0x0008, "revnum"),
    lsn(0x000A, "pagelsn"),
    u32(0x0010, "poolPageNumber"),
    u16(0x0014, "objectID"),
    byteDec(0x0016, "objectType"),
    byteDec(0x0017, "flag"),
    u32(0x0018, "signature"),
    u32(0x001C, "objectPageNumber"),
    u32(0x0020, "poolID"),
    u32(0x0024, "cbits1to31"),
    u32(0x0028, "cbits32to63"),
    i32(0x002C, "future"),
};
constexpr StructDesc kPageHead{kSQLB_PAGE_HEAD, kPageHeadFields};

// Object types of a page head's low four bits.
constexpr uint8_t kObjectData = 0;
constexpr uint8_t kObjectIndex = 1;
constexpr uint8_t kObjectBlockMap = 5;

// The block map page's data area as its header shows it, and where its
// entries start.
constexpr uint32_t kBmpDataShown = 20;
constexpr uint32_t kBmpEntriesOff = 16;

// The block map grid is built a line at a time: the line written last is
// always complete, the next one grows in the buffer until 16 entries (or
// the end) close it.
class PendingLine {
 public:
  void start(std::string_view text) {
    len_ = 0;
    add(text);
  }
  void add(std::string_view text) {
    for (char c : text)
      if (len_ < sizeof buf_) buf_[len_++] = c;
  }
  void write(Out& out) const { out.write(buf_, len_); }

 private:
  char buf_[96];
  size_t len_ = 0;
};

// First map page: the page count, the file's creation LSN and the object
// state.
void writeFirstMapPage(Out& out, const Bytes& d) {
  out.printf("\n                     Page Count = %u", d.u32(4));
  out.printf("\n              File Creation LSN = %2.2X%2.2X %2.2X%2.2X %2.2X%2.2X", d.u8(8), d.u8(9), d.u8(10),
             d.u8(11), d.u8(12), d.u8(13));
  out.printf("\n                   Object State = x%04X", d.u16(14));
}

// Other map pages: the first block number, the entry count and one hex
// digit (two above 15) per block, sixteen a line.
void writeMapEntries(Out& out, const FormatContext& ctx, const Bytes& d) {
  const uint32_t first = d.u32(4);
  const uint32_t count = d.u32(8);
  out.printf("\n   %30s %u", "First Block Num =", first);
  out.printf("\n   %30s %u\n", "Number of Block entries =", count);
  out.write("   Block Map Entries:\n");
  const uint32_t inside = elementsInside(d, kBmpEntriesOff, 1, count);
  PendingLine line;
  line.start("\n           blockNum  bits");
  char piece[24];
  for (uint32_t i = 0; i < inside; ++i) {
    if (i % 16 == 0) {
      line.write(out);
      snfmt(piece, "\n           %08x ", first + i);
      line.start(piece);
    }
    if (i % 4 == 0) line.add(" ");
    snfmt(piece, "%01X", d.u8(kBmpEntriesOff + i));
    line.add(piece);
  }
  line.add("\n\n");
  line.write(out);
  if (inside < count) writeOutsideRecord(out, &ctx, "Block Map Entries");
}

}  // namespace

bool pageAreaInside(Out& out, const FormatContext& ctx, const Bytes& view, uint64_t off, uint64_t len,
                    const char* what) {
  if (view.has(off, len)) return true;
  writeOutsideRecord(out, &ctx, what);
  return false;
}

int32_t fmt_SQLB_PAGE_HEAD(Out& out, FormatContext& ctx, Bytes head, uint8_t printHeader, uint8_t openLevel) {
  if (printHeader) writeStructHeader(out, ctx, kSQLB_PAGE_HEAD.name, head, kSQLB_PAGE_HEAD.size);
  LevelUp up(ctx, openLevel ? 1 : 0);
  if (!pageAreaInside(out, ctx, head, 0, kSQLB_PAGE_HEAD.size, kSQLB_PAGE_HEAD.name)) return 0;
  printFields(out, ctx, head, kPageHead.fields);
  return 0;
}

int32_t fmt_SQLB_PAGE(Out& out, FormatContext& ctx, Bytes page, uint32_t length) {
  const uint32_t limit = pageLimit(page, length);
  {
    LevelUp up(ctx);
    if (page.data() == nullptr) {
      const Indent ind(ctx);
      out.printf("%sSQLB_PAGE : PAGE IS UNMAPPED\n", ind.c_str());
      return 0;
    }
    // The level is raised before the header, and no blank line leads it.
    const Indent ind(ctx);
    out.printf("%s%s: Address:%p, Size:x%X, Size:%u\n", ind.c_str(), kSQLB_PAGE.name, page.addr(), kSQLB_PAGE.size,
               kSQLB_PAGE.size);
    const Bytes dumped = page.sub(0, limit);
    fmt_SQLB_PAGE_HEAD(out, ctx, dumped, 0, 0);
    if (dumped.has(0, kSQLB_PAGE_HEAD.size)) {
      switch (dumped.u8(kPageObjectType) & 0x0F) {
        case kObjectIndex: formatIndexPage(out, ctx, dumped, limit); break;
        case kObjectData: fmt_SQLD_DPG_DATA(out, ctx, dumped, limit); break;
        case kObjectBlockMap: fmt_SQLDB_BMP_PG_DATA(out, ctx, dumped); break;
        default: break;
      }
    }
  }
  hexDumpBlock(out, &ctx, page, static_cast<int32_t>(limit));
  return 0;
}

int32_t fmt_SQLDB_BMP_PG_DATA(Out& out, FormatContext& ctx, Bytes page) {
  const uint32_t begoff = page.u16(kPageBegoff);
  const Bytes d = page.from(begoff);
  if (!pageAreaInside(out, ctx, page, begoff, kBmpDataShown, "SQLDB_BMP_PG_DATA")) return 0;
  const bool firstPage = d.u32(0) != 0;
  writeStructHeader(out, ctx, firstPage ? "SQLDB_BMP_PG0_DATA" : "SQLDB_BMP_PG_DATA", d, kBmpDataShown);
  {
    LevelUp up(ctx);  // the lines below carry their own blanks
    const int32_t size = pageSizeOf(page);
    if (!isValidPageSize(size)) {
      out.printf("data length + beginning offset = %d is not a valid page size.\n", size);
    } else if (firstPage) {
      writeFirstMapPage(out, d);
    } else {
      writeMapEntries(out, ctx, d);
    }
  }
  out.put('\n');
  return 0;
}

}  // namespace qx5

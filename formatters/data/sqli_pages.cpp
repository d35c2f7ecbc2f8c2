// Index pages, node headers, root vectors and index definitions.
#include "sqli_pages.h"

#include <cstring>
#include <string_view>

#include "engn/sqt/bounds.h"
#include "engn/sqt/cursor.h"
#include "engn/sqt/fmt.h"
#include "engn/sqt/hexrows.h"
#include "formatters/data/sqlb_page.h"
#include "formatters/data/sqld_values.h"

namespace qx5 {

namespace {

// ---- page type text --------------------------------------------------------------

constexpr CodeName kNodeTypeNames[] = {
    {1, "Root "},       {2, "Intermediate Node "}, {4, "Leaf "},
    {12, "Last Leaf "}, {13, "Root Leaf "},        {16, "Index SMP "},
};
constexpr NameTable kNodeTypes{kNodeTypeNames, "Unknown Type "};

// The names go out in the order of this table, not in bit order. Each ends with a blank because
// formatPageType joins them without a separator, so a new name needs its blank too.
constexpr FlagName kPageTypeFlags[] = {
    {0x200, "Type2 "},          {0x40000000, "Large RID "},   {0x1000000, "Version1 "},
    {0x100000, "PUNC Inserts "}, {0x200000, "PUNC Deletes "}, {0x400000, "Pseudo Inserts "},
};

// The node types of a root page.
constexpr bool isRootNode(uint8_t type) { return type == 1 || type == 13; }

// ---- index type words ----------------------------------------------------------------

// A word prints when all bits of `set` are set and none of `clear`; in
// this order. The first word has no leading blank.
struct IndexTypeWord {
  uint32_t set;
  uint32_t clear;
  const char* text;
};
// Some words depend on two bits at once. For 0x421 the output is "NonUnique 1 Byte Len Type 1
// Composite Block": bit 0x400 keeps " Clustering" out and turns 0x20 into " Composite", while " 1
// Byte Len" and " Type 1" appear because 0x4000 and 0x200 are clear. Exactly one of the first two
// entries matches, so the line never starts with a blank.
constexpr IndexTypeWord kIndexTypeWords[] = {
    {0x1, 0, "NonUnique"},
    {0, 0x1, "Unique"},
    {0, 0x41, " not Deferred"},
    {0x20, 0x400, " Clustering"},
    {0x100, 0, " Bi-directional"},
    {0x1000, 0, " Spatial"},
    {0x2000000, 0, " XML Regions"},
    {0x1000000, 0, " XML Paths"},
    {0x800000, 0, " XML Values"},
    {0x4000000, 0, " XML Meta"},
    {0x8000, 0, " Extended"},
    {0, 0x4000, " 1 Byte Len"},
    {0, 0x200, " Type 1"},
    {0x420, 0, " Composite"},
    {0x800, 0, " Dimension"},
    {0x40000, 0, " Split-High"},
    {0x80000, 0, " Split-Low"},
    {0x400, 0, " Block"},
    {0x100000, 0, " RCT Virtual Index"},
    {0x200000, 0, " RCT Overflow Virtual Index"},
    {0x10000, 0, " Global"},
    {0x40000000, 0, " Large RID"},
    {0x8000000, 0, " No Exclusive Behaviour"},
};
// Exactly the bits that no entry of kIndexTypeWords tests, in set or in clear. A word added there
// for a new bit needs that bit taken out here, or it would be reported as invalid as well.
constexpr uint32_t kInvalidIndexTypeBits = 0xB042209E;

// Index definitions chained behind the first one in a root vector.
constexpr uint32_t kIdefSpatial = 0x1000;
// The four XML bits of kIndexTypeWords together, 0x800000 to 0x4000000. The meta bit is among
// them, so fmt_SQLI_ROOTVCTR has to rule that one out with a test of its own.
constexpr uint32_t kIdefXmlAny = 0x7800000;
constexpr uint32_t kIdefXmlMeta = 0x4000000;
constexpr uint32_t kIdefHeadSize = kSQLD_IDEF_FIXED.size;

// Node header generations: the current layout holds only with the version
// bit and none of the bits the earlier layout may leave there.
constexpr uint32_t kNodeVersion1 = 0x1000000;
// The mask leaves out the low byte, which holds the node type, and all flags of kPageTypeFlags. A
// current header that carries those flags is therefore not taken for the earlier layout.
constexpr uint32_t kNodeEarlierLayoutBits = 0xBE8EFD00;
// Compared with the page's revision word after an AND with 0x0F00: 0x0400 and 0x0500 count as
// current, 0x0300 as earlier.
constexpr uint32_t kCurrentIndexFormat = 0x400;
constexpr uint32_t kNodeType2 = 0x200;

// ---- field printers ----------------------------------------------------------------------

void writePageTypeValue(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[200];
  formatPageType(s.u32(f.off), buf, 0xFFFFFFFFu);
  out.printf("%s\n", buf);
}

void writeIndexTypeWords(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  const uint32_t v = s.u32(f.off);
  for (const IndexTypeWord& w : kIndexTypeWords)
    if ((v & w.set) == w.set && (v & w.clear) == 0) out.write(w.text);
  // Shows the whole word, not just the offending bits: 0x3 ends its line with "INVALID BITS: x3"
  // although only 0x2 is invalid.
  if (v & kInvalidIndexTypeBits) out.printf(" INVALID BITS: x%X", v);
  out.put('\n');
}

void writeKdefOrder(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  out.printf("%s\n", (s.u16(f.off) & 0x1) ? "DES" : "ASC");
}

// The hash flag and any bits above the two known ones, each on a line of
// its own without indent.
void writeKdefOtherFlags(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // Bit 0x1 is left to writeKdefOrder, which prints the same word one row earlier. A word of 6
  // gives "HASH" and then "**INVALID FLAGS: 6", again with the whole word.
  const uint16_t v = s.u16(f.off);
  if (v & 0x2) out.write("HASH\n");
  if (v & ~0x3u) out.printf("**INVALID FLAGS: %x\n", v);
}

void writeRootVectorHeader(Out& out, FormatContext&, const Bytes& s, const Field&) {
  char buf[64];
  // The field's offset is not used: length and id are read at offsets 0 and 2 of the view, so this
  // printer fits only a row of a view that starts at the root vector.
  formatRootVectorHeader(s, buf, sizeof buf);
  out.printf("%s\n", buf);
}

// A three-byte number, low byte first.
void writeU24(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // Three bytes give at most 16777215, so the signed "%d" cannot turn negative. Bytes 05 01 00
  // print as 261.
  const uint32_t v = s.u8(f.off) | (s.u8(f.off + 1) << 8) | (s.u8(f.off + 2) << 16);
  out.printf("%d\n", v);
}

// "%d" of an unsigned byte or 16-bit word (0 to 255, 0 to 65535).
constexpr Field byteDec(uint32_t off, const char* name) { return {off, name, Read::U8, Show::Dec}; }
constexpr Field wordDec(uint32_t off, const char* name) { return {off, name, Read::U16, Show::Dec}; }

// ---- layouts -------------------------------------------------------------------------------

constexpr Field kNodeHdrFields[] = {
    wordDec(0x0000, "slot_count"), wordDec(0x0002, "inTotFreeSp"), custom(0x0004, "inPageType", writePageTypeValue, 4),
    i32(0x0008, "pad1"),           wordDec(0x000C, "max_free_sp"), wordDec(0x000E, "free_sp_ptr"),
    i32(0x0010, "inRootPg"),       wordDec(0x0014, "tree_lvl"),    wordDec(0x0016, "inReservedSp"),
    i32(0x0018, "nextNode"),       i32(0x001C, "prevNode"),        i32(0x0020, "pad3"),
};

// The three-byte rootPg ends at 0x12 and node_type follows at 0x13. formatIndexNodePage reads that
// same byte, as offset 19, to recognise a root page of this layout.
constexpr Field kPrev8NodeHdrFields[] = {
    wordDec(0x0000, "slot_count"),  wordDec(0x0002, "inTotFreeSp"), wordDec(0x0004, "pad1"),
    wordDec(0x0006, "pad2"),        i32(0x0008, "pad3"),            wordDec(0x000C, "max_free_sp"),
    wordDec(0x000E, "free_sp_ptr"), custom(0x0010, "rootPg", writeU24, 3), byteDec(0x0013, "node_type"),
    wordDec(0x0014, "tree_lvl"),    i32(0x0018, "nextNode"),        i32(0x001C, "prevNode"),
};
constexpr StructDesc kPrev8NodeHdr{kSQLI_PREV8_NODEHDR, kPrev8NodeHdrFields};

constexpr Field kCkDirFields[] = {
    wordDec(0x0000, "dirLength"), text(0x0002, "dirId", 2), wordDec(0x0004, "numDelRids"),
    wordDec(0x0006, "entries"),   wordDec(0x0008, "dummy_hi_key"), wordDec(0x000A, "numRids"),
};
// Where the slot array starts: the six header words take 12 bytes. Only these must be present for
// the header to print, though the declared size of the directory is 14.
constexpr uint32_t kCkDirHeadSize = 12;

// The root vector's fields before its id is checked, and after.
constexpr Field kRootVectorHeadFields[] = {
    custom(0x0000, "hdr", writeRootVectorHeader, 6),
    wordDec(0x0006, "pad"),
    wordDec(0x0008, "minkey"),
    wordDec(0x000A, "key_len"),
    i32(0x000C, "first_leaf"),
    wordDec(0x0010, "maxBytesFree"),
};
// Printed only once fmt_SQLI_ROOTVCTR has found the id "RTV8"; for another id these offsets are
// not interpreted.
constexpr Field kRootVectorTailFields[] = {
    wordDec(0x0012, "leafPctFree"),
    lsn(0x0016, "rootLifeLsn"),
    wordDec(0x0026, "xmlMetaItoken"),
};
// The first index definition starts right behind xmlMetaItoken, at 0x26 + 2 = 40. The same number
// serves as the minimum length of a root vector in the bounds checks.
constexpr uint32_t kRootVectorIdefOff = 40;

// The type word has two rows on purpose: its hexadecimal value first, then the words decoded from
// the same four bytes.
constexpr Field kIdefFields[] = {
    hex08(0x0000, "indexType"),
    custom(0x0000, "indexType", writeIndexTypeWords, 4),
    wordDec(0x0004, "numkeys"),
    wordDec(0x0006, "numkeysUnique"),
};

// Print order: the code page before the flags.
constexpr Field kKdefFields[] = {
    wordDec(0x0000, "keyptid"),
    wordDec(0x0004, "codepage"),
    wordDec(0x0002, "kdefFlags"),
    custom(0x0002, "kdefFlags", writeKdefOrder, 2),
    custom(0x0002, nullptr, writeKdefOtherFlags, 2),
    nested(0x0006, "keyp", kSQLD_FIELD),
};
constexpr StructDesc kKdef{kSQLD_KDEF, kKdefFields};

// Print order: the reuse count before the LSN it follows.
constexpr Field kFrpgHdr2Fields[] = {
    wordDec(0x0000, "frpgHdr2Len"),  text(0x0002, "frpgHdr2Id", 2),     custom(0x0004, "inPageType", writePageTypeValue, 4),
    i32(0x0008, "pagecnt"),          i32(0x000C, "usedcnt"),            i32(0x0010, "pendcnt"),
    i32(0x0014, "pseudoEmptyCnt"),   lsn(0x001A, "pg0FileLSN"),         i32(0x0020, "nextSMP"),
    hex(0x0024, "frpgFlags"),        lsn(0x002A, "newestPendLSN"),      i32(0x0030, "pendPEmptyCnt"),
    u32(0x003C, "restrictReuseCnt"), lsn(0x0036, "PILSN"),
};
constexpr StructDesc kFrpgHdr2{kSQLI_FRPG_HDR2, kFrpgHdr2Fields};

constexpr Field kFrpgHdr1Fields[] = {
    i32(0x0000, "frpgHdrLen"),     text(0x0004, "frpgHdrId", 4), i32(0x0008, "pagecnt"),
    i32(0x000C, "usedcnt"),        i32(0x0010, "pendcnt"),       lsn(0x0014, "newestPendLSN"),
    lsn(0x001A, "pg0FileLSN"),     i32(0x0020, "nextSMP"),       hex(0x0024, "frpgFlags"),
};
constexpr StructDesc kFrpgHdr1{kSQLI_FRPG_HDR1, kFrpgHdr1Fields};

// ---- helpers ---------------------------------------------------------------------------------

// The bounds message of the node page walk: an offset beyond the dumped
// bytes (within the page) or beyond the page.
void writeBeyond(Out& out, uint32_t offset, uint32_t limit, int32_t pageSize, int32_t check) {
  // The comparison is made in 64 bits because pageSize may be negative; against an unsigned offset
  // it would otherwise turn into a huge page size. With 4096 bytes dumped, offset 5000 is beyond
  // the dumped data of an 8192-byte page but beyond the page itself when that has 4096 bytes.
  if (static_cast<int64_t>(offset) <= pageSize)
    out.printf("offset %d is larger than size of dumped data %d. ffstid=%d.\n", offset, limit, check);
  else
    out.printf("offset %d is larger than page size %d. ffstid=%d.\n", offset, pageSize, check);
}

// The key parts a definition prints: its count, at most 64, or all 64.
uint32_t keyPartsShown(const FormatContext& ctx, const Bytes& idef) {
  // Offset 4 is numkeys. A count of 3 gives 3 and a count of 70 gives 64; with showAllEntries both
  // give 64, whatever the definition counts.
  const uint32_t n = idef.u16(4);
  return ctx.showAllEntries || n > kMaxKeyParts ? kMaxKeyParts : n;
}

// The next index definition of a root vector, at the cursor; the cursor
// moves past its used part. False (after the notice) when the part it
// prints does not lie wholly inside the record.
bool nextIndexDefinition(Out& out, FormatContext& ctx, Cursor& c, uint32_t& indexType) {
  const Bytes at = c.peek();
  // Three key parts need 8 + 36 = 44 bytes. With showAllEntries the need is always 776, the full
  // definition, so a definition near the end of a record can fail here although its used parts are
  // present.
  const uint64_t need = kIdefHeadSize + 12ull * keyPartsShown(ctx, at);
  if (c.ranOut() || !at.has(0, need)) {
    writeOutsideRecord(out, &ctx, kSQLD_IDEF.name);
    return false;
  }
  fmt_SQLD_IDEF(out, ctx, at.sub(0, kSQLD_IDEF.size));
  indexType = at.u32(0);
  // The step uses the stored count, not the number of parts printed, because the next definition
  // starts right behind the used parts. A count of 3 moves 44 bytes even when showAllEntries
  // printed all 64 slots, the later ones from bytes that follow.
  c.skip(kIdefHeadSize + 12ull * at.u16(4));
  return true;
}

}  // namespace

// ---- texts -------------------------------------------------------------------------------

int formatPageType(uint32_t word, char* buf, size_t size, uint32_t mask) {
  const uint32_t v = word & mask;
  char node[32];
  codeNameText(node, sizeof node, kNodeTypes, v & 0xFF);
  char text[200];
  // The number shown is the unmasked word; the mask only limits which names follow. With a full
  // mask 0x0100020D becomes "0100020d Root Leaf Type2 Version1 ", with the last name's blank left
  // at the end.
  int len = snfmt(text, "%08x %s", word, node);
  for (const FlagName& f : kPageTypeFlags) {
    if ((v & f.mask) == 0) continue;
    const size_t n = std::strlen(f.name);
    // Strictly less, so that the terminator copied with the name still has a place. A name that
    // does not fit is dropped whole.
    if (static_cast<size_t>(len) + n < sizeof text) {
      std::memcpy(text + len, f.name, n + 1);
      len += static_cast<int>(n);
    }
  }
  return snfmt(buf, size, "%s", text);
}

int formatRootVectorHeader(const Bytes& rootVector, char* buf, size_t size) {
  // The id is four bytes with no terminator of its own; the precision in "%.4s" is what ends it.
  return snfmt(buf, size, "length: %d id:%.4s", rootVector.u16(0), rootVector.text(2, 4));
}

// ---- structures --------------------------------------------------------------------------

int32_t fmt_SQLI_NODEHDR(Out& out, FormatContext& ctx, Bytes data) {
  writeStructHeader(out, ctx, kSQLI_NODEHDR.name, data, kSQLI_NODEHDR.size);
  LevelUp up(ctx);
  const uint32_t type = data.u32(4);
  // The layout is judged from the type word alone, without the page's revision number. 0x01000202
  // is current, since 0x200 is not among the earlier layout's bits; 0x01000400 and any word
  // without 0x01000000 go to the earlier layout's formatter.
  if (!(type & kNodeVersion1) || (type & kNodeEarlierLayoutBits)) return fmt_SQLI_PREV8_NODEHDR(out, ctx, data);
  printFields(out, ctx, data, kNodeHdrFields);
  return 0;
}

QX5_STRUCT_FORMATTER(fmt_SQLI_PREV8_NODEHDR, kPrev8NodeHdr)

int32_t fmt_SQLI_CKDIR(Out& out, FormatContext& ctx, Bytes directory, const Bytes* page, uint32_t limit,
                       int32_t pageSize) {
  if (!pageAreaInside(out, ctx, directory, 0, kCkDirHeadSize, kSQLI_CKDIR.name)) return -1;
  writeStructHeader(out, ctx, kSQLI_CKDIR.name, directory, kSQLI_CKDIR.size);
  LevelUp up(ctx);
  printFields(out, ctx, directory, kCkDirFields);
  if (page == nullptr) return 0;

  const Bytes dumped = page->sub(0, limit);
  // The directory's place is the distance between the two view addresses, so the directory must be
  // a view taken from this same page. A separately read copy would give a meaningless offset.
  const uint32_t dirOff = directory.addr() - page->addr();
  const uint32_t dirEnd = dirOff + directory.u16(0);
  if (dirEnd > limit) {
    writeBeyond(out, dirEnd, limit, pageSize, 3);
    return -1;
  }
  const uint32_t entries = directory.u16(6);
  for (uint32_t s = 0; s < entries; ++s) {
    // Slots are two-byte offsets counted from the page start. With the directory at 84, slot 3
    // lies at 84 + 12 + 6 = 102. The loop follows the entry count, not dirLength, which is why
    // each slot gets its own bounds check.
    const uint32_t entryOff = dirOff + kCkDirHeadSize + 2 * s;
    if (!pageAreaInside(out, ctx, dumped, entryOff, 2, "SQLI_CKDIR slots")) return -1;
    const uint32_t o = dumped.u16(entryOff);
    // The record's length word must be readable before it is used; the record's end is checked
    // separately below.
    if (o + 2 > limit) {
      writeBeyond(out, o, limit, pageSize, 4);
      return -1;
    }
    uint32_t n = dumped.u16(o);
    char line[80];
    snfmt(line, "Slot: %d Offset: x%X Len: %d.", s, o, n);
    out.printf("%s\n", line);
    // The line above has already shown the stored length; only the dump is shortened. A record at
    // 4000 of length 200 with a limit of 4096 prints 96 bytes, in six rows. The rows start at the
    // length word itself.
    if (o + n > limit) {
      out.printf("%s\n", "Only part of record was dumped.");
      n = limit - o;
    }
    const Bytes key = dumped.from(o);
    for (uint32_t off = 0; off < n; off += 16)
      hexDumpLine(out, key, static_cast<int32_t>(n), static_cast<int32_t>(off), -1);
    out.put('\n');
  }
  return 0;
}

int32_t fmt_SQLI_ROOTVCTR(Out& out, FormatContext& ctx, Bytes data) {
  writeStructHeader(out, ctx, kSQLI_ROOTVCTR.name, data, kSQLI_ROOTVCTR.size);
  LevelUp up(ctx);
  // Stops here and below return 0, and formatIndexNodePage ignores the result: it goes on to the
  // key directory, which it finds from the vector's length alone.
  if (!pageAreaInside(out, ctx, data, 0, kRootVectorIdefOff, kSQLI_ROOTVCTR.name)) return 0;
  printFields(out, ctx, data, kRootVectorHeadFields);
  if (data.chars(2, 4) != std::string_view("RTV8")) {
    out.printf("%s\n", "\r\nWARNING: Root page has not been migrated.  Index Definition not formatted.");
    return 0;
  }
  printFields(out, ctx, data, kRootVectorTailFields);
  // The first definition; a spatial one is followed by another, and an XML
  // one (other than the meta index) by one more.
  Cursor c(data);
  c.skip(kRootVectorIdefOff);
  uint32_t type = 0;
  if (!nextIndexDefinition(out, ctx, c, type)) return 0;
  // Each call replaces type, so the XML test below looks at the definition read last. A spatial
  // first definition followed by one with an XML bit other than meta therefore leads to a third.
  if ((type & kIdefSpatial) && !nextIndexDefinition(out, ctx, c, type)) return 0;
  if ((type & kIdefXmlAny) && !(type & kIdefXmlMeta)) nextIndexDefinition(out, ctx, c, type);
  return 0;
}

int32_t fmt_SQLD_IDEF(Out& out, FormatContext& ctx, Bytes data) {
  writeStructHeader(out, ctx, kSQLD_IDEF.name, data, kSQLD_IDEF.size);
  LevelUp up(ctx);
  printFields(out, ctx, data, kIdefFields);
  const uint32_t wanted = keyPartsShown(ctx, data);
  // Counts the key parts that lie wholly inside the record. Those print and the notice follows, so
  // a cut definition still shows what it has. Part 2, for instance, lies at 8 + 2 * 12 = 32.
  const uint32_t inside = elementsInside(data, kIdefHeadSize, kSQLD_KDEF.size, wanted);
  for (uint32_t i = 0; i < inside; ++i) {
    const uint32_t off = kIdefHeadSize + i * kSQLD_KDEF.size;
    writeFieldLabel(out, ctx, off, "keyparts[ix]");
    out.printf("[%d]", i);
    LevelUp deeper(ctx);
    fmt_SQLD_KDEF(out, ctx, data.sub(off, kSQLD_KDEF.size));
  }
  if (inside < wanted) writeOutsideRecord(out, &ctx, "keyparts");
  return 0;
}

QX5_STRUCT_FORMATTER(fmt_SQLD_KDEF, kKdef)
QX5_STRUCT_FORMATTER(fmt_SQLI_FRPG_HDR2, kFrpgHdr2)
QX5_STRUCT_FORMATTER(fmt_SQLI_FRPG_HDR1, kFrpgHdr1)

// ---- pages ---------------------------------------------------------------------------------

int32_t formatIndexSmpPage(Out& out, FormatContext& ctx, Bytes d) {
  if (!pageAreaInside(out, ctx, d, 0, 4, "SMP page header")) return 0;
  // The header kind is recognised by its own length: 80 in a 16-bit word, or 40 in a 32-bit word.
  // Both reads fit in the four bytes checked above.
  if (d.u16(0) == kSQLI_FRPG_HDR2.size) {
    if (pageAreaInside(out, ctx, d, 0, kSQLI_FRPG_HDR2.size, kSQLI_FRPG_HDR2.name)) fmt_SQLI_FRPG_HDR2(out, ctx, d);
  } else if (d.u32(0) == kSQLI_FRPG_HDR1.size) {
    if (pageAreaInside(out, ctx, d, 0, kSQLI_FRPG_HDR1.size, kSQLI_FRPG_HDR1.name)) fmt_SQLI_FRPG_HDR1(out, ctx, d);
  } else {
    out.printf("%s\n", "Old format smp page.");
  }
  return 0;
}

int32_t formatIndexNodePage(Out& out, FormatContext& ctx, Bytes page, uint32_t length, int32_t pageSize) {
  uint32_t limit = pageLimit(page, length);
  // A negative page size is not used as a bound; the dumped length alone then limits the walk.
  if (pageSize >= 0 && static_cast<uint32_t>(pageSize) < limit) limit = static_cast<uint32_t>(pageSize);
  const Bytes dumped = page.sub(0, limit);
  // The node header lies at the page's data offset, while the root vector, the directory and the
  // key records below are placed from the page start.
  const Bytes d = pageFrom(dumped, dumped.u16(kPageBegoff));
  const bool current = (dumped.u16(kPageRevnum) & 0x0F00) >= kCurrentIndexFormat;

  // A dump that ends before the root vector's place gets the first bounds
  // message; when the node header itself is cut, that message stands in
  // its place (its bytes are not printed).
  const Layout& header = current ? kSQLI_NODEHDR : kSQLI_PREV8_NODEHDR;
  const bool headerInside = d.has(0, header.size);
  if (headerInside) header.print(out, ctx, d);
  if (limit < kRootVectorPageOff) {
    if (pageSize >= static_cast<int32_t>(kRootVectorPageOff))
      out.printf("offset %d is larger than size of dumped data %d. ffstid=%d.\n", kRootVectorPageOff, limit, 1);
    else
      out.printf("offset %d is larger than page size %d. ffstid=%d.\n", kRootVectorPageOff, pageSize, 1);
    return -1;
  }
  if (!pageAreaInside(out, ctx, d, 0, header.size, header.name)) return -1;
  uint32_t dirOff = kRootVectorPageOff;
  // Offset 4 is the first byte of inPageType in the current layout, 19 is node_type in the earlier
  // one.
  const uint8_t nodeType = current ? d.u8(4) : d.u8(19);
  if (isRootNode(nodeType)) {
    const Bytes rootVector = dumped.from(kRootVectorPageOff);
    if (!pageAreaInside(out, ctx, rootVector, 0, kRootVectorIdefOff, kSQLI_ROOTVCTR.name)) return -1;
    fmt_SQLI_ROOTVCTR(out, ctx, rootVector);
    // On a root page the directory follows the root vector, whose first word is its length: 84 +
    // 1592 = 1676 for a full one. On other node pages it stays at 84.
    dirOff = kRootVectorPageOff + rootVector.u16(0);
    if (dirOff > limit) {
      writeBeyond(out, dirOff, limit, pageSize, 2);
      return -1;
    }
  }
  return fmt_SQLI_CKDIR(out, ctx, pageFrom(dumped, dirOff), &dumped, limit, pageSize);
}

int32_t formatIndexPage(Out& out, FormatContext& ctx, Bytes page, uint32_t length) {
  const Bytes dumped = page.sub(0, pageLimit(page, length));
  const int32_t size = pageSizeOf(dumped);
  if (!isValidPageSize(size)) {
    out.printf("datlen + begoff = %d is not a valid page size.\n", size);
    return 0;
  }
  const uint32_t begoff = dumped.u16(kPageBegoff);
  const bool current = (dumped.u16(kPageRevnum) & 0x0F00) >= kCurrentIndexFormat;
  // The bit counts only in the current format, since the earlier header has padding words at this
  // place.
  const bool type2 = current && (dumped.u32(begoff + 4) & kNodeType2);
  // Page numbers divisible by the interval, 0 included, are SMP pages. For 4096-byte pages the
  // interval is 3969 with the type 2 bit and 16001 without it, so page 7938 is an SMP page only in
  // the first case.
  const uint32_t interval = static_cast<uint32_t>(type2 ? size - 127 : 4 * size - 383);
  if (dumped.u32(kPageObjectPageNumber) % interval == 0)
    formatIndexSmpPage(out, ctx, pageFrom(dumped, begoff));
  else
    formatIndexNodePage(out, ctx, dumped, dumped.size(), size);
  return 0;
}

}  // namespace qx5

// Data pages and the records on them.
#include "sqld_pages.h"

#include <cstring>
#include <string_view>

#include "engn/sqt/bounds.h"
#include "engn/sqt/fmt.h"
#include "engn/sqt/hexrows.h"
#include "formatters/data/sqlb_page.h"
#include "formatters/data/sqld_values.h"

namespace qx5 {

namespace {

// ---- texts -------------------------------------------------------------------

// Record types named by their whole value.
constexpr CodeName kWholeRecTypeNames[] = {
    {0x84, "SQLD_ORECTYPE_BACKOVERFLOW"},
    {0x0C, "SQLD_ORECTYPE_REORGOVERFLOW"},
    {0x0A, "SQLD_ORECTYPE_REORGPOINTER"},
    {0x8A, "SQLD_ORECTYPE_REORGRIP"},
};
// Has no fallback text on purpose: a miss must come back as null, so that fmtEnum_oRecType goes on
// to name the two halves of the byte.
constexpr NameTable kWholeRecTypes{kWholeRecTypeNames};
// Any other record type: the name of its low four bits ...
constexpr CodeName kRecKindNames[] = {
    {0x0, "SQLD_ORECTYPE_NORMAL"},   {0x1, "SQLD_ORECTYPE_SPECIAL"}, {0x2, "SQLD_ORECTYPE_POINTER"},
    {0x4, "SQLD_ORECTYPE_OVERFLOW"}, {0x8, "SQLD_ORECTYPE_REORG"},
};
// Reached for low halves that combine bits, such as 0x3.
constexpr NameTable kRecKinds{kRecKindNames, "<nil>"};
// ... and of its high four bits, when they are exactly one of these.
constexpr CodeName kRecClassNames[] = {
    {0x10, ", SQLD_ORECTYPE_PUNC"},
    {0x80, ", SQLD_ORECTYPE_EXTRABIT"},
};
// Each name brings its own leading comma, so an empty fallback leaves no stray separator. Both
// bits together, 0x90, match neither entry and add nothing; the hex value at the end of the text
// still shows them.
constexpr NameTable kRecClasses{kRecClassNames, ""};

// The body's record type bits, in print order; with neither of the two
// low bits the record is an internal one.
constexpr uint8_t kIRecTypeFormatBits = 0x03;
// The order of the rows is the order of the output, so 0x80 stands before 0x40. Each name ends in
// a blank, which separates it from the next name or from the closing hex value.
constexpr FlagName kIRecTypeFlags[] = {
    {0x01, "SQLD_IRECTYPE_FIXEDVAR "},
    {0x02, "SQLD_IRECTYPE_VALCOMPRESS "},
    {0x80, "SQLD_IRECCLASS_ROWCOMPRESS "},
    {0x40, "SQLD_IRECCLASS_MULTIPAGE "},
};

// Text pieces appended into a caller's buffer, cut to its size; len()
// counts the whole text.
class TextBuf {
 public:
  // Terminates the buffer at once, so it is a valid string even when nothing is added. A size of 0
  // is accepted and leaves the buffer untouched. The buffer belongs to the caller and must outlive
  // this object.
  TextBuf(char* buf, size_t size) : buf_(buf), size_(size) {
    if (size_ > 0) buf_[0] = '\0';
  }
  // Appends as much as fits and keeps the terminator in place. With size 8, "abcde" and then
  // "fghij" leave "abcdefg" and a length of 10; later pieces store nothing but still count.
  void add(std::string_view s) {
    // Both tests protect the unsigned arithmetic: size_ - 1 would wrap for an empty buffer, and
    // the room below would wrap once len_ has passed the end.
    if (size_ > 0 && len_ < size_ - 1) {
      const size_t room = size_ - 1 - len_;
      const size_t n = s.size() < room ? s.size() : room;
      std::memcpy(buf_ + len_, s.data(), n);
      buf_[len_ + n] = '\0';
    }
    // Adds the full length of the piece, not the part that was stored.
    len_ += s.size();
  }
  // A result of size or more means the text was cut.
  size_t len() const { return len_; }

 private:
  // Borrowed from the caller, never freed here.
  char* buf_;
  size_t size_;
  // The length the text would have uncut, so it can exceed size_ and must not be used as an index
  // without the check in add.
  size_t len_ = 0;
};

// ---- field printers ----------------------------------------------------------

void writeORecType(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[96];
  fmtEnum_oRecType(s.u8(f.off), buf);
  out.printf("%s\n", buf);
}

void writeIRecType(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // Large enough for all flags at once: the four names take 101 characters and "(xff)" another 5.
  char buf[160];
  fmtFlags_iRecType(s.u8(f.off), buf);
  out.printf("%s\n", buf);
}

// A 6-byte record id in stored order: "x%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X".
void writeRid6(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  const uint32_t o = f.off;
  out.printf("x%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X\n", s.u8(o), s.u8(o + 1), s.u8(o + 2), s.u8(o + 3), s.u8(o + 4),
             s.u8(o + 5));
}

// "%d" of an unsigned byte or 16-bit word (0 to 255, 0 to 65535).
constexpr Field byteDec(uint32_t off, const char* name) { return {off, name, Read::U8, Show::Dec}; }
constexpr Field wordDec(uint32_t off, const char* name) { return {off, name, Read::U16, Show::Dec}; }

// ---- record layouts ------------------------------------------------------------

constexpr Field kRecHdrFields[] = {
    custom(0x0000, "oRecType", writeORecType),
    byteHex(0x0001, "oReserved", 1),
    wordDec(0x0002, "oTotRecLen"),
};
// The total length counts from the start of this header, so the record formatters subtract their
// fixed part from it to get the length of the data.
constexpr StructDesc kRecHdr{kSQLD_REC_HDR, kRecHdrFields};

constexpr Field kTrHeadFields[] = {
    custom(0x0000, "iRecType", writeIRecType),
    byteHex(0x0001, "iRecFlags", 1),
};
// These offsets count from the body, which starts 4 bytes into the record, right behind the record
// header.
constexpr StructDesc kTrHead{kSQLD_TRHEAD, kTrHeadFields};

// Print order is not offset order: the object state before the count of
// updates since the last statistics.
constexpr Field kDfHdrRecFields[] = {
    nested(0x0000, nullptr, kSQLD_REC_HDR),
    i32(0x0004, "dfhPageCount"),
    lsn8(0x0008, "dfhLifeLSN"),
    hex(0x0014, "dfhObjectState", Read::U16),
    u32(0x0010, "dfhUdiSinceRunstats"),
    hex(0x0016, "dfhFlags", Read::U16),
    byteHex(0x0018, "dfhReserved", 8),
};
constexpr StructDesc kDfHdrRec{kSQLD_DF_HDR_REC, kDfHdrRecFields};

constexpr Field kBlockHdrRecFields[] = {
    nested(0x0000, nullptr, kSQLD_REC_HDR),
    byteHex(0x0004, "reserved1", 4),
    hex64(0x0008, "freedByTidval"),
    byteHex(0x0010, "reserved2", 4),
};
// The map follows the last fixed field, which starts at 0x10 and is 4 bytes long.
constexpr uint32_t kBlockHdrMapOff = 20;

constexpr Field kTDescRecFields[] = {
    nested(0x0000, nullptr, kSQLD_TRHEAD),
    wordDec(0x0002, "numcols"),
};
// The first column description comes directly after the 16-bit column count at offset 2.
constexpr uint32_t kTDescColumnsOff = 4;

constexpr Field kMultiPageRecFields[] = {
    nested(0x0000, nullptr, kSQLD_TRHEAD),
    u16(0x0002, "multRecType"),
    u32(0x0004, "multRecFlags"),
    u32(0x0008, "multRecOrdinal"),
    u32(0x000C, "multNumRec"),
    custom(0x0010, "multPrevRID", writeRid6, 6),
    custom(0x0016, "multNextRID", writeRid6, 6),
};
constexpr StructDesc kMultiPageRec{kSQLD_MULTIPAGEREC, kMultiPageRecFields};

constexpr uint32_t kTDataRecFixedPart = 8;  // record header, body header, the count or length

constexpr Field kTDirRecFields[] = {
    nested(0x0000, nullptr, kSQLD_TRHEAD),
    byteHex(0x0002, "tdirVersion", 1),
    byteHex(0x0003, "tdirMetaIndexFlag", 1),
    i32(0x0004, "tdirMetaRootPage"),
    byteHex(0x0008, "tdirFlags", 8),
    i16(0x0010, "tdirMaxInsertSearch"),
    byteHex(0x0024, "tdirReserved", 16),
};
// Follows the reserved bytes directly: 0x24 + 16 = 0x34.
constexpr uint32_t kCheckPendingOff = 0x34;
// Offsets count from the start of the table directory record.
constexpr Field kCheckPendingFields[] = {
    byteDec(0x0034, "tdirCPdata.tdirCPconstraintStatus"),
    byteHex(0x0035, "tdirCPdata.tdirCPpad4size", 3),
    byteHex(0x0038, "tdirCPdata.tdirCPlastDeltaBIDpage", 4),
    byteHex(0x003C, "tdirCPdata.tdirCPconstraintRIDpage", 4),
    lsn8(0x0040, "tdirCPdata.tdirCPloadLSN"),
};
// The flag bytes repeated after the check-pending data: one byte from
// every eighth offset from the flags on.
constexpr uint32_t kTDirFlagsOff = 0x08;

// Offsets count from the data area, not from the start of the page. The last field ends at 0x14,
// which is where the slot directory begins.
constexpr Field kDataPageHeaderFields[] = {
    wordDec(0x0000, "slot_count"),   wordDec(0x0002, "tot_free_sp"), wordDec(0x0004, "tot_resv_sp"),
    wordDec(0x0006, "tot_resv_young"), wordDec(0x0008, "max_rec_sz"), wordDec(0x000A, "free_blk_ptr"),
    tid(0x000C, "youngest_tid"),     byteHex(0x0012, "rsvd", 2),
};
// Also the base for record positions: a directory entry holds a distance from this point, not from
// the start of the data area.
constexpr uint32_t kSlotDirOff = 20;

// ---- helpers -------------------------------------------------------------------

// A record formatter prints only a record whose fixed part lies inside the
// dumped bytes; otherwise the notice names it and the walk stops.
int32_t printRecord(Out& out, FormatContext& ctx, const Bytes& rec, const StructDesc& d, uint32_t need) {
  // The -1 travels back through formatSlotRecord and ends the slot walk.
  if (!pageAreaInside(out, ctx, rec, 0, need, d.name)) return -1;
  printStruct(out, ctx, rec, d);
  return 0;
}

// m bytes of area as hex-dump lines with one offset column, as far as the
// area holds them; false when some lie outside it.
bool dumpRecordBytes(Out& out, const Bytes& area, int32_t m) {
  // Expects m above zero, which both callers check first; a negative m would turn into a huge
  // unsigned number in this comparison and dump the whole area.
  const int32_t inside = static_cast<uint32_t>(m) <= area.size() ? m : static_cast<int32_t>(area.size());
  // For 40 bytes the rows start at 0, 16 and 32, the last with 8 bytes.
  for (int32_t off = 0; off < inside; off += 16) hexDumpLine(out, area, inside, off, -1);
  return inside == m;
}

// Slot s of a data page whose record starts at rec: the formatters its
// kind asks for; negative to stop the walk.
int32_t formatSlotRecord(Out& out, FormatContext& ctx, uint32_t page, uint32_t s, const Bytes& rec,
                         uint32_t length) {
  const uint8_t o = rec.u8(0);
  const uint8_t i = rec.u8(4);  // 0 when the record ends sooner
  const Bytes body = pageFrom(rec, 4);
  // Prints the record header and then the body, or stops if the header fails. Data records do not
  // go through it: their formatter prints the header itself and needs the whole record for its
  // total length.
  auto headerThen = [&](int32_t (*fn)(Out&, FormatContext&, Bytes)) {
    const int32_t rc = fmt_SQLD_REC_HDR(out, ctx, rec);
    return rc < 0 ? rc : fn(out, ctx, body);
  };
  // On pages other than 0 the type bits choose the formatter; on page 0 the first four slots have
  // fixed roles.
  if (page != 0) {
    if (o & 0x01) {
      if (s == 0) return fmt_SQLD_FREE_SP_REC(out, ctx, rec);
      if (s == 1) {
        fmt_SQLD_BLOCK_HDR_REC(out, ctx, rec, length);  // its result does not stop the walk
        return 0;
      }
      out.printf("Unknown special record on page %d, slot %d\n", static_cast<int32_t>(page), s);
      return -1;
    }
    // The order of the tests matters. With o = 0x04, a body type of 0x00 is a table description,
    // 0x40 a multi-page record, and 0x01 an ordinary data record.
    if ((i & kIRecTypeFormatBits) == 0 && (i & 0x40) == 0 && (o & 0x04)) return headerThen(fmt_SQLD_TDESCREC);
    if (i & 0x40) return headerThen(fmt_SQLD_MULTIPAGEREC);
    return fmt_SQLD_TDATAREC(out, ctx, rec, length);
  }
  // Slots 0 and 1 must carry the special bit, or the walk ends with a message. Slots 2 and 3 are
  // picked by their number alone, without a look at the type bytes; from slot 4 on, only the
  // multi-page bit matters.
  switch (s) {
    case 0:
      if (!(o & 0x01)) {
        out.write("Invalid record type for page0 in slot SLOT_DFHR.\n");
        return -1;
      }
      return fmt_SQLD_DF_HDR_REC(out, ctx, rec);
    case 1:
      if (!(o & 0x01)) {
        out.write("Invalid record type for page0 in slot SLOT_FSCRp0.\n");
        return -1;
      }
      return fmt_SQLD_FREE_SP_REC(out, ctx, rec);
    case 2: return headerThen(fmt_SQLD_TDIRREC);
    case 3: return headerThen(fmt_SQLD_TDESCREC);
    default:
      if (i & 0x40) return headerThen(fmt_SQLD_MULTIPAGEREC);
      return fmt_SQLD_TDATAREC(out, ctx, rec, length);
  }
}

// The slot walk over at most 255 slots of the directory in d (the data
// area up to the end of the dumped bytes). Directory entries outside the
// dumped bytes were announced with the directory; a record that does not
// fit ends the walk with its notice.
void walkSlots(Out& out, FormatContext& ctx, const Bytes& page, const Bytes& d, uint32_t length) {
  // The page number comes from the page header, so it is read from page; the directory and the
  // records are read from d.
  const uint32_t pageNumber = page.u32(kPageObjectPageNumber);
  const uint32_t slotCount = d.u16(0);
  const uint32_t walked = slotCount < kMaxWalkedSlots ? slotCount : kMaxWalkedSlots;
  // Counts only entries lying wholly inside the bytes, so the reads in the loop need no further
  // check.
  const uint32_t inside = elementsInside(d, kSlotDirOff, 2, walked);
  for (uint32_t s = 0; s < inside; ++s) {
    const int16_t offset = d.i16(kSlotDirOff + 2 * s);
    // Passes over deleted slots, stored as -1, and any other entry not above zero, without
    // printing a slot heading.
    if (offset <= 0) continue;
    // An entry of 100 means byte 120 of the data area. The cast is harmless because the value is
    // positive here.
    const uint32_t r = kSlotDirOff + static_cast<uint32_t>(offset);
    const Indent ind(ctx);
    out.printf("\n%sSlot[%d]:\n", ind.c_str(), s);
    // Covers just the record header, enough to read the first type byte. Each formatter then
    // checks the larger part it needs.
    if (!pageAreaInside(out, ctx, d, r, 4, "Slot record")) return;
    if (formatSlotRecord(out, ctx, pageNumber, s, d.from(r), length) < 0) return;
  }
}

}  // namespace

// ---- texts ---------------------------------------------------------------------

int fmtEnum_oRecType(uint8_t type, char* buf, size_t size) {
  // The whole value goes first, because splitting 0x84 would give an overflow with the extra bit
  // instead of its own name. A value without one is split: 0x14 becomes "SQLD_ORECTYPE_OVERFLOW,
  // SQLD_ORECTYPE_PUNC (x14)", and 0x03 becomes "<nil> (x3)".
  if (const char* whole = findName(kWholeRecTypes, type)) return snfmt(buf, size, "%s (x%x)", whole, type);
  char kind[32];
  codeNameText(kind, sizeof kind, kRecKinds, type & 0x0F);
  char cls[32];
  codeNameText(cls, sizeof cls, kRecClasses, type & 0xF0);
  return snfmt(buf, size, "%s%s (x%x)", kind, cls, type);
}

// Builds the text from all bits that are set: 0x41 gives "SQLD_IRECTYPE_FIXEDVAR
// SQLD_IRECCLASS_MULTIPAGE (x41)", while 0x40 alone starts with the internal name. The result is 0
// even when the text was cut, unlike the text length fmtEnum_oRecType takes from snfmt.
int fmtFlags_iRecType(uint8_t type, char* buf, size_t size) {
  TextBuf t(buf, size);
  if ((type & kIRecTypeFormatBits) == 0) t.add("SQLD_IRECTYPE_INTERNAL ");
  for (const FlagName& f : kIRecTypeFlags)
    if (type & f.mask) t.add(f.name);
  char tail[16];
  snfmt(tail, "(x%x)", type);
  t.add(tail);
  return 0;
}

// ---- records -------------------------------------------------------------------

int32_t fmt_SQLD_REC_HDR(Out& out, FormatContext& ctx, Bytes rec) {
  return printRecord(out, ctx, rec, kRecHdr, kSQLD_REC_HDR.size);
}

int32_t fmt_SQLD_TRHEAD(Out& out, FormatContext& ctx, Bytes body) {
  return printRecord(out, ctx, body, kTrHead, kSQLD_TRHEAD.size);
}

int32_t fmt_SQLD_DF_HDR_REC(Out& out, FormatContext& ctx, Bytes rec) {
  return printRecord(out, ctx, rec, kDfHdrRec, kSQLD_DF_HDR_REC.size);
}

int32_t fmt_SQLD_FREE_SP_REC(Out& out, FormatContext& ctx, Bytes rec) {
  if (!pageAreaInside(out, ctx, rec, 0, kSQLD_FREE_SP_REC.size, kSQLD_FREE_SP_REC.name)) return -1;
  const uint16_t totLen = rec.u16(2);
  // The header shows the length stored in the record, since the number of entries varies from
  // record to record.
  writeStructHeader(out, ctx, kSQLD_FREE_SP_REC.name, rec, totLen);
  LevelUp up(ctx);
  fmt_SQLD_REC_HDR(out, ctx, rec);
  // The entries fill the record behind its 4-byte header: a total length of 1004 gives 500. The
  // test keeps a length below 4 from wrapping around in the unsigned subtraction.
  const uint32_t wanted = totLen > 4 ? (totLen - 4u) / 2 : 0;
  const uint32_t inside = elementsInside(rec, 4, 2, wanted);
  char label[32];
  for (uint32_t i = 0; i < inside; ++i) {
    snfmt(label, "free_sp_ent[%d]", i);
    writeFieldLabel(out, ctx, 4 + 2 * i, label);
    out.printf("%d\n", rec.u16(4 + 2 * i));
  }
  if (inside < wanted) writeOutsideRecord(out, &ctx, "free_sp_ent");
  return 0;
}

int32_t fmt_SQLD_BLOCK_HDR_REC(Out& out, FormatContext& ctx, Bytes rec, uint32_t length) {
  if (!pageAreaInside(out, ctx, rec, 0, kBlockHdrMapOff, kSQLD_BLOCK_HDR_REC.name)) return -1;
  writeStructHeader(out, ctx, kSQLD_BLOCK_HDR_REC.name, rec, kSQLD_BLOCK_HDR_REC.size);
  LevelUp up(ctx);
  printFields(out, ctx, rec, kBlockHdrRecFields);
  // Signed on purpose: a total length of 12 gives -8, which the next test reports, where an
  // unsigned result would look like a huge map.
  const int32_t m = static_cast<int32_t>(rec.u16(2)) - static_cast<int32_t>(kBlockHdrMapOff);
  if (m <= 0 || static_cast<uint32_t>(m) > length) {
    out.printf("Length of record, %d, isn't correct\n", m);
    return -1;
  }
  writeFieldLabel(out, ctx, kBlockHdrMapOff, "emptyPageMap");
  out.put('\n');
  // A map that is cut short gets the notice but still returns 0; only a length that cannot be
  // right returns -1.
  if (!dumpRecordBytes(out, pageFrom(rec, kBlockHdrMapOff), m)) writeOutsideRecord(out, &ctx, "emptyPageMap");
  return 0;
}

int32_t fmt_SQLD_TDESCREC(Out& out, FormatContext& ctx, Bytes body) {
  // Only the first 4 bytes must be there, enough for the column count; the column formatter gets
  // whatever bytes remain.
  if (!pageAreaInside(out, ctx, body, 0, kTDescColumnsOff, kSQLD_TDESCREC.name)) return -1;
  writeStructHeader(out, ctx, kSQLD_TDESCREC.name, body, kSQLD_TDESCREC.size);
  LevelUp up(ctx);
  printFields(out, ctx, body, kTDescRecFields);
  out.put('\n');
  fmt_SQLD_COLUMN(out, ctx, pageFrom(body, kTDescColumnsOff), body.u16(2));
  return 0;
}

int32_t fmt_SQLD_MULTIPAGEREC(Out& out, FormatContext& ctx, Bytes body) {
  return printRecord(out, ctx, body, kMultiPageRec, kSQLD_MULTIPAGEREC.size);
}

int32_t fmt_SQLD_TDATAREC(Out& out, FormatContext& ctx, Bytes rec, uint32_t length) {
  if (!pageAreaInside(out, ctx, rec, 0, kTDataRecFixedPart, kSQLD_TDATAREC.name)) return -1;
  // The result can be ignored, because the check above has already shown 8 bytes to be present and
  // the header needs 4 of them.
  fmt_SQLD_REC_HDR(out, ctx, rec);
  const Bytes body = rec.from(4);
  writeStructHeader(out, ctx, kSQLD_TDATAREC.name, body, kSQLD_TDATAREC.size);
  LevelUp up(ctx);
  fmt_SQLD_TRHEAD(out, ctx, body);
  // The same 16-bit word has two meanings: with the value-compression bit set it is a column
  // count, otherwise the length of the fixed part.
  writeFieldLabel(out, ctx, 0x0002, (body.u8(0) & 0x02) ? "dmsRecNumCols" : "dmsRecFixedLen");
  out.printf("%d\n", body.u16(2));
  const int32_t m = static_cast<int32_t>(rec.u16(2)) - static_cast<int32_t>(kTDataRecFixedPart);
  // The sign is tested before the cast, so a total length of 8 or less cannot pass as a large
  // number. Such a record returns -1 and ends the walk.
  if (m > 0 && static_cast<uint32_t>(m) < length) {
    writeFieldLabel(out, ctx, 0x0004, "dmsRecData");
    out.put('\n');
    if (dumpRecordBytes(out, pageFrom(rec, kTDataRecFixedPart), m)) return 0;
    writeOutsideRecord(out, &ctx, "dmsRecData");
    // Incomplete data ends the slot walk here, whereas a cut block map does not.
    return -1;
  }
  out.printf("Length of record, %d, is larger then size of page %d\n", m, static_cast<int32_t>(length));
  return -1;
}

int32_t fmt_SQLD_TDIRREC(Out& out, FormatContext& ctx, Bytes body) {
  if (!pageAreaInside(out, ctx, body, 0, kSQLD_TDIRREC.size, kSQLD_TDIRREC.name)) return -1;
  writeStructHeader(out, ctx, kSQLD_TDIRREC.name, body, kSQLD_TDIRREC.size);
  LevelUp up(ctx);
  printFields(out, ctx, body, kTDirRecFields);
  // Only the header line gets the sub-area. The fields below are printed from body, because their
  // offsets already count from the start of the directory record.
  writeStructHeader(out, ctx, kSQLD_CHECKPENDING_DATA.name, body.sub(kCheckPendingOff, kSQLD_CHECKPENDING_DATA.size),
                    kSQLD_CHECKPENDING_DATA.size);
  {
    // The inner scope ends before the flags line, which therefore goes back to the level of the
    // record's own fields.
    LevelUp deeper(ctx);
    printFields(out, ctx, body, kCheckPendingFields);
  }
  writeFieldLabel(out, ctx, kTDirFlagsOff, "tdirFlags");
  // Takes the bytes at offsets 8, 16, 24 and 32 of the body.
  out.printf("%02x%02x%02x%02x\n", body.u8(kTDirFlagsOff), body.u8(kTDirFlagsOff + 8), body.u8(kTDirFlagsOff + 16),
             body.u8(kTDirFlagsOff + 24));
  return 0;
}

// ---- the page ------------------------------------------------------------------

int32_t formatDataPageHeader(Out& out, FormatContext& ctx, Bytes d) {
  printFields(out, ctx, d, kDataPageHeaderFields);
  const uint32_t slotCount = d.u16(0);
  // Returning -1 makes the caller skip the slot walk, since a count this large says the directory
  // cannot be relied on.
  if (slotCount > kMaxDataPageSlots) {
    out.printf("Number of slots, %d, exceeds maximum %d.\n", slotCount, kMaxDataPageSlots);
    return -1;
  }
  // The listing covers the whole directory, while walkSlots formats the records of at most 255
  // slots.
  const uint32_t inside = elementsInside(d, kSlotDirOff, 2, slotCount);
  char label[32];
  for (uint32_t i = 0; i < inside; ++i) {
    const uint32_t off = kSlotDirOff + 2 * i;
    snfmt(label, "blk.slot_dir[%d]", i);
    writeFieldLabel(out, ctx, off, label);
    const int16_t v = d.i16(off);
    if (v == -1)
      out.write("SQLD_DELREC\n");
    else
      out.printf("%d\n", v);
  }
  // A directory that is cut short does not fail the page: the result stays 0, and the walk goes on
  // with the entries that are present.
  if (inside < slotCount) writeOutsideRecord(out, &ctx, "blk.slot_dir");
  return 0;
}

int32_t fmt_SQLD_DPG_DATA(Out& out, FormatContext& ctx, Bytes page, uint32_t length) {
  // Everything below works on this cut, so no record is read beyond the dumped length even when
  // the page claims more.
  const Bytes dumped = page.sub(0, pageLimit(page, length));
  // The data area starts where the page header says it does, not at a fixed offset.
  const Bytes d = pageFrom(dumped, dumped.u16(kPageBegoff));
  writeStructHeader(out, ctx, kSQLD_DPG_DATA.name, d, kSQLD_DPG_DATA.size);
  {
    LevelUp up(ctx);
    const int32_t size = pageSizeOf(dumped);
    // The slot walk runs only after three checks: a valid page size, a complete fixed header and
    // an acceptable slot count. The struct header above is already printed by then, so a rejected
    // page still shows where its data area lies.
    if (!isValidPageSize(size)) {
      out.printf("data length + beginning offset = %d is not a valid page size.\n", size);
    } else if (pageAreaInside(out, ctx, d, 0, kSlotDirOff, kSQLD_DPG_DATA.name) &&
               formatDataPageHeader(out, ctx, d) >= 0) {
      walkSlots(out, ctx, dumped, d, length);
    }
  }
  // Written after the level has dropped back, and on every path, so a rejected page ends with the
  // same blank line as a good one.
  out.put('\n');
  return 0;
}

}  // namespace qx5

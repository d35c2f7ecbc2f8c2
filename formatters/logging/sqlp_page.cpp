/*
 * Prints 4096-byte log pages: the header fields and then, unless only the header is wanted, a hex
 * dump of the 4080 data bytes and a list of the records that start on the page. The list begins at
 * the header's first index and uses each record's own size as the step to the next, moving a start
 * LSN along with it. A page is laid out as 12 header bytes, the data, and a checksum word at 4092.
 */
#include "sqlp_page.h"

#include "dps_style.h"
#include "engn/sqt/bounds.h"
#include "engn/sqt/cursor.h"
#include "sqlp_append.h"
#include "sqlp_lrh.h"

namespace qx5 {

namespace {

constexpr DpsStyle kPageStyle{33};

constexpr DpsLine kPageCounts[] = {
    dps::udec(0, "Byte Count =", Read::U16),
    dps::udec(2, "First Index =", Read::U16),
};
constexpr DpsLine kPageTail[] = {
    dps::hex4(4, "PHFlags ="),
    dps::lsnGrouped(6, "Page LSN ="),
    dps::withTail(dps::udec(kLogPageCheckSum, "CheckSum ="), " "),
};

constexpr DpsLine kLsnLine = dps::lsnGrouped(0, "Log Sequence Number =");

// A byte of the text column: itself when printable (a backslash and a
// percent sign twice), else ".".
char* putLogChar(char* p, uint8_t c) {
  if (c < 0x20 || c > 0x7E) {
    *p++ = '.';
    return p;
  }
  *p++ = static_cast<char>(c);
  if (c == '\\' || c == '%') *p++ = static_cast<char>(c);
  return p;
}

}  // namespace

void hexDumpLogPage(Out& out, Bytes data, int32_t length) {
  // Tested before the cast to unsigned, where a negative length would turn into a huge one and
  // dump all of the data.
  if (length <= 0) return;
  static constexpr char kLower[] = "0123456789abcdef";
  const uint32_t n = static_cast<uint32_t>(length) < data.size() ? static_cast<uint32_t>(length) : data.size();
  for (uint32_t row = 0; row < n; row += 16) {
    // A full row takes 32 digits and 8 blanks. The text column can need 32 characters when all 16
    // bytes are doubled, which with the NUL fills its 33-byte buffer.
    char hex[81];
    char chars[33];
    char* h = hex;
    char* c = chars;
    for (uint32_t k = 0; k < 16 && row + k < n; ++k) {
      const uint8_t v = data.u8(row + k);
      *h++ = kLower[v >> 4];
      *h++ = kLower[v & 0xF];
      if (k % 2 == 1) *h++ = ' ';
      c = putLogChar(c, v);
    }
    *h = '\0';
    *c = '\0';
    // The hex column is right-aligned, so a short last row has its digits pushed to the right,
    // next to the text.
    out.printf("%55s   %s \n", static_cast<const char*>(hex), static_cast<const char*>(chars));
  }
}

void fmtDps_logRecordList(Out& out, Bytes page) {
  const uint32_t first = page.u16(2);
  const uint32_t bytes = page.u16(0);
  char text[96];
  if (first == 0) {
    out.printf("%60s \n", "No log records start on this page");
    out.write("\n");
    return;
  }
  // Stops before any record is read if either header value exceeds the 4080 data bytes.
  if (first > kLogPageData || bytes > kLogPageData) {
    snfmt(text, "firstindex %d or bytecount %d too big!!", first, bytes);
    out.printf("%60s\n", static_cast<const char*>(text));
    out.write("\n");
    return;
  }
  // The first index counts from the page start and the byte count does not include the header,
  // hence the added 12: with 100 bytes, an index of 112 passes and 113 warns. The warning does not
  // return, but the loop below then lists nothing, as its start already lies past the byte count.
  if (bytes + kLogPageHeader < first) {
    snfmt(text, "WARNING: firstindex %d bigger than bytecount %d!", first, bytes);
    out.printf("%60s\n", static_cast<const char*>(text));
  }

  // The start LSN of each record: the page's LSN without its low 12 bits,
  // plus the record's offset on the page.
  uint8_t lsn[6];
  // For example, a page LSN of 000000005FF0 and a first index of 12 give a first record LSN of
  // 00000000500C.
  storeLsn(lsnValue(page.sub(6, 6)) & ~uint64_t{0xFFF}, lsn);
  lsnAddOffset(lsn, first, lsn);

  // Records are walked by their own sizes, never past the checksum word.
  Cursor walk(page.sub(0, kLogPageCheckSum));
  walk.skip(first);
  bool headingDone = false;
  while (!walk.atEnd() && walk.pos() < bytes) {
    const Bytes rec = walk.peek();
    // Twenty bytes cover the fields read unconditionally below, the last being the six-byte
    // transaction id at 14.
    if (rec.size() < kListedHeaderBytes) {
      out.write("         Partial log record - header not dumped");
      break;
    }
    const uint32_t size = rec.u32(0);
    const uint16_t type = rec.u16(4);
    char typeName[40];
    codeNameText(typeName, sizeof typeName, kLogRecordTypes, type);
    char tid[13];
    dpsHexUpper(rec.sub(14, 6), 6, tid, sizeof tid);
    // The column heading waits for the first record that can be listed, so a page with only a
    // partial header gets none.
    if (!headingDone) {
      out.write("              lsn     size         type        flag    backlsn        tid        complsn\n");
      headingDone = true;
    }
    out.printf("         %2.2X%2.2X%2.2X%2.2X%2.2X%2.2X %4.4d %-21s %d  %2.2X%2.2X%2.2X%2.2X%2.2X%2.2X %s", lsn[0],
               lsn[1], lsn[2], lsn[3], lsn[4], lsn[5], static_cast<int32_t>(size),
               static_cast<const char*>(typeName), rec.u16(6), rec.u8(8), rec.u8(9), rec.u8(10), rec.u8(11),
               rec.u8(12), rec.u8(13), static_cast<const char*>(tid));
    // The compensation LSN only where all of it lies before the checksum.
    if (isCompensationType(type) && rec.has(20, 6))
      out.printf(" %2.2X%2.2X%2.2X%2.2X%2.2X%2.2X\n", rec.u8(20), rec.u8(21), rec.u8(22), rec.u8(23), rec.u8(24),
                 rec.u8(25));
    else
      out.write("\n");
    // A zero size would keep the walk on the same record forever. The record's line has already
    // been printed, so the odd size stays visible.
    if (size == 0 || size > kLogPageData) break;
    walk.skip(size);
    // The LSN must advance by the same size as the walk, or the printed LSNs drift from the
    // records.
    lsnAddOffset(lsn, size, lsn);
  }
  out.write("\n");
}

void fmtDps_SQLP_LFPB(Out& out, Bytes page, int32_t headerOnly) {
  if (!dpsHolds(out, page, kSQLP_LFPB)) return;
  printDpsLines(out, page, kPageStyle, kPageCounts);
  const uint32_t first = page.u16(2);
  // The dump below starts after the 12 header bytes, so a first index of 44 is found at offset 32
  // there.
  if (first != 0 && headerOnly == 0) out.printf("\n %33s %u", "First Index in Dump =", first - kLogPageHeader);
  printDpsLines(out, page, kPageStyle, kPageTail);
  if (headerOnly != 0) {
    out.write("\n");
    return;
  }
  out.write("\n      Hex Dump of logdata in SQLP_LFPB ------------------------\n");
  hexDumpLogPage(out, page.sub(kLogPageHeader, kLogPageData), static_cast<int32_t>(kLogPageData));
  out.write("\n      Log Record Dump -----------------------------------------\n");
  fmtDps_logRecordList(out, page);
}

void fmtDps_SQLP_LSN(Out& out, Bytes data) {
  if (!dpsHolds(out, data, kSQLP_LSN)) return;
  printDpsLine(out, data, DpsStyle{45}, kLsnLine);
}

}  // namespace qx5

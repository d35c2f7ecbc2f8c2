/*
 * Turns the bytes of DRDA send and receive buffers, and the entries of the communication trace,
 * into readable text. walkDssPieces reads the DSS headers and hands out one captioned piece at a
 * time; formatDrdaBufferRecord and appendDssPieces supply the callback that dumps it, the first in
 * the buffer layout, the second in the trace layout. formatDrdaCommTrace picks the form by entry
 * type and tests the size of a fixed structure before its fields are read. A length that runs past
 * the bytes present is reported after the bytes that could be shown, so a truncated record still
 * yields a dump.
 */
#include "formatters/drda/drda_buffers.h"

#include <string>

#include "engn/sqt/bounds.h"
#include "engn/sqt/cursor.h"
#include "formatters/drda/ddm_codepoints.h"
#include "formatters/services/sqlca.h"
#include "platform/engine.h"

namespace qx5 {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
// With four offset digits the ASCII text starts at column 42 in the buffer layout and 44 in the
// trace layout, counted from 0. Filling captions to 45 puts the "(ASCII)" that follows them above
// that text in both.
constexpr uint32_t kCaptionWidth = 45;
constexpr uint8_t kDssMarker = 0xD0;
constexpr uint32_t kDssTypeEncrypted = 4;
// A DSS header is looked at only when its first code point is inside.
constexpr uint32_t kDssHeaderNeed = 10;

// A null result also tells the walk not to rely on the header's length.
const char* dssTypeName(uint32_t type) {
  switch (type) {
    case 1: return "RQSDSS";
    case 2: return "RPYDSS";
    case 3: return "OBJDSS";
    case 4: return "OBJDSS ENCRYPTED";
    case 5: return "RQSDSS NOREPLY";
    default: return nullptr;
  }
}

// One piece of a buffer: its bytes, its caption (not padded), and whether
// its own length reached past the end of the bytes.
struct DssPiece {
  Bytes bytes;
  std::string caption;
  bool cut = false;
};

// Cuts data into pieces DSS by DSS and hands each to `each`. Every piece
// holds at least one byte, so the walk always ends.
template <class F>
void walkDssPieces(const Bytes& data, F&& each) {
  Cursor c(data);
  // Set when the length just read had its high bit on: the next bytes then start with a bare
  // 2-byte length, not with a DSS header.
  bool continued = false;
  bool first = true;
  bool encrypted = false;
  DssPiece piece;
  while (!c.atEnd()) {
    const Bytes at = c.peek();
    const uint32_t remaining = c.remaining();
    // Branches that find no usable length leave this value, so the piece takes the rest and the
    // walk ends.
    uint64_t length = remaining;
    if (continued) {
      // A continuation segment leads with its own 2-byte length. A length
      // of 0, or a segment whose length lies beyond the record, is the rest
      // of the bytes, and the logical record ends there.
      piece.caption = "             NEXT DSS LOGICAL RECORD";
      // Cleared before the length is read, so a segment with no length, or a length of 0, ends the
      // chain.
      continued = false;
      if (remaining >= 2) {
        const uint16_t ll = at.u16be(0);
        // The length counts its own two bytes. 0x8005 is a 5-byte segment with another one behind
        // it; 0x0005 is a 5-byte segment that closes the logical record.
        if ((ll & 0x7FFFu) != 0) {
          continued = (ll & 0x8000u) != 0;
          length = ll & 0x7FFFu;
        }
      }
    } else if (remaining < kDssHeaderNeed) {
      // The first code point occupies bytes 8 and 9, so with fewer than 10 bytes left there is
      // nothing to name the piece by.
      piece.caption = "            UNKNOWN ???DSS";
    } else if (at.u8(2) == kDssMarker) {
      const uint16_t ll = at.u16be(0);
      continued = (ll & 0x8000u) != 0;
      length = ll & 0x7FFFu;
      // A zero length would not move the cursor and the loop would never end; 10 steps over the
      // header and the first code point.
      if (length == 0) length = kDssHeaderNeed;
      // Only the low half of the byte is the type: 0x41 and 0x01 both give 1, RQSDSS.
      const uint32_t type = at.u8(3) & 0x0Fu;
      encrypted = type == kDssTypeEncrypted;
      const char* typeName = dssTypeName(type);
      if (typeName == nullptr) {
        typeName = "???DSS";
        length = remaining;
      }
      const CodePointEntry& cp = findCodePointEntry(at.u16be(8));
      // An entry with code point 0 casts doubt on the header, so the rest becomes one piece. An
      // encrypted DSS after the first piece keeps its header length, and the walk can go on to the
      // DSS behind it.
      if (cp.codePoint == 0 && (first || !encrypted)) length = remaining;
      piece.caption = "            ";
      piece.caption += cp.name;
      piece.caption += ' ';
      piece.caption += typeName;
    } else {
      piece.caption = "             NEXT BUFFER";
    }
    // Compared with the count taken before the cursor moves: a header that claims 200 bytes when
    // 120 remain sets cut.
    piece.cut = length > remaining;
    piece.bytes = c.take(length);
    first = false;
    each(piece);
  }
}

// The two layouts differ in one character: 0x7E prints as itself in buffer rows and as a dot in
// trace rows.
inline bool printableStream(uint8_t b) { return b >= 0x20 && b <= 0x7E; }
inline bool printableTrace(uint8_t b) { return b >= 0x20 && b <= 0x7D; }

// "%04X" of an offset into p; returns the end.
char* putOffset(char* p, uint32_t v) {
  // At least four digits, more when the offset needs them: 0x40 gives 0040 and 0x12345 gives
  // 12345. The limit of 8 keeps the shift below the 32 bits of v.
  int digits = 4;
  while (digits < 8 && (v >> (4 * digits)) != 0) ++digits;
  for (int k = digits - 1; k >= 0; --k) *p++ = kHexDigits[(v >> (4 * k)) & 0xF];
  return p;
}
inline char* putHex(char* p, uint8_t b) {
  *p++ = kHexDigits[b >> 4];
  *p++ = kHexDigits[b & 0xF];
  return p;
}

// The rows of one piece in the buffer layout.
void writePieceRows(Out& out, std::string_view caption, const Bytes& piece) {
  out.write(caption);
  out.write("(ASCII)           (EBCDIC)");
  out.write("\n        0 1 2 3 4 5 6 7  8 9 A B C D E F  0123456789ABCDEF  0123456789ABCDEF\n");
  const uint32_t n = piece.size();
  if (n == 0) {
    out.write("0000:  \n\n");
    return;
  }
  for (uint32_t row = 0; row < n; row += 16) {
    const uint32_t k = n - row < 16 ? n - row : 16;
    // The longest row takes 81 characters: 8 offset digits, 3 for the colon and blanks, 33 of hex,
    // two 16-character texts with 2 blanks before each, and the newline.
    char line[128];
    char* p = putOffset(line, row);
    *p++ = ':';
    *p++ = ' ';
    *p++ = ' ';
    char ascii[16];
    char ebcdic[16];
    // Places past the end of a short last row stay blank in the ASCII text but show as dots in the
    // EBCDIC text.
    for (uint32_t i = 0; i < 16; ++i) {
      ascii[i] = ' ';
      ebcdic[i] = '.';
    }
    for (uint32_t i = 0; i < k; ++i) {
      const uint8_t b = piece.u8(row + i);
      p = putHex(p, b);
      if (i == 7) *p++ = ' ';
      ascii[i] = printableStream(b) ? static_cast<char>(b) : '.';
      const uint8_t e = engine::sqlv_e2a[b];
      ebcdic[i] = printableStream(e) ? static_cast<char>(e) : '.';
    }
    if (k < 16) {
      // A row of fewer than 8 bytes never reached the middle gap, so it is added here. With 5
      // bytes, 10 digits, 1 blank and 22 blanks make the same 33 columns as a full row.
      if (k < 8) *p++ = ' ';
      for (uint32_t i = k; i < 16; ++i) {
        *p++ = ' ';
        *p++ = ' ';
      }
    }
    *p++ = ' ';
    *p++ = ' ';
    for (char ch : ascii) *p++ = ch;
    *p++ = ' ';
    *p++ = ' ';
    for (char ch : ebcdic) *p++ = ch;
    *p++ = '\n';
    out.write(line, static_cast<size_t>(p - line));
  }
  out.write("\n\n");
}

std::string padded(std::string_view caption) {
  std::string s(caption);
  if (s.size() < kCaptionWidth) s.append(kCaptionWidth - s.size(), ' ');
  return s;
}

// The notice of a record too short for its structure, with the record's
// bytes in the trace layout.
void writeShortTraceEntry(Out& text, const Bytes& data, uint32_t need) {
  text.printf("*** The record holds %u bytes; its structure needs %u. The record's bytes follow. ***\n", data.size(),
              need);
  appendAsciiEbcdicDump(text, data, "");
}

void writeCommErrorBlock(Out& text, int32_t type, const Bytes& b) {
  // Seven 40-byte texts stand at 4, 44, 84, 124, 164, 204 and 244, followed by the return code at
  // 284 and the protocol byte at 288. That last byte is why the caller must have checked for 289
  // bytes.
  const auto field = [&](uint32_t off) { return b.text(off, 40); };
  text.printf("\tSEVERITY              = %d\n", b.i16(0));
  text.printf("\tPROTOCOL USED         = %s\n", field(124));
  text.printf("\tAPI USED              = %s\n", field(164));
  text.printf("\tFUNCTION              = %s\n", field(244));
  const int32_t rc = b.i32(284);
  if (type == kTraceSendError) {
    text.write("\tCOMMUNICATIONS ERROR SENDING\n\n");
    text.printf("\tSEND FUNCTION RC      = %d\n", rc);
  } else if (type == kTraceReceiveError) {
    text.write("\n\tCOMMUNICATIONS ERROR RECEIVING\n\n");
    text.printf("\tRECEIVE FUNCTION RC   = %d\n", rc);
  } else {
    text.write("\tCOMMUNICATIONS ERROR \n\n");
    text.printf("\tINIT FUNCTION RC      = %d\n", rc);
  }
  const std::string_view partner = field(204);
  // The protocol byte decides what the texts at 4, 44 and 84 mean, so the same offsets get
  // different labels. For a value not listed they are not printed.
  switch (b.u8(288)) {
    case 0: case 2: case 254: case 255:
      if (!partner.empty()) text.printf("\tPARTNER LU NAME       = %s\n", partner);
      text.printf("\tPRIMARY RETURN CODE   = %s\n", field(4));
      text.printf("\tSECONDARY RETURN CODE = %s\n", field(44));
      text.printf("\tSENSE CODE            = %s\n", field(84));
      break;
    case 3: case 8: case 9: case 10: case 11:
      if (!partner.empty()) text.printf("\tHOST ID               = %s\n", partner);
      text.printf("\tERRNO                 = %s\n", field(4));
      break;
    case 4:
      if (!partner.empty()) text.printf("\tHOST ID               = %s\n", partner);
      text.printf("\tCPI-C RETURN CODE     = %s\n", field(4));
      text.printf("\tERRNO                 = %s\n", field(44));
      text.printf("\tINTERNAL RETURN CODE  = %s\n", field(84));
      break;
    default: break;
  }
}

}  // namespace

int32_t formatDrdaBufferRecord(Out& out, Bytes data) {
  walkDssPieces(data, [&](const DssPiece& piece) {
    writePieceRows(out, padded(piece.caption), piece.bytes);
    if (piece.cut) writeOutsideRecord(out, nullptr, "DSS");
  });
  return 0;
}

void writeAsciiEbcdicDump(Out& out, std::string_view caption, Bytes data, uint32_t count) {
  writePieceRows(out, caption, data.sub(0, count));
  if (count > data.size()) writeOutsideRecord(out, nullptr, "dump");
}

void appendDssPieces(Out& text, uint32_t count, Bytes data) {
  // The walk sees at most count bytes, so a DSS that crosses count is marked as cut even when data
  // itself goes on.
  walkDssPieces(data.sub(0, count), [&](const DssPiece& piece) {
    appendAsciiEbcdicDump(text, piece.bytes, piece.caption);
    if (piece.cut) writeOutsideRecord(text, nullptr, "DSS");
  });
  if (count > data.size()) writeOutsideRecord(text, nullptr, "trace data");
}

void appendAsciiEbcdicDump(Out& text, Bytes piece, std::string_view caption) {
  text.put('\n');
  text.write(padded(caption));
  text.write(
      "(ASCII)           (EBCDIC)\n         0 1 2 3 4 5 6 7  8 9 A B C D E F   0123456789ABCDEF  "
      "0123456789ABCDEF\n");
  const uint32_t n = piece.size();
  for (uint32_t row = 0; row < n; row += 16) {
    const uint32_t k = n - row < 16 ? n - row : 16;
    char line[128];
    char* p = line;
    *p++ = ' ';
    *p++ = ' ';
    p = putOffset(p, row);
    *p++ = ' ';
    *p++ = ' ';
    // Padding is measured from here and not from the line start, because an offset of more than
    // four digits shifts the whole row.
    char* hexStart = p;
    for (uint32_t half = 0; half < 2; ++half) {
      const uint32_t from = 8 * half;
      uint32_t m = k > from ? k - from : 0;
      if (m > 8) m = 8;
      for (uint32_t i = 0; i < m; ++i) p = putHex(p, piece.u8(row + from + i));
      // Only a full half gets its gap; the padding up to 34 (32 digits and 2 gaps) makes up for a
      // partial one.
      if (m == 8) *p++ = ' ';
    }
    while (p - hexStart < 34) *p++ = ' ';
    *p++ = ' ';
    *p++ = ' ';
    for (uint32_t i = 0; i < 16; ++i) {
      const uint8_t b = piece.u8(row + i);
      *p++ = i >= k ? ' ' : (printableTrace(b) ? static_cast<char>(b) : '.');
    }
    *p++ = ' ';
    *p++ = ' ';
    for (uint32_t i = 0; i < k; ++i) {
      const uint8_t e = engine::sqlv_e2a[piece.u8(row + i)];
      *p++ = printableTrace(e) ? static_cast<char>(e) : '.';
    }
    *p++ = '\n';
    text.write(line, static_cast<size_t>(p - line));
  }
}

void appendSqlcaText(Out& text, Bytes s) {
  text.write("\n\tSQLCAID:  ");
  text.write(s.chars(sqlca::kSqlcaid, 8));
  text.printf("\n\tSQLCABC:  %d", s.i32(sqlca::kSqlcabc));
  text.printf("\n\tSQLCODE:  %d", s.i32(sqlca::kSqlcode));
  const int32_t errml = s.i16(sqlca::kSqlerrml);
  text.printf("\n\tSQLERRML: %d", errml);
  text.write("\n\tSQLERRMC: ");
  // The stored length is printed unchanged above, but at most 70 bytes of text are taken: a length
  // of 200 shows as 200 with 70 bytes. Zero or a negative length prints no text, which also keeps
  // a negative value out of the unsigned cast.
  if (errml > 0) text.write(s.chars(sqlca::kSqlerrmc, errml > 70 ? 70u : static_cast<uint32_t>(errml)));
  text.write("\n\tSQLERRP:  ");
  text.write(s.chars(sqlca::kSqlerrp, 8));
  text.write("\n\tSQLERRD[0->5]: ");
  for (uint32_t i = 0; i < 6; ++i) {
    const uint32_t at = sqlca::kSqlerrd + 4 * i;
    // Shown byte by byte in stored order, without applying the byte order that i32 would.
    text.printf("%s%02X%02X%02X%02X", i ? ", " : "", s.u8(at), s.u8(at + 1), s.u8(at + 2), s.u8(at + 3));
  }
  text.write("\n\tSQLWARN(0->A): ");
  for (uint32_t i = 0; i < 11; ++i) {
    if (i) text.write(", ");
    text.write(s.chars(sqlca::kSqlwarn + i, 1));
  }
  text.write("\n\tSQLSTATE: ");
  text.write(s.chars(sqlca::kSqlstate, 5));
  text.put('\n');
}

int32_t formatDrdaCommTrace(int32_t type, uint32_t length, Bytes data, Out& text) {
  const Bytes d = data.sub(0, length);
  switch (type) {
    case kTraceSendBuffer:
    case kTraceReceiveBuffer:
      if (type == kTraceSendBuffer)
        text.printf("\n\tSEND BUFFER(%s):\n", d.u8(0) == 1 ? "AR" : "AS");
      else
        text.printf("\n\tRECEIVE BUFFER(%s):\n", d.u8(0) == 1 ? "AR" : "AS");
      // The first byte is the role flag printed above, so a length of 101 leaves 100 bytes of DSS
      // data. The size test keeps an empty entry from wrapping the unsigned count.
      appendDssPieces(text, d.size() ? d.size() - 1 : 0, d.from(1));
      break;
    case kTraceSqlca:
      text.write("\tSQLCA \n");
      if (d.size() < sqlca::kSize)
        writeShortTraceEntry(text, d, sqlca::kSize);
      else
        appendSqlcaText(text, d);
      break;
    case kTraceSendError:
    case kTraceReceiveError:
    case kTraceInitError:
      if (d.size() < kCommErrorBlockSize)
        writeShortTraceEntry(text, d, kCommErrorBlockSize);
      else
        writeCommErrorBlock(text, type, d);
      break;
    default: return 0;
  }
  if (length > data.size()) writeOutsideRecord(text, nullptr, "trace data");
  // The full entry length is returned even when fewer bytes were present or only the short-record
  // notice was written.
  return static_cast<int32_t>(length);
}

}  // namespace qx5

/*
 * Turns raw bytes into rows of hex digits with a text column beside them, in layouts that differ
 * in grouping, offsets and which bytes show as text. The plain four-digit layout is assembled
 * directly in the stream's reserved buffer, full rows first and then a shorter last one. The
 * starred layout comes from one line builder that the block and offset dumps call row by row,
 * while the indented rows use a builder that fills a caller's buffer. Lengths given by callers are
 * cut to the view's size before bytes are read.
 */
#include "hexrows.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qx5 {

namespace {
const char kLowerHex[] = "0123456789abcdef";
const char kUpperHex[] = "0123456789ABCDEF";

inline bool printable(uint8_t b) { return b >= 32 && b <= 126; }
inline bool alnum(uint8_t b) { return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9'); }

constexpr size_t kRowA = 60;  // 40 hex columns, 3 blanks, 16 text, newline

// One full layout A row of 16 bytes: 8 groups of four lower-case digits,
// each followed by a blank, three blanks, the 16 text characters and "\n"
// (60 characters). This is the hot path of every record the dispatcher does
// not know, so it is built without branches, 16 bytes at a time.
#if defined(__SSE2__)
inline void fullRowA(char* w, const uint8_t* b) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
  const __m128i lowMask = _mm_set1_epi8(0x0F);
  // The shift works on 16-bit lanes, so bits of the neighbouring byte move into the upper half of
  // a byte; the mask removes them.
  const __m128i hi = _mm_and_si128(_mm_srli_epi16(v, 4), lowMask);
  const __m128i lo = _mm_and_si128(v, lowMask);
  // Digit of a nibble: '0' + n, and 39 more for n above 9 ('a' - '0' - 10).
  const __m128i nine = _mm_set1_epi8(9);
  const __m128i zero = _mm_set1_epi8('0');
  const __m128i gap = _mm_set1_epi8(39);
  // The compare gives all ones or zero per byte, so the AND adds 39 or nothing: nibble 10 becomes
  // 48 + 10 + 39 = 97, 'a'.
  const __m128i hd = _mm_add_epi8(_mm_add_epi8(hi, zero), _mm_and_si128(_mm_cmpgt_epi8(hi, nine), gap));
  const __m128i ld = _mm_add_epi8(_mm_add_epi8(lo, zero), _mm_and_si128(_mm_cmpgt_epi8(lo, nine), gap));
  alignas(16) char digits[32];
  // Interleaving puts the two digits of a byte side by side, 0xA5 as "a5"; the low half covers
  // bytes 0 to 7, the high half bytes 8 to 15.
  _mm_store_si128(reinterpret_cast<__m128i*>(digits), _mm_unpacklo_epi8(hd, ld));
  _mm_store_si128(reinterpret_cast<__m128i*>(digits + 16), _mm_unpackhi_epi8(hd, ld));
  for (int g = 0; g < 8; ++g) {
    std::memcpy(w + 5 * g, digits + 4 * g, 4);
    w[5 * g + 4] = ' ';
  }
  w[40] = w[41] = w[42] = ' ';
  // Printable: 32 to 126. Shifted by 0x80 the range is -96 to -2 as signed.
  const __m128i x = _mm_xor_si128(v, _mm_set1_epi8(static_cast<char>(0x80)));
  // SSE2 compares bytes as signed, hence the shifted range. Byte 127 becomes -1 and fails the
  // second test, so it shows as a dot.
  const __m128i ok = _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(-97)), _mm_cmplt_epi8(x, _mm_set1_epi8(-1)));
  const __m128i text = _mm_or_si128(_mm_and_si128(ok, v), _mm_andnot_si128(ok, _mm_set1_epi8('.')));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 43), text);
  w[59] = '\n';
}
#else
inline void fullRowA(char* w, const uint8_t* b) {
  for (int c = 0; c < 16; c += 2) {
    w[0] = kLowerHex[b[c] >> 4];
    w[1] = kLowerHex[b[c] & 15];
    w[2] = kLowerHex[b[c + 1] >> 4];
    w[3] = kLowerHex[b[c + 1] & 15];
    w[4] = ' ';
    w += 5;
  }
  w[0] = w[1] = w[2] = ' ';
  w += 3;
  for (int c = 0; c < 16; ++c) w[c] = printable(b[c]) ? static_cast<char>(b[c]) : '.';
  w[16] = '\n';
}
#endif

// A last row of fewer than 16 bytes: missing bytes are blanks in both parts.
inline char* shortRowA(char* w, const uint8_t* b, uint32_t have) {
  for (uint32_t c = 0; c < 16; ++c) {
    if (c < have) {
      w[0] = kLowerHex[b[c] >> 4];
      w[1] = kLowerHex[b[c] & 15];
    } else {
      w[0] = w[1] = ' ';
    }
    w += 2;
    // A blank after every second byte gives the same 40 hex columns as a full row, so the text
    // part lines up and the row is again 60 characters.
    if (c & 1) *w++ = ' ';
  }
  w[0] = w[1] = w[2] = ' ';
  w += 3;
  for (uint32_t c = 0; c < 16; ++c) w[c] = c < have ? (printable(b[c]) ? static_cast<char>(b[c]) : '.') : ' ';
  w += 16;
  *w++ = '\n';
  return w;
}

}  // namespace

void writeLayoutARows(Out& out, const Bytes& data) {
  const uint8_t* p = data.data();
  const uint32_t n = data.size();
  // Rows are built straight into the stream's buffer, a batch at a time.
  constexpr uint32_t kBatch = 1024;
  uint32_t row = 0;
  // row never passes n, so the unsigned difference cannot wrap. For 40 bytes one batch writes two
  // rows, and the last 8 bytes go to shortRowA.
  while (n - row >= 16) {
    uint32_t rows = (n - row) / 16;
    // Bounds one reservation to 1024 * 60 = 61440 bytes however large the record is.
    if (rows > kBatch) rows = kBatch;
    char* w = out.reserve(rows * kRowA);
    for (uint32_t r = 0; r < rows; ++r, row += 16, w += kRowA) fullRowA(w, p + row);
    out.commit(w);
  }
  if (row < n) {
    char* w = out.reserve(kRowA);
    out.commit(shortRowA(w, p + row, n - row));
  }
}

void writeFallbackRows(Out& out, const Bytes& data) {
  writeLayoutARows(out, data);
  out.put('\n');
}

void writeOffsetRows(Out& out, const Bytes& data) {
  const uint32_t n = data.size();
  char text[16];
  out.write("Offset\n");
  out.printf("%04X:  ", 0u);
  char cell[3];
  // k counts from 1, so after a full row it already is the next row's offset: k = 16 closes the
  // first row and prints "0010:".
  for (uint32_t k = 1; k <= n; ++k) {
    uint8_t b = data.u8(k - 1);
    cell[0] = kUpperHex[b >> 4];
    cell[1] = kUpperHex[b & 15];
    cell[2] = ' ';
    out.write(cell, 3);
    text[(k - 1) % 16] = printable(b) ? static_cast<char>(b) : '.';
    if (k % 16 == 0) {
      out.printf(" >%.*s<\n", 16, std::string_view(text, 16));
      out.printf("%04X:  ", k);
    }
  }
  // Blanks also replace characters left in text by the row before. When n is a multiple of 16,
  // this fills a whole blank row after the label already printed.
  for (uint32_t c = n % 16; c < 16; ++c) {
    out.write("   ", 3);
    text[c] = ' ';
  }
  out.printf(" >%.*s<\n", 16, std::string_view(text, 16));
  out.write("\n\n");
}

int hexDumpLine(Out& out, const Bytes& data, int32_t len, int32_t pos, int32_t pos2) {
  // Never beyond the bytes the view holds, whatever length the caller says.
  if (len < 0) len = 0;
  if (static_cast<uint32_t>(len) > data.size()) len = static_cast<int32_t>(data.size());
  char hexPart[80];
  int k = 0;
  if (pos < 0)
    k = snfmt(hexPart, "*");
  else if (pos2 < 0)
    k = snfmt(hexPart, "  %-3.3X       *", pos);
  else
    k = snfmt(hexPart, "  %-3.3X  %-3.3X  *", pos, pos2);
  // The widest prefix (two eight-digit offsets) is 23 characters; 16 bytes
  // add 40 more, well inside the buffer.
  if (k < 0) k = 0;
  if (k > 23) k = 23;
  int32_t start = pos < 0 ? 0 : pos;
  // Comparing with len - 16 avoids overflow in start + 16. With len 20 and start 16 the row ends
  // at 20; a start beyond len gives an empty row.
  int32_t end = start > len - 16 ? len : start + 16;
  char textPart[20];
  int t = 0;
  for (int32_t i = start; i < end; i += 2) {
    uint8_t b = data.u8(static_cast<uint32_t>(i));
    hexPart[k++] = kUpperHex[b >> 4];
    hexPart[k++] = kUpperHex[b & 15];
    if (i + 1 < end) {
      uint8_t c = data.u8(static_cast<uint32_t>(i + 1));
      hexPart[k++] = kUpperHex[c >> 4];
      hexPart[k++] = kUpperHex[c & 15];
    }
    hexPart[k++] = ' ';
  }
  // Replaces the blank after the last group. In an empty row it rewrites the prefix's own star,
  // which is why the prefix must not be empty.
  hexPart[k - 1] = '*';
  hexPart[k] = '\0';
  for (int32_t i = start; i < end; ++i) {
    uint8_t b = data.u8(static_cast<uint32_t>(i));
    // Stricter than the other layouts: punctuation and blanks show as dots here too.
    textPart[t++] = alnum(b) ? static_cast<char>(b) : '.';
  }
  textPart[t++] = '*';
  textPart[t] = '\0';
  char line[100];
  if (pos >= 0)
    snfmt(line, "%-55.55s *%-18.18s", hexPart, textPart);
  else
    snfmt(line, "%-43.43s *%-18.18s", hexPart, textPart);
  uint64_t before = out.bytesWritten();
  out.printf("%s\n", line);
  return static_cast<int>(out.bytesWritten() - before);
}

int hexDumpBlock(Out& out, const FormatContext* /*ctx*/, const Bytes& data, int32_t len) {
  if (len < 0) len = 0;
  if (static_cast<uint32_t>(len) > data.size()) len = static_cast<int32_t>(data.size());
  out.printf("%s\n", "HEX DUMP:");
  int32_t head = len < 48 ? len : 48;
  for (int32_t off = 0; off < head; off += 16) hexDumpLine(out, data, head, off, -1);
  // From byte 48 on, a second offset counts from the end of the head. With len 60 the row at 48
  // shows 030 and 000 and holds 12 bytes.
  for (int32_t off = 48; off < len; off += 16) hexDumpLine(out, data, len, off, off - 48);
  return 0;
}

int writeOffsetHexDump(Out& out, const FormatContext& ctx, const Bytes& data, int32_t count, bool offsets) {
  if (count <= 0) return count;
  if (static_cast<uint32_t>(count) > data.size()) count = static_cast<int32_t>(data.size());
  Indent ind(ctx);
  int rc = 0;
  for (int32_t off = 0; off < count; off += 16) {
    if (offsets)
      out.printf("%s  %-3.3X\t", ind.c_str(), off);
    else
      out.printf("%s     \t", ind.c_str());
    // The negative positions make hexDumpLine start at the front of the view passed and print no
    // offset itself. rc ends up as the length of the last row.
    rc = hexDumpLine(out, data.from(static_cast<uint32_t>(off)), count - off, -1, -1);
  }
  return rc;
}

// dest needs 56 bytes: 55 columns and the NUL. Returns the number of bytes placed, at most 16.
int buildHexAsciiLine(char* dest, const Bytes& data, int32_t length) {
  std::memset(dest, ' ', 55);
  dest[55] = '\0';
  if (length < 0) length = 0;
  if (static_cast<uint32_t>(length) > data.size()) length = static_cast<int32_t>(data.size());
  int placed = length < 16 ? length : 16;
  for (int i = 0; i < placed; ++i) {
    uint8_t b = data.u8(static_cast<uint32_t>(i));
    // One blank after every four bytes: byte 5 lands in column 11, byte 15 in 33 and 34, clear of
    // the text that starts at 39.
    int col = 2 * i + i / 4;
    dest[col] = kUpperHex[b >> 4];
    dest[col + 1] = kUpperHex[b & 15];
    dest[39 + i] = printable(b) ? static_cast<char>(b) : '.';
  }
  return placed;
}

// The buffer must have room for one more character after the text and its NUL; returns the new
// length.
int appendNewline(char* text) {
  size_t n = std::strlen(text);
  text[n] = '\n';
  text[n + 1] = '\0';
  return static_cast<int>(n + 1);
}

int printHexRows(Out& out, const FormatContext* ctx, const Bytes& data, int32_t length) {
  if (length <= 0) return 0;
  if (static_cast<uint32_t>(length) > data.size()) length = static_cast<int32_t>(data.size());
  // Rows are 55 columns wide; their indent stops at 26 blanks.
  const int32_t indent = ctx ? static_cast<int32_t>(std::min<size_t>(indentBlanks(*ctx), 26)) : 0;
  char line[26 + 56 + 1];
  for (int32_t off = 0; off < length; off += 16) {
    std::memset(line, ' ', static_cast<size_t>(indent));
    buildHexAsciiLine(line + indent, data.from(static_cast<uint32_t>(off)), length - off);
    int n = indent + 55;
    // The newline takes the place of the NUL that buildHexAsciiLine stored; the write below goes
    // by length and needs no terminator.
    line[n++] = '\n';
    out.write(line, static_cast<size_t>(n));
    if (out.failed()) return -1;
  }
  return 0;
}

}  // namespace qx5

#include "hexrows.h"

#include <cstring>

namespace qx5 {

namespace {
const char kLowerHex[] = "0123456789abcdef";
const char kUpperHex[] = "0123456789ABCDEF";

inline bool printable(uint8_t b) { return b >= 32 && b <= 126; }
inline bool alnum(uint8_t b) { return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9'); }

constexpr size_t kRowA = 60;  // 40 hex columns, 3 blanks, 16 text, newline
}  // namespace

void writeLayoutARows(Out& out, const Bytes& data) {
  const uint8_t* p = data.data();
  uint32_t n = data.size();
  // Rows are built straight into the stream's buffer, a batch at a time.
  constexpr uint32_t kBatch = 1024;
  for (uint32_t row = 0; row < n;) {
    uint32_t rows = (n - row + 15) / 16;
    if (rows > kBatch) rows = kBatch;
    char* w = out.reserve(rows * kRowA);
    for (uint32_t r = 0; r < rows; ++r, row += 16) {
      uint32_t have = n - row < 16 ? n - row : 16;
      const uint8_t* b = p + row;
      if (have == 16) {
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
        w += 16;
      } else {
        for (uint32_t c = 0; c < 16; ++c) {
          if (c < have) {
            w[0] = kLowerHex[b[c] >> 4];
            w[1] = kLowerHex[b[c] & 15];
          } else {
            w[0] = w[1] = ' ';
          }
          w += 2;
          if (c & 1) *w++ = ' ';
        }
        w[0] = w[1] = w[2] = ' ';
        w += 3;
        for (uint32_t c = 0; c < 16; ++c) w[c] = c < have ? (printable(b[c]) ? static_cast<char>(b[c]) : '.') : ' ';
        w += 16;
      }
      *w++ = '\n';
    }
    out.commit(w);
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
  hexPart[k - 1] = '*';
  hexPart[k] = '\0';
  for (int32_t i = start; i < end; ++i) {
    uint8_t b = data.u8(static_cast<uint32_t>(i));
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
    rc = hexDumpLine(out, data.from(static_cast<uint32_t>(off)), count - off, -1, -1);
  }
  return rc;
}

int buildHexAsciiLine(char* dest, const Bytes& data, int32_t length) {
  std::memset(dest, ' ', 55);
  dest[55] = '\0';
  if (length < 0) length = 0;
  if (static_cast<uint32_t>(length) > data.size()) length = static_cast<int32_t>(data.size());
  int placed = length < 16 ? length : 16;
  for (int i = 0; i < placed; ++i) {
    uint8_t b = data.u8(static_cast<uint32_t>(i));
    int col = 2 * i + i / 4;
    dest[col] = kUpperHex[b >> 4];
    dest[col + 1] = kUpperHex[b & 15];
    dest[39 + i] = printable(b) ? static_cast<char>(b) : '.';
  }
  return placed;
}

int appendNewline(char* text) {
  size_t n = std::strlen(text);
  text[n] = '\n';
  text[n + 1] = '\0';
  return static_cast<int>(n + 1);
}

int printHexRows(Out& out, const FormatContext* ctx, const Bytes& data, int32_t length) {
  if (length <= 0) return 0;
  if (static_cast<uint32_t>(length) > data.size()) length = static_cast<int32_t>(data.size());
  int32_t indent = ctx ? ctx->level * ctx->indentWidth : 0;
  if (indent > 26) indent = 26;
  if (indent < 0) indent = 0;
  char line[26 + 56 + 1];
  for (int32_t off = 0; off < length; off += 16) {
    std::memset(line, ' ', static_cast<size_t>(indent));
    buildHexAsciiLine(line + indent, data.from(static_cast<uint32_t>(off)), length - off);
    int n = indent + 55;
    line[n++] = '\n';
    out.write(line, static_cast<size_t>(n));
    if (out.failed()) return -1;
  }
  return 0;
}

}  // namespace qx5

/*
 * Renders lock modes, record ids, lock names and lock requests as text in a caller's buffer. A
 * lock request is built from the smaller pieces: its modes and its 13-byte lock name are first
 * formatted into local buffers, then appended. The longer texts grow through add(), which carries
 * a running length, so text that does not fit is cut and later appends do no harm. Calls share no
 * state apart from the constant mode table.
 */
#include "locktext.h"

#include <cstring>

#include "fmt.h"
#include "hexrows.h"

namespace qx5 {

namespace {
// Converts a formatter's result into the length that fits beside the closing NUL: a result of 70
// for a buffer of 64 gives 63. A zero size gives 0, which keeps size - 1 from being used.
int clampLen(int n, size_t size) {
  if (size == 0) return 0;
  return n < static_cast<int>(size) ? n : static_cast<int>(size) - 1;
}

// The index is the mode number, so the order is the mapping: 3 gives "..S" and 5 gives "..X".
const char* const kLockModes[13] = {"...", ".IS", ".IX", "..S", "SIX", "..X", ".IN",
                                    "..Z", "..U", ".NS", ".NX", "..W", ".NW"};

// Appends formatted text at buf[*len], keeping within size.
template <class... Args>
void add(char* buf, size_t size, int* len, FmtFor<Args...> f, const Args&... args) {
  // Keeps the unsigned subtraction below from wrapping. Once the text reaches size - 1 the room
  // left is 1, so clampLen() adds 0 and *len stays there.
  if (static_cast<size_t>(*len) >= size) return;
  int n = snfmt(buf + *len, size - static_cast<size_t>(*len), f, args...);
  *len += clampLen(n, size - static_cast<size_t>(*len));
}
}  // namespace

const char* lockModeName(int32_t mode) { return (mode >= 0 && mode <= 12) ? kLockModes[mode] : "*INVALID*"; }

int fmtEnum_lockMode(int32_t mode, char* buf, size_t size) {
  return clampLen(snfmt(buf, size, "%d: %s", mode, lockModeName(mode)), size);
}

int formatRID(uint32_t low, uint32_t high, char* buf, size_t size) {
  uint8_t b[8];
  // Lays both words out low byte first whatever the host's order: low 0x00050007 and high
  // 0x00020000 give the hex text x0700050000000200.
  for (int k = 0; k < 4; ++k) {
    b[k] = static_cast<uint8_t>(low >> (8 * k));
    b[4 + k] = static_cast<uint8_t>(high >> (8 * k));
  }
  const Bytes r(b, 8);
  char hexText[24];
  snfmt(hexText, "x%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X", b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
  // The middle number straddles the two arguments: bytes 2 to 5 are the upper half of low and the
  // lower half of high.
  return clampLen(snfmt(buf, size, "d(%d;%u;%d), %s", r.u16(6), r.u32(2), r.u16(0), hexText), size);
}

int formatShortId(uint32_t value, char* buf, size_t size) {
  // The low byte is the second number and the other 24 bits are the first: 0x503 prints as
  // "d(5;3), x503".
  return clampLen(snfmt(buf, size, "d(%u;%d), x%x", value >> 8, value & 0xFF, value), size);
}

int formatLockName(const Bytes& ln, char* buf, size_t size) {
  if (size == 0) return 0;
  buf[0] = '\0';
  int len = 0;
  // These reads overlap on purpose: the same twelve bytes hold different fields for each kind, and
  // byte 12 says which of them apply.
  const uint32_t d0 = ln.u32(0), d4 = ln.u32(4), d8 = ln.u32(8);
  const uint16_t w0 = ln.u16(0), w2 = ln.u16(2), w4 = ln.u16(4), w8 = ln.u16(8), w10 = ln.u16(10);
  const uint8_t b8 = ln.u8(8), b10 = ln.u8(10), b11 = ln.u8(11), kind = ln.u8(12);
  add(buf, size, &len, "type=");
  auto rid = [&]() {
    char r[64];
    formatRID(ln.u32(4), ln.u32(8), r);
    add(buf, size, &len, "%s", r);
  };
  // The case of the letter matters: 'B' and 'b', or 'T' and 't', are different kinds with
  // different layouts.
  switch (kind) {
    case 0: add(buf, size, &len, "NOLOCK"); break;
    case 'A': add(buf, size, &len, "PACKAGE: {%08X %08X %08X}, loading = %u", d0, d4, d8, b11 & 1u); break;
    case 'B':
      add(buf, size, &len, "LOB/LF rel lock, tab:obj:type={%d;%d:%d}, offset=%d, size=%d", w0, w2, 2, d4, w8);
      break;
    case 'C':
      if (w0 != 0) {
        add(buf, size, &len, "CATCACHE: loading lock: entry_type=%d, id=x%04x  hi addr=x%08x, low addr=x%08x", w0, w2,
            d4, d8);
      } else {
        char s[48];
        formatShortId(d4, s);
        add(buf, size, &len, "CATCACHE: usage: obj={%d;%d};r=%s low addr=x%08x", w0, w2, s, d8);
      }
      break;
    case 'D': add(buf, size, &len, "QV Nickname: obj={%d;%d} ", w0, w2); break;
    case 'F': add(buf, size, &len, "LOB/LF file lock, tab:obj:type={%d;%d;%d}", w0, w2, ln.u8(4)); break;
    case 'J': add(buf, size, &len, "BUFFERPOOL: bufferPoolID=%d", w0); break;
    case 'K': add(buf, size, &len, "KEYVALUE: obj={%d;%d} h1=x%X h2=x%X", w0, w2, d4, d8); break;
    case 'L':
      add(buf, size, &len, "LOB/LF rel lock, tab:obj:type={%d;%d:%d}, offset=%d, size=%d", w0, w2, 3, d4, w8);
      break;
    case 'M': add(buf, size, &len, "Tbsp Load: Tablespace ID %d", w0); break;
    case 'N': add(buf, size, &len, "PrePart: (%u, %u)", w0, w2); break;
    case 'O': add(buf, size, &len, "OTBL: poolid=%d", w0); break;
    case 'Q': add(buf, size, &len, "DMSSEQ: seqID=%d, seqClass=%d", d0, d4); break;
    case 'R':
      // 0xFFFF in bytes 4 and 5 means there is no record id to show, so the number at byte 6 is
      // printed instead.
      if (w4 == 0xFFFF) {
        add(buf, size, &len, "EOT: obj={%d;%d;%d}", w0, w2, ln.u32(6));
      } else {
        add(buf, size, &len, "RECORD: obj={%d;%d}; rid=", w0, w2);
        rid();
      }
      break;
    case 'S':
      if (b11 == 'D' || b11 == 'P')
        add(buf, size, &len, "SEQUENCING: operation = %c, uniqueid = %08X %08X, pkg_id = %08X", b11, d0, d4,
            ln.u32(7));
      else if (b11 == 'I')
        add(buf, size, &len, "SEQUENCING: operation = %c, address = %p", b11, ln.addr());
      else
        add(buf, size, &len, "SEQUENCING: operation = %c, id1 = %u, id2 = %u loading = %u", b11, d0, d4, b11 & 1u);
      break;
    case 'T':
      // The third number appears just for w0 from 0xFFF7 to 0xFFFA with w10 other than 0xFFFF: w0
      // = 0xFFF8 and w10 = 3 start with 65528 and end with 3.
      if (w0 >= 0xFFF7 && w0 <= 0xFFFA && w10 != 0xFFFF)
        add(buf, size, &len, "PARTITION: obj={%d;%d;%d}", w0, w2, w10);
      else
        add(buf, size, &len, "TABLE: obj={%d;%d}", w0, w2);
      break;
    case 'U': add(buf, size, &len, "QV UserMap:"); break;
    case 'V':
      add(buf, size, &len, "VARIATION: anchor,stmt,env,var={%u,%u,%u,%u}; loading = %u", b10, d0, w8, d4, b11 & 1u);
      break;
    case 'W':
      // Table and object id as the sibling LOB/LF kinds show them, then the
      // offset and type words.
      add(buf, size, &len, "LOB/LF 4k: (%u, %u) OFFSET %u TYPE %u", w0, w2, d4, d8);
      break;
    case 'Z': add(buf, size, &len, "AUTORESIZE: poolid=%d", w0); break;
    case 'b':
      if (w4 == 0xFFFF) {
        add(buf, size, &len, "eot:obj={%d;%d;%d}", w0, w2, ln.u32(6));
      } else {
        add(buf, size, &len, "BLOCK:  obj={%d;%d}; bid=", w0, w2);
        rid();
      }
      break;
    case 'c': add(buf, size, &len, "CHUNK: obj={%d;%d;%d}, cid=%d", w0, w2, b8, d4); break;
    case 'j': add(buf, size, &len, "OLR: obj={%d;%d;%d}", w0, w2, d4); break;
    case 'n': add(buf, size, &len, "Part: (%u, %u)", w0, w2); break;
    case 'o': add(buf, size, &len, "OLB: obj={%d;%d}", w0, w2); break;
    case 'p': add(buf, size, &len, "POOL: poolid=%d", w0); break;
    case 't': add(buf, size, &len, "TABLE-ALTER: obj={%d;%d}", w0, w2); break;
    case 'z': add(buf, size, &len, "AUTOSTORAGE: autoStorageId=%d", d0); break;
    default: {
      add(buf, size, &len, "***invalid lockobj:%d", kind);
      // Must hold at least 56 bytes, because buildHexAsciiLine() writes 55 columns and a NUL
      // however few bytes it places.
      char area[56];
      buildHexAsciiLine(area, ln, 13);
      add(buf, size, &len, "%s", area);
      break;
    }
  }
  return len;
}

int formatLockRequest(const Bytes& rq, char* buf, size_t size) {
  if (size == 0) return 0;
  buf[0] = '\0';
  int len = 0;
  uint32_t duration = rq.u32(36);
  switch (duration) {
    case 0: add(buf, size, &len, "duration=inst"); break;
    case 1: add(buf, size, &len, "duration=med"); break;
    case 255: add(buf, size, &len, "duration=long"); break;
    default: add(buf, size, &len, "duration=invalid:%d", duration); break;
  }
  // Reused for three modes, so each one is appended before the next overwrites it. The longest
  // text, "-2147483648: *INVALID*", takes 22 characters.
  char m[40];
  fmtEnum_lockMode(rq.i32(32), m);
  add(buf, size, &len, " intent=%s", m);
  fmtEnum_lockMode(rq.i32(24), m);
  add(buf, size, &len, " curIntent=%s", m);
  fmtEnum_lockMode(rq.i32(20), m);
  add(buf, size, &len, " prevIntent=%s", m);
  char name[160];
  // The name is the first 13 bytes of the request, with its kind in the last of them.
  formatLockName(rq.sub(0, 13), name);
  add(buf, size, &len, " name =<%s>\r\n", name);
  return len;
}

}  // namespace qx5

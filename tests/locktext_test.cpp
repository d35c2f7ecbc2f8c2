// Lock mode, lock name, record id and lock request texts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/locktext.h"

namespace {

using qx5::Bytes;
using qx5test::Data;

// Modes 0 to 12 have a three-column name, padded on the left with dots. The first value above that
// range, -1 and INT_MIN must keep their number and get the invalid text, so a mode is printed as
// signed.
TEST(LockMode, EveryModeAndTheInvalidOnes) {
  struct Case {
    int32_t mode;
    const char* want;
  } cases[] = {
      {0, "0: ..."},   {1, "1: .IS"},   {2, "2: .IX"},   {3, "3: ..S"},   {4, "4: SIX"},
      {5, "5: ..X"},   {6, "6: .IN"},   {7, "7: ..Z"},   {8, "8: ..U"},   {9, "9: .NS"},
      {10, "10: .NX"}, {11, "11: ..W"}, {12, "12: .NW"}, {13, "13: *INVALID*"},
      {-1, "-1: *INVALID*"}, {INT_MIN, "-2147483648: *INVALID*"},
  };
  for (const Case& c : cases) {
    // The longest text here, the one for INT_MIN, is 22 characters plus the terminator.
    char buf[40];
    int n = qx5::fmtEnum_lockMode(c.mode, buf);
    EXPECT_STREQ(buf, c.want);
    // The return value is the text length without the terminator.
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.want)));
  }
}

TEST(LockRid, RecordIdAndShortId) {
  // Record id bytes 01 00 02 00 00 00 03 00: halves 0x00020001 and 0x00030000.
  char buf[64];
  // The first number is the high half of the second word (3) and the last is the low half of the
  // first (1). The middle one is 32 bits wide: the second word's low half above the first word's
  // high half, here 0x00000002. The hex part shows the eight bytes in memory order, not the two
  // words.
  int n = qx5::formatRID(0x00020001u, 0x00030000u, buf);
  EXPECT_STREQ(buf, "d(3;2;1), x0100020000000300");
  EXPECT_EQ(n, 27);
  // All ones shows the widths: 16, 32 and 16 bits, unsigned.
  qx5::formatRID(0xFFFFFFFFu, 0xFFFFFFFFu, buf);
  EXPECT_STREQ(buf, "d(65535;4294967295;65535), xFFFFFFFFFFFFFFFF");
  // The low byte is the second number: 0x45 is 69, and the remaining 0x123 is 291. Unlike the
  // record id, the hex is lower case and has no leading zeros.
  n = qx5::formatShortId(0x00012345u, buf);
  EXPECT_STREQ(buf, "d(291;69), x12345");
  EXPECT_EQ(n, 17);
  qx5::formatShortId(0xFFFFFFFFu, buf);
  EXPECT_STREQ(buf, "d(16777215;255), xffffffff");
}

// A 13-byte lock name: the words at 0 and 2, bytes 4 to 11, the kind at 12.
Data lockName(char kind, uint16_t w0 = 1, uint16_t w2 = 2) {
  Data d(13);
  // The words are stored low byte first, so the defaults 1 and 2 read back as 0x00020001 when a
  // kind takes offset 0 as one 32-bit value. A row that calls u32(0, ...) replaces both words.
  d.u16(0, w0).u16(2, w2).u8(12, static_cast<uint8_t>(kind));
  return d;
}

std::string nameText(const Data& d, uint32_t base = 0) {
  char buf[200];
  // Every name that goes through here also has its returned length checked against the text.
  int n = qx5::formatLockName(Bytes(d.vec().data(), static_cast<uint32_t>(d.size()), base), buf);
  EXPECT_EQ(n, static_cast<int>(std::strlen(buf)));
  return buf;
}

const std::vector<uint8_t> kRid = {0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00};

TEST(LockName, EveryKind) {
  struct Case {
    // Kind 'T' depends on two more fields. First words 0xFFF7, 0xFFF8 and 0xFFFA print as
    // PARTITION, while the neighbours 0xFFF6 and 0xFFFB print as TABLE, and so does 0xFFF8 once
    // the word at 10 is 0xFFFF. Likewise 0xFFFF at offset 4 turns an 'R' or 'b' name into the
    // end-of-table form, with a 32-bit number at 6 instead of a record id.
    Data name;
    // The loading flag follows the low bit of byte 11, not whether the byte is nonzero: 0x99 and
    // 'Y' (0x59) give 1, 0x02 and 'X' (0x58) give 0. In the 'S' row with operation D, pkg_id is
    // read from bytes 7 to 10, so byte 7 also shows up as the top byte of the second uniqueid
    // word.
    const char* want;
  } cases[] = {
      {lockName(0, 0, 0), "type=NOLOCK"},
      {lockName('A').u32(0, 0x11223344).u32(4, 0x55667788).u32(8, 0x99AABBCC),
       "type=PACKAGE: {11223344 55667788 99AABBCC}, loading = 1"},
      {lockName('A').u32(8, 0x02000000), "type=PACKAGE: {00020001 00000000 02000000}, loading = 0"},
      {lockName('B', 5, 6).u32(4, 100).u16(8, 20), "type=LOB/LF rel lock, tab:obj:type={5;6:2}, offset=100, size=20"},
      {lockName('L', 5, 6).u32(4, 100).u16(8, 20), "type=LOB/LF rel lock, tab:obj:type={5;6:3}, offset=100, size=20"},
      {lockName('C', 2, 0x1F).u32(4, 0xAB).u32(8, 0xCD),
       "type=CATCACHE: loading lock: entry_type=2, id=x001f  hi addr=x000000ab, low addr=x000000cd"},
      {lockName('C', 0, 7).u32(4, 0x00012345).u32(8, 0xCD),
       "type=CATCACHE: usage: obj={0;7};r=d(291;69), x12345 low addr=x000000cd"},
      {lockName('D'), "type=QV Nickname: obj={1;2} "},
      {lockName('F').u8(4, 3), "type=LOB/LF file lock, tab:obj:type={1;2;3}"},
      {lockName('J', 4), "type=BUFFERPOOL: bufferPoolID=4"},
      {lockName('K').u32(4, 0xABC).u32(8, 0xDEF), "type=KEYVALUE: obj={1;2} h1=xABC h2=xDEF"},
      {lockName('M', 9), "type=Tbsp Load: Tablespace ID 9"},
      {lockName('N', 0xFFFF), "type=PrePart: (65535, 2)"},
      {lockName('O', 3), "type=OTBL: poolid=3"},
      {lockName('Q').u32(0, 0xFFFFFFFF).u32(4, 2), "type=DMSSEQ: seqID=-1, seqClass=2"},
      {lockName('R').u16(4, 0xFFFF).u32(6, 10), "type=EOT: obj={1;2;10}"},
      {lockName('R').bytes(4, {0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00}),
       "type=RECORD: obj={1;2}; rid=d(3;2;1), x0100020000000300"},
      {lockName('S').u32(0, 0xABCD).u8(7, 0x01).u8(8, 0x02).u8(9, 0x03).u8(10, 0x04).u8(11, 'D'),
       "type=SEQUENCING: operation = D, uniqueid = 0000ABCD 01000000, pkg_id = 04030201"},
      {lockName('S').u32(0, 0xABCD).u8(11, 'P'),
       "type=SEQUENCING: operation = P, uniqueid = 0000ABCD 00000000, pkg_id = 00000000"},
      {lockName('S').u32(0, 5).u32(4, 6).u8(11, 'Y'), "type=SEQUENCING: operation = Y, id1 = 5, id2 = 6 loading = 1"},
      {lockName('S').u32(0, 5).u32(4, 6).u8(11, 'X'), "type=SEQUENCING: operation = X, id1 = 5, id2 = 6 loading = 0"},
      {lockName('T', 0xFFF8).u16(10, 5), "type=PARTITION: obj={65528;2;5}"},
      {lockName('T', 0xFFF7).u16(10, 0), "type=PARTITION: obj={65527;2;0}"},
      {lockName('T', 0xFFFA).u16(10, 0xFFFE), "type=PARTITION: obj={65530;2;65534}"},
      {lockName('T', 0xFFF8).u16(10, 0xFFFF), "type=TABLE: obj={65528;2}"},
      {lockName('T', 0xFFF6).u16(10, 5), "type=TABLE: obj={65526;2}"},
      {lockName('T', 0xFFFB).u16(10, 5), "type=TABLE: obj={65531;2}"},
      {lockName('U'), "type=QV UserMap:"},
      {lockName('V').u32(0, 100).u32(4, 200).u16(8, 3).u8(10, 7).u8(11, 1),
       "type=VARIATION: anchor,stmt,env,var={7,100,3,200}; loading = 1"},
      {lockName('W').u32(4, 100).u32(8, 5), "type=LOB/LF 4k: (1, 2) OFFSET 100 TYPE 5"},
      {lockName('Z', 3), "type=AUTORESIZE: poolid=3"},
      {lockName('b').u16(4, 0xFFFF).u32(6, 10), "type=eot:obj={1;2;10}"},
      {lockName('b').bytes(4, {0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00}),
       "type=BLOCK:  obj={1;2}; bid=d(3;2;1), x0100020000000300"},
      {lockName('c').u32(4, 100).u8(8, 9), "type=CHUNK: obj={1;2;9}, cid=100"},
      {lockName('j').u32(4, 100), "type=OLR: obj={1;2;100}"},
      {lockName('n'), "type=Part: (1, 2)"},
      {lockName('o'), "type=OLB: obj={1;2}"},
      {lockName('p'), "type=POOL: poolid=1"},
      {lockName('t'), "type=TABLE-ALTER: obj={1;2}"},
      {lockName('z').u32(0, 100), "type=AUTOSTORAGE: autoStorageId=100"},
  };
  for (const Case& c : cases) EXPECT_EQ(nameText(c.name), c.want);
}

TEST(LockName, SequencingAddressIsTheNamesFileOffset) {
  // The address comes from the base given to the view; the name's own first word would have
  // printed as 00020001.
  EXPECT_EQ(nameText(lockName('S').u8(11, 'I'), 0x1234), "type=SEQUENCING: operation = I, address = 00001234");
}

TEST(LockName, KindsAreCaseSensitive) {
  // 'a' and 'r' are in no row (only 'A' and 'R' are).
  EXPECT_EQ(nameText(lockName('a')).substr(0, 25), "type=***invalid lockobj:9");
  // 27 characters end just after the three-digit kind, before the dump area begins.
  EXPECT_EQ(nameText(lockName('r')).substr(0, 27), "type=***invalid lockobj:114");
}

TEST(LockName, InvalidKindCarriesTheWholeFiftyFiveColumnArea) {
  // Stored low byte first, 0x4241 puts 'A' before 'B' in memory.
  Data d = lockName('x', 0x4241, 0x4443);  // "ABCD" in the first four bytes
  d.u8(11, 0x7F);
  std::string t = nameText(d);
  // Bytes: 41 42 43 44 | 00 00 00 00 | 00 00 00 7F | 78
  std::string area = "41424344 00000000 0000007F 78";
  // The hex part is 29 characters, so ten spaces bring the character part to column 39. Zero bytes
  // and 0x7F show there as dots.
  area += std::string(39 - area.size(), ' ');
  area += "ABCD........x";
  // 39 plus 13 characters is 52, so three trailing spaces belong to the expected text.
  area += std::string(55 - area.size(), ' ');
  EXPECT_EQ(t, "type=***invalid lockobj:120" + area);
  EXPECT_EQ(t.size(), 27u + 55u);
  // The kind byte is printed unsigned: 0xFF is 255, not -1.
  EXPECT_EQ(nameText(lockName(static_cast<char>(0xFF))).substr(0, 27), "type=***invalid lockobj:255");
}

TEST(LockName, ShortViewReadsMissingBytesAsZero) {
  Data d = lockName('T', 7, 8);
  // Without its kind byte the name reads as kind 0.
  char buf[64];
  // The kind byte still exists in the vector, but the view ends at 12, and the view's length
  // decides what is read.
  qx5::formatLockName(Bytes(d.vec().data(), 12), buf);
  EXPECT_STREQ(buf, "type=NOLOCK");
}

TEST(LockName, TinyBufferStaysTerminated) {
  char buf[8];
  // The temporary name lives until the end of this statement, so the view stays valid during the
  // call.
  int n = qx5::formatLockName(Bytes(lockName('T').vec().data(), 13), buf, sizeof buf);
  EXPECT_STREQ(buf, "type=TA");
  // The result is the length actually stored, not the 21 characters the full text would need as
  // snprintf would report.
  EXPECT_EQ(n, 7);
}

Data lockRequest(uint32_t duration, int32_t intent, int32_t cur, int32_t prev) {
  Data r(40);
  r.u16(0, 1).u16(2, 2).u8(12, 'T');
  // The record holds these fields in the reverse of the printed order: prev, cur, intent,
  // duration.
  r.i32(20, prev).i32(24, cur).i32(32, intent).u32(36, duration);
  return r;
}

TEST(LockRequest, WholeLine) {
  struct Case {
    Data rq;
    const char* want;
  } cases[] = {
      {lockRequest(0, 5, 3, 1),
       "duration=inst intent=5: ..X curIntent=3: ..S prevIntent=1: .IS name =<type=TABLE: obj={1;2}>\r\n"},
      {lockRequest(1, 0, 12, 13),
       "duration=med intent=0: ... curIntent=12: .NW prevIntent=13: *INVALID* name =<type=TABLE: obj={1;2}>\r\n"},
      {lockRequest(255, -1, 2, 4),
       "duration=long intent=-1: *INVALID* curIntent=2: .IX prevIntent=4: SIX name =<type=TABLE: obj={1;2}>\r\n"},
      {lockRequest(7, 1, 1, 1),
       "duration=invalid:7 intent=1: .IS curIntent=1: .IS prevIntent=1: .IS name =<type=TABLE: obj={1;2}>\r\n"},
  };
  for (const Case& c : cases) {
    char buf[300];
    // The 40-byte view covers the whole request; the lock name is its first 13 bytes.
    int n = qx5::formatLockRequest(Bytes(c.rq.vec().data(), 40), buf);
    EXPECT_STREQ(buf, c.want);
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.want)));
  }
}

TEST(LockRequest, LineFollowsTheWholeInvalidKindArea) {
  Data r = lockRequest(0, 1, 1, 1);
  r.u8(12, '?');
  char buf[300];
  int n = qx5::formatLockRequest(Bytes(r.vec().data(), 40), buf);
  std::string t(buf);
  EXPECT_EQ(n, static_cast<int>(t.size()));
  const std::string head = "duration=inst intent=1: .IS curIntent=1: .IS prevIntent=1: .IS name =<type=***invalid lockobj:63";
  ASSERT_EQ(t.substr(0, head.size()), head);
  // The area keeps its trailing spaces inside the line: 55 columns, then the three closing
  // characters. Trimming them would move the closing bracket.
  EXPECT_EQ(t.size(), head.size() + 55 + 3);
  EXPECT_EQ(t.substr(t.size() - 3), ">\r\n");
}

}  // namespace

// Sample records: DRDA control blocks and buffers.
#include <string>
#include <vector>

#include "tools/sample_parts.h"

namespace qx5sample {

namespace {

using qx5test::Data;

// Big-endian bytes of a DRDA data stream.
void be16(std::vector<uint8_t>& v, uint16_t x) {
  // The high byte goes first whatever the host's byte order: 0x1041 becomes 0x10, 0x41.
  v.push_back(static_cast<uint8_t>(x >> 8));
  v.push_back(static_cast<uint8_t>(x));
}
// Appends the characters alone, with no length and no terminator, so the caller must count them in
// the length fields it wrote earlier.
void text(std::vector<uint8_t>& v, const std::string& s) { v.insert(v.end(), s.begin(), s.end()); }

// An EXCSAT request (server name, release level) and the EXCSATRD reply
// with an SVRCOD, followed by a continued OBJDSS.
std::vector<uint8_t> sendBuffer() {
  std::vector<uint8_t> v;
  // Lengths are written before their contents and spelled out as sums. The 35 here is the 6-byte
  // DSS header, the 4-byte object header and two parameters of 4 + 9 and 4 + 8 bytes; the object
  // length below leaves out the DSS header and gives 29. Changing a text means changing each sum
  // that covers it.
  be16(v, 6 + 4 + 4 + 9 + 4 + 8);
  v.push_back(0xD0);
  v.push_back(0x41);  // chained RQSDSS
  be16(v, 1);
  be16(v, 4 + 4 + 9 + 4 + 8);
  be16(v, 0x1041);  // EXCSAT
  be16(v, 4 + 9);
  be16(v, 0x116D);  // SRVNAM
  text(v, "QX5INST1\x40");
  be16(v, 4 + 8);
  be16(v, 0x115A);  // SRVRLSLV
  text(v, "QX5R0501");
  // The high bit of the length says that another segment follows. The low part, 16, covers this
  // segment alone: 6 bytes of header, 4 of length and code point, and 6 of SELECT.
  be16(v, 0x8000 | 16);  // continued OBJDSS
  v.push_back(0xD0);
  v.push_back(0x03);
  be16(v, 2);
  be16(v, 24);
  be16(v, 0x2414);  // SQLSTT
  text(v, "SELECT");
  // A continuation segment has only a two-byte length in front, which counts itself: 2 + 12
  // characters. Its high bit is clear, so this is the last segment.
  be16(v, 14);  // the continuation segment
  text(v, " * FROM T1  ");
  return v;
}

std::vector<uint8_t> receiveBuffer() {
  std::vector<uint8_t> v;
  // The counted reply is 16 bytes long, and its correlation number 1 matches the EXCSAT request in
  // sendBuffer.
  be16(v, 6 + 4 + 6);
  v.push_back(0xD0);
  v.push_back(0x02);  // RPYDSS
  be16(v, 1);
  be16(v, 4 + 6);
  be16(v, 0x1443);  // EXCSATRD
  be16(v, 6);
  be16(v, 0x1149);  // SVRCOD
  be16(v, 0x0008);
  // These five bytes come after the counted 16, so the buffer is 21 bytes long and a reader going
  // by the DSS length stops before them.
  for (uint8_t b : {0xC1, 0xC2, 0xF1, 0x40, 0x00}) v.push_back(b);  // a stray tail
  return v;
}

}  // namespace

void addDrdaSamples(qx5test::DumpBuilder& d) {
  Data list(56);
  list.u32(0, 0x20A01000).u32(4, 0x20A01100).u32(8, 0x20A01100).i32(12, 0).i32(16, 1).u32(20, 0x40).u16(24, 1);
  list.u32(28, 0x20A02000).i32(40, 3).i32(44, 4).u32(48, 0x41).u16(52, 2);
  d.record("**** AR REQUEST LIST ****", list);

  Data attributes(28);
  attributes.i32(0, 2).u16(4, 7).u16(6, 7).u16(8, 7).u16(10, 7).u16(12, 1208).u16(14, 9).u16(16, 5).u16(18, 5);
  attributes.u16(20, 7).u32(24, 0x000001FF);
  d.record("**** DRDA ATTRIBUTES ****", attributes);

  Data arcb(1400);
  // The attributes block is embedded whole at 12 and ends at 40, where the next field starts.
  // Building the string from a byte range keeps the zero bytes that a C string would stop at.
  arcb.text(0, "QX5ARCB").text(12, std::string(attributes.vec().begin(), attributes.vec().end()));
  arcb.i32(40, 3).u8(64, 1).u8(66, 1).u8(490, 4).u8(509, 1).u32(516, 0x20B00000).u32(548, 0x1C);
  arcb.u32(592, 16).u32(596, 2).u32(600, 0x20A01000).u32(76, 0x20B10000).u16(488, 3);
  arcb.u32(88, 0x10).u32(92, 0x24).u32(96, 0x3C).u32(84, 0x80).u32(608, 2).u16(748, 0x2408).i32(744, 120);
  arcb.u16(750, 4).u16(800, 819).u16(804, 1200).u16(802, 1208).i32(792, 7).i32(788, 2);
  arcb.u16(828, 0x2213).text(832, "QX5DB1").u16(830, 7);
  d.record("**** DRDA ARCB ****", arcb);

  Data sqldd(56 + 32);
  sqldd.text(0, "SQLDDQX5").u32(8, 0).u32(16, 2).u32(20, 2).i32(32, 7).i32(36, 2).u32(40, 48).u32(44, 0x11);
  sqldd.u16(48, 1208).u16(50, 819).u16(52, 1200).u16(54, 1208);
  // Two 16-byte entries follow the 56-byte head, at 56 and 72, which is why the record is 56 + 32
  // bytes long.
  sqldd.u32(56, 4).u16(60, 0x02).u16(62, 0).u32(72, 40).u16(76, 0x31).u16(78, 1208).u16(80, 0);
  d.record("*** INPUT SQLDD ***", sqldd);

  Data ascb(2432);
  ascb.text(0, "QX5ASCB").u32(12, 0x20C00000).i32(16, 4).i32(20, 1);
  ascb.u32(24 + 4, 0x20C10000).u32(24 + 12, 4096).i32(24 + 16, 0x200C).i32(24 + 24, 7).i32(24 + 20, 2);
  ascb.u16(24 + 32, 819).u16(24 + 36, 1200).u16(24 + 34, 1208).i32(24 + 164, 32767).u16(24 + 192, 0xFFFF);
  ascb.u32(512 + 140, 2).u16(512 + 144, 0x1403).u16(512 + 146, 7).u16(512 + 148, 0x2407).u16(512 + 150, 7);
  ascb.u16(828 + 2, 8).u16(828 + 4, 8).u16(828 + 6, 8).text(828 + 9, "QX5APPL1").text(828 + 265, "QX5R0501");
  ascb.i32(828 + 524, 24).text(828 + 528, "QX5R0501");
  ascb.u16(1636, 0x2213).u16(1636 + 2, 0x11).u16(1636 + 4, 0x1F).text(1636 + 9, "QX5DB1");
  // An SQLCA starts at 1636 + 84. Its length 136 is 8 bytes in, the SQLCODE 12 bytes in and the
  // SQLSTATE 131 bytes in, so the five state characters end it exactly.
  ascb.text(1636 + 84, "SQLCA   ").i32(1636 + 92, 136).i32(1636 + 96, -30081).text(1636 + 215, "42720");
  d.record("**** DRDA ASCB ****", ascb);

  Data cmnmgr(544);
  cmnmgr.u32(4, 0x20D00000).u32(8, 0x20D10000).u32(20, 0x8012001F).i32(16, 32767).u16(28, 5).u16(30, 16);
  cmnmgr.u16(32, 0xFFFF).u16(34, 0xFFFF).u8(40, 1).u8(41, 1).u32(44, 0x20D20000).i32(84, 2).u32(160, 0x20D30000);
  cmnmgr.i32(164, 100).u32(184, 0x20D40000).i32(204, 31).u8(220, 0x41).u8(221, 1);
  d.record("**** DRDA CMNMGR CB ****", cmnmgr);

  d.record("**** SEND BUFFERS ****", sendBuffer());
  d.record("**** RECEIVE BUFFER ****", receiveBuffer());
}

}  // namespace qx5sample

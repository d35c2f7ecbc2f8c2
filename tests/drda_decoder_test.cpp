// The DDM data-stream decoder and the value decoders by code point, on
// hand-built DSS streams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/drda/drda.h"

using qx5::Out;

namespace {

using Vec = std::vector<uint8_t>;

// An object shown at column n has its name there and its header line and value two blanks further
// in. The helpers below take n or that inner column m, so nm(4, ...) goes with ll(4, ...) but with
// hexDump(6, ...) or str(6, ...).
std::string ind(uint32_t n) { return std::string(n, ' '); }

// Upper-case letters, digits and blanks in EBCDIC (code page 037).
Vec E(const std::string& s) {
  // EBCDIC letters are not contiguous: A-I start at 0xC1, J-R at 0xD1 and S-Z at 0xE2, so each run
  // needs its own base. 'J' gives 0xD1, not 0xCA. A character outside the three runs and the
  // digits becomes a blank without any complaint, including lower case and punctuation.
  Vec v;
  for (char c : s) {
    if (c >= 'A' && c <= 'I') v.push_back(static_cast<uint8_t>(0xC1 + (c - 'A')));
    else if (c >= 'J' && c <= 'R') v.push_back(static_cast<uint8_t>(0xD1 + (c - 'J')));
    else if (c >= 'S' && c <= 'Z') v.push_back(static_cast<uint8_t>(0xE2 + (c - 'S')));
    else if (c >= '0' && c <= '9') v.push_back(static_cast<uint8_t>(0xF0 + (c - '0')));
    else v.push_back(0x40);
  }
  return v;
}
Vec A(const std::string& s) { return Vec(s.begin(), s.end()); }
// Joins the parts in order. The builders nest through it, so an inner object must be complete
// before the outer one measures its size.
Vec cat(std::initializer_list<Vec> parts) {
  Vec v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}
// High byte first, and bits above the low 16 are dropped: 50001 is 0xC351 and gives C3 51. A size
// over 65535 would therefore wrap silently in obj() and dss().
Vec be16(uint32_t x) { return {static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(x)}; }
Vec be32(uint32_t x) { return cat({be16(x >> 16), be16(x & 0xFFFF)}); }
// A DDM object: LL (the value's length and 4), code point, value.
Vec obj(uint16_t cp, const Vec& value) { return cat({be16(static_cast<uint32_t>(value.size() + 4)), be16(cp), value}); }
// A DSS: its length, the marker, the format byte, correlator, objects.
Vec dss(uint8_t format, uint16_t corr, const Vec& objects) {
  // The 6 is the header itself: two length bytes, the marker, the format byte and two correlator
  // bytes. An object with an empty value has 4 bytes, so the DSS around it states 10, the LL seen
  // in many expectations here.
  return cat({be16(static_cast<uint32_t>(objects.size() + 6)), {0xD0, format}, be16(corr), objects});
}

qx5::Bytes bytes(const Vec& v) { return qx5::Bytes(v.data(), static_cast<uint32_t>(v.size())); }

// The ASCII form of test bytes: 0x20-0x7D as themselves.
std::string asc(const Vec& v) {
  std::string s;
  // The upper bound is 0x7D, so '~' (0x7E) turns into a dot while '}' stays. The 17-byte hex dump
  // case below has both characters to hold that edge.
  for (uint8_t b : v) s += b >= 0x20 && b <= 0x7D ? static_cast<char>(b) : '.';
  return s;
}
// The EBCDIC form of bytes that E() made (and control bytes).
std::string ebc(const Vec& v) {
  std::string s;
  // A byte with no branch here fails the test instead of passing as a dot, since a guessed
  // character could hide a difference from the decoder's own table. When test data needs a new
  // byte, add its character to this chain.
  for (uint8_t b : v) {
    if (b == 0x40) s += ' ';
    else if (b >= 0xC1 && b <= 0xC9) s += static_cast<char>('A' + (b - 0xC1));
    else if (b >= 0xD1 && b <= 0xD9) s += static_cast<char>('J' + (b - 0xD1));
    else if (b >= 0xE2 && b <= 0xE9) s += static_cast<char>('S' + (b - 0xE2));
    else if (b >= 0xF0 && b <= 0xF9) s += static_cast<char>('0' + (b - 0xF0));
    else if (b == 0xD0) s += '}';
    else if (b == 0x4C) s += '<';
    else if (b == 0x50) s += '&';
    else if (b == 0x7D) s += '\'';
    else if (b == 0x7E) s += '=';
    // Control characters and accented letters lie outside 0x20-0x7D.
    else if (b < 0x40 || (b >= 0x41 && b <= 0x49) || (b >= 0x51 && b <= 0x59) || (b >= 0x70 && b <= 0x78) ||
             b == 0x80 || b == 0xFF)
      s += '.';
    else ADD_FAILURE() << "no EBCDIC character known for " << int(b);
  }
  return s;
}
// The check against v.size() lets a caller ask for bytes that a short row lacks: for a row of 5
// bytes, pairs(r, 8, 8) returns an empty string, which padded() then widens to a blank column.
std::string pairs(const Vec& v, size_t from, size_t n) {
  std::string s;
  for (size_t i = from; i < from + n && i < v.size(); ++i) {
    char h[3];
    snprintf(h, sizeof h, "%02X", v[i]);
    s += h;
  }
  return s;
}
// Widens but never cuts: text already w or more characters long comes back unchanged.
std::string padded(std::string s, size_t w) { return s.size() < w ? s + std::string(w - s.size(), ' ') : s; }

// The hex dump: its heading, then rows of up to 16 bytes: the first 8 as
// pairs padded to 17, the next 8 padded to 18, the ASCII and the EBCDIC
// characters each padded to 17.
std::string hexDump(uint32_t m, const Vec& v) {
  // The heading is written before any row, so an empty value still yields this one line.
  // Expectations with hexDump(6, {}) depend on that.
  std::string s = ind(m) + "DATA:                              (ASCII)          (EBCDIC)\n";
  for (size_t at = 0; at < v.size(); at += 16) {
    const Vec r(v.begin() + at, v.begin() + std::min(v.size(), at + 16));
    // A row is 17 + 18 + 17 + 17 = 69 columns after the indent, also when it is short. For 17
    // bytes the second row has one pair, 15 blanks to fill its column, then 18 blanks before the
    // ASCII column.
    s += ind(m) + padded(pairs(r, 0, 8), 17) + padded(pairs(r, 8, 8), 18) + padded(asc(r), 17) +
         padded(ebc(r), 17) + "\n";
  }
  return s;
}
std::string nm(uint32_t n, const std::string& description) { return ind(n) + "NM: " + description + "\n"; }
// The length is the object's LL, which counts its 4 header bytes: a 1-byte value is written with
// ll(n, 5, cp). This is the plain decimal form; extended lengths are shown in hexadecimal and
// spelled out in the tests that use them.
std::string ll(uint32_t n, uint32_t length, uint16_t cp) {
  char s[64];
  snprintf(s, sizeof s, "LL: %u    CP: %04X   \n", length, cp);
  return ind(n + 2) + s;
}
// Gives the same bytes in both readings without knowing which one was meant. It does not wrap, so
// use it for values of up to 62 bytes; beyond that the decoder starts a second line.
std::string str(uint32_t m, const Vec& v) {
  return ind(m) + "ASCII: " + asc(v) + "\n" + ind(m) + "EBCDIC: " + ebc(v) + "\n";
}
// The direction brings its own trailing blank, as in "SEND ", and the text ends with an empty
// line. The length is the one the header states, even if fewer bytes are there.
std::string dssLines(const std::string& direction, const std::string& type, uint32_t length, uint16_t corr,
                     const char* chained, const char* cont, const char* same) {
  char s[160];
  snprintf(s, sizeof s, "  LL: %u  CORR: %04X  CHAINED: %s  CONT ON ERR: %s  SAME CORR FOR NEXT DSS: %s  \n\n", length,
           corr, chained, cont, same);
  return "  " + direction + type + "\n" + s;
}

// Besides returning the text, this expects the decoder to report the full input length as used.
// That holds for malformed input and for header bytes carried over too. Pass the same st again to
// continue a stream across buffers.
std::string stream(qx5::DdmDecoderState& st, int32_t type, const Vec& v) {
  Out out;
  EXPECT_EQ(qx5::formatDssStream(st, static_cast<uint32_t>(v.size()), type, bytes(v), out),
            static_cast<int32_t>(v.size()));
  return out.text();
}
// Starts from fresh state, so nothing carried over from another call can reach this one.
std::string stream(int32_t type, const Vec& v) {
  qx5::DdmDecoderState st;
  return stream(st, type, v);
}
// Expects the object to use up the whole of v. Where bytes are left behind it, as in two cases of
// ExtendedLengths, the test calls formatDdmObject itself and checks the smaller count.
std::string object(const Vec& v, uint32_t n = 4) {
  Out out;
  EXPECT_EQ(qx5::formatDdmObject(out, bytes(v), n), std::min<uint32_t>(static_cast<uint32_t>(v.size()), 0xFFFFFFFF));
  return out.text();
}
// Decodes a bare value without an object header. The default column of 6 is where the value of an
// object at column 4 would stand.
std::string value(uint16_t cp, const Vec& v, uint32_t m = 6) {
  Out out;
  qx5::decodeDdmValue(out, m, cp, bytes(v));
  return out.text();
}

}  // namespace

TEST(DdmDecoder, OneReplyDssWithAnUnknownObject) {
  // Trace type 1178 puts one role byte before the first DSS, and 0x02 selects AS. That byte is
  // outside the DSS length: v has 11 bytes while LL reads 10.
  const Vec v = cat({{0x02}, dss(0x02, 1, obj(0x1234, {}))});
  EXPECT_EQ(stream(1178, v), "\n" + dssLines("RECV(AS) ", "RPYDSS", 10, 1, "n", "n", "n") +
                                 nm(4, "UNKNOWN - UNKNOWN") + ll(4, 4, 0x1234) + hexDump(6, {}) + "\n");
}

TEST(DdmDecoder, DirectionsTypesAndFormatBits) {
  const struct {
    int32_t trace;
    uint8_t role;
    uint8_t format;
    std::string lines;
  } cases[] = {
      {1177, 1, 0x55, dssLines("SEND(AR) ", "RQSDSS NO REPLY", 10, 7, "y", "n", "y")},
      {1177, 2, 0x21, dssLines("SEND(AS) ", "RQSDSS", 10, 7, "n", "y", "n")},
      {1178, 1, 0x43, dssLines("RECV(AR) ", "OBJDSS", 10, 7, "y", "n", "n")},
      {1178, 0, 0x14, dssLines("RECV(AS) ", "OBJDSS ENCRYPTED", 10, 7, "n", "n", "y")},
      {1178, 0, 0x0F, dssLines("RECV(AS) ", "???DSS", 10, 7, "n", "n", "n")},
      {177, 0, 0x02, dssLines("SEND ", "RPYDSS", 10, 7, "n", "n", "n")},
      {178, 0, 0x70, dssLines("RECV ", "???DSS", 10, 7, "y", "y", "y")},
  };
  for (const auto& c : cases) {
    Vec v = dss(c.format, 7, obj(0x1234, {}));
    // Of the types used here, 1177 and 1178 start with a role byte, while 177 and 178 start
    // directly with the DSS and show a direction without AR or AS.
    if (c.trace > 1000) v.insert(v.begin(), c.role);
    EXPECT_EQ(stream(c.trace, v), "\n" + c.lines + nm(4, "UNKNOWN - UNKNOWN") + ll(4, 4, 0x1234) + hexDump(6, {}) +
                                      "\n")
        << c.trace << " " << int(c.format);
  }
  // A length of 0 (or only the role byte) writes the line end alone.
  EXPECT_EQ(stream(1177, {0x01}), "\n");
  EXPECT_EQ(stream(177, {}), "\n");
}

TEST(DdmDecoder, CollectionsNestTheirObjects) {
  const Vec srvnam = obj(0x116D, E("QX5INST1"));
  // Each entry is a 2-byte code point and a 2-byte level. The level is signed, so 0xFFFF must come
  // out as -1 and not 65535.
  const Vec mgrlvlls = obj(0x1404, cat({be16(0x1403), be16(7), be16(0x2407), be16(0xFFFF)}));
  const Vec extnam = obj(0x115E, A("QX5APPL1"));
  // Three objects of 12 bytes make a 36-byte value, so this collection states 40 and the DSS
  // around it 46. The members are expected two columns deeper than the collection, with their
  // values at column 8.
  const Vec excsat = obj(0x1041, cat({srvnam, mgrlvlls, extnam}));
  const Vec v = dss(0x41, 1, excsat);
  // SRVNAM is expected as a pair of ASCII and EBCDIC lines but EXTNAM as a hex dump: the code
  // point picks the form, not the look of the bytes.
  EXPECT_EQ(stream(177, v),
            "\n" + dssLines("SEND ", "RQSDSS", static_cast<uint32_t>(v.size()), 1, "y", "n", "n") +
                nm(4, "EXCSAT - Exchange Server Attributes") + ll(4, static_cast<uint32_t>(excsat.size()), 0x1041) +
                nm(6, "SRVNAM") + ll(6, 12, 0x116D) + str(8, E("QX5INST1")) +  //
                nm(6, "MGRLVLLS") + ll(6, 12, 0x1404) +                          //
                ind(8) + "* AGENT\n" + ind(10) + "LEVEL OF SUPPORT: 7\n" +    //
                ind(8) + "* SQLAM\n" + ind(10) + "LEVEL OF SUPPORT: -1\n" +   //
                nm(6, "EXTNAM") + ll(6, 12, 0x115E) + hexDump(8, A("QX5APPL1")) + "\n");
}

// With the top bit of LL set, the other bits give the header size instead of the object's length:
// 0x8008 means 8 header bytes, so 4 remain for the length after LL and the code point.
TEST(DdmDecoder, ExtendedLengths) {
  // 0x8004: a streamed object takes the rest of its room.
  const Vec streamed = cat({be16(0x8004), be16(0x116D), E("QX5DB1")});
  EXPECT_EQ(object(streamed), nm(4, "SRVNAM") + ind(6) + "LL: 8004    CP: 116D   \n" + ind(6) +
                                  "Extended Length: [Streamed Object] \n" + str(6, E("QX5DB1")));
  // 0x8008: a 4-byte length follows and the header spans 8 bytes.
  const Vec four = cat({be16(0x8008), be16(0x116D), be32(3), E("QX5"), {0xF9}});
  Out o4;
  // The room has 12 bytes, but the object ends after 8 header bytes and 3 of value. The trailing
  // 0xF9 must be left to the caller, so 11 comes back.
  EXPECT_EQ(qx5::formatDdmObject(o4, bytes(four), 4), 11u);
  EXPECT_EQ(o4.text(), nm(4, "SRVNAM") + ind(6) + "LL: 8008    CP: 116D   \n" + ind(6) + "Extended Length: 3   \n" +
                           str(6, E("QX5")));
  // 0x800C: an 8-byte length.
  const Vec eight = cat({be16(0x800C), be16(0x146C), be32(0), be32(2), {0xC1, 0xC2}});
  EXPECT_EQ(object(eight), nm(4, "EXTDTA") + ind(6) + "LL: 800C    CP: 146C   \n" + ind(6) +
                               "Extended Length: 2   \n" + hexDump(6, {0xC1, 0xC2}));
  // Another header size: no length (0); the header is the object.
  const Vec six = cat({be16(0x8006), be16(0x146C), {0xC1, 0xC2}, {0xC3}});
  Out o6;
  // A 6-byte header leaves 2 bytes after the code point, which is neither of the two length sizes.
  // They are skipped with the header, and 0xC3 stays outside the object.
  EXPECT_EQ(qx5::formatDdmObject(o6, bytes(six), 4), 6u);
  EXPECT_EQ(o6.text(), nm(4, "EXTDTA") + ind(6) + "LL: 8006    CP: 146C   \n" + ind(6) + "Extended Length: 0   \n" +
                           hexDump(6, {}));
}

// Integers of 1, 2 and 4 bytes are shown signed, so 0x8001 reads -32767, but 8-byte ones unsigned,
// so FFFFFFFFFFFFFFFE reads 18446744073709551614. A size such as 3 bytes fits no integer and falls
// back to the hex dump.
TEST(DdmDecoder, ValuesByKind) {
  // Booleans are the EBCDIC digits 0xF1 and 0xF0, so a binary 0x01 is not true but unknown. Code
  // points are read in pairs, and an odd last byte goes to a hex dump. Binary rows hold 16 bytes
  // in two halves; later rows start at column 12, under the first byte after "DATA: ".
  const struct {
    const char* what;
    Vec object;
    std::string want;
  } cases[] = {
      {"integer, 1 byte", obj(0x2114, {0xFF}),
       nm(4, "QRYBLKSZ") + ll(4, 5, 0x2114) + "      DECIMAL:     -1\n      HEXADECIMAL: FF\n"},
      {"integer, 2 bytes", obj(0x2114, {0x80, 0x01}),
       nm(4, "QRYBLKSZ") + ll(4, 6, 0x2114) + "      DECIMAL:     -32767\n      HEXADECIMAL: 8001\n"},
      {"integer, 4 bytes", obj(0x2114, be32(0x00007FFF)),
       nm(4, "QRYBLKSZ") + ll(4, 8, 0x2114) + "      DECIMAL:     32767\n      HEXADECIMAL: 00007FFF\n"},
      {"integer, 8 bytes", obj(0x2114, cat({be32(0xFFFFFFFF), be32(0xFFFFFFFE)})),
       nm(4, "QRYBLKSZ") + ll(4, 12, 0x2114) +
           "      DECIMAL:     18446744073709551614\n      HEXADECIMAL: FFFFFFFFFFFFFFFE\n"},
      {"integer, 3 bytes", obj(0x2114, {0xF1, 0xF2, 0xF3}),
       nm(4, "QRYBLKSZ") + ll(4, 7, 0x2114) + hexDump(6, {0xF1, 0xF2, 0xF3})},
      {"boolean true", obj(0x2105, {0xF1}), nm(4, "RDBCMTOK") + ll(4, 5, 0x2105) + "      BOOLEAN: TRUE\n"},
      {"boolean false", obj(0x2105, {0xF0}), nm(4, "RDBCMTOK") + ll(4, 5, 0x2105) + "      BOOLEAN: FALSE\n"},
      {"boolean other", obj(0x2105, {0x01}), nm(4, "RDBCMTOK") + ll(4, 5, 0x2105) + "      BOOLEAN: ????\n"},
      {"boolean empty", obj(0x2105, {}), nm(4, "RDBCMTOK") + ll(4, 4, 0x2105) + "      BOOLEAN: ????\n"},
      {"code points", obj(0x2407, cat({be16(0x1041), be16(0x2408), {0xC1}})),
       nm(4, "SQLAM") + ll(4, 9, 0x2407) + "      CODE POINT DATA: 1041\n      NAME: EXCSAT - Exchange Server Attributes\n" +
           "      CODE POINT DATA: 2408\n      NAME: SQLCARD - SQL Communications Area Reply Data\n" +
           hexDump(6, {0xC1})},
      {"binary rows", obj(0x1070, cat({be32(0x01020304), be32(0x05060708), be32(0x090A0B0C), be32(0x0D0E0F10), {0x11}})),
       nm(4, "CNNTKN") + ll(4, 21, 0x1070) + "      DATA: 0102030405060708 090A0B0C0D0E0F10\n" + ind(12) + "11" +
           std::string(15, ' ') + "\n"},
      {"binary rows, empty", obj(0x1070, {}), nm(4, "CNNTKN") + ll(4, 4, 0x1070) + "      DATA: \n"},
      {"DSS type kind", obj(0x1439, {0xC1, 0x00}), nm(4, "RQSDSS") + ll(4, 6, 0x1439) + hexDump(6, {0xC1, 0x00})},
      {"hex dump of 17 bytes", obj(0x147A, cat({E("ABCDEFGHIJ"), A("x}~"), {0x00, 0x40, 0xF1, 0xD0}})),
       nm(4, "FDODTA") + ll(4, 21, 0x147A) + hexDump(6, cat({E("ABCDEFGHIJ"), A("x}~"), {0x00, 0x40, 0xF1, 0xD0}}))},
  };
  // The label names the failing case, since the loop reports the same source line for each of
  // them.
  for (const auto& c : cases) EXPECT_EQ(object(c.object), c.want) << c.what;
}

// The 70 columns count the label but not the indent. "ASCII: " takes 7, leaving 63 characters on
// the first line, and "EBCDIC: " takes 8, leaving 62. The 150 bytes therefore split as 63 + 70 +
// 17 and 62 + 70 + 18.
TEST(DdmDecoder, StringsWrapAtSeventyColumns) {
  Vec v(150, 0xC1);
  Out out;
  qx5::decodeDdmString(out, 6, bytes(v));
  const std::string as(150, '.');
  const std::string es(150, 'A');
  EXPECT_EQ(out.text(), ind(6) + "ASCII: " + as.substr(0, 63) + "\n" + ind(6) + as.substr(63, 70) + "\n" + ind(6) +
                            as.substr(133) + "\n" + ind(6) + "EBCDIC: " + es.substr(0, 62) + "\n" + ind(6) +
                            es.substr(62, 70) + "\n" + ind(6) + es.substr(132) + "\n");
  Out empty;
  qx5::decodeDdmString(empty, 2, bytes({}));
  // Both labels are written for an empty value, each followed by its blank and the line end.
  EXPECT_EQ(empty.text(), "  ASCII: \n  EBCDIC: \n");
}

TEST(DdmDecoder, HeaderCarriedIntoTheNextBuffer) {
  qx5::DdmDecoderState st;
  const Vec first = dss(0x01, 1, obj(0x1234, {}));
  const Vec second = dss(0x02, 2, obj(0x1234, {0xC1}));
  // The first buffer ends with 3 bytes of the second DSS's header.
  const Vec b1 = cat({first, Vec(second.begin(), second.begin() + 3)});
  const Vec b2(second.begin() + 3, second.end());
  const std::string head1 = dssLines("SEND ", "RQSDSS", 10, 1, "n", "n", "n") + nm(4, "UNKNOWN - UNKNOWN") +
                            ll(4, 4, 0x1234) + hexDump(6, {}) + "\n";
  EXPECT_EQ(stream(st, 177, b1), "\n" + head1 + "  Incomplete DSS Header. Continued in next buffer...\n\n");
  EXPECT_EQ(st.carryCount, 3u);
  const std::string head2 = dssLines("SEND ", "RPYDSS", 11, 2, "n", "n", "n") + nm(4, "UNKNOWN - UNKNOWN") +
                            ll(4, 5, 0x1234) + hexDump(6, {0xC1}) + "\n";
  // The second DSS must read as if it had never been split: LL 11 and correlator 2 need the 3
  // bytes kept in st as well as the 8 given here.
  EXPECT_EQ(stream(st, 177, b2), "\n" + head2);
  EXPECT_EQ(st.carryCount, 0u);
  // Carried bytes are added to, never replaced: 2 + 2 bytes are still short.
  const Vec third = dss(0x03, 3, {});
  EXPECT_EQ(stream(st, 177, Vec(third.begin(), third.begin() + 2)),
            "\n  Incomplete DSS Header. Continued in next buffer...\n\n");
  EXPECT_EQ(stream(st, 177, Vec(third.begin() + 2, third.begin() + 4)),
            "\n  Incomplete DSS Header. Continued in next buffer...\n\n");
  EXPECT_EQ(st.carryCount, 4u);
  EXPECT_EQ(stream(st, 177, Vec(third.begin() + 4, third.end())),
            "\n" + dssLines("SEND ", "OBJDSS", 6, 3, "n", "n", "n") + "\n");
  // An empty buffer keeps the carry.
  EXPECT_EQ(stream(st, 177, Vec(first.begin(), first.begin() + 2)),
            "\n  Incomplete DSS Header. Continued in next buffer...\n\n");
  // The lone line end also shows that the incomplete-header message is not repeated while no new
  // bytes arrive, even though 2 are still waiting.
  EXPECT_EQ(stream(st, 177, {}), "\n");
  EXPECT_EQ(st.carryCount, 2u);
}

TEST(DdmDecoder, MalformedStreams) {
  const std::string unknown = nm(4, "UNKNOWN - UNKNOWN");
  const Vec ok = dss(0x01, 1, obj(0x1234, {}));
  const std::string okText = dssLines("SEND ", "RQSDSS", 10, 1, "n", "n", "n") + unknown + ll(4, 4, 0x1234) +
                             hexDump(6, {}) + "\n";
  // The stated length of 3 cannot cover the 6 header bytes. The header line is still expected,
  // then the bytes after the header as a dump.
  const Vec shortLen = cat({be16(3), {0xD0, 0x01}, be16(1), {0xC1, 0xC2}});
  // A length of 0 gives no place to resume, so the good DSS behind it is dumped as bytes and not
  // decoded.
  const Vec zeroLen = cat({be16(0), {0xD0, 0x01}, be16(1), ok});
  // After the good DSS come 7 bytes, enough for a header, so this reaches the marker check rather
  // than the carry. Here the dump includes the header bytes, because no header line was written
  // for them.
  const Vec noMarker = cat({ok, {0x00, 0x0A, 0xC1, 0x01, 0x00, 0x01, 0xC2}});
  // The top bit of the length marks a continued DSS, and the remaining 13 covers the 6-byte
  // header, a 4-byte object and 3 loose bytes, too few for an object header. What follows belongs
  // to the continuation and has no marker, so it is dumped rather than carried as a short header.
  const Vec continued = cat({be16(0x800D), {0xD0, 0x03}, be16(1), obj(0x1234, {}), {0xC1, 0xC2, 0xC3},
                             be16(4), {0xC5, 0xC6}});
  // States 20 but has 10 bytes. The header shows the stated length, and the object that is there
  // is decoded without a message.
  const Vec longer = cat({be16(20), {0xD0, 0x01}, be16(1), obj(0x1234, {})});
  const struct {
    const char* what;
    Vec data;
    std::string want;
  } cases[] = {
      {"DSS length below 6", shortLen,
       dssLines("SEND ", "RQSDSS", 3, 1, "n", "n", "n") + "  [DSS not decoded: DSS length 3 is below its 6-byte header]\n" +
           hexDump(4, {0xC1, 0xC2})},
      {"DSS length 0", zeroLen,
       dssLines("SEND ", "RQSDSS", 0, 1, "n", "n", "n") + "  [DSS not decoded: DSS length 0 is below its 6-byte header]\n" +
           hexDump(4, ok)},
      {"no marker after a DSS", noMarker,
       okText + "  [DSS not decoded: no DSS marker 0xD0]\n" + hexDump(4, {0x00, 0x0A, 0xC1, 0x01, 0x00, 0x01, 0xC2})},
      {"continued DSS", continued,
       dssLines("SEND ", "OBJDSS", 13, 1, "n", "n", "n") + unknown + ll(4, 4, 0x1234) + hexDump(6, {}) +
           "    Incomplete object header. Continued in next buffer...\n" + hexDump(4, {0xC1, 0xC2, 0xC3}) + "\n" + "  [DSS not decoded: the DSS before continues here]\n" +
           hexDump(4, {0x00, 0x04, 0xC5, 0xC6})},
      {"DSS longer than the buffer", longer, dssLines("SEND ", "RQSDSS", 20, 1, "n", "n", "n") + unknown +
                                                 ll(4, 4, 0x1234) + hexDump(6, {}) + "\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(stream(177, c.data), "\n" + c.want) << c.what;
}

TEST(DdmDecoder, MalformedObjects) {
  // Has no indent of its own, because it follows the length on the same line. The cases with a bad
  // header size put it on a line by itself and add the indent there.
  const std::string incomplete = "[Object Incomplete]\n";
  // Header size 2 is below the 4 bytes already read, and 16 runs past a room of 5. An 8-byte
  // length of all ones would wrap if the 12 header bytes were added to it, giving 11, which a
  // plain size check would accept. A cut value is dumped as far as it goes, but a cut collection
  // still has its members decoded.
  const struct {
    const char* what;
    Vec room;
    std::string want;
  } cases[] = {
      {"length 0", cat({be16(0), be16(0x116D), {0xC1, 0xC2}}),
       nm(4, "SRVNAM") + ind(6) + "LL: 0    CP: 116D   " + incomplete + hexDump(6, {0xC1, 0xC2})},
      {"length 3", cat({be16(3), be16(0x1041), {0xC1}}),
       nm(4, "EXCSAT - Exchange Server Attributes") + ind(6) + "LL: 3    CP: 1041   " + incomplete + hexDump(6, {0xC1})},
      {"header size 2", cat({be16(0x8002), be16(0x116D), {0xC1}}),
       nm(4, "SRVNAM") + ind(6) + "LL: 8002    CP: 116D   \n" + ind(6) + incomplete + hexDump(6, {0xC1})},
      {"header past the room", cat({be16(0x8010), be16(0x116D), {0xC1}}),
       nm(4, "SRVNAM") + ind(6) + "LL: 8010    CP: 116D   \n" + ind(6) + incomplete + hexDump(6, {0xC1})},
      {"8-byte length that overflows", cat({be16(0x800C), be16(0x116D), be32(0xFFFFFFFF), be32(0xFFFFFFFF), {0xC1}}),
       nm(4, "SRVNAM") + ind(6) + "LL: 800C    CP: 116D   \n" + ind(6) + "Extended Length: 18446744073709551615   " +
           incomplete + hexDump(6, {0xC1})},
      {"4-byte length past the room", cat({be16(0x8008), be16(0x116D), be32(0x80000000), {0xC1}}),
       nm(4, "SRVNAM") + ind(6) + "LL: 8008    CP: 116D   \n" + ind(6) + "Extended Length: -2147483648   " +
           incomplete + hexDump(6, {0xC1})},
      {"value cut by its room", cat({be16(9), be16(0x116D), {0xC1, 0xC2}}),
       nm(4, "SRVNAM") + ll(4, 9, 0x116D).substr(0, 26) + incomplete + hexDump(6, {0xC1, 0xC2})},
      {"three bytes", {0x00, 0x05, 0x11}, "    Incomplete object header. Continued in next buffer...\n" + hexDump(4, {0x00, 0x05, 0x11})},
      {"collection cut by its room", cat({be16(20), be16(0x1041), obj(0x116D, E("AB"))}),
       nm(4, "EXCSAT - Exchange Server Attributes") + ind(6) + "LL: 20    CP: 1041   \n" + nm(6, "SRVNAM") +
           ll(6, 6, 0x116D) + str(8, E("AB"))},
  };
  // object() also checks that each of these uses up its whole room, so a damaged object leaves
  // nothing behind to be read as the next one.
  for (const auto& c : cases) EXPECT_EQ(object(c.room), c.want) << c.what;
}

TEST(DdmDecoder, NestingIsBounded) {
  // 40 collections inside each other: the 33rd level is shown as bytes.
  Vec v = obj(0x116D, E("Z"));
  // Each turn wraps the previous object in 4 more header bytes, so the 5 bytes at the core end up
  // as 165. The bound is therefore reached by a very small input, without any length being wrong.
  for (int i = 0; i < 40; ++i) v = obj(0x1041, v);
  const std::string text = object(v);
  EXPECT_NE(text.find("*** DDM objects: nested deeper than 32 collections; the rest is not followed ***\n"),
            std::string::npos);
  // SRVNAM lies inside the fortieth collection. Its absence shows that the rest was really not
  // followed, rather than just reported.
  EXPECT_EQ(text.find("NM: SRVNAM"), std::string::npos);
}

TEST(DdmTraceEntry, LevelsAndTypes) {
  const Vec v = cat({{0x01}, dss(0x01, 1, obj(0x1234, {}))});
  qx5::DdmDecoderState st;
  Out trace, comm, decoded;
  // At level 1 the two DRDA data types are expected to give the communication trace followed by
  // the decoded stream, which the next calls build separately for comparison.
  EXPECT_EQ(qx5::formatDrdaTraceData(st, 1177, 11, bytes(v), trace, 1), 11);
  qx5::formatDrdaCommTrace(1177, 11, bytes(v), comm);
  // Length and type are in the opposite order here from formatDrdaTraceData; both are integers, so
  // a swap would compile. Sharing st with the call above is fine because v ends on a DSS boundary
  // and leaves nothing carried that could change this text.
  qx5::formatDssStream(st, 11, 1177, bytes(v), decoded);
  EXPECT_EQ(trace.text(), comm.text() + decoded.text());
  EXPECT_NE(decoded.text().find("  SEND(AR) RQSDSS\n"), std::string::npos);
  // Level 1, other types: nothing, the length.
  Out none;
  // The input length comes back although nothing was written, so the caller counts the bytes as
  // handled. Type 1183 at level 2, below, returns 0 instead.
  EXPECT_EQ(qx5::formatDrdaTraceData(st, 1179, 11, bytes(v), none, 1), 11);
  EXPECT_EQ(none.text(), "");
  // Other levels: the communication trace alone.
  Out level2, commOnly;
  EXPECT_EQ(qx5::formatDrdaTraceData(st, 1178, 11, bytes(v), level2, 2), 11);
  qx5::formatDrdaCommTrace(1178, 11, bytes(v), commOnly);
  EXPECT_EQ(level2.text(), commOnly.text());
  Out other;
  EXPECT_EQ(qx5::formatDrdaTraceData(st, 1183, 11, bytes(v), other, 2), 0);
  EXPECT_EQ(other.text(), "");
}

TEST(DdmValues, CodesFromValueTables) {
  // The code point sets the width of the code: 2 bytes for 0x1149, 1 for 0x114A, 4 and signed for
  // 0x1904. A value that is too short is dumped, and a byte after a 1-byte code is ignored, as
  // with 0C FF. 0x11A2 and 0x1909 hold lists, with one line for each 2-byte code and a dump for an
  // odd rest.
  const struct {
    // For codes that are not in the table, a printable byte is shown as its character, so 0x41
    // gives (A), and others in hexadecimal. A zero has no 0X prefix in either case.
    uint16_t cp;
    Vec v;
    std::string want;
  } cases[] = {
      {0x1149, be16(8), "      Error Severity Code (0X0008)\n"},
      {0x1149, be16(9), "      Unknown (0X0009)\n"},
      {0x1149, be16(0), "      Information Only Severity Code (0000)\n"},
      {0x1149, {0x08}, hexDump(6, {0x08})},
      {0x114A, {0x02}, "      DSS header length does not match the number of bytes of data (0X02)\n"},
      {0x114A, {0x41}, "      Unknown (A)\n"},
      {0x114A, {0x00}, "      Unknown (00)\n"},
      {0x114A, {0x9F}, "      Unknown (0X9F)\n"},
      {0x114A, {}, hexDump(6, {})},
      {0x1187, {0x0C, 0xFF}, "      Return list of indoubts (0X0C)\n"},
      {0x119B, {0x03}, "      Security Manager has not received a verified end user name (0X03)\n"},
      {0x11A4, {0x0E}, "      Password Expired (0X0E)\n"},
      {0x11AC, {0x05}, "      Cold Start (0X05)\n"},
      {0x11EA, {0x02}, "      Resync Requests received (0X02)\n"},
      {0x2146, {0x00}, "      return output standard SQLDA (00)\n"},
      {0x2101, {0x35}, "      GDA scale > precision/scale -ve (0X35)\n"},
      {0x11A2, cat({be16(3), be16(17)}), "      userid and password (3)\n      Unknown (17)\n"},
      {0x11A2, cat({be16(16), {0x01}}), "      Encrypted Userid Only (16)\n" + hexDump(6, {0x01})},
      {0x1909, cat({be16(1), be16(2)}), "      Data Encryption Standard (1)\n      Unknown (2)\n"},
      {0x190A, be16(0), "      Undefined Encrytion Key Length (0)\n"},
      {0x1904, be32(0xFFFFFFF6), "      Open resources (-10)\n"},
      {0x1904, be32(50), "      Unknown (50)\n"},
      {0x1904, {0, 0, 0}, hexDump(6, {0, 0, 0})},
  };
  for (const auto& c : cases) EXPECT_EQ(value(c.cp, c.v), c.want) << std::hex << c.cp;
}

TEST(DdmValues, WrappedReasonTexts) {
  // PRCCNVCD 35 is the longest text: 301 characters with its code.
  const std::string t =
      "One of the following security plugin errors: 1 - A PLGINNM was specified on an ACCSEC or SECCHK but the SECMEC "
      "did not include PLGIN 2 - A PLGINLST was specified on an ACCSECRD, but the SECMEC did not include PLGIN 3 - A "
      "PLGINID was specified on an ACCSEC or SECCHK but no PLGINNM was specified (0X23)";
  std::string want;
  // The text is cut at fixed columns, not at blanks: 301 characters make four lines of 70 and one
  // of 21.
  for (size_t at = 0; at < t.size(); at += 70) want += ind(6) + t.substr(at, 70) + "\n";
  EXPECT_EQ(value(0x113F, {0x23}), want);
  // The cut falls after 70 characters, inside a word: the first line ends in "Id" and the second
  // starts with "entifier".
  const std::string rule = "INVOKER_REVERT_TO_REQUESTER - Invoking View/Statement Authorization Identifier (02)";
  EXPECT_EQ(value(0x213F, {0x02}), ind(6) + rule.substr(0, 70) + "\n" + ind(6) + rule.substr(70) + "\n");
}

TEST(DdmValues, SwitchesOnTheFirstByte) {
  // These texts are expected on one line whatever their length; the absolute fetch orientation
  // passes 70 characters and is still not wrapped, unlike the reason texts above. The blank after
  // "(01)" for 0x2148 is part of the output. An empty value falls back to the hex dump.
  const struct {
    uint16_t cp;
    Vec v;
    std::string want;
  } cases[] = {
      {0x119F, {0xF2}, "      RLSCONV REUSE\n"},
      {0x119F, {0x00}, "      RLSCONV UNKNOWN\n"},
      {0x2115, {0x01}, "      Unit of Work was committed (01)\n"},
      {0x2115, {0x03}, "      Unknown (0X03)\n"},
      {0x2143, {0x02}, "      Rollback was requested (02)\n"},
      {0x2147, {0x03}, "      Output Override Not Allowed (03)\n"},
      {0x2148, {0x01}, "      Return EXTDTAs by Row (01) \n"},
      {0x2148, {0x7A}, "      Unknown (z)\n"},
      {0x2150, {0x04}, "      The cursor allows read, delete, and update operations\n"},
      {0x2150, {0x00}, "      This query attribute is unknown or undefined for this cursor\n"},
      {0x2152, {0x02},
       "      The fetch orientation is absolute, where QRYROWNBR is the value indicating the absolute position of the "
       "desired row\n"},
      {0x2157, {0x09}, "      Unknown (0X09)\n"},
      {0x213F, {0x00}, "      REQUESTER - Package Requester Authorization Identifier (00)\n"},
      {0x2157, {}, hexDump(6, {})},
      {0x214D, {0xC1}, hexDump(6, {0xC1})},
  };
  for (const auto& c : cases) EXPECT_EQ(value(c.cp, c.v), c.want) << std::hex << c.cp;
}

TEST(DdmValues, FlagWords) {
  // 0x00280000 has two bits set, 0x00200000 and 0x00080000, and each gets its own line.
  EXPECT_EQ(value(0x1903, be32(0x00280000)), "      FLAGS: 00280000\n        Recover\n        Join Transaction\n");
  EXPECT_EQ(value(0x1903, be32(0)), "      FLAGS: 00000000\n        No Flags\n");
  // Two bits are set but one name appears: a bit without a name is still visible in the
  // hexadecimal word and adds no line.
  EXPECT_EQ(value(0x1903, be32(0x40000001)), "      FLAGS: 40000001\n        OnePhase\n");
  EXPECT_EQ(value(0x1903, {0x01}), hexDump(6, {0x01}));
  // The names follow the hexadecimal value with no blank between, and each ends in a comma and a
  // blank, the last one too.
  EXPECT_EQ(value(0x2142, {0x84}), "      FLAG: 0X84Return Names, Return Extended Describe, \n");
  EXPECT_EQ(value(0x2142, {0x00}), "      FLAG: 00No Result Set Flags\n");
  const std::string all =
      "FLAG: 0XFCReturn Names, Return Labels, Return Comments, Return Descriptor Only, Return Extended Describe, "
      "Return Light Describe, ";
  // Six bits give six names, too long for one line. The label and the value count towards the 70
  // columns, so the break falls inside "Descriptor".
  EXPECT_EQ(value(0x2142, {0xFC}), ind(6) + all.substr(0, 70) + "\n" + ind(6) + all.substr(70) + "\n");
}

TEST(DdmValues, AddressesPortsAndLevels) {
  // Four address bytes and a 2-byte port, high byte first: 0xC350 is 50000. With the port missing,
  // the address is not shown on its own but dumped.
  EXPECT_EQ(value(0x11E8, {192, 168, 1, 20, 0xC3, 0x50}), "      TCPADDR = 192.168.1.20\n      TCPPORT = 50000\n");
  EXPECT_EQ(value(0x11E8, {1, 2, 3, 4}), hexDump(6, {1, 2, 3, 4}));
  // Here the port comes first and the host name takes the rest, so the name has no length of its
  // own and may be empty.
  EXPECT_EQ(value(0x1912, cat({be16(50001), E("QX5HOST")})),
            "      TCPPORT = 50001\n      TCPHOST = \n" + str(8, E("QX5HOST")));
  EXPECT_EQ(value(0x1912, {0x01}), hexDump(6, {0x01}));
  EXPECT_EQ(value(0x1C03, cat({be16(0x1403), be16(5)})), "      * AGENT\n        LEVEL OF SUPPORT: 5\n");
  EXPECT_EQ(value(0x1404, {0x14, 0x03, 0x00}), hexDump(6, {0x14, 0x03, 0x00}));
  // An empty list writes nothing at all, not even a dump heading, unlike the 3-byte value above,
  // which is too short for one entry.
  EXPECT_EQ(value(0x1404, {}), "");
}

TEST(DdmValues, PackageNamesAndUnitsOfWork) {
  // Each name is blank-padded to 18 bytes, because the value has no lengths inside it and is split
  // by position. The three make 54 bytes, 62 with the token and 64 with the section number.
  const Vec rdb = E("QX5DB1            ");
  const Vec col = E("QX5SCHEMA         ");
  const Vec pkg = E("QX5PKG01          ");
  const Vec token = {0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8};
  const std::string names = "      * RDBNAM\n" + str(8, rdb) + "      * RDBCOLID\n" + str(8, col) +
                            "      * PKGID\n" + str(8, pkg);
  EXPECT_EQ(value(0x210A, cat({rdb, col, pkg})), names);
  // One byte short of 54, so no name is shown, though the first two are complete.
  EXPECT_EQ(value(0x210A, cat({rdb, col, Vec(pkg.begin(), pkg.end() - 1)})),
            hexDump(6, cat({rdb, col, Vec(pkg.begin(), pkg.end() - 1)})));
  EXPECT_EQ(value(0x2112, cat({rdb, col, pkg, token})), names + "      * PKGCNSTKN\n" + hexDump(8, token));
  const Vec csn = cat({rdb, col, pkg, token, be16(3)});
  const std::string csnText =
      names + "      * PKGCNSTKN\n" + hexDump(8, token) + "      * PKGSN\n        DECIMAL:     3\n        HEXADECIMAL: 0003\n";
  EXPECT_EQ(value(0x2113, csn), csnText);
  // The list: each 64 bytes under its own name line, two blanks deeper.
  std::string deeper;
  for (size_t at = 0; at < csnText.size();) {
    // csnText ends with a line end, so find succeeds for each line and the loop stops exactly at
    // the end of the text.
    const size_t end = csnText.find('\n', at) + 1;
    deeper += "  " + csnText.substr(at, end - at);
    at = end;
  }
  EXPECT_EQ(value(0x2139, cat({csn, csn})), "\n        PKGNAMCSN\n" + deeper + "\n        PKGNAMCSN\n" + deeper);
  // 65 bytes is one entry and one byte over. The whole value is dumped, not just the odd byte.
  EXPECT_EQ(value(0x2139, Vec(65, 0xC1)), hexDump(6, Vec(65, 0xC1)));
  const Vec net = E("QX5NET.QX5LU1    ");
  // 17 bytes of name, 6 of instance and 2 of sequence make 25, and the 24-byte value below is
  // refused for that reason. E() has turned the period in the name into a blank, so the expected
  // text shows a blank there too.
  const Vec uowid = cat({net, {0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6}, be16(0x0102)});
  EXPECT_EQ(value(0x11AA, uowid), "      * NETNAME:\n" + str(8, net) + "      * INSTANCE:\n" +
                                      hexDump(8, {0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6}) +
                                      "      * SEQUENCE:\n        DECIMAL:     258\n        HEXADECIMAL: 0102\n");
  EXPECT_EQ(value(0x11AA, Vec(24, 0x40)), hexDump(6, Vec(24, 0x40)));
}

TEST(DdmValues, Sqlcard) {
  // The first byte is the null indicator: 0xFF ends the decoding, and the 0x01 behind it is
  // neither read nor dumped.
  EXPECT_EQ(value(0x2408, {0xFF, 0x01}), "      * SQLCAGRP: Null (ff)\n");
  // Not null: SQLCODE -204 stored big-endian, SQLSTATE, the procedure name.
  const Vec head = cat({{0x00}, {0xFF, 0xFF, 0xFF, 0x34}, E("42704"), E("SQLRI01 ")});
  // Both byte orders are expected, since the value does not say which one was used: FF FF FF 34
  // gives 889192447 one way and -204 the other. SQLSTATE is shown as hexadecimal pairs, so "42704"
  // appears as F4F2F7F0F4.
  const std::string common = "      * SQLCAGRP: Not Null (00)\n      * SQLCODE:\n" +
                             ind(8) + "DECIMAL:     889192447     (if byte-reversed: -204) \n" + ind(8) +
                             "HEXADECIMAL: 34FFFFFF (if byte-reversed: FFFFFF34)\n" +
                             "      * SQLSTATE: F4F2F7F0F4\n      * SQLERRPROC:\n" + str(8, E("SQLRI01 "));
  EXPECT_EQ(value(0x2408, cat({head, {0x00, 0xC1, 0xC2}})),
            common + "      * SQLCAXGRP: Not Null (00)\n" + hexDump(8, {0xC1, 0xC2}));
  EXPECT_EQ(value(0x2408, cat({head, {0xFF}})), common + "      * SQLCAXGRP: Null (ff)\n");
  EXPECT_EQ(value(0x2408, cat({head, {0xFF, 0xFF}})),
            common + "      * SQLCAXGRP: Null (ff)\n      * SQLDIAGGRP: Null (ff)\n");
  // A null SQLCAXGRP takes up one byte, so the next byte is the indicator of SQLDIAGGRP. A group
  // that is not null has no known end here, so its dump runs to the end of the value.
  EXPECT_EQ(value(0x2408, cat({head, {0xFF, 0x00, 0xC3}})),
            common + "      * SQLCAXGRP: Null (ff)\n      * SQLDIAGGRP: Not Null (00)\n" + hexDump(8, {0xC3}));
  // Without the SQLCAXGRP indicator the value counts as incomplete and is dumped whole, even
  // though the fields before it could be read.
  EXPECT_EQ(value(0x2408, head), hexDump(6, head));
  EXPECT_EQ(value(0x2408, {0x01, 0x02}), hexDump(6, {0x01, 0x02}));
  EXPECT_EQ(value(0x2408, {}), hexDump(6, {}));
}

TEST(DdmValues, FdocaDescriptors) {
  // An MDD with an SDA, an N-GDA of two variables, a CPT of one, then a
  // triplet of another type that goes to the footer.
  const Vec mdd = {0x07, 0x78, 0x00, 0x05, 0x01, 0x01, 0x30};
  const Vec sda = {0x0C, 0x70, 0x30, 0x3C, 0x00, 0x00, 0x04, 0xB8, 0x01, 0x02, 0x80, 0x00};
  // 9 bytes less the 3-byte header leave two variables of 3 bytes each, a type and a 2-byte
  // length.
  const Vec ngda = {0x09, 0x76, 0xD0, 0x30, 0x00, 0x04, 0x31, 0x00, 0x10};
  const Vec cpt = {0x06, 0x7F, 0xE0, 0x32, 0x01, 0x00};
  const Vec rest = {0x03, 0x71, 0xE4};
  // The variable number runs on across triplets, so the one in the CPT is Var[02]. The SDA length
  // is signed, so 0x8000 shows as 0XFFFF8000. The footer starts at the first triplet that is not
  // decoded.
  const std::string want =
      "      *MDD: Len: 07 Type: 78 ID: 00 AppClass: 05 MDD Type: 01\n"
      "            RefType: 01 DrdaType: 30\n"
      "       SDA: Len: 0C Type: 70 EnvLid: 30 FD:OCA Type: 3C\n"
      "            CCSID: 0X000004B8 CharSize: 01 Mode: 02 Length: 0XFFFF8000\n"
      "       N-GDA Len: 09 Type: 76 ID: D0\n"
      "          Var[00] Type: 0X30 Len: 0X0004\n"
      "          Var[01] Type: 0X31 Len: 0X0010\n"
      "       CPT Len: 06 Type: 7F ID: E0\n"
      "          Var[02] Type: 0X32 Len: 0X0100\n"
      "      Footer: Length: 3\n" +
      hexDump(6, rest);
  EXPECT_EQ(value(0x0010, cat({mdd, sda, ngda, cpt, rest})), want);
  // An N-GDA that names more variables than the value holds: those that
  // fit, and the rest in the footer.
  EXPECT_EQ(value(0x241A, {0x0F, 0x76, 0xD0, 0x30, 0x00, 0x04, 0x31, 0x00}),
            "       N-GDA Len: 0F Type: 76 ID: D0\n          Var[00] Type: 0X30 Len: 0X0004\n      Footer: Length: 2\n" +
                hexDump(6, {0x31, 0x00}));
  // Fewer than 3 bytes, or a first triplet of no known type: all footer.
  EXPECT_EQ(value(0x2415, {0x03, 0x78}), "      Footer: Length: 2\n" + hexDump(6, {0x03, 0x78}));
  EXPECT_EQ(value(0x2415, {0x03, 0x71, 0xE4, 0x00}), "      Footer: Length: 4\n" + hexDump(6, {0x03, 0x71, 0xE4, 0x00}));
  // An MDD without its 4 body bytes: its header goes to the footer.
  EXPECT_EQ(value(0x0010, {0x07, 0x78, 0x00, 0x05, 0x01}), "      Footer: Length: 5\n" + hexDump(6, {0x07, 0x78, 0x00, 0x05, 0x01}));
}

TEST(DdmDecoder, ArbitraryBytesStayBounded) {
  // Streams built from pieces that look like headers, lengths and values,
  // in every order: each call ends, and its text stays in proportion to
  // its input.
  uint64_t seed = 0x9E3779B97F4A7C15ull;
  const auto next = [&]() {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return static_cast<uint32_t>(seed);
  };
  const uint16_t cps[] = {0x1041, 0x116D, 0x2408, 0x0010, 0x1404, 0x2139, 0x11AA, 0x2113, 0x1070, 0x2407, 0x1234};
  // Kept across the rounds on purpose of the carry: header bytes left by one round are joined to
  // the next one's data. A failure may thus depend on earlier rounds, and running its round alone
  // may not show it.
  qx5::DdmDecoderState st;
  for (int round = 0; round < 3000; ++round) {
    Vec v;
    const uint32_t parts = next() % 12;
    for (uint32_t p = 0; p < parts; ++p) {
      switch (next() % 6) {
        // A random length with a valid marker, so that more inputs get past the marker check. The
        // braces fix the order of the next() calls from left to right, which keeps the sequence
        // the same for each compiler.
        case 0: v.insert(v.end(), {static_cast<uint8_t>(next()), static_cast<uint8_t>(next()), 0xD0,
                                   static_cast<uint8_t>(next())});
          break;
        case 1: {
          // One in three is an extended length with a header size from 0 to 15, good and bad ones
          // mixed. The others are plain lengths from 0 to 39, which include those below the 4-byte
          // header and those past the end.
          const Vec l = be16(next() % 3 == 0 ? 0x8000 | (next() % 16) : next() % 40);
          v.insert(v.end(), l.begin(), l.end());
          const Vec c = be16(cps[next() % std::size(cps)]);
          v.insert(v.end(), c.begin(), c.end());
          break;
        }
        // One byte in four is forced to 0x78, the type of an MDD triplet, which random bytes would
        // seldom hit.
        case 2: v.push_back(static_cast<uint8_t>(next() % 4 == 0 ? 0x78 : next()));
          break;
        default:
          for (uint32_t k = next() % 8; k > 0; --k) v.push_back(static_cast<uint8_t>(next()));
          break;
      }
    }
    const qx5::Bytes b = bytes(v);
    Out out;
    qx5::formatDssStream(st, static_cast<uint32_t>(v.size()), next() % 2 ? 1177 : 178, b, out);
    qx5::formatDdmObject(out, b, 4);
    // The same bytes go to each decoder whatever they were built for, so most see values of a
    // wrong size or shape.
    for (uint16_t cp : cps) qx5::decodeDdmValue(out, 6, cp, b);
    qx5::decodeDdmValue(out, 6, 0x1903, b);
    qx5::decodeDdmValue(out, 6, 0x2142, b);
    qx5::decodeDdmValue(out, 6, 0x1912, b);
    // The number passed here is unrelated to the size of b: up to 399, while v has at most 11
    // parts of 7 bytes, or 77. Lengths beyond the data are thus tried as well.
    for (int32_t type = 1177; type <= 1182; ++type) qx5::formatDrdaCommTrace(type, next() % 400, b, out);
    qx5::formatDrdaBufferRecord(out, b);
    // The limit covers the text of all the calls in this round together. ASSERT stops at the first
    // round over it, and a call that never returned would show as a hanging test.
    ASSERT_LT(out.text().size(), 200000u + 400u * v.size()) << round;
  }
}

// Value texts: LSN, TID, 8-byte sequence numbers, true/false, object ids and
// types, spin-lock and latch texts, placeholders and the two text helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engn/sqt/bytes.h"
#include "engn/sqt/valuetext.h"
#include "expected_text.h"

namespace {

using qx5::Bytes;

using qx5test::view;

// The digits come out in memory order, two bytes to a group, with no byte swap: 0x12 0x34 prints
// as 1234. A TID uses the same six-byte layout, so both calls must give identical text. Six bytes
// make 12 digits plus 2 blanks, hence 14; eight bytes make 16 plus 3, hence 19.
TEST(ValueTextLsn, BytesInStoredOrder) {
  std::vector<uint8_t> lsn = {0x00, 0x00, 0x12, 0x34, 0xAB, 0xCD};
  char buf[32];
  EXPECT_EQ(qx5::formatLsn(view(lsn), buf), 14);
  EXPECT_STREQ(buf, "0000 1234 ABCD");
  EXPECT_EQ(qx5::formatTid(view(lsn), buf), 14);
  EXPECT_STREQ(buf, "0000 1234 ABCD");
  std::vector<uint8_t> lsn8 = {0x01, 0x02, 0x0a, 0x0b, 0xF0, 0x0F, 0x99, 0x00};
  EXPECT_EQ(qx5::formatLsn8(view(lsn8), buf), 19);
  EXPECT_STREQ(buf, "0102 0A0B F00F 9900");
}

// A short LSN keeps the bytes it has and fills the rest with zeros, so the text width stays the
// same.
TEST(ValueTextLsn, MissingBytesReadAsZero) {
  std::vector<uint8_t> part = {0xFF, 0xEE};
  char buf[32];
  qx5::formatLsn(view(part), buf);
  EXPECT_STREQ(buf, "FFEE 0000 0000");
}

// Any nonzero value counts as TRUE. The hex is lower case, unpadded and shows the 32-bit pattern,
// so -1 appears as ffffffff.
TEST(ValueTextBool, TrueFalseWithRawHex) {
  struct Case {
    int32_t v;
    const char* want;
  } cases[] = {
      {0, "FALSE (0)"},
      {1, "TRUE (1)"},
      {-1, "TRUE (ffffffff)"},
      {0x1A, "TRUE (1a)"},
  };
  for (const Case& c : cases) {
    char buf[32];
    int n = qx5::formatBoolHex(c.v, buf);
    EXPECT_STREQ(buf, c.want);
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.want)));
  }
}

// The low four bits pick the kind; 0x10, 0x40 and 0x80 append -RORG, -EMP and -TMP in that order,
// and 0x20 adds nothing. For example, 0xD2 is kind 2 plus all three flags. With an unknown kind
// the whole byte is printed and no suffix follows, as 0x97 shows.
TEST(ValueTextObjType, EveryKindAndSuffix) {
  struct Case {
    uint8_t type;
    const char* want;
  } cases[] = {
      {0x00, "DAT"},          {0x01, "INX"},        {0x02, "LF "},       {0x03, "LB "},
      {0x04, "LBA"},          {0x05, "BMP"},        {0x06, "XDA"},       {0x0E, "PCP"},
      {0x07, "INVALID TYPE: 0x7"}, {0x08, "INVALID TYPE: 0x8"}, {0x0D, "INVALID TYPE: 0xD"},
      {0x0F, "INVALID TYPE: 0xF"}, {0x97, "INVALID TYPE: 0x97"}, {0xFF, "INVALID TYPE: 0xFF"},
      {0x81, "INX-TMP"},      {0x10, "DAT-RORG"},   {0x20, "DAT"},       {0x40, "DAT-EMP"},
      {0xD2, "LF -RORG-EMP-TMP"}, {0x54, "LBA-RORG-EMP"}, {0xEE, "PCP-EMP-TMP"},
  };
  for (const Case& c : cases) {
    char buf[40];
    int n = qx5::formatObjType(c.type, buf);
    EXPECT_STREQ(buf, c.want) << static_cast<int>(c.type);
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.want)));
  }
}

// The 16-bit fields are read low byte first and unsigned: bytes 00 80 give 32768, not a negative
// number.
TEST(ValueTextObjId, UnsignedFieldsAndTypeText) {
  // pool 0xFFFF, object 12, parent pool 3, parent object 0x8000, type 0x81
  std::vector<uint8_t> id = {0xFF, 0xFF, 0x0C, 0x00, 0x03, 0x00, 0x00, 0x80, 0x81};
  char buf[64];
  int n = qx5::formatObjId(view(id), buf);
  EXPECT_STREQ(buf, "{65535;12;INX-TMP} Par={3;32768}");
  EXPECT_EQ(n, static_cast<int>(std::strlen(buf)));
  std::vector<uint8_t> bad = {1, 0, 2, 0, 0, 0, 0, 0, 0x97};
  qx5::formatObjId(view(bad), buf);
  EXPECT_STREQ(buf, "{1;2;INVALID TYPE: 0x97} Par={0;0}");
}

TEST(ValueTextCut, SmallBufferKeepsTheNulAndReportsWhatFits) {
  std::vector<uint8_t> lsn = {1, 2, 3, 4, 5, 6};
  // Seven characters and the NUL fit, so the text stops in the middle of the second group. The
  // result counts the characters written, not the full 14.
  char small[8];
  int n = qx5::formatLsn(view(lsn), small, sizeof small);
  EXPECT_STREQ(small, "0102 03");
  EXPECT_EQ(n, 7);
}

TEST(ValueTextLatch, EngineTextIsNulTerminatedWithinTheSize) {
  // Stored low byte first, so the word's value is 0x12345678.
  std::vector<uint8_t> word = {0x78, 0x56, 0x34, 0x12};
  char buf[64];
  int n = qx5::formatSpinLock(view(word), buf);
  EXPECT_GT(n, 0);
  EXPECT_EQ(n, static_cast<int>(std::strlen(buf)));
  EXPECT_NE(std::string(buf).find("12345678"), std::string::npos);  // the word in hex
  char tiny[5];
  // The filler ensures that a NUL found later was written by the call.
  std::memset(tiny, 'x', sizeof tiny);
  n = qx5::formatSlatchCas32(view(word), tiny, sizeof tiny);
  EXPECT_LT(n, 5);
  EXPECT_EQ(tiny[n], '\0');
  // A word cut off by the end of the record is not read at all: it shows 0.
  char cut[64];
  // Unlike a short LSN, the two bytes present are dropped too; otherwise 5678 would show up.
  qx5::formatSpinLock(view(word).sub(0, 2), cut);
  EXPECT_NE(std::string(cut).find("00000000"), std::string::npos);
}

TEST(ValueTextPlaceholders, FixedTexts) {
  char buf[32];
  EXPECT_EQ(qx5::writeUnixOnly(123, buf, sizeof buf), 9);
  EXPECT_STREQ(buf, "UNIX ONLY");
  EXPECT_EQ(qx5::writeNotSupported(1, 2, buf, sizeof buf), 14);
  EXPECT_STREQ(buf, "NOT SUPPORTED!");
}

TEST(ValueTextHelpers, UpperCaseAndPadWithBlanks) {
  char t[16] = "abC-1z";
  EXPECT_EQ(qx5::upperCaseInPlace(t), 6);
  EXPECT_STREQ(t, "ABC-1Z");
  char p[16] = "abc";
  EXPECT_EQ(qx5::padWithBlanks(p, 6), 3);
  EXPECT_STREQ(p, "abc   ");
  // Text already wider than the field is left uncut. The result 7 also shows that the return value
  // is the length before padding, not the number of blanks added.
  char q[16] = "abcdefg";
  EXPECT_EQ(qx5::padWithBlanks(q, 6), 7);
  EXPECT_STREQ(q, "abcdefg");
}

}  // namespace

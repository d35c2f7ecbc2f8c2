// NLS work area and the FCM unique ids.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "dump_builder.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/nls_fcm.h"
#include "route_checks.h"

using qx5::Bytes;
using qx5::Out;
using qx5test::Data;

namespace {

using qx5test::view;

// Makes NULs that survive concatenation; a string literal converted to std::string would end at
// its first NUL.
std::string nul(size_t n) { return std::string(n, '\0'); }

// Writes one 108-byte locale block at the given offset: two integers, a 34-byte locale at +8, an
// 18-byte codeset at +42 and six 8-byte categories from +60. "en_US.UT" and "fr_FR.88" fill their
// eight bytes with no terminator, so only the field width can end them.
void nlsInfo(Data& d, size_t at, int32_t country, int32_t codepage, const std::string& locale) {
  d.i32(at, country).i32(at + 4, codepage).text(at + 8, locale).text(at + 42, "UTF-8");
  d.text(at + 60, "en_US.UT").text(at + 68, "C").text(at + 76, "de_DE").text(at + 84, "C");
  d.text(at + 92, "POSIX").text(at + 100, "fr_FR.88");
}

// Text fields are printed at full width, padding included: "UTF-8" brings 13 NULs to fill 18
// bytes, and "C" brings 7. The locale must not exceed 34 characters, or the unsigned subtraction
// wraps.
std::string nlsInfoText(int32_t country, int32_t codepage, const std::string& locale) {
  return "           country: " + std::to_string(country) + "\n           codepage: " + std::to_string(codepage) +
         "\n           szLocale: " + locale + nul(34 - locale.size()) + "\n           szCodeset: UTF-8" + nul(13) +
         "\n           szLC_COLLATE: en_US.UT\n           szLC_CTYPE: C" + nul(7) +
         "\n           szLC_MONETARY: de_DE" + nul(3) + "\n           szLC_NUMERIC: C" + nul(7) +
         "\n           szLC_TIME: POSIX" + nul(3) + "\n           szLC_MESSAGES: fr_FR.88\n";
}

TEST(Nlswa, WholeWorkArea) {
  Data d(277);
  nlsInfo(d, 0, 1, 1208, "C");
  // The second block starts where the first ends, at 108, and runs up to the conversion factors at
  // 216.
  nlsInfo(d, 108, 81, 943, "ja_JP.SJIS");
  // The factors are stored as the bit patterns of doubles and print with six decimals, so 1.5
  // becomes 1.500000.
  d.u64(216, std::bit_cast<uint64_t>(1.5)).u64(224, std::bit_cast<uint64_t>(-2.25));
  d.i32(232, 1).i32(236, 2).i32(240, 1200).i32(244, -1);
  // The collation id prints as two words read low byte first, so 1, 2, 3, 4 becomes 04030201. The
  // two 0xFFFF fields have the same bits but print as -1 and 65535, which pins down signed and
  // unsigned reading.
  d.bytes(248, {1, 2, 3, 4, 5, 6, 7, 8}).u32(256, 0xDEAD).u16(260, 0xFFFF).u16(262, 0xFFFF);
  // The four blanks are byte pairs shown in stored order, 81 40 as 8140, with no byte swap. The
  // single bytes after them bring the record to 264 + 13 = 277.
  d.bytes(264, {0x81, 0x40, 0x30, 0x00, 0x00, 0x20, 0xA1, 0xA1, 'Y', 'N', 0, 0xFF, 3});
  Out out;
  qx5::fmt_NLSWA(out, view(d));
  // The null_term byte is printed raw, so the output holds a NUL before the line break. Comparing
  // std::string objects keeps what follows it; a C string comparison would stop there.
  EXPECT_EQ(out.text(), "         app_info\n" + nlsInfoText(1, 1208, "C") + "         db_info\n" +
                            nlsInfoText(81, 943, "ja_JP.SJIS") +
                            "         AP2DB_ConvFactor: 1.500000\n"
                            "         QX5AP_ConvFactor: -2.250000\n"
                            "         AP_Encoding: 1\n"
                            "         DB_Encoding: 2\n"
                            "         AP_CodepageGraphic: 1200\n"
                            "         DB_CodepageGraphic: -1\n"
                            "         zCollID: collid(04030201 08070605)\n"
                            "         sqlrx_collate_seq: 0000DEAD\n"
                            "         sqlrx_time_date_option: -1\n"
                            "         datastream_type: 65535\n"
                            "         AP_GraphicBlank: 8140\n"
                            "         DB_GraphicBlank: 3000\n"
                            "         AP_CharacterDbcsBlank: 0020\n"
                            "         DB_CharacterDbcsBlank: a1a1\n"
                            "         AP2DB_ConvInPlace: Y\n"
                            "         QX5AP_ConvInPlace: N\n"
                            "         null_term: " +
                            nul(1) +
                            "\n"
                            "         nlswa->CollateLow: 255\n"
                            "         nlswa->CollateHigh: 3\n");
}

TEST(FcmUniqueIds, BdsIdAppHandleFirst) {
  Data d(36);
  // The counter exceeds 32 bits, 4294967296 + 7 = 4294967303, so a truncated read would print 7.
  // The value 0x8000 shows that sendNode is signed.
  d.u64(0, (uint64_t{1} << 32) + 7).i32(8, -5).u16(12, 3).i32(16, 11).i32(20, 12).u16(24, 0x8000);
  // The handle is stored at the end of the record, at 32, but printed at the top.
  d.u8(26, 0xFF).u8(27, 1).u16(32, 0xFFFF).u16(34, 0xFFFF);
  Out out;
  qx5::fmt_FCM_BDS_UID(out, view(d));
  EXPECT_EQ(out.text(),
            "APP_HDL\n"
            "   coor_node: -1\n"
            "   coordAgentIndex: 65535\n"
            "BDS unique ID\n"
            "   counter: 4294967303\n"
            "   NESTED_HDL\n"
            "      nestedId: -5\n"
            "      srcNode: 3\n"
            "   nestedCounter: 11\n"
            "   subtaskId: 12\n"
            "   sendNode: -32768\n"
            "   intFlags: 255\n"
            "   bdsFlags: 1\n");
}

TEST(FcmUniqueIds, BqsId) {
  Data d(42, 0xEE);  // bytes outside the printed fields are not shown
  // Different values in the handle fix which half is which: 17 at +32 is the unsigned
  // coordAgentIndex, 0xFFFF at +34 the signed coor_node. The connum at 40 prints before the node
  // at 24.
  d.i32(20, -9).u16(24, 4).u16(32, 17).u16(34, 0xFFFF).u16(40, 2);
  Out out;
  qx5::fmt_FCM_BQS_UID(out, view(d));
  EXPECT_EQ(out.text(),
            "APP_HDL\n"
            "   coor_node: -1\n"
            "   coordAgentIndex: 17\n"
            "BQS unique ID\n"
            "   counter: -9\n"
            "   connum: 2\n"
            "   node: 4\n");
}

TEST(NlsFcmRoutes, TitlesAndShortRecords) {
  // A null target means that no route may be found. The NLSWA title needs its colon and may be
  // followed by more text, and the lower-case title shows that matching depends on case.
  struct Case {
    const char* title;
    const char* target;
  } cases[] = {{"NLSWA:", "fmt_NLSWA"},         {"NLSWA: app 7", "fmt_NLSWA"},  {"NLSWA", nullptr},
               {"FCM_BDS_UID", "fmt_FCM_BDS_UID"}, {"FCM_BQS_UID", "fmt_FCM_BQS_UID"}, {"fcm_bds_uid", nullptr}};
  for (const Case& c : cases) {
    const qx5::Route* r = qx5::findRoute(c.title);
    if (c.target == nullptr) {
      EXPECT_EQ(r, nullptr) << c.title;
    } else {
      // A missing route must end the test here, because the next line reads through the pointer.
      ASSERT_NE(r, nullptr) << c.title;
      EXPECT_STREQ(r->target, c.target);
    }
  }
  // Records shorter than their structure get the short-record notice.
  struct Short {
    const char* title;
    uint32_t need;
  } shorts[] = {{"NLSWA:x", 277}, {"FCM_BDS_UID", 36}, {"FCM_BQS_UID", 42}};
  // The lengths are the sizes of the records built in the tests above, so a change of layout has
  // to be made in both places.
  for (const Short& s : shorts) qx5test::expectRefusesShortRecord(s.title, s.need);
}

}  // namespace

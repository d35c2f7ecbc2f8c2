// SQLCA print styles and the SQL diagnostics areas.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/sqlca.h"

using qx5::Bytes;
using qx5::Out;
using qx5test::Data;

namespace {

using qx5test::view;

// Fills with blanks on the right up to w columns. The size check comes first because w - s.size()
// is unsigned and would wrap for a longer text; such a text comes back uncut.
std::string pad(const std::string& s, size_t w) { return s.size() < w ? s + std::string(w - s.size(), ' ') : s; }
using qx5test::outsideNotice;
// Runs through 26 characters from first and starts over, so a wrapped line that begins at the
// wrong offset shows a wrong letter. For example, position 52 is 'a' again, because 52 % 26 is 0.
std::string letters(size_t n, char first = 'a') {
  std::string s;
  for (size_t k = 0; k < n; ++k) s += static_cast<char>(first + k % 26);
  return s;
}

// An SQLCA as the engine leaves it after SQLCODE -204.
Data sqlca(int16_t errml) {
  // The offsets leave no gaps: the message is 9 + 61 = 70 bytes from 18 up to 88, the six SQLERRD
  // integers fill 96 to 119, the 11 warning bytes start at 120 and SQLSTATE ends the record at
  // 136. A longer text in one field would run into the next.
  Data d(136);
  // The cast keeps the bit pattern, so a length of -1 is stored as 0xFFFF and the formatter has to
  // read it back as signed.
  d.text(0, "SQLCA   ").i32(8, 136).i32(12, -204).u16(16, static_cast<uint16_t>(errml));
  d.text(18, "QX5SYS.T1" + letters(61, 'A'));
  d.text(88, "QX5NQ1F0");
  // Offsets 108 and 112, the fourth and fifth SQLERRD values, are not written; the expected texts
  // show them as 0.
  d.i32(96, 1).i32(100, -2).i32(104, 3).i32(116, 0x7FFFFFFF);
  d.text(120, "W          ").text(131, "42704");
  return d;
}

// Puts ind in front of each line and ends after SQLSTATE without an empty line. Tests of the
// unindented form add that last newline themselves, which lets both forms share this text.
std::string labelled(const std::string& errml, const std::string& errmc, const std::string& ind = "") {
  return ind + "SQLCAID   : SQLCA   \n" + ind + "SQLCABC   : 136\n" + ind + "SQLCODE   : -204\n" + ind +
         "SQLERRML  : " + errml + "\n" + ind + "SQLERRMC  : " + errmc + "\n" + ind + "SQLERRP   : QX5NQ1F0\n" + ind +
         "SQLERRD[0]: 1\n" + ind + "SQLERRD[1]: -2\n" + ind + "SQLERRD[2]: 3\n" + ind + "SQLERRD[3]: 0\n" + ind +
         "SQLERRD[4]: 0\n" + ind + "SQLERRD[5]: 2147483647\n" + ind + "SQLWARN   : W          \n" + ind +
         "SQLSTATE  : 42704\n";
}

TEST(SqlcaLabelled, OneLinePerFieldAndAnEmptyLine) {
  Out out;
  qx5::printSqlcaLabelled(out, view(sqlca(9)));
  EXPECT_EQ(out.text(), labelled("9", "QX5SYS.T1") + "\n");
}

TEST(SqlcaLabelled, MessageLengthBoundedToTheField) {
  // The message field holds 70 bytes. Zero and negative lengths show no text, 3 shows "QX5", 70
  // shows the whole field, and 200 is cut to the same 70 bytes instead of running on into SQLERRP.
  struct Case {
    int16_t errml;
    std::string shown;
  } cases[] = {{-1, ""}, {0, ""}, {3, "QX5"}, {70, "QX5SYS.T1" + letters(61, 'A')}, {200, "QX5SYS.T1" + letters(61, 'A')}};
  for (const Case& c : cases) {
    Out out;
    qx5::printSqlcaLabelled(out, view(sqlca(c.errml)));
    // SQLERRML itself is expected as stored, -1 or 200 included; only the amount of message text
    // is bounded.
    EXPECT_EQ(out.text(), labelled(std::to_string(c.errml), c.shown) + "\n") << c.errml;
  }
}

TEST(SqlcaLabelled, IndentedFormHasNoEmptyLine) {
  Out out;
  qx5::printSqlcaLabelledIndented(out, view(sqlca(9)), 25);
  EXPECT_EQ(out.text(), labelled("9", "QX5SYS.T1", std::string(25, ' ')));
}

std::string tabStyle(const std::string& errml, const std::string& errmc, const std::string& warn1,
                     const std::string& warn2) {
  // SQLERRD is numbered from 1 here and printed as eight hex digits, so the stored -2 appears as
  // 0xFFFFFFFE. The warning bytes take two lines, 0 to 5 in warn1 and 6 to 10 in warn2.
  return "\tSQLCA\n\t  sqlcabc  : 136\n\t  sqlcode  : -204\n\t  sqlerrml : " + errml + "\n\t  sqlerrmc : " + errmc +
         "\n\t  sqlerrp  : QX5NQ1F0\n"
         "\t  sqlerrd  : (1) 0x00000001 (2) 0xFFFFFFFE (3) 0x00000003\n"
         "\t             (4) 0x00000000 (5) 0x00000000 (6) 0x7FFFFFFF\n"
         "\t  sqlwarn  : " +
         warn1 + "\n\t             " + warn2 + "\n\t  sqlstate : 42704\n";
}

// This style treats a negative length differently from the labelled one: -1 shows all 70 message
// bytes, where the labelled style shows none.
TEST(SqlcaTab, NegativeLengthShowsWholeFieldAndCodesPrintInHex) {
  Data d = sqlca(-1);
  // Index 6 of the message is the dot in "QX5SYS.T1", hence "QX5SYS T1" in the expected text.
  d.u8(18 + 6, 0xFF);  // 0xFF shows as a blank
  // Covers both ways a warning byte is shown. 'W', 'A', 0x21 and 'Z' appear as characters; a
  // blank, 0 and 0x7F appear as hex without leading zeros: 20, 0 and 7F.
  d.bytes(120, {'W', ' ', 0, 'A', 0x7F, 0x21, 0, 0, 0, 0, 'Z'});
  Out out;
  qx5::printSqlcaTab(out, view(d));
  EXPECT_EQ(out.text(), tabStyle("-1", "QX5SYS T1" + letters(61, 'A'),
                                 "(0) W   (1) 20  (2) 0   (3) A   (4) 7F  (5) !   ",
                                 "(6) 0   (7) 0   (8) 0   (9) 0   (10) Z   "));
}

TEST(SqlcaTab, ShortTextsAndNulInsideTheMessage) {
  Data d = sqlca(12);
  // Index 4 is the 'Y' of "QX5SYS", so "QX5S" is left although the length still prints as 12.
  d.u8(18 + 4, 0);                          // the copied text ends at a NUL
  d.bytes(88, {'A', 'B', 0, 0, 0, 0, 0, 0});  // sqlerrp in 8 columns
  Out out;
  qx5::printSqlcaTab(out, view(d));
  std::string text = out.text();
  EXPECT_NE(text.find("\t  sqlerrml : 12\n\t  sqlerrmc : QX5S\n"), std::string::npos);
  EXPECT_NE(text.find("\t  sqlerrp  : AB      \n"), std::string::npos);
}

// ---------------------------------------------------------------- Diagnostic Structure

Data diagnostic(uint32_t statementPtr, size_t size) {
  // The record is a 32-byte header, the 136-byte SQLCA at 32 and 60 bytes of statement information
  // from 168 to 228. A size of 200 ends inside that last part, so its values are written only when
  // all of them fit.
  Data d(size);
  d.i32(0, 1).i32(4, 2).i32(8, -1).u32(12, statementPtr).u32(16, 0xABCDEF).u32(20, 0);
  d.u16(24, 1252).u16(26, 65535).u8(28, 1);
  Data s = sqlca(9);
  for (size_t k = 0; k < 136; ++k) d.u8(32 + k, s.vec()[k]);
  if (size >= 228) {
    // The second count is 2^40 + 1, which prints as 1099511627777 only if all 64 bits are read.
    d.u64(168, 5).u64(176, (uint64_t{1} << 40) + 1).u64(184, 0).u32(192, 85).u32(196, 1000).u32(200, 1);
    // The value at 208 belongs to no expected line. A formatter that took a neighbouring field
    // from there would print 4008636142 and fail the comparison.
    d.u32(204, 3).u32(208, 0xEEEEEEEE).u32(212, 0).u32(216, 4294967295u);
    // One byte for each of the last eight lines, in order. 0x7E still prints as the character '~',
    // while 0x20, 0 and 0x80 print as hex.
    d.bytes(220, {'R', 'Y', 0x20, 0, 'N', 'S', 0x7E, 0x80});
  }
  return d;
}

// The output is compared character for character, so spelling and column spacing must match the
// formatter's. The %s is only a marker that diagHead replaces; no printf call sees it.
const std::string kDiagHead =
    "\n\tDiagnostic Structure\n\t~~~~~~~~~~~~~~~~~~~~\n\tConnection Info #    : 1\n\tCondition Info #     : 2\n"
    "\tCondition Info Used #: -1\n\tStatementInfo Ptr    : %s\n\tConnditionInfo Ptr   : 00ABCDEF\n"
    "\tConnectionInfo Ptr   : 00000000\n\tSingle Byte Codepage : 1252\n\tMixed Byte Codepage  : 65535\n"
    "\tSqlerrmc mixed byte  : TRUE\n";

std::string diagHead(const char* ptr) {
  std::string s = kDiagHead;
  s.replace(s.find("%s"), 2, ptr);
  return s;
}

// With the SQLCA unchanged, only the first warning byte is a letter; the ten blanks after it print
// as 20.
const std::string kSqlcaTab = tabStyle("9", "QX5SYS.T1", "(0) W   (1) 20  (2) 20  (3) 20  (4) 20  (5) 20  ",
                                       "(6) 20  (7) 20  (8) 20  (9) 20  (10) 20  ");

TEST(DiagnosticStructure, HeaderSqlcaAndStatementInformation) {
  Out out;
  // The pointer value 0x1000 is printed and switches the section on, but the values come from
  // offset 168 of the same record.
  qx5::fmt_DiagnosticStructure(out, view(diagnostic(0x1000, 228)));
  EXPECT_EQ(out.text(), diagHead("00001000") + kSqlcaTab +
                            "\n\tStatement Information\n\t~~~~~~~~~~~~~~~~~~~~~\n"
                            "\tRow Count             : 5\n"
                            "\tNumber Rows           : 1099511627777\n"
                            "\tSecondary Row Count   : 0\n"
                            "\tFunction Code         : 85\n"
                            "\tCost Estimate         : 1000\n"
                            "\tLast Row              : 1\n"
                            "\tNum Parameter Markers : 3\n"
                            "\tSTP Return status     : 0\n"
                            "\tDynamic Function Code : 4294967295\n"
                            "\tConcurrency           : R\n"
                            "\tHold Cursor           : Y\n"
                            "\tRowset Cursor         : 20\n"
                            "\tScrollable Cursor     : 0\n"
                            "\tCursor Sensitivity    : N\n"
                            "\tCursor Type           : S\n"
                            "\tConversion Error      : ~\n"
                            "\tMore Diagnostics      : 80\n");
}

TEST(DiagnosticStructure, NoStatementInformationWithoutItsPointer) {
  Out out;
  // The record still holds the statement values at 168; only the pointer is zero. The output must
  // therefore stop after the SQLCA because of the pointer, not for lack of data.
  qx5::fmt_DiagnosticStructure(out, view(diagnostic(0, 228)));
  EXPECT_EQ(out.text(), diagHead("00000000") + kSqlcaTab);
}

TEST(DiagnosticStructure, StatementInformationOutsideTheRecord) {
  Out out;
  // The section starts inside the 200 bytes but needs 228. The notice replaces the whole section,
  // with no partial values, and the header and SQLCA before it still print.
  qx5::fmt_DiagnosticStructure(out, view(diagnostic(0x1000, 200)));
  EXPECT_EQ(out.text(), diagHead("00001000") + kSqlcaTab + outsideNotice("Statement Information"));
}

// ---------------------------------------------------------------- wrapped and fixed texts

TEST(WrappedText, LinesOfTheWidthUnderTheFirst) {
  // Lines are 52 wide, and later ones start with a tab and 24 blanks. Length 60 gives 52 letters,
  // then 8 padded to 52; length 52 gives one line and no empty second one. A length of zero or
  // less, or a NUL as first byte, gives "Empty ". After a NUL inside a line the padding is missing
  // too.
  struct Case {
    int64_t length;
    std::string field;
    std::string text;
  } cases[] = {
      {60, letters(255), letters(52) + "\n\t" + std::string(24, ' ') + pad(letters(60).substr(52), 52) + "\n"},
      {52, letters(255), letters(52) + "\n"},
      {10, letters(255), pad(letters(10), 52) + "\n"},
      {0, letters(255), "Empty \n"},
      {-7, letters(255), "Empty \n"},
      {40, std::string(1, '\0') + letters(254), "Empty \n"},
      // A NUL inside a line ends that line's text.
      {5, std::string("AB\0CD", 5) + letters(250), "AB\n"},
  };
  for (const Case& c : cases) {
    Data d;
    d.text(0, c.field);
    Out out;
    qx5::printWrappedText(out, view(d), c.length, 52, 24);
    EXPECT_EQ(out.text(), c.text) << c.length;
  }
}

TEST(WrappedText, LengthCappedAtTheField) {
  Data d;
  d.text(0, letters(255));
  Out out;
  qx5::printWrappedText(out, view(d), 1000, 52, 24);
  const std::string cont = "\t" + std::string(24, ' ');
  const std::string all = letters(255);
  // Of the 1000 asked for, 255 bytes are shown: four lines of 52 make 208, and the remaining 47
  // are padded to 52.
  EXPECT_EQ(out.text(), all.substr(0, 52) + "\n" + cont + all.substr(52, 52) + "\n" + cont + all.substr(104, 52) +
                            "\n" + cont + all.substr(156, 52) + "\n" + cont + pad(all.substr(208), 52) + "\n");
}

// ---------------------------------------------------------------- Condition Information

Data condition() {
  // Four name fields of 255 bytes run from 108 to 1128. The last one, at 873, stays unset and has
  // length 0, so it is expected as "Empty ".
  Data d(1140);
  // The lengths pick the wrapping cases: 60 needs a second line, 52 fills exactly one, and 1000
  // must be capped at 255 so that the cursor name doesn't run into the parameter name.
  d.i32(0, 60).i32(4, 70).i32(8, 50).i32(12, 52).i32(16, 1000).i32(20, 0);
  // The row number is 2^32, which would print as 0 if only its low 32 bits were read. The
  // character encoding is expected in hex, as 4B0.
  d.u32(24, 0x2000).u32(28, 0).u64(32, 0x100000000ull).i32(40, 0x4B0).i32(44, -204).i32(48, 3).i32(52, 17);
  d.i32(56, 1).i32(60, 2).i32(64, -3).i32(68, 4).i32(72, 0).i32(76, 9).text(80, "42704");
  // The first text fills its eight bytes right up to 103, where "IN" starts, so the formatter has
  // to stop at the field's end without finding a NUL.
  d.text(95, "SQLRA123").text(103, "IN");
  d.text(108, letters(255, 'A')).text(363, letters(255, 'a')).text(618, letters(255, 'A'));
  d.i32(1128, 4).i32(1132, 2).u32(1136, 0);
  return d;
}

TEST(ConditionInformation, HeaderFixedAndWrappedTexts) {
  Out out;
  qx5::fmt_ConditionInformation(out, view(condition()));
  const std::string cont = "\t" + std::string(24, ' ');
  const std::string big = letters(255, 'A');
  EXPECT_EQ(out.text(),
            "\n\tCondition Information\n\t~~~~~~~~~~~~~~~~~~~~~~\n"
            "\tLength RDB Name       : 60\n"
            "\tAlloc Length Msg Test : 70\n"
            "\tLength Msg Test       : 50\n"
            "\tLength Column Name    : 52\n"
            "\tLength Cursor Name    : 1000\n"
            "\tLength Parameter Name : 0\n"
            "\tPointer ExtendedNames : 00002000\n"
            "\tPointer MsgText       : 00000000\n"
            "\tRow Number            : 4294967296\n"
            "\tChar Encoding         : 4B0\n"
            "\tSqlcode               : -204\n"
            "\tReason Code           : 3\n"
            "\tLine Number           : 17\n"
            "\tError Code 1          : 1\n"
            "\tError Code 2          : 2\n"
            "\tError Code 3          : -3\n"
            "\tError Code 4          : 4\n"
            "\tPartition Number      : 0\n"
            "\tParameter Ordinal Num : 9\n"
            "\tSqlstate              : 42704\n"
            "\tMessage ID            : Empty \n"
            "\tModule                : " +
                pad("SQLRA123", 52) + "\n\tParameter Mode        : IN\n" +  // a NUL ends the field's text
                "\tRDB Name              : " + big.substr(0, 52) + "\n" + cont + pad(big.substr(52, 8), 52) + "\n" +
                "\tColumn Name           : " + letters(52) + "\n" +
                "\tCursor Name           : " + big.substr(0, 52) + "\n" + cont + big.substr(52, 52) + "\n" + cont +
                big.substr(104, 52) + "\n" + cont + big.substr(156, 52) + "\n" + cont + pad(big.substr(208), 52) +
                "\n" + "\tParameter Name        : Empty \n" + "\tMsgTokens Alloc Count : 4\n" +
                "\tMsgTokens Count       : 2\n" + "\tMsgToken Array        : NULL\n");
  Data d = condition();
  // A zero token array pointer prints as NULL, unlike the message text pointer, which prints as
  // 00000000. This second run checks the nonzero form.
  d.u32(1136, 0xBEEF);
  Out again;
  qx5::fmt_ConditionInformation(again, view(d));
  EXPECT_NE(again.text().find("\tMsgToken Array        : 0000BEEF\n"), std::string::npos);
}

// ---------------------------------------------------------------- Connection Information

Data connections(size_t size) {
  Data d(size);
  // Fills only whole elements of 796 bytes: 1600 bytes take two and leave 8 unused, and 795 bytes
  // take none.
  for (size_t e = 0; e + 796 <= size; e += 796) {
    d.i32(e, 4).i32(e + 4, 0).i32(e + 8, 70).i32(e + 12, 1).i32(e + 16, -1).u8(e + 20, 'S').u8(e + 21, 0x05);
    d.text(e + 22, "QX5/NT  ").text(e + 30, "SAMP").text(e + 540, letters(70));
  }
  return d;
}

// The wrapped names here are 54 wide with a 22-blank indent, so the 70-letter ID splits into 54
// and 16.
std::string connectionText(unsigned i) {
  const std::string cont = "\t" + std::string(22, ' ');
  return "\n\tConnection Information " + std::to_string(i) +
         "\n\t~~~~~~~~~~~~~~~~~~~~~~~~~\n\tLength RDB Name     : 4\n\tLength Class Name   : 0\n"
         "\tLength Auth ID      : 70\n\tConnection State    : 1\n\tConnection Status   : -1\n"
         "\tAuthentication Type : S\n\tEncryption Type     : 5\n\tProduct ID          : " +
         pad("QX5/NT  ", 54) + "\n\tRDB Name            : " + pad("SAMP", 54) +
         "\n\tClass Name          : Empty \n\tAuthentication ID   : " + letters(54) + "\n" + cont +
         pad(letters(70).substr(54), 54) + "\n";
}

TEST(ConnectionInformation, ElementsByRecordLength) {
  Out two;
  Data d = connections(1600);
  qx5::fmt_ConnectionInformation(two, 1600 / 796, view(d));
  EXPECT_EQ(two.text(), connectionText(0) + connectionText(1));
  Out none;
  qx5::fmt_ConnectionInformation(none, 795 / 796, view(connections(795)));
  EXPECT_EQ(none.text(), "");
  // A count larger than the record holds prints what is there.
  Out more;
  // The third element would start at 1592 with 8 bytes left, so the notice follows the two
  // complete elements.
  qx5::fmt_ConnectionInformation(more, 3, view(d));
  EXPECT_EQ(more.text(), connectionText(0) + connectionText(1) + outsideNotice("Connection Information"));
}

// ---------------------------------------------------------------- Message Text and Tokens

TEST(MessageText, WrappedAt76Columns) {
  Data d;
  d.text(0, letters(100));
  Out out;
  // Later lines get a tab and no further indent: 76 letters, then 24 padded to 76, then an empty
  // line.
  qx5::fmt_MessageText(out, 100, view(d));
  EXPECT_EQ(out.text(), "\tMessage Text\n\t~~~~~~~~~~~~\n\t" + letters(76) + "\n\t" + pad(letters(100).substr(76), 76) +
                            "\n\n");
  Out empty;
  qx5::fmt_MessageText(empty, 0, view(Data()));
  EXPECT_EQ(empty.text(), "\tMessage Text\n\t~~~~~~~~~~~~\n\tEmpty \n\n");
}

TEST(MessageTokens, EachTokenThenAnEmptyLine) {
  // An element is 260 bytes: the length, a flag byte at 4 and 255 bytes of text at 5. The token
  // number is not stored; it comes from the element's position.
  Data d(520);
  d.i32(0, 3).u8(4, 0).text(5, "ABC");
  d.i32(260, 70).u8(264, 1).text(265, letters(70));
  Out out;
  qx5::fmt_MessageTokens(out, 520 / 260, view(d));
  EXPECT_EQ(out.text(), "\tMessage Token Array\n\t~~~~~~~~~~~~~~~~~~~\n"
                        "\tToken Number  : 0\n\tToken Length  : 3\n\tIs Mixed Byte : FALSE\n\tToken         : " +
                            pad("ABC", 60) +
                            "\n\n"
                            "\tToken Number  : 1\n\tToken Length  : 70\n\tIs Mixed Byte : TRUE\n\tToken         : " +
                            letters(60) + "\n\t" + std::string(16, ' ') + pad(letters(70).substr(60), 60) + "\n\n\n");
  Out none;
  // The count alone decides here: with 0, the 100 bytes present are ignored. This "Empty" has no
  // blank after it, unlike the one for wrapped texts.
  qx5::fmt_MessageTokens(none, 0, view(Data(100)));
  EXPECT_EQ(none.text(), "\tMessage Token Array\n\t~~~~~~~~~~~~~~~~~~~\n\tEmpty\n\n");
  Out more;
  qx5::fmt_MessageTokens(more, 5, view(d));
  EXPECT_NE(more.text().find("\n\n" + outsideNotice("Message Tokens") + "\n"), std::string::npos);
}

// ---------------------------------------------------------------- Extended Names

TEST(ExtendedNames, LengthsThenEachName) {
  // 56 bytes of lengths and encoding plus 13 names of 255 bytes make 3371. Name i has its length
  // at 4 * i and its text at 56 + 255 * i.
  Data d(3371);
  for (uint32_t i = 0; i < 13; ++i) d.i32(4 * i, 0);
  // Only names 0, 2 and 12 get a length. Taking the first, a middle and the last one shows that
  // lengths and texts stay paired across the whole array.
  d.i32(0, 60).i32(8, 4).i32(48, 1).i32(52, 0x4B8);
  d.text(56, letters(60)).text(56 + 2 * 255, "EMP1").text(56 + 12 * 255, "T");
  Out out;
  qx5::fmt_ExtendedNames(out, view(d));
  const std::string empty = "Empty \n";
  EXPECT_EQ(out.text(),
            "\n\tExtended Names \n\t~~~~~~~~~~~~~~~~\n\tObject RDBName Length  : 60\n\tObject Schema Legth    : 0\n"
            "\tObject Name Length     : 4\n\tTable Name Length      : 0\n\tConstraint RDBName Len : 0\n"
            "\tConstraint Schema Len  : 0\n\tConstraint Name Len    : 0\n\tRountine RDBName Len   : 0\n"
            "\tRountine Schema Len    : 0\n\tRountine Name Len      : 0\n\tTrigger RDBName Len    : 0\n"
            "\tTrigger Schema Len     : 0\n\tTrigger Name Len       : 1\n\tChar Encoding          : 4B8\n"
            "\tObject RDBName         : " +
                letters(51) + "\n\t" + std::string(25, ' ') + pad(letters(60).substr(51), 51) + "\n" +
                "\tObject Schema          : " + empty + "\tObject Name            : " + pad("EMP1", 51) + "\n" +
                "\tTable Name             : " + empty + "\tConstraint RDBName     : " + empty +
                "\tConstraint Schema      : " + empty + "\tConstraint Name        : " + empty +
                "\tRountine RDBName       : " + empty + "\tRountine Schema        : " + empty +
                "\tRountine Name          : " + empty + "\tTrigger RDBName        : " + empty +
                "\tTrigger Schema         : " + empty + "\tTrigger Name           : " + pad("T", 51) + "\n");
}

}  // namespace

// SQLDA: the header, SQLVAR [0], the size check and the other elements.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/sqlda.h"
#include "route_checks.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// Builds SQLDA records byte by byte, formats them and compares the printed text. A record is a
// 16-byte header followed by 44-byte elements. The expected text from header(), sqlvar() and var()
// repeats the values that sqlda() and putVar() store, so a change on one side needs the same
// change on the other. The tests vary stated size, element count, type code and name length around
// that baseline.
std::string format(const Data& d) {
  Out out;
  qx5::fmt_SQLDA(out, view(d));
  return out.text();
}

std::string header(const std::string& eye, int32_t size, size_t length, int16_t n, int16_t cols) {
  return "                           Eye catcher : " + eye + "\n" +
         "                   SQLDA size in bytes : " + std::to_string(size) + "\n" +
         "              SQLDA dump size in bytes : " + std::to_string(length) + "\n" +
         "             Number of SQLVAR elements : " + std::to_string(n) + "\n" +
         "            # of columns or host vars. : " + std::to_string(cols) + "\n\n";
}

std::string sqlvar(unsigned i, const std::string& type, int16_t len, uint32_t data, uint32_t ind, int16_t nameLen,
                   const std::string& name) {
  char b[400];
  std::snprintf(b, sizeof b,
                "SQLVAR element [%u]\n"
                "            Variable data type : %s\n"
                "          Variable data length : %d\n"
                "Pointer to variable data value : %08X\n"
                "     Pointer to Null indicator : %08X\n"
                "           Name length [1..30] : %d\n"
                "       Variable or Column name : %s\n\n",
                i, type.c_str(), len, data, ind, nameLen, name.c_str());
  return b;
}

// Within an element: type at 0, length at 2, data pointer at 4, indicator pointer at 8, name
// length at 12, name at 14. That leaves 30 bytes for the name.
void putVar(Data& d, size_t i, uint16_t type, int16_t len, uint32_t data, uint32_t ind, const std::string& name) {
  const size_t at = 16 + 44 * i;
  d.u16(at, type).u16(at + 2, static_cast<uint16_t>(len)).u32(at + 4, data).u32(at + 8, ind);
  d.u16(at + 12, static_cast<uint16_t>(name.size())).text(at + 14, name);
}

// The count and the stated size are separate from vars, so a header can disagree with the bytes
// behind it.
Data sqlda(size_t vars, int16_t n, int32_t statedSize) {
  Data d(16 + 44 * vars);
  d.text(0, "SQLDA   ").i32(8, statedSize).u16(0x0C, static_cast<uint16_t>(n)).u16(0x0E, 7);
  for (size_t i = 0; i < vars; ++i)
    putVar(d, i, i == 0 ? 452 : 496, static_cast<int16_t>(10 + i), 0x40000000 + static_cast<uint32_t>(i),
           0x50000000 + static_cast<uint32_t>(i), "COL" + std::to_string(i));
  return d;
}

std::string var(unsigned i) {
  // The name length is fixed at 4, which fits COL0 to COL9 but not COL10.
  return sqlvar(i, i == 0 ? "CHAR(i) - fixed length string" : "INTEGER - 4-byte signed integer",
                static_cast<int16_t>(10 + i), 0x40000000 + i, 0x50000000 + i, 4, "COL" + std::to_string(i));
}

TEST(Sqlda, RoutesAndNeedsTheHeaderAndTheFirstElement) {
  for (const char* title : {"SQLDA", "**** CCB SQLDA      ****", "sqleda"}) {
    qx5test::expectRoutesTo(title, "fmt_SQLDA");
    // 60 is 16 + 44, the header plus element 0.
    qx5test::expectRefusesShortRecord(title, 60);
  }
}

TEST(Sqlda, MatchingSizePrintsEveryElement) {
  EXPECT_EQ(format(sqlda(3, 3, 16 + 44 * 3)), header("SQLDA   ", 148, 148, 3, 7) + var(0) + var(1) + var(2));
}

TEST(Sqlda, OneElementAndNoError) {
  EXPECT_EQ(format(sqlda(1, 1, 60)), header("SQLDA   ", 60, 60, 1, 7) + var(0));
  // A count of 0 still prints element 0.
  EXPECT_EQ(format(sqlda(1, 0, 60)), header("SQLDA   ", 60, 60, 0, 7) + var(0));
}

TEST(Sqlda, SizeDifferentFromTheRecordStopsAfterTheFirstElement) {
  // The record has 148 bytes; 147 and 149 miss by one on either side, and -148 shows that the sign
  // counts.
  for (int32_t stated : {147, 149, -148, 0}) {
    SCOPED_TRACE(stated);
    EXPECT_EQ(format(sqlda(3, 3, stated)), header("SQLDA   ", stated, 148, 3, 7) + var(0) +
                                               "\n*** INCORRECT DUMP SIZE ***\n\nCannot decode SQLDA vars.");
  }
}

TEST(Sqlda, ElementCountPastTheRecordStopsAtItsEnd) {
  // A negative count is a large unsigned one.
  for (int16_t n : {int16_t{4}, int16_t{-1}}) {
    SCOPED_TRACE(n);
    // Three elements end at byte 148 and a fourth would need 192, so the notice follows element 2
    // for both counts.
    EXPECT_EQ(format(sqlda(3, n, 148)),
              header("SQLDA   ", 148, 148, n, 7) + var(0) + var(1) + var(2) + qx5test::outsideNotice("SQLVAR elements"));
  }
}

TEST(Sqlda, TypeNamesByExactCode) {
  struct Case {
    uint16_t code;
    const char* name;
  };
  // 385 and 497 lie one above the known codes 384 and 496 and stay unknown, so codes are not
  // rounded to a neighbour.
  const Case cases[] = {
      {1, "NULL indicator"},
      {384, "DATE"},
      {385, "Unknown SQLDA var definition"},
      {392, "TIMESTAMP"},
      {464, "VARGRAPHIC(i) - varying length graphic string (2 byte)"},
      {497, "Unknown SQLDA var definition"},
      {504, "NUMERIC -> DECIMAL (m,n)"},
      {924, "DBCLOB File - Double Byte Char Large Object File"},
      {968, "DBCLOB locator"},
      {0, "Unknown SQLDA var definition"},
      {0xFFFF, "Unknown SQLDA var definition"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Out out;
    qx5::printSqlTypeName(out, static_cast<int16_t>(c.code));
    EXPECT_EQ(out.text(), std::string(c.name) + "\n");
    Data d = sqlda(1, 1, 60);
    // Offset 16 is the type field of element 0; this checks the same name inside a whole record.
    d.u16(16, c.code);
    EXPECT_NE(format(d).find("            Variable data type : " + std::string(c.name) + "\n"), std::string::npos);
  }
}

TEST(Sqlda, NameFillingThirtyBytesPrintsThirty) {
  Data d = sqlda(1, 1, 60);
  // The name takes bytes 30 to 59 and ends with the record, without a zero byte behind it.
  // Printing has to stop at the field width; the stated length 99 is echoed but does not steer it.
  d.text(16 + 14, std::string(30, 'N')).u16(16 + 12, 99);
  const std::string text = format(d);
  EXPECT_NE(text.find("           Name length [1..30] : 99\n"
                      "       Variable or Column name : " + std::string(30, 'N') + "\n\n"),
            std::string::npos);
}

}  // namespace

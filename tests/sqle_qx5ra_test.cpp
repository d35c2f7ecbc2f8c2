// Agent request block: header, service and request names, triplets.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/sqle_qx5ra.h"
#include "route_checks.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

std::string format(const Data& d) {
  Out out;
  qx5::fmt_SQLE_QX5RA(out, view(d));
  return out.text();
}

// A name filled out with blanks to its stored width.
std::string padded(const std::string& name, size_t width) { return name + std::string(width - name.size(), ' '); }

// Expected text of one triplet: the length is signed decimal, the type is uppercase hex without
// leading zeros and the pointer has eight hex digits.
std::string triplet(int32_t len, uint32_t type, uint32_t ptr) {
  char b[200];
  std::snprintf(b, sizeof b, "  Length of t data : %d\n       T data type : %X\nPointer to triplet : %08X\n\n", len, type,
                ptr);
  return b;
}

// Builds a record with a 0x14-byte header and 12 bytes for each triplet. The stored count and the
// number of triplets really held are separate arguments, so a test can make them disagree. The
// default of three gives 20 + 36 = 56 bytes, the value in the size field, which stays 56 for
// longer records too.
Data block(uint16_t service, uint16_t request, uint16_t count, size_t triplets = 3) {
  Data d(0x14 + 12 * triplets);
  d.text(0, "SQLERAXX").i32(8, 56).u16(0x0C, 0x0A01).u16(0x0E, service).u16(0x10, request).u16(0x12, count);
  for (size_t k = 0; k < triplets; ++k) {
    const size_t at = 0x14 + 12 * k;
    // The second triplet gets a negative length, -101, to show that the field is printed as
    // signed. Type and pointer also change with k, so a triplet printed twice or out of order is
    // noticed.
    d.i32(at, static_cast<int32_t>(100 + k) * (k == 1 ? -1 : 1)).u32(at + 4, 0xA0 + static_cast<uint32_t>(k));
    d.u32(at + 8, 0x30000000 + static_cast<uint32_t>(k));
  }
  return d;
}

TEST(SqleQx5ra, RoutesAndNeedsTheFixedPart) {
  for (const char* title : {"QX5RA", "qx5ra"}) {
    qx5test::expectRoutesTo(title, "fmt_SQLE_QX5RA");
    // 56 bytes is the header plus three triplets, the least a record must have to be formatted.
    qx5test::expectRefusesShortRecord(title, 56);
  }
}

TEST(SqleQx5ra, HeaderNamesAndTheThreeFixedTriplets) {
  // The count says 2 but three triplets are expected, because the first three are printed whatever
  // the count is.
  EXPECT_EQ(format(block(2, 11, 2)),
            "         SQLE_QX5RA eye catcher ID : SQLERAXX\n"
            "          SQLE_QX5RA size in bytes : 56\n"
            "               Release number : A01\n"
            "           QX5RA Service type : " + padded("Database service type", 29) + "\n" +
            "           QX5RA Request type : " + padded("Commit", 28) + "\n" +
            "           Number of triplets : 2\n\n" + triplet(100, 0xA0, 0x30000000) +
            triplet(-101, 0xA1, 0x30000001) + triplet(102, 0xA2, 0x30000002));
}

TEST(SqleQx5ra, ServiceAndRequestNamesByCode) {
  struct Case {
    uint16_t service, request;
    std::string serviceText, requestText;
  };
  // The request code is looked up within its service, so code 1 or 2 means something else under
  // each. Several pairs sit on either side of a table's end, such as 20 and 21 for service 1 or 76
  // and 77 for service 2. Unlisted codes print as unpadded decimal numbers, and a known service
  // may still have an unknown request, as with 0/0.
  const Case cases[] = {
      {1, 0, padded("Connection service type", 29), padded("Reserved for Down Level", 29)},
      {1, 9, padded("Connection service type", 29), "Exit handler abnormal cleanup"},
      {1, 20, padded("Connection service type", 29), padded("Remove Physical Connection", 29)},
      {1, 21, padded("Connection service type", 29), "Unknown : 21"},
      {2, 76, padded("Database service type", 29), padded("Load user defaults", 28)},
      {2, 77, padded("Database service type", 29), "Unknown : 77"},
      {3, 26, padded("Instance service type", 29), "Drop database at node reques"},
      {4, 4, "Database Manager serice type ", padded("Get default cfg (sqlfdsys)", 27)},
      {4, 5, "Database Manager serice type ", "Unknown : 5"},
      {5, 34, padded("Database Utilities", 29), padded("describe database", 28)},
      {6, 6, padded("Subagent requests", 29), padded("Rollback Savepoint", 28)},
      {7, 2, padded("Discover requests", 29), padded("Get info. request", 28)},
      {7, 3, padded("Discover requests", 29), "Unknown : 3"},
      {0, 0, padded("dummy", 29), "Unknown : 0"},
      {8, 1, "Unknown : 8", "Unknown : 1"},
      {0xFFFF, 0xFFFF, "Unknown : 65535", "Unknown : 65535"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.service) + "/" + std::to_string(c.request));
    const std::string text = format(block(c.service, c.request, 0));
    // Three triplets still follow a count of 0, so the expected lines are searched for instead of
    // compared with the whole text.
    EXPECT_NE(text.find("           QX5RA Service type : " + c.serviceText + "\n"
                        "           QX5RA Request type : " + c.requestText + "\n"
                        "           Number of triplets : 0\n\n"),
              std::string::npos)
        << text;
  }
}

TEST(SqleQx5ra, TripletCountsAtAndPastTheRecord) {
  struct Case {
    uint16_t count;
    size_t held;     // triplets the record holds
    size_t printed;  // triplets printed
    bool notice;
  };
  // The number printed is the larger of 3 and the count, limited to what the record holds. Count 4
  // with 6 held prints 4; count 6 with 5 held prints 5 and the notice; 65535 with 4 held also
  // stops at the record's end.
  const Case cases[] = {{0, 3, 3, false}, {1, 3, 3, false}, {3, 3, 3, false}, {5, 5, 5, false},
                        {4, 6, 4, false}, {6, 5, 5, true},  {65535, 4, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const std::string text = format(block(1, 1, c.count, c.held));
    std::string expected;
    for (size_t k = 0; k < c.printed; ++k)
      expected += triplet(static_cast<int32_t>(100 + k) * (k == 1 ? -1 : 1), 0xA0 + static_cast<uint32_t>(k),
                          0x30000000 + static_cast<uint32_t>(k));
    if (c.notice) expected += qx5test::outsideNotice("triplets");
    const std::string head = "           Number of triplets : " + std::to_string(c.count) + "\n\n";
    // An ASSERT is used so that the test stops here if the heading is missing; the substr below
    // would otherwise work from an invalid position.
    ASSERT_NE(text.find(head), std::string::npos);
    // Everything after the heading is compared, so one triplet too many or an unexpected notice
    // fails as well.
    EXPECT_EQ(text.substr(text.find(head) + head.size()), expected);
  }
}

}  // namespace

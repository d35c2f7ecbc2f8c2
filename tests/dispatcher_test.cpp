// The record dispatcher: banner, fallback rows, closing separator, routing
// through the title table and the call forms of its rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/bounds.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "engn/sqt/routes.h"
#include "expected_text.h"

namespace {

using qx5::Bytes;
using qx5test::Data;

// The leading newline matters: after text that already ends in a newline it shows as a blank line
// above the 80 equals signs. The whole string is 82 characters long, which the tail comparisons
// below rely on.
const std::string kSep = "\n" + std::string(80, '=') + "\n";
// Handed to dispatchRecord and repeated in banner, so the date in the output is fixed and whole
// texts can be compared.
const std::string kDate = "2026-12-01-10.20.30.000000";

// Builds the heading each dispatched record must start with. The address comes in as text, already
// eight upper-case hex digits, so a test for address 0 has to pass "00000000". The length is
// printed in decimal, and the final double newline leaves a blank line before the body.
std::string banner(const std::string& title, const std::string& address, size_t length) {
  return "\nDate of dump: " + kDate + "\nControl Block Address: 0x" + address + "\nControl Block Title: " + title +
         "\nSize of data being dumped: " + std::to_string(length) + "\n\n";
}

// Runs one record through the dispatcher and returns everything it wrote. The default address
// prints as "1A2B3C4D", the text most callers pass to banner; a test that changes one must change
// the other.
std::string dispatch(const std::string& title, const std::vector<uint8_t>& data, uint32_t address = 0x1A2B3C4D) {
  qx5::Out out;
  int32_t rc = qx5::dispatchRecord(out, 0, 0, address, Bytes(data.data(), static_cast<uint32_t>(data.size())), title,
                                   kDate);
  // A nonzero result is reported here without stopping the helper, so the caller's text comparison
  // still runs and shows what was printed.
  EXPECT_EQ(rc, 0);
  return out.text();
}

// Bytes that count up from 'A' and start over after 'Z', so both columns of a dump row are easy to
// work out: 20 bytes run from 0x41 to 0x54, or A to T.
std::vector<uint8_t> letters(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t k = 0; k < n; ++k) v[k] = static_cast<uint8_t>('A' + k % 26);
  return v;
}

// Sixteen bytes fill the first row and four are left for the second. The hex column is 40
// characters wide, eight groups of four digits and a blank, so "5152 5354 " (10 characters) needs
// 30 more blanks; the text column is then padded from 4 to 16.
TEST(DispatcherFallback, TwentyBytesGiveTwoRowsABlankLineAndTheSeparator) {
  const std::string want = banner("NOT A KNOWN TITLE", "1A2B3C4D", 20) +
                           "4142 4344 4546 4748 494a 4b4c 4d4e 4f50    ABCDEFGHIJKLMNOP\n" + "5152 5354 " +
                           std::string(30, ' ') + "   QRST" + std::string(12, ' ') + "\n" + "\n" + kSep;
  EXPECT_EQ(dispatch("NOT A KNOWN TITLE", letters(20)), want);
}

// With no bytes there are no rows at all, but the blank line that closes the fallback's rows is
// still written.
TEST(DispatcherFallback, EmptyRecordPrintsOneEmptyLine) {
  EXPECT_EQ(dispatch("NOT A KNOWN TITLE", {}, 0), banner("NOT A KNOWN TITLE", "00000000", 0) + "\n" + kSep);
}

// Near misses of real titles must end in the fallback: a letter after an exact title, a different
// case, no title, and "PDTYPE" without its '#'.
TEST(DispatcherFallback, TitlesOutsideTheTable) {
  for (const char* title : {"SQLB_PAGEX", "sqld_tcb", "sqld_tcb(x)", "", "PDTYPE"}) {
    EXPECT_EQ(qx5::findRoute(title), nullptr) << title;
    // The odd third byte leaves a half-filled group, "43" and two blanks plus the separating one,
    // so these three bytes also take 10 characters before the 30 blanks of padding.
    EXPECT_EQ(dispatch(title, letters(3)), banner(title, "1A2B3C4D", 3) + "4142 43   " + std::string(30, ' ') +
                                               "   ABC" + std::string(13, ' ') + "\n" + "\n" + kSep)
        << title;
  }
}

// A prefix row takes any text after the prefix, including none, so "SQLD_TCB(" alone finds the
// very same row. The page titles are compared by target name, which lets them sit in separate
// rows.
TEST(DispatcherRoutes, ExactTitlesAndPrefixesOfTheTable) {
  const qx5::Route* page = qx5::findRoute("SQLB_PAGE");
  const qx5::Route* pageN = qx5::findRoute("SQLB_PAGE 1234");
  ASSERT_NE(page, nullptr);
  ASSERT_NE(pageN, nullptr);
  EXPECT_STREQ(page->target, pageN->target);
  const qx5::Route* tcb = qx5::findRoute("SQLD_TCB(any text)");
  ASSERT_NE(tcb, nullptr);
  EXPECT_STREQ(tcb->target, "fmt_SQLD_TCB");
  EXPECT_EQ(qx5::findRoute("SQLD_TCB("), tcb);
}

// The routine line is checked only for the parts that matter, so its wording may change. The rest
// must match exactly.
TEST(DispatcherRoutes, EngineRouteWritesTheRoutineLineAndTheBytes) {
  auto data = letters(24);
  const std::string text = dispatch("RDS DBCB", data);
  const std::string head = banner("RDS DBCB", "1A2B3C4D", 24);
  ASSERT_EQ(text.substr(0, head.size()), head);
  const size_t eol = text.find('\n', head.size());
  ASSERT_NE(eol, std::string::npos);
  const std::string routineLine = text.substr(head.size(), eol + 1 - head.size());
  EXPECT_NE(routineLine.find("dump_rds_FFDC"), std::string::npos) << routineLine;
  EXPECT_NE(routineLine.find("kind=1"), std::string::npos) << routineLine;
  EXPECT_NE(routineLine.find("24"), std::string::npos) << routineLine;
  // The record's bytes as layout A rows, then the separator.
  const std::string rows = "4142 4344 4546 4748 494a 4b4c 4d4e 4f50    ABCDEFGHIJKLMNOP\n"
                           "5152 5354 5556 5758 " + std::string(20, ' ') + "   QRSTUVWX" + std::string(8, ' ') + "\n";
  // Unlike the fallback, this route puts no blank line between the last row and the separator. The
  // lower-case title checked next has the same length, so its heading can be cut off with the same
  // head size.
  EXPECT_EQ(text.substr(eol + 1), rows + kSep);
  // The lower-case title takes the same route.
  EXPECT_EQ(dispatch("rds dbcb", data).substr(head.size()), text.substr(head.size()));
}

// The "PDTYPE#" start alone selects the PD path, whatever follows it: a number, other text or
// nothing.
TEST(DispatcherPd, PdTitlesNeverReachTheTable) {
  auto data = letters(4);
  for (const char* title : {"PDTYPE#0x10000001", "PDTYPE#not a number", "PDTYPE#"}) {
    const std::string text = dispatch(title, data);
    // The banner title is the decoded text, never the raw title.
    EXPECT_EQ(text.find(std::string("Control Block Title: ") + title + "\n"), std::string::npos) << title;
    // The engine's PD text ends with "\r\n", never with the fallback's
    // blank line.
    ASSERT_GE(text.size(), kSep.size() + 2);
    // The size check just before keeps this subtraction from wrapping below zero. With an
    // 82-character separator, the last 84 characters are compared.
    EXPECT_EQ(text.substr(text.size() - kSep.size() - 2), "\r\n" + kSep) << title;
  }
}

// ---- The routing mechanism, on a table of the test's own --------------------

std::string g_calls;

// Leaves its name and the record length in g_calls, which shows both which row was chosen and how
// many bytes it was handed.
int32_t fmt_First(qx5::Out&, qx5::FormatContext&, Bytes d) {
  g_calls += "First(" + std::to_string(d.size()) + ")";
  return 0;
}
int32_t fmt_Second(qx5::Out&, qx5::FormatContext&, Bytes d) {
  g_calls += "Second(" + std::to_string(d.size()) + ")";
  return 0;
}
int32_t fmt_Third(qx5::Out&, qx5::FormatContext&, Bytes) {
  g_calls += "Third";
  return 0;
}
// Prints where its element starts and the level, so the array tests can see the step from one
// element to the next.
int32_t fmt_SqlbFileTblRec(qx5::Out& out, qx5::FormatContext& ctx, Bytes d) {
  out.printf("element at %u, level %d\n", d.addr(), ctx.level);
  return 0;
}
// Takes a value instead of the record, which is the call form ROUTE_FIRST_WORD needs.
int32_t fmt_Word(qx5::Out& out, uint32_t word) {
  out.printf("word %08X\n", word);
  return 0;
}

constexpr qx5::Layout kNeeds16{"NEEDS16", 16};
// The order of the rows is part of the tests: the index test names them by position, counting from
// 0, so a row inserted in the middle shifts its expectations. Some rows overlap on purpose, such
// as the prefix "ABC" before the exact "ABCD".
const qx5::Route kTestTable[] = {
    ROUTE_CTX("SQLB_PAGE", fmt_First, qx5::kAnyLength),
    ROUTE_CTX(qx5::prefix("SQLB_PAGE "), fmt_Second, qx5::kAnyLength),
    ROUTE_CTX(qx5::prefix("ABC"), fmt_First, qx5::kAnyLength),
    ROUTE_CTX("ABCD", fmt_Second, qx5::kAnyLength),
    ROUTE_CTX("XYZ", fmt_First, qx5::kAnyLength),
    ROUTE_CTX(qx5::prefix("XY"), fmt_Second, qx5::kAnyLength),
    ROUTE_CTX("DUP", fmt_First, qx5::kAnyLength),
    ROUTE_CTX("DUP", fmt_Second, qx5::kAnyLength),
    ROUTE_CTX("NEEDS16", fmt_Third, kNeeds16),
    ROUTE_CTX_ARRAY("SqlbFileTblRec", fmt_SqlbFileTblRec, 156),
    ROUTE_FIRST_WORD("WORD", fmt_Word),
};

// The earliest matching row wins, not the closest match. "ABCD" gives row 2, the prefix "ABC",
// although row 3 is exact; "XYZ" gives row 4 because that exact row stands before the prefix "XY",
// which then takes "XYZZ".
TEST(DispatcherRouteIndex, ExactPrefixFirstMatchAndDuplicates) {
  const qx5::RouteIndex index(kTestTable);
  struct Case {
    const char* title;
    int row;  // -1: no route
  } cases[] = {
      {"SQLB_PAGE", 0},   {"SQLB_PAGE ", 1},  {"SQLB_PAGE 17", 1}, {"SQLB_PAGEX", -1}, {"SQLB_PAG", -1},
      {"ABC", 2},         {"ABCD", 2},        {"ABCDE", 2},        {"abc", -1},        {"XYZ", 4},
      {"XY", 5},          {"XYZZ", 5},        {"DUP", 6},          {"DUPE", -1},       {"", -1},
  };
  for (const Case& c : cases) {
    // The result is compared by address below, so find must return a pointer into the caller's
    // table and not to a copy.
    const qx5::Route* r = index.find(c.title);
    if (c.row < 0)
      EXPECT_EQ(r, nullptr) << c.title;
    else
      EXPECT_EQ(r, &kTestTable[c.row]) << c.title;
  }
}

struct CallResult {
  std::string out;
  std::string calls;
};

// Finds the row in the test table and calls it with a fresh output and context, skipping the
// dispatcher's banner and separator. The base becomes the address of the record's first byte.
CallResult call(const char* title, const std::vector<uint8_t>& data, uint32_t base = 0) {
  const qx5::RouteIndex index(kTestTable);
  const qx5::Route* r = index.find(title);
  EXPECT_NE(r, nullptr) << title;
  qx5::Out out;
  qx5::FormatContext ctx;
  qx5::initFormatContext(&ctx);
  // g_calls is shared by all the targets, so names left by an earlier call would otherwise show up
  // in this result.
  g_calls.clear();
  if (r) qx5::callRoute(*r, out, ctx, Bytes(data.data(), static_cast<uint32_t>(data.size()), base), 0, title, 0);
  return {out.text(), g_calls};
}

// Eight bytes are too few for the 16 the row asks for, so the target is not called. Exactly 16 is
// enough, and a longer record is accepted too.
TEST(DispatcherCallRoute, ShortRecordGetsTheNoticeAndItsBytes) {
  CallResult r = call("NEEDS16", letters(8));
  EXPECT_EQ(r.calls, "");
  EXPECT_EQ(r.out, "*** The record holds 8 bytes; its structure needs 16. The record's bytes follow. ***\n"
                   "4142 4344 4546 4748 " + std::string(20, ' ') + "   ABCDEFGH" + std::string(8, ' ') + "\n");
  EXPECT_EQ(call("NEEDS16", letters(16)).calls, "Third");
  EXPECT_EQ(call("NEEDS16", letters(17)).calls, "Third");
}

TEST(DispatcherCallRoute, TheTargetGetsTheWholeRecord) {
  EXPECT_EQ(call("SQLB_PAGE 3", letters(40)).calls, "Second(40)");
  EXPECT_EQ(call("DUP", letters(2)).calls, "First(2)");
}

// A target handed only the first word never sees the record's bytes: they
// follow what it prints, all of them, as layout A rows.
TEST(DispatcherCallRoute, FirstWordTargetIsFollowedByTheRecordsBytes) {
  // The first four bytes, 41 42 43 44, are read with the lowest byte first and give 44434241. The
  // word's bytes appear again in the rows that follow.
  const auto data = letters(20);
  EXPECT_EQ(call("WORD", data).out, "word 44434241\n" + qx5test::rowsA(data));
  EXPECT_EQ(call("WORD", letters(4)).out, "word 44434241\n" + qx5test::rowsA(letters(4)));
  // Too short for the word: the short-record notice and the bytes, once.
  EXPECT_EQ(call("WORD", letters(3)).out,
            "*** The record holds 3 bytes; its structure needs 4. The record's bytes follow. ***\n" +
                qx5test::rowsA(letters(3)));
}

TEST(DispatcherRoutes, IdRecordShowsTheNumberThenEveryByte) {
  // A variation id of 77, and two bytes past the word that the routine never sees.
  const std::vector<uint8_t> data = {0x4D, 0x00, 0x00, 0x00, 0x51, 0x52};
  // 4D 00 00 00 is 77. All six bytes must follow, including the four already shown as the id.
  EXPECT_EQ(dispatch("SQRA VARIATION ID", data),
            banner("SQRA VARIATION ID", "1A2B3C4D", 6) +
                "[engine formatter fmt_sqlra_variation_id(id=77): not available in this build; the record's bytes "
                "follow]\n" +
                qx5test::rowsA(data) + kSep);
  const std::vector<uint8_t> env = {0x01, 0x80, 0xFF};  // the uint16 0x8001, widened without sign
  EXPECT_EQ(dispatch("SQRA ENVIRONMENT ID", env),
            banner("SQRA ENVIRONMENT ID", "1A2B3C4D", 3) +
                "[engine formatter fmt_sqlra_environment_id(id=32769): not available in this build; the record's "
                "bytes follow]\n" +
                qx5test::rowsA(env) + kSep);
}

// One byte over an element and one byte short of it are both refused as a whole; not even the
// complete first element of the 157 bytes is printed.
TEST(DispatcherArray, LengthNotAMultipleOfTheElement) {
  CallResult r = call("SqlbFileTblRec", std::vector<uint8_t>(157));
  EXPECT_EQ(r.out, "Data is not formatted because size is not multiple of SqlbFileTblRec size.\n");
  EXPECT_EQ(call("SqlbFileTblRec", std::vector<uint8_t>(155)).out,
            "Data is not formatted because size is not multiple of SqlbFileTblRec size.\n");
}

TEST(DispatcherArray, OneElementHasNoCountLine) {
  EXPECT_EQ(call("SqlbFileTblRec", std::vector<uint8_t>(156), 0x70).out, "element at 112, level 0\n");
}

// 312 bytes are two elements of 156, so the second starts at 112 + 156 = 268.
TEST(DispatcherArray, TwoElementsWithTheCountLine) {
  EXPECT_EQ(call("SqlbFileTblRec", std::vector<uint8_t>(312), 0x70).out,
            "Number of SqlbFileTblRec entry being dumped: 2\n\n"
            "element at 112, level 0\n"
            "element at 268, level 0\n");
}

// Zero is a multiple of 156, so the size notice does not apply, and with no elements there is no
// count line either.
TEST(DispatcherArray, EmptyRecordPrintsNothing) { EXPECT_EQ(call("SqlbFileTblRec", {}).out, ""); }

TEST(DispatcherSeparator, FortyAndFortyEquals) {
  qx5::Out out;
  qx5::writeRecordSeparator(out);
  EXPECT_EQ(out.text(), kSep);
}

// Notices are indented by three blanks a level, so level 2 gives six; without a context there is
// no indent.
TEST(DispatcherBounds, OutsideRecordNoticeAndElementsInside) {
  qx5::FormatContext ctx;
  ctx.level = 2;
  qx5::Out out;
  qx5::writeOutsideRecord(out, &ctx, "entries");
  qx5::writeOutsideRecord(out, nullptr, "keys");
  EXPECT_EQ(out.text(), "      *** entries: the rest lies outside the record ***\n"
                        "*** keys: the rest lies outside the record ***\n");
  std::vector<uint8_t> d(100);
  const Bytes b(d.data(), 100);
  // In 100 bytes, 8-byte elements fit 12 times from offset 0 or 4, but from offset 5 only 95 bytes
  // remain and 11 fit. The answer is also capped by the requested count, and is 0 for an offset at
  // or past the end and for an element size of 0.
  EXPECT_EQ(qx5::elementsInside(b, 0, 8, 1000), 12u);
  EXPECT_EQ(qx5::elementsInside(b, 4, 8, 1000), 12u);
  EXPECT_EQ(qx5::elementsInside(b, 5, 8, 1000), 11u);
  EXPECT_EQ(qx5::elementsInside(b, 0, 8, 3), 3u);
  EXPECT_EQ(qx5::elementsInside(b, 100, 8, 3), 0u);
  EXPECT_EQ(qx5::elementsInside(b, 0xFFFFFFFFull, 8, 3), 0u);
  EXPECT_EQ(qx5::elementsInside(b, 0, 0, 3), 0u);
  EXPECT_EQ(qx5::elementsInside(b, 0, 1, 0xFFFFFFFFFFull), 100u);
}

// The reason text is placed between the chain's name and the fixed ending, with the same indent
// rule as the notice above.
TEST(DispatcherBounds, ChainStoppedNoticeAtTheLevel) {
  qx5::FormatContext ctx;
  ctx.level = 1;
  qx5::Out out;
  qx5::writeChainStopped(out, &ctx, "prevName", "chain longer than 4 blocks");
  qx5::writeChainStopped(out, nullptr, "TAOB chain", "x40 was visited before");
  EXPECT_EQ(out.text(), "   *** prevName: chain longer than 4 blocks; the rest is not followed ***\n"
                        "*** TAOB chain: x40 was visited before; the rest is not followed ***\n");
}

}  // namespace

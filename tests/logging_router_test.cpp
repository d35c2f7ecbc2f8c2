// The logging router: its branches, the array drivers and their counts, the
// closing newline, the -d option, and which titles still reach stand-ins.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "console_capture.h"
#include "dump_builder.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/pending_targets.h"
#include "formatters/logging/logging.h"
#include "logging_expected.h"

namespace {

// Returns both the record text and what went to the console, since the router uses the two for
// different things. The byte view points into the caller's vector; a temporary passed as argument
// lives until the call is over, which is long enough.
qx5test::Captured route(const char* title, const std::vector<uint8_t>& bytes, int32_t detail = 0) {
  return qx5test::captureRun([&](qx5::Out& out) {
    return qx5::formatSqlpRecord(out, qx5::Bytes(bytes.data(), static_cast<uint32_t>(bytes.size())), title, detail);
  });
}

// The search resumes one character after each hit, so overlapping matches would be counted too.
// The labels searched for here cannot overlap themselves.
size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(SqlpRouter, TitleOutsideItsTablePrintsOnlyTheClosingNewline) {
  // The final newline comes from the router and not from a branch, so it appears even when no
  // branch runs.
  EXPECT_EQ(route("SQLP_NOSUCH", qx5test::Data(64)).out, "\n");
  EXPECT_EQ(route("SQLP_LFH ", qx5test::Data(64)).out, "\n");  // exact comparison
}

TEST(SqlpRouter, TranEntryArrayOfAnotherLengthIsNotDumped) {
  // 395265 is one byte more than one whole array of 395264 bytes. The refusal goes to the console,
  // and the record text keeps just the closing newline.
  const qx5test::Captured c = route("SQLP_TRAN_ENTRY_ARRAY", qx5test::Data(395265));
  EXPECT_EQ(c.out, "\n");
  EXPECT_EQ(c.console, "Tran table is not dumped: data length is not multiple of SQLP_TRAN_ENTRY_ARRAY.\n");
  // An empty record is no error: zero is a multiple of the array size, so the count line is
  // printed with 0.
  EXPECT_EQ(route("SQLP_TRAN_ENTRY_ARRAY", {}).out, "Number of tran entry being dumped: 0\n\n\n");
}

TEST(SqlpRouter, RenameAndRetrieveEntriesFollowTheirLabelLines) {
  // 384 bytes make 32 entries of 12 bytes, and the 10560 bytes below make 264 entries of 40.
  const qx5test::Captured rename = route("SQLPG_RENAME_ARRAY", qx5test::Data(384));
  EXPECT_EQ(count(rename.out, "\n    renameArray Entry ["), 32u);
  EXPECT_EQ(rename.out.rfind("\n    renameArray Entry [0]\n", 0), 0u) << rename.out;
  EXPECT_NE(rename.out.find("\n    renameArray Entry [31]\n"), std::string::npos);
  const qx5test::Captured retrieve = route("SQLPG_RETRIEVE_ARRAY", qx5test::Data(10560));
  EXPECT_EQ(count(retrieve.out, "\n  retrieveArray Entry ["), 264u);
  EXPECT_NE(retrieve.out.find("\n  retrieveArray Entry [263]\n"), std::string::npos);
  // Shorter records print the entries they hold, then the notice.
  const qx5test::Captured cut = route("SQLPG_RENAME_ARRAY", qx5test::Data(30));
  // Of the 30 bytes, 24 form two whole entries. The 6 left over must not produce a third label,
  // just the notice.
  EXPECT_EQ(count(cut.out, "renameArray Entry ["), 2u);
  EXPECT_NE(cut.out.find("\n*** renameArray Entry: the rest lies outside the record ***\n"), std::string::npos);
}

// A title reaches the router from the dispatcher exactly when its branch is
// written; the titles of stand-in branches keep pending rows, which keeps
// the router on the list of pending targets until the last one is written.
TEST(SqlpRouter, StandInBranchesAreThePendingLoggingRows) {
  std::set<std::string_view> standIns(qx5::pendingSqlpBranches().begin(), qx5::pendingSqlpBranches().end());
  size_t routed = 0;
  for (const qx5::Route& r : qx5::titleTable()) {
    if (std::string_view(r.target) != "formatSqlpRecord") continue;
    ++routed;
    EXPECT_EQ(r.pending, standIns.count(r.test.text) == 1) << r.test.text;
  }
  // Fixes the number of titles routed here. Without it the loop would also pass if no row matched,
  // and adding a title means raising this number.
  EXPECT_EQ(routed, 23u);
  bool listed = false;
  for (const char* n : qx5::pendingTargets()) listed = listed || std::string_view(n) == "formatSqlpRecord";
  EXPECT_EQ(listed, !standIns.empty());
}

TEST(SqlpRouter, TextWriterWritesToTheStreamItIsGiven) {
  qx5::Out out;
  qx5::writeDpsText(&out, "\n one line");
  // A null stream drops the text without failing, and the text written before it stays as it was.
  qx5::writeDpsText(nullptr, "lost");
  EXPECT_EQ(out.text(), "\n one line");
}

}  // namespace

namespace {

TEST(SqlpRouter, LogPagesByWholePages) {
  // 5000 bytes hold one page of 4096, and the remaining 904 bytes are left out without a notice.
  // One byte less than a page, as in the 4095 case below, gives a count of 0.
  const qx5test::Captured one = route("SQLP_LFPB", qx5test::Data(5000));
  EXPECT_EQ(one.out.rfind("Number of log buf pages being dumped: 1\n\n\n", 0), 0u) << one.out;
  EXPECT_EQ(count(one.out, "Byte Count ="), 1u);
  EXPECT_EQ(one.out.back(), '\n');
  EXPECT_EQ(route("SQLP_LFPB", qx5test::Data(4095)).out, "Number of log buf pages being dumped: 0\n\n\n");
  EXPECT_EQ(count(route("SQLP_LFPB", qx5test::Data(3 * 4096)).out, "Log Record Dump"), 3u);
}

}  // namespace

namespace {

TEST(SqlpRouter, TrackingEntriesByWholeEntriesWithTheirIndices) {
  // 100 bytes hold three entries of 32 bytes with 4 bytes left over, so the indices run from 0 to
  // 2 and index 3 must not appear.
  const std::string text = route("SQLP_TRACKING_ENTRY_ALLOC", qx5test::Data(100)).out;
  EXPECT_EQ(text.rfind("Number of tracking array entry being dumped: 3\n\n", 0), 0u) << text;
  EXPECT_EQ(count(text, "TrackingArray Index ="), 3u);
  EXPECT_NE(text.find(qx5test::cfmt("\n %45s %u", "TrackingArray Index = ", 2u)), std::string::npos);
  EXPECT_EQ(text.find(qx5test::cfmt("\n %45s %u", "TrackingArray Index = ", 3u)), std::string::npos);
  EXPECT_EQ(route("SQLP_TRACKING_ENTRY_ALLOC", qx5test::Data(31)).out, "Number of tracking array entry being dumped: 0\n\n\n");
  // A single entry outside an array has no position to report, so its index prints as Unknown.
  const std::string one = route("SQLP_TRACKING_ENTRY", qx5test::Data(32)).out;
  EXPECT_EQ(one.rfind(qx5test::cfmt("\n %45s %s", "TrackingArray Index = ", "Unknown"), 0), 0u) << one;
  EXPECT_EQ(one.back(), '\n');
}

}  // namespace

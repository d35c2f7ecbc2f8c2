// Every route of the title table, fed records of every length around the
// size its structure needs, filled with zeros, 0xFF, random bytes and small
// random words. Each record must format without a crash or sanitizer
// report, leave its format context at level 0, end with the closing
// separator and format the same way twice. The routes are read from the
// table itself, so a route added to the table is swept without further work;
// each route is its own test, so ctest spreads them over the machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_entries.h"
#include "watchdog.h"

namespace {

using qx5::Bytes;
using qx5::Out;
using qx5::Route;

// Lengths are swept one by one up to this size, then spread beyond it.
constexpr uint32_t kDenseLimit = 4096;
constexpr uint32_t kSpreadCount = 256;
// Variable-length routes and element arrays are swept at least this far.
constexpr uint32_t kMinSweep = 512;
constexpr uint32_t kSlack = 64;

// The lengths a route's records take: every length from 0 to the top (the
// size the route needs plus the slack), or for large structures every
// length to kDenseLimit and then kSpreadCount lengths spread to the top,
// always with the needed size and its neighbours.
std::vector<uint32_t> sweepLengths(const Route& r) {
  uint32_t base = std::max({r.needSize, r.elemSize * 4, kMinSweep});
  uint32_t top = base + kSlack;
  std::vector<uint32_t> v;
  const uint32_t dense = std::min(top, kDenseLimit);
  for (uint32_t n = 0; n <= dense; ++n) v.push_back(n);
  if (top > dense) {
    const uint64_t span = top - dense;
    for (uint32_t k = 1; k <= kSpreadCount; ++k) v.push_back(dense + static_cast<uint32_t>(span * k / kSpreadCount));
    if (r.needSize > dense)
      for (uint32_t n : {r.needSize - 1, r.needSize, r.needSize + 1}) v.push_back(n);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  }
  return v;
}

uint64_t splitmix(uint64_t& s) {
  uint64_t z = (s += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

enum class Fill { Zero, Ones, Random, SmallWords };
constexpr Fill kFills[] = {Fill::Zero, Fill::Ones, Fill::Random, Fill::SmallWords};
const char* fillName(Fill f) {
  switch (f) {
    case Fill::Zero: return "zero bytes";
    case Fill::Ones: return "0xFF bytes";
    case Fill::Random: return "random bytes";
    case Fill::SmallWords: return "small words";
  }
  return "";
}

// Record bytes of one length and fill; the seed depends only on the route,
// the length and the fill, so every run sees the same bytes.
void fillRecord(std::vector<uint8_t>& b, Fill f, uint64_t seed) {
  switch (f) {
    case Fill::Zero: std::fill(b.begin(), b.end(), uint8_t{0}); return;
    case Fill::Ones: std::fill(b.begin(), b.end(), uint8_t{0xFF}); return;
    case Fill::Random:
      for (size_t k = 0; k < b.size(); k += 8) {
        uint64_t x = splitmix(seed);
        for (size_t j = k; j < b.size() && j < k + 8; ++j, x >>= 8) b[j] = static_cast<uint8_t>(x);
      }
      return;
    case Fill::SmallWords:
      // Little-endian words of 0 to 15: counts, offsets and codes that
      // mostly stay inside the record and inside name tables.
      std::fill(b.begin(), b.end(), uint8_t{0});
      for (size_t k = 0; k < b.size(); k += 4) b[k] = static_cast<uint8_t>(splitmix(seed) & 15);
      return;
  }
}

std::string testName(const testing::TestParamInfo<size_t>& info) {
  const Route& r = qx5::titleTable()[info.param];
  char idx[16];
  std::snprintf(idx, sizeof idx, "r%03zu_", info.param);
  std::string name = idx;
  bool gap = false;
  for (const char* c = r.test.text; *c; ++c) {
    const unsigned char u = static_cast<unsigned char>(*c);
    if (std::isalnum(u)) {
      if (gap && name.back() != '_') name += '_';
      name += *c;
      gap = false;
    } else {
      gap = true;
    }
  }
  if (r.test.prefixLen) name += "_prefix";
  return name;
}

class RouteSweep : public testing::TestWithParam<size_t> {
 protected:
  // A record that runs this long has hung.
  qx5test::Watchdog watchdog_{std::chrono::seconds(30)};
};

TEST_P(RouteSweep, EveryLengthAndFillFormatsAndClosesTheRecord) {
  const Route& route = qx5::titleTable()[GetParam()];
  const std::string title = qx5fuzz::routeTitle(route);
  ASSERT_NE(qx5::findRoute(title), nullptr) << "the title of route " << GetParam() << " reaches no route";
  // Titles a prefix test matches: the prefix alone and with extra text.
  std::vector<std::string> titles{title};
  if (route.test.prefixLen) titles.push_back(qx5fuzz::routeTitle(route, "99 extra(text)"));

  const std::string what = "route " + std::to_string(GetParam()) + " \"" + title + "\" at length";
  qx5fuzz::QuietConsole quiet;
  Out out;
  size_t failures = 0;
  for (const std::string& t : titles) {
    for (uint32_t len : sweepLengths(route)) {
      for (Fill f : kFills) {
        // A record shorter than its structure never reaches the target and
        // prints the same way whatever it holds: one fill is enough.
        if (len < route.needSize && f != Fill::Random) continue;
        std::vector<uint8_t> bytes(len);  // exactly sized: a read past the end is seen by ASan
        fillRecord(bytes, f, (uint64_t{GetParam()} << 40) ^ (uint64_t{len} << 8) ^ static_cast<uint64_t>(f));
        const Bytes data(bytes.data(), len, qx5::kRecordHeaderSize);
        out.clear();
        std::string problem;
        {
          qx5test::Armed armed(watchdog_, what.c_str(), len);
          problem = qx5fuzz::formatOneRecord(out, t, data);
        }
        if (problem.empty() && f == Fill::Random && (len % 61 == 0 || len == route.needSize)) {
          // The same record formats the same way again.
          const std::string first = out.text();
          out.clear();
          qx5test::Armed armed(watchdog_, what.c_str(), len);
          problem = qx5fuzz::formatOneRecord(out, t, data);
          if (problem.empty() && out.text() != first) problem = "a second formatting differs from the first";
        }
        if (!problem.empty()) {
          ADD_FAILURE() << "\"" << t << "\", length " << len << ", " << fillName(f) << ": " << problem;
          if (++failures >= 10) return;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RouteSweep, testing::Range<size_t>(0, qx5::titleTable().size()), testName);

// The lengths themselves: dense to the limit, spread beyond, the needed size
// and its neighbours always among them.
TEST(RouteSweepLengths, LargeStructuresKeepTheirEdgeLengths) {
  const Route r{qx5::TitleTest("LARGE"), qx5::ArgForm::Inline, nullptr, "large", 52584, 0, 0, nullptr, false};
  const std::vector<uint32_t> v = sweepLengths(r);
  for (uint32_t n = 0; n <= kDenseLimit; ++n) ASSERT_TRUE(std::binary_search(v.begin(), v.end(), n)) << n;
  for (uint32_t n : {52583u, 52584u, 52585u, 52584u + kSlack}) EXPECT_TRUE(std::binary_search(v.begin(), v.end(), n)) << n;
  EXPECT_LT(v.size(), kDenseLimit + kSpreadCount + 8);
}

}  // namespace

// Replays every input the fuzz targets found a fault with (fuzz/regression/
// <target>/) through the very entry the target calls, so that a fault once
// found stays fixed. Each input runs under a watchdog.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_entries.h"
#include "watchdog.h"

namespace {

namespace fs = std::filesystem;

using Entry = std::string (*)(const uint8_t*, size_t);

std::string runFfdc(const uint8_t* p, size_t n) { return qx5fuzz::runFfdcInput(p, n); }

struct Target {
  const char* name;
  Entry entry;
};
constexpr Target kTargets[] = {
    {"ffdc", &runFfdc},
    {"apm", &qx5fuzz::runApmInput},
    {"record", &qx5fuzz::runRecordInput},
};

std::vector<fs::path> inputs(const char* target) {
  std::vector<fs::path> v;
  const fs::path dir = fs::path(QX5_SOURCE_DIR) / "fuzz" / "regression" / target;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().filename().string()[0] != '.') v.push_back(e.path());
  std::sort(v.begin(), v.end());
  return v;
}

TEST(FuzzRegression, EveryFoundInputRunsClean) {
  qx5test::Watchdog watchdog(std::chrono::seconds(30));
  size_t replayed = 0;
  for (const Target& t : kTargets) {
    for (const fs::path& file : inputs(t.name)) {
      std::ifstream f(file, std::ios::binary);
      const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
      const std::string what = file.string();
      std::string problem;
      {
        qx5test::Armed armed(watchdog, what.c_str(), bytes.size());
        problem = t.entry(bytes.data(), bytes.size());
      }
      EXPECT_TRUE(problem.empty()) << what << ": " << problem;
      ++replayed;
    }
  }
  RecordProperty("replayed", static_cast<int>(replayed));
}

// The edges of the entries' own input handling: empty and tiny inputs, and
// a record selector naming a route past the end of the table.
TEST(FuzzRegression, EntriesTakeEmptyAndTinyInputs) {
  const std::vector<uint8_t> tiny{0xFF, 0xFF, 0x03, 1, 2, 3};
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(t.entry(nullptr, 0), "");
    for (size_t n = 1; n <= tiny.size(); ++n) EXPECT_EQ(t.entry(tiny.data(), n), "");
  }
}

}  // namespace

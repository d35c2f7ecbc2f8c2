// Loops over counts, chains and lists taken from a dump must end, and end
// soon, whatever the dump holds: chains that lead back to themselves, huge
// counts, negative lengths, huge records of count-driven arrays, section
// chains that loop, and APM lengths that claim more than the file holds.
// A watchdog ends the process with the input's name if one of them hangs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "dump_builder.h"
#include "fuzz/fuzz_entries.h"
#include "watchdog.h"

namespace {

using qx5::Bytes;
using qx5::Out;
using qx5::Route;
using qx5test::Data;
using qx5test::DumpBuilder;
using Clock = std::chrono::steady_clock;

// A record this slow fails the test; one this slow again ends the process.
constexpr auto kRecordLimit = std::chrono::seconds(5);
constexpr auto kHangLimit = std::chrono::seconds(30);

// Output may grow with the record (hex rows, flag lists), never with a count
// taken from it.
constexpr size_t kOutputPerByte = 1000;
constexpr size_t kOutputSlack = 1 << 20;

struct Pattern {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> fill;
};

void words(std::vector<uint8_t>& b, const std::function<uint32_t(size_t)>& value) {
  for (size_t k = 0; k + 4 <= b.size(); k += 4) {
    const uint32_t v = value(k);
    for (size_t j = 0; j < 4; ++j) b[k + j] = static_cast<uint8_t>(v >> (8 * j));
  }
}
void halves(std::vector<uint8_t>& b, uint16_t v) {
  for (size_t k = 0; k + 2 <= b.size(); k += 2) {
    b[k] = static_cast<uint8_t>(v);
    b[k + 1] = static_cast<uint8_t>(v >> 8);
  }
}

// Every 32-bit word (or 16-bit half) of the record holds the same kind of
// value, so that whichever field a formatter takes as a count, a length, an
// offset or a next link sees it.
const std::vector<Pattern>& patterns() {
  static const std::vector<Pattern> p = {
      {"links to itself", [](auto& b) { words(b, [](size_t k) { return static_cast<uint32_t>(k); }); }},
      {"links to the word before", [](auto& b) { words(b, [](size_t k) { return static_cast<uint32_t>(k ? k - 4 : 0); }); }},
      {"links to the start", [](auto& b) { words(b, [](size_t) { return 0u; }); }},
      {"links to the start plus 4", [](auto& b) { words(b, [](size_t) { return 4u; }); }},
      {"huge counts", [](auto& b) { words(b, [](size_t) { return 0x7FFFFFFFu; }); }},
      {"large counts", [](auto& b) { words(b, [](size_t) { return 0x00100000u; }); }},
      {"negative lengths", [](auto& b) { words(b, [](size_t) { return 0x80000000u; }); }},
      {"small negative lengths", [](auto& b) { words(b, [](size_t) { return 0xFFFFFFF0u; }); }},
      {"huge 16-bit counts", [](auto& b) { halves(b, 0x7FFF); }},
      {"negative 16-bit lengths", [](auto& b) { halves(b, 0x8000); }},
  };
  return p;
}

class HangTest : public testing::Test {
 protected:
  qx5test::Watchdog watchdog_{kHangLimit};
};

// One record of each route per pattern, of the size the route needs and a
// little more.
TEST_F(HangTest, EveryRouteEndsOnChainsCountsAndLengths) {
  qx5fuzz::QuietConsole quiet;
  Out out;
  const auto table = qx5::titleTable();
  for (size_t i = 0; i < table.size(); ++i) {
    const Route& r = table[i];
    const uint32_t len = std::max({r.needSize, r.elemSize * 4, 256u}) + 64;
    const std::string title = qx5fuzz::routeTitle(r);
    for (const Pattern& p : patterns()) {
      std::vector<uint8_t> bytes(len, 0);
      p.fill(bytes);
      const std::string what = "route " + std::to_string(i) + " \"" + title + "\", " + p.name + ", length";
      out.clear();
      const auto start = Clock::now();
      std::string problem;
      {
        qx5test::Armed armed(watchdog_, what.c_str(), len);
        problem = qx5fuzz::formatOneRecord(out, title, Bytes(bytes.data(), len, qx5::kRecordHeaderSize));
      }
      const auto took = Clock::now() - start;
      EXPECT_TRUE(problem.empty()) << what << " " << len << ": " << problem;
      EXPECT_LT(took, kRecordLimit) << what << " " << len;
      EXPECT_LE(out.text().size(), kOutputPerByte * len + kOutputSlack) << what << " " << len;
    }
  }
}

// Count-driven arrays over a huge record: the count comes from the record's
// length, so the work must grow with the length and no faster.
TEST_F(HangTest, CountDrivenArraysOverAHugeRecordEnd) {
  qx5fuzz::QuietConsole quiet;
  Out out;
  constexpr uint32_t kHuge = 1u << 18;
  const auto table = qx5::titleTable();
  bool any = false;
  for (size_t i = 0; i < table.size(); ++i) {
    const Route& r = table[i];
    if (r.elemSize == 0 && r.form != qx5::ArgForm::ContextLength && r.form != qx5::ArgForm::CountFirst) continue;
    any = true;
    const std::string title = qx5fuzz::routeTitle(r);
    for (uint32_t len : {kHuge, kHuge - 1}) {
      std::vector<uint8_t> bytes(len, 0);
      words(bytes, [](size_t k) { return static_cast<uint32_t>(k & 0xF); });
      const std::string what = "route " + std::to_string(i) + " \"" + title + "\", huge record of length";
      out.clear();
      const auto start = Clock::now();
      std::string problem;
      {
        qx5test::Armed armed(watchdog_, what.c_str(), len);
        problem = qx5fuzz::formatOneRecord(out, title, Bytes(bytes.data(), len, qx5::kRecordHeaderSize));
      }
      EXPECT_TRUE(problem.empty()) << what << " " << len << ": " << problem;
      EXPECT_LT(Clock::now() - start, kRecordLimit * 4) << what << " " << len;
    }
  }
  EXPECT_TRUE(any) << "the table holds no count-driven routes";
}

// Runs a whole FFDC image under the watchdog; the walk must end (normally or
// by a format error) within the limit.
void runImage(qx5test::Watchdog& w, const char* what, const std::vector<uint8_t>& image) {
  const auto start = Clock::now();
  std::string problem;
  {
    qx5test::Armed armed(w, what, image.size());
    problem = qx5fuzz::runFfdcInput(image.data(), image.size());
  }
  EXPECT_TRUE(problem.empty()) << what << ": " << problem;
  EXPECT_LT(Clock::now() - start, kRecordLimit) << what;
}

// A dumped section whose runtime section holds a TAOB chain, an NREC list
// and relocation tables built by `shape`.
std::vector<uint8_t> section(const std::function<void(Data& global, Data& runtime)>& shape) {
  Data global(1024), runtime(1024), shared(512);
  global.u32(36, 9);
  runtime.u32(36, 9).i32(244, 1);
  shape(global, runtime);
  DumpBuilder d;
  d.record("Unrelocation Needed", Data(4).u32(0, 1));
  d.record("Global Section Size", Data(4).u32(0, 1024));
  d.record("Global Section Address", Data(4).u32(0, 0x10000000));
  d.record("Global Section", global);
  d.record("Runtime Section Size", Data(4).u32(0, 1024));
  d.record("Runtime Section Address", Data(4).u32(0, 0x20000000));
  d.record("Runtime Section", runtime);
  d.record("dynamic ptr", Data(4).u32(0, 0x30000000));
  d.record("dynamic size", Data(4).u32(0, 512));
  d.record("dynamic buffer", Data(512));
  d.record("shared dynamic ptr", Data(4).u32(0, 0x40000000));
  d.record("shared dynamic size", Data(4).u32(0, 512));
  d.record("shared dynamic buffer", shared);
  d.record("End of dumped section", Data(0));
  return d.bytes();
}

TEST_F(HangTest, SectionChainsThatLoopEnd) {
  struct Case {
    const char* name;
    std::function<void(Data&, Data&)> shape;
  } cases[] = {
      {"TAOB chain to itself", [](Data&, Data& r) { r.u32(68, 256).u32(256 + 136, 256).u32(256 + 152, 8); }},
      {"TAOB chain of two", [](Data&, Data& r) {
         r.u32(68, 256).u32(256 + 136, 512).u32(256 + 152, 8).u32(512 + 136, 256).u32(512 + 160, 8);
       }},
      {"TAOB chain back to the section start", [](Data&, Data& r) { r.u32(68, 256).u32(256 + 136, 4); }},
      {"NREC list to itself", [](Data&, Data& r) {
         r.u32(100, 600).u32(600, 600).u32(604, 700).text(700, "NREC").u32(740, 16);
       }},
      {"NREC list of two", [](Data&, Data& r) {
         r.u32(100, 600).u32(600, 608).u32(604, 700).u32(608, 600).u32(612, 700).text(700, "NREC").u32(740, 16);
       }},
      {"TAOB offsets past the section", [](Data&, Data& r) { r.u32(68, 0xFFFFFFF0u); r.u32(100, 0x7FFFFFFFu); }},
  };
  for (const Case& c : cases) runImage(watchdog_, c.name, section(c.shape));
}

TEST_F(HangTest, SectionRelocationTablesWithHugeCountsEnd) {
  for (uint32_t count : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 1000000u}) {
    const std::vector<uint8_t> image = section([count](Data& g, Data&) {
      g.u32(176, 0x80000000u).u32(188, 800).u32(192, 800).u32(196, 800).u32(200, 800);
      g.u32(800, count);
    });
    runImage(watchdog_, "relocation table with a huge count", image);
  }
  const std::vector<uint8_t> image = section([](Data& g, Data&) {
    g.u32(176, 0x80000000u).u32(188, 0xFFFFFFFCu).u32(192, 1020).u32(196, 0x80000000u).u32(200, 1023);
  });
  runImage(watchdog_, "relocation tables at offsets past the section", image);
}

// FFDC walks: many empty records, and lengths that claim more than the file.
TEST_F(HangTest, FfdcWalksEnd) {
  DumpBuilder many;
  for (int k = 0; k < 20000; ++k) many.record("EMPTY", Data(0));
  runImage(watchdog_, "20000 empty records", many.bytes());
  for (uint32_t len : {0xFFFFFFFFu, 0x80000000u, 0xFFFFFFF9u}) {
    qx5test::Header h;
    h.title = "HUGE";
    h.lengthOverride = len;
    runImage(watchdog_, "data length past the file", DumpBuilder().record(h, Data(8)).bytes());
  }
}

std::vector<uint8_t> apm(uint16_t type, uint32_t length, size_t dataBytes, bool trailer = true) {
  Data r(6);
  r.u16(0, type).u32(2, length);
  std::vector<uint8_t> b = r.vec();
  b.resize(b.size() + dataBytes, 0);
  if (trailer) b.insert(b.end(), {0, 0, 0, 0});
  return b;
}

// APM walks: lengths that claim more than the file holds, passed-over types
// with huge lengths, and a long run of small records.
TEST_F(HangTest, ApmWalksEnd) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
  };
  std::vector<Case> cases = {
      {"length above the limit", apm(1, 0xFFFFFFFFu, 16)},
      {"length at the limit, file short", apm(1, 5000000u, 16, false)},
      {"negative length", apm(5, 0x80000000u, 16)},
      {"type without formatter, huge length", apm(19, 4999999u, 4)},
      {"type above 20, huge length", apm(0xFFFF, 0xFFFFFFFFu, 4)},
      {"event table naming a huge size", [] {
         std::vector<uint8_t> f = apm(18, 88, 88);
         f[6 + 28] = 0xFF, f[6 + 29] = 0xFF, f[6 + 30] = 0xFF, f[6 + 31] = 0x7F;
         return f;
       }()},
  };
  std::vector<uint8_t> many;
  for (int k = 0; k < 20000; ++k) {
    const std::vector<uint8_t> r = apm(19, 0, 0);
    many.insert(many.end(), r.begin(), r.end());
  }
  cases.push_back({"20000 passed-over records", many});
  cases.push_back({"section entry pointer array of 100000 values", apm(5, 400000, 400000)});
  for (const Case& c : cases) {
    const auto start = Clock::now();
    std::string problem;
    {
      qx5test::Armed armed(watchdog_, c.name, c.file.size());
      problem = qx5fuzz::runApmInput(c.file.data(), c.file.size());
    }
    EXPECT_TRUE(problem.empty()) << c.name << ": " << problem;
    EXPECT_LT(Clock::now() - start, kRecordLimit) << c.name;
  }
}

}  // namespace

namespace {

// The watchdog itself: a unit of work that overruns ends the process with
// its name; one that finishes in time leaves it running.
TEST(HangWatchdog, EndsTheProcessAndNamesTheOverrunningInput) {
  EXPECT_EXIT(
      {
        qx5test::Watchdog w(std::chrono::milliseconds(50));
        {
          qx5test::Armed quick(w, "quick unit", 1);
        }
        qx5test::Armed slow(w, "sleeping unit", 7);
        std::this_thread::sleep_for(std::chrono::seconds(5));
        std::exit(0);
      },
      testing::ExitedWithCode(124), "watchdog: sleeping unit \\(7\\) did not finish within 50 ms");
}

}  // namespace

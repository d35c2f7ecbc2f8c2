// Writes the seed corpus of the fuzz targets from the title table itself, so
// that every route the table holds has well-formed seeds:
//   mkcorpus DIR   writes DIR/ffdc, DIR/apm and DIR/record
// ffdc:   one dump file per route (a record of the size the route needs, once
//         zeroed and once with small words), a dumped section, a PD record,
//         an unknown title and an empty file;
// apm:    one raw dump per record type, and one with every type in a row;
// record: the route selector followed by the record's data, per route.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engn/sqt/dispatcher.h"
#include "fuzz/fuzz_entries.h"
#include "tests/dump_builder.h"

using qx5test::Data;
using qx5test::DumpBuilder;

namespace {

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

std::string name(const char* kind, size_t index, const char* variant) {
  char b[64];
  std::snprintf(b, sizeof b, "%s-%03zu%s", kind, index, variant);
  return b;
}

// The data size a route's seed gets: what its structure needs, two elements
// of an element array, or a small record for variable-length routes.
uint32_t seedSize(const qx5::Route& r) { return std::max({r.needSize, r.elemSize * 2, 64u}); }

Data smallWords(uint32_t size, uint32_t seed) {
  Data d(size);
  for (uint32_t k = 0; k + 4 <= size; k += 4) d.u32(k, (seed * 2654435761u + k * 40503u) >> 28);
  return d;
}

// A dumped SQL section: sizes and addresses, a global and a runtime section
// with relocation tables, TAOB chain and NREC list, both dynamic buffers,
// the dynamic section header, an operator memory block and the statement.
std::vector<uint8_t> sectionDump() {
  constexpr uint32_t kSize = 512;
  Data global(kSize);
  global.u32(36, 7).u32(176, 0x80000000u);
  global.u32(188, 400).u32(192, 420).u32(196, 440).u32(200, 460);
  global.u32(400, 1).u32(404, 300);  // relocation tables: one entry each
  global.u32(420, 1).u32(424, 304);
  global.u32(440, 1).u32(444, 308);
  global.u32(460, 1).u32(464, 312);
  global.u32(300, 0x20000010).u32(304, 0x10000020).u32(308, 0x30000030).u32(312, 0x40000040);
  Data runtime(256);
  runtime.u32(36, 7).u32(68, 128).u32(100, 200).u32(124, 0x50000000).i32(244, 1);
  runtime.u8(128 + 12, 0xFF).u32(128 + 136, 0).u32(128 + 152, 16);  // one TAOB with TQ info
  runtime.u32(200, 0).u32(204, 220);                                 // one NREC node
  runtime.text(220, "NREC");
  Data shared(128);
  shared.u32(16 + 4, 0x1234).i32(16 + 12, 2).i32(16 + 16, 3);
  DumpBuilder d;
  d.record("Recursive dump_sect", Data(4).u32(0, 0));
  d.record("Unrelocation Needed", Data(4).u32(0, 1));
  d.record("Global Section Size", Data(4).u32(0, kSize));
  d.record("Global Section Address", Data(4).u32(0, 0x10000000));
  d.record("Global Section", global);
  d.record("Runtime Section Size", Data(4).u32(0, 256));
  d.record("Runtime Section Address", Data(4).u32(0, 0x20000000));
  d.record("Runtime Section", runtime);
  d.record("dynamic ptr", Data(4).u32(0, 0x30000000));
  d.record("dynamic size", Data(4).u32(0, 64));
  d.record("dynamic buffer", Data(64, 0x11));
  d.record("shared dynamic ptr", Data(4).u32(0, 0x40000000));
  d.record("shared dynamic size", Data(4).u32(0, 128));
  d.record("shared dynamic buffer", shared);
  d.record("dynamic section header", Data(280, 0x22));
  d.record("TAOB tim_cb @1234", Data(32, 0x33));
  d.record("section stmt", Data().text(0, "SELECT * FROM T"));
  d.record("End of dumped section", Data(0));
  return d.bytes();
}

// APM record types and the data sizes they require (0: any length).
struct ApmType {
  uint16_t type;
  uint32_t size;
};
constexpr ApmType kApmTypes[] = {{0, 404},  {1, 0},   {2, 928},  {3, 40},   {4, 212},  {5, 0},    {6, 44},
                                 {7, 456},  {8, 456}, {9, 9924}, {10, 32},  {11, 108}, {12, 36},  {13, 76},
                                 {14, 32},  {15, 120}, {16, 64}, {17, 61072}, {18, 88}, {19, 8},  {20, 48}};

void apmRecord(std::vector<uint8_t>& f, uint16_t type, const std::vector<uint8_t>& data, uint32_t trailer) {
  Data head(6);
  head.u16(0, type).u32(2, static_cast<uint32_t>(data.size()));
  f.insert(f.end(), head.vec().begin(), head.vec().end());
  f.insert(f.end(), data.begin(), data.end());
  Data t(4);
  t.u32(0, trailer);
  f.insert(f.end(), t.vec().begin(), t.vec().end());
}

std::vector<uint8_t> apmData(const ApmType& t) {
  Data d = smallWords(t.size ? t.size : 20, t.type);
  if (t.type == 1) d = Data().text(0, "APM text record\n");
  if (t.type == 18) d.u32(28, t.size);  // the event table names its own size
  return d.vec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: mkcorpus DIR\n", stderr);
    return 2;
  }
  const std::string dir = argv[1];
  for (const char* sub : {"", "/ffdc", "/apm", "/record"}) ::mkdir((dir + sub).c_str(), 0777);
  bool ok = true;

  const auto table = qx5::titleTable();
  for (size_t i = 0; i < table.size(); ++i) {
    const qx5::Route& r = table[i];
    const uint32_t size = seedSize(r);
    const std::string title = qx5fuzz::routeTitle(r, " 12");
    ok &= writeFile(dir + "/ffdc/" + name("route", i, ".dmp"), DumpBuilder().record(title, Data(size)).bytes());
    ok &= writeFile(dir + "/ffdc/" + name("route", i, "-words.dmp"),
                    DumpBuilder().record(title, smallWords(size, static_cast<uint32_t>(i))).bytes());
    Data rec(qx5fuzz::kRecordSelectorSize);
    rec.u16(0, static_cast<uint16_t>(i)).u8(2, r.test.prefixLen ? 2 : 0);
    rec.append(smallWords(size, static_cast<uint32_t>(i)).vec());
    ok &= writeFile(dir + "/record/" + name("route", i, ".bin"), rec.vec());
  }
  ok &= writeFile(dir + "/ffdc/section.dmp", sectionDump());
  ok &= writeFile(dir + "/ffdc/pdtype.dmp", DumpBuilder().record("PDTYPE#12345678", Data(32)).bytes());
  ok &= writeFile(dir + "/ffdc/unknown.dmp", DumpBuilder().record("NO SUCH TITLE", Data(40, 0x41)).bytes());
  ok &= writeFile(dir + "/ffdc/empty.dmp", {});

  std::vector<uint8_t> all;
  for (const ApmType& t : kApmTypes) {
    std::vector<uint8_t> one;
    apmRecord(one, t.type, apmData(t), 0x10000000u + t.type);
    apmRecord(all, t.type, apmData(t), 0x10000000u + t.type);
    ok &= writeFile(dir + "/apm/" + name("type", t.type, ".apm"), one);
  }
  ok &= writeFile(dir + "/apm/all-types.apm", all);

  if (!ok) std::fprintf(stderr, "mkcorpus: could not write every file under %s\n", dir.c_str());
  return ok ? 0 : 1;
}

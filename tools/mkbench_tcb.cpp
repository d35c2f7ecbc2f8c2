// Writes a large FFDC dump made only of table control block records, for
// timing the formatter: every record has its own flag words, object class,
// pointers and counters, drawn from a fixed-seed generator, so the same
// command always writes the same file.
//   mkbench_tcb OUTPUT.dmp [MiB]     (default 128 MiB)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/dump_builder.h"

using qx5test::Data;
using qx5test::DumpBuilder;

namespace {

// xorshift64*: small, fast and the same on every machine.
struct Rng {
  uint64_t s = 0x9E3779B97F4A7C15ull;
  uint64_t next() {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 0x2545F4914F6CDD1Dull;
  }
  uint32_t u32() { return static_cast<uint32_t>(next() >> 32); }
  // A pointer that is null one time in four.
  uint32_t ptr() { return (next() & 3) == 0 ? 0 : (u32() & ~3u); }
};

constexpr uint32_t kClasses[] = {0x00, 0x00, 0x00, 0x80, 0x80, 0x30, 0x10, 0x40, 5};

Data tcbRecord(Rng& r) {
  Data d(880);
  for (uint32_t off : {0x000u, 0x004u, 0x008u, 0x00Cu, 0x010u, 0x014u}) d.u32(off, r.ptr());
  d.u16(0x018, static_cast<uint16_t>(r.u32()));
  d.i32(0x01C, static_cast<int32_t>(r.u32() % 4096)).i32(0x020, static_cast<int32_t>(r.u32() % 65536));
  d.u32(0x024, kClasses[r.u32() % (sizeof kClasses / sizeof kClasses[0])]);
  for (uint32_t off = 0x028; off < 0x038; off += 4) d.i32(off, static_cast<int32_t>(r.u32() % 1000));
  d.u64(0x038, r.next() & 0x3FFFFFFFFull).u64(0x040, r.next() & 0x3FFFFFFFFull);
  for (uint32_t off = 0x048; off < 0x088; off += 4) d.u32(off, r.u32() % 100000);
  for (uint32_t off = 0x088; off < 0x09C; off += 4) d.u32(off, r.ptr());
  for (uint32_t off = 0x09C; off < 0x0C4; off += 4) d.u32(off, r.u32());
  for (uint32_t at : {0x0C4u, 0x108u, 0x14Cu, 0x2FCu}) {
    d.u16(at, static_cast<uint16_t>(r.u32())).u16(at + 2, static_cast<uint16_t>(r.u32()));
    d.u8(at + 8, static_cast<uint8_t>(r.u32()));
    d.i32(at + 0x30, 4096 << (r.u32() % 4)).i32(at + 0x34, 32).u32(at + 0x40, r.ptr());
  }
  for (uint32_t off = 0x190; off < 0x1A4; off += 4) d.u32(off, r.ptr());
  for (uint32_t off = 0x1A4; off < 0x370; off += 4) d.u32(off, r.u32() % 3 == 0 ? 0 : r.u32());
  d.u32(0x1B4, r.u32() & 0x3F);
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: mkbench_tcb OUTPUT.dmp [MiB]\n", stderr);
    return 2;
  }
  const uint64_t mib = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 128;
  const uint64_t target = mib << 20;
  std::ofstream f(argv[1], std::ios::binary | std::ios::trunc);
  if (!f) {
    std::fprintf(stderr, "mkbench_tcb: cannot write %s\n", argv[1]);
    return 1;
  }
  Rng r;
  uint64_t written = 0;
  uint32_t address = 0x30000000;
  while (written < target) {
    DumpBuilder batch;
    for (int k = 0; k < 1024 && written + batch.bytes().size() < target; ++k) {
      batch.record("SQLD_TCB", tcbRecord(r), address);
      address += 0x400;
    }
    f.write(reinterpret_cast<const char*>(batch.bytes().data()), static_cast<std::streamsize>(batch.bytes().size()));
    written += batch.bytes().size();
  }
  return f ? 0 : 1;
}

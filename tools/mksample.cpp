// Writes the sample FFDC dump shipped in samples/: a few records of each
// kind the formatter knows, and one whose title it does not know.
//   mksample OUTPUT.dmp
#include <cstdio>

#include "tests/dump_builder.h"

using qx5test::Data;
using qx5test::DumpBuilder;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: mksample OUTPUT.dmp\n", stderr);
    return 2;
  }
  DumpBuilder d;
  Data unknown(40);
  for (size_t k = 0; k < 40; ++k) unknown.u8(k, static_cast<uint8_t>('A' + k % 26));
  d.record("SOME UNKNOWN BLOCK", unknown, 0x20001000);
  d.record("RDS DBCB", Data(24).u32(0, 0xCAFEF00D).u32(4, 7), 0x20002000);
  d.record("EMPTY BLOCK", Data(0), 0x20003000);
  // A table control block of a permanent table: ids, flag words, geometry,
  // object descriptors and a spin lock.
  Data tcb(880);
  tcb.u32(0x000, 0x30A01000).i32(0x01C, 2).i32(0x020, 15).u32(0x024, 0);
  tcb.u64(0x038, (1ull << 3) | (1ull << 19) | (1ull << 20)).u64(0x040, (1ull << 9) | (1ull << 29));
  tcb.u32(0x048, 1).i32(0x04C, 4096).i32(0x050, 4005).i32(0x064, 4).u32(0x088, 0x30A02000);
  tcb.bytes(0x09C, {0x00, 0x00, 0x00, 0x01, 0x2F, 0x40});
  for (uint32_t at : {0x0C4u, 0x108u, 0x14Cu}) tcb.u16(at, 2).u16(at + 2, 15).i32(at + 0x30, 4096).i32(at + 0x34, 32);
  tcb.u32(0x1B4, 1).u32(0x2F8, 0x00000001).i32(0x2C0, 12);
  d.record("SQLD_TCB", tcb, 0x20004000);
  return d.write(argv[1]) ? 0 : 1;
}

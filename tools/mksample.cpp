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
  return d.write(argv[1]) ? 0 : 1;
}

// Every argument form the formatters use compiles: the compile-fail cases
// beside this file are rejected for their one bad line, not for anything
// the check itself gets wrong.
#include <cstdint>
#include <string_view>

#include "engn/sqt/fmt.h"
#include "engn/sqt/out.h"

void probe(qx5::Out& out) {
  char buf[64];
  const char* name = "SQLD_TCB";
  std::string_view title("title");
  out.printf("%s%s: Address:%p, Size:x%X, Size:%u\n", "", name, uint32_t{0}, 880u, 880u);
  out.printf("%sx%04X\t%-30s", "", uint16_t{4}, name);
  out.printf("%I64u %I64d %I64X %016I64X %I64x\n", uint64_t{1}, int64_t{-1}, uint64_t{2}, uint64_t{3}, uint64_t{4});
  out.printf("%02hhx %hd %hu %c %d %d\n", uint8_t{1}, int16_t{-1}, uint16_t{2}, 'c', uint16_t{3}, uint32_t{4});
  out.printf("%.*s|%-30s|%2.2X|%-3.3X|%x|%%\n", 3, title, name, uint8_t{5}, 6, -7);
  out.printf("%f %g %e\n", 1.0, 2.0, 3.0);
  qx5::snfmt(buf, "%d", 1);
}

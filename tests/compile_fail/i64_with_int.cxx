// "%I64u" takes a 64-bit value.
// Compiles as it stands; with QX5_BAD defined it must be rejected by the
// format check.
#include <cstdint>
#include <string>

#include "engn/sqt/fmt.h"
#include "engn/sqt/out.h"

void probe(qx5::Out& out) {
#ifdef QX5_BAD
  out.printf("%I64u", 1);
#else
  out.printf("%I64u", uint64_t{1});
#endif
}

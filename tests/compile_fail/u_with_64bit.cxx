// "%u" with a 64-bit value.
// Compiles as it stands; with QX5_BAD defined it must be rejected by the
// format check.
#include <cstdint>
#include <string>

#include "engn/sqt/fmt.h"
#include "engn/sqt/out.h"

void probe(qx5::Out& out) {
#ifdef QX5_BAD
  out.printf("%u", uint64_t{1});
#else
  out.printf("%u", uint32_t{1});
#endif
}

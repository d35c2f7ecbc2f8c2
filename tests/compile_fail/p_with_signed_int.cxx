// "%p" with a plain int.
// Compiles as it stands; with QX5_BAD defined it must be rejected by the
// format check.
#include <cstdint>
#include <string>

#include "engn/sqt/fmt.h"
#include "engn/sqt/out.h"

void probe(qx5::Out& out) {
#ifdef QX5_BAD
  out.printf("%p", 16);
#else
  out.printf("%p", uint32_t{0x10});
#endif
}

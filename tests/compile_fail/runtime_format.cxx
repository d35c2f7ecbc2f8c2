// A format must be a literal known at compile time.
// Compiles as it stands; with QX5_BAD defined it must be rejected by the
// format check.
#include <cstdint>
#include <string>

#include "engn/sqt/fmt.h"
#include "engn/sqt/out.h"

void probe(qx5::Out& out) {
#ifdef QX5_BAD
  const char* f = "%d"; out.printf(f, 1);
#else
  out.printf("%d", 1);
#endif
}

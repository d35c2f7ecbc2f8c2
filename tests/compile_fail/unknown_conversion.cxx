// A conversion the dialect does not know.
// Compiles as it stands; with QX5_BAD defined it must be rejected by the
// format check.
#include <cstdint>
#include <string>

#include "engn/sqt/fmt.h"
#include "engn/sqt/out.h"

void probe(qx5::Out& out) {
#ifdef QX5_BAD
  out.printf("%y", 1u);
#else
  out.printf("%x", 1u);
#endif
}

// snfmt is checked like printf.
// Compiles as it stands; with QX5_BAD defined it must be rejected by the
// format check.
#include <cstdint>
#include <string>

#include "engn/sqt/fmt.h"
#include "engn/sqt/out.h"

void probe(qx5::Out& out) {
#ifdef QX5_BAD
  char b[8]; qx5::snfmt(b, "%s", 1); (void)out;
#else
  char b[8]; qx5::snfmt(b, "%d", 1); (void)out;
#endif
}

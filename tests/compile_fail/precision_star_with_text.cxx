// "%.*s" takes the precision first, then the text.
// Compiles as it stands; with QX5_BAD defined it must be rejected by the
// format check.
#include <cstdint>
#include <string>

#include "engn/sqt/fmt.h"
#include "engn/sqt/out.h"

void probe(qx5::Out& out) {
#ifdef QX5_BAD
  out.printf("%.*s", "abc", 3);
#else
  out.printf("%.*s", 3, "abc");
#endif
}

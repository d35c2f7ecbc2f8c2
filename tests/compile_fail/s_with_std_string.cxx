// "%s" with a std::string object.
// Compiles as it stands; with QX5_BAD defined it must be rejected by the
// format check.
#include <cstdint>
#include <string>

#include "engn/sqt/fmt.h"
#include "engn/sqt/out.h"

void probe(qx5::Out& out) {
#ifdef QX5_BAD
  std::string s = "t"; out.printf("%s", s);
#else
  std::string s = "t"; out.printf("%s", s.c_str());
#endif
}

// Expected text of the logging label style, written from the line formats
// with the C library's printf ("\n %45s %u" and the like).
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

namespace qx5test {

__attribute__((format(printf, 1, 2))) inline std::string cfmt(const char* f, ...) {
  char b[4096];
  va_list a;
  va_start(a, f);
  std::vsnprintf(b, sizeof b, f, a);
  va_end(a);
  return b;
}

}  // namespace qx5test

// Runs a piece of the program with its console captured: the formatted
// text, the program's own messages, the result, and the exit code of a run
// that was ended.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engn/sqt/out.h"

namespace qx5test {

struct Captured {
  int32_t result = 0;   // what the call returned (0 when the run was ended)
  bool ended = false;   // the run was ended (RunEnd)
  int code = 0;         // the exit code it was ended with
  std::string out;      // the formatted text
  std::string console;  // the program's messages
};

// Calls f(out) with the console replaced by a memory stream; the console is
// restored on every return.
template <class F>
Captured captureRun(F&& f) {
  qx5::Out out, con;
  struct Restore {
    qx5::Out* previous;
    ~Restore() { qx5::setConsole(previous); }
  } restore{qx5::setConsole(&con)};
  Captured c;
  try {
    c.result = f(out);
  } catch (const qx5::RunEnd& e) {
    c.ended = true;
    c.code = e.code;
  }
  c.out = out.text();
  c.console = con.text();
  return c;
}

// An unnamed temporary file that holds the bytes (nullptr when it cannot be
// made); the caller closes it.
inline std::FILE* tempFileWith(const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::tmpfile();
  if (f && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    std::fclose(f);
    return nullptr;
  }
  return f;
}

}  // namespace qx5test

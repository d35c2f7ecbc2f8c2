// The output stream that every formatter writes to.
//
// Text is collected in a large buffer and written with plain write(2) calls,
// so formatting is not slowed by a system call per line. Every path that ends
// the run (a normal end, a dump-format error, an exhausted table) goes through
// main, which flushes the streams before the process exits, so no formatted
// byte is lost. A stream can also collect into memory (tests, the engine's
// PD text buffer).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fmt.h"

namespace qx5 {

class Out {
 public:
  // A stream that collects everything into memory (see text()).
  Out();
  // A stream over an open file descriptor; closes it on close() when owned.
  explicit Out(int fd, bool owned = false);
  ~Out();
  Out(const Out&) = delete;
  Out& operator=(const Out&) = delete;

  template <class... Args>
  void printf(FmtFor<Args...> f, const Args&... args) {
    const FmtArg erased[sizeof...(Args) + 1] = {makeArg(args)..., FmtArg{}};
    vprintf(f.text, erased, sizeof...(Args));
  }
  void vprintf(const char* fmt, const FmtArg* args, size_t nargs);

  void write(const char* p, size_t n) { sink_.put(p, n); }
  void write(std::string_view s) { sink_.put(s.data(), s.size()); }
  void put(char c) { sink_.put(&c, 1); }
  void fill(char c, size_t n) { sink_.fill(c, n); }

  // Direct access to free buffer space for hot paths: reserve() returns room
  // for at least n bytes; commit() records how many were used.
  char* reserve(size_t n) {
    if (sink_.cur != nullptr && static_cast<size_t>(sink_.end - sink_.cur) >= n) return sink_.cur;
    return reserveSlow(n);
  }
  void commit(char* newEnd) {
    sink_.total += static_cast<size_t>(newEnd - sink_.cur);
    sink_.cur = newEnd;
  }

  void flush();
  // Flushes and closes an owned descriptor. Later writes (reserve/commit
  // included) are accepted and dropped.
  void close();
  bool failed() const { return failed_; }
  uint64_t bytesWritten() const { return sink_.total; }

  // Memory streams: what has been written so far, and clearing it.
  const std::string& text();
  void clear();

 private:
  static void spill(Sink& s, const char* p, size_t n);
  char* reserveSlow(size_t n);
  void drain();

  Sink sink_;
  std::unique_ptr<char[]> buf_;
  size_t cap_;
  int fd_;
  bool owned_;
  bool failed_ = false;
  bool memory_;
  std::string mem_;
};

// The program's own messages (usage, progress, dump-format errors) go to
// standard output through this stream. With -s the formatted text uses the
// very same stream, so both keep the order in which they were produced.
Out& console();
// Replaces the console stream (tests); returns the previous one.
Out* setConsole(Out* out);

// Ends the run with the given exit code. main catches it, flushes every
// stream and exits; nothing written before it is lost.
struct RunEnd {
  int code;
};

}  // namespace qx5

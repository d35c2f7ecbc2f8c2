#include "out.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qx5 {

namespace {
constexpr size_t kFileBuffer = 1u << 18;
}

Out::Out() : cap_(0), fd_(-1), owned_(false), memory_(true) {
  sink_ = Sink{nullptr, nullptr, &Out::spill, this, 0};
}

Out::Out(int fd, bool owned) : buf_(new char[kFileBuffer]), cap_(kFileBuffer), fd_(fd), owned_(owned), memory_(false) {
  sink_ = Sink{buf_.get(), buf_.get() + cap_, &Out::spill, this, 0};
}

Out::~Out() { close(); }

void Out::vprintf(const char* fmt, const FmtArg* args, size_t nargs) { renderFormat(sink_, fmt, args, nargs); }

void Out::drain() {
  if (memory_ || !buf_) return;
  const char* p = buf_.get();
  size_t n = static_cast<size_t>(sink_.cur - p);
  while (n > 0 && fd_ >= 0 && !failed_) {
    ssize_t w = ::write(fd_, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      failed_ = true;
      break;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  sink_.cur = buf_.get();
}

void Out::spill(Sink& s, const char* p, size_t n) {
  Out* self = static_cast<Out*>(s.owner);
  if (self->memory_) {
    self->flush();  // close any reserved window before appending
    self->mem_.append(p, n);
    return;
  }
  while (n > 0) {
    size_t room = static_cast<size_t>(s.end - s.cur);
    if (room == 0) {
      self->drain();
      room = static_cast<size_t>(s.end - s.cur);
    }
    size_t k = n < room ? n : room;
    std::memcpy(s.cur, p, k);
    s.cur += k;
    p += k;
    n -= k;
  }
}

char* Out::reserveSlow(size_t n) {
  if (memory_) {
    // Memory streams grow their string and hand out its tail.
    flush();
    size_t used = mem_.size();
    mem_.resize(used + n);
    sink_.cur = mem_.data() + used;
    sink_.end = sink_.cur + n;
    return sink_.cur;
  }
  if (static_cast<size_t>(sink_.end - sink_.cur) < n) {
    drain();
    if (cap_ < n) {
      // A reservation larger than the buffer: grow it (it is empty now).
      buf_.reset(new char[n]);
      cap_ = n;
      sink_.cur = buf_.get();
      sink_.end = buf_.get() + cap_;
    }
  }
  return sink_.cur;
}

void Out::flush() {
  if (memory_) {
    if (sink_.cur != nullptr) {
      // Drop the unused tail of a reservation.
      mem_.resize(static_cast<size_t>(sink_.cur - mem_.data()));
      sink_.cur = sink_.end = nullptr;
    }
    return;
  }
  drain();
}

void Out::close() {
  flush();
  if (owned_ && fd_ >= 0) ::close(fd_);
  // With no descriptor the buffer is still there to write into (reserve()
  // keeps working), but every drain discards what it holds.
  fd_ = -1;
}

const std::string& Out::text() {
  flush();
  return mem_;
}

void Out::clear() {
  flush();
  mem_.clear();
}

namespace {
Out& stdoutStream() {
  static Out s(1, false);
  return s;
}
Out* g_console = nullptr;
}  // namespace

Out& console() { return g_console ? *g_console : stdoutStream(); }

Out* setConsole(Out* out) {
  Out* old = g_console;
  g_console = out;
  return old;
}

}  // namespace qx5

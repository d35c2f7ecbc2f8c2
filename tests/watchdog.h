// A watchdog for tests that feed the formatter hostile input: while armed,
// a unit of work (one record, one file) must finish within the limit, or the
// process prints what was running and exits at once, so a hang fails loudly
// and names its input instead of stalling the suite until its timeout.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace qx5test {

class Watchdog {
 public:
  explicit Watchdog(std::chrono::milliseconds limit) : limit_(limit), thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> g(m_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // Starts the clock for one unit of work; `what` must outlive disarm().
  void arm(const char* what, unsigned long long detail) {
    std::lock_guard<std::mutex> g(m_);
    what_ = what;
    detail_ = detail;
    deadline_ = std::chrono::steady_clock::now() + limit_;
    armed_ = true;
    ++generation_;
    cv_.notify_all();
  }
  void disarm() {
    std::lock_guard<std::mutex> g(m_);
    armed_ = false;
  }

 private:
  void watch() {
    std::unique_lock<std::mutex> g(m_);
    while (!stop_) {
      if (!armed_) {
        cv_.wait(g);
        continue;
      }
      const unsigned long long gen = generation_;
      if (cv_.wait_until(g, deadline_, [&] { return stop_ || !armed_ || generation_ != gen; })) continue;
      std::fprintf(stderr, "watchdog: %s (%llu) did not finish within %lld ms\n", what_, detail_,
                   static_cast<long long>(limit_.count()));
      std::fflush(stderr);
      std::_Exit(124);
    }
  }

  std::chrono::milliseconds limit_;
  std::mutex m_;
  std::condition_variable cv_;
  bool stop_ = false;
  bool armed_ = false;
  unsigned long long generation_ = 0;
  const char* what_ = "";
  unsigned long long detail_ = 0;
  std::chrono::steady_clock::time_point deadline_{};
  std::thread thread_;
};

// Arms a watchdog for the lifetime of the guard.
class Armed {
 public:
  Armed(Watchdog& w, const char* what, unsigned long long detail) : w_(w) { w_.arm(what, detail); }
  ~Armed() { w_.disarm(); }
  Armed(const Armed&) = delete;
  Armed& operator=(const Armed&) = delete;

 private:
  Watchdog& w_;
};

}  // namespace qx5test

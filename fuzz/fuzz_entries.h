// Entry points shared by the fuzz targets, the route sweep and the replay of
// fuzz findings: each runs one input through the program's own reader or
// dispatcher, into memory, and reports what it found wrong (an empty text
// when nothing was). Crashes, sanitizer reports and hangs are found by the
// caller's tools; these entries check what a crash-free run must still hold.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engn/sqt/apm_reader.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/ffdc_reader.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5fuzz {

using qx5::Bytes;
using qx5::Out;
using qx5::Route;

// The 80 "=" that close every record and every FFDC walk.
inline constexpr std::string_view kSeparator =
    "================================================================================\n";

// Sends the program's own messages to memory while alive.
class QuietConsole {
 public:
  QuietConsole() : previous_(qx5::setConsole(&messages_)) {}
  ~QuietConsole() { qx5::setConsole(previous_); }
  QuietConsole(const QuietConsole&) = delete;
  QuietConsole& operator=(const QuietConsole&) = delete;
  Out& messages() { return messages_; }

 private:
  Out messages_;
  Out* previous_;
};

// Collects what the dispatcher reports about each record's format context.
struct ContextWatch {
  uint64_t records = 0;
  uint64_t badLevels = 0;
  int32_t lastLevel = 0;
};
inline ContextWatch& contextWatch() {
  static ContextWatch w;
  return w;
}
inline void observeContext(const qx5::FormatContext& ctx) {
  ContextWatch& w = contextWatch();
  ++w.records;
  w.lastLevel = ctx.level;
  if (ctx.level != 0) ++w.badLevels;
}
// Installs the observer while alive and starts from a clean count.
class WatchContexts {
 public:
  WatchContexts() : previous_(qx5::setFormatContextObserver(&observeContext)) { contextWatch() = ContextWatch{}; }
  ~WatchContexts() { qx5::setFormatContextObserver(previous_); }
  WatchContexts(const WatchContexts&) = delete;
  WatchContexts& operator=(const WatchContexts&) = delete;

 private:
  qx5::FormatContextObserver previous_;
};

// The title that reaches a route: its exact text, or its prefix followed
// by the given extra characters.
inline std::string routeTitle(const Route& r, std::string_view extra = {}) {
  std::string t(r.test.text);
  if (r.test.prefixLen != 0) t += extra;
  return t.size() > 47 ? t.substr(0, 47) : t;
}

// Formats one record through the dispatcher and checks that the record was
// closed: the context is back at level 0 and the output ends with the
// separator line.
inline std::string formatOneRecord(Out& out, const std::string& title, const Bytes& data, int32_t detail = 0) {
  WatchContexts watch;
  try {
    qx5::dispatchRecord(out, detail, 0, 0x10000000, data, title, "2026-12-01-10.20.30.000000");
  } catch (const qx5::RunEnd& end) {
    return "a formatter ended the run with exit code " + std::to_string(end.code);
  }
  const ContextWatch& w = contextWatch();
  if (w.records != 1) return "the dispatcher reported " + std::to_string(w.records) + " contexts for one record";
  if (w.lastLevel != 0) return "format context left at level " + std::to_string(w.lastLevel);
  const std::string& text = out.text();
  if (text.size() < kSeparator.size() + 1 || std::string_view(text).substr(text.size() - kSeparator.size() - 1) !=
                                                 "\n" + std::string(kSeparator))
    return "the record's closing separator line is missing";
  return {};
}

// A private, exactly sized copy of the bytes, so that the sanitizers see
// any read past either end of the record.
class OwnCopy {
 public:
  OwnCopy(const uint8_t* p, size_t n) : buf_(new uint8_t[n ? n : 1]), n_(n) {
    if (n) std::memcpy(buf_.get(), p, n);
  }
  Bytes view(uint32_t base = 0) const { return Bytes(n_ ? buf_.get() : nullptr, static_cast<uint32_t>(n_), base); }
  uint8_t* data() { return buf_.get(); }
  size_t size() const { return n_; }

 private:
  std::unique_ptr<uint8_t[]> buf_;
  size_t n_;
};

// A whole FFDC file image. A dump-format error ends the run (RunEnd) and is
// a proper outcome; a walk that ends normally must close with the
// separator, and every record must leave its context at level 0.
inline std::string runFfdcInput(const uint8_t* p, size_t n, int32_t detail = 0, bool noBuildLevelCheck = false) {
  if (n > 0xFFFFFF00u) return {};
  QuietConsole quiet;
  WatchContexts watch;
  OwnCopy image(p, n);
  Out out;
  bool ended = false;
  try {
    qx5::formatFFDCImage(image.view(), out, detail, noBuildLevelCheck);
  } catch (const qx5::RunEnd&) {
    ended = true;
  }
  if (contextWatch().badLevels != 0)
    return std::to_string(contextWatch().badLevels) + " record(s) left the format context above level 0";
  if (!ended) {
    const std::string& text = out.text();
    if (text.size() < kSeparator.size() || std::string_view(text).substr(text.size() - kSeparator.size()) != kSeparator)
      return "the walk did not end with the separator line";
  }
  return {};
}

// A whole APM raw dump, walked once from memory and once through a stream;
// both walks must print the same text and the same messages and agree on
// the result. A read report ends the run (RunEnd), a proper outcome.
struct ApmRun {
  std::string text;
  std::string messages;
  int code = 0;
};
inline ApmRun apmWalk(const uint8_t* p, size_t n, bool throughStream) {
  ApmRun r;
  QuietConsole quiet;
  OwnCopy file(p, n);
  Out out;
  std::FILE* f = throughStream ? ::fmemopen(file.data(), n, "rb") : nullptr;
  if (throughStream && !f) return r;
  try {
    r.code = f ? qx5::formatAPMDumpFile("fuzz.apm", f, out, 0, false) : qx5::formatAPMImage(file.view(), out);
  } catch (const qx5::RunEnd& end) {
    r.code = 1000 + end.code;
  }
  if (f) std::fclose(f);
  r.text = out.text();
  r.messages = quiet.messages().text();
  return r;
}
inline std::string runApmInput(const uint8_t* p, size_t n) {
  const ApmRun image = apmWalk(p, n, false);
  const ApmRun stream = apmWalk(p, n, true);
  if (image.code != stream.code) return "the image and the stream walk end differently";
  if (image.text != stream.text) return "the image and the stream walk print different text";
  if (image.messages != stream.messages)
    return "the image and the stream walk print different messages";
  return {};
}

// One record with a chosen route: bytes 0-1 pick the route (little-endian,
// modulo the table's size), bit 0 of byte 2 sets -d and bit 1 adds extra
// characters to a prefix title; the rest is the record's data.
inline constexpr size_t kRecordSelectorSize = 3;
inline std::string runRecordInput(const uint8_t* p, size_t n) {
  const std::span<const Route> table = qx5::titleTable();
  if (n < kRecordSelectorSize || table.empty()) return {};
  const size_t index = (static_cast<size_t>(p[0]) | static_cast<size_t>(p[1]) << 8) % table.size();
  const int32_t detail = p[2] & 1;
  const std::string title = routeTitle(table[index], (p[2] & 2) ? " 1234(x)" : "");
  QuietConsole quiet;
  OwnCopy data(p + kRecordSelectorSize, n - kRecordSelectorSize);
  Out out;
  std::string problem = formatOneRecord(out, title, data.view(qx5::kRecordHeaderSize), detail);
  return problem.empty() ? problem : "route " + std::to_string(index) + " (" + title + "): " + problem;
}

}  // namespace qx5fuzz

// The record dispatcher: banner, routing by title through the title table,
// fallback rows for titles outside it, and the closing separator.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bytes.h"
#include "format_context.h"
#include "out.h"

namespace qx5 {

struct Route;

// Everything a route may hand its target.
struct RouteCall {
  Out& out;
  FormatContext& ctx;
  Bytes data;          // the record's data; its size is the data length
  uint32_t address;    // control-block address from the record header
  const char* title;   // the record's title (NUL-terminated, at most 48 characters)
  int32_t detail;      // the -d option
  const Route& route;
  uint32_t count;      // data length / element size, for count forms
};

// How a target is called; fixed by its row of the title table.
enum class ArgForm : uint8_t {
  StreamData,        // stream, data
  StreamDataLength,  // stream, data, length
  StreamDataConst,   // stream, data, a constant fixed by the title
  Context,           // stream, context, data
  ContextCount,      // stream, context, data, length / element size
  ContextLength,     // stream, context, data, length
  ContextArray,      // the fixed-size element array around a context formatter
  CalledTwice,       // stream, data, 0 then stream, data, 1
  Logging,           // stream, data, length, title, detail flag
  Hadr,              // stream, data, 0, label
  CountFirst,        // stream, length / element size (or length), data
  FirstWord,         // stream, first uint32 of the data
  DataFirst,         // data, stream, a constant
  Engine,            // an engine formatter, with its own argument list
  Inline,            // a formatter the dispatcher runs itself: stream, data, length
};

using RouteFn = void (*)(const RouteCall&);

// A title test: exact (prefixLen 0) or a prefix of prefixLen characters.
struct TitleTest {
  const char* text;
  uint8_t prefixLen = 0;
  constexpr TitleTest(const char* t) : text(t) {}  // NOLINT: exact titles read as plain literals
  constexpr TitleTest(const char* t, uint8_t n) : text(t), prefixLen(n) {}
};
constexpr TitleTest prefix(const char* t) {
  uint8_t n = 0;
  while (t[n] != '\0') ++n;
  return TitleTest(t, n);
}

struct Route {
  TitleTest test;
  ArgForm form;
  RouteFn call;
  const char* target;   // the formatter's name
  uint32_t needSize;    // bytes the target's structure needs (0: any length)
  uint32_t elemSize;    // element size for the count forms
  int32_t constant;     // the constant of the constant forms
  const char* label;    // the label of the HADR form
  bool pending;         // the target is not written yet: the record prints as fallback rows
};

// The table, in test order. Defined with the rows in title_table.cpp.
std::span<const Route> titleTable();

// Finds the first route of a table whose test matches a title. Exact
// titles are looked up in a map (the first row wins for a title that stands
// twice) and prefixes are tried in order; the lower table index of the two
// wins, which is exactly the table's first-match order.
class RouteIndex {
 public:
  explicit RouteIndex(std::span<const Route> table);
  const Route* find(std::string_view title) const;

 private:
  std::span<const Route> table_;
  std::unordered_map<std::string_view, size_t> exact_;
  std::vector<size_t> prefixes_;
};

// The first route of the title table whose test matches the title, or null.
const Route* findRoute(std::string_view title);

// Calls the route's target, or prints the short-record notice and the
// record's bytes when the record is shorter than the target needs.
void callRoute(const Route& route, Out& out, FormatContext& ctx, const Bytes& data, uint32_t address,
               const char* title, int32_t detail);

// Prints one FFDC record whole: banner, formatted data, closing separator.
int32_t dispatchRecord(Out& out, int32_t detail, uint8_t noBuildLevelCheck, uint32_t address, const Bytes& data,
                       std::string_view title, std::string_view date);

// "\n" and the 80 "=" of the closing separator.
void writeRecordSeparator(Out& out);

// Test hook: when set, dispatchRecord reports each record's format context
// to it after the record's target returned. Returns the previous observer.
using FormatContextObserver = void (*)(const FormatContext&);
FormatContextObserver setFormatContextObserver(FormatContextObserver observer);

}  // namespace qx5

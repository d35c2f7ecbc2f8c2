// Checks shared by the tests of routed titles.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dump_builder.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5test {

// The title reaches the formatter named `target`.
inline void expectRoutesTo(const char* title, const char* target) {
  const qx5::Route* r = qx5::findRoute(title);
  ASSERT_NE(r, nullptr) << title;
  EXPECT_STREQ(r->target, target) << title;
}

// The title does not reach the formatter named `target` (no route, or another).
inline void expectNotRoutedTo(const char* title, const char* target) {
  const qx5::Route* r = qx5::findRoute(title);
  EXPECT_TRUE(r == nullptr || std::string(r->target) != target) << title;
}

// The title's route states that its structure needs `need` bytes, and a
// record one byte short is not handed to the formatter: the dispatcher
// prints the short-record notice first.
inline void expectRefusesShortRecord(const char* title, uint32_t need) {
  const qx5::Route* r = qx5::findRoute(title);
  ASSERT_NE(r, nullptr) << title;
  EXPECT_EQ(r->needSize, need) << title;
  ASSERT_GT(need, 0u) << title;
  const Data d(need - 1);
  qx5::Out out;
  qx5::FormatContext ctx;
  qx5::callRoute(*r, out, ctx, qx5::Bytes(d.vec().data(), need - 1), 0, title, 0);
  const std::string notice =
      "*** The record holds " + std::to_string(need - 1) + " bytes; its structure needs " + std::to_string(need) + ".";
  EXPECT_EQ(out.text().rfind(notice, 0), 0u) << title << "\n" << out.text();
}

}  // namespace qx5test

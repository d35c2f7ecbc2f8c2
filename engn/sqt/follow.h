// Following stored pointers into engine memory.
//
// On the dump path pointers are printed, never followed. When a caller sets
// followPointers, the structures a pointer reaches are read through the
// engine memory that the format context holds (never as host pointers),
// each chain of followed pointers is bounded by the context's depth, and a
// target that memory does not hold whole is reported instead of printed.
#pragma once

#include <cstdint>
#include <string_view>

#include "bytes.h"
#include "fields.h"
#include "format_context.h"
#include "out.h"

namespace qx5 {

// Up to len bytes at an engine address, clipped to what the context's
// memory holds there (empty without memory or for an address it lacks).
Bytes engineBytes(const FormatContext& ctx, uint32_t address, uint32_t len);
// The size bytes of a structure at an engine address; false when memory
// does not hold all of them.
bool readEngine(const FormatContext& ctx, uint32_t address, uint32_t size, Bytes& got);
// A NUL-terminated engine text of at most maxLen characters (empty for a
// null pointer or memory that holds none of it).
std::string_view engineText(const FormatContext& ctx, uint32_t address, uint32_t maxLen);

// One more followed pointer on the current chain, for the guard's
// lifetime. ok() is false when the chain has reached the context's bound;
// the caller then prints the notice (stopNotice) instead of the target.
class FollowStep {
 public:
  explicit FollowStep(FormatContext& ctx) : ctx_(ctx), ok_(ctx.followDepth < ctx.maxFollowDepth) {
    if (ok_) ++ctx_.followDepth;
  }
  ~FollowStep() {
    if (ok_) --ctx_.followDepth;
  }
  FollowStep(const FollowStep&) = delete;
  FollowStep& operator=(const FollowStep&) = delete;
  bool ok() const { return ok_; }
  // "<name>: chain longer than N blocks; the rest is not followed".
  void stopNotice(Out& out, const char* what) const;

 private:
  FormatContext& ctx_;
  bool ok_;
};

// The structure a non-null pointer reaches, printed by its layout's
// formatter at ctx's level; the depth bound and the notices as above.
void printPointee(Out& out, FormatContext& ctx, uint32_t address, const Layout& layout, const char* what);

// The pointer could not be followed: its value line, then the notice.
void writeNotFollowed(Out& out, const FormatContext& ctx, uint32_t address, const char* what);

}  // namespace qx5

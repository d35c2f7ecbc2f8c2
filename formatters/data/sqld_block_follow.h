// Following a pointer from one data manager block to another (table
// control block, index control block, cursor, reorganisation blocks): one
// follow-depth counter runs across all of them, so a chain such as table ->
// online reorganisation -> cursor -> data partition -> table ... stops
// after kMaxBlockFollowDepth blocks with its notice.
#pragma once

#include <cstdint>

#include "engn/sqt/bounds.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/follow.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

constexpr uint32_t kMaxBlockFollowDepth = 8;

// One more block on the chain of followed blocks, for the guard's lifetime.
// ok() is false when the chain is already kMaxBlockFollowDepth blocks deep
// (or at the context's own bound); the guard has then printed the notice,
// and the caller prints nothing of the block.
class BlockStep {
 public:
  BlockStep(Out& out, FormatContext& ctx, const char* what)
      : tooDeep_(ctx.followDepth >= kMaxBlockFollowDepth), step_(ctx) {
    if (tooDeep_)
      writeChainStopped(out, &ctx, what, "chain of followed blocks too deep");
    else if (!step_.ok())
      step_.stopNotice(out, what);
  }
  bool ok() const { return !tooDeep_ && step_.ok(); }

 private:
  bool tooDeep_;
  FollowStep step_;
};

// The block a non-null pointer reaches (followPointers set), at ctx's level;
// a chain already kMaxBlockFollowDepth blocks deep prints the notice instead.
inline void followBlock(Out& out, FormatContext& ctx, uint32_t address, const Layout& layout, const char* what) {
  if (ctx.followDepth >= kMaxBlockFollowDepth) {
    writeChainStopped(out, &ctx, what, "chain of followed blocks too deep");
    return;
  }
  printPointee(out, ctx, address, layout, what);
}

// A field printer: the pointer's value line, then (followPointers, not 0)
// the block it reaches.
template <const Layout& L>
void blockPointer(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.ptr(f.off);
  writePtrValue(out, p);
  if (ctx.followPointers && p != 0) followBlock(out, ctx, p, L, f.name ? f.name : L.name);
}

}  // namespace qx5

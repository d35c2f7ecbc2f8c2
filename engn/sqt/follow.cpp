/*
 * Reads what stored pointers reach through the context's memory and prints it, or a notice line
 * where that is not possible.
 */
#include "follow.h"

#include "bounds.h"
#include "platform/engine.h"

namespace qx5 {

Bytes engineBytes(const FormatContext& ctx, uint32_t address, uint32_t len) {
  if (ctx.memory == nullptr || address == 0) return {};
  return ctx.memory->read(address, len);
}

bool readEngine(const FormatContext& ctx, uint32_t address, uint32_t size, Bytes& got) {
  got = engineBytes(ctx, address, size);
  return got.size() >= size;
}

std::string_view engineText(const FormatContext& ctx, uint32_t address, uint32_t maxLen) {
  return engineBytes(ctx, address, maxLen).text(0, maxLen);
}

void FollowStep::stopNotice(Out& out, const char* what) const {
  char reason[48];
  snfmt(reason, "chain longer than %u blocks", ctx_.maxFollowDepth);
  writeChainStopped(out, &ctx_, what, reason);
}

void printPointee(Out& out, FormatContext& ctx, uint32_t address, const Layout& layout, const char* what) {
  // Must outlive the layout.print call below: a nested printPointee on the same context then sees
  // the raised depth. With a bound of 32, the 33rd nested pointer gets the notice.
  FollowStep step(ctx);
  if (!step.ok()) {
    step.stopNotice(out, what);
    return;
  }
  Bytes target;
  // A layout without a formatter and a partial read end in the same notice.
  if (layout.print != nullptr && readEngine(ctx, address, layout.size, target))
    layout.print(out, ctx, target);
  else
    writeOutsideRecord(out, &ctx, what);
}

void writeNotFollowed(Out& out, const FormatContext& ctx, uint32_t address, const char* what) {
  writePtrValue(out, address);
  writeOutsideRecord(out, &ctx, what);
}

}  // namespace qx5

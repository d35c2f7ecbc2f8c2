#include "pending_targets.h"

#include <string_view>
#include <vector>

#include "dispatcher.h"
#include "hexrows.h"
#include "routes.h"

namespace qx5 {

namespace routes {
namespace {
int32_t pendingElement(Out& out, FormatContext&, Bytes element) {
  writeFallbackRows(out, element);
  return 0;
}
}  // namespace

// The element-array form keeps the dispatcher's whole-element rule; each
// element then prints as fallback rows like any pending record.
void callPending(const RouteCall& c) {
  if (c.route.form == ArgForm::ContextArray)
    callElementArray(c, pendingElement, c.route.target);
  else
    writeFallbackRows(c.out, c.data);
}
}  // namespace routes

std::span<const char* const> pendingTargets() {
  static const std::vector<const char*> names = [] {
    std::vector<const char*> v;
    for (const Route& r : titleTable()) {
      if (!r.pending) continue;
      bool seen = false;
      for (const char* n : v) seen = seen || std::string_view(n) == r.target;
      if (!seen) v.push_back(r.target);
    }
    return v;
  }();
  return names;
}

}  // namespace qx5

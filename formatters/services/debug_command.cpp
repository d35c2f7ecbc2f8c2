/*
 * Keeps the debug context's type name NUL-terminated within its fixed field and tells from the
 * engine's own kernel block whether it runs as SMP or MPP.
 */
#include "formatters/services/debug_command.h"

#include <cstring>

namespace qx5 {

std::string_view DebugCommandContext::type() const {
  return std::string_view(typeName, strnlen(typeName, sizeof typeName));
}

void DebugCommandContext::setType(std::string_view name) {
  // One byte is kept for the NUL, so the 1314-byte field holds at most 1313 characters.
  const size_t n = name.size() < sizeof typeName - 1 ? name.size() : sizeof typeName - 1;
  std::memcpy(typeName, name.data(), n);
  std::memset(typeName + n, 0, sizeof typeName - n);
}

bool engineIsSmpOrMpp() {
  const Bytes* k = engine::sqlz_krcbp;
  if (k == nullptr) return false;
  return k->i16(krcb::kSmpFlag) != 0 || k->u32(krcb::kMppFlag) != 0;
}

}  // namespace qx5

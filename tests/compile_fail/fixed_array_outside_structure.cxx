// A fixed array whose last element lies past its structure's size.
// Compiles as it stands; with QX5_BAD defined the description must be
// rejected.
#include "engn/sqt/fields.h"

namespace {
using namespace qx5;
constexpr Layout kProbe{"PROBE", 0x20};
#ifdef QX5_BAD
constexpr Field kFields[] = {arrayOf(u32(0x10, "slot"), fixedCount(5))};
#else
constexpr Field kFields[] = {arrayOf(u32(0x10, "slot"), fixedCount(4))};
#endif
constexpr StructDesc kDesc{kProbe, kFields};
}  // namespace

int probeSize() { return static_cast<int>(kDesc.size); }

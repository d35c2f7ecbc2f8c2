// A field that does not lie inside its structure's size.
// Compiles as it stands; with QX5_BAD defined the structure's description
// must be rejected.
#include "engn/sqt/fields.h"

namespace {
using namespace qx5;
int32_t fmtProbe(Out&, FormatContext&, Bytes) { return 0; }
constexpr Layout kProbe{"PROBE", 16, fmtProbe};
#ifdef QX5_BAD
constexpr Field kFields[] = {i32(0x00, "first"), u32(0x0D, "straddlesTheEnd")};
#else
constexpr Field kFields[] = {i32(0x00, "first"), u32(0x0C, "last")};
#endif
constexpr StructDesc kDesc{kProbe, kFields};
}  // namespace

int probeSize() { return static_cast<int>(kDesc.size); }

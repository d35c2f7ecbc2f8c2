// A title-table row must name the layout its target needs (or kAnyLength);
// a bare number is refused.
// Compiles as it stands; with QX5_BAD defined it must be rejected.
#include "engn/sqt/routes.h"

namespace {
int32_t fmt_Probe(qx5::Out&, qx5::FormatContext&, qx5::Bytes) { return 0; }
constexpr qx5::Layout kProbe{"PROBE", 24, fmt_Probe};
#ifdef QX5_BAD
constexpr qx5::Route kRow = ROUTE_CTX("PROBE", fmt_Probe, 0);
#else
constexpr qx5::Route kRow = ROUTE_CTX("PROBE", fmt_Probe, kProbe);
#endif
}  // namespace

unsigned probeNeed() { return kRow.needSize; }

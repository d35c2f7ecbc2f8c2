// Temporary stand-ins while the formatters are written.
#include "engn/sqt/hexrows.h"
#include "sqlp_append.h"
#include "sqlp_lfh.h"
#include "sqlp_lock.h"
#include "sqlp_page.h"
#include "sqlp_tentry.h"

namespace qx5 {
namespace {
void later(Out& out, const Bytes& d) {
  out.put('\n');
  writeLayoutARows(out, d);
}
}  // namespace
void fmtDps_SQLP_LFH(Out& out, Bytes d, int32_t) { later(out, d); }
void fmtDps_SQLP_MFH(Out& out, Bytes d) { later(out, d); }
void fmtDps_SQLP_PV6V7_LFH(Out& out, Bytes d, int32_t) { later(out, d); }
}  // namespace qx5

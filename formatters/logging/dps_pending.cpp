// Stand-ins: the bytes handed in, as fallback rows after the open line.
#include "dps_pending.h"

#include "engn/sqt/hexrows.h"

namespace qx5 {

namespace {
void standIn(Out& out, const Bytes& data) {
  out.put('\n');
  writeLayoutARows(out, data);
}
}  // namespace

void fmtDps_SQLP_DBCB(Out& out, Bytes data, const DpsFormatOptions&) { standIn(out, data); }

}  // namespace qx5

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
void fmtDps_SQLPG_LOGMGR_CB(Out& out, Bytes data, const DpsFormatOptions&) { standIn(out, data); }
void fmtDps_SQLP_ACB(Out& out, Bytes data) { standIn(out, data); }
void fmtDps_SQLP_LECB(Out& out, Bytes data) { standIn(out, data); }
void fmtDps_SQLP_LFCB(Out& out, Bytes data) { standIn(out, data); }
void fmtDps_SQLPG_XHDR(void* context, Bytes data, char*, DpsTextWriter) {
  if (context != nullptr) standIn(*static_cast<Out*>(context), data);
}
void fmtDps_SQLP_ALRCB(Out& out, Bytes data) { standIn(out, data); }
void fmtDps_SQLPSHR_CB(Out& out, Bytes data, const DpsFormatOptions&) { standIn(out, data); }
void fmtDps_SQLPR_PRCB(Out& out, Bytes data, int32_t) { standIn(out, data); }
void fmtDps_renameArrayEntry(Out& out, Bytes entry) { standIn(out, entry); }
void fmtDps_retrieveArrayEntry(Out& out, Bytes entry) { standIn(out, entry); }

}  // namespace qx5

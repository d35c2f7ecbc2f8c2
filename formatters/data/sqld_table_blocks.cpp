#include "sqld_table_blocks.h"

namespace qx5 {

int32_t fmt_SQLD_TCB_CSL(Out&, FormatContext&, Bytes) { return 0; }
int32_t fmt_SQLD_TCB_LONG(Out&, FormatContext&, Bytes) { return 0; }
int32_t fmt_SQLD_DEBUG_CB(Out&, FormatContext&, Bytes) { return 0; }
int32_t fmt_SQLD_COLINFO(Out&, FormatContext&, Bytes, uint32_t) { return 0; }
int32_t fmt_SQLDCSL_OBJPARM(Out&, FormatContext&, Bytes) { return 0; }
int32_t fmt_SQLD_MONITOR_CSL(Out&, FormatContext&, Bytes) { return 0; }
int32_t fmt_SQLD_DEBUG_FIXPG(Out&, FormatContext&, Bytes) { return 0; }
int32_t fmt_SQLD_LFFPARMS(Out&, FormatContext&, Bytes) { return 0; }
int32_t fmt_SQLDX_PARMAREA(Out&, FormatContext&, Bytes) { return 0; }

}  // namespace qx5

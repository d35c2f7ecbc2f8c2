#include "sqlb_pd_fmt.h"

namespace qx5 {

int32_t fmt_SQLB_OBJECT_DESC_HEAD(Out&, FormatContext&, Bytes) { return 0; }
int32_t fmt_SQLB_OBJECT_DESC(Out&, FormatContext&, Bytes) { return 0; }
int32_t fmt_SQLB_FIX_CB(Out&, FormatContext&, Bytes) { return 0; }

}  // namespace qx5

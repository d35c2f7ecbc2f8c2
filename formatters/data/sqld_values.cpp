#include "sqld_values.h"

namespace qx5 {

int fmtEnum_sqlType(uint16_t, char* buf, size_t size) { if (size) buf[0] = '\0'; return 0; }
int formatFieldLength(uint16_t, uint16_t, char* buf, size_t size) { if (size) buf[0] = '\0'; return 0; }
int fmtEnum_isolation(int32_t, char* buf, size_t size) { if (size) buf[0] = '\0'; return 0; }
int32_t fmt_SQLD_FIELD(Out&, FormatContext&, Bytes) { return 0; }
int32_t fmt_SQLD_COLUMN(Out&, FormatContext&, Bytes, uint32_t) { return 0; }
int32_t fmt_sqlz_value(Out&, FormatContext&, Bytes) { return 0; }
int32_t fmt_SQLD_KEY(Out&, FormatContext&, Bytes) { return 0; }
int32_t hexDumpKeyPart(Out&, FormatContext&, Bytes, uint32_t) { return 0; }

}  // namespace qx5

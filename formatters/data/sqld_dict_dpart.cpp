#include "sqld_dict_dpart.h"

namespace qx5 {

int32_t fmt_SQLD_TCB_DICT_INFO(Out&, FormatContext&, Bytes) { return 0; }
int32_t fmt_SQLD_DICTIONARY_INFO(Out&, FormatContext&, Bytes) { return 0; }
int fmtFlags_dictFlags(uint32_t, const char*, char* buf, size_t size) { if (size) buf[0] = '\0'; return 0; }
int32_t fmt_SQLD_DPART_CB(Out&, FormatContext&, Bytes) { return 0; }
int32_t fmt_SQLD_DPART_ARRAY(Out&, FormatContext&, Bytes, uint32_t) { return 0; }
int32_t fmt_SQLD_GLOBALINDEX_ARRAY(Out&, FormatContext&, Bytes, uint32_t) { return 0; }

}  // namespace qx5

// The log record header that opens every log record, and the names of the
// log record types.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_SQLP_LRH(Out& out, FormatContext& ctx, Bytes data);
inline constexpr Layout kSQLP_LRH{"SQLP_LRH", 32, fmt_SQLP_LRH};

// Log record types; a type outside the table shows as "0x%4.4X" and 15
// blanks, so that every type text is 21 characters wide in a record list.
extern const NameTable kLogRecordTypes;

// The compensation types, whose records carry a compensation LSN.
constexpr bool isCompensationType(uint16_t type) { return type == 0x42 || type == 0x43; }

}  // namespace qx5

// The SQL descriptor area (SQLDA): a header and an array of SQLVAR
// elements, one per host variable or result column.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

// One SQLVAR element (44 bytes).
inline constexpr Layout kSQLVAR{"SQLVAR", 44};
// The header (16 bytes) and SQLVAR [0], which always prints; the other
// elements follow only when the record length agrees with the stated size.
int32_t fmt_SQLDA(Out& out, Bytes data);
inline constexpr Layout kSQLDA{"SQLDA", 16 + 44};

// The name of an SQL type code (an exact match; nullable codes have none)
// and a newline.
void printSqlTypeName(Out& out, int16_t type);

}  // namespace qx5

// The table access block (TAOB) of a running query: what kind of table is
// read, the state of the access, its sort and scan flags, the value
// descriptors of the schema and table names and the record id, and the
// position of the scan. Plain label lines from column 0.
#pragma once

#include "engn/sqt/fields.h"
#include <cstdint>

#include "bytes.h"
#include "out.h"

namespace qx5 {

constexpr uint32_t kTaobSize = 250;

int32_t fmt_TAOB(Out& out, Bytes data);
inline constexpr Layout kTAOB{"TAOB", 250};

}  // namespace qx5

// The block the DRDA communication manager (CMNMGR) keeps per connection:
// the state of its send and receive buffers and of DSS encryption.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_DrdaCmnmgrCb(Out& out, Bytes data);
inline constexpr Layout kDrdaCmnmgrCb{"CMNMGR CB", 544};

}  // namespace qx5

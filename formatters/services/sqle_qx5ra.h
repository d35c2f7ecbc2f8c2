// The agent request block (SQLE_QX5RA): one request from an application to
// an engine agent, its service and request decoded into names, and its
// data triplets.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

// The fixed part holds the header and three triplets; further triplets of
// 12 bytes follow when the count says so.
int32_t fmt_SQLE_QX5RA(Out& out, Bytes data);
inline constexpr Layout kSQLE_QX5RA{"SQLE_QX5RA", 0x38};
inline constexpr uint32_t kQx5raTripletSize = 12;

}  // namespace qx5

// The blocks of the DRDA application requester (AR): the request list, the
// AR control block (ARCB), the DRDA attributes block and the SQLDD data
// descriptor. All integers are little-endian engine values.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"
#include "formatters/drda/drda_lines.h"

namespace qx5 {

// One request list entry is 28 bytes; the record is an array of them.
constexpr uint32_t kArRequestListEntrySize = 28;
int32_t fmt_ArRequestList(Out& out, Bytes data);

int32_t fmt_DrdaAttributes(Out& out, Bytes data);
inline constexpr Layout kDrdaAttributes{"sqljDrdaAttributes", 28};

int32_t fmt_DrdaArcb(Out& out, Bytes data);
inline constexpr Layout kDrdaArcb{"ARCB", 1400};

// The head; the DDValue elements of 16 bytes follow it.
int32_t fmt_SQLDD(Out& out, Bytes data);
inline constexpr Layout kSQLDD{"SQLDD", 56};
constexpr uint32_t kDDValueSize = 16;

// The type definition names shared by the attributes block and the ARCB.
extern const NameTable kDrdaTypdefNames;

}  // namespace qx5

// Transaction entries of the logging component's transaction table.
#pragma once

#include <cstdint>

#include "dps_style.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

inline constexpr Layout kSQLP_TENTRY{"SQLP_TENTRY", 0xB88};

// showAllEntries prints all eight inline savepoint slots; followPointers
// adds the checks and blocks read through the entry's pointers.
void fmtDps_SQLP_TENTRY(Out& out, Bytes entry, const DpsFormatOptions& options);
// One pending-list entry (read through a pointer of the entry).
void fmtDps_pendingListEntry(Out& out, Bytes entry);

}  // namespace qx5

// The asynchronous log reader control block and the entries of the log
// rename and retrieve arrays; the logging application control block.
#pragma once

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

inline constexpr Layout kSQLP_ALRCB{"SQLP_ALRCB", 0xF8};
inline constexpr Layout kRenameArrayEntry{"renameArray Entry", 12};
inline constexpr Layout kRetrieveArrayEntry{"retrieveArray Entry", 40};
// The arrays the router prints: 32 rename and 264 retrieve entries.
constexpr uint32_t kRenameArrayEntries = 32;
constexpr uint32_t kRetrieveArrayEntries = 264;
inline constexpr Layout kSQLPG_RENAME_ARRAY{"SQLPG_RENAME_ARRAY", kRenameArrayEntries * kRenameArrayEntry.size};
inline constexpr Layout kSQLPG_RETRIEVE_ARRAY{"SQLPG_RETRIEVE_ARRAY",
                                              kRetrieveArrayEntries * kRetrieveArrayEntry.size};
inline constexpr Layout kSQLP_ACB{"SQLP_ACB", 0x10C};

void fmtDps_SQLP_ALRCB(Out& out, Bytes data);
void fmtDps_renameArrayEntry(Out& out, Bytes entry);
void fmtDps_retrieveArrayEntry(Out& out, Bytes entry);
void fmtDps_SQLP_ACB(Out& out, Bytes data);

}  // namespace qx5

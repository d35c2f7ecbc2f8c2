// Buffer pool bookkeeping reports: the container version table and its
// entries, block descriptors, hash bucket groups and their statistics, hate
// lists and dirty lists with their statistics, page statistics, the
// priority table of authorization ids and the address-windowing settings.
// Lines of labels and values, as the other buffer pool reports print.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

namespace engine {
class EngineMemory;
}

int32_t fmt_sqlbVersionEntry(Out& out, Bytes data);
int32_t fmt_sqlbVersionTable(Out& out, Bytes data);
int32_t fmt_SQLB_BLOCK_DESC(Out& out, Bytes data);
int32_t fmt_SQLB_HASH_BUCKET_GROUP(Out& out, Bytes data);
int32_t fmt_SQLB_PD_BucketGroupStats(Out& out, Bytes data);
int32_t fmt_SQLB_HATELIST(Out& out, Bytes data);
int32_t fmt_SQLB_PD_HatelistStats(Out& out, Bytes data);
int32_t fmt_SQLB_PD_DirtylistSetStats(Out& out, Bytes data);
int32_t fmt_SQLB_DIRTY_LIST(Out& out, Bytes data);
int32_t fmt_SQLB_PD_DirtylistTotalStats(Out& out, Bytes data);
int32_t fmt_SQLB_PD_BP_PageStats(Out& out, Bytes data);
int32_t fmt_SQLB_PD_DirtyList(Out& out, Bytes data);
int32_t fmt_SQLB_AUTHID_INFO(Out& out, Bytes data);
int32_t fmt_SQLB_AWE_INFO(Out& out, Bytes data);
int32_t fmt_SQLB_PD_AWE_VALUES(Out& out, Bytes data);

// The priority table with its entries, read through `memory` from the
// table's pointer (+8), at most the table's count and kMaxAuthIdEntries of
// them; without memory the entries are not read.
constexpr uint32_t kMaxAuthIdEntries = 32768;
constexpr uint32_t kAuthIdEntrySize = 36;
void printAuthIdInfo(Out& out, Bytes table, const engine::EngineMemory* memory);

// The LSN velocity of a dirty list: the log used divided by the elapsed
// time plus one, in unsigned 64-bit arithmetic.
uint64_t dirtyListVelocity(uint64_t logUsed, uint64_t elapsed);

inline constexpr Layout ksqlbVersionEntry{"sqlbVersionEntry", 16};
inline constexpr Layout ksqlbVersionTable{"sqlbVersionTable", 32};
inline constexpr Layout kSQLB_BLOCK_DESC{"SQLB_BLOCK_DESC", 44};
inline constexpr Layout kSQLB_HASH_BUCKET_GROUP{"SQLB_HASH_BUCKET_GROUP", 4};
inline constexpr Layout kSQLB_PD_BucketGroupStats{"SQLB_PD_BucketGroupStats", 64};
inline constexpr Layout kSQLB_HATELIST{"SQLB_HATELIST", 8};
inline constexpr Layout kSQLB_PD_HatelistStats{"SQLB_PD_HatelistStats", 132};
inline constexpr Layout kSQLB_PD_DirtylistSetStats{"SQLB_PD_DirtylistSetStats", 540};
inline constexpr Layout kSQLB_DIRTY_LIST{"SQLB_DIRTY_LIST", 192};
inline constexpr Layout kSQLB_PD_DirtylistTotalStats{"SQLB_PD_DirtylistTotalStats", 28};
inline constexpr Layout kSQLB_PD_BP_PageStats{"SQLB_PD_BP_PageStats", 52};
inline constexpr Layout kSQLB_PD_DirtyList{"SQLB_PD_DirtyList", 208};
inline constexpr Layout kSQLB_AUTHID_INFO{"SQLB_AUTHID_INFO", 12};
inline constexpr Layout kSQLB_AWE_INFO{"SQLB_AWE_INFO", 16};
inline constexpr Layout kSQLB_PD_AWE_VALUES{"SQLB_PD_AWE_VALUES", 25};

}  // namespace qx5

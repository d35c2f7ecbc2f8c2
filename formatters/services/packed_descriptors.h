// Packed descriptors of the catalog cache: a table's referential
// constraints, check constraints and triggers, and a routine's packed
// descriptor. Each is a fixed head followed by records and texts located
// by the lengths, counts and offsets it carries; every walk is bounded by
// the descriptor's own length and by the bytes at hand.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

// A view with no bytes behind it (data() null) is a null descriptor: its
// NULL line prints. A view shorter than the fixed head gets the
// short-record notice. All return 0.
int32_t sqlrl_rd_format(Out& out, Bytes descriptor);
inline constexpr Layout kSQLRL_RI_DESCRIPTOR{"sqlrl_ri_descriptor", 16};
int32_t sqlrl_cd_format(Out& out, Bytes descriptor);
inline constexpr Layout kSQLRL_CHECK_DESCRIPTOR{"sqlrl_check_descriptor", 16};
int32_t sqlrl_td_format(Out& out, Bytes descriptor);
inline constexpr Layout kSQLRL_TRIGGER_DESCRIPTOR{"sqlrl_trigger_descriptor", 8};
int32_t sqlrl_rtn_format(Out& out, Bytes descriptor);
inline constexpr Layout kSQLRG_RTNPD{"sqlrg_rtnpd", 0x3BC};

// The printers of the parts, each handed the bytes from its part's start to
// the end of what bounds it (the record, or the descriptor).
void printRiDescriptorHeader(Out& out, const Bytes& header);
// One relationship record; returns its size as the record computes it.
int64_t printRelationshipRecord(Out& out, const Bytes& record);
// The header with the referenced columns and their bit vectors.
void printCheckDescriptorHeader(Out& out, const Bytes& descriptor);
void printCheckConstraintRecord(Out& out, const Bytes& record);
void printFunctionalDependencyInfo(Out& out, const Bytes& info);
void printRoutineIdList(Out& out, const Bytes& list);
void printTriggerDescriptorHeader(Out& out, const Bytes& descriptor);
void printTriggerRecord(Out& out, const Bytes& record);

// The size of a relationship record from its lengths and counts.
int64_t relationshipRecordSize(const Bytes& record);

}  // namespace qx5

// The log record append control block, its tracking entries, and the LSN
// arithmetic of the log: 48-bit LSNs stored big-endian, LSOs mapped to LSNs.
#pragma once

#include <cstdint>

#include "dps_style.h"
#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

inline constexpr Layout kSQLP_TRACKING_ENTRY{"SQLP_TRACKING_ENTRY", 32};
inline constexpr Layout kLrecAppendCb{"lrecAppendCb", 0x414};
// Entries of the tracking array the block points to.
constexpr uint32_t kTrackingEntries = 65536;

void fmtDps_lrecAppendCb(Out& out, Bytes block, const DpsFormatOptions& options);
// index -1: the caller has none ("Unknown").
void fmtDps_SQLP_TRACKING_ENTRY(Out& out, Bytes entry, int32_t index);

// LSNs of 6 bytes, a 48-bit number most significant byte first; results
// modulo 2^48. lsn and result may be the same bytes.
void lsnAddOffset(const uint8_t* lsn, uint64_t offset, uint8_t* result);
void lsnSubtractOffset(const uint8_t* lsn, uint64_t offset, uint8_t* result);
void lsnAddOffset32(const uint8_t* lsn, uint32_t offset, uint8_t* result);
void lsnSubtractOffset32(const uint8_t* lsn, uint32_t offset, uint8_t* result);
// a - b as a signed 64-bit value.
void lsnDifference(const uint8_t* a, const uint8_t* b, int64_t* result);
void lsnIncrement(uint8_t* lsn);

// The 48-bit value of 6 big-endian bytes, and back.
uint64_t lsnValue(const Bytes& lsn);
void storeLsn(uint64_t value, uint8_t* lsn);

// The LSN of a log stream offset: base + lso + 16 per full page of log data
// before it + the page header, modulo 2^48.
uint64_t lsoToLsn(uint64_t base, uint64_t lso);
// Where entry number n lies in the tracking array.
uint32_t trackingArrayIndex(uint32_t n);

}  // namespace qx5

// Lock mode, lock name, record id and lock request text. Each writes into
// the caller's buffer and returns the length of the text written.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bytes.h"

namespace qx5 {

int fmtEnum_lockMode(int32_t mode, char* buf, size_t size);
// The lock name's 13 bytes are read through the view; missing bytes read 0.
int formatLockName(const Bytes& lockName, char* buf, size_t size);
int formatRID(uint32_t low, uint32_t high, char* buf, size_t size);
int formatShortId(uint32_t value, char* buf, size_t size);
int formatLockRequest(const Bytes& request, char* buf, size_t size);

// The name of a lock mode alone ("..." to ".NW", or "*INVALID*").
const char* lockModeName(int32_t mode);

template <size_t N> int fmtEnum_lockMode(int32_t m, char (&buf)[N]) { return fmtEnum_lockMode(m, buf, N); }
template <size_t N> int formatLockName(const Bytes& b, char (&buf)[N]) { return formatLockName(b, buf, N); }
template <size_t N> int formatRID(uint32_t lo, uint32_t hi, char (&buf)[N]) { return formatRID(lo, hi, buf, N); }
template <size_t N> int formatShortId(uint32_t v, char (&buf)[N]) { return formatShortId(v, buf, N); }
template <size_t N> int formatLockRequest(const Bytes& b, char (&buf)[N]) { return formatLockRequest(b, buf, N); }

}  // namespace qx5

// LSN arithmetic: 6-byte LSNs are 48-bit numbers stored most significant
// byte first; every result is taken modulo 2^48.
#include "sqlp_append.h"

namespace qx5 {

namespace {
constexpr uint64_t kLsnMask = (uint64_t{1} << 48) - 1;

uint64_t load(const uint8_t* lsn) {
  uint64_t v = 0;
  for (int k = 0; k < 6; ++k) v = (v << 8) | lsn[k];
  return v;
}
}  // namespace

uint64_t lsnValue(const Bytes& lsn) {
  uint64_t v = 0;
  for (uint32_t k = 0; k < 6; ++k) v = (v << 8) | lsn.u8(k);
  return v;
}

// Fills from the last byte backwards, taking the low byte each time; bits above the 48th are
// dropped.
void storeLsn(uint64_t value, uint8_t* lsn) {
  for (int k = 5; k >= 0; --k) {
    lsn[k] = static_cast<uint8_t>(value);
    value >>= 8;
  }
}

void lsnAddOffset(const uint8_t* lsn, uint64_t offset, uint8_t* result) {
  storeLsn((load(lsn) + offset) & kLsnMask, result);
}

// Going below zero wraps: 0 minus 1 gives FFFFFFFFFFFF after the mask.
void lsnSubtractOffset(const uint8_t* lsn, uint64_t offset, uint8_t* result) {
  storeLsn((load(lsn) - offset) & kLsnMask, result);
}

void lsnAddOffset32(const uint8_t* lsn, uint32_t offset, uint8_t* result) { lsnAddOffset(lsn, offset, result); }

void lsnSubtractOffset32(const uint8_t* lsn, uint32_t offset, uint8_t* result) {
  lsnSubtractOffset(lsn, offset, result);
}

// Not reduced modulo 2^48: both values fit in 48 bits, so the signed difference is exact, and
// negative when a is the lower.
void lsnDifference(const uint8_t* a, const uint8_t* b, int64_t* result) {
  *result = static_cast<int64_t>(load(a)) - static_cast<int64_t>(load(b));
}

// Input and output may be the same bytes, because the value is loaded in full before it is stored.
void lsnIncrement(uint8_t* lsn) { lsnAddOffset(lsn, 1, lsn); }

// Every 4080 data bytes cost 16 more for page header and checksum, and 12 skips the first header:
// offset 4080 gives 4108, which is 4096 + 12.
uint64_t lsoToLsn(uint64_t base, uint64_t lso) {
  return (base + lso + 16 * (lso / 4080) + 12) & kLsnMask;
}

// Spreads neighbours four apart: 1 gives 4, 2 gives 8, and 16385 gives 5. Results are distinct for
// n below 65536.
uint32_t trackingArrayIndex(uint32_t n) { return 4 * (n % 16384) + n / 16384; }

}  // namespace qx5

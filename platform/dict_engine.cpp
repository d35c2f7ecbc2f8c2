/*
 * Provides the checksum, verification table, entry texts and diagnostic log for a dictionary
 * check. The table goes into the caller's block and the texts into the caller's buffers, while log
 * entries collect in one process-wide vector.
 */
#include "platform/dict_engine.h"

#include <algorithm>
#include <cstring>

#include "engn/sqt/fmt.h"

namespace qx5::engine {

uint32_t sqlbCheckSum(const Bytes& data) {
  uint32_t sum = 0;
  for (uint32_t off = 0; off < data.size(); off += 4) {
    uint32_t w = 0;
    for (uint32_t k = 0; k < 4 && off + k < data.size(); ++k) w |= static_cast<uint32_t>(data.u8(off + k)) << (8 * k);
    // The rotation comes before the addition: words 1 and 2 give 1, then 2 + 2 = 4. Empty data
    // gives 0.
    sum = ((sum << 1) | (sum >> 31)) + w;
  }
  return sum;
}

int32_t SPBuildVerificationTable(SPBinDictChecker* checker) {
  if (checker == nullptr || checker->verificationTable == nullptr) return -1;
  // This must precede the copy, which would otherwise run past the table. A failed call leaves
  // builtSize as it was.
  if (checker->compressionDictSize > kVerificationTableSize) return -2;
  if (checker->compressionDictSize > 0 && checker->compressionDict == nullptr) return -3;
  if (checker->compressionDictSize > 0)
    std::memcpy(checker->verificationTable, checker->compressionDict, checker->compressionDictSize);
  checker->builtSize = checker->compressionDictSize;
  return 0;
}

const char* SPFormatExpansionEntryAsHex(const Bytes& entry, uint32_t length, char* buf) {
  // The cap is 15 bytes: 30 digits plus the NUL fit in 32.
  const uint32_t n = std::min<uint32_t>({length, entry.size(), (kEntryTextSize - 1) / 2});
  for (uint32_t i = 0; i < n; ++i) snfmt(buf + 2 * i, 3, "%02X", static_cast<uint32_t>(entry.u8(i)));
  buf[2 * n] = '\0';
  return buf;
}

const char* SPFormatExpansionEntryAsStr(const Bytes& entry, uint32_t length, char* buf) {
  const uint32_t n = std::min<uint32_t>({length, entry.size(), kEntryTextSize - 1});
  for (uint32_t i = 0; i < n; ++i) {
    const uint8_t b = entry.u8(i);
    // A single quote also becomes a dot, so the text can be put between quotes.
    buf[i] = (b >= 32 && b <= 126 && b != '\'') ? static_cast<char>(b) : '.';
  }
  buf[n] = '\0';
  return buf;
}

// Callers get the log itself, so entries stay until a caller clears them.
std::vector<DiagLogEntry>& diagLog() {
  static std::vector<DiagLogEntry> log;
  return log;
}

void pdLog(uint32_t function, int32_t rc, uint32_t probe, const char* message, const std::vector<int64_t>& numbers,
           const std::vector<uint32_t>& blockSizes) {
  diagLog().push_back({function, rc, probe, message ? message : "", numbers, blockSizes});
}

uint32_t compTraceFlags() { return 0; }
void pdtEntry(uint32_t) {}
void pdtExit(uint32_t, const int32_t*) {}

}  // namespace qx5::engine

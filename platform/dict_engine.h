// Stand-ins for the engine's row-compression dictionary services: the
// page checksum, the dictionary checker, the expansion entry texts, and
// the diagnostic log and trace points the check reports through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engn/sqt/bytes.h"

namespace qx5::engine {

// A 32-bit checksum of the bytes: the sum of their little-endian 32-bit
// words (a last partial word zero-filled), rotated left by one per word.
uint32_t sqlbCheckSum(const Bytes& data);

// The checker the caller builds and hands to the engine. The compression
// dictionary is the bytes the caller read; the verification table is a
// block the caller allocated with kVerificationTableSize bytes.
struct SPBinDictChecker {
  const uint8_t* compressionDict = nullptr;
  uint32_t compressionDictSize = 0;
  uint8_t* verificationTable = nullptr;
  uint32_t builtSize = 0;
};
constexpr uint32_t kVerificationTableSize = 32768;
// Rebuilds the expansion dictionary the compression dictionary implies into
// the verification table and sets builtSize: the stand-in copies the
// compression dictionary. Fails (non-zero) when there is no table or the
// dictionary does not fit in it.
int32_t SPBuildVerificationTable(SPBinDictChecker* checker);

// Texts of an expansion entry of `length` bytes (as much of it as entry
// holds), written into a 32-byte buffer: "%02X" of its first bytes, and its
// bytes as characters ('.' for the unprintable). Return the buffer.
constexpr size_t kEntryTextSize = 32;
const char* SPFormatExpansionEntryAsHex(const Bytes& entry, uint32_t length, char* buf);
const char* SPFormatExpansionEntryAsStr(const Bytes& entry, uint32_t length, char* buf);

// The diagnostic log: pdLog records what it was given (message, numbers
// and byte blocks by their sizes) in this process's log, which tests read.
struct DiagLogEntry {
  uint32_t function;
  int32_t rc;
  uint32_t probe;
  std::string message;
  std::vector<int64_t> numbers;
  std::vector<uint32_t> blockSizes;
};
void pdLog(uint32_t function, int32_t rc, uint32_t probe, const char* message, const std::vector<int64_t>& numbers,
           const std::vector<uint32_t>& blockSizes);
std::vector<DiagLogEntry>& diagLog();

// Trace points of the compression component; the trace flags word (offset
// 16 of its trace block) is 0 here, so they are not called on any path,
// and they do nothing.
uint32_t compTraceFlags();
void pdtEntry(uint32_t function);
void pdtExit(uint32_t function, const int32_t* result);

}  // namespace qx5::engine

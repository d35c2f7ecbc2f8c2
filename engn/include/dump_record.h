// The FFDC dump record: a fixed 112-byte header in front of the bytes of one
// engine control block, padded to a multiple of 8 bytes.
#pragma once

#include <cstdint>
#include <string_view>

#include "engn/sqt/bytes.h"

namespace qx5 {

constexpr uint32_t kRecordHeaderSize = 112;
constexpr const char kBuildLevel[] = "s070210";
constexpr int32_t kMyPlatform = 5;  // SQLZ_MY_PLATFORM

// The header fields, read through the header's bytes (offsets in decimal).
struct DumpRecordHeader {
  Bytes raw;  // the 112 header bytes
  std::string_view eyeCatcher() const { return raw.chars(0, 8); }  // "TFAST\r\n" and a NUL
  std::string_view buildLevel() const { return raw.text(8, 8); }
  std::string_view dumpDate() const { return raw.text(16, 32); }
  std::string_view title() const { return raw.text(48, 48); }
  int32_t platform() const { return raw.i32(96); }
  uint32_t address() const { return raw.u32(104); }  // the control block in the dumping process
  uint32_t dataLength() const { return raw.u32(108); }
};

}  // namespace qx5

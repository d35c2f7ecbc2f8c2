// The FFDC dump reader: loads the file, checks every record header, collects
// the records of dumped SQL sections and dispatches every other record.
#pragma once

#include <cstdint>
#include <cstdio>

#include "bytes.h"
#include "out.h"

namespace qx5 {

constexpr uint32_t kRecordHeaderSize = 112;
constexpr const char kBuildLevel[] = "s070210";
constexpr int32_t kMyPlatform = 5;  // SQLZ_MY_PLATFORM

// The fixed header in front of every record.
struct DumpRecordHeader {
  Bytes raw;  // the 112 header bytes
  std::string_view eyeCatcher() const { return raw.chars(0, 8); }
  std::string_view buildLevel() const { return raw.text(8, 8); }
  std::string_view dumpDate() const { return raw.text(16, 32); }
  std::string_view title() const { return raw.text(48, 48); }
  int32_t platform() const { return raw.i32(96); }
  uint32_t address() const { return raw.u32(104); }
  uint32_t dataLength() const { return raw.u32(108); }
};

// Checks the record at offset `at` of the image. On a failed check prints
// its message to the console and ends the run with exit code 1 (RunEnd).
// Returns the offset of the next record.
uint64_t checkRecordHeader(const Bytes& image, uint64_t at, bool noBuildLevelCheck);

// Walks a loaded image: every record formatted, then the closing separator.
int32_t formatFFDCImage(const Bytes& image, Out& out, int32_t detail, bool noBuildLevelCheck);

// Loads the input into memory and walks it. Returns the reader's result.
int32_t formatFFDCDumpFile(const char* inputPath, std::FILE* in, Out& out, int32_t detail, bool noBuildLevelCheck);

}  // namespace qx5

// The APM raw dump reader: a plain sequence of records (16-bit type, 32-bit
// length, the data, a 32-bit trailer holding the structure's address), read
// one at a time into one buffer and formatted by type.
#pragma once

#include <cstdint>
#include <cstdio>

#include "bytes.h"
#include "out.h"

namespace qx5 {

// The largest data length a record may have.
constexpr uint32_t kApmMaxRecordLength = 5000000;

// Reads the dump from `in` and formats every record. A read that fails
// mid-record prints its report to the console and ends the run with exit
// code 4 (RunEnd); otherwise returns the reader's result (that of the last
// record formatted).
int32_t formatAPMDumpFile(const char* inputPath, std::FILE* in, Out& out, int32_t detail, bool noBuildLevelCheck);

// The same walk over a dump image in memory.
int32_t formatAPMImage(const Bytes& image, Out& out);

// Formats one record of the given type. Returns 0, or for type 0 the
// engine formatter's result.
int32_t formatAPMRecord(Out& out, int32_t detail, bool noBuildLevelCheck, const Bytes& data, uint32_t address,
                        uint32_t length, uint16_t type);

}  // namespace qx5

// The FFDC dump reader: maps the file, checks every record header, collects
// the records of dumped SQL sections and dispatches every other record.
#pragma once

#include <cstdint>
#include <cstdio>

#include "bytes.h"
#include "engn/include/dump_record.h"
#include "out.h"

namespace qx5 {

class DumpImage;

// Checks the record at offset `at` of the image. On a failed check prints
// its message to the console and ends the run with exit code 1 (RunEnd).
// Returns the offset of the next record.
uint64_t checkRecordHeader(const Bytes& image, uint64_t at, bool noBuildLevelCheck);

// Walks an image: every record formatted, then the closing separator. When
// the image is a file's (`file`) and the file shrank while it was read,
// the run ends with "qx5fdump: dump file shrank while it was read" and exit
// code 1 after the record in which it was found, or instead of the header
// check or closing line that found it.
int32_t formatFFDCImage(const Bytes& image, Out& out, int32_t detail, bool noBuildLevelCheck,
                        const DumpImage* file = nullptr);

// Maps the input (see DumpImage) and walks it. Returns the reader's result.
int32_t formatFFDCDumpFile(const char* inputPath, std::FILE* in, Out& out, int32_t detail, bool noBuildLevelCheck);

}  // namespace qx5

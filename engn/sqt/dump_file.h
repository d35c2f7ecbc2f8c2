// The steps the dump readers share on an open dump file: its size, and the
// buffers they read it into.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

namespace qx5 {

// The size of the open dump file, found by seeking to its end (the file is
// left positioned there). When it cannot be found, prints
// "qx5fdump: Unable get file size." and returns false.
bool dumpFileSize(std::FILE* in, uint64_t& size);

// Prints "Unable to allocate enough memory." and ends the run with exit code 3.
[[noreturn]] void endOutOfMemory();

// A buffer of n bytes; when it cannot be had the run ends as endOutOfMemory().
std::unique_ptr<uint8_t[]> allocateOrEnd(uint64_t n);

}  // namespace qx5

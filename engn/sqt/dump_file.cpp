#include "dump_file.h"

#include <limits>
#include <new>

#include "out.h"

namespace qx5 {

bool dumpFileSize(std::FILE* in, uint64_t& size) {
  long end = -1;
  if (std::fseek(in, 0, SEEK_END) == 0) end = std::ftell(in);
  if (end < 0) {
    console().write("qx5fdump: Unable get file size.\n");
    return false;
  }
  size = static_cast<uint64_t>(end);
  return true;
}

void endOutOfMemory() {
  console().write("Unable to allocate enough memory.\n");
  throw RunEnd{3};
}

std::unique_ptr<uint8_t[]> allocateOrEnd(uint64_t n) {
  std::unique_ptr<uint8_t[]> buffer;
  if (n <= std::numeric_limits<size_t>::max()) buffer.reset(new (std::nothrow) uint8_t[static_cast<size_t>(n)]);
  if (!buffer) endOutOfMemory();
  return buffer;
}

}  // namespace qx5

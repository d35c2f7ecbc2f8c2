#include "dump_file.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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

namespace {

// The mapping that the bus-error handler may mend. One image is mapped at
// a time (the readers run once per run); a second one is read instead.
struct BusErrorGuard {
  uint8_t* volatile base = nullptr;
  volatile size_t length = 0;  // whole pages
  size_t pageSize = 4096;
  volatile sig_atomic_t lost = 0;
  struct sigaction previous {};
};
BusErrorGuard guard;

// A bus error inside the image means the file lost the page: the page and
// every page after it to the end of the image become zero-filled private
// pages, the loss is noted, and the read that faulted runs again and reads
// zeros. Any other bus error goes to the action that was there before.
void onBusError(int, siginfo_t* info, void*) {
  const int savedErrno = errno;
  uint8_t* const base = guard.base;
  const size_t length = guard.length;
  const auto at = reinterpret_cast<uintptr_t>(info->si_addr);
  const auto start = reinterpret_cast<uintptr_t>(base);
  if (base != nullptr && at >= start && at - start < length) {
    const uintptr_t page = at & ~static_cast<uintptr_t>(guard.pageSize - 1);
    void* const zeros = ::mmap(reinterpret_cast<void*>(page), start + length - page, PROT_READ,
                               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zeros != MAP_FAILED) {
      guard.lost = 1;
      errno = savedErrno;
      return;
    }
  }
  // The faulting read runs again under the previous action.
  ::sigaction(SIGBUS, &guard.previous, nullptr);
  errno = savedErrno;
}

bool installGuard(uint8_t* base, size_t length, size_t pageSize) {
  if (guard.base != nullptr) return false;
  guard.pageSize = pageSize;
  guard.length = length;
  guard.lost = 0;
  guard.base = base;
  struct sigaction action {};
  action.sa_sigaction = onBusError;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  if (::sigaction(SIGBUS, &action, &guard.previous) != 0) {
    guard.base = nullptr;
    return false;
  }
  return true;
}

void removeGuard() {
  ::sigaction(SIGBUS, &guard.previous, nullptr);
  guard.base = nullptr;
  guard.length = 0;
}

}  // namespace

DumpImage::DumpImage(std::FILE* in, uint64_t size) {
  // Views address records with 32-bit offsets, as the dumping engine did.
  if (size > 0xFFFFFF00ull) endOutOfMemory();
  if (size == 0) return;
  const int fd = ::fileno(in);
  const long page = ::sysconf(_SC_PAGESIZE);
  if (fd >= 0 && page > 0) {
    const auto pageSize = static_cast<size_t>(page);
    const size_t length = (static_cast<size_t>(size) + pageSize - 1) & ~(pageSize - 1);
    void* const m = ::mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (m != MAP_FAILED) {
      auto* const base = static_cast<uint8_t*>(m);
      if (installGuard(base, length, pageSize)) {
        // The walk reads the image once from start to end.
        ::madvise(m, static_cast<size_t>(size), MADV_SEQUENTIAL);
        ::madvise(m, static_cast<size_t>(size), MADV_WILLNEED);
        fd_ = fd;
        map_ = base;
        mapLength_ = static_cast<size_t>(size);
        mapped_ = true;
        view_ = Bytes(base, static_cast<uint32_t>(size), 0);
        return;
      }
      ::munmap(m, static_cast<size_t>(size));
    }
  }
  // Read into memory, the image at the buffer's first 8-byte boundary.
  copy_ = allocateOrEnd(size + 8);
  uint8_t* image = copy_.get();
  image += (8 - (reinterpret_cast<uintptr_t>(image) & 7)) & 7;
  const size_t got = std::fread(image, 1, static_cast<size_t>(size), in);
  view_ = Bytes(image, static_cast<uint32_t>(got), 0);
}

DumpImage::~DumpImage() {
  if (!mapped_) return;
  ::munmap(map_, mapLength_);
  removeGuard();
}

bool DumpImage::lostBytes() const { return mapped_ && guard.lost != 0; }

bool DumpImage::shrank() const {
  if (!mapped_) return false;
  if (guard.lost != 0) return true;
  struct stat st {};
  return ::fstat(fd_, &st) == 0 && static_cast<uint64_t>(st.st_size) < view_.size();
}

}  // namespace qx5

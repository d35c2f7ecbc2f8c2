// The steps the dump readers share on an open dump file: its size, the
// image the FFDC reader walks, and the buffers they read into.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "bytes.h"

namespace qx5 {

// The size of the open dump file, found by seeking to its end (the file is
// left positioned there). When it cannot be found, prints
// "qx5fdump: Unable get file size." and returns false.
bool dumpFileSize(std::FILE* in, uint64_t& size);

// Prints "Unable to allocate enough memory." and ends the run with exit code 3.
[[noreturn]] void endOutOfMemory();

// A buffer of n bytes; when it cannot be had the run ends as endOutOfMemory().
std::unique_ptr<uint8_t[]> allocateOrEnd(uint64_t n);

// The first `size` bytes of an open dump file as one image in memory, for
// as long as the object lives.
//
// The file is mapped read-only, so the image costs no copy and no memory
// beyond the file's own cached pages. A mapped file that shrinks while it
// is read would raise a bus error on the pages past its new end; while an
// image is mapped, a handler for that error puts zero-filled pages in their
// place and notes that bytes were lost, so the run goes on and the reader
// can end it with a message (see lostBytes and shrank).
//
// Where the file cannot be mapped (no descriptor, or a file system that
// does not map), the image is read into allocated memory as before; when
// that memory cannot be had the run ends with exit code 3. A read that
// delivers fewer bytes leaves the image cut at the bytes read.
class DumpImage {
 public:
  DumpImage(std::FILE* in, uint64_t size);
  ~DumpImage();
  DumpImage(const DumpImage&) = delete;
  DumpImage& operator=(const DumpImage&) = delete;

  // The image; every record and its data start 8-byte aligned in memory.
  Bytes view() const { return view_; }
  bool mapped() const { return mapped_; }

  // True when a page of the image was found past the file's end: bytes
  // read from it were zeros, not the dump's. Cheap; for every record.
  bool lostBytes() const;
  // lostBytes(), or the file is now shorter than the image (bytes after
  // its new end within the last page read as zeros without a bus error).
  bool shrank() const;

 private:
  Bytes view_;
  int fd_ = -1;
  uint8_t* map_ = nullptr;
  size_t mapLength_ = 0;
  bool mapped_ = false;
  std::unique_ptr<uint8_t[]> copy_;
};

}  // namespace qx5

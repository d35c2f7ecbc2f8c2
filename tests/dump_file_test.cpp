// The steps the dump readers share: the file size, with its message when it
// cannot be found, and the buffer allocation that ends the run with 3.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "console_capture.h"
#include "dump_builder.h"
#include "engn/sqt/apm_reader.h"
#include "engn/sqt/dump_file.h"
#include "engn/sqt/ffdc_reader.h"
#include "engn/sqt/out.h"

namespace {

using qx5::Out;

TEST(DumpFile, SizeOfARegularFile) {
  std::FILE* f = qx5test::tempFileWith(std::vector<uint8_t>(37, 'x'));
  ASSERT_NE(f, nullptr);
  uint64_t size = 0;
  EXPECT_TRUE(qx5::dumpFileSize(f, size));
  EXPECT_EQ(size, 37u);
  std::fclose(f);
}

// A pipe cannot be sized: each reader prints the message and returns 2.
TEST(DumpFile, UnseekableInputGetsTheSizeMessageFromBothReaders) {
  using Reader = int32_t (*)(const char*, std::FILE*, Out&, int32_t, bool);
  const Reader readers[] = {qx5::formatFFDCDumpFile, qx5::formatAPMDumpFile};
  for (Reader read : readers) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[1]);
    std::FILE* in = fdopen(fds[0], "rb");
    ASSERT_NE(in, nullptr);
    const qx5test::Captured r = qx5test::captureRun([&](Out& out) { return read("x.dmp", in, out, 0, false); });
    std::fclose(in);
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(r.result, 2);
    EXPECT_EQ(r.console, "qx5fdump: Unable get file size.\n");
    EXPECT_EQ(r.out, "");
  }
}

// A dump past the 32-bit offsets of the record views cannot be read into
// one image: the run ends with 3 before anything is allocated (the file is
// sparse, so it costs no disk).
TEST(DumpFile, DumpPastTheViewLimitEndsTheRunWith3) {
  std::FILE* in = std::tmpfile();
  ASSERT_NE(in, nullptr);
  ASSERT_EQ(ftruncate(fileno(in), 0xFFFFFF01), 0);
  const qx5test::Captured r =
      qx5test::captureRun([&](Out& out) { return qx5::formatFFDCDumpFile("x.dmp", in, out, 0, false); });
  std::fclose(in);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(r.console, "          Dump file is 4294967041 bytes in size.\nUnable to allocate enough memory.\n");
  EXPECT_NE(qx5::allocateOrEnd(16), nullptr);
}

// ---- The dump image ----------------------------------------------------------

struct sigaction busAction() {
  struct sigaction a {};
  sigaction(SIGBUS, nullptr, &a);
  return a;
}

// A file is mapped; a stream without a descriptor is read into memory. Both
// give the reader the same image, so the same text.
TEST(DumpImage, MappedFileAndReadStreamGiveTheSameWalk) {
  std::vector<uint8_t> dump = qx5test::DumpBuilder()
                                  .record("FIRST BLOCK", qx5test::Data(40, 0x61))
                                  .record("SECOND BLOCK", qx5test::Data(5, 0x62))
                                  .bytes();
  std::FILE* file = qx5test::tempFileWith(dump);
  std::FILE* stream = fmemopen(dump.data(), dump.size(), "rb");
  ASSERT_NE(file, nullptr);
  ASSERT_NE(stream, nullptr);
  std::fseek(file, 0, SEEK_SET);
  {
    const qx5::DumpImage mapped(file, dump.size());
    const qx5::DumpImage read(stream, dump.size());
    EXPECT_TRUE(mapped.mapped());
    EXPECT_FALSE(read.mapped());
    ASSERT_EQ(mapped.view().size(), dump.size());
    ASSERT_EQ(read.view().size(), dump.size());
    EXPECT_EQ(mapped.view().chars(0, dump.size()), read.view().chars(0, dump.size()));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(read.view().data()) % 8, 0u);
    EXPECT_FALSE(mapped.shrank());
  }
  auto walk = [](std::FILE* in) {
    return qx5test::captureRun([&](Out& out) { return qx5::formatFFDCDumpFile("x.dmp", in, out, 0, false); });
  };
  const qx5test::Captured fromFile = walk(file);
  const qx5test::Captured fromStream = walk(stream);
  std::fclose(file);
  std::fclose(stream);
  EXPECT_FALSE(fromFile.ended);
  EXPECT_EQ(fromFile.console, "          Dump file is 272 bytes in size.\n");
  EXPECT_EQ(fromFile.console, fromStream.console);
  EXPECT_EQ(fromFile.out, fromStream.out);
}

// The bus-error handler stands only while an image is mapped, and a bus
// error outside the image still gets the action that was there before (here
// the default, or a sanitizer's): the process dies instead of retrying the
// faulting read for ever.
TEST(DumpImage, BusErrorHandlerOnlyForTheMappedImage) {
  std::FILE* f = qx5test::tempFileWith(std::vector<uint8_t>(100, 'x'));
  ASSERT_NE(f, nullptr);
  const struct sigaction before = busAction();
  {
    const qx5::DumpImage image(f, 100);
    ASSERT_TRUE(image.mapped());
    EXPECT_NE(busAction().sa_sigaction, before.sa_sigaction);
    // Killed by the bus error, or ended by a sanitizer's report; not by the
    // alarm that stops a retry loop.
    const auto diedOfTheBusError = [](int status) {
      return (WIFSIGNALED(status) && WTERMSIG(status) == SIGBUS) || (WIFEXITED(status) && WEXITSTATUS(status) != 0);
    };
    EXPECT_EXIT(
        {
          std::FILE* other = qx5test::tempFileWith(std::vector<uint8_t>(8192, 'y'));
          std::fflush(other);
          void* m = mmap(nullptr, 8192, PROT_READ, MAP_PRIVATE, fileno(other), 0);
          if (m == MAP_FAILED || ftruncate(fileno(other), 0) != 0) std::_Exit(0);
          alarm(5);
          std::_Exit(static_cast<volatile uint8_t*>(m)[4096] == 0 ? 0 : 0);
        },
        diedOfTheBusError, "");
  }
  EXPECT_EQ(busAction().sa_sigaction, before.sa_sigaction);
  std::fclose(f);
}

}  // namespace

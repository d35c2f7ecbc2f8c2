// The steps the dump readers share: the file size, with its message when it
// cannot be found, and the buffer allocation that ends the run with 3.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "console_capture.h"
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

}  // namespace

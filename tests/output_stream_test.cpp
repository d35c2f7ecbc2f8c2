// The buffered output stream: nothing written is lost, whatever way the run
// ends, and a closed stream takes writes without harm.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engn/sqt/out.h"

namespace {

// Reads through a separate stream and so sees only what has reached the file, not what an open Out
// still holds in its buffer.
std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Gives each test a fresh temporary file. The Out built on fd_ closes the descriptor, so TearDown
// only removes the name.
class OutFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkstemp writes the final name into this buffer, so it must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/qx5out_XXXXXX";
    int fd = mkstemp(tmpl);
    ASSERT_GE(fd, 0);
    path_ = tmpl;
    fd_ = fd;
  }
  void TearDown() override { unlink(path_.c_str()); }
  std::string path_;
  int fd_ = -1;
};

TEST(OutMemory, CollectsPrintfWritePutAndFill) {
  qx5::Out out;
  out.write("ab");
  out.put('c');
  out.fill('-', 3);
  out.printf("%d|%s", 7, "x");
  // An empty view and a zero length both add nothing; the count below stays at 2 + 1 + 3 + 3 = 9.
  out.write(std::string_view());
  out.write("", 0);
  EXPECT_EQ(out.text(), "abc---7|x");
  EXPECT_EQ(out.bytesWritten(), 9u);
  out.clear();
  EXPECT_EQ(out.text(), "");
  out.write("again");
  EXPECT_EQ(out.text(), "again");
}

TEST(OutMemory, ReserveAndCommit) {
  qx5::Out out;
  out.write("head:");
  char* w = out.reserve(100);
  for (int k = 0; k < 10; ++k) *w++ = static_cast<char>('0' + k);
  // commit takes the end of what was written, so only 10 of the 100 reserved bytes count.
  out.commit(w);
  out.write(":tail");
  EXPECT_EQ(out.text(), "head:0123456789:tail");
  // A reservation left unused adds nothing.
  out.reserve(50);
  EXPECT_EQ(out.text(), "head:0123456789:tail");
}

TEST_F(OutFile, EverythingWrittenBeforeARunEndReachesTheFile) {
  {
    // The stream is declared outside the try block, so it survives the throw and the handler can
    // still flush it.
    qx5::Out out(fd_, true);
    try {
      out.write("formatted before the error\n");
      out.printf("%s %u\n", "record", 3u);
      throw qx5::RunEnd{1};
    } catch (const qx5::RunEnd& end) {
      EXPECT_EQ(end.code, 1);
      out.flush();
    }
    // The stream is still open here, so the flush alone must have delivered the text. The second
    // read, after closing, shows that nothing is written twice.
    EXPECT_EQ(readFile(path_), "formatted before the error\nrecord 3\n");
    out.close();
  }
  EXPECT_EQ(readFile(path_), "formatted before the error\nrecord 3\n");
}

TEST_F(OutFile, LargeWritesAndManySmallOnesKeepTheirOrder) {
  std::string expect;
  {
    qx5::Out out(fd_, true);
    // One write far larger than the stream's buffer, then many small ones.
    std::string big(3u << 20, 'B');
    // Letters scattered every 4099 bytes make a lost, repeated or misplaced piece of the large
    // block visible.
    for (size_t k = 0; k < big.size(); k += 4099) big[k] = static_cast<char>('a' + k % 26);
    out.write(big);
    expect += big;
    for (int k = 0; k < 100000; ++k) {
      out.printf("%05d\n", k);
      expect += qx5::strfmt("%05d\n", k);
    }
    // The count covers bytes that may still be in the buffer: 3145728 + 100000 * 6 = 3745728.
    EXPECT_EQ(out.bytesWritten(), expect.size());
  }  // the destructor flushes and closes
  EXPECT_EQ(readFile(path_), expect);
}

TEST_F(OutFile, ReservationLargerThanTheBuffer) {
  const size_t n = 2u << 20;
  {
    qx5::Out out(fd_, true);
    out.write("<");
    char* w = out.reserve(n);
    for (size_t k = 0; k < n; ++k) w[k] = static_cast<char>('A' + k % 26);
    out.commit(w + n);
    out.write(">");
    out.close();
  }
  std::string got = readFile(path_);
  ASSERT_EQ(got.size(), n + 2);
  EXPECT_EQ(got.front(), '<');
  EXPECT_EQ(got[1], 'A');
  // The leading "<" shifts the reserved bytes by one, so the last of them, number n - 1, is at
  // index n.
  EXPECT_EQ(got[n], static_cast<char>('A' + (n - 1) % 26));
  EXPECT_EQ(got.back(), '>');
}

TEST_F(OutFile, ClosedStreamDropsWritesWithoutCrashing) {
  qx5::Out out(fd_, true);
  out.write("kept\n");
  out.close();
  out.write("dropped\n");
  out.printf("%s\n", "dropped too");
  out.put('x');
  out.fill(' ', 1000);
  // A closed stream must still hand out writable memory, because callers fill a reservation before
  // they commit it. The larger request below touches its last byte to show that the full size is
  // usable.
  char* w = out.reserve(4096);
  ASSERT_NE(w, nullptr);
  for (int k = 0; k < 4096; ++k) w[k] = 'z';
  out.commit(w + 4096);
  char* big = out.reserve(1u << 20);
  ASSERT_NE(big, nullptr);
  big[(1u << 20) - 1] = 'q';
  out.commit(big + (1u << 20));
  out.flush();
  out.close();
  EXPECT_EQ(readFile(path_), "kept\n");
}

TEST(OutConsole, SetConsoleRedirectsTheProgramsMessages) {
  qx5::Out mem;
  qx5::Out* old = qx5::setConsole(&mem);
  qx5::console().write("message\n");
  // Restoring the old console before mem goes out of scope keeps later messages from going to a
  // destroyed stream.
  qx5::setConsole(old);
  EXPECT_EQ(mem.text(), "message\n");
}

}  // namespace

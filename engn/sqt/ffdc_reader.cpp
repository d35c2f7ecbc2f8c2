/*
 * Walks a dump image as a chain of records, each a fixed-size header and its data, with the next
 * header on an 8-byte step. formatFFDCDumpFile sizes and loads the file, and formatFFDCImage
 * loops: checkHeader validates a record and returns the next offset, then the data goes to the
 * section collector or the dispatcher. A failed header check does not return; it throws RunEnd.
 */
#include "ffdc_reader.h"

#include <cstring>

#include "dispatcher.h"
#include "dump_file.h"
#include "section.h"

namespace qx5 {

namespace {

// A file that lost bytes while it was read ends the run with its own
// message: its records were cut or read as zeros, so neither a header
// check's message nor a normal end would be true.
[[noreturn]] void endShrunk() {
  console().write("qx5fdump: dump file shrank while it was read\n");
  throw RunEnd{1};
}

// Every failed check first asks whether the file shrank.
void unlessShrunk(const DumpImage* file) {
  if (file != nullptr && file->shrank()) endShrunk();
}

[[noreturn]] void formatError(const DumpImage* file, const char* message) {
  unlessShrunk(file);
  console().write(message);
  throw RunEnd{1};
}

uint64_t checkHeader(const Bytes& image, uint64_t at, bool noBuildLevelCheck, const DumpImage* file) {
  if (!image.has(at, kRecordHeaderSize)) formatError(file, "qx5fdump: dump data record header truncated\n");
  const DumpRecordHeader h{image.sub(at, kRecordHeaderSize)};
  // The length 8 is given because the marker ends in a NUL that counts; built from the bare
  // literal, the view would stop at 7 characters.
  if (h.eyeCatcher() != std::string_view("TFAST\r\n\0", 8))
    formatError(file, "qx5fdump: corrupted dump file data (eyecatcher mismatch)\n");
  if (!noBuildLevelCheck && h.buildLevel() != kBuildLevel) {
    // The shrink test is repeated here because this message takes arguments, which formatError
    // does not.
    unlessShrunk(file);
    console().printf(
        "qx5fdump: build level mismatch.\n          dump taken on level: %s\n          qx5fdump level is: %s\n"
        "          If you want to bypass this check, specify '-f' option\n",
        h.buildLevel(), kBuildLevel);
    throw RunEnd{1};
  }
  if (h.platform() != kMyPlatform) {
    unlessShrunk(file);
    console().printf("qx5fdump: dump file for incorrect platform\n          (SQLZ_MY_PLATFORM (%d) != %d)\n",
                     kMyPlatform, h.platform());
    throw RunEnd{1};
  }
  const uint64_t len = h.dataLength();
  // Covers the data but not its padding, so the last record may end without it.
  if (!image.has(at + kRecordHeaderSize, len)) formatError(file, "qx5fdump: dump data truncated\n");
  // Rounds the data up to 8 bytes: a length of 13 gives 16, and 16 stays 16. The 64-bit sum keeps
  // a length near 4 GB from wrapping to an earlier offset. The result may lie past the image's
  // end, which simply ends the walk.
  return at + kRecordHeaderSize + ((len + 7) & ~uint64_t{7});
}

}  // namespace

uint64_t checkRecordHeader(const Bytes& image, uint64_t at, bool noBuildLevelCheck) {
  return checkHeader(image, at, noBuildLevelCheck, nullptr);
}

int32_t formatFFDCImage(const Bytes& image, Out& out, int32_t detail, bool noBuildLevelCheck,
                        const DumpImage* file) {
  // Lives across the whole loop, so records of a section can build on what earlier ones left.
  SectionContext section{};
  int32_t result = 0;
  for (uint64_t at = 0; at < image.size();) {
    const uint64_t next = checkHeader(image, at, noBuildLevelCheck, file);
    const DumpRecordHeader h{image.sub(at, kRecordHeaderSize)};
    const Bytes data = image.sub(at + kRecordHeaderSize, h.dataLength());
    const int s = sectionTitleIndex(h.title());
    if (s >= 0) {
      collectSectionRecord(section, out, s, h.title(), data);
    } else {
      dispatchRecord(out, detail, noBuildLevelCheck, h.address(), data, h.title(), h.dumpDate());
      result = 0;
    }
    // Tested after the record is formatted, since formatting is what touches its pages; its output
    // has been written by then.
    if (file != nullptr && file->lostBytes()) endShrunk();
    at = next;
  }
  // Catches what the test in the loop cannot: a file cut within its last page reads as zeros there
  // without a bus error.
  if (file != nullptr && file->shrank()) endShrunk();
  out.write("========================================");
  out.write("========================================\n");
  return result;
}

int32_t formatFFDCDumpFile(const char* /*inputPath*/, std::FILE* in, Out& out, int32_t detail,
                           bool noBuildLevelCheck) {
  uint64_t size = 0;
  if (!dumpFileSize(in, size)) return 2;
  console().printf("          Dump file is %u bytes in size.\n", static_cast<uint32_t>(size));
  // Sizing left the file at its end, and an image that is read instead of mapped starts at the
  // current position, so this must precede DumpImage. A failed seek does not stop the walk, but
  // its code replaces the walk's result.
  const int32_t rc = std::fseek(in, 0, SEEK_SET);
  const DumpImage image(in, size);
  const int32_t walk = formatFFDCImage(image.view(), out, detail, noBuildLevelCheck, &image);
  return rc != 0 ? rc : walk;
}

}  // namespace qx5

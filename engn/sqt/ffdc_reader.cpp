#include "ffdc_reader.h"

#include <cstring>
#include <memory>

#include "dispatcher.h"
#include "dump_file.h"
#include "section.h"

namespace qx5 {

namespace {
[[noreturn]] void formatError(const char* message) {
  console().write(message);
  throw RunEnd{1};
}
}  // namespace

uint64_t checkRecordHeader(const Bytes& image, uint64_t at, bool noBuildLevelCheck) {
  if (!image.has(at, kRecordHeaderSize)) formatError("qx5fdump: dump data record header truncated\n");
  const DumpRecordHeader h{image.sub(at, kRecordHeaderSize)};
  if (h.eyeCatcher() != std::string_view("TFAST\r\n\0", 8))
    formatError("qx5fdump: corrupted dump file data (eyecatcher mismatch)\n");
  if (!noBuildLevelCheck && h.buildLevel() != kBuildLevel) {
    console().printf(
        "qx5fdump: build level mismatch.\n          dump taken on level: %s\n          qx5fdump level is: %s\n"
        "          If you want to bypass this check, specify '-f' option\n",
        h.buildLevel(), kBuildLevel);
    throw RunEnd{1};
  }
  if (h.platform() != kMyPlatform) {
    console().printf("qx5fdump: dump file for incorrect platform\n          (SQLZ_MY_PLATFORM (%d) != %d)\n",
                     kMyPlatform, h.platform());
    throw RunEnd{1};
  }
  const uint64_t len = h.dataLength();
  if (!image.has(at + kRecordHeaderSize, len)) formatError("qx5fdump: dump data truncated\n");
  return at + kRecordHeaderSize + ((len + 7) & ~uint64_t{7});
}

int32_t formatFFDCImage(const Bytes& image, Out& out, int32_t detail, bool noBuildLevelCheck) {
  SectionContext section{};
  int32_t result = 0;
  for (uint64_t at = 0; at < image.size();) {
    const uint64_t next = checkRecordHeader(image, at, noBuildLevelCheck);
    const DumpRecordHeader h{image.sub(at, kRecordHeaderSize)};
    const Bytes data = image.sub(at + kRecordHeaderSize, h.dataLength());
    const int s = sectionTitleIndex(h.title());
    if (s >= 0) {
      collectSectionRecord(section, out, s, h.title(), data);
    } else {
      dispatchRecord(out, detail, noBuildLevelCheck, h.address(), data, h.title(), h.dumpDate());
      result = 0;
    }
    at = next;
  }
  out.write("========================================");
  out.write("========================================\n");
  return result;
}

int32_t formatFFDCDumpFile(const char* /*inputPath*/, std::FILE* in, Out& out, int32_t detail,
                           bool noBuildLevelCheck) {
  uint64_t size = 0;
  if (!dumpFileSize(in, size)) return 2;
  console().printf("          Dump file is %u bytes in size.\n", static_cast<uint32_t>(size));
  // Views address records with 32-bit offsets, as the dumping engine did.
  if (size > 0xFFFFFF00ull) endOutOfMemory();
  const std::unique_ptr<uint8_t[]> buffer = allocateOrEnd(size + 8);
  // The image starts at the buffer's first 8-byte boundary.
  uint8_t* image = buffer.get();
  image += (8 - (reinterpret_cast<uintptr_t>(image) & 7)) & 7;
  int32_t rc = std::fseek(in, 0, SEEK_SET);
  // A short read leaves the image truncated at the bytes actually read.
  size_t got = size ? std::fread(image, 1, size, in) : 0;
  Bytes view(image, static_cast<uint32_t>(got), 0);
  int32_t walk = formatFFDCImage(view, out, detail, noBuildLevelCheck);
  return rc != 0 ? rc : walk;
}

}  // namespace qx5

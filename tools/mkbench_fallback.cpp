// Writes the FFDC dump of the fallback benchmark: records whose titles the
// dispatcher does not know, so every data byte is printed as fallback hex
// rows. The bytes are a fixed pseudo-random sequence (the same file on every
// run), with a share of printable text so both text-column paths are used.
//   mkbench_fallback OUTPUT.dmp [MIB]     (default 256 MiB)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kRecordData = 1u << 20;  // 1 MiB of data a record
constexpr uint32_t kHeader = 112;

void putU32(uint8_t* p, uint32_t v) {
  for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}

void header(uint8_t* h, uint32_t index, uint32_t length) {
  std::memset(h, 0, kHeader);
  std::memcpy(h, "TFAST\r\n", 8);  // with its NUL
  std::memcpy(h + 8, "s070210", 8);
  std::memcpy(h + 16, "2026-12-01-10.20.30.000000", 26);
  char title[48];
  std::snprintf(title, sizeof title, "BENCH FALLBACK BLOCK %u", index);
  std::memcpy(h + 48, title, std::strlen(title));
  putU32(h + 96, 5);
  putU32(h + 104, 0x20000000u + index * 0x100u);
  putU32(h + 108, length);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: mkbench_fallback OUTPUT.dmp [MIB]\n", stderr);
    return 2;
  }
  const uint64_t mib = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 256;
  if (mib == 0 || mib > 3000) {
    std::fputs("mkbench_fallback: MIB must be 1 to 3000\n", stderr);
    return 2;
  }
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  const uint64_t target = mib << 20;
  std::vector<uint8_t> data(kRecordData);
  uint8_t h[kHeader];
  uint64_t written = 0, state = 0x9E3779B97F4A7C15ull;
  for (uint32_t index = 0; written < target; ++index) {
    // Each record's length is a little short of 1 MiB, so the record ends
    // with a short row and its padding; the file stays close to the target.
    uint64_t room = target - written;
    uint32_t len = room > kHeader + kRecordData ? kRecordData - 4 * (index % 4 + 1) - (index % 3)
                                                : static_cast<uint32_t>(room > kHeader + 8 ? room - kHeader - 8 : 0);
    for (uint32_t k = 0; k < len; k += 8) {
      state ^= state << 13;
      state ^= state >> 7;
      state ^= state << 17;
      uint64_t v = state;
      for (uint32_t b = 0; b < 8 && k + b < len; ++b, v >>= 8) {
        uint8_t byte = static_cast<uint8_t>(v);
        data[k + b] = (k & 64) ? static_cast<uint8_t>(' ' + byte % 95) : byte;
      }
    }
    header(h, index, len);
    uint32_t padded = (len + 7) & ~7u;
    std::memset(data.data() + len, 0, padded - len);
    if (std::fwrite(h, 1, kHeader, f) != kHeader || std::fwrite(data.data(), 1, padded, f) != padded) {
      std::perror(argv[1]);
      std::fclose(f);
      return 1;
    }
    written += kHeader + padded;
  }
  if (std::fclose(f) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}

#include "apm_reader.h"

#include <cstring>
#include <memory>

#include "dump_file.h"
#include "platform/apm_engine.h"

namespace qx5 {

namespace {

constexpr uint32_t kAnySize = 0;  // the type takes any length

struct ApmRecordKind {
  uint32_t size;      // the data length the type requires, or kAnySize
  int32_t dataCode;   // read condition of a short or mis-sized data read
  int32_t trailerCode;  // read condition of a short trailer read
};

// Types 0 to 20; 19 has no formatter (dataCode 0).
constexpr ApmRecordKind kApmKinds[] = {
    {404, 1, 2},       {kAnySize, 3, 4}, {928, 5, 6},   {40, 7, 8},    {212, 9, 10},  {kAnySize, 11, 12},
    {44, 13, 14},      {456, 15, 16},    {456, 15, 16}, {9924, 17, 18}, {32, 19, 20}, {108, 21, 22},
    {36, 23, 24},      {76, 25, 26},     {32, 27, 28},  {120, 29, 30}, {64, 31, 32},  {61072, 33, 34},
    {kAnySize, 35, 37}, {0, 0, 0},       {48, 38, 39},
};
constexpr uint16_t kApmKindCount = static_cast<uint16_t>(sizeof kApmKinds / sizeof kApmKinds[0]);
constexpr uint16_t kTypeCommon = 0;
constexpr uint16_t kTypeEventTable = 18;
constexpr uint16_t kTypeNoFormatter = 19;

// Type 18 carries its own size at offset 28 of its data.
constexpr uint32_t kEventTableSizeOff = 28;
constexpr int32_t kEventTableShortCode = 35;
constexpr int32_t kEventTableSizeCode = 36;
constexpr uint32_t kEventTableShortExpect = 88;

const ApmRecordKind* kindOf(uint16_t type) {
  if (type >= kApmKindCount || type == kTypeNoFormatter) return nullptr;
  return &kApmKinds[type];
}

// The input of the walk: a stream or an image in memory, read the same way.
class ApmInput {
 public:
  ApmInput(std::FILE* f, uint64_t size) : f_(f), size_(size) {}
  explicit ApmInput(const Bytes& image) : image_(image), size_(image.size()) {}

  // The size of the input when the walk began.
  uint64_t size() const { return size_; }
  bool eof() const { return f_ ? std::feof(f_) != 0 : eof_; }
  uint64_t tell() const {
    if (!f_) return pos_;
    const long p = std::ftell(f_);
    return p < 0 ? 0 : static_cast<uint64_t>(p);
  }
  // Up to n bytes into dst; the number delivered.
  size_t read(uint8_t* dst, size_t n) {
    if (f_) return std::fread(dst, 1, n, f_);
    const uint64_t room = pos_ < size_ ? size_ - pos_ : 0;
    const size_t got = n < room ? n : static_cast<size_t>(room);
    if (got) std::memcpy(dst, image_.data() + pos_, got);
    pos_ += got;
    if (got < n) eof_ = true;
    return got;
  }
  // Passes over n bytes; false when they reach past the end of the input.
  bool skip(uint64_t n) {
    const uint64_t at = tell() + n;
    if (f_) {
      if (at > size_ || std::fseek(f_, static_cast<long>(n), SEEK_CUR) != 0) return false;
      return true;
    }
    if (at > size_) {
      pos_ = size_;
      eof_ = true;
      return false;
    }
    pos_ = at;
    return true;
  }

 private:
  std::FILE* f_ = nullptr;
  Bytes image_;
  uint64_t size_ = 0;
  uint64_t pos_ = 0;
  bool eof_ = false;
};

uint32_t le32(const uint8_t* b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}

// Prints the read-condition report and ends the run.
[[noreturn]] void readCondition(int32_t code, uint64_t location, uint16_t type, size_t nread, uint32_t length,
                                uint32_t expected) {
  Out& con = console();
  con.printf("Unexpected Read Condition (%i).\n", code);
  con.printf("  cur_loc  = %i\n", static_cast<int32_t>(location));
  con.printf("  rec_type = %i\n", type);
  con.printf("  nread    = %i\n", static_cast<int32_t>(nread));
  con.printf("  rec_len  = %i\n", static_cast<int32_t>(length));
  con.printf("  exp_size = %i\n", static_cast<int32_t>(expected));
  throw RunEnd{4};
}

int32_t walkAPM(ApmInput& in, Out& out, int32_t detail, bool noBuildLevelCheck) {
  // One buffer for every record of the walk, allocated once: room for the
  // largest data and a terminating NUL, but no more than the file holds,
  // since no record can bring more data than that.
  const uint32_t room = in.size() < kApmMaxRecordLength ? static_cast<uint32_t>(in.size()) : kApmMaxRecordLength;
  const std::unique_ptr<uint8_t[]> buffer = allocateOrEnd(uint64_t{room} + 1);
  uint8_t* buf = buffer.get();
  int32_t result = 0;
  for (;;) {
    if (in.eof()) break;
    uint8_t tb[2] = {};
    size_t got = in.read(tb, 2);
    if (got == 0) break;
    if (got == 1) {
      console().write("Unexpected EOF (1).\n");
      readCondition(-1, in.tell(), tb[0], 1, 0, 2);
    }
    const uint16_t type = static_cast<uint16_t>(tb[0] | tb[1] << 8);
    const uint64_t location = in.tell();

    uint8_t lb[4] = {};
    got = in.read(lb, 4);
    const uint32_t length = le32(lb);
    if (got < 4) {
      console().write("Unexpected EOF (2).\n");
      readCondition(-1, location, type, got, length, 4);
    }
    if (length > kApmMaxRecordLength) {
      console().printf("Illegal record length encountered (%d).\n", length);
      readCondition(-1, location, type, got, length, kApmMaxRecordLength);
    }

    const ApmRecordKind* kind = kindOf(type);
    if (!kind) {
      console().printf("Unknown record type %d (length %d).\n", type, length);
      if (!in.skip(uint64_t{length} + 4)) {
        console().printf("Record of unknown type %d reaches past the end of the file.\n", type);
        break;
      }
      continue;
    }

    // Type 0 is always read at its fixed size; the length must agree.
    const uint32_t want = type == kTypeCommon ? kind->size : length;
    got = in.read(buf, want < room ? want : room);
    if (type == kTypeEventTable) {
      if (got < want) readCondition(kEventTableShortCode, location, type, got, length, kEventTableShortExpect);
      if (length < kEventTableSizeOff + 4)
        readCondition(kEventTableSizeCode, location, type, got, length, kEventTableSizeOff + 4);
      const uint32_t own = le32(buf + kEventTableSizeOff);
      if (length != own) readCondition(kEventTableSizeCode, location, type, got, length, own);
    } else if (got < want || (kind->size != kAnySize && length != kind->size)) {
      readCondition(kind->dataCode, location, type, got, length, kind->size != kAnySize ? kind->size : length);
    }
    buf[got] = 0;

    uint8_t tr[4] = {};
    got = in.read(tr, 4);
    if (got < 4) readCondition(kind->trailerCode, location, type, got, length, 4);

    const Bytes data(buf, length, static_cast<uint32_t>(location + 4));
    result = formatAPMRecord(out, detail, noBuildLevelCheck, data, le32(tr), length, type);
  }
  return result;
}

void formatSectionEntryPointers(Out& out, const Bytes& data) {
  out.write("      Section Entry Pointer Array\n");
  out.write("      ---------------------------");
  const uint32_t n = data.size() / 4;
  for (uint32_t k = 0; k < n; ++k)
    out.printf("%s  [%3d] 0x%-16p", k % 4 == 0 ? "\n            " : "", k, data.u32(4ull * k));
  out.write("\n\n");
}

}  // namespace

int32_t formatAPMRecord(Out& out, int32_t /*detail*/, bool /*noBuildLevelCheck*/, const Bytes& record,
                        uint32_t address, uint32_t length, uint16_t type) {
  const Bytes data = record.sub(0, length);
  switch (type) {
    case 0: return engine::sqlra_sqlWC_dump_common(data, out, 1, 1, 1);
    case 1: out.write(data.text(0, data.size())); break;
    case 2: engine::sqlra_sqlC_dump_context_mcb(data, address, out); break;
    case 3: engine::sqlra_sqlC_dump_context_mem(data, address, out); break;
    case 4: engine::sqlra_sqlC_dump_package(data, address, out, 0); break;
    case 5: formatSectionEntryPointers(out, data); break;
    case 6: engine::sqlra_sqlC_dump_section_entry(data, address, out, 0); break;
    case 8:
      out.write("      Faked-Out Sibling For SMP Subagent\n");
      out.write("      ----------------------------------\n");
      [[fallthrough]];
    case 7: engine::sqlra_sqlC_dump_sibling(data, address, out, 0); break;
    case 9: engine::sqlra_sqlW_dump_masthcb(data, address, out); break;
    case 10: engine::sqlra_sqlW_dump_shashcb(data, address, out); break;
    case 11: engine::sqlra_sqlW_dump_package(data, address, out, 0); break;
    case 12: engine::sqlra_sqlW_dump_section_entry(data, address, out); break;
    case 13: engine::sqlra_sqlW_dump_sibling(data, address, nullptr, out, 0); break;
    case 14: engine::sqlra_sqlW_dump_dhashcb(data, address, out); break;
    case 15: engine::sqlra_sqlW_dump_statement(data, address, out); break;
    case 16: engine::sqlra_sqlW_dump_env_var(data, address, out, nullptr); break;
    case 17: engine::sqlra_cache_dump_MCB(data, address, out, 1, 1, 0, 0, nullptr); break;
    case 18: engine::sqlra_cache_dump_event_table(data, address, out); break;
    case 20: engine::sqlra_sqlW_dump_summary(data, out); break;
    default: break;  // no formatter
  }
  return 0;
}

int32_t formatAPMImage(const Bytes& image, Out& out) {
  console().printf("          Dump file is %u bytes in size.\n", image.size());
  ApmInput in(image);
  return walkAPM(in, out, 0, false);
}

int32_t formatAPMDumpFile(const char* /*inputPath*/, std::FILE* in, Out& out, int32_t detail,
                          bool noBuildLevelCheck) {
  uint64_t size = 0;
  if (!dumpFileSize(in, size)) return 2;
  // Unsigned and whole: the walk streams, so a file past 2 GiB is read too.
  console().printf("          Dump file is %I64u bytes in size.\n", size);
  const int32_t rc = std::fseek(in, 0, SEEK_SET);
  ApmInput input(in, size);
  const int32_t walk = walkAPM(input, out, detail, noBuildLevelCheck);
  // Until a record is formatted the result is that of the seek back.
  return rc != 0 ? rc : walk;
}

}  // namespace qx5

// Builds FFDC dump files and record data for tests and the sample generator,
// so that a test reads like the record layout it exercises.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace qx5test {

// Little-endian record data of a fixed size, written field by field.
class Data {
 public:
  explicit Data(size_t size = 0, uint8_t fill = 0) : b_(size, fill) {}
  Data& u8(size_t off, uint8_t v) { return put(off, v, 1); }
  Data& u16(size_t off, uint16_t v) { return put(off, v, 2); }
  Data& u32(size_t off, uint32_t v) { return put(off, v, 4); }
  Data& u64(size_t off, uint64_t v) { return put(off, v, 8); }
  Data& i32(size_t off, int32_t v) { return put(off, static_cast<uint32_t>(v), 4); }
  // An IEEE double as the engine stores it (little-endian).
  Data& f64(size_t off, double v) {
    uint64_t w;
    std::memcpy(&w, &v, 8);
    return u64(off, w);
  }
  Data& bytes(size_t off, std::initializer_list<uint8_t> v) {
    grow(off + v.size());
    size_t k = off;
    for (uint8_t x : v) b_[k++] = x;
    return *this;
  }
  Data& text(size_t off, std::string_view s) {
    grow(off + s.size());
    std::memcpy(b_.data() + off, s.data(), s.size());
    return *this;
  }
  Data& append(const std::vector<uint8_t>& v) {
    b_.insert(b_.end(), v.begin(), v.end());
    return *this;
  }
  const std::vector<uint8_t>& vec() const { return b_; }
  size_t size() const { return b_.size(); }
  operator const std::vector<uint8_t>&() const { return b_; }  // NOLINT

 private:
  void grow(size_t n) {
    if (b_.size() < n) b_.resize(n, 0);
  }
  Data& put(size_t off, uint64_t v, unsigned w) {
    grow(off + w);
    for (unsigned k = 0; k < w; ++k) b_[off + k] = static_cast<uint8_t>(v >> (8 * k));
    return *this;
  }
  std::vector<uint8_t> b_;
};

// The 112-byte header of one record; every field can be spoiled for tests.
struct Header {
  std::string eyeCatcher = std::string("TFAST\r\n\0", 8);
  std::string buildLevel = "s070210";
  std::string date = "2026-12-01-10.20.30.000000";
  std::string title;
  int32_t platform = 5;
  uint32_t address = 0x10000000;
  int64_t lengthOverride = -1;  // data length field when not the real length
};

class DumpBuilder {
 public:
  DumpBuilder& record(std::string_view title, const std::vector<uint8_t>& data, uint32_t address = 0x10000000) {
    Header h;
    h.title = std::string(title);
    h.address = address;
    return record(h, data);
  }
  DumpBuilder& record(const Header& h, const std::vector<uint8_t>& data) {
    size_t at = out_.size();
    out_.resize(at + 112, 0);
    field(at + 0, h.eyeCatcher, 8);
    field(at + 8, h.buildLevel, 8);
    field(at + 16, h.date, 32);
    field(at + 48, h.title, 48);
    le(at + 96, static_cast<uint32_t>(h.platform));
    le(at + 104, h.address);
    le(at + 108, h.lengthOverride >= 0 ? static_cast<uint32_t>(h.lengthOverride) : static_cast<uint32_t>(data.size()));
    out_.insert(out_.end(), data.begin(), data.end());
    while (out_.size() % 8) out_.push_back(0);
    return *this;
  }
  // Raw bytes appended as they are (truncated headers and the like).
  DumpBuilder& raw(const std::vector<uint8_t>& bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  // Drops the last n bytes (a record whose padding is missing, say).
  DumpBuilder& chop(size_t n) {
    out_.resize(out_.size() > n ? out_.size() - n : 0);
    return *this;
  }
  const std::vector<uint8_t>& bytes() const { return out_; }
  bool write(const std::string& path) const {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(out_.data()), static_cast<std::streamsize>(out_.size()));
    return static_cast<bool>(f);
  }

 private:
  void field(size_t at, const std::string& s, size_t width) {
    std::memcpy(out_.data() + at, s.data(), s.size() < width ? s.size() : width);
  }
  void le(size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) out_[at + static_cast<size_t>(k)] = static_cast<uint8_t>(v >> (8 * k));
  }
  std::vector<uint8_t> out_;
};

}  // namespace qx5test

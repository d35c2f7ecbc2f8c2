// Bounded view of dump bytes.
//
// Every formatter and text helper reads a record through a Bytes view, which
// carries the record's length and the offset of its first byte in the dump
// file. Reads are little-endian and unaligned-safe. A read that would reach
// past the end of the view yields 0 (or an empty text) instead of touching
// memory outside the record; formatters test has() where a missing field
// must be reported rather than shown as 0.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace qx5 {

struct Bytes {
  const uint8_t* p = nullptr;
  uint32_t n = 0;
  uint32_t base = 0;  // offset of p[0] in the dump file (or engine address)

  constexpr Bytes() = default;
  constexpr Bytes(const uint8_t* data, uint32_t len, uint32_t fileOffset = 0) : p(data), n(len), base(fileOffset) {}

  uint32_t size() const { return n; }
  bool empty() const { return n == 0; }
  const uint8_t* data() const { return p; }

  // True when len bytes starting at off lie inside the view.
  bool has(uint64_t off, uint64_t len) const { return off <= n && len <= n - off; }

  // The 32-bit "address" of a byte as the output shows it: its offset in the
  // dump file, stable across runs and machines.
  uint32_t addr(uint32_t off = 0) const { return base + off; }

  // The part [off, off+len) clipped to the view.
  Bytes sub(uint64_t off, uint64_t len) const {
    if (off >= n) return Bytes(p ? p + n : nullptr, 0, base + n);
    uint32_t o = static_cast<uint32_t>(off);
    uint64_t room = n - o;
    return Bytes(p + o, static_cast<uint32_t>(len < room ? len : room), base + o);
  }
  Bytes from(uint64_t off) const { return sub(off, n); }

  uint8_t u8(uint64_t off) const { return off < n ? p[off] : 0; }
  int8_t i8(uint64_t off) const { return static_cast<int8_t>(u8(off)); }
  uint16_t u16(uint64_t off) const { return static_cast<uint16_t>(load(off, 2)); }
  int16_t i16(uint64_t off) const { return static_cast<int16_t>(u16(off)); }
  uint32_t u32(uint64_t off) const { return static_cast<uint32_t>(load(off, 4)); }
  int32_t i32(uint64_t off) const { return static_cast<int32_t>(u32(off)); }
  uint64_t u64(uint64_t off) const { return load(off, 8); }
  int64_t i64(uint64_t off) const { return static_cast<int64_t>(u64(off)); }
  // Big-endian reads, for network protocol data inside a record.
  uint16_t u16be(uint64_t off) const { return static_cast<uint16_t>(loadBig(off, 2)); }
  uint32_t u32be(uint64_t off) const { return static_cast<uint32_t>(loadBig(off, 4)); }
  uint64_t u64be(uint64_t off) const { return loadBig(off, 8); }
  // A stored engine pointer: always a 32-bit value, never a host pointer.
  uint32_t ptr(uint64_t off) const { return u32(off); }

  // A fixed-width text field: up to its first NUL, never past its width or
  // the end of the view.
  std::string_view text(uint64_t off, uint64_t width) const {
    Bytes f = sub(off, width);
    if (f.n == 0) return {};
    const void* z = std::memchr(f.p, 0, f.n);
    size_t len = z ? static_cast<size_t>(static_cast<const uint8_t*>(z) - f.p) : f.n;
    return std::string_view(reinterpret_cast<const char*>(f.p), len);
  }
  // The raw characters of a field, NULs included, clipped to the view.
  std::string_view chars(uint64_t off, uint64_t width) const {
    Bytes f = sub(off, width);
    return std::string_view(reinterpret_cast<const char*>(f.p), f.n);
  }

 private:
  uint64_t load(uint64_t off, unsigned width) const {
    if (!has(off, width)) return 0;
    uint64_t v = 0;
    for (unsigned k = 0; k < width; ++k) v |= static_cast<uint64_t>(p[off + k]) << (8 * k);
    return v;
  }
  uint64_t loadBig(uint64_t off, unsigned width) const {
    if (!has(off, width)) return 0;
    uint64_t v = 0;
    for (unsigned k = 0; k < width; ++k) v = (v << 8) | p[off + k];
    return v;
  }
};

}  // namespace qx5

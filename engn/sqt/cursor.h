// A forward reader over a bounded view, for stream-shaped data: records
// walked by their own lengths, length-prefixed objects nested inside each
// other (log pages, network protocol buffers).
//
//   Cursor c(page);
//   while (!c.atEnd()) {
//     const uint16_t len = c.peek().u16(0);
//     Cursor rec = c.child(len);       // the record, never past the page
//     if (c.ranOut()) ...              // the length claimed more than was left
//   }
//
// A read or a narrowing that asks for more than is left yields what is left
// (reads give 0), moves the cursor to the end and marks it as run out, so a
// walk always ends and never reads past its view.
#pragma once

#include <cstdint>

#include "bytes.h"

namespace qx5 {

class Cursor {
 public:
  Cursor() = default;
  explicit Cursor(const Bytes& view) : view_(view) {}

  uint32_t pos() const { return pos_; }
  uint32_t remaining() const { return view_.size() - pos_; }
  bool atEnd() const { return pos_ >= view_.size(); }
  // True once any read, take or child asked for more bytes than were left.
  bool ranOut() const { return ranOut_; }
  // The whole view, and what is left of it (without moving).
  const Bytes& view() const { return view_; }
  Bytes peek() const { return view_.from(pos_); }
  // The file offset (or engine address) of the next byte.
  uint32_t addr() const { return view_.addr(pos_); }

  // The next n bytes, or what is left of them.
  Bytes take(uint64_t n) {
    const Bytes b = view_.sub(pos_, n);
    advance(n);
    return b;
  }
  // A cursor over the next len bytes, which this cursor moves past.
  Cursor child(uint64_t len) { return Cursor(take(len)); }
  // Moves past n bytes; false when fewer were left.
  bool skip(uint64_t n) { return advance(n); }

  uint8_t u8() { return static_cast<uint8_t>(read(1, view_.u8(pos_))); }
  uint16_t u16() { return static_cast<uint16_t>(read(2, view_.u16(pos_))); }
  uint32_t u32() { return static_cast<uint32_t>(read(4, view_.u32(pos_))); }
  uint64_t u64() { return read(8, view_.u64(pos_)); }
  uint16_t u16be() { return static_cast<uint16_t>(read(2, view_.u16be(pos_))); }
  uint32_t u32be() { return static_cast<uint32_t>(read(4, view_.u32be(pos_))); }
  uint64_t u64be() { return read(8, view_.u64be(pos_)); }

 private:
  bool advance(uint64_t n) {
    if (n > remaining()) {
      pos_ = view_.size();
      ranOut_ = true;
      return false;
    }
    pos_ += static_cast<uint32_t>(n);
    return true;
  }
  // The value read at pos_ when `width` bytes are left, else 0.
  uint64_t read(uint32_t width, uint64_t value) { return advance(width) ? value : 0; }

  Bytes view_;
  uint32_t pos_ = 0;
  bool ranOut_ = false;
};

}  // namespace qx5

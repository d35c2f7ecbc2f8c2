/*
 * Prints catalog values as hex digits and long texts as raw characters, straight to the output.
 */
#include "platform/catalog_text_engine.h"

#include <string_view>

namespace qx5::engine {

void sqlz_print_data_value(Out& out, int32_t, int32_t length, const Bytes& value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // Separators placed before the byte of that index in a timestamp.
  static constexpr char kTimestampSeparator[10] = {0, 0, '-', '-', '-', '.', '.', '.', 0, 0};
  // A negative length prints nothing, and a corrupt large one stops at 4096 bytes.
  const int32_t n = length < 0 ? 0 : (length > 4096 ? 4096 : length);
  for (int32_t k = 0; k < n; ++k) {
    // Bytes 20 24 01 15 10 30 00 12 34 56 give 2024-01-15-10.30.00.123456. The test for 10 also
    // keeps k inside the separator table.
    if (n == 10 && kTimestampSeparator[k] != 0) out.put(kTimestampSeparator[k]);
    const uint8_t b = value.u8(static_cast<uint32_t>(k));
    out.put(kDigits[b >> 4]);
    out.put(kDigits[b & 0xF]);
  }
}

void sqlz_print_long_text(Out& out, const Bytes& text, int64_t length) {
  out.put(' ');
  if (length > 0) {
    // The check above keeps a negative length from becoming a huge unsigned one.
    const Bytes b = text.sub(0, static_cast<uint64_t>(length));
    out.write(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
  }
  out.put('\n');
}

}  // namespace qx5::engine

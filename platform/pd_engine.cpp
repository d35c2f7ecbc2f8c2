/*
 * Answers index lookups from fixed rules and writes formatted text into buffers the caller owns.
 * Both writers leave a null or zero-sized buffer untouched and still return 0.
 */
#include "platform/pd_engine.h"

#include <cstring>

#include "engn/sqt/fmt.h"
#include "engn/sqt/out.h"
#include "platform/engine.h"

namespace qx5::engine {

namespace {
constexpr uint32_t kProduct = 3;
constexpr uint32_t kProductComponents = 184;
// One fallback row: 8 groups of 4 digits and a blank, 3 blanks, 16
// characters and a newline.
constexpr uint32_t kRowChars = 8 * 5 + 3 + 16 + 1;
constexpr uint32_t kLineRoom = 256;  // the routine's own line
}  // namespace

int32_t pdGetProductIndex(uint32_t productId) {
  if (productId == 0) return 0;
  if (productId == kProduct) return static_cast<int32_t>(kProduct);
  return -1;
}

int32_t pdGetCompIndex(int32_t productIndex, uint32_t componentId) {
  // Component 183 is the last one accepted for product 3; 184 gives -1.
  if (productIndex == static_cast<int32_t>(kProduct) && componentId < kProductComponents)
    return static_cast<int32_t>(componentId);
  if (productIndex == 0 && componentId == 0) return 0;
  return -1;
}

int32_t pdInvokeFmtFnc(uint32_t typeId, uint32_t length, const Bytes& data, char* buffer, uint32_t size,
                       int32_t flags, const char* prefix, const char* suffix) {
  if (buffer == nullptr || size == 0) return 0;
  // Only as many bytes as their rows fit into the buffer.
  uint32_t rows = size > kLineRoom ? (size - kLineRoom) / kRowChars : 0;
  // A size of 1024 leaves 768 characters after the line's room, which is 12 rows of 60, so at most
  // 192 bytes are shown. Sizes up to 256 show none.
  Bytes shown = data.sub(0, length).sub(0, static_cast<uint64_t>(rows) * 16);
  Out text;
  engineFormatterStandIn(text, "pdInvokeFmtFnc", shown, "typeId=0x%08X, length=%u, size=%u, %d, \"%s\", \"%s\"",
                         typeId, length, size, flags, prefix ? prefix : "", suffix ? suffix : "");
  const std::string& t = text.text();
  // The row estimate doesn't bound a long prefix or suffix, so the text is cut again here. Size is
  // at least 1, so size - 1 can't wrap.
  size_t n = t.size() < size - 1 ? t.size() : size - 1;
  std::memcpy(buffer, t.data(), n);
  buffer[n] = '\0';
  return 0;
}

// The unnamed parameters don't affect the text.
int32_t pdGetIdentifierStrings(uint32_t identifier, uint32_t, uint32_t, uint32_t, uint32_t, char* buffer, uint32_t size,
                               uint32_t, uint32_t) {
  if (buffer == nullptr || size == 0) return 0;
  std::memset(buffer, 0, size);
  qx5::snfmt(buffer, size, "trcid(%u)", identifier);
  return 0;
}

}  // namespace qx5::engine

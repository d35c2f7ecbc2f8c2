#include "format_context.h"

#include <cstring>

namespace qx5 {

void initFormatContext(FormatContext* ctx) {
  ctx->indentWidth = 3;
  ctx->level = 0;
  ctx->showAllEntries = 0;
  ctx->followPointers = 0;
}

int32_t fillBlanks(char* buf, int32_t n) {
  if (n < 0) n = 0;
  std::memset(buf, ' ', static_cast<size_t>(n));
  buf[n] = '\0';
  return n;
}

void Indent::set(int32_t n) {
  if (n < 0) n = 0;
  if (n > kMaxIndent) n = kMaxIndent;
  len_ = fillBlanks(buf_, n);
}

void writeStructHeader(Out& out, const FormatContext& ctx, const char* name, const Bytes& data, uint32_t size) {
  Indent ind(ctx);
  out.printf("\n%s%s: Address:%p, Size:x%X, Size:%u\n", ind.c_str(), name, data.addr(), size, size);
}

void writeFieldLabel(Out& out, const FormatContext& ctx, uint32_t offset, const char* name, FieldStyle style) {
  Indent ind(ctx);
  if (style == FieldStyle::X04)
    out.printf("%sx%04X\t%-30s", ind.c_str(), offset, name);
  else
    out.printf("%s0X%03X\t%-30s", ind.c_str(), offset, name);
}

void writeFlagName(Out& out, const FormatContext& ctx, const char* name) {
  Indent ind(ctx);
  out.printf("%s\t  - %s\n", ind.c_str(), name);
}

void writePtrValue(Out& out, uint32_t value) {
  if (value == 0)
    out.write("NULL\n");
  else
    out.printf("%p\n", value);
}

}  // namespace qx5

#include "format_context.h"

#include <cstring>

#include "digits.h"

namespace qx5 {

void initFormatContext(FormatContext* ctx) {
  ctx->indentWidth = 3;
  ctx->level = 0;
  ctx->showAllEntries = 0;
  ctx->followPointers = 0;
  ctx->memory = nullptr;
  ctx->followDepth = 0;
  ctx->maxFollowDepth = kMaxFollowDepth;
}

void startLine(Out& out, const FormatContext& ctx) { startLine(out, ctx, 0); }

void startLine(Out& out, const FormatContext& ctx, int32_t extra) {
  FormatContext at = ctx;
  at.level += extra;
  out.fill(' ', indentBlanks(at));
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

// Built straight in the output buffer: exactly the text of
// "\n%s%s: Address:%p, Size:x%X, Size:%u\n".
void writeStructHeader(Out& out, const FormatContext& ctx, const char* name, const Bytes& data, uint32_t size) {
  const Indent ind(ctx);
  if (name == nullptr) name = "(null)";
  const size_t nameLen = std::strlen(name);
  const std::string_view blanks = ind.view();
  char* p = out.reserve(1 + blanks.size() + nameLen + 64);
  if (p == nullptr) return;  // a closed stream drops its writes
  *p++ = '\n';
  std::memcpy(p, blanks.data(), blanks.size());
  p += blanks.size();
  std::memcpy(p, name, nameLen);
  p += nameLen;
  std::memcpy(p, ": Address:", 10);
  p = digits::hex(p + 10, data.addr(), 8);
  std::memcpy(p, ", Size:x", 8);
  p = digits::hex(p + 8, size, 1);
  std::memcpy(p, ", Size:", 7);
  p = digits::udec(p + 7, size);
  *p++ = '\n';
  out.commit(p);
}

size_t indentBlanks(const FormatContext& ctx) {
  int64_t blanks = static_cast<int64_t>(ctx.level) * ctx.indentWidth;
  if (blanks < 0) blanks = 0;
  if (blanks > kMaxIndent) blanks = kMaxIndent;
  return static_cast<size_t>(blanks);
}

// The field line is the most written text of the program, so it is built
// straight in the output buffer; the text is exactly that of the formats
// "%sx%04X\t%-30s" and "%s0X%03X\t%-30s".
namespace {
constexpr char kSixteenBlanks[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
// n blanks at p, stored 16 at a time (up to 15 bytes past them are
// touched; the caller's room allows it and later text overwrites them).
inline char* putBlanks(char* p, size_t n) {
  for (size_t k = 0; k < n; k += 16) std::memcpy(p + k, kSixteenBlanks, 16);
  return p + n;
}
}  // namespace

char* putFieldLabel(char* p, size_t blanks, uint32_t offset, const char* name, size_t nameLen, FieldStyle style) {
  p = putBlanks(p, blanks);
  if (style == FieldStyle::X04) {
    *p++ = 'x';
    p = digits::hex(p, offset, 4);
  } else {
    *p++ = '0';
    *p++ = 'X';
    p = digits::hex(p, offset, 3);
  }
  *p++ = '\t';
  std::memcpy(p, name, nameLen);
  p += nameLen;
  if (nameLen < kFieldNameWidth) p = putBlanks(p, kFieldNameWidth - nameLen);
  return p;
}

void writeFieldLabel(Out& out, const FormatContext& ctx, uint32_t offset, const char* name, FieldStyle style) {
  if (name == nullptr) name = "(null)";
  const size_t blanks = indentBlanks(ctx);
  const size_t nameLen = std::strlen(name);
  char* p = out.reserve(fieldLabelRoom(blanks, nameLen));
  if (p == nullptr) return;  // a closed stream drops its writes
  out.commit(putFieldLabel(p, blanks, offset, name, nameLen, style));
}

void writeFlagName(Out& out, const FormatContext& ctx, const char* name) {
  Indent ind(ctx);
  out.printf("%s\t  - %s\n", ind.c_str(), name);
}

void writePtrValue(Out& out, uint32_t value) {
  if (value == 0) {
    out.write("NULL\n");
    return;
  }
  char buf[9];
  digits::hex(buf, value, 8);
  buf[8] = '\n';
  out.write(buf, sizeof buf);
}

}  // namespace qx5

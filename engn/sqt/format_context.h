// Format context and the field-per-line style shared by the structure
// formatters: a header line naming the structure, then one line per field
// with its offset, name and value, nested structures one level deeper.
#pragma once

#include <cstdint>
#include <string_view>

#include "bytes.h"
#include "out.h"

namespace qx5 {

namespace engine {
class EngineMemory;
}

// Deepest chain of followed pointers: a structure reached through more
// pointers than this is not printed (which also ends a cycle).
constexpr uint32_t kMaxFollowDepth = 32;

struct FormatContext {
  int32_t indentWidth = 3;
  int32_t level = 0;
  uint8_t showAllEntries = 0;
  uint8_t followPointers = 0;
  // The engine memory that followed pointers are read through; none on the
  // dump path. Tests and the live inspection commands hand in their own.
  const engine::EngineMemory* memory = nullptr;
  // Pointers followed on the way to what prints now, and the bound.
  uint32_t followDepth = 0;
  uint32_t maxFollowDepth = kMaxFollowDepth;
};

void initFormatContext(FormatContext* ctx);

// Writes n blanks and a NUL into buf (which holds n + 1 bytes); returns n.
int32_t fillBlanks(char* buf, int32_t n);

// Raises the level for the lifetime of the guard; the level is restored on
// every return path, so sibling structures print at the same indentation.
class LevelUp {
 public:
  explicit LevelUp(FormatContext& ctx, int32_t by = 1) : ctx_(ctx), saved_(ctx.level) { ctx_.level += by; }
  ~LevelUp() { ctx_.level = saved_; }
  LevelUp(const LevelUp&) = delete;
  LevelUp& operator=(const LevelUp&) = delete;

 private:
  FormatContext& ctx_;
  int32_t saved_;
};

// Deepest indent the formatters build: deeper levels print at this indent.
constexpr int32_t kMaxIndent = 120;

// Writes the indent of the context's level: every line that starts at the
// current level starts here.
void startLine(Out& out, const FormatContext& ctx);
// The same for an indent of the context's level plus `extra` levels.
void startLine(Out& out, const FormatContext& ctx, int32_t extra);

// The indent of the context's current level as text.
class Indent {
 public:
  explicit Indent(const FormatContext& ctx) { set(ctx.level * ctx.indentWidth); }
  // No context: no indent.
  explicit Indent(const FormatContext* ctx) { set(ctx ? ctx->level * ctx->indentWidth : 0); }
  explicit Indent(int32_t blanks) { set(blanks); }
  const char* c_str() const { return buf_; }
  std::string_view view() const { return std::string_view(buf_, static_cast<size_t>(len_)); }

 private:
  void set(int32_t n);
  char buf_[kMaxIndent + 1];
  int32_t len_ = 0;
};

// "\n" and the structure header line "%s%s: Address:%p, Size:x%X, Size:%u\n".
// The address is the offset of the structure's bytes in the dump file.
void writeStructHeader(Out& out, const FormatContext& ctx, const char* name, const Bytes& data, uint32_t size);

// Field lines: "%sx%04X\t%-30s" (the usual form) and "%s0X%03X\t%-30s" (the
// variant of the long-field, LOB and table-cache formatters). The value
// follows on the same line.
enum class FieldStyle : uint8_t { X04, ZeroX03 };
void writeFieldLabel(Out& out, const FormatContext& ctx, uint32_t offset, const char* name,
                     FieldStyle style = FieldStyle::X04);

// The pieces of the field line for callers that build a whole line in the
// output buffer: the indent width of the context's level (as Indent
// computes it), the room a label needs, and the label itself, written at p
// (which has that room); returns the position after it.
constexpr size_t kFieldNameWidth = 30;
size_t indentBlanks(const FormatContext& ctx);
inline size_t fieldLabelRoom(size_t blanks, size_t nameLen) {
  // The blanks are stored 16 at a time, so up to 15 more bytes are touched.
  return blanks + 16 + 3 + 24 + 1 + (nameLen > kFieldNameWidth ? nameLen : kFieldNameWidth) + 16;
}
char* putFieldLabel(char* p, size_t blanks, uint32_t offset, const char* name, size_t nameLen, FieldStyle style);

// "%s\t  - %s\n": one line per set flag that has a name.
void writeFlagName(Out& out, const FormatContext& ctx, const char* name);

// Pointer value form: "%p\n", or "NULL\n" when zero.
void writePtrValue(Out& out, uint32_t value);

}  // namespace qx5

#include "fields.h"

#include <cstring>

#include "digits.h"
#include "bounds.h"
#include "follow.h"
#include "hexrows.h"
#include "valuetext.h"

namespace qx5 {

namespace fielddetail {
void fieldOutsideItsStructure(const char*) {}
}  // namespace fielddetail

const char* findName(const NameTable& t, int64_t value) {
  for (const CodeName& c : t.names)
    if (c.value == value) return c.name;
  return nullptr;
}

uint32_t readWidth(Read r) {
  switch (r) {
    case Read::I8: case Read::U8: return 1;
    case Read::I16: case Read::U16: return 2;
    case Read::I32: case Read::U32: return 4;
    case Read::I64: case Read::U64: return 8;
  }
  return 4;
}

namespace {
inline int64_t readValue(const Bytes& s, uint32_t off, Read r) {
  switch (r) {
    case Read::I8: return s.i8(off);
    case Read::U8: return s.u8(off);
    case Read::I16: return s.i16(off);
    case Read::U16: return s.u16(off);
    case Read::I32: return s.i32(off);
    case Read::U32: return s.u32(off);
    case Read::I64: return s.i64(off);
    case Read::U64: return static_cast<int64_t>(s.u64(off));
  }
  return 0;
}

}  // namespace

int64_t readSigned(const Bytes& s, uint32_t off, Read r) { return readValue(s, off, r); }
uint64_t readUnsigned(const Bytes& s, uint32_t off, Read r) { return static_cast<uint64_t>(readValue(s, off, r)); }

void writeCodeName(Out& out, const NameTable& t, int64_t value) {
  if (const char* name = findName(t, value)) {
    out.write(std::string_view(name));
  } else {
    const FmtArg a = makeArg(static_cast<int32_t>(value));
    out.vprintf(t.unknown.text, &a, 1);
  }
}

int codeNameText(char* buf, size_t size, const NameTable& t, int64_t value) {
  const char* name = findName(t, value);
  if (name == nullptr) {
    const FmtArg a = makeArg(static_cast<int32_t>(value));
    return formatToBuffer(buf, size, t.unknown.text, &a, 1);
  }
  const size_t len = std::strlen(name);
  if (size > 0) {
    const size_t n = len < size - 1 ? len : size - 1;
    std::memcpy(buf, name, n);
    buf[n] = '\0';
  }
  return static_cast<int>(len);
}

namespace {

// A code field without a table prints its number.
void writeCode(Out& out, const NameTable* t, int64_t v) {
  if (t != nullptr)
    writeCodeName(out, *t, v);
  else
    out.printf("%d", static_cast<int32_t>(v));
}

void writeFlagLines(Out& out, const FormatContext& ctx, std::span<const FlagName> flags, uint64_t v) {
  for (const FlagName& f : flags)
    if (f.mask != 0 && (v & f.mask) == f.mask) writeFlagName(out, ctx, f.name);
}

// Calls put(text) for the pieces of each name-block line, in table order.
template <class Put>
void eachBlockLine(std::string_view indent, std::span<const FlagName> flags, uint64_t v, Put&& put) {
  for (const FlagName& f : flags) {
    if (f.mask == 0 || (v & f.mask) != f.mask) continue;
    put(indent);
    put(std::string_view("\t - "));
    put(std::string_view(f.name));
    put(std::string_view("\n"));
  }
}

// The lines of a name block (the text of writeFlagBlock), each built in
// one piece in the output buffer.
void writeFlagBlockLines(Out& out, size_t blanks, std::span<const FlagName> flags, uint64_t v) {
  for (const FlagName& f : flags) {
    if (f.mask == 0 || (v & f.mask) != f.mask) continue;
    const size_t nameLen = std::strlen(f.name);
    char* p = out.reserve(blanks + 4 + nameLen + 1);
    if (p == nullptr) return;  // a closed stream drops its writes
    std::memset(p, ' ', blanks);
    p += blanks;
    std::memcpy(p, "\t - ", 4);
    p += 4;
    std::memcpy(p, f.name, nameLen);
    p += nameLen;
    *p++ = '\n';
    out.commit(p);
  }
}

// "%02x" of each byte, in stored order, and "\n".
void writeByteHex(Out& out, const Bytes& b) {
  static const char kDigits[] = "0123456789abcdef";
  char* p = out.reserve(2 * static_cast<size_t>(b.size()) + 1);
  if (p == nullptr) return;  // a closed stream drops its writes
  for (uint32_t k = 0; k < b.size(); ++k) {
    *p++ = kDigits[b.data()[k] >> 4];
    *p++ = kDigits[b.data()[k] & 0xF];
  }
  *p++ = '\n';
  out.commit(p);
}

// Number lines, written straight into the output buffer: exactly the text
// of the printf conversion named at each call.
void writeDecLine(Out& out, int64_t v) {
  char* p = out.reserve(digits::kMaxDigits + 1);
  if (p == nullptr) return;
  p = digits::dec(p, v);
  *p++ = '\n';
  out.commit(p);
}
void writeUDecLine(Out& out, uint64_t v) {
  char* p = out.reserve(digits::kMaxDigits + 1);
  if (p == nullptr) return;
  p = digits::udec(p, v);
  *p++ = '\n';
  out.commit(p);
}
void writeHexLine(Out& out, uint64_t v, unsigned minDigits) {
  char* p = out.reserve(digits::kMaxDigits + 2);
  if (p == nullptr) return;
  *p++ = 'x';
  p = digits::hex(p, v, minDigits);
  *p++ = '\n';
  out.commit(p);
}
// A text of len characters from a text routine, in buf (which has room
// for one more), and "\n" ("%s\n").
void writeTextLine(Out& out, char* buf, int len) {
  buf[len] = '\n';
  out.write(buf, static_cast<size_t>(len) + 1);
}

// "%d" of a 32-bit value, straight into the output.
void writeInt(Out& out, int32_t v) {
  char* p = out.reserve(digits::kMaxDigits);
  if (p == nullptr) return;
  out.commit(digits::dec(p, v));
}

// A pointer to a text: followed, the text stands in place of the value; a
// pointer into memory that holds none of it keeps its value and the notice.
void writePointerText(Out& out, FormatContext& ctx, uint32_t p, const Field& f) {
  if (!ctx.followPointers || p == 0) {
    writePtrValue(out, p);
    return;
  }
  const Bytes text = engineBytes(ctx, p, f.len);
  if (text.size() == 0)
    writeNotFollowed(out, ctx, p, f.name ? f.name : "pointer");
  else
    out.printf("%s\n", text.text(0, f.len));
}

// The element count an array field asks for, before the bytes bound it.
uint64_t wantedCount(const Bytes& s, const Field& f, uint32_t firstOff) {
  switch (f.array.kind) {
    case Count::None: return 1;
    case Count::Fixed: return f.array.fixed;
    case Count::FromField: {
      const int64_t n = readValue(s, f.array.countOff, f.array.countRead);
      return n < 0 ? 0 : static_cast<uint64_t>(n);
    }
    case Count::Fits:
      return f.array.elemSize == 0 || firstOff >= s.size() ? 0 : (s.size() - firstOff) / f.array.elemSize;
  }
  return 0;
}

// The array a followed pointer reaches: as many elements as the count asks
// for, at most the field's cap, as far as engine memory holds them.
void writePointeeArray(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const char* what = f.name ? f.name : "pointer";
  FollowStep step(ctx);
  if (!step.ok()) {
    step.stopNotice(out, what);
    return;
  }
  const Layout& l = *f.layout;
  uint64_t want = wantedCount(s, f, 0);
  if (want > f.len) want = f.len;
  if (l.size == 0) return;
  const Bytes arr = engineBytes(ctx, s.ptr(f.off), static_cast<uint32_t>(want * l.size));
  const uint32_t got = arr.size() / l.size;
  if (l.printArray != nullptr) {
    l.printArray(out, ctx, arr, got);
  } else if (l.print != nullptr) {
    for (uint32_t i = 0; i < got; ++i) l.print(out, ctx, arr.sub(static_cast<uint64_t>(i) * l.size, l.size));
  }
  if (got < want) writeOutsideRecord(out, &ctx, what);
}

void writeValue(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const bool wide = readWidth(f.read) == 8;
  const int64_t sv = readValue(s, f.off, f.read);
  const uint64_t uv = static_cast<uint64_t>(sv);
  char buf[257];  // a value text of up to 255 characters, its NUL or newline
  switch (f.show) {
    case Show::Dec:
      writeDecLine(out, wide ? sv : static_cast<int32_t>(sv));  // "%I64d\n" / "%d\n"
      break;
    case Show::UDec:
      writeUDecLine(out, wide ? uv : static_cast<uint32_t>(uv));  // "%I64u\n" / "%u\n"
      break;
    case Show::Hex:
      writeHexLine(out, wide ? uv : static_cast<uint32_t>(uv), 1);  // "x%I64X\n" / "x%X\n"
      break;
    case Show::Hex08:
      writeHexLine(out, wide ? uv : static_cast<uint32_t>(uv), wide ? 16 : 8);  // "x%016I64X\n" / "x%08X\n"
      break;
    case Show::Ptr:
      writePtrValue(out, static_cast<uint32_t>(uv));
      break;
    case Show::Bool:
      writeTextLine(out, buf, formatBoolHex(static_cast<int32_t>(sv), buf, sizeof buf - 1));
      break;
    case Show::Lsn:
      writeTextLine(out, buf, formatLsn(s.sub(f.off, 6), buf, sizeof buf - 1));
      break;
    case Show::Tid:
      writeTextLine(out, buf, formatTid(s.sub(f.off, 6), buf, sizeof buf - 1));
      break;
    case Show::Lsn8:
      writeTextLine(out, buf, formatLsn8(s.sub(f.off, 8), buf, sizeof buf - 1));
      break;
    case Show::ObjId:
      writeTextLine(out, buf, formatObjId(s.sub(f.off, 9), buf, sizeof buf - 1));
      break;
    case Show::SpinLock:
      writeTextLine(out, buf, formatSpinLock(s.sub(f.off, f.len ? f.len : 4), buf, sizeof buf - 1));
      break;
    case Show::Latch:
      writeTextLine(out, buf, formatSlatchCas32(s.sub(f.off, f.len ? f.len : 4), buf, sizeof buf - 1));
      break;
    case Show::Enum:
      writeCode(out, f.names, sv);
      out.put('\n');
      break;
    case Show::EnumNum:  // "%d (%s)\n"
      writeInt(out, static_cast<int32_t>(sv));
      out.write(" (");
      writeCode(out, f.names, sv);
      out.write(")\n");
      break;
    case Show::Flags:
      writeHexLine(out, wide ? uv : static_cast<uint32_t>(uv), wide ? 16 : 8);  // "x%016I64X\n" / "x%08X\n"
      writeFlagLines(out, ctx, f.flags, uv);
      break;
    case Show::FlagLines:
      writeFlagLines(out, ctx, f.flags, uv);
      break;
    case Show::Text:  // "%s\n"
      out.write(s.text(f.off, f.len));
      out.put('\n');
      break;
    case Show::HexRows:
      out.put('\n');
      printHexRows(out, &ctx, s.sub(f.off, f.len), static_cast<int32_t>(f.len));
      break;
    case Show::HexRowsDeeper: {
      out.put('\n');
      LevelUp deeper(ctx);
      printHexRows(out, &ctx, s.sub(f.off, f.len), static_cast<int32_t>(f.len));
      break;
    }
    case Show::Nested:
      if (f.nested) f.nested(out, ctx, s.sub(f.off, f.len ? f.len : s.size()));
      break;
    case Show::Pointer:
      writePtrValue(out, static_cast<uint32_t>(uv));
      if (ctx.followPointers && uv != 0 && f.layout != nullptr)
        printPointee(out, ctx, static_cast<uint32_t>(uv), *f.layout, f.name ? f.name : "pointer");
      break;
    case Show::PointerText:
      writePointerText(out, ctx, static_cast<uint32_t>(uv), f);
      break;
    case Show::PointerArray:
      writePtrValue(out, static_cast<uint32_t>(uv));
      if (ctx.followPointers && uv != 0 && f.layout != nullptr) writePointeeArray(out, ctx, s, f);
      break;
    case Show::Label:
      out.put('\n');
      break;
    case Show::Custom:
      if (f.custom) f.custom(out, ctx, s, f);
      break;
    case Show::NameNum:  // "%s (%d)\n"
      writeCode(out, f.names, sv);
      out.write(" (");
      writeInt(out, static_cast<int32_t>(sv));
      out.write(")\n");
      break;
    case Show::ByteHex:
      writeByteHex(out, s.sub(f.off, f.len));
      break;
    case Show::FlagBlock:
      writeFlagBlockLines(out, indentBlanks(ctx), f.flags, uv);
      out.put('\n');
      break;
  }
}

}  // namespace

int writeFlagBlock(char* buf, size_t size, std::string_view indent, std::span<const FlagName> flags, uint64_t value) {
  size_t len = 0;
  eachBlockLine(indent, flags, value, [&](std::string_view t) {
    if (len < size) {
      size_t room = size - 1 - len;
      std::memcpy(buf + len, t.data(), t.size() < room ? t.size() : room);
    }
    len += t.size();
  });
  if (size > 0) buf[len < size ? len : size - 1] = '\0';
  return static_cast<int>(len);
}

namespace {
// A whole line of a named number or pointer field, label and value, built
// in one piece in the output buffer (the commonest line of all). Returns
// false for the other value forms.
bool writeNumberLine(Out& out, const FormatContext& ctx, const Bytes& s, const Field& f, FieldStyle style) {
  if (f.name == nullptr) return false;
  switch (f.show) {
    case Show::Dec: case Show::UDec: case Show::Hex: case Show::Hex08: case Show::Ptr: break;
    default: return false;
  }
  const size_t blanks = indentBlanks(ctx);
  const size_t nameLen = std::strlen(f.name);
  char* p = out.reserve(fieldLabelRoom(blanks, nameLen) + digits::kMaxDigits + 2);
  if (p == nullptr) return true;  // a closed stream drops its writes
  p = putFieldLabel(p, blanks, f.off, f.name, nameLen, style);
  const bool wide = readWidth(f.read) == 8;
  const int64_t sv = readValue(s, f.off, f.read);
  const uint64_t uv = static_cast<uint64_t>(sv);
  switch (f.show) {
    case Show::Dec:  // "%I64d\n" / "%d\n"
      p = digits::dec(p, wide ? sv : static_cast<int32_t>(sv));
      break;
    case Show::UDec:  // "%I64u\n" / "%u\n"
      p = digits::udec(p, wide ? uv : static_cast<uint32_t>(uv));
      break;
    case Show::Hex:  // "x%I64X\n" / "x%X\n"
      *p++ = 'x';
      p = digits::hex(p, wide ? uv : static_cast<uint32_t>(uv), 1);
      break;
    case Show::Hex08:  // "x%016I64X\n" / "x%08X\n"
      *p++ = 'x';
      p = digits::hex(p, wide ? uv : static_cast<uint32_t>(uv), wide ? 16 : 8);
      break;
    default:  // Show::Ptr: "%p\n", or "NULL\n" when zero
      if (static_cast<uint32_t>(uv) == 0) {
        std::memcpy(p, "NULL", 4);
        p += 4;
      } else {
        p = digits::hex(p, static_cast<uint32_t>(uv), 8);
      }
      break;
  }
  *p++ = '\n';
  out.commit(p);
  return true;
}
}  // namespace

namespace {
void printOne(Out& out, FormatContext& ctx, const Bytes& s, const Field& f, FieldStyle style) {
  if (writeNumberLine(out, ctx, s, f, style)) return;
  if (f.name != nullptr && f.show != Show::FlagLines) writeFieldLabel(out, ctx, f.off, f.name, style);
  writeValue(out, ctx, s, f);
}

// An array field: element i is the field at off + i * elemSize, named
// "<name>[i]"; the elements that lie wholly inside the bytes print, then
// the notice when the count asks for more.
void printArray(Out& out, FormatContext& ctx, const Bytes& s, const Field& f, FieldStyle style) {
  const uint64_t want = wantedCount(s, f, f.off);
  const uint32_t width = static_cast<uint32_t>(fielddetail::extentOf(f));
  const uint32_t step = f.array.elemSize;
  uint64_t shown = 0;
  if (f.off <= s.size() && width <= s.size() - f.off) {
    const uint64_t room = s.size() - f.off - width;
    shown = step == 0 ? 1 : room / step + 1;
    if (shown > want) shown = want;
  }
  char label[128];
  Field e = f;
  e.array = {};
  for (uint64_t i = 0; i < shown; ++i) {
    e.off = static_cast<uint32_t>(f.off + i * step);
    if (f.name != nullptr) {
      snfmt(label, "%s[%u]", f.name, static_cast<uint32_t>(i));
      e.name = label;
    }
    printOne(out, ctx, s, e, style);
  }
  if (shown < want) writeOutsideRecord(out, &ctx, f.name ? f.name : "array");
}
}  // namespace

void printField(Out& out, FormatContext& ctx, const Bytes& s, const Field& f, FieldStyle style) {
  if (f.array.kind != Count::None && f.show != Show::PointerArray)
    printArray(out, ctx, s, f, style);
  else
    printOne(out, ctx, s, f, style);
}

void printFields(Out& out, FormatContext& ctx, const Bytes& s, std::span<const Field> fields, FieldStyle style) {
  for (const Field& f : fields) printField(out, ctx, s, f, style);
}

void printStruct(Out& out, FormatContext& ctx, const Bytes& s, const StructDesc& d) {
  writeStructHeader(out, ctx, d.name, s, d.size);
  LevelUp up(ctx);
  printFields(out, ctx, s, d.fields, d.style);
}

void printStructArray(Out& out, FormatContext& ctx, const Bytes& data, uint32_t count, const ArrayDesc& d) {
  const uint32_t shown = elementsInside(data, 0, d.elementSize, count);
  writeStructHeader(out, ctx, d.name, data, d.elementSize);
  {
    LevelUp up(ctx);
    const Indent ind(ctx);
    for (uint32_t i = 0; i < shown; ++i) {
      out.printf("%s%s[%d]:\n", ind.c_str(), d.label, i);
      LevelUp entry(ctx, d.fieldsDeeper ? 1 : 0);
      printFields(out, ctx, data.sub(static_cast<uint64_t>(i) * d.elementSize, d.elementSize), d.fields, d.style);
    }
    if (shown < count) {
      char what[96];
      snfmt(what, "%s elements", d.name);
      writeOutsideRecord(out, &ctx, what);
    }
  }
  if (d.blankLineAfter) out.put('\n');
}

}  // namespace qx5

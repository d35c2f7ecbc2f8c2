/*
 * Prints binary records as labelled text, driven by tables of HdrField. printHdrStruct checks the
 * size, builds the dotted label, writes the opening banner and passes each table entry to
 * printHdrField, which picks the reader and the format from the entry's kind. A nested entry goes
 * to its structure's own printer or back into printHdrStruct with the current label as parent, so
 * the path grows by one name per level. Text is built in stack buffers and no state is kept
 * between calls.
 */
#include "hadr_style.h"

#include <cstring>

#include "engn/sqt/bounds.h"
#include "platform/engine.h"

namespace qx5 {

// A null field counts as empty, so parent "a" with no field gives "a." with the dot kept.
const char* hdrLabelText(char (&buf)[kHdrLabelSize], const char* parent, const char* field) {
  const char* f = field != nullptr ? field : "";
  if (parent != nullptr && parent[0] != '\0')
    snfmt(buf, sizeof buf, "%s.%s", parent, f);
  else
    snfmt(buf, sizeof buf, "%s", f);
  return buf;
}

namespace {

// n = (width - |S| - |L|) / 2, truncating toward zero; 6 when not positive.
int bannerCount(int width, const char* s, const char* l) {
  // The fallback of 6 also keeps n at 1 or more, which banner needs: its n - 1 is cast to size_t,
  // and a negative count would become a huge fill.
  const int n = (width - static_cast<int>(std::strlen(s)) - static_cast<int>(std::strlen(l))) / 2;
  return n <= 0 ? 6 : n;
}

// The label l comes before the structure name s in the output, the reverse of the parameter order.
void banner(Out& out, const char* word, int n, const char* s, const char* l) {
  out.fill('=', static_cast<size_t>(n));
  out.printf(" %s %s ( %s ) ", word, l, s);
  out.fill('=', static_cast<size_t>(n - 1));
  out.put('\n');
}

void writeLsnBytes(Out& out, const Bytes& b) {
  out.printf("%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X\n", b.u8(0), b.u8(1), b.u8(2), b.u8(3), b.u8(4), b.u8(5));
}

}  // namespace

// Width 68 here and 70 for End make up for the two extra letters of "Begin". With 20 characters of
// name and label, Begin gets 24 + 33 + 23 and End 25 + 31 + 24, both 80 columns; an odd sum gives
// 79.
void writeHdrBeginBanner(Out& out, const char* s, const char* l) { banner(out, "Begin", bannerCount(68, s, l), s, l); }

void writeHdrEndBanner(Out& out, const char* s, const char* l) { banner(out, "End", bannerCount(70, s, l), s, l); }

// A mask of several bits matches when at least one of them is set. Names come out in table order,
// and the result is the number of characters kept in buf.
int hdrFlagNames(char* buf, size_t size, std::span<const FlagName> flags, uint32_t value) {
  if (size == 0) return 0;
  buf[0] = '\0';
  size_t len = 0;
  for (const FlagName& f : flags) {
    if ((value & f.mask) == 0) continue;
    const int n = snfmt(buf + len, size - len, "%s", f.name);
    if (n > 0) len += static_cast<size_t>(n);
    // Clamping keeps size - len at 1 or more, so the next pass still has room for the terminator
    // and the subtraction can't wrap.
    if (len >= size) len = size - 1;
  }
  return static_cast<int>(len);
}

void printHdrTimePair(Out& out, uint32_t seconds, uint32_t microseconds, const char* parent, const char* field) {
  char label[kHdrLabelSize];
  char line[kHdrLabelSize];
  hdrLabelText(label, parent, field);
  snfmt(line, sizeof line, "%s%s", static_cast<const char*>(label), " seconds");
  out.printf("%40s: %u\n", static_cast<const char*>(line), seconds);
  snfmt(line, sizeof line, "%s%s", static_cast<const char*>(label), " microsec");
  out.printf("%40s: %u\n", static_cast<const char*>(line), microseconds);
}

// The view must reach 20 bytes, as the pointer is read at +16; the first 8 bytes are not printed.
void fmtHdrBufPosition(Out& out, Bytes position, const char* parent, const char* name) {
  char label[kHdrLabelSize];
  char line[kHdrLabelSize];
  hdrLabelText(label, parent, name);
  snfmt(line, sizeof line, "%s.%s", static_cast<const char*>(label), "hdrBufCycle");
  out.printf("%40s: %I64u\n", static_cast<const char*>(line), position.u64(8));
  snfmt(line, sizeof line, "%s.%s", static_cast<const char*>(label), "hdrBufPtr");
  out.printf("%40s: 0x%08X\n", static_cast<const char*>(line), position.u32(16));
}

void printHdrField(Out& out, const Bytes& data, const char* labelText, const HdrField& f) {
  const char* n = f.name;
  switch (f.kind) {
    case HdrKind::Ptr:
      out.printf("%40s: 0x%08X\n", n, data.u32(f.off));
      break;
    case HdrKind::UDec: {
      const uint64_t v = readUnsigned(data, f.off, f.read);
      // The conversion has to agree with the width of the argument passed, so the read width picks
      // both the format and the cast.
      if (readWidth(f.read) == 8)
        out.printf("%40s: %I64u\n", n, v);
      else if (readWidth(f.read) == 2)
        out.printf("%40s: %hu\n", n, static_cast<uint16_t>(v));
      else
        out.printf("%40s: %u\n", n, static_cast<uint32_t>(v));
      break;
    }
    case HdrKind::Dec:
      out.printf("%40s: %d\n", n, static_cast<int32_t>(readSigned(data, f.off, f.read)));
      break;
    case HdrKind::Flag:
    case HdrKind::FlagFalseBlank: {
      const bool set = readUnsigned(data, f.off, f.read) != 0;
      const char* no = f.kind == HdrKind::Flag ? "false" : "false ";
      out.printf("%40s: %s\n", n, set ? "true" : no);
      break;
    }
    case HdrKind::Spin: {
      char text[296];
      engine::spinLockToString(data.sub(f.off, 4), text, sizeof text);
      out.printf("%40s:\n%s\n", n, static_cast<const char*>(text));
      break;
    }
    case HdrKind::WaitPost: {
      char text[129];
      engine::waitPostToString(data.sub(f.off, 8), text, sizeof text);
      out.printf("%40s:\n%s\n", n, static_cast<const char*>(text));
      break;
    }
    case HdrKind::Lsn6:
      out.printf("%40s: ", n);
      writeLsnBytes(out, data.sub(f.off, 6));
      break;
    case HdrKind::Lsn8:
      out.printf("%40s: ", n);
      // The first two bytes of the field are skipped: offset 0x10 prints bytes 0x12 to 0x17. The
      // ull suffix makes the addition 64-bit, so it can't wrap.
      writeLsnBytes(out, data.sub(f.off + 2ull, 6));
      break;
    case HdrKind::TimePair:
      // The null parent leaves the bare field name as label, even inside a nested structure.
      printHdrTimePair(out, data.u32(f.off), data.u32(f.off + 4ull), nullptr, n);
      break;
    case HdrKind::Name: {
      // The signed value is recast for each number style: -1 shows as 0xFFFFFFFF, -1 or
      // 4294967295.
      const int64_t v = readSigned(data, f.off, f.read);
      char name[128] = "";
      // Without a table the name stays empty and the line shows the number alone, if its style has
      // one.
      if (f.names) codeNameText(name, sizeof name, *f.names, v);
      switch (f.num) {
        case HdrNum::Hex:
          out.printf("%40s: %s (0x%X)\n", n, static_cast<const char*>(name), static_cast<uint32_t>(v));
          break;
        case HdrNum::Dec:
          out.printf("%40s: %s (%d)\n", n, static_cast<const char*>(name), static_cast<int32_t>(v));
          break;
        case HdrNum::Unsigned:
          out.printf("%40s: %s (%u)\n", n, static_cast<const char*>(name), static_cast<uint32_t>(v));
          break;
        case HdrNum::None:
          out.printf("%40s: %s\n", n, static_cast<const char*>(name));
          break;
      }
      break;
    }
    case HdrKind::Flags: {
      const uint32_t v = data.u32(f.off);
      char names[256];
      hdrFlagNames(names, sizeof names, f.flags, v);
      out.printf("%40s: %s (0x%X)\n", n, static_cast<const char*>(names), v);
      break;
    }
    case HdrKind::Position:
      fmtHdrBufPosition(out, data.sub(f.off, 24), nullptr, n);
      break;
    case HdrKind::Nested:
      if (f.nested != nullptr) {
        const Bytes inner = data.sub(f.off, f.nested->size);
        // An irregular structure's own printer takes precedence over its field table, and it has
        // to do its own size check and banners.
        if (f.nested->print != nullptr)
          f.nested->print(out, inner, labelText, n);
        else
          printHdrStruct(out, inner, labelText, n, *f.nested);
      }
      break;
    case HdrKind::Custom:
      if (f.custom) f.custom(out, data, labelText, f);
      break;
  }
}

void printHdrFields(Out& out, const Bytes& data, const char* labelText, std::span<const HdrField> fields) {
  for (const HdrField& f : fields) printHdrField(out, data, labelText, f);
}

void printHdrStruct(Out& out, Bytes data, const char* parent, const char* field, const HdrStruct& s) {
  // The check comes before any output, so a short record gets the notice without banners. A longer
  // view is accepted, and its extra bytes are left alone.
  if (data.size() < s.size) {
    writeShortRecord(out, data, s.size);
    return;
  }
  char label[kHdrLabelSize];
  hdrLabelText(label, parent, field);
  writeHdrBeginBanner(out, s.name, label);
  // This is the address of the record itself, not a value read from it.
  if (s.addressLabel != nullptr) out.printf("%40s: 0x%08X\n", s.addressLabel, data.addr(0));
  printHdrFields(out, data, label, s.fields);
  writeHdrEndBanner(out, s.name, label);
  out.put('\n');
}

}  // namespace qx5

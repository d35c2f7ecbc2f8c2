/*
 * Turns captured DRDA communication buffers into indented trace text. formatDrdaTraceData passes
 * level 1 send and receive buffers to formatDssStream, which walks them one DSS at a time through
 * formatDss. The body of a DSS goes object by object to formatDdmObject, and collections recurse
 * into it again through decodeDdmCollection. The walkers advance by the byte count each step
 * returns, so a step that returned 0 would loop forever. DdmDecoderState keeps a DSS header cut
 * off by the end of a buffer, so successive buffers of one stream must arrive in order with the
 * same state.
 */
#include "formatters/drda/ddm_decoder.h"

#include <string>
#include <vector>

#include "engn/sqt/bounds.h"
#include "engn/sqt/cursor.h"
#include "formatters/drda/ddm_codepoints.h"
#include "formatters/drda/ddm_values.h"
#include "formatters/drda/drda_buffers.h"
#include "platform/engine.h"

namespace qx5 {

namespace {

constexpr uint32_t kWrapWidth = 70;
constexpr uint8_t kDssMarker = 0xD0;
constexpr uint32_t kDssHeader = 6;
// Two bytes of length and two of code point. The length counts these 4 bytes itself, so an object
// with an empty value has LL 4.
constexpr uint32_t kObjectHeader = 4;

inline bool shown(uint8_t b) { return b >= 0x20 && b <= 0x7D; }

const char* description(uint16_t cp) { return findCodePointEntry(cp).description; }

// Text of bytes, each itself from 0x20 to 0x7D, else "."; EBCDIC bytes
// through the engine's translation table first.
std::string asciiText(const Bytes& v) {
  // Starting from dots keeps one character per input byte, which the fixed columns of the hex dump
  // depend on.
  std::string s(v.size(), '.');
  for (uint32_t i = 0; i < v.size(); ++i)
    if (shown(v.u8(i))) s[i] = static_cast<char>(v.u8(i));
  return s;
}
std::string ebcdicText(const Bytes& v) {
  std::string s(v.size(), '.');
  for (uint32_t i = 0; i < v.size(); ++i) {
    // The range test must follow the translation: EBCDIC letters lie above 0x7D and would all fail
    // it as raw bytes.
    const uint8_t e = engine::sqlv_e2a[v.u8(i)];
    if (shown(e)) s[i] = static_cast<char>(e);
  }
  return s;
}

void putPairs(std::string& s, const Bytes& v, uint32_t from, uint32_t n) {
  for (uint32_t i = 0; i < n; ++i) s += strfmt("%2.02X", v.u8(from + i));
}
// The width counts from start, so a leading indentation does not shift the columns. s must be at
// least start long, or the unsigned subtraction wraps; text already wide enough is left alone.
void padTo(std::string& s, size_t start, size_t width) {
  if (s.size() - start < width) s.append(width - (s.size() - start), ' ');
}

// The DSS type line after the direction.
void writeDssType(Out& text, uint32_t type) {
  switch (type) {
    case 1: text.printf("%s\n", description(0x1439)); break;
    case 2: text.printf("%s\n", description(0x1436)); break;
    case 3: text.printf("%s\n", description(0x1429)); break;
    case 4: text.printf("%s %s\n", description(0x1429), "ENCRYPTED"); break;
    case 5: text.printf("%s %s\n", description(0x1439), "NO REPLY"); break;
    default: text.write("???DSS\n"); break;
  }
}

// The rest of a buffer that is not decoded as DSSs, with the reason.
void writeNotDecoded(Out& text, std::string_view reason, const Bytes& rest) {
  text.printf("  [DSS not decoded: %s]\n", reason);
  appendDdmHexDump(text, 4, rest);
}

// Collections do not come through here, because formatDdmObject recurses into them itself. Hex,
// DSS type names and any kind not listed end in the hex dump.
void showValue(Out& text, int32_t kind, uint32_t indent, uint16_t cp, const Bytes& value) {
  switch (kind) {
    case kKindInteger: decodeDdmInteger(text, indent, value); break;
    case kKindBoolean: decodeDdmBoolean(text, indent, value); break;
    case kKindString: decodeDdmString(text, indent, value); break;
    case kKindCodePoints: decodeDdmCodePointList(text, indent, value); break;
    case kKindByCodePoint: decodeDdmValue(text, indent, cp, value); break;
    case kKindBinaryRows: decodeDdmBinaryRows(text, indent, value); break;
    default: appendDdmHexDump(text, indent, value); break;
  }
}

}  // namespace

void writeDdmIndent(Out& text, uint32_t indent) { text.fill(' ', indent); }

void writeDdmWrapped(Out& text, uint32_t indent, std::string_view composed) {
  writeDdmIndent(text, indent);
  text.write(composed.substr(0, kWrapWidth));
  // The label counts towards the 70 characters: a 100-byte value after "ASCII: " makes 107,
  // written as 70 and 37. Exactly 70 characters give no empty second line.
  for (size_t at = kWrapWidth; at < composed.size(); at += kWrapWidth) {
    text.put('\n');
    writeDdmIndent(text, indent);
    text.write(composed.substr(at, kWrapWidth));
  }
  text.put('\n');
}

void appendDdmHexDump(Out& text, uint32_t indent, const Bytes& v) {
  writeDdmIndent(text, indent);
  text.write("DATA:                              (ASCII)          (EBCDIC)\n");
  // Columns relative to the indentation: 8 bytes as 16 digits at 0, the next 8 at 17, ASCII at 35,
  // EBCDIC at 52. A short last row is padded to the same columns, and an empty value leaves only
  // the heading.
  for (uint32_t row = 0; row < v.size(); row += 16) {
    const Bytes r = v.sub(row, 16);
    std::string s(indent, ' ');
    const size_t start = s.size();
    putPairs(s, r, 0, r.size() < 8 ? r.size() : 8);
    padTo(s, start, 17);
    if (r.size() > 8) putPairs(s, r, 8, r.size() - 8);
    padTo(s, start, 35);
    s += asciiText(r);
    padTo(s, start, 52);
    s += ebcdicText(r);
    padTo(s, start, 69);
    s += '\n';
    text.write(s);
  }
}

void decodeDdmInteger(Out& text, uint32_t indent, const Bytes& v) {
  const Indent ind(static_cast<int32_t>(indent));
  switch (v.size()) {
    case 1:
      text.printf("%sDECIMAL:     %i\n%sHEXADECIMAL: %2.02X\n", ind.c_str(), v.i8(0), ind.c_str(), v.u8(0));
      break;
    case 2:
      text.printf("%sDECIMAL:     %i\n%sHEXADECIMAL: %4.04X\n", ind.c_str(), static_cast<int16_t>(v.u16be(0)),
                  ind.c_str(), v.u16be(0));
      break;
    case 4:
      text.printf("%sDECIMAL:     %i\n%sHEXADECIMAL: %8.08X\n", ind.c_str(), static_cast<int32_t>(v.u32be(0)),
                  ind.c_str(), v.u32be(0));
      break;
    case 8:
      // Eight bytes print as unsigned, unlike the shorter sizes: a single 0xFF shows -1, while
      // eight of them show 18446744073709551615.
      text.printf("%sDECIMAL:     %I64u\n%sHEXADECIMAL: %16.016I64X\n", ind.c_str(), v.u64be(0), ind.c_str(),
                  v.u64be(0));
      break;
    default: appendDdmHexDump(text, indent, v); break;
  }
}

void decodeDdmBoolean(Out& text, uint32_t indent, const Bytes& v) {
  writeDdmIndent(text, indent);
  const uint8_t b = v.empty() ? 0 : v.u8(0);
  text.write(b == 0xF1 ? "BOOLEAN: TRUE\n" : b == 0xF0 ? "BOOLEAN: FALSE\n" : "BOOLEAN: ????\n");
}

void decodeDdmString(Out& text, uint32_t indent, const Bytes& v) {
  writeDdmWrapped(text, indent, "ASCII: " + asciiText(v));
  writeDdmWrapped(text, indent, "EBCDIC: " + ebcdicText(v));
}

void decodeDdmCodePointList(Out& text, uint32_t indent, const Bytes& v) {
  Cursor c(v);
  const Indent ind(static_cast<int32_t>(indent));
  while (c.remaining() >= 2) {
    const uint16_t cp = c.u16be();
    text.printf("%sCODE POINT DATA: %4.04X\n%sNAME: %s\n", ind.c_str(), cp, ind.c_str(), description(cp));
  }
  // An odd length leaves one byte that is no code point: 5 bytes give two named entries and a dump
  // of the last byte.
  if (!c.atEnd()) appendDdmHexDump(text, indent, c.peek());
}

void decodeDdmBinaryRows(Out& text, uint32_t indent, const Bytes& v) {
  writeDdmIndent(text, indent);
  text.write("DATA: ");
  if (v.empty()) text.put('\n');
  for (uint32_t row = 0; row < v.size(); row += 16) {
    const Bytes r = v.sub(row, 16);
    std::string s;
    // The first row follows "DATA: " on the same line; later rows are indented 6 more to line up
    // under it.
    if (row) s.assign(indent + 6, ' ');
    const size_t start = s.size();
    putPairs(s, r, 0, r.size() < 8 ? r.size() : 8);
    padTo(s, start, 17);
    if (r.size() > 8) putPairs(s, r, 8, r.size() - 8);
    s += '\n';
    text.write(s);
  }
}

void decodeDdmCollection(Out& text, uint32_t indent, const Bytes& v, uint32_t depth) {
  Cursor c(v);
  // Bounds the recursion on input that nests without end. Objects directly in a DSS have depth 0
  // and each collection adds 1, so contents at depth 33 are dumped instead of decoded.
  if (depth > kDdmMaxDepth && !c.atEnd()) {
    writeChainStopped(text, nullptr, "DDM objects", "nested deeper than 32 collections");
    appendDdmHexDump(text, indent, c.peek());
    return;
  }
  while (!c.atEnd()) c.skip(formatDdmObject(text, c.peek(), indent, depth));
}

uint32_t formatDdmObject(Out& text, const Bytes& room, uint32_t n, uint32_t depth) {
  const uint32_t size = room.size();
  if (size < kObjectHeader) {
    writeDdmIndent(text, n);
    text.write("Incomplete object header. Continued in next buffer...\n");
    appendDdmHexDump(text, n, room);
    return size;
  }
  const uint16_t ll = room.u16be(0);
  const uint16_t cp = room.u16be(2);
  const CodePointEntry& entry = findCodePointEntry(cp);
  writeDdmIndent(text, n);
  text.printf("NM: %s\n", entry.description);
  writeDdmIndent(text, n + 2);
  uint32_t header = kObjectHeader;
  uint64_t total = ll;
  bool malformed = false;
  if (ll & 0x8000u) {
    text.printf("LL: %4.04X    CP: %4.04X   ", ll, cp);
    text.put('\n');
    writeDdmIndent(text, n + 2);
    // With the high bit set, the low 15 bits give the header size, not the object size. LL 0x8008
    // means an 8-byte header whose last 4 bytes hold the value's length; a length of 100 there
    // makes a total of 108.
    header = ll & 0x7FFFu;
    // The extended length lies in the header's bytes after the first 4:
    // none (a streamed object, which takes its room), 4 or 8 of them.
    if (header < kObjectHeader || header > size) {
      malformed = true;
    } else if (header == kObjectHeader) {
      text.write("Extended Length: [Streamed Object] ");
      total = size;
    } else if (header == kObjectHeader + 4) {
      const uint32_t ext = room.u32be(4);
      text.printf("Extended Length: %i   ", static_cast<int32_t>(ext));
      total = uint64_t{ext} + header;
    } else if (header == kObjectHeader + 8) {
      const uint64_t ext = room.u64be(4);
      text.printf("Extended Length: %I64u   ", ext);
      // Saturates instead of wrapping, so a huge length still compares as larger than the room
      // below.
      total = ext > UINT64_MAX - header ? UINT64_MAX : ext + header;
    } else {
      text.printf("Extended Length: %i   ", 0);
      total = header;
    }
  } else {
    text.printf("LL: %i    CP: %4.04X   ", ll, cp);
    malformed = ll < kObjectHeader;
  }
  if (malformed) {
    text.write("[Object Incomplete]\n");
    appendDdmHexDump(text, n + 2, room.from(kObjectHeader));
    // Without a usable length there is no next object to find, so the whole room is consumed.
    return size;
  }
  if (entry.kind == kKindCollection) {
    text.put('\n');
    // A collection cut off by the end of its room is still decoded as far as it goes, unlike other
    // kinds, which are dumped when incomplete. header never exceeds inside here, since the checks
    // above hold it to both total and size.
    const uint64_t inside = total < size ? total : size;
    decodeDdmCollection(text, n + 2, room.sub(header, inside - header), depth + 1);
    return static_cast<uint32_t>(inside);
  }
  if (total > size) {
    text.write("[Object Incomplete]\n");
    appendDdmHexDump(text, n + 2, room.from(header));
    return size;
  }
  text.put('\n');
  showValue(text, entry.kind, n + 2, cp, room.sub(header, total - header));
  return static_cast<uint32_t>(total);
}

uint64_t formatDss(DdmDecoderState& state, int32_t type, std::string_view role, const Bytes& stream, uint64_t pos,
                   Out& text) {
  const Bytes rest = stream.from(pos);
  const uint32_t remaining = rest.size();
  if (remaining < kDssHeader) {
    // At most 5 bytes, so they fit the carry. If a joined stream is still too short, the earlier
    // carried bytes are at its front and are saved again with the new ones.
    for (uint32_t i = 0; i < remaining; ++i) state.carry[i] = rest.u8(i);
    state.carryCount = remaining;
    text.write("  Incomplete DSS Header. Continued in next buffer...\n\n");
    return remaining;
  }
  if (rest.u8(2) != kDssMarker) {
    writeNotDecoded(text, "no DSS marker 0xD0", rest);
    return remaining;
  }
  const uint16_t ll = rest.u16be(0);
  // The high bit marks a continued DSS and is not part of the length. The length includes the
  // 6-byte header.
  const uint32_t length = ll & 0x7FFFu;
  const uint8_t format = rest.u8(3);
  const bool send = type == kTraceSendBuffer || type == kStreamSend;
  text.write("  ");
  if (role.empty())
    text.write(send ? "SEND " : "RECV ");
  else if (send)
    text.printf("SEND(%s) ", role);
  else
    text.printf("RECV(%s) ", role);
  // The low four bits of the format byte are the type and the bits above are flags: 0x41 is type 1
  // with CHAINED "y" and the other two "n".
  writeDssType(text, format & 0x0Fu);
  text.printf("  LL: %i  CORR: %4.04X  ", length, rest.u16be(4));
  text.printf("CHAINED: %s  ", (format & 0x40) ? "y" : "n");
  text.printf("CONT ON ERR: %s  ", (format & 0x20) ? "y" : "n");
  text.printf("SAME CORR FOR NEXT DSS: %s  ", (format & 0x10) ? "y" : "n");
  text.write("\n\n");
  // Must come before the body is cut out, because length - kDssHeader would wrap for a smaller
  // length.
  if (length < kDssHeader) {
    writeNotDecoded(text, strfmt("DSS length %u is below its 6-byte header", length), rest.from(kDssHeader));
    return remaining;
  }
  state.continuingBeyond = length > remaining ? length - remaining : 0;
  // When the DSS runs past the buffer, its objects see only the bytes present, and the one that is
  // cut reports itself as incomplete.
  Cursor objects(rest.sub(kDssHeader, length - kDssHeader));
  while (!objects.atEnd()) objects.skip(formatDdmObject(text, objects.peek(), 4));
  text.put('\n');
  // A continued DSS goes on in segments led by their own length, which
  // are not DSSs: the rest of the buffer is shown as bytes.
  if ((ll & 0x8000u) && length < remaining) {
    writeNotDecoded(text, "the DSS before continues here", rest.from(length));
    return remaining;
  }
  // May exceed remaining when the DSS goes on beyond the buffer; that simply ends the loop in
  // formatDssStream.
  return length;
}

int32_t formatDssStream(DdmDecoderState& state, uint32_t length, int32_t type, Bytes data, Out& text) {
  Bytes d = data.sub(0, length);
  std::string_view role;
  if (type == kTraceSendBuffer || type == kTraceReceiveBuffer) {
    role = d.u8(0) == 1 ? "AR" : "AS";
    // The role byte is dropped before any joining, otherwise it would land in the middle of a
    // header carried over from the previous buffer.
    d = d.from(1);
  }
  text.put('\n');
  if (!d.empty()) {
    // A header cut off by the end of the previous buffer comes first.
    std::vector<uint8_t> joined;
    Bytes stream = d;
    if (state.carryCount) {
      joined.assign(state.carry, state.carry + state.carryCount);
      joined.insert(joined.end(), d.data(), d.data() + d.size());
      stream = Bytes(joined.data(), static_cast<uint32_t>(joined.size()));
      // Cleared before the loop, since formatDss may store a new cut-off header from the end of
      // this stream. joined is a copy, so overwriting carry then is harmless.
      state.carryCount = 0;
    }
    for (uint64_t pos = 0; pos < stream.size();) pos += formatDss(state, type, role, stream, pos, text);
  }
  // Noted only after the bytes that are present have been decoded; the returned length is still
  // the requested one.
  if (length > data.size()) writeOutsideRecord(text, nullptr, "trace data");
  return static_cast<int32_t>(length);
}

int32_t formatDrdaTraceData(DdmDecoderState& state, int32_t type, uint32_t length, Bytes data, Out& text,
                            int32_t level) {
  // Only the level 1 path touches state, so calls at other levels leave a carried header waiting
  // for the next buffer.
  if (level == 1) {
    if (type == kTraceSendBuffer || type == kTraceReceiveBuffer) {
      formatDrdaCommTrace(type, length, data, text);
      formatDssStream(state, length, type, data, text);
    }
    return static_cast<int32_t>(length);
  }
  if (type >= kTraceSendBuffer && type <= kTraceInitError) return formatDrdaCommTrace(type, length, data, text);
  return 0;
}

}  // namespace qx5

/*
 * Formats small records of a dumped section and its request, each function reading fixed offsets
 * of the record's bytes and writing labelled text to the stream. The functions keep no state and
 * do not call one another, so they can run in any order. Each returns 0, even where a table name
 * runs past the record, which is reported in the printed text instead.
 */
#include "section_records.h"

#include "bounds.h"
#include "label_lines.h"

namespace qx5 {

namespace {

constexpr CodeName kRequestTypeNames[] = {{5, "OPEN"},    {6, "FETCH"},   {7, "CLOSE"},  {8, "EXECUTE"},
                                          {9, "PREPARE"}, {10, "EXECIMMD"}, {47, "OPEN"}};
constexpr NameTable kRequestType{kRequestTypeNames, "%d"};

constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

int32_t fmt_NameText(Out& out, Bytes d) {
  out.printf("%.*s\n", static_cast<int32_t>(d.size()), d.text(0, d.size()));
  return 0;
}

int32_t fmt_InstructionPtr(Out& out, Bytes d) {
  out.printf("0x%p\n", d.ptr(0));
  return 0;
}

int32_t fmt_SectionNumber(Out& out, Bytes d) {
  out.printf("%hd\n", d.i16(0));
  return 0;
}

int32_t fmt_RequestType(Out& out, Bytes d) {
  writeCodeName(out, kRequestType, d.i32(0));
  out.put('\n');
  return 0;
}

int32_t fmt_UpdateBitMap(Out& out, Bytes d) {
  out.write("0x");
  // Each byte as "%x": one digit below 0x10, else two. Built a batch at a
  // time straight into the stream's buffer.
  constexpr uint32_t kBatch = 4096;
  // The last batch is shorter: 5000 bytes make one batch of 4096 and one of 904. An empty record
  // skips the loop and prints just "0x".
  for (uint32_t at = 0; at < d.size(); at += kBatch) {
    uint32_t n = d.size() - at < kBatch ? d.size() - at : kBatch;
    // Two digits a byte is the most a batch can need; commit then takes the real end, which is
    // lower when bytes below 0x10 occur.
    char* w = out.reserve(2 * n);
    for (uint32_t k = 0; k < n; ++k) {
      uint8_t b = d.u8(at + k);
      // The bytes 0x05 and 0xA0 come out as "5a0", so digit positions do not map back to byte
      // positions.
      if (b >= 0x10) *w++ = kHexDigits[b >> 4];
      *w++ = kHexDigits[b & 15];
    }
    out.commit(w);
  }
  out.put('\n');
  return 0;
}

int32_t fmt_InformationalText(Out& out, Bytes d) {
  out.printf("Informational text for dump\n       %s\n", d.text(0, d.size()));
  return 0;
}

int32_t fmt_SectionCursorInfo(Out& out, Bytes d) {
  out.printf("         cursor name len: %d\n", static_cast<int32_t>(d.size()));
  out.write("         cursor name    : ");
  out.write(d.chars(0, d.size()));
  out.put('\n');
  return 0;
}

int32_t fmt_CommonSectionInfo(Out& out, Bytes d) {
  const uint32_t nameLen = d.u8(12);
  const std::string_view name = d.chars(13, nameLen);
  out.write("         data for previous section\n");
  out.printf("         table name len : %d\n", static_cast<int32_t>(nameLen));
  out.write("         table name     : ");
  out.write(name);
  out.put('\n');
  // A length byte that reaches past the record yields a shorter name, which is still printed
  // before this notice.
  if (name.size() < nameLen) writeOutsideRecord(out, nullptr, "table name");
  out.printf("     update bitmap len  : %d\n", d.u16(172));
  out.printf("     update bitmap ptr  : 0x%p\n", d.ptr(0));
  out.printf("         section len    : %d\n", d.i32(4));
  out.printf("         block factor   : %d\n", d.i32(8));
  return 0;
}

int32_t fmt_REPLY_NODE_MAP(Out& out, Bytes d) {
  out.printf("Expecting reply from %d nodes\n", d.i32(4));
  out.write("Nodes replied:\n");
  bool any = false;
  // Node n is bit (7 - n mod 8) of byte 8 + n / 8, the most significant
  // bit first.
  for (int32_t n = 0; n <= kReplyNodeMapLastNode; ++n) {
    // Node 1000 reads byte 8 + 125 = 133, the last of the 134-byte record, so a higher last node
    // needs a larger record.
    const uint8_t byte = d.u8(8 + static_cast<uint32_t>(n) / 8);
    // Node 10 tests byte 9 with 0x80 >> 2 = 0x20.
    if (byte & (0x80u >> (n % 8))) {
      out.printf(" %d ", n);
      any = true;
    }
  }
  if (!any) out.write("None\n");
  return 0;
}

}  // namespace qx5

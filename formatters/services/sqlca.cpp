/*
 * Turns SQL communication areas and diagnostics records from raw bytes into labelled text on the
 * given stream, keeping nothing between calls. The SQLCA has two styles: plain labelled lines,
 * shared by an unindented and an indented entry point, and a tabbed block that is also embedded in
 * the diagnostics header. The diagnostics formatters read fixed offsets and print numbers ahead of
 * the names they measure. Names, message text and tokens pass through one wrapping routine that
 * bounds their length, while record arrays are cut to what the data holds and end with a note when
 * elements are left out.
 */
#include "formatters/services/sqlca.h"

#include <cstring>

#include "engn/sqt/bounds.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/label_lines.h"

namespace qx5 {

namespace {

// The two callers differ only in ind, put in front of each line, and after, which closes the
// block.
void writeLabelledLines(Out& out, const Bytes& s, std::string_view ind, const char* after) {
  int32_t errml = s.i16(sqlca::kSqlerrml);
  // Only the text is clamped to the 70-byte field; the SQLERRML line keeps the stored value. A
  // length of 85 prints 85 with at most 70 bytes of text, and -3 prints -3 with none.
  int32_t shown = errml < 0 ? 0 : (errml > 70 ? 70 : errml);
  out.printf("%sSQLCAID   : %.8s\n", ind, s.text(sqlca::kSqlcaid, 8));
  out.printf("%sSQLCABC   : %d\n", ind, s.i32(sqlca::kSqlcabc));
  out.printf("%sSQLCODE   : %d\n", ind, s.i32(sqlca::kSqlcode));
  out.printf("%sSQLERRML  : %d\n", ind, errml);
  out.printf("%sSQLERRMC  : %.*s\n", ind, shown, s.text(sqlca::kSqlerrmc, static_cast<uint32_t>(shown)));
  out.printf("%sSQLERRP   : %.8s\n", ind, s.text(sqlca::kSqlerrp, 8));
  // The last of the six 4-byte values is at 96 + 20 = 116 and ends at 120, where the warning bytes
  // start.
  for (int32_t i = 0; i < 6; ++i)
    out.printf("%sSQLERRD[%d]: %d\n", ind, i, s.i32(sqlca::kSqlerrd + 4 * static_cast<uint32_t>(i)));
  out.printf("%sSQLWARN   : %.11s\n", ind, s.text(sqlca::kSqlwarn, 11));
  out.printf("%sSQLSTATE  : %.5s\n", ind, s.text(sqlca::kSqlstate, 5));
  out.write(after);
}

// Blank (0x20) is outside the range, so callers show it as hex 20 instead of an invisible
// character.
inline bool printableCode(uint8_t b) { return b >= 0x21 && b <= 0x7E; }

// One line of a text field: its bytes padded with blanks to `width`
// columns, then "\n". A NUL inside the bytes ends the line's text there.
void writeTextLine(Out& out, const Bytes& chunk, uint32_t width) {
  // memchr needs a valid pointer even for a length of zero, so an empty chunk skips the search.
  const void* z = chunk.size() ? std::memchr(chunk.data(), 0, chunk.size()) : nullptr;
  if (z) {
    size_t n = static_cast<size_t>(static_cast<const uint8_t*>(z) - chunk.data());
    // Text cut at a NUL gets no padding, so this line can be shorter than width.
    out.write(reinterpret_cast<const char*>(chunk.data()), n);
  } else {
    // Nothing is cut here: a chunk longer than width is written whole, so callers do the
    // splitting.
    out.write(reinterpret_cast<const char*>(chunk.data()), chunk.size());
    if (chunk.size() < width) out.fill(' ', width - chunk.size());
  }
  out.put('\n');
}

// Wrapped text of a name field of 255 bytes whose length is at `lenOff`.
void writeName(Out& out, const Bytes& d, uint32_t lenOff, uint32_t fieldOff, uint32_t width, uint32_t indent) {
  // The stored length is passed on unchecked and signed; printWrappedText turns a negative one
  // into no text and caps a large one at the field's bytes.
  printWrappedText(out, d.sub(fieldOff, 255), d.i32(lenOff), width, indent);
}

}  // namespace

int32_t printSqlcaLabelled(Out& out, Bytes s) {
  writeLabelledLines(out, s, "", "\n");
  return 0;
}

void printSqlcaLabelledIndented(Out& out, const Bytes& s, int32_t blanks) {
  Indent ind(blanks);
  writeLabelledLines(out, s, ind.view(), "");
}

void printSqlcaTab(Out& out, const Bytes& s) {
  // sqlerrml is taken as an unsigned number here, so a negative length
  // shows the whole field; 0xFF bytes show as blanks.
  uint32_t n = s.u16(sqlca::kSqlerrml);
  if (n > sqlca::kSqlerrmcWidth) n = sqlca::kSqlerrmcWidth;
  // One zeroed byte beyond the field keeps the text terminated for %s even when all 70 bytes are
  // filled. A NUL among the copied bytes ends the printed text early.
  char msg[sqlca::kSqlerrmcWidth + 1] = {};
  Bytes m = s.sub(sqlca::kSqlerrmc, n);
  for (uint32_t k = 0; k < m.size(); ++k) msg[k] = m.u8(k) == 0xFF ? ' ' : static_cast<char>(m.u8(k));
  // Indexes 0 to 5 are printed as (1) to (6) and in hex, where the labelled style numbers them
  // from 0 in decimal.
  const auto d = [&](uint32_t i) { return s.u32(sqlca::kSqlerrd + 4 * i); };
  out.printf(
      "\tSQLCA\n\t  sqlcabc  : %-d\n\t  sqlcode  : %-d\n\t  sqlerrml : %-hd\n\t  sqlerrmc : %s\n\t  sqlerrp  : %-8s\n"
      "\t  sqlerrd  : (1) 0x%08X (2) 0x%08X (3) 0x%08X\n\t             (4) 0x%08X (5) 0x%08X (6) 0x%08X\n",
      s.i32(sqlca::kSqlcabc), s.i32(sqlca::kSqlcode), s.i16(sqlca::kSqlerrml), static_cast<const char*>(msg),
      s.text(sqlca::kSqlerrp, 8), d(0), d(1), d(2), d(3), d(4), d(5));
  out.write("\t  sqlwarn  : ");
  for (uint32_t i = 0; i < 11; ++i) {
    // Splits the eleven warning bytes into a row of 0 to 5 and a row of 6 to 10, aligned under the
    // first.
    if (i == 6) out.write("\n\t             ");
    uint8_t b = s.u8(sqlca::kSqlwarn + i);
    if (printableCode(b))
      out.printf("(%u) %-3c ", i, b);
    else
      out.printf("(%u) %-3X ", i, b);
  }
  out.printf("\n\t  sqlstate : %.5s\n", s.text(sqlca::kSqlstate, 5));
}

void printCharCode(Out& out, uint8_t b) {
  if (printableCode(b))
    out.printf("%c\n", b);
  else
    out.printf("%X\n", b);
}

void printWrappedText(Out& out, const Bytes& field, int64_t length, uint32_t width, uint32_t indent) {
  // The 64-bit length lets callers pass signed 32-bit lengths with their sign and unsigned ones
  // without turning negative.
  uint32_t len = length <= 0 ? 0 : (static_cast<uint64_t>(length) > field.size() ? field.size()
                                                                                    : static_cast<uint32_t>(length));
  // The length is tested first, so the first byte is read only when there is one.
  if (len == 0 || field.u8(0) == 0) {
    out.write("Empty \n");
    return;
  }
  // With a width of zero the loop below would never advance.
  if (width == 0) width = 1;
  writeTextLine(out, field.sub(0, len < width ? len : width), width);
  // The first line follows the caller's label; only later ones get the tab and indent. With 120
  // bytes and a width of 52 the lines take 52, 52 and 16 bytes. A NUL ends only the line it falls
  // in, and the loop goes on with the next piece.
  for (uint32_t pos = width; pos < len; pos += width) {
    out.put('\t');
    out.fill(' ', indent);
    writeTextLine(out, field.sub(pos, len - pos < width ? len - pos : width), width);
  }
}

void printFixedText(Out& out, const Bytes& field, uint32_t width) {
  if (field.u8(0) == 0) {
    out.write("Empty \n");
    return;
  }
  writeTextLine(out, field, width);
}

int32_t fmt_DiagnosticStructure(Out& out, Bytes d) {
  out.printf(
      "\n\tDiagnostic Structure\n\t~~~~~~~~~~~~~~~~~~~~\n\tConnection Info #    : %d\n\tCondition Info #     : %d\n"
      "\tCondition Info Used #: %d\n\tStatementInfo Ptr    : %08X\n\tConnditionInfo Ptr   : %08X\n"
      "\tConnectionInfo Ptr   : %08X\n\tSingle Byte Codepage : %hu\n\tMixed Byte Codepage  : %hu\n"
      "\tSqlerrmc mixed byte  : %s\n",
      d.i32(0), d.i32(4), d.i32(8), d.u32(12), d.u32(16), d.u32(20), d.u16(24), d.u16(26), trueFalse(d.u8(28) != 0));
  // The SQLCA takes bytes 32 to 167, which completes the 168-byte header.
  printSqlcaTab(out, d.sub(32, sqlca::kSize));
  // The pointer is only tested for zero and its address is not followed. The statement information
  // is read from directly behind the header, at 168, so a record that has it needs 168 + 60 = 228
  // bytes.
  if (d.u32(12) != 0) {
    if (d.has(kDiagnosticStructureSize, kStatementInformationSize))
      fmt_StatementInformation(out, d.sub(kDiagnosticStructureSize, kStatementInformationSize));
    else
      writeOutsideRecord(out, nullptr, "Statement Information");
  }
  return 0;
}

int32_t fmt_StatementInformation(Out& out, Bytes d) {
  // The numbers step from offset 36 to 44; bytes 40 to 43 are not printed.
  out.printf(
      "\n\tStatement Information\n\t~~~~~~~~~~~~~~~~~~~~~\n\tRow Count             : %I64u\n"
      "\tNumber Rows           : %I64u\n\tSecondary Row Count   : %I64u\n\tFunction Code         : %u\n"
      "\tCost Estimate         : %u\n\tLast Row              : %u\n\tNum Parameter Markers : %u\n"
      "\tSTP Return status     : %u\n\tDynamic Function Code : %u\n",
      d.u64(0), d.u64(8), d.u64(16), d.u32(24), d.u32(28), d.u32(32), d.u32(36), d.u32(44), d.u32(48));
  static constexpr const char* kCodes[8] = {
      "\tConcurrency           : ", "\tHold Cursor           : ", "\tRowset Cursor         : ",
      "\tScrollable Cursor     : ", "\tCursor Sensitivity    : ", "\tCursor Type           : ",
      "\tConversion Error      : ", "\tMore Diagnostics      : ",
  };
  // Label i belongs to byte 52 + i, so the order of kCodes must match the record; the last code,
  // at 59, ends the 60 bytes.
  for (uint32_t i = 0; i < 8; ++i) {
    out.write(kCodes[i]);
    printCharCode(out, d.u8(52 + i));
  }
  return 0;
}

int32_t fmt_ConditionInformation(Out& out, Bytes d) {
  out.printf(
      "\n\tCondition Information\n\t~~~~~~~~~~~~~~~~~~~~~~\n\tLength RDB Name       : %d\n"
      "\tAlloc Length Msg Test : %d\n\tLength Msg Test       : %d\n\tLength Column Name    : %d\n"
      "\tLength Cursor Name    : %d\n\tLength Parameter Name : %d\n\tPointer ExtendedNames : %08X\n"
      "\tPointer MsgText       : %08X\n\tRow Number            : %I64u\n\tChar Encoding         : %X\n"
      "\tSqlcode               : %d\n\tReason Code           : %d\n\tLine Number           : %d\n"
      "\tError Code 1          : %d\n\tError Code 2          : %d\n\tError Code 3          : %d\n"
      "\tError Code 4          : %d\n\tPartition Number      : %d\n\tParameter Ordinal Num : %d\n"
      "\tSqlstate              : %.5s\n",
      d.i32(0), d.i32(4), d.i32(8), d.i32(12), d.i32(16), d.i32(20), d.u32(24), d.u32(28), d.u64(32), d.i32(40),
      d.i32(44), d.i32(48), d.i32(52), d.i32(56), d.i32(60), d.i32(64), d.i32(68), d.i32(72), d.i32(76),
      d.text(80, 5));
  out.write("\tMessage ID            : ");
  // These three fields have no stored length and lie back to back at 85, 95 and 103, ending at 108
  // where the names begin.
  printFixedText(out, d.sub(85, 10), 52);
  out.write("\tModule                : ");
  printFixedText(out, d.sub(95, 8), 52);
  out.write("\tParameter Mode        : ");
  printFixedText(out, d.sub(103, 5), 52);
  out.write("\tRDB Name              : ");
  // The four names fill 255 bytes each from 108 to 1128, with their lengths at 0, 12, 16 and 20.
  // The indent of 24 is the label's width after its tab, so wrapped lines start under the value.
  writeName(out, d, 0, 108, 52, 24);
  out.write("\tColumn Name           : ");
  writeName(out, d, 12, 363, 52, 24);
  out.write("\tCursor Name           : ");
  writeName(out, d, 16, 618, 52, 24);
  out.write("\tParameter Name        : ");
  writeName(out, d, 20, 873, 52, 24);
  out.printf("\tMsgTokens Alloc Count : %d\n", d.i32(1128));
  out.printf("\tMsgTokens Count       : %d\n", d.i32(1132));
  out.write("\tMsgToken Array        : ");
  // Only the address is shown; the tokens are printed by fmt_MessageTokens from data of their own.
  if (d.u32(1136) == 0)
    out.write("NULL\n");
  else
    out.printf("%08X\n", d.u32(1136));
  return 0;
}

int32_t fmt_ConnectionInformation(Out& out, uint32_t count, Bytes data) {
  uint32_t n = elementsInside(data, 0, kConnectionInformationSize, count);
  for (uint32_t i = 0; i < n; ++i) {
    // The index is widened before multiplying so that the offset cannot wrap in 32 bits.
    Bytes e = data.sub(static_cast<uint64_t>(i) * kConnectionInformationSize, kConnectionInformationSize);
    out.printf(
        "\n\tConnection Information %u\n\t~~~~~~~~~~~~~~~~~~~~~~~~~\n\tLength RDB Name     : %d\n"
        "\tLength Class Name   : %d\n\tLength Auth ID      : %d\n\tConnection State    : %d\n"
        "\tConnection Status   : %d\n",
        i, e.i32(0), e.i32(4), e.i32(8), e.i32(12), e.i32(16));
    out.write("\tAuthentication Type : ");
    printCharCode(out, e.u8(20));
    out.write("\tEncryption Type     : ");
    printCharCode(out, e.u8(21));
    out.write("\tProduct ID          : ");
    printFixedText(out, e.sub(22, 8), 54);
    out.write("\tRDB Name            : ");
    // The names start at 30, 285 and 540, with lengths at 0, 4 and 8; the indent is 22 because
    // these labels are two columns narrower than those of the condition record.
    writeName(out, e, 0, 30, 54, 22);
    out.write("\tClass Name          : ");
    writeName(out, e, 4, 285, 54, 22);
    out.write("\tAuthentication ID   : ");
    writeName(out, e, 8, 540, 54, 22);
  }
  if (n < count) writeOutsideRecord(out, nullptr, "Connection Information");
  return 0;
}

int32_t fmt_MessageText(Out& out, uint32_t length, Bytes data) {
  out.write("\tMessage Text\n\t~~~~~~~~~~~~\n");
  out.put('\t');
  // An indent of 0 leaves just the tab on wrapped lines, matching the tab written before the
  // first.
  printWrappedText(out, data, length, 76, 0);
  out.put('\n');
  // The text that is present has already been printed; the note tells the reader that the stated
  // length went beyond it.
  if (length > data.size()) writeOutsideRecord(out, nullptr, "Message Text");
  return 0;
}

int32_t fmt_MessageTokens(Out& out, uint32_t count, Bytes data) {
  out.write("\tMessage Token Array\n");
  out.write("\t~~~~~~~~~~~~~~~~~~~\n");
  uint32_t n = elementsInside(data, 0, kMessageTokenSize, count);
  // Stands for a count of zero only; when tokens were announced but none fits, the note after the
  // loop appears instead.
  if (count == 0) out.write("\tEmpty\n");
  for (uint32_t i = 0; i < n; ++i) {
    Bytes t = data.sub(static_cast<uint64_t>(i) * kMessageTokenSize, kMessageTokenSize);
    out.printf("\tToken Number  : %u\n", i);
    out.printf("\tToken Length  : %d\n", t.i32(0));
    out.write("\tIs Mixed Byte : ");
    out.write(t.u8(4) != 0 ? "TRUE\n" : "FALSE\n");
    out.write("\tToken         : ");
    // A token is a 4-byte length, a flag byte and 255 bytes of text, 260 in all.
    printWrappedText(out, t.sub(5, 255), t.i32(0), 60, 16);
    out.put('\n');
  }
  if (n < count) writeOutsideRecord(out, nullptr, "Message Tokens");
  out.put('\n');
  return 0;
}

int32_t fmt_ExtendedNames(Out& out, Bytes d) {
  out.printf(
      "\n\tExtended Names \n\t~~~~~~~~~~~~~~~~\n\tObject RDBName Length  : %d\n\tObject Schema Legth    : %d\n"
      "\tObject Name Length     : %d\n\tTable Name Length      : %d\n\tConstraint RDBName Len : %d\n"
      "\tConstraint Schema Len  : %d\n\tConstraint Name Len    : %d\n\tRountine RDBName Len   : %d\n"
      "\tRountine Schema Len    : %d\n\tRountine Name Len      : %d\n\tTrigger RDBName Len    : %d\n"
      "\tTrigger Schema Len     : %d\n\tTrigger Name Len       : %d\n\tChar Encoding          : %X\n",
      d.i32(0), d.i32(4), d.i32(8), d.i32(12), d.i32(16), d.i32(20), d.i32(24), d.i32(28), d.i32(32), d.i32(36),
      d.i32(40), d.i32(44), d.i32(48), d.i32(52));
  static constexpr const char* kNames[13] = {
      "Object RDBName",     "Object Schema",    "Object Name",     "Table Name",      "Constraint RDBName",
      "Constraint Schema",  "Constraint Name",  "Rountine RDBName", "Rountine Schema", "Rountine Name",
      "Trigger RDBName",    "Trigger Schema",   "Trigger Name",
  };
  // Name i has its length at 4 * i and its text at 56 + 255 * i, so the order of kNames must
  // follow the record. For i = 2 that is 8 and 566; the last text ends at 56 + 13 * 255 = 3371,
  // the record's size.
  for (uint32_t i = 0; i < 13; ++i) {
    out.printf("\t%-23s: ", kNames[i]);
    writeName(out, d, 4 * i, 56 + 255 * i, 51, 25);
  }
  return 0;
}

}  // namespace qx5

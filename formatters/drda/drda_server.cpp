/*
 * Turns the bytes of one ASCB into labelled text for a dump. fmt_DrdaAscb prints the 24 byte top
 * level itself, then cuts the record into four consecutive parts and hands each to its own
 * function. Those functions run a table of rows first and then add by hand what the tables leave
 * out: the manager level pairs, the counted texts and the embedded SQLCA. Nothing is kept between
 * calls, so a part can be printed alone from its own bytes. Headings and parts share the line ends
 * between them, so a change to one side must be matched on the other.
 */
#include "formatters/drda/drda_server.h"

#include "formatters/drda/drda_lines.h"
#include "formatters/services/sqlca.h"

namespace qx5 {

using S = DrdaStyle;
using V = DrdaValue;

namespace {

// Where each part starts in the whole block. Together with the sizes in the header the parts lie
// end to end: 24 + 488 = 512, 512 + 316 = 828, 828 + 808 = 1636, and 1636 + 796 = 2432, the size
// of the block. If one part grows, the later offsets and the block size must move with it. The
// tables below count from the start of their part, so the cursor attributes at 136 in the work
// area are at 24 + 136 = 160 in the block.
constexpr uint32_t kWorkAreaOff = 24;
constexpr uint32_t kGeneratorOff = 512;
constexpr uint32_t kConnectionOff = 828;
constexpr uint32_t kErrorStateOff = 1636;

// Each row carries its own code, so a new state needs its number as well as its name.
constexpr CodeName kSqlamStateRows[] = {
    {0, "SQLJS_NOT_DEFINED"},  {1, "SQLJS_TERM"},     {2, "SQLJS_INIT"},
    {3, "SQLJS_CON_EXCSAT"},   {4, "SQLJS_RDB_ACCESSED"}, {5, "SQLJS_INSTANCE_ATTACHED"},
    {6, "SQLJS_IN_BIND"},      {7, "SQLJS_IN_ATMCOMPOUND"},
};
// The second argument is the text for a code that has no row, such as 8, with the code put in
// place of %d.
constexpr NameTable kSqlamStates{kSqlamStateRows, "Unknown state (%d)!"};

// The offset for absolute and relative fetch is 8 bytes, of which the
// engine prints the first 4 as a signed value.
constexpr DrdaLine kWorkArea[] = {
    drdaLine(S::Literal, V::Ptr, 4, "        Address of Sql statement text                    : "),
    drdaLine(S::Literal, V::Ptr, 0, "        Address of pointer to storage for the bind DD    : "),
    drdaLine(S::Literal, V::Ptr, 8, "        Address of bind options structure                : "),
    drdaLine(S::Literal, V::U32, 12, "        Length of SqlStt Buffer                          : "),
    drdaLine(S::Literal, V::I32, 16, "        Code point received for current request          : "),
    drdaHeading(S::Literal, "\n        === CURRENT TYPDEFINITIONS STRUCTURE === \n"),
    drdaLine(S::Literal, V::I32, 24, "            SQLAM level                                  : "),
    drdaLine(S::Literal, V::I32, 20, "            Enumerated Data type definition name         : "),
    drdaLine(S::Literal, V::U16, 32, "            Single Byte                                  : "),
    drdaLine(S::Literal, V::U16, 36, "            Double Byte                                  : "),
    drdaLine(S::Literal, V::U16, 34, "            Mixed Byte                                   : "),
    drdaHeading(S::Literal, "\n        === MOST RECENT TYPDEFINITIONS STRUCTURE FLOWN TO CLIENT AR FROM GATEAY === \n"),
    drdaLine(S::Literal, V::I32, 44, "            SQLAM level                                  : "),
    drdaLine(S::Literal, V::I32, 40, "            Enumerated Data type definition name         : "),
    drdaLine(S::Literal, V::U16, 52, "            Single Byte                                  : "),
    drdaLine(S::Literal, V::U16, 56, "            Double Byte                                  : "),
    drdaLine(S::Literal, V::U16, 54, "            Mixed Byte                                   : "),
    drdaHeading(S::Literal, "\n        === ARRAY INPUT STRUCTURE === \n"),
    drdaLine(S::Literal, V::I32, 60, "            Number of rows                               : "),
    drdaLine(S::Literal, V::U8, 64, "            Atomic chain indicator                       : "),
    drdaLine(S::Literal, V::Bool, 65, "            Array Input Flag                             : "),
    drdaLine(S::Literal, V::Bool, 66, "            SQLDTA Contains multiple rows Flag           : "),
    drdaHeading(S::Literal, "\n        === Distributed Unit Of Work information === \n"),
    drdaLine(S::Literal, V::I32, 68, "            Count sequence                               : "),
    drdaHeading(S::Literal, "\n        === CURSOR INFORMATION STRUCTURE === \n"),
    drdaLine(S::Literal, V::I32, 136, "            Cursor attributes                            : "),
    drdaLine(S::Literal, V::I32, 112, "            Offset for absolute and relative             : "),
    drdaLine(S::Literal, V::I32, 140, "            Orientation for fetch type                   : "),
    drdaLine(S::Literal, V::I32, 144, "            Flag for this operation                      : "),
    drdaLine(S::Literal, V::I32, 164, "            Qrery block size                             : "),
    drdaLine(S::Literal, V::I16, 192, "            Number of extra qrery block allowed by AR    : "),
    drdaLine(S::Literal, V::I32, 160, "            Query Optimize Value                         : "),
    drdaLine(S::Literal, V::U8, 194, "            Output Override Options                      : "),
    drdaLine(S::Literal, V::U8, 195, "            Return Extended Data                         : "),
    drdaHeading(S::Literal, "\n            === CURSOR ID STRUCTURE === \n"),
    drdaLine(S::Literal, V::U16, 196, "                Query nesting level                      : "),
    drdaLine(S::Literal, V::I32, 200, "                Query sequence number                    : "),
    drdaHeading(S::Literal, "\n        === LOB INFORMATION STRUCTURE === \n"),
    drdaLine(S::Literal, V::U32, 252, "            Input large object length                    : "),
    drdaLine(S::Literal, V::Bool, 256, "            More large object data flag                  : "),
    drdaHeading(S::Literal, "\n        === STORE PROCEDURE INFORMATION STRUCTURE === \n"),
    drdaLine(S::Literal, V::I16, 264, "            Maximum Result Set count                     : "),
    drdaLine(S::Literal, V::U16, 266, "            Number Result Sets                           : "),
    drdaLine(S::Literal, V::U8, 268, "            RDB Commit Allowed                           : "),
    drdaLine(S::Literal, V::U8, 269, "            Result Set Flag                              : "),
    drdaHeading(S::Literal, "\n        === PARSER INFORMATION STRUCTURE === \n"),
    drdaLine(S::Literal, V::I32, 284, "            Type of describe requested                   : "),
    drdaLine(S::Literal, V::Bool, 288, "            Peek Flag                                    : "),
    drdaLine(S::Literal, V::Bool, 289, "            Object DSS Continue                          : "),
    drdaHeading(S::Literal, "\n            === DDM OBJECT INFORMATION STRUCTURE === \n"),
    drdaLine(S::Literal, V::U32, 292, "                Actual length of data                    : "),
    drdaLine(S::Literal, V::U16, 296, "                Codepoint of request                     : "),
    drdaLine(S::Literal, V::U16, 298, "                Length preceeding codepoint              : "),
    drdaLine(S::Literal, V::Bool, 300, "                Request has extended length flag         :"),
};

// Manager-level pairs {code point, level} follow the count; at most the
// 43 that the part holds.
constexpr uint32_t kMgrLvlCountOff = 140;
// The pairs fill the rest of the part: 144 + 43 * 4 = 316, the size of the generator information.
// A larger maximum would therefore read past the bytes the part is given, unless the layout grows
// too.
constexpr uint32_t kMgrLvlPairsOff = 144;
constexpr uint32_t kMgrLvlPairsMax = 43;

// Rows print in table order, which is not offset order: the flags at 5 and 6 come before the
// connect flags at 0. Move a row only to change the output, and change its offset only when the
// block changes. The manager level heading has to stay last, because fmt_AscbGeneratorInformation
// writes the count and the pairs straight after the table.
constexpr DrdaLine kGenerator[] = {
    drdaLine(S::Literal, V::Bool, 5, "        True if RQSNOREPLY specified                     : "),
    drdaLine(S::Literal, V::Bool, 6, "        Value of TRGDFTRT sent by AR                     : "),
    drdaLine(S::Literal, V::I32, 0, "        Connect Flags                                    : "),
    drdaLine(S::Literal, V::Bool, 7, "        Return Correlation Token Flag                    : "),
    drdaLine(S::Literal, V::U8, 4, "        Security Sensitive Data Object Dss Type          : "),
    drdaHeading(S::Literal, "\n        === REQUEST LIST STRUCTURE ===\n"),
    drdaLine(S::Literal, V::Ptr, 8, "            Pointer to Request List                      : "),
    drdaLine(S::Literal, V::I32, 12, "            Number Of Elements                           : "),
    drdaLine(S::Literal, V::I32, 16, "            Top Index                                    : "),
    drdaLine(S::Literal, V::I32, 20, "            Bottom Index                                 : "),
    drdaHeading(S::Literal, "\n        === BIND OUT INFORMATION STRUCTURE ===\n"),
    drdaLine(S::Literal, V::U32, 36, "            Total length of (QRY/FDO)DTA object          : "),
    drdaLine(S::Literal, V::U32, 40, "            Starting position of (QRY/FDO)DTA in buffer  : "),
    drdaLine(S::Literal, V::U32, 44, "            Number of EXTDTAs bound out                  : "),
    drdaLine(S::Literal, V::Bool, 49, "            More Data expected for current lob flag      :"),
    drdaHeading(S::Literal, "\n            === BIND OUT QUERY INFORMATION STRUCTURE ===\n"),
    drdaLine(S::Literal, V::I32, 52, "                Number of bytes in query block for QRYDTA: "),
    drdaLine(S::Literal, V::I32, 56, "                Number of qrydata blocks have been written: "),
    drdaLine(S::Literal, V::I16, 60, "                Number of maxqryblk have been set: "),
    drdaLine(S::Literal, V::I16, 62, "                Number of maxblkext have been set: "),
    drdaLine(S::Literal, V::Bool, 64, "                QRYDTA needs completing flag              :"),
    drdaHeading(S::Literal, "\n            === BIND OUT EXECUTE INFORMATION STRUCTURE ===\n"),
    drdaLine(S::Literal, V::U32, 68, "                Total length of DSS object                : "),
    drdaLine(S::Literal, V::Bool, 72, "                SQLDTARD - extended length mode flag      : "),
    drdaLine(S::Literal, V::Bool, 73, "                FDODSC - extended length mode flag        : "),
    drdaLine(S::Literal, V::Bool, 74, "                FDODTA - extended length mode flag        : "),
    drdaHeading(S::Literal, "\n    === INPUT INFORMATION STRUCTURE ===\n"),
    drdaLine(S::Literal, V::U32, 116, "        FDODTA length                                    : "),
    drdaLine(S::Literal, V::I32, 120, "        Number of EXTDTAs processed for a row            : "),
    drdaLine(S::Literal, V::I32, 124, "        Number of rows processed                         : "),
    drdaHeading(S::Literal, "\n    === DRDA MANAGER LEVELS RECEIVED ===\n"),
};

// Only the lengths and one flag are here. The same three lengths, at 2, 4 and 6, are read again by
// fmt_AscbConnectionInformation to bound the texts, so an offset changed here must be changed
// there as well.
constexpr DrdaLine kConnection[] = {
    drdaLine(S::Literal, V::U16, 2, "        External Name length                             : "),
    drdaLine(S::Literal, V::U16, 4, "        Product Specific Data length                     : "),
    drdaLine(S::Literal, V::U16, 6, "        Client release lelvel length                     : "),
    drdaLine(S::Literal, V::Bool, 8, "        Connection Manager Invoked Flag                  : "),
};

// The first three values print in hex, unlike most numbers of the other tables. The resource name
// has 51 bytes from 9, which end at 60, just where the FDOCA values begin. The SQLCA heading must
// remain the last row, since the SQLCA itself is printed right after the table.
constexpr DrdaLine kErrorState[] = {
    drdaLine(S::Literal, V::HexU16, 0, "        Codepoint of DDM obj RM to generate              : "),
    drdaLine(S::Literal, V::HexU16, 2, "        Reason code                                      : "),
    drdaLine(S::Literal, V::HexU16, 4, "        Resource type                                    : "),
    drdaText(S::Literal, 9, "        Resource name                                    : ", 51),
    drdaLine(S::Literal, V::Bool, 6, "        Structure Modified                               : "),
    drdaLine(S::Literal, V::Bool, 7, "        Previously dumped                                : "),
    drdaHeading(S::Literal, "\n        === FDOCA Error structure ===\n"),
    drdaLine(S::Literal, V::I32, 60, "            FDOCA Descriptor offset                      : "),
    drdaLine(S::Literal, V::I32, 64, "            FDOCA Triplet offset                         : "),
    drdaLine(S::Literal, V::I32, 68, "            FDOCA Parmeter offset                        : "),
    drdaLine(S::Literal, V::I32, 72, "            FDOCA Total length                           : "),
    drdaHeading(S::Literal, "\n        === SQLCA FOR STACKED ERRORS  ===\n"),
};

// Counted from the start of the error state, so the SQLCA begins at 1636 + 84 = 1720 in the block.
constexpr uint32_t kStackedSqlcaOff = 84;

// A counted text: exactly `length` bytes as they are (NULs included),
// bounded by the field's room.
void writeCountedText(Out& out, const Bytes& part, uint32_t lengthOff, uint32_t textOff, uint32_t room) {
  // The length comes from the dumped record itself and may be larger than the field, so it is cut
  // to the room before any text is taken. A stored length of 300 for the external name writes 256
  // bytes, while the length line printed earlier still says 300. A length of 0 writes no text,
  // which leaves the label alone on its line.
  uint32_t n = part.u16(lengthOff);
  if (n > room) n = room;
  out.write(part.chars(textOff, n));
}

}  // namespace

// Public so that a state can be printed outside the block too; the label is left to the caller.
void fmtEnum_SqlamState(Out& out, int32_t state) { writeNameAndCode(out, kSqlamStates, state); }

// The whole part is covered by its table, so nothing is added by hand here.
void fmt_AscbSqlWorkArea(Out& out, const Bytes& part) { printDrdaLines(out, part, kWorkArea); }

// Prints the table, then the number of manager levels and one two-line entry for each pair.
void fmt_AscbGeneratorInformation(Out& out, const Bytes& part) {
  printDrdaLines(out, part, kGenerator);
  uint32_t count = part.u32(kMgrLvlCountOff);
  out.printf("        Number of manager levels specified               : %u\n\n", count);
  // Cut only after the count has been printed, so the dump shows the stored value. With a count of
  // 60 the line says 60 and 43 pairs follow; with 0 the loop does not run.
  if (count > kMgrLvlPairsMax) count = kMgrLvlPairsMax;
  for (uint32_t i = 1; i <= count; ++i) {
    // The index starts at 1 because it is also the number printed in the label, hence the i - 1.
    // Pair 1 is at 144 and pair 43 at 144 + 168 = 312, whose level at 314 takes the last two bytes
    // of the part.
    const uint32_t at = kMgrLvlPairsOff + 4 * (i - 1);
    out.printf("        MGRLVLRM %2u codepoint                            : 0x%X\n", i, part.u16(at));
    out.printf("        MGRLVLRM %2u level                                : %d\n\n", i, part.u16(at + 2));
  }
}

// After the table come three counted texts and the platform number. Their fields adjoin: the
// external name runs from 9 to 265, the product data from 265 to 524, the platform takes 4 bytes,
// and the release level runs from 528 to 808, the end of the part.
void fmt_AscbConnectionInformation(Out& out, const Bytes& part) {
  printDrdaLines(out, part, kConnection);
  out.write("        External Name                                    : ");
  // The arguments are the offset of the length, the offset of the text and the room of the field.
  // A counted text writes no line end, so the label after it has to begin with one.
  writeCountedText(out, part, 2, 9, 256);
  out.write("\n        Product Specific Data                            : ");
  writeCountedText(out, part, 4, 265, 259);
  out.printf("\n        Client platform                                  : %d\n", part.i32(524));
  // The release level ends the part without a line end; the next heading
  // begins with one.
  out.write("        Client release lelvel                            : ");
  // The room of 280 is what remains of the part after 528, not a limit taken from the stored
  // length.
  writeCountedText(out, part, 6, 528, 280);
}

// The stacked SQLCA is cut out with the size of its own layout and goes through the shared SQLCA
// printer, so its lines follow any change made there.
void fmt_AscbErrorState(Out& out, const Bytes& part) {
  printDrdaLines(out, part, kErrorState);
  printSqlcaLabelled(out, part.sub(kStackedSqlcaOff, kSQLCA.size));
}

// Prints the top level fields up to offset 23, then the parts in the order in which they are
// stored.
int32_t fmt_DrdaAscb(Out& out, Bytes data) {
  out.write(" =**= DRDA AS CONTROL BLOCK - TOP LEVEL =**= \n");
  // The defined size comes from the layout and the actual size from the bytes handed in, so a
  // record of another length can be told from these two lines.
  out.printf(" Defined Size                                            : %u\n", kDrdaAscb.size);
  out.printf(" Actual Size                                             : %d\n", data.size());
  out.printf(" Eye Catcher                                             : %s\n", data.text(0, 12));
  out.printf("    Address of DRDA pCondHandle                          : %p\n", data.ptr(12));
  out.write("    Sqlam State                                          : ");
  // The Unit Of Work label below starts without a line break, so it relies on the state text to
  // end its own line.
  fmtEnum_SqlamState(out, data.i32(16));
  out.printf("    Unit Of Work flag                                    : %d\n", data.i32(20));
  out.write("\n    === SQL WORK AREA STRUCTURE ===\n");
  fmt_AscbSqlWorkArea(out, data.sub(kWorkAreaOff, kAscbSqlWorkArea.size));
  out.write("\n    === GENERATOR INFORMATION STRUCTURE ===\n");
  fmt_AscbGeneratorInformation(out, data.sub(kGeneratorOff, kAscbGeneratorInformation.size));
  // This heading has no leading line break, unlike the others, because the generator part already
  // ends with an empty line. That holds with no pairs too, since the count line itself ends with
  // two line breaks.
  out.write("    === CONNECTION INFORMATION STRUCTURE ===\n");
  fmt_AscbConnectionInformation(out, data.sub(kConnectionOff, kAscbConnectionInformation.size));
  // Of the two leading line breaks, the first ends the release level line and the second gives the
  // empty line before the heading.
  out.write("\n\n    === ERROR_STATE STRUCTURE  ===\n");
  fmt_AscbErrorState(out, data.sub(kErrorStateOff, kAscbErrorState.size));
  // The part functions return nothing, so the result is 0 whatever the block holds.
  return 0;
}

}  // namespace qx5

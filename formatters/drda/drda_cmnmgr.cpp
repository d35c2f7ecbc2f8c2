/*
 * Prints the communication manager's control block as labelled lines. The layout lives in the
 * kCmnmgr table: fmt_DrdaCmnmgrCb writes a title and two sizes, then passes the table and the
 * block to printDrdaLines, which prints the rows in table order. Two places need more than one
 * plain value, the role byte and the split locations, and are handled by custom printers that
 * receive the whole block and read it at their own fixed offsets. Nothing is kept between calls.
 */
#include "formatters/drda/drda_cmnmgr.h"

#include "formatters/drda/drda_lines.h"

namespace qx5 {

using S = DrdaStyle;
using V = DrdaValue;

namespace {

// Only 1 names the requester; every other value prints as the server.
void writeRole(Out& out, const Bytes& b) { out.write(b.u8(41) == 1 ? "SQLJC_AR (0x01)\n" : "SQLJC_AS (0x02)\n"); }

// Three split locations of {pointer, int32}.
void writeSplitLocations(Out& out, const Bytes& b) {
  // The entries start at 160, 168 and 176, each a 4-byte pointer followed by its byte count. The
  // third ends at 184, where the received buffer section begins, so a larger loop count would read
  // that section's fields as split locations.
  for (uint32_t i = 0; i < 3; ++i) {
    const uint32_t at = 160 + 8 * i;
    // These labels are written here and not through the table, so their padding has to be kept in
    // step with the table's labels by hand.
    out.printf("           Address of split location                     : %p\n", b.ptr(at));
    out.printf("           number of bytes to write to this buffer       : %d\n", b.i32(at + 4));
  }
}

// Row order is print order, not offset order: the value at 20 prints before the one at 16, and 76
// and 68 come after 88. Moving a row therefore changes the report, while changing an offset
// changes which bytes are read. Labels use the Literal style, which adds no padding, so a new one
// must bring its own blanks to keep the values in one column. Offsets are those of a block with
// 4-byte pointers, as the pointer rows at 44, 48, 52, 56 and 60 show; they must not be derived
// from the pointer size of the program that runs this.
constexpr DrdaLine kCmnmgr[] = {
    drdaLine(S::Literal, V::Ptr, 4, "    Address of pointer to comm handle                    : "),
    drdaLine(S::Literal, V::Ptr, 8, "    Address of pointer to UCconHandle                    : "),
    drdaLine(S::Literal, V::HexU32, 20, "    ZRC                                                  : "),
    drdaLine(S::Literal, V::I32, 16, "    Size of communication buffer send and receive        : "),
    drdaLine(S::Literal, V::I32, 24, "    Flags at begin DSS                                   : "),
    drdaLine(S::Literal, V::U16, 28, "    Current correlation identifier                       : "),
    drdaLine(S::Literal, V::U16, 30, "    Current correlation identifier stack size            : "),
    drdaLine(S::Literal, V::I16, 32, "    Current correlation identifier stack head            : "),
    drdaLine(S::Literal, V::I16, 34, "    Current correlation identifier stack tail            : "),
    drdaLine(S::Literal, V::U16, 36, "    Possible Segmented Codepoint                         : "),
    drdaLine(S::Literal, V::Bool, 38, "    Possible Segmented reply object                      : "),
    drdaLine(S::Literal, V::Bool, 39, "    Communication Error                                  : "),
    drdaLine(S::Literal, V::Bool, 40, "    Communication Handle allocated                       : "),
    drdaCustom(S::Literal, 41, "    Set to SQLC_AR or SQLC_AS                            : ", writeRole),
    drdaHeading(S::Literal, "\n    === SENT BUFFER INFORMATION STRUCTURE ===\n"),
    drdaLine(S::Literal, V::Ptr, 44, "        Address of the first buffer in the cache         : "),
    drdaLine(S::Literal, V::Ptr, 48, "        Address of the first buffer in the list          : "),
    drdaLine(S::Literal, V::Ptr, 52, "        Address of the last buffer in the list           : "),
    drdaLine(S::Literal, V::Ptr, 56, "        Address of the primary buffer                    : "),
    drdaLine(S::Literal, V::Ptr, 60, "        Address of the first DSS current corrid          : "),
    drdaLine(S::Literal, V::Ptr, 64, "        Address of the first buffer in current DSS       : "),
    drdaLine(S::Literal, V::Ptr, 80, "        Current loction in current buffer                : "),
    drdaLine(S::Literal, V::I32, 84, "        Number of cached buffers                         : "),
    drdaLine(S::Literal, V::I32, 88, "        Number of bytes left before split condition      : "),
    drdaLine(S::Literal, V::Ptr, 76, "        Address of lasst DSS continuation length         : "),
    drdaLine(S::Literal, V::Ptr, 68, "        Current DSS header                               : "),
    drdaLine(S::Literal, V::I32, 92, "        Number of bytes left in DSS logical record       : "),
    drdaLine(S::Literal, V::I32, 96, "        Number of bytes written for current DSS          : "),
    drdaLine(S::Literal, V::I32, 104, "        Starting offset in buffer 1 of current DSS       : "),
    drdaLine(S::Literal, V::I32, 108, "        Previous corrid bytes used                       : "),
    drdaLine(S::Literal, V::I32, 120, "        CCSID Manager Type                               : "),
    drdaLine(S::Literal, V::I32, 124, "        Send Flags                                       : "),
    drdaHeading(S::Literal, "\n    ====== ENCRYPTION INFORMATION STRUCTURE ===\n"),
    drdaLine(S::Literal, V::Ptr, 128, "           Address of crypt cipher context               : "),
    drdaLine(S::Literal, V::Ptr, 132, "           Address of current send buffer                : "),
    drdaLine(S::Literal, V::Ptr, 136, "           Address of input location                     : "),
    drdaLine(S::Literal, V::I32, 140, "           Block Size                                    : "),
    drdaLine(S::Literal, V::I32, 144, "           Available Buffer Space                        : "),
    drdaLine(S::Literal, V::I32, 148, "           Split index                                   : "),
    drdaLine(S::Literal, V::I32, 152, "           Split bytes                                   : "),
    drdaLine(S::Literal, V::Bool, 156, "           Encryption Active                             : "),
    drdaLine(S::Literal, V::Bool, 157, "           DSS to be encrypted                           : "),
    drdaCustom(S::Literal, 160, "", writeSplitLocations),
    drdaHeading(S::Literal, "\n    === RECEIVED BUFFER INFORMATION STRUCTURE ===\n"),
    drdaLine(S::Literal, V::Ptr, 184, "        Address of recevied buffer                       : "),
    drdaLine(S::Literal, V::Ptr, 188, "        Current location in buffer                       : "),
    drdaLine(S::Literal, V::I32, 192, "        Number of bytes left before split condition      : "),
    drdaLine(S::Literal, V::I32, 196, "        Number of bytes left to read                     : "),
    drdaLine(S::Literal, V::I32, 200, "        Length of current DSS segment                    : "),
    drdaLine(S::Literal, V::I32, 204, "        Number of bytes received                         : "),
    drdaLine(S::Literal, V::I32, 208, "        Total bytes received for request/chain           : "),
    drdaLine(S::Literal, V::I32, 216, "        CCSID Manager Type                               : "),
    drdaLine(S::Literal, V::U8, 220, "        Format information of current DSS                : "),
    drdaLine(S::Literal, V::Bool, 221, "        Continuation indicator                           : "),
    drdaLine(S::Literal, V::Bool, 222, "        True if buffer already allocated by CMNMGR       : "),
    drdaHeading(S::Literal, "\n    ====== DECRYPTION INFORMATION STRUCTURE ===\n"),
    drdaLine(S::Literal, V::Ptr, 224, "           Address of crypt cipher context               : "),
    drdaLine(S::Literal, V::Ptr, 228, "           Address of saved current location             : "),
    drdaLine(S::Literal, V::I32, 232, "           Block Size                                    : "),
    drdaLine(S::Literal, V::I32, 236, "           Last DSS Padding                              : "),
    drdaLine(S::Literal, V::Bool, 256, "           Bytes Held Back                               : "),
    drdaLine(S::Literal, V::Bool, 257, "           Temp Buffer in use                            : "),
    drdaLine(S::Literal, V::Bool, 258, "           Decryption Active                             : "),
};

}  // namespace

// The record is printed whatever its size; the two size lines let the reader compare the layout
// with what was dumped. The last field in the table is the byte at 258, so the rest of the 544
// bytes is counted in the defined size but has no line of its own.
int32_t fmt_DrdaCmnmgrCb(Out& out, Bytes data) {
  out.write(" =**= DRDA COMMUNICATION MANAGER CONTROL BLOCK - TOP LEVEL =**= \n");
  // This size comes from the layout constant and the next from the record, so the two differ when
  // the record was cut short or was written with another layout.
  out.printf(" Defined Size                                            : %u\n", kDrdaCmnmgrCb.size);
  out.printf(" Actual Size                                             : %d\n", data.size());
  // The value forms in the table matter for signed fields: the correlation stack head and tail are
  // read as int16, so a stored 0xFFFF prints as -1, while the stack size beside them is unsigned
  // and would print 65535.
  printDrdaLines(out, data, kCmnmgr);
  return 0;
}

}  // namespace qx5

/*
 * Prints the NLS work area and the two FCM unique ids from raw bytes. Label tables pair an offset
 * with its text, and shared line printers go through them in table order. The work area needs code
 * of its own for the two embedded NlsInfo blocks, the conversion factors and the collation name,
 * which the engine looks up; the unique ids come from their tables alone.
 */
#include "formatters/services/nls_fcm.h"

#include <bit>

#include "engn/sqt/label_lines.h"
#include "platform/engine.h"

namespace qx5 {

namespace {

using namespace lines;

// The character arrays of an NlsInfo, printed at their full width as raw
// bytes (NUL bytes included).
struct NlsText {
  // Counted from the start of the NlsInfo, not of the work area, so one table serves both copies.
  uint32_t off;
  uint32_t width;
  const char* label;
};
// The arrays follow each other without gaps: 8 + 34 is 42, 42 + 18 is 60, and the last ends at
// 108, the size of an NlsInfo.
constexpr NlsText kNlsTexts[] = {
    {8, 34, "           szLocale: "},     {42, 18, "           szCodeset: "},
    {60, 8, "           szLC_COLLATE: "}, {68, 8, "           szLC_CTYPE: "},
    {76, 8, "           szLC_MONETARY: "}, {84, 8, "           szLC_NUMERIC: "},
    {92, 8, "           szLC_TIME: "},    {100, 8, "           szLC_MESSAGES: "},
};

void printNlsInfo(Out& out, const Bytes& info) {
  out.printf("           country: %d\n", info.i32(0));
  out.printf("           codepage: %d\n", info.i32(4));
  for (const NlsText& t : kNlsTexts) {
    out.write(t.label);
    out.write(info.chars(t.off, t.width));
    out.put('\n');
  }
}

constexpr LabelLine kNlswaEncodings[] = {
    dec(232, "         AP_Encoding: "),
    dec(236, "         DB_Encoding: "),
    dec(240, "         AP_CodepageGraphic: "),
    dec(244, "         DB_CodepageGraphic: "),
};

constexpr LabelLine kNlswaTail[] = {
    ptrLine(256, "         sqlrx_collate_seq: "),
    dec(260, "         sqlrx_time_date_option: ", Read::I16),
    dec(262, "         datastream_type: ", Read::U16),
    bytes2(264, "         AP_GraphicBlank: "),
    bytes2(266, "         DB_GraphicBlank: "),
    bytes2(268, "         AP_CharacterDbcsBlank: "),
    bytes2(270, "         DB_CharacterDbcsBlank: "),
    charLine(272, "         AP2DB_ConvInPlace: "),
    charLine(273, "         QX5AP_ConvInPlace: "),
    charLine(274, "         null_term: "),
    dec(275, "         nlswa->CollateLow: ", Read::U8),
    dec(276, "         nlswa->CollateHigh: ", Read::U8),
};

// Lines print in table order, not by offset: the APP_HDL fields at 34 and 32 come before the
// counter at 0.
constexpr LabelLine kBdsUid[] = {
    heading("APP_HDL"),
    dec(BdsUniqueId::coor_node, "   coor_node: ", Read::I16),
    dec(BdsUniqueId::coordAgentIndex, "   coordAgentIndex: ", Read::U16),
    heading("BDS unique ID"),
    udec64(BdsUniqueId::counter, "   counter: "),
    heading("   NESTED_HDL"),
    dec(BdsUniqueId::nestedId, "      nestedId: "),
    dec(BdsUniqueId::srcNode, "      srcNode: ", Read::I16),
    dec(BdsUniqueId::nestedCounter, "   nestedCounter: "),
    dec(BdsUniqueId::subtaskId, "   subtaskId: "),
    dec(BdsUniqueId::sendNode, "   sendNode: ", Read::I16),
    dec(BdsUniqueId::intFlags, "   intFlags: ", Read::U8),
    dec(BdsUniqueId::bdsFlags, "   bdsFlags: ", Read::U8),
};

constexpr LabelLine kBqsUid[] = {
    heading("APP_HDL"),
    dec(BqsUniqueId::coor_node, "   coor_node: ", Read::I16),
    dec(BqsUniqueId::coordAgentIndex, "   coordAgentIndex: ", Read::U16),
    heading("BQS unique ID"),
    dec(BqsUniqueId::counter, "   counter: "),
    dec(BqsUniqueId::connum, "   connum: ", Read::I16),
    dec(BqsUniqueId::node, "   node: ", Read::I16),
};

}  // namespace

int32_t fmt_NLSWA(Out& out, Bytes d) {
  char coll[129] = {};
  int32_t n = engine::sqlnlsCollIDMapIDToName(coll, 128, d.sub(248, 8), 1);
  // The returned length is forced into 0 to 128 before it is used as an index into the 129-byte
  // array. A negative result gives an empty name, and 300 puts the end at byte 128.
  coll[n < 0 ? 0 : (n > 128 ? 128 : n)] = '\0';

  out.write("         app_info\n");
  printNlsInfo(out, d.sub(0, kNlsInfoSize));
  out.write("         db_info\n");
  // The second copy starts at 108 and ends at 216, where the first conversion factor begins.
  printNlsInfo(out, d.sub(kNlsInfoSize, kNlsInfoSize));
  // The eight bytes are reinterpreted as a double; a plain conversion would turn the bit pattern
  // into a large whole number.
  out.printf("         AP2DB_ConvFactor: %f\n", std::bit_cast<double>(d.u64(216)));
  out.printf("         QX5AP_ConvFactor: %f\n", std::bit_cast<double>(d.u64(224)));
  printLabelLines(out, d, kNlswaEncodings);
  out.printf("         zCollID: %s\n", static_cast<const char*>(coll));
  printLabelLines(out, d, kNlswaTail);
  return 0;
}

QX5_LABEL_LINES_FORMATTER(fmt_FCM_BDS_UID, kBdsUid)
QX5_LABEL_LINES_FORMATTER(fmt_FCM_BQS_UID, kBqsUid)

}  // namespace qx5

// The values of the DDM objects whose code point has a rule of its own
// (kind 8): codes named from value tables, flag words spelled out, and
// structured values taken apart into their fields.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5 {

// The value of a kind-8 object with code point cp, at indentation indent.
void decodeDdmValue(Out& text, uint32_t indent, uint16_t cp, const Bytes& value);

// Structured values; each shows a value of the wrong size as a hex dump.
void decodeUOWID(Out& text, uint32_t indent, const Bytes& value);
void decodePKGNAM(Out& text, uint32_t indent, const Bytes& value);
void decodePKGNAMCT(Out& text, uint32_t indent, const Bytes& value);
void decodePKGNAMCSN(Out& text, uint32_t indent, const Bytes& value);
void decodeSQLCARD(Out& text, uint32_t indent, const Bytes& value);
void decodeIPADDR(Out& text, uint32_t indent, const Bytes& value);
void decodeTCPPORTHOST(Out& text, uint32_t indent, const Bytes& value);
void decodeMgrLvlLs(Out& text, uint32_t indent, const Bytes& value);
void decodePKGSNLST(Out& text, uint32_t indent, const Bytes& value);
void decodeXAFLAGS(Out& text, uint32_t indent, const Bytes& value);
void decodeRSLSETFLG(Out& text, uint32_t indent, const Bytes& value);
// The four bytes of an SQLCODE as stored (little-endian) and reversed.
void decodeSqlcode(Out& text, uint32_t indent, const Bytes& value);
// An FD:OCA descriptor (FDODSC, OUTOVR, QRYDSC): its triplets and a footer.
void formatFdocaDescriptor(Out& text, uint32_t indent, const Bytes& value);

}  // namespace qx5

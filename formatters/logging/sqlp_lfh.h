// Log file headers and the mirror log file header, with their checksum.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

inline constexpr Layout kSQLP_LFH{"SQLP_LFH", 0x3000};
inline constexpr Layout kSQLP_MFH{"SQLP_MFH", 0x1000};
inline constexpr Layout kSQLP_PV6V7_LFH{"SQLP_PV6V7_LFH", 0x3000};

// flag: print the 1,000 lines of the LogIDSum array.
void fmtDps_SQLP_LFH(Out& out, Bytes data, int32_t flag);
void fmtDps_SQLP_MFH(Out& out, Bytes data);
void fmtDps_SQLP_PV6V7_LFH(Out& out, Bytes data, int32_t flag);

// The exclusive-or of the 32-bit words before the checksum word at `at`.
uint32_t headerCheckSum(const Bytes& data, uint32_t at);

}  // namespace qx5

// Records of the structured-type components: SQYA memory blocks and ADT
// values (values of structured types made of attributes), SQYT transform
// groups and SQYK key transforms. Plain label lines from column 0; stored
// pointers print with "%p", never followed; byte areas print as "Offset"
// rows.
#pragma once

#include "engn/sqt/fields.h"
#include <cstdint>

#include "bytes.h"
#include "out.h"

namespace qx5 {

constexpr uint32_t kSqyaAdtHeaderSize = 32;
constexpr uint32_t kSqyaMbAnchorSize = 8;
constexpr uint32_t kSqyaMbDirElementSize = 12;
constexpr uint32_t kSqyaMbBufferHeaderSize = 28;
constexpr uint32_t kSqytTrfGroupSize = 28;
constexpr uint32_t kSqytUdtGroupSize = 20;
constexpr uint32_t kSqytTrfNamesHeaderSize = 12;
constexpr uint32_t kSqykKeyXformCbSize = 56;
// The most bytes of a memory block's data that its record shows.
constexpr int32_t kSqyaMbBufferShownMax = 400;

// The layouts of the five ADT titles.
enum SqyaAdtVariant : int32_t {
  kSqyaAdtFixedHeader = 0,
  kSqyaAdtFullHeader = 1,
  kSqyaAdtLobified = 2,
  kSqyaAdtTotalLengthInfo = 3,
  kSqyaAdtUnknownFormat = 4,
};

int32_t fmt_SQYA_MB_ANCHOR(Out& out, Bytes data);
inline constexpr Layout kSQYA_MB_ANCHOR{"SQYA MB ANCHOR", 8};
int32_t fmt_SQYA_MB_ANCHOR_NUMBER(Out& out, Bytes data);
int32_t fmt_SQYA_MB_BUFFER(Out& out, Bytes data);
inline constexpr Layout kSQYA_MB_BUFFER{"SQYA MB BUFFER", 28};
int32_t fmt_SQYA_MB_DIR_ELEMENT(Out& out, Bytes data);
inline constexpr Layout kSQYA_MB_DIR_ELEMENT{"SQYA MB Dir Array Element", 12};
// The ADT header lines (nine blanks in front of each).
int32_t fmt_SQYA_ADT_Header(Out& out, Bytes data);
// An ADT record in the layout of its title (an SqyaAdtVariant).
int32_t fmt_SQYA_ADT_Record(Out& out, Bytes data, int32_t variant);
inline constexpr Layout kSQYA_ADT_HEADER{"SQYA ADT header", 32};
// The SRP and metatype arrays behind the header of a full ADT value.
void printSqyaSrpArrays(Out& out, const Bytes& data);
int32_t fmt_SQYT_TRF_GROUP(Out& out, Bytes data);
inline constexpr Layout kSQYT_TRF_GROUP{"SQYT TRF Group Structure", 28};
int32_t fmt_SQYT_TRF_UDT_GROUP_ARRAYS(Out& out, Bytes data);
int32_t fmt_SQYT_TRF_UDT_GROUP_NAMES(Out& out, Bytes data);
inline constexpr Layout kSQYT_TRF_UDT_GROUP_NAMES{"SQYT TRF UDT Group Names", 12};
int32_t fmt_SQYK_KEYXFORM_CB(Out& out, Bytes data);
inline constexpr Layout kSQYK_KEYXFORM_CB{"SQYK Key Transform Control Block", 56};
int32_t fmt_SQYK_KEYXFORM_CB_INDEX(Out& out, Bytes data);
int32_t fmt_SQYK_KEYXFORM_CB_ADDRESS(Out& out, Bytes data);

}  // namespace qx5

// The NLS work area (language and code-page settings of an application and
// of its database) and the two FCM unique ids, BDS and BQS.
#pragma once

#include "engn/sqt/fields.h"
#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5 {

// NlsInfo: 108 bytes, twice in the NLS work area.
constexpr uint32_t kNlsInfoSize = 108;
// NLSWA: the bytes its formatter reads.
constexpr uint32_t kNlswaSize = 277;

// BdsUniqueId (36 bytes). Offsets of its fields.
struct BdsUniqueId {
  static constexpr uint32_t kSize = 36;
  static constexpr uint32_t counter = 0;          // uint64
  static constexpr uint32_t nestedId = 8;         // int32, of NESTED_HDL
  static constexpr uint32_t srcNode = 12;         // int16, of NESTED_HDL
  static constexpr uint32_t nestedCounter = 16;   // int32
  static constexpr uint32_t subtaskId = 20;       // int32
  static constexpr uint32_t sendNode = 24;        // int16
  static constexpr uint32_t intFlags = 26;        // uint8
  static constexpr uint32_t bdsFlags = 27;        // uint8
  static constexpr uint32_t coordAgentIndex = 32; // uint16, of APP_HDL
  static constexpr uint32_t coor_node = 34;       // int16, of APP_HDL
};

// BqsUniqueId (42 bytes read). Offsets of its printed fields.
struct BqsUniqueId {
  static constexpr uint32_t kSize = 42;
  static constexpr uint32_t counter = 20;         // int32
  static constexpr uint32_t node = 24;            // int16
  static constexpr uint32_t coordAgentIndex = 32; // uint16, of APP_HDL
  static constexpr uint32_t coor_node = 34;       // int16, of APP_HDL
  static constexpr uint32_t connum = 40;          // int16
};

int32_t fmt_NLSWA(Out& out, Bytes data);
inline constexpr Layout kNLSWA{"NLSWA", 277};
int32_t fmt_FCM_BDS_UID(Out& out, Bytes data);
inline constexpr Layout kFCM_BDS_UID{"FCM_BDS_UID", 36};
int32_t fmt_FCM_BQS_UID(Out& out, Bytes data);
inline constexpr Layout kFCM_BQS_UID{"FCM_BQS_UID", 42};

}  // namespace qx5

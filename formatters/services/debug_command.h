// The debug command context: what an inspection command of a running
// engine is given by its caller (its arguments, its output stream and the
// engine's anchors), and the engine fields those commands start from.
//
// Nothing in this program fills one: the commands stand ready for a caller
// that runs next to an engine. They read the engine's memory only through
// the context's EngineMemory, so tests hand them a memory image they build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engn/sqt/out.h"
#include "platform/engine.h"

namespace qx5 {

// Room for the type name of the FCM report's typed objects (the space the
// engine's context gives it, up to the output stream field).
inline constexpr size_t kDebugTypeNameSize = 0x690 - 0x16E;

struct DebugCommandContext {
  // FCM report: the engine address of the first object to format
  // (options 11 and 12).
  uint32_t objectAddress = 0;
  // Application commands: the application handle to look up (coordinator
  // node and agent index); negative when not given.
  int32_t appHandle = -1;
  // FCM report: the option code (1 to 14).
  int32_t option = 0;
  // FCM report: node number (options 1 to 4, taken as uint16) or element
  // index (option 12; -1 means every element).
  int32_t nodeOrIndex = 0;
  // FCM report: second node number (options 1 and 2, taken as int16) or
  // element count (option 12).
  int32_t node2OrCount = 0;
  // FCM report: type name of the objects to format (options 11 and 12),
  // NUL-terminated within the field.
  char typeName[kDebugTypeNameSize] = {};
  // The output stream the command prints to.
  Out* out = nullptr;
  // Engine addresses: the kernel control block, and the current database
  // control block (0 when none).
  uint32_t krcb = 0;
  uint32_t dbcb = 0;
  // The running engine's memory, as the caller maps it.
  const engine::EngineMemory* memory = nullptr;

  // The type name up to its NUL, never past the field.
  std::string_view type() const;
  // Sets the type name (cut to the field).
  void setType(std::string_view name);
};

// Fields of the kernel control block (KRCB) the commands use, as offsets
// from its start.
namespace krcb {
inline constexpr uint32_t kFirstAppGroup = 0x634;     // pointer
inline constexpr uint32_t kAppGroupLatch = 0x638;     // spin lock
inline constexpr uint32_t kAgentCounts = 0x648;       // pointer
inline constexpr uint32_t kAppServices = 0x64C;       // pointer to the sqeAppServices object
inline constexpr uint32_t kThisNode = 0x1414;         // int16
inline constexpr uint32_t kHighestNode = 0x1426;      // int16
inline constexpr uint32_t kFcmConfig = 0x1434;        // the FCM configuration
inline constexpr uint32_t kFcmSetHandle = 0x147C;     // 20 bytes
inline constexpr uint32_t kFcmSetHandleSize = 20;
inline constexpr uint32_t kFcmManager = 0x1494;       // pointer to the sqkfFastCommManager
// Environment flags of the engine's own kernel block (sqlz_krcbp).
inline constexpr uint32_t kSmpFlag = 0x1546;          // int16
inline constexpr uint32_t kMppFlag = 0x14A0;          // uint32
inline constexpr uint32_t kFlag6D4 = 0x6D4;           // uint32
}  // namespace krcb

// True when the engine's own kernel block says the instance is SMP or
// partitioned (MPP); false when there is no kernel block.
bool engineIsSmpOrMpp();

}  // namespace qx5

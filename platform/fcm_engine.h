// Stand-ins for the engine's FCM (fast communication manager) services:
// the object dumper its formatters write through, the formatting methods
// and free functions of its classes, the manager's report methods, and the
// attachment of its shared-memory set.
//
// The engine's FCM formatters are not part of this build. Each stand-in
// keeps the name and arguments its callers use and writes, through the
// dumper it is handed, the one line of the engine-formatter stand-in: on the
// dump path the routine's name and the record's bytes as fallback rows; for
// an object of a running engine (live commands) the routine's name and
// "this=" with the object's engine address, and no bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fmt.h"
#include "engn/sqt/out.h"
#include "platform/engine.h"

namespace qx5::engine {

// The dumper the engine's formatters write through: one operation, a
// printf-like zprintf (checked at compile time like out.printf).
class sqzObjectDumper {
 public:
  virtual ~sqzObjectDumper() = default;
  template <class... A>
  void zprintf(FmtFor<A...> f, const A&... args) {
    const FmtArg erased[sizeof...(A) + 1] = {makeArg(args)..., FmtArg{}};
    vzprintf(f.text, erased, sizeof...(A));
  }
  virtual void vzprintf(const char* format, const FmtArg* args, size_t nargs) = 0;
};

// The file dumper: zprintf writes to an output stream. It lives only for
// the call it is built for.
class sqzFileDumper final : public sqzObjectDumper {
 public:
  explicit sqzFileDumper(Out& out) : out_(out) {}
  void vzprintf(const char* format, const FmtArg* args, size_t nargs) override { out_.vprintf(format, args, nargs); }

 private:
  Out& out_;
};

// The object an FCM formatter is called on: the record's bytes on the dump
// path, or the engine address of an object of a running engine.
struct FcmObject {
  Bytes bytes;
  bool live = false;
  uint32_t address = 0;
  static FcmObject record(const Bytes& b) { return FcmObject{b, false, b.addr()}; }
  static FcmObject engineAddress(uint32_t a) { return FcmObject{Bytes(nullptr, 0, a), true, a}; }
};

// The formatting methods of the FCM classes (`this` is the object) and the
// free functions of the sqlkfFormat family (the object is their first
// argument). Each writes the stand-in text through the dumper.
// clang-format off
struct sqkfFastCommManager {
  static void fmt_sqkfFastCommManager(const FcmObject& self, sqzObjectDumper* dumper);
  // The manager's reports: network details of a node (the kinds 1 to 4),
  // the session manager and every conduit. dumpNetInfo returns 0 unless a
  // test sets another result (setDumpNetInfoResult).
  static int32_t dumpNetInfo(const FcmObject& self, int32_t kind, uint16_t node, int16_t node2, sqzObjectDumper* dumper);
  static void dumpSessionManager(const FcmObject& self, sqzObjectDumper* dumper);
  static void dumpAllConduits(const FcmObject& self, sqzObjectDumper* dumper);
};
struct sqkfBufferManager { static void fmt_sqkfBufferManager(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfChannelManager { static void fmt_sqkfChannelManager(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfSessionManager { static void fmt_sqkfSessionManager(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfMLNMgr { static void fmt_sqkfMLNMgr(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfChannel { static void fmt_sqkfChannel(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfBufferHdr { static void fmt_sqkfBufferHdr(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfBuffer { static void fmt_sqkfBuffer(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfCommSession { static void fmt_sqkfCommSession(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfTcpServices { static void fmt_sqkfTcpServices(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfTcpLink { static void fmt_sqkfLink(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfCommonVector { static void fmt_sqkfCommonVector(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfHandshakeMessage { static void fmt_sqkfHandshakeMessage(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfDataTarget { static void fmt_sqkfDataTarget(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfFullDataTarget { static void fmt_sqkfFullDataTarget(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfCachedDataTarget { static void fmt_sqkfCachedDataTarget(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfDataVector { static void fmt_sqkfDataVector(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfEventTimer { static void fmt_sqkfEventTimer(const FcmObject& self, sqzObjectDumper* dumper); };
struct sqkfNodeManager { static void fmt_sqkfNodeManager(const FcmObject& self, sqzObjectDumper* dumper); };

void sqlkfFormat_config_cb(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatMemDescEntry(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatNodeConn(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatNodeManager(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatSendConduit(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatRecvConduit(const FcmObject& data, sqzObjectDumper* dumper);
// The formatters of objects named by their type (the FCM report's typed
// objects).
void sqlkfFormatBuffer(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatChannel(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatCommSession(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatTcpServices(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatTcpLink(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatCommonVector(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatHandshakeMessage(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatDataTarget(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatFullDataTarget(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatCachedDataTarget(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatDataVector(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatBufferManager(const FcmObject& data, sqzObjectDumper* dumper);
void sqlkfFormatEventTimer(const FcmObject& data, sqzObjectDumper* dumper);
// clang-format on

// Tests: the result dumpNetInfo gives (0 by default).
void setDumpNetInfoResult(int32_t rc);

// The FCM shared-memory set of a running engine, named by the 20-byte
// handle the kernel block holds (four 32-bit words and two 16-bit words).
struct SharedMemorySetHandle {
  uint32_t words[4] = {};
  uint16_t halves[2] = {};
  static SharedMemorySetHandle fromBytes(const Bytes& b);
};
// The attach result that also counts as attached (the set was already
// attached by this process); the caller then does not detach.
constexpr int32_t kSharedMemoryAlreadyAttached = static_cast<int32_t>(0x870F00C2u);
// Attaches and detaches the set. There is no running engine here: attach
// fails with kNoSharedMemory unless a test installs its own hooks.
int32_t sqlocshr2(const SharedMemorySetHandle& handle, uint32_t size, uint32_t flags);
int32_t sqlodshr(const SharedMemorySetHandle& handle);
using AttachSetHook = int32_t (*)(const SharedMemorySetHandle& handle, uint32_t size, uint32_t flags);
using DetachSetHook = int32_t (*)(const SharedMemorySetHandle& handle);
// Installs hooks (null restores the default); returns nothing.
void setSharedMemorySetHooks(AttachSetHook attach, DetachSetHook detach);

}  // namespace qx5::engine

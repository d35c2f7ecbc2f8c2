/*
 * Sends every FCM formatting call through fcmStandIn, which builds the whole text in a local
 * stream and hands it to the dumper in one zprintf. Two macros generate the plain methods and
 * functions; dumpNetInfo is written out because it has extra arguments and a result. The result
 * and the two shared-memory hooks are file-wide variables, so a setter affects all later calls
 * until it is called again.
 */
#include "platform/fcm_engine.h"

namespace qx5::engine {

namespace {

// The stand-in text of one FCM routine, written through the dumper: on the
// dump path the record's bytes follow as fallback rows; an object of a
// running engine is named by its address.
// `args` are the routine's further scalar arguments.
void fcmStandIn(const char* routine, const FcmObject& self, sqzObjectDumper* dumper, std::string_view args = {}) {
  // Without a dumper there is nowhere to write, so no text is built; dumpNetInfo still returns its
  // result.
  if (dumper == nullptr) return;
  Out text;
  if (self.live) {
    char scalars[96];
    // The separator appears only when there are further arguments, so an object without them
    // prints just its address, with no trailing comma.
    snfmt(scalars, "this=%p%s%.*s", self.address, args.empty() ? "" : ", ", static_cast<int>(args.size()), args);
    // A live object carries only an address, so empty bytes are passed and no memory is read.
    engineFormatterStandIn(text, routine, scalars, Bytes());
  } else {
    engineFormatterStandIn(text, routine, args, self.bytes);
  }
  const std::string& s = text.text();
  // The text goes in as an argument, not as the format: its character columns may hold a '%',
  // which would otherwise be taken for a conversion.
  dumper->zprintf("%.*s", static_cast<int>(s.size()), std::string_view(s));
}

int32_t g_dumpNetInfoResult = 0;
// Null means no hook, and the default result applies.
AttachSetHook g_attach = nullptr;
DetachSetHook g_detach = nullptr;

}  // namespace

// Stringizing joins class and method, so (sqkfTcpLink, fmt_sqkfLink) prints as
// "sqkfTcpLink::fmt_sqkfLink".
#define QX5_FCM_METHOD(cls, method) \
  void cls::method(const FcmObject& self, sqzObjectDumper* dumper) { fcmStandIn(#cls "::" #method, self, dumper); }
#define QX5_FCM_FUNCTION(fn) \
  void fn(const FcmObject& data, sqzObjectDumper* dumper) { fcmStandIn(#fn, data, dumper); }

QX5_FCM_METHOD(sqkfFastCommManager, fmt_sqkfFastCommManager)
QX5_FCM_METHOD(sqkfFastCommManager, dumpSessionManager)
QX5_FCM_METHOD(sqkfFastCommManager, dumpAllConduits)
QX5_FCM_METHOD(sqkfBufferManager, fmt_sqkfBufferManager)
QX5_FCM_METHOD(sqkfChannelManager, fmt_sqkfChannelManager)
QX5_FCM_METHOD(sqkfSessionManager, fmt_sqkfSessionManager)
QX5_FCM_METHOD(sqkfMLNMgr, fmt_sqkfMLNMgr)
QX5_FCM_METHOD(sqkfChannel, fmt_sqkfChannel)
QX5_FCM_METHOD(sqkfBufferHdr, fmt_sqkfBufferHdr)
QX5_FCM_METHOD(sqkfBuffer, fmt_sqkfBuffer)
QX5_FCM_METHOD(sqkfCommSession, fmt_sqkfCommSession)
QX5_FCM_METHOD(sqkfTcpServices, fmt_sqkfTcpServices)
QX5_FCM_METHOD(sqkfTcpLink, fmt_sqkfLink)
QX5_FCM_METHOD(sqkfCommonVector, fmt_sqkfCommonVector)
QX5_FCM_METHOD(sqkfHandshakeMessage, fmt_sqkfHandshakeMessage)
QX5_FCM_METHOD(sqkfDataTarget, fmt_sqkfDataTarget)
QX5_FCM_METHOD(sqkfFullDataTarget, fmt_sqkfFullDataTarget)
QX5_FCM_METHOD(sqkfCachedDataTarget, fmt_sqkfCachedDataTarget)
QX5_FCM_METHOD(sqkfDataVector, fmt_sqkfDataVector)
QX5_FCM_METHOD(sqkfEventTimer, fmt_sqkfEventTimer)
QX5_FCM_METHOD(sqkfNodeManager, fmt_sqkfNodeManager)

QX5_FCM_FUNCTION(sqlkfFormat_config_cb)
QX5_FCM_FUNCTION(sqlkfFormatMemDescEntry)
QX5_FCM_FUNCTION(sqlkfFormatNodeConn)
QX5_FCM_FUNCTION(sqlkfFormatNodeManager)
QX5_FCM_FUNCTION(sqlkfFormatSendConduit)
QX5_FCM_FUNCTION(sqlkfFormatRecvConduit)
QX5_FCM_FUNCTION(sqlkfFormatBuffer)
QX5_FCM_FUNCTION(sqlkfFormatChannel)
QX5_FCM_FUNCTION(sqlkfFormatCommSession)
QX5_FCM_FUNCTION(sqlkfFormatTcpServices)
QX5_FCM_FUNCTION(sqlkfFormatTcpLink)
QX5_FCM_FUNCTION(sqlkfFormatCommonVector)
QX5_FCM_FUNCTION(sqlkfFormatHandshakeMessage)
QX5_FCM_FUNCTION(sqlkfFormatDataTarget)
QX5_FCM_FUNCTION(sqlkfFormatFullDataTarget)
QX5_FCM_FUNCTION(sqlkfFormatCachedDataTarget)
QX5_FCM_FUNCTION(sqlkfFormatDataVector)
QX5_FCM_FUNCTION(sqlkfFormatBufferManager)
QX5_FCM_FUNCTION(sqlkfFormatEventTimer)

#undef QX5_FCM_METHOD
#undef QX5_FCM_FUNCTION

int32_t sqkfFastCommManager::dumpNetInfo(const FcmObject& self, int32_t kind, uint16_t node, int16_t node2,
                                         sqzObjectDumper* dumper) {
  // Kind 2, node 5 and node2 -1 give "2, 5, -1". The longest possible text is 26 characters, well
  // inside the buffer.
  char args[64];
  snfmt(args, "%d, %u, %d", kind, static_cast<uint32_t>(node), static_cast<int32_t>(node2));
  fcmStandIn("sqkfFastCommManager::dumpNetInfo", self, dumper, args);
  return g_dumpNetInfoResult;
}

void setDumpNetInfoResult(int32_t rc) { g_dumpNetInfoResult = rc; }

SharedMemorySetHandle SharedMemorySetHandle::fromBytes(const Bytes& b) {
  SharedMemorySetHandle h;
  // The words come from offsets 0, 4, 8 and 12, and the halves follow at 16 and 18, which makes up
  // the 20 bytes.
  for (uint32_t k = 0; k < 4; ++k) h.words[k] = b.u32(4 * k);
  h.halves[0] = b.u16(16);
  h.halves[1] = b.u16(18);
  return h;
}

// Size and flags matter only to an installed hook; the default ignores them.
int32_t sqlocshr2(const SharedMemorySetHandle& handle, uint32_t size, uint32_t flags) {
  return g_attach ? g_attach(handle, size, flags) : kNoSharedMemory;
}

// Unlike attach, detach reports 0 when no hook is set.
int32_t sqlodshr(const SharedMemorySetHandle& handle) { return g_detach ? g_detach(handle) : 0; }

// Both hooks are replaced on each call, so passing null for one resets it even if only the other
// was meant to change.
void setSharedMemorySetHooks(AttachSetHook attach, DetachSetHook detach) {
  g_attach = attach;
  g_detach = detach;
}

}  // namespace qx5::engine

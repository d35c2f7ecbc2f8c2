/*
 * Passes FCM records to the engine's own formatters. Each public function only picks an engine
 * formatter as a template argument; the shared forward template wraps the record's bytes, puts a
 * file dumper over the output stream and makes the call. No state is kept between calls, so the
 * functions can be called in any order.
 */
#include "formatters/services/fcm_records.h"

#include "platform/fcm_engine.h"

namespace qx5 {

namespace {

using EngineFormatter = void (*)(const engine::FcmObject&, engine::sqzObjectDumper*);

// Builds the file dumper for this one call and hands the record to the
// engine formatter.
template <EngineFormatter F>
int32_t forward(Out& out, const Bytes& data) {
  // The dumper lives only for this call, so the formatter must be done with the pointer when it
  // returns.
  engine::sqzFileDumper dumper(out);
  // The formatter is given the record's bytes here, whereas the FCM report gives the same kind of
  // formatter an engine address.
  F(engine::FcmObject::record(data), &dumper);
  // Engine formatters return void, so there is no failure to pass on and the result is 0 for every
  // record.
  return 0;
}

}  // namespace

int32_t fmtFcm_SQLKF_CONFIG_CB(Out& out, Bytes data) { return forward<&engine::sqlkfFormat_config_cb>(out, data); }
// A class member can be used here only if it is static, since EngineFormatter is a plain function
// pointer without an object.
int32_t fmtFcm_sqkfFastCommManager(Out& out, Bytes data) { return forward<&engine::sqkfFastCommManager::fmt_sqkfFastCommManager>(out, data); }
int32_t fmtFcm_sqkfBufferManager(Out& out, Bytes data) { return forward<&engine::sqkfBufferManager::fmt_sqkfBufferManager>(out, data); }
int32_t fmtFcm_sqkfChannelManager(Out& out, Bytes data) { return forward<&engine::sqkfChannelManager::fmt_sqkfChannelManager>(out, data); }
int32_t fmtFcm_sqkfSessionManager(Out& out, Bytes data) { return forward<&engine::sqkfSessionManager::fmt_sqkfSessionManager>(out, data); }
int32_t fmtFcm_sqkfMLNMgr(Out& out, Bytes data) { return forward<&engine::sqkfMLNMgr::fmt_sqkfMLNMgr>(out, data); }
int32_t fmtFcm_sqkfChannel(Out& out, Bytes data) { return forward<&engine::sqkfChannel::fmt_sqkfChannel>(out, data); }
// The record title and the engine class differ here: FCM_BUF_HDR goes to the sqkfBufferHdr
// formatter.
int32_t fmtFcm_FCM_BUF_HDR(Out& out, Bytes data) { return forward<&engine::sqkfBufferHdr::fmt_sqkfBufferHdr>(out, data); }
int32_t fmtFcm_sqkfBuffer(Out& out, Bytes data) { return forward<&engine::sqkfBuffer::fmt_sqkfBuffer>(out, data); }
int32_t fmtFcm_sqkfCommSession(Out& out, Bytes data) { return forward<&engine::sqkfCommSession::fmt_sqkfCommSession>(out, data); }
int32_t fmtFcm_sqkfTcpServices(Out& out, Bytes data) { return forward<&engine::sqkfTcpServices::fmt_sqkfTcpServices>(out, data); }
// The class is sqkfTcpLink but its formatter is named fmt_sqkfLink, so the usual naming pattern
// does not hold.
int32_t fmtFcm_sqkfTcpLink(Out& out, Bytes data) { return forward<&engine::sqkfTcpLink::fmt_sqkfLink>(out, data); }
int32_t fmtFcm_sqkfCommonVector(Out& out, Bytes data) { return forward<&engine::sqkfCommonVector::fmt_sqkfCommonVector>(out, data); }
int32_t fmtFcm_sqkfHandshakeMessage(Out& out, Bytes data) { return forward<&engine::sqkfHandshakeMessage::fmt_sqkfHandshakeMessage>(out, data); }
int32_t fmtFcm_sqkfDataTarget(Out& out, Bytes data) { return forward<&engine::sqkfDataTarget::fmt_sqkfDataTarget>(out, data); }
int32_t fmtFcm_sqkfFullDataTarget(Out& out, Bytes data) { return forward<&engine::sqkfFullDataTarget::fmt_sqkfFullDataTarget>(out, data); }
int32_t fmtFcm_sqkfCachedDataTarget(Out& out, Bytes data) { return forward<&engine::sqkfCachedDataTarget::fmt_sqkfCachedDataTarget>(out, data); }
int32_t fmtFcm_sqkfDataVector(Out& out, Bytes data) { return forward<&engine::sqkfDataVector::fmt_sqkfDataVector>(out, data); }
int32_t fmtFcm_sqkfEventTimer(Out& out, Bytes data) { return forward<&engine::sqkfEventTimer::fmt_sqkfEventTimer>(out, data); }
// From here on the engine formatters are free functions instead of static class members; forward
// treats both alike.
int32_t fmtFcm_sqlkfMemDescEntry(Out& out, Bytes data) { return forward<&engine::sqlkfFormatMemDescEntry>(out, data); }
int32_t fmtFcm_sqlkf_node_conn(Out& out, Bytes data) { return forward<&engine::sqlkfFormatNodeConn>(out, data); }
int32_t fmtFcm_sqkfNodeManager(Out& out, Bytes data) { return forward<&engine::sqlkfFormatNodeManager>(out, data); }
int32_t fmtFcm_sqkfSendConduit(Out& out, Bytes data) { return forward<&engine::sqlkfFormatSendConduit>(out, data); }
int32_t fmtFcm_sqkfRecvConduit(Out& out, Bytes data) { return forward<&engine::sqlkfFormatRecvConduit>(out, data); }

}  // namespace qx5

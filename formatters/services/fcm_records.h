// FCM records: the engine's FCM component formats its own control blocks.
// Each forwarder hands the record to the engine formatter of its title,
// with a file dumper over the output stream; the program prints nothing of
// its own for these records.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmtFcm_SQLKF_CONFIG_CB(Out& out, Bytes data);  // sqlkfFormat_config_cb
int32_t fmtFcm_sqkfFastCommManager(Out& out, Bytes data);  // sqkfFastCommManager::fmt_sqkfFastCommManager
int32_t fmtFcm_sqkfBufferManager(Out& out, Bytes data);  // sqkfBufferManager::fmt_sqkfBufferManager
int32_t fmtFcm_sqkfChannelManager(Out& out, Bytes data);  // sqkfChannelManager::fmt_sqkfChannelManager
int32_t fmtFcm_sqkfSessionManager(Out& out, Bytes data);  // sqkfSessionManager::fmt_sqkfSessionManager
int32_t fmtFcm_sqkfMLNMgr(Out& out, Bytes data);  // sqkfMLNMgr::fmt_sqkfMLNMgr
int32_t fmtFcm_sqkfChannel(Out& out, Bytes data);  // sqkfChannel::fmt_sqkfChannel
int32_t fmtFcm_FCM_BUF_HDR(Out& out, Bytes data);  // sqkfBufferHdr::fmt_sqkfBufferHdr
int32_t fmtFcm_sqkfBuffer(Out& out, Bytes data);  // sqkfBuffer::fmt_sqkfBuffer
int32_t fmtFcm_sqkfCommSession(Out& out, Bytes data);  // sqkfCommSession::fmt_sqkfCommSession
int32_t fmtFcm_sqkfTcpServices(Out& out, Bytes data);  // sqkfTcpServices::fmt_sqkfTcpServices
int32_t fmtFcm_sqkfTcpLink(Out& out, Bytes data);  // sqkfTcpLink::fmt_sqkfLink
int32_t fmtFcm_sqkfCommonVector(Out& out, Bytes data);  // sqkfCommonVector::fmt_sqkfCommonVector
int32_t fmtFcm_sqkfHandshakeMessage(Out& out, Bytes data);  // sqkfHandshakeMessage::fmt_sqkfHandshakeMessage
int32_t fmtFcm_sqkfDataTarget(Out& out, Bytes data);  // sqkfDataTarget::fmt_sqkfDataTarget
int32_t fmtFcm_sqkfFullDataTarget(Out& out, Bytes data);  // sqkfFullDataTarget::fmt_sqkfFullDataTarget
int32_t fmtFcm_sqkfCachedDataTarget(Out& out, Bytes data);  // sqkfCachedDataTarget::fmt_sqkfCachedDataTarget
int32_t fmtFcm_sqkfDataVector(Out& out, Bytes data);  // sqkfDataVector::fmt_sqkfDataVector
int32_t fmtFcm_sqkfEventTimer(Out& out, Bytes data);  // sqkfEventTimer::fmt_sqkfEventTimer
int32_t fmtFcm_sqlkfMemDescEntry(Out& out, Bytes data);  // sqlkfFormatMemDescEntry
int32_t fmtFcm_sqlkf_node_conn(Out& out, Bytes data);  // sqlkfFormatNodeConn
int32_t fmtFcm_sqkfNodeManager(Out& out, Bytes data);  // sqlkfFormatNodeManager
int32_t fmtFcm_sqkfSendConduit(Out& out, Bytes data);  // sqlkfFormatSendConduit
int32_t fmtFcm_sqkfRecvConduit(Out& out, Bytes data);  // sqlkfFormatRecvConduit

}  // namespace qx5

// HADR records: the database control block with the structures nested in
// it, the requests, the current message, the log page; the communication
// and receive control blocks, the takeover request and the page block.
// Every formatter takes (stream, structure, no-parent word, field name);
// the inner ones take the parent label text (nullptr for none).
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_HDR_DBCB(Out& out, Bytes data, int32_t noParent, const char* field);
int32_t fmt_HDR_RQST(Out& out, Bytes data, int32_t noParent, const char* field);
int32_t fmt_HDR_HDR_MSG(Out& out, Bytes data, int32_t noParent, const char* field);
int32_t fmt_HDR_LOG_PAGE(Out& out, Bytes data, int32_t noParent, const char* field);
int32_t fmt_HDR_COMM_CB(Out& out, Bytes data, int32_t noParent, const char* field);
int32_t fmt_HDR_RECV_CB(Out& out, Bytes data, int32_t noParent, const char* field);
int32_t fmt_HDR_RQST_TAKEOVER(Out& out, Bytes data, int32_t noParent, const char* field);
int32_t fmt_HDR_PAGE_BLOCK(Out& out, Bytes data, int32_t noParent, const char* field);

inline constexpr Layout kHDR_DBCB{"HDR_DBCB", 5880};
inline constexpr Layout kHDR_BLOCK_LIST{"HDR_BLOCK_LIST", 4168};
inline constexpr Layout kHDR_LOG_POSITION{"HDR_LOG_POSITION", 32};
inline constexpr Layout kHDRLogGap{"HDRLogGap", 164};
inline constexpr Layout kHDR_RQST{"HDR_RQST", 24};
inline constexpr Layout kHDR_RQST_COMM{"HDR_RQST_COMM", 40};
inline constexpr Layout kHDR_HDR_MSG{"HDR_HDR_MSG", 48};
// A log page needs its 12-byte header; a page that holds a message needs
// the message at +16 as well.
inline constexpr Layout kHDR_LOG_PAGE{"SQLP_LFPB", 12};
constexpr uint32_t kHdrLogPageSize = 4096;
constexpr uint32_t kHdrPageMessageAt = 16;
inline constexpr Layout kHDR_COMM_CB{"HDR_COMM_CB", 1452};
inline constexpr Layout kHDR_RECV_CB{"HDR_RECV_CB", 208};
inline constexpr Layout kHDR_RQST_TAKEOVER{"HDR_RQST_TAKEOVER", 40};
inline constexpr Layout kHDR_PAGE_BLOCK{"HDR_PAGE_BLOCK", 32};

// Inner entries: parent is the label text of the enclosing structure.
void hdrDbcb(Out& out, Bytes data, const char* parent, const char* field);
void hdrRqst(Out& out, Bytes data, const char* parent, const char* field);
void hdrHdrMsg(Out& out, Bytes data, const char* parent, const char* field);
void hdrLogPage(Out& out, Bytes data, const char* parent, const char* field);
void hdrCommCb(Out& out, Bytes data, const char* parent, const char* field);
void hdrRecvCb(Out& out, Bytes data, const char* parent, const char* field);
void hdrRqstTakeover(Out& out, Bytes data, const char* parent, const char* field);
void hdrPageBlock(Out& out, Bytes data, const char* parent, const char* field);

// Name lookups and flag texts of the HADR tables.
const char* fmtEnum_hdrState(int64_t v);
const char* fmtEnum_hdrRequestType(int64_t v);
const char* fmtEnum_hdrMsgType(int64_t v);
const char* fmtEnum_hdrCommState(int64_t v);
const char* fmtEnum_hdrRecvState(int64_t v);
const char* fmtEnum_hdrPageBlockFlag(int64_t v);
int fmtFlags_hdrCommRequest(char* buf, size_t size, uint32_t v);
int fmtFlags_hdrCommMsg(char* buf, size_t size, uint32_t v);

// The TCP/IP address text of the database control block (at most 295
// characters) into buf.
int hdrTcpipAddressText(const Bytes& dbcb, char* buf, size_t size);

}  // namespace qx5

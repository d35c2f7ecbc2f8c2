/*
 * Turns the raw bytes of HDR control blocks, requests, messages and log pages into labelled text.
 * The layouts are constant tables of offsets and labels that the printers hand to printHdrStruct,
 * with small writer functions for fields whose text needs more than one plain value. Tables nest,
 * so HDR_DBCB also brings in the block list, log positions, requests and a message. Messages and
 * log pages choose their layout from the data, in hdrHdrMsg and hdrLogPage. The fmt_ entries pass
 * no parent and return 0.
 */
#include "hadr.h"

#include <cstring>

#include "engn/sqt/bounds.h"
#include "hadr_style.h"
#include "platform/engine.h"

namespace qx5 {

namespace {

// Any value outside a table prints the table's last text.
constexpr CodeName kStateNames[] = {
    {0, "HDR_NO_STATE"},         {1, "HDR_P_BOOT"},         {2, "HDR_P_REM_CATCHUP_PENDING"},
    {4, "HDR_P_REM_CATCHUP"},    {8, "HDR_P_NPEER"},        {16, "HDR_P_PEER"},
    {32, "HDR_S_BOOT"},          {64, "HDR_S_LOC_CATCHUP"}, {128, "HDR_S_REM_CATCHUP_PENDING"},
    {256, "HDR_S_REM_CATCHUP"},  {512, "HDR_S_NPEER"},      {1024, "HDR_S_PEER"},
    {2048, "HDR_P_DISCONN_PEER"}, {4096, "HDR_S_DISCONN_PEER"},
};
// From 1 on the codes double, so each state is one bit, yet a value is looked up whole: 4 gives
// HDR_P_REM_CATCHUP, while 3 or 6 has no entry and gives the text here.
constexpr NameTable kStates{kStateNames, "UNKNOWN STATE!"};

constexpr CodeName kRequestTypeNames[] = {
    {0, "HDR_RTYPE_UNDEF"},          {1, "HDR_RTYPE_LOGPAGE"},       {2, "HDR_RTYPE_LOGPAGE_RCU"},
    {3, "HDR_RTYPE_LOGPAGE_ACK"},    {4, "HDR_RTYPE_STOP"},          {5, "HDR_RTYPE_HARD_CHK"},
    {6, "HDR_RTYPE_XHDR"},           {7, "HDR_RTYPE_XHDRCLOSE"},     {8, "HDR_RTYPE_TAKEOVER"},
    {9, "HDR_RTYPE_TAKEOVER_EVENT"}, {10, "HDR_RTYPE_HDR_HS"},       {11, "HDR_RTYPE_HDR_ACK"},
    {12, "HDR_RTYPE_HDR_REJECT"},    {13, "HDR_RTYPE_SCANSTART"},    {14, "HDR_RTYPE_HDR_PEER"},
    {15, "HDR_RTYPE_HDR_NPEER"},     {16, "HDR_RTYPE_NPEER_ACK"},    {17, "HDR_RTYPE_LFRSCAN"},
    {18, "HDR_RTYPE_START_RCU"},     {19, "HDR_RTYPE_HEARTBEAT"},    {20, "HDR_RTYPE_GENERAL_COMM"},
    {21, "HDR_RTYPE_DISCONNECT"},
};
constexpr NameTable kRequestTypes{kRequestTypeNames, "UNKNOWN TYPE!"};

constexpr CodeName kMsgTypeNames[] = {
    {0, "HDR_MSG_UNDEF"},      {1, "HDR_MSG_HDRHS"},       {2, "HDR_MSG_HDRACK"},
    {3, "HDR_MSG_HDRREJECT"},  {4, "HDR_MSG_HELPERHS"},    {5, "HDR_MSG_HELPERACK"},
    {6, "HDR_MSG_XHDR"},       {7, "HDR_MSG_XHDRCLOSE"},   {8, "HDR_MSG_LSNGAP"},
    {9, "HDR_MSG_INSYNC"},     {10, "HDR_MSG_LOGACK"},     {11, "HDR_MSG_HEARTBEAT"},
    {12, "HDR_MSG_LSNREQ"},    {13, "HDR_MSG_PEER"},       {14, "HDR_MSG_NEARLYPEER"},
    {15, "HDR_MSG_TAKEOVER"},  {16, "HDR_MSG_NPEERACK"},   {17, "HDR_MSG_PAIRVALID"},
    {18, "HDR_MSG_VALIDATION_REJECT"}, {19, "HDR_MSG_VALIDATION_ACCEPT"}, {20, "HDR_MSG_SEND_4KMSG"},
    {21, "HDR_MSG_MISSING_LOG"}, {22, "HDR_MSG_MAX"},
};
constexpr NameTable kMsgTypes{kMsgTypeNames, "UNKNOWN MSG!"};

constexpr CodeName kCommStateNames[] = {
    {0, "HDR_COMM_NOCONNECTION"}, {1, "HDR_COMM_PENDINGCONN"}, {2, "HDR_COMM_PENDINGHS"},
    {3, "HDR_COMM_PENDINGACK"},   {4, "HDR_COMM_CONNECTED"},
};
constexpr NameTable kCommStates{kCommStateNames, "UNKNOWN STATE!"};
// Must stay equal to the code of HDR_COMM_CONNECTED in the table above, because writeCongested
// compares the stored state with it.
constexpr int32_t kCommConnected = 4;

constexpr CodeName kRecvStateNames[] = {{1, "HDR_PROCESSING"}, {2, "HDR_NEED_RECV"}};
constexpr NameTable kRecvStates{kRecvStateNames, "UNKNOWN STATE!"};

constexpr CodeName kPageBlockFlagNames[] = {
    {0, "HDR_PBFLAG_NONE"}, {1, "HDR_PBFLAG_LOGDATA"}, {2, "HDR_PBFLAG_XHDR"}, {3, "HDR_PBFLAG_XHDR_REUSE"},
};
constexpr NameTable kPageBlockFlags{kPageBlockFlagNames, "UNKNOWN FLAG!"};

constexpr CodeName kIpAddrTypeNames[] = {{0, "TCP/IP"}, {1, "TCP/IPv4"}, {2, "TCP/IPv6"}, {3, "UNIX"}};
constexpr NameTable kIpAddrTypes{kIpAddrTypeNames, "Unknown"};

constexpr CodeName kByForceNames[] = {{0, "QX5HADR_NO_FORCE"}, {1, "QX5HADR_FORCE"}, {2, "QX5HADR_FORCE_PEERWINDOW"}};
constexpr NameTable kByForce{kByForceNames, "Unknown"};

// Each name ends in its blank, as the engine prints them.
constexpr FlagName kCommRequestFlags[] = {
    {0x1, "HDR_COMM_BUF_NEEDFREE "}, {0x2, "HDR_COMM_POST_ON_SEND "}, {0x4, "HDR_COMM_FREE_ON_SEND "}};
constexpr FlagName kCommMsgFlags[] = {{0x1, "HDR_COMM_SEND_4KMSG "}, {0x2, "HDR_COMM_RECV_4KMSG "}};

// findName answers a code outside the table with a null pointer, and the table's own unknown text
// then takes its place: kRecvStates starts at 1, so 0 gives UNKNOWN STATE!.
const char* nameOf(const NameTable& t, int64_t v) {
  const char* n = findName(t, v);
  return n != nullptr ? n : t.unknown.text;
}

// ---- requests and messages -------------------------------------------------

constexpr HdrField kRqstFields[] = {
    hdr::ptr(0, "hdrRqstNext"),
    hdr::named(4, "hdrRqstType", kRequestTypes, HdrNum::Dec),
    hdr::waitPost(8, "hdrRqstComplete"),
};
// The head that other requests share: it lies at offset 0 of HDR_RQST_COMM and HDR_RQST_TAKEOVER,
// whose own fields follow at 24, so it cannot grow without moving theirs.
constexpr HdrStruct kRqst{"HDR_RQST", kHDR_RQST.size, "Address of hdrRqst", kRqstFields};

constexpr HdrField kRqstCommFields[] = {
    hdr::nested(0, "hdrRqst", kRqst),
    hdr::ptr(24, "hdrBufToSend"),
    hdr::udec(28, "hdrBufLength"),
    hdr::udec(32, "hdrBytesPartialSent"),
    hdr::flags(36, "hdrCommFlags", kCommRequestFlags),
};
constexpr HdrStruct kRqstComm{"HDR_RQST_COMM", kHDR_RQST_COMM.size, "Address of hdrRqstComm", kRqstCommFields};

// Printed for every message type; the word at 4 then decides in hdrHdrMsg whether kHeartbeat
// follows. Both tables count offsets from the start of the message.
constexpr HdrField kMsgHead[] = {
    hdr::udec(0, "msgSize"),
    hdr::named(4, "msgType", kMsgTypes, HdrNum::Unsigned, Read::U32),
};
// Log acknowledgement, heartbeat and LSN request messages.
constexpr HdrField kHeartbeat[] = {
    hdr::lsn6(10, "hbMsg.ackLsn"),   hdr::lsn6(18, "hbMsg.lsn"),     hdr::udec(24, "hbMsg.extNum"),
    hdr::lsn6(34, "hbMsg.firstLsn"), hdr::udec(40, "hbMsg.extSize"), hdr::udec(44, "hbMsg.peerWindowEnd"),
};
// The field list is empty because the fields depend on the message type; hdrHdrMsg prints the
// record instead and takes the name and address label from here.
constexpr HdrStruct kMsg{"HDR_HDR_MSG", kHDR_HDR_MSG.size, "Address of hdrMsg", {}, hdrHdrMsg};

// ---- the log page ----------------------------------------------------------

constexpr uint16_t kPageHoldsMessage = 0x2000;
constexpr uint16_t kEndOfFlush = 0x10;

// Shows the flag word in hex without a prefix and adds the remark when bit 0x10 is set: 0x0011
// prints as 11 with the remark, 0x0001 as 1 and a lone blank, since that blank belongs to the
// format.
void writePageFlag(Out& out, const Bytes& data, const char*, const HdrField& f) {
  const uint16_t flag = data.u16(f.off);
  out.printf("%40s: %hX %s\n", f.name, flag, (flag & kEndOfFlush) ? "and SQLPG_PHF_END_OF_FLUSH is set" : "");
}
constexpr HdrField kPageFields[] = {
    hdr::udec(0, "lfpb_hdr.bytecount", Read::U16),
    hdr::udec(2, "lfpb_hdr.firstindex", Read::U16),
    hdr::custom(4, "lfpb_hdr.flag", writePageFlag),
    hdr::lsn6(6, "lfpb_hdr.pagelsn"),
};
constexpr HdrStruct kPage{"SQLP_LFPB", kHDR_LOG_PAGE.size, "Address of page", kPageFields, hdrLogPage};
// The partial page of the block list: a whole log page.
constexpr HdrStruct kPartialPage{"SQLP_LFPB", kHdrLogPageSize, "Address of page", kPageFields, hdrLogPage};

// ---- the database control block --------------------------------------------

constexpr HdrField kBlockListFields[] = {
    hdr::flag(0, "hdrBlockListInitialized"),
    hdr::ptr(4, "hdrDbcb"),
    hdr::spin(8, "hdrBlockLatch"),
    hdr::ptr(12, "hdrBufStart"),
    hdr::ptr(16, "hdrBufEnd"),
    hdr::nested(20, "hdrPartialPage", kPartialPage),
    hdr::ptr(4116, "hdrBlockArray"),
    hdr::udec(4120, "hdrBlockArraySize"),
    hdr::ptr(4124, "hdrTailBlock"),
    hdr::ptr(4128, "hdrToBeConfirmed"),
    hdr::ptr(4132, "hdrConfirmedBlock"),
    hdr::ptr(4136, "hdrWritingBlock"),
    hdr::ptr(4140, "hdrWrittenBlock"),
    hdr::ptr(4144, "hdrShreddingBlock"),
    hdr::flag(4148, "hdrShredderWaiting"),
    hdr::flag(4149, "hdrDrainBuf"),
    hdr::flag(4150, "hdrEOL"),
    hdr::waitPost(4152, "hdrShredderWaitp"),
};
// Offsets here count from the start of the block list, which lies at 4 in HDR_DBCB, so
// hdrBlockLatch at 8 is byte 12 of the control block. The partial page takes 20 up to 4116, which
// is 4096 bytes.
constexpr HdrStruct kBlockList{"HDR_BLOCK_LIST", kHDR_BLOCK_LIST.size, "Address of hdrBlockList", kBlockListFields};

constexpr HdrField kLogPositionFields[] = {
    hdr::lsn8(0, "hdrLogPos"),
    hdr::udec(8, "hdrExtNum"),
    hdr::lsn8(16, "hdrExtFirstLsn"),
    hdr::udec(24, "hdrExtSize"),
};
constexpr HdrStruct kLogPosition{"HDR_LOG_POSITION", kHDR_LOG_POSITION.size, nullptr, kLogPositionFields};

// Writes 20 elements under labels made here, elem[0] to elem[19], so the name in the table is not
// printed. Element i is the 64-bit value at f.off + 8 * i; the last one ends at 19 * 8 + 8 = 160,
// just where index begins.
void writeGapElements(Out& out, const Bytes& data, const char*, const HdrField& f) {
  for (int i = 0; i < 20; ++i) {
    char label[40];
    snfmt(label, sizeof label, "elem[%d]", i);
    out.printf("%40s: %I64u\n", static_cast<const char*>(label), data.u64(f.off + 8ull * static_cast<uint32_t>(i)));
  }
}
constexpr HdrField kLogGapFields[] = {
    hdr::custom(0, "elem", writeGapElements),
    hdr::udec(160, "index"),
};
constexpr HdrStruct kLogGap{"HDRLogGap", kHDRLogGap.size, nullptr, kLogGapFields};

// These offsets count from the start of HDR_DBCB, not from hdrTcpipAddress at 5376, because
// hdrTcpipAddressText is given the whole block. Each length word lies right after its form of the
// address: 5456 + 96 = 5552 for handle type 3, 5456 + 128 = 5584 for types 0 to 2.
constexpr uint32_t kTcpHandleType = 5452;
constexpr uint32_t kTcpNodeAddr = 5456;
constexpr uint32_t kTcpNodeAddrLen3 = 5552;
constexpr uint32_t kTcpNodeAddrLen = 5584;
constexpr uint32_t kTcpHostName = 5588;
constexpr uint32_t kTcpBindType = 5848;
constexpr size_t kTcpTextMax = 295;

// The value is a block of several lines, so it starts below the label. The field's offset plays no
// part in what is read.
void writeTcpipAddress(Out& out, const Bytes& data, const char*, const HdrField& f) {
  char text[kTcpTextMax + 1];
  hdrTcpipAddressText(data, text, sizeof text);
  out.printf("%40s:\n%s\n", f.name, static_cast<const char*>(text));
}

// Rows are listed in print order, which is not always offset order: hdrLogShipRqst at 4540 comes
// before hdrLogShipRqstRCU at 4500. The three communication requests stand 40 bytes apart, at
// 4500, 4540 and 4580, so a larger HDR_RQST_COMM would move what follows.
constexpr HdrField kDbcbFields[] = {
    hdr::named(0, "hdrState", kStates, HdrNum::Hex, Read::U32),
    hdr::nested(4, "hdrBlockList", kBlockList),
    hdr::nested(4176, "hdrLogPositionP", kLogPosition),
    hdr::nested(4208, "hdrLogPositionS", kLogPosition),
    hdr::nested(4240, "hdrLogGap", kLogGap),
    hdr::flag(4408, "hdrOwnsLogFiles"),
    hdr::flag(4409, "hdrOwnsMFH"),
    hdr::spin(4410, "hdrEduLatch"),
    hdr::waitPost(4416, "hdr_wakeup"),
    hdr::waitPost(4432, "hdrLogFileSizeChange"),
    hdr::flag(4448, "hdrLogFileSizeChangeInProgress"),
    hdr::ptr(4452, "hdr_bsu_dbcb"),
    hdr::ptr(4456, "hdr_dps_dbcb"),
    hdr::ptr(4460, "hdrCommCB"),
    hdr::ptr(4464, "hdrRecvCB"),
    hdr::flag(4468, "hdrRecvData"),
    hdr::timePair(4472, "hdrEduStartupTime"),
    hdr::udec(4480, "hdrCurrentTime"),
    hdr::dec(4484, "hdrLoopCounter"),
    hdr::ptr(4488, "hdrRqsts"),
    hdr::spin(4492, "hdrRqstsLatch"),
    hdr::ptr(4496, "hdrDeferredCommRqsts"),
    hdr::nested(4540, "hdrLogShipRqst", kRqstComm),
    hdr::nested(4500, "hdrLogShipRqstRCU", kRqstComm),
    hdr::nested(4580, "hdrLogAckRqst", kRqstComm),
    hdr::nested(4624, "hdrLogAckMsg", kMsg),
    hdr::flagFalseBlank(5264, "hdrWaitingForLogAck"),
    hdr::udec(5268, "LastExtArchOnPrimary"),
    hdr::flag(5272, "hdrStopping"),
    hdr::flag(5273, "hdrExpectHardCheckpoint"),
    hdr::flag(5274, "hdrLoggwSuspended"),
    hdr::flag(5275, "hdrStayDisconnected"),
    hdr::flag(5276, "hdrReplayMasterStarted"),
    hdr::waitPost(5280, "hdrLocalCatchupStartWp"),
    hdr::flag(5296, "hdrPostedReplayMaster"),
    hdr::lsn6(5306, "hdrLCUEndLsnRequested"),
    hdr::lsn6(5314, "hdrLCUEndLsnActual"),
    hdr::lsn6(5322, "hdrLastLocalLogLsn"),
    hdr::lsn6(5330, "RCUStartLSN"),
    hdr::udec(5336, "lastProcessedExtNum"),
    hdr::spin(5340, "hdrTakeoverLatch"),
    hdr::flag(5344, "hdrTakeoverInProgress"),
    hdr::ptr(5348, "hdrRqstTk"),
    hdr::dec(5352, "hdrLastTakeoverId"),
    hdr::udec(5356, "hdrTakeOverStartTime"),
    hdr::timePair(5360, "hdrLogBufEmptySince"),
    hdr::udec(5368, "hdrRemMsgVer"),
    hdr::flag(5372, "hdrRollingUpgrade"),
    hdr::custom(5376, "hdrTcpipAddress", writeTcpipAddress),
    hdr::flag(5856, "hdrPairOnceConnected"),
    hdr::flag(5857, "hdrPairOncePeered"),
    hdr::lsn6(5866, "hdrTakeoverExtFirstLsn"),
    hdr::udec(5872, "hdrPeerWindowSize"),
    hdr::udec(5876, "hdrPeerWindowEnd"),
};
constexpr HdrStruct kDbcb{"HDR_DBCB", kHDR_DBCB.size, "Address of hdrDbcb", kDbcbFields};

// ---- communication and receive control blocks -------------------------------

constexpr uint32_t kCommStateAt = 1332;

// The stored byte counts only while connected, so commState at 1332 is read as well as the byte at
// 1336. State 4 with byte 1 prints true; state 1 with the same byte prints false.
void writeCongested(Out& out, const Bytes& data, const char*, const HdrField& f) {
  const bool congested = data.i32(kCommStateAt) == kCommConnected && data.u8(f.off) != 0;
  out.printf("%40s: %s\n", f.name, congested ? "true" : "false");
}
void writeIpv4(Out& out, const Bytes& data, const char*, const HdrField& f) {
  const Bytes a = data.sub(f.off, 4);
  out.printf("%40s: %u.%u.%u.%u\n", f.name, a.u8(0), a.u8(1), a.u8(2), a.u8(3));
}
// Prints eight groups of four digits in stored order and does not shorten runs of zeros, so the
// value has 32 digits and 7 colons.
void writeIpv6(Out& out, const Bytes& data, const char*, const HdrField& f) {
  const Bytes a = data.sub(f.off, 16);
  out.printf("%40s: %02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x\n", f.name, a.u8(0),
             a.u8(1), a.u8(2), a.u8(3), a.u8(4), a.u8(5), a.u8(6), a.u8(7), a.u8(8), a.u8(9), a.u8(10), a.u8(11),
             a.u8(12), a.u8(13), a.u8(14), a.u8(15));
}

// The five socket sets stand 260 bytes apart, from 16 to 1056, and the last ends at 1316 where the
// count follows. The IPv4 and IPv6 lines are both listed, whatever hdrNodeIpAddrType holds.
constexpr HdrField kCommFields[] = {
    hdr::dec(0, "hdrConnZrc"),
    hdr::udec(4, "hdrConnError"),
    hdr::udec(8, "hdrConnErrorMsgTime"),
    hdr::dec(12, "remoteSocket"),
    // Socket sets: their first words.
    hdr::ptr(16, "rxSelectMask"),
    hdr::ptr(276, "wrSelectMask"),
    hdr::ptr(536, "exSelectMask"),
    hdr::ptr(796, "inboundSockList"),
    hdr::ptr(1056, "pendCloseSockets"),
    hdr::udec(1316, "numPendCloseSockets"),
    hdr::dec(1320, "curInboundFh"),
    hdr::dec(1324, "maxSelectFh"),
    hdr::dec(1328, "connElapseTm"),
    hdr::named(kCommStateAt, "commState", kCommStates, HdrNum::Dec),
    hdr::custom(1336, "hdrComCongested", writeCongested),
    hdr::named(1340, "hdrNodeIpAddrType", kIpAddrTypes, HdrNum::None),
    hdr::custom(1344, "localHostIpv4", writeIpv4),
    hdr::custom(1348, "remoteHostIpv4", writeIpv4),
    hdr::custom(1352, "localHostIpv6", writeIpv6),
    hdr::custom(1368, "remoteHostIpv6", writeIpv6),
    hdr::dec(1384, "hdrSocket"),
    hdr::dec(1388, "helperSocket"),
    hdr::udec(1392, "numInboundSockets"),
    hdr::udec(1396, "hdrTimeout"),
    hdr::udec(1400, "hdrHeartBeatInterval"),
    hdr::dec(1404, "hdrLastHBSendTime"),
    hdr::dec(1408, "hdrLastRecvTime"),
    hdr::lsn6(1418, "hdrLastRecvLsn"),
    hdr::timePair(1424, "connectedSinceTime"),
    hdr::timePair(1432, "congestedSinceTime"),
    hdr::timePair(1440, "statusDisconnectedTime"),
    hdr::flags(1448, "hdrMsgFormat", kCommMsgFlags),
};
constexpr HdrStruct kComm{"HDR_COMM_CB", kHDR_COMM_CB.size, "Address of hdrCommCB", kCommFields};

// A position takes 24 bytes, as the offsets show: curMsg at 16 is followed by msgSize at 40, and
// curBuf at 56 by freeEnd at 80.
constexpr HdrField kRecvFields[] = {
    hdr::flag(0, "hdrRecvCbInitialized"),
    hdr::ptr(4, "recvBuf"),
    hdr::ptr(8, "bufEnd"),
    hdr::dec(12, "bytesRecv"),
    hdr::position(16, "curMsg"),
    hdr::dec(40, "msgSize"),
    hdr::named(44, "state", kRecvStates, HdrNum::Hex),
    hdr::udec(48, "hdrRemLogBufSize"),
    hdr::spin(52, "bufLatch"),
    hdr::position(56, "curBuf"),
    hdr::position(80, "freeEnd"),
    hdr::flag(104, "bufFull"),
    hdr::position(112, "freeRealPageEnd"),
    hdr::position(136, "freePseudoPageEnd"),
    hdr::position(160, "realPageEnd"),
    hdr::position(184, "pseudoPageEnd"),
};
constexpr HdrStruct kRecv{"HDR_RECV_CB", kHDR_RECV_CB.size, "Address of hdrRecvCB", kRecvFields};

constexpr HdrField kTakeoverFields[] = {
    hdr::nested(0, "hdrRqst", kRqst),
    hdr::named(24, "hdrByForce", kByForce, HdrNum::Dec),
    hdr::dec(28, "hdrStage"),
    hdr::dec(32, "hdrRc"),
    hdr::dec(36, "hdrTkId"),
};
constexpr HdrStruct kTakeover{"HDR_RQST_TAKEOVER", kHDR_RQST_TAKEOVER.size, "Address of hdrRqstTk", kTakeoverFields};

constexpr HdrField kPageBlockFields[] = {
    hdr::position(0, "hdrStartPage"),
    hdr::udec(24, "hdrNPages"),
    hdr::named(28, "hdrPBFlag", kPageBlockFlags, HdrNum::Unsigned, Read::U32),
};
constexpr HdrStruct kPageBlock{"HDR_PAGE_BLOCK", kHDR_PAGE_BLOCK.size, "Address of hdrBlockArray", kPageBlockFields};

}  // namespace

// These lookups use the same tables as the record printers, so a code added to a table shows up in
// both.
const char* fmtEnum_hdrState(int64_t v) { return nameOf(kStates, v); }
const char* fmtEnum_hdrRequestType(int64_t v) { return nameOf(kRequestTypes, v); }
const char* fmtEnum_hdrMsgType(int64_t v) { return nameOf(kMsgTypes, v); }
const char* fmtEnum_hdrCommState(int64_t v) { return nameOf(kCommStates, v); }
const char* fmtEnum_hdrRecvState(int64_t v) { return nameOf(kRecvStates, v); }
const char* fmtEnum_hdrPageBlockFlag(int64_t v) { return nameOf(kPageBlockFlags, v); }
int fmtFlags_hdrCommRequest(char* buf, size_t size, uint32_t v) { return hdrFlagNames(buf, size, kCommRequestFlags, v); }
int fmtFlags_hdrCommMsg(char* buf, size_t size, uint32_t v) { return hdrFlagNames(buf, size, kCommMsgFlags, v); }

// Builds the text in steps, with len adding up what snfmt reports. d must be the whole control
// block, and size at least 1, because at() falls back on the last byte and strlen reads buf at the
// end.
int hdrTcpipAddressText(const Bytes& d, char* buf, size_t size) {
  const int32_t handleType = d.i32(kTcpHandleType);
  int len = snfmt(buf, size, "{\n   HandleType    = 0x%X\n   bindType      = 0x%X\n", static_cast<uint32_t>(handleType),
                  d.u32(kTcpBindType));
  // Both helpers allow for len having reached size: with size 296 and len 300, room gives 0 and at
  // gives buf + 295, so a further step neither wraps the unsigned subtraction nor points past the
  // buffer.
  auto room = [&]() { return static_cast<size_t>(len) < size ? size - static_cast<size_t>(len) : 0; };
  auto at = [&]() { return buf + (static_cast<size_t>(len) < size ? len : static_cast<int>(size) - 1); };
  char hex[75];
  // The type is signed here, so an all-ones word is -1 and goes to the last branch, though the
  // text above shows it as 0xFFFFFFFF.
  if (handleType >= 0 && handleType <= 2) {
    // The stored length is printed as found and only n limits the dump: 200 prints as 200 with n
    // at 128, and -5 prints as -5 with n at 0.
    const int32_t stored = d.i32(kTcpNodeAddrLen);
    // The length is cut to the address field (128 bytes).
    const uint32_t n = stored < 0 ? 0 : (stored > 128 ? 128 : static_cast<uint32_t>(stored));
    engine::ossHexDumpToBuffer(d.sub(kTcpNodeAddr, 128), n, hex, sizeof hex, 0, 2);
    len += snfmt(at(), room(), "   node_addr_len = %d\n   hostname      = %s\n   node_addr     = %s\n}\n", stored,
                 d.text(kTcpHostName, kTcpBindType - kTcpHostName), static_cast<const char*>(hex));
  } else if (handleType == 3) {
    // Type 3 keeps its length at 5552, inside the bytes that types 0 to 2 treat as address, so the
    // type has to be settled before a length is read. The limit is 96 here, and no hostname is
    // printed.
    const int32_t stored = d.i32(kTcpNodeAddrLen3);
    const uint32_t n = stored < 0 ? 0 : (stored > 96 ? 96 : static_cast<uint32_t>(stored));
    engine::ossHexDumpToBuffer(d.sub(kTcpNodeAddr, 96), n, hex, sizeof hex, 0, 2);
    len += snfmt(at(), room(), "   node_addr_len = %d\n   node_addr     = %s\n}\n", stored, static_cast<const char*>(hex));
  } else {
    // This text has no newline of its own; writeTcpipAddress ends the line.
    len += snfmt(at(), room(), "%s", "HandleType is invalid or not initialized.");
  }
  // Measured from the buffer, since len may add up to more than was stored.
  return static_cast<int>(std::strlen(buf));
}

void hdrDbcb(Out& out, Bytes data, const char* parent, const char* field) { printHdrStruct(out, data, parent, field, kDbcb); }
void hdrRqst(Out& out, Bytes data, const char* parent, const char* field) { printHdrStruct(out, data, parent, field, kRqst); }

// Does by hand what most records leave to printHdrStruct, because the second field table is chosen
// from the data. The size is checked before the type is read, and a short view gets its notice
// without banners.
void hdrHdrMsg(Out& out, Bytes data, const char* parent, const char* field) {
  if (data.size() < kHDR_HDR_MSG.size) {
    writeShortRecord(out, data, kHDR_HDR_MSG.size);
    return;
  }
  char label[kHdrLabelSize];
  hdrLabelText(label, parent, field);
  writeHdrBeginBanner(out, kMsg.name, label);
  out.printf("%40s: 0x%08X\n", kMsg.addressLabel, data.addr(0));
  printHdrFields(out, data, label, kMsgHead);
  const uint32_t type = data.u32(4);
  // 10 to 12 are HDR_MSG_LOGACK, HDR_MSG_HEARTBEAT and HDR_MSG_LSNREQ, which share one body
  // layout. Type 9 or 13 gets the sentence below instead, after the same size and type lines and
  // between the same banners.
  if (type >= 10 && type <= 12)
    printHdrFields(out, data, label, kHeartbeat);
  else
    out.write("Formatting of this type not supported yet.\n");
  writeHdrEndBanner(out, kMsg.name, label);
  out.put('\n');
}

// A page whose flag word is exactly 0x2000 holds a message at +16 instead.
void hdrLogPage(Out& out, Bytes data, const char* parent, const char* field) {
  // The size test comes first because the flag takes bytes 4 and 5; a view shorter than 6 bytes
  // goes on to printHdrStruct. The word must match as a whole, so 0x2010 is printed as an ordinary
  // page with the end-of-flush remark.
  if (data.size() >= 6 && data.u16(4) == kPageHoldsMessage) {
    // The whole message must be there, counted from +16, so that the view cut below has exactly
    // the size hdrHdrMsg asks for.
    if (data.size() < kHdrPageMessageAt + kHDR_HDR_MSG.size) {
      writeShortRecord(out, data, kHdrPageMessageAt + kHDR_HDR_MSG.size);
      return;
    }
    char label[kHdrLabelSize];
    hdrLabelText(label, parent, field);
    // The page's own label becomes the parent of hdrMsg, and the page header fields are not
    // printed in this case.
    hdrHdrMsg(out, data.sub(kHdrPageMessageAt, kHDR_HDR_MSG.size), label, "hdrMsg");
    return;
  }
  // Passes a copy without the printer member: kPage names hdrLogPage there, and handing it on
  // would offer the generic printer a way back into this function. The size of kPage also applies
  // when a page described by kPartialPage comes here.
  printHdrStruct(out, data, parent, field, HdrStruct{kPage.name, kPage.size, kPage.addressLabel, kPage.fields});
}

void hdrCommCb(Out& out, Bytes data, const char* parent, const char* field) { printHdrStruct(out, data, parent, field, kComm); }
void hdrRecvCb(Out& out, Bytes data, const char* parent, const char* field) { printHdrStruct(out, data, parent, field, kRecv); }
void hdrRqstTakeover(Out& out, Bytes data, const char* parent, const char* field) {
  printHdrStruct(out, data, parent, field, kTakeover);
}
void hdrPageBlock(Out& out, Bytes data, const char* parent, const char* field) {
  printHdrStruct(out, data, parent, field, kPageBlock);
}

// The dispatcher's entries: the word stands for "no parent".
int32_t fmt_HDR_DBCB(Out& out, Bytes data, int32_t, const char* field) { return hdrDbcb(out, data, nullptr, field), 0; }
// The comma runs the printer, which returns nothing, and then yields 0, so the result is 0
// whatever the printer wrote, a short-record notice included.
int32_t fmt_HDR_RQST(Out& out, Bytes data, int32_t, const char* field) { return hdrRqst(out, data, nullptr, field), 0; }
int32_t fmt_HDR_HDR_MSG(Out& out, Bytes data, int32_t, const char* field) { return hdrHdrMsg(out, data, nullptr, field), 0; }
int32_t fmt_HDR_LOG_PAGE(Out& out, Bytes data, int32_t, const char* field) { return hdrLogPage(out, data, nullptr, field), 0; }
int32_t fmt_HDR_COMM_CB(Out& out, Bytes data, int32_t, const char* field) { return hdrCommCb(out, data, nullptr, field), 0; }
int32_t fmt_HDR_RECV_CB(Out& out, Bytes data, int32_t, const char* field) { return hdrRecvCb(out, data, nullptr, field), 0; }
int32_t fmt_HDR_RQST_TAKEOVER(Out& out, Bytes data, int32_t, const char* field) {
  return hdrRqstTakeover(out, data, nullptr, field), 0;
}
int32_t fmt_HDR_PAGE_BLOCK(Out& out, Bytes data, int32_t, const char* field) {
  return hdrPageBlock(out, data, nullptr, field), 0;
}

}  // namespace qx5

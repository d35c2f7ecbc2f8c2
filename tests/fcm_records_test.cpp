// FCM records: each title reaches the engine formatter of its row through a
// file dumper over the output stream.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/fcm_records.h"
#include "platform/engine.h"
#include "platform/fcm_engine.h"
#include "route_checks.h"

using qx5::Bytes;
using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

using Forwarder = int32_t (*)(Out&, Bytes);

// One line of the table: the title the dispatcher looks up, the forwarder's name as text for the
// route check, the forwarder itself for a direct call, and the engine routine whose name must show
// up in the output.
struct Row {
  const char* title;
  const char* forwarder;
  Forwarder fn;
  const char* callee;
};

// Builds three members from one token so that they cannot drift apart: ROW(sqkfTcpLink, ...)
// yields "sqkfTcpLink", "fmtFcm_sqkfTcpLink" and qx5::fmtFcm_sqkfTcpLink. A title without a
// forwarder of that name does not compile.
#define ROW(t, callee) {#t, "fmtFcm_" #t, qx5::fmtFcm_##t, callee}
// The callee is written out because it does not follow from the title: FCM_BUF_HDR goes to
// sqkfBufferHdr, sqkfTcpLink ends in fmt_sqkfLink, and some rows name a routine without a class.
const Row kRows[] = {
    ROW(SQLKF_CONFIG_CB, "sqlkfFormat_config_cb"),
    ROW(sqkfFastCommManager, "sqkfFastCommManager::fmt_sqkfFastCommManager"),
    ROW(sqkfBufferManager, "sqkfBufferManager::fmt_sqkfBufferManager"),
    ROW(sqkfChannelManager, "sqkfChannelManager::fmt_sqkfChannelManager"),
    ROW(sqkfSessionManager, "sqkfSessionManager::fmt_sqkfSessionManager"),
    ROW(sqkfMLNMgr, "sqkfMLNMgr::fmt_sqkfMLNMgr"),
    ROW(sqkfChannel, "sqkfChannel::fmt_sqkfChannel"),
    ROW(FCM_BUF_HDR, "sqkfBufferHdr::fmt_sqkfBufferHdr"),
    ROW(sqkfBuffer, "sqkfBuffer::fmt_sqkfBuffer"),
    ROW(sqkfCommSession, "sqkfCommSession::fmt_sqkfCommSession"),
    ROW(sqkfTcpServices, "sqkfTcpServices::fmt_sqkfTcpServices"),
    ROW(sqkfTcpLink, "sqkfTcpLink::fmt_sqkfLink"),
    ROW(sqkfCommonVector, "sqkfCommonVector::fmt_sqkfCommonVector"),
    ROW(sqkfHandshakeMessage, "sqkfHandshakeMessage::fmt_sqkfHandshakeMessage"),
    ROW(sqkfDataTarget, "sqkfDataTarget::fmt_sqkfDataTarget"),
    ROW(sqkfFullDataTarget, "sqkfFullDataTarget::fmt_sqkfFullDataTarget"),
    ROW(sqkfCachedDataTarget, "sqkfCachedDataTarget::fmt_sqkfCachedDataTarget"),
    ROW(sqkfDataVector, "sqkfDataVector::fmt_sqkfDataVector"),
    ROW(sqkfEventTimer, "sqkfEventTimer::fmt_sqkfEventTimer"),
    ROW(sqlkfMemDescEntry, "sqlkfFormatMemDescEntry"),
    ROW(sqlkf_node_conn, "sqlkfFormatNodeConn"),
    ROW(sqkfNodeManager, "sqlkfFormatNodeManager"),
    ROW(sqkfSendConduit, "sqlkfFormatSendConduit"),
    ROW(sqkfRecvConduit, "sqlkfFormatRecvConduit"),
};
#undef ROW

// What the engine formatter stand-in prints for the record's bytes.
std::string standIn(const char* callee, const Bytes& data) {
  Out out;
  qx5::engine::engineFormatterStandIn(out, callee, "", data);
  return out.text();
}

TEST(FcmRecords, EachTitleReachesItsEngineFormatterWithTheRecord) {
  Data d(21);
  // The bytes run from F0 down to DC, all different, and 21 of them fill no whole number of words
  // or rows.
  for (size_t k = 0; k < 21; ++k) d.u8(k, static_cast<uint8_t>(0xF0 - k));
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.title);
    qx5test::expectRoutesTo(r.title, r.forwarder);
    EXPECT_EQ(qx5::findRoute(r.title)->needSize, 0u);
    Out out;
    EXPECT_EQ(r.fn(out, view(d, 0x400)), 0);
    EXPECT_EQ(out.text(), standIn(r.callee, view(d, 0x400)));
    // Comparing the two texts would also succeed if both lacked the routine's name, so the name is
    // looked for on its own.
    EXPECT_NE(out.text().find(std::string("[engine formatter ") + r.callee + "("), std::string::npos);
  }
}

TEST(FcmRecords, EngineTextLandsBetweenBannerAndSeparator) {
  Data d(8);
  // Words are stored low byte first: 0x11C0FFEE becomes EE FF C0 11 and 0x568 becomes 68 05 00 00,
  // the byte pairs looked for at the end.
  d.u32(0, 0x11C0FFEE).u32(4, 0x568);
  Out out;
  qx5::dispatchRecord(out, 0, 0, 0x22000000, view(d), "sqkfTcpLink", "2026-12-01-10.20.30.000000");
  const std::string& text = out.text();
  const size_t banner = text.find("Control Block Title: sqkfTcpLink\nSize of data being dumped: 8\n\n");
  const size_t engine = text.find("[engine formatter sqkfTcpLink::fmt_sqkfLink(");
  const size_t sep = text.find(std::string(80, '='));
  ASSERT_NE(banner, std::string::npos);
  ASSERT_NE(engine, std::string::npos);
  // npos is the largest size_t, so a missing separator would pass the order check below; all three
  // positions must be found first.
  ASSERT_NE(sep, std::string::npos);
  EXPECT_LT(banner, engine);
  EXPECT_LT(engine, sep);
  EXPECT_NE(text.find("eeff c011 6805 0000"), std::string::npos);
}

TEST(FcmFileDumper, ZprintfWritesFormattedTextToItsStream) {
  Out out;
  qx5::engine::sqzFileDumper dumper(out);
  // Calls go through the base class reference, so the text has to reach the stream by way of the
  // sqzObjectDumper interface.
  qx5::engine::sqzObjectDumper& any = dumper;
  any.zprintf("%d\n", -42);
  // The hh length narrows the int argument to one byte: 0xFF is -1 as a signed char and 255 as an
  // unsigned one.
  any.zprintf("%hhd\n", 0xFF);
  any.zprintf("%hhu\n", 0xFF);
  any.zprintf("%s at %p\n", "node", 0x1234u);
  EXPECT_EQ(out.text(), "-42\n-1\n255\nnode at 00001234\n");
}

TEST(FcmStandIns, LiveObjectsAreNamedByTheirAddress) {
  Out out;
  qx5::engine::sqzFileDumper dumper(out);
  qx5::engine::sqkfChannel::fmt_sqkfChannel(qx5::engine::FcmObject::engineAddress(0x7000ABCD), &dumper);
  Out want;
  qx5::engine::engineFormatterStandIn(want, "sqkfChannel::fmt_sqkfChannel", "this=7000ABCD", Bytes());
  EXPECT_EQ(out.text(), want.text());
}

}  // namespace

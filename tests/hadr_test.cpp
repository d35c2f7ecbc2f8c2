// HADR output style and records: banners, label paths, field forms, the
// database control block, requests, messages, log pages, the communication
// and receive blocks, the takeover request and the page block.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "formatters/logging/logging2.h"
#include "logging_expected.h"
#include "platform/engine.h"

namespace {

using qx5test::cfmt;

// Builds record images byte by byte, runs the HADR formatters over them and compares the text with
// lines put together by cfmt. run() wraps an image in a Bytes view, passes the label and returns
// what the formatter wrote; its last argument is the file offset that shows up in the address
// lines. begin() and end() rebuild the banners from explicit '=' counts, so the expected text does
// not lean on the code that computes them. spin() and waitp() fetch the engine's own text for a
// latch or wait area. Short records are compared whole, while the large control block is searched
// for chosen pieces.
template <class F>
std::string run(F f, const qx5test::Data& d, const char* field, uint32_t at = 0) {
  qx5::Out out;
  f(out, qx5::Bytes(d.vec().data(), static_cast<uint32_t>(d.size()), at), 0, field);
  return out.text();
}

// One '=' fewer follows than leads. With n = 26 and 16 characters of names the line is 26 + 13
// fixed characters + 16 + 25 = 80 wide.
std::string begin(int n, const std::string& s, const std::string& l) {
  return std::string(static_cast<size_t>(n), '=') + " Begin " + l + " ( " + s + " ) " + std::string(static_cast<size_t>(n - 1), '=') + "\n";
}
// The second newline is the blank line that the record formatters leave after an end banner.
std::string end(int m, const std::string& s, const std::string& l) {
  return std::string(static_cast<size_t>(m), '=') + " End " + l + " ( " + s + " ) " + std::string(static_cast<size_t>(m - 1), '=') + "\n\n";
}
// The expected text comes from the same engine routine over the same four bytes, so a test using
// it checks where the latch text is placed, not how it is worded. Returning the local array copies
// it into a string.
std::string spin(const qx5test::Data& d, uint32_t off) {
  char t[296];
  qx5::engine::spinLockToString(qx5::Bytes(d.vec().data() + off, 4), t, sizeof t);
  return t;
}
// Same idea as spin(), for the eight bytes of a wait area.
std::string waitp(const qx5test::Data& d, uint32_t off) {
  char t[129];
  qx5::engine::waitPostToString(qx5::Bytes(d.vec().data() + off, 8), t, sizeof t);
  return t;
}

TEST(HdrStyle, BannerCountsByLength) {
  // |S| + |L|: 16 gives 26 and 27; 66 gives 1 (no '=' after End); 67 to 69
  // and 100 fall back to 6.
  struct Case {
    std::string s, l;
    // n is the leading count of the Begin banner and m that of the End banner. The rows fit (68 -
    // length) / 2 and (70 - length) / 2, with 6 used when the result falls below 1. A total of 67
    // gives 0 and so 6 for Begin, but still 1 for End.
    int n, m;
  };
  const Case cases[] = {
      {"HDR_RQST", "hdrRqsts", 26, 27},
      {"HDR_RQST", std::string(58, 'a'), 1, 2},
      {"HDR_RQST", std::string(59, 'a'), 6, 1},
      {"HDR_RQST", std::string(60, 'a'), 6, 1},
      {"HDR_RQST", std::string(61, 'a'), 6, 6},
      {"HDR_RQST", std::string(92, 'a'), 6, 6},
  };
  for (const Case& c : cases) {
    qx5::Out a, b;
    qx5::writeHdrBeginBanner(a, c.s.c_str(), c.l.c_str());
    qx5::writeHdrEndBanner(b, c.s.c_str(), c.l.c_str());
    EXPECT_EQ(a.text(), begin(c.n, c.s, c.l)) << c.l.size();
    // The banner writer ends its line with one newline, while end() expects the blank line as
    // well, so the difference is added here.
    EXPECT_EQ(b.text() + "\n", end(c.m, c.s, c.l)) << c.l.size();
  }
  // 80 characters when the division leaves no remainder, 79 otherwise.
  qx5::Out even, odd;
  // The sizes checked below include the newline. Lengths adding up to 66 give 1 + 13 + 66 + 0 = 80
  // characters; 17 gives 25 + 13 + 17 + 24 = 79.
  qx5::writeHdrBeginBanner(even, "HDR_RQST", std::string(58, 'a').c_str());
  qx5::writeHdrBeginBanner(odd, "HDR_RQST", "hdrRqstsX");
  EXPECT_EQ(even.text().size(), 81u);
  EXPECT_EQ(odd.text().size(), 80u);
}

TEST(HdrStyle, LabelTextsAndTimePairs) {
  char buf[qx5::kHdrLabelSize];
  // A null or empty parent leaves the bare name, with no dot in front.
  EXPECT_STREQ(qx5::hdrLabelText(buf, nullptr, "hdrDbcb"), "hdrDbcb");
  EXPECT_STREQ(qx5::hdrLabelText(buf, "", "hdrDbcb"), "hdrDbcb");
  EXPECT_STREQ(qx5::hdrLabelText(buf, "hdrDbcb.hdrBlockList", "hdrPartialPage"), "hdrDbcb.hdrBlockList.hdrPartialPage");
  const std::string longParent(300, 'p');
  // The parent alone overfills the buffer, so neither the dot nor the name appears; the text is
  // cut to 255 characters and still ends with a NUL.
  EXPECT_EQ(std::string(qx5::hdrLabelText(buf, longParent.c_str(), "x")), std::string(255, 'p'));
  qx5::Out out;
  // One call writes two lines, adding " seconds" and " microsec" to the joined label.
  qx5::printHdrTimePair(out, 1700000000u, 999999, "hdrDbcb", "hdrEduStartupTime");
  EXPECT_EQ(out.text(), cfmt("%40s: %u\n", "hdrDbcb.hdrEduStartupTime seconds", 1700000000u) +
                            cfmt("%40s: %u\n", "hdrDbcb.hdrEduStartupTime microsec", 999999));
  char flags[64];
  // 0x5 is 0x1 and 0x4. Each of the two names is 21 characters and brings its own trailing blank,
  // hence 44. The bit 0x8 below has no name, adds nothing and gives length 0.
  EXPECT_EQ(qx5::fmtFlags_hdrCommRequest(flags, sizeof flags, 0x5), 44);
  EXPECT_STREQ(flags, "HDR_COMM_BUF_NEEDFREE HDR_COMM_FREE_ON_SEND ");
  EXPECT_EQ(qx5::fmtFlags_hdrCommRequest(flags, sizeof flags, 0x8), 0);
  EXPECT_STREQ(qx5::fmtEnum_hdrState(3), "UNKNOWN STATE!");
  // The fallback wording depends on the enum, and so does the range: 22 is past the request types
  // but is still a named message type.
  EXPECT_STREQ(qx5::fmtEnum_hdrRequestType(22), "UNKNOWN TYPE!");
  EXPECT_STREQ(qx5::fmtEnum_hdrMsgType(22), "HDR_MSG_MAX");
  EXPECT_STREQ(qx5::fmtEnum_hdrMsgType(-1), "UNKNOWN MSG!");
  EXPECT_STREQ(qx5::fmtEnum_hdrCommState(4), "HDR_COMM_CONNECTED");
  EXPECT_STREQ(qx5::fmtEnum_hdrRecvState(0), "UNKNOWN STATE!");
  EXPECT_STREQ(qx5::fmtEnum_hdrPageBlockFlag(3), "HDR_PBFLAG_XHDR_REUSE");
  EXPECT_STREQ(qx5::fmtEnum_hdrPageBlockFlag(4), "UNKNOWN FLAG!");
}

TEST(HdrRqst, UnderItsTitleLabel) {
  qx5test::Data d(24);
  // The link to the next request is at 0, the type at 4 and the eight-byte wait area at 8.
  d.u32(0, 0x30000000).i32(4, 8).u32(8, 0xABCD0001);
  // The banner shows the label passed in, hdrRqsts, while the address line has the fixed name
  // hdrRqst. The wait text starts on a line of its own below its label.
  const std::string expected = begin(26, "HDR_RQST", "hdrRqsts") + cfmt("%40s: 0x%08X\n", "Address of hdrRqst", 0x500u) +
                               cfmt("%40s: 0x%08X\n", "hdrRqstNext", 0x30000000u) +
                               cfmt("%40s: %s (%d)\n", "hdrRqstType", "HDR_RTYPE_TAKEOVER", 8) +
                               cfmt("%40s:\n%s\n", "hdrRqstComplete", waitp(d, 8).c_str()) + end(27, "HDR_RQST", "hdrRqsts");
  EXPECT_EQ(run(qx5::fmt_HDR_RQST, d, "hdrRqsts", 0x500), expected);
  // The type is a signed number, so -1 gets the fallback name and is printed as -1, not as
  // 4294967295.
  d.i32(4, -1);
  EXPECT_NE(run(qx5::fmt_HDR_RQST, d, "hdrRqsts").find(cfmt("%40s: %s (%d)\n", "hdrRqstType", "UNKNOWN TYPE!", -1)),
            std::string::npos);
}

// Builds a 48-byte message with its size at 0 and its type at 4. The six-byte LSNs start at 10, 18
// and 34 and hold different bytes, so mixing up two fields changes the text. The last value,
// 4000000000, is above the signed 32-bit range and would come out negative if printed with %d.
qx5test::Data message(uint32_t type) {
  qx5test::Data d(48);
  d.u32(0, 48).u32(4, type).bytes(10, {1, 2, 3, 4, 5, 6}).bytes(18, {7, 8, 9, 10, 11, 12}).u32(24, 17);
  d.bytes(34, {0xA, 0xB, 0xC, 0xD, 0xE, 0xF}).u32(40, 1000).u32(44, 4000000000u);
  return d;
}

TEST(HdrHdrMsg, HeartbeatFieldsOnlyForTypesTenToTwelve) {
  // These lines come before the type and are the same for the heartbeat types and for the
  // unsupported one.
  const std::string head = cfmt("%40s: 0x%08X\n", "Address of hdrMsg", 0u) + cfmt("%40s: %u\n", "msgSize", 48);
  for (uint32_t type : {10u, 11u, 12u}) {
    // Indexed by type - 10, so the table has to follow the order of the types in the loop.
    static const char* const names[] = {"HDR_MSG_LOGACK", "HDR_MSG_HEARTBEAT", "HDR_MSG_LSNREQ"};
    const std::string expected =
        begin(20, "HDR_HDR_MSG", "hdrRecvCB.curMsg") + head + cfmt("%40s: %s (%u)\n", "msgType", names[type - 10], type) +
        cfmt("%40s: %s\n", "hbMsg.ackLsn", "010203040506") + cfmt("%40s: %s\n", "hbMsg.lsn", "0708090A0B0C") +
        cfmt("%40s: %u\n", "hbMsg.extNum", 17) + cfmt("%40s: %s\n", "hbMsg.firstLsn", "0A0B0C0D0E0F") +
        cfmt("%40s: %u\n", "hbMsg.extSize", 1000) + cfmt("%40s: %u\n", "hbMsg.peerWindowEnd", 4000000000u) +
        end(21, "HDR_HDR_MSG", "hdrRecvCB.curMsg");
    EXPECT_EQ(run(qx5::fmt_HDR_HDR_MSG, message(type), "hdrRecvCB.curMsg"), expected);
  }
  // Type 13 still gets its size, type name and both banners; the notice stands where the heartbeat
  // fields would be.
  EXPECT_EQ(run(qx5::fmt_HDR_HDR_MSG, message(13), "hdrRecvCB.curMsg"),
            begin(20, "HDR_HDR_MSG", "hdrRecvCB.curMsg") + head + cfmt("%40s: %s (%u)\n", "msgType", "HDR_MSG_PEER", 13) +
                "Formatting of this type not supported yet.\n" + end(21, "HDR_HDR_MSG", "hdrRecvCB.curMsg"));
}

TEST(HdrLogPage, PageOrTheMessageItHolds) {
  qx5test::Data p(64);
  // The flag word 0x2010 contains 0x2000 but is not equal to it, so the record is still shown as a
  // page. Its 0x10 bit brings the end-of-flush note.
  p.u16(0, 4000).u16(2, 12).u16(4, 0x2010).bytes(6, {0, 0, 0, 2, 0x10, 0xFF});
  const std::string page = begin(21, "SQLP_LFPB", "hdrRecvCB.recvBuf") + cfmt("%40s: 0x%08X\n", "Address of page", 0u) +
                           cfmt("%40s: %hu\n", "lfpb_hdr.bytecount", static_cast<unsigned short>(4000)) +
                           cfmt("%40s: %hu\n", "lfpb_hdr.firstindex", static_cast<unsigned short>(12));
  const std::string tail = cfmt("%40s: %s\n", "lfpb_hdr.pagelsn", "0000000210FF") + end(22, "SQLP_LFPB", "hdrRecvCB.recvBuf");
  EXPECT_EQ(run(qx5::fmt_HDR_LOG_PAGE, p, "hdrRecvCB.recvBuf"),
            page + cfmt("%40s: %hX %s\n", "lfpb_hdr.flag", static_cast<unsigned short>(0x2010), "and SQLPG_PHF_END_OF_FLUSH is set") + tail);
  // Without the 0x10 bit the note is empty, but the blank before it stays, so the flag line ends
  // in a space.
  p.u16(4, 0x0001);
  EXPECT_EQ(run(qx5::fmt_HDR_LOG_PAGE, p, "hdrRecvCB.recvBuf"),
            page + cfmt("%40s: %hX %s\n", "lfpb_hdr.flag", static_cast<unsigned short>(1), "") + tail);
  // Flag word 0x2000: only the message at +16, labelled below the page's label.
  qx5test::Data m(64);
  m.u16(4, 0x2000);
  const qx5test::Data msg = message(13);
  // Places the whole message at offset 16 of the page, which is why a page at 0x100 reports the
  // message at 0x110.
  for (size_t k = 0; k < msg.size(); ++k) m.u8(16 + k, msg.vec()[k]);
  const std::string t = run(qx5::fmt_HDR_LOG_PAGE, m, "hdrRecvCB.recvBuf", 0x100);
  // rfind with position 0 can match nowhere but at the start, so this is a test for how the text
  // begins.
  EXPECT_EQ(t.rfind(begin(16, "HDR_HDR_MSG", "hdrRecvCB.recvBuf.hdrMsg") + cfmt("%40s: 0x%08X\n", "Address of hdrMsg", 0x110u), 0), 0u)
      << t;
  EXPECT_EQ(t.find("SQLP_LFPB"), std::string::npos);
  // A message page cut before the message's end: the short-record notice.
  const std::string cut = run(qx5::fmt_HDR_LOG_PAGE, qx5test::Data(20).u16(4, 0x2000), "hdrRecvCB.recvBuf");
  EXPECT_NE(cut.find("64"), std::string::npos) << cut;
  EXPECT_EQ(cut.find("Begin"), std::string::npos);
}

// Fills one control block of 5880 bytes. Sums such as 24 + 4 and 4540 + 36 are the start of a
// nested record plus the offset inside it: the partial page starts at 24 with its flag word at +4,
// and the requests start at 4500, 4540 and 4580 with the type at +4 and the flags at +36.
// Neighbouring fields mostly get different values, so a wrong offset shows in the text.
qx5test::Data dbcb() {
  qx5test::Data d(5880);
  d.u32(0, 16).u8(4, 1).u32(8, 0x31000000).u16(24 + 4, 0x0010);
  d.u32(4 + 4120, 64).u8(4 + 4150, 1);
  d.bytes(4176, {0, 0, 0, 0, 0, 2, 0x10, 0x00}).u32(4176 + 8, 17).u32(4176 + 24, 1000);
  for (uint32_t i = 0; i < 20; ++i) d.u64(4240 + 8 * i, 1000000000000ull + i);
  d.u32(4240 + 160, 19).u8(4408, 1).u32(4460, 0x31001000).u32(4472, 1700000000u).u32(4476, 250000);
  d.i32(4484, -2).i32(4540 + 4, 1).i32(4500 + 4, 2).i32(4580 + 4, 3).u32(4540 + 36, 0x3).u32(4580 + 36, 0);
  d.u32(4624, 48).u32(4628, 11).u8(5264, 0).u32(5268, 16).bytes(5306, {1, 1, 1, 1, 1, 1}).u32(5360, 5).u32(5364, 6);
  d.i32(5452, 1).u32(5584, 4).bytes(5456, {0xC0, 0xA8, 0x01, 0x0A}).text(5588, "qx5host1").u32(5848, 2);
  d.u8(5857, 1).bytes(5866, {9, 9, 9, 9, 9, 9}).u32(5872, 120).u32(5876, 1700000120u);
  return d;
}

TEST(HdrDbcb, NestedPathsOrderAndForms) {
  const std::string t = run(qx5::fmt_HDR_DBCB, dbcb(), "hdrDbcb", 0x2000);
  // Nested records open their own banner inside the outer one, with the label path extended by a
  // dot. Their addresses are the file offset of the block plus their own offset, here 0x2000 + 4.
  EXPECT_EQ(t.rfind(begin(26, "HDR_DBCB", "hdrDbcb") + cfmt("%40s: 0x%08X\n", "Address of hdrDbcb", 0x2000u) +
                        cfmt("%40s: %s (0x%X)\n", "hdrState", "HDR_P_PEER", 16) + begin(17, "HDR_BLOCK_LIST", "hdrDbcb.hdrBlockList") +
                        cfmt("%40s: 0x%08X\n", "Address of hdrBlockList", 0x2004u) + cfmt("%40s: %s\n", "hdrBlockListInitialized", "true"),
                    0),
            0u)
      << t.substr(0, 400);
  // The partial page is a page of the block list, with its end-of-flush note.
  EXPECT_NE(t.find(begin(12, "SQLP_LFPB", "hdrDbcb.hdrBlockList.hdrPartialPage") + cfmt("%40s: 0x%08X\n", "Address of page", 0x2018u)),
            std::string::npos);
  // The flag word set at 24 + 4 in dbcb() is 0x10, so the nested page shows the same note as a
  // page formatted by itself.
  EXPECT_NE(t.find(cfmt("%40s: %hX %s\n", "lfpb_hdr.flag", static_cast<unsigned short>(0x10), "and SQLPG_PHF_END_OF_FLUSH is set")),
            std::string::npos);
  // Log positions: the LSN is bytes 2 to 7 of its field; no address line.
  EXPECT_NE(t.find(begin(14, "HDR_LOG_POSITION", "hdrDbcb.hdrLogPositionP") + cfmt("%40s: %s\n", "hdrLogPos", "000000021000")),
            std::string::npos) << t;
  // The elements are above 2^32, so a 32-bit conversion would lose their upper part. Searching for
  // both lines as one string also proves that the index follows the last element directly.
  EXPECT_NE(t.find(cfmt("%40s: %llu\n", "elem[19]", 1000000000019ull) + cfmt("%40s: %u\n", "index", 19)), std::string::npos);
  // The three requests in their print order, each with its nested request.
  const size_t ship = t.find("Begin hdrDbcb.hdrLogShipRqst ("), rcu = t.find("Begin hdrDbcb.hdrLogShipRqstRCU ("),
               ack = t.find("Begin hdrDbcb.hdrLogAckRqst (");
  // The blank and parenthesis at the end of the searched text keep hdrLogShipRqst from matching
  // hdrLogShipRqstRCU or the nested hdrLogShipRqst.hdrRqst.
  ASSERT_NE(ship, std::string::npos);
  EXPECT_LT(ship, rcu);
  EXPECT_LT(rcu, ack);
  EXPECT_NE(t.find(" Begin hdrDbcb.hdrLogShipRqst.hdrRqst ( HDR_RQST ) "), std::string::npos);
  EXPECT_NE(t.find(cfmt("%40s: %s (0x%X)\n", "hdrCommFlags", "HDR_COMM_BUF_NEEDFREE HDR_COMM_POST_ON_SEND ", 3)), std::string::npos);
  // With no flag set the name list is empty, but the line is still written with its 0x0.
  EXPECT_NE(t.find(cfmt("%40s: %s (0x%X)\n", "hdrCommFlags", "", 0)), std::string::npos);
  EXPECT_NE(t.find(" Begin hdrDbcb.hdrLogAckMsg ( HDR_HDR_MSG ) "), std::string::npos);
  // The name is right-aligned in 40 columns, so the search includes its leading blanks. It would
  // miss a name that had the hdrDbcb. path in front.
  EXPECT_NE(t.find(cfmt("%40s: %u\n", "hdrEduStartupTime seconds", 1700000000u) + cfmt("%40s: %u\n", "hdrEduStartupTime microsec", 250000)),
            std::string::npos);
  // The blank after false is part of the expected text.
  EXPECT_NE(t.find(cfmt("%40s: %s\n", "hdrWaitingForLogAck", "false ")), std::string::npos);
  // Handle type 1 shows both the host name and the address bytes; the length 4 stored at 5584
  // limits the hex text to C0A8010A.
  EXPECT_NE(t.find(cfmt("%40s:\n%s\n", "hdrTcpipAddress",
                        "{\n   HandleType    = 0x1\n   bindType      = 0x2\n   node_addr_len = 4\n   hostname      = qx5host1\n"
                        "   node_addr     = C0A8010A\n}\n")),
            std::string::npos);
  const std::string last = cfmt("%40s: %s\n", "hdrTakeoverExtFirstLsn", "090909090909") + cfmt("%40s: %u\n", "hdrPeerWindowSize", 120) +
                           cfmt("%40s: %u\n", "hdrPeerWindowEnd", 1700000120u) + end(27, "HDR_DBCB", "hdrDbcb");
  // Compares the end of the output, so nothing may follow the closing banner and its blank line.
  EXPECT_EQ(t.substr(t.size() - last.size()), last);
}

// The handle type picks the shape of the text: 3 leaves out the host name, 0 shows it, and -1 and
// 4 replace the rest, closing brace included, with a sentence. The stored length is printed as it
// is even where it is larger than the address field.
TEST(HdrDbcb, TcpipAddressByHandleType) {
  struct Case {
    int32_t handle;
    int32_t len;
    std::string tail;
  };
  // 74 hex digits stand for 37 bytes, so the lengths 500 and 1000 both end in the same cut
  // address.
  const std::string hex96 = std::string(74, 'A');  // 0xAA bytes: the text stops at 74 characters
  const Case cases[] = {
      {3, 2, "   node_addr_len = 2\n   node_addr     = AAAA\n}\n"},
      {3, 500, "   node_addr_len = 500\n   node_addr     = " + hex96 + "\n}\n"},
      {0, 1000, "   node_addr_len = 1000\n   hostname      = qx5host2\n   node_addr     = " + hex96 + "\n}\n"},
      {-1, 4, "HandleType is invalid or not initialized."},
      {4, 4, "HandleType is invalid or not initialized."},
  };
  for (const Case& c : cases) {
    qx5test::Data d(5880);
    for (uint32_t k = 5456; k < 5552; ++k) d.u8(k, 0xAA);
    // The length is stored at both 5552 and 5584, so a row does not depend on which of the two its
    // handle type reads.
    d.i32(5452, c.handle).i32(5552, c.len).i32(5584, c.len).text(5588, "qx5host2").u32(5848, 7);
    char text[296];
    qx5::hdrTcpipAddressText(qx5::Bytes(d.vec().data(), 5880), text, sizeof text);
    // The handle is printed through %X as an unsigned number, so -1 appears as 0xFFFFFFFF ahead of
    // the sentence.
    EXPECT_EQ(std::string(text), cfmt("{\n   HandleType    = 0x%X\n   bindType      = 0x%X\n", static_cast<unsigned>(c.handle), 7u) + c.tail)
        << c.handle;
  }
  // A host name that fills its field: the text is cut at 295 characters.
  qx5test::Data d(5880);
  // The 260 characters run up to the bind type at 5848, leaving no NUL inside the field. The 88
  // characters before the name and the name itself add up to more than the buffer holds.
  d.i32(5452, 2).i32(5584, 0).text(5588, std::string(260, 'h'));
  char text[296];
  // The result is the length actually stored, the buffer size less the NUL, unlike snfmt, which
  // reports the uncut length.
  EXPECT_EQ(qx5::hdrTcpipAddressText(qx5::Bytes(d.vec().data(), 5880), text, sizeof text), 295);
}

// Takes as parameters the two fields that decide the congestion line: the state at 1332 and the
// byte at 1336. The five socket sets start at 16 and lie 260 bytes apart, and only the first word
// of each is filled. The remote IPv6 address at 1368 is left unset on purpose of the zero check,
// after the local one at 1352.
qx5test::Data comm(int32_t state, uint8_t congested) {
  qx5test::Data d(1452);
  d.i32(0, -5).u32(4, 6).u32(8, 7).i32(12, 33).u32(16, 0x00010002).u32(276, 3).u32(536, 4).u32(796, 5).u32(1056, 6);
  d.u32(1316, 2).i32(1320, 40).i32(1324, 41).i32(1328, -1).i32(1332, state).u8(1336, congested).i32(1340, 2);
  d.bytes(1344, {192, 168, 1, 10}).bytes(1348, {10, 0, 0, 255});
  d.bytes(1352, {0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0x02, 0x1A, 0x2B, 0xFF, 0xFE, 0x3C, 0x4D, 0x5E});
  d.i32(1384, 50).i32(1388, 51).u32(1392, 1).u32(1396, 120).u32(1400, 30).i32(1404, 1700000000).i32(1408, 1700000001);
  d.bytes(1418, {0, 0, 0, 2, 0x10, 0x20}).u32(1424, 1).u32(1428, 2).u32(1432, 3).u32(1436, 4).u32(1440, 5).u32(1444, 6);
  d.u32(1448, 3);
  return d;
}

TEST(HdrCommCb, LinesAndTheDerivedCongestion) {
  const std::string t = run(qx5::fmt_HDR_COMM_CB, comm(4, 1), "hdrCommCB");
  // Each socket set shows up as one 32-bit word. IPv6 addresses are written in full, eight groups
  // of four lower-case digits with no "::" shortening, so the unset remote address prints as all
  // zeros.
  const std::string expected =
      begin(24, "HDR_COMM_CB", "hdrCommCB") + cfmt("%40s: 0x%08X\n", "Address of hdrCommCB", 0u) + cfmt("%40s: %d\n", "hdrConnZrc", -5) +
      cfmt("%40s: %u\n", "hdrConnError", 6) + cfmt("%40s: %u\n", "hdrConnErrorMsgTime", 7) + cfmt("%40s: %d\n", "remoteSocket", 33) +
      cfmt("%40s: 0x%08X\n", "rxSelectMask", 0x00010002u) + cfmt("%40s: 0x%08X\n", "wrSelectMask", 3u) +
      cfmt("%40s: 0x%08X\n", "exSelectMask", 4u) + cfmt("%40s: 0x%08X\n", "inboundSockList", 5u) +
      cfmt("%40s: 0x%08X\n", "pendCloseSockets", 6u) + cfmt("%40s: %u\n", "numPendCloseSockets", 2) +
      cfmt("%40s: %d\n", "curInboundFh", 40) + cfmt("%40s: %d\n", "maxSelectFh", 41) + cfmt("%40s: %d\n", "connElapseTm", -1) +
      cfmt("%40s: %s (%d)\n", "commState", "HDR_COMM_CONNECTED", 4) + cfmt("%40s: %s\n", "hdrComCongested", "true") +
      cfmt("%40s: %s\n", "hdrNodeIpAddrType", "TCP/IPv6") + cfmt("%40s: %s\n", "localHostIpv4", "192.168.1.10") +
      cfmt("%40s: %s\n", "remoteHostIpv4", "10.0.0.255") +
      cfmt("%40s: %s\n", "localHostIpv6", "fe80:0000:0000:0000:021a:2bff:fe3c:4d5e") +
      cfmt("%40s: %s\n", "remoteHostIpv6", "0000:0000:0000:0000:0000:0000:0000:0000") + cfmt("%40s: %d\n", "hdrSocket", 50) +
      cfmt("%40s: %d\n", "helperSocket", 51) + cfmt("%40s: %u\n", "numInboundSockets", 1) + cfmt("%40s: %u\n", "hdrTimeout", 120) +
      cfmt("%40s: %u\n", "hdrHeartBeatInterval", 30) + cfmt("%40s: %d\n", "hdrLastHBSendTime", 1700000000) +
      cfmt("%40s: %d\n", "hdrLastRecvTime", 1700000001) + cfmt("%40s: %s\n", "hdrLastRecvLsn", "000000021020") +
      cfmt("%40s: %u\n", "connectedSinceTime seconds", 1) + cfmt("%40s: %u\n", "connectedSinceTime microsec", 2) +
      cfmt("%40s: %u\n", "congestedSinceTime seconds", 3) + cfmt("%40s: %u\n", "congestedSinceTime microsec", 4) +
      cfmt("%40s: %u\n", "statusDisconnectedTime seconds", 5) + cfmt("%40s: %u\n", "statusDisconnectedTime microsec", 6) +
      cfmt("%40s: %s (0x%X)\n", "hdrMsgFormat", "HDR_COMM_SEND_4KMSG HDR_COMM_RECV_4KMSG ", 3) + end(25, "HDR_COMM_CB", "hdrCommCB");
  EXPECT_EQ(t, expected);
  struct Case {
    int32_t state;
    uint8_t byte;
    const char* shown;
  };
  // The congestion byte counts only together with state 4. State 3 or 7 with the byte set gives
  // false, and so does state 4 with the byte clear; the full comparison above covers the one true
  // case.
  for (const Case& c : {Case{3, 1, "false"}, Case{4, 0, "false"}, Case{7, 1, "false"}}) {
    const std::string s = run(qx5::fmt_HDR_COMM_CB, comm(c.state, c.byte), "hdrCommCB");
    EXPECT_NE(s.find(cfmt("%40s: %s\n", "hdrComCongested", c.shown)), std::string::npos) << c.state;
  }
  qx5test::Data unknown = comm(7, 0);
  // An address type without a name prints Unknown, and a zero message format leaves an empty name
  // list in front of its 0x0.
  unknown.i32(1340, 7).u32(1448, 0);
  const std::string u = run(qx5::fmt_HDR_COMM_CB, unknown, "hdrCommCB");
  EXPECT_NE(u.find(cfmt("%40s: %s (%d)\n", "commState", "UNKNOWN STATE!", 7)), std::string::npos);
  EXPECT_NE(u.find(cfmt("%40s: %s\n", "hdrNodeIpAddrType", "Unknown")), std::string::npos);
  EXPECT_NE(u.find(cfmt("%40s: %s (0x%X)\n", "hdrMsgFormat", "", 0)), std::string::npos);
  unknown.i32(1340, 0);
  EXPECT_NE(run(qx5::fmt_HDR_COMM_CB, unknown, "hdrCommCB").find(cfmt("%40s: %s\n", "hdrNodeIpAddrType", "TCP/IP")), std::string::npos);
}

// Gives the two lines of one buffer position. The cast matches %llu whatever type uint64_t is, and
// the joined names are temporaries that live until the cfmt call has returned.
std::string positionLines(const char* p, uint64_t cycle, uint32_t ptr) {
  return cfmt("%40s: %llu\n", (std::string(p) + ".hdrBufCycle").c_str(), static_cast<unsigned long long>(cycle)) +
         cfmt("%40s: 0x%08X\n", (std::string(p) + ".hdrBufPtr").c_str(), ptr);
}

TEST(HdrRecvCb, PositionsUnderTheirOwnNames) {
  qx5test::Data d(208);
  d.u8(0, 1).u32(4, 0x32000000).u32(8, 0x32100000).i32(12, -7);
  // Start offsets of the seven positions, 24 bytes each, in print order. The cycle is at +8 and
  // the pointer at +16, and k is added to both, so a position printed under another's name would
  // show the wrong number. The gaps at 40 and 104 hold the plain fields set below.
  const uint32_t at[] = {16, 56, 80, 112, 136, 160, 184};
  for (uint32_t k = 0; k < 7; ++k) d.u64(at[k] + 8, 5000000000ull + k).u32(at[k] + 16, 0x32000100 + k);
  d.i32(40, 4096).i32(44, 2).u32(48, 65536).u32(52, 0xEEEE0001).u8(104, 0);
  // The positions are labelled curMsg, curBuf and so on, without the hdrRecvCB path, and the
  // cycles are above 2^32 to need all 64 bits.
  const std::string expected =
      begin(24, "HDR_RECV_CB", "hdrRecvCB") + cfmt("%40s: 0x%08X\n", "Address of hdrRecvCB", 0x40u) +
      cfmt("%40s: %s\n", "hdrRecvCbInitialized", "true") + cfmt("%40s: 0x%08X\n", "recvBuf", 0x32000000u) +
      cfmt("%40s: 0x%08X\n", "bufEnd", 0x32100000u) + cfmt("%40s: %d\n", "bytesRecv", -7) +
      positionLines("curMsg", 5000000000ull, 0x32000100) + cfmt("%40s: %d\n", "msgSize", 4096) +
      cfmt("%40s: %s (0x%X)\n", "state", "HDR_NEED_RECV", 2) + cfmt("%40s: %u\n", "hdrRemLogBufSize", 65536) +
      cfmt("%40s:\n%s\n", "bufLatch", spin(d, 52).c_str()) + positionLines("curBuf", 5000000001ull, 0x32000101) +
      positionLines("freeEnd", 5000000002ull, 0x32000102) + cfmt("%40s: %s\n", "bufFull", "false") +
      positionLines("freeRealPageEnd", 5000000003ull, 0x32000103) + positionLines("freePseudoPageEnd", 5000000004ull, 0x32000104) +
      positionLines("realPageEnd", 5000000005ull, 0x32000105) + positionLines("pseudoPageEnd", 5000000006ull, 0x32000106) +
      end(25, "HDR_RECV_CB", "hdrRecvCB");
  EXPECT_EQ(run(qx5::fmt_HDR_RECV_CB, d, "hdrRecvCB", 0x40), expected);
}

TEST(HdrTakeoverAndPageBlock, NestedRequestAndNames) {
  qx5test::Data t(40);
  // The request's type lies at 4 because the nested request starts the record; the takeover's own
  // four fields begin at 24.
  t.i32(4, 8).i32(24, 2).i32(28, 3).i32(32, -4).i32(36, 5);
  const std::string s = run(qx5::fmt_HDR_RQST_TAKEOVER, t, "hdrRqstTk");
  EXPECT_EQ(s.rfind(begin(21, "HDR_RQST_TAKEOVER", "hdrRqstTk") + cfmt("%40s: 0x%08X\n", "Address of hdrRqstTk", 0u) +
                        begin(21, "HDR_RQST", "hdrRqstTk.hdrRqst"),
                    0),
            0u);
  // One search string runs from the nested request's closing banner to the outer one, so it also
  // proves that nothing else is written between these lines.
  EXPECT_NE(s.find(end(22, "HDR_RQST", "hdrRqstTk.hdrRqst") + cfmt("%40s: %s (%d)\n", "hdrByForce", "QX5HADR_FORCE_PEERWINDOW", 2) +
                   cfmt("%40s: %d\n", "hdrStage", 3) + cfmt("%40s: %d\n", "hdrRc", -4) + cfmt("%40s: %d\n", "hdrTkId", 5) +
                   end(22, "HDR_RQST_TAKEOVER", "hdrRqstTk")),
            std::string::npos);
  // Here the fallback is the plain word Unknown, and the number still follows it.
  t.i32(24, 3);
  EXPECT_NE(run(qx5::fmt_HDR_RQST_TAKEOVER, t, "hdrRqstTk").find(cfmt("%40s: %s (%d)\n", "hdrByForce", "Unknown", 3)), std::string::npos);

  qx5test::Data b(32);
  // The start position fills the first 24 bytes, with its cycle at 8 and pointer at 16 as in the
  // receive block; the page count and the flag follow.
  b.u64(8, 77).u32(16, 0x33000000).u32(24, 12).u32(28, 1);
  EXPECT_EQ(run(qx5::fmt_HDR_PAGE_BLOCK, b, "hdrBlockArray"),
            begin(20, "HDR_PAGE_BLOCK", "hdrBlockArray") + cfmt("%40s: 0x%08X\n", "Address of hdrBlockArray", 0u) +
                positionLines("hdrStartPage", 77, 0x33000000) + cfmt("%40s: %u\n", "hdrNPages", 12) +
                cfmt("%40s: %s (%u)\n", "hdrPBFlag", "HDR_PBFLAG_LOGDATA", 1) + end(21, "HDR_PAGE_BLOCK", "hdrBlockArray"));
}

}  // namespace

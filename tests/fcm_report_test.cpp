// The FCM report over a memory image of a running engine: options, the
// shared-memory set attach, the typed objects and their bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/debug_command.h"
#include "formatters/services/fcm_report.h"
#include "platform/engine.h"
#include "platform/fcm_engine.h"

using qx5::Bytes;
using qx5::DebugCommandContext;
using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// Base addresses in the engine's 32-bit address space, far enough apart that the images mapped
// there, each under 0x2000 bytes, cannot overlap.
constexpr uint32_t kKrcb = 0x10000000;
constexpr uint32_t kManager = 0x20000000;
constexpr uint32_t kObjects = 0x30000000;

// What the engine's FCM routine prints for an object of a running engine.
std::string live(const char* routine, uint32_t self, const std::string& args = "") {
  Out out;
  char scalars[96];
  // Extra arguments bring their own leading comma: self 0x20000000 with ", 3, 5, -2" gives
  // "this=20000000, 3, 5, -2".
  std::snprintf(scalars, sizeof scalars, "this=%08X%s", self, args.c_str());
  qx5::engine::engineFormatterStandIn(out, routine, scalars, Bytes());
  return out.text();
}

// Shared memory hooks that count their calls and return a scripted result. Everything is static
// because the hooks are installed as plain function pointers, which carry no object; the state
// therefore outlives a test and SetUp has to reset it.
struct AttachScript {
  static int32_t rc;
  static int attaches;
  static int detaches;
  static std::vector<uint32_t> words;
  static int32_t attach(const qx5::engine::SharedMemorySetHandle& h, uint32_t size, uint32_t flags) {
    ++attaches;
    // Flattens the handle, then size and flags, into one list so that a test can compare the whole
    // call at once. SetUp does not clear the list, so it means something only after an attach was
    // counted.
    words = {h.words[0], h.words[1], h.words[2], h.words[3], h.halves[0], h.halves[1], size, flags};
    return rc;
  }
  static int32_t detach(const qx5::engine::SharedMemorySetHandle&) {
    ++detaches;
    return 0;
  }
};
int32_t AttachScript::rc = 0;
int AttachScript::attaches = 0;
int AttachScript::detaches = 0;
std::vector<uint32_t> AttachScript::words;

// Holds the engine's memory as separate images: the kernel block, the FCM manager and, where a
// test needs them, the objects. memory_ maps them at their engine addresses and ctx_ points at
// memory_ and out_. A test changes an image, calls remap() and then run().
class FcmReport : public ::testing::Test {
 protected:
  // Also called by hand inside a test to start a new case, so it must put back every global the
  // cases change, not just prepare a fresh fixture.
  void SetUp() override {
    // Each part of the set handle gets a value of its own, so a part that is skipped or swapped
    // shows up in AttachScript::words.
    krcb_.u32(qx5::krcb::kFcmSetHandle, 0xA1).u32(0x1480, 0xB2).u32(0x1484, 0xC3).u32(0x1488, 0xD4);
    krcb_.u16(0x148C, 0xE5).u16(0x148E, 0xF6).u32(qx5::krcb::kFcmManager, kManager);
    // The manager's pointers to the buffer manager (0x0C), the channel manager (0x10) and the MLN
    // manager (0x18). Nothing is mapped at their targets: the expected text depends on the
    // addresses alone.
    manager_.u32(0x0C, 0x21000000).u32(0x10, 0x22000000).u32(0x18, 0x23000000);
    remap();
    ctx_.out = &out_;
    ctx_.krcb = kKrcb;
    ctx_.memory = &memory_;
    AttachScript::rc = 0;
    AttachScript::attaches = AttachScript::detaches = 0;
    qx5::engine::setSharedMemorySetHooks(AttachScript::attach, AttachScript::detach);
    qx5::engine::setDumpNetInfoResult(0);
    // With no kernel block of its own the engine counts as neither SMP nor MPP, so tests format
    // without an attach unless they call environment().
    qx5::engine::sqlz_krcbp = nullptr;
  }
  // The hooks, the net info result and sqlz_krcbp are globals; the last may point into this
  // fixture, which is about to go away.
  void TearDown() override {
    qx5::engine::setSharedMemorySetHooks(nullptr, nullptr);
    qx5::engine::setDumpNetInfoResult(0);
    qx5::engine::sqlz_krcbp = nullptr;
  }
  // Has to follow any change to an image's size or contents, so that memory_ maps what the image
  // holds now. An empty objects_ leaves kObjects unmapped.
  void remap() {
    memory_.clear();
    memory_.map(kKrcb, view(krcb_));
    memory_.map(kManager, view(manager_));
    if (objects_.size()) memory_.map(kObjects, view(objects_));
  }
  // Formats one option and returns just its text, since the output is cleared first. The result
  // code is checked here, so a caller that expects anything but a normal end must pass it.
  std::string run(int32_t option, int32_t expectedResult = qx5::kFcmReportDone) {
    ctx_.option = option;
    out_.clear();
    EXPECT_EQ(qx5::fcmReportCommand(ctx_), expectedResult);
    return out_.text();
  }
  // The engine's own kernel block says SMP or MPP.
  void environment(bool smp, bool mpp) {
    // This image is apart from krcb_: the report finds the FCM manager through ctx_.krcb in
    // memory_, while the SMP and MPP flags come through sqlz_krcbp.
    env_ = Data(0x1548);
    if (smp) env_.u16(qx5::krcb::kSmpFlag, 1);
    // The bit lies above the low byte, so a test of that byte alone would miss it.
    if (mpp) env_.u32(qx5::krcb::kMppFlag, 0x100);
    envView_ = view(env_);
    // The global keeps a pointer to the view, so env_ and envView_ are members; locals would be
    // gone by the time run() reads them.
    qx5::engine::sqlz_krcbp = &envView_;
  }

  Data krcb_{0x1500};
  Data manager_{0x20};
  Data objects_{0};
  Data env_{0};
  Bytes envView_;
  qx5::engine::EngineMemory memory_;
  DebugCommandContext ctx_;
  Out out_;
};

TEST_F(FcmReport, EachOptionFormatsItsPart) {
  ctx_.nodeOrIndex = 0x00010005;   // node 5 as uint16
  ctx_.node2OrCount = 0x0001FFFE;  // node -2 as int16
  // The full report in its fixed order. The net info parts of options 1 to 4 are not in it. The
  // configuration block and the node manager are found by adding an offset to the kernel block or
  // the manager; the MLN, buffer and channel managers are found through stored pointers.
  const std::string all = live("sqlkfFormat_config_cb", kKrcb + 0x1434) +
                          live("sqkfFastCommManager::fmt_sqkfFastCommManager", kManager) +
                          live("sqkfMLNMgr::fmt_sqkfMLNMgr", 0x23000000) +
                          live("sqkfNodeManager::fmt_sqkfNodeManager", kManager + 0x13A40) +
                          live("sqkfBufferManager::fmt_sqkfBufferManager", 0x21000000) +
                          live("sqkfChannelManager::fmt_sqkfChannelManager", 0x22000000) +
                          live("sqkfFastCommManager::dumpSessionManager", kManager) +
                          live("sqkfFastCommManager::dumpAllConduits", kManager);
  struct Case {
    int32_t option;
    std::string text;
  };
  // The first number passed to dumpNetInfo is not the option: 1, 2, 3 and 4 pass 3, 4, 1 and 2.
  // Options 3 and 4 put -1 in place of the second node. Options 0 and 99 show that a number
  // without a part of its own gives the full report.
  const Case cases[] = {
      {1, live("sqkfFastCommManager::dumpNetInfo", kManager, ", 3, 5, -2")},
      {2, live("sqkfFastCommManager::dumpNetInfo", kManager, ", 4, 5, -2")},
      {3, live("sqkfFastCommManager::dumpNetInfo", kManager, ", 1, 5, -1")},
      {4, live("sqkfFastCommManager::dumpNetInfo", kManager, ", 2, 5, -1")},
      {5, live("sqkfFastCommManager::fmt_sqkfFastCommManager", kManager)},
      {6, live("sqkfNodeManager::fmt_sqkfNodeManager", kManager + 0x13A40)},
      {7, live("sqkfBufferManager::fmt_sqkfBufferManager", 0x21000000)},
      {8, live("sqkfChannelManager::fmt_sqkfChannelManager", 0x22000000)},
      {9, live("sqkfFastCommManager::dumpSessionManager", kManager)},
      {10, live("sqkfMLNMgr::fmt_sqkfMLNMgr", 0x23000000)},
      {14, live("sqlkfFormat_config_cb", kKrcb + 0x1434)},
      {13, all},
      {0, all},
      {99, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    EXPECT_EQ(run(c.option), c.text);
  }
}

TEST_F(FcmReport, NoMlnManagerIsLeftOut) {
  // A null pointer that can be read means there is no such object, and the part is dropped
  // silently; a pointer that cannot be read gets a notice instead, as the next test shows.
  manager_.u32(0x18, 0);
  remap();
  EXPECT_EQ(run(10), "");
  EXPECT_EQ(run(13).find("sqkfMLNMgr"), std::string::npos);
}

TEST_F(FcmReport, PartsWhosePointerTheMemoryDoesNotHold) {
  // Sixteen bytes end right after the word at 0x0C, so the pointers at 0x10 and 0x18 fall outside
  // the mapped memory.
  manager_ = Data(0x10);  // holds the buffer manager pointer only
  manager_.u32(0x0C, 0x21000000);
  remap();
  EXPECT_EQ(run(7), live("sqkfBufferManager::fmt_sqkfBufferManager", 0x21000000));
  EXPECT_EQ(run(8), "*** FCM channel manager: the engine memory does not hold the manager's pointer to it; the rest is "
                    "not followed ***\n");
  EXPECT_EQ(run(10), "*** FCM MLN manager: the engine memory does not hold the manager's pointer to it; the rest is "
                     "not followed ***\n");
}

// run() still expects the normal result here: a failing dumpNetInfo adds a line to the text but
// does not change what the command returns.
TEST_F(FcmReport, NetInfoFailuresPrintTheirMessageAndEndNormally) {
  qx5::engine::setDumpNetInfoResult(-1);
  EXPECT_EQ(run(2), live("sqkfFastCommManager::dumpNetInfo", kManager, ", 4, 0, 0") + "Error dumping FCM link detail\n");
  EXPECT_EQ(run(4),
            live("sqkfFastCommManager::dumpNetInfo", kManager, ", 2, 0, -1") + "Error dumping FCM conduit detail\n");
}

TEST_F(FcmReport, NoManagerFormatsNothingAndSaysSo) {
  krcb_.u32(qx5::krcb::kFcmManager, 0);
  remap();
  EXPECT_EQ(run(5, qx5::kFcmReportNoManager), "FCM Manager not found on this node!\n");
  // A kernel block the memory does not hold has no manager either.
  ctx_.krcb = 0x7F000000;
  EXPECT_EQ(run(5, qx5::kFcmReportNoManager), "FCM Manager not found on this node!\n");
  EXPECT_EQ(AttachScript::attaches, 0);
}

// An attach happens when either flag is set. Result 0 is undone by a detach after formatting. An
// existing attachment is used but left in place, since this command did not make it. Any other
// result tried here, 5 or -1, stops before formatting and has nothing to detach.
TEST_F(FcmReport, AttachResultDecidesFormattingAndDetach) {
  struct Case {
    bool smp, mpp;
    int32_t rc;
    bool attach, formats, detach;
  };
  const Case cases[] = {
      {false, false, 0, false, true, false},
      {true, false, 0, true, true, true},
      {false, true, 0, true, true, true},
      {true, false, qx5::engine::kSharedMemoryAlreadyAttached, true, true, false},
      {false, true, 5, true, false, false},
      {true, true, -1, true, false, false},
  };
  const std::string formatted = live("sqkfFastCommManager::fmt_sqkfFastCommManager", kManager);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.smp) + std::to_string(c.mpp) + " rc " + std::to_string(c.rc));
    // Resets the counters, the scripted result and sqlz_krcbp for each case; without it the counts
    // would add up across cases and the flags of an earlier case would stay on.
    SetUp();
    if (c.smp || c.mpp) environment(c.smp, c.mpp);
    AttachScript::rc = c.rc;
    const std::string text = run(5, c.formats ? qx5::kFcmReportDone : qx5::kFcmReportAttachFailed);
    EXPECT_EQ(text, c.formats ? formatted : "Error connecting to FCM shared memory set.\n");
    EXPECT_EQ(AttachScript::attaches, c.attach ? 1 : 0);
    EXPECT_EQ(AttachScript::detaches, c.detach ? 1 : 0);
    if (c.attach) {
      // The handle copied out of the kernel block, size 0, flags 1.
      EXPECT_EQ(AttachScript::words, (std::vector<uint32_t>{0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 0, 1}));
    }
  }
}

TEST_F(FcmReport, WithoutHooksTheAttachFails) {
  // Removing the hooks makes the attach fail; it does not make the command skip it and format
  // anyway.
  qx5::engine::setSharedMemorySetHooks(nullptr, nullptr);
  environment(true, false);
  EXPECT_EQ(run(5, qx5::kFcmReportAttachFailed), "Error connecting to FCM shared memory set.\n");
}

// The heading ahead of each element, with its two leading line ends: address 0x3000000C gives "at
// address 0x3000000C", always eight digits.
std::string element(const std::string& type, uint32_t address) {
  char b[128];
  std::snprintf(b, sizeof b, "\n\n%s at address 0x%08X\n", type.c_str(), address);
  return b;
}

// Option 12 walks an array: index -1 formats count elements from the first, an index of 0 or more
// formats that one element, and anything below -1 is refused without text. Option 11 formats the
// object at the address itself.
TEST_F(FcmReport, TypedObjectsByIndexAndCount) {
  ctx_.objectAddress = kObjects;
  struct Case {
    int32_t option;
    const char* type;
    int32_t index, count;
    std::string text;
    int32_t result;
  };
  // A data target is 12 bytes, so three of them lie at 0x30000000, 0x3000000C and 0x30000018. For
  // index 2 of a 568-byte link the address is 0x30000000 + 1136 = 0x30000470, and its count of 99
  // plays no part. A count of 0 or less prints nothing yet ends normally. Type names are compared
  // with their case, so sqkfbuffer is unknown.
  const Case cases[] = {
      {12, "sqkfDataTarget", -1, 3,
       element("sqkfDataTarget", kObjects) + live("sqlkfFormatDataTarget", kObjects) +
           element("sqkfDataTarget", kObjects + 12) + live("sqlkfFormatDataTarget", kObjects + 12) +
           element("sqkfDataTarget", kObjects + 24) + live("sqlkfFormatDataTarget", kObjects + 24),
       qx5::kFcmReportDone},
      {12, "sqkfDataTarget", -1, 0, "", qx5::kFcmReportDone},
      {12, "sqkfDataTarget", -1, -5, "", qx5::kFcmReportDone},
      {12, "sqkfTcpLink", 2, 99,
       element("sqkfTcpLink", kObjects + 2 * 568) + live("sqlkfFormatTcpLink", kObjects + 2 * 568),
       qx5::kFcmReportDone},
      {11, "sqkfBufferManager", 7, 7, element("sqkfBufferManager", kObjects) + live("sqlkfFormatBufferManager", kObjects),
       qx5::kFcmReportDone},
      {12, "sqkfbuffer", -1, 3, "sqkfbuffer is not a known FCM type.\n", qx5::kFcmReportDone},
      {11, "SQLKF_NODE_CONN", 0, 0, "SQLKF_NODE_CONN is not a known FCM type.\n", qx5::kFcmReportDone},
      {12, "sqkfChannel", -2, 3, "", qx5::kFcmReportBadIndex},
      {12, "sqkfChannel", INT32_MIN, 3, "", qx5::kFcmReportBadIndex},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.index) + " " + std::to_string(c.count));
    ctx_.setType(c.type);
    ctx_.nodeOrIndex = c.index;
    ctx_.node2OrCount = c.count;
    EXPECT_EQ(run(c.option, c.result), c.text);
  }
}

TEST_F(FcmReport, EachTypeHasItsSizeAndFormatter) {
  struct Case {
    const char* type;
    uint32_t size;
    const char* formatter;
  };
  const Case cases[] = {
      {"sqkfBuffer", 4096, "sqlkfFormatBuffer"},
      {"sqkfChannel", 760, "sqlkfFormatChannel"},
      {"sqkfCommSession", 4472, "sqlkfFormatCommSession"},
      {"sqkfTcpServices", 9224, "sqlkfFormatTcpServices"},
      {"sqkfTcpLink", 568, "sqlkfFormatTcpLink"},
      {"sqkfCommonVector", 420, "sqlkfFormatCommonVector"},
      {"sqkfHandshakeMessage", 24, "sqlkfFormatHandshakeMessage"},
      {"sqkfDataTarget", 12, "sqlkfFormatDataTarget"},
      {"sqkfFullDataTarget", 2012, "sqlkfFormatFullDataTarget"},
      {"sqkfCachedDataTarget", 76, "sqlkfFormatCachedDataTarget"},
      {"sqkfDataVector", 52, "sqlkfFormatDataVector"},
      {"sqkfBufferManager", 240644, "sqlkfFormatBufferManager"},
      {"sqkfEventTimer", 12, "sqlkfFormatEventTimer"},
      {"sqlkfMemDescEntry", 12, "sqlkfFormatMemDescEntry"},
      {"sqlkf_node_conn", 48, "sqlkfFormatNodeConn"},
  };
  ctx_.objectAddress = kObjects;
  // Index 0 would give kObjects whatever the size; index 1 puts the element size into the printed
  // address. For sqkfBufferManager that is 0x30000000 + 240644 = 0x3003AC04.
  ctx_.nodeOrIndex = 1;  // the second element
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ctx_.setType(c.type);
    EXPECT_EQ(run(12), element(c.type, kObjects + c.size) + live(c.formatter, kObjects + c.size));
  }
  // The value types read their element from the engine memory.
  objects_ = Data(8);
  // With index 1 still set, int reads the four bytes at offset 4, 0x01020304 or 16909060, and the
  // character types read offset 1. There 0x80 is -128 as char and 128 as unsigned char.
  objects_.i32(4, 0x01020304).u8(1, 0x80);
  remap();
  ctx_.setType("int");
  EXPECT_EQ(run(12), element("int", kObjects + 4) + "16909060\n");
  ctx_.setType("char");
  EXPECT_EQ(run(12), element("char", kObjects + 1) + "-128\n");
  ctx_.setType("unsigned char");
  EXPECT_EQ(run(12), element("unsigned char", kObjects + 1) + "128\n");
}

TEST_F(FcmReport, ValuesReadFromTheEngineMemory) {
  objects_ = Data(8);
  // Characters print as numbers, not letters: FF is -1 or 255 by type, 41 is 65, and the zero byte
  // is an ordinary element that does not end the walk.
  objects_.i32(0, -7).bytes(4, {0xFF, 0x41, 0x00});
  remap();
  ctx_.objectAddress = kObjects;
  ctx_.setType("int");
  EXPECT_EQ(run(11), element("int", kObjects) + "-7\n");
  ctx_.objectAddress = kObjects + 4;
  ctx_.nodeOrIndex = -1;
  ctx_.node2OrCount = 3;
  ctx_.setType("char");
  EXPECT_EQ(run(12), element("char", kObjects + 4) + "-1\n" + element("char", kObjects + 5) + "65\n" +
                         element("char", kObjects + 6) + "0\n");
  ctx_.setType("unsigned char");
  EXPECT_EQ(run(12), element("unsigned char", kObjects + 4) + "255\n" + element("unsigned char", kObjects + 5) +
                         "65\n" + element("unsigned char", kObjects + 6) + "0\n");
}

TEST_F(FcmReport, ValuesThatTheMemoryDoesNotHoldStopTheWalk) {
  // Eight bytes hold two ints. The third would start at 0x30000008, just past the image, so the
  // walk stops there with a notice, without a heading for that element and without trying the rest
  // of the million.
  objects_ = Data(8);
  objects_.i32(0, 11).i32(4, 22);
  remap();
  ctx_.objectAddress = kObjects;
  ctx_.setType("int");
  ctx_.nodeOrIndex = -1;
  ctx_.node2OrCount = 1000000;
  EXPECT_EQ(run(12), element("int", kObjects) + "11\n" + element("int", kObjects + 4) + "22\n" +
                         "*** typed objects: the engine memory does not hold the element at 0x30000008; the rest is "
                         "not followed ***\n");
}

TEST_F(FcmReport, LongWalksStopAtTheirBound) {
  ctx_.setType("sqkfDataTarget");
  ctx_.nodeOrIndex = -1;
  // Past the engine's 32-bit address space.
  ctx_.objectAddress = 0xFFFFFFF0u;
  ctx_.node2OrCount = 3;
  EXPECT_EQ(run(12), element("sqkfDataTarget", 0xFFFFFFF0u) + live("sqlkfFormatDataTarget", 0xFFFFFFF0u) +
                         "*** typed objects: the next element lies past the engine's address space; the rest is not "
                         "followed ***\n");
  // More elements than a walk formats.
  ctx_.objectAddress = 0x00010000;
  ctx_.node2OrCount = INT32_MAX;
  const std::string text = run(12);
  const std::string last = element("sqkfDataTarget", 0x00010000 + 12 * 65535) +
                           live("sqlkfFormatDataTarget", 0x00010000 + 12 * 65535) +
                           "*** typed objects: more than 65536 elements; the rest is not followed ***\n";
  // The sizes are unsigned: a text shorter than the expected ending would make the subtraction
  // below wrap, and substr would throw.
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST(DebugCommandContext, TypeNameIsBoundedByItsField) {
  DebugCommandContext ctx;
  // A name that is too long is cut one short of the field, which leaves room for the closing NUL.
  ctx.setType(std::string(5000, 'T'));
  EXPECT_EQ(ctx.type().size(), qx5::kDebugTypeNameSize - 1);
  ctx.setType("sqkfChannel");
  EXPECT_EQ(ctx.type(), "sqkfChannel");
  // A name filling the whole field without a NUL stops at the field's end.
  for (char& c : ctx.typeName) c = 'x';
  EXPECT_EQ(ctx.type().size(), qx5::kDebugTypeNameSize);
}

TEST(DebugCommandContext, EnvironmentFromTheEngineKernelBlock) {
  struct Case {
    int16_t smp;
    uint32_t mpp;
    bool either;
  };
  // Any nonzero value counts, the sign bit included: -1 as a 16-bit flag and 0x80000000 as a
  // 32-bit one must not be lost to a test for greater than zero.
  const Case cases[] = {{0, 0, false}, {1, 0, true}, {-1, 0, true}, {0, 1, true}, {0, 0x80000000u, true}};
  for (const Case& c : cases) {
    Data d(0x1548);
    d.u16(qx5::krcb::kSmpFlag, static_cast<uint16_t>(c.smp)).u32(qx5::krcb::kMppFlag, c.mpp);
    const Bytes b = view(d);
    qx5::engine::sqlz_krcbp = &b;
    EXPECT_EQ(qx5::engineIsSmpOrMpp(), c.either);
  }
  // b belonged to the loop body, so the global would be left pointing at a dead object. A null
  // pointer is also the last case: neither SMP nor MPP.
  qx5::engine::sqlz_krcbp = nullptr;
  EXPECT_FALSE(qx5::engineIsSmpOrMpp());
}

TEST(DebugCommandContext, NoOutputStream) {
  DebugCommandContext ctx;
  EXPECT_EQ(qx5::fcmReportCommand(ctx), qx5::kFcmReportNoOutput);
}

}  // namespace

/*
 * Runs the FCM report of the debug command. fcmReportCommand checks the output stream, finds the
 * FCM manager through the kernel block, attaches the FCM shared memory if the engine is SMP or
 * MPP, and lets Report::run choose the parts by option code. The engine formatters are mostly
 * handed engine addresses, while pointers and simple typed values are read here through the
 * context's memory. The attachment must last until the report has finished, and only an attachment
 * made by this call is undone.
 */
#include "formatters/services/fcm_report.h"

#include <string_view>

#include "engn/sqt/bounds.h"
#include "platform/fcm_engine.h"

namespace qx5 {

namespace {

using engine::FcmObject;
using engine::sqzFileDumper;
using engine::sqzObjectDumper;

// Fields of the sqkfFastCommManager that lead to its parts.
constexpr uint32_t kBufferManagerPtr = 0xC;
constexpr uint32_t kChannelManagerPtr = 0x10;
constexpr uint32_t kMlnManagerPtr = 0x18;
// No pointer is read for this part: with the manager at 0x10000000 the node manager is at
// 0x10013A40.
constexpr uint32_t kNodeManager = 0x13A40;  // embedded in the manager

// An engine address plus an offset, or false when it would leave the
// engine's 32-bit address space.
bool offsetAddress(uint32_t base, uint64_t off, uint32_t& addr) {
  // The sum is made in 64 bits so that a carry shows: 0xFFFFFFF0 plus 0x20 gives 0x100000010 and
  // is refused, where 32 bits would wrap to 0x10. On refusal addr keeps its old value.
  const uint64_t a = static_cast<uint64_t>(base) + off;
  if (a > 0xFFFFFFFFull) return false;
  addr = static_cast<uint32_t>(a);
  return true;
}

// Reads n bytes at base + off from the engine's memory; false when the
// memory does not hold all of them.
bool readAt(const DebugCommandContext& ctx, uint32_t base, uint64_t off, uint32_t n, Bytes& got) {
  uint32_t addr = 0;
  // A context without memory fails in the same way as an address the memory does not hold, so
  // callers need only one check.
  if (ctx.memory == nullptr || !offsetAddress(base, off, addr)) return false;
  // got is overwritten even when the read comes back short, so it may be used only after a true
  // result.
  got = ctx.memory->read(addr, n);
  return got.size() == n;
}

bool readWord(const DebugCommandContext& ctx, uint32_t base, uint64_t off, uint32_t& v) {
  Bytes b;
  if (!readAt(ctx, base, off, 4, b)) return false;
  v = b.u32(0);
  return true;
}

// Holds references to the context, the stream and the dumper, so it must not outlive the
// fcmReportCommand call that builds it. manager is known to be nonzero by then.
struct Report {
  const DebugCommandContext& ctx;
  Out& out;
  sqzObjectDumper& dumper;
  uint32_t manager;

  static FcmObject at(uint32_t address) { return FcmObject::engineAddress(address); }

  // A part of the manager reached through one of its pointer fields; the
  // pointer itself must be in the engine's memory.
  bool part(uint32_t field, const char* what, uint32_t& address) {
    // True means that the pointer was read, not that it is nonzero; a caller for whom zero has a
    // meaning must test for it.
    if (readWord(ctx, manager, field, address)) return true;
    writeChainStopped(out, nullptr, what, "the engine memory does not hold the manager's pointer to it");
    return false;
  }

  void config() {
    uint32_t a = 0;
    // The configuration lies in the kernel block itself, so its address is counted from krcb and
    // not from the manager.
    if (offsetAddress(ctx.krcb, krcb::kFcmConfig, a)) engine::sqlkfFormat_config_cb(at(a), &dumper);
  }
  void fastCommManager() { engine::sqkfFastCommManager::fmt_sqkfFastCommManager(at(manager), &dumper); }
  void nodeManager() {
    uint32_t a = 0;
    if (offsetAddress(manager, kNodeManager, a)) engine::sqkfNodeManager::fmt_sqkfNodeManager(at(a), &dumper);
  }
  void bufferManager() {
    uint32_t a = 0;
    if (part(kBufferManagerPtr, "FCM buffer manager", a)) engine::sqkfBufferManager::fmt_sqkfBufferManager(at(a), &dumper);
  }
  void channelManager() {
    uint32_t a = 0;
    if (part(kChannelManagerPtr, "FCM channel manager", a))
      engine::sqkfChannelManager::fmt_sqkfChannelManager(at(a), &dumper);
  }
  // The MLN manager, when there is one.
  void mlnManager() {
    uint32_t a = 0;
    // A zero pointer means there is no MLN manager and prints nothing; a pointer that cannot be
    // read has already been reported by part.
    if (part(kMlnManagerPtr, "FCM MLN manager", a) && a != 0) engine::sqkfMLNMgr::fmt_sqkfMLNMgr(at(a), &dumper);
  }
  void sessionManager() { engine::sqkfFastCommManager::dumpSessionManager(at(manager), &dumper); }
  void allConduits() { engine::sqkfFastCommManager::dumpAllConduits(at(manager), &dumper); }

  void netInfo(int32_t kind, int16_t node2, const char* error) {
    // The node number is cut to 16 bits. A nonzero result only adds the error line, and run still
    // returns kFcmReportDone.
    const int32_t rc = engine::sqkfFastCommManager::dumpNetInfo(at(manager), kind, static_cast<uint16_t>(ctx.nodeOrIndex),
                                                               node2, &dumper);
    if (rc != 0) out.write(std::string_view(error));
  }

  int32_t typedObjects(bool oneElement);

  int32_t run() {
    switch (ctx.option) {
      case 1:
      case 2:
        // The option codes and the engine's kinds are crossed: options 1 and 2 ask for kinds 3 and
        // 4, options 3 and 4 for kinds 1 and 2.
        netInfo(ctx.option == 1 ? 3 : 4, static_cast<int16_t>(ctx.node2OrCount), "Error dumping FCM link detail\n");
        return kFcmReportDone;
      case 3:
      case 4:
        // These options take a single node, so -1 is passed in place of the second one.
        netInfo(ctx.option == 3 ? 1 : 2, -1, "Error dumping FCM conduit detail\n");
        return kFcmReportDone;
      case 5:
        fastCommManager();
        return kFcmReportDone;
      case 6:
        nodeManager();
        return kFcmReportDone;
      case 7:
        bufferManager();
        return kFcmReportDone;
      case 8:
        channelManager();
        return kFcmReportDone;
      case 9:
        sessionManager();
        return kFcmReportDone;
      case 10:
        mlnManager();
        return kFcmReportDone;
      case 11:
        return typedObjects(true);
      case 12:
        return typedObjects(false);
      case 14:
        config();
        return kFcmReportDone;
      // The conduits have no option of their own and print only here. Typed objects are left out,
      // as they need a type name and an address.
      default:  // 13 and any other value: everything
        config();
        fastCommManager();
        mlnManager();
        nodeManager();
        bufferManager();
        channelManager();
        sessionManager();
        allConduits();
        return kFcmReportDone;
    }
  }
};

// The first three kinds are read and printed by this code; Engine objects are passed on by address
// to their format function.
enum class TypedKind : uint8_t { Int, Char, UnsignedChar, Engine };

// size is both the step from one element to the next and, for the simple kinds, the number of
// bytes read. format is null for the simple kinds and must be set for Engine.
struct TypedObject {
  std::string_view name;
  uint32_t size;
  TypedKind kind;
  void (*format)(const FcmObject&, sqzObjectDumper*);
};

// The types the report formats by name (an exact match).
constexpr TypedObject kTypedObjects[] = {
    {"int", 4, TypedKind::Int, nullptr},
    {"char", 1, TypedKind::Char, nullptr},
    {"unsigned char", 1, TypedKind::UnsignedChar, nullptr},
    {"sqkfBuffer", 4096, TypedKind::Engine, engine::sqlkfFormatBuffer},
    {"sqkfChannel", 760, TypedKind::Engine, engine::sqlkfFormatChannel},
    {"sqkfCommSession", 4472, TypedKind::Engine, engine::sqlkfFormatCommSession},
    {"sqkfTcpServices", 9224, TypedKind::Engine, engine::sqlkfFormatTcpServices},
    {"sqkfTcpLink", 568, TypedKind::Engine, engine::sqlkfFormatTcpLink},
    {"sqkfCommonVector", 420, TypedKind::Engine, engine::sqlkfFormatCommonVector},
    {"sqkfHandshakeMessage", 24, TypedKind::Engine, engine::sqlkfFormatHandshakeMessage},
    {"sqkfDataTarget", 12, TypedKind::Engine, engine::sqlkfFormatDataTarget},
    {"sqkfFullDataTarget", 2012, TypedKind::Engine, engine::sqlkfFormatFullDataTarget},
    {"sqkfCachedDataTarget", 76, TypedKind::Engine, engine::sqlkfFormatCachedDataTarget},
    {"sqkfDataVector", 52, TypedKind::Engine, engine::sqlkfFormatDataVector},
    {"sqkfBufferManager", 240644, TypedKind::Engine, engine::sqlkfFormatBufferManager},
    {"sqkfEventTimer", 12, TypedKind::Engine, engine::sqlkfFormatEventTimer},
    {"sqlkfMemDescEntry", 12, TypedKind::Engine, engine::sqlkfFormatMemDescEntry},
    {"sqlkf_node_conn", 48, TypedKind::Engine, engine::sqlkfFormatNodeConn},
};

// The result points into the constant table, so it stays valid and is not freed; null means that
// no name matched.
const TypedObject* findTypedObject(std::string_view name) {
  for (const TypedObject& t : kTypedObjects)
    if (t.name == name) return &t;
  return nullptr;
}

// Options 11 and 12: objects of the named type at the given address, the
// element address being the address plus index times the type's size.
int32_t Report::typedObjects(bool oneElement) {
  const std::string_view name = ctx.type();
  const TypedObject* t = findTypedObject(name);
  // An unknown type is reported in the output, but the command still ends as done.
  if (t == nullptr) {
    out.printf("%s is not a known FCM type.\n", name);
    return kFcmReportDone;
  }
  // Both are 64-bit so that first + k and the later product with the size cannot overflow for any
  // 32-bit index or count.
  int64_t first = 0;
  int64_t count = 1;
  if (!oneElement) {
    if (ctx.nodeOrIndex < -1) return kFcmReportBadIndex;
    // With -1 the elements run from 0 up to the given count, and a count of zero or less prints
    // none. Another index, such as 5, prints just that one element.
    if (ctx.nodeOrIndex == -1) {
      count = ctx.node2OrCount > 0 ? ctx.node2OrCount : 0;
    } else {
      first = ctx.nodeOrIndex;
    }
  }
  for (int64_t k = 0; k < count; ++k) {
    // Reached only when a further element is still due, so a count exactly at the limit prints in
    // full without the notice.
    if (k == kFcmReportMaxElements) {
      writeChainStopped(out, nullptr, "typed objects", "more than 65536 elements");
      break;
    }
    // The whole element lies inside the engine's 32-bit address space.
    const uint64_t off = static_cast<uint64_t>(first + k) * t->size;
    uint32_t addr = 0;
    uint32_t lastByte = 0;
    // Both ends of the element are checked. For sqkfDataVector, 52 bytes long, index 3 starts at
    // offset 156 and its last byte is at 207.
    if (!offsetAddress(ctx.objectAddress, off, addr) || !offsetAddress(ctx.objectAddress, off + t->size - 1, lastByte)) {
      writeChainStopped(out, nullptr, "typed objects", "the next element lies past the engine's address space");
      break;
    }
    Bytes value;
    // Simple values are read before the heading is printed, so no heading appears without its
    // value. Engine types are not read here, as their formatter receives the address.
    if (t->kind != TypedKind::Engine && !readAt(ctx, addr, 0, t->size, value)) {
      char reason[96];
      snfmt(reason, "the engine memory does not hold the element at 0x%p", addr);
      writeChainStopped(out, nullptr, "typed objects", reason);
      break;
    }
    out.printf("\n\n%s at address 0x%p\n", name, addr);
    switch (t->kind) {
      case TypedKind::Int:
        dumper.zprintf("%d\n", value.i32(0));
        break;
      case TypedKind::Char:
        // Char and UnsignedChar read the same byte and differ only in the format: 0xFF shows as -1
        // with %hhd and as 255 with %hhu.
        dumper.zprintf("%hhd\n", value.u8(0));
        break;
      case TypedKind::UnsignedChar:
        dumper.zprintf("%hhu\n", value.u8(0));
        break;
      case TypedKind::Engine:
        t->format(at(addr), &dumper);
        break;
    }
  }
  return kFcmReportDone;
}

}  // namespace

int32_t fcmReportCommand(const DebugCommandContext& ctx) {
  // Checked first because the later failure messages are written to this stream.
  if (ctx.out == nullptr) return kFcmReportNoOutput;
  Out& out = *ctx.out;
  // The FCM shared-memory set handle, copied out of the kernel block.
  Bytes handleBytes;
  readAt(ctx, ctx.krcb, krcb::kFcmSetHandle, krcb::kFcmSetHandleSize, handleBytes);
  const engine::SharedMemorySetHandle handle = engine::SharedMemorySetHandle::fromBytes(handleBytes);
  sqzFileDumper dumper(out);

  uint32_t manager = 0;
  // An unreadable pointer and a zero one are treated alike. This comes before the attach, so
  // returning here leaves nothing to detach.
  if (!readWord(ctx, ctx.krcb, krcb::kFcmManager, manager) || manager == 0) {
    out.write("FCM Manager not found on this node!\n");
    return kFcmReportNoManager;
  }

  // Records whether this call made the attachment, which decides whether it may be undone at the
  // end.
  bool attached = false;
  if (engineIsSmpOrMpp()) {
    const int32_t rc = engine::sqlocshr2(handle, 0, 1);
    if (rc != 0 && rc != engine::kSharedMemoryAlreadyAttached) {
      out.write("Error connecting to FCM shared memory set.\n");
      return kFcmReportAttachFailed;
    }
    // Already attached by this process: formatting goes on, and the set
    // stays attached afterwards.
    attached = rc == 0;
  }

  Report report{ctx, out, dumper, manager};
  const int32_t result = report.run();
  // Detaching has to wait until run has returned, and the result is kept in a variable for that
  // reason. A set that was attached before this call is left alone.
  if (attached) engine::sqlodshr(handle);
  return result;
}

}  // namespace qx5

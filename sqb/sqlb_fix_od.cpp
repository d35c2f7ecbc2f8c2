// Fix control block and object descriptors.
//
// The object descriptor identifies a table-space object to the buffer pool;
// the fix control block describes one page that an agent has fixed. Both
// are embedded in many data and index manager blocks, which print them
// through these formatters at their own nesting level.
#include "engn/sqt/fields.h"
#include "sqlb_pd_fmt.h"

namespace qx5 {

namespace {

constexpr Field kObjectDescHeadFields[] = {
    objId(0x0000, "ObjID"),
    lsn(0x000C, "lifeLSN"),
    tid(0x0012, "tid"),
    hex08(0x0018, "extentAnchor"),
    u32(0x001C, "initEmpPages"),
    hex08(0x0020, "poolPage0"),
    hex08(0x0024, "poolflags"),
    hex08(0x0028, "objectState"),
    hex08(0x002C, "lastSMP"),
};
constexpr StructDesc kObjectDescHead{kSQLB_OBJECT_DESC_HEAD, kObjectDescHeadFields};

constexpr Field kObjectDescFields[] = {
    nested(0x0000, "odHead", kSQLB_OBJECT_DESC_HEAD),
    i32(0x0030, "pageSize"),
    i32(0x0034, "extentSize"),
    i32(0x0038, "bufferPoolID"),
    u32(0x003C, "partialHash"),
    ptr(0x0040, "bufferPool"),
};
constexpr StructDesc kObjectDesc{kSQLB_OBJECT_DESC, kObjectDescFields};

// The fix state of the page, from the page descriptor and buffer pointers:
// a line of its own, without indent or label.
void writeFixState(Out& out, FormatContext&, const Bytes& s, const Field&) {
  const uint32_t buffptr = s.ptr(0x0008);
  const uint32_t bpdPtr = s.ptr(0x000C);
  const char* state = bpdPtr == 0    ? "Page is not latched"
                      : buffptr == 0 ? "Page is not latched but fixed"
                                     : "Page is latched";
  out.printf("%s\n", state);
}

// The object descriptor prints twice: first, ahead of every other field,
// and again in its own place among the fields.
constexpr Field kFixCbFields[] = {
    nested(0x0038, "obj", kSQLB_OBJECT_DESC),
    i32(0x0000, "accessMethod"),
    i32(0x0004, "fixMode"),
    ptr(0x0008, "buffptr"),
    ptr(0x000C, "bpdPtr"),
    custom(0x0000, nullptr, writeFixState),
    ptr(0x0010, "estoreDescriptor"),
    hex08(0x0014, "unfixFlags"),
    i32(0x0018, "dirtyState"),
    hex08(0x001C, "fixInfoFlags"),
    i32(0x0020, "dmDebugHdl"),
    u32(0x0024, "objectPageNum"),
    u32(0x0028, "pageKey.pageID.poolPageNum"),
    u16(0x002C, "pageKey.pageID.poolID"),
    u16(0x002E, "pageKey.pageID.objectID"),
    u8(0x0030, "pageKey.pageID.objectType"),
    nested(0x0038, "obj", kSQLB_OBJECT_DESC),
    ptr(0x007C, "glob"),
};
constexpr StructDesc kFixCb{kSQLB_FIX_CB, kFixCbFields};

}  // namespace

QX5_STRUCT_FORMATTER(fmt_SQLB_OBJECT_DESC_HEAD, kObjectDescHead)
QX5_STRUCT_FORMATTER(fmt_SQLB_OBJECT_DESC, kObjectDesc)
QX5_STRUCT_FORMATTER(fmt_SQLB_FIX_CB, kFixCb)

}  // namespace qx5

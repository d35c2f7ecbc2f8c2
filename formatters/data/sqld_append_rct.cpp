// The append-mode cache, the range-clustered table block and the table
// defaults. Field tables in print order (which is not offset order here);
// hand-written code for the feature words, the type texts, the counted
// column defaults and the arrays followed under followPointers.
#include "sqld_append_rct.h"

#include "engn/sqt/bounds.h"
#include "engn/sqt/follow.h"
#include "formatters/data/sqld_dfm_work.h"
#include "formatters/data/sqld_ixcb.h"
#include "formatters/data/sqld_values.h"

namespace qx5 {

namespace {

// ---- names -------------------------------------------------------------------

constexpr CodeName kHandlesOverflowNames[] = {{1, "TRUE"}, {0, "FALSE"}};
// A code without a name prints through the fallback text, so 2 gives "Unknown Value - 2".
constexpr NameTable kHandlesOverflow{kHandlesOverflowNames, "Unknown Value - %d"};

// "SQRLG_DEFAULT_SP_USER" is the engine's own spelling.
constexpr CodeName kDefaultTypeNames[] = {
    {0, "SQLRG_DEFAULT_TYPE"},      {1, "SQLRG_DEFAULT_NULL"},     {2, "SQLRG_DEFAULT_EXPLICIT"},
    {3, "SQLRG_DEFAULT_NONE"},      {4, "SQRLG_DEFAULT_SP_USER"},  {5, "SQLRG_DEFAULT_SP_SCHEMA"},
    {6, "SQLRG_DEFAULT_SP_SYSUSER"}, {7, "SQLRG_DEFAULT_SP_CURRUSER"},
};
// Codes outside 0 to 7 keep their number in the output: 9 gives "*** UNKNOWN *** 9".
constexpr NameTable kDefaultType{kDefaultTypeNames, "*** UNKNOWN *** %d"};

// ---- value printers ----------------------------------------------------------

// rctFeatures: its feature words, each with its blank; the number when none
// of the three is set.
void features(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  const uint32_t v = s.u32(f.off);
  // Only the low three bits have words. 8 prints as "8", while 9 prints "AUTOGROW " and its higher
  // bit is not shown.
  if ((v & 0x7) == 0) {
    out.printf("%u\n", v);
    return;
  }
  if (v & 0x1) out.write("AUTOGROW ");
  if (v & 0x2) out.write("EEESUPPORT ");
  if (v & 0x4) out.write("JUMPCACHE ");
  out.put('\n');
}

// Shared by the field table and canLen, which needs the column type to put the length into words.
constexpr uint32_t kCanTypeOff = 0x38;
void canType(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[64];
  fmtEnum_sqlType(s.u16(f.off), buf);
  out.printf("%s\n", std::string_view(buf));
}
// Reads two fields: the length at the field's own offset and the type at kCanTypeOff. The view
// must therefore be the whole structure, not just the length's bytes.
void canLen(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[64];
  formatFieldLength(s.u16(kCanTypeOff), s.u16(f.off), buf);
  out.printf("%s\n", std::string_view(buf));
}

// Only state 1 has a name; other states, 0 included, print as a number.
void jumpMapState(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  const uint32_t v = s.u32(f.off);
  if (v == 1)
    out.write("JUMPMAP_DONT_ENABLE\n");
  else
    out.printf("%u\n", v);
}

// Serves both insertDefType and existDefType; the field's offset decides which one is read.
void defaultType(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[64];
  fmtEnum_defaultType(s.i32(f.off), buf);
  out.printf("%s\n", std::string_view(buf));
}

// rctPKmap.rctPKarray: followed, rctPKarraySize 4-byte values, each "%d" on
// a line of its own with no indent.
constexpr uint32_t kPkArraySizeOff = 0x2C;
void pkArray(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint32_t p = s.ptr(f.off);
  // The pointer's value is printed before the checks, so it appears even when the array is not
  // followed.
  writePtrValue(out, p);
  if (!ctx.followPointers || p == 0) return;
  FollowStep step(ctx);
  // When the step is refused, the notice takes the place of the values and the array is not read.
  if (!step.ok()) {
    step.stopNotice(out, f.name);
    return;
  }
  // Read unsigned here although the field table prints it signed: a count of -1 becomes 4294967295
  // and is then cut by the cap.
  const uint32_t wanted = s.u32(kPkArraySizeOff);
  // The cap has to come before the multiplication by 4, which is done in 32 bits: an uncapped
  // 0x40000001 would wrap to 4 bytes.
  const uint32_t capped = wanted < kMaxFollowedElements ? wanted : kMaxFollowedElements;
  const Bytes values = engineBytes(ctx, p, capped * 4);
  // Counts whole values only; 10 bytes read give 2.
  const uint32_t got = values.size() / 4;
  for (uint32_t i = 0; i < got; ++i) out.printf("%d\n", values.i32(4 * i));
  // Compared with the uncapped count, so the notice also appears when the cap, and not memory, cut
  // the array short.
  if (got < wanted) writeOutsideRecord(out, &ctx, f.name);
}

// The 64 free-space values stand one level deeper than the other fields.
constexpr Field kFreeSpaceOnPage = arrayOf(i32(0x02C, "freeSpaceOnPage"), fixedCount(64));
// Ignores the field it is called for and prints kFreeSpaceOnPage instead, whose offset counts from
// the start of the block. The raised level lasts until the function returns.
void freeSpaceLines(Out& out, FormatContext& ctx, const Bytes& s, const Field&) {
  LevelUp deeper(ctx);
  printField(out, ctx, s, kFreeSpaceOnPage);
}

// ---- structures ----------------------------------------------------------------

constexpr Field kAppendFields[] = {
    hexRows(0x000, "appendCacheLatch", 16),
    spinLock(0x010, "nextCacheLatch"),
    u32(0x014, "numberOfAppendPages"),
    u32(0x01C, "highWaterOfAppendUsers"),
    byteHex(0x018, "numberOfAppenders", 4),
    u32(0x020, "firstAppendPoolPageNumber"),
    u32(0x024, "nextCacheAppendPages"),
    i32(0x028, "nextCachePoolPageStart"),
    custom(0x02C, nullptr, freeSpaceLines, 4 * 64),
};
// Table order is print order: highWaterOfAppendUsers at 0x01C comes out before numberOfAppenders
// at 0x018. Sorting the entries by offset would change the output.
constexpr StructDesc kAppend{kSQLD_APPEND_MODE_CACHE, kAppendFields};

// 0x52-0x53 are not printed.
constexpr Field kRctFields[] = {
    u32(0x00, "rctRecPerPage"),
    u32(0x04, "rctPageStart"),
    u32(0x08, "rctMaxRecSize"),
    u32(0x0C, "rctNumKeys"),
    i32(0x18, "rctLastRangePage"),
    enumName(0x10, "rctHandlesOverflow", kHandlesOverflow),
    custom(0x14, "rctFeatures", features, 4),
    custom(0x28, "rctPKmap.rctPKarray", pkArray, 4),
    i32(kPkArraySizeOff, "rctPKmap.rctPKarraySize"),
    i32(0x30, "rctPKmap.rctPKrange"),
    pointerTo(0x34, "rctPKmap.rctPKcolInfo.pvalue", ksqlz_value),
    custom(kCanTypeOff, "rctPKmap.rctPKcolInfo.can_type", canType, 2),
    custom(0x3A, "rctPKmap.rctPKcolInfo.can_len", canLen, 2),
    nested(0x3C, "rctPKmap.rctPKZvalue", ksqlz_value),
    i16(0x50, "rctPKmap.rctPartitionMap"),
    i32(0x54, "oflowCB.oflowLastPageChecked"),
    i32(0x58, "oflowCB.oflowFreePage"),
    i32(0x5C, "oflowCB.oflowInsertPageFound"),
    i32(0x60, "oflowCB.oflowFreeSlot"),
    pointerToArray(0x1C, "rctKeyparts", kSQLD_RCT_KEYPARTS, countAt(0x0C), kMaxFollowedElements),
    ptr(0x20, "extentCache"),
    pointerTo(0x24, "rctIxcb", kSQLD_IXCB),
    custom(0x64, "jumpMap.jumpMapState", jumpMapState, 4),
    u32(0x68, "jumpMap.jumpBlockSize"),
    u32(0x6C, "jumpMap.jumpArraySize"),
    pointerToArray(0x70, "jumpMap.jumpPos", kSQLD_PAGESLOT, countAt(0x6C), kMaxFollowedElements),
};
// Three arrays depend on counts held in sibling fields: rctPKarray on 0x2C, rctKeyparts on 0x0C
// and jumpPos on 0x6C. If one of those count fields moves, the entry that refers to it has to move
// too.
constexpr StructDesc kRct{kSQLD_RCT_CB, kRctFields};

// 0x02-0x07 are not printed; the key field prints last.
constexpr Field kKeypartsFields[] = {
    i64(0x08, "rctMin"),
    i64(0x10, "rctMax"),
    i64(0x18, "rctMultiplier"),
    i16(0x00, "rctKeyfield"),
};
constexpr StructDesc kKeyparts{kSQLD_RCT_KEYPARTS, kKeypartsFields};

// Two groups of type, length and offset, one at 0x00 for inserts and one at 0x0C for existing
// rows, together covering 24 bytes.
constexpr Field kColumnDefaultFields[] = {
    custom(0x00, "insertDefType", defaultType, 4),
    i32(0x04, "insertLength"),
    i32(0x08, "insertDefOffset"),
    custom(0x0C, "existDefType", defaultType, 4),
    i32(0x10, "existLength"),
    i32(0x14, "existDefOffset"),
};
// fmt_SQLR_TABLE_DEFAULTS steps through its entries by this layout's size, so the size and the
// field offsets have to change together.
constexpr StructDesc kColumnDefault{kSQLR_COLUMN_DEFAULT, kColumnDefaultFields};

// Named because the count is both printed as a head field and read again to bound the walk over
// the entries.
constexpr uint32_t kNumColumnDefaultsOff = 0x08;
// The four fields fill the 16 bytes in front of the first entry. prevDefaults prints as a bare
// pointer and its target is not formatted.
constexpr Field kTableDefaultsHeadFields[] = {
    i32(0x00, "sizeOfStruct"),
    ptr(0x04, "prevDefaults"),
    i32(kNumColumnDefaultsOff, "numColumnDefaults"),
    i32(0x0C, "hier_offset"),
};

}  // namespace

// Takes the code signed, so a negative one reaches the fallback text with its sign.
int fmtEnum_defaultType(int32_t type, char* buf, size_t size) { return codeNameText(buf, size, kDefaultType, type); }

QX5_STRUCT_FORMATTER(fmt_SQLD_APPEND_MODE_CACHE, kAppend)
QX5_STRUCT_FORMATTER(fmt_SQLD_RCT_CB, kRct)
QX5_STRUCT_FORMATTER(fmt_SQLD_RCT_KEYPARTS, kKeyparts)
QX5_STRUCT_FORMATTER(fmt_SQLR_COLUMN_DEFAULT, kColumnDefault)

// The head, then numColumnDefaults entries from 0x10 on, as many as the
// bytes hold whole; a count that asks for more gets the notice.
int32_t fmt_SQLR_TABLE_DEFAULTS(Out& out, FormatContext& ctx, Bytes data) {
  // Written before the level is raised, so the fields and the column entries stand one level below
  // the header.
  writeStructHeader(out, ctx, kSQLR_TABLE_DEFAULTS.name, data, kSQLR_TABLE_DEFAULTS.size);
  LevelUp up(ctx);
  printFields(out, ctx, data, kTableDefaultsHeadFields);
  const int32_t wanted = data.i32(kNumColumnDefaultsOff);
  // A zero or negative count ends the output after the head. The casts below rely on this, since
  // -1 would turn into 4294967295 entries.
  if (wanted <= 0) return 0;
  // Only whole entries count. With 24-byte entries from 0x10 on, 98 bytes hold 3 (16 + 72 = 88),
  // and the 10 bytes left over are not shown.
  const uint32_t shown = elementsInside(data, kTableDefaultsHead, kSQLR_COLUMN_DEFAULT.size, static_cast<uint32_t>(wanted));
  // Taken after the level was raised, so the "Column" lines line up with the head fields.
  const Indent ind(ctx);
  for (uint32_t i = 0; i < shown; ++i) {
    out.printf("%sColumn[%d]:\n", ind.c_str(), i);
    // The entry gets a view of just its own bytes. The 64-bit cast keeps the offset from wrapping
    // when a large index is multiplied.
    fmt_SQLR_COLUMN_DEFAULT(out, ctx,
                            data.sub(kTableDefaultsHead + static_cast<uint64_t>(i) * kSQLR_COLUMN_DEFAULT.size,
                                     kSQLR_COLUMN_DEFAULT.size));
  }
  // Comes after the entries that did fit, so a damaged count still leaves the readable ones in the
  // output.
  if (shown < static_cast<uint32_t>(wanted)) writeOutsideRecord(out, &ctx, "SQLR_COLUMN_DEFAULT elements");
  return 0;
}

}  // namespace qx5

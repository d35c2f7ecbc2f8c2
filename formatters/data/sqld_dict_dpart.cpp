// Compression dictionary information and data partition blocks.
#include "sqld_dict_dpart.h"

#include "engn/sqt/bounds.h"
#include "engn/sqt/follow.h"
#include "platform/engine.h"
#include "engn/sqt/fields.h"

namespace qx5 {

namespace {

// ---- dictionary -------------------------------------------------------------

constexpr FlagName kDictFlagNames[] = {
    {0x01, "SQLD_DICTFLAGS_NOTBUILT"},     {0x02, "SQLD_DICTFLAGS_REORGBLD"}, {0x04, "SQLD_DICTFLAGS_INSPECT"},
    {0x08, "SQLD_DICTFLAGS_LOAD"},         {0x10, "SQLD_DICTFLAGS_REDISTRIBUTE"}, {0x20, "SQLD_DICTFLAGS_OLR"},
    {0x40, "SQLD_DICTFLAGS_TBLGROWTH"},
};

// The record id of the previous dictionary: "x" and its six bytes.
void writePrevDictRid(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // The slice makes the indexes below relative to the field. Bytes are shown in memory order
  // without swapping: 01 02 03 04 05 06 prints as x010203040506.
  const Bytes r = s.sub(f.off, 6);
  out.printf("x%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X\n", r.u8(0), r.u8(1), r.u8(2), r.u8(3), r.u8(4), r.u8(5));
}

// Seconds since 1970 as the engine's ISO time text.
void writeIsoTime(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  // The engine call is given the buffer's size, and the line below prints the result as a C
  // string, so it relies on the text being NUL-terminated.
  char buf[512];
  engine::sqlzLongTimeToISO(s.u32(f.off), buf, sizeof buf);
  out.printf("%s\n", buf);
}

// dictFlags at 0x10 has two rows, one for the value and one for the names. The four single-byte
// percentages at 0x30 to 0x33 end the structure at its 52 bytes.
constexpr Field kDictionaryInfoFields[] = {
    u16(0x00, "dictVersion"),
    custom(0x02, "dictPrevDictRID", writePrevDictRid),
    lsn8(0x08, "dictCreationLSN"),
    hex08(0x10, "dictFlags"),
    flagBlock(0x10, kDictFlagNames),
    u32(0x14, "dictExpLen"),
    u32(0x18, "dictCmpLen"),
    hex08(0x1C, "dictExpCksum"),
    hex08(0x20, "dictCmpCksum"),
    custom(0x24, "dictTimestamp", writeIsoTime),
    u32(0x28, "dictRowsUsed"),
    u32(0x2C, "dictCmpRowSize"),
    u8(0x30, "dictPctRowsUsed"),
    u8(0x31, "dictPctRowsIneligable"),
    u8(0x32, "dictPctPagesSaved"),
    u8(0x33, "dictPctBytesSaved"),
};

// The descriptor follows the dictionary pointers without a field line.
constexpr Field kTcbDictInfoFields[] = {
    ptr(0x00, "tcbCmpDictptr"),
    ptr(0x04, "tcbExpDictptr"),
    u64(0x08, "tcbThisDictRID"),
    nested(0x10, nullptr, kSQLD_DICTIONARY_INFO),
};

// The dictionary structures open without the blank line ahead of their
// header that other structures write.
void printStructNoBlankLine(Out& out, FormatContext& ctx, const Bytes& s, const char* name, uint32_t size,
                            std::span<const Field> fields) {
  // Taken before the level is raised, so the header stays at the caller's depth while the fields
  // go one level deeper. The size is shown in hex and then decimal: 52 gives "Size:x34, Size:52".
  const Indent ind(ctx);
  out.printf("%s%s: Address:%p, Size:x%X, Size:%u\n", ind.c_str(), name, s.addr(), size, size);
  LevelUp up(ctx);
  printFields(out, ctx, s, fields);
}

// ---- data partitions --------------------------------------------------------

// A state or flag line below a field: the field indent, " - " and the name.
void writeStateLine(Out& out, const FormatContext& ctx, const NameTable& t, int32_t v) {
  const Indent ind(ctx);
  out.printf("%s - ", ind.c_str());
  if (const char* name = findName(t, v)) {
    out.printf("%s\n", name);
  } else {
    const FmtArg a = makeArg(v);
    out.vprintf(t.unknown.text, &a, 1);
    out.put('\n');
  }
}

// These are codes and not bits, although the values are powers of two: a state of 3 matches no
// entry and prints as unknown.
constexpr CodeName kDPartStateNames[] = {
    {0, "NOT EXIST"},
    {1, "VISIBLE"},
    {2, "INVISIBLE ATTACHED"},
    {4, "DETACHED KEEP INX KEYS"},
    {8, "DETACHED INX CLEANUP"},
};
constexpr NameTable kDPartStates{kDPartStateNames, "?? %d"};

void writeDPartState(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  // Ends the label's line without a number, since the state's name or the unknown text with its
  // value follows on the next one.
  out.put('\n');
  writeStateLine(out, ctx, kDPartStates, s.i32(f.off));
}

constexpr Field kDPartEntryFields[] = {
    u16(0x0, "dPartArrayPoolID"),
    u16(0x2, "dPartArrayObjID"),
    custom(0x4, "dPartArrayState", writeDPartState),
    tid(0x8, "dPartArrayVisibleTid"),
};

constexpr CodeName kGInxStateNames[] = {
    {0, "SQLD_GINXSTATE_UNUSED"},
    {1, "SQLD_GINXSTATE_RESERVED"},
    {2, "SQLD_GINXSTATE_EXISTS"},
};
constexpr NameTable kGInxStates{kGInxStateNames, "?? (%d)"};

void writeGInxState(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  // Read unsigned and then widened for the lookup, so an unlisted xffff is reported as 65535 and
  // not as -1.
  const uint16_t v = s.u16(f.off);
  out.printf("x%04hx\n", v);
  writeStateLine(out, ctx, kGInxStates, v);
}

constexpr FlagName kGInxFlagNames[] = {
    {0x1, "SQLD_GINXFLAG_RECREATED"},
    {0x2, "SQLD_GINXFLAG_INXBAD_DURING_RECRT"},
    {0x4, "SQLD_GINXFLAG_BLKINX"},
};
// Must be the union of the masks in the table above. A flag named there but left out here would
// make writeGInxFlags report invalid bits.
constexpr uint16_t kGInxKnownFlags = 0x7;

// Unknown bits make the whole word suspect: one line says so, and no flag
// name is shown.
void writeGInxFlags(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  const uint16_t v = s.u16(f.off);
  out.printf("x%04hx\n", v);
  const Indent ind(ctx);
  // For example x000a has bit 0x8 outside the known set and gets just the invalid line, although
  // 0x2 has a name. x0005 passes and prints the names for 0x1 and 0x4.
  if ((v & ~kGInxKnownFlags) != 0) {
    out.printf("%s - ?? INVALID BITS SET\n", ind.c_str());
    return;
  }
  // With zero the loop below matches nothing, so NONE is the only line.
  if (v == 0) out.printf("%s - SQLD_GINXFLAG_NONE\n", ind.c_str());
  for (const FlagName& n : kGInxFlagNames)
    if (v & n.mask) out.printf("%s - %s\n", ind.c_str(), n.name);
}

constexpr Field kGlobalIndexEntryFields[] = {
    u16(0x0, "gInxPoolID"),
    u16(0x2, "gInxObjID"),
    custom(0x4, "gInxState", writeGInxState),
    custom(0x6, "gInxFlags", writeGInxFlags),
};

// A map pointer of the partition block. When pointers are followed, the
// map it points to follows, with the block's entry count.
int32_t entryCount(int32_t size) { return size > 0 ? size : 0; }

// Shared by both maps, which differ in entry size and formatter. It writes nothing when pointers
// are not followed or the map is null; the pointer's value has already been printed by the caller.
void followMap(Out& out, FormatContext& ctx, uint32_t map, int32_t size, uint32_t entrySize,
               int32_t (*fmt)(Out&, FormatContext&, Bytes, uint32_t)) {
  if (!ctx.followPointers || map == 0) return;
  // entryCount turns a negative size into 0 first; a direct cast of -1 would ask for over four
  // billion entries.
  const uint32_t count = static_cast<uint32_t>(entryCount(size));
  const uint32_t wanted = count < kMaxPartitionMapEntries ? count : kMaxPartitionMapEntries;
  // The read is capped but the formatter gets the full count. With 40000 entries it receives bytes
  // for at most 32768, so it must not take count as proof that the data is there. The cap also
  // keeps the product small: 32768 * 16 is 524288.
  fmt(out, ctx, engineBytes(ctx, map, wanted * entrySize), count);
}

void writeDataPartMap(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  writePtrValue(out, s.ptr(f.off));
  // The entry count comes from dataPartArraySize at the fixed offset 0x04, so this printer fits
  // only the partition block's own map row.
  followMap(out, ctx, s.ptr(f.off), s.i32(0x04), kSQLD_DPART_ARRAY.size, fmt_SQLD_DPART_ARRAY);
}

void writeGIndexMap(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  writePtrValue(out, s.ptr(f.off));
  // Here the count is gIndexArraySize at 0x0C and an entry is 8 bytes.
  followMap(out, ctx, s.ptr(f.off), s.i32(0x0C), kSQLD_GLOBALINDEX_ARRAY.size, fmt_SQLD_GLOBALINDEX_ARRAY);
}

// Print order, not offset order.
constexpr Field kDPartCbFields[] = {
    byteHex(0x10, "numAttachedPartitions", 4),
    i32(0x04, "dataPartArraySize"),
    custom(0x00, "dataPartMap", writeDataPartMap),
    i32(0x0C, "gIndexArraySize"),
    custom(0x08, "gIndexMap", writeGIndexMap),
    hex08(0x14, "gTcbFlags"),
};

}  // namespace

// Uses the same name table as the dictFlags row, so a name added there reaches both outputs.
int fmtFlags_dictFlags(uint32_t flags, const char* indent, char* buf, size_t size) {
  return writeFlagBlock(buf, size, indent, kDictFlagNames, flags);
}

// Also called for the descriptor nested in the table's dictionary information, and the blank line
// is left out there as well.
int32_t fmt_SQLD_DICTIONARY_INFO(Out& out, FormatContext& ctx, Bytes data) {
  printStructNoBlankLine(out, ctx, data, "SQLD_DICTIONARY_INFO", kSQLD_DICTIONARY_INFO.size, kDictionaryInfoFields);
  return 0;
}

int32_t fmt_SQLD_TCB_DICT_INFO(Out& out, FormatContext& ctx, Bytes data) {
  printStructNoBlankLine(out, ctx, data, "SQLD_TCB_DICT_INFO", kSQLD_TCB_DICT_INFO.size, kTcbDictInfoFields);
  return 0;
}

int32_t fmt_SQLD_DPART_CB(Out& out, FormatContext& ctx, Bytes data) {
  writeStructHeader(out, ctx, "SQLD_DPART_CB", data, kSQLD_DPART_CB.size);
  LevelUp up(ctx);
  printFields(out, ctx, data, kDPartCbFields);
  // Comes after the fields and any maps printed between them, so it closes the whole block.
  out.put('\n');
  return 0;
}

int32_t fmt_SQLD_DPART_ARRAY(Out& out, FormatContext& ctx, Bytes data, uint32_t count) {
  // The entry size here is the stride from one partition to the next and must match the 16 bytes
  // that followMap multiplies by; both take it from the layout.
  static constexpr ArrayDesc kArray{"SQLD_DPART_ARRAY", kSQLD_DPART_ARRAY.size, "DPID", kDPartEntryFields, true, true};
  printStructArray(out, ctx, data, count, kArray);
  return 0;
}

int32_t fmt_SQLD_GLOBALINDEX_ARRAY(Out& out, FormatContext& ctx, Bytes data, uint32_t count) {
  static constexpr ArrayDesc kArray{"SQLD_GLOBALINDEX_ARRAY", kSQLD_GLOBALINDEX_ARRAY.size, "GIID",
                                    kGlobalIndexEntryFields, true, true};
  printStructArray(out, ctx, data, count, kArray);
  return 0;
}

}  // namespace qx5

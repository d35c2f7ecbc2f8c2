/*
 * Gathers the records of one dumped engine section in a SectionContext and prints the whole
 * section when its end record arrives. sectionTitleIndex turns a record title into an index, and
 * collectSectionRecord uses that index to store the record's bytes or number in the context. The
 * "End of dumped section" record hands the context to formatSection, which copies the global
 * section, lays the runtime section over the copy, turns absolute pointers into offsets and passes
 * the result to the engine's formatter. The walks over the SMP structures come last because they
 * follow those offsets. The context is then emptied for the next section.
 */
#include "section.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "bounds.h"
#include "hexrows.h"
#include "label_lines.h"
#include "platform/section_engine.h"

namespace qx5 {

namespace {

// With `prefix` set, a title matches when it begins with `text`, and an address may follow;
// otherwise the whole title must equal `text`. That is why "Global Section Size" is not taken for
// "Global Section".
struct SectionTitle {
  const char* text;
  bool prefix;
};
// In the order they are tested.
constexpr SectionTitle kSectionTitles[] = {
    {"Recursive dump_sect", false},     {"Unrelocation Needed", false},
    {"dynamic ptr", false},             {"dynamic size", false},
    {"dynamic buffer", false},          {"shared dynamic ptr", false},
    {"shared dynamic size", false},     {"shared dynamic buffer", false},
    {"dynamic section header", false},  {"TAOB tim_cb @", true},
    {"HSJNO tablePartitions @", true},  {"HSJNO partitionLatches @", true},
    {"XSCANO navObj @", true},          {"XSCANO navShrInf @", true},
    {"XSCANO nestNav @", true},         {"HSJNO sharedHsjnoExp @", true},
    {"Global Section Size", false},     {"Global Section Address", false},
    {"Global Section", false},          {"Runtime Section Size", false},
    {"Runtime Section Address", false}, {"Runtime Section", false},
    {"section stmt", false},            {"End of dumped section", false},
};
constexpr int kSectionTitleCount = static_cast<int>(sizeof kSectionTitles / sizeof kSectionTitles[0]);

// Each enumerator is the position of its title in kSectionTitles, so both lists must keep the same
// order. The seven prefix titles have no names of their own and take the range 9 to 15.
enum TitleIndex : int {
  kRecursiveDumpSect = 0,
  kUnrelocationNeeded,
  kDynamicPtr,
  kDynamicSize,
  kDynamicBuffer,
  kSharedDynamicPtr,
  kSharedDynamicSize,
  kSharedDynamicBuffer,
  kDynamicSectionHeader,
  kFirstPrefix,  // "TAOB tim_cb @" ...
  kLastPrefix = kFirstPrefix + 6,
  kGlobalSectionSize,
  kGlobalSectionAddress,
  kGlobalSection,
  kRuntimeSectionSize,
  kRuntimeSectionAddress,
  kRuntimeSection,
  kSectionStmt,
  kEndOfDumpedSection,
};
// Stops the build when a title is added to only one of the two lists. It compares lengths, not
// order, so the order has to be kept by hand.
static_assert(kEndOfDumpedSection == kSectionTitleCount - 1);

// The block names of the prefix titles (the prefix without its final " @").
constexpr const char* kPrefixBlockNames[] = {
    "TAOB tim_cb",   "HSJNO tablePartitions", "HSJNO partitionLatches", "XSCANO navObj",
    "XSCANO navShrInf", "XSCANO nestNav",      "HSJNO sharedHsjnoExp",
};

// Indexed by the memory type that setPrimaryDynMemBlock receives, so the order here must follow
// those type values.
constexpr const char* kPrimaryNames[] = {"Section Memory", "Global Section Memory", "Dynamic Section Memory",
                                         "Shared Dynamic Section Memory"};

// Offsets inside the engine's section layouts.
constexpr uint32_t kSectionIdOff = 36;
// This word and the next hold the offset of the first TAOB and of the first NREC list node within
// the runtime section; 0 means an empty chain.
constexpr uint32_t kFirstTaobOff = 68;
constexpr uint32_t kFirstNrecOff = 100;
constexpr uint32_t kDynSectionHeaderAddrOff = 124;
constexpr uint32_t kGlobalFlagsOff = 176;
// The four relocation words hold the offset of a table, not the table itself. unrelocate reads the
// entry count at that offset and the entries right after it.
constexpr uint32_t kRelocRuntimeOff = 188;
constexpr uint32_t kRelocGlobalOff = 192;
constexpr uint32_t kRelocDynamicOff = 196;
constexpr uint32_t kRelocSharedOff = 200;
constexpr uint32_t kSmpCountOff = 244;
// When this bit is set in the word at kGlobalFlagsOff, formatSection unrelocates the global
// section before its first print.
constexpr uint32_t kGlobalFlagAbsolute = 0x80000000u;
constexpr uint32_t kDynSectionHeaderSize = 280;

// TAOB, SMP info and NREC layouts.
constexpr uint32_t kTaobKindOff = 12;
constexpr uint32_t kTaobNextOff = 136;
constexpr uint32_t kTaobInfoOff = 152;
constexpr uint32_t kTaobSortOff = 160;
// Ends right after the last field read, the 4-byte sort offset at 160, so one bounds check of this
// size covers every TAOB field used here.
constexpr uint32_t kTaobSize = 164;
constexpr uint8_t kTaobKindTq = 0xFF;
constexpr uint32_t kTqInfoSize = 24;
constexpr uint32_t kScanInfoSize = 40;
constexpr uint32_t kSortInfoSize = 304;
constexpr uint32_t kNrecNodeSize = 8;
constexpr uint32_t kNrecWaitOff = 40;
constexpr uint32_t kNrecSize = 44;
constexpr uint32_t kWaitAreaSize = 20;

void writeSeparator(Out& out) {
  out.fill('=', 80);
  out.put('\n');
}

// The number right after a prefix: its decimal digits up to the first
// other character, modulo 2^32 (0 when there are none).
uint32_t prefixAddress(std::string_view title, size_t prefixLen) {
  // Unsigned arithmetic gives the wrap: "@4096" yields 4096, and "@4294967297" yields 1.
  uint32_t v = 0;
  for (size_t k = prefixLen; k < title.size() && title[k] >= '0' && title[k] <= '9'; ++k)
    v = v * 10u + static_cast<uint32_t>(title[k] - '0');
  return v;
}

// A size announced by its own record, bounded by the record that holds the
// bytes: never more than the record's length.
uint32_t boundedSize(int32_t declared, const Bytes& record) {
  // A negative declared size becomes a very large unsigned one and so selects the whole record.
  // For a 60-byte record, 100 gives 60, 40 gives 40 and -1 gives 60.
  const uint32_t d = static_cast<uint32_t>(declared);
  return d < record.size() ? d : record.size();
}

// The part named `what` that starts at offset `at` reaches past its record.
void writeOutsideAt(Out& out, const char* what, uint32_t at) {
  char text[64];
  snfmt(text, "%s at x%X", what, at);
  writeOutsideRecord(out, nullptr, text);
}

// A walk over the chain named `what` came back to the node at `at`.
void writeVisitedBefore(Out& out, const char* what, uint32_t at) {
  char reason[48];
  snfmt(reason, "x%X was visited before", at);
  writeChainStopped(out, nullptr, what, reason);
}

// The view shares the bytes of sc.rebuilt, so changes made by unrelocate show through it. Take a
// new view after sc.rebuilt is assigned again, since that may move its storage.
Bytes rebuiltView(const SectionContext& sc) {
  return Bytes(sc.rebuilt.data(), static_cast<uint32_t>(sc.rebuilt.size()), sc.globalSection.base);
}

// Turns the absolute pointers named by the relocation table whose offset
// stands at `tableField` of the rebuilt section into offsets from `base`.
// Every entry is bounded by the section before it is read or written, and a
// pointer field is changed at most once.
void unrelocate(Out& out, SectionContext& sc, uint32_t tableField, uint32_t base) {
  const Bytes s = rebuiltView(sc);
  const uint32_t t = s.u32(tableField);
  // An offset of 0 means the section has no such table, which gets the same message as a field
  // lying beyond the section's end.
  if (!s.has(tableField, 4) || t == 0) {
    out.write("No valid relocation table.\n");
    return;
  }
  if (!s.has(t, 4)) {
    writeOutsideAt(out, "relocation table", t);
    return;
  }
  const uint32_t n = s.u32(t);
  // The count comes from the dump and may claim more entries than the section holds. With 40 bytes
  // left after the count and n = 100, only the 10 entries that fit are walked, and the notice
  // after the loop reports the cut.
  const uint32_t inside = elementsInside(s, uint64_t{t} + 4, 4, n);
  uint32_t skipped = 0;
  uint8_t* bytes = sc.rebuilt.data();
  for (uint32_t i = 0; i < inside; ++i) {
    const uint32_t at = s.u32(uint64_t{t} + 4 + 4ull * i);
    // An entry is itself an offset, naming the pointer field to change. The check covers all four
    // bytes of the field and also keeps the index into sc.unrelocated in range.
    if (!s.has(at, 4)) {
      ++skipped;
      continue;
    }
    // Several tables may name the same field, and the marks last from one call to the next.
    // Without this test a second pass would subtract a base from a value that is already an
    // offset.
    if (sc.unrelocated[at]) continue;
    const uint32_t v = s.u32(at);
    // A value below the base cannot point into this memory and stays as it is. It is left
    // unmarked, so a later table with a lower base can still change it.
    if (v < base) continue;
    const uint32_t r = v - base;
    // Stores the offset lowest byte first. With base 0x5000, a pointer 0x5010 becomes 0x10 and is
    // written as 10 00 00 00.
    for (int k = 0; k < 4; ++k) bytes[at + static_cast<uint32_t>(k)] = static_cast<uint8_t>(r >> (8 * k));
    sc.unrelocated[at] = 1;
  }
  if (inside < n) writeOutsideAt(out, "relocation table", t);
  if (skipped) out.printf("*** relocation table at x%X: %u entries name offsets outside the section ***\n", t, skipped);
}

// Steps 3 and 4 of printing a section: one dynamic buffer as offset rows,
// then the section's pointers into it unrelocated.
void formatDynamicBuffer(Out& out, SectionContext& sc, int32_t primary, const char* nullText, const char* heading,
                         uint32_t tableField, bool rebuilt) {
  // A negative index means no record ever named this memory type. A block can also exist without
  // bytes, when only its pointer or size record arrived.
  const int32_t idx = sc.primary[primary];
  if (idx < 0 || !sc.blockHasData[idx]) {
    out.write(nullText);
    // The engine is handed no bytes for a block whose buffer never came.
    if (idx >= 0) sc.blocks[idx].size = 0;
  } else {
    // Until here b.size is the size announced by its own record, so the comparison with the bytes
    // held must come before the size is replaced by the length of the trimmed view.
    sqlng_pasDynMem& b = sc.blocks[idx];
    out.write(heading);
    const bool cut = b.size > b.data.size();
    b.data = b.data.sub(0, b.size);
    b.size = b.data.size();
    writeOffsetRows(out, b.data);
    if (cut) writeOutsideRecord(out, nullptr, b.name);
    // The block's address is the base to subtract. Nothing is changed unless the runtime section
    // was laid over the copy, because the relocation table is read from that combined section.
    if (sc.unrelocationNeeded == 1 && rebuilt) unrelocate(out, sc, tableField, b.address);
  }
  writeSeparator(out);
}

using namespace lines;  // NOLINT: the line tables read like the areas' own lists

// The SMP info areas and the NREC wait area, line by line in print order.
constexpr LabelLine kTqInfoLines[] = {
    dec(12, "          num_writers   : "),           dec(20, "          max_wc        : ", Read::I16),
    dec(22, "          threshold_wc  : ", Read::I16), dec(16, "          num_readers   : "),
    ptrLine(4, "          pTqscb        : "),         ptrLine(8, "          pTqConnList   : "),
};
constexpr LabelLine kScanInfoLines[] = {
    ptrLine(8, "          ParaScanHandle   : "),
    dec(24, "          granularity      : "),
    dec(28, "          granFactor       : "),
    hexUpper(32, "          partNo           : ", Read::U16),
    dec(34, "          objectID         : ", Read::U16),
    dec(36, "          poolID           : ", Read::U16),
    dec(38, "          granType         : ", Read::U16),
    ptrLine(12, "          waitpost         : "),
    dec(16, "          createState      : "),
    dec(20, "          guys_in          : "),
    ptrLine(0, "          latch            : "),
    ptrLine(4, "          i_latch          : "),
};
constexpr LabelLine kSortInfoLines[] = {
    hexUpper(272, "          flags            : "),
    ptrLine(0, "          ParaSortHandle   : "),
    ptrLine(8, "          thandle          : "),
    dec(276, "          rotation         : "),
    dec(280, "          threshold        : "),
    dec(284, "          numPartitions    : "),
    dec(288, "          numPartitionCols : "),
    ptrLine(12, "          waitpost         : "),
    dec(292, "          guys_in          : "),
    dec(296, "          guys_done        : "),
    dec(300, "          error            : "),
    ptrLine(4, "          latch            : "),
};
constexpr LabelLine kWaitAreaLines[] = {
    ptrLine(0, "        waitPost           : "), ptrLine(4, "        syncLatch          : "),
    dec(8, "        participants       : "),   dec(12, "        lastValue          : "),
    dec(16, "        epoch              : "),
};

// An SMP info area: its heading, then its lines, or the notice when the
// area reaches past the shared dynamic buffer.
struct InfoArea {
  // `heading` is printed even when the area does not fit. `what` is the name used in the notice,
  // and `size` must reach the end of the furthest field in `lines`: for TQ info the 16-bit value
  // at 22 ends at 24.
  const char* heading;
  const char* what;
  uint32_t size;
  std::span<const LabelLine> lines;
};
constexpr InfoArea kTqInfo{"        SMP TQ INFO:\n", "SMP TQ info", kTqInfoSize, kTqInfoLines};
constexpr InfoArea kScanInfo{"        SMP Scan Info :\n", "SMP scan info", kScanInfoSize, kScanInfoLines};
constexpr InfoArea kSortInfo{"        SMP Sort Info :\n", "SMP sort info", kSortInfoSize, kSortInfoLines};

// `off` counts from the start of the shared dynamic buffer `s`, unlike the chain offsets, which
// count within the runtime section.
void printInfoArea(Out& out, const Bytes& s, uint32_t off, const InfoArea& area) {
  out.write(area.heading);
  if (!s.has(off, area.size)) {
    writeOutsideAt(out, area.what, off);
    return;
  }
  printLabelLines(out, s.sub(off, area.size), area.lines);
}

// Follows the TAOB links inside the runtime section `r` and prints the info areas they name in the
// shared buffer `s`. A link of 0 ends the walk; a TAOB that does not fit, or one met before, stops
// it with a notice.
void formatTaobChain(Out& out, const Bytes& r, const Bytes& s) {
  // One mark for each possible offset, so a chain that loops back ends instead of printing
  // forever. The bounds check comes first because it also keeps `off` inside this vector.
  std::vector<uint8_t> visited(r.size());
  for (uint32_t off = r.u32(kFirstTaobOff); off != 0; off = r.u32(uint64_t{off} + kTaobNextOff)) {
    if (!r.has(off, kTaobSize)) {
      writeOutsideAt(out, "TAOB", off);
      return;
    }
    if (visited[off]) {
      writeVisitedBefore(out, "TAOB chain", off);
      return;
    }
    visited[off] = 1;
    const uint32_t info = r.u32(uint64_t{off} + kTaobInfoOff);
    const uint32_t sort = r.u32(uint64_t{off} + kTaobSortOff);
    // A TAOB without SMP areas prints nothing, not even its heading; `continue` still moves on
    // through its next link.
    if (info == 0 && sort == 0) continue;
    out.printf("\n%4X:  TAOB:\n", off);
    // The kind byte decides how the info offset is read: as TQ info for 0xFF, otherwise as scan
    // info. The sort area is printed for the other kinds alone.
    if (r.u8(uint64_t{off} + kTaobKindOff) == kTaobKindTq) {
      // 0 names no TQ info: nothing to show from the buffer's start.
      if (info != 0) printInfoArea(out, s, info, kTqInfo);
    } else {
      if (info != 0) printInfoArea(out, s, info, kScanInfo);
      if (sort != 0) printInfoArea(out, s, sort, kSortInfo);
    }
  }
}

// Each list node is two words, the offset of the next node and then the offset of its record, both
// within the runtime section `r`. The wait area a record names lies in the shared buffer `s`.
void formatNrecList(Out& out, const Bytes& r, const Bytes& s) {
  std::vector<uint8_t> visited(r.size());
  for (uint32_t node = r.u32(kFirstNrecOff); node != 0; node = r.u32(node)) {
    if (!r.has(node, kNrecNodeSize)) {
      writeOutsideAt(out, "NREC list node", node);
      return;
    }
    if (visited[node]) {
      writeVisitedBefore(out, "NREC list", node);
      return;
    }
    visited[node] = 1;
    const uint32_t rec = r.u32(uint64_t{node} + 4);
    // A record that does not fit only costs its own output. The node's link has already passed its
    // check, so the walk goes on, whereas a bad node ends it.
    if (!r.has(rec, kNrecSize)) {
      writeOutsideAt(out, "NREC", rec);
      continue;
    }
    // Records that do not begin with the letters "NREC" are passed over silently, before their
    // wait offset is read.
    if (r.chars(rec, 4) != "NREC") continue;
    const uint32_t wait = r.u32(uint64_t{rec} + kNrecWaitOff);
    if (wait == 0) continue;
    out.printf("\n%4X:  NREC:\n", rec);
    if (!s.has(wait, kWaitAreaSize)) {
      writeOutsideAt(out, "NREC wait area", wait);
      continue;
    }
    printLabelLines(out, s.sub(wait, kWaitAreaSize), kWaitAreaLines);
  }
}

}  // namespace

// Returns the position of the first matching title in kSectionTitles, which is also its TitleIndex
// value, or -1 when the title is not a section title.
int sectionTitleIndex(std::string_view title) {
  int i = 0;
  for (const SectionTitle& t : kSectionTitles) {
    std::string_view s(t.text);
    if (t.prefix ? title.substr(0, s.size()) == s : title == s) return i;
    ++i;
  }
  return -1;
}

// Hands out the next slot, reset to an empty block with no data. A full table ends the run by
// throwing RunEnd. Callers recover the slot's index as `&b - sc.blocks`.
sqlng_pasDynMem& allocDynMemBlock(SectionContext& sc) {
  if (sc.blockCount >= kDynMemBlocks) {
    console().write("Need to increase DYN_MEM_BLOCKS\n");
    throw RunEnd{-1};
  }
  const uint32_t k = sc.blockCount++;
  sc.blocks[k] = sqlng_pasDynMem{};
  sc.blockHasData[k] = false;
  return sc.blocks[k];
}

// Makes sure the memory type has a block. The pointer, size and buffer records of one type each
// call this first, so they may come in any order: the first one creates the block and the others
// fill in the same one.
void setPrimaryDynMemBlock(SectionContext& sc, int32_t type) {
  if (type < 0 || type > kSharedDynamicSectionMemory) {
    console().printf("Invalid memory type %d to setPrimaryDynMemBlock.\n", type);
    throw RunEnd{-1};
  }
  if (sc.primary[type] >= 0) return;
  sqlng_pasDynMem& b = allocDynMemBlock(sc);
  b.name = kPrimaryNames[type];
  sc.primary[type] = static_cast<int32_t>(&b - sc.blocks);
}

// Titles that carry bytes are handled first and return early; what remains carries a single 32-bit
// value. The byte records are kept as views, so their storage must stay alive until the end record
// has been formatted.
void collectSectionRecord(SectionContext& sc, Out& out, int titleIndex, std::string_view title, const Bytes& data) {
  if (titleIndex < 0 || titleIndex >= kSectionTitleCount) return;
  const char* name = kSectionTitles[titleIndex].text;

  if (titleIndex >= kFirstPrefix && titleIndex <= kLastPrefix) {
    const size_t prefixLen = std::strlen(name);
    const uint32_t address = prefixAddress(title, prefixLen);
    // Every prefix record gets a new block, even when a title repeats. Its address is taken from
    // the title, and its size is the record's length because no separate size record exists for
    // it.
    sqlng_pasDynMem& b = allocDynMemBlock(sc);
    b.data = data;
    b.address = address;
    b.size = data.size();
    b.name = kPrefixBlockNames[titleIndex - kFirstPrefix];
    sc.blockHasData[&b - sc.blocks] = true;
    out.printf("%s @%p - Formatted into section\n", b.name, address);
    return;
  }

  switch (titleIndex) {
    case kDynamicBuffer:
    case kSharedDynamicBuffer: {
      const int32_t type = titleIndex == kDynamicBuffer ? kDynamicSectionMemory : kSharedDynamicSectionMemory;
      setPrimaryDynMemBlock(sc, type);
      sc.blocks[sc.primary[type]].data = data;
      sc.blockHasData[sc.primary[type]] = true;
      return;
    }
    case kDynamicSectionHeader:
      sc.dynSectionHeader = data;
      sc.hasDynSectionHeader = true;
      return;
    case kGlobalSection:
      sc.globalSection = data;
      sc.hasGlobal = true;
      return;
    case kRuntimeSection:
      sc.runtimeSection = data;
      sc.hasRuntime = true;
      return;
    case kSectionStmt: {
      sc.stmtText = data;
      sc.hasStmt = true;
      // The text is printed up to its first NUL, never past its record.
      const std::string_view text = data.text(0, data.size());
      out.printf("\nStatement text:\n   %.*s\n", static_cast<int>(text.size()), text);
      return;
    }
    // The end record triggers the print. formatSection empties the context, so nothing collected
    // before this point is available afterwards.
    case kEndOfDumpedSection:
      out.write("Section dump:\n");
      formatSection(out, sc);
      return;
    default:
      break;
  }

  // The rest carry one 32-bit value. A record too short for it is not
  // taken: its notice names it (section records print no banner), then the
  // bytes it does hold follow.
  if (!data.has(0, 4)) {
    writeOutsideRecord(out, nullptr, name);
    writeLayoutARows(out, data);
    return;
  }
  // From here the record is known to hold four bytes. Values for the dynamic memory types go into
  // their primary blocks, the others straight into the context.
  const uint32_t value = data.u32(0);
  switch (titleIndex) {
    case kRecursiveDumpSect:
      sc.recursiveDumpSect = static_cast<int32_t>(value);
      out.printf("0x%d\n", value);
      break;
    case kUnrelocationNeeded:
      sc.unrelocationNeeded = static_cast<int32_t>(value);
      out.printf("0x%d\n", value);
      break;
    case kDynamicPtr:
    case kSharedDynamicPtr: {
      const int32_t type = titleIndex == kDynamicPtr ? kDynamicSectionMemory : kSharedDynamicSectionMemory;
      setPrimaryDynMemBlock(sc, type);
      sc.blocks[sc.primary[type]].address = value;
      out.printf("%p\n", value);
      break;
    }
    case kDynamicSize:
    case kSharedDynamicSize: {
      const int32_t type = titleIndex == kDynamicSize ? kDynamicSectionMemory : kSharedDynamicSectionMemory;
      setPrimaryDynMemBlock(sc, type);
      sc.blocks[sc.primary[type]].size = value;
      out.printf("%d\n", value);
      break;
    }
    case kGlobalSectionSize: sc.globalSize = static_cast<int32_t>(value); break;
    case kGlobalSectionAddress: sc.globalAddress = value; break;
    case kRuntimeSectionSize: sc.runtimeSize = static_cast<int32_t>(value); break;
    case kRuntimeSectionAddress: sc.runtimeAddress = value; break;
    default: break;
  }
}

// Prints the collected section in numbered steps whose order matters: the later ones work on the
// bytes and marks that the earlier ones leave in sc.rebuilt and sc.unrelocated.
void formatSection(Out& out, SectionContext& sc) {
  const std::string_view stmt = sc.hasStmt ? sc.stmtText.chars(0, sc.stmtText.size()) : std::string_view();
  const uint32_t stmtLen = static_cast<uint32_t>(stmt.size());

  // 1. The global section, copied into the context's rebuild buffer.
  uint32_t globalSize = 0;
  if (!sc.hasGlobal) {
    out.write("\nGlobal section not dumped!\n\n");
  } else {
    globalSize = boundedSize(sc.globalSize, sc.globalSection);
    // A copy is needed because unrelocation and the runtime overlay write into these bytes, while
    // the record itself stays as dumped. The marks start cleared, one for each byte.
    sc.rebuilt.assign(sc.globalSection.data(), sc.globalSection.data() + globalSize);
    sc.unrelocated.assign(globalSize, 0);
    out.printf("\nGlobal Section (%p)\n\n", sc.globalAddress);
    if (static_cast<uint32_t>(sc.globalSize) > sc.globalSection.size())
      writeOutsideRecord(out, nullptr, "Global Section Size");
    if (rebuiltView(sc).u32(kGlobalFlagsOff) & kGlobalFlagAbsolute)
      unrelocate(out, sc, kRelocGlobalOff, sc.globalAddress);
    engine::sqlng_pas(rebuiltView(sc), globalSize, 0, stmt, stmtLen, 0, out, 0, nullptr, nullptr);
  }
  writeSeparator(out);

  // 2. The runtime section laid over the global section, as far as the
  // global section reaches.
  const Bytes runtime = sc.runtimeSection.sub(0, boundedSize(sc.runtimeSize, sc.runtimeSection));
  // Doubles as the failure message and the state: null means the overlay was done. Presence is
  // tested first, then that both sections hold the ID, since only then can the IDs be compared.
  const char* notRebuilt = nullptr;
  bool runtimeCut = false;
  if (!sc.hasGlobal) {
    notRebuilt = "\nCannot reconstitute runtime section.\n\n";
  } else if (!sc.hasRuntime) {
    notRebuilt = "\nRuntime section not dumped!\n\n";
  } else if (!runtime.has(kSectionIdOff, 4) || !rebuiltView(sc).has(kSectionIdOff, 4)) {
    notRebuilt = "\nCannot reconstitute runtime section: a section is too short to hold its ID.\n\n";
  } else if (runtime.u32(kSectionIdOff) != rebuiltView(sc).u32(kSectionIdOff)) {
    notRebuilt = "\nRuntime and global section IDs do not match!\n\n";
  } else {
    // The copy is never enlarged. A 5000-byte runtime section over a 4000-byte global one gives
    // its first 4000 bytes; a shorter one leaves the global section's tail in place, together with
    // the marks of that tail.
    const uint32_t n = std::min(runtime.size(), globalSize);
    runtimeCut = runtime.size() > globalSize;
    std::memmove(sc.rebuilt.data(), runtime.data(), n);
    // These bytes are the runtime section's own: none of them is unrelocated.
    std::fill(sc.unrelocated.begin(), sc.unrelocated.begin() + n, uint8_t{0});
  }
  const bool rebuilt = notRebuilt == nullptr;

  // 3 and 4. The dynamic buffers.
  formatDynamicBuffer(out, sc, kDynamicSectionMemory, "\nBad news. Dynamic buffer pointer is NULL.\n\n",
                      "\nDynamic Memory Buffer\n\n", kRelocDynamicOff, rebuilt);
  formatDynamicBuffer(out, sc, kSharedDynamicSectionMemory, "\nShared dynamic buffer pointer is NULL.\n\n",
                      "\nShared Dynamic Memory Buffer\n\n", kRelocSharedOff, rebuilt);

  // 5. The rebuilt runtime section.
  if (!rebuilt) {
    out.write(notRebuilt);
  } else {
    // Runs before the global table, so a field named by both takes its base from the runtime
    // section. Fields changed in earlier steps are marked and are not changed again.
    if (sc.unrelocationNeeded == 1) unrelocate(out, sc, kRelocRuntimeOff, sc.runtimeAddress);
    unrelocate(out, sc, kRelocGlobalOff, sc.globalAddress);
    bool headerCut = false;
    if (sc.hasDynSectionHeader) {
      // The header becomes an extra block after the primary ones. It must be added before the
      // engine call below, which is given blockCount and the block array.
      sqlng_pasDynMem& b = allocDynMemBlock(sc);
      b.data = sc.dynSectionHeader.sub(0, kDynSectionHeaderSize);
      b.address = rebuiltView(sc).u32(kDynSectionHeaderAddrOff);
      b.size = b.data.size();
      b.name = "Dynamic section header";
      sc.blockHasData[&b - sc.blocks] = true;
      headerCut = sc.dynSectionHeader.size() < kDynSectionHeaderSize;
    }
    out.printf("\nRuntime Section (%p)\n\n", sc.runtimeAddress);
    // Both cuts were made in step 2, but their notices wait until here so that they appear under
    // the runtime section's heading.
    if (static_cast<uint32_t>(sc.runtimeSize) > sc.runtimeSection.size())
      writeOutsideRecord(out, nullptr, "Runtime Section Size");
    if (runtimeCut)
      out.printf("*** Runtime section: %u bytes, only the first %u lie over the global section ***\n",
                 runtime.size(), globalSize);
    if (headerCut) writeOutsideRecord(out, nullptr, "dynamic section header");
    if (sc.unrelocationNeeded == 2)
      out.write("The runtime section's own pointers cannot be unrelocated; they are shown as dumped.\n");
    engine::sqlng_pasPrimary primary;
    // These pointers refer to slots in sc.blocks and hold until the context is reset in step 7; a
    // memory type without a block is passed as null.
    for (int k = 0; k < 4; ++k) primary.block[k] = sc.primary[k] >= 0 ? &sc.blocks[sc.primary[k]] : nullptr;
    primary.dynSectionHeader = sc.dynSectionHeader;
    primary.hasDynSectionHeader = sc.hasDynSectionHeader;
    engine::sqlng_pas(rebuiltView(sc), globalSize, 0, stmt, stmtLen, 0, out, sc.blockCount, sc.blocks, &primary);
  }
  writeSeparator(out);

  // 6. The SMP shared structures, from the runtime section as it now stands.
  const Bytes r = rebuilt ? rebuiltView(sc) : runtime;
  // The chain walks treat the section's words as offsets. With unrelocationNeeded at 2 the runtime
  // section's own pointers are left absolute, so the structures are not walked.
  if (sc.hasRuntime && r.i32(kSmpCountOff) > 0 && sc.unrelocationNeeded != 2) {
    const int32_t s = sc.primary[kSharedDynamicSectionMemory];
    const bool haveShared = s >= 0 && sc.blockHasData[s];
    formatSharedSMPStructures(out, r, haveShared ? &sc.blocks[s].data : nullptr);
    writeSeparator(out);
  }

  // 7. A later section starts from an empty context.
  sc = SectionContext{};
}

// A null `shared` means the shared dynamic buffer never arrived. Without it none of the areas
// named by the two chains can be read, so neither chain is walked.
void formatSharedSMPStructures(Out& out, const Bytes& runtime, const Bytes* shared) {
  out.put('\n');
  out.fill('=', 80);
  out.write("\n\n");
  out.write("SMP shared structures\n\n");
  if (!shared) {
    out.write("Shared dynamic buffer not dumped: the SMP shared structures cannot be shown.\n");
    return;
  }
  formatTaobChain(out, runtime, *shared);
  formatNrecList(out, runtime, *shared);
}

}  // namespace qx5

// Catalog cache entries: key lines, the common head, the INFO sections.
#include "formatters/services/catcache_entries.h"

#include <cstring>
#include <string_view>

#include "engn/sqt/bounds.h"
#include "formatters/services/packed_descriptors.h"
#include "platform/engine_formatters.h"

namespace qx5 {

namespace {

// Coded lines: "%u (NAME)" of a number, "%c (NAME)" of a letter; a code
// outside the table prints the table's marker.
void writeNumberCode(Out& out, const NameTable& t, uint32_t v) {
  // For the entry type, 2 prints as "2 (SYSROUTINES)"; a number missing from the table, such as 6,
  // takes the marker path. Both paths end the line, so callers add no newline.
  if (const char* n = findName(t, v)) {
    out.printf("%u (%s)\n", v, std::string_view(n));
  } else {
    writeCodeName(out, t, static_cast<int32_t>(v));
    out.put('\n');
  }
}
// Works like writeNumberCode but shows the code as a character: 'V' in the table types gives "V
// (VIEW)".
void writeLetterCode(Out& out, const NameTable& t, uint8_t v) {
  if (const char* n = findName(t, v)) {
    out.printf("%c (%s)\n", static_cast<char>(v), std::string_view(n));
  } else {
    writeCodeName(out, t, v);
    out.put('\n');
  }
}

// These names are display text and differ in places from the words the command accepts: type 2
// reads SYSROUTINES here but is typed as SYSRTNS.
constexpr CodeName kEntryTypeNames[] = {
    {1, "SYSTABLES"},         {2, "SYSROUTINES"},    {3, "SYSROUTINES PROCEDURE SCHEMA LIST"},
    {4, "SYSDATATYPES"},      {5, "SYSCODEPROPERTIES"}, {7, "SYSNODEGROUPS"},
    {8, "OPTPROFILES"},       {9, "SYSDBAUTH"},      {10, "SYSROUTINEAUTH"},
    {11, "SYSXSROBJECTS"},
};
constexpr NameTable kEntryType{kEntryTypeNames, "0x%08x (UNKNOWN ENTRY TYPE)"};
constexpr CodeName kEntryStatusNames[] = {
    {1, "NOT LOADED"}, {2, "VALID"},   {3, "NOT LOADED RESERVED"}, {4, "VALID RESERVED"},
    {5, "NOT LOADED GRANT/REVOKE IN PROGRESS"}, {6, "DEFUNCT"},
};
constexpr NameTable kEntryStatus{kEntryStatusNames, "0x%08x (UNKNOWN STATUS)"};

// The engine's own texts, "SUMMARY TABLE))" included.
constexpr CodeName kTableTypeNames[] = {
    {'A', "ALIAS"},      {'G', "GLOBAL TEMP TABLE"}, {'H', "HIERARCHY TABLE"}, {'S', "SUMMARY TABLE)"},
    {'T', "TABLE OR NICKNAME"}, {'U', "TYPED TABLE"}, {'V', "VIEW"},           {'W', "TYPED VIEW"},
};
constexpr NameTable kTableType{kTableTypeNames, "0x%02x (UNKNOWN TYPE)"};
constexpr CodeName kCheckPendingNames[] = {{'N', "NORMAL"}, {'C', "CHECK PENDING"}, {'X', "INOPERATIVE"}};
constexpr NameTable kCheckPending{kCheckPendingNames, "0x%02x (UNKNOWN)"};
constexpr CodeName kAccessModeNames[] = {
    {'N', "NO ACCESS"}, {'R', "READ ONLY"}, {'D', "NO DATA MOVEMENT"}, {'F', "FULL ACCESS"}};
constexpr NameTable kAccessMode{kAccessModeNames, "0x%02x (UNKNOWN)"};
constexpr CodeName kAuthIdTypeNames[] = {{'U', "USER"}, {'G', "GROUP"}};
// The marker is the bare character, so an unlisted authid type prints as just its letter, with no
// "unknown" remark.
constexpr NameTable kAuthIdType{kAuthIdTypeNames, "%c"};

// One printable authority: a single bit and its label, which is padded so that the equals signs
// line up below each other.
struct AuthorityBit {
  uint32_t bit;
  const char* label;  // right-aligned name and " = "
};
// Table order is print order, which is not quite bit order: LIBRARYADM (0x80000) comes after
// SECURITYADM (0x200000). Each GROUP bit is its plain bit shifted left by 8, for example CONNECT
// 0x10 and CONNECT GROUP 0x1000.
constexpr AuthorityBit kDbAuthBits[] = {
    {0x2, "                       DBADM = "},       {0x4, "                   CREATETAB = "},
    {0x8, "                     BINDADD = "},       {0x10, "                     CONNECT = "},
    {0x20, "           CREATE_NOT_FENCED = "},      {0x10000, "             IMPLICIT_SCHEMA = "},
    {0x20000, "                        LOAD = "},   {0x40000, "          CREATE_EXT_ROUTINE = "},
    {0x100000, "             QUIESCE_CONNECT = "},  {0x200000, "                 SECURITYADM = "},
    {0x80000, "                  LIBRARYADM = "},   {0x200, "                 DBADM GROUP = "},
    {0x400, "             CREATETAB GROUP = "},     {0x800, "               BINDADD GROUP = "},
    {0x1000, "               CONNECT GROUP = "},    {0x2000, "     CREATE_NOT_FENCED GROUP = "},
    {0x1000000, "       IMPLICIT_SCHEMA GROUP = "}, {0x2000000, "                  LOAD GROUP = "},
    {0x4000000, "    CREATE_EXT_ROUTINE GROUP = "}, {0x10000000, "       QUIESCE_CONNECT GROUP = "},
    {0x20000000, "           SECURITYADM GROUP = "}, {0x8000000, "            LIBRARYADM GROUP = "},
};
// Here the GROUP bits are shifted left by 16: EXECUTE is 0x1 and EXECUTE GROUP is 0x10000. The
// same value therefore means different things in the two tables, and the cache type must choose
// between them.
constexpr AuthorityBit kRtnAuthBits[] = {
    {0x1, "                     EXECUTE = "},     {0x2, "          EXECUTE WITH GRANT = "},
    {0x4, "            EXECUTE SCHEMA * = "},     {0x8, " EXECUTE SCHEMA * WITH GRANT = "},
    {0x10000, "               EXECUTE GROUP = "}, {0x20000, "    EXECUTE WITH GRANT GROUP = "},
    {0x40000, "      EXECUTE SCHEMA * GROUP = "}, {0x80000, "  EXECUTE * WITH GRANT GROUP = "},
};

// A name text: the characters up to the first NUL, at most the field's room.
std::string_view nameText(const Bytes& b, uint32_t off, uint32_t room) { return b.text(off, room); }

// "%*s" of a text with a stored length as its width.
void writePadded(Out& out, int32_t width, std::string_view text) { out.printf("%*s", width, text); }

// Engine bytes at an address: up to len bytes of what the memory holds.
Bytes engineBytesAt(const engine::EngineMemory* memory, uint32_t address, uint32_t len) {
  // Formatters called without engine memory pass null, which ends here as an empty view just as a
  // null address does.
  if (memory == nullptr || address == 0) return {};
  return memory->read(address, len);
}
// Descriptors without a stored length: what the memory holds there, at
// most this much.
constexpr uint32_t kUnsizedDescriptorBound = 64 * 1024;

// Engine bytes of a followed descriptor, or (when the memory does not hold
// the address) one notice naming it and an empty view.
bool readDescriptor(Out& out, const engine::EngineMemory* memory, uint32_t address, uint32_t len, const char* what,
                    Bytes& bytes) {
  bytes = engineBytesAt(memory, address, len);
  // Any bytes at all count as success, so a descriptor that is held only in part is still handed
  // to its formatter. Callers test the pointer for null first; otherwise a descriptor that simply
  // is not there would produce the notice.
  if (bytes.size() != 0) return true;
  writeChainStopped(out, nullptr, what, "the engine memory does not hold it");
  return false;
}

// A packed descriptor formatter's result: non-zero prints the error line.
void checkDescriptorResult(Out& out, int32_t rc, const char* routine) {
  // Reports the failure and carries on; the code is not passed up to the caller.
  if (rc != 0) out.printf("*** ERROR *** %s failed with rc=%d\n", std::string_view(routine), rc);
}

// The packed referential, check and trigger descriptors of a table, read by
// their stored lengths; a null pointer is skipped.
void followPackedDescriptors(Out& out, const Bytes& s, const engine::EngineMemory* memory) {
  // The offsets count from the start of the SYSTABLES INFO section, not of the entry, and pair the
  // pointers at 8, 12 and 16 with the lengths at 36, 40 and 44.
  struct Packed {
    uint32_t ptrOff, lenOff;
    int32_t (*format)(Out&, Bytes);
    const char* routine;
    const char* what;
  };
  static constexpr Packed kPacked[] = {
      {8, 36, sqlrl_rd_format, "sqlrl_rd_format", "rel_desc"},
      {12, 40, sqlrl_cd_format, "sqlrl_cd_format", "check_desc"},
      {16, 44, sqlrl_td_format, "sqlrl_td_format", "trig_desc"},
  };
  // The three are independent: a descriptor that cannot be read or formatted does not keep the
  // next one from being printed.
  for (const Packed& p : kPacked) {
    Bytes d;
    if (s.ptr(p.ptrOff) != 0 && readDescriptor(out, memory, s.ptr(p.ptrOff), s.u32(p.lenOff), p.what, d))
      checkDescriptorResult(out, p.format(out, d), p.routine);
  }
}
}  // namespace

// ---- The line printer --------------------------------------------------------

void printCcLine(Out& out, const Bytes& b, const CcLine& l) {
  // Prints label, value and tail as one table row describes them. The tail carries the line end,
  // so forms that return early must have written their own.
  out.write(std::string_view(l.label));
  if (l.form == CcForm::Heading) return;
  // Read once for the unsigned forms; the name, lock name, latch, stamp and agent forms fetch
  // their own bytes below.
  const uint64_t uv = readUnsigned(b, l.off, l.read);
  const uint32_t u32v = static_cast<uint32_t>(uv);
  switch (l.form) {
    case CcForm::Heading:
      break;
    case CcForm::UDec:
      out.printf("%u", u32v);
      break;
    case CcForm::Dec:
      // Read again with sign, so a 16-bit field holding 0xFFFF prints as -1 here and as 65535
      // under UDec.
      out.printf("%d", static_cast<int32_t>(readSigned(b, l.off, l.read)));
      break;
    case CcForm::Hex0x08:
      out.printf("0x%08x", u32v);
      break;
    case CcForm::Hex08:
      out.printf("%08x", u32v);
      break;
    case CcForm::HexLower:
      out.printf("%x", u32v);
      break;
    case CcForm::Ptr:
      out.printf("%p", u32v);
      break;
    case CcForm::Char:
      out.printf("%c", static_cast<char>(b.u8(l.off)));
      break;
    case CcForm::Name:
      // The stored length is the minimum width and l.room limits the characters taken. A name
      // "SYSIBM" with stored length 8 is thus padded with two blanks, while a stored length
      // shorter than the text does not cut it.
      writePadded(out, static_cast<int32_t>(readSigned(b, l.lenOff, l.lenRead)), nameText(b, l.off, l.room));
      break;
    case CcForm::LockName: {
      // The text has 26 hex digits and a terminating zero, so 32 bytes are enough.
      char text[32];
      cacheLockNameText(b.sub(l.off, 16), text, sizeof text);
      out.write(std::string_view(text));
      break;
    }
    case CcForm::Latch:
      // The latch line carries its own line ends.
      printLatchLine(out, b.sub(l.off, 4), b.addr(l.off));
      // Returning here skips the tail, which would add a second line end.
      return;
    case CcForm::Stamp:
      // Two words are printed next to each other with at least nine digits each, zero-filled: 5
      // and 12 give 000000005000000012.
      out.printf("%9.9u%9.9u", b.u32(l.off), b.u32(l.off + 4));
      break;
    case CcForm::Agent:
      out.printf("%9.9u", b.u32(l.off));
      break;
  }
  out.write(std::string_view(l.tail));
}

// Rows print in table order, which need not follow the offsets; all offsets count from the start
// of the block passed in.
void printCcLines(Out& out, const Bytes& block, std::span<const CcLine> lines) {
  for (const CcLine& l : lines) printCcLine(out, block, l);
}

// ---- Shared pieces -------------------------------------------------------------

int32_t cacheLockNameText(const Bytes& n, char* buf, size_t size) {
  // Uses 13 of the 16 bytes: two 16-bit fields, two 32-bit fields and one byte, written as 4 + 4 +
  // 8 + 8 + 2 hex digits without separators.
  return snfmt(buf, size, "%04x%04x%08x%08x%02x", n.u16(0), n.u16(2), n.u32(4), n.u32(8), n.u8(12));
}

// Takes the address separately because the word is usually a small view cut from a larger block.
// The four bytes are shown in memory order, so the first number does not depend on byte order.
void printLatchLine(Out& out, const Bytes& word, uint32_t address) {
  out.printf("0x%02X%02X%02X%02X\t(Latch Address: %p)\n", word.u8(0), word.u8(1), word.u8(2), word.u8(3), address);
  // Zero-filled, so the length taken below is 0 if nothing gets written into it.
  char text[296] = {};
  engine::spinLockToString(word, text, sizeof text);
  const size_t len = strnlen(text, sizeof text);
  out.write(std::string_view(text, len));
  // Adds a line end only where the decoded text lacks one; an empty text still yields an empty
  // line.
  if (len == 0 || text[len - 1] != '\n') out.put('\n');
}

// Expects the whole entry, since the common head starts at offset 0 and each cache's own fields
// follow from 104. The bytes at 56 hold either a 16-byte lock name or a 4-byte latch depending on
// the cache, and the entry itself does not say which, so the caller must.
void printCommonCacheEntry(Out& out, const Bytes& e, bool usageIsLockName) {
  using namespace cc;
  out.write("\nCOMMON CACHE ENTRY INFO\n=======================\n");
  out.write("entry_type                   = ");
  writeNumberCode(out, kEntryType, e.u32(24));
  out.write("entry_status                 = ");
  writeNumberCode(out, kEntryStatus, e.u32(28));
  static constexpr CcLine kMiddle[] = {
      hex0x08(72, "recordID                     = "),   stamp(80, "insert time                  = "),
      stamp(88, "reference time               = "),     agent(96, "Last referencing agent ID    = "),
      lockName(40, "loading_lockname             = "),
  };
  static constexpr CcLine kUsageLock[] = {lockName(56, "usage_lockname               = ")};
  static constexpr CcLine kUsageLatch[] = {latchLine(56, "usage_latch                  = ")};
  static constexpr CcLine kTail[] = {
      udec(36, "undeletable_ctr              = "), hex0x08(32, "entry_flags                  = "),
      hex0x08(0, "p_anchor                     = "), hex0x08(4, "next                         = "),
      hex0x08(8, "prev                         = "), hex0x08(12, "lru_next                     = "),
      hex0x08(16, "lru_prev                     = "), hex0x08(20, "defunct_next                 = "),
  };
  // Checked while compiling: a row whose field would reach past the common head stops the build.
  static_assert(ccLinesFit(kMiddle, kCommonCacheEntry.size) && ccLinesFit(kTail, kCommonCacheEntry.size));
  printCcLines(out, e, kMiddle);
  // The two authorization caches, SYSDBAUTH and SYSRTNAUTH, pass false and get the latch; the
  // other formatters pass true.
  printCcLines(out, e, usageIsLockName ? std::span<const CcLine>(kUsageLock) : std::span<const CcLine>(kUsageLatch));
  printCcLines(out, e, kTail);
}

// Prints a line for each set bit that the cache's table knows. For SYSDBAUTH, 0x12 gives DBADM =
// 0x00000002 and CONNECT = 0x00000010; set bits without a label are left out.
void printAuthorityBits(Out& out, uint32_t cacheType, uint32_t value) {
  // Stays empty for other cache types, so the loop then prints nothing.
  std::span<const AuthorityBit> bits;
  if (cacheType == static_cast<uint32_t>(CatalogCacheType::SYSDBAUTH)) bits = kDbAuthBits;
  if (cacheType == static_cast<uint32_t>(CatalogCacheType::SYSRTNAUTH)) bits = kRtnAuthBits;
  for (const AuthorityBit& b : bits)
    if (value & b.bit) {
      out.write(std::string_view(b.label));
      out.printf("0x%08x\n", b.bit);
    }
}

// ---- INFO sections ---------------------------------------------------------------

void fmt_SYSTABLES_INFO(Out& out, Bytes s, int32_t detail, const engine::EngineMemory* memory) {
  using namespace cc;
  // The offsets here count from the section, which formatSysTables cuts from the entry at 272; the
  // type letter at 454 is therefore byte 726 of the entry.
  out.write("\nSYSTABLES INFO\n==============\n");
  out.write("type                         = ");
  writeLetterCode(out, kTableType, s.u8(454));
  // The five descriptor pointers at 0 to 16 have their lengths at 28 to 44 in the same order, so
  // the length offset is the pointer offset plus 28. The reads further down rely on this pairing.
  static constexpr CcLine kPointers[] = {
      udec(56, "objectID                     = ", Read::U16), udec(52, "poolID                       = "),
      pointer(0, "table_desc                   = "),           pointer(4, "view_desc                    = "),
      pointer(8, "rel_desc                     = "),           pointer(12, "check_desc                   = "),
      pointer(16, "trig_desc                    = "),          udec(28, "table_desc_len               = "),
      udec(32, "view_desc_len                = "),           udec(36, "rel_desc_len                 = "),
      udec(40, "check_desc_len               = "),           udec(44, "trig_desc_len                = "),
  };
  static constexpr CcLine kNames[] = {
      name(424, "base_schema                  = ", 30, 60),  udec(60, "base_schema_len              = ", Read::U16),
      name(296, "base_name                    = ", 128, 58), udec(58, "base_name_len                = ", Read::U16),
      hexLower(48, "systables_flags              = "),        pointer(20, "p_desc_memory                = "),
      udec(24, "total_desc_size              = "),
  };
  // Both tables are held against the size of the section, so rows added here must stay inside it.
  static_assert(ccLinesFit(kPointers, kSYSTABLES_INFO.size) && ccLinesFit(kNames, kSYSTABLES_INFO.size));
  printCcLines(out, s, kPointers);
  out.write("check_pending_status         = ");
  writeLetterCode(out, kCheckPending, s.u8(456));
  out.write("access_mode                  = ");
  writeLetterCode(out, kAccessMode, s.u8(455));
  // const_checked has no length field: its width is the field's 32.
  out.write("const_checked                = ");
  writePadded(out, 32, nameText(s, 264, 32));
  out.put('\n');
  printCcLines(out, s, kNames);
  // Everything above comes from the section itself; what follows reads engine memory and is done
  // for detail 1 only.
  if (detail != 1) return;
  Bytes d;
  // The length is the one stored in the section, so the read is as long as the engine says the
  // descriptor is.
  if (s.ptr(0) != 0 && readDescriptor(out, memory, s.ptr(0), s.u32(28), "table_desc", d))
    engine::dump_pd(out, d, 0, nullptr);
  // vd_format is also given the stored length, which can be larger than d when memory holds only
  // part of the descriptor.
  if (s.ptr(4) != 0 && readDescriptor(out, memory, s.ptr(4), s.u32(32), "view_desc", d))
    engine::vd_format(out, d, s.u32(32));
  followPackedDescriptors(out, s, memory);
}

void printSysRtnsInfo(Out& out, Bytes s, int32_t detail, const engine::EngineMemory* memory) {
  using namespace cc;
  // The name fields have fixed room, 30 bytes from 4 and 128 from 34, whatever lengths are stored
  // in front of them; the descriptor pointer follows at 164, after two bytes that are not shown.
  static constexpr CcLine kLines[] = {
      heading("\nSYSRTNS INFO\n============\n"),
      name(4, "rtn_schema                  = ", 30, 0),  udec(0, "rtn_schema_len              = ", Read::U16),
      name(34, "rtn_name                    = ", 128, 2), udec(2, "rtn_name_len                = ", Read::U16),
      pointer(164, "rtn_desc                     = "),      udec(168, "rtn_desc_len                = "),
  };
  static_assert(ccLinesFit(kLines, kSYSRTNS_INFO.size));
  printCcLines(out, s, kLines);
  Bytes d;
  // The conditions run from cheap to costly: with detail off or a null pointer no memory is read
  // and no notice appears.
  if (detail == 1 && s.ptr(164) != 0 && readDescriptor(out, memory, s.ptr(164), s.u32(168), "rtn_desc", d))
    checkDescriptorResult(out, sqlrl_rtn_format(out, d), "format sqlrg_rtnpd");
}

// For callers that have the record but no engine memory: with detail 1 and a non-null rtn_desc
// this prints the "does not hold it" notice in place of the descriptor.
int32_t fmt_SYSRTNS_INFO(Out& out, Bytes data, int32_t detail) {
  printSysRtnsInfo(out, data, detail, nullptr);
  return 0;
}

// The section is a single pointer and stores no length, so up to 64 KiB from the address is read
// and dump_type_desc gets whatever part of that is there.
void fmt_SYSDATATYPES_INFO(Out& out, Bytes s, int32_t detail, const engine::EngineMemory* memory) {
  out.write("\nSYSDATATYPES INFO\n=================\n");
  out.printf("type_desc                    = %p\n", s.ptr(0));
  Bytes d;
  if (detail == 1 && s.ptr(0) != 0 && readDescriptor(out, memory, s.ptr(0), kUnsizedDescriptorBound, "type_desc", d))
    engine::dump_type_desc(out, d);
}

void fmt_SYSCODEPROPERTIES_INFO(Out& out, Bytes s, int32_t detail, const engine::EngineMemory* memory) {
  out.write("\nSYSCODEPROPERTIES INFO\n======================\n");
  out.printf("program                      = %p\n", s.ptr(0));
  Bytes d;
  // As with the type descriptor, no length is stored; a shorter read is accepted, and only an
  // empty one gives the notice.
  if (detail == 1 && s.ptr(0) != 0 && readDescriptor(out, memory, s.ptr(0), kUnsizedDescriptorBound, "program", d))
    engine::psm_pd_print_pvmProgram(out, d);
}

void fmt_SYSNODEGROUPS_INFO(Out& out, Bytes s, int32_t) {
  out.write("\nSYSNODEGROUPS INFO\n======================\n");
  // Both ids are signed 16-bit values, so 0xFFFF shows as -1.
  out.printf("pmap_id              = %d\n", static_cast<int32_t>(s.i16(0)));
  out.printf("rebalance_pmap_id    = %d\n", static_cast<int32_t>(s.i16(2)));
}

void fmt_OPTPROFILES_INFO(Out& out, Bytes, int32_t) { out.write("\nOPTPROFILES INFO\n======================\n"); }

void fmt_SYSXSROBJECTS_INFO(Out& out, Bytes s, int32_t) {
  out.write("\nSYSXSROBJECTS INFO\n=================\n");
  out.printf("xsr_grammar                    = %p\n", s.ptr(0));
}

// Prints the count and the list pointer, then, in detail, the elements of the list, which is one
// contiguous array in engine memory rather than a chain.
void fmt_SYSRTNS_PROCSCHEMAS_INFO(Out& out, Bytes s, int32_t detail, const engine::EngineMemory* memory) {
  out.write("\nSYSRTNS_PROCSCHEMAS INFO\n========================\n");
  const uint16_t count = s.u16(0);
  const uint32_t list = s.ptr(4);
  out.printf("num_elements                = %u\n", static_cast<uint32_t>(count));
  out.printf("rtn_res_list                = %p\n", list);
  out.printf("rtn_res_list_size           = %u\n", static_cast<uint32_t>(s.u16(8)));
  if (detail != 1 || list == 0) return;
  // One read covers the whole array. The 16-bit count is widened first, so the product is formed
  // in 32 bits.
  const Bytes elems = engineBytesAt(memory, list, static_cast<uint32_t>(count) * kProcSchemaElement.size);
  // Counts only elements that are complete in the bytes read: if the list names 3 and memory holds
  // two and a half, two are printed and the notice follows the loop.
  const uint32_t whole = elementsInside(elems, 0, kProcSchemaElement.size, count);
  using namespace cc;
  // Each name takes its width from a length field that stands in front of it, at 6, 8 and 10.
  static constexpr CcLine kElement[] = {
      heading("-----------------------------------\n"),
      dec(0, "routine_id                   = "),
      dec(4, "parm_count                   = ", Read::U16),
      dec(6, "rtn_schema_len               = ", Read::U16),
      dec(8, "rtn_name_len                 = ", Read::U16),
      dec(10, "rtn_spname_len               = ", Read::U16),
      name(12, "rtn_schema                   = ", 30, 6),
      name(42, "rtn_name                     = ", 128, 8),
      name(170, "rtn_spname                   = ", 128, 10),
  };
  static_assert(ccLinesFit(kElement, kProcSchemaElement.size));
  for (uint32_t i = 0; i < whole; ++i) {
    const Bytes e = elems.sub(static_cast<uint64_t>(i) * kProcSchemaElement.size, kProcSchemaElement.size);
    out.printf("\nElement                      = %d\n", static_cast<int32_t>(i));
    printCcLines(out, e, kElement);
    // The address of the creation timestamp field, as the engine shows it.
    out.printf("createdts                    = %10x\n", e.addr(298));
    out.printf("routinetype                  = %c\n", static_cast<char>(e.u8(308)));
  }
  // Also reached when there is no engine memory: no element is complete then, so any count above 0
  // ends in this notice. A count of 0 prints neither elements nor notice.
  if (whole < count) writeChainStopped(out, nullptr, "rtn_res_list", "the engine memory holds no more elements");
}

// ---- Entries -----------------------------------------------------------------------

namespace {

// The caller passes the byte because its place differs: 114 in SYSDBAUTH entries, 122 in
// SYSRTNAUTH entries.
void writeAuthIdType(Out& out, uint8_t type) {
  out.write("authid type                  = ");
  writeLetterCode(out, kAuthIdType, type);
}

// The delta is the word right behind the authorizations and uses the same bit table. In detail
// each value is followed by its own decoded bits, so the order of these four steps decides which
// value the bits belong to.
void printAuthorizations(Out& out, const Bytes& e, uint32_t off, uint32_t cacheType, int32_t detail) {
  out.printf("Authorizations               = 0x%08x\n", e.u32(off));
  if (detail == 1) printAuthorityBits(out, cacheType, e.u32(off));
  out.printf("Cumulative Delta             = 0x%08x\n", e.u32(off + 4));
  if (detail == 1) printAuthorityBits(out, cacheType, e.u32(off + 4));
}

// Like the other entry formatters, prints the key fields first, then the common head, then the
// INFO section.
void formatSysTables(Out& out, const Bytes& e, int32_t detail, const engine::EngineMemory* memory) {
  using namespace cc;
  // The key fields sit back to back: schema 104 to 133, name 134 to 261, then the two lengths. The
  // FIND command compares the same offsets.
  static constexpr CcLine kKeys[] = {
      name(104, "schema                       = ", 30, 262), udec(262, "schema_len                   = ", Read::U16),
      name(134, "name                         = ", 128, 264), udec(264, "name_len                     = ", Read::U16),
  };
  static_assert(ccLinesFit(kKeys, kCATCACHE_SYSTABLES_ENTRY.size));
  printCcLines(out, e, kKeys);
  printCommonCacheEntry(out, e, true);
  fmt_SYSTABLES_INFO(out, e.from(272), detail, memory);
}

void formatSysRtns(Out& out, const Bytes& e, int32_t detail, const engine::EngineMemory* memory) {
  out.printf("routine_id                   = %u\n", e.u32(104));
  printCommonCacheEntry(out, e, true);
  // The INFO section begins right behind the 4-byte routine id at 104.
  printSysRtnsInfo(out, e.from(108), detail, memory);
}

void formatProcSchemas(Out& out, const Bytes& e, int32_t detail, const engine::EngineMemory* memory) {
  using namespace cc;
  // The name fills 104 to 231, so its length at 232 follows directly; the parameter count at 234
  // is the second half of the key.
  static constexpr CcLine kKeys[] = {
      name(104, "rtn_name                     = ", 128, 232),
      udec(232, "rtn_name_Len                 = ", Read::U16),
      udec(234, "parm_count                   = ", Read::U16),
  };
  static_assert(ccLinesFit(kKeys, kCATCACHE_SYSRTNS_PROCSCHEMA_ENTRY.size));
  printCcLines(out, e, kKeys);
  printCommonCacheEntry(out, e, true);
  // The INFO section: num_elements at 236, the list at 240, its size at 244.
  fmt_SYSRTNS_PROCSCHEMAS_INFO(out, e.from(236), detail, memory);
}

void formatSysDataTypes(Out& out, const Bytes& e, int32_t detail, const engine::EngineMemory* memory) {
  // The id has 16 bits; the section is taken from 108, leaving two bytes in between that are not
  // printed.
  out.printf("type_id                      = %u\n", static_cast<uint32_t>(e.u16(104)));
  printCommonCacheEntry(out, e, true);
  fmt_SYSDATATYPES_INFO(out, e.from(108), detail, memory);
}

void formatSysCodeProperties(Out& out, const Bytes& e, int32_t detail, const engine::EngineMemory* memory) {
  using namespace cc;
  // The object type is printed first although it lies behind the three numbers.
  static constexpr CcLine kKeys[] = {
      letter(116, "object_type                   = "), udec(104, "object_id                     = "),
      udec(108, "lib_id                        = "),  udec(112, "libversion                    = "),
  };
  static_assert(ccLinesFit(kKeys, kCATCACHE_SYSCODEPROPERTIES_ENTRY.size));
  printCcLines(out, e, kKeys);
  printCommonCacheEntry(out, e, true);
  fmt_SYSCODEPROPERTIES_INFO(out, e.from(120), detail, memory);
}

void formatSysNodeGroups(Out& out, const Bytes& e, int32_t detail) {
  using namespace cc;
  // A node group name has room for 18 bytes here, 104 to 121, with its length right after it.
  static constexpr CcLine kKeys[] = {
      name(104, "ng_name                     = ", 18, 122), udec(122, "ng_name_len                 = ", Read::U16)};
  static_assert(ccLinesFit(kKeys, kCATCACHE_SYSNODEGROUPS_ENTRY.size));
  printCcLines(out, e, kKeys);
  printCommonCacheEntry(out, e, true);
  fmt_SYSNODEGROUPS_INFO(out, e.from(124), detail);
}

void formatOptProfiles(Out& out, const Bytes& e, int32_t detail) {
  using namespace cc;
  // The same key layout as a SYSTABLES entry, which is why both caches can share one kind of FIND
  // key.
  static constexpr CcLine kKeys[] = {
      name(104, "schema                       = ", 30, 262), udec(262, "schema_len                   = ", Read::U16),
      name(134, "name                         = ", 128, 264), udec(264, "name_len                     = ", Read::U16),
  };
  static_assert(ccLinesFit(kKeys, kCATCACHE_OPTPROFILES_ENTRY.size));
  printCcLines(out, e, kKeys);
  // Any non-zero byte counts as true, not just 1.
  out.printf("unicode_stmts                = %c\n", e.u8(266) != 0 ? 'T' : 'F');
  printCommonCacheEntry(out, e, true);
  fmt_OPTPROFILES_INFO(out, e.from(267), detail);
}

void formatSysDbAuth(Out& out, const Bytes& e, int32_t detail) {
  // The authid runs to the record's end: at most the bytes left.
  out.write("authid                       = ");
  // The room is whatever the view holds beyond byte 115, so the caller decides how much of the
  // authid can appear. The size test avoids an unsigned wrap to a huge room when the view is
  // shorter than that.
  writePadded(out, e.u16(112), nameText(e, 115, e.size() > 115 ? e.size() - 115 : 0));
  out.printf("\nauthid_len                   = %u\n", static_cast<uint32_t>(e.u16(112)));
  writeAuthIdType(out, e.u8(114));
  printCommonCacheEntry(out, e, false);
  out.write("\nSYSDBAUTH INFO\n==============\n");
  printAuthorizations(out, e, 104, static_cast<uint32_t>(CatalogCacheType::SYSDBAUTH), detail);
}

// The name fields lie back to back: authid at 124, routine schema at 154, type schema at 184,
// specific name at 214, type name at 342, and the grant timestamp at 360. The room given for each
// is the distance to the next, so one name cannot run into another.
void formatSysRtnAuth(Out& out, const Bytes& e, int32_t detail) {
  out.write("authid                       = ");
  writePadded(out, e.u16(112), nameText(e, 124, 30));
  out.printf("\nauthid_len                   = %u\n", static_cast<uint32_t>(e.u16(112)));
  writeAuthIdType(out, e.u8(122));
  out.write("routine schema               = ");
  writePadded(out, e.u16(114), nameText(e, 154, 30));
  out.printf("\nrtn_schema_len               = %u\n", static_cast<uint32_t>(e.u16(114)));
  // Read as signed because -1 is a marker, not a length: it means all specific names and prints as
  // "*". Using it as a width would be wrong, hence the separate branch.
  const int16_t spnameLen = e.i16(118);
  if (spnameLen == -1) {
    out.write("routine specific name        = *\n");
  } else {
    out.write("routine specific name        = ");
    writePadded(out, spnameLen, nameText(e, 214, 128));
    out.put('\n');
  }
  out.printf("rtn_spname_len               = %d\n", static_cast<int32_t>(spnameLen));
  const uint8_t type = e.u8(123);
  // The type schema and type name are printed for methods alone; procedures and functions show
  // just the type line.
  switch (type) {
    case 'P':
      out.printf("routine type                 = %c (PROCEDURE)\n", static_cast<char>(type));
      break;
    case 'F':
      out.printf("routine type                 = %c (FUNCTION)\n", static_cast<char>(type));
      break;
    case 'M': {
      out.printf("routine type                 = %c (METHOD)\n", static_cast<char>(type));
      // Kept signed for the width, but shown unsigned below, so a stored -1 prints as 4294967295.
      const int16_t typeSchemaLen = e.i16(116);
      out.write("routine type schema          = ");
      writePadded(out, typeSchemaLen, nameText(e, 184, 30));
      // The signed length shown unsigned, as the engine prints it.
      out.printf("\nrtn_typeschema_len           = %u\n", static_cast<uint32_t>(static_cast<int32_t>(typeSchemaLen)));
      const int16_t typeNameLen = e.i16(120);
      // The same -1 marker as for the specific name. Unlike the type schema's length, this one is
      // printed signed and shows -1.
      if (typeNameLen == -1) {
        out.write("routine type name            = *\n");
      } else {
        // The engine's own spacing of this label.
        out.write("routine type name        = ");
        writePadded(out, typeNameLen, nameText(e, 342, 18));
        out.put('\n');
      }
      out.printf("rtn_typename_len             = %d\n", static_cast<int32_t>(typeNameLen));
      break;
    }
    default:
      // The byte is shown in hex, since an unknown value may not be a printable character.
      out.printf("routine type                 = %x (UNKNOWN)\n", static_cast<uint32_t>(type));
      break;
  }
  printCommonCacheEntry(out, e, false);
  out.write("\nSYSRTNAUTH INFO\n===============\n");
  // Room for 26 characters and a terminating zero, made from the 10 packed bytes at 360. The zero
  // fill and the bounded length below keep the print inside the array.
  char stamp[27] = {};
  engine::sqlvputs(e.sub(360, 10), stamp, sizeof stamp);
  out.printf("Earliest Grant Timestamp     = %s\n", std::string_view(stamp, strnlen(stamp, sizeof stamp)));
  printAuthorizations(out, e, 104, static_cast<uint32_t>(CatalogCacheType::SYSRTNAUTH), detail);
}

void formatSysXsrObjects(Out& out, const Bytes& e) {
  out.printf("xsr_id                      = %u\n", e.u32(104));
  printCommonCacheEntry(out, e, true);
  // The section starts at 112. It prints the grammar pointer without following it, so no engine
  // memory is needed and the detail argument is a plain 0.
  fmt_SYSXSROBJECTS_INFO(out, e.from(112), 0);
}

}  // namespace

// The public entry formatters work on a record alone: they pass no engine memory, so pointers are
// printed, and detail 1 yields notices for the non-null ones instead of their contents. Use
// dispatchCatcacheEntry to follow them.
int32_t fmt_CATCACHE_SYSTABLES_ENTRY(Out& out, Bytes data, int32_t detail) {
  formatSysTables(out, data, detail, nullptr);
  return 0;
}
// Loses nothing without engine memory, since this entry has no pointers to follow; detail merely
// adds the decoded authority bits.
int32_t fmt_CATCACHE_SYSDBAUTH_ENTRY(Out& out, Bytes data, int32_t detail) {
  formatSysDbAuth(out, data, detail);
  return 0;
}
int32_t fmt_CATCACHE_SYSRTNS_ENTRY(Out& out, Bytes data, int32_t detail) {
  formatSysRtns(out, data, detail, nullptr);
  return 0;
}
// In detail 1 a non-empty element list ends in the notice here, because its elements lie outside
// the record.
int32_t fmt_CATCACHE_SYSRTNS_PROCSCHEMA_ENTRY(Out& out, Bytes data, int32_t detail) {
  formatProcSchemas(out, data, detail, nullptr);
  return 0;
}
int32_t fmt_CATCACHE_SYSRTNAUTH_ENTRY(Out& out, Bytes data, int32_t detail) {
  formatSysRtnAuth(out, data, detail);
  return 0;
}
int32_t fmt_CATCACHE_SYSDATATYPES_ENTRY(Out& out, Bytes data, int32_t detail) {
  formatSysDataTypes(out, data, detail, nullptr);
  return 0;
}
int32_t fmt_CATCACHE_SYSCODEPROPERTIES_ENTRY(Out& out, Bytes data, int32_t detail) {
  formatSysCodeProperties(out, data, detail, nullptr);
  return 0;
}
int32_t fmt_CATCACHE_SYSNODEGROUPS_ENTRY(Out& out, Bytes data, int32_t detail) {
  formatSysNodeGroups(out, data, detail);
  return 0;
}
int32_t fmt_CATCACHE_OPTPROFILES_ENTRY(Out& out, Bytes data, int32_t detail) {
  formatOptProfiles(out, data, detail);
  return 0;
}
// Takes no detail, as there is nothing more to show for this cache.
int32_t fmt_CATCACHE_SYSXSROBJECTS_ENTRY(Out& out, Bytes data) {
  formatSysXsrObjects(out, data);
  return 0;
}

// Gives the fixed size only: a SYSDBAUTH entry's authid can extend beyond it, and readEntry adds
// that part itself.
uint32_t catcacheEntrySize(uint32_t cacheType) {
  switch (static_cast<CatalogCacheType>(cacheType)) {
    case CatalogCacheType::SYSTABLES: return kCATCACHE_SYSTABLES_ENTRY.size;
    case CatalogCacheType::SYSRTNS: return kCATCACHE_SYSRTNS_ENTRY.size;
    case CatalogCacheType::SYSRTNS_PROCSCHEMAS: return kCATCACHE_SYSRTNS_PROCSCHEMA_ENTRY.size;
    case CatalogCacheType::SYSDATATYPES: return kCATCACHE_SYSDATATYPES_ENTRY.size;
    case CatalogCacheType::SYSCODEPROPERTIES: return kCATCACHE_SYSCODEPROPERTIES_ENTRY.size;
    case CatalogCacheType::SYSNODEGROUPS: return kCATCACHE_SYSNODEGROUPS_ENTRY.size;
    case CatalogCacheType::OPTPROFILES: return kCATCACHE_OPTPROFILES_ENTRY.size;
    case CatalogCacheType::SYSDBAUTH: return kCATCACHE_SYSDBAUTH_ENTRY.size;
    case CatalogCacheType::SYSRTNAUTH: return kCATCACHE_SYSRTNAUTH_ENTRY.size;
    case CatalogCacheType::SYSXSROBJECTS: return kCATCACHE_SYSXSROBJECTS_ENTRY.size;
    // Zero means "no layout known", not an empty entry; readEntry answers it by reading the common
    // head.
    default: return 0;
  }
}

// The way in for live data: caches whose entries point to further data get the memory, the others
// do not. A new cache type needs a case both here and in catcacheEntrySize.
void dispatchCatcacheEntry(Out& out, uint32_t cacheType, Bytes e, int32_t detail, const engine::EngineMemory* memory) {
  switch (static_cast<CatalogCacheType>(cacheType)) {
    case CatalogCacheType::SYSTABLES: formatSysTables(out, e, detail, memory); break;
    case CatalogCacheType::SYSRTNS: formatSysRtns(out, e, detail, memory); break;
    case CatalogCacheType::SYSRTNS_PROCSCHEMAS: formatProcSchemas(out, e, detail, memory); break;
    case CatalogCacheType::SYSDATATYPES: formatSysDataTypes(out, e, detail, memory); break;
    case CatalogCacheType::SYSCODEPROPERTIES: formatSysCodeProperties(out, e, detail, memory); break;
    case CatalogCacheType::SYSNODEGROUPS: formatSysNodeGroups(out, e, detail); break;
    case CatalogCacheType::OPTPROFILES: formatOptProfiles(out, e, detail); break;
    case CatalogCacheType::SYSDBAUTH: formatSysDbAuth(out, e, detail); break;
    case CatalogCacheType::SYSRTNAUTH: formatSysRtnAuth(out, e, detail); break;
    case CatalogCacheType::SYSXSROBJECTS: formatSysXsrObjects(out, e); break;
    // Prints nothing, not even the common head, so in an LRU listing such an entry appears as its
    // banner alone.
    default: break;
  }
}

}  // namespace qx5

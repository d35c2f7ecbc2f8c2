// Catalog cache entries: key lines, the common head with its lock-name or
// latch usage field, the INFO sections, authority bits, and the detail
// paths that follow stored pointers through an engine memory image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/catcache_entries.h"
#include "route_checks.h"

using qx5::Bytes;
using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// Each call formats into a fresh Out, so text from one formatter call cannot leak into the next
// comparison.
template <class F>
std::string capture(F&& f) {
  Out out;
  f(out);
  return out.text();
}

// A common head with distinctive values; the usage field is a lock name
// or, for the authorization caches, the latch word 11 22 33 44.
void putHead(Data& d, uint32_t type, uint32_t status, bool usageLock) {
  // Each pointer gets its own value, so a formatter that reads the wrong offset or swaps two links
  // fails the comparison. Everything written here lies below offset 104, where the keys of the
  // entries begin, so tests may fill keys before or after this call.
  d.u32(0, 0x11110000).u32(4, 0x22220000).u32(8, 0x33330000).u32(12, 0x44440000).u32(16, 0x55550000);
  d.u32(20, 0x66660000).u32(24, type).u32(28, status).u32(32, 0x00A0B0C0).u32(36, 7);
  // The loading lock name takes 13 bytes, from 40 to 52, and prints as one run of hex: 1234, abcd,
  // 01020304, deadbeef, 5a. The 0xEE at 53 lies just past it and must not appear in the output.
  d.u16(40, 0x1234).u16(42, 0xABCD).u32(44, 0x01020304).u32(48, 0xDEADBEEF).u8(52, 0x5A).u8(53, 0xEE);
  // The same bytes at 56 have two readings. Most caches hold a 13-byte lock name there, while
  // SYSDBAUTH and SYSRTNAUTH hold a 4-byte latch, so the flag has to agree with the formatter
  // under test.
  if (usageLock)
    d.u16(56, 1).u16(58, 2).u32(60, 3).u32(64, 4).u8(68, 5);
  else
    d.bytes(56, {0x11, 0x22, 0x33, 0x44});
  // Each time is a pair of words printed as nine digits apiece, so 12 and 345 give
  // 000000012000000345. The word at 76 is all ones and has no line in headLines, so printing it
  // would break the exact comparison.
  d.u32(72, 0x0BADF00D).u32(76, 0xFFFFFFFF).u32(80, 12).u32(84, 345).u32(88, 6).u32(92, 7).u32(96, 42);
}

// Builds the text expected for the values of putHead; the two must change together. Lines follow
// print order, not storage order: recordID from offset 72 comes before the links from offset 0 on.
// The caller passes the type, status and usage lines, since these vary between tests.
std::string headLines(const std::string& typeLine, const std::string& statusLine, const std::string& usageLines) {
  return "\nCOMMON CACHE ENTRY INFO\n=======================\n" + typeLine + statusLine +
         "recordID                     = 0x0badf00d\n"
         "insert time                  = 000000012000000345\n"
         "reference time               = 000000006000000007\n"
         "Last referencing agent ID    = 000000042\n"
         "loading_lockname             = 1234abcd01020304deadbeef5a\n" +
         usageLines +
         "undeletable_ctr              = 7\n"
         "entry_flags                  = 0x00a0b0c0\n"
         "p_anchor                     = 0x11110000\n"
         "next                         = 0x22220000\n"
         "prev                         = 0x33330000\n"
         "lru_next                     = 0x44440000\n"
         "lru_prev                     = 0x55550000\n"
         "defunct_next                 = 0x66660000\n";
}
// The digits join the five fields that putHead writes at 56: 0001, 0002, 00000003, 00000004 and
// 05.
const std::string kUsageLock = "usage_lockname               = 00010002000000030000000405\n";
// The latch at offset 56 of a record that lies at file offset 0x100.
const std::string kUsageLatch = "usage_latch                  = 0x11223344\t(Latch Address: 00000138)\nspinlock(44332211)\n";

TEST(CatcacheEntries, RoutesAndNeeds) {
  const struct {
    const char* title;
    const char* target;
    // The smallest record length the formatter accepts. For SYSDBAUTH it is 115, the offset where
    // the authid text starts, because that text may be cut short by the end of the record.
    uint32_t need;
  } cases[] = {
      {"CATCACHE SYSTABLES ENTRY", "fmt_CATCACHE_SYSTABLES_ENTRY", 729},
      {"CATCACHE SYSDBAUTH ENTRY", "fmt_CATCACHE_SYSDBAUTH_ENTRY", 115},
      {"CATCACHE SYSRTNS ENTRY", "fmt_CATCACHE_SYSRTNS_ENTRY", 280},
      {"CATCACHE SYSRTNS PROCSCHEMA ENTRY", "fmt_CATCACHE_SYSRTNS_PROCSCHEMA_ENTRY", 246},
      {"CATCACHE SYSRTNAUTH ENTRY", "fmt_CATCACHE_SYSRTNAUTH_ENTRY", 370},
      {"CATCACHE SYSDATATYPES ENTRY", "fmt_CATCACHE_SYSDATATYPES_ENTRY", 112},
      {"CATCACHE SYSCODEPROPERTIES ENTRY", "fmt_CATCACHE_SYSCODEPROPERTIES_ENTRY", 124},
      {"CATCACHE SYSNODEGROUPS ENTRY", "fmt_CATCACHE_SYSNODEGROUPS_ENTRY", 128},
      {"CATCACHE OPTPROFILES ENTRY", "fmt_CATCACHE_OPTPROFILES_ENTRY", 267},
      {"CATCACHE ROUTINE DESCRIPTOR", "fmt_SYSRTNS_INFO", 172},
  };
  // For each title the loop checks both which formatter it reaches and the length below which a
  // record is refused.
  for (const auto& c : cases) {
    qx5test::expectRoutesTo(c.title, c.target);
    qx5test::expectRefusesShortRecord(c.title, c.need);
  }
}

TEST(CatcacheEntries, SysTablesEntry) {
  // The entry is 272 bytes of head and keys followed by the 457-byte INFO section: 272 + 457 =
  // 729.
  Data d(729);
  // The schema text has 6 characters but its stored length is 8. The length is used as the print
  // width, so QX5SYS comes out with two blanks in front of it.
  d.text(104, "QX5SYS").u16(262, 8).text(134, "ORDERS").u16(264, 6);
  putHead(d, 1, 2, true);
  // Offsets below are relative to the section, which lets them be compared directly with tests
  // that pass a 457-byte section on its own.
  const size_t i = 272;  // SYSTABLES INFO
  // The relation descriptor is null with length 0. At detail 0 it still gets its lines, printed as
  // zeros.
  d.u32(i + 0, 0x0A000000).u32(i + 4, 0x0B000000).u32(i + 8, 0).u32(i + 12, 0x0D000000).u32(i + 16, 0x0E000000);
  d.u32(i + 20, 0x0F000000).u32(i + 24, 4096).u32(i + 28, 100).u32(i + 32, 200).u32(i + 36, 0).u32(i + 40, 400);
  // The object ID is read as unsigned 16 bits, so 0xFFFE prints as 65534 and not as -2.
  d.u32(i + 44, 500).u32(i + 48, 0xBEEF).u32(i + 52, 3).u16(i + 56, 0xFFFE).u16(i + 58, 5).u16(i + 60, 3);
  // The constraint letters fill a field of 32 characters, from 264 to 295, and print
  // right-justified: YYNN gets 28 blanks in front.
  d.text(i + 264, "YYNN").text(i + 296, "BASEX").text(i + 424, "QX5").u8(i + 454, 'S').u8(i + 455, 'N').u8(i + 456, 'C');
  const std::string want = std::string("schema                       =   QX5SYS\n") +
                           "schema_len                   = 8\n"
                           "name                         = ORDERS\n"
                           "name_len                     = 6\n" +
                           headLines("entry_type                   = 1 (SYSTABLES)\n",
                                     "entry_status                 = 2 (VALID)\n", kUsageLock) +
                           "\nSYSTABLES INFO\n==============\n"
                           "type                         = S (SUMMARY TABLE))\n"
                           "objectID                     = 65534\n"
                           "poolID                       = 3\n"
                           "table_desc                   = 0A000000\n"
                           "view_desc                    = 0B000000\n"
                           "rel_desc                     = 00000000\n"
                           "check_desc                   = 0D000000\n"
                           "trig_desc                    = 0E000000\n"
                           "table_desc_len               = 100\n"
                           "view_desc_len                = 200\n"
                           "rel_desc_len                 = 0\n"
                           "check_desc_len               = 400\n"
                           "trig_desc_len                = 500\n"
                           "check_pending_status         = C (CHECK PENDING)\n"
                           "access_mode                  = N (NO ACCESS)\n"
                           "const_checked                =                             YYNN\n"
                           "base_schema                  = QX5\n"
                           "base_schema_len              = 3\n"
                           "base_name                    = BASEX\n"
                           "base_name_len                = 5\n"
                           "systables_flags              = beef\n"
                           "p_desc_memory                = 0F000000\n"
                           "total_desc_size              = 4096\n";
  // The whole output is compared, so an added, missing or reordered line fails. No memory is
  // passed, and at detail 0 the descriptor pointers are printed but not followed.
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_SYSTABLES_ENTRY(o, view(d), 0); }), want);
}

TEST(CatcacheEntries, TableLetterLines) {
  const struct {
    uint8_t type, access, pending;
    const char* typeLine;
    const char* accessLine;
    const char* pendingLine;
  } cases[] = {
      {'A', 'R', 'N', "type                         = A (ALIAS)\n", "access_mode                  = R (READ ONLY)\n",
       "check_pending_status         = N (NORMAL)\n"},
      {'W', 'D', 'X', "type                         = W (TYPED VIEW)\n",
       "access_mode                  = D (NO DATA MOVEMENT)\n", "check_pending_status         = X (INOPERATIVE)\n"},
      {'q', 'F', 'z', "type                         = 0x71 (UNKNOWN TYPE)\n",
       "access_mode                  = F (FULL ACCESS)\n", "check_pending_status         = 0x7a (UNKNOWN)\n"},
      {'T', 0, 'C', "type                         = T (TABLE OR NICKNAME)\n",
       "access_mode                  = 0x00 (UNKNOWN)\n", "check_pending_status         = C (CHECK PENDING)\n"},
  };
  // Letters without a known meaning print as their byte in hex: 'q' gives 0x71, 'z' gives 0x7a and
  // a zero byte gives 0x00.
  for (const auto& c : cases) {
    Data s(457);
    // The three letters sit in the last three bytes of the section, so 457 is the smallest size
    // that holds them all.
    s.u8(454, c.type).u8(455, c.access).u8(456, c.pending);
    const std::string text = capture([&](Out& o) { qx5::fmt_SYSTABLES_INFO(o, view(s), 0); });
    EXPECT_NE(text.find(c.typeLine), std::string::npos) << text;
    EXPECT_NE(text.find(c.accessLine), std::string::npos) << text;
    EXPECT_NE(text.find(c.pendingLine), std::string::npos) << text;
  }
}

TEST(CatcacheEntries, EntryTypeAndStatusCodes) {
  // Type 6 has no name in the common head, although the command tests use it for USERTEMP. Unknown
  // codes print as eight hex digits, known ones in decimal.
  const struct {
    uint32_t type, status;
    const char* typeLine;
    const char* statusLine;
  } cases[] = {
      {6, 6, "entry_type                   = 0x00000006 (UNKNOWN ENTRY TYPE)\n",
       "entry_status                 = 6 (DEFUNCT)\n"},
      {3, 5, "entry_type                   = 3 (SYSROUTINES PROCEDURE SCHEMA LIST)\n",
       "entry_status                 = 5 (NOT LOADED GRANT/REVOKE IN PROGRESS)\n"},
      {10, 0x7F, "entry_type                   = 10 (SYSROUTINEAUTH)\n",
       "entry_status                 = 0x0000007f (UNKNOWN STATUS)\n"},
  };
  for (const auto& c : cases) {
    Data d(112);
    // The formatter prints whatever type is stored and does not insist on its own. That lets one
    // small SYSDATATYPES record serve to test the names of other types.
    putHead(d, c.type, c.status, true);
    d.u16(104, 77);
    const std::string want = "type_id                      = 77\n" + headLines(c.typeLine, c.statusLine, kUsageLock) +
                             "\nSYSDATATYPES INFO\n=================\ntype_desc                    = 00000000\n";
    EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_SYSDATATYPES_ENTRY(o, view(d), 0); }), want);
  }
}

TEST(CatcacheEntries, SysDbAuthEntryWithLatchAndAuthIdToRecordEnd) {
  // The authid runs to the end of the record: 3 bytes here, its length 8.
  Data d(118);
  // SYSDBAUTH carries a latch in the usage field, hence false here and kUsageLatch in the expected
  // text.
  putHead(d, 9, 2, false);
  // Only three authid bytes remain after offset 115 while the length says 8. The text stops at the
  // record's end and the length still sets the width, so BOB prints after five blanks.
  d.u32(104, 0x12).u32(108, 0x200).u16(112, 8).u8(114, 'G').text(115, "BOB");
  const std::string want = std::string("authid                       =      BOB\n") +
                           "authid_len                   = 8\n"
                           "authid type                  = G (GROUP)\n" +
                           headLines("entry_type                   = 9 (SYSDBAUTH)\n",
                                     "entry_status                 = 2 (VALID)\n", kUsageLatch) +
                           "\nSYSDBAUTH INFO\n==============\n"
                           "Authorizations               = 0x00000012\n"
                           "Cumulative Delta             = 0x00000200\n";
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_SYSDBAUTH_ENTRY(o, view(d, 0x100), 0); }), want);
  // At detail 1 the bit names follow each value.
  const std::string detail = capture([&](Out& o) { qx5::fmt_CATCACHE_SYSDBAUTH_ENTRY(o, view(d, 0x100), 1); });
  // The value 0x12 splits into 0x02 for DBADM and 0x10 for CONNECT. The delta is split by the same
  // table, where 0x200 is the group form of DBADM.
  EXPECT_NE(detail.find("Authorizations               = 0x00000012\n"
                        "                       DBADM = 0x00000002\n"
                        "                     CONNECT = 0x00000010\n"
                        "Cumulative Delta             = 0x00000200\n"
                        "                 DBADM GROUP = 0x00000200\n"),
            std::string::npos)
      << detail;
}

TEST(CatcacheEntries, AuthIdTypes) {
  // User and group have a name in parentheses. Another letter, such as 'R', prints alone, not in
  // hex as unknown table letters do.
  const struct {
    uint8_t type;
    const char* line;
  } cases[] = {{'U', "authid type                  = U (USER)\n"},
               {'G', "authid type                  = G (GROUP)\n"},
               {'R', "authid type                  = R\n"}};
  for (const auto& c : cases) {
    // At 115 bytes the record ends before the authid text begins, which is the shortest case the
    // formatter accepts. The length of 0 must print without any text being read.
    Data d(115);
    d.u8(114, c.type);
    const std::string text = capture([&](Out& o) { qx5::fmt_CATCACHE_SYSDBAUTH_ENTRY(o, view(d), 0); });
    EXPECT_NE(text.find(std::string("authid_len                   = 0\n") + c.line), std::string::npos) << text;
  }
}

// A SYSRTNAUTH entry with the given routine type and lengths.
Data rtnAuth(uint8_t routineType, int16_t spnameLen, int16_t typeNameLen) {
  // Gives both routine authorization tests the same record, varying only what they study: the
  // routine type and the two lengths that may be -1.
  Data d(370);
  putHead(d, 10, 4, false);
  // The authorizations value 0x10003 holds three bits: 1, 2 and 0x10000. The 0xFFFF at 116 is the
  // type schema length, which prints as 4294967295, while the lengths at 118 and 120 print as
  // signed numbers.
  d.u32(104, 0x10003).u32(108, 0).u16(112, 6).u16(114, 5).u16(116, 0xFFFF);
  // The casts keep the bit pattern, so a length of -1 is stored as 0xFFFF.
  d.u16(118, static_cast<uint16_t>(spnameLen)).u16(120, static_cast<uint16_t>(typeNameLen));
  d.u8(122, 'U').u8(123, routineType).text(124, "QX5ADM").text(154, "QX5RT").text(214, "SPEC01");
  d.text(342, "TYPEN").text(184, "QX5TYP");
  // The grant timestamp is packed decimal, two digits per byte: the first two bytes form the year
  // and the last three the microseconds. Its ten bytes fill 360 to 369, the end of the record.
  d.bytes(360, {0x20, 0x26, 0x12, 0x19, 0x04, 0x52, 0x07, 0x12, 0x34, 0x56});
  return d;
}

TEST(CatcacheEntries, SysRtnAuthProcedure) {
  // A specific name length of -1 makes the name print as an asterisk, even though the record still
  // contains SPEC01 at 214.
  const Data d = rtnAuth('P', -1, 0);
  // For a procedure the type schema and type name lines are left out, so the head follows directly
  // after the routine type. The last value is 0 and therefore has no bit names under it, even at
  // detail 1.
  const std::string want =
      std::string("authid                       = QX5ADM\n") +
      "authid_len                   = 6\n"
      "authid type                  = U (USER)\n"
      "routine schema               = QX5RT\n"
      "rtn_schema_len               = 5\n"
      "routine specific name        = *\n"
      "rtn_spname_len               = -1\n"
      "routine type                 = P (PROCEDURE)\n" +
      headLines("entry_type                   = 10 (SYSROUTINEAUTH)\n",
                "entry_status                 = 4 (VALID RESERVED)\n", kUsageLatch) +
      "\nSYSRTNAUTH INFO\n===============\n"
      "Earliest Grant Timestamp     = 2026-12-19-04.52.07.123456\n"
      "Authorizations               = 0x00010003\n"
      "                     EXECUTE = 0x00000001\n"
      "          EXECUTE WITH GRANT = 0x00000002\n"
      "               EXECUTE GROUP = 0x00010000\n"
      "Cumulative Delta             = 0x00000000\n";
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_SYSRTNAUTH_ENTRY(o, view(d, 0x100), 1); }), want);
}

TEST(CatcacheEntries, SysRtnAuthRoutineTypes) {
  // Only methods print the type schema and type name lines. The F and X cases prove their absence
  // by ending in the blank line and the start of the common head. The unknown type 'X' prints as
  // its hex byte, 58.
  const struct {
    uint8_t type;
    int16_t spnameLen, typeNameLen;
    std::string lines;
  } cases[] = {
      {'M', 6, 5,
       "routine specific name        = SPEC01\n"
       "rtn_spname_len               = 6\n"
       "routine type                 = M (METHOD)\n"
       "routine type schema          = QX5TYP\n"  // width -1: left-justified
       "rtn_typeschema_len           = 4294967295\n"
       "routine type name        = TYPEN\n"
       "rtn_typename_len             = 5\n"},
      {'M', 8, -1,
       "routine specific name        =   SPEC01\n"
       "rtn_spname_len               = 8\n"
       "routine type                 = M (METHOD)\n"
       "routine type schema          = QX5TYP\n"
       "rtn_typeschema_len           = 4294967295\n"
       "routine type name            = *\n"
       "rtn_typename_len             = -1\n"},
      {'F', 6, 0, "rtn_spname_len               = 6\nroutine type                 = F (FUNCTION)\n\nCOMMON"},
      {'X', 6, 0, "rtn_spname_len               = 6\nroutine type                 = 58 (UNKNOWN)\n\nCOMMON"},
  };
  // The search covers adjoining lines as one string, so it checks their order and that nothing
  // comes between them, not just their presence.
  for (const auto& c : cases) {
    const Data d = rtnAuth(c.type, c.spnameLen, c.typeNameLen);
    const std::string text = capture([&](Out& o) { qx5::fmt_CATCACHE_SYSRTNAUTH_ENTRY(o, view(d), 0); });
    EXPECT_NE(text.find(c.lines), std::string::npos) << text;
  }
}

TEST(CatcacheEntries, SmallEntries) {
  {
    Data d(280);
    putHead(d, 2, 1, true);
    // A routine id above 2147483647 shows that the field is printed unsigned; as a signed number,
    // 4000000000 would come out negative.
    d.u32(104, 4000000000u).u16(108, 6).u16(110, 4).text(112, "QX5SYS").text(142, "PROC").u32(272, 0x0C0C0000);
    d.u32(276, 88);
    // The labels in this section differ in width, with rtn_desc one column wider than rtn_name.
    // The comparison is exact, so the difference must be kept.
    const std::string want = "routine_id                   = 4000000000\n" +
                             headLines("entry_type                   = 2 (SYSROUTINES)\n",
                                       "entry_status                 = 1 (NOT LOADED)\n", kUsageLock) +
                             "\nSYSRTNS INFO\n============\n"
                             "rtn_schema                  = QX5SYS\n"
                             "rtn_schema_len              = 6\n"
                             "rtn_name                    = PROC\n"
                             "rtn_name_len                = 4\n"
                             "rtn_desc                     = 0C0C0000\n"
                             "rtn_desc_len                = 88\n";
    EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_SYSRTNS_ENTRY(o, view(d), 0); }), want);
  }
  {
    Data d(124);
    putHead(d, 5, 2, true);
    // The object type is stored at 116, after the three ids, but is printed first. Different
    // values in each id expose any mix-up among them.
    d.u32(104, 11).u32(108, 22).u32(112, 33).u8(116, 'L').u32(120, 0x0ABC0000);
    const std::string want = std::string("object_type                   = L\n") +
                             "object_id                     = 11\n"
                             "lib_id                        = 22\n"
                             "libversion                    = 33\n" +
                             headLines("entry_type                   = 5 (SYSCODEPROPERTIES)\n",
                                       "entry_status                 = 2 (VALID)\n", kUsageLock) +
                             "\nSYSCODEPROPERTIES INFO\n======================\nprogram                      = 0ABC0000\n";
    EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_SYSCODEPROPERTIES_ENTRY(o, view(d), 0); }), want);
  }
  {
    Data d(128);
    putHead(d, 7, 2, true);
    // The map id is a signed 16-bit number, so 0xFFFD prints as -3.
    d.text(104, "QX5NG1").u16(122, 6).u16(124, 0xFFFD).u16(126, 9);
    const std::string want = std::string("ng_name                     = QX5NG1\n") + "ng_name_len                 = 6\n" +
                             headLines("entry_type                   = 7 (SYSNODEGROUPS)\n",
                                       "entry_status                 = 2 (VALID)\n", kUsageLock) +
                             "\nSYSNODEGROUPS INFO\n======================\n"
                             "pmap_id              = -3\n"
                             "rebalance_pmap_id    = 9\n";
    EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_SYSNODEGROUPS_ENTRY(o, view(d), 0); }), want);
  }
  // A flag of 2 must print T just like 1 would, because the test is for nonzero, not for one
  // particular value.
  for (uint8_t flag : {uint8_t{0}, uint8_t{2}}) {
    Data d(267);
    putHead(d, 8, 2, true);
    // The name has 8 characters and a stored length of 10, so it gets two blanks in front. The
    // flag at 266 is the last byte of the 267-byte record.
    d.text(104, "QX5").u16(262, 3).text(134, "PROFILE1").u16(264, 10).u8(266, flag);
    const std::string want = std::string("schema                       = QX5\n") +
                             "schema_len                   = 3\n"
                             "name                         =   PROFILE1\n"
                             "name_len                     = 10\n"
                             "unicode_stmts                = " +
                             (flag ? "T" : "F") + "\n" +
                             headLines("entry_type                   = 8 (OPTPROFILES)\n",
                                       "entry_status                 = 2 (VALID)\n", kUsageLock) +
                             "\nOPTPROFILES INFO\n======================\n";
    EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_OPTPROFILES_ENTRY(o, view(d), 0); }), want);
  }
  {
    Data d(116);
    putHead(d, 11, 2, true);
    // The all-ones word at 108 lies between the id and the grammar pointer and has no line in the
    // expected text.
    d.u32(104, 123456).u32(108, 0xFFFFFFFF).u32(112, 0x0DD00000);
    const std::string want = "xsr_id                      = 123456\n" +
                             headLines("entry_type                   = 11 (SYSXSROBJECTS)\n",
                                       "entry_status                 = 2 (VALID)\n", kUsageLock) +
                             "\nSYSXSROBJECTS INFO\n=================\nxsr_grammar                    = 0DD00000\n";
    // This formatter takes no detail argument, unlike the other entry formatters called in this
    // test.
    EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_SYSXSROBJECTS_ENTRY(o, view(d)); }), want);
  }
}

TEST(CatcacheEntries, NameLengthsPastTheirFields) {
  // A length larger than the field pads; the text never reads past the field.
  Data d(128);
  // The length is written after the text because 26 letters starting at 104 run across offset 122,
  // where the length is stored. The name field itself is 18 bytes, 104 to 121, so the output stops
  // at R and gets two blanks to reach the width of 20.
  d.text(104, "ABCDEFGHIJKLMNOPQRSTUVWXYZ").u16(122, 20);
  const std::string text = capture([&](Out& o) { qx5::fmt_CATCACHE_SYSNODEGROUPS_ENTRY(o, view(d), 0); });
  EXPECT_EQ(text.rfind("ng_name                     =   ABCDEFGHIJKLMNOPQR\n", 0), 0u) << text;
}

TEST(CatcacheEntries, AuthorityBits) {
  // The first argument is the entry type code and picks the table of bit names: 9 for SYSDBAUTH,
  // 10 for SYSRTNAUTH.
  EXPECT_EQ(capture([](Out& o) { qx5::printAuthorityBits(o, 9, 0x12); }),
            "                       DBADM = 0x00000002\n                     CONNECT = 0x00000010\n");
  // Table order, not bit order: SECURITYADM before LIBRARYADM.
  EXPECT_EQ(capture([](Out& o) { qx5::printAuthorityBits(o, 9, 0x280000); }),
            "                 SECURITYADM = 0x00200000\n                  LIBRARYADM = 0x00080000\n");
  // The value 0x80008 combines bit 0x8 with bit 0x80000, which is its group form 16 bits higher.
  EXPECT_EQ(capture([](Out& o) { qx5::printAuthorityBits(o, 10, 0x80008); }),
            " EXECUTE SCHEMA * WITH GRANT = 0x00000008\n  EXECUTE * WITH GRANT GROUP = 0x00080000\n");
  // A type without a table of names prints nothing, even with every bit set.
  EXPECT_EQ(capture([](Out& o) { qx5::printAuthorityBits(o, 1, 0xFFFFFFFF); }), "");
}

TEST(CatcacheEntries, ProcSchemaListAtDetailOne) {
  Data d(246);
  putHead(d, 3, 2, true);
  // The keys say three elements of 312 bytes, and 3 * 312 = 936 is the stored list size. The
  // memory image below holds only two of them.
  d.text(104, "PROCA").u16(232, 5).u16(234, 2).u16(236, 3).u32(240, 0x50000000).u16(244, 936);
  // Two elements in memory, three asked for.
  Data list(2 * 312);
  // The first element sets each length to match its text, and a negative routine id shows that
  // this field is signed here, unlike the id in a SYSRTNS entry.
  list.i32(0, -5).u16(4, 2).u16(6, 6).u16(8, 5).u16(10, 4).text(12, "QX5SYS").text(42, "PROCA").text(170, "SP01");
  list.u8(308, 'P');
  // The second element leaves its names and lengths at zero, so the lines must still print with
  // nothing after the equals sign.
  list.i32(312, 77).u8(312 + 308, 'F');
  qx5::engine::EngineMemory mem;
  // Only 624 bytes are mapped, so the walk must stop after element 1 and say so instead of reading
  // a third element.
  mem.map(0x50000000, view(list, 0x50000000));
  const std::string keys = "rtn_name                     = PROCA\nrtn_name_Len                 = 5\n"
                           "parm_count                   = 2\n";
  const std::string info = "\nSYSRTNS_PROCSCHEMAS INFO\n========================\n"
                           "num_elements                = 3\n"
                           "rtn_res_list                = 50000000\n"
                           "rtn_res_list_size           = 936\n";
  // The createdts line shows the field's address in engine memory, not its content. The field is
  // 298 bytes into an element, so the first gives 5000012a and the second, at 312 + 298 = 610,
  // gives 50000262.
  const std::string elements =
      "\nElement                      = 0\n-----------------------------------\n"
      "routine_id                   = -5\n"
      "parm_count                   = 2\n"
      "rtn_schema_len               = 6\n"
      "rtn_name_len                 = 5\n"
      "rtn_spname_len               = 4\n"
      "rtn_schema                   = QX5SYS\n"
      "rtn_name                     = PROCA\n"
      "rtn_spname                   = SP01\n"
      "createdts                    =   5000012a\n"
      "routinetype                  = P\n"
      "\nElement                      = 1\n-----------------------------------\n"
      "routine_id                   = 77\n"
      "parm_count                   = 0\n"
      "rtn_schema_len               = 0\n"
      "rtn_name_len                 = 0\n"
      "rtn_spname_len               = 0\n"
      "rtn_schema                   = \n"
      "rtn_name                     = \n"
      "rtn_spname                   = \n"
      "createdts                    =   50000262\n"
      "routinetype                  = F\n"
      "*** rtn_res_list: the engine memory holds no more elements; the rest is not followed ***\n";
  const std::string head = headLines("entry_type                   = 3 (SYSROUTINES PROCEDURE SCHEMA LIST)\n",
                                     "entry_status                 = 2 (VALID)\n", kUsageLock);
  // At detail 0 the output ends with the section, though the list pointer is set.
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_CATCACHE_SYSRTNS_PROCSCHEMA_ENTRY(o, view(d), 0); }), keys + head + info);
  // The dispatcher picks the formatter from type code 3. With detail 1 and a memory image, the
  // same text is followed by the elements.
  EXPECT_EQ(capture([&](Out& o) { qx5::dispatchCatcacheEntry(o, 3, view(d), 1, &mem); }),
            keys + head + info + elements);
  // The section on its own prints the same INFO part.
  Data section(10);
  // The section begins at offset 236 of the entry, so its fields move down to 0, 4 and 8. With a
  // count of 1 the walk ends by the count, before the second mapped element.
  section.u16(0, 1).u32(4, 0x50000000).u16(8, 312);
  const std::string one = capture([&](Out& o) { qx5::fmt_SYSRTNS_PROCSCHEMAS_INFO(o, view(section), 1, &mem); });
  EXPECT_EQ(one.rfind("\nSYSRTNS_PROCSCHEMAS INFO\n========================\nnum_elements                = 1\n", 0), 0u);
  EXPECT_NE(one.find("routinetype                  = P\n"), std::string::npos);
  EXPECT_EQ(one.find("Element                      = 1"), std::string::npos);
}

TEST(CatcacheEntries, DescriptorsFollowedOnlyAtDetailOne) {
  Data s(457);
  // table_desc and rel_desc in memory, trig_desc not, view and check null.
  s.u32(0, 0x60000000).u32(28, 8).u32(8, 0x61000000).u32(36, 16).u32(16, 0x62000000).u32(44, 40);
  // The type letter is set because a zero byte would print as unknown; the descriptors are what
  // this test is about.
  s.u8(454, 'T');
  // The block is 16 bytes although the stored length is 8. Output that mentions 8 bytes therefore
  // proves that the stored length is used, not the size of the mapping.
  Data desc(16);
  desc.u32(0, 0xCAFEF00D);
  qx5::engine::EngineMemory mem;
  mem.map(0x60000000, view(desc, 0x60000000));
  const Data ri(16);
  mem.map(0x61000000, view(ri, 0x61000000));
  // Memory is passed here too, so the missing descriptors result from detail 0 and not from having
  // nothing to read.
  const std::string zero = capture([&](Out& o) { qx5::fmt_SYSTABLES_INFO(o, view(s), 0, &mem); });
  const std::string last = "total_desc_size              = 0\n";
  // The sizes are unsigned, so the subtraction in the next statement would wrap around on a short
  // output. ASSERT ends the test before that can happen.
  ASSERT_GT(zero.size(), last.size());
  EXPECT_EQ(zero.substr(zero.size() - last.size()), last);
  const std::string one = capture([&](Out& o) { qx5::fmt_SYSTABLES_INFO(o, view(s), 1, &mem); });
  ASSERT_GT(one.size(), zero.size());
  // Detail 1 may only append: its text must start with the complete detail 0 text.
  EXPECT_EQ(one.substr(0, zero.size()), zero);
  // The table descriptor goes to the engine's formatter, 8 bytes (its stored length).
  EXPECT_NE(one.find("dump_pd"), std::string::npos) << one;
  EXPECT_NE(one.find("the 8 bytes"), std::string::npos) << one;
  // The view descriptor is null, so it is skipped silently. Only a pointer that is set but not
  // mapped, like trig_desc, gets a message.
  EXPECT_EQ(one.find("vd_format"), std::string::npos) << one;
  // A failed find gives npos, the largest value, so the order check on rel and trig would pass
  // with the trigger message missing. That is why trig is also compared with npos on its own.
  const size_t pd = one.find("dump_pd"), rel = one.find("REFERENTIAL PACKED DESCRIPTOR:"),
               trig = one.find("*** trig_desc: the engine memory does not hold it; the rest is not followed ***\n");
  EXPECT_LT(pd, rel);
  EXPECT_LT(rel, trig);
  EXPECT_NE(trig, std::string::npos) << one;
  EXPECT_EQ(one.find("CHECK"), std::string::npos) << one;
}

TEST(CatcacheEntries, RoutineDescriptorAtDetailOne) {
  Data s(172);
  // The section starts at 108 within a SYSRTNS entry, so the descriptor pointer at 272 is found at
  // 164 here and its length at 168.
  s.u32(164, 0x63000000).u32(168, 0x3BC);
  // The mapping is exactly as long as the stored length, 0x3BC or 956 bytes, so the whole
  // descriptor can be read.
  const Data rtn(0x3BC);
  qx5::engine::EngineMemory mem;
  mem.map(0x63000000, view(rtn, 0x63000000));
  // The detail level and the memory are passed to printSysRtnsInfo directly, which is the call
  // that can follow the descriptor.
  const std::string one = capture([&](Out& o) { qx5::printSysRtnsInfo(o, view(s), 1, &mem); });
  EXPECT_NE(one.find("*** ONLY SELECTED FIELDS ARE DISPLAYED ***"), std::string::npos) << one;
  // The dispatcher's path (detail 0) follows nothing.
  EXPECT_EQ(capture([&](Out& o) { qx5::fmt_SYSRTNS_INFO(o, view(s), 0); }).find("SELECTED"), std::string::npos);
}

}  // namespace

// Database control block: the block proper, the configuration copy, the
// latches and wait-posts again, the monitor counters and their trailer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/services/sqle_dbcb.h"
#include "route_checks.h"

using qx5::Out;
using qx5test::Data;
using qx5test::view;

namespace {

// Checks the text of a database control block built field by field, from its own lines through the
// configuration copy to the latches and monitor counters. The tests share one full-size record
// layout and compare ordered pieces, because the output is too long to state whole. Exact prefixes
// and suffixes pin where the text begins and ends. The size 0x45B5 ends right after the byte at
// 0x45B4, the last one the tests set.
constexpr uint32_t kSize = 0x45B5;

// Ignores the return value; a failure in these tests is seen through the text.
std::string format(const Data& d) {
  Out out;
  qx5::fmt_SQLE_DBCB(out, view(d));
  return out.text();
}

// Each piece appears, in this order, after the previous one.
void expectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
  size_t at = 0;
  for (const std::string& p : pieces) {
    const size_t found = text.find(p, at);
    // The message quotes the output from the current position, which helps to find a small
    // difference in a long piece. The position cannot exceed the text's length, so the substr call
    // is valid.
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": [" << p << "]\nin [" << text.substr(at, p.size() + 200) << "]";
    at = found + p.size();
  }
}

// Builds the padding of a hex dump row that is not full, where counting typed spaces would be
// error-prone.
std::string blanks(size_t n) { return std::string(n, ' '); }

// The same kSize is used for the route's need and for the records below, so a change of the block
// size has to be made in one place here.
TEST(SqleDbcb, RoutesAndNeedsTheWholeBlock) {
  for (const char* title : {"DBCB", "SQLEDBCB", "dbcb", "sqledbcb", "SQLE_DBCB"}) {
    qx5test::expectRoutesTo(title, "fmt_SQLE_DBCB");
    qx5test::expectRefusesShortRecord(title, kSize);
  }
}

TEST(SqleDbcb, BlockProperLinesInTableOrder) {
  Data d(kSize);
  // The order of these writes matters. "DBCBextra" spills over offsets 4 to 8, and the two numbers
  // then overwrite the spill. The identifier must still print as four characters although the next
  // byte is not zero.
  d.text(0x00, "DBCBextra").u32(0x04, 0x11223344).i32(0x08, -7).u32(0x0C, 0x0A0B0C0D);
  d.u32(0x2C, 0xABCDEF01).u32(0x38, 0x00000038);
  // Four state bytes with separate tables. 1, 2 and 4 have names in the first three, and 5 has
  // none in the fourth, which falls back to 0x00000005.
  d.u8(0x3C, 1).u8(0x3D, 2).u8(0x3E, 4).u8(0x3F, 5).u32(0x40, 0xBEEF);
  // 0xFFFE prints as -2, so the use count is read as signed 16-bit, while the 0xFFFF at 0x418C
  // prints as 65535.
  d.u16(0x44, 0xFFFE).u16(0x46, 3).text(0x48, "QX5DB1").text(0x51, "QX5INST1").text(0x70, "/qx5/data/QX5DB1");
  d.bytes(0x4170, {0x01, 0x02});
  // The latch appears here as raw bytes in memory order: 0xFEEDF00D is dumped as 0df0 edfe. The
  // row has 4 of 16 bytes, so both the hex and the character columns are padded to full width.
  d.u32(0x4180, 0xFEEDF00D).i32(0x4184, 943).i32(0x4188, 1208).u16(0x418C, 0xFFFF);
  d.u16(0x4194, 4242).u32(0x4198, 0xFFFFFFFF).u32(0x419C, 6);
  d.u32(0x41A0, 0xA0A0A0A0).u32(0x41A4, 0xA4);
  // The six parts are joined without separators. Two go out as eight hex digits and four as signed
  // decimals, so 7, -8, -1 and 9 run together as "7-8-19".
  d.u32(0x4220, 0x1F).u32(0x4224, 0x2E).u32(0x4228, 7).i32(0x422C, -8).u16(0x4230, 0xFFFF).u16(0x4232, 9);
  d.u32(0x4234, 0).u16(0x4238, 65535);
  // The limit at 0x44D4 is printed before the sum at 0x44D0, against the order of their offsets.
  d.i32(0x44D4, 1024).i32(0x44D0, 77).u32(0x44D8, 0x44D8).u32(0x44DC, 0);
  d.u32(0x44E4, 0x5A5A5A5A);
  // The top bit of the 16-bit options makes the value negative: 0x8000 is printed as -32768.
  d.u8(0x4507, 1).u8(0x4508, 2).u16(0x450A, 0x8000);
  // The largest 64-bit value shows that the counter is unsigned and not cut to 32 bits.
  d.u64(0x4548, 0xFFFFFFFFFFFFFFFFull).u32(0x4568, 0).u32(0x4578, 0x4578);
  d.u8(0x4594, 200).u32(0x4598, 0x4598).i32(0x45AC, -1).u8(0x45B4, 0xAB);
  const std::string text = format(d);
  // The first lines exactly.
  EXPECT_EQ(text.rfind("              Control block ID is : DBCB\n"
                       "       Next DBCB address on chain : 11223344\n"
                       "               Database Semaphore : -7\n"
                       "        Address handle to DB heap : 0A0B0C0D\n"
                       "              Address to rds area : (Null)\n",
                       0),
            0u);
  // Gaps between the pieces skip lines that this test does not fix. The final piece runs into the
  // configuration heading, so the last byte of the block is tied to the start of the next part.
  expectInOrder(text, {
      "         Address to the load area : (Null)\n"
      "          Address to the hdr dbcb : ABCDEF01\n"
      "   Address to the app group chain : (Null)\n"
      "      Address to the free tran cb : 00000038\n"
      "            State of database (1) : Database is active\n"
      "            State of database (2) : Database is user super-exclusively\n"
      "            State of database (3) : An HDR role-changing command is running\n"
      "            State of database (4) : 0x00000005\n"
      "               Database state map : BEEF\n"
      "               Database use count : -2\n"
      "     Database System Applr Count : 3\n"
      "                    Database name : QX5DB1\n"
      "          Process authority ID is : QX5INST1\n"
      "                    Database path : /qx5/data/QX5DB1\n"
      "   non-starvation latch for dbcon : \n0102 0000 0000 0000 0000 0000 0000 0000    " + std::string(16, '.') +
          "\n\n",
      "                   Database latch : \n0df0 edfe" + blanks(31) + "   ...." + blanks(12) + "\n\n"
      "            Double Byte code page : 943\n"
      "            Single Byte code page : 1208\n"
      "                 Data Stream Type : 65535\n"
      "Flags for initialization routines :\n",
      "     Deadlock detector process ID : 4242\n"
      "                     - RESERVED - : 0\n"
      "                  crashRecoveryNeeded - : 4294967295\n"
      "                  numDpsDaemons - : 6\n"
      "Deadlock Done\nwaitpost(A0A0A0A0 000000A4)\n"
      "i/o complete\nwaitpost(00000000 00000000)\n"
      "Datalink Async Daemon\n",
      "SQP EDU startup handshake\n",
      "             Shared memory set ID : 0000001F0000002E7-8-19\n"
      "          Buffer pool heap address: (Null)\n"
      "      Database directory token ID : 65535\n"
      "       Num Small Sorts (max 1024, for avg): 1024\n"
      "       Sum Active Small Sorts (for avg): 77\n"
      "          Handle for sort heap : 000044D8\n"
      "          Handle for utility heap : (Null)\n"
      "Quiesce Latch\nspinlock(5A5A5A5A)\n"
      "                   Issued Quiesce :\n",
      "                  Quiesce Pending : 1\n"
      "              Quiesce In Progress : 2\n"
      "                  Quiesce Options : -32768\n"
      "Quiesce Wait Post\n",
      "Unquiesce Wait Post\n",
      "Sideway Latch\n",
      "               Unique BDS counter : 18446744073709551615\n"
      "Last Man OUt\n",
      "                  Count of agents : \n",
      "                 Datalink Servers : (Null)\n",
      "            DB Ready Coord Agents : 00004578\n"
      "Last Assoc Agent Out\n",
      "                  dbQuiesceStatus : 200\n"
      "                dbQuiesceWaitPost : \ndbQuiesceWaitPost\nwaitpost(00004598 00000000)\n"
      "           dbQuiesceConnAttempCnt : \n",
      "                  dbQuiesceIssuer : -1\n"
      "           Explicit Start Quiesce : AB\n\n"
      "SQLE_DBCB->SQLF_DBCFD Structure\n",
  });
}

TEST(SqleDbcb, ConfigurationCopyInItsOwnOrder) {
  Data d(kSize);
  // The title is limited to 12 bytes and gives "QX5 CONFIG F". The rest of the string is
  // overwritten by the two numbers that follow, which therefore have to be set after it.
  // 3000000000 is above the signed 32-bit range.
  d.u32(0x170, 3000000000u).text(0x174, "QX5 CONFIG FILE").u16(0x180, 0xC00A).u16(0x182, 1);
  d.i32(0x184, -1).u32(0x194, 0xDEADBEEF);
  // The timestamp prints its ten bytes as they are, zeros included. The expected literal is split
  // after the first zero because "\0" followed by "6" would be read as one octal escape.
  d.bytes(0x1A0, {'2', '0', 0, '6', '-', '1', '2', 0, 0, 'Z'});
  // The write at 0x1CC covers four bytes and reaches into 0x1CE, so the value 13 has to be written
  // afterwards. The heap size at 0xA94 is printed between fields from 0x1CA and 0x1CE.
  d.u16(0x1CA, 22).u32(0x1CC, 0x11111111).i32(0xA94, 4096).u16(0x1CE, 13);
  d.text(0x1D4, "/qx5/logs/").bytes(0x3C8, {'A', 'B', 0x0F, 0, 0xFF});
  // The sort specification is signed, so 0xFFFF is reported as -1 when no name fits.
  d.u16(0x4CC, 1).u16(0x534, 0xFFFF).u16(0x536, 10);
  // 1 shifted by 40 needs more than 32 bits and must print in full as 1099511627776.
  d.u64(0x12F0, 1ull << 40).i32(0x1310, 256).u64(0x1300, 77).u16(0x130A, 10).i32(0x75C, 8192);
  // The output may say that this field is set but must not show its content, which the two
  // searches after the formatting confirm.
  d.text(0x764, "hidden-secret");
  d.u16(0x7A8, 128).text(0x836, "QX5CLASS");
  d.bytes(0x3D70, {0x80});
  const std::string text = format(d);
  // The collate sequence: the text up to its first zero byte, then every
  // one of its 260 bytes as "%x" with no separator.
  std::string collate = "     User-defined collate sequence : AB\x0f" "4142f0ff";
  // The first five bytes give 41, 42, f, 0 and ff, without leading zeros, and the remaining 255 of
  // the 260 bytes give a single 0. The literal above is split because a hex escape would otherwise
  // swallow the digits after it.
  collate += std::string(255, '0') + "\n";
  expectInOrder(text, {
      "SQLE_DBCB->SQLF_DBCFD Structure\n"
      "       Checksum for DB config file : 3000000000\n"
      "                             Title : QX5 CONFIG F\n"
      "            Product release number : c00a\n"
      "    DPS recovery flag, placeholder : 1\n"
      "     Default degree of parallelism : -1\n",
      "                     Database seed : deadbeef\n",
      "                         Timestamp : " + std::string("20\0" "6-12\0\0Z", 10) + "\n",
      "             RDS version indicator : 0\n"
      "   % of total locklist per applic. : 22\n"
      "   Statement heap size in segments : 4096\n"
      "       Number of primary log files : 13\n",
      "  Path to the log file for this DB : /qx5/logs/\n",
      collate +
      "           Optional recreate index : 1\n",
      "          Index sort specification : (Cannot interpret : -1)\n"
      "The # of most freq values to store : 10\n",
      "  Default query optimization level : 0\n"
      "      Optimizer uses this buffpage : 1099511627776\n"
      "      Optimizer uses this sortheap : 256\n"
      "      Optimizer uses this locklist : 77\n"
      "      Optimizer uses this maxlocks : 10\n"
      "                 Catalog page size : 8192\n"
      "         VORB password (encrypted) : (set)\n"
      "     Application control heap size : 128\n",
      "              VORB management class: QX5CLASS\n",
      "       Write token expiry interval : 0\n"
      "                  Automatic bitmap : \n80",
      "\n\n\nSQLE_DBCB -> SQLO_XLATCH Structure\n",
  });
  EXPECT_EQ(text.find("hidden-secret"), std::string::npos);
  // Looks for the first word alone as well, so printing a shortened value also fails.
  EXPECT_EQ(text.find("hidden"), std::string::npos);
  // The bitmap prints 64 rows.
  const std::string bitmapLabel = "                  Automatic bitmap : \n";
  // Skips the label, leaving the position at the first character of the dump.
  const size_t start = text.find(bitmapLabel) + bitmapLabel.size();
  const size_t end = text.find("\n\n\nSQLE_DBCB -> SQLO_XLATCH Structure\n");
  // A row is 39 characters of hex, 4 spaces, 16 characters of text and a newline, which makes 60.
  // The search for the next heading stops at the newline of the last row, hence the 1 taken off.
  // 64 rows of 16 bytes are 1024 bytes.
  EXPECT_EQ(end - start, 64u * 60u - 1u);
}

// Covers the second printing of the latch and wait-posts, now in decoded form with headings,
// followed by the monitor counters and the trailer that repeats a latch from among them.
TEST(SqleDbcb, LatchesAgainMonitorAndTrailer) {
  Data d(kSize);
  // The word at 0x4180, dumped as bytes earlier in the output, is shown here as
  // spinlock(0000C0DE). Just the first words of the three wait-posts are set, so their second
  // words print as zero.
  d.u32(0x4180, 0x0000C0DE).u32(0x41A0, 1).u32(0x41B0, 2).u32(0x4210, 3);
  // The cast stores the two's complement pattern of -5, and the expected -5 shows that this
  // counter is read as signed.
  d.u64(0x4240, static_cast<uint64_t>(-5)).u64(0x4250, 50).u64(0x4368, 68).u64(0x4370, 70).u64(0x4378, 78);
  d.u64(0x4258, 58).u64(0x42F8, 0xF8);
  // The four bytes at 0x4350 are printed in stored order as dead0001. Reading them as a
  // little-endian number would give 0100adde. The neighbouring counters are ordinary decimals,
  // such as 0x5C, which prints as 92.
  d.bytes(0x4350, {0xDE, 0xAD, 0x00, 0x01}).i32(0x4354, 54).i32(0x4358, 58).i32(0x4348, 48).i32(0x435C, 0x5C);
  d.i32(0x4388, 88).i32(0x4380, 80).i32(0x43B8, 0xB8).i32(0x43B0, 0xB0).i32(0x43BC, -0xBC);
  // The latch word must appear twice with the same value, once among the counters and once in the
  // trailer. The zero pointer before it takes the (Null) wording.
  d.u32(0x43D0, 0).u32(0x43D4, 0xD4D4D4D4);
  d.u64(0x43F0, 0xF0).u32(0x4488, 0x4488).i32(0x448C, 0x8C).u32(0x4498, 0x98).u32(0x449C, 0).u32(0x44A0, 0xA0);
  // Two more fields with bytes in stored order; the two unset bytes of the first one stay visible
  // as 0abc0000.
  d.bytes(0x44AC, {0x0A, 0xBC}).bytes(0x44C0, {1, 2, 3, 4});
  // Three pairs of seconds and microseconds. The second has no microseconds set and the third has
  // zero seconds, and both still print their two lines.
  d.i32(0x4468, 1700000000).i32(0x446C, 123456).i32(0x4470, -1).i32(0x4478, 0).i32(0x447C, 9);
  d.u32(0x4490, 0x90).u32(0x4494, 0x94);
  const std::string text = format(d);
  expectInOrder(text, {
      "SQLE_DBCB -> SQLO_XLATCH Structure\nThis is the database latch\nspinlock(0000C0DE)\n"
      "SQLE_DBCB -> SQLO_WAITPOST\nWaitpost for deadlock done\nwaitpost(00000001 00000000)\n"
      "SQLE_DBCB -> SQLO_WAITPOST\nWaitpost for i/o complete\nwaitpost(00000002 00000000)\n"
      "SQLE_DBCB -> SQLO_WAITPOST\nWaitpost for SQP EDU startup handshake\nwaitpost(00000003 00000000)\n"
      "SQLE_DBCB -> SQLMON_DBCB  Structure\n"
      "                                            # of Rows Read : -5\n"
      "                              Lock waits since 1st connect : 0\n"
      "                         Total of all appls lock wait time : 50\n"
      "                       Total number of sorts since connect : 68\n"
      "                               Elapsed time spent in sorts : 70\n"
      "                                  Number of sort overflows : 78\n"
      "                          # of Commit SQL stmts since conn : 58\n",
      "                        Log pages written since 1st connec : 248\n"
      "                      Deadlocks detected since 1st connect : dead0001\n"
      "                        Lock escalations since 1st connect : 54\n"
      "                      X-lock escalations since 1st connect : 58\n"
      "                             Total lock list memory in use : 48\n"
      "                           Lock timeouts since 1st connect : 92\n",
      "                             Sort_heap currently allocated : 88\n"
      "                          Number of sorts currently active : 80\n",
      "                         Number of package cache overflows : 184\n"
      "                          High water mark of package cache : 176\n"
      "                                        Prefetch Wait Time : -188\n"
      "                                         rolled_up_ts_data :\n",
      "                                           dropped_ts_data :\n",
      "                      Buffer pool ctrl block chain pointer : (Null)\n"
      "bpcb chain latch\nlatch: latch(D4D4D4D4)\n"
      "# of applications that have disconnected from the database : 0\n",
      "                          Maximum secondary log space used : 240\n",
      "                              Pointer to dbase_remote list : 00004488\n"
      "                                  Size of remote_list list : 140\n"
      "                                            dpsAccessCount : 152\n"
      "                                               dpsTermFlag : FALSE\n"
      "                                     Event Manager address : 000000A0\n"
      "                        Secondary connects since 1st conn. : 0abc0000\n",
      "                                                sql_req_id : 01020304\n"
      "SQLE_DBCB -> SQLMON_DBCB -> SQLO_XLATCH Structure\n"
      "Buffer pool control block chain latch\nlatch: latch(D4D4D4D4)\n"
      "SQLE_DBCB -> SQLMON_DBCB -> SQLO_GMT Structure\n"
      "Connect time of first DB connect\n     Seconds : 1700000000\nMicroseconds : 123456\n\n"
      "SQLE_DBCB -> SQLMON_DBCB -> SQLO_GMT Structure\n"
      "Last reset time\n     Seconds : -1\nMicroseconds : 0\n\n"
      "SQLE_DBCB -> SQLMON_DBCB -> SQLO_GMT Structure\n"
      "Last backup time\n     Seconds : 0\nMicroseconds : 9\n\n"
      "SQLE_DBCB -> SQLMON_DBCB -> SQLO_XLATCH Structure\n"
      "Xlatch for remote server\nspinlock(00000090)\n"
      "SQLE_DBCB -> SQLMON_DBCB -> SQLO_XLATCH Structure\n"
      "Xlatch for files closed item\nspinlock(00000094)\n",
  });
  // The trailer ends the block.
  const std::string last = "Xlatch for files closed item\nspinlock(00000094)\n";
  // Comparing the tail makes sure that nothing follows the last latch.
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST(SqleDbcb, NamesAndNullTextsByValue) {
  // Describes one field to set by offset, width in bytes and value, together with the complete
  // line it must produce.
  struct Case {
    uint32_t off;
    uint32_t width;
    uint64_t value;
    std::string line;
  };
  // The fallbacks differ by field: an unnamed value prints in decimal for the first three states,
  // but a zero in the fourth prints as eight hex digits. The wording for zero pointers also
  // varies, including "(NUll)". The value 0x100 has a zero low byte and still gives TRUE, so the
  // flag is tested over its full width.
  const Case cases[] = {
      {0x3C, 1, 4, "            State of database (1) : 4\n"},
      {0x3C, 1, 8, "            State of database (1) : Database is in recover\n"},
      {0x3C, 1, 0, "            State of database (1) : 0\n"},
      {0x3C, 1, 3, "            State of database (1) : Database is paused Pending\n"},
      {0x3D, 1, 0, "            State of database (2) : Database is used shared\n"},
      {0x3D, 1, 3, "            State of database (2) : 3\n"},
      {0x3E, 1, 1, "            State of database (3) : 1\n"},
      {0x3E, 1, 0, "            State of database (3) : No db_state3-serialized command is running\n"},
      {0x3E, 1, 255, "            State of database (3) : 255\n"},
      {0x3F, 1, 0, "            State of database (4) : 00000000\n"},
      {0x534, 2, 0, "          Index sort specification : (NO - Do not sort indices before index creation)\n"},
      {0x534, 2, 1, "          Index sort specification : (YES - Sort indices before index creation)\n"},
      {0x534, 2, 2, "          Index sort specification : (Cannot interpret : 2)\n"},
      {0x04, 4, 0, "       Next DBCB address on chain : (None)\n"},
      {0x2C, 4, 0, "          Address to the hdr dbcb : (NUll)\n"},
      {0x764, 1, 0, "         VORB password (encrypted) : (empty)\n"},
      {0x449C, 4, 0x100, "                                               dpsTermFlag : TRUE\n"},
  };
  for (const Case& c : cases) {
    // Names the case in a failure report, since the check below compares just a search position.
    SCOPED_TRACE(c.line);
    Data d(kSize);
    // Writes the low byte first. With width 4, 0x100 becomes the bytes 00 01 00 00.
    for (uint32_t k = 0; k < c.width; ++k) d.u8(c.off + k, static_cast<uint8_t>(c.value >> (8 * k)));
    EXPECT_NE(format(d).find(c.line), std::string::npos);
  }
}

// Three adjoining texts are filled to their limits without a terminator: 9 bytes from 0x48 reach
// 0x51, 31 more reach 0x70, and 256 more reach 0x170. A limit that is one too large would pull in
// the first letter of the following field.
TEST(SqleDbcb, FullWidthTextsStopAtTheirWidth) {
  Data d(kSize);
  d.text(0x48, "QX5DBNAME").text(0x51, std::string(31, 'P')).text(0x70, std::string(256, 'D'));
  d.u8(0x170, 'X');  // the byte after the path
  const std::string text = format(d);
  EXPECT_NE(text.find("                    Database name : QX5DBNAME\n"), std::string::npos);
  EXPECT_NE(text.find("          Process authority ID is : " + std::string(31, 'P') + "\n"), std::string::npos);
  EXPECT_NE(text.find("                    Database path : " + std::string(256, 'D') + "\n"), std::string::npos);
}

TEST(SqleDbcb, ShorterViewFromAnotherCallerStaysInside) {
  // The dispatcher never hands a short record; another caller might.
  Data d(0x60);
  // The identifier lies inside the 0x60 bytes and prints normally, while later fields lie beyond
  // them and must lead to a notice in place of a read past the end.
  d.text(0, "DBCB");
  const std::string text = format(d);
  // Searching backwards from position 0 can match only at the very start, so this checks a prefix.
  EXPECT_EQ(text.rfind("              Control block ID is : DBCB\n", 0), 0u);
  EXPECT_NE(text.find(qx5test::outsideNotice("byte block")), std::string::npos);
}

}  // namespace

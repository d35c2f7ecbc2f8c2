// Records the dispatcher formats itself: table queue and BQS records, the
// table access block, structured-type records, and the section, request and
// single-value records.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/out.h"
#include "engn/sqt/section_records.h"
#include "engn/sqt/table_access.h"
#include "engn/sqt/tq_records.h"
#include "engn/sqt/type_records.h"
#include "expected_text.h"

using qx5::Bytes;
using qx5::Out;
using qx5test::Data;

namespace {

using qx5test::view;

// Runs one formatter over a test record and returns what it wrote. F can be any callable taking an
// Out and a byte view, so the two-argument fmt_ functions fit directly; fmt_SQYA_ADT_Record needs
// a third argument and goes through run3 instead.
template <class F>
std::string run(F f, const Data& d) {
  Out out;
  f(out, view(d));
  return out.text();
}

// The line of a text that begins with the label, or "" when none does.
std::string lineOf(const std::string& text, const std::string& label) {
  // Searching for the newline together with the label ties the match to the start of a line, so
  // "flags " cannot match inside "rt_flags". rfind takes the last such line when several qualify.
  size_t at = text.rfind("\n" + label, std::string::npos);
  // The first line has no newline before it, so it is tested separately and wins over a later
  // match. Otherwise at + 1 steps over the newline that was part of the search, and npos is passed
  // on unchanged to mean that nothing was found.
  size_t start = text.compare(0, label.size(), label) == 0 ? 0 : (at == std::string::npos ? at : at + 1);
  if (start == std::string::npos) return "";
  // The search starts at the label, so it finds the end of that same line. A last line without a
  // newline runs to the end of the text.
  size_t end = text.find('\n', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

using qx5test::outsideNotice;

// A labelled SQLCA of zeros as it prints after "save_sqlca" and the like.
std::string zeroSqlca() {
  // The closing blank line belongs to the block: fmt_TQS_CB is expected to end with exactly this
  // text after its "save_sqlca" heading.
  return "SQLCAID   : \nSQLCABC   : 0\nSQLCODE   : 0\nSQLERRML  : 0\nSQLERRMC  : \nSQLERRP   : \n"
         "SQLERRD[0]: 0\nSQLERRD[1]: 0\nSQLERRD[2]: 0\nSQLERRD[3]: 0\nSQLERRD[4]: 0\nSQLERRD[5]: 0\n"
         "SQLWARN   : \nSQLSTATE  : \n\n";
}

// ---------------------------------------------------------------- TQ / BQS

Data tqconn(int16_t numConn, size_t conns) {
  // The record is a 60-byte fixed part followed by 8 bytes per connection. numConn is only the
  // count stored in the record and conns is the number of entries really there, so a test can make
  // the two disagree.
  Data d(60 + 8 * conns);
  // The two neighbouring 0xFFFF values print differently, one as -1 (coor_node) and one as 65535
  // (coordAgentIndex), which pins one field as signed and the other as unsigned.
  d.u32(20, 7).u16(24, 5).u16(32, 0xFFFF).u16(34, 0xFFFF).u16(40, 3);
  d.i32(48, 0x72).u16(52, static_cast<uint16_t>(numConn)).u8(58, 0x66);
  // Entry i holds the value 10 + i and a signed 16-bit node. 0xFFFE reads as -2, so the second
  // entry prints as "11/-2".
  for (size_t i = 0; i < conns; ++i) d.i32(60 + 8 * i, 10 + static_cast<int32_t>(i)).u16(64 + 8 * i, 0xFFFE);
  return d;
}

// The expected text also fixes the print order, which is not the order in memory: counter (offset
// 20) comes first, then connum (offset 40), then node (offset 24).
TEST(InlineTq, TqconnPrintsIdAndEachConnection) {
  EXPECT_EQ(run(qx5::fmt_TQCONN, tqconn(2, 2)),
            "uniquie id            :\n"
            "   app hdl            :\n"
            "      coor_node       : -1\n"
            "      coordAgentIndex : 65535\n"
            "   BQS portion        :\n"
            "      counter         : 7\n"
            "      connum          : 3\n"
            "      node            : 5\n"
            "s_or_r                : Receiver\n"
            "num_conn (numtgts)    : 2\n"
            "send_first            : First\n"
            "conn/node             : 10/-2\n"
            "conn/node             : 11/-2\n");
}

TEST(InlineTq, TqconnCountBoundedByRecord) {
  // Three connections are announced but the record ends after two, at 60 + 16 = 76 bytes. The two
  // present are printed, the notice follows directly, and nothing is read for a third.
  std::string text = run(qx5::fmt_TQCONN, tqconn(3, 2));
  EXPECT_NE(text.find("conn/node             : 11/-2\n" + outsideNotice("conn/node")), std::string::npos);
  EXPECT_EQ(text.find("conn/node             : 12"), std::string::npos);
  // A count of 0 or less prints no connection and no notice.
  for (int16_t n : {0, -4}) {
    // The count has to be read as signed. As an unsigned value, -4 would become 65532, and the two
    // entries and a notice would appear.
    text = run(qx5::fmt_TQCONN, tqconn(n, 2));
    EXPECT_EQ(text.find("conn/node"), std::string::npos) << n;
    // Notices begin with "***", so its absence shows that a count of 0 or less is treated as an
    // empty list and not as a cut-off record.
    EXPECT_EQ(text.find("***"), std::string::npos) << n;
  }
}

// Only the exact codes 0x72 and 0x66 select Receiver and First. The other values tried, 0 as well
// as 0x52 and 0x46, fall to Sender and Last, so these fields have no "Unknown" text.
TEST(InlineTq, SenderReceiverAndFirstLastCodes) {
  struct Case {
    int32_t sOrR;
    uint8_t first;
    const char* side;
    const char* order;
  } cases[] = {{0x72, 0x66, "Receiver", "First"}, {0, 0, "Sender", "Last"}, {0x52, 0x46, "Sender", "Last"}};
  for (const Case& c : cases) {
    Data d = tqconn(0, 0);
    // Overwrites the two codes that tqconn had already filled in; the rest of the record stays as
    // built.
    d.i32(48, c.sOrR).u8(58, c.first);
    std::string text = run(qx5::fmt_TQCONN, d);
    EXPECT_EQ(lineOf(text, "s_or_r"), std::string("s_or_r                : ") + c.side);
    EXPECT_EQ(lineOf(text, "send_first"), std::string("send_first            : ") + c.order);
    // fmt_BQS_CB must decode the side in the same way, but it reads the code at offset 8 and pads
    // its label to a different width. 84 bytes is its fixed part with no connections.
    Data b(84);
    b.i32(8, c.sOrR);
    EXPECT_EQ(lineOf(run(qx5::fmt_BQS_CB, b), "s_or_r"), std::string("s_or_r             : ") + c.side);
  }
}

TEST(InlineTq, TqsCbLinesLatchAndSavedSqlca) {
  Data d(232);
  // 0x211 is 0x200 + 0x10 + 0x1. Three bits are set and three flag lines read TRUE in the expected
  // text. The -1 at offset 20 prints as -1, so numbufs is signed.
  d.u32(8, 0x211).u32(12, 0xDEADBEEF).i32(16, 4).i32(20, -1).i32(24, 9);
  d.u32(28, 0x10).u32(32, 0x20).i32(36, 4096).u32(44, 0x2C).u32(48, 0x30).u32(52, 0x34).u32(56, 0x38);
  d.u32(60, 0x3C).u32(64, 0x40).u32(68, 0x44).i32(72, 2).i32(76, 3);
  // The latch is shown as single bytes in memory order, in lower-case hex with a space after each,
  // so the line ends in a space.
  d.bytes(88, {0x01, 0xAB, 0x00, 0xFF});
  // Hex digits differ by field and are compared exactly: rc prints in lower case (0xdeadbeef),
  // while the pointer-like values print in upper case (0x0000002C). The SQLCA bytes were left at
  // zero, hence zeroSqlca at the end.
  EXPECT_EQ(run(qx5::fmt_TQS_CB, d),
            "flags              : 0x00000211\n"
            "   NEED_TO_DRAIN   : TRUE\n"
            "   NEED_TO_FLUSH   : FALSE\n"
            "   SENDER_CLOSING  : FALSE\n"
            "   DONE_FIRST_FETCH: TRUE\n"
            "   SMP_TQ          : FALSE\n"
            "   MULTI_SMP_AGENTS: FALSE\n"
            "   LATCH_FAILED    : FALSE\n"
            "   ALL_TUPLES_EQUAL: FALSE\n"
            "   DMSV_CHECK_DONE : TRUE\n"
            "rc                 : 0xdeadbeef\n"
            "numnodes           : 4\n"
            "numbufs            : -1\n"
            "last_tuple_conn_num: 9\n"
            "agent_cb           : 0x00000010\n"
            "tqs_memory         : 0x00000020\n"
            "tqs_memory_len     : 4096\n"
            "tree_area          : 0x0000002C\n"
            "treep              : 0x00000030\n"
            "tqsltab            : 0x00000034\n"
            "dbmon_tqcb         : 0x00000038\n"
            "status             : 0x0000003C\n"
            "handle (BQS CB)    : 0x00000040\n"
            "heap_id            : 0x00000044\n"
            "sqlca_id           : 2\n"
            "startval           : 3\n"
            "tq_latch           : 0x 01 ab 00 ff \n"
            "save_sqlca         :\n" +
                zeroSqlca());
}

TEST(InlineTq, TqsMemIsFallbackRowsAndOneMoreNewline) {
  // Twenty bytes give one full row of 16 and a second row of 4, so the padding of a short row is
  // covered too.
  Data d(20);
  for (size_t k = 0; k < 20; ++k) d.u8(k, static_cast<uint8_t>('A' + k));
  // A full row has 39 characters of hex and 4 spaces, which puts the text at column 43. The short
  // row has 10 characters of hex, so 33 spaces bring it to the same column, and 12 more fill its
  // text out to 16. Of the three newlines, one ends the row, one is the blank line that closes
  // such rows, and the last is added by fmt_TQS_MEM.
  EXPECT_EQ(run(qx5::fmt_TQS_MEM, d),
            "4142 4344 4546 4748 494a 4b4c 4d4e 4f50    ABCDEFGHIJKLMNOP\n"
            "5152 5354 " + std::string(33, ' ') + "QRST" + std::string(12, ' ') + "\n\n\n");
}

TEST(InlineTq, DbmonTqCbShowsLowHalfOfCounters) {
  Data d(44);
  // rows_read is stored in 64 bits as 2^32 + 5 but prints as 5, because only the low 32 bits are
  // shown. 0xFFFFFFFF prints as 4294967295, so the overflow counters are unsigned.
  d.u32(8, 0xCAFE).u64(16, (uint64_t{1} << 32) + 5).u64(24, 77).u32(32, 1).u32(36, 0xFFFFFFFF).u32(40, 3);
  EXPECT_EQ(run(qx5::fmt_DBMON_TQ_CB, d),
            "next_tablequeue    : 0x0000CAFE\n"
            "rows_read          : 5\n"
            "rows_written       : 77\n"
            "cur_buf_overflow   : 1\n"
            "tot_buf_overflow   : 4294967295\n"
            "max_buf_overflow   : 3\n");
}

// Builds an 84-byte fixed part and 40 bytes per connection. As in tqconn, the stored count and the
// number of entries are set separately, so that they can disagree.
Data bqsCb(int32_t numConn, size_t entries) {
  Data d(84 + 40 * entries);
  d.i32(8, 0x72).i32(12, 6).u32(16, 0x9).i32(20, numConn).u32(28, 12);
  // Seven neighbouring pointers get the values 0x100 to 0x106 in order, so a formatter that
  // swapped two of them or skipped one would print a visibly wrong number.
  for (uint32_t k = 0; k < 7; ++k) d.u32(32 + 4 * k, 0x100 + k);
  // 0xFFFF at offset 80 is the signed smpl_wait_count and prints as -1; the 1 at offset 82 makes
  // got_first_sample TRUE.
  d.i32(60, -2).i32(64, 8).u32(68, 1000).u32(72, 4).u32(76, 250).u16(80, 0xFFFF).u16(82, 1);
  for (size_t i = 0; i < entries; ++i) {
    size_t e = 84 + 40 * i;
    // The first field differs per entry (0xC0, 0xC1, ...), which tells the connections apart in
    // the output. The buffer flags 0x20000 turn on the "ctl. msg." line and leave EOF at FALSE.
    d.u32(e, 0xC0 + static_cast<uint32_t>(i)).u32(e + 4, 1).u32(e + 8, 0x20000).u32(e + 16, 11).u32(e + 20, 12);
    d.u32(e + 24, 13).u16(e + 28, 14).u16(e + 30, 0);
  }
  return d;
}

TEST(InlineTq, BqsCbWithOneConnection) {
  // Flags 0x9 are 0x8 + 0x1, matching the two TRUE lines HINTS and SPILL_ON. The two spaces before
  // TRUE on the got_first_sample line are part of the format; the got_first_smpl line of a
  // connection has just one.
  EXPECT_EQ(run(qx5::fmt_BQS_CB, bqsCb(1, 1)),
            "s_or_r             : Receiver\n"
            "tq_num             : 6\n"
            "tq_flags           : 0x00000009\n"
            "  HINTS            : TRUE\n"
            "  SPILLABLE        : FALSE\n"
            "  BROADCAST        : FALSE\n"
            "  SPILL_ON         : TRUE\n"
            "num_conn           : 1\n"
            "buffer_count       : 12\n"
            "agentPrivateCB     : 0x00000100\n"
            "agent_cb           : 0x00000101\n"
            "dbmon_tqcb         : 0x00000102\n"
            "share_cb_p         : 0x00000103\n"
            "iudo_handle        : 0x00000104\n"
            "heap_id            : 0x00000105\n"
            "spill              : 0x00000106\n"
            "last_receive       : -2\n"
            "hint_id            : 8\n"
            "timeout_info       :\n"
            "  total_wait_time  : 1000\n"
            "  buf_wait_count   : 4\n"
            "  smpl_max_wait    : 250\n"
            "  smpl_wait_count  : -1\n"
            "  got_first_sample :  TRUE\n"
            "Connection    0    :\n"
            "  channel          : 0x000000C0\n"
            "  flags            : 0x00000001\n"
            "    need_buffer    : TRUE\n"
            "  buffer_flags     : 0x00020000\n"
            "    EOF            : FALSE\n"
            "    ctl. msg.      : TRUE\n"
            "  timeout_info     :\n"
            "    total_wait_time: 11\n"
            "    buf_wait_count : 12\n"
            "    smpl_max_wait  : 13\n"
            "    smpl_wait_count: 14\n"
            "    got_first_smpl : FALSE\n");
}

TEST(InlineTq, BqsCbConnectionsBoundedByRecord) {
  // num_conn 1000 in a record that holds two entries and half of a third.
  Data d = bqsCb(1000, 2);
  // Writing one byte at offset 183 lengthens the record to 184 bytes: 84 for the fixed part, 80
  // for two entries and 20 of the 40 bytes a third would need.
  d.u8(84 + 80 + 19, 0);
  std::string text = run(qx5::fmt_BQS_CB, d);
  EXPECT_NE(text.find("Connection    1    :\n"), std::string::npos);
  // The half entry must not be printed at all, not even the fields that would still fit.
  EXPECT_EQ(text.find("Connection    2"), std::string::npos);
  // Compares the end of the text, so the notice has to be the last thing written, with nothing
  // after it.
  EXPECT_EQ(text.substr(text.size() - outsideNotice("connections").size()), outsideNotice("connections"));
  // A negative count prints no connection even though the record does hold one entry.
  EXPECT_EQ(run(qx5::fmt_BQS_CB, bqsCb(-1, 1)).find("Connection"), std::string::npos);
}

TEST(InlineTq, BqsSpillCbCursors) {
  // The fixed part has 24 bytes and each cursor 32. The number of cursors is the 16-bit value at
  // offset 18.
  Data d(24 + 32 * 2);
  d.u32(12, 0xABC).u16(16, 0xFFFF).u16(18, 2);
  // The recid has 64 bits, and all bits set must print as 18446744073709551615, neither cut to 32
  // bits nor shown as -1.
  d.u32(24, 1).u32(28, 2).u32(32, 3).u64(40, 0xFFFFFFFFFFFFFFFFull).u32(48, 0x5A);
  // The second cursor starts at 24 + 32 = 56. Only its first field is set, so the remaining lines
  // show how zeros print.
  d.u32(56, 4);
  EXPECT_EQ(run(qx5::fmt_BQS_SPILL_CB, d),
            "cmn_table          : 0x00000ABC\n"
            "active_spills      : -1\n"
            "cursor[   0]       :\n"
            "   csr_table       : 0x00000001\n"
            "   stats           : 0x00000002\n"
            "   csr_seqno       : 3\n"
            "   recid           : 18446744073709551615\n"
            "   csr_handle      : 0000005A\n"
            "cursor[   1]       :\n"
            "   csr_table       : 0x00000004\n"
            "   stats           : 0x00000000\n"
            "   csr_seqno       : 0\n"
            "   recid           : 0\n"
            "   csr_handle      : 00000000\n");
  // The same record now announces a third cursor, which would start at byte 88, exactly where the
  // record ends.
  d.u16(18, 3);
  EXPECT_EQ(run(qx5::fmt_BQS_SPILL_CB, d).find(outsideNotice("cursors")) != std::string::npos, true);
}

TEST(InlineTq, BqsSpillTableRowsThenLines) {
  Data d(64);
  // The rows show memory order and the lines below them show values. 0x41424344 is stored low byte
  // first, so its row reads "4443 4241" and "DCBA" while the row field prints 0x41424344.
  d.u32(44, 0x41424344).u32(48, 0x10).u32(52, 1).u32(56, 0xFFFFFFFF).u16(60, 0xFFFF).u16(62, 2);
  EXPECT_EQ(run(qx5::fmt_BQS_SPILL_TABLE, d),
            "0000 0000 0000 0000 0000 0000 0000 0000    ................\n"
            "0000 0000 0000 0000 0000 0000 0000 0000    ................\n"
            "0000 0000 0000 0000 0000 0000 4443 4241    ............DCBA\n"
            "1000 0000 0100 0000 ffff ffff ffff 0200    ................\n"
            "\n"
            "row                : 0x41424344\n"
            "stats              : 0x00000010\n"
            "low_seqno          : 1\n"
            "high_seqno         : 4294967295\n"
            "ftoken             : 65535\n"
            "ttoken             : 2\n");
}

TEST(InlineTq, SpillStatsPeobAndSmpTqInfo) {
  // total_buffers is signed, as the -6 shows.
  EXPECT_EQ(run(qx5::fmt_BQS_SPILL_STATS, Data(12).i32(0, 5).i32(4, -6).i32(8, 7)),
            "max_buffers        : 5\ntotal_buffers      : -6\ntimes_reset        : 7\n");
  // Offset 0 stays zero and has no line of its own; the printed fields begin at offset 4. sectno
  // is unsigned, so 0xFFFF prints as 65535.
  EXPECT_EQ(run(qx5::fmt_PEOB, Data(24).u32(4, 1).u32(8, 2).u32(12, 3).u32(16, 4).u16(20, 0xFFFF).u16(22, 9)),
            "view_table_sem     : 0x00000001\ncoldesc            : 0x00000002\nsortspec           : 0x00000003\n"
            "tq                 : 0x00000004\nssectno            : 65535\nnumcols            : 9\n");
  // The lines do not follow memory order: num_writers comes from offset 12, unique_id from 0,
  // num_readers from 16, and the two pointers from 4 and 8.
  EXPECT_EQ(run(qx5::fmt_SMP_TQ_INFO, Data(20).u32(0, 0xA).u32(4, 0xB).u32(8, 0xC).i32(12, 2).i32(16, 3)),
            "num_writers        : 2\nunique_id          : 0x0000000A\nnum_readers        : 3\n"
            "pTqscb             : 0x0000000B\npTqConnList        : 0x0000000C\n");
}

TEST(InlineTq, TqobInPrintOrder) {
  Data d(45);
  // The flags 0x10201 are 0x10000 + 0x200 + 0x1, three bits for the three TRUE lines SMP, UNIQUE
  // and NONDETERMINISTIC.
  d.u32(4, 4).u32(8, 8).u32(12, 12).u32(16, 16).u32(20, 0x10201).i32(24, 500).i32(28, 0x72);
  // tq_obj_id lies at offset 40 yet is printed first. The last byte holds 2 and still prints TRUE,
  // so connect_list_init is not a comparison with 1.
  d.i32(32, 1).i32(36, 3).u16(40, 77).u16(42, 0xFFFF).u8(44, 2);
  EXPECT_EQ(run(qx5::fmt_TQOB, d),
            "tq_obj_id          : 77\n"
            "tq_send_receive    : Receiver\n"
            "tq_type            : Stepping\n"
            "tq_send_method     : Scatter\n"
            "tq_flags           : 0x00010201\n"
            "  SMP              : TRUE\n"
            "  UNIQUE           : TRUE\n"
            "  SPILLABLE        : FALSE\n"
            "  FLOW_SQLCA       : FALSE\n"
            "  1_ACTIVE_CONN    : FALSE\n"
            "  SINGLE_NODE_EOF  : FALSE\n"
            "  SEND2ANY_NODE    : FALSE\n"
            "  HYBRID_DIRECTED  : FALSE\n"
            "  LOCAL_BYPASS     : FALSE\n"
            "  NONDETERMINISTIC : TRUE\n"
            "  ALT_CMP_MTHD     : FALSE\n"
            "  LAST_VAL_ONLY    : FALSE\n"
            "  LAST_2_VALS_ONLY : FALSE\n"
            "  INSERT_TO_ZVALUE : FALSE\n"
            "  DONT_COPY_TUPLES : FALSE\n"
            "  DUPKEY_ERROR     : FALSE\n"
            "spill_delay        : 500 (msec)\n"
            "last_receive_node  : -1\n"
            "tq_send_to_node    : 0x00000004\n"
            "tq_connect_list    : 0x00000008\n"
            "tq_other_end       : 0x0000000C\n"
            "target_node        : 0x00000010\n"
            "connect_list_init  : TRUE\n");
}

// Covers the type and method codes that TqobInPrintOrder does not use, together with values
// outside the known range. Both -1 and too large a code must give "Unknown", so a code has to be
// checked at both ends before it can select a name.
TEST(InlineTq, TqobCodeNames) {
  struct Case {
    int32_t type, method;
    const char* typeName;
    const char* methodName;
  } cases[] = {{0, 0, "Readahead", "Broadcast"},       {2, 1, "Subquery Stepping", "Hash Directed"},
               {7, 2, "Unknown", "Node Directed"},     {-1, 4, "Unknown", "Unknown"}};
  for (const Case& c : cases) {
    // The setters return the record, so it can be built and passed in one expression. The fields
    // left at zero print as well, but lineOf picks out just the two lines of interest.
    std::string text = run(qx5::fmt_TQOB, Data(45).i32(32, c.type).i32(36, c.method));
    EXPECT_EQ(lineOf(text, "tq_type"), std::string("tq_type            : ") + c.typeName);
    EXPECT_EQ(lineOf(text, "tq_send_method"), std::string("tq_send_method     : ") + c.methodName);
  }
}

// ---------------------------------------------------------------- TAOB

TEST(InlineTaob, WholeBlockInPrintOrder) {
  // Most pointer fields hold the digits of their own decimal offset as a hex number: 0x120 is
  // stored at offset 120 and 0x64 at offset 64. A wrong pointer in the output therefore tells
  // which offset was read. Keep to this when adding a field.
  Data d(250);
  // The single bytes from offset 12 on print in different ways: type as a name with a decimal code
  // (255), isolation as a plain number, req_intent and priority as two hex digits without a
  // prefix.
  d.u16(8, 3).u16(10, 0xFFFF).u8(12, 0xFF).u8(13, 2).u8(14, 0x0A).u8(15, 0xB0);
  // "Expand rec data" reads TRUE for this value because bit 36 is clear. That line is inverted, as
  // CodeNamesAndFlagRules shows with 0 and with bit 36 alone.
  d.u64(16, 0x8000000000000003ull).u32(32, 0x32).u32(36, 0x36);
  // Starts the first of three equal 20-byte descriptors, at offsets 56, 76 and 96: type, len, ind
  // and codepage as 16-bit values, then the data pointer 8 bytes in. schema_name has all of them
  // set and ind is signed (-1), table_name has three and zrecid just the pointer.
  d.u16(56, 448).u16(58, 8).u16(60, 0xFFFF).u16(62, 1208).u32(64, 0x64);
  d.u16(76, 452).u16(78, 18).u32(84, 0x84);
  d.u32(104, 0x104);
  d.u32(120, 0x120).u32(124, 0x124).u32(128, 0x128).u32(132, 0x132).u32(136, 0x136).u32(144, 0x144);
  d.u32(148, 0x148).u32(152, 0x152).u32(160, 0x160).u32(172, 0x172);
  // The flags field has 64 bits but its line prints the low 32, so 0x100000441 appears as
  // 0x00000441. The flag lines below it account for 0x400, 0x40 and 0x1 as well as the bit above
  // the printed part.
  d.i32(200, 4).i32(204, 5).i32(208, 6).i32(212, 32).u64(216, 0x100000441ull).u32(224, 0x5).i32(228, -1);
  // The rid at the end is packed: slot at 240, a 32-bit page at 242 that is not aligned to 4,
  // datapart at 246 and the signed nodenumber at 248. It prints in the order datapart, page, slot,
  // nodenumber.
  d.i32(232, 4096).u16(236, 3).u8(238, 4).u8(239, 1).u16(240, 7).u32(242, 1234).u16(246, 2).u16(248, 0xFFFF);
  EXPECT_EQ(run(qx5::fmt_TAOB, d),
            "type               : TQ (255)\n"
            "status             : Open (04)\n"
            "tstatus            : TTINSERT (01)\n"
            "flags              : 0x00000441\n"
            "  Sort no Piping   : TRUE\n"
            "  Piping           : FALSE\n"
            "  SUBQ             : FALSE\n"
            "  Long Fields      : FALSE\n"
            "  Curr of cursor   : FALSE\n"
            "  Update/Delete    : TRUE\n"
            "  Parallel scan    : FALSE\n"
            "  Straw page       : FALSE\n"
            "  SMP sort         : TRUE\n"
            "  Hash sort        : FALSE\n"
            "  Shared sort      : TRUE\n"
            "  Replicate sort   : FALSE\n"
            "  Redist. sort     : FALSE\n"
            "  Priv part sort   : FALSE\n"
            "  Some nullable    : FALSE\n"
            "  Recursive        : FALSE\n"
            "  Slow temp        : FALSE\n"
            "rt_flags           : 0x00000005\n"
            "  Tmp fully mat.   : TRUE\n"
            "  No Recs.         : FALSE\n"
            "  Locby. TQB NOREC : TRUE\n"
            "  Res pred qualify : FALSE\n"
            "scanFlags1         : 0x8000000000000003\n"
            "  1 Row Only       : TRUE\n"
            "  1 Row Unique Key : FALSE\n"
            "  Index Only Access: TRUE\n"
            "  Table fix-latch  : FALSE\n"
            "  Index fix-latch  : FALSE\n"
            "  Skip Inserted    : FALSE\n"
            "  Skip Locked      : FALSE\n"
            "  Use And Keep Lock: FALSE\n"
            "  Keep Table Lock  : FALSE\n"
            "  Integrity Scan   : FALSE\n"
            "  Include Preds    : FALSE\n"
            "  Not Really UR    : FALSE\n"
            "  Once Per Key     : FALSE\n"
            "  Eval Unc Rows    : FALSE\n"
            "  Eval Unc Keys    : FALSE\n"
            "  Skip Deleted Rows: FALSE\n"
            "  Skip Deleted Keys: FALSE\n"
            "  Data Lock Op     : FALSE\n"
            "  Index Lock Op     : FALSE\n"
            "  Block Lock Op     : FALSE\n"
            "  Expand rec data  : TRUE\n"
            "numvals            : 6\n"
            "values             : 0x00000120\n"
            "schema_name        :\n"
            "  type             : 448\n"
            "  len              : 8\n"
            "  data             : 0x00000064\n"
            "  ind              : -1\n"
            "  codepage         : 1208\n"
            "table_name         :\n"
            "  type             : 452\n"
            "  len              : 18\n"
            "  data             : 0x00000084\n"
            "  ind              : 0\n"
            "  codepage         : 0\n"
            "zrecid             :\n"
            "  type             : 0\n"
            "  len              : 0\n"
            "  data             : 0x00000104\n"
            "  ind              : 0\n"
            "  codepage         : 0\n"
            "dpredData          : 0x00000036\n"
            "index              : 0x00000032\n"
            "resid              : 0x00000124\n"
            "pf_pages           : 32\n"
            "lstptr             : 0x00000128\n"
            "temptbl            : 0x00000132\n"
            "next_rds           : 0x00000136\n"
            "tf_thd             : 0x00000144\n"
            "pdb                : 0x00000148\n"
            "smpHandle          : 0x00000152\n"
            "smpSortHandle      : 0x00000160\n"
            "smpGranFactor      : 4\n"
            "smpPartCols        : 5\n"
            "isolation          : 2\n"
            "handle             : 0x00000172\n"
            "rec_cnt            : -1\n"
            "buf_size           : 4096\n"
            "rid                :\n"
            "  datapart         : 2\n"
            "  page             : 1234\n"
            "  slot             : 7\n"
            "  nodenumber       : -1\n"
            "scandir            : Next (3)\n"
            "objectID           : 65535\n"
            "poolID             : 3\n"
            "req_intent         : 0a\n"
            "priority           : b0\n");
}

TEST(InlineTaob, CodeNamesAndFlagRules) {
  // Each case writes one field into a zeroed record and checks one line. Types and scan directions
  // show their code in decimal, statuses in two hex digits, also when the name is Unknown. "SMP
  // sort" is TRUE for 0x400 and for 0x2000 but not for 0x1000, so more than one bit turns it on.
  struct Case {
    size_t off;
    uint64_t value;
    int width;
    const char* label;
    const char* line;
  } cases[] = {
      {12, 0x80, 1, "type ", "type               : TEMP (128)"},
      {12, 5, 1, "type ", "type               : Unknown (5)"},
      {12, 0, 1, "type ", "type               : PERM (0)"},
      {238, 2, 1, "status ", "status             : DMS fetch returned record (02)"},
      {238, 0x7F, 1, "status ", "status             : Unknown (7f)"},
      {239, 3, 1, "tstatus", "tstatus            : Unknown (03)"},
      {236, 9, 2, "scandir", "scandir            : Unknown (9)"},
      {236, 6, 2, "scandir", "scandir            : From (6)"},
      {216, 0x400, 8, "  SMP sort", "  SMP sort         : TRUE"},
      {216, 0x400, 8, "  Hash sort", "  Hash sort        : FALSE"},
      {216, 0x2000, 8, "  SMP sort", "  SMP sort         : TRUE"},
      {216, 0x1000, 8, "  SMP sort", "  SMP sort         : FALSE"},
      {216, 0xF00000001ull, 8, "flags ", "flags              : 0x00000001"},
      {16, 0, 8, "  Expand rec data", "  Expand rec data  : TRUE"},
      {16, uint64_t{1} << 36, 8, "  Expand rec data", "  Expand rec data  : FALSE"},
      {16, 0x40000000, 8, "  Index Lock Op", "  Index Lock Op     : TRUE"},
  };
  for (const Case& c : cases) {
    Data d(250);
    // The width must match the field. A wider write at offset 12, for example, would also change
    // the bytes at 13 to 15, which are fields of their own.
    if (c.width == 1) d.u8(c.off, static_cast<uint8_t>(c.value));
    if (c.width == 2) d.u16(c.off, static_cast<uint16_t>(c.value));
    if (c.width == 8) d.u64(c.off, c.value);
    // The trailing space in labels such as "type " and the two leading spaces of the flag lines
    // matter: they keep the lookup off the indented "  type" lines of the descriptors and off
    // longer names.
    EXPECT_EQ(lineOf(run(qx5::fmt_TAOB, d), c.label), c.line);
  }
}

// ---------------------------------------------------------------- SQYA / SQYT / SQYK

Data adt(uint16_t flags, uint16_t attrs, int32_t totalLength, size_t size) {
  // Builds the 32-byte header. size is the real length of the record and totalLength merely the
  // value stored in it, so a test can announce more or less than is there. Callers add what
  // follows the header from offset 32.
  Data d(size);
  d.u8(0, 0x1A).u16(4, flags).u16(6, attrs).i32(8, totalLength).i32(12, 7).u32(16, 0x1234);
  // Needs more than 32 bits, so the last header line checks that the whole 64-bit value is
  // printed, without zero padding: ABCDEF012.
  d.u64(24, 0xABCDEF012ull);
  return d;
}

// The %s marks are replaced by adtHeader and are not meant for printf. The other values are fixed
// because adt writes the same ones into each header.
const char* const kAdtHeaderText =
    "         version        : 1a\n"
    "         adtflags       : %s\n"
    "         num_attributes : %s\n"
    "         total_length   : %s\n"
    "         type_tag       : 7\n"
    "         overflowADT    : 00001234\n"
    "         enclo ADT_or_MB: ABCDEF012\n";

std::string adtHeader(const char* flags, const char* attrs, const char* total) {
  std::string s = kAdtHeaderText;
  // Each pass replaces the first %s still left, so the list has to keep the order of the lines:
  // flags, attributes, total length. With more values than marks, find would return npos and
  // replace would throw.
  for (const char* v : {flags, attrs, total}) s.replace(s.find("%s"), 2, v);
  return s;
}

// This heading is printed before the arrays are checked against the record, so it appears even
// when only the notice follows it.
const std::string kSrpHeading =
    "\n         SQYA SRP and Metatype Arrays\n\n"
    "         AttrNum  SRP Value   MetaType Value\n"
    "         =======  =========   ==============\n";

// The variant decides what comes with the header: nothing more, the SRP table, the value as rows,
// or for the total-length variant a choice between the last two based on adtflags.
std::string run3(int32_t variant, const Data& d) {
  Out out;
  qx5::fmt_SQYA_ADT_Record(out, view(d), variant);
  return out.text();
}

TEST(InlineSqya, TotalLengthInfoChoosesRowsOrSrpTable) {
  // adtflags 0x8: the value as one area of total_length - 32 bytes.
  Data lob = adt(0x0008, 2, 40, 48);
  // total_length counts the 32-byte header, so 40 leaves 8 bytes of value, "ABCDEFGH", starting at
  // offset 32.
  for (size_t k = 0; k < 8; ++k) lob.u8(32 + k, static_cast<uint8_t>('A' + k));
  // Each byte takes three columns ("41 "), so a full row has 48. Eight bytes fill 24 of them and
  // 24 spaces make up the rest; the text part is likewise padded to 16.
  EXPECT_EQ(run3(qx5::kSqyaAdtTotalLengthInfo, lob),
            adtHeader("8", "2", "40") + "Offset\n0000:  41 42 43 44 45 46 47 48 " + std::string(24, ' ') +
                " >ABCDEFGH        <\n\n\n");
  // adtflags 0: the SRP table; an SRP of 0 shows a null address, one of
  // 0x40 the address 64 bytes past the SRP (offsets in the dump file).
  Data full = adt(0x0000, 2, 52, 52);
  // The SRPs come first, 8 bytes each from offset 32, and the 16-bit metatypes follow after the
  // last SRP, at 32 + 2 * 8 = 48. The second SRP lies at offset 40, so its address is 40 + 0x40 =
  // 104, printed as 00000068. Metatypes print in hex: 0x1F gives "1f".
  full.u64(32, 0).u64(40, 0x40).u16(48, 0x1F).u16(50, 2);
  EXPECT_EQ(run3(qx5::kSqyaAdtTotalLengthInfo, full),
            adtHeader("0", "2", "52") + kSrpHeading + "         0        00000000           1f\n" +
                "         1        00000068           2\n");
  // With the 0x8 flag clear, the total-length variant must give exactly what the full-header
  // variant gives; the fixed-header variant stops after the header lines.
  EXPECT_EQ(run3(qx5::kSqyaAdtFullHeader, full), run3(qx5::kSqyaAdtTotalLengthInfo, full));
  EXPECT_EQ(run3(qx5::kSqyaAdtFixedHeader, full), adtHeader("0", "2", "52"));
}

TEST(InlineSqya, SrpAddressIsTheEntrysDumpFileOffset) {
  Data full = adt(0, 1, 42, 42);
  full.u64(32, 0x10).u16(40, 3);
  Out out;
  // The third argument is the position of the record in the dump file. The single SRP sits 0x20
  // into the record, so the address is 0x1000 + 0x20 + 0x10 = 0x1030. An address counted from the
  // start of the record would miss the 0x1000.
  qx5::fmt_SQYA_ADT_Record(out, Bytes(full.vec().data(), 42, 0x1000), qx5::kSqyaAdtFullHeader);
  EXPECT_NE(out.text().find("         0        00001030           3\n"), std::string::npos);
}

// Five attributes need 32 + 5 * 8 + 5 * 2 = 82 bytes and the record has 48. Two SRPs would fit,
// but their metatypes lie behind all five SRPs, so no table row is printed. At the other end, a
// total_length of 4 gives 4 - 32 = -28 bytes, which must count as an empty value and not as a huge
// length.
TEST(InlineSqya, CountsBoundedByRecord) {
  // 5 attributes announced, the record ends inside the SRP array.
  EXPECT_EQ(run3(qx5::kSqyaAdtFullHeader, adt(0, 5, 0, 48)),
            adtHeader("0", "5", "0") + kSrpHeading + outsideNotice("SRP and metatype arrays"));
  // total_length beyond the record: the bytes that are there, then the notice.
  Data lob = adt(0, 0, 1000, 36);
  lob.bytes(32, {0x30, 0x31, 0x32, 0x33});
  // total_length asks for 1000 - 32 = 968 bytes and the record holds 4. The Lobified variant
  // prints rows here although adtflags is 0, so it does not look at the 0x8 flag.
  EXPECT_EQ(run3(qx5::kSqyaAdtLobified, lob),
            adtHeader("0", "0", "1000") + "Offset\n0000:  30 31 32 33 " + std::string(36, ' ') +
                " >0123            <\n\n\n" + outsideNotice("ADT value"));
  // A total_length below the header size shows an empty area.
  EXPECT_EQ(run3(qx5::kSqyaAdtLobified, adt(0, 0, 4, 32)),
            adtHeader("0", "0", "4") + "Offset\n0000:  " + std::string(48, ' ') + " >" + std::string(16, ' ') +
                "<\n\n\n");
}

TEST(InlineSqya, UnknownFormatPrintsRowsBeforeHeader) {
  Data d = adt(0, 0, 32, 32);
  std::string text = run3(qx5::kSqyaAdtUnknownFormat, d);
  // rfind with position 0 can match only at the start, so this checks that the text begins with
  // the row. The 20 at offset 8 is the low byte of total_length 32 and shows as a blank in the
  // text part.
  EXPECT_EQ(text.rfind("Offset\n0000:  1A 00 00 00 00 00 00 00 20 00 00 00 07 00 00 00  >........ .......<\n", 0), 0u);
  // The header lines must close the text, after the rows; in the other variants they come first.
  EXPECT_EQ(text.substr(text.size() - adtHeader("0", "0", "32").size()), adtHeader("0", "0", "32"));
}

TEST(InlineSqya, MemoryBlockRecords) {
  EXPECT_EQ(run(qx5::fmt_SQYA_MB_ANCHOR, Data(8).u32(0, 0xA0).u32(4, 0)),
            "MBpool             : 000000A0\nmb_work_heap       : 00000000\n");
  // The number is signed and stands alone on its line, without a label.
  EXPECT_EQ(run(qx5::fmt_SQYA_MB_ANCHOR_NUMBER, Data(4).i32(0, -3)), "-3\n");
  EXPECT_EQ(run(qx5::fmt_SQYA_MB_DIR_ELEMENT, Data(12).i32(0, 64).u32(4, 0xF).u32(8, 0xE)),
            "MB_size            : 64\nMB_free_chain      : 0000000F\nMB_inuse_chain     : 0000000E\n");
}

Data mbBuffer(int32_t size, int32_t freeSpace, size_t dataBytes) {
  // Fills the whole record with 0x41 first and then writes the 28-byte header over it, so the data
  // bytes behind the header show as 41 in the rows.
  Data d(28 + dataBytes, 0x41);
  d.u32(0, 1).u32(4, 2).u32(8, 3).u32(12, 4).i32(16, size).i32(20, freeSpace).u16(24, 1).u16(26, 5);
  return d;
}

TEST(InlineSqya, MbBufferUsedPartLimitedTo400AndToRecord) {
  const std::string head =
      "ADTptr prev_adtMB  : 00000001\nnext_adtMB         : 00000002\nnext_chainPtr      : 00000003\n"
      "prev_inUse_chainPtr: 00000004\n";
  // The used part is size - freeSpace = 900 bytes, cut to 400. The record holds 500 data bytes, so
  // here the limit of 400 takes effect and not the end of the record.
  std::string text = run(qx5::fmt_SQYA_MB_BUFFER, mbBuffer(1000, 100, 500));
  EXPECT_EQ(text.rfind(head + "size               : 1000\nfreeSpace          : 100\nfirstFlag          : 1\n"
                              "MBsize_idx         : 5\ndatatypes          : Offset\n",
                       0),
            0u);
  // 400 bytes: 25 full rows, then the empty row at 0190.
  EXPECT_NE(text.find("0180:  41 "), std::string::npos);
  // 400 is 0x190 and a multiple of 16. In that case the rows close with an empty one at the next
  // offset, which is why an area of zero bytes also prints a "0000:" row.
  EXPECT_NE(text.find("0190:  " + std::string(48, ' ') + " >" + std::string(16, ' ') + "<\n\n\n"), std::string::npos);
  // Stopping at 400 bytes is the normal display and gives no notice; a notice is for data the
  // record does not hold.
  EXPECT_EQ(text.find("***"), std::string::npos);

  // size equals freeSpace, so nothing is in use and only the empty row appears, even though the
  // record has no bytes after its header.
  EXPECT_EQ(run(qx5::fmt_SQYA_MB_BUFFER, mbBuffer(100, 100, 0)).substr(head.size()),
            "size               : 100\nfreeSpace          : 100\nfirstFlag          : 1\nMBsize_idx         : 5\n"
            "datatypes          : Offset\n0000:  " +
                std::string(48, ' ') + " >" + std::string(16, ' ') + "<\n\n\n");
  // A negative difference, and one far beyond int32, show no bytes or
  // only what the record holds.
  EXPECT_NE(run(qx5::fmt_SQYA_MB_BUFFER, mbBuffer(-2147483647 - 1, 2147483647, 4)).find("0000:  " +
                                                                                          std::string(48, ' ')),
            std::string::npos);
  // Here the difference is 2^32 - 1. In 32 bits it would wrap to -1 and print an empty area
  // without a notice. The opposite pair in the check before this one would wrap to 1 and show a
  // byte that is not in use. The subtraction therefore has to be done in a wider type.
  EXPECT_NE(run(qx5::fmt_SQYA_MB_BUFFER, mbBuffer(2147483647, -2147483647 - 1, 4)).find(outsideNotice("datatypes")),
            std::string::npos);
}

TEST(InlineSqyt, TransformGroupRecords) {
  // The flags print as bare upper-case hex (BEEF), the pointers as eight hex digits without 0x,
  // and the length and counts in decimal.
  EXPECT_EQ(run(qx5::fmt_SQYT_TRF_GROUP,
                Data(28).i32(0, 60).u16(4, 3).u16(6, 1).u16(8, 0xBEEF).u32(16, 0x16).u32(20, 0x20).u32(24, 0x24)),
            "trfs_grps_len      : 60\ntrfs_cnt           : 3\ntrfs_all_idx       : 1\ntrfs_flags         : BEEF\n"
            "trfs_mem_pool      : 00000016\ntrfs_udt_grps      : 00000020\ntrfs_names         : 00000024\n");
  Data arrays(45);
  // No count is stored in this record; it follows from the length. 45 bytes hold two 20-byte
  // groups, and the 5 bytes left over are dropped without a notice. The second group starts at 20,
  // so its grp_zval is at 36. udt_id is signed.
  arrays.i32(0, 12).u16(4, 18).u16(6, 8).u16(8, 0xFFFF).u32(16, 0xAA).i32(20, 40).u32(36, 0xBB);
  EXPECT_EQ(run(qx5::fmt_SQYT_TRF_UDT_GROUP_ARRAYS, arrays),
            "Num transform grps : 2\nSizeof udt_grp     : 20\n"
            "\nTransform Group Structure Number 0\n"
            "grpname_offset     : 12\ngrpname_space      : 18\ngrpname_len        : 8\nudt_id             : -1\n"
            "grp_zval           : 000000AA\n"
            "\nTransform Group Structure Number 1\n"
            "grpname_offset     : 40\ngrpname_space      : 0\ngrpname_len        : 0\nudt_id             : 0\n"
            "grp_zval           : 000000BB\n");
  // One byte short of a group gives a count of 0, and the two heading lines are still printed.
  EXPECT_EQ(run(qx5::fmt_SQYT_TRF_UDT_GROUP_ARRAYS, Data(19)), "Num transform grps : 0\nSizeof udt_grp     : 20\n");
}

TEST(InlineSqyt, GroupNamesAreaBoundedByRecord) {
  Data d(16);
  // The area starts at offset 12 and its length is trfs_names_len, not trfs_amt_used: all four
  // letters are shown although the amount used is 3.
  d.i32(0, 4).i32(4, 3).i32(8, 2).text(12, "ABCD");
  const std::string head = "trfs_names_len     : 4\ntrfs_amt_used      : 3\ntrfs_unused_offset : 2\ntrfs_names_area    : \n";
  EXPECT_EQ(run(qx5::fmt_SQYT_TRF_UDT_GROUP_NAMES, d),
            head + "Offset\n0000:  41 42 43 44 " + std::string(36, ' ') + " >ABCD            <\n\n\n");
  // A length far beyond the record shows the four bytes that exist, followed by the notice.
  d.i32(0, 100000);
  EXPECT_NE(
      run(qx5::fmt_SQYT_TRF_UDT_GROUP_NAMES, d).find(" >ABCD            <\n\n\n" + outsideNotice("trfs_names_area")),
      std::string::npos);
  // A negative length gives the empty row, as it does for the other areas.
  d.i32(0, -5);
  EXPECT_NE(run(qx5::fmt_SQYT_TRF_UDT_GROUP_NAMES, d).find("0000:  " + std::string(48, ' ')), std::string::npos);
}

TEST(InlineSqyk, KeyTransformRecords) {
  Data cb(56);
  cb.text(0, "SQYKXFRM");
  // Ten pointers in a row get 0x10, 0x20 up to 0xA0, so each line of the expected text shows that
  // its field was read from the right place.
  for (uint32_t k = 0; k < 10; ++k) cb.u32(8 + 4 * k, 0x10 * (k + 1));
  cb.u32(48, 0xA5).u32(52, 0x1C);
  EXPECT_EQ(run(qx5::fmt_SQYK_KEYXFORM_CB, cb),
            "eyeCatcher          : SQYKXFRM\n"
            "tcb_ptr             : 00000010\n"
            "inputKey            : 00000020\n"
            "outputKey           : 00000030\n"
            "sourceIDEF          : 00000040\n"
            "targetIDEF          : 00000050\n"
            "indexCB             : 00000060\n"
            "keyXformThreadPtr   : 00000070\n"
            "indexDesc           : 00000080\n"
            "dynamicBuffer_ptr   : 00000090\n"
            "nextKeyXform        : 000000A0\n"
            "flag                : A5\n"
            "indexToken          : 1C\n"
            "Dumps of the associated members follow!!!! =====>\n");
  // The index is unsigned, so all bits set print as 4294967295, unlike the signed number in
  // fmt_SQYA_MB_ANCHOR_NUMBER.
  EXPECT_EQ(run(qx5::fmt_SQYK_KEYXFORM_CB_INDEX, Data(4).u32(0, 0xFFFFFFFF)), "4294967295\n");
  EXPECT_EQ(run(qx5::fmt_SQYK_KEYXFORM_CB_ADDRESS, Data(4).u32(0, 0xAB)), "0x000000AB\n");
}

// ---------------------------------------------------------------- section, request, single values

TEST(InlineSection, SingleValueRecords) {
  Data creator(10);
  // The name ends at the first zero byte. What lies behind it in the record, "EFGHI", must not be
  // printed.
  creator.text(0, "ABCD").u8(4, 0).text(5, "EFGHI");
  EXPECT_EQ(run(qx5::fmt_NameText, creator), "ABCD\n");
  // With no zero byte, the end of the record ends the name, so the formatter cannot rely on a
  // terminator being there.
  EXPECT_EQ(run(qx5::fmt_NameText, Data().text(0, "PKG1")), "PKG1\n");
  EXPECT_EQ(run(qx5::fmt_InstructionPtr, Data(4).u32(0, 0x401000)), "0x00401000\n");
  EXPECT_EQ(run(qx5::fmt_SectionNumber, Data(2).u16(0, 0xFFFE)), "-2\n");
  EXPECT_EQ(run(qx5::fmt_InformationalText, Data().text(0, "disk full")),
            "Informational text for dump\n       disk full\n");
}

// Two codes, 5 and 47, share the name OPEN. A code without a name prints as a signed decimal
// number, not as "Unknown".
TEST(InlineSection, RequestTypeNames) {
  struct Case {
    int32_t v;
    const char* text;
  } cases[] = {{5, "OPEN\n"},     {6, "FETCH\n"},   {7, "CLOSE\n"}, {8, "EXECUTE\n"}, {9, "PREPARE\n"},
               {10, "EXECIMMD\n"}, {47, "OPEN\n"}, {11, "11\n"},   {-1, "-1\n"}};
  for (const Case& c : cases) EXPECT_EQ(run(qx5::fmt_RequestType, Data(4).i32(0, c.v)), c.text) << c.v;
}

TEST(InlineSection, UpdateBitMapDigits) {
  // Leading zeros are not padded: 0x05 contributes the single digit 5, followed by a0. An empty
  // map still prints the prefix and the newline.
  EXPECT_EQ(run(qx5::fmt_UpdateBitMap, Data().bytes(0, {0x05, 0xA0})), "0x5a0\n");
  EXPECT_EQ(run(qx5::fmt_UpdateBitMap, Data()), "0x\n");
  // A long map: every byte, in order, across batches.
  Data big(10000, 0x10);
  std::string text = run(qx5::fmt_UpdateBitMap, big);
  // The byte 0x10 gives two digits, so the length is 2 for "0x", 20000 for the digits and 1 for
  // the newline.
  EXPECT_EQ(text.size(), 2 + 2 * 10000 + 1u);
}

TEST(InlineSection, CursorInfoPrintsRawBytes) {
  EXPECT_EQ(run(qx5::fmt_SectionCursorInfo, Data()),
            "         cursor name len: 0\n         cursor name    : \n");
  // The length is that of the record, and the name is written in full, including the zero byte in
  // the middle, where fmt_NameText would stop. The explicit length 4 keeps the literal from being
  // cut at that zero in the test itself.
  EXPECT_EQ(run(qx5::fmt_SectionCursorInfo, Data().text(0, std::string("C1\0X", 4))),
            "         cursor name len: 4\n         cursor name    : " + std::string("C1\0X", 4) + "\n");
}

TEST(InlineSection, CommonSectionInfo) {
  Data d(174);
  // The name length is the byte at offset 12 and the name begins at 13. The bitmap length sits
  // behind the name area at 172, while its pointer is at offset 0; the output brings the two
  // together.
  d.u32(0, 0xB17).i32(4, 4000).i32(8, 16).u8(12, 5).text(13, "QX5TB").u16(172, 12);
  EXPECT_EQ(run(qx5::fmt_CommonSectionInfo, d),
            "         data for previous section\n"
            "         table name len : 5\n"
            "         table name     : QX5TB\n"
            "     update bitmap len  : 12\n"
            "     update bitmap ptr  : 0x00000B17\n"
            "         section len    : 4000\n"
            "         block factor   : 16\n");
  // A name length beyond the record: the bytes inside, then the notice.
  Data shortName(174);
  // A length byte of 255 reaches past the end. From offset 13 the record has 174 - 13 = 161 bytes,
  // all zero here, and they are written as they are before the notice.
  shortName.u8(12, 255);
  std::string text = run(qx5::fmt_CommonSectionInfo, shortName);
  EXPECT_NE(text.find("         table name     : " + std::string(161, '\0') + "\n" + outsideNotice("table name")),
            std::string::npos);
}

TEST(InlineSection, ReplyNodeMap) {
  Data d(134);
  // The bitmap starts at offset 8 with the highest bit of a byte first: 0x81 marks nodes 0 and 7.
  // Offset 133 is byte 125 of the map, so its highest bit is node 125 * 8 = 1000. The 3 at offset
  // 4 is the expected number of replies and is printed as stored, not counted from the bits.
  d.i32(4, 3).u8(8, 0x81).u8(133, 0x80);
  // A list of nodes ends in a space without a newline, whereas "None" has one.
  EXPECT_EQ(run(qx5::fmt_REPLY_NODE_MAP, d), "Expecting reply from 3 nodes\nNodes replied:\n 0  7  1000 ");
  EXPECT_EQ(run(qx5::fmt_REPLY_NODE_MAP, Data(134)), "Expecting reply from 0 nodes\nNodes replied:\nNone\n");
  // Bits past node 1000 are not nodes.
  EXPECT_EQ(run(qx5::fmt_REPLY_NODE_MAP, Data(134).u8(133, 0x7F)),
            "Expecting reply from 0 nodes\nNodes replied:\nNone\n");
}

// ---------------------------------------------------------------- routes

TEST(InlineRoutes, TitlesTargetsAndStructureSizes) {
  // need is the least size at which the formatter may be called. For records with a list it covers
  // just the fixed part, such as 84 for BQS_CB, and 0 lets a record of any length through.
  // constant is the extra argument that tells the five SQYA ADT titles apart, since they share one
  // formatter.
  struct Case {
    const char* title;
    const char* target;
    uint32_t need;
    int32_t constant;
  } cases[] = {
      {"TQCONN", "fmt_TQCONN", 60, 0},
      {"TQS_CB", "fmt_TQS_CB", 232, 0},
      {"TQS_MEM", "fmt_TQS_MEM", 0, 0},
      {"DBMON_TQ_CB", "fmt_DBMON_TQ_CB", 44, 0},
      {"BQS_CB", "fmt_BQS_CB", 84, 0},
      {"BQS_SPILL_CB", "fmt_BQS_SPILL_CB", 24, 0},
      {"Common BQS_SPILL_TABLE", "fmt_BQS_SPILL_TABLE", 64, 0},
      {"Cursor BQS_SPILL_TABLE", "fmt_BQS_SPILL_TABLE", 64, 0},
      {"Cursor BQS_SPILL_STATS", "fmt_BQS_SPILL_STATS", 12, 0},
      {"PEOB", "fmt_PEOB", 24, 0},
      {"TQOB", "fmt_TQOB", 45, 0},
      {"SMP_TQ_INFO", "fmt_SMP_TQ_INFO", 20, 0},
      {"TAOB", "fmt_TAOB", 250, 0},
      {"SQYA ADT Fixed Header", "fmt_SQYA_ADT_Record", 32, qx5::kSqyaAdtFixedHeader},
      {"SQYA ADT Full Header", "fmt_SQYA_ADT_Record", 32, qx5::kSqyaAdtFullHeader},
      {"SQYA ADT Lobified", "fmt_SQYA_ADT_Record", 32, qx5::kSqyaAdtLobified},
      {"SQYA ADT Total Length Info", "fmt_SQYA_ADT_Record", 32, qx5::kSqyaAdtTotalLengthInfo},
      {"SQYA ADT Unknown Format", "fmt_SQYA_ADT_Record", 32, qx5::kSqyaAdtUnknownFormat},
      {"SQYA MB BUFFER", "fmt_SQYA_MB_BUFFER", 28, 0},
      {"SQYT TRF UDT Group Arrays", "fmt_SQYT_TRF_UDT_GROUP_ARRAYS", 0, 0},
      {"REPLY_NODE_MAP", "fmt_REPLY_NODE_MAP", 134, 0},
      {"COMMON SECTION INFO", "fmt_CommonSectionInfo", 174, 0},
      {"SQLCA", "printSqlcaLabelled", 136, 0},
      {"Saved RDS SQLCA", "printSqlcaLabelled", 136, 0},
  };
  for (const Case& c : cases) {
    const qx5::Route* r = qx5::findRoute(c.title);
    // ASSERT ends the test here, because the checks below read through the pointer.
    ASSERT_NE(r, nullptr) << c.title;
    // The target is a C string, so its characters are compared and not its address.
    EXPECT_STREQ(r->target, c.target) << c.title;
    EXPECT_EQ(r->needSize, c.need) << c.title;
    EXPECT_EQ(r->constant, c.constant) << c.title;
  }
}

TEST(InlineRoutes, ShortRecordGetsTheNoticeNotTheFormatter) {
  Data d(100);
  Out out;
  qx5::FormatContext ctx;
  // The result of findRoute is dereferenced without a check, so this title has to stay in the
  // route table; the test above covers it.
  qx5::callRoute(*qx5::findRoute("TQS_CB"), out, ctx, view(d), 0, "TQS_CB", 0);
  EXPECT_EQ(out.text().rfind("*** The record holds 100 bytes; its structure needs 232.", 0), 0u);
  // "flags" is the first label fmt_TQS_CB writes, so its absence shows that the formatter was not
  // run on the 100 bytes.
  EXPECT_EQ(out.text().find("flags"), std::string::npos);
}

}  // namespace

/*
 * Turns the raw bytes of table queue and BQS records into labelled text. Constant tables give the
 * offset, label and, where needed, the read width of the printed fields, and printLabelLines
 * applies a table to a record, so most layout changes belong in a table. Records that end in an
 * array go on to printEntries, which takes the entry count from the record and stops at the
 * record's end. The hand-written formatters keep no state between calls, write to Out in display
 * order and return 0.
 */
#include "tq_records.h"

#include "bounds.h"
#include "formatters/services/nls_fcm.h"
#include "formatters/services/sqlca.h"
#include "hexrows.h"
#include "label_lines.h"

namespace qx5 {

namespace {

using namespace lines;

// The second member of a NameTable is the text for codes missing from its list. So 0x72 prints
// Receiver, and any other value, 0 included, prints Sender.
constexpr CodeName kSendReceiveNames[] = {{0x72, "Receiver"}};
constexpr NameTable kSendReceive{kSendReceiveNames, "Sender"};
constexpr CodeName kSendFirstNames[] = {{0x66, "First"}};
constexpr NameTable kSendFirst{kSendFirstNames, "Last"};
// Codes 0 to 2 have names here; a 3 falls back to Unknown instead of being taken for a real type.
constexpr CodeName kTqTypeNames[] = {{0, "Readahead"}, {1, "Stepping"}, {2, "Subquery Stepping"}};
constexpr NameTable kTqType{kTqTypeNames, "Unknown"};
constexpr CodeName kTqSendMethodNames[] = {
    {0, "Broadcast"}, {1, "Hash Directed"}, {2, "Node Directed"}, {3, "Scatter"}};
constexpr NameTable kTqSendMethod{kTqSendMethodNames, "Unknown"};

// Prints the entries of a count-driven array that lie wholly inside the
// record, then the outside-the-record notice when the count reaches past
// it. A count of 0 or less prints nothing.
template <class PrintEntry>
void printEntries(Out& out, const Bytes& d, uint64_t first, uint32_t size, int64_t count, const char* what,
                  PrintEntry each) {
  // This must come before the cast below: a count of -1 would become a huge unsigned number and
  // look like an array running far past the record.
  if (count <= 0) return;
  // For a 76-byte TQCONN record with a count of 3, the entries start at 60 and would need 84
  // bytes, so n is 2: two entries print, then the notice.
  uint32_t n = elementsInside(d, first, size, static_cast<uint64_t>(count));
  // The index is widened before the multiplication so that a large count cannot wrap the offset in
  // 32 bits. Each callback gets a view of its own entry, with offsets starting again at 0.
  for (uint32_t i = 0; i < n; ++i) each(i, d.sub(first + static_cast<uint64_t>(i) * size, size));
  if (n < count) writeOutsideRecord(out, nullptr, what);
}

// The first six fields come from the BqsUniqueId offsets, the rest from literal offsets in the
// record. The 16-bit value at 52 is also the entry count that fmt_TQCONN reads, so both places
// must change together.
constexpr LabelLine kTqconn[] = {
    heading("uniquie id            :"),
    heading("   app hdl            :"),
    dec(BqsUniqueId::coor_node, "      coor_node       : ", Read::I16),
    udec(BqsUniqueId::coordAgentIndex, "      coordAgentIndex : ", Read::U16),
    heading("   BQS portion        :"),
    udec(BqsUniqueId::counter, "      counter         : "),
    dec(BqsUniqueId::connum, "      connum          : ", Read::I16),
    dec(BqsUniqueId::node, "      node            : ", Read::I16),
    named(48, "s_or_r                : ", kSendReceive),
    dec(52, "num_conn (numtgts)    : ", Read::I16),
    named(58, "send_first            : ", kSendFirst, Read::U8),
};

// The bit lines all test the flags word at offset 8 that the first line prints in hex, so a set
// bit without a name, such as 0x8, still shows there. The table stops at startval; fmt_TQS_CB
// prints the latch bytes and the SQLCA itself.
constexpr LabelLine kTqsCb[] = {
    hex0x08(8, "flags              : "),
    bit(8, "   NEED_TO_DRAIN   : ", 0x1),
    bit(8, "   NEED_TO_FLUSH   : ", 0x2),
    bit(8, "   SENDER_CLOSING  : ", 0x4),
    bit(8, "   DONE_FIRST_FETCH: ", 0x10),
    bit(8, "   SMP_TQ          : ", 0x20),
    bit(8, "   MULTI_SMP_AGENTS: ", 0x40),
    bit(8, "   LATCH_FAILED    : ", 0x80),
    bit(8, "   ALL_TUPLES_EQUAL: ", 0x100),
    bit(8, "   DMSV_CHECK_DONE : ", 0x200),
    hex0x08(12, "rc                 : "),
    dec(16, "numnodes           : "),
    dec(20, "numbufs            : "),
    dec(24, "last_tuple_conn_num: "),
    ptr0x(28, "agent_cb           : "),
    ptr0x(32, "tqs_memory         : "),
    dec(36, "tqs_memory_len     : "),
    ptr0x(44, "tree_area          : "),
    ptr0x(48, "treep              : "),
    ptr0x(52, "tqsltab            : "),
    ptr0x(56, "dbmon_tqcb         : "),
    ptr0x(60, "status             : "),
    ptr0x(64, "handle (BQS CB)    : "),
    ptr0x(68, "heap_id            : "),
    dec(72, "sqlca_id           : "),
    dec(76, "startval           : "),
};

// The row counters lie 8 bytes apart but print as 32-bit values, so a rows_read of 4294967301
// shows as 5.
constexpr LabelLine kDbmonTqCb[] = {
    ptr0x(8, "next_tablequeue    : "),
    udec(16, "rows_read          : "),  // the counter's low 32 bits
    udec(24, "rows_written       : "),
    udec(32, "cur_buf_overflow   : "),
    udec(36, "tot_buf_overflow   : "),
    udec(40, "max_buf_overflow   : "),
};

// num_conn at offset 20 also drives the connection loop in fmt_BQS_CB. The last field, 2 bytes at
// 82, ends at 84, which is where the connection entries begin.
constexpr LabelLine kBqsCb[] = {
    named(8, "s_or_r             : ", kSendReceive),
    dec(12, "tq_num             : "),
    hex0x08(16, "tq_flags           : "),
    bit(16, "  HINTS            : ", 0x1),
    bit(16, "  SPILLABLE        : ", 0x2),
    bit(16, "  BROADCAST        : ", 0x4),
    bit(16, "  SPILL_ON         : ", 0x8),
    dec(20, "num_conn           : "),
    udec(28, "buffer_count       : "),
    ptr0x(32, "agentPrivateCB     : "),
    ptr0x(36, "agent_cb           : "),
    ptr0x(40, "dbmon_tqcb         : "),
    ptr0x(44, "share_cb_p         : "),
    ptr0x(48, "iudo_handle        : "),
    ptr0x(52, "heap_id            : "),
    ptr0x(56, "spill              : "),
    dec(60, "last_receive       : "),
    dec(64, "hint_id            : "),
    heading("timeout_info       :"),
    udec(68, "  total_wait_time  : "),
    udec(72, "  buf_wait_count   : "),
    udec(76, "  smpl_max_wait    : "),
    dec(80, "  smpl_wait_count  : ", Read::I16),
    nonZero(82, "  got_first_sample :  ", Read::I16),
};

// One 40-byte connection entry of a BQS control block.
constexpr LabelLine kBqsConnection[] = {
    ptr0x(0, "  channel          : "),
    hex0x08(4, "  flags            : "),
    bit(4, "    need_buffer    : ", 0x1),
    hex0x08(8, "  buffer_flags     : "),
    bit(8, "    EOF            : ", 0x10000),
    bit(8, "    ctl. msg.      : ", 0x20000),
    heading("  timeout_info     :"),
    udec(16, "    total_wait_time: "),
    udec(20, "    buf_wait_count : "),
    udec(24, "    smpl_max_wait  : "),
    dec(28, "    smpl_wait_count: ", Read::I16),
    nonZero(30, "    got_first_smpl : ", Read::I16),
};

// This covers the fixed part before the cursor entries. The cursor count, at offset 18, has no
// line of its own.
constexpr LabelLine kBqsSpillCb[] = {
    ptr0x(12, "cmn_table          : "),
    dec(16, "active_spills      : ", Read::I16),
};

// One 32-byte cursor entry of a BQS spill control block.
constexpr LabelLine kBqsSpillCursor[] = {
    ptr0x(0, "   csr_table       : "),
    ptr0x(4, "   stats           : "),
    udec(8, "   csr_seqno       : "),
    udec64(16, "   recid           : "),
    ptrLine(24, "   csr_handle      : "),
};

// The labelled fields start at offset 44; the bytes before them show up in the raw rows that
// fmt_BQS_SPILL_TABLE writes first.
constexpr LabelLine kBqsSpillTable[] = {
    ptr0x(44, "row                : "),
    ptr0x(48, "stats              : "),
    udec(52, "low_seqno          : "),
    udec(56, "high_seqno         : "),
    udec(60, "ftoken             : ", Read::U16),
    udec(62, "ttoken             : ", Read::U16),
};

constexpr LabelLine kBqsSpillStats[] = {
    dec(0, "max_buffers        : "),
    dec(4, "total_buffers      : "),
    dec(8, "times_reset        : "),
};

constexpr LabelLine kPeob[] = {
    ptr0x(4, "view_table_sem     : "),
    ptr0x(8, "coldesc            : "),
    ptr0x(12, "sortspec           : "),
    ptr0x(16, "tq                 : "),
    dec(20, "ssectno            : ", Read::U16),
    dec(22, "numcols            : ", Read::U16),
};

// Lines print in table order, which here follows neither the offsets nor the bit values, so
// sorting the table would change the output. The highest field is the single byte at 44, hence the
// record size of 45. withTail ends the spill_delay line with its unit.
constexpr LabelLine kTqob[] = {
    dec(40, "tq_obj_id          : ", Read::U16),
    named(28, "tq_send_receive    : ", kSendReceive),
    named(32, "tq_type            : ", kTqType),
    named(36, "tq_send_method     : ", kTqSendMethod),
    hex0x08(20, "tq_flags           : "),
    bit(20, "  SMP              : ", 0x200),
    bit(20, "  UNIQUE           : ", 0x1),
    bit(20, "  SPILLABLE        : ", 0x80),
    bit(20, "  FLOW_SQLCA       : ", 0x1000),
    bit(20, "  1_ACTIVE_CONN    : ", 0x2),
    bit(20, "  SINGLE_NODE_EOF  : ", 0x100),
    bit(20, "  SEND2ANY_NODE    : ", 0x20),
    bit(20, "  HYBRID_DIRECTED  : ", 0x40),
    bit(20, "  LOCAL_BYPASS     : ", 0x800),
    bit(20, "  NONDETERMINISTIC : ", 0x10000),
    bit(20, "  ALT_CMP_MTHD     : ", 0x2000),
    bit(20, "  LAST_VAL_ONLY    : ", 0x4000),
    bit(20, "  LAST_2_VALS_ONLY : ", 0x8000),
    bit(20, "  INSERT_TO_ZVALUE : ", 0x8),
    bit(20, "  DONT_COPY_TUPLES : ", 0x10),
    bit(20, "  DUPKEY_ERROR     : ", 0x4),
    withTail(dec(24, "spill_delay        : "), " (msec)\n"),
    dec(42, "last_receive_node  : ", Read::I16),
    ptr0x(4, "tq_send_to_node    : "),
    ptr0x(8, "tq_connect_list    : "),
    ptr0x(12, "tq_other_end       : "),
    ptr0x(16, "target_node        : "),
    nonZero(44, "connect_list_init  : ", Read::U8),
};

// The order is again that of the output, not of the offsets: num_writers at 12 prints before
// unique_id at 0.
constexpr LabelLine kSmpTqInfo[] = {
    dec(12, "num_writers        : "),
    ptr0x(0, "unique_id          : "),
    dec(16, "num_readers        : "),
    ptr0x(4, "pTqscb             : "),
    ptr0x(8, "pTqConnList        : "),
};

}  // namespace

int32_t fmt_TQCONN(Out& out, Bytes d) {
  printLabelLines(out, d, kTqconn);
  // The count is signed, so a negative num_conn still prints on its label line but yields no
  // entries and no notice.
  printEntries(out, d, kTqconnSize, 8, d.i16(52), "conn/node", [&](uint32_t, const Bytes& e) {
    // An entry holds a 32-bit number at 0 and a 16-bit number at 4; the last 2 of its 8 bytes are
    // not shown.
    out.printf("conn/node             : %d/%d\n", e.i32(0), e.i16(4));
  });
  return 0;
}

int32_t fmt_TQS_CB(Out& out, Bytes d) {
  printLabelLines(out, d, kTqsCb);
  // The latch is printed byte by byte in storage order, so the text does not depend on the byte
  // order of the record.
  out.printf("tq_latch           : 0x %02x %02x %02x %02x \n", d.u8(88), d.u8(89), d.u8(90), d.u8(91));
  out.write("save_sqlca         :\n");
  // The SQLCA is embedded at offset 96, not pointed to, so its printer gets a view into this same
  // record.
  printSqlcaLabelled(out, d.sub(96, sqlca::kSize));
  return 0;
}

// This memory has no label table, so its content appears as raw rows followed by one newline.
int32_t fmt_TQS_MEM(Out& out, Bytes d) {
  writeFallbackRows(out, d);
  out.put('\n');
  return 0;
}

// For records made up of label lines alone, the macro ties the function declared in the header to
// its table. A record that needs a count, an array or extra text gets a written-out function
// instead.
QX5_LABEL_LINES_FORMATTER(fmt_DBMON_TQ_CB, kDbmonTqCb)

int32_t fmt_BQS_CB(Out& out, Bytes d) {
  printLabelLines(out, d, kBqsCb);
  // Entry i starts at 84 + 40 * i, so connection 2 starts at 164. The offsets in kBqsConnection
  // are relative to that start.
  printEntries(out, d, kBqsCbSize, 40, d.i32(20), "connections", [&](uint32_t i, const Bytes& e) {
    out.printf("Connection %4d    :\n", static_cast<int32_t>(i));
    printLabelLines(out, e, kBqsConnection);
  });
  return 0;
}

int32_t fmt_BQS_SPILL_CB(Out& out, Bytes d) {
  printLabelLines(out, d, kBqsSpillCb);
  // The count is the unsigned 16-bit value at offset 18, not active_spills at 16, so the number of
  // cursors listed can differ from the active_spills line. Being unsigned, it can reach 65535, and
  // printEntries bounds it by the record.
  printEntries(out, d, kBqsSpillCbSize, 32, d.u16(18), "cursors", [&](uint32_t i, const Bytes& e) {
    out.printf("cursor[%4d]       :\n", static_cast<int32_t>(i));
    printLabelLines(out, e, kBqsSpillCursor);
  });
  return 0;
}

// The raw rows cover the whole record, so the labelled fields appear twice: first as bytes, then
// decoded.
int32_t fmt_BQS_SPILL_TABLE(Out& out, Bytes d) {
  writeFallbackRows(out, d);
  printLabelLines(out, d, kBqsSpillTable);
  return 0;
}

QX5_LABEL_LINES_FORMATTER(fmt_BQS_SPILL_STATS, kBqsSpillStats)
QX5_LABEL_LINES_FORMATTER(fmt_PEOB, kPeob)
QX5_LABEL_LINES_FORMATTER(fmt_TQOB, kTqob)
QX5_LABEL_LINES_FORMATTER(fmt_SMP_TQ_INFO, kSmpTqInfo)

}  // namespace qx5

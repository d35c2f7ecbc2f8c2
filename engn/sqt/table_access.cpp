/*
 * Prints a table access block as label lines driven by constant tables, in which every entry pairs
 * an offset in the record with a label and a way to read the value. The record goes through three
 * stages in print order: the head lines, the three value descriptors with their headings, and the
 * tail lines. The descriptors share one line table, applied to a slice of the record, so its
 * offsets count from the start of a descriptor and not of the record. Nothing is kept between
 * calls.
 */
#include "table_access.h"

#include "label_lines.h"

namespace qx5 {

namespace {

using namespace lines;

// The codes 0x80 and 0xFF have the top bit set, so the byte is read as U8 in kHead; read with a
// sign they would be negative and match no entry.
constexpr CodeName kTypeNames[] = {{0, "PERM"}, {0x80, "TEMP"}, {0xFF, "TQ"}};
constexpr NameTable kType{kTypeNames, "Unknown"};
constexpr CodeName kStatusNames[] = {{1, "Closed"}, {2, "DMS fetch returned record"}, {3, "DMS fetch returned EOF"},
                                     {4, "Open"},   {5, "Reset"},                     {6, "Retry"}};
constexpr NameTable kStatus{kStatusNames, "Unknown"};
constexpr CodeName kTstatusNames[] = {{0, "TTCREATE"}, {1, "TTINSERT"}, {2, "TTDROP"}};
constexpr NameTable kTstatus{kTstatusNames, "Unknown"};
constexpr CodeName kScandirNames[] = {{1, "Direct"}, {2, "First"},    {3, "Next"},
                                      {4, "Last"},   {5, "Previous"}, {6, "From"}};
// The scan direction is a 16-bit field at 236, unlike the type and the two status codes, which are
// single bytes; its line in kTail therefore reads U16.
constexpr NameTable kScandir{kScandirNames, "Unknown"};

// Offsets of the three value descriptors.
constexpr uint32_t kSchemaName = 56;
// The descriptors lie back to back: 56 + 20 = 76 here, and 76 + 20 = 96 for the record id.
constexpr uint32_t kTableName = 76;
constexpr uint32_t kZrecid = 96;
// Also the length of the slice handed to kValueDesc. The last descriptor ends at 96 + 20 = 116,
// ahead of the values pointer at 120.
constexpr uint32_t kValueDescSize = 20;

// Entries stand in print order, not offset order, so moving one moves its line in the dump. The
// mask of "SMP sort" joins those of the hash, shared, replicate and redistribution sorts, 0x2E00
// together, so a change to one of these bits must be made in both places. The entries at 16 read
// 64 bits because "Expand rec data" tests bit 36, which no 32-bit read can reach.
constexpr LabelLine kHead[] = {
    nameDec(12, "type               : ", kType, Read::U8),
    nameHex(238, "status             : ", kStatus, Read::U8),
    nameHex(239, "tstatus            : ", kTstatus, Read::U8),
    hex0x08(216, "flags              : "),  // the low 32 bits of the 64-bit flags
    bit(216, "  Sort no Piping   : ", 0x1),
    bit(216, "  Piping           : ", 0x2),
    bit(216, "  SUBQ             : ", 0x4),
    bit(216, "  Long Fields      : ", 0x8),
    bit(216, "  Curr of cursor   : ", 0x10),
    bit(216, "  Update/Delete    : ", 0x40),
    bit(216, "  Parallel scan    : ", 0x80),
    bit(216, "  Straw page       : ", 0x100),
    bit(216, "  SMP sort         : ", 0x200 | 0x400 | 0x800 | 0x2000),
    bit(216, "  Hash sort        : ", 0x200),
    bit(216, "  Shared sort      : ", 0x400),
    bit(216, "  Replicate sort   : ", 0x800),
    bit(216, "  Redist. sort     : ", 0x2000),
    bit(216, "  Priv part sort   : ", 0x80000),
    bit(216, "  Some nullable    : ", 0x1000),
    bit(216, "  Recursive        : ", 0x8000),
    bit(216, "  Slow temp        : ", 0x10000),
    hex0x08(224, "rt_flags           : "),
    bit(224, "  Tmp fully mat.   : ", 0x1),
    bit(224, "  No Recs.         : ", 0x2),
    bit(224, "  Locby. TQB NOREC : ", 0x4),
    bit(224, "  Res pred qualify : ", 0x8),
    hex0x016(16, "scanFlags1         : "),
    bit(16, "  1 Row Only       : ", 0x1, Read::U64),
    bit(16, "  1 Row Unique Key : ", 0x8000000, Read::U64),
    bit(16, "  Index Only Access: ", 0x2, Read::U64),
    bit(16, "  Table fix-latch  : ", 0x4, Read::U64),
    bit(16, "  Index fix-latch  : ", 0x8, Read::U64),
    bit(16, "  Skip Inserted    : ", 0x800, Read::U64),
    bit(16, "  Skip Locked      : ", 0x10, Read::U64),
    bit(16, "  Use And Keep Lock: ", 0x8000, Read::U64),
    bit(16, "  Keep Table Lock  : ", 0x10000, Read::U64),
    bit(16, "  Integrity Scan   : ", 0x400000, Read::U64),
    bit(16, "  Include Preds    : ", 0x800000, Read::U64),
    bit(16, "  Not Really UR    : ", 0x1000000, Read::U64),
    bit(16, "  Once Per Key     : ", 0x10000000, Read::U64),
    bit(16, "  Eval Unc Rows    : ", 0x400, Read::U64),
    bit(16, "  Eval Unc Keys    : ", 0x20, Read::U64),
    bit(16, "  Skip Deleted Rows: ", 0x20000000, Read::U64),
    bit(16, "  Skip Deleted Keys: ", 0x100, Read::U64),
    bit(16, "  Data Lock Op     : ", 0x100000, Read::U64),
    bit(16, "  Index Lock Op     : ", 0x40000000, Read::U64),
    bit(16, "  Block Lock Op     : ", 0x80000000, Read::U64),
    bitClear(16, "  Expand rec data  : ", uint64_t{1} << 36, Read::U64),
    dec(208, "numvals            : "),
    ptr0x(120, "values             : "),
};

// The lines of one value descriptor, at its offset.
constexpr LabelLine kValueDesc[] = {
    dec(0, "  type             : ", Read::I16),
    dec(2, "  len              : ", Read::I16),
    ptr0x(8, "  data             : "),
    dec(4, "  ind              : ", Read::I16),
    dec(6, "  codepage         : ", Read::U16),
};

// The record id is spread over 240 to 249 and printed in another order than it is stored. Its
// nodenumber, two bytes at 248, ends at 250, which is the size given for the whole record.
constexpr LabelLine kTail[] = {
    ptr0x(36, "dpredData          : "),
    ptr0x(32, "index              : "),
    ptr0x(124, "resid              : "),
    dec(212, "pf_pages           : "),
    ptr0x(128, "lstptr             : "),
    ptr0x(132, "temptbl            : "),
    ptr0x(136, "next_rds           : "),
    ptr0x(144, "tf_thd             : "),
    ptr0x(148, "pdb                : "),
    ptr0x(152, "smpHandle          : "),
    ptr0x(160, "smpSortHandle      : "),
    dec(200, "smpGranFactor      : "),
    dec(204, "smpPartCols        : "),
    dec(13, "isolation          : ", Read::U8),
    ptr0x(172, "handle             : "),
    dec(228, "rec_cnt            : "),
    dec(232, "buf_size           : "),
    heading("rid                :"),
    dec(246, "  datapart         : ", Read::U16),
    dec(242, "  page             : "),
    dec(240, "  slot             : ", Read::U16),
    dec(248, "  nodenumber       : ", Read::I16),
    nameDec(236, "scandir            : ", kScandir, Read::U16),
    dec(10, "objectID           : ", Read::U16),
    dec(8, "poolID             : ", Read::U16),
    hex02(14, "req_intent         : "),
    hex02(15, "priority           : "),
};

}  // namespace

int32_t fmt_TAOB(Out& out, Bytes d) {
  printLabelLines(out, d, kHead);
  struct Desc {
    const char* heading;
    uint32_t off;
  };
  // The headings carry their own line end, since they are written as plain text and not through a
  // label line.
  static constexpr Desc kDescs[] = {{"schema_name        :\n", kSchemaName},
                                    {"table_name         :\n", kTableName},
                                    {"zrecid             :\n", kZrecid}};
  for (const Desc& v : kDescs) {
    out.write(v.heading);
    // For the table name the codepage line reads offset 76 + 6 = 82 of the record.
    printLabelLines(out, d.sub(v.off, kValueDescSize), kValueDesc);
  }
  // dpredData and index point to structures in engine memory that the
  // record does not hold; their pointers are printed, never followed.
  printLabelLines(out, d, kTail);
  return 0;
}

}  // namespace qx5

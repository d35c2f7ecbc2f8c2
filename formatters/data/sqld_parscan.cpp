// The parallel scan block and the index scan information: field tables in
// print order (not offset order).
#include "sqld_parscan.h"

#include "formatters/data/sqld_dfm_work.h"

namespace qx5 {

namespace {

// Given to all four StructDescs below. A nested block prints through its own Layout, so its style
// must be set on its own descriptor too.
constexpr FieldStyle kVfl = FieldStyle::ZeroX03;

constexpr CodeName kGranTypeNames[] = {{0, "SQLD_GRAN_PAGE"}, {1, "SQLD_GRAN_SLOT"}};
constexpr NameTable kGranType{kGranTypeNames, "%d"};

// The key bound options.
constexpr CodeName kKeyOptNames[] = {{0, "SQLDINCL"}, {1, "SQLDEXCL"}};
// Shared by startopt and endopt, so a renamed code changes both lines.
constexpr NameTable kKeyOpt{kKeyOptNames, "%d"};

// 0xD5-0xD7 are not printed.
constexpr Field kParscanFields[] = {
    spinLock(0x00, "latch"),
    i32(0x04, "begPageSlot.page_no"),
    i32(0x08, "begPageSlot.slot_no"),
    enumName(0x0C, "granType", kGranType),
    i32(0x10, "granQty"),
    i32(0x14, "numSlots"),
    boolean(0x18, "eof"),
    spinLock(0x1C, "prefetchLatch"),
    nested(0x20, "pf_tscan", kSQLD_TSCAN_PFCB),
    i16(0x50, "mtokenL"),
    hexRowsDeeper(0x52, "mtoken", 131),
};
// The mtoken dump has a fixed length: 0x52 + 131 = 0xD5, whatever mtokenL holds.
constexpr StructDesc kParscan{kSQLD_PARSCAN, kParscanFields, kVfl};

// Pointers take 4 bytes in the dumped layout, so five members fill the 20 bytes; host pointer
// sizes must not be used for these offsets.
constexpr Field kIpredFields[] = {
    ptr(0x00, "ipredParm"),
    i32(0x04, "ipredNumVals"),
    ptr(0x08, "ipredVal"),
    ptr(0x0C, "ipredRID"),
    ptr(0x10, "ipredRidList"),
};
constexpr StructDesc kIpred{kSQLD_IPRED, kIpredFields, kVfl};

// Offsets jump back after map_cache: its 28 bytes run from 0x30 to 0x4C, where pf_amount starts,
// while scan_progress_cnt lies before it at 0x20. Sorting by offset would change the output order.
constexpr Field kSeqdetFields[] = {
    hex(0x00, "flags"),
    byteHex(0x04, "history", 2),
    i32(0x08, "prev_lpage"),
    i32(0x0C, "lpage1"),
    i32(0x10, "lpage2"),
    i32(0x14, "lpage3"),
    i32(0x1C, "last_flag"),
    hexRowsDeeper(0x30, "map_cache", 28),
    i32(0x20, "scan_progress_cnt"),
    i32(0x4C, "pf_amount"),
    i32(0x50, "max_diff"),
    i32(0x28, "est_page_cnt"),
    i32(0x54, "prev_seqpage"),
    i32(0x58, "prev_seqcnt"),
    hex(0x5C, "prev_history"),
    i32(0x60, "direction"),
};
constexpr StructDesc kSeqdet{kSQLD_SEQDET_INFO, kSeqdetFields, kVfl};

// The nested sizes must agree with these offsets: ipredData, 0x18 + 20 = 0x2C, ends at
// pIxStartkey; seqdet, 0x40 + 104 = 0xA8, ends at indx_seqdet, which ends at 0x110, the full 272
// bytes.
constexpr Field kIxinfoFields[] = {
    u16(0x000, "ixInfoItoken"),
    byteHex(0x002, "ixInfoTimestamp", 10),
    byteHex(0x014, "ixInfoFlags", 4),
    enumName(0x00C, "startopt", kKeyOpt),
    enumName(0x010, "endopt", kKeyOpt),
    nested(0x018, "ipredData", kSQLD_IPRED),
    ptr(0x02C, "pIxStartkey"),
    ptr(0x030, "pIxEndkey"),
    ptr(0x034, "postEndKey"),
    ptr(0x038, "pIxChkNull"),
    nested(0x040, "seqdet", kSQLD_SEQDET_INFO),
    nested(0x0A8, "indx_seqdet", kSQLD_SEQDET_INFO),
    ptr(0x03C, "pBlkPrefCxt"),
};
constexpr StructDesc kIxinfo{kSQLD_IXINFO, kIxinfoFields, kVfl};

}  // namespace

QX5_STRUCT_FORMATTER(fmt_SQLD_PARSCAN, kParscan)
QX5_STRUCT_FORMATTER(fmt_SQLD_IXINFO, kIxinfo)
QX5_STRUCT_FORMATTER(fmt_SQLD_SEQDET_INFO, kSeqdet)
QX5_STRUCT_FORMATTER(fmt_SQLD_IPRED, kIpred)

}  // namespace qx5

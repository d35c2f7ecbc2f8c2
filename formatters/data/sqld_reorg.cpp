// The offline reorganisation block: one field table in print order. Its
// byte areas print as rows at the field level; the table directory record
// and the work area are printed by their own formatters.
#include "sqld_reorg.h"

#include "engn/sqt/locktext.h"
#include "formatters/data/sqld_block_follow.h"
#include "formatters/data/sqld_dfm_work.h"
#include "formatters/data/sqld_pages.h"
#include "formatters/data/sqld_reorg_long.h"
#include "sqb/sqlb_pd_fmt.h"

namespace qx5 {

namespace {

void recordId(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[96];
  formatRID(s.u32(f.off), s.u32(f.off + 4), buf);
  out.printf("%s\n", std::string_view(buf));
}

// baseWA: the field line ends, then the work area.
void baseWorkArea(Out& out, FormatContext& ctx, const Bytes& s, const Field& f) {
  out.put('\n');
  fmt_SQLD_DFM_WORK(out, ctx, s.sub(f.off, kSQLD_DFM_WORK.size));
}

// lr: where the member lies (its offset in the dump file).
void ownAddress(Out& out, FormatContext&, const Bytes& s, const Field& f) { out.printf("%p\n", s.addr(f.off)); }

// Not printed: 0x0038-0x003B, 0x0B24-0x0B27, 0x0C24-0x0C27, 0x11B8-0x11C7
// and everything from 0x11CC on.
constexpr Field kReorgCbFields[] = {
    i32(0x0000, "sizeofCB"),
    i32(0x0004, "state"),
    hex64(0x0008, "reorgFlags"),
    i32(0x0010, "percentFree"),
    i32(0x0014, "freeSpaceResv"),
    i32(0x0018, "dataPoolID"),
    i32(0x001C, "longPoolID"),
    i32(0x0020, "tempPoolID"),
    i32(0x0024, "tempObjectID"),
    i32(0x0028, "tempPoolFlags"),
    hex(0x002C, "bMDCFlags"),
    i32(0x0030, "curReorgPage"),
    i32(0x0034, "lastBMPPage"),
    i32(0x003C, "indexRootPage"),
    i32(0x0040, "fscrFirstObjPage"),
    hexRows(0x0044, "fscrArray", 2000),
    custom(0x0818, "mdcPrevBid", recordId, 8),
    hexRows(0x0820, "emptyPageMap", 32),
    hexRows(0x0840, "reorgFileName", 255),
    hexRows(0x0940, "reorgFileHandle", 12),
    hexRows(0x0950, "checkPtRec", 448),
    ptr(0x0B10, "agtCB"),
    ptr(0x0B14, "tcbptr"),
    ptr(0x0B18, "reorgTableLockInfo"),
    ptr(0x0B1C, "reorgPage"),
    ptr(0x0B20, "reformatRec"),
    nested(0x0B28, "reorgTableDir", kSQLD_TDIRREC),
    ptr(0x0B70, "reorgTableDesc"),
    i16(0x0B74, "reorgTableDescLen"),
    ptr(0x0B78, "ixAnchorTCB"),
    ptr(0x0B7C, "sortCB"),
    ptr(0x0B80, "sortIndex"),
    ptr(0x0B84, "sortVals"),
    ptr(0x0B88, "sortValues"),
    lsn(0x0B8C, "startLSN"),
    lsn(0x0B92, "lifeLSN"),
    nested(0x0B98, "reorgDataDesc", kSQLB_OBJECT_DESC),
    nested(0x0BDC, "reorgBMPDesc", kSQLB_OBJECT_DESC),
    hex(0x0C20, "bpsDatInitFlag"),
    hexRows(0x0C28, "bpsDatReorgCB", 312),
    custom(0x0D60, "baseWA", baseWorkArea, 1096),
    ptr(0x11A8, "copyBuffer"),
    i32(0x11AC, "copyBufferSz"),
    custom(0x11B0, "reorgLongCB", blockPointer<kSQLD_REORGLONG_CB>, 4),
    custom(0x11B4, "reorgXdaCB", blockPointer<kSQLD_REORGCSL_CB>, 4),
    custom(0x11C8, "lr", ownAddress, 4),
};
constexpr StructDesc kReorgCb{kSQLD_REORG_CB, kReorgCbFields};

}  // namespace

QX5_STRUCT_FORMATTER(fmt_SQLD_REORG_CB, kReorgCb)

}  // namespace qx5

// Memory tuner simulation state of buffer pools and the package cache.
#include "sqb/sqlb_stmm_sim.h"

#include "sqb/sqlb_report_lines.h"

namespace qx5 {

namespace {

// Fields in the order the engine prints them (nextLRUPage before
// lruListNumber; freeList.count last).
constexpr Field kStmmBpdFields[] = {
    u32(0x00, "pageKey.pageID.poolPageNum"),
    u16(0x04, "pageKey.pageID.poolID"),
    u16(0x06, "pageKey.pageID.objectID"),
    {0x08, "pageKey.pageID.objectType", Read::U8, Show::Dec},
    u32(0x10, "objectPageNum"),
    i32(0x14, "bucketGroupHashIndex"),
    ptr(0x18, "hashnext"),
    ptr(0x1C, "hashprev"),
    latch(0x20, "bpdLatch", 16),
    {0x30, "permanentState", Read::U8, Show::Dec},
    ptr(0x3C, "nextLRUPage"),
    u8(0x38, "lruListNumber"),
};
// printFromLevelZero takes the size for the header line and the fields for the body from here, so
// the order of the table is the order of the output.
constexpr StructDesc kStmmBpd{kSQLB_STMM_BPD, kStmmBpdFields};

constexpr Field kSimulationAreaFields[] = {
    u32(0x00, "numPages"),
    ptr(0x08, "lruLists"),
    u32(0x0C, "numLRULists"),
    u32(0x10, "lruMask"),
    u32(0x18, "numSTMMBPDLists"),
    u32(0x24, "log2NumStmmBPDsInBlock"),
    u32(0x28, "numStmmBPDsInBlockMask"),
    u32(0x30, "collectionData.missesSaved"),
    u32(0x4C, "collectionData.secondsSavedFromSort"),
    u32(0x50, "collectionData.nanosecondsSavedFromSort"),
    u32(0x20, "freeList.count"),
};
constexpr StructDesc kSimulationArea{kSQLB_SIMULATION_AREA, kSimulationAreaFields};

// Both structures print from a freshly initialised context: header and
// fields at level 0, without indent.
void printFromLevelZero(Out& out, FormatContext& ctx, const Bytes& data, const char* headerName,
                        const StructDesc& desc) {
  // This overwrites the nesting the caller had set up and nothing here puts it back, so a caller
  // that goes on printing at its own level has to save and restore the context.
  initFormatContext(&ctx);
  writeStructHeader(out, ctx, headerName, data, desc.size);
  printFields(out, ctx, data, desc.fields);
}

}  // namespace

namespace report {
namespace {

// The control block's lines are split into four tables because fixed numbers and the histogram
// loop print between them; fmt_STMM_PC_CB joins them again. Offsets jump about, since a table is
// in print order. The two sizes use the engine's atomic 64-bit fetch, unlike the plain u64 lines
// of the later tables.
constexpr ReportLine kPcCbHead[] = {
    heading("Dumping APM Simulation Cache Control Block info:\n"),
    i32(4300, "average Statement text length: %d\n"),
    fetch64(4136, "totalSize: %I64u \n"),
    fetch64(4144, "maxSize: %I64u \n"),
    u32(4296, "minSize: %u \n"),
    f32(4304, "fragFactor: %f \n"),
    // The engine hands this integer to a floating conversion: its value is
    // shown as a double.
    u32AsF64(4308, "failedTransactions: %f \n"),
};
constexpr ReportLine kPcCbIds[] = {
    u64(4160, "nextID: %I64u\n"),
    u64(4168, "num IDs: %I64u\n"),
    u64(4176, "minActiveID: %I64u\n"),
    u64(4184, "maxActiveID: %I64u\n"),
    u64(4192, "resets: %I64u\n"),
    f32(4208, "density: %f \n"),
};
constexpr ReportLine kPcCbMisses[] = {
    u64(4200, "stubBlockDenials: %I64u\n"),
    u32(4312, "varSavedMisses %u\n"),
    u32(4316, "varUnsavedMisses %u \n"),
    u32(4320, "pkgSavedMisses %u\n"),
    u32(4324, "pkgUnsavedMisses %u\n"),
    u32(4328, "sectSavedMisses %u\n"),
    u32(4332, "sectUnsavedMisses %u\n"),
};
// Offset 4341 is the last byte of the 4342-byte layout. The closing heading introduces the anchor
// loop, so this table has to be printed right before it.
constexpr ReportLine kPcCbFlags[] = {
    oneZero(4340, "simulationOn: %d  \n"),
    oneZero(4341, "permanentlyDisabled: %d  \n"),
    heading("Dumping Anchors:\n"),
};

}  // namespace
}  // namespace report

namespace {

using namespace report;

// The engine's fixed numbers, printed as they are, not read from the record.
constexpr uint64_t kStmmPcSimIdSentinel = ~uint64_t{0};
// Used for its printed line alone: the loop in fmt_STMM_PC_SA runs to kStmmStubsPerArea, a
// separate constant of the same value. The numbers fit the layouts: 1360 stubs of 48 bytes, the
// 20-byte stub block and 36 bytes of filler add up to 65336.
constexpr uint32_t kStmmStubsPerBlock = 1360;
constexpr uint32_t kStmmPcBlockReserveSize = 65336;
constexpr uint32_t kStmmBlockFiller = 36;

constexpr uint32_t kPcAnchors = 128;
// Anchor i starts at 24 + 32 * i, so the 128 anchors end at 4120, below the lowest counter read at
// 4136.
constexpr uint32_t kPcAnchorOffset = 24;
constexpr uint32_t kPcAnchorSize = 32;
// Ten 32-bit counts fill 4216 to 4255 for the seconds and 4256 to 4295 for the nanoseconds, right
// up to minSize at 4296. More buckets would read into the neighbouring fields.
constexpr uint32_t kPcHistogramBuckets = 10;

}  // namespace

int32_t fmt_SQLB_STMM_BPD(Out& out, FormatContext& ctx, Bytes data) {
  printFromLevelZero(out, ctx, data, "SQLB_STMM_BPD: (buff page descriptor)", kStmmBpd);
  return 0;
}

int32_t fmt_SQLB_SIMULATION_AREA(Out& out, FormatContext& ctx, Bytes data) {
  printFromLevelZero(out, ctx, data, "SQLB_SIMULATION_AREA: (bufferpool sim area)", kSimulationArea);
  return 0;
}

int32_t fmt_STMM_PC_SA(Out& out, Bytes data) {
  out.put('\n');
  // Prints 1360 lines whatever the record's length; slots beyond the data show zeros. The
  // arguments follow the format's order, not the stub's, where simID and CRC come first at +0 and
  // +8.
  for (uint32_t i = 0; i < kStmmStubsPerArea; ++i) {
    const Bytes s = data.sub(static_cast<uint64_t>(i) * kSTMM_PC_STUB.size, kSTMM_PC_STUB.size);
    out.printf(
        "stub slot %u\tstub address 0x%p\tpNext 0x%p\tpPrev 0x%p\tpStubBlock 0x%p\tpNextFreeStub 0x%p\t"
        "simID: %I64u\tsize: %u \ttype: %c\tCRC: %I64u \t\n",
        i, data.addr(i * kSTMM_PC_STUB.size), s.ptr(16), s.ptr(20), s.ptr(24), s.ptr(28), s.u64(0), s.u32(32),
        static_cast<int32_t>(s.u8(40)), s.u64(8));
  }
  return 0;
}

// The pointers are shown as stored and not followed, so a chain of blocks needs one call for each
// block. The four bytes at +0 are left out.
int32_t fmt_STMM_PC_SB(Out& out, Bytes data) {
  out.printf("Stub Block Dump: \tAddress: 0x%p\tpFreeList: 0x%p\tnumFreeSlots: %u\tpNextBlock: 0x%p\tpPrevBlock: 0x%p\t\n",
             data.addr(), data.ptr(4), data.u32(16), data.ptr(8), data.ptr(12));
  return 0;
}

int32_t fmt_STMM_PC_CB(Out& out, Bytes data) {
  printReportLines(out, data, kPcCbHead);
  out.printf("STMM_PC_SIM_ID_SENTINEL is %I64u\n", kStmmPcSimIdSentinel);
  printReportLines(out, data, kPcCbIds);
  out.printf("STMM_STUBS_PER_BLOCK %u\n", kStmmStubsPerBlock);
  out.printf("STMM_PC_BLOCK_RESERVE_SIZE: %u\n", kStmmPcBlockReserveSize);
  out.printf("STMM_BLOCK_FILLER: %u\n", kStmmBlockFiller);
  printReportLines(out, data, kPcCbMisses);
  for (uint32_t i = 0; i < kPcHistogramBuckets; ++i) {
    // The two arrays are printed interleaved, bucket by bucket: i = 3 reads 4228 here and 4268 on
    // the next line.
    out.printf("secondsSavedHistogram[%u]: %u\n", i, data.u32(4216 + 4 * i));
    out.printf("nanoSecondsSavedHistogram[%u]: %u\n", i, data.u32(4256 + 4 * i));
  }
  printReportLines(out, data, kPcCbFlags);
  for (uint32_t i = 0; i < kPcAnchors; ++i) {
    const Bytes a = data.sub(kPcAnchorOffset + kPcAnchorSize * i, kPcAnchorSize);
    out.printf("Anchor %u\tminActiveID: %I64u\tpHead: 0x%p\tpTail: 0x%p\t\n", i, a.u64(8), a.ptr(0), a.ptr(4));
  }
  out.put('\n');
  return 0;
}

// These offsets are 16 higher than those in the anchor loop of fmt_STMM_PC_CB: 24 for 8, 16 for 0
// and 20 for 4. A view cut the way that loop cuts it would show other bytes here. No newline is
// written, so ending the line is left to the caller.
void printStmmPcAnchor(Out& out, Bytes anchor) {
  out.printf("minActiveID: %I64u\tpHead: 0x%p\tpTail: 0x%p\t", anchor.u64(24), anchor.ptr(16), anchor.ptr(20));
}

}  // namespace qx5

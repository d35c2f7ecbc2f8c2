// The parallel scan block and the index scan information.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "engn/sqt/valuetext.h"
#include "expected_text.h"
#include "formatters/data/sqld_parscan.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::field0X;
using qx5test::header;
using qx5test::label0X;
using qx5test::rowD;
using qx5test::slice;
using qx5test::view;

// Feeds hand-built byte images to the parallel scan and index scan formatters and compares the
// text they write. Values go in at fixed offsets, a view wraps the bytes, and the expected text is
// assembled from the same offsets, so a layout change has to be made on both sides. The long
// comparisons pin the start and the end of the output, which also fixes the order in which fields
// are printed.
TEST(SqldParscan, FieldsPrefetchBlockAndTokenRows) {
  qx5test::Data d(216);
  d.i32(0x04, 40).i32(0x08, -8).i32(0x0C, 1).i32(0x10, 16).i32(0x14, 255).u32(0x18, 0);
  d.u32(0x20 + 0x04, 0x2).i32(0x20 + 0x08, 32);
  d.u16(0x50, 131);
  // The token's 131 bytes fill 0x52 to 0xD4, inside the 216-byte block, and are not a multiple of
  // 16, so the dump must end in a short row.
  for (int k = 0; k < 131; ++k) d.u8(0x52 + k, static_cast<uint8_t>(0x20 + k));
  Out out;
  FormatContext ctx;
  // The base address 0x800 has to carry into nested blocks: the one at offset 0x20 is expected to
  // announce itself at 0x820.
  qx5::fmt_SQLD_PARSCAN(out, ctx, view(d, 0x800));
  char lock[300];
  // Both latches are left zero, so text made from the first four bytes serves for latch at 0x00
  // and for prefetchLatch at 0x1C.
  qx5::formatSpinLock(view(slice(d, 0, 4)), lock);
  std::string rows;
  // 131 bytes make eight rows of 16 and a ninth of 3. A full ninth slice would end at byte 226,
  // past the block.
  for (int r = 0; r < 9; ++r) rows += rowD(2, slice(d, 0x52 + 16 * r, r == 8 ? 3 : 16));
  const std::string& t = out.text();
  // rfind with position 0 can match only at the very start, so a result of 0 means that the output
  // begins with this text.
  EXPECT_EQ(t.rfind(header(0, "SQLD_PARSCAN", 0x800, 216) + field0X(1, 0x00, "latch", lock) +
                        field0X(1, 0x04, "begPageSlot.page_no", "40") + field0X(1, 0x08, "begPageSlot.slot_no", "-8") +
                        field0X(1, 0x0C, "granType", "SQLD_GRAN_SLOT") + field0X(1, 0x10, "granQty", "16") +
                        field0X(1, 0x14, "numSlots", "255") + field0X(1, 0x18, "eof", "FALSE (0)") +
                        field0X(1, 0x1C, "prefetchLatch", lock) + label0X(1, 0x20, "pf_tscan") +
                        header(1, "SQLD_TSCAN_PFCB", 0x820, 48) + field0X(2, 0x00, "pfInit", "FALSE (0)") +
                        field0X(2, 0x04, "parallel_io", "x2") + field0X(2, 0x08, "pf_amount", "32"),
                    0),
            0u);
  const std::string tail = field0X(1, 0x50, "mtokenL", "131") + field0X(1, 0x52, "mtoken", "") + rows;
  EXPECT_EQ(t.substr(t.size() - tail.size()), tail);

  const struct {
    int32_t gran;
    const char* text;
  } cases[] = {{0, "SQLD_GRAN_PAGE"}, {2, "2"}, {-1, "-1"}};
  // The image is reused with just granType rewritten. Value 1 was checked above and 0 has a name
  // too, while 2 and -1 have none and must appear as signed decimals.
  for (const auto& c : cases) {
    d.i32(0x0C, c.gran);
    Out o;
    qx5::fmt_SQLD_PARSCAN(o, ctx, view(d));
    EXPECT_NE(o.text().find(field0X(1, 0x0C, "granType", c.text)), std::string::npos) << c.gran;
  }
}

TEST(SqldIxinfo, PrintOrderAndTheTwoSequentialDetectionBlocks) {
  qx5test::Data d(272);
  // The flags word 1 is expected as 01000000, its bytes in memory order, whereas a pointer such as
  // 0x2C is expected as the number 0000002C.
  d.u16(0x000, 0xFFF0).bytes(0x002, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).i32(0x00C, 1).i32(0x010, 7).u32(0x014, 1);
  d.u32(0x018, 0x1818).i32(0x01C, -3).u32(0x02C, 0x2C).u32(0x038, 0x38).u32(0x03C, 0x3C);
  d.u32(0x040, 0xF0).bytes(0x044, {0xAB, 0xCD}).i32(0x040 + 0x1C, 28).i32(0x040 + 0x20, 32).i32(0x040 + 0x28, 40);
  // These 28 bytes run from 0x070 up to 0x08C, where pf_amount starts, which gives one row of 16
  // and one of 12.
  for (int k = 0; k < 28; ++k) d.u8(0x040 + 0x30 + k, static_cast<uint8_t>(0x41 + k));
  d.i32(0x040 + 0x4C, 76).i32(0x040 + 0x50, 80).i32(0x040 + 0x54, 84).u32(0x040 + 0x5C, 0x5C).i32(0x040 + 0x60, -1);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_IXINFO(out, ctx, view(d));
  const std::string& t = out.text();
  // Print order is not offset order: ixInfoFlags at 0x014 comes before startopt at 0x00C, and
  // inside seqdet map_cache at 0x30 comes before scan_progress_cnt at 0x20. Sorting the expected
  // lines by offset would break the match.
  EXPECT_EQ(t.rfind(header(0, "SQLD_IXINFO", 0, 272) + field0X(1, 0x000, "ixInfoItoken", "65520") +
                        field0X(1, 0x002, "ixInfoTimestamp", "0102030405060708090a") +
                        field0X(1, 0x014, "ixInfoFlags", "01000000") + field0X(1, 0x00C, "startopt", "SQLDEXCL") +
                        field0X(1, 0x010, "endopt", "7") + label0X(1, 0x018, "ipredData") +
                        header(1, "SQLD_IPRED", 0x018, 20) + field0X(2, 0x00, "ipredParm", "00001818") +
                        field0X(2, 0x04, "ipredNumVals", "-3") + field0X(2, 0x08, "ipredVal", "NULL") +
                        field0X(2, 0x0C, "ipredRID", "NULL") + field0X(2, 0x10, "ipredRidList", "NULL") +
                        field0X(1, 0x02C, "pIxStartkey", "0000002C") + field0X(1, 0x030, "pIxEndkey", "NULL") +
                        field0X(1, 0x034, "postEndKey", "NULL") + field0X(1, 0x038, "pIxChkNull", "00000038") +
                        label0X(1, 0x040, "seqdet") + header(1, "SQLD_SEQDET_INFO", 0x040, 104) +
                        field0X(2, 0x00, "flags", "xF0") + field0X(2, 0x04, "history", "abcd") +
                        field0X(2, 0x08, "prev_lpage", "0") + field0X(2, 0x0C, "lpage1", "0") +
                        field0X(2, 0x10, "lpage2", "0") + field0X(2, 0x14, "lpage3", "0") +
                        field0X(2, 0x1C, "last_flag", "28") + field0X(2, 0x30, "map_cache", "") +
                        rowD(3, slice(d, 0x070, 16)) + rowD(3, slice(d, 0x080, 12)) +
                        field0X(2, 0x20, "scan_progress_cnt", "32") + field0X(2, 0x4C, "pf_amount", "76") +
                        field0X(2, 0x50, "max_diff", "80") + field0X(2, 0x28, "est_page_cnt", "40") +
                        field0X(2, 0x54, "prev_seqpage", "84") + field0X(2, 0x58, "prev_seqcnt", "0") +
                        field0X(2, 0x5C, "prev_history", "x5C") + field0X(2, 0x60, "direction", "-1") +
                        label0X(1, 0x0A8, "indx_seqdet") + header(1, "SQLD_SEQDET_INFO", 0x0A8, 104),
                    0),
            0u);
  // pBlkPrefCxt sits at 0x03C, ahead of both detection blocks, yet is printed after them. The
  // second block was left zero, so its direction is 0 and cannot be mistaken for the first block's
  // -1.
  const std::string tail = field0X(2, 0x60, "direction", "0") + field0X(1, 0x03C, "pBlkPrefCxt", "0000003C");
  EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
}

}  // namespace

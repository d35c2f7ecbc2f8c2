// The offline reorganisation block.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqld_reorg.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::field;
using qx5test::header;
using qx5test::label;
using qx5test::rowD;
using qx5test::slice;
using qx5test::view;

// Formats one large offline reorganisation block and checks selected stretches of the resulting
// text. The image is filled at chosen offsets, formatted once with a default context, and then
// searched for neighbouring lines, so that a match proves both the values and their order. The
// counting helper includes overlapping matches and is used here to count the lines of a long dump.
size_t countOf(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

TEST(SqldReorgCb, RowsAreasAndNestedBlocks) {
  qx5test::Data d(52584);
  d.i32(0x0000, 52584).i32(0x0004, 3).u64(0x0008, 0x8000000000000001ull).i32(0x0010, 10).i32(0x0034, -34);
  // The word at 0x0038 is set to all ones, although the expected text goes from 0x0034 straight to
  // 0x003C. A line printed for it would break that match.
  d.u32(0x0038, 0xFFFFFFFF).i32(0x003C, 60).i32(0x0040, 64);
  for (int k = 0; k < 2000; ++k) d.u8(0x0044 + k, static_cast<uint8_t>(k));
  d.u32(0x0818, 0x00020003).u32(0x081C, 4).text(0x0840, "QX5REORG.TMP").bytes(0x0940, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  // Several pointers hold their own offset as value, so one read from the wrong place shows up at
  // once.
  d.u32(0x0B10, 0xB10).u32(0x0B20, 0xB20).u16(0x0B74, 0xFFFE).bytes(0x0B8C, {0, 0, 0, 1, 0, 2});
  d.u32(0x0C20, 0xC20).i32(0x0D60 + 0x440, 5150).u32(0x11A8, 0).i32(0x11AC, 4096).u32(0x11B0, 0x11B0);
  d.u32(0x11B4, 0);
  Out out;
  FormatContext ctx;
  // With the base at 0x10000, embedded blocks must report base plus offset, as in 0x10B98.
  qx5::fmt_SQLD_REORG_CB(out, ctx, view(d, 0x10000));
  const std::string& t = out.text();
  EXPECT_EQ(t.rfind(header(0, "SQLD_REORG_CB", 0x10000, 52584) + field(1, 0x0000, "sizeofCB", "52584") +
                        field(1, 0x0004, "state", "3") + field(1, 0x0008, "reorgFlags", "x8000000000000001") +
                        field(1, 0x0010, "percentFree", "10"),
                    0),
            0u);
  EXPECT_NE(t.find(field(1, 0x0034, "lastBMPPage", "-34") + field(1, 0x003C, "indexRootPage", "60") +
                   field(1, 0x0040, "fscrFirstObjPage", "64") + field(1, 0x0044, "fscrArray", "") +
                   rowD(1, slice(d, 0x0044, 16))),
            std::string::npos);
  // 2000 bytes: 125 rows, the last one whole
  const size_t from = t.find(label(1, 0x0044, "fscrArray"));
  const size_t to = t.find(label(1, 0x0818, "mdcPrevBid"));
  ASSERT_LT(from, to);
  // 2000 / 16 = 125 rows, plus the line of the label itself, makes 126 line ends.
  EXPECT_EQ(countOf(t.substr(from, to - from), "\n"), 126u);
  // The last row starts at 124 * 16 = 1984.
  EXPECT_NE(t.find(rowD(1, slice(d, 0x0044 + 1984, 16)) + label(1, 0x0818, "mdcPrevBid")), std::string::npos);
  EXPECT_NE(t.find(field(1, 0x0940, "reorgFileHandle", "") + rowD(1, slice(d, 0x0940, 12)) +
                   field(1, 0x0950, "checkPtRec", "")),
            std::string::npos);
  EXPECT_NE(t.find(field(1, 0x0840, "reorgFileName", "") + rowD(1, slice(d, 0x0840, 16))), std::string::npos);
  // The file name is dumped as 255 bytes: fifteen full rows cover 240 and the last row has 15.
  EXPECT_NE(t.find(rowD(1, slice(d, 0x0840 + 240, 15)) + field(1, 0x0940, "reorgFileHandle", "")), std::string::npos);
  EXPECT_NE(t.find(field(1, 0x0B20, "reformatRec", "00000B20") + label(1, 0x0B28, "reorgTableDir") + "\n"),
            std::string::npos);
  EXPECT_NE(t.find("SQLD_TDIRREC"), std::string::npos);
  EXPECT_NE(t.find(field(1, 0x0B74, "reorgTableDescLen", "-2")), std::string::npos);
  EXPECT_NE(t.find(field(1, 0x0B8C, "startLSN", "0000 0001 0002")), std::string::npos);
  EXPECT_NE(t.find(label(1, 0x0B98, "reorgDataDesc") + header(1, "SQLB_OBJECT_DESC", 0x10B98, 68)), std::string::npos);
  // baseWA has an additional line end between label and header, which reorgDataDesc above does not
  // have.
  EXPECT_NE(t.find(label(1, 0x0D60, "baseWA") + "\n" + header(1, "SQLD_DFM_WORK", 0x10D60, 1096)), std::string::npos);
  EXPECT_NE(t.find(field(2, 0x440, "waEduID", "5150") + field(1, 0x11A8, "copyBuffer", "NULL")), std::string::npos);
  // The long block pointer is not followed here, so just its value appears. The lr line shows an
  // address, 0x10000 + 0x11C8, and closes the output although the block is 52584 bytes long.
  const std::string tail = field(1, 0x11AC, "copyBufferSz", "4096") + field(1, 0x11B0, "reorgLongCB", "000011B0") +
                           field(1, 0x11B4, "reorgXdaCB", "NULL") + field(1, 0x11C8, "lr", "000111C8");
  EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
  EXPECT_EQ(ctx.level, 0);
}

}  // namespace

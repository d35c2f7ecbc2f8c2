// The index control block and its monitor counters.
#include <gtest/gtest.h>

#include <string>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqld_ixcb.h"
#include "platform/engine.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::field;
using qx5test::header;
using qx5test::label;
using qx5test::view;

// Most fields repeat their offset as a value, and zero pointers are there to print as NULL. The
// word written at 0x01E runs on into 0x020, so rootPage has to be written after it; the other way
// round its low half would be cleared.
qx5test::Data ixcb() {
  qx5test::Data d(1840);
  d.u32(0x000, 0x01010101).u32(0x004, 0).u32(0x008, 0x08080808).u32(0x00C, 0x0C0C0C0C).u32(0x010, 0);
  d.u32(0x014, 0x14141414).u32(0x018, 0x18181818).u16(0x01C, 0xFFFF).u32(0x01E, 0xEEEE).i32(0x020, -32);
  d.u32(0x028 + 0x00, 1).u32(0x028 + 0x3C, 0xFFFFFFFF).u64(0x028 + 0x40, 0x0102030405060708ull);
  d.u64(0x028 + 0x60, 0xFFFFFFFFFFFFFFFFull);
  return d;
}

TEST(SqldIxcb, FieldsCountersAndTheEmbeddedIndexManagerBlock) {
  Out out;
  FormatContext ctx;
  // The temporary block lives until the end of this statement, so the view is valid for the whole
  // call.
  qx5::fmt_SQLD_IXCB(out, ctx, view(ixcb(), 0x1000));
  const std::string& t = out.text();
  // Searching backwards from position 0 can match only at the very start, so this checks a prefix.
  // Counters print as stored bytes: the value 1 reads 01000000.
  EXPECT_EQ(t.rfind(header(0, "SQLD_IXCB", 0x1000, 1840) + field(1, 0x000, "ixcbNext", "01010101") +
                        field(1, 0x004, "anchorTCB", "NULL") + field(1, 0x008, "nextGIdx", "08080808") +
                        field(1, 0x00C, "pIndexObjDesc", "0C0C0C0C") + field(1, 0x010, "pKeyThread", "NULL") +
                        field(1, 0x014, "pLinearXPath", "14141414") + field(1, 0x018, "xmlColPathCache", "18181818") +
                        field(1, 0x01C, "itoken", "65535") + field(1, 0x020, "rootPage", "-32") +
                        label(1, 0x028, "monIndex") + header(1, "SQLD_MONITOR_INDEX", 0x1028, 104) +
                        field(2, 0x00, "monInxEmptyPageDeletes", "01000000") +
                        field(2, 0x04, "monInxRootSplits", "00000000"),
                    0),
            0u);
  EXPECT_NE(t.find(field(2, 0x3C, "monInxSplitToEmpty", "ffffffff") +
                   field(2, 0x40, "monInxReads", "0807060504030201")),
            std::string::npos);
  // the index manager's block follows the last counter, with no field line
  EXPECT_NE(t.find(field(2, 0x60, "monInxSkipSeqUseNonLeaf", "ffffffffffffffff") + header(1, "SQLI_IDXCB", 0x1090, 1692) +
                   field(2, 0, "pIndexDef", "NULL")),
            std::string::npos);
  EXPECT_EQ(ctx.level, 0);
}

TEST(SqldIxcb, FollowedCountersAlsoShowTheirValuesAndNoPointerIsFollowed) {
  qx5::engine::EngineMemory mem;
  qx5test::Data other = ixcb();
  // Another block waits at the address held in ixcbNext, so a formatter that followed the link
  // would find something to print.
  mem.map(0x01010101, view(other));
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &mem;
  Out out;
  qx5::fmt_SQLD_IXCB(out, ctx, view(ixcb()));
  const std::string& t = out.text();
  // With following on, the stored bytes are joined by the unsigned decimal value, so four bytes of
  // ff give 4294967295 and not -1.
  EXPECT_NE(t.find(field(2, 0x00, "monInxEmptyPageDeletes", "01000000 = 1")), std::string::npos);
  EXPECT_NE(t.find(field(2, 0x3C, "monInxSplitToEmpty", "ffffffff = 4294967295")), std::string::npos);
  EXPECT_NE(t.find(field(2, 0x40, "monInxReads", "0807060504030201 = 72623859790382856")), std::string::npos);
  EXPECT_NE(t.find(field(2, 0x60, "monInxSkipSeqUseNonLeaf", "ffffffffffffffff = 18446744073709551615")),
            std::string::npos);
  // The first and last match coincide, so there is no second block header.
  EXPECT_EQ(t.find("SQLD_IXCB: "), t.rfind("SQLD_IXCB: "));  // the chain link is not followed
}

}  // namespace

// Transaction, agent and application blocks and the table cache.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "engn/sqt/valuetext.h"
#include "expected_text.h"
#include "formatters/data/sqld_app_blocks.h"
#include "platform/engine.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::field0X;
using qx5test::flagLine;
using qx5test::header;
using qx5test::indent;
using qx5test::label0X;
using qx5test::rowD;
using qx5test::slice;
using qx5test::view;

// Checks the text that the formatters for transaction, agent, application and table cache blocks
// write from raw bytes. A test fills a Data image at fixed offsets, hands it to a formatter as a
// view together with a FormatContext and an Out, and compares the collected text with lines
// assembled by the expected_text helpers. With a default context a pointer prints as a bare value;
// tests that follow pointers set followPointers and memory, and map images at the addresses stored
// in the block. Several tests also check that ctx.level ends at 0, so a nested block leaves no
// indentation behind for the next call.
size_t countOf(const std::string& text, const std::string& piece) {
  size_t n = 0;
  // The search resumes one character after the last hit, so overlapping hits count as well: "aa"
  // in "aaa" gives 2.
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// A nested block prints offsets counted from its own start, while its header carries the address.
// With the outer block at 0x100, the cache at 0x04 gets 0x104 in its header and its first field
// shows offset 0x00 again.
TEST(SqldTranCb, ClosedScanCacheNestsWithElementOffsets) {
  // The 68-byte cache runs from 0x04 to 0x48; the five 4-byte fields behind it end at 0x5C, which
  // is 92.
  qx5test::Data d(92);
  d.u32(0x00, 0x11112222);
  // the closed scan cache at 0x04
  d.u32(0x04 + 0x00, 0).u32(0x04 + 0x04, 0xAAAA0004).u32(0x04 + 0x08, 0).i32(0x04 + 0x0C, -3);
  // Chain i takes 8 bytes, size then head. A single non-zero head, at i = 2, tells a printed hex
  // value from NULL and would expose a wrong stride.
  for (int i = 0; i < 5; ++i) d.i32(0x04 + 0x10 + 8 * i, 100 + i).u32(0x04 + 0x14 + 8 * i, i == 2 ? 0xC0C0C0C0 : 0);
  d.i32(0x04 + 0x38, 77).i32(0x04 + 0x3C, 4096).i32(0x04 + 0x40, -8);
  d.u32(0x48, 0).u32(0x4C, 0xABC).u32(0x50, 0x10).u32(0x54, 0x54545454).u32(0x58, 0);
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_TRAN_CB(out, ctx, view(d, 0x100)), 0);
  std::string chains;
  for (int i = 0; i < 5; ++i) {
    // Offsets restart once more inside a chain: the label counts from the cache, 0x20 for i = 2,
    // while size and head show 0x000 and 0x004.
    chains += label0X(2, 0x10 + 8 * i, "inxClosedCursorChains[" + std::to_string(i) + "]") + "\n" +
              field0X(3, 0x000, "inxCC_Size", std::to_string(100 + i)) +
              field0X(3, 0x004, "inxCC_Head", i == 2 ? "C0C0C0C0" : "NULL");
  }
  // The order matters because the whole text is compared: totalInxClosedCount at 0x38 is expected
  // ahead of the chains that start at 0x10.
  const std::string want =
      header(0, "SQLD_TRAN_CB", 0x100, 92) + field0X(1, 0x00, "dmsTranPoolHdl", "11112222") +
      label0X(1, 0x04, "dmsTranClosedScan") + header(1, "SQLD_CLOSECACHE_CB", 0x104, 68) +
      field0X(2, 0x00, "closedLatch", "NULL") + field0X(2, 0x04, "heapForScan", "AAAA0004") +
      field0X(2, 0x08, "dmsClosedCursors", "NULL") + field0X(2, 0x0C, "dmsClosedCount", "-3") +
      field0X(2, 0x38, "totalInxClosedCount", "77") + chains + field0X(2, 0x3C, "totalAllocMem", "4096") +
      field0X(2, 0x40, "totalCacheMem", "-8") + field0X(1, 0x48, "nologList", "NULL") +
      field0X(1, 0x4C, "dmsTranFlags", "xABC") + field0X(1, 0x50, "dmsLongDirectWrite", "x10") +
      field0X(1, 0x54, "requireSyncList", "54545454") + field0X(1, 0x58, "vioList", "NULL");
  EXPECT_EQ(out.text(), want);
  EXPECT_EQ(ctx.level, 0);
}

// Following closedLatch adds a line below the pointer value, at the same indentation as the field.
// The pointer line itself stays the same whether or not the target can be read.
TEST(SqldTranCb, FollowedLatchAddsItsSpinLockLine) {
  qx5test::Data cache(68);
  cache.u32(0x00, 0x5000);
  qx5test::Data latch(4);
  latch.u32(0, 0x80000001);
  qx5::engine::EngineMemory mem;
  mem.map(0x5000, view(latch));
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &mem;
  Out out;
  qx5::fmt_SQLD_CLOSECACHE_CB(out, ctx, view(cache));
  char text[300];
  // The expected wording comes from formatSpinLock itself, so this test pins the position and
  // indentation of the line, not the lock text.
  qx5::formatSpinLock(view(latch), text);
  EXPECT_NE(out.text().find(field0X(1, 0x00, "closedLatch", "00005000") + indent(1) + text + "\n"), std::string::npos);

  // a latch that memory does not hold: the value line, then the notice
  qx5::engine::EngineMemory none;
  // Same image and context, but with memory that has nothing mapped at 0x5000, so the notice has
  // to replace the lock text.
  ctx.memory = &none;
  Out missing;
  qx5::fmt_SQLD_CLOSECACHE_CB(missing, ctx, view(cache));
  EXPECT_NE(missing.text().find(field0X(1, 0x00, "closedLatch", "00005000") + indent(1) + "*** closedLatch"),
            std::string::npos);
}

// Runs the same agent image twice: first without following, compared in full, then with redoLSN
// and lastInsTable mapped, where the text behind the two pointers is checked.
TEST(SqldAgentCb, ModeWorkAreasAndFollowedPointers) {
  qx5test::Data d(264);
  d.u32(0x000, 0xDEADBEEF).i32(0x004, 7).i32(0x008, 2).u32(0x00C, 0);
  // The 164 bytes fill 0x010 up to 0x0B4, where the 64 bytes of longWorkAreas begin and run to
  // 0x0F4. Differing byte values make a shifted or repeated row visible.
  for (int k = 0; k < 164; ++k) d.u8(0x010 + k, static_cast<uint8_t>(0x41 + k % 26));
  for (int k = 0; k < 64; ++k) d.u8(0x0B4 + k, static_cast<uint8_t>(k));
  d.i32(0x0F4, 1234).i32(0x0F8, -1).u32(0x0FC, 0x7000).u32(0x100, 0).u32(0x104, 0x7100);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_AGENT_CB(out, ctx, view(d));
  std::string work;
  // 164 bytes are ten full rows of 16 and a last one of 4, hence the shorter slice at r = 10.
  for (int r = 0; r < 11; ++r) work += rowD(2, slice(d, 0x010 + 16 * r, r == 10 ? 4 : 16));
  std::string lng;
  for (int r = 0; r < 4; ++r) lng += rowD(2, slice(d, 0x0B4 + 16 * r, 16));
  // The word at 0x000 was set to 0xDEADBEEF but has no line here, so the full comparison also
  // proves that it is not printed. Mode 7 has no name and falls back to its number, followed by an
  // extra line break.
  const std::string want = header(0, "SQLD_AGENT_CB", 0, 264) + field0X(1, 0x004, "procMode", "???? (7)") + "\n" +
                           field0X(1, 0x008, "dmsCritSectCount", "2") + field0X(1, 0x00C, "debugCB", "NULL") +
                           field0X(1, 0x010, "dmsWorkAreas", "") + work + field0X(1, 0x0B4, "longWorkAreas", "") +
                           lng + field0X(1, 0x0F4, "totalAllocMem", "1234") +
                           field0X(1, 0x0F8, "totalCacheMem", "-1") + field0X(1, 0x0FC, "redoLSN", "00007000") +
                           field0X(1, 0x100, "undoLSN", "NULL") + field0X(1, 0x104, "lastInsTable", "00007100");
  EXPECT_EQ(out.text(), want);

  // followed: the LSN's text after redoLSN, the cached table after lastInsTable
  qx5test::Data lsn(6);
  // The six bytes print in stored order, grouped in pairs: 0001 0203 A4B5.
  lsn.bytes(0, {0x00, 0x01, 0x02, 0x03, 0xA4, 0xB5});
  qx5test::Data table(36);
  table.u16(0, 31);
  qx5::engine::EngineMemory mem;
  mem.map(0x7000, view(lsn));
  mem.map(0x7100, view(table, 0x7100));
  ctx.followPointers = 1;
  ctx.memory = &mem;
  Out followed;
  qx5::fmt_SQLD_AGENT_CB(followed, ctx, view(d));
  // undoLSN is zero, so it prints NULL even while following is on and its line comes straight
  // after the text of redoLSN.
  EXPECT_NE(followed.text().find(field0X(1, 0x0FC, "redoLSN", "00007000") + indent(1) + "0001 0203 A4B5\n" +
                                 field0X(1, 0x100, "undoLSN", "NULL")),
            std::string::npos);
  EXPECT_NE(followed.text().find(field0X(1, 0x104, "lastInsTable", "00007100") + header(1, "SQLD_TABLE_CACHE", 0x7100, 36) +
                                 field0X(2, 0x00, "tableCachePoolID", "31")),
            std::string::npos);
  EXPECT_EQ(ctx.level, 0);
}

// Modes 0 to 3 have names. The neighbours 4 and -2 check that other values keep their number, and
// that the number is treated as signed.
TEST(SqldAgentCb, ProcessingModeNames) {
  const struct {
    int32_t mode;
    const char* text;
  } cases[] = {{0, "SQLD_PMODE_NORM"}, {1, "SQLD_PMODE_REDO"}, {2, "SQLD_PMODE_UNDO"},
               {3, "SQLD_PMODE_PENDLIST"}, {4, "???? (4)"}, {-2, "???? (-2)"}};
  for (const auto& c : cases) {
    char buf[64];
    qx5::fmtEnum_procMode(c.mode, buf);
    EXPECT_STREQ(buf, c.text) << c.mode;
  }
}

// Builds a 36-byte table cache image in which just the flags byte at 0x0B and the lock intent at
// 0x0C vary. The identifiers differ from one another, so swapped fields would show; the 0xFFFF at
// 0x0E has no line in the expected text.
qx5test::Data tableCache(uint8_t flags, uint16_t intent) {
  qx5test::Data d(36);
  d.u16(0x00, 65535).u16(0x02, 2).u16(0x04, 3).u16(0x06, 4).u16(0x08, 5).u8(0x0A, 200).u8(0x0B, flags);
  d.u16(0x0C, intent).u16(0x0E, 0xFFFF).u32(0x10, 0x10101010).u32(0x14, 0).u32(0x18, 0x18181818);
  d.u32(0x1C, 0x1C1C1C1C).u32(0x20, 0x20202020);
  return d;
}

TEST(SqldTableCache, FieldsFlagsAndIntent) {
  Out out;
  FormatContext ctx;
  // 0x85 is 0x80 + 0x04 + 0x01, three set bits and therefore three name lines. The temporary image
  // lives until the end of the full expression, long enough for the call that reads its view.
  qx5::fmt_SQLD_TABLE_CACHE(out, ctx, view(tableCache(0x85, 3)));
  const std::string want =
      header(0, "SQLD_TABLE_CACHE", 0, 36) + field0X(1, 0x00, "tableCachePoolID", "65535") +
      field0X(1, 0x02, "tableCacheObjectID", "2") + field0X(1, 0x04, "tableCacheDataPartID", "3") +
      field0X(1, 0x06, "tableCachePhysPoolID", "4") + field0X(1, 0x08, "tableCachePhysObjectID", "5") +
      field0X(1, 0x0A, "tableCacheClass", "200") + field0X(1, 0x0B, "tableCacheFlags", "x85") +
      flagLine(1, "SQLD_TABLECACHE_INSERT") + flagLine(1, "SQLD_TABLECACHE_PROTECT") +
      flagLine(1, "SQLD_TABLECACHE_WAITLOCK") + field0X(1, 0x0C, "tableLockIntent", "3: SQLD_SLI_X") +
      field0X(1, 0x10, "tableLockLRB", "10101010") + field0X(1, 0x14, "tcbptr", "NULL") +
      field0X(1, 0x18, "ixpcr", "18181818") + field0X(1, 0x1C, "ccbptr", "1C1C1C1C") +
      field0X(1, 0x20, "pIXkey", "20202020");
  EXPECT_EQ(out.text(), want);

  // The flags line and the intent line stand next to each other in the expected text, so a name
  // printed for bit 0x08 or for zero flags would break the match. Intent 21 still has a name, 22
  // is reported as invalid.
  const struct {
    uint8_t flags;
    uint16_t intent;
    std::string lines;
  } cases[] = {
      {0x08, 22, field0X(1, 0x0B, "tableCacheFlags", "x8") + field0X(1, 0x0C, "tableLockIntent", "22: *INVALID*")},
      {0x02, 21, field0X(1, 0x0B, "tableCacheFlags", "x2") + flagLine(1, "SQLD_TABLECACHE_SCAN") +
                     field0X(1, 0x0C, "tableLockIntent", "21: SQLD_SLI_IX_IX_X")},
      {0x00, 0, field0X(1, 0x0B, "tableCacheFlags", "x0") + field0X(1, 0x0C, "tableLockIntent", "0: SQLD_SLI_IN")},
  };
  for (const auto& c : cases) {
    Out o;
    qx5::fmt_SQLD_TABLE_CACHE(o, ctx, view(tableCache(c.flags, c.intent)));
    // The cast makes a failure message show the flags as a number; a uint8_t would be streamed as
    // a character.
    EXPECT_NE(o.text().find(c.lines), std::string::npos) << int(c.flags);
  }
}

// An 8-byte head and 16 entries of 36 bytes make 584. Entry i gets pool ID 500 + i, which
// identifies it in the output; used is stored as given, even where it does not fit the 16 entries.
qx5test::Data cacheList(uint32_t next, int32_t used) {
  qx5test::Data d(584);
  d.u32(0, next).i32(4, used);
  for (int i = 0; i < 16; ++i) d.u16(0x008 + 36 * i, static_cast<uint16_t>(500 + i));
  return d;
}

// The used count limits the loop but is itself printed unchanged: 20 gives 16 entries, -1 gives
// none, and the line still reads 20 or -1.
TEST(SqldTableCacheList, EntriesAreCappedAndNamedByIndex) {
  const struct {
    int32_t used;
    size_t entries;
  } cases[] = {{20, 16}, {16, 16}, {3, 3}, {0, 0}, {-1, 0}};
  for (const auto& c : cases) {
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLD_TABLE_CACHE_LIST(out, ctx, view(cacheList(0x1234, c.used)));
    // The colon and space keep the header of the enclosing SQLD_TABLE_CACHE_LIST from being
    // counted as an entry.
    EXPECT_EQ(countOf(out.text(), "SQLD_TABLE_CACHE: "), c.entries) << c.used;
    // rfind with position 0 can match at the very start alone, so a result of 0 means that the
    // text begins with these lines.
    EXPECT_EQ(out.text().rfind(header(0, "SQLD_TABLE_CACHE_LIST", 0, 584) + field0X(1, 0x000, "nextList", "00001234") +
                                   field0X(1, 0x004, "used", std::to_string(c.used)),
                               0),
              0u);
  }
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_TABLE_CACHE_LIST(out, ctx, view(cacheList(0, 3)));
  for (int ix = 0; ix < 3; ++ix) {
    // The label holds the literal text table[ix], and the real index comes after it. For ix = 2
    // the entry lies at 0x008 + 72 = 0x50 and shows pool ID 502.
    EXPECT_NE(out.text().find(label0X(1, 0x008 + 36 * ix, "table[ix]") + "[" + std::to_string(ix) + "]" +
                              header(1, "SQLD_TABLE_CACHE", 0x008 + 36 * ix, 36) +
                              field0X(2, 0x00, "tableCachePoolID", std::to_string(500 + ix))),
              std::string::npos);
  }
}

// Two lists that point at each other must not loop for ever, and a pointer to unmapped memory must
// end the walk with a notice.
TEST(SqldTableCacheList, FollowedChainStopsOnARevisitAndOnMissingMemory) {
  qx5test::Data second = cacheList(0x9000, 0);   // points back to the first
  qx5test::Data first = cacheList(0x9800, 1);
  qx5::engine::EngineMemory mem;
  mem.map(0x9000, view(first, 0x9000));
  mem.map(0x9800, view(second, 0x9800));
  FormatContext ctx;
  ctx.followPointers = 1;
  ctx.memory = &mem;
  Out out;
  // The starting image counts as one header, 0x9000 and 0x9800 add one each, and the pointer back
  // to 0x9000 yields a notice instead of a fourth. The chained lists keep level 0 and are not
  // indented further.
  qx5::fmt_SQLD_TABLE_CACHE_LIST(out, ctx, view(cacheList(0x9000, 0)));
  const std::string& t = out.text();
  EXPECT_EQ(countOf(t, "SQLD_TABLE_CACHE_LIST: "), 3u);
  EXPECT_NE(t.find(header(0, "SQLD_TABLE_CACHE_LIST", 0x9800, 584)), std::string::npos);
  EXPECT_NE(t.find("*** nextList: "), std::string::npos);

  Out cut;
  qx5::fmt_SQLD_TABLE_CACHE_LIST(cut, ctx, view(cacheList(0x4444, 0)));
  EXPECT_EQ(countOf(cut.text(), "SQLD_TABLE_CACHE_LIST: "), 1u);
  EXPECT_NE(cut.text().find(qx5test::outsideNotice("nextList")), std::string::npos);
  EXPECT_EQ(ctx.level, 0);
}

// The list embedded at 0x044 takes 584 bytes and ends at 0x28C, where olrTableList lies. With the
// block at 0x40, the list header shows 0x84 and that of its first entry 0x8C.
TEST(SqldAppCb, EmbeddedListFollowsAnEmptyLine) {
  qx5test::Data d(656);
  d.u32(0x000, 1).u32(0x004, 0x0404).bytes(0x018, {0x01, 0x02, 0x03, 0x04}).i32(0x044 + 4, 1).u32(0x28C, 0x28C);
  d.u16(0x044 + 8, 42);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_APP_CB(out, ctx, view(d, 0x40));
  const std::string& t = out.text();
  EXPECT_EQ(t.rfind(header(0, "SQLD_APP_CB", 0x40, 656) + field0X(1, 0x000, "parallelEnv", "TRUE (1)") +
                        field0X(1, 0x004, "dmsAppPoolHdl", "00000404") + field0X(1, 0x008, "inDMSlatch", "") +
                        rowD(1, slice(d, 0x008, 16)) + field0X(1, 0x018, "agentCount", "01020304"),
                    0),
            0u);
  EXPECT_NE(t.find(label0X(1, 0x044, "cachedTablesList") + "\n" + header(1, "SQLD_TABLE_CACHE_LIST", 0x84, 584) +
                   field0X(2, 0x000, "nextList", "NULL") + field0X(2, 0x004, "used", "1") +
                   label0X(2, 0x008, "table[ix]") + "[0]" + header(2, "SQLD_TABLE_CACHE", 0x8C, 36) +
                   field0X(3, 0x00, "tableCachePoolID", "42")),
            std::string::npos);
  const std::string last = field0X(1, 0x28C, "olrTableList", "0000028C");
  // olrTableList must be the last line. The subtraction needs a text at least as long as that
  // line; a shorter one would wrap the position and make substr throw.
  EXPECT_EQ(t.substr(t.size() - last.size()), last);
}

// The same bits, 0xFFFE, are stored twice to separate the signed type, -2, from the unsigned
// fieldID, 65534. The header reports 80 bytes although the last printed field is at 0x12.
TEST(SqldLfdLock, Fields) {
  qx5test::Data d(80);
  d.u16(0x00, 0xFFFE).u16(0x02, 0xFFFE).u32(0x04, 0x04).u32(0x08, 0).u32(0x0C, 0x0C).u16(0x10, 7).u16(0x12, 8);
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_LFD_LOCK(out, ctx, view(d));
  EXPECT_EQ(out.text(), header(0, "SQLD_LFD_LOCK", 0, 80) + field0X(1, 0x00, "type", "-2") +
                            field0X(1, 0x02, "fieldID", "65534") + field0X(1, 0x04, "lfdPtr", "00000004") +
                            field0X(1, 0x08, "next", "NULL") + field0X(1, 0x0C, "toData", "0000000C") +
                            field0X(1, 0x10, "lfdlockPoolID", "7") + field0X(1, 0x12, "lfdlockObjectID", "8"));
}

}  // namespace

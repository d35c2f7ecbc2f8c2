// Data pages: the header and slot directory, the walk over the slots by
// page, slot and record type, each record kind, the record type texts, and
// the bounds of the walk (counts, offsets and lengths past the dump).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "expected_text.h"
#include "formatters/data/sqld_pages.h"
#include "page_text.h"

namespace {

using qx5::FormatContext;
using qx5::Out;
using qx5test::Data;
using qx5test::field;
using qx5test::header;
using qx5test::indent;
using qx5test::label;
using qx5test::outsideNotice;
using qx5test::pageOf;
using qx5test::rowsC1;
using qx5test::view;

constexpr uint32_t kBase = 0x2000;  // file offset of the page in the tests
constexpr size_t kD = 48;           // the data area
constexpr size_t kDir = kD + 20;    // the slot directory

// The page's data page output, at level 0.
std::string dataPage(const Data& d, uint32_t length = 0) {
  // A length of 0 stands for the size of the dump. The level is checked here, so each test that
  // uses this function also proves that the walk restores it, including walks that stop early.
  Out out;
  FormatContext ctx;
  qx5::fmt_SQLD_DPG_DATA(out, ctx, view(d, kBase), length ? length : static_cast<uint32_t>(d.size()));
  EXPECT_EQ(ctx.level, 0);
  return out.text();
}

// Puts slot s's record at page offset at.
void slot(Data& d, int s, size_t at) { d.u16(kDir + 2 * s, static_cast<uint16_t>(at - kDir)); }

// Counts matches by moving one character past the start of each.
size_t count(const std::string& t, const std::string& what) {
  size_t n = 0;
  for (size_t at = t.find(what); at != std::string::npos; at = t.find(what, at + 1)) ++n;
  return n;
}

// The four-byte header that stands in front of a record. Its fields print one level below it.
std::string recHdr(int level, uint32_t addr, const std::string& type, const std::string& len,
                   const std::string& reserved = "00") {
  return header(level, "SQLD_REC_HDR", addr, 4) + field(level + 1, 0, "oRecType", type) +
         field(level + 1, 1, "oReserved", reserved) + field(level + 1, 2, "oTotRecLen", len);
}
// The two bytes that open a record's body: its type, then its flags.
std::string trHead(int level, uint32_t addr, const std::string& type, const std::string& flags) {
  return header(level, "SQLD_TRHEAD", addr, 2) + field(level + 1, 0, "iRecType", type) +
         field(level + 1, 1, "iRecFlags", flags);
}
// The line starts with its own line break, so expected texts add none between a record and the
// next slot.
std::string slotLine(int s) { return "\n" + indent(1) + "Slot[" + std::to_string(s) + "]:\n"; }

// ---- texts ------------------------------------------------------------------------

TEST(SqldRecordTypes, OuterRecordTypeText) {
  // The value 0x80 adds EXTRABIT to most names, as for 0x80 and 0x88, but 0x84 and 0x8A have names
  // of their own. 0x10 adds PUNC to 0x01. A value without a name, such as 0x03, prints as <nil>.
  const struct {
    uint8_t v;
    const char* text;
  } cases[] = {
      {0x11, "SQLD_ORECTYPE_SPECIAL, SQLD_ORECTYPE_PUNC (x11)"},
      {0x03, "<nil> (x3)"},
      {0x8A, "SQLD_ORECTYPE_REORGRIP (x8a)"},
      {0x84, "SQLD_ORECTYPE_BACKOVERFLOW (x84)"},
      {0x0C, "SQLD_ORECTYPE_REORGOVERFLOW (xc)"},
      {0x0A, "SQLD_ORECTYPE_REORGPOINTER (xa)"},
      {0x80, "SQLD_ORECTYPE_NORMAL, SQLD_ORECTYPE_EXTRABIT (x80)"},
      {0x94, "SQLD_ORECTYPE_OVERFLOW (x94)"},  // high bits neither 0x10 nor 0x80
      {0x88, "SQLD_ORECTYPE_REORG, SQLD_ORECTYPE_EXTRABIT (x88)"},
  };
  for (const auto& c : cases) {
    const std::string want = c.text;
    char buf[96];
    // The result is the length of the text without the NUL.
    EXPECT_EQ(qx5::fmtEnum_oRecType(c.v, buf), static_cast<int>(want.size()));
    EXPECT_EQ(std::string(buf), want);
  }
}

// The bits are named one after another with blanks between. 0x43 is 0x01 + 0x02 + 0x40.
// ROWCOMPRESS (0x80) comes before MULTIPAGE (0x40), and INTERNAL stands in when neither low bit is
// set.
TEST(SqldRecordTypes, BodyRecordTypeText) {
  const struct {
    uint8_t v;
    const char* text;
  } cases[] = {
      {0x00, "SQLD_IRECTYPE_INTERNAL (x0)"},
      {0x43, "SQLD_IRECTYPE_FIXEDVAR SQLD_IRECTYPE_VALCOMPRESS SQLD_IRECCLASS_MULTIPAGE (x43)"},
      {0xC2, "SQLD_IRECTYPE_VALCOMPRESS SQLD_IRECCLASS_ROWCOMPRESS SQLD_IRECCLASS_MULTIPAGE (xc2)"},
      {0x80, "SQLD_IRECTYPE_INTERNAL SQLD_IRECCLASS_ROWCOMPRESS (x80)"},
  };
  for (const auto& c : cases) {
    char buf[160];
    // Returns 0 and not the length, unlike fmtEnum_oRecType.
    EXPECT_EQ(qx5::fmtFlags_iRecType(c.v, buf), 0);
    EXPECT_EQ(std::string(buf), c.text);
  }
}

// ---- header and directory --------------------------------------------------------------

TEST(SqldDataPage, HeaderAndDirectory) {
  // The page has three slots, and none of them leads to a record, so the output ends after the
  // directory. The value 40000 shows that free space prints as unsigned, while slot entries print
  // as signed.
  Data d = pageOf(120, 0x00, 9);
  d.u16(kD, 3).u16(kD + 2, 40000).u16(kD + 4, 2).u16(kD + 6, 3).u16(kD + 8, 4).u16(kD + 10, 5);
  d.bytes(kD + 12, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}).bytes(kD + 18, {0xAB, 0x0C});
  d.u16(kDir, 0xFFFF).u16(kDir + 2, 0).u16(kDir + 4, 0xFFFE);  // deleted, unused, -2: nothing walked
  const std::string fields = field(1, 0x00, "slot_count", "3") + field(1, 0x02, "tot_free_sp", "40000") +
                             field(1, 0x04, "tot_resv_sp", "2") + field(1, 0x06, "tot_resv_young", "3") +
                             field(1, 0x08, "max_rec_sz", "4") + field(1, 0x0A, "free_blk_ptr", "5") +
                             field(1, 0x0C, "youngest_tid", "0011 2233 4455") + field(1, 0x12, "rsvd", "ab0c");
  // The header's size of 22 covers the 20 fixed bytes and one slot entry, whatever the slot count.
  EXPECT_EQ(dataPage(d), header(0, "SQLD_DPG_DATA", kBase + kD, 22) + fields +
                             field(1, 20, "blk.slot_dir[0]", "SQLD_DELREC") + field(1, 22, "blk.slot_dir[1]", "0") +
                             field(1, 24, "blk.slot_dir[2]", "-2") + "\n");
}

TEST(SqldDataPage, TooManySlots) {
  Data d = pageOf(100, 0x00, 9);
  // 32768 is one more than the maximum. The header fields still print, but no slot is listed.
  d.u16(kD, 0x8000);
  const std::string t = dataPage(d);
  EXPECT_NE(t.find(field(1, 0x12, "rsvd", "0000") + "Number of slots, 32768, exceeds maximum 32767.\n" + "\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(count(t, "slot_dir"), 0u);
}

TEST(SqldDataPage, InvalidPageSize) {
  // The data starts at 48 and is given a length of 1000. The sum, 1048, is refused before any
  // header field is printed.
  Data d = pageOf(100, 0x00, 9, 0x0100, 48, 1000);
  EXPECT_EQ(dataPage(d), header(0, "SQLD_DPG_DATA", kBase + kD, 22) +
                             "data length + beginning offset = 1048 is not a valid page size.\n" + "\n");
}

TEST(SqldDataPage, HeaderOutsideTheRecord) {
  // Only 12 bytes follow the data area's start at 48, fewer than the 20 that the fixed fields
  // need.
  Data d = pageOf(60, 0x00, 9);
  EXPECT_EQ(dataPage(d), header(0, "SQLD_DPG_DATA", kBase + kD, 22) + indent(1) + outsideNotice("SQLD_DPG_DATA") + "\n");
}

// 300 slots: all listed, 255 walked.
TEST(SqldDataPage, DirectoryListedWholeWalkedTo255) {
  // The directory takes 600 bytes and ends at 668, so it stays clear of the record at 1000 that
  // all the slots share.
  Data d = pageOf(4096, 0x00, 9);
  d.u16(kD, 300);
  const size_t rec = 1000;
  for (int s = 0; s < 300; ++s) slot(d, s, rec);
  // The record length of 10 leaves two bytes of row data after the eight bytes in front. With
  // none, the first record would end the walk and the count of 255 could not be reached.
  d.u8(rec, 0x00).u16(rec + 2, 10).u8(rec + 4, 0x01).u16(rec + 6, 2);
  const std::string t = dataPage(d);
  EXPECT_EQ(count(t, "blk.slot_dir["), 300u);
  EXPECT_EQ(count(t, "Slot["), 255u);
  EXPECT_NE(t.find(slotLine(254)), std::string::npos);
  EXPECT_EQ(t.find(slotLine(255)), std::string::npos);
}

// A directory longer than the dump: the entries inside, one notice, and
// the walk over those entries only.
TEST(SqldDataPage, DirectoryPastTheRecord) {
  // Seven bytes hold three whole entries and half of a fourth. The entries are zero, which means
  // unused, so no slot is walked.
  Data d = pageOf(kDir + 7, 0x00, 9);
  d.u16(kD, 20);
  const std::string t = dataPage(d);
  EXPECT_EQ(count(t, "blk.slot_dir["), 3u);
  EXPECT_NE(t.find(field(1, 24, "blk.slot_dir[2]", "0") + indent(1) + outsideNotice("blk.slot_dir") + "\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(count(t, "Slot["), 0u);
}

// A slot whose record header lies past the dump ends the walk after its
// slot line.
TEST(SqldDataPage, SlotRecordOutsideTheRecord) {
  Data d = pageOf(200, 0x00, 9);
  d.u16(kD, 2);
  // Two bytes are left at 198, too few for the four-byte record header. Slot 1 has room for its
  // header, which shows that the walk stopped and did not merely skip a slot.
  slot(d, 0, 198);
  slot(d, 1, 150);
  const std::string t = dataPage(d);
  EXPECT_NE(t.find(slotLine(0) + indent(1) + outsideNotice("Slot record") + "\n"), std::string::npos) << t;
  EXPECT_EQ(t.find(slotLine(1)), std::string::npos);
}

// ---- the walk's choices ----------------------------------------------------------------

TEST(SqldDataPage, SpecialRecordsOfOtherPages) {
  // On a page other than 0, a special record is free space in slot 0 and a block header in slot 1.
  // In a later slot it is unknown.
  Data d = pageOf(400, 0x00, 7);
  d.u16(kD, 4);
  slot(d, 0, 100);
  slot(d, 1, 120);
  slot(d, 2, 160);
  slot(d, 3, 200);
  d.u8(100, 0x01).u16(102, 6).u16(104, 777);                  // free space, one entry
  // 1000 less the 20 bytes in front of the map is 980, more than the page length of 400.
  d.u8(120, 0x01).u16(122, 1000);                              // block header: wrong length
  d.u8(160, 0x11).u16(162, 8);                                 // special in slot 2
  d.u8(200, 0x00).u16(202, 20).u8(204, 0x00).u16(206, 12);     // never reached
  const std::string t = dataPage(d);
  // Addresses are file offsets, the page's base plus the offset in the page, and not offsets in
  // the dump.
  const std::string freeSp = header(1, "SQLD_FREE_SP_REC", kBase + 100, 6) +
                             qx5test::header(2, "SQLD_REC_HDR", kBase + 100, 4) +
                             field(3, 0, "oRecType", "SQLD_ORECTYPE_SPECIAL (x1)") + field(3, 1, "oReserved", "00") +
                             field(3, 2, "oTotRecLen", "6") + field(2, 4, "free_sp_ent[0]", "777");
  EXPECT_NE(t.find(slotLine(0) + freeSp + slotLine(1)), std::string::npos) << t;
  // The block header's length message does not end the walk ...
  EXPECT_NE(t.find("Length of record, 980, isn't correct\n" + slotLine(2)), std::string::npos) << t;
  // ... the unknown special record does.
  EXPECT_NE(t.find(slotLine(2) + "Unknown special record on page 7, slot 2\n" + "\n"), std::string::npos) << t;
  EXPECT_EQ(t.find(slotLine(3)), std::string::npos);
}

// On page 0 the first two slots must hold special records, and the message names the slot that
// does not. The walk then ends.
TEST(SqldDataPage, PageZeroSlotsMustBeSpecial) {
  const struct {
    int slotNo;
    const char* message;
  } cases[] = {
      {0, "Invalid record type for page0 in slot SLOT_DFHR.\n"},
      {1, "Invalid record type for page0 in slot SLOT_FSCRp0.\n"},
  };
  for (const auto& c : cases) {
    Data d = pageOf(300, 0x00, 0);
    d.u16(kD, 3);
    slot(d, 0, 100);
    slot(d, 1, 140);
    slot(d, 2, 180);
    d.u8(100, 0x01).u16(102, 32);
    d.u8(140, 0x01).u16(142, 4);
    // Both records are valid up to here. This changes the type of the slot under test alone: 100
    // for slot 0, 140 for slot 1.
    d.u8(100 + 40 * c.slotNo, 0x02);
    const std::string t = dataPage(d);
    EXPECT_NE(t.find(slotLine(c.slotNo) + c.message + "\n"), std::string::npos) << t;
    EXPECT_EQ(t.find(slotLine(c.slotNo + 1)), std::string::npos) << t;
  }
}

// Which formatter a record of a page other than 0 gets, by its types.
TEST(SqldDataPage, RecordKindsOfOtherPages) {
  // The body type decides together with the outer type. 0x40 gives a multi-page record under
  // either outer type, while a body type of 0x00 is a table descriptor under 0x04 and a data
  // record under 0x00.
  const struct {
    uint8_t o, i;
    const char* firstHeader;
    const char* secondHeader;
  } cases[] = {
      {0x04, 0x00, "SQLD_REC_HDR", "SQLD_TDESCREC"},
      {0x04, 0x01, "SQLD_REC_HDR", "SQLD_TDATAREC"},
      {0x04, 0x40, "SQLD_REC_HDR", "SQLD_MULTIPAGEREC"},
      {0x00, 0x40, "SQLD_REC_HDR", "SQLD_MULTIPAGEREC"},
      {0x00, 0x00, "SQLD_REC_HDR", "SQLD_TDATAREC"},
  };
  for (const auto& c : cases) {
    Data d = pageOf(300, 0x00, 5);
    d.u16(kD, 3);
    // Slots 0 and 1 stay zero, so the record in slot 2 is the first to be printed.
    slot(d, 2, 100);
    d.u8(100, c.o).u16(102, 40).u8(104, c.i);
    const std::string t = dataPage(d);
    const size_t first = t.find(std::string("\n") + indent(1) + c.firstHeader + ":");
    ASSERT_NE(first, std::string::npos) << t;
    // The search starts at the record header, so the body's header must come after it.
    EXPECT_NE(t.find(std::string(c.secondHeader) + ": Address:", first), std::string::npos)
        << int(c.o) << " " << int(c.i) << "\n"
        << t;
  }
}

// Page 0: slot 2 is the table directory, slot 3 the descriptor, then
// multi-page or data records.
TEST(SqldDataPage, RecordKindsOfPageZero) {
  // On page 0 the slot number chooses the formatter first. The body type matters only from slot 4
  // on, so a body of 0x00 is a descriptor in slot 3 but a data record in slot 5.
  Data d = pageOf(400, 0x00, 0);
  d.u16(kD, 6);
  slot(d, 0, 100);
  slot(d, 1, 140);
  slot(d, 2, 160);
  slot(d, 3, 240);
  slot(d, 4, 260);
  slot(d, 5, 300);
  d.u8(100, 0x01).u16(102, 32);
  d.u8(140, 0x01).u16(142, 4);
  // 76 is the four-byte header and the 72 bytes of the table directory. In the same way slot 4's
  // length of 32 is 4 + 28.
  d.u8(160, 0x00).u16(162, 76);
  d.u8(240, 0x00).u16(242, 8);
  d.u8(260, 0x00).u16(262, 32).u8(264, 0x40);
  // The body type comes to 0, which is the choice other than slot 4's 0x40.
  d.u8(300, 0x00).u16(302, 20).u8(304, 0x40 ^ 0x40);
  const std::string t = dataPage(d);
  const char* order[] = {"SQLD_DF_HDR_REC:", "SQLD_FREE_SP_REC:", "SQLD_TDIRREC:", "SQLD_TDESCREC:",
                         "SQLD_MULTIPAGEREC:", "SQLD_TDATAREC:"};
  size_t at = 0;
  for (const char* h : order) {
    // Each search starts where the last one matched, so the headers must appear in this order.
    at = t.find(h, at);
    ASSERT_NE(at, std::string::npos) << h << "\n" << t;
  }
}

// ---- record formatters -----------------------------------------------------------------

TEST(SqldRecords, DataFileHeaderInItsOrder) {
  // The fields do not print in the order of their offsets: dfhObjectState at 0x14 comes before
  // dfhUdiSinceRunstats at 0x10. The page count is signed, so 0xFFFFFFFE reads -2, while
  // 3000000000 prints as unsigned.
  Data r(32);
  r.u8(0, 0x01).u8(1, 0x7E).u16(2, 32).u32(4, 0xFFFFFFFE).bytes(8, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08});
  r.u32(16, 3000000000u).u16(20, 0xBEEF).u16(22, 0x0010).bytes(24, {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7});
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_DF_HDR_REC(out, ctx, view(r, 0x300)), 0);
  EXPECT_EQ(out.text(), header(0, "SQLD_DF_HDR_REC", 0x300, 32) + recHdr(1, 0x300, "SQLD_ORECTYPE_SPECIAL (x1)", "32", "7e") +
                            field(1, 0x04, "dfhPageCount", "-2") + field(1, 0x08, "dfhLifeLSN", "0102 0304 0506 0708") +
                            field(1, 0x14, "dfhObjectState", "xBEEF") + field(1, 0x10, "dfhUdiSinceRunstats", "3000000000") +
                            field(1, 0x16, "dfhFlags", "x10") + field(1, 0x18, "dfhReserved", "a0a1a2a3a4a5a6a7"));
}

// The number of entries is the record length less 4, halved and rounded down, so 11 gives 3. A
// length of 20 promises 8, but 10 bytes hold only 3, and the notice follows them.
TEST(SqldRecords, FreeSpaceEntriesByTheRecordLength) {
  const struct {
    uint16_t totLen;
    size_t bytes;
    int entries;
    bool cut;
  } cases[] = {{5, 8, 0, false}, {6, 8, 1, false}, {11, 12, 3, false}, {20, 10, 3, true}};
  for (const auto& c : cases) {
    Data r(c.bytes);
    r.u8(0, 0x01).u16(2, c.totLen);
    // The values pass 32767, so they would come out negative if read as signed. Each also contains
    // its own offset: the entry at 4 is 60004.
    for (size_t k = 4; k + 1 < c.bytes; k += 2) r.u16(k, static_cast<uint16_t>(60000 + k));
    Out out;
    FormatContext ctx;
    qx5::fmt_SQLD_FREE_SP_REC(out, ctx, view(r, 0x80));
    std::string want = header(0, "SQLD_FREE_SP_REC", 0x80, c.totLen) +
                       recHdr(1, 0x80, "SQLD_ORECTYPE_SPECIAL (x1)", std::to_string(c.totLen));
    for (int i = 0; i < c.entries; ++i)
      want += field(1, 4 + 2 * i, "free_sp_ent[" + std::to_string(i) + "]", std::to_string(60000 + 4 + 2 * i));
    if (c.cut) want += indent(1) + outsideNotice("free_sp_ent");
    EXPECT_EQ(out.text(), want) << c.totLen;
  }
}

// The map starts at 20 and is filled with letters. totLen and size are separate so that a record
// can claim more bytes than it has.
Data blockHeader(uint16_t totLen, size_t size) {
  Data r(size);
  r.u8(0, 0x01).u16(2, totLen).bytes(4, {0xDE, 0xAD, 0xBE, 0xEF}).u64(8, 0x0123456789ABCDEFull);
  r.bytes(16, {0x00, 0x01, 0x02, 0x03});
  for (size_t k = 20; k < size; ++k) r.u8(k, static_cast<uint8_t>('A' + (k - 20) % 26));
  return r;
}

// What prints before the map is looked at, and so also what stands in front of a length message.
// The header's size is 24, although the map already begins at 20.
std::string blockHeaderHead(uint32_t addr, uint16_t totLen) {
  return header(0, "SQLD_BLOCK_HDR_REC", addr, 24) +
         recHdr(1, addr, "SQLD_ORECTYPE_SPECIAL (x1)", std::to_string(totLen)) + field(1, 4, "reserved1", "deadbeef") +
         field(1, 8, "freedByTidval", "x0123456789ABCDEF") + field(1, 0x10, "reserved2", "00010203");
}

TEST(SqldRecords, BlockHeaderMap) {
  const Data r = blockHeader(20 + 18, 38);
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_BLOCK_HDR_REC(out, ctx, view(r, 0x40), 4096), 0);
  // The record length of 38 less 20 leaves 18 map bytes, the last of the block.
  EXPECT_EQ(out.text(), blockHeaderHead(0x40, 38) + label(1, 0x14, "emptyPageMap") + "\n" + rowsC1(r.vec(), 20, 18));
}

// The map length is the record length less 20, kept signed, so a record of 10 reports -10. Zero,
// negative and larger than the page length are refused with -1, before the map's label is printed.
TEST(SqldRecords, BlockHeaderLengths) {
  const struct {
    uint16_t totLen;
    uint32_t length;
    const char* message;
  } cases[] = {
      {20, 4096, "Length of record, 0, isn't correct\n"},
      {10, 4096, "Length of record, -10, isn't correct\n"},
      {20 + 101, 100, "Length of record, 101, isn't correct\n"},
  };
  for (const auto& c : cases) {
    const Data r = blockHeader(c.totLen, 24);
    Out out;
    FormatContext ctx;
    EXPECT_EQ(qx5::fmt_SQLD_BLOCK_HDR_REC(out, ctx, view(r, 0x40), c.length), -1);
    EXPECT_EQ(out.text(), blockHeaderHead(0x40, c.totLen) + c.message);
  }
  // A map the record length allows but the dumped bytes do not hold: what
  // lies inside, then the notice.
  const Data r = blockHeader(20 + 50, 40);
  Out out;
  FormatContext ctx;
  // The length promises 50 map bytes and the dump has 20. The result is still 0, so a walk goes
  // on, whereas a data record cut short in this way returns -1.
  EXPECT_EQ(qx5::fmt_SQLD_BLOCK_HDR_REC(out, ctx, view(r, 0x40), 4096), 0);
  EXPECT_EQ(out.text(), blockHeaderHead(0x40, 70) + label(1, 0x14, "emptyPageMap") + "\n" + rowsC1(r.vec(), 20, 20) +
                            indent(1) + outsideNotice("emptyPageMap"));
}

// The body starts at 4 with its type and flags, then a count at 6, and the row data runs from 8.
Data dataRecord(uint16_t totLen, uint8_t iRecType, size_t size) {
  Data r(size);
  r.u8(0, 0x00).u16(2, totLen).u8(4, iRecType).u8(5, 0x5C).u16(6, 40000);
  for (size_t k = 8; k < size; ++k) r.u8(k, static_cast<uint8_t>('a' + (k - 8) % 26));
  return r;
}

// The record header and the body's header stand side by side at level 0, with the body four bytes
// further on.
std::string dataRecordHead(uint32_t addr, uint16_t totLen, const std::string& iText, const char* countLabel) {
  return recHdr(0, addr, "SQLD_ORECTYPE_NORMAL (x0)", std::to_string(totLen)) +
         header(0, "SQLD_TDATAREC", addr + 4, 6) + trHead(1, addr + 4, iText, "5c") + field(1, 2, countLabel, "40000");
}

// The body type also chooses the name of the halfword at 2: dmsRecFixedLen for 0x01, dmsRecNumCols
// for 0x02. The row data is 29 - 8 = 21 bytes.
TEST(SqldRecords, DataRecord) {
  const struct {
    uint8_t i;
    const char* text;
    const char* countLabel;
  } cases[] = {
      {0x02, "SQLD_IRECTYPE_VALCOMPRESS (x2)", "dmsRecNumCols"},
      {0x01, "SQLD_IRECTYPE_FIXEDVAR (x1)", "dmsRecFixedLen"},
  };
  for (const auto& c : cases) {
    const Data r = dataRecord(8 + 21, c.i, 29);
    Out out;
    FormatContext ctx;
    EXPECT_EQ(qx5::fmt_SQLD_TDATAREC(out, ctx, view(r, 0x500), 4096), 0);
    EXPECT_EQ(out.text(), dataRecordHead(0x500, 29, c.text, c.countLabel) + label(1, 4, "dmsRecData") + "\n" +
                              rowsC1(r.vec(), 8, 21));
  }
}

// The row length is the record length less 8. It has to be positive and below the page length: 300
// bytes are refused for a page of 300. The same message serves lengths that are too small.
TEST(SqldRecords, DataRecordLengths) {
  const struct {
    uint16_t totLen;
    uint32_t length;
    const char* message;
  } cases[] = {
      {8, 4096, "Length of record, 0, is larger then size of page 4096\n"},
      {4, 4096, "Length of record, -4, is larger then size of page 4096\n"},
      {8 + 300, 300, "Length of record, 300, is larger then size of page 300\n"},
  };
  for (const auto& c : cases) {
    const Data r = dataRecord(c.totLen, 0x01, 8);
    Out out;
    FormatContext ctx;
    EXPECT_EQ(qx5::fmt_SQLD_TDATAREC(out, ctx, view(r, 0x500), c.length), -1);
    EXPECT_EQ(out.text(), dataRecordHead(0x500, c.totLen, "SQLD_IRECTYPE_FIXEDVAR (x1)", "dmsRecFixedLen") + c.message);
  }
  // Row data the page length allows but the dump does not hold.
  const Data r = dataRecord(8 + 40, 0x01, 8 + 17);
  Out out;
  FormatContext ctx;
  // Of the 40 bytes promised, the 17 present are printed, and then the result stops a walk.
  EXPECT_EQ(qx5::fmt_SQLD_TDATAREC(out, ctx, view(r, 0x500), 4096), -1);
  EXPECT_EQ(out.text(), dataRecordHead(0x500, 48, "SQLD_IRECTYPE_FIXEDVAR (x1)", "dmsRecFixedLen") +
                            label(1, 4, "dmsRecData") + "\n" + rowsC1(r.vec(), 8, 17) + indent(1) +
                            outsideNotice("dmsRecData"));
}

// In a walk, a data record with length 8 ends it, and so does one whose
// row data runs past the dump.
TEST(SqldDataPage, DataRecordsThatEndTheWalk) {
  // Length 8 leaves no row data. Length 200 leaves 192 bytes, which is below the page length of
  // 300, but only 42 bytes follow offset 258, so the end of the dump is what stops it.
  for (uint16_t totLen : {uint16_t{8}, uint16_t{200}}) {
    Data d = pageOf(300, 0x00, 3);
    d.u16(kD, 3);
    slot(d, 0, 100);
    slot(d, 1, 250);
    slot(d, 2, 120);
    d.u8(100, 0x01).u16(102, 4);
    d.u8(250, 0x00).u16(252, totLen).u8(254, 0x01);
    // A valid record, so its absence from the output can come only from the walk having ended at
    // slot 1.
    d.u8(120, 0x00).u16(122, 12).u8(124, 0x01);
    const std::string t = dataPage(d);
    EXPECT_NE(t.find(slotLine(1)), std::string::npos);
    EXPECT_EQ(t.find(slotLine(2)), std::string::npos) << t;
  }
}

// The columns are eight bytes each from offset 4, so the two of them end at 20. The header's size
// of 12 covers the four bytes in front and one column.
TEST(SqldRecords, TableDescriptor) {
  Data b(4 + 16);
  b.u8(0, 0x00).u8(1, 0x01).u16(2, 2);
  b.u16(4, 0x0001).u16(6, 4).u16(8, 0x02).u16(10, 0);
  b.u16(12, 0x0100).u16(14, 10).u16(16, 0x01).u16(18, 4);
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_TDESCREC(out, ctx, view(b, 0x600)), 0);
  // The column's own header comes before its "Column[0]:" line, and it carries the column's
  // address, 0x600 + 4.
  const std::string want = header(0, "SQLD_TDESCREC", 0x600, 12) +
                           trHead(1, 0x600, "SQLD_IRECTYPE_INTERNAL (x0)", "01") + field(1, 2, "numcols", "2") + "\n" +
                           header(1, "SQLD_COLUMN", 0x604, 8) + indent(2) + "Column[0]:\n";
  EXPECT_EQ(out.text().rfind(want, 0), 0u) << out.text();
  EXPECT_NE(out.text().find(indent(2) + "Column[1]:\n"), std::string::npos);
  EXPECT_EQ(ctx.level, 0);
}

// The numbers print as unsigned, so all bits set read 65535 and 4294967295. The two RIDs print as
// their six stored bytes in capital hex.
TEST(SqldRecords, MultiPageRecord) {
  Data b(28);
  b.u8(0, 0x40).u8(1, 0x00).u16(2, 65535).u32(4, 0xFFFFFFFF).u32(8, 7).u32(12, 3);
  b.bytes(16, {0x01, 0x02, 0x03, 0x0A, 0x0B, 0x0C}).bytes(22, {0xF0, 0xE1, 0xD2, 0xC3, 0xB4, 0xA5});
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_MULTIPAGEREC(out, ctx, view(b, 0x700)), 0);
  EXPECT_EQ(out.text(), header(0, "SQLD_MULTIPAGEREC", 0x700, 28) +
                            trHead(1, 0x700, "SQLD_IRECTYPE_INTERNAL SQLD_IRECCLASS_MULTIPAGE (x40)", "00") +
                            field(1, 2, "multRecType", "65535") + field(1, 4, "multRecFlags", "4294967295") +
                            field(1, 8, "multRecOrdinal", "7") + field(1, 0x0C, "multNumRec", "3") +
                            field(1, 0x10, "multPrevRID", "x0102030A0B0C") + field(1, 0x16, "multNextRID", "xF0E1D2C3B4A5"));
  // Short of its 28 bytes, it is not printed and the walk stops.
  Out shortOut;
  EXPECT_EQ(qx5::fmt_SQLD_MULTIPAGEREC(shortOut, ctx, view(b, 0x700).sub(0, 27)), -1);
  // One byte short, the record gives the notice alone, without even a header.
  EXPECT_EQ(shortOut.text(), outsideNotice("SQLD_MULTIPAGEREC"));
}

TEST(SqldRecords, TableDirectory) {
  Data b(72);
  b.u8(0, 0x01).u8(1, 0x02).u8(2, 1).u8(3, 0xA0).i32(4, -3);
  b.bytes(8, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}).u16(16, 0xFFFF);
  // The flags print twice: first the eight bytes at 8, then at the end one byte from each of 8,
  // 0x10, 0x18 and 0x20. With 0x01 at 8 and 0xFF at 0x10, these two make the second text 01ff1820.
  b.u8(0x18, 0x18).u8(0x20, 0x20);
  for (int k = 0; k < 16; ++k) b.u8(0x24 + k, static_cast<uint8_t>(0xB0 + k));
  b.u8(0x34, 200).bytes(0x35, {0x01, 0x02, 0x03}).bytes(0x38, {0x0A, 0x0B, 0x0C, 0x0D});
  b.bytes(0x3C, {0x1A, 0x1B, 0x1C, 0x1D}).bytes(0x40, {0x00, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
  Out out;
  FormatContext ctx;
  EXPECT_EQ(qx5::fmt_SQLD_TDIRREC(out, ctx, view(b, 0x800)), 0);
  // The fields of the nested block keep their offsets from the start of the record, 0x34 to 0x40,
  // and do not start again at 0. The 20 bytes from 0x34 end the record at 72.
  EXPECT_EQ(out.text(), header(0, "SQLD_TDIRREC", 0x800, 72) + trHead(1, 0x800, "SQLD_IRECTYPE_FIXEDVAR (x1)", "02") +
                            field(1, 2, "tdirVersion", "01") + field(1, 3, "tdirMetaIndexFlag", "a0") +
                            field(1, 4, "tdirMetaRootPage", "-3") + field(1, 8, "tdirFlags", "0123456789abcdef") +
                            field(1, 0x10, "tdirMaxInsertSearch", "-1") +
                            field(1, 0x24, "tdirReserved", "b0b1b2b3b4b5b6b7b8b9babbbcbdbebf") +
                            header(1, "SQLD_CHECKPENDING_DATA", 0x834, 20) +
                            field(2, 0x34, "tdirCPdata.tdirCPconstraintStatus", "200") +
                            field(2, 0x35, "tdirCPdata.tdirCPpad4size", "010203") +
                            field(2, 0x38, "tdirCPdata.tdirCPlastDeltaBIDpage", "0a0b0c0d") +
                            field(2, 0x3C, "tdirCPdata.tdirCPconstraintRIDpage", "1a1b1c1d") +
                            field(2, 0x40, "tdirCPdata.tdirCPloadLSN", "0000 1122 3344 5566") +
                            field(1, 8, "tdirFlags", "01ff1820"));
  EXPECT_EQ(ctx.level, 0);
}

}  // namespace

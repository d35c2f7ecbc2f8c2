/*
 * Prints structured-type records: ADT values, memory blocks, transform groups and key transforms.
 * Label tables cover the fixed headers, and the formatters then add what a table cannot express,
 * namely byte areas and arrays whose extent comes from header fields or from the record size.
 * Lengths read from a record go through writeOffsetRowsInside, which cuts them to the bytes
 * present and reports the shortfall. For ADT values, the caller's variant, and in one case a
 * header flag, decides whether the part after the header is shown as bytes or as arrays.
 */
#include "type_records.h"

#include "bounds.h"
#include "hexrows.h"
#include "label_lines.h"

namespace qx5 {

namespace {

using namespace lines;

// Three of these fields also steer the code below: adtflags at 4 selects the body form,
// num_attributes at 6 sizes the arrays, and total_length at 8 sizes the byte area. Moving one
// means changing its direct read too.
constexpr LabelLine kAdtHeader[] = {
    hexLower(0, "         version        : ", Read::U8),
    hexLower(4, "         adtflags       : ", Read::U16),
    dec(6, "         num_attributes : ", Read::U16),
    dec(8, "         total_length   : "),
    dec(12, "         type_tag       : "),
    ptrLine(16, "         overflowADT    : "),
    hexUpper(24, "         enclo ADT_or_MB: ", Read::U64),
};
constexpr uint16_t kAdtTotalLengthOnly = 0x8;  // adtflags: the value is held as one area

constexpr LabelLine kMbAnchor[] = {
    ptrLine(0, "MBpool             : "),
    ptrLine(4, "mb_work_heap       : "),
};

constexpr LabelLine kMbDirElement[] = {
    dec(0, "MB_size            : "),
    ptrLine(4, "MB_free_chain      : "),
    ptrLine(8, "MB_inuse_chain     : "),
};

// size at 16 and freeSpace at 20 are read again by fmt_SQYA_MB_BUFFER to work out how much data to
// show.
constexpr LabelLine kMbBuffer[] = {
    ptrLine(0, "ADTptr prev_adtMB  : "),
    ptrLine(4, "next_adtMB         : "),
    ptrLine(8, "next_chainPtr      : "),
    ptrLine(12, "prev_inUse_chainPtr: "),
    dec(16, "size               : "),
    dec(20, "freeSpace          : "),
    dec(24, "firstFlag          : ", Read::I16),
    dec(26, "MBsize_idx         : ", Read::I16),
};

constexpr LabelLine kTrfGroup[] = {
    dec(0, "trfs_grps_len      : "),
    dec(4, "trfs_cnt           : ", Read::U16),
    dec(6, "trfs_all_idx       : ", Read::U16),
    hexUpper(8, "trfs_flags         : ", Read::U16),
    ptrLine(16, "trfs_mem_pool      : "),
    ptrLine(20, "trfs_udt_grps      : "),
    ptrLine(24, "trfs_names         : "),
};

constexpr LabelLine kUdtGroup[] = {
    dec(0, "grpname_offset     : "),
    dec(4, "grpname_space      : ", Read::U16),
    dec(6, "grpname_len        : ", Read::U16),
    dec(8, "udt_id             : ", Read::I16),
    ptrLine(16, "grp_zval           : "),
};

constexpr LabelLine kTrfNames[] = {
    dec(0, "trfs_names_len     : "),
    dec(4, "trfs_amt_used      : "),
    dec(8, "trfs_unused_offset : "),
};

// The table starts at offset 8 because the first 8 bytes are the eye catcher, which
// fmt_SQYK_KEYXFORM_CB prints as text.
constexpr LabelLine kKeyXformCb[] = {
    ptrLine(8, "tcb_ptr             : "),
    ptrLine(12, "inputKey            : "),
    ptrLine(16, "outputKey           : "),
    ptrLine(20, "sourceIDEF          : "),
    ptrLine(24, "targetIDEF          : "),
    ptrLine(28, "indexCB             : "),
    ptrLine(32, "keyXformThreadPtr   : "),
    ptrLine(36, "indexDesc           : "),
    ptrLine(40, "dynamicBuffer_ptr   : "),
    ptrLine(44, "nextKeyXform        : "),
    hexUpper(48, "flag                : "),
    hexUpper(52, "indexToken          : "),
};

// "Offset" rows of count bytes from offset `from`: a negative count shows
// an empty area; a count that reaches past the record shows what lies
// inside, then the notice.
void writeOffsetRowsInside(Out& out, const Bytes& d, uint32_t from, int64_t count, const char* what) {
  if (count < 0) count = 0;
  // Sizes are unsigned, so a record shorter than `from` must give 0 here; a plain subtraction
  // would wrap to a huge length.
  uint64_t avail = d.size() > from ? d.size() - from : 0;
  // With a 100-byte record, from 32 and a count of 80, avail is 68: 68 bytes are shown and the
  // notice follows.
  uint64_t n = static_cast<uint64_t>(count) < avail ? static_cast<uint64_t>(count) : avail;
  writeOffsetRows(out, d.sub(from, n));
  if (static_cast<uint64_t>(count) > avail) writeOutsideRecord(out, nullptr, what);
}

// The area behind the header: total_length - 32 bytes from offset 32.
void writeAdtBody(Out& out, const Bytes& d) {
  // total_length includes the header. The cast keeps the subtraction signed, so a length of 20
  // gives -12, which prints as an empty area; in 32 bits the unsigned header size would turn it
  // into 4294967284.
  writeOffsetRowsInside(out, d, kSqyaAdtHeaderSize, static_cast<int64_t>(d.i32(8)) - kSqyaAdtHeaderSize,
                        "ADT value");
}

}  // namespace

QX5_LABEL_LINES_FORMATTER(fmt_SQYA_ADT_Header, kAdtHeader)

void printSqyaSrpArrays(Out& out, const Bytes& d) {
  out.write("\n         SQYA SRP and Metatype Arrays\n\n");
  out.write("         AttrNum  SRP Value   MetaType Value\n");
  out.write("         =======  =========   ==============\n");
  const uint32_t n = d.u16(6);
  // The metatypes follow the complete SRP array, so their position depends on the attribute count.
  // With 3 attributes the SRPs lie at 32, 40 and 48, and the metatypes at 56, 58 and 60.
  const uint64_t metaTypes = kSqyaAdtHeaderSize + 8ull * n;
  uint32_t i = 0;
  for (; i < n; ++i) {
    const uint64_t srpOff = kSqyaAdtHeaderSize + 8ull * i;
    const uint64_t metaOff = metaTypes + 2ull * i;
    // A row needs both its SRP and its metatype. In a record cut off inside the metatypes, rows
    // stop at the first missing one even though later SRPs are present.
    if (!d.has(srpOff, 8) || !d.has(metaOff, 2)) break;
    // The attribute's value lies at the SRP's own position plus the SRP's
    // low 32 bits; the position shown is the SRP's offset in the dump file.
    const uint64_t srp = d.u64(srpOff);
    // An SRP of 0 means no target and stays 0 instead of showing its own position. The 32-bit sum
    // wraps, so low bits of 0xFFFFFFF0 point 16 bytes back.
    const uint32_t target = srp == 0 ? 0u : d.addr(static_cast<uint32_t>(srpOff)) + static_cast<uint32_t>(srp);
    out.printf("         %u        %p           %0x\n", i, target, d.u16(metaOff));
  }
  if (i < n) writeOutsideRecord(out, nullptr, "SRP and metatype arrays");
}

int32_t fmt_SQYA_ADT_Record(Out& out, Bytes d, int32_t variant) {
  switch (variant) {
    case kSqyaAdtFixedHeader:
      fmt_SQYA_ADT_Header(out, d);
      break;
    case kSqyaAdtFullHeader:
      fmt_SQYA_ADT_Header(out, d);
      printSqyaSrpArrays(out, d);
      break;
    case kSqyaAdtLobified:
      fmt_SQYA_ADT_Header(out, d);
      writeAdtBody(out, d);
      break;
    case kSqyaAdtTotalLengthInfo:
      fmt_SQYA_ADT_Header(out, d);
      // This variant can hold either form, and the flag in the record decides: adtflags 0x0008
      // gives the byte area, 0x0000 the arrays.
      if (d.u16(4) & kAdtTotalLengthOnly)
        writeAdtBody(out, d);
      else
        printSqyaSrpArrays(out, d);
      break;
    // kSqyaAdtUnknownFormat has no case of its own and lands here, like any value outside the
    // enum.
    default:  // unknown format: the whole record first, then the header
      writeOffsetRows(out, d);
      fmt_SQYA_ADT_Header(out, d);
      break;
  }
  return 0;
}

QX5_LABEL_LINES_FORMATTER(fmt_SQYA_MB_ANCHOR, kMbAnchor)

int32_t fmt_SQYA_MB_ANCHOR_NUMBER(Out& out, Bytes d) {
  out.printf("%d\n", d.i32(0));
  return 0;
}

QX5_LABEL_LINES_FORMATTER(fmt_SQYA_MB_DIR_ELEMENT, kMbDirElement)

int32_t fmt_SQYA_MB_BUFFER(Out& out, Bytes d) {
  printLabelLines(out, d, kMbBuffer);
  out.write("datatypes          : ");
  // The used part of the block: size - freeSpace, at most 400 bytes.
  int64_t used = static_cast<int64_t>(d.i32(16)) - d.i32(20);
  // More free space than size gives a negative result, shown as an empty area. The 64-bit
  // subtraction above keeps extreme field values from overflowing.
  if (used < 0) used = 0;
  // A size of 4096 with 1000 free leaves 3096 used, cut to 400. The cut comes before the record
  // check, so the notice refers to the bytes meant to be shown, not to the full used part.
  if (used > kSqyaMbBufferShownMax) used = kSqyaMbBufferShownMax;
  writeOffsetRowsInside(out, d, kSqyaMbBufferHeaderSize, used, "datatypes");
  return 0;
}

QX5_LABEL_LINES_FORMATTER(fmt_SQYT_TRF_GROUP, kTrfGroup)

int32_t fmt_SQYT_TRF_UDT_GROUP_ARRAYS(Out& out, Bytes d) {
  // The number of groups comes from the record size, not from a stored count. A 50-byte record
  // gives 2 groups of 20 bytes, and the last 10 bytes are left out without a notice.
  const uint32_t n = d.size() / kSqytUdtGroupSize;
  out.printf("Num transform grps : %d\n", static_cast<int32_t>(n));
  out.printf("Sizeof udt_grp     : %u\n", kSqytUdtGroupSize);
  for (uint32_t i = 0; i < n; ++i) {
    out.printf("\nTransform Group Structure Number %d\n", static_cast<int32_t>(i));
    printLabelLines(out, d.sub(static_cast<uint64_t>(i) * kSqytUdtGroupSize, kSqytUdtGroupSize), kUdtGroup);
  }
  return 0;
}

int32_t fmt_SQYT_TRF_UDT_GROUP_NAMES(Out& out, Bytes d) {
  printLabelLines(out, d, kTrfNames);
  out.write("trfs_names_area    : \n");
  // trfs_names_len is taken as the length after the 12-byte header, so nothing is subtracted,
  // unlike total_length in writeAdtBody.
  writeOffsetRowsInside(out, d, kSqytTrfNamesHeaderSize, d.i32(0), "trfs_names_area");
  return 0;
}

int32_t fmt_SQYK_KEYXFORM_CB(Out& out, Bytes d) {
  // The precision limits the text to the 8 bytes of the field.
  out.printf("eyeCatcher          : %.8s\n", d.text(0, 8));
  printLabelLines(out, d, kKeyXformCb);
  // This line is just an announcement; the function prints none of the members itself.
  out.write("Dumps of the associated members follow!!!! =====>\n");
  return 0;
}

int32_t fmt_SQYK_KEYXFORM_CB_INDEX(Out& out, Bytes d) {
  out.printf("%u\n", d.u32(0));
  return 0;
}

// The value is padded to eight uppercase digits, so 0x1a2b prints as 0x00001A2B.
int32_t fmt_SQYK_KEYXFORM_CB_ADDRESS(Out& out, Bytes d) {
  out.printf("0x%08X\n", d.u32(0));
  return 0;
}

}  // namespace qx5

#include "sqlp_lfcb.h"

#include <cstring>

#include "dps_lines2.h"
#include "engn/sqt/bounds.h"
#include "platform/engine.h"

namespace qx5 {

namespace {

// The block keeps a second file handle; both lines show the handle word at 0x0C.
constexpr DpsLine kLfcb[] = {
    dps::udec(0x00, "lfcbRecOffset ="),
    dps::udec(0x04, "blkOffSet ="),
    dps::hex8(0x08, "Flags ="),
    dps::ptr0x(0x0C, "fh ="),
    dps::ptr0x(0x0C, "fh2 ="),
    dps::udec(0x24, "Last Record Number =", Read::U16),
    dps::udec(0x26, "Low Record Number =", Read::U16),
    dps::udec(0x28, "lfcbRecLen ="),
    dps::udec(0x30, "lfcbChk2Offset ="),
};

// An extent id is a time: the raw value, a tab, then its time text and
// " GMT" padded to 19 (empty for 0; the previous id all one bits is the
// engine's "ignore" marker).
void writeExtentId(Out& out, const Bytes& data, DpsStyle style, const DpsLine& l) {
  writeDpsLabel(out, style, l.label);
  const uint32_t v = data.u32(l.off);
  char text[64] = "";
  if (v == 0xFFFFFFFFu && l.aux != 0) {
    std::strcpy(text, "SQLPG_IGNORE_PID");
  } else if (v != 0) {
    char iso[48];
    engine::sqlzLongTimeToISO(v, iso, sizeof iso);
    snfmt(text, sizeof text, "%s GMT", static_cast<const char*>(iso));
  }
  out.printf(" %u \t%19s", v, static_cast<const char*>(text));
}
constexpr DpsLine extentId(uint32_t off, const char* l, bool ignoreMarker) {
  return dps::custom(off, l, writeExtentId, ignoreMarker ? 1 : 0);
}

constexpr DpsStyle kXhdrStyle{30, DpsLead::None};
constexpr DpsLine kXhdr[] = {
    dps::udec(0x00, "Validity Check 1 =", Read::U16),
    dps::udec(0x02, "Format Version =", Read::U16),
    dps::hex8With0x(0x04, "Log Extent State ="),
    dps::text(0x08, "Signature =", 6),
    dps::udec(0x14, "Extent Number ="),
    dps::udec(0x18, "Extent Size ="),
    dps::udec(0x1C, "Number of Pages ="),
    extentId(0x20, "Previous Extent ID =", true),
    extentId(0x24, "Database Log ID =", false),
    extentId(0x28, "Current Extent ID =", false),
    dps::lsn6(0x0E, "firstlsn ="),
    dps::lsn6(0x30, "minTruncOffset ="),
    dps::udec(0x38, "fileEntryNum1 ="),
    dps::udec(0x3C, "fileEntryNum2 ="),
    dps::udec(0x40, "logFileChainId ="),
    dps::withTail(dps::udec(0x50, "Validity Check 2 =", Read::U16), " \n"),
};

}  // namespace

void fmtDps_SQLP_LFCB(Out& out, Bytes data) {
  if (!dpsHolds(out, data, kSQLP_LFCB)) return;
  printDpsLines(out, data, DpsStyle{45}, kLfcb);
}

void fmtDps_SQLPG_XHDR(void* context, Bytes data, char* lineBuffer, DpsTextWriter write) {
  if (data.data() == nullptr || lineBuffer == nullptr || write == nullptr) return;
  Out line;
  // Each line goes through the caller's buffer; a longer text (the
  // short-record notice and its rows) goes in pieces that fit it.
  auto hand = [&]() {
    const std::string& t = line.text();
    for (size_t at = 0; at < t.size();) {
      const size_t n = t.size() - at < kDpsLineBufferSize - 1 ? t.size() - at : kDpsLineBufferSize - 1;
      std::memcpy(lineBuffer, t.data() + at, n);
      lineBuffer[n] = '\0';
      write(context, lineBuffer);
      at += n;
    }
    line.clear();
  };
  if (data.size() < kSQLPG_XHDR.size) {
    line.put('\n');
    writeShortRecord(line, data, kSQLPG_XHDR.size);
    hand();
    return;
  }
  for (const DpsLine& l : kXhdr) {
    printDpsLine(line, data, kXhdrStyle, l);
    hand();
  }
}

void fmtDps_SQLP_LECB(Out& out, Bytes data) {
  if (!dpsHolds(out, data, kSQLP_LECB)) return;
  out.printf("\n %33s", "Log File Control Block:");
  fmtDps_SQLP_LFCB(out, data.sub(0, kSQLP_LFCB.size));
  out.printf("\n %33s", "Log File Extent Header:");
  char lineBuffer[kDpsLineBufferSize] = {};
  fmtDps_SQLPG_XHDR(&out, data.sub(kSQLP_LFCB.size, kSQLPG_XHDR.size), lineBuffer, writeDpsText);
}

}  // namespace qx5

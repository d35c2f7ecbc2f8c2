// Report lines: each line's value read through the bounded view and handed
// to the line's own format.
#include "sqb/sqlb_report_lines.h"

#include <cstring>

#include "platform/engine.h"

namespace qx5 {

namespace {

// Prints report tables: printReportLines walks a table in order, and printReportLine picks by
// value kind how a line's bytes are read at its offset, then hands the converted value and the
// line's format to Out. The conversion must yield the argument class that sigOf gave the
// compile-time check, so a new kind needs changes in both places. LSN and nested lines print their
// label first, without an argument, and write the rest afterwards.
void writeLsnBytes(Out& out, const Bytes& data, uint32_t off, uint32_t n) {
  static const char kHex[] = "0123456789ABCDEF";
  // Holds the blank, two digits for each of at most 8 bytes and the newline, 2 + 2 * 8 = 18, so n
  // must not exceed 8.
  char buf[2 + 2 * 8];
  size_t k = 0;
  buf[k++] = ' ';
  for (uint32_t i = 0; i < n; ++i) {
    const uint8_t b = data.u8(static_cast<uint64_t>(off) + i);
    buf[k++] = kHex[b >> 4];
    buf[k++] = kHex[b & 0xF];
  }
  buf[k++] = '\n';
  out.write(buf, k);
}

void printWithArg(Out& out, const char* fmt, const FmtArg& arg) { out.vprintf(fmt, &arg, 1); }

}  // namespace

void printReportLine(Out& out, const Bytes& data, const ReportLine& l) {
  const uint64_t off = l.off;
  switch (l.value) {
    case ReportValue::None:
      out.vprintf(l.fmt, nullptr, 0);
      return;
    case ReportValue::U8: printWithArg(out, l.fmt, makeArg(static_cast<int32_t>(data.u8(off)))); return;
    case ReportValue::U16: printWithArg(out, l.fmt, makeArg(static_cast<int32_t>(data.u16(off)))); return;
    case ReportValue::I16: printWithArg(out, l.fmt, makeArg(static_cast<int32_t>(data.i16(off)))); return;
    case ReportValue::U32: printWithArg(out, l.fmt, makeArg(data.u32(off))); return;
    case ReportValue::I32: printWithArg(out, l.fmt, makeArg(data.i32(off))); return;
    case ReportValue::U64: printWithArg(out, l.fmt, makeArg(data.u64(off))); return;
    case ReportValue::I64: printWithArg(out, l.fmt, makeArg(data.i64(off))); return;
    case ReportValue::Fetch64:
      printWithArg(out, l.fmt, makeArg(engine::ossWin32Fetch64Internal(data.sub(off, 8))));
      return;
    case ReportValue::Low32:
      // The inner cast drops the high half and the outer one gives the sign: a word of
      // 0x00000001FFFFFFFF prints as -1.
      printWithArg(out, l.fmt, makeArg(static_cast<int32_t>(static_cast<uint32_t>(data.u64(off)))));
      return;
    case ReportValue::F32: {
      const uint32_t w = data.u32(off);
      float f;
      // The bits are copied, not converted: 0x3F800000 becomes 1.0, where a cast of w would give
      // 1065353216.
      std::memcpy(&f, &w, sizeof f);
      printWithArg(out, l.fmt, makeArg(static_cast<double>(f)));
      return;
    }
    case ReportValue::F64: {
      const uint64_t w = data.u64(off);
      double d;
      std::memcpy(&d, &w, sizeof d);
      printWithArg(out, l.fmt, makeArg(d));
      return;
    }
    case ReportValue::U32AsF64: printWithArg(out, l.fmt, makeArg(static_cast<double>(data.u32(off)))); return;
    case ReportValue::Text: printWithArg(out, l.fmt, makeArg(data.text(off, l.len))); return;
    case ReportValue::OneZero: printWithArg(out, l.fmt, makeArg(data.u8(off) != 0 ? 1 : 0)); return;
    case ReportValue::TF: printWithArg(out, l.fmt, makeArg(static_cast<int32_t>(data.u8(off) != 0 ? 'T' : 'F'))); return;
    case ReportValue::TrueFalse: printWithArg(out, l.fmt, makeArg(data.u8(off) != 0 ? "true" : "false")); return;
    case ReportValue::TRUEFALSE: printWithArg(out, l.fmt, makeArg(data.u8(off) != 0 ? "TRUE" : "FALSE")); return;
    case ReportValue::SpinLock:
    case ReportValue::Latch:
    case ReportValue::WaitPost: {
      // One buffer of the larger size serves all three texts, while the wait-post call is still
      // given its own limit of 129. The text has to be printed inside this block, where buf lives.
      char buf[kLatchTextSize];
      const Bytes obj = data.sub(off, l.len);
      if (l.value == ReportValue::SpinLock)
        engine::spinLockToString(obj, buf, kLatchTextSize);
      else if (l.value == ReportValue::Latch)
        engine::slatchCas32ToString(obj, buf, kLatchTextSize);
      else
        engine::waitPostToString(obj, buf, kWaitPostTextSize);
      printWithArg(out, l.fmt, makeArg(static_cast<const char*>(buf)));
      return;
    }
    case ReportValue::Lsn6:
    case ReportValue::Lsn8:
      out.vprintf(l.fmt, nullptr, 0);
      writeLsnBytes(out, data, l.off, l.value == ReportValue::Lsn6 ? 6 : 8);
      return;
    case ReportValue::Nested:
      out.vprintf(l.fmt, nullptr, 0);
      // The printer gets the bytes from off to the end of the view, not a view cut to its
      // structure, so it must keep to its own offsets. Without a printer just the heading appears.
      if (l.nested) l.nested(out, data.from(off));
      return;
  }
}

void printReportLines(Out& out, const Bytes& data, std::span<const ReportLine> lines) {
  for (const ReportLine& l : lines) printReportLine(out, data, l);
}

}  // namespace qx5

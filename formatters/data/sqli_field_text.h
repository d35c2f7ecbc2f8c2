// Value printers the index manager's field tables share.
#pragma once

#include "engn/sqt/bounds.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/hexrows.h"
#include "engn/sqt/locktext.h"

namespace qx5 {

// An 8-byte record id at the field's offset: its record id text.
inline void writeRidValue(Out& out, FormatContext&, const Bytes& s, const Field& f) {
  char buf[128];
  formatRID(s.u32(f.off), s.u32(f.off + 4), buf);
  out.printf("%s\n", buf);
}

// The closing dump of an area that follows a block: "\n", "HEX DUMP:",
// "\n", then rows "<indent>  <offset>\t" and a starred line of the next
// 16 bytes, for `count` bytes from the start of the record, one level below
// the context. A count past the record dumps what it holds, then the
// outside-record notice.
inline void writeAreaDump(Out& out, FormatContext& ctx, const Bytes& record, int32_t count, const char* what) {
  out.put('\n');
  out.printf("%s\n", "HEX DUMP:");
  out.put('\n');
  if (count <= 0) return;
  writeOffsetHexDump(out, ctx, record, count, true);
  if (static_cast<uint32_t>(count) > record.size()) writeOutsideRecord(out, &ctx, what);
}

}  // namespace qx5

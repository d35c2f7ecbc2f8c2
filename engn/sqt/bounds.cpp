/*
 * Words the notices for records that are cut short and counts the array elements a record really
 * holds, a count that can serve as a loop bound.
 */
#include "bounds.h"

#include "hexrows.h"

namespace qx5 {

void writeShortRecord(Out& out, const Bytes& data, uint32_t need) {
  out.printf("*** The record holds %u bytes; its structure needs %u. The record's bytes follow. ***\n", data.size(),
             need);
  writeLayoutARows(out, data);
}

void writeOutsideRecord(Out& out, const FormatContext* ctx, const char* what) {
  Indent ind(ctx);
  out.printf("%s*** %s: the rest lies outside the record ***\n", ind.c_str(), what);
}

void writeChainStopped(Out& out, const FormatContext* ctx, const char* what, const char* reason) {
  Indent ind(ctx);
  out.printf("%s*** %s: %s; the rest is not followed ***\n", ind.c_str(), what, reason);
}

uint32_t elementsInside(const Bytes& data, uint64_t off, uint32_t elemSize, uint64_t wanted) {
  // The first test prevents a division by zero, the second a wrapped subtraction. With 100 bytes,
  // off 90 and elemSize 4, two elements fit.
  if (elemSize == 0 || off >= data.size()) return 0;
  uint64_t fit = (data.size() - off) / elemSize;
  return static_cast<uint32_t>(fit < wanted ? fit : wanted);
}

}  // namespace qx5

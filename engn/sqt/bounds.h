// The one wording for records that do not hold what their structure needs.
#pragma once

#include <cstdint>

#include "bytes.h"
#include "format_context.h"
#include "out.h"

namespace qx5 {

// A record shorter than the fixed part of its structure: one notice line
// with both sizes, then the record's bytes as fallback rows (layout A).
void writeShortRecord(Out& out, const Bytes& data, uint32_t need);

// A count, offset or length from the dump reaches past the record: what
// lies inside has been printed; this line says the rest lies outside.
// `what` names the part that was cut (a field or array name).
void writeOutsideRecord(Out& out, const FormatContext* ctx, const char* what);

// A bounded walk over a chain or list from the dump stops before its end
// (it grew past its bound, or came back to a node it had shown): one notice
// line. `what` names the chain, `reason` says why it stops.
void writeChainStopped(Out& out, const FormatContext* ctx, const char* what, const char* reason);

// Number of whole elements of elemSize bytes that fit in data from offset
// off on, at most wanted.
uint32_t elementsInside(const Bytes& data, uint64_t off, uint32_t elemSize, uint64_t wanted);

}  // namespace qx5

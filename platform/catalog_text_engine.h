// Stand-ins for the engine's value and long-text printers used by the
// catalog cache's packed descriptors.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5::engine {

// The engine's text of a data value of the given SQL type and length. The
// stand-in prints the value's bytes as hexadecimal digits in stored order;
// a 10-byte timestamp (the only value its callers pass) is grouped as
// "dddd-dd-dd-dd.dd.dd.dddddd". No line end. Bytes missing from the view
// print as 00.
void sqlz_print_data_value(Out& out, int32_t sqlType, int32_t length, const Bytes& value);

// A long text (a function path or a statement): " ", the text's bytes, "\n".
// Only the bytes inside the view print.
void sqlz_print_long_text(Out& out, const Bytes& text, int64_t length);

}  // namespace qx5::engine

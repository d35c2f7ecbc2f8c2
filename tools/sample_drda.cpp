// Sample records: DRDA control blocks and buffers.
#include "tools/sample_parts.h"

namespace qx5sample {

void addDrdaSamples(qx5test::DumpBuilder& d) { (void)d; }

}  // namespace qx5sample

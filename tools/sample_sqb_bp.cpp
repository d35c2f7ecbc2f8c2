// Sample records: buffer pool control blocks and buffer pool reports.
#include "tools/sample_parts.h"

namespace qx5sample {

void addBufferPoolSamples(qx5test::DumpBuilder& d) { (void)d; }

}  // namespace qx5sample

// Sample records: pages, index manager, database block, sequences and extent map.
#include "tools/sample_parts.h"

namespace qx5sample {

void addPageAndIndexSamples(qx5test::DumpBuilder& d) { (void)d; }

}  // namespace qx5sample

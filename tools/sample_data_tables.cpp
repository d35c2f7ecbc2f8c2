// Sample records: table-level and scan blocks of the data manager.
#include "tools/sample_parts.h"

namespace qx5sample {

void addTableLevelSamples(qx5test::DumpBuilder& d) { (void)d; }

}  // namespace qx5sample

// Sample records: table spaces and memory tuning.
#include "tools/sample_parts.h"

namespace qx5sample {

void addTableSpaceSamples(qx5test::DumpBuilder& d) { (void)d; }

}  // namespace qx5sample

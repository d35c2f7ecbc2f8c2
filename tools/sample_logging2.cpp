// Sample records: log file control block to HADR.
#include "tools/sample_parts.h"

namespace qx5sample {

void addLoggingSecondSamples(qx5test::DumpBuilder& d) { (void)d; }

}  // namespace qx5sample

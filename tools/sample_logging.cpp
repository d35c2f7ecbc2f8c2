// Sample records: log record header, lock manager, log files, pages, append control block, transaction entries.
#include "tools/sample_parts.h"

namespace qx5sample {

void addLoggingSamples(qx5test::DumpBuilder& d) { (void)d; }

}  // namespace qx5sample

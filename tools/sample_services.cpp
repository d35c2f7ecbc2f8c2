// Sample records: database, agent request, SQLDA, FCM records and the debug command context.
#include "tools/sample_parts.h"

namespace qx5sample {

void addServicesSamples(qx5test::DumpBuilder& d) { (void)d; }

}  // namespace qx5sample

// Sample records: application group, coordinator, transaction, agent and application control blocks.
#include "tools/sample_parts.h"

namespace qx5sample {

void addServicesSecondSamples(qx5test::DumpBuilder& d) { (void)d; }

}  // namespace qx5sample

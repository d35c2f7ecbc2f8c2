// Sample records: FMP, XML cache, ABP, packed descriptors, federated, application services, catalog cache.
#include "tools/sample_parts.h"

namespace qx5sample {

void addServicesRecordSamples(qx5test::DumpBuilder& d) { (void)d; }

}  // namespace qx5sample

// The sample dump is written by families of formatters, one function and
// one file each, so that each family adds its records without touching
// another's. Records are written in the order main calls the functions.
#pragma once

#include "tests/dump_builder.h"

namespace qx5sample {

// Buffer pool control blocks and buffer pool reports (tools/sample_sqb_bp.cpp).
void addBufferPoolSamples(qx5test::DumpBuilder& d);
// Table spaces and memory tuning (tools/sample_sqb_ts.cpp).
void addTableSpaceSamples(qx5test::DumpBuilder& d);
// Pages, index manager, database block, sequences and extent map (tools/sample_data_pages.cpp).
void addPageAndIndexSamples(qx5test::DumpBuilder& d);
// Index manager, index build and scan blocks, cleanup log record, database block and sequences (tools/sample_data_index.cpp).
void addIndexManagerSamples(qx5test::DumpBuilder& d);
// Table-level and scan blocks of the data manager (tools/sample_data_tables.cpp).
void addTableLevelSamples(qx5test::DumpBuilder& d);
// Log record header, lock manager, log files, pages, append control block, transaction entries (tools/sample_logging.cpp).
void addLoggingSamples(qx5test::DumpBuilder& d);
// Log file control block to HADR (tools/sample_logging2.cpp).
void addLoggingSecondSamples(qx5test::DumpBuilder& d);
// Database, agent request, SQLDA, FCM records and the debug command context (tools/sample_services.cpp).
void addServicesSamples(qx5test::DumpBuilder& d);
// Application group, coordinator, transaction, agent and application control blocks (tools/sample_services2.cpp).
void addServicesSecondSamples(qx5test::DumpBuilder& d);
// FMP, XML cache, ABP, packed descriptors, federated, application services, catalog cache (tools/sample_services3.cpp).
void addServicesRecordSamples(qx5test::DumpBuilder& d);
// Catalog cache entries and control records (tools/sample_services_cc.cpp).
void addCatalogCacheSamples(qx5test::DumpBuilder& d);
// DRDA control blocks and buffers (tools/sample_drda.cpp).
void addDrdaSamples(qx5test::DumpBuilder& d);

}  // namespace qx5sample

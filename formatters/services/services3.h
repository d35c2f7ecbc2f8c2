// FMP, XML cache, ABP, packed descriptors, federated, application services, catalog cache: the formatters the title table routes to. Each formatter's own
// header is included here.
#pragma once
#include "formatters/services/fmp_xmlc_abp.h"
#include "formatters/services/packed_descriptors.h"
#include "formatters/services/qg_control_blocks.h"
#include "formatters/services/sqle_app_records.h"
#include "formatters/services/catcache_entries.h"
#include "formatters/services/catcache_records.h"
#include "formatters/services/catcache_command.h"
#include "formatters/services/sqle_app_commands.h"
#include "formatters/services/sqle_group_commands.h"

// Application group, coordinator, transaction, agent and application control blocks: the formatters the title table routes to. Each formatter's own
// header is included here.
#pragma once

#include "formatters/services/sqle_app_blocks.h"
#include "formatters/services/sqle_agentcb.h"
#include "formatters/services/sqle_appcb.h"

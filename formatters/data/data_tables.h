// Table-level and scan blocks of the data manager: the formatters the title table routes to. Each formatter's own
// header is included here.
#pragma once

#include "formatters/data/sqld_app_blocks.h"
#include "formatters/data/sqld_dfm_work.h"
#include "formatters/data/sqld_append_rct.h"
#include "formatters/data/sqld_ixcb.h"
#include "formatters/data/sqld_ccb.h"
#include "formatters/data/sqld_parscan.h"
#include "formatters/data/sqld_reorg.h"
#include "formatters/data/sqld_olr.h"
#include "formatters/data/sqld_reorg_long.h"

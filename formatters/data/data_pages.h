// Pages and the index manager, the database block, sequences and the extent map: the formatters the title table routes to. Each formatter's own
// header is included here.
#pragma once

#include "formatters/data/sqlb_page.h"
#include "formatters/data/sqld_extmap.h"
#include "formatters/data/sqld_pages.h"
#include "formatters/data/sqli_pages.h"
#include "formatters/data/sqli_blocks.h"
#include "formatters/data/sqld_dbcb.h"

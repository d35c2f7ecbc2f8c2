// Log record header, logging router, lock manager, log files and pages, append control block, transaction entries: the formatters the title table routes to. Each formatter's own
// header is included here.
#pragma once

#include "formatters/logging/dps_style.h"
#include "formatters/logging/sqlp_append.h"
#include "formatters/logging/sqlp_lfh.h"
#include "formatters/logging/sqlp_lock.h"
#include "formatters/logging/sqlp_lrh.h"
#include "formatters/logging/sqlp_page.h"
#include "formatters/logging/sqlp_router.h"
#include "formatters/logging/sqlp_tentry.h"

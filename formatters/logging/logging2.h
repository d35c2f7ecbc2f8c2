// Log file control block to HADR: the formatters the title table routes to. Each formatter's own
// header is included here.
#pragma once

#include "formatters/logging/dps_lines2.h"
#include "formatters/logging/sqlp_alrcb.h"
#include "formatters/logging/sqlp_lfcb.h"
#include "formatters/logging/dps_walk.h"
#include "formatters/logging/sqlp_prcb.h"
#include "formatters/logging/sqlp_logmgr.h"
#include "formatters/logging/hadr.h"
#include "formatters/logging/hadr_style.h"
#include "formatters/logging/sqlp_dbcb.h"
#include "formatters/logging/sqlp_standalone.h"

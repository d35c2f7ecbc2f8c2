// Buffer pool control blocks and buffer pool reports: the formatters the title table routes to. Each formatter's own
// header is included here.
#pragma once

#include "sqb/sqlb_bp_cb.h"
#include "sqb/sqlb_bp_reports.h"
#include "sqb/sqlb_bp_lists.h"
#include "sqb/sqlb_bp_live.h"

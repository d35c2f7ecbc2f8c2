// Table space reports and memory tuning: the formatters the title table routes to. Each formatter's own
// header is included here.
#pragma once

#include "sqb/sqlb_ts_reports.h"
#include "sqb/sqlb_stmm_sim.h"
#include "sqb/sqlb_stmm_sort.h"
#include "sqb/sqlb_stmm_tuning.h"
#include "sqb/sqlb_stmm_shm.h"

// Database control block, agent request block, SQLDA, FCM records, debug command context: the formatters the title table routes to. Each formatter's own
// header is included here.
#pragma once

#include "formatters/services/sqle_dbcb.h"
#include "formatters/services/sqle_qx5ra.h"
#include "formatters/services/sqlda.h"
#include "formatters/services/fcm_records.h"
#include "formatters/services/debug_command.h"
#include "formatters/services/fcm_report.h"

// Log record header, logging router, lock manager, log files and pages, append control block, transaction entries: the formatters the title table routes to. Each formatter's own
// header is included here.
#pragma once

// Log file control block to HADR: the formatters the title table routes to. Each formatter's own
// header is included here.
#pragma once

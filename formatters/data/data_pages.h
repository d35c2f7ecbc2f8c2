// Pages and the index manager, the database block, sequences and the extent map: the formatters the title table routes to. Each formatter's own
// header is included here.
#pragma once

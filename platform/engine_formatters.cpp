#include "platform/engine_formatters.h"

#include "engn/sqt/fmt.h"
#include "platform/engine.h"

namespace qx5::engine {

void dump_rds_FFDC(Out& out, const Bytes& data, uint32_t length, int32_t kind) {
  char args[48];
  snfmt(args, "length=%u, kind=%d", length, kind);
  engineFormatterStandIn(out, "dump_rds_FFDC", args, data.sub(0, length));
}

}  // namespace qx5::engine

// The dispatcher's title table: every title the dispatcher knows, in test
// order, with its target, the target's argument form and the bytes its
// structure needs.
#include "dispatcher.h"
#include "platform/engine_formatters.h"
#include "routes.h"

namespace qx5 {

namespace {

// Engine routes: each passes the engine routine the arguments of its row.
void dump_rds_FFDC(const RouteCall& c) { engine::dump_rds_FFDC(c.out, c.data, c.data.size(), c.route.constant); }

constexpr Route kTitleTable[] = {
    ROUTE_ENGINE_K("RDS DBCB", dump_rds_FFDC, 0, 1),
    ROUTE_ENGINE_K("rds dbcb", dump_rds_FFDC, 0, 1),
};

}  // namespace

std::span<const Route> titleTable() { return kTitleTable; }

}  // namespace qx5

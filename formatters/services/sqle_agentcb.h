// The agent control blocks of the engine services: the shared block
// (SQLE_AGENTCB: chains, owners, state, interrupt priorities and the nested
// BDS and request-control blocks) and the private block
// (SQLE_AGENT_PRIVATECB: component work areas, diagnostics, message token,
// SQL level and the two SQLCAs), printed in the engine-services line style.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

int32_t fmt_SQLE_AGENT_PRIVATECB(Out& out, Bytes data);
inline constexpr Layout kSQLE_AGENT_PRIVATECB{"SQLE_AGENT_PRIVATECB", 0x280};
int32_t fmt_SQLE_AGENTCB(Out& out, Bytes data);
inline constexpr Layout kSQLE_AGENTCB{"SQLE_AGENTCB", 0x964};

}  // namespace qx5

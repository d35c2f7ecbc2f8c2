// Stand-ins for the engine's PD type services: the product and component
// index lookups and the formatter of PD typed data.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"

namespace qx5::engine {

// Index of a product id in the engine's product table, or -1 when the
// table has no row for it. The stand-in knows the generic product (id 0,
// index 0) and product 3 (index 3).
int32_t pdGetProductIndex(uint32_t productId);

// Index of a component id within a product, or -1. For product 3 the index
// equals the id for every id below 184; the generic product has only
// component 0.
int32_t pdGetCompIndex(int32_t productIndex, uint32_t componentId);

// Formats data of a PD type into buffer as a NUL-terminated text of at most
// size - 1 characters. The stand-in writes the engine formatter line of the
// routine and its scalar arguments, then as many of the bytes as fit as
// fallback rows. Returns 0.
int32_t pdInvokeFmtFnc(uint32_t typeId, uint32_t length, const Bytes& data, char* buffer, uint32_t size,
                       int32_t flags, const char* prefix, const char* suffix);

// Trace identifier names: clears the buffer, then writes a stable text
// built from the identifier, "trcid(%u)" (cut to size). Returns 0.
int32_t pdGetIdentifierStrings(uint32_t identifier, uint32_t a, uint32_t b, uint32_t c, uint32_t d, char* buffer,
                               uint32_t size, uint32_t e, uint32_t f);

}  // namespace qx5::engine

// The engine's APM formatters (package cache and SQL workspace records).
//
// None of them is part of this build: each prints one line naming the
// routine and its scalar arguments, then the bytes it was handed. Only
// sqlra_sqlWC_dump_common returns a value its caller uses; tests can choose
// that value.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5::engine {

int32_t sqlra_sqlWC_dump_common(const Bytes& data, Out& out, int32_t a, int32_t b, int32_t c);
void sqlra_sqlC_dump_context_mcb(const Bytes& data, uint32_t address, Out& out);
void sqlra_sqlC_dump_context_mem(const Bytes& data, uint32_t address, Out& out);
void sqlra_sqlC_dump_package(const Bytes& data, uint32_t address, Out& out, int32_t flags);
void sqlra_sqlC_dump_section_entry(const Bytes& data, uint32_t address, Out& out, int32_t flags);
void sqlra_sqlC_dump_sibling(const Bytes& data, uint32_t address, Out& out, int32_t flags);
void sqlra_sqlW_dump_masthcb(const Bytes& data, uint32_t address, Out& out);
void sqlra_sqlW_dump_shashcb(const Bytes& data, uint32_t address, Out& out);
void sqlra_sqlW_dump_package(const Bytes& data, uint32_t address, Out& out, int32_t flags);
void sqlra_sqlW_dump_section_entry(const Bytes& data, uint32_t address, Out& out);
void sqlra_sqlW_dump_sibling(const Bytes& data, uint32_t address, const char* text, Out& out, int32_t flags);
void sqlra_sqlW_dump_dhashcb(const Bytes& data, uint32_t address, Out& out);
void sqlra_sqlW_dump_statement(const Bytes& data, uint32_t address, Out& out);
void sqlra_sqlW_dump_env_var(const Bytes& data, uint32_t address, Out& out, const void* timeInfo);
void sqlra_cache_dump_MCB(const Bytes& data, uint32_t address, Out& out, int32_t a, int32_t b, int32_t c, int32_t d,
                          const void* timeInfo);
void sqlra_cache_dump_event_table(const Bytes& data, uint32_t address, Out& out);
void sqlra_sqlW_dump_summary(const Bytes& data, Out& out);

// Test hook: the value sqlra_sqlWC_dump_common returns (0 unless set).
// Returns the previous value.
int32_t setSqlWCDumpCommonResult(int32_t result);

}  // namespace qx5::engine

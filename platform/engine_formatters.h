// The engine's own record formatters. None of them is part of this build:
// each prints one line that names the routine and its scalar arguments,
// then the bytes it was handed as fallback hex rows, read only within them.
// Every routine keeps the argument list its callers hand it; `data` is the
// record's data (its size is the record length) and `address` the record's
// control-block address. Null pointers the callers pass stay pointers here.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"
// The runtime's section, package and workspace routines that the APM
// reader shares with the title table.
#include "platform/apm_engine.h"

namespace qx5::engine {

// Name lookup the packed-descriptor formatter may call: always null.
using PdNameFunction = const char* (*)(uint32_t);

// Remote data services control blocks, selected by kind.
void dump_rds_FFDC(Out& out, const Bytes& data, uint32_t length, int32_t kind);

// The package cache.
void sqlra_cache_dump_package(const Bytes& data, uint32_t address, Out& out, int32_t flags);
void sqlra_cache_dump_dynamic_variation(const Bytes& data, uint32_t address, Out& out, int32_t flags,
                                        const void* timeInfo);
void sqlra_cache_dump_dynamic_environment(const Bytes& data, uint32_t address, Out& out, int32_t flags);
void sqlra_cache_dump_dynamic_statement(const void* db, const Bytes& data, uint32_t address, Out& out,
                                        int32_t flags);
void sqlra_cache_dump_dynamic_anchor(const Bytes& data, uint32_t address, int32_t which, Out& out, int32_t flags,
                                     const void* timeInfo);
void sqlra_cache_dump_static_section(const Bytes& data, uint32_t address, Out& out, int32_t flags,
                                     const void* timeInfo);
void sqlra_cache_dump_static_anchor_pd(const Bytes& data, uint32_t address, Out& out, int32_t flags,
                                       const void* timeInfo);
void sqlra_cache_dump_dynamic_anchor_pd(const Bytes& data, uint32_t address, Out& out, int32_t flags);
void sqlra_print_control_block_data_pd(const Bytes& data, Out& out);

// Package cache ids and lists.
void fmt_sqlra_statement_id(Out& out, const Bytes& data);
void fmt_sqlra_environment_id(Out& out, uint32_t id);
void fmt_sqlra_variation_id(Out& out, uint32_t id);
void fmt_sqlra_anchor_id(Out& out, uint32_t id);
void fmt_pd_sqlra_ids(Out& out, const Bytes& data);
void fmt_sqlra_anchor_dependency(Out& out, const Bytes& data);
void fmt_sqlra_cached_dependency(Out& out, const Bytes& data);
void fmt_sqlra_list_dep_var(Out& out, const Bytes& data);
void fmt_sqlra_stmt_monitor_info(Out& out, const Bytes& data);
void fmt_sqlra_routine_info(Out& out, const Bytes& data);
void fmt_sqlra_list_req_priv(Out& out, const Bytes& data);
void fmt_sqlra_list_req_priv_colauth(Out& out, const Bytes& data, uint32_t length);
void fmt_sqlra_list_usertemp(Out& out, const Bytes& data);
void fmt_sqlra_list_invalid_var(Out& out, const Bytes& data);
void fmt_sqlra_list_shipped_var(Out& out, const Bytes& data);
void fmt_sqlra_lru(Out& out, const Bytes& data);

// Data descriptors and catalog descriptors.
void sqlddFormatDDToFile(Out& out, const Bytes& data);
void dump_pd(Out& out, const Bytes& data, int32_t flags, PdNameFunction nameFunction);
void vd_format(Out& out, const Bytes& data, uint32_t length);
void dump_type_desc(Out& out, const Bytes& data);

// The engine's report of a memory pool, handed the pool's engine address.
void sqlz_print_pool_info(Out& out, uint32_t poolAddress);

// Application group memory and the key transform thread.
void fmtAppGroupAPM(const Bytes& data, Out& out);
void sqlng_KTThread_Dump(const Bytes& data, Out& out);

// SQL procedure virtual machine.
void psm_pd_print_pvmProgram(Out& out, const Bytes& data);
void psm_pd_print_pvmMemory(Out& out, const Bytes& data, uint32_t length, uint32_t address, int32_t kind);

}  // namespace qx5::engine

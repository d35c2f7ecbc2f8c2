/*
 * Gives each routine a body that passes its name, scalar arguments and bytes to
 * engineFormatterStandIn. The id routines and the pool report go to engineValueFormatterStandIn
 * instead, because they hold a value and no bytes. Routines with a length argument first cut the
 * data through upTo, and no state is kept between calls. The position of the stream among the
 * parameters differs from routine to routine, so check it before adding or regrouping one.
 */
#include "platform/engine_formatters.h"

#include "engn/sqt/fmt.h"
#include "platform/engine.h"

namespace qx5::engine {

namespace {

// Only the presence of a pointer is printed, so the pointee is never read and the text doesn't
// vary with where the object lives.
const char* nullText(const void* p) { return p ? "set" : "NULL"; }

// A length argument never widens what the routine reads past the record.
Bytes upTo(const Bytes& data, uint32_t length) { return data.sub(0, length); }

}  // namespace

// The cut applies to the rows only: the line still prints the length as requested. With length 16
// on a 40-byte record, the line says length=16 and the first 16 bytes follow.
void dump_rds_FFDC(Out& out, const Bytes& data, uint32_t length, int32_t kind) {
  engineFormatterStandIn(out, "dump_rds_FFDC", upTo(data, length), "length=%u, kind=%d", length, kind);
}

// The address is a plain 32-bit number from the dumped process. It is printed and never followed;
// the bytes come from data alone.
void sqlra_cache_dump_package(const Bytes& data, uint32_t address, Out& out, int32_t flags) {
  engineFormatterStandIn(out, "sqlra_cache_dump_package", data, "address=%p, flags=%d", address, flags);
}
void sqlra_cache_dump_dynamic_variation(const Bytes& data, uint32_t address, Out& out, int32_t flags,
                                        const void* timeInfo) {
  engineFormatterStandIn(out, "sqlra_cache_dump_dynamic_variation", data, "address=%p, flags=%d, timeInfo=%s", address,
                         flags, nullText(timeInfo));
}
void sqlra_cache_dump_dynamic_environment(const Bytes& data, uint32_t address, Out& out, int32_t flags) {
  engineFormatterStandIn(out, "sqlra_cache_dump_dynamic_environment", data, "address=%p, flags=%d", address, flags);
}
// db is tested for null and nothing more, so any non-null pointer prints as "set".
void sqlra_cache_dump_dynamic_statement(const void* db, const Bytes& data, uint32_t address, Out& out, int32_t flags) {
  engineFormatterStandIn(out, "sqlra_cache_dump_dynamic_statement", data, "db=%s, address=%p, flags=%d", nullText(db),
                         address, flags);
}
// The value of which is printed without a label, between address and flags: which=2 and flags=0
// end up as "2, flags=0" after the address.
void sqlra_cache_dump_dynamic_anchor(const Bytes& data, uint32_t address, int32_t which, Out& out, int32_t flags,
                                     const void* timeInfo) {
  engineFormatterStandIn(out, "sqlra_cache_dump_dynamic_anchor", data, "address=%p, %d, flags=%d, timeInfo=%s", address,
                         which, flags, nullText(timeInfo));
}
void sqlra_cache_dump_static_section(const Bytes& data, uint32_t address, Out& out, int32_t flags,
                                     const void* timeInfo) {
  engineFormatterStandIn(out, "sqlra_cache_dump_static_section", data, "address=%p, flags=%d, timeInfo=%s", address,
                         flags, nullText(timeInfo));
}
void sqlra_cache_dump_static_anchor_pd(const Bytes& data, uint32_t address, Out& out, int32_t flags,
                                       const void* timeInfo) {
  engineFormatterStandIn(out, "sqlra_cache_dump_static_anchor_pd", data, "address=%p, flags=%d, timeInfo=%s", address,
                         flags, nullText(timeInfo));
}
void sqlra_cache_dump_dynamic_anchor_pd(const Bytes& data, uint32_t address, Out& out, int32_t flags) {
  engineFormatterStandIn(out, "sqlra_cache_dump_dynamic_anchor_pd", data, "address=%p, flags=%d", address, flags);
}
// This overload takes finished argument text ahead of the bytes, while the calls above pass the
// bytes first and then a format with its values. Keep the two orders apart when editing.
void sqlra_print_control_block_data_pd(const Bytes& data, Out& out) {
  engineFormatterStandIn(out, "sqlra_print_control_block_data_pd", "", data);
}

// The id routines are handed a value, not bytes; their callers show the
// record's bytes after the line.
void fmt_sqlra_environment_id(Out& out, uint32_t id) {
  engineValueFormatterStandIn(out, "fmt_sqlra_environment_id", "id=%u", id);
}
void fmt_sqlra_variation_id(Out& out, uint32_t id) {
  engineValueFormatterStandIn(out, "fmt_sqlra_variation_id", "id=%u", id);
}
// The pool is known here by its address alone, so there is nothing to show as rows.
void sqlz_print_pool_info(Out& out, uint32_t poolAddress) {
  engineValueFormatterStandIn(out, "sqlz_print_pool_info", "pool=%p", poolAddress);
}
void fmt_sqlra_anchor_id(Out& out, uint32_t id) { engineValueFormatterStandIn(out, "fmt_sqlra_anchor_id", "id=%u", id); }

// Routines handed the stream and the data only.
#define QX5_ENGINE_OUT_DATA(name) \
  void name(Out& out, const Bytes& data) { engineFormatterStandIn(out, #name, "", data); }
// The macro turns its argument into both the function name and the printed name, so the two can't
// drift apart. It fits only routines that take the stream first and the data second and have no
// scalars; others need a body of their own.
QX5_ENGINE_OUT_DATA(fmt_sqlra_statement_id)
QX5_ENGINE_OUT_DATA(fmt_pd_sqlra_ids)
QX5_ENGINE_OUT_DATA(fmt_sqlra_anchor_dependency)
QX5_ENGINE_OUT_DATA(fmt_sqlra_cached_dependency)
QX5_ENGINE_OUT_DATA(fmt_sqlra_list_dep_var)
QX5_ENGINE_OUT_DATA(fmt_sqlra_stmt_monitor_info)
QX5_ENGINE_OUT_DATA(fmt_sqlra_routine_info)
QX5_ENGINE_OUT_DATA(fmt_sqlra_list_req_priv)
QX5_ENGINE_OUT_DATA(fmt_sqlra_list_usertemp)
QX5_ENGINE_OUT_DATA(fmt_sqlra_list_invalid_var)
QX5_ENGINE_OUT_DATA(fmt_sqlra_list_shipped_var)
QX5_ENGINE_OUT_DATA(fmt_sqlra_lru)
QX5_ENGINE_OUT_DATA(sqlddFormatDDToFile)
QX5_ENGINE_OUT_DATA(dump_type_desc)
QX5_ENGINE_OUT_DATA(psm_pd_print_pvmProgram)
#undef QX5_ENGINE_OUT_DATA

void fmt_sqlra_list_req_priv_colauth(Out& out, const Bytes& data, uint32_t length) {
  engineFormatterStandIn(out, "fmt_sqlra_list_req_priv_colauth", upTo(data, length), "length=%u", length);
}
// nameFunction is reported but not called. The test is written out because a function pointer does
// not convert implicitly to the const void* that nullText takes.
void dump_pd(Out& out, const Bytes& data, int32_t flags, PdNameFunction nameFunction) {
  engineFormatterStandIn(out, "dump_pd", data, "flags=%d, nameFunction=%s", flags, nameFunction ? "set" : "NULL");
}
void vd_format(Out& out, const Bytes& data, uint32_t length) {
  engineFormatterStandIn(out, "vd_format", upTo(data, length), "length=%u", length);
}

// These two take the data before the stream, which is why the macro above can't define them.
void fmtAppGroupAPM(const Bytes& data, Out& out) { engineFormatterStandIn(out, "fmtAppGroupAPM", "", data); }
void sqlng_KTThread_Dump(const Bytes& data, Out& out) { engineFormatterStandIn(out, "sqlng_KTThread_Dump", "", data); }

// Length limits the rows, while address and kind only appear in the line.
void psm_pd_print_pvmMemory(Out& out, const Bytes& data, uint32_t length, uint32_t address, int32_t kind) {
  engineFormatterStandIn(out, "psm_pd_print_pvmMemory", upTo(data, length), "length=%u, address=%p, kind=%d", length,
                         address, kind);
}

}  // namespace qx5::engine

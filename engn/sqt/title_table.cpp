// The dispatcher's title table: every title the dispatcher knows, in test
// order, with its target, the target's argument form and the bytes its
// structure needs.
#include "dispatcher.h"
#include "hexrows.h"
#include "platform/engine_formatters.h"
#include "routes.h"
#include "engn/sqt/section_records.h"
#include "engn/sqt/table_access.h"
#include "engn/sqt/tq_records.h"
#include "engn/sqt/type_records.h"
#include "formatters/data/sqld_dict_dpart.h"
#include "formatters/data/sqld_table_blocks.h"
#include "formatters/data/sqld_tcb.h"
#include "formatters/data/sqld_values.h"
#include "formatters/services/nls_fcm.h"
#include "formatters/services/sqlca.h"
#include "sqb/sqlb_pd_fmt.h"
#include "sqb/sqlb_bp.h"
#include "sqb/sqlb_ts.h"
#include "formatters/data/data_pages.h"
#include "formatters/data/data_tables.h"
#include "formatters/logging/logging.h"
#include "formatters/logging/logging2.h"
#include "formatters/services/services.h"
#include "formatters/services/services2.h"
#include "formatters/services/services3.h"
#include "formatters/drda/drda.h"

namespace qx5 {

namespace {

// Engine routes. Each adapter bears the name of its engine routine and hands
// it exactly the arguments of its row; routines that share an argument
// shape share one adapter template.
template <auto F, int32_t Flags>
void dataAddressOutFlags(const RouteCall& c) { F(c.data, c.address, c.out, Flags); }
// For routines that take the data, the address and the output and nothing more. F is a template
// argument, so each routine gets a function of its own that fits a RouteFn, and no pointer has to
// be stored or passed at run time. Whatever F returns is dropped. The type of F is deduced from
// its name alone, so an overloaded engine routine would need a cast to the wanted signature before
// it could be used here.
template <auto F>
void dataAddressOut(const RouteCall& c) { F(c.data, c.address, c.out); }
// The trailing 0 and nullptr must be written out: F is a pointer to the routine, and default
// arguments in a routine's declaration do not apply to calls through a pointer. A routine that
// needs other values, or has them in other places, gets a hand-written adapter, as
// sqlra_cache_dump_dynamic_anchor does with its extra 0 ahead of the output.
template <auto F>
void dataAddressOutNoTime(const RouteCall& c) { F(c.data, c.address, c.out, 0, nullptr); }
// For routines that take the output first. Neither the address nor a separate length is handed
// over, so the routine learns the extent of the record from the Bytes value alone. Routines that
// want the length as an argument too, such as vd_format, cannot use this template.
template <auto F>
void outData(const RouteCall& c) { F(c.out, c.data); }
// The mirror image of outData. Which of the two fits is settled by the parameter order of the
// engine routine; picking the wrong one fails to compile as long as the output and the data do not
// convert into each other.
template <auto F>
void dataOut(const RouteCall& c) { F(c.data, c.out); }

// One adapter serves all the RDS titles. The title itself is not handed over, so the row's
// constant is what tells the routine which structure it got: "RDS TRAN CB" passes 4 and "RDS
// NESTED TRAN CB" passes 5. The two "UCINTERFACE" titles and "RDS UCINTFC" all pass 11 and are
// therefore formatted alike. A wrong constant in a row still compiles and dumps the record as
// another structure.
void dump_rds_FFDC(const RouteCall& c) { engine::dump_rds_FFDC(c.out, c.data, c.data.size(), c.route.constant); }

// The engine:: qualifier is needed here and in the lines below. A name is in scope from its own
// initializer on, so without the qualifier it would mean the constant being defined and not the
// engine routine. This one serves "SECTION ENTRY"; the workspace and cached section entries have
// routines of their own.
constexpr RouteFn sqlra_sqlC_dump_section_entry = dataAddressOutFlags<engine::sqlra_sqlC_dump_section_entry, 0>;
// Four titles lead here: "SIBLING ENTRY" and "FAKED-OUT SIBLING ENTRY", each in upper and lower
// case. Since the title is not an argument, the routine prints both sorts the same way, and a
// reader can tell them apart only by what is printed outside this call.
constexpr RouteFn sqlra_sqlC_dump_sibling = dataAddressOutFlags<engine::sqlra_sqlC_dump_sibling, 0>;
// Has the same argument shape as sqlra_sqlC_dump_context_mem below, so exchanging the two compiles
// without complaint and would lay the wrong structure over the record. This one belongs to
// "CONTEXT MCB".
constexpr RouteFn sqlra_sqlC_dump_context_mcb = dataAddressOut<engine::sqlra_sqlC_dump_context_mcb>;
// Belongs to "CONTEXT MEM CB". As with "CONTEXT MCB", the row names no size, so no minimum length
// for the record is stated in this table.
constexpr RouteFn sqlra_sqlC_dump_context_mem = dataAddressOut<engine::sqlra_sqlC_dump_context_mem>;
// Three package routines share this argument shape and differ only in the engine routine they
// name: this one for "PACKAGE ENTRY", sqlra_cache_dump_package for "CACHED PACKAGE ENTRY" and
// sqlra_sqlW_dump_package for "WORKSPACE PACKAGE". The compiler cannot catch a mix-up, so check
// the title when touching any of them.
constexpr RouteFn sqlra_sqlC_dump_package = dataAddressOutFlags<engine::sqlra_sqlC_dump_package, 0>;
// Passes no address, unlike its sqlra_sqlC neighbours, and sets three trailing arguments to 1. No
// template covers that shape, hence the function. It serves "APM COMMON INFO" in both spellings.
void sqlra_sqlWC_dump_common(const RouteCall& c) { engine::sqlra_sqlWC_dump_common(c.data, c.out, 1, 1, 1); }
// For "CACHED PACKAGE ENTRY". Although it is a cache routine, it takes the single trailing 0 of
// the sqlC routines and not the 0 and nullptr of sqlra_cache_dump_dynamic_variation, so the name
// prefix is no guide to which template fits.
constexpr RouteFn sqlra_cache_dump_package = dataAddressOutFlags<engine::sqlra_cache_dump_package, 0>;
// For "PACKAGE CACHE VARIATION", a whole variation structure. The titles "SQRA VARIATION ID",
// "SQRA DEPENDENT VARIATION", "SQRA INVALID VARIATION" and "SQRA SHIPPED VARIATION" go to other
// routines with other argument shapes.
constexpr RouteFn sqlra_cache_dump_dynamic_variation = dataAddressOutNoTime<engine::sqlra_cache_dump_dynamic_variation>;
// For "PACKAGE CACHE ENVIRONMENT", which hands over the record's bytes and address. The title
// "SQRA ENVIRONMENT ID" is a different case: its adapter passes on a number taken from the record.
constexpr RouteFn sqlra_cache_dump_dynamic_environment =
    dataAddressOutFlags<engine::sqlra_cache_dump_dynamic_environment, 0>;
// Written by hand because the engine routine has a parameter ahead of the data, which none of the
// templates provides for. It serves "PACKAGE CACHE STATEMENT"; the longer title "PACKAGE CACHE
// STATEMENT TEXT" is a separate entry that goes to writeFallbackRows and never comes through here.
void sqlra_cache_dump_dynamic_statement(const RouteCall& c) {
  // The leading nullptr fills the first parameter, and data, address and output follow in the
  // usual order with a closing 0. Both constants are the same for every record, so nothing in the
  // row can change them.
  engine::sqlra_cache_dump_dynamic_statement(nullptr, c.data, c.address, c.out, 0);
}
// Serves "PACKAGE CACHE DYNAMIC ANCHOR". The anchor records titled "PD SQRA ANCHOR STATEMENT" go
// to sqlra_cache_dump_dynamic_anchor_pd instead, which has a shorter argument list, so the two
// adapters cannot stand in for each other.
void sqlra_cache_dump_dynamic_anchor(const RouteCall& c) {
  // The 0 between address and output is a parameter of its own and not the flag that closes the
  // list. That extra place is why dataAddressOutNoTime, which ends in the same 0 and nullptr, does
  // not fit.
  engine::sqlra_cache_dump_dynamic_anchor(c.data, c.address, 0, c.out, 0, nullptr);
}
// For "WORKSPACE SIBLING". A nullptr sits between the address and the output, so the four-argument
// template used for sqlra_sqlC_dump_sibling does not fit, although both print sibling records.
void sqlra_sqlW_dump_sibling(const RouteCall& c) { engine::sqlra_sqlW_dump_sibling(c.data, c.address, nullptr, c.out, 0); }
// For "WORKSPACE ENV_VAR". The one extra argument is a null pointer after the output. The flags
// template passes an int32_t there, and an integer template parameter does not convert to a
// pointer even when its value is 0, so this needs a function of its own.
void sqlra_sqlW_dump_env_var(const RouteCall& c) { engine::sqlra_sqlW_dump_env_var(c.data, c.address, c.out, nullptr); }
// For "WORKSPACE STATEMENT". Its counterpart for the package cache,
// sqlra_cache_dump_dynamic_statement, needs a leading null and a trailing 0, while this one gets
// by with the plain three arguments.
constexpr RouteFn sqlra_sqlW_dump_statement = dataAddressOut<engine::sqlra_sqlW_dump_statement>;
// For "WORKSPACE DHASHA". Three workspace hash routines have names that differ by a letter or two
// and take the same arguments: dhashcb here, shashcb for "WORKSPACE SHASHA" and masthcb for
// "WORKSPACE MHASHCB". Swapping them is a silent error, so compare the title and the routine
// letter by letter.
constexpr RouteFn sqlra_sqlW_dump_dhashcb = dataAddressOut<engine::sqlra_sqlW_dump_dhashcb>;
// For "WORKSPACE SECTION ENTRY". It takes no trailing flag, whereas sqlra_sqlC_dump_section_entry
// for the plain "SECTION ENTRY" does, so the two need different templates.
constexpr RouteFn sqlra_sqlW_dump_section_entry = dataAddressOut<engine::sqlra_sqlW_dump_section_entry>;
// The only workspace routine here that goes through the flags template; the other workspace
// constants pass data, address and output alone. It serves "WORKSPACE PACKAGE" in both spellings.
constexpr RouteFn sqlra_sqlW_dump_package = dataAddressOutFlags<engine::sqlra_sqlW_dump_package, 0>;
// For "WORKSPACE SHASHA"; the title ends in HASHA while the routine ends in hashcb, so a search
// for one does not find the other.
constexpr RouteFn sqlra_sqlW_dump_shashcb = dataAddressOut<engine::sqlra_sqlW_dump_shashcb>;
// For "WORKSPACE MHASHCB". The routine is spelled masthcb and not mhashcb, and the adapter keeps
// that spelling so that it matches the engine declaration it names.
constexpr RouteFn sqlra_sqlW_dump_masthcb = dataAddressOut<engine::sqlra_sqlW_dump_masthcb>;
// For "SQRA PACKAGE CACHE MCB", which has one spelling only. The five arguments after the output
// are two 1s, two 0s and a null pointer; the integers would still compile in another order, so
// take care when editing them. "CONTEXT MCB" goes to sqlra_sqlC_dump_context_mcb, which takes none
// of these.
void sqlra_cache_dump_MCB(const RouteCall& c) { engine::sqlra_cache_dump_MCB(c.data, c.address, c.out, 1, 1, 0, 0, nullptr); }
// For "SQRA CACHED SECTION ENTRY". The title says cached where the routine says static; it shares
// the trailing 0 and nullptr with the variation and static anchor routines.
constexpr RouteFn sqlra_cache_dump_static_section = dataAddressOutNoTime<engine::sqlra_cache_dump_static_section>;
// For "PD SQRA STATIC ANCHOR". The static and the dynamic routine ending in anchor_pd take
// different argument lists: this one closes with 0 and nullptr, the dynamic one with a single 0.
constexpr RouteFn sqlra_cache_dump_static_anchor_pd = dataAddressOutNoTime<engine::sqlra_cache_dump_static_anchor_pd>;
// For "PD SQRA ANCHOR STATEMENT", a title that does not say dynamic although the routine does.
// With the single trailing 0 it uses the flags template, while sqlra_cache_dump_dynamic_anchor,
// the routine without the pd ending, needs six arguments.
constexpr RouteFn sqlra_cache_dump_dynamic_anchor_pd = dataAddressOutFlags<engine::sqlra_cache_dump_dynamic_anchor_pd, 0>;
// For "SQRA GLOBAL CACHE CB PD". Data comes before the output, the reverse of most sqlra
// formatters below, and no address is passed, so the routine cannot print where the block lay in
// memory unless the record itself says so.
constexpr RouteFn sqlra_print_control_block_data_pd = dataOut<engine::sqlra_print_control_block_data_pd>;
// For "SQRA STATEMENT ID". Unlike the environment, variation and anchor ids that follow, this
// routine is given the record's bytes, so its row is a plain engine row and states no number of
// bytes to read first.
constexpr RouteFn fmt_sqlra_statement_id = outData<engine::fmt_sqlra_statement_id>;
// The id routines are handed a number read from the record, not its bytes;
// the record's bytes follow what they print. The environment id is the
// first uint16, widened without sign.
void fmt_sqlra_environment_id(const RouteCall& c) {
  // The cast from uint16_t fills the upper half with zeros: a stored 0x8001 arrives as 32769 and
  // not as a negative number. The row for this title asks for 2 bytes, matching the read at offset
  // 0; widening the read means raising that number too.
  routes::callWithValue<engine::fmt_sqlra_environment_id>(c, static_cast<uint32_t>(c.data.u16(0)));
}
// The row "SQRA VARIATION ID" asks for 4 bytes, against 2 for the environment id, because a full
// word is read from the front of the record. The number in the row and the width read here belong
// together.
constexpr RouteFn fmt_sqlra_variation_id = routes::callFirstWord<engine::fmt_sqlra_variation_id>;
// Same shape and same 4 bytes as the variation id, so only the title decides which label the
// number gets. "SQRA ANCHOR ID" is the id alone; the anchor structures have titles and routines of
// their own.
constexpr RouteFn fmt_sqlra_anchor_id = routes::callFirstWord<engine::fmt_sqlra_anchor_id>;
// For "SQRA IDS". It receives the bytes and not a number, so it belongs with the outData group
// although its name is close to those of the single-id routines above.
constexpr RouteFn fmt_pd_sqlra_ids = outData<engine::fmt_pd_sqlra_ids>;
// For "SQRA ANCHOR DEPENDENCY". It is interchangeable in type with the cached dependency routine
// below, so the pairing with the title is the only safeguard against formatting one as the other.
constexpr RouteFn fmt_sqlra_anchor_dependency = outData<engine::fmt_sqlra_anchor_dependency>;
// For "SQRA CACHED DEPENDENCY". Like the other outData routines it gets no address, so a change
// that needs the dumped address of the record calls for another adapter shape.
constexpr RouteFn fmt_sqlra_cached_dependency = outData<engine::fmt_sqlra_cached_dependency>;
// For "SQRA DEPENDENT VARIATION". Three list routines deal with variations, dep_var here and
// invalid_var and shipped_var further down, and each has a title of its own.
constexpr RouteFn fmt_sqlra_list_dep_var = outData<engine::fmt_sqlra_list_dep_var>;
// For "SQRA CACHED STATEMENT MONITOR INFO". The routine name shortens the title to
// stmt_monitor_info, so look for the row by the adapter and not by the words of the title.
constexpr RouteFn fmt_sqlra_stmt_monitor_info = outData<engine::fmt_sqlra_stmt_monitor_info>;
// For "SQRA ROUTINE INFO". The catalog cache has a record with a similar title, "CATCACHE ROUTINE
// DESCRIPTOR", which is handled by fmt_SYSRTNS_INFO and has nothing to do with this constant.
constexpr RouteFn fmt_sqlra_routine_info = outData<engine::fmt_sqlra_routine_info>;
// For "SQRA REQUIRED PRIVILAGES". The title is a lookup key, so its spelling has to stay as it is
// in the records; changing a letter would stop those records from reaching this routine.
constexpr RouteFn fmt_sqlra_list_req_priv = outData<engine::fmt_sqlra_list_req_priv>;
// The title for this adapter, "SQRA REQUIRED PRIVILAGES COLAUTH", begins with the whole title of
// the row before it. Neither row is marked with prefix(), and marking the shorter one would let it
// claim these records as well, since it stands first in the table.
void fmt_sqlra_list_req_priv_colauth(const RouteCall& c) {
  // The routine wants the length as a separate argument, which is why outData does not serve here
  // as it does for fmt_sqlra_list_req_priv. Length and bytes come from the same c.data, so they
  // always agree.
  engine::fmt_sqlra_list_req_priv_colauth(c.out, c.data, c.data.size());
}
// For "SQRA USERTEMP ENTRY". The word list in the routine name does not appear in the title, which
// speaks of one entry.
constexpr RouteFn fmt_sqlra_list_usertemp = outData<engine::fmt_sqlra_list_usertemp>;
// For "SQRA INVALID VARIATION". Its type is the same as that of the shipped and dependent
// variation routines, so exchanging them changes the printed text without any message from the
// compiler.
constexpr RouteFn fmt_sqlra_list_invalid_var = outData<engine::fmt_sqlra_list_invalid_var>;
// For "SQRA SHIPPED VARIATION", the third of the variation lists. A further kind of variation
// record would need a constant like this one and a row in the table.
constexpr RouteFn fmt_sqlra_list_shipped_var = outData<engine::fmt_sqlra_list_shipped_var>;
// For "SQRA LRU". The catalog cache's "CATCACHE LRU TITLE" is separate: that row uses
// ROUTE_FIRST_WORD and no engine adapter.
constexpr RouteFn fmt_sqlra_lru = outData<engine::fmt_sqlra_lru>;
// Four titles share this constant, the IN and OUT descriptors in the "REG OR EXT" and "LIGHT"
// forms. The title is not passed, so direction and form cannot influence the call. The "*** INPUT
// SQLDD ***" family is another path, with fmt_SQLDD and a stated size.
constexpr RouteFn sqlddFormatDDToFile = outData<engine::sqlddFormatDDToFile>;
// For "CATCACHE TABLE DESCRIPTOR". The output comes first and two fixed values, 0 and nullptr,
// follow the data, a combination no template offers.
void dump_pd(const RouteCall& c) { engine::dump_pd(c.out, c.data, 0, nullptr); }
// For "CATCACHE VIEW DESCRIPTOR". The length is handed over beside the bytes. The RI, check and
// trigger descriptors in the following rows do not use engine adapters; they go through ROUTE_DATA
// with a size for each.
void vd_format(const RouteCall& c) { engine::vd_format(c.out, c.data, c.data.size()); }
// For "CATCACHE TYPE DESCRIPTOR". Table, view and type descriptors are all engine routines that
// start with output and data, but only this one stops there, so it alone can use outData.
constexpr RouteFn dump_type_desc = outData<engine::dump_type_desc>;
// For "APP GROUP MEMORY". Data goes first here, unlike dump_type_desc just above, so the
// neighbouring lines are no pattern to copy when a routine is added.
constexpr RouteFn fmtAppGroupAPM = dataOut<engine::fmtAppGroupAPM>;
// For "SQYK Key Transform Thread", the one engine row among the SQYK titles. The control block,
// index and address records around it are formatted through ROUTE_DATA rows, which state the bytes
// they need.
constexpr RouteFn sqlng_KTThread_Dump = dataOut<engine::sqlng_KTThread_Dump>;
// The program first, then the memory it runs in (kind 0).
void psm_pd_print_pvmProgram(const RouteCall& c) {
  // Both calls write to the same stream, so their order is the order of the printed parts. They
  // also receive the same bytes: the memory is not a record of its own here but is printed from
  // the program's record.
  engine::psm_pd_print_pvmProgram(c.out, c.data);
  // The kind is a literal because the "PSM_PVMPROGRAM" row is a plain engine row without a
  // constant. The memory titles use 1 and 2, so 0 stands for this case alone among the calls made
  // here.
  engine::psm_pd_print_pvmMemory(c.out, c.data, c.data.size(), c.address, 0);
}
// The memory kind is the row's constant: 2 for "PSM_PVM", 1 for "PSM_PVMMEMORY".
void psm_pd_print_pvmMemory(const RouteCall& c) {
  // Same routine and argument order as the second call for "PSM_PVMPROGRAM", with the kind taken
  // from the row. A further memory kind therefore needs a new row with its constant and no new
  // function, as with dump_rds_FFDC.
  engine::psm_pd_print_pvmMemory(c.out, c.data, c.data.size(), c.address, c.route.constant);
}

// Titles under one row number share a target, and each spelling is an entry of its own, so a
// lower-case title is known only where it is listed. Prefix strings are chosen not to collide:
// "SQLD_KEY " ends in a blank where "SQLD_KEY_Key-part " has an underscore, so neither begins the
// other. Before adding a prefix entry, check that no title further down starts with it. The table
// is constexpr, so adapters must be declared above it and every entry must be a constant
// expression.
constexpr Route kTitleTable[] = {
    // row 1
    ROUTE_DATA_LEN("SQLEACB", fmt_SQLE_ACB, kAnyLength),
    ROUTE_DATA_LEN("ACB", fmt_SQLE_ACB, kAnyLength),
    ROUTE_DATA_LEN("SQLE_ACB", fmt_SQLE_ACB, kAnyLength),
    ROUTE_DATA_LEN("sqleacb", fmt_SQLE_ACB, kAnyLength),
    ROUTE_DATA_LEN("acb", fmt_SQLE_ACB, kAnyLength),
    // row 2
    ROUTE_DATA_LEN("SQLEAPPCB", fmt_SQLE_APPCB, kSQLE_APPCB),
    ROUTE_DATA_LEN("APPCB", fmt_SQLE_APPCB, kSQLE_APPCB),
    ROUTE_DATA_LEN("SQLE_APPCB", fmt_SQLE_APPCB, kSQLE_APPCB),
    ROUTE_DATA_LEN("SQLE_APP_CB", fmt_SQLE_APPCB, kSQLE_APPCB),
    ROUTE_DATA_LEN("sqleappcb", fmt_SQLE_APPCB, kSQLE_APPCB),
    ROUTE_DATA_LEN("appcb", fmt_SQLE_APPCB, kSQLE_APPCB),
    // row 3
    ROUTE_DATA_LEN("SQLEAGENTCB", fmt_SQLE_AGENTCB, kSQLE_AGENTCB),
    ROUTE_DATA_LEN("AGENTCB", fmt_SQLE_AGENTCB, kSQLE_AGENTCB),
    ROUTE_DATA_LEN("sqleagentcb", fmt_SQLE_AGENTCB, kSQLE_AGENTCB),
    ROUTE_DATA_LEN("agentcb", fmt_SQLE_AGENTCB, kSQLE_AGENTCB),
    ROUTE_DATA_LEN("SQLE_AGENTCB", fmt_SQLE_AGENTCB, kSQLE_AGENTCB),
    // row 4
    ROUTE_DATA_LEN("SQLE_AGENT_PRIVATECB", fmt_SQLE_AGENT_PRIVATECB, kSQLE_AGENT_PRIVATECB),
    ROUTE_DATA_LEN("sqle_agent_privatecb", fmt_SQLE_AGENT_PRIVATECB, kSQLE_AGENT_PRIVATECB),
    ROUTE_DATA_LEN("SQLEAGENTPRIVATECB", fmt_SQLE_AGENT_PRIVATECB, kSQLE_AGENT_PRIVATECB),
    // row 5
    ROUTE_DATA_LEN("SQLE_TRAN_CB", fmt_SQLE_TRAN_CB, kSQLE_TRAN_CB),
    // row 6
    ROUTE_DATA_LEN("REPLY_NODE_MAP", fmt_REPLY_NODE_MAP, kREPLY_NODE_MAP),
    // row 7
    ROUTE_DATA_LEN("SQLE_APP_SA_CB", fmt_SQLE_APP_SA_CB, kSQLE_APP_SA_CB),
    // row 8
    ROUTE_DATA_LEN("SQLE_TRAN_PDB_CB", fmt_SQLE_TRAN_PDB_CB, kSQLE_TRAN_PDB_CB),
    // row 9
    ROUTE_DATA_LEN("SQLE_COORDINATOR_CB", fmt_SQLE_COORDINATOR_CB, kSQLE_COORDINATOR_CB),
    // row 10
    ROUTE_DATA_LEN("SQLE_MASTER_APP_CB", fmt_SQLE_MASTER_APP_CB, kSQLE_MASTER_APP_CB),
    // row 11
    ROUTE_DATA_LEN("SQLE_APP_GROUP_CB", fmt_SQLE_APP_GROUP_CB, kSQLE_APP_GROUP_CB),
    // row 12
    ROUTE_CTX("SQLD_TRAN_CB", fmt_SQLD_TRAN_CB, kSQLD_TRAN_CB),
    // row 13
    ROUTE_CTX("SQLD_AGENT_CB", fmt_SQLD_AGENT_CB, kSQLD_AGENT_CB),
    // row 14
    ROUTE_CTX_COUNT("SQLD_COLUMN", fmt_SQLD_COLUMN, 8),
    // row 15
    ROUTE_CTX("SQLD_TABLE_CACHE_LIST", fmt_SQLD_TABLE_CACHE_LIST, kSQLD_TABLE_CACHE_LIST),
    // row 16
    ROUTE_DATA("GAPPLS", fmt_SQLE_GAPPLS, kSQLE_GAPPLS),
    // row 17
    ROUTE_CTX("SQLD_TABLE_CACHE", fmt_SQLD_TABLE_CACHE, kSQLD_TABLE_CACHE),
    // row 18
    ROUTE_CTX("SQLR_TABLE_DEFAULTS", fmt_SQLR_TABLE_DEFAULTS, kSQLR_TABLE_DEFAULTS),
    // row 19
    ROUTE_CTX_COUNT("SQLD_COLINFO", fmt_SQLD_COLINFO, 12),
    // row 20
    ROUTE_CTX("SQLD_LFD_LOCK", fmt_SQLD_LFD_LOCK, kSQLD_LFD_LOCK),
    // row 21
    ROUTE_CTX("SQLD_PARSCAN", fmt_SQLD_PARSCAN, kSQLD_PARSCAN),
    // row 22
    ROUTE_CTX("SQLD_IXINFO", fmt_SQLD_IXINFO, kSQLD_IXINFO),
    // row 23
    ROUTE_CTX("SQLD_IXKEY", fmt_SQLD_IXKEY, kSQLD_IXKEY_RECORD),
    // row 24
    ROUTE_CTX("SQLD_REORG_CB", fmt_SQLD_REORG_CB, kSQLD_REORG_CB),
    // row 25
    ROUTE_CTX("SQLD_OLR_CB", fmt_SQLD_OLR_CB, kSQLD_OLR_CB),
    // row 26
    ROUTE_CTX("SQLD_OLR_HASH_BUCKET", fmt_SQLD_OLR_HASH_BUCKET, kSQLD_OLR_HASH_BUCKET),
    // row 27
    ROUTE_CTX("SQLD_OLR_RIDMAP_ENTRY", fmt_SQLD_OLR_RIDMAP_ENTRY, kSQLD_OLR_RIDMAP_ENTRY),
    // row 28
    ROUTE_CTX("SQLD_OLR_SPACE_CACHE", fmt_SQLD_OLR_SPACE_CACHE, kSQLD_OLR_SPACE_CACHE),
    // row 29
    ROUTE_CTX("SQLD_OLR_STATE_CB", fmt_SQLD_OLR_STATE_CB, kSQLD_OLR_STATE_CB),
    // row 30
    ROUTE_CTX("SQLD_APP_CB", fmt_SQLD_APP_CB, kSQLD_APP_CB),
    // row 31
    ROUTE_CTX("SQLD_DBCB", fmt_SQLD_DBCB, kSQLD_DBCB),
    // row 32
    ROUTE_CTX("SQLETCB", fmt_SQLD_TCB, kSQLD_TCB),
    ROUTE_CTX("TCB", fmt_SQLD_TCB, kSQLD_TCB),
    ROUTE_CTX("SQLD_TCB", fmt_SQLD_TCB, kSQLD_TCB),
    ROUTE_CTX(prefix("SQLD_TCB("), fmt_SQLD_TCB, kSQLD_TCB),
    ROUTE_CTX("sqletcb", fmt_SQLD_TCB, kSQLD_TCB),
    ROUTE_CTX("tcb", fmt_SQLD_TCB, kSQLD_TCB),
    // row 33
    ROUTE_CTX("SQLD_TCB_DICT_INFO", fmt_SQLD_TCB_DICT_INFO, kSQLD_TCB_DICT_INFO),
    // row 34
    ROUTE_CTX("SQLD_DPART_CB", fmt_SQLD_DPART_CB, kSQLD_DPART_CB),
    // row 35
    ROUTE_CTX_COUNT("SQLD_DPART_ARRAY", fmt_SQLD_DPART_ARRAY, 16),
    // row 36
    ROUTE_CTX_COUNT("SQLD_GLOBALINDEX_ARRAY", fmt_SQLD_GLOBALINDEX_ARRAY, 8),
    ROUTE_CTX_COUNT("SQLD_GINDEX_ARRAY", fmt_SQLD_GLOBALINDEX_ARRAY, 8),
    // row 37
    ROUTE_CTX("SQLD_LONG_TCB", fmt_SQLD_TCB_LONG, kSQLD_TCB_LONG),
    ROUTE_CTX("SQLD_TCB_LONG", fmt_SQLD_TCB_LONG, kSQLD_TCB_LONG),
    // row 38
    ROUTE_CTX("SQLD_CSL_TCB", fmt_SQLD_TCB_CSL, kSQLD_TCB_CSL),
    ROUTE_CTX("SQLD_TCB_CSL", fmt_SQLD_TCB_CSL, kSQLD_TCB_CSL),
    // row 39
    ROUTE_DATA_LEN("SQLDA", fmt_SQLDA, kSQLDA),
    ROUTE_DATA_LEN("**** CCB SQLDA      ****", fmt_SQLDA, kSQLDA),
    ROUTE_DATA_LEN("sqleda", fmt_SQLDA, kSQLDA),
    // row 40
    ROUTE_DATA_LEN("DBCB", fmt_SQLE_DBCB, kSQLE_DBCB),
    ROUTE_DATA_LEN("SQLEDBCB", fmt_SQLE_DBCB, kSQLE_DBCB),
    ROUTE_DATA_LEN("dbcb", fmt_SQLE_DBCB, kSQLE_DBCB),
    ROUTE_DATA_LEN("sqledbcb", fmt_SQLE_DBCB, kSQLE_DBCB),
    ROUTE_DATA_LEN("SQLE_DBCB", fmt_SQLE_DBCB, kSQLE_DBCB),
    // row 41
    ROUTE_DATA_LEN("**** DRDA ASCB ****", fmt_DrdaAscb, kDrdaAscb),
    // row 42
    ROUTE_DATA_LEN("**** DRDA ATTRIBUTES ****", fmt_DrdaAttributes, kDrdaAttributes),
    // row 43
    ROUTE_ENGINE_K("**** AS UCINTERFACE ****", dump_rds_FFDC, 11),
    // row 44
    ROUTE_DATA_LEN("**** DRDA CMNMGR CB ****", fmt_DrdaCmnmgrCb, kDrdaCmnmgrCb),
    // row 45
    ROUTE_DATA_LEN("**** RECEIVE BUFFER ****", formatDrdaBufferRecord, kAnyLength),
    // row 46
    ROUTE_DATA_LEN("**** SEND BUFFERS ****", formatDrdaBufferRecord, kAnyLength),
    // row 47
    ROUTE_DATA_LEN("*** INPUT SQLDD ***", fmt_SQLDD, kSQLDD),
    ROUTE_DATA_LEN("*** OUTPUT SQLDD ***", fmt_SQLDD, kSQLDD),
    ROUTE_DATA_LEN("*** DESCRIBE INPUT SQLDD ***", fmt_SQLDD, kSQLDD),
    // row 48
    ROUTE_DATA_LEN("**** DRDA ARCB ****", fmt_DrdaArcb, kDrdaArcb),
    // row 49
    ROUTE_DATA_LEN("**** AR REQUEST LIST ****", fmt_ArRequestList, kAnyLength),
    // row 50
    ROUTE_ENGINE_K("**** AR UCINTERFACE ****", dump_rds_FFDC, 11),
    // row 51
    ROUTE_DATA_LEN("QX5RA", fmt_SQLE_QX5RA, kSQLE_QX5RA),
    ROUTE_DATA_LEN("qx5ra", fmt_SQLE_QX5RA, kSQLE_QX5RA),
    // row 52
    ROUTE_ENGINE_K("RDS DBCB", dump_rds_FFDC, 1),
    ROUTE_ENGINE_K("rds dbcb", dump_rds_FFDC, 1),
    // row 53
    ROUTE_ENGINE_K("RDS APPL CB", dump_rds_FFDC, 2),
    ROUTE_ENGINE_K("rds appl cb", dump_rds_FFDC, 2),
    // row 54
    ROUTE_ENGINE_K("RDS AUTHINFO ENTRY", dump_rds_FFDC, 14),
    ROUTE_ENGINE_K("rds authinfo entry", dump_rds_FFDC, 14),
    // row 55
    ROUTE_ENGINE_K("RDS UCINTFC", dump_rds_FFDC, 11),
    ROUTE_ENGINE_K("rds ucintfc", dump_rds_FFDC, 11),
    // row 56
    ROUTE_ENGINE_K("RDS UCINTFC PID", dump_rds_FFDC, 18),
    ROUTE_ENGINE_K("rds ucintfc pid", dump_rds_FFDC, 18),
    // row 57
    ROUTE_ENGINE_K("RDS AGENT CB", dump_rds_FFDC, 3),
    ROUTE_ENGINE_K("rds agent cb", dump_rds_FFDC, 3),
    // row 58
    ROUTE_ENGINE_K("RDS TRAN CB", dump_rds_FFDC, 4),
    ROUTE_ENGINE_K("rds tran cb", dump_rds_FFDC, 4),
    // row 59
    ROUTE_ENGINE_K("RDS NESTED APPL CB", dump_rds_FFDC, 13),
    ROUTE_ENGINE_K("rds nested appl cb", dump_rds_FFDC, 13),
    // row 60
    ROUTE_ENGINE_K("RDS NESTED TRAN CB", dump_rds_FFDC, 5),
    ROUTE_ENGINE_K("rds nested tran cb", dump_rds_FFDC, 5),
    // row 61
    ROUTE_ENGINE_K("RDS COORD CB", dump_rds_FFDC, 6),
    ROUTE_ENGINE_K("rds coord cb", dump_rds_FFDC, 6),
    // row 62
    ROUTE_ENGINE_K("RDS NESTED CB", dump_rds_FFDC, 7),
    ROUTE_ENGINE_K("rds nested cb", dump_rds_FFDC, 7),
    // row 63
    ROUTE_ENGINE_K("RDS INVOCATION LEVEL", dump_rds_FFDC, 8),
    ROUTE_ENGINE_K("rds invocation level", dump_rds_FFDC, 8),
    // row 64
    ROUTE_ENGINE_K("RDS INVOCATION CB", dump_rds_FFDC, 9),
    ROUTE_ENGINE_K("rds invocation cb", dump_rds_FFDC, 9),
    // row 65
    ROUTE_ENGINE_K("RDS SP REGISTERS CB", dump_rds_FFDC, 12),
    ROUTE_ENGINE_K("rds sp registers cb", dump_rds_FFDC, 12),
    // row 66
    ROUTE_ENGINE_K("RDS ACTIVE STMT CB", dump_rds_FFDC, 15),
    ROUTE_ENGINE_K("rds active stmt cb", dump_rds_FFDC, 15),
    // row 67
    ROUTE_ENGINE_K("RDS ACTIVE STMT ENTRY", dump_rds_FFDC, 17),
    ROUTE_ENGINE_K("rds active stmt entry", dump_rds_FFDC, 17),
    // row 68
    ROUTE_ENGINE_K("RDS PART NODE CB", dump_rds_FFDC, 10),
    // row 69
    ROUTE_ENGINE("SECTION ENTRY", sqlra_sqlC_dump_section_entry),
    ROUTE_ENGINE("section entry", sqlra_sqlC_dump_section_entry),
    // row 70
    ROUTE_ENGINE("SIBLING ENTRY", sqlra_sqlC_dump_sibling),
    ROUTE_ENGINE("sibling entry", sqlra_sqlC_dump_sibling),
    ROUTE_ENGINE("FAKED-OUT SIBLING ENTRY", sqlra_sqlC_dump_sibling),
    ROUTE_ENGINE("faked-out sibling entry", sqlra_sqlC_dump_sibling),
    // row 71
    ROUTE_DATA_LEN("SECTION CURSOR INFO", fmt_SectionCursorInfo, kAnyLength),
    ROUTE_DATA_LEN("section cursor info", fmt_SectionCursorInfo, kAnyLength),
    // row 72
    ROUTE_DATA_LEN("COMMON SECTION INFO", fmt_CommonSectionInfo, kCommonSectionInfo),
    ROUTE_DATA_LEN("common section info", fmt_CommonSectionInfo, kCommonSectionInfo),
    // row 73
    ROUTE_ENGINE("CONTEXT MCB", sqlra_sqlC_dump_context_mcb),
    ROUTE_ENGINE("context mcb", sqlra_sqlC_dump_context_mcb),
    // row 74
    ROUTE_ENGINE("APM COMMON INFO", sqlra_sqlWC_dump_common),
    ROUTE_ENGINE("apm common info", sqlra_sqlWC_dump_common),
    // row 75
    ROUTE_ENGINE("CONTEXT MEM CB", sqlra_sqlC_dump_context_mem),
    ROUTE_ENGINE("context mem cb", sqlra_sqlC_dump_context_mem),
    // row 76
    ROUTE_ENGINE("PACKAGE ENTRY", sqlra_sqlC_dump_package),
    ROUTE_ENGINE("package entry", sqlra_sqlC_dump_package),
    // row 77
    ROUTE_ENGINE("CACHED PACKAGE ENTRY", sqlra_cache_dump_package),
    ROUTE_ENGINE("cached package entry", sqlra_cache_dump_package),
    // row 78
    ROUTE_ENGINE("PACKAGE CACHE VARIATION", sqlra_cache_dump_dynamic_variation),
    ROUTE_ENGINE("package cache variation", sqlra_cache_dump_dynamic_variation),
    // row 79
    ROUTE_ENGINE("PACKAGE CACHE ENVIRONMENT", sqlra_cache_dump_dynamic_environment),
    ROUTE_ENGINE("package cache environment", sqlra_cache_dump_dynamic_environment),
    // row 80
    ROUTE_ENGINE("PACKAGE CACHE STATEMENT", sqlra_cache_dump_dynamic_statement),
    ROUTE_ENGINE("package cache statement", sqlra_cache_dump_dynamic_statement),
    // row 81
    ROUTE_ENGINE("PACKAGE CACHE DYNAMIC ANCHOR", sqlra_cache_dump_dynamic_anchor),
    ROUTE_ENGINE("package cache dynamic anchor", sqlra_cache_dump_dynamic_anchor),
    // row 82
    ROUTE_ENGINE("WORKSPACE SIBLING", sqlra_sqlW_dump_sibling),
    ROUTE_ENGINE("workspace sibling", sqlra_sqlW_dump_sibling),
    // row 83
    ROUTE_ENGINE("WORKSPACE ENV_VAR", sqlra_sqlW_dump_env_var),
    ROUTE_ENGINE("workspace env_var", sqlra_sqlW_dump_env_var),
    // row 84
    ROUTE_ENGINE("WORKSPACE STATEMENT", sqlra_sqlW_dump_statement),
    ROUTE_ENGINE("workspace statement", sqlra_sqlW_dump_statement),
    // row 85
    ROUTE_ENGINE("WORKSPACE DHASHA", sqlra_sqlW_dump_dhashcb),
    ROUTE_ENGINE("workspace dhasha", sqlra_sqlW_dump_dhashcb),
    // row 86
    ROUTE_ENGINE("WORKSPACE SECTION ENTRY", sqlra_sqlW_dump_section_entry),
    ROUTE_ENGINE("workspace section entry", sqlra_sqlW_dump_section_entry),
    // row 87
    ROUTE_ENGINE("WORKSPACE PACKAGE", sqlra_sqlW_dump_package),
    ROUTE_ENGINE("workspace package", sqlra_sqlW_dump_package),
    // row 88
    ROUTE_ENGINE("WORKSPACE SHASHA", sqlra_sqlW_dump_shashcb),
    ROUTE_ENGINE("workspace shasha", sqlra_sqlW_dump_shashcb),
    // row 89
    ROUTE_ENGINE("WORKSPACE MHASHCB", sqlra_sqlW_dump_masthcb),
    ROUTE_ENGINE("workspace mhashcb", sqlra_sqlW_dump_masthcb),
    // row 90
    ROUTE_LOGGING("SQLP_DBCB", formatSqlpRecord, kSQLP_DBCB),
    ROUTE_LOGGING("SQLPR_PRCB", formatSqlpRecord, kSQLPR_PRCB),
    ROUTE_LOGGING("SQLP_ACB", formatSqlpRecord, kSQLP_ACB),
    ROUTE_LOGGING("SQLP_LFH", formatSqlpRecord, kSQLP_LFH),
    ROUTE_LOGGING("SQLP_LFPB", formatSqlpRecord, kAnyLength),
    ROUTE_LOGGING("SQLP_LECB", formatSqlpRecord, kSQLP_LECB),
    ROUTE_LOGGING("SQLP_LFCB", formatSqlpRecord, kSQLP_LFCB),
    ROUTE_LOGGING("SQLPG_XHDR", formatSqlpRecord, kSQLPG_XHDR),
    ROUTE_LOGGING("SQLP_LRB", formatSqlpRecord, kSQLP_LRB),
    ROUTE_LOGGING("SQLP_LSN", formatSqlpRecord, kSQLP_LSN),
    ROUTE_LOGGING("SQLP_LCB", formatSqlpRecord, kSQLP_LCB),
    ROUTE_LOGGING("SQLP_ALRCB", formatSqlpRecord, kSQLP_ALRCB),
    ROUTE_LOGGING("SQLP_TENTRY", formatSqlpRecord, kSQLP_TENTRY),
    ROUTE_LOGGING("SQLP_TRAN_ENTRY_ARRAY", formatSqlpRecord, kAnyLength),
    ROUTE_LOGGING("SQLPSHR_CB", formatSqlpRecord, kSQLPSHR_CB),
    ROUTE_LOGGING("SQLP_LTRN", formatSqlpRecord, kSQLP_LTRN),
    ROUTE_LOGGING("SQLP_GDD_CB", formatSqlpRecord, kSQLP_GDD_CB),
    ROUTE_LOGGING("SQLP_LOCK_INFO", formatSqlpRecord, kSQLP_LOCK_INFO),
    ROUTE_LOGGING("SQLPG_LOGMGR_CB", formatSqlpRecord, kSQLPG_LOGMGR_CB),
    ROUTE_LOGGING("SQLP_TRACKING_ENTRY_ALLOC", formatSqlpRecord, kAnyLength),
    ROUTE_LOGGING("SQLP_TRACKING_ENTRY", formatSqlpRecord, kSQLP_TRACKING_ENTRY),
    ROUTE_LOGGING("SQLPG_RENAME_ARRAY", formatSqlpRecord, kSQLPG_RENAME_ARRAY),
    ROUTE_LOGGING("SQLPG_RETRIEVE_ARRAY", formatSqlpRecord, kSQLPG_RETRIEVE_ARRAY),
    // row 91
    ROUTE_DATA_LEN("update bit map", fmt_UpdateBitMap, kAnyLength),
    // row 92
    ROUTE_DATA_LEN("CREATOR", fmt_NameText, kAnyLength),
    // row 93
    ROUTE_DATA("instruction ptr", fmt_InstructionPtr, Need::leadingBytes(4)),
    // row 94
    ROUTE_DATA_LEN("PACKAGE", fmt_NameText, kAnyLength),
    // row 95
    ROUTE_DATA("SQLCA", printSqlcaLabelled, kSQLCA),
    // row 96
    ROUTE_DATA("Saved RDS SQLCA", printSqlcaLabelled, kSQLCA),
    // row 97
    ROUTE_DATA("SECTION NUMBER", fmt_SectionNumber, Need::leadingBytes(2)),
    // row 98
    ROUTE_DATA("REQUEST TYPE", fmt_RequestType, Need::leadingBytes(4)),
    // row 99
    ROUTE_DATA_LEN("TQCONN", fmt_TQCONN, kTQCONN),
    // row 100
    ROUTE_DATA_LEN("TQS_CB", fmt_TQS_CB, kTQS_CB),
    // row 101
    ROUTE_DATA_LEN("TQS_MEM", fmt_TQS_MEM, kAnyLength),
    // row 102
    ROUTE_DATA_LEN("DBMON_TQ_CB", fmt_DBMON_TQ_CB, kDBMON_TQ_CB),
    // row 103
    ROUTE_DATA_LEN("BQS_CB", fmt_BQS_CB, kBQS_CB),
    // row 104
    ROUTE_DATA_LEN("BQS_SPILL_CB", fmt_BQS_SPILL_CB, kBQS_SPILL_CB),
    // row 105
    ROUTE_DATA_LEN("Common BQS_SPILL_TABLE", fmt_BQS_SPILL_TABLE, kBQS_SPILL_TABLE),
    ROUTE_DATA_LEN("Cursor BQS_SPILL_TABLE", fmt_BQS_SPILL_TABLE, kBQS_SPILL_TABLE),
    // row 106
    ROUTE_DATA_LEN("Common BQS_SPILL_STATS", fmt_BQS_SPILL_STATS, kBQS_SPILL_STATS),
    ROUTE_DATA_LEN("Cursor BQS_SPILL_STATS", fmt_BQS_SPILL_STATS, kBQS_SPILL_STATS),
    // row 107
    ROUTE_DATA_LEN("PEOB", fmt_PEOB, kPEOB),
    // row 108
    ROUTE_DATA_LEN("TQOB", fmt_TQOB, kTQOB),
    // row 109
    ROUTE_DATA("sqkfChannel", fmtFcm_sqkfChannel, kAnyLength),
    // row 110
    ROUTE_DATA_LEN("SMP_TQ_INFO", fmt_SMP_TQ_INFO, kSMP_TQ_INFO),
    // row 111
    ROUTE_DATA_LEN("TAOB", fmt_TAOB, kTAOB),
    // row 112
    ROUTE_DATA_LEN("SQYA MB ANCHOR", fmt_SQYA_MB_ANCHOR, kSQYA_MB_ANCHOR),
    // row 113
    ROUTE_DATA("SQYA MB Anchor Number", fmt_SQYA_MB_ANCHOR_NUMBER, Need::leadingBytes(4)),
    // row 114
    ROUTE_DATA_LEN("SQYA MB BUFFER", fmt_SQYA_MB_BUFFER, kSQYA_MB_BUFFER),
    // row 115
    ROUTE_DATA_LEN("SQYA MB Dir Array Element", fmt_SQYA_MB_DIR_ELEMENT, kSQYA_MB_DIR_ELEMENT),
    // row 116
    ROUTE_DATA_CONST("SQYA ADT Fixed Header", fmt_SQYA_ADT_Record, kSQYA_ADT_HEADER, 0),
    // row 117
    ROUTE_DATA_CONST("SQYA ADT Full Header", fmt_SQYA_ADT_Record, kSQYA_ADT_HEADER, 1),
    // row 118
    ROUTE_DATA_CONST("SQYA ADT Lobified", fmt_SQYA_ADT_Record, kSQYA_ADT_HEADER, 2),
    // row 119
    ROUTE_DATA_CONST("SQYA ADT Total Length Info", fmt_SQYA_ADT_Record, kSQYA_ADT_HEADER, 3),
    // row 120
    ROUTE_DATA_CONST("SQYA ADT Unknown Format", fmt_SQYA_ADT_Record, kSQYA_ADT_HEADER, 4),
    // row 121
    ROUTE_DATA_LEN("SQYT TRF Group Structure", fmt_SQYT_TRF_GROUP, kSQYT_TRF_GROUP),
    // row 122
    ROUTE_DATA_LEN("SQYT TRF UDT Group Arrays", fmt_SQYT_TRF_UDT_GROUP_ARRAYS, kAnyLength),
    // row 123
    ROUTE_DATA_LEN("SQYT TRF UDT Group Names", fmt_SQYT_TRF_UDT_GROUP_NAMES, kSQYT_TRF_UDT_GROUP_NAMES),
    // row 124
    ROUTE_DATA_LEN("SQYK Key Transform Control Block", fmt_SQYK_KEYXFORM_CB, kSQYK_KEYXFORM_CB),
    // row 125
    ROUTE_ENGINE("SQYK Key Transform Thread", sqlng_KTThread_Dump),
    // row 126
    ROUTE_DATA("index in keyXformCBElem array", fmt_SQYK_KEYXFORM_CB_INDEX, Need::leadingBytes(4)),
    // row 127
    ROUTE_DATA("keyXformCB address", fmt_SQYK_KEYXFORM_CB_ADDRESS, Need::leadingBytes(4)),
    // row 128
    ROUTE_CTX_LEN("SQLB_PAGE", fmt_SQLB_PAGE, kSQLB_PAGE),
    ROUTE_CTX_LEN(prefix("SQLB_PAGE "), fmt_SQLB_PAGE, kSQLB_PAGE),
    // row 129
    ROUTE_CTX("SQLB_BPCB", fmt_SQLB_BPCB, kSQLB_BPCB),
    // row 130
    ROUTE_CTX("SQLB_BPD", fmt_SQLB_BPD, kSQLB_BPD),
    // row 131
    ROUTE_CTX("SQLB_FIX_CB", fmt_SQLB_FIX_CB, kSQLB_FIX_CB),
    // row 132
    ROUTE_CTX("SQLB_OBJECT_DESC", fmt_SQLB_OBJECT_DESC, kSQLB_OBJECT_DESC),
    // row 133
    ROUTE_CTX("SQLB_OBJECT_DESC_HEAD", fmt_SQLB_OBJECT_DESC_HEAD, kSQLB_OBJECT_DESC_HEAD),
    // row 134
    ROUTE_CTX("SQLB_pfRequest", fmt_SQLB_pfRequest, kSQLB_pfRequest),
    // row 135
    ROUTE_DATA("SQLB_POOL_CB", fmt_SQLB_POOL_CB, kSQLB_POOL_CB),
    // row 136
    ROUTE_TWICE("SQLB_POOL_MAP_CB", fmt_SQLB_POOL_MAP_CB, kSQLB_POOL_CB),
    // row 137
    ROUTE_DATA("SQLB_FILE_TOKEN_BITMAP", fmt_SQLB_FILE_TOKEN_BITMAP, kSQLB_FILE_TOKEN_BITMAP),
    // row 138
    ROUTE_DATA("SQLB_PD_QUIESCERS", fmt_SQLB_PD_QUIESCERS, kSQLB_PD_QUIESCERS),
    // row 139
    ROUTE_DATA("SQLB_POOL_ADDRESS_INFO", fmt_SQLB_POOL_ADDRESS_INFO, kSQLB_POOL_ADDRESS_INFO),
    // row 140
    ROUTE_DATA("SQLB_REBAL_INFO", fmt_SQLB_REBAL_INFO, kSQLB_REBAL_INFO),
    // row 141
    ROUTE_DATA("SQLB_PD_POOLCONT_CB", fmt_SQLB_PD_POOLCONT_CB, kSQLB_PD_POOLCONT_CB),
    // row 142
    ROUTE_DATA("SQLP_LOG_AT_BKP", fmt_SQLP_LOG_AT_BKP, kSQLP_LOG_AT_BKP),
    // row 143
    ROUTE_DATA("SQLB_PD_UNCOMMIT_ALTER_INFO", fmt_SQLB_PD_UNCOMMIT_ALTER_INFO, kSQLB_PD_UNCOMMIT_ALTER_INFO),
    // row 144
    ROUTE_DATA("SQLB_PD_ALTER_TS_ENTRY", fmt_SQLB_PD_ALTER_TS_ENTRY, kSQLB_PD_ALTER_TS_ENTRY),
    // row 145
    ROUTE_CTX("SQLD_IXCB", fmt_SQLD_IXCB, kSQLD_IXCB),
    // row 146
    ROUTE_CTX("SQLD_FIELD", fmt_SQLD_FIELD, kSQLD_FIELD),
    // row 147
    ROUTE_CTX("SQLD_KDEF", fmt_SQLD_KDEF, kSQLD_KDEF),
    // row 148
    ROUTE_CTX("SQLD_IDEF", fmt_SQLD_IDEF, kSQLD_IDEF_FIXED),
    // row 149
    ROUTE_CTX("SQLD_KEY", fmt_SQLD_KEY, kSQLD_KEY),
    ROUTE_CTX(prefix("SQLD_KEY "), fmt_SQLD_KEY, kSQLD_KEY),
    // row 150
    ROUTE_CTX_LEN(prefix("SQLD_KEY_Key-part "), hexDumpKeyPart, kAnyLength),
    // row 151
    ROUTE_CTX("SQLD_CCB", fmt_SQLD_CCB, kSQLD_CCB),
    // row 152
    ROUTE_CTX_COUNT("SQLD_CCB_DPARTINFO", fmt_SQLD_CCB_DPARTINFO, 16),
    // row 153
    ROUTE_CTX("SQLD_CREATEINX_CB", fmt_SQLD_CREATEINX_CB, kSQLD_CREATEINX_CB),
    // row 154
    ROUTE_CTX("SQLD_DFM_WORK", fmt_SQLD_DFM_WORK, kSQLD_DFM_WORK),
    // row 155
    ROUTE_CTX("SQLD_DEBUG_CB", fmt_SQLD_DEBUG_CB, kSQLD_DEBUG_CB),
    // row 156
    ROUTE_CTX("COMP_FUNC_ELEMENT", fmt_COMP_FUNC_ELEMENT, kCOMP_FUNC_ELEMENT),
    // row 157
    ROUTE_CTX("COMP_FUNC_VECT", fmt_COMP_FUNC_VECT, kCOMP_FUNC_VECT_FIXED),
    // row 158
    ROUTE_CTX("SQLI_IDXCB", fmt_SQLI_IDXCB, kSQLI_IDXCB_FIXED),
    // row 159
    ROUTE_CTX("SQLI_SCAN", fmt_sqli_scan, ksqli_scan),
    // row 160
    ROUTE_CTX("SQLI_CB", fmt_SQLI_CB, kSQLI_CB),
    // row 161
    ROUTE_CTX("CRI_CB", fmt_CRI_CB, kCRI_CB),
    // row 162
    ROUTE_CTX("ACT_PG", fmt_ACT_PG, kACT_PG),
    // row 163
    ROUTE_CTX("SQLI_FRPGMAP_DESC", fmt_SQLI_FRPGMAP_DESC, kSQLI_FRPGMAP_DESC),
    // row 164
    ROUTE_CTX("SQLI_FRPG_HDR2", fmt_SQLI_FRPG_HDR2, kSQLI_FRPG_HDR2),
    // row 165
    ROUTE_CTX("SQLI_FRPG_HDR1", fmt_SQLI_FRPG_HDR1, kSQLI_FRPG_HDR1),
    // row 166
    ROUTE_CTX("SQLI_IXPCR", fmt_SQLI_IXPCR, kSQLI_IXPCR),
    // row 167
    ROUTE_CTX("SQLI_IXPCR_area", fmt_SQLI_IXPCR_area, kSQLI_IXPCR_area),
    // row 168
    ROUTE_CTX("SQLI_SFGLOB", fmt_SQLI_SFGLOB, kSQLI_SFGLOB),
    // row 169
    ROUTE_CTX("SQLI_NODEHDR", fmt_SQLI_NODEHDR, kSQLI_NODEHDR),
    // row 170
    ROUTE_CTX("SQLI_ROOTVCTR", fmt_SQLI_ROOTVCTR, kSQLI_ROOTVCTR),
    // row 171
    ROUTE_CTX("SQLI_PAGE_DESC", fmt_SQLI_PAGE_DESC, kSQLI_PAGE_DESC),
    // row 172
    ROUTE_CTX("SQLI_LR_CLEANUP", fmt_SQLI_LR_CLEANUP, kSQLI_LR_CLEANUP),
    // row 173
    ROUTE_CTX("schs_data", fmt_schs_data, kschs_data),
    // row 174
    ROUTE_CTX("SQLI_GLOBAL_area", fmt_SQLI_GLOBAL_area, kSQLI_GLOBAL_area),
    // row 175
    ROUTE_CTX("SQLI_GLOBAL", fmt_SQLI_GLOBAL, kSQLI_GLOBAL),
    // row 176
    ROUTE_CTX("SQLP_LRH", fmt_SQLP_LRH, kSQLP_LRH),
    // row 177
    ROUTE_CTX("SQLZ_VALUE", fmt_sqlz_value, ksqlz_value),
    // row 178
    ROUTE_CTX("SQLB_LATCH_DEBUG", fmt_SQLB_LATCH_DEBUG, kSQLB_LATCH_DEBUG),
    // row 179
    ROUTE_CTX("SQLB_GLOBALS", fmt_SQLB_GLOBALS, kSQLB_GLOBALS),
    // row 180
    ROUTE_CTX_ARRAY("SqlbFileTblRec", fmt_SqlbFileTblRec, kSqlbFileTblRec.size),
    // row 181
    ROUTE_DATA("FCM_BQS_UID", fmt_FCM_BQS_UID, kFCM_BQS_UID),
    // row 182
    ROUTE_DATA("FCM_BDS_UID", fmt_FCM_BDS_UID, kFCM_BDS_UID),
    // row 183
    ROUTE_DATA("FCM_BUF_HDR", fmtFcm_FCM_BUF_HDR, kAnyLength),
    // row 184
    ROUTE_DATA(prefix("NLSWA:"), fmt_NLSWA, kNLSWA),
    // row 185
    ROUTE_CTX("SQLD_RCT_CB", fmt_SQLD_RCT_CB, kSQLD_RCT_CB),
    // row 186
    ROUTE_CTX("SQLD_RCT_KEYPART", fmt_SQLD_RCT_KEYPARTS, kSQLD_RCT_KEYPARTS),
    // row 187
    ROUTE_CTX("SQLD_EXTMAP_CB", fmt_SQLD_EXTMAP_CB, kSQLD_EXTMAP_CB),
    // row 188
    ROUTE_DATA("Diagnostic Structure", fmt_DiagnosticStructure, kDiagnosticStructure),
    // row 189
    ROUTE_COUNT_FIRST("Connection Information", fmt_ConnectionInformation, 796),
    // row 190
    ROUTE_DATA("Condition Information", fmt_ConditionInformation, kConditionInformation),
    // row 191
    ROUTE_COUNT_FIRST("Message Text", fmt_MessageText, 0),
    // row 192
    ROUTE_COUNT_FIRST("Message Tokens", fmt_MessageTokens, 260),
    // row 193
    ROUTE_DATA("Extended Names", fmt_ExtendedNames, kExtendedNames),
    // row 194
    ROUTE_DATA("SQLE GAPPLS", fmt_SQLE_GAPPLS, kSQLE_GAPPLS),
    // row 195
    ROUTE_DATA("SQLE GPOOL", fmt_SQLE_GPOOL, kSQLE_GPOOL),
    // row 196
    ROUTE_DATA("SQLE GAPPTBL", fmt_SQLE_GAPPTBL, kSQLE_GAPPTBL),
    // row 197
    ROUTE_DATA("SQLE APPNODEFAILURE", fmt_SQLE_APPNODEFAILURE, kSQLE_APPNODEFAILURE),
    // row 198
    ROUTE_DATA("SQLE DISP AGENT", fmt_SQLE_DISP_AGENT, kSQLE_DISP_AGENT),
    // row 199
    ROUTE_DATA("SQLE ACTIVE AGENT", fmt_SQLE_ACTIVE_AGENT, kSQLE_ACTIVE_AGENT),
    // row 200
    ROUTE_DATA_CONST("QG QVDBCB", formatQgControlBlock, kQG_QVDBCB, 1),
    // row 201
    ROUTE_DATA_CONST("QG QVACB", formatQgControlBlock, kQG_QVACB, 2),
    // row 202
    ROUTE_DATA_CONST("QG APPQVCB", formatQgControlBlock, kQG_APPQVCB, 3),
    // row 203
    ROUTE_DATA_CONST("QG SERVER ATTRIBUTES", formatQgControlBlock, kQG_SERVER_ATTRIBUTES, 4),
    // row 204
    ROUTE_DATA_CONST("QG TRANQVCB", formatQgControlBlock, kQG_TRANQVCB, 10),
    // row 205
    ROUTE_DATA_CONST("QG QVFMP AGTCB", formatQgControlBlock, kQG_QVFMP_AGTCB, 5),
    // row 206
    ROUTE_DATA_CONST("QG REQUEST", formatQgControlBlock, kQG_REQUEST, 6),
    // row 207
    ROUTE_DATA_CONST("QG FMP_RUNTIME_OBJ", formatQgControlBlock, kQG_FMP_RUNTIME_OBJ, 8),
    // row 208
    ROUTE_DATA_CONST("QG REMOTE_OPERATION", formatQgControlBlock, kQG_REMOTE_OPERATION, 7),
    // row 209
    ROUTE_DATA_CONST("QG REMOTE_CONNECTION", formatQgControlBlock, kQG_REMOTE_CONNECTION, 9),
    // row 210
    ROUTE_DATA("SQLB_PD_DirtyList", fmt_SQLB_PD_DirtyList, kSQLB_PD_DirtyList),
    // row 211
    ROUTE_DATA("SQLB_HASH_BUCKET_GROUP", fmt_SQLB_HASH_BUCKET_GROUP, kSQLB_HASH_BUCKET_GROUP),
    // row 212
    ROUTE_DATA_CONST("SQLB_CLNR_GROUP_INFO", fmt_SQLB_CLNR_GROUP_INFO, kSQLB_CLNR_GROUP_INFO, 0),
    // row 213
    ROUTE_DATA("SQLB_PTBL", fmt_SQLB_PTBL, kSQLB_PTBL),
    // row 214
    ROUTE_DATA("SQLB_ESTORE_CB", fmt_SQLB_ESTORE_CB, kSQLB_ESTORE_CB),
    // row 215
    ROUTE_DATA("SQLB_CLNR_CB", fmt_SQLB_CLNR_CB, kSQLB_CLNR_CB),
    // row 216
    ROUTE_DATA("SQLB_pfCB", fmt_SQLB_pfCB, kSQLB_pfCB),
    // row 217
    ROUTE_DATA("SQLB_HATELIST", fmt_SQLB_HATELIST, kSQLB_HATELIST),
    // row 218
    ROUTE_DATA("SQLB_pfQUEUE", fmt_SQLB_pfQUEUE, kSQLB_pfQUEUE),
    // row 219
    ROUTE_DATA("sqlbVersionTable", fmt_sqlbVersionTable, ksqlbVersionTable),
    // row 220
    ROUTE_DATA("SQLB_RuntimeBPDefs", fmt_SQLB_RuntimeBPDefs, kSQLB_RuntimeBPDefs),
    // row 221
    ROUTE_DATA("SQLB_OnDiskBPDefs", fmt_SQLB_OnDiskBPDefs, kSQLB_OnDiskBPDefs),
    // row 222
    ROUTE_DATA("sqlbVersionEntry", fmt_sqlbVersionEntry, ksqlbVersionEntry),
    // row 223
    ROUTE_DATA("SQLB_BufferPool", fmt_SQLB_BufferPool, kSQLB_BufferPool),
    // row 224
    ROUTE_DATA("SQLB_VIRTUALBUFFERPOOL", fmt_SQLB_VIRTUALBUFFERPOOL, kSQLB_VIRTUALBUFFERPOOL),
    // row 225
    ROUTE_DATA_CONST("SQLB_BP_AREA_INFO", fmt_SQLB_BP_AREA_INFO, kSQLB_BP_AREA_INFO, 0),
    // row 226
    ROUTE_DATA("SQLB_PD_BucketGroupStats", fmt_SQLB_PD_BucketGroupStats, kSQLB_PD_BucketGroupStats),
    // row 227
    ROUTE_DATA("SQLB_CFG_MEM_RECORD", fmt_SQLB_CFG_MEM_RECORD, kSQLB_CFG_MEM_RECORD),
    // row 228
    ROUTE_CTX("SQLB_PD_pfRequest", fmt_SQLB_PD_pfRequest, kSQLB_PD_pfRequest),
    // row 229
    ROUTE_CTX("SQLB_BPDS_CB", fmt_SQLB_BPDS_CB, kSQLB_BPDS_CB),
    // row 230
    ROUTE_ENGINE("SQRA PACKAGE CACHE MCB", sqlra_cache_dump_MCB),
    // row 231
    ROUTE_ENGINE("SQRA CACHED SECTION ENTRY", sqlra_cache_dump_static_section),
    // row 232
    ROUTE_ENGINE("PD SQRA STATIC ANCHOR", sqlra_cache_dump_static_anchor_pd),
    // row 233
    ROUTE_ENGINE("PD SQRA ANCHOR STATEMENT", sqlra_cache_dump_dynamic_anchor_pd),
    // row 234
    ROUTE_DATA("SQLB_AWE_INFO", fmt_SQLB_AWE_INFO, kSQLB_AWE_INFO),
    // row 235
    ROUTE_DATA("SQLB_PD_AWE_VALUES", fmt_SQLB_PD_AWE_VALUES, kSQLB_PD_AWE_VALUES),
    // row 236
    ROUTE_DATA("SQLB_AUTHID_INFO", fmt_SQLB_AUTHID_INFO, kSQLB_AUTHID_INFO),
    // row 237
    ROUTE_DATA("SQLB_BLOCK_DESC", fmt_SQLB_BLOCK_DESC, kSQLB_BLOCK_DESC),
    // row 238
    ROUTE_ENGINE("SQRA STATEMENT ID", fmt_sqlra_statement_id),
    // row 239
    ROUTE_ENGINE_NUMBER("SQRA ENVIRONMENT ID", fmt_sqlra_environment_id, 2),
    // row 240
    ROUTE_ENGINE_NUMBER("SQRA VARIATION ID", fmt_sqlra_variation_id, 4),
    // row 241
    ROUTE_ENGINE_NUMBER("SQRA ANCHOR ID", fmt_sqlra_anchor_id, 4),
    // row 242
    ROUTE_ENGINE("SQRA IDS", fmt_pd_sqlra_ids),
    // row 243
    ROUTE_ENGINE("SQRA ANCHOR DEPENDENCY", fmt_sqlra_anchor_dependency),
    // row 244
    ROUTE_ENGINE("SQRA CACHED DEPENDENCY", fmt_sqlra_cached_dependency),
    // row 245
    ROUTE_ENGINE("SQRA DEPENDENT VARIATION", fmt_sqlra_list_dep_var),
    // row 246
    ROUTE_ENGINE("SQRA CACHED STATEMENT MONITOR INFO", fmt_sqlra_stmt_monitor_info),
    // row 247
    ROUTE_ENGINE("SQRA ROUTINE INFO", fmt_sqlra_routine_info),
    // row 248
    ROUTE_ENGINE("SQRA REQUIRED PRIVILAGES", fmt_sqlra_list_req_priv),
    // row 249
    ROUTE_ENGINE("SQRA REQUIRED PRIVILAGES COLAUTH", fmt_sqlra_list_req_priv_colauth),
    // row 250
    ROUTE_ENGINE("SQRA USERTEMP ENTRY", fmt_sqlra_list_usertemp),
    // row 251
    ROUTE_ENGINE("SQRA INVALID VARIATION", fmt_sqlra_list_invalid_var),
    // row 252
    ROUTE_ENGINE("SQRA SHIPPED VARIATION", fmt_sqlra_list_shipped_var),
    // row 253
    ROUTE_ENGINE("SQRA LRU", fmt_sqlra_lru),
    // row 254
    ROUTE_DATA("CATCACHE CB", fmt_CATCACHE_CB, kCATCACHE_CB),
    // row 255
    ROUTE_DATA_CONST("CATCACHE SYSTABLES ENTRY", fmt_CATCACHE_SYSTABLES_ENTRY, kCATCACHE_SYSTABLES_ENTRY, 0),
    // row 256
    ROUTE_DATA_CONST("CATCACHE SYSDBAUTH ENTRY", fmt_CATCACHE_SYSDBAUTH_ENTRY, kCATCACHE_SYSDBAUTH_ENTRY, 0),
    // row 257
    ROUTE_DATA_CONST("CATCACHE SYSRTNS ENTRY", fmt_CATCACHE_SYSRTNS_ENTRY, kCATCACHE_SYSRTNS_ENTRY, 0),
    // row 258
    ROUTE_DATA_CONST("CATCACHE SYSRTNS PROCSCHEMA ENTRY", fmt_CATCACHE_SYSRTNS_PROCSCHEMA_ENTRY, kCATCACHE_SYSRTNS_PROCSCHEMA_ENTRY, 0),
    // row 259
    ROUTE_DATA_CONST("CATCACHE SYSRTNAUTH ENTRY", fmt_CATCACHE_SYSRTNAUTH_ENTRY, kCATCACHE_SYSRTNAUTH_ENTRY, 0),
    // row 260
    ROUTE_DATA_CONST("CATCACHE SYSDATATYPES ENTRY", fmt_CATCACHE_SYSDATATYPES_ENTRY, kCATCACHE_SYSDATATYPES_ENTRY, 0),
    // row 261
    ROUTE_DATA_CONST("CATCACHE SYSCODEPROPERTIES ENTRY", fmt_CATCACHE_SYSCODEPROPERTIES_ENTRY, kCATCACHE_SYSCODEPROPERTIES_ENTRY, 0),
    // row 262
    ROUTE_DATA_CONST("CATCACHE SYSNODEGROUPS ENTRY", fmt_CATCACHE_SYSNODEGROUPS_ENTRY, kCATCACHE_SYSNODEGROUPS_ENTRY, 0),
    // row 263
    ROUTE_DATA_CONST("CATCACHE OPTPROFILES ENTRY", fmt_CATCACHE_OPTPROFILES_ENTRY, kCATCACHE_OPTPROFILES_ENTRY, 0),
    // row 264
    ROUTE_ENGINE("CATCACHE TABLE DESCRIPTOR", dump_pd),
    // row 265
    ROUTE_ENGINE("CATCACHE VIEW DESCRIPTOR", vd_format),
    // row 266
    ROUTE_DATA("CATCACHE RI DESCRIPTOR", sqlrl_rd_format, kSQLRL_RI_DESCRIPTOR),
    // row 267
    ROUTE_DATA("CATCACHE CHECK DESCRIPTOR", sqlrl_cd_format, kSQLRL_CHECK_DESCRIPTOR),
    // row 268
    ROUTE_DATA("CATCACHE TRIGGER DESCRIPTOR", sqlrl_td_format, kSQLRL_TRIGGER_DESCRIPTOR),
    // row 269
    ROUTE_DATA_CONST("CATCACHE ROUTINE DESCRIPTOR", fmt_SYSRTNS_INFO, kSYSRTNS_INFO, 0),
    // row 270
    ROUTE_ENGINE("CATCACHE TYPE DESCRIPTOR", dump_type_desc),
    // row 271
    ROUTE_FIRST_WORD("CATCACHE LRU TITLE", fmt_CATCACHE_LRU_TITLE),
    // row 272
    ROUTE_DATA("CATCACHE ANCHOR ENTRY", fmt_CATCACHE_ANCHOR_ENTRY, kCATCACHE_ANCHOR_ENTRY),
    // row 273
    ROUTE_DATA("CATCACHE COMMON ANCHOR", fmt_CATCACHE_COMMON_ANCHOR, kCATCACHE_COMMON_ANCHOR),
    // row 274
    ROUTE_DATA("CATCACHE POOL INFO", fmt_CATCACHE_POOL_INFO, kCATCACHE_POOL_INFO),
    // row 275
    ROUTE_DATA("CATCACHE ANCHOR INFO", fmt_CATCACHE_ANCHOR_INFO, kCATCACHE_ANCHOR_INFO),
    // row 276
    ROUTE_FIRST_WORD("CATCACHE DEFUNCT INFO", fmt_CATCACHE_DEFUNCT_INFO),
    // row 277
    ROUTE_ENGINE("APP GROUP MEMORY", fmtAppGroupAPM),
    // row 278
    ROUTE_HADR("HDR DBCB", fmt_HDR_DBCB, kHDR_DBCB, "hdrDbcb"),
    // row 279
    ROUTE_HADR("HDR COMM CB", fmt_HDR_COMM_CB, kHDR_COMM_CB, "hdrCommCB"),
    // row 280
    ROUTE_HADR("HDR RECV CB", fmt_HDR_RECV_CB, kHDR_RECV_CB, "hdrRecvCB"),
    // row 281
    ROUTE_HADR("HDR RQST TAKEOVER", fmt_HDR_RQST_TAKEOVER, kHDR_RQST_TAKEOVER, "hdrRqstTk"),
    // row 282
    ROUTE_HADR("HDR PAGE BLOCK", fmt_HDR_PAGE_BLOCK, kHDR_PAGE_BLOCK, "hdrBlockArray"),
    // row 283
    ROUTE_HADR("HDR LOG PAGE", fmt_HDR_LOG_PAGE, kHDR_LOG_PAGE, "hdrRecvCB.recvBuf"),
    // row 284
    ROUTE_HADR("HDR CURRENT MSG", fmt_HDR_HDR_MSG, kHDR_HDR_MSG, "hdrRecvCB.curMsg"),
    // row 285
    ROUTE_HADR("HDR RQST", fmt_HDR_RQST, kHDR_RQST, "hdrRqsts"),
    // row 286
    ROUTE_HADR("HDR DEFERRED COMM RQST", fmt_HDR_RQST, kHDR_RQST, "hdrDeferredCommRqsts"),
    // row 287
    ROUTE_ENGINE("PSM_PVMPROGRAM", psm_pd_print_pvmProgram),
    // row 288
    ROUTE_ENGINE_K("PSM_PVM", psm_pd_print_pvmMemory, 2),
    // row 289
    ROUTE_ENGINE_K("PSM_PVMMEMORY", psm_pd_print_pvmMemory, 1),
    // row 290
    ROUTE_CTX(prefix("PVM PARAM ZVAL"), fmt_sqlz_value, ksqlz_value),
    // row 291
    ROUTE_DATA("STMM_PC_CB", fmt_STMM_PC_CB, kSTMM_PC_CB),
    // row 292
    ROUTE_DATA("STMM_PC_SB", fmt_STMM_PC_SB, kSTMM_PC_SB),
    // row 293
    ROUTE_DATA("STMM_PC_SA", fmt_STMM_PC_SA, kSTMM_PC_SA),
    // row 294
    ROUTE_DATA("STMM_SORT_DB", fmt_STMM_SORT_DB, kSTMM_SORT_DB),
    // row 295
    ROUTE_DATA_LEN("STMM_SORT_DB_AOHA", fmt_STMM_SORT_DB_HA, kAnyLength),
    // row 296
    ROUTE_DATA_LEN("STMM_SORT_DB_FOHA", fmt_STMM_SORT_DB_HA, kAnyLength),
    // row 297
    ROUTE_DATA_LEN("STMM_SORT_DB_CIHA", fmt_STMM_SORT_DB_HA, kAnyLength),
    // row 298
    ROUTE_DATA_LEN("STMM_SORT_DB_SHHA", fmt_STMM_SORT_DB_HA, kAnyLength),
    // row 299
    ROUTE_DATA("STMM_SORT_SL", fmt_STMM_SORT_SL, kSTMM_SORT_SL),
    // row 300
    ROUTE_DATA("STMM_SORT_SB", fmt_STMM_SORT_SB, kSTMM_SORT_SB),
    // row 301
    ROUTE_DATA("STMM_OP_ALLOC_MON", fmt_STMM_OP_ALLOC_MON, kSTMM_OP_ALLOC_MON),
    // row 302
    ROUTE_DATA("STMM_HJ_MON", fmt_STMM_HJ_MON, kSTMM_HJ_MON),
    // row 303
    ROUTE_DATA("STMM_HJ_PART", fmt_STMM_HJ_PART, kSTMM_HJ_PART),
    // row 304
    ROUTE_CTX("SQLB_STMM_BPD", fmt_SQLB_STMM_BPD, kSQLB_STMM_BPD),
    // row 305
    ROUTE_CTX("SQLB_SIMULATION_AREA", fmt_SQLB_SIMULATION_AREA, kSQLB_SIMULATION_AREA),
    // row 306
    ROUTE_DATA("STMM_GLOBAL_CB", fmt_STMM_GLOBAL_CB, kSTMM_GLOBAL_CB),
    // row 307
    ROUTE_DATA("STMM_SHARED_MEM_AREA_PD", fmt_STMM_SHARED_MEM_AREA_PD, kSTMM_SHARED_MEM_AREA_PD),
    // row 308
    ROUTE_DATA("STMM_4BIT", fmt_STMM_4BIT, kSTMM_4BIT),
    // row 309
    ROUTE_DATA("STMM_MIMO", fmt_STMM_MIMO, kSTMM_MIMO),
    // row 310
    ROUTE_DATA("STMM_PD_COST_BENEFIT", fmt_STMM_PD_COST_BENEFIT, kSTMM_PD_COST_BENEFIT),
    // row 311
    ROUTE_DATA("STMM_SORT_SLID_WIND_DOUBLE", fmt_STMM_SORT_SLID_WIND_DOUBLE, kSTMM_SORT_SLID_WIND_DOUBLE),
    // row 312
    ROUTE_DATA("STMM_IS", fmt_STMM_IS, kSTMM_IS),
    // row 313
    ROUTE_DATA("ABPServices", fmt_ABPServices, kABPServices),
    // row 314
    ROUTE_DATA_CONST("ABPDistributor", fmt_ABPDistributor, kABPDistributor, 1),
    // row 315
    ROUTE_DATA("ABPTaskProContext (ERROR LIST)", fmt_ABPTaskProContext, kABPTaskProContext),
    ROUTE_DATA("ABPTaskProContext (SUSPENDED LIST)", fmt_ABPTaskProContext, kABPTaskProContext),
    ROUTE_DATA("ABPTaskProContext (HIGH PRIORITY READY LIST)", fmt_ABPTaskProContext, kABPTaskProContext),
    ROUTE_DATA("ABPTaskProContext (LOW PRIORITY READY LIST)", fmt_ABPTaskProContext, kABPTaskProContext),
    ROUTE_DATA("ABPTaskProContext (ASSIGNED LIST)", fmt_ABPTaskProContext, kABPTaskProContext),
    // row 316
    ROUTE_DATA("ABPTask (NEW FIFO)", fmt_ABPTask, kABPTask),
    ROUTE_DATA("ABPTask (ACTIVE FIFO)", fmt_ABPTask, kABPTask),
    ROUTE_DATA("ABPTask (COMPLETE FIFO)", fmt_ABPTask, kABPTask),
    // row 317
    ROUTE_DATA("XMLC POOL INFO", fmt_XMLC_POOL_INFO, kXMLC_POOL_INFO),
    // row 318
    ROUTE_DATA("XMLC CB", fmt_XMLC_CB, kXMLC_CB),
    // row 319
    ROUTE_DATA_CONST("XMLC PATH HASH TABLE", fmt_XMLC_HASH_TABLE, kAnyLength, 80),
    // row 320
    ROUTE_DATA_CONST("XMLC STRING HASH TABLE", fmt_XMLC_HASH_TABLE, kAnyLength, 83),
    // row 321
    ROUTE_DATA("SQLB_DIRTY_LIST", fmt_SQLB_DIRTY_LIST, kSQLB_DIRTY_LIST),
    // row 322
    ROUTE_DATA("SQLB_PD_HatelistStats", fmt_SQLB_PD_HatelistStats, kSQLB_PD_HatelistStats),
    // row 323
    ROUTE_DATA("SQLB_PD_DirtylistSetStats", fmt_SQLB_PD_DirtylistSetStats, kSQLB_PD_DirtylistSetStats),
    // row 324
    ROUTE_DATA("SQLB_PD_DirtylistTotalStats", fmt_SQLB_PD_DirtylistTotalStats, kSQLB_PD_DirtylistTotalStats),
    // row 325
    ROUTE_DATA("SQLB_PD_BP_PageStats", fmt_SQLB_PD_BP_PageStats, kSQLB_PD_BP_PageStats),
    // row 326
    ROUTE_DATA_LEN("PACKAGE CACHE STATEMENT TEXT", writeFallbackRows, kAnyLength),
    // row 327
    ROUTE_ENGINE("SQRA OUT SQLDD REG OR EXT", sqlddFormatDDToFile),
    ROUTE_ENGINE("SQRA IN SQLDD REG OR EXT", sqlddFormatDDToFile),
    ROUTE_ENGINE("SQRA OUT SQLDD LIGHT", sqlddFormatDDToFile),
    ROUTE_ENGINE("SQRA IN SQLDD LIGHT", sqlddFormatDDToFile),
    // row 328
    ROUTE_ENGINE("SQRA GLOBAL CACHE CB PD", sqlra_print_control_block_data_pd),
    // row 329
    ROUTE_DATA_FIRST("FMP TABLE", fmt_FMP_TABLE, kFMP_TABLE, 0),
    // row 330
    ROUTE_DATA_FIRST("FMP PROW", fmt_FMP_PROW, kFMP_PROW, 1),
    // row 331
    ROUTE_DATA_FIRST("FMP PROW POOL THREAD", fmt_FMP_PROW_POOL_THREAD, kFMP_PROW_POOL_THREAD, 1),
    // row 332
    ROUTE_DATA_FIRST("FMP PROW ACTIVE THREAD", fmt_FMP_PROW_ACTIVE_THREAD, kFMP_PROW_ACTIVE_THREAD, 1),
    // row 333
    ROUTE_CTX("SQLD_SEQ", fmt_SQLD_SEQ, kSQLD_SEQ),
    // row 334
    ROUTE_CTX("SQLD_APPEND_MODE_CACHE", fmt_SQLD_APPEND_MODE_CACHE, kSQLD_APPEND_MODE_CACHE),
    // row 335
    ROUTE_DATA_LEN("informational text for dump", fmt_InformationalText, kAnyLength),
    // row 336
    ROUTE_DATA("SQLKF_CONFIG_CB", fmtFcm_SQLKF_CONFIG_CB, kAnyLength),
    // row 337
    ROUTE_DATA("sqkfFastCommManager", fmtFcm_sqkfFastCommManager, kAnyLength),
    // row 338
    ROUTE_DATA("sqkfBufferManager", fmtFcm_sqkfBufferManager, kAnyLength),
    // row 339
    ROUTE_DATA("sqkfChannelManager", fmtFcm_sqkfChannelManager, kAnyLength),
    // row 340
    ROUTE_DATA("sqkfSessionManager", fmtFcm_sqkfSessionManager, kAnyLength),
    // row 341
    ROUTE_DATA("sqkfMLNMgr", fmtFcm_sqkfMLNMgr, kAnyLength),
    // row 342
    ROUTE_DATA("sqkfBuffer", fmtFcm_sqkfBuffer, kAnyLength),
    // row 343
    ROUTE_DATA("sqkfCommSession", fmtFcm_sqkfCommSession, kAnyLength),
    // row 344
    ROUTE_DATA("sqkfTcpServices", fmtFcm_sqkfTcpServices, kAnyLength),
    // row 345
    ROUTE_DATA("sqkfTcpLink", fmtFcm_sqkfTcpLink, kAnyLength),
    // row 346
    ROUTE_DATA("sqkfCommonVector", fmtFcm_sqkfCommonVector, kAnyLength),
    // row 347
    ROUTE_DATA("sqkfHandshakeMessage", fmtFcm_sqkfHandshakeMessage, kAnyLength),
    // row 348
    ROUTE_DATA("sqkfDataTarget", fmtFcm_sqkfDataTarget, kAnyLength),
    // row 349
    ROUTE_DATA("sqkfFullDataTarget", fmtFcm_sqkfFullDataTarget, kAnyLength),
    // row 350
    ROUTE_DATA("sqkfCachedDataTarget", fmtFcm_sqkfCachedDataTarget, kAnyLength),
    // row 351
    ROUTE_DATA("sqkfDataVector", fmtFcm_sqkfDataVector, kAnyLength),
    // row 352
    ROUTE_DATA("sqkfEventTimer", fmtFcm_sqkfEventTimer, kAnyLength),
    // row 353
    ROUTE_DATA("sqlkfMemDescEntry", fmtFcm_sqlkfMemDescEntry, kAnyLength),
    // row 354
    ROUTE_DATA("sqlkf_node_conn", fmtFcm_sqlkf_node_conn, kAnyLength),
    // row 355
    ROUTE_DATA("sqkfSendConduit", fmtFcm_sqkfSendConduit, kAnyLength),
    // row 356
    ROUTE_DATA("sqkfRecvConduit", fmtFcm_sqkfRecvConduit, kAnyLength),
    // row 357
    ROUTE_DATA("sqkfNodeManager", fmtFcm_sqkfNodeManager, kAnyLength),
};

}  // namespace

// The span takes its length from the array, so a new row is seen by callers without any count to
// update. The array has static storage, so the returned view stays valid for the whole run and
// callers may keep it. Entries appear in the order written above, which callers that test titles
// one after another rely on.
std::span<const Route> titleTable() { return kTitleTable; }

}  // namespace qx5

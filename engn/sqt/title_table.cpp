// The dispatcher's title table: every title the dispatcher knows, in test
// order, with its target, the target's argument form and the bytes its
// structure needs.
#include "dispatcher.h"
#include "hexrows.h"
#include "pending_targets.h"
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

namespace qx5 {

namespace {

// Engine routes. Each adapter bears the name of its engine routine and hands
// it exactly the arguments of its row; routines that share an argument
// shape share one adapter template.
template <auto F, int32_t Flags>
void dataAddressOutFlags(const RouteCall& c) { F(c.data, c.address, c.out, Flags); }
template <auto F>
void dataAddressOut(const RouteCall& c) { F(c.data, c.address, c.out); }
template <auto F>
void dataAddressOutNoTime(const RouteCall& c) { F(c.data, c.address, c.out, 0, nullptr); }
template <auto F>
void outData(const RouteCall& c) { F(c.out, c.data); }
template <auto F>
void dataOut(const RouteCall& c) { F(c.data, c.out); }

void dump_rds_FFDC(const RouteCall& c) { engine::dump_rds_FFDC(c.out, c.data, c.data.size(), c.route.constant); }

constexpr RouteFn sqlra_sqlC_dump_section_entry = dataAddressOutFlags<engine::sqlra_sqlC_dump_section_entry, 0>;
constexpr RouteFn sqlra_sqlC_dump_sibling = dataAddressOutFlags<engine::sqlra_sqlC_dump_sibling, 0>;
constexpr RouteFn sqlra_sqlC_dump_context_mcb = dataAddressOut<engine::sqlra_sqlC_dump_context_mcb>;
constexpr RouteFn sqlra_sqlC_dump_context_mem = dataAddressOut<engine::sqlra_sqlC_dump_context_mem>;
constexpr RouteFn sqlra_sqlC_dump_package = dataAddressOutFlags<engine::sqlra_sqlC_dump_package, 0>;
void sqlra_sqlWC_dump_common(const RouteCall& c) { engine::sqlra_sqlWC_dump_common(c.data, c.out, 1, 1, 1); }
constexpr RouteFn sqlra_cache_dump_package = dataAddressOutFlags<engine::sqlra_cache_dump_package, 0>;
constexpr RouteFn sqlra_cache_dump_dynamic_variation = dataAddressOutNoTime<engine::sqlra_cache_dump_dynamic_variation>;
constexpr RouteFn sqlra_cache_dump_dynamic_environment =
    dataAddressOutFlags<engine::sqlra_cache_dump_dynamic_environment, 0>;
void sqlra_cache_dump_dynamic_statement(const RouteCall& c) {
  engine::sqlra_cache_dump_dynamic_statement(nullptr, c.data, c.address, c.out, 0);
}
void sqlra_cache_dump_dynamic_anchor(const RouteCall& c) {
  engine::sqlra_cache_dump_dynamic_anchor(c.data, c.address, 0, c.out, 0, nullptr);
}
void sqlra_sqlW_dump_sibling(const RouteCall& c) { engine::sqlra_sqlW_dump_sibling(c.data, c.address, nullptr, c.out, 0); }
void sqlra_sqlW_dump_env_var(const RouteCall& c) { engine::sqlra_sqlW_dump_env_var(c.data, c.address, c.out, nullptr); }
constexpr RouteFn sqlra_sqlW_dump_statement = dataAddressOut<engine::sqlra_sqlW_dump_statement>;
constexpr RouteFn sqlra_sqlW_dump_dhashcb = dataAddressOut<engine::sqlra_sqlW_dump_dhashcb>;
constexpr RouteFn sqlra_sqlW_dump_section_entry = dataAddressOut<engine::sqlra_sqlW_dump_section_entry>;
constexpr RouteFn sqlra_sqlW_dump_package = dataAddressOutFlags<engine::sqlra_sqlW_dump_package, 0>;
constexpr RouteFn sqlra_sqlW_dump_shashcb = dataAddressOut<engine::sqlra_sqlW_dump_shashcb>;
constexpr RouteFn sqlra_sqlW_dump_masthcb = dataAddressOut<engine::sqlra_sqlW_dump_masthcb>;
void sqlra_cache_dump_MCB(const RouteCall& c) { engine::sqlra_cache_dump_MCB(c.data, c.address, c.out, 1, 1, 0, 0, nullptr); }
constexpr RouteFn sqlra_cache_dump_static_section = dataAddressOutNoTime<engine::sqlra_cache_dump_static_section>;
constexpr RouteFn sqlra_cache_dump_static_anchor_pd = dataAddressOutNoTime<engine::sqlra_cache_dump_static_anchor_pd>;
constexpr RouteFn sqlra_cache_dump_dynamic_anchor_pd = dataAddressOutFlags<engine::sqlra_cache_dump_dynamic_anchor_pd, 0>;
constexpr RouteFn sqlra_print_control_block_data_pd = dataOut<engine::sqlra_print_control_block_data_pd>;
constexpr RouteFn fmt_sqlra_statement_id = outData<engine::fmt_sqlra_statement_id>;
// The id routines are handed a number read from the record, not its bytes;
// the record's bytes follow what they print. The environment id is the
// first uint16, widened without sign.
void fmt_sqlra_environment_id(const RouteCall& c) {
  routes::callWithValue<engine::fmt_sqlra_environment_id>(c, static_cast<uint32_t>(c.data.u16(0)));
}
constexpr RouteFn fmt_sqlra_variation_id = routes::callFirstWord<engine::fmt_sqlra_variation_id>;
constexpr RouteFn fmt_sqlra_anchor_id = routes::callFirstWord<engine::fmt_sqlra_anchor_id>;
constexpr RouteFn fmt_pd_sqlra_ids = outData<engine::fmt_pd_sqlra_ids>;
constexpr RouteFn fmt_sqlra_anchor_dependency = outData<engine::fmt_sqlra_anchor_dependency>;
constexpr RouteFn fmt_sqlra_cached_dependency = outData<engine::fmt_sqlra_cached_dependency>;
constexpr RouteFn fmt_sqlra_list_dep_var = outData<engine::fmt_sqlra_list_dep_var>;
constexpr RouteFn fmt_sqlra_stmt_monitor_info = outData<engine::fmt_sqlra_stmt_monitor_info>;
constexpr RouteFn fmt_sqlra_routine_info = outData<engine::fmt_sqlra_routine_info>;
constexpr RouteFn fmt_sqlra_list_req_priv = outData<engine::fmt_sqlra_list_req_priv>;
void fmt_sqlra_list_req_priv_colauth(const RouteCall& c) {
  engine::fmt_sqlra_list_req_priv_colauth(c.out, c.data, c.data.size());
}
constexpr RouteFn fmt_sqlra_list_usertemp = outData<engine::fmt_sqlra_list_usertemp>;
constexpr RouteFn fmt_sqlra_list_invalid_var = outData<engine::fmt_sqlra_list_invalid_var>;
constexpr RouteFn fmt_sqlra_list_shipped_var = outData<engine::fmt_sqlra_list_shipped_var>;
constexpr RouteFn fmt_sqlra_lru = outData<engine::fmt_sqlra_lru>;
constexpr RouteFn sqlddFormatDDToFile = outData<engine::sqlddFormatDDToFile>;
void dump_pd(const RouteCall& c) { engine::dump_pd(c.out, c.data, 0, nullptr); }
void vd_format(const RouteCall& c) { engine::vd_format(c.out, c.data, c.data.size()); }
constexpr RouteFn dump_type_desc = outData<engine::dump_type_desc>;
constexpr RouteFn fmtAppGroupAPM = dataOut<engine::fmtAppGroupAPM>;
constexpr RouteFn sqlng_KTThread_Dump = dataOut<engine::sqlng_KTThread_Dump>;
// The program first, then the memory it runs in (kind 0).
void psm_pd_print_pvmProgram(const RouteCall& c) {
  engine::psm_pd_print_pvmProgram(c.out, c.data);
  engine::psm_pd_print_pvmMemory(c.out, c.data, c.data.size(), c.address, 0);
}
// The memory kind is the row's constant: 2 for "PSM_PVM", 1 for "PSM_PVMMEMORY".
void psm_pd_print_pvmMemory(const RouteCall& c) {
  engine::psm_pd_print_pvmMemory(c.out, c.data, c.data.size(), c.address, c.route.constant);
}

constexpr Route kTitleTable[] = {
    // row 1
    ROUTE_DATA_LEN("SQLEACB", fmt_SQLE_ACB, 0),
    ROUTE_DATA_LEN("ACB", fmt_SQLE_ACB, 0),
    ROUTE_DATA_LEN("SQLE_ACB", fmt_SQLE_ACB, 0),
    ROUTE_DATA_LEN("sqleacb", fmt_SQLE_ACB, 0),
    ROUTE_DATA_LEN("acb", fmt_SQLE_ACB, 0),
    // row 2
    ROUTE_DATA_LEN("SQLEAPPCB", fmt_SQLE_APPCB, 0),
    ROUTE_DATA_LEN("APPCB", fmt_SQLE_APPCB, 0),
    ROUTE_DATA_LEN("SQLE_APPCB", fmt_SQLE_APPCB, 0),
    ROUTE_DATA_LEN("SQLE_APP_CB", fmt_SQLE_APPCB, 0),
    ROUTE_DATA_LEN("sqleappcb", fmt_SQLE_APPCB, 0),
    ROUTE_DATA_LEN("appcb", fmt_SQLE_APPCB, 0),
    // row 3
    ROUTE_DATA_LEN("SQLEAGENTCB", fmt_SQLE_AGENTCB, 0),
    ROUTE_DATA_LEN("AGENTCB", fmt_SQLE_AGENTCB, 0),
    ROUTE_DATA_LEN("sqleagentcb", fmt_SQLE_AGENTCB, 0),
    ROUTE_DATA_LEN("agentcb", fmt_SQLE_AGENTCB, 0),
    ROUTE_DATA_LEN("SQLE_AGENTCB", fmt_SQLE_AGENTCB, 0),
    // row 4
    ROUTE_DATA_LEN("SQLE_AGENT_PRIVATECB", fmt_SQLE_AGENT_PRIVATECB, 0),
    ROUTE_DATA_LEN("sqle_agent_privatecb", fmt_SQLE_AGENT_PRIVATECB, 0),
    ROUTE_DATA_LEN("SQLEAGENTPRIVATECB", fmt_SQLE_AGENT_PRIVATECB, 0),
    // row 5
    ROUTE_DATA_LEN("SQLE_TRAN_CB", fmt_SQLE_TRAN_CB, 0),
    // row 6
    ROUTE_DATA_LEN("REPLY_NODE_MAP", fmt_REPLY_NODE_MAP, 134),
    // row 7
    ROUTE_DATA_LEN("SQLE_APP_SA_CB", fmt_SQLE_APP_SA_CB, 0),
    // row 8
    ROUTE_DATA_LEN("SQLE_TRAN_PDB_CB", fmt_SQLE_TRAN_PDB_CB, 0),
    // row 9
    ROUTE_DATA_LEN("SQLE_COORDINATOR_CB", fmt_SQLE_COORDINATOR_CB, 0),
    // row 10
    ROUTE_DATA_LEN("SQLE_MASTER_APP_CB", fmt_SQLE_MASTER_APP_CB, 0),
    // row 11
    ROUTE_DATA_LEN("SQLE_APP_GROUP_CB", fmt_SQLE_APP_GROUP_CB, 0),
    // row 12
    ROUTE_CTX("SQLD_TRAN_CB", fmt_SQLD_TRAN_CB, 92),
    // row 13
    ROUTE_CTX("SQLD_AGENT_CB", fmt_SQLD_AGENT_CB, 264),
    // row 14
    ROUTE_CTX_COUNT("SQLD_COLUMN", fmt_SQLD_COLUMN, 8),
    // row 15
    ROUTE_CTX("SQLD_TABLE_CACHE_LIST", fmt_SQLD_TABLE_CACHE_LIST, 584),
    // row 16
    ROUTE_DATA("GAPPLS", fmt_SQLE_GAPPLS, 0),
    // row 17
    ROUTE_CTX("SQLD_TABLE_CACHE", fmt_SQLD_TABLE_CACHE, 36),
    // row 18
    ROUTE_CTX("SQLR_TABLE_DEFAULTS", fmt_SQLR_TABLE_DEFAULTS, 40),
    // row 19
    ROUTE_CTX_COUNT("SQLD_COLINFO", fmt_SQLD_COLINFO, 12),
    // row 20
    ROUTE_CTX("SQLD_LFD_LOCK", fmt_SQLD_LFD_LOCK, 80),
    // row 21
    ROUTE_CTX("SQLD_PARSCAN", fmt_SQLD_PARSCAN, 216),
    // row 22
    ROUTE_CTX("SQLD_IXINFO", fmt_SQLD_IXINFO, 272),
    // row 23
    ROUTE_CTX("SQLD_IXKEY", fmt_SQLD_IXKEY, 24),
    // row 24
    ROUTE_CTX("SQLD_REORG_CB", fmt_SQLD_REORG_CB, 52584),
    // row 25
    ROUTE_CTX("SQLD_OLR_CB", fmt_SQLD_OLR_CB, 34608),
    // row 26
    ROUTE_CTX("SQLD_OLR_HASH_BUCKET", fmt_SQLD_OLR_HASH_BUCKET, 8),
    // row 27
    ROUTE_CTX("SQLD_OLR_RIDMAP_ENTRY", fmt_SQLD_OLR_RIDMAP_ENTRY, 24),
    // row 28
    ROUTE_CTX("SQLD_OLR_SPACE_CACHE", fmt_SQLD_OLR_SPACE_CACHE, 16),
    // row 29
    ROUTE_CTX("SQLD_OLR_STATE_CB", fmt_SQLD_OLR_STATE_CB, 9568),
    // row 30
    ROUTE_CTX("SQLD_APP_CB", fmt_SQLD_APP_CB, 656),
    // row 31
    ROUTE_CTX("SQLD_DBCB", fmt_SQLD_DBCB, 68176),
    // row 32
    ROUTE_CTX("SQLETCB", fmt_SQLD_TCB, kSize_SQLD_TCB),
    ROUTE_CTX("TCB", fmt_SQLD_TCB, kSize_SQLD_TCB),
    ROUTE_CTX("SQLD_TCB", fmt_SQLD_TCB, kSize_SQLD_TCB),
    ROUTE_CTX(prefix("SQLD_TCB("), fmt_SQLD_TCB, kSize_SQLD_TCB),
    ROUTE_CTX("sqletcb", fmt_SQLD_TCB, kSize_SQLD_TCB),
    ROUTE_CTX("tcb", fmt_SQLD_TCB, kSize_SQLD_TCB),
    // row 33
    ROUTE_CTX("SQLD_TCB_DICT_INFO", fmt_SQLD_TCB_DICT_INFO, kSize_SQLD_TCB_DICT_INFO),
    // row 34
    ROUTE_CTX("SQLD_DPART_CB", fmt_SQLD_DPART_CB, kSize_SQLD_DPART_CB),
    // row 35
    ROUTE_CTX_COUNT("SQLD_DPART_ARRAY", fmt_SQLD_DPART_ARRAY, 16),
    // row 36
    ROUTE_CTX_COUNT("SQLD_GLOBALINDEX_ARRAY", fmt_SQLD_GLOBALINDEX_ARRAY, 8),
    ROUTE_CTX_COUNT("SQLD_GINDEX_ARRAY", fmt_SQLD_GLOBALINDEX_ARRAY, 8),
    // row 37
    ROUTE_CTX("SQLD_LONG_TCB", fmt_SQLD_TCB_LONG, kSize_SQLD_TCB_LONG),
    ROUTE_CTX("SQLD_TCB_LONG", fmt_SQLD_TCB_LONG, kSize_SQLD_TCB_LONG),
    // row 38
    ROUTE_CTX("SQLD_CSL_TCB", fmt_SQLD_TCB_CSL, kSize_SQLD_TCB_CSL),
    ROUTE_CTX("SQLD_TCB_CSL", fmt_SQLD_TCB_CSL, kSize_SQLD_TCB_CSL),
    // row 39
    ROUTE_DATA_LEN("SQLDA", fmt_SQLDA, 0),
    ROUTE_DATA_LEN("**** CCB SQLDA      ****", fmt_SQLDA, 0),
    ROUTE_DATA_LEN("sqleda", fmt_SQLDA, 0),
    // row 40
    ROUTE_DATA_LEN("DBCB", fmt_SQLE_DBCB, 0),
    ROUTE_DATA_LEN("SQLEDBCB", fmt_SQLE_DBCB, 0),
    ROUTE_DATA_LEN("dbcb", fmt_SQLE_DBCB, 0),
    ROUTE_DATA_LEN("sqledbcb", fmt_SQLE_DBCB, 0),
    ROUTE_DATA_LEN("SQLE_DBCB", fmt_SQLE_DBCB, 0),
    // row 41
    ROUTE_DATA_LEN("**** DRDA ASCB ****", fmt_DrdaAscb, 0),
    // row 42
    ROUTE_DATA_LEN("**** DRDA ATTRIBUTES ****", fmt_DrdaAttributes, 0),
    // row 43
    ROUTE_ENGINE_K("**** AS UCINTERFACE ****", dump_rds_FFDC, 0, 11),
    // row 44
    ROUTE_DATA_LEN("**** DRDA CMNMGR CB ****", fmt_DrdaCmnmgrCb, 0),
    // row 45
    ROUTE_DATA_LEN("**** RECEIVE BUFFER ****", formatDrdaBufferRecord, 0),
    // row 46
    ROUTE_DATA_LEN("**** SEND BUFFERS ****", formatDrdaBufferRecord, 0),
    // row 47
    ROUTE_DATA_LEN("*** INPUT SQLDD ***", fmt_SQLDD, 0),
    ROUTE_DATA_LEN("*** OUTPUT SQLDD ***", fmt_SQLDD, 0),
    ROUTE_DATA_LEN("*** DESCRIBE INPUT SQLDD ***", fmt_SQLDD, 0),
    // row 48
    ROUTE_DATA_LEN("**** DRDA ARCB ****", fmt_DrdaArcb, 0),
    // row 49
    ROUTE_DATA_LEN("**** AR REQUEST LIST ****", fmt_ArRequestList, 0),
    // row 50
    ROUTE_ENGINE_K("**** AR UCINTERFACE ****", dump_rds_FFDC, 0, 11),
    // row 51
    ROUTE_DATA_LEN("QX5RA", fmt_SQLE_QX5RA, 0),
    ROUTE_DATA_LEN("qx5ra", fmt_SQLE_QX5RA, 0),
    // row 52
    ROUTE_ENGINE_K("RDS DBCB", dump_rds_FFDC, 0, 1),
    ROUTE_ENGINE_K("rds dbcb", dump_rds_FFDC, 0, 1),
    // row 53
    ROUTE_ENGINE_K("RDS APPL CB", dump_rds_FFDC, 0, 2),
    ROUTE_ENGINE_K("rds appl cb", dump_rds_FFDC, 0, 2),
    // row 54
    ROUTE_ENGINE_K("RDS AUTHINFO ENTRY", dump_rds_FFDC, 0, 14),
    ROUTE_ENGINE_K("rds authinfo entry", dump_rds_FFDC, 0, 14),
    // row 55
    ROUTE_ENGINE_K("RDS UCINTFC", dump_rds_FFDC, 0, 11),
    ROUTE_ENGINE_K("rds ucintfc", dump_rds_FFDC, 0, 11),
    // row 56
    ROUTE_ENGINE_K("RDS UCINTFC PID", dump_rds_FFDC, 0, 18),
    ROUTE_ENGINE_K("rds ucintfc pid", dump_rds_FFDC, 0, 18),
    // row 57
    ROUTE_ENGINE_K("RDS AGENT CB", dump_rds_FFDC, 0, 3),
    ROUTE_ENGINE_K("rds agent cb", dump_rds_FFDC, 0, 3),
    // row 58
    ROUTE_ENGINE_K("RDS TRAN CB", dump_rds_FFDC, 0, 4),
    ROUTE_ENGINE_K("rds tran cb", dump_rds_FFDC, 0, 4),
    // row 59
    ROUTE_ENGINE_K("RDS NESTED APPL CB", dump_rds_FFDC, 0, 13),
    ROUTE_ENGINE_K("rds nested appl cb", dump_rds_FFDC, 0, 13),
    // row 60
    ROUTE_ENGINE_K("RDS NESTED TRAN CB", dump_rds_FFDC, 0, 5),
    ROUTE_ENGINE_K("rds nested tran cb", dump_rds_FFDC, 0, 5),
    // row 61
    ROUTE_ENGINE_K("RDS COORD CB", dump_rds_FFDC, 0, 6),
    ROUTE_ENGINE_K("rds coord cb", dump_rds_FFDC, 0, 6),
    // row 62
    ROUTE_ENGINE_K("RDS NESTED CB", dump_rds_FFDC, 0, 7),
    ROUTE_ENGINE_K("rds nested cb", dump_rds_FFDC, 0, 7),
    // row 63
    ROUTE_ENGINE_K("RDS INVOCATION LEVEL", dump_rds_FFDC, 0, 8),
    ROUTE_ENGINE_K("rds invocation level", dump_rds_FFDC, 0, 8),
    // row 64
    ROUTE_ENGINE_K("RDS INVOCATION CB", dump_rds_FFDC, 0, 9),
    ROUTE_ENGINE_K("rds invocation cb", dump_rds_FFDC, 0, 9),
    // row 65
    ROUTE_ENGINE_K("RDS SP REGISTERS CB", dump_rds_FFDC, 0, 12),
    ROUTE_ENGINE_K("rds sp registers cb", dump_rds_FFDC, 0, 12),
    // row 66
    ROUTE_ENGINE_K("RDS ACTIVE STMT CB", dump_rds_FFDC, 0, 15),
    ROUTE_ENGINE_K("rds active stmt cb", dump_rds_FFDC, 0, 15),
    // row 67
    ROUTE_ENGINE_K("RDS ACTIVE STMT ENTRY", dump_rds_FFDC, 0, 17),
    ROUTE_ENGINE_K("rds active stmt entry", dump_rds_FFDC, 0, 17),
    // row 68
    ROUTE_ENGINE_K("RDS PART NODE CB", dump_rds_FFDC, 0, 10),
    // row 69
    ROUTE_ENGINE("SECTION ENTRY", sqlra_sqlC_dump_section_entry, 0),
    ROUTE_ENGINE("section entry", sqlra_sqlC_dump_section_entry, 0),
    // row 70
    ROUTE_ENGINE("SIBLING ENTRY", sqlra_sqlC_dump_sibling, 0),
    ROUTE_ENGINE("sibling entry", sqlra_sqlC_dump_sibling, 0),
    ROUTE_ENGINE("FAKED-OUT SIBLING ENTRY", sqlra_sqlC_dump_sibling, 0),
    ROUTE_ENGINE("faked-out sibling entry", sqlra_sqlC_dump_sibling, 0),
    // row 71
    ROUTE_DATA_LEN("SECTION CURSOR INFO", fmt_SectionCursorInfo, 0),
    ROUTE_DATA_LEN("section cursor info", fmt_SectionCursorInfo, 0),
    // row 72
    ROUTE_DATA_LEN("COMMON SECTION INFO", fmt_CommonSectionInfo, 174),
    ROUTE_DATA_LEN("common section info", fmt_CommonSectionInfo, 174),
    // row 73
    ROUTE_ENGINE("CONTEXT MCB", sqlra_sqlC_dump_context_mcb, 0),
    ROUTE_ENGINE("context mcb", sqlra_sqlC_dump_context_mcb, 0),
    // row 74
    ROUTE_ENGINE("APM COMMON INFO", sqlra_sqlWC_dump_common, 0),
    ROUTE_ENGINE("apm common info", sqlra_sqlWC_dump_common, 0),
    // row 75
    ROUTE_ENGINE("CONTEXT MEM CB", sqlra_sqlC_dump_context_mem, 0),
    ROUTE_ENGINE("context mem cb", sqlra_sqlC_dump_context_mem, 0),
    // row 76
    ROUTE_ENGINE("PACKAGE ENTRY", sqlra_sqlC_dump_package, 0),
    ROUTE_ENGINE("package entry", sqlra_sqlC_dump_package, 0),
    // row 77
    ROUTE_ENGINE("CACHED PACKAGE ENTRY", sqlra_cache_dump_package, 0),
    ROUTE_ENGINE("cached package entry", sqlra_cache_dump_package, 0),
    // row 78
    ROUTE_ENGINE("PACKAGE CACHE VARIATION", sqlra_cache_dump_dynamic_variation, 0),
    ROUTE_ENGINE("package cache variation", sqlra_cache_dump_dynamic_variation, 0),
    // row 79
    ROUTE_ENGINE("PACKAGE CACHE ENVIRONMENT", sqlra_cache_dump_dynamic_environment, 0),
    ROUTE_ENGINE("package cache environment", sqlra_cache_dump_dynamic_environment, 0),
    // row 80
    ROUTE_ENGINE("PACKAGE CACHE STATEMENT", sqlra_cache_dump_dynamic_statement, 0),
    ROUTE_ENGINE("package cache statement", sqlra_cache_dump_dynamic_statement, 0),
    // row 81
    ROUTE_ENGINE("PACKAGE CACHE DYNAMIC ANCHOR", sqlra_cache_dump_dynamic_anchor, 0),
    ROUTE_ENGINE("package cache dynamic anchor", sqlra_cache_dump_dynamic_anchor, 0),
    // row 82
    ROUTE_ENGINE("WORKSPACE SIBLING", sqlra_sqlW_dump_sibling, 0),
    ROUTE_ENGINE("workspace sibling", sqlra_sqlW_dump_sibling, 0),
    // row 83
    ROUTE_ENGINE("WORKSPACE ENV_VAR", sqlra_sqlW_dump_env_var, 0),
    ROUTE_ENGINE("workspace env_var", sqlra_sqlW_dump_env_var, 0),
    // row 84
    ROUTE_ENGINE("WORKSPACE STATEMENT", sqlra_sqlW_dump_statement, 0),
    ROUTE_ENGINE("workspace statement", sqlra_sqlW_dump_statement, 0),
    // row 85
    ROUTE_ENGINE("WORKSPACE DHASHA", sqlra_sqlW_dump_dhashcb, 0),
    ROUTE_ENGINE("workspace dhasha", sqlra_sqlW_dump_dhashcb, 0),
    // row 86
    ROUTE_ENGINE("WORKSPACE SECTION ENTRY", sqlra_sqlW_dump_section_entry, 0),
    ROUTE_ENGINE("workspace section entry", sqlra_sqlW_dump_section_entry, 0),
    // row 87
    ROUTE_ENGINE("WORKSPACE PACKAGE", sqlra_sqlW_dump_package, 0),
    ROUTE_ENGINE("workspace package", sqlra_sqlW_dump_package, 0),
    // row 88
    ROUTE_ENGINE("WORKSPACE SHASHA", sqlra_sqlW_dump_shashcb, 0),
    ROUTE_ENGINE("workspace shasha", sqlra_sqlW_dump_shashcb, 0),
    // row 89
    ROUTE_ENGINE("WORKSPACE MHASHCB", sqlra_sqlW_dump_masthcb, 0),
    ROUTE_ENGINE("workspace mhashcb", sqlra_sqlW_dump_masthcb, 0),
    // row 90
    ROUTE_LOGGING("SQLP_DBCB", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLPR_PRCB", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_ACB", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_LFH", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_LFPB", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_LECB", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_LFCB", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLPG_XHDR", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_LRB", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_LSN", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_LCB", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_ALRCB", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_TENTRY", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_TRAN_ENTRY_ARRAY", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLPSHR_CB", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_LTRN", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_GDD_CB", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_LOCK_INFO", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLPG_LOGMGR_CB", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_TRACKING_ENTRY_ALLOC", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLP_TRACKING_ENTRY", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLPG_RENAME_ARRAY", formatSqlpRecord, 0),
    ROUTE_LOGGING("SQLPG_RETRIEVE_ARRAY", formatSqlpRecord, 0),
    // row 91
    ROUTE_DATA_LEN("update bit map", fmt_UpdateBitMap, 0),
    // row 92
    ROUTE_DATA_LEN("CREATOR", fmt_NameText, 0),
    // row 93
    ROUTE_DATA("instruction ptr", fmt_InstructionPtr, 4),
    // row 94
    ROUTE_DATA_LEN("PACKAGE", fmt_NameText, 0),
    // row 95
    ROUTE_DATA("SQLCA", printSqlcaLabelled, 136),
    // row 96
    ROUTE_DATA("Saved RDS SQLCA", printSqlcaLabelled, 136),
    // row 97
    ROUTE_DATA("SECTION NUMBER", fmt_SectionNumber, 2),
    // row 98
    ROUTE_DATA("REQUEST TYPE", fmt_RequestType, 4),
    // row 99
    ROUTE_DATA_LEN("TQCONN", fmt_TQCONN, 60),
    // row 100
    ROUTE_DATA_LEN("TQS_CB", fmt_TQS_CB, 232),
    // row 101
    ROUTE_DATA_LEN("TQS_MEM", fmt_TQS_MEM, 0),
    // row 102
    ROUTE_DATA_LEN("DBMON_TQ_CB", fmt_DBMON_TQ_CB, 44),
    // row 103
    ROUTE_DATA_LEN("BQS_CB", fmt_BQS_CB, 84),
    // row 104
    ROUTE_DATA_LEN("BQS_SPILL_CB", fmt_BQS_SPILL_CB, 24),
    // row 105
    ROUTE_DATA_LEN("Common BQS_SPILL_TABLE", fmt_BQS_SPILL_TABLE, 64),
    ROUTE_DATA_LEN("Cursor BQS_SPILL_TABLE", fmt_BQS_SPILL_TABLE, 64),
    // row 106
    ROUTE_DATA_LEN("Common BQS_SPILL_STATS", fmt_BQS_SPILL_STATS, 12),
    ROUTE_DATA_LEN("Cursor BQS_SPILL_STATS", fmt_BQS_SPILL_STATS, 12),
    // row 107
    ROUTE_DATA_LEN("PEOB", fmt_PEOB, 24),
    // row 108
    ROUTE_DATA_LEN("TQOB", fmt_TQOB, 45),
    // row 109
    ROUTE_DATA("sqkfChannel", fmtFcm_sqkfChannel, 0),
    // row 110
    ROUTE_DATA_LEN("SMP_TQ_INFO", fmt_SMP_TQ_INFO, 20),
    // row 111
    ROUTE_DATA_LEN("TAOB", fmt_TAOB, 250),
    // row 112
    ROUTE_DATA_LEN("SQYA MB ANCHOR", fmt_SQYA_MB_ANCHOR, 8),
    // row 113
    ROUTE_DATA("SQYA MB Anchor Number", fmt_SQYA_MB_ANCHOR_NUMBER, 4),
    // row 114
    ROUTE_DATA_LEN("SQYA MB BUFFER", fmt_SQYA_MB_BUFFER, 28),
    // row 115
    ROUTE_DATA_LEN("SQYA MB Dir Array Element", fmt_SQYA_MB_DIR_ELEMENT, 12),
    // row 116
    ROUTE_DATA_CONST("SQYA ADT Fixed Header", fmt_SQYA_ADT_Record, 32, 0),
    // row 117
    ROUTE_DATA_CONST("SQYA ADT Full Header", fmt_SQYA_ADT_Record, 32, 1),
    // row 118
    ROUTE_DATA_CONST("SQYA ADT Lobified", fmt_SQYA_ADT_Record, 32, 2),
    // row 119
    ROUTE_DATA_CONST("SQYA ADT Total Length Info", fmt_SQYA_ADT_Record, 32, 3),
    // row 120
    ROUTE_DATA_CONST("SQYA ADT Unknown Format", fmt_SQYA_ADT_Record, 32, 4),
    // row 121
    ROUTE_DATA_LEN("SQYT TRF Group Structure", fmt_SQYT_TRF_GROUP, 28),
    // row 122
    ROUTE_DATA_LEN("SQYT TRF UDT Group Arrays", fmt_SQYT_TRF_UDT_GROUP_ARRAYS, 0),
    // row 123
    ROUTE_DATA_LEN("SQYT TRF UDT Group Names", fmt_SQYT_TRF_UDT_GROUP_NAMES, 12),
    // row 124
    ROUTE_DATA_LEN("SQYK Key Transform Control Block", fmt_SQYK_KEYXFORM_CB, 56),
    // row 125
    ROUTE_ENGINE("SQYK Key Transform Thread", sqlng_KTThread_Dump, 0),
    // row 126
    ROUTE_DATA("index in keyXformCBElem array", fmt_SQYK_KEYXFORM_CB_INDEX, 4),
    // row 127
    ROUTE_DATA("keyXformCB address", fmt_SQYK_KEYXFORM_CB_ADDRESS, 4),
    // row 128
    ROUTE_CTX_LEN("SQLB_PAGE", fmt_SQLB_PAGE, 0),
    ROUTE_CTX_LEN(prefix("SQLB_PAGE "), fmt_SQLB_PAGE, 0),
    // row 129
    ROUTE_CTX("SQLB_BPCB", fmt_SQLB_BPCB, 0),
    // row 130
    ROUTE_CTX("SQLB_BPD", fmt_SQLB_BPD, 0),
    // row 131
    ROUTE_CTX("SQLB_FIX_CB", fmt_SQLB_FIX_CB, kSize_SQLB_FIX_CB),
    // row 132
    ROUTE_CTX("SQLB_OBJECT_DESC", fmt_SQLB_OBJECT_DESC, kSize_SQLB_OBJECT_DESC),
    // row 133
    ROUTE_CTX("SQLB_OBJECT_DESC_HEAD", fmt_SQLB_OBJECT_DESC_HEAD, kSize_SQLB_OBJECT_DESC_HEAD),
    // row 134
    ROUTE_CTX("SQLB_pfRequest", fmt_SQLB_pfRequest, 0),
    // row 135
    ROUTE_DATA("SQLB_POOL_CB", fmt_SQLB_POOL_CB, 0),
    // row 136
    ROUTE_TWICE("SQLB_POOL_MAP_CB", fmt_SQLB_POOL_MAP_CB, 0),
    // row 137
    ROUTE_DATA("SQLB_FILE_TOKEN_BITMAP", fmt_SQLB_FILE_TOKEN_BITMAP, 0),
    // row 138
    ROUTE_DATA("SQLB_PD_QUIESCERS", fmt_SQLB_PD_QUIESCERS, 0),
    // row 139
    ROUTE_DATA("SQLB_POOL_ADDRESS_INFO", fmt_SQLB_POOL_ADDRESS_INFO, 0),
    // row 140
    ROUTE_DATA("SQLB_REBAL_INFO", fmt_SQLB_REBAL_INFO, 0),
    // row 141
    ROUTE_DATA("SQLB_PD_POOLCONT_CB", fmt_SQLB_PD_POOLCONT_CB, 0),
    // row 142
    ROUTE_DATA("SQLP_LOG_AT_BKP", fmt_SQLP_LOG_AT_BKP, 0),
    // row 143
    ROUTE_DATA("SQLB_PD_UNCOMMIT_ALTER_INFO", fmt_SQLB_PD_UNCOMMIT_ALTER_INFO, 0),
    // row 144
    ROUTE_DATA("SQLB_PD_ALTER_TS_ENTRY", fmt_SQLB_PD_ALTER_TS_ENTRY, 0),
    // row 145
    ROUTE_CTX("SQLD_IXCB", fmt_SQLD_IXCB, 1840),
    // row 146
    ROUTE_CTX("SQLD_FIELD", fmt_SQLD_FIELD, kSize_SQLD_FIELD),
    // row 147
    ROUTE_CTX("SQLD_KDEF", fmt_SQLD_KDEF, 0),
    // row 148
    ROUTE_CTX("SQLD_IDEF", fmt_SQLD_IDEF, 0),
    // row 149
    ROUTE_CTX("SQLD_KEY", fmt_SQLD_KEY, kSize_SQLD_KEY),
    ROUTE_CTX(prefix("SQLD_KEY "), fmt_SQLD_KEY, kSize_SQLD_KEY),
    // row 150
    ROUTE_CTX_LEN(prefix("SQLD_KEY_Key-part "), hexDumpKeyPart, 0),
    // row 151
    ROUTE_CTX("SQLD_CCB", fmt_SQLD_CCB, 1560),
    // row 152
    ROUTE_CTX_COUNT("SQLD_CCB_DPARTINFO", fmt_SQLD_CCB_DPARTINFO, 16),
    // row 153
    ROUTE_CTX("SQLD_CREATEINX_CB", fmt_SQLD_CREATEINX_CB, 376),
    // row 154
    ROUTE_CTX("SQLD_DFM_WORK", fmt_SQLD_DFM_WORK, 1096),
    // row 155
    ROUTE_CTX("SQLD_DEBUG_CB", fmt_SQLD_DEBUG_CB, kSize_SQLD_DEBUG_CB),
    // row 156
    ROUTE_CTX("COMP_FUNC_ELEMENT", fmt_COMP_FUNC_ELEMENT, 24),
    // row 157
    ROUTE_CTX("COMP_FUNC_VECT", fmt_COMP_FUNC_VECT, 1556),
    // row 158
    ROUTE_CTX("SQLI_IDXCB", fmt_SQLI_IDXCB, 1692),
    // row 159
    ROUTE_CTX("SQLI_SCAN", fmt_sqli_scan, 40),
    // row 160
    ROUTE_CTX("SQLI_CB", fmt_SQLI_CB, 3248),
    // row 161
    ROUTE_CTX("CRI_CB", fmt_CRI_CB, 9304),
    // row 162
    ROUTE_CTX("ACT_PG", fmt_ACT_PG, 280),
    // row 163
    ROUTE_CTX("SQLI_FRPGMAP_DESC", fmt_SQLI_FRPGMAP_DESC, 60),
    // row 164
    ROUTE_CTX("SQLI_FRPG_HDR2", fmt_SQLI_FRPG_HDR2, 0),
    // row 165
    ROUTE_CTX("SQLI_FRPG_HDR1", fmt_SQLI_FRPG_HDR1, 0),
    // row 166
    ROUTE_CTX("SQLI_IXPCR", fmt_SQLI_IXPCR, 720),
    // row 167
    ROUTE_CTX("SQLI_IXPCR_area", fmt_SQLI_IXPCR_area, 0),
    // row 168
    ROUTE_CTX("SQLI_SFGLOB", fmt_SQLI_SFGLOB, 264),
    // row 169
    ROUTE_CTX("SQLI_NODEHDR", fmt_SQLI_NODEHDR, 0),
    // row 170
    ROUTE_CTX("SQLI_ROOTVCTR", fmt_SQLI_ROOTVCTR, 0),
    // row 171
    ROUTE_CTX("SQLI_PAGE_DESC", fmt_SQLI_PAGE_DESC, 192),
    // row 172
    ROUTE_CTX("SQLI_LR_CLEANUP", fmt_SQLI_LR_CLEANUP, 52),
    // row 173
    ROUTE_CTX("schs_data", fmt_schs_data, 7272),
    // row 174
    ROUTE_CTX("SQLI_GLOBAL_area", fmt_SQLI_GLOBAL_area, 0),
    // row 175
    ROUTE_CTX("SQLI_GLOBAL", fmt_SQLI_GLOBAL, 360),
    // row 176
    ROUTE_CTX("SQLP_LRH", fmt_SQLP_LRH, 0),
    // row 177
    ROUTE_CTX("SQLZ_VALUE", fmt_sqlz_value, kSize_sqlz_value),
    // row 178
    ROUTE_CTX("SQLB_LATCH_DEBUG", fmt_SQLB_LATCH_DEBUG, 0),
    // row 179
    ROUTE_CTX("SQLB_GLOBALS", fmt_SQLB_GLOBALS, 0),
    // row 180
    ROUTE_CTX_ARRAY("SqlbFileTblRec", fmt_SqlbFileTblRec, 156),
    // row 181
    ROUTE_DATA("FCM_BQS_UID", fmt_FCM_BQS_UID, 42),
    // row 182
    ROUTE_DATA("FCM_BDS_UID", fmt_FCM_BDS_UID, 36),
    // row 183
    ROUTE_DATA("FCM_BUF_HDR", fmtFcm_FCM_BUF_HDR, 0),
    // row 184
    ROUTE_DATA(prefix("NLSWA:"), fmt_NLSWA, 277),
    // row 185
    ROUTE_CTX("SQLD_RCT_CB", fmt_SQLD_RCT_CB, 116),
    // row 186
    ROUTE_CTX("SQLD_RCT_KEYPART", fmt_SQLD_RCT_KEYPARTS, 32),
    // row 187
    ROUTE_CTX("SQLD_EXTMAP_CB", fmt_SQLD_EXTMAP_CB, 0),
    // row 188
    ROUTE_DATA("Diagnostic Structure", fmt_DiagnosticStructure, 168),
    // row 189
    ROUTE_COUNT_FIRST("Connection Information", fmt_ConnectionInformation, 796),
    // row 190
    ROUTE_DATA("Condition Information", fmt_ConditionInformation, 1140),
    // row 191
    ROUTE_COUNT_FIRST("Message Text", fmt_MessageText, 0),
    // row 192
    ROUTE_COUNT_FIRST("Message Tokens", fmt_MessageTokens, 260),
    // row 193
    ROUTE_DATA("Extended Names", fmt_ExtendedNames, 3371),
    // row 194
    ROUTE_DATA("SQLE GAPPLS", fmt_SQLE_GAPPLS, 0),
    // row 195
    ROUTE_DATA("SQLE GPOOL", fmt_SQLE_GPOOL, 0),
    // row 196
    ROUTE_DATA("SQLE GAPPTBL", fmt_SQLE_GAPPTBL, 0),
    // row 197
    ROUTE_DATA("SQLE APPNODEFAILURE", fmt_SQLE_APPNODEFAILURE, 0),
    // row 198
    ROUTE_DATA("SQLE DISP AGENT", fmt_SQLE_DISP_AGENT, 0),
    // row 199
    ROUTE_DATA("SQLE ACTIVE AGENT", fmt_SQLE_ACTIVE_AGENT, 0),
    // row 200
    ROUTE_DATA_CONST("QG QVDBCB", formatQgControlBlock, 0, 1),
    // row 201
    ROUTE_DATA_CONST("QG QVACB", formatQgControlBlock, 0, 2),
    // row 202
    ROUTE_DATA_CONST("QG APPQVCB", formatQgControlBlock, 0, 3),
    // row 203
    ROUTE_DATA_CONST("QG SERVER ATTRIBUTES", formatQgControlBlock, 0, 4),
    // row 204
    ROUTE_DATA_CONST("QG TRANQVCB", formatQgControlBlock, 0, 10),
    // row 205
    ROUTE_DATA_CONST("QG QVFMP AGTCB", formatQgControlBlock, 0, 5),
    // row 206
    ROUTE_DATA_CONST("QG REQUEST", formatQgControlBlock, 0, 6),
    // row 207
    ROUTE_DATA_CONST("QG FMP_RUNTIME_OBJ", formatQgControlBlock, 0, 8),
    // row 208
    ROUTE_DATA_CONST("QG REMOTE_OPERATION", formatQgControlBlock, 0, 7),
    // row 209
    ROUTE_DATA_CONST("QG REMOTE_CONNECTION", formatQgControlBlock, 0, 9),
    // row 210
    ROUTE_DATA("SQLB_PD_DirtyList", fmt_SQLB_PD_DirtyList, 0),
    // row 211
    ROUTE_DATA("SQLB_HASH_BUCKET_GROUP", fmt_SQLB_HASH_BUCKET_GROUP, 0),
    // row 212
    ROUTE_DATA_CONST("SQLB_CLNR_GROUP_INFO", fmt_SQLB_CLNR_GROUP_INFO, 0, 0),
    // row 213
    ROUTE_DATA("SQLB_PTBL", fmt_SQLB_PTBL, 0),
    // row 214
    ROUTE_DATA("SQLB_ESTORE_CB", fmt_SQLB_ESTORE_CB, 0),
    // row 215
    ROUTE_DATA("SQLB_CLNR_CB", fmt_SQLB_CLNR_CB, 0),
    // row 216
    ROUTE_DATA("SQLB_pfCB", fmt_SQLB_pfCB, 0),
    // row 217
    ROUTE_DATA("SQLB_HATELIST", fmt_SQLB_HATELIST, 0),
    // row 218
    ROUTE_DATA("SQLB_pfQUEUE", fmt_SQLB_pfQUEUE, 0),
    // row 219
    ROUTE_DATA("sqlbVersionTable", fmt_sqlbVersionTable, 0),
    // row 220
    ROUTE_DATA("SQLB_RuntimeBPDefs", fmt_SQLB_RuntimeBPDefs, 0),
    // row 221
    ROUTE_DATA("SQLB_OnDiskBPDefs", fmt_SQLB_OnDiskBPDefs, 0),
    // row 222
    ROUTE_DATA("sqlbVersionEntry", fmt_sqlbVersionEntry, 0),
    // row 223
    ROUTE_DATA("SQLB_BufferPool", fmt_SQLB_BufferPool, 0),
    // row 224
    ROUTE_DATA("SQLB_VIRTUALBUFFERPOOL", fmt_SQLB_VIRTUALBUFFERPOOL, 0),
    // row 225
    ROUTE_DATA_CONST("SQLB_BP_AREA_INFO", fmt_SQLB_BP_AREA_INFO, 0, 0),
    // row 226
    ROUTE_DATA("SQLB_PD_BucketGroupStats", fmt_SQLB_PD_BucketGroupStats, 0),
    // row 227
    ROUTE_DATA("SQLB_CFG_MEM_RECORD", fmt_SQLB_CFG_MEM_RECORD, 0),
    // row 228
    ROUTE_CTX("SQLB_PD_pfRequest", fmt_SQLB_PD_pfRequest, 0),
    // row 229
    ROUTE_CTX("SQLB_BPDS_CB", fmt_SQLB_BPDS_CB, 0),
    // row 230
    ROUTE_ENGINE("SQRA PACKAGE CACHE MCB", sqlra_cache_dump_MCB, 0),
    // row 231
    ROUTE_ENGINE("SQRA CACHED SECTION ENTRY", sqlra_cache_dump_static_section, 0),
    // row 232
    ROUTE_ENGINE("PD SQRA STATIC ANCHOR", sqlra_cache_dump_static_anchor_pd, 0),
    // row 233
    ROUTE_ENGINE("PD SQRA ANCHOR STATEMENT", sqlra_cache_dump_dynamic_anchor_pd, 0),
    // row 234
    ROUTE_DATA("SQLB_AWE_INFO", fmt_SQLB_AWE_INFO, 0),
    // row 235
    ROUTE_DATA("SQLB_PD_AWE_VALUES", fmt_SQLB_PD_AWE_VALUES, 0),
    // row 236
    ROUTE_DATA("SQLB_AUTHID_INFO", fmt_SQLB_AUTHID_INFO, 0),
    // row 237
    ROUTE_DATA("SQLB_BLOCK_DESC", fmt_SQLB_BLOCK_DESC, 0),
    // row 238
    ROUTE_ENGINE("SQRA STATEMENT ID", fmt_sqlra_statement_id, 0),
    // row 239
    ROUTE_ENGINE("SQRA ENVIRONMENT ID", fmt_sqlra_environment_id, 2),
    // row 240
    ROUTE_ENGINE("SQRA VARIATION ID", fmt_sqlra_variation_id, 4),
    // row 241
    ROUTE_ENGINE("SQRA ANCHOR ID", fmt_sqlra_anchor_id, 4),
    // row 242
    ROUTE_ENGINE("SQRA IDS", fmt_pd_sqlra_ids, 0),
    // row 243
    ROUTE_ENGINE("SQRA ANCHOR DEPENDENCY", fmt_sqlra_anchor_dependency, 0),
    // row 244
    ROUTE_ENGINE("SQRA CACHED DEPENDENCY", fmt_sqlra_cached_dependency, 0),
    // row 245
    ROUTE_ENGINE("SQRA DEPENDENT VARIATION", fmt_sqlra_list_dep_var, 0),
    // row 246
    ROUTE_ENGINE("SQRA CACHED STATEMENT MONITOR INFO", fmt_sqlra_stmt_monitor_info, 0),
    // row 247
    ROUTE_ENGINE("SQRA ROUTINE INFO", fmt_sqlra_routine_info, 0),
    // row 248
    ROUTE_ENGINE("SQRA REQUIRED PRIVILAGES", fmt_sqlra_list_req_priv, 0),
    // row 249
    ROUTE_ENGINE("SQRA REQUIRED PRIVILAGES COLAUTH", fmt_sqlra_list_req_priv_colauth, 0),
    // row 250
    ROUTE_ENGINE("SQRA USERTEMP ENTRY", fmt_sqlra_list_usertemp, 0),
    // row 251
    ROUTE_ENGINE("SQRA INVALID VARIATION", fmt_sqlra_list_invalid_var, 0),
    // row 252
    ROUTE_ENGINE("SQRA SHIPPED VARIATION", fmt_sqlra_list_shipped_var, 0),
    // row 253
    ROUTE_ENGINE("SQRA LRU", fmt_sqlra_lru, 0),
    // row 254
    ROUTE_DATA("CATCACHE CB", fmt_CATCACHE_CB, 0),
    // row 255
    ROUTE_DATA_CONST("CATCACHE SYSTABLES ENTRY", fmt_CATCACHE_SYSTABLES_ENTRY, 0, 0),
    // row 256
    ROUTE_DATA_CONST("CATCACHE SYSDBAUTH ENTRY", fmt_CATCACHE_SYSDBAUTH_ENTRY, 0, 0),
    // row 257
    ROUTE_DATA_CONST("CATCACHE SYSRTNS ENTRY", fmt_CATCACHE_SYSRTNS_ENTRY, 0, 0),
    // row 258
    ROUTE_DATA_CONST("CATCACHE SYSRTNS PROCSCHEMA ENTRY", fmt_CATCACHE_SYSRTNS_PROCSCHEMA_ENTRY, 0, 0),
    // row 259
    ROUTE_DATA_CONST("CATCACHE SYSRTNAUTH ENTRY", fmt_CATCACHE_SYSRTNAUTH_ENTRY, 0, 0),
    // row 260
    ROUTE_DATA_CONST("CATCACHE SYSDATATYPES ENTRY", fmt_CATCACHE_SYSDATATYPES_ENTRY, 0, 0),
    // row 261
    ROUTE_DATA_CONST("CATCACHE SYSCODEPROPERTIES ENTRY", fmt_CATCACHE_SYSCODEPROPERTIES_ENTRY, 0, 0),
    // row 262
    ROUTE_DATA_CONST("CATCACHE SYSNODEGROUPS ENTRY", fmt_CATCACHE_SYSNODEGROUPS_ENTRY, 0, 0),
    // row 263
    ROUTE_DATA_CONST("CATCACHE OPTPROFILES ENTRY", fmt_CATCACHE_OPTPROFILES_ENTRY, 0, 0),
    // row 264
    ROUTE_ENGINE("CATCACHE TABLE DESCRIPTOR", dump_pd, 0),
    // row 265
    ROUTE_ENGINE("CATCACHE VIEW DESCRIPTOR", vd_format, 0),
    // row 266
    ROUTE_DATA("CATCACHE RI DESCRIPTOR", sqlrl_rd_format, 0),
    // row 267
    ROUTE_DATA("CATCACHE CHECK DESCRIPTOR", sqlrl_cd_format, 0),
    // row 268
    ROUTE_DATA("CATCACHE TRIGGER DESCRIPTOR", sqlrl_td_format, 0),
    // row 269
    ROUTE_DATA_CONST("CATCACHE ROUTINE DESCRIPTOR", fmt_SYSRTNS_INFO, 0, 0),
    // row 270
    ROUTE_ENGINE("CATCACHE TYPE DESCRIPTOR", dump_type_desc, 0),
    // row 271
    ROUTE_FIRST_WORD("CATCACHE LRU TITLE", fmt_CATCACHE_LRU_TITLE),
    // row 272
    ROUTE_DATA("CATCACHE ANCHOR ENTRY", fmt_CATCACHE_ANCHOR_ENTRY, 0),
    // row 273
    ROUTE_DATA("CATCACHE COMMON ANCHOR", fmt_CATCACHE_COMMON_ANCHOR, 0),
    // row 274
    ROUTE_DATA("CATCACHE POOL INFO", fmt_CATCACHE_POOL_INFO, 0),
    // row 275
    ROUTE_DATA("CATCACHE ANCHOR INFO", fmt_CATCACHE_ANCHOR_INFO, 0),
    // row 276
    ROUTE_FIRST_WORD("CATCACHE DEFUNCT INFO", fmt_CATCACHE_DEFUNCT_INFO),
    // row 277
    ROUTE_ENGINE("APP GROUP MEMORY", fmtAppGroupAPM, 0),
    // row 278
    ROUTE_HADR("HDR DBCB", fmt_HDR_DBCB, 0, "hdrDbcb"),
    // row 279
    ROUTE_HADR("HDR COMM CB", fmt_HDR_COMM_CB, 0, "hdrCommCB"),
    // row 280
    ROUTE_HADR("HDR RECV CB", fmt_HDR_RECV_CB, 0, "hdrRecvCB"),
    // row 281
    ROUTE_HADR("HDR RQST TAKEOVER", fmt_HDR_RQST_TAKEOVER, 40, "hdrRqstTk"),
    // row 282
    ROUTE_HADR("HDR PAGE BLOCK", fmt_HDR_PAGE_BLOCK, 32, "hdrBlockArray"),
    // row 283
    ROUTE_HADR("HDR LOG PAGE", fmt_HDR_LOG_PAGE, 0, "hdrRecvCB.recvBuf"),
    // row 284
    ROUTE_HADR("HDR CURRENT MSG", fmt_HDR_HDR_MSG, 48, "hdrRecvCB.curMsg"),
    // row 285
    ROUTE_HADR("HDR RQST", fmt_HDR_RQST, 24, "hdrRqsts"),
    // row 286
    ROUTE_HADR("HDR DEFERRED COMM RQST", fmt_HDR_RQST, 24, "hdrDeferredCommRqsts"),
    // row 287
    ROUTE_ENGINE("PSM_PVMPROGRAM", psm_pd_print_pvmProgram, 0),
    // row 288
    ROUTE_ENGINE_K("PSM_PVM", psm_pd_print_pvmMemory, 0, 2),
    // row 289
    ROUTE_ENGINE_K("PSM_PVMMEMORY", psm_pd_print_pvmMemory, 0, 1),
    // row 290
    ROUTE_CTX(prefix("PVM PARAM ZVAL"), fmt_sqlz_value, kSize_sqlz_value),
    // row 291
    ROUTE_DATA("STMM_PC_CB", fmt_STMM_PC_CB, 0),
    // row 292
    ROUTE_DATA("STMM_PC_SB", fmt_STMM_PC_SB, 0),
    // row 293
    ROUTE_DATA("STMM_PC_SA", fmt_STMM_PC_SA, 0),
    // row 294
    ROUTE_DATA("STMM_SORT_DB", fmt_STMM_SORT_DB, 0),
    // row 295
    ROUTE_DATA_LEN("STMM_SORT_DB_AOHA", fmt_STMM_SORT_DB_HA, 0),
    // row 296
    ROUTE_DATA_LEN("STMM_SORT_DB_FOHA", fmt_STMM_SORT_DB_HA, 0),
    // row 297
    ROUTE_DATA_LEN("STMM_SORT_DB_CIHA", fmt_STMM_SORT_DB_HA, 0),
    // row 298
    ROUTE_DATA_LEN("STMM_SORT_DB_SHHA", fmt_STMM_SORT_DB_HA, 0),
    // row 299
    ROUTE_DATA("STMM_SORT_SL", fmt_STMM_SORT_SL, 0),
    // row 300
    ROUTE_DATA("STMM_SORT_SB", fmt_STMM_SORT_SB, 0),
    // row 301
    ROUTE_DATA("STMM_OP_ALLOC_MON", fmt_STMM_OP_ALLOC_MON, 0),
    // row 302
    ROUTE_DATA("STMM_HJ_MON", fmt_STMM_HJ_MON, 0),
    // row 303
    ROUTE_DATA("STMM_HJ_PART", fmt_STMM_HJ_PART, 0),
    // row 304
    ROUTE_CTX("SQLB_STMM_BPD", fmt_SQLB_STMM_BPD, 0),
    // row 305
    ROUTE_CTX("SQLB_SIMULATION_AREA", fmt_SQLB_SIMULATION_AREA, 0),
    // row 306
    ROUTE_DATA("STMM_GLOBAL_CB", fmt_STMM_GLOBAL_CB, 0),
    // row 307
    ROUTE_DATA("STMM_SHARED_MEM_AREA_PD", fmt_STMM_SHARED_MEM_AREA_PD, 0),
    // row 308
    ROUTE_DATA("STMM_4BIT", fmt_STMM_4BIT, 0),
    // row 309
    ROUTE_DATA("STMM_MIMO", fmt_STMM_MIMO, 0),
    // row 310
    ROUTE_DATA("STMM_PD_COST_BENEFIT", fmt_STMM_PD_COST_BENEFIT, 0),
    // row 311
    ROUTE_DATA("STMM_SORT_SLID_WIND_DOUBLE", fmt_STMM_SORT_SLID_WIND_DOUBLE, 0),
    // row 312
    ROUTE_DATA("STMM_IS", fmt_STMM_IS, 0),
    // row 313
    ROUTE_DATA("ABPServices", fmt_ABPServices, 168),
    // row 314
    ROUTE_DATA_CONST("ABPDistributor", fmt_ABPDistributor, 10036, 1),
    // row 315
    ROUTE_DATA("ABPTaskProContext (ERROR LIST)", fmt_ABPTaskProContext, 160),
    ROUTE_DATA("ABPTaskProContext (SUSPENDED LIST)", fmt_ABPTaskProContext, 160),
    ROUTE_DATA("ABPTaskProContext (HIGH PRIORITY READY LIST)", fmt_ABPTaskProContext, 160),
    ROUTE_DATA("ABPTaskProContext (LOW PRIORITY READY LIST)", fmt_ABPTaskProContext, 160),
    ROUTE_DATA("ABPTaskProContext (ASSIGNED LIST)", fmt_ABPTaskProContext, 160),
    // row 316
    ROUTE_DATA("ABPTask (NEW FIFO)", fmt_ABPTask, 72),
    ROUTE_DATA("ABPTask (ACTIVE FIFO)", fmt_ABPTask, 72),
    ROUTE_DATA("ABPTask (COMPLETE FIFO)", fmt_ABPTask, 72),
    // row 317
    ROUTE_DATA("XMLC POOL INFO", fmt_XMLC_POOL_INFO, 0),
    // row 318
    ROUTE_DATA("XMLC CB", fmt_XMLC_CB, 0),
    // row 319
    ROUTE_DATA_CONST("XMLC PATH HASH TABLE", fmt_XMLC_HASH_TABLE, 0, 80),
    // row 320
    ROUTE_DATA_CONST("XMLC STRING HASH TABLE", fmt_XMLC_HASH_TABLE, 0, 83),
    // row 321
    ROUTE_DATA("SQLB_DIRTY_LIST", fmt_SQLB_DIRTY_LIST, 0),
    // row 322
    ROUTE_DATA("SQLB_PD_HatelistStats", fmt_SQLB_PD_HatelistStats, 0),
    // row 323
    ROUTE_DATA("SQLB_PD_DirtylistSetStats", fmt_SQLB_PD_DirtylistSetStats, 0),
    // row 324
    ROUTE_DATA("SQLB_PD_DirtylistTotalStats", fmt_SQLB_PD_DirtylistTotalStats, 0),
    // row 325
    ROUTE_DATA("SQLB_PD_BP_PageStats", fmt_SQLB_PD_BP_PageStats, 0),
    // row 326
    ROUTE_DATA_LEN("PACKAGE CACHE STATEMENT TEXT", writeFallbackRows, 0),
    // row 327
    ROUTE_ENGINE("SQRA OUT SQLDD REG OR EXT", sqlddFormatDDToFile, 0),
    ROUTE_ENGINE("SQRA IN SQLDD REG OR EXT", sqlddFormatDDToFile, 0),
    ROUTE_ENGINE("SQRA OUT SQLDD LIGHT", sqlddFormatDDToFile, 0),
    ROUTE_ENGINE("SQRA IN SQLDD LIGHT", sqlddFormatDDToFile, 0),
    // row 328
    ROUTE_ENGINE("SQRA GLOBAL CACHE CB PD", sqlra_print_control_block_data_pd, 0),
    // row 329
    ROUTE_DATA_FIRST("FMP TABLE", fmt_FMP_TABLE, 0, 0),
    // row 330
    ROUTE_DATA_FIRST("FMP PROW", fmt_FMP_PROW, 0, 1),
    // row 331
    ROUTE_DATA_FIRST("FMP PROW POOL THREAD", fmt_FMP_PROW_POOL_THREAD, 0, 1),
    // row 332
    ROUTE_DATA_FIRST("FMP PROW ACTIVE THREAD", fmt_FMP_PROW_ACTIVE_THREAD, 0, 1),
    // row 333
    ROUTE_CTX("SQLD_SEQ", fmt_SQLD_SEQ, 224),
    // row 334
    ROUTE_CTX("SQLD_APPEND_MODE_CACHE", fmt_SQLD_APPEND_MODE_CACHE, 300),
    // row 335
    ROUTE_DATA_LEN("informational text for dump", fmt_InformationalText, 0),
    // row 336
    ROUTE_DATA("SQLKF_CONFIG_CB", fmtFcm_SQLKF_CONFIG_CB, 0),
    // row 337
    ROUTE_DATA("sqkfFastCommManager", fmtFcm_sqkfFastCommManager, 0),
    // row 338
    ROUTE_DATA("sqkfBufferManager", fmtFcm_sqkfBufferManager, 0),
    // row 339
    ROUTE_DATA("sqkfChannelManager", fmtFcm_sqkfChannelManager, 0),
    // row 340
    ROUTE_DATA("sqkfSessionManager", fmtFcm_sqkfSessionManager, 0),
    // row 341
    ROUTE_DATA("sqkfMLNMgr", fmtFcm_sqkfMLNMgr, 0),
    // row 342
    ROUTE_DATA("sqkfBuffer", fmtFcm_sqkfBuffer, 0),
    // row 343
    ROUTE_DATA("sqkfCommSession", fmtFcm_sqkfCommSession, 0),
    // row 344
    ROUTE_DATA("sqkfTcpServices", fmtFcm_sqkfTcpServices, 0),
    // row 345
    ROUTE_DATA("sqkfTcpLink", fmtFcm_sqkfTcpLink, 0),
    // row 346
    ROUTE_DATA("sqkfCommonVector", fmtFcm_sqkfCommonVector, 0),
    // row 347
    ROUTE_DATA("sqkfHandshakeMessage", fmtFcm_sqkfHandshakeMessage, 0),
    // row 348
    ROUTE_DATA("sqkfDataTarget", fmtFcm_sqkfDataTarget, 0),
    // row 349
    ROUTE_DATA("sqkfFullDataTarget", fmtFcm_sqkfFullDataTarget, 0),
    // row 350
    ROUTE_DATA("sqkfCachedDataTarget", fmtFcm_sqkfCachedDataTarget, 0),
    // row 351
    ROUTE_DATA("sqkfDataVector", fmtFcm_sqkfDataVector, 0),
    // row 352
    ROUTE_DATA("sqkfEventTimer", fmtFcm_sqkfEventTimer, 0),
    // row 353
    ROUTE_DATA("sqlkfMemDescEntry", fmtFcm_sqlkfMemDescEntry, 0),
    // row 354
    ROUTE_DATA("sqlkf_node_conn", fmtFcm_sqlkf_node_conn, 0),
    // row 355
    ROUTE_DATA("sqkfSendConduit", fmtFcm_sqkfSendConduit, 0),
    // row 356
    ROUTE_DATA("sqkfRecvConduit", fmtFcm_sqkfRecvConduit, 0),
    // row 357
    ROUTE_DATA("sqkfNodeManager", fmtFcm_sqkfNodeManager, 0),
};

}  // namespace

std::span<const Route> titleTable() { return kTitleTable; }

}  // namespace qx5

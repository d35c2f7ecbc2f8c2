// Formatters the title table names that are not written yet. Each prints
// the record as fallback rows until its own formatter replaces it: the
// author deletes the declaration here, the stub and the list entry in
// pending_targets.cpp, and includes the formatter's header in
// title_table.cpp.
//
// The signatures are fixed by the argument form of the target's row.
#pragma once

#include <cstdint>
#include <span>

#include "bytes.h"
#include "format_context.h"
#include "out.h"

namespace qx5 {

// The names of the targets still pending, in table order.
std::span<const char* const> pendingTargets();

// Stream and data (the length travels in the view).
int32_t fmt_SQLE_ACB(Out& out, Bytes data);
int32_t fmt_SQLE_APPCB(Out& out, Bytes data);
int32_t fmt_SQLE_AGENTCB(Out& out, Bytes data);
int32_t fmt_SQLE_AGENT_PRIVATECB(Out& out, Bytes data);
int32_t fmt_SQLE_TRAN_CB(Out& out, Bytes data);
int32_t fmt_SQLE_APP_SA_CB(Out& out, Bytes data);
int32_t fmt_SQLE_TRAN_PDB_CB(Out& out, Bytes data);
int32_t fmt_SQLE_COORDINATOR_CB(Out& out, Bytes data);
int32_t fmt_SQLE_MASTER_APP_CB(Out& out, Bytes data);
int32_t fmt_SQLE_APP_GROUP_CB(Out& out, Bytes data);
int32_t fmt_SQLE_GAPPLS(Out& out, Bytes data);
int32_t fmt_SQLDA(Out& out, Bytes data);
int32_t fmt_SQLE_DBCB(Out& out, Bytes data);
int32_t fmt_DrdaAscb(Out& out, Bytes data);
int32_t fmt_DrdaAttributes(Out& out, Bytes data);
int32_t fmt_DrdaCmnmgrCb(Out& out, Bytes data);
int32_t formatDrdaBufferRecord(Out& out, Bytes data);
int32_t fmt_SQLDD(Out& out, Bytes data);
int32_t fmt_DrdaArcb(Out& out, Bytes data);
int32_t fmt_ArRequestList(Out& out, Bytes data);
int32_t fmt_SQLE_QX5RA(Out& out, Bytes data);
int32_t fmtFcm_sqkfChannel(Out& out, Bytes data);
int32_t fmt_SQLB_POOL_CB(Out& out, Bytes data);
int32_t fmt_SQLB_FILE_TOKEN_BITMAP(Out& out, Bytes data);
int32_t fmt_SQLB_PD_QUIESCERS(Out& out, Bytes data);
int32_t fmt_SQLB_POOL_ADDRESS_INFO(Out& out, Bytes data);
int32_t fmt_SQLB_REBAL_INFO(Out& out, Bytes data);
int32_t fmt_SQLB_PD_POOLCONT_CB(Out& out, Bytes data);
int32_t fmt_SQLP_LOG_AT_BKP(Out& out, Bytes data);
int32_t fmt_SQLB_PD_UNCOMMIT_ALTER_INFO(Out& out, Bytes data);
int32_t fmt_SQLB_PD_ALTER_TS_ENTRY(Out& out, Bytes data);
int32_t fmtFcm_FCM_BUF_HDR(Out& out, Bytes data);
int32_t fmt_SQLE_GPOOL(Out& out, Bytes data);
int32_t fmt_SQLE_GAPPTBL(Out& out, Bytes data);
int32_t fmt_SQLE_APPNODEFAILURE(Out& out, Bytes data);
int32_t fmt_SQLE_DISP_AGENT(Out& out, Bytes data);
int32_t fmt_SQLE_ACTIVE_AGENT(Out& out, Bytes data);
int32_t fmt_SQLB_PD_DirtyList(Out& out, Bytes data);
int32_t fmt_SQLB_HASH_BUCKET_GROUP(Out& out, Bytes data);
int32_t fmt_SQLB_PTBL(Out& out, Bytes data);
int32_t fmt_SQLB_ESTORE_CB(Out& out, Bytes data);
int32_t fmt_SQLB_CLNR_CB(Out& out, Bytes data);
int32_t fmt_SQLB_pfCB(Out& out, Bytes data);
int32_t fmt_SQLB_HATELIST(Out& out, Bytes data);
int32_t fmt_SQLB_pfQUEUE(Out& out, Bytes data);
int32_t fmt_sqlbVersionTable(Out& out, Bytes data);
int32_t fmt_SQLB_RuntimeBPDefs(Out& out, Bytes data);
int32_t fmt_SQLB_OnDiskBPDefs(Out& out, Bytes data);
int32_t fmt_sqlbVersionEntry(Out& out, Bytes data);
int32_t fmt_SQLB_BufferPool(Out& out, Bytes data);
int32_t fmt_SQLB_VIRTUALBUFFERPOOL(Out& out, Bytes data);
int32_t fmt_SQLB_PD_BucketGroupStats(Out& out, Bytes data);
int32_t fmt_SQLB_CFG_MEM_RECORD(Out& out, Bytes data);
int32_t fmt_SQLB_AWE_INFO(Out& out, Bytes data);
int32_t fmt_SQLB_PD_AWE_VALUES(Out& out, Bytes data);
int32_t fmt_SQLB_AUTHID_INFO(Out& out, Bytes data);
int32_t fmt_SQLB_BLOCK_DESC(Out& out, Bytes data);
int32_t fmt_CATCACHE_CB(Out& out, Bytes data);
int32_t sqlrl_rd_format(Out& out, Bytes data);
int32_t sqlrl_cd_format(Out& out, Bytes data);
int32_t sqlrl_td_format(Out& out, Bytes data);
int32_t fmt_CATCACHE_ANCHOR_ENTRY(Out& out, Bytes data);
int32_t fmt_CATCACHE_COMMON_ANCHOR(Out& out, Bytes data);
int32_t fmt_CATCACHE_POOL_INFO(Out& out, Bytes data);
int32_t fmt_CATCACHE_ANCHOR_INFO(Out& out, Bytes data);
int32_t fmt_STMM_PC_CB(Out& out, Bytes data);
int32_t fmt_STMM_PC_SB(Out& out, Bytes data);
int32_t fmt_STMM_PC_SA(Out& out, Bytes data);
int32_t fmt_STMM_SORT_DB(Out& out, Bytes data);
int32_t fmt_STMM_SORT_DB_HA(Out& out, Bytes data);
int32_t fmt_STMM_SORT_SL(Out& out, Bytes data);
int32_t fmt_STMM_SORT_SB(Out& out, Bytes data);
int32_t fmt_STMM_OP_ALLOC_MON(Out& out, Bytes data);
int32_t fmt_STMM_HJ_MON(Out& out, Bytes data);
int32_t fmt_STMM_HJ_PART(Out& out, Bytes data);
int32_t fmt_STMM_GLOBAL_CB(Out& out, Bytes data);
int32_t fmt_STMM_SHARED_MEM_AREA_PD(Out& out, Bytes data);
int32_t fmt_STMM_4BIT(Out& out, Bytes data);
int32_t fmt_STMM_MIMO(Out& out, Bytes data);
int32_t fmt_STMM_PD_COST_BENEFIT(Out& out, Bytes data);
int32_t fmt_STMM_SORT_SLID_WIND_DOUBLE(Out& out, Bytes data);
int32_t fmt_STMM_IS(Out& out, Bytes data);
int32_t fmt_ABPServices(Out& out, Bytes data);
int32_t fmt_ABPTaskProContext(Out& out, Bytes data);
int32_t fmt_ABPTask(Out& out, Bytes data);
int32_t fmt_XMLC_POOL_INFO(Out& out, Bytes data);
int32_t fmt_XMLC_CB(Out& out, Bytes data);
int32_t fmt_SQLB_DIRTY_LIST(Out& out, Bytes data);
int32_t fmt_SQLB_PD_HatelistStats(Out& out, Bytes data);
int32_t fmt_SQLB_PD_DirtylistSetStats(Out& out, Bytes data);
int32_t fmt_SQLB_PD_DirtylistTotalStats(Out& out, Bytes data);
int32_t fmt_SQLB_PD_BP_PageStats(Out& out, Bytes data);
int32_t fmtFcm_SQLKF_CONFIG_CB(Out& out, Bytes data);
int32_t fmtFcm_sqkfFastCommManager(Out& out, Bytes data);
int32_t fmtFcm_sqkfBufferManager(Out& out, Bytes data);
int32_t fmtFcm_sqkfChannelManager(Out& out, Bytes data);
int32_t fmtFcm_sqkfSessionManager(Out& out, Bytes data);
int32_t fmtFcm_sqkfMLNMgr(Out& out, Bytes data);
int32_t fmtFcm_sqkfBuffer(Out& out, Bytes data);
int32_t fmtFcm_sqkfCommSession(Out& out, Bytes data);
int32_t fmtFcm_sqkfTcpServices(Out& out, Bytes data);
int32_t fmtFcm_sqkfTcpLink(Out& out, Bytes data);
int32_t fmtFcm_sqkfCommonVector(Out& out, Bytes data);
int32_t fmtFcm_sqkfHandshakeMessage(Out& out, Bytes data);
int32_t fmtFcm_sqkfDataTarget(Out& out, Bytes data);
int32_t fmtFcm_sqkfFullDataTarget(Out& out, Bytes data);
int32_t fmtFcm_sqkfCachedDataTarget(Out& out, Bytes data);
int32_t fmtFcm_sqkfDataVector(Out& out, Bytes data);
int32_t fmtFcm_sqkfEventTimer(Out& out, Bytes data);
int32_t fmtFcm_sqlkfMemDescEntry(Out& out, Bytes data);
int32_t fmtFcm_sqlkf_node_conn(Out& out, Bytes data);
int32_t fmtFcm_sqkfSendConduit(Out& out, Bytes data);
int32_t fmtFcm_sqkfRecvConduit(Out& out, Bytes data);
int32_t fmtFcm_sqkfNodeManager(Out& out, Bytes data);

// Stream, data and a constant fixed by the title.
int32_t fmt_SQLB_POOL_MAP_CB(Out& out, Bytes data, int32_t constant);
int32_t formatQgControlBlock(Out& out, Bytes data, int32_t constant);
int32_t fmt_SQLB_CLNR_GROUP_INFO(Out& out, Bytes data, int32_t constant);
int32_t fmt_SQLB_BP_AREA_INFO(Out& out, Bytes data, int32_t constant);
int32_t fmt_CATCACHE_SYSTABLES_ENTRY(Out& out, Bytes data, int32_t constant);
int32_t fmt_CATCACHE_SYSDBAUTH_ENTRY(Out& out, Bytes data, int32_t constant);
int32_t fmt_CATCACHE_SYSRTNS_ENTRY(Out& out, Bytes data, int32_t constant);
int32_t fmt_CATCACHE_SYSRTNS_PROCSCHEMA_ENTRY(Out& out, Bytes data, int32_t constant);
int32_t fmt_CATCACHE_SYSRTNAUTH_ENTRY(Out& out, Bytes data, int32_t constant);
int32_t fmt_CATCACHE_SYSDATATYPES_ENTRY(Out& out, Bytes data, int32_t constant);
int32_t fmt_CATCACHE_SYSCODEPROPERTIES_ENTRY(Out& out, Bytes data, int32_t constant);
int32_t fmt_CATCACHE_SYSNODEGROUPS_ENTRY(Out& out, Bytes data, int32_t constant);
int32_t fmt_CATCACHE_OPTPROFILES_ENTRY(Out& out, Bytes data, int32_t constant);
int32_t fmt_SYSRTNS_INFO(Out& out, Bytes data, int32_t constant);
int32_t fmt_ABPDistributor(Out& out, Bytes data, int32_t constant);
int32_t fmt_XMLC_HASH_TABLE(Out& out, Bytes data, int32_t constant);

// Context form.
int32_t fmt_SQLD_TRAN_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_AGENT_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_TABLE_CACHE_LIST(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_TABLE_CACHE(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLR_TABLE_DEFAULTS(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_LFD_LOCK(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_PARSCAN(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_IXINFO(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_IXKEY(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_REORG_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_OLR_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_OLR_HASH_BUCKET(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_OLR_RIDMAP_ENTRY(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_OLR_SPACE_CACHE(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_OLR_STATE_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_APP_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_DBCB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_BPCB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_BPD(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_pfRequest(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_IXCB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_KDEF(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_IDEF(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_CCB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_CREATEINX_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_DFM_WORK(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_COMP_FUNC_ELEMENT(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_COMP_FUNC_VECT(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_IDXCB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_sqli_scan(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_CRI_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_ACT_PG(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_FRPGMAP_DESC(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_FRPG_HDR2(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_FRPG_HDR1(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_IXPCR(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_IXPCR_area(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_SFGLOB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_NODEHDR(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_ROOTVCTR(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_PAGE_DESC(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_LR_CLEANUP(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_schs_data(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_GLOBAL_area(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLI_GLOBAL(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLP_LRH(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_LATCH_DEBUG(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_GLOBALS(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SqlbFileTblRec(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_RCT_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_RCT_KEYPARTS(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_EXTMAP_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_PD_pfRequest(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_BPDS_CB(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_STMM_BPD(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLB_SIMULATION_AREA(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_SEQ(Out& out, FormatContext& ctx, Bytes data);
int32_t fmt_SQLD_APPEND_MODE_CACHE(Out& out, FormatContext& ctx, Bytes data);

// Context form with a count or the length.
int32_t fmt_SQLB_PAGE(Out& out, FormatContext& ctx, Bytes data, uint32_t count);
int32_t fmt_SQLD_CCB_DPARTINFO(Out& out, FormatContext& ctx, Bytes data, uint32_t count);

// Logging form.
int32_t formatSqlpRecord(Out& out, Bytes data, const char* title, int32_t detail);

// HADR form.
int32_t fmt_HDR_DBCB(Out& out, Bytes data, int32_t flags, const char* label);
int32_t fmt_HDR_COMM_CB(Out& out, Bytes data, int32_t flags, const char* label);
int32_t fmt_HDR_RECV_CB(Out& out, Bytes data, int32_t flags, const char* label);
int32_t fmt_HDR_RQST_TAKEOVER(Out& out, Bytes data, int32_t flags, const char* label);
int32_t fmt_HDR_PAGE_BLOCK(Out& out, Bytes data, int32_t flags, const char* label);
int32_t fmt_HDR_LOG_PAGE(Out& out, Bytes data, int32_t flags, const char* label);
int32_t fmt_HDR_HDR_MSG(Out& out, Bytes data, int32_t flags, const char* label);
int32_t fmt_HDR_RQST(Out& out, Bytes data, int32_t flags, const char* label);

// First word of the data.
int32_t fmt_CATCACHE_LRU_TITLE(Out& out, uint32_t word);
int32_t fmt_CATCACHE_DEFUNCT_INFO(Out& out, uint32_t word);

// Data first.
int32_t fmt_FMP_TABLE(Bytes data, Out& out, int32_t constant);
int32_t fmt_FMP_PROW(Bytes data, Out& out, int32_t constant);
int32_t fmt_FMP_PROW_POOL_THREAD(Bytes data, Out& out, int32_t constant);
int32_t fmt_FMP_PROW_ACTIVE_THREAD(Bytes data, Out& out, int32_t constant);
}  // namespace qx5

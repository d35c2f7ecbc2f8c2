#include "pending_targets.h"

#include "hexrows.h"

namespace qx5 {

namespace {

// What every pending target prints: the bytes it was handed.
int32_t pendingRows(Out& out, const Bytes& data) {
  writeFallbackRows(out, data);
  return 0;
}

// A target handed only the first word of its record shows that word.
int32_t pendingWord(Out& out, uint32_t word) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8),
                            static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 24)};
  return pendingRows(out, Bytes(bytes, 4));
}

}  // namespace

// One stub per signature of the argument forms.
#define PENDING_DATA(name) \
  int32_t name(Out& out, Bytes data) { return pendingRows(out, data); }
#define PENDING_DATA_CONST(name) \
  int32_t name(Out& out, Bytes data, int32_t) { return pendingRows(out, data); }
#define PENDING_CTX(name) \
  int32_t name(Out& out, FormatContext&, Bytes data) { return pendingRows(out, data); }
#define PENDING_CTX_COUNT(name) \
  int32_t name(Out& out, FormatContext&, Bytes data, uint32_t) { return pendingRows(out, data); }
#define PENDING_LOGGING(name) \
  int32_t name(Out& out, Bytes data, const char*, int32_t) { return pendingRows(out, data); }
#define PENDING_HADR(name) \
  int32_t name(Out& out, Bytes data, int32_t, const char*) { return pendingRows(out, data); }
#define PENDING_COUNT_FIRST(name) \
  int32_t name(Out& out, uint32_t, Bytes data) { return pendingRows(out, data); }
#define PENDING_FIRST_WORD(name) \
  int32_t name(Out& out, uint32_t word) { return pendingWord(out, word); }
#define PENDING_DATA_FIRST(name) \
  int32_t name(Bytes data, Out& out, int32_t) { return pendingRows(out, data); }

PENDING_DATA(fmt_SQLE_ACB)
PENDING_DATA(fmt_SQLE_APPCB)
PENDING_DATA(fmt_SQLE_AGENTCB)
PENDING_DATA(fmt_SQLE_AGENT_PRIVATECB)
PENDING_DATA(fmt_SQLE_TRAN_CB)
PENDING_DATA(fmt_SQLE_APP_SA_CB)
PENDING_DATA(fmt_SQLE_TRAN_PDB_CB)
PENDING_DATA(fmt_SQLE_COORDINATOR_CB)
PENDING_DATA(fmt_SQLE_MASTER_APP_CB)
PENDING_DATA(fmt_SQLE_APP_GROUP_CB)
PENDING_DATA(fmt_SQLE_GAPPLS)
PENDING_DATA(fmt_SQLDA)
PENDING_DATA(fmt_SQLE_DBCB)
PENDING_DATA(fmt_DrdaAscb)
PENDING_DATA(fmt_DrdaAttributes)
PENDING_DATA(fmt_DrdaCmnmgrCb)
PENDING_DATA(formatDrdaBufferRecord)
PENDING_DATA(fmt_SQLDD)
PENDING_DATA(fmt_DrdaArcb)
PENDING_DATA(fmt_ArRequestList)
PENDING_DATA(fmt_SQLE_QX5RA)
PENDING_DATA(fmtFcm_sqkfChannel)
PENDING_DATA(fmt_SQLB_POOL_CB)
PENDING_DATA(fmt_SQLB_FILE_TOKEN_BITMAP)
PENDING_DATA(fmt_SQLB_PD_QUIESCERS)
PENDING_DATA(fmt_SQLB_POOL_ADDRESS_INFO)
PENDING_DATA(fmt_SQLB_REBAL_INFO)
PENDING_DATA(fmt_SQLB_PD_POOLCONT_CB)
PENDING_DATA(fmt_SQLP_LOG_AT_BKP)
PENDING_DATA(fmt_SQLB_PD_UNCOMMIT_ALTER_INFO)
PENDING_DATA(fmt_SQLB_PD_ALTER_TS_ENTRY)
PENDING_DATA(fmtFcm_FCM_BUF_HDR)
PENDING_DATA(fmt_SQLE_GPOOL)
PENDING_DATA(fmt_SQLE_GAPPTBL)
PENDING_DATA(fmt_SQLE_APPNODEFAILURE)
PENDING_DATA(fmt_SQLE_DISP_AGENT)
PENDING_DATA(fmt_SQLE_ACTIVE_AGENT)
PENDING_DATA(fmt_SQLB_PD_DirtyList)
PENDING_DATA(fmt_SQLB_HASH_BUCKET_GROUP)
PENDING_DATA(fmt_SQLB_PTBL)
PENDING_DATA(fmt_SQLB_ESTORE_CB)
PENDING_DATA(fmt_SQLB_CLNR_CB)
PENDING_DATA(fmt_SQLB_pfCB)
PENDING_DATA(fmt_SQLB_HATELIST)
PENDING_DATA(fmt_SQLB_pfQUEUE)
PENDING_DATA(fmt_sqlbVersionTable)
PENDING_DATA(fmt_SQLB_RuntimeBPDefs)
PENDING_DATA(fmt_SQLB_OnDiskBPDefs)
PENDING_DATA(fmt_sqlbVersionEntry)
PENDING_DATA(fmt_SQLB_BufferPool)
PENDING_DATA(fmt_SQLB_VIRTUALBUFFERPOOL)
PENDING_DATA(fmt_SQLB_PD_BucketGroupStats)
PENDING_DATA(fmt_SQLB_CFG_MEM_RECORD)
PENDING_DATA(fmt_SQLB_AWE_INFO)
PENDING_DATA(fmt_SQLB_PD_AWE_VALUES)
PENDING_DATA(fmt_SQLB_AUTHID_INFO)
PENDING_DATA(fmt_SQLB_BLOCK_DESC)
PENDING_DATA(fmt_CATCACHE_CB)
PENDING_DATA(sqlrl_rd_format)
PENDING_DATA(sqlrl_cd_format)
PENDING_DATA(sqlrl_td_format)
PENDING_DATA(fmt_CATCACHE_ANCHOR_ENTRY)
PENDING_DATA(fmt_CATCACHE_COMMON_ANCHOR)
PENDING_DATA(fmt_CATCACHE_POOL_INFO)
PENDING_DATA(fmt_CATCACHE_ANCHOR_INFO)
PENDING_DATA(fmt_STMM_PC_CB)
PENDING_DATA(fmt_STMM_PC_SB)
PENDING_DATA(fmt_STMM_PC_SA)
PENDING_DATA(fmt_STMM_SORT_DB)
PENDING_DATA(fmt_STMM_SORT_DB_HA)
PENDING_DATA(fmt_STMM_SORT_SL)
PENDING_DATA(fmt_STMM_SORT_SB)
PENDING_DATA(fmt_STMM_OP_ALLOC_MON)
PENDING_DATA(fmt_STMM_HJ_MON)
PENDING_DATA(fmt_STMM_HJ_PART)
PENDING_DATA(fmt_STMM_GLOBAL_CB)
PENDING_DATA(fmt_STMM_SHARED_MEM_AREA_PD)
PENDING_DATA(fmt_STMM_4BIT)
PENDING_DATA(fmt_STMM_MIMO)
PENDING_DATA(fmt_STMM_PD_COST_BENEFIT)
PENDING_DATA(fmt_STMM_SORT_SLID_WIND_DOUBLE)
PENDING_DATA(fmt_STMM_IS)
PENDING_DATA(fmt_ABPServices)
PENDING_DATA(fmt_ABPTaskProContext)
PENDING_DATA(fmt_ABPTask)
PENDING_DATA(fmt_XMLC_POOL_INFO)
PENDING_DATA(fmt_XMLC_CB)
PENDING_DATA(fmt_SQLB_DIRTY_LIST)
PENDING_DATA(fmt_SQLB_PD_HatelistStats)
PENDING_DATA(fmt_SQLB_PD_DirtylistSetStats)
PENDING_DATA(fmt_SQLB_PD_DirtylistTotalStats)
PENDING_DATA(fmt_SQLB_PD_BP_PageStats)
PENDING_DATA(fmtFcm_SQLKF_CONFIG_CB)
PENDING_DATA(fmtFcm_sqkfFastCommManager)
PENDING_DATA(fmtFcm_sqkfBufferManager)
PENDING_DATA(fmtFcm_sqkfChannelManager)
PENDING_DATA(fmtFcm_sqkfSessionManager)
PENDING_DATA(fmtFcm_sqkfMLNMgr)
PENDING_DATA(fmtFcm_sqkfBuffer)
PENDING_DATA(fmtFcm_sqkfCommSession)
PENDING_DATA(fmtFcm_sqkfTcpServices)
PENDING_DATA(fmtFcm_sqkfTcpLink)
PENDING_DATA(fmtFcm_sqkfCommonVector)
PENDING_DATA(fmtFcm_sqkfHandshakeMessage)
PENDING_DATA(fmtFcm_sqkfDataTarget)
PENDING_DATA(fmtFcm_sqkfFullDataTarget)
PENDING_DATA(fmtFcm_sqkfCachedDataTarget)
PENDING_DATA(fmtFcm_sqkfDataVector)
PENDING_DATA(fmtFcm_sqkfEventTimer)
PENDING_DATA(fmtFcm_sqlkfMemDescEntry)
PENDING_DATA(fmtFcm_sqlkf_node_conn)
PENDING_DATA(fmtFcm_sqkfSendConduit)
PENDING_DATA(fmtFcm_sqkfRecvConduit)
PENDING_DATA(fmtFcm_sqkfNodeManager)
PENDING_DATA_CONST(fmt_SQLB_POOL_MAP_CB)
PENDING_DATA_CONST(formatQgControlBlock)
PENDING_DATA_CONST(fmt_SQLB_CLNR_GROUP_INFO)
PENDING_DATA_CONST(fmt_SQLB_BP_AREA_INFO)
PENDING_DATA_CONST(fmt_CATCACHE_SYSTABLES_ENTRY)
PENDING_DATA_CONST(fmt_CATCACHE_SYSDBAUTH_ENTRY)
PENDING_DATA_CONST(fmt_CATCACHE_SYSRTNS_ENTRY)
PENDING_DATA_CONST(fmt_CATCACHE_SYSRTNS_PROCSCHEMA_ENTRY)
PENDING_DATA_CONST(fmt_CATCACHE_SYSRTNAUTH_ENTRY)
PENDING_DATA_CONST(fmt_CATCACHE_SYSDATATYPES_ENTRY)
PENDING_DATA_CONST(fmt_CATCACHE_SYSCODEPROPERTIES_ENTRY)
PENDING_DATA_CONST(fmt_CATCACHE_SYSNODEGROUPS_ENTRY)
PENDING_DATA_CONST(fmt_CATCACHE_OPTPROFILES_ENTRY)
PENDING_DATA_CONST(fmt_SYSRTNS_INFO)
PENDING_DATA_CONST(fmt_ABPDistributor)
PENDING_DATA_CONST(fmt_XMLC_HASH_TABLE)
PENDING_CTX(fmt_SQLD_TRAN_CB)
PENDING_CTX(fmt_SQLD_AGENT_CB)
PENDING_CTX(fmt_SQLD_TABLE_CACHE_LIST)
PENDING_CTX(fmt_SQLD_TABLE_CACHE)
PENDING_CTX(fmt_SQLR_TABLE_DEFAULTS)
PENDING_CTX(fmt_SQLD_LFD_LOCK)
PENDING_CTX(fmt_SQLD_PARSCAN)
PENDING_CTX(fmt_SQLD_IXINFO)
PENDING_CTX(fmt_SQLD_IXKEY)
PENDING_CTX(fmt_SQLD_REORG_CB)
PENDING_CTX(fmt_SQLD_OLR_CB)
PENDING_CTX(fmt_SQLD_OLR_HASH_BUCKET)
PENDING_CTX(fmt_SQLD_OLR_RIDMAP_ENTRY)
PENDING_CTX(fmt_SQLD_OLR_SPACE_CACHE)
PENDING_CTX(fmt_SQLD_OLR_STATE_CB)
PENDING_CTX(fmt_SQLD_APP_CB)
PENDING_CTX(fmt_SQLD_DBCB)
PENDING_CTX(fmt_SQLB_BPCB)
PENDING_CTX(fmt_SQLB_BPD)
PENDING_CTX(fmt_SQLB_pfRequest)
PENDING_CTX(fmt_SQLD_IXCB)
PENDING_CTX(fmt_SQLD_KDEF)
PENDING_CTX(fmt_SQLD_IDEF)
PENDING_CTX(fmt_SQLD_CCB)
PENDING_CTX(fmt_SQLD_CREATEINX_CB)
PENDING_CTX(fmt_SQLD_DFM_WORK)
PENDING_CTX(fmt_COMP_FUNC_ELEMENT)
PENDING_CTX(fmt_COMP_FUNC_VECT)
PENDING_CTX(fmt_SQLI_IDXCB)
PENDING_CTX(fmt_sqli_scan)
PENDING_CTX(fmt_SQLI_CB)
PENDING_CTX(fmt_CRI_CB)
PENDING_CTX(fmt_ACT_PG)
PENDING_CTX(fmt_SQLI_FRPGMAP_DESC)
PENDING_CTX(fmt_SQLI_FRPG_HDR2)
PENDING_CTX(fmt_SQLI_FRPG_HDR1)
PENDING_CTX(fmt_SQLI_IXPCR)
PENDING_CTX(fmt_SQLI_IXPCR_area)
PENDING_CTX(fmt_SQLI_SFGLOB)
PENDING_CTX(fmt_SQLI_NODEHDR)
PENDING_CTX(fmt_SQLI_ROOTVCTR)
PENDING_CTX(fmt_SQLI_PAGE_DESC)
PENDING_CTX(fmt_SQLI_LR_CLEANUP)
PENDING_CTX(fmt_schs_data)
PENDING_CTX(fmt_SQLI_GLOBAL_area)
PENDING_CTX(fmt_SQLI_GLOBAL)
PENDING_CTX(fmt_SQLP_LRH)
PENDING_CTX(fmt_SQLB_LATCH_DEBUG)
PENDING_CTX(fmt_SQLB_GLOBALS)
PENDING_CTX(fmt_SqlbFileTblRec)
PENDING_CTX(fmt_SQLD_RCT_CB)
PENDING_CTX(fmt_SQLD_RCT_KEYPARTS)
PENDING_CTX(fmt_SQLD_EXTMAP_CB)
PENDING_CTX(fmt_SQLB_PD_pfRequest)
PENDING_CTX(fmt_SQLB_BPDS_CB)
PENDING_CTX(fmt_SQLB_STMM_BPD)
PENDING_CTX(fmt_SQLB_SIMULATION_AREA)
PENDING_CTX(fmt_SQLD_SEQ)
PENDING_CTX(fmt_SQLD_APPEND_MODE_CACHE)
PENDING_CTX_COUNT(fmt_SQLB_PAGE)
PENDING_CTX_COUNT(fmt_SQLD_CCB_DPARTINFO)
PENDING_LOGGING(formatSqlpRecord)
PENDING_HADR(fmt_HDR_DBCB)
PENDING_HADR(fmt_HDR_COMM_CB)
PENDING_HADR(fmt_HDR_RECV_CB)
PENDING_HADR(fmt_HDR_RQST_TAKEOVER)
PENDING_HADR(fmt_HDR_PAGE_BLOCK)
PENDING_HADR(fmt_HDR_LOG_PAGE)
PENDING_HADR(fmt_HDR_HDR_MSG)
PENDING_HADR(fmt_HDR_RQST)
PENDING_FIRST_WORD(fmt_CATCACHE_LRU_TITLE)
PENDING_FIRST_WORD(fmt_CATCACHE_DEFUNCT_INFO)
PENDING_DATA_FIRST(fmt_FMP_TABLE)
PENDING_DATA_FIRST(fmt_FMP_PROW)
PENDING_DATA_FIRST(fmt_FMP_PROW_POOL_THREAD)
PENDING_DATA_FIRST(fmt_FMP_PROW_ACTIVE_THREAD)

namespace {
// The list ends in a null marker, so it stays well-formed when the last
// pending name leaves it.
constexpr const char* kPendingTargets[] = {
    "fmt_SQLE_ACB",
    "fmt_SQLE_APPCB",
    "fmt_SQLE_AGENTCB",
    "fmt_SQLE_AGENT_PRIVATECB",
    "fmt_SQLE_TRAN_CB",
    "fmt_SQLE_APP_SA_CB",
    "fmt_SQLE_TRAN_PDB_CB",
    "fmt_SQLE_COORDINATOR_CB",
    "fmt_SQLE_MASTER_APP_CB",
    "fmt_SQLE_APP_GROUP_CB",
    "fmt_SQLD_TRAN_CB",
    "fmt_SQLD_AGENT_CB",
    "fmt_SQLD_TABLE_CACHE_LIST",
    "fmt_SQLE_GAPPLS",
    "fmt_SQLD_TABLE_CACHE",
    "fmt_SQLR_TABLE_DEFAULTS",
    "fmt_SQLD_LFD_LOCK",
    "fmt_SQLD_PARSCAN",
    "fmt_SQLD_IXINFO",
    "fmt_SQLD_IXKEY",
    "fmt_SQLD_REORG_CB",
    "fmt_SQLD_OLR_CB",
    "fmt_SQLD_OLR_HASH_BUCKET",
    "fmt_SQLD_OLR_RIDMAP_ENTRY",
    "fmt_SQLD_OLR_SPACE_CACHE",
    "fmt_SQLD_OLR_STATE_CB",
    "fmt_SQLD_APP_CB",
    "fmt_SQLD_DBCB",
    "fmt_SQLDA",
    "fmt_SQLE_DBCB",
    "fmt_DrdaAscb",
    "fmt_DrdaAttributes",
    "fmt_DrdaCmnmgrCb",
    "formatDrdaBufferRecord",
    "fmt_SQLDD",
    "fmt_DrdaArcb",
    "fmt_ArRequestList",
    "fmt_SQLE_QX5RA",
    "formatSqlpRecord",
    "fmtFcm_sqkfChannel",
    "fmt_SQLB_PAGE",
    "fmt_SQLB_BPCB",
    "fmt_SQLB_BPD",
    "fmt_SQLB_pfRequest",
    "fmt_SQLB_POOL_CB",
    "fmt_SQLB_POOL_MAP_CB",
    "fmt_SQLB_FILE_TOKEN_BITMAP",
    "fmt_SQLB_PD_QUIESCERS",
    "fmt_SQLB_POOL_ADDRESS_INFO",
    "fmt_SQLB_REBAL_INFO",
    "fmt_SQLB_PD_POOLCONT_CB",
    "fmt_SQLP_LOG_AT_BKP",
    "fmt_SQLB_PD_UNCOMMIT_ALTER_INFO",
    "fmt_SQLB_PD_ALTER_TS_ENTRY",
    "fmt_SQLD_IXCB",
    "fmt_SQLD_KDEF",
    "fmt_SQLD_IDEF",
    "fmt_SQLD_CCB",
    "fmt_SQLD_CCB_DPARTINFO",
    "fmt_SQLD_CREATEINX_CB",
    "fmt_SQLD_DFM_WORK",
    "fmt_COMP_FUNC_ELEMENT",
    "fmt_COMP_FUNC_VECT",
    "fmt_SQLI_IDXCB",
    "fmt_sqli_scan",
    "fmt_SQLI_CB",
    "fmt_CRI_CB",
    "fmt_ACT_PG",
    "fmt_SQLI_FRPGMAP_DESC",
    "fmt_SQLI_FRPG_HDR2",
    "fmt_SQLI_FRPG_HDR1",
    "fmt_SQLI_IXPCR",
    "fmt_SQLI_IXPCR_area",
    "fmt_SQLI_SFGLOB",
    "fmt_SQLI_NODEHDR",
    "fmt_SQLI_ROOTVCTR",
    "fmt_SQLI_PAGE_DESC",
    "fmt_SQLI_LR_CLEANUP",
    "fmt_schs_data",
    "fmt_SQLI_GLOBAL_area",
    "fmt_SQLI_GLOBAL",
    "fmt_SQLP_LRH",
    "fmt_SQLB_LATCH_DEBUG",
    "fmt_SQLB_GLOBALS",
    "fmt_SqlbFileTblRec",
    "fmtFcm_FCM_BUF_HDR",
    "fmt_SQLD_RCT_CB",
    "fmt_SQLD_RCT_KEYPARTS",
    "fmt_SQLD_EXTMAP_CB",
    "fmt_SQLE_GPOOL",
    "fmt_SQLE_GAPPTBL",
    "fmt_SQLE_APPNODEFAILURE",
    "fmt_SQLE_DISP_AGENT",
    "fmt_SQLE_ACTIVE_AGENT",
    "formatQgControlBlock",
    "fmt_SQLB_PD_DirtyList",
    "fmt_SQLB_HASH_BUCKET_GROUP",
    "fmt_SQLB_CLNR_GROUP_INFO",
    "fmt_SQLB_PTBL",
    "fmt_SQLB_ESTORE_CB",
    "fmt_SQLB_CLNR_CB",
    "fmt_SQLB_pfCB",
    "fmt_SQLB_HATELIST",
    "fmt_SQLB_pfQUEUE",
    "fmt_sqlbVersionTable",
    "fmt_SQLB_RuntimeBPDefs",
    "fmt_SQLB_OnDiskBPDefs",
    "fmt_sqlbVersionEntry",
    "fmt_SQLB_BufferPool",
    "fmt_SQLB_VIRTUALBUFFERPOOL",
    "fmt_SQLB_BP_AREA_INFO",
    "fmt_SQLB_PD_BucketGroupStats",
    "fmt_SQLB_CFG_MEM_RECORD",
    "fmt_SQLB_PD_pfRequest",
    "fmt_SQLB_BPDS_CB",
    "fmt_SQLB_AWE_INFO",
    "fmt_SQLB_PD_AWE_VALUES",
    "fmt_SQLB_AUTHID_INFO",
    "fmt_SQLB_BLOCK_DESC",
    "fmt_CATCACHE_CB",
    "fmt_CATCACHE_SYSTABLES_ENTRY",
    "fmt_CATCACHE_SYSDBAUTH_ENTRY",
    "fmt_CATCACHE_SYSRTNS_ENTRY",
    "fmt_CATCACHE_SYSRTNS_PROCSCHEMA_ENTRY",
    "fmt_CATCACHE_SYSRTNAUTH_ENTRY",
    "fmt_CATCACHE_SYSDATATYPES_ENTRY",
    "fmt_CATCACHE_SYSCODEPROPERTIES_ENTRY",
    "fmt_CATCACHE_SYSNODEGROUPS_ENTRY",
    "fmt_CATCACHE_OPTPROFILES_ENTRY",
    "sqlrl_rd_format",
    "sqlrl_cd_format",
    "sqlrl_td_format",
    "fmt_SYSRTNS_INFO",
    "fmt_CATCACHE_LRU_TITLE",
    "fmt_CATCACHE_ANCHOR_ENTRY",
    "fmt_CATCACHE_COMMON_ANCHOR",
    "fmt_CATCACHE_POOL_INFO",
    "fmt_CATCACHE_ANCHOR_INFO",
    "fmt_CATCACHE_DEFUNCT_INFO",
    "fmt_HDR_DBCB",
    "fmt_HDR_COMM_CB",
    "fmt_HDR_RECV_CB",
    "fmt_HDR_RQST_TAKEOVER",
    "fmt_HDR_PAGE_BLOCK",
    "fmt_HDR_LOG_PAGE",
    "fmt_HDR_HDR_MSG",
    "fmt_HDR_RQST",
    "fmt_STMM_PC_CB",
    "fmt_STMM_PC_SB",
    "fmt_STMM_PC_SA",
    "fmt_STMM_SORT_DB",
    "fmt_STMM_SORT_DB_HA",
    "fmt_STMM_SORT_SL",
    "fmt_STMM_SORT_SB",
    "fmt_STMM_OP_ALLOC_MON",
    "fmt_STMM_HJ_MON",
    "fmt_STMM_HJ_PART",
    "fmt_SQLB_STMM_BPD",
    "fmt_SQLB_SIMULATION_AREA",
    "fmt_STMM_GLOBAL_CB",
    "fmt_STMM_SHARED_MEM_AREA_PD",
    "fmt_STMM_4BIT",
    "fmt_STMM_MIMO",
    "fmt_STMM_PD_COST_BENEFIT",
    "fmt_STMM_SORT_SLID_WIND_DOUBLE",
    "fmt_STMM_IS",
    "fmt_ABPServices",
    "fmt_ABPDistributor",
    "fmt_ABPTaskProContext",
    "fmt_ABPTask",
    "fmt_XMLC_POOL_INFO",
    "fmt_XMLC_CB",
    "fmt_XMLC_HASH_TABLE",
    "fmt_SQLB_DIRTY_LIST",
    "fmt_SQLB_PD_HatelistStats",
    "fmt_SQLB_PD_DirtylistSetStats",
    "fmt_SQLB_PD_DirtylistTotalStats",
    "fmt_SQLB_PD_BP_PageStats",
    "fmt_FMP_TABLE",
    "fmt_FMP_PROW",
    "fmt_FMP_PROW_POOL_THREAD",
    "fmt_FMP_PROW_ACTIVE_THREAD",
    "fmt_SQLD_SEQ",
    "fmt_SQLD_APPEND_MODE_CACHE",
    "fmtFcm_SQLKF_CONFIG_CB",
    "fmtFcm_sqkfFastCommManager",
    "fmtFcm_sqkfBufferManager",
    "fmtFcm_sqkfChannelManager",
    "fmtFcm_sqkfSessionManager",
    "fmtFcm_sqkfMLNMgr",
    "fmtFcm_sqkfBuffer",
    "fmtFcm_sqkfCommSession",
    "fmtFcm_sqkfTcpServices",
    "fmtFcm_sqkfTcpLink",
    "fmtFcm_sqkfCommonVector",
    "fmtFcm_sqkfHandshakeMessage",
    "fmtFcm_sqkfDataTarget",
    "fmtFcm_sqkfFullDataTarget",
    "fmtFcm_sqkfCachedDataTarget",
    "fmtFcm_sqkfDataVector",
    "fmtFcm_sqkfEventTimer",
    "fmtFcm_sqlkfMemDescEntry",
    "fmtFcm_sqlkf_node_conn",
    "fmtFcm_sqkfSendConduit",
    "fmtFcm_sqkfRecvConduit",
    "fmtFcm_sqkfNodeManager",
    nullptr,
};
}  // namespace

std::span<const char* const> pendingTargets() {
  return std::span<const char* const>(kPendingTargets, std::size(kPendingTargets) - 1);
}

}  // namespace qx5

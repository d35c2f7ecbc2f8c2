/*
 * Names problem-determination types and prints their records. A title such as
 * "PDTYPE#type#function#probe" is parsed into three numbers; the type number is then split into
 * product, component and type, which the engine's index services and the constant tables here turn
 * into a name. decodePdTitle() joins that name with the engine's component and function names,
 * while formatPdRecord() passes the type number and the bytes to the engine's formatter. The
 * tables are read-only, but record formatting goes through one shared buffer, so two such calls
 * must not overlap.
 */
#include "pdtypes.h"

#include <cctype>
#include <cstring>
#include <limits>
#include <span>

#include "fmt.h"
#include "platform/engine.h"
#include "platform/pd_engine.h"

namespace qx5 {

namespace {

// A component's type table: its slots in order; the slots past the names
// are empty.
struct PdComponentTypes {
  // Component index as the engine's lookup returns it, used as the search key by componentTypes().
  // It is not the row's position in the table.
  uint32_t component;
  // Number of type numbers the component accepts, which can exceed the number of names. A type
  // below this but past the names gives an empty string, while a type at or above it gives the
  // default name.
  uint32_t slots;
  // Indexed directly by type number, so a name inserted or removed in the middle would shift the
  // meaning of those after it. The span refers to a constant array with static lifetime and owns
  // nothing.
  std::span<const char* const> names;
};

// Plays the part for the generic types that the slots field plays for a component: 61 names are
// listed, so types 61 to 65 are accepted but have no name.
constexpr uint32_t kGenericSlots = 66;
// Sizes the count table below and is also the upper bound that pdTypeName() checks before it
// indexes that table with a product.
constexpr uint32_t kProductRows = 4;
// Components per product row, by product index.
constexpr uint32_t kProductComponentCounts[kProductRows] = {0, 0, 0, 184};

// The generic types (product index 0): 66 slots, rows 61 to 65 empty.
constexpr const char* kGenericTypeNames[] = {
    "PD_TYPE_DEFAULT", "PD_TYPE_PTR", "PD_TYPE_NCONST", "PD_TYPE_UINT", "PD_TYPE_HEXDUMP", "PD_TYPE_STRING",
    "PD_TYPE_STRINGN", "PD_TYPE_CORRELATOR", "PD_TYPE_CORRELATION_TOKEN", "PD_TYPE_CORR_HIERARCHY",
    "PD_TYPE_QX5_CORRELATION_TOKEN", "PD_TYPE_SINT", "PD_TYPE_HEXINT", "PD_TYPE_PROCESS_ID", "PD_TYPE_FILE_NAME",
    "PD_TYPE_DIR_NAME", "PD_TYPE_CMD", "PD_TYPE_PROCESS_NAME", "PD_TYPE_LIB_NAME", "PD_TYPE_UNIX_IPC_KEY",
    "PD_TYPE_UNIX_IPC_ID", "PD_TYPE_UNIX_IPC_OWNER", "PD_TYPE_FILE_DESCRIPTOR", "PD_TYPE_MIN", "PD_TYPE_MAX",
    "PD_TYPE_DB_PART", "PD_TYPE_DB_PART_TYPE", "PD_TYPE_QX5_INSTANCE", "PD_TYPE_DIAG_LOG_REC", "PD_TYPE_SIGNAL",
    "PD_TYPE_SIGINFO", "PD_TYPE_CHAR", "PD_TYPE_BOOL", "PD_TYPE_DECIMAL", "PD_TYPE_BITMASK", "PD_TYPE_ECFID",
    "PD_TYPE_CODEPATH", "PD_TYPE_TIMEOUT", "PD_TYPE_HEXDUMP_SIZEOF", "PD_TYPE_LINE_NUMBER", "PD_TYPE_FUNCPTR",
    "PD_TYPE_SOCKET", "PD_TYPE_SOCKADDR", "PD_TYPE_UID", "PD_TYPE_GID", "PD_TYPE_DEVICE_NUMBER",
    "PD_TYPE_INODE_NUMBER", "PD_TYPE_FILE_MODE", "PD_TYPE_FILE_SIZE", "PD_TYPE_RLIM_FILE_CUR", "PD_TYPE_RLIM_FILE_MAX",
    "PD_TYPE_HANDLE", "PD_TYPE_PointerArray", "PD_TYPE_FUNC_NAME", "PD_TYPE_LIBRARY_PATH", "PD_TYPE_FILE_OFFSET",
    "PD_TYPE_EXPECTED_STRING", "PD_TYPE_ACTUAL_STRING", "PD_TYPE_THREAD_ID", "PD_TYPE_TASK_ID", "PD_TYPE_EUID",
};

// component 0 (34 slots; slots 29 to 33 empty)
constexpr const char* kComponent0Types[] = {
    "PD_PROD_QX5_TYPE_NONE", "PD_QX5_TYPE_OPCODE", "PD_QX5_TYPE_SQLCA", "PD_QX5_TYPE_SQLM_EM_OF", "PD_TYPE_MESSAGE",
    "PD_TYPE_MSG_TOKEN", "PD_TYPE_SQLO_PID", "PD_TYPE_ZRC", "PD_TYPE_WAITSTATUS", "PD_TYPE_POOL_ID",
    "PD_TYPE_OBJECT_ID", "PD_TYPE_BID", "PD_TYPE_RID", "PD_TYPE_LOCK_DURATION", "PD_TYPE_LOCK_MODE",
    "PD_TYPE_LOCK_NAME", "PD_TYPE_LSN", "PD_TYPE_NODE", "PD_TYPE_INTERNAL_18", "PD_TYPE_INTERNAL_19",
    "PD_TYPE_SQLCODE", "PD_TYPE_SQLDD", "PD_TYPE_SQLDD_EXTENSION", "PD_TYPE_COMCONDITION", "PD_TYPE_APP_CTX_PTR",
    "PD_TYPE_BINDUMP", "PD_QX5_TYPE_SQLSTATE", "PD_QX5_TYPE_VENDOR_RC", "PD_QX5_TYPE_KVR_RC",
};
// component 2 (28 slots)
constexpr const char* kComponent2Types[] = {
    "PD_SQLT_SQLB_TYPE_NONE", "PD_TYPE_SQLB_BPD", "PD_TYPE_SQLB_PAGE_KEY", "PD_TYPE_SQLB_OBJECT",
    "PD_TYPE_SQLB_OBJECT_DESC_HEAD", "PD_TYPE_SQLB_OBJECT_DESC", "PD_TYPE_SQLB_BPCB", "PD_TYPE_SQLB_GLOBALS",
    "PD_TYPE_SQLB_FIX_CB", "PD_TYPE_SQLB_POOL_CB", "PD_TYPE_SQLB_PAGE_HEAD", "PD_TYPE_SQLB_PAGE",
    "PD_TYPE_SQLB_DIRECT_READ_CB", "PD_TYPE_SQLB_DIRECT_WRITE_CB", "PD_TYPE_SQLB_POOL_MAP_CB",
    "PD_TYPE_SQLB_POOLCONT_CB", "PD_TYPE_SQLB_PTBL", "PD_TYPE_SQLB_BufferPool", "PD_TYPE_SQLB_PAGESIZE_TYPE",
    "PD_TYPE_SQLB_POOL_ID", "PD_TYPE_SQLB_BUFFERPOOL_CB", "PD_TYPE_SQLB_POOL_FLAGS", "PD_TYPE_SQLB_PAGE_ID",
    "PD_TYPE_SQLB_CONTAINER_ID", "PD_TYPE_SQLB_CONTAINER_SPEC", "PD_TYPE_SQLB_MAP_TRACE", "PD_TYPE_SQLB_MAP_INFO",
    "PD_TYPE_SQLB_DIRTY_LIST",
};
// component 4 (28 slots)
constexpr const char* kComponent4Types[] = {
    "PD_SQLT_SQLD_TYPE_NONE", "PD_TYPE_SQLD_POOL_ID", "PD_TYPE_SQLD_OBJECT_ID", "PD_TYPE_SQLD_OBJECT_CLASS",
    "PD_TYPE_SQLD_CURSOR_BIT", "PD_TYPE_SQLD_SCAN_LOCK_INTENT", "PD_TYPE_SQLD_ISOLATION", "PD_TYPE_SQLD_SCAN_FLAGS_1",
    "PD_TYPE_SQLD_SCAN_FLAGS_2", "PD_TYPE_SQLD_IX_STARTKEY", "PD_TYPE_SQLD_IX_ENDKEY", "PD_TYPE_SQLD_CCB_OUT",
    "PD_TYPE_SQLD_DMSWA_MODE", "PD_TYPE_SQLD_NUMVALS", "PD_TYPE_SQLD_RID", "PD_TYPE_SQLZ_RID", "PD_TYPE_SQLD_CCBPTR",
    "PD_TYPE_SQLD_RES_ID", "PD_TYPE_SQLD_PAGESLOT", "PD_TYPE_SQLD_WORKAREAS", "PD_TYPE_SQLD_TCB_MEMFLAGS",
    "PD_TYPE_SQLD_TCB_DISKFLAGS", "PD_TYPE_SQLD_OBJECT_TYPE", "PD_TYPE_SQLD_OBJTAB_DESC", "PD_TYPE_SQLD_OBJTAB_DESC2",
    "PD_TYPE_SQLD_OBJTAB_REC", "PD_TYPE_SQLD_DEBUG_CB", "PD_TYPE_SQLD_TCB_FIXFLAGS",
};
// component 10 (5 slots)
constexpr const char* kComponent10Types[] = {
    "PD_SQLT_SQLJ_TYPE_NONE", "PD_TYPE_DDM_CODEPOINT", "PD_TYPE_DDM_OBJECT", "PD_TYPE_FDOCA_ERROR",
    "PD_TYPE_DRDA_TYPDEF",
};
// component 15 (45 slots; slots 40 to 44 empty)
constexpr const char* kComponent15Types[] = {
    "PD_SQLT_SQLO_TYPE_NONE", "PD_TYPE_SQO_FILE_HDL", "PD_TYPE_LOAD_FLAGS", "PD_TYPE_SQLO_QUE_DESC",
    "PD_TYPE_SQLO_MSG_HDR", "PD_TYPE_INTERNAL_5", "PD_TYPE_INTERNAL_6", "PD_TYPE_INTERNAL_7", "PD_TYPE_INTERNAL_8",
    "PD_TYPE_INTERNAL_9", "PD_TYPE_INTERNAL_10", "PD_TYPE_INTERNAL_11", "PD_TYPE_INTERNAL_12", "PD_TYPE_LATCH_MODE",
    "PD_TYPE_INTERNAL_14", "PD_TYPE_INTERNAL_15", "PD_TYPE_LATCH_ID", "PD_TYPE_XWAITERS", "PD_TYPE_SWAITERS",
    "PD_TYPE_INTERNAL_19", "PD_TYPE_INTERNAL_20", "PD_TYPE_StackWalk", "PD_TYPE_INTERNAL_22", "PD_TYPE_SEC_ATTR",
    "PD_TYPE_SEC_DESC", "PD_TYPE_SID", "PD_TYPE_TID", "PD_TYPE_ACL", "PD_TYPE_EDU_NAME", "PD_TYPE_SCHED_POLICY",
    "PD_TYPE_SCHED_PRIORITY", "PD_TYPE_LATCH_WAIT_TIME", "PD_TYPE_SYSV_QUEUE_ID", "PD_TYPE_SQLO_IPCWAITPOST",
    "PD_TYPE_SQLO_EDUWAITPOST", "PD_TYPE_sqlo_WaitPostThreshold", "PD_TYPE_PostCode", "PD_TYPE_NUM_1K_BLOCKS",
    "PD_TYPE_RAW_DEVICE_CONTROLLER", "PD_TYPE_SQLO_IOPRIORITY",
};
// component 16 (35 slots; slots 12 to 34 empty)
constexpr const char* kComponent16Types[] = {
    "PD_SQLT_SQLP_TYPE_NONE", "PD_TYPE_SQLP_LSN", "PD_TYPE_SQLP_LSN8", "PD_TYPE_SQLP_TID", "PD_TYPE_SQLP_TID8",
    "PD_TYPE_SQLP_GXID_DATA", "PD_TYPE_SQLP_LOCKNAME", "PD_TYPE_SQLP_LOCK_INFO", "PD_TYPE_SQLP_LRB",
    "PD_TYPE_SQLP_LRH", "PD_TYPE_SQLP_ALRCB", "PD_TYPE_SQLP_LFPB",
};
// component 21 (7 slots; slots 2 to 6 empty)
constexpr const char* kComponent21Types[] = {
    "PD_SQLT_SQLU_TYPE_NONE", "PD_TYPE_LOADID",
};
// component 31 (3 slots)
constexpr const char* kComponent31Types[] = {
    "PD_SQLT_SQLAI_TYPE_NONE", "PD_SQAI_TYPE_PROGRAM_NAME", "PD_SQAI_TYPE_BINDFILE_NAME",
};
// component 41 (3 slots)
constexpr const char* kComponent41Types[] = {
    "PD_SQLT_CLP_TYPE_NONE", "PD_CLP_TYPE_CMD", "PD_CLP_TYPE_OPTS",
};
// component 42 (47 slots; slots 42 to 46 empty)
constexpr const char* kComponent42Types[] = {
    "PD_SQLT_CLI_TYPE_NONE", "PD_CLI_TYPE_HSTMT", "PD_CLI_TYPE_HDBC", "PD_CLI_TYPE_HENV", "PD_CLI_TYPE_HDESC",
    "PD_CLI_TYPE_SQLHANDLE", "PD_CLI_TYPE_HINST", "PD_CLI_TYPE_HANDLETYPE", "PD_CLI_TYPE_SQLRETURN",
    "PD_CLI_TYPE_FREESTMT_OPTION", "PD_CLI_TYPE_TRANSACT_OPTION", "PD_CLI_TYPE_PENVINFO", "PD_CLI_TYPE_PDBCINFO",
    "PD_CLI_TYPE_PSTMTINFO", "PD_CLI_TYPE_PDESCRINFO", "PD_CLI_TYPE_PERRHEADER", "PD_CLI_TYPE_ENV_ATTR",
    "PD_CLI_TYPE_CONN_ATTR", "PD_CLI_TYPE_STMT_ATTR", "PD_CLI_TYPE_CONVERSIONS", "PD_CLI_TYPE_CTYPE_INTERNAL",
    "PD_CLI_TYPE_CTYPE", "PD_CLI_TYPE_GLOBALINFO", "PD_CLI_TYPE_DIAG_ID", "PD_CLI_TYPE_GETINFO_TYPE",
    "PD_CLI_TYPE_FETCH_DIR", "PD_CLI_TYPE_SQLTYPE", "PD_CLI_TYPE_DESCTYPE", "PD_CLI_TYPE_COLNO",
    "PD_CLI_TYPE_PARAMCOUNT", "PD_CLI_TYPE_PARAMNO", "PD_CLI_TYPE_STMTTYPE", "PD_CLI_TYPE_COLUMNTYPE",
    "PD_CLI_TYPE_INDEXTYPE", "PD_CLI_TYPE_ACCURACYTYPE", "PD_CLI_TYPE_FUNCTIONTYPE", "PD_CLI_TYPE_RECNUMBER",
    "PD_CLI_TYPE_SCOPETYPE", "PD_CLI_TYPE_NULLABLETYPE", "PD_CLI_TYPE_ROWNO", "PD_TYPE_INTERNAL_40",
    "PD_CLIENT_TYPE_CLIENT_CONV_TYPE",
};
// component 45 (24 slots; slots 19 to 23 empty)
constexpr const char* kComponent45Types[] = {
    "PD_SQLT_SQLXA_TYPE_NONE", "PD_TYPE_INTERNAL_1", "PD_XA_TYPE_XID", "PD_TYPE_INTERNAL_3", "PD_TYPE_INTERNAL_4",
    "PD_XA_TYPE_RMID", "PD_XA_TYPE_XAFLAGS", "PD_XA_TYPE_TOC", "PD_TYPE_INTERNAL_8", "PD_TYPE_INTERNAL_9",
    "PD_TYPE_INTERNAL_10", "PD_TYPE_INTERNAL_11", "PD_TYPE_INTERNAL_12", "PD_TYPE_INTERNAL_13", "PD_TYPE_INTERNAL_14",
    "PD_TYPE_INTERNAL_15", "PD_TYPE_INTERNAL_16", "PD_TYPE_INTERNAL_17", "PD_TYPE_INTERNAL_18",
};
// component 52 (13 slots; slots 8 to 12 empty)
constexpr const char* kComponent52Types[] = {
    "PD_SQLT_SQLEU_TYPE_NONE", "PD_SQEU_TYPE_QX5UCDATAFILEINFO", "PD_SQEU_TYPE_QX5UCDATASOURCEINFO",
    "PD_SQEU_TYPE_QX5UCDATAAPPINFO", "PD_SQEU_TYPE_QX5UCDATAINFO", "PD_SQEU_TYPE_QX5UCDATAINFOLIST",
    "PD_SQEU_TYPE_QX5UCGETNEXTCHUNKINFO", "PD_TYPE_SQLEUCLIENTCONFIGATTR",
};
// component 55 (2 slots)
constexpr const char* kComponent55Types[] = {
    "PD_SQLT_SQLJR_TYPE_NONE", "PD_TYPE_SQLJR_SRVLST",
};
// component 72 (17 slots)
constexpr const char* kComponent72Types[] = {
    "PD_SQLT_SQLDX_TYPE_NONE", "PD_TYPE_LOB_DESCRIPTOR", "PD_TYPE_BSPACE_KIND", "PD_TYPE_LOB_OBJADDR",
    "PD_TYPE_LOB_BSPACE", "PD_TYPE_LOB_LOGREC", "PD_TYPE_SQDX_CE", "PD_TYPE_SQDX_PARMAREA", "PD_TYPE_SQDX_LWA",
    "PD_TYPE_TCB_LONG", "PD_TYPE_REORGLONG_CB", "PD_TYPE_LOB_BSPACE_STATE", "PD_TYPE_LOB_MAP", "PD_TYPE_LOB_PENDDEL",
    "PD_TYPE_LOB_DIVIDED", "PD_TYPE_LOB_WRITEFLAG", "PD_TYPE_LOB_IOPARM",
};
// component 73 (14 slots)
constexpr const char* kComponent73Types[] = {
    "PD_SQLT_SQLDL_TYPE_NONE", "PD_TYPE_BSPACE_NUM", "PD_TYPE_BSEG_ADDR", "PD_TYPE_BSEG_SIZE", "PD_TYPE_BSEG_LOG_SIZE",
    "PD_TYPE_BSEG_STATUS", "PD_TYPE_LF_DESCRIPTOR", "PD_TYPE_BSPACE_HINTARRAY", "PD_TYPE_BSPACE_COUNTARRAY",
    "PD_TYPE_LF_BSPACE", "PD_TYPE_LF_OBJADDR", "PD_TYPE_LFM_WORK", "PD_TYPE_LFFPARMS", "PD_TYPE_LF_LOGREC",
};
// component 84 (2 slots)
constexpr const char* kComponent84Types[] = {
    "PD_SQLT_NMP_TYPE_NONE", "PD_TYPE_NMP_CONNECTIONSTRING",
};
// component 106 (8 slots)
constexpr const char* kComponent106Types[] = {
    "PD_SQLT_PSM_TYPE_NONE", "PD_PSM_TYPE_PVM_QUERY_ID", "PD_PSM_TYPE_PVM_UINT", "PD_PSM_TYPE_PVM_PROGRAM",
    "PD_PSM_TYPE_PVM_INS", "PD_PSM_TYPE_PVM_QUERY_TYPE", "PD_PSM_TYPE_PVM_VAR_REF_LIST",
    "PD_PSM_TYPE_PVM_INS_BRANCH_TABLE",
};
// component 112 (3 slots)
constexpr const char* kComponent112Types[] = {
    "PD_SQLT_SQLRI_TYPE_NONE", "PD_TYPE_SQLRI_OPPARM", "PD_TYPE_SQLRI_STATUS_REG",
};
// component 129 (51 slots; slots 47 to 50 empty)
constexpr const char* kComponent129Types[] = {
    "PD_SQLT_SQLOMEM_TYPE_NONE", "PD_TYPE_OSS_MEM_SET_TYPE", "PD_TYPE_OSS_MEM_SET_HDL", "PD_TYPE_OSS_MEM_SET",
    "PD_TYPE_MEM_POOL_HANDLE_PTR", "PD_TYPE_OSS_MEM_SET_ID", "PD_TYPE_MEM_REQUESTED_SIZE", "PD_TYPE_GET_MEM_OPTIONS",
    "PD_TYPE_PTR_TO_ADDRESS_OUT", "PD_TYPE_REQ_CHUNKS", "PD_TYPE_NUM_CHUNKS", "PD_TYPE_CHUNK_GROUP",
    "PD_TYPE_MEM_ADJUSTED_SIZE", "PD_TYPE_RESOURCE_BINDING_PTR", "PD_TYPE_MEM_PAGE_SIZE", "PD_TYPE_MIN_SET_SIZE",
    "PD_TYPE_MAX_SET_SIZE", "PD_TYPE_SET_SIZE", "PD_TYPE_SET_ADDRESS", "PD_TYPE_SET_ID", "PD_TYPE_SHM_KEY",
    "PD_TYPE_SHM_FLAGS", "PD_TYPE_DISCLAIM_FLAG", "PD_TYPE_CONFIGURED_POOL_SIZE", "PD_TYPE_POOL_TYPE",
    "PD_TYPE_CHUNK_SUBGROUP_SIZE", "PD_TYPE_POOL_INITIAL_SIZE", "PD_TYPE_POOL_LATCHING", "PD_TYPE_POOL_OPTIONS",
    "PD_TYPE_MEMORY_THREAD", "PD_TYPE_POOL", "PD_TYPE_FREE_SIZE", "PD_TYPE_POOL_INFO", "PD_TYPE_POOL_STATS",
    "PD_TYPE_SET_REQ_DIFF_SIZE", "PD_TYPE_SET_DIFF_SIZE", "PD_TYPE_OSS_MEM_FILE_NAME", "PD_TYPE_OSS_MEM_LINE_NUM",
    "PD_TYPE_CORRUPT_BLK_PTR", "PD_TYPE_BLK_HEADER", "PD_TYPE_EXT_BLK_HEADER", "PD_TYPE_BLK_DATA_HEAD",
    "PD_TYPE_SET_TYPE", "PD_TYPE_SET_INFO", "PD_TYPE_MEM_SIZE", "PD_TYPE_MEM_SET_OPTIONS", "PD_TYPE_RLIM_DATA_CUR",
};
// component 134 (2 slots)
constexpr const char* kComponent134Types[] = {
    "PD_SQLT_PD_TYPE_NONE", "PD_PD_ECFID",
};
// component 156 (10 slots; slots 5 to 9 empty)
constexpr const char* kComponent156Types[] = {
    "PD_SQLT_CLIENT_TYPE_NONE", "PD_CLIENT_TYPE_BOPARMS", "PD_CLIENT_TYPE_BIPARMS",
    "PD_CLIENT_TYPE_BOPARMS_SOURCEBUFF", "PD_CLIENT_TYPE_BIPARMS_SOURCEBUFF",
};
// component 164 (75 slots)
constexpr const char* kComponent164Types[] = {
    "PD_SQLT_XMLRN_TYPE_NONE", "PD_TYPE_XMRN_XID", "PD_TYPE_XMRN_LXID", "PD_TYPE_XMRN_EXT_LXID", "PD_TYPE_XMRN_XMLDD",
    "PD_TYPE_XMRN_NODESLOTHDR", "PD_TYPE_XMRN_NODEHDR", "PD_TYPE_XMRN_COMMON_SEQ", "PD_TYPE_XMRN_COMMON_SEQ_CURSOR",
    "PD_TYPE_XMRN_GENERIC_SEQ_CURSOR", "PD_TYPE_XMRN_XMRN_AGENT_CB", "PD_TYPE_XMRN_WRITER", "PD_TYPE_XMRN_CONSTRUCTOR",
    "PD_TYPE_XMRN_SERIALIZER", "PD_TYPE_XMRN_CONSTRUCTOR_WRITER", "PD_TYPE_XMRN_SEQUENCE_WRITER",
    "PD_TYPE_XMRN_FRAGMENT_WRITER", "PD_TYPE_XMRN_NODE_MGR", "PD_TYPE_XMRN_CONSTRUCTOR_STATE",
    "PD_TYPE_XMRN_TYPE_RESOLVER", "PD_TYPE_XMRN_NODE_PERSISTER", "PD_TYPE_XMRN_STACK", "PD_TYPE_XMRN_TREE_WALKER",
    "PD_TYPE_XMRN_ATTRIBUTE_VALIDATOR", "PD_TYPE_XMRN_NAMESPACE_LIST", "PD_TYPE_XMRN_FST",
    "PD_TYPE_XMRN_TREE_WALKER_STATE", "PD_TYPE_XMRN_XMLDD_STREAMING_CB", "PD_TYPE_XMRN_STATE",
    "PD_TYPE_XMRN_AXIS_ITERATOR", "PD_TYPE_XMRN_NODE_INFO", "PD_TYPE_XMRN_HASHTABLE", "PD_TYPE_XMRN_NODE_FACTORY",
    "PD_TYPE_XMRN_MEM_LINK", "PD_TYPE_XMRN_BLOCK_ALLOCATOR", "PD_TYPE_XMRN_MEMORY_BLOCK", "PD_TYPE_XMRN_FREE_LIST",
    "PD_TYPE_XMRN_FREE_CELL", "PD_TYPE_XMRN_CHILD_SLOT", "PD_TYPE_XMRN_PARSE_NODE", "PD_TYPE_XMRN_PARSE_CHILD",
    "PD_TYPE_XMRN_ROOT_CHILD", "PD_TYPE_XMRN_ATOMIC_VALUE_NODE", "PD_TYPE_XMRN_SEQ_CONTROL_NODE",
    "PD_TYPE_XMRN_REFERENCE_NODE", "PD_TYPE_XMRN_SEQUENCE_NODE", "PD_TYPE_XMRN_GENERIC_NODE", "PD_TYPE_XMRN_NODE",
    "PD_TYPE_XMRN_NODE_BASE", "PD_TYPE_XMRN_ROOT_NODE", "PD_TYPE_XMRN_COMPARATOR", "PD_TYPE_XMRN_CSO_INPUT_STREAM",
    "PD_TYPE_XMRN_DOCUMENT_HANDLER_VISITOR", "PD_TYPE_XMRN_DOC_TUNNEL_SEQ_CURSOR", "PD_TYPE_XMRN_HASHTABLE_ITERATOR",
    "PD_TYPE_XMRN_LIST_TYPE_CURSOR", "PD_TYPE_XMRN_LOAD_INPUT_STREAM", "PD_TYPE_XMRN_MEMORY_MANAGER",
    "PD_TYPE_XMRN_TRACKED_MEMORY_MANAGER", "PD_TYPE_XMRN_WRITE_VISITOR", "PD_TYPE_XMRN_REGION_COUNT_VISITOR",
    "PD_TYPE_XMRN_REGION_SELECT_VISITOR", "PD_TYPE_XMRN_TREE_DEALLOCATOR", "PD_TYPE_XMRN_PERM_FORMATTER",
    "PD_TYPE_XMRN_RAW_INPUT_STREAM", "PD_TYPE_XMRN_SBUF_INPUT_STREAM", "PD_TYPE_XMRN_MEMORY_BUFFER_INPUT_STREAM",
    "PD_TYPE_XMRN_INPUT_STREAM", "PD_TYPE_XMRN_TRANSCODE", "PD_TYPE_XMRN_SINGLETON_SEQ_CURSOR",
    "PD_TYPE_XMRN_TEMP_FORMATTER", "PD_TYPE_XMRN_VISITOR_DRIVER", "PD_TYPE_XMRN_NODE_DESCRIPTOR",
    "PD_TYPE_XMRN_NODE_CONTENT", "PD_TYPE_XMRN_ITEM_STATE",
};
// component 165 (15 slots)
constexpr const char* kComponent165Types[] = {
    "PD_SQLT_XMS_TYPE_NONE", "PD_TYPE_XMS_XMLSTORE_CB", "PD_TYPE_XMS_XMS_CB", "PD_TYPE_XMS_REGIONDEF",
    "PD_TYPE_XMS_WA_ARRAY", "PD_TYPE_XMS_REGION_WA_ARRAY", "PD_TYPE_XMS_RECREATE_CB", "PD_TYPE_XMS_IKA",
    "PD_TYPE_XMS_INDEX_WA", "PD_TYPE_XMS_IXNODE_STACK_ENT", "PD_TYPE_XMS_TEMP_FILE_MGMT", "PD_TYPE_XMS_NODE_RANGE_DEF",
    "PD_TYPE_XMS_KEY_BUFFER", "PD_TYPE_XMS_GSTACKHDR", "PD_TYPE_XMS_REG_IX_CACHE",
};
// component 168 (29 slots)
constexpr const char* kComponent168Types[] = {
    "PD_SQLT_SQLDCSL_TYPE_NONE", "PD_TYPE_CSL_RID", "PD_TYPE_CSL_CID", "PD_TYPE_CSL_RECHDR", "PD_TYPE_CSL_PAGESLOT",
    "PD_TYPE_CSL_WAFLAGS", "PD_TYPE_CSL_MAPINFO", "PD_TYPE_CSL_PAGETYPE", "PD_TYPE_CSL_RSVLST",
    "PD_TYPE_CSL_SCHACTION", "PD_TYPE_CSL_RSVFLAGS", "PD_TYPE_CSL_FSCM_CLASS", "PD_TYPE_CSL_HLSM_MASK",
    "PD_TYPE_CSL_LOGREC", "PD_TYPE_CSL_FETCHMODE", "PD_TYPE_CSL_FETCHFLAGS", "PD_TYPE_CSL_FSCMUFLAGS",
    "PD_TYPE_CSL_HLSMUFLAGS", "PD_TYPE_CSL_OBJEFLAGS", "PD_TYPE_CSL_OBJPARM", "PD_TYPE_CSL_FETCHCB",
    "PD_TYPE_CSL_UPDATECB", "PD_TYPE_CSL_WA", "PD_TYPE_CSL_PGSP", "PD_TYPE_CSL_RSVCB", "PD_TYPE_CSL_REORGCB",
    "PD_TYPE_CSL_MONITOR", "PD_TYPE_CSL_TCB", "PD_TYPE_CSL_APPENDCACHE",
};
// component 169 (6 slots)
constexpr const char* kComponent169Types[] = {
    "PD_SQLT_ABP_TYPE_NONE", "PD_ABP_TYPE_JOB_ID", "PD_ABP_TYPE_TASK_ID", "PD_ABP_TYPE_TASK_DISTRIBUTION_STATE",
    "PD_ABP_TYPE_JOB_DESC", "PD_ABP_TYPE_TASK_DESC",
};
// component 176 (34 slots)
constexpr const char* kComponent176Types[] = {
    "PD_SQLT_SQLUR_TYPE_NONE", "PD_SQUC_TYPE_TQM", "PD_SQUC_TYPE_TQM_MESSAGE", "PD_SQUC_TYPE_TQM_MESSAGE_PP",
    "PD_SQUC_TYPE_TQM_USER", "PD_SQUC_TYPE_TQM_USER_PP", "PD_SQUC_TYPE_TQM_TASK_QUEUE", "PD_SQUC_TYPE_TQM_USER_CACHE",
    "PD_SQUC_TYPE_TASKMASK_PTR", "PD_SQUC_TYPE_TASKID", "PD_SQUC_TYPE_TQM_TASK_PRIORITY",
    "PD_SQUC_TYPE_TQM_MESSAGE_PRIORITY", "PD_SQUC_TYPE_MSN", "PD_SQUC_TYPE_TQM_USERID", "PD_SQUC_TYPE_TQM_USER_COUNT",
    "PD_SQUC_TYPE_DHM", "PD_SQUC_TYPE_DHM_CONSUMER", "PD_SQUC_INDEX_GROUP_DIRECTORY_TYPE",
    "PD_SQUC_DESCRIPTOR_NODE_TYPE", "PD_SQUC_INDEX_DESCRIPTOR_TYPE", "PD_SQUC_INDEX_GROUP_DESCRIPTOR_TYPE",
    "PD_SQUC_INDEX_KEY_ITERATOR_TYPE", "PD_SQUC_DATA_ROW_BUFFER_TYPE", "PD_SQUC_INDEX_MANIPULATE_REQUEST_TYPE",
    "PD_SQUC_INDEX_MANIPULATE_REQUEST_ACTION_TYPE", "PD_SQUC_NUMBER_INDEXES_TYPE", "PD_SQUC_VALUES_TYPE",
    "PD_SQUC_KEYS_TYPE", "PD_SQUC_PAGE_TYPE", "PD_SQUC_PAGE_ITERATOR_TYPE", "PD_REDIST_CONFIG_TYPE",
    "PD_SQUC_CONV_MAP_TYPE", "PD_SQUC_CONTEXT_MAP_TYPE", "PD_SQUC_TYPE_TIMEOUT",
};

// The component rows of product 3 that have types, by component index.
constexpr PdComponentTypes kComponentTypes[] = {
    {0, 34, kComponent0Types},
    {2, 28, kComponent2Types},
    {4, 28, kComponent4Types},
    {10, 5, kComponent10Types},
    {15, 45, kComponent15Types},
    {16, 35, kComponent16Types},
    {21, 7, kComponent21Types},
    {31, 3, kComponent31Types},
    {41, 3, kComponent41Types},
    {42, 47, kComponent42Types},
    {45, 24, kComponent45Types},
    {52, 13, kComponent52Types},
    {55, 2, kComponent55Types},
    {72, 17, kComponent72Types},
    {73, 14, kComponent73Types},
    {84, 2, kComponent84Types},
    {106, 8, kComponent106Types},
    {112, 3, kComponent112Types},
    {129, 51, kComponent129Types},
    {134, 2, kComponent134Types},
    {156, 10, kComponent156Types},
    {164, 75, kComponent164Types},
    {165, 15, kComponent165Types},
    {168, 29, kComponent168Types},
    {169, 6, kComponent169Types},
    {176, 34, kComponent176Types},
};

// Returns a pointer into the constant table, so the caller has nothing to free and may keep it. An
// index without a row gives null, which the caller must check.
const PdComponentTypes* componentTypes(uint32_t componentIndex) {
  // A plain scan, so the rows need not be sorted or contiguous. If two rows had the same component
  // index, the first would win.
  for (const PdComponentTypes& c : kComponentTypes)
    if (c.component == componentIndex) return &c;
  // Reached by an index inside the product's range of 184 that has no types of its own, such as 1
  // or 3.
  return nullptr;
}

// One number in C notation from text[pos]; pos moves past what was read.
// Leading blanks are skipped and a sign is allowed, as the C library's
// conversions do; digits stop at the first character that cannot belong to
// the number. The magnitude saturates instead of wrapping.
struct Number {
  // Kept apart from the magnitude because the signed and unsigned conversions treat a minus sign
  // differently when the number is out of range.
  bool negative = false;
  // One above the largest 32-bit value, so that a number that is too large can still be told from
  // 0xFFFFFFFF itself.
  uint64_t magnitude = 0;  // at most 2^32
};

// The result alone does not tell a missing number from a zero: both have magnitude 0. The
// difference is in pos, which stays where it was when no digits were found.
Number readNumber(std::string_view text, size_t& pos) {
  Number n;
  // Works on a copy, so that blanks or a sign without digits after them leave the caller's
  // position untouched.
  size_t p = pos;
  while (p < text.size() && (text[p] == ' ' || (text[p] >= '\t' && text[p] <= '\r'))) ++p;
  // The sign is consumed whether it is plus or minus, but just the minus is recorded. Only one is
  // taken: in "--5" the second minus ends the number before any digit.
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) n.negative = text[p++] == '-';
  unsigned base = 10;
  // Remembers where the digits begin. Comparing it with the end of the scan is how an empty number
  // is recognised.
  size_t digits = p;
  // A leading zero selects octal but stays part of the digits, so a lone "0" is a valid number.
  // "017" gives 15, and "08" gives 0 with the position left on the 8.
  if (p < text.size() && text[p] == '0') {
    base = 8;
    // The prefix counts only when a hex digit follows it. "0x1A" gives 26, but "0xZ" is read as
    // the octal number 0 and the scan stops at the x. The length test comes first so that text[p +
    // 2] is never read past the end.
    if (p + 2 < text.size() && (text[p + 1] == 'x' || text[p + 1] == 'X') &&
        std::isxdigit(static_cast<unsigned char>(text[p + 2]))) {
      base = 16;
      // Steps over the prefix, as the x would otherwise end the scan after the zero.
      digits = p + 2;
    }
  }
  constexpr uint64_t kCap = uint64_t{1} << 32;
  size_t q = digits;
  for (; q < text.size(); ++q) {
    char ch = text[q];
    // A character that is no hex digit maps to 99, which is above every base used here, so the
    // single test below ends the number both for it and for a digit too large for the base, such
    // as 'a' in decimal.
    unsigned v = ch >= '0' && ch <= '9' ? static_cast<unsigned>(ch - '0')
                 : ch >= 'a' && ch <= 'f' ? static_cast<unsigned>(ch - 'a' + 10)
                 : ch >= 'A' && ch <= 'F' ? static_cast<unsigned>(ch - 'A' + 10)
                                          : 99;
    if (v >= base) break;
    // Cannot overflow 64 bits: the magnitude is at most 2^32 beforehand, so the largest step, in
    // base 16, gives 2^36 + 15.
    n.magnitude = n.magnitude * base + v;
    // Once at the cap the value stays there, since a further digit multiplies it by at least 8.
    // The scan still runs on to consume the remaining digits, so pos ends up after the whole
    // number.
    if (n.magnitude > kCap) n.magnitude = kCap;
  }
  if (q == digits) {  // no digits: nothing is read
    // Also drops a minus sign that was seen, so a lone "-" gives a plain zero.
    n = Number{};
    return n;
  }
  pos = q;
  return n;
}

// As an unsigned 32-bit conversion: too large gives the largest value, a
// minus sign negates.
uint32_t toUnsigned(const Number& n) {
  uint32_t v = n.magnitude > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(n.magnitude);
  // Returns before the sign is looked at: "-5000000000" gives 0xFFFFFFFF, just as "5000000000"
  // does.
  if (n.magnitude > 0xFFFFFFFFu) return v;
  // Negation is modulo 2^32, which is well defined for unsigned values: "-1" gives 0xFFFFFFFF and
  // "-4294967295" gives 1.
  return n.negative ? 0u - v : v;
}

// As a signed 32-bit conversion: out of range gives the nearest limit.
int32_t toSigned(const Number& n) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  // The magnitude is at most 2^32, so it fits and can be negated in 64 bits without overflow.
  int64_t m = static_cast<int64_t>(n.magnitude);
  // The negative side reaches one further than the positive one: "-2147483648" passes through
  // exactly, and anything lower becomes that same limit. The negation happens in 64 bits, before
  // the narrowing, because 2147483648 has no 32-bit signed form.
  if (n.negative) return m > kMax + 1 ? std::numeric_limits<int32_t>::min() : static_cast<int32_t>(-m);
  return m > kMax ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(m);
}

// The run's buffer for the engine's PD text.
char gPdBuffer[kPdBufferSize];

}  // namespace

// Reads up to three numbers separated by '#' and stops at the first place where the separator is
// absent. "PDTYPE#0x1A#42#7" gives type 26, function 42 and probe 7. "PDTYPE#12" sets just the
// type and leaves the other two fields as PdTitle starts them. Malformed text raises no error.
PdTitle parsePdTitle(std::string_view title) {
  // The prefix is optional, so a bare "12#42#7" parses the same way. A title shorter than seven
  // characters is fine too, since substr() then yields what there is.
  if (title.substr(0, 7) == "PDTYPE#") title.remove_prefix(7);
  PdTitle t;
  size_t pos = 0;
  // With no digits here the type is 0 and pos stays at the start, so "#42#7" still yields its
  // function and probe.
  t.typeId = toUnsigned(readNumber(title, pos));
  // The separator must follow the digits at once: in "12 #42" the blank stops the parse after the
  // type.
  if (pos < title.size() && title[pos] == '#') {
    ++pos;
    t.functionId = toUnsigned(readNumber(title, pos));
    if (pos < title.size() && title[pos] == '#') {
      ++pos;
      // The probe is the one signed field, so "-1" stays -1 here, whereas in the other two fields
      // it would become 4294967295. Text after the probe is ignored.
      t.probe = toSigned(readNumber(title, pos));
    }
  }
  return t;
}

// Never returns null. There are two kinds of miss: a product, component or type outside the tables
// gives "PD_TYPE_DEFAULT", while a reserved slot without a name gives an empty string. The result
// is constant text that the caller must not free.
const char* pdTypeName(uint32_t typeId) {
  const uint32_t type = pdTypeIndex(typeId);
  const int32_t product = engine::pdGetProductIndex(pdProductId(typeId));
  // Checked before the component lookup, so the engine is asked about a component only for a
  // product index from 0 to 3.
  if (product < 0 || static_cast<uint32_t>(product) >= kProductRows) return kGenericTypeNames[0];
  const int32_t component = engine::pdGetCompIndex(product, pdComponentId(typeId));
  const uint32_t pi = static_cast<uint32_t>(product);
  // Product 0 has a component count of 0, so the range test below would turn away its generic
  // types. This exception lets component 0 through, and for product 0 nothing else.
  const bool bothZero = pi == 0 && component == 0;
  // With the counts as they stand, products 1 and 2 always end here, and product 3 accepts
  // components 0 to 183.
  if (component < 0 || (!bothZero && static_cast<uint32_t>(component) >= kProductComponentCounts[pi]))
    return kGenericTypeNames[0];
  const uint32_t ci = static_cast<uint32_t>(component);
  if (pi == 0) {
    // Types 0 to 60 have names, 61 to 65 give an empty string, and 66 upwards give the default
    // name.
    if (type >= kGenericSlots) return kGenericTypeNames[0];
    return type < std::size(kGenericTypeNames) ? kGenericTypeNames[type] : "";
  }
  const PdComponentTypes* table = componentTypes(ci);
  // An unlisted component and a type beyond the slots are treated alike. The null test has to come
  // first, as the second test reads the table.
  if (table == nullptr || type >= table->slots) return kGenericTypeNames[0];
  // For component 21, with 7 slots and 2 names, type 1 gives "PD_TYPE_LOADID", types 2 to 6 give
  // an empty string and type 7 has already left with the default name.
  return type < table->names.size() ? table->names[type] : "";
}

void decodePdTitle(std::string_view title, char (&decoded)[kPdTitleSize]) {
  // Fields that the title lacks are not reported; the line is always built in full from whatever
  // PdTitle holds.
  const PdTitle t = parsePdTitle(title);
  // Both names are asked for before either is used: the engine may hand
  // back one buffer per service.
  const char* component = engine::ecfGetComponentShortName(t.functionId);
  const char* function = engine::ecfGetFunctionName(t.functionId);
  // The limit is one less than the array, so its last element is left untouched and a longer line
  // is cut. A name the engine does not supply is shown as empty text, since a null must not reach
  // %s.
  snfmt(decoded, kPdTitleSize - 1, "PDTYPE: %s at %s, %s, probe:%d", pdTypeName(t.typeId), component ? component : "",
        function ? function : "", t.probe);
}

// Takes the formatter as a parameter, so that the buffer handling is the same whichever function
// fills it. Of the title, only the type number matters here; function and probe are parsed but not
// used.
void formatPdRecordWith(Out& out, const Bytes& data, std::string_view title, PdFormatFunction format) {
  // A call that writes nothing must not show an earlier record's text.
  gPdBuffer[0] = '\0';
  // The formatter gets the full buffer size, and its text is taken from the buffer alone: whatever
  // it returns is ignored, so a failed call shows up as empty or partial text.
  format(parsePdTitle(title).typeId, data.size(), data, gPdBuffer, kPdBufferSize, 0, "", "");
  // Ends the text even if the formatter filled the buffer to the last byte, at the cost of that
  // byte.
  gPdBuffer[kPdBufferSize - 1] = '\0';
  // Only the text up to the first NUL is written, so bytes left behind it by an earlier, longer
  // record do not appear.
  out.write(std::string_view(gPdBuffer, strnlen(gPdBuffer, kPdBufferSize)));
  // Written even when the formatter produced nothing, so each record yields at least a line end.
  out.write("\r\n");
}

void formatPdRecord(Out& out, const Bytes& data, std::string_view title) {
  // The usual entry point: the same steps with the engine's own formatter plugged in.
  formatPdRecordWith(out, data, title, engine::pdInvokeFmtFnc);
}

}  // namespace qx5

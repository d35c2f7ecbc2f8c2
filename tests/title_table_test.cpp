// The title table against its routing data: every title in order with its
// target and argument form; first-match routing; the engine routes; the
// pending-target list.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dump_builder.h"
#include "engn/sqt/cli.h"
#include "engn/sqt/dispatcher.h"
#include "engn/sqt/format_context.h"
#include "engn/sqt/out.h"
#include "engn/sqt/pending_targets.h"
#include "engn/sqt/routes.h"

namespace {

using qx5::ArgForm;
using qx5::Route;

// Fills the prefix column of kRows. An X row expects prefixLen 0 in the route, so its title must
// match in full, upper and lower case included: "ACB" and "acb" need a row each.
constexpr bool X = false;  // exact test
// Expects prefixLen to be the length of the whole title as written, trailing character included.
// "SQLD_TCB(" gives 9, so "SQLD_TCB(2,14)" routes while "SQLD_TCB_DICT_INFO" is left to its own
// exact row.
constexpr bool P = true;   // prefix test

// The routing data: row number, title, prefix or exact, target and the
// target's arguments, as the table is written. The one-line formatters
// carry the names the program gives them.
struct Row {
  // Titles that share a target can share a row number, so this is no index into kRows. It serves
  // only the failure messages, where it leads back to the row of the routing data.
  int row;
  // Compared character for character with the route's test text. A prefix title keeps its closing
  // blank, colon or parenthesis, because that character is part of what must match.
  const char* title;
  // Chooses between an expected prefixLen of strlen(title) and one of 0.
  bool prefix;
  // Not always a bare name. It may open with "engine ", or carry a tail such as ", Lobified
  // variant", " twice" or ", then ..."; expected() reads these marks to choose the argument form
  // and cuts them off before the name is compared.
  const char* target;
  // Read by expected() as text, mostly by whole-string comparison, so spacing and commas count. A
  // new wording that no branch there knows ends in a test failure for a target outside the engine.
  const char* args;
};

// The order is part of the test: entry k here is compared with entry k of the title table, so a
// title added to or moved in one must be added or moved at the same place in the other. Order also
// matters to routing, since the first matching test wins.
constexpr Row kRows[] = {
    {1, "SQLEACB", X, "fmt_SQLE_ACB", "stream, data, length"},
    {1, "ACB", X, "fmt_SQLE_ACB", "stream, data, length"},
    {1, "SQLE_ACB", X, "fmt_SQLE_ACB", "stream, data, length"},
    {1, "sqleacb", X, "fmt_SQLE_ACB", "stream, data, length"},
    {1, "acb", X, "fmt_SQLE_ACB", "stream, data, length"},
    {2, "SQLEAPPCB", X, "fmt_SQLE_APPCB", "stream, data, length"},
    {2, "APPCB", X, "fmt_SQLE_APPCB", "stream, data, length"},
    {2, "SQLE_APPCB", X, "fmt_SQLE_APPCB", "stream, data, length"},
    {2, "SQLE_APP_CB", X, "fmt_SQLE_APPCB", "stream, data, length"},
    {2, "sqleappcb", X, "fmt_SQLE_APPCB", "stream, data, length"},
    {2, "appcb", X, "fmt_SQLE_APPCB", "stream, data, length"},
    {3, "SQLEAGENTCB", X, "fmt_SQLE_AGENTCB", "stream, data, length"},
    {3, "AGENTCB", X, "fmt_SQLE_AGENTCB", "stream, data, length"},
    {3, "sqleagentcb", X, "fmt_SQLE_AGENTCB", "stream, data, length"},
    {3, "agentcb", X, "fmt_SQLE_AGENTCB", "stream, data, length"},
    {3, "SQLE_AGENTCB", X, "fmt_SQLE_AGENTCB", "stream, data, length"},
    {4, "SQLE_AGENT_PRIVATECB", X, "fmt_SQLE_AGENT_PRIVATECB", "stream, data, length"},
    {4, "sqle_agent_privatecb", X, "fmt_SQLE_AGENT_PRIVATECB", "stream, data, length"},
    {4, "SQLEAGENTPRIVATECB", X, "fmt_SQLE_AGENT_PRIVATECB", "stream, data, length"},
    {5, "SQLE_TRAN_CB", X, "fmt_SQLE_TRAN_CB", "stream, data, length"},
    {6, "REPLY_NODE_MAP", X, "fmt_REPLY_NODE_MAP", "stream, data, length"},
    {7, "SQLE_APP_SA_CB", X, "fmt_SQLE_APP_SA_CB", "stream, data, length"},
    {8, "SQLE_TRAN_PDB_CB", X, "fmt_SQLE_TRAN_PDB_CB", "stream, data, length"},
    {9, "SQLE_COORDINATOR_CB", X, "fmt_SQLE_COORDINATOR_CB", "stream, data, length"},
    {10, "SQLE_MASTER_APP_CB", X, "fmt_SQLE_MASTER_APP_CB", "stream, data, length"},
    {11, "SQLE_APP_GROUP_CB", X, "fmt_SQLE_APP_GROUP_CB", "stream, data, length"},
    {12, "SQLD_TRAN_CB", X, "fmt_SQLD_TRAN_CB", "stream, context, data"},
    {13, "SQLD_AGENT_CB", X, "fmt_SQLD_AGENT_CB", "stream, context, data"},
    {14, "SQLD_COLUMN", X, "fmt_SQLD_COLUMN", "stream, context, data, length / 8"},
    {15, "SQLD_TABLE_CACHE_LIST", X, "fmt_SQLD_TABLE_CACHE_LIST", "stream, context, data"},
    {16, "GAPPLS", X, "fmt_SQLE_GAPPLS", "stream, data"},
    {17, "SQLD_TABLE_CACHE", X, "fmt_SQLD_TABLE_CACHE", "stream, context, data"},
    {18, "SQLR_TABLE_DEFAULTS", X, "fmt_SQLR_TABLE_DEFAULTS", "stream, context, data"},
    {19, "SQLD_COLINFO", X, "fmt_SQLD_COLINFO", "stream, context, data, length / 12"},
    {20, "SQLD_LFD_LOCK", X, "fmt_SQLD_LFD_LOCK", "stream, context, data"},
    {21, "SQLD_PARSCAN", X, "fmt_SQLD_PARSCAN", "stream, context, data"},
    {22, "SQLD_IXINFO", X, "fmt_SQLD_IXINFO", "stream, context, data"},
    {23, "SQLD_IXKEY", X, "fmt_SQLD_IXKEY", "stream, context, data"},
    {24, "SQLD_REORG_CB", X, "fmt_SQLD_REORG_CB", "stream, context, data"},
    {25, "SQLD_OLR_CB", X, "fmt_SQLD_OLR_CB", "stream, context, data"},
    {26, "SQLD_OLR_HASH_BUCKET", X, "fmt_SQLD_OLR_HASH_BUCKET", "stream, context, data"},
    {27, "SQLD_OLR_RIDMAP_ENTRY", X, "fmt_SQLD_OLR_RIDMAP_ENTRY", "stream, context, data"},
    {28, "SQLD_OLR_SPACE_CACHE", X, "fmt_SQLD_OLR_SPACE_CACHE", "stream, context, data"},
    {29, "SQLD_OLR_STATE_CB", X, "fmt_SQLD_OLR_STATE_CB", "stream, context, data"},
    {30, "SQLD_APP_CB", X, "fmt_SQLD_APP_CB", "stream, context, data"},
    {31, "SQLD_DBCB", X, "fmt_SQLD_DBCB", "stream, context, data"},
    {32, "SQLETCB", X, "fmt_SQLD_TCB", "stream, context, data"},
    {32, "TCB", X, "fmt_SQLD_TCB", "stream, context, data"},
    {32, "SQLD_TCB", X, "fmt_SQLD_TCB", "stream, context, data"},
    {32, "SQLD_TCB(", P, "fmt_SQLD_TCB", "stream, context, data"},
    {32, "sqletcb", X, "fmt_SQLD_TCB", "stream, context, data"},
    {32, "tcb", X, "fmt_SQLD_TCB", "stream, context, data"},
    {33, "SQLD_TCB_DICT_INFO", X, "fmt_SQLD_TCB_DICT_INFO", "stream, context, data"},
    {34, "SQLD_DPART_CB", X, "fmt_SQLD_DPART_CB", "stream, context, data"},
    {35, "SQLD_DPART_ARRAY", X, "fmt_SQLD_DPART_ARRAY", "stream, context, data, length / 16"},
    {36, "SQLD_GLOBALINDEX_ARRAY", X, "fmt_SQLD_GLOBALINDEX_ARRAY", "stream, context, data, length / 8"},
    {36, "SQLD_GINDEX_ARRAY", X, "fmt_SQLD_GLOBALINDEX_ARRAY", "stream, context, data, length / 8"},
    {37, "SQLD_LONG_TCB", X, "fmt_SQLD_TCB_LONG", "stream, context, data"},
    {37, "SQLD_TCB_LONG", X, "fmt_SQLD_TCB_LONG", "stream, context, data"},
    {38, "SQLD_CSL_TCB", X, "fmt_SQLD_TCB_CSL", "stream, context, data"},
    {38, "SQLD_TCB_CSL", X, "fmt_SQLD_TCB_CSL", "stream, context, data"},
    {39, "SQLDA", X, "fmt_SQLDA", "stream, data, length"},
    {39, "**** CCB SQLDA      ****", X, "fmt_SQLDA", "stream, data, length"},
    {39, "sqleda", X, "fmt_SQLDA", "stream, data, length"},
    {40, "DBCB", X, "fmt_SQLE_DBCB", "stream, data, length"},
    {40, "SQLEDBCB", X, "fmt_SQLE_DBCB", "stream, data, length"},
    {40, "dbcb", X, "fmt_SQLE_DBCB", "stream, data, length"},
    {40, "sqledbcb", X, "fmt_SQLE_DBCB", "stream, data, length"},
    {40, "SQLE_DBCB", X, "fmt_SQLE_DBCB", "stream, data, length"},
    {41, "**** DRDA ASCB ****", X, "fmt_DrdaAscb", "stream, data, length"},
    {42, "**** DRDA ATTRIBUTES ****", X, "fmt_DrdaAttributes", "stream, data, length"},
    {43, "**** AS UCINTERFACE ****", X, "engine dump_rds_FFDC", "stream, data, length, 11"},
    {44, "**** DRDA CMNMGR CB ****", X, "fmt_DrdaCmnmgrCb", "stream, data, length"},
    {45, "**** RECEIVE BUFFER ****", X, "formatDrdaBufferRecord", "stream, data, length"},
    {46, "**** SEND BUFFERS ****", X, "formatDrdaBufferRecord", "stream, data, length"},
    {47, "*** INPUT SQLDD ***", X, "fmt_SQLDD", "stream, data, length"},
    {47, "*** OUTPUT SQLDD ***", X, "fmt_SQLDD", "stream, data, length"},
    {47, "*** DESCRIBE INPUT SQLDD ***", X, "fmt_SQLDD", "stream, data, length"},
    {48, "**** DRDA ARCB ****", X, "fmt_DrdaArcb", "stream, data, length"},
    {49, "**** AR REQUEST LIST ****", X, "fmt_ArRequestList", "stream, data, length"},
    {50, "**** AR UCINTERFACE ****", X, "engine dump_rds_FFDC", "stream, data, length, 11"},
    {51, "QX5RA", X, "fmt_SQLE_QX5RA", "stream, data, length"},
    {51, "qx5ra", X, "fmt_SQLE_QX5RA", "stream, data, length"},
    {52, "RDS DBCB", X, "engine dump_rds_FFDC", "stream, data, length, 1"},
    {52, "rds dbcb", X, "engine dump_rds_FFDC", "stream, data, length, 1"},
    {53, "RDS APPL CB", X, "engine dump_rds_FFDC", "stream, data, length, 2"},
    {53, "rds appl cb", X, "engine dump_rds_FFDC", "stream, data, length, 2"},
    {54, "RDS AUTHINFO ENTRY", X, "engine dump_rds_FFDC", "stream, data, length, 14"},
    {54, "rds authinfo entry", X, "engine dump_rds_FFDC", "stream, data, length, 14"},
    {55, "RDS UCINTFC", X, "engine dump_rds_FFDC", "stream, data, length, 11"},
    {55, "rds ucintfc", X, "engine dump_rds_FFDC", "stream, data, length, 11"},
    {56, "RDS UCINTFC PID", X, "engine dump_rds_FFDC", "stream, data, length, 18"},
    {56, "rds ucintfc pid", X, "engine dump_rds_FFDC", "stream, data, length, 18"},
    {57, "RDS AGENT CB", X, "engine dump_rds_FFDC", "stream, data, length, 3"},
    {57, "rds agent cb", X, "engine dump_rds_FFDC", "stream, data, length, 3"},
    {58, "RDS TRAN CB", X, "engine dump_rds_FFDC", "stream, data, length, 4"},
    {58, "rds tran cb", X, "engine dump_rds_FFDC", "stream, data, length, 4"},
    {59, "RDS NESTED APPL CB", X, "engine dump_rds_FFDC", "stream, data, length, 13"},
    {59, "rds nested appl cb", X, "engine dump_rds_FFDC", "stream, data, length, 13"},
    {60, "RDS NESTED TRAN CB", X, "engine dump_rds_FFDC", "stream, data, length, 5"},
    {60, "rds nested tran cb", X, "engine dump_rds_FFDC", "stream, data, length, 5"},
    {61, "RDS COORD CB", X, "engine dump_rds_FFDC", "stream, data, length, 6"},
    {61, "rds coord cb", X, "engine dump_rds_FFDC", "stream, data, length, 6"},
    {62, "RDS NESTED CB", X, "engine dump_rds_FFDC", "stream, data, length, 7"},
    {62, "rds nested cb", X, "engine dump_rds_FFDC", "stream, data, length, 7"},
    {63, "RDS INVOCATION LEVEL", X, "engine dump_rds_FFDC", "stream, data, length, 8"},
    {63, "rds invocation level", X, "engine dump_rds_FFDC", "stream, data, length, 8"},
    {64, "RDS INVOCATION CB", X, "engine dump_rds_FFDC", "stream, data, length, 9"},
    {64, "rds invocation cb", X, "engine dump_rds_FFDC", "stream, data, length, 9"},
    {65, "RDS SP REGISTERS CB", X, "engine dump_rds_FFDC", "stream, data, length, 12"},
    {65, "rds sp registers cb", X, "engine dump_rds_FFDC", "stream, data, length, 12"},
    {66, "RDS ACTIVE STMT CB", X, "engine dump_rds_FFDC", "stream, data, length, 15"},
    {66, "rds active stmt cb", X, "engine dump_rds_FFDC", "stream, data, length, 15"},
    {67, "RDS ACTIVE STMT ENTRY", X, "engine dump_rds_FFDC", "stream, data, length, 17"},
    {67, "rds active stmt entry", X, "engine dump_rds_FFDC", "stream, data, length, 17"},
    {68, "RDS PART NODE CB", X, "engine dump_rds_FFDC", "stream, data, length, 10"},
    {69, "SECTION ENTRY", X, "engine sqlra_sqlC_dump_section_entry", "data, address, stream, 0"},
    {69, "section entry", X, "engine sqlra_sqlC_dump_section_entry", "data, address, stream, 0"},
    {70, "SIBLING ENTRY", X, "engine sqlra_sqlC_dump_sibling", "data, address, stream, 0"},
    {70, "sibling entry", X, "engine sqlra_sqlC_dump_sibling", "data, address, stream, 0"},
    {70, "FAKED-OUT SIBLING ENTRY", X, "engine sqlra_sqlC_dump_sibling", "data, address, stream, 0"},
    {70, "faked-out sibling entry", X, "engine sqlra_sqlC_dump_sibling", "data, address, stream, 0"},
    {71, "SECTION CURSOR INFO", X, "fmt_SectionCursorInfo", "stream, data, length"},
    {71, "section cursor info", X, "fmt_SectionCursorInfo", "stream, data, length"},
    {72, "COMMON SECTION INFO", X, "fmt_CommonSectionInfo", "stream, data, length"},
    {72, "common section info", X, "fmt_CommonSectionInfo", "stream, data, length"},
    {73, "CONTEXT MCB", X, "engine sqlra_sqlC_dump_context_mcb", "data, address, stream"},
    {73, "context mcb", X, "engine sqlra_sqlC_dump_context_mcb", "data, address, stream"},
    {74, "APM COMMON INFO", X, "engine sqlra_sqlWC_dump_common", "data, stream, 1, 1, 1"},
    {74, "apm common info", X, "engine sqlra_sqlWC_dump_common", "data, stream, 1, 1, 1"},
    {75, "CONTEXT MEM CB", X, "engine sqlra_sqlC_dump_context_mem", "data, address, stream"},
    {75, "context mem cb", X, "engine sqlra_sqlC_dump_context_mem", "data, address, stream"},
    {76, "PACKAGE ENTRY", X, "engine sqlra_sqlC_dump_package", "data, address, stream, 0"},
    {76, "package entry", X, "engine sqlra_sqlC_dump_package", "data, address, stream, 0"},
    {77, "CACHED PACKAGE ENTRY", X, "engine sqlra_cache_dump_package", "data, address, stream, 0"},
    {77, "cached package entry", X, "engine sqlra_cache_dump_package", "data, address, stream, 0"},
    {78, "PACKAGE CACHE VARIATION", X, "engine sqlra_cache_dump_dynamic_variation", "data, address, stream, 0, 0"},
    {78, "package cache variation", X, "engine sqlra_cache_dump_dynamic_variation", "data, address, stream, 0, 0"},
    {79, "PACKAGE CACHE ENVIRONMENT", X, "engine sqlra_cache_dump_dynamic_environment", "data, address, stream, 0"},
    {79, "package cache environment", X, "engine sqlra_cache_dump_dynamic_environment", "data, address, stream, 0"},
    {80, "PACKAGE CACHE STATEMENT", X, "engine sqlra_cache_dump_dynamic_statement", "0, data, address, stream, 0"},
    {80, "package cache statement", X, "engine sqlra_cache_dump_dynamic_statement", "0, data, address, stream, 0"},
    {81, "PACKAGE CACHE DYNAMIC ANCHOR", X, "engine sqlra_cache_dump_dynamic_anchor", "data, address, 0, stream, 0, 0"},
    {81, "package cache dynamic anchor", X, "engine sqlra_cache_dump_dynamic_anchor", "data, address, 0, stream, 0, 0"},
    {82, "WORKSPACE SIBLING", X, "engine sqlra_sqlW_dump_sibling", "data, address, 0, stream, 0"},
    {82, "workspace sibling", X, "engine sqlra_sqlW_dump_sibling", "data, address, 0, stream, 0"},
    {83, "WORKSPACE ENV_VAR", X, "engine sqlra_sqlW_dump_env_var", "data, address, stream, 0"},
    {83, "workspace env_var", X, "engine sqlra_sqlW_dump_env_var", "data, address, stream, 0"},
    {84, "WORKSPACE STATEMENT", X, "engine sqlra_sqlW_dump_statement", "data, address, stream"},
    {84, "workspace statement", X, "engine sqlra_sqlW_dump_statement", "data, address, stream"},
    {85, "WORKSPACE DHASHA", X, "engine sqlra_sqlW_dump_dhashcb", "data, address, stream"},
    {85, "workspace dhasha", X, "engine sqlra_sqlW_dump_dhashcb", "data, address, stream"},
    {86, "WORKSPACE SECTION ENTRY", X, "engine sqlra_sqlW_dump_section_entry", "data, address, stream"},
    {86, "workspace section entry", X, "engine sqlra_sqlW_dump_section_entry", "data, address, stream"},
    {87, "WORKSPACE PACKAGE", X, "engine sqlra_sqlW_dump_package", "data, address, stream, 0"},
    {87, "workspace package", X, "engine sqlra_sqlW_dump_package", "data, address, stream, 0"},
    {88, "WORKSPACE SHASHA", X, "engine sqlra_sqlW_dump_shashcb", "data, address, stream"},
    {88, "workspace shasha", X, "engine sqlra_sqlW_dump_shashcb", "data, address, stream"},
    {89, "WORKSPACE MHASHCB", X, "engine sqlra_sqlW_dump_masthcb", "data, address, stream"},
    {89, "workspace mhashcb", X, "engine sqlra_sqlW_dump_masthcb", "data, address, stream"},
    {90, "SQLP_DBCB", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLPR_PRCB", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_ACB", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_LFH", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_LFPB", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_LECB", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_LFCB", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLPG_XHDR", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_LRB", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_LSN", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_LCB", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_ALRCB", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_TENTRY", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_TRAN_ENTRY_ARRAY", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLPSHR_CB", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_LTRN", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_GDD_CB", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_LOCK_INFO", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLPG_LOGMGR_CB", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_TRACKING_ENTRY_ALLOC", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLP_TRACKING_ENTRY", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLPG_RENAME_ARRAY", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {90, "SQLPG_RETRIEVE_ARRAY", X, "formatSqlpRecord", "stream, data, length, title, detail flag"},
    {91, "update bit map", X, "fmt_UpdateBitMap", "stream, data, length"},
    {92, "CREATOR", X, "fmt_NameText", "stream, data, length"},
    {93, "instruction ptr", X, "fmt_InstructionPtr", "stream, data"},
    {94, "PACKAGE", X, "fmt_NameText", "stream, data, length"},
    {95, "SQLCA", X, "printSqlcaLabelled", "stream, data"},
    {96, "Saved RDS SQLCA", X, "printSqlcaLabelled", "stream, data"},
    {97, "SECTION NUMBER", X, "fmt_SectionNumber", "stream, data"},
    {98, "REQUEST TYPE", X, "fmt_RequestType", "stream, data"},
    {99, "TQCONN", X, "fmt_TQCONN", "stream, data, length"},
    {100, "TQS_CB", X, "fmt_TQS_CB", "stream, data, length"},
    {101, "TQS_MEM", X, "fmt_TQS_MEM", "stream, data, length"},
    {102, "DBMON_TQ_CB", X, "fmt_DBMON_TQ_CB", "stream, data, length"},
    {103, "BQS_CB", X, "fmt_BQS_CB", "stream, data, length"},
    {104, "BQS_SPILL_CB", X, "fmt_BQS_SPILL_CB", "stream, data, length"},
    {105, "Common BQS_SPILL_TABLE", X, "fmt_BQS_SPILL_TABLE", "stream, data, length"},
    {105, "Cursor BQS_SPILL_TABLE", X, "fmt_BQS_SPILL_TABLE", "stream, data, length"},
    {106, "Common BQS_SPILL_STATS", X, "fmt_BQS_SPILL_STATS", "stream, data, length"},
    {106, "Cursor BQS_SPILL_STATS", X, "fmt_BQS_SPILL_STATS", "stream, data, length"},
    {107, "PEOB", X, "fmt_PEOB", "stream, data, length"},
    {108, "TQOB", X, "fmt_TQOB", "stream, data, length"},
    {109, "sqkfChannel", X, "fmtFcm_sqkfChannel", "stream, data"},
    {110, "SMP_TQ_INFO", X, "fmt_SMP_TQ_INFO", "stream, data, length"},
    {111, "TAOB", X, "fmt_TAOB", "stream, data, length"},
    {112, "SQYA MB ANCHOR", X, "fmt_SQYA_MB_ANCHOR", "stream, data, length"},
    {113, "SQYA MB Anchor Number", X, "fmt_SQYA_MB_ANCHOR_NUMBER", "stream, data"},
    {114, "SQYA MB BUFFER", X, "fmt_SQYA_MB_BUFFER", "stream, data, length"},
    {115, "SQYA MB Dir Array Element", X, "fmt_SQYA_MB_DIR_ELEMENT", "stream, data, length"},
    {116, "SQYA ADT Fixed Header", X, "fmt_SQYA_ADT_Record, Fixed Header variant", "stream, data, length"},
    {117, "SQYA ADT Full Header", X, "fmt_SQYA_ADT_Record, Full Header variant", "stream, data, length"},
    {118, "SQYA ADT Lobified", X, "fmt_SQYA_ADT_Record, Lobified variant", "stream, data, length"},
    {119, "SQYA ADT Total Length Info", X, "fmt_SQYA_ADT_Record, Total Length Info variant", "stream, data, length"},
    {120, "SQYA ADT Unknown Format", X, "fmt_SQYA_ADT_Record, Unknown Format variant", "stream, data, length"},
    {121, "SQYT TRF Group Structure", X, "fmt_SQYT_TRF_GROUP", "stream, data, length"},
    {122, "SQYT TRF UDT Group Arrays", X, "fmt_SQYT_TRF_UDT_GROUP_ARRAYS", "stream, data, length"},
    {123, "SQYT TRF UDT Group Names", X, "fmt_SQYT_TRF_UDT_GROUP_NAMES", "stream, data, length"},
    {124, "SQYK Key Transform Control Block", X, "fmt_SQYK_KEYXFORM_CB", "stream, data, length"},
    {125, "SQYK Key Transform Thread", X, "engine sqlng_KTThread_Dump", "data, stream"},
    {126, "index in keyXformCBElem array", X, "fmt_SQYK_KEYXFORM_CB_INDEX", "stream, data"},
    {127, "keyXformCB address", X, "fmt_SQYK_KEYXFORM_CB_ADDRESS", "stream, data"},
    {128, "SQLB_PAGE", X, "fmt_SQLB_PAGE", "stream, context, data, length"},
    {128, "SQLB_PAGE ", P, "fmt_SQLB_PAGE", "stream, context, data, length"},
    {129, "SQLB_BPCB", X, "fmt_SQLB_BPCB", "stream, context, data"},
    {130, "SQLB_BPD", X, "fmt_SQLB_BPD", "stream, context, data"},
    {131, "SQLB_FIX_CB", X, "fmt_SQLB_FIX_CB", "stream, context, data"},
    {132, "SQLB_OBJECT_DESC", X, "fmt_SQLB_OBJECT_DESC", "stream, context, data"},
    {133, "SQLB_OBJECT_DESC_HEAD", X, "fmt_SQLB_OBJECT_DESC_HEAD", "stream, context, data"},
    {134, "SQLB_pfRequest", X, "fmt_SQLB_pfRequest", "stream, context, data"},
    {135, "SQLB_POOL_CB", X, "fmt_SQLB_POOL_CB", "stream, data"},
    {136, "SQLB_POOL_MAP_CB", X, "fmt_SQLB_POOL_MAP_CB twice", "stream, data, 0; then stream, data, 1"},
    {137, "SQLB_FILE_TOKEN_BITMAP", X, "fmt_SQLB_FILE_TOKEN_BITMAP", "stream, data"},
    {138, "SQLB_PD_QUIESCERS", X, "fmt_SQLB_PD_QUIESCERS", "stream, data"},
    {139, "SQLB_POOL_ADDRESS_INFO", X, "fmt_SQLB_POOL_ADDRESS_INFO", "stream, data"},
    {140, "SQLB_REBAL_INFO", X, "fmt_SQLB_REBAL_INFO", "stream, data"},
    {141, "SQLB_PD_POOLCONT_CB", X, "fmt_SQLB_PD_POOLCONT_CB", "stream, data"},
    {142, "SQLP_LOG_AT_BKP", X, "fmt_SQLP_LOG_AT_BKP", "stream, data"},
    {143, "SQLB_PD_UNCOMMIT_ALTER_INFO", X, "fmt_SQLB_PD_UNCOMMIT_ALTER_INFO", "stream, data"},
    {144, "SQLB_PD_ALTER_TS_ENTRY", X, "fmt_SQLB_PD_ALTER_TS_ENTRY", "stream, data"},
    {145, "SQLD_IXCB", X, "fmt_SQLD_IXCB", "stream, context, data"},
    {146, "SQLD_FIELD", X, "fmt_SQLD_FIELD", "stream, context, data"},
    {147, "SQLD_KDEF", X, "fmt_SQLD_KDEF", "stream, context, data"},
    {148, "SQLD_IDEF", X, "fmt_SQLD_IDEF", "stream, context, data"},
    {149, "SQLD_KEY", X, "fmt_SQLD_KEY", "stream, context, data"},
    {149, "SQLD_KEY ", P, "fmt_SQLD_KEY", "stream, context, data"},
    {150, "SQLD_KEY_Key-part ", P, "hexDumpKeyPart", "stream, context, data, length"},
    {151, "SQLD_CCB", X, "fmt_SQLD_CCB", "stream, context, data"},
    {152, "SQLD_CCB_DPARTINFO", X, "fmt_SQLD_CCB_DPARTINFO", "stream, context, data, length / 16"},
    {153, "SQLD_CREATEINX_CB", X, "fmt_SQLD_CREATEINX_CB", "stream, context, data"},
    {154, "SQLD_DFM_WORK", X, "fmt_SQLD_DFM_WORK", "stream, context, data"},
    {155, "SQLD_DEBUG_CB", X, "fmt_SQLD_DEBUG_CB", "stream, context, data"},
    {156, "COMP_FUNC_ELEMENT", X, "fmt_COMP_FUNC_ELEMENT", "stream, context, data"},
    {157, "COMP_FUNC_VECT", X, "fmt_COMP_FUNC_VECT", "stream, context, data"},
    {158, "SQLI_IDXCB", X, "fmt_SQLI_IDXCB", "stream, context, data"},
    {159, "SQLI_SCAN", X, "fmt_sqli_scan", "stream, context, data"},
    {160, "SQLI_CB", X, "fmt_SQLI_CB", "stream, context, data"},
    {161, "CRI_CB", X, "fmt_CRI_CB", "stream, context, data"},
    {162, "ACT_PG", X, "fmt_ACT_PG", "stream, context, data"},
    {163, "SQLI_FRPGMAP_DESC", X, "fmt_SQLI_FRPGMAP_DESC", "stream, context, data"},
    {164, "SQLI_FRPG_HDR2", X, "fmt_SQLI_FRPG_HDR2", "stream, context, data"},
    {165, "SQLI_FRPG_HDR1", X, "fmt_SQLI_FRPG_HDR1", "stream, context, data"},
    {166, "SQLI_IXPCR", X, "fmt_SQLI_IXPCR", "stream, context, data"},
    {167, "SQLI_IXPCR_area", X, "fmt_SQLI_IXPCR_area", "stream, context, data"},
    {168, "SQLI_SFGLOB", X, "fmt_SQLI_SFGLOB", "stream, context, data"},
    {169, "SQLI_NODEHDR", X, "fmt_SQLI_NODEHDR", "stream, context, data"},
    {170, "SQLI_ROOTVCTR", X, "fmt_SQLI_ROOTVCTR", "stream, context, data"},
    {171, "SQLI_PAGE_DESC", X, "fmt_SQLI_PAGE_DESC", "stream, context, data"},
    {172, "SQLI_LR_CLEANUP", X, "fmt_SQLI_LR_CLEANUP", "stream, context, data"},
    {173, "schs_data", X, "fmt_schs_data", "stream, context, data"},
    {174, "SQLI_GLOBAL_area", X, "fmt_SQLI_GLOBAL_area", "stream, context, data"},
    {175, "SQLI_GLOBAL", X, "fmt_SQLI_GLOBAL", "stream, context, data"},
    {176, "SQLP_LRH", X, "fmt_SQLP_LRH", "stream, context, data"},
    {177, "SQLZ_VALUE", X, "fmt_sqlz_value", "stream, context, data"},
    {178, "SQLB_LATCH_DEBUG", X, "fmt_SQLB_LATCH_DEBUG", "stream, context, data"},
    {179, "SQLB_GLOBALS", X, "fmt_SQLB_GLOBALS", "stream, context, data"},
    {180, "SqlbFileTblRec", X, "fmt_SqlbFileTblRec", "stream, context, each 156-byte element"},
    {181, "FCM_BQS_UID", X, "fmt_FCM_BQS_UID", "stream, data"},
    {182, "FCM_BDS_UID", X, "fmt_FCM_BDS_UID", "stream, data"},
    {183, "FCM_BUF_HDR", X, "fmtFcm_FCM_BUF_HDR", "stream, data"},
    {184, "NLSWA:", P, "fmt_NLSWA", "stream, data"},
    {185, "SQLD_RCT_CB", X, "fmt_SQLD_RCT_CB", "stream, context, data"},
    {186, "SQLD_RCT_KEYPART", X, "fmt_SQLD_RCT_KEYPARTS", "stream, context, data"},
    {187, "SQLD_EXTMAP_CB", X, "fmt_SQLD_EXTMAP_CB", "stream, context, data"},
    {188, "Diagnostic Structure", X, "fmt_DiagnosticStructure", "stream, data"},
    {189, "Connection Information", X, "fmt_ConnectionInformation", "stream, length / 796, data"},
    {190, "Condition Information", X, "fmt_ConditionInformation", "stream, data"},
    {191, "Message Text", X, "fmt_MessageText", "stream, length, data"},
    {192, "Message Tokens", X, "fmt_MessageTokens", "stream, length / 260, data"},
    {193, "Extended Names", X, "fmt_ExtendedNames", "stream, data"},
    {194, "SQLE GAPPLS", X, "fmt_SQLE_GAPPLS", "stream, data"},
    {195, "SQLE GPOOL", X, "fmt_SQLE_GPOOL", "stream, data"},
    {196, "SQLE GAPPTBL", X, "fmt_SQLE_GAPPTBL", "stream, data"},
    {197, "SQLE APPNODEFAILURE", X, "fmt_SQLE_APPNODEFAILURE", "stream, data"},
    {198, "SQLE DISP AGENT", X, "fmt_SQLE_DISP_AGENT", "stream, data"},
    {199, "SQLE ACTIVE AGENT", X, "fmt_SQLE_ACTIVE_AGENT", "stream, data"},
    {200, "QG QVDBCB", X, "formatQgControlBlock", "stream, data, 1"},
    {201, "QG QVACB", X, "formatQgControlBlock", "stream, data, 2"},
    {202, "QG APPQVCB", X, "formatQgControlBlock", "stream, data, 3"},
    {203, "QG SERVER ATTRIBUTES", X, "formatQgControlBlock", "stream, data, 4"},
    {204, "QG TRANQVCB", X, "formatQgControlBlock", "stream, data, 10"},
    {205, "QG QVFMP AGTCB", X, "formatQgControlBlock", "stream, data, 5"},
    {206, "QG REQUEST", X, "formatQgControlBlock", "stream, data, 6"},
    {207, "QG FMP_RUNTIME_OBJ", X, "formatQgControlBlock", "stream, data, 8"},
    {208, "QG REMOTE_OPERATION", X, "formatQgControlBlock", "stream, data, 7"},
    {209, "QG REMOTE_CONNECTION", X, "formatQgControlBlock", "stream, data, 9"},
    {210, "SQLB_PD_DirtyList", X, "fmt_SQLB_PD_DirtyList", "stream, data"},
    {211, "SQLB_HASH_BUCKET_GROUP", X, "fmt_SQLB_HASH_BUCKET_GROUP", "stream, data"},
    {212, "SQLB_CLNR_GROUP_INFO", X, "fmt_SQLB_CLNR_GROUP_INFO", "stream, data, 0"},
    {213, "SQLB_PTBL", X, "fmt_SQLB_PTBL", "stream, data"},
    {214, "SQLB_ESTORE_CB", X, "fmt_SQLB_ESTORE_CB", "stream, data"},
    {215, "SQLB_CLNR_CB", X, "fmt_SQLB_CLNR_CB", "stream, data"},
    {216, "SQLB_pfCB", X, "fmt_SQLB_pfCB", "stream, data"},
    {217, "SQLB_HATELIST", X, "fmt_SQLB_HATELIST", "stream, data"},
    {218, "SQLB_pfQUEUE", X, "fmt_SQLB_pfQUEUE", "stream, data"},
    {219, "sqlbVersionTable", X, "fmt_sqlbVersionTable", "stream, data"},
    {220, "SQLB_RuntimeBPDefs", X, "fmt_SQLB_RuntimeBPDefs", "stream, data"},
    {221, "SQLB_OnDiskBPDefs", X, "fmt_SQLB_OnDiskBPDefs", "stream, data"},
    {222, "sqlbVersionEntry", X, "fmt_sqlbVersionEntry", "stream, data"},
    {223, "SQLB_BufferPool", X, "fmt_SQLB_BufferPool", "stream, data"},
    {224, "SQLB_VIRTUALBUFFERPOOL", X, "fmt_SQLB_VIRTUALBUFFERPOOL", "stream, data"},
    {225, "SQLB_BP_AREA_INFO", X, "fmt_SQLB_BP_AREA_INFO", "stream, data, 0"},
    {226, "SQLB_PD_BucketGroupStats", X, "fmt_SQLB_PD_BucketGroupStats", "stream, data"},
    {227, "SQLB_CFG_MEM_RECORD", X, "fmt_SQLB_CFG_MEM_RECORD", "stream, data"},
    {228, "SQLB_PD_pfRequest", X, "fmt_SQLB_PD_pfRequest", "stream, context, data"},
    {229, "SQLB_BPDS_CB", X, "fmt_SQLB_BPDS_CB", "stream, context, data"},
    {230, "SQRA PACKAGE CACHE MCB", X, "engine sqlra_cache_dump_MCB", "data, address, stream, 1, 1, 0, 0, 0"},
    {231, "SQRA CACHED SECTION ENTRY", X, "engine sqlra_cache_dump_static_section", "data, address, stream, 0, 0"},
    {232, "PD SQRA STATIC ANCHOR", X, "engine sqlra_cache_dump_static_anchor_pd", "data, address, stream, 0, 0"},
    {233, "PD SQRA ANCHOR STATEMENT", X, "engine sqlra_cache_dump_dynamic_anchor_pd", "data, address, stream, 0"},
    {234, "SQLB_AWE_INFO", X, "fmt_SQLB_AWE_INFO", "stream, data"},
    {235, "SQLB_PD_AWE_VALUES", X, "fmt_SQLB_PD_AWE_VALUES", "stream, data"},
    {236, "SQLB_AUTHID_INFO", X, "fmt_SQLB_AUTHID_INFO", "stream, data"},
    {237, "SQLB_BLOCK_DESC", X, "fmt_SQLB_BLOCK_DESC", "stream, data"},
    {238, "SQRA STATEMENT ID", X, "engine fmt_sqlra_statement_id", "stream, data"},
    {239, "SQRA ENVIRONMENT ID", X, "engine fmt_sqlra_environment_id", "stream, first uint16 of data"},
    {240, "SQRA VARIATION ID", X, "engine fmt_sqlra_variation_id", "stream, first uint32 of data"},
    {241, "SQRA ANCHOR ID", X, "engine fmt_sqlra_anchor_id", "stream, first uint32 of data"},
    {242, "SQRA IDS", X, "engine fmt_pd_sqlra_ids", "stream, data"},
    {243, "SQRA ANCHOR DEPENDENCY", X, "engine fmt_sqlra_anchor_dependency", "stream, data"},
    {244, "SQRA CACHED DEPENDENCY", X, "engine fmt_sqlra_cached_dependency", "stream, data"},
    {245, "SQRA DEPENDENT VARIATION", X, "engine fmt_sqlra_list_dep_var", "stream, data"},
    {246, "SQRA CACHED STATEMENT MONITOR INFO", X, "engine fmt_sqlra_stmt_monitor_info", "stream, data"},
    {247, "SQRA ROUTINE INFO", X, "engine fmt_sqlra_routine_info", "stream, data"},
    {248, "SQRA REQUIRED PRIVILAGES", X, "engine fmt_sqlra_list_req_priv", "stream, data"},
    {249, "SQRA REQUIRED PRIVILAGES COLAUTH", X, "engine fmt_sqlra_list_req_priv_colauth", "stream, data, length"},
    {250, "SQRA USERTEMP ENTRY", X, "engine fmt_sqlra_list_usertemp", "stream, data"},
    {251, "SQRA INVALID VARIATION", X, "engine fmt_sqlra_list_invalid_var", "stream, data"},
    {252, "SQRA SHIPPED VARIATION", X, "engine fmt_sqlra_list_shipped_var", "stream, data"},
    {253, "SQRA LRU", X, "engine fmt_sqlra_lru", "stream, data"},
    {254, "CATCACHE CB", X, "fmt_CATCACHE_CB", "stream, data"},
    {255, "CATCACHE SYSTABLES ENTRY", X, "fmt_CATCACHE_SYSTABLES_ENTRY", "stream, data, 0"},
    {256, "CATCACHE SYSDBAUTH ENTRY", X, "fmt_CATCACHE_SYSDBAUTH_ENTRY", "stream, data, 0"},
    {257, "CATCACHE SYSRTNS ENTRY", X, "fmt_CATCACHE_SYSRTNS_ENTRY", "stream, data, 0"},
    {258, "CATCACHE SYSRTNS PROCSCHEMA ENTRY", X, "fmt_CATCACHE_SYSRTNS_PROCSCHEMA_ENTRY", "stream, data, 0"},
    {259, "CATCACHE SYSRTNAUTH ENTRY", X, "fmt_CATCACHE_SYSRTNAUTH_ENTRY", "stream, data, 0"},
    {260, "CATCACHE SYSDATATYPES ENTRY", X, "fmt_CATCACHE_SYSDATATYPES_ENTRY", "stream, data, 0"},
    {261, "CATCACHE SYSCODEPROPERTIES ENTRY", X, "fmt_CATCACHE_SYSCODEPROPERTIES_ENTRY", "stream, data, 0"},
    {262, "CATCACHE SYSNODEGROUPS ENTRY", X, "fmt_CATCACHE_SYSNODEGROUPS_ENTRY", "stream, data, 0"},
    {263, "CATCACHE OPTPROFILES ENTRY", X, "fmt_CATCACHE_OPTPROFILES_ENTRY", "stream, data, 0"},
    {264, "CATCACHE TABLE DESCRIPTOR", X, "engine dump_pd", "stream, data, 0, 0"},
    {265, "CATCACHE VIEW DESCRIPTOR", X, "engine vd_format", "stream, data, length"},
    {266, "CATCACHE RI DESCRIPTOR", X, "sqlrl_rd_format", "stream, data"},
    {267, "CATCACHE CHECK DESCRIPTOR", X, "sqlrl_cd_format", "stream, data"},
    {268, "CATCACHE TRIGGER DESCRIPTOR", X, "sqlrl_td_format", "stream, data"},
    {269, "CATCACHE ROUTINE DESCRIPTOR", X, "fmt_SYSRTNS_INFO", "stream, data, 0"},
    {270, "CATCACHE TYPE DESCRIPTOR", X, "engine dump_type_desc", "stream, data"},
    {271, "CATCACHE LRU TITLE", X, "fmt_CATCACHE_LRU_TITLE", "stream, first uint32 of data"},
    {272, "CATCACHE ANCHOR ENTRY", X, "fmt_CATCACHE_ANCHOR_ENTRY", "stream, data"},
    {273, "CATCACHE COMMON ANCHOR", X, "fmt_CATCACHE_COMMON_ANCHOR", "stream, data"},
    {274, "CATCACHE POOL INFO", X, "fmt_CATCACHE_POOL_INFO", "stream, data"},
    {275, "CATCACHE ANCHOR INFO", X, "fmt_CATCACHE_ANCHOR_INFO", "stream, data"},
    {276, "CATCACHE DEFUNCT INFO", X, "fmt_CATCACHE_DEFUNCT_INFO", "stream, first uint32 of data"},
    {277, "APP GROUP MEMORY", X, "engine fmtAppGroupAPM", "data, stream"},
    {278, "HDR DBCB", X, "fmt_HDR_DBCB", "stream, data, 0, \"hdrDbcb\""},
    {279, "HDR COMM CB", X, "fmt_HDR_COMM_CB", "stream, data, 0, \"hdrCommCB\""},
    {280, "HDR RECV CB", X, "fmt_HDR_RECV_CB", "stream, data, 0, \"hdrRecvCB\""},
    {281, "HDR RQST TAKEOVER", X, "fmt_HDR_RQST_TAKEOVER", "stream, data, 0, \"hdrRqstTk\""},
    {282, "HDR PAGE BLOCK", X, "fmt_HDR_PAGE_BLOCK", "stream, data, 0, \"hdrBlockArray\""},
    {283, "HDR LOG PAGE", X, "fmt_HDR_LOG_PAGE", "stream, data, 0, \"hdrRecvCB.recvBuf\""},
    {284, "HDR CURRENT MSG", X, "fmt_HDR_HDR_MSG", "stream, data, 0, \"hdrRecvCB.curMsg\""},
    {285, "HDR RQST", X, "fmt_HDR_RQST", "stream, data, 0, \"hdrRqsts\""},
    {286, "HDR DEFERRED COMM RQST", X, "fmt_HDR_RQST", "stream, data, 0, \"hdrDeferredCommRqsts\""},
    {287, "PSM_PVMPROGRAM", X, "engine psm_pd_print_pvmProgram, then psm_pd_print_pvmMemory", "stream, data; then stream, data, length, address, 0"},
    {288, "PSM_PVM", X, "engine psm_pd_print_pvmMemory", "stream, data, length, address, 2"},
    {289, "PSM_PVMMEMORY", X, "engine psm_pd_print_pvmMemory", "stream, data, length, address, 1"},
    {290, "PVM PARAM ZVAL", P, "fmt_sqlz_value", "stream, context, data"},
    {291, "STMM_PC_CB", X, "fmt_STMM_PC_CB", "stream, data"},
    {292, "STMM_PC_SB", X, "fmt_STMM_PC_SB", "stream, data"},
    {293, "STMM_PC_SA", X, "fmt_STMM_PC_SA", "stream, data"},
    {294, "STMM_SORT_DB", X, "fmt_STMM_SORT_DB", "stream, data"},
    {295, "STMM_SORT_DB_AOHA", X, "fmt_STMM_SORT_DB_HA", "stream, data, length"},
    {296, "STMM_SORT_DB_FOHA", X, "fmt_STMM_SORT_DB_HA", "stream, data, length"},
    {297, "STMM_SORT_DB_CIHA", X, "fmt_STMM_SORT_DB_HA", "stream, data, length"},
    {298, "STMM_SORT_DB_SHHA", X, "fmt_STMM_SORT_DB_HA", "stream, data, length"},
    {299, "STMM_SORT_SL", X, "fmt_STMM_SORT_SL", "stream, data"},
    {300, "STMM_SORT_SB", X, "fmt_STMM_SORT_SB", "stream, data"},
    {301, "STMM_OP_ALLOC_MON", X, "fmt_STMM_OP_ALLOC_MON", "stream, data"},
    {302, "STMM_HJ_MON", X, "fmt_STMM_HJ_MON", "stream, data"},
    {303, "STMM_HJ_PART", X, "fmt_STMM_HJ_PART", "stream, data"},
    {304, "SQLB_STMM_BPD", X, "fmt_SQLB_STMM_BPD", "stream, context, data"},
    {305, "SQLB_SIMULATION_AREA", X, "fmt_SQLB_SIMULATION_AREA", "stream, context, data"},
    {306, "STMM_GLOBAL_CB", X, "fmt_STMM_GLOBAL_CB", "stream, data"},
    {307, "STMM_SHARED_MEM_AREA_PD", X, "fmt_STMM_SHARED_MEM_AREA_PD", "stream, data"},
    {308, "STMM_4BIT", X, "fmt_STMM_4BIT", "stream, data"},
    {309, "STMM_MIMO", X, "fmt_STMM_MIMO", "stream, data"},
    {310, "STMM_PD_COST_BENEFIT", X, "fmt_STMM_PD_COST_BENEFIT", "stream, data"},
    {311, "STMM_SORT_SLID_WIND_DOUBLE", X, "fmt_STMM_SORT_SLID_WIND_DOUBLE", "stream, data"},
    {312, "STMM_IS", X, "fmt_STMM_IS", "stream, data"},
    {313, "ABPServices", X, "fmt_ABPServices", "stream, data"},
    {314, "ABPDistributor", X, "fmt_ABPDistributor", "stream, data, 1"},
    {315, "ABPTaskProContext (ERROR LIST)", X, "fmt_ABPTaskProContext", "stream, data"},
    {315, "ABPTaskProContext (SUSPENDED LIST)", X, "fmt_ABPTaskProContext", "stream, data"},
    {315, "ABPTaskProContext (HIGH PRIORITY READY LIST)", X, "fmt_ABPTaskProContext", "stream, data"},
    {315, "ABPTaskProContext (LOW PRIORITY READY LIST)", X, "fmt_ABPTaskProContext", "stream, data"},
    {315, "ABPTaskProContext (ASSIGNED LIST)", X, "fmt_ABPTaskProContext", "stream, data"},
    {316, "ABPTask (NEW FIFO)", X, "fmt_ABPTask", "stream, data"},
    {316, "ABPTask (ACTIVE FIFO)", X, "fmt_ABPTask", "stream, data"},
    {316, "ABPTask (COMPLETE FIFO)", X, "fmt_ABPTask", "stream, data"},
    {317, "XMLC POOL INFO", X, "fmt_XMLC_POOL_INFO", "stream, data"},
    {318, "XMLC CB", X, "fmt_XMLC_CB", "stream, data"},
    {319, "XMLC PATH HASH TABLE", X, "fmt_XMLC_HASH_TABLE", "stream, data, 80"},
    {320, "XMLC STRING HASH TABLE", X, "fmt_XMLC_HASH_TABLE", "stream, data, 83"},
    {321, "SQLB_DIRTY_LIST", X, "fmt_SQLB_DIRTY_LIST", "stream, data"},
    {322, "SQLB_PD_HatelistStats", X, "fmt_SQLB_PD_HatelistStats", "stream, data"},
    {323, "SQLB_PD_DirtylistSetStats", X, "fmt_SQLB_PD_DirtylistSetStats", "stream, data"},
    {324, "SQLB_PD_DirtylistTotalStats", X, "fmt_SQLB_PD_DirtylistTotalStats", "stream, data"},
    {325, "SQLB_PD_BP_PageStats", X, "fmt_SQLB_PD_BP_PageStats", "stream, data"},
    {326, "PACKAGE CACHE STATEMENT TEXT", X, "writeFallbackRows", "stream, data, length"},
    {327, "SQRA OUT SQLDD REG OR EXT", X, "engine sqlddFormatDDToFile", "stream, data"},
    {327, "SQRA IN SQLDD REG OR EXT", X, "engine sqlddFormatDDToFile", "stream, data"},
    {327, "SQRA OUT SQLDD LIGHT", X, "engine sqlddFormatDDToFile", "stream, data"},
    {327, "SQRA IN SQLDD LIGHT", X, "engine sqlddFormatDDToFile", "stream, data"},
    {328, "SQRA GLOBAL CACHE CB PD", X, "engine sqlra_print_control_block_data_pd", "data, stream"},
    {329, "FMP TABLE", X, "fmt_FMP_TABLE", "data, stream, 0"},
    {330, "FMP PROW", X, "fmt_FMP_PROW", "data, stream, 1"},
    {331, "FMP PROW POOL THREAD", X, "fmt_FMP_PROW_POOL_THREAD", "data, stream, 1"},
    {332, "FMP PROW ACTIVE THREAD", X, "fmt_FMP_PROW_ACTIVE_THREAD", "data, stream, 1"},
    {333, "SQLD_SEQ", X, "fmt_SQLD_SEQ", "stream, context, data"},
    {334, "SQLD_APPEND_MODE_CACHE", X, "fmt_SQLD_APPEND_MODE_CACHE", "stream, context, data"},
    {335, "informational text for dump", X, "fmt_InformationalText", "stream, data, length"},
    {336, "SQLKF_CONFIG_CB", X, "fmtFcm_SQLKF_CONFIG_CB", "stream, data"},
    {337, "sqkfFastCommManager", X, "fmtFcm_sqkfFastCommManager", "stream, data"},
    {338, "sqkfBufferManager", X, "fmtFcm_sqkfBufferManager", "stream, data"},
    {339, "sqkfChannelManager", X, "fmtFcm_sqkfChannelManager", "stream, data"},
    {340, "sqkfSessionManager", X, "fmtFcm_sqkfSessionManager", "stream, data"},
    {341, "sqkfMLNMgr", X, "fmtFcm_sqkfMLNMgr", "stream, data"},
    {342, "sqkfBuffer", X, "fmtFcm_sqkfBuffer", "stream, data"},
    {343, "sqkfCommSession", X, "fmtFcm_sqkfCommSession", "stream, data"},
    {344, "sqkfTcpServices", X, "fmtFcm_sqkfTcpServices", "stream, data"},
    {345, "sqkfTcpLink", X, "fmtFcm_sqkfTcpLink", "stream, data"},
    {346, "sqkfCommonVector", X, "fmtFcm_sqkfCommonVector", "stream, data"},
    {347, "sqkfHandshakeMessage", X, "fmtFcm_sqkfHandshakeMessage", "stream, data"},
    {348, "sqkfDataTarget", X, "fmtFcm_sqkfDataTarget", "stream, data"},
    {349, "sqkfFullDataTarget", X, "fmtFcm_sqkfFullDataTarget", "stream, data"},
    {350, "sqkfCachedDataTarget", X, "fmtFcm_sqkfCachedDataTarget", "stream, data"},
    {351, "sqkfDataVector", X, "fmtFcm_sqkfDataVector", "stream, data"},
    {352, "sqkfEventTimer", X, "fmtFcm_sqkfEventTimer", "stream, data"},
    {353, "sqlkfMemDescEntry", X, "fmtFcm_sqlkfMemDescEntry", "stream, data"},
    {354, "sqlkf_node_conn", X, "fmtFcm_sqlkf_node_conn", "stream, data"},
    {355, "sqkfSendConduit", X, "fmtFcm_sqkfSendConduit", "stream, data"},
    {356, "sqkfRecvConduit", X, "fmtFcm_sqkfRecvConduit", "stream, data"},
    {357, "sqkfNodeManager", X, "fmtFcm_sqkfNodeManager", "stream, data"},
};

// The argument texts with a number or label in them.
const std::regex kPattern0("stream, context, each (\\d+)-byte element");
// The divisor becomes the expected element size: "stream, context, data, length / 12" gives 12.
// std::regex_match must cover the whole text, so the plain "stream, context, data, length" does
// not match here and reaches its own comparison.
const std::regex kPattern1("stream, context, data, length / (\\d+)");
// For targets that take the element count ahead of the data: "stream, length / 796, data" captures
// 796. The undivided "stream, length, data" has no number and is handled by a separate comparison
// that leads to the same form.
const std::regex kPattern2("stream, length / (\\d+), data");
// Data comes ahead of the stream in this form, so it cannot be confused with kPattern5. "data,
// stream, 1" captures 1.
const std::regex kPattern3("data, stream, (\\d+)");
// Captures the text between the quotes, so "stream, data, 0, \"hdrDbcb\"" yields hdrDbcb. The 0
// ahead of it is fixed in the pattern; a row with another number there would not match.
const std::regex kPattern4("stream, data, 0, \"(.*)\"");
// Takes a single closing number of one or more digits, as in "stream, data, 10". Because the match
// must reach the end of the text, a row that goes on with a quoted label after its 0 is not taken
// here.
const std::regex kPattern5("stream, data, (\\d+)");

// The expected side of one comparison in the table test. Its fields stand for the Route members
// target, form, elemSize, constant and label, and the zero or empty defaults are what a route must
// hold where its argument form has no use for the member.
struct Want {
  std::string target;
  // The one member besides target without a default value here, so each Want has to be given a
  // form when it is built. expected() starts from StreamData and overwrites it in the branch that
  // applies.
  ArgForm form;
  // Divisor or element size in bytes, taken from the argument text. Zero says that the row names
  // no element size, as with "stream, length, data".
  uint32_t elem = 0;
  // The fixed number handed to the target, such as the 11 in "stream, data, length, 11". Zero
  // stands both for a written 0 and for no number at all.
  int32_t constant = 0;
  // Held as a std::string so that a route without a label, whose pointer is null, can be compared
  // as an empty text.
  std::string label;
};

// What a row's target and argument text make of the route.
Want expected(const Row& r) {
  // The copies give the searches std::string operations. The copy of the arguments must also stay
  // unchanged while m is in use, because the match results point into it instead of holding their
  // own characters.
  std::string t = r.target, a = r.args;
  // Shared by the regex branches below. Each successful match refills it, and m[1] is then the one
  // captured number or label.
  std::smatch m;
  // Starting values for the fields that a branch does not set. Most branches change only the form
  // and one of the numbers, so elem, constant and label stay zero or empty unless the row's text
  // supplies them.
  Want w{"", ArgForm::StreamData, 0, 0, ""};
  // Converts what follows the last blank: "stream, data, length, 18" gives "18" and then 18.
  // std::stoi throws when that piece does not begin with a number, so it is called only for the
  // two engine routines whose argument texts end in one.
  auto lastNumber = [&] { return std::stoi(a.substr(a.find_last_of(' ') + 1)); };
  // Tested ahead of the argument texts because an engine row has the same form whatever its
  // arguments are. "stream, data" alone would otherwise make row 238 a StreamData route.
  if (t.rfind("engine ", 0) == 0) {
    // Skips the 7 characters of "engine " and stops at the first comma or blank after them.
    // "engine psm_pd_print_pvmProgram, then psm_pd_print_pvmMemory" is cut to its first routine.
    // With no such character the search gives npos, the subtraction leaves a huge count, and
    // substr stops at the end of the text.
    w.target = t.substr(7, t.find_first_of(", ", 7) - 7);
    w.form = ArgForm::Engine;
    // Only these two routines have their closing number in the route's constant. Row 74 ends in
    // "1, 1, 1" and still expects 0. PSM_PVMPROGRAM expects 0 as well, since its target at this
    // point is the program routine and not the memory routine.
    if (w.target == "dump_rds_FFDC" || (w.target == "psm_pd_print_pvmMemory")) w.constant = lastNumber();
    return w;
  }
  // The position in this list is the number expected in the route: Fixed Header 0, Full Header 1,
  // Lobified 2, Total Length Info 3, Unknown Format 4. Reordering the names changes what the test
  // demands of rows 116 to 120.
  static const char* const kVariants[] = {"Fixed Header", "Full Header", "Lobified", "Total Length Info",
                                          "Unknown Format"};
  // These rows write their arguments as "stream, data, length", which further down would mean
  // StreamDataLength. Their target is one function told apart by a constant, so the mark in the
  // target text has to be looked at before the arguments are.
  if (t.find(" variant") != std::string::npos) {
    // Cuts "fmt_SQYA_ADT_Record, Full Header variant" at the comma. The five rows therefore share
    // one target name and differ only in the constant.
    w.target = t.substr(0, t.find(','));
    w.form = ArgForm::StreamDataConst;
    // The bound equals the number of names in kVariants and must grow with it. The loop need not
    // stop at a hit, because no variant name contains another: for "Lobified variant" only k = 2
    // matches.
    for (int k = 0; k < 5; ++k)
      if (t.find(kVariants[k]) != std::string::npos) w.constant = k;
    return w;
  }
  // Drops a mark such as " twice" behind the name. Most targets hold no blank; find then returns
  // npos and substr keeps the whole text.
  w.target = t.substr(0, t.find(' '));
  // Decided by the target and not by the arguments: the text "stream, data, 0; then stream, data,
  // 1" describes two calls and fits none of the patterns below. The constant stays 0, as the two
  // numbers belong to the form itself.
  if (t.find(" twice") != std::string::npos) {
    w.form = ArgForm::CalledTwice;
  } else if (std::regex_match(a, m, kPattern0)) {
    // For a record that is an array whose target is called element by element. The element size
    // comes from the text, 156 for SqlbFileTblRec, and FileTableRecordsAreWholeElements checks how
    // such a record behaves when its length does not divide evenly.
    w.form = ArgForm::ContextArray;
    // std::stoul returns unsigned long, which can be wider than the route's 32-bit member, so the
    // conversion is written out.
    w.elem = static_cast<uint32_t>(std::stoul(m[1]));
  } else if (std::regex_match(a, m, kPattern1)) {
    // The target is handed a count of elements in place of the byte length. For SQLD_COLINFO the
    // text ends in "length / 12", so the route must carry an element size of 12.
    w.form = ArgForm::ContextCount;
    w.elem = static_cast<uint32_t>(std::stoul(m[1]));
  } else if (a == "stream, context, data, length") {
    // Here the length goes through undivided, so elem stays 0. That keeps SQLB_PAGE apart from the
    // counted rows, whose texts differ only by the division at the end.
    w.form = ArgForm::ContextLength;
  } else if (a == "stream, context, data") {
    w.form = ArgForm::Context;
  } else if (a == "stream, data, length, title, detail flag") {
    // The title is among the arguments because the many titles of row 90 share the one target,
    // formatSqlpRecord; the route alone does not tell it which structure it was given.
    w.form = ArgForm::Logging;
  } else if (std::regex_match(a, m, kPattern2)) {
    // The count stands between stream and data in these calls, which is why they do not use
    // ContextCount or StreamDataLength. Connection Information expects 796 and Message Tokens 260.
    w.form = ArgForm::CountFirst;
    w.elem = static_cast<uint32_t>(std::stoul(m[1]));
  } else if (a == "stream, length, data") {
    // The same form as the divided case, with elem left at 0 to say that the length itself is
    // passed. Message Text is the row that uses it.
    w.form = ArgForm::CountFirst;
  } else if (a == "stream, first uint32 of data") {
    // Reached only by the two CATCACHE rows, 271 and 276. The engine rows that also read a first
    // word have returned above, and their need for 2 or 4 bytes is checked in a test of its own.
    w.form = ArgForm::FirstWord;
  } else if (std::regex_match(a, m, kPattern3)) {
    // For the FMP rows 329 to 332, whose targets take the data before the stream. FMP TABLE
    // expects the constant 0 and the other three expect 1.
    w.form = ArgForm::DataFirst;
    w.constant = std::stoi(m[1]);
  } else if (std::regex_match(a, m, kPattern4)) {
    // The label is what tells apart routes that share a target: HDR RQST and HDR DEFERRED COMM
    // RQST both go to fmt_HDR_RQST, one with "hdrRqsts" and the other with "hdrDeferredCommRqsts".
    w.form = ArgForm::Hadr;
    w.label = m[1];
  } else if (std::regex_match(a, m, kPattern5)) {
    // Shares its form with the variant rows above; the difference is only where the constant comes
    // from. For QG TRANQVCB the text "stream, data, 10" gives 10.
    w.form = ArgForm::StreamDataConst;
    w.constant = std::stoi(m[1]);
  } else if (a == "stream, data, length") {
    // The comparison is on the whole string, so it cannot take in the longer texts that begin the
    // same way, such as the one with title and detail flag.
    w.form = ArgForm::StreamDataLength;
  } else if (a == "stream, data") {
    w.form = ArgForm::StreamData;
  } else {
    // ADD_FAILURE records the failure and goes on, which a function returning a value needs: the
    // FAIL and ASSERT macros contain a bare return. The caller then compares the row against the
    // StreamData default, and the remaining rows are still checked.
    ADD_FAILURE() << "row " << r.row << ": arguments not understood: " << a;
  }
  return w;
}

// Turns each row of kRows into a Want and compares it with the route at the same position.
// Anything changed in the title table, be it the order, a spelling, a target, a form or a number,
// has to be changed in kRows too, or this test fails.
TEST(TitleTable, HoldsEveryTitleInOrderWithItsTargetAndArguments) {
  auto table = qx5::titleTable();
  // Must stop the test on a difference. The loop runs to the table's size and indexes kRows with
  // the same k, so a longer table would read past the end of kRows.
  ASSERT_EQ(table.size(), std::size(kRows));
  for (size_t k = 0; k < table.size(); ++k) {
    const Row& r = kRows[k];
    const Route& got = table[k];
    // Worked out before the trace below is set, so a failure raised inside expected() does not
    // have the trace attached; that is why its message names the row itself.
    Want w = expected(r);
    // Added to each failure until the end of this pass of the loop. Without it, a differing form
    // or number would be reported with no hint of the title concerned.
    SCOPED_TRACE(testing::Message() << "row " << r.row << " title \"" << r.title << "\"");
    // EXPECT_STREQ compares the characters. EXPECT_EQ on two C strings would compare the pointers,
    // and equal literals in different source files need not share an address.
    EXPECT_STREQ(got.test.text, r.title);
    // For a prefix row the length must cover the whole written text: "NLSWA:" expects 6. A shorter
    // length would let the route take titles that the row does not name.
    EXPECT_EQ(got.test.prefixLen, r.prefix ? std::strlen(r.title) : 0u);
    EXPECT_EQ(got.target, w.target);
    EXPECT_EQ(got.form, w.form);
    EXPECT_EQ(got.elemSize, w.elem);
    EXPECT_EQ(got.constant, w.constant);
    // A route without a label holds a null pointer, and building a std::string from null is
    // undefined. The test maps null to an empty text, which equals the default label of Want.
    EXPECT_EQ(got.label ? std::string(got.label) : std::string(), w.label);
  }
}

// Since the first match wins, a repeated title or an exact title lying under a prefix could hide a
// route or make the order decide. This test keeps the real table free of both, so moving a row
// there does not change which route a title gets.
TEST(TitleTable, EachTitleOnceAndNoExactTitleBeginsWithAPrefix) {
  std::set<std::string_view> seen;
  std::vector<std::string_view> prefixes;
  for (const Route& r : qx5::titleTable()) {
    // insert returns false in second when the title is already in the set. The views refer to the
    // table's own text, and the comparison is by content, so two equal titles are found wherever
    // their characters are stored.
    EXPECT_TRUE(seen.insert(r.test.text).second) << r.test.text;
    // A prefixLen of zero marks an exact test. The view is built from the text and the length, so
    // it holds precisely the characters that a prefix test compares.
    if (r.test.prefixLen) prefixes.emplace_back(r.test.text, r.test.prefixLen);
  }
  // The six are "SQLD_TCB(", "SQLB_PAGE ", "SQLD_KEY ", "SQLD_KEY_Key-part ", "NLSWA:" and "PVM
  // PARAM ZVAL". The fixed number also keeps the next loop from passing merely because no prefixes
  // were collected. A new prefix row means raising it.
  EXPECT_EQ(prefixes.size(), 6u);
  // A second pass is needed because an exact title may stand ahead of the prefix that would cover
  // it; the list of prefixes has to be complete first.
  for (const Route& r : qx5::titleTable()) {
    if (r.test.prefixLen) continue;
    // substr stops at the end of a shorter title, which then differs from the prefix. "SQLB_PAGE"
    // has 9 characters and "SQLB_PAGE " has 10, so the exact title and its own prefix form may
    // both be in the table.
    for (std::string_view p : prefixes) EXPECT_NE(std::string_view(r.test.text).substr(0, p.size()), p) << r.test.text;
  }
}

// An engine route shows the record as plain bytes, so it should demand no structure size. The
// exceptions are the three titles whose routine is handed a number read from the start of the
// record, which must be there to be read.
TEST(TitleTable, EngineRoutesNeedOnlyTheWordTheyRead) {
  size_t engine = 0;
  for (const Route& r : qx5::titleTable()) {
    if (r.form != ArgForm::Engine) continue;
    ++engine;
    std::string_view t = r.test.text;
    // Groups as (VARIATION or ANCHOR) ? 4 : (ENVIRONMENT ? 2 : 0): a uint32 for the first two, a
    // uint16 for the environment id, and nothing for the rest.
    uint32_t need = t == "SQRA VARIATION ID" || t == "SQRA ANCHOR ID" ? 4 : t == "SQRA ENVIRONMENT ID" ? 2 : 0;
    EXPECT_EQ(r.needSize, need) << t;
  }
  // Counts titles and not row numbers, so the upper and lower case spellings count separately. It
  // shows that the loop did reach the engine routes, and it must change when one is added or when
  // a target gets a formatter of its own.
  EXPECT_EQ(engine, 108u);
}

// One lookup with its expected outcome. The target is the bare name that the route holds, without
// the "engine " mark used in kRows.
struct Case {
  const char* title;
  const char* target;  // null: no route
};

// Looks titles up in the real table as a caller would. The pairs sit on the borders of the rules:
// case, a prefix with nothing behind it, a prefix lacking its last character, and a title that is
// longer than an exact one.
TEST(TitleTable, RoutesByExactTitleOrPrefix) {
  // "SQLB_PAGE 1234" matches the prefix that ends in a blank, while "SQLB_PAGEX" fails both that
  // prefix and the exact title. "SQLD_KEY_Key-part" lacks the closing blank of its prefix and
  // finds nothing. The empty title must find nothing either.
  const Case cases[] = {
      {"acb", "fmt_SQLE_ACB"},
      {"Acb", nullptr},
      {"SQLD_TCB", "fmt_SQLD_TCB"},
      {"SQLD_TCB(2,14)", "fmt_SQLD_TCB"},
      {"SQLD_TCB(", "fmt_SQLD_TCB"},
      {"sqld_tcb", nullptr},
      {"SQLD_TCB_DICT_INFO", "fmt_SQLD_TCB_DICT_INFO"},
      {"SQLB_PAGE", "fmt_SQLB_PAGE"},
      {"SQLB_PAGE 1234", "fmt_SQLB_PAGE"},
      {"SQLB_PAGEX", nullptr},
      {"SQLD_KEY", "fmt_SQLD_KEY"},
      {"SQLD_KEY 7", "fmt_SQLD_KEY"},
      {"SQLD_KEY_Key-part 2", "hexDumpKeyPart"},
      {"SQLD_KEY_Key-part", nullptr},
      {"NLSWA:", "fmt_NLSWA"},
      {"NLSWA: anything at all", "fmt_NLSWA"},
      {"PVM PARAM ZVAL 3", "fmt_sqlz_value"},
      {"SQLZ_VALUE", "fmt_sqlz_value"},
      {"HDR RQST", "fmt_HDR_RQST"},
      {"HDR DEFERRED COMM RQST", "fmt_HDR_RQST"},
      {"DBMON_TQ_CB", "fmt_DBMON_TQ_CB"},
      {"SQLB_CLNR_GROUP_INFO", "fmt_SQLB_CLNR_GROUP_INFO"},
      {"SQLB_CLNR_CB", "fmt_SQLB_CLNR_CB"},
      {"PSM_PVM", "psm_pd_print_pvmMemory"},
      {"PSM_PVMPROGRAM", "psm_pd_print_pvmProgram"},
      {"", nullptr},
      {"PDTYPE#0", nullptr},
  };
  for (const Case& c : cases) {
    const Route* r = qx5::findRoute(c.title);
    if (c.target == nullptr) {
      EXPECT_EQ(r, nullptr) << c.title;
    } else {
      // Must end the test on null, because the next line reads through the pointer.
      ASSERT_NE(r, nullptr) << c.title;
      EXPECT_STREQ(r->target, c.target) << c.title;
    }
  }
  // The labels of the two HADR request titles differ.
  EXPECT_STREQ(qx5::findRoute("HDR RQST")->label, "hdrRqsts");
  EXPECT_STREQ(qx5::findRoute("HDR DEFERRED COMM RQST")->label, "hdrDeferredCommRqsts");
}

// A title that stands twice is found at its first row; a prefix ahead of an
// exact title that it covers wins over it.
int32_t first(qx5::Out& out, qx5::Bytes) { out.write("first"); return 0; }
// The bodies of first and second do not run in the test below. They only give its table two
// different functions to name, and the checks compare the addresses of routes.
int32_t second(qx5::Out& out, qx5::Bytes) { out.write("second"); return 0; }

// Uses a small table of its own, because the real one is kept free of the overlaps in question.
// The titles are chosen so that a lookup that tries exact titles before prefixes, or lets a later
// entry replace an earlier one, gives a wrong address.
TEST(TitleTable, FirstMatchingTestWins) {
  using qx5::prefix;
  // Entries 0 and 2 repeat the title "A". Entry 1, the prefix "B_", covers the exact "B_X" in
  // entry 3, and entry 4, the prefix "C", covers "CD" in entry 5. The checks refer to these
  // positions, so the order must stay.
  const Route table[] = {
      ROUTE_DATA("A", first, qx5::kAnyLength),
      ROUTE_DATA(prefix("B_"), first, qx5::kAnyLength),
      ROUTE_DATA("A", second, qx5::kAnyLength),
      ROUTE_DATA("B_X", second, qx5::kAnyLength),
      ROUTE_DATA(prefix("C"), second, qx5::kAnyLength),
      ROUTE_DATA("CD", first, qx5::kAnyLength),
  };
  // The index is expected to return pointers into the table it was built from, since the checks
  // below compare with the addresses of the array's own elements. The array has to outlive the
  // index.
  qx5::RouteIndex index(table);
  EXPECT_EQ(index.find("A"), &table[0]);
  // Entry 3 matches "B_X" exactly but stands later, so the prefix in entry 1 must win. An exact
  // match gets no preference over an earlier prefix.
  EXPECT_EQ(index.find("B_X"), &table[1]);
  // The same rule with the functions swapped: the prefix "C" names second and the exact "CD" names
  // first, so position and not function decides.
  EXPECT_EQ(index.find("CD"), &table[4]);
  // "B" is shorter than the prefix "B_". A prefix test must not accept a title that ends before
  // the prefix does.
  EXPECT_EQ(index.find("B"), nullptr);
}

// Calls a route of the title table with a record.
std::string callTitle(const char* title, const std::vector<uint8_t>& bytes, uint32_t address = 0x1234ABCD) {
  const Route* r = qx5::findRoute(title);
  // An EXPECT and not an ASSERT, since the ASSERT macros return without a value and do not compile
  // in a function that returns a string. The check for null that follows does the stopping, and
  // the caller gets an empty text.
  EXPECT_NE(r, nullptr) << title;
  if (!r) return {};
  // Output and context are made anew for each call, so nothing printed or remembered for one title
  // can reach the text of the next.
  qx5::Out out;
  qx5::FormatContext ctx;
  // Has to come before callRoute, which takes the context whatever the route's form is.
  qx5::initFormatContext(&ctx);
  // Built from the vector's pointer and a 32-bit length. The vector must live until the route
  // returns; a temporary written in the call to callTitle does, as it lasts to the end of the
  // caller's full expression.
  qx5::Bytes data(bytes.data(), static_cast<uint32_t>(bytes.size()));
  qx5::callRoute(*r, out, ctx, data, address, title, 0);
  return out.text();
}

// Makes a record whose bytes differ from one another for up to 26 bytes, so a lost, doubled or
// swapped byte shows in the output. letters(20) gives 0x41 to 0x54, the bytes that kRowsAtoT
// spells out.
std::vector<uint8_t> letters(size_t n) {
  std::vector<uint8_t> v(n);
  // The remainder is taken before the addition, so byte 26 starts again at 'A' and the values stay
  // within the capital letters.
  for (size_t k = 0; k < n; ++k) v[k] = static_cast<uint8_t>('A' + k % 26);
  return v;
}

// The rows of the 20 bytes "A" to "T": groups of two bytes, three blanks,
// the text column; missing bytes are blanks.
constexpr const char* kRowsAtoT =
    "4142 4344 4546 4748 494a 4b4c 4d4e 4f50    ABCDEFGHIJKLMNOP\n"
    "5152 5354                                  QRST            \n";

// Runs each engine title of the table, both spellings included, and checks that the reader of a
// dump gets the name of the routine as well as the bytes. Twenty bytes fill one row of sixteen and
// part of a second, so the padding of a short row is tested too.
TEST(TitleTable, EveryEngineRouteNamesItsRoutineAndShowsTheRecord) {
  const auto bytes = letters(20);
  for (const Route& r : qx5::titleTable()) {
    if (r.form != ArgForm::Engine) continue;
    SCOPED_TRACE(r.test.text);
    std::string text = callTitle(r.test.text, bytes);
    // Ends with the opening parenthesis, so a routine whose name merely begins with the expected
    // one does not pass.
    std::string line = "[engine formatter " + std::string(r.target) + "(";
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the line. For PSM_PVMPROGRAM that is the first of its two routines.
    ASSERT_EQ(text.rfind(line, 0), 0u) << text;
    std::string_view t = r.test.text;
    // The id routines are handed a number, not bytes: their line shows the
    // number, and the whole record follows as rows all the same.
    if (t == "SQRA ENVIRONMENT ID") {
      // The first two bytes are 0x41 and 0x42. Read as a little-endian uint16 they are 0x4241,
      // which is 66 * 256 + 65 = 16961. The comparison covers the whole text, so nothing may be
      // printed after the rows.
      EXPECT_EQ(text, line + "id=16961): not available in this build; the record's bytes follow]\n" + kRowsAtoT);
    } else if (t == "SQRA VARIATION ID" || t == "SQRA ANCHOR ID") {
      // Four bytes, 0x41 to 0x44, read as a little-endian uint32: 0x44434241 is 1145258561 in
      // decimal. The record shown still starts at its first byte; the word read for the id is not
      // taken out of it.
      EXPECT_EQ(text, line + "id=1145258561): not available in this build; the record's bytes follow]\n" + kRowsAtoT);
    } else {
      // Only looked for and not compared in full, because the arguments named in the first line
      // differ from routine to routine and PSM_PVMPROGRAM prints a second part.
      EXPECT_NE(text.find(kRowsAtoT), std::string::npos) << text;
    }
  }
}

// The titles whose target is handed only the record's first word show the
// record's bytes after whatever the target prints.
TEST(TitleTable, WordRoutesShowTheRecordAfterTheirTarget) {
  const auto bytes = letters(20);
  // These are the two titles that expected() turns into FirstWord. A further row with that form
  // has to be added to this list by hand.
  for (const char* title : {"CATCACHE LRU TITLE", "CATCACHE DEFUNCT INFO"}) {
    // Stops before the next line reads through the pointer.
    ASSERT_NE(qx5::findRoute(title), nullptr) << title;
    EXPECT_EQ(qx5::findRoute(title)->form, ArgForm::FirstWord) << title;
    // Every byte of the record shows, whether the target is written or
    // still prints the record as fallback rows.
    EXPECT_NE(callTitle(title, bytes).find(kRowsAtoT), std::string::npos) << title;
  }
}

// The table test leaves most of the arguments of engine rows unchecked, so this one looks at the
// printed line for a sample of each kind: length with kind, address, and length, address and kind
// together.
TEST(TitleTable, EngineRoutesPassTheirRowsArguments) {
  const auto bytes = letters(20);
  // The kind is the route's constant: the row ends in 12 and the line must say kind=12. The length
  // is that of the 20-byte record.
  EXPECT_NE(callTitle("rds sp registers cb", bytes).find("(length=20, kind=12)"), std::string::npos);
  EXPECT_NE(callTitle("**** AR UCINTERFACE ****", bytes).find("(length=20, kind=11)"), std::string::npos);
  // The address is the default argument of callTitle, 0x1234ABCD, expected as upper-case
  // hexadecimal digits without 0x.
  EXPECT_NE(callTitle("SECTION ENTRY", bytes).find("address=1234ABCD"), std::string::npos);
  EXPECT_NE(callTitle("PSM_PVM", bytes).find("(length=20, address=1234ABCD, kind=2)"), std::string::npos);
  // The closing parenthesis keeps kind=1 from being met by kind=11 or kind=18.
  EXPECT_NE(callTitle("PSM_PVMMEMORY", bytes).find("kind=1)"), std::string::npos);
  // The program, then its memory.
  std::string program = callTitle("PSM_PVMPROGRAM", bytes);
  // The second routine's line carries kind=0, the last number of the row's second argument list,
  // whereas the separate titles PSM_PVM and PSM_PVMMEMORY give 2 and 1.
  size_t memory = program.find("[engine formatter psm_pd_print_pvmMemory(length=20, address=1234ABCD, kind=0)");
  // Has to stop the test: npos is the largest position there is, so without this check the
  // comparison at the end would pass when the memory part is absent.
  ASSERT_NE(memory, std::string::npos) << program;
  EXPECT_EQ(program.rfind("[engine formatter psm_pd_print_pvmProgram(", 0), 0u);
  EXPECT_NE(program.find(kRowsAtoT), std::string::npos);
  // find gives the first place where the rows stand. It must lie before the memory line, which
  // shows that the record is printed as part of the program and not only after the memory routine
  // is named.
  EXPECT_LT(program.find(kRowsAtoT), memory);
}

// The other side of the needSize check: a record shorter than the id word must not reach the
// engine line, because the number shown there would need bytes that the record does not have.
TEST(TitleTable, WordRoutesRefuseRecordsTooShortForTheWord) {
  std::string text = callTitle("SQRA VARIATION ID", {0x41, 0x42});
  EXPECT_EQ(text.find("[engine formatter"), std::string::npos) << text;
  // Two bytes against the four of a uint32. The message must open the text; what follows it is
  // left free, as the check looks only at the start.
  EXPECT_EQ(text.rfind("*** The record holds 2 bytes; its structure needs 4.", 0), 0u) << text;
  // One byte where the environment id needs two. Together with the case above, both word sizes are
  // tried one step or more below their limit.
  EXPECT_EQ(callTitle("SQRA ENVIRONMENT ID", {0x41}).find("[engine formatter"), std::string::npos);
}

// Tries the lengths around the element size of 156: one byte too many, none, exactly one element
// and exactly two.
TEST(TitleTable, FileTableRecordsAreWholeElements) {
  // 157 is 156 + 1, so the division leaves a remainder. The comparison is on the full text: the
  // message stands alone, and the one whole element in the record is not formatted either.
  EXPECT_EQ(callTitle("SqlbFileTblRec", std::vector<uint8_t>(157)),
            "Data is not formatted because size is not multiple of SqlbFileTblRec size.\n");
  // Zero is a multiple of 156, so an empty record does not bring the size message. With no
  // elements there is no count line either, and the output is empty.
  EXPECT_EQ(callTitle("SqlbFileTblRec", {}), "");
  // A single element is printed without the count line.
  EXPECT_EQ(callTitle("SqlbFileTblRec", std::vector<uint8_t>(156)).find("Number of"), std::string::npos);
  // 312 / 156 = 2, and from two elements the count line and a blank line come ahead of the
  // elements.
  EXPECT_EQ(callTitle("SqlbFileTblRec", std::vector<uint8_t>(312)).rfind("Number of SqlbFileTblRec entry being dumped: 2\n\n", 0),
            0u);
}

// Guards the list of pending targets against names that no route uses, as would be left behind
// when a target is renamed in the table, and against double entries.
TEST(TitleTable, PendingTargetsAreTargetsOfTheTable) {
  // A set, since several titles may share a target. It holds views of the names in the table and
  // compares them by content, so the list may keep its own copies of the strings.
  std::set<std::string_view> targets;
  for (const Route& r : qx5::titleTable()) targets.insert(r.target);
  std::set<std::string_view> seen;
  for (const char* name : qx5::pendingTargets()) {
    // Must stop on null, since the set lookups below build a string_view from the name, and that
    // reads through the pointer.
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(targets.count(name)) << name;
    // Uses a second set, because the targets are all present in the first from the start and an
    // insert there could not reveal a name listed twice.
    EXPECT_TRUE(seen.insert(name).second) << name;
  }
}

// The usage text names some structures with their sizes; a title of the
// same name whose target is written needs exactly that size.
TEST(TitleTable, UsageSizesAgreeWithTheLayoutsTheRowsName) {
  // Most entries can be skipped by the conditions in the loop, so the comparisons are counted and
  // the end of the test demands at least one. Otherwise a change that made them all skip would
  // pass unnoticed.
  int compared = 0;
  for (const qx5::KnownDataType& t : qx5::knownDataTypes()) {
    const std::string_view name(t.name);
    if (name.find(' ') != std::string_view::npos || t.size == 0) continue;  // "(full)", "(base)": no title
    const Route* r = qx5::findRoute(name);
    // Only a route with one fixed structure size can be compared. No route, a target still
    // pending, a needSize of 0 that states no demand, and a record made of elements are each left
    // out. The test for null must come first, as the others read through the pointer.
    if (r == nullptr || r->pending || r->needSize == 0 || r->elemSize != 0) continue;
    // Equality and not a lower bound: the size in the usage text and the size the route demands
    // describe the same structure, so a change to one has to be made in the other.
    EXPECT_EQ(r->needSize, static_cast<uint32_t>(t.size)) << t.name;
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace

/*
 * Prints an agent request block as a header followed by its triplets. The header is a line table
 * whose service and request lines are hand-written, because their codes print as names filled out
 * with blanks. The request code has a meaning only together with the service code, so printRequest
 * reads the service again and uses it to pick one of the request tables. The triplets share a
 * second line table, applied to a 12-byte view of each one in turn, and the loop stops where the
 * record ends.
 */
#include "formatters/services/sqle_qx5ra.h"

#include <iterator>
#include <string_view>

#include "engn/sqt/bounds.h"
#include "formatters/services/sqle_lines.h"

namespace qx5 {

namespace {

using namespace sqle;

// Service names by service code; the engine stores each filled out with
// blanks to 29 characters and prints it so ("serice" is its own spelling).
constexpr CodeName kServiceNames[] = {
    {0, "dummy"},
    {1, "Connection service type"},
    {2, "Database service type"},
    {3, "Instance service type"},
    {4, "Database Manager serice type"},
    {5, "Database Utilities"},
    {6, "Subagent requests"},
    {7, "Discover requests"},
};
// A code that is not listed falls back to the second member, so service 9 prints "Unknown : 9".
constexpr NameTable kServices{kServiceNames, "Unknown : %d"};
constexpr int kServiceWidth = 29;

// Request names by request code, one table for each service. The texts are
// the engine's own, spellings and doubled blanks included.
constexpr CodeName kConnectionRequestNames[] = {
    {0, "Reserved for Down Level"}, {1, "Logical DB CONNECT RESET"}, {2, "Interrupt"}, {3, "Logical DB CONNECT"},
    {4, "Clear connects and resources"}, {5, "Logical Instance attach"}, {6, "Logical Instance detach"},
    {7, "For DCE authentication"}, {8, "Exit handler normal cleanup"}, {9, "Exit handler abnormal cleanup"},
    {10, "DUOW set connection"}, {11, "Mark connection for release"}, {12, "Disconnect"},
    {13, "Set DUOW connection options."}, {14, "Query connection options."}, {15, "DARI initializaion"},
    {16, "DARI request info"}, {17, "DARI finished"}, {18, "Authentication change"}, {19, "Simulate DuowFail"},
    {20, "Remove Physical Connection"},
};
// Codes 71 and 73 share one text, as do 72 and 74, and several reserved codes print alike, so the
// printed name does not always tell which code was stored.
constexpr CodeName kDatabaseRequestNames[] = {
    {0, "Reserved"}, {1, "Precompiler/Binder Init"}, {2, "Precompiler/Binder Term"}, {3, "Compile"},
    {4, "Add Host Vars (RDS only)"}, {5, "Open Cursor"}, {6, "Fetch with Cursor"}, {7, "Close Cursor"},
    {8, "Execute"}, {9, "Prepare"}, {10, "Execute Immediate"}, {11, "Commit"}, {12, "Rollback"}, {13, "Runstats"},
    {14, "Truncate table"}, {15, "Describe"}, {16, "RDS Diagnose"}, {17, "Request Savepoint"},
    {18, "End Savepoint"}, {19, "Rollback Savepoint"}, {20, "Get Administrative Auth."}, {21, "Internal Describe"},
    {22, "Reorg"}, {23, "Get Table/View Auth."}, {24, "Compound SQL request."}, {25, "XA Recover  request."},
    {26, "XA Forget   request."}, {27, "XA Prepare  request."}, {28, "XA Commit   request."},
    {29, "XA Rollback request."}, {30, "XA End      request."}, {31, "Not atomic compound"}, {32, "Free handles"},
    {33, "XA Register request."}, {34, "New Rebind flow"}, {35, "Get table information"},
    {36, "Get list of table info"}, {37, "DUOW TM add resync req."}, {38, "DUOW TM prepare req."},
    {39, "DUOW TM req for resync req."}, {40, "DARI invocation"}, {41, "DARI exit"}, {42, "New V2 reorg"},
    {43, "lock ts contents"}, {44, "SQLCSPQY API"}, {45, "SQLCSPES API"}, {46, "Prepare & Open"},
    {47, "Prepare & Execute"}, {48, "reserved for PE V1"}, {49, "reserved for PE V1"}, {50, "reserved for PE V1"},
    {51, "reserved for PE V1"}, {52, "reserved for PE V1"}, {53, "reserved for PE V1"}, {54, "reserved for PE V1"},
    {55, "Data redistribution"}, {56, "unused"}, {57, "unused"}, {58, "unused"}, {59, "unused"}, {60, "unused"},
    {61, "unused"}, {62, "unused"}, {63, "unused"}, {64, "unused"}, {65, "LOB IO open file request."},
    {66, "LOB IO read file request."}, {67, "LOB IO write file request."}, {68, "LOB IO close file request."},
    {69, "LOB IO undo file request."}, {70, "LOB IO undo all file req."}, {71, "LOB IO get file size req."},
    {72, "LOB IO seek file req."}, {73, "LOB IO get file size req."}, {74, "LOB IO seek file req."},
    {75, "Set scrollable cursor pos"}, {76, "Load user defaults"},
};
// The last entry is a name like the others: code 29 prints "Highest valid request + 1", and only
// from 30 on does the "Unknown" text appear.
constexpr CodeName kInstanceRequestNames[] = {
    {0, "Reserved."}, {1, "Reset DBM config (sqlfrsys)"}, {2, "Update DBM cfg (sqlfusys)"},
    {3, "Get DBM config (sqlfxsys)"}, {4, "Get default cfg (sqlfdsys)"}, {5, "sqlmon API"}, {6, "sqlmonss API"},
    {7, "sqlmonsz API"}, {8, "sqlmrset API"}, {9, "Create database request"}, {10, "Drop database request"},
    {11, "Force users request"}, {12, "Open history file for scan"}, {13, "Fetch from history file"},
    {14, "Close history file scan"}, {15, "Quiesce database"}, {16, "Unquiesce instance"}, {17, "unused"},
    {18, "unused"}, {19, "unused"}, {20, "unused"}, {21, "unused"}, {22, "unused"},
    {23, "Query the attachment status"}, {24, "INSTANCE DARI"}, {25, "Restore db init req"},
    {26, "Drop database at node reques"}, {27, "Add Node"}, {28, "Create Db at Node"},
    {29, "Highest valid request + 1"},
};
constexpr CodeName kDatabaseManagerRequestNames[] = {
    {0, "Reserved."}, {1, "Reset DBM config (sqlfrsys)"}, {2, "Update DBM cfg (sqlfusys)"},
    {3, "Get DBM config (sqlfxsys)"}, {4, "Get default cfg (sqlfdsys)"},
};
constexpr CodeName kUtilitiesRequestNames[] = {
    {0, "Reserved."}, {1, "Backup db initial request"}, {2, "Backup db continue request"},
    {3, "Restore db initial request"}, {4, "Restore db continue request"}, {5, "Rollforward initial request"},
    {6, "Rollforward continue"}, {7, "Rollforward query request"}, {8, "Open a tablespace query"},
    {9, "Fetch rows of ts query"}, {10, "Close the tablespace query"}, {11, "Open a container query"},
    {12, "Fetch rows of a cont query"}, {13, "Close the container query"}, {14, "Set list of containers"},
    {15, "Get tablespace statistics"}, {16, "Read log file"}, {17, "Quiesce tablespace"},
    {18, "Register table unload"}, {19, "Register table load"}, {20, "Update history file"},
    {21, "Prune history file"}, {22, "load/unload query message"}, {23, "single tbs query"},
    {24, "Backup db init req"}, {25, "Restore db init req"}, {26, "Restore db comp req"},
    {27, "Restore db clean req"}, {28, "dummy"}, {29, "Quiesce database"}, {30, "Unquiesce database"},
    {31, "Enable Multipage Allocation"}, {32, "Fetch rows of ts query"}, {33, "single tbs query"},
    {34, "describe database"},
};
constexpr CodeName kSubagentRequestNames[] = {
    {0, "Reserved."}, {1, "DSS request"}, {2, "RPC request"}, {3, "SMP request"}, {4, "TRAN request"},
    {5, "Close Cursor"}, {6, "Rollback Savepoint"},
};
constexpr CodeName kDiscoverRequestNames[] = {
    {0, "Reserved."}, {1, "Get info. size request"}, {2, "Get info. request"},
};


// Pairs the request names of one service with their print width, which differs between services.
// In kRequests the position is the service code, so entries must stay in code order, and a service
// added to kServiceNames needs its entry at the matching position.
struct RequestTable {
  NameTable names;
  int width;  // blanks fill each name out to this many characters
};
// Indexed by service code; service 0 has no request names.
constexpr RequestTable kRequests[] = {
    {{{}, "Unknown : %d"}, 0},
    {{kConnectionRequestNames, "Unknown : %d"}, 29},
    {{kDatabaseRequestNames, "Unknown : %d"}, 28},
    {{kInstanceRequestNames, "Unknown : %d"}, 28},
    {{kDatabaseManagerRequestNames, "Unknown : %d"}, 27},
    {{kUtilitiesRequestNames, "Unknown : %d"}, 28},
    {{kSubagentRequestNames, "Unknown : %d"}, 28},
    {{kDiscoverRequestNames, "Unknown : %d"}, 28},
};

// A name filled out with blanks to its stored width.
void writePadded(Out& out, const char* name, int width) {
  const std::string_view n(name);
  out.write(n);
  // The test keeps the unsigned subtraction from wrapping; a name as long as the width or longer
  // prints whole. "Interrupt" at width 29 gets 20 blanks.
  if (n.size() < static_cast<size_t>(width)) out.fill(' ', static_cast<size_t>(width) - n.size());
}

// "QX5RA Service type : %s" with the service's stored name.
void printService(Out& out, const Bytes& b, const SqleLine& l) {
  const uint16_t service = b.u16(l.off);
  out.write(std::string_view(l.label));
  // Only listed names are padded. The "Unknown" text is written at its own length.
  if (const char* name = findName(kServices, service))
    writePadded(out, name, kServiceWidth);
  else
    writeCodeName(out, kServices, service);
  // Custom lines end themselves, since printSqleLine returns without writing l.tail.
  out.put('\n');
}

// "QX5RA Request type : " and the request's name in its service's table.
void printRequest(Out& out, const Bytes& b, const SqleLine& l) {
  // A fixed offset from the start of the block, not from l.off, so this printer needs the whole
  // block as its view. It has to match the offset of the service line in kHeader.
  const uint16_t service = b.u16(0x0E);
  const uint16_t request = b.u16(l.off);
  out.write(std::string_view(l.label));
  // A service code past the end of the table, 8 or more, uses entry 0. That entry has no names, so
  // each request then prints as unknown: service 9 with request 3 gives "Unknown : 3".
  const RequestTable* t = service < std::size(kRequests) ? &kRequests[service] : &kRequests[0];
  if (const char* name = findName(t->names, request))
    writePadded(out, name, t->width);
  else
    writeCodeName(out, t->names, request);
  out.put('\n');
}

constexpr SqleLine kHeader[] = {
    inlineText(0x00, "         SQLE_QX5RA eye catcher ID : ", 8),
    dec(0x08, "          SQLE_QX5RA size in bytes : "),
    hexUpper(0x0C, "               Release number : ", Read::U16),
    handWritten(0x0E, "           QX5RA Service type : ", 2, printService),
    handWritten(0x10, "           QX5RA Request type : ", 2, printRequest),
    withTail(dec(0x12, "           Number of triplets : ", Read::U16), "\n\n"),
};
static_assert(sqleLinesFit(kHeader, kSQLE_QX5RA.size));

// One triplet, offsets from its start.
constexpr SqleLine kTriplet[] = {
    dec(0x00, "  Length of t data : "),
    hexUpper(0x04, "       T data type : "),
    withTail(pointer(0x08, "Pointer to triplet : "), "\n\n"),
};
// The pointer at 0x08 takes 4 bytes and ends exactly at 12, so a further field needs a larger
// kQx5raTripletSize.
static_assert(sqleLinesFit(kTriplet, kQx5raTripletSize));

// The header's last field, the 2-byte count at 0x12, ends here. Three triplets of 12 bytes from
// 0x14 reach 0x38, the size given in kSQLE_QX5RA.
constexpr uint32_t kFirstTriplet = 0x14;
constexpr uint32_t kFixedTriplets = 3;

}  // namespace

int32_t fmt_SQLE_QX5RA(Out& out, Bytes data) {
  printSqleLines(out, data, kHeader);
  // Triplets 0 to 2 belong to the fixed part; the others print while their
  // index is below the count and they lie wholly inside the record.
  const uint32_t count = data.u16(0x12);
  // The count can only raise the number of triplets: 0 and 2 both give 3, while 5 gives 5.
  const uint32_t wanted = count > kFixedTriplets ? count : kFixedTriplets;
  // Limits the loop to what the record holds, whatever count it claims. With a count of 5 in a
  // record of 0x38 bytes, three triplets fit, so three are printed and the notice below follows.
  // Triplet 1 starts at 0x14 + 12 = 0x20.
  const uint32_t inside = elementsInside(data, kFirstTriplet, kQx5raTripletSize, wanted);
  for (uint32_t k = 0; k < inside; ++k)
    printSqleLines(out, data.sub(kFirstTriplet + k * kQx5raTripletSize, kQx5raTripletSize), kTriplet);
  // Also reached when the record is too short for the three fixed triplets, even with a count of
  // 0. The result is still 0, so only the printed text shows that triplets were left out.
  if (inside < wanted) writeOutsideRecord(out, nullptr, "triplets");
  return 0;
}

}  // namespace qx5

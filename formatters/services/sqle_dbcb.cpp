/*
 * Prints a database control block in five passes over the same record: the block itself, the
 * configuration copy, a repeat of some latches and wait-posts, the monitor counters, and the
 * monitor's latches and times. Each pass walks a constant table in print order, and all offsets
 * count from the start of the block, so no pass needs a view of its own. Values that fit no
 * ready-made line kind have a small function, named in the table by handWritten. fmt_SQLE_DBCB
 * asks the decoding switch before the first pass, and static assertions compare every line table
 * with the block size.
 */
#include "formatters/services/sqle_dbcb.h"

#include "formatters/services/sqle_lines.h"

namespace qx5 {

namespace {

using namespace sqle;

// The values have gaps: 4, 6 and 7 have no entry, and neither has 0. The field is a single byte at
// 0x3C, so anything up to 255 can turn up and would then be shown as a number.
constexpr CodeName kState1Names[] = {
    {1, "Database is active"},       {2, "Database is bad"},        {3, "Database is paused Pending"},
    {5, "Database is paused"},       {8, "Database is in recover"},
};
// "user super-exclusively" is the engine's own text.
constexpr CodeName kState2Names[] = {
    {0, "Database is used shared"},
    {1, "Database is used exclusive"},
    {2, "Database is user super-exclusively"},
};
// There is no entry for 1, so a state of 1 prints as "1". The field is the byte at 0x3E; the
// fourth state byte, at 0x3F, has no name table at all and is printed in hex.
constexpr CodeName kState3Names[] = {
    {0, "No db_state3-serialized command is running"},
    {2, "ACTIVATE DATABASE is running"},
    {3, "DEACTIVATE DATABASE is running"},
    {4, "An HDR role-changing command is running"},
};
// A state without a name prints its number.
constexpr NameTable kState1{kState1Names, "%d"};
// Three consecutive values from 0 are named, read from the byte at 0x3D; a value of 3 prints as
// "3".
constexpr NameTable kState2{kState2Names, "%d"};
// The fallback is the bare number, without brackets or a word around it, so an unnamed state is
// recognised in the listing by the missing text.
constexpr NameTable kState3{kState3Names, "%d"};

// Compared with a signed 16-bit field, so neither entry covers a negative value; only 0 and 1 have
// a name, and other nonzero values do not count as YES.
constexpr CodeName kIndexSortNames[] = {
    {0, "(NO - Do not sort indices before index creation)"},
    {1, "(YES - Sort indices before index creation)"},
};
// The fallback prints a signed short, in line with the Read::I16 of its table entry: a stored
// 0xFFFF gives "(Cannot interpret : -1)" and not 65535.
constexpr NameTable kIndexSort{kIndexSortNames, "(Cannot interpret : %hd)"};

// "Shared memory set ID : %p%p%u%d%hd%hd": the six parts of the set's
// handle run together without separators.
void printSharedMemorySetId(Out& out, const Bytes& b, const SqleLine& l) {
  // The label is written apart from the values, so its text never passes through the format string
  // below.
  out.write(std::string_view(l.label));
  // The parts sit at 0, 4, 8, 12, 16 and 18 and end at 20, the width given in kBlock; 0x4220 + 20
  // = 0x4234 is the next field there. Because nothing separates them, the line cannot be split
  // back with certainty: a third part of 12 followed by 3 and a third part of 1 followed by 23
  // both read "123".
  out.printf("%p%p%u%d%hd%hd\n", b.u32(l.off), b.u32(l.off + 4), b.u32(l.off + 8), b.i32(l.off + 12),
             b.i16(l.off + 16), b.i16(l.off + 18));
}

// The user-defined collating sequence: the bytes as text up to the first
// zero byte, then every one of the 260 bytes as "%x" (one or two digits,
// no separator), all on one line.
void printCollateSequence(Out& out, const Bytes& b, const SqleLine& l) {
  // Lower case, to give the same digits as "%x". The bytes are converted by hand into one reserved
  // stretch of output, which avoids a formatting call for each of them.
  static const char kDigits[] = "0123456789abcdef";
  // The width comes from the table entry, 260 bytes at 0x3C8, which ends at 0x4CC where the next
  // configuration field begins. Everything below goes by the size of this view, not by the number
  // 260.
  const Bytes seq = b.sub(l.off, l.width);
  out.write(std::string_view(l.label));
  // The text stops at the first zero byte, but the hex below starts again from byte 0. The
  // characters shown here therefore appear a second time as digits, directly after the text.
  out.write(seq.text(0, seq.size()));
  // Room for the longest case: two digits for each byte and one line end, which makes 521
  // characters for 260 bytes. The loop writes through a bare pointer without any check, so this
  // sum has to be kept in step with what it writes.
  char* w = out.reserve(2 * static_cast<size_t>(seq.size()) + 1);
  // With an empty view the loop does not run, and the line consists of the label and the line end.
  for (uint32_t k = 0; k < seq.size(); ++k) {
    const uint8_t v = seq.data()[k];
    // The high digit is left out when it is 0, so 0x41 gives "41", 0x0A gives "a" and 0x00 gives
    // "0". The digits cannot always be assigned to bytes again: 0x04 0x1A and 0x41 0x0A both come
    // out as "41a". Padding to two digits would make the line readable but would change the
    // listing's format.
    if (v >= 16) *w++ = kDigits[v >> 4];
    *w++ = kDigits[v & 15];
  }
  *w++ = '\n';
  // Hands over only what was written, up to w. For 260 bytes that is between 261 characters, when
  // all are below 16, and the full 521 reserved. Until this call the characters are not part of
  // the output, so nothing else may be written to it between reserve and commit.
  out.commit(w);
}

// The block proper.
constexpr SqleLine kBlock[] = {
    inlineText(0x0000, "              Control block ID is : ", 4),
    pointer(0x0004, "       Next DBCB address on chain : ", "(None)"),
    dec(0x0008, "               Database Semaphore : "),
    ptrOrNull(0x000C, "        Address handle to DB heap : "),
    ptrOrNull(0x0010, "              Address to rds area : "),
    ptrOrNull(0x0014, "        Address to sort list area : "),
    ptrOrNull(0x0018, "              Address to DPS area : "),
    ptrOrNull(0x001C, "              Address to DMS area : "),
    ptrOrNull(0x0020, "      Address to buffer pool area : "),
    ptrOrNull(0x0024, "          Address to the DDS area : "),
    ptrOrNull(0x0028, "         Address to the load area : "),
    pointer(0x002C, "          Address to the hdr dbcb : ", "(NUll)"),
    ptrOrNull(0x0034, "   Address to the app group chain : "),
    ptrOrNull(0x0038, "      Address to the free tran cb : "),
    named(0x003C, "            State of database (1) : ", kState1, Read::U8),
    named(0x003D, "            State of database (2) : ", kState2, Read::U8),
    named(0x003E, "            State of database (3) : ", kState3, Read::U8),
    hexAlt8(0x003F, "            State of database (4) : ", Read::U8),
    hexUpper(0x0040, "               Database state map : "),
    dec(0x0044, "               Database use count : ", Read::I16),
    dec(0x0046, "     Database System Applr Count : ", Read::I16),
    inlineText(0x0048, "                    Database name : ", 9),
    inlineText(0x0051, "          Process authority ID is : ", 31),
    inlineText(0x0070, "                    Database path : ", 256),
    byteBlock(0x4170, "   non-starvation latch for dbcon : \n", 16),
    byteBlock(0x4180, "                   Database latch : \n", 4),
    dec(0x4184, "            Double Byte code page : "),
    dec(0x4188, "            Single Byte code page : "),
    dec(0x418C, "                 Data Stream Type : ", Read::U16),
    byteBlock(0x418E, "Flags for initialization routines :\n", 6),
    dec(0x4194, "     Deadlock detector process ID : ", Read::U16),
    dec(0x4196, "                     - RESERVED - : ", Read::U16),
    udec(0x4198, "                  crashRecoveryNeeded - : "),
    udec(0x419C, "                  numDpsDaemons - : "),
    waitPostText(0x41A0, "Deadlock Done"),
    waitPostText(0x41B0, "i/o complete"),
    waitPostText(0x41C0, "Datalink Async Daemon"),
    waitPostText(0x4210, "SQP EDU startup handshake"),
    handWritten(0x4220, "             Shared memory set ID : ", 20, printSharedMemorySetId),
    ptrOrNull(0x4234, "          Buffer pool heap address: "),
    dec(0x4238, "      Database directory token ID : ", Read::U16),
    atomicDec(0x44D4, "       Num Small Sorts (max 1024, for avg): "),
    atomicDec(0x44D0, "       Sum Active Small Sorts (for avg): "),
    ptrOrNull(0x44D8, "          Handle for sort heap : "),
    ptrOrNull(0x44DC, "          Handle for utility heap : "),
    spinLockText(0x44E4, "Quiesce Latch"),
    byteBlock(0x44E8, "                   Issued Quiesce :\n", 31),
    dec(0x4507, "                  Quiesce Pending : ", Read::U8),
    dec(0x4508, "              Quiesce In Progress : ", Read::U8),
    dec(0x450A, "                  Quiesce Options : ", Read::I16),
    waitPostText(0x450C, "Quiesce Wait Post"),
    waitPostText(0x451C, "Unquiesce Wait Post"),
    dec(0x452C, "               # of apps in a UOW : "),
    dec(0x4530, "          DB is explicity started : ", Read::I16),
    udec(0x4534, "     Agent/App which marks DB bad : "),
    udec(0x4538, "                          DB seed : "),
    dec(0x453C, "              Catalog node number : ", Read::I16),
    spinLockText(0x453E, "Sideway Latch"),
    dec(0x4542, "            Sideway Recovery Done : ", Read::I16),
    dec(0x4544, "                     invuse_count : ", Read::I16),
    udec64(0x4548, "               Unique BDS counter : "),
    waitPostText(0x4550, "Last Man OUt"),
    byteBlock(0x4560, "                  Count of agents : \n", 4),
    udec(0x4564, "    Fixed DB Heap Over Allocation : "),
    ptrOrNull(0x4568, "                 Datalink Servers : "),
    dec(0x456C, "                  Connect Pending : ", Read::I16),
    dec(0x4570, "        Num of Associating Agents : "),
    dec(0x4574, "  Num of agents in the ready list : "),
    ptrOrNull(0x4578, "            DB Ready Coord Agents : "),
    waitPostText(0x457C, "Last Assoc Agent Out"),
    dec(0x458C, "                  App Group Count : "),
    dec(0x4594, "                  dbQuiesceStatus : ", Read::U8),
    waitPostText(0x4598, "dbQuiesceWaitPost", "                dbQuiesceWaitPost : \n"),
    byteBlock(0x45A8, "           dbQuiesceConnAttempCnt : \n", 4),
    dec(0x45AC, "                  dbQuiesceIssuer : "),
    withTail(hexUpper(0x45B4, "           Explicit Start Quiesce : ", Read::U8), "\n\n"),
};

// The database configuration copy (offsets from the start of the block).
constexpr SqleLine kConfig[] = {
    heading("SQLE_DBCB->SQLF_DBCFD Structure\n"),
    udec(0x0170, "       Checksum for DB config file : "),
    inlineText(0x0174, "                             Title : ", 12),
    hexLower(0x0180, "            Product release number : ", Read::U16),
    dec(0x0182, "    DPS recovery flag, placeholder : ", Read::U16),
    dec(0x0184, "     Default degree of parallelism : "),
    dec(0x0188, "Internal: Shared sort heap size    : "),
    dec(0x018C, "                Package cache size : "),
    dec(0x0190, "Deadlock detection interval in ms. : "),
    hexLower(0x0194, "                     Database seed : "),
    dec(0x0198, "Size of primary/secondary log file : "),
    hexLower(0x019C, "            Unmasked database seed : "),
    chars(0x01A0, "                         Timestamp : ", 10),
    udec(0x01AC, "   Size of buffer pool in 4K pages : "),
    dec(0x01B0, "Max # of DB's open per application : ", Read::U16),
    dec(0x01B2, "Records to write before soft check : ", Read::U16),
    dec(0x01B4, "      Max # of active applications : ", Read::U16),
    dec(0x01B6, " Application heap size in segments : ", Read::U16),
    dec(0x01B8, "                            Spare1 : ", Read::U16),
    dec(0x01BA, "       Country code of application : ", Read::U16),
    dec(0x01BC, "          Code page of application : ", Read::U16),
    dec(0x01BE, " Database is enabled for Discovery : ", Read::U16),
    dec(0x01C0, "Continue upon arithmetic except.   : ", Read::I16),
    dec(0x01C2, "             Min dec div 3 setting : ", Read::I16),
    dec(0x01C4, "  Sort list heap size, in segments : "),
    dec(0x01C8, "             RDS version indicator : ", Read::U16),
    dec(0x01CA, "   % of total locklist per applic. : ", Read::U16),
    dec(0x0A94, "   Statement heap size in segments : "),
    dec(0x01CE, "       Number of primary log files : ", Read::U16),
    dec(0x01D0, "     Number of secondary log files : ", Read::U16),
    dec(0x01D2, "   Multi-page file allocation flag : ", Read::U16),
    inlineText(0x01D4, "  Path to the log file for this DB : ", 248),
    inlineText(0x02CC, "  The changed path to the log file : ", 248),
    dec(0x03C4, "    Internal indicator/status flag : ", Read::U16),
    dec(0x03C6, "    External indicator/status flag : ", Read::U16),
    handWritten(0x03C8, "     User-defined collate sequence : ", 260, printCollateSequence),
    dec(0x04CC, "           Optional recreate index : ", Read::U16),
    dec(0x04CE, "                  Commits to group : ", Read::U16),
    dec(0x04D0, "                   Log buffer size : ", Read::U16),
    dec(0x04D2, "                Dynamic Query Mgmt : ", Read::U16),
    inlineText(0x04D4, "                  VRX codeset name : ", 34),
    inlineText(0x04F6, "                    Territory name : ", 50),
    dec(0x0528, "             The size of an extent : "),
    dec(0x052C, "# of segments for segmented tables : ", Read::U16),
    dec(0x052E, "          Num of async pg cleaners : ", Read::U16),
    dec(0x0530, "                  Max change pages : ", Read::U16),
    dec(0x0532, " # of sec. before l/w will timeout : ", Read::I16),
    named(0x0534, "          Index sort specification : ", kIndexSort, Read::I16),
    dec(0x0536, "The # of most freq values to store : ", Read::U16),
    dec(0x0538, "The # of I/O serversfor a database : ", Read::U16),
    dec(0x053A, "Quantity of prefetch in 4KB pages  : ", Read::I16),
    dec(0x053C, "Enabl/Disable seq. detect for a DB : ", Read::U16),
    dec(0x053E, "  # of load recovery media devices : ", Read::I16),
    dec(0x0540, " Recovery history retention period : ", Read::I16),
    dec(0x0542, "    Migration, DB data files level : ", Read::U16),
    dec(0x0544, "   Heap size of 4K page dist stats : "),
    dec(0x0548, " Maximum utility mem (in 4k pages) : "),
    byteBlock(0x054C, "               Current refresh age :\n", 11),
    dec(0x0640, "           Table space extent size : "),
    inlineText(0x0644, "    Directory services object name : ", 256),
    dec(0x0744, "      Number of quantiles retained : ", Read::U16),
    dec(0x0746, "     Average number of active apps : ", Read::U16),
    dec(0x0748, "                Catalog cache size : "),
    dec(0x074C, "    Internal config file version # : "),
    dec(0x0750, "  Default query optimization level : "),
    udec64(0x12F0, "      Optimizer uses this buffpage : "),
    dec(0x1310, "      Optimizer uses this sortheap : "),
    udec64(0x1300, "      Optimizer uses this locklist : "),
    dec(0x130A, "      Optimizer uses this maxlocks : ", Read::U16),
    dec(0x075C, "                 Catalog page size : "),
    setMarker(0x0764, "         VORB password (encrypted) : ", 68),
    dec(0x07A8, "     Application control heap size : ", Read::U16),
    dec(0x07AC, "               Estore segment size : "),
    dec(0x07B0, "         Number of estore segments : "),
    inlineText(0x07B4, "                     VORB nodename : ", 65),
    inlineText(0x07F5, "                        VORB owner : ", 65),
    inlineText(0x0836, "              VORB management class: ", 34),
    dec(0x0858, "                   Expiry Interval : "),
    dec(0x085C, "                     dl_num_copies : ", Read::U16),
    dec(0x085E, "                    num_db_backups : ", Read::U16),
    dec(0x0860, "                      dl_time_drop : ", Read::U16),
    dec(0x0862, "                          dl_upper : ", Read::I16),
    byteBlock(0x0864, "                          dl_token : \n", 11),
    byteBlock(0x0870, "                           DB Heap : \n", 8),
    byteBlock(0x0878, "                          Locklist : \n", 8),
    udec(0x0880, "     Appl group shared memory size : "),
    udec(0x0884, "Sort heap threshold for shared sort: "),
    dec(0x0888, "                         Signature : "),
    dec(0x088C, "                  Group Heap Ratio : ", Read::U16),
    dec(0x0890, "       Write token expiry interval : "),
    withTail(byteBlock(0x3D70, "                  Automatic bitmap : \n", 1024), "\n"),
};

// The database latch and three wait-posts again, each under its heading.
constexpr SqleLine kLatchesAgain[] = {
    heading("SQLE_DBCB -> SQLO_XLATCH Structure\n"),
    spinLockText(0x4180, "This is the database latch"),
    heading("SQLE_DBCB -> SQLO_WAITPOST\n"),
    waitPostText(0x41A0, "Waitpost for deadlock done"),
    heading("SQLE_DBCB -> SQLO_WAITPOST\n"),
    waitPostText(0x41B0, "Waitpost for i/o complete"),
    heading("SQLE_DBCB -> SQLO_WAITPOST\n"),
    waitPostText(0x4210, "Waitpost for SQP EDU startup handshake"),
};

// The database monitor counters.
constexpr SqleLine kMonitor[] = {
    heading("SQLE_DBCB -> SQLMON_DBCB  Structure\n"),
    dec64(0x4240, "                                            # of Rows Read : "),
    dec64(0x4248, "                              Lock waits since 1st connect : "),
    dec64(0x4250, "                         Total of all appls lock wait time : "),
    dec64(0x4368, "                       Total number of sorts since connect : "),
    dec64(0x4370, "                               Elapsed time spent in sorts : "),
    dec64(0x4378, "                                  Number of sort overflows : "),
    dec64(0x4258, "                          # of Commit SQL stmts since conn : "),
    dec64(0x4260, "                        # of Rollback SQL stmts since conn : "),
    dec64(0x4268, "                         # of Dynamic SQL stmts since conn : "),
    dec64(0x4270, "                          # of Static SQL stmts since conn : "),
    dec64(0x4278, "                          # of Failed SQL stmts since conn : "),
    dec64(0x4280, "                          # of SQL select stmts since conn : "),
    dec64(0x4288, "                          # of data definition lang. stmts : "),
    dec64(0x4290, "                           # of update/insert/delete stmts : "),
    dec64(0x42A0, "                          # of Auto Rebinds since 1st conn : "),
    dec64(0x42A8, "                         # of Casc. Deletes since 1st conn : "),
    dec64(0x42B0, "                          # of Set Null Deletes since conn : "),
    dec64(0x42B8, "                          # of int. Commits since 1st conn : "),
    dec64(0x42C0, "                        # of int. Rollbacks since 1st conn : "),
    dec64(0x42C8, "                        Internal inserts since 1st connect : "),
    dec64(0x42D0, "                          # of Rows Deleted since connect  : "),
    dec64(0x42D8, "                          # of Rows Inserted since connect : "),
    dec64(0x42E0, "                           # of Rows Updated since connect : "),
    dec64(0x42E8, "                          # of Rows Selected since connect : "),
    dec64(0x42F0, "                          Log pages read since 1st connect : "),
    dec64(0x42F8, "                        Log pages written since 1st connec : "),
    hexRun(0x4350, "                      Deadlocks detected since 1st connect : ", 4),
    dec(0x4354, "                        Lock escalations since 1st connect : "),
    dec(0x4358, "                      X-lock escalations since 1st connect : "),
    dec(0x4348, "                             Total lock list memory in use : "),
    dec(0x435C, "                           Lock timeouts since 1st connect : "),
    dec(0x4360, "                             Max locks allowed for this db : "),
    atomicDec(0x4388, "                             Sort_heap currently allocated : "),
    atomicDec(0x4380, "                          Number of sorts currently active : "),
    dec(0x4398, "                                      Number of hash joins : "),
    dec(0x439C, "                                      Number of hash loops : "),
    dec(0x43A0, "                             Number of hash join overflows : "),
    dec(0x43A4, "                       Number of hash join small overflows : "),
    dec(0x43B8, "                         Number of package cache overflows : "),
    dec(0x43B0, "                          High water mark of package cache : "),
    dec(0x43BC, "                                        Prefetch Wait Time : "),
    byteBlock(0x43C0, "                                         rolled_up_ts_data :\n", 12),
    byteBlock(0x43CC, "                                           dropped_ts_data :\n", 4),
    ptrOrNull(0x43D0, "                      Buffer pool ctrl block chain pointer : "),
    latchText(0x43D4, "bpcb chain latch"),
    dec(0x43E4, "# of applications that have disconnected from the database : "),
    dec(0x43E8, "          # of Rollbacks due to deadlock since 1st connect : "),
    dec(0x43EC, "                     # of Binds/Precomps since 1st connect : "),
    dec64(0x43F0, "                          Maximum secondary log space used : "),
    dec64(0x43F8, "                              Maximum total log space used : "),
    dec(0x4410, "                        Number of secondary logs allocated : "),
    dec(0x4414, "                           High water mark for connections : "),
    dec(0x4418, "                                     Package cache lookups : "),
    dec(0x441C, "                                     Package cache inserts : "),
    dec(0x4420, "                                      Appl section lookups : "),
    dec(0x4424, "                                      Appl section inserts : "),
    dec(0x4430, "                                     Catalog cache lookups : "),
    dec(0x4434, "                                     Catalog cache inserts : "),
    dec(0x4438, "                                   Catalog cache overflows : "),
    pointer(0x4488, "                              Pointer to dbase_remote list : "),
    dec(0x448C, "                                  Size of remote_list list : "),
    udec(0x4498, "                                            dpsAccessCount : "),
    trueFalse(0x449C, "                                               dpsTermFlag : "),
    pointer(0x44A0, "                                     Event Manager address : "),
    hexRun(0x44AC, "                        Secondary connects since 1st conn. : ", 4),
    hexRun(0x44B0, "                            # agents associated with conns : ", 4),
    hexRun(0x44B4, "                         Agents associated high water mark : ", 4),
    hexRun(0x44B8, "                         # coord agents connect to this db : ", 4),
    hexRun(0x44BC, "                             Coord. agents high water mark : ", 4),
    hexRun(0x44C0, "                                                sql_req_id : ", 4),
};

// The monitor block's latches and times, each under its heading.
constexpr SqleLine kMonitorTrailer[] = {
    heading("SQLE_DBCB -> SQLMON_DBCB -> SQLO_XLATCH Structure\n"),
    latchText(0x43D4, "Buffer pool control block chain latch"),
    heading("SQLE_DBCB -> SQLMON_DBCB -> SQLO_GMT Structure\n"),
    timeValue(0x4468, "Connect time of first DB connect"),
    heading("SQLE_DBCB -> SQLMON_DBCB -> SQLO_GMT Structure\n"),
    timeValue(0x4470, "Last reset time"),
    heading("SQLE_DBCB -> SQLMON_DBCB -> SQLO_GMT Structure\n"),
    timeValue(0x4478, "Last backup time"),
    heading("SQLE_DBCB -> SQLMON_DBCB -> SQLO_XLATCH Structure\n"),
    spinLockText(0x4490, "Xlatch for remote server"),
    heading("SQLE_DBCB -> SQLMON_DBCB -> SQLO_XLATCH Structure\n"),
    spinLockText(0x4494, "Xlatch for files closed item"),
};

// The block table leaves out two stretches that other tables cover. The database path at 0x70 is
// 256 bytes long and ends at 0x170, and the next entry is at 0x4170; the configuration copy fills
// the space between. The second jump, from 0x4238 to 0x44D4, contains the monitor counters. A new
// field in either stretch belongs in the table for that part.
static_assert(sqleLinesFit(kBlock, kSQLE_DBCB.size));
// The configuration starts at 0x170, and its last entry, 1024 bytes at 0x3D70, ends at 0x4170,
// exactly where the block table resumes. Entries are in print order, not offset order: the
// statement heap at 0xA94 comes between 0x1CA and 0x1CE, and the four optimizer values around
// 0x1300 come between 0x750 and 0x75C. Sorting the table would change the listing.
static_assert(sqleLinesFit(kConfig, kSQLE_DBCB.size));
// These places are in kBlock as well: the latch at 0x4180, there as four plain bytes, and the
// wait-posts at 0x41A0, 0x41B0 and 0x4210. An offset that changes has to be changed in both
// tables, because this check only looks at the size and would not notice that they disagree.
static_assert(sqleLinesFit(kLatchesAgain, kSQLE_DBCB.size));
// The counters lie between 0x4240 and 0x44C4 and differ in width. The dec64 entries are eight
// bytes apart or more, as with 0x4240 and 0x4248, while most others are four bytes wide. Giving an
// entry the wrong kind would still pass this check as long as it stays inside the block, but it
// would mix two neighbouring counters into one number.
static_assert(sqleLinesFit(kMonitor, kSQLE_DBCB.size));
// The times at 0x4468, 0x4470 and 0x4478 fall in the space that kMonitor leaves between 0x4438 and
// 0x4488, and the latches at 0x4490 and 0x4494 in the one between 0x448C and 0x4498. The buffer
// pool chain latch at 0x43D4 is the exception: it is printed by both tables, under different
// titles.
static_assert(sqleLinesFit(kMonitorTrailer, kSQLE_DBCB.size));

}  // namespace

// Runs the tables one after another over the unchanged record. The sequence is part of the output
// format, since the headings that separate the parts are entries in the tables and not written
// here.
int32_t fmt_SQLE_DBCB(Out& out, Bytes data) {
  // Has to come first, so that a refusal leaves no half-printed block behind. The return value is
  // 0 here as well as at the end and does not show which way was taken.
  if (!checkDecodingSwitch(out)) return 0;
  // The last entry of this table adds an extra line break of its own, which leaves a blank line
  // before the configuration heading. An entry added after it would end up below that blank line.
  printSqleLines(out, data, kBlock);
  // The configuration is printed after the whole block table, although it lies in the middle of
  // the block. Its final entry also carries an additional line break, to set off the next heading.
  printSqleLines(out, data, kConfig);
  // Repeats values from the first pass on purpose of the format: each one now stands alone under a
  // structure heading. The wait-post at 0x41C0 is not among them and appears in the first pass
  // only.
  printSqleLines(out, data, kLatchesAgain);
  // Starts with its own heading and prints the counters in one run, without headings in between.
  printSqleLines(out, data, kMonitor);
  // Comes last and puts a heading in front of every single item, so the same heading text appears
  // several times in a row for the times.
  printSqleLines(out, data, kMonitorTrailer);
  return 0;
}

}  // namespace qx5

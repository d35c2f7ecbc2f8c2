// Log pages: the page header, the hex dump of its log data and the list of
// the log records that start on it; and a bare log sequence number.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

inline constexpr Layout kSQLP_LFPB{"SQLP_LFPB", 4096};
inline constexpr Layout kSQLP_LSN{"SQLP_LSN", 6};

constexpr uint32_t kLogPageHeader = 12;
constexpr uint32_t kLogPageData = 4080;
constexpr uint32_t kLogPageCheckSum = 4092;
// A record header needs this many bytes on the page to be listed.
constexpr uint32_t kListedHeaderBytes = 20;

// headerOnly: the header lines alone (the buffer pages of the database log
// control block); else also the hex dump and the record list.
void fmtDps_SQLP_LFPB(Out& out, Bytes page, int32_t headerOnly);
void fmtDps_logRecordList(Out& out, Bytes page);
void hexDumpLogPage(Out& out, Bytes data, int32_t length);
void fmtDps_SQLP_LSN(Out& out, Bytes data);

}  // namespace qx5

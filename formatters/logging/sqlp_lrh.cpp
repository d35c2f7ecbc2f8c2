/*
 * Describes the log record header as a field table from which its formatter is generated, and
 * pairs the record type codes with their names for use by the record list.
 */
#include "sqlp_lrh.h"

namespace qx5 {

namespace {

// 0x52 bears the name of 0x4E: the engine's own table names both alike.
constexpr CodeName kLogRecordTypeNames[] = {
    {0x41, "SQLP_TLOGABORT"},    {0x42, "SQLP_TLOGBFREE"},      {0x43, "SQLP_TLOGCOMP"},
    {0x44, "SQLP_TLOGTSPRFWD"},  {0x4C, "SQLP_TLOGLOCK"},       {0x4E, "SQLP_TLOGNORM"},
    {0x4F, "SQLP_TLOGBKUP"},     {0x51, "SQLP_TLOGGPEND"},      {0x52, "SQLP_TLOGNORM"},
    {0x53, "SQLP_TLOGCMPR"},     {0x55, "SQLP_TLOGUNDO"},       {0x7B, "SQLP_TLOGPREP_PE"},
    {0x7C, "SQLP_TLOGPREP_XA"},  {0x84, "SQLP_TLOGCOMT_SE"},    {0x85, "SQLP_TLOGCOMT_PE_SU"},
    {0x86, "SQLP_TLOGCOMT_PE_CO"}, {0x88, "SQLP_TLOGFORG"},     {0x8A, "SQLP_TLOGLPEND"},
    {0x8D, "SQLP_TLOGFORG_FED"},
};

// LSNs and the transaction id take six bytes each, so the fields from 8 on are packed without
// gaps: 8, 14, 20, 26, ending at 32, the size of the layout.
constexpr Field kLrhFields[] = {
    i32(0, "lrecsize"),
    u16(4, "lrectype"),
    hex(6, "lrecflags", Read::U16),
    lsn(8, "backlsn"),
    tid(14, "thistid"),
    lsn(20, "complsn"),
    lsn(26, "propcomplsn"),
};
constexpr StructDesc kLrh{kSQLP_LRH, kLrhFields};

}  // namespace

const NameTable kLogRecordTypes{kLogRecordTypeNames, "0x%4.4X               "};

QX5_STRUCT_FORMATTER(fmt_SQLP_LRH, kLrh)

}  // namespace qx5

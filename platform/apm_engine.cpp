/*
 * Turns APM records into text by handing a routine name, its scalar arguments and the record's
 * bytes to engineFormatterStandIn, which prints a naming line and then the bytes as hex rows. The
 * record's contents are not interpreted here, so the routines differ mainly in their name and
 * argument list. The one piece of shared state is gCommonResult, which setSqlWCDumpCommonResult
 * changes and sqlra_sqlWC_dump_common returns.
 */
#include "apm_engine.h"

#include "engine.h"
#include "engn/sqt/fmt.h"

namespace qx5::engine {

namespace {
int32_t gCommonResult = 0;
}  // namespace

// Handing back the old value lets a test restore it: a first call with 5 returns 0, and the dump
// then returns 5 until another call changes it. The setting is process-wide, so it outlives the
// test that made it.
int32_t setSqlWCDumpCommonResult(int32_t result) {
  int32_t previous = gCommonResult;
  gCommonResult = result;
  return previous;
}

// The result comes from the hook alone; neither the record's bytes nor a, b and c influence it.
int32_t sqlra_sqlWC_dump_common(const Bytes& data, Out& out, int32_t a, int32_t b, int32_t c) {
  engineFormatterStandIn(out, "sqlra_sqlWC_dump_common", data, "%d, %d, %d", a, b, c);
  return gCommonResult;
}

// The address is a 32-bit engine address that is printed as a label and not followed; the bytes
// shown come from data.
void sqlra_sqlC_dump_context_mcb(const Bytes& data, uint32_t address, Out& out) {
  engineFormatterStandIn(out, "sqlra_sqlC_dump_context_mcb", data, "address=%p", address);
}
void sqlra_sqlC_dump_context_mem(const Bytes& data, uint32_t address, Out& out) {
  engineFormatterStandIn(out, "sqlra_sqlC_dump_context_mem", data, "address=%p", address);
}
void sqlra_sqlC_dump_package(const Bytes& data, uint32_t address, Out& out, int32_t flags) {
  engineFormatterStandIn(out, "sqlra_sqlC_dump_package", data, "address=%p, %d", address, flags);
}
void sqlra_sqlC_dump_section_entry(const Bytes& data, uint32_t address, Out& out, int32_t flags) {
  engineFormatterStandIn(out, "sqlra_sqlC_dump_section_entry", data, "address=%p, %d", address, flags);
}
void sqlra_sqlC_dump_sibling(const Bytes& data, uint32_t address, Out& out, int32_t flags) {
  engineFormatterStandIn(out, "sqlra_sqlC_dump_sibling", data, "address=%p, %d", address, flags);
}
void sqlra_sqlW_dump_masthcb(const Bytes& data, uint32_t address, Out& out) {
  engineFormatterStandIn(out, "sqlra_sqlW_dump_masthcb", data, "address=%p", address);
}
void sqlra_sqlW_dump_shashcb(const Bytes& data, uint32_t address, Out& out) {
  engineFormatterStandIn(out, "sqlra_sqlW_dump_shashcb", data, "address=%p", address);
}
void sqlra_sqlW_dump_package(const Bytes& data, uint32_t address, Out& out, int32_t flags) {
  engineFormatterStandIn(out, "sqlra_sqlW_dump_package", data, "address=%p, %d", address, flags);
}
void sqlra_sqlW_dump_section_entry(const Bytes& data, uint32_t address, Out& out) {
  engineFormatterStandIn(out, "sqlra_sqlW_dump_section_entry", data, "address=%p", address);
}
void sqlra_sqlW_dump_sibling(const Bytes& data, uint32_t address, const char* text, Out& out, int32_t flags) {
  // A null text is replaced by the word NULL because %s needs a real string.
  engineFormatterStandIn(out, "sqlra_sqlW_dump_sibling", data, "address=%p, %s, %d", address, text ? text : "NULL",
                         flags);
}
void sqlra_sqlW_dump_dhashcb(const Bytes& data, uint32_t address, Out& out) {
  engineFormatterStandIn(out, "sqlra_sqlW_dump_dhashcb", data, "address=%p", address);
}
void sqlra_sqlW_dump_statement(const Bytes& data, uint32_t address, Out& out) {
  engineFormatterStandIn(out, "sqlra_sqlW_dump_statement", data, "address=%p", address);
}
// timeInfo is tested for null but not read, so the output does not vary with the pointer's value.
void sqlra_sqlW_dump_env_var(const Bytes& data, uint32_t address, Out& out, const void* timeInfo) {
  engineFormatterStandIn(out, "sqlra_sqlW_dump_env_var", data, "address=%p, %s", address,
                         timeInfo ? "time info" : "NULL");
}
// The numbers a to d print in parameter order after the address; swapping two at a call site would
// still compile and change the text.
void sqlra_cache_dump_MCB(const Bytes& data, uint32_t address, Out& out, int32_t a, int32_t b, int32_t c, int32_t d,
                          const void* timeInfo) {
  engineFormatterStandIn(out, "sqlra_cache_dump_MCB", data, "address=%p, %d, %d, %d, %d, %s", address, a, b, c, d,
                         timeInfo ? "time info" : "NULL");
}
void sqlra_cache_dump_event_table(const Bytes& data, uint32_t address, Out& out) {
  engineFormatterStandIn(out, "sqlra_cache_dump_event_table", data, "address=%p", address);
}
void sqlra_sqlW_dump_summary(const Bytes& data, Out& out) {
  // With no scalars this picks the string_view overload, which takes the scalars before the data,
  // the reverse of the template's order. The parentheses in the line print empty.
  engineFormatterStandIn(out, "sqlra_sqlW_dump_summary", "", data);
}

}  // namespace qx5::engine

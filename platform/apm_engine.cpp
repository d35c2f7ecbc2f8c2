#include "apm_engine.h"

#include "engine.h"
#include "engn/sqt/fmt.h"

namespace qx5::engine {

namespace {
int32_t gCommonResult = 0;

void standIn(Out& out, const char* routine, const Bytes& data, const char* scalars) {
  engineFormatterStandIn(out, routine, scalars, data);
}

void withAddress(Out& out, const char* routine, const Bytes& data, uint32_t address) {
  char s[48];
  snfmt(s, "address=%p", address);
  standIn(out, routine, data, s);
}

void withAddressFlag(Out& out, const char* routine, const Bytes& data, uint32_t address, int32_t flags) {
  char s[64];
  snfmt(s, "address=%p, %d", address, flags);
  standIn(out, routine, data, s);
}
}  // namespace

int32_t setSqlWCDumpCommonResult(int32_t result) {
  int32_t previous = gCommonResult;
  gCommonResult = result;
  return previous;
}

int32_t sqlra_sqlWC_dump_common(const Bytes& data, Out& out, int32_t a, int32_t b, int32_t c) {
  char s[48];
  snfmt(s, "%d, %d, %d", a, b, c);
  standIn(out, "sqlra_sqlWC_dump_common", data, s);
  return gCommonResult;
}

void sqlra_sqlC_dump_context_mcb(const Bytes& data, uint32_t address, Out& out) {
  withAddress(out, "sqlra_sqlC_dump_context_mcb", data, address);
}
void sqlra_sqlC_dump_context_mem(const Bytes& data, uint32_t address, Out& out) {
  withAddress(out, "sqlra_sqlC_dump_context_mem", data, address);
}
void sqlra_sqlC_dump_package(const Bytes& data, uint32_t address, Out& out, int32_t flags) {
  withAddressFlag(out, "sqlra_sqlC_dump_package", data, address, flags);
}
void sqlra_sqlC_dump_section_entry(const Bytes& data, uint32_t address, Out& out, int32_t flags) {
  withAddressFlag(out, "sqlra_sqlC_dump_section_entry", data, address, flags);
}
void sqlra_sqlC_dump_sibling(const Bytes& data, uint32_t address, Out& out, int32_t flags) {
  withAddressFlag(out, "sqlra_sqlC_dump_sibling", data, address, flags);
}
void sqlra_sqlW_dump_masthcb(const Bytes& data, uint32_t address, Out& out) {
  withAddress(out, "sqlra_sqlW_dump_masthcb", data, address);
}
void sqlra_sqlW_dump_shashcb(const Bytes& data, uint32_t address, Out& out) {
  withAddress(out, "sqlra_sqlW_dump_shashcb", data, address);
}
void sqlra_sqlW_dump_package(const Bytes& data, uint32_t address, Out& out, int32_t flags) {
  withAddressFlag(out, "sqlra_sqlW_dump_package", data, address, flags);
}
void sqlra_sqlW_dump_section_entry(const Bytes& data, uint32_t address, Out& out) {
  withAddress(out, "sqlra_sqlW_dump_section_entry", data, address);
}
void sqlra_sqlW_dump_sibling(const Bytes& data, uint32_t address, const char* text, Out& out, int32_t flags) {
  char s[80];
  snfmt(s, "address=%p, %s, %d", address, text ? text : "NULL", flags);
  standIn(out, "sqlra_sqlW_dump_sibling", data, s);
}
void sqlra_sqlW_dump_dhashcb(const Bytes& data, uint32_t address, Out& out) {
  withAddress(out, "sqlra_sqlW_dump_dhashcb", data, address);
}
void sqlra_sqlW_dump_statement(const Bytes& data, uint32_t address, Out& out) {
  withAddress(out, "sqlra_sqlW_dump_statement", data, address);
}
void sqlra_sqlW_dump_env_var(const Bytes& data, uint32_t address, Out& out, const void* timeInfo) {
  char s[64];
  snfmt(s, "address=%p, %s", address, timeInfo ? "time info" : "NULL");
  standIn(out, "sqlra_sqlW_dump_env_var", data, s);
}
void sqlra_cache_dump_MCB(const Bytes& data, uint32_t address, Out& out, int32_t a, int32_t b, int32_t c, int32_t d,
                          const void* timeInfo) {
  char s[96];
  snfmt(s, "address=%p, %d, %d, %d, %d, %s", address, a, b, c, d, timeInfo ? "time info" : "NULL");
  standIn(out, "sqlra_cache_dump_MCB", data, s);
}
void sqlra_cache_dump_event_table(const Bytes& data, uint32_t address, Out& out) {
  withAddress(out, "sqlra_cache_dump_event_table", data, address);
}
void sqlra_sqlW_dump_summary(const Bytes& data, Out& out) { standIn(out, "sqlra_sqlW_dump_summary", data, ""); }

}  // namespace qx5::engine

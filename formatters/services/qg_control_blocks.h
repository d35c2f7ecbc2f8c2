// Federated (QG) control blocks: the database, agent, application and
// transaction blocks, the fenced agent, server attributes, requests,
// remote operations and connections, and runtime objects. One formatter
// takes the block's action number and prints its heading and lines.
//
// The component prints through one output stream and one 300-byte line
// buffer of its own; every entry point below sets the stream to its `out`
// and clears the line buffer before it prints anything.
#pragma once

#include <cstdint>

#include "engn/sqt/bytes.h"
#include "engn/sqt/fields.h"
#include "engn/sqt/out.h"

namespace qx5 {

// The block's sizes, by action.
inline constexpr Layout kQG_QVDBCB{"QG_QVDBCB", 20};                      // 1
inline constexpr Layout kQG_QVACB{"QG_QVACB", 24};                        // 2
inline constexpr Layout kQG_APPQVCB{"QG_APPQVCB", 53};                    // 3
inline constexpr Layout kQG_SERVER_ATTRIBUTES{"QG_SERVER_ATTRIBUTES", 2320};  // 4
inline constexpr Layout kQG_QVFMP_AGTCB{"QG_QVFMP_AGTCB", 12};            // 5
inline constexpr Layout kQG_REQUEST{"QG_REQUEST", 184};                   // 6
inline constexpr Layout kQG_REMOTE_OPERATION{"QG_REMOTE_OPERATION", 44};  // 7
inline constexpr Layout kQG_FMP_RUNTIME_OBJ{"QG_FMP_RUNTIME_OBJ", 76};    // 8
inline constexpr Layout kQG_REMOTE_CONNECTION{"QG_REMOTE_CONNECTION", 30};  // 9
inline constexpr Layout kQG_TRANQVCB{"QG_TRANQVCB", 157};                 // 10

// The block of the action (1-10), then "\n\n"; another action prints its
// invalid-action line. A view with no bytes behind it prints the block's
// NULL line instead of its fields.
int32_t formatQgControlBlock(Out& out, Bytes data, int32_t action);

// One block each (heading and lines, without the closing "\n\n").
void printQgDbControlBlock(Out& out, Bytes data);           // 1
void printQgAgentControlBlock(Out& out, Bytes data);        // 2
void printQgAppControlBlock(Out& out, Bytes data);          // 3
void printQgServerAttributes(Out& out, Bytes data);         // 4
void printQgFmpAgentControlBlock(Out& out, Bytes data);     // 5
void printQgRequest(Out& out, Bytes data);                  // 6
void printQgRemoteOperation(Out& out, Bytes data);          // 7
void printQgRuntimeObject(Out& out, Bytes data);            // 8
void printQgRemoteConnection(Out& out, Bytes data);         // 9
void printQgTransactionControlBlock(Out& out, Bytes data);  // 10

// The SATchg_allowed value: "0x%02x=%3d", "=`%c`" when printable, "\n".
void printQgByteValue(Out& out, uint8_t byte);
// `count` bytes of the view, each as "%c": zero bytes print nothing.
void printQgChars(Out& out, const Bytes& bytes, uint32_t count);
// The name of a code in one of the component's tables, or null.
const char* lookupQgCodeName(const NameTable& table, int64_t code);

// The component's code-name tables.
extern const NameTable kQgConnectionKinds;
extern const NameTable kQgOperationKinds;
extern const NameTable kQgRuntimeObjectTypes;
extern const NameTable kQgRequestTypes;

}  // namespace qx5

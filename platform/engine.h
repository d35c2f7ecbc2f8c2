// Stand-ins for the engine library services that qx5fdump calls.
//
// The engine libraries are not part of this build. Each service here keeps
// the signature and result that its callers rely on and behaves
// deterministically, so the same dump always formats to the same text:
//  - latch, spin-lock and wait-post texts show the object's words in hex;
//  - time texts are UTC in a fixed-width form; the tick factor is fixed;
//  - there is no kernel control block, and no running engine to attach to;
//  - the engine's own record formatters print one line naming the routine
//    and its scalar arguments, then the bytes they were handed as hex rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engn/sqt/bytes.h"
#include "engn/sqt/out.h"

namespace qx5::engine {

// Install path of the instance: taken from QX5_INSTALL_PATH. Returns 0 and
// fills buf (NUL-terminated, at most size-1 characters), or a non-zero code
// when the variable is unset, empty or too long.
constexpr const char* kInstallPathVariable = "QX5_INSTALL_PATH";
constexpr int32_t kInstallPathNotSet = -2029059915;  // an engine-style negative code
int32_t sqloInstallPath(int32_t which, char* buf, size_t size);

// One-time initialisation and the two callbacks main registers.
using AssertionCallback = void (*)(const char* message);
using DiagLevelCallback = void (*)(int16_t* level);
void ossOneTimeOnly();
void ossSetAssertionCallback(AssertionCallback cb);
void ossSetDiagLevelCallback(DiagLevelCallback cb);
void sqlzAssertFailedValist(const char* message);
AssertionCallback registeredAssertionCallback();
DiagLevelCallback registeredDiagLevelCallback();

// The engine's kernel control block: none in this process. Tests may point
// it at bytes of their own.
extern const Bytes* sqlz_krcbp;

// Latch, spin-lock and wait-post texts of objects as they lie in the dump.
// The text is NUL-terminated within size.
void spinLockToString(const Bytes& word, char* buf, size_t size);
void slatchCas32ToString(const Bytes& word, char* buf, size_t size);
void waitPostToString(const Bytes& obj, char* buf, size_t size);
void waitPostThresholdToString(const Bytes& obj, char* buf, size_t size);

// Times. sqlzLongTimeToISO: seconds since 1970 as "YYYY-MM-DD-hh.mm.ss UTC".
// sqlotims: a stored two-word time (seconds, microseconds) in the same form
// with ".uuuuuu" after the seconds.
void sqlzLongTimeToISO(uint32_t seconds, char* buf, size_t size);
void sqlotims(const Bytes& twoWords, char* buf, size_t size, int32_t flags);
// The current date and time as the engine's 20-byte record of 16-bit
// values: all zero here, so output never depends on when it was made.
void sqlogetdatetime(uint8_t (&record)[20]);
// sqlvputs: a 10-byte engine timestamp (packed decimal digits) as
// "yyyy-mm-dd-hh.mm.ss.uuuuuu": the 20 hex digits of its bytes in storage
// order with the separators, no line end (26 characters; cut to size-1).
void sqlvputs(const Bytes& stamp, char* buf, size_t size);
// Tick conversion: a fixed factor of one tick per nanosecond.
struct OSSTickConversionFactor {
  uint64_t ticksPerSecond = 1000000000ull;
};
void convertTicksToTime(uint64_t ticks, const OSSTickConversionFactor& f, uint32_t* seconds, uint32_t* nanoseconds);

// Counter reads: plain reads of the dumped words; the dump is never written.
uint64_t ossWin32Fetch64Internal(const Bytes& word);
uint32_t ossWin32FetchAndAdd32Internal(const Bytes& word, uint32_t addend);
uint64_t ossWin32CompareSwapAndReturn64Internal(const Bytes& word, uint64_t expected, uint64_t desired);

// Hex text of bytes into a buffer: "%02X" per byte, no separators, at most
// size - 1 characters (whole bytes only) and a NUL. The flags and the
// grouping argument change nothing here. Returns the length written.
int32_t ossHexDumpToBuffer(const Bytes& bytes, uint32_t length, char* buf, size_t size, uint32_t flags, uint32_t group);

// EBCDIC (code page 037) to Latin-1.
extern const uint8_t sqlv_e2a[256];

// Engine memory blocks: plain zeroed heap blocks.
int32_t sqlogmblkEx(uint32_t, size_t size, uint32_t flags, void** block, const char* file, int line, uint32_t);
void sqlofmblkEx(void* block);

// Shared memory of a running engine: there is none to attach to.
constexpr int32_t kNoSharedMemory = -2029060079;
int32_t sqlocshr2(const char* name, uint32_t size, uint32_t flags, void** address);
int32_t sqlodshr(void* address);

// Collation name of an 8-byte collation id: a stable text built from the
// id's two words, "collid(XXXXXXXX XXXXXXXX)". Writes at most size-1
// characters and a NUL; returns the length written.
int32_t sqlnlsCollIDMapIDToName(char* name, uint32_t size, const Bytes& collId, int32_t flags);

// Component and function names by function id: stable texts built from it.
const char* ecfGetComponentShortName(uint32_t functionId);
const char* ecfGetFunctionName(uint32_t functionId);

// Engine memory as seen through pointers in the dump. Code that follows a
// pointer (only when a caller asks for it, never on the dump path) reads
// through this interface: it maps a 32-bit engine address to bounded bytes,
// and an address it does not hold gives an empty view. Callers hand their
// image to the formatters in the format context (FormatContext::memory);
// tests build their own.
class EngineMemory {
 public:
  struct Region {
    uint32_t address;
    Bytes bytes;
  };
  EngineMemory() = default;
  // Adds a region (tests build their own memory image this way).
  void map(uint32_t address, const Bytes& bytes);
  // Up to len bytes at the address, clipped to the region that holds it.
  Bytes read(uint32_t address, uint32_t len) const;
  void clear();

 private:
  static constexpr size_t kMaxRegions = 64;
  Region regions_[kMaxRegions];
  size_t count_ = 0;
};

// The engine's own record formatters: one line that names the routine and
// its scalar arguments, then the handed bytes as fallback hex rows.
void engineFormatterStandIn(Out& out, const char* routine, std::string_view scalars, const Bytes& data);
// The same, with the scalar-arguments text built from a format and its
// arguments (checked at compile time like out.printf).
template <class... A>
void engineFormatterStandIn(Out& out, const char* routine, const Bytes& data, FmtFor<A...> scalars, const A&... args) {
  char text[192];
  snfmt(text, scalars, args...);
  engineFormatterStandIn(out, routine, text, data);
}

// An engine routine handed values only, none of the record's bytes: the one
// line that names it and its arguments. The route that hands it the values
// shows the record's bytes after this line.
void engineValueFormatterStandIn(Out& out, const char* routine, std::string_view scalars);
template <class... A>
void engineValueFormatterStandIn(Out& out, const char* routine, FmtFor<A...> scalars, const A&... args) {
  char text[192];
  snfmt(text, scalars, args...);
  engineValueFormatterStandIn(out, routine, std::string_view(text));
}

}  // namespace qx5::engine

/*
 * Implements the engine services with fixed, repeatable behaviour. Object texts go through
 * wordsText, time texts through utcText, and record dumps through engineFormatterStandIn, which
 * ends in hex rows. Texts are mostly written into caller buffers, but the component and function
 * names live in static ones. Other process-wide state is the two registered callbacks and the
 * sqlz_krcbp pointer, while each EngineMemory holds its own table of mapped regions.
 */
#include "platform/engine.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engn/sqt/fmt.h"
#include "engn/sqt/hexrows.h"

namespace qx5::engine {

int32_t sqloInstallPath(int32_t, char* buf, size_t size) {
  const char* v = std::getenv(kInstallPathVariable);
  if (v == nullptr || *v == '\0' || size == 0) return kInstallPathNotSet;
  size_t n = std::strlen(v);
  // The NUL needs a byte too, so a size of 8 admits at most 7 characters. A longer path is
  // refused, not cut, since a shortened path would name another place.
  if (n >= size) return kInstallPathNotSet;
  std::memcpy(buf, v, n + 1);
  return 0;
}

namespace {
// Both stay null until registered, so users of the two getters must be ready for null.
AssertionCallback g_assert = nullptr;
DiagLevelCallback g_diag = nullptr;
}  // namespace

void ossOneTimeOnly() {}
void ossSetAssertionCallback(AssertionCallback cb) { g_assert = cb; }
void ossSetDiagLevelCallback(DiagLevelCallback cb) { g_diag = cb; }
AssertionCallback registeredAssertionCallback() { return g_assert; }
DiagLevelCallback registeredDiagLevelCallback() { return g_diag; }

void sqlzAssertFailedValist(const char* message) {
  console().printf("qx5fdump: engine assertion: %s\n", message ? message : "");
}

// Null by default, so code must test it before reading through it.
const Bytes* sqlz_krcbp = nullptr;

namespace {
// "name(w0 w1 ...)" with the object's 32-bit words in hex.
void wordsText(const char* name, const Bytes& obj, uint32_t words, char* buf, size_t size) {
  if (size == 0) return;
  int len = snfmt(buf, size, "%s(", name);
  for (uint32_t k = 0; k < words; ++k) {
    // Without this stop, size - len could wrap to a huge value once the text has filled the
    // buffer, and the next write would go past its end. The closing parenthesis has the same
    // guard, so a cut text may lack it.
    if (static_cast<size_t>(len) >= size) break;
    if (k != 0)
      len += snfmt(buf + len, size - static_cast<size_t>(len), " %08X", obj.u32(4 * k));
    else
      len += snfmt(buf + len, size - static_cast<size_t>(len), "%08X", obj.u32(4 * k));
  }
  if (static_cast<size_t>(len) < size) snfmt(buf + len, size - static_cast<size_t>(len), ")");
}
}  // namespace

void spinLockToString(const Bytes& w, char* buf, size_t size) { wordsText("spinlock", w, 1, buf, size); }
void slatchCas32ToString(const Bytes& w, char* buf, size_t size) { wordsText("latch", w, 1, buf, size); }
void sqlogetdatetime(uint8_t (&record)[20]) {
  for (uint8_t& b : record) b = 0;
}

int32_t ossHexDumpToBuffer(const Bytes& bytes, uint32_t length, char* buf, size_t size, uint32_t, uint32_t) {
  if (buf == nullptr || size == 0) return 0;
  static constexpr char kDigits[] = "0123456789ABCDEF";
  size_t len = 0;
  // len + 2 < size keeps room for the NUL and whole bytes: a size of 5 takes two bytes as four
  // digits, and a size of 4 takes only one.
  for (uint32_t k = 0; k < length && k < bytes.size() && len + 2 < size; ++k) {
    const uint8_t v = bytes.u8(k);
    buf[len++] = kDigits[v >> 4];
    buf[len++] = kDigits[v & 0xF];
  }
  buf[len] = '\0';
  return static_cast<int32_t>(len);
}

void waitPostToString(const Bytes& o, char* buf, size_t size) { wordsText("waitpost", o, 2, buf, size); }
void waitPostThresholdToString(const Bytes& o, char* buf, size_t size) {
  wordsText("waitpost threshold", o, 2, buf, size);
}

namespace {
// gmtime_r fills the local tm, so no static buffer is shared and the local time zone has no
// effect. tm counts years from 1900 and months from 0, hence the additions: 0 seconds gives
// 1970-01-01-00.00.00 UTC. micros is ignored unless withMicros is set.
void utcText(int64_t seconds, char* buf, size_t size, int32_t micros, bool withMicros) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  if (withMicros)
    snfmt(buf, size, "%04d-%02d-%02d-%02d.%02d.%02d.%06d UTC", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
          tm.tm_hour, tm.tm_min, tm.tm_sec, micros);
  else
    snfmt(buf, size, "%04d-%02d-%02d-%02d.%02d.%02d UTC", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
          tm.tm_min, tm.tm_sec);
}
}  // namespace

void sqlzLongTimeToISO(uint32_t seconds, char* buf, size_t size) { utcText(seconds, buf, size, 0, false); }

// The digits are not checked, so a half-byte above 9 in a damaged stamp shows as a letter a to f.
void sqlvputs(const Bytes& s, char* buf, size_t size) {
  if (size == 0) return;
  snfmt(buf, size, "%02x%02x-%02x-%02x-%02x.%02x.%02x.%02x%02x%02x", s.u8(0), s.u8(1), s.u8(2), s.u8(3), s.u8(4),
        s.u8(5), s.u8(6), s.u8(7), s.u8(8), s.u8(9));
}

void sqlotims(const Bytes& w, char* buf, size_t size, int32_t) {
  uint32_t micros = w.u32(4);
  // Anything larger would need a seventh digit and break the fixed width. A stored 1500000 prints
  // as .999999, and the seconds are not carried over.
  if (micros > 999999) micros = 999999;
  utcText(w.u32(0), buf, size, static_cast<int32_t>(micros), true);
}

void convertTicksToTime(uint64_t ticks, const OSSTickConversionFactor& f, uint32_t* seconds, uint32_t* nanoseconds) {
  // A zero factor counts as 1 to avoid dividing by zero. With 1000000000 ticks per second,
  // 2500000000 ticks give 2 seconds and 500000000 nanoseconds. Taking the remainder before
  // multiplying keeps the product within 64 bits at that rate.
  uint64_t per = f.ticksPerSecond ? f.ticksPerSecond : 1;
  *seconds = static_cast<uint32_t>(ticks / per);
  *nanoseconds = static_cast<uint32_t>((ticks % per) * 1000000000ull / per);
}

uint64_t ossWin32Fetch64Internal(const Bytes& w) { return w.u64(0); }
// The addend is ignored; the result is the stored word, as a fetch-and-add returns the value from
// before the addition.
uint32_t ossWin32FetchAndAdd32Internal(const Bytes& w, uint32_t) { return w.u32(0); }
uint64_t ossWin32CompareSwapAndReturn64Internal(const Bytes& w, uint64_t, uint64_t) { return w.u64(0); }

// Code page 037 to ISO 8859-1.
const uint8_t sqlv_e2a[256] = {
    0x00, 0x01, 0x02, 0x03, 0x9C, 0x09, 0x86, 0x7F, 0x97, 0x8D, 0x8E, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
    0x10, 0x11, 0x12, 0x13, 0x9D, 0x85, 0x08, 0x87, 0x18, 0x19, 0x92, 0x8F, 0x1C, 0x1D, 0x1E, 0x1F,
    0x80, 0x81, 0x82, 0x83, 0x84, 0x0A, 0x17, 0x1B, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x05, 0x06, 0x07,
    0x90, 0x91, 0x16, 0x93, 0x94, 0x95, 0x96, 0x04, 0x98, 0x99, 0x9A, 0x9B, 0x14, 0x15, 0x9E, 0x1A,
    0x20, 0xA0, 0xE2, 0xE4, 0xE0, 0xE1, 0xE3, 0xE5, 0xE7, 0xF1, 0xA2, 0x2E, 0x3C, 0x28, 0x2B, 0x7C,
    0x26, 0xE9, 0xEA, 0xEB, 0xE8, 0xED, 0xEE, 0xEF, 0xEC, 0xDF, 0x21, 0x24, 0x2A, 0x29, 0x3B, 0xAC,
    0x2D, 0x2F, 0xC2, 0xC4, 0xC0, 0xC1, 0xC3, 0xC5, 0xC7, 0xD1, 0xA6, 0x2C, 0x25, 0x5F, 0x3E, 0x3F,
    0xF8, 0xC9, 0xCA, 0xCB, 0xC8, 0xCD, 0xCE, 0xCF, 0xCC, 0x60, 0x3A, 0x23, 0x40, 0x27, 0x3D, 0x22,
    0xD8, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0xAB, 0xBB, 0xF0, 0xFD, 0xFE, 0xB1,
    0xB0, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x70, 0x71, 0x72, 0xAA, 0xBA, 0xE6, 0xB8, 0xC6, 0xA4,
    0xB5, 0x7E, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0xA1, 0xBF, 0xD0, 0xDD, 0xDE, 0xAE,
    0x5E, 0xA3, 0xA5, 0xB7, 0xA9, 0xA7, 0xB6, 0xBC, 0xBD, 0xBE, 0x5B, 0x5D, 0xAF, 0xA8, 0xB4, 0xD7,
    0x7B, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0xAD, 0xF4, 0xF6, 0xF2, 0xF3, 0xF5,
    0x7D, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52, 0xB9, 0xFB, 0xFC, 0xF9, 0xFA, 0xFF,
    0x5C, 0xF7, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0xB2, 0xD4, 0xD6, 0xD2, 0xD3, 0xD5,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0xB3, 0xDB, 0xDC, 0xD9, 0xDA, 0x9F,
};

// Asking for at least one byte matters because calloc may return null for zero bytes, which would
// look like a failure here. The caller owns the block and releases it with sqlofmblkEx.
int32_t sqlogmblkEx(uint32_t, size_t size, uint32_t, void** block, const char*, int, uint32_t) {
  if (block == nullptr) return -1;
  *block = std::calloc(size ? size : 1, 1);
  return *block ? 0 : -1;
}

void sqlofmblkEx(void* block) { std::free(block); }

int32_t sqlocshr2(const char*, uint32_t, uint32_t, void** address) {
  // Cleared before the failure is reported, so a caller that looks at the pointer finds null and
  // not an old value.
  if (address) *address = nullptr;
  return kNoSharedMemory;
}

int32_t sqlodshr(void*) { return 0; }

int32_t sqlnlsCollIDMapIDToName(char* name, uint32_t size, const Bytes& collId, int32_t) {
  if (name == nullptr || size == 0) return 0;
  // The id is limited to its first 8 bytes, which are the two words printed.
  wordsText("collid", collId.sub(0, 8), 2, name, size);
  // Counting the characters in the buffer gives the length really written, even when the text was
  // cut.
  return static_cast<int32_t>(strnlen(name, size));
}

namespace {
// Each name function overwrites its own buffer on every call, so a result must be used or copied
// before the same function runs again. Having two buffers lets one component name and one function
// name be used together.
char g_compName[32];
char g_funcName[48];
}  // namespace

// A function id holds the component in its high 16 bits and the function
// number in its low 16 bits.
const char* ecfGetComponentShortName(uint32_t functionId) {
  snfmt(g_compName, "comp%u", functionId >> 16);
  return g_compName;
}

// Id 0x00030007 gives func3_7, and its component name is comp3.
const char* ecfGetFunctionName(uint32_t functionId) {
  snfmt(g_funcName, "func%u_%u", functionId >> 16, functionId & 0xFFFF);
  return g_funcName;
}

// Once kMaxRegions regions are held, further calls change nothing, and reads of those addresses
// come back empty.
void EngineMemory::map(uint32_t address, const Bytes& bytes) {
  if (count_ < kMaxRegions) regions_[count_++] = Region{address, bytes};
}

Bytes EngineMemory::read(uint32_t address, uint32_t len) const {
  for (size_t k = 0; k < count_; ++k) {
    const Region& r = regions_[k];
    // This wraps when the address lies below the region, so the address comparison in the next
    // test is needed as well. Regions are tried in mapping order, and where two overlap the
    // earlier one answers. A read does not run on into a neighbouring region: with 32 bytes mapped
    // at 0x1000, asking for 16 at 0x1018 gives 8.
    uint64_t off = static_cast<uint64_t>(address) - r.address;
    if (address >= r.address && off < r.bytes.size()) return Bytes(r.bytes.data() + off, r.bytes.size() - static_cast<uint32_t>(off), address).sub(0, len);
  }
  return Bytes(nullptr, 0, address);
}

// Resetting the count is enough, since read looks only at entries below it and map overwrites the
// rest.
void EngineMemory::clear() { count_ = 0; }

void engineFormatterStandIn(Out& out, const char* routine, std::string_view scalars, const Bytes& data) {
  // The precision form of %s is used because a string_view need not end in a NUL.
  out.printf("[engine formatter %s(%.*s): not available in this build; the %u bytes it was given follow]\n", routine,
             static_cast<int>(scalars.size()), scalars, data.size());
  writeLayoutARows(out, data);
}

// Prints the line alone; the caller must write the record's bytes afterwards, as the text promises
// them.
void engineValueFormatterStandIn(Out& out, const char* routine, std::string_view scalars) {
  out.printf("[engine formatter %s(%.*s): not available in this build; the record's bytes follow]\n", routine,
             static_cast<int>(scalars.size()), scalars);
}

}  // namespace qx5::engine

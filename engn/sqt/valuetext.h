// Text of recurring engine values: LSNs, transaction ids, 8-byte sequence
// numbers, true/false values, object identifiers, spin locks and latches.
// Each writes into the caller's buffer (NUL-terminated) and returns the
// length written. Values are read through the bounded view; bytes missing
// from the view read as 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bytes.h"

namespace qx5 {

int formatLsn(const Bytes& lsn, char* buf, size_t size);
int formatTid(const Bytes& tid, char* buf, size_t size);
int formatLsn8(const Bytes& lsn, char* buf, size_t size);
int formatBoolHex(int32_t value, char* buf, size_t size);
int formatObjId(const Bytes& objId, char* buf, size_t size);
int formatObjType(uint8_t type, char* buf, size_t size);
int formatSpinLock(const Bytes& word, char* buf, size_t size);
int formatSlatchCas32(const Bytes& word, char* buf, size_t size);
int writeUnixOnly(uint32_t ignored, char* buf, size_t size);
int writeNotSupported(uint32_t ignored1, uint32_t ignored2, char* buf, size_t size);
int upperCaseInPlace(char* text);
int padWithBlanks(char* text, int width);

template <size_t N> int formatLsn(const Bytes& b, char (&buf)[N]) { return formatLsn(b, buf, N); }
template <size_t N> int formatTid(const Bytes& b, char (&buf)[N]) { return formatTid(b, buf, N); }
template <size_t N> int formatLsn8(const Bytes& b, char (&buf)[N]) { return formatLsn8(b, buf, N); }
template <size_t N> int formatBoolHex(int32_t v, char (&buf)[N]) { return formatBoolHex(v, buf, N); }
template <size_t N> int formatObjId(const Bytes& b, char (&buf)[N]) { return formatObjId(b, buf, N); }
template <size_t N> int formatObjType(uint8_t t, char (&buf)[N]) { return formatObjType(t, buf, N); }
template <size_t N> int formatSpinLock(const Bytes& b, char (&buf)[N]) { return formatSpinLock(b, buf, N); }
template <size_t N> int formatSlatchCas32(const Bytes& b, char (&buf)[N]) { return formatSlatchCas32(b, buf, N); }

}  // namespace qx5

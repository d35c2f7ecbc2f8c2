/*
 * Renders printf-style formats through a Sink into a fixed buffer or a std::string. renderFormat
 * walks the format once, passes literal runs through, parses each conversion into a Spec and takes
 * arguments strictly in order. The emit functions turn one argument into a prefix, zeros and a
 * body, and emitPadded applies width and justification to these. formatToBuffer and appendFormat
 * differ in the sink they set up: its window from cur to end and its spill function decide where
 * the text lands.
 */
#include "fmt.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace qx5 {

// Works in blocks of at most 64, so any width needs only this small stack buffer: 150 goes out as
// 64, 64 and 22.
void Sink::fill(char c, size_t n) {
  char block[64];
  std::memset(block, c, sizeof block);
  while (n > 0) {
    size_t k = n < sizeof block ? n : sizeof block;
    put(block, k);
    n -= k;
  }
}

namespace {

// One parsed conversion. A width or prec of -1 means the format gave none, which differs from an
// explicit precision of 0.
struct Spec {
  bool left = false, plus = false, space = false, alt = false, zero = false;
  int width = -1;
  int prec = -1;
  enum Len { None, HH, H, L, Wide } len = None;
  char conv = 0;
};

const char kLower[] = "0123456789abcdef";
const char kUpper[] = "0123456789ABCDEF";

// Digits of v in the given base, written backwards into the end of buf.
size_t digits(char* bufEnd, uint64_t v, unsigned base, const char* table) {
  size_t n = 0;
  // The body runs at least once, so 0 yields the digit "0". The caller finds the text at bufEnd -
  // n.
  do {
    *--bufEnd = table[v % base];
    v /= base;
    ++n;
  } while (v != 0);
  return n;
}

// Writes prefix, zeros and body, padded to the width; longer text is never cut. For "%05d" of -42
// the total is 3 and pad 2, which become zeros after the sign: "-0042". "%5d" gives "  -42",
// "%-5d" gives "-42  ".
void emitPadded(Sink& s, const Spec& sp, const char* prefix, size_t plen, size_t zeros, const char* body, size_t blen) {
  size_t total = plen + zeros + blen;
  size_t pad = (sp.width > 0 && static_cast<size_t>(sp.width) > total) ? static_cast<size_t>(sp.width) - total : 0;
  if (!sp.left) {
    // Right-justified: zero padding goes between sign and digits, blank
    // padding in front of everything.
    if (sp.zero && sp.prec < 0 && sp.conv != 's' && sp.conv != 'c' && sp.conv != 'p') {
      zeros += pad;
    } else {
      s.fill(' ', pad);
    }
    pad = 0;
  }
  if (plen) s.put(prefix, plen);
  if (zeros) s.fill('0', zeros);
  if (blen) s.put(body, blen);
  if (sp.left) s.fill(' ', pad);
}

// raw carries 64 bits whatever the argument's type; the length modifier decides how many count.
// Low bits 0xFFFFFFFF print as -1 with "%d" and as 4294967295 with "%u".
void emitInt(Sink& s, Spec sp, uint64_t raw) {
  bool isSigned = (sp.conv == 'd' || sp.conv == 'i');
  bool neg = false;
  uint64_t mag = 0;
  switch (sp.len) {
    case Spec::HH:
      if (isSigned) {
        int8_t v = static_cast<int8_t>(raw);
        neg = v < 0;
        // Widened before negation, so -128 gives 128 rather than overflowing its own type.
        mag = neg ? static_cast<uint64_t>(-static_cast<int64_t>(v)) : static_cast<uint64_t>(v);
      } else {
        mag = static_cast<uint8_t>(raw);
      }
      break;
    case Spec::H:
      if (isSigned) {
        int16_t v = static_cast<int16_t>(raw);
        neg = v < 0;
        mag = neg ? static_cast<uint64_t>(-static_cast<int64_t>(v)) : static_cast<uint64_t>(v);
      } else {
        mag = static_cast<uint16_t>(raw);
      }
      break;
    case Spec::None:
    case Spec::L:
      if (isSigned) {
        int32_t v = static_cast<int32_t>(raw);
        neg = v < 0;
        mag = neg ? static_cast<uint64_t>(-static_cast<int64_t>(v)) : static_cast<uint64_t>(v);
      } else {
        mag = static_cast<uint32_t>(raw);
      }
      break;
    case Spec::Wide:
      if (isSigned) {
        int64_t v = static_cast<int64_t>(raw);
        neg = v < 0;
        // Negated as unsigned, because the smallest 64-bit value has no positive signed
        // counterpart.
        mag = neg ? (~raw + 1) : raw;
      } else {
        mag = raw;
      }
      break;
  }
  // Large enough for the longest case, 22 octal digits of a 64-bit value.
  char buf[32];
  char* end = buf + sizeof buf;
  unsigned base = 10;
  const char* table = kLower;
  if (sp.conv == 'x') base = 16;
  if (sp.conv == 'X') base = 16, table = kUpper;
  if (sp.conv == 'o') base = 8;
  size_t n = 0;
  // Precision 0 with value 0 prints no digits, as in C; n stays 0.
  if (!(sp.prec == 0 && mag == 0)) n = digits(end, mag, base, table);
  char prefix[3];
  size_t plen = 0;
  if (isSigned) {
    if (neg)
      prefix[plen++] = '-';
    else if (sp.plus)
      prefix[plen++] = '+';
    else if (sp.space)
      prefix[plen++] = ' ';
  }
  if (sp.alt && mag != 0 && base == 16) {
    prefix[plen++] = '0';
    prefix[plen++] = sp.conv;
  }
  size_t zeros = 0;
  if (sp.prec >= 0 && static_cast<size_t>(sp.prec) > n) zeros = static_cast<size_t>(sp.prec) - n;
  // "%#o" needs a leading 0 unless one is already there: 8 prints as "010", while 0 stays "0".
  if (sp.alt && base == 8 && zeros == 0 && (n == 0 || end[-static_cast<ptrdiff_t>(n)] != '0')) zeros = 1;
  emitPadded(s, sp, prefix, plen, zeros, end - n, n);
}

// Prints the low 32 bits as eight uppercase digits, leading zeros included: 0x1A2B becomes
// "00001A2B". A larger width adds blanks.
void emitPointer(Sink& s, Spec sp, uint64_t raw) {
  char buf[8];
  uint32_t v = static_cast<uint32_t>(raw);
  for (int k = 7; k >= 0; --k) {
    buf[k] = kUpper[v & 0xF];
    v >>= 4;
  }
  sp.zero = false;
  emitPadded(s, sp, nullptr, 0, 0, buf, 8);
}

void emitText(Sink& s, Spec sp, const FmtArg& a) {
  const char* p = a.s ? a.s : "(null)";
  size_t n;
  // A length of SIZE_MAX marks a NUL-terminated string; any other value is a view's length, so
  // NULs inside a view are printed.
  if (a.n != SIZE_MAX) {
    // A view: its own length counts (an empty view may have no data at all).
    p = a.s;
    n = a.n;
    if (sp.prec >= 0 && static_cast<size_t>(sp.prec) < n) n = static_cast<size_t>(sp.prec);
  } else if (sp.prec >= 0) {
    // The search stops at the precision, so text without a NUL is allowed if it has at least that
    // many characters.
    const void* z = std::memchr(p, '\0', static_cast<size_t>(sp.prec));
    n = z ? static_cast<size_t>(static_cast<const char*>(z) - p) : static_cast<size_t>(sp.prec);
  } else {
    n = std::strlen(p);
  }
  emitPadded(s, sp, nullptr, 0, 0, p, n);
}

void emitDouble(Sink& s, const Spec& sp, double d) {
  char buf[400];
  // The cap of 60 keeps the largest double within buf: 309 integer digits, the point and 60
  // decimals make 370 characters.
  int prec = sp.prec < 0 ? 6 : (sp.prec > 60 ? 60 : sp.prec);
  std::chars_format cf = std::chars_format::fixed;
  if (sp.conv == 'e' || sp.conv == 'E') cf = std::chars_format::scientific;
  if (sp.conv == 'g' || sp.conv == 'G') cf = std::chars_format::general;
  // signbit also catches negative zero, which a comparison with 0 would miss.
  bool neg = std::signbit(d);
  double mag = neg ? -d : d;
  auto r = std::to_chars(buf, buf + sizeof buf, mag, cf, prec);
  size_t n = r.ec == std::errc() ? static_cast<size_t>(r.ptr - buf) : 0;
  if (sp.conv == 'E' || sp.conv == 'G')
    for (size_t k = 0; k < n; ++k) buf[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(buf[k])));
  char prefix[1];
  size_t plen = 0;
  if (neg)
    prefix[plen++] = '-';
  else if (sp.plus)
    prefix[plen++] = '+';
  else if (sp.space)
    prefix[plen++] = ' ';
  emitPadded(s, sp, prefix, plen, 0, buf, n);
}

}  // namespace

void renderFormat(Sink& s, const char* f, const FmtArg* args, size_t nargs) {
  size_t a = 0;
  // lit marks the start of literal text not yet written; it must move past each conversion, or the
  // conversion's own characters would be printed.
  const char* lit = f;
  auto next = [&]() -> const FmtArg* { return a < nargs ? &args[a++] : nullptr; };
  while (*f) {
    if (*f != '%') {
      ++f;
      continue;
    }
    if (f > lit) s.put(lit, static_cast<size_t>(f - lit));
    ++f;
    if (*f == '%') {
      s.put('%');
      lit = ++f;
      continue;
    }
    Spec sp;
    for (;; ++f) {
      if (*f == '-') sp.left = true;
      else if (*f == '+') sp.plus = true;
      else if (*f == ' ') sp.space = true;
      else if (*f == '#') sp.alt = true;
      else if (*f == '0') sp.zero = true;
      else break;
    }
    if (*f == '*') {
      const FmtArg* w = next();
      int v = w ? static_cast<int>(static_cast<int32_t>(w->i)) : 0;
      // A negative width argument means left-justified: -8 acts like "%-8".
      if (v < 0) {
        sp.left = true;
        v = -v;
      }
      sp.width = v;
      ++f;
    } else if (*f >= '0' && *f <= '9') {
      // Digits stop counting once v reaches 100000, which prevents overflow: "1234567" gives
      // 123456.
      int v = 0;
      while (*f >= '0' && *f <= '9') v = (v < 100000 ? v * 10 + (*f - '0') : v), ++f;
      sp.width = v;
    }
    if (*f == '.') {
      ++f;
      if (*f == '*') {
        const FmtArg* p = next();
        int v = p ? static_cast<int>(static_cast<int32_t>(p->i)) : 0;
        // A negative precision argument counts as no precision.
        sp.prec = v < 0 ? -1 : v;
        ++f;
      } else {
        int v = 0;
        while (*f >= '0' && *f <= '9') v = (v < 100000 ? v * 10 + (*f - '0') : v), ++f;
        sp.prec = v;
      }
    }
    // Here l means 32 bits, while ll, z and I64 mean 64.
    if (*f == 'h') {
      ++f;
      sp.len = Spec::H;
      if (*f == 'h') sp.len = Spec::HH, ++f;
    } else if (*f == 'l') {
      ++f;
      sp.len = Spec::L;
      if (*f == 'l') sp.len = Spec::Wide, ++f;
    } else if (*f == 'z') {
      ++f;
      sp.len = Spec::Wide;
    } else if (f[0] == 'I' && f[1] == '6' && f[2] == '4') {
      f += 3;
      sp.len = Spec::Wide;
    }
    sp.conv = *f;
    // A format that ends inside a conversion leaves f on the NUL, so the loop cannot run past it.
    if (*f) ++f;
    lit = f;
    const FmtArg* arg = next();
    // With the arguments used up, output ends here: lit equals f, so the rest of the format is not
    // written either.
    if (!arg) break;
    switch (sp.conv) {
      case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
        emitInt(s, sp, arg->i);
        break;
      case 'c': {
        char c = static_cast<char>(arg->i);
        emitPadded(s, sp, nullptr, 0, 0, &c, 1);
        break;
      }
      case 's':
        emitText(s, sp, *arg);
        break;
      case 'p':
        emitPointer(s, sp, arg->i);
        break;
      case 'f': case 'e': case 'g': case 'E': case 'G':
        emitDouble(s, sp, arg->d);
        break;
      // An unknown conversion prints nothing but has used up its argument.
      default:
        break;
    }
  }
  if (f > lit) s.put(lit, static_cast<size_t>(f - lit));
}

namespace {
// Keeps what fits and drops the rest, so cur never passes end.
void spillFixed(Sink& s, const char* p, size_t n) {
  size_t room = static_cast<size_t>(s.end - s.cur);
  size_t k = n < room ? n : room;
  std::memcpy(s.cur, p, k);
  s.cur += k;
}

// owner must point to the std::string being extended.
void spillString(Sink& s, const char* p, size_t n) {
  auto* str = static_cast<std::string*>(s.owner);
  str->append(p, n);
}
}  // namespace

int formatToBuffer(char* buf, size_t size, const char* fmt, const FmtArg* args, size_t nargs) {
  if (size == 0) {
    char dummy[1];
    Sink s{dummy, dummy, spillFixed, nullptr, 0};
    renderFormat(s, fmt, args, nargs);
    return static_cast<int>(s.total);
  }
  // end leaves one byte free for the NUL: with size 4, "12345" is stored as "123".
  Sink s{buf, buf + size - 1, spillFixed, nullptr, 0};
  renderFormat(s, fmt, args, nargs);
  *s.cur = '\0';
  return static_cast<int>(s.total);
}

void appendFormat(std::string& out, const char* fmt, const FmtArg* args, size_t nargs) {
  char dummy[1];
  // cur equals end, so the window has no room and text goes to spillString.
  Sink s{dummy, dummy, spillString, &out, 0};
  renderFormat(s, fmt, args, nargs);
}

}  // namespace qx5

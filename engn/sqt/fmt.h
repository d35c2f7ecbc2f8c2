// The output dialect of qx5fdump: printf-style formats, rendered by our own
// formatter and checked against their arguments at compile time.
//
// Conversions: d i u x X o c s p % and f e g; flags - + blank # 0; width and
// precision as digits or *; length modifiers hh h l ll z and I64.
//  - "%p" prints a 32-bit stored pointer as exactly eight upper-case
//    hexadecimal digits (a width pads that text); the argument must be a
//    32-bit unsigned value, never a host pointer.
//  - Without a 64-bit modifier an integer conversion takes a value of at
//    most 32 bits; with I64 or ll it takes a 64-bit value. The value is
//    converted the way C's default promotions and the length modifier would
//    convert it (a uint16 printed with "%d" shows 0 to 65535, a uint32 printed
//    with "%d" shows as signed).
//  - "%s" takes a NUL-terminated char pointer or a std::string_view; with a
//    precision the text is never read beyond that many characters.
// A format whose conversions do not match the argument list fails to compile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace qx5 {

namespace fmtdetail {

enum class ArgClass : uint8_t { Int32, Int64, Str, Dbl, Bad };

template <class T>
consteval ArgClass classOf() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    return ArgClass::Bad;
  } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
    return sizeof(U) <= 4 ? ArgClass::Int32 : ArgClass::Int64;
  } else if constexpr (std::is_floating_point_v<U>) {
    return ArgClass::Dbl;
  } else if constexpr (std::is_same_v<std::decay_t<U>, const char*> ||
                       std::is_same_v<std::decay_t<U>, char*> ||
                       std::is_same_v<U, std::string_view>) {
    return ArgClass::Str;
  } else {
    return ArgClass::Bad;
  }
}

template <class T>
consteval bool isUnsigned32() {
  using U = std::remove_cvref_t<T>;
  return std::is_same_v<U, uint32_t>;
}

// Spec of one argument as the checker sees it.
struct ArgSig {
  ArgClass cls;
  bool u32;
};

// Thrown (only during constant evaluation) to turn a mismatch into a
// compile error; the message names the problem in the diagnostic.
void formatMismatch(const char*);

consteval void checkFormat(const char* f, const ArgSig* sig, size_t nargs) {
  size_t a = 0;
  auto need = [&](bool ok, const char* why) {
    if (!ok) formatMismatch(why);
  };
  for (size_t i = 0; f[i] != '\0'; ++i) {
    if (f[i] != '%') continue;
    ++i;
    if (f[i] == '%') continue;
    while (f[i] == '-' || f[i] == '+' || f[i] == ' ' || f[i] == '#' || f[i] == '0') ++i;
    if (f[i] == '*') {
      need(a < nargs && sig[a].cls == ArgClass::Int32, "'*' width needs an int argument");
      ++a;
      ++i;
    } else {
      while (f[i] >= '0' && f[i] <= '9') ++i;
    }
    if (f[i] == '.') {
      ++i;
      if (f[i] == '*') {
        need(a < nargs && sig[a].cls == ArgClass::Int32, "'.*' precision needs an int argument");
        ++a;
        ++i;
      } else {
        while (f[i] >= '0' && f[i] <= '9') ++i;
      }
    }
    bool wide = false;
    if (f[i] == 'h') {
      ++i;
      if (f[i] == 'h') ++i;
    } else if (f[i] == 'l') {
      ++i;
      if (f[i] == 'l') {
        ++i;
        wide = true;
      }
    } else if (f[i] == 'z') {
      ++i;
      wide = true;
    } else if (f[i] == 'I' && f[i + 1] == '6' && f[i + 2] == '4') {
      i += 3;
      wide = true;
    }
    char c = f[i];
    need(c != '\0', "format ends inside a conversion");
    need(a < nargs, "too few arguments for the format");
    const ArgSig s = sig[a++];
    switch (c) {
      case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
        need(wide ? s.cls == ArgClass::Int64 : s.cls == ArgClass::Int32,
             wide ? "64-bit conversion needs a 64-bit integer" : "integer conversion needs an integer of at most 32 bits");
        break;
      case 'c':
        need(!wide && s.cls == ArgClass::Int32, "%c needs an integer");
        break;
      case 's':
        need(!wide && s.cls == ArgClass::Str, "%s needs a text");
        break;
      case 'p':
        need(!wide && s.u32, "%p needs a 32-bit stored pointer (uint32_t)");
        break;
      case 'f': case 'e': case 'g': case 'E': case 'G':
        need(s.cls == ArgClass::Dbl, "floating conversion needs a double");
        break;
      default:
        need(false, "unknown conversion");
    }
  }
  need(a == nargs, "too many arguments for the format");
}

}  // namespace fmtdetail

// A format text checked against the argument types Args at compile time.
template <class... Args>
struct Fmt {
  const char* text;
  template <class S>
    requires std::is_convertible_v<const S&, const char*>
  consteval Fmt(const S& s) : text(s) {
    constexpr fmtdetail::ArgSig sigs[sizeof...(Args) + 1] = {
        {fmtdetail::classOf<Args>(), fmtdetail::isUnsigned32<Args>()}..., {fmtdetail::ArgClass::Bad, false}};
    fmtdetail::checkFormat(text, sigs, sizeof...(Args));
  }
};

template <class... Args>
using FmtFor = Fmt<std::type_identity_t<Args>...>;

// One argument after type erasure.
struct FmtArg {
  enum Kind : uint8_t { Int, Str, Dbl } kind;
  uint64_t i;       // integers: value sign- or zero-extended to 64 bits
  const char* s;    // text
  size_t n;         // text length when known, else SIZE_MAX (NUL-terminated)
  double d;
};

template <class T>
inline FmtArg makeArg(const T& v) {
  using U = std::remove_cvref_t<T>;
  FmtArg a{};
  if constexpr (std::is_enum_v<U>) {
    using B = std::underlying_type_t<U>;
    a.kind = FmtArg::Int;
    a.i = static_cast<uint64_t>(static_cast<int64_t>(static_cast<B>(v)));
    if constexpr (std::is_unsigned_v<B>) a.i = static_cast<uint64_t>(static_cast<B>(v));
  } else if constexpr (std::is_integral_v<U>) {
    a.kind = FmtArg::Int;
    if constexpr (std::is_signed_v<U>)
      a.i = static_cast<uint64_t>(static_cast<int64_t>(v));
    else
      a.i = static_cast<uint64_t>(v);
  } else if constexpr (std::is_floating_point_v<U>) {
    a.kind = FmtArg::Dbl;
    a.d = static_cast<double>(v);
  } else if constexpr (std::is_same_v<U, std::string_view>) {
    a.kind = FmtArg::Str;
    a.s = v.data();
    a.n = v.size();
  } else {
    a.kind = FmtArg::Str;
    a.s = v;
    a.n = SIZE_MAX;
  }
  return a;
}

// Where rendered text goes: a window of free space and a function that takes
// what does not fit in it.
struct Sink {
  char* cur;
  char* end;
  void (*spill)(Sink&, const char*, size_t);
  void* owner;
  size_t total;  // characters produced so far (including any that were cut)

  void put(const char* p, size_t n) {
    if (n == 0) return;  // also keeps null windows and empty views out of memcpy
    total += n;
    if (n <= static_cast<size_t>(end - cur)) {
      std::memcpy(cur, p, n);
      cur += n;
    } else {
      spill(*this, p, n);
    }
  }
  void put(char c) { put(&c, 1); }
  void fill(char c, size_t n);
};

// Renders fmt with the erased arguments into the sink.
void renderFormat(Sink& sink, const char* fmt, const FmtArg* args, size_t nargs);

// Formats into a fixed buffer like snprintf: at most size-1 characters and a
// NUL; returns the length of the whole text as if nothing had been cut.
int formatToBuffer(char* buf, size_t size, const char* fmt, const FmtArg* args, size_t nargs);

template <class... Args>
inline int snfmt(char* buf, size_t size, FmtFor<Args...> f, const Args&... args) {
  const FmtArg erased[sizeof...(Args) + 1] = {makeArg(args)..., FmtArg{}};
  return formatToBuffer(buf, size, f.text, erased, sizeof...(Args));
}

template <size_t N, class... Args>
inline int snfmt(char (&buf)[N], FmtFor<Args...> f, const Args&... args) {
  const FmtArg erased[sizeof...(Args) + 1] = {makeArg(args)..., FmtArg{}};
  return formatToBuffer(buf, N, f.text, erased, sizeof...(Args));
}

// Appends the formatted text to a std::string.
void appendFormat(std::string& out, const char* fmt, const FmtArg* args, size_t nargs);

template <class... Args>
inline std::string strfmt(FmtFor<Args...> f, const Args&... args) {
  const FmtArg erased[sizeof...(Args) + 1] = {makeArg(args)..., FmtArg{}};
  std::string s;
  appendFormat(s, f.text, erased, sizeof...(Args));
  return s;
}

}  // namespace qx5

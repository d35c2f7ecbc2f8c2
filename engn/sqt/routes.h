// Building rows of the title table.
//
// Formatter signatures by form (every formatter returns int32_t 0 and
// receives the record's bytes as a bounded view, length included):
//   StreamData, StreamDataLength:  int32_t f(Out&, Bytes)
//   StreamDataConst:               int32_t f(Out&, Bytes, int32_t)
//   Context:                       int32_t f(Out&, FormatContext&, Bytes)
//   ContextCount, ContextLength:   int32_t f(Out&, FormatContext&, Bytes, uint32_t)
//   ContextArray:                  int32_t f(Out&, FormatContext&, Bytes)  (once per element)
//   CalledTwice:                   int32_t f(Out&, Bytes, int32_t)        (0, then 1)
//   Logging:                       int32_t f(Out&, Bytes, const char* title, int32_t detail)
//   Hadr:                          int32_t f(Out&, Bytes, int32_t, const char* label)
//   CountFirst:                    int32_t f(Out&, uint32_t, Bytes)
//   FirstWord:                     int32_t f(Out&, uint32_t)
//   DataFirst:                     int32_t f(Bytes, Out&, int32_t)
//   Engine, Inline:                void f(const RouteCall&)
//
// Each row names its title test, its target and the argument form; the
// adapter below calls the target with exactly the arguments that form
// gives, so a target whose signature does not fit its form fails to compile.
#pragma once

#include "bytes.h"
#include "dispatcher.h"
#include "fields.h"
#include "format_context.h"
#include "out.h"

namespace qx5::routes {

template <auto F> void callData(const RouteCall& c) { F(c.out, c.data); }
template <auto F> void callDataConst(const RouteCall& c) { F(c.out, c.data, c.route.constant); }
template <auto F> void callCtx(const RouteCall& c) { F(c.out, c.ctx, c.data); }
template <auto F> void callCtxCount(const RouteCall& c) { F(c.out, c.ctx, c.data, c.count); }
template <auto F> void callCtxLength(const RouteCall& c) { F(c.out, c.ctx, c.data, c.data.size()); }
template <auto F> void callTwice(const RouteCall& c) {
  F(c.out, c.data, 0);
  F(c.out, c.data, 1);
}
template <auto F> void callLogging(const RouteCall& c) { F(c.out, c.data, c.title, c.detail); }
template <auto F> void callHadr(const RouteCall& c) { F(c.out, c.data, 0, c.route.label); }
template <auto F> void callCountFirst(const RouteCall& c) {
  F(c.out, c.route.elemSize ? c.count : c.data.size(), c.data);
}
// A target handed a value read from the record, not its bytes, cannot show
// them; after what it prints, the record's bytes follow as layout A rows, so
// no byte of a dump is left unshown. Every route that hands its target only
// a value calls it through callWithValue.
void writeRecordAfterValue(const RouteCall& c);
template <auto F, class V> void callWithValue(const RouteCall& c, V value) {
  F(c.out, value);
  writeRecordAfterValue(c);
}
template <auto F> void callFirstWord(const RouteCall& c) { callWithValue<F>(c, c.data.u32(0)); }
template <auto F> void callDataFirst(const RouteCall& c) { F(c.data, c.out, c.route.constant); }
// Engine and inline routes: the target takes the whole call and passes the
// engine routine exactly the arguments its row lists.
template <auto F> void callWhole(const RouteCall& c) { F(c); }

// Fixed-size element arrays (the container file table): the length must be
// a whole number of elements; each element goes to the context formatter.
void callElementArray(const RouteCall& c, int32_t (*each)(Out&, FormatContext&, Bytes), const char* elementName);
template <auto F> void callArray(const RouteCall& c) { callElementArray(c, F, c.route.target); }

// A target not written yet: whatever its form, the record's bytes print
// as fallback rows.
void callPending(const RouteCall& c);

}  // namespace qx5::routes

// Row builders. `title` is a plain literal (exact test) or prefix("...").
// `need` is the layout the target prints (its size is the bytes the record
// must hold), or kAnyLength.
#define QX5_ROUTE(title, form, adapter, fn, need, elem, constant, label)                                      \
  ::qx5::Route {                                                                                           \
    ::qx5::TitleTest(title), ::qx5::ArgForm::form, &::qx5::routes::adapter<fn>, #fn, ::qx5::Need(need).bytes, \
        elem, constant, label, false                                                                       \
  }

#define ROUTE_DATA(title, fn, need) QX5_ROUTE(title, StreamData, callData, fn, need, 0, 0, nullptr)
#define ROUTE_DATA_LEN(title, fn, need) QX5_ROUTE(title, StreamDataLength, callData, fn, need, 0, 0, nullptr)
#define ROUTE_DATA_CONST(title, fn, need, k) QX5_ROUTE(title, StreamDataConst, callDataConst, fn, need, 0, k, nullptr)
#define ROUTE_CTX(title, fn, need) QX5_ROUTE(title, Context, callCtx, fn, need, 0, 0, nullptr)
#define ROUTE_CTX_COUNT(title, fn, elem) QX5_ROUTE(title, ContextCount, callCtxCount, fn, ::qx5::kAnyLength, elem, 0, nullptr)
#define ROUTE_CTX_LEN(title, fn, need) QX5_ROUTE(title, ContextLength, callCtxLength, fn, need, 0, 0, nullptr)
#define ROUTE_CTX_ARRAY(title, fn, elem) QX5_ROUTE(title, ContextArray, callArray, fn, ::qx5::kAnyLength, elem, 0, nullptr)
#define ROUTE_TWICE(title, fn, need) QX5_ROUTE(title, CalledTwice, callTwice, fn, need, 0, 0, nullptr)
#define ROUTE_LOGGING(title, fn, need) QX5_ROUTE(title, Logging, callLogging, fn, need, 0, 0, nullptr)
#define ROUTE_HADR(title, fn, need, label) QX5_ROUTE(title, Hadr, callHadr, fn, need, 0, 0, label)
#define ROUTE_COUNT_FIRST(title, fn, elem) \
  QX5_ROUTE(title, CountFirst, callCountFirst, fn, ::qx5::kAnyLength, elem, 0, nullptr)
#define ROUTE_FIRST_WORD(title, fn) \
  QX5_ROUTE(title, FirstWord, callFirstWord, fn, ::qx5::Need::leadingBytes(4), 0, 0, nullptr)
#define ROUTE_DATA_FIRST(title, fn, need, k) QX5_ROUTE(title, DataFirst, callDataFirst, fn, need, 0, k, nullptr)
// Engine formatters take any length, except those handed a leading number
// of the record (ROUTE_ENGINE_NUMBER, with the number's width).
#define ROUTE_ENGINE(title, fn) QX5_ROUTE(title, Engine, callWhole, fn, ::qx5::kAnyLength, 0, 0, nullptr)
#define ROUTE_ENGINE_K(title, fn, k) QX5_ROUTE(title, Engine, callWhole, fn, ::qx5::kAnyLength, 0, k, nullptr)
#define ROUTE_ENGINE_NUMBER(title, fn, width) \
  QX5_ROUTE(title, Engine, callWhole, fn, ::qx5::Need::leadingBytes(width), 0, 0, nullptr)
#define ROUTE_INLINE(title, fn, need) QX5_ROUTE(title, Inline, callWhole, fn, need, 0, 0, nullptr)

// Rows whose target is not written yet: the same title test, form and
// constants, the target's name, and the record printed as fallback rows.
// Writing the target means writing its file and turning its PENDING_ rows
// into ROUTE_ rows that name the layout it prints.
#define QX5_PENDING(title, form, fn, elem, constant, label) \
  ::qx5::Route { ::qx5::TitleTest(title), ::qx5::ArgForm::form, &::qx5::routes::callPending, #fn, 0, elem, constant, label, true }
#define PENDING_DATA(title, fn) QX5_PENDING(title, StreamData, fn, 0, 0, nullptr)
#define PENDING_DATA_LEN(title, fn) QX5_PENDING(title, StreamDataLength, fn, 0, 0, nullptr)
#define PENDING_DATA_CONST(title, fn, k) QX5_PENDING(title, StreamDataConst, fn, 0, k, nullptr)
#define PENDING_CTX(title, fn) QX5_PENDING(title, Context, fn, 0, 0, nullptr)
#define PENDING_CTX_COUNT(title, fn, elem) QX5_PENDING(title, ContextCount, fn, elem, 0, nullptr)
#define PENDING_CTX_LEN(title, fn) QX5_PENDING(title, ContextLength, fn, 0, 0, nullptr)
#define PENDING_CTX_ARRAY(title, fn, elem) QX5_PENDING(title, ContextArray, fn, elem, 0, nullptr)
#define PENDING_TWICE(title, fn) QX5_PENDING(title, CalledTwice, fn, 0, 0, nullptr)
#define PENDING_LOGGING(title, fn) QX5_PENDING(title, Logging, fn, 0, 0, nullptr)
#define PENDING_HADR(title, fn, label) QX5_PENDING(title, Hadr, fn, 0, 0, label)
#define PENDING_COUNT_FIRST(title, fn, elem) QX5_PENDING(title, CountFirst, fn, elem, 0, nullptr)
#define PENDING_FIRST_WORD(title, fn) QX5_PENDING(title, FirstWord, fn, 0, 0, nullptr)
#define PENDING_DATA_FIRST(title, fn, k) QX5_PENDING(title, DataFirst, fn, 0, k, nullptr)

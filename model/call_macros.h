#pragma once
// Preprocessor helpers for expanding the rows of model/call_table.def.
//
// A row is CALL(kind, class, name, id, flag, (Type, arg)...), where each argument is a
// parenthesised pair of an argument tag of model/call_args.h and the argument's name. The helpers
// below walk those pairs, build comma-separated lists from them and pick rows by class, so that
// every file that needs the table expands the one list instead of restating calls.

// ---- token utilities ----
#define MODEL_CAT(a, b) MODEL_CAT_(a, b)
#define MODEL_CAT_(a, b) a##b
#define MODEL_STR(x) MODEL_STR_(x)
#define MODEL_STR_(x) #x

// ---- conditions: MODEL_IF(1)(x) gives x, MODEL_IF(0)(x) gives nothing ----
#define MODEL_IF(c) MODEL_CAT(MODEL_IF_, c)
#define MODEL_IF_1(...) __VA_ARGS__
#define MODEL_IF_0(...)
#define MODEL_NOT(c) MODEL_CAT(MODEL_NOT_, c)
#define MODEL_NOT_0 1
#define MODEL_NOT_1 0

// A probe: MODEL_IS_PROBE(x) is 1 when x expands to MODEL_PROBE, else 0.
#define MODEL_PROBE ~, 1
#define MODEL_IS_PROBE(...) MODEL_SECOND_(__VA_ARGS__, 0, ~)
#define MODEL_SECOND_(...) MODEL_SECOND(__VA_ARGS__)
#define MODEL_SECOND(a, b, ...) b

// MODEL_SAME_CLASS(a, b): 1 when a and b are the same networked class.
#define MODEL_SAME_CLASS(a, b) MODEL_IS_PROBE(MODEL_CAT(MODEL_CAT(MODEL_SAME_, a), MODEL_CAT(_, b)))
#define MODEL_SAME_Player_Player MODEL_PROBE
#define MODEL_SAME_GameManager_GameManager MODEL_PROBE
#define MODEL_SAME_BaronKontrol_BaronKontrol MODEL_PROBE
#define MODEL_SAME_EtkinlikSistemGemisiKontrol_EtkinlikSistemGemisiKontrol MODEL_PROBE
#define MODEL_SAME_SistemGemisiKontrol_SistemGemisiKontrol MODEL_PROBE
#define MODEL_SAME_SistemYaratikKontrol_SistemYaratikKontrol MODEL_PROBE
#define MODEL_SAME_TentakelKontrol_TentakelKontrol MODEL_PROBE
#define MODEL_SAME_KuleKontrol_KuleKontrol MODEL_PROBE
#define MODEL_SAME_SandikKontrol_SandikKontrol MODEL_PROBE

// MODEL_IS_CONNECTION(T): 1 for the Connection tag, which names the receiving client of an owner
// call and is neither encoded nor handed to a body.
#define MODEL_IS_CONNECTION(T) MODEL_IS_PROBE(MODEL_CAT(MODEL_CONNECTION_PROBE_, T))
#define MODEL_CONNECTION_PROBE_Connection MODEL_PROBE

// ---- iteration over the argument pairs of a row ----
// MODEL_FOR_EACH(M, (T1, a1), (T2, a2)) gives M(T1, a1) M(T2, a2); nothing for no pairs.
#define MODEL_FOR_EACH(M, ...) __VA_OPT__(MODEL_EXPAND(MODEL_FOR_EACH_STEP(M, __VA_ARGS__)))
#define MODEL_FOR_EACH_STEP(M, pair, ...) \
  M pair __VA_OPT__(MODEL_FOR_EACH_AGAIN MODEL_PARENS(M, __VA_ARGS__))
#define MODEL_FOR_EACH_AGAIN() MODEL_FOR_EACH_STEP
#define MODEL_PARENS ()
#define MODEL_EXPAND(...) MODEL_EXPAND3(MODEL_EXPAND3(MODEL_EXPAND3(MODEL_EXPAND3(__VA_ARGS__))))
#define MODEL_EXPAND3(...) MODEL_EXPAND2(MODEL_EXPAND2(MODEL_EXPAND2(MODEL_EXPAND2(__VA_ARGS__))))
#define MODEL_EXPAND2(...) MODEL_EXPAND1(MODEL_EXPAND1(MODEL_EXPAND1(MODEL_EXPAND1(__VA_ARGS__))))
#define MODEL_EXPAND1(...) __VA_ARGS__

// MODEL_LIST(M, pairs...): a comma-separated list from an M that emits ", item" per pair (or
// nothing, to leave a pair out).
#define MODEL_LIST(M, ...) MODEL_DROP_FIRST(~MODEL_FOR_EACH(M, __VA_ARGS__))
#define MODEL_DROP_FIRST(...) MODEL_DROP_FIRST_(__VA_ARGS__)
#define MODEL_DROP_FIRST_(x, ...) __VA_ARGS__

// ---- common list items ----
// Parameters of a sender: every argument, the connection included (it names the receiver).
#define MODEL_SENDER_PARAM(T, n) , ::model::arg::T::param n
// Parameters of a body: the encoded arguments only.
#define MODEL_BODY_PARAM(T, n) \
  MODEL_IF(MODEL_NOT(MODEL_IS_CONNECTION(T)))(, ::model::arg::T::body_param n)
// The decoded locals handed to a body.
#define MODEL_BODY_ARG(T, n) MODEL_IF(MODEL_NOT(MODEL_IS_CONNECTION(T)))(, MODEL_CAT(arg_, n))
// Argument descriptions for the run-time catalogue.
#define MODEL_ARG_SPEC(T, n) \
  {#n, ::model::arg::T::word, ::model::arg::T::fixed_length, ::model::arg::T::keeps_null},
// Writing one argument in a sender.
#define MODEL_WRITE_ARG(T, n) ::model::arg::T::write(*w_, *this, n);
// Reading one argument in a receiver into the local arg_<name>.
#define MODEL_READ_ARG(T, n) \
  [[maybe_unused]] auto MODEL_CAT(arg_, n) = ::model::arg::T::read(r_, self_);
// The connection of a sender, when the call has one (owner calls of the world entities).
#define MODEL_TARGET_ARG(T, n) MODEL_IF(MODEL_IS_CONNECTION(T))(, n)
// Run-time type names for the compile-time hash, one string_view per argument.
#define MODEL_ARG_TYPE(T, n) , ::model::arg::T::runtime_name

// ---- what a row's flag means ----
// Requests: NoBody (the server's business) or ServerBody (also a body that runs when this process
// is the server: <Class>::serve_<name>). Broadcasts and owner calls:
//   Runs        a feature's body runs on every client
//   HostSkips   a feature's body runs, except in a process that is also the server
//   Push        a value push: the model stores it (<Class>::<name>), then a feature's body; both
//               are skipped in a process that is also the server
//   PushOnly    a value push whose whole behaviour is the model's store
//   Stores      the model stores, then a feature's body, on every client
//   StoresOnly  the model's store is the whole behaviour, on every client
//   Empty       the call has no behaviour at all
#define MODEL_FLAG_SKIPS(flag) MODEL_CAT(MODEL_FLAG_SKIPS_, flag)
#define MODEL_FLAG_SKIPS_Runs 0
#define MODEL_FLAG_SKIPS_HostSkips 1
#define MODEL_FLAG_SKIPS_Push 1
#define MODEL_FLAG_SKIPS_PushOnly 1
#define MODEL_FLAG_SKIPS_Stores 0
#define MODEL_FLAG_SKIPS_StoresOnly 0
#define MODEL_FLAG_SKIPS_Empty 0
#define MODEL_FLAG_STORES(flag) MODEL_CAT(MODEL_FLAG_STORES_, flag)
#define MODEL_FLAG_STORES_Runs 0
#define MODEL_FLAG_STORES_HostSkips 0
#define MODEL_FLAG_STORES_Push 1
#define MODEL_FLAG_STORES_PushOnly 1
#define MODEL_FLAG_STORES_Stores 1
#define MODEL_FLAG_STORES_StoresOnly 1
#define MODEL_FLAG_STORES_Empty 0

// ---- declarations inside a networked class (expanded for the rows of that class) ----
// Request: the sender, plus serve_<name> for requests with a server-side body.
#define MODEL_DECLARE_Request(name, flag, ...)           \
  void name(MODEL_LIST(MODEL_SENDER_PARAM, __VA_ARGS__)); \
  MODEL_CAT(MODEL_DECLARE_SERVE_, flag)(name, __VA_ARGS__)
#define MODEL_DECLARE_SERVE_NoBody(name, ...)
#define MODEL_DECLARE_SERVE_ServerBody(name, ...) \
  void serve_##name(MODEL_LIST(MODEL_BODY_PARAM, __VA_ARGS__));
// Broadcast and owner call: the server's sender send_<name>, and the model's store <name> for
// the rows whose flag stores.
#define MODEL_DECLARE_Broadcast(name, flag, ...)                          \
  bool send_##name(MODEL_LIST(MODEL_SENDER_PARAM, __VA_ARGS__));           \
  MODEL_IF(MODEL_FLAG_STORES(flag))(void name(MODEL_LIST(MODEL_BODY_PARAM, __VA_ARGS__));)
#define MODEL_DECLARE_OwnerCall(name, flag, ...) MODEL_DECLARE_Broadcast(name, flag, __VA_ARGS__)

// ---- events: one struct per broadcast and owner call (model/call_events.h) ----
// namespace on::<Class> { struct <Event> { <Class>& self; <argument> <name>; ... }; }, where Event
// is the call's name (CALL_OVERLOAD rows name theirs).
#define MODEL_EVENT_MEMBER(T, n) MODEL_IF(MODEL_NOT(MODEL_IS_CONNECTION(T)))(::model::arg::T::body_param n;)
#define MODEL_EVENT_Request(ev, cls, name, id, ...)
#define MODEL_EVENT_Broadcast(ev, cls, name, id, ...)                                  \
  namespace on::cls {                                                                  \
  struct ev {                                                                          \
    ::cls& self;                                                                       \
    MODEL_FOR_EACH(MODEL_EVENT_MEMBER, __VA_ARGS__)                                    \
    static constexpr std::string_view event_name = #cls "::" #name " (" #id ")";       \
    static constexpr uint16_t call_id = id;                                            \
  };                                                                                   \
  }
#define MODEL_EVENT_OwnerCall MODEL_EVENT_Broadcast

#pragma once
// Preprocessor helpers for expanding the rows of core/call_table.def.
//
// A row is CALL(kind, class, name, id, flag, (Type, arg)...), where each argument is a
// parenthesised pair of an argument tag of core/call_args.h and the argument's name. The helpers
// below walk those pairs, build comma-separated lists from them and pick rows by class, so that
// every file that needs the table expands the one list instead of restating calls.

// ---- token utilities ----
#define CORE_CAT(a, b) CORE_CAT_(a, b)
#define CORE_CAT_(a, b) a##b
#define CORE_STR(x) CORE_STR_(x)
#define CORE_STR_(x) #x

// ---- conditions: CORE_IF(1)(x) gives x, CORE_IF(0)(x) gives nothing ----
#define CORE_IF(c) CORE_CAT(CORE_IF_, c)
#define CORE_IF_1(...) __VA_ARGS__
#define CORE_IF_0(...)
#define CORE_NOT(c) CORE_CAT(CORE_NOT_, c)
#define CORE_NOT_0 1
#define CORE_NOT_1 0

// A probe: CORE_IS_PROBE(x) is 1 when x expands to CORE_PROBE, else 0.
#define CORE_PROBE ~, 1
#define CORE_IS_PROBE(...) CORE_SECOND_(__VA_ARGS__, 0, ~)
#define CORE_SECOND_(...) CORE_SECOND(__VA_ARGS__)
#define CORE_SECOND(a, b, ...) b

// CORE_SAME_CLASS(a, b): 1 when a and b are the same networked class.
#define CORE_SAME_CLASS(a, b) CORE_IS_PROBE(CORE_CAT(CORE_CAT(CORE_SAME_, a), CORE_CAT(_, b)))
#define CORE_SAME_Player_Player CORE_PROBE
#define CORE_SAME_GameManager_GameManager CORE_PROBE
#define CORE_SAME_BaronKontrol_BaronKontrol CORE_PROBE
#define CORE_SAME_EtkinlikSistemGemisiKontrol_EtkinlikSistemGemisiKontrol CORE_PROBE
#define CORE_SAME_SistemGemisiKontrol_SistemGemisiKontrol CORE_PROBE
#define CORE_SAME_SistemYaratikKontrol_SistemYaratikKontrol CORE_PROBE
#define CORE_SAME_TentakelKontrol_TentakelKontrol CORE_PROBE
#define CORE_SAME_KuleKontrol_KuleKontrol CORE_PROBE
#define CORE_SAME_SandikKontrol_SandikKontrol CORE_PROBE

// CORE_IS_CONNECTION(T): 1 for the Connection tag, which names the receiving client of an owner
// call and is neither encoded nor handed to a body.
#define CORE_IS_CONNECTION(T) CORE_IS_PROBE(CORE_CAT(CORE_CONNECTION_PROBE_, T))
#define CORE_CONNECTION_PROBE_Connection CORE_PROBE

// ---- iteration over the argument pairs of a row ----
// CORE_FOR_EACH(M, (T1, a1), (T2, a2)) gives M(T1, a1) M(T2, a2); nothing for no pairs.
#define CORE_FOR_EACH(M, ...) __VA_OPT__(CORE_EXPAND(CORE_FOR_EACH_STEP(M, __VA_ARGS__)))
#define CORE_FOR_EACH_STEP(M, pair, ...) \
  M pair __VA_OPT__(CORE_FOR_EACH_AGAIN CORE_PARENS(M, __VA_ARGS__))
#define CORE_FOR_EACH_AGAIN() CORE_FOR_EACH_STEP
#define CORE_PARENS ()
#define CORE_EXPAND(...) CORE_EXPAND3(CORE_EXPAND3(CORE_EXPAND3(CORE_EXPAND3(__VA_ARGS__))))
#define CORE_EXPAND3(...) CORE_EXPAND2(CORE_EXPAND2(CORE_EXPAND2(CORE_EXPAND2(__VA_ARGS__))))
#define CORE_EXPAND2(...) CORE_EXPAND1(CORE_EXPAND1(CORE_EXPAND1(CORE_EXPAND1(__VA_ARGS__))))
#define CORE_EXPAND1(...) __VA_ARGS__

// CORE_LIST(M, pairs...): a comma-separated list from an M that emits ", item" per pair (or
// nothing, to leave a pair out).
#define CORE_LIST(M, ...) CORE_DROP_FIRST(~CORE_FOR_EACH(M, __VA_ARGS__))
#define CORE_DROP_FIRST(...) CORE_DROP_FIRST_(__VA_ARGS__)
#define CORE_DROP_FIRST_(x, ...) __VA_ARGS__

// ---- common list items ----
// Parameters of a sender: every argument, the connection included (it names the receiver).
#define CORE_SENDER_PARAM(T, n) , ::core::arg::T::param n
// Parameters of a body: the encoded arguments only.
#define CORE_BODY_PARAM(T, n) \
  CORE_IF(CORE_NOT(CORE_IS_CONNECTION(T)))(, ::core::arg::T::body_param n)
// The decoded locals handed to a body.
#define CORE_BODY_ARG(T, n) CORE_IF(CORE_NOT(CORE_IS_CONNECTION(T)))(, CORE_CAT(arg_, n))
// Argument descriptions for the run-time catalogue.
#define CORE_ARG_SPEC(T, n) \
  {#n, ::core::arg::T::word, ::core::arg::T::fixed_length, ::core::arg::T::keeps_null},
// Writing one argument in a sender.
#define CORE_WRITE_ARG(T, n) ::core::arg::T::write(*w_, *this, n);
// Reading one argument in a receiver into the local arg_<name>.
#define CORE_READ_ARG(T, n) \
  [[maybe_unused]] auto CORE_CAT(arg_, n) = ::core::arg::T::read(r_, self_);
// The connection of a sender, when the call has one (owner calls of the world entities).
#define CORE_TARGET_ARG(T, n) CORE_IF(CORE_IS_CONNECTION(T))(, n)
// Run-time type names for the compile-time hash, one string_view per argument.
#define CORE_ARG_TYPE(T, n) , ::core::arg::T::runtime_name

// ---- declarations inside a networked class (expanded for the rows of that class) ----
// Request: the sender, plus serve_<name> for requests with a server-side body.
#define CORE_DECLARE_Request(name, flag, ...)           \
  void name(CORE_LIST(CORE_SENDER_PARAM, __VA_ARGS__)); \
  CORE_CAT(CORE_DECLARE_SERVE_, flag)(name, __VA_ARGS__)
#define CORE_DECLARE_SERVE_NoBody(name, ...)
#define CORE_DECLARE_SERVE_ServerBody(name, ...) \
  void serve_##name(CORE_LIST(CORE_BODY_PARAM, __VA_ARGS__));
// Broadcast and owner call: the body, and the server's sender send_<name>.
#define CORE_DECLARE_Broadcast(name, flag, ...)       \
  void name(CORE_LIST(CORE_BODY_PARAM, __VA_ARGS__)); \
  bool send_##name(CORE_LIST(CORE_SENDER_PARAM, __VA_ARGS__));
#define CORE_DECLARE_OwnerCall(name, flag, ...) CORE_DECLARE_Broadcast(name, flag, __VA_ARGS__)

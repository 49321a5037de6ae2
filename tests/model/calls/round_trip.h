#pragma once
// The rows of the call-table round trip (round_trip_test.cpp). Each row holds only what differs
// from call to call, as plain functions: the typed sender fed with the samples, the samples as
// values, and the typed readers; the checks themselves are written once, in the test. The rows
// are made in round_trip_rows_*.cpp, one kind of call per file, so that they compile side by side.

#include <cstdint>
#include <vector>

#include "model/call_args.h"
#include "model/call_catalogue.h"
#include "model/call_macros.h"
#include "platform/net/codec.h"
#include "platform/net/value.h"
#include "tests/support/net_fixture.h"
#include "tests/support/samples.h"

namespace round_trip {

using core_test::NetFixture;
using core_test::Samples;
using platform::net::NetValue;

struct Row {
  uint16_t id;
  const char* class_name;
  const char* name;
  model::CallKind kind;
  model::CallFlag flag;
  platform::net::NetworkBehaviour& (*object)(NetFixture&);
  void (*send)(NetFixture&, const Samples&);     // the typed sender, with the samples
  std::vector<NetValue> (*values)(const Samples&);  // the samples as values
  std::vector<NetValue> (*read)(NetFixture&, platform::net::Reader&);  // the typed readers
};

std::vector<Row> request_rows();
std::vector<Row> broadcast_rows();
std::vector<Row> owner_call_rows();

// The object of class C in the fixture.
template <class C>
C& object_of(NetFixture& f);
template <> inline Player& object_of<Player>(NetFixture& f) { return f.player; }
template <> inline GameManager& object_of<GameManager>(NetFixture& f) { return f.game_manager; }
template <> inline BaronKontrol& object_of<BaronKontrol>(NetFixture& f) { return f.boss; }
template <> inline EtkinlikSistemGemisiKontrol& object_of<EtkinlikSistemGemisiKontrol>(NetFixture& f) { return f.event_ship; }
template <> inline SistemGemisiKontrol& object_of<SistemGemisiKontrol>(NetFixture& f) { return f.system_ship; }
template <> inline SistemYaratikKontrol& object_of<SistemYaratikKontrol>(NetFixture& f) { return f.sea_creature; }
template <> inline TentakelKontrol& object_of<TentakelKontrol>(NetFixture& f) { return f.tentacle; }
template <> inline KuleKontrol& object_of<KuleKontrol>(NetFixture& f) { return f.tower; }
template <> inline SandikKontrol& object_of<SandikKontrol>(NetFixture& f) { return f.chest; }

template <class C>
platform::net::NetworkBehaviour& behaviour_of(NetFixture& f) {
  return object_of<C>(f);
}

}  // namespace round_trip

// ---- one row from a CALL line of model/call_table.def ----
#define RT_SAMPLE(T, n) , s.sample<::model::arg::T>(#n)
#define RT_VALUE(T, n) , ::core_test::as_value(s.sample<::model::arg::T>(#n))
#define RT_READ(T, n) , ::core_test::as_value(::model::arg::T::read(r, self))

#define RT_SEND_Request(N, ...) self.N(MODEL_LIST(RT_SAMPLE, __VA_ARGS__))
#define RT_SEND_Broadcast(N, ...) self.send_##N(MODEL_LIST(RT_SAMPLE, __VA_ARGS__))
#define RT_SEND_OwnerCall(N, ...) self.send_##N(MODEL_LIST(RT_SAMPLE, __VA_ARGS__))

#define RT_ROW(K, C, N, ID, F, ...)                                                          \
  ::round_trip::Row{                                                                         \
      ID, #C, #N, ::model::CallKind::K, ::model::CallFlag::F, &::round_trip::behaviour_of<C>, \
      [](::round_trip::NetFixture& f, [[maybe_unused]] const ::round_trip::Samples& s) {     \
        auto& self = ::round_trip::object_of<C>(f);                                          \
        MODEL_CAT(RT_SEND_, K)(N, __VA_ARGS__);                                              \
      },                                                                                     \
      []([[maybe_unused]] const ::round_trip::Samples& s) {                                  \
        return std::vector<::round_trip::NetValue>{MODEL_LIST(RT_VALUE, __VA_ARGS__)};        \
      },                                                                                     \
      [](::round_trip::NetFixture& f, [[maybe_unused]] ::platform::net::Reader& r) {         \
        [[maybe_unused]] auto& self = ::round_trip::object_of<C>(f);                         \
        return std::vector<::round_trip::NetValue>{MODEL_LIST(RT_READ, __VA_ARGS__)};         \
      }},

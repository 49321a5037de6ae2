// Every row of the call table, both ways:
//   typed sender -> payload -> values decoded from the row's type words, as sent;
//   values encoded from the row's type words -> the class's registered receiver, which reads
//   exactly the payload, and the typed readers, which give back the values sent.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/call_args.h"
#include "model/call_catalogue.h"
#include "model/call_macros.h"
#include "model/call_values.h"
#include "platform/device/console.h"
#include "platform/net/call_id.h"
#include "tests/support/net_fixture.h"
#include "tests/support/samples.h"

namespace {

namespace arg = model::arg;
using core_test::as_value;
using core_test::NetFixture;
using core_test::Samples;
using platform::net::NetValue;

std::string text_of(const std::vector<NetValue>& values) {
  std::string s;
  for (const auto& v : values) s += platform::net::value_to_text(v) + "; ";
  return s;
}

struct RowCheck {
  uint16_t id;
  const char* name;
  std::function<void(NetFixture&, const Samples&)> typed_to_values;
  std::function<void(NetFixture&, const Samples&)> values_to_typed;
};

// ---- generated per row ----
#define RT_SAMPLE(T, n) , s.sample<arg::T>(#n)
#define RT_EXPECT(T, n) , as_value(s.sample<arg::T>(#n))
#define RT_READ_BACK(T, n) \
  EXPECT_EQ(as_value(arg::T::read(r, self)), as_value(s.sample<arg::T>(#n))) << #n;

#define RT_SEND_Request(cls, name, ...) self.name(MODEL_LIST(RT_SAMPLE, __VA_ARGS__))
#define RT_SEND_Broadcast(cls, name, ...) self.send_##name(MODEL_LIST(RT_SAMPLE, __VA_ARGS__))
#define RT_SEND_OwnerCall(cls, name, ...) self.send_##name(MODEL_LIST(RT_SAMPLE, __VA_ARGS__))

template <class C>
C& object_of(NetFixture& f);
template <>
Player& object_of<Player>(NetFixture& f) {
  return f.player;
}
template <>
GameManager& object_of<GameManager>(NetFixture& f) {
  return f.game_manager;
}
template <>
BaronKontrol& object_of<BaronKontrol>(NetFixture& f) {
  return f.boss;
}
template <>
EtkinlikSistemGemisiKontrol& object_of<EtkinlikSistemGemisiKontrol>(NetFixture& f) {
  return f.event_ship;
}
template <>
SistemGemisiKontrol& object_of<SistemGemisiKontrol>(NetFixture& f) {
  return f.system_ship;
}
template <>
SistemYaratikKontrol& object_of<SistemYaratikKontrol>(NetFixture& f) {
  return f.sea_creature;
}
template <>
TentakelKontrol& object_of<TentakelKontrol>(NetFixture& f) {
  return f.tentacle;
}
template <>
KuleKontrol& object_of<KuleKontrol>(NetFixture& f) {
  return f.tower;
}
template <>
SandikKontrol& object_of<SandikKontrol>(NetFixture& f) {
  return f.chest;
}

const std::vector<RowCheck>& row_checks() {
  static const std::vector<RowCheck> rows = {
#define CALL(K, C, N, ID, F, ...)                                                        \
  RowCheck{ID, #N,                                                                       \
           [](NetFixture& f, [[maybe_unused]] const Samples& s) {                        \
             auto& self = object_of<C>(f);                                               \
             const std::vector<NetValue> expected = {MODEL_LIST(RT_EXPECT, __VA_ARGS__)}; \
             f.session.sent.clear();                                                     \
             MODEL_CAT(RT_SEND_, K)(C, N, __VA_ARGS__);                                   \
             ASSERT_EQ(f.session.sent.size(), 1u);                                       \
             const core_test::SentCall& sent = f.session.sent[0];                        \
             EXPECT_EQ(sent.kind, platform::net::CallKind::K);                           \
             EXPECT_EQ(platform::net::call_id(sent.hash), ID);                           \
             EXPECT_EQ(sent.net_id, self.net_id());                                      \
             std::string error;                                                          \
             auto decoded = model::decode_call(ID, sent.payload, error);                  \
             ASSERT_TRUE(decoded) << error;                                              \
             EXPECT_EQ(decoded->args, expected) << text_of(decoded->args);               \
           },                                                                            \
           [](NetFixture& f, [[maybe_unused]] const Samples& s) {                        \
             auto& self = object_of<C>(f);                                               \
             const std::vector<NetValue> values = {MODEL_LIST(RT_EXPECT, __VA_ARGS__)};   \
             std::string error;                                                          \
             auto encoded = model::encode_call(#C, #N, values, error);                    \
             ASSERT_TRUE(encoded) << error;                                              \
             ASSERT_EQ(encoded->call->id, ID);                                           \
             size_t consumed = 0;                                                        \
             EXPECT_EQ(f.receive(self, ID, encoded->payload, &consumed),                 \
                       platform::net::DispatchResult::Ran);                              \
             if (model::CallFlag::F != model::CallFlag::NoBody) {                          \
               EXPECT_EQ(consumed, encoded->payload.size()) << "the receiver's reads";   \
             }                                                                           \
             platform::net::Reader r(encoded->payload);                                  \
             MODEL_FOR_EACH(RT_READ_BACK, __VA_ARGS__)                                    \
             EXPECT_TRUE(r.at_end());                                                    \
           }},
#include "model/call_table.def"
  };
  return rows;
}

TEST(CallRoundTrip, EveryRowBothWays) {
  const auto& rows = row_checks();
  ASSERT_EQ(rows.size(), model::call_catalogue().size());
  for (const RowCheck& row : rows) {
    SCOPED_TRACE(row.name);
    NetFixture f;
    f.session.be_host();  // sends every kind and runs every receiver
    platform::ConsoleCapture console;
    Samples s{&f.target_object};
    row.typed_to_values(f, s);
    row.values_to_typed(f, s);
    EXPECT_EQ(console.count(platform::LogLevel::Error), 0u)
        << (console.lines().empty() ? "" : console.lines().front().text);
  }
}

}  // namespace

// Every row of the call table, both ways:
//   typed sender -> payload -> values decoded from the row's type words, as sent;
//   values encoded from the row's type words -> the class's registered receiver, which reads
//   exactly the payload, and the typed readers, which give back the values sent.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/call_args.h"
#include "core/call_catalogue.h"
#include "core/call_macros.h"
#include "core/call_values.h"
#include "platform/net/call_id.h"
#include "platform/device/console.h"
#include "tests/core/support/net_fixture.h"

namespace {

namespace arg = core::arg;
using core_test::NetFixture;
using platform::net::NetArray;
using platform::net::NetString;
using platform::net::NetValue;
using platform::net::ObjectRef;

// Checks the rows of core/call_table.def in both directions against one set of sample values. The
// CALL macro turns a row into a RowCheck with two lambdas: one sends through the typed sender and
// decodes the captured payload by id, the other encodes by class and call name, feeds the receiver
// and then reads the payload with the typed readers. Samples derives a value from an argument's
// tag type and a hash of its name, and as_value turns it into the NetValue that both lambdas
// compare. The test at the end runs the pair on a new NetFixture for each row.
template <class T>
struct Tag {};

// Sample values, different per argument name, with non-ASCII text, nulls where a tag keeps them,
// empty and non-empty sequences.
struct Samples {
  // Used by the Object sample, whose pointer leads into the fixture, so the fixture has to outlive
  // the samples.
  NetFixture& f;

  // FNV-1a over the bytes of the name. The seed depends on nothing else, so an expected value can
  // be rebuilt from the argument name instead of being stored. The cast to unsigned char keeps
  // bytes above 127 from being sign-extended into the upper bits of h.
  static uint32_t seed_of(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  }
  // A seed divisible by 5 gives the empty string; seed 1234 gives "yazı-234 ğüşöç", where the byte
  // count is larger than the letter count.
  static std::string text(uint32_t s) {
    return (s % 5 == 0) ? std::string() : "yazı-" + std::to_string(s % 1000) + " ğüşöç";
  }

  // Seeds from 2^31 up become negative, so both signs can occur.
  int32_t make(Tag<arg::Int32>, uint32_t s) const { return static_cast<int32_t>(s); }
  // Multiples of 1/8 between -50 and 12449.875 are exact in a float, so comparing with == is
  // sound. Seed 100 gives 12.5 - 50 = -37.5.
  float make(Tag<arg::Float>, uint32_t s) const { return static_cast<float>(s % 100000) / 8.0f - 50; }
  bool make(Tag<arg::Bool>, uint32_t s) const { return s & 1; }
  // Keeps the low eight bits as a signed value: a seed of 200 becomes -56.
  int8_t make(Tag<arg::Int8>, uint32_t s) const { return static_cast<int8_t>(s); }
  std::string make(Tag<arg::String>, uint32_t s) const { return text(s); }
  // Null and empty are different samples: seed 9 gives null, seed 10 an empty string that is not
  // null, seed 11 a text.
  NetString make(Tag<arg::NullableString>, uint32_t s) const {
    return s % 3 == 0 ? NetString() : NetString(text(s));
  }
  platform::Vec2 make(Tag<arg::Vec2>, uint32_t s) const { return {float(s % 97), -float(s % 13)}; }
  platform::Vec3 make(Tag<arg::Vec3>, uint32_t s) const {
    return {float(s % 97), -float(s % 13), 0.5f};
  }
  // A seed divisible by 4 stands for no object, so null references are sent too.
  const platform::GameObject* make(Tag<arg::Object>, uint32_t s) const {
    return s % 4 == 0 ? nullptr : &f.target_object;
  }
  // Zero to six elements, seven apart and cast to E: seed 10 has length 3 and gives 10, 17, 24.
  // Large seeds wrap in the integer types and round in float, in the same way each time the sample
  // is made.
  template <class E>
  std::vector<E> numbers(uint32_t s) const {
    std::vector<E> v(s % 7);
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<E>(s + 7 * i);
    return v;
  }
  std::vector<int32_t> make(Tag<arg::Int32Array>, uint32_t s) const { return numbers<int32_t>(s); }
  std::vector<int32_t> make(Tag<arg::Int32List>, uint32_t s) const { return numbers<int32_t>(s); }
  std::vector<int8_t> make(Tag<arg::Int8Array>, uint32_t s) const { return numbers<int8_t>(s); }
  std::vector<float> make(Tag<arg::FloatArray>, uint32_t s) const { return numbers<float>(s); }
  std::vector<float> make(Tag<arg::FloatList>, uint32_t s) const { return numbers<float>(s); }
  // Element i is bit i of the seed: seed 10 has length 4 and gives false, true, false, true.
  std::vector<bool> make(Tag<arg::BoolArray>, uint32_t s) const {
    std::vector<bool> v(s % 6);
    for (size_t i = 0; i < v.size(); ++i) v[i] = (s >> i) & 1;
    return v;
  }
  // Neighbouring elements use neighbouring seeds, so an empty string can stand between full ones:
  // seed 19 gives three elements, and the middle one, from seed 20, is empty.
  std::vector<std::string> strings(uint32_t s) const {
    std::vector<std::string> v(s % 4);
    for (size_t i = 0; i < v.size(); ++i) v[i] = text(s + static_cast<uint32_t>(i));
    return v;
  }
  std::vector<std::string> make(Tag<arg::StringArray>, uint32_t s) const { return strings(s); }
  std::vector<std::string> make(Tag<arg::StringList>, uint32_t s) const { return strings(s); }
  // The null and the empty string are there whatever the seed, so the order and the difference
  // between them are part of each comparison.
  std::vector<NetString> make(Tag<arg::StringArrayWithNulls>, uint32_t s) const {
    std::vector<NetString> v{NetString(), NetString(text(s)), NetString(std::string())};
    return v;
  }
  template <uint32_t N>
  std::array<int32_t, N> make(Tag<arg::Int32ArrayOfLength<N>>, uint32_t s) const {
    std::array<int32_t, N> a{};
    for (uint32_t i = 0; i < N; ++i) a[i] = static_cast<int32_t>(s + i);
    return a;
  }
  std::optional<platform::net::ConnectionId> make(Tag<arg::Connection>, uint32_t s) const {
    return 1 + s % 5;
  }

  // The empty Tag<T> selects the make overload. An argument tag without one stops the build, so a
  // new tag needs its own make here and a matching as_value.
  template <class T>
  auto sample(std::string_view name) const {
    return make(Tag<T>{}, seed_of(name));
  }
};

// What a typed value looks like among the values of any type.
NetValue as_value(int32_t v) { return v; }
NetValue as_value(float v) { return v; }
NetValue as_value(bool v) { return v; }
NetValue as_value(const std::string& v) { return NetString(v); }
NetValue as_value(const NetString& v) { return v; }
NetValue as_value(platform::Vec2 v) { return v; }
NetValue as_value(platform::Vec3 v) { return v; }
// Objects are compared by net id, so one that is not null must carry a NetworkIdentity. Null
// becomes the default ObjectRef.
NetValue as_value(const platform::GameObject* o) {
  if (!o) return ObjectRef{};
  return ObjectRef{o->get_component<platform::net::NetworkIdentity>()->net_id()};
}
// Vectors of strings take the overload below instead, because a non-template match wins; their
// elements must become NetString first.
template <class E>
NetValue as_value(const std::vector<E>& v) {
  return NetArray<E>(v);
}
NetValue as_value(const std::vector<std::string>& v) {
  return NetArray<NetString>(std::vector<NetString>(v.begin(), v.end()));
}
// The fixed length is dropped here: the value is an ordinary int32 array.
template <size_t N>
NetValue as_value(const std::array<int32_t, N>& v) {
  return NetArray<int32_t>(std::vector<int32_t>(v.begin(), v.end()));
}
// The connection itself is ignored: any sample becomes monostate, and so does what the typed
// reader returns, so connection ids are never compared.
NetValue as_value(const std::optional<platform::net::ConnectionId>&) { return std::monostate{}; }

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
// The same name gives the same seed, so this rebuilds the value that RT_SAMPLE handed to the
// sender.
#define RT_EXPECT(T, n) , as_value(s.sample<arg::T>(#n))
// Each read moves r forward, so the arguments have to be expanded in the order of the row.
#define RT_READ_BACK(T, n) \
  EXPECT_EQ(as_value(arg::T::read(r, self)), as_value(s.sample<arg::T>(#n))) << #n;

// CALL pastes the row's kind onto RT_SEND_, so these suffixes must match the kinds in the table. A
// request is sent by calling the method itself, the other two kinds through its send_ counterpart.
#define RT_SEND_Request(cls, name, ...) self.name(CORE_LIST(RT_SAMPLE, __VA_ARGS__))
#define RT_SEND_Broadcast(cls, name, ...) self.send_##name(CORE_LIST(RT_SAMPLE, __VA_ARGS__))
#define RT_SEND_OwnerCall(cls, name, ...) self.send_##name(CORE_LIST(RT_SAMPLE, __VA_ARGS__))

// Declared without a body: a table row for a class that has no specialization below fails to link.
template <class C>
C& object_of(NetFixture& f);
template <> Player& object_of<Player>(NetFixture& f) { return f.player; }
template <> GameManager& object_of<GameManager>(NetFixture& f) { return f.game_manager; }
template <> BaronKontrol& object_of<BaronKontrol>(NetFixture& f) { return f.boss; }
template <> EtkinlikSistemGemisiKontrol& object_of<EtkinlikSistemGemisiKontrol>(NetFixture& f) { return f.event_ship; }
template <> SistemGemisiKontrol& object_of<SistemGemisiKontrol>(NetFixture& f) { return f.system_ship; }
template <> SistemYaratikKontrol& object_of<SistemYaratikKontrol>(NetFixture& f) { return f.sea_creature; }
template <> TentakelKontrol& object_of<TentakelKontrol>(NetFixture& f) { return f.tentacle; }
template <> KuleKontrol& object_of<KuleKontrol>(NetFixture& f) { return f.tower; }
template <> SandikKontrol& object_of<SandikKontrol>(NetFixture& f) { return f.chest; }

const std::vector<RowCheck>& row_checks() {
  // The table is included inside these braces, so each CALL line becomes one element. Rows flagged
  // NoBody skip the check of how much the receiver read, but the typed readers must still reach
  // the end of the payload.
  static const std::vector<RowCheck> rows = {
#define CALL(K, C, N, ID, F, ...)                                                  \
  RowCheck{ID, #N,                                                                       \
           [](NetFixture& f, [[maybe_unused]] const Samples& s) {                                            \
             auto& self = object_of<C>(f);                                                \
             const std::vector<NetValue> expected = {CORE_LIST(RT_EXPECT, __VA_ARGS__)};    \
             f.session.sent.clear();                                                        \
             CORE_CAT(RT_SEND_, K)(C, N, __VA_ARGS__);                              \
             ASSERT_EQ(f.session.sent.size(), 1u);                                          \
             const core_test::SentCall& sent = f.session.sent[0];                           \
             EXPECT_EQ(sent.kind, platform::net::CallKind::K);                           \
             EXPECT_EQ(platform::net::call_id(sent.hash), ID);                              \
             EXPECT_EQ(sent.net_id, self.net_id());                                         \
             std::string error;                                                             \
             auto decoded = core::decode_call(ID, sent.payload, error);                     \
             ASSERT_TRUE(decoded) << error;                                                 \
             EXPECT_EQ(decoded->args, expected) << text_of(decoded->args);                  \
           },                                                                               \
           [](NetFixture& f, [[maybe_unused]] const Samples& s) {                                            \
             auto& self = object_of<C>(f);                                                \
             const std::vector<NetValue> values = {CORE_LIST(RT_EXPECT, __VA_ARGS__)};      \
             std::string error;                                                             \
             auto encoded = core::encode_call(#C, #N, values, error);                  \
             ASSERT_TRUE(encoded) << error;                                                 \
             ASSERT_EQ(encoded->call->id, ID);                                              \
             size_t consumed = 0;                                                           \
             EXPECT_EQ(f.receive(self, ID, encoded->payload, &consumed),                    \
                       platform::net::DispatchResult::Ran);                                 \
             if (core::CallFlag::F != core::CallFlag::NoBody) {                             \
               EXPECT_EQ(consumed, encoded->payload.size()) << "the receiver's reads";      \
             }                                                                              \
             platform::net::Reader r(encoded->payload);                                     \
             CORE_FOR_EACH(RT_READ_BACK, __VA_ARGS__)                                       \
             EXPECT_TRUE(r.at_end());                                                       \
           }},
#include "core/call_table.def"
  };
  return rows;
}

TEST(CallRoundTrip, EveryRowBothWays) {
  const auto& rows = row_checks();
  // A row missing from either the table expansion or the catalogue stops the test before any call
  // is made.
  ASSERT_EQ(rows.size(), core::call_catalogue().size());
  for (const RowCheck& row : rows) {
    SCOPED_TRACE(row.name);
    // Receivers may change their objects, so a row must not inherit the state left by the one
    // before.
    NetFixture f;
    f.session.be_host();  // sends every kind and runs every receiver
    platform::ConsoleCapture console;
    Samples s{f};
    // An ASSERT inside a lambda returns from that lambda alone, so the second direction still runs
    // when the first one fails.
    row.typed_to_values(f, s);
    row.values_to_typed(f, s);
    EXPECT_EQ(console.count(platform::LogLevel::Error), 0u)
        << (console.lines().empty() ? "" : console.lines().front().text);
  }
}

}  // namespace

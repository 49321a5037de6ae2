/*
 * Turns argument names into repeatable test values: a name is hashed to a seed, and the seed
 * decides the value and often its length or whether it is null. Samples::sample picks a formula by
 * compile-time tag and returns a typed C++ value, which the as_value overloads wrap as a NetValue
 * for comparison. sample_values takes the other route, walking a call's rows at run time and
 * switching on the type word. The two routes share the hash and the text helper but use different
 * formulas for several types, so their results for one name need not match.
 */
#pragma once
// Sample argument values for every argument tag of the call table, different per argument name,
// with non-ASCII text, nulls where a tag keeps them and sequences of several lengths; and the
// same values as NetValues, as a decoder of the row's type words gives them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/call_args.h"
#include "model/call_catalogue.h"
#include "platform/net/network_identity.h"
#include "platform/net/value.h"
#include "platform/scene/game_object.h"

namespace core_test {

namespace arg = model::arg;
using platform::net::NetArray;
using platform::net::NetString;
using platform::net::NetValue;
using platform::net::ObjectRef;

// Empty carrier for T that lets overload resolution pick a make, even where two tags give the same
// C++ type, as Int32Array and Int32List do.
template <class T>
struct Tag {};

// Sample values, different per argument name, with non-ASCII text, nulls where a tag keeps them,
// empty and non-empty sequences.
struct Samples {
  // The networked object that object-reference arguments name (some samples name none).
  const platform::GameObject* target = nullptr;

  // 32-bit FNV-1a, so a name gives the same seed in every run and on every platform, which
  // std::hash doesn't promise.
  static uint32_t seed_of(std::string_view name) {
    uint32_t h = 2166136261u;
    // The cast stops bytes above 127 from sign-extending into the upper bits where char is signed.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  }
  // Seed 1234 gives "yazı-234 ğüşöç"; seed 1235 is divisible by 5 and gives an empty string.
  static std::string text(uint32_t s) {
    return (s % 5 == 0) ? std::string() : "yazı-" + std::to_string(s % 1000) + " ğüşöç";
  }

  int32_t make(Tag<arg::Int32>, uint32_t s) const { return static_cast<int32_t>(s); }
  // Runs from -50 to 12449.875 in steps of an eighth, which a float holds exactly, so values can
  // be compared for equality.
  float make(Tag<arg::Float>, uint32_t s) const {
    return static_cast<float>(s % 100000) / 8.0f - 50;
  }
  bool make(Tag<arg::Bool>, uint32_t s) const { return s & 1; }
  int8_t make(Tag<arg::Int8>, uint32_t s) const { return static_cast<int8_t>(s); }
  std::string make(Tag<arg::String>, uint32_t s) const { return text(s); }
  // Null and empty are separate cases: seed 9 gives a null, seed 10 a present but empty string.
  NetString make(Tag<arg::NullableString>, uint32_t s) const {
    return s % 3 == 0 ? NetString() : NetString(text(s));
  }
  platform::Vec2 make(Tag<arg::Vec2>, uint32_t s) const { return {float(s % 97), -float(s % 13)}; }
  platform::Vec3 make(Tag<arg::Vec3>, uint32_t s) const {
    return {float(s % 97), -float(s % 13), 0.5f};
  }
  const platform::GameObject* make(Tag<arg::Object>, uint32_t s) const {
    return s % 4 == 0 ? nullptr : target;
  }
  template <class E>
  std::vector<E> numbers(uint32_t s) const {
    // Zero to six elements, 7 apart: seed 9 gives {9, 16}. Narrow element types keep just the low
    // bits.
    std::vector<E> v(s % 7);
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<E>(s + 7 * i);
    return v;
  }
  std::vector<int32_t> make(Tag<arg::Int32Array>, uint32_t s) const { return numbers<int32_t>(s); }
  std::vector<int32_t> make(Tag<arg::Int32List>, uint32_t s) const { return numbers<int32_t>(s); }
  std::vector<int8_t> make(Tag<arg::Int8Array>, uint32_t s) const { return numbers<int8_t>(s); }
  std::vector<float> make(Tag<arg::FloatArray>, uint32_t s) const { return numbers<float>(s); }
  std::vector<float> make(Tag<arg::FloatList>, uint32_t s) const { return numbers<float>(s); }
  std::vector<bool> make(Tag<arg::BoolArray>, uint32_t s) const {
    std::vector<bool> v(s % 6);
    // Element i is bit i of the seed: 11 gives five elements, true, true, false, true, false.
    for (size_t i = 0; i < v.size(); ++i) v[i] = (s >> i) & 1;
    return v;
  }
  std::vector<std::string> strings(uint32_t s) const {
    std::vector<std::string> v(s % 4);
    // Consecutive seeds let an empty string land inside the list: seed 3 gives texts for 3 and 4,
    // then an empty one for 5.
    for (size_t i = 0; i < v.size(); ++i) v[i] = text(s + static_cast<uint32_t>(i));
    return v;
  }
  std::vector<std::string> make(Tag<arg::StringArray>, uint32_t s) const { return strings(s); }
  std::vector<std::string> make(Tag<arg::StringList>, uint32_t s) const { return strings(s); }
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

  template <class T>
  auto sample(std::string_view name) const {
    return make(Tag<T>{}, seed_of(name));
  }
};

// What a typed value looks like among the values of any type.
inline NetValue as_value(int32_t v) { return v; }
inline NetValue as_value(float v) { return v; }
inline NetValue as_value(bool v) { return v; }
inline NetValue as_value(const std::string& v) { return NetString(v); }
inline NetValue as_value(const NetString& v) { return v; }
inline NetValue as_value(platform::Vec2 v) { return v; }
inline NetValue as_value(platform::Vec3 v) { return v; }
// A null pointer becomes a default ObjectRef. Otherwise the object must carry a NetworkIdentity,
// whose net id is read at the time of the call.
inline NetValue as_value(const platform::GameObject* o) {
  if (!o) return ObjectRef{};
  return ObjectRef{o->get_component<platform::net::NetworkIdentity>()->net_id()};
}
template <class E>
NetValue as_value(const std::vector<E>& v) {
  return NetArray<E>(v);
}
// Chosen over the template for string vectors, because the elements must become NetString first.
inline NetValue as_value(const std::vector<std::string>& v) {
  return NetArray<NetString>(std::vector<NetString>(v.begin(), v.end()));
}
template <size_t N>
NetValue as_value(const std::array<int32_t, N>& v) {
  return NetArray<int32_t>(std::vector<int32_t>(v.begin(), v.end()));
}
// The connection's value is dropped, matching the monostate that sample_values emits for this
// type.
inline NetValue as_value(const std::optional<platform::net::ConnectionId>&) {
  return std::monostate{};
}

// What the local server sends for a row: one value per argument, from the row's type words.
inline std::vector<NetValue> sample_values(const model::CallSpec& c, const Samples& s) {
  std::vector<NetValue> out;
  for (const auto& a : c.args) {
    using W = platform::net::TypeWord;
    const uint32_t seed = Samples::seed_of(a.name);
    switch (a.word) {
      case W::Int32:
        out.push_back(int32_t(seed));
        break;
      case W::Float:
        out.push_back(float(seed % 1000) / 4.0f);
        break;
      case W::Bool:
        out.push_back(bool(seed & 1));
        break;
      case W::Int8:
        out.push_back(int8_t(seed));
        break;
      case W::String:
        out.push_back(seed % 3 ? NetString(Samples::text(seed)) : NetString());
        break;
      case W::Vec2:
        out.push_back(platform::Vec2{float(seed % 50), 2});
        break;
      case W::Vec3:
        out.push_back(platform::Vec3{float(seed % 50), 2, 0});
        break;
      case W::ObjectRef:
        // Uses the target whatever the seed, unlike make, which returns null for seeds divisible
        // by 4.
        out.push_back(as_value(s.target));
        break;
      case W::Int32Array:
      case W::Int32List: {
        // A fixed length in the row wins; otherwise the seed gives zero to four copies of itself.
        const size_t n = a.fixed_length ? a.fixed_length : seed % 5;
        out.push_back(NetArray<int32_t>(std::vector<int32_t>(n, int32_t(seed))));
        break;
      }
      case W::Int8Array:
        out.push_back(NetArray<int8_t>(std::vector<int8_t>{1, -2}));
        break;
      case W::BoolArray:
        out.push_back(NetArray<bool>(std::vector<bool>{true, false}));
        break;
      case W::FloatArray:
      case W::FloatList:
        out.push_back(NetArray<float>(std::vector<float>{0.5f}));
        break;
      case W::StringArray:
      case W::StringList:
        out.push_back(seed % 4 ? NetArray<NetString>(std::vector<NetString>{
                                     NetString(Samples::text(seed)), NetString()})
                               : NetArray<NetString>());
        break;
      case W::Connection:
        // The empty value still takes a slot, so positions in the result line up with the row's
        // arguments.
        out.push_back(std::monostate{});
        break;
    }
  }
  return out;
}

}  // namespace core_test

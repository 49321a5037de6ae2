#pragma once
// Argument tags of the call table: one struct per argument kind that a row of
// model/call_table.def may name. Each tag says how the argument travels (its type word and, for the
// signature text, the run time's type name), what a sender takes, what a body receives, and how
// the value is written and read.
//
// Bodies get plain values: a null string arrives as "" and a null array or list as an empty
// vector, except where a tag keeps the null (NullableString, StringArrayWithNulls) because the body
// treats a null entry differently. The fixed-length tags (Int32Array13 ...) refuse an array of any
// other length, so a body indexes its std::array without checks: the receiver drops the message
// with a console line before the body runs.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/codec.h"
#include "platform/net/net_context.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/value.h"
#include "platform/scene/math.h"

namespace platform {
class GameObject;
}

namespace model::arg {

using platform::net::NetArray;
using platform::net::NetString;
using platform::net::NetworkBehaviour;
using platform::net::Reader;
using platform::net::TypeWord;
using platform::net::Writer;

struct Int32 {
  static constexpr TypeWord word = TypeWord::Int32;
  static constexpr std::string_view runtime_name = "System.Int32";
  static constexpr uint32_t fixed_length = 0;
  static constexpr bool keeps_null = false;
  using param = int32_t;
  using body_param = int32_t;
  static void write(Writer& w, const NetworkBehaviour&, int32_t v) { w.write_int32(v); }
  static int32_t read(Reader& r, const NetworkBehaviour&) { return r.read_int32(); }
};

struct Float {
  static constexpr TypeWord word = TypeWord::Float;
  static constexpr std::string_view runtime_name = "System.Single";
  static constexpr uint32_t fixed_length = 0;
  static constexpr bool keeps_null = false;
  using param = float;
  using body_param = float;
  static void write(Writer& w, const NetworkBehaviour&, float v) { w.write_float(v); }
  static float read(Reader& r, const NetworkBehaviour&) { return r.read_float(); }
};

struct Bool {
  static constexpr TypeWord word = TypeWord::Bool;
  static constexpr std::string_view runtime_name = "System.Boolean";
  static constexpr uint32_t fixed_length = 0;
  static constexpr bool keeps_null = false;
  using param = bool;
  using body_param = bool;
  static void write(Writer& w, const NetworkBehaviour&, bool v) { w.write_bool(v); }
  static bool read(Reader& r, const NetworkBehaviour&) { return r.read_bool(); }
};

struct Int8 {
  static constexpr TypeWord word = TypeWord::Int8;
  static constexpr std::string_view runtime_name = "System.SByte";
  static constexpr uint32_t fixed_length = 0;
  static constexpr bool keeps_null = false;
  using param = int8_t;
  using body_param = int8_t;
  static void write(Writer& w, const NetworkBehaviour&, int8_t v) { w.write_int8(v); }
  static int8_t read(Reader& r, const NetworkBehaviour&) { return r.read_int8(); }
};

// A string: null arrives as "".
struct String {
  static constexpr TypeWord word = TypeWord::String;
  static constexpr std::string_view runtime_name = "System.String";
  static constexpr uint32_t fixed_length = 0;
  static constexpr bool keeps_null = false;
  using param = std::string_view;
  using body_param = const std::string&;
  static void write(Writer& w, const NetworkBehaviour&, std::string_view v) { w.write_string(v); }
  static std::string read(Reader& r, const NetworkBehaviour&) {
    return r.read_string().value_or(std::string());
  }
};

// A string whose body tells null (std::nullopt) from empty.
struct NullableString {
  static constexpr TypeWord word = TypeWord::String;
  static constexpr std::string_view runtime_name = "System.String";
  static constexpr uint32_t fixed_length = 0;
  static constexpr bool keeps_null = true;
  using param = const NetString&;
  using body_param = const NetString&;
  static void write(Writer& w, const NetworkBehaviour&, const NetString& v) { w.write_string(v); }
  static NetString read(Reader& r, const NetworkBehaviour&) { return r.read_string(); }
};

struct Vec2 {
  static constexpr TypeWord word = TypeWord::Vec2;
  static constexpr std::string_view runtime_name = {};  // no fixed name: the id is given
  static constexpr uint32_t fixed_length = 0;
  static constexpr bool keeps_null = false;
  using param = platform::Vec2;
  using body_param = platform::Vec2;
  static void write(Writer& w, const NetworkBehaviour&, platform::Vec2 v) { w.write_vec2(v); }
  static platform::Vec2 read(Reader& r, const NetworkBehaviour&) { return r.read_vec2(); }
};

struct Vec3 {
  static constexpr TypeWord word = TypeWord::Vec3;
  static constexpr std::string_view runtime_name = {};
  static constexpr uint32_t fixed_length = 0;
  static constexpr bool keeps_null = false;
  using param = platform::Vec3;
  using body_param = platform::Vec3;
  static void write(Writer& w, const NetworkBehaviour&, platform::Vec3 v) { w.write_vec3(v); }
  static platform::Vec3 read(Reader& r, const NetworkBehaviour&) { return r.read_vec3(); }
};

// An object reference: the sender names an object (nullptr = none) and the body gets the object
// this client knows by that net id, or nullptr for none and unknown ids. The pointer is valid
// for the body's run only.
struct Object {
  static constexpr TypeWord word = TypeWord::ObjectRef;
  static constexpr std::string_view runtime_name = {};
  static constexpr uint32_t fixed_length = 0;
  static constexpr bool keeps_null = false;
  using param = const platform::GameObject*;
  using body_param = platform::GameObject*;
  static void write(Writer& w, const NetworkBehaviour& self, const platform::GameObject* v) {
    w.write_object(self.object_ref(v));
  }
  static platform::GameObject* read(Reader& r, const NetworkBehaviour& self) {
    return self.resolve(r.read_object());
  }
};

// Arrays and lists: the same bytes; a null one arrives as an empty vector.
template <class E, TypeWord W>
struct Sequence {
  static constexpr TypeWord word = W;
  static constexpr uint32_t fixed_length = 0;
  static constexpr bool keeps_null = false;
  using param = const std::vector<E>&;
  using body_param = const std::vector<E>&;
  static void write(Writer& w, const NetworkBehaviour&, const std::vector<E>& v) {
    w.write_array(v);
  }
  static std::vector<E> read(Reader& r, const NetworkBehaviour&) {
    return r.read_array<E>().value_or(std::vector<E>());
  }
};

struct Int32Array : Sequence<int32_t, TypeWord::Int32Array> {
  static constexpr std::string_view runtime_name = "System.Int32[]";
};
struct Int8Array : Sequence<int8_t, TypeWord::Int8Array> {
  static constexpr std::string_view runtime_name = "System.SByte[]";
};
struct BoolArray : Sequence<bool, TypeWord::BoolArray> {
  static constexpr std::string_view runtime_name = "System.Boolean[]";
};
struct FloatArray : Sequence<float, TypeWord::FloatArray> {
  static constexpr std::string_view runtime_name = "System.Single[]";
};
struct Int32List : Sequence<int32_t, TypeWord::Int32List> {
  static constexpr std::string_view runtime_name =
      "System.Collections.Generic.List`1<System.Int32>";
};
struct FloatList : Sequence<float, TypeWord::FloatList> {
  static constexpr std::string_view runtime_name =
      "System.Collections.Generic.List`1<System.Single>";
};

// String arrays and lists: null entries arrive as "".
template <TypeWord W>
struct StringSequence {
  static constexpr TypeWord word = W;
  static constexpr uint32_t fixed_length = 0;
  static constexpr bool keeps_null = false;
  using param = const std::vector<std::string>&;
  using body_param = const std::vector<std::string>&;
  static void write(Writer& w, const NetworkBehaviour&, const std::vector<std::string>& v);
  static std::vector<std::string> read(Reader& r, const NetworkBehaviour&);
};

struct StringArray : StringSequence<TypeWord::StringArray> {
  static constexpr std::string_view runtime_name = "System.String[]";
};
struct StringList : StringSequence<TypeWord::StringList> {
  static constexpr std::string_view runtime_name =
      "System.Collections.Generic.List`1<System.String>";
};

// A string array whose body tells a null entry from an empty one (a null array is still empty).
struct StringArrayWithNulls {
  static constexpr TypeWord word = TypeWord::StringArray;
  static constexpr std::string_view runtime_name = "System.String[]";
  static constexpr uint32_t fixed_length = 0;
  static constexpr bool keeps_null = true;
  using param = const std::vector<NetString>&;
  using body_param = const std::vector<NetString>&;
  static void write(Writer& w, const NetworkBehaviour&, const std::vector<NetString>& v) {
    w.write_array(v);
  }
  static std::vector<NetString> read(Reader& r, const NetworkBehaviour&) {
    return r.read_array<NetString>().value_or(std::vector<NetString>());
  }
};

// Throws the CodecError of a fixed-length array that arrived with `got` entries (-1 = null).
[[noreturn]] void throw_wrong_length(long long got, uint32_t expected);

// An int32 array that must hold exactly N entries. Any other length, null included, throws
// CodecError, which drops the message with a console line before the body runs.
template <uint32_t N>
struct Int32ArrayOfLength {
  static constexpr TypeWord word = TypeWord::Int32Array;
  static constexpr std::string_view runtime_name = "System.Int32[]";
  static constexpr uint32_t fixed_length = N;
  static constexpr bool keeps_null = false;
  using param = const std::array<int32_t, N>&;
  using body_param = const std::array<int32_t, N>&;
  static void write(Writer& w, const NetworkBehaviour&, const std::array<int32_t, N>& v) {
    w.write_array(std::vector<int32_t>(v.begin(), v.end()));
  }
  static std::array<int32_t, N> read(Reader& r, const NetworkBehaviour&) {
    const NetArray<int32_t> a = r.read_array<int32_t>();
    if (!a || a->size() != N) throw_wrong_length(a ? static_cast<long long>(a->size()) : -1, N);
    std::array<int32_t, N> out{};
    for (uint32_t i = 0; i < N; ++i) out[i] = (*a)[i];
    return out;
  }
};

using Int32Array13 = Int32ArrayOfLength<13>;
using Int32Array14 = Int32ArrayOfLength<14>;
using Int32Array29 = Int32ArrayOfLength<29>;
using Int32Array60 = Int32ArrayOfLength<60>;

// The receiving client of an owner call. Not encoded and not given to bodies; a sender passes
// it on to the session (nullopt = the object's owner).
struct Connection {
  static constexpr TypeWord word = TypeWord::Connection;
  static constexpr std::string_view runtime_name = {};
  static constexpr uint32_t fixed_length = 0;
  static constexpr bool keeps_null = false;
  using param = std::optional<platform::net::ConnectionId>;
  using body_param = std::optional<platform::net::ConnectionId>;
  static void write(Writer&, const NetworkBehaviour&, std::optional<platform::net::ConnectionId>) {}
  static std::optional<platform::net::ConnectionId> read(Reader&, const NetworkBehaviour&) {
    return std::nullopt;
  }
};

}  // namespace model::arg

#pragma once
// Argument type words and a value that can hold any of them, so that calls can be encoded and
// decoded from a table of type words (the local server, tests, tools) as well as by typed code.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/net/codec.h"

namespace platform::net {

enum class TypeWord {
  Int32,
  Float,
  Bool,
  Int8,
  String,
  Vec2,
  Vec3,
  ObjectRef,
  Int32Array,
  Int8Array,
  BoolArray,
  FloatArray,
  StringArray,
  Int32List,
  FloatList,
  StringList,
  Connection,  // names the receiving client of an owner call; never in a payload
};

inline constexpr size_t kTypeWordCount = 17;

// One value of any type word. Lists use the same alternative as the array of their element type;
// Connection (and "no value") is std::monostate.
using NetValue = std::variant<std::monostate, int32_t, float, bool, int8_t, NetString, Vec2, Vec3,
                              ObjectRef, NetArray<int32_t>, NetArray<int8_t>, NetArray<bool>,
                              NetArray<float>, NetArray<NetString>>;

// Encodes v as word. Throws CodecError when v does not hold the alternative word needs, or when a
// limit is exceeded. Connection writes nothing.
void write_value(Writer& w, TypeWord word, const NetValue& v);
// Decodes one value of the given word (Connection reads nothing and gives std::monostate).
NetValue read_value(Reader& r, TypeWord word);
// Checks and steps over one value without building it.
void skip_value(Reader& r, TypeWord word);

// The default value of a word ( 0, false, empty string, empty array ... ).
NetValue default_value(TypeWord word);
// Whether v holds the alternative that word encodes.
bool value_matches(TypeWord word, const NetValue& v);

// "int32", "float", "bool", "int8", "string", "2D vector", "3D vector", "object reference",
// "int32 array", "int8 array", "bool array", "float array", "string array", "int32 list",
// "float list", "string list", "connection".
std::optional<TypeWord> type_word_from_text(std::string_view text);
std::string_view type_word_text(TypeWord word);

// The full run-time type name used in call signature texts ("System.Int32", "System.String[]",
// "System.Collections.Generic.List`1<System.String>"). Vectors, object references and the
// connection have no fixed name here: calls that use them carry their ids as given.
std::optional<std::string_view> runtime_type_name(TypeWord word);

// A short readable form of a value for logs and test output ("null", "\"abc\"", "[1, 2]").
std::string value_to_text(const NetValue& v);

}  // namespace platform::net

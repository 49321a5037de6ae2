/*
 * Converts between typed network values and their encoded, default and text forms, driven by a
 * run-time type word. A table with one row per word supplies names and the variant alternative
 * each word maps to, while the switches pick the matching Writer or Reader call. Writing, reading
 * and skipping must agree word by word on the layout, or the next value in a payload starts at the
 * wrong byte. A list word shares the code and alternative of its element's array, so a value alone
 * can't tell the two apart.
 */
#include "platform/net/value.h"

#include <array>
#include <cstdio>

namespace platform::net {

namespace {

// One table row. The two views point at string literals, so copies of them handed to callers stay
// valid for the whole run of the program.
struct WordInfo {
  TypeWord word;
  std::string_view text;
  // For example, Vec2 has an empty entry here, which runtime_type_name() turns into nullopt.
  std::string_view runtime;  // empty: no fixed name
  // Must follow the order of the variant's alternatives: std::monostate is 0, int32_t is 1, and
  // the string array is 13. value_matches() relies on it, so reordering NetValue means renumbering
  // this column.
  size_t alternative;        // index into NetValue
};

// Rows stand in the order of the TypeWord enumerators, because info() and value_matches() use the
// enumerator's number as the index. Int32List and Int32Array both carry alternative 9, as both are
// held as NetArray<int32_t>.
constexpr std::array<WordInfo, kTypeWordCount> kWords{{
    {TypeWord::Int32, "int32", "System.Int32", 1},
    {TypeWord::Float, "float", "System.Single", 2},
    {TypeWord::Bool, "bool", "System.Boolean", 3},
    {TypeWord::Int8, "int8", "System.SByte", 4},
    {TypeWord::String, "string", "System.String", 5},
    {TypeWord::Vec2, "2D vector", "", 6},
    {TypeWord::Vec3, "3D vector", "", 7},
    {TypeWord::ObjectRef, "object reference", "", 8},
    {TypeWord::Int32Array, "int32 array", "System.Int32[]", 9},
    {TypeWord::Int8Array, "int8 array", "System.SByte[]", 10},
    {TypeWord::BoolArray, "bool array", "System.Boolean[]", 11},
    {TypeWord::FloatArray, "float array", "System.Single[]", 12},
    {TypeWord::StringArray, "string array", "System.String[]", 13},
    {TypeWord::Int32List, "int32 list", "System.Collections.Generic.List`1<System.Int32>", 9},
    {TypeWord::FloatList, "float list", "System.Collections.Generic.List`1<System.Single>", 12},
    {TypeWord::StringList, "string list", "System.Collections.Generic.List`1<System.String>", 13},
    {TypeWord::Connection, "connection", "", 0},
}};

// Looks the row up by position, without a search. The cast to size_t turns a negative number into
// a huge one, so the single upper bound check rejects out-of-range words on both sides.
const WordInfo& info(TypeWord w) {
  const auto i = static_cast<size_t>(w);
  if (i >= kWords.size()) throw CodecError("unknown type word " + std::to_string(i));
  return kWords[i];
}

// Gives the alternative T held by v by reference, without copying strings or arrays. The result
// lives as long as v does. On a mismatch the error names the type word that was asked for.
template <class T>
const T& expect(TypeWord word, const NetValue& v) {
  if (const T* p = std::get_if<T>(&v)) return *p;
  throw CodecError("value does not match type word \"" + std::string(info(word).text) + "\"");
}

// Keeps a null string apart from an empty one: null gives the bare word null, an empty string
// gives two quotes.
void append_string(std::string& out, const NetString& s) {
  if (!s) {
    out += "null";
    return;
  }
  out += '"';
  out += *s;
  out += '"';
}

// Formats one scalar or string, both for single values and for the elements of arrays and vectors,
// so that they look the same everywhere.
template <class T>
void append_element(std::string& out, const T& e) {
  // The branches are chosen at compile time. bool needs its own branch, since the last one would
  // print it as 1 or 0; that last branch widens int8_t to int, so 65 prints as 65 and not as a
  // letter.
  if constexpr (std::is_same_v<T, NetString>) append_string(out, e);
  else if constexpr (std::is_same_v<T, bool>) out += e ? "true" : "false";
  else if constexpr (std::is_same_v<T, float>) {
    char b[32];
    // %g keeps six significant digits and drops trailing zeros: 2.5 gives "2.5", and 1234567 gives
    // "1.23457e+06". The text is for reading, so a float may not survive a round trip through it.
    // The longest such text fits easily in 32 bytes.
    std::snprintf(b, sizeof b, "%g", static_cast<double>(e));
    out += b;
  } else out += std::to_string(static_cast<int>(e));
}

// A null array gives null and an empty one gives [], so the two can be told apart in the output.
template <class T>
void append_array(std::string& out, const NetArray<T>& a) {
  if (!a) {
    out += "null";
    return;
  }
  out += '[';
  bool first = true;
  for (const auto& e : *a) {
    if (!first) out += ", ";
    first = false;
    // The cast matters for std::vector<bool>, whose elements may be proxy objects: it turns them
    // into a real bool, so that append_element() is instantiated for bool. For other element types
    // it is just a reference.
    append_element(out, static_cast<const T&>(e));
  }
  out += ']';
}

}  // namespace

// expect() runs before the Writer call it feeds, so a mismatched value throws before any of it is
// written. Values written earlier to the same Writer are not undone here.
void write_value(Writer& w, TypeWord word, const NetValue& v) {
  switch (word) {
    case TypeWord::Int32: w.write_int32(expect<int32_t>(word, v)); return;
    case TypeWord::Float: w.write_float(expect<float>(word, v)); return;
    case TypeWord::Bool: w.write_bool(expect<bool>(word, v)); return;
    case TypeWord::Int8: w.write_int8(expect<int8_t>(word, v)); return;
    case TypeWord::String: w.write_string(expect<NetString>(word, v)); return;
    case TypeWord::Vec2: w.write_vec2(expect<Vec2>(word, v)); return;
    case TypeWord::Vec3: w.write_vec3(expect<Vec3>(word, v)); return;
    case TypeWord::ObjectRef: w.write_object(expect<ObjectRef>(word, v)); return;
    case TypeWord::Int32Array:
    case TypeWord::Int32List: w.write_array(expect<NetArray<int32_t>>(word, v)); return;
    case TypeWord::Int8Array: w.write_array(expect<NetArray<int8_t>>(word, v)); return;
    case TypeWord::BoolArray: w.write_array(expect<NetArray<bool>>(word, v)); return;
    case TypeWord::FloatArray:
    case TypeWord::FloatList: w.write_array(expect<NetArray<float>>(word, v)); return;
    case TypeWord::StringArray:
    case TypeWord::StringList: w.write_array(expect<NetArray<NetString>>(word, v)); return;
    // Returns without looking at v, so a value of any alternative is accepted for this word.
    case TypeWord::Connection: return;
  }
  // Reached when word holds a number outside the enumerators, for example one cast from an
  // integer.
  throw CodecError("unknown type word " + std::to_string(static_cast<int>(word)));
}

// The static type that each branch returns selects the variant alternative, which has to be the
// one the table lists for the word. Reading with a word and passing the result to write_value()
// with the same word therefore matches.
NetValue read_value(Reader& r, TypeWord word) {
  switch (word) {
    case TypeWord::Int32: return r.read_int32();
    case TypeWord::Float: return r.read_float();
    case TypeWord::Bool: return r.read_bool();
    case TypeWord::Int8: return r.read_int8();
    case TypeWord::String: return r.read_string();
    case TypeWord::Vec2: return r.read_vec2();
    case TypeWord::Vec3: return r.read_vec3();
    case TypeWord::ObjectRef: return r.read_object();
    case TypeWord::Int32Array:
    case TypeWord::Int32List: return r.read_array<int32_t>();
    case TypeWord::Int8Array: return r.read_array<int8_t>();
    case TypeWord::BoolArray: return r.read_array<bool>();
    case TypeWord::FloatArray:
    case TypeWord::FloatList: return r.read_array<float>();
    case TypeWord::StringArray:
    case TypeWord::StringList: return r.read_array<NetString>();
    case TypeWord::Connection: return std::monostate{};
  }
  throw CodecError("unknown type word " + std::to_string(static_cast<int>(word)));
}

// Steps over fixed-size words by byte count and leaves strings and arrays to the Reader, since
// their length depends on the data. A change to how write_value() encodes a word must be made here
// too.
void skip_value(Reader& r, TypeWord word) {
  switch (word) {
    case TypeWord::Int32:
    case TypeWord::Float:
    case TypeWord::ObjectRef: r.skip(4); return;
    case TypeWord::Bool:
    case TypeWord::Int8: r.skip(1); return;
    case TypeWord::String: r.skip_string(); return;
    // Two four-byte floats; the three of a Vec3 take 12 bytes.
    case TypeWord::Vec2: r.skip(8); return;
    case TypeWord::Vec3: r.skip(12); return;
    case TypeWord::Int32Array:
    case TypeWord::Int32List: r.skip_array<int32_t>(); return;
    case TypeWord::Int8Array: r.skip_array<int8_t>(); return;
    case TypeWord::BoolArray: r.skip_array<bool>(); return;
    case TypeWord::FloatArray:
    case TypeWord::FloatList: r.skip_array<float>(); return;
    case TypeWord::StringArray:
    case TypeWord::StringList: r.skip_array<NetString>(); return;
    case TypeWord::Connection: return;
  }
  throw CodecError("unknown type word " + std::to_string(static_cast<int>(word)));
}

// Each result holds the alternative its word needs, so it can go straight to write_value().
NetValue default_value(TypeWord word) {
  switch (word) {
    case TypeWord::Int32: return int32_t{0};
    case TypeWord::Float: return 0.0f;
    case TypeWord::Bool: return false;
    // The explicit type is needed: a plain 0 is an int and would select the int32_t alternative.
    case TypeWord::Int8: return int8_t{0};
    // A present but empty string, not a null one. The arrays below are likewise present with no
    // elements, so value_to_text() shows them as [] and not as null.
    case TypeWord::String: return NetString(std::string());
    case TypeWord::Vec2: return Vec2{};
    case TypeWord::Vec3: return Vec3{};
    case TypeWord::ObjectRef: return ObjectRef{};
    case TypeWord::Int32Array:
    case TypeWord::Int32List: return NetArray<int32_t>(std::vector<int32_t>{});
    case TypeWord::Int8Array: return NetArray<int8_t>(std::vector<int8_t>{});
    case TypeWord::BoolArray: return NetArray<bool>(std::vector<bool>{});
    case TypeWord::FloatArray:
    case TypeWord::FloatList: return NetArray<float>(std::vector<float>{});
    case TypeWord::StringArray:
    case TypeWord::StringList: return NetArray<NetString>(std::vector<NetString>{});
    case TypeWord::Connection: return std::monostate{};
  }
  // An unknown word gives "no value" here, where the read, write and skip functions throw.
  return std::monostate{};
}

// Compares alternative numbers, so an int32 array value matches both Int32Array and Int32List. An
// unknown word gives false without throwing, because the bound is tested before the table is
// indexed.
bool value_matches(TypeWord word, const NetValue& v) {
  const auto i = static_cast<size_t>(word);
  return i < kWords.size() && v.index() == kWords[i].alternative;
}

// Compares whole texts exactly, including case and spaces: "int32 list" is found, "Int32 List"
// gives nullopt.
std::optional<TypeWord> type_word_from_text(std::string_view text) {
  for (const auto& w : kWords) {
    if (w.text == text) return w.word;
  }
  return std::nullopt;
}

std::string_view type_word_text(TypeWord word) { return info(word).text; }

// An unknown word throws through info(); nullopt is kept for known words that have no fixed name.
std::optional<std::string_view> runtime_type_name(TypeWord word) {
  const auto& i = info(word);
  if (i.runtime.empty()) return std::nullopt;
  return i.runtime;
}

// Visits whichever alternative v holds. The type word is not known here, so lists print like
// arrays.
std::string value_to_text(const NetValue& v) {
  std::string out;
  std::visit(
      [&out](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        // A dash marks "no value", which keeps it apart from the null of a string or array.
        if constexpr (std::is_same_v<T, std::monostate>) out += "-";
        else if constexpr (std::is_same_v<T, NetString>) append_string(out, x);
        else if constexpr (std::is_same_v<T, Vec2>) {
          out += "(";
          append_element(out, x.x);
          out += ", ";
          append_element(out, x.y);
          out += ")";
        } else if constexpr (std::is_same_v<T, Vec3>) {
          out += "(";
          append_element(out, x.x);
          out += ", ";
          append_element(out, x.y);
          out += ", ";
          append_element(out, x.z);
          out += ")";
        } else if constexpr (std::is_same_v<T, ObjectRef>) {
          // An object reference with net_id 42 gives #42.
          out += '#';
          out += std::to_string(x.net_id);
        }
        else if constexpr (std::is_same_v<T, NetArray<int32_t>>) append_array(out, x);
        else if constexpr (std::is_same_v<T, NetArray<int8_t>>) append_array(out, x);
        else if constexpr (std::is_same_v<T, NetArray<bool>>) append_array(out, x);
        else if constexpr (std::is_same_v<T, NetArray<float>>) append_array(out, x);
        else if constexpr (std::is_same_v<T, NetArray<NetString>>) append_array(out, x);
        else append_element(out, x);
      },
      v);
  return out;
}

}  // namespace platform::net

#pragma once
// Byte codec of remote-call arguments and replicated state. Every multi-byte value is
// little-endian on the wire, whatever the host.
//
// The Writer refuses values that cannot be represented (strings over 65534 UTF-8 bytes, arrays over
// 16777216 elements) with a CodecError naming the size and the limit. The Reader never trusts a
// count or a length: each is checked against the limits and the bytes left before anything is
// allocated, and every short or malformed read throws CodecError. A caller that catches the error
// drops the whole message.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"

namespace platform::net {

// A string that may be null on the wire (prefix 0) as well as empty (prefix 1).
using NetString = std::optional<std::string>;
// An array or list that may be null on the wire (count -1).
template <class T>
using NetArray = std::optional<std::vector<T>>;

// A reference to a networked object by its net id; 0 means none.
struct ObjectRef {
  uint32_t net_id = 0;
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
};

inline constexpr size_t kMaxStringBytes = 65534;
inline constexpr size_t kMaxArrayElements = 16777216;

class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Element types an array or list may hold.
template <class T>
concept ArrayElement = std::same_as<T, int32_t> || std::same_as<T, int8_t> ||
                       std::same_as<T, bool> || std::same_as<T, float> ||
                       std::same_as<T, NetString>;

class Writer {
 public:
  Writer() = default;
  explicit Writer(size_t reserve) { buf_.reserve(reserve); }

  // Raw little-endian integers (framing).
  void write_u8(uint8_t v) { buf_.push_back(v); }
  void write_u16(uint16_t v);
  void write_u32(uint32_t v);
  void write_u64(uint64_t v);
  void write_bytes(std::span<const uint8_t> bytes);
  // Overwrites four bytes already written at pos (a length prefix reserved earlier).
  void patch_u32(size_t pos, uint32_t v);

  // Argument encodings.
  void write_int32(int32_t v) { write_u32(static_cast<uint32_t>(v)); }
  void write_float(float v);
  void write_bool(bool v) { buf_.push_back(v ? 1 : 0); }
  void write_int8(int8_t v) { buf_.push_back(static_cast<uint8_t>(v)); }
  void write_string(const NetString& s);
  void write_string(std::string_view s);
  void write_string(const std::string& s) { write_string(std::string_view(s)); }
  void write_string(const char* s) { write_string(std::string_view(s)); }
  void write_vec2(Vec2 v);
  void write_vec3(Vec3 v);
  void write_object(ObjectRef ref) { write_u32(ref.net_id); }

  // Arrays and lists (identical on the wire): int32 count, -1 for null, then the elements.
  template <ArrayElement T>
  void write_array(const NetArray<T>& a) {
    if (!a) {
      write_int32(-1);
      return;
    }
    write_array(*a);
  }
  template <ArrayElement T>
  void write_array(const std::vector<T>& a);

  std::span<const uint8_t> bytes() const { return buf_; }
  size_t size() const { return buf_.size(); }
  bool empty() const { return buf_.empty(); }
  void clear() { buf_.clear(); }
  void reserve(size_t n) { buf_.reserve(n); }
  size_t capacity() const { return buf_.capacity(); }

 private:
  void write_element(int32_t v) { write_int32(v); }
  void write_element(int8_t v) { write_int8(v); }
  void write_element(float v) { write_float(v); }
  void write_element(const NetString& v) { write_string(v); }

  std::vector<uint8_t> buf_;
};

class Reader {
 public:
  Reader() = default;
  explicit Reader(std::span<const uint8_t> data) : data_(data) {}

  uint8_t read_u8();
  uint16_t read_u16();
  uint32_t read_u32();
  uint64_t read_u64();
  // A view of the next n bytes (valid as long as the underlying buffer).
  std::span<const uint8_t> read_bytes(size_t n);
  void skip(size_t n) { (void)read_bytes(n); }

  int32_t read_int32() { return static_cast<int32_t>(read_u32()); }
  float read_float();
  bool read_bool() { return read_u8() != 0; }
  int8_t read_int8() { return static_cast<int8_t>(read_u8()); }
  NetString read_string();
  Vec2 read_vec2();
  Vec3 read_vec3();
  ObjectRef read_object() { return {read_u32()}; }

  template <ArrayElement T>
  NetArray<T> read_array();

  // Checks and steps over a value without building it.
  void skip_string();
  template <ArrayElement T>
  void skip_array();

  size_t remaining() const { return data_.size() - pos_; }
  size_t position() const { return pos_; }
  bool at_end() const { return pos_ == data_.size(); }
  std::span<const uint8_t> rest() const { return data_.subspan(pos_); }

 private:
  void need(size_t n, const char* what) const;
  // Reads an array count: -1 gives nullopt; anything else negative, above the limit, or more
  // elements than the bytes left could hold (at min_element_bytes each) throws.
  std::optional<size_t> read_count(size_t min_element_bytes);
  void read_element(int32_t& v) { v = read_int32(); }
  void read_element(int8_t& v) { v = read_int8(); }
  void read_element(float& v) { v = read_float(); }
  void read_element(NetString& v) { v = read_string(); }

  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

// Smallest encoded size of one element, used to refuse impossible counts before allocating.
template <ArrayElement T>
constexpr size_t min_encoded_size() {
  if constexpr (std::same_as<T, int32_t> || std::same_as<T, float>) return 4;
  else if constexpr (std::same_as<T, NetString>) return 2;
  else return 1;
}

// Throws CodecError when n exceeds the array limit; used by writers before writing anything.
void check_array_size(size_t n);

template <ArrayElement T>
void Writer::write_array(const std::vector<T>& a) {
  check_array_size(a.size());
  write_int32(static_cast<int32_t>(a.size()));
  if constexpr (std::same_as<T, bool>) {
    for (bool e : a) write_bool(e);
  } else {
    for (const T& e : a) write_element(e);
  }
}

template <ArrayElement T>
NetArray<T> Reader::read_array() {
  auto count = read_count(min_encoded_size<T>());
  if (!count) return std::nullopt;
  std::vector<T> out(*count);
  if constexpr (std::same_as<T, bool>) {
    for (size_t i = 0; i < *count; ++i) out[i] = read_bool();
  } else {
    for (auto& e : out) read_element(e);
  }
  return out;
}

template <ArrayElement T>
void Reader::skip_array() {
  auto count = read_count(min_encoded_size<T>());
  if (!count) return;
  if constexpr (std::same_as<T, NetString>) {
    for (size_t i = 0; i < *count; ++i) skip_string();
  } else {
    skip(*count * min_encoded_size<T>());
  }
}

}  // namespace platform::net

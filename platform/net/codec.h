#pragma once
// Byte codec of remote-call arguments and replicated state. Every multi-byte value is
// little-endian on the wire, whatever the host.
//
// The Writer refuses values that cannot be represented (strings over 65534 UTF-8 bytes, arrays over
// 16777216 elements) with a CodecError naming the size and the limit. The Reader never trusts a
// count or a length: each is checked against the limits and the bytes left before anything is
// allocated, and every short or malformed read throws CodecError. A caller that catches the error
// drops the whole message.

#include <bit>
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
  explicit Writer(size_t reserve) { buf_.resize(reserve); }

  // Raw little-endian integers (framing).
  void write_u8(uint8_t v) { *grow(1) = v; }
  void write_u16(uint16_t v) {
    uint8_t* p = grow(2);
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
  }
  void write_u32(uint32_t v) {
    uint8_t* p = grow(4);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  void write_u64(uint64_t v) {
    uint8_t* p = grow(8);
    for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  void write_bytes(std::span<const uint8_t> bytes);
  // Overwrites four bytes already written at pos (a length prefix reserved earlier).
  void patch_u32(size_t pos, uint32_t v);

  // Argument encodings.
  void write_int32(int32_t v) { write_u32(static_cast<uint32_t>(v)); }
  void write_float(float v) { write_u32(std::bit_cast<uint32_t>(v)); }
  void write_bool(bool v) { *grow(1) = v ? 1 : 0; }
  void write_int8(int8_t v) { *grow(1) = static_cast<uint8_t>(v); }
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

  std::span<const uint8_t> bytes() const { return {buf_.data(), size_}; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() {
    if (size_ > used_) used_ = size_;
    size_ = 0;
  }
  // Zeroes every byte written since the last wipe and empties the writer, for a buffer that held
  // a secret (a request carries the password). Growing the buffer wipes the old one, too.
  void wipe();
  void reserve(size_t n) {
    if (n > buf_.size()) buf_.resize(n);
  }
  size_t capacity() const { return buf_.size(); }

 private:
  void write_element(int32_t v) { write_int32(v); }
  void write_element(int8_t v) { write_int8(v); }
  void write_element(float v) { write_float(v); }
  void write_element(const NetString& v) { write_string(v); }

  // Appends n bytes and returns where they start.
  uint8_t* grow(size_t n) {
    if (buf_.size() - size_ < n) expand(n);
    uint8_t* p = buf_.data() + size_;
    size_ += n;
    return p;
  }
  void expand(size_t n);

  // The bytes written are buf_[0, size_); the rest is spare room. used_ is the most that was
  // written before the last clear(), so that wipe() knows how far old bytes reach.
  std::vector<uint8_t> buf_;
  size_t size_ = 0;
  size_t used_ = 0;
};

class Reader {
 public:
  Reader() = default;
  explicit Reader(std::span<const uint8_t> data) : data_(data) {}

  uint8_t read_u8() {
    need(1, "byte");
    return data_[pos_++];
  }
  uint16_t read_u16() {
    need(2, "uint16");
    const uint8_t* p = data_.data() + pos_;
    pos_ += 2;
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
  }
  uint32_t read_u32() {
    need(4, "uint32");
    const uint8_t* p = data_.data() + pos_;
    pos_ += 4;
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
  }
  uint64_t read_u64() {
    need(8, "uint64");
    const uint64_t lo = read_u32();
    const uint64_t hi = read_u32();
    return lo | (hi << 32);
  }
  // A view of the next n bytes (valid as long as the underlying buffer).
  std::span<const uint8_t> read_bytes(size_t n);
  void skip(size_t n) {
    need(n, "bytes");
    pos_ += n;
  }

  int32_t read_int32() { return static_cast<int32_t>(read_u32()); }
  float read_float() { return std::bit_cast<float>(read_u32()); }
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
  void need(size_t n, const char* what) const {
    if (n > data_.size() - pos_) [[unlikely]] truncated(n, what);
  }
  [[noreturn]] void truncated(size_t n, const char* what) const;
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

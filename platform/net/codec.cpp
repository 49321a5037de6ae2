#include "platform/net/codec.h"

#include <bit>
#include <cstring>

namespace platform::net {

namespace {

[[noreturn]] void fail(const std::string& text) { throw CodecError(text); }

}  // namespace

void check_array_size(size_t n) {
  if (n > kMaxArrayElements) {
    fail("array of " + std::to_string(n) + " elements exceeds the limit of " +
         std::to_string(kMaxArrayElements) + " elements");
  }
}

// ---- Writer ----

void Writer::write_u16(uint16_t v) {
  const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
  buf_.insert(buf_.end(), b, b + 2);
}

void Writer::write_u32(uint32_t v) {
  const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                        static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
  buf_.insert(buf_.end(), b, b + 4);
}

void Writer::write_u64(uint64_t v) {
  write_u32(static_cast<uint32_t>(v));
  write_u32(static_cast<uint32_t>(v >> 32));
}

void Writer::write_bytes(std::span<const uint8_t> bytes) {
  buf_.insert(buf_.end(), bytes.begin(), bytes.end());
}

void Writer::patch_u32(size_t pos, uint32_t v) {
  if (pos > buf_.size() || buf_.size() - pos < 4) fail("patch outside the written bytes");
  for (int i = 0; i < 4; ++i) buf_[pos + i] = static_cast<uint8_t>(v >> (8 * i));
}

void Writer::write_float(float v) { write_u32(std::bit_cast<uint32_t>(v)); }

void Writer::write_string(const NetString& s) {
  if (!s) {
    write_u16(0);
    return;
  }
  write_string(std::string_view(*s));
}

void Writer::write_string(std::string_view s) {
  if (s.size() > kMaxStringBytes) {
    fail("string of " + std::to_string(s.size()) + " UTF-8 bytes exceeds the limit of " +
         std::to_string(kMaxStringBytes) + " bytes");
  }
  write_u16(static_cast<uint16_t>(s.size() + 1));
  buf_.insert(buf_.end(), s.begin(), s.end());
}

void Writer::write_vec2(Vec2 v) {
  write_float(v.x);
  write_float(v.y);
}

void Writer::write_vec3(Vec3 v) {
  write_float(v.x);
  write_float(v.y);
  write_float(v.z);
}

// ---- Reader ----

void Reader::need(size_t n, const char* what) const {
  if (n > remaining()) {
    fail(std::string("truncated ") + what + ": needs " + std::to_string(n) + " bytes, " +
         std::to_string(remaining()) + " left");
  }
}

uint8_t Reader::read_u8() {
  need(1, "byte");
  return data_[pos_++];
}

uint16_t Reader::read_u16() {
  need(2, "uint16");
  const uint8_t* p = data_.data() + pos_;
  pos_ += 2;
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t Reader::read_u32() {
  need(4, "uint32");
  const uint8_t* p = data_.data() + pos_;
  pos_ += 4;
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t Reader::read_u64() {
  need(8, "uint64");
  const uint64_t lo = read_u32();
  const uint64_t hi = read_u32();
  return lo | (hi << 32);
}

std::span<const uint8_t> Reader::read_bytes(size_t n) {
  need(n, "bytes");
  auto out = data_.subspan(pos_, n);
  pos_ += n;
  return out;
}

float Reader::read_float() {
  need(4, "float");
  return std::bit_cast<float>(read_u32());
}

NetString Reader::read_string() {
  const uint16_t prefix = read_u16();
  if (prefix == 0) return std::nullopt;
  const size_t n = prefix - 1u;
  need(n, "string");  // a prefix of 0xffff gives 65534 bytes, the limit
  const char* p = reinterpret_cast<const char*>(data_.data() + pos_);
  pos_ += n;
  return std::string(p, n);
}

void Reader::skip_string() {
  const uint16_t prefix = read_u16();
  if (prefix != 0) {
    need(prefix - 1u, "string");
    pos_ += prefix - 1u;
  }
}

Vec2 Reader::read_vec2() {
  need(8, "2D vector");
  Vec2 v;
  v.x = read_float();
  v.y = read_float();
  return v;
}

Vec3 Reader::read_vec3() {
  need(12, "3D vector");
  Vec3 v;
  v.x = read_float();
  v.y = read_float();
  v.z = read_float();
  return v;
}

std::optional<size_t> Reader::read_count(size_t min_element_bytes) {
  const int32_t count = read_int32();
  if (count == -1) return std::nullopt;
  if (count < 0) fail("negative array count " + std::to_string(count));
  const size_t n = static_cast<size_t>(count);
  if (n > kMaxArrayElements) {
    fail("array count " + std::to_string(n) + " exceeds the limit of " +
         std::to_string(kMaxArrayElements) + " elements");
  }
  if (n > remaining() / min_element_bytes) {
    fail("array count " + std::to_string(n) + " needs at least " +
         std::to_string(n * min_element_bytes) + " bytes, " + std::to_string(remaining()) +
         " left");
  }
  return n;
}

}  // namespace platform::net

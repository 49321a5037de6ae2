/*
 * Implements the larger parts of the codec: buffer growth, wiping, strings, vectors and the checks
 * on sizes. Writers append through grow(), which calls expand() when the spare room runs out.
 * Readers call need() before they touch data_, so pos_ never passes the end and a short message
 * ends in CodecError.
 */
#include "platform/net/codec.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <string.h>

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

void Writer::expand(size_t n) {
  // Takes the largest of the exact need, double the old size and 64: with 60 of 64 bytes used, 8
  // more give max(68, 128, 64) = 128.
  std::vector<uint8_t> bigger(std::max({size_ + n, buf_.size() * 2, size_t{64}}));
  if (size_ > 0) std::memcpy(bigger.data(), buf_.data(), size_);
  // wipe() sets size_ to 0, so the count is saved here and put back after the swap.
  const size_t written = size_;
  wipe();  // the old buffer goes back to the heap without its bytes
  buf_.swap(bigger);
  size_ = written;
}

void Writer::wipe() {
  // After clear(), size_ can be smaller than the stretch that holds old bytes: 100 written,
  // cleared, then 10 written still wipes 100.
  const size_t n = std::max(size_, used_);
  if (n > 0) explicit_bzero(buf_.data(), n);
  size_ = 0;
  used_ = 0;
}

void Writer::write_bytes(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return;
  std::memcpy(grow(bytes.size()), bytes.data(), bytes.size());
}

void Writer::patch_u32(size_t pos, uint32_t v) {
  // Testing pos first keeps size_ - pos from wrapping below zero.
  if (pos > size_ || size_ - pos < 4) fail("patch outside the written bytes");
  for (int i = 0; i < 4; ++i) buf_[pos + i] = static_cast<uint8_t>(v >> (8 * i));
}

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
  // Length plus one, which leaves 0 for null: "abc" gets prefix 4, and 65534 bytes give 65535, the
  // top of uint16.
  write_u16(static_cast<uint16_t>(s.size() + 1));
  if (!s.empty()) std::memcpy(grow(s.size()), s.data(), s.size());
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

void Reader::truncated(size_t n, const char* what) const {
  fail(std::string("truncated ") + what + ": needs " + std::to_string(n) + " bytes, " +
       std::to_string(remaining()) + " left");
}

std::span<const uint8_t> Reader::read_bytes(size_t n) {
  need(n, "bytes");
  auto out = data_.subspan(pos_, n);
  pos_ += n;
  return out;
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
  // Asks for both floats at once, so a short vector throws before pos_ moves.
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
  // Refuses the count before the caller allocates: with 10 bytes left and 4 per element, 10 / 4 =
  // 2, so a count of 3 throws.
  if (n > remaining() / min_element_bytes) {
    fail("array count " + std::to_string(n) + " needs at least " +
         std::to_string(n * min_element_bytes) + " bytes, " + std::to_string(remaining()) +
         " left");
  }
  return n;
}

}  // namespace platform::net

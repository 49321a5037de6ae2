#pragma once
// Identity of a remote call. The id is derived from the call's signature text, e.g.
// "System.Void Player::KullaniciGiris(System.String,System.String,System.String)":
// h = 23, then h = h * 31 + c for every UTF-16 code unit c, wrapping at 32 bits. Only the low 16
// bits travel in a message.

#include <cstdint>
#include <string_view>

namespace platform::net {

constexpr uint32_t signature_hash(std::u16string_view text) {
  uint32_t h = 23;
  for (char16_t c : text) h = h * 31u + static_cast<uint32_t>(c);
  return h;
}

// The same hash over UTF-8 text (converted to UTF-16 code units first).
uint32_t signature_hash(std::string_view utf8_text);

constexpr uint16_t call_id(uint32_t hash) { return static_cast<uint16_t>(hash & 0xffffu); }

}  // namespace platform::net

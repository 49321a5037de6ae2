#pragma once
// Strict parsing of whole-number text. The whole text must be the number: no blanks, no
// trailing characters, no empty text, no value outside the int32 range.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Decimal digits, optionally preceded by one '-' or '+' when allow_sign is true.
std::optional<int32_t> parse_int32(std::string_view text, bool allow_sign = true);

}  // namespace platform

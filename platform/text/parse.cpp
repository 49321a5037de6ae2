/*
 * Turns text into an int32 in one pass, giving no value at the first violation.
 */
#include "platform/text/parse.h"

namespace platform {

std::optional<int32_t> parse_int32(std::string_view text, bool allow_sign) {
  size_t i = 0;
  bool negative = false;
  if (allow_sign && !text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    i = 1;
  }
  if (i == text.size()) return std::nullopt;
  // Accumulate as a negative number so that INT32_MIN fits.
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 - (c - '0');
    // Checking after each digit keeps the int64 from overflowing.
    if (value < INT32_MIN) return std::nullopt;
  }
  if (!negative) {
    // Unsigned "2147483648" passes the check above, but its positive value does not fit.
    if (value < -static_cast<int64_t>(INT32_MAX)) return std::nullopt;
    value = -value;
  }
  return static_cast<int32_t>(value);
}

}  // namespace platform

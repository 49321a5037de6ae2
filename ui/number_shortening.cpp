/*
 * Picks a unit by size, then leaves the rounding and digits to format_number.
 */
#include "ui/number_shortening.h"

#include <cmath>

#include "platform/text/number_format.h"

std::string SayilariKisalt(float number) {
  if (!std::isfinite(number)) return platform::format_number(number, "0");
  struct Unit {
    float size;
    const char* letter;
  };
  // Keep descending: the first unit reached wins, so 2,500,000 stops at M and gives "2.5M".
  static constexpr Unit units[] = {{1e12f, "T"}, {1e9f, "B"}, {1e6f, "M"}, {1000.0f, "K"}};
  for (const Unit& unit : units) {
    if (number >= unit.size) {
      const float quotient = number / unit.size;
      return platform::format_number(quotient, "0.##") + unit.letter;
    }
  }
  return platform::format_number(number, "0");
}

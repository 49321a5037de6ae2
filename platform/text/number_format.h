#pragma once
// Number to text with one fixed culture: ',' groups thousands, '.' separates decimals, '-' leads
// a negative value.
//
// Formats:
//   "N" / "N<d>"   group separators and exactly d decimals ("N" means "N2"), d at most 99.
//   "0" / "0.#..." no group separators; at most as many decimals as '#' signs, trailing zeros
//                  dropped ("0.##": 2.5 -> "2.5", 2.0 -> "2").
// Rounding while formatting is to the nearest, halves away from zero, on the exact binary value
// (so 2.5 "N0" -> "3", 0.125 "N2" -> "0.13", while 1.005 is stored below 1.005 and gives "1.00").
// Where a value must be rounded half to even, round it first with round_half_even.
// A value that rounds to zero is written without a sign. An unknown format is written as "0"
// would be and logged once per call as a warning.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

std::string format_number(int64_t value, std::string_view format);
std::string format_number(double value, std::string_view format);
// Narrower integer types would otherwise be ambiguous between the two overloads.
inline std::string format_number(int32_t value, std::string_view format) {
  return format_number(static_cast<int64_t>(value), format);
}
inline std::string format_number(float value, std::string_view format) {
  return format_number(static_cast<double>(value), format);
}

// Nearest whole number, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double round_half_even(double value);
// The same at a number of decimals (0 to 15): the value is scaled by 10^decimals, rounded half to
// even and scaled back, so 0.125 at 2 decimals gives 0.12.
double round_half_even(double value, int decimals);

// The default float-to-text conversion: the shortest text that reads back as the same
// single-precision value ("0.1", "1000", "2", "1e+10", "-0"); "NaN", "Infinity", "-Infinity".
std::string float_to_text(float value);

}  // namespace platform

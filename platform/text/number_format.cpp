#include "platform/text/number_format.h"

#include <charconv>
#include <cmath>

#include "platform/device/console.h"

namespace platform {
namespace {

struct Format {
  int decimals = 0;
  bool group = false;
  bool trim_zeros = false;  // "0.##": decimals is the most that are written
};

bool parse_format(std::string_view f, Format& out) {
  if (!f.empty() && (f[0] == 'N' || f[0] == 'n')) {
    out.group = true;
    if (f.size() == 1) {
      out.decimals = 2;
      return true;
    }
    if (f.size() > 3) return false;
    int d = 0;
    for (size_t i = 1; i < f.size(); ++i) {
      if (f[i] < '0' || f[i] > '9') return false;
      d = d * 10 + (f[i] - '0');
    }
    out.decimals = d;
    return true;
  }
  if (f == "0") return true;
  if (f.size() >= 3 && f.substr(0, 2) == "0." && f.size() <= 2 + 99) {
    for (size_t i = 2; i < f.size(); ++i)
      if (f[i] != '#') return false;
    out.decimals = static_cast<int>(f.size() - 2);
    out.trim_zeros = true;
    return true;
  }
  return false;
}

Format format_or_default(std::string_view f) {
  Format format;
  if (!parse_format(f, format)) {
    console::warning("format_number: unknown format \"" + std::string(f) + "\", written as \"0\"");
    format = Format{};
  }
  return format;
}

// Adds one unit in the last place to a digit string ("1.29" -> "1.30", "9.9" -> "10.0").
void increment_magnitude(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// |value| with `decimals` decimals, rounded to nearest with halves away from zero.
std::string fixed_magnitude(double magnitude, int decimals) {
  char buf[512];  // 309 integer digits at most, a point and 99 decimals
  // A tie at `decimals` needs an exact value with exactly decimals + 1 fractional digits, which
  // holds when the value is an odd multiple of 2^-(decimals + 1).
  bool tie = false;
  if (magnitude != 0.0) {
    int exponent;
    const double mantissa = std::frexp(magnitude, &exponent);
    auto m = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    int k = exponent - 53;
    while ((m & 1) == 0) {
      m >>= 1;
      ++k;
    }
    tie = -k == decimals + 1;
  }
  if (!tie) {
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
  }
  // Exact at one more decimal (the last digit is 5): drop it and round up.
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals + 1);
  std::string digits(buf, r.ptr - 1);
  if (!digits.empty() && digits.back() == '.') digits.pop_back();
  increment_magnitude(digits);
  return digits;
}

std::string assemble(bool negative, std::string digits, const Format& format) {
  if (format.trim_zeros) {
    const size_t point = digits.find('.');
    if (point != std::string::npos) {
      size_t end = digits.size();
      while (end > point + 1 && digits[end - 1] == '0') --end;
      if (end == point + 1) end = point;
      digits.resize(end);
    }
  }
  if (digits.find_first_not_of("0.") == std::string::npos) negative = false;  // no "-0"
  const size_t point = digits.find('.');
  const size_t int_len = point == std::string::npos ? digits.size() : point;
  std::string out;
  out.reserve(digits.size() + int_len / 3 + 1);
  if (negative) out.push_back('-');
  for (size_t i = 0; i < int_len; ++i) {
    if (format.group && i > 0 && (int_len - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  out.append(digits, int_len, std::string::npos);
  return out;
}

}  // namespace

std::string format_number(int64_t value, std::string_view format_text) {
  const Format format = format_or_default(format_text);
  const bool negative = value < 0;
  // The magnitude of INT64_MIN does not fit int64, so take it as unsigned.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
  std::string digits(buf, r.ptr);
  if (format.decimals > 0 && !format.trim_zeros) {
    digits.push_back('.');
    digits.append(static_cast<size_t>(format.decimals), '0');
  }
  return assemble(negative, std::move(digits), format);
}

std::string format_number(double value, std::string_view format_text) {
  const Format format = format_or_default(format_text);
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return assemble(std::signbit(value), fixed_magnitude(std::fabs(value), format.decimals), format);
}

double round_half_even(double value) {
  const double r = std::round(value);  // halves away from zero
  if (std::fabs(r - value) == 0.5) return 2.0 * std::round(value / 2.0);
  return r;
}

double round_half_even(double value, int decimals) {
  static constexpr double kPower10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (decimals <= 0) return round_half_even(value);
  if (decimals > 15) decimals = 15;
  if (!(std::fabs(value) < 1e16)) return value;  // already whole, or NaN / infinite
  const double p = kPower10[decimals];
  return round_half_even(value * p) / p;
}

std::string float_to_text(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

}  // namespace platform

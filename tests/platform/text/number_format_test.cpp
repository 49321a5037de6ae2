/*
 * Checks how numbers are rounded and turned into text, mostly through tables of inputs and
 * expected results that one loop compares. Two rounding rules meet here: format_number sends ties
 * away from zero, so 2.5 gives 3, while round_half_even sends them to the even neighbour, so 2.5
 * gives 2. float_to_text takes no format and writes just the digits needed to read the same float
 * back.
 */
#include "platform/text/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/device/console.h"

using platform::float_to_text;
using platform::format_number;
using platform::round_half_even;

// The lowest int64_t is a case of its own because its magnitude does not fit in the type, so it
// cannot simply be negated before its digits are written.
TEST(FormatNumber, IntegersTable) {
  struct Case {
    int64_t value;
    const char* format;
    const char* text;
  } cases[] = {
      {0, "N0", "0"},
      {999, "N0", "999"},
      {1000, "N0", "1,000"},
      {1000000, "N0", "1,000,000"},
      {-1234, "N0", "-1,234"},
      {-100, "N0", "-100"},
      {123456, "N2", "123,456.00"},
      {7, "N", "7.00"},
      {1234567, "0", "1234567"},
      {1234567, "0.##", "1234567"},
      {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
      {INT64_MAX, "N0", "9,223,372,036,854,775,807"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_number(c.value, c.format), c.text) << c.value << " " << c.format;
  // 2147483648 is too big for a 32-bit int, so the lowest value is written as a subtraction.
  EXPECT_EQ(format_number(int32_t{-2147483647 - 1}, "N0"), "-2,147,483,648");
}

// Grouping and trimming work on the rounded digits: 9999.5 carries to 10000 and gains a separator,
// and 1.005 under 0.## rounds to 1.00 and then loses its zeros.
TEST(FormatNumber, FractionsRoundHalfAwayFromZeroOnTheExactValue) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  } cases[] = {
      {2.5, "N0", "3"},
      {3.5, "N0", "4"},
      {-2.5, "N0", "-3"},
      {0.5, "N0", "1"},
      {9999.5, "N0", "10,000"},
      {0.125, "N2", "0.13"},
      {1.005, "N2", "1.00"},  // stored just below 1.005
      {2.675, "N2", "2.67"},  // stored just below 2.675
      {12345.678, "N1", "12,345.7"},
      {-1234567.891, "N2", "-1,234,567.89"},
      {0.0, "N2", "0.00"},
      {-0.0, "N0", "0"},
      {-0.001, "N2", "0.00"},  // rounds to zero: no sign
      {1e21, "N0", "1,000,000,000,000,000,000,000"},
      {2.5, "0.##", "2.5"},
      {2.0, "0.##", "2"},
      {1.005, "0.##", "1"},
      {0.125, "0.##", "0.13"},
      {999.999, "0.##", "1000"},
      {-3.14159, "0.###", "-3.142"},
      {1234.5, "0", "1235"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_number(c.value, c.format), c.text) << c.value << " " << c.format;
  EXPECT_EQ(format_number(std::numeric_limits<double>::quiet_NaN(), "N2"), "NaN");
  EXPECT_EQ(format_number(-std::numeric_limits<double>::infinity(), "N0"), "-Infinity");
  // A float is formatted by its exact value: 0.1f is a little above 0.1.
  EXPECT_EQ(format_number(0.1f, "N9"), "0.100000001");
}

TEST(FormatNumber, UnknownFormatWarnsAndWritesPlainInteger) {
  // The capture has to exist before the calls, since it counts the warnings they log.
  platform::ConsoleCapture capture;
  EXPECT_EQ(format_number(1234.5, "C2"), "1235");
  EXPECT_EQ(format_number(int64_t{1234}, "N123"), "1234");
  EXPECT_EQ(capture.count(platform::LogLevel::Warning), 2u);
}

TEST(RoundHalfEven, WholeNumbersAndDecimals) {
  struct Case {
    double value;
    int decimals;
    double rounded;
  } cases[] = {
      {2.5, 0, 2.0},   {3.5, 0, 4.0},   {-2.5, 0, -2.0}, {-3.5, 0, -4.0}, {0.5, 0, 0.0},
      {1.5, 0, 2.0},   {2.4999, 0, 2.0}, {2.5001, 0, 3.0}, {-0.4, 0, -0.0}, {1e300, 0, 1e300},
      {0.125, 2, 0.12}, {0.375, 2, 0.38}, {1.25, 1, 1.2},  {12.345678, 3, 12.346},
  };
  // EXPECT_DOUBLE_EQ allows a difference of 4 ULPs and takes 0.0 and -0.0 as equal.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(round_half_even(c.value, c.decimals), c.rounded) << c.value << " @" << c.decimals;
}

// Negative zero keeps its sign here, while format_number drops it. One third needs eight digits to
// be told from its neighbouring floats.
TEST(FloatToText, ShortestRoundTripOfSinglePrecision) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.1f, "0.1"},     {2.0f, "2"},        {1000.0f, "1000"},   {0.02f * 100.0f, "2"},
      {-0.4f, "-0.4"},   {1.0f / 3.0f, "0.33333334"}, {16777216.0f, "16777216"}, {-0.0f, "-0"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(float_to_text(c.value), c.text);
}

// GameManager.SayilariKisalt over its unit boundaries and the values a server may send.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ui/number_shortening.h"

namespace shell_test {
namespace {

// Pins the text that SayilariKisalt gives for a float, first with a table of exact strings, then
// at the far ends of the float range. The unit is chosen before rounding, so 999999 reads 1000K
// and not 1M, while -5000 comes back unshortened.
TEST(SayilariKisalt, ShortensByTheLargestUnitReached) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float number;
    std::string text;
  } cases[] = {
      {999.0f, "999"},
      {1000.0f, "1K"},
      {1500.0f, "1.5K"},
      {999999.0f, "1000K"},
      {1234567.0f, "1.23M"},
      {2.5e9f, "2.5B"},
      {3e12f, "3T"},
      {999999995904.0f, "1T"},  // the single-precision 10^12 itself
      {0.4f, "0"},
      {-5000.0f, "-5000"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(SayilariKisalt(c.number), c.text) << c.number;
}

TEST(SayilariKisalt, NearTheFloatLimitStaysInTrillions) {
  const std::string max = SayilariKisalt(std::numeric_limits<float>::max());
  // Float max is about 3.4028e38, so dividing by 10^12 leaves 27 digits; stopping here also keeps
  // back() off an empty string.
  ASSERT_GE(max.size(), 27u);
  EXPECT_EQ(max.back(), 'T');
  EXPECT_EQ(max.substr(0, 4), "3402");
  EXPECT_EQ(SayilariKisalt(-std::numeric_limits<float>::max()).front(), '-');
}

}  // namespace
}  // namespace shell_test

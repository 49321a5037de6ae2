// The seeded random source: one seed gives one sequence, draws stay within their closed range and
// reach both ends, and a range that is empty or as wide as int32 is handled.

#include "platform/device/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace {

std::vector<int32_t> draws(platform::Random& r, int n, int32_t lo, int32_t hi) {
  std::vector<int32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(r.range(lo, hi));
  return out;
}

TEST(SeededRandom, OneSeedGivesOneSequenceAndAnotherSeedAnother) {
  platform::SeededRandom a(42), b(42), c(43);
  const std::vector<int32_t> first = draws(a, 50, -90, 89);
  EXPECT_EQ(first, draws(b, 50, -90, 89));
  EXPECT_NE(first, draws(c, 50, -90, 89));
}

TEST(SeededRandom, DrawsCoverTheClosedRangeAndNothingElse) {
  platform::SeededRandom r(7);
  std::set<int32_t> seen;
  for (int32_t v : draws(r, 4000, -90, 89)) {
    ASSERT_GE(v, -90);
    ASSERT_LE(v, 89);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 180u);  // every value, both ends included
}

TEST(SeededRandom, EmptyAndFullRanges) {
  platform::SeededRandom r(1);
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(9, 3), 9);  // hi below lo: lo
  constexpr int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  std::set<bool> negative;
  for (int32_t v : draws(r, 64, lo, hi)) negative.insert(v < 0);
  EXPECT_EQ(negative.size(), 2u);
}

}  // namespace

// The shipped client signed in and resting in the HUD: its frames (the frame step and the draw
// through the headless renderer) allocate nothing once warm. A message that arrives late (on a
// loaded machine the server's last pushes may) is not a steady frame, so the frames are measured
// in spans of 120 and one span must be clean; an allocation in every frame fails every span.

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/support/allocation_counter.h"
#include "tests/support/signed_in_client.h"

namespace {

TEST(ShippedHud, ASteadyFrameAllocatesNothing) {
  if (!platform::testing::counting_available()) GTEST_SKIP() << "allocations are not counted under the sanitiser";
  test_support::SignedInClient c;
  ASSERT_TRUE(c.ok()) << c.error;
  platform::SdlSceneRunner& runner = c.client->runner();
  for (int i = 0; i < 120; ++i) runner.step();  // warm: every buffer has its size
  std::vector<long> spans;
  spans.reserve(5);
  for (int span = 0; span < 5 && (spans.empty() || spans.back() != 0); ++span) {
    const long before = platform::testing::allocation_count();
    for (int i = 0; i < 120; ++i) runner.step();
    spans.push_back(platform::testing::allocation_count() - before);
  }
  EXPECT_EQ(spans.back(), 0) << "allocations in each span of 120 frames: " << testing::PrintToString(spans);
}

}  // namespace

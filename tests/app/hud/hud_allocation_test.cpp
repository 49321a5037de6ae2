// The shipped client signed in and resting in the HUD: its frames (the frame step and the draw
// through the headless renderer) allocate nothing once warm.

#include <gtest/gtest.h>

#include "tests/platform/support/allocation_counter.h"
#include "tests/support/signed_in_client.h"

namespace {

TEST(ShippedHud, ASteadyFrameAllocatesNothing) {
  if (!platform::testing::counting_available()) GTEST_SKIP() << "allocations are not counted under the sanitiser";
  test_support::SignedInClient c;
  ASSERT_TRUE(c.ok()) << c.error;
  platform::SdlSceneRunner& runner = c.client->runner();
  for (int i = 0; i < 120; ++i) runner.step();  // warm: every buffer has its size
  const long before = platform::testing::allocation_count();
  for (int i = 0; i < 120; ++i) runner.step();
  EXPECT_EQ(platform::testing::allocation_count() - before, 0) << "allocations in 120 frames of the resting HUD";
}

}  // namespace

// The frame pacer holds the rate by what it measures: frames that come back early are slept up to
// their deadline, late ones are made up within a frame, and a long stall does not cause a rush.

#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/frame_pacer.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using Clock = FramePacer::Clock;

TEST(FramePacerTest, SleepsWhatIsLeftOfEachFrameAndNoMore) {
  struct Case {
    const char* what;
    std::vector<int> work_ms;   // how long each frame took before the pacer was asked
    std::vector<int> sleep_ms;  // what it should sleep after each; the first frame starts the count
  };
  // 20 ms frames: 50 frames a second, so the numbers stay whole.
  const Case cases[] = {
      {"a backend that returns at once is held at the rate", {1, 1, 1}, {0, 19, 19}},
      {"a real vsync wait leaves nothing to sleep", {20, 20, 20}, {0, 0, 0}},
      {"a late frame is made up by the next", {1, 25, 5}, {0, 0, 10}},
      {"a stall is not made up", {1, 100, 5, 5}, {0, 0, 15, 15}},
  };
  for (const Case& c : cases) {
    FramePacer pacer(50);
    Clock::time_point now{};
    for (size_t i = 0; i < c.work_ms.size(); ++i) {
      now += milliseconds(c.work_ms[i]);
      const auto sleep = pacer.delay(now);
      EXPECT_EQ(std::chrono::duration_cast<milliseconds>(sleep).count(), c.sleep_ms[i]) << c.what << ", frame " << i;
      now += sleep;
    }
  }
}

}  // namespace
}  // namespace platform

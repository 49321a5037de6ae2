// A steady frame allocates nothing: updates, late updates, waiting routines and repeating calls.

#include <gtest/gtest.h>

#include "platform/loop/scene_fixture.h"
#include "tests/platform/support/allocation_counter.h"

namespace platform {
namespace {

struct Mover : ComponentOf<Mover> {
  float x = 0;
  int ticks = 0;
  void update() override { x += scene().time().delta_time; }
  void late_update() override { game_object().set_local_position({x, 0, 0}); }
  Routine pulse() {
    for (;;) {
      co_await wait_seconds(0.3f);
      ++ticks;
      co_await next_frame();
    }
  }
};

TEST(FrameAllocationTest, SteadyFramesAllocateNothing) {
  if (!testing::counting_available()) GTEST_SKIP() << "allocation counting is off under the address sanitiser";
  SceneFixture f;
  int repeats = 0;
  for (int i = 0; i < 200; ++i) {
    GameObject& o = f.scene.create_object("Ship" + std::to_string(i));
    auto& m = o.add_component<Mover>();
    m.start_routine(m.pulse());
    if (i % 10 == 0) m.invoke_repeating(0.1f, 0.2f, [&repeats] { ++repeats; });
  }
  f.loop.add_stage(Stage::Render, [] {});
  f.step(5);  // starts done, lists settled
  const long before = testing::allocation_count();
  f.step(50);
  EXPECT_EQ(testing::allocation_count() - before, 0);
  EXPECT_GT(repeats, 0);
  EXPECT_GT(f.scene.find("Ship0")->get_component<Mover>()->ticks, 5);
}

}  // namespace
}  // namespace platform

// A steady frame allocates nothing: updates, late updates, waiting routines and repeating calls,
// and pooled objects switched on and off as a projectile pool does.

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

// A pooled object's part that switches on a second pooled object when it is enabled, so one
// activation runs another inside its hooks.
struct Chained : ComponentOf<Chained> {
  GameObject* next = nullptr;
  int enables = 0;
  int execution_order() const override { return 5; }
  void on_enable() override {
    ++enables;
    if (next) next->set_active(true);
  }
};

TEST(FrameAllocationTest, SwitchingPooledObjectsOnAndOffAllocatesNothingOnceWarm) {
  if (!testing::counting_available()) GTEST_SKIP() << "allocation counting is off under the address sanitiser";
  SceneFixture f;
  std::vector<GameObject*> pool;
  for (int i = 0; i < 40; ++i) {
    GameObject& o = f.scene.create_object("Ball" + std::to_string(i));
    o.add_component<Mover>();
    GameObject& spark = f.scene.create_object("Spark", &o);
    spark.add_component<Mover>();
    spark.add_component<Chained>();
    pool.push_back(&o);
  }
  GameObject& trail = f.scene.create_object("Trail");
  trail.add_component<Mover>();
  trail.set_active(false);
  pool[0]->find("Spark")->get_component<Chained>()->next = &trail;
  const auto cycle = [&] {
    for (GameObject* o : pool) o->set_active(false);
    trail.set_active(false);
    f.step(1);
    for (GameObject* o : pool) o->set_active(true);
    f.step(1);
  };
  for (int i = 0; i < 3; ++i) cycle();  // warm
  const long before = testing::allocation_count();
  for (int i = 0; i < 20; ++i) cycle();
  EXPECT_EQ(testing::allocation_count() - before, 0);
  EXPECT_TRUE(trail.active_self());  // the nested activation ran
  EXPECT_EQ(pool[0]->find("Spark")->get_component<Chained>()->enables, 24);
}

}  // namespace
}  // namespace platform

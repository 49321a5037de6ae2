// The cost of one frame step: an empty scene as the baseline, then a scene of the size the game
// must hold in view (500 ships, 200 entities, 2,000 projectiles), each a component with a small
// per-frame step and a few with a running routine.

#include <benchmark/benchmark.h>

#include "platform/loop/routine.h"
#include "platform/loop/scene_fixture.h"
#include "platform/scene/component.h"

namespace {

class Drifter : public platform::ComponentOf<Drifter> {
 public:
  void update() override {
    auto p = game_object().local_position();
    p.x += 0.01f;
    game_object().set_local_position(p);
  }
};

class Blinker : public platform::ComponentOf<Blinker> {
 public:
  void start() override { start_routine(blink()); }

 private:
  platform::Routine blink() {
    for (;;) {
      game_object().set_local_position({});
      co_await platform::wait_seconds(0.05f);
    }
  }
};

void populate(platform::Scene& scene, int count, bool with_routine) {
  for (int i = 0; i < count; ++i) {
    auto& obj = scene.create_object("Obj");
    obj.add_component<Drifter>();
    if (with_routine) obj.add_component<Blinker>();
  }
}

void BM_EmptyFrame(benchmark::State& state) {
  platform::SceneFixture f;
  f.step(2, 1.0f / 60);
  for (auto _ : state) f.step(1, 1.0f / 60);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameAtScale(benchmark::State& state) {
  platform::SceneFixture f;
  populate(f.scene, 500, true);    // ships: movement plus a timed routine each
  populate(f.scene, 200, false);   // world entities
  populate(f.scene, 2000, false);  // projectiles
  f.step(2, 1.0f / 60);
  for (auto _ : state) f.step(1, 1.0f / 60);
  state.counters["components"] = 500 * 2 + 200 + 2000;
}
BENCHMARK(BM_FrameAtScale)->Unit(benchmark::kMicrosecond);

}  // namespace

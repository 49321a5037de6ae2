#pragma once
// The shipped game composed on a scene of its own with a fixed clock and 2D physics, as the sea,
// combat and entity benchmarks measure it. ok() is false (with one line naming the benchmark on
// stderr) when the composition fails. measure_frames() times its frame loop.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/game_composition.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/wall_clock.h"
#include "platform/physics/physics_world.h"
#include "platform/res/resources.h"
#include "platform/scene/scene.h"
#include "tests/platform/support/allocation_counter.h"

namespace bench {

// The measured frames' times in milliseconds, sorted, and their allocations per frame.
struct FrameTimes {
  std::vector<double> ms;
  double allocs_per_frame = 0;
  double median() const { return ms[ms.size() / 2]; }
  double p99() const { return ms[static_cast<size_t>(0.99 * static_cast<double>(ms.size()))]; }
};

struct ComposedGame {
  explicit ComposedGame(const char* name) : game(game::compose_game(scene, NAVAL_ASSETS_DIR, services_with_resources())) {
    if (!game->ok()) {
      std::fprintf(stderr, "%s: %s\n", name, game->error_text().c_str());
      return;
    }
    platform::PhysicsWorld2D::of(scene).attach(loop);
  }
  bool ok() const { return game->ok(); }

  // Steps `warm` frames, then times `measured` more at 60 per second; before_frame(i) runs ahead
  // of frame i, outside the timing.
  template <class BeforeFrame>
  FrameTimes measure_frames(int warm, int measured, BeforeFrame before_frame) {
    using Clock = std::chrono::steady_clock;
    FrameTimes t;
    t.ms.reserve(static_cast<size_t>(measured));
    long allocations = 0;
    for (int i = 0; i < warm + measured; ++i) {
      before_frame(i);
      const long before = platform::testing::allocation_count();
      const auto start = Clock::now();
      loop.step(1.0f / 60);
      const auto end = Clock::now();
      if (i < warm) continue;
      allocations += platform::testing::allocation_count() - before;
      t.ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(t.ms.begin(), t.ms.end());
    t.allocs_per_frame = static_cast<double>(allocations) / measured;
    return t;
  }
  FrameTimes measure_frames(int warm, int measured) {
    return measure_frames(warm, measured, [](int) {});
  }

  platform::FixedClock clock{platform::from_civil(platform::CivilTime{2024, 1, 1, 0, 0, 0, 0, 1})};
  platform::Scene scene;
  platform::FrameLoop loop{scene, clock};
  platform::Resources resources{NAVAL_ASSETS_DIR};
  GameServices services;
  std::unique_ptr<game::Composition> game;

 private:
  GameServices& services_with_resources() {
    services.resources = &resources;
    return services;
  }
};

}  // namespace bench

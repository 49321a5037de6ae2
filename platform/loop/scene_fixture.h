#pragma once
// A Scene with a FrameLoop and a FixedClock, for tests: step N frames of a fixed dt. The wall clock
// advances with the unscaled steps.
//
//   platform::SceneFixture f;            // clock at 2024-01-01 00:00 UTC, offset 0
//   auto& obj = f.scene.create_object("A");
//   f.step(20, 0.1f);

#include "platform/loop/frame_loop.h"
#include "platform/loop/wall_clock.h"
#include "platform/scene/scene.h"

namespace platform {

struct SceneFixture {
  FixedClock clock{from_civil(CivilTime{2024, 1, 1, 0, 0, 0, 0, 1})};
  Scene scene;
  FrameLoop loop{scene, clock};

  void step(int frames = 1, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) {
      clock.advance_seconds(dt);
      loop.step(dt);
    }
  }
  // Steps until `seconds` of unscaled time have passed (rounded up to whole frames).
  void run_for(float seconds, float dt = 0.1f) {
    int frames = static_cast<int>(seconds / dt + 0.999f);
    step(frames, dt);
  }
  const Time& time() const { return loop.time(); }
};

}  // namespace platform

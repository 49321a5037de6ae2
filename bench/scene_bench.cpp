// The frame at the scale the sea must hold, through the real draw path: the world and the UI
// written into the draw list and drawn by the SDL software renderer into the headless target.
// Prints one line for the full counts and one for half of them, so the cost can be seen to grow
// linearly:
//   scene: ships=500 entities=200 projectiles=2000 labels_changed=50 frame_ms_median=X allocs_per_frame=Y
// allocs_per_frame counts operator new and SDL's allocator over the measured frames.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/frame_loop.h"
#include "platform/loop/wall_clock.h"
#include "platform/scene/scene.h"
#include "platform/sdl/scene_runner.h"
#include "platform/sdl/sdl_front_end.h"
#include "platform/ui/event_system.h"
#include "tests/platform/support/allocation_counter.h"
#include "tests/platform/support/sea_scene.h"

namespace {

constexpr int kWarmFrames = 120, kMeasuredFrames = 240;  // the warm frames see every position the motion takes

bool run(platform::SdlFrontEnd& fe, const platform::SeaSceneCounts& counts) {
  using namespace platform;
  FixedClock clock{from_civil(CivilTime{2024, 1, 1, 0, 0, 0, 0, 1})};
  Scene scene;
  FrameLoop loop{scene, clock};
  scene.create_object("EventSystem").add_component<EventSystem>();
  SeaScene sea(scene, counts);
  SdlSceneRunner runner(fe, scene, loop, nullptr, /*audio=*/false);
  int frame = 0;
  loop.add_stage(Stage::Update, [&] { sea.advance(frame); });

  std::vector<double> ms;
  ms.reserve(kMeasuredFrames);
  long allocations = 0;
  for (int i = 0; i < kWarmFrames + kMeasuredFrames; ++i, ++frame) {
    const long before = testing::allocation_count();
    const auto start = std::chrono::steady_clock::now();
    runner.step();
    const auto end = std::chrono::steady_clock::now();
    if (i < kWarmFrames) continue;
    allocations += testing::allocation_count() - before;
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
  std::printf("scene: ships=%d entities=%d projectiles=%d labels_changed=%d frame_ms_median=%.2f allocs_per_frame=%g\n",
              counts.ships, counts.entities, counts.projectiles, counts.labels_changed, ms[ms.size() / 2],
              static_cast<double>(allocations) / kMeasuredFrames);
  return true;
}

}  // namespace

int main() {
  platform::testing::count_sdl_allocations();
  platform::FrontEndOptions o;
  o.headless = true;
  o.width = 1600;
  o.height = 900;
  o.assets_dir = NAVAL_ASSETS_DIR;
  std::string error;
  std::unique_ptr<platform::SdlFrontEnd> fe = platform::SdlFrontEnd::open(o, &error);
  if (!fe) {
    std::fprintf(stderr, "scene: %s\n", error.c_str());
    return 1;
  }
  run(*fe, {500, 200, 2000, 50});
  run(*fe, {250, 100, 1000, 25});
  return 0;
}

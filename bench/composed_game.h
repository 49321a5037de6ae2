#pragma once
// The shipped game composed on a scene of its own with a fixed clock and 2D physics, as the sea,
// combat and entity benchmarks measure it. ok() is false (with one line naming the benchmark on
// stderr) when the composition fails.

#include <cstdio>
#include <memory>

#include "app/game_composition.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/wall_clock.h"
#include "platform/physics/physics_world.h"
#include "platform/res/resources.h"
#include "platform/scene/scene.h"

namespace bench {

struct ComposedGame {
  explicit ComposedGame(const char* name) : game(game::compose_game(scene, NAVAL_ASSETS_DIR, services_with_resources())) {
    if (!game->ok()) {
      std::fprintf(stderr, "%s: %s\n", name, game->error_text().c_str());
      return;
    }
    platform::PhysicsWorld2D::of(scene).attach(loop);
  }
  bool ok() const { return game->ok(); }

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

// Combat at scale, one line per size:
//   combat: ships=500 entities=200 projectiles=2000 texts=200 frame_ms_median=X frame_ms_p99=Y allocs_per_frame=Z
// The composed game, headless (no renderer), with other players' ships from the ship template
// and system ships with their body and hit area, and cannonballs, rockets and harpoons kept in
// flight between them (each one that lands is replaced at once) and damage texts kept on show.
// Frames of 1/60 s after a warm-up that fills the pools; allocs counts operator new per frame.
// The same line follows at half the counts, to show the cost growing with them.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/game_composition.h"
#include "bench/bench_support.h"
#include "bench/composed_game.h"
#include "model/entities/system_ship.h"
#include "model/player.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/wall_clock.h"
#include "platform/net/network_identity.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/res/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "world/projectile_system.h"

namespace {

using platform::GameObject;
using platform::Vec3;

using bench::ComposedGame;
using bench::Lcg;
using bench::Watching;

void run(int ships, int entities, size_t projectiles, size_t texts) {
  constexpr int kWarmFrames = 240, kMeasuredFrames = 300;
  ComposedGame composed("combat");
  if (!composed.ok()) return;
  platform::Scene& scene = composed.scene;
  platform::FrameLoop& loop = composed.loop;
  std::unique_ptr<game::Composition>& game = composed.game;
  platform::SceneLoader loader(scene, game->registry, NAVAL_ASSETS_DIR);
  const platform::LoadResult t = loader.load_template("templates/ship.json");
  if (!t.ok()) {
    std::fprintf(stderr, "combat: %s\n", t.error_text().c_str());
    return;
  }
  loop.step(1.0f / 60);  // the managers and the projectile pools start
  world::ProjectileSystem* system = world::ProjectileSystem::of(scene);
  if (!system) {
    std::fprintf(stderr, "combat: no projectile system in the shipped scene\n");
    return;
  }

  Watching watching;
  Lcg rng{11};
  std::vector<GameObject*> targets;
  for (int i = 0; i < ships; ++i) {
    GameObject& o = scene.instantiate(*t.roots.front());
    auto* id = o.get_component<platform::net::NetworkIdentity>();
    id->set_net_id(static_cast<uint32_t>(100 + i));
    id->set_context(&watching);
    id->collect_behaviours();
    Player& p = *o.get_component<Player>();
    p.teleport({rng.next() * 150 - 130, rng.next() * 100 + 70, 0});
    p.set_oyuncuadi("Gemi" + std::to_string(i));
    p.set_OyunaGirisYapildimi(true);
    p.set_MaksCan(1000);
    p.set_Can(1000);
    targets.push_back(&o);
  }
  for (int i = 0; i < entities; ++i) {
    GameObject& o = scene.create_object("SistemGemisi");
    o.set_tag("SistemGemisi");
    o.set_position({rng.next() * 150 - 130, rng.next() * 100 + 70, 0});
    scene.create_object("Gemi", &o).add_component<platform::SpriteRenderer>();
    GameObject& merkez = scene.create_object("Merkez", &o);
    merkez.set_tag("Merkez");
    merkez.add_component<platform::CircleCollider2D>().radius = 0.8f;
    o.add_component<SistemGemisiKontrol>().Can = 5000;
    targets.push_back(&o);
  }
  // Keep the counts: every projectile that lands is replaced, a third of them rockets and
  // harpoons; the texts are topped up.
  size_t next = 0;
  auto top_up = [&] {
    const size_t n = targets.size();
    while (system->balls().size() + system->rockets().size() + system->harpoons().size() < projectiles) {
      GameObject* from = targets[next++ % n];
      GameObject* to = targets[(next * 7) % n];
      const Vec3 at = from->position();
      switch (next % 6) {
        case 0: system->launch_rocket(at, to, from, 100); break;
        case 1: system->launch_harpoon(at, to, 0, 0.8f, 0); break;
        default: system->launch_ball(at, to, static_cast<int32_t>(next % 3), 0, 0, next % 5 == 0 ? 120 : 0, false, false, false);
      }
    }
    while (system->texts().size() < texts) {
      const auto i = next++;
      system->HasarTextYarat(targets[i % n]->position(), 99, 0, i % 2 == 0);
    }
  };
  loop.add_stage(platform::Stage::Update, top_up);

  const bench::FrameTimes frames = composed.measure_frames(kWarmFrames, kMeasuredFrames);
  std::printf("combat: ships=%d entities=%d projectiles=%zu texts=%zu frame_ms_median=%.3f frame_ms_p99=%.3f "
              "allocs_per_frame=%g\n",
              ships, entities, projectiles, texts, frames.median(), frames.p99(),
              frames.allocs_per_frame);
}

}  // namespace

int main() {
  run(500, 200, 2000, 200);
  run(250, 100, 1000, 100);
  return 0;
}

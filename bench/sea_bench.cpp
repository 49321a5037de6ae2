// The sea's two hot paths, each printed as one line:
//   replan: N=500 total_ms=X p99_us=Y allocs=Z
//     500 seeded replans of a path follower on the shipped maps (scenes/world.json): each a new
//     destination in another cell, so each one searches; the follower is put at a random open
//     point of a random map first (not timed). allocs counts operator new over the 500.
//   sail: ships=500 frame_ms_median=X allocs_per_frame=Y
//     the composed game, headless (no renderer), with 500 other players' ships from the ship
//     template sailing on the shipped maps: each ship that arrives gets a new target, as a
//     client does when the server's target comes. Frames of 1/60 s after a warm-up.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/game_composition.h"
#include "bench/bench_support.h"
#include "bench/composed_game.h"
#include "model/player.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/wall_clock.h"
#include "platform/nav/nav_world.h"
#include "platform/nav/path_follower.h"
#include "platform/net/network_identity.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/res/resources.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "tests/platform/support/allocation_counter.h"

namespace {

using bench::ComposedGame;
using bench::Lcg;
using bench::Watching;

using Clock = std::chrono::steady_clock;
using platform::Vec2;
using platform::Vec3;

// A small deterministic generator: the same points on every run.
// A random open point of grid g.
Vec3 open_point(platform::nav::NavWorld& nav, const platform::nav::NavGrid& g, Lcg& rng) {
  const Vec2 e = g.extent();
  const Vec2 p{g.origin().x + rng.next() * e.x, g.origin().y + rng.next() * e.y};
  const auto node = nav.nearest_walkable(p);
  return node ? Vec3{node->x, node->y, 0} : Vec3{p.x, p.y, 0};
}

void replan() {
  constexpr int kReplans = 500, kWarm = 50;
  platform::Scene scene;
  platform::ComponentRegistry registry;
  platform::nav::register_nav_components(registry);
  platform::SceneLoader loader(scene, registry, NAVAL_ASSETS_DIR);
  loader.skip_unknown_components = true;
  if (!loader.load_scene("scenes/world.json").ok()) {
    std::fprintf(stderr, "replan: the sea did not load\n");
    return;
  }
  platform::nav::NavWorld& nav = platform::nav::NavWorld::of(scene);
  const std::vector<platform::nav::NavGrid>& grids = nav.grids();
  platform::GameObject& ship = scene.create_object("Ship");
  auto& follower = ship.add_component<platform::nav::PathFollower>();

  Lcg rng{2024};
  std::vector<double> us;
  us.reserve(kReplans);
  long allocations = 0;
  for (int i = 0; i < kWarm + kReplans; ++i) {
    const platform::nav::NavGrid& g = grids[static_cast<size_t>(rng.next() * static_cast<float>(grids.size())) % grids.size()];
    follower.teleport(open_point(nav, g, rng));
    Vec3 goal = open_point(nav, g, rng);
    while (g.cell_of(goal.xy()) == g.cell_of(ship.position().xy())) goal = open_point(nav, g, rng);
    const long before = platform::testing::allocation_count();
    const auto start = Clock::now();
    follower.set_destination(goal);
    const auto end = Clock::now();
    if (i < kWarm) continue;
    allocations += platform::testing::allocation_count() - before;
    us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  double total = 0;
  for (double u : us) total += u;
  std::sort(us.begin(), us.end());
  std::printf("replan: N=%d total_ms=%.3f p99_us=%.1f allocs=%ld\n", kReplans, total / 1000,
              us[static_cast<size_t>(0.99 * static_cast<double>(us.size()))], allocations);
}

void sail() {
  constexpr int kShips = 500, kWarmFrames = 300, kMeasuredFrames = 300;
  ComposedGame composed("sail");
  if (!composed.ok()) return;
  platform::Scene& scene = composed.scene;
  platform::FrameLoop& loop = composed.loop;
  std::unique_ptr<game::Composition>& game = composed.game;
  platform::SceneLoader loader(scene, game->registry, NAVAL_ASSETS_DIR);
  const platform::LoadResult t = loader.load_template("templates/ship.json");
  if (!t.ok()) {
    std::fprintf(stderr, "sail: %s\n", t.error_text().c_str());
    return;
  }
  loop.step(1.0f / 60);  // the managers start

  Watching watching;
  platform::nav::NavWorld& nav = platform::nav::NavWorld::of(scene);
  const std::vector<platform::nav::NavGrid>& grids = nav.grids();
  Lcg rng{7};
  std::vector<Player*> ships;
  for (int i = 0; i < kShips; ++i) {
    platform::GameObject& o = scene.instantiate(*t.roots.front());
    auto* id = o.get_component<platform::net::NetworkIdentity>();
    id->set_net_id(static_cast<uint32_t>(100 + i));
    id->set_context(&watching);
    id->collect_behaviours();
    Player& p = *o.get_component<Player>();
    const platform::nav::NavGrid& g = grids[static_cast<size_t>(i) % grids.size()];
    p.teleport(open_point(nav, g, rng));
    p.set_oyuncuadi("Gemi" + std::to_string(i));
    p.SyncOyuncuAdiYazdir({}, {});
    p.set_OyunaGirisYapildimi(true);
    p.set_MaksCan(1000);
    p.set_Can(1000);
    p.set_oyuncuKullanilanGemiId(i % 32);
    if (auto* body = p.ship_sprite()) body->set_sprite(p.GemiAnimasyon[static_cast<size_t>(2 * (i % 32))]);
    ships.push_back(&p);
  }
  // A ship that has arrived gets its next target, as from the server.
  loop.add_stage(platform::Stage::Update, [&] {
    for (Player* p : ships) {
      platform::nav::PathFollower* f = p->follower();
      if (!f || f->moving()) continue;
      const Vec3 p3 = p->game_object().position();
      if (const platform::nav::NavGrid* g = nav.grid_at(p3.xy())) p->GemiHareketEttir(p->target, open_point(nav, *g, rng));
    }
  });

  const bench::FrameTimes frames = composed.measure_frames(kWarmFrames, kMeasuredFrames);
  std::printf("sail: ships=%d frame_ms_median=%.3f allocs_per_frame=%g\n", kShips, frames.median(),
              frames.allocs_per_frame);
}

}  // namespace

int main() {
  replan();
  sail();
  return 0;
}

// World entities at scale, one line:
//   entities: n=200 frame_ms_median=X registry_search_us=Y tag_walk_us=Z allocs_per_frame=W
// The composed game, headless (no renderer), with my ship from the ship template and 200 world
// entities from their templates (system ships, sea creatures, tentacles and chests) round it,
// about half within the 40 units of the fade, each coming and going as my ship moves to and fro.
// frame_ms_median: a frame of 1/60 s; allocs counts operator new per frame. Beside it, in the
// same scene and run, the assistant captain's choice of the nearest target: through the
// registries (registry_search_us) and through a walk of the tree by tag with the same distance
// tests (tag_walk_us), each the median of many searches.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/game_composition.h"
#include "bench/bench_support.h"
#include "bench/composed_game.h"
#include "model/player.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/wall_clock.h"
#include "platform/net/network_identity.h"
#include "platform/physics/physics_world.h"
#include "platform/res/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "tests/platform/support/allocation_counter.h"
#include "world/combat.h"
#include "world/world_entities.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::GameObject;
using platform::Vec3;

constexpr int kEntities = 200;
constexpr platform::Vec2 kCentre{104.4f, 276.4f};

// The same choice as the captain's, by a walk of the tree by tag.
GameObject* tag_walk_choice(const platform::Scene& scene, Vec3 from, std::vector<GameObject*>& found) {
  GameObject* best = nullptr;
  float best_d = std::numeric_limits<float>::infinity();
  for (const char* tag : {"SistemGemisi", "Tentakel", "DenizYaratigi", "Sandik"}) {
    scene.find_with_tag(tag, found);
    const bool alive_only = std::string_view(tag) != "Sandik";
    for (GameObject* o : found) {
      const Vec3 p = o->position();
      const float d = (p.x - from.x) * (p.x - from.x) + (p.y - from.y) * (p.y - from.y) + (p.z - from.z) * (p.z - from.z);
      if (d >= best_d) continue;
      if (alive_only) {
        const auto can = world::health_of(*o);
        if (!can || *can < 1) continue;
      }
      best = o;
      best_d = d;
    }
  }
  return best;
}

template <class F>
double median_us(F&& search, int rounds, int per_round) {
  std::vector<double> us;
  for (int r = 0; r < rounds; ++r) {
    const auto start = Clock::now();
    for (int i = 0; i < per_round; ++i) search();
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / per_round);
  }
  std::sort(us.begin(), us.end());
  return us[us.size() / 2];
}

}  // namespace

int main() {
  constexpr int kWarmFrames = 120, kMeasuredFrames = 300;
  bench::ComposedGame composed("entities");
  if (!composed.ok()) return 1;
  platform::Scene& scene = composed.scene;
  platform::FrameLoop& loop = composed.loop;
  std::unique_ptr<game::Composition>& game = composed.game;
  platform::SceneLoader loader(scene, game->registry, NAVAL_ASSETS_DIR);
  bench::Watching watching;
  uint32_t next_id = 100;
  auto spawn = [&](const std::string& file, platform::Vec2 at, bool mine = false) -> GameObject* {
    const platform::LoadResult t = loader.load_template(file);
    if (!t.ok()) {
      std::fprintf(stderr, "entities: %s\n", t.error_text().c_str());
      return nullptr;
    }
    GameObject& o = scene.instantiate(*t.roots.front());
    o.set_position({at.x, at.y, 0});
    auto* id = o.get_component<platform::net::NetworkIdentity>();
    id->set_net_id(next_id++);
    id->set_context(&watching);
    id->set_owned(mine);
    id->set_local_player(mine);
    id->collect_behaviours();
    return &o;
  };
  GameObject* me = spawn("templates/ship.json", kCentre, true);
  if (!me) return 1;
  Player& ship = *me->get_component<Player>();
  ship.teleport({kCentre.x, kCentre.y, 0});
  ship.set_OyunaGirisYapildimi(true);
  ship.set_MaksCan(1000);
  ship.set_Can(1000);

  bench::Lcg rng{23};
  const char* files[] = {"templates/system_ship.json", "templates/system_ship.json", "templates/sea_creature.json",
                         "templates/tentacle.json", "templates/sparkle_chest.json"};
  for (int i = 0; i < kEntities; ++i) {
    // Within 80 units of my ship: about a quarter of them within the 40 of the fade at a time.
    const float a = rng.next() * 6.2831853f, r = 80 * std::sqrt(rng.next());
    GameObject* o = spawn(files[i % 5], {kCentre.x + r * std::cos(a), kCentre.y + r * std::sin(a)});
    if (!o) return 1;
    if (auto* s = o->get_component<SistemGemisiKontrol>()) s->Can = 1500;
    if (auto* c = o->get_component<SistemYaratikKontrol>()) c->Can = 900;
    if (auto* t = o->get_component<TentakelKontrol>()) t->Can = 2500;
  }
  loop.step(1.0f / 60);

  // My ship sways 30 units to and fro every 4 s, so entities keep fading in and out.
  const bench::FrameTimes frames = composed.measure_frames(kWarmFrames, kMeasuredFrames, [&](int i) {
    const float x = kCentre.x + 30 * std::sin(static_cast<float>(i) / 60 * 1.5707963f);
    me->set_position({x, kCentre.y, 0});
  });

  const world::WorldEntities& registries = world::WorldEntities::of(scene);
  const Vec3 from = me->position();
  GameObject* by_registry = nullptr;
  GameObject* by_tags = nullptr;
  std::vector<GameObject*> found;
  found.reserve(kEntities);
  const double registry_us = median_us(
      [&] { by_registry = world::captain_choice(registries, from, {true, true, true, true}); }, 31, 200);
  const double walk_us = median_us([&] { by_tags = tag_walk_choice(scene, from, found); }, 31, 200);
  if (by_registry != by_tags) std::fprintf(stderr, "entities: the two searches chose differently\n");

  std::printf("entities: n=%zu frame_ms_median=%.3f registry_search_us=%.2f tag_walk_us=%.2f allocs_per_frame=%g\n",
              registries.size(), frames.median(), registry_us, walk_us, frames.allocs_per_frame);
  return 0;
}

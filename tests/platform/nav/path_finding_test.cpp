// Path finding on the shipped sea: the grids come from scenes/world.json (the maps' NavAreas and
// the islands' NavObstacles), loaded as the local server loads it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/loop/scene_fixture.h"
#include "platform/nav/nav_world.h"
#include "platform/nav/path_follower.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"

namespace {

using platform::Vec2;
using platform::Vec3;
using platform::nav::NavGrid;
using platform::nav::NavWorld;
using platform::nav::PathFollower;
using platform::nav::PathResult;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct SeaFixture : platform::SceneFixture {
  platform::ComponentRegistry registry;
  NavWorld* nav = nullptr;
  SeaFixture() {
    platform::nav::register_nav_components(registry);
    platform::SceneLoader loader(scene, registry, NAVAL_ASSETS_DIR);
    loader.skip_unknown_components = true;
    const platform::LoadResult r = loader.load_scene("scenes/world.json");
    EXPECT_TRUE(r.ok()) << r.error_text();
    nav = &NavWorld::of(scene);
  }
};

float path_length(Vec2 from, const std::vector<Vec2>& path) {
  float len = 0;
  for (Vec2 p : path) len += (p - from).length(), from = p;
  return len;
}

// Every leg of the path sails over open water.
bool all_clear(const NavGrid& g, Vec2 from, const std::vector<Vec2>& path) {
  for (Vec2 p : path) {
    if (!g.line_clear(from, p)) return false;
    from = p;
  }
  return true;
}

TEST(PathFinding, ShippedGridsOneMapEach) {
  SeaFixture f;
  // Twenty maps: 1..14, 101..103, 201, 301, 302, each 56 x 56 cells of 2 units.
  ASSERT_EQ(f.nav->grids().size(), 20u);
  for (const NavGrid& g : f.nav->grids()) {
    EXPECT_EQ(g.width(), 56);
    EXPECT_EQ(g.height(), 56);
  }
  // Map 1's big island (centre (-37.5, 102.1), radius 10.5) blocks its centre cell.
  const NavGrid* m1 = f.nav->grid_at({-55.5f, 116.1f});
  ASSERT_NE(m1, nullptr);
  EXPECT_FALSE(m1->walkable(m1->cell_of({-37.5f, 102.1f})));
  EXPECT_TRUE(m1->walkable(m1->cell_of({-55.5f, 116.1f})));
}

TEST(PathFinding, CasesOnTheShippedMaps) {
  SeaFixture f;
  struct Case {
    const char* what;
    Vec2 start, goal;
    PathResult result;
    Vec2 end;        // the last waypoint, when found
    bool detour;     // longer than the straight line: it went round an island
  };
  const Case cases[] = {
      // Map 1: straight across open water, the goal kept exactly.
      {"open sea", {-90, 80}, {-60, 85}, PathResult::Found, {-60, 85}, false},
      // Map 1: through the big island, so round it.
      {"around the big island", {-52, 102.1f}, {-23, 102.1f}, PathResult::Found, {-23, 102.1f}, true},
      // Map 3: round its big island (centre (122.4, 262.4)).
      {"around map 3's island", {122.4f, 248}, {122.4f, 277}, PathResult::Found, {122.4f, 277}, true},
      // A goal on the island: the centre of an open cell just off its shore (NaN: checked below).
      {"goal on land", {-60, 102.1f}, {-37.5f, 102.1f}, PathResult::Found, {kNaN, kNaN}, false},
      // A goal off the map (west of map 1): onto its edge.
      {"goal off the map", {-100, 116.1f}, {-200, 116.1f}, PathResult::Found, {-110.5f, 117.1f}, false},
      {"NaN goal refused", {-60, 100}, {kNaN, 100}, PathResult::NoGoal, {}, false},
      {"NaN start refused", {kNaN, 100}, {-60, 100}, PathResult::NoStart, {}, false},
      {"infinite goal refused", {-60, 100}, {0, std::numeric_limits<float>::infinity()}, PathResult::NoGoal, {}, false},
  };
  std::vector<Vec2> path;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PathResult r = f.nav->find_path(c.start, c.goal, path);
    ASSERT_EQ(r, c.result);
    if (r != PathResult::Found) {
      EXPECT_TRUE(path.empty());
      continue;
    }
    ASSERT_FALSE(path.empty());
    const NavGrid* g = f.nav->grid_at(c.start);
    if (std::isnan(c.end.x)) {
      EXPECT_TRUE(g->walkable(g->cell_of(path.back())));
      EXPECT_NEAR((path.back() - c.goal).length(), std::sqrt(122.0f), 0.01f);  // the nearest centres
    } else {
      EXPECT_NEAR(path.back().x, c.end.x, 0.01f);
      EXPECT_NEAR(path.back().y, c.end.y, 0.01f);
    }
    EXPECT_TRUE(all_clear(*g, c.start, path));
    const float straight = (path.back() - c.start).length();
    if (c.detour) {
      EXPECT_GT(path_length(c.start, path), straight + 0.5f);
    } else if (!std::isnan(c.end.x)) {
      EXPECT_NEAR(path_length(c.start, path), straight, 0.01f);
    }
  }
}

TEST(PathFinding, StartOnLandSailsFromTheNearestOpenCell) {
  SeaFixture f;
  std::vector<Vec2> path;
  ASSERT_EQ(f.nav->find_path({-37.5f, 102.1f}, {-37.5f, 130}, path), PathResult::Found);
  const NavGrid* g = f.nav->grid_at({-37.5f, 102.1f});
  ASSERT_GE(path.size(), 2u);
  EXPECT_TRUE(g->walkable(g->cell_of(path.front())));
  EXPECT_FALSE(g->walkable(g->cell_of({-37.5f, 102.1f})));
}

TEST(PathFinding, NearestWalkableSnapsFromLandAndFromOffTheMap) {
  SeaFixture f;
  const auto land = f.nav->nearest_walkable({-37.5f, 102.1f});
  ASSERT_TRUE(land);
  const NavGrid* g = f.nav->grid_at({-37.5f, 102.1f});
  EXPECT_TRUE(g->walkable(g->cell_of(*land)));
  EXPECT_GT((*land - Vec2{-37.5f, 102.1f}).length(), 10.0f);  // outside the 10.5 radius, nearly
  EXPECT_LT((*land - Vec2{-37.5f, 102.1f}).length(), 12.5f);
  // Far beyond every map: still a node (of the nearest map), and no overflow on the way.
  const auto far = f.nav->nearest_walkable({1e30f, -1e30f});
  ASSERT_TRUE(far);
  EXPECT_TRUE(std::isfinite(far->x) && std::isfinite(far->y));
  EXPECT_FALSE(f.nav->nearest_walkable({kNaN, 0}));
}

TEST(PathFinding, SearchAllocatesNothingOnceWarm) {
  SeaFixture f;
  std::vector<Vec2> path;
  path.reserve(64);
  ASSERT_EQ(f.nav->find_path({-52, 102.1f}, {-23, 102.1f}, path), PathResult::Found);
  const size_t capacity = path.capacity();
  const auto* data = path.data();
  for (int i = 0; i < 50; ++i) {
    const float dy = static_cast<float>(i % 7) - 3;
    ASSERT_EQ(f.nav->find_path({-52, 102.1f + dy}, {-23, 102.1f - dy}, path), PathResult::Found);
  }
  EXPECT_EQ(path.capacity(), capacity);
  EXPECT_EQ(path.data(), data);
  EXPECT_GT(f.nav->search().expanded(), 0);
}

// ---- the follower ----

TEST(PathFollower, SailsRoundTheIslandAtItsSpeedAndReplansOnlyForANewCell) {
  SeaFixture f;
  platform::GameObject& ship = f.scene.create_object("Ship");
  ship.set_position({-52, 102.1f, 0});
  auto& follower = ship.add_component<PathFollower>();
  follower.speed = 5;
  f.step(1, 0.1f);
  ASSERT_TRUE(follower.set_destination({-23, 102.1f, 0}));
  EXPECT_EQ(follower.searches(), 1u);
  // The same cell (2-unit cells): the end point moves, no new search.
  ASSERT_TRUE(follower.set_destination({-23.4f, 102.3f, 0}));
  EXPECT_EQ(follower.searches(), 1u);
  EXPECT_NEAR(follower.path().back().x, -23.4f, 1e-4f);
  // Another cell: a new search.
  ASSERT_TRUE(follower.set_destination({-23, 106.1f, 0}));
  EXPECT_EQ(follower.searches(), 2u);
  // Non-finite: refused, nothing changes.
  EXPECT_FALSE(follower.set_destination({kNaN, 0, 0}));
  EXPECT_EQ(follower.searches(), 2u);

  const NavGrid* g = f.nav->grid_at({-52, 102.1f});
  Vec2 last = ship.position().xy();
  for (int i = 0; i < 200 && follower.moving(); ++i) {
    f.step(1, 0.1f);
    const Vec2 now = ship.position().xy();
    EXPECT_LE((now - last).length(), 0.5f + 1e-3f);  // 5 units/s over 0.1 s
    EXPECT_TRUE(g->walkable(g->cell_of(now)));
    last = now;
  }
  EXPECT_FALSE(follower.moving());
  EXPECT_NEAR(ship.position().x, -23, 1e-3f);
  EXPECT_NEAR(ship.position().y, 106.1f, 1e-3f);
}

TEST(PathFollower, TeleportClearsThePathAndStays) {
  SeaFixture f;
  platform::GameObject& ship = f.scene.create_object("Ship");
  ship.set_position({-60, 100, 0});
  auto& follower = ship.add_component<PathFollower>();
  follower.set_destination({-80, 90, 0});
  f.step(2, 0.1f);
  follower.teleport({104.4f, 276.4f, 0});
  EXPECT_FALSE(follower.moving());
  EXPECT_EQ(follower.teleports(), 1u);
  f.step(5, 0.1f);
  EXPECT_EQ(ship.position(), (Vec3{104.4f, 276.4f, 0}));
}

TEST(PathFollower, HeadingQuadrantTable) {
  struct Case {
    Vec2 p, n;
    int keep, want;
  };
  const Case cases[] = {
      {{0, 0}, {1, 1}, 2, 0},    // right and up
      {{0, 0}, {1, -1}, 2, 1},   // right and down
      {{0, 0}, {-1, -1}, 0, 2},  // left and down
      {{0, 0}, {-1, 1}, 2, 3},   // left and up
      {{0, 0}, {1, 0}, 3, 3},    // due east: kept
      {{0, 0}, {0, -1}, 1, 1},   // due south: kept
      {{0, 0}, {0, 0}, 0, 0},    // standing still: kept
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::nav::heading_quadrant(c.p, c.n, c.keep), c.want) << c.n.x << "," << c.n.y;
  // A new follower starts at 2 and keeps it while it stands.
  SeaFixture f;
  platform::GameObject& ship = f.scene.create_object("Ship");
  ship.set_position({-60, 100, 0});
  auto& follower = ship.add_component<PathFollower>();
  f.step(3);
  EXPECT_EQ(follower.YonId, 2);
  // Sailing north-east sets 0; then due east keeps 0.
  follower.set_destination({-55, 105, 0});
  f.step(3);
  EXPECT_EQ(follower.YonId, 0);
  follower.set_destination({-40, ship.position().y, 0});
  f.step(3);
  EXPECT_EQ(follower.YonId, 0);
}

}  // namespace

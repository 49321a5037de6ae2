// Collision queries: the point query's order and the trigger overlaps of the physics stage.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/scene_fixture.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/game_object.h"

namespace {

using platform::BoxCollider2D;
using platform::CircleCollider2D;
using platform::Collider2D;
using platform::PhysicsWorld2D;

// Keeps the order of the hits, so comparing the result with a list of names checks the query's
// order as well as its contents.
std::vector<std::string> names(const std::vector<Collider2D*>& hits) {
  std::vector<std::string> out;
  for (Collider2D* c : hits) out.push_back(c->game_object().name());
  return out;
}

// The base is built first, so scene and loop already exist when world is looked up and attached.
// Attaching is what lets f.step() run the overlap checks; the point queries in these tests also
// work without a step.
struct PhysicsFixture : platform::SceneFixture {
  PhysicsWorld2D& world = PhysicsWorld2D::of(scene);
  PhysicsFixture() { world.attach(loop); }
  // The scene owns the object and the returned reference is just a handle. The collider is already
  // added when its radius and trigger flag are set, so the world has to read both from the
  // component later on.
  platform::GameObject& circle(const char* name, platform::Vec3 at, float r, bool trigger = false) {
    platform::GameObject& o = scene.create_object(name);
    o.set_position(at);
    auto& c = o.add_component<CircleCollider2D>();
    c.radius = r;
    c.isTrigger = trigger;
    return o;
  }
};

TEST(PointQuery, EveryHitSmallestShapeFirstThenEnableOrder) {
  PhysicsFixture f;
  f.circle("Range", {0, 0, 0}, 8, true);  // a tower's range circle, big
  f.circle("HitA", {1, 0, 0}, 0.6f);
  f.circle("HitB", {1.2f, 0, 0}, 0.6f);    // same size, enabled later
  auto& box = f.scene.create_object("Box");
  box.set_position({1, 0, 0});
  box.add_component<BoxCollider2D>().size = {0.4f, 0.4f};
  f.circle("Far", {20, 0, 0}, 1);

  // The point is inside four shapes. By area the box is 0.16, the two circles about 1.13 each and
  // Range about 201. HitA and HitB tie, so the one enabled first comes first.
  EXPECT_EQ(names(f.world.point_query({1, 0})), (std::vector<std::string>{"Box", "HitA", "HitB", "Range"}));
  // HitA ends at x = 1.6, HitB at 1.8 and Far starts at 19, which leaves Range with its radius of
  // 8.
  EXPECT_EQ(names(f.world.point_query({5, 0})), (std::vector<std::string>{"Range"}));
  EXPECT_TRUE(f.world.point_query({40, 0}).empty());
  // NaN fails every ordered comparison, so a test written as "not outside" would report a hit
  // here. The query must come back empty.
  EXPECT_TRUE(f.world.point_query({std::numeric_limits<float>::quiet_NaN(), 0}).empty());
}

TEST(PointQuery, FollowsMovedObjectsAndForgetsDisabledOnes) {
  PhysicsFixture f;
  auto& ship = f.circle("Ship", {0, 0, 0}, 0.5f);
  // No step runs before the query, so a position cached by the last stage would still find the
  // ship at the origin.
  ship.set_position({10, 10, 0});  // moved since the last physics stage
  EXPECT_EQ(names(f.world.point_query({10, 10})), (std::vector<std::string>{"Ship"}));
  EXPECT_TRUE(f.world.point_query({0, 0}).empty());
  ship.set_active(false);
  EXPECT_TRUE(f.world.point_query({10, 10}).empty());
  ship.set_active(true);
  EXPECT_EQ(f.world.point_query({10, 10}).size(), 1u);
  f.scene.destroy(ship);
  // The collider count is read after a step, once the destruction has been carried out.
  f.step();
  EXPECT_TRUE(f.world.point_query({10, 10}).empty());
  EXPECT_EQ(f.world.collider_count(), 0u);
}

TEST(TriggerOverlap, BeginsOnceWhenAShipSailsIntoARange) {
  PhysicsFixture f;
  auto& range = f.circle("Range", {0, 0, 0}, 3, true);
  auto& ship = f.circle("Ship", {10, 0, 0}, 0.5f);
  auto& rock = f.circle("Rock", {-10, 0, 0}, 0.5f);
  std::vector<std::string> seen;
  range.get_component<CircleCollider2D>()->on_begin_overlap = [&](Collider2D&, Collider2D& other) {
    seen.push_back(other.game_object().name());
  };
  // Two plain colliders overlapping each other report nothing.
  rock.get_component<CircleCollider2D>()->on_begin_overlap = [&](Collider2D&, Collider2D& other) {
    seen.push_back("rock saw " + other.game_object().name());
  };
  f.step();
  EXPECT_TRUE(seen.empty());
  // The radii add up to 3.5, so x = 4 is still apart and x = 3 is the first overlap. The ship then
  // stays inside for the steps at 3, 2, 1 and 0, yet one begin is expected.
  for (float x = 10; x >= 0; x -= 1) {
    ship.set_position({x, 0, 0});
    f.step();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Ship"}));
  // A handler may destroy the other object: the rest of the step does not see it.
  range.get_component<CircleCollider2D>()->on_begin_overlap = [&](Collider2D&, Collider2D& other) {
    f.scene.destroy(other.game_object());
  };
  // Rock now overlaps Range and also Ship, which stands at the origin. Ship has been inside since
  // x = 3, so Rock is the new overlap the handler gets.
  rock.set_position({0.5f, 0.5f, 0});
  f.step();
  // This step runs with Rock already destroyed, so a remembered pair must not lead back to its
  // collider.
  f.step();
  EXPECT_EQ(f.scene.find("Rock"), nullptr);
}

TEST(TriggerOverlap, EndsOnceWhenTheShipSailsOutAndNotWhenItIsDisabled) {
  PhysicsFixture f;
  auto& range = f.circle("Range", {0, 0, 0}, 3, true);
  auto& ship = f.circle("Ship", {0, 0, 0}, 0.5f);
  std::vector<std::string> seen;
  auto* area = range.get_component<CircleCollider2D>();
  area->on_begin_overlap = [&](Collider2D&, Collider2D& other) { seen.push_back("in " + other.game_object().name()); };
  area->on_end_overlap = [&](Collider2D&, Collider2D& other) { seen.push_back("out " + other.game_object().name()); };
  f.step();
  // The ship starts inside, so the step before the loop already reports "in". It is still inside
  // at x = 3 and out at x = 4, past the summed radii of 3.5; the later steps must stay silent.
  for (float x = 0; x <= 10; x += 1) {
    ship.set_position({x, 0, 0});
    f.step();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"in Ship", "out Ship"}));
  // Back in, then switched off inside: no end is reported for a collider taken out.
  seen.clear();
  ship.set_position({0, 0, 0});
  f.step();
  // Disabling drops the pair without calling on_end_overlap, so code that counts ships by begin
  // and end has to handle this case itself.
  ship.set_active(false);
  f.step();
  EXPECT_EQ(seen, (std::vector<std::string>{"in Ship"}));
}

}  // namespace

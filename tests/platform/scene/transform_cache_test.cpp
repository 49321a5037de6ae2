// World transforms are kept between reads: every change above an object must reach it, and the
// kept sibling indices must follow removals, reorders and moves.

#include <gtest/gtest.h>

#include "platform/scene/scene.h"

namespace platform {
namespace {

// Checks that world transforms and sibling indices stay right after the object tree changes. Two
// tests read a descendant's world position first, then change something above it and read again,
// so a stale kept value would show as a mismatch. The third edits one child list by destroying,
// reordering and reparenting, then compares names, indices and stamps with the expected order.
// Vectors are compared here component by component within 1e-4, since turning by degrees leaves
// rounding errors.
void expect_near(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(TransformCacheTest, ChangesAboveAReadObjectReachIt) {
  Scene scene;
  GameObject& root = scene.create_object("Root");
  GameObject& mid = scene.create_object("Mid", &root);
  GameObject& leaf = scene.create_object("Leaf", &mid);
  mid.set_local_position({1, 0, 0});
  leaf.set_local_position({0, 2, 1});
  // This read comes before any of the changes below, so there is already a kept result for them to
  // outdate. Without it the first case could pass on a fresh computation.
  expect_near(leaf.position(), {1, 2, 1}, "first read");

  struct Case {
    const char* what;
    void (*change)(GameObject& root, GameObject& mid);
    Vec3 leaf_position;
    float leaf_rotation;
    Vec3 leaf_scale;
  };
  // The changes add up, so the order of the rows matters. After the quarter turn the leaf's offset
  // (1, 2) becomes (-2, 1), giving (8, 1) from root (10, 0). Scaling mid by 3 in y stretches the
  // leaf's 2 to 6, so (1, 6) turns into (-6, 1) and lands on (4, 1).
  const Case cases[] = {
      {"root moves", [](GameObject& r, GameObject&) { r.set_local_position({10, 0, 5}); }, {11, 2, 6}, 0, {1, 1, 1}},
      {"root turns a quarter", [](GameObject& r, GameObject&) { r.set_local_rotation(90); }, {8, 1, 6}, 90, {1, 1, 1}},
      {"mid scales", [](GameObject&, GameObject& m) { m.set_local_scale({2, 3, 1}); }, {4, 1, 6}, 90, {2, 3, 1}},
      {"root set in world terms", [](GameObject& r, GameObject&) { r.set_position({0, 0, 0}); }, {-6, 1, 1}, 90, {2, 3, 1}},
      {"mid turned back", [](GameObject&, GameObject& m) { m.set_rotation(0); }, {0, 7, 1}, 0, {2, 3, 1}},
  };
  for (const Case& c : cases) {
    c.change(root, mid);
    expect_near(leaf.position(), c.leaf_position, c.what);
    EXPECT_NEAR(leaf.rotation(), c.leaf_rotation, 1e-4f) << c.what;
    expect_near(leaf.lossy_scale(), c.leaf_scale, c.what);
    expect_near(leaf.transform_point({0, 0, 0}), c.leaf_position, c.what);
    expect_near(leaf.inverse_transform_point(leaf.position()), {0, 0, 0}, c.what);
  }
}

TEST(TransformCacheTest, MovedSubtreesKeepTheirPlaceThenFollowTheirNewParent) {
  Scene scene;
  GameObject& a = scene.create_object("A");
  GameObject& b = scene.create_object("B");
  GameObject& child = scene.create_object("Child", &a);
  GameObject& grandchild = scene.create_object("Grandchild", &child);
  a.set_local_position({5, 0, 0});
  b.set_local_position({0, 5, 0});
  b.set_local_rotation(90);
  expect_near(grandchild.position(), {5, 0, 0}, "before the move");
  // Reparenting keeps the world position, so the local one is recomputed: from b at (0, 5) turned
  // 90 degrees, world (5, 0) becomes local (-5, -5). Moving b to the origin then gives (5, -5).
  child.set_parent(&b);
  expect_near(grandchild.position(), {5, 0, 0}, "kept world position");
  b.set_local_position({0, 0, 0});
  expect_near(grandchild.position(), {5, -5, 0}, "follows the new parent");
  a.set_local_position({100, 0, 0});
  expect_near(grandchild.position(), {5, -5, 0}, "the old parent no longer moves it");
  // The copy takes over the local position (-5, -5), not the world one. Under the unturned a at x
  // = 100 that gives (95, -5).
  GameObject& copy = scene.instantiate(child, &a);
  expect_near(copy.find("Grandchild")->position(), {95, -5, 0}, "a copy under another parent");
}

TEST(TransformCacheTest, SiblingIndicesFollowRemovalsReordersAndMoves) {
  Scene scene;
  GameObject& parent = scene.create_object("Parent");
  GameObject* kids[5];
  for (int i = 0; i < 5; ++i) kids[i] = &scene.create_object("K" + std::to_string(i), &parent);
  scene.destroy(*kids[1]);
  // With K1 gone the list is K0, K2, K3, K4. This step makes it K4, K0, K2, K3, and taking K0 out
  // leaves the order checked below.
  kids[4]->set_sibling_index(0);
  kids[0]->set_parent(nullptr);  // a root now, after "Parent"
  const char* order[] = {"K4", "K2", "K3"};
  ASSERT_EQ(parent.child_count(), 3u);
  for (size_t i = 0; i < parent.child_count(); ++i) {
    EXPECT_EQ(parent.child(i)->name(), order[i]);
    EXPECT_EQ(parent.child(i)->sibling_index(), i);
  }
  EXPECT_EQ(kids[0]->sibling_index(), 1u);
  // Stamps are only required to increase along the sibling order; their actual values are not
  // fixed here.
  EXPECT_LT(parent.child(0)->sibling_stamp(), parent.child(1)->sibling_stamp());
  EXPECT_LT(parent.child(1)->sibling_stamp(), parent.child(2)->sibling_stamp());
  // Every object can still be taken out of its list by its kept index.
  kids[3]->set_parent(kids[0]);
  scene.destroy(*kids[2]);
  EXPECT_EQ(parent.child_count(), 1u);
  EXPECT_EQ(kids[0]->child(0), kids[3]);
}

}  // namespace
}  // namespace platform

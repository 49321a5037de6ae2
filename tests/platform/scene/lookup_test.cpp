// Finding objects and components: by child name, path, index, tag and type.

#include <gtest/gtest.h>

#include "platform/device/console.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

struct Marker : ComponentOf<Marker> {
  Marker() = default;
  explicit Marker(int id) : id(id) {}
  // Tells markers apart in the search results, where the order found is what matters.
  int id = 0;
};
struct Other : ComponentOf<Other> {};

// Canvas
//   LoginPanel
//     VersionText
//     Buttons (inactive)
//       Login
//   Hud
// Managers
class LookupTest : public ::testing::Test {
 protected:
  // Must stay the first member, since the references below are initialised from it in declaration
  // order.
  Scene scene;
  GameObject& canvas = scene.create_object("Canvas");
  GameObject& login = scene.create_object("LoginPanel", &canvas);
  GameObject& version = scene.create_object("VersionText", &login);
  GameObject& buttons = scene.create_object("Buttons", &login);
  GameObject& login_button = scene.create_object("Login", &buttons);
  GameObject& hud = scene.create_object("Hud", &canvas);
  GameObject& managers = scene.create_object("Managers");
  // Creates a second root that is also called Canvas, after Managers, with Overlay as its only
  // child.
  GameObject& overlay = scene.create_object("Overlay", &scene.create_object("Canvas"));
  // Just Buttons is switched off. Login keeps its own active flag and is inactive only through its
  // parent.
  void SetUp() override { buttons.set_active(false); }
};

TEST_F(LookupTest, PathsResolveFromRootsAndFromObjects) {
  struct Case {
    const GameObject* from;  // nullptr: from the scene's roots
    const char* path;
    const GameObject* expected;
  };
  // A leading slash is optional, but an empty part in the middle or at the end makes the path
  // fail. "Canvas/Overlay" succeeds only if the search goes on to the second root after the first
  // Canvas has no such child. "../x" from a root fails because there is no parent to step up to.
  const Case cases[] = {
      {nullptr, "Canvas/LoginPanel/VersionText", &version},
      {nullptr, "/Canvas/LoginPanel/VersionText", &version},
      {nullptr, "Canvas/LoginPanel/Buttons/Login", &login_button},  // inactive objects are found
      {nullptr, "Managers", &managers},
      {nullptr, "Canvas/Missing", nullptr},
      {nullptr, "Missing/LoginPanel", nullptr},
      {nullptr, "", nullptr},
      {nullptr, "Canvas//LoginPanel", nullptr},
      {nullptr, "Canvas/LoginPanel/", nullptr},
      {nullptr, "Canvas/", nullptr},
      {nullptr, "Canvas/Overlay", &overlay},  // in the second root named Canvas
      {&canvas, "LoginPanel/VersionText", &version},
      {&login, ".", &login},
      {&version, "../Buttons/Login", &login_button},
      {&version, "../../Hud", &hud},
      {&canvas, "../x", nullptr},
      {&canvas, "VersionText", nullptr},  // only direct children match a name
  };
  for (const Case& c : cases) {
    const GameObject* got = c.from ? c.from->find(c.path) : scene.find(c.path);
    EXPECT_EQ(got, c.expected) << "path \"" << c.path << "\" from " << (c.from ? c.from->name() : "roots");
  }
}

TEST_F(LookupTest, ChildrenByNameAndIndexFollowSiblingOrder) {
  EXPECT_EQ(canvas.find_child("Hud"), &hud);
  ASSERT_EQ(login.child_count(), 2u);
  EXPECT_EQ(login.child(0), &version);
  EXPECT_EQ(login.child(1), &buttons);
  // An index past the end gives null, so callers can probe without checking the count first.
  EXPECT_EQ(login.child(2), nullptr);
  EXPECT_EQ(buttons.sibling_index(), 1u);

  // The order is now Buttons, VersionText.
  buttons.set_sibling_index(0);
  EXPECT_EQ(login.child(0), &buttons);
  // First makes it VersionText, Buttons, then last turns it back to Buttons, VersionText, so the
  // label ends at index 1.
  version.set_as_first_sibling();
  version.set_as_last_sibling();
  EXPECT_EQ(login.child(1), &version);
  // The roots are Canvas, Managers and the second Canvas, which puts Managers at index 1.
  EXPECT_EQ(managers.sibling_index(), 1u);  // roots are siblings too
}

TEST_F(LookupTest, TagsAreFoundInHierarchyOrder) {
  // Tags are set in a different order from the tree, so a result in tagging order would fail.
  managers.set_tag("Ship");
  version.set_tag("Ship");
  login_button.set_tag("Ship");  // under an inactive parent
  hud.set_tag("Ship");
  auto names = [](const std::vector<GameObject*>& v) {
    std::vector<std::string> out;
    for (auto* o : v) out.push_back(o->name());
    return out;
  };
  EXPECT_EQ(names(scene.find_with_tag("Ship")), (std::vector<std::string>{"VersionText", "Hud", "Managers"}));
  // The second argument includes inactive objects, which adds Login at its place in the tree,
  // between VersionText and Hud.
  EXPECT_EQ(names(scene.find_with_tag("Ship", true)),
            (std::vector<std::string>{"VersionText", "Login", "Hud", "Managers"}));
  EXPECT_EQ(scene.find_first_with_tag("Ship"), &version);
  EXPECT_TRUE(scene.find_with_tag("None").empty());

  // Moving an object moves it in the order.
  version.set_parent(&managers);
  // Now a child of Managers, the label comes after it instead of before Hud.
  EXPECT_EQ(names(scene.find_with_tag("Ship")), (std::vector<std::string>{"Hud", "Managers", "VersionText"}));
}

TEST_F(LookupTest, ComponentsInChildrenAreSearchedDepthFirstInHierarchyOrder) {
  canvas.add_component<Marker>(1);
  version.add_component<Marker>(2);
  login_button.add_component<Marker>(3);  // inactive
  hud.add_component<Marker>(4);
  hud.add_component<Other>();
  hud.add_component<Marker>(5);

  auto ids = [](const std::vector<Marker*>& v) {
    std::vector<int> out;
    for (auto* m : v) out.push_back(m->id);
    return out;
  };
  // The search includes the object it starts from, hence id 1. Id 3 is skipped because its parent
  // is inactive.
  EXPECT_EQ(ids(canvas.get_components_in_children<Marker>()), (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(ids(canvas.get_components_in_children<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(login.get_component_in_children<Marker>()->id, 2);
  EXPECT_EQ(buttons.get_component_in_children<Marker>(), nullptr);  // itself inactive
  EXPECT_EQ(buttons.get_component_in_children<Marker>(true)->id, 3);
  EXPECT_EQ(ids(hud.get_components<Marker>()), (std::vector<int>{4, 5}));
  EXPECT_NE(hud.get_component<Other>(), nullptr);
  EXPECT_EQ(version.get_component<Other>(), nullptr);
  // The upward search starts at the object itself, so its own marker 2 wins over the canvas's 1.
  EXPECT_EQ(version.get_component_in_parent<Marker>()->id, 2);
  EXPECT_EQ(login.get_component_in_parent<Marker>()->id, 1);
  // The walk goes from Login through Buttons and LoginPanel, which has no marker, up to Canvas
  // with id 1.
  EXPECT_EQ(login_button.get_component_in_parent<Marker>()->id, 1);  // its own is on an inactive object
  EXPECT_EQ(login_button.get_component_in_parent<Marker>(true)->id, 3);
}

TEST_F(LookupTest, ActivityIsEffectiveThroughParents) {
  EXPECT_FALSE(login_button.active_in_hierarchy());
  EXPECT_TRUE(login_button.active_self());
  buttons.set_active(true);
  EXPECT_TRUE(login_button.active_in_hierarchy());
  canvas.set_active(false);
  EXPECT_FALSE(login_button.active_in_hierarchy());
  // Switching off an ancestor leaves the object's own flag as it was.
  EXPECT_TRUE(buttons.active_self());
  // Its own flag was on all along, so leaving the inactive canvas makes it active again.
  login_button.set_parent(&managers);
  EXPECT_TRUE(login_button.active_in_hierarchy());
}

TEST_F(LookupTest, ReparentingKeepsWorldPositionUnlessAsked) {
  canvas.set_local_position({10, 20, 0});
  canvas.set_local_scale({2, 2, 1});
  GameObject& ship = scene.create_object("Ship");
  ship.set_position({30, 40, 0});
  ship.set_parent(&canvas);
  EXPECT_EQ(ship.position(), (Vec3{30, 40, 0}));
  // The world point is mapped through the canvas backwards: (30 - 10) / 2 = 10 and (40 - 20) / 2 =
  // 10.
  EXPECT_EQ(ship.local_position(), (Vec3{10, 10, 0}));
  // With false the local position (10, 10) is kept instead. Managers has no offset or scale of its
  // own, so that is also the new world position.
  ship.set_parent(&managers, false);
  EXPECT_EQ(ship.position(), (Vec3{10, 10, 0}));

  canvas.set_local_rotation(90);
  GameObject& child = scene.create_object("Child", &canvas);
  child.set_local_position({1, 0, 0});
  // Local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10, 20), giving
  // (10, 22). A tolerance is used because the rotation is not exact in floating point.
  EXPECT_NEAR(child.position().x, 10, 1e-4);
  EXPECT_NEAR(child.position().y, 22, 1e-4);  // scaled by 2, turned to +y
  EXPECT_NEAR(canvas.inverse_transform_point(child.position()).x, 1, 1e-4);
}

TEST_F(LookupTest, ParentingIntoOwnSubtreeIsRefused) {
  ConsoleCapture capture;
  // VersionText lies two levels below Canvas, so accepting this would close a loop with no root.
  // The refusal must leave both parent links as they were.
  canvas.set_parent(&version);
  EXPECT_EQ(capture.count(LogLevel::Error), 1u);
  EXPECT_EQ(canvas.parent(), nullptr);
  EXPECT_EQ(version.parent(), &login);
}

}  // namespace
}  // namespace platform

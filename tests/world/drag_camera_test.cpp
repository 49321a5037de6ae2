// The drag camera: the map-box clamp for each kind of map, and when the camera lock on my ship
// holds and when a manual move releases it.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/store/prefs_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "ui/menu_manager.h"
#include "world/drag_camera.h"
#include "world_fixture.h"

namespace world_test {
namespace {

using platform::Vec3;

void expect_near(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The view is 17.78 x 10 units around the camera (half-width 8.889, half-height 5).
struct ClampCase {
  const char* name;
  int harita;
  Vec3 start;
  Vec3 expected;
};

class ClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampTest, HoldsTheViewInsideTheBoxOfMyShipsMap) {
  const ClampCase& c = GetParam();
  WorldFixture w;
  // Sea maps use element harita + 1: elements 0 and 1 are decoys, element 2 is map 1's box.
  w.gm.kameraLimitleri = {w.box(0, 0, 1, 1), w.box(0, 0, 1, 1), w.box(-50, -50, 50, 50)};
  w.gm.SHkameraLimitleri = {w.box(0, 0, 1, 1), w.box(100, 100, 200, 200)};
  w.gm.TilsimKameraLimitleri = {w.box(-20, -20, 20, 20)};
  w.gm.EtkinlikHaritalariKameraLimitleri = {w.box(0, 0, 1, 1), w.box(-30, -30, 30, 30)};
  w.ship.harita = c.harita;
  w.camera_object.set_position(c.start);
  w.step();
  expect_near(w.camera_position(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, ClampTest,
    ::testing::Values(
        ClampCase{"inside", 1, {0, 0, -10}, {0, 0, -10}},
        ClampCase{"past_the_right_side", 1, {45, 0, -10}, {41.111f, 0, -10}},
        ClampCase{"past_the_bottom_left_corner", 1, {-48, -48, -10}, {-41.111f, -45, -10}},
        // Map 5 needs element 6, which the table does not have: no clamp.
        ClampCase{"no_element_for_the_map", 5, {45, 0, -10}, {45, 0, -10}},
        ClampCase{"second_series", 102, {100, 150, -10}, {108.889f, 150, -10}},
        ClampCase{"talisman_map", 201, {20, 20, -10}, {11.111f, 15, -10}},
        ClampCase{"world_boss_lair_uses_element_1", 302, {-30, 0, -10}, {-21.111f, 0, -10}},
        // Before the login reply (map 0) the box is the point (0, 0): each side is corrected
        // once from the same corners.
        ClampCase{"map_0_box_is_the_origin", 0, {3, 2, -10}, {-3, -2, -10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Clamp, AViewWiderThanTheBoxAlternatesBetweenCorrectingAndResting) {
  WorldFixture w;
  w.gm.kameraLimitleri = {{}, {}, w.box(-2, -50, 2, 50)};
  w.ship.harita = 1;
  w.step();
  EXPECT_TRUE(w.kavrel.lfxmax && w.kavrel.lfxmin);  // both sides corrected
  w.step();
  EXPECT_FALSE(w.kavrel.lfxmax || w.kavrel.lfxmin);  // each test reads the other's flag
  w.step();
  EXPECT_TRUE(w.kavrel.lfxmax && w.kavrel.lfxmin);
  expect_near(w.camera_position(), {0, 0, -10});
}

TEST(Clamp, DoesNothingWithoutMyShip) {
  WorldFixture w;
  w.gm.kameraLimitleri = {{}, {}, w.box(-50, -50, 50, 50)};
  w.gm.BenimGemim = nullptr;
  w.camera_object.set_position({45, 0, -10});
  w.step();
  expect_near(w.camera_position(), {45, 0, -10});
}

// ---- the lock ----

class LockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.gm.kameraLimitleri = {{}, {}, w.box(-500, -500, 500, 500)};
    w.ship.harita = 1;
    w.step();  // the pointer settles at the centre of the screen
    w.gm.KameraOyuncuyaKilitlensin();
  }
  bool locked() const { return w.kavrel.followTarget.get() == &w.ship_object; }
  // Holds the primary button and moves the pointer by each step in turn, one frame each.
  void drag(std::initializer_list<platform::Vec2> steps, bool one_touch = false) {
    platform::Vec2 p{800, 450};
    w.input().set_pointer_position(p);
    w.input().press(platform::PointerButton::Left);
    if (one_touch) w.input().set_touch(1, p, platform::Touch::Phase::Began);
    w.step();
    for (platform::Vec2 s : steps) {
      p = p + s;
      w.input().set_pointer_position(p);
      if (one_touch) w.input().set_touch(1, p, platform::Touch::Phase::Moved);
      w.step();
    }
  }
  WorldFixture w;
};

TEST_F(LockTest, TheLockedCameraCoversHalfTheDistanceToMyShipEachFrame) {
  ASSERT_TRUE(locked());
  w.ship_object.set_position({10, 4, 0});
  w.step();
  expect_near(w.camera_position(), {5, 2, -10});
  w.step();
  expect_near(w.camera_position(), {7.5f, 3, -10});
}

TEST_F(LockTest, ADragAtSteadySpeedKeepsTheLock) {
  drag({{10, 0}, {10, 0}, {10, 0}}, /*one_touch=*/true);
  EXPECT_TRUE(locked());
}

TEST_F(LockTest, AOneFingerDragThatSpeedsUpAlongXReleasesTheLock) {
  // Steps of -0.08 and then -0.24 axis units: they differ by more than 0.1.
  drag({{10, 0}, {30, 0}}, /*one_touch=*/true);
  EXPECT_FALSE(locked());
}

TEST_F(LockTest, WithoutATouchOnlyAChangeAlongYReleases) {
  drag({{10, 0}, {30, 0}});
  EXPECT_TRUE(locked());
  drag({{0, 10}, {0, 30}});
  EXPECT_FALSE(locked());
}

TEST_F(LockTest, AFreeCameraFollowsTheDragScaledByTheCameraSize) {
  w.kavrel.followTarget = nullptr;
  drag({{10, 0}, {10, 0}});
  // Each 10-pixel step moves the view by 10 * 0.1 * -0.08 * 5 = -0.4 units.
  expect_near(w.camera_position(), {-0.8f, 0, -10});
}

TEST_F(LockTest, APointerOverTheInterfaceNeitherDragsNorReleases) {
  platform::GameObject& canvas = w.f.scene.create_object("Canvas");
  canvas.add_component<platform::Canvas>();
  canvas.rect().anchor_min = {0, 0};
  canvas.rect().anchor_max = {1, 1};
  canvas.rect().size = {0, 0};
  platform::GameObject& panel = w.f.scene.create_object("Panel", &canvas);
  panel.rect().size = {400, 400};
  panel.add_component<platform::Image>();
  // A drag that speeds up along y, which releases the lock over the sea, keeps it here.
  ASSERT_TRUE(locked());
  drag({{0, 10}, {0, 30}});
  EXPECT_TRUE(locked());
  w.input().release(platform::PointerButton::Left);
  w.step();
  // And a free camera stays where it is.
  w.kavrel.followTarget = nullptr;
  drag({{0, 10}, {0, 30}});
  expect_near(w.camera_position(), {0, 0, -10});
}

TEST_F(LockTest, KeyboardPanMovesAndReleasesUnlessTheChatOrTheFleetPanelHasTheKeys) {
  w.kavrel.keyboardInput = true;
  platform::GameObject& fleet = w.f.scene.create_object("FiloAna");
  w.gm.FiloAna = &fleet;
  platform::GameObject& canvas = w.f.scene.create_object("Canvas");
  canvas.add_component<platform::Canvas>();
  platform::InputField& chat = w.f.scene.create_object("Chat", &canvas).add_component<platform::InputField>();
  w.gm.winchatinputfield = &chat;
  w.input().press_key(platform::Key::W);
  w.step();  // the fleet panel is open
  EXPECT_TRUE(locked());

  fleet.set_active(false);
  chat.activate();
  ASSERT_TRUE(chat.is_focused());
  w.step();  // the chat input has the keyboard
  EXPECT_TRUE(locked());
  expect_near(w.camera_position(), {0, 0, -10});

  chat.deactivate();
  w.step();
  EXPECT_FALSE(locked());
  // y = dragSpeed * -(vertical axis) * size = -0.2 * -1 * 5.
  expect_near(w.camera_position(), {0, 1, -10});
}

TEST_F(LockTest, KeyboardPanNeedsKeyboardInputSwitchedOn) {
  w.input().press_key(platform::Key::D);
  w.step();
  EXPECT_TRUE(locked());
}

TEST_F(LockTest, EdgeScrollMovesTheViewAndKeepsTheLock) {
  w.kavrel.followTarget = nullptr;
  w.kavrel.edgeBoundary = 20;
  w.input().set_pointer_position({1590, 450});
  w.step(3);
  expect_near(w.camera_position(), {0.3f, 0, -10});  // edgeSpeed 1 unit per second

  w.gm.KameraOyuncuyaKilitlensin();
  w.step();
  EXPECT_TRUE(locked());
}

TEST_F(LockTest, OfTwoSnapBoxesOfEqualPriorityTheFirstToRegisterHolds) {
  auto snap = [&](float min_x, float max_x, int priority) -> KavrelSnapBox& {
    platform::GameObject& o = w.f.scene.create_object("Snap");
    o.set_position({min_x, -10, 0});
    KavrelSnapBox& b = o.add_component<KavrelSnapBox>();
    b.endPoint = {max_x, 10, 0};
    b.priority = priority;
    return b;
  };
  snap(-30, 70, 0);  // centre (20, 0)
  KavrelSnapBox& second = snap(-70, 30, 0);  // centre (-20, 0)
  w.step();
  expect_near(w.camera_position(), {10, 0, -10});  // half way to the first box, no follow
  EXPECT_TRUE(locked());

  second.priority = 1;
  w.step();
  expect_near(w.camera_position(), {-5, 0, -10});
}

TEST(CameraSpeed, TheSliderSetsTheDragSpeedAndStoresIt) {
  WorldFixture w;
  const auto file = std::filesystem::temp_directory_path() /
                    ("naval-world-" + std::to_string(::getpid()) + "-prefs.json");
  {
    platform::PrefsStore prefs(file);
    GameServices services;
    services.prefs = &prefs;
    w.gm.services = &services;
    MenuManager& mm = w.f.scene.create_object("MenuManager").add_component<MenuManager>();
    platform::Slider& slider = w.f.scene.create_object("Slider").add_component<platform::Slider>();
    slider.set_min_value(-1);
    slider.set_value(-0.6f);
    mm.KameraKaydirmaSlider = &slider;
    MenuManager::menuManager = &mm;
    w.kavrel.kamerakaydirmaHiziAyarla();
    MenuManager::menuManager = nullptr;
    EXPECT_FLOAT_EQ(w.kavrel.dragSpeed, -0.6f);
    EXPECT_FLOAT_EQ(prefs.get_float("KameraKaydirmaHizi"), -0.6f);
    w.gm.services = nullptr;
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace world_test

/*
 * Checks the orthographic camera's sizes, its conversions between screen and world, its picking
 * ray and the choice of the scene's main camera. The screen size is set on the RenderSystem and
 * reaches the cameras from there, so the expected numbers follow from that size, the orthographic
 * size and the camera's position.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/loop/scene_fixture.h"
#include "platform/render/render_system.h"

namespace platform {
namespace {

struct CameraTest : testing::Test {
  SceneFixture f;
  GameObject& cam_obj = f.scene.create_object("Kamera");
  Camera& cam = cam_obj.add_component<Camera>();

  // The orthographic size is half the height seen: 10 units over 900 pixels gives 90 pixels per
  // unit. From (10, 5) the view spans y from 0 to 10 and x from about 1.11 to 18.89.
  void SetUp() override {
    cam_obj.set_tag("MainCamera");
    cam_obj.set_position({10, 5, -10});
    cam.set_orthographic_size(5);
    RenderSystem::of(f.scene).set_screen_size({1600, 900});
  }
};

void expect_near(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, SizeAspectAndPixels) {
  EXPECT_EQ(cam.pixel_width(), 1600);
  EXPECT_EQ(cam.pixel_height(), 900);
  EXPECT_FLOAT_EQ(cam.aspect(), 16.0f / 9.0f);
  EXPECT_FLOAT_EQ(cam.pixels_per_unit(), 90);
  Rect view = cam.view_rect();
  EXPECT_NEAR(view.w, 10 * 16.0f / 9.0f, 1e-4f);
  EXPECT_FLOAT_EQ(view.h, 10);
  EXPECT_NEAR(view.center().x, 10, 1e-4f);

  // A resized window changes the aspect, not the height seen.
  RenderSystem::of(f.scene).set_screen_size({900, 900});
  // The view stays 10 units high, so a square window sees 10 units across. Doubling the size below
  // spreads 900 pixels over 20 units, which gives 45.
  EXPECT_FLOAT_EQ(cam.aspect(), 1);
  EXPECT_FLOAT_EQ(cam.view_rect().w, 10);
  cam.set_orthographic_size(10);
  EXPECT_FLOAT_EQ(cam.pixels_per_unit(), 45);
}

TEST_F(CameraTest, ScreenToWorldAtADepth) {
  float half_w = 5 * 16.0f / 9.0f;
  // The view's corners on the plane z = 0 (depth = -camera z), as the camera clamp asks them.
  expect_near(cam.screen_to_world({0, 0, 10}), {10 - half_w, 0, 0});
  // Screen y grows upwards, so (1600, 900) is the top right corner. The third value is the
  // distance in front of the camera: -10 + 10 puts the result on z = 0.
  expect_near(cam.screen_to_world({1600, 900, 10}), {10 + half_w, 10, 0});
  expect_near(cam.screen_to_world({800, 450, 0}), {10, 5, -10});
  expect_near(cam.screen_to_world({800, 900, 3}), {10, 10, -7});
}

TEST_F(CameraTest, WorldToScreenRoundTrips) {
  // The last point lies outside the view and at the camera's own depth. Both must survive, as an
  // orthographic mapping neither clips nor divides by depth.
  const Vec3 points[] = {{0, 0, 0}, {10, 5, 0}, {-3.5f, 12.25f, 4}, {100, -40, -10}};
  for (Vec3 w : points) {
    Vec3 s = cam.world_to_screen(w);
    expect_near(cam.screen_to_world(s), w);
  }
  expect_near(cam.world_to_screen({10, 5, 0}), {800, 450, 10});
  expect_near(cam.world_to_screen({10, 10, 0}), {800, 900, 10});
}

TEST_F(CameraTest, RayFromAScreenPoint) {
  Ray r = cam.screen_point_to_ray({800, 0});
  // The ray starts on the near plane, not at the camera. The direction has length 1, so going 10
  // minus the near distance ends exactly on z = 0.
  expect_near(r.origin, {10, 0, -10 + cam.near_clip()});
  expect_near(r.direction, {0, 0, 1});
  expect_near(r.point_at(10 - cam.near_clip()), {10, 0, 0});
}

TEST_F(CameraTest, MainCameraIsTheTaggedOneAndIsFoundAgainWhenItGoes) {
  EXPECT_EQ(Camera::main(f.scene), &cam);

  GameObject& other = f.scene.create_object("Other");
  Camera& second = other.add_component<Camera>();
  EXPECT_EQ(Camera::main(f.scene), &cam);  // untagged cameras never are the main one

  other.set_tag("MainCamera");
  // An inactive camera loses its place, so the next lookup searches again and finds the second
  // one.
  cam_obj.set_active(false);
  EXPECT_EQ(Camera::main(f.scene), &second);
  cam_obj.set_active(true);
  EXPECT_EQ(Camera::main(f.scene), &second);  // the kept one is still valid

  f.scene.destroy(other);
  // No step has run since the destroy call, so the lookup must already reject an object that is
  // waiting to be removed.
  EXPECT_EQ(Camera::main(f.scene), &cam);
  cam_obj.set_tag("Untagged");
  EXPECT_EQ(Camera::main(f.scene), nullptr);
}

TEST(Camera, NewCamerasTakeTheScreenSize) {
  SceneFixture f;
  RenderSystem::of(f.scene).set_screen_size({1280, 720});
  Camera& c = f.scene.create_object("C").add_component<Camera>();
  EXPECT_EQ(c.pixel_width(), 1280);
  // Sizes below 1 are raised to 1, which keeps the aspect and the screen to world conversion
  // finite while the window has no area.
  RenderSystem::of(f.scene).set_screen_size({0, -5});  // a minimised window
  EXPECT_EQ(c.pixel_width(), 1);
  EXPECT_EQ(c.pixel_height(), 1);
  EXPECT_TRUE(std::isfinite(c.screen_to_world({1, 1, 0}).x));
}

}  // namespace
}  // namespace platform

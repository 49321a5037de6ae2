/*
 * Loads a small scene from JSON text and checks that the camera, sprite, animator and audio
 * components end up with the values written there. The registry maps type names to components and
 * must be filled before the loader runs. The loaded components then join the RenderSystem that the
 * test made beforehand.
 */
#include <gtest/gtest.h>

#include "platform/loop/scene_fixture.h"
#include "platform/render/animator.h"
#include "platform/render/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_loader.h"

namespace platform {
namespace {

TEST(RenderSceneFile, ComponentsReadTheirFields) {
  SceneFixture f;
  ComponentRegistry registry;
  register_render_components(registry);
  RenderSystem& rs = RenderSystem::of(f.scene);
  // The layers are set before loading, so "Top" is a known layer when the sprite that names it is
  // read.
  rs.set_sorting_layers({"Deniz", "Default", "Top"});
  SceneLoader loader(f.scene, registry, NAVAL_ASSETS_DIR);
  LoadResult r = loader.load_scene_text("scenes/test.json", R"({ "objects": [
    { "name": "Kamera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "orthographicSize": 7, "background": "#102030ff" } ] },
    { "name": "Gemi", "components": [
      { "type": "SpriteRenderer", "sprite": "sprites/ship0_up.png", "color": "#ff000080",
        "flipX": true, "sortingLayer": "Top", "sortingOrder": 3 },
      { "type": "Animator", "states": ["Kapali", "Acik"], "transitions": ["show -> Acik"],
        "durations": [0, 0.5], "frameRate": 4 },
      { "type": "AudioSource", "clip": "sounds/cannon.wav", "volume": 0.4, "loop": true,
        "ignorePause": true } ] } ] })");
  ASSERT_TRUE(r.ok()) << r.error_text();

  Camera* cam = Camera::main(f.scene);
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->orthographic_size(), 7);
  // Colours are written as red, green, blue and alpha in hex pairs, so the green of #102030ff is
  // 0x20, or 32 of 255.
  EXPECT_NEAR(cam->background().g, 0x20 / 255.0f, 1e-5f);

  GameObject* ship = f.scene.find("Gemi");
  ASSERT_NE(ship, nullptr);
  auto* sr = ship->get_component<SpriteRenderer>();
  EXPECT_EQ(sr->sprite(), "sprites/ship0_up.png");
  // The last pair, 80 in hex, is 128, so the sprite is about half transparent.
  EXPECT_NEAR(sr->color().a, 128 / 255.0f, 1e-5f);
  EXPECT_TRUE(sr->flip_x());
  EXPECT_EQ(sr->sorting_layer(), "Top");
  EXPECT_EQ(sr->sorting_order(), 3);

  auto* anim = ship->get_component<Animator>();
  // No play() was called: the animator entered its first state on being enabled, so its fields
  // must have been read before that.
  EXPECT_EQ(anim->current_state(), "Kapali");
  anim->set_bool("show", true);
  EXPECT_EQ(anim->current_state(), "Acik");

  auto* audio = ship->get_component<AudioSource>();
  EXPECT_EQ(audio->clip(), "sounds/cannon.wav");
  EXPECT_FLOAT_EQ(audio->volume(), 0.4f);
  EXPECT_TRUE(audio->loop());
  EXPECT_TRUE(audio->ignore_pause());

  // Loading must use the existing system. A second one would leave rs without the renderer and the
  // camera counted below.
  EXPECT_EQ(&RenderSystem::of(f.scene), &rs);
  EXPECT_EQ(rs.sprite_renderer_count(), 1u);
  EXPECT_EQ(rs.camera_count(), 1u);
}

}  // namespace
}  // namespace platform

#pragma once
// A scene with what the sea world's code reads: the event system, GameManager with my ship (a
// Player whose map the tests set), and the main camera with its drag camera, with the sea world's
// hooks installed. Frames step at 0.1 s on a fixed clock.

#include <vector>

#include "model/game_manager.h"
#include "model/hooks.h"
#include "model/installer.h"
#include "model/player.h"
#include "platform/loop/scene_fixture.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/event_system.h"
#include "world/drag_camera.h"
#include "world/world.h"

namespace world_test {

// The sea world's hooks, active while a fixture lives.
struct WorldHooks {
  platform::ComponentRegistry registry;
  model::Hooks hooks;
  WorldHooks() {
    model::Installer in(registry, hooks, "world");
    world::install(in);
  }
};

struct WorldFixture {
  WorldHooks world_hooks;
  model::Hooks::Active active{world_hooks.hooks};
  platform::SceneFixture f;
  platform::EventSystem& events;
  GameManager& gm;
  platform::GameObject& ship_object;
  Player& ship;
  platform::GameObject& camera_object;
  platform::Camera& camera;
  Kavrel& kavrel;

  WorldFixture()
      : events(f.scene.create_object("EventSystem").add_component<platform::EventSystem>()),
        gm(f.scene.create_object("GameManager").add_component<GameManager>()),
        ship_object(f.scene.create_object("Ship")),
        ship(ship_object.add_component<Player>()),
        camera_object(f.scene.create_object("Main Camera")),
        camera(camera_object.add_component<platform::Camera>()),
        kavrel(camera_object.add_component<Kavrel>()) {
    camera_object.set_tag(platform::Camera::kMainCameraTag);
    camera_object.set_position({0, 0, -10});
    camera.set_screen_size({1600, 900});  // orthographic size 5: the view is 17.8 x 10 units
    kavrel.edgeBoundary = 0;              // the tests that scroll at the edge turn it on
    gm.BenimGemim = &ship_object;
    gm.Kamera = &camera_object;
    events.input().set_pointer_position({800, 450});
  }

  platform::Input& input() { return events.input(); }
  void step(int frames = 1) { f.step(frames, 0.1f); }
  platform::Vec3 camera_position() const { return camera_object.position(); }

  // A camera box object from (min_x, min_y) to (max_x, max_y).
  GameManager::Object box(float min_x, float min_y, float max_x, float max_y) {
    platform::GameObject& o = f.scene.create_object("Box");
    o.set_position({min_x, min_y, 0});
    o.add_component<CameraBounds>().pointa = {max_x, max_y, 0};
    return &o;
  }
};

}  // namespace world_test

#pragma once
// A sea at scale for frame tests and the scene benchmark: the giant sea sprite of the shipped world
// (a 128 px picture scaled x55), ships with their two world-space name-plate canvases (health bar
// of 9-slice images, name labels) as the ship template has them, world entities, projectiles (a
// quarter of them rotated harpoons), and a screen-space HUD of 9-slice panels, buttons in a layout
// and labels. advance() moves the camera, ships and projectiles and changes `labels_changed`
// labels, as a steady frame of play does.

#include <string>
#include <vector>

#include "platform/scene/game_object.h"

namespace platform {

class Label;
class Scene;

struct SeaSceneCounts {
  int ships = 500;
  int entities = 200;
  int projectiles = 2000;
  int labels_changed = 50;
};

class SeaScene {
 public:
  // Builds into `scene`, which must already hold an EventSystem. Everything is in view of the main
  // camera on a 1600x900 screen.
  SeaScene(Scene& scene, const SeaSceneCounts& counts);

  void advance(int frame);
  const SeaSceneCounts& counts() const { return counts_; }

 private:
  void build_world();
  void build_ship(int i, Vec2 at);
  void build_hud();

  Scene& scene_;
  SeaSceneCounts counts_;
  GameObject* camera_ = nullptr;
  std::vector<GameObject*> ships_;
  std::vector<Vec2> ship_home_;
  std::vector<GameObject*> projectiles_;
  std::vector<Vec2> projectile_velocity_;
  std::vector<Label*> changing_;  // the labels advance() rewrites
  uint32_t seed_ = 12345;
};

}  // namespace platform

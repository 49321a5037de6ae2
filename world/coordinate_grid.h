#pragma once
// Kordinat: one marker of the coordinate grid. After each frame (after the camera has moved) it
// puts its target object where its UI element is on the screen, turned into a world point by the
// camera, with one coordinate pinned to the grid line of my ship's map: a column marker pins x to
// the map's grid column, a row marker pins y to its grid row (HaritaYerlesimi). On a map outside
// the table the marker simply follows the UI element.
//
// HaritaKontrol: a map's marker component; it has no fields and no behaviour.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace platform {
class Camera;
class Fields;
class GameObject;
}  // namespace platform

class Player;

class Kordinat final : public platform::ComponentOf<Kordinat> {
 public:
  // After the drag camera's step of the same frame.
  static constexpr int kExecutionOrder = 100;

  platform::Handle<platform::GameObject> uiElement;
  platform::Handle<platform::Camera> mainCamera;
  platform::Handle<platform::GameObject> targetObject;
  float offsetZ = 0;     // not used
  int KordinatTuru = 0;  // 0: column marker; any other value: row marker

  // Where the target goes for a screen point of the UI element and my ship's map.
  platform::Vec3 marker_position(platform::Vec2 screen, int harita) const;

  int execution_order() const override { return kExecutionOrder; }
  void describe(platform::Fields& f) override;

 protected:
  void late_update() override;

 private:
};

class HaritaKontrol final : public platform::ComponentOf<HaritaKontrol> {};

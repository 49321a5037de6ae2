#pragma once
// The minimap's two controls.
//
// MiniMapController1 sits on the minimap picture of the HUD: a press or a drag on it releases the
// camera lock and puts the main camera over the sea point under the finger, through the minimap
// camera (GameManager.MiniMapCamera). A point past the picture's right or top edge goes on past
// the map (the camera box then holds the view); past the left or bottom edge it stops at the edge.
//
// MiniMapCameraControl ties the zoom slider to the orthographic size of its assigned camera
// (minZoom at 0, maxZoom at 1; the slider's value is stored as "zoomslidervalue") and scales its
// own object, the view frame, to that camera's view every frame.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class Camera;
class Fields;
class Slider;
}  // namespace platform

namespace world {

class MiniMapController1 final : public platform::ComponentOf<MiniMapController1>,
                                 public platform::PointerDownHandler,
                                 public platform::BeginDragHandler,
                                 public platform::DragHandler,
                                 public platform::EndDragHandler {
 public:
  bool isDragging = false;

  // Moves the main camera to the sea point under localCursor, a point of the picture in 0..1
  // units (0 at its left or bottom edge; beyond 1 past the other edges).
  void CastMiniMapRayToWorld(platform::Vec2 localCursor);

  void on_pointer_down(platform::PointerEventData& e) override;
  void on_begin_drag(platform::PointerEventData& e) override;
  void on_drag(platform::PointerEventData& e) override;
  void on_end_drag(platform::PointerEventData& e) override;

 private:
  // The screen point in picture units, then the cast; nothing when the picture has no rect.
  void move_camera_to(platform::Vec2 screen);
};

class MiniMapCameraControl final : public platform::ComponentOf<MiniMapCameraControl> {
 public:
  static constexpr const char* kPrefsKey = "zoomslidervalue";

  platform::Handle<platform::Camera> assignedCamera;
  platform::Handle<platform::Slider> slider;
  float maxZoom = 15;
  float minZoom = 6;

  // The slider's value-changed action.
  void OnSliderValueChanged();
  // The frame object's scale: the camera's size, times its aspect when that is wider.
  void UpdateFrameSize();

  void describe(platform::Fields& f) override;

 protected:
  void start() override;
  void update() override;

 private:
  // The camera's size for a slider value (clamped to 0..1), and the raw value stored.
  void apply(float value);
};

}  // namespace world

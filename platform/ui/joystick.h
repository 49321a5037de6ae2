#pragma once
// Joystick: an on-screen stick. Pressing and dragging inside it gives axes -1..1 from the offset of
// the pointer to its centre, divided by its radius (half its smaller side) and kept within the unit
// circle; the axes return to 0 on release. A dead zone zeroes small offsets; snapping an axis
// rounds it to -1, 0 or 1. The handle (optional) follows the stick.

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class Joystick : public ComponentOf<Joystick>, public PointerDownHandler, public DragHandler, public PointerUpHandler {
 public:
  float horizontal() const { return snap_x ? snapped(axes_.x) : axes_.x; }
  float vertical() const { return snap_y ? snapped(axes_.y) : axes_.y; }
  Vec2 direction() const { return {horizontal(), vertical()}; }

  float dead_zone = 0;      // 0..1 of the radius
  float handle_range = 1;   // how far the handle moves, in radii
  bool snap_x = false;
  bool snap_y = false;
  Handle<GameObject> handle;

  void on_pointer_down(PointerEventData& e) override;
  void on_drag(PointerEventData& e) override;
  void on_pointer_up(PointerEventData& e) override;

  // Fields: "deadZone", "handleRange", "snapX", "snapY", "handle".
  void describe(Fields& f) override;

 protected:
  void on_disable() override { set_axes({}); }

 private:
  static float snapped(float v) { return v > 0.5f ? 1.0f : (v < -0.5f ? -1.0f : 0.0f); }
  void follow(Vec2 screen);
  void set_axes(Vec2 a);
  Vec2 axes_;
  float radius_local_ = 0;  // radius in the stick's own units, for the handle
};

}  // namespace platform

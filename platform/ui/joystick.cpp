/*
 * Turns the pointer position of a left-button press or drag into stick axes in follow(), which
 * hands them to set_axes() to store and to move the handle; release and disabling send zero down
 * the same path.
 */
#include "platform/ui/joystick.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_rect.h"

namespace platform {

void Joystick::follow(Vec2 screen) {
  const UiNode* n = ui_node(game_object());
  if (!n) return;
  const Rect& r = n->screen;
  const float radius = (r.w < r.h ? r.w : r.h) * 0.5f;
  if (radius <= 0) return;
  // The handle is placed in the object's own units, while r is in screen units, so the radius is
  // needed in both.
  radius_local_ = (n->size.x < n->size.y ? n->size.x : n->size.y) * 0.5f;
  Vec2 a = (screen - r.center()) * (1 / radius);
  const float len = a.length();
  // Outside the circle only the direction counts: (1.2, 1.6) has length 2 and becomes (0.6, 0.8).
  if (len > 1) a = a * (1 / len);
  if (len < dead_zone) a = {};
  set_axes(a);
}

void Joystick::set_axes(Vec2 a) {
  axes_ = a;
  if (GameObject* h = handle.get()) h->rect().anchored_position = a * (radius_local_ * handle_range);
}

void Joystick::on_pointer_down(PointerEventData& e) {
  if (e.button == PointerButton::Left) follow(e.position);
}

void Joystick::on_drag(PointerEventData& e) {
  if (e.button == PointerButton::Left) follow(e.position);
}

void Joystick::on_pointer_up(PointerEventData& e) {
  if (e.button == PointerButton::Left) set_axes({});
}

void Joystick::describe(Fields& f) {
  f.number("deadZone", dead_zone);
  f.number("handleRange", handle_range);
  f.boolean("snapX", snap_x);
  f.boolean("snapY", snap_y);
  f.ref("handle", handle, Optional);
}

}  // namespace platform

/*
 * Tracks whether a widget is enabled and pressed, and shows that as a tint on its target graphic.
 * Pointer events and set_interactable change the flags and then call update_tint, which picks the
 * colour afresh from the current state.
 */
#include "platform/ui/selectable.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace platform {

void Selectable::set_interactable(bool on) {
  interactable_ = on;
  // Otherwise the widget would still count as pressed when it is enabled again.
  if (!on) pressed_ = false;
  update_tint();
}

bool Selectable::is_interactable() const {
  if (!interactable_) return false;
  for (const GameObject* o = &game_object(); o; o = o->parent()) {
    const CanvasGroup* g = o->get_component<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    if (!g->interactable) return false;
    // Tested after the group's own flag, so a group that ignores its parents can still block the
    // widget itself.
    if (g->ignore_parent_groups) break;
  }
  return true;
}

void Selectable::on_pointer_down(PointerEventData& e) {
  if (e.button != PointerButton::Left || !is_interactable()) return;
  pressed_ = true;
  if (EventSystem* es = event_system()) es->set_selected(&game_object());
  update_tint();
}

void Selectable::on_pointer_up(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  // Cleared without asking is_interactable, so a widget disabled by a group during the press does
  // not stay pressed.
  pressed_ = false;
  update_tint();
}

EventSystem* Selectable::event_system() const {
  if (Canvas* c = root_canvas_of(game_object()); c && c->event_system()) return c->event_system();
  return EventSystem::find(scene());
}

void Selectable::update_tint() {
  Graphic* g = target_graphic.get();
  if (!g) return;
  g->set_tint(!is_interactable() ? disabled_color : (pressed_ ? pressed_color : normal_color));
}

void Selectable::describe(Fields& f) {
  f.boolean("interactable", interactable_);
  f.ref("targetGraphic", target_graphic, Optional);
  f.color("normalColor", normal_color);
  f.color("pressedColor", pressed_color);
  f.color("disabledColor", disabled_color);
}

}  // namespace platform

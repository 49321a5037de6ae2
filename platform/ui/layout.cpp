/*
 * Passes the settings of the layout components through Fields, and lays out a whole canvas on
 * demand, by way of its event system if it has one and directly on its tree if not.
 */
#include "platform/ui/layout.h"

#include <vector>

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_fields.h"

namespace platform {

void LayoutGroup::describe(Fields& f) {
  // Padding travels as one list in the order left, right, top, bottom; a list of any other length
  // leaves the padding as it was.
  std::vector<float> pad{padding.left, padding.right, padding.top, padding.bottom};
  f.numbers("padding", pad);
  if (pad.size() == 4) padding = {pad[0], pad[1], pad[2], pad[3]};
  f.number("spacing", spacing);
  enum_field(f, "childAlignment", child_alignment, kTextAnchorNames);
  f.boolean("controlChildWidth", control_child_width);
  f.boolean("controlChildHeight", control_child_height);
  f.boolean("expandChildWidth", expand_child_width);
  f.boolean("expandChildHeight", expand_child_height);
}

void ContentSizeFitter::describe(Fields& f) {
  f.boolean("fitWidth", fit_width);
  f.boolean("fitHeight", fit_height);
}

void LayoutElement::describe(Fields& f) {
  f.boolean("ignoreLayout", ignore_layout);
  f.number("preferredWidth", preferred_width);
  f.number("preferredHeight", preferred_height);
}

void LayoutRebuilder::force_rebuild(const GameObject& obj) {
  Canvas* canvas = root_canvas_of(obj);
  // An object outside any canvas, or under a disabled one, is left alone.
  if (!canvas || !canvas->is_active_and_enabled()) return;
  if (EventSystem* es = canvas->event_system()) {
    es->refresh_canvas(*canvas);
    return;
  }
  // No event system: lay out against the default screen with fixed-width text.
  CanvasFrame frame;
  // The tree is refreshed only once frame() has succeeded.
  if (!canvas->frame({1600, 900}, frame)) return;
  FixedWidthMeasurer m;
  canvas->tree().refresh(canvas->game_object(), frame, m);
}

}  // namespace platform

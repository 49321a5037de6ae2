/*
 * Raises on_click for left clicks; click() holds the active and interactable check, so calls from
 * code obey it too.
 */
#include "platform/ui/button.h"

#include "platform/scene/fields.h"

namespace platform {

void Button::click() {
  if (is_active_and_enabled() && is_interactable()) on_click.invoke();
}

void Button::on_pointer_click(PointerEventData& e) {
  if (e.button == PointerButton::Left) click();
}

void Button::describe(Fields& f) {
  Selectable::describe(f);
  f.event("onClick", on_click);
}

}  // namespace platform

#pragma once
// Button: raises on_click for a click (down and up on it without a drag) while interactable.
// Scene files bind calls in "onClick"; code adds listeners with on_click.add_listener.

#include "platform/scene/scene_event.h"
#include "platform/ui/selectable.h"

namespace platform {

class Button : public ComponentOf<Button, Selectable>, public PointerClickHandler {
 public:
  SceneEvent on_click;

  // What a click does, for code and tests: raises on_click when interactable.
  void click();
  void on_pointer_click(PointerEventData& e) override;

  // Fields: Selectable's, "onClick".
  void describe(Fields& f) override;
};

}  // namespace platform

#pragma once
// Selectable: the base of widgets the player operates (buttons, toggles, sliders, input fields,
// drop-downs). A widget reacts only while it is interactable and no canvas group above it says
// otherwise. Its target graphic (optional) is tinted by state (normal, pressed, disabled); the tint
// multiplies the graphic's own colour when drawn, so code may still set that colour.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class EventSystem;

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool on);
  // Interactable here and in every canvas group above (up to one that ignores its parents).
  bool is_interactable() const;
  bool is_pressed() const { return pressed_; }

  // Called by the event system when this object becomes (or stops being) the selected one.
  virtual void on_select() {}
  virtual void on_deselect() {}

  void on_pointer_down(PointerEventData& e) override;
  void on_pointer_up(PointerEventData& e) override;

  Handle<Graphic> target_graphic;  // tinted by state; optional
  Color normal_color{1, 1, 1, 1};
  Color pressed_color{0.78f, 0.78f, 0.78f, 1};
  Color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};

  // Fields: "interactable", "targetGraphic", "normalColor", "pressedColor", "disabledColor".
  void describe(Fields& f) override;

 protected:
  // The event system of this widget's scene, or nullptr.
  EventSystem* event_system() const;
  void update_tint();
  void on_enable() override { update_tint(); }

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace platform

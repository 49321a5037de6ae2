#pragma once
// TooltipHolder: shows a tooltip object while the pointer rests on its object. After `delay`
// seconds of hover (unscaled time) the tooltip is activated and its label gets `text` (when the
// text is not empty); leaving hides it again. `stat` is a number the game reads to choose the
// text (stat tooltips); the holder itself only shows `text`.

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class TooltipHolder : public ComponentOf<TooltipHolder>, public PointerEnterHandler, public PointerExitHandler {
 public:
  std::string text;
  int stat = -1;
  float delay = 0.5f;
  Handle<GameObject> tooltip;  // shown while hovered; starts hidden
  Handle<Label> tooltip_label;

  bool hovered() const { return hovered_; }
  bool showing() const { return showing_; }
  void show();
  void hide();

  void on_pointer_enter(PointerEventData& e) override;
  void on_pointer_exit(PointerEventData& e) override;

  // Fields: "text", "stat", "delay", "tooltip", "tooltipLabel".
  void describe(Fields& f) override;

 protected:
  void start() override;
  void update() override;
  void on_disable() override;

 private:
  bool hovered_ = false;
  bool showing_ = false;
  double entered_at_ = 0;
};

}  // namespace platform

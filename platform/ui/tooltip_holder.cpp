/*
 * Turns pointer enter and exit into a delayed tooltip. Entering only records the time; update()
 * compares it with the clock and calls show() once, since showing_ then holds it back. Leaving and
 * disabling both end in hide().
 */
#include "platform/ui/tooltip_holder.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

void TooltipHolder::show() {
  if (Label* l = tooltip_label.get(); l && !text.empty()) l->set_text(text);
  if (GameObject* t = tooltip.get()) t->set_active(true);
  showing_ = true;
}

void TooltipHolder::hide() {
  if (GameObject* t = tooltip.get()) t->set_active(false);
  showing_ = false;
}

void TooltipHolder::on_pointer_enter(PointerEventData& e) {
  (void)e;
  hovered_ = true;
  entered_at_ = scene().time().unscaled_time;
}

void TooltipHolder::on_pointer_exit(PointerEventData& e) {
  (void)e;
  hovered_ = false;
  hide();
}

void TooltipHolder::start() {
  if (GameObject* t = tooltip.get()) t->set_active(false);
}

void TooltipHolder::update() {
  // With a delay of 0.5 and entry at 10.0, the first update at 10.5 or later shows it.
  if (hovered_ && !showing_ && scene().time().unscaled_time - entered_at_ >= delay) show();
}

void TooltipHolder::on_disable() {
  // Clearing this keeps a re-enabled holder from showing until the pointer enters again.
  hovered_ = false;
  hide();
}

void TooltipHolder::describe(Fields& f) {
  f.string("text", text);
  f.integer("stat", stat);
  f.number("delay", delay);
  f.ref("tooltip", tooltip, Optional);
  f.ref("tooltipLabel", tooltip_label, Optional);
}

}  // namespace platform

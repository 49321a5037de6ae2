/*
 * Runs a cooldown from a start time instead of summing frame times. Kullan() stamps startTime,
 * update() derives the remaining seconds from it each frame, and show() draws them on the label
 * and the fill.
 */
#include "ui/widgets/cooldown_ui.h"

#include <cmath>
#include <string>

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

void CooldownUI::describe(platform::Fields& f) { f.number("coolDownTime", coolDownTime); }

void CooldownUI::start() {
  fill_ = game_object().get_component<platform::Image>();
  if (platform::GameObject* s = game_object().find("saniye")) saniye_ = s->get_component<platform::Label>();
  // A cooldown begun before start() keeps running; otherwise the widget is drawn empty.
  if (!isCooldown) show(0);
}

void CooldownUI::Kullan() {
  if (isCooldown) return;
  isCooldown = true;
  startTime = static_cast<float>(scene().time().time);
}

void CooldownUI::show(float remaining) {
  if (platform::Label* l = saniye_.get()) {
    if (remaining <= 0) l->set_text("");
    else l->set_text(std::to_string(static_cast<long long>(std::nearbyint(remaining))));  // half to even
  }
  // With coolDownTime 10 and 2.5 seconds left, the label reads "2" and the fill is 0.25. The test
  // on coolDownTime avoids a division by zero.
  if (platform::Image* i = fill_.get()) i->set_fill_amount(remaining > 0 && coolDownTime > 0 ? remaining / coolDownTime : 0);
}

void CooldownUI::update() {
  if (!isCooldown) return;
  const float remaining = coolDownTime - (static_cast<float>(scene().time().time) - startTime);
  // The closing frame still reaches show(), which blanks the label and the fill.
  if (remaining <= 0) isCooldown = false;
  show(remaining);
}

CooldownUI* item_cooldown(const platform::Handle<platform::GameObject>& item) {
  platform::GameObject* o = item.get();
  platform::GameObject* first = o ? o->child(0) : nullptr;
  platform::GameObject* widget = first ? first->find("Cooldown") : nullptr;
  return widget ? widget->get_component<CooldownUI>() : nullptr;
}

/*
 * Keeps a switch's state, its graphic and its group's choice in step. Clicks and callers both end
 * in set(), which asks the group's rule, stores the state, has the group turn the others off and
 * raises the event last. The group works on plain pointers that toggles add when enabled and
 * remove when disabled, so a disabled toggle takes no part in the rule.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/scene/fields.h"

namespace platform {

// Leaves the old group first, so the toggle is never listed in two. Joining while on turns the new
// group's other toggles off, with their events.
void Toggle::set_group(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->remove(*this);
  group_ = g;
  if (g && is_active_and_enabled()) {
    g->add(*this);
    if (is_on_) g->turned_on(*this, true);
  }
}

void Toggle::set(bool on, bool notify) {
  ToggleGroup* g = group_.get();
  // With the toggle or its group inactive the state is set freely; on_enable() then lets a toggle
  // that is on win over the others.
  if (g && g->is_active_and_enabled() && is_active_and_enabled()) {
    // The last toggle that is on stays on unless the group allows none.
    if (!on && is_on_ && !g->allow_switch_off) {
      bool other_on = false;
      for (Toggle* t : g->toggles_) other_on = other_on || (t != this && t->is_on_);
      if (!other_on) return;
    }
  }
  if (on == is_on_) return;
  is_on_ = on;
  show_state();
  // is_on_ is already set here, so handlers of the toggles being turned off see the new choice.
  // With A on and B clicked, A reports false, then B reports true.
  if (on && g && g->is_active_and_enabled() && is_active_and_enabled()) g->turned_on(*this, notify);
  if (notify) on_value_changed.invoke(on);
}

void Toggle::show_state() {
  if (Graphic* g = graphic.get()) g->set_enabled(is_on_);
}

void Toggle::on_pointer_click(PointerEventData& e) {
  if (e.button != PointerButton::Left || !is_active_and_enabled() || !is_interactable()) return;
  set_is_on(!is_on_);
}

void Toggle::on_enable() {
  Selectable::on_enable();
  // describe() hands out is_on_ directly, past set(), so the graphic is matched to it here.
  show_state();
  if (ToggleGroup* g = group_.get()) {
    g->add(*this);
    if (is_on_) g->turned_on(*this, true);
  }
}

void Toggle::on_disable() {
  if (ToggleGroup* g = group_.get()) g->remove(*this);
}

void Toggle::describe(Fields& f) {
  Selectable::describe(f);
  f.boolean("isOn", is_on_);
  f.ref("graphic", graphic, Optional);
  f.ref("group", group_, Optional);
  f.event("onValueChanged", on_value_changed);
}

bool ToggleGroup::any_on() const {
  for (const Toggle* t : toggles_)
    if (t->is_on()) return true;
  return false;
}

void ToggleGroup::set_all_off() {
  const bool allow = allow_switch_off;
  // Without this, set() would refuse to turn off the last toggle that is on.
  allow_switch_off = true;
  for (size_t i = 0; i < toggles_.size(); ++i) toggles_[i]->set_is_on(false);
  allow_switch_off = allow;
}

void ToggleGroup::add(Toggle& t) {
  if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::remove(Toggle& t) { std::erase(toggles_, &t); }

void ToggleGroup::turned_on(Toggle& on, bool notify) {
  // Goes by index because a handler may add or remove toggles, which would invalidate iterators.
  for (size_t i = 0; i < toggles_.size(); ++i) {
    Toggle* t = toggles_[i];
    if (t == &on || !t->is_on_) continue;
    t->is_on_ = false;
    t->show_state();
    if (notify) t->on_value_changed.invoke(false);
  }
}

void ToggleGroup::describe(Fields& f) { f.boolean("allowSwitchOff", allow_switch_off); }

}  // namespace platform

#pragma once
// Toggle: an on/off switch; a click flips it. ToggleGroup: at most one of its toggles is on (and
// exactly one unless allow_switch_off).

#include <vector>

#include "platform/scene/scene_event.h"
#include "platform/ui/selectable.h"

namespace platform {

class ToggleGroup;

class Toggle : public ComponentOf<Toggle, Selectable>, public PointerClickHandler {
 public:
  bool is_on() const { return is_on_; }
  // Sets the state and raises on_value_changed(bool) when it changed.
  void set_is_on(bool on) { set(on, true); }
  void set_is_on_without_notify(bool on) { set(on, false); }

  SceneEvent on_value_changed{HandlerArg::Kind::Bool};
  Handle<Graphic> graphic;  // the check mark: enabled while on
  ToggleGroup* group() const { return group_.get(); }
  void set_group(ToggleGroup* g);

  void on_pointer_click(PointerEventData& e) override;

  // Fields: Selectable's, "isOn", "graphic", "group", "onValueChanged".
  void describe(Fields& f) override;

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  friend class ToggleGroup;
  void set(bool on, bool notify);
  void show_state();
  bool is_on_ = false;
  Handle<ToggleGroup> group_;
};

class ToggleGroup : public ComponentOf<ToggleGroup> {
 public:
  ToggleGroup() = default;
  // A copy starts with no toggles; its toggles register when enabled.
  ToggleGroup(const ToggleGroup& o) : ComponentOf<ToggleGroup>(o), allow_switch_off(o.allow_switch_off) {}

  bool allow_switch_off = false;
  bool any_on() const;
  void set_all_off();
  const std::vector<Toggle*>& toggles() const { return toggles_; }

  // Fields: "allowSwitchOff".
  void describe(Fields& f) override;

 private:
  friend class Toggle;
  void add(Toggle& t);
  void remove(Toggle& t);
  void turned_on(Toggle& t, bool notify);
  std::vector<Toggle*> toggles_;  // registered while enabled
};

}  // namespace platform

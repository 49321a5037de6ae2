#pragma once
// Dropdown: a choice of one option out of a list of texts. Its caption label shows the selected
// option; a click opens the list of options over everything (a click on an option chooses it, a
// click anywhere else closes the list).
//
// set_value clamps to the options and raises on_value_changed(int) only when the value changes;
// set_value_without_notify never does. Changing the options does not change the value: call
// refresh_shown_value() to show the new text of the selected option.

#include <string>
#include <vector>

#include "platform/scene/scene_event.h"
#include "platform/ui/label.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_fields.h"

namespace platform {

class Dropdown : public ComponentOf<Dropdown, Selectable>, public PointerClickHandler {
 public:
  const std::vector<std::string>& options() const { return options_; }
  void set_options(std::vector<std::string> options) { options_ = std::move(options); }
  void add_options(const std::vector<std::string>& options);
  void clear_options() { options_.clear(); }
  // Relabels one option; out-of-range indices are ignored.
  void set_option_text(int index, std::string text);
  int option_count() const { return static_cast<int>(options_.size()); }

  int value() const { return value_; }
  void set_value(int v) { set(v, true); }
  void set_value_without_notify(int v) { set(v, false); }
  // The selected option's text, empty when there is none.
  const std::string& selected_text() const;
  void refresh_shown_value();

  SceneEvent on_value_changed{HandlerArg::Kind::Int};
  Handle<Label> caption_text;
  float item_height = 0;  // height of one row of the open list; 0: the drop-down's own height

  bool is_expanded() const { return static_cast<bool>(list_.value); }
  void show();
  void hide();
  // What a click on option `index` of the open list does.
  void choose(int index);
  // The open list (its rows are children named "Item 0", "Item 1"...), or nullptr.
  GameObject* list_object() const { return list_.value.get(); }

  void on_pointer_click(PointerEventData& e) override;

  // Fields: Selectable's, "options", "value", "captionText", "itemHeight", "onValueChanged".
  void describe(Fields& f) override;

 protected:
  void awake() override;
  void on_disable() override { hide(); }

 private:
  void set(int v, bool notify);

  std::vector<std::string> options_;
  int value_ = 0;
  FreshOnCopy<Handle<GameObject>> list_;  // the open list belongs to this drop-down only
  FreshOnCopy<Handle<GameObject>> blocker_;
};

}  // namespace platform

#pragma once
// InputField: a one-line text box. A press on it takes the keyboard focus (it becomes the event
// system's selected object); a press anywhere else, Return or Escape releases it and raises
// on_end_edit(text); Return then raises on_submit(text) (a form binds its send button's handler
// there). Tab hands the focus to the next field of the form, Shift+Tab to the one before, in
// hierarchy order with wrap-around; the form is every shown, interactable field under the same
// top-most canvas. While focused it appends the text typed each frame and deletes one character
// per Backspace, at the end of the text (there is no caret to move).
//
// Content types: Standard; IntegerNumber (digits, and '-' only as the first character); Password
// (any text, shown as '*'). character_limit (0 = none) counts UTF-16 code units. Texts set from
// code go through the same filter and limit. set_text raises on_value_changed(text) when the text
// changes; so does typing. A text the field lets go of is wiped from its memory (zeroed), so that
// a password field keeps no copy of a password it no longer shows.

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/scene_event.h"
#include "platform/ui/label.h"
#include "platform/ui/selectable.h"

namespace platform {

class Input;

class InputField : public ComponentOf<InputField, Selectable> {
 public:
  enum class ContentType : uint8_t { Standard, IntegerNumber, Password };

  const std::string& text() const { return text_; }
  void set_text(std::string_view text) { set(text, true); }
  void set_text_without_notify(std::string_view text) { set(text, false); }

  ContentType content_type() const { return content_type_; }
  void set_content_type(ContentType t);
  int character_limit() const { return character_limit_; }
  void set_character_limit(int limit);

  bool is_focused() const { return focused_; }
  // Takes the focus (selects this object) or releases it (raising on_end_edit).
  void activate();
  void deactivate();

  SceneEvent on_value_changed{HandlerArg::Kind::String};
  SceneEvent on_end_edit{HandlerArg::Kind::String};
  SceneEvent on_submit{HandlerArg::Kind::String};
  Handle<Label> text_component;  // shows the text (or its mask)
  Handle<Label> placeholder;     // enabled while the text is empty

  // The event system hands the frame's typed text and keys to the focused field.
  void process_keyboard(const Input& input);

  void on_select() override;
  void on_deselect() override;

  // Fields: Selectable's, "text", "contentType" (Standard | IntegerNumber | Password),
  // "characterLimit", "textComponent", "placeholder", "onValueChanged", "onEndEdit", "onSubmit".
  void describe(Fields& f) override;

 protected:
  void awake() override;
  void on_enable() override;
  void on_disable() override;

 private:
  // The text as the filter and the limit let it through.
  std::string filtered(std::string_view text) const;
  bool accepts(char32_t cp, std::string_view so_far) const;
  // The field that Tab (or Shift+Tab, `backward`) moves the focus to, or nullptr when this is
  // the form's only one.
  InputField* neighbour(bool backward) const;
  void set(std::string_view text, bool notify);
  // Invokes the event with the text, and wipes the copy it was handed.
  void raise(SceneEvent& event);
  void show();

  std::string text_;
  ContentType content_type_ = ContentType::Standard;
  int character_limit_ = 0;
  bool focused_ = false;
};

}  // namespace platform

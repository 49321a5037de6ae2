/*
 * Holds the text of a one-line box and turns typing, focus changes and calls from code into edits
 * of it. Typed text and text set from code both go through set(), which filters, compares, stores,
 * refreshes the labels and, if asked, raises the change event. Focus goes through the event
 * system's selection when there is one; otherwise activate() and deactivate() call the select
 * hooks directly. focused_ gates the keyboard and decides whether leaving the field raises
 * on_end_edit.
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <vector>

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/text/secret.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_fields.h"

namespace platform {

namespace {

constexpr std::array<std::string_view, 3> kContentTypes = {"Standard", "IntegerNumber", "Password"};

// One code point from UTF-8 at s[i]; a malformed byte reads as U+FFFD of length 1.
char32_t decode(std::string_view s, size_t i, size_t& len) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte such as 0x80
  // matches no pattern and gives 0, which is malformed here.
  size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  // The size check also catches a sequence cut off at the end, so the loop below stays inside the
  // view.
  if (n == 0 || i + n > s.size()) {
    len = 1;
    return 0xFFFD;
  }
  char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
  for (size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      len = 1;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    cp = (cp << 6) | (c & 0x3F);
  }
  len = n;
  return cp;
}

void pop_code_point(std::string& s) {
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  if (!s.empty()) s.pop_back();
}

}  // namespace

bool InputField::accepts(char32_t cp, std::string_view so_far) const {
  if (cp < 0x20 || cp == 0x7F) return false;  // line breaks and other control characters
  if (content_type_ != ContentType::IntegerNumber) return true;
  if (cp >= '0' && cp <= '9') return true;
  // so_far is the filtered output, not the raw input, so "a-5" becomes "-5": the letter is dropped
  // and the minus is still first.
  return cp == '-' && so_far.empty();
}

std::string InputField::filtered(std::string_view text) const {
  std::string out;
  out.reserve(text.size() * 3);  // room for every byte as U+FFFD: no copy is left behind by growing
  size_t units = 0;
  for (size_t i = 0; i < text.size();) {
    size_t len = 1;
    const char32_t cp = decode(text, i, len);
    const std::string_view piece = text.substr(i, len);
    i += len;
    if (!accepts(cp, out)) continue;
    // Above U+FFFF a character takes two UTF-16 units, so a limit of 3 lets in only one of two
    // emoji.
    const size_t piece_units = cp > 0xFFFF ? 2 : 1;
    // Stops instead of skipping, so that no shorter character slips in after one that did not fit.
    if (character_limit_ > 0 && units + piece_units > static_cast<size_t>(character_limit_)) break;
    // A real U+FFFD is three bytes long in the input; length 1 therefore marks a malformed byte,
    // which is replaced by the encoded U+FFFD.
    if (cp == 0xFFFD && piece.size() == 1) out += "\xEF\xBF\xBD";
    else out += piece;
    units += piece_units;
  }
  return out;
}

void InputField::set(std::string_view text, bool notify) {
  // The text may be a password: the old one is wiped from the field's buffer, and the working
  // copies are wiped too.
  std::string t = filtered(text);
  if (t != text_) {
    // Wiped before assigning, because a shorter text would overwrite only the start of the old one
    // and a longer one may move to a new buffer. The argument may be a view of text_ itself, but t
    // is already built by now.
    wipe_secret(text_);
    text_.assign(t);
    show();
    if (notify) raise(on_value_changed);
  }
  wipe_secret(t);
}

void InputField::raise(SceneEvent& event) {
  HandlerArg arg;
  arg.kind = HandlerArg::Kind::String;
  arg.s = text_;
  event.invoke(arg);
  wipe_secret(arg.s);
}

void InputField::set_content_type(ContentType t) {
  // Stored first because filtered() reads it: "12a" turned into an IntegerNumber becomes "12".
  content_type_ = t;
  set(text_, true);
  // set() refreshes the label only when the text changes, but a switch to or from Password changes
  // the mask alone.
  show();
}

void InputField::set_character_limit(int limit) {
  character_limit_ = limit < 0 ? 0 : limit;
  set(text_, true);
}

void InputField::show() {
  if (Label* l = text_component.get()) {
    if (content_type_ == ContentType::Password) {
      // Counts code points, not bytes, so a two-byte letter shows one star.
      size_t n = 0;
      for (size_t i = 0; i < text_.size();) {
        size_t len = 1;
        decode(text_, i, len);
        i += len;
        ++n;
      }
      l->set_text(std::string(n, '*'));
    } else {
      l->set_text(text_);
    }
  }
  if (Label* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::activate() {
  if (!is_active_and_enabled() || !is_interactable()) return;
  if (EventSystem* es = event_system()) es->set_selected(&game_object());
  else on_select();
}

void InputField::deactivate() {
  EventSystem* es = event_system();
  // Clears the selection only if it is this object, so another object's selection survives.
  if (es && es->selected() == &game_object()) es->set_selected(nullptr);
  else on_deselect();
}

void InputField::on_select() {
  if (!is_interactable()) return;
  focused_ = true;
}

void InputField::on_deselect() {
  if (!focused_) return;
  // Cleared before the event, so a handler sees the field unfocused and a second call raises
  // nothing.
  focused_ = false;
  raise(on_end_edit);
}

void InputField::process_keyboard(const Input& input) {
  if (!focused_) return;
  const bool edits = input.backspaces() > 0 || !input.text().empty();
  if (edits) {
    std::string t;
    // Room for the final length up front, so appending does not reallocate and leave an unwiped
    // copy behind.
    t.reserve(text_.size() + input.text().size());
    t = text_;
    // Backspaces apply before the new text: "abc" with one backspace and "d" in the same frame
    // gives "abd".
    for (int i = 0; i < input.backspaces(); ++i) pop_code_point(t);
    t += input.text();
    set(t, true);
    wipe_secret(t);
  }
  if (input.key_down(Key::Tab)) {
    if (InputField* next = neighbour(input.key_held(Key::Shift))) next->activate();
    return;
  }
  if (input.key_down(Key::Return)) {
    // The edit ends before the submit event; text typed in this frame is already stored by then.
    deactivate();
    raise(on_submit);
  } else if (input.key_down(Key::Escape)) {
    deactivate();
  }
}

InputField* InputField::neighbour(bool backward) const {
  // The loop keeps overwriting form, so the canvas nearest the root wins; without a canvas only
  // this object's own subtree is searched.
  const GameObject* form = &game_object();
  for (const GameObject* o = form; o; o = o->parent())
    if (o->get_component<Canvas>()) form = o;
  std::vector<InputField*> fields = form->get_components_in_children<InputField>();
  std::erase_if(fields, [this](const InputField* f) {
    // This field stays in the list whatever its state, since its position is the starting point.
    return f != this && !(f->is_active_and_enabled() && f->is_interactable());
  });
  const auto self = std::find(fields.begin(), fields.end(), this);
  if (fields.size() < 2 || self == fields.end()) return nullptr;
  const size_t i = static_cast<size_t>(self - fields.begin()), n = fields.size();
  // Adding n first keeps the unsigned index from dropping below zero: of 3 fields, backward from 0
  // gives 2.
  return fields[backward ? (i + n - 1) % n : (i + 1) % n];
}

void InputField::awake() {
  set(text_, false);
  // Needed even when the filter changed nothing, because set() then leaves the labels alone.
  show();
}

void InputField::on_enable() {
  Selectable::on_enable();
  show();
}

void InputField::on_disable() {
  // Hooks of a disabled component are not called, so end the edit here.
  const bool was_focused = focused_;
  // Cleared before the selection changes, so on_deselect() finds nothing to end and on_end_edit is
  // raised once, below.
  focused_ = false;
  EventSystem* es = event_system();
  if (es && es->selected() == &game_object()) es->set_selected(nullptr);
  if (was_focused) raise(on_end_edit);
}

void InputField::describe(Fields& f) {
  Selectable::describe(f);
  f.string("text", text_);
  enum_field(f, "contentType", content_type_, kContentTypes);
  f.integer("characterLimit", character_limit_);
  f.ref("textComponent", text_component, Optional);
  f.ref("placeholder", placeholder, Optional);
  f.event("onValueChanged", on_value_changed);
  f.event("onEndEdit", on_end_edit);
  f.event("onSubmit", on_submit);
}

}  // namespace platform

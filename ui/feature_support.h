#pragma once
// What the features' panels share: rows of a list rebuilt from a template, a child of a panel
// found by path (a missing one skipped with one console line), indices checked before use, whole
// numbers read strictly from an input field, and notices chosen by a reply's code from a table.
//
//   ui::rebuild_rows(*mm.KaraBorsaIcerik, mm.KaraBorsaSatiri, rows, [&](platform::GameObject& row, size_t i) {
//     if (auto* name = ui::child<platform::Label>(row, "Ad")) name->set_text(names[i]);
//   });
//   ui::notice_for(code, kFleetFoundingNotices);

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"

namespace platform {
class InputField;
}

namespace ui {

// Destroys every row under content (at once: a rebuild in the same frame sees none of them), then
// makes `count` rows from row_template under it, in order, calling fill(row, i) for each. Nothing
// happens without a content or a template. Buttons bound in the template are bound in each copy.
template <class Fill>
void rebuild_rows(platform::GameObject& content, const platform::Handle<platform::GameObject>& row_template,
                  size_t count, Fill&& fill);

// The component T on the child at `path` under `parent`, or nullptr with one console line naming
// the path (a scene that lacks it is a scene fault, not a reason to stop).
void report_missing_child(const platform::GameObject& parent, std::string_view path);
template <class T>
T* child(platform::GameObject& parent, std::string_view path) {
  platform::GameObject* obj = parent.find(path);
  T* c = obj ? obj->get_component<T>() : nullptr;
  if (!c) report_missing_child(parent, path);
  return c;
}

// The element at a server-given or scene-given index, or nullptr when the index is outside.
template <class V>
auto* at(V& v, int64_t i) {
  return i >= 0 && static_cast<uint64_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}

// The field's text as a whole number (digits with an optional leading '-', within int32), or
// nullopt for anything else ("", "-", "12x", 11 digits) and for no field.
std::optional<int32_t> whole_number(const platform::InputField* field);

// A notice by a reply's code: title and text are localisation keys.
struct CodeNotice {
  int32_t code;
  std::string_view title;
  std::string_view text;
};
// Shows the notice of `code` from the table and returns true; a code the table lacks shows
// nothing and returns false.
bool notice_for(int32_t code, std::span<const CodeNotice> table);

// ---- template definitions ----

void destroy_children(platform::GameObject& content);
platform::GameObject* make_row(platform::GameObject& content, const platform::Handle<platform::GameObject>& row_template);

template <class Fill>
void rebuild_rows(platform::GameObject& content, const platform::Handle<platform::GameObject>& row_template,
                  size_t count, Fill&& fill) {
  destroy_children(content);
  if (!row_template) return;
  for (size_t i = 0; i < count; ++i)
    if (platform::GameObject* row = make_row(content, row_template)) fill(*row, i);
}

}  // namespace ui

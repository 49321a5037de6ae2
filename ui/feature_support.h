#pragma once
// What the features' panels share, so that every panel follows the same rules:
//
// - Value pushes: the model stores the value as the server sent it (no clamping; a process that
//   is also the server drops the push before), then the feature's body runs; only for my ship does
//   it write labels, another player's object keeps the value and shows nothing (for_my_ship).
// - Numbers: grouped() where a count is shown with thousands separators ("N0", one fixed culture:
//   1,000,000), plain() everywhere else (1000000). Values worked out from server numbers (sums,
//   differences, products) are computed in 64 bits, so that no server number overflows.
// - Indices from the server or from a scene array are checked before use (at); a child missing
//   at a path is skipped with one console line (child).
// - Typed whole numbers are read by one strict reader (whole_number): "", "-", "12x" or a number
//   outside int32 give nothing, and the caller sends nothing.
// - Lists are rebuilt from a template: every row destroyed, one copy made per record in the order
//   sent (rebuild_rows). Buttons are bound in the template, so each copy has its own and handlers
//   never pile up; only the copy is written, never the template.
// - Notices chosen by a reply's code come from a data table (notice_for); a code without a row
//   shows nothing.
// - Texts the server composes (names, times, dates) go into plain labels as sent.
//
//   ui::rebuild_rows(*mm.KaraBorsaIcerik, mm.KaraBorsaSatiri, rows, [&](platform::GameObject& row, size_t i) {
//     if (auto* name = ui::child<platform::Label>(row, "Ad")) name->set_text(names[i]);
//   });
//   ui::notice_for(code, kFleetFoundingNotices);
//   void TargetSetFiloAltin(const on::Player::TargetSetFiloAltin& e) {
//     if (ui::for_my_ship(e)) ui::set_text(gm->FiloKasasiAltinTxt, ui::grouped(e.self.FiloAltin));
//   }

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"

namespace platform {
class InputField;
}

namespace ui {

// Whether a value push's body writes labels: only for my ship (the event's self).
template <class Push>
bool for_my_ship(const Push& push) {
  return model::is_my_ship(push.self);
}

// A whole number with thousands separators ("N0"): 1,000,000 and -1,234.
std::string grouped(int64_t value);
// A whole number as plain decimal digits: 1000000 and -1234.
std::string plain(int64_t value);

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

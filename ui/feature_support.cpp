/*
 * Formats numbers, replaces list rows, reads typed numbers and picks notices for the panels. A
 * rebuild calls destroy_children once and then make_row for each record. No state is kept between
 * calls, and a missing template or field gives null or nullopt for the caller to check.
 */
#include "ui/feature_support.h"

#include <string>

#include "platform/device/console.h"
#include "platform/scene/scene.h"
#include "platform/text/number_format.h"
#include "platform/text/parse.h"
#include "platform/ui/input_field.h"
#include "ui/notices.h"

namespace ui {

std::string grouped(int64_t value) { return platform::format_number(value, "N0"); }

std::string plain(int64_t value) { return std::to_string(value); }

void destroy_children(platform::GameObject& content) {
  // Destroying detaches at once, so walk from the end while children remain.
  while (content.child_count() > 0) content.scene().destroy(*content.child(content.child_count() - 1));
}

platform::GameObject* make_row(platform::GameObject& content, const platform::Handle<platform::GameObject>& row_template) {
  const platform::GameObject* source = row_template.get();
  if (!source) return nullptr;
  platform::GameObject& row = content.scene().instantiate(*source, &content);
  // The row is switched on explicitly, so it shows even when its template is kept inactive in the
  // scene.
  row.set_active(true);
  return &row;
}

void report_missing_child(const platform::GameObject& parent, std::string_view path) {
  platform::console::warning("no " + std::string(path) + " under " + parent.path());
}

std::optional<int32_t> whole_number(const platform::InputField* field) {
  if (!field) return std::nullopt;
  return platform::parse_int32(field->text());
}

bool notice_for(int32_t code, std::span<const CodeNotice> table) {
  // The first row with the code wins; a duplicate further down is never reached.
  for (const CodeNotice& n : table)
    if (n.code == code) {
      notices::notice(n.title, n.text);
      return true;
    }
  return false;
}

}  // namespace ui

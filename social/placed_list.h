#pragma once
// The lists of the fleet panel whose rows the code places itself (members, applications, the
// fleet's islands), one helper for all of them.

#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"
#include "ui/feature_support.h"

namespace social {

// Rows take their template's name followed by their index, so that a path names one row.
inline void number_row(platform::GameObject& row, size_t i) { row.set_name(row.name() + std::to_string(i)); }

// A list whose rows the code places one under another in a content of its own: the running
// height, the row list and the sizes of GameManager's fields for that list.
struct PlacedList {
  platform::Handle<platform::GameObject>& content;
  const platform::Handle<platform::GameObject>& row_template;
  std::vector<platform::Handle<platform::GameObject>>& rows;
  float& height;
  float item_height, spacing, padding;

  // Destroys the old rows and builds `count` new ones, each filled by fill(row, i) and placed
  // under the one before; then the content takes the height of its rows and the paddings.
  template <class Fill>
  void rebuild(size_t count, Fill&& fill) {
    rows.clear();
    height = 0;
    platform::GameObject* box = content.get();
    if (!box) return;
    ui::rebuild_rows(*box, row_template, count, [&](platform::GameObject& row, size_t i) {
      number_row(row, i);
      fill(row, i);
      row.rect().anchored_position = {0, -(height + padding)};
      rows.push_back(row.handle());
      height += item_height + spacing;
    });
    box->rect().size.y = height + 2 * padding;
  }
};

}  // namespace social

/*
 * Gives a reel cell a random rarity, a picture of that rarity and the matching frame colour. The
 * rarity number is the shared index into the groups and the colours. awake() builds both lists
 * from what describe() read, so it has to run before set_up() unless code has filled them.
 */
#include "progression/decorative_reel_cell.h"

#include "platform/device/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "ui/feature_support.h"

// With thresholds 70 and 90, a first draw of 71 to 99 gives rarity 0, else a second draw of 91 to
// 99 gives rarity 1, else it is 2.
size_t CaseCell::draw_rarity(platform::Random& random) const {
  for (size_t i = 0; i < _changes.size(); ++i)
    if (random.range(0, 99) > _changes[i]) return i;
  return _changes.size();
}

void CaseCell::set_up(platform::Random& random) {
  const size_t k = draw_rarity(random);
  const ListOfSprites* group = ui::at(_sprites, static_cast<int64_t>(k));
  // An empty group would make the upper bound below -1.
  if (!group || group->Sprites.empty()) return;
  const std::string& sprite = group->Sprites[static_cast<size_t>(random.range(0, static_cast<int32_t>(group->Sprites.size()) - 1))];
  if (auto* picture = game_object().get_component<platform::Image>()) picture->set_sprite(sprite);
  platform::GameObject* frame = game_object().parent();
  auto* frame_image = frame ? frame->get_component<platform::Image>() : nullptr;
  if (const platform::Color* colour = ui::at(_colors, static_cast<int64_t>(k)); colour && frame_image)
    frame_image->set_color(*colour);
}

void CaseCell::awake() {
  // The scene's texts become the groups and colours, unless they were set in code.
  if (_sprites.empty())
    for (const std::string& text : sprite_groups_) {
      // The group is added even for an empty text, so later groups keep their rarity number;
      // "a,,b" gives a and b.
      ListOfSprites& group = _sprites.emplace_back();
      for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start) group.Sprites.push_back(text.substr(start, comma - start));
        start = comma + 1;
      }
    }
  if (_colors.empty())
    for (size_t i = 0; i + 3 < colour_numbers_.size(); i += 4)
      _colors.push_back({colour_numbers_[i], colour_numbers_[i + 1], colour_numbers_[i + 2], colour_numbers_[i + 3]});
}

void CaseCell::describe(platform::Fields& f) {
  f.strings("_sprites", sprite_groups_);
  f.integers("_changes", _changes);
  f.numbers("_colors", colour_numbers_);
}

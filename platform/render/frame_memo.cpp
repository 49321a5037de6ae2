/*
 * Copies a draw list and tells whether a later one matches it. Texts and texture paths are joined
 * into one string and addressed by offset, and both keeping and comparing walk the commands in
 * list order.
 */
#include "platform/render/frame_memo.h"

#include <string_view>

namespace platform {

// Covers the fields other than the two string views, which same_as() compares by content. A field
// added to DrawCommand must be added here too, or a change in it alone would count as the same
// frame.
bool FrameMemo::same_fields(const DrawCommand& a, const DrawCommand& b) {
  return a.kind == b.kind && a.rect == b.rect && a.color == b.color && a.texture_id == b.texture_id &&
         a.flip_x == b.flip_x && a.flip_y == b.flip_y && a.rotation == b.rotation && a.fill_method == b.fill_method &&
         a.fill_amount == b.fill_amount && a.fill_origin == b.fill_origin && a.fill_clockwise == b.fill_clockwise &&
         a.preserve_aspect == b.preserve_aspect && a.tile.x == b.tile.x && a.tile.y == b.tile.y &&
         a.font_size == b.font_size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
         a.baseline == b.baseline;
}

bool FrameMemo::same_as(const DrawList& list) const {
  if (!valid_) return false;
  const std::vector<DrawCommand>& now = list.commands();
  // Equal counts are what let the loop below index the kept arrays by i.
  if (now.size() != commands_.size() || list.screen_size().x != screen_.x || list.screen_size().y != screen_.y ||
      !(list.clear_color() == clear_)) {
    return false;
  }
  const std::string_view kept(strings_);
  for (size_t i = 0; i < now.size(); ++i) {
    if (!same_fields(now[i], commands_[i])) return false;
    const Views& v = views_[i];
    if (now[i].text != kept.substr(v.text_at, v.text_size)) return false;
    if (now[i].texture != kept.substr(v.texture_at, v.texture_size)) return false;
  }
  return true;
}

void FrameMemo::keep(const DrawList& list) {
  const std::vector<DrawCommand>& now = list.commands();
  commands_.assign(now.begin(), now.end());
  views_.resize(now.size());
  strings_.clear();
  for (size_t i = 0; i < now.size(); ++i) {
    Views& v = views_[i];
    // Offsets survive a reallocation of strings_. A first command with text "Score" and path
    // "a.png" gets text at 0 and texture at 5, and the next command starts at 10.
    v.text_at = static_cast<uint32_t>(strings_.size());
    v.text_size = static_cast<uint32_t>(now[i].text.size());
    strings_.append(now[i].text);
    v.texture_at = static_cast<uint32_t>(strings_.size());
    v.texture_size = static_cast<uint32_t>(now[i].texture.size());
    strings_.append(now[i].texture);
    // The copied views still point into memory the list does not own for good, so they are
    // dropped.
    commands_[i].text = {};
    commands_[i].texture = {};
  }
  screen_ = list.screen_size();
  clear_ = list.clear_color();
  valid_ = true;
}

}  // namespace platform

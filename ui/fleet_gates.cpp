#include "ui/fleet_gates.h"

#include <algorithm>
#include <vector>

#include "model/player.h"
#include "ui/rich_text_safety.h"

namespace ui::fleet {

namespace {

bool listed(const std::vector<std::string>& tags, std::string_view tag) {
  return std::any_of(tags.begin(), tags.end(), [&](const std::string& t) { return same_tag(t, tag); });
}

}  // namespace

bool in_fleet(const Player& p) { return p.oyuncuFiloId > 0; }
bool manages(const Player& p) { return p.OyuncuYetkiID == kLider || p.OyuncuYetkiID == kLiderYardimci; }
bool leads(const Player& p) { return p.OyuncuYetkiID == kLider; }

bool same_tag(std::string_view a, std::string_view b) { return !a.empty() && a == b; }
std::string_view tag_text(const std::optional<std::string>& tag) { return tag ? std::string_view(*tag) : std::string_view(); }

Standing standing(const Player& my_ship, std::string_view tag) {
  if (listed(my_ship.DusmanFilolarKisaAdListesi, tag)) return Standing::Enemy;
  if (listed(my_ship.DostFilolarKisaAdListesi, tag)) return Standing::Ally;
  return Standing::Neutral;
}

std::string_view tag_colour(Standing s) {
  switch (s) {
    case Standing::Enemy: return "#fc0303";
    case Standing::Ally: return "#86C67C";
    case Standing::Neutral: break;
  }
  return "#ffff00";
}

std::string tag_markup(const Player& my_ship, std::string_view tag) {
  if (tag.empty()) return {};
  return "<color=" + std::string(tag_colour(standing(my_ship, tag))) + ">[" + rich_text_safe(tag) + "]</color>";
}

}  // namespace ui::fleet

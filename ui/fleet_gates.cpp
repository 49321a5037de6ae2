#include "ui/fleet_gates.h"

#include "model/player.h"

namespace ui::fleet {

bool in_fleet(const Player& p) { return p.oyuncuFiloId > 0; }
bool manages(const Player& p) { return p.OyuncuYetkiID == kLider || p.OyuncuYetkiID == kLiderYardimci; }
bool leads(const Player& p) { return p.OyuncuYetkiID == kLider; }

bool same_tag(std::string_view a, std::string_view b) { return !a.empty() && a == b; }
std::string_view tag_text(const std::optional<std::string>& tag) { return tag ? std::string_view(*tag) : std::string_view(); }

}  // namespace ui::fleet

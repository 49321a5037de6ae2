/*
 * Answers fleet questions from a player's fleet id and role, and copies island owners into the
 * game manager and then onto the map labels. An absent tag becomes an empty one in tag_text, which
 * same_tag rejects, so two ownerless islands never match.
 */
#include "ui/fleet_gates.h"

#include "model/game_manager.h"
#include "model/player.h"
#include "ui/scene_helpers.h"

namespace ui::fleet {

bool in_fleet(const Player& p) { return p.oyuncuFiloId > 0; }
bool manages(const Player& p) { return p.OyuncuYetkiID == kLider || p.OyuncuYetkiID == kLiderYardimci; }
bool leads(const Player& p) { return p.OyuncuYetkiID == kLider; }

bool same_tag(std::string_view a, std::string_view b) { return !a.empty() && a == b; }
// The view points into the caller's string and must not outlive it.
std::string_view tag_text(const std::optional<std::string>& tag) { return tag ? std::string_view(*tag) : std::string_view(); }

void set_island_owners(GameManager& gm, std::span<const std::string> owners) {
  gm.FiloAdalariSahibiKisaAdlari.assign(kFleetIslands, platform::net::NetString());
  for (size_t i = 0; i < kFleetIslands && i < owners.size(); ++i) gm.FiloAdalariSahibiKisaAdlari[i] = owners[i];
  for (size_t i = 0; i < kFleetIslands && i < gm.miniHaritaFiloKisaAdlari.size(); ++i)
    ui::set_text(gm.miniHaritaFiloKisaAdlari[i], tag_text(gm.FiloAdalariSahibiKisaAdlari[i]));
}

}  // namespace ui::fleet

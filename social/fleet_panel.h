#pragma once
// The inside view of the fleet panel: its four tabs (overview, members, islands, diplomacy), the
// island damage bonus on the overview, and the fleet icon chosen on this client.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/local_hooks.h"

class GameManager;

namespace social {

// The overview's bonus text for my tag on my map, from the island owner table (index map
// number minus 5): the text of "AdaYok" without an island; else "%" n " " and the damage text,
// followed on an island map of my fleet by the three texts of the island's own bonuses.
std::string island_bonus_text(const std::vector<std::optional<std::string>>& owners, std::string_view my_tag,
                              int32_t harita);

// GameManager's tab handlers: each marks its caption green, shows its page, hides the others.
void FiloicigenelAc(const on::GameManager::FiloicigenelAc& e);  // the local hook's body
void FiloicigenelAcButton(GameManager& gm);                     // the same, for the tab button
void FiloiciUyelerAc(GameManager& gm);
void FiloiciAdalarAc(GameManager& gm);
void FiloIciDiplomasiAc(GameManager& gm);
void FiloKapa(GameManager& gm);
// The fleet icon 0 to 25; any other value changes nothing. Neither sent nor stored.
void FiloAyarlariIconSec(GameManager& gm, int SeciliIcon);

}  // namespace social

#pragma once
// The fleet rules the panels share, read from a ship's fleet values: whether the player is in a
// fleet, manages it (leader or assistant leader) or leads it, and whether two fleet tags name the
// same fleet. They only choose what this client shows; the server decides every action.
//
//   if (ui::fleet::manages(*my_ship)) ship.FiloBasvurulariniGoster();
//   if (ui::fleet::same_tag(ui::fleet::tag_text(owner), my_tag)) ++islands;

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class GameManager;
class Player;

namespace ui::fleet {

// Fleet roles (FiloYetkiSeviyesi).
inline constexpr int32_t kLider = 1;
inline constexpr int32_t kLiderYardimci = 2;
inline constexpr int32_t kSubay = 3;
inline constexpr int32_t kKorsan = 4;

bool in_fleet(const Player& p);  // oyuncuFiloId above 0
bool manages(const Player& p);   // role 1 or 2
bool leads(const Player& p);     // role 1

// Two fleet tags name the same fleet: both non-empty and equal, case included. An empty tag (no
// fleet, an island without an owner) never matches, not even another empty one.
bool same_tag(std::string_view a, std::string_view b);
// The text of a tag that may come as no string at all (a replicated tag, an island owner): an
// empty one then.
std::string_view tag_text(const std::optional<std::string>& tag);

// The fleet islands: one on each of the maps 5 to 14, island index = map number - 5.
inline constexpr size_t kFleetIslands = 10;
inline constexpr int32_t kFirstIslandMap = 5;

// The island owner table (GameManager.FiloAdalariSahibiKisaAdlari) becomes the owners the server
// sent (the login reply, the owner broadcast), always ten entries: a shorter list leaves the
// islands past its end without an owner and entries past the tenth are dropped. Each map label
// (miniHaritaFiloKisaAdlari) then shows its island's owner, an island without one an empty text.
void set_island_owners(GameManager& gm, std::span<const std::string> owners);

}  // namespace ui::fleet

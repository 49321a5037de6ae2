#pragma once
// The fleet rules every panel and name plate shares, read from a ship's fleet values: whether the
// player is in a fleet, manages it (leader or assistant leader) or leads it, whether two fleet
// tags name the same fleet, and the colour a fleet tag takes on a name plate by my fleet's
// diplomacy lists. They only choose what this client shows; the server decides every action.
//
//   if (ui::fleet::manages(*my_ship)) ship.FiloBasvurulariniGoster();
//   plate.set_text(ui::fleet::tag_markup(*my_ship, tag) + ui::rich_text_safe(name));

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// What my fleet is to the fleet of a tag, by my ship's diplomacy lists: an enemy when the tag is
// in DusmanFilolarKisaAdListesi (whatever the ally list says), else an ally when it is in
// DostFilolarKisaAdListesi, else neutral.
enum class Standing { Enemy, Ally, Neutral };
Standing standing(const Player& my_ship, std::string_view tag);

// The name plate's tag colour of a standing: "#fc0303", "#86C67C" or "#ffff00".
std::string_view tag_colour(Standing s);

// The tag part of a name plate: "<color=" colour ">[" tag "]</color>", the tag made safe for
// rich text; empty for an empty tag (a ship without a fleet shows no tag).
std::string tag_markup(const Player& my_ship, std::string_view tag);

}  // namespace ui::fleet

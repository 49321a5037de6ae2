#pragma once
// The fleet panel's art: the 26 fleet icons a player picks from, the flag the chosen colour tints,
// and the small icons of the panel's buttons (back, save, colour).

#include <vector>

#include "tools/artgen/sprites.h"

namespace artgen {

// Number of selectable fleet icons.
inline constexpr int kFleetIcons = 26;

// Appends the fleet panel's sprites in a fixed order.
void add_fleet_sprites(std::vector<SpriteArt>& out);

}  // namespace artgen

#pragma once
// The project's generated sprites: ships in two headings (full and lowered sails), the other ships
// and creatures of the sea, the sea tile, islands, projectiles, icons and UI pieces.

#include <string>
#include <vector>

#include "tools/artgen/raster.h"

namespace artgen {

struct SpriteArt {
  std::string path;              // under assets/sprites/, e.g. "ships/ship_00_up.png"
  Image image;
  float pixels_per_unit = 100;   // world size = pixel size / pixels_per_unit
  int border = 0;                // 9-slice border in pixels for stretchable UI pieces (0 = none)
};

// Number of ship models drawn: 13 class ships followed by the special ships and designs.
inline constexpr int kShipModels = 32;

// The cannon panel's and the shop's pictures (tools/artgen/shop_art.cpp).
void add_shop_art(std::vector<SpriteArt>& out);
// The pictures of the cauldron, star maps, hulls, officer and silver case (tools/artgen/loot_art.cpp).
void add_loot_art(std::vector<SpriteArt>& out);
// Ship growth's pictures: skills, rank badges, the deck pip, the up arrow, the harbour masters
// (tools/artgen/growth_art.cpp).
void add_growth_art(std::vector<SpriteArt>& out);
// The fleet islands' fort, tower places, office and the tower panel's pictures
// (tools/artgen/island_art.cpp).
void add_island_art(std::vector<SpriteArt>& out);
// The events' pictures: the event-map master (tools/artgen/event_art.cpp).
void add_event_art(std::vector<SpriteArt>& out);

// The shortcut bar's slot and count strip (tools/artgen/shortcut_art.cpp).
void add_shortcut_art(std::vector<SpriteArt>& out);

// Every sprite, in a fixed order; the output is the same on every run.
std::vector<SpriteArt> draw_all_sprites();

// The manifest written next to the sprites: one line per sprite with its size, pixels per unit
// and 9-slice border, so a renderer without an image loader still knows the sizes.
std::string sprite_manifest(const std::vector<SpriteArt>& sprites);

}  // namespace artgen

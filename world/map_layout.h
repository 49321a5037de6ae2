#pragma once
// The layout of the sea: every map (HaritaId) lies in its own cell of one world plane, and the
// client keeps that layout in the fixed table HaritaYerlesimi. The minimap set-up, the
// coordinate-grid markers, the camera boxes and the map label all read it from here.
//
// HaritaId ranges and the map label: model/maps.h.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/math.h"

namespace world {

// Which sprite array of GameManager holds a map's minimap background.
enum class BackgroundSet : uint8_t {
  Sea,          // miniMapArkaPlanlar (maps 1..14)
  SecondSeries, // miniMapSHArkaPlanlar (maps 101..103)
  Talisman,     // miniMapTilsimArkaPlanlar (map 201)
  EventMaps,    // miniMapEtkinlikHaritalariArkaPlanlar (maps 301, 302)
};

// The four HUD objects a map may show, as bits, in the order the set-up hides them.
enum HudObject : uint8_t {
  kTilsimSayac = 1 << 0,
  kHaritadanCikisObjesi = 1 << 1,
  kGorevlerObjesi = 1 << 2,
  kDunyaBossSiralamaObjesi = 1 << 3,
};
inline constexpr int kHudObjectCount = 4;

// The 17 big-map ship marks in order: BuyukMapSt1GemiIcon..BuyukMapSt14GemiIcon, then
// BuyukMapSH1GemiIcon..BuyukMapSH3GemiIcon.
inline constexpr int kBigMapMarkCount = 17;
// The 13 level-lock marks Seviye2MiniHaritaSrite..Seviye14MiniHaritaSrite (mark i covers map i+2).
inline constexpr int kLevelLockCount = 13;

struct MapLayoutRow {
  int32_t harita;
  int column, row;           // the cell in the world grid
  platform::Vec2 minimap;    // minimap camera point
  BackgroundSet background;  // array of the minimap background ...
  int background_index;      // ... and its element
  int big_map_mark;          // index into the 17 marks, -1 for none
  float grid_x, grid_y;      // the coordinate grid's column x and row y (separate constants)
  uint8_t hud;               // HudObject bits shown on this map
};

// One row per existing map.
std::span<const MapLayoutRow> HaritaYerlesimi();
// The row of a map, or nullptr for an id outside the table.
const MapLayoutRow* find_map_layout(int32_t harita);

// The camera-box table of a map: which of GameManager's four tables and which element.
enum class CameraBoundsTable : uint8_t {
  None,              // no table: the box is the point (0, 0)
  Sea,               // kameraLimitleri, element harita + 1
  SecondSeries,      // SHkameraLimitleri, element harita - 101
  Talisman,          // TilsimKameraLimitleri, element 0
  EventMaps,         // EtkinlikHaritalariKameraLimitleri, element 0 (301) or 1 (302)
};
struct CameraBoundsChoice {
  CameraBoundsTable table = CameraBoundsTable::None;
  int index = 0;
};
CameraBoundsChoice camera_bounds_choice(int32_t harita);

// Whether the level-lock mark of map (2..14) shows for a player of level seviye: levels 1..13
// show the marks of maps seviye+1..14; any other level shows none.
bool level_lock_shown(int32_t seviye, int map);

}  // namespace world

#pragma once
// Portal strips: the narrow bands just inside a map's border through which a ship leaves the map
// for the neighbouring cell of the sea's layout. The client's strip check and the local server's
// map-jump rule read the same table.

#include <cstdint>
#include <span>

namespace model {

enum class StripGate : uint8_t {
  Free,       // always usable
  Level,      // usable from the level; below it the level notice
  FromLevel,  // below the level the strip does not exist
};

// One strip: lower < coordinate < upper on one axis (both strict).
struct PortalStrip {
  bool axis_x;
  float lower, upper;
  int32_t neighbour;  // the map it faces (the server decides the real destination)
  StripGate gate;
  int32_t level;
  bool fixed_text_notice = false;  // map 4's east strip: the fixed Turkish notice
};

// The strips of a map in test order (empty for maps without strips).
std::span<const PortalStrip> portal_strips(int32_t harita);

enum class StripCheck { None, Button, LevelNotice };
// What the first strip that holds (x, y) decides for a player of level seviye.
StripCheck check_strips(int32_t harita, int32_t seviye, float x, float y, const PortalStrip** which = nullptr);

}  // namespace model

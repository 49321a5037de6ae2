#pragma once
// HaritaId, the number that names a map: 1..99 ordinary sea maps ("(" n ")"), 101..199 the second
// series ("SH-" n-100), 201 the light-talisman map, 301 the Poseidon map, 302 the world-boss lair.
// What every feature needs of a map id; the layout of the sea is the world's (world/map_layout.h).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// Maps below 200 are the sailing maps (talisman and teleport stone work there).
inline bool is_sailing_map(int32_t harita) { return harita < 200; }

// Whether the teleport stone may take a player of level seviye to map harita: 101 always, 102
// from level 7, 103 from level 11, any other map from a level of at least its own id (so no map
// from 200 on). The client's big map and the server's rule ask the same.
inline bool teleport_allowed(int32_t harita, int32_t seviye) {
  if (harita == 101) return true;
  if (harita == 102) return seviye >= 7;
  if (harita == 103) return seviye >= 11;
  return harita < 200 && seviye >= harita;
}

// The map label: "(n)" for 1..99, "SH-" n-100 for 101..199, the localised names of 201, 301 and
// 302 (through text, a key -> text lookup); nullopt for every other id (the label stays).
using TextLookup = std::function<std::string(std::string_view key)>;
inline std::optional<std::string> map_label(int32_t harita, const TextLookup& text) {
  if (harita >= 1 && harita <= 99) return "(" + std::to_string(harita) + ")";
  if (harita >= 101 && harita <= 199) return "SH-" + std::to_string(harita - 100);
  const char* key = nullptr;
  if (harita == 201) key = "IsikTilsimBildirim";
  else if (harita == 301) key = "PoseidonHaritasi";
  else if (harita == 302) key = "DunyaPatronIni";
  if (!key) return std::nullopt;
  return text ? text(key) : std::string(key);
}

}  // namespace model

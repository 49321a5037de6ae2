#pragma once
// The go-to grid: a column number and a two-letter row code name a grid point of maps 1 to 10
// (2-unit steps from the map's lower-left corner); the go-to button orders my ship there.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/scene/math.h"

class GameManager;
class Player;

namespace world {

// The index 0..55 of a row code ("CF" 0 .. "AA" 55), or nullopt for a text not in the list.
std::optional<int> row_index(std::string_view code);

enum class GoToRefusal { None, NoGrid, BadRow, BadColumn };
struct GoToPoint {
  GoToRefusal refusal = GoToRefusal::None;
  platform::Vec3 point;
};
// The point of (column, row code) on map harita, or why there is none.
GoToPoint goto_point(int32_t harita, int64_t column, std::string_view row_code);

// The go-to button (bound on GameManager), and my ship's go-to order.
void hedefeGit(GameManager& gm);
void HedefeGit(Player& ship, int64_t yatayKordinat, std::string_view dikeyKordinat);

}  // namespace world

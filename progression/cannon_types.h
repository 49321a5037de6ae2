#pragma once
// The five cannon types (TopTuru): 0 LC-1, 1 MC-1, 2 LC-2, 3 LC-3, 4 LC-4. Each has a fixed name
// (the name of its list entries and the transfer dialog's title), a count in the depot and a count
// on the ship, both Player fields pushed by the server.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class Player;

namespace progression {

inline constexpr int32_t kCannonTypes = 5;
inline constexpr std::array<std::string_view, kCannonTypes> kCannonNames = {"LC-1", "MC-1", "LC-2", "LC-3", "LC-4"};

// The depot and the ship count of a type, or nullopt for a type outside 0 to 4.
std::optional<int32_t> depot_count(const Player& p, int64_t topTuru);
std::optional<int32_t> ship_count(const Player& p, int64_t topTuru);

}  // namespace progression

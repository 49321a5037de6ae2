/*
 * Maps a cannon type number to the Player field holding its depot or ship count. Both lookups
 * share count_of() and differ only in the table they pass, so callers need no switch over types.
 */
#include "progression/cannon_types.h"

#include "model/player.h"
#include "ui/feature_support.h"

namespace progression {

namespace {

using Count = int32_t Player::*;
// Entries must stay in the order of kCannonNames, MC-1 second, because the type number is the
// index.
constexpr std::array<Count, kCannonTypes> kDepot = {&Player::LC1Depo, &Player::MC1Depo, &Player::LC2Depo,
                                                    &Player::LC3Depo, &Player::LC4Depo};
constexpr std::array<Count, kCannonTypes> kShip = {&Player::LC1Gemi, &Player::MC1Gemi, &Player::LC2Gemi,
                                                   &Player::LC3Gemi, &Player::LC4Gemi};

std::optional<int32_t> count_of(const std::array<Count, kCannonTypes>& counts, const Player& p, int64_t topTuru) {
  // The inner star reads the table entry, and .* then applies that member pointer to the player.
  if (const Count* c = ui::at(counts, topTuru)) return p.**c;
  return std::nullopt;
}

}  // namespace

std::optional<int32_t> depot_count(const Player& p, int64_t topTuru) { return count_of(kDepot, p, topTuru); }
std::optional<int32_t> ship_count(const Player& p, int64_t topTuru) { return count_of(kShip, p, topTuru); }

}  // namespace progression

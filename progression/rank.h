#pragma once
// Rank and experience: the rank owner call that fills the rank page and sets my rank's replicated
// text, and the bodies of the five growth pushes (rank points, experience, elite points, war
// points, level). The model has stored each value; for my ship the bodies write the rank page,
// the profile's and the shipyard's labels and refresh the HUD's experience bar, whose maximum is
// the level's entry of the experience table.

#include <cstdint>

#include "model/call_events.h"

class MenuManager;
class Player;

namespace progression {

// The shown total of the rank page: level x (experience / 30000 + elite / 50000 + war / 200), each
// division truncating, worked out in 64 bits.
int64_t rank_total(const Player& ship);

// The experience bar for my ship at its level: the number label's maximum and the bar's value
// and maximum. A level outside 1 to 14 leaves both as they are.
void refresh_experience_bar(MenuManager& mm, const Player& ship);

void TargetRutbeSinirlariniOyuncuyaGonder(const on::Player::TargetRutbeSinirlariniOyuncuyaGonder& e);
void TargetSetOyuncuRutbePuan(const on::Player::TargetSetOyuncuRutbePuan& e);
void TargetSetOyuncuTerubePuani(const on::Player::TargetSetOyuncuTerubePuani& e);
void TargetSetElitPuani(const on::Player::TargetSetElitPuani& e);
void TargetSetOyuncuSavasPuani(const on::Player::TargetSetOyuncuSavasPuani& e);
// Also rewrites the free level-skill points, which follow the level.
void TargetSetOyuncuSeviye(const on::Player::TargetSetOyuncuSeviye& e);

}  // namespace progression

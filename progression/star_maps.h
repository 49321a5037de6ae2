#pragma once
// Star maps and hull buffs. The server keeps the pieces and the completed maps of the four star
// maps (Vega, Sirius, Capella, Regulus, always in this order) and pushes all eight numbers in one
// call; for my ship the cauldron page shows the pieces against what one map takes (20, 32, 48, 64;
// not clamped) and the completed maps, and the officer's missions page the completed maps and a
// send button while at least one is held. Each of the four timed hulls has a push with its flag
// and end date: flag 1 shows my ship's buff icon with its tooltip (the bonus and the end date,
// fixed texts), any other flag hides it. The model has stored every value before these run.

#include <cstdint>

#include "model/call_events.h"

namespace progression {

// Pieces that one map of each kind takes, in star-map order.
inline constexpr int32_t kStarMapPieces[] = {20, 32, 48, 64};

void TargetSetOyuncuVegaHaritaParcasi(const on::Player::TargetSetOyuncuVegaHaritaParcasi& e);
void TargetSetOyuncuVegaGovdesi(const on::Player::TargetSetOyuncuVegaGovdesi& e);
void TargetSetOyuncuSiriusGovdesi(const on::Player::TargetSetOyuncuSiriusGovdesi& e);
void TargetSetOyuncuCapellaGovdesi(const on::Player::TargetSetOyuncuCapellaGovdesi& e);
void TargetSetOyuncuRegulusGovdesi(const on::Player::TargetSetOyuncuRegulusGovdesi& e);

}  // namespace progression

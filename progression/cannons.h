#pragma once
// Cannons in the depot and on the ship: the bodies of the ten count pushes and the two slot
// pushes, which for my ship lay out the cannon panel's two lists (ToplariDiz) and rewrite the
// fitted-count label. The model has stored each value, and a ship count push has already set
// oyuncuDonanilmisTopSayisi to the sum of the five ship counts (on every object).

#include <cstdint>

#include "model/call_events.h"

class MenuManager;
class Player;

namespace progression {

// Lays out both lists: every entry hidden, then each type whose stored count is above 0 shown
// with its count (the parameter) as plain digits and its entry's TopYuvasi set to the type; then
// the fitted-count label. The LC-4 counts come last, as the callers pass them.
void ToplariDiz(int32_t donenLC1TopDepo, int32_t donenMC1TopDepo, int32_t donenLC2TopDepo, int32_t donenLC3TopDepo,
                int32_t donenLC1TopGemi, int32_t donenMC1TopGemi, int32_t donenLC2TopGemi, int32_t donenLC3TopGemi,
                int32_t donenLC4TopDepo, int32_t donenLC4TopGemi);

// "(" + the text of "Donanilmis" + fitted + "/" + slots + ")", both plain digits, into
// MenuManager.DonanilmisTopSayisi.
void write_fitted_count(MenuManager& mm, const Player& ship);

void TargetSetLC1Depo(const on::Player::TargetSetLC1Depo& e);
void TargetSetMC1Depo(const on::Player::TargetSetMC1Depo& e);
void TargetSetLC2Depo(const on::Player::TargetSetLC2Depo& e);
void TargetSetLC3Depo(const on::Player::TargetSetLC3Depo& e);
void TargetSetLC4Depo(const on::Player::TargetSetLC4Depo& e);
void TargetSetLC1Gemi(const on::Player::TargetSetLC1Gemi& e);
void TargetSetMC1Gemi(const on::Player::TargetSetMC1Gemi& e);
void TargetSetLC2Gemi(const on::Player::TargetSetLC2Gemi& e);
void TargetSetOtuzKilolukTopGemi(const on::Player::TargetSetOtuzKilolukTopGemi& e);
void TargetSetLC4Gemi(const on::Player::TargetSetLC4Gemi& e);
void TargetSetMaksTopYuvasi(const on::Player::TargetSetMaksTopYuvasi& e);
void TargetSetDonanilmisTopsayisi(const on::Player::TargetSetDonanilmisTopsayisi& e);

}  // namespace progression

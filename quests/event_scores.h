#pragma once
// The event counters of my ship and the event ranking. The server pushes the LC-4 cannons left
// and the damage dealt to event ships (the essence counter is written with the other counters);
// the damage unlocks up to three reward tiers and fills the event bar. The ranking reply writes
// the 50 fixed slots of the ranking panel. The client computes none of the numbers.

#include <cstddef>

#include "model/call_events.h"

namespace quests {

// Damage thresholds of the three reward tiers (inclusive) and the bar's maximum.
inline constexpr float kEventTierDamage[3] = {100'000'000.0f, 300'000'000.0f, 500'000'000.0f};
inline constexpr float kEventBarMaximum = 500'000'000.0f;
inline constexpr size_t kEventRankingSlots = 50;

void TargetSetEtkinlikKalanLC4(const on::Player::TargetSetEtkinlikKalanLC4& e);
void TargetSetOyuncuEtkinlikGemilerineVerilenZarar(const on::Player::TargetSetOyuncuEtkinlikGemilerineVerilenZarar& e);
void TargetEtkinlikSiralamasiYukle(const on::Player::TargetEtkinlikSiralamasiYukle& e);

}  // namespace quests

#pragma once
// Deck level: the deck master's panel (my level, the four stat totals it gives, which stats the
// next level raises and what it costs), its upgrade button and reply, the level push, and the ten
// pips on every ship's canvas in three colour tiers. The stat totals and prices come from the
// game manager's six deck tables (scene data, entries 0 to 50); a level from the server outside
// them sums only the entries that exist, and no level from 50 on offers an arrow or a price.

#include <cstdint>
#include <span>

#include "model/call_events.h"
#include "model/player.h"

class MenuManager;

namespace progression {

inline constexpr int32_t kLastDeckLevel = 50;

// The sum of the table's entries 0 to level, of those that exist (0 for a level below 0).
int64_t deck_total(std::span<const int32_t> table, int32_t level);
// The deck master's panel for my ship's level, then my ship's pips.
void refresh_deck_panel(MenuManager& mm, Player& ship);
// The pips of one ship for its level: pip k green from level 2k, gold from 20 + 2k, blue from
// 40 + k; at level 1 or below nothing changes. Pips are only shown and recoloured.
void draw_deck_pips(Player& ship);

// Below level 50 sends CmdGuverteSeviyesiYukselt; at 50 the fixed last-level notice.
void GuverteSeviyeYukselt(MenuManager& mm);

void TargetCmdGuverteSeviyesiYukselt(const on::Player::TargetCmdGuverteSeviyesiYukselt& e);
void TargetSetGuverteSeviyesi(const on::Player::TargetSetGuverteSeviyesi& e);
void SyncGuverteSeviyesi(const on::Player::SyncGuverteSeviyesi& e);

}  // namespace progression

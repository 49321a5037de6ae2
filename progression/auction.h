#pragma once
// The auction, the shop's fourth tab: eight items (1 to 8), each with a bid field and a highest-bid
// label on GameManager. The server keeps the bids, composes the highest-bid texts (shown as plain
// text, as sent), pushes the seconds left and announces each winner; the winner's client writes
// the prize into the log book. The minutes-left label is the shell's (GameManager.zamanText).

#include <cstdint>

#include "model/call_events.h"

class GameManager;

namespace progression {

inline constexpr int32_t kIhaleEsyalari = 8;
// The largest time left that a push may set, in seconds (about 115 days).
inline constexpr float kIhaleEnUzunSure = 1e7f;

// A bid button (the scene passes 1 to 8): sends SunucuAltinBasIhale(bid, itemId) when the item's
// field holds a whole number, then empties the field; an empty field or other text sends nothing.
void TeklifVer(GameManager& gm, int itemId);

// The highest-bid text of item 1 to 8 into its label; other items are ignored.
void TargetSetOyuncuEnYuksekTeklif(const on::Player::TargetSetOyuncuEnYuksekTeklif& e);
// Stores the seconds left and the local time at which the auction ends. Only a finite time from 0
// to kIhaleEnUzunSure moves them; any other keeps the previous one, with a console line.
void TargetSetOyuncuIhaleZaman(const on::Player::TargetSetOyuncuIhaleZaman& e);
// On the winner's client (the name is my ship's, exactly), one log-book line for each of the eight
// prize kinds; another name or kind, or no ship yet, adds nothing.
void RpcSetIhaleOdul(const on::GameManager::RpcSetIhaleOdul& e);

}  // namespace progression

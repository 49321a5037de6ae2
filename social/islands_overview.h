#pragma once
// The fleet panel's islands tab: the reply to FiloIciAdalariYukle lists every island my fleet
// holds, in island order, with each of its twelve places: "Tower " + n, the picture of its level
// (the under-construction one for a negative code) and a health bar for a finished tower. A reply
// whose arrays are not ten flags and twelve entries per map is dropped whole (the list stays).

#include <cstdint>
#include <vector>

#include "model/call_events.h"

class GameManager;

namespace social {

// The 31 arrays of the reply, in order: the ten island flags, the ten maps' level codes (maps 5
// to 14), then for each map its maximum health and its health.
void AddItemsFiloAdalarSlot(GameManager& gm, const std::vector<const std::vector<int32_t>*>& arrays);

void TargetFiloIciAdalariYukle(const on::Player::TargetFiloIciAdalariYukle& e);

}  // namespace social

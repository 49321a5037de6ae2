#pragma once
// The daily login reward: the server's day number logs that day's reward line, unlocks the cells
// of the days reached on MenuManager's daily-login page (a cell stays unlocked while the client
// runs) and shows the page.

#include "model/call_events.h"
#include "model/player.h"

namespace quests {

void TargetGunlukGiris(const on::Player::TargetGunlukGiris& e);

}  // namespace quests

#pragma once
// The light talisman's answers. Its use (the shortcut bar's item) starts transition countdown 1,
// whose end sends SunucuIsikTilsimiKullan; the server's acceptance starts the talisman item's
// cooldown widget. (The talisman map's admiral counter is the sea world's, with the other
// event-map reward calls.)

#include "model/call_events.h"

namespace quests {

// The talisman was used: the cooldown of MenuManager.esyayiKullanIsikTilsimi's item starts
// (nothing when the scene has no such item).
void TargetSunucuIsikTilsimiKullan(const on::Player::TargetSunucuIsikTilsimiKullan& e);

}  // namespace quests

#pragma once
// The light talisman's answers. Its use (the shortcut bar's item) starts transition countdown 1,
// whose end sends SunucuIsikTilsimiKullan; the server's acceptance starts the talisman item's
// cooldown widget, and the talisman map's admiral counter shows how many admirals are left.

#include "model/call_events.h"

namespace quests {

// The talisman was used: the cooldown of MenuManager.esyayiKullanIsikTilsimi's item starts
// (nothing when the scene has no such item).
void TargetSunucuIsikTilsimiKullan(const on::Player::TargetSunucuIsikTilsimiKullan& e);
// Stores the counter in GameManager.IsikTilsimiAdmiralSayac and writes the value minus 1 (2 or
// more) or nothing into "AdmiralResmi/KalanAdet" under MenuManager.TilsimSayac.
void TargetIsikTilsimiSayacGuncelle(const on::Player::TargetIsikTilsimiSayacGuncelle& e);

}  // namespace quests

#pragma once
// Notices: the common popup of the menu manager (MenuManager::BildirimOlustur), the older plain
// panel of the game manager (the body of GameManager::BildirimOlustur) and the throttled notice of
// a ship.

#include <string>
#include <string_view>

#include "model/local_hooks.h"
#include "platform/loop/routine.h"

class Player;

namespace notices {

// The body of GameManager::BildirimOlustur: title and text set, panel shown; no animation.
void BildirimOlustur(const on::GameManager::BildirimOlustur& e);

// The throttled notice: shows MenuManager's notice and holds the ship's bildirimGosteriliyor for
// 5 seconds. Callers start it as a routine on my ship, and only while bildirimGosteriliyor is
// false, so they show at most one notice every 5 seconds.
platform::Routine GosterBildirim(Player& ship, std::string baslik, std::string icerik);

// MenuManager's notice whose title and text are localisation keys.
void notice(std::string_view title_key, std::string_view text_key);

}  // namespace notices

#pragma once
// The shipyard: the class-ships page with its 13 locks that open as the elite points grow
// (ElitPuanaGoreGemiKullandir, which the shipyard button runs before it shows the panel), the
// page drop-down, the ship cards' use buttons, and the change handler of the ship model
// (GemiKullan) that redraws any signed-in ship at once; the sea world's sprite by heading then
// keeps choosing between the same model's two sprites (entries 2 x id and 2 x id + 1).

#include <cstdint>

#include "model/call_events.h"
#include "model/player.h"
#include "model/local_hooks.h"

class GameManager;

namespace progression {

// The elite points each class-ship lock opens at, by lock.
inline constexpr int64_t kClassShipLocks[] = {8000,     20000,    40000,    100000,   300000,    900000,   2500000,
                                              7000000,  20000000, 40000000, 80000000, 120000000, 160000000};

void ElitPuanaGoreGemiKullandir(const on::GameManager::ElitPuanaGoreGemiKullandir& e);
// The page drop-down's change: 0 the class ships, 1 the special ships, any other value nothing.
void OzelGemiKullandir(GameManager& gm);
// A card's use button: sends SunucudaGemiDegistir with the card's ship id, unchecked.
void GemiKullanButton(GameManager& gm, int gemiID);

// A model id without a sprite pair in GemiAnimasyon (-1 included) leaves the sprite as it is.
void GemiKullan(const on::Player::GemiKullan& e);

}  // namespace progression

// What a Player does when it starts and when it goes: the local player's object is my ship.

#include "core/game_manager.h"
#include "core/player.h"
#include "platform/device/console.h"
#include "platform/device/device.h"
#include "platform/scene/game_object.h"

void Player::start() {
  if (!is_local_player()) return;
  if (GameManager* gm = GameManager::gm) gm->BenimGemim = &game_object();
}

// Once signed in, losing my ship (the accepted exit, a kick, the connection dropping) ends the
// application. Before sign-in the login screen stays: the client's connection shows why and
// connects again, and the server gives a new ship.
void Player::on_destroy() {
  if (!is_local_player()) return;
  GameManager* gm = GameManager::gm;
  if (!gm || !gm->OyunaGirisYapildimi) return;
  platform::console::info("My ship is gone; the application quits.");
  if (gm->services && gm->services->device) gm->services->device->quit();
}

// What a Player does when it starts and when it goes: the local player's object is my ship.

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/game_object.h"

void Player::start() {
  if (is_local_player()) {
    if (GameManager* gm = GameManager::gm) gm->BenimGemim = &game_object();
  }
  model::raise(on::Player::Started{*this});
}

void Player::on_destroy() { model::raise(on::Player::Destroyed{*this}); }

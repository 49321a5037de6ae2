// What a Player does when it starts and when it goes: the local player's object is my ship; the
// ship's path follower becomes aiLerp, and the server's placements of the ship (its network
// transform) go through that follower.

#include <cmath>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/nav/path_follower.h"
#include "platform/net/network_transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"

namespace {

// A placement from the server puts the ship there. After a spawn or a teleport the ship sails on
// to the destination its replicated target gave when that lies elsewhere (the target comes with
// the game's state block, applied just before: a server that moves a ship somewhere and gives it
// a new target in one frame sends both in one delta); after a correction it sails on when it was
// sailing.
void place(platform::Handle<platform::nav::PathFollower> follower, platform::GameObject& ship,
           platform::net::Placement kind, platform::Vec3 p) {
  platform::nav::PathFollower* f = follower.get();
  if (!f) {
    ship.set_position(p);
    return;
  }
  const platform::Vec3 destination = f->destination();
  const bool go_on = kind == platform::net::Placement::Correction ? f->moving()
                                                                   : f->has_destination() && !(destination == p);
  f->teleport(p);
  if (go_on) f->set_destination(destination);
}

}  // namespace

void Player::awake() {
  platform::GameObject& ship = game_object();
  auto* follower = ship.get_component<platform::nav::PathFollower>();
  aiLerp = follower;
  platform::GameObject* plate = ship.find("OyuncuCanvas/ustten");
  ustten_ = plate ? plate->get_component<platform::Label>() : nullptr;
  tamir_animasyon_ = ship.find("TamirAnimasyon");
  platform::GameObject* body = ship.find("Gemi");
  gemi_ = body ? body->get_component<platform::SpriteRenderer>() : nullptr;
  yanma_anim_ = ship.find("Gemi/YanmaAnim");
  if (auto* transform = ship.get_component<platform::net::NetworkTransform>()) {
    platform::Handle<platform::nav::PathFollower> f(follower);
    transform->on_place = [f, &ship](platform::net::Placement kind, platform::Vec3 p) { place(f, ship, kind, p); };
  }
}

void Player::start() {
  if (is_local_player()) {
    if (GameManager* gm = GameManager::gm) gm->BenimGemim = &game_object();
  }
  model::raise(on::Player::Started{*this});
}

void Player::on_destroy() { model::raise(on::Player::Destroyed{*this}); }

platform::nav::PathFollower* Player::follower() const {
  return dynamic_cast<platform::nav::PathFollower*>(aiLerp.get());
}

void Player::teleport(platform::Vec3 p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
    platform::console::warning("Player: dropped a place that is not finite");
    return;
  }
  if (platform::nav::PathFollower* f = follower()) f->teleport(p);
  else game_object().set_position(p);
}

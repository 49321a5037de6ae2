#pragma once
// The Player template of a bare test client: the networked components of the demo world's player,
// in the server's order (tools/localserver/demo/demo_world.cpp), with nothing of the game's
// presentation, so its Player only stores what arrives.

#include "model/player.h"
#include "platform/nav/path_follower.h"
#include "platform/net/network_identity.h"
#include "platform/net/network_transform.h"
#include "platform/scene/scene.h"

namespace test_support {

inline void add_bare_player_template(platform::Scene& scene) {
  platform::GameObject& t = scene.create_template("Player");
  t.add_component<platform::net::NetworkIdentity>();
  t.add_component<Player>();
  t.add_component<platform::net::NetworkTransform>();
  t.add_component<platform::nav::PathFollower>();
}

}  // namespace test_support

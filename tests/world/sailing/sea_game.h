#pragma once
// The shipped game at sea: my ship signed in on map 1 at its centre (-55.5, 116.1), level 1, the
// camera over it. Objects are put on the sea with colliders and pressed through the pointer, as
// a player does; the server's values reach a ship as a delta of its replicated block.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/hooks.h"
#include "model/player.h"
#include "platform/nav/path_follower.h"
#include "platform/net/network_identity.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "tests/support/shipped_game.h"

namespace sea_test {

using platform::Vec2;
using platform::Vec3;

struct SeaGame : test_support::ShippedGame {
  explicit SeaGame(int32_t level = 1) {
    deliver("TargetSetOyuncuSeviye", {level});
    login_reply(true, {-55.5f, 116.1f}, 1);
    receive(*ship, [](Player& s) {  // afloat, as the server's sign-in leaves the ship
      s.set_MaksCan(1000);
      s.set_Can(1000);
    });
    ui.step();
  }
  platform::nav::PathFollower& follower() { return *ship->follower(); }
  std::string label(std::string_view path) { return ui.text(path); }

  // The screen point of a world point, through the main camera.
  Vec2 screen_of(Vec2 world) {
    const Vec3 s = platform::Camera::main(ui.scene())->world_to_screen({world.x, world.y, 0});
    return {s.x, s.y};
  }
  void press_at(Vec2 world, platform::PointerButton b = platform::PointerButton::Left) { ui.click(screen_of(world), b); }

  // An object on the sea with a circle collider.
  platform::GameObject& thing(std::string name, std::string tag, Vec2 at, float radius = 0.8f,
                              platform::GameObject* parent = nullptr) {
    platform::GameObject& o = ui.scene().create_object(std::move(name), parent);
    o.set_tag(std::move(tag));
    o.set_position({at.x, at.y, 0});
    o.add_component<platform::CircleCollider2D>().radius = radius;
    return o;
  }
  // A ship of the kind `tag` with its selection ring, hit through its "Merkez" child.
  platform::GameObject& npc(std::string name, std::string tag, Vec2 at) {
    platform::GameObject& o = ui.scene().create_object(std::move(name));
    o.set_tag(std::move(tag));
    o.set_position({at.x, at.y, 0});
    platform::GameObject& canvas = ui.scene().create_object("OyuncuCanvas", &o);
    platform::GameObject& ring = ui.scene().create_object("Cember", &canvas);
    ring.add_component<platform::Image>();
    ring.set_active(false);
    thing("Merkez", "Merkez", at, 0.9f, &o);
    return o;
  }

  Player& other_ship(std::string name, Vec2 at, uint32_t net_id = 21);
  static void receive(Player& to, const std::function<void(Player&)>& set);
};

// The server's writes to its copy of `to` arrive: a delta of the replicated block, read by the
// receiver, which runs the change handlers of the values that differ.
inline void receive(Player& to, const std::function<void(Player&)>& set) {
  platform::net::Writer w;
  {
    model::Hooks quiet;
    model::Hooks::Active none(quiet);  // the server's own writes raise nothing here
    platform::Scene elsewhere;
    Player& server = elsewhere.create_object("Server").add_component<Player>();
    set(server);
    server.serialize_state(w, false);
  }
  platform::net::Reader r(w.bytes());
  to.deserialize_state(r, false);
}

// Another player's ship from the ship template, as the server spawns it, signed in.
inline Player& other_ship(test_support::ShippedGame& g, const std::string& name, Vec2 at, uint32_t net_id = 21) {
  platform::SceneLoader loader(g.ui.scene(), g.game->registry, NAVAL_ASSETS_DIR);
  platform::LoadResult t = loader.load_template("templates/ship.json");
  EXPECT_TRUE(t.ok()) << t.error_text();
  platform::GameObject& obj = g.ui.scene().instantiate(*t.roots.front());
  auto* id = obj.get_component<platform::net::NetworkIdentity>();
  id->set_net_id(net_id);
  id->set_context(&g.session);
  id->collect_behaviours();
  g.session.objects[net_id] = &obj;
  Player& p = *obj.get_component<Player>();
  p.teleport({at.x, at.y, 0});
  receive(p, [&](Player& s) {
    s.set_oyuncuadi(name);
    s.set_OyunaGirisYapildimi(true);
  });
  g.ui.step();
  return p;
}

inline Player& SeaGame::other_ship(std::string name, Vec2 at, uint32_t net_id) {
  return sea_test::other_ship(*this, name, at, net_id);
}
inline void SeaGame::receive(Player& to, const std::function<void(Player&)>& set) { sea_test::receive(to, set); }

}  // namespace sea_test

#pragma once
// The shipped game at sea with world entities spawned from their templates, as the server
// spawns them on this client: my ship signed in on map 1 at kMe. Time runs in frames of ui.dt.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/game_manager.h"
#include "platform/net/network_identity.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_loader.h"
#include "tests/support/samples.h"
#include "tests/world/combat/combat_game.h"
#include "world/world_entities.h"

namespace entity_test {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

struct EntityGame : combat_test::CombatGame {
  uint32_t next_id = 100;

  // An entity from `file` at `at`; `init` writes the server's first state before it starts.
  template <class T>
  T& spawn(const std::string& file, Vec2 at, const std::function<void(T&)>& init = {}) {
    platform::SceneLoader loader(ui.scene(), game->registry, NAVAL_ASSETS_DIR);
    platform::LoadResult t = loader.load_template(file);
    EXPECT_TRUE(t.ok()) << t.error_text();
    GameObject& obj = ui.scene().instantiate(*t.roots.front());
    obj.set_position({at.x, at.y, 0});
    auto* id = obj.get_component<platform::net::NetworkIdentity>();
    id->set_net_id(next_id);
    id->set_context(&session);
    id->collect_behaviours();
    session.objects[next_id++] = &obj;
    T& c = *obj.get_component<T>();
    if (init) init(c);
    ui.step();
    return c;
  }
  SistemGemisiKontrol& system_ship_at(Vec2 at, int32_t can = 1500) {
    return spawn<SistemGemisiKontrol>("templates/system_ship.json", at, [can](SistemGemisiKontrol& s) { s.Can = can; });
  }

  // A broadcast of the game manager, which shares my ship's session.
  void broadcast(std::string_view name, const std::vector<platform::net::NetValue>& args) {
    gm().game_object().get_component<platform::net::NetworkIdentity>()->set_context(&session);
    deliver_to(gm(), "GameManager", name, args);
  }
  world::WorldEntities& entities() { return world::WorldEntities::of(ui.scene()); }
  // The newest log-book line.
  std::string last_line() { return gm().SeyirDefteriliste.empty() ? std::string() : gm().SeyirDefteriliste.front(); }
  bool active(const GameObject& o, const char* child) {
    const GameObject* c = o.find(child);
    return c && c->active_self();
  }
  float alpha(const GameObject& o) { return o.find("Gemi")->get_component<platform::SpriteRenderer>()->color().a * 255; }
  static Vec2 away(float d) { return {kMe.x + d, kMe.y}; }
};

}  // namespace entity_test

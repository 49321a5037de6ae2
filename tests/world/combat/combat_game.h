#pragma once
// The shipped game at sea, ready to fight: my ship afloat on map 1 with its intervals and ranges
// from the server, and targets of each kind put on the sea with their "Gemi" body and "Merkez"
// hit area. Time runs in frames of ui.dt.

#include <gtest/gtest.h>

#include <string>

#include "model/entities/island_tower.h"
#include "model/entities/sea_creature.h"
#include "model/entities/system_ship.h"
#include "model/game_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphic.h"
#include "tests/support/handlers.h"
#include "tests/world/sailing/sea_game.h"
#include "world/projectile_system.h"

namespace combat_test {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

struct CombatGame : sea_test::SeaGame {
  static constexpr Vec2 kMe{-55.5f, 116.1f};

  CombatGame() {
    receive(*ship, [](Player& s) {
      s.set_saldirihizi(2);
      s.set_zipkinSaldiriHizi(2);
    });
    ui.run_for(2.5f);  // past the first interval
  }

  world::ProjectileSystem& projectiles() { return *world::ProjectileSystem::of(ui.scene()); }
  float now() { return static_cast<float>(ui.scene().time().time); }

  // A target of kind `tag` at `at` with its body, hit area and ring.
  GameObject& body(std::string name, std::string tag, Vec2 at) {
    GameObject& o = npc(std::move(name), std::move(tag), at);
    GameObject& gemi = ui.scene().create_object("Gemi", &o);
    gemi.add_component<platform::SpriteRenderer>();
    gemi.set_position({at.x, at.y, 0});
    return o;
  }
  GameObject& system_ship(Vec2 at, int32_t can = 500) {
    GameObject& o = body("SistemGemisi", "SistemGemisi", at);
    o.add_component<SistemGemisiKontrol>().Can = can;
    return o;
  }
  // A sea creature: its collider on itself, as the creatures carry it.
  GameObject& creature(std::string name, Vec2 at, int32_t can = 300) {
    GameObject& o = thing(std::move(name), "DenizYaratigi", at, 0.8f);
    GameObject& gemi = ui.scene().create_object("Gemi", &o);
    gemi.set_position({at.x, at.y, 0});
    o.add_component<SistemYaratikKontrol>().Can = can;
    return o;
  }
  GameObject& tower(Vec2 at, std::optional<std::string> fleet) {
    GameObject& o = body("Kule", "Tower", at);
    auto& k = o.add_component<KuleKontrol>();
    k.Can = 1000;
    k.filoKisaltmasi = std::move(fleet);
    return o;
  }

  void aim_at(GameObject& target) { gm().hedefgemi = &target; }
  void attack() { test_support::call_handler(gm(), "Saldir"); }
  void stop() { test_support::call_handler(gm(), "SaldiriDurdur"); }
  // The server's acknowledgement of a cannon volley.
  void ack() { deliver("TargetGulleHasarver"); }

  int volleys() { return session.count("GulleYarat"); }
  int harpoons() { return session.count("ZipkinYarat"); }
};

}  // namespace combat_test

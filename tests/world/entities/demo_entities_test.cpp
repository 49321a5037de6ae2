// The demo world's entity rules with the shipped client over the loopback transport: a chest goes
// only to a ship that really reaches it (the server measures the sending connection's own ship),
// and a sea creature's death comes in its two steps after the last harpoon.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/entities/sea_creature.h"
#include "model/entities/sparkle_chest.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/handle.h"
#include "tests/support/demo_world.h"
#include "tests/support/handlers.h"

namespace entity_test {
namespace {

using platform::GameObject;

// The shipped client with the physics stage, so that my ship's contacts happen.
struct ContactGame : test_support::ShippedGame {
  explicit ContactGame(test_support::GameOptions o) : ShippedGame(std::move(o)) {
    platform::PhysicsWorld2D::of(ui.scene()).attach(ui.loop());
  }
};
using Demo = test_support::DemoWorld<ContactGame>;

GameObject* first_with(platform::Scene& scene, const char* tag) {
  const auto found = scene.find_with_tag(tag);
  return found.empty() ? nullptr : found.front();
}

bool logged(Demo& w, const std::string& start) {
  for (const std::string& line : w.client->gm().SeyirDefteriliste)
    if (line.rfind(start, 0) == 0) return true;
  return false;
}

TEST(DemoEntities, AChestGoesOnlyToAShipThatReallyReachesIt) {
  Demo w(localserver::demo::WorldOptions{{"entities.near_me", "1"}});
  ASSERT_TRUE(w.sign_in("kaptan", "denizci42"));
  platform::Scene& scene = w.client->ui.scene();
  ASSERT_TRUE(w.run_until([&] { return first_with(scene, "Sandik") != nullptr; }));
  const platform::Handle<GameObject> chest = first_with(scene, "Sandik");
  Player& me = w.client->me();
  // From 7 units away, naming my ship: refused, the chest stays.
  me.SandikToplamaIstegiGonder(chest.get(), &me.game_object());
  w.run_for(0.5f);
  EXPECT_NE(chest.get(), nullptr);
  EXPECT_FALSE(logged(w, test_support::ShippedGame::t("PiriltiOdul")));
  // Sailing into it: the contact asks once and the server hands it over.
  const platform::Vec3 at = chest->position();
  me.Sunucugemigezdir({at.x, at.y, at.z});
  ASSERT_TRUE(w.run_until([&] { return chest.get() == nullptr; }, 20));
  EXPECT_EQ(w.requests("SandikToplamaIstegiGonder"), 2);
  ASSERT_TRUE(w.run_until([&] { return logged(w, test_support::ShippedGame::t("PiriltiOdul")); }));
}

TEST(DemoEntities, ASeaCreatureIsFlaggedDeadASecondAfterItsLastHarpoonAndGoneThreeSecondsLater) {
  Demo w;
  ASSERT_TRUE(w.sign_in("kaptan", "denizci42"));
  platform::Scene& scene = w.client->ui.scene();
  ASSERT_TRUE(w.run_until([&] { return first_with(scene, "DenizYaratigi") != nullptr; }));
  const platform::Handle<GameObject> creature = first_with(scene, "DenizYaratigi");
  const SistemYaratikKontrol& c = *creature->get_component<SistemYaratikKontrol>();
  Player& me = w.client->me();
  const platform::Vec3 at = creature->position();
  me.Sunucugemigezdir({at.x + 2, at.y, at.z});
  ASSERT_TRUE(w.run_until([&] {
    const platform::Vec3 p = me.game_object().position();
    return std::hypot(p.x - at.x - 2, p.y - at.y) < 0.5f;
  }, 40));
  w.client->gm().hedefgemi = creature.get();
  test_support::call_handler(w.client->gm(), "Saldir");
  ASSERT_TRUE(w.run_until([&] { return c.Can <= 0; }, 60)) << c.Can;
  int frames = 0;
  ASSERT_TRUE(w.run_until([&] { return ++frames, c.olmeDurumu; }, 3));
  EXPECT_NEAR(frames / 60.0, 1.0, 0.2);
  EXPECT_FALSE(creature->active_self());  // switched off on its flag
  frames = 0;
  ASSERT_TRUE(w.run_until([&] { return ++frames, creature.get() == nullptr; }, 5));
  EXPECT_NEAR(frames / 60.0, 3.0, 0.2);
  EXPECT_TRUE(logged(w, "Deniz Yilani " + test_support::ShippedGame::t("SistemGemisiBatirdin") + " 50 EXP , 3 "));
}

}  // namespace
}  // namespace entity_test

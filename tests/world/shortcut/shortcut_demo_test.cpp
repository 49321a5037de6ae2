// The shortcut bar against the demo world in this process, over the loopback transport: the
// auto-rocket mode switched on fires rockets at the last target at the rocket interval and stops
// when switched off; a refused speed stone starts no cooldown.

#include <gtest/gtest.h>

#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/nav/path_follower.h"
#include "platform/scene/game_object.h"
#include "tests/support/demo_world.h"
#include "tests/support/handlers.h"
#include "tools/localserver/demo/demo_world_state.h"
#include "ui/widgets/cooldown_ui.h"

namespace {

using LocalDemo = test_support::DemoWorld<test_support::ShippedGame>;

const std::string kPanel = "/KisayolCanvas/KisayolCubugu/Envanter";

// The daily page is optional: it gets one second to appear and is closed if it does, and its
// absence is no failure. The result is whether the inventory panel ended up open, which both tests
// need before they can reach the drop-down or the stone.
bool sign_in(LocalDemo& demo) {
  if (!demo.sign_in("kaptan", "denizci42")) return false;
  const std::string page = "/QuestCanvas/GunlukGirisOduluSayfasi";
  if (demo.run_until([&] { return demo.client->shown(page); }, 1)) demo.client->ui.click(page + "/Kapat");
  demo.client->ui.click("/KisayolCanvas/KisayolCubugu/EnvanterButton");
  return demo.client->shown(kPanel);
}

// Looks at root objects only and skips destroyed ones and players whose name is still unset.
// Returning null when there is no match lets callers poll it inside run_until, on the server's
// scene or the client's.
Player* named(platform::Scene& scene, std::string_view name) {
  for (platform::GameObject* root : scene.roots())
    if (auto* p = root->get_component<Player>(); p && !root->destroyed() && p->oyuncuadi && *p->oyuncuadi == name)
      return p;
  return nullptr;
}

TEST(ShortcutDemo, AutoRocketsFlyAtTheLastTargetWhileTheModeIsOn) {
  LocalDemo demo(localserver::demo::WorldOptions{{"sea.bots", "1"}});
  ASSERT_TRUE(sign_in(demo));
  auto& c = *demo.client;
  Player& me = c.me();
  ASSERT_TRUE(demo.run_until([&] { return me.Can > 0 && me.menzil > 0; }));
  Player* server_bot = nullptr;
  ASSERT_TRUE(demo.run_until([&] { return (server_bot = named(demo.server.scene(), "Poyraz")) != nullptr; }));
  // Both the ship's speed and its follower's speed go to zero before the move, so the bot stays
  // five units from the player.
  server_bot->set_hiz(0);
  server_bot->follower()->speed = 0;
  localserver::demo::place_object(server_bot->game_object(), me.game_object().position() + platform::Vec3{5, 0, 0});
  server_bot->set_Can(100000);
  Player* bot = nullptr;
  // The client has its own object for the bot. Waiting for exactly 100000 proves that the server's
  // change has reached that copy before it is targeted.
  ASSERT_TRUE(demo.run_until([&] { return (bot = named(c.ui.scene(), "Poyraz")) && bot->Can == 100000; }));
  // One volley marks the target.
  c.gm().hedefgemi = &bot->game_object();
  test_support::call_handler(c.gm(), "Saldir");
  // The volley must reach the server before the attack is stopped, or there might be no last
  // target for the rockets.
  ASSERT_TRUE(demo.run_until([&] { return demo.requests("GulleYarat") >= 1; }));
  test_support::call_handler(c.gm(), "SaldiriDurdur");
  Player* server_me = named(demo.server.scene(), "kaptan");
  ASSERT_NE(server_me, nullptr);
  // Set on the server's copy of the player, since the server launches the rockets; the wait of 5
  // below must fit two launches.
  server_me->set_roketSaldiriHizi(1);
  const int32_t rockets = me.oyuncuYildirimRoket;
  ASSERT_GT(rockets, 2);

  c.ui.choose_option(kPanel + "/OtoRoketDropDown", 1);
  ASSERT_TRUE(demo.run_until([&] { return me.OtoRoketDurumu == 1; }));
  EXPECT_EQ(demo.requests("OtoRoketDurumuDegistir"), 1);
  // Two rockets gone, not one, shows that firing repeats: from a stock of 10 the wait ends at 8.
  ASSERT_TRUE(demo.run_until([&] { return me.oyuncuYildirimRoket <= rockets - 2; }, 5));  // server rockets

  c.ui.choose_option(kPanel + "/OtoRoketDropDown", 0);
  ASSERT_TRUE(demo.run_until([&] { return me.OtoRoketDurumu == 0; }));
  // Read only after the client shows the mode as off, so rockets fired before the switch are not
  // counted against it.
  const int32_t left = me.oyuncuYildirimRoket;
  demo.run_for(2.5f);
  EXPECT_EQ(me.oyuncuYildirimRoket, left);
  EXPECT_EQ(demo.requests("OtoRoketDurumuDegistir"), 2);
}

TEST(ShortcutDemo, ARefusedSpeedStoneStartsNoCooldown) {
  LocalDemo demo(localserver::demo::WorldOptions{{"shortcut.speed_stone", "refuse"}});
  ASSERT_TRUE(sign_in(demo));
  auto& c = *demo.client;
  ASSERT_TRUE(demo.run_until([&] { return c.me().oyuncuHizTasi > 0; }));
  const int32_t stones = c.me().oyuncuHizTasi;
  const std::string stone = kPanel + "/Yer11/HizTasi";
  c.ui.click(stone);
  ASSERT_TRUE(demo.run_until([&] { return demo.requests("SunucuHizTasiKullan") == 1; }));
  // The request has arrived, but its answer may not have. Without this extra second the checks
  // below could pass merely because nothing had come back yet.
  demo.run_for(1);
  EXPECT_FALSE(c.ui.component<CooldownUI>(stone + "/Cooldown").isCooldown);
  EXPECT_FALSE(c.gm().isCooldownHiz);
  EXPECT_EQ(c.me().oyuncuHizTasi, stones);
}

}  // namespace

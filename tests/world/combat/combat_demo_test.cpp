// Combat against the demo world in this process, over the loopback transport: my ship fires at a
// bot and sees the volley, the damage and the sinking with its kill line; a bot's volley sinks my
// ship, the sunk panel counts down, the respawn brings it back; the harbour is no place to fight;
// the stats come from the server's own rule.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/nav/path_follower.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "tests/support/handlers.h"
#include "tests/support/demo_world.h"
#include "tests/support/temp_folder.h"
#include "tools/localserver/demo/demo_world_state.h"
#include "ui/shell_text.h"
#include "world/projectile_system.h"

namespace {

using platform::Vec3;
using LocalDemo = test_support::DemoWorld<test_support::ShippedGame>;
using Client = test_support::DemoClient<test_support::ShippedGame>;

// Signs in and closes the daily login page that a sign-in opens.
bool sign_in(LocalDemo& demo, const char* name, const char* password) {
  if (!demo.sign_in(name, password)) return false;
  const std::string page = "/QuestCanvas/GunlukGirisOduluSayfasi";
  if (!demo.run_until([&] { return demo.client->shown(page); }, 1)) return true;
  demo.client->ui.click(page + "/Kapat");
  return !demo.client->shown(page);
}

Player* named(platform::Scene& scene, std::string_view name) {
  for (platform::GameObject* root : scene.roots())
    if (auto* p = root->get_component<Player>(); p && !root->destroyed() && p->oyuncuadi && *p->oyuncuadi == name)
      return p;
  return nullptr;
}

// A bot of the server still at `at`, with `can` health.
Player& bot_at(LocalDemo& demo, Vec3 at, int32_t can) {
  Player* bot = nullptr;
  EXPECT_TRUE(demo.run_until([&] { return (bot = named(demo.server.scene(), "Poyraz")) != nullptr; }));
  bot->set_hiz(0);
  bot->follower()->speed = 0;
  localserver::demo::place_object(bot->game_object(), at);
  bot->set_Can(can);
  return *bot;
}

TEST(CombatDemo, IFireAtABotSeeTheDamageAndSinkIt) {
  LocalDemo demo(localserver::demo::WorldOptions{{"sea.bots", "1"}});
  ASSERT_TRUE(sign_in(demo, "kaptan", "denizci42"));  // map 3, 8 cannons
  Client& c = *demo.client;
  Player& me = c.me();
  ASSERT_TRUE(demo.run_until([&] { return me.Can == 1750 && me.menzil > 0; }));
  EXPECT_FLOAT_EQ(me.saldirihizi, (2 * 3.5f + 2 * 4 + 4 * 3.2f) / 8);  // the server's rule, replicated
  const Vec3 at = me.game_object().position() + Vec3{5, 0, 0};
  Player& server_bot = bot_at(demo, at, 300);
  Player* bot = nullptr;
  ASSERT_TRUE(demo.run_until([&] { return (bot = named(c.ui.scene(), "Poyraz")) && bot->Can == 300; }));
  c.gm().hedefgemi = &bot->game_object();
  test_support::call_handler(c.gm(), "Saldir");
  ASSERT_TRUE(demo.run_until([&] { return !world::ProjectileSystem::of(c.ui.scene())->balls().empty(); }));
  EXPECT_EQ(demo.requests("GulleYarat"), 1);
  ASSERT_TRUE(demo.run_until([&] { return c.gm().isCooldownSaldiri; }));  // acknowledged
  // Volleys until it sinks: the kill line, the wreck on my screen, and it comes back later.
  ASSERT_TRUE(demo.run_until([&] { return server_bot.Can == 0; }, 20));
  const std::string line = "Poyraz " + shell_text("SistemGemisiBatirdin") + " 10" + shell_text("SistemOyuncuPuan");
  ASSERT_TRUE(demo.run_until([&] { return !c.gm().SeyirDefteriliste.empty() && c.gm().SeyirDefteriliste.front() == line; }));
  ASSERT_TRUE(demo.run_until([&] { return bot->ship_sprite()->color().a == 0; }));
  EXPECT_EQ(me.oyuncuSavasPuani, 10);
  ASSERT_TRUE(demo.run_until([&] { return bot->Can > 0; }, 12));
  EXPECT_EQ(bot->ship_sprite()->color().a, 1);  // restored on my screen too
}

TEST(CombatDemo, WithLateAcknowledgementsEachRequestIsAShot) {
  LocalDemo demo(localserver::demo::WorldOptions{{"sea.bots", "1"}, {"combat.ack_delay_ms", "200"}});
  ASSERT_TRUE(sign_in(demo, "kaptan", "denizci42"));
  Client& c = *demo.client;
  Player& me = c.me();
  ASSERT_TRUE(demo.run_until([&] { return me.Can > 0 && me.menzil > 0; }));
  bot_at(demo, me.game_object().position() + Vec3{5, 0, 0}, 100000);
  Player* bot = nullptr;
  ASSERT_TRUE(demo.run_until([&] { return (bot = named(c.ui.scene(), "Poyraz")) && bot->Can == 100000; }));
  c.gm().hedefgemi = &bot->game_object();
  test_support::call_handler(c.gm(), "Saldir");
  // Twenty seconds of attack: every acknowledgement moves the time of the last shot.
  int acks = 0;
  float last = me.sonsaldirilanzaman;
  for (int i = 0; i < 20 * 60; ++i) {
    demo.server.step();
    c.ui.step();
    if (me.sonsaldirilanzaman != last) ++acks, last = me.sonsaldirilanzaman;
  }
  EXPECT_GE(acks, 4);
  const int requests = demo.requests("GulleYarat");
  EXPECT_GE(requests, acks);
  EXPECT_LE(requests, acks + 1);  // the last may still wait for its answer
}

TEST(CombatDemo, ABotSinksMyShipAndIRespawnAfterTheCountdown) {
  test_support::TempFolder tmp("combat");
  {
    std::ofstream f(tmp / "sink.txt");
    f << "wait-signin 1 30\ndo bots 1\nwait 1\ndo fire Poyraz kaptan 5000\n";
  }
  LocalDemo demo(localserver::demo::WorldOptions{{"scenario", (tmp / "sink.txt").string()}});
  ASSERT_TRUE(sign_in(demo, "kaptan", "denizci42"));
  Client& c = *demo.client;
  Player& me = c.me();
  ASSERT_TRUE(demo.run_until([&] { return me.Can == 0; }, 5));
  ASSERT_TRUE(demo.run_until([&] { return c.gm().SeyirDefteriliste.size() > 0 &&
                                          c.gm().SeyirDefteriliste.front() == "Poyraz tarafından batırıldın"; }));
  ASSERT_TRUE(demo.run_until([&] { return c.shown("/CombatHudCanvas/OyuncuOlduPanel/YenidenisinlanBTN"); }, 11));
  c.ui.click("/CombatHudCanvas/OyuncuOlduPanel/YenidenisinlanBTN");
  ASSERT_TRUE(demo.run_until([&] { return me.Can == me.MaksCan && !c.shown("/CombatHudCanvas/OyuncuOlduPanel"); }));
  EXPECT_EQ(me.ship_sprite()->color().a, 1);
  EXPECT_TRUE(me.game_object().find("OyuncuCanvas")->active_self());
}

TEST(CombatDemo, TheHarbourOfMapOneIsNoPlaceToFight) {
  LocalDemo demo(localserver::demo::WorldOptions{{"sea.bots", "2"}});
  ASSERT_TRUE(sign_in(demo, "lostromo", "halat2024"));  // map 1, at the harbour
  Client& c = *demo.client;
  Player& me = c.me();
  ASSERT_TRUE(demo.run_until([&] { return me.Can > 0; }));
  Player* server_bot = nullptr;
  ASSERT_TRUE(demo.run_until([&] { return (server_bot = named(demo.server.scene(), "Yakamoz")) != nullptr; }));
  server_bot->set_hiz(0);
  server_bot->follower()->speed = 0;
  localserver::demo::place_object(server_bot->game_object(), me.game_object().position() + Vec3{4, 0, 0});
  Player* bot = nullptr;
  ASSERT_TRUE(demo.run_until([&] { return (bot = named(c.ui.scene(), "Yakamoz")) && bot->Can > 0; }));
  c.gm().hedefgemi = &bot->game_object();
  test_support::call_handler(c.gm(), "Saldir");
  ASSERT_TRUE(demo.run_until([&] { return c.notice_title() == shell_text("sistembildirimsavasyasaklibolge"); }));
  EXPECT_FALSE(me.saldiridurumu);
  demo.run_for(2);
  EXPECT_EQ(demo.requests("GulleYarat"), 1);  // one request, one notice
}

}  // namespace

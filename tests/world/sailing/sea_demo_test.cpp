// The sea against the demo world in this process, over the loopback transport: the client's and
// the server's followers sail the same path, bots sail with plates coloured by the lists that
// arrive, the teleport stone spends a stone and changes the map, and scenario files spawn, set,
// call and wait.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "model/call_catalogue.h"
#include "model/game_manager.h"
#include "model/player.h"
#include "platform/nav/path_follower.h"
#include "platform/net/network_identity.h"
#include "platform/net/session.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"
#include "tests/support/demo_world.h"
#include "tests/support/temp_folder.h"
#include "tools/localserver/demo/scenario.h"
#include "ui/menu_manager.h"
#include "world/transition_countdown.h"

namespace {

using platform::Vec2;
using platform::Vec3;
using SeaDemo = test_support::DemoWorld<test_support::ShippedGame>;
using SeaClient = test_support::DemoClient<test_support::ShippedGame>;

const std::string kGoTo = "/SeaHudCanvas/DenizHud/HedefeGit";

// A ship of the client's scene by its object name (the player's name), or nullptr.
Player* ship_named(SeaClient& c, std::string_view name) {
  for (platform::GameObject* root : c.ui.scene().roots())
    if (!root->destroyed() && root->name() == name)
      if (auto* p = root->get_component<Player>()) return p;
  return nullptr;
}

std::string plate(Player& p) {
  platform::GameObject* o = p.game_object().find("OyuncuRutbe/OyuncuAdi");
  return o ? o->get_component<platform::Label>()->text() : "(no plate)";
}

float distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Signs in through the login screen and closes the daily login page that a sign-in opens.
bool sign_in(SeaDemo& demo, const char* name, const char* password) {
  if (!demo.sign_in(name, password)) return false;
  const std::string page = "/QuestCanvas/GunlukGirisOduluSayfasi";
  if (!demo.run_until([&] { return demo.client->shown(page); }, 1)) return true;
  demo.client->ui.click(page + "/Kapat");
  return !demo.client->shown(page);
}

// The server's Player of the signed-in client.
Player* server_ship(SeaDemo& demo) {
  for (platform::GameObject* root : demo.server.scene().roots()) {
    const auto* id = root->get_component<platform::net::NetworkIdentity>();
    if (auto* p = root->get_component<Player>(); p && id && id->owner() && !root->destroyed()) return p;
  }
  return nullptr;
}

TEST(SeaDemo, ClientAndServerSailTheSamePathRoundTheIsland) {
  SeaDemo demo;
  ASSERT_TRUE(sign_in(demo, "kaptan", "denizci42"));  // map 3, at (104.4, 276.4)
  SeaClient& c = *demo.client;
  // (140, 250) lies beyond map 3's big island: column 45, row "BP".
  c.retype(kGoTo + "/Yatay", "45");
  c.retype(kGoTo + "/Dikey", "BP");
  c.ui.click(kGoTo + "/Git");
  platform::nav::PathFollower& mine = *c.me().follower();
  ASSERT_TRUE(mine.moving());
  const uint32_t searches = mine.searches();
  const std::vector<Vec2> client_path = mine.path();
  ASSERT_GE(client_path.size(), 2u);  // round the island, not straight
  ASSERT_TRUE(demo.run_until([&] { return server_ship(demo) && server_ship(demo)->follower()->moving(); }));
  platform::nav::PathFollower& theirs = *server_ship(demo)->follower();
  EXPECT_EQ(theirs.path(), client_path);
  // The server's target comes back to every client: the same cell, so no new search.
  ASSERT_TRUE(demo.run_until([&] { return c.me().target == Vec3{140, 250, 0}; }));
  EXPECT_EQ(mine.searches(), searches);
  // Both sail it at the replicated speed and stand at the end together.
  demo.run_for(2);
  EXPECT_LT(distance(c.me().game_object().position(), server_ship(demo)->game_object().position()), 0.3f);
  ASSERT_TRUE(demo.run_until([&] { return !mine.moving() && !theirs.moving(); }, 20));
  EXPECT_EQ(c.me().game_object().position(), (Vec3{140, 250, 0}));
  EXPECT_EQ(server_ship(demo)->game_object().position(), (Vec3{140, 250, 0}));
  EXPECT_EQ(mine.speed, 5);  // the account's hiz, through HizKontrol
}

TEST(SeaDemo, BotsSailAndTheirPlatesFollowTheEnemyAndAllyLists) {
  SeaDemo demo(localserver::demo::WorldOptions{{"sea.bots", "4"}});
  SeaClient& c = *demo.client;
  ASSERT_TRUE(demo.run_until([&] { return ship_named(c, "Mercan") != nullptr; }));
  // Before sign-in the lists are empty: every tag shows in the neutral colour.
  EXPECT_EQ(plate(*ship_named(c, "Poyraz")), "<sprite name=Rutbe4><color=#ffff00>[KRSN]</color>Poyraz");
  ASSERT_TRUE(sign_in(demo, "kaptan", "denizci42"));
  ASSERT_TRUE(demo.run_until([&] { return !c.me().DostFilolarKisaAdListesi.empty(); }));
  EXPECT_EQ(plate(*ship_named(c, "Poyraz")), "<sprite name=Rutbe4><color=#fc0303>[KRSN]</color>Poyraz");
  EXPECT_EQ(plate(*ship_named(c, "Yakamoz")), "<sprite name=Rutbe2><color=#86C67C>[DOST]</color>Yakamoz");
  EXPECT_EQ(plate(*ship_named(c, "Lodos")), "<sprite name=Rutbe7><color=#ffff00>[TCR]</color>Lodos");
  EXPECT_EQ(plate(*ship_named(c, "Mercan")), "<sprite name=Rutbe1>Mercan");

  // They sail on the server's courses, and the client's copies keep up.
  Player& bot = *ship_named(c, "Poyraz");
  const Vec3 start = bot.game_object().position();
  demo.run_for(8);
  EXPECT_GT(distance(bot.game_object().position(), start), 1.0f);
  Player* on_server = nullptr;
  for (platform::GameObject* root : demo.server.scene().roots())
    if (auto* p = root->get_component<Player>(); p && p->oyuncuadi == std::string("Poyraz")) on_server = p;
  ASSERT_NE(on_server, nullptr);
  EXPECT_LT(distance(bot.game_object().position(), on_server->game_object().position()), 1.5f);
}

TEST(SeaDemo, TheTeleportStoneSpendsAStoneAndChangesTheMap) {
  SeaDemo demo;
  ASSERT_TRUE(sign_in(demo, "kaptan", "denizci42"));  // level 3, three stones
  SeaClient& c = *demo.client;
  ASSERT_TRUE(demo.run_until([&] { return c.me().oyuncuIsinlanmaTasi == 3; }));
  // The big map as the teleport-stone shortcut opens it.
  c.menu().BuyukHarita->set_active(true);
  c.menu().BuyukHarita->get_component<world::BuyukHaritaNasilAcildi>()->BuyukHaritaIsinlanmaIleAcildi = true;
  c.ui.click("/SeaHudCanvas/BuyukHarita/Harita101Button");
  EXPECT_TRUE(c.shown("/SeaHudCanvas/SayacObjesi"));
  ASSERT_TRUE(demo.run_until([&] { return c.me().harita == 101; }, 13));
  EXPECT_EQ(demo.requests("HaritalarArasiIsinlan"), 1);
  EXPECT_EQ(c.menu().WinMapText->text(), "SH-1");
  EXPECT_EQ(c.me().game_object().position(), (Vec3{-55.5f, 276.4f, 0}));
  ASSERT_TRUE(demo.run_until([&] { return c.me().oyuncuIsinlanmaTasi == 2; }));
}

// ---- scenario files ----

TEST(Scenario, ReadsItsCommandsAndRefusesWhatBreaksALimit) {
  struct Case {
    const char* what;
    std::string text;
    const char* error;  // nullptr: it reads
  };
  const std::string long_line = "wait 1 " + std::string(localserver::demo::kMaxLineLength, 'x');
  std::string many;
  for (size_t i = 0; i <= localserver::demo::kMaxLines; ++i) many += "wait 0\n";
  const Case cases[] = {
      {"every command", "# comment\n\nspawn A Player 1 2\nset A oyuncuadi \"Ali \\\"Reis\\\"\"\nowner kaptan SetOyuncuKonum x\n"
                        "broadcast GameManager SunucuBildirimleri 1 3\ndo bots 2\nwait 1.5\nwait-signin\nwait-signin 2 30\n",
       nullptr},
      {"unknown command", "sail A 1 2\n", "line 1: unknown command sail"},
      {"too few words", "\nspawn A Player 1\n", "line 2: spawn takes 4 words"},
      {"unclosed quote", "set A oyuncuadi \"Ali\n", "line 1: a quote is not closed"},
      {"wait too long", "wait 601\n", "line 1: a wait is 0 to 600 seconds"},
      {"wait not a number", "wait soon\n", "line 1: a wait is 0 to 600 seconds"},
      {"no players to wait for", "wait-signin 0\n", "line 1: wait-signin counts 1 to 1000 players"},
      {"line too long", long_line, "line 1: longer than 1000 bytes"},
      {"too many lines", many, "line 501: more than 500 lines"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto lines = localserver::demo::parse_scenario(c.text, error);
    if (!c.error) {
      ASSERT_TRUE(lines) << c.what << ": " << error;
      EXPECT_EQ(lines->size(), 8u) << c.what;
      EXPECT_EQ((*lines)[1].words.back(), "\"Ali \"Reis\"") << c.what;  // a quoted word keeps its mark
    } else {
      EXPECT_FALSE(lines) << c.what;
      EXPECT_EQ(error, c.error) << c.what;
    }
  }
}

TEST(Scenario, SpawnsAShipSetsItsFieldsCallsTheClientAndWaitsForItsSignIn) {
  test_support::TempFolder tmp("scenario");
  std::ofstream(tmp / "sea.txt") << "wait-signin 1 30\n"
                                    "spawn Gezgin Player 110 280\n"
                                    "set Gezgin oyuncuadi Gezgin\n"
                                    "set Gezgin OyuncuFiloKisaltma \"<i>\"\n"
                                    "set Gezgin RutbeId Rutbe3\n"
                                    "set Gezgin OyunaGirisYapildimi true\n"
                                    "set Nobody Can 3\n"          // no such ship: a console line, and on
                                    "set Gezgin hiz nine\n"       // not a number: likewise
                                    "set Gezgin hiz 8\n"
                                    "set Gezgin target 116,284,0\n"
                                    "owner kaptan SetOyuncuKonum \"Gezgin (3) 110, 280\"\n"
                                    "broadcast GameManager SunucuBildirimleri 1 3\n"
                                    "wait 2\n"
                                    "do bots 1\n";
  SeaDemo demo(localserver::demo::WorldOptions{{"scenario", (tmp / "sea.txt").string()}});
  SeaClient& c = *demo.client;
  // Every broadcast and owner call that arrives, by call id.
  std::vector<uint16_t> calls;
  c.network->session().set_call_observer([&calls](const platform::net::IncomingCall& call) {
    calls.push_back(call.call_id);
    return false;  // the receivers run as usual
  });
  demo.run_for(0.5f);
  EXPECT_EQ(ship_named(c, "Gezgin"), nullptr);  // it waits for the sign-in
  ASSERT_TRUE(sign_in(demo, "kaptan", "denizci42"));
  ASSERT_TRUE(demo.run_until([&] { return ship_named(c, "Gezgin") != nullptr; }));
  Player& gezgin = *ship_named(c, "Gezgin");
  EXPECT_EQ(plate(gezgin), "<sprite name=Rutbe3><color=#ffff00>[&lt;i&gt;]</color>Gezgin");
  ASSERT_TRUE(demo.run_until([&] { return c.gm().kordinatText->text() == "Gezgin (3) 110, 280"; }));
  const uint16_t bildirim = model::find_call("GameManager", "SunucuBildirimleri")->id;
  ASSERT_TRUE(demo.run_until([&] { return std::count(calls.begin(), calls.end(), bildirim) == 1; }));
  // It sails where the scenario said, at its speed, on every side.
  EXPECT_EQ(gezgin.follower()->speed, 8);
  ASSERT_TRUE(demo.run_until([&] { return gezgin.game_object().position() == Vec3{116, 284, 0}; }, 5));
  // The wait, then the part's action.
  EXPECT_EQ(ship_named(c, "Poyraz"), nullptr);
  ASSERT_TRUE(demo.run_until([&] { return ship_named(c, "Poyraz") != nullptr; }, 3));
}

}  // namespace

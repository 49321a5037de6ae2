// World entities on a client: the distance fade, the body frames, the tower's place and plate,
// the chest's contact, the reward lines, the boss's ranking, the sighting feed and the
// assistant captain.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/nav/path_follower.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/value_bar.h"
#include "social/chat_window.h"
#include "world/combat.h"
#include "tests/world/entities/entity_game.h"

namespace entity_test {
namespace {

using platform::net::NetArray;
using platform::net::NetString;
using core_test::as_value;
using sea_test::receive;
// The leading connection of an entity's owner call (not sent).
const platform::net::NetValue kToMe = std::monostate{};

std::string text_of(const GameObject* o) {
  const auto* l = o ? o->get_component<platform::Label>() : nullptr;
  return l ? l->text() : std::string("<none>");
}

struct FadeGame : EntityGame {
  // With frames of 0.1 s the alpha moves by 12.75 a frame, so the full way from 0 to 255 takes 20
  // frames or 2 s. The expected values below are multiples of that step.
  FadeGame() { ui.dt = 0.1f; }
};

// ---- the distance fade ----

TEST(EntityFade, FadesInWithinFortyUnitsAndOutAtFortyOrMore) {
  FadeGame g;
  // The two ships stand on either side of the limit, one at 39.99 and one at exactly 40, which
  // already counts as out of range. They also lie in opposite directions, so the distance and not
  // the sign has to decide.
  auto& near = g.system_ship_at(FadeGame::away(39.99f));
  auto& edge = g.system_ship_at(FadeGame::away(-40));
  g.ui.step(9);
  EXPECT_GT(near.currentAlpha, 0);
  EXPECT_EQ(edge.currentAlpha, 0);
  // Spawned far, the entity is not touched: it stays as its template draws it, hidden.
  EXPECT_EQ(g.alpha(edge.game_object()), 0);
  for (const char* child : {"OyuncuAdi", "OyuncuCanvas", "MiniMapIcon"}) EXPECT_FALSE(g.active(edge.game_object(), child));
}

TEST(EntityFade, TimelineAtTenthOfASecondFrames) {
  FadeGame g;
  auto& s = g.system_ship_at(FadeGame::away(10));  // its first frame already faded by 0.1 s
  GameObject& o = s.game_object();
  // frames counted from spawn: the step in spawn is frame 1
  struct Row {
    int frame;
    float alpha;
    bool plate;
  };
  // Frame 10 gives 10 * 12.75 = 127.5. The plate and canvas are still off at 140.25 and come on at
  // 153, the first step above 150, while the map icon is on throughout. By frame 20 the alpha has
  // reached its top of 255.
  const Row in[] = {{10, 127.5f, false}, {11, 140.25f, false}, {12, 153, true}, {20, 255, true}};
  int frame = 1;
  for (const Row& r : in) {
    g.ui.step(r.frame - frame);
    frame = r.frame;
    EXPECT_NEAR(s.currentAlpha, r.alpha, 0.01f) << "frame " << r.frame;
    EXPECT_EQ(g.active(o, "OyuncuAdi"), r.plate) << "frame " << r.frame;
    EXPECT_EQ(g.active(o, "OyuncuCanvas"), r.plate) << "frame " << r.frame;
    EXPECT_TRUE(g.active(o, "MiniMapIcon"));
  }
  // 50 units is beyond the limit of 40, so the fade turns round from here.
  o.set_position({FadeGame::kMe.x + 50, FadeGame::kMe.y, 0});
  // Going out, the plate holds much longer than it took to appear: it is still on at 255 - 14 *
  // 12.75 = 76.5 and goes off at 63.75. Between these two limits it keeps whatever state it had.
  // The map icon does not wait and is off from the first frame out of range.
  const Row out[] = {{1, 242.25f, true}, {14, 76.5f, true}, {15, 63.75f, false}};
  for (const Row& r : out) {
    // The frame numbers count from the moment the ship was moved, and step takes a difference: 1
    // frame, then 13 more to reach 14, then 1 more.
    g.ui.step(r.frame - (r.frame == 1 ? 0 : (r.frame == 14 ? 1 : 14)));
    EXPECT_NEAR(s.currentAlpha, r.alpha, 0.01f) << "out frame " << r.frame;
    EXPECT_EQ(g.active(o, "OyuncuAdi"), r.plate) << "out frame " << r.frame;
    EXPECT_FALSE(g.active(o, "MiniMapIcon"));
  }
}

TEST(EntityFade, LeavingAtAlphaOneHundredTwentyKeepsThePlateHiddenUntilItPassesOneFiftyAgain) {
  FadeGame g;
  auto& s = g.system_ship_at(FadeGame::away(10));
  g.ui.step(8);  // 9 frames: 114.75
  GameObject& o = s.game_object();
  // One frame out of range brings the alpha from 114.75 down to 102. The plate had not yet been
  // shown, and coming back must not show it early.
  o.set_position({FadeGame::kMe.x + 50, FadeGame::kMe.y, 0});
  g.ui.step(1);
  o.set_position({FadeGame::kMe.x + 10, FadeGame::kMe.y, 0});
  g.ui.step(3);  // 102 -> 140.25
  EXPECT_FALSE(g.active(o, "OyuncuAdi"));
  // The fourth frame back in range takes the alpha from 140.25 to 153, past 150, and the plate
  // appears.
  g.ui.step(1);
  EXPECT_TRUE(g.active(o, "OyuncuAdi"));
}

// The wreck presentation hides the plate, canvas and icon; coming back within range shows none
// of them again.
TEST(EntityFade, AWreckKeepsItsIconAndPlateOff) {
  FadeGame g;
  auto& s = g.system_ship_at(FadeGame::away(10));
  // 20 frames complete the fade, so 30 make sure that the plate, canvas and icon are on before the
  // wreck hides them. The same margin is used for the way out and the way back.
  g.ui.step(30);
  GameObject& o = s.game_object();
  // The health is set to 0 as well as calling GemiYokEt, as for a ship that has really been sunk.
  // After that, a complete fade out and in, which brings a living ship's plate and icon back, must
  // leave them off.
  s.Can = 0;
  world::GemiYokEt(o);
  g.ui.step(5);
  for (const char* child : {"OyuncuAdi", "OyuncuCanvas", "MiniMapIcon"}) EXPECT_FALSE(g.active(o, child)) << child;
  o.set_position({FadeGame::kMe.x + 50, FadeGame::kMe.y, 0});
  g.ui.step(30);
  o.set_position({FadeGame::kMe.x + 10, FadeGame::kMe.y, 0});
  g.ui.step(30);
  for (const char* child : {"OyuncuAdi", "OyuncuCanvas", "MiniMapIcon"}) EXPECT_FALSE(g.active(o, child)) << child;
}

// ---- body frames, low sails and the health bar ----

TEST(EntityFrames, HeadingAndLowSails) {
  EntityGame g;
  struct Row {
    int32_t yon, can, max;
    const char* sprite;
    bool flip;
  };
  // Two drawings serve all the headings: up or down, each mirrored by flip_x where needed. The
  // low-sail drawing is used below 30 percent of the health, so 29 of 100 has it and 30 of 100
  // does not. A maximum of 0 gives the ordinary drawing, whatever the health is, so no ratio may
  // be taken from it.
  const Row rows[] = {
      {0, 100, 100, "sprites/npc/event_ship_up.png", false},  {1, 100, 100, "sprites/npc/event_ship_down.png", false},
      {2, 100, 100, "sprites/npc/event_ship_down.png", true}, {3, 100, 100, "sprites/npc/event_ship_up.png", true},
      {4, 100, 100, "sprites/npc/event_ship_up.png", true},   {7, 100, 100, "sprites/npc/event_ship_up.png", false},
      {0, 29, 100, "sprites/npc/event_ship_up_low.png", false}, {0, 30, 100, "sprites/npc/event_ship_up.png", false},
      {0, 0, 0, "sprites/npc/event_ship_up.png", false},      {0, 50, 0, "sprites/npc/event_ship_up.png", false},
  };
  for (const Row& r : rows) {
    auto& s = g.spawn<EtkinlikSistemGemisiKontrol>("templates/event_ship.json", EntityGame::away(5),
                                                   [&](EtkinlikSistemGemisiKontrol& e) {
                                                     e.Can = r.can;
                                                     e.MaxCan = r.max;
                                                   });
    // The heading is read from the PathFollower, so it is set there and takes effect in the frame
    // that follows, when the sprite is chosen.
    s.game_object().get_component<platform::nav::PathFollower>()->YonId = r.yon;
    g.ui.step();
    const auto* body = s.game_object().find("Gemi")->get_component<platform::SpriteRenderer>();
    EXPECT_EQ(body->sprite(), r.sprite) << r.yon << " " << r.can << "/" << r.max;
    EXPECT_EQ(body->flip_x(), r.flip) << r.yon;
    // Each row spawns at the same place, so the ship is taken away before the next one comes.
    g.ui.scene().destroy(s.game_object());
  }
}

TEST(EntityFrames, TheBossLowersItsSailsOnlyAsTheEventBossAndTheSystemShipNever) {
  EntityGame g;
  for (bool event : {false, true}) {
    auto& b = g.spawn<BaronKontrol>("templates/boss.json", EntityGame::away(5), [&](BaronKontrol& k) {
      // Both bosses have 25 of 100, which is under the 30 percent limit, so etkinlikBaronu is all
      // that differs between the two expected sprites.
      k.etkinlikBaronu = event;
      k.MaxCan = 100;
      k.Can = 25;
    });
    b.game_object().get_component<platform::nav::PathFollower>()->YonId = 0;
    g.ui.step();
    EXPECT_EQ(b.game_object().find("Gemi")->get_component<platform::SpriteRenderer>()->sprite(),
              event ? "sprites/npc/boss_up_low.png" : "sprites/npc/boss_up.png");
    g.ui.scene().destroy(b.game_object());
  }
  auto& s = g.system_ship_at(EntityGame::away(5), 150);  // 10 % of 1500
  s.game_object().get_component<platform::nav::PathFollower>()->YonId = 0;
  g.ui.step();
  EXPECT_EQ(s.game_object().find("Gemi")->get_component<platform::SpriteRenderer>()->sprite(),
            "sprites/npc/system_ship_up.png");
}

TEST(EntityFrames, PlatesAndTheHealthBarFollowTheHealth) {
  EntityGame g;
  auto& t = g.spawn<TentakelKontrol>("templates/tentacle.json", EntityGame::away(5), [](TentakelKontrol& k) { k.Can = 700; });
  // The plate needs 2 s to fade in; 2.5 s leaves some room.
  g.ui.run_for(2.5f);
  const GameObject& o = t.game_object();
  EXPECT_EQ(o.find("OyuncuAdi")->get_component_in_children<platform::Label>()->text(), "<color=#ff0000>Tentakel</color>");
  const auto* bar = o.find("OyuncuCanvas/Can")->get_component<platform::ValueBar>();
  EXPECT_EQ(bar->value(), 700);
  // The setup above gives the health alone, so this maximum is one that the spawned tentacle
  // brings with it.
  EXPECT_EQ(bar->max_value(), 2500);
  t.Can = 300;
  g.ui.step();
  EXPECT_EQ(bar->value(), 300);
}

// ---- the sea creature ----

TEST(SeaCreature, IsSwitchedOffOnItsDeathFlagAndItsRewardLineIsStillWritten) {
  EntityGame g;
  auto& c = g.spawn<SistemYaratikKontrol>("templates/sea_creature.json", EntityGame::away(5),
                                          [](SistemYaratikKontrol& k) { k.Can = 400; });
  // Establishes that the creature is registered while alive, so that the empty list after its
  // death means it was taken out and not that it was never in.
  EXPECT_EQ(g.entities().all<SistemYaratikKontrol>().size(), 1u);
  c.olmeDurumu = true;  // the server's state arrives
  g.ui.step();
  EXPECT_FALSE(c.game_object().active_self());
  EXPECT_TRUE(g.entities().all<SistemYaratikKontrol>().empty());
  // The reward call comes after the creature has been switched off and must still reach it: being
  // inactive may stop its frames but not its calls. With 0 as the last argument the line names EXP
  // and pearls, not Ep.
  g.deliver_to(c, "SistemYaratikKontrol", "TargetOdulDonusu", {kToMe, 50, 3, 0});
  EXPECT_EQ(g.last_line(), "Deniz Yilani " + g.t("SistemGemisiBatirdin") + " 50 EXP , 3 " + g.t("Inci"));
  EXPECT_EQ(g.menu().MobilSaldirIptalButton->get_component<platform::Graphic>()->color(), (platform::Color{0.35f, 0.35f, 0.35f, 1}));
}

TEST(SeaCreature, FirstStateAlreadyDeadIsSwitchedOffInItsFirstFrame) {
  EntityGame g;
  // The flag is already set when the creature spawns, so there is no later change to react to. The
  // first frame has to look at the state itself.
  auto& c = g.spawn<SistemYaratikKontrol>("templates/sea_creature.json", EntityGame::away(5),
                                          [](SistemYaratikKontrol& k) { k.olmeDurumu = true; });
  g.ui.step();
  EXPECT_FALSE(c.game_object().active_self());
}

// ---- reward lines ----

TEST(RewardLines, ExactTexts) {
  EntityGame g;
  auto& ship = g.system_ship_at(EntityGame::away(5));
  auto& creature = g.spawn<SistemYaratikKontrol>("templates/sea_creature.json", EntityGame::away(6));
  auto& tentacle = g.spawn<TentakelKontrol>("templates/tentacle.json", EntityGame::away(7));
  auto& chest = g.spawn<SandikKontrol>("templates/sparkle_chest.json", EntityGame::away(20));
  // The expected lines are put together from the same language keys that the game looks up, so a
  // new translation does not break them. Names such as "Korsan" and "Deniz Yilani" are written out
  // because they are not looked up here.
  const auto T = [](const char* k) { return EntityGame::t(k); };
  struct Row {
    platform::net::NetworkBehaviour* to;
    const char* cls;
    const char* call;
    // The calls to entities begin with kToMe, the place of the connection, while the calls to the
    // Player in this table have no such leading argument.
    std::vector<platform::net::NetValue> args;
    // Compared to the letter, spaces included: some lines have two spaces or none where one might
    // be expected, and a change in them fails the test.
    std::string line;
  };
  // The arguments select the wording. A creature's last number above 0 gives the "Ep" line, and 0
  // or less gives EXP and pearls. For a chest the second number picks the kind: 0 names gold,
  // while 7 and 99 name nothing and leave a double space; a true flag replaces the whole line. The
  // boss is called "Baron" with gold when its third number is 0, the event ship with pearls when
  // it is 30, and a fourth number adds the event essence. For Poseidon's map the last number
  // decides between "Maris" and "Amiral Poseidon".
  const std::vector<Row> rows = {
      {&ship, "SistemGemisiKontrol", "TargetOdulDonusuAltinVeExp", {kToMe, 120, 45},
       "Korsan " + T("SistemGemisiBatirdin") + " 120 EXP, 45 " + T("SistemAltinOdulleri")},
      {&ship, "SistemGemisiKontrol", "TargetOdulDonusuAltinVeExp", {kToMe, 0, 0},
       "Korsan " + T("SistemGemisiBatirdin") + " 0 EXP, 0 " + T("SistemAltinOdulleri")},
      {&ship, "SistemGemisiKontrol", "TargetIsikTilsimiNpcOldur", {kToMe, 300, 7, 15},
       "Korsan " + T("SistemGemisiBatirdin") + " 300 EXP, 15 Elit puan, 7 " + T("InciKazandin")},
      {&creature, "SistemYaratikKontrol", "TargetOdulDonusu", {kToMe, 50, 3, 12},
       "Deniz Yilani " + T("SistemGemisiBatirdin") + "12 Ep Kazandin"},
      {&creature, "SistemYaratikKontrol", "TargetOdulDonusu", {kToMe, 50, 3, -1},
       "Deniz Yilani " + T("SistemGemisiBatirdin") + " 50 EXP , 3 " + T("Inci")},
      {&tentacle, "TentakelKontrol", "TargetOdulDonusu", {kToMe, 40, 2},
       "Tentakel" + T("SistemGemisiBatirdin") + "40 EXP 2" + T("InciKazandin")},
      {&chest, "SandikKontrol", "TargetSandikDonus", {kToMe, 500, 0, false},
       T("PiriltiOdul") + " 500 " + T("Altin") + " " + T("OdulKazan")},
      {&chest, "SandikKontrol", "TargetSandikDonus", {kToMe, 3, 7, false}, T("PiriltiOdul") + " 3  " + T("OdulKazan")},
      {&chest, "SandikKontrol", "TargetSandikDonus", {kToMe, 3, 99, false}, T("PiriltiOdul") + " 3  " + T("OdulKazan")},
      {&chest, "SandikKontrol", "TargetSandikDonus", {kToMe, 9, 4, true}, T("SistemNpcOdulleri")},
      {g.ship, "Player", "TargetOdulDonusuBaron", {1200, 5000, 0, 0},
       T("Baron") + T("SistemGemisiBatirdin") + " 1200 EXP 5000 " + T("SistemAltinOdulleri")},
      {g.ship, "Player", "TargetOdulDonusuBaron", {1200, 5000, 30, 0},
       T("EtkinlikGemisi") + T("SistemGemisiBatirdin") + " 1200 EXP 30 " + T("InciKazandin")},
      {g.ship, "Player", "TargetOdulDonusuBaron", {1200, 0, 30, 4},
       T("EtkinlikGemisi") + T("SistemGemisiBatirdin") + " 1200 EXP 30 " + T("InciKazandin") + " 4 " + T("EtkinlikOzu") +
           " " + T("OdulKazan")},
      {g.ship, "Player", "TargetIsikHaritasiOdulDonusuAdmiral", {900, 25, 6},
       "Katıksız kader " + T("SistemGemisiBatirdin") + " 900  EXP, 6 İnci, 25" + T("ElitPuanKazan")},
      {g.ship, "Player", "TargetPoseidonHaritasiOdulDonus", {800, 20, 0},
       "Maris " + T("SistemGemisiBatirdin") + " 800 EXP  20 " + T("Inci") + " kazandin"},
      {g.ship, "Player", "TargetPoseidonHaritasiOdulDonus", {800, 20, 1},
       "Amiral Poseidon " + T("SistemGemisiBatirdin") + " 800 EXP  20" + T("Inci") + " 1 " + T("SistemAltinOdulleri")},
      {g.ship, "Player", "TargetDunyaPatronuOdulDonus", {5, 60, 7000},
       T("DunyaPatronu") + " 5" + T("EtkinlikOzu") + " 60 " + T("Inci") + " 7000 " + T("SistemAltinOdulleri")},
      {g.ship, "Player", "TargetSonVurusEkOdulu", {}, T("EtkinlikOzuBildirim")},
      {g.ship, "Player", "TargetSonVurusEtkinlikTasarimi", {}, T("EtkinlikTasarım")},
      {g.ship, "Player", "TargetSonVurus30KAltinKazandin", {}, "Etkinlik admiraline son vuruşu yaparak 30.000 Altın kazandın"},
  };
  for (const Row& r : rows) {
    // The line is read back straight after each call, so a row is compared with its own message
    // and not with that of an earlier row.
    g.deliver_to(*r.to, r.cls, r.call, r.args);
    EXPECT_EQ(g.last_line(), r.line) << r.call;
  }
  // A key missing from the language shows itself.
  EXPECT_EQ(std::string(world::chest_reward_key(16)), "KristalMarket");
  EXPECT_EQ(EntityGame::t("NoSuchKeyAnywhere"), "NoSuchKeyAnywhere");
}

// ---- the fleet-island tower ----

struct TowerGame : EntityGame {
  GameObject* island = nullptr;
  TowerGame() {
    // The shipped scene's islands of maps 5 to 14, each with the places Kule1 to Kule12; map 7's:
    EXPECT_EQ(gm().HaritadakiFiloAdalari.size(), 10u);
    // The list begins at map 5, so map 7 is element 7 - 5 = 2. A failed EXPECT does not stop the
    // constructor, hence the size check: with a shorter list the island stays null, and the test
    // that needs it stops at its own assertion.
    if (gm().HaritadakiFiloAdalari.size() > 2) island = gm().HaritadakiFiloAdalari[2].get();
  }
  // The map, place, tag and name are filled in by the setup callback, so they are part of the
  // tower's first state. The tests look at the parent and the plate right after the spawn, without
  // a frame of their own.
  KuleKontrol& tower(int32_t map, int32_t place, std::string fleet = "XY", std::string name = "Kule") {
    return spawn<KuleKontrol>("templates/island_tower.json", away(3), [&](KuleKontrol& k) {
      k.HaritaKac = map;
      k.hangiKule = place;
      k.filoKisaltmasi = fleet;
      k.geminame = name;
    });
  }
};

TEST(IslandTower, HangsUnderItsPlaceOrStaysWhereItWasSpawned) {
  TowerGame g;
  ASSERT_TRUE(g.island);
  KuleKontrol& k = g.tower(7, 3);
  EXPECT_EQ(k.game_object().parent(), g.island->find("Kule3"));
  // The tower was spawned 3 units from my ship, yet it stands exactly on its place: the spawn
  // position is dropped once a parent is found.
  EXPECT_EQ(k.game_object().local_position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(k.game_object().find("KuleMenzil")->get_component<platform::Collider2D>(), nullptr);  // stripped
  // Maps 15 and 4 lie just outside 5 to 14, and place 13 just past Kule12. The last map number is
  // the smallest int32_t, where simply subtracting 5 would overflow; it is written as a difference
  // because 2147483648 does not fit an int. In each case the tower keeps its spawn position and
  // has no parent.
  for (auto [map, place] : {std::pair{15, 1}, {4, 1}, {6, 13}, {-2147483647 - 1, 1}}) {
    KuleKontrol& lost = g.tower(map, place);
    EXPECT_EQ(lost.game_object().parent(), nullptr) << map << " " << place;
    EXPECT_EQ(lost.game_object().position(), (Vec3{EntityGame::away(3).x, EntityGame::away(3).y, 0}));
  }
}

TEST(IslandTower, ThePlateEscapesTheTagAndNameAndFollowsTheirChanges) {
  TowerGame g;
  KuleKontrol& k = g.tower(5, 1, "XY", "Kule");
  const auto* plate = k.game_object().find("OyuncuAdi")->get_component_in_children<platform::Label>(true);
  EXPECT_EQ(plate->text(), "<color=#FFE100>[XY]Kule</color>");
  // Both setters change the plate at once, with no frame in between. The angle brackets in a tag
  // or name are turned into entities, so a name such as "a<color=red>" shows as typed and cannot
  // disturb the colour markup that the plate puts round it.
  k.set_filoKisaltmasi(std::string("<b>"));
  k.set_geminame(std::string("a<color=red>"));
  EXPECT_EQ(plate->text(), "<color=#FFE100>[&lt;b&gt;]a&lt;color=red&gt;</color>");
}

TEST(IslandTower, AShotAtMyShipMarksTheTowerAndFliesOneBall) {
  TowerGame g;
  KuleKontrol& k = g.tower(5, 1);
  // Counted first, so the test asks for exactly one more ball and not for a fixed number.
  const size_t before = g.projectiles().balls().size();
  g.deliver_to(k, "KuleKontrol", "RpcGulleYarat", {as_value(&g.ship->game_object()), 80, false});
  EXPECT_EQ(g.ship->sonsaldiranoyuncu.get(), &k.game_object());
  ASSERT_EQ(g.projectiles().balls().size(), before + 1);
  EXPECT_EQ(g.projectiles().balls().back().hasar, 80);
}

// ---- the sparkle chest ----

TEST(SparkleChest, OneRequestPerContactBurstAndNoneForOtherShips) {
  EntityGame g;
  platform::PhysicsWorld2D::of(g.ui.scene()).attach(g.ui.loop());  // contacts, as the client's loop has them
  auto& chest = g.spawn<SandikKontrol>("templates/sparkle_chest.json", {12.5f, -7.5f});
  // The two halves tell the ways of rounding apart: cutting off the fraction would give -7 for y,
  // and rounding halves away from zero would give 13 for x.
  EXPECT_EQ(chest.sandikPozisyon, (Vec2{12, -8}));
  EXPECT_TRUE(g.active(chest.game_object(), "Parıltı/Pirilti2"));
  // The other ship lies right on the chest for three frames. Each client asks for its own ship
  // alone, so nothing may be sent.
  Player& other = g.other_ship("Yabanci", {12.5f, -7.5f}, 31);
  g.ui.step(3);
  EXPECT_EQ(g.session.count("SandikToplamaIstegiGonder"), 0);
  // Sail in, out and in again within 2 s: one request.
  for (int i = 0; i < 3; ++i) {
    g.ship->teleport({12.5f, -7.5f, 0});
    g.ui.step(2);
    g.ship->teleport({30, 30, 0});
    g.ui.step(2);
  }
  // Three entries took place, but the first one started a pause of 2 s in which the others send
  // nothing.
  ASSERT_EQ(g.session.count("SandikToplamaIstegiGonder"), 1);
  // The second argument names the ship that collects, and it has to be mine.
  EXPECT_EQ(g.session.last("SandikToplamaIstegiGonder")->at(1), as_value(&g.ship->game_object()));
  // Waits out the pause with my ship away from the chest, so that the next entry is a new contact
  // and is allowed to ask again.
  g.ui.run_for(2.1f);
  g.ship->teleport({12.5f, -7.5f, 0});
  g.ui.step(2);
  EXPECT_EQ(g.session.count("SandikToplamaIstegiGonder"), 2);
  (void)other;
}

// ---- the boss's ranking ----

struct RankingGame : EntityGame {
  BaronKontrol* boss = nullptr;
  GameObject* panel = nullptr;
  RankingGame() {
    // My name has to be known before a ranking arrives, because my own row is found by comparing
    // names.
    receive(*ship, [](Player& s) { s.set_oyuncuadi(std::string("kaptan")); });
    boss = &spawn<BaronKontrol>("templates/boss.json", away(30));
    panel = menu().DunyaBossSiralamaObjesi.get();
  }
  void rank(const std::vector<NetString>& names, const std::vector<int32_t>& damages) {
    // Names and damages travel as two separate arrays that belong together by index, which is why
    // their lengths can differ.
    deliver_to(*boss, "BaronKontrol", "SiralamaGuncelle", {NetArray<NetString>(names), NetArray<int32_t>(damages)});
  }
  std::string row(int k) {
    return text_of(panel->find("Oyuncu" + std::to_string(k) + "/OyuncuAdiText")) + "|" +
           text_of(panel->find("Oyuncu" + std::to_string(k) + "/VerdiginizZararText"));
  }
  std::string mine() { return text_of(panel->find("Hasariniz/VerdiginizZararText")); }
};

TEST(BossRanking, StableByDamageTenRowsAndMyOwnDamage) {
  RankingGame g;
  // B and C have the same damage and must keep the order in which they were sent, so B is first.
  // An unstable sort could exchange them.
  g.rank({"A", "B", "C"}, {10, 30, 30});
  EXPECT_EQ(g.row(1), "1. B|30");
  EXPECT_EQ(g.row(2), "2. C|30");
  EXPECT_EQ(g.row(3), "3. A|10");
  EXPECT_EQ(g.row(4), "|");
  std::vector<NetString> names;
  std::vector<int32_t> damages;
  for (int i = 0; i < 15; ++i) {
    names.push_back(i == 3 ? "kaptan" : "P" + std::to_string(i));
    damages.push_back(i == 3 ? 1 : 100 + i);
  }
  g.rank(names, damages);
  EXPECT_EQ(g.row(1), "1. P14|114");
  EXPECT_EQ(g.row(10), "10. P5|105");
  EXPECT_EQ(g.mine(), "1");
  // A shorter broadcast clears the rows beyond it, and a name that differs only in case is not mine.
  g.rank({"Kaptan", "Z"}, {5, 9});
  EXPECT_EQ(g.row(1), "1. Z|9");
  EXPECT_EQ(g.row(3), "|");
  EXPECT_EQ(g.mine(), "");
  // A damage array shorter than the names pairs only what it has.
  g.rank({"kaptan", "Y", "X"}, {7});
  EXPECT_EQ(g.row(1), "1. kaptan|7");
  EXPECT_EQ(g.row(2), "|");
  EXPECT_EQ(g.mine(), "7");
}

TEST(BossRanking, RewardAnnouncementInTheChat) {
  RankingGame g;
  // The call has ten name arguments, of which two are filled. The places left empty must not
  // produce a line of their own.
  std::vector<platform::net::NetValue> names(10, NetString());
  names[0] = NetString("<b>Ali</b>");
  names[1] = NetString("Veli");
  g.deliver_to(*g.boss, "BaronKontrol", "SiralamaOdulleriDagitildiBildirimi", names);
  const auto& chat = g.gm().Chat->get_component<Chat>()->chatItems;
  ASSERT_GE(chat.size(), 4u);
  const std::string loot = EntityGame::t("SubayGanimetiTopla5");
  // A heading, one line for each filled place and a closing line. The name is escaped, so the tags
  // in "<b>Ali</b>" appear as text. The amounts go by place: 2500 for the first and 2000 for the
  // second.
  const std::string expected[] = {"<color=yellow>" + EntityGame::t("DunyaBaronSiralama") + " </color>",
                                  "<color=yellow>1.&lt;b&gt;Ali&lt;/b&gt; 2500 " + loot + " </color>",
                                  "<color=yellow>2.Veli 2000 " + loot + " </color>",
                                  "<color=yellow>" + EntityGame::t("MiniEtkinlikBitisBildirimi") + " </color>"};
  // The chat may already hold other lines, so the last four are compared. Searching inside the
  // item allows for text around the message.
  for (size_t i = 0; i < 4; ++i)
    EXPECT_NE(chat[chat.size() - 4 + i].find(expected[i]), std::string::npos) << chat[chat.size() - 4 + i];
}

// ---- the sighting feed ----

TEST(SightingFeed, SevenSightingsKeepTheLastSixAndAMissingBossGetsAStandIn) {
  EntityGame g;
  auto& boss = g.spawn<BaronKontrol>("templates/boss.json", EntityGame::away(60));
  auto& lines = g.menu().EtkinlikBaronlariBildirimleri;
  ASSERT_EQ(lines.size(), 6u);
  // HaritaBesBaronEtkinlik is not set yet, so the line takes the boss's name from the language key
  // EtkinlikBaronuAdi. Once it is set below, the name comes out as "Kara Baron".
  g.broadcast("EtkinlikBaronuBildirimi", {5});  // no boss object yet
  EXPECT_NE(lines[0]->text().find(": " + EntityGame::t("Harita") + " 5 " + EntityGame::t("EtkinlikBaronuAdi") + " " +
                                  EntityGame::t("goruldu")),
            std::string::npos);
  g.gm().HaritaBesBaronEtkinlik = &boss.game_object();
  for (int map = 6; map <= 12; ++map) g.broadcast("EtkinlikBaronuBildirimi", {map});
  for (int i = 0; i < 6; ++i)
    EXPECT_NE(lines[i]->text().find(" " + std::to_string(12 - i) + " Kara Baron "), std::string::npos) << i;
}

// ---- the assistant captain ----

struct CaptainGame : EntityGame {
  CaptainGame() {
    // The captain must be active on my ship before any of these tests can expect a choice from it.
    receive(*ship, [](Player& s) { s.set_YardimciKaptanAktifmi(true); });
  }
  // Code 1 lets the captain look for targets. Without this call it stays at 0, at which the test
  // below expects no choice.
  void roam() { deliver("TargetyardimciKaptanNeYapiyor", {1}); }
  // The parameters run ships, tentacles, creatures, chests, in the order in which ties are
  // decided. The start request further down sends the same four in another order.
  void toggles(bool ships, bool tentacles, bool creatures, bool chests) {
    gm().YardimciKaptanSistemGemilerineSaldir->set_is_on(ships);
    gm().YardimciKaptanTentakellereSaldir->set_is_on(tentacles);
    gm().YardimciKaptanDenizYaratiklarinaSaldir->set_is_on(creatures);
    gm().YardimciKaptanPiriltiTopla->set_is_on(chests);
  }
};

TEST(AssistantCaptain, ChoosesTheNearestOfTheToggledKindsTiesKeepTheEarlierKind) {
  struct Row {
    bool ships, tentacles, creatures, chests;
    const char* chosen;  // "" none
  };
  const Row rows[] = {
      {true, true, true, true, "SistemGemisi"},      // tie at 6: the system ship
      {false, true, true, true, "Tentakel"},         // tie: the tentacle before the creature
      {false, false, true, true, "DenizYaratigi"},   // tie: the creature before the chest
      {false, false, false, true, "Sandik"},         // only chests: the chest, though a ship is nearer
      {false, false, false, false, ""},
  };
  for (const Row& r : rows) {
    CaptainGame g;
    // It has no health left, so being nearest must not help it. Were it chosen, the tag would look
    // right in the first row, but the last two rows would still expect something else.
    g.system_ship_at(EntityGame::away(3), 0);  // a wreck, nearest: never chosen
    g.system_ship_at(EntityGame::away(6));
    g.spawn<TentakelKontrol>("templates/tentacle.json", EntityGame::away(-6), [](TentakelKontrol& k) { k.Can = 5; });
    // The living ship, the tentacle, the creature and the chest each lie 6 units from my ship, in
    // four directions, so distance cannot decide between them and the order of the kinds has to.
    g.spawn<SistemYaratikKontrol>("templates/sea_creature.json", {EntityGame::kMe.x, EntityGame::kMe.y + 6},
                                  [](SistemYaratikKontrol& k) { k.Can = 5; });
    g.spawn<SandikKontrol>("templates/sparkle_chest.json", {EntityGame::kMe.x, EntityGame::kMe.y - 6});
    g.toggles(r.ships, r.tentacles, r.creatures, r.chests);
    g.ui.step(3);  // fighting (code 0 here): no choice
    EXPECT_EQ(g.session.count("CmdYardimciKaptaninHedefGemisiniBelirle"), 0);
    g.roam();
    // A single frame after the order to roam is enough for the choice, which sets hedefgemi and
    // reports it to the server once. With nothing toggled there is neither a target nor a report.
    g.ui.step();
    GameObject* t = g.gm().hedefgemi.get();
    EXPECT_EQ(t ? t->tag() : std::string(), r.chosen);
    EXPECT_EQ(g.session.count("CmdYardimciKaptaninHedefGemisiniBelirle"), *r.chosen ? 1 : 0);
    // A chest is collected and not fought, so the ring is looked for on the other kinds alone.
    if (t && t->tag() != "Sandik") {
      EXPECT_TRUE(g.active(*t, "OyuncuCanvas/Cember"));
    }
  }
}

TEST(AssistantCaptain, ButtonTogglesLockAndTimeLeft) {
  CaptainGame g;
  test_support::call_handler(g.menu(), "YardimciKaptanAc");
  g.toggles(true, false, true, false);
  test_support::call_handler(g.gm(), "YardimciKaptanBaslatDurdurButtonKodu");
  using platform::net::NetValue;
  EXPECT_EQ(*g.session.last("YardimciKaptaniBaslatDurdur"),
            (std::vector<NetValue>{true, false, true, false}));  // ships, chests, creatures, tentacles
  // The button changes on the server's answer, not on the click that asked for the start.
  g.deliver("TargetYardimciKaptaniBaslat", {true});
  GameObject& button = *g.menu().YardimciKaptanBaslatDurdurButton.get();
  EXPECT_EQ(button.get_component<platform::Graphic>()->color(), (platform::Color{1, 0.30588236f, 0.3137255f, 1}));
  EXPECT_EQ(text_of(button.find("Text")), EntityGame::t("YardimciKaptanDurdur"));
  // While it runs, a click on a toggle changes nothing.
  g.ui.click(g.gm().YardimciKaptanPiriltiTopla->game_object());
  // The toggle was off and must still be off. After the stop the same click turns it on, which
  // shows that the click itself does reach the toggle.
  EXPECT_FALSE(g.gm().YardimciKaptanPiriltiTopla->is_on());
  g.deliver("TargetYardimciKaptaniBaslat", {false});
  EXPECT_EQ(text_of(button.find("Text")), EntityGame::t("YardimciKaptanBaslat"));
  g.ui.click(g.gm().YardimciKaptanPiriltiTopla->game_object());
  EXPECT_TRUE(g.gm().YardimciKaptanPiriltiTopla->is_on());
  // Minutes are shown as hours and minutes, each with at least two digits: 125 is 2 * 60 + 5, so
  // "02:05". The hours are not wrapped at a day, and 6000 minutes give "100:00".
  for (auto [minutes, shown] : {std::pair{0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {125, "02:05"}, {6000, "100:00"}}) {
    g.deliver("TargetSetOyuncuYardimciKaptanDurumu", {1, minutes});
    EXPECT_EQ(g.menu().YardimciKaptanGunlukKalanDakika->text(), shown);
  }
  // The daily broadcast carries no values. The client answers it with one request of its own.
  g.broadcast("YardimciKaptanGunlukGuncelleme", {});
  EXPECT_EQ(g.session.count("YardimciKaptanGunlukYenileme"), 1);
}

TEST(AssistantCaptain, HeadIconOnlyOnAnAdministratorsClient) {
  for (int32_t authority : {0, 99}) {
    EntityGame g;
    g.deliver("TargetSetOyunYetkisiDurum", {authority});
    // The authority is set both through the server's call and on my ship itself, and before the
    // other ship's captain becomes active, so that it is in place when the icon is decided.
    g.ship->oyunYetkisiDurum = authority;
    Player& other = g.other_ship("Yardimli", EntityGame::away(4), 41);
    receive(other, [](Player& s) { s.set_YardimciKaptanAktifmi(true); });
    EXPECT_EQ(other.game_object().find("Gemi/YardimciKaptanKafasi")->active_self(), authority == 99);
  }
}

}  // namespace
}  // namespace entity_test

// Health, death and respawn: the bars, the countdowns a drop of my health calls off, the sunk
// panel's countdown and the respawn, the wreck restored on every client, and the kill lines.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/value_bar.h"
#include "tests/world/combat/combat_game.h"
#include "world/transition_countdown.h"

namespace combat_test {
namespace {

using sea_test::receive;

const std::string kSunk = "/CombatHudCanvas/OyuncuOlduPanel";

// The server's new health of p (the server's fresh copy starts at 0, so 0 is written after 1).
void set_can(Player& p, int32_t can) {
  receive(p, [&](Player& s) {
    s.set_Can(can == 0 ? 1 : can);
    s.set_Can(can);
  });
}

// The timer starts at 10 and the label drops the fraction, so the first 0.1 s frame leaves 9.9 and
// shows "9"; "10" is never seen. Each number is recorded once, when it changes, which checks the
// order as well as the absence of gaps.
TEST(Death, TheSunkPanelCountsNineToZeroThenOffersTheRespawn) {
  CombatGame g;
  g.ui.dt = 0.1f;
  set_can(*g.ship, 0);
  std::vector<std::string> seconds;
  // The limit of 100 frames is the whole 10 s, so the loop ends even if the button never appears.
  for (int i = 0; i < 100 && !g.shown(kSunk + "/YenidenisinlanBTN"); ++i) {
    g.ui.step();
    ASSERT_TRUE(g.shown(kSunk));
    const std::string s = g.ui.text(kSunk + "/DogmaSaniye");
    if (seconds.empty() || seconds.back() != s) seconds.push_back(s);
  }
  EXPECT_EQ(seconds, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
  EXPECT_TRUE(g.shown(kSunk + "/YenidenisinlanTXT"));
  EXPECT_EQ(g.ship->olmeTimer, 10);  // and it counts again while the ship stays sunk
  g.ui.click(kSunk + "/YenidenisinlanBTN");
  EXPECT_EQ(g.session.count("SunucuOyuncuyuYenidenDogur"), 1);
}

// Sinking and respawning take several messages: health 0, the ball that turns the ship into a
// wreck, the killer's name with a first position, then the respawn reply. The last one decides the
// position and must undo everything the sinking hid.
TEST(Death, TheRespawnReplyRestoresMyShipWhereTheServerSays) {
  CombatGame g;
  Player& shooter = g.other_ship("Poyraz", CombatGame::kMe + Vec2{5, 0});
  set_can(*g.ship, 0);
  g.projectiles().launch_ball(shooter.game_object().position(), &g.ship->game_object(), 0, 0, 0, 200, false, false,
                              false);
  // Long enough for the ball to land and the ship's sprite to fade out; the wreck must exist
  // before its repair can be tested.
  g.ui.run_for(1.2f);
  ASSERT_EQ(g.ship->ship_sprite()->color().a, 0);  // the wreck
  g.deliver("OyuncuIsinla", {Vec2{-40, 110}, g.text("Poyraz")});
  EXPECT_EQ(g.gm().SeyirDefteriliste.front(), "Poyraz tarafından batırıldın");
  g.deliver("TargetSunucuOyuncuyuYenidenDogur", {Vec2{-50, 120}});
  EXPECT_FALSE(g.shown(kSunk));
  EXPECT_EQ(g.ship->game_object().position(), (Vec3{-50, 120, 0}));
  EXPECT_EQ(g.ship->ship_sprite()->color().a, 1);
  EXPECT_TRUE(g.ship->game_object().find("OyuncuCanvas")->active_self());
  EXPECT_TRUE(g.ship->game_object().find("MiniMapIcon")->active_self());
  EXPECT_EQ(g.ship->olmeTimer, 10);
}

// The reply and the new health arrive separately. In the frame between them the ship is still at 0
// health, so the countdown starts anew from 10. The rise in health must then stop it, hide the
// panel and put olmeTimer back to 10.
TEST(Death, AFrameBetweenTheRespawnReplyAndTheNewHealthLeavesNoDeathPanel) {
  CombatGame g;
  g.ui.dt = 0.1f;
  set_can(*g.ship, 0);
  // Goes past the 10 s countdown, so the respawn button is already offered when the reply comes.
  g.ui.run_for(10.5f);
  ASSERT_TRUE(g.shown(kSunk + "/YenidenisinlanBTN"));
  g.deliver("TargetSunucuOyuncuyuYenidenDogur", {Vec2{-50, 120}});
  g.ui.step();  // still at 0 health: the frame step counts again
  set_can(*g.ship, 1000);
  // Longer than a full countdown, so a count left running would have brought the panel and its
  // button back by now.
  g.ui.run_for(12);
  EXPECT_FALSE(g.shown(kSunk));
  EXPECT_FALSE(g.shown(kSunk + "/YenidenisinlanBTN"));
  EXPECT_EQ(g.ship->olmeTimer, 10);
}

// Other clients get no respawn reply; all they see is the health rising from 0. That change alone
// has to bring back the sprite, the rank and the name plate.
TEST(Death, AnotherClientSeesTheRespawnedShipRestored) {
  CombatGame g;
  Player& other = g.other_ship("Gezgin", CombatGame::kMe + Vec2{6, 0});
  receive(other, [](Player& s) {
    s.set_MaksCan(1000);
    s.set_Can(0);
  });
  g.projectiles().launch_ball({CombatGame::kMe.x, CombatGame::kMe.y, 0}, &other.game_object(), 0, 0, 0, 50, false, false,
                              false);
  g.ui.run_for(1.2f);
  ASSERT_EQ(other.ship_sprite()->color().a, 0);
  set_can(other, 1000);
  EXPECT_EQ(other.ship_sprite()->color().a, 1);
  EXPECT_TRUE(other.game_object().find("OyuncuRutbe")->active_self());
  EXPECT_TRUE(other.game_object().find("OyuncuCanvas")->active_self());
}

// The ship starts at 1000 health, so 900 is a drop, 1000 no change and 1200 a gain. Only the drop
// may cancel, or a repair would call off the player's countdown too.
TEST(Health, OnlyADropOfMyHealthCallsOffTheCountdowns) {
  struct Case {
    int32_t to;
    bool cancels;
  };
  for (const Case c : {Case{900, true}, Case{1000, false}, Case{1200, false}}) {
    SCOPED_TRACE(c.to);
    CombatGame g;
    // Cleared first, so that a true afterwards can only come from the health change.
    g.gm().oyundancikiscancel = false;
    auto* countdown = g.menu().SayacObjesi->get_component<world::SayacGeriSayma>();
    countdown->SayaciBaslat(5);
    // Without a running countdown the last check would pass in the 900 case even if nothing was
    // cancelled.
    ASSERT_TRUE(countdown->SayacCalisiyormu);
    set_can(*g.ship, c.to);
    EXPECT_EQ(g.gm().oyundancikiscancel, c.cancels);
    EXPECT_EQ(countdown->SayacCalisiyormu, !c.cancels);
  }
}

// The same health change feeds the HUD bar for my ship and only the plate above the hull for
// another one. Were the two mixed up, the other ship's 400 would replace my 1000 on the HUD, and
// its change could cancel my countdown.
TEST(Health, BarsFollowTheHealthAndAnotherShipTouchesOnlyItsPlate) {
  CombatGame g;
  auto* hud = g.menu().AndroidCanSlider->get_component<platform::ValueBar>();
  EXPECT_EQ(hud->value(), 1000);
  receive(*g.ship, [](Player& s) { s.set_MaksCan(1500); });
  EXPECT_EQ(hud->max_value(), 1500);
  Player& other = g.other_ship("Gezgin", CombatGame::kMe + Vec2{6, 0});
  receive(other, [](Player& s) {
    s.set_MaksCan(800);
    s.set_Can(400);
  });
  EXPECT_EQ(other.game_object().find("OyuncuCanvas/Can")->get_component<platform::ValueBar>()->value(), 400);
  EXPECT_EQ(hud->value(), 1000);
  EXPECT_FALSE(g.gm().oyundancikiscancel);
}

// The newest line stands at the front of the log. A reward of 0 leaves the points out entirely,
// while 25 adds " 25" and the unit.
TEST(KillLines, TheKillerReadsWhomItSankAndWhatItEarned) {
  CombatGame g;
  g.deliver("OldurenKisiyeOdulVer", {g.text("Poyraz"), int32_t{0}});
  EXPECT_EQ(g.gm().SeyirDefteriliste.front(), "Poyraz " + g.t("SistemGemisiBatirdin"));
  g.deliver("OldurenKisiyeOdulVer", {g.text("Poyraz"), int32_t{25}});
  EXPECT_EQ(g.gm().SeyirDefteriliste.front(),
            "Poyraz " + g.t("SistemGemisiBatirdin") + " 25" + g.t("SistemOyuncuPuan"));
  // An empty killer's name is put in as it is, so the line keeps its leading space. The same
  // message also moves my ship to the position it carries.
  g.deliver("OyuncuIsinla", {Vec2{-40, 110}, g.text("")});
  EXPECT_EQ(g.gm().SeyirDefteriliste.front(), " tarafından batırıldın");
  EXPECT_EQ(g.ship->game_object().position(), (Vec3{-40, 110, 0}));
}

}  // namespace
}  // namespace combat_test

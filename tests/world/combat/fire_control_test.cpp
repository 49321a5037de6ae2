// My ship's fire gates: which targets the cannons and harpoons fire at, the fleet and stock
// refusals, the double tap, one request per shot while the server has not answered, and what
// the acknowledgements and refusals do.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/world/combat/combat_game.h"
#include "ui/widgets/cooldown_ui.h"

namespace combat_test {
namespace {

using sea_test::receive;

struct GateCase {
  const char* name;
  std::optional<std::string> my_fleet;
  std::function<GameObject&(CombatGame&)> target;
  std::function<void(CombatGame&)> setup;
  int volleys;
  int harpoons;
  bool attacking_after;
};

// Full health keeps the sunk-target rule out of the fleet cases, so only the fleet tags decide
// whether the ship fires.
Player& player(CombatGame& g, Vec2 at, std::optional<std::string> fleet) {
  Player& p = g.other_ship("Gezgin", at);
  receive(p, [&](Player& s) {
    s.set_MaksCan(1000);
    s.set_Can(1000);
    s.set_OyuncuFiloKisaltma(fleet);
  });
  return p;
}

void cannons(CombatGame& g, int32_t n, int32_t fire_balls) {
  g.deliver("TargetSetLC1Gemi", {n});
  g.deliver("TargetSetOyuncuAlevGullesi", {fire_balls});
}

TEST(FireGate, WhoTheCannonsAndHarpoonsFireAt) {
  // Cannons reach 10 and harpoons 4, so near (5) is in range of the cannons only and close (3) is
  // in range of both. The table's lambdas hold these two by reference, so they must outlive the
  // loop below.
  const Vec2 near = CombatGame::kMe + Vec2{5, 0}, close = CombatGame::kMe + Vec2{3, 0};
  const std::vector<GateCase> cases = {
      {"a system ship in range", {}, [&](CombatGame& g) -> GameObject& { return g.system_ship(near); }, {}, 1, 0, true},
      {"a system ship out of range (range 10)", {},
       [&](CombatGame& g) -> GameObject& { return g.system_ship(CombatGame::kMe + Vec2{10.5f, 0}); }, {}, 0, 0, true},
      {"a sunk system ship", {}, [&](CombatGame& g) -> GameObject& { return g.system_ship(near, 0); }, {}, 0, 0, false},
      {"a sea creature in harpoon range: no cannon, one harpoon", {},
       [&](CombatGame& g) -> GameObject& { return g.creature("Ahtapot", close); }, {}, 0, 1, true},
      {"a sea creature beyond harpoon range (4)", {},
       [&](CombatGame& g) -> GameObject& { return g.creature("Ahtapot", near); }, {}, 0, 0, true},
      {"a player of my fleet: the attack stops, nothing fired", "KRSN",
       [&](CombatGame& g) -> GameObject& { return player(g, near, "KRSN").game_object(); }, {}, 0, 0, false},
      {"a player of another fleet", "KRSN",
       [&](CombatGame& g) -> GameObject& { return player(g, near, "DOST").game_object(); }, {}, 1, 0, true},
      {"any player while I have no fleet", {},
       [&](CombatGame& g) -> GameObject& { return player(g, near, "KRSN").game_object(); }, {}, 1, 0, true},
      {"a tower of my fleet", "KRSN", [&](CombatGame& g) -> GameObject& { return g.tower(near, "KRSN"); }, {}, 0, 0, true},
      {"a tower, both tags empty", {}, [&](CombatGame& g) -> GameObject& { return g.tower(near, std::nullopt); }, {}, 0, 0,
       true},
      {"a tower of another fleet", "KRSN", [&](CombatGame& g) -> GameObject& { return g.tower(near, "DOST"); }, {}, 1, 0,
       true},
      {"3 fire balls for 4 cannons: out of ammunition", {},
       [&](CombatGame& g) -> GameObject& { return g.system_ship(near); },
       [](CombatGame& g) {
         // Four cannons against three balls: one short is enough to refuse the whole volley, not
         // to fire a smaller one.
         cannons(g, 4, 3);
         g.gm().GulleDegistir(1);
       },
       0, 0, false},
      {"4 fire balls for 4 cannons", {}, [&](CombatGame& g) -> GameObject& { return g.system_ship(near); },
       [](CombatGame& g) {
         // Exactly one ball per cannon is enough, so the comparison must let equal numbers
         // through.
         cannons(g, 4, 4);
         g.gm().GulleDegistir(1);
       },
       1, 0, true},
      {"plain balls never run out", {}, [&](CombatGame& g) -> GameObject& { return g.system_ship(near); },
       [](CombatGame& g) { cannons(g, 4, 0); }, 1, 0, true},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    CombatGame g;
    receive(*g.ship, [&](Player& s) { s.set_OyuncuFiloKisaltma(c.my_fleet); });
    // An empty std::function throws when called, so rows without a setup are skipped here.
    if (c.setup) c.setup(g);
    GameObject& target = c.target(g);
    g.aim_at(target);
    g.attack();
    // Three frames are far less than the 2 s interval, so a count of 1 also shows that the request
    // is not repeated every frame.
    g.ui.step(3);
    EXPECT_EQ(g.volleys(), c.volleys);
    EXPECT_EQ(g.harpoons(), c.harpoons);
    EXPECT_EQ(g.ship->saldiridurumu, c.attacking_after);
    // The notice check is tied to the row by words in its name; renaming that row without changing
    // this text would silently drop the check.
    if (std::string(c.name).find("out of ammunition") != std::string::npos) {
      EXPECT_EQ(g.notice_text(), g.t("sistembilidirmyetersizcephane"));
    }
  }
}

// Gaps of 0.25 s and 0.35 s bracket the window, whose limit lies between them. The taps land on
// open water, away from the target, so it is the double tap and not a click on the ship that
// starts the attack.
TEST(FireGate, TwoTapsAttackWithinTheDoubleTapWindowOnly) {
  for (const auto& [gap, attacks] : std::vector<std::pair<float, bool>>{{0.25f, true}, {0.35f, false}}) {
    SCOPED_TRACE(gap);
    CombatGame g;
    g.ui.dt = 0.05f;
    g.aim_at(g.system_ship(CombatGame::kMe + Vec2{30, 0}));  // out of range: nothing fires
    const Vec2 sea = CombatGame::kMe + Vec2{3, 3};
    g.press_at(sea);  // press and release: two frames
    // press_at itself takes two frames of 0.05 s, so 0.1 s of the gap has already passed: for 0.25
    // the test waits another 0.15 s.
    g.ui.run_for(gap - 0.1f);
    g.press_at(sea);
    EXPECT_EQ(g.ship->saldiridurumu, attacks);
  }
}

// Without an answer the ship asks again only after its 2 s interval: one request at 1.9 s, two at
// 2.1 s. The acknowledgement then restarts the wait from its own arrival, so the third request is
// still missing 1.9 s later and is there after 2.1 s.
TEST(FireGate, OneRequestPerShotWhileTheServerHasNotAnswered) {
  CombatGame g;
  g.aim_at(g.system_ship(CombatGame::kMe + Vec2{5, 0}));
  g.attack();
  g.ui.run_for(1.9f);
  EXPECT_EQ(g.volleys(), 1);  // the interval (2 s) passes before it asks again
  g.ui.run_for(0.2f);
  EXPECT_EQ(g.volleys(), 2);
  // An acknowledgement: the gate stays shut for the interval from then, then asks once more.
  g.ack();
  g.ui.run_for(1.9f);
  EXPECT_EQ(g.volleys(), 2);
  g.ui.run_for(0.2f);
  EXPECT_EQ(g.volleys(), 3);
}

// The wait for an answer is the interval or one second, whichever is longer. With an interval of
// 0.2 s a second request would otherwise leave after 0.2 s, and a slow answer would meet several
// requests already sent; here it is still one at 0.9 s and two at 1.1 s.
TEST(FireGate, AShortIntervalStillWaitsOneSecondForTheAnswer) {
  CombatGame g;
  receive(*g.ship, [](Player& s) { s.set_saldirihizi(0.2f); });
  g.aim_at(g.system_ship(CombatGame::kMe + Vec2{5, 0}));
  g.attack();
  g.ui.run_for(0.9f);
  EXPECT_EQ(g.volleys(), 1);
  g.ui.run_for(0.2f);
  EXPECT_EQ(g.volleys(), 2);
}

// Covers one refusal for each weapon: the forbidden zone for cannons and empty stock for harpoons.
// Either must end the attack, since an attack left on would ask again after the interval and bring
// the same notice back.
TEST(FireGate, ARefusalStopsTheAttackWithOneNotice) {
  struct Refusal {
    const char* call;
    bool harpoon;
    const char* title;
  };
  for (const Refusal& r : {Refusal{"SavasYasakliBolgeUyarisi", false, "sistembildirimsavasyasaklibolge"},
                           Refusal{"oyuncucephanesibittiZipkin", true, "sistembildirimcephanebittibaslik"}}) {
    SCOPED_TRACE(r.call);
    CombatGame g;
    const Vec2 at = CombatGame::kMe + Vec2{3, 0};
    // A creature is fired at with harpoons only and a system ship with cannons only, so the kind
    // of target picks the weapon. The distance of 3 is within both ranges.
    g.aim_at(r.harpoon ? g.creature("Ahtapot", at) : g.system_ship(at));
    g.attack();
    g.ui.step();
    // Exactly one request from either weapon; the same sum is compared again after the wait.
    ASSERT_EQ(g.volleys() + g.harpoons(), 1);
    g.deliver(r.call);
    EXPECT_FALSE(g.ship->saldiridurumu);
    EXPECT_EQ(g.notice_title(), g.t(r.title));
    // The first notice has to be closed, or the panel check below could not tell it from a second
    // one.
    g.dismiss_notice();
    // Five seconds cover two intervals of 2 s, time enough for an attack that had not stopped to
    // ask again.
    g.ui.run_for(5);
    EXPECT_EQ(g.volleys() + g.harpoons(), 1);
    EXPECT_FALSE(g.shown("/PopupCanvas/MobilBildirimPaneli"));  // no second notice
  }
}

// The cooldown belongs to the answer, not to the request. The acknowledgement stores the time of
// the shot, gives the target panel its 10 s and sets both the length and the remaining time of the
// cooldown from the ship's current interval.
TEST(FireAcknowledgement, StoresTheShotOpensThePanelAndStartsTheCooldown) {
  CombatGame g;
  GameManager& gm = g.gm();
  g.aim_at(g.system_ship(CombatGame::kMe + Vec2{5, 0}));
  g.attack();
  g.ui.step();
  EXPECT_FALSE(gm.isCooldownSaldiri);  // sending starts nothing
  g.ack();
  EXPECT_FLOAT_EQ(g.ship->sonsaldirilanzaman, g.now());
  EXPECT_EQ(gm.SaldiriyorumBilgiMenutimer, 10);
  EXPECT_EQ(gm.cooldowntimeSaldiri, 2);
  EXPECT_EQ(gm.cooldowntimerSaldiri, 2);
  EXPECT_TRUE(gm.isCooldownSaldiri);
  EXPECT_TRUE(g.menu().AndroidTextColldownSaldiri->game_object().active_self());
  g.ui.step();
  EXPECT_TRUE(g.menu().BenimSaldirdigimPanel->active_self());
  // The server changes the interval: the next acknowledgement restarts from the new one, even
  // with the target gone.
  receive(*g.ship, [](Player& s) { s.set_saldirihizi(3.5f); });
  // The acknowledgement may arrive after the target has gone, so its handler must not need
  // hedefgemi to restart the cooldown.
  g.gm().hedefgemi = nullptr;
  g.ack();
  EXPECT_EQ(gm.cooldowntimeSaldiri, 3.5f);
  EXPECT_EQ(gm.cooldowntimerSaldiri, 3.5f);
  // A harpoon's acknowledgement takes the harpoon interval and shares the time of the last shot.
  g.ui.step(10);
  g.deliver("TargetZipkinYarat");
  // The cannon interval is 3.5 by now and the harpoon interval still 2, so the value shows which
  // of them was used.
  EXPECT_EQ(gm.cooldowntimeSaldiri, 2);
  EXPECT_FLOAT_EQ(g.ship->sonsaldirilanzaman, g.now());
}

// CooldownUI ignores Kullan while it runs, so a plain second call would keep the old start. The
// server's answer has to override that: after 4 s, well inside the cooldown, startTime must have
// moved by those 4 s.
TEST(FireAcknowledgement, TheRocketsAnswerRestartsItsRunningCooldown) {
  CombatGame g;
  // The rocket button: its first child holds the "Cooldown" widget.
  GameObject& button = g.ui.scene().create_object("RoketButonu");
  GameObject& item = g.ui.scene().create_object("Esya", &button);
  // The widget is looked up by the name "Cooldown" below the button's first child, so the item
  // between them is part of the expected layout.
  GameObject& widget = g.ui.scene().create_object("Cooldown", &item);
  widget.add_component<platform::Image>();
  auto& cooldown = widget.add_component<CooldownUI>();
  g.menu().mobilEsyayiKullanYildirimRoket = &button;
  g.ui.step();
  g.deliver("RoketYaratildiktanSonrakiOlaylar");
  const float first = cooldown.startTime;
  EXPECT_TRUE(cooldown.isCooldown);
  g.ui.run_for(4);
  g.deliver("RoketYaratildiktanSonrakiOlaylar");
  EXPECT_TRUE(cooldown.isCooldown);
  // The tolerance leaves room for the time being counted in whole frames.
  EXPECT_NEAR(cooldown.startTime - first, 4, 0.02f);
}

}  // namespace
}  // namespace combat_test

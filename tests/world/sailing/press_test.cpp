// Presses on the sea in the shipped game, through the pointer and the frame step: what lies under
// the press decides between a panel, a selection, the island office and a move order.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/value_bar.h"
#include "tests/world/sailing/sea_game.h"
#include "ui/menu_manager.h"
#include "world/sailing.h"

namespace {

using platform::PointerButton;
using sea_test::SeaGame;
using sea_test::Vec2;
using sea_test::Vec3;

// Beside my ship, clear of its hit area and of the HUD.
constexpr Vec2 kAt{-53, 114};

// Reads the ring's own flag, whatever its parents' state; the ship must have this child, since the
// result of find is used unchecked.
bool ring_shown(platform::GameObject& ship) { return ship.find("OyuncuCanvas/Cember")->active_self(); }

// A UI element over the sea at the press point, tagged or not.
void ui_element(SeaGame& g, const std::string& tag) {
  // The element is built at the canvas origin and then moved to where kAt appears on the screen,
  // so one press meets both the element and the sea behind it.
  platform::GameObject& canvas = g.ui.canvas("PressTestCanvas", 50);
  platform::Image& image = g.ui.image(canvas, "Element", {0, 0}, {80, 80});
  image.game_object().set_tag(tag);
  platform::set_screen_position(image.game_object(), g.screen_of(kAt));
}

// Each case puts something at kAt, presses there once, and compares the number of move requests
// before its own check looks at panels, target or other requests.
TEST(PressHandling, WhatLiesUnderThePressDecides) {
  struct Case {
    const char* what;
    PointerButton button;
    std::function<void(SeaGame&)> setup;
    int moves;  // Sunucugemigezdir requests
    std::function<void(SeaGame&)> check;
  };
  // For cases where the number of move requests already tells the whole outcome.
  const auto none = [](SeaGame&) {};
  const Case cases[] = {
      {"a UI element tagged UI blocks", PointerButton::Left, [](SeaGame& g) { ui_element(g, "UI"); }, 0, none},
      {"an untagged UI element is the sea below it", PointerButton::Left, [](SeaGame& g) { ui_element(g, ""); }, 1,
       none},
      {"the quest giver opens its panel", PointerButton::Left,
       [](SeaGame& g) { g.thing("GorevVericiSH1", "GorevVerici", kAt); }, 0,
       [](SeaGame& g) { EXPECT_TRUE(g.menu().SH1GunlukGorevlerPanel->active_self()); }},
      {"another quest giver does nothing at all", PointerButton::Left,
       [](SeaGame& g) { g.thing("GorevVericiSH2", "GorevVerici", kAt); }, 0,
       [](SeaGame& g) { EXPECT_FALSE(g.menu().SH1GunlukGorevlerPanel->active_self()); }},
      {"the skill master", PointerButton::Left, [](SeaGame& g) { g.thing("YetenekUstasi", "YetenekUstasi", kAt); },
       0, [](SeaGame& g) { EXPECT_TRUE(g.menu().YetenekUstasiPanel->active_self()); }},
      {"the chest master", PointerButton::Left,
       [](SeaGame& g) { g.thing("KasaSistemiUstasi", "KasaSistemiUstasi", kAt); }, 0,
       [](SeaGame& g) { EXPECT_TRUE(g.menu().KasaSistemiPanel->active_self()); }},
      {"the deck master", PointerButton::Left, [](SeaGame& g) { g.thing("Guverteci", "Guverteci", kAt); }, 0,
       [](SeaGame& g) { EXPECT_TRUE(g.menu().GuverteciPanel->active_self()); }},
      {"a hit area selects its ship", PointerButton::Left, [](SeaGame& g) { g.npc("Korsan", "SistemGemisi", kAt); },
       0,
       [](SeaGame& g) {
         platform::GameObject* target = g.gm().hedefgemi.get();
         // An ASSERT returns from this lambda only, which is enough to keep the lines below from
         // using a null target.
         ASSERT_NE(target, nullptr);
         EXPECT_EQ(target->name(), "Korsan");
         EXPECT_TRUE(ring_shown(*target));
       }},
      {"a ship in a tower's range is selected through the range, whatever the range is named",
       PointerButton::Left,
       [](SeaGame& g) {
         // The range and the ship are both centred on the press point, so the press meets both.
         // The range is recognised by its component and passed over, while the ship is taken
         // despite its name.
         g.thing("Menzil", "", kAt, 6).add_component<world::TowerRangeArea>();
         g.npc("KuleMenzil", "DenizYaratigi", kAt);  // a name a player may take
       },
       0, [](SeaGame& g) { EXPECT_EQ(g.gm().hedefgemi->name(), "KuleMenzil"); }},
      {"a tower's range alone is the sea", PointerButton::Left,
       [](SeaGame& g) { g.thing("Menzil", "", kAt, 6).add_component<world::TowerRangeArea>(); }, 1,
       [](SeaGame& g) { EXPECT_EQ(g.gm().hedefgemi.get(), nullptr); }},
      {"the chest: my ship sails there, the target and its ring stay", PointerButton::Left,
       [](SeaGame& g) {
         // A target chosen earlier with its ring lit, so the check can tell that pressing the
         // chest clears neither.
         platform::GameObject& old = g.npc("Hedef", "SistemGemisi", {-60, 112});
         g.gm().hedefgemi = &old;
         old.find("OyuncuCanvas/Cember")->set_active(true);
         g.npc("Sandik1", "Sandik", kAt);
       },
       1,
       [](SeaGame& g) {
         EXPECT_EQ(g.gm().hedefgemi->name(), "Hedef");
         EXPECT_TRUE(ring_shown(*g.gm().hedefgemi));
         // The ship sails to the exact press point, x -53, whereas a press on the open sea is
         // moved to the centre of a cell, x -52.5.
         EXPECT_EQ(g.follower().destination(), (Vec3{kAt.x, kAt.y, -10.08f}));
         EXPECT_EQ(g.ship->target, Vec3{});  // the server's value stays until it sends its own
       }},
      {"another fleet's island office", PointerButton::Left, [](SeaGame& g) { g.thing("DEMO", "AdaOfisi", kAt); }, 0,
       [](SeaGame& g) { EXPECT_EQ(g.session.count("AdaninKulelerininBilgileriniCekSunucu"), 1); }},
      {"an island office named as I am is the sea", PointerButton::Left,
       [](SeaGame& g) {
         // The office's object name is matched against my ship's name. Once both are "kaptan", the
         // press sends no request for the towers and becomes a move order.
         SeaGame::receive(*g.ship, [](Player& s) { s.set_oyuncuadi(std::string("kaptan")); });
         g.thing("kaptan", "AdaOfisi", kAt);
       },
       1, [](SeaGame& g) { EXPECT_EQ(g.session.count("AdaninKulelerininBilgileriniCekSunucu"), 0); }},
      {"the secondary button on a ship is a move order", PointerButton::Right,
       [](SeaGame& g) { g.npc("Korsan", "SistemGemisi", kAt); }, 1,
       [](SeaGame& g) { EXPECT_EQ(g.gm().hedefgemi.get(), nullptr); }},
      {"the secondary button on a harbour character is a move order", PointerButton::Right,
       [](SeaGame& g) { g.thing("YetenekUstasi", "YetenekUstasi", kAt); }, 1,
       [](SeaGame& g) { EXPECT_FALSE(g.menu().YetenekUstasiPanel->active_self()); }},
      {"a dragged shortcut item blocks presses", PointerButton::Left, [](SeaGame& g) { g.ship->GemiHareketEtsin = false; },
       0, none},
      {"the assistant captain blocks presses", PointerButton::Left,
       [](SeaGame& g) { SeaGame::receive(*g.ship, [](Player& s) { s.set_YardimciKaptanAktifmi(true); }); }, 0, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case keeps targets, open panels and counted requests from carrying over
    // to the next.
    SeaGame g;
    c.setup(g);
    // Lets one frame pass between the set-up and the press, so the new objects have been through a
    // frame before they are pressed.
    g.ui.step();
    g.press_at(kAt, c.button);
    // An EXPECT, so the case's own check still runs and reports when the count is wrong.
    EXPECT_EQ(g.session.count("Sunucugemigezdir"), c.moves);
    c.check(g);
  }
}

// The press falls on my ship's own position. Its hit area takes the press, so it neither selects
// my ship nor reaches the sea below as a move order.
TEST(PressHandling, MyOwnHitAreaDoesNothing) {
  SeaGame g;
  g.press_at({-55.5f, 116.1f});
  EXPECT_EQ(g.session.count("Sunucugemigezdir"), 0);
  EXPECT_EQ(g.gm().hedefgemi.get(), nullptr);
}

// Follows one selection through to the HUD: the target is set, its ring is lit and coloured, and
// the bar takes the other ship's current and maximum values.
TEST(PressHandling, AnotherPlayerTurnsRedAndFillsTheTargetBar) {
  SeaGame g;
  Player& other = g.other_ship("lostromo", kAt);
  SeaGame::receive(other, [](Player& s) {
    s.set_MaksCan(1000);
    s.set_Can(300);
  });
  g.press_at(kAt);
  EXPECT_EQ(g.gm().hedefgemi.get(), &other.game_object());
  platform::GameObject& ring = *other.game_object().find("OyuncuCanvas/Cember");
  EXPECT_TRUE(ring.active_self());
  // The colour is read from the ring's graphic, since being visible alone would not tell another
  // player's ring from one of a different colour.
  EXPECT_EQ(ring.get_component<platform::Graphic>()->color(), (platform::Color{1, 0, 0, 1}));
  platform::GameObject& bar = *g.menu().BenimSaldirdigimCanSlider;
  EXPECT_EQ(bar.get_component<platform::ValueBar>()->value(), 300);
  EXPECT_EQ(bar.get_component<platform::ValueBar>()->max_value(), 1000);
  g.menu().BenimSaldirdigimPanel->set_active(true);  // as the target panel shows it
  g.ui.step();
  // Read after one more frame with the panel on: the value comes first, then the maximum with its
  // thousands grouped.
  EXPECT_EQ(g.ui.text("/CombatHudCanvas/SavasHud/BenimSaldirdigimPanel/BenimSaldirdigimCanSlider/BarHolder/Percentage"), "300 / 1,000");
}

TEST(PressHandling, TheSeaIsAMoveOrderToTheNearestNodeMarkedByOneRestartableTimer) {
  SeaGame g;
  platform::GameObject& mark = *g.gm().Cursor;
  g.press_at(kAt);
  // An ASSERT, because the destination and the mark below mean nothing unless exactly one order
  // was sent.
  ASSERT_EQ(g.session.count("Sunucugemigezdir"), 1);
  EXPECT_TRUE(mark.active_self());
  // The order went to the centre of the 2-unit cell under the press (map 1's grid starts at x
  // -111.5), and the mark stands there.
  const Vec3 d = g.follower().destination();
  // From -111.5 to the press at -53 is 58.5 units, or 29 whole cells and a part. Cell 29 runs from
  // -53.5 to -51.5, and its centre is -52.5.
  EXPECT_FLOAT_EQ(d.x, -52.5f);
  // The mark takes x and y from the destination but lies at z 0.
  EXPECT_EQ(mark.position(), (Vec3{d.x, d.y, 0}));
  // A second order restarts the one timer: past the first order's tenth of a second the mark
  // stays, and it goes a tenth after the second.
  g.ui.dt = 0.06f;
  // A frame of 0.06 s is shorter than the mark's tenth of a second, but two make 0.12 s and pass
  // it. The second press therefore has to come after just one frame, while the first timer is
  // still running.
  g.ui.step();
  // This point lies in the next column of cells, number 30, so it is an order to a different node
  // and not a repeat of the first.
  g.press_at({-51, 113});
  EXPECT_TRUE(mark.active_self());
  g.ui.step();
  // The restarted timer does run out: the restart only delays hiding the mark and does not cancel
  // it.
  EXPECT_FALSE(mark.active_self());
}

}  // namespace

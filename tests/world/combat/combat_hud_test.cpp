// The combat HUD and the cooldown widgets: the target and attacker panels, the ammunition icons,
// the attack and stop buttons, targeting my attacker, the toggles' pushes, the speed stone, and
// the HUD and item cooldowns.

#include <gtest/gtest.h>

#include <string>

#include "platform/render/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/value_bar.h"
#include "tests/world/combat/combat_game.h"
#include "ui/widgets/cooldown_ui.h"

namespace combat_test {
namespace {

using sea_test::receive;

// Root of the HUD widgets the tests read and click. The attack and stop buttons and the speed
// stone's countdown text sit under /Canvas instead and are addressed in full.
const std::string kHud = "/CombatHudCanvas/SavasHud";

// Puts another player's ship on the sea with 700 of 1000 health by default. Both values go through
// receive, as replicated state does, so the panels have real numbers to show.
Player& enemy(CombatGame& g, Vec2 at, int32_t can = 700) {
  Player& p = g.other_ship("Poyraz", at);
  receive(p, [&](Player& s) {
    s.set_MaksCan(1000);
    s.set_Can(can);
  });
  return p;
}

// The volley message is delivered on the shooter's own object, not on my ship, which is how the
// HUD learns who is attacking me. No ball has to land: the tests look at the panel one frame
// later.
void volley_at_me(CombatGame& g, Player& shooter) {
  g.deliver_to(shooter, "Player", "RpcGulleYarat",
               {platform::net::ObjectRef{7}, int32_t{0}, int32_t{0}, false, false, false, false});
}

// An acknowledgement gives the panel 10 seconds. After one short frame and 9 more seconds about
// one second is left, so the panel must still be up. The 1.5 s frame then steps from above zero to
// well below it, which would leave the panel open if the code waited for the timer to pass through
// a narrow band around zero.
TEST(TargetPanel, ShowsTheTargetAfterAnAcknowledgementAndHidesOnceItsTimeIsOut) {
  CombatGame g;
  Player& p = enemy(g, CombatGame::kMe + Vec2{5, 0});
  g.aim_at(p.game_object());
  g.ack();
  g.ui.step();
  ASSERT_TRUE(g.shown(kHud + "/BenimSaldirdigimPanel"));
  EXPECT_EQ(g.ui.text(kHud + "/BenimSaldirdigimPanel/BenimSaldirdigimIsimTMP"), "Poyraz");
  // The maximum of 1000 is written with a thousands separator, so the test expects "1,000" and not
  // "1000".
  EXPECT_EQ(g.ui.text(kHud + "/BenimSaldirdigimPanel/BenimSaldirdigimCanSlider/BarHolder/Percentage"), "700 / 1,000");
  // A frame longer than half a second that jumps the panel's end still hides it.
  g.ui.run_for(9);
  EXPECT_TRUE(g.shown(kHud + "/BenimSaldirdigimPanel"));
  g.ui.dt = 1.5f;
  g.ui.step();
  EXPECT_FALSE(g.shown(kHud + "/BenimSaldirdigimPanel"));
}

// The first acknowledgement fills the panel with "Poyraz" and 700. The chest has neither a
// player's name nor health, so nothing overwrites those values by itself: the panel has to empty
// the name and set the bar to 0, or the old target's numbers would stand beside the new one.
TEST(TargetPanel, ATargetOfAnotherKindClearsThePreviousTargetsValues) {
  CombatGame g;
  Player& p = enemy(g, CombatGame::kMe + Vec2{5, 0});
  g.aim_at(p.game_object());
  g.ack();
  g.ui.step();
  GameObject& chest = g.body("Sandik", "Sandik", CombatGame::kMe + Vec2{3, 3});
  g.aim_at(chest);
  g.ack();
  g.ui.step();
  EXPECT_EQ(g.ui.text(kHud + "/BenimSaldirdigimPanel/BenimSaldirdigimIsimTMP"), "");
  EXPECT_EQ(g.menu().BenimSaldirdigimCanSlider->get_component<platform::ValueBar>()->value(), 0);
}

// The panel reads the attacker's live health: a drop from 700 to 650 after the volley shows on the
// bar without a second volley. When the time is out, the red mark must go back to white as well as
// be hidden, because the same ring object would otherwise come up red the next time it is shown.
TEST(AttackerPanel, FollowsTheAttackerForSixSecondsThenClearsItsMark) {
  CombatGame g;
  Player& p = enemy(g, CombatGame::kMe + Vec2{9, 0});
  volley_at_me(g, p);
  g.ui.step();
  ASSERT_TRUE(g.shown(kHud + "/BanaSaldiranBilgiPanel"));
  EXPECT_EQ(g.ui.text(kHud + "/BanaSaldiranBilgiPanel/BanaSaldiranIsimTMP"), "Poyraz");
  receive(p, [](Player& s) { s.set_Can(650); });
  g.ui.step();
  EXPECT_EQ(g.menu().BanaSaldiranCanSlider->get_component<platform::ValueBar>()->value(), 650);
  GameObject& ring = *p.game_object().find("OyuncuCanvas/Cember");
  EXPECT_EQ(ring.get_component<platform::Graphic>()->color(), (platform::Color{1, 0, 0, 1}));
  // A little over six seconds, so the end of the period is surely passed and not just met on a
  // frame boundary.
  g.ui.run_for(6.1f);
  EXPECT_FALSE(g.shown(kHud + "/BanaSaldiranBilgiPanel"));
  EXPECT_FALSE(ring.active_self());
  EXPECT_EQ(ring.get_component<platform::Graphic>()->color(), (platform::Color{1, 1, 1, 1}));
}

// With hedefgemi null there is no previous target whose ring could be cleared, so the button's
// handler has to cope with that before it takes the attacker as the new target and shows its ring.
TEST(AttackerPanel, TargetingMyAttackerWorksWithoutATargetAndStopsTheAttack) {
  CombatGame g;
  Player& p = enemy(g, CombatGame::kMe + Vec2{9, 0});
  volley_at_me(g, p);
  ASSERT_EQ(g.gm().hedefgemi.get(), nullptr);
  g.ui.click(kHud + "/GemiDugmeleri/BanaSaldiraniIsaretleButton");
  EXPECT_EQ(g.gm().hedefgemi.get(), &p.game_object());
  EXPECT_FALSE(g.ship->saldiridurumu);
  EXPECT_TRUE(p.game_object().find("OyuncuCanvas/Cember")->active_self());
}

// The colours tell which button was used last: that one is dimmed to 0.35 and the other returns to
// full white. The first click, made without a target, must not set saldiridurumu, so the volley
// counted after the second click belongs to that click alone.
TEST(AttackButtons, AttackAndStopAreBoundAndSwapTheirColours) {
  CombatGame g;
  const std::string attack = "/Canvas/OyunIciPanel/AndroidSurumUi/MobilSaldirButton";
  const std::string stop = "/Canvas/OyunIciPanel/AndroidSurumUi/MobilSaldirIptalButton";
  g.ui.click(attack);
  EXPECT_FALSE(g.ship->saldiridurumu);  // no target: nothing to attack
  g.aim_at(g.system_ship(CombatGame::kMe + Vec2{5, 0}));
  g.ui.click(attack);
  EXPECT_EQ(g.volleys(), 1);
  EXPECT_EQ(g.ui.at(attack).get_component<platform::Graphic>()->color(), (platform::Color{0.35f, 0.35f, 0.35f, 1}));
  g.ui.click(stop);
  EXPECT_FALSE(g.ship->saldiridurumu);
  EXPECT_EQ(g.ui.at(stop).get_component<platform::Graphic>()->color(), (platform::Color{0.35f, 0.35f, 0.35f, 1}));
  EXPECT_EQ(g.ui.at(attack).get_component<platform::Graphic>()->color(), (platform::Color{1, 1, 1, 1}));
}

// Stocks arrive as pushes before any kind is selected, so selecting has to read the stored amount.
// Kind 1 shows the 12345 pushed for it and harpoon kind 2 shows its 7. Kind 0 shows an empty text
// because plain balls have no stock to count.
TEST(Ammunition, TheSelectedKindsShowTheirIconAndStock) {
  CombatGame g;
  g.deliver("TargetSetOyuncuAlevGullesi", {int32_t{12345}});
  g.deliver("TargetSetOyuncuAltinZipkin", {int32_t{7}});
  g.gm().GulleDegistir(1);
  EXPECT_EQ(g.ui.text(kHud + "/Cephane/AndroidSeciliGulleText"), "12,345");
  EXPECT_EQ(g.menu().AndroidDegistirilecekGulle->sprite(), g.menu().GulleSprite[1]);
  // An index outside the kinds must be refused before it reaches GulleSprite, which is indexed by
  // the kind; the text of kind 1 staying in place shows that the selection was kept.
  g.gm().GulleDegistir(9);  // outside the kinds: nothing changes
  EXPECT_EQ(g.ui.text(kHud + "/Cephane/AndroidSeciliGulleText"), "12,345");
  g.gm().GulleDegistir(0);
  EXPECT_EQ(g.ui.text(kHud + "/Cephane/AndroidSeciliGulleText"), "");
  g.gm().ZipkinDegistir(2);
  EXPECT_EQ(g.ui.text(kHud + "/Cephane/AndroidSeciliZipkinText"), "7");
  EXPECT_EQ(g.ship->seciliZipkinId, 2);
}

// A click only sends the request; the buff icon and the button's brightness follow the server's
// push.
TEST(Toggles, ThePushesSetTheBuffAndTheButtonEvenWhenUnchanged) {
  CombatGame g;
  g.ui.click(kHud + "/GemiDugmeleri/AndroidBarutAcKapatButton");
  EXPECT_EQ(g.session.count("OyuncuBarutAcKapat"), 1);
  EXPECT_FALSE(g.ship->oyuncuBarutDurum);  // nothing changes before the server says so
  // The second true repeats the value already held. The display must still be right after it, so
  // it cannot depend on the value having changed. The closing false checks the way back.
  for (const bool on : {true, true, false}) {
    g.deliver("TargetSetOyuncuBarutDurum", {on});
    g.deliver("TargetSetOyuncuKalkanDurum", {on});
    EXPECT_EQ(g.shown(kHud + "/BarutBuff"), on);
    EXPECT_EQ(g.shown(kHud + "/KalkanBuff"), on);
    // Brightness is 1 while the buff is on and 0.35 while it is off, the same in red, green and
    // blue.
    const float x = on ? 1 : 0.35f;
    EXPECT_EQ(g.menu().AndroidBarutAcKapatButton->color(), (platform::Color{x, x, x, 1}));
    EXPECT_EQ(g.menu().AndroidKalkanAcKapatButton->color(), (platform::Color{x, x, x, 1}));
  }
  g.ui.click(kHud + "/GemiDugmeleri/TamirButton");
  EXPECT_EQ(g.session.count("tamirOlBaslat"), 1);
}

// Three stages in order: without a stone the click sends nothing, with two stones it sends one
// request, and only the server's acceptance sets isCooldownHiz. A request the server turns down
// therefore costs the player no waiting time.
TEST(SpeedStone, AskedOnlyWithAStoneAndTheCooldownStartsWithTheAcceptance) {
  CombatGame g;
  const std::string button = kHud + "/GemiDugmeleri/HizTasiButton";
  g.ui.click(button);
  EXPECT_EQ(g.session.count("SunucuHizTasiKullan"), 0);
  g.deliver("TargetSetOyuncuHiztasi", {int32_t{2}});
  g.ui.click(button);
  EXPECT_EQ(g.session.count("SunucuHizTasiKullan"), 1);
  EXPECT_FALSE(g.gm().isCooldownHiz);
  // Accepted: the HUD cooldown of hizTasiKullanmaIcinGerekliSure (10 s).
  g.ui.dt = 0.1f;
  g.deliver("TargetSunucuHizTasiKullan");
  EXPECT_TRUE(g.gm().isCooldownHiz);
  // After 0.5 s of the 10 s, 9.5 s are left: the text shows 9 and the image is filled to 9.5 / 10
  // = 0.95.
  g.ui.run_for(0.5f);
  EXPECT_EQ(g.ui.text("/Canvas/OyunIciPanel/AndroidSurumUi/AndroidTextColldownHiz"), "9");
  EXPECT_NEAR(g.menu().AndroidImageCooldownHiz->fill_amount(), 0.95f, 1e-3f);
  // If this call restarted the cooldown, 10 - 9.1 - 0.5 = 0.4 s would still be left at the end of
  // the test and isCooldownHiz would be true there.
  test_support::call_handler(g.gm(), "UseSpellHiz");  // running: changes nothing
  g.ui.run_for(9.1f);
  EXPECT_EQ(g.ui.text("/Canvas/OyunIciPanel/AndroidSurumUi/AndroidTextColldownHiz"), "0");
  // Brings the total to 10.1 s, just past the end; the text object is then hidden and the fill is
  // back at 0.
  g.ui.run_for(0.5f);
  EXPECT_FALSE(g.gm().isCooldownHiz);
  EXPECT_FALSE(g.shown("/Canvas/OyunIciPanel/AndroidSurumUi/AndroidTextColldownHiz"));
  EXPECT_EQ(g.menu().AndroidImageCooldownHiz->fill_amount(), 0);
}

// The effect hangs on the other ship's replicated flag, so no message to my own ship is involved.
TEST(SpeedStone, EveryClientShowsTheStonesEffect) {
  CombatGame g;
  Player& other = g.other_ship("Poyraz", CombatGame::kMe + Vec2{9, 0});
  GameObject& effect = *other.game_object().find("Gemi/HizTasiAnim");
  receive(other, [](Player& s) { s.set_hizTasiAnimasyonDurumu(true); });
  EXPECT_TRUE(effect.active_self());
  // The server's copy starts with the flag at false, so writing false alone would be no change to
  // send; going through true first makes it one.
  receive(other, [](Player& s) {
    s.set_hizTasiAnimasyonDurumu(true);
    s.set_hizTasiAnimasyonDurumu(false);
  });
  EXPECT_FALSE(effect.active_self());
}

// The widget runs for 10 s and shows what is left. At 7.5 s, 2.5 s remain, shown as "2" with a
// fill of 0.25; at 6.5 s, 3.5 s remain, shown as "4" with a fill of 0.35. Rounding halves up would
// give "3" in the first case, and cutting off the fraction would give "3" in the second. At 10 s
// the text is empty and the widget no longer runs.
TEST(ItemCooldown, CountsFromItsStartRoundingHalvesToEven) {
  struct Case {
    float ago;
    std::string shown;
    float fill;
    bool running;
  };
  for (const Case& c : {Case{7.5f, "2", 0.25f, true}, Case{6.5f, "4", 0.35f, true}, Case{10, "", 0, false}}) {
    SCOPED_TRACE(c.ago);
    CombatGame g;
    // Half-second frames make 7.5 s and 6.5 s fall on a frame and not between two.
    g.ui.dt = 0.5f;
    GameObject& widget = g.ui.scene().create_object("Cooldown");
    auto& fill = widget.add_component<platform::Image>();
    GameObject& seconds = g.ui.scene().create_object("saniye", &widget);
    auto& label = seconds.add_component<platform::Label>();
    auto& c_ui = widget.add_component<CooldownUI>();
    g.ui.step();
    c_ui.Kullan();
    // Kept to compare with later: a second Kullan during the cooldown must leave startTime alone,
    // or repeated use would push the end further away.
    const float start = c_ui.startTime;
    g.ui.run_for(c.ago);
    EXPECT_EQ(label.text(), c.shown);
    EXPECT_NEAR(fill.fill_amount(), c.fill, 1e-3f);
    EXPECT_EQ(c_ui.isCooldown, c.running);
    if (c.running) {
      c_ui.Kullan();  // running: keeps its start
      EXPECT_EQ(c_ui.startTime, start);
    }
  }
}

// The handler takes no argument and flips the current value of "show", so the same call opens the
// panel and closes it again. The harpoon handler is called with no panel set, where it must return
// without touching an animator.
TEST(AmmunitionPanels, EachToggleFlipsItsPanelsShowParameter) {
  CombatGame g;
  GameObject& panel = g.ui.scene().create_object("GullePanel");
  auto& animator = panel.add_component<platform::Animator>();
  g.gm().GullePanel = &panel;
  test_support::call_handler(g.gm(), "GullnonACtive");
  EXPECT_TRUE(animator.get_bool("show"));
  test_support::call_handler(g.gm(), "GullnonACtive");
  EXPECT_FALSE(animator.get_bool("show"));
  test_support::call_handler(g.gm(), "WindowsZipkinnonACtive");  // no panel: nothing
}

}  // namespace
}  // namespace combat_test

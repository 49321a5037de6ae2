// Projectiles as every client flies them: the volleys' counts and spacing, the cannonball's
// flight time and hits, the texts of each kind, the rocket's climb and arc, the harpoon that
// strikes only its own target, and the lifetimes that bound them all.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/net/codec.h"
#include "platform/ui/label.h"
#include "tests/world/combat/combat_game.h"

namespace combat_test {
namespace {

using sea_test::receive;
using world::ProjectileSystem;

// A text whose label is gone reads as "(none)", so a failing comparison prints that instead of
// dereferencing an empty handle.
std::string text_of(const world::HasarYazisi& y) { return y.textLabel.get() ? y.textLabel->text() : "(none)"; }

// Steps until no ball, rocket or harpoon is in flight (at most `seconds`).
void until_landed(CombatGame& g, float seconds = 5) {
  ProjectileSystem& p = g.projectiles();
  // Running out of time ends the loop just as quietly as a landing does, so a caller that depends
  // on the landing checks the lists itself. Time is counted in g.ui.dt, so a test that wants finer
  // frames sets dt before it calls this.
  for (float t = 0; t < seconds && !(p.balls().empty() && p.rockets().empty() && p.harpoons().empty()); t += g.ui.dt)
    g.ui.step();
}

TEST(Cannonball, FlightTimeFollowsTheDistanceToTheTarget) {
  struct Case {
    float d, journey;
  };
  // The time goes in steps, not in proportion to the distance. A distance of 7 still takes 0.8 s
  // while 7.01 already takes 1 s, so that bound belongs to the shorter flight. 1 and 2 share 0.2
  // s, and 12 takes no longer than 7.01.
  for (const Case c : {Case{7, 0.8f}, Case{4, 0.6f}, Case{2, 0.2f}, Case{7.01f, 1}, Case{1, 0.2f}, Case{12, 1}}) {
    SCOPED_TRACE(c.d);
    CombatGame g;
    GameObject& target = g.system_ship(CombatGame::kMe + Vec2{c.d, 0});
    g.projectiles().launch_ball({CombatGame::kMe.x, CombatGame::kMe.y, 0}, &target, 0, 0, 0, 0, false, false, false);
    // Read before any frame has run: the journey time is fixed at the launch from the distance at
    // that moment.
    EXPECT_FLOAT_EQ(g.projectiles().balls().back().journeyTime, c.journey);
  }
}

// Another player's volley at my ship, as the server broadcasts it on the shooter.
void volley_at_me(CombatGame& g, Player& shooter, int32_t kind, int32_t hasar) {
  // The flags are the same for each volley. The five-ball test below relies on them when it
  // expects the first ball to have both barutAktifDurum and kritikmi set.
  g.deliver_to(shooter, "Player", "RpcGulleYarat",
               {platform::net::ObjectRef{7}, kind, hasar, false, true, false, true});
}

TEST(Volley, FiveBallsThreeHundredthsApartAndOnlyTheFirstCarriesTheOutcome) {
  struct Case {
    int32_t kind;
    size_t balls;
  };
  // Kind 3 fires nine balls, the other two kinds here five. The ninth leaves after 8 * 0.03 = 0.24
  // s, inside the 30 frames of 0.01 s that the loop runs.
  for (const Case c : {Case{0, 5}, Case{3, 9}, Case{2, 5}}) {
    SCOPED_TRACE(c.kind);
    CombatGame g;
    g.ui.dt = 0.01f;
    // At 9 units a ball flies for 1 s, so none has landed when the balls are counted after 0.3 s
    // and the list still holds the whole volley, the first ball at its front.
    Player& shooter = g.other_ship("Poyraz", CombatGame::kMe + Vec2{9, 0});
    ProjectileSystem& p = g.projectiles();
    volley_at_me(g, shooter, c.kind, 120);
    // The first ball is there as soon as the call is delivered, before a frame has run; the later
    // ones come from the frames.
    ASSERT_EQ(p.balls().size(), 1u);
    std::vector<size_t> counts;
    for (int i = 0; i < 30; ++i) {
      g.ui.step();
      // counts[i] is taken after i + 1 frames, so index 1 stands for 0.02 s and index 2 for 0.03
      // s.
      counts.push_back(p.balls().size());
    }
    EXPECT_EQ(counts[1], 1u);  // 0.02 s: still one
    EXPECT_EQ(counts[2], 2u);  // 0.03 s: the second
    EXPECT_EQ(p.balls().size(), c.balls);
    int outcome = 0;
    // Counts the balls that carry a number at all. Together with the check of the front ball it
    // proves that the followers fly with hasar 0, so one volley cannot show its damage five or
    // nine times.
    for (const world::GulleHareket& b : p.balls()) outcome += b.hasar != 0;
    EXPECT_EQ(outcome, 1);
    EXPECT_EQ(p.balls().front().hasar, 120);
    EXPECT_TRUE(p.balls().front().barutAktifDurum && p.balls().front().kritikmi);
    // A volley at my ship marks its shooter as my attacker.
    EXPECT_EQ(g.ship->sonsaldiranoyuncu.get(), &shooter.game_object());
    EXPECT_TRUE(shooter.game_object().find("OyuncuCanvas/Cember")->active_self());
  }
}

TEST(Volley, AKindWithoutABallMakesNoneButStillMarksTheAttacker) {
  CombatGame g;
  Player& shooter = g.other_ship("Poyraz", CombatGame::kMe + Vec2{9, 0});
  volley_at_me(g, shooter, 7, 50);
  // A volley releases its balls over several frames, so the list is looked at after ten of them
  // and not just after the call.
  g.ui.step(10);
  EXPECT_TRUE(g.projectiles().balls().empty());
  EXPECT_EQ(g.ship->sonsaldiranoyuncu.get(), &shooter.game_object());
}

TEST(Cannonball, HitsShowTheTextOfTheirKindAndOnlyOnTheirOwnTarget) {
  struct Case {
    const char* name;
    int32_t hasar;
    bool barut, kalkan, kritik;
    std::string text;
    bool drifting;
    size_t sparks;
  };
  // A negative hasar is healing: -250 is shown as "+250", and its critical flag does not make the
  // text drift, while the critical hit of 120 does drift. A ball with hasar 0, like the followers
  // in a volley, ends with neither text nor sparks.
  for (const Case& c : {Case{"plain", 80, false, false, false, "80", false, 3},
                        Case{"gunpowder and critical", 120, true, false, true, "120", true, 3},
                        Case{"shield", 40, false, true, false, "40", false, 3},
                        Case{"healing, critical ignored", -250, false, false, true, "+250", false, 3},
                        Case{"a show ball", 0, false, false, false, "", false, 0}}) {
    SCOPED_TRACE(c.name);
    CombatGame g;
    GameObject& target = g.system_ship(CombatGame::kMe + Vec2{8, 0});
    // It sits half way and 0.6 units off the straight line. Had it been struck, the text would
    // stand near x + 4 instead of x + 8, far outside the 0.5 allowed below.
    GameObject& between = g.system_ship(CombatGame::kMe + Vec2{4, 0.6f});  // on the way: flown through
    ProjectileSystem& p = g.projectiles();
    p.launch_ball({CombatGame::kMe.x, CombatGame::kMe.y, 0}, &target, 0, 0, 0, c.hasar, c.barut, c.kalkan, c.kritik);
    // 8 units means a flight of 1 s, so 1.5 s is enough for the ball to land.
    until_landed(g, 1.5f);
    ASSERT_TRUE(p.balls().empty());
    EXPECT_EQ(p.effects().size(), c.sparks);
    if (c.text.empty()) {
      EXPECT_TRUE(p.texts().empty());
      // There is no text to look at for this case, and front() on the empty list must not be
      // reached.
      continue;
    }
    ASSERT_EQ(p.texts().size(), 1u);
    EXPECT_EQ(text_of(p.texts().front()), c.text);
    EXPECT_EQ(p.texts().front().drifting, c.drifting);
    EXPECT_NEAR(p.texts().front().position.x, target.position().x, 0.5f);  // at the target, not the ship between
    (void)between;
  }
}

TEST(Cannonball, ALethalHitWrecksAPlayerButHealingNever) {
  // The size of the hit does not decide: the player's health is already 0 when the ball is
  // launched, so a hit of 1 against a maximum of 1000 wrecks the ship. A healing ball landing on
  // the same zero health leaves it standing.
  for (const int32_t hasar : {1, -250}) {
    SCOPED_TRACE(hasar);
    CombatGame g;
    Player& other = g.other_ship("Gezgin", CombatGame::kMe + Vec2{6, 0});
    receive(other, [](Player& s) {
      s.set_MaksCan(1000);
      s.set_Can(0);
    });
    g.projectiles().launch_ball({CombatGame::kMe.x, CombatGame::kMe.y, 0}, &other.game_object(), 0, 0, 0, hasar, false,
                                false, false);
    until_landed(g, 1.5f);
    const bool wrecked = hasar > 0;
    // A wreck is hidden by the alpha of its sprite, while its canvas and map icon are switched off
    // as objects, so the two are checked in different ways.
    EXPECT_EQ(other.ship_sprite()->color().a, wrecked ? 0 : 1);
    EXPECT_EQ(other.game_object().find("OyuncuCanvas")->active_self(), !wrecked);
    EXPECT_EQ(other.game_object().find("MiniMapIcon")->active_self(), !wrecked);
  }
}

TEST(Cannonball, ATargetThatGoesAwayTakesItsBallsWithIt) {
  for (const bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "removed" : "body switched off");
    CombatGame g;
    GameObject& target = g.system_ship(CombatGame::kMe + Vec2{8, 0});
    ProjectileSystem& p = g.projectiles();
    for (int i = 0; i < 3; ++i)
      p.launch_ball({CombatGame::kMe.x, CombatGame::kMe.y, 0}, &target, 0, 0, 0, 100, false, false, false);
    g.ui.step(5);
    // Guards the rest of the test: the balls must still be flying when the target goes, or an
    // empty list would only show that they had landed.
    ASSERT_EQ(p.balls().size(), 3u);
    // Two ways for a target to go: the whole object leaves the scene, or the object stays and just
    // its "Gemi" child is switched off. Either one ends all three balls in the next frame, and
    // without a hit, so no text appears.
    if (destroy) g.ui.scene().destroy(target);
    else target.find("Gemi")->set_active(false);
    g.ui.step();
    EXPECT_TRUE(p.balls().empty());
    EXPECT_TRUE(p.texts().empty());
  }
}

TEST(Cannonball, ABallThatNeverTouchesEndsAfterItsLifetime) {
  CombatGame g;
  GameObject& target = g.system_ship(CombatGame::kMe + Vec2{8, 0});
  // Unlike "Gemi" in the test above, switching off "Merkez" does not end the ball. The target
  // still counts as present, but the ball finds no contact and has to run out its lifetime.
  target.find("Merkez")->set_active(false);  // nothing to touch
  ProjectileSystem& p = g.projectiles();
  p.launch_ball({CombatGame::kMe.x, CombatGame::kMe.y, 0}, &target, 0, 0, 0, 100, false, false, false);
  // The flight to 8 units takes 1 s, so at 1.5 s the ball is already beyond its aim point. The
  // second run brings the total to 2.6 s, which puts the end of its life between the two.
  g.ui.run_for(1.5f);
  ASSERT_EQ(p.balls().size(), 1u);  // past the aim point on the same curve
  EXPECT_GT(p.balls().front().position.x, target.position().x);
  g.ui.run_for(1.1f);
  EXPECT_TRUE(p.balls().empty());
}

TEST(Rocket, ClimbsThenArcsOntoItsTarget) {
  CombatGame g;
  g.ui.dt = 0.02f;
  GameObject& target = g.system_ship(CombatGame::kMe + Vec2{10, 0});
  ProjectileSystem& p = g.projectiles();
  const Vec3 from{CombatGame::kMe.x, CombatGame::kMe.y, 0};
  p.launch_rocket(from, &target, &g.ship->game_object(), 300);
  // 0.4 s is still within the climb; after 0.9 s in all the rocket is on its arc. havalanmaBitti
  // tells the two phases apart.
  g.ui.run_for(0.4f);
  ASSERT_EQ(p.rockets().size(), 1u);
  const world::RoketKontrol& r = p.rockets().front();
  EXPECT_FALSE(r.havalanmaBitti);
  EXPECT_GT(r.position.y, from.y);   // up, at speed 20
  EXPECT_GE(r.position.x, from.x);   // drifting towards the target's side only
  // At speed 20 the rocket can cover at most 8 units in 0.4 s, whatever way it drifts; the 0.01
  // allows for rounding.
  EXPECT_LE(std::hypot(r.position.x - from.x, r.position.y - from.y), 0.4f * 20 + 0.01f);
  g.ui.run_for(0.5f);
  ASSERT_EQ(p.rockets().size(), 1u);
  EXPECT_TRUE(p.rockets().front().havalanmaBitti);
  until_landed(g, 1.5f);
  EXPECT_TRUE(p.rockets().empty());
  ASSERT_EQ(p.texts().size(), 1u);
  EXPECT_EQ(text_of(p.texts().front()), "300");
  EXPECT_TRUE(p.effects().empty());  // a rocket's hit has no sparks
}

TEST(Rocket, ATargetStraightAboveIsClimbedToStraightUp) {
  CombatGame g;
  g.ui.dt = 0.02f;
  // With no sideways offset there is no side to drift to, so x must stay exactly where it was. At
  // 30 units the target is far beyond the 8 units climbed here.
  GameObject& target = g.system_ship(CombatGame::kMe + Vec2{0, 30});
  const Vec3 from{CombatGame::kMe.x, CombatGame::kMe.y, 0};
  g.projectiles().launch_rocket(from, &target, &g.ship->game_object(), 10);
  g.ui.run_for(0.4f);
  const world::RoketKontrol& r = g.projectiles().rockets().front();
  EXPECT_FLOAT_EQ(r.position.x, from.x);
  EXPECT_NEAR(r.position.y - from.y, 0.4f * 20, 0.01f);
}

TEST(Rocket, StartsItsArcAtOnceFromAboveAndFollowsTheArcsCentre) {
  // The arguments are the centre, the start, the aim and t. Seen from the centre (0, -2) the start
  // lies at (0, 5) and the aim at (5, 0), so half way round is about (3.54, 3.54), which is (3.54,
  // 1.54) in the world. That is why the checks add 2 to y.
  const Vec3 c = world::spherical_arc({0, -2, 0}, {0, 3, 0}, {5, -2, 0}, 0.5f);
  EXPECT_NEAR(std::hypot(c.x, c.y + 2), 5, 1e-4f);  // on the circle round the centre
  EXPECT_NEAR(c.x, c.y + 2, 1e-4f);                  // half way round
  EXPECT_EQ(world::spherical_arc({0, 0, 0}, {1, 0, 0}, {0, 2, 0}, 3), (Vec3{0, 2, 0}));  // t past 1 rides on the aim

  CombatGame g;
  // The target lies 3 units below the launch point, so there is nothing to climb: havalanmaBitti
  // is true straight from the launch, before any frame.
  GameObject& target = g.system_ship(CombatGame::kMe + Vec2{6, -3});
  g.projectiles().launch_rocket({CombatGame::kMe.x, CombatGame::kMe.y, 0}, &target, &g.ship->game_object(), 10);
  EXPECT_TRUE(g.projectiles().rockets().front().havalanmaBitti);
}

TEST(Rocket, ALethalHitOnAPlayerWrecksItAndALostShooterEndsTheFlight) {
  CombatGame g;
  Player& other = g.other_ship("Gezgin", CombatGame::kMe + Vec2{6, 4});
  // As with the cannonball, the health is at 0 before the hit, and the landing is what turns the
  // ship into a wreck.
  receive(other, [](Player& s) { s.set_Can(0); });
  g.projectiles().launch_rocket({CombatGame::kMe.x, CombatGame::kMe.y, 0}, &other.game_object(), &g.ship->game_object(),
                                90);
  until_landed(g, 3);
  EXPECT_EQ(other.ship_sprite()->color().a, 0);

  Player& shooter = g.other_ship("Poyraz", CombatGame::kMe + Vec2{-4, 0}, 22);
  GameObject& target = g.system_ship(CombatGame::kMe + Vec2{8, 0});
  g.projectiles().launch_rocket(shooter.game_object().position(), &target, &shooter.game_object(), 90);
  g.ui.step(3);
  // The target is still there, so it is the loss of the shooter alone that ends the rocket, in the
  // very next frame.
  g.ui.scene().destroy(shooter.game_object());
  g.ui.step();
  EXPECT_TRUE(g.projectiles().rockets().empty());
}

TEST(Harpoon, StrikesItsOwnTargetNotAnotherOfTheSameKind) {
  CombatGame g;
  // The same kind of creature stands half way on the straight line to the target, so a harpoon
  // that went by kind or tag would stop here and leave its text 2 units short.
  GameObject& first = g.creature("Ahtapot", CombatGame::kMe + Vec2{2, 0});
  GameObject& mine = g.creature("Ahtapot", CombatGame::kMe + Vec2{4, 0});
  ProjectileSystem& p = g.projectiles();
  p.launch_harpoon({CombatGame::kMe.x, CombatGame::kMe.y, 0}, &mine, 1, 0.8f, 45);
  until_landed(g, 2);
  ASSERT_EQ(p.texts().size(), 1u);
  EXPECT_EQ(text_of(p.texts().front()), "45");
  EXPECT_NEAR(p.texts().front().position.x, mine.position().x, 0.3f);
  (void)first;
  // No number for a harpoon that carries none.
  p.launch_harpoon({CombatGame::kMe.x, CombatGame::kMe.y, 0}, &mine, 0, 0.6f, 0);
  // The list still holds the text of the first harpoon, so a count that stays at 1 means the
  // second one added nothing.
  until_landed(g, 2);
  EXPECT_EQ(p.texts().size(), 1u);
}

TEST(DamageText, TheDriftingTextFadesToNothingInThreeSecondsAndRises) {
  CombatGame g;
  g.ui.dt = 0.05f;
  ProjectileSystem& p = g.projectiles();
  // Two texts with the same arguments, so that a difference in their drift cannot come from what
  // was passed in.
  p.HasarTextYarat({0, 0, 0}, 99, 0, true);
  p.HasarTextYarat({0, 0, 0}, 99, 0, true);
  ASSERT_EQ(p.texts().size(), 2u);
  float last_y = 0;
  // 58 frames of 0.05 s make 2.9 s, just before the end: both texts must still exist and be almost
  // transparent. The three frames after the loop bring the total to 3.05 s and remove them.
  for (int i = 0; i < 58; ++i) {
    g.ui.step();
    ASSERT_EQ(p.texts().size(), 2u);
    EXPECT_GE(p.texts().front().position.y, last_y);
    last_y = p.texts().front().position.y;
  }
  EXPECT_LT(p.texts().front().textLabel->color().a, 0.05f);
  EXPECT_NE(p.texts()[0].direction.x, p.texts()[1].direction.x);  // each its own drift
  g.ui.step(3);
  EXPECT_TRUE(p.texts().empty());
}

}  // namespace
}  // namespace combat_test
